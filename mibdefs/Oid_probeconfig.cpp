#include "mibdefs/Oid_probeconfig.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList RunningWarmBootColdBootOptions;
constinit KvOptionList RowStatusOptions;

} // namespace

constinit const KvOptionListSlot ProbeConfigOptionLists[] = {
    {&RunningWarmBootColdBootOptions, Vocabulary::RunningWarmBootColdBootOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitProbeConfigOptionLists() {
    ConstructOptionLists(ProbeConfigOptionLists);
}

void FreeProbeConfigOptionLists() {
    DestroyOptionLists(ProbeConfigOptionLists);
}

#include "mibdefs/Oid_qos.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList StrictWrrOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList GreenRedYellowOptions;

} // namespace

constinit const KvOptionListSlot QosOptionLists[] = {
    {&StrictWrrOptions, Vocabulary::StrictWrrOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&GreenRedYellowOptions, Vocabulary::GreenRedYellowOptions, KvOptionList::vtInteger},
    {},
};

void InitQosOptionLists() {
    ConstructOptionLists(QosOptionLists);
}

void FreeQosOptionLists() {
    DestroyOptionLists(QosOptionLists);
}

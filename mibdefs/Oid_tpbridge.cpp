#include "mibdefs/Oid_tpbridge.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList OtherToMgmtOptions;

} // namespace

constinit const KvOptionListSlot TpBridgeOptionLists[] = {
    {&OtherToMgmtOptions, Vocabulary::OtherToMgmtOptions, KvOptionList::vtInteger},
    {},
};

void InitTpBridgeOptionLists() {
    ConstructOptionLists(TpBridgeOptionLists);
}

void FreeTpBridgeOptionLists() {
    DestroyOptionLists(TpBridgeOptionLists);
}

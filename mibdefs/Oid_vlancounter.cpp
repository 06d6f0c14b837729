#include "mibdefs/Oid_vlancounter.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList BroadcastToAllFrameOptions;
constinit KvOptionList PacketByteOptions;
constinit KvOptionList RowStatusOptions;

} // namespace

constinit const KvOptionListSlot VlanCounterOptionLists[] = {
    {&BroadcastToAllFrameOptions, Vocabulary::BroadcastToAllFrameOptions, KvOptionList::vtInteger},
    {&PacketByteOptions, Vocabulary::PacketByteOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitVlanCounterOptionLists() {
    ConstructOptionLists(VlanCounterOptionLists);
}

void FreeVlanCounterOptionLists() {
    DestroyOptionLists(VlanCounterOptionLists);
}

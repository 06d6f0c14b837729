#include "mibdefs/Oid_protocolvlan.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EthernetRfc1042LlcOtherOptions;
constinit KvOptionList ShortRowStatusOptions;

} // namespace

constinit const KvOptionListSlot ProtocolVlanOptionLists[] = {
    {&EthernetRfc1042LlcOtherOptions, Vocabulary::EthernetRfc1042LlcOtherOptions, KvOptionList::vtInteger},
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitProtocolVlanOptionLists() {
    ConstructOptionLists(ProtocolVlanOptionLists);
}

void FreeProtocolVlanOptionLists() {
    DestroyOptionLists(ProtocolVlanOptionLists);
}

/*
 * Describes the bridge forwarding database and per-port frame counters as SNMP column tables, and
 * every column is read-only. One file-local list, registered in TpBridgeOptionLists, labels the
 * forwarding entry's State column. Init and Free pass that slot table to ConstructOptionLists and
 * DestroyOptionLists.
 */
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

constinit const KvSNMPVarDef Ieee8021dTransparentBridgeForwdingVarDefs[] = {
    {"1.3.6.1.2.1.17.4.3.1.1", "MAC Address", macaddress, readonly},
    {"1.3.6.1.2.1.17.4.3.1.2", "Port", integer, readonly},
    {"1.3.6.1.2.1.17.4.3.1.3", "State", integer, readonly, &OtherToMgmtOptions},
    {},
};

// This table and the one below both use OIDs .4.4.1.1 and .4.4.1.2, but only this one gives them
// label text.
constinit const KvSNMPVarDef TpBridgePortInfoTablePortNumberVarDefs[] = {
    {"1.3.6.1.2.1.17.4.4.1.1", "Port Number", integer, readonly},
    {"1.3.6.1.2.1.17.4.4.1.2", "Max. Information", integer, readonly},
    {},
};

// The counter labels carry their leading spaces as part of each string, so the spaces are kept
// wherever a label is shown or compared.
constinit const KvSNMPVarDef TpBridgePortInfoTableVarDefs[] = {
    {"1.3.6.1.2.1.17.4.4.1.1", "", integer, readonly},
    {"1.3.6.1.2.1.17.4.4.1.2", "", integer, readonly},
    {"1.3.6.1.2.1.17.4.4.1.3", "          Input Frames", counter, readonly},
    {"1.3.6.1.2.1.17.4.4.1.4", "         Output Frames", counter, readonly},
    {"1.3.6.1.2.1.17.4.4.1.5", "        Discard Frames", counter, readonly},
    {},
};

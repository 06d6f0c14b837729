/*
 * Defines the per-VLAN traffic counter table and its three option lists. The lists are file-local
 * and constinit, and they are registered in VlanCounterOptionLists. Init and Free give that slot
 * table to ConstructOptionLists and DestroyOptionLists, and the table's columns point at the lists
 * by address.
 */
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

// Four not-accessible columns key each row, and two of them are labelled: Packet Type 4 shows
// all_frame and Level 2 shows byte. Total and Rate are 64-bit counters.
constinit const KvSNMPVarDef VlanCounterSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.65.3.1.1.1", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.65.3.1.1.2", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.65.3.1.1.3", "Packet Type", integer, notaccess, &BroadcastToAllFrameOptions},
    {"1.3.6.1.4.1.171.12.65.3.1.1.4", "Level", integer, notaccess, &PacketByteOptions},
    {"1.3.6.1.4.1.171.12.65.3.1.1.5", "Total Stats", counter64, readonly},
    {"1.3.6.1.4.1.171.12.65.3.1.1.6", "Rate Stats", counter64, readonly},
    {"1.3.6.1.4.1.171.12.65.3.1.1.7", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

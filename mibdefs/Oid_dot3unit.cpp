/*
 * Describes Ethernet control, pause and statistics objects under 1.3.6.1.2.1.10.7 as static
 * KvSNMPVarDef tables. Three file-local option lists cover the pause modes and duplex state.
 * InitDot3OptionLists and FreeDot3OptionLists pass those lists, through Dot3OptionLists, to
 * ConstructOptionLists and DestroyOptionLists. Each table ends with an empty entry.
 */
#include "mibdefs/Oid_dot3unit.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// Admin and oper pause modes use two separate lists, each with its own vocabulary.
constinit KvOptionList DisabledEnabledXmitAndRcvOptions;
constinit KvOptionList DisabledToEnabledXmitAndRcvOptions;
constinit KvOptionList UnknownHalfDuplexFullDuplexOptions;

} // namespace

constinit const KvOptionListSlot Dot3OptionLists[] = {
    {&DisabledEnabledXmitAndRcvOptions, Vocabulary::DisabledEnabledXmitAndRcvOptions,
     KvOptionList::vtInteger},
    {&DisabledToEnabledXmitAndRcvOptions, Vocabulary::DisabledToEnabledXmitAndRcvOptions,
     KvOptionList::vtInteger},
    {&UnknownHalfDuplexFullDuplexOptions, Vocabulary::UnknownHalfDuplexFullDuplexOptions,
     KvOptionList::vtInteger},
    {},
};

void InitDot3OptionLists() {
    ConstructOptionLists(Dot3OptionLists);
}

void FreeDot3OptionLists() {
    DestroyOptionLists(Dot3OptionLists);
}

// Key rows reuse the statistics index column 1.3.6.1.2.1.10.7.2.1.1, even where the other columns
// sit in the control (.9) or pause (.10) tables.
constinit const KvSNMPVarDef Dot3ControlIndexVarDefs[] = {
    {"1.3.6.1.2.1.10.7.2.1.1", "Index", integer, notaccess},
    {"1.3.6.1.2.1.10.7.9.1.1", "Function Supported", bitstr, readonly},
    {},
};

// Holds one column and no key row, unlike Dot3ControlIndexVarDefs, which covers the other listed
// column of the same .9.1 table.
constinit const KvSNMPVarDef Dot3ControlReceivedUnknownOpcodeVarDefs[] = {
    {"1.3.6.1.2.1.10.7.9.1.2", "Received Unknown Opcode", counter, readonly},
    {},
};

// Administration Mode is writable with DisabledEnabledXmitAndRcvOptions, while the readonly Oper
// Mode uses DisabledToEnabledXmitAndRcvOptions.
constinit const KvSNMPVarDef Dot3PauseIndexVarDefs[] = {
    {"1.3.6.1.2.1.10.7.2.1.1", "Index", integer, notaccess},
    {"1.3.6.1.2.1.10.7.10.1.1", "Administration Mode", integer, readwrite, &DisabledEnabledXmitAndRcvOptions},
    {"1.3.6.1.2.1.10.7.10.1.2", "Oper Mode", integer, readonly, &DisabledToEnabledXmitAndRcvOptions},
    {},
};

// Pause frame counters with no key row, from the same .10.1 table as Dot3PauseIndexVarDefs.
constinit const KvSNMPVarDef Dot3PauseInPauseFramesVarDefs[] = {
    {"1.3.6.1.2.1.10.7.10.1.3", "In Pause Frames", counter, readonly},
    {"1.3.6.1.2.1.10.7.10.1.4", "Out Pause Frames", counter, readonly},
    {},
};

// Picks columns 3, 5, 8, 9, 13, 17 and 19 of the .2.1 table. Ether ChipSet is an objectid, and
// Duplex State is the one enumerated column.
constinit const KvSNMPVarDef Dot3StatisticsVarDefs[] = {
    {"1.3.6.1.2.1.10.7.2.1.1", "Index", integer, notaccess},
    {"1.3.6.1.2.1.10.7.2.1.3", "FCS Errors", counter, readonly},
    {"1.3.6.1.2.1.10.7.2.1.5", "Multiple Collision Frames", counter, readonly},
    {"1.3.6.1.2.1.10.7.2.1.8", "Late Collisions", counter, readonly},
    {"1.3.6.1.2.1.10.7.2.1.9", "Excessive Collisions", counter, readonly},
    {"1.3.6.1.2.1.10.7.2.1.13", "Frame Too Longs", counter, readonly},
    {"1.3.6.1.2.1.10.7.2.1.17", "Ether ChipSet", objectid, readonly},
    {"1.3.6.1.2.1.10.7.2.1.19", "Duplex State", integer, readonly, &UnknownHalfDuplexFullDuplexOptions},
    {},
};

/*
 * Defines the Single IP management variable tables (own information, global settings, member,
 * candidate, group and neighbour switches, and a trap message) together with the four integer
 * option lists their enumerated columns use. Each table is an array of variable definitions ended
 * by an empty entry. Enumerated columns hold the address of a file-local option list, which
 * InitSingleIpOptionLists sets up from the shared vocabularies and FreeSingleIpOptionLists
 * releases.
 */
#include "mibdefs/Oid_singleip.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// Private to this file; RowStatusOptions here is a different object from the same-named list in
// other modules, though both are built from Vocabulary::RowStatusOptions.
constinit KvOptionList DisabledEnabledOptions;
constinit KvOptionList CsCasMsOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList CommanderCandidateMemberOptions;

} // namespace

// Each slot ties a list object to its vocabulary and integer value type; the trailing empty slot
// ends the table.
constinit const KvOptionListSlot SingleIpOptionLists[] = {
    {&DisabledEnabledOptions, Vocabulary::DisabledEnabledOptions, KvOptionList::vtInteger},
    {&CsCasMsOptions, Vocabulary::CsCasMsOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&CommanderCandidateMemberOptions, Vocabulary::CommanderCandidateMemberOptions, KvOptionList::vtInteger},
    {},
};

void InitSingleIpOptionLists() {
    ConstructOptionLists(SingleIpOptionLists);
}

void FreeSingleIpOptionLists() {
    DestroyOptionLists(SingleIpOptionLists);
}

constinit const KvSNMPVarDef SingleIpInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.8.1.1.1", "Version", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.8.1.1.2", "Capability", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.8.1.1.3", "Platform", displaystr, readonly},
    {},
};

// The ranges in the Holdtime and Time Interval labels are display text only; nothing in this table
// checks a written value against them.
constinit const KvSNMPVarDef SingleIpGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.8.1.2.1", "State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.8.1.2.2", "Role", integer, readwrite, &CsCasMsOptions},
    {"1.3.6.1.4.1.171.12.8.1.2.3", "Holdtime (100-255 sec)", integer, readwrite},
    {"1.3.6.1.4.1.171.12.8.1.2.4", "Time Interval (30-90 sec)", integer, readwrite},
    {"1.3.6.1.4.1.171.12.8.1.2.5", "CS Group Name", displaystr, readwrite},
    {},
};

// ID is the only not-accessible column and serves as the row index; Row Status decodes through the
// row-status list, while Password is a plain readwrite string.
constinit const KvSNMPVarDef SingleIpMemberSwitchVarDefs[] = {
    {"1.3.6.1.4.1.171.12.8.1.3.1.1", "ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.8.1.3.1.2", "Name", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.8.1.3.1.3", "MAC Address", macaddress, readonly},
    {"1.3.6.1.4.1.171.12.8.1.3.1.4", "Firmware Version", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.8.1.3.1.5", "Capability", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.8.1.3.1.6", "Platform", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.8.1.3.1.7", "Hold Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.8.1.3.1.8", "Candidate Source", integer, readwrite},
    {"1.3.6.1.4.1.171.12.8.1.3.1.9", "Password", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.8.1.3.1.10", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

constinit const KvSNMPVarDef SingleIpCandidateSwitchVarDefs[] = {
    {"1.3.6.1.4.1.171.12.8.1.4.1.1", "CaS ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.8.1.4.1.2", "Device Name", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.8.1.4.1.3", "MAC Address", macaddress, readonly},
    {"1.3.6.1.4.1.171.12.8.1.4.1.4", "Firmware Version", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.8.1.4.1.5", "Capability", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.8.1.4.1.6", "Platform", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.8.1.4.1.7", "Hold Time", integer, readonly},
    {},
};

// Rows are keyed by the not-accessible group MAC address, so the index is a MAC rather than an
// integer.
constinit const KvSNMPVarDef SingleIpGroupInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.8.1.5.1.1", "Group MAC Address", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.8.1.5.1.2", "Group Name", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.8.1.5.1.3", "Device Name", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.8.1.5.1.4", "Member Count", integer, readonly},
    {"1.3.6.1.4.1.171.12.8.1.5.1.5", "Firmware Version", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.8.1.5.1.6", "Capability", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.8.1.5.1.7", "Platform", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.8.1.5.1.8", "Hold Time", integer, readonly},
    {},
};

// Two not-accessible columns, received port then MAC address, form the row key; Role is read-only
// but is still decoded through the commander/candidate/member list.
constinit const KvSNMPVarDef SingleIpNeighborSwitchVarDefs[] = {
    {"1.3.6.1.4.1.171.12.8.1.6.1.1", "Received Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.8.1.6.1.2", "MAC Address", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.8.1.6.1.3", "Role", integer, readonly, &CommanderCandidateMemberOptions},
    {},
};

// Single-entry table for the trap message object, which sits under a different subtree from the
// other tables here.
constinit const KvSNMPVarDef MsTrapMessageVarDefs[] = {
    {"1.3.6.1.4.1.171.12.8.6.1.1", "MS Trap Message", displaystr, readonly},
    {},
};

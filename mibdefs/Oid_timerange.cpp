/*
 * Ties one enumerated option list to the SNMP column tables for named time ranges and for the ACL
 * rules that refer to them. The file-local list is registered in TimeRangeOptionLists along with
 * its vocabulary and value type. InitTimeRangeOptionLists and FreeTimeRangeOptionLists hand that
 * same slot table to ConstructOptionLists and DestroyOptionLists, so a slot added there is covered
 * by both. Columns reach the list only through its address.
 */
#include "mibdefs/Oid_timerange.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// Internal linkage makes this object distinct from the ShortRowStatusOptions objects of the same
// name in the trusted-host and web-access files; each is tied to its own slot table.
constinit KvOptionList ShortRowStatusOptions;

} // namespace

constinit const KvOptionListSlot TimeRangeOptionLists[] = {
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitTimeRangeOptionLists() {
    ConstructOptionLists(TimeRangeOptionLists);
}

void FreeTimeRangeOptionLists() {
    DestroyOptionLists(TimeRangeOptionLists);
}

constinit const KvSNMPVarDef TimeRangeVarDefs[] = {
    {"1.3.6.1.4.1.171.12.50.3.1.1.1", "Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.50.3.1.1.2", "Week Days", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.50.3.1.1.3", "Start Time", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.50.3.1.1.4", "End Time", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.50.3.1.1.5", "Row Status", integer, readwrite, &ShortRowStatusOptions},
    {},
};

constinit const KvSNMPVarDef AclTimeRangeVarDefs[] = {
    {"1.3.6.1.4.1.171.12.50.3.2.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.50.3.2.1.2", "Access ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.50.3.2.1.3", "Time Range Name", displaystr, readwrite},
    {},
};

constinit const KvSNMPVarDef CpuAclTimeRangeVarDefs[] = {
    {"1.3.6.1.4.1.171.12.50.3.3.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.50.3.3.1.2", "Access ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.50.3.3.1.3", "Time Range Name", displaystr, readwrite},
    {},
};

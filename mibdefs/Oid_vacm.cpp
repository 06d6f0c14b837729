/*
 * Describes the view-based access control tables: security name to group, group access rights, and
 * view subtree families. Five file-local lists are registered in VacmOptionLists, and the Init and
 * Free functions pass them whole to ConstructOptionLists and DestroyOptionLists.
 * StorageTypeOptions and RowStatusOptions are each a single object pointed to from all three
 * tables, so every Storage Type and Row Status column shares one list.
 */
#include "mibdefs/Oid_vacm.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList StorageTypeOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList NoAuthNoPrivAuthNoPrivAuthPrivOptions;
constinit KvOptionList ExactPrefixOptions;
constinit KvOptionList IncludedExcludedOptions;

} // namespace

constinit const KvOptionListSlot VacmOptionLists[] = {
    {&StorageTypeOptions, Vocabulary::StorageTypeOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&NoAuthNoPrivAuthNoPrivAuthPrivOptions, Vocabulary::NoAuthNoPrivAuthNoPrivAuthPrivOptions,
     KvOptionList::vtInteger},
    {&ExactPrefixOptions, Vocabulary::ExactPrefixOptions, KvOptionList::vtInteger},
    {&IncludedExcludedOptions, Vocabulary::IncludedExcludedOptions, KvOptionList::vtInteger},
    {},
};

void InitVacmOptionLists() {
    ConstructOptionLists(VacmOptionLists);
}

void FreeVacmOptionLists() {
    DestroyOptionLists(VacmOptionLists);
}

// Model and Name are the not-accessible columns. Group Name is writable here and is reused as a
// key by the access table below.
constinit const KvSNMPVarDef Snmpv3VacmSecurityGroupVarDefs[] = {
    {"1.3.6.1.6.3.16.1.2.1.1", "Model", integer, notaccess},
    {"1.3.6.1.6.3.16.1.2.1.2", "Name", displaystr, notaccess},
    {"1.3.6.1.6.3.16.1.2.1.3", "Group Name", displaystr, readwrite},
    {"1.3.6.1.6.3.16.1.2.1.4", "Storage Type", integer, readwrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.16.1.2.1.5", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// The first column's OID is the group table's Group Name (.16.1.2.1.3), not a .16.1.4.1 column, so
// part of each row's key comes from another table. Security Level is not accessible but still
// labelled: 1 is noAuthNoPriv, 2 authNoPriv and 3 authPriv.
constinit const KvSNMPVarDef Snmpv3VacmAccessVarDefs[] = {
    {"1.3.6.1.6.3.16.1.2.1.3", "Group Name", displaystr, notaccess},
    {"1.3.6.1.6.3.16.1.4.1.1", "Context Prefix", displaystr, notaccess},
    {"1.3.6.1.6.3.16.1.4.1.2", "Security Model", integer, notaccess},
    {"1.3.6.1.6.3.16.1.4.1.3", "Security Level", integer, notaccess, &NoAuthNoPrivAuthNoPrivAuthPrivOptions},
    {"1.3.6.1.6.3.16.1.4.1.4", "Context Match", integer, readwrite, &ExactPrefixOptions},
    {"1.3.6.1.6.3.16.1.4.1.5", "Read View Name", displaystr, readwrite},
    {"1.3.6.1.6.3.16.1.4.1.6", "Write View Name", displaystr, readwrite},
    {"1.3.6.1.6.3.16.1.4.1.7", "Notify View Name", displaystr, readwrite},
    {"1.3.6.1.6.3.16.1.4.1.8", "Storage Type", integer, readwrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.16.1.4.1.9", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// View Name and Sub Tree are the not-accessible columns. Family Type reads 1 as included and 2 as
// excluded, and Family Storage Type shares the list used by the other Storage Type columns.
constinit const KvSNMPVarDef Snmpv3VacmMibTreeFamilyVarDefs[] = {
    {"1.3.6.1.6.3.16.1.5.2.1.1", "View Name", displaystr, notaccess},
    {"1.3.6.1.6.3.16.1.5.2.1.2", "Sub Tree", objectid, notaccess},
    {"1.3.6.1.6.3.16.1.5.2.1.3", "Mask", displaystr, readwrite},
    {"1.3.6.1.6.3.16.1.5.2.1.4", "Family Type", integer, readwrite, &IncludedExcludedOptions},
    {"1.3.6.1.6.3.16.1.5.2.1.5", "Family Storage Type", integer, readwrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.16.1.5.2.1.6", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

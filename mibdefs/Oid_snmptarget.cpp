/*
 * Describes the SNMP target, community and notification MIB tables and owns the five integer
 * option lists their enumerated columns share: storage type, row status, security level,
 * trap/inform and included/excluded. Several tables take their index column from another table's
 * OID. A row there is therefore keyed by the name of a target address, a target parameters entry
 * or a notify profile. String indexes marked implied are always the last index of their row, which
 * under SMIv2 means they are encoded without a length prefix.
 */
#include "mibdefs/Oid_snmptarget.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// Set up only through InitSnmpTargetOptionLists; every enumerated column below points at these
// objects, so FreeSnmpTargetOptionLists belongs after all such use.
constinit KvOptionList StorageTypeOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList NoAuthNoPrivAuthNoPrivAuthPrivOptions;
constinit KvOptionList TrapInformOptions;
constinit KvOptionList IncludedExcludedOptions;

} // namespace

constinit const KvOptionListSlot SnmpTargetOptionLists[] = {
    {&StorageTypeOptions, Vocabulary::StorageTypeOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&NoAuthNoPrivAuthNoPrivAuthPrivOptions, Vocabulary::NoAuthNoPrivAuthNoPrivAuthPrivOptions,
     KvOptionList::vtInteger},
    {&TrapInformOptions, Vocabulary::TrapInformOptions, KvOptionList::vtInteger},
    {&IncludedExcludedOptions, Vocabulary::IncludedExcludedOptions, KvOptionList::vtInteger},
    {},
};

void InitSnmpTargetOptionLists() {
    ConstructOptionLists(SnmpTargetOptionLists);
}

void FreeSnmpTargetOptionLists() {
    DestroyOptionLists(SnmpTargetOptionLists);
}

// Scalars; the spin lock is shown read-only here, and both context counters use the counter type.
constinit const KvSNMPVarDef Snmpv3TargetGeneralInformationVarDefs[] = {
    {"1.3.6.1.6.3.12.1.1", "Target Spin Lock", integer, readonly},
    {"1.3.6.1.6.3.12.1.4", "Unavailable Contexts", counter, readonly},
    {"1.3.6.1.6.3.12.1.5", "Unknown Contexts", counter, readonly},
    {},
};

// Rows are indexed by the implied Name string; TAddress is carried as a bit string, and every
// other column is readwrite.
constinit const KvSNMPVarDef Snmpv3TargetAddressVarDefs[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Name", displaystr, notaccess | implied},
    {"1.3.6.1.6.3.12.1.2.1.2", "TDomain", objectid, readwrite},
    {"1.3.6.1.6.3.12.1.2.1.3", "TAddress", bitstr, readwrite},
    {"1.3.6.1.6.3.12.1.2.1.4", "Timeout", integer, readwrite},
    {"1.3.6.1.6.3.12.1.2.1.5", "Retry Count", integer, readwrite},
    {"1.3.6.1.6.3.12.1.2.1.6", "Tag List", displaystr, readwrite},
    {"1.3.6.1.6.3.12.1.2.1.7", "Parameters", displaystr, readwrite},
    {"1.3.6.1.6.3.12.1.2.1.8", "Storage Type", integer, readwrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.12.1.2.1.9", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

constinit const KvSNMPVarDef Snmpv3TargetParametersVarDefs[] = {
    {"1.3.6.1.6.3.12.1.3.1.1", "Name", displaystr, notaccess | implied},
    {"1.3.6.1.6.3.12.1.3.1.2", "MP Model", integer, readwrite},
    {"1.3.6.1.6.3.12.1.3.1.3", "Security Model", integer, readwrite},
    {"1.3.6.1.6.3.12.1.3.1.4", "Security Name", displaystr, readwrite},
    {"1.3.6.1.6.3.12.1.3.1.5", "Security Level", integer, readwrite, &NoAuthNoPrivAuthNoPrivAuthPrivOptions},
    {"1.3.6.1.6.3.12.1.3.1.6", "Storage Type", integer, readwrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.12.1.3.1.7", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Community rows are indexed by an implied Index string; Context Engine ID is the only
// octet-string column.
constinit const KvSNMPVarDef Snmpv3CommunityStringVarDefs[] = {
    {"1.3.6.1.6.3.18.1.1.1.1", "Index", displaystr, notaccess | implied},
    {"1.3.6.1.6.3.18.1.1.1.2", "Name", displaystr, readwrite},
    {"1.3.6.1.6.3.18.1.1.1.3", "Security Name", displaystr, readwrite},
    {"1.3.6.1.6.3.18.1.1.1.4", "Context Engine ID", octetstr, readwrite},
    {"1.3.6.1.6.3.18.1.1.1.5", "Context Name", displaystr, readwrite},
    {"1.3.6.1.6.3.18.1.1.1.6", "Transport Tag", displaystr, readwrite},
    {"1.3.6.1.6.3.18.1.1.1.7", "Storage Type", integer, readwrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.18.1.1.1.8", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Extends the target address table: its key is the target address Name OID from
// Snmpv3TargetAddressVarDefs, followed by the TMask and MMS columns under the community subtree.
constinit const KvSNMPVarDef Snmpv3CommunityTargetAddressVarDefs[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Name", displaystr, notaccess | implied},
    {"1.3.6.1.6.3.18.1.2.1.1", "TMask", displaystr, readwrite},
    {"1.3.6.1.6.3.18.1.2.1.2", "MMS", integer, readwrite},
    {},
};

// Notify rows keyed by their implied Name; Type decodes through the trap/inform list.
constinit const KvSNMPVarDef Snmpv3NotificationsInformationVarDefs[] = {
    {"1.3.6.1.6.3.13.1.1.1.1", "Name", displaystr, notaccess | implied},
    {"1.3.6.1.6.3.13.1.1.1.2", "Tag", displaystr, readwrite},
    {"1.3.6.1.6.3.13.1.1.1.3", "Type", integer, readwrite, &TrapInformOptions},
    {"1.3.6.1.6.3.13.1.1.1.4", "Storage Type", integer, readwrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.13.1.1.1.5", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Keyed by the target parameters Name OID borrowed from Snmpv3TargetParametersVarDefs, so each
// profile row belongs to one parameters entry.
constinit const KvSNMPVarDef Snmpv3NotificationsProfileVarDefs[] = {
    {"1.3.6.1.6.3.12.1.3.1.1", "Target Params Name", displaystr, notaccess | implied},
    {"1.3.6.1.6.3.13.1.2.1.1", "Name", displaystr, readwrite},
    {"1.3.6.1.6.3.13.1.2.1.2", "Storage Type", integer, readwrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.13.1.2.1.3", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Two-part key: the profile Name OID first, then the implied Sub Tree object identifier. Only the
// last index carries implied, as that encoding requires.
constinit const KvSNMPVarDef Snmpv3NotificationsNotifyFilterVarDefs[] = {
    {"1.3.6.1.6.3.13.1.2.1.1", "Profile Name", displaystr, notaccess},
    {"1.3.6.1.6.3.13.1.3.1.1", "Sub Tree", objectid, notaccess | implied},
    {"1.3.6.1.6.3.13.1.3.1.2", "Mask", displaystr, readwrite},
    {"1.3.6.1.6.3.13.1.3.1.3", "Type", integer, readwrite, &IncludedExcludedOptions},
    {"1.3.6.1.6.3.13.1.3.1.4", "Storage Type", integer, readwrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.13.1.3.1.5", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

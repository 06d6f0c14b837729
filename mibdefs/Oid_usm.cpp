/*
 * Maps the SNMPv3 user-based security model onto SNMP column tables: a block of six packet
 * counters and the per-user table. Four file-local KvOptionList objects are listed in
 * UsmOptionLists, each beside its vocabulary and value type. InitUsmOptionLists and
 * FreeUsmOptionLists hand that one slot table to ConstructOptionLists and DestroyOptionLists. User
 * columns refer to the lists only by address, so the counter table needs none of them.
 */
#include "mibdefs/Oid_usm.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList UsmAuthProtocolOptions;
constinit KvOptionList UsmPrivProtocolOptions;
constinit KvOptionList StorageTypeOptions;
constinit KvOptionList RowStatusOptions;

} // namespace

// The two protocol vocabularies are keyed by OID strings, so their slots say vtText. Storage type
// and row status have integer keys and say vtInteger. A slot whose value type does not match its
// vocabulary's keys would pair them wrongly.
constinit const KvOptionListSlot UsmOptionLists[] = {
    {&UsmAuthProtocolOptions, Vocabulary::UsmAuthProtocolOptions, KvOptionList::vtText},
    {&UsmPrivProtocolOptions, Vocabulary::UsmPrivProtocolOptions, KvOptionList::vtText},
    {&StorageTypeOptions, Vocabulary::StorageTypeOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitUsmOptionLists() {
    ConstructOptionLists(UsmOptionLists);
}

void FreeUsmOptionLists() {
    DestroyOptionLists(UsmOptionLists);
}

// Six read-only counter scalars under .15.1.1 that use no option list.
constinit const KvSNMPVarDef Snmpv3UserBasedSecurityModelStatisticsInformationVarDefs[] = {
    {"1.3.6.1.6.3.15.1.1.1", "Unsupported Security Level Packets", counter, readonly},
    {"1.3.6.1.6.3.15.1.1.2", "Not InTime Window Packets", counter, readonly},
    {"1.3.6.1.6.3.15.1.1.3", "Unknown User Name Packets", counter, readonly},
    {"1.3.6.1.6.3.15.1.1.4", "Unknown EngineID Packets", counter, readonly},
    {"1.3.6.1.6.3.15.1.1.5", "Wrong Digest Packets", counter, readonly},
    {"1.3.6.1.6.3.15.1.1.6", "Decryption Error Packets", counter, readonly},
    {},
};

// Engine ID and User Name are the not-accessible columns. Authentication Protocol holds an object
// ID that is matched against text keys; for example, 1.3.6.1.6.3.10.1.1.2 shows as MD5. Status
// uses the full six-value row-status set, not the short one.
constinit const KvSNMPVarDef Snmpv3UserBasedSecurityModelUserVarDefs[] = {
    {"1.3.6.1.6.3.15.1.2.2.1.1", "Engine ID", octetstr, notaccess},
    {"1.3.6.1.6.3.15.1.2.2.1.2", "User Name", displaystr, notaccess},
    {"1.3.6.1.6.3.15.1.2.2.1.3", "Security Name", displaystr, readonly},
    {"1.3.6.1.6.3.15.1.2.2.1.4", "Clone From", objectid, readwrite},
    {"1.3.6.1.6.3.15.1.2.2.1.5", "Authentication Protocol", objectid, readwrite, &UsmAuthProtocolOptions},
    {"1.3.6.1.6.3.15.1.2.2.1.6", "Authentication Key Change", displaystr, readwrite},
    {"1.3.6.1.6.3.15.1.2.2.1.7", "Own Authentication Key Change", displaystr, readwrite},
    {"1.3.6.1.6.3.15.1.2.2.1.8", "Privacy Protocol", objectid, readwrite, &UsmPrivProtocolOptions},
    {"1.3.6.1.6.3.15.1.2.2.1.9", "Privacy Key Change", displaystr, readwrite},
    {"1.3.6.1.6.3.15.1.2.2.1.10", "Own Privacy Key Change", displaystr, readwrite},
    {"1.3.6.1.6.3.15.1.2.2.1.11", "Public", displaystr, readwrite},
    {"1.3.6.1.6.3.15.1.2.2.1.12", "Storage Type", integer, readwrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.15.1.2.2.1.13", "Status", integer, readwrite, &RowStatusOptions},
    {},
};

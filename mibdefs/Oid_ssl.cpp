/*
 * Describes the SSL management scalars and the certificate file settings as two variable tables.
 * Three file-local integer option lists, built by InitSslOptionLists and released by
 * FreeSslOptionLists, decode their enumerated columns.
 */
#include "mibdefs/Oid_ssl.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList DisabledEnabledOptions;
constinit KvOptionList OtherToDeleteOptions;
constinit KvOptionList NoneRsaDsaOptions;

} // namespace

constinit const KvOptionListSlot SslOptionLists[] = {
    {&DisabledEnabledOptions, Vocabulary::DisabledEnabledOptions, KvOptionList::vtInteger},
    {&OtherToDeleteOptions, Vocabulary::OtherToDeleteOptions, KvOptionList::vtInteger},
    {&NoneRsaDsaOptions, Vocabulary::NoneRsaDsaOptions, KvOptionList::vtInteger},
    {},
};

void InitSslOptionLists() {
    ConstructOptionLists(SslOptionLists);
}

void FreeSslOptionLists() {
    DestroyOptionLists(SslOptionLists);
}

// Cipher Suites is a bit string and Cache Timeout uses the guage type, so neither goes through an
// option list.
constinit const KvSNMPVarDef SSLManagementVarDefs[] = {
    {"1.3.6.1.4.1.171.12.7.1.1", "Status Administration", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.7.1.2", "Cipher Suites", bitstr, readwrite},
    {"1.3.6.1.4.1.171.12.7.1.3", "Cache Timeout", guage, readwrite},
    {},
};

// File Control is writable and decodes through OtherToDeleteOptions; File Show State is read-only
// and decodes through NoneRsaDsaOptions.
constinit const KvSNMPVarDef SslCertificateFileSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.7.2.1", "IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.7.2.2", "Path", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.7.2.3", "Key File Path", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.7.2.4", "File Control", integer, readwrite, &OtherToDeleteOptions},
    {"1.3.6.1.4.1.171.12.7.2.5", "File Show State", integer, readonly, &NoneRsaDsaOptions},
    {},
};

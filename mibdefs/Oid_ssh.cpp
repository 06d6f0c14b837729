/*
 * Describes the SSH server settings and algorithm controls as variable tables and owns the two
 * integer option lists they use. One is the disabled/enabled switch shared by nearly every column,
 * and the other is the never-to-sixty-minute rekey list. Several tables repeat the same OIDs under
 * different labels. A write through one table's entry therefore changes the object another table
 * shows.
 */
#include "mibdefs/Oid_ssh.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// Private to this file and set up only by InitSshOptionLists; every enumerated column below except
// Session Key Rekeying points at DisabledEnabledOptions.
constinit KvOptionList DisabledEnabledOptions;
constinit KvOptionList NeverToSixtyMinOptions;

} // namespace

constinit const KvOptionListSlot SshOptionLists[] = {
    {&DisabledEnabledOptions, Vocabulary::DisabledEnabledOptions, KvOptionList::vtInteger},
    {&NeverToSixtyMinOptions, Vocabulary::NeverToSixtyMinOptions, KvOptionList::vtInteger},
    {},
};

void InitSshOptionLists() {
    ConstructOptionLists(SshOptionLists);
}

void FreeSshOptionLists() {
    DestroyOptionLists(SshOptionLists);
}

// Global scalars; Version is read-only, and Session Key Rekeying is the one column using a list
// other than disabled/enabled.
constinit const KvSNMPVarDef SshGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.6.1.1", "Version", integer, readonly},
    {"1.3.6.1.4.1.171.12.6.1.2", "Admin", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.6.1.3", "Max. Authentication Fail Attempts", integer, readwrite},
    {"1.3.6.1.4.1.171.12.6.1.4", "Session Key Rekeying", integer, readwrite, &NeverToSixtyMinOptions},
    {"1.3.6.1.4.1.171.12.6.1.5", "Max. Session", integer, readwrite},
    {"1.3.6.1.4.1.171.12.6.1.6", "Connection Timeout", integer, readwrite},
    {"1.3.6.1.4.1.171.12.6.1.7", "Listened Port", integer, readwrite},
    {},
};

// Key Expand Admin is declared read-only here even though it decodes through the disabled/enabled
// list, so this table only displays it.
constinit const KvSNMPVarDef DiffieHellmanAlgorithmControlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.6.3.4", "Key Expand Admin", integer, readonly, &DisabledEnabledOptions},
    {},
};

// Covers the ciphers plus the HMAC and public-key states under 6.3.3 and 6.3.5; those four OIDs
// reappear in HmacAlgorithmControlVarDefs and PublicKeyAlgorithmControlVarDefs.
constinit const KvSNMPVarDef SshEncryptionAlgorithmSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.6.3.1.1", "3DES State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.6.3.1.2", "Blowfish State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.6.3.1.3", "AES128 State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.6.3.1.4", "AES192 State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.6.3.1.5", "AES256 State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.6.3.1.6", "Arcfour State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.6.3.1.7", "Cast128 State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.6.3.1.8", "Twofish128 State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.6.3.1.9", "Twofish192 State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.6.3.1.10", "Twofish256 State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.6.3.3.1", "SHA1 State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.6.3.3.2", "MD5 State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.6.3.5.1", "RSA State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.6.3.5.2", "DSA State", integer, readwrite, &DisabledEnabledOptions},
    {},
};

constinit const KvSNMPVarDef SshAuthenticationMethodSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.6.3.2.1", "Password Authentication Admin", integer, readwrite,
     &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.6.3.2.2", "Public Key Authentication Admin", integer, readwrite,
     &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.6.3.2.3", "Host Key Authentication Admin", integer, readwrite,
     &DisabledEnabledOptions},
    {},
};

// Same two OIDs as SHA1 State and MD5 State in the encryption table, labelled here as HMAC admin
// switches.
constinit const KvSNMPVarDef HmacAlgorithmControlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.6.3.3.1", "HMAC-SHA1 Admin", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.6.3.3.2", "HMAC-MD5 Admin", integer, readwrite, &DisabledEnabledOptions},
    {},
};

// Same OIDs as RSA State and DSA State in the encryption table, with lower-case labels.
constinit const KvSNMPVarDef PublicKeyAlgorithmControlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.6.3.5.1", "RSA state", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.6.3.5.2", "DSA state", integer, readwrite, &DisabledEnabledOptions},
    {},
};

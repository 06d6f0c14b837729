/*
 * Defines the JWAC web-authentication variable tables and the eleven module-private option lists
 * that their enumerated columns point at. JwacOptionLists ties each list to its vocabulary and the
 * integer value type. InitJwacOptionLists passes that table to ConstructOptionLists, and
 * FreeJwacOptionLists passes it to DestroyOptionLists. The rows store list addresses, so they see
 * whatever state those calls leave each list in.
 */
#include "mibdefs/Oid_jwac.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// Internal linkage keeps these lists apart from same-named ones in other modules, such as
// EnabledDisabledOptions and RowStatusOptions in the IP-MAC-port binding module. Because they are
// constinit, their addresses are constants that the constinit tables below can hold.
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList QuarantineServerJwacLoginPageOptions;
constinit KvOptionList HttpHttpsOptions;
constinit KvOptionList LocalToEapMd5Options;
constinit KvOptionList JapaneseEnglishOptions;
constinit KvOptionList AllTcpUdpOptions;
// ShortRowStatusOptions and RowStatusOptions are distinct lists built from distinct vocabularies.
// The update-server table uses the first, and the web-authentication user table uses the second.
constinit KvOptionList ShortRowStatusOptions;
constinit KvOptionList ActiveInactiveOptions;
constinit KvOptionList AuthenticatedAuthenticatingBlockedOptions;
constinit KvOptionList ActiveDeleteOptions;
constinit KvOptionList RowStatusOptions;

} // namespace

// There is one slot per list and each list appears once. An empty slot closes the table.
constinit const KvOptionListSlot JwacOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&QuarantineServerJwacLoginPageOptions, Vocabulary::QuarantineServerJwacLoginPageOptions,
     KvOptionList::vtInteger},
    {&HttpHttpsOptions, Vocabulary::HttpHttpsOptions, KvOptionList::vtInteger},
    {&LocalToEapMd5Options, Vocabulary::LocalToEapMd5Options, KvOptionList::vtInteger},
    {&JapaneseEnglishOptions, Vocabulary::JapaneseEnglishOptions, KvOptionList::vtInteger},
    {&AllTcpUdpOptions, Vocabulary::AllTcpUdpOptions, KvOptionList::vtInteger},
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {&ActiveInactiveOptions, Vocabulary::ActiveInactiveOptions, KvOptionList::vtInteger},
    {&AuthenticatedAuthenticatingBlockedOptions, Vocabulary::AuthenticatedAuthenticatingBlockedOptions,
     KvOptionList::vtInteger},
    {&ActiveDeleteOptions, Vocabulary::ActiveDeleteOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {},
};

// Covers every list the tables below reference, because each such list has a slot in
// JwacOptionLists.
void InitJwacOptionLists() {
    ConstructOptionLists(JwacOptionLists);
}

// Passes the same table, so the set of lists torn down matches the set that Init processed.
void FreeJwacOptionLists() {
    DestroyOptionLists(JwacOptionLists);
}

// Column 19 has no entry because 1.3.6.1.4.1.171.12.39.1.19 is the root of
// JwacUpdateServerVarDefs, and columns 14 and 16 are absent. All the on/off switches share
// EnabledDisabledOptions, while the redirect destination, HTTP protocol, RADIUS protocol and page
// language each use their own list.
constinit const KvSNMPVarDef JwacGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.39.1.1", "State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.39.1.2", "Redirect State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.39.1.3", "Forcible Logout State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.39.1.4", "UDP Filtering State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.39.1.5", "Quarantine Server Monitor State", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.39.1.6", "Quarantine Server Error Timeout", integer, readwrite},
    {"1.3.6.1.4.1.171.12.39.1.7", "Redirect Destination", integer, readwrite,
     &QuarantineServerJwacLoginPageOptions},
    {"1.3.6.1.4.1.171.12.39.1.8", "Redirect Delay Time", integer, readwrite},
    {"1.3.6.1.4.1.171.12.39.1.9", "Virtual IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.39.1.10", "Quarantine Server URL", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.39.1.11", "Switch HTTP Port Number", integer, readwrite},
    {"1.3.6.1.4.1.171.12.39.1.12", "Switch HTTP Protocol", integer, readwrite, &HttpHttpsOptions},
    {"1.3.6.1.4.1.171.12.39.1.13", "RADIUS Protocol", integer, readwrite, &LocalToEapMd5Options},
    {"1.3.6.1.4.1.171.12.39.1.15", "Authenticate Page", integer, readwrite, &JapaneseEnglishOptions},
    {"1.3.6.1.4.1.171.12.39.1.17", "RADIUS Authorize State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.39.1.18", "Local Authorize State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.39.1.20", "Virtual IP URL", displaystr, readwrite},
    {},
};

// This table is nested under the global-settings group and keyed by IP address and mask. Row
// Status is the only writable column, and State reports through ActiveInactiveOptions.
constinit const KvSNMPVarDef JwacUpdateServerVarDefs[] = {
    {"1.3.6.1.4.1.171.12.39.1.19.1.1", "IP Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.39.1.19.1.2", "Mask", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.39.1.19.1.3", "Protocol", integer, readonly, &AllTcpUdpOptions},
    {"1.3.6.1.4.1.171.12.39.1.19.1.4", "Port", integer, readonly},
    {"1.3.6.1.4.1.171.12.39.1.19.1.5", "Row Status", integer, readwrite, &ShortRowStatusOptions},
    {"1.3.6.1.4.1.171.12.39.1.19.1.6", "State", integer, readonly, &ActiveInactiveOptions},
    {},
};

// Rows are keyed by port Index. Only State uses an option list; the host limit and the three times
// are plain integers.
constinit const KvSNMPVarDef JwacPortVarDefs[] = {
    {"1.3.6.1.4.1.171.12.39.3.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.39.3.1.1.2", "State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.39.3.1.1.3", "Max. Authentication Host", integer, readwrite},
    {"1.3.6.1.4.1.171.12.39.3.1.1.4", "Aging Time", integer, readwrite},
    {"1.3.6.1.4.1.171.12.39.3.1.1.5", "Idle Time", integer, readwrite},
    {"1.3.6.1.4.1.171.12.39.3.1.1.6", "Block Time", integer, readwrite},
    {},
};

// Host rows have a three-part key, since Port, Authentication Status and MAC Address are all
// notaccess. Authentication Status keeps its option list even as a key column. Status is the only
// writable column.
constinit const KvSNMPVarDef JwacHostVarDefs[] = {
    {"1.3.6.1.4.1.171.12.39.4.1.1.1", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.39.4.1.1.2", "Authentication Status", integer, notaccess,
     &AuthenticatedAuthenticatingBlockedOptions},
    {"1.3.6.1.4.1.171.12.39.4.1.1.3", "MAC Address", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.39.4.1.1.4", "VLAN ID", integer, readonly},
    {"1.3.6.1.4.1.171.12.39.4.1.1.5", "Remain Age Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.39.4.1.1.6", "Idle Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.39.4.1.1.7", "Block Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.39.4.1.1.8", "Status", integer, readwrite, &ActiveDeleteOptions},
    {"1.3.6.1.4.1.171.12.39.4.1.1.9", "Priority", integer, readonly},
    {"1.3.6.1.4.1.171.12.39.4.1.1.10", "User", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.39.4.1.1.11", "IP Address", ipaddress, readonly},
    {},
};

// Rows are keyed by Page, a key column that carries JapaneseEnglishOptions, so each page value has
// its own set of ten writable display strings.
constinit const KvSNMPVarDef JwacPageElementVarDefs[] = {
    {"1.3.6.1.4.1.171.12.39.4.2.1.1", "Page", integer, notaccess, &JapaneseEnglishOptions},
    {"1.3.6.1.4.1.171.12.39.4.2.1.2", "Page Title", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.39.4.2.1.3", "Login Window Title", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.39.4.2.1.4", "User Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.39.4.2.1.5", "Password", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.39.4.2.1.6", "Logout Window Title", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.39.4.2.1.7", "Line 1", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.39.4.2.1.8", "Line 2", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.39.4.2.1.9", "Line 3", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.39.4.2.1.10", "Line 4", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.39.4.2.1.11", "Line 5", displaystr, readwrite},
    {},
};

// Users are keyed by a displaystr name. Row Status uses the full RowStatusOptions list, unlike the
// short list in JwacUpdateServerVarDefs.
constinit const KvSNMPVarDef JwacWebAuthenticationUserVarDefs[] = {
    {"1.3.6.1.4.1.171.12.39.4.3.1.1", "Name Index", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.39.4.3.1.2", "Password", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.39.4.3.1.3", "VLAN ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.39.4.3.1.4", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Three notaccess key columns (Port, Original VID, MAC Address) come before the data. The column
// numbers then jump (5, 7, 8, 12, 14, 18, 20, 30), and Delete Action is the only writable column.
constinit const KvSNMPVarDef AuthenticationStateVarDefs[] = {
    {"1.3.6.1.4.1.171.12.39.4.4.1.1", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.39.4.4.1.2", "Original VID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.39.4.4.1.3", "MAC Address", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.39.4.4.1.5", "Authentication Status", integer, readonly,
     &AuthenticatedAuthenticatingBlockedOptions},
    {"1.3.6.1.4.1.171.12.39.4.4.1.7", "Assign VID", integer, readonly},
    {"1.3.6.1.4.1.171.12.39.4.4.1.8", "Priority", integer, readonly},
    {"1.3.6.1.4.1.171.12.39.4.4.1.12", "Remain Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.39.4.4.1.14", "Idle Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.39.4.4.1.18", "User Name", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.39.4.4.1.20", "IP Address", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.39.4.4.1.30", "Delete Action", integer, readwrite, &ActiveDeleteOptions},
    {},
};

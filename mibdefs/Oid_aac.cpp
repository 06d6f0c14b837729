/*
 * Defines the access-authentication module's ten option lists and the SNMP variable tables whose
 * enumerated columns point at them. The lists sit in an anonymous namespace as
 * constant-initialised objects, so their addresses are compile-time constants the tables can hold.
 * AacOptionLists pairs each list with its vocabulary rows, which lets InitAacOptionLists build
 * them all and FreeAacOptionLists empty them in reverse. Each table is a flat array of entries
 * giving an OID string, a label, a value type, an access level and, for enumerated columns, one of
 * these lists, and it closes with an empty entry.
 */
#include "mibdefs/Oid_aac.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// Only storage here: each list is filled from its vocabulary by InitAacOptionLists and emptied by
// FreeAacOptionLists. The anonymous namespace keeps these apart from same-named lists elsewhere,
// such as the ACL module's own RowStatusOptions, so each module builds and frees its own copy.
constinit KvOptionList DisabledEnabledOptions;
constinit KvOptionList AuthMethodLocalOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList TacacsToOtherOptions;
constinit KvOptionList AuthMethodLocalEnabledOptions;
constinit KvOptionList TacacsToRadiusOptions;
constinit KvOptionList AddDeleteOptions;
constinit KvOptionList SwRadiusServerIndexFirstToSwRadiusServerIndexThirdOptions;
constinit KvOptionList UnknownIpv4Ipv6DnsUpperOptions;
constinit KvOptionList OtherDisabledEnabledOptions;

} // namespace

// One slot per list above, in declaration order, all built as integer-valued lists. The trailing
// empty slot has a null List and stops both walks. A list added above without a slot here is never
// constructed, even though tables may still point at it.
constinit const KvOptionListSlot AacOptionLists[] = {
    {&DisabledEnabledOptions, Vocabulary::DisabledEnabledOptions, KvOptionList::vtInteger},
    {&AuthMethodLocalOptions, Vocabulary::AuthMethodLocalOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&TacacsToOtherOptions, Vocabulary::TacacsToOtherOptions, KvOptionList::vtInteger},
    {&AuthMethodLocalEnabledOptions, Vocabulary::AuthMethodLocalEnabledOptions, KvOptionList::vtInteger},
    {&TacacsToRadiusOptions, Vocabulary::TacacsToRadiusOptions, KvOptionList::vtInteger},
    {&AddDeleteOptions, Vocabulary::AddDeleteOptions, KvOptionList::vtInteger},
    {&SwRadiusServerIndexFirstToSwRadiusServerIndexThirdOptions,
     Vocabulary::SwRadiusServerIndexFirstToSwRadiusServerIndexThirdOptions, KvOptionList::vtInteger},
    {&UnknownIpv4Ipv6DnsUpperOptions, Vocabulary::UnknownIpv4Ipv6DnsUpperOptions, KvOptionList::vtInteger},
    {&OtherDisabledEnabledOptions, Vocabulary::OtherDisabledEnabledOptions, KvOptionList::vtInteger},
    {},
};

// Builds the ten lists first to last. Until this runs, the option pointers in the tables below
// refer to lists that have not been constructed.
void InitAacOptionLists() {
    ConstructOptionLists(AacOptionLists);
}

// Empties the lists last to first, the reverse of InitAacOptionLists. The tables keep their
// pointers, so their options should not be read after this.
void FreeAacOptionLists() {
    DestroyOptionLists(AacOptionLists);
}

// One writable scalar whose integer value is chosen from DisabledEnabledOptions.
constinit const KvSNMPVarDef AacGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.5.1.1", "Administration State", integer, readwrite, &DisabledEnabledOptions},
    {},
};

// Scalars under two branches: the four read-only values share the .2 branch, and the two writable
// timing values sit under .8. The ranges in the labels are text only; the entry itself holds no
// bounds.
constinit const KvSNMPVarDef GlobalInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.5.2.1", "Method List", integer, readonly},
    {"1.3.6.1.4.1.171.12.5.2.2", "Enable Method List", integer, readonly},
    {"1.3.6.1.4.1.171.12.5.2.3", "Server Group", integer, readonly},
    {"1.3.6.1.4.1.171.12.5.2.4", "Server", integer, readonly},
    {"1.3.6.1.4.1.171.12.5.8.1", "Response Timeout (0-255)", integer, readwrite},
    {"1.3.6.1.4.1.171.12.5.8.2", "Attempt (1-255)", integer, readwrite},
    {},
};

// Login method list rows. The notaccess name column leads the table, as notaccess columns lead
// every table here. Four method slots each pair a type chosen from AuthMethodLocalOptions with a
// server-group name, and the table ends with the row status.
constinit const KvSNMPVarDef LoginMethodListLoginMethodListNameVarDefs[] = {
    {"1.3.6.1.4.1.171.12.5.3.1.1", "Login Method List Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.5.3.1.2", "Method 1 Type", integer, readwrite, &AuthMethodLocalOptions},
    {"1.3.6.1.4.1.171.12.5.3.1.3", "Method 1 Server Group", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.5.3.1.4", "Method 2 Type", integer, readwrite, &AuthMethodLocalOptions},
    {"1.3.6.1.4.1.171.12.5.3.1.5", "Method 2 Server Group", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.5.3.1.6", "Method 3 Type", integer, readwrite, &AuthMethodLocalOptions},
    {"1.3.6.1.4.1.171.12.5.3.1.7", "Method 3 Server Group", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.5.3.1.8", "Method 4 Type", integer, readwrite, &AuthMethodLocalOptions},
    {"1.3.6.1.4.1.171.12.5.3.1.9", "Method 4 Server Group", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.5.3.1.10", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Entries run in console, Telnet, SSH, HTTP order, alternating login and enable methods. As a
// result the OIDs interleave the .7.1 and .7.2 branches instead of rising numerically. Each value
// is a method-list name held as a display string.
constinit const KvSNMPVarDef AacApplicationAuthenticationSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.5.7.1.1", "Console Login Method", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.5.7.2.1", "Console Enable Method", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.5.7.1.2", "Telnet Login Method", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.5.7.2.2", "Telnet Enable Method", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.5.7.1.3", "SSH Login Method", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.5.7.2.3", "SSH Enable Method", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.5.7.1.4", "HTTP Login Method", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.5.7.2.4", "HTTP Enable Method", displaystr, readwrite},
    {},
};

// Eight address and protocol pairs follow the group name. Every pair is read-only and shares
// TacacsToOtherOptions, so Row Status is the only writable column.
constinit const KvSNMPVarDef ServerGroupVarDefs[] = {
    {"1.3.6.1.4.1.171.12.5.9.1.1", "Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.5.9.1.2", "IP Address 1", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.5.9.1.3", "Authentication Protocol 1", integer, readonly, &TacacsToOtherOptions},
    {"1.3.6.1.4.1.171.12.5.9.1.4", "IP Address 2", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.5.9.1.5", "Authentication Protocol 2", integer, readonly, &TacacsToOtherOptions},
    {"1.3.6.1.4.1.171.12.5.9.1.6", "IP Address 3", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.5.9.1.7", "Authentication Protocol 3", integer, readonly, &TacacsToOtherOptions},
    {"1.3.6.1.4.1.171.12.5.9.1.8", "IP Address 4", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.5.9.1.9", "Authentication Protocol 4", integer, readonly, &TacacsToOtherOptions},
    {"1.3.6.1.4.1.171.12.5.9.1.10", "IP Address 5", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.5.9.1.11", "Authentication Protocol 5", integer, readonly, &TacacsToOtherOptions},
    {"1.3.6.1.4.1.171.12.5.9.1.12", "IP Address 6", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.5.9.1.13", "Authentication Protocol 6", integer, readonly, &TacacsToOtherOptions},
    {"1.3.6.1.4.1.171.12.5.9.1.14", "IP Address7 ", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.5.9.1.15", "Authentication Protocol 7", integer, readonly, &TacacsToOtherOptions},
    {"1.3.6.1.4.1.171.12.5.9.1.16", "IP Address 8", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.5.9.1.17", "Authentication Protocol 8", integer, readonly, &TacacsToOtherOptions},
    {"1.3.6.1.4.1.171.12.5.9.1.18", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Same layout as the login method list table, but under the .4 branch, and the method types draw
// on AuthMethodLocalEnabledOptions.
constinit const KvSNMPVarDef LoginMethodListEnableMethodListNameVarDefs[] = {
    {"1.3.6.1.4.1.171.12.5.4.1.1", "Enable Method List Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.5.4.1.2", "Method 1 Type", integer, readwrite, &AuthMethodLocalEnabledOptions},
    {"1.3.6.1.4.1.171.12.5.4.1.3", "Method 1 Server Group", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.5.4.1.4", "Method 2 Type", integer, readwrite, &AuthMethodLocalEnabledOptions},
    {"1.3.6.1.4.1.171.12.5.4.1.5", "Method 2 Server Group", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.5.4.1.6", "Method 3 Type", integer, readwrite, &AuthMethodLocalEnabledOptions},
    {"1.3.6.1.4.1.171.12.5.4.1.7", "Method 3 Server Group", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.5.4.1.8", "Method 4 Type", integer, readwrite, &AuthMethodLocalEnabledOptions},
    {"1.3.6.1.4.1.171.12.5.4.1.9", "Method 4 Server Group", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.5.4.1.10", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Server host rows: the address and protocol columns are notaccess and lead the table, while port,
// key, timeout and retry count are writable.
constinit const KvSNMPVarDef ServerInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.5.10.1.1", "IP", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.5.10.1.2", "Authentication Protocol", integer, notaccess, &TacacsToRadiusOptions},
    {"1.3.6.1.4.1.171.12.5.10.1.3", "Authentication Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.5.10.1.4", "Authentication Key", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.5.10.1.5", "Timeout", integer, readwrite},
    {"1.3.6.1.4.1.171.12.5.10.1.6", "Retry Count", integer, readwrite},
    {"1.3.6.1.4.1.171.12.5.10.1.7", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Group membership rows: three notaccess columns (group, address, protocol) lead. The one writable
// column takes AddDeleteOptions rather than RowStatusOptions.
constinit const KvSNMPVarDef AAASrvCtrlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.5.12.1.1", "Group Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.5.12.1.2", "IP Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.5.12.1.3", "Authentication Protocol", integer, notaccess, &TacacsToRadiusOptions},
    {"1.3.6.1.4.1.171.12.5.12.1.4", "Row State", integer, readwrite, &AddDeleteOptions},
    {},
};

// The only table here outside the .12.5 branch. Its column numbers skip .2, the port, timeout and
// retransmit columns are typed guage, and no column is writable.
constinit const KvSNMPVarDef RadiusServerVarDefs[] = {
    {"1.3.6.1.4.1.171.12.3.2.4.1.1", "Index", integer, notaccess,
     &SwRadiusServerIndexFirstToSwRadiusServerIndexThirdOptions},
    {"1.3.6.1.4.1.171.12.3.2.4.1.3", "Key", octetstr, notaccess},
    {"1.3.6.1.4.1.171.12.3.2.4.1.4", "Account Port Number", guage, readonly},
    {"1.3.6.1.4.1.171.12.3.2.4.1.5", "Port Number", guage, readonly},
    {"1.3.6.1.4.1.171.12.3.2.4.1.6", "Row Status", integer, readonly, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.3.2.4.1.7", "Timeout", guage, readonly},
    {"1.3.6.1.4.1.171.12.3.2.4.1.8", "Retransmit", guage, readonly},
    {"1.3.6.1.4.1.171.12.3.2.4.1.9", "Address Type", integer, readonly, &UnknownIpv4Ipv6DnsUpperOptions},
    {"1.3.6.1.4.1.171.12.3.2.4.1.10", "Address ", inetaddress, readonly},
    {},
};

// Six per-method states, each writable and chosen from OtherDisabledEnabledOptions.
constinit const KvSNMPVarDef AacEnableAdministratorSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.5.1.2.1", "TACACS State", integer, readwrite, &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.5.1.2.2", "XTACACS State", integer, readwrite, &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.5.1.2.3", "TACACS Plus State", integer, readwrite, &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.5.1.2.4", "Radius State", integer, readwrite, &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.5.1.2.5", "Local State", integer, readwrite, &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.5.1.2.6", "None State", integer, readwrite, &OtherDisabledEnabledOptions},
    {},
};

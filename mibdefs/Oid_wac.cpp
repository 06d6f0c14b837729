/*
 * Maps web-based access control onto SNMP: global settings and page texts, authenticated host
 * entries, per-port timers, and local users. Nine file-local lists are registered in
 * WacOptionLists, and InitWacOptionLists and FreeWacOptionLists hand that slot table to
 * ConstructOptionLists and DestroyOptionLists. Columns point at lists by address. Three
 * vocabularies give the words enabled and disabled different numbers, so each column's list must
 * match the numbering its values use.
 */
#include "mibdefs/Oid_wac.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList OtherDisabledEnabledOptions;
constinit KvOptionList LocalRadiusOptions;
constinit KvOptionList HttpHttpsOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList OtherStartOptions;
constinit KvOptionList AuthenticatedAuthenticatingBlockedOptions;
constinit KvOptionList ActiveDeleteOptions;
constinit KvOptionList DisabledEnabledOptions;
constinit KvOptionList ShortRowStatusOptions;

} // namespace

// Every slot here is vtInteger. OtherDisabledEnabledOptions, EnabledDisabledOptions and
// DisabledEnabledOptions sit side by side because each numbers enabled and disabled differently.
constinit const KvOptionListSlot WacOptionLists[] = {
    {&OtherDisabledEnabledOptions, Vocabulary::OtherDisabledEnabledOptions, KvOptionList::vtInteger},
    {&LocalRadiusOptions, Vocabulary::LocalRadiusOptions, KvOptionList::vtInteger},
    {&HttpHttpsOptions, Vocabulary::HttpHttpsOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&OtherStartOptions, Vocabulary::OtherStartOptions, KvOptionList::vtInteger},
    {&AuthenticatedAuthenticatingBlockedOptions, Vocabulary::AuthenticatedAuthenticatingBlockedOptions,
     KvOptionList::vtInteger},
    {&ActiveDeleteOptions, Vocabulary::ActiveDeleteOptions, KvOptionList::vtInteger},
    {&DisabledEnabledOptions, Vocabulary::DisabledEnabledOptions, KvOptionList::vtInteger},
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitWacOptionLists() {
    ConstructOptionLists(WacOptionLists);
}

void FreeWacOptionLists() {
    DestroyOptionLists(WacOptionLists);
}

// Column numbers are not contiguous (1, 2, 5, 7 to 9, 11 to 14, 30 to 39). Administration State
// uses OtherDisabledEnabledOptions, where 1 means other and 3 enabled. The two authorization
// states use EnabledDisabledOptions, where 1 means enabled. The value 2 reads disabled in both.
constinit const KvSNMPVarDef WebAuthenticationGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.27.1.1", "Administration State", integer, readwrite, &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.27.1.2", "Method", integer, readwrite, &LocalRadiusOptions},
    {"1.3.6.1.4.1.171.12.27.1.5", "Default Redirect Path", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.27.1.7", "Virtual IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.27.1.8", "HTTP Protocol", integer, readwrite, &HttpHttpsOptions},
    {"1.3.6.1.4.1.171.12.27.1.9", "HTTP Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.27.1.11", "RADIUS Authorization State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.27.1.12", "Local Authorization State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.27.1.13", "Clear Default Redirect Path", integer, readwrite, &OtherStartOptions},
    {"1.3.6.1.4.1.171.12.27.1.14", "Virtual IPv6 Address", ipv6address, readwrite},
    {"1.3.6.1.4.1.171.12.27.1.30", "Page Title", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.27.1.31", "Login Window Title", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.27.1.32", "User Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.27.1.33", "PassWord", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.27.1.34", "Logout Window Title", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.27.1.35", "Notification Line 1", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.27.1.36", "Notification Line 2", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.27.1.37", "Notification Line 3", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.27.1.38", "Notification Line 4", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.27.1.39", "Notification Line 5", displaystr, readwrite},
    {},
};

// Port, Original VLAN ID and MAC Address key each entry. Delete Action is the only writable
// column, and through ActiveDeleteOptions the value 2 shows as delete. Authorization State reads 3
// as blocked.
constinit const KvSNMPVarDef WebAuthenticationInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.27.2.2.1.1", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.27.2.2.1.2", "Original VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.27.2.2.1.3", "MAC Address", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.27.2.2.1.5", "Authorization State", integer, readonly,
     &AuthenticatedAuthenticatingBlockedOptions},
    {"1.3.6.1.4.1.171.12.27.2.2.1.7", "Assign VLAN ID", integer, readonly},
    {"1.3.6.1.4.1.171.12.27.2.2.1.8", "Assign Priority", integer, readonly},
    {"1.3.6.1.4.1.171.12.27.2.2.1.12", "Remain Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.27.2.2.1.14", "Idle Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.27.2.2.1.25", "Delete Action", integer, readwrite, &ActiveDeleteOptions},
    {},
};

// State uses DisabledEnabledOptions, which has no key 1: 2 is disabled and 3 enabled. The three
// timer columns are plain integers.
constinit const KvSNMPVarDef WebAuthenticationPortVarDefs[] = {
    {"1.3.6.1.4.1.171.12.27.3.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.27.3.1.1.2", "State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.27.3.1.1.6", "Aging Time", integer, readwrite},
    {"1.3.6.1.4.1.171.12.27.3.1.1.7", "Idle Time", integer, readwrite},
    {"1.3.6.1.4.1.171.12.27.3.1.1.8", "Block Time", integer, readwrite},
    {},
};

// Rows are keyed by a text column. Row Status uses the short set, so only 1, 4 and 6 have labels.
constinit const KvSNMPVarDef WebAuthenticationUserVarDefs[] = {
    {"1.3.6.1.4.1.171.12.27.3.2.1.1", "Name Index", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.27.3.2.1.2", "Password", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.27.3.2.1.4", "Row Status", integer, readwrite, &ShortRowStatusOptions},
    {"1.3.6.1.4.1.171.12.27.3.2.1.5", "VLAN ID", integer, readwrite},
    {},
};

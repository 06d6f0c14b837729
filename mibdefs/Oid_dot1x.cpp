/*
 * Lays out 802.1X port access control objects as static KvSNMPVarDef tables: the PAE objects under
 * 1.0.8802.1.1.1, and guest-VLAN and per-MAC entries under 1.3.6.1.4.1. Enumerated columns point
 * at eleven file-local option lists. Dot1xOptionLists pairs each list with its vocabulary, and
 * InitDot1xOptionLists and FreeDot1xOptionLists pass that slot table to ConstructOptionLists and
 * DestroyOptionLists. Four port tables share one Port Number column as their key, and every table
 * ends with an empty entry.
 */
#include "mibdefs/Oid_dot1x.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// TruthValueOptions serves the writable Initialize, Reauthenticate and ReAuthenticate Enabled
// columns. BothInOptions is shared by the administrative and operational direction columns.
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList TruthValueOptions;
constinit KvOptionList InitializeToForceUnauthOptions;
constinit KvOptionList RequestToInitializeOptions;
constinit KvOptionList BothInOptions;
constinit KvOptionList AuthorizedUnauthorizedOptions;
constinit KvOptionList ForceUnauthorizedToForceAuthorizedOptions;
constinit KvOptionList RemoteAuthServerLocalAuthServerOptions;
constinit KvOptionList SupplicantLogoffToNotTerminatedYetOptions;
constinit KvOptionList NoneStartOptions;
constinit KvOptionList OtherInitializeReauthenticateOptions;

} // namespace

// Every list a row below points at has a slot here. A new list needs one too, above the empty
// terminator, or Init and Free never pass it on.
constinit const KvOptionListSlot Dot1xOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&TruthValueOptions, Vocabulary::TruthValueOptions, KvOptionList::vtInteger},
    {&InitializeToForceUnauthOptions, Vocabulary::InitializeToForceUnauthOptions, KvOptionList::vtInteger},
    {&RequestToInitializeOptions, Vocabulary::RequestToInitializeOptions, KvOptionList::vtInteger},
    {&BothInOptions, Vocabulary::BothInOptions, KvOptionList::vtInteger},
    {&AuthorizedUnauthorizedOptions, Vocabulary::AuthorizedUnauthorizedOptions, KvOptionList::vtInteger},
    {&ForceUnauthorizedToForceAuthorizedOptions, Vocabulary::ForceUnauthorizedToForceAuthorizedOptions,
     KvOptionList::vtInteger},
    {&RemoteAuthServerLocalAuthServerOptions, Vocabulary::RemoteAuthServerLocalAuthServerOptions,
     KvOptionList::vtInteger},
    {&SupplicantLogoffToNotTerminatedYetOptions, Vocabulary::SupplicantLogoffToNotTerminatedYetOptions,
     KvOptionList::vtInteger},
    {&NoneStartOptions, Vocabulary::NoneStartOptions, KvOptionList::vtInteger},
    {&OtherInitializeReauthenticateOptions, Vocabulary::OtherInitializeReauthenticateOptions,
     KvOptionList::vtInteger},
    {},
};

void InitDot1xOptionLists() {
    ConstructOptionLists(Dot1xOptionLists);
}

void FreeDot1xOptionLists() {
    DestroyOptionLists(Dot1xOptionLists);
}

// The one global setting, an enable/disable integer. Under SNMP rules its instance is the OID plus
// .0.
constinit const KvSNMPVarDef Ieee8021xControlSettingsVarDefs[] = {
    {"1.0.8802.1.1.1.1.1.1", "Authentication Control", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Per-port table keyed by Port Number. Initialize and Reauthenticate are writable TruthValue
// columns, while Capabilities is read as a bit string.
constinit const KvSNMPVarDef Ieee8021xPortVarDefs[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", integer, notaccess},
    {"1.0.8802.1.1.1.1.1.2.1.2", "Protocol Version", guage, readonly},
    {"1.0.8802.1.1.1.1.1.2.1.3", "Capabilities", bitstr, readonly},
    {"1.0.8802.1.1.1.1.1.2.1.4", "Initialize", integer, readwrite, &TruthValueOptions},
    {"1.0.8802.1.1.1.1.1.2.1.5", "Reauthenticate", integer, readwrite, &TruthValueOptions},
    {},
};

constinit const KvSNMPVarDef Ieee8021xPortConfigurationVarDefs[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", integer, notaccess},
    {"1.0.8802.1.1.1.1.2.1.1.1", "PAE State", integer, readonly, &InitializeToForceUnauthOptions},
    {"1.0.8802.1.1.1.1.2.1.1.2", "Backend State", integer, readonly, &RequestToInitializeOptions},
    {"1.0.8802.1.1.1.1.2.1.1.3", "Administrative Controlled Directions", integer, readwrite, &BothInOptions},
    {"1.0.8802.1.1.1.1.2.1.1.4", "Operational Controlled Directions", integer, readonly, &BothInOptions},
    {"1.0.8802.1.1.1.1.2.1.1.5", "Port Status", integer, readonly, &AuthorizedUnauthorizedOptions},
    {"1.0.8802.1.1.1.1.2.1.1.6", "Port Control", integer, readwrite,
     &ForceUnauthorizedToForceAuthorizedOptions},
    {"1.0.8802.1.1.1.1.2.1.1.7", "Quiet Period", guage, readwrite},
    {"1.0.8802.1.1.1.1.2.1.1.8", "TX Period", guage, readwrite},
    {"1.0.8802.1.1.1.1.2.1.1.9", "Supp Timeout", guage, readwrite},
    {"1.0.8802.1.1.1.1.2.1.1.10", "Server Timeout", guage, readwrite},
    {"1.0.8802.1.1.1.1.2.1.1.11", "Max. Request", guage, readwrite},
    {"1.0.8802.1.1.1.1.2.1.1.12", "ReAuthenticate Period", guage, readwrite},
    {"1.0.8802.1.1.1.1.2.1.1.13", "ReAuthenticate Enabled", integer, readwrite, &TruthValueOptions},
    {},
};

// Keyed like the configuration table. Every column is a readonly counter except the last frame
// version (guage) and the last frame source (macaddress).
constinit const KvSNMPVarDef Ieee8021xPortStatisticsVarDefs[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", integer, notaccess},
    {"1.0.8802.1.1.1.1.2.2.1.1", "EAPOL Frames RX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.2.1.2", "EAPOL Frames TX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.2.1.3", "EAPOL Start Frames RX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.2.1.4", "EAPOL Logoff Frames RX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.2.1.5", "EAPOL Response/IP Frames RX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.2.1.6", "EAPOL Response Frames RX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.2.1.7", "EAPOL Request/ID Frames TX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.2.1.8", "EAPOL Response Frames TX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.2.1.9", "Invalid EAPOL Frames RX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.2.1.10", "EAPOL Length Error Frames RX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.2.1.11", "Last EAPOL Frame Version", guage, readonly},
    {"1.0.8802.1.1.1.1.2.2.1.12", "Last EAPOL Frame Source", macaddress, readonly},
    {},
};

// All eighteen diagnostic columns under 2.3.1 are readonly counters, keyed by the same Port Number
// column.
constinit const KvSNMPVarDef Ieee8021xPortDiagnosticsVarDefs[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", integer, notaccess},
    {"1.0.8802.1.1.1.1.2.3.1.1", "Enters Connecting", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.2", "Eap Logoffs While Connecting", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.3", "Enters Authenticating", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.4", "Authentication Success While Authenticating", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.5", "Authentication Timeouts While Authenticating", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.6", "Authentication Fail While Authenticating", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.7", "Authentication Reauths While Authenticating", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.8", "Authentication Eap Starts While Authenticating", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.9", "Authentication Eap Logoff While Authenticating", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.10", "Authentication Reauths While Authenticated", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.11", "Authentication Eap Starts While Authenticated", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.12", "Authentication Eap Logoff While Authenticated", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.13", "Backend Responses", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.14", "Backend Access Challenges", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.15", "Backend Other Requests To Supplicant", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.16", "Backend NonNak Responses From Supplicant", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.17", "Backend Authentication Successes", counter, readonly},
    {"1.0.8802.1.1.1.1.2.3.1.18", "Backend Authentication Fails", counter, readonly},
    {},
};

// Session statistics mix counter64 octet totals with counter frame totals, a timeticks session
// time, and two enumerated columns for method and terminate cause.
constinit const KvSNMPVarDef Ieee8021xPortSessionStatisticsVarDefs[] = {
    {"", "Port Number", integer, notaccess},
    {"1.0.8802.1.1.1.1.2.4.1.1", "Octets RX", counter64, readonly},
    {"1.0.8802.1.1.1.1.2.4.1.2", "Octets TX", counter64, readonly},
    {"1.0.8802.1.1.1.1.2.4.1.3", "Frames RX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.4.1.4", "Frames TX", counter, readonly},
    {"1.0.8802.1.1.1.1.2.4.1.5", "ID", displaystr, readonly},
    {"1.0.8802.1.1.1.1.2.4.1.6", "Authentic Method", integer, readonly,
     &RemoteAuthServerLocalAuthServerOptions},
    {"1.0.8802.1.1.1.1.2.4.1.7", "Time", timeticks, readonly},
    {"1.0.8802.1.1.1.1.2.4.1.8", "Terminate Cause", integer, readonly,
     &SupplicantLogoffToNotTerminatedYetOptions},
    {"1.0.8802.1.1.1.1.2.4.1.9", "User Name", displaystr, readonly},
    {},
};

// Guest VLAN Name and the bitlist of ports are writable enterprise scalars under .12.30.1.
constinit const KvSNMPVarDef GuestVlanGuestVlanPortVarDefs[] = {
    {"1.3.6.1.4.1.171.12.30.1.1", "Guest VLAN Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.30.1.2", "Guest VLAN Port", bitlist, readwrite},
    {},
};

// Holds only Delete State, written through NoneStartOptions.
constinit const KvSNMPVarDef GuestVlanGuestVlanDeleteStateVarDefs[] = {
    {"1.3.6.1.4.1.171.12.30.1.3", "Guest VLAN Delete State", integer, readwrite, &NoneStartOptions},
    {},
};

// Holds only the name row, with the same OID as the first row of GuestVlanGuestVlanPortVarDefs, so
// both tables address one object.
constinit const KvSNMPVarDef GuestVlanGuestVlanNameVarDefs[] = {
    {"1.3.6.1.4.1.171.12.30.1.1", "Guest VLAN Name", displaystr, readwrite},
    {},
};

// Keyed by port and MAC address. The one writable column takes
// OtherInitializeReauthenticateOptions values.
constinit const KvSNMPVarDef MbaPaePortVarDefs[] = {
    {"1.3.6.1.4.1.171.12.3.9.2.1.1", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.3.9.2.1.2", "MAC Address", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.3.9.2.1.3", "Initialize or Reauthenticate State", integer, readwrite,
     &OtherInitializeReauthenticateOptions},
    {},
};

/*
 * Defines the SNMP objects behind the MAC authentication windows, as data only. There are two
 * kinds of data: file-private option lists that give labels to integer codes, and tables of
 * variable definitions. Each definition holds an OID, a display label, a syntax, an access mode
 * and, for enumerated integers, the address of one option list. InitMbaOptionLists and
 * FreeMbaOptionLists pass one slot table, which pairs every list with its vocabulary, to the
 * shared construct and destroy routines, so all fifteen lists are handled as one group. Every
 * var-def table, like the slot table, ends with an empty {} entry.
 */
#include "mibdefs/Oid_mba.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// Each list is constinit, so it gets constant initialization with no dynamic constructor run, and
// its address is a compile-time constant. That is what lets the constinit var-def tables below
// store &List. The anonymous namespace gives the lists internal linkage, so other files reach them
// only through MbaOptionLists and those tables.
constinit KvOptionList DisabledEnabled12Options;
constinit KvOptionList LocalRadiusOptions;
constinit KvOptionList OtherStartOptions;
constinit KvOptionList NoneStartOptions;
constinit KvOptionList UnconnectedToBlockOptions;
constinit KvOptionList AuthenticatedAuthenticatingBlockedOptions;
constinit KvOptionList EnabledDisabledOptions;
// The Row Status column of MacDatabaseVarDefs refers to this list.
constinit KvOptionList ShortRowStatusOptions;
constinit KvOptionList ManualStringClientMacAddressOptions;
constinit KvOptionList RemoteAuthServerLocalAuthServerOptions;
constinit KvOptionList SupplicantLogoffToNotTerminatedYetOptions;
constinit KvOptionList NoneAuthenticatorOptions;
constinit KvOptionList InitializeToForceUnauthOptions;
constinit KvOptionList RequestToInitializeOptions;
constinit KvOptionList AuthenticatingAuthorizedUnauthorizedOptions;

} // namespace

// Every list above appears here exactly once, and all with vtInteger, because each one labels an
// integer column. A list that is added above but not given a slot here is never passed to
// ConstructOptionLists or DestroyOptionLists, even though a var-def may still point at it. The
// trailing {} entry ends the array, which is declared without a bound in the header.
constinit const KvOptionListSlot MbaOptionLists[] = {
    {&DisabledEnabled12Options, Vocabulary::DisabledEnabled12Options, KvOptionList::vtInteger},
    {&LocalRadiusOptions, Vocabulary::LocalRadiusOptions, KvOptionList::vtInteger},
    {&OtherStartOptions, Vocabulary::OtherStartOptions, KvOptionList::vtInteger},
    {&NoneStartOptions, Vocabulary::NoneStartOptions, KvOptionList::vtInteger},
    {&UnconnectedToBlockOptions, Vocabulary::UnconnectedToBlockOptions, KvOptionList::vtInteger},
    {&AuthenticatedAuthenticatingBlockedOptions, Vocabulary::AuthenticatedAuthenticatingBlockedOptions,
     KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {&ManualStringClientMacAddressOptions, Vocabulary::ManualStringClientMacAddressOptions,
     KvOptionList::vtInteger},
    {&RemoteAuthServerLocalAuthServerOptions, Vocabulary::RemoteAuthServerLocalAuthServerOptions,
     KvOptionList::vtInteger},
    {&SupplicantLogoffToNotTerminatedYetOptions, Vocabulary::SupplicantLogoffToNotTerminatedYetOptions,
     KvOptionList::vtInteger},
    {&NoneAuthenticatorOptions, Vocabulary::NoneAuthenticatorOptions, KvOptionList::vtInteger},
    {&InitializeToForceUnauthOptions, Vocabulary::InitializeToForceUnauthOptions, KvOptionList::vtInteger},
    {&RequestToInitializeOptions, Vocabulary::RequestToInitializeOptions, KvOptionList::vtInteger},
    {&AuthenticatingAuthorizedUnauthorizedOptions, Vocabulary::AuthenticatingAuthorizedUnauthorizedOptions,
     KvOptionList::vtInteger},
    {},
};

// Hands the whole slot table to the shared construct routine in one call; per-list work, such as
// reading the vocabularies, happens there and not in this file.
void InitMbaOptionLists() {
    ConstructOptionLists(MbaOptionLists);
}

// Hands the same table to the shared destroy routine, so the set of lists released here matches
// the set constructed by InitMbaOptionLists.
void FreeMbaOptionLists() {
    DestroyOptionLists(MbaOptionLists);
}

// Scalar objects under .35.1, each addressed by its column OID with no row index. Entries without
// a fifth field leave the option list null and are shown by their syntax alone. Clear All Action
// uses OtherStartOptions, the same list as the per-row and per-port action columns further down.
constinit const KvSNMPVarDef MBAControlStateVarDefs[] = {
    {"1.3.6.1.4.1.171.12.35.1.1", "State", integer, readwrite, &DisabledEnabled12Options},
    {"1.3.6.1.4.1.171.12.35.1.2", "Method", integer, readwrite, &LocalRadiusOptions},
    {"1.3.6.1.4.1.171.12.35.1.3", "PassWord", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.35.1.8", "Clear All Action", integer, readwrite, &OtherStartOptions},
    {},
};

// VLAN Name uses the same OID, .35.1.4, as MBAControlVlanNameVarDefs, so two windows read and
// write one scalar; keep both entries in step if that OID or its syntax changes. Member Ports is a
// bitlist rather than an integer.
constinit const KvSNMPVarDef MBAControlMemberPortsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.35.1.4", "VLAN Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.35.1.5", "Member Ports", bitlist, readwrite},
    {},
};

// A one-entry table, so this window edits only the single writable Delete State scalar, whose
// codes come from NoneStartOptions.
constinit const KvSNMPVarDef MBAControlDeleteStateVarDefs[] = {
    {"1.3.6.1.4.1.171.12.35.1.7", "Delete State", integer, readwrite, &NoneStartOptions},
    {},
};

// Carries only the VLAN Name scalar shared with MBAControlMemberPortsVarDefs.
constinit const KvSNMPVarDef MBAControlVlanNameVarDefs[] = {
    {"1.3.6.1.4.1.171.12.35.1.4", "VLAN Name", displaystr, readwrite},
    {},
};

// Columns of a table under .35.2.1.1. The two leading notaccess entries, port and MAC, form each
// row's index, so they name rows but are not fetched as values. Clear MAC Action is the only
// writable column here.
constinit const KvSNMPVarDef MacPortInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.35.2.1.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.35.2.1.1.2", "MAC Index", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.35.2.1.1.3", "State", integer, readonly, &UnconnectedToBlockOptions},
    {"1.3.6.1.4.1.171.12.35.2.1.1.4", "Assign VLAN Name", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.35.2.1.1.5", "Clear MAC Action", integer, readwrite, &OtherStartOptions},
    {"1.3.6.1.4.1.171.12.35.2.1.1.6", "Priority", integer, readonly},
    {"1.3.6.1.4.1.171.12.35.2.1.1.7", "Aging Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.35.2.1.1.8", "Hold Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.35.2.1.1.9", "Assign VLAN ID", integer, readonly},
    {},
};

// Rows are keyed by three notaccess columns: port, original VID and MAC. Delete Action is column
// 25 even though the readable columns stop at 7, so columns are matched by their full OID and not
// by their position in this array.
constinit const KvSNMPVarDef MacAuthenticationStateVarDefs[] = {
    {"1.3.6.1.4.1.171.12.35.2.2.1.1", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.35.2.2.1.2", "Original VID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.35.2.2.1.3", "MacAddr", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.35.2.2.1.4", "State", integer, readonly, &AuthenticatedAuthenticatingBlockedOptions},
    {"1.3.6.1.4.1.171.12.35.2.2.1.5", "Assign VID", integer, readonly},
    {"1.3.6.1.4.1.171.12.35.2.2.1.6", "Assign Priority", integer, readonly},
    {"1.3.6.1.4.1.171.12.35.2.2.1.7", "Remain Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.35.2.2.1.25", "Delete Action", integer, readwrite, &OtherStartOptions},
    {},
};

// Per-port settings under .35.3.1.1, keyed by Index. Unlike the State scalar of
// MBAControlStateVarDefs, the port State here uses EnabledDisabledOptions, not
// DisabledEnabled12Options.
constinit const KvSNMPVarDef MacPortVarDefs[] = {
    {"1.3.6.1.4.1.171.12.35.3.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.35.3.1.1.2", "State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.35.3.1.1.4", "Aging Time", integer, readwrite},
    {"1.3.6.1.4.1.171.12.35.3.1.1.5", "Hold Time", integer, readwrite},
    {"1.3.6.1.4.1.171.12.35.3.1.1.6", "Clear Port Action", integer, readwrite, &OtherStartOptions},
    {"1.3.6.1.4.1.171.12.35.3.1.1.7", "Max. User", integer, readwrite},
    {},
};

// The entries are in array order, not OID order: column 5 (VLAN ID) comes before column 3 (Row
// Status). Keep this order wherever the array position matters. Row Status takes its labels from
// ShortRowStatusOptions.
constinit const KvSNMPVarDef MacDatabaseVarDefs[] = {
    {"1.3.6.1.4.1.171.12.35.4.1.1.1", "MAC Address", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.35.4.1.1.5", "VLAN ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.35.4.1.1.3", "Row Status", integer, readwrite, &ShortRowStatusOptions},
    {},
};

// More scalars under .35.1, 9 through 15, placed in their own window apart from
// MBAControlStateVarDefs. Four of them share EnabledDisabledOptions, so relabelling that list
// changes all four of these as well as the port State column.
constinit const KvSNMPVarDef MacInformationSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.35.1.9", "Max. User", integer, readwrite},
    {"1.3.6.1.4.1.171.12.35.1.11", "RADIUS Authorization", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.35.1.12", "Local Authorization", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.35.1.13", "Trap State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.35.1.14", "Log State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.35.1.15", "Auth Password Type", integer, readwrite,
     &ManualStringClientMacAddressOptions},
    {},
};

// The two index entries point into the .3.6.1.1 subtree, while the counters lie under .3.6.2.1.
// The same index pair opens DiagnosticsInformationVarDefs and MbaSessionInformationVarDefs, so all
// three are rows keyed by MAC and port number. Last Eapol Frame Version is a guage and Last Eapol
// Frame Source is a MAC, not a counter.
constinit const KvSNMPVarDef MacStatisticTableVarDefs[] = {
    {"1.3.6.1.4.1.171.12.3.6.1.1.1", "MAC Address", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.3.6.1.1.2", "Port Number", integer, notaccess},
    {"1.3.6.1.4.1.171.12.3.6.2.1.1", "Eapol Frames RX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.2.1.2", "Eapol Frames TX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.2.1.3", "Eapol Start Frames RX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.2.1.4", "Eapol Log off Frames RX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.2.1.5", "Eapol Response ID Frames RX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.2.1.6", "Eapol Response Frames RX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.2.1.7", "Eapol Requset ID Frames TX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.2.1.8", "Eapol Requset Frames TX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.2.1.9", "Invalid Eapol Frames RX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.2.1.10", "Eap Length Error Frames RX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.2.1.11", "Last Eapol Frame Version", guage, readonly},
    {"1.3.6.1.4.1.171.12.3.6.2.1.12", "Last Eapol Frame Source", macaddress, readonly},
    {},
};

// Shares the MAC and port index of MacStatisticTableVarDefs. Every data column is a read-only
// counter under .3.6.3.1, numbered 1 to 18, so nothing in this window can be written.
constinit const KvSNMPVarDef DiagnosticsInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.3.6.1.1.1", "MAC Address", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.3.6.1.1.2", "Port Number", integer, notaccess},
    {"1.3.6.1.4.1.171.12.3.6.3.1.1", "Enters Connecting", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.3.1.2", "Eap Logoffs While Connecting", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.3.1.3", "Enters Authenticating", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.3.1.4", "Authentication Success While Authenticating", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.3.1.5", "Authentication Timeouts While Authenticating", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.3.1.6", "Authentication Fail While Authenticating", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.3.1.7", "Authentication Reauths WhileAuthenticating", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.3.1.8", "Authentication Eap Starts While Authenticating", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.3.1.9", "Authentication Eap Logoff While Authenticating", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.3.1.10", "Authentication Reauths While Authenticated", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.3.1.11", "Authentication Eap Starts While Authenticated", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.3.1.12", "Authentication Eap Logoff While Authenticated", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.3.1.13", "Backend Responses", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.3.1.14", "Backend Access Challenges", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.3.1.15", "Backend Other Requests To Supplicant", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.3.1.16", "Backend NonNak Responses From Supplicant", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.3.1.17", "Backend Authentication Successes", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.3.1.18", "Backend Authentication Fails", counter, readonly},
    {},
};

// The octet columns are counter64, while the frame columns are 32-bit counters, so the two kinds
// differ in width. Time is timeticks. Authentic Method and Terminate Cause are decoded through the
// same two lists used by MbaSessionStatisticsVarDefs.
constinit const KvSNMPVarDef MbaSessionInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.3.6.1.1.1", "MAC Address", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.3.6.1.1.2", "Port Number", integer, notaccess},
    {"1.3.6.1.4.1.171.12.3.6.4.1.1", "Octets RX", counter64, readonly},
    {"1.3.6.1.4.1.171.12.3.6.4.1.2", "Octets TX", counter64, readonly},
    {"1.3.6.1.4.1.171.12.3.6.4.1.3", "Frames RX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.4.1.4", "Frames TX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.4.1.5", "ID", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.3.6.4.1.6", "Authentic Method", integer, readonly,
     &RemoteAuthServerLocalAuthServerOptions},
    {"1.3.6.1.4.1.171.12.3.6.4.1.7", "Time", timeticks, readonly},
    {"1.3.6.1.4.1.171.12.3.6.4.1.8", "Terminate Cause", integer, readonly,
     &SupplicantLogoffToNotTerminatedYetOptions},
    {"1.3.6.1.4.1.171.12.3.6.4.1.9", "User Name", displaystr, readonly},
    {},
};

// A single writable column per port, under .3.8.1.1. Its codes come from NoneAuthenticatorOptions.
constinit const KvSNMPVarDef MbaPortSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.3.8.1.1.1", "Port Number", integer, notaccess},
    {"1.3.6.1.4.1.171.12.3.8.1.1.2", "Port Capabilities", integer, readwrite, &NoneAuthenticatorOptions},
    {},
};

// Rows are keyed by port, authentication VID and MAC. Each of the three state columns has its own
// option list, so the PAE, backend and controlled states are labelled separately.
constinit const KvSNMPVarDef MbaStateVarDefs[] = {
    {"1.3.6.1.4.1.171.12.3.6.5.1.1", "Port Number", integer, notaccess},
    {"1.3.6.1.4.1.171.12.3.6.5.1.2", "Authentication VID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.3.6.5.1.3", "MAC Address", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.3.6.5.1.4", "Authenticator PAE State", integer, readonly,
     &InitializeToForceUnauthOptions},
    {"1.3.6.1.4.1.171.12.3.6.5.1.5", "Backend Auth State", integer, readonly, &RequestToInitializeOptions},
    {"1.3.6.1.4.1.171.12.3.6.5.1.6", "Authentication Controlled Status", integer, readonly,
     &AuthenticatingAuthorizedUnauthorizedOptions},
    {"1.3.6.1.4.1.171.12.3.6.5.1.7", "Assign VID", integer, readonly},
    {"1.3.6.1.4.1.171.12.3.6.5.1.8", "Assign Priority", integer, readonly},
    {},
};

// Its three index entries carry a blank OID instead of a column OID, and the MAC index is octetstr
// rather than macaddress. Only the eighteen counters under .3.6.7.1 have real column OIDs.
constinit const KvSNMPVarDef MbaDiagnosticsVarDefs[] = {
    {" ", "Port Number", integer, notaccess},
    {" ", "Original VID", integer, notaccess},
    {" ", "MAC Address", octetstr, notaccess},
    {"1.3.6.1.4.1.171.12.3.6.7.1.1", "Enters Connecting", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.7.1.2", "EapLog offs While Connecting", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.7.1.3", "Enters Authenticating", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.7.1.4", "Success While Authenticating", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.7.1.5", "Timeouts While Authenticating", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.7.1.6", "Fail While Authenticating", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.7.1.7", "Reauths While Authenticating", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.7.1.8", "Starts While Authenticating", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.7.1.9", "Logoff While Authenticating", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.7.1.10", "Reauths While Authenticated", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.7.1.11", "Starts While Authenticated", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.7.1.12", "Logoff While Authenticated", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.7.1.13", "Backend Responses", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.7.1.14", "Backend Access Challenges", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.7.1.15", "Backend Other Requests ToS upplicant", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.7.1.16", "Backend NonNakResponses From Supplicant", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.7.1.17", "Backend Authentication Successes", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.7.1.18", "Backend Authentication Fails", counter, readonly},
    {},
};

// Has the same column layout as MbaSessionInformationVarDefs, with 64-bit octets, 32-bit frames,
// timeticks and the same two lists. It sits under .3.6.8.1 and uses the three-entry blank-OID
// index of MbaDiagnosticsVarDefs.
constinit const KvSNMPVarDef MbaSessionStatisticsVarDefs[] = {
    {" ", "Port Number", integer, notaccess},
    {" ", "Original VID", integer, notaccess},
    {" ", "MAC Address", octetstr, notaccess},
    {"1.3.6.1.4.1.171.12.3.6.8.1.1", "Octets RX", counter64, readonly},
    {"1.3.6.1.4.1.171.12.3.6.8.1.2", "Octets TX", counter64, readonly},
    {"1.3.6.1.4.1.171.12.3.6.8.1.3", "Frames RX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.8.1.4", "Frames TX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.8.1.5", "Session ID", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.3.6.8.1.6", "AuthenticMethod", integer, readonly,
     &RemoteAuthServerLocalAuthServerOptions},
    {"1.3.6.1.4.1.171.12.3.6.8.1.7", "Session Time", timeticks, readonly},
    {"1.3.6.1.4.1.171.12.3.6.8.1.8", "Terminate Cause", integer, readonly,
     &SupplicantLogoffToNotTerminatedYetOptions},
    {"1.3.6.1.4.1.171.12.3.6.8.1.9", "User Name", displaystr, readonly},
    {},
};

// Mirrors the twelve data columns of MacStatisticTableVarDefs, moved to .3.6.6.1 and keyed by the
// three-entry blank-OID index. It likewise ends with a guage version column and a macaddress
// source column.
constinit const KvSNMPVarDef MbaStatisticsInformationVarDefs[] = {
    {" ", "Port Number", integer, notaccess},
    {" ", "Original VID", integer, notaccess},
    {" ", "MAC Address", octetstr, notaccess},
    {"1.3.6.1.4.1.171.12.3.6.6.1.1", "Frames RX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.6.1.2", "Frames TX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.6.1.3", "Start Frames RX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.6.1.4", "Logoff Frames RX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.6.1.5", "RespId Frames RX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.6.1.6", "RespFrames RX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.6.1.7", "Request ID Frames TX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.6.1.8", "Request Frames TX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.6.1.9", "Invalid Eapol Frames RX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.6.1.10", "Eap Length Error Frames RX", counter, readonly},
    {"1.3.6.1.4.1.171.12.3.6.6.1.11", "Last Eapol Frame Version", guage, readonly},
    {"1.3.6.1.4.1.171.12.3.6.6.1.12", "Last Eapol Frame Source", macaddress, readonly},
    {},
};

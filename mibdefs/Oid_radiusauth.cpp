/*
 * Defines constant SNMP variable tables for RADIUS authentication counters, a RADIUS command group
 * and PAE authenticator settings and state. Each entry holds a dotted OID string, a label, a value
 * type, an access mode and, for some integer fields, a pointer to a file-local option list. The
 * slot table pairs each option list with its vocabulary. InitRadiusAuthOptionLists and
 * FreeRadiusAuthOptionLists pass that table to the shared construct and destroy helpers. Every
 * array ends with an empty entry.
 */
#include "mibdefs/Oid_radiusauth.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// These lists live in an anonymous namespace, so they are objects of this file alone, distinct
// from lists with the same name in other mibdefs files. Because they are constinit with no
// initializer, each starts in its constant-initialized default state. Each list's address reaches
// ConstructOptionLists only through the slot table below.
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList AuthenticatingAuthenticatedUnauthorizedOptions;
constinit KvOptionList InitializeToForceUnauthOptions;
constinit KvOptionList RequestToInitializeOptions;

} // namespace

// Each slot pairs a list's address with its vocabulary and value type. All four slots use
// vtInteger, which matches the integer type of every field that points at these lists. The empty
// final slot ends the table.
constinit const KvOptionListSlot RadiusAuthOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&AuthenticatingAuthenticatedUnauthorizedOptions,
     Vocabulary::AuthenticatingAuthenticatedUnauthorizedOptions, KvOptionList::vtInteger},
    {&InitializeToForceUnauthOptions, Vocabulary::InitializeToForceUnauthOptions, KvOptionList::vtInteger},
    {&RequestToInitializeOptions, Vocabulary::RequestToInitializeOptions, KvOptionList::vtInteger},
    {},
};

// Passes the whole slot table to ConstructOptionLists in one call. The variable tables below store
// only the lists' addresses, not copies, so they see whatever state this call leaves behind.
void InitRadiusAuthOptionLists() {
    ConstructOptionLists(RadiusAuthOptionLists);
}

// Pairs with InitRadiusAuthOptionLists over the same slot table. The variable tables keep their
// pointers to these list objects after this call returns.
void FreeRadiusAuthOptionLists() {
    DestroyOptionLists(RadiusAuthOptionLists);
}

// The two read-only scalars sit at .1 and .2 under the client node. The server table below lives
// under .3 of that same node, with its columns at .3.1.N.
constinit const KvSNMPVarDef RadiusAuthenticationClientInformationVarDefs[] = {
    {"1.3.6.1.2.1.67.1.2.1.1.1", "Unknown Address Packets", counter, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.2", "Authentication Client Identifier", displaystr, readonly},
    {},
};

// Column .1, Index, is the single not-accessible entry, and every other column is read-only.
// Pending Requests is declared guage, while the other packet tallies are counter.
constinit const KvSNMPVarDef RadiusAuthenticationVarDefs[] = {
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.1", "Index", integer, notaccess},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.2", "Address", ipaddress, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.3", "Authentication Port Number", integer, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.4", "Round Trip Time", timeticks, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.5", "Access-Requests Packets", counter, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.6", "Access-Retransmissions Packets", counter, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.7", "Access-Accepts Packets", counter, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.8", "Access-Rejects Packets", counter, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.9", "Access-Challenges Packets", counter, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.10", "Malformed Access Responses Packets", counter, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.11", "Bad Authenticators Packets", counter, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.12", "Pending Requests Packets", guage, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.13", "Timeout Numbers", counter, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.14", "Unknown Types Packets", counter, readonly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.15", "Packets Dropped", counter, readonly},
    {},
};

// This enterprise command group has two writable scalars: Port Number is typed guage and MAC
// Address is typed macaddress.
constinit const KvSNMPVarDef RadiusCommandVarDefs[] = {
    {"1.3.6.1.4.1.171.12.3.7.1", "Port Number", guage, readwrite},
    {"1.3.6.1.4.1.171.12.3.7.2", "MAC Address", macaddress, readwrite},
    {},
};

// Forward EAPOL PDU takes its value names from this file's EnabledDisabledOptions, while Max. User
// is a plain integer with no option list.
constinit const KvSNMPVarDef PaeAuthenticatorSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.3.10.1", "Forward EAPOL PDU", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.3.10.2", "Max. User", integer, readwrite},
    {},
};

// This is the per-port form of the two settings above, under .10.3.1. The first entry has a
// one-space OID string instead of a dotted one, so Port Number has no column OID in this table and
// only the two settings carry one.
constinit const KvSNMPVarDef PaeAuthenticatorConfigurationVarDefs[] = {
    {" ", "Port Number", integer, notaccess},
    {"1.3.6.1.4.1.171.12.3.10.3.1.1", "Forward EAPOL PDU", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.3.10.3.1.2", "Max. User", integer, readwrite},
    {},
};

// The two not-accessible entries, Port Number and MAC Address, come first. State, Authenticator
// PAE State and Backend Authentication State each point at their own option list, while the VLAN
// and priority columns are plain integers.
constinit const KvSNMPVarDef PaeAuthenticatorStateVarDefs[] = {
    {"1.3.6.1.4.1.171.12.3.10.4.1.1", "Port Number", integer, notaccess},
    {"1.3.6.1.4.1.171.12.3.10.4.1.2", "MAC Address", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.3.10.4.1.3", "State", integer, readonly,
     &AuthenticatingAuthenticatedUnauthorizedOptions},
    {"1.3.6.1.4.1.171.12.3.10.4.1.4", "Assign VLAN ID", integer, readonly},
    {"1.3.6.1.4.1.171.12.3.10.4.1.5", "Assign Priority", integer, readonly},
    {"1.3.6.1.4.1.171.12.3.10.4.1.6", "Authenticator PAE State", integer, readonly,
     &InitializeToForceUnauthOptions},
    {"1.3.6.1.4.1.171.12.3.10.4.1.7", "Backend Authentication State", integer, readonly,
     &RequestToInitializeOptions},
    {},
};

/*
 * Describes RADIUS accounting objects: client-side scalars and a per-server statistics table under
 * 1.3.6.1.2.1.67, plus enterprise settings scalars. Only the settings use an option list,
 * EnabledDisabledOptions, which RadiusAcctOptionLists passes to ConstructOptionLists and
 * DestroyOptionLists through the Init/Free pair.
 */
#include "mibdefs/Oid_radiusacct.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;

} // namespace

constinit const KvOptionListSlot RadiusAcctOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {},
};

void InitRadiusAcctOptionLists() {
    ConstructOptionLists(RadiusAcctOptionLists);
}

void FreeRadiusAcctOptionLists() {
    DestroyOptionLists(RadiusAcctOptionLists);
}

// Both objects are readonly, a counter of packets from unknown addresses and a display-string
// identifier, and neither has an option list.
constinit const KvSNMPVarDef RadiusAccountingBasicInformationVarDefs[] = {
    {"1.3.6.1.2.1.67.2.2.1.1.1", "Unknown Address Packets", counter, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.2", "Accouting Client Identifier", displaystr, readonly},
    {},
};

// Rows are keyed by server index. Most columns are readonly counters, Round Trip Time is
// timeticks, and Pending Requests uses the type named guage.
constinit const KvSNMPVarDef RadiusAccountingServerVarDefs[] = {
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.1", "Index", integer, notaccess},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.2", "Address", ipaddress, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.3", "Accounting Port Number", integer, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.4", "Round Trip Time", timeticks, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.5", "Requests Packets", counter, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.6", "Retransmissions Packets", counter, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.7", "Responses Packets", counter, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.8", "Malformed Responses Packets", counter, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.9", "Bad Authenticators Packets", counter, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.10", "Pending Requests Packets", guage, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.11", "Timeout Numbers", counter, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.12", "Unknown Types Packets", counter, readonly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.13", "Packets Dropped", counter, readonly},
    {},
};

// Three separate enabled/disabled switches share the one option list in this file, and they are
// the only writable rows here.
constinit const KvSNMPVarDef RadiusAccountingSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.55.1.1", "Shell State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.55.1.2", "System State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.55.1.3", "Network State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

/*
 * Defines the compound authentication var-def tables and the eight option lists their enumerated
 * columns use. The Init and Free pair passes the slot table to ConstructOptionLists and
 * DestroyOptionLists. The port and guest VLAN tables describe table columns, and the network
 * settings table holds scalar rows directly under .12.3.11.
 */
#include "mibdefs/Oid_multipleauth.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList HostbasedPortbasedOptions;
constinit KvOptionList NoneToMacImpbOptions;
constinit KvOptionList ShortRowStatusOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList BlockLocalPermitOptions;
constinit KvOptionList UppercaseLowercaseOptions;
constinit KvOptionList NoneToDotOptions;
constinit KvOptionList DelimiterNumber1ToDelimiterNumber5Options;

} // namespace

// Each list here is used by exactly one var def below, so removing a column can leave its slot
// with no user.
constinit const KvOptionListSlot MultipleAuthOptionLists[] = {
    {&HostbasedPortbasedOptions, Vocabulary::HostbasedPortbasedOptions, KvOptionList::vtInteger},
    {&NoneToMacImpbOptions, Vocabulary::NoneToMacImpbOptions, KvOptionList::vtInteger},
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&BlockLocalPermitOptions, Vocabulary::BlockLocalPermitOptions, KvOptionList::vtInteger},
    {&UppercaseLowercaseOptions, Vocabulary::UppercaseLowercaseOptions, KvOptionList::vtInteger},
    {&NoneToDotOptions, Vocabulary::NoneToDotOptions, KvOptionList::vtInteger},
    {&DelimiterNumber1ToDelimiterNumber5Options, Vocabulary::DelimiterNumber1ToDelimiterNumber5Options,
     KvOptionList::vtInteger},
    {},
};

void InitMultipleAuthOptionLists() {
    ConstructOptionLists(MultipleAuthOptionLists);
}

void FreeMultipleAuthOptionLists() {
    DestroyOptionLists(MultipleAuthOptionLists);
}

// Index is the only non-accessible column, and Authentication VLANs is a display string rather
// than a bit list.
constinit const KvSNMPVarDef CompoundAuthenticationPortVarDefs[] = {
    {"1.3.6.1.4.1.171.12.3.11.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.3.11.1.1.2", "Authentication Mode", integer, readwrite, &HostbasedPortbasedOptions},
    {"1.3.6.1.4.1.171.12.3.11.1.1.3", "Port Method", integer, readwrite, &NoneToMacImpbOptions},
    {"1.3.6.1.4.1.171.12.3.11.1.1.4", "Authentication VLANs", displaystr, readwrite},
    {},
};

// Row Status uses ShortRowStatusOptions, not the RowStatusOptions vocabulary that the multicast
// tables use.
constinit const KvSNMPVarDef MultpAuthGuestVlanVarDefs[] = {
    {"1.3.6.1.4.1.171.12.3.11.2.1.1", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.3.11.2.1.2", "VLAN Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.3.11.2.1.3", "Row Status", integer, readwrite, &ShortRowStatusOptions},
    {},
};

// Scalars .12.3.11.3 through .7 sit beside the port table (.11.1) and the guest VLAN table
// (.11.2). All five are writable, and each maps through its own option list.
constinit const KvSNMPVarDef CompoundAuthenticationNetworkSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.3.11.3", "Authorization Attributes", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.3.11.4", "Authentication Server Failover State", integer, readwrite,
     &BlockLocalPermitOptions},
    {"1.3.6.1.4.1.171.12.3.11.5", "Format Case", integer, readwrite, &UppercaseLowercaseOptions},
    {"1.3.6.1.4.1.171.12.3.11.6", "Format Delimiter", integer, readwrite, &NoneToDotOptions},
    {"1.3.6.1.4.1.171.12.3.11.7", "Format Delimiter Number", integer, readwrite,
     &DelimiterNumber1ToDelimiterNumber5Options},
    {},
};

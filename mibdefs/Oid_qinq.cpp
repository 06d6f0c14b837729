/*
 * Describes Q-in-Q and VLAN translation objects as KvSNMPVarDef tables. These cover global state,
 * per-port role and tag settings, port-to-profile rules, single and double VLAN translation,
 * profiles and profile rules. Four file-local option lists supply the enumerated labels, and the
 * Init/Free pair hands them to ConstructOptionLists and DestroyOptionLists through
 * QinqOptionLists. The rule, translation and profile tables each carry a Row Status column tied to
 * RowStatusOptions.
 */
#include "mibdefs/Oid_qinq.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// The tables below store only the addresses of these lists, and constinit fixes those addresses at
// compile time.
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList NniUniOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList AddReplaceOptions;

} // namespace

constinit const KvOptionListSlot QinqOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&NniUniOptions, Vocabulary::NniUniOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&AddReplaceOptions, Vocabulary::AddReplaceOptions, KvOptionList::vtInteger},
    {},
};

void InitQinqOptionLists() {
    ConstructOptionLists(QinqOptionLists);
}

void FreeQinqOptionLists() {
    DestroyOptionLists(QinqOptionLists);
}

// Inner TPID is an octet string rather than an integer, as are the per-port TPID and Inner Tag
// below.
constinit const KvSNMPVarDef QInQGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.57.1.1", "State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.57.1.2", "Inner TPID", octetstr, readwrite},
    {},
};

// The table is indexed by port. Miss Drop, Use Inner Priority and Inner Tag State all share the
// one EnabledDisabledOptions list, while Role uses NniUniOptions.
constinit const KvSNMPVarDef QInQPortVarDefs[] = {
    {"1.3.6.1.4.1.171.12.57.3.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.57.3.1.1.2", "Role", integer, readwrite, &NniUniOptions},
    {"1.3.6.1.4.1.171.12.57.3.1.1.3", "Miss Drop", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.57.3.1.1.4", "TPID", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.57.3.1.1.5", "Use Inner Priority", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.57.3.1.1.6", "Inner Tag State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.57.3.1.1.7", "Inner Tag", octetstr, readwrite},
    {},
};

// Binds a port index to a profile ID. Both are notaccess indexes, so Row Status is the only
// non-index column.
constinit const KvSNMPVarDef QInQPortRuleVarDefs[] = {
    {"1.3.6.1.4.1.171.12.57.3.2.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.57.3.2.1.2", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.57.3.2.1.3", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Rows are keyed by Port Index and then CVID, both notaccess. SVID Operation takes its labels from
// AddReplaceOptions, while Translate Priority is a plain integer.
constinit const KvSNMPVarDef QInQVlanTranslationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.57.3.3.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.57.3.3.1.2", "CVID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.57.3.3.1.3", "SVID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.57.3.3.1.4", "SVID Operation", integer, readwrite, &AddReplaceOptions},
    {"1.3.6.1.4.1.171.12.57.3.3.1.5", "Translate Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.12.57.3.3.1.6", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

constinit const KvSNMPVarDef QInQProfileVarDefs[] = {
    {"1.3.6.1.4.1.171.12.57.4.1.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.57.4.1.1.2", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Rows are keyed by three indexes in the order port, SVID, CVID, which puts SVID before CVID, the
// reverse of the single-translation table. Operation has no option list, so its values carry no
// labels.
constinit const KvSNMPVarDef QInQDoubleVlanTranslationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.57.3.4.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.57.3.4.1.2", "SVID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.57.3.4.1.3", "CVID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.57.3.4.1.4", "Operation", integer, readwrite},
    {"1.3.6.1.4.1.171.12.57.3.4.1.5", "New SVID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.57.3.4.1.6", "Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.12.57.3.4.1.7", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Rows are keyed by Profile ID and Access ID. Sub-identifier 11 is absent and Outer VLAN ID is a
// display string. Active Ports at 21 is the only readonly column and comes after Row Status.
constinit const KvSNMPVarDef QInQRuleVarDefs[] = {
    {"1.3.6.1.4.1.171.12.57.4.2.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.57.4.2.1.2", "Access ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.57.4.2.1.3", "Classify Source MAC Address", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.57.4.2.1.4", "Classify Source MAC Address Mask", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.57.4.2.1.5", "Classify Destination MAC Address", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.57.4.2.1.6", "Classify Destination MAC Address Mask", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.57.4.2.1.7", "Source IPv4 Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.57.4.2.1.8", "Source IPv4 Address Mask", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.57.4.2.1.9", "Destination IPv4 Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.57.4.2.1.10", "Destination IPv4 Address Mask", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.57.4.2.1.12", "Outer VLAN ID", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.57.4.2.1.13", "802.1p", integer, readwrite},
    {"1.3.6.1.4.1.171.12.57.4.2.1.14", "IP Protocol", integer, readwrite},
    {"1.3.6.1.4.1.171.12.57.4.2.1.15", "Source Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.57.4.2.1.16", "Destination Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.57.4.2.1.17", "SP-VLAN ID Operation", integer, readwrite, &AddReplaceOptions},
    {"1.3.6.1.4.1.171.12.57.4.2.1.18", "SP-VLAN ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.57.4.2.1.19", "Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.12.57.4.2.1.20", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.57.4.2.1.21", "Active Ports", bitlist, readonly},
    {},
};

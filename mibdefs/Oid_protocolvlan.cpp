/*
 * Describes protocol VLAN objects. These are the protocol group table and per-port table under the
 * Q-BRIDGE subtree 1.3.6.1.2.1.17.7, plus an enterprise table of per-port group priority. Two
 * option lists, for frame type and row status, are built and freed through
 * ProtocolVlanOptionLists.
 */
#include "mibdefs/Oid_protocolvlan.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EthernetRfc1042LlcOtherOptions;
constinit KvOptionList ShortRowStatusOptions;

} // namespace

constinit const KvOptionListSlot ProtocolVlanOptionLists[] = {
    {&EthernetRfc1042LlcOtherOptions, Vocabulary::EthernetRfc1042LlcOtherOptions, KvOptionList::vtInteger},
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitProtocolVlanOptionLists() {
    ConstructOptionLists(ProtocolVlanOptionLists);
}

void FreeProtocolVlanOptionLists() {
    DestroyOptionLists(ProtocolVlanOptionLists);
}

// The two index columns are frame type and protocol value. The frame-type index still carries an
// option list, and the protocol value is an octet string.
constinit const KvSNMPVarDef ProtocolVLANGroupVarDefs[] = {
    {"1.3.6.1.2.1.17.7.1.5.1.1.1", "Template Frame Type", integer, notaccess,
     &EthernetRfc1042LlcOtherOptions},
    {"1.3.6.1.2.1.17.7.1.5.1.1.2", "Template Protocol Value", octetstr, notaccess},
    {"1.3.6.1.2.1.17.7.1.5.1.1.3", "Group ID", integer, readwrite},
    {"1.3.6.1.2.1.17.7.1.5.1.1.4", "Row Status", integer, readwrite, &ShortRowStatusOptions},
    {},
};

// Port has a blank OID and Group ID is the notaccess index, so rows are keyed by port and then by
// group.
constinit const KvSNMPVarDef ProtocolVlanPortVarDefs[] = {
    {" ", "Port", integer, notaccess},
    {"1.3.6.1.2.1.17.7.1.5.2.1.1", "Group ID", integer, notaccess},
    {"1.3.6.1.2.1.17.7.1.5.2.1.2", "Group VLAN ID", integer, readwrite},
    {"1.3.6.1.2.1.17.7.1.5.2.1.3", "Row Status", integer, readwrite, &ShortRowStatusOptions},
    {},
};

// Both index rows have blank OIDs, so Priority is the only real column, keyed by port and then by
// group ID.
constinit const KvSNMPVarDef ProtocolVlanPortGroupPriorityVarDefs[] = {
    {" ", "Port", integer, notaccess},
    {" ", "Group ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.16.1.2.1.1", "Priority", integer, readwrite},
    {},
};

/*
 * Describes the policy-route table as one KvSNMPVarDef array indexed by a notaccess Name string. A
 * single option list serves the Status column, and it is built and freed through
 * PolicyRouteOptionLists.
 */
#include "mibdefs/Oid_policyroute.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledNotReadyCreateDestroyOptions;

} // namespace

constinit const KvOptionListSlot PolicyRouteOptionLists[] = {
    {&EnabledDisabledNotReadyCreateDestroyOptions, Vocabulary::EnabledDisabledNotReadyCreateDestroyOptions,
     KvOptionList::vtInteger},
    {},
};

void InitPolicyRouteOptionLists() {
    ConstructOptionLists(PolicyRouteOptionLists);
}

void FreePolicyRouteOptionLists() {
    DestroyOptionLists(PolicyRouteOptionLists);
}

// The index is a display string, so rows are keyed by name rather than by a number, and Next Hop
// is typed ipaddress.
constinit const KvSNMPVarDef PolicyRouteVarDefs[] = {
    {"1.3.6.1.4.1.171.12.32.3.1.1.1", "Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.32.3.1.1.2", "Profile ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.32.3.1.1.3", "Access ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.32.3.1.1.4", "Next Hop", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.32.3.1.1.5", "Status", integer, readwrite,
     &EnabledDisabledNotReadyCreateDestroyOptions},
    {},
};

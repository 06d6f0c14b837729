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

#include "mibdefs/Oid_bridge.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList AcceptableFrameTypesIngressFilteringOptions;
constinit KvOptionList TruthValueOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList OtherPermanentDynamicGvrpOptions;
constinit KvOptionList CapitalRowStatusOptions;
constinit KvOptionList AdmitAllAdmitOnlyVLANTaggedOptions;
constinit KvOptionList IndependentSharedOptions;
constinit KvOptionList OtherToDeleteOnTimeoutOptions;
constinit KvOptionList OtherToMgmtOptions;

} // namespace

constinit const KvOptionListSlot BridgeOptionLists[] = {
    {&AcceptableFrameTypesIngressFilteringOptions, Vocabulary::AcceptableFrameTypesIngressFilteringOptions,
     KvOptionList::vtInteger},
    {&TruthValueOptions, Vocabulary::TruthValueOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&OtherPermanentDynamicGvrpOptions, Vocabulary::OtherPermanentDynamicGvrpOptions,
     KvOptionList::vtInteger},
    {&CapitalRowStatusOptions, Vocabulary::CapitalRowStatusOptions, KvOptionList::vtInteger},
    {&AdmitAllAdmitOnlyVLANTaggedOptions, Vocabulary::AdmitAllAdmitOnlyVLANTaggedOptions,
     KvOptionList::vtInteger},
    {&IndependentSharedOptions, Vocabulary::IndependentSharedOptions, KvOptionList::vtInteger},
    {&OtherToDeleteOnTimeoutOptions, Vocabulary::OtherToDeleteOnTimeoutOptions, KvOptionList::vtInteger},
    {&OtherToMgmtOptions, Vocabulary::OtherToMgmtOptions, KvOptionList::vtInteger},
    {},
};

void InitBridgeOptionLists() {
    ConstructOptionLists(BridgeOptionLists);
}

void FreeBridgeOptionLists() {
    DestroyOptionLists(BridgeOptionLists);
}

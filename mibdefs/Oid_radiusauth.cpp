#include "mibdefs/Oid_radiusauth.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList AuthenticatingAuthenticatedUnauthorizedOptions;
constinit KvOptionList InitializeToForceUnauthOptions;
constinit KvOptionList RequestToInitializeOptions;

} // namespace

constinit const KvOptionListSlot RadiusAuthOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&AuthenticatingAuthenticatedUnauthorizedOptions,
     Vocabulary::AuthenticatingAuthenticatedUnauthorizedOptions, KvOptionList::vtInteger},
    {&InitializeToForceUnauthOptions, Vocabulary::InitializeToForceUnauthOptions, KvOptionList::vtInteger},
    {&RequestToInitializeOptions, Vocabulary::RequestToInitializeOptions, KvOptionList::vtInteger},
    {},
};

void InitRadiusAuthOptionLists() {
    ConstructOptionLists(RadiusAuthOptionLists);
}

void FreeRadiusAuthOptionLists() {
    DestroyOptionLists(RadiusAuthOptionLists);
}

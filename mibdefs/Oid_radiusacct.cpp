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

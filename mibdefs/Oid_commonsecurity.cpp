#include "mibdefs/Oid_commonsecurity.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList AuthProtocolLocalToAuthProtocolRadiusEapOptions;
constinit KvOptionList EnabledDisabledOptions;

} // namespace

constinit const KvOptionListSlot CommonSecurityOptionLists[] = {
    {&AuthProtocolLocalToAuthProtocolRadiusEapOptions,
     Vocabulary::AuthProtocolLocalToAuthProtocolRadiusEapOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {},
};

void InitCommonSecurityOptionLists() {
    ConstructOptionLists(CommonSecurityOptionLists);
}

void FreeCommonSecurityOptionLists() {
    DestroyOptionLists(CommonSecurityOptionLists);
}

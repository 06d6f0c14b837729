/*
 * Defines a two-row authentication settings table and the two option lists its columns use. Init
 * and Free pass the slot table to the shared helpers.
 */
#include "mibdefs/Oid_commonsecurity.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList AuthProtocolLocalToAuthProtocolRadiusEapOptions;
constinit KvOptionList EnabledDisabledOptions;

} // namespace

// Slot order matches the list declarations, and both slots use vtInteger.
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

// Both rows are writable scalars with option lists. The OID sub-identifier skips from .1 to .3.
constinit const KvSNMPVarDef AuthenticationModeSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.3.1.1", "User Authentication Protocol", integer, readwrite,
     &AuthProtocolLocalToAuthProtocolRadiusEapOptions},
    {"1.3.6.1.4.1.171.12.3.1.3", "RADIUS Authorization State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

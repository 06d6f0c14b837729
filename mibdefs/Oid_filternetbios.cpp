/*
 * Defines two NetBIOS filtering tables under 1.3.6.1.4.1.171.12.37. Each is a notaccess Port Index
 * followed by a readwrite State tied to this file's only option list, EnabledDisabledOptions. That
 * list is a separate object from same-named lists in other files, and it is built and released
 * through FilterNetbiosOptionLists by the Init and Free functions.
 */
#include "mibdefs/Oid_filternetbios.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;

} // namespace

constinit const KvOptionListSlot FilterNetbiosOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {},
};

void InitFilterNetbiosOptionLists() {
    ConstructOptionLists(FilterNetbiosOptionLists);
}

void FreeFilterNetbiosOptionLists() {
    DestroyOptionLists(FilterNetbiosOptionLists);
}

constinit const KvSNMPVarDef NetbiosFilteringOverTcpIpVarDefs[] = {
    {"1.3.6.1.4.1.171.12.37.2.1.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.37.2.1.1.2", "State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

constinit const KvSNMPVarDef ExtensiveNetbiosFilterOver8022VarDefs[] = {
    {"1.3.6.1.4.1.171.12.37.3.1.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.37.3.1.1.2", "State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

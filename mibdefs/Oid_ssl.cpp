#include "mibdefs/Oid_ssl.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList DisabledEnabledOptions;
constinit KvOptionList OtherToDeleteOptions;
constinit KvOptionList NoneRsaDsaOptions;

} // namespace

constinit const KvOptionListSlot SslOptionLists[] = {
    {&DisabledEnabledOptions, Vocabulary::DisabledEnabledOptions, KvOptionList::vtInteger},
    {&OtherToDeleteOptions, Vocabulary::OtherToDeleteOptions, KvOptionList::vtInteger},
    {&NoneRsaDsaOptions, Vocabulary::NoneRsaDsaOptions, KvOptionList::vtInteger},
    {},
};

void InitSslOptionLists() {
    ConstructOptionLists(SslOptionLists);
}

void FreeSslOptionLists() {
    DestroyOptionLists(SslOptionLists);
}

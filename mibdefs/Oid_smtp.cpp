#include "mibdefs/Oid_smtp.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList DisabledEnabledOptions;
constinit KvOptionList SendNoActionOptions;
constinit KvOptionList SuccessFailedInProcessingOptions;
constinit KvOptionList ShortRowStatusOptions;

} // namespace

constinit const KvOptionListSlot SmtpOptionLists[] = {
    {&DisabledEnabledOptions, Vocabulary::DisabledEnabledOptions, KvOptionList::vtInteger},
    {&SendNoActionOptions, Vocabulary::SendNoActionOptions, KvOptionList::vtInteger},
    {&SuccessFailedInProcessingOptions, Vocabulary::SuccessFailedInProcessingOptions,
     KvOptionList::vtInteger},
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitSmtpOptionLists() {
    ConstructOptionLists(SmtpOptionLists);
}

void FreeSmtpOptionLists() {
    DestroyOptionLists(SmtpOptionLists);
}

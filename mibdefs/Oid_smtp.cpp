/*
 * Describes the SMTP notification objects as two variable tables, controls and mail receivers. It
 * also owns the four integer option lists their enumerated columns reference; InitSmtpOptionLists
 * sets them up and FreeSmtpOptionLists releases them.
 */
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

// One table spans two subtrees: the writable controls under 29.1 and the read-only Send Test
// Status under 29.2, which decodes through its own success/failed/processing list.
constinit const KvSNMPVarDef SMTPControlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.29.1.1", "Status", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.29.1.2", "Server Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.29.1.3", "Server Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.29.1.4", "Self Mail Address", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.29.1.5", "Test Messsage Subject", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.29.1.6", "Test Message Content", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.29.1.7", "Send Test Message", integer, readwrite, &SendNoActionOptions},
    {"1.3.6.1.4.1.171.12.29.2.1", "Send Test Status", integer, readonly, &SuccessFailedInProcessingOptions},
    {},
};

// Receiver rows decode State through the short row-status list rather than a full RowStatusOptions
// list.
constinit const KvSNMPVarDef SmtpMailReceiverVarDefs[] = {
    {"1.3.6.1.4.1.171.12.29.3.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.29.3.1.1.2", "Address", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.29.3.1.1.3", "State", integer, readwrite, &ShortRowStatusOptions},
    {},
};

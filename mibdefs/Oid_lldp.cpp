#include "mibdefs/Oid_lldp.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList TruthValueOptions;
constinit KvOptionList PClassPSEPClassPDOptions;
constinit KvOptionList TxOnlyToDisabledOptions;
constinit KvOptionList ChassisComponentToLocalOptions;
constinit KvOptionList InterfaceAliasToLocalOptions;
constinit KvOptionList AddressFamilyOptions;
constinit KvOptionList UnknownIfIndexSystemPortNumberOptions;
constinit KvOptionList AddressFamilyXtpIpv4Options;
constinit KvOptionList NotDefinedToNetworkConnectivityOptions;
constinit KvOptionList StreamingVideoToVoiceOptions;
constinit KvOptionList UnknownToElinOptions;
constinit KvOptionList UnknownToNoneOptions;
constinit KvOptionList UnknownPrimaryBackupOptions;
constinit KvOptionList UnknownToLowOptions;
constinit KvOptionList UnknownToLocalAndPSEOptions;

} // namespace

constinit const KvOptionListSlot LldpOptionLists[] = {
    {&TruthValueOptions, Vocabulary::TruthValueOptions, KvOptionList::vtInteger},
    {&PClassPSEPClassPDOptions, Vocabulary::PClassPSEPClassPDOptions, KvOptionList::vtInteger},
    {&TxOnlyToDisabledOptions, Vocabulary::TxOnlyToDisabledOptions, KvOptionList::vtInteger},
    {&ChassisComponentToLocalOptions, Vocabulary::ChassisComponentToLocalOptions, KvOptionList::vtInteger},
    {&InterfaceAliasToLocalOptions, Vocabulary::InterfaceAliasToLocalOptions, KvOptionList::vtInteger},
    {&AddressFamilyOptions, Vocabulary::AddressFamilyOptions, KvOptionList::vtInteger},
    {&UnknownIfIndexSystemPortNumberOptions, Vocabulary::UnknownIfIndexSystemPortNumberOptions,
     KvOptionList::vtInteger},
    {&AddressFamilyXtpIpv4Options, Vocabulary::AddressFamilyXtpIpv4Options, KvOptionList::vtInteger},
    {&NotDefinedToNetworkConnectivityOptions, Vocabulary::NotDefinedToNetworkConnectivityOptions,
     KvOptionList::vtInteger},
    {&StreamingVideoToVoiceOptions, Vocabulary::StreamingVideoToVoiceOptions, KvOptionList::vtInteger},
    {&UnknownToElinOptions, Vocabulary::UnknownToElinOptions, KvOptionList::vtInteger},
    {&UnknownToNoneOptions, Vocabulary::UnknownToNoneOptions, KvOptionList::vtInteger},
    {&UnknownPrimaryBackupOptions, Vocabulary::UnknownPrimaryBackupOptions, KvOptionList::vtInteger},
    {&UnknownToLowOptions, Vocabulary::UnknownToLowOptions, KvOptionList::vtInteger},
    {&UnknownToLocalAndPSEOptions, Vocabulary::UnknownToLocalAndPSEOptions, KvOptionList::vtInteger},
    {},
};

void InitLldpOptionLists() {
    ConstructOptionLists(LldpOptionLists);
}

void FreeLldpOptionLists() {
    DestroyOptionLists(LldpOptionLists);
}

#include "mibdefs/Oid_rcp.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList OtherUploadDownloadOptions;
constinit KvOptionList UnknownIpv4Options;
constinit KvOptionList TruthValueOptions;
constinit KvOptionList OtherStartOptions;
constinit KvOptionList RowStatusOptions;

} // namespace

constinit const KvOptionListSlot RcpOptionLists[] = {
    {&OtherUploadDownloadOptions, Vocabulary::OtherUploadDownloadOptions, KvOptionList::vtInteger},
    {&UnknownIpv4Options, Vocabulary::UnknownIpv4Options, KvOptionList::vtInteger},
    {&TruthValueOptions, Vocabulary::TruthValueOptions, KvOptionList::vtInteger},
    {&OtherStartOptions, Vocabulary::OtherStartOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitRcpOptionLists() {
    ConstructOptionLists(RcpOptionLists);
}

void FreeRcpOptionLists() {
    DestroyOptionLists(RcpOptionLists);
}

#include "mibdefs/Oid_mcastreplication.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList DecreaseNodecreaseOptions;
constinit KvOptionList ReplaceNoreplaceOptions;
constinit KvOptionList UnknownIpv4Options;
constinit KvOptionList ActiveInactiveOptions;
constinit KvOptionList RowStatusOptions;

} // namespace

constinit const KvOptionListSlot McastReplicationOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&DecreaseNodecreaseOptions, Vocabulary::DecreaseNodecreaseOptions, KvOptionList::vtInteger},
    {&ReplaceNoreplaceOptions, Vocabulary::ReplaceNoreplaceOptions, KvOptionList::vtInteger},
    {&UnknownIpv4Options, Vocabulary::UnknownIpv4Options, KvOptionList::vtInteger},
    {&ActiveInactiveOptions, Vocabulary::ActiveInactiveOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitMcastReplicationOptionLists() {
    ConstructOptionLists(McastReplicationOptionLists);
}

void FreeMcastReplicationOptionLists() {
    DestroyOptionLists(McastReplicationOptionLists);
}

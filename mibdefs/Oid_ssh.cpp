#include "mibdefs/Oid_ssh.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList DisabledEnabledOptions;
constinit KvOptionList NeverToSixtyMinOptions;

} // namespace

constinit const KvOptionListSlot SshOptionLists[] = {
    {&DisabledEnabledOptions, Vocabulary::DisabledEnabledOptions, KvOptionList::vtInteger},
    {&NeverToSixtyMinOptions, Vocabulary::NeverToSixtyMinOptions, KvOptionList::vtInteger},
    {},
};

void InitSshOptionLists() {
    ConstructOptionLists(SshOptionLists);
}

void FreeSshOptionLists() {
    DestroyOptionLists(SshOptionLists);
}

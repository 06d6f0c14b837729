#include "mibdefs/Oid_singleip.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList DisabledEnabledOptions;
constinit KvOptionList CsCasMsOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList CommanderCandidateMemberOptions;

} // namespace

constinit const KvOptionListSlot SingleIpOptionLists[] = {
    {&DisabledEnabledOptions, Vocabulary::DisabledEnabledOptions, KvOptionList::vtInteger},
    {&CsCasMsOptions, Vocabulary::CsCasMsOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&CommanderCandidateMemberOptions, Vocabulary::CommanderCandidateMemberOptions, KvOptionList::vtInteger},
    {},
};

void InitSingleIpOptionLists() {
    ConstructOptionLists(SingleIpOptionLists);
}

void FreeSingleIpOptionLists() {
    DestroyOptionLists(SingleIpOptionLists);
}

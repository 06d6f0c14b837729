#include "mibdefs/Oid_ddm.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList TemperatureToRXPowerOptions;
constinit KvOptionList AlarmToOtherOptions;

} // namespace

constinit const KvOptionListSlot DdmOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&TemperatureToRXPowerOptions, Vocabulary::TemperatureToRXPowerOptions, KvOptionList::vtInteger},
    {&AlarmToOtherOptions, Vocabulary::AlarmToOtherOptions, KvOptionList::vtInteger},
    {},
};

void InitDdmOptionLists() {
    ConstructOptionLists(DdmOptionLists);
}

void FreeDdmOptionLists() {
    DestroyOptionLists(DdmOptionLists);
}

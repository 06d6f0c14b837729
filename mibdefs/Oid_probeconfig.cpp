/*
 * Describes RMON probe objects under 1.3.6.1.2.1.16.19: basic scalars, a per-interface network
 * table and a default-gateway scalar. Two option lists, for reset control and row status, are
 * built and freed through ProbeConfigOptionLists.
 */
#include "mibdefs/Oid_probeconfig.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList RunningWarmBootColdBootOptions;
constinit KvOptionList RowStatusOptions;

} // namespace

constinit const KvOptionListSlot ProbeConfigOptionLists[] = {
    {&RunningWarmBootColdBootOptions, Vocabulary::RunningWarmBootColdBootOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitProbeConfigOptionLists() {
    ConstructOptionLists(ProbeConfigOptionLists);
}

void FreeProbeConfigOptionLists() {
    DestroyOptionLists(ProbeConfigOptionLists);
}

// Sub-identifier 4 is not listed. Reset Control at 5 is the only writable scalar in this group and
// takes its labels from RunningWarmBootColdBootOptions.
constinit const KvSNMPVarDef ProbeBasicInformationVarDefs[] = {
    {"1.3.6.1.2.1.16.19.1", "Capabilities", octetstr, readonly},
    {"1.3.6.1.2.1.16.19.2", "Software revision", displaystr, readonly},
    {"1.3.6.1.2.1.16.19.3", "Hardware revision", displaystr, readonly},
    {"1.3.6.1.2.1.16.19.5", "Reset Control", integer, readwrite, &RunningWarmBootColdBootOptions},
    {},
};

// Interface Index has a blank OID, and every listed column is readonly, Row Status included.
constinit const KvSNMPVarDef RmonProbeNetConfigurationVarDefs[] = {
    {" ", "Interface Index", integer, notaccess},
    {"1.3.6.1.2.1.16.19.11.1.1", "IP Address", ipaddress, readonly},
    {"1.3.6.1.2.1.16.19.11.1.2", "Subnet Mask", ipaddress, readonly},
    {"1.3.6.1.2.1.16.19.11.1.3", "Row Status", integer, readonly, &RowStatusOptions},
    {},
};

constinit const KvSNMPVarDef RmonProbeNetDefaultGatewaySettingsVarDefs[] = {
    {"1.3.6.1.2.1.16.19.12", "Default Gateway", ipaddress, readwrite},
    {},
};

/*
 * Describes the transceiver-diagnostics SNMP objects as static KvSNMPVarDef tables, each row
 * holding an OID, a label, a value type, an access mode and, for enumerated columns, a pointer to
 * one of the file-local option lists. DdmOptionLists pairs each list with its vocabulary.
 * InitDdmOptionLists hands that slot table to ConstructOptionLists, and FreeDdmOptionLists hands
 * the same table to DestroyOptionLists, so the two calls bracket any use of the lists the tables
 * point at.
 */
#include "mibdefs/Oid_ddm.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// The anonymous namespace gives each module file its own EnabledDisabledOptions without a link
// clash. constinit forces constant initialization, so these objects exist before any dynamic
// initializer runs.
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList TemperatureToRXPowerOptions;
constinit KvOptionList AlarmToOtherOptions;

} // namespace

// Each slot pairs a list's address with its vocabulary and value type. The header declares this
// array without a bound, so users can't take its size, and the trailing empty slot is how the end
// is found.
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

// Scalar settings. Under SNMP rules a scalar instance is its OID with .0 appended, for example
// 1.3.6.1.4.1.171.12.72.1.1.0 for Trap State.
constinit const KvSNMPVarDef DdmInformationSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.72.1.1", "Trap State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.72.1.2", "Log State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Per-port status table. The notaccess Port row names the index, and an instance is a column OID
// followed by the port number: port 3's RX Power would be ...72.2.1.1.1.6.3. Every reading is
// typed displaystr.
constinit const KvSNMPVarDef DdmStatusVarDefs[] = {
    {"1.3.6.1.4.1.171.12.72.2.1.1.1.1", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.72.2.1.1.1.2", "Temperature", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.72.2.1.1.1.3", "Voltage", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.72.2.1.1.1.4", "Bias Current", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.72.2.1.1.1.5", "TX Power", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.72.2.1.1.1.6", "RX Power", displaystr, readonly},
    {},
};

// Type is notaccess, so like Port it serves as part of the row key, and its value is shown through
// TemperatureToRXPowerOptions. The four limit columns are writable display strings.
constinit const KvSNMPVarDef DdmThresholdManagementVarDefs[] = {
    {" ", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.72.3.1.1.1.1", "Type", integer, notaccess, &TemperatureToRXPowerOptions},
    {"1.3.6.1.4.1.171.12.72.3.1.1.1.2", "High Alarm", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.72.3.1.1.1.3", "Low Alarm", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.72.3.1.1.1.4", "High Warning", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.72.3.1.1.1.5", "Low Warning", displaystr, readwrite},
    {},
};

// DDM State reuses the enable/disable list, while Port Shutdown draws its values from
// AlarmToOtherOptions.
constinit const KvSNMPVarDef DdmPortManagementVarDefs[] = {
    {" ", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.72.3.2.2.1.1", "DDM State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.72.3.2.2.1.2", "Port Shutdown", integer, readwrite, &AlarmToOtherOptions},
    {},
};

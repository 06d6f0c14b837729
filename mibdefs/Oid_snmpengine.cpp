/*
 * Defines the four read-only SNMPv3 engine scalars as one empty-terminated table with no
 * enumerated columns.
 */
#include "mibdefs/Oid_snmpengine.h"

constinit const KvSNMPVarDef Snmpv3EngineInformationVarDefs[] = {
    {"1.3.6.1.6.3.10.2.1.1", "ID", octetstr, readonly},
    {"1.3.6.1.6.3.10.2.1.2", "Boot Numbers", integer, readonly},
    {"1.3.6.1.6.3.10.2.1.3", "Time", integer, readonly},
    {"1.3.6.1.6.3.10.2.1.4", "Max. Message Size", integer, readonly},
    {},
};

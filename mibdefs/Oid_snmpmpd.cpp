/*
 * Defines the three SNMP-MPD-MIB statistics counters as one read-only, empty-terminated table with
 * no option lists.
 */
#include "mibdefs/Oid_snmpmpd.h"

constinit const KvSNMPVarDef Snmpv3MessageProcessingAndDispatchingInformationVarDefs[] = {
    {"1.3.6.1.6.3.11.2.1.1", "Unknown Security Models", counter, readonly},
    {"1.3.6.1.6.3.11.2.1.2", "Invalid Message", counter, readonly},
    {"1.3.6.1.6.3.11.2.1.3", "Unknown PDU Handlers", counter, readonly},
    {},
};

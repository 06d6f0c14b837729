#pragma once
// SNMP message processing and dispatching statistics (SNMP-MPD-MIB); no option list.
#include "kvsnmp/KvSNMPVarDef.h"

extern const KvSNMPVarDef Snmpv3MessageProcessingAndDispatchingInformationVarDefs[];

#pragma once
// SNMPv3 engine (SNMP-FRAMEWORK-MIB); no option list.
#include "kvsnmp/KvSNMPVarDef.h"

extern const KvSNMPVarDef Snmpv3EngineInformationVarDefs[];

#pragma once
// SNMPv3 engine (SNMP-FRAMEWORK-MIB); no option list.

#pragma once
// SNMP message processing and dispatching statistics (SNMP-MPD-MIB); no option list.

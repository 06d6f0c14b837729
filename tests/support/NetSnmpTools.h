// Argument vectors for Debian's snmpget/snmpwalk/snmpset, set up so that they
// load no MIB files and print numeric OIDs and enum values.
#pragma once

#include "tests/support/Process.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vqrtest {

struct ToolTarget {
    uint16_t port = 0;
    std::string version = "2c"; // "1", "2c" or "3"
    std::string community = "public";
    // SNMPv3 only: -u/-l/-a/-A/-x/-X as given; empty ones are left out.
    std::string user, level, authProto, authPass, privProto, privPass;
};

// tool is "snmpget", "snmpwalk", "snmpset"...; `args` follow the target (OIDs, type/value triples).
std::vector<std::string> netSnmpCommand(const std::string& tool, const ToolTarget& target,
                                        const std::vector<std::string>& args, int timeoutSeconds = 1,
                                        int retries = 0);
ProcessResult runNetSnmp(const std::string& tool, const ToolTarget& target,
                         const std::vector<std::string>& args, int timeoutSeconds = 1, int retries = 0);

// A column of the agent on `port` as snmpwalk (v2c, "public") finds it: the
// OID suffixes after the column, with their values as printed.
std::map<std::string, std::string> walkColumn(uint16_t port, const std::string& column);
// The same suffixes alone.
std::set<std::string> columnInstances(uint16_t port, const std::string& column);

} // namespace vqrtest

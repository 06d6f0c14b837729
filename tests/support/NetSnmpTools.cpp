/*
 * Builds argument vectors for the Net-SNMP command-line tools aimed at a loopback agent, and runs
 * them through runProcess in a private environment that is created once per process.
 * netSnmpCommand fixes the output format and the target, and runNetSnmp adds a deadline scaled to
 * the tool's own timeout and retries. walkColumn parses snmpwalk's numeric output into
 * suffix/value pairs, and columnInstances reduces those pairs to a set.
 */
#include "tests/support/NetSnmpTools.h"

#include <memory>
#include <mutex>
#include <sstream>

namespace vqrtest {

std::vector<std::string> netSnmpCommand(const std::string& tool, const ToolTarget& target,
                                        const std::vector<std::string>& args, int timeoutSeconds,
                                        int retries) {
    // Options come first, then the version and its credentials, then the agent address, and the
    // caller's OIDs or type/value triples last, because the tools read those after the agent.
    std::vector<std::string> cmd = {tool,
                                    "-M",
                                    "/dev/null",
                                    "-m",
                                    "",
                                    "-On",
                                    "-Oe",
                                    "-t",
                                    std::to_string(timeoutSeconds),
                                    "-r",
                                    std::to_string(retries),
                                    "-v",
                                    target.version};
    if (target.version == "3") {
        auto add = [&](const char* flag, const std::string& value) {
            if (!value.empty()) {
                cmd.push_back(flag);
                cmd.push_back(value);
            }
        };
        add("-u", target.user);
        add("-l", target.level);
        add("-a", target.authProto);
        add("-A", target.authPass);
        add("-x", target.privProto);
        add("-X", target.privPass);
    } else {
        cmd.push_back("-c");
        cmd.push_back(target.community);
    }
    cmd.push_back("udp:127.0.0.1:" + std::to_string(target.port));
    cmd.insert(cmd.end(), args.begin(), args.end());
    return cmd;
}

namespace {

// The tools read configuration from the home and /etc directories and save
// SNMPv3 state on exit; here they read nothing and write into a directory of
// this test process, so parallel tests cannot disturb each other or the host.
const std::vector<std::string>& toolEnvironment() {
    static std::once_flag once;
    static std::unique_ptr<TempDir> dir;
    static std::vector<std::string> env;
    // call_once makes concurrent first callers share one directory; the static unique_ptr keeps
    // that directory, and with it the paths in env, alive until the process exits.
    std::call_once(once, [] {
        dir = std::make_unique<TempDir>("vqr-snmptools");
        env = {"SNMPCONFPATH=" + dir->path(), "SNMP_PERSISTENT_DIR=" + dir->path(),
               "MIBS=", "MIBDIRS=/dev/null"};
    });
    return env;
}

} // namespace

ProcessResult runNetSnmp(const std::string& tool, const ToolTarget& target,
                         const std::vector<std::string>& args, int timeoutSeconds, int retries) {
    // The deadline outlasts every try the tool may make: with timeoutSeconds 2 and retries 0 it is
    // 10 + 2 × 1 × 4 = 18 seconds.
    return runProcess(netSnmpCommand(tool, target, args, timeoutSeconds, retries),
                      std::chrono::seconds(10 + timeoutSeconds * (retries + 1) * 4), toolEnvironment());
}

std::map<std::string, std::string> walkColumn(uint16_t port, const std::string& column) {
    ToolTarget target;
    target.port = port;
    const ProcessResult r = runNetSnmp("snmpwalk", target, {column}, 2);
    std::map<std::string, std::string> found;
    std::istringstream out(r.out);
    // With -On the tool prints names with a leading dot, so for column "1.3.6.1.2.1.2.2.1.2" the
    // line ".1.3.6.1.2.1.2.2.1.2.5 = STRING: x" yields key "5" and value "STRING: x"; lines
    // outside the column or without " = " are skipped.
    const std::string head = "." + column + ".";
    for (std::string line; std::getline(out, line);) {
        const size_t equals = line.find(" = ");
        if (line.rfind(head, 0) == 0 && equals != std::string::npos)
            found[line.substr(head.size(), equals - head.size())] = line.substr(equals + 3);
    }
    return found;
}

std::set<std::string> columnInstances(uint16_t port, const std::string& column) {
    std::set<std::string> found;
    for (const auto& [instance, value] : walkColumn(port, column))
        found.insert(instance);
    return found;
}

} // namespace vqrtest

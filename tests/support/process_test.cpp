// The process helpers the server fixtures rely on.
#include "tests/support/Process.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace vqrtest;
using namespace std::chrono_literals;

namespace {

std::vector<std::string> linesStartingWith(const std::string& text, const std::string& prefix) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) nl = text.size();
        std::string line = text.substr(pos, nl - pos);
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
        pos = nl + 1;
    }
    return out;
}

// The test's own settings must win over what the developer's or CI's environment sets.
TEST(RunProcess, ExtraEnvironmentReplacesInheritedEntries) {
    ::setenv("MIBS", "inherited", 1);
    ::setenv("MIBSX", "kept", 1);
    ProcessResult r = runProcess({"env"}, 20s, {"MIBS=mine", "SNMP_PERSISTENT_DIR=/tmp/own"});
    ::unsetenv("MIBS");
    ::unsetenv("MIBSX");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(linesStartingWith(r.out, "MIBS="), std::vector<std::string>{"MIBS=mine"});
    EXPECT_EQ(linesStartingWith(r.out, "MIBSX="), std::vector<std::string>{"MIBSX=kept"});
    EXPECT_EQ(linesStartingWith(r.out, "SNMP_PERSISTENT_DIR="),
              std::vector<std::string>{"SNMP_PERSISTENT_DIR=/tmp/own"});
}

} // namespace

// The process helpers the server fixtures rely on.
#include "tests/support/Process.h"

#include <cstdlib>
#include <dirent.h>
#include <gtest/gtest.h>
#include <set>
#include <sys/resource.h>

using namespace vqrtest;
using namespace std::chrono_literals;

namespace {

// "MIBS=" as the prefix excludes MIBSX lines, because the '=' must follow at once.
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
    // The inherited values are set before the call so the child sees them. They are unset before
    // the ASSERT, which could return early and leave them set.
    ProcessResult r = runProcess({"env"}, 20s, {"MIBS=mine", "SNMP_PERSISTENT_DIR=/tmp/own"});
    ::unsetenv("MIBS");
    ::unsetenv("MIBSX");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(linesStartingWith(r.out, "MIBS="), std::vector<std::string>{"MIBS=mine"});
    EXPECT_EQ(linesStartingWith(r.out, "MIBSX="), std::vector<std::string>{"MIBSX=kept"});
    EXPECT_EQ(linesStartingWith(r.out, "SNMP_PERSISTENT_DIR="),
              std::vector<std::string>{"SNMP_PERSISTENT_DIR=/tmp/own"});
}

// Reads /proc/self/fd, skipping "." and "..". The directory's own descriptor is left out because
// it is only open during the listing.
std::set<int> openDescriptors() {
    std::set<int> fds;
    DIR* d = ::opendir("/proc/self/fd");
    if (!d) return fds;
    int own = ::dirfd(d);
    while (dirent* e = ::readdir(d)) {
        if (e->d_name[0] == '.') continue;
        int fd = std::atoi(e->d_name);
        if (fd != own) fds.insert(fd);
    }
    ::closedir(d);
    return fds;
}

// A descriptor limit that leaves exactly `free` descriptor numbers unused.
rlim_t limitLeaving(const std::set<int>& used, int free) {
    // For used {0,1,2,4} and free 1: fd 3 is taken and the loop ends with fd 4; 4 is in use, so
    // the limit becomes 5, leaving only 3 unused below it.
    int fd = 0;
    for (int left = free; left > 0; ++fd)
        if (!used.count(fd)) --left;
    while (used.count(fd))
        ++fd;
    return static_cast<rlim_t>(fd);
}

class RunProcessOutOfDescriptors : public ::testing::TestWithParam<int> {};

// Room for no pipe, or for the first pipe only: the failure must not leak the first pipe's ends.
TEST_P(RunProcessOutOfDescriptors, ThrowsAndLeaksNothing) {
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    std::set<int> before = openDescriptors();
    rlimit tight = saved;
    // A pipe needs two descriptors, so 1 leaves room for no pipe, and 3 fits the first pipe but
    // not the second.
    tight.rlim_cur = limitLeaving(before, GetParam());
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    bool threw = false;
    try {
        runProcess({"true"}, 20s);
    } catch (const std::runtime_error&) {
        threw = true;
    }
    // The limit is restored before openDescriptors, which itself has to open a directory.
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    EXPECT_TRUE(threw);
    EXPECT_EQ(openDescriptors(), before);
}

INSTANTIATE_TEST_SUITE_P(FreeDescriptors, RunProcessOutOfDescriptors, ::testing::Values(1, 3));

} // namespace

/*
 * Exercises how StartSession keeps the engine boots counter file and fills the default settings,
 * with each test in its own temporary directory. StartCode turns the exception StartSession raises
 * into its HelpContext, so tests compare -507 for a counter that cannot be loaded and -508 for one
 * that cannot be saved. ReadBootCounter and WriteBootCounter are also called directly. ListTree
 * checks that a start leaves the counter file as the only new file.
 */
#include "kvsnmp/KvSNMPBootCounter.h"
#include "kvsnmp/KvSNMPSession.h"
#include "platform/SysUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const std::string EngineHex = "4B76534E4D505F50505F4170706C69636174696F6E"; // KvSNMP_PP_Application

// Returns paths relative to dir and descends into subdirectories; an entry that stat cannot read
// keeps a zeroed mode and is listed as a file.
std::vector<std::string> ListTree(const std::string& dir) {
    std::vector<std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string name = e->d_name;
            if (name == "." || name == "..") continue;
            std::string path = dir + "/" + name;
            struct stat st {};
            stat(path.c_str(), &st);
            if (S_ISDIR(st.st_mode))
                for (auto& sub : ListTree(path))
                    out.push_back(name + "/" + sub);
            else
                out.push_back(name);
        }
        closedir(d);
    }
    return out;
}

std::string ReadFile(const std::string& path) {
    std::ifstream f(path);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

// Each test runs in a fresh current directory, which is also HOME, so any
// file the SNMP library might drop there would be seen.
class SessionStart : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/kvsession.XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        Dir = tmpl;
        // getcwd returns its buffer on success, so comparing the result with OldCwd checks that
        // the call did not fail.
        ASSERT_EQ(getcwd(OldCwd, sizeof OldCwd), OldCwd);
        ASSERT_EQ(chdir(Dir.c_str()), 0);
        setenv("HOME", Dir.c_str(), 1);
    }
    void TearDown() override {
        // Steps out of the directory before removing it, so rm never deletes the current working
        // directory.
        ASSERT_EQ(chdir(OldCwd), 0);
        std::system(("rm -rf '" + Dir + "'").c_str());
    }
    int StartCode(const std::string& directory) {
        try {
            StartSession(directory);
        } catch (const Exception& e) {
            Message = e.Message;
            return e.HelpContext;
        }
        return 0;
    }
    std::string Dir;
    std::string Message;
    char OldCwd[4096] = {};
};

TEST_F(SessionStart, FirstStartCreatesCountOneSecondGivesTwoAndNothingElseAppears) {
    ASSERT_EQ(StartCode(""), 0);
    // The file holds one line per engine: the engine id in hex, a space and the count.
    EXPECT_EQ(ReadFile("KvSNMP_PP_BootCounter"), EngineHex + " 1\n");
    ASSERT_EQ(StartCode(""), 0);
    uint32_t boots = 0;
    EXPECT_EQ(ReadBootCounter("KvSNMP_PP_BootCounter", "KvSNMP_PP_Application", boots), 0);
    EXPECT_EQ(boots, 2u);
    EXPECT_EQ(ListTree(Dir), std::vector<std::string>{"KvSNMP_PP_BootCounter"});
}

TEST_F(SessionStart, FillsTheDefaultSettings) {
    unsetenv("VQR_READ_COMMUNITY");
    unsetenv("VQR_WRITE_COMMUNITY");
    // Cleared so that every value asserted below must have been set by StartSession.
    DefaultSNMPSettings = {};
    ASSERT_EQ(StartCode(""), 0);
    const KvSNMPSettings& d = DefaultSNMPSettings;
    EXPECT_EQ(d.Device.Address, "127.0.0.1");
    EXPECT_EQ(d.Device.Port, 161);
    EXPECT_EQ(d.Scope.ContextEngineId, "");
    EXPECT_EQ(d.Scope.ContextName, "");
    EXPECT_EQ(d.Security.Version, 0);
    EXPECT_EQ(d.Security.ReadCommunity, "public");
    EXPECT_EQ(d.Security.WriteCommunity, "private");
    EXPECT_EQ(d.Security.SecurityModel, 1);
    EXPECT_EQ(d.Security.SecurityLevel, 1);
    EXPECT_EQ(d.Security.SecurityName, "");
    EXPECT_EQ(d.Security.AuthProtocol, 1);
    EXPECT_EQ(d.Security.PrivProtocol, 1);
    EXPECT_EQ(d.Timeout, 100);
}

TEST_F(SessionStart, CommunityDefaultsAreSettings) {
    setenv("VQR_READ_COMMUNITY", "reader", 1);
    setenv("VQR_WRITE_COMMUNITY", "writer", 1);
    ASSERT_EQ(StartCode(""), 0);
    // Unset at once so that later tests see the built-in community defaults again.
    unsetenv("VQR_READ_COMMUNITY");
    unsetenv("VQR_WRITE_COMMUNITY");
    EXPECT_EQ(DefaultSNMPSettings.Security.ReadCommunity, "reader");
    EXPECT_EQ(DefaultSNMPSettings.Security.WriteCommunity, "writer");
}

TEST_F(SessionStart, DamagedEntryRaises507AndLeavesTheFile) {
    const std::vector<std::string> damaged = {
        EngineHex + " abc\n", EngineHex + "\n", EngineHex + " 99999999999\n",
        EngineHex + " -4\n",  "not hex 5\n",
    };
    // Each damaged text is written fresh, because the start must fail and leave the file exactly
    // as it was.
    for (const auto& text : damaged) {
        SCOPED_TRACE(text);
        WriteFile("KvSNMP_PP_BootCounter", text);
        EXPECT_EQ(StartCode(""), -507);
        EXPECT_EQ(Message, "Error when loading SNMP engine boots counter!");
        EXPECT_EQ(ReadFile("KvSNMP_PP_BootCounter"), text);
    }
}

TEST_F(SessionStart, UnwritableDirectoryRaises508) {
    // Not even root may create files in /proc.
    EXPECT_EQ(StartCode("/proc"), -508);
    EXPECT_EQ(Message, "Error when saving SNMP engine boots counter!");
    EXPECT_TRUE(ListTree(Dir).empty());
}

TEST_F(SessionStart, DirectoryWithOrWithoutSeparatorGivesTheSameFile) {
    mkdir("data", 0755);
    ASSERT_EQ(StartCode("data"), 0);
    ASSERT_EQ(StartCode("data/"), 0);
    uint32_t boots = 0;
    EXPECT_EQ(ReadBootCounter("data/KvSNMP_PP_BootCounter", "KvSNMP_PP_Application", boots), 0);
    EXPECT_EQ(boots, 2u);
    EXPECT_EQ(ListTree(Dir), std::vector<std::string>{"data/KvSNMP_PP_BootCounter"});
}

TEST_F(SessionStart, CountSaturatesAndOtherEnginesAreKept) {
    // A count already at 2147483647 is not raised further, and the other engine's line survives
    // the rewrite.
    WriteFile("KvSNMP_PP_BootCounter", "0102030405 7\n" + EngineHex + " 2147483647\n");
    ASSERT_EQ(StartCode(""), 0);
    EXPECT_EQ(ReadFile("KvSNMP_PP_BootCounter"), "0102030405 7\n" + EngineHex + " 2147483647\n");
}

TEST_F(SessionStart, ReaderResults) {
    uint32_t boots = 99;
    // A missing file gives -2 and also resets boots to 0.
    EXPECT_EQ(ReadBootCounter("missing", "KvSNMP_PP_Application", boots), -2);
    EXPECT_EQ(boots, 0u);
    WriteFile("f", "0102030405 7\n");
    // The file exists but has no line for this engine.
    EXPECT_EQ(ReadBootCounter("f", "KvSNMP_PP_Application", boots), -1);
    // An engine id of 33 octets is refused with -3.
    EXPECT_EQ(ReadBootCounter("f", std::string(33, 'x'), boots), -3);
    WriteFile("f", "0102030405 7 8\n");
    // A line with a third field counts as damaged and gives -4.
    EXPECT_EQ(ReadBootCounter("f", "KvSNMP_PP_Application", boots), -4);
    // The engine id is passed as raw octets here; the file stores it as hex.
    EXPECT_EQ(WriteBootCounter("f2", "\x01\x02\x03\x04\x05", 7), 0);
    EXPECT_EQ(ReadBootCounter("f2", "\x01\x02\x03\x04\x05", boots), 0);
    EXPECT_EQ(boots, 7u);
}

} // namespace

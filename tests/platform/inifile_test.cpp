/*
 * Exercises GetPrivateProfileString against a CRLF settings file that IniFileTest writes into a
 * fresh temporary directory before each test. The file packs edge cases: the same key in an
 * earlier section, a padded section name, keys that differ only in case, quoted values, an empty
 * value, a key without '=', a commented key, and a second section with the same name. Each lookup
 * row gives section, key, default and expected result; the other tests cover unreadable paths and
 * the length cap on results.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/IniFile.h"

namespace fs = std::filesystem;

namespace {

class IniFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vqriniXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Dir = pattern;
        File = (Dir / "127.0.0.1.cfg").string();
        // Binary mode keeps the \r\n bytes as written, so stripping them is left to the reader.
        std::ofstream(File, std::ios::binary) << "; settings of one agent\r\n"
                                                 "[Other]\r\n"
                                                 "AgentPort=999\r\n"
                                                 "[ Program Information ]\r\n"
                                                 "AgentPort =  161  \r\n"
                                                 "agentport=162\r\n"
                                                 "ReadCommunity=\"pub lic\"\r\n"
                                                 "Single='x'\r\n"
                                                 "Mixed=\"x'\r\n"
                                                 "Empty=\r\n"
                                                 "NoValue\r\n"
                                                 ";Version=3\r\n"
                                                 "  Version\t= 1\r\n"
                                                 "[program information]\r\n"
                                                 "Later=1\r\n"
                                                 "LastLine=end";
    }
    void TearDown() override { fs::remove_all(Dir); }
    fs::path Dir;
    std::string File;
};

struct Lookup {
    const char* section;
    const char* key;
    const char* def;
    const char* result;
};

TEST_F(IniFileTest, Lookups) {
    // Names match ignoring case and surrounding blanks, and the first matching key wins, so
    // agentport=162 is never returned. Quotes go only when both ends carry the same kind. A
    // default loses trailing blanks but keeps leading ones.
    const Lookup cases[] = {
        {"Program Information", "AgentPort", "", "161"},
        {"PROGRAM INFORMATION", "AGENTPORT", "", "161"},
        {"Other", "AgentPort", "", "999"},
        {"Program Information", "ReadCommunity", "", "pub lic"},
        {"Program Information", "Single", "", "x"},
        {"Program Information", "Mixed", "", "\"x'"},
        {"Program Information", "Empty", "dflt", ""},
        {"Program Information", "NoValue", "dflt", ""},
        {"Program Information", "Version", "", "1"},
        {"Program Information", ";Version", "d", "d"},
        {"Program Information", "Missing", "", ""},
        {"Program Information", "Missing", "1", "1"},
        {"Program Information", "Missing", " 1  ", " 1"},
        // Only the first section of that name is searched.
        {"Program Information", "Later", "no", "no"},
        {"Program Information", "LastLine", "", ""},
        {"Missing", "AgentPort", "d", "d"},
    };
    for (const Lookup& c : cases)
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, c.def, File), c.result)
            << c.section << "/" << c.key;
}

TEST_F(IniFileTest, MissingFileOrDirectoryGivesDefault) {
    EXPECT_EQ(GetPrivateProfileString("A", "B", "x", (Dir / "none.cfg").string()), "x");
    // A directory path is treated like a missing file and also yields the default.
    EXPECT_EQ(GetPrivateProfileString("A", "B", "x", Dir.string()), "x");
}

TEST_F(IniFileTest, ResultIsLimitedToTheBuffer) {
    const std::string path = (Dir / "long.ini").string();
    std::ofstream(path) << "[S]\nK=" << std::string(5000, 'v') << "\n";
    // The result keeps at most one character fewer than the buffer size. The default size yields
    // 4095 of the 5000 characters, a size of 8 yields 7, and a default text is cut the same way,
    // so 4 leaves abc.
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", path).size(), 4095u);
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", path, 8), "vvvvvvv");
    EXPECT_EQ(GetPrivateProfileString("S", "none", "abcdef", path, 4), "abc");
}

} // namespace

/*
 * Tests for reading and writing KvDateTime text, for its eleven-byte wire form, for a default
 * value taken from the wall clock, for PathJoin, and for reading string keys from an INI file.
 * Each text case is parsed and compared field by field through Fields. It is then printed, and the
 * printed text is parsed and printed again, so the written form must be stable. KvIniTest writes a
 * fresh config file into its own temp directory before each test and removes the directory
 * afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "kvsnmp/KvDateTime.h"
#include "kvsnmp/KvIni.h"
#include "platform/Clock.h"

namespace fs = std::filesystem;

namespace {

// fields lists the ten values in the order Fields returns them. written is the expected ToText
// result, which drops leading zeros and a zero offset, so "-0:0" is not written.
struct TextCase {
    const char* text;
    std::vector<int> fields; // year .. deci-seconds, direction, hours, minutes from UTC
    const char* written;
};

// Puts the fields in one vector so that a mismatch shows all of them at once. Direction compares
// as its character code, such as '+'.
std::vector<int> Fields(const KvDateTime& d) {
    return {d.Year,    d.Month,       d.Day,       d.Hour,         d.Minutes,
            d.Seconds, d.DeciSeconds, d.Direction, d.HoursFromUTC, d.MinutesFromUTC};
}

class DateTimeTextTest : public testing::TestWithParam<TextCase> {};

// The last check parses the written text again, so whatever ToText produces must read back to the
// same text.
TEST_P(DateTimeTextTest, ReadsAndWrites) {
    const KvDateTime d(GetParam().text);
    EXPECT_EQ(Fields(d), GetParam().fields);
    EXPECT_EQ(d.ToText(), GetParam().written);
    EXPECT_EQ(KvDateTime(d.ToText()).ToText(), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DateTimeTextTest,
    testing::Values(
        TextCase{"2011-3-21,14:5:9.0", {2011, 3, 21, 14, 5, 9, 0, '+', 0, 0}, "2011-3-21,14:5:9.0"},
        TextCase{"2011-3-21,14:5:9.0,+8:0", {2011, 3, 21, 14, 5, 9, 0, '+', 8, 0}, "2011-3-21,14:5:9.0,+8:0"},
        TextCase{
            "2011-3-21,14:5:9.0,-5:30", {2011, 3, 21, 14, 5, 9, 0, '-', 5, 30}, "2011-3-21,14:5:9.0,-5:30"},
        TextCase{"2011-3-21,14:5:9.0,-0:0", {2011, 3, 21, 14, 5, 9, 0, '-', 0, 0}, "2011-3-21,14:5:9.0"},
        TextCase{"2011-03-21,04:05:09.7", {2011, 3, 21, 4, 5, 9, 7, '+', 0, 0}, "2011-3-21,4:5:9.7"},
        TextCase{"2011-3-21", {2011, 3, 21, 0, 0, 0, 0, '+', 0, 0}, "2011-3-21,0:0:0.0"},
        TextCase{"", {0, 0, 0, 0, 0, 0, 0, '+', 0, 0}, "0-0-0,0:0:0.0"},
        TextCase{"junk", {0, 0, 0, 0, 0, 0, 0, '+', 0, 0}, "0-0-0,0:0:0.0"},
        TextCase{"2011-3-21,14:5:9.0,*8:0", {2011, 3, 21, 14, 5, 9, 0, '+', 0, 0}, "2011-3-21,14:5:9.0"},
        // Numbers are cut to their field widths, huge ones do not overflow.
        TextCase{"65537-257-3", {1, 1, 3, 0, 0, 0, 0, '+', 0, 0}, "1-1-3,0:0:0.0"},
        TextCase{"99999999999999999999999-1-1", {0xFFFF, 1, 1, 0, 0, 0, 0, '+', 0, 0}, "65535-1-1,0:0:0.0"}));

// Year 2011 is 0x07DB, so the wire starts with 0x07 and then 0xDB. The other nine bytes follow in
// field order, and the direction is sent as its character. Swapping the year bytes of the copy
// twice restores 2011. The size check requires the struct itself to be exactly the eleven wire
// bytes, with no padding.
TEST(DateTime, WireOrderPutsYearHighOctetFirst) {
    KvDateTime d("2011-3-21,14:5:9.3,-5:30");
    uint8_t wire[KvDateTime::WireSize];
    d.ToWire(wire);
    EXPECT_EQ(std::vector<uint8_t>(wire, wire + 11),
              (std::vector<uint8_t>{0x07, 0xDB, 3, 21, 14, 5, 9, 3, '-', 5, 30}));
    EXPECT_EQ(KvDateTime::FromWire(wire).ToText(), "2011-3-21,14:5:9.3,-5:30");

    KvDateTime copy = d;
    copy.SwapYearBytes();
    EXPECT_EQ(copy.Year, 0xDB07);
    copy.SwapYearBytes();
    EXPECT_EQ(copy.Year, 2011);
    EXPECT_EQ(sizeof(KvDateTime), 11u);
}

TEST(DateTime, DefaultIsTheCurrentLocalTime) {
    // The pinned time carries 600 in its last argument, yet DeciSeconds is expected to be 0 and
    // the offset is expected to be '+', 0, 0.
    ScopedWallClock clock(EncodeDateTime(2011, 3, 21, 14, 5, 9, 600));
    const KvDateTime d;
    EXPECT_EQ(Fields(d), (std::vector<int>{2011, 3, 21, 14, 5, 9, 0, '+', 0, 0}));
}

// An empty directory gives the name alone. A slash or backslash already at the end of the
// directory is not doubled, so "/" joined with "f" gives "/f".
TEST(PathJoin, JoinsWithOneSeparator) {
    EXPECT_EQ(PathJoin("", "KvSNMP_PP_BootCounter"), "KvSNMP_PP_BootCounter");
    EXPECT_EQ(PathJoin("/data", "f"), "/data/f");
    EXPECT_EQ(PathJoin("/data/", "f"), "/data/f");
    EXPECT_EQ(PathJoin("C:\\data\\", "f"), "C:\\data\\f");
    EXPECT_EQ(PathJoin("/", "f"), "/f");
}

class KvIniTest : public testing::Test {
protected:
    // mkdtemp replaces the XXXXXX in place, so pattern then holds the created directory. The file
    // pads AgentPort with spaces and a tab, and it also has an empty value and a quoted value with
    // spaces inside the quotes.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kviniXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Dir = pattern;
        std::ofstream(Dir / "a.cfg") << "[Program Information]\nAgentPort=  161 \t\nEmpty=\nQuoted=\" x \"\n";
    }
    void TearDown() override { fs::remove_all(Dir); }
    fs::path Dir;
};

TEST_F(KvIniTest, ReadString) {
    const KvIni ini((Dir / "a.cfg").string());
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"AgentPort", "", "161"}, {"Missing", "", ""}, {"Missing", "1", "1"},    {"Missing", " 1 ", "1"},
        {"Empty", "d", "d"},      {"Quoted", "", "x"}, {"agentport", "", "161"},
    };
    // Values and defaults come back trimmed and without their quotes. An empty value falls back to
    // the default, and key names match regardless of letter case.
    for (auto [key, def, result] : cases)
        EXPECT_EQ(ini.ReadString("Program Information", key, def), result) << key;
    // A config file that does not exist gives the default rather than an error.
    EXPECT_EQ(KvIni((Dir / "none.cfg").string()).ReadString("Program Information", "AgentPort", "x"), "x");
}

} // namespace

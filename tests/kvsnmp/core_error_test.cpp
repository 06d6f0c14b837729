/*
 * Checks how status numbers and error codes become messages. TranslateStatus maps a status to a
 * negative code and a text from one of several global message tables. RaiseKvError throws an
 * Exception carrying that text, with the code in HelpContext. LoadMessageFile and LoadMessageFiles
 * replace table texts from files. Because the tables are process-wide, the file tests restore the
 * compiled texts after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "kvsnmp/KvSNMPError.h"

namespace fs = std::filesystem;

namespace {

struct StatusCase {
    int32_t status;
    int32_t code;
    const char* message;
};

class TranslateStatusTest : public testing::TestWithParam<StatusCase> {};

TEST_P(TranslateStatusTest, MapsBandsToCodes) {
    const StatusCase& c = GetParam();
    // Both outputs start with other values, so each case shows that code and message are
    // overwritten, even to 0.
    int32_t code = 12345;
    std::string message = "stale";
    TranslateStatus(c.status, code, message);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(message, c.message);
}

// The cases show the bands. 0, 1400 and -1401 give 0. 1..18 give -(100+status), e.g. 2 gives -102.
// -1..-23 give -(400-status), e.g. -5 gives -405. -1402..-1418 give -201..-217. 1401..1414 give
// -301..-314. Anything else gives -528.
INSTANTIATE_TEST_SUITE_P(
    Bands, TranslateStatusTest,
    testing::Values(
        StatusCase{0, 0, "Ok!"}, StatusCase{1400, 0, "Ok!"}, StatusCase{-1401, 0, "Ok!"},
        StatusCase{1, -101, "(SNMP) Response PDU Too Big!"},
        StatusCase{2, -102, "(SNMP) Variable does not exist!"},
        StatusCase{18, -118, "(SNMP) Cannot create variable, Inconsistent Name!"},
        StatusCase{19, -528, "Unknown error code!"}, StatusCase{-1, -401, "(SNMPClass) Operation failed!"},
        StatusCase{-5, -405, "(SNMPClass) SNMP request timed out!"},
        StatusCase{-9, -409, "(SNMPClass)Unknown error code!"},
        StatusCase{-20, -420, "(SNMP Class) Transport is not supported!"},
        StatusCase{-23, -423, "(SNMPClass) Blocked Mode Shutdown!"},
        StatusCase{-24, -528, "Unknown error code!"}, StatusCase{-1400, -528, "Unknown error code!"},
        StatusCase{-1402, -201, "(SNMPv3) Unsupported Security Model!"},
        StatusCase{-1418, -217, "(SNMPv3) Report sent!"}, StatusCase{-1419, -528, "Unknown error code!"},
        StatusCase{1401, -301, "(SNMPv3USM) error!"}, StatusCase{1414, -314, "(SNMPv3USM) Address error!"},
        StatusCase{1415, -528, "Unknown error code!"}, StatusCase{INT32_MIN, -528, "Unknown error code!"},
        StatusCase{INT32_MAX, -528, "Unknown error code!"}));

struct CodeCase {
    int32_t code;
    const char* message;
};

class ErrorMessageTest : public testing::TestWithParam<CodeCase> {};

// KvErrorMessage and the thrown Exception must agree, and HelpContext must carry the code
// unchanged.
TEST_P(ErrorMessageTest, ExceptionCarriesMessageAndCode) {
    const CodeCase& c = GetParam();
    EXPECT_EQ(KvErrorMessage(c.code), c.message);
    try {
        RaiseKvError(c.code);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, c.message);
        EXPECT_EQ(e.HelpContext, c.code);
        return;
    }
    ADD_FAILURE() << "nothing raised";
}

// Codes past the end of a table fall back to the unknown-code text. Examples are -26 for the
// 26-entry common table and -529 for the 29-entry table holding -501..-528.
INSTANTIATE_TEST_SUITE_P(
    Codes, ErrorMessageTest,
    testing::Values(CodeCase{-1, " Bad logic operand!"},
                    CodeCase{-9, " Please enter a delimited number string with delimiter '[DELIMITER]'.\n"
                                 "Here,the count of the number is less than [MAXCOUNT]!"},
                    CodeCase{-12, " Out of range at index of array or list!"},
                    CodeCase{-25, " Please enter a valid unicast MAC address!"},
                    CodeCase{-26, "Unknown error code!"},
                    CodeCase{-118, "(SNMP) Cannot create variable, Inconsistent Name!"},
                    CodeCase{-217, "(SNMPv3) Report sent!"}, CodeCase{-301, "(SNMPv3USM) error!"},
                    CodeCase{-423, "(SNMPClass) Blocked Mode Shutdown!"},
                    CodeCase{-501, "Fail to read SNMP variables from file([FILENAME])!"},
                    CodeCase{-513, "Bad SNMP syntax in the expression!"},
                    CodeCase{-528, "Unknown error code!"}, CodeCase{-529, "Unknown error code!"},
                    CodeCase{-600, "Unknown error code!"}));

// Entry returns an empty string for an index outside the table, either 26 or -1 here.
TEST(MessageTables, CompiledSizes) {
    EXPECT_EQ(CommonMessages.Count(), 26);
    EXPECT_EQ(SnmpErrorMessages.Count(), 18);
    EXPECT_EQ(SnmpV3ErrorMessages.Count(), 17);
    EXPECT_EQ(UsmErrorMessages.Count(), 14);
    EXPECT_EQ(SnmpClassErrorMessages.Count(), 23);
    EXPECT_EQ(KvSnmpErrorMessages.Count(), 29);
    EXPECT_EQ(SnmpStatusTemplates.Count(), 2);
    EXPECT_EQ(SnmpStatusTemplates.Entry(1), "Set: [ERROR] Request:[VARLIST]. Receive at [TIME].");
    EXPECT_EQ(CommonMessages.Entry(26), "");
    EXPECT_EQ(CommonMessages.Entry(-1), "");
}

class MessageFileTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp needs the name to end in six X's and rewrites them in place, so the string's own
        // buffer is passed.
        std::string pattern = (fs::temp_directory_path() / "kvmsgXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Dir = pattern;
    }
    void TearDown() override {
        // Puts the compiled texts back, so a file loaded here does not change the messages seen by
        // later tests.
        for (KvMessageTable* t :
             {&CommonMessages, &SnmpErrorMessages, &SnmpV3ErrorMessages, &UsmErrorMessages,
              &SnmpClassErrorMessages, &KvSnmpErrorMessages, &SnmpStatusTemplates})
            t->RestoreCompiled();
        fs::remove_all(Dir);
    }
    std::string Write(const std::string& name, const std::string& content) {
        const fs::path path = Dir / name;
        fs::create_directories(path.parent_path());
        // Binary mode passes "\r\n" to the loader unchanged.
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    fs::path Dir;
};

// Empty and whitespace-only lines are skipped, so "A" and "B" become entries 0 and 1.
TEST_F(MessageFileTest, NonBlankLinesBecomeEntries) {
    LoadMessageFile(&SnmpStatusTemplates, Write("a.msg", "A\n\n  \nB\n"));
    ASSERT_EQ(SnmpStatusTemplates.Count(), 2);
    EXPECT_EQ(SnmpStatusTemplates.Entry(0), "A");
    EXPECT_EQ(SnmpStatusTemplates.Entry(1), "B");
}

// A tab-only line is dropped. Spaces inside a kept line stay, and the "\r\n" endings and a missing
// final newline leave no trace.
TEST_F(MessageFileTest, KeepsInnerBlanksAndDropsLineEnds) {
    LoadMessageFile(&CommonMessages, Write("c.err", " Ok!\r\n\t\r\n Two  \r\nlast without end"));
    ASSERT_EQ(CommonMessages.Count(), 3);
    EXPECT_EQ(CommonMessages.Entry(0), " Ok!");
    EXPECT_EQ(CommonMessages.Entry(1), " Two  ");
    EXPECT_EQ(CommonMessages.Entry(2), "last without end");
}

// With only two lines loaded, status 2 reads loaded entry 1, while status 18 still gets its
// compiled text.
TEST_F(MessageFileTest, ShorterFileFallsBackToCompiledTexts) {
    LoadMessageFile(&SnmpErrorMessages, Write("s.err", "too big\nno such\n"));
    EXPECT_EQ(SnmpErrorMessages.Count(), 2);
    int32_t code;
    std::string message;
    TranslateStatus(2, code, message);
    EXPECT_EQ(message, "no such");
    TranslateStatus(18, code, message);
    EXPECT_EQ(message, "(SNMP) Cannot create variable, Inconsistent Name!");
    EXPECT_EQ(SnmpErrorMessages.Entry(40), "");
}

// A 1025-character line becomes 1023 x's plus a second entry "yz". A line of exactly 1023
// characters stays one entry with no empty entry after it.
TEST_F(MessageFileTest, LongLinesSplitAt1023Characters) {
    std::string longLine(1023, 'x');
    longLine += "yz";
    LoadMessageFile(&UsmErrorMessages, Write("u.err", longLine + "\n" + std::string(1023, 'q') + "\n"));
    ASSERT_EQ(UsmErrorMessages.Count(), 3);
    EXPECT_EQ(UsmErrorMessages.Entry(0), std::string(1023, 'x'));
    EXPECT_EQ(UsmErrorMessages.Entry(1), "yz");
    EXPECT_EQ(UsmErrorMessages.Entry(2), std::string(1023, 'q'));
}

// A missing file, blank or empty files, a directory and a null table all leave the compiled table
// in place and not marked as loaded.
TEST_F(MessageFileTest, UnreadableOrBlankFilesLeaveTheTable) {
    LoadMessageFile(&KvSnmpErrorMessages, (Dir / "missing.err").string());
    LoadMessageFile(&KvSnmpErrorMessages, Write("blank.err", "\n  \r\n\t\n"));
    LoadMessageFile(&KvSnmpErrorMessages, Write("empty.err", ""));
    LoadMessageFile(&KvSnmpErrorMessages, Dir.string()); // a directory
    LoadMessageFile(nullptr, Write("x.err", "x\n"));
    EXPECT_FALSE(KvSnmpErrorMessages.Loaded());
    EXPECT_EQ(KvSnmpErrorMessages.Entry(9), "Invalid IP Address or DNS name!");
}

// The loaded line at index 11 becomes the text for -511, with %s and %n kept literally. Index 0
// ("Fine") is also what status 0 now reports.
TEST_F(MessageFileTest, ExceptionsCarryLoadedTexts) {
    LoadMessageFile(&KvSnmpErrorMessages,
                    Write("k.err", "Fine\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\nSyntax %s%n bad\n"));
    try {
        RaiseKvError(kvBadSyntax);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Syntax %s%n bad");
        EXPECT_EQ(e.HelpContext, -511);
    }
    int32_t code;
    std::string message;
    TranslateStatus(0, code, message);
    EXPECT_EQ(message, "Fine");
}

TEST_F(MessageFileTest, LoadsTheSevenFilesFromErrmsg) {
    Write("errmsg/common.err", "c0\nc1\n");
    Write("errmsg/snmp.err", "s0\n");
    Write("errmsg/snmpv3.err", "v0\n");
    Write("errmsg/snmpusm.err", "u0\n");
    Write("errmsg/snmpclass.err", "k0\n");
    Write("errmsg/kvsnmp.err", "ok\n");
    Write("errmsg/snmp.msg", "g\ns\n");
    // The argument is a prefix ending in "/"; the seven files are read from its errmsg subfolder.
    LoadMessageFiles(Dir.string() + "/");
    EXPECT_EQ(CommonMessages.Entry(1), "c1");
    EXPECT_EQ(SnmpErrorMessages.Entry(0), "s0");
    EXPECT_EQ(SnmpV3ErrorMessages.Entry(0), "v0");
    EXPECT_EQ(UsmErrorMessages.Entry(0), "u0");
    EXPECT_EQ(SnmpClassErrorMessages.Entry(0), "k0");
    EXPECT_EQ(KvSnmpErrorMessages.Entry(0), "ok");
    EXPECT_EQ(SnmpStatusTemplates.Entry(1), "s");
}

// Each placeholder is replaced once. A value that looks like another placeholder is not expanded
// again. Unknown or unclosed brackets stay as written.
TEST(Placeholders, FillsInOnePass) {
    const std::string text = CommonMessages.Entry(8);
    EXPECT_EQ(FillPlaceholders(text, {{"[MIN]", "1"}, {"[MAX]", "4094"}}),
              " Please enter a number between 1 and 4094!");
    // A value that looks like another placeholder is not expanded again.
    EXPECT_EQ(FillPlaceholders("[MIN]-[MAX]", {{"[MIN]", "[MAX]"}, {"[MAX]", "9"}}), "[MAX]-9");
    EXPECT_EQ(FillPlaceholders("[FILENAME] %s", {{"[MIN]", "1"}}), "[FILENAME] %s");
    EXPECT_EQ(FillPlaceholders("[MIN", {{"[MIN]", "1"}}), "[MIN");
}

} // namespace

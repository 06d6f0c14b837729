/*
 * Tests KvOptionList, which maps stored values to display names and back, using row tables that
 * end at the first row whose name is null. In integer lists a whole number picks its row. Text
 * lists compare the whole value string. Prefix lists swap a leading value prefix for its name and
 * keep the rest as a suffix. Both directions return the input unchanged when nothing matches, and
 * with the case flag 0 names match regardless of letter case.
 */
#include <gtest/gtest.h>

#include "kvsnmp/KvOptionList.h"

namespace {

// EmptyRows ends at its first row, since that row's name is null, so it holds no rows.
const KvOptionDef EnabledRows[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
// Each name equals the value of the other row, so looking up the same text as a name and as a
// value lands on different rows.
const KvOptionDef SwappedRows[] = {{1, "2"}, {2, "1"}, {0, nullptr}};
// Two names differ only in letter case and two rows share value 5, so these rows show that the
// lowest index wins.
const KvOptionDef DuplicateRows[] = {{5, "five"}, {5, "FIVE"}, {6, "five"}, {0, nullptr}};
const KvOptionDef AuthRows[] = {{"1.3.6.1.6.3.10.1.1.1", "None"},
                                {"1.3.6.1.6.3.10.1.1.2", "MD5"},
                                {"1.3.6.1.6.3.10.1.1.3", "SHA"},
                                {nullptr, nullptr}};
const KvOptionDef PrefixRows[] = {
    {"1.3.6.1.2.1", "mib-2"}, {"1.3.6.1.4.1", "enterprises"}, {nullptr, nullptr}};
const KvOptionDef EmptyRows[] = {{7, nullptr}};
// The name and the matching input differ in a byte above 127. The last conversion case expects
// them to match when case is ignored, so case folding covers these bytes as well as ASCII.
const KvOptionDef Latin1Rows[] = {{1, "\xC4nderung"}, {0, nullptr}};

// in goes to both ValueToName and NameToValue, and the two expected results are given separately.
// type sets the value kind of the list, and caseSensitivity 1 makes name matching exact.
struct Conversion {
    const KvOptionDef* rows;
    uint32_t type;
    uint8_t caseSensitivity;
    const char* in;
    const char* valueToName;
    const char* nameToValue;
};

class ConversionTest : public testing::TestWithParam<Conversion> {};

TEST_P(ConversionTest, ConvertsBothWays) {
    const Conversion& c = GetParam();
    KvOptionList list(c.rows, c.type, c.caseSensitivity);
    EXPECT_EQ(list.ValueToName(c.in), c.valueToName);
    EXPECT_EQ(list.NameToValue(c.in), c.nameToValue);
}

// Unmatched input, including "(NULL)", the empty string and a number past 32 bits, comes back
// unchanged in both directions. An OID with an extra arc does not match a text row. A prefix row
// keeps the extra arcs as a suffix, so 1.3.6.1.4.1.5 shows as "enterprises.5". "1.3" is shorter
// than every prefix and stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConversionTest,
    testing::Values(Conversion{EnabledRows, 1, 0, "2", "disabled", "2"},
                    Conversion{EnabledRows, 1, 0, "7", "7", "7"},
                    Conversion{EnabledRows, 1, 0, "DISABLED", "DISABLED", "2"},
                    Conversion{EnabledRows, 1, 0, "Enabled", "Enabled", "1"},
                    Conversion{EnabledRows, 1, 1, "DISABLED", "DISABLED", "DISABLED"},
                    Conversion{EnabledRows, 1, 0, "unknown", "unknown", "unknown"},
                    Conversion{EnabledRows, 1, 0, "(NULL)", "(NULL)", "(NULL)"},
                    Conversion{EnabledRows, 1, 0, "", "", ""},
                    // An integer value that does not fit in 32 bits matches nothing.
                    Conversion{EnabledRows, 1, 0, "4294967297", "4294967297", "4294967297"},
                    Conversion{AuthRows, 2, 0, "1.3.6.1.6.3.10.1.1.2", "MD5", "1.3.6.1.6.3.10.1.1.2"},
                    Conversion{AuthRows, 2, 0, "md5", "md5", "1.3.6.1.6.3.10.1.1.2"},
                    Conversion{AuthRows, 2, 1, "md5", "md5", "md5"},
                    Conversion{AuthRows, 2, 0, "1.3.6.1.6.3.10.1.1.2.0", "1.3.6.1.6.3.10.1.1.2.0",
                               "1.3.6.1.6.3.10.1.1.2.0"},
                    Conversion{PrefixRows, 3, 0, "1.3.6.1.4.1.5", "enterprises.5", "1.3.6.1.4.1.5"},
                    Conversion{PrefixRows, 3, 0, "enterprises.5", "enterprises.5", "1.3.6.1.4.1.5"},
                    Conversion{PrefixRows, 3, 0, "ENTERPRISES.5", "ENTERPRISES.5", "1.3.6.1.4.1.5"},
                    Conversion{PrefixRows, 3, 1, "ENTERPRISES.5", "ENTERPRISES.5", "ENTERPRISES.5"},
                    Conversion{PrefixRows, 3, 0, "1.3", "1.3", "1.3"},
                    Conversion{Latin1Rows, 1, 0, "\xE4NDERUNG", "\xE4NDERUNG", "1"}));

// The prefix form converts both ways: the name with its suffix turns back into the original value.
TEST(OptionList, PrefixConversionRoundTrips) {
    KvOptionList list(PrefixRows, KvOptionList::vtTextPrefix, 0);
    const std::string shown = list.ValueToName("1.3.6.1.2.1.5");
    EXPECT_EQ(shown, "mib-2.5");
    EXPECT_EQ(list.NameToValue(shown), "1.3.6.1.2.1.5");
}

// "1" is the name of row 1 and the value of row 0, so each lookup finds its own row.
TEST(OptionList, LookupsPreferTheLowestIndex) {
    KvOptionList swapped(SwappedRows, KvOptionList::vtInteger, 0);
    // Names are tried before values by the control selection; here both lookups alone.
    EXPECT_EQ(swapped.IndexOfName("1"), 1);
    EXPECT_EQ(swapped.IndexOfValue("1"), 0);

    KvOptionList dup(DuplicateRows, KvOptionList::vtInteger, 0);
    EXPECT_EQ(dup.IndexOfName("five"), 0);
    EXPECT_EQ(dup.IndexOfName("Five"), 0);
    EXPECT_EQ(dup.IndexOfValue("5"), 0);
    EXPECT_EQ(dup.IndexOfValue("6"), 2);
    EXPECT_EQ(dup.IndexOfValue("x"), -1);
    EXPECT_EQ(dup.IndexOfValue("(NULL)"), -1);
}

// A null source and a table whose first name is null both give Count 0 and null Entries, and
// conversion then returns the input as it is. CountRows stops before the end row, so EnabledRows
// counts 2.
TEST(OptionList, EmptySourcesGiveEmptyLists) {
    KvOptionList fromNull(nullptr, KvOptionList::vtInteger, 0);
    KvOptionList fromEnd(EmptyRows, KvOptionList::vtInteger, 0);
    for (const KvOptionList* list : {&fromNull, &fromEnd}) {
        EXPECT_EQ(list->Count, 0);
        EXPECT_EQ(list->Entries, nullptr);
        EXPECT_EQ(list->IndexOfName("x"), -1);
        EXPECT_EQ(list->ValueToName("1"), "1");
    }
    EXPECT_EQ(KvOptionList::CountRows(nullptr), 0);
    EXPECT_EQ(KvOptionList::CountRows(EnabledRows), 2);
}

// AppendRows adds rows after the existing ones, and a null table adds nothing. The list keeps its
// own copies of names and values, so changing the caller's arrays afterwards leaves the items as
// they were.
TEST(OptionList, AppendingKeepsOrderAndOwnsCopies) {
    char name[] = "first";
    char value[] = "v1";
    const KvOptionDef rows[] = {{value, name}, {nullptr, nullptr}};
    KvOptionList list(rows, KvOptionList::vtText, 0);
    list.AppendRows(AuthRows);
    list.AppendRows(nullptr);
    name[0] = 'X';
    value[0] = 'X';
    ASSERT_EQ(list.Count, 4);
    EXPECT_EQ(list.ItemAt(0).Name, "first");
    EXPECT_EQ(list.ItemAt(0).TextValue, "v1");
    EXPECT_EQ(list.ItemAt(3).Name, "SHA");
}

// Global lists are constinit objects built in place and emptied at exit; a
// list that was never built, or was emptied already, must stay harmless.
constinit KvOptionList GlobalList;

// Destroy on a list that was never built does nothing. Construct on a built list replaces its rows
// and its value type. A second Destroy leaves Count 0 and Entries null.
TEST(OptionList, GlobalListBuildsInPlaceAndEmptiesTwice) {
    EXPECT_EQ(GlobalList.Count, 0);
    GlobalList.Destroy();
    GlobalList.Construct(EnabledRows, KvOptionList::vtInteger, 0);
    EXPECT_EQ(GlobalList.Count, 2);
    EXPECT_EQ(GlobalList.ValueToName("1"), "enabled");
    // Building again replaces rather than doubles.
    GlobalList.Construct(AuthRows, KvOptionList::vtText, 0);
    EXPECT_EQ(GlobalList.Count, 3);
    EXPECT_EQ(GlobalList.ValueType, uint32_t(KvOptionList::vtText));
    GlobalList.Destroy();
    GlobalList.Destroy();
    EXPECT_EQ(GlobalList.Count, 0);
    EXPECT_EQ(GlobalList.Entries, nullptr);
}

} // namespace

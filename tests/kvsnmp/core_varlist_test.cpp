/*
 * Tests KvSNMPVarList, which copies a table of KvSNMPVarDef rows into KvSNMPVar items it owns and
 * answers access questions about them. The list holds an item type and a key count. Together with
 * each row's access bits, these decide whether a row is readable, settable, a visible column or a
 * hidden column. The tests also cover copying rows up to the end row, deep assignment, OID
 * suffixes, appending, index errors, and the global name lists filled by InitKvNameLists and
 * emptied by FreeKvNameLists.
 */
#include <gtest/gtest.h>

#include "kvsnmp/KvOptionList.h"
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPVarList.h"

namespace {

const KvOptionDef RowStatusRows[] = {{1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr}};
// The State row points to RowStatus, and its copied item must keep that same address rather than a
// copy.
KvOptionList RowStatus(RowStatusRows, KvOptionList::vtInteger, 0);

// Rows refer to an initial value and a last OID through pointers. A null pointer leaves the item's
// string empty.
const std::string InitialValue = "7";
const std::string InitialOid = "1.3.6.1.2.1.1.1.0";

// A table ends at the first row whose OID is null, so this one holds five rows. The first row's
// OID is " " and it still counts.
const KvSNMPVarDef Table[] = {
    {" ", "Name", octetstr, notaccess | implied, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.171.12.9.2.1.1.2", "Port", integer, notaccess, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {"1.3.6.1.4.1.171.12.9.2.1.1.3", "State", integer, readwrite, &RowStatus, "x*2", nullptr, "extra",
     &InitialValue, &InitialOid},
    {"1.3.6.1.4.1.171.12.9.2.1.1.4", "Count", counter, readonly, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {"1.3.6.1.4.1.171.12.9.2.1.1.5", "Key", octetstr, writeonly, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

// Its only row has a null OID, so it is the end row even though its label is set.
const KvSNMPVarDef EmptyTable[] = {
    {nullptr, "ignored", integer, readonly, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}};

TEST(VarList, CopiesRowsUpToTheEnd) {
    // The arguments are the table, the item type and the key count. A null WriteFormula pointer
    // gives an empty optional rather than an empty string.
    KvSNMPVarList list(Table, MVT_FMV, 2);
    ASSERT_EQ(list.GetCount(), 5);
    EXPECT_EQ(KvSNMPVarList::CountDefinitionRows(Table), 5);
    EXPECT_EQ(list.KeyCount, 2);
    EXPECT_EQ(list.ItemType, MVT_FMV);
    EXPECT_TRUE(list.InstanceSuffix.empty());
    EXPECT_TRUE(list.Title.empty());

    const KvSNMPVar* state = list.GetVar(2);
    EXPECT_EQ(state->Oid, "1.3.6.1.4.1.171.12.9.2.1.1.3");
    EXPECT_EQ(state->Label, "State");
    EXPECT_EQ(state->Options, &RowStatus);
    EXPECT_EQ(state->ReadFormula, "x*2");
    EXPECT_FALSE(state->WriteFormula.has_value());
    EXPECT_EQ(state->Extra, "extra");
    EXPECT_EQ(state->Value, "7");
    EXPECT_EQ(state->LastOid, "1.3.6.1.2.1.1.1.0");
    EXPECT_TRUE(list.GetVar(3)->Value.empty());
    EXPECT_TRUE(list.GetVar(3)->LastOid.empty());
}

TEST(VarList, NullOrEmptyTableGivesEmptyList) {
    KvSNMPVarList fromNull(nullptr, SVT_SV, 0);
    KvSNMPVarList fromEmpty(EmptyTable, SVT_SV, 0);
    KvSNMPVarList plain;
    EXPECT_EQ(fromNull.GetCount(), 0);
    EXPECT_EQ(fromEmpty.GetCount(), 0);
    EXPECT_EQ(plain.GetCount(), 0);
    EXPECT_EQ(plain.ItemType, SVT_SV);
    EXPECT_EQ(plain.KeyCount, 0);
    EXPECT_EQ(KvSNMPVarList::CountDefinitionRows(nullptr), 0);
}

// The access bits of a single row, the list's item type and key count, and the five results
// expected for that row.
struct AccessCase {
    uint32_t access;
    uint8_t itemType;
    int keyCount;
    bool readable, settable, implied, visible, hidden;
};

class AccessTest : public testing::TestWithParam<AccessCase> {};

TEST_P(AccessTest, Predicates) {
    const AccessCase& c = GetParam();
    const KvSNMPVarDef rows[] = {
        {"1.3.6.1.2.1.2.2.1.1", "A", integer, c.access, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}};
    KvSNMPVarList list(rows, c.itemType, c.keyCount);
    EXPECT_EQ(list.IsReadable(0), c.readable);
    EXPECT_EQ(list.IsSettable(0), c.settable);
    EXPECT_EQ(list.IsImplied(0), c.implied);
    EXPECT_EQ(list.IsVisibleColumn(0), c.visible);
    EXPECT_EQ(list.IsHiddenColumn(0), c.hidden);
    EXPECT_EQ(list.CountVisibleColumns(), c.visible ? 1 : 0);
    EXPECT_EQ(list.CountHiddenColumns(), c.hidden ? 1 : 0);
}

// A notaccess row is settable only in an MVT_FMV or MVT_UMV list that has at least one key.
// invalid makes a row neither readable nor settable, and hidden. Adding implied to writeonly takes
// the row out of both the visible and the hidden columns.
INSTANTIATE_TEST_SUITE_P(Cases, AccessTest,
                         testing::Values(
                             // access, item type, keys: readable, settable, implied, visible, hidden
                             AccessCase{readonly, SVT_SV, 0, true, false, false, true, false},
                             AccessCase{readwrite, SVT_SV, 0, true, true, false, true, false},
                             AccessCase{writeonly, SVT_SV, 0, false, true, false, false, true},
                             AccessCase{writeonly | implied, SVT_SV, 0, false, true, true, false, false},
                             AccessCase{derived, SVT_SV, 0, false, false, false, true, false},
                             AccessCase{readwrite | hidden, SVT_SV, 0, true, true, false, false, true},
                             AccessCase{readwrite | invalid, MVT_FMV, 1, false, false, false, false, true},
                             AccessCase{notaccess | invalid, MVT_FMV, 1, false, false, false, false, true},
                             AccessCase{notaccess, MVT_FMV, 1, false, true, false, true, false},
                             AccessCase{notaccess, MVT_UMV, 1, false, true, false, true, false},
                             AccessCase{notaccess, MVT_FMV, 0, false, false, false, true, false},
                             AccessCase{notaccess, SVT_SV, 1, false, false, false, true, false},
                             AccessCase{notaccess, MVT_SV, 1, false, false, false, true, false},
                             AccessCase{notaccess | implied, MVT_FMV, 1, false, true, true, true, false}));

TEST(VarList, AssignKeepsOwnSuffixAndCopiesDeeply) {
    // Assignment copies the title, item type, key count and items deeply but keeps the target's
    // own InstanceSuffix. Options pointers stay shared, while edits to a copied item's Value or
    // Oid do not reach the source. The copy constructor starts with an empty suffix.
    KvSNMPVarList source(Table, MVT_FMV, 2);
    source.Title = "Ports";
    source.InstanceSuffix = "9";
    source.GetVar(3)->Value = "12";

    KvSNMPVarList target(nullptr, SVT_SV, 0);
    target.InstanceSuffix = "1.2";
    target = source;
    EXPECT_EQ(target.InstanceSuffix, "1.2");
    EXPECT_EQ(target.Title, "Ports");
    EXPECT_EQ(target.ItemType, MVT_FMV);
    EXPECT_EQ(target.KeyCount, 2);
    ASSERT_EQ(target.GetCount(), 5);
    EXPECT_EQ(target.GetVar(3)->Value, "12");
    EXPECT_EQ(target.GetVar(2)->Options, &RowStatus);
    EXPECT_EQ(target.GetVar(2)->ReadFormula, "x*2");
    EXPECT_FALSE(target.GetVar(2)->WriteFormula.has_value());

    target.GetVar(3)->Value = "13";
    target.GetVar(3)->Oid += ".1";
    EXPECT_EQ(source.GetVar(3)->Value, "12");
    EXPECT_EQ(source.GetVar(3)->Oid, "1.3.6.1.4.1.171.12.9.2.1.1.4");

    KvSNMPVarList copy(source);
    EXPECT_TRUE(copy.InstanceSuffix.empty());
    EXPECT_EQ(copy.GetCount(), 5);

    // Assigning an empty list removes all items and still keeps the target's suffix.
    target.Assign(KvSNMPVarList());
    EXPECT_EQ(target.GetCount(), 0);
    EXPECT_EQ(target.InstanceSuffix, "1.2");

    source = source;
    EXPECT_EQ(source.GetCount(), 5);
}

// Table + 1 skips the " " row. Each call adds a dot and the suffix to every item's OID, so two
// calls stack as ".3.4".
TEST(VarList, AppendOidSuffixAppendsEachTime) {
    KvSNMPVarList list(Table + 1, MVT_SV, 0);
    list.AppendOidSuffix("3");
    EXPECT_EQ(list.GetVar(0)->Oid, "1.3.6.1.4.1.171.12.9.2.1.1.2.3");
    list.AppendOidSuffix("4");
    EXPECT_EQ(list.GetVar(0)->Oid, "1.3.6.1.4.1.171.12.9.2.1.1.2.3.4");
    EXPECT_EQ(list.GetVar(1)->Oid, "1.3.6.1.4.1.171.12.9.2.1.1.3.3.4");
}

// Table + 3 holds two rows, so appending the five-row table gives seven, with the appended rows
// following in table order.
TEST(VarList, AppendRowsAddsAfterExistingVariables) {
    KvSNMPVarList list(Table + 3, SVT_SV, 0);
    list.AppendRows(Table);
    ASSERT_EQ(list.GetCount(), 7);
    EXPECT_EQ(list.GetVar(0)->Label, "Count");
    EXPECT_EQ(list.GetVar(2)->Label, "Name");
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
}

// Setting invalid turns off reading, setting and visibility for a readwrite row, and clearing the
// bit brings them back. The predicates read Access on every call.
TEST(VarList, InvalidMarkingHidesAndRestores) {
    KvSNMPVarList list(Table, MVT_FMV, 2);
    list.GetVar(2)->Access |= invalid;
    EXPECT_FALSE(list.IsReadable(2));
    EXPECT_FALSE(list.IsSettable(2));
    EXPECT_FALSE(list.IsVisibleColumn(2));
    list.GetVar(2)->Access &= ~uint32_t(invalid);
    EXPECT_TRUE(list.IsReadable(2));
    EXPECT_TRUE(list.IsSettable(2));
}

// Index -1, one past the end and far past it each throw the library Exception with HelpContext -12
// and the out-of-range message. IsSettable throws for these indexes too.
TEST(VarList, BadIndexRaisesTheLibraryError) {
    KvSNMPVarList list(Table, MVT_FMV, 2);
    for (int index : {-1, 5, 1000}) {
        try {
            list.GetVar(index);
            ADD_FAILURE() << "no error for index " << index;
        } catch (const Exception& e) {
            EXPECT_EQ(e.HelpContext, -12);
            EXPECT_EQ(e.Message, " Out of range at index of array or list!");
        }
        EXPECT_THROW(list.IsSettable(index), Exception);
    }
}

// The lists are globals filled by InitKvNameLists. SyntaxNames starts with integer and has boolean
// at index 11. FreeKvNameLists may run twice and leaves the lists empty.
TEST(VarList, NameListsLiveBetweenInitAndFree) {
    InitKvNameLists();
    EXPECT_EQ(ItemTypeNames.Count, 4);
    EXPECT_EQ(SyntaxNames.Count, 28);
    EXPECT_EQ(AccessNames.Count, 7);
    EXPECT_EQ(SyntaxNames.ValueToName("72"), "double");
    EXPECT_EQ(SyntaxNames.ValueToName("66"), "guage");
    EXPECT_EQ(SyntaxNames.ItemAt(0).IntValue, int32_t(integer));
    EXPECT_EQ(SyntaxNames.ItemAt(11).IntValue, int32_t(boolean));
    EXPECT_EQ(SyntaxNames.ItemAt(27).IntValue, int32_t(inetaddress));
    EXPECT_EQ(ItemTypeNames.ValueToName("2"), "MVT_FMV");
    EXPECT_EQ(AccessNames.NameToValue("readwrite"), "6");
    FreeKvNameLists();
    FreeKvNameLists();
    EXPECT_EQ(SyntaxNames.Count, 0);
}

} // namespace

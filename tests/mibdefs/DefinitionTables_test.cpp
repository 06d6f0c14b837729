/*
 * Validates the generated variable-definition tables through TableIndex. Each table must end in an
 * all-zero row, and each row must use only known syntax and access codes with a well-formed OID
 * that is unique within its table. Option references must resolve into the owning module's slots,
 * and every recorded user must be able to build a KvSNMPVarList from its table. Index-part rows
 * are marked by an OID of "", " " or "  ", and must be not-accessible. Tests that compare option
 * counts call InitDefinitionModules first, since only the built lists hold counts, and free the
 * modules afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "DefinitionIndex.h"
#include "kvsnmp/KvOptionList.h"
#include "kvsnmp/KvSNMPVarList.h"
#include "mibdefs/DefinitionModules.h"
#include "mibdefs/Oid_bridge.h"
#include "mibdefs/Oid_igmpsnooping.h"
#include "mibdefs/Oid_mainunit.h"
#include "mibdefs/Oid_routing.h"
#include "mibdefs/Oid_stacking.h"
#include "mibdefs/Oid_tpbridge.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// This is the terminating row: every pointer is null and both codes are zero.
bool IsAllZero(const KvSNMPVarDef& row) {
    return !row.Oid && !row.Label && row.Syntax == 0 && row.Access == 0 && !row.Options && !row.ReadFormula &&
           !row.WriteFormula && !row.Extra && !row.InitialValue && !row.InitialLastOid;
}

// Only these three spellings mark an index part. Three spaces or any other text is treated as an
// ordinary OID and must then pass the dotted pattern.
bool IsIndexPartOid(const char* oid) {
    return std::strcmp(oid, "") == 0 || std::strcmp(oid, " ") == 0 || std::strcmp(oid, "  ") == 0;
}

const DefinitionModule* FindModule(const char* name) {
    for (int i = 0; i < DefinitionModuleCount; ++i)
        if (std::strcmp(DefinitionModuleList[i].Name, name) == 0) return &DefinitionModuleList[i];
    return nullptr;
}

// Reverse lookup from a list to the vocabulary rows of whichever module slot holds it, or null
// when no slot does.
const KvOptionDef* VocabularyOf(const KvOptionList* list) {
    for (int i = 0; i < DefinitionModuleCount; ++i)
        for (const KvOptionListSlot* s = DefinitionModuleList[i].OptionLists; s && s->List; ++s)
            if (s->List == list) return s->Rows;
    return nullptr;
}

} // namespace

// Counts index entries per module and compares the count with UsedTables, skipping modules whose
// UsedTables is -1. Every entry's module name must also exist in the registry.
TEST(DefinitionTables, UsedTablesPerModuleMatchTheModuleList) {
    std::map<std::string, int> counted;
    for (int i = 0; i < TableIndexCount; ++i) {
        EXPECT_NE(FindModule(TableIndex[i].Module), nullptr) << TableIndex[i].Module;
        ++counted[TableIndex[i].Module];
    }
    for (int i = 0; i < ModuleIndexCount; ++i)
        if (ModuleIndex[i].UsedTables >= 0) {
            EXPECT_EQ(counted[ModuleIndex[i].Name], ModuleIndex[i].UsedTables) << ModuleIndex[i].Name;
        }
}

// RowCount excludes the terminator, so a 3-row table takes 4 entries, and entry 3 must be all
// zero. Rows 0 to 2 each need an OID and must not be all zero.
TEST(DefinitionTables, EveryTableEndsWithItsTerminatingRow) {
    for (int i = 0; i < TableIndexCount; ++i) {
        const TableIndexEntry& t = TableIndex[i];
        SCOPED_TRACE(t.Name);
        ASSERT_GT(t.RowCount, 0);
        for (int r = 0; r < t.RowCount; ++r) {
            ASSERT_NE(t.Table[r].Oid, nullptr) << "row " << r;
            EXPECT_FALSE(IsAllZero(t.Table[r])) << "row " << r;
        }
        EXPECT_TRUE(IsAllZero(t.Table[t.RowCount]));
    }
}

TEST(DefinitionTables, RowsUseOnlyValidOidsCodesAndEmptyOptionalFields) {
    // A dotted OID needs at least two numeric parts. So "1.3" matches, but "1", "1..3" and "1.3."
    // do not.
    static const std::regex dotted("[0-9]+(\\.[0-9]+)+");
    static const std::set<uint32_t> syntaxes = {integer,     counter,    displaystr, guage,     ipaddress,
                                                octetstr,    macaddress, bitlist,    timeticks, inetaddress,
                                                ipv6address, counter64,  bitstr,     objectid,  datetime};
    // implied is accepted only together with notaccess.
    static const std::set<uint32_t> accesses = {notaccess, readonly, readwrite, notaccess | implied};
    for (int i = 0; i < TableIndexCount; ++i) {
        const TableIndexEntry& t = TableIndex[i];
        std::set<std::string> oids;
        for (int r = 0; r < t.RowCount; ++r) {
            const KvSNMPVarDef& row = t.Table[r];
            SCOPED_TRACE(std::string(t.Name) + " row " + std::to_string(r));
            ASSERT_NE(row.Label, nullptr);
            EXPECT_TRUE(syntaxes.count(row.Syntax));
            EXPECT_TRUE(accesses.count(row.Access));
            if (IsIndexPartOid(row.Oid)) {
                EXPECT_TRUE(row.Access == notaccess || row.Access == (notaccess | implied));
            } else {
                EXPECT_TRUE(std::regex_match(row.Oid, dotted)) << row.Oid;
                // Uniqueness is checked per table and covers only dotted OIDs, since several index
                // parts may share the same blank spelling.
                EXPECT_TRUE(oids.insert(row.Oid).second) << "duplicate " << row.Oid;
            }
            // Generated rows must leave formulas, extra data and initial values unset.
            EXPECT_EQ(row.ReadFormula, nullptr);
            EXPECT_EQ(row.WriteFormula, nullptr);
            EXPECT_EQ(row.Extra, nullptr);
            EXPECT_EQ(row.InitialValue, nullptr);
            EXPECT_EQ(row.InitialLastOid, nullptr);
        }
    }
}

// Every table has at least one user, and no user passes more keys than the table has rows. SVT_SV
// users must pass none.
TEST(DefinitionTables, UsersPassAtMostTheTableRowsAsKeys) {
    for (int i = 0; i < TableIndexCount; ++i) {
        const TableIndexEntry& t = TableIndex[i];
        SCOPED_TRACE(t.Name);
        ASSERT_GE(t.UserCount, 1);
        for (int u = 0; u < t.UserCount; ++u) {
            EXPECT_LE(t.Users[u].KeyCount, t.RowCount);
            if (t.Users[u].ItemType == SVT_SV) {
                EXPECT_EQ(t.Users[u].KeyCount, 0);
            }
        }
    }
}

// Builds every module so the lists hold entries, then requires each referenced list to be one of
// the owning module's slots. Its count must equal the row count of that slot's vocabulary.
TEST(DefinitionTables, OptionReferencesResolveToFilledListsOfTheirOwnModule) {
    InitDefinitionModules();
    for (int i = 0; i < TableIndexCount; ++i) {
        const TableIndexEntry& t = TableIndex[i];
        const DefinitionModule* module = FindModule(t.Module);
        ASSERT_NE(module, nullptr);
        for (int r = 0; r < t.RowCount; ++r) {
            const KvOptionList* list = t.Table[r].Options;
            if (!list) continue;
            SCOPED_TRACE(std::string(t.Name) + " row " + std::to_string(r));
            const KvOptionListSlot* slot = module->OptionLists;
            // The walk stops at the match or at the terminating slot. A null List after the loop
            // means the list belongs elsewhere.
            while (slot && slot->List && slot->List != list)
                ++slot;
            ASSERT_TRUE(slot && slot->List) << "list of another module";
            EXPECT_EQ(list->Count, KvOptionList::CountRows(slot->Rows));
            EXPECT_GT(list->Count, 0);
        }
    }
    FreeDefinitionModules();
}

// The alias list ends at the first null alias. Each entry's table and target must be the same
// object.
TEST(DefinitionTables, AliasesNameTheSameTables) {
    for (const TableAliasEntry* a = TableAliases; a->Alias; ++a)
        EXPECT_EQ(a->Table, a->Target) << a->Alias;
}

// Hand-picked rows covering each index-part spelling, implied access, labels whose padding spaces
// must be kept, and a row tied to a vocabulary.
TEST(DefinitionTables, HandCheckedRows) {
    struct Case {
        const KvSNMPVarDef* Table;
        int Row;
        const char* Oid;
        const char* Label;
        uint32_t Syntax;
        uint32_t Access;
        const KvOptionDef* Vocabulary;
    };
    const Case cases[] = {
        {FrontPanelLedVarDefs, 0, "1.3.6.1.4.1.171.11.118.5.4.1.1.1.2", "swLedInfoFrontPanelLedStatus",
         octetstr, readonly, nullptr},
        {SpanningTreePortVarDefs, 2, "1.3.6.1.2.1.17.2.15.1.3", "Status        ", integer, readonly,
         Vocabulary::DisabledToBrokenOptions},
        {PtpForeignMasterVarDefs, 0, " ", "Port", integer, notaccess, nullptr},
        {PtpForeignMasterVarDefs, 2, "1.3.6.1.4.1.171.12.94.1.6.1.1.2", "Port Number", integer,
         notaccess | implied, nullptr},
        {MLDSnoopingGroupVarDefs, 0, " ", "VLAN ID", integer, notaccess | implied, nullptr},
        {VlanStaticVlanIdVarDefs, 0, "", "VLAN ID", guage, notaccess, nullptr},
        {IpTunnelInterfaceVarDefs, 0, "  ", "IF Index", integer, notaccess, nullptr},
        {TpBridgePortInfoTableVarDefs, 2, "1.3.6.1.2.1.17.4.4.1.3", "          Input Frames", counter,
         readonly, nullptr},
        {OspfInterfaceVarDefs, 14, "1.3.6.1.4.1.171.11.118.5.3.8.1.15", "Events", counter, readonly, nullptr},
    };
    for (const Case& c : cases) {
        const KvSNMPVarDef& row = c.Table[c.Row];
        SCOPED_TRACE(c.Label);
        EXPECT_STREQ(row.Oid, c.Oid);
        EXPECT_STREQ(row.Label, c.Label);
        EXPECT_EQ(row.Syntax, c.Syntax);
        EXPECT_EQ(row.Access, c.Access);
        // The vocabulary is found through VocabularyOf, which only needs the list to sit in some
        // module slot, so the lists need not be built here.
        EXPECT_EQ(row.Options != nullptr, c.Vocabulary != nullptr);
        if (row.Options) {
            EXPECT_EQ(VocabularyOf(row.Options), c.Vocabulary);
        }
    }
}

// Fixed totals across the whole index: the number of tables, the sum of their rows, and the number
// of indexed modules.
TEST(DefinitionTables, Totals) {
    int rows = 0;
    for (int i = 0; i < TableIndexCount; ++i)
        rows += TableIndex[i].RowCount;
    EXPECT_EQ(TableIndexCount, 690);
    EXPECT_EQ(rows, 4262);
    EXPECT_EQ(ModuleIndexCount, 73);
}

TEST(DefinitionTables, EveryUserBuildsAFullVariableList) {
    for (int i = 0; i < TableIndexCount; ++i) {
        const TableIndexEntry& t = TableIndex[i];
        SCOPED_TRACE(t.Name);
        for (int u = 0; u < t.UserCount; ++u) {
            // Each user builds a list with its own item type and key count. The list must hold
            // exactly RowCount variables, and their OID and option pointers must be the table's
            // own pointers.
            KvSNMPVarList list(t.Table, t.Users[u].ItemType, t.Users[u].KeyCount);
            ASSERT_EQ(list.GetCount(), t.RowCount);
            EXPECT_EQ(list.ItemType, t.Users[u].ItemType);
            EXPECT_EQ(list.KeyCount, t.Users[u].KeyCount);
            for (int r = 0; r < t.RowCount; ++r) {
                EXPECT_EQ(list.GetVar(r)->Oid, t.Table[r].Oid);
                EXPECT_EQ(list.GetVar(r)->Options, t.Table[r].Options);
            }
        }
    }
}

// An empty OID is an index part, not the end of the table.
TEST(DefinitionTables, LeadingEmptyOidDoesNotEndTheList) {
    // Only tables whose first OID is the empty string are counted, and there must be exactly two.
    // The row counter and the list constructor must both go past that row, and it must not be
    // readable.
    int seen = 0;
    for (int i = 0; i < TableIndexCount; ++i) {
        const TableIndexEntry& t = TableIndex[i];
        if (std::strcmp(t.Table[0].Oid, "") != 0) continue;
        ++seen;
        EXPECT_EQ(KvSNMPVarList::CountDefinitionRows(t.Table), t.RowCount) << t.Name;
        KvSNMPVarList list(t.Table, t.Users[0].ItemType, t.Users[0].KeyCount);
        EXPECT_EQ(list.GetCount(), t.RowCount) << t.Name;
        EXPECT_FALSE(list.IsReadable(0)) << t.Name;
    }
    EXPECT_EQ(seen, 2);
}

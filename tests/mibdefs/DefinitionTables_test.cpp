#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "DefinitionIndex.h"
#include "kvsnmp/KvOptionList.h"
#include "mibdefs/DefinitionModules.h"

namespace {

bool IsAllZero(const KvSNMPVarDef& row) {
    return !row.Oid && !row.Label && row.Syntax == 0 && row.Access == 0 && !row.Options && !row.ReadFormula &&
           !row.WriteFormula && !row.Extra && !row.InitialValue && !row.InitialLastOid;
}

bool IsIndexPartOid(const char* oid) {
    return std::strcmp(oid, "") == 0 || std::strcmp(oid, " ") == 0 || std::strcmp(oid, "  ") == 0;
}

const DefinitionModule* FindModule(const char* name) {
    for (int i = 0; i < DefinitionModuleCount; ++i)
        if (std::strcmp(DefinitionModuleList[i].Name, name) == 0) return &DefinitionModuleList[i];
    return nullptr;
}

} // namespace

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
    static const std::regex dotted("[0-9]+(\\.[0-9]+)+");
    static const std::set<uint32_t> syntaxes = {integer,     counter,    displaystr, guage,     ipaddress,
                                                octetstr,    macaddress, bitlist,    timeticks, inetaddress,
                                                ipv6address, counter64,  bitstr,     objectid,  datetime};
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
                EXPECT_TRUE(oids.insert(row.Oid).second) << "duplicate " << row.Oid;
            }
            EXPECT_EQ(row.ReadFormula, nullptr);
            EXPECT_EQ(row.WriteFormula, nullptr);
            EXPECT_EQ(row.Extra, nullptr);
            EXPECT_EQ(row.InitialValue, nullptr);
            EXPECT_EQ(row.InitialLastOid, nullptr);
        }
    }
}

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
            while (slot && slot->List && slot->List != list)
                ++slot;
            ASSERT_TRUE(slot && slot->List) << "list of another module";
            EXPECT_EQ(list->Count, KvOptionList::CountRows(slot->Rows));
            EXPECT_GT(list->Count, 0);
        }
    }
    FreeDefinitionModules();
}

TEST(DefinitionTables, AliasesNameTheSameTables) {
    for (const TableAliasEntry* a = TableAliases; a->Alias; ++a)
        EXPECT_EQ(a->Table, a->Target) << a->Alias;
}

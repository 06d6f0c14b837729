/*
 * Checks the option vocabularies in VocabularyIndex and the lists built from them. It covers each
 * vocabulary's shape and terminator, which vocabularies hold text values, and that every module
 * slot uses an indexed vocabulary with the same value type. It also checks that built lists copy
 * each row's name and value. FindVocabulary matches rows by address, so a slot holding a copy of
 * an indexed vocabulary would count as unindexed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "DefinitionIndex.h"
#include "kvsnmp/KvOptionList.h"
#include "mibdefs/DefinitionModules.h"

namespace {

// Linear search by row-array address, returning null when no index entry holds those rows.
const VocabularyIndexEntry* FindVocabulary(const KvOptionDef* rows) {
    for (int i = 0; i < VocabularyIndexCount; ++i)
        if (VocabularyIndex[i].Rows == rows) return &VocabularyIndex[i];
    return nullptr;
}

} // namespace

// Names must be unique, and RowCount must agree with CountRows. The entry just past the last row
// must have a null name and value 0, and in text vocabularies every row needs a text value.
TEST(Vocabularies, EveryVocabularyEndsWithANullNameAfterItsRows) {
    EXPECT_EQ(VocabularyIndexCount, 438);
    std::set<std::string> names;
    for (int i = 0; i < VocabularyIndexCount; ++i) {
        const VocabularyIndexEntry& v = VocabularyIndex[i];
        SCOPED_TRACE(v.Name);
        EXPECT_TRUE(names.insert(v.Name).second);
        ASSERT_GT(v.RowCount, 0);
        EXPECT_EQ(KvOptionList::CountRows(v.Rows), v.RowCount);
        EXPECT_EQ(v.Rows[v.RowCount].Name, nullptr);
        EXPECT_EQ(v.Rows[v.RowCount].IntValue, 0);
        for (int r = 0; r < v.RowCount; ++r) {
            EXPECT_NE(v.Rows[r].Name, nullptr);
            if (v.ValueType == KvOptionList::vtText) {
                EXPECT_NE(v.Rows[r].TextValue, nullptr);
            }
        }
    }
}

// The set of text-valued vocabularies must be exactly these two names.
TEST(Vocabularies, OnlyTheUsmProtocolsHoldTextValues) {
    std::set<std::string> text;
    for (int i = 0; i < VocabularyIndexCount; ++i)
        if (VocabularyIndex[i].ValueType == KvOptionList::vtText) text.insert(VocabularyIndex[i].Name);
    EXPECT_EQ(text, (std::set<std::string>{"UsmAuthProtocolOptions", "UsmPrivProtocolOptions"}));
}

// For every slot, the vocabulary must be indexed and the value type must match the index entry's.
TEST(Vocabularies, ModuleListsAreBuiltFromIndexedVocabulariesWithTheirValueType) {
    for (int i = 0; i < DefinitionModuleCount; ++i) {
        for (const KvOptionListSlot* s = DefinitionModuleList[i].OptionLists; s && s->List; ++s) {
            const VocabularyIndexEntry* v = FindVocabulary(s->Rows);
            ASSERT_NE(v, nullptr) << DefinitionModuleList[i].Name;
            EXPECT_EQ(s->ValueType, v->ValueType) << DefinitionModuleList[i].Name << " " << v->Name;
        }
    }
}

// Texts are copied into the lists byte for byte: odd spellings and embedded
// commas survive.
TEST(Vocabularies, BuiltListsHoldTheirRowsExactly) {
    // Each built entry is compared by name, and then by text or by integer value depending on the
    // vocabulary's value type.
    InitDefinitionModules();
    for (int i = 0; i < DefinitionModuleCount; ++i) {
        for (const KvOptionListSlot* s = DefinitionModuleList[i].OptionLists; s && s->List; ++s) {
            const VocabularyIndexEntry* v = FindVocabulary(s->Rows);
            ASSERT_NE(v, nullptr);
            SCOPED_TRACE(std::string(DefinitionModuleList[i].Name) + " " + v->Name);
            ASSERT_EQ(s->List->Count, v->RowCount);
            for (int r = 0; r < v->RowCount; ++r) {
                const KvOptionEntry& e = s->List->ItemAt(r);
                EXPECT_EQ(e.Name, v->Rows[r].Name);
                if (v->ValueType == KvOptionList::vtText) {
                    EXPECT_EQ(e.TextValue, v->Rows[r].TextValue);
                } else {
                    EXPECT_EQ(e.IntValue, v->Rows[r].IntValue);
                }
            }
        }
    }
    FreeDefinitionModules();
}

TEST(Vocabularies, SpotChecksOfOddRows) {
    struct Case {
        const char* Vocabulary;
        int Row;
        int32_t Value;
        const char* Name;
    };
    // Rows with unusual content: negative and large values, a name that holds a comma, and a row
    // at index 26.
    const Case cases[] = {
        {"AuthMethodLocalOptions", 0, 9, "other"},
        {"WarningToDebugOptions", 0, 2, "warning"},
        {"DashOptions", 0, -1, "-"},
        {"SupplicantLogoffToNotTerminatedYetOptions", 7, 999, "notTerminatedYet"},
        {"InterAreaPrefixLsaOptions", 0, 8195, "interAreaPrefixLsa"},
        {"AddressFamilyOptions", 26, 65535, "reserved"},
        {"AcceptableFrameTypesIngressFilteringOptions", 0, 60,
         "ConfigurableAcceptableFrameTypes,IngressFiltering"},
        {"Ipv4Ipv6DnsUpperOptions", 0, 1, "IPv4"},
        {"FalseOptions", 0, 2, "false"},
    };
    // Lookup by name. The first test requires names to be unique, so no entry overwrites another.
    std::map<std::string, const VocabularyIndexEntry*> byName;
    for (int i = 0; i < VocabularyIndexCount; ++i)
        byName[VocabularyIndex[i].Name] = &VocabularyIndex[i];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Vocabulary);
        auto it = byName.find(c.Vocabulary);
        ASSERT_NE(it, byName.end());
        ASSERT_LT(c.Row, it->second->RowCount);
        EXPECT_EQ(it->second->Rows[c.Row].IntValue, c.Value);
        EXPECT_STREQ(it->second->Rows[c.Row].Name, c.Name);
    }
}

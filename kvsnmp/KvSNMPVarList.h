#pragma once
// Run-time copies of definition rows: the variables a request reads and writes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kvsnmp/KvSNMPVarDef.h"

class KvOptionList;

struct KvSNMPVar {
    std::string Oid;
    std::string Label;
    uint32_t Syntax = 0;
    uint32_t Access = 0;
    KvOptionList* Options = nullptr; // shared, not owned
    std::optional<std::string> ReadFormula;
    std::optional<std::string> WriteFormula;
    std::optional<std::string> Extra;
    std::string Value;   // display text of the current value
    std::string LastOid; // instance last received; the next GETNEXT of the column starts there
};

class KvSNMPVarList {
public:
    KvSNMPVarList() = default;
    KvSNMPVarList(const KvSNMPVarDef* table, uint8_t itemType, int32_t keyCount);
    KvSNMPVarList(const KvSNMPVarList& other);
    ~KvSNMPVarList();
    KvSNMPVarList& operator=(const KvSNMPVarList& other);

    // Deep copy of items, item type, key count and title; InstanceSuffix stays.
    void Assign(const KvSNMPVarList& other);
    void AppendRows(const KvSNMPVarDef* table);
    void AppendOidSuffix(const std::string& suffix);
    void Clear();

    int32_t GetCount() const { return int32_t(Vars.size()); }
    // Raises the library error -12 for an index outside the list.
    KvSNMPVar* GetVar(int index) const {
        if (index < 0 || index >= GetCount()) RaiseIndexOutOfRange();
        return Vars[size_t(index)].get();
    }

    static int CountDefinitionRows(const KvSNMPVarDef* table);

    bool IsReadable(int index) const {
        const uint32_t a = AccessOf(index);
        return !(a & invalid) && (a & readonly);
    }
    bool IsSettable(int index) const;
    bool IsImplied(int index) const;
    bool IsVisibleColumn(int index) const;
    bool IsHiddenColumn(int index) const;
    int CountVisibleColumns() const;
    int CountHiddenColumns() const;

    std::string InstanceSuffix;
    int32_t KeyCount = 0;
    uint8_t ItemType = SVT_SV;
    std::string Title;
    std::vector<std::unique_ptr<KvSNMPVar>> Vars;

private:
    [[noreturn]] static void RaiseIndexOutOfRange();
    uint32_t AccessOf(int index) const { return GetVar(index)->Access; }
};

// The text vocabularies of item types, syntax codes and access values,
// built at start-up and freed at exit.
extern constinit KvOptionList ItemTypeNames;
extern constinit KvOptionList SyntaxNames;
extern constinit KvOptionList AccessNames;
void InitKvNameLists();
void FreeKvNameLists();

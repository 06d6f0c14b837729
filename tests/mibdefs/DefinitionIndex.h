#pragma once
// Index of every definition table, vocabulary and module, generated from the
// same transcription as the modules; the tests walk it to check structure.
#include <cstdint>

#include "kvsnmp/KvOptionList.h"
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/DefinitionModules.h"

struct TableUser {
    KvItemType ItemType;
    int KeyCount;
};

struct TableIndexEntry {
    const char* Module;
    const char* Name;
    const KvSNMPVarDef* Table;
    int RowCount;
    int UserCount;
    TableUser Users[3];
};

struct VocabularyIndexEntry {
    const char* Name;
    const KvOptionDef* Rows;
    int RowCount;
    uint32_t ValueType;
};

struct ModuleIndexEntry {
    const char* Name;
    ModuleRegistration Registration;
    const char* InitName;
    const char* FreeName;
    int UsedTables; // -1 while some of its tables are not indexed
};

struct TableAliasEntry {
    const char* Alias;
    const KvSNMPVarDef* Table;
    const KvSNMPVarDef* Target;
};

extern const TableIndexEntry TableIndex[];
extern const int TableIndexCount;
extern const VocabularyIndexEntry VocabularyIndex[];
extern const int VocabularyIndexCount;
extern const ModuleIndexEntry ModuleIndex[];
extern const int ModuleIndexCount;
extern const TableAliasEntry TableAliases[]; // ends with a null alias

#pragma once
// Windows name the columns of their definition tables by position. A table
// that gains or loses a row would still build and bind every later position
// to the wrong column, so each window states the label it expects at each
// position it names, and is held to its table when it opens.
#include <span>
#include <string_view>

struct KvSNMPVarDef;
class KvSNMPVarList;

struct TColumnName {
    int Index;
    std::string_view Label;
};

// Raise Exception naming the first position whose label differs. A position
// listed more than once (a base shared by twin windows) may carry any of its
// listed labels.
void ExpectColumns(const KvSNMPVarDef* table, std::span<const TColumnName> names);
void ExpectColumns(const KvSNMPVarList& vars, std::span<const TColumnName> names);

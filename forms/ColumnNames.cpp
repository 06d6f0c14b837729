/*
 * Holds a window's expected labels against its definition table or variable list; both overloads
 * feed one check a count and a label reader. Each named position passes when its actual label
 * equals any label listed for that index. Otherwise an Exception names it, for example: Column 2
 * of the definition table is "C", not "A" or "B".
 */
#include "forms/ColumnNames.h"

#include "kvsnmp/KvSNMPVarDef.h"
#include "kvsnmp/KvSNMPVarList.h"
#include "platform/SysUtils.h"

#include <string>

namespace {

void Expect(int count, const auto& labelAt, std::span<const TColumnName> names) {
    for (const TColumnName& name : names) {
        // A position outside 0..count-1 is reported as missing.
        const bool there = name.Index >= 0 && name.Index < count;
        const std::string label = there ? std::string(labelAt(name.Index)) : std::string();
        std::string expected;
        bool matches = false;
        for (const TColumnName& other : names) {
            if (other.Index != name.Index) continue;
            matches = matches || (there && label == other.Label);
            expected += (expected.empty() ? "\"" : " or \"") + std::string(other.Label) + "\"";
        }
        if (matches) continue;
        throw Exception("Column " + std::to_string(name.Index) + " of the definition table is " +
                        (there ? "\"" + label + "\"" : std::string("missing")) + ", not " + expected + ".");
    }
}

} // namespace

void ExpectColumns(const KvSNMPVarDef* table, std::span<const TColumnName> names) {
    Expect(
        KvSNMPVarList::CountDefinitionRows(table),
        [table](int i) { return table[i].Label ? table[i].Label : ""; }, names);
}

void ExpectColumns(const KvSNMPVarList& vars, std::span<const TColumnName> names) {
    Expect(
        vars.GetCount(), [&vars](int i) { return vars.GetVar(i)->Label; }, names);
}

// A window's named column positions held to its definition table: a table
// that gained or lost a row is refused with the first position that moved,
// before any control is bound to the wrong column.
#include "forms/ColumnNames.h"
#include "kvsnmp/KvSNMPVarDef.h"
#include "kvsnmp/KvSNMPVarList.h"
#include "platform/SysUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The table ends with an all-empty entry. The case naming position 3 is reported as "missing", so
// that entry is taken as the table's end and not as a fourth row.
const KvSNMPVarDef VlanTable[] = {
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "VLAN ID", integer, notaccess},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "VLAN Name", displaystr, readwrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.3", "Egress Ports", octetstr, readwrite},
    {},
};

// The same table after a column was added in its middle.
const KvSNMPVarDef ShiftedVlanTable[] = {
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "VLAN ID", integer, notaccess},
    {"1.3.6.1.2.1.17.7.1.4.3.1.9", "VLAN Type", integer, readonly},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "VLAN Name", displaystr, readwrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.3", "Egress Ports", octetstr, readwrite},
    {},
};

// Positions 0 to 3. VarStatus (3) lies past the three rows of VlanTable.
enum { VarId, VarName, VarEgress, VarStatus };

// Turns ExpectColumns' thrown Exception into its message so a case can compare texts. An empty
// return means nothing was thrown.
std::string Refusal(const KvSNMPVarDef* table, const std::vector<TColumnName>& names) {
    try {
        ExpectColumns(table, names);
    } catch (const Exception& e) {
        return e.Message;
    }
    return "";
}

// In ShiftedVlanTable both VarName and VarEgress have moved, yet the message names column 1 only,
// the first that moved. Two names at one position are alternatives: the position passes if either
// label matches, and a refusal lists both joined by "or".
TEST(ColumnNames, NamedPositionsAreHeldToTheTable) {
    const struct {
        const char* what;
        const KvSNMPVarDef* table;
        std::vector<TColumnName> names;
        const char* refusal; // empty: accepted
    } cases[] = {
        {"every position as named",
         VlanTable,
         {{VarId, "VLAN ID"}, {VarName, "VLAN Name"}, {VarEgress, "Egress Ports"}},
         ""},
        {"a row added before a named column",
         ShiftedVlanTable,
         {{VarId, "VLAN ID"}, {VarName, "VLAN Name"}, {VarEgress, "Egress Ports"}},
         "Column 1 of the definition table is \"VLAN Type\", not \"VLAN Name\"."},
        {"a named column beyond the table",
         VlanTable,
         {{VarId, "VLAN ID"}, {VarStatus, "Row Status"}},
         "Column 3 of the definition table is missing, not \"Row Status\"."},
        {"a twin's label accepted at a shared position",
         VlanTable,
         {{VarId, "VLAN ID"}, {VarName, "Group Name"}, {VarName, "VLAN Name"}},
         ""},
        {"neither twin's label",
         ShiftedVlanTable,
         {{VarName, "Group Name"}, {VarName, "VLAN Name"}},
         "Column 1 of the definition table is \"VLAN Type\", not \"Group Name\" or \"VLAN Name\"."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Refusal(c.table, c.names), c.refusal) << c.what;
}

TEST(ColumnNames, ARequestsVariablesAreHeldAsItsTableIs) {
    const TColumnName names[] = {{VarId, "VLAN ID"}, {VarName, "VLAN Name"}};
    // The overload taking a KvSNMPVarList built from a table checks it as the table itself is
    // checked. On ShiftedVlanTable, VarName at 1 now meets "VLAN Type".
    EXPECT_NO_THROW(ExpectColumns(KvSNMPVarList(VlanTable, MVT_UMV, 1), names));
    EXPECT_THROW(ExpectColumns(KvSNMPVarList(ShiftedVlanTable, MVT_UMV, 1), names), Exception);
}

} // namespace

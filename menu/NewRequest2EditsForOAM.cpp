#include "menu/NewRequest2EditsForOAM.h"

#include "kvsnmp/KvSNMPVarList.h"
#include "vcl/ComCtrls.h"

#include <algorithm>
#include <cctype>

NewRequest2EditsForOAM::NewRequest2EditsForOAM(TWinControl* owner) : KvSNMPRequest2Edits(owner) {}

NewRequest2EditsForOAM::~NewRequest2EditsForOAM() = default;

std::string OamCapabilityNames(const std::string& hex) {
    // A column that ended early in the walk holds "(NOTDONE)": names made up
    // from its letters would be wrong, so only hex digits are decoded.
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return hex;
    static const struct {
        int Bit;
        const char* Name;
    } names[] = {
        {8, "Variable Request, "},
        {4, "Link Monitoring, "},
        {2, "Remote Loopback, "},
        {1, "Unidirection, "},
    };
    std::string result;
    for (char c : hex) {
        const int digit = std::isdigit(static_cast<unsigned char>(c))
                              ? c - '0'
                              : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        for (const auto& n : names)
            if (digit & n.Bit) result += n.Name;
    }
    if (result.size() >= 2) result.resize(result.size() - 2);
    return result;
}

void NewRequest2EditsForOAM::DecodeOamCapabilities() {
    KvSNMPVar* var = CapabilityIndex >= 0 && CapabilityIndex < Request.VarList.GetCount()
                         ? Request.VarList.GetVar(CapabilityIndex)
                         : nullptr;
    if (var) var->Value = OamCapabilityNames(var->Value);
}

void NewRequest2EditsForOAM::OnGetRow() {
    if (!ListView) return;
    DecodeOamCapabilities();
    AddListRow();
    // The names are far longer than the column's header: a column left at
    // the header's width would show only the first of them.
    const std::vector<int>& order = ColumnOrder();
    const auto at = std::find(order.begin(), order.end(), CapabilityIndex);
    if (at == order.end()) return;
    const int position = static_cast<int>(at - order.begin());
    if (position >= ListView->Columns()->Count()) return;
    TListColumn* column = ListView->Columns()->Items(position);
    const int before = column->Width();
    column->SetWidth(-1);
    if (column->Width() < before) column->SetWidth(before);
}

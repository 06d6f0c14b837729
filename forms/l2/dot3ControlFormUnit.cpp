/*
 * Fills the shared dot3 window with the MAC control table. The supported-functions value is shown
 * as eight bit boxes, of which only the first is visible. The unknown-opcode count is the single
 * counter row.
 */
#include "forms/l2/dot3ControlFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/MainUnitState.h"
#include "mibdefs/Oid_dot3unit.h"

using namespace layout;

Tdot3ControlForm* dot3ControlForm = nullptr;

namespace {
// Columns of Dot3ControlIndexVarDefs.
enum { VarIndex, VarFunctionsSupported };
constexpr TColumnName Columns[] = {{VarIndex, "Index"}, {VarFunctionsSupported, "Function Supported"}};
// Lives for the whole program because the base class stores only a reference to it; Close takes
// button slot 1.
const Tdot3Shape Shape{"dot3ControlForm",
                       Dot3ControlIndexVarDefs,
                       Dot3ControlReceivedUnknownOpcodeVarDefs,
                       {"Recived Unknown Opcodes"},
                       1};
} // namespace

Tdot3ControlForm::Tdot3ControlForm(TComponent* AOwner) : Tdot3FormBase(AOwner, Shape) {
    ExpectColumns(Dot3ControlIndexVarDefs, Columns);
    Label1 = Label(this, EditorPanel, "Label1", "Function Support", 12, 44);
    for (size_t k = 0; k < CheckBoxes.size(); ++k) {
        CheckBoxes[k] = Box(this, EditorPanel, "CheckBox" + std::to_string(k + 1), "pause", 12, 62, 80);
        CheckBoxes[k]->SetVisible(k == 0);
    }
    SetCaption("Dot3 Control Table: " + AgentIpText);
}

void Tdot3ControlForm::BindMain(KvSNMPRequest2Edits* request) {
    // The index list and the box list run in parallel, so CheckBoxes[0] is bound to bit index 0
    // and so on.
    request->BindCheckBoxes(VarFunctionsSupported, "0,1,2,3,4,5,6,7", {CheckBoxes.begin(), CheckBoxes.end()});
}

void Tdot3ControlForm::AfterMainRead() {
    // The library disables the bound boxes at the end of this kind of read.
    for (size_t k = 0; k < 7; ++k)
        if (CheckBoxes[k]->Visible()) CheckBoxes[k]->SetEnabled(true);
}

// Called from Reset; boxes that are not visible keep their state.
void Tdot3ControlForm::ResetControls() {
    for (size_t k = 0; k < 7; ++k)
        if (CheckBoxes[k]->Visible()) CheckBoxes[k]->SetChecked(false);
}

/*
 * Pause table window on the dot3 form base. The shape pairs the index table, whose three columns
 * are checked at construction, with the received and sent pause frame counters. The constructor
 * adds Set and Stop, a hidden index edit and the admin mode combo, and BindMain ties the index and
 * admin mode columns to them. Set stays disabled until a row is chosen, or until a row is selected
 * after a finished read, and ResetControls disables it again. Set writes the mode, then resets the
 * window and reads the list anew.
 */
#include "forms/l2/dot3PauseFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/MainUnitState.h"
#include "mibdefs/Oid_dot3unit.h"

using namespace layout;

Tdot3PauseForm* dot3PauseForm = nullptr;

namespace {
// Columns of Dot3PauseIndexVarDefs.
enum { VarIndex, VarAdminMode, VarOperMode };
constexpr TColumnName Columns[] = {
    {VarIndex, "Index"}, {VarAdminMode, "Administration Mode"}, {VarOperMode, "Oper Mode"}};
const Tdot3Shape Shape{"dot3PauseForm",
                       Dot3PauseIndexVarDefs,
                       Dot3PauseInPauseFramesVarDefs,
                       {"In Pause Frame", "Out Pause Frame"},
                       3};
} // namespace

Tdot3PauseForm::Tdot3PauseForm(TComponent* AOwner) : Tdot3FormBase(AOwner, Shape) {
    ExpectColumns(Dot3PauseIndexVarDefs, Columns);
    btnSet = Buttons.Button(1, "btnSet", "Set");
    btnStop = Buttons.Button(2, "btnStop", "Stop");
    edtIndex = Edit(this, EditorPanel, "edtIndex", 12, 100, 40);
    // Hidden, yet bound with "%i" to the index column, so the write carries the row's index
    // without showing it.
    edtIndex->SetVisible(false);
    Label(this, EditorPanel, "AdminModeLabel", "Admin Mode", 12, 44);
    cbxAdminMode = Combo(this, EditorPanel, "cbxAdminMode", 12, 62, 170);
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnStop->OnClick = [this](TObject* s) { btnStopClick(s); };
    btnSet->SetEnabled(false);
    SetCaption("Dot3 Pause Table: " + AgentIpText);
}

void Tdot3PauseForm::BindMain(KvSNMPRequest2Edits* request) {
    request->BindEdits(VarIndex, "%i", edtIndex);
    request->BindComboBox(VarAdminMode, cbxAdminMode);
}

void Tdot3PauseForm::AfterMainRead() {
    // The combo is only made usable once a read has filled it.
    if (!cbxAdminMode->Enabled()) cbxAdminMode->SetEnabled(true);
}

void Tdot3PauseForm::ResetControls() {
    cbxAdminMode->SetItemIndex(-1);
    btnSet->SetEnabled(false);
}

void Tdot3PauseForm::RowChosen() {
    btnSet->SetEnabled(true);
}

void Tdot3PauseForm::AfterRowClick() {
    if (Frame.ReadFinished && ListView1->Selected()) btnSet->SetEnabled(true);
}

void Tdot3PauseForm::btnSetClick(TObject*) {
    if (!FMain || !ListView1->Selected()) return;
    if (!Frame.Admit(FMain, "Get data not complete")) return;
    // The token expires if the form is destroyed during the synchronous write, so no member is
    // touched after that.
    const std::weak_ptr<void> alive = AliveToken();
    const bool done = Frame.Guard([&] {
        // The mode chosen for the selected index, then the list again.
        Frame.Write(FMain, TWrite::Settings().NoRead());
        if (alive.expired()) return;
        Reset();
        Frame.StartRead(FMain);
    });
    // A failed write clears the controls, unless the form is gone or closing.
    if (!done && !alive.expired() && !Frame.Closing()) Reset();
}

void Tdot3PauseForm::btnStopClick(TObject*) {
    if (FMain) Frame.Stop(FMain);
}

/*
 * Stack settings window. Capacity shows as fixed text, topology shows read-only, and force-master
 * role and stack mode can be changed; three further edits stay hidden. After each successful read
 * of its one request, Read stores the box's stack mode. Set compares the chosen mode with that
 * stored mode to warn of a reboot and to decide whether Mode gets marked. FormClose frees the
 * window.
 */
#include "forms/l3sys/EquipmentBasicInfoFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/AccessMarkGuard.h"
#include "gui/FormScaling.h"
#include "mibdefs/Oid_stacking.h"
#include "vcl/Dialogs.h"

TEquipmentBasicInfoForm* EquipmentBasicInfoForm = nullptr;

namespace {
// Indices of the bound variables in EquipmentBasicInfoVarDefs.
enum { Capacity, Topology, ForceMasterRole, Mode };
constexpr TColumnName Columns[] = {
    {Capacity, "Capacity"}, {Topology, "Topology"}, {ForceMasterRole, "Force Master Role"}, {Mode, "Mode"}};
// Edit1 is bound to no variable; this text is set after the first read and never comes from the
// switch.
const char* const CapacityText = "Fan, Redundant Power and Stacking";
} // namespace

TEquipmentBasicInfoForm::TEquipmentBasicInfoForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(EquipmentBasicInfoVarDefs, Columns);
    SetName("EquipmentBasicInfoForm");
    SetCaption("Equiment Basic Information");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsSingle);
    Shape.ValueLeft = 140;
    Shape.ValueWidth = 210;
    Shape.RowCaption("Label1", "Equipment Capacity");
    Edit1 = Shape.RowEdit("Edit1");
    Shape.RowCaption("Label2", "Topology");
    cbxTopology = Shape.RowCombo("cbxTopology", 140);
    // Display only: the value is read but cannot be chosen.
    cbxTopology->SetEnabled(false);
    Shape.RowCaption("Label3", "Force Master Role");
    ForceMasterRoleComboBox = Shape.RowCombo("ForceMasterRoleComboBox", 140);
    Shape.RowCaption("Label4", "Stack Mode");
    cbxStackMode = Shape.RowCombo("cbxStackMode", 140);
    // Designed but never filled: kept hidden.
    const char* hidden[3][2] = {
        {"Label5", "Max Supported Units"}, {"Label6", "Number Of Unit"}, {"Label7", "Stacking Version"}};
    TEdit** edits[3] = {&Edit2, &Edit3, &Edit4};
    // For i = 0, Edit2 goes beside Label5, named "Edit" + '2'. Each edit is placed 3 pixels above
    // its label's top.
    for (int i = 0; i < 3; ++i) {
        TLabel* label = Shape.RowCaption(hidden[i][0], hidden[i][1]);
        label->SetVisible(false);
        *edits[i] = layout::Place<TEdit>(this, label->Parent(), std::string("Edit") + char('2' + i),
                                         Shape.ValueLeft, label->Top() - 3, 140, 21);
        (*edits[i])->SetReadOnly(true);
        (*edits[i])->SetVisible(false);
    }
    const auto buttons =
        Shape.Finish({{"BitBtn1", "Refresh"}, {"bbtnSet", "Set"}, {"CloseButton", "Close"}}, &StatusBar1);
    BitBtn1 = buttons[0];
    bbtnSet = buttons[1];
    CloseButton = buttons[2];
    ScaleDesignedForm(this);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    bbtnSet->OnClick = [this](TObject* s) { bbtnSetClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
}

void TEquipmentBasicInfoForm::Read() {
    // The mode as the switch has it now: only a change from it reboots. A
    // failed read leaves the user's choice in the box, not the switch's.
    if (FRequest->Get()) FSavedStackMode = cbxStackMode->Text();
}

void TEquipmentBasicInfoForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    FRequest = Frame.AddRequest(EquipmentBasicInfoVarDefs, SVT_SV, 0);
    FRequest->Mode = 0;
    FRequest->BindComboBox(Topology, cbxTopology);
    FRequest->BindComboBox(ForceMasterRole, ForceMasterRoleComboBox);
    FRequest->BindComboBox(Mode, cbxStackMode);
    Frame.ReportTo(FRequest);
    // Nothing is caught here: a fault reaches the toolkit's exception box.
    Read();
    Edit1->SetText(CapacityText);
}

void TEquipmentBasicInfoForm::BitBtn1Click(TObject*) {
    if (!FRequest) return;
    // Failures of the read are handled by the guard, unlike the first read in FormCreate.
    Frame.Guard([&] { Read(); }, FRequest);
}

void TEquipmentBasicInfoForm::bbtnSetClick(TObject*) {
    if (!FRequest) return;
    Frame.Guard([&] {
        // Saved "A" with "B" in the box means a reboot, and the message comes before the write.
        const bool reboots = cbxStackMode->Text() != FSavedStackMode;
        if (reboots) ShowMessage("The Device will reboot.");
        // Stays at 500 for every later read and write of this request.
        FRequest->Request.Timeout = 500;
        const bool accepted =
            Frame.Write(FRequest, TWrite::Settings().RereadOnSuccess().Also([&](TAccessMarkGuard& marks) {
                // Mode is marked only when it is unchanged.
                if (!reboots) marks.Mark(Mode);
            }));
        // Stored only on acceptance, so a refused change still counts as a change at the next Set.
        if (accepted) FSavedStackMode = cbxStackMode->Text();
        // Reads even after a failed write. When this read fails as well, the stored mode stays as
        // it was.
        Read();
    });
}

void TEquipmentBasicInfoForm::CloseButtonClick(TObject*) {
    Close();
}

void TEquipmentBasicInfoForm::FormClose(TObject*, TCloseAction& Action) {
    Frame.Close();
    FRequest = nullptr;
    // The form is destroyed after closing, so each opening needs a new one.
    Action = caFree;
}

/*
 * Builds the edit dialog for one MSTP port's state, a two-column grid of labelled edits and
 * combos, and leaves the write to the port-state list window. Each activation disables the port
 * index and the operational fields. Set does nothing while the list window's port request is busy.
 * Otherwise it asks that window to write the port, and closes only if the write succeeds and the
 * dialog still exists. The destructor clears the global pointer only when it points at this
 * dialog.
 */
#include "forms/l2/MSTPPortStateEditFormUnit.h"

#include "forms/WindowLayout.h"
#include "forms/l2/MSTPPortStateFormUnit.h"
#include "gui/FormScaling.h"

using namespace layout;

TMSTPPortStateEditForm* MSTPPortStateEditForm = nullptr;

TMSTPPortStateEditForm::TMSTPPortStateEditForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("MSTPPortStateEditForm");
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    SetWidth(470);
    SetHeight(300);
    // Rows are 30 pixels apart and columns 225 apart. Column 1, row 4 puts the label at (237, 135)
    // and the control at (347, 132).
    auto edit = [this](const char* name, const char* label, int col, int row) {
        Label(this, this, std::string(name) + "Label", label, 12 + 225 * col, 15 + 30 * row);
        return Edit(this, this, name, 122 + 225 * col, 12 + 30 * row, 100);
    };
    auto combo = [this](const char* name, const char* label, int col, int row) {
        Label(this, this, std::string(name) + "Label", label, 12 + 225 * col, 15 + 30 * row);
        return Combo(this, this, name, 122 + 225 * col, 12 + 30 * row, 100);
    };
    edtPortIndex = edit("edtPortIndex", "Port Index", 0, 0);
    edtOperHelloTime = edit("edtOperHelloTime", "Operate Hello Time", 0, 1);
    edtAdminHelloTime = edit("edtAdminHelloTime", "Admin Hello Time", 0, 2);
    cbxPortEnable = combo("cbxPortEnable", "Port Enable", 0, 3);
    edtExtPathCost = edit("edtExtPathCost", "External Path Cost", 0, 4);
    cbxMigration = combo("cbxMigration", "Migration", 0, 5);
    cbxAdminEdgePort = combo("cbxAdminEdgePort", "Admin Edge", 0, 6);
    cbxOperEdgePort = combo("cbxOperEdgePort", "Operate Edge", 1, 0);
    cbxAdminP2P = combo("cbxAdminP2P", "Admin P2P", 1, 1);
    cbxOperP2P = combo("cbxOperP2P", "Operate P2P", 1, 2);
    cbxBPDUFlt = combo("cbxBPDUFlt", "BPDU Filtering", 1, 3);
    cbxSTPRole = combo("cbxSTPRole", "Restricted Role", 1, 4);
    cbxSTPTCN = combo("cbxSTPTCN", "Restricted TCN", 1, 5);
    // This hidden pair sits where column 1, row 6 would be: the label at (237, 195) and the combo
    // at (347, 192).
    lblLBD = Label(this, this, "lblLBD", "Loopback Detection", 237, 195);
    cbxSTPlbd = Combo(this, this, "cbxSTPlbd", 347, 192, 100);
    lblLBD->SetVisible(false);
    cbxSTPlbd->SetVisible(false);
    btnEdit = Button(this, this, "btnEdit", "Set", 280, 226);
    btnClose = Button(this, this, "btnClose", "Close", 368, 226);
    ScaleDesignedForm(this);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    btnEdit->OnClick = [this](TObject* s) { btnEditClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

TMSTPPortStateEditForm::~TMSTPPortStateEditForm() {
    // A newer dialog stored in the global is left alone when an older one is destroyed.
    if (MSTPPortStateEditForm == this) MSTPPortStateEditForm = nullptr;
}

TMSTPPortStateForm* TMSTPPortStateEditForm::ListWindow() const {
    // The global list window is used first, and the owner is the fallback. The result is null when
    // the owner is not a port-state form.
    if (MSTPPortStateForm) return MSTPPortStateForm;
    return dynamic_cast<TMSTPPortStateForm*>(Owner());
}

void TMSTPPortStateEditForm::FormActivate(TObject*) {
    // Disabled on each activation, not once, so the four fields stay read-only every time the
    // dialog is shown.
    for (TWinControl* c :
         std::initializer_list<TWinControl*>{edtPortIndex, edtOperHelloTime, cbxOperEdgePort, cbxOperP2P})
        c->SetEnabled(false);
}

void TMSTPPortStateEditForm::btnEditClick(TObject*) {
    TMSTPPortStateForm* window = ListWindow();
    if (!window) return;
    if (TFeatureFrame::IsBusy(window->PortRequest())) return;
    // The token is taken before the write so that Close runs only if the dialog outlived
    // WritePort.
    const std::weak_ptr<void> alive = AliveToken();
    if (!window->WritePort()) return;
    if (!alive.expired()) Close();
}

void TMSTPPortStateEditForm::btnCloseClick(TObject*) {
    Close();
}

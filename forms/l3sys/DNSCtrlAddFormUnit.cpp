/*
 * Builds the DNS relay add dialog: name and IP edits, a state combo that cannot be changed, and
 * Add and Close buttons. Add has the owning TDNSCtrlForm's frame write that window's request,
 * whose bound controls are this dialog's. The dialog then closes whether or not the write
 * happened.
 */
#include "forms/l3sys/DNSCtrlAddFormUnit.h"

#include "forms/WindowLayout.h"
#include "forms/l3sys/DNSCtrlFormUnit.h"
#include "gui/FormScaling.h"

TDNSCtrlAddForm* DNSCtrlAddForm = nullptr;

TDNSCtrlAddForm::TDNSCtrlAddForm(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("DNS Relay Static Table");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsDialog);
    SetClientWidth(420);
    SetClientHeight(92);
    const layout::TFieldRows rows{this, this, 10, 26, 12, 102, 180};
    edtName = rows.LabelledEdit(0, "Label1", "Domain Name", "edtName");
    edtIP = rows.LabelledEdit(1, "Label2", "IP Address", "edtIP");
    cbxState = rows.LabelledCombo(2, "Label3", "State", "cbxState", 100);
    btnAdd = layout::Button(this, this, "btnAdd", "Add", 330, 10);
    btnClose = layout::Button(this, this, "btnClose", "Close", 330, 42);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ScaleDesignedForm(this);
}

// Runs on every activation, so a reopened dialog shows no earlier entry and the state is always
// item 1.
void TDNSCtrlAddForm::FormActivate(TObject*) {
    cbxState->SetEnabled(false);
    cbxState->SetItemIndex(1);
    edtName->SetText("");
    edtIP->SetText("");
}

void TDNSCtrlAddForm::btnAddClick(TObject*) {
    // When the owner is not a TDNSCtrlForm, or it has no request, Add only closes the dialog.
    auto* window = dynamic_cast<TDNSCtrlForm*>(Owner());
    if (window && window->Request)
        window->Frame.Guard(
            [&] { window->Frame.Write(window->Request, TWrite::Settings().RereadOnSuccess()); });
    Close();
}

void TDNSCtrlAddForm::btnCloseClick(TObject*) {
    Close();
}

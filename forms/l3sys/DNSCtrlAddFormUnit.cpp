#include "forms/l3sys/DNSCtrlAddFormUnit.h"

#include "forms/l3sys/DNSCtrlFormUnit.h"
#include "forms/l3sys/L3WindowLayout.h"
#include "gui/FormScaling.h"

TDNSCtrlAddForm* DNSCtrlAddForm = nullptr;

TDNSCtrlAddForm::TDNSCtrlAddForm(TComponent* AOwner) : TForm(AOwner) {
    using l3layout::PlaceRow;
    SetCaption("DNS Relay Static Table");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsDialog);
    SetClientWidth(420);
    SetClientHeight(92);
    edtName = PlaceRow<TEdit>(this, 0, "Label1", "Domain Name", "edtName", 180, 90);
    edtIP = PlaceRow<TEdit>(this, 1, "Label2", "IP Address", "edtIP", 180, 90);
    cbxState = PlaceRow<TComboBox>(this, 2, "Label3", "State", "cbxState", 100, 90);
    cbxState->SetStyle(csDropDownList);
    btnAdd = PlaceButton(this, this, "btnAdd", "Add", 330, 10);
    btnClose = PlaceButton(this, this, "btnClose", "Close", 330, 42);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ScaleDesignedForm(this);
}

void TDNSCtrlAddForm::FormActivate(TObject*) {
    cbxState->SetEnabled(false);
    cbxState->SetItemIndex(1);
    edtName->SetText("");
    edtIP->SetText("");
}

void TDNSCtrlAddForm::btnAddClick(TObject*) {
    auto* window = dynamic_cast<TDNSCtrlForm*>(Owner());
    if (window && window->Request)
        window->Frame.Guard(
            [&] { window->Frame.Write(window->Request, TWrite::Settings().RereadOnSuccess()); });
    Close();
}

void TDNSCtrlAddForm::btnCloseClick(TObject*) {
    Close();
}

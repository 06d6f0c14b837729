#include "forms/l3sys/DNSCtrlFormUnit.h"

#include "forms/WindowLayout.h"
#include "forms/l3sys/DNSCtrlAddFormUnit.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "mibdefs/Oid_routing.h"

TDNSCtrlForm* DNSCtrlForm = nullptr;

TDNSCtrlForm::TDNSCtrlForm(TComponent* AOwner) : TForm(AOwner), Frame(this) {
    SetCaption("DNS Relay Static Table");
    SetPosition(poMainFormCenter);
    SetClientWidth(560);
    SetClientHeight(300);
    StatusBar1 = layout::StatusBar(this, this);
    StatusBar1->Panels()->Items(0)->SetWidth(500);
    StaticText1 = layout::CountedColumn(this, layout::kLayer3Column, "StaticText1", "SamplesLabel",
                                        {{&btnGet, "btnGet", "Refresh"},
                                         {&btnAdd, "btnAdd", "Add"},
                                         {&btnDelete, "btnDelete", "Delete"},
                                         {&btnClose, "btnClose", "Close"}})
                      .Counter;
    ListView1 = layout::Place<TListView>(this, this, "ListView1", 0, 0, 460, 280);
    ListView1->SetAlign(alClient);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnDelete->OnClick = [this](TObject* s) { btnDeleteClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnSelectItem = [this](TObject* s, TListItem* i, bool on) { ListView1SelectItem(s, i, on); };
    ScaleDesignedForm(this);
    Frame.SetStatusBar(StatusBar1);
}

void TDNSCtrlForm::FormCreate(TObject*) {
    Frame.Guard([this] {
        Request = Frame.AddRequest(DNSCtrlVarDefs, MVT_UMV, 2);
        auto* dialog = new TDNSCtrlAddForm(this);
        DNSCtrlAddForm = dialog;
        Frame.AdoptDialog(dialog, &DNSCtrlAddForm);
        Request->BindListView(ListView1, true);
        layout::WidenColumns(ListView1, 120);
        if (ListView1->Columns()->Count() > 0) ListView1->Columns()->Items(0)->SetWidth(180);
        Request->BindEdits(DnsName, "%s{l32}", dialog->edtName);
        Request->BindEdits(DnsAddress, "%s{l16}", dialog->edtIP);
        Request->BindComboBox(DnsState, dialog->cbxState);
        Frame.ReportTo(Request);
        Frame.BindSampleCounter(ListView1, StaticText1);
        Frame.StartRead(Request);
    });
    btnDelete->SetEnabled(false);
    Frame.UpdateSampleCounter();
}

void TDNSCtrlForm::ListView1SelectItem(TObject*, TListItem*, bool) {
    btnDelete->SetEnabled(ListView1->Selected() != nullptr);
}

void TDNSCtrlForm::ListView1Change(TObject*) {
    Frame.UpdateSampleCounter();
}

void TDNSCtrlForm::btnGetClick(TObject*) {
    if (!Request || Frame.Closing()) return;
    Request->Request.Active = true;
    if (TFeatureFrame::IsBusy(Request)) return;
    Frame.Guard([this] { Frame.StartRead(Request); });
}

bool TDNSCtrlForm::StopReadForWrite() {
    if (Frame.Closing() || !Request) return false;
    if (TFeatureFrame::IsBusy(Request)) Frame.Stop(Request);
    // Admit waits, within its bound, for the stopped walk to end.
    if (!Frame.Admit(Request, "", "Get data not complete")) return false;
    Request->Request.Active = true;
    return true;
}

void TDNSCtrlForm::btnAddClick(TObject*) {
    TDNSCtrlAddForm* dialog = DNSCtrlAddForm;
    if (!dialog || !StopReadForWrite()) return;
    dialog->SetCaption("DNS Relay Static Table: " + AgentIpText + " (Add)");
    dialog->ShowModal();
    if (Frame.Closing()) return;
    // Delete writes under the keys in the dialog's edits, which now hold
    // what was typed there, not the selected row.
    ListView1->SetSelected(nullptr);
    btnDelete->SetEnabled(false);
}

void TDNSCtrlForm::btnDeleteClick(TObject*) {
    TDNSCtrlAddForm* dialog = DNSCtrlAddForm;
    if (!ListView1->Selected() || !dialog || !StopReadForWrite()) return;
    // One write of State invalid, one read after its answer.
    Frame.Guard([&] {
        dialog->cbxState->SetItemIndex(0);
        Frame.Write(Request, TWrite::Settings());
    });
    Frame.UpdateSampleCounter();
}

void TDNSCtrlForm::btnCloseClick(TObject*) {
    Close();
}

void TDNSCtrlForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(ListView1);
    Request = nullptr;
}

#include "forms/l3sys/ARPIPV6ControlFormUnit.h"

#include "forms/WindowLayout.h"
#include "forms/l3sys/ARPIPV6ControlFormEditUnit.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "mibdefs/Oid_routing.h"
#include "vcl/Dialogs.h"

TARPIPV6ControlForm* ARPIPV6ControlForm = nullptr;

TARPIPV6ControlForm::TARPIPV6ControlForm(TComponent* AOwner) : TForm(AOwner), Frame(this) {
    SetCaption("IPv6 Neighbor Cache Information Table");
    SetPosition(poMainFormCenter);
    SetClientWidth(700);
    SetClientHeight(300);
    StatusBar1 = layout::StatusBar(this, this);
    StatusBar1->Panels()->Items(0)->SetWidth(600);
    StaticText1 = layout::CountedColumn(this, layout::kLayer3Column, "StaticText1", "SamplesLabel",
                                        {{&btnGet, "btnGet", "Refresh"},
                                         {&btnAdd, "btnAdd", "Add"},
                                         {&btnDelete, "btnDelete", "Delete"},
                                         {&btnClose, "btnClose", "Close"}})
                      .Counter;
    ListView1 = layout::Place<TListView>(this, this, "ListView1", 0, 0, 600, 280);
    ListView1->SetAlign(alClient);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnDelete->OnClick = [this](TObject* s) { btnDeleteClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    ScaleDesignedForm(this);
    Frame.SetStatusBar(StatusBar1);
}

void TARPIPV6ControlForm::FormCreate(TObject*) {
    Frame.Guard([this] {
        auto* dialog = new TARPIPv6ControlEditForm(this);
        ARPIPv6ControlEditForm = dialog;
        Frame.AdoptDialog(dialog, &ARPIPv6ControlEditForm);
        Request = Frame.AddRequest(ARPIPV6ControlVarDefs, MVT_UMV, 3);
        Request->BindListView(ListView1, true);
        layout::WidenColumns(ListView1, 100);
        if (ListView1->Columns()->Count() > 0) ListView1->Columns()->Items(0)->SetWidth(230);
        Request->BindEdits(NbAddress, "%s{l32f}", dialog->edtAddress);
        Request->BindEdits(NbMac, "%s{l12}", dialog->edtMac);
        Request->BindEdits(NbInterface, "%s{l12}", dialog->edtInterface);
        Request->BindComboBox(NbReach, dialog->cbxState);
        Request->BindComboBox(NbStatus, dialog->cbxRowStatus);
        Frame.ReportTo(Request);
        Frame.BindSampleCounter(ListView1, StaticText1);
        Frame.StartRead(Request);
    });
    btnDelete->SetEnabled(false);
    Frame.UpdateSampleCounter();
}

void TARPIPV6ControlForm::ListView1Click(TObject*) {
    btnDelete->SetEnabled(ListView1->Selected() != nullptr);
}

void TARPIPV6ControlForm::ListView1Change(TObject*) {
    Frame.UpdateSampleCounter();
}

void TARPIPV6ControlForm::btnGetClick(TObject*) {
    if (!Frame.Admit(Request, "")) return;
    Frame.Guard([this] { Frame.StartRead(Request); });
    btnDelete->SetEnabled(false);
}

void TARPIPV6ControlForm::btnAddClick(TObject*) {
    TARPIPv6ControlEditForm* dialog = ARPIPv6ControlEditForm;
    if (Frame.Closing() || !dialog) return;
    dialog->SetCaption("IPv6 Neighbor Cache Table: " + AgentIpText + " (Add)");
    dialog->ShowModal();
    if (Frame.Closing()) return;
    // Delete writes under the keys in the dialog's edits, which now hold
    // what was typed there, not the selected row.
    ListView1->SetSelected(nullptr);
    btnDelete->SetEnabled(false);
}

void TARPIPV6ControlForm::btnDeleteClick(TObject*) {
    if (!ListView1->Selected()) {
        ShowMessage("Choose the item first.");
    } else {
        if (!Frame.Admit(Request, "Get data not complete")) return;
        TARPIPv6ControlEditForm* dialog = ARPIPv6ControlEditForm;
        if (dialog)
            Frame.Guard([&] { Frame.Write(Request, TWrite::Delete(NbStatus, dialog->cbxRowStatus)); });
    }
    if (Frame.Closing()) return;
    btnDelete->SetEnabled(false);
    Frame.UpdateSampleCounter();
}

void TARPIPV6ControlForm::btnCloseClick(TObject*) {
    Close();
}

void TARPIPV6ControlForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(ListView1);
    Request = nullptr;
}

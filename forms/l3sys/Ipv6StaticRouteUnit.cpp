#include "forms/l3sys/Ipv6StaticRouteUnit.h"

#include "forms/WindowLayout.h"
#include "forms/l3sys/Ipv6StaticRouteEditUnit.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "mibdefs/Oid_routing.h"
#include "vcl/Dialogs.h"

TIpv6StaticRouteForm* Ipv6StaticRouteForm = nullptr;

TIpv6StaticRouteForm::TIpv6StaticRouteForm(TComponent* AOwner) : TForm(AOwner), Frame(this) {
    SetCaption("IPv6 Static Route Table");
    SetPosition(poMainFormCenter);
    SetClientWidth(700);
    SetClientHeight(330);
    StatusBar1 = layout::StatusBar(this, this);
    StatusBar1->Panels()->Items(0)->SetWidth(600);
    StaticText1 = layout::CountedColumn(this, layout::kLayer3Column, "StaticText1", "SamplesLabel",
                                        {{&btnGet, "btnGet", "Refresh"},
                                         {&btnAddDefault, "btnAddDefault", "Add Default"},
                                         {&btnAdd, "btnAdd", "Add"},
                                         {&btnDelete, "btnDelete", "Delete"},
                                         {&btnClose, "btnClose", "Close"}})
                      .Counter;
    ListView1 = layout::Place<TListView>(this, this, "ListView1", 0, 0, 600, 300);
    ListView1->SetAlign(alClient);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnAddDefault->OnClick = [this](TObject* s) { btnAddDefaultClick(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnDelete->OnClick = [this](TObject* s) { btnDeleteClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnSelectItem = [this](TObject* s, TListItem* i, bool on) { ListView1SelectItem(s, i, on); };
    ScaleDesignedForm(this);
    Frame.SetStatusBar(StatusBar1);
}

void TIpv6StaticRouteForm::FormCreate(TObject*) {
    Frame.Guard([this] {
        auto* dialog = new TIpv6StaticRouteEditForm(this);
        Ipv6StaticRouteEditForm = dialog;
        Frame.AdoptDialog(dialog, &Ipv6StaticRouteEditForm);
        Request = Frame.AddRequest(Ipv6StaticRouteVarDefs, MVT_UMV, 4);
        Request->BindListView(ListView1, true);
        layout::WidenColumns(ListView1, 90);
        Request->BindEdits(R6Dest, "%s{l32f}", dialog->edtDst);
        Request->BindEdits(R6Prefix, "%i{n0x128l3}", dialog->edtPrefix);
        Request->BindEdits(R6Interface, "%s{l12}", dialog->edtInterface);
        Request->BindEdits(R6NextHop, "%s{l32f}", dialog->edtNextHop);
        Request->BindEdits(R6Metric, "%i{n1x65535l5}", dialog->edtMetric);
        Request->BindEdits(R6Protocol, "%s", dialog->edtProtocol);
        Request->BindComboBox(R6Status, dialog->cbxStatus);
        Request->BindComboBox(R6Backup, dialog->cbxBackup);
        Frame.ReportTo(Request);
        Frame.BindSampleCounter(ListView1, StaticText1);
        Frame.StartRead(Request);
    });
    btnDelete->SetEnabled(false);
    Frame.UpdateSampleCounter();
}

void TIpv6StaticRouteForm::ListView1SelectItem(TObject*, TListItem*, bool) {
    const bool selected = ListView1->Selected() != nullptr;
    btnDelete->SetEnabled(selected);
    btnAddDefault->SetEnabled(!selected);
    btnAdd->SetEnabled(!selected);
}

void TIpv6StaticRouteForm::ListView1Change(TObject*) {
    Frame.UpdateSampleCounter();
}

void TIpv6StaticRouteForm::btnGetClick(TObject*) {
    if (!Frame.Admit(Request, "")) return;
    Frame.Guard([this] { Frame.StartRead(Request); });
    btnDelete->SetEnabled(false);
}

void TIpv6StaticRouteForm::ShowDialog(int mode, const std::string& suffix) {
    TIpv6StaticRouteEditForm* dialog = Ipv6StaticRouteEditForm;
    if (Frame.Closing() || !dialog) return;
    dialog->Mode = TIpv6StaticRouteEditForm::TMode(mode);
    dialog->SetCaption("IPv6 Static Route: " + AgentIpText + suffix);
    dialog->ShowModal();
}

void TIpv6StaticRouteForm::btnAddClick(TObject*) {
    ShowDialog(TIpv6StaticRouteEditForm::Add, " (Add)");
}

void TIpv6StaticRouteForm::btnAddDefaultClick(TObject*) {
    ShowDialog(TIpv6StaticRouteEditForm::AddDefault, " (Add Default)");
}

void TIpv6StaticRouteForm::btnDeleteClick(TObject*) {
    if (!ListView1->Selected()) {
        ShowMessage("Choose the item first.");
    } else {
        if (!Frame.Admit(Request, "Get data not complete")) return;
        TIpv6StaticRouteEditForm* dialog = Ipv6StaticRouteEditForm;
        // The row status and the backup state shown go out together.
        if (dialog)
            Frame.Guard([&] {
                SelectStatusValue(Request, R6Status, dialog->cbxStatus, kCreateAndGoDestroy.Destroy);
                Frame.Write(Request, TWrite::Settings().LeaveOut({R6Metric}));
            });
    }
    if (Frame.Closing()) return;
    btnDelete->SetEnabled(false);
    Frame.UpdateSampleCounter();
}

void TIpv6StaticRouteForm::btnCloseClick(TObject*) {
    Close();
}

void TIpv6StaticRouteForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(ListView1);
    Request = nullptr;
}

/*
 * Shows the IPv4 static route table in a list with a right-hand panel of commands and a sample
 * counter, and owns the add dialog. The constructor wires the handlers and sets the frame's read
 * flags; FormCreate creates the dialog with this window as owner, makes the one Request, binds the
 * list and the dialog's fields to it and starts the first read. Add and Add Default Route open the
 * dialog modally in its two modes, and the dialog's Set writes through this window's Frame and
 * Request. Delete sends a delete for the selected row; FormClose drops Request.
 */
#include "forms/l3sys/IPStaticRouteUnit.h"

#include "forms/WindowLayout.h"
#include "forms/l3sys/IpStaticRouteEditUnit.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "mibdefs/Oid_routing.h"
#include "vcl/Dialogs.h"

TIpStaticRouteForm* IpStaticRouteForm = nullptr;

namespace {

// Message that Admit is given by the commands that need a complete read; Refresh passes an empty
// one.
const char* const NotComplete = "Get data not complete";

} // namespace

// Here scaling runs in the constructor, after every control is placed; ReadFinished starts false
// and RefuseCloseWhileReading is set, both before any read begins.
TIpStaticRouteForm::TIpStaticRouteForm(TComponent* AOwner) : TForm(AOwner), Frame(this) {
    SetCaption("IP Static Routing Table");
    SetPosition(poMainFormCenter);
    SetClientWidth(680);
    SetClientHeight(330);

    StatusBar1 = layout::StatusBar(this, this);
    StatusBar1->Panels()->Items(0)->SetWidth(600);
    // Panel1 is right-aligned and ListView1 client-aligned, so the list fills whatever the
    // 130-wide panel leaves.
    Panel1 = layout::Place<TPanel>(this, this, "Panel1", 550, 0, 130, 311);
    Panel1->SetAlign(alRight);
    Panel1->SetBevelOuter(bvNone);
    StaticText1 = layout::Place<TStaticText>(this, Panel1, "StaticText1", 27, 12, 76, 20);
    StaticText1->SetAutoSize(false);
    StaticText1->SetAlignment(taCenter);
    StaticText1->SetBorderStyle(sbsSunken);
    StaticText1->SetCaption("0");
    Label1 = layout::Label(this, Panel1, "Label1", "Samples", 45, 36);
    GetButton = layout::Button(this, Panel1, "GetButton", "Refresh", 10, 64, 112);
    btnDefaultRoute = layout::Button(this, Panel1, "btnDefaultRoute", "Add Default Route", 10, 96, 112);
    AddButton = layout::Button(this, Panel1, "AddButton", "Add", 10, 128, 112);
    DeleteButton = layout::Button(this, Panel1, "DeleteButton", "Delete", 10, 160, 112);
    CloseButton = layout::Button(this, Panel1, "CloseButton", "Close", 10, 192, 112);
    ListView1 = layout::Place<TListView>(this, this, "ListView1", 0, 0, 560, 311);
    ListView1->SetAlign(alClient);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    btnDefaultRoute->OnClick = [this](TObject* s) { btnDefaultRouteClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    ListView1->OnSelectItem = [this](TObject* s, TListItem* i, bool on) { ListView1SelectItem(s, i, on); };

    ScaleDesignedForm(this);
    Frame.ReadFinished = false;
    Frame.RefuseCloseWhileReading = true;
    Frame.SetStatusBar(StatusBar1);
}

void TIpStaticRouteForm::FormCreate(TObject*) {
    btnDefaultRoute->SetEnabled(true);
    Frame.Guard([this] {
        // The dialog's owner is this window: its Set finds Request and Frame by casting Owner()
        // back to TIpStaticRouteForm.
        auto* dialog = new TIpStaticRouteEditForm(this);
        IpStaticRouteEditForm = dialog;
        Frame.AdoptDialog(dialog, &IpStaticRouteEditForm);
        Request = Frame.AddRequest(IpStaticRouteRowStatusVarDefs, MVT_UMV, 3);
        Request->BindListView(ListView1, true);
        // Addresses and masks stay readable in full.
        for (int i = 0; i < ListView1->Columns()->Count(); ++i)
            if (const int w = ListView1->Columns()->Items(i)->Width(); w > 0 && w < 100)
                ListView1->Columns()->Items(i)->SetWidth(100);
        Request->BindEdits(RtDest, "%s{l16}", dialog->DesEdit);
        Request->BindEdits(RtMask, "%s{l16}", dialog->MaskEdit);
        Request->BindEdits(RtNextHop, "%s{l16}", dialog->NextHopEdit);
        Request->BindComboBox(RtBackup, dialog->BakeupComboBox);
        Request->BindEdits(RtMetric, "%i{n1x65535l5}", dialog->MetricEdit);
        Request->BindComboBox(RtStatus, dialog->cbxStatus);
        Request->BindEdits(RtWeight, "%i{n0x4l1}", dialog->edtWeight);
        // A number out of range stays typed, named, for Set to refuse again.
        NameFields(Request, {{dialog->MetricEdit, "Metric"}, {dialog->edtWeight, "Weight"}});
        // The weight field is created hidden in the dialog and shown here once bound.
        dialog->edtWeight->SetVisible(true);
        dialog->lblWeight->SetVisible(true);
        Frame.ReportTo(Request);
        // Wraps the frame's result handler so that each read result re-enables Add Default Route
        // before the frame's handler runs.
        Request->OnGetResult = [this, flag = Frame.ReadResultHandler()](KvSNMPRequest2Controls* sender,
                                                                        const KvSNMPError* error) {
            btnDefaultRoute->SetEnabled(true);
            flag(sender, error);
        };
        Frame.BindSampleCounter(ListView1, StaticText1);
        Frame.StartRead(Request);
    });
    DeleteButton->SetEnabled(false);
    Frame.UpdateSampleCounter();
}

void TIpStaticRouteForm::ListView1SelectItem(TObject*, TListItem*, bool) {
    // Follows the list's current selection rather than the event's flag.
    DeleteButton->SetEnabled(ListView1->Selected() != nullptr);
}

void TIpStaticRouteForm::ListView1Change(TObject*) {
    Frame.UpdateSampleCounter();
}

void TIpStaticRouteForm::GetButtonClick(TObject*) {
    // An empty message is passed, unlike the other commands, which pass NotComplete.
    if (!Frame.Admit(Request, "")) return;
    Frame.Guard([this] { Frame.StartRead(Request); });
    DeleteButton->SetEnabled(false);
}

void TIpStaticRouteForm::AddButtonClick(TObject*) {
    if (!Frame.Admit(Request, NotComplete)) return;
    TIpStaticRouteEditForm* dialog = IpStaticRouteEditForm;
    // The dialog exists only once FormCreate's guarded block has made it.
    if (!dialog) return;
    Frame.Guard([&] {
        dialog->Mode = TIpStaticRouteEditForm::Add;
        dialog->SetCaption(Caption() + " (Add)");
        dialog->ShowModal();
    });
    // The window may have closed during the modal dialog; the list is then left alone.
    if (Frame.Closing()) return;
    ListView1->SetSelected(nullptr);
    DeleteButton->SetEnabled(false);
}

void TIpStaticRouteForm::btnDefaultRouteClick(TObject*) {
    // The flag first; the busy request after the caption.
    if (!Request || Frame.Closing()) return;
    // The message shows only when the read is unfinished and the frame is not idle; either one
    // alone lets the call on to Admit below.
    if (!Frame.ReadFinished && !Frame.Idle()) return ShowMessage(NotComplete);
    TIpStaticRouteEditForm* dialog = IpStaticRouteEditForm;
    if (!dialog) return;
    // Mode and caption are set before Admit, so a refusal still leaves them in the dialog.
    dialog->Mode = TIpStaticRouteEditForm::AddDefaultRoute;
    dialog->SetCaption(Caption() + " (Add Default Route)");
    if (!Frame.Admit(Request, NotComplete)) return;
    Frame.Guard([&] { dialog->ShowModal(); });
    if (Frame.Closing()) return;
    ListView1->SetSelected(nullptr);
    DeleteButton->SetEnabled(false);
    // A write from the dialog has started its own read; a second one would
    // meet it.
    if (Request && Frame.ReadFinished && !TFeatureFrame::IsBusy(Request))
        Frame.Guard([this] { Frame.StartRead(Request); });
}

void TIpStaticRouteForm::DeleteButtonClick(TObject*) {
    // With no selection only the message shows, yet the selection reset below still runs.
    if (!ListView1->Selected()) {
        ShowMessage("Choose the item first.");
    } else {
        if (!Frame.Admit(Request, NotComplete)) return;
        TIpStaticRouteEditForm* dialog = IpStaticRouteEditForm;
        // The status combo lives in the dialog, so without the dialog nothing is written.
        if (dialog)
            Frame.Guard(
                [&] { Frame.Write(Request, TWrite::Delete(RtStatus, dialog->cbxStatus, kValidInvalid)); });
    }
    if (Frame.Closing()) return;
    ListView1->SetSelected(nullptr);
    DeleteButton->SetEnabled(false);
    Frame.UpdateSampleCounter();
}

void TIpStaticRouteForm::CloseButtonClick(TObject*) {
    Close();
}

void TIpStaticRouteForm::FormCloseQuery(TObject*, bool& CanClose) {
    // Frame.CloseQuery alone decides whether the window may close.
    CanClose = Frame.CloseQuery();
}

void TIpStaticRouteForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(ListView1);
    // btnDefaultRouteClick and the dialog's Set both test Request, so after closing they write
    // nothing.
    Request = nullptr;
}

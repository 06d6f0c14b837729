/*
 * Runs the IP interface table window: one request, bound to the list view for reading and to the
 * row dialog's fields for writing. FormCreate makes the dialog, the request and the bindings
 * inside the frame's guard, then starts the first read. Add, Edit and Delete each pass the frame's
 * Admit check before acting. AccessFlags holds each variable's access bits from the moment the
 * request is made. SkipEmptyAddress marks the address pair invalid before an Add, and
 * RestoreAccessFlags puts the saved bits back after writes, so one write's exclusions don't carry
 * into the next.
 */
#include "forms/l3sys/IPCtrlUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "forms/l3sys/IPCtrlEditUnit.h"
#include "gui/MainUnitState.h"
#include "mibdefs/Oid_routing.h"
#include "vcl/Dialogs.h"

TIpCtrlForm* IpCtrlForm = nullptr;

namespace {
// Listed in the enum's order, which is also the column order CheckVlanName assumes when it reads
// the VLAN as sub-item IpcVlan - 1.
constexpr TColumnName Columns[] = {{IpcName, "Interface Name"},
                                   {IpcIndex, "Index"},
                                   {IpcAddress, "IP Address"},
                                   {IpcMask, "IP Subnet Mask"},
                                   {IpcVlan, "VLAN Name"},
                                   {IpcSecondary, "Secondary"},
                                   {IpcMode, "Mode"},
                                   {IpcAdmin, "Admin State"},
                                   {IpcIpv4Admin, "IPv4 Admin State"},
                                   {IpcMtu, "IP MTU"},
                                   {IpcBroadcast, "Directed Broadcast State"},
                                   {IpcProxyArp, "Proxy ARP"},
                                   {IpcIpv6Admin, "IPv6 Admin State"},
                                   {IpcIpv6Auto, "IPv6 Link Local Auto State"},
                                   {IpcIpv6Address, "IPv6 LinkLocal Address"},
                                   {IpcIpv6Prefix, "IPv6 LinkLocal Prefix Length "},
                                   {IpcLocalProxyArp, "Local Proxy Arp"},
                                   {IpcDhcpv6Client, "DHCPv6 Client State"},
                                   {IpcStatus, "Status"}};

const char* const NotComplete = "Get data not complete";
// Caption of the interface that can't be deleted; the select handler and CanDeleteInterface both
// compare against it exactly.
const char* const SystemInterface = "System";

// A null control, or a control that is not a check box, counts as unticked.
bool TickedAndEnabled(const TControl* box) {
    auto* check = dynamic_cast<const TCheckBox*>(box);
    return check && check->Checked() && check->Enabled();
}

} // namespace

TIpCtrlForm::TIpCtrlForm(TComponent* AOwner) : TBasicForm(AOwner), Frame(this) {
    ExpectColumns(IpCtrlVarDefs, Columns);
    SetCaption("IP Control Table");
    SetPosition(poMainFormCenter);
    SetClientWidth(700);
    SetClientHeight(360);

    stbResult = layout::StatusBar(this, this, "stbResult");
    stbResult->Panels()->Items(0)->SetWidth(600);
    Panel1 = layout::Place<TPanel>(this, this, "Panel1", 604, 0, 96, 341);
    Panel1->SetAlign(alRight);
    Panel1->SetBevelOuter(bvNone);
    StaticText1 = layout::Place<TStaticText>(this, Panel1, "StaticText1", 12, 12, 70, 20);
    StaticText1->SetAutoSize(false);
    StaticText1->SetAlignment(taCenter);
    StaticText1->SetBorderStyle(sbsSunken);
    StaticText1->SetCaption("0");
    Label1 = layout::Label(this, Panel1, "Label1", "Samples", 26, 36);
    btnRefresh = layout::Button(this, Panel1, "btnRefresh", "Refresh", 10, 64);
    btnEdit = layout::Button(this, Panel1, "btnEdit", "Edit", 10, 96);
    btnAdd = layout::Button(this, Panel1, "btnAdd", "Add", 10, 128);
    btnDel = layout::Button(this, Panel1, "btnDel", "Delete", 10, 160);
    btnStop = layout::Button(this, Panel1, "btnStop", "Stop", 10, 192);
    btnClose = layout::Button(this, Panel1, "btnClose", "Close", 10, 224);
    ListView1 = layout::Place<TListView>(this, this, "ListView1", 0, 0, 604, 341);
    ListView1->SetAlign(alClient);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    btnRefresh->OnClick = [this](TObject* s) { btnRefreshClick(s); };
    btnEdit->OnClick = [this](TObject* s) { btnEditClick(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnDel->OnClick = [this](TObject* s) { btnDelClick(s); };
    btnStop->OnClick = [this](TObject* s) { btnStopClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnDblClick = [this](TObject* s) { ListView1DblClick(s); };
    ListView1->OnSelectItem = [this](TObject* s, TListItem* i, bool on) { ListView1SelectItem(s, i, on); };

    btnDel->SetEnabled(false);
    btnEdit->SetEnabled(false);
    btnRefresh->SetEnabled(true);
    btnAdd->SetEnabled(true);
    // Until the first read finishes, Add and Edit report the data as incomplete unless the frame
    // is idle.
    Frame.ReadFinished = false;
    Frame.RefuseCloseWhileReading = true;
    Frame.SetStatusBar(stbResult);
}

void TIpCtrlForm::FormCreate(TObject*) {
    Frame.Guard([this] {
        // The dialog is owned by this window, so its Owner() casts find the table; AdoptDialog
        // also receives the global's address.
        auto* dialog = new TIPCtrlEdtForm(this);
        IPCtrlEdtForm = dialog;
        Frame.AdoptDialog(dialog, &IPCtrlEdtForm);
        Request = Frame.AddRequest(IpCtrlVarDefs, MVT_UMV, 1);
        // Taken right after the request is made, before any write has changed a variable's bits.
        SaveAccessFlags();
        // After binding, columns between 1 and 99 pixels wide are widened to 100, while a
        // zero-width column keeps its width.
        Request->BindListView(ListView1, true);
        // Addresses and masks stay readable in full.
        for (int i = 0; i < ListView1->Columns()->Count(); ++i)
            if (const int w = ListView1->Columns()->Items(i)->Width(); w > 0 && w < 100)
                ListView1->Columns()->Items(i)->SetWidth(100);
        TIPCtrlEdtForm* d = dialog;
        // Bound in enum order, which is what SkippedFields relies on when it reads FieldCheckBoxes
        // by variable index. The name uses the dialog's always-ticked CheckBox1.
        BindEditField(Request, IpcName, "%s{l12}", d->edtInterface, d->CheckBox1);
        BindEditField(Request, IpcIndex, "%i{n0x65535l5}", d->edtIndex, nullptr);
        BindEditField(Request, IpcAddress, "%s{l16}", d->edtIPAddr, d->CheckBox2);
        BindEditField(Request, IpcMask, "%s{l16}", d->edtMask, d->CheckBox3);
        BindEditField(Request, IpcVlan, "%s{l32}", d->edtVlan, d->CheckBox4);
        BindComboField(Request, IpcSecondary, d->cbxSecondary, d->CheckBox5);
        BindComboField(Request, IpcMode, d->cbxMode, d->CheckBox6);
        BindComboField(Request, IpcAdmin, d->cbxAdmin, d->CheckBox7);
        BindComboField(Request, IpcIpv4Admin, d->cbxIpv4Admin, d->CheckBox8);
        BindEditField(Request, IpcMtu, "%s{l4}", d->IPMTUEdit, d->CheckBox15);
        BindComboField(Request, IpcBroadcast, d->BroadcastState, d->CheckBox14);
        BindComboField(Request, IpcProxyArp, d->ProxyARPComboBox, d->CheckBox9);
        BindComboField(Request, IpcIpv6Admin, d->cbxIpv6Admin, d->CheckBox11);
        BindComboField(Request, IpcIpv6Auto, d->IPv6AutoStateComboBox, d->CheckBox12);
        BindEditField(Request, IpcIpv6Address, "%s{l32f}", d->edtIpv6Addr, nullptr);
        BindEditField(Request, IpcIpv6Prefix, "%i{n0x128l3}", d->edtIPv6Prefix, nullptr);
        BindComboField(Request, IpcLocalProxyArp, d->ProxyARPStateComboBox, d->CheckBox10);
        BindComboField(Request, IpcDhcpv6Client, d->DhcpclientState, d->CheckBox16);
        // The status is bound last, and SkippedFields stops before it, so an unticked box can
        // never leave it out.
        BindComboField(Request, IpcStatus, d->cbxState, d->CheckBox13);
        FieldCount = IpcFieldCount;
        // Only the first variable, the name, forms the row key.
        FieldKeyCount = 1;
        RowStatusIndex = IpcStatus;
        FieldCheckBoxes->Add(nullptr);
        ValueControls->Add(nullptr);
        // Status lines, a failed read's among them, go to the panel the
        // user sees: the bar's own text is hidden behind its panels.
        Frame.ReportTo(Request);
        // After each read, Add is enabled and Delete disabled before the frame's own handler runs,
        // so a row must be selected again before it can be deleted.
        Request->OnGetResult = [this, flag = Frame.ReadResultHandler()](KvSNMPRequest2Controls* sender,
                                                                        const KvSNMPError* error) {
            btnAdd->SetEnabled(true);
            btnDel->SetEnabled(false);
            flag(sender, error);
        };
        Frame.BindSampleCounter(ListView1, StaticText1);
        Frame.StartRead(Request);
    });
    // Runs outside the guard, after the first read has been started.
    Frame.UpdateSampleCounter();
}

// Appends one entry per variable in list order, so entry i belongs to variable i; FormCreate calls
// this once.
void TIpCtrlForm::SaveAccessFlags() {
    const KvSNMPVarList& list = Request->Request.VarList;
    for (int i = 0; i < list.GetCount(); ++i)
        AccessFlags.push_back(list.GetVar(i)->Access);
}

void TIpCtrlForm::RestoreAccessFlags() {
    // Does nothing once FormClose has dropped the request.
    if (!Request) return;
    KvSNMPVarList& list = Request->Request.VarList;
    // Stops at whichever is shorter, the variable list or the saved flags.
    for (int i = 0; i < list.GetCount() && size_t(i) < AccessFlags.size(); ++i)
        list.GetVar(i)->Access = AccessFlags[size_t(i)];
    // Then clears the invalid bit on every variable from the index up to, but not including, the
    // status, whatever was saved; the name and the status keep their saved bits.
    for (int i = IpcIndex; i < IpcStatus && i < list.GetCount(); ++i)
        list.GetVar(i)->Access &= ~uint32_t(invalid);
}

void TIpCtrlForm::SkipEmptyAddress() {
    TIPCtrlEdtForm* dialog = IPCtrlEdtForm;
    // Acts only when both the address and the mask are empty; if either has text, the pair is
    // written as typed.
    if (!Request || !dialog || !dialog->edtIPAddr->Text().empty() || !dialog->edtMask->Text().empty()) return;
    for (int i : {int(IpcAddress), int(IpcMask)})
        Request->Request.VarList.GetVar(i)->Access |= invalid;
}

// For example, with CheckBox2 unticked the result holds IpcAddress (2). The name (0) and the
// status (18) are never looked at.
std::vector<int> TIpCtrlForm::SkippedFields() const {
    std::vector<int> skipped;
    for (int i = IpcIndex; i < IpcStatus; ++i) {
        auto* box =
            i < FieldCheckBoxes->Count() ? static_cast<TControl*>(FieldCheckBoxes->Items(i)) : nullptr;
        // Fields without a box are read-only: never written anyway.
        if (!box) continue;
        if (!TickedAndEnabled(box)) skipped.push_back(i);
    }
    return skipped;
}

void TIpCtrlForm::btnRefreshClick(TObject*) {
    // Admit receives no message here, unlike in Add, Edit and Delete.
    if (!Frame.Admit(Request, "")) return;
    Frame.Guard([this] { Frame.StartRead(Request); });
}

void TIpCtrlForm::btnAddClick(TObject*) {
    // The flag first; the busy request after the caption.
    if (!Request || Frame.Closing()) return;
    if (!Frame.ReadFinished && !Frame.Idle()) return ShowMessage(NotComplete);
    TIPCtrlEdtForm* dialog = IPCtrlEdtForm;
    if (!dialog) return;
    dialog->SetCaption("IP Control Table: " + AgentIpText + " (Add)");
    if (!Frame.Admit(Request, NotComplete)) return;
    Frame.Guard([&] {
        // Mode must be set before ShowModal, because FormActivate runs when the dialog comes up
        // and branches on it.
        dialog->Mode = 0;
        dialog->ShowModal();
    });
}

void TIpCtrlForm::ShowEditDialog() {
    // The flag first; the busy request after the caption.
    if (!Request || Frame.Closing()) return;
    if (!Frame.ReadFinished && !Frame.Idle()) return ShowMessage(NotComplete);
    if (!ListView1->Selected()) return;
    TIPCtrlEdtForm* dialog = IPCtrlEdtForm;
    if (!dialog) return;
    dialog->SetCaption("IP Control Table: " + AgentIpText + " (Edit)");
    if (!Frame.Admit(Request, NotComplete)) return;
    Frame.Guard([&] {
        dialog->Mode = 1;
        dialog->ShowModal();
    });
    // If the window began closing while the dialog was up, its controls are left alone. Otherwise
    // the selection is dropped, and Edit and Delete wait for a new one.
    if (Frame.Closing()) return;
    ListView1->SetSelected(nullptr);
    btnEdit->SetEnabled(false);
    btnDel->SetEnabled(false);
}

void TIpCtrlForm::btnEditClick(TObject*) {
    ShowEditDialog();
}

void TIpCtrlForm::ListView1DblClick(TObject*) {
    ShowEditDialog();
}

// Returns true only for a selected row whose caption isn't "System"; an empty list or no selection
// gives false with no message.
bool TIpCtrlForm::CanDeleteInterface() {
    if (ListView1->Items()->Count() == 0) return false;
    TListItem* item = ListView1->Selected();
    if (item && item->Caption() == SystemInterface) {
        ShowMessage("The system IP interface can't be deleted.");
        return false;
    }
    return item != nullptr;
}

void TIpCtrlForm::btnDelClick(TObject*) {
    // The checks run left to right and stop at the first failure: no selection shows nothing, and
    // Admit's message comes before the System-interface one.
    if (ListView1->Selected() && Frame.Admit(Request, NotComplete) && CanDeleteInterface() && IPCtrlEdtForm) {
        // The dialog's hidden status combo is the control handed to the delete write for the
        // status variable.
        TComboBox* status = IPCtrlEdtForm->cbxState;
        // The destroy goes out blocking; the re-read is asynchronous again.
        Frame.Guard([&] { Frame.Write(Request, TWrite::Delete(IpcStatus, status).Blocked()); });
        // Runs whether or not the guarded write went through, so the bits are back in place for
        // the next write.
        RestoreAccessFlags();
    }
    // Delete stays disabled afterwards, even when nothing was deleted, until a row is selected
    // again.
    btnDel->SetEnabled(false);
}

void TIpCtrlForm::btnStopClick(TObject*) {
    Frame.Stop(Request);
}

void TIpCtrlForm::btnCloseClick(TObject*) {
    Close();
}

void TIpCtrlForm::ListView1SelectItem(TObject*, TListItem*, bool) {
    TListItem* item = ListView1->Selected();
    // Add is offered only when nothing is selected, Delete only for a selected row other than
    // "System", and Edit for any selected row.
    btnDel->SetEnabled(item && item->Caption() != SystemInterface);
    btnAdd->SetEnabled(!item);
    btnEdit->SetEnabled(item != nullptr);
}

void TIpCtrlForm::ListView1Change(TObject*) {
    Frame.UpdateSampleCounter();
}

void TIpCtrlForm::FormCloseQuery(TObject*, bool& CanClose) {
    // The frame alone decides whether the window may close.
    CanClose = Frame.CloseQuery();
}

void TIpCtrlForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(ListView1);
    // Nulled after the frame closes, so from here on RestoreAccessFlags, Add and Edit return at
    // once.
    Request = nullptr;
}

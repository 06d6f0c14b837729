/*
 * Builds and drives the shared LLDP TLV configuration window from a shape. The window has a port
 * list, a bottom editor with the port, optionally the two state combos, and the TLV names text,
 * plus Refresh, Edit, Stop and Close. FormCreate gets the dialog and request from the subclass,
 * binds the list and editor controls to the request's variables, and starts the first read. A list
 * click enables Edit, a click in the names text opens the dialog, and Edit hands the selected row
 * to the base write. Before the Set, PrepareTLVSet copies the row and the editor texts into the
 * variables and encodes the names into the octet.
 */
#include "forms/l2/LLDPTLVConfigFormBase.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "vcl/Dialogs.h"

namespace {
// The port, then (in the tables with state combos) its two state columns.
enum { VarPort, VarAdminState, VarNotification };
// The port is always expected as the first column; the state columns are checked only when the
// shape has the combos.
constexpr TColumnName PortColumns[] = {{VarPort, "Port Number"}};
constexpr TColumnName StateColumns[] = {{VarAdminState, "Administration State"},
                                        {VarNotification, "Notification Enable"}};
} // namespace

using namespace layout;

TLLDPTLVConfigFormBase::TLLDPTLVConfigFormBase(TComponent* AOwner, const TLLDPTLVConfigShape& shape)
    : TLLDPConfigFormBase(AOwner, "Get data not complete", false), FShape(shape) {
    ExpectColumns(shape.Defs, PortColumns);
    if (shape.StateCombos) ExpectColumns(shape.Defs, StateColumns);
    SetName(shape.FormName);
    SetPosition(poMainFormCenter);
    SetWidth(shape.Width);
    SetHeight(shape.Height);

    StatusBar1 = StatusBar(this, this);
    TPanel* column = ColumnPanel(this, "ButtonPanel", 100);
    const TButtonColumn buttons{this, column, 12, 12};
    GetButton = buttons.Button(0, "GetButton", "Refresh");
    EditButton = buttons.Button(1, "EditButton", shape.EditCaption);
    StopButton = buttons.Button(2, shape.StopName, "Stop");
    CloseButton = buttons.Button(3, "CloseButton", "Close");
    WriteButton = EditButton;
    StaticText1 = buttons.SampleBox(4, "StaticText1");

    // The editor is 124 high with the two combo rows and 70 without them.
    EditorPanel = Panel(this, this, "EditorPanel", alBottom, shape.StateCombos ? 124 : 70);
    PortEditLabel = Label(this, EditorPanel, "PortEditLabel", "Port Number", 12, 12);
    PortText = Shown(this, EditorPanel, "PortText", 150, 11, 80);
    PortText->SetBorderStyle(sbsSunken);
    // Rows start at 38 and step by 28, so the names row sits at 38 without combos and at 94 with
    // them.
    int top = 38;
    if (shape.StateCombos) {
        Label(this, EditorPanel, "AdminStateLabel", "Administration State", 12, top + 3);
        AdminStateComboBox = Combo(this, EditorPanel, "AdminStateComboBox", 150, top, 140);
        top += 28;
        Label(this, EditorPanel, "NotificationLabel", "Notification Enable", 12, top + 3);
        NotificationComboBox = Combo(this, EditorPanel, "NotificationComboBox", 150, top, 140);
        top += 28;
    }
    Label(this, EditorPanel, "TLVsLabel", "TLVs TX Enable", 12, top + 3);
    // The names text ends 280 short of the window width, giving 419 in the 699-wide port table and
    // 215 in the 495-wide 802.3 one.
    TLVsEdit = Edit(this, EditorPanel, "TLVsEdit", 150, top, shape.Width - 280);

    ListView1 = ReportList(this, this, "ListView1", alClient);

    // The read gate starts unset because no read has finished yet.
    Frame.ReadFinished = false;
    ScaleDesignedForm(this);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    TLVsEdit->OnClick = [this](TObject* s) { TLVsEditClick(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    EditButton->OnClick = [this](TObject* s) { EditButtonClick(s); };
    StopButton->OnClick = [this](TObject* s) { StopButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
}

TLLDPTLVConfigFormBase::~TLLDPTLVConfigFormBase() = default;

void TLLDPTLVConfigFormBase::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Frame.BindSampleCounter(ListView1, StaticText1);
    const bool ok = Frame.Guard([&] {
        // If a guarded step fails, FDialog can stay null, and a names click then shows nothing.
        FDialog = CreateDialog();
        FRequest = CreateRequest();
        FRequest->BindListView(ListView1, true);
        FRequest->BindStaticText(VarPort, PortText);
        // The combos are bound to variables 1 and 2 only when the shape has them; otherwise both
        // stay null.
        if (FShape.StateCombos) {
            FRequest->BindComboBox(VarAdminState, AdminStateComboBox);
            FRequest->BindComboBox(VarNotification, NotificationComboBox);
        }
        FRequest->BindEdits(FShape.TLVIndex, "%s{l256}", TLVsEdit);
        Frame.UseReadFlag(FRequest);
        FRequest->OnSetResult = Frame.WriteResultHandler();
        // Edit stays off until a row is selected.
        EditButton->SetEnabled(false);
        PortEditLabel->SetEnabled(false);
        Frame.ReportTo(FRequest);
        Frame.StartRead(FRequest);
    });
    // A failed setup leaves Edit off.
    if (!ok) EditButton->SetEnabled(false);
    Frame.UpdateSampleCounter();
}

void TLLDPTLVConfigFormBase::ListView1Click(TObject*) {
    // Edit follows the selection: it turns on for a selected row and off when the click clears the
    // selection.
    EditButton->SetEnabled(ListView1->Selected() != nullptr);
}

void TLLDPTLVConfigFormBase::TLVsEditClick(TObject*) {
    Frame.Guard([&] {
        // A names click turns Edit on even with no row selected; the base write then returns at
        // once unless a row is selected.
        if (!EditButton->Enabled()) EditButton->SetEnabled(true);
        if (FDialog) FDialog->ShowModal();
    });
}

void TLLDPTLVConfigFormBase::GetButtonClick(TObject*) {
    Refresh();
}

// The base write calls this just before the Set.
void TLLDPTLVConfigFormBase::BeforeWrite() {
    PortEditLabel->SetEnabled(false);
}

void TLLDPTLVConfigFormBase::EditButtonClick(TObject*) {
    WriteSelected();
}

void TLLDPTLVConfigFormBase::ClearEditor() {
    PortText->SetCaption(" ");
    // The combos exist only with StateCombos, hence the null checks.
    if (AdminStateComboBox) AdminStateComboBox->SetItemIndex(-1);
    if (NotificationComboBox) NotificationComboBox->SetItemIndex(-1);
    TLVsEdit->SetText("");
    // Emptying the editor also turns Edit off until a row is selected again.
    EditButton->SetEnabled(false);
    Frame.UpdateSampleCounter();
}

void TLLDPTLVConfigFormBase::PrepareTLVSet(KvSNMPRequest2Edits* request) {
    // With a list bound, the selected row is copied into the variables first, so the editor values
    // below override the row's own values.
    if (request->ListView) request->SelectedRowToValues();
    KvSNMPVarList& list = request->Request.VarList;
    if (FShape.StateCombos) {
        list.GetVar(VarAdminState)->Value = AdminStateComboBox->Text();
        list.GetVar(VarNotification)->Value = NotificationComboBox->Text();
    }
    // For example, "Port Description,System Capabilities" gives 0x80|0x10 and is written as "90".
    list.GetVar(FShape.TLVIndex)->Value = EncodeBitNames(TLVsEdit->Text(), FShape.Names);
}

/*
 * Builds one window for the three LLDP 802.1 transmit tables, and only the shape passed in differs
 * between them. The window holds a list of rows and an editor panel showing the selected row's
 * port and entry, with a combo for the transmit state. FormCreate binds the request's port, entry
 * and transmit columns to those controls and starts the first read. Refresh and Set go through
 * Refresh and WriteSelected of TLLDPConfigFormBase. ClearEditor and BeforeRead override hooks of
 * that base class.
 */
#include "forms/l2/LLDPdot1ConfigFormBase.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"

namespace {
// Columns every LLDP 802.1 transmit table shares: port, entry, transmit state.
enum { VarPort, VarEntry, VarTransmit };
// Names repeat an index because each table has one port, one entry and one transmit column under
// its own headings. For example, "Protocol Index" and "VLAN ID" both name column 1.
constexpr TColumnName Columns[] = {
    {VarPort, "Port Number"},     {VarEntry, "Protocol Index"},      {VarEntry, "VLAN ID"},
    {VarTransmit, "Protocol TX"}, {VarTransmit, "Protocol VLAN TX"}, {VarTransmit, "VLAN Name TX"}};
} // namespace

using namespace layout;

TLLDPDot1ConfigFormBase::TLLDPDot1ConfigFormBase(TComponent* AOwner, const TLLDPDot1ConfigShape& shape)
    : TLLDPConfigFormBase(AOwner, "Get data not complete!", true), FShape(shape) {
    ExpectColumns(shape.Defs, Columns);
    SetName(shape.FormName);
    SetPosition(poMainFormCenter);
    SetWidth(shape.Width);
    SetHeight(shape.Height);
    StatusBar1 = StatusBar(this, this);
    TPanel* column = ColumnPanel(this, "ButtonPanel", 100);
    const TButtonColumn buttons{this, column, 12, 12};
    RefreshButton = buttons.Button(0, "RefreshButton", "Refresh");
    SetButton = buttons.Button(1, "SetButton", "Set");
    StopButton = buttons.Button(2, "StopButton", "Stop");
    CloseButton = buttons.Button(3, "CloseButton", "Close");
    // The base class's WriteButton is pointed at the Set button itself.
    WriteButton = SetButton;
    StaticText1 = buttons.SampleBox(4, "StaticText1");

    // The editor panel is 96 pixels tall at the bottom, and its three rows sit 28 pixels apart:
    // 12, 40 and 68.
    EditorPanel = Panel(this, this, "EditorPanel", alBottom, 96);
    Label1 = Label(this, EditorPanel, "Label1", "Port Number", 12, 12);
    Label2 = Label(this, EditorPanel, "Label2", shape.IndexLabel, 12, 40);
    Label3 = Label(this, EditorPanel, "Label3", shape.TXLabel, 12, 68);
    PortNumberText = Shown(this, EditorPanel, "PortNumberText", 130, 11, 80);
    IndexText = Shown(this, EditorPanel, "IndexText", 130, 39, 80);
    PortNumberText->SetBorderStyle(sbsSunken);
    IndexText->SetBorderStyle(sbsSunken);
    TXComboBox = Combo(this, EditorPanel, "TXComboBox", 130, 65, 100);

    ListView1 = ReportList(this, this, "ListView1", alClient);
    Frame.ReadFinished = false;
    ScaleDesignedForm(this);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    RefreshButton->OnClick = [this](TObject* s) { RefreshButtonClick(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    StopButton->OnClick = [this](TObject* s) { StopButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
}

void TLLDPDot1ConfigFormBase::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Frame.BindSampleCounter(ListView1, StaticText1);
    Frame.Guard([&] {
        FRequest = Frame.AddRequest(FShape.Defs, MVT_UMV, 2);
        FRequest->BindListView(ListView1, true);
        // Port and entry go to display-only static texts and the transmit state to the combo,
        // which is the one editable field.
        FRequest->BindStaticText(VarPort, PortNumberText);
        FRequest->BindStaticText(VarEntry, IndexText);
        FRequest->BindComboBox(VarTransmit, TXComboBox);
        Frame.ReportTo(FRequest);
        Frame.UseReadFlag(FRequest);
        FRequest->OnSetResult = Frame.WriteResultHandler();
        Frame.StartRead(FRequest);
    });
    // Set stays disabled until a row is clicked. The two display-only labels are dimmed here and
    // again on each click and before each read.
    SetButton->SetEnabled(false);
    Label1->SetEnabled(false);
    Label2->SetEnabled(false);
    Frame.UpdateSampleCounter();
}

void TLLDPDot1ConfigFormBase::ListView1Click(TObject*) {
    // This runs on OnClick, so Set follows whatever selection remains after the click, including
    // none.
    SetButton->SetEnabled(ListView1->Selected() != nullptr);
    Label1->SetEnabled(false);
    Label2->SetEnabled(false);
}

void TLLDPDot1ConfigFormBase::RefreshButtonClick(TObject*) {
    Refresh();
}

void TLLDPDot1ConfigFormBase::BeforeRead() {
    Label1->SetEnabled(false);
    Label2->SetEnabled(false);
}

void TLLDPDot1ConfigFormBase::SetButtonClick(TObject*) {
    WriteSelected();
}

void TLLDPDot1ConfigFormBase::ClearEditor() {
    IndexText->SetCaption(" ");
    PortNumberText->SetCaption(" ");
    // An item index of -1 leaves the combo with no choice shown.
    TXComboBox->SetItemIndex(-1);
    SetButton->SetEnabled(false);
    Frame.UpdateSampleCounter();
}

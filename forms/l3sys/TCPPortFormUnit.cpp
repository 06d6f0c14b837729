/*
 * Edits the Telnet and Web states and their TCP ports as one group of scalar values, each with its
 * own tick box. Set Checked writes only the ticked values and then reads them all back. The
 * constructor builds the rows and buttons through Shape. FormCreate binds each value to its
 * control and its box, then reads once. Changing a state combo to disabled empties and locks that
 * service's port and port box, and enabled unlocks them.
 */
#include "forms/l3sys/TCPPortFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "mibdefs/Oid_mainunit.h"

#include <utility>

TTCPWEBForm* TCPWEBForm = nullptr;

namespace {
enum { TelnetState, TelnetPort, WebState, WebPort };
constexpr TColumnName Columns[] = {{TelnetState, "Telnet State"},
                                   {TelnetPort, "Telnet Tcp Port"},
                                   {WebState, "Web State"},
                                   {WebPort, "Web Tcp Port"}};
} // namespace

TTCPWEBForm::TTCPWEBForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(TCPWEBVarDefs, Columns);
    SetName("TCPWEBForm");
    SetCaption("TCP/WEB Port Table");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsSingle);
    Shape.ValueLeft = 130;
    Shape.ValueWidth = 130;
    // The Telnet rows are labelled beside their boxes; the Web boxes carry
    // their own captions.
    const auto labelledBox = [this](const char* boxName, const char* labelName, const char* caption) {
        TCheckBox* box = Shape.RowBox(boxName, "");
        box->SetWidth(17);
        layout::Label(this, box->Parent(), labelName, caption, box->Left() + 20, box->Top() + 1);
        return box;
    };
    CheckBox1 = labelledBox("CheckBox1", "Label1", "Telnet State");
    TCPcbx = Shape.RowCombo("TCPcbx");
    CheckBox2 = labelledBox("CheckBox2", "Label2", "Telnet Port");
    TCPPortEdit = Shape.RowEdit("TCPPortEdit");
    CheckBox3 = Shape.RowBox("CheckBox3", "Web State");
    WEBcbx = Shape.RowCombo("WEBcbx");
    CheckBox4 = Shape.RowBox("CheckBox4", "Web Port");
    WebPortEdit = Shape.RowEdit("WebPortEdit");
    const auto buttons = Shape.Finish({{"GetButton", "Refresh"},
                                       {"SetButton", "Set Checked"},
                                       {"ClearButton", "Clear Checked"},
                                       {"CloseButton", "Close"}},
                                      &StatusBar1);
    GetButton = buttons[0];
    SetButton = buttons[1];
    ClearButton = buttons[2];
    CloseButton = buttons[3];
    ScaleDesignedForm(this);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    ClearButton->OnClick = [this](TObject* s) { ClearButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    TCPcbx->OnChange = [this](TObject* s) { TCPcbxChange(s); };
    WEBcbx->OnChange = [this](TObject* s) { WEBcbxChange(s); };
}

void TTCPWEBForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Frame.Guard([&] {
        FRequest = Frame.AddRequest(TCPWEBVarDefs, SVT_SV, 0);
        FRequest->BindComboBox(TelnetState, TCPcbx);
        FRequest->BindEdits(TelnetPort, "%i", TCPPortEdit);
        FRequest->BindComboBox(WebState, WEBcbx);
        FRequest->BindEdits(WebPort, "%i", WebPortEdit);
        NameFields(FRequest, {{TCPPortEdit, "Telnet Port"}, {WebPortEdit, "Web Port"}});
        Frame.ReportTo(FRequest);
        FRequest->Mode = 0;
        Shape.BindBox(TelnetState, CheckBox1);
        Shape.BindBox(TelnetPort, CheckBox2);
        Shape.BindBox(WebState, CheckBox3);
        Shape.BindBox(WebPort, CheckBox4);
        FRequest->Get();
    });
}

void TTCPWEBForm::GetButtonClick(TObject*) {
    // A refresh while the request is busy is dropped rather than queued.
    if (!FRequest || FRequest->Busy) return;
    Frame.Guard([&] { FRequest->Get(); });
}

void TTCPWEBForm::SetButtonClick(TObject*) {
    if (!FRequest || FRequest->Busy) return;
    // A ticked port out of range stays typed for the user to correct.
    for (const auto& [box, port] : {std::pair{CheckBox2, TCPPortEdit}, std::pair{CheckBox4, WebPortEdit}})
        if (box->Checked() && box->Enabled() && !RecheckFields(FRequest, {port})) return;
    SetCheckedTelnetWeb();
    // The read runs after every write, so the fields show the device's values afterward.
    Frame.Guard([&] { FRequest->Get(); });
}

void TTCPWEBForm::SetCheckedTelnetWeb() {
    // With no box ticked nothing is sent, where an empty SET would read "Ok!".
    Frame.Guard([&] { Shape.SetChecked(FRequest); });
}

void TTCPWEBForm::ClearButtonClick(TObject*) {
    Shape.UntickAll();
}

void TTCPWEBForm::CloseButtonClick(TObject*) {
    Close();
}

// Text other than "disabled" or "enabled" leaves the controls as they are. When Telnet is set to
// disabled, for example, its port is emptied and CheckBox2 is unticked and locked, so Set cannot
// send an empty port.
void TTCPWEBForm::FollowState(TComboBox* state, TEdit* port, TCheckBox* box) {
    if (state->Text() == "disabled") {
        port->SetText("");
        port->SetEnabled(false);
        box->SetChecked(false);
        box->SetEnabled(false);
    } else if (state->Text() == "enabled") {
        port->SetEnabled(true);
        box->SetEnabled(true);
    }
}

void TTCPWEBForm::TCPcbxChange(TObject*) {
    FollowState(TCPcbx, TCPPortEdit, CheckBox2);
}

void TTCPWEBForm::WEBcbxChange(TObject*) {
    FollowState(WEBcbx, WebPortEdit, CheckBox4);
}

// Closing is always allowed, and FRequest is nulled so the button handlers return early afterward.
void TTCPWEBForm::FormCloseQuery(TObject*, bool& CanClose) {
    CanClose = true;
    Frame.Close();
    FRequest = nullptr;
}

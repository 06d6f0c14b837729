/*
 * Adds a server to an access-authentication server group or removes it, by binding the four entry
 * controls to the member table's columns through one request and writing them on Set. A hidden
 * list view receives the rows of the single read in FormCreate. Set refuses until every field is
 * filled and names the first missing one. It then writes without a read back. Closing drops the
 * request and frees the window.
 */
#include "forms/l3sys/TACACSServerControlUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_aac.h"
#include "vcl/Dialogs.h"

TAAASrvCtrlForm* AAASrvCtrlForm = nullptr;

namespace {
enum { GroupVar, IpVar, ProtocolVar, StateVar };
constexpr TColumnName Columns[] = {{GroupVar, "Group Name"},
                                   {IpVar, "IP Address"},
                                   {ProtocolVar, "Authentication Protocol"},
                                   {StateVar, "Row State"}};
} // namespace

TAAASrvCtrlForm::TAAASrvCtrlForm(TComponent* AOwner) : TBasicForm(AOwner) {
    ExpectColumns(AacServerGroupMemberDefs, Columns);
    using namespace layout;
    SetName("AAASrvCtrlForm");
    SetCaption("AAC Server Settings Table");
    SetBorderStyle(bsSingle);
    SetWidth(420);
    SetHeight(220);

    // The list view serves only as the request's bound list, so it is hidden.
    lvOper = ReportList(this, this, "lvOper", 8, 8, 100, 40);
    lvOper->SetVisible(false);
    Label(this, this, "Label1", "Server Group Name", 12, 20);
    edtSrvGrpName = Edit(this, this, "edtSrvGrpName", 220, 16, 180);
    Label(this, this, "Label2", "Server IP Address", 12, 50);
    edtSrvIP = Edit(this, this, "edtSrvIP", 220, 46, 180);
    Label(this, this, "Label3", "Server Authentication Protocol", 12, 80);
    cbxAuthPtcl = Combo(this, this, "cbxAuthPtcl", 220, 76, 180);
    Label(this, this, "Label4", "Operate", 12, 110);
    cbxOper = Combo(this, this, "cbxOper", 220, 106, 180);
    btnSet = Button(this, this, "btnSet", "Set", 244, 142);
    btnClose = Button(this, this, "btnClose", "Close", 325, 142);
    stbResult = StatusBar(this, this, "stbResult");

    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    // The status bar is handed to the frame in the constructor, before FormCreate reports through
    // it.
    Frame.SetStatusBar(stbResult);
}

void TAAASrvCtrlForm::FormCreate(TObject*) {
    Frame.Guard([&] {
        Request = Frame.AddRequest(AacServerGroupMemberDefs, MVT_UMV, 3);
        Request->BindListView(lvOper, true);
        Request->BindEdits(GroupVar, "%s{l15}", edtSrvGrpName);
        Request->BindEdits(IpVar, "%s{l16}", edtSrvIP);
        Request->BindComboBox(ProtocolVar, cbxAuthPtcl);
        Request->BindComboBox(StateVar, cbxOper);
        // The bar's simple text is never shown: reports go to panel 0.
        Frame.ReportTo(Request);
        Request->Get();
    });
    // Whatever the read put into the combos is cleared, so Set refuses until the user chooses
    // both.
    cbxAuthPtcl->SetItemIndex(-1);
    cbxOper->SetItemIndex(-1);
}

void TAAASrvCtrlForm::btnSetClick(TObject*) {
    if (Frame.Closing() || !Request) return;
    // The checks run in the listed order: name, address, protocol, operation.
    const struct {
        bool Missing;
        const char* Refusal;
    } checks[] = {
        {edtSrvGrpName->Text().empty(), "Please input Server Group Name."},
        {edtSrvIP->Text().empty(), "Please input Server IP Address."},
        {cbxAuthPtcl->ItemIndex() < 0, "Please choose Server Authentication Protocol."},
        {cbxOper->ItemIndex() < 0, "Please choose Operate."},
    };
    // Only the first missing field is reported, and nothing is written.
    for (const auto& c : checks)
        if (c.Missing) {
            ShowMessage(c.Refusal);
            return;
        }
    Frame.Guard([&] { Frame.Write(Request, TWrite::Settings().NoRead()); });
}

void TAAASrvCtrlForm::btnCloseClick(TObject*) {
    Close();
}

// The request is dropped before caFree frees the window, so no handler reaches it afterward.
void TAAASrvCtrlForm::FormClose(TObject*, TCloseAction& Action) {
    Frame.Close(lvOper);
    Request = nullptr;
    Action = caFree;
}

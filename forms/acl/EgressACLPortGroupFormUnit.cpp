/*
 * Builds the egress ACL port group window in code and ties one SNMP request on
 * EgressACLPortGroupVarDefs to a list view, the ID and name edits, a hidden row status combo and a
 * page of port ticks. The first table read starts when the window is created. Clicking a row locks
 * the ID and name and enables Set and Delete; clicking empty space returns to add mode. Add and
 * Set write the row with status "createAndGo" and read the table again, while Delete writes
 * "destroy". All three restore the frame's read flag saved before the write, so only the first
 * read and Refresh hold the window open. Closing asks the frame, and FormClose drops the request
 * and port page so later handlers return early.
 */
#include "forms/acl/EgressACLPortGroupFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/UnitPorts.h"
#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_egressacl.h"
#include "vcl/Dialogs.h"
#include "vcl/Graphics.h"

TEgressACLPortGroupForm* EgressACLPortGroupForm = nullptr;

namespace {
// Column indices into the request's table; the constructor checks them and their headings against
// EgressACLPortGroupVarDefs before building any control.
enum { GroupId, RowStatus, GroupName, Ports };
constexpr TColumnName Columns[] = {
    {GroupId, "Port Group ID"}, {RowStatus, "Row Status"}, {GroupName, "Name"}, {Ports, "Port"}};
} // namespace

TEgressACLPortGroupForm::TEgressACLPortGroupForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(EgressACLPortGroupVarDefs, Columns);
    SetName("EgressACLPortGroupForm");
    SetCaption("Egress ACL Port Group");
    SetPosition(poScreenCenter);
    SetWidth(641);
    SetHeight(485);

    // A 96-pixel button column on the right; the list view, splitter and editor fill the rest.
    Panel1 = layout::Place<TPanel>(this, this, "Panel1", 0, 0, 96, 0);
    Panel1->SetCaption("");
    Panel1->SetAlign(alRight);
    StaticText1 = layout::Place<TStaticText>(this, Panel1, "StaticText1", 10, 12, 75, 19);
    StaticText1->SetAutoSize(false);
    StaticText1->SetAlignment(taCenter);
    StaticText1->SetBorderStyle(sbsSunken);
    layout::Label(this, Panel1, "Label1", "Samples", 26, 36);
    RefreshBtn = layout::Button(this, Panel1, "RefreshBtn", "Refresh", 10, 64);
    btnSet = layout::Button(this, Panel1, "btnSet", "Set", 10, 96);
    btnAdd = layout::Button(this, Panel1, "btnAdd", "Add", 10, 128);
    btnDelete = layout::Button(this, Panel1, "btnDelete", "Delete", 10, 160);
    btnClose = layout::Button(this, Panel1, "btnClose", "Close", 10, 192);

    StatusBar1 = layout::StatusBar(this, this, "StatusBar1", layout::kDefaultPanel);
    auto* client = layout::Place<TPanel>(this, this, "Panel2", 0, 0, 0, 0);
    client->SetCaption("");
    client->SetBevelOuter(bvNone);
    client->SetAlign(alClient);
    ListView1 = layout::Place<TListView>(this, client, "ListView1", 0, 0, 0, 130);
    ListView1->SetViewStyle(vsReport);
    ListView1->SetRowSelect(true);
    ListView1->SetReadOnly(true);
    ListView1->SetGridLines(true);
    ListView1->SetHideSelection(false);
    ListView1->SetAlign(alTop);
    Splitter1 = layout::Place<TSplitter>(this, client, "Splitter1", 0, 130, 545, 3);
    Splitter1->SetAlign(alTop);
    Splitter1->SetHeight(3);
    Panel4 = layout::Place<TPanel>(this, client, "Panel4", 0, 133, 545, 300);
    Panel4->SetCaption("");
    Panel4->SetBevelOuter(bvNone);
    Panel4->SetAlign(alClient);
    layout::Label(this, Panel4, "Label2", "Prot Group ID", 8, 8);
    ED_PortGroupID = layout::Place<TEdit>(this, Panel4, "ED_PortGroupID", 90, 5, 60, 21);
    layout::Label(this, Panel4, "Label3", "Name", 170, 8);
    NameEdit = layout::Place<TEdit>(this, Panel4, "NameEdit", 210, 5, 150, 21);
    // The status label and combo are hidden but stay bound to the row status column, so the text
    // the buttons put there is what a write sends.
    layout::Label(this, Panel4, "Label4", "Status", 380, 8)->SetVisible(false);
    CBoxStatus = layout::Place<TComboBox>(this, Panel4, "CBoxStatus", 420, 5, 100, 21);
    CBoxStatus->SetStyle(csDropDownList);
    CBoxStatus->SetVisible(false);
    PortListPanel = layout::Place<TPanel>(this, Panel4, "PortListPanel", 0, 32, 0, 0);
    PortListPanel->SetCaption("");
    PortListPanel->SetBevelOuter(bvNone);
    PortListPanel->SetAlign(alBottom);
    // The port page panel keeps a fixed 270-pixel height at the bottom of the editor, under the ID
    // and name row.
    PortListPanel->SetHeight(270);
    pgc1 = layout::Place<TPageControl>(this, PortListPanel, "pgc1", 0, 0, 0, 0);
    pgc1->SetAlign(alClient);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnDelete->OnClick = [this](TObject* s) { btnDeleteClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    // The flag is the frame's read flag: clear while the first walk and a
    // Refresh walk run; a walk that could not start sets it at once.
    Frame.ReadFinished = false;
    // With this set, the frame's close query, which FormCloseQuery returns, is meant to turn a
    // close away with this text while ReadFinished is clear.
    Frame.RefuseCloseWhileReading = true;
    Frame.CloseRefusal = "Get data not complete";
}

void TEgressACLPortGroupForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TEgressACLPortGroupForm::FormCreate(TObject* /*Sender*/) {
    Frame.SetStatusBar(StatusBar1);
    // The one request that every binding, button and read below works through; it must exist
    // before the guarded bindings run.
    Request = Frame.AddRequest(EgressACLPortGroupVarDefs, MVT_UMV, 1);
    Frame.Guard([&] {
        // A text refused when its edit is left stays there to be corrected.
        Request->Constraint->KeepRefusedText = true;
        // The port page fills the Ports column; AnyPortChosen and ResetToAddMode read its ticks
        // through PortSelector.
        PortSelector = Frame.AddPortPage("Ports", pgc1, Request, Ports);
        Request->BindListView(ListView1, true);
        Request->BindEdits(GroupId, "%i{n1x64l2}", ED_PortGroupID);
        Request->BindEdits(GroupName, "%s{l16}", NameEdit);
        Request->BindComboBox(RowStatus, CBoxStatus);
        Frame.ReportTo(Request);
        // No set-result handler: the request reports its SETs itself. A
        // failed read says so in the status line.
        Request->OnGetResult = [this](KvSNMPRequest2Controls* sender, const KvSNMPError* E) {
            // Any answer to a read sets the flag, even a failed one, so a window whose read failed
            // can still be closed.
            Frame.ReadFinished = true;
            if (E && E->Code != 0) sender->ReportGetError(E);
        };
        Frame.BindSampleCounter(ListView1, StaticText1);
        // The read starts only after every control is bound, so its answers have somewhere to go.
        Frame.StartRead(Request);
    });
    AddButtons();
    // A new window starts in add mode, with Add the only write button and status "createAndGo".
    CBoxStatus->SetText("createAndGo");
}

// Add mode buttons; callers pair this with ResetToAddMode, which leaves Add and Delete alone.
void TEgressACLPortGroupForm::AddButtons() {
    btnSet->SetEnabled(false);
    btnDelete->SetEnabled(false);
    btnAdd->SetEnabled(true);
}

// Undoes ListView1Click's lock: the ID and name are emptied, enabled and given the window colour
// again, and all port ticks are cleared.
void TEgressACLPortGroupForm::ResetToAddMode() {
    if (PortSelector) PortSelector->UncheckAllPorts();
    for (TEdit* edit : {ED_PortGroupID, NameEdit}) {
        edit->SetText("");
        edit->SetEnabled(true);
        edit->SetColor(clWindow);
    }
    btnSet->SetEnabled(false);
    CBoxStatus->SetText("createAndGo");
    Frame.UpdateSampleCounter();
}

bool TEgressACLPortGroupForm::AnyPortChosen() {
    return AnyUnitPortChecked(PortSelector);
}

void TEgressACLPortGroupForm::WriteAndRead() {
    // A read still running would turn away the one that follows the write,
    // and may have passed the group's place already: it ends at its next
    // answer and the table is read again from the start.
    if (TFeatureFrame::IsBusy(Request)) {
        Frame.Stop(Request);
        // If the read does not settle within the request's exchange bound, nothing is written and
        // the callers still return the window to add mode.
        if (!Frame.WaitIdle(Request, TFeatureFrame::ExchangeBoundMs(Request))) return;
    }
    // The read goes out behind the SET at once; the window does not wait
    // for the answer before it returns to add mode.
    Frame.Write(Request, TWrite::Settings().Unawaited());
}

void TEgressACLPortGroupForm::RefreshBtnClick(TObject* /*Sender*/) {
    // A click while closing, after FormClose or during a read is ignored, so two walks never run
    // on one request.
    if (Frame.Closing() || !Request || TFeatureFrame::IsBusy(Request)) return;
    Frame.Guard([&] {
        Frame.StartRead(Request);
        ResetToAddMode();
    });
    AddButtons();
}

void TEgressACLPortGroupForm::btnAddClick(TObject* /*Sender*/) {
    if (Frame.Closing() || !Request) return;
    // Add needs an ID, a name and at least one ticked port before the formats are checked again.
    if (ED_PortGroupID->Text().empty() || NameEdit->Text().empty()) {
        ShowMessage("Please input Port Group ID and Group Name.");
        return;
    }
    if (!AnyPortChosen()) {
        ShowMessage("Please select ports.");
        return;
    }
    // A typed ID or name its format refuses is said now, not sent.
    if (!RecheckFields(Request, {ED_PortGroupID, NameEdit})) return;
    // The walk that follows a write leaves the window's read flag as it was:
    // only the first read and Refresh keep the window from closing.
    const bool readFinished = Frame.ReadFinished;
    // The saved flag is put back only when Guard reports true.
    if (Frame.Guard([&] {
            CBoxStatus->SetText("createAndGo");
            WriteAndRead();
        }))
        Frame.ReadFinished = readFinished;
    AddButtons();
    ResetToAddMode();
}

void TEgressACLPortGroupForm::btnSetClick(TObject* /*Sender*/) {
    if (Frame.Closing() || !Request) return;
    const bool readFinished = Frame.ReadFinished;
    // Set makes no empty or port checks. Like Add, it is not turned away by a running read,
    // because WriteAndRead stops that read first.
    if (Frame.Guard([&] { WriteAndRead(); })) Frame.ReadFinished = readFinished;
    AddButtons();
    ResetToAddMode();
}

void TEgressACLPortGroupForm::btnDeleteClick(TObject* /*Sender*/) {
    // Delete does not go through WriteAndRead, so a running read makes it do nothing rather than
    // stop the read.
    if (Frame.Closing() || !Request || TFeatureFrame::IsBusy(Request)) return;
    const bool readFinished = Frame.ReadFinished;
    Frame.Guard([&] {
        CBoxStatus->SetText("destroy");
        // The name and port columns are left out, so the delete carries the group ID and
        // "destroy".
        Frame.Write(Request, TWrite::Settings().LeaveOut({GroupName, Ports}).Unawaited());
    });
    // Unlike Add and Set, the flag is restored whatever Guard returns, unless the window began to
    // close meanwhile.
    if (!Frame.Closing()) Frame.ReadFinished = readFinished;
    AddButtons();
    ResetToAddMode();
}

void TEgressACLPortGroupForm::btnCloseClick(TObject* /*Sender*/) {
    Close();
}

void TEgressACLPortGroupForm::ListView1Click(TObject* /*Sender*/) {
    // The ID and name name the row being edited, so they are greyed and locked while Set and
    // Delete act on it.
    if (ListView1->Selected()) {
        for (TEdit* edit : {ED_PortGroupID, NameEdit}) {
            edit->SetEnabled(false);
            edit->SetColor(clMenu);
        }
        btnSet->SetEnabled(true);
        btnDelete->SetEnabled(true);
        btnAdd->SetEnabled(false);
        return;
    }
    ResetToAddMode();
    AddButtons();
}

void TEgressACLPortGroupForm::FormCloseQuery(TObject* /*Sender*/, bool& CanClose) {
    CanClose = Frame.CloseQuery();
}

void TEgressACLPortGroupForm::FormClose(TObject* /*Sender*/, TCloseAction& /*Action*/) {
    // Nulling the pointers makes every button handler that checks Request return at once after the
    // window has closed.
    Frame.Close(ListView1);
    Request = nullptr;
    PortSelector = nullptr;
}

/*
 * Shows the agent's link aggregation port table in a list and lets the administrative columns of
 * the selected row be edited and written. These are the actor admin key, the partner admin system
 * ID, the partner admin key and the eight actor and partner admin state bits. One request, created
 * in FormCreate, reads AggregatorPortTableVarDefs into ListView1 and is bound to the bottom
 * editor. Refresh, Edit, Stop and Close all go through the shared Frame, and the request is
 * dropped on close. The editor is cleared when a read starts and after a write, and Edit stays
 * disabled until a row is clicked.
 */
#include "forms/l2/AggregatorPortTableFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "kvsnmp/KvTextChecks.h"
#include "mibdefs/Oid_mainunit.h"
#include "vcl/Dialogs.h"

namespace {

// Columns of AggregatorPortTableVarDefs.
enum {
    // Column order of AggregatorPortTableVarDefs. The constructor hands it and the name table to
    // ExpectColumns, and FormCreate binds by these numbers.
    VarPortIndex,
    VarActorSystemPriority,
    VarActorSystemID,
    VarActorAdminKey,
    VarActorOperKey,
    VarPartnerAdminSystemPriority,
    VarPartnerOperSystemPriority,
    VarPartnerAdminSystemID,
    VarPartnerOperSystemID,
    VarPartnerAdminKey,
    VarPartnerOperKey,
    VarSelectedAggID,
    VarAttachedAggID,
    VarActorPort,
    VarActorPortPriority,
    VarPartnerAdminPort,
    VarPartnerOperPort,
    VarPartnerAdminPortPriority,
    VarPartnerOperPortPriority,
    VarActorAdminState,
    VarActorOperState,
    VarPartnerAdminState,
    VarPartnerOperState,
    VarAggregateOrIndividual,
};
constexpr TColumnName Columns[] = {{VarPortIndex, "Port Index"},
                                   {VarActorSystemPriority, "Actor System Priority"},
                                   {VarActorSystemID, "Actor System ID"},
                                   {VarActorAdminKey, "Actor Admin Key"},
                                   {VarActorOperKey, "Actor Oper Key"},
                                   {VarPartnerAdminSystemPriority, "Partner Admin System Priority"},
                                   {VarPartnerOperSystemPriority, "Partner Oper System Priority"},
                                   {VarPartnerAdminSystemID, "Partner Admin System ID"},
                                   {VarPartnerOperSystemID, "Partner Oper System ID"},
                                   {VarPartnerAdminKey, "Partner Admin Key"},
                                   {VarPartnerOperKey, "Partner Oper Key"},
                                   {VarSelectedAggID, "Selected Agg ID"},
                                   {VarAttachedAggID, "Attached Agg ID"},
                                   {VarActorPort, "Actor Port"},
                                   {VarActorPortPriority, "Actor Port Priority"},
                                   {VarPartnerAdminPort, "Partner Admin Port"},
                                   {VarPartnerOperPort, "Partner Oper Port"},
                                   {VarPartnerAdminPortPriority, "Partner Admin Port Priority"},
                                   {VarPartnerOperPortPriority, "Partner Oper Port Priority"},
                                   {VarActorAdminState, "Actor Admin State"},
                                   {VarActorOperState, "Actor Oper State"},
                                   {VarPartnerAdminState, "Partner Admin State"},
                                   {VarPartnerOperState, "Partner Oper State"},
                                   {VarAggregateOrIndividual, "Aggregate Or Individual"}};

} // namespace

using namespace layout;

TAggregatorPortTableForm* AggregatorPortTableForm = nullptr;

TAggregatorPortTableForm::TAggregatorPortTableForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(AggregatorPortTableVarDefs, Columns);
    SetName("AggregatorPortTableForm");
    SetPosition(poMainFormCenter);
    SetWidth(760);
    SetHeight(560);
    StatusBar1 = StatusBar(this, this);
    TPanel* column = ColumnPanel(this, "ButtonPanel", 100);
    const TButtonColumn buttons{this, column, 12, 12};
    GetBtn = buttons.Button(0, "GetBtn", "Refresh");
    btnEdit = buttons.Button(1, "btnEdit", "Edit");
    btnStop = buttons.Button(2, "btnStop", "Stop");
    btnClose = buttons.Button(3, "btnClose", "Close");
    StaticText1 = buttons.SampleBox(4, "StaticText1");

    EditorPanel = Panel(this, this, "EditorPanel", alBottom, 170);
    Label(this, EditorPanel, "ActorKeyLabel", "Actor Admin Key", 12, 14);
    edtActorKey = Edit(this, EditorPanel, "edtActorKey", 160, 11, 100);
    Label(this, EditorPanel, "PartnerIDLabel", "Partner Admin System ID", 12, 42);
    edtPartnerID = Edit(this, EditorPanel, "edtPartnerID", 160, 39, 100);
    Label(this, EditorPanel, "PartnerKeyLabel", "Partner Admin Key", 12, 70);
    edtPartnerKey = Edit(this, EditorPanel, "edtPartnerKey", 160, 67, 100);

    PageControl1 = Place<TPageControl>(this, EditorPanel, "PageControl1", 280, 4, 370, 160);
    const char* tabs[4] = {"Actor Admin State", "Actor Oper State", "Partner Admin State",
                           "Partner Oper State"};
    // Box numbers as the form has them: 1-8 actor admin, 9-16 actor oper,
    // 17-24 partner admin, 25-32 partner oper.
    TTabSheet* sheets[4];
    // Four tabs of eight boxes each. Box n = t*8 + k is named CheckBox(n+1) and laid out in two
    // columns of four, so k = 5 on tab 0 is CheckBox6 at x 192, y 36.
    for (int t = 0; t < 4; ++t) {
        sheets[t] = new TTabSheet(this);
        sheets[t]->SetName("TabSheet" + std::to_string(t + 1));
        sheets[t]->SetCaption(tabs[t]);
        sheets[t]->SetPageControl(PageControl1);
        for (int k = 0; k < 8; ++k) {
            const int n = t * 8 + k;
            static const char* const captions[8] = {"lacpActivity",    "lacpTimeout", "aggregation",
                                                    "synchronisation", "collecting",  "distributing",
                                                    "defaulted",       "expired"};
            CheckBoxes[size_t(n)] = Box(this, sheets[t], "CheckBox" + std::to_string(n + 1), captions[k],
                                        12 + 180 * (k / 4), 10 + 26 * (k % 4), 170);
        }
    }
    ActorOperSheet = sheets[1];
    PartnerOperSheet = sheets[3];
    // The oper tabs are hidden. Their boxes exist, but FormCreate binds only the admin boxes 0-7
    // and 16-23.
    ActorOperSheet->SetTabVisible(false);
    PartnerOperSheet->SetTabVisible(false);
    PageControl1->SetActivePage(sheets[0]);

    ListView1 = ReportList(this, this, "ListView1", alClient);
    // ReadFinished starts false, and Stop or Close sets it true. The frame is also set to refuse
    // closing while reading.
    Frame.ReadFinished = false;
    Frame.RefuseCloseWhileReading = true;
    ScaleDesignedForm(this);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    GetBtn->OnClick = [this](TObject* s) { GetBtnClick(s); };
    btnEdit->OnClick = [this](TObject* s) { btnEditClick(s); };
    btnStop->OnClick = [this](TObject* s) { btnStopClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

void TAggregatorPortTableForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Frame.BindSampleCounter(ListView1, StaticText1);
    FRequest = Frame.AddRequest(AggregatorPortTableVarDefs, MVT_FMV, 1);
    FRequest->BindListView(ListView1, true);
    // A key out of its range stays typed, refused again by Edit.
    FRequest->Constraint->KeepRefusedText = true;
    FRequest->BindEdits(VarActorAdminKey, "%i{n0x65535l5}", edtActorKey);
    FRequest->BindEdits(VarPartnerAdminSystemID, "%s{l12}", edtPartnerID);
    FRequest->BindEdits(VarPartnerAdminKey, "%i{n0x65535l5}", edtPartnerKey);
    // The eight boxes of each admin state column are paired with bits 0-7 in the order listed.
    const std::string bits = "0,1,2,3,4,5,6,7";
    FRequest->BindCheckBoxes(VarActorAdminState, bits, {CheckBoxes.begin(), CheckBoxes.begin() + 8});
    FRequest->BindCheckBoxes(VarPartnerAdminState, bits, {CheckBoxes.begin() + 16, CheckBoxes.begin() + 24});
    Frame.ReportTo(FRequest);
    Frame.UseReadFlag(FRequest);
    // After each read the library disables the bound controls of this status
    // table; the editor is usable again once the read has ended.
    KvRequestEndEvent flag = FRequest->OnGetResult;
    FRequest->OnGetResult = [this, flag](KvSNMPRequest2Controls* sender, const KvSNMPError* E) {
        flag(sender, E);
        EnableEditor();
    };
    // Edit waits for a row click. The editor is cleared whether the read starts or Guard reports a
    // failure.
    btnEdit->SetEnabled(false);
    if (!Frame.Guard([&] {
            Frame.StartRead(FRequest);
            ResetEditor();
        }))
        ResetEditor();
    SetCaption("Aggregator Port Table: " + AgentIpText);
}

void TAggregatorPortTableForm::GetBtnClick(TObject*) {
    // Refresh must pass Admit with an empty message, then starts the read the same way FormCreate
    // does.
    if (!FRequest || !Frame.Admit(FRequest, "")) return;
    btnEdit->SetEnabled(false);
    if (!Frame.Guard([&] {
            Frame.StartRead(FRequest);
            ResetEditor();
        }))
        ResetEditor();
}

void TAggregatorPortTableForm::btnEditClick(TObject*) {
    // Edit needs an admitted request, a selected row, a partner ID that IsPlainMacText accepts and
    // both keys passing Recheck. The first failure returns with nothing written.
    if (!FRequest || !Frame.Admit(FRequest, "Get data not complete")) return;
    if (!ListView1->Selected()) return;
    if (!IsPlainMacText(edtPartnerID->Text())) {
        ShowMessage("Invalid MAC address");
        return;
    }
    for (TEdit* key : {edtActorKey, edtPartnerKey})
        if (!FRequest->Constraint->Recheck(key)) return;
    // The token lets the code after the write tell whether the window was freed during
    // Frame.Write. If it was, or if the frame is closing, no control is touched.
    const std::weak_ptr<void> alive = AliveToken();
    // Only the administrative columns are writable: the actor key, the
    // partner ID and key and both admin states go with the port's index.
    Frame.Guard([&] { Frame.Write(FRequest, TWrite::Settings()); });
    if (alive.expired() || Frame.Closing()) return;
    btnEdit->SetEnabled(false);
    ResetEditor();
}

void TAggregatorPortTableForm::ListView1Click(TObject*) {
    // Edit is usable only with a selection, and clicking off every row also clears the editor.
    const bool selected = ListView1->Selected() != nullptr;
    btnEdit->SetEnabled(selected);
    if (!selected) ResetEditor();
}

void TAggregatorPortTableForm::btnStopClick(TObject*) {
    // Stop leaves the window open and marks the read finished, as Close does before closing.
    if (FRequest) Frame.Stop(FRequest);
    Frame.ReadFinished = true;
}

void TAggregatorPortTableForm::btnCloseClick(TObject*) {
    if (FRequest) Frame.Stop(FRequest);
    Frame.ReadFinished = true;
    Close();
}

void TAggregatorPortTableForm::FormCloseQuery(TObject*, bool& CanClose) {
    // The frame decides, so a close during a read can be refused.
    CanClose = Frame.CloseQuery();
}

void TAggregatorPortTableForm::FormClose(TObject*, TCloseAction& Action) {
    // FRequest is nulled so any later click returns at its null check; caFree frees the window.
    Frame.Close(ListView1);
    FRequest = nullptr;
    Action = caFree;
}

void TAggregatorPortTableForm::EnableEditor() {
    // Only visible boxes are enabled; the three edits always are.
    for (TCheckBox* box : CheckBoxes)
        if (box->Visible()) box->SetEnabled(true);
    for (TEdit* edit : {edtActorKey, edtPartnerID, edtPartnerKey})
        edit->SetEnabled(true);
}

void TAggregatorPortTableForm::ResetEditor() {
    // Clears the editor without disabling it: visible boxes are unticked and the three edits
    // emptied.
    for (TCheckBox* box : CheckBoxes)
        if (box->Visible()) box->SetChecked(false);
    for (TEdit* edit : {edtActorKey, edtPartnerID, edtPartnerKey})
        edit->SetText("");
}

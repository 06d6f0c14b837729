/*
 * Builds the spanning-tree port state window: a report list of ports filled by a walk over
 * MSTPPortStateVarDefs, a hidden label that holds the STP version, and an edit dialog whose edits
 * and combo boxes are bound to the same port request. FormCreate creates both requests and the
 * dialog. The handlers test FPort for null, so they do nothing before FormCreate has run or after
 * FormClose. Edit opens the dialog modally, and WritePort writes the selected row, choosing the
 * kind of write from the version label's caption.
 */
#include "forms/l2/MSTPPortStateFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "forms/l2/MSTPPortStateEditFormUnit.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "mibdefs/Oid_mainunit.h"
#include "vcl/Dialogs.h"

namespace {

// Columns of MSTPPortStateVarDefs.
enum {
    VarPort,
    VarOperationHelloTime,
    VarAdministrationHelloTime,
    VarSTPPortEnable,
    VarExternalPathCost,
    VarMigration,
    VarAdministrationEdgePort,
    VarOperationEdgePort,
    VarAdministrationP2P,
    VarOperationP2P,
    VarBPDUFiltering,
    VarRestrictedRole,
    VarRestrictedTCN,
};
// Each pair gives a column index and a name, and is checked against MSTPPortStateVarDefs by
// ExpectColumns. The same enum values index every Bind call in FormCreate, so their order has to
// follow the table's columns.
constexpr TColumnName Columns[] = {{VarPort, "Port"},
                                   {VarOperationHelloTime, "Operation Hello Time"},
                                   {VarAdministrationHelloTime, "Administration Hello Time"},
                                   {VarSTPPortEnable, "STP Port Enable"},
                                   {VarExternalPathCost, "External Path Cost"},
                                   {VarMigration, "Migration"},
                                   {VarAdministrationEdgePort, "Administration Edge Port"},
                                   {VarOperationEdgePort, "Operation Edge Port"},
                                   {VarAdministrationP2P, "Administration P2P"},
                                   {VarOperationP2P, "Operation P2P"},
                                   {VarBPDUFiltering, "BPDU Filtering"},
                                   {VarRestrictedRole, "Restricted Role"},
                                   {VarRestrictedTCN, "Restricted TCN"}};

} // namespace

using namespace layout;

TMSTPPortStateForm* MSTPPortStateForm = nullptr;

namespace {
// The same index as VarAdministrationHelloTime (2). It is the column left out of the write under
// STP and RSTP.
constexpr int kAdminHelloTime = 2;
} // namespace

TMSTPPortStateForm::TMSTPPortStateForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(MSTPPortStateVarDefs, Columns);
    SetName("MSTPPortStateForm");
    SetPosition(poMainFormCenter);
    SetWidth(780);
    SetHeight(420);
    StatusBar1 = StatusBar(this, this);
    TPanel* column = ColumnPanel(this, "ButtonPanel", 100);
    const TButtonColumn buttons{this, column, 12, 12};
    btnRefresh = buttons.Button(0, "btnRefresh", "Refresh");
    btnEdit = buttons.Button(1, "btnEdit", "Edit");
    btnStop = buttons.Button(2, "btnStop", "Stop");
    btnClose = buttons.Button(3, "btnClose", "Close");
    StaticText1 = buttons.SampleBox(4, "StaticText1");
    lblSTPVersion = Label(this, column, "lblSTPVersion", "", 14, 200);
    lblSTPVersion->SetVisible(false);
    lvMSTPPortState = ReportList(this, this, "lvMSTPPortState", alClient);
    btnEdit->SetEnabled(false);
    // The flag starts cleared, so Refresh does nothing until the first walk started in FormCreate
    // has ended.
    Frame.ReadFinished = false;
    Frame.RefuseCloseWhileReading = true;
    ScaleDesignedForm(this);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    btnRefresh->OnClick = [this](TObject* s) { btnRefreshClick(s); };
    btnEdit->OnClick = [this](TObject* s) { btnEditClick(s); };
    btnStop->OnClick = [this](TObject* s) { btnStopClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    // A double-click takes the same path as the Edit button, with the same checks on selection and
    // on read state.
    lvMSTPPortState->OnDblClick = [this](TObject* s) { btnEditClick(s); };
    lvMSTPPortState->OnSelectItem = [this](TObject* s, TListItem* i, bool sel) {
        lvMSTPPortStateSelectItem(s, i, sel);
    };
}

void TMSTPPortStateForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Frame.BindSampleCounter(lvMSTPPortState, StaticText1);
    Frame.Guard([&] {
        FDialog = Create<TMSTPPortStateEditForm>(this);
        MSTPPortStateEditForm = FDialog;
        Frame.AdoptDialog(FDialog, &MSTPPortStateEditForm);

        // The version request's only bound control is the hidden label. WritePort compares that
        // label's caption to choose how the row is written.
        FVersion = Frame.AddRequest(StpVersionVarDefs, SVT_SV, 0);
        FVersion->BindControl(0, lblSTPVersion);
        FVersion->Mode = 0;

        // The port request feeds both the list view and the dialog's controls, so the dialog shows
        // the row selected in the list.
        FPort = Frame.AddRequest(MSTPPortStateVarDefs, MVT_UMV, 1);
        // A number the dialog's edits cannot carry stays typed, refused
        // again by the dialog's Set.
        FPort->Constraint->KeepRefusedText = true;
        FPort->BindListView(lvMSTPPortState, true);
        TMSTPPortStateEditForm* d = FDialog;
        FPort->BindEdits(VarPort, "%u", d->edtPortIndex);
        FPort->BindEdits(VarOperationHelloTime, "%u", d->edtOperHelloTime);
        FPort->BindEdits(VarAdministrationHelloTime, "%u", d->edtAdminHelloTime);
        FPort->BindComboBox(VarSTPPortEnable, d->cbxPortEnable);
        FPort->BindEdits(VarExternalPathCost, "%u", d->edtExtPathCost);
        FPort->BindComboBox(VarMigration, d->cbxMigration);
        FPort->BindComboBox(VarAdministrationEdgePort, d->cbxAdminEdgePort);
        FPort->BindComboBox(VarOperationEdgePort, d->cbxOperEdgePort);
        FPort->BindComboBox(VarAdministrationP2P, d->cbxAdminP2P);
        FPort->BindComboBox(VarOperationP2P, d->cbxOperP2P);
        FPort->BindComboBox(VarBPDUFiltering, d->cbxBPDUFlt);
        FPort->BindComboBox(VarRestrictedRole, d->cbxSTPRole);
        FPort->BindComboBox(VarRestrictedTCN, d->cbxSTPTCN);
        Frame.ReportTo(FPort);
        Frame.UseReadFlag(FPort);
        FPort->Request.Timeout = 300;

        // The version is asked for before the port walk starts, so the label usually holds a value
        // by the time a row can be edited.
        FVersion->Get();
        Frame.StartRead(FPort);
        Frame.UpdateSampleCounter();
    });
    SetCaption("STP Port State Table: " + AgentIpText);
}

void TMSTPPortStateForm::btnRefreshClick(TObject*) {
    // Refresh is ignored while a read is pending. The version is read again only when its request
    // is idle, and no second port walk starts beside a running one.
    if (!FPort || !Frame.ReadFinished) return;
    Frame.Guard([&] {
        if (!TFeatureFrame::IsBusy(FVersion)) FVersion->Get();
        if (TFeatureFrame::IsBusy(FPort)) return;
        Frame.StartRead(FPort);
    });
}

void TMSTPPortStateForm::btnEditClick(TObject*) {
    if (!FPort) return;
    // ShowModal runs the dialog's own message loop, and the window can be closed and freed during
    // it. The token is checked afterwards before any member is touched.
    const std::weak_ptr<void> alive = AliveToken();
    if (lvMSTPPortState->Selected()) {
        if (!Frame.Admit(FPort, "Get data not complete")) return;
        Frame.Guard([&] {
            FDialog->SetCaption("Port State Information: " + AgentIpText + " (Edit)");
            FDialog->ShowModal();
        });
        if (alive.expired() || Frame.Closing()) return;
    }
    // Reached both after the dialog closes and when nothing was selected. Edit comes back only
    // through a new selection in the list.
    btnEdit->SetEnabled(false);
    if (!TFeatureFrame::IsBusy(FVersion)) Frame.Guard([&] { FVersion->Get(); });
}

// The two numeric edits are checked again because refused text is kept in them. If either fails,
// the method returns false before anything is sent.
bool TMSTPPortStateForm::WritePort() {
    if (!FPort) return false;
    for (TEdit* edit : {FDialog->edtAdminHelloTime, FDialog->edtExtPathCost})
        if (!FPort->Constraint->Recheck(edit)) return false;
    Frame.Guard([&] {
        const std::string version = lblSTPVersion->Caption();
        // Only an exact "stp" or "rstp" caption leaves out the administrative hello time column.
        // Any other caption writes every column and then has the table read again.
        if (version == "stp" || version == "rstp")
            // The marks come back however the write ends.
            Frame.Write(FPort, TWrite::Settings().LeaveOut({kAdminHelloTime}));
        else
            WriteWithRereadByTheRequest();
    });
    // True means only that both checks passed; it does not report how the write ended inside
    // Guard.
    return true;
}

void TMSTPPortStateForm::WriteWithRereadByTheRequest() {
    // The request reads the table again itself once the switch has taken the
    // write; the read gate stays as it was, so a refused or unanswered write
    // leaves Refresh and Close working.
    const bool finished = Frame.ReadFinished;
    const std::weak_ptr<void> alive = AliveToken();
    Frame.Write(FPort, TWrite::Settings().RereadOnSuccess());
    // The flag is put back only if the write did not free the window.
    if (!alive.expired()) Frame.ReadFinished = finished;
}

void TMSTPPortStateForm::lvMSTPPortStateSelectItem(TObject*, TListItem*, bool) {
    // Edit is enabled exactly while a row is selected.
    btnEdit->SetEnabled(lvMSTPPortState->Selected() != nullptr);
}

void TMSTPPortStateForm::btnStopClick(TObject*) {
    // The walk ends at its next answer, whose end of read sets the flag;
    // until then Edit and Close refuse as during any read.
    if (FPort) FPort->Request.Active = false;
}

void TMSTPPortStateForm::btnCloseClick(TObject*) {
    Close();
}

void TMSTPPortStateForm::FormCloseQuery(TObject*, bool& CanClose) {
    // The frame decides whether the window may close; the constructor set it to refuse while a
    // read is running.
    CanClose = Frame.CloseQuery();
}

void TMSTPPortStateForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(lvMSTPPortState);
    // The pointers are cleared so that any later click returns early.
    FPort = FVersion = nullptr;
    FDialog = nullptr;
}

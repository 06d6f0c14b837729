/*
 * Lists the minimum and maximum rate of each port queue and writes one selected row back. The form
 * builds its controls in code and wires their events. FormCreate binds one request to the list, to
 * two read-only texts and to the two rate edits, then starts the first read. ShowNoLimitRates
 * turns each "0" rate into "No Limit" for the list. Clicking a row fills the editor and ticks a
 * "No Limit" box for each unlimited rate. EditButtonClick checks the rates, writes them and
 * refreshes, and FormClose nulls FRequest so later handlers return at once.
 */
#include "forms/l2/COSBrandctrltable.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "mibdefs/Oid_qos.h"
#include "platform/SysUtils.h"
#include "vcl/Dialogs.h"

namespace {

// Columns of CoSBrandwidthctrlVarDefs.
enum {
    VarPort,
    VarQueueID,
    VarMinimumRate,
    VarMaximumRate,
};
// The enum order fixes the column indices: the item caption is the port and SubItems 0 to 2 are
// queue, minimum and maximum. ListView1Click reads SubItems 1 and 2 on that basis, so reordering
// the enum breaks it.
constexpr TColumnName Columns[] = {{VarPort, "Port"},
                                   {VarQueueID, "Queue ID"},
                                   {VarMinimumRate, "Minimum Rate"},
                                   {VarMaximumRate, "Maximum Rate"}};

} // namespace

using namespace layout;

TCoSBrandwidthctrlForm* CoSBrandwidthctrlForm = nullptr;

namespace {
// ShowNoLimitRates writes this text and ListView1Click tests for it, so both must see the same
// string.
constexpr const char* kNoLimit = "No Limit";
constexpr const char* kBusy = "Get data not complete";
} // namespace

// Runs through TransformRow on each received row. It rewrites only when a list view is bound, and
// only a value of exactly "0" in the two rate columns.
void CoSBrandWidthNewRequest2Edits::ShowNoLimitRates() {
    if (!ListView) return;
    for (int i : {VarMinimumRate, VarMaximumRate}) {
        KvSNMPVar* var = Request.VarList.GetVar(i);
        if (var->Value == "0") var->Value = kNoLimit;
    }
}

// The status bar, button column and bottom editor panel are created before the alClient list, so
// the list fills the space that is left. ScaleDesignedForm runs once every control exists.
TCoSBrandwidthctrlForm::TCoSBrandwidthctrlForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(CoSBrandwidthctrlVarDefs, Columns);
    SetName("CoSBrandwidthctrlForm");
    SetPosition(poMainFormCenter);
    SetWidth(520);
    SetHeight(430);
    StatusBar1 = StatusBar(this, this);
    TPanel* column = ColumnPanel(this, "ButtonPanel", 100);
    const TButtonColumn buttons{this, column, 12, 12};
    GetButton = buttons.Button(0, "GetButton", "Refresh");
    EditButton = buttons.Button(1, "EditButton", "Edit");
    StopButton = buttons.Button(2, "StopButton", "Stop");
    CloseButton = buttons.Button(3, "CloseButton", "Close");
    StaticText1 = buttons.SampleBox(4, "StaticText1");

    EditorPanel = Panel(this, this, "EditorPanel", alBottom, 104);
    Label(this, EditorPanel, "PortLabel", "Port Number", 12, 12);
    PortText = Shown(this, EditorPanel, "PortText", 110, 10, 60);
    PortText->SetBorderStyle(sbsSunken);
    Label(this, EditorPanel, "QueueLabel", "Queue", 200, 12);
    ClassIDText = Shown(this, EditorPanel, "ClassIDText", 250, 10, 60);
    ClassIDText->SetBorderStyle(sbsSunken);
    Label(this, EditorPanel, "MinLabel", "Minimum Rate", 12, 44);
    MinEdit = Edit(this, EditorPanel, "MinEdit", 110, 41, 90);
    Label(this, EditorPanel, "MinUnit", "Kbit/sec", 206, 44);
    CheckBox1 = Box(this, EditorPanel, "CheckBox1", "No Limit", 270, 43, 90);
    Label(this, EditorPanel, "MaxLabel", "Maximum Rate", 12, 74);
    MaxEdit = Edit(this, EditorPanel, "MaxEdit", 110, 71, 90);
    Label(this, EditorPanel, "MaxUnit", "Kbit/sec", 206, 74);
    CheckBox2 = Box(this, EditorPanel, "CheckBox2", "No Limit", 270, 73, 90);
    ListView1 = ReportList(this, this, "ListView1", alClient);
    ScaleDesignedForm(this);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    EditButton->OnClick = [this](TObject* s) { EditButtonClick(s); };
    StopButton->OnClick = [this](TObject* s) { StopButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
    CheckBox2->OnClick = [this](TObject* s) { CheckBox2Click(s); };
}

void TCoSBrandwidthctrlForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Frame.BindSampleCounter(ListView1, StaticText1);
    Frame.Guard([&] {
        // FRequest stays null if this body does not finish, and every handler below returns early
        // on a null FRequest.
        FRequest = Frame.AddRequest<CoSBrandWidthNewRequest2Edits>(CoSBrandwidthctrlVarDefs, MVT_UMV, 2);
        FRequest->BindListView(ListView1, true);
        FRequest->BindStaticText(VarPort, PortText);
        FRequest->BindStaticText(VarQueueID, ClassIDText);
        // The "%s" format passes the rate text through as typed; EditButtonClick does the range
        // check itself.
        FRequest->BindEdits(VarMinimumRate, "%s", MinEdit);
        FRequest->BindEdits(VarMaximumRate, "%s", MaxEdit);
        FRequest->Get();
        Frame.ReportTo(FRequest);
        Frame.UpdateSampleCounter();
    });
    Frame.UpdateSampleCounter();
    ResetEditor();
    SetCaption("Queue Bandwidth Control Settings: " + AgentIpText);
}

// The Edit button stays disabled until a row is clicked, so no write starts without a filled
// editor.
void TCoSBrandwidthctrlForm::ResetEditor() {
    EditButton->SetEnabled(false);
    PortText->SetCaption(" ");
    ClassIDText->SetCaption(" ");
    for (TEdit* edit : {MinEdit, MaxEdit}) {
        edit->SetEnabled(false);
        edit->SetText(" ");
    }
    // A box that was ticked empties and enables its edit again.
    CheckBox1->SetChecked(false);
    CheckBox2->SetChecked(false);
}

// With quietWhileBusy set, a busy request is skipped without a message. EditButtonClick uses this
// because its own Set is still running.
void TCoSBrandwidthctrlForm::Refresh(bool quietWhileBusy) {
    if (!FRequest) return;
    if (TFeatureFrame::IsBusy(FRequest)) {
        if (!quietWhileBusy) ShowMessage(kBusy);
        return;
    }
    Frame.Guard([&] {
        FRequest->Request.Active = true;
        FRequest->Get();
    });
    // The editor is cleared because the rows it showed are read anew.
    ResetEditor();
    Frame.UpdateSampleCounter();
}

void TCoSBrandwidthctrlForm::GetButtonClick(TObject*) {
    Refresh(false);
}

// A ticked box locks its edit at "0", the value written for no limit. Unticking it leaves an empty
// enabled edit, and EditButtonClick refuses that until a rate is typed.
void TCoSBrandwidthctrlForm::NoLimit(TCheckBox* box, TEdit* edit) {
    if (box->Checked()) {
        edit->SetEnabled(false);
        edit->SetColor(clBtnFace);
        edit->SetText("0");
    } else {
        edit->SetEnabled(true);
        edit->SetColor(clWindow);
        edit->SetText("");
    }
}

void TCoSBrandwidthctrlForm::CheckBox1Click(TObject*) {
    NoLimit(CheckBox1, MinEdit);
}

void TCoSBrandwidthctrlForm::CheckBox2Click(TObject*) {
    NoLimit(CheckBox2, MaxEdit);
}

// For example, a row whose minimum shows "No Limit" and whose maximum is 1000 ticks CheckBox1 and
// sets MinEdit to a disabled "0". CheckBox2 keeps whatever state it had.
void TCoSBrandwidthctrlForm::ListView1Click(TObject*) {
    TListItem* item = ListView1->Selected();
    if (!item) {
        ResetEditor();
        return;
    }
    EditButton->SetEnabled(true);
    // Both the raw "0" and the transformed "No Limit" count as unlimited.
    auto unlimited = [](const std::string& cell) { return cell == "0" || cell == kNoLimit; };
    // A box is ticked for a queue without limit and never unticked here.
    auto follow = [&](TCheckBox* box, TEdit* edit, const std::string& cell) {
        if (!unlimited(cell)) return;
        box->SetChecked(true);
        NoLimit(box, edit);
    };
    follow(CheckBox1, MinEdit, item->SubItems()->Strings(1));
    follow(CheckBox2, MaxEdit, item->SubItems()->Strings(2));
}

void TCoSBrandwidthctrlForm::EditButtonClick(TObject*) {
    if (!FRequest || !ListView1->Selected()) return;
    if (TFeatureFrame::IsBusy(FRequest)) {
        ShowMessage(kBusy);
        return;
    }
    // An empty edit is refused here, before StrToInt64 ever sees it.
    if (MinEdit->Text().empty() || MaxEdit->Text().empty()) {
        ShowMessage("Please input a rate number.");
        return;
    }
    FRequest->Request.Active = true;
    // The form frees itself on close (caFree), and that can happen while the write runs. The token
    // shows whether this object still exists before anything more is done.
    const std::weak_ptr<void> alive = AliveToken();
    bool refused = false;
    Frame.Guard([&] {
        const int64_t low = StrToInt64(MinEdit->Text());
        const int64_t high = StrToInt64(MaxEdit->Text());
        // A ticked box lets its "0" through; a rate the user typed beside a
        // box an earlier row left ticked is checked like any other.
        auto passes = [](TCheckBox* box, int64_t v) {
            // For example, 0 passes only with its box ticked. 50 and 10240001 fail, while 64 and
            // 10240000 pass.
            return (box->Checked() && v == 0) || (v >= 64 && v <= 10240000);
        };
        if (!passes(CheckBox1, low) || !passes(CheckBox2, high)) {
            ShowMessage("Please input a number between 64 and 10240000.");
            refused = true;
            return;
        }
        // The library reads the list again once the Set is answered.
        Frame.Write(FRequest, TWrite::Settings().RereadOnSuccess());
    });
    // Nothing is refreshed after a refused rate, a freed form or a closing frame.
    if (refused || alive.expired() || Frame.Closing()) return;
    // The Set is still out: this refresh stays silent and the re-read of the
    // Set brings the list.
    Refresh(true);
}

void TCoSBrandwidthctrlForm::StopButtonClick(TObject*) {
    if (FRequest) Frame.Stop(FRequest);
}

void TCoSBrandwidthctrlForm::CloseButtonClick(TObject*) {
    // Any running request is stopped before the form closes.
    StopButtonClick(this);
    Close();
}

void TCoSBrandwidthctrlForm::FormClose(TObject*, TCloseAction& Action) {
    Frame.Close(ListView1);
    // Cleared so that handlers reached after closing return at once. The form is then freed
    // through caFree.
    FRequest = nullptr;
    Action = caFree;
}

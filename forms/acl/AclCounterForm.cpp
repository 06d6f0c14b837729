/*
 * Builds and drives the ACL counter window. The constructor lays out a right-hand button column, a
 * list, and a small key editor. FormCreate binds the list, the two key edits and the state combo
 * to one SNMP request over the given table, then starts the first read. DataComplete gates Refresh
 * and Set: it drops to 0 while a Get or Set runs, and returns to 1 in GetDone, SetDone and Stop,
 * or when a request fails to start. Set writes only the counter state, clears the editor once the
 * write is sent, and may read the table again. Closing hands the list back to the frame and frees
 * the window.
 */
#include "forms/acl/AclCounterForm.h"

#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "platform/CommandLine.h"
#include "vcl/Dialogs.h"

namespace {

// These are the positions passed to BindEdits and BindComboBox: 0 for the profile, 1 for the
// access ID and 2 for the state.
enum { ProfileId, AccessId, State };

// The failure box of a write names the program, as its file name without the folder.
std::string ProgramFileName() {
    // Both separators are searched, so "a/b\c.exe" gives "c.exe", and a path with no separator is
    // returned whole.
    const std::string path = ParamStr(0);
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

TAclCounterForm::TAclCounterForm(TComponent* AOwner, const KvSNMPVarDef* table, int width, int height)
    : TForm(AOwner), FTable(table) {
    SetPosition(poScreenCenter);
    SetWidth(width);
    SetHeight(height);

    // The 96-wide right-aligned panel holds the sample counter, its label and the four buttons
    // stacked 32 apart.
    Panel2 = layout::Place<TPanel>(this, this, "Panel2", 0, 0, 96, 0);
    Panel2->SetCaption("");
    Panel2->SetAlign(alRight);
    StaticText1 = layout::Place<TStaticText>(this, Panel2, "StaticText1", 10, 12, 75, 19);
    StaticText1->SetAutoSize(false);
    StaticText1->SetAlignment(taCenter);
    StaticText1->SetBorderStyle(sbsSunken);
    layout::Label(this, Panel2, "Label1", "Samples", 26, 36);
    RefreshButton = layout::Button(this, Panel2, "RefreshButton", "Refresh", 10, 64);
    SetButton = layout::Button(this, Panel2, "SetButton", "Set", 10, 96);
    StopButton = layout::Button(this, Panel2, "StopButton", "Stop", 10, 128);
    CloseButton = layout::Button(this, Panel2, "CloseButton", "Close", 10, 160);

    // Panel3 fills the rest of the window: the status bar, then the 56-high key editor at the
    // bottom, then the list over whatever space remains.
    Panel3 = layout::Panel(this, this, "Panel3", alClient, 0);
    StatusBar1 = layout::StatusBar(this, Panel3, "StatusBar1", layout::kDefaultPanel);
    auto* editor = layout::Panel(this, Panel3, "Panel4", alBottom, 56);
    ProfileIDLabel = layout::Label(this, editor, "Label2", "Profile ID", 8, 6);
    ProfileIDEdit = layout::Place<TEdit>(this, editor, "ProfileIDEdit", 8, 24, 80, 21);
    AccessIDLabel = layout::Label(this, editor, "Label3", "Access ID", 104, 6);
    AccessIDEdit = layout::Place<TEdit>(this, editor, "AccessIDEdit", 104, 24, 80, 21);
    layout::Label(this, editor, "Label4", "Counter State", 200, 6);
    StateCBX = layout::Place<TComboBox>(this, editor, "StateCBX", 200, 24, 110, 21);
    // With csDropDownList the state can only be picked from the combo's items, never typed.
    StateCBX->SetStyle(csDropDownList);
    ListView1 = layout::Place<TListView>(this, Panel3, "ListView1", 0, 0, 0, 0);
    ListView1->SetViewStyle(vsReport);
    ListView1->SetRowSelect(true);
    ListView1->SetReadOnly(true);
    ListView1->SetGridLines(true);
    ListView1->SetHideSelection(false);
    ListView1->SetAlign(alClient);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    RefreshButton->OnClick = [this](TObject* s) { RefreshButtonClick(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    StopButton->OnClick = [this](TObject* s) { StopButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
}

void TAclCounterForm::AfterConstruction() {
    // Scaling is done before the base step that finishes construction.
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

// The state combo stays enabled because the keys identify the row and are never edited here; only
// the state is written.
void TAclCounterForm::DisableKeys() {
    SetButton->SetEnabled(false);
    for (TControl* c :
         std::initializer_list<TControl*>{ProfileIDLabel, AccessIDLabel, ProfileIDEdit, AccessIDEdit})
        c->SetEnabled(false);
}

void TAclCounterForm::FormCreate(TObject* /*Sender*/) {
    Frame.SetStatusBar(StatusBar1);
    try {
        Request = Frame.AddRequest(FTable, MVT_UMV, 2);
        Request->BindListView(ListView1, true);
        Request->BindEdits(ProfileId, "%i{n1x255l3}", ProfileIDEdit);
        Request->BindEdits(AccessId, "%i{n0x65535l5}", AccessIDEdit);
        Request->BindComboBox(State, StateCBX);
        Frame.ReportTo(Request);
        Frame.BindSampleCounter(ListView1, StaticText1);
        Request->OnGetResult = [this](KvSNMPRequest2Controls* s, const KvSNMPError* e) { GetDone(s, e); };
        Request->OnSetResult = [this](KvSNMPRequest2Controls* s, const KvSNMPError* e) { SetDone(s, e); };
        Request->Request.Active = true;
        // When Get returns false no read was started, so the window is marked ready instead of
        // waiting for a GetDone that will not come.
        if (!Request->Get()) DataComplete = 1;
        DisableKeys();
    } catch (const std::exception& e) {
        // A failed setup still leaves the window usable: it is marked ready, the keys are shut,
        // and the error text goes to the status line.
        DataComplete = 1;
        DisableKeys();
        Frame.ShowStatus(e.what());
    }
    Frame.UpdateSampleCounter();
}

void TAclCounterForm::GetDone(KvSNMPRequest2Controls* Sender, const KvSNMPError* E) {
    // The window is marked ready whether or not the read succeeded.
    DataComplete = 1;
    // A read that failed says so in the status line, which would otherwise
    // keep the last good walk's line.
    if (E && E->Code != 0) Sender->ReportGetError(E);
    // Twenty-digit counters are read whole, not cut to an ellipsis.
    TListColumns* columns = ListView1->Columns();
    // Width -2 fits a column to its caption and -1 fits it to its widest item. The larger width is
    // kept, so a column with an 80-wide caption and 60-wide values stays at 80.
    for (int i = 0; i < columns->Count(); ++i) {
        TListColumn* column = columns->Items(i);
        column->SetWidth(-2);
        const int caption = column->Width();
        column->SetWidth(-1);
        if (column->Width() < caption) column->SetWidth(caption);
    }
}

void TAclCounterForm::SetDone(KvSNMPRequest2Controls* /*Sender*/, const KvSNMPError* E) {
    DataComplete = 1;
    // A refused Set is said at once, not left to the next walk's status line.
    if (E && E->Code != 0) Application->MessageBox(E->Message, ProgramFileName(), MB_OK);
}

// This also shuts Set and the key edits, so a new selection in the list is needed before the next
// write.
void TAclCounterForm::ClearEdits() {
    ProfileIDEdit->SetText("");
    AccessIDEdit->SetText("");
    StateCBX->SetItemIndex(-1);
    SetButton->SetEnabled(false);
    ProfileIDEdit->SetEnabled(false);
    AccessIDEdit->SetEnabled(false);
    Frame.UpdateSampleCounter();
}

void TAclCounterForm::RefreshButtonClick(TObject* /*Sender*/) {
    if (Frame.Closing() || !Request) return;
    // A second Refresh while a read or write runs is refused rather than stacked on top of it.
    if (!DataComplete) {
        ShowMessage("Get data not complete.");
        return;
    }
    try {
        // The editor is cleared and the window marked busy before Get, so a quick GetDone sets
        // DataComplete back to 1 rather than being overwritten.
        ClearEdits();
        DisableKeys();
        DataComplete = 0;
        Request->Request.Active = true;
        if (!Request->Get()) DataComplete = 1;
    } catch (const std::exception& e) {
        // The window stays usable: the read that failed to start is over.
        DataComplete = 1;
        // Only Set is shut here; the key controls were already disabled by DisableKeys above.
        SetButton->SetEnabled(false);
        Frame.ShowStatus(e.what());
    }
    Frame.UpdateSampleCounter();
}

void TAclCounterForm::SetButtonClick(TObject* /*Sender*/) {
    // Set needs a selected row, because the write goes to the selected rule.
    if (Frame.Closing() || !Request || !ListView1->Selected()) return;
    if (!DataComplete || TFeatureFrame::IsBusy(Request)) {
        ShowMessage("Get data not complete");
        return;
    }
    // Frame.Write may wait inside WaitIdle, and the window can be freed meanwhile. The token then
    // expires, and the handler returns without touching its members.
    const std::weak_ptr<void> alive = AliveToken();
    try {
        DataComplete = 0;
        // The state travels alone: the keys are indexes and the counters read-only.
        // The editor empties (and Set shuts) as soon as the state is on its
        // way, not once the answer is in.
        bool cleared = false;
        // The lambda returns false when Set sends nothing. Otherwise it clears the editor at once
        // and waits up to the request's exchange bound for the answer. The result of Write tells
        // whether a read was started again.
        const bool reread = Frame.Write(Request, TWrite::Settings().ReadIfSent().SendWith([this, &cleared] {
            const bool sent = Request->Set(false, true, std::string());
            if (!sent) return false;
            ClearEdits();
            cleared = true;
            Frame.WaitIdle(Request, TFeatureFrame::ExchangeBoundMs(Request));
            return true;
        }));
        if (alive.expired()) return;
        // If the state was never sent, the editor is cleared here instead.
        if (!cleared) ClearEdits();
        // The window stays busy only when a re-read was started and is still running; GetDone then
        // marks it ready.
        DataComplete = reread && TFeatureFrame::IsBusy(Request) ? 0 : 1;
    } catch (const std::exception&) {
        if (alive.expired()) return;
        DataComplete = 1;
        ClearEdits();
    }
}

void TAclCounterForm::StopButtonClick(TObject* /*Sender*/) {
    Frame.Stop(Request);
    // After Stop no GetDone or SetDone is counted on, so the window is marked ready here.
    DataComplete = 1;
}

void TAclCounterForm::CloseButtonClick(TObject* /*Sender*/) {
    Close();
}

void TAclCounterForm::ListView1Click(TObject* /*Sender*/) {
    // Selecting a row enables only Set; the key labels and edits stay disabled.
    SetButton->SetEnabled(ListView1->Selected() != nullptr);
    for (TControl* c :
         std::initializer_list<TControl*>{ProfileIDLabel, AccessIDLabel, ProfileIDEdit, AccessIDEdit})
        c->SetEnabled(false);
}

void TAclCounterForm::FormClose(TObject* /*Sender*/, TCloseAction& Action) {
    // The frame releases the list first. Nulling Request makes any later Refresh or Set return at
    // once, and caFree frees the window after it closes.
    Frame.Close(ListView1);
    Request = nullptr;
    Action = caFree;
}

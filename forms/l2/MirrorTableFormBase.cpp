/*
 * Drives the mirroring table windows through one request. A derived constructor calls BeginLayout,
 * places its key and fields, calls EndLayout and points Key at its key edit. FormCreate then
 * builds the request, the pages and the bindings, and starts the first read. The editor has two
 * states, switched by ListView1Click: the add layout (no row, key editable, only Add enabled) and
 * the row layout (key read-only, Set and Delete enabled). Every write goes through Frame.Write
 * inside Frame.Guard.
 */
#include "forms/l2/MirrorTableFormBase.h"

#include "forms/WindowLayout.h"
#include "gui/FieldRefusal.h"
#include "gui/FormScaling.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"

namespace {
// Shown by Frame.Admit when Add, Set or Delete is refused; Refresh passes an empty text instead.
const char* const NotComplete = "Get data not complete";
} // namespace

// The shape is kept by reference, so it has to outlive the window; the derived windows pass
// namespace-scope constants.
TMirrorTableFormBase::TMirrorTableFormBase(TComponent* AOwner, const TMirrorTableShape& shape)
    : TForm(AOwner), FShape(shape) {}

void TMirrorTableFormBase::BeginLayout() {
    using namespace layout;
    SetName(FShape.Name);
    SetCaption(FShape.Caption);
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetWidth(680);
    SetHeight(460);
    ListView1 = ReportList(this, this, "ListView1", 8, 8, 570, 130);
}

void TMirrorTableFormBase::EndLayout() {
    using namespace layout;
    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 8, 196, 570, 210);

    // The buttons form a column at x 590, 32 pixels apart: y 8, 40, 72, 104 and 136.
    RefreshBtn = Button(this, this, "RefreshBtn", "Refresh", 590, 8);
    btnSet = Button(this, this, "btnSet", "Set", 590, 40);
    btnAdd = Button(this, this, "btnAdd", "Add", 590, 72);
    btnDelete = Button(this, this, "btnDelete", "Delete", 590, 104);
    btnClose = Button(this, this, "btnClose", "Close", 590, 136);
    Label(this, this, FShape.SamplesLabel, "Samples", 590, 172);
    StaticText1 = Counter(this, this, "StaticText1", 648, 172);
    StatusBar1 = StatusBar(this, this);

    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnDelete->OnClick = [this](TObject* s) { btnDeleteClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    Frame.ReadFinished = false;
    Frame.RefuseCloseWhileReading = true;
}

void TMirrorTableFormBase::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TMirrorTableFormBase::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Request = Frame.AddRequest(FShape.Defs, MVT_UMV, 1);
    // A value out of its edit's range stays there to be corrected, and is
    // refused again before a write would take it.
    Request->Constraint->KeepRefusedText = true;
    // The port pages are added before the list is bound, and the fields after it. FirstReadStarted
    // runs once the read has started; the mirror group window uses it to lock its fields until a
    // row is chosen.
    Frame.Guard([&] {
        AddPages();
        Request->BindListView(ListView1, true);
        BindFields();
        Frame.ReportTo(Request);
        Frame.UseReadFlag(Request);
        Frame.BindSampleCounter(ListView1, StaticText1);
        Frame.StartRead(Request);
        FirstReadStarted();
    });
    Frame.UpdateSampleCounter();
    AddLayout();
}

void TMirrorTableFormBase::AddLayout() {
    // Set and Delete need a selected row, so in the add layout only Add is usable.
    btnSet->SetEnabled(false);
    btnDelete->SetEnabled(false);
    btnAdd->SetEnabled(true);
    AddLayoutFields();
    CBoxStatus->SetItemIndex(3); // createAndGo
}

void TMirrorTableFormBase::ResetEditor() {
    // The emptied key edit no longer shows a row: a click selects it afresh.
    ListView1->SetSelected(nullptr);
    Frame.UncheckPortPages();
    Key->SetText("");
    layout::Usable(Key, true);
    ResetFields();
    Frame.UpdateSampleCounter();
}

void TMirrorTableFormBase::ListView1Click(TObject*) {
    TListItem* selected = ListView1->Selected();
    // A click on empty space leaves nothing selected and returns the editor to the add layout.
    if (!selected) {
        ResetEditor();
        AddLayout();
        return;
    }
    layout::Usable(Key, false);
    btnSet->SetEnabled(true);
    btnDelete->SetEnabled(true);
    btnAdd->SetEnabled(false);
    RowChosen(selected);
}

void TMirrorTableFormBase::RefreshBtnClick(TObject*) {
    if (!Frame.Admit(Request, "")) return;
    Frame.Guard([&] {
        Frame.StartRead(Request);
        ResetEditor();
    });
    AddLayout();
}

void TMirrorTableFormBase::btnAddClick(TObject*) {
    if (!Frame.Admit(Request, NotComplete)) return;
    // An empty key is refused with the shape's text. A typed key out of range is refused again by
    // Recheck, since KeepRefusedText left it in the edit.
    if (Key->Text().empty()) {
        RefuseField(Key, FShape.KeyRefusal);
        return;
    }
    if (!Request->Constraint->Recheck(Key)) return;
    Frame.Guard([&] {
        // The new row carries only the key and the status chosen by AddLayout; for the mirror
        // group, State, Target, Ingress and Egress are left out.
        Frame.Write(Request, TWrite::Create(FShape.RowStatus, CBoxStatus).LeaveOut(FShape.AddLeaveOut));
        ResetEditor();
    });
}

void TMirrorTableFormBase::btnSetClick(TObject*) {
    if (!ListView1->Selected() || !Frame.Admit(Request, NotComplete)) return;
    for (TEdit* edit : WrittenEdits())
        if (!Request->Constraint->Recheck(edit)) return;
    layout::Usable(Key, false);
    std::vector<std::vector<int>> perSet;
    // SetLeavesOut fills one list of left-out columns per SET. False means the derived window has
    // already refused, and nothing is written.
    if (!SetLeavesOut(perSet)) return;
    Frame.Guard([&] { Frame.Write(Request, TWrite::Settings().LeaveOutPerSet(perSet)); });
    AddLayout();
    ResetEditor();
}

void TMirrorTableFormBase::btnDeleteClick(TObject*) {
    if (!ListView1->Selected() || !Frame.Admit(Request, NotComplete)) return;
    Frame.Guard([&] {
        Frame.Write(Request, TWrite::Delete(FShape.RowStatus, CBoxStatus));
        ResetEditor();
    });
    AddLayout();
}

void TMirrorTableFormBase::btnCloseClick(TObject*) {
    Close();
}

void TMirrorTableFormBase::FormCloseQuery(TObject*, bool& CanClose) {
    CanClose = Frame.CloseQuery();
}

void TMirrorTableFormBase::FormClose(TObject*, TCloseAction&) {
    Frame.Close(ListView1);
    // The pointers are cleared after Frame.Close; PagesReleased then lets a derived window clear
    // its own.
    Request = nullptr;
    IngressPorts = EgressPorts = nullptr;
    PagesReleased();
}

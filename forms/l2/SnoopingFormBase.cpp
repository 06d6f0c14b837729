/*
 * Builds the frame that every snooping window shares, around a TFeatureFrame. The constructor
 * sizes and centres the form and hooks its create and close events to handlers the derived window
 * supplies. The derived constructor then lays out its controls and calls AddButtonColumn, and its
 * FormCreate calls OpenTable, which makes the one Request and starts the first read. Refresh goes
 * through MayReread and then StartReread, and the Frame holds the read flag that closing and
 * rereading consult.
 */
#include "forms/l2/SnoopingFormBase.h"

#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "gui/stackingPortUitFormUnit.h"

using namespace layout;

// The button column starts 104 pixels left of the right edge, and content gets 120 less than the
// width. A 644-wide window puts the column at 540 and gives the list 524 pixels, ending at 532.
// The lambdas call virtual handlers, so each event reaches the derived window's override.
TSnoopingFormBase::TSnoopingFormBase(TComponent* AOwner, const TSnoopingTwin& twin)
    : TForm(AOwner), Right(twin.Width - 104), Inner(twin.Width - 120) {
    SetName(twin.FormName);
    SetCaption(twin.Caption);
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetWidth(twin.Width);
    SetHeight(twin.Height);
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TSnoopingFormBase::AfterConstruction() {
    // Scaling runs before the base step, so anything that step triggers sees the scaled form.
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

TLabel* TSnoopingFormBase::AddButtonColumn(std::initializer_list<TColumnButton> between) {
    // StaticText1 is set here, so this must run before OpenTable, which binds the sample counter
    // to it.
    TLabel* samples = Label(this, this, "LabelSamples", "Samples", Right + 8, 8);
    StaticText1 = Counter(this, this, "StaticText1", Right + 60, 8);
    std::vector<TColumnButton> buttons{
        {&btnGet, "btnGet", "Refresh", [this](TObject* s) { btnGetClick(s); }}};
    buttons.insert(buttons.end(), between.begin(), between.end());
    buttons.push_back({&btnClose, "btnClose", "Close", [this](TObject* s) { btnCloseClick(s); }});
    // Refresh comes first and Close last, with the given buttons between, stacked from top 32 at
    // the column edge.
    TButtonColumn{this, this, Right, 32}.Buttons(0, buttons);
    StatusBar1 = StatusBar(this, this);
    Frame.SetStatusBar(StatusBar1);
    return samples;
}

void TSnoopingFormBase::RefuseClosingWhileReading() {
    // The close query asks the frame, which refuses while the read flag is clear.
    OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
    Frame.ReadFinished = false;
    Frame.RefuseCloseWhileReading = true;
    Frame.CloseRefusal = NotComplete;
}

TStaticText* TSnoopingFormBase::ShownText(const char* name, int left, int top, int width) {
    auto* t = Place<TStaticText>(this, this, name, left, top, width, 17);
    t->SetAutoSize(false);
    t->SetBorderStyle(sbsSunken);
    return t;
}

void TSnoopingFormBase::ShowOnly(TEdit* edit) {
    Usable(edit, false, clBtnFace);
    edit->SetReadOnly(true);
}

void TSnoopingFormBase::OpenTable(const KvSNMPVarDef* table, uint8_t itemType, int keyCount, TListView* list,
                                  const std::function<void()>& bind,
                                  const std::function<void()>& afterEachRead) {
    Frame.Guard([&] {
        Request = Frame.AddRequest(table, itemType, keyCount);
        Request->BindListView(list, true);
        bind();
        Frame.ReportTo(Request);
        if (afterEachRead) {
            const KvRequestEndEvent flag = Frame.ReadResultHandler();
            // The frame's handler runs first, so the read flag is set before afterEachRead runs.
            // afterEachRead is copied into the handler because the reference parameter is gone
            // once OpenTable returns.
            Request->OnGetResult = [this, flag, afterEachRead](KvSNMPRequest2Controls* sender,
                                                               const KvSNMPError* E) {
                flag(sender, E);
                if (!Frame.Closing()) afterEachRead();
            };
        } else {
            // Without a follow-up, the frame's own handler alone sets the read flag.
            Frame.UseReadFlag(Request);
        }
        Frame.BindSampleCounter(list, StaticText1);
        Frame.StartRead(Request);
    });
}

TStackingPortUitForm* TSnoopingFormBase::AddPortPage(const char* caption) {
    return Frame.AddPortPage(caption, PageControl1, nullptr, 0);
}

void TSnoopingFormBase::BindPorts(int varIndex, TStackingPortUitForm* page) {
    Request->BindCheckBoxes(varIndex, AllPortIndexList(), page->PortBoxes());
}

bool TSnoopingFormBase::MayReread() {
    return Frame.Admit(Request, "");
}

bool TSnoopingFormBase::StartReread() {
    // Returns the guard's result, so a read that raised gives false.
    return Frame.Guard([&] { Frame.StartRead(Request); });
}

void TSnoopingFormBase::btnCloseClick(TObject*) {
    Close();
}

void TSnoopingFormBase::FormCloseQuery(TObject*, bool& CanClose) {
    CanClose = Frame.CloseQuery();
}

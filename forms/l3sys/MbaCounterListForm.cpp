/*
 * Lays out a report list with Refresh and Close, and reads into it one counter table chosen by the
 * subclass. FormCreate adds a multi-value request for that table, binds it to the list and reads
 * at once. Refresh repeats the read unless the window is closing or the request is busy. After
 * each read, and on every list change, the Sample counter shows the number of rows.
 */
#include "forms/l3sys/MbaCounterListForm.h"

#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"

TMbaCounterListForm::TMbaCounterListForm(TComponent* AOwner, const std::string& name,
                                         const std::string& caption, const KvSNMPVarDef* table)
    : TForm(AOwner), FTable(table) {
    using namespace layout;
    SetName(name);
    SetCaption(caption);
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetWidth(700);
    SetHeight(360);

    ListView1 = ReportList(this, this, "ListView1", 8, 8, 580, 290);
    Button1 = Button(this, this, "Button1", "Refresh", 604, 8);
    btnClose = Button(this, this, "btnClose", "Close", 604, 40);
    Label1 = Label(this, this, "Label1", "Sample", 604, 80);
    txtCount = Counter(this, this, "txtCount", 648, 80);
    statBar = StatusBar(this, this, "statBar");

    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Changing(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TMbaCounterListForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TMbaCounterListForm::FormCreate(TObject*) {
    Frame.SetStatusBar(statBar);
    // The table comes from the constructor argument kept in FTable, so one class serves each
    // counter list.
    Request = Frame.AddRequest(FTable, MVT_FMV, 2);
    Request->Mode = 0;
    Request->BindListView(ListView1, true);
    // The address column's caption is shorter than its values.
    if (ListView1->Columns()->Count() > 0) ListView1->Columns()->Items(0)->SetWidth(110);
    Frame.ReportTo(Request);
    // A fault of the first read reaches the toolkit's exception box; the
    // window opens with what was read.
    Request->Get();
    ListView1Changing(this);
}

void TMbaCounterListForm::Button1Click(TObject*) {
    if (Frame.Closing() || TFeatureFrame::IsBusy(Request)) return;
    // Unlike the first read in FormCreate, a manual refresh runs inside Guard, tied to the
    // request, and reactivates the request before reading.
    Frame.Guard(
        [&] {
            Request->Request.Active = true;
            Request->Get();
        },
        Request);
    // Rows are recounted after the read whether or not it succeeded.
    ListView1Changing(this);
}

void TMbaCounterListForm::btnCloseClick(TObject*) {
    Close();
}

void TMbaCounterListForm::ListView1Changing(TObject*) {
    txtCount->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TMbaCounterListForm::FormClose(TObject*, TCloseAction& Action) {
    // The frame is closed with the list passed in, and the request pointer is dropped; caFree
    // frees the form.
    Frame.Close(ListView1);
    Request = nullptr;
    Action = caFree;
}

/*
 * Shared base of the access authentication control table windows. ButtonColumn lays out the
 * command column and the status bar and wires each handler to the pure virtual methods. FormClose
 * closes the frame over the list and drops the request.
 */
#include "forms/l3sys/AacTableFormBase.h"

#include "forms/WindowLayout.h"

TAacTableFormBase::TAacTableFormBase(TComponent* AOwner) : TBasicForm(AOwner) {}

TStaticText* TAacTableFormBase::ButtonColumn(int right, const char* counterName) {
    using namespace layout;
    // Buttons sit at x = right, 32 apart from y = 8 (8, 40, 72, 104); the samples caption and
    // counter follow at y = 140, and Close at 164.
    GetButton = Button(this, this, "GetButton", "Refresh", right, 8);
    EditButton = Button(this, this, "EditButton", "Edit", right, 40);
    AddButton = Button(this, this, "AddButton", "Add", right, 72);
    DeleteButton = Button(this, this, "DeleteButton", "Delete", right, 104);
    Label(this, this, "LabelSamples", "Samples", right + 4, 140);
    TStaticText* counter = Counter(this, this, counterName, right + 60, 140);
    btnClose = Button(this, this, "btnClose", "Close", right, 164);
    StatusBar1 = StatusBar(this, this);

    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    EditButton->OnClick = [this](TObject* s) { EditButtonClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    // ListView1 must already exist, since its click is wired here.
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    Frame.SetStatusBar(StatusBar1);
    return counter;
}

void TAacTableFormBase::btnCloseClick(TObject*) {
    Close();
}

void TAacTableFormBase::FormClose(TObject*, TCloseAction&) {
    Frame.Close(ListView1);
    Request = nullptr;
}

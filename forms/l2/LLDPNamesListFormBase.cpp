#include "forms/l2/LLDPNamesListFormBase.h"

#include "forms/l2/ListWindowLayout.h"
#include "gui/FormScaling.h"

using namespace listwindow;

TLLDPNamesListFormBase::TLLDPNamesListFormBase(TComponent* AOwner, const char* formName, int width,
                                               int height)
    : TForm(AOwner) {
    SetName(formName);
    SetPosition(poMainFormCenter);
    SetWidth(width);
    SetHeight(height);
    StatusBar1 = AddStatusBar(this);
    TPanel* column = AddButtonColumn(this);
    GetButton = AddColumnButton(column, "GetButton", "Refresh", 0);
    CloseButton = AddColumnButton(column, "CloseButton", "Close", 1);
    StaticText1 = AddSampleCounter(column, "StaticText1", 2);
    ListView1 = AddListView(this, "ListView1", alClient);
    ScaleDesignedForm(this);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
}

void TLLDPNamesListFormBase::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Frame.BindSampleCounter(ListView1, StaticText1);
    Frame.Guard([&] {
        FRequest = CreateRequest();
        FRequest->BindListView(ListView1, true);
        Frame.ReportTo(FRequest);
        FRequest->Get();
    });
    Frame.UpdateSampleCounter();
}

void TLLDPNamesListFormBase::GetButtonClick(TObject*) {
    // A second walk over the same list while one runs would list rows
    // twice: Refresh is ignored until the running one has ended.
    if (!FRequest || TFeatureFrame::IsBusy(FRequest)) return;
    Frame.Guard([&] { FRequest->Get(); });
    Frame.UpdateSampleCounter();
}

void TLLDPNamesListFormBase::CloseButtonClick(TObject*) {
    Close();
}

void TLLDPNamesListFormBase::FormClose(TObject*, TCloseAction&) {
    Frame.Close(ListView1);
    FRequest = nullptr;
}

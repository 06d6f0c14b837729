/*
 * Builds the common read-only LLDP list window: a button column with Refresh, Close and a sample
 * box, a report list filling the rest, and a status bar. On create, the subclass's CreateRequest
 * supplies the request, which is bound to the list, reported to the frame and read at once.
 * Refresh reads again only while no walk is running. Closing hands the list to the frame and drops
 * the request.
 */
#include "forms/l2/LLDPNamesListFormBase.h"

#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"

using namespace layout;

TLLDPNamesListFormBase::TLLDPNamesListFormBase(TComponent* AOwner, const char* formName, int width,
                                               int height)
    : TForm(AOwner) {
    SetName(formName);
    SetPosition(poMainFormCenter);
    SetWidth(width);
    SetHeight(height);
    StatusBar1 = StatusBar(this, this);
    TPanel* column = ColumnPanel(this, "ButtonPanel", 100);
    const TButtonColumn buttons{this, column, 12, 12};
    GetButton = buttons.Button(0, "GetButton", "Refresh");
    CloseButton = buttons.Button(1, "CloseButton", "Close");
    StaticText1 = buttons.SampleBox(2, "StaticText1");
    ListView1 = ReportList(this, this, "ListView1", alClient);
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
        // If the guarded steps fail here, FRequest stays null and Refresh does nothing.
        FRequest = CreateRequest();
        FRequest->BindListView(ListView1, true);
        Frame.ReportTo(FRequest);
        FRequest->Get();
    });
    // The counter is updated even when the guarded steps failed.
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
    // FRequest is cleared so that a Refresh after closing returns at once.
    FRequest = nullptr;
}

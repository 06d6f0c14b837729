#include "forms/l2/LLDPConfigFormBase.h"

#include "vcl/Dialogs.h"

TLLDPConfigFormBase::TLLDPConfigFormBase(TComponent* AOwner, const char* refreshRefusal,
                                         bool clearEditorWhenSetRaises)
    : TForm(AOwner), FRefreshRefusal(refreshRefusal), FClearEditorWhenSetRaises(clearEditorWhenSetRaises) {}

void TLLDPConfigFormBase::Refresh() {
    if (!FRequest || !Frame.Admit(FRequest, FRefreshRefusal)) return;
    const bool ok = Frame.Guard([&] {
        ClearEditor();
        BeforeRead();
        Frame.StartRead(FRequest);
    });
    if (!ok) WriteButton->SetEnabled(false);
    Frame.UpdateSampleCounter();
}

void TLLDPConfigFormBase::WriteSelected() {
    if (!FRequest || !ListView1->Selected()) return;
    // A stopped walk still waiting for its answer counts as running here.
    if (TFeatureFrame::IsBusy(FRequest)) {
        ShowMessage("Get data not complete");
        return;
    }
    if (!Frame.Admit(FRequest, "Get data not complete")) return;
    BeforeWrite();
    // The window may close while the Set waits for its answer.
    const std::weak_ptr<void> alive = AliveToken();
    bool cleared = false;
    const bool done = Frame.Guard([&] {
        // The editor empties once the Set is out, before its answer.
        Frame.Write(FRequest, TWrite::Settings().ReadIfSent().SendWith([&] {
            const bool sent = FRequest->Set(false, true, std::string());
            ClearEditor();
            cleared = true;
            return sent;
        }));
    });
    if (!done && !cleared && FClearEditorWhenSetRaises && !alive.expired() && !Frame.Closing()) ClearEditor();
}

void TLLDPConfigFormBase::StopButtonClick(TObject*) {
    // The walk ends at its next answer; the read gate lets it end before
    // the next action starts one.
    if (FRequest) Frame.Stop(FRequest);
    Frame.ReadFinished = true;
}

void TLLDPConfigFormBase::CloseButtonClick(TObject*) {
    Close();
}

void TLLDPConfigFormBase::FormClose(TObject*, TCloseAction&) {
    Frame.Close(ListView1);
    FRequest = nullptr;
}

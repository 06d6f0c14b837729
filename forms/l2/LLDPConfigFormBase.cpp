#include "forms/l2/LLDPConfigFormBase.h"

TLLDPConfigFormBase::TLLDPConfigFormBase(TComponent* AOwner, const char* refreshRefusal)
    : TForm(AOwner), FRefreshRefusal(refreshRefusal) {}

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
    if (!Frame.Admit(FRequest, "Get data not complete")) return;
    BeforeWrite();
    // The window may close while the Set waits for its answer.
    const std::weak_ptr<void> alive = AliveToken();
    Frame.Guard([&] { Frame.Write(FRequest, TWrite::Settings().ReadIfSent()); });
    if (!alive.expired() && !Frame.Closing()) ClearEditor();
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

/*
 * Shows the switch's spanning tree state in a combo box and sets it. One SNMP request is built
 * when the window is created; it is tied to ComboBox1 and read at once. Set acts only on
 * "disabled" or "enabled". Any other text, including an empty choice, does nothing. Either write
 * is followed by a fresh read, but only if the window is still open and still has its request.
 * Closing stops the frame and frees the window.
 */
#include "forms/l2/SpanningTreeAlgorithmUnit.h"

#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "gui/Progress2.h"
#include "mibdefs/Oid_mainunit.h"
#include "vcl/Dialogs.h"

using namespace layout;

TSpanningTreeAlgorithmForm* SpanningTreeAlgorithmForm = nullptr;

TSpanningTreeAlgorithmForm::TSpanningTreeAlgorithmForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("SpanningTreeAlgorithmForm");
    SetPosition(poMainFormCenter);
    SetWidth(330);
    SetHeight(150);
    StatusBar1 = StatusBar(this, this);
    TPanel* column = ColumnPanel(this, "ButtonPanel", 100);
    const TButtonColumn buttons{this, column, 12, 12};
    GetButton = buttons.Button(0, "GetButton", "Refresh");
    SetButton = buttons.Button(1, "SetButton", "Set");
    Button1 = buttons.Button(2, "Button1", "Close");
    Label(this, this, "Label1", "State", 16, 19);
    ComboBox1 = Combo(this, this, "ComboBox1", 80, 16, 120);
    // Runs after every control above is placed, so all of them are scaled together.
    ScaleDesignedForm(this);

    // Each lambda captures this and forwards to the member handler, so a handler is only reached
    // while the form exists.
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
}

void TSpanningTreeAlgorithmForm::FormCreate(TObject*) {
    // Given before the guarded setup below, which reports through the frame.
    Frame.SetStatusBar(StatusBar1);
    // The main window owns the request, so the library's boxes for it stand
    // over the main window; the frame still stops and deletes it at close.
    Frame.Guard([&] {
        TForm* main = Application->MainForm();
        // With no main form, the window itself owns the request.
        TWinControl* owner = main ? static_cast<TWinControl*>(main) : static_cast<TWinControl*>(this);
        FRequest = new KvSNMPRequest2Edits(owner);
        Frame.Adopt(FRequest);
        KvSNMPVarList list(SpanningTreeAlgorithmVarDefs, SVT_SV, 0);
        FRequest->Request.VarList = list;
        // Ties the list's first variable (index 0) to ComboBox1.
        FRequest->BindComboBox(0, ComboBox1);
        Frame.ReportTo(FRequest);
        // The first read happens as the window opens.
        FRequest->Get();
    });
}

void TSpanningTreeAlgorithmForm::GetButtonClick(TObject*) {
    // FRequest stays null when the setup in FormCreate raised before assigning it, and it is null
    // again after FormClose.
    if (!FRequest) return;
    Frame.Guard([&] { FRequest->Get(); });
}

void TSpanningTreeAlgorithmForm::SetButtonClick(TObject*) {
    if (!FRequest) return;
    // With no item chosen (index -1) the text counts as empty, which falls to the final branch and
    // does nothing.
    const std::string chosen = ComboBox1->ItemIndex() >= 0 ? ComboBox1->Text() : std::string();
    // Taken before any modal box, so the reread at the end can tell whether the window was
    // destroyed meanwhile.
    const std::weak_ptr<void> alive = AliveToken();
    if (chosen == "disabled") {
        Frame.Guard([&] { Frame.Write(FRequest, TWrite::Settings().RereadOnSuccess()); });
    } else if (chosen == "enabled") {
        if (MessageDlg("To enable STP may take a long time. Do you want to go on?", mtConfirmation,
                       TMsgDlgButtons{mbOK, mbCancel}, 0) == mrOk) {
            Frame.Guard([&] {
                // ProgressForm2 is a shared pointer; release below deletes it and sets it back to
                // null even if Write or ShowModal raises.
                ProgressForm2 = new TProgressForm2(Application, this);
                // However the body ends, the progress window goes with it.
                struct TFree {
                    ~TFree() {
                        delete ProgressForm2;
                        ProgressForm2 = nullptr;
                    }
                } release;
                ProgressForm2->SetCaption("Enable STP Progress");
                ProgressForm2->LB_Prompt->SetCaption("Enable STP is processing...");
                // The request keeps this 4000 timeout for every later read and write, since
                // nothing here restores it.
                FRequest->Request.Timeout = 4000;
                // Not awaited and with no read-back, so the modal window below is what holds the
                // user while the switch works.
                Frame.Write(FRequest, TWrite::Settings().NoRead().Unawaited());
                // Blocks until the progress window closes; then the guard body ends and release
                // deletes it.
                ProgressForm2->ShowModal();
            });
        }
    } else {
        return;
    }
    // After the confirmation and the progress window, the form may be gone, closing, or have lost
    // its request; in each of these cases no read is made.
    if (alive.expired() || Frame.Closing() || !FRequest) return;
    Frame.Guard([&] { FRequest->Get(); });
}

void TSpanningTreeAlgorithmForm::Button1Click(TObject*) {
    Close();
}

void TSpanningTreeAlgorithmForm::FormClose(TObject*, TCloseAction& Action) {
    // The frame is stopped before FRequest is nulled, so the click handlers find null afterwards
    // and return.
    Frame.Close();
    FRequest = nullptr;
    // caFree makes the closed window free itself.
    Action = caFree;
}

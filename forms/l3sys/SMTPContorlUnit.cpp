#include "forms/l3sys/SMTPContorlUnit.h"

#include "gui/Progress2.h"
#include "gui/RequestIdle.h"
#include "mibdefs/Oid_smtp.h"
#include "vcl/Dialogs.h"

#include <memory>

namespace {
enum { StatusVar, AddressVar, PortVar, SelfMailVar, SubjectVar, ContentVar, SendTestVar, SendStatusVar };
enum { SendItem = 0, NoActionItem = 1 };
enum { DisabledItem = 0 };
} // namespace

TSMTPControlForm::TSMTPControlForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("SMTPControlForm");
    SetCaption("SMTP Control Table");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsSingle);
    Shape.ValueLeft = 170;
    Shape.ValueWidth = 250;
    Shape.BeginGroup("GroupBox1", "SMTP");
    Shape.RowCaption("Label1", "SMTP Status");
    CB_Status = Shape.RowCombo("CB_Status", 120);
    Shape.RowCaption("Label2", "Server Address");
    Ed_SourceAddress = Shape.RowEdit("Ed_SourceAddress", 120);
    Shape.RowCaption("Label3", "Server  Port");
    Ed_SourcePort = Shape.RowEdit("Ed_SourcePort", 120);
    Shape.RowCaption("Label4", "Self Mail Address ");
    Ed_SelfMailAddress = Shape.RowEdit("Ed_SelfMailAddress");
    Shape.BeginGroup("GroupBox2", "Test Message");
    Shape.RowCaption("Label5", "Test Message Subject");
    ED_Subject = Shape.RowEdit("ED_Subject");
    Shape.RowCaption("Label6", "Test Message Content");
    Ed_Content = Shape.RowEdit("Ed_Content");
    Shape.RowCaption("Label7", "Send Test Message");
    CB_SendTest = Shape.RowCombo("CB_SendTest", 120);
    Shape.RowCaption("Label8", "Send Test Message Status");
    CB_SendTestStatus = Shape.RowCombo("CB_SendTestStatus", 120);
    const auto buttons =
        Shape.Finish({{"Btn_Refresh", "Refresh"}, {"Btn_Set", "Set"}, {"Button1", "Close"}}, &StatusBar1);
    Btn_Refresh = buttons[0];
    Btn_Set = buttons[1];
    Button1 = buttons[2];

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    Btn_Refresh->OnClick = [this](TObject* s) { Btn_RefreshClick(s); };
    Btn_Set->OnClick = [this](TObject* s) { Btn_SetClick(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
}

TSMTPControlForm::~TSMTPControlForm() {
    delete FRequest;
}

void TSMTPControlForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Frame.Guard([&] {
        // The main window owns the request's message boxes.
        TForm* owner = Application->MainForm() ? Application->MainForm() : this;
        FRequest = new KvSNMPRequest2Edits(owner);
        KvSNMPVarList list(SMTPControlVarDefs, SVT_SV, 0);
        FRequest->Request.VarList = list;
        FRequest->BindComboBox(StatusVar, CB_Status);
        FRequest->BindEdits(AddressVar, "%s", Ed_SourceAddress);
        FRequest->BindEdits(PortVar, "%i{n0x65535l5a}", Ed_SourcePort);
        FRequest->BindEdits(SelfMailVar, "%s{l254}", Ed_SelfMailAddress);
        FRequest->BindEdits(SubjectVar, "%s{l128}", ED_Subject);
        FRequest->BindEdits(ContentVar, "%s{l512}", Ed_Content);
        FRequest->BindComboBox(SendTestVar, CB_SendTest);
        FRequest->BindComboBox(SendStatusVar, CB_SendTestStatus);
        FRequest->Request.Timeout = 4000;
        Frame.ReportTo(FRequest);
        FRequest->Get();
    });
}

void TSMTPControlForm::Btn_RefreshClick(TObject*) {
    if (!FRequest) return;
    Frame.Guard([&] { FRequest->Get(); });
}

bool TSMTPControlForm::CheckSmtpServerFields() {
    if (Ed_SourceAddress->Text().empty() || Ed_SourcePort->Text().empty()) {
        Frame.ShowStatus("Please Input Value!");
        return false;
    }
    return true;
}

bool TSMTPControlForm::SendTestMail() {
    if (MessageDlg("To Send the mail may take a long time. Do you want to go on?", mtConfirmation,
                   TMsgDlgButtons{mbOK, mbCancel}) != mrOk)
        return false;
    // The progress window exists only once the SET is out: a value refused
    // before sending leaves nothing behind.
    if (!Frame.Write(FRequest, TWrite::Settings().RereadOnSuccess())) return true;
    std::unique_ptr<TProgressForm2> progress(new TProgressForm2(Application, nullptr));
    progress->SetCaption("Send the mail Progress");
    progress->LB_Prompt->SetCaption("Send the mail is processing...");
    ProgressForm2 = progress.get();
    try {
        progress->ShowModal();
    } catch (...) {
        ProgressForm2 = nullptr;
        throw;
    }
    ProgressForm2 = nullptr;
    return true;
}

void TSMTPControlForm::Btn_SetClick(TObject*) {
    if (!FRequest || !CheckSmtpServerFields()) return;
    KvSNMPRequest2Edits* request = FRequest;
    Frame.Guard([&] {
        if (CB_SendTest->ItemIndex() == SendItem) {
            if (CB_Status->ItemIndex() == DisabledItem) {
                ShowMessage("Enable SMTP first if you want send a mail");
                return;
            }
            SendTestMail();
        } else {
            Frame.Write(request, TWrite::Settings().LeaveOut({SendTestVar}).NoRead());
        }
        // Send Test Status shows the outcome once the SET is answered.
        const bool idle = WaitUntilRequestIdle(request, AliveToken(), RequestExchangeBoundMs(request),
                                               [this, request] { return FRequest != request; });
        if (idle && FRequest == request && !Frame.Closing()) request->Get();
    });
}

void TSMTPControlForm::Button1Click(TObject*) {
    Close();
}

void TSMTPControlForm::FormClose(TObject*, TCloseAction& Action) {
    Action = caFree;
    // No wait for a read still out: the library drops its late answer.
    delete FRequest;
    FRequest = nullptr;
    Frame.Close();
}

/*
 * Runs the SMTP settings window over one set of single values: server address and port, sender
 * address, test subject and content, and combos for the SMTP status, sending a test mail and its
 * outcome. The constructor builds eight label-and-control rows from a table, and FormCreate
 * creates FRequest itself, binds it and reads. Set checks the server fields. It then either
 * confirms and writes a test send under a modal progress window, or writes without the send
 * column, and finally waits for the request to go idle before reading again. FormClose deletes
 * FRequest and nulls it, so the destructor's delete then finds null.
 */
#include "forms/l3sys/SMTPContorlUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/Progress2.h"
#include "gui/RequestIdle.h"
#include "mibdefs/Oid_smtp.h"
#include "vcl/Dialogs.h"

#include <iterator>
#include <memory>
#include <vector>

namespace {
enum { StatusVar, AddressVar, PortVar, SelfMailVar, SubjectVar, ContentVar, SendTestVar, SendStatusVar };
constexpr TColumnName Columns[] = {{StatusVar, "Status"},
                                   {AddressVar, "Server Address"},
                                   {PortVar, "Server Port"},
                                   {SelfMailVar, "Self Mail Address"},
                                   {SubjectVar, "Test Messsage Subject"},
                                   {ContentVar, "Test Message Content"},
                                   {SendTestVar, "Send Test Message"},
                                   {SendStatusVar, "Send Test Status"}};
// SendItem and NoActionItem are positions in CB_SendTest and DisabledItem is a position in
// CB_Status, as Btn_SetClick reads them.
enum { SendItem = 0, NoActionItem = 1 };
enum { DisabledItem = 0 };
} // namespace

TSMTPControlForm::TSMTPControlForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(SMTPControlVarDefs, Columns);
    using namespace layout;
    SetName("SMTPControlForm");
    SetCaption("SMTP Control Table");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsSingle);
    // Row k sits at top 12 + 28k with its label 3 pixels lower; the last row (k = 7) is at 208 and
    // its label at 211.
    const int valueLeft = 170;
    const int pitch = 28;
    ScrollBox1 = Place<TScrollBox>(this, this, "ScrollBox1", 8, 8, 440, 240);
    const struct {
        const char* Label;
        const char* Caption;
        const char* Name;
        bool Combo;
        int Width;
    } rows[] = {
        {"Label1", "SMTP Status", "CB_Status", true, 120},
        {"Label2", "Server Address", "Ed_SourceAddress", false, 120},
        {"Label3", "Server  Port", "Ed_SourcePort", false, 120},
        {"Label4", "Self Mail Address ", "Ed_SelfMailAddress", false, 250},
        {"Label5", "Test Message Subject", "ED_Subject", false, 250},
        {"Label6", "Test Message Content", "Ed_Content", false, 250},
        {"Label7", "Send Test Message", "CB_SendTest", true, 120},
        {"Label8", "Send Test Message Status", "CB_SendTestStatus", true, 120},
    };
    // Controls are collected in table order and cast back by position below, so the Combo flags
    // and the casts must stay in step when rows change.
    std::vector<TWinControl*> controls;
    for (size_t k = 0; k < std::size(rows); ++k) {
        const int top = 12 + pitch * int(k);
        layout::Label(this, ScrollBox1, rows[k].Label, rows[k].Caption, 12, top + 3);
        if (rows[k].Combo)
            controls.push_back(Combo(this, ScrollBox1, rows[k].Name, valueLeft, top, rows[k].Width));
        else
            controls.push_back(Edit(this, ScrollBox1, rows[k].Name, valueLeft, top, rows[k].Width));
    }
    CB_Status = static_cast<TComboBox*>(controls[0]);
    Ed_SourceAddress = static_cast<TEdit*>(controls[1]);
    Ed_SourcePort = static_cast<TEdit*>(controls[2]);
    Ed_SelfMailAddress = static_cast<TEdit*>(controls[3]);
    ED_Subject = static_cast<TEdit*>(controls[4]);
    Ed_Content = static_cast<TEdit*>(controls[5]);
    CB_SendTest = static_cast<TComboBox*>(controls[6]);
    CB_SendTestStatus = static_cast<TComboBox*>(controls[7]);
    // The buttons sit 12 pixels below the scroll box (8 + 240 + 12 = 260). The client height adds
    // the 25-pixel button row, an 8-pixel margin and the status bar.
    const int buttonTop = ScrollBox1->Top() + ScrollBox1->Height() + 12;
    Btn_Refresh = layout::Button(this, this, "Btn_Refresh", "Refresh", 186, buttonTop, 85);
    Btn_Set = layout::Button(this, this, "Btn_Set", "Set", 279, buttonTop, 85);
    Button1 = layout::Button(this, this, "Button1", "Close", 372, buttonTop, 85);
    StatusBar1 = layout::StatusBar(this, this);
    SetClientWidth(465);
    SetClientHeight(buttonTop + 25 + 8 + StatusBar1->Height());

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
    // Nothing is caught here: a fault reaches the toolkit's exception box.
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
    NameFields(FRequest, {{Ed_SourcePort, "Server  Port"}});
    FRequest->BindComboBox(SendTestVar, CB_SendTest);
    FRequest->BindComboBox(SendStatusVar, CB_SendTestStatus);
    FRequest->Request.Timeout = 4000;
    Frame.ReportTo(FRequest);
    FRequest->Get();
}

void TSMTPControlForm::Btn_RefreshClick(TObject*) {
    if (!FRequest) return;
    Frame.Guard([&] { FRequest->Get(); });
}

bool TSMTPControlForm::CheckSmtpServerFields() {
    // Both server fields are required; a refusal goes to the status bar, not to a message box.
    if (Ed_SourceAddress->Text().empty() || Ed_SourcePort->Text().empty()) {
        Frame.ShowStatus("Please Input Value!");
        return false;
    }
    return true;
}

// Returns false only when the user cancels the confirmation. A refused write still returns true
// and shows no progress window.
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
    // The global points at the window only while it is modal. It is cleared on both normal and
    // exceptional exit, before unique_ptr frees the window.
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
    if (!FRequest || !CheckSmtpServerFields() || !RecheckFields(FRequest, {Ed_SourcePort})) return;
    // The request and a liveness token are saved first, because the window may close and FRequest
    // change while the dialogs below run.
    KvSNMPRequest2Edits* request = FRequest;
    const std::weak_ptr<void> alive = AliveToken();
    Frame.Guard([&] {
        if (CB_SendTest->ItemIndex() == SendItem) {
            // With SMTP disabled no test is sent, and the closing read is skipped as well.
            if (CB_Status->ItemIndex() == DisabledItem) {
                ShowMessage("Enable SMTP first if you want send a mail");
                return;
            }
            // A fault of the send is shown and the read below still follows.
            if (!Frame.Guard([&] { SendTestMail(); }) && alive.expired()) return;
        } else if (CB_SendTest->ItemIndex() == NoActionItem) {
            // With no action chosen, the send column is left out and this write does no read of
            // its own. Any other item writes nothing and only reads below.
            Frame.Write(request, TWrite::Settings().LeaveOut({SendTestVar}).NoRead());
        }
        // Send Test Status shows the outcome once the SET is answered.
        const bool idle = WaitUntilRequestIdle(request, alive, RequestExchangeBoundMs(request),
                                               [this, request] { return FRequest != request; });
        // The read runs only when the wait ended idle, FRequest is still the request saved above,
        // and the window is not closing.
        if (idle && FRequest == request && !Frame.Closing()) request->Get();
    });
}

void TSMTPControlForm::Button1Click(TObject*) {
    Close();
}

void TSMTPControlForm::FormClose(TObject*, TCloseAction& Action) {
    // The window is freed once it has closed.
    Action = caFree;
    // No wait for a read still out: the library drops its late answer.
    delete FRequest;
    FRequest = nullptr;
    Frame.Close();
}

#include "forms/l3sys/PIMmgmtInforUnit.h"

#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "mibdefs/Oid_pim.h"
#include "platform/SysUtils.h"
#include "vcl/Dialogs.h"

TPIMmgmtInform* PIMmgmtInform = nullptr;

TPIMmgmtInform::TPIMmgmtInform(TComponent* AOwner) : TForm(AOwner), Frame(this) {
    SetCaption("PIM Information Settings");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsDialog);
    SetClientWidth(360);
    SetClientHeight(124);
    StatusBar1 = layout::StatusBar(this, this);
    StatusBar1->Panels()->Items(0)->SetWidth(360);
    layout::Label(this, this, "Label1", "Register Probe Time", 12, 16);
    ProtimeEdit = layout::Place<TEdit>(this, this, "ProtimeEdit", 170, 12, 80, 21);
    layout::Label(this, this, "Label2", "Register Suppression Time", 12, 46);
    SuptimeEdit = layout::Place<TEdit>(this, this, "SuptimeEdit", 170, 42, 80, 21);
    GetButton = layout::Button(this, this, "GetButton", "Refresh", 270, 10);
    SetButton = layout::Button(this, this, "SetButton", "Set", 270, 40);
    CloseButton = layout::Button(this, this, "CloseButton", "Close", 270, 70);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    GetButton->OnClick = [this](TObject* s) { GetButtoClick(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    ScaleDesignedForm(this);
    Frame.SetStatusBar(StatusBar1);
}

void TPIMmgmtInform::FormCreate(TObject*) {
    Frame.Guard([this] {
        Request = Frame.AddRequest(PIMmgmtInformVarDefs, SVT_SV, 0);
        Request->BindEdits(PimProbe, "%i{n1x127l3}", ProtimeEdit);
        Request->BindEdits(PimSuppression, "%i{n3x255l3}", SuptimeEdit);
        NameFields(Request,
                   {{ProtimeEdit, "Register Probe Time"}, {SuptimeEdit, "Register Suppression Time"}});
        Request->Mode = 0;
        Frame.ReportTo(Request);
        Request->Get();
    });
}

void TPIMmgmtInform::GetButtoClick(TObject*) {
    Frame.Guard([this] { Request->Get(); });
}

void TPIMmgmtInform::WriteRegisterTimes() {
    // A text that is no number ends the Set here, before anything is sent.
    const int probe = StrToInt(ProtimeEdit->Text());
    const int suppression = StrToInt(SuptimeEdit->Text());
    // A time beyond its edit's range is refused before anything is sent.
    if (!RecheckFields(Request, {ProtimeEdit, SuptimeEdit})) return;
    Frame.Guard([&] {
        // The switch's current values; a failed read leaves the typed ones,
        // so the order then follows the typed suppression time.
        Request->Get();
        const int current = StrToIntDef(SuptimeEdit->Text(), suppression);
        ProtimeEdit->SetText(std::to_string(probe));
        SuptimeEdit->SetText(std::to_string(suppression));
        if (2 * int64_t(probe) >= suppression) {
            ShowMessage("Register probe time must less than the half of register suppression time!");
            return;
        }
        // The new probe time fits the current suppression time: it goes
        // first; otherwise the suppression time makes room for it. A refused
        // first write leaves the second out: it could break the rule.
        if (2 * int64_t(probe) < current)
            Frame.Write(Request, TWrite::Ordered({{PimProbe}, {PimSuppression}}).MarkAs(readonly));
        else
            Frame.Write(Request, TWrite::Ordered({{PimSuppression}, {PimProbe}}).MarkAs(readonly));
        Request->Get();
    });
}

void TPIMmgmtInform::SetButtonClick(TObject*) {
    if (Frame.Closing() || !Request) return;
    WriteRegisterTimes();
}

void TPIMmgmtInform::CloseButtonClick(TObject*) {
    Close();
}

void TPIMmgmtInform::FormClose(TObject*, TCloseAction&) {
    Frame.Close();
    Request = nullptr;
}

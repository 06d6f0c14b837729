/*
 * Builds the probe information window, which reads one set of single values. The software and
 * hardware revisions go into static texts, the reset control into a combo, and the capabilities
 * into a hidden edit, while the visible text keeps a fixed list. The constructor lays the rows out
 * through Shape and wires the buttons. FormCreate creates FRequest through Frame and issues the
 * first Get. Set writes the bound values and rereads on success, and FormClose frees the window
 * and nulls FRequest so a late click does nothing.
 */
#include "forms/l3sys/ProbeBasicInformationFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "mibdefs/Oid_probeconfig.h"

TProbeBasicInformationForm* ProbeBasicInformationForm = nullptr;
std::string ProbeCapabilitiesText;

namespace {
// These positions index the var defs; Columns pairs each one with its column name for
// ExpectColumns.
enum { Capabilities, Software, Hardware, ResetControl };
constexpr TColumnName Columns[] = {{Capabilities, "Capabilities"},
                                   {Software, "Software revision"},
                                   {Hardware, "Hardware revision"},
                                   {ResetControl, "Reset Control"}};
} // namespace

TProbeBasicInformationForm::TProbeBasicInformationForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(ProbeBasicInformationVarDefs, Columns);
    SetName("ProbeBasicInformationForm");
    SetCaption("Probe Basic Information");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsSingle);
    Shape.ValueLeft = 120;
    Shape.ValueWidth = 420;
    Shape.RowCaption("Label1", "Capabilities");
    stCap = Shape.RowText("stCap");
    Shape.RowCaption("Label2", "Software Revision");
    stSoftware = Shape.RowText("stSoftware");
    Shape.RowCaption("Label3", "Hardware Revision");
    stHardware = Shape.RowText("stHardware");
    Shape.RowCaption("Label4", "Reset Control");
    cbxReset = Shape.RowCombo("cbxReset", 130);
    // The Capabilities value is bound to this hidden edit beside the reset combo, so a read never
    // overwrites the fixed list shown in stCap.
    edtCap = layout::Place<TEdit>(this, cbxReset->Parent(), "edtCap", 300, cbxReset->Top(), 100, 21);
    edtCap->SetVisible(false);
    const auto buttons =
        Shape.Finish({{"btnGet", "Refresh"}, {"btnSet", "Set"}, {"btnClose", "Close"}}, &StatusBar1);
    btnGet = buttons[0];
    btnSet = buttons[1];
    btnClose = buttons[2];
    ScaleDesignedForm(this);
    // Runs after stCap exists, and each call also refills the shared ProbeCapabilitiesText.
    ShowProbeCapabilities();

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

void TProbeBasicInformationForm::ShowProbeCapabilities() {
    ProbeCapabilitiesText = "etherStats,historyControl,etherHistory,alarm,event,probeConfig";
    stCap->SetCaption(ProbeCapabilitiesText);
}

void TProbeBasicInformationForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Frame.Guard([&] {
        FRequest = Frame.AddRequest(ProbeBasicInformationVarDefs, SVT_SV, 0);
        FRequest->Mode = 0;
        FRequest->BindEdits(Capabilities, "%s", edtCap);
        FRequest->BindStaticText(Software, stSoftware);
        FRequest->BindStaticText(Hardware, stHardware);
        FRequest->BindComboBox(ResetControl, cbxReset);
        Frame.ReportTo(FRequest);
        FRequest->Get();
    });
}

void TProbeBasicInformationForm::btnGetClick(TObject*) {
    // FRequest is null before FormCreate runs and after FormClose.
    if (!FRequest) return;
    Frame.Guard([&] { FRequest->Get(); });
}

void TProbeBasicInformationForm::btnSetClick(TObject*) {
    if (!FRequest) return;
    Frame.Guard([&] { Frame.Write(FRequest, TWrite::Settings().RereadOnSuccess()); });
}

void TProbeBasicInformationForm::btnCloseClick(TObject*) {
    Close();
}

void TProbeBasicInformationForm::FormClose(TObject*, TCloseAction& Action) {
    Frame.Close();
    FRequest = nullptr;
    Action = caFree;
}

/*
 * Runs the add dialog of the IPv4 static route window in two modes, a full route or the default
 * route. FormActivate clears or presets the fields for Mode each time the dialog is shown. Set
 * validates by mode, rechecks the weight against the owner's Request, rewrites the addresses
 * without leading zeros and writes through the owning TIpStaticRouteForm's Frame, leaving out an
 * empty backup, metric or weight; the dialog closes afterwards. The owner must be that window,
 * which also binds these fields and shows the weight.
 */
#include "forms/l3sys/IpStaticRouteEditUnit.h"

#include "forms/AddressChecks.h"
#include "forms/WindowLayout.h"
#include "forms/l3sys/IPStaticRouteUnit.h"
#include "gui/FieldRefusal.h"
#include "gui/FormScaling.h"
#include "gui/GUIValidators.h"
#include "gui/MainUnitState.h"
#include "platform/NumberText.h"
#include "vcl/Dialogs.h"

TIpStaticRouteEditForm* IpStaticRouteEditForm = nullptr;

namespace {

const char* const DefaultRouteQuestion =
    "If you want to add a default route which Destination IP and Mask both are 0.0.0.0, you should use Add "
    "Default Route button. If not, you can not add a static route with 0.0.0.0 as Mask. Do you want to add a "
    "defaut route?";

// A whole decimal number; anything else counts as -1.
int64_t WholeNumber(const std::string& text) {
    int64_t value = -1;
    // Failure gives -1, below every range checked here, so "abc" is refused just like "0".
    if (!TryTextToInt(text, INT64_MIN, INT64_MAX, value)) return -1;
    return value;
}

} // namespace

TIpStaticRouteEditForm::TIpStaticRouteEditForm(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("IP Static Routing Table");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsDialog);
    // Wide enough for the caption with the agent address and the mode.
    SetClientWidth(560);
    SetClientHeight(200);
    // Label rows sit at 14 + 26k and edit rows at 10 + 26k, the label 4 lower: row 2 puts the
    // label at 66 and the edit at 62.
    const auto row = [this](const std::string& label, const std::string& caption, int k) {
        return layout::Label(this, this, label, caption, 12, 14 + 26 * k);
    };
    const auto at = [](int k) { return 10 + 26 * k; };
    Label1 = row("Label1", "Destination", 0);
    DesEdit = layout::Place<TEdit>(this, this, "DesEdit", 110, at(0), 280, 21);
    Label2 = row("Label2", "Mask", 1);
    MaskEdit = layout::Place<TEdit>(this, this, "MaskEdit", 110, at(1), 280, 21);
    Label3 = row("Label3", "Next Hop", 2);
    NextHopEdit = layout::Place<TEdit>(this, this, "NextHopEdit", 110, at(2), 280, 21);
    Label4 = row("Label4", "Backup State", 3);
    BakeupComboBox = layout::Place<TComboBox>(this, this, "BakeupComboBox", 110, at(3), 280, 21);
    BakeupComboBox->SetStyle(csDropDownList);
    Label5 = row("Label5", "Metric", 4);
    MetricEdit = layout::Place<TEdit>(this, this, "MetricEdit", 110, at(4), 280, 21);
    lblWeight = row("lblWeight", "Weight", 5);
    edtWeight = layout::Place<TEdit>(this, this, "edtWeight", 110, at(5), 280, 21);
    // Weight and Status stay hidden here; the owner's FormCreate shows the weight.
    lblWeight->SetVisible(false);
    edtWeight->SetVisible(false);
    lblStatus = row("lblStatus", "Status", 6);
    cbxStatus = layout::Place<TComboBox>(this, this, "cbxStatus", 110, at(6), 280, 21);
    cbxStatus->SetStyle(csDropDownList);
    lblStatus->SetVisible(false);
    cbxStatus->SetVisible(false);
    SetButton = layout::Button(this, this, "SetButton", "Set", 460, 10);
    CloseButton = layout::Button(this, this, "CloseButton", "Close", 460, 42);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    ScaleDesignedForm(this);
}

void TIpStaticRouteEditForm::FormActivate(TObject*) {
    // Backup starts unpicked on each activation, so unless one is chosen Set leaves it out.
    BakeupComboBox->SetItemIndex(-1);
    BakeupComboBox->SetEnabled(true);
    if (Mode == Add) {
        DesEdit->SetEnabled(true);
        MaskEdit->SetEnabled(true);
        for (TEdit* e : {DesEdit, MaskEdit, NextHopEdit, MetricEdit, edtWeight})
            e->SetText("");
    } else {
        DesEdit->SetText("0.0.0.0");
        DesEdit->SetEnabled(false);
        MaskEdit->SetText("0.0.0.0");
        MaskEdit->SetEnabled(false);
        for (TEdit* e : {NextHopEdit, MetricEdit, edtWeight})
            e->SetText("");
    }
    // Status is set to item 1 and disabled; Set sets it again before writing.
    cbxStatus->SetItemIndex(1);
    cbxStatus->SetEnabled(false);
    NextHopEdit->SetEnabled(true);
}

bool TIpStaticRouteEditForm::AskDefaultRoute(TEdit* field) {
    // Both answers return false, so Set never writes after the question; OK closes the dialog and
    // Cancel refuses the field.
    if (MessageDlg(DefaultRouteQuestion, mtConfirmation, mbOKCancel) == mrOk)
        Close();
    else
        RefuseField(field);
    return false;
}

bool TIpStaticRouteEditForm::CheckIPv4Text(const std::string& text) {
    return ::CheckIPv4Text(text);
}

bool TIpStaticRouteEditForm::ValidateRouteFields() {
    const std::string& dest = DesEdit->Text();
    if (dest.empty()) return RefuseField(DesEdit, "Destination IP should be Set!");
    if (dest.size() > 16) return RefuseField(DesEdit, "IP should be 16 bit");
    if (dest == "0.0.0.0") return AskDefaultRoute(DesEdit);
    // The last part may carry leading zeros: 255.255.255.0255 is the same
    // broadcast address.
    if (CanonicalIPv4Text(dest) == "255.255.255.255")
        return RefuseField(DesEdit, "Destination IP can not be 255.255.255.255");
    if (!CheckIPv4Text(dest)) return RefuseField(DesEdit);
    const std::string& mask = MaskEdit->Text();
    if (mask.empty()) return RefuseField(MaskEdit, "Mask should be Set");
    if (mask.size() > 16) return RefuseField(MaskEdit, "IP should be 16 bit");
    if (mask == "0.0.0.0") return AskDefaultRoute(MaskEdit);
    // The mask is checked from its edit, not from the text read above.
    if (!IsNetmaskEdit(MaskEdit)) return RefuseField(MaskEdit, "Please input a valid subnet mask.");
    // Add mode ends with the next-hop and metric checks shared with default-route mode.
    return ValidateDefaultRouteFields();
}

bool TIpStaticRouteEditForm::ValidateDefaultRouteFields() {
    const std::string& hop = NextHopEdit->Text();
    if (hop.empty()) return RefuseField(NextHopEdit, "Next Hop should be Set");
    if (hop.size() > 16) return RefuseField(NextHopEdit, "Next Hop should be 16 bit");
    if (hop == "0.0.0.0") return RefuseField(NextHopEdit, "Next Hop can not be 0.0.0.0");
    // 010.0.0.1 names the same host as 10.0.0.1.
    if (CanonicalIPv4Text(hop) == CanonicalIPv4Text(AgentIpText))
        return RefuseField(NextHopEdit, "Next Hop can not be itself");
    if (!CheckIPv4Text(hop)) return RefuseField(NextHopEdit);
    const std::string& metric = MetricEdit->Text();
    // An empty metric passes and is left out at Set; "70000" and "0" are refused.
    if (!metric.empty()) {
        const int64_t value = WholeNumber(metric);
        if (value < 1 || value > 65535) return RefuseField(MetricEdit, "Metric should between 1-65535");
    }
    return true;
}

void TIpStaticRouteEditForm::SetButtonClick(TObject*) {
    auto* window = dynamic_cast<TIpStaticRouteForm*>(Owner());
    // Status item 1 is forced again before validation, whatever changed since FormActivate.
    cbxStatus->SetItemIndex(1);
    if (!(Mode == Add ? ValidateRouteFields() : ValidateDefaultRouteFields())) return;
    // The weight has no check of its own but its edit's range.
    if (window && window->Request && !RecheckFields(window->Request, {edtWeight})) return;
    if (window && window->Request) {
        // The library takes dotted addresses without leading zeros.
        for (TEdit* e : {DesEdit, MaskEdit, NextHopEdit})
            e->SetText(CanonicalIPv4Text(e->Text()));
        std::vector<int> leaveOut;
        // Example: no backup picked and an empty metric give {RtBackup, RtMetric}.
        if (BakeupComboBox->ItemIndex() < 0) leaveOut.push_back(RtBackup);
        if (MetricEdit->Text().empty()) leaveOut.push_back(RtMetric);
        if (edtWeight->Text().empty()) leaveOut.push_back(RtWeight);
        window->Frame.Guard(
            [&] { window->Frame.Write(window->Request, TWrite::Settings().LeaveOut(leaveOut)); });
    }
    // The dialog closes after the write whatever the guard's result.
    Close();
}

void TIpStaticRouteEditForm::CloseButtonClick(TObject*) {
    Close();
}

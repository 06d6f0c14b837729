/*
 * Runs the add dialog of the IPv6 static route window, a full route or the default route by Mode.
 * FormActivate resets the fields for the mode each time the dialog is shown. Set validates, leaves
 * out an empty metric and writes through the owning TIpv6StaticRouteForm's Frame and Request, then
 * closes. Without that owner or its Request, Set only closes.
 */
#include "forms/l3sys/Ipv6StaticRouteEditUnit.h"

#include "forms/AddressChecks.h"
#include "forms/WindowLayout.h"
#include "forms/l3sys/Ipv6StaticRouteUnit.h"
#include "gui/FieldRefusal.h"
#include "gui/FormScaling.h"
#include "platform/NumberText.h"
#include "vcl/Dialogs.h"

#include <algorithm>
#include <cctype>

TIpv6StaticRouteEditForm* Ipv6StaticRouteEditForm = nullptr;

namespace {

// Failure gives -1, which both the prefix range 0-128 and the metric range 1-65535 refuse.
int64_t WholeNumber(const std::string& text) {
    int64_t value = -1;
    if (!TryTextToInt(text, INT64_MIN, INT64_MAX, value)) return -1;
    return value;
}

// Lengths must match first; each byte goes through unsigned char so toupper gets a valid value,
// and "ABcd" equals "abCD".
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

} // namespace

TIpv6StaticRouteEditForm::TIpv6StaticRouteEditForm(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("IPv6 Static Route");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsDialog);
    SetClientWidth(480);
    SetClientHeight(222);
    const layout::TFieldRows rows{this, this, 10, 26, 12, 122, 240};
    edtDst = rows.LabelledEdit(0, "Label1", "Destination", "edtDst");
    edtPrefix = rows.LabelledEdit(1, "Label2", "Prefix Length", "edtPrefix", 60);
    edtInterface = rows.LabelledEdit(2, "Label3", "Interface Name", "edtInterface", 120);
    edtNextHop = rows.LabelledEdit(3, "Label4", "Next Hop", "edtNextHop");
    edtMetric = rows.LabelledEdit(4, "Label5", "Metric", "edtMetric", 60);
    cbxStatus = rows.LabelledCombo(5, "Label6", "Status", "cbxStatus", 120);
    cbxBackup = rows.LabelledCombo(6, "Label7", "Backup State", "cbxBackup", 120);
    edtProtocol = rows.LabelledEdit(7, "Label8", "Protocol", "edtProtocol", 120);
    // The weight edit has no label and stays hidden.
    edtWeight = rows.Edit(8, "edtWeight", 122, 60);
    edtWeight->SetVisible(false);
    // Status and Protocol are disabled; FormActivate keeps Protocol so.
    cbxStatus->SetEnabled(false);
    edtProtocol->SetEnabled(false);
    btnSet = layout::Button(this, this, "btnSet", "Set", 390, 10);
    btnClose = layout::Button(this, this, "btnClose", "Close", 390, 42);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ScaleDesignedForm(this);
}

void TIpv6StaticRouteEditForm::FormActivate(TObject*) {
    // Each activation sets status to item 3 and backup to item 2, whatever was picked before.
    cbxStatus->SetItemIndex(3);
    cbxStatus->SetEnabled(false);
    if (Mode == Add) {
        edtDst->SetText("");
        edtPrefix->SetText("");
        edtDst->SetEnabled(true);
        edtPrefix->SetEnabled(true);
    } else {
        // Default-route mode presets a destination of 32 zeros and prefix 0 and locks both.
        edtDst->SetText(std::string(32, '0'));
        edtDst->SetEnabled(false);
        edtPrefix->SetText("0");
        edtPrefix->SetEnabled(false);
    }
    for (TEdit* e : {edtInterface, edtNextHop, edtProtocol, edtMetric})
        e->SetText("");
    edtProtocol->SetEnabled(false);
    cbxBackup->SetItemIndex(2);
}

bool TIpv6StaticRouteEditForm::CheckIPv6HexText(const std::string& text) {
    return ::CheckIPv6HexText(text);
}

bool TIpv6StaticRouteEditForm::ValidateIpv6RouteFields() {
    // In default-route mode destination and prefix are skipped, being locked presets.
    if (Mode == Add) {
        if (edtDst->Text().empty()) return RefuseField(edtDst, "Please Set Destination Address");
        if (!CheckIPv6HexText(edtDst->Text())) return RefuseField(edtDst);
        if (edtPrefix->Text().empty()) return RefuseField(edtPrefix, "Please Set Prefix length");
        const int64_t prefix = WholeNumber(edtPrefix->Text());
        // A prefix of 0 or 128 passes; 129 or "x" is refused.
        if (prefix < 0 || prefix > 128) return RefuseField(edtPrefix, "Prefix should between 0-128");
    }
    if (edtNextHop->Text().empty()) return RefuseField(edtNextHop, "Please Set Next Hop Address");
    if (!CheckIPv6HexText(edtNextHop->Text())) return RefuseField(edtNextHop);
    // Hex digits name the same address in either case.
    if (SameIgnoringCase(edtNextHop->Text(), edtDst->Text()))
        return RefuseField(edtNextHop, "Duplicate IP address, Please input a valid Next Hop");
    if (!edtMetric->Text().empty()) {
        const int64_t metric = WholeNumber(edtMetric->Text());
        if (metric < 1 || metric > 65535) return RefuseField(edtMetric, "Metric should between 1-65535");
    }
    return true;
}

void TIpv6StaticRouteEditForm::btnSetClick(TObject*) {
    auto* window = dynamic_cast<TIpv6StaticRouteForm*>(Owner());
    // No owner window or Request: the dialog closes without validating or writing.
    if (!window || !window->Request) {
        Close();
        return;
    }
    if (!ValidateIpv6RouteFields()) return;
    std::vector<int> leaveOut;
    // An empty metric is left out of the write; no other field is listed.
    if (edtMetric->Text().empty()) leaveOut.push_back(R6Metric);
    window->Frame.Guard([&] { window->Frame.Write(window->Request, TWrite::Settings().LeaveOut(leaveOut)); });
    // Closes after the write whatever the guard's result.
    Close();
}

void TIpv6StaticRouteEditForm::btnCloseClick(TObject*) {
    Close();
}

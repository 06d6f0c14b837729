/*
 * Builds the dialog for adding a syslog server or editing the selected one, and writes through the
 * request owned by the list window SystemLogHostForm. Mode selects the path: FormActivate clears
 * the fields for an add or locks the index for an edit. Set then runs AddClick or EditClick inside
 * the list frame's guard. Each path checks the fields in a fixed order, refuses the first failure
 * with focus on its control, and leaves out of the write any field left empty. After a write, or
 * after an exception in the guard, the dialog closes only while the same list window is still
 * open.
 */
#include "forms/l3sys/LogHostEditUnit.h"

#include "forms/FeatureFrame.h"
#include "forms/WindowLayout.h"
#include "forms/l3sys/SystemLogHostUnit.h"
#include "gui/FieldRefusal.h"
#include "gui/FormScaling.h"
#include "gui/GUIValidators.h"
#include "vcl/Dialogs.h"

#include <charconv>

TLogHostEditForm* LogHostEditForm = nullptr;

using namespace layout;

namespace {
using namespace sysloghost;
// Row status combo item set for an add before the write.
enum { CreateAndGoItem = 3 };
} // namespace

TLogHostEditForm::TLogHostEditForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("LogHostEditForm");
    SetCaption("System Log Server");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsDialog);
    // Wide enough for the caption with the agent address and the mode.
    SetClientWidth(480);
    SetClientHeight(250);
    const struct {
        const char* Label;
        int Top;
    } rows[] = {{"Index", 12},  {"Facility", 40},      {"Severity", 68},   {"UDP Port", 96},
                {"State", 124}, {"Address Type", 152}, {"IP Address", 180}};
    // The seven labels sit 3 pixels below the tops of the controls beside them.
    for (int i = 0; i < 7; ++i)
        layout::Label(this, this, "Label" + std::to_string(i + 1), rows[i].Label, 12, rows[i].Top + 3);
    cbxIndex = Combo(this, this, "cbxIndex", 110, 12, 355);
    FacComboBox = Combo(this, this, "FacComboBox", 110, 40, 355);
    SevComboBox = Combo(this, this, "SevComboBox", 110, 68, 355);
    PortEdit = Edit(this, this, "PortEdit", 110, 96, 355);
    StateComboBox = Combo(this, this, "StateComboBox", 110, 124, 355);
    AddressTypeComboBox = Combo(this, this, "AddressTypeComboBox", 110, 152, 355);
    IPAddrEdit = Edit(this, this, "IPAddrEdit", 110, 180, 355);
    RowLabel = layout::Label(this, this, "RowLabel", "Row Status", 12, 211);
    RowLabel->SetVisible(false);
    // The row status combo stays hidden; it carries the status for the add write.
    RowComboBox = Combo(this, this, "RowComboBox", 110, 208, 100);
    RowComboBox->SetVisible(false);
    SetButton = layout::Button(this, this, "SetButton", "Set", 300, 214);
    CloseButton = layout::Button(this, this, "CloseButton", "Close", 390, 214);
    ScaleDesignedForm(this);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
}

bool TLogHostEditForm::IsSyslogPortValid(const std::string& text) {
    int64_t port = -1;
    const char* end = text.data() + text.size();
    // Parsed as a 64-bit integer so that long inputs fail cleanly: a parse error, an overflow,
    // trailing characters or empty text all set -1.
    const auto [at, error] = std::from_chars(text.data(), end, port);
    if (error != std::errc() || at != end || text.empty()) port = -1;
    // Example: "514" and "6000" pass; "5000", "514a" and "-1" fail.
    return port == 514 || (port >= 6000 && port <= 65535);
}

void TLogHostEditForm::FormActivate(TObject*) {
    if (Mode == EditMode) {
        // In edit mode the index identifies the row being edited and cannot change; the other
        // fields are kept as they are.
        cbxIndex->SetEnabled(false);
        RowComboBox->SetEnabled(false);
        return;
    }
    cbxIndex->SetEnabled(true);
    // No index is preselected, so AddClick refuses until one is chosen.
    cbxIndex->SetItemIndex(-1);
    FacComboBox->SetItemIndex(0);
    SevComboBox->SetItemIndex(0);
    PortEdit->SetText("");
    IPAddrEdit->SetText("");
    StateComboBox->SetItemIndex(0);
    // The row status is fixed for an add and not user-editable.
    RowComboBox->SetItemIndex(CreateAndGoItem);
    RowComboBox->SetEnabled(false);
}

void TLogHostEditForm::Refuse(const std::string& message, TWinControl* control) {
    RefuseField(control, message);
}

bool TLogHostEditForm::CheckAddress() {
    const int type = AddressTypeComboBox->ItemIndex();
    // Type 0 needs an IPv4 address, type 1 a 32-digit hex text; any other type index, including
    // none chosen, passes.
    if ((type == 0 && !ValidateIPv4Edit(IPAddrEdit)) || (type == 1 && !IsHex32Edit(IPAddrEdit))) {
        Refuse("IP Address should be set.", IPAddrEdit);
        return false;
    }
    return true;
}

void TLogHostEditForm::SetButtonClick(TObject*) {
    TSystemLogHostForm* list = SystemLogHostForm;
    // The dialog writes through the list window's request, so it does nothing without one.
    if (!list || !list->Request()) return;
    const bool done = list->Frame.Guard([&] {
        if (Mode == AddMode)
            AddClick();
        else
            EditClick();
    });
    // An exception's message is in the list window's status panel by now.
    if (!done && SystemLogHostForm == list && !list->Frame.Closing()) Close();
}

void TLogHostEditForm::AddClick() {
    TSystemLogHostForm* list = SystemLogHostForm;
    // Checks run in order: index, port (empty allowed), address present, address unused, then
    // address format.
    if (cbxIndex->ItemIndex() < 0) return Refuse("Index is needed.", cbxIndex);
    if (!PortEdit->Text().empty() && !IsSyslogPortValid(PortEdit->Text()))
        return Refuse("The range of UDP Port for syslog is 514 or 6000-65535.", PortEdit);
    if (IPAddrEdit->Text().empty()) return Refuse("IP Address should be set.", IPAddrEdit);
    if (list->HasAddress(IPAddrEdit->Text())) return Refuse("IP Address must be different.", IPAddrEdit);
    if (!CheckAddress()) return;
    // Set again so the add always goes out with this status, whatever the combo showed.
    RowComboBox->SetItemIndex(CreateAndGoItem);
    if (TFeatureFrame::IsBusy(list->Request())) return ShowMessage("Get data not complete");
    std::vector<int> leaveOut;
    const std::pair<int, std::string> texts[] = {{FacilityVar, FacComboBox->Text()},
                                                 {SeverityVar, SevComboBox->Text()},
                                                 {PortVar, PortEdit->Text()},
                                                 {AddressVar, IPAddrEdit->Text()},
                                                 {StateVar, StateComboBox->Text()}};
    // Fields left empty are left out of the write; the address type is always sent.
    for (const auto& [index, text] : texts)
        if (text.empty()) leaveOut.push_back(index);
    list->Frame.Write(list->Request(), TWrite::Settings().LeaveOut(leaveOut).ReadIfSent());
    // The list window may have closed or been replaced during the write, so closing depends on it
    // being the same and open.
    if (SystemLogHostForm == list && !list->Frame.Closing()) Close();
}

void TLogHostEditForm::EditClick() {
    TSystemLogHostForm* list = SystemLogHostForm;
    if (!PortEdit->Text().empty() && !IsSyslogPortValid(PortEdit->Text()))
        return Refuse("The range of UDP Port for syslog is 514 or 6000-65535.", PortEdit);
    if (IPAddrEdit->Text().empty()) return Refuse("IP Address should be set.", IPAddrEdit);
    // The row is looked up by the index text; no matching row is refused like a missing index.
    TListItem* row = list->FindRow(cbxIndex->Text());
    if (!row) return Refuse("Index is needed.", cbxIndex);
    // The row's own address may stay; another row's may not.
    if (!list->IsAddressOf(row, IPAddrEdit->Text()) && list->HasAddress(IPAddrEdit->Text()))
        return Refuse("IP Address must be different.", IPAddrEdit);
    if (!CheckAddress()) return;
    std::vector<int> leaveOut{StatusVar}; // an edit never writes the row status
    const std::pair<int, std::string> texts[] = {{FacilityVar, FacComboBox->Text()},
                                                 {SeverityVar, SevComboBox->Text()},
                                                 {PortVar, PortEdit->Text()},
                                                 {StateVar, StateComboBox->Text()},
                                                 {AddressTypeVar, AddressTypeComboBox->Text()}};
    for (const auto& [index, text] : texts)
        if (text.empty()) leaveOut.push_back(index);
    if (IPAddrEdit->Text().empty() || IPAddrEdit->Text() == "0.0.0.0") leaveOut.push_back(AddressVar);
    list->Frame.Write(list->Request(), TWrite::Settings().LeaveOut(leaveOut).ReadIfSent());
    if (SystemLogHostForm == list && !list->Frame.Closing()) Close();
}

void TLogHostEditForm::CloseButtonClick(TObject*) {
    Close();
}

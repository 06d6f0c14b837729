/*
 * Edits the table of authentication server hosts, one row per address and protocol, through a
 * multi-row request bound to the list and the seven edits and combos. FormCreate binds them and
 * reads. Add and Edit check the fields, write with empty settings and an unchanged key left out,
 * then read the list again themselves; Delete goes through a confirmed row delete. Reset and the
 * list click switch between adding (address and protocol editable) and editing or deleting a
 * selected row. The key's retype state is forgotten at every clear and every list click, so only a
 * key the user typed is written.
 */
#include "forms/l3sys/ServerInfoUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/AccessMarkGuard.h"
#include "gui/FieldRefusal.h"
#include "gui/GUIValidators.h"
#include "gui/SecretEdit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_aac.h"
#include "vcl/Dialogs.h"

#include <string>

TServerInformationForm* ServerInformationForm = nullptr;

namespace {
// The list's caption is the IpVar column and its first sub-item the ProtocolVar column, which the
// duplicate check in AddButtonClick relies on.
enum { IpVar, ProtocolVar, PortVar, KeyVar, TimeoutVar, RetryVar, RowStatusVar };
constexpr TColumnName Columns[] = {{IpVar, "IP"},
                                   {ProtocolVar, "Authentication Protocol"},
                                   {PortVar, "Authentication Port"},
                                   {KeyVar, "Authentication Key"},
                                   {TimeoutVar, "Timeout"},
                                   {RetryVar, "Retry Count"},
                                   {RowStatusVar, "Row Status"}};
} // namespace

TServerInformationForm::TServerInformationForm(TComponent* AOwner) : TAacTableFormBase(AOwner) {
    ExpectColumns(AacServerHostDefs, Columns);
    using namespace layout;
    SetName("ServerInformationForm");
    SetCaption("AAC Server Information Table");
    SetBorderStyle(bsSingle);
    SetWidth(700);
    SetHeight(350);
    // right = 596 is the button column's left edge and inner = 580 the list width.
    const int right = 700 - 104;
    const int inner = right - 16;

    ListView1 = ReportList(this, this, "ListView1", 8, 8, inner, 180);
    Label(this, this, "Label1", "IP Address", 8, 204);
    IPEdit = Edit(this, this, "IPEdit", 150, 200, 130);
    Label(this, this, "Label2", "Authentication Protocol", 300, 204);
    ProtocolComboBox = Combo(this, this, "ProtocolComboBox", 450, 200, 130);
    Label(this, this, "Label3", "Authentication Port", 8, 234);
    PortEdit = Edit(this, this, "PortEdit", 150, 230, 130);
    Label(this, this, "Label4", "Authentication Key", 300, 234);
    KeyEdit = Edit(this, this, "KeyEdit", 450, 230, 130);
    Label(this, this, "Label5", "Timeout", 8, 264);
    TimeoutEdit = Edit(this, this, "TimeoutEdit", 150, 260, 130);
    Label(this, this, "Label6", "Retry Count", 300, 264);
    RetryCEdit = Edit(this, this, "RetryCEdit", 450, 260, 130);
    Label(this, this, "Label7", "Row Status", 8, 294)->SetVisible(false);
    RowComboBox = Combo(this, this, "RowComboBox", 150, 290, 100);
    RowComboBox->SetVisible(false);

    Static = ButtonColumn(right, "Static");
}

void TServerInformationForm::FormCreate(TObject*) {
    Frame.Guard([&] {
        Request = Frame.AddRequest(AacServerHostDefs, MVT_UMV, 2);
        Request->Mode = 0;
        // The key column shows a mask; selecting a row still fills the
        // masked edit from the value itself, never from the mask.
        MaskSecretColumns(Request);
        Request->BindListView(ListView1, true);
        Request->BindEdits(IpVar, "%s{l16}", IPEdit);
        Request->BindComboBox(ProtocolVar, ProtocolComboBox);
        Request->BindEdits(PortVar, "%i{n1x65535l5}", PortEdit);
        Request->BindEdits(KeyVar, "%s{l254}", KeyEdit);
        Request->BindEdits(TimeoutVar, "%i{n1x255l3}", TimeoutEdit);
        Request->BindEdits(RetryVar, "%i{n1x255l3}", RetryCEdit);
        Request->BindComboBox(RowStatusVar, RowComboBox);
        NameFields(
            Request,
            {{PortEdit, "Authentication Port"}, {TimeoutEdit, "Timeout"}, {RetryCEdit, "Retry Count"}});
        MaskSecretEdit(KeyEdit);
        // The address column's caption is short; its values are not.
        if (ListView1->Columns()->Count() > 0) ListView1->Columns()->Items(0)->SetWidth(100);
        Frame.ReportTo(Request);
        Frame.BindSampleCounter(ListView1, Static);
        // Add writes the row status from this combo; it is set to item 3 here and again before
        // each add.
        RowComboBox->SetItemIndex(3);
        Read();
    });
    // Reset runs after the guarded setup, so the form opens in add mode with empty edits.
    Reset();
}

void TServerInformationForm::Read() {
    Request->Get();
}

void TServerInformationForm::ClearFields() {
    // The protocol and row-status combos are not cleared.
    for (TEdit* e : {IPEdit, PortEdit, KeyEdit, TimeoutEdit, RetryCEdit})
        e->SetText("");
    // A key typed before a clear is no longer taken as retyped by a later write.
    ForgetSecretRetype(KeyEdit);
    Frame.UpdateSampleCounter();
}

void TServerInformationForm::Reset() {
    // Add mode: the address and protocol, which name a row, are editable only here, and Edit and
    // Delete wait for a selection.
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
    IPEdit->SetEnabled(true);
    ProtocolComboBox->SetEnabled(true);
    AddButton->SetEnabled(true);
    ClearFields();
}

void TServerInformationForm::MarkUnwritten(TAccessMarkGuard& marks) {
    const std::pair<int, TEdit*> settings[] = {
        {PortVar, PortEdit}, {TimeoutVar, TimeoutEdit}, {RetryVar, RetryCEdit}};
    // Example: Port "49" with Timeout and Retry empty writes the port only; the two empty settings
    // are marked and left out, and an emptied edit never clears a value on the switch.
    for (const auto& [var, edit] : settings)
        if (edit->Text().empty()) marks.Mark(var);
    // What a read or a click put there is not a new key.
    if (KeyEdit->Text().empty() || !SecretRetyped(KeyEdit)) marks.Mark(KeyVar);
}

void TServerInformationForm::GetButtonClick(TObject*) {
    if (Frame.Closing()) return;
    // Reset afterwards returns the form to add mode with empty edits.
    Frame.Guard([&] { Read(); });
    Reset();
}

void TServerInformationForm::AddButtonClick(TObject*) {
    if (Frame.Closing()) return;
    const std::string ip = IPEdit->Text();
    const std::string protocol = ProtocolComboBox->Text();
    if (ip.empty()) {
        RefuseField(IPEdit, "Server IP must be set.");
        return;
    }
    if (protocol.empty()) {
        RefuseField(ProtocolComboBox, "Protocol must be set.");
        return;
    }
    // A row is a duplicate only when address and protocol both match, so the same address with
    // another protocol is allowed.
    for (int i = 0; i < ListView1->Items()->Count(); ++i) {
        TListItem* item = ListView1->Items()->Item(i);
        if (item->Caption() == ip && item->SubItems()->Count() > 0 &&
            item->SubItems()->Strings(0) == protocol) {
            RefuseField(
                IPEdit,
                "Has already a record with the same Server IP and Protocol. Please Change Server IP or "
                "Protocol.");
            return;
        }
    }
    // The number checks run only after the address, the protocol and the duplicate check pass.
    if (!RecheckFields(Request, {PortEdit, TimeoutEdit, RetryCEdit})) return;
    Frame.Guard([&] {
        // Add sends the row status (item 3) with the settings; Edit below leaves it out.
        RowComboBox->SetItemIndex(3);
        // The write reads nothing back itself; Read below requests the whole list again.
        Frame.Write(Request, TWrite::Settings().NoRead().Also(
                                 [this](TAccessMarkGuard& marks) { MarkUnwritten(marks); }));
        Read();
    });
    Reset();
}

void TServerInformationForm::EditButtonClick(TObject*) {
    if (Frame.Closing()) return;
    // Here the checks report in message boxes, and no duplicate check is made: the address and
    // protocol edits are disabled while a row is selected.
    if (IPEdit->Text().empty()) {
        ShowMessage("Server IP must be set.");
        return;
    }
    if (ProtocolComboBox->Text().empty()) {
        ShowMessage("Protocol must be set.");
        return;
    }
    if (!RecheckFields(Request, {PortEdit, TimeoutEdit, RetryCEdit})) return;
    Frame.Guard([&] {
        Frame.Write(
            Request,
            TWrite::Settings().LeaveOut({RowStatusVar}).NoRead().Also([this](TAccessMarkGuard& marks) {
                MarkUnwritten(marks);
            }));
        Read();
    });
    Reset();
}

void TServerInformationForm::DeleteButtonClick(TObject*) {
    if (Frame.Closing()) return;
    // The row is read again by the delete itself once it was asked for.
    Frame.Guard([&] { ConfirmDeleteRow(Request, RowStatusVar, "destroy"); });
    Reset();
}

void TServerInformationForm::ListView1Click(TObject*) {
    if (Frame.Closing()) return;
    const bool selected = ListView1->Selected() != nullptr;
    // A selection turns off the fields that name the row, so Edit writes back to the same row.
    EditButton->SetEnabled(selected);
    DeleteButton->SetEnabled(selected);
    IPEdit->SetEnabled(!selected);
    ProtocolComboBox->SetEnabled(!selected);
    AddButton->SetEnabled(!selected);
    if (!selected) ClearFields();
    // Runs on every click, selected or not, so the key shown from a row never counts as retyped.
    ForgetSecretRetype(KeyEdit);
}

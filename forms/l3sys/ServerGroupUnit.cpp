/*
 * Lists the access-authentication server groups from a multi-row table and creates or deletes a
 * group by name. The constructor places the list, the name edit, eight member address/protocol
 * pairs and the buttons; FormCreate binds all of them to one request and starts the read.
 * Selecting a row switches the form from adding (name editable, Add enabled) to deleting (Delete
 * enabled), while the member fields stay disabled throughout. Add and Delete write through the
 * hidden row-status combo, then reset the buttons and clear the fields. Closing drops the request
 * pointer, which the Add and Delete handlers check.
 */
#include "forms/l3sys/ServerGroupUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/FieldRefusal.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_aac.h"
#include "vcl/Dialogs.h"

#include <algorithm>
#include <cctype>
#include <string>

TServerGroupForm* ServerGroupForm = nullptr;

namespace {
// The variables between these two are the eight members, address then protocol: member i+1 uses 1
// + 2i and 2 + 2i, so member 8 takes 15 and 16 and the row status follows at 17.
enum { NameVar = 0, RowStatusVar = 17 };
constexpr TColumnName Columns[] = {{NameVar, "Name"}, {RowStatusVar, "Row Status"}};

// The name is taken by value and its copy lower-cased, so the match ignores case: "RADIUS" and
// "Tacacs+" count as default groups, while "radius1" does not.
bool IsDefaultGroup(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* d : {"tacacs", "xtacacs", "tacacs+", "tacacs-plus", "radius"})
        if (name == d) return true;
    return false;
}
} // namespace

TServerGroupForm::TServerGroupForm(TComponent* AOwner) : TBasicForm(AOwner) {
    ExpectColumns(AacServerGroupDefs, Columns);
    using namespace layout;
    SetName("ServerGroupForm");
    SetCaption("AAC Server Group Table");
    SetBorderStyle(bsSingle);
    SetWidth(760);
    SetHeight(470);
    // right is the left edge of the button column and inner the width left for the list and the
    // fields: 656 and 640 for this 760-wide window.
    const int right = 760 - 104;
    const int inner = right - 16;

    Panel1 = Place<TPanel>(this, this, "Panel1", 8, 8, inner, 170);
    Panel1->SetBevelOuter(bvNone);
    ListView2 = ReportList(this, Panel1, "ListView2", 0, 0, inner, 170);
    Label(this, this, "Label1", "Server Group Name", 8, 190);
    // In line with the member addresses below it.
    edtServerName = Edit(this, this, "edtServerName", 178, 186, 150);
    // Two columns of four members: address over protocol.
    for (int i = 0; i < 8; ++i) {
        // i / 4 picks the column and i % 4 the row. Example: for i = 5, left = 8 + 320 = 328 and
        // top = 218 + 50 = 268.
        const int left = 8 + (i / 4) * (inner / 2);
        const int top = 218 + (i % 4) * 50;
        const std::string n = std::to_string(i + 1);
        Label(this, this, ("LabelIP" + n).c_str(), "Server Group IP Address " + n, left, top + 4);
        edtIP[i] = Edit(this, this, ("edtIP" + n).c_str(), left + 170, top, 130);
        Label(this, this, ("LabelProt" + n).c_str(), "Authentication Protocol " + n, left, top + 26);
        cbxProt[i] = Combo(this, this, ("cbxProt" + n).c_str(), left + 170, top + 22, 130);
    }
    // The row-status label and combo stay hidden; the combo only carries the value that the add
    // and delete writes use.
    Label(this, this, "LabelRowStatus", "Row Status", 320, 170)->SetVisible(false);
    cbxRowStatus = Combo(this, this, "cbxRowStatus", 320, 186, 100);
    cbxRowStatus->SetVisible(false);

    GetButton = Button(this, this, "GetButton", "Refresh", right, 8);
    AddButton = Button(this, this, "AddButton", "Add", right, 40);
    EditButton = Button(this, this, "EditButton", "Edit", right, 72);
    EditButton->SetVisible(false);
    // Delete occupies the same place as the hidden Edit button.
    DeleteButton = Button(this, this, "DeleteButton", "Delete", right, 72);
    Label(this, this, "LabelSamples", "Samples", right + 4, 108);
    Static = Counter(this, this, "Static", right + 60, 108);
    Closebtn = Button(this, this, "Closebtn", "Close", right, 132);
    StatusBar1 = StatusBar(this, this);

    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
    Closebtn->OnClick = [this](TObject* s) { ClosebtnClick(s); };
    ListView2->OnClick = [this](TObject* s) { ListView2Click(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    Frame.SetStatusBar(StatusBar1);
}

void TServerGroupForm::FormCreate(TObject*) {
    // The list fills Panel1 instead of keeping the fixed size it was placed with.
    ListView2->SetAlign(alClient);
    Frame.Guard([&] {
        Request = Frame.AddRequest(AacServerGroupDefs, MVT_UMV, 1);
        Request->BindListView(ListView2, true);
        Request->BindEdits(NameVar, "%s{l15}", edtServerName);
        for (int i = 0; i < 8; ++i) {
            // Odd variables are addresses and even ones protocols, matching the numbering above
            // RowStatusVar.
            Request->BindEdits(1 + 2 * i, "%s{l16}", edtIP[i]);
            Request->BindComboBox(2 + 2 * i, cbxProt[i]);
        }
        Request->BindComboBox(RowStatusVar, cbxRowStatus);
        // Group names are longer than their column's caption.
        if (ListView2->Columns()->Count() > 0) ListView2->Columns()->Items(0)->SetWidth(90);
        // The bar's simple text is never shown: reads and writes report in panel 0.
        Frame.ReportTo(Request);
        Frame.BindSampleCounter(ListView2, Static);
        // Fields start empty and the member fields disabled: they only show a group's members and
        // are never written from here.
        ClearFields();
        for (int i = 0; i < 8; ++i) {
            edtIP[i]->SetEnabled(false);
            cbxProt[i]->SetEnabled(false);
        }
        // Both the create and the delete write take the row status from this combo, which starts
        // at item 3.
        cbxRowStatus->SetItemIndex(3);
        ResetButtons();
        Frame.StartRead(Request);
    });
    Frame.UpdateSampleCounter();
}

void TServerGroupForm::ClearFields() {
    edtServerName->SetText("");
    // Only the name and address edits are emptied; the protocol combos keep their text.
    for (TEdit* e : edtIP)
        e->SetText("");
    Frame.UpdateSampleCounter();
}

void TServerGroupForm::ResetButtons() {
    DeleteButton->SetEnabled(false);
    AddButton->SetEnabled(true);
    edtServerName->SetEnabled(true);
}

void TServerGroupForm::GetButtonClick(TObject*) {
    if (Frame.Closing()) return;
    // A walk still running is not started twice: the request refuses the
    // second Get, so the list is not filled twice.
    Frame.Guard([&] {
        ResetButtons();
        ClearFields();
        Frame.StartRead(Request);
    });
    ResetButtons();
}

void TServerGroupForm::AddButtonClick(TObject*) {
    // Request is null after FormClose, so a click arriving then does nothing.
    if (Frame.Closing() || !Request) return;
    const std::string name = edtServerName->Text();
    if (name.empty()) {
        RefuseField(edtServerName, "Server Group Name can not be null.");
        return;
    }
    // This match against the existing captions is exact and case-sensitive, unlike IsDefaultGroup.
    for (int i = 0; i < ListView2->Items()->Count(); ++i)
        if (ListView2->Items()->Item(i)->Caption() == name) {
            RefuseField(edtServerName,
                        "Has already a record with the same Server Group Name. Please change it.");
            return;
        }
    Frame.Guard([&] {
        ResetButtons();
        // The new row's status is taken from cbxRowStatus.
        Frame.Write(Request, TWrite::Create(RowStatusVar, cbxRowStatus));
    });
    ResetButtons();
    // The fields are cleared after the write whatever its outcome, so a refused add also loses the
    // typed name.
    ClearFields();
}

void TServerGroupForm::DeleteButtonClick(TObject*) {
    if (Frame.Closing() || !Request) return;
    const std::string name = edtServerName->Text();
    // Unlike Add, an empty name is reported only in a message box, not on the edit.
    if (name.empty()) {
        ShowMessage("Server Group Name can not be null.");
        return;
    }
    // Checked in the form against the typed name; a default name in any case is refused before
    // anything is written.
    if (IsDefaultGroup(name)) {
        ShowMessage("Default Server Group can not be deleted.");
        return;
    }
    Frame.Guard([&] { Frame.Write(Request, TWrite::Delete(RowStatusVar, cbxRowStatus)); });
    ResetButtons();
    ClearFields();
}

void TServerGroupForm::ListView2Click(TObject*) {
    if (Frame.Closing()) return;
    // With a row selected only Delete is possible. With none, Add and the name and row-status
    // fields come back and the fields are cleared.
    const bool selected = ListView2->Selected() != nullptr;
    DeleteButton->SetEnabled(selected);
    AddButton->SetEnabled(!selected);
    edtServerName->SetEnabled(!selected);
    cbxRowStatus->SetEnabled(!selected);
    for (int i = 0; i < 8; ++i) {
        edtIP[i]->SetEnabled(false);
        cbxProt[i]->SetEnabled(false);
    }
    if (!selected) ClearFields();
}

void TServerGroupForm::ClosebtnClick(TObject*) {
    Close();
}

void TServerGroupForm::FormClose(TObject*, TCloseAction& Action) {
    Frame.Close(ListView2);
    // Nulled so that the Add and Delete handlers, which check it, stop; caFree then frees the form
    // once it is closed.
    Request = nullptr;
    Action = caFree;
}

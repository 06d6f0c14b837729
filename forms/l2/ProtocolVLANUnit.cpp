/*
 * Protocol VLAN group window built directly on TForm: the constructor places the list, the frame
 * type combo, the value and group ID edits and a hidden row status combo, and wires every handler.
 * FormCreate makes one request on the group table, binds each control to its column and starts the
 * first read. Add writes a new row from the entry with its status, and Delete writes the selected
 * row's removal; both end by emptying the entry. A list click switches the window between adding
 * (entry open, Add on) and deleting (entry shut, Delete on).
 */
#include "forms/l2/ProtocolVLANUnit.h"

#include "forms/WindowLayout.h"
#include "gui/FieldRefusal.h"
#include "gui/FormScaling.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_protocolvlan.h"
#include "vcl/Dialogs.h"

TProtocolVLANGroupForm* ProtocolVLANGroupForm = nullptr;

namespace {
// Column positions in ProtocolVLANGroupVarDefs: frame type 0, protocol value 1, group ID 2, row
// status 3.
enum { FrameType, ProtocolValue, GroupId, RowStatus };
} // namespace

TProtocolVLANGroupForm::TProtocolVLANGroupForm(TComponent* AOwner) : TForm(AOwner) {
    using namespace layout;
    SetName("ProtocolVLANGroupForm");
    SetCaption("Protocol VLAN Group Table");
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetWidth(560);
    SetHeight(340);

    ListView1 = ReportList(this, this, "ListView1", 8, 8, 440, 200);
    TypeLabel = Label(this, this, "TypeLabel", "Template Frame Type", 8, 218);
    TypeComboBox = Combo(this, this, "TypeComboBox", 8, 234, 130);
    ValueLabel = Label(this, this, "ValueLabel", "Template Protocol Value", 150, 218);
    ValueEdit = Edit(this, this, "ValueEdit", 150, 234, 130);
    IDLabel = Label(this, this, "IDLabel", "Group ID", 292, 218);
    IDEdit = Edit(this, this, "IDEdit", 292, 234, 80);
    // Carries the row status that Add and Delete write; it is never shown, and ResetEntry sets its
    // index.
    RowComboBox = Combo(this, this, "RowComboBox", 380, 234, 60);
    RowComboBox->SetVisible(false);

    GetButton = Button(this, this, "GetButton", "Refresh", 464, 8);
    AddButton = Button(this, this, "AddButton", "Add", 464, 40);
    DeleteButton = Button(this, this, "DeleteButton", "Delete", 464, 72);
    btn1 = Button(this, this, "btn1", "Close", 464, 104);
    SamplesLabel = Label(this, this, "SamplesLabel", "Samples", 464, 140);
    Static = Counter(this, this, "Static", 520, 140);
    StatusBar1 = StatusBar(this, this);

    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
    btn1->OnClick = [this](TObject* s) { btn1Click(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TProtocolVLANGroupForm::AfterConstruction() {
    // Scales the controls, which were placed at design sizes, before handing on to TForm.
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TProtocolVLANGroupForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Request = Frame.AddRequest(ProtocolVLANGroupVarDefs, MVT_UMV, 2);
    Request->Mode = 0;
    Frame.Guard([&] {
        Request->BindListView(ListView1, true);
        Request->BindComboBox(FrameType, TypeComboBox);
        Request->BindEdits(ProtocolValue, "%s{l4}", ValueEdit);
        Request->BindEdits(GroupId, "%i{n1x16l2}", IDEdit);
        Request->BindComboBox(RowStatus, RowComboBox);
        Frame.ReportTo(Request);
        Frame.BindSampleCounter(ListView1, Static);
        // The entry is emptied and opened before the first read starts, so the window begins ready
        // for Add.
        ResetEntry();
        DeleteButton->SetEnabled(false);
        AddButton->SetEnabled(true);
        Frame.StartRead(Request);
    });
    Frame.UpdateSampleCounter();
}

void TProtocolVLANGroupForm::ResetEntry() {
    // The emptied key edits no longer show a row: a click selects it afresh.
    ListView1->SetSelected(nullptr);
    TypeComboBox->SetItemIndex(-1);
    Frame.EmptyEdits({ValueEdit, IDEdit});
    // Index 1 is the status that the next Add writes through TWrite::Create.
    RowComboBox->SetItemIndex(1);
    for (TControl* c : std::initializer_list<TControl*>{TypeComboBox, ValueEdit, IDEdit, RowComboBox})
        c->SetEnabled(true);
    Frame.UpdateSampleCounter();
}

void TProtocolVLANGroupForm::GetButtonClick(TObject*) {
    if (!Frame.Admit(Request, "")) return;
    // If the guarded read start does not go through, Delete is turned off; Add is enabled and the
    // entry emptied in either case.
    if (!Frame.Guard([&] { Frame.StartRead(Request); })) DeleteButton->SetEnabled(false);
    AddButton->SetEnabled(true);
    ResetEntry();
}

void TProtocolVLANGroupForm::AddButtonClick(TObject*) {
    if (!Frame.Admit(Request, "")) return;
    // The || stops at the first empty field, so only one refusal shows per click.
    if (!RequireField(!TypeComboBox->Text().empty(), TypeComboBox, "Template Frame Type must be set.") ||
        !RequireField(!ValueEdit->Text().empty(), ValueEdit, "Template Protocol Value must be set.") ||
        !RequireField(!IDEdit->Text().empty(), IDEdit, "Group ID must be set."))
        return;
    // NoRead leaves the refresh to the GetButtonClick at the end, which runs after the entry has
    // been emptied.
    Frame.Guard([&] { Frame.Write(Request, TWrite::Create(RowStatus, RowComboBox).NoRead()); });
    DeleteButton->SetEnabled(false);
    AddButton->SetEnabled(true);
    ResetEntry();
    // The nullptr sender is harmless because GetButtonClick never uses it.
    GetButtonClick(nullptr);
}

void TProtocolVLANGroupForm::DeleteButtonClick(TObject*) {
    // With no row selected there is nothing to delete, and the click does nothing.
    if (!ListView1->Selected() || !Frame.Admit(Request, "")) return;
    Frame.Guard([&] { Frame.Write(Request, TWrite::Delete(RowStatus, RowComboBox)); });
    DeleteButton->SetEnabled(false);
    AddButton->SetEnabled(true);
    ResetEntry();
}

void TProtocolVLANGroupForm::ListView1Click(TObject*) {
    const bool selected = ListView1->Selected() != nullptr;
    DeleteButton->SetEnabled(selected);
    AddButton->SetEnabled(!selected);
    // The key fields lock while a row is selected, so a row can only be deleted and a group ID is
    // never changed in place.
    for (TControl* c : std::initializer_list<TControl*>{TypeComboBox, ValueEdit, IDEdit})
        c->SetEnabled(!selected);
    // A click on empty space deselects, so the entry returns to a fresh Add.
    if (!selected) ResetEntry();
}

void TProtocolVLANGroupForm::btn1Click(TObject*) {
    Close();
}

void TProtocolVLANGroupForm::FormClose(TObject*, TCloseAction&) {
    // Request is cleared only after Frame.Close has run with the list.
    Frame.Close(ListView1);
    Request = nullptr;
}

/*
 * Builds the multicast VLAN window on the snooping base: an entry list, the edits and combo boxes
 * of one entry, four port pages, and Set, Add and Delete between Refresh and Close. Clicking a row
 * switches the entry to edit mode, with Set and Delete on and the VLAN ID locked. Clearing the
 * selection or finishing any write returns it to add mode through ResetEntryControls. Each write
 * runs in the frame's guard after Admit, and the enum gives the table column each control binds
 * to.
 */
#include "forms/l2/SnoopingMulticastVlanFormBase.h"

#include "forms/WindowLayout.h"
#include "forms/l2/SnoopingAddressChecks.h"
#include "gui/FieldRefusal.h"
#include "gui/MainUnitState.h"
#include "gui/stackingPortUitFormUnit.h"
#include "vcl/Dialogs.h"

namespace {

// These are column indices in table order, 0 to 12. The four port columns, 2 to 5, follow the
// order of PortPages, so VarSourcePorts + i reaches page i.
enum {
    VarVlan,
    VarName,
    VarSourcePorts,
    VarMemberPorts,
    VarTaggedPorts,
    VarUntaggedSourcePorts,
    VarState,
    VarType,
    VarAddress,
    VarRemap,
    VarReplacePriority,
    VarProfiles,
    VarStatus
};

// The one address type each window writes: ipv4 or ipv6, after "unknown".
const int ForcedTypeItem = 1;

void SelectEntry(TComboBox* box, const std::string& name) {
    // A name that is absent gives IndexOf -1, which leaves the box with no selection.
    box->SetItemIndex(box->Items()->IndexOf(name));
}

// Counts only among the first limit boxes, so a page with fewer boxes has all of them counted.
int CheckedBoxes(TStackingPortUitForm* page, size_t limit) {
    int count = 0;
    const std::vector<TCheckBox*> boxes = page->PortBoxes();
    for (size_t i = 0; i < boxes.size() && i < limit; ++i)
        if (boxes[i]->Checked()) ++count;
    return count;
}

} // namespace

TMulticastVlanForm::TMulticastVlanForm(TComponent* AOwner, const TMulticastVlanKind& kind)
    : TSnoopingFormBase(AOwner, kind), Kind(kind) {
    using namespace layout;
    LV_IGMPMulticastVlanEntry = ReportList(this, this, "LV_IGMPMulticastVlanEntry", 8, 8, Inner, 150);
    Label(this, this, "LabelVlan", "VLAN ID (2-4094)", 8, 166);
    VlanIDEdit = Edit(this, this, "VlanIDEdit", 8, 182, 100);
    Label(this, this, "LabelName", "VLAN Name", 120, 166);
    VlanNameEdit = Edit(this, this, "VlanNameEdit", 120, 182, 200);
    Label(this, this, "LabelState", Kind.StateLabel, 332, 166);
    CBoxState = Combo(this, this, "CBoxState", 332, 182, 100);
    Label(this, this, "LabelType", "Replace Source Address Type", 8, 210);
    CBoxType = Combo(this, this, "CBoxType", 8, 226, 160);
    Label(this, this, "LabelAddress", "Replace Source IP", 180, 210);
    RepalceIPEdit = Edit(this, this, "RepalceIPEdit", 180, 226, 252);
    Label(this, this, "LabelRemap", "Remap Priority", 8, 254);
    RemapPriorityEdit = Edit(this, this, "RemapPriorityEdit", 8, 270, 100);
    Label(this, this, "LabelReplacePriority", "Replace Priority", 120, 254);
    CBoxRaplacePriority = Combo(this, this, "CBoxRaplacePriority", 120, 270, 100);
    Label(this, this, "LabelProfiles", "Profile ID List", 232, 254);
    ProfileIDListEdit = Edit(this, this, "ProfileIDListEdit", 232, 270, 200);
    CBoxStatus = Combo(this, this, "CBoxStatus", 444, 270, 100);
    CBoxStatus->SetVisible(false);
    // State, address, type and profile list start disabled and greyed until a row is clicked.
    for (TControl* c :
         std::initializer_list<TControl*>{CBoxState, RepalceIPEdit, CBoxType, ProfileIDListEdit})
        Usable(c, false, clBtnFace);
    // Pages start at 300 and stop 52 above the form height, so a height of 446 would leave them 94
    // tall.
    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 8, 300, Inner, Kind.Height - 300 - 52);

    // Top to bottom, the column reads Refresh, Set, Add, Delete, Close.
    AddButtonColumn({{&btnSet, "btnSet", "Set", [this](TObject* s) { btnSetClick(s); }},
                     {&btnAdd, "btnAdd", "Add", [this](TObject* s) { btnAddClick(s); }},
                     {&btnDelete, "btnDelete", "Delete", [this](TObject* s) { btnDeleteClick(s); }}});
    CBoxType->OnChange = [this](TObject* s) { CBoxTypeChange(s); };
    // The buttons and fields follow a click; a row chosen with the keyboard
    // only fills the entry.
    LV_IGMPMulticastVlanEntry->OnClick = [this](TObject* s) { LV_IGMPMulticastVlanEntryClick(s); };
    // Closing is refused until the first read ends, with the NotComplete message.
    RefuseClosingWhileReading();
}

void TMulticastVlanForm::FormCreate(TObject*) {
    // Pages are made before OpenTable so that BindPorts finds them. They bind to columns 2 to 5 in
    // tab order.
    for (int i = 0; i < 4; ++i)
        PortPages[i] = AddPortPage(Kind.PortTabs[i]);
    PageControl1->SetActivePageIndex(0);
    OpenTable(Kind.Table, MVT_UMV, 1, LV_IGMPMulticastVlanEntry, [&] {
        Request->BindEdits(VarVlan, "%i{n2x4094l4}", VlanIDEdit);
        Request->BindEdits(VarName, "%s{l32}", VlanNameEdit);
        for (int i = 0; i < 4; ++i)
            BindPorts(VarSourcePorts + i, PortPages[i]);
        Request->BindComboBox(VarState, CBoxState);
        Request->BindComboBox(VarType, CBoxType);
        Request->BindEdits(VarAddress, "%s", RepalceIPEdit);
        Request->BindEdits(VarRemap, "%i{n-1x7l2}", RemapPriorityEdit);
        Request->BindComboBox(VarReplacePriority, CBoxRaplacePriority);
        Request->BindEdits(VarProfiles, "%s", ProfileIDListEdit);
        Request->BindComboBox(VarStatus, CBoxStatus);
    });
    // Leaves the entry in add mode with its default choices once the first read has started.
    ResetEntryControls();
}

void TMulticastVlanForm::ToAddMode() {
    btnSet->SetEnabled(false);
    btnDelete->SetEnabled(false);
    btnAdd->SetEnabled(true);
}

void TMulticastVlanForm::ForceType() {
    CBoxType->SetItemIndex(ForcedTypeItem);
}

void TMulticastVlanForm::ResetEntryControls() {
    Frame.UncheckPortPages();
    // The VLAN ID is the key, so it is usable only while adding a new entry.
    layout::Usable(VlanIDEdit, true);
    Frame.EmptyEdits({VlanIDEdit, VlanNameEdit, RepalceIPEdit, RemapPriorityEdit, ProfileIDListEdit});
    SelectEntry(CBoxState, "enabled");
    ForceType();
    SelectEntry(CBoxStatus, "createAndGo");
    ToAddMode();
    // Forcing the type does not fire its change handler, so the address edit stays off here.
    RepalceIPEdit->SetEnabled(false);
    Frame.UpdateSampleCounter();
}

void TMulticastVlanForm::CBoxTypeChange(TObject*) {
    // Item 0 is the unknown type, so any other choice opens the address edit.
    layout::Usable(RepalceIPEdit, CBoxType->ItemIndex() > 0, clBtnFace);
}

void TMulticastVlanForm::LV_IGMPMulticastVlanEntryClick(TObject*) {
    if (Frame.Closing()) return;
    using layout::Usable;
    if (LV_IGMPMulticastVlanEntry->Selected()) {
        btnSet->SetEnabled(true);
        btnDelete->SetEnabled(true);
        btnAdd->SetEnabled(false);
        Usable(VlanIDEdit, false);
        for (TControl* c :
             std::initializer_list<TControl*>{CBoxState, CBoxType, RepalceIPEdit, ProfileIDListEdit})
            Usable(c, true);
    } else {
        ResetEntryControls();
        for (TControl* c : std::initializer_list<TControl*>{CBoxState, CBoxType, ProfileIDListEdit})
            Usable(c, false, clBtnFace);
    }
    // Runs last so that the address edit follows the type box in both branches.
    CBoxTypeChange(nullptr);
}

// Lists the vars whose edits are empty, for the write to leave out. The VLAN ID is never among
// them.
std::vector<int> TMulticastVlanForm::EmptyFields() const {
    std::vector<int> out;
    if (VlanNameEdit->Text().empty()) out.push_back(VarName);
    if (RepalceIPEdit->Text().empty()) out.push_back(VarAddress);
    if (RemapPriorityEdit->Text().empty()) out.push_back(VarRemap);
    if (ProfileIDListEdit->Text().empty()) out.push_back(VarProfiles);
    return out;
}

// Returns true when the text is not dotted IPv4, after refusing the field with a message.
bool TMulticastVlanForm::ReplacementAddressRefused() {
    if (IsDottedIPv4Text(RepalceIPEdit->Text())) return false;
    RefuseField(RepalceIPEdit, "IP Address in not valid.");
    return true;
}

void TMulticastVlanForm::CheckSourcePortConflict() {
    // Counts up to 768 boxes per page when StackModeText is "enabled", and 64 otherwise. It warns
    // when pages 0 and 3, source and untagged source, both have a checked box.
    const size_t limit = StackModeText == "enabled" ? 768 : 64;
    if (CheckedBoxes(PortPages[0], limit) > 0 && CheckedBoxes(PortPages[3], limit) > 0)
        ShowMessage("The Source Ports and Untag Source Ports can't be Choose at the same time");
}

void TMulticastVlanForm::btnGetClick(TObject*) {
    // The entry resets only after a read that was admitted and started without raising.
    if (MayReread() && StartReread()) ResetEntryControls();
}

void TMulticastVlanForm::btnSetClick(TObject*) {
    // With no row selected there is nothing to set, so the entry just resets.
    if (!LV_IGMPMulticastVlanEntry->Selected()) {
        ResetEntryControls();
        return;
    }
    // Unlike Refresh, a refused write names the incomplete read.
    if (!Frame.Admit(Request, NotComplete)) return;
    // The address is checked only for kinds that ask for it, and an empty address passes.
    if (Kind.CheckIPv4Address && !RepalceIPEdit->Text().empty() && ReplacementAddressRefused()) return;
    layout::Usable(VlanIDEdit, false);
    // Whatever the box shows, the window writes its own address type.
    ForceType();
    Frame.Guard([&] {
        // The status becomes active for a change to an existing row.
        SelectEntry(CBoxStatus, "active");
        Frame.Write(Request, TWrite::Settings().LeaveOut(EmptyFields()));
    });
    ResetEntryControls();
}

void TMulticastVlanForm::btnAddClick(TObject*) {
    if (!Frame.Admit(Request, NotComplete)) return;
    if (VlanIDEdit->Text().empty()) {
        RefuseField(VlanIDEdit, "Multicast VLAN ID need to input.");
        return;
    }
    if (Kind.CheckIPv4Address && !RepalceIPEdit->Text().empty() && CBoxType->Text() == "ipv4" &&
        ReplacementAddressRefused())
        return;
    // The new VLAN gets no port lists, no state and no address type: those
    // come with a later Set.
    std::vector<int> leaveOut = EmptyFields();
    leaveOut.insert(leaveOut.end(), {VarState, VarType, VarSourcePorts, VarMemberPorts, VarTaggedPorts,
                                     VarUntaggedSourcePorts});
    if (Kind.CheckSourceConflict) CheckSourcePortConflict();
    Frame.Guard([&] {
        // createAndGo makes the new row, and an unchosen replace priority becomes disabled.
        SelectEntry(CBoxStatus, "createAndGo");
        if (RemapPriorityEdit->Text().empty()) RemapPriorityEdit->SetText("-1");
        if (CBoxRaplacePriority->ItemIndex() < 0) SelectEntry(CBoxRaplacePriority, "disabled");
        Frame.Write(Request, TWrite::Settings().LeaveOut(leaveOut));
    });
    ResetEntryControls();
}

void TMulticastVlanForm::btnDeleteClick(TObject*) {
    if (!Frame.Admit(Request, NotComplete)) return;
    // Delete writes through the status column and its box.
    Frame.Guard([&] { Frame.Write(Request, TWrite::Delete(VarStatus, CBoxStatus)); });
    ResetEntryControls();
}

void TMulticastVlanForm::FormClose(TObject*, TCloseAction&) {
    // The frame closes over the list before the request and page pointers are cleared. The array
    // keeps its four slots, now null.
    Frame.Close(LV_IGMPMulticastVlanEntry);
    Request = nullptr;
    for (auto*& page : PortPages)
        page = nullptr;
}

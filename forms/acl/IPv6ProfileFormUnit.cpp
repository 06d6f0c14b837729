/*
 * Builds and drives the IPv6 access profile window on the shared profile-form base. Build lays out
 * the groups and wires the combo handlers, BindVariables ties each control to a table column, and
 * the check methods refuse bad input before a write. Which controls are enabled follows the
 * selections: ApplyProtocolOptions switches the TCP, UDP and ICMP combos by protocol and lets the
 * chosen TCP or UDP option gate the port mask edits, while cbxMaskStateChange gates the address
 * mask edits. InitialSelections, ResetEditor and SelectedMode rerun both after values change. The
 * egress flag drops the flow label and owner and changes the ID range and messages.
 */
#include "forms/acl/IPv6ProfileFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/acl/AclChecks.h"
#include "forms/acl/AclRules.h"
#include "gui/FieldRefusal.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_acl.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

#include <algorithm>

TIPv6ProfileForm* IPv6ProfileForm = nullptr;

namespace {

const TAclProfileDesign IPv6Design = {
    IPv6ProfileVarDefs, 706,          521,         "IPv6 Mask Information", 6,        9,        144,
    "GetButton",        "EditButton", "AddButton", "DeleteButton",          "Static", "Label3", "edtMaskID",
};
// Column numbers in TVars field order, so Class is column 1 and Icmp column 15; column 0 is the
// profile ID, which BindVariables and CheckAdd address directly.
constexpr TIPv6ProfileForm::TVars Vars{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr TColumnName Columns[] = {{Vars.Class, "Mask Class"},
                                   {Vars.FlowLabel, "Flow Label"},
                                   {Vars.MaskState, "IPv6 Address Mask State"},
                                   {Vars.Src, "Source IPv6 Mask"},
                                   {Vars.Dst, "Destination IPv6 Mask"},
                                   {Vars.RowStatus, "Row Status"},
                                   {Vars.Owner, "Owner"},
                                   {Vars.Entries, "Unused Rule Entries"},
                                   {Vars.Name, "Profile Name"},
                                   {Vars.ProtoType, "Use Protocol Type"},
                                   {Vars.TcpOption, "TCP Option"},
                                   {Vars.UdpOption, "UDP Option"},
                                   {Vars.SrcPort, "Source Port Mask"},
                                   {Vars.DstPort, "Destination Port Mask"},
                                   {Vars.Icmp, "ICMP Option"}};

} // namespace

// The ingress window is made with egress false, and the headings are checked only after the
// delegated constructor has run Build.
TIPv6ProfileForm::TIPv6ProfileForm(TComponent* AOwner) : TIPv6ProfileForm(AOwner, IPv6Design, Vars, false) {
    ExpectColumns(IPv6Design.Table, Columns);
}

TIPv6ProfileForm::TIPv6ProfileForm(TComponent* AOwner, const TAclProfileDesign& design, const TVars& vars,
                                   bool egress)
    : TAclProfileForm(AOwner, design), FVars(vars), FEgress(egress) {
    Build();
}

void TIPv6ProfileForm::Build() {
    edtMaskID = IdEdit;
    // Every group width follows the design; for a Width of 706 this is 706 - 96 - 20 = 590, so rx
    // below is 495 and the mask width is min(220, 495 - 126 - 140) = 220.
    const int groupWidth = Design.Width - 96 - 20;
    grpProfile->SetBounds(8, 4, groupWidth, 48);
    AddLabel(grpProfile, FEgress ? "Profile ID (1-4)" : "Profile ID (1-6)", 10, 18);
    edtMaskID->SetBounds(110, 18, 60, 21);
    AddLabel(grpProfile, "Profile Name", 250, 18);
    edtProfileName->SetBounds(330, 18, 200, 21);

    grpOption->SetBounds(8, 56, groupWidth, 184);
    const int lx = 140, rx = groupWidth - 95, rw = 85;
    const int maskWidth = std::min(220, rx - 126 - lx);
    int row = 0;
    // Each call takes the next left-hand row, 26 pixels below the last and starting at 20, so on
    // egress, where Flow Label is skipped, every row below it moves up one place.
    auto left = [&](const char* caption) {
        const int top = 20 + 26 * row++;
        AddLabel(grpOption, caption, 10, top);
        return top;
    };
    cbxMaskClass = AddCombo(grpOption, "cbxMaskClass", lx, left("Class"));
    if (!FEgress) cbxMaskFlowlabel = AddCombo(grpOption, "cbxMaskFlowlabel", lx, left("Flow Label"));
    cbxMaskState = AddCombo(grpOption, "cbxMaskState", lx, left("Address Mask State"));
    edtSrcMask = AddEdit(grpOption, "edtSrcMask", lx, left("Source IPv6 Mask"), maskWidth);
    edtDstMask = AddEdit(grpOption, "edtDstMask", lx, left("Destination IPv6 Mask"), maskWidth);
    ProtoTypeCombo = AddCombo(grpOption, "ProtoTypeCombo", lx, left("Protocol Type"));
    const char* right[] = {"TCP Option", "UDP Option", "ICMP Option", "Source Port Mask",
                           "Desination Port Mask"};
    for (int i = 0; i < 5; ++i)
        AddLabel(grpOption, right[i], rx - 120, 20 + 26 * i);
    TCPOptionCombo = AddCombo(grpOption, "TCPOptionCombo", rx, 20, rw);
    UDPOptionCombo = AddCombo(grpOption, "UDPOptionCombo", rx, 46, rw);
    ICMPOptionCombo = AddCombo(grpOption, "ICMPOptionCombo", rx, 72, rw);
    SourcePortEdit = AddEdit(grpOption, "SourcePortEdit", rx, 98, rw);
    DstPortEdit = AddEdit(grpOption, "DstPortEdit", rx, 124, rw);

    grpOther->SetBounds(8, 244, groupWidth, FEgress ? 52 : 80);
    BuildOtherGroup("edtEntries", !FEgress);
    edtEntries = EntriesEdit;
    // cbbOwner is only made read-only when it is set, as it is tested for null here.
    if (cbbOwner) SetReadOnly(cbbOwner);
    SetReadOnly(edtEntries);

    ProtoTypeCombo->OnChange = [this](TObject* s) { ProtoTypeComboChange(s); };
    TCPOptionCombo->OnChange = [this](TObject* s) { TCPOptionComboChange(s); };
    UDPOptionCombo->OnChange = [this](TObject* s) { UDPOptionComboChange(s); };
    cbxMaskState->OnChange = [this](TObject* s) { cbxMaskStateChange(s); };
}

// The profile ID format differs by direction, like the ID label in Build. Flow label and owner
// rows are appended only on ingress, because cbxMaskFlowlabel stays null on egress.
void TIPv6ProfileForm::BindVariables() {
    std::vector<TAclBinding> rows = {
        {0, edtMaskID, FEgress ? "%i{n1x4l1}" : "%i{n1x6l1}"},
        {FVars.Class, cbxMaskClass},
        {FVars.MaskState, cbxMaskState},
        {FVars.Src, edtSrcMask, "%s{l32f}"},
        {FVars.Dst, edtDstMask, "%s{l32f}"},
        {FVars.RowStatus, cbbRowStatus},
        {FVars.Entries, edtEntries, "%i"},
        {FVars.Name, edtProfileName, "%s{l32}"},
        {FVars.ProtoType, ProtoTypeCombo},
        {FVars.TcpOption, TCPOptionCombo},
        {FVars.UdpOption, UDPOptionCombo},
        {FVars.SrcPort, SourcePortEdit, "%s{l4f}"},
        {FVars.DstPort, DstPortEdit, "%s{l4f}"},
        {FVars.Icmp, ICMPOptionCombo},
    };
    if (!FEgress) {
        rows.push_back({FVars.FlowLabel, cbxMaskFlowlabel});
        rows.push_back({FVars.Owner, cbbOwner});
    }
    BindInOrder(rows);
}

// Defaults for a fresh window: class and flow label at index 1, mask state at 0, row status at
// index 3 (the only value CheckAdd accepts), owner at 1 and all four protocol combos at 0. Both
// enabling passes then run so the edits match these choices.
void TIPv6ProfileForm::InitialSelections() {
    cbxMaskClass->SetItemIndex(1);
    SelectItem(cbxMaskFlowlabel, 1);
    cbxMaskState->SetItemIndex(0);
    cbbRowStatus->SetItemIndex(3);
    SelectItem(cbbOwner, 1);
    for (TComboBox* c : {ProtoTypeCombo, TCPOptionCombo, UDPOptionCombo, ICMPOptionCombo})
        c->SetItemIndex(0);
    ApplyProtocolOptions();
    cbxMaskStateChange(cbxMaskState);
}

void TIPv6ProfileForm::FirstReadDone(bool /*failed*/) {
    // The initial choices stay as they were made (the owner at "acl").
    SetModeButtons(true);
}

void TIPv6ProfileForm::ShowDeleteFailure(const std::string& text) {
    // Through the write's status template, as the request shows its own lines.
    Request->MessageIndex = 1;
    Request->ShowStatus(text);
}

// Unlike InitialSelections, the owner, mask state and protocol combos get no explicit index here;
// they keep whatever ResetValueControls leaves, and the enabling passes follow those values before
// the counter updates.
void TIPv6ProfileForm::ResetEditor() {
    SetModeButtons(true);
    ResetValueControls(ValueControls);
    UncheckBoxes(FieldCheckBoxes);
    cbxMaskClass->SetItemIndex(1);
    SelectItem(cbxMaskFlowlabel, 1);
    cbbRowStatus->SetItemIndex(3);
    ApplyProtocolOptions();
    cbxMaskStateChange(cbxMaskState);
    UpdateCounter();
}

void TIPv6ProfileForm::SelectedMode() {
    ApplyProtocolOptions();
    cbxMaskStateChange(cbxMaskState);
    SetModeButtons(false);
}

// The protocol index picks a row of flags. The TCP option, or else the UDP option, then serves as
// a mask state for the port edits; with neither flag, state 0 is passed. For example, a row with
// only Udp set enables the UDP combo, disables the other two, and lets UDPOptionCombo's index
// decide DstPortEdit and SourcePortEdit.
void TIPv6ProfileForm::ApplyProtocolOptions() {
    const TAclProtocolRow* row = ProtocolRowOf(IPv6ProtocolRows, ProtoTypeCombo->ItemIndex());
    if (!row) return; // no selection: everything stays as it is
    auto set = [this](TControl* c, bool on) { on ? EnableControl(c) : DisableControl(c); };
    set(TCPOptionCombo, row->Tcp);
    set(UDPOptionCombo, row->Udp);
    set(ICMPOptionCombo, row->Icmp);
    TComboBox* option = row->Tcp ? TCPOptionCombo : row->Udp ? UDPOptionCombo : nullptr;
    ApplyMaskState(this, option ? option->ItemIndex() : 0, DstPortEdit, SourcePortEdit);
}

void TIPv6ProfileForm::cbxMaskStateChange(TObject* /*Sender*/) {
    if (cbxMaskState->ItemIndex() < 0) return;
    ApplyMaskState(this, cbxMaskState->ItemIndex(), edtDstMask, edtSrcMask);
}

bool TIPv6ProfileForm::CheckProfileFields() {
    if (edtMaskID->Text().empty())
        return Refuse(FEgress ? "IPv6 Profile ID must be set." : "IPv6 Mask ID must be set.", edtMaskID);
    if (edtProfileName->Text().empty())
        return Refuse(FEgress ? "Profile Name must be set." : "IPv6 Mask Name must be set.", edtProfileName);
    return true;
}

// Adding needs both fields, a profile ID not yet in column 0, a name not yet in the name column,
// and row status at index 3.
bool TIPv6ProfileForm::CheckAdd() {
    if (!CheckProfileFields()) return false;
    if (IsListed(0, edtMaskID->Text()))
        return Refuse("There is already a record with the same Profile ID. Please modify it.", edtMaskID);
    if (IsListed(FVars.Name, edtProfileName->Text()))
        return Refuse("There is already a record with the same Profile Name. Please modify it.",
                      edtProfileName);
    if (cbbRowStatus->ItemIndex() != 3) return Refuse("Row Status must be createAndGo.", cbbRowStatus);
    return true;
}

// Disabled edits are skipped. A bad address mask is refused through RefuseField, while a bad port
// mask only takes the focus before false is returned.
bool TIPv6ProfileForm::CheckValues() {
    // The formats hold the lengths; a stray character would be sent as zeros.
    for (TEdit* mask : {edtSrcMask, edtDstMask})
        if (mask->Enabled() && !CheckIPv6Text(mask->Text())) {
            return RefuseField(mask);
        }
    for (TEdit* port : {SourcePortEdit, DstPortEdit})
        if (port->Enabled() && !CheckPortMaskText(port->Text())) {
            SetActiveControl(port);
            return false;
        }
    return true;
}

void TIPv6ProfileForm::LeaveOut(std::vector<int>& vars) {
    LeaveOutDisabledAndNone(vars);
}

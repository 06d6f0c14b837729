/*
 * Builds the ingress IPv4 access profile editor on TAclProfileForm and holds the enabling rules
 * between its option combos and its edits. The public constructor passes the ingress design, the
 * column indices in Vars and egress false to the protected constructor, whose Build lays out and
 * wires the controls. The egress flag also chooses the ID range, some labels, the refusal texts
 * and whether the owner and source MAC mask exist. The overridden hooks bind the columns, set the
 * first selections, reset or select the editor and check an add. Each reset or selection reruns
 * the change handlers, so the enabled controls follow the shown items.
 */
#include "forms/acl/IPProfileFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/acl/AclRules.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "kvsnmp/KvTextChecks.h"
#include "mibdefs/Oid_acl.h"
#include "vcl/StdCtrls.h"

TIPProfileForm* IPProfileForm = nullptr;

namespace {

// The values TAclProfileForm builds the ingress window from, starting with the IPProfileVarDefs
// table.
const TAclProfileDesign IPv4Design = {
    IPProfileVarDefs, 741,      674,      "IP Profile Form", 18,           22,       160,
    "BT_Get",         "SetBtn", "BT_Add", "BT_Delete",       "txtEntries", "Label3", "edtProfileID",
};
// Column index of each variable in TVars declaration order, 1 to 23; column 0 is the profile ID,
// which BindVariables and CheckAdd use as a literal 0.
constexpr TIPProfileForm::TVars Vars{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                     13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
// Column names that only the ingress constructor hands, together with the table, to ExpectColumns.
constexpr TColumnName Columns[] = {{Vars.Vlan, "VLAN"},
                                   {Vars.MaskState, "Address Mask State"},
                                   {Vars.Src, "Source IP Address Mask"},
                                   {Vars.Dst, "Destination IP Address Mask"},
                                   {Vars.Dscp, "DSCP"},
                                   {Vars.ProtoType, "Protocol Type"},
                                   {Vars.Icmp, "ICMP Option"},
                                   {Vars.Igmp, "IGMP Option"},
                                   {Vars.TcpOption, "TCP Option"},
                                   {Vars.UdpOption, "UDP Option"},
                                   {Vars.SrcPort, "TCP/UDP Source Port Mask"},
                                   {Vars.DstPort, "TCP/UDP Destination Port Mask"},
                                   {Vars.TcpFlag, "TCP Flag Bit"},
                                   {Vars.TcpFlagMask, "TCP Flag Bit Mask"},
                                   {Vars.ProOption, "Protocol ID Option"},
                                   {Vars.ProtoId, "Protocol ID"},
                                   {Vars.UserMask, "User Define Mask"},
                                   {Vars.RowStatus, "Row Status"},
                                   {Vars.Owner, "Owner"},
                                   {Vars.SrcMac, "Source MAC Address Mask"},
                                   {Vars.Entries, "Unused Rule Entries"},
                                   {Vars.Name, "Profile Name"},
                                   {Vars.VlanMask, "VLAN Mask"}};

} // namespace

// The delegated constructor has already run Build by the time ExpectColumns is called.
TIPProfileForm::TIPProfileForm(TComponent* AOwner) : TIPProfileForm(AOwner, IPv4Design, Vars, false) {
    ExpectColumns(IPv4Design.Table, Columns);
}

TIPProfileForm::TIPProfileForm(TComponent* AOwner, const TAclProfileDesign& design, const TVars& vars,
                               bool egress)
    : TAclProfileForm(AOwner, design), FVars(vars), FEgress(egress) {
    // Build runs in the body, after TAclProfileForm has created the groups and shared controls
    // that Build places and aliases.
    Build();
}

void TIPProfileForm::Build() {
    // The base's IdEdit serves under this window's name, and BindVariables binds it to column 0.
    edtProfileID = IdEdit;
    grpProfile->SetBounds(8, 4, 622, 52);
    // Egress shows the range 1-4 and ingress 1-6, which follows the same FEgress choice as the ID
    // format in BindVariables.
    AddLabel(grpProfile, FEgress ? "Profile ID (1-4)" : "Profile ID (1-6)", 10, 20);
    edtProfileID->SetBounds(110, 20, 60, 21);
    AddLabel(grpProfile, "Profile Name", 250, 20);
    edtProfileName->SetBounds(330, 20, 180, 21);

    grpOption->SetBounds(8, 60, 622, 280);
    const char* left[] = {"VLAN",
                          "VLAN Mask (0-FFF)",
                          FEgress ? "IPv4 Address Mask State" : "IPv4 Address Mask State",
                          FEgress ? "Source IPv4 Mask" : "Source IPv4 Address Mask",
                          FEgress ? "Destination IPv4 Mask" : "Destination IPv4 Address Mask ",
                          "DSCP",
                          "Protocol Type",
                          "ICMP Option",
                          "IGMP Option"};
    // Left labels go at y 20 + 28*i, so from 20 to 244 for nine rows; the left combos and edits
    // below use the same y values, and the right column repeats them at x 304.
    for (int i = 0; i < 9; ++i)
        AddLabel(grpOption, left[i], 10, 20 + 28 * i);
    const char* right[] = {"TCP Option",
                           "UDP Option",
                           "TCP/UDP Srouce Port Mask (0-FFFF)",
                           "TCP/UDP Destination Port Mask (0-FFFF)",
                           "TCP Flag Bit Option",
                           "TCP Flag Bit Mask (0-63)",
                           "Protocol ID Option",
                           "Protocol ID (0-255)",
                           "User Define Mask (0-FFFFFFFF)"};
    for (int i = 0; i < 9; ++i)
        AddLabel(grpOption, right[i], 304, 20 + 28 * i);
    // Left controls start at x 186 and are 110 wide; right controls start at 537 and are 78 wide.
    const int lx = 186, rx = 537, w = 110, rw = 78;
    cbbVlan = AddCombo(grpOption, "cbbVlan", lx, 20, w);
    edtVLANMask = AddEdit(grpOption, "edtVLANMask", lx, 48, w);
    cbbIpAddMaskState = AddCombo(grpOption, "cbbIpAddMaskState", lx, 76, w);
    edtIpAddMaskSrc = AddEdit(grpOption, "edtIpAddMaskSrc", lx, 104, w);
    edtIpAddMaskDst = AddEdit(grpOption, "edtIpAddMaskDst", lx, 132, w);
    cbbUseDSCP = AddCombo(grpOption, "cbbUseDSCP", lx, 160, w);
    cbbUseProType = AddCombo(grpOption, "cbbUseProType", lx, 188, w);
    cbbICMP = AddCombo(grpOption, "cbbICMP", lx, 216, w);
    cbbIGMP = AddCombo(grpOption, "cbbIGMP", lx, 244, w);
    cbbTCPOption = AddCombo(grpOption, "cbbTCPOption", rx, 20, rw);
    cbbUDPOption = AddCombo(grpOption, "cbbUDPOption", rx, 48, rw);
    edtTCPUDPSrcMask = AddEdit(grpOption, "edtTCPUDPSrcMask", rx, 76, rw);
    edtTCPUDPDstPortMask = AddEdit(grpOption, "edtTCPUDPDstPortMask", rx, 104, rw);
    cbbTCPFlagBitOption = AddCombo(grpOption, "cbbTCPFlagBitOption", rx, 132, rw);
    edtTCPFlagBitMask = AddEdit(grpOption, "edtTCPFlagBitMask", rx, 160, rw);
    cbbProOption = AddCombo(grpOption, "cbbProOption", rx, 188, rw);
    edtProtoID = AddEdit(grpOption, "edtProtoID", rx, 216, rw);
    // This edit sits beside the User Define Mask label and is bound to the UserMask column, not
    // the ProtoId column.
    edtProIDMask = AddEdit(grpOption, "edtProIDMask", rx, 244, rw);

    grpOther->SetBounds(8, 344, 622, 84);
    // EntriesEdit is read only after BuildOtherGroup, which receives the name edtEntries and the
    // ingress flag.
    BuildOtherGroup("edtEntries", !FEgress);
    edtEntries = EntriesEdit;
    // The source MAC mask exists only on ingress, disabled and menu-coloured; on egress the
    // pointer stays null, and ClearEditor and MakeReadOnly test for that.
    if (!FEgress) {
        AddLabel(grpOther, "Source MAC Address Mask", 304, 20);
        edtSrcMacAddrMask = AddEdit(grpOther, "edtSrcMacAddrMask", 460, 20, w);
        edtSrcMacAddrMask->SetEnabled(false);
        edtSrcMacAddrMask->SetColor(clMenu);
    }

    // Seven combos drive other controls; the DSCP, ICMP and IGMP combos have no handler.
    cbbVlan->OnChange = [this](TObject* s) { cbbVlanChange(s); };
    cbbIpAddMaskState->OnChange = [this](TObject* s) { cbbIpAddMaskStateChange(s); };
    cbbUseProType->OnChange = [this](TObject* s) { cbbUseProTypeChange(s); };
    cbbTCPOption->OnChange = [this](TObject* s) { cbbTCPOptionChange(s); };
    cbbUDPOption->OnChange = [this](TObject* s) { cbbUDPOptionChange(s); };
    cbbTCPFlagBitOption->OnChange = [this](TObject* s) { cbbTCPFlagBitOptionChange(s); };
    cbbProOption->OnChange = [this](TObject* s) { cbbProOptionChange(s); };
}

void TIPProfileForm::BindVariables() {
    // Pairs of column and control, with a format for each edit; the column 0 ID format follows the
    // same egress choice as the ID label.
    std::vector<TAclBinding> rows = {
        {0, edtProfileID, FEgress ? "%i{n1x4l1}" : "%i{n1x6l1}"},
        {FVars.Vlan, cbbVlan},
        {FVars.MaskState, cbbIpAddMaskState},
        {FVars.Src, edtIpAddMaskSrc, "%s"},
        {FVars.Dst, edtIpAddMaskDst, "%s"},
        {FVars.Dscp, cbbUseDSCP},
        {FVars.ProtoType, cbbUseProType},
        {FVars.Icmp, cbbICMP},
        {FVars.Igmp, cbbIGMP},
        {FVars.TcpOption, cbbTCPOption},
        {FVars.UdpOption, cbbUDPOption},
        {FVars.SrcPort, edtTCPUDPSrcMask, "%h{l4}"},
        {FVars.DstPort, edtTCPUDPDstPortMask, "%h{l4}"},
        {FVars.TcpFlag, cbbTCPFlagBitOption},
        {FVars.TcpFlagMask, edtTCPFlagBitMask, "%i{n0x63l2}"},
        {FVars.ProOption, cbbProOption},
        {FVars.ProtoId, edtProtoID, "%i{n0x255l3}"},
        {FVars.UserMask, edtProIDMask, "%h{l8}"},
        {FVars.RowStatus, cbbRowStatus},
        {FVars.Entries, edtEntries, "%i"},
        {FVars.Name, edtProfileName, "%s"},
        {FVars.VlanMask, edtVLANMask, "%h{l4}"},
    };
    // The owner and source MAC mask are appended only for ingress, so the egress window binds
    // neither column.
    if (!FEgress) {
        rows.push_back({FVars.Owner, cbbOwner});
        rows.push_back({FVars.SrcMac, edtSrcMacAddrMask, "%s"});
    }
    BindInOrder(rows);
}

void TIPProfileForm::InitialSelections() {
    cbbVlan->SetItemIndex(0);
    EnableControl(edtVLANMask);
    cbbIpAddMaskState->SetItemIndex(0);
    cbbUseDSCP->SetItemIndex(1);
    cbbUseProType->SetItemIndex(0);
    cbbICMP->SetItemIndex(0);
    cbbIGMP->SetItemIndex(1);
    cbbTCPOption->SetItemIndex(0);
    cbbUDPOption->SetItemIndex(0);
    cbbTCPFlagBitOption->SetItemIndex(1);
    cbbProOption->SetItemIndex(1);
    cbbRowStatus->SetItemIndex(3);
    SelectItem(cbbOwner, 1);
}

void TIPProfileForm::ClearEditor() {
    // The list includes edtSrcMacAddrMask, which is null on egress, so each edit is tested before
    // it is cleared.
    for (TEdit* e :
         {edtProfileID, edtProfileName, edtVLANMask, edtIpAddMaskSrc, edtIpAddMaskDst, edtTCPUDPSrcMask,
          edtTCPUDPDstPortMask, edtTCPFlagBitMask, edtProIDMask, edtProtoID, edtSrcMacAddrMask, edtEntries})
        if (e) e->SetText("");
    // Only five combos get reset here; the TCP, UDP, flag and protocol ID option combos keep their
    // items, and the handlers that ResetEditor reruns decide what stays enabled.
    cbbVlan->SetItemIndex(0);
    SelectItem(cbbOwner, 1);
    cbbIpAddMaskState->SetItemIndex(0);
    cbbUseDSCP->SetItemIndex(1);
    cbbUseProType->SetItemIndex(0);
    UpdateCounter();
}

void TIPProfileForm::ResetEditor() {
    // The editor is cleared and set to add-mode buttons first, and then each handler is rerun so
    // the enabled controls follow the cleared items; the mask state rule runs before the protocol
    // rule, and the protocol rule itself ends in ApplyProtocolOptions.
    ClearEditor();
    SetModeButtons(true);
    MakeReadOnly();
    cbbIpAddMaskStateChange(cbbIpAddMaskState);
    cbbUseProTypeChange(cbbUseProType);
    cbbVlanChange(cbbVlan);
    ApplyProtocolOptions();
}

void TIPProfileForm::SelectedMode() {
    // Works like ResetEditor without clearing, so the selected row's values stay and the handlers
    // adjust the enabled controls to them.
    SetModeButtons(false);
    MakeReadOnly();
    cbbIpAddMaskStateChange(cbbIpAddMaskState);
    cbbUseProTypeChange(cbbUseProType);
    cbbVlanChange(cbbVlan);
}

void TIPProfileForm::MakeReadOnly() {
    // The base handles its own controls, and the ingress-only source MAC mask is added when it
    // exists.
    TAclProfileForm::MakeReadOnly();
    if (edtSrcMacAddrMask) SetReadOnly(edtSrcMacAddrMask);
}

void TIPProfileForm::cbbVlanChange(TObject* /*Sender*/) {
    ApplyVlanRule(this, cbbVlan, edtVLANMask);
}

void TIPProfileForm::cbbIpAddMaskStateChange(TObject* /*Sender*/) {
    // The item index decides which of the destination and source masks are usable;
    // ApplyPortMaskRule uses the same helper for the port masks.
    ApplyMaskState(this, cbbIpAddMaskState->ItemIndex(), edtIpAddMaskDst, edtIpAddMaskSrc);
}

void TIPProfileForm::cbbUseProTypeChange(TObject* /*Sender*/) {
    // This is the fallback when ProtocolRowOf has no row for the index; with it, all six option
    // combos end up disabled.
    static constexpr TAclProtocolRow None = {"none", false, false, false, false, false};
    const TAclProtocolRow* row = ProtocolRowOf(IPv4ProtocolRows, cbbUseProType->ItemIndex());
    if (!row) row = &None;
    // A TCP row enables both the TCP option and the TCP flag option, and each other flag drives
    // one combo.
    auto set = [this](TControl* c, bool on) { on ? EnableControl(c) : DisableControl(c); };
    set(cbbICMP, row->Icmp);
    set(cbbIGMP, row->Igmp);
    set(cbbTCPOption, row->Tcp);
    set(cbbTCPFlagBitOption, row->Tcp);
    set(cbbUDPOption, row->Udp);
    set(cbbProOption, row->ProtocolId);
    // Runs after the combos change, so the port, flag and protocol ID edits follow the new enabled
    // state.
    ApplyProtocolOptions();
}

void TIPProfileForm::ApplyPortMaskRule(TComboBox* option) {
    // A disabled option disables both port mask edits whatever its item; otherwise its item index
    // chooses them the same way the IP mask state does.
    if (!option->Enabled())
        DisableControls({edtTCPUDPSrcMask, edtTCPUDPDstPortMask});
    else
        ApplyMaskState(this, option->ItemIndex(), edtTCPUDPDstPortMask, edtTCPUDPSrcMask);
}

void TIPProfileForm::cbbTCPOptionChange(TObject* /*Sender*/) {
    ApplyPortMaskRule(cbbTCPOption);
}
void TIPProfileForm::cbbUDPOptionChange(TObject* /*Sender*/) {
    ApplyPortMaskRule(cbbUDPOption);
}

void TIPProfileForm::cbbTCPFlagBitOptionChange(TObject* /*Sender*/) {
    // The flag mask edit is enabled only when the flag option is itself enabled and on item 0.
    if (cbbTCPFlagBitOption->Enabled() && cbbTCPFlagBitOption->ItemIndex() == 0)
        EnableControl(edtTCPFlagBitMask);
    else
        DisableControl(edtTCPFlagBitMask);
}

void TIPProfileForm::cbbProOptionChange(TObject* /*Sender*/) {
    // The protocol ID and user mask edits share one rule: they are enabled only when the option is
    // enabled and on item 0.
    if (cbbProOption->Enabled() && cbbProOption->ItemIndex() == 0)
        EnableControls({edtProtoID, edtProIDMask});
    else
        DisableControls({edtProtoID, edtProIDMask});
}

void TIPProfileForm::ApplyProtocolOptions() {
    cbbTCPFlagBitOptionChange(cbbTCPFlagBitOption);
    cbbProOptionChange(cbbProOption);
    // UDP takes precedence over TCP: when both are enabled with a non-zero item, the UDP option
    // sets the port masks, and item 0 never drives them here. For example, UDP disabled with TCP
    // on item 1 reaches ApplyMaskState with 1, and with neither option usable both masks are
    // disabled.
    if (cbbUDPOption->Enabled() && cbbUDPOption->ItemIndex() != 0)
        ApplyPortMaskRule(cbbUDPOption);
    else if (cbbTCPOption->Enabled() && cbbTCPOption->ItemIndex() != 0)
        ApplyPortMaskRule(cbbTCPOption);
    else
        DisableControls({edtTCPUDPSrcMask, edtTCPUDPDstPortMask});
}

bool TIPProfileForm::CheckProfileFields() {
    // The checks run in order and stop at the first refusal, which points at the failing edit.
    if (edtProfileID->Text().empty()) return Refuse("Profile ID must be set.", edtProfileID);
    if (edtProfileName->Text().empty()) return Refuse("Profile Name must be set.", edtProfileName);
    // The VLAN mask is required only while the VLAN combo shows the text enabled.
    if (cbbVlan->Text() == "enabled" && edtVLANMask->Text().empty())
        return Refuse("Please enter VLAN Mask.", edtVLANMask);
    // The mask state item decides which address masks must hold valid netmask text; a mask the
    // state does not use is not checked.
    const TMaskUse use = MaskUseOfItem(cbbIpAddMaskState->ItemIndex());
    const char* invalid = "Please enter a valid Mask address";
    if (UsesSource(use) && !IsNetmaskText(edtIpAddMaskSrc->Text())) return Refuse(invalid, edtIpAddMaskSrc);
    if (UsesDestination(use) && !IsNetmaskText(edtIpAddMaskDst->Text()))
        return Refuse(invalid, edtIpAddMaskDst);
    return true;
}

bool TIPProfileForm::CheckAdd() {
    if (!CheckProfileFields()) return false;
    // A duplicate is looked up among the listed rows by column 0 and then by the Name column, with
    // wording that differs between egress and ingress.
    if (IsListed(0, edtProfileID->Text()))
        return Refuse(FEgress ? "There is already a record with the same Profile ID. Please modified it."
                              : "There is already a record with the same IP Mask ID. Please modified it.",
                      edtProfileID);
    if (IsListed(FVars.Name, edtProfileName->Text()))
        return Refuse(FEgress ? "There is already a record with the same Profile Name. Please modified it."
                              : "There is already a record with the same Name Please modified it.",
                      edtProfileName);
    return true;
}

void TIPProfileForm::LeaveOut(std::vector<int>& vars) {
    // LeaveOutDisabledAndNone alone chooses which variables are left out.
    LeaveOutDisabledAndNone(vars);
}

/*
 * Egress IPv6 access rule window on TAclIPv6RuleForm for EgressIPv6RuleVarDefs. The constructor
 * lays out the key, place (port group, port, VLAN-based VID), time range and action fields, and
 * BindFields ties each table column to its control and tick box. ResetEditor restores add-mode
 * defaults, then reruns the action combo rules so the enabled fields match them. OpenEditor and
 * SelectRow rerun the same rules on the values present. ValidateInput checks the fields in a fixed
 * order and stops at the first refusal.
 */
#include "forms/acl/EgressIPv6RuleFormUnit.h"

#include "forms/acl/AclChecks.h"
#include "mibdefs/Oid_egressacl.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"

TEgressIPv6RuleForm* EgressIPv6RuleForm = nullptr;

namespace {

// Column order of the rule table; BindFields binds each index, and Port, PortGroup, VlanBased and
// RowStatus are also stored for the base form.
enum {
    ProfileId,
    AccessId,
    RowStatus,
    Class,
    SrcAddr,
    SrcAddrMask,
    DstAddr,
    DstAddrMask,
    Protocol,
    IcmpType,
    IcmpCode,
    SrcPort,
    SrcPortMask,
    DstPort,
    DstPortMask,
    VlanBased,
    Port,
    PortGroup,
    Permit,
    EnablePriority,
    Priority,
    EnableReplaceDscp,
    Dscp,
    TimeRange
};

const char* const CheckedEmpty = "Some checked field is empty";

} // namespace

TEgressIPv6RuleForm::TEgressIPv6RuleForm(TComponent* AOwner)
    : TAclIPv6RuleForm(AOwner, EgressIPv6RuleVarDefs, 786, 651) {
    SetName("EgressIPv6RuleForm");
    SetCaption("EgressIPv6RuleForm");
    // Short names for the x positions of label boxes and controls in the left and right halves of
    // each group.
    const int lb = LeftBox, le = LeftControl, rb = RightBox, re = RightControl;

    // Where the rule applies, one place a row, and the time range it may name.
    MakeRuleAndOtherGroups("Profile ID (1-4)", "Access ID (0-128)", 100);
    Place.cbxPortGroup = MakeFieldBox(grpOther, "cbxPortGroup", "Port Group (1-64)", lb, 16, 120);
    Place.PortGroupEdit = MakeFieldEdit(grpOther, "PortGroupEdit", 130, 16, 50);
    Place.PortGroupEdit->SetEnabled(false);
    Place.PortChkBox = MakeFieldBox(grpOther, "PortChkBox", "Port", 200, 16, 60);
    Place.PortEdit = MakeFieldEdit(grpOther, "PortEdit", 262, 16, 50);
    Place.PortEdit->SetEnabled(false);
    PlaceVlanBased(grpOther, 42, {lb, 120, 130, 50});
    // Only the edit carries Tag 1: "deny" shuts it, the box stays.
    Place.cbxTimeRange = MakeFieldBox(grpOther, "cbxTimeRange", "Time Range", lb, 68, 120);
    Place.TimeRangeEdit = MakeFieldEdit(grpOther, "TimeRangeEdit", 130, 68, 230, 1);
    PortIndex = Port;
    PortGroupIndex = PortGroup;

    MakeOptionGroup(108, 162);

    auto* permit = MakeGroup("grpPermit", "Permit", 8, 274, 668, 92);
    Action.cbxPermit = MakeFieldBox(permit, "cbxPermit", "Permit", lb, 16, 130);
    Action.PermitComboBox = MakeFieldCombo(permit, "PermitComboBox", le, 16, 100);
    // Every priority and DSCP control carries Tag 1, so "deny" shuts them all while the Permit box
    // and combo stay open.
    cbxEnablePriority = MakeFieldBox(permit, "cbxEnablePriority", "Enable Replace Priority", lb, 40, 188, 1);
    Action.EnablePriorityComboBox = MakeFieldCombo(permit, "EnablePriorityComboBox", le, 40, 100, 1);
    Action.cbxPriority = MakeFieldBox(permit, "cbxPriority", "Priority (0-7)", lb, 64, 188, 1);
    Action.PriorityEdit = MakeFieldEdit(permit, "PriorityEdit", le, 64, 40, 1);
    Action.cbxEnableReplaceDSCP =
        MakeFieldBox(permit, "cbxEnableReplaceDSCP", "Enable Replace DSCP", rb, 16, 144, 1);
    Action.EnableReplaceDSCPComboBox = MakeFieldCombo(permit, "EnableReplaceDSCPComboBox", re, 16, 76, 1);
    Action.cbxEnableDSCPValue =
        MakeFieldBox(permit, "cbxEnableDSCPValue", "DSCP Value (0-63)", rb, 40, 144, 1);
    Action.DSCPEdit = MakeFieldEdit(permit, "EnabledDSCPEdit", re, 40, 40, 1);

    PermitRefusal = "Permit option must be checked.";
    EditByRowStatus = true;
    AddWaitsForRead = false;
    StrictPlaceCells = true;
    // A ticked place unticks the other two as it shuts them.
    PlaceShutUnticks = true;
    // The action rules are wired only after every action control above exists; the protocol combo
    // gets its own handler next.
    WireActionRules();
    RuleProtoCombox->OnChange = [this](TObject* s) { RuleProtoComboxChange(s); };
}

void TEgressIPv6RuleForm::BindFields() {
    // Profile and access IDs are bound as key fields rather than through the request directly.
    BindKeyField(ProfileId, "%i{n1x4l1}", edtRuleID, chkRuleID);
    BindKeyField(AccessId, "%i{n0x128l3}", edtRuleAccessID, chkAccessID);
    BindComboField(Request, RowStatus, RowComboBox, cbxRow);
    // The stored index is set right after its binding; VlanBasedIndex follows the same pattern.
    RowStatusIndex = RowStatus;
    BindEditField(Request, Class, "%i{n0x255l3}", edtRuleClass, cbxRuleClass);
    BindEditField(Request, SrcAddr, "%s{l32f}", edtRuleSrcIpv6addr, cbxRuleSrcIpv6addr);
    BindEditField(Request, SrcAddrMask, "%s{l32f}", edtRuleSrcIpv6addrMask, cbxRuleSrcIpv6addrMask);
    BindEditField(Request, DstAddr, "%s{l32f}", edtRuleDstIpv6addr, cbxRuleDstIpv6addr);
    BindEditField(Request, DstAddrMask, "%s{l32f}", edtRuleDstIpv6addrMask, cbxRuleDstIpv6addrMask);
    BindComboField(Request, Protocol, RuleProtoCombox, RuleProtoChx);
    BindEditField(Request, IcmpType, "%i{n0x255l3}", edtType, TypeChx);
    BindEditField(Request, IcmpCode, "%i{n0x255l3}", edtCode, CodeChx);
    BindEditField(Request, SrcPort, "%i{n0x65535l5}", SrcPortEdit, SrcPortChx);
    BindEditField(Request, SrcPortMask, "%h{l4f}", SrcPortMaskEdit, SrcPortMaskChx);
    BindEditField(Request, DstPort, "%i{n0x65535l5}", DesPortEdit, DesPortChx);
    BindEditField(Request, DstPortMask, "%h{l4f}", DesPortMaskEdit, DesPorMasktChx);
    BindEditField(Request, VlanBased, "%i{n1x4094l4}", VLANBasedVIDEdit, VLANBaseChkBox);
    VlanBasedIndex = VlanBased;
    BindEditField(Request, Port, "%i{n1x768l3}", Place.PortEdit, Place.PortChkBox);
    BindEditField(Request, PortGroup, "%i{n1x64l2}", Place.PortGroupEdit, Place.cbxPortGroup);
    BindComboField(Request, Permit, Action.PermitComboBox, Action.cbxPermit);
    BindComboField(Request, EnablePriority, Action.EnablePriorityComboBox, cbxEnablePriority);
    BindEditField(Request, Priority, "%i{n0x7l1}", Action.PriorityEdit, Action.cbxPriority);
    BindComboField(Request, EnableReplaceDscp, Action.EnableReplaceDSCPComboBox, Action.cbxEnableReplaceDSCP);
    BindEditField(Request, Dscp, "%i{n0x63l2}", Action.DSCPEdit, Action.cbxEnableDSCPValue);
    BindEditField(Request, TimeRange, "%s{l32}", Place.TimeRangeEdit, Place.cbxTimeRange);
}

void TEgressIPv6RuleForm::ResetEditor() {
    for (TEdit* edit : {edtRuleID, edtRuleAccessID, edtRuleClass, edtRuleSrcIpv6addr, edtRuleSrcIpv6addrMask,
                        edtRuleDstIpv6addr, edtRuleDstIpv6addrMask, SrcPortMaskEdit, DesPortMaskEdit,
                        Action.PriorityEdit, Action.DSCPEdit, SrcPortEdit, DesPortEdit, edtType, edtCode,
                        Place.PortGroupEdit, Place.PortEdit, VLANBasedVIDEdit, Place.TimeRangeEdit})
        edit->SetText("");
    // Defaults for a new rule: deny, no replacing, first protocol, "createAndGo", and every box
    // unticked.
    Action.EnableReplaceDSCPComboBox->SetText("disabled");
    Action.EnablePriorityComboBox->SetText("disabled");
    Action.PermitComboBox->SetText("deny");
    RuleProtoCombox->SetItemIndex(0);
    RowComboBox->SetText("createAndGo");
    UncheckButtonClick(UncheckButton);
    // With "deny" just set, the permit rule shuts every Tag 1 control.
    EnablePriorityComboBoxChange(Action.EnablePriorityComboBox);
    EnableReplaceDSCPComboBoxChange(Action.EnableReplaceDSCPComboBox);
    PermitComboBoxChange(Action.PermitComboBox);
    Frame.UpdateSampleCounter();
}

void TEgressIPv6RuleForm::OpenEditor() {
    // The box and combo rules run on what is already in the controls, so a newly opened window
    // enables only the fields they allow.
    VLANBaseChkBoxClick(VLANBaseChkBox);
    RuleProtoComboxChange(RuleProtoCombox);
    PermitComboBoxChange(Action.PermitComboBox);
    EnablePriorityComboBoxChange(Action.EnablePriorityComboBox);
    EnableReplaceDSCPComboBoxChange(Action.EnableReplaceDSCPComboBox);
}

void TEgressIPv6RuleForm::RefreshEditor() {
    // The editor is cleared before AddMode.
    ResetEditor();
    AddMode();
}

void TEgressIPv6RuleForm::AfterWrite(bool add) {
    // An edited rule stays selected with its values.
    if (!add) return;
    AddMode();
    ResetEditor();
}

// A failed write of either kind drops the edit and returns to an empty add mode.
void TEgressIPv6RuleForm::AfterFailedWrite() {
    AddMode();
    ResetEditor();
}

void TEgressIPv6RuleForm::SelectRow(TListItem* item) {
    EditMode(item);
    // The rules run after EditMode has loaded the row, so the enabled fields follow the row's own
    // combo values.
    EnablePriorityComboBoxChange(Action.EnablePriorityComboBox);
    EnableReplaceDSCPComboBoxChange(Action.EnableReplaceDSCPComboBox);
    RuleProtoComboxChange(RuleProtoCombox);
    PermitComboBoxChange(Action.PermitComboBox);
    cbxTimeRangeClick(Place.cbxTimeRange);
    // The place fields are handled last, after the time range rule.
    SelectEgressPlaces(item);
}

void TEgressIPv6RuleForm::DeselectRow() {
    AddMode();
    ResetEditor();
}

void TEgressIPv6RuleForm::RuleProtoComboxChange(TObject* /*Sender*/) {
    // Any run, including those from OpenEditor and SelectRow, empties and unticks both port
    // fields. For example, text "none" gives ports false, so the boxes are disabled and the edits
    // are greyed with clBtnFace.
    const bool ports = RuleProtoCombox->Text() != "none";
    for (TCheckBox* box : {SrcPortChx, DesPortChx}) {
        box->SetChecked(false);
        box->SetEnabled(ports);
    }
    for (TEdit* edit : {SrcPortEdit, DesPortEdit}) {
        edit->SetText("");
        edit->SetEnabled(ports);
        edit->SetColor(ports ? clWindow : clBtnFace);
    }
}

bool TEgressIPv6RuleForm::ValidateInput() {
    // A ticked address or mask box needs text that CheckIPv6Text accepts; an unticked box passes.
    const auto address = [this](TCheckBox* box, TEdit* edit) {
        return CheckTickedText(box, edit, CheckedEmpty,
                               [](const std::string& t) { return CheckIPv6Text(t, true); });
    };
    // The IDs come first, then the address masks, then the masks, class and ICMP, then the
    // addresses themselves.
    if (!CheckRequired(MaskIDEdit, "Profles ID must be set.")) return false;
    if (!CheckRequired(AccessEdit, "Access ID must be set.")) return false;
    if (!address(cbxRuleSrcIpv6addrMask, edtRuleSrcIpv6addrMask) ||
        !address(cbxRuleDstIpv6addrMask, edtRuleDstIpv6addrMask))
        return false;
    if (!CheckMasksClassAndIcmp(CheckedEmpty)) return false;
    if (!address(cbxRuleSrcIpv6addr, edtRuleSrcIpv6addr) || !address(cbxRuleDstIpv6addr, edtRuleDstIpv6addr))
        return false;
    if (!CheckActionFilled(cbxEnablePriority, CheckedEmpty, false)) return false;
    // Each place and the time range need a value only when their box is ticked.
    const std::pair<TCheckBox*, TControl*> places[] = {
        {VLANBaseChkBox, VLANBasedVIDEdit},
        {Place.cbxPortGroup, Place.PortGroupEdit},
        {Place.PortChkBox, Place.PortEdit},
        {Place.cbxTimeRange, Place.TimeRangeEdit},
    };
    for (const auto& [box, control] : places)
        if (!CheckRequiredIfChecked(box, control, "Some check field is empty")) return false;
    // Protocol and port checks come last, and their result is the answer.
    return CheckProtocolAndPorts(CheckedEmpty);
}

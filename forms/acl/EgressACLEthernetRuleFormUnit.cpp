#include "forms/acl/EgressACLEthernetRuleFormUnit.h"

#include "forms/acl/AclChecks.h"
#include "forms/acl/AclRuleFields.h"
#include "gui/GUIValidators.h"
#include "mibdefs/Oid_egressacl.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

TEgrssEthernetProfileRuleForm* EgrssEthernetProfileRuleForm = nullptr;

namespace {

const char* const EmptyField = "Some check field is empty.";

int Row(int i) {
    return 18 + 26 * i;
}

} // namespace

TEgrssEthernetProfileRuleForm::TEgrssEthernetProfileRuleForm(TComponent* AOwner)
    : TAclRuleForm(AOwner, EgrssEthernetProfileRuleAccessIdVarDefs, 789, 595) {
    SetCaption("EgrssEthernetProfileRuleForm");
    KeyRefusal = "Profile ID must be set.";
    OnePlaceOnly = true;
    lblSamples->SetVisible(false);
    ListView1->SetHeight(130);

    grpRule = MakeGroup("grpRule", "Rule", 8, 4, 320, 74);
    lblMaskID->SetParent(grpRule);
    lblMaskID->SetCaption("Profile ID (1-4)");
    lblMaskID->SetLeft(10);
    lblMaskID->SetTop(Row(0) + 3);
    MaskIDEdit->SetParent(grpRule);
    MaskIDEdit->SetBounds(120, Row(0), 60, 21);
    lblAccessID->SetParent(grpRule);
    lblAccessID->SetCaption("Access ID (0-128)");
    lblAccessID->SetLeft(10);
    lblAccessID->SetTop(Row(1) + 3);
    AccessEdit->SetParent(grpRule);
    AccessEdit->SetBounds(120, Row(1), 60, 21);
    AddLabel(grpRule, "0 = auto_assign", 190, Row(1));
    chkMaskID = MakeFieldBox(grpRule, "chkMaskID", "", 0, 0, 10);
    chkMaskID->SetChecked(true);
    chkMaskID->SetVisible(false);
    chkAccessID = MakeFieldBox(grpRule, "chkAccessID", "", 0, 0, 10);
    chkAccessID->SetVisible(false);

    grpOption = MakeGroup("grpOption", "Option", 8, 82, 320, Row(10) + 4);
    const int bw = 192, el = 200, ew = 112;
    RuleVLANcbx = MakeFieldBox(grpOption, "RuleVLANcbx", "VLAN", 10, Row(0), bw);
    cbxVID = MakeFieldBox(grpOption, "cbxVID", "VLAN ID", 26, Row(1), bw - 16);
    RuleVIDEdit = MakeFieldEdit(grpOption, "RuleVIDEdit", el, Row(1), ew);
    cbxVLANMask = MakeFieldBox(grpOption, "cbxVLANMask", "VLAN Mask (0-FFF)", 26, Row(2), bw - 16);
    VLANMaskEdit = MakeFieldEdit(grpOption, "VLANMaskEdit", el, Row(2), ew);
    cbxSource = MakeFieldBox(grpOption, "cbxSource", "Source MAC Address", 10, Row(3), bw);
    SourceMACEdit = MakeFieldEdit(grpOption, "SourceMACEdit", el, Row(3), ew);
    cbxMaskSource = MakeFieldBox(grpOption, "cbxMaskSource", "Source MAC Address Mask  ", 10, Row(4), bw);
    MaskSourceEdit = MakeFieldEdit(grpOption, "MaskSourceEdit", el, Row(4), ew);
    cbxDestination = MakeFieldBox(grpOption, "cbxDestination", "Destination MAC Address", 10, Row(5), bw);
    DestMACEdit = MakeFieldEdit(grpOption, "DestMACEdit", el, Row(5), ew);
    cbxMaskDestination =
        MakeFieldBox(grpOption, "cbxMaskDestination", "Destination MAC Address Mask  ", 10, Row(6), bw);
    MaskDestinationEdit = MakeFieldEdit(grpOption, "MaskDestinationEdit", el, Row(6), ew);
    cbxIEEE802dot1P = MakeFieldBox(grpOption, "cbxIEEE802dot1P", "802.1p", 10, Row(7), bw);
    IEEE8021pEdit = MakeFieldEdit(grpOption, "IEEE8021pEdit", el, Row(7), ew);
    cbxEtherType = MakeFieldBox(grpOption, "cbxEtherType", "Ethernet Type", 10, Row(8), bw);
    EthTypeEdit = MakeFieldEdit(grpOption, "EthTypeEdit", el, Row(8), ew);

    grpPermit = MakeGroup("grpPermit", "Permit", 336, 4, 340, Row(5) + 4);
    const int pl = 186, pw = 140;
    Action.cbxPermit = MakeFieldBox(grpPermit, "cbxPermit", "Permit", 10, Row(0), 170);
    Action.PermitComboBox = MakeFieldCombo(grpPermit, "PermitComboBox", pl, Row(0), pw);
    cbxEnablePriority = MakeFieldBox(grpPermit, "cbxEnablePriority", "Enable Priority", 10, Row(1), 170, 1);
    Action.EnablePriorityComboBox = MakeFieldCombo(grpPermit, "EnablePriorityComboBox", pl, Row(1), pw, 1);
    Action.cbxPriority = MakeFieldBox(grpPermit, "cbxPriority", "Priority (0-7)", 10, Row(2), 170, 1);
    Action.PriorityEdit = MakeFieldEdit(grpPermit, "PriorityEdit", pl, Row(2), pw, 1);
    Action.cbxEnableReplaceDSCP =
        MakeFieldBox(grpPermit, "cbxEnableReplaceDSCP", "Enable Replace DSCP", 10, Row(3), 170, 1);
    Action.EnableReplaceDSCPComboBox =
        MakeFieldCombo(grpPermit, "EnableReplaceDSCPComboBox", pl, Row(3), pw, 1);
    Action.cbxEnableDSCPValue =
        MakeFieldBox(grpPermit, "cbxEnableDSCPValue", "DSCP Value (0-63)", 10, Row(4), 170, 1);
    Action.DSCPEdit = MakeFieldEdit(grpPermit, "DSCPEdit", pl, Row(4), pw, 1);

    grpOther = MakeGroup("grpOther", "Other", 336, Row(5) + 12, 340, Row(4) + 4);
    VLANBaseChkBox->SetParent(grpOther);
    VLANBaseChkBox->SetBounds(10, Row(0) + 2, 170, 17);
    VLANBasedVIDEdit->SetParent(grpOther);
    VLANBasedVIDEdit->SetBounds(pl, Row(0), pw, 21);
    cbxTimeRange = MakeFieldBox(grpOther, "cbxTimeRange", "Time Range", 10, Row(1), 170);
    TimeRangeEdit = MakeFieldEdit(grpOther, "TimeRangeEdit", pl, Row(1), pw, 1);
    cbxPortGroup = MakeFieldBox(grpOther, "cbxPortGroup", "Port Group (1-64)", 10, Row(2), 170);
    PortGroupEdit = MakeFieldEdit(grpOther, "PortGroupEdit", pl, Row(2), pw);
    PortGroupEdit->SetEnabled(false);
    PortChkBox = MakeFieldBox(grpOther, "PortChkBox", "Port", 10, Row(3), 170);
    PortEdit = MakeFieldEdit(grpOther, "PortEdit", pl, Row(3), pw);
    PortEdit->SetEnabled(false);
    cbxRow = MakeFieldBox(grpOther, "cbxRow", "Row Status", 0, 0, 10);
    cbxRow->SetVisible(false);
    RowComboBox->SetParent(grpOther);

    RuleVLANcbx->OnClick = [this](TObject* s) { RuleVLANcbxClick(s); };
    Action.PermitComboBox->OnChange = [this](TObject* s) { PermitComboBoxChange(s); };
    Action.EnablePriorityComboBox->OnChange = [this](TObject* s) { EnablePriorityComboBoxChange(s); };
    Action.EnableReplaceDSCPComboBox->OnChange = [this](TObject* s) { EnableReplaceDSCPComboBoxChange(s); };
}

void TEgrssEthernetProfileRuleForm::BindFields() {
    BindEditField(Request, 0, "%i{n1x4l1}", MaskIDEdit, chkMaskID);
    BindEditField(Request, 1, "%i{n0x128l3}", AccessEdit, chkAccessID);
    BindComboField(Request, 2, RowComboBox, cbxRow);
    RowStatusIndex = 2;
    BindEditField(Request, 3, "%i{n1x4094l4}", RuleVIDEdit, cbxVID);
    BindEditField(Request, 4, "%h{l4}", VLANMaskEdit, cbxVLANMask);
    BindEditField(Request, 5, "%h{l12}", SourceMACEdit, cbxSource);
    BindEditField(Request, 6, "%h{l12}", MaskSourceEdit, cbxMaskSource);
    BindEditField(Request, 7, "%h{l12}", DestMACEdit, cbxDestination);
    BindEditField(Request, 8, "%h{l12}", MaskDestinationEdit, cbxMaskDestination);
    BindEditField(Request, 9, "%i{n0x7l1}", IEEE8021pEdit, cbxIEEE802dot1P);
    BindEditField(Request, 10, "%h{l4}", EthTypeEdit, cbxEtherType);
    BindEditField(Request, 11, "%i{n1x4094l4}", VLANBasedVIDEdit, VLANBaseChkBox);
    VlanBasedIndex = 11;
    BindEditField(Request, 12, "%i{n1x768l3}", PortEdit, PortChkBox);
    PortIndex = 12;
    BindEditField(Request, 13, "%i{n1x64l2}", PortGroupEdit, cbxPortGroup);
    PortGroupIndex = 13;
    BindComboField(Request, 14, Action.PermitComboBox, Action.cbxPermit);
    BindComboField(Request, 15, Action.EnablePriorityComboBox, cbxEnablePriority);
    BindEditField(Request, 16, "%i{n0x7l1}", Action.PriorityEdit, Action.cbxPriority);
    BindComboField(Request, 17, Action.EnableReplaceDSCPComboBox, Action.cbxEnableReplaceDSCP);
    BindEditField(Request, 18, "%i{n0x63l2}", Action.DSCPEdit, Action.cbxEnableDSCPValue);
    BindEditField(Request, 19, "%s{l32}", TimeRangeEdit, cbxTimeRange);
}

void TEgrssEthernetProfileRuleForm::RuleVLANcbxClick(TObject* /*Sender*/) {
    SetEnabledAll(RuleVLANcbx->Checked(), {cbxVID, cbxVLANMask, RuleVIDEdit, VLANMaskEdit});
}

void TEgrssEthernetProfileRuleForm::RunOwnRules() {
    RuleVLANcbxClick(RuleVLANcbx);
}

void TEgrssEthernetProfileRuleForm::ResetOwnFields() {
    RuleVLANcbx->SetChecked(false);
}

void TEgrssEthernetProfileRuleForm::CheckOwnBoxes(bool checked) {
    RuleVLANcbx->SetChecked(checked);
}

bool TEgrssEthernetProfileRuleForm::ValidateFields() {
    if (RuleVLANcbx->Checked() &&
        !RequireTicked(this, {{cbxVID, RuleVIDEdit}, {cbxVLANMask, VLANMaskEdit}}, EmptyField))
        return false;
    if (!RequireTicked(this,
                       {{cbxSource, SourceMACEdit},
                        {cbxDestination, DestMACEdit},
                        {cbxIEEE802dot1P, IEEE8021pEdit},
                        {cbxEtherType, EthTypeEdit},
                        {Action.cbxPriority, Action.PriorityEdit},
                        {cbxTimeRange, TimeRangeEdit},
                        {Action.cbxEnableDSCPValue, Action.DSCPEdit},
                        {PortChkBox, PortEdit},
                        {cbxPortGroup, PortGroupEdit},
                        {VLANBaseChkBox, VLANBasedVIDEdit}},
                       EmptyField))
        return false;
    const std::pair<TCheckBox*, TEdit*> macs[] = {{cbxSource, SourceMACEdit},
                                                  {cbxDestination, DestMACEdit},
                                                  {cbxMaskSource, MaskSourceEdit},
                                                  {cbxMaskDestination, MaskDestinationEdit}};
    for (const auto& [box, edit] : macs)
        if (box->Checked() && !IsMacEdit(edit)) {
            if (edit->Enabled()) SetActiveControl(edit);
            return false;
        }
    // The limits the switch takes, narrower than the edits admit.
    struct Range {
        TCheckBox* box;
        TEdit* edit;
        int64_t low, high;
        const char* message;
    };
    const Range ranges[] = {
        {Action.cbxPriority, Action.PriorityEdit, 0, 7, "Priority value should between 0-7"},
        {Action.cbxEnableDSCPValue, Action.DSCPEdit, 0, 63, "Replace DSCP Value should between 0-63"},
        {cbxPortGroup, PortGroupEdit, 1, 63, "Port Group should between 1-63"},
        {VLANBaseChkBox, VLANBasedVIDEdit, 1, 4094, "VLAN-based VID should between 1-4094"},
        {PortChkBox, PortEdit, 1, 384, "Port should between 1-384"},
    };
    for (const Range& r : ranges)
        if (r.box->Checked() && !AclIntegerInRange(r.edit->Text(), r.low, r.high)) {
            ShowMessage(r.message);
            if (r.edit->Enabled()) SetActiveControl(r.edit);
            return false;
        }
    return true;
}

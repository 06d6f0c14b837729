#include "forms/acl/EthernetProfileRuleUnit.h"

#include "forms/acl/AclChecks.h"
#include "gui/GUIValidators.h"
#include "mibdefs/Oid_acl.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

TEthernetProfileRuleForm* EthernetProfileRuleForm = nullptr;

namespace {

const char* const EmptyField = "Some check field is empty.";

int Row(int i) {
    return 18 + 26 * i;
}

} // namespace

TEthernetProfileRuleForm::TEthernetProfileRuleForm(TComponent* AOwner)
    : TAclRuleForm(AOwner, EthernetProfileRuleVarDefs, 824, 759) {
    SetCaption("Ethernet Information Rule");
    PortColumns = 12;

    grpRule = MakeGroup("grpRule", "Rule", 8, 4, 340, 74);
    lblMaskID->SetParent(grpRule);
    lblMaskID->SetCaption("Profile ID (1-6)");
    lblMaskID->SetLeft(10);
    lblMaskID->SetTop(Row(0) + 3);
    MaskIDEdit->SetParent(grpRule);
    MaskIDEdit->SetBounds(120, Row(0), 60, 21);
    lblAccessID->SetParent(grpRule);
    lblAccessID->SetCaption("Access ID (0-256)");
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
    btnChkProfile = new TButton(this);
    btnChkProfile->SetName("btnChkProfile");
    btnChkProfile->SetParent(grpRule);
    btnChkProfile->SetCaption("Check");
    btnChkProfile->SetVisible(false);

    grpOption = MakeGroup("grpOption", "Option", 8, 82, 340, Row(11) + 4);
    const int bw = 200, el = 210, ew = 122;
    RuleVLANcbx = MakeFieldBox(grpOption, "RuleVLANcbx", "VLAN", 10, Row(0), bw);
    cbxVID = MakeFieldBox(grpOption, "cbxVID", "VLAN ID", 26, Row(1), bw - 16);
    RuleVIDEdit = MakeFieldEdit(grpOption, "RuleVIDEdit", el, Row(1), ew);
    cbxVlanName = MakeFieldBox(grpOption, "cbxVlanName", "VLAN Name", 26, Row(2), bw - 16);
    RuleVLANNameEdit = MakeFieldEdit(grpOption, "RuleVLANNameEdit", el, Row(2), ew);
    cbxVLANMask = MakeFieldBox(grpOption, "cbxVLANMask", "VLAN Mask (0-FFF)", 26, Row(3), bw - 16);
    VLANMaskEdit = MakeFieldEdit(grpOption, "VLANMaskEdit", el, Row(3), ew);
    cbxSource = MakeFieldBox(grpOption, "cbxSource", "Source MAC Address", 10, Row(4), bw);
    SourceMACEdit = MakeFieldEdit(grpOption, "SourceMACEdit", el, Row(4), ew);
    cbxDestination = MakeFieldBox(grpOption, "cbxDestination", "Destination MAC Address", 10, Row(5), bw);
    DestMACEdit = MakeFieldEdit(grpOption, "DestMACEdit", el, Row(5), ew);
    cbxMaskSource = MakeFieldBox(grpOption, "cbxMaskSource", "Source MAC Address Mask  ", 10, Row(6), bw);
    MaskSourceEdit = MakeFieldEdit(grpOption, "MaskSourceEdit", el, Row(6), ew);
    cbxMaskDestination =
        MakeFieldBox(grpOption, "cbxMaskDestination", "Destination MAC Address Mask  ", 10, Row(7), bw);
    MaskDestinationEdit = MakeFieldEdit(grpOption, "MaskDestinationEdit", el, Row(7), ew);
    cbxEtherType = MakeFieldBox(grpOption, "cbxEtherType", "Ethernet Type", 10, Row(8), bw);
    EthTypeEdit = MakeFieldEdit(grpOption, "EthTypeEdit", el, Row(8), ew);
    cbxIEEE802dot1P = MakeFieldBox(grpOption, "cbxIEEE802dot1P", "802.1p", 10, Row(9), bw);
    IEEE8021pEdit = MakeFieldEdit(grpOption, "IEEE8021pEdit", el, Row(9), ew);

    grpPermit = MakeGroup("grpPermit", "Permit", 356, 4, 364, Row(10) + 4);
    const int pl = 200, pw = 150;
    Action.cbxPermit = MakeFieldBox(grpPermit, "cbxPermit", "Permit", 10, Row(0), bw);
    Action.PermitComboBox = MakeFieldCombo(grpPermit, "PermitComboBox", pl, Row(0), pw);
    cbxEnablePriority = MakeFieldBox(grpPermit, "cbxEnablePriority", "Enable Priority", 10, Row(1), bw, 1);
    Action.EnablePriorityComboBox = MakeFieldCombo(grpPermit, "EnablePriorityComboBox", pl, Row(1), pw, 1);
    Action.cbxPriority = MakeFieldBox(grpPermit, "cbxPriority", "Priority (0-7)", 10, Row(2), bw, 1);
    Action.PriorityEdit = MakeFieldEdit(grpPermit, "PriorityEdit", pl, Row(2), pw, 1);
    Action.cbxReplacePriority =
        MakeFieldBox(grpPermit, "cbxReplacePriority", "Replace Priority", 10, Row(3), bw, 1);
    Action.ReplacePriorityComboBox = MakeFieldCombo(grpPermit, "ReplacePriorityComboBox", pl, Row(3), pw, 1);
    Action.cbxEnableReplaceDSCP =
        MakeFieldBox(grpPermit, "cbxEnableReplaceDSCP", "Replace DSCP", 10, Row(4), bw, 1);
    Action.EnableReplaceDSCPComboBox =
        MakeFieldCombo(grpPermit, "EnableReplaceDSCPComboBox", pl, Row(4), pw, 1);
    Action.cbxEnableDSCPValue =
        MakeFieldBox(grpPermit, "cbxEnableDSCPValue", "DSCP Value (0-63)", 10, Row(5), bw, 1);
    Action.DSCPEdit = MakeFieldEdit(grpPermit, "DSCPEdit", pl, Row(5), pw, 1);
    Action.cbxRepTosState = MakeFieldBox(grpPermit, "cbxRepTosState", "Replace ToS State", 10, Row(6), bw, 1);
    Action.RepTosStateComboBox = MakeFieldCombo(grpPermit, "RepTosStateComboBox", pl, Row(6), pw, 1);
    Action.cbxRepTosValue = MakeFieldBox(grpPermit, "cbxRepTosValue", "ToS Value (0-7)", 180, Row(7), 110, 1);
    Action.TosValueEdit = MakeFieldEdit(grpPermit, "TosValueEdit", 300, Row(7), 50, 1);
    cbxRxRate = MakeFieldBox(grpPermit, "cbxRxRate", "RX Rate (0-15625)", 10, Row(7), 130, 1);
    RxRateEdit = MakeFieldEdit(grpPermit, "RxRateEdit", 140, Row(7), 50, 1);
    Action.cbxMirrorGroup =
        MakeFieldBox(grpPermit, "cbxMirrorGroup", "Mirror Group ID (1-4)", 10, Row(8), bw);
    Action.MirrorGroupEdit = MakeFieldEdit(grpPermit, "MirrorGroupEdit", pl, Row(8), pw);

    grpOther = MakeGroup("grpOther", "Other", 356, Row(10) + 12, 364, Row(2) + 4);
    AddLabel(grpOther, "Owner", 10, Row(0));
    RuleOwnerComboBox = MakeFieldCombo(grpOther, "RuleOwnerComboBox", pl, Row(0), pw);
    RuleOwnerComboBox->SetEnabled(false);
    VLANBaseChkBox->SetParent(grpOther);
    VLANBaseChkBox->SetBounds(10, Row(1) + 2, bw, 17);
    VLANBasedVIDEdit->SetParent(grpOther);
    VLANBasedVIDEdit->SetBounds(pl, Row(1), pw, 21);
    cbxRow = MakeFieldBox(grpOther, "cbxRow", "Row Status", 0, 0, 10);
    cbxRow->SetVisible(false);
    RowComboBox->SetParent(grpOther);

    RuleVLANcbx->OnClick = [this](TObject* s) { RuleVLANcbxClick(s); };
    Action.PermitComboBox->OnChange = [this](TObject* s) { PermitComboBoxChange(s); };
    Action.EnablePriorityComboBox->OnChange = [this](TObject* s) { EnablePriorityComboBoxChange(s); };
    Action.EnableReplaceDSCPComboBox->OnChange = [this](TObject* s) { EnableReplaceDSCPComboBoxChange(s); };
    Action.RepTosStateComboBox->OnChange = [this](TObject* s) { RepTosStateComboBoxChange(s); };
    HideRxRate();
}

void TEthernetProfileRuleForm::HideRxRate() {
    cbxRxRate->SetVisible(false);
    RxRateEdit->SetVisible(false);
    Action.cbxRepTosValue->SetLeft(cbxRxRate->Left());
    Action.TosValueEdit->SetLeft(200);
    Action.TosValueEdit->SetWidth(150);
}

void TEthernetProfileRuleForm::BindFields() {
    BindEditField(Request, 0, "%i{n1x6l1}", MaskIDEdit, chkMaskID);
    BindEditField(Request, 1, "%i{n0x256l3}", AccessEdit, chkAccessID);
    BindEditField(Request, 2, "%i{n1x4094l4}", RuleVIDEdit, cbxVID);
    BindEditField(Request, 3, "%s{l32}", RuleVLANNameEdit, cbxVlanName);
    BindEditField(Request, 4, "%h{l12}", SourceMACEdit, cbxSource);
    BindEditField(Request, 5, "%h{l12}", DestMACEdit, cbxDestination);
    BindEditField(Request, 6, "%i{n0x7l1}", IEEE8021pEdit, cbxIEEE802dot1P);
    BindEditField(Request, 7, "%h{l4}", EthTypeEdit, cbxEtherType);
    BindComboField(Request, 8, Action.EnablePriorityComboBox, cbxEnablePriority);
    BindEditField(Request, 9, "%i{n0x7l1}", Action.PriorityEdit, Action.cbxPriority);
    BindComboField(Request, 10, Action.ReplacePriorityComboBox, Action.cbxReplacePriority);
    BindComboField(Request, 11, Action.EnableReplaceDSCPComboBox, Action.cbxEnableReplaceDSCP);
    BindEditField(Request, 12, "%i{n0x63l2}", Action.DSCPEdit, Action.cbxEnableDSCPValue);
    BindComboField(Request, 13, Action.PermitComboBox, Action.cbxPermit);
    BindPortList(14);
    BindComboField(Request, 15, RowComboBox, cbxRow);
    RowStatusIndex = 15;
    BindPlain(16, RuleOwnerComboBox);
    BindComboField(Request, 17, Action.RepTosStateComboBox, Action.cbxRepTosState);
    BindEditField(Request, 18, "%i{n0x7}", Action.TosValueEdit, Action.cbxRepTosValue);
    BindEditField(Request, 19, "%i{n1x4094l4}", VLANBasedVIDEdit, VLANBaseChkBox);
    VlanBasedIndex = 19;
    BindEditField(Request, 20, "%h{l4}", VLANMaskEdit, cbxVLANMask);
    BindEditField(Request, 21, "%h{l12}", MaskSourceEdit, cbxMaskSource);
    BindEditField(Request, 22, "%h{l12}", MaskDestinationEdit, cbxMaskDestination);
    BindEditField(Request, 23, "%i{l1}", Action.MirrorGroupEdit, Action.cbxMirrorGroup);
}

void TEthernetProfileRuleForm::RuleVLANcbxClick(TObject* /*Sender*/) {
    // Plain enabling: a ticked field that is shut stays ticked but is not written.
    const bool on = RuleVLANcbx->Checked();
    for (TControl* c : std::initializer_list<TControl*>{cbxVID, cbxVlanName, cbxVLANMask, RuleVIDEdit,
                                                        RuleVLANNameEdit, VLANMaskEdit})
        c->SetEnabled(on);
}

void TEthernetProfileRuleForm::RunOwnRules() {
    RuleVLANcbxClick(RuleVLANcbx);
}

void TEthernetProfileRuleForm::ResetOwnFields() {
    RuleVLANcbx->SetChecked(false);
    RuleOwnerComboBox->SetText("acl");
}

void TEthernetProfileRuleForm::CheckOwnBoxes(bool checked) {
    RuleVLANcbx->SetChecked(checked);
}

bool TEthernetProfileRuleForm::ValidateFields() {
    if (RuleVLANcbx->Checked()) {
        const std::pair<TCheckBox*, TEdit*> vlan[] = {
            {cbxVID, RuleVIDEdit}, {cbxVlanName, RuleVLANNameEdit}, {cbxVLANMask, VLANMaskEdit}};
        for (const auto& [box, edit] : vlan)
            if (box->Checked() && edit->Text().empty()) {
                ShowMessage(EmptyField);
                if (edit->Enabled()) SetActiveControl(edit);
                return false;
            }
    }
    const std::pair<TCheckBox*, TEdit*> required[] = {
        {cbxSource, SourceMACEdit},
        {cbxDestination, DestMACEdit},
        {cbxIEEE802dot1P, IEEE8021pEdit},
        {cbxEtherType, EthTypeEdit},
        {Action.cbxPriority, Action.PriorityEdit},
        {Action.cbxRepTosValue, Action.TosValueEdit},
        {Action.cbxMirrorGroup, Action.MirrorGroupEdit},
    };
    for (const auto& [box, edit] : required)
        if (!CheckRequiredIfChecked(box, edit, EmptyField)) return false;
    const std::pair<TCheckBox*, TEdit*> macs[] = {{cbxSource, SourceMACEdit},
                                                  {cbxDestination, DestMACEdit},
                                                  {cbxMaskSource, MaskSourceEdit},
                                                  {cbxMaskDestination, MaskDestinationEdit}};
    for (const auto& [box, edit] : macs)
        if (box->Checked() && !IsMacEdit(edit)) {
            if (edit->Enabled()) SetActiveControl(edit);
            return false;
        }
    if (Action.cbxPriority->Checked() && !AclIntegerInRange(Action.PriorityEdit->Text(), 0, 7)) {
        ShowMessage("Priority value should between 0-7");
        if (Action.PriorityEdit->Enabled()) SetActiveControl(Action.PriorityEdit);
        return false;
    }
    if (Action.cbxEnableDSCPValue->Checked() && !AclIntegerInRange(Action.DSCPEdit->Text(), 0, 63)) {
        ShowMessage("Replace DSCP Value should between 0-63.");
        if (Action.DSCPEdit->Enabled()) SetActiveControl(Action.DSCPEdit);
        return false;
    }
    return true;
}

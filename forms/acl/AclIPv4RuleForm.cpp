/*
 * Adapts the shared rule window to the IPv4 layout. The base's access edit and check buttons are
 * given new names, the button column is restacked, and a splitter is added. Helpers build the
 * two-key Rule group and bind the address and protocol handlers. A protocol change passes groups
 * of box and edit pairs to ApplyIPv4ProtocolRule, and an address click ties each address box to
 * its mask. A subclass can change what the protocol-ID item opens by overriding ProtocolIdFields.
 */
#include "forms/acl/AclIPv4RuleForm.h"

#include "forms/acl/AclRuleFields.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

TAclIPv4RuleForm::TAclIPv4RuleForm(TComponent* AOwner, const KvSNMPVarDef* table, int width, int height)
    : TAclRuleForm(AOwner, table, width, height) {
    // These are aliases: the base's edit and buttons take new names here, and no new controls are
    // made.
    AccessIDEdit = AccessEdit;
    AccessIDEdit->SetName("AccessIDEdit");
    CheckButton = AddCheckButton;
    CheckButton->SetName("CheckButton");
    UncheckButton = CleanCheButton;
    UncheckButton->SetName("UncheckButton");
    // Stop sits above the two check buttons here.
    StopButton->SetTop(192);
    // The check buttons sit 32 apart below Stop at 192, at 224 and 256.
    CheckButton->SetTop(224);
    UncheckButton->SetTop(256);
    ListView1->SetHeight(112);
    // The status line runs under the button column too.
    StatusBar1->SetParent(this);
    // The button column is set to 115 wide, and the right-aligned splitter is placed against it.
    Panel1->SetWidth(115);
    Splitter1 = AddSplitter(this, "Splitter1", alRight, Panel1);
    AddSplitters();
}

void TAclIPv4RuleForm::MakeRuleKeys(int width, const std::string& profileCaption,
                                    const std::string& accessCaption) {
    grpRule = MakeKeyGroup(width, profileCaption, accessCaption);
    chkRuleID = MakeKeyBox(grpRule, "chkRuleID", true, false);
    chkAccessID = MakeKeyBox(grpRule, "chkAccessID", true, false);
}

std::vector<TControl*> TAclIPv4RuleForm::ProtocolIdFields() {
    return {cbxProtocolID, ProtocolIDEdit, cbxUserMask, UserMaskEdit};
}

void TAclIPv4RuleForm::WireIPv4Rules() {
    cbxSourceIP->OnClick = [this](TObject* s) { cbxSourceIPClick(s); };
    cbxDestIP->OnClick = [this](TObject* s) { cbxDestIPClick(s); };
    ProtocolComboBox->OnChange = [this](TObject* s) { ProtocolComboBoxChange(s); };
}

void TAclIPv4RuleForm::ProtocolComboBoxChange(TObject* /*Sender*/) {
    // The groups follow the item order: ICMP type, ICMP code, the two ports, the flags, the two
    // port masks, then the protocol-ID fields. Each group lists its box and edit pairs.
    ApplyIPv4ProtocolRule(this, ProtocolComboBox->ItemIndex(),
                          {{cbxType, TypeEdit},
                           {cbxCode, CodeEdit},
                           {cbxSourcePort, SourcePortEdit, cbxDestPort, DestPortEdit},
                           {cbxFBs, FlagEdit},
                           {cbxSourcePortMask, SourcePortMaskEdit, cbxDestPortMask, DestPortMaskEdit},
                           ProtocolIdFields()});
}

void TAclIPv4RuleForm::cbxSourceIPClick(TObject* /*Sender*/) {
    ApplyAddressRule(cbxSourceIP, cbxSourceIPMask, SourceIPEdit, SourceIPMaskEdit);
}

void TAclIPv4RuleForm::cbxDestIPClick(TObject* /*Sender*/) {
    ApplyAddressRule(cbxDestIP, cbxDestIPMask, DestIPEdit, DestIPMaskEdit);
}

bool TAclIPv4RuleForm::CheckAddresses() {
    // The address boxes and edits go in one list, with AclCheckFieldEmpty deciding what counts as
    // empty.
    return CheckAddressFields(
        this, {cbxSourceIP, SourceIPEdit, cbxSourceIPMask, SourceIPMaskEdit, cbxDestIPMask, DestIPMaskEdit},
        AclCheckFieldEmpty);
}

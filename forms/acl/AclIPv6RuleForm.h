#pragma once
// What the ingress and egress IPv6 access rule windows share: the "Rule"
// group of the two keys, the option fields (class, the flow label where the
// table has one, the addresses with their masks, the layer-4 protocol with
// ICMP type and code and the ports with their masks), the priority switch,
// the button column with Stop above the check buttons, and the checks.
#include "forms/acl/AclRuleForm.h"

#include <string>

class TAclIPv6RuleForm : public TAclRuleForm {
public:
    TGroupBox* grpRule;
    TEdit* edtRuleID; // the key edits: MaskIDEdit and AccessEdit under their names here
    TEdit* edtRuleAccessID;
    TCheckBox* chkRuleID;
    TCheckBox* chkAccessID;
    TButton* btnChkProfile;
    TGroupBox* grpOther;
    TCheckBox* cbxRow;
    TButton* CheckButton; // "Check All" and "Clear Checks"
    TButton* UncheckButton;
    TCheckBox* cbxRuleClass;
    TEdit* edtRuleClass;
    TCheckBox* cbxRuleSrcIpv6addr;
    TEdit* edtRuleSrcIpv6addr;
    TCheckBox* cbxRuleSrcIpv6addrMask;
    TEdit* edtRuleSrcIpv6addrMask;
    TCheckBox* cbxRuleDstIpv6addr;
    TEdit* edtRuleDstIpv6addr;
    TCheckBox* cbxRuleDstIpv6addrMask;
    TEdit* edtRuleDstIpv6addrMask;
    TCheckBox* RuleProtoChx;
    TComboBox* RuleProtoCombox;
    TCheckBox* TypeChx;
    TEdit* edtType;
    TCheckBox* CodeChx;
    TEdit* edtCode;
    TCheckBox* SrcPortChx;
    TEdit* SrcPortEdit;
    TCheckBox* SrcPortMaskChx;
    TEdit* SrcPortMaskEdit;
    TCheckBox* DesPortChx;
    TEdit* DesPortEdit;
    TCheckBox* DesPorMasktChx;
    TEdit* DesPortMaskEdit;
    TCheckBox* cbxEnablePriority;

    void CheckButtonClick(TObject* Sender) { AddCheckButtonClick(Sender); }
    void UncheckButtonClick(TObject* Sender) { CleanCheButtonClick(Sender); }

protected:
    TAclIPv6RuleForm(TComponent* AOwner, const KvSNMPVarDef* table, int width, int height);

    // The left and right columns of the window's groups.
    static constexpr int LeftBox = 8, LeftControl = 198, RightBox = 442, RightControl = 586;
    // The top row: the "Rule" group with the ranged key captions and the
    // auto-assign note, and the "Other" group beside it, both of one height.
    void MakeRuleAndOtherGroups(const std::string& profileCaption, const std::string& accessCaption,
                                int height);
    // The "Option" group under them; given a flow label box and edit, their row follows the class.
    void MakeOptionGroup(int top, int height, TCheckBox** flowBox = nullptr, TEdit** flowEdit = nullptr);
    // A ticked address, mask or flow label must be filled (else the message)
    // and pass its check, which shows its own message; the edit takes the focus.
    bool CheckTickedText(TCheckBox* box, TEdit* edit, const char* emptyMessage,
                         bool (*check)(const std::string& text));
    // The port masks, the class and the ICMP type and code, ticked and empty.
    bool CheckMasksClassAndIcmp(const char* emptyMessage);
    // The protocol and the two ports, ticked and empty.
    bool CheckProtocolAndPorts(const char* emptyMessage);
};

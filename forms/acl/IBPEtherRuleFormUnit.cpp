/*
 * Shows the IP-MAC binding Ethernet rules through the shared list form. The shape names the rule
 * table, four fields (mask ID, access ID, rule type and permit), the btnRefresh button and the
 * FieldsBelow layout.
 */
#include "forms/acl/IBPEtherRuleFormUnit.h"

#include "mibdefs/Oid_acl.h"

TIBPEtherRuleForm* IBPEtherRuleForm = nullptr;

TIBPEtherRuleForm::TIBPEtherRuleForm(TComponent* AOwner)
    : TIBPListForm(AOwner, {IBPEtherRuleVarDefs,
                            2,
                            {{"edtMaskID", "Mask ID", "%i{n1x14}"},
                             {"edtAccessID", "Access ID", "%i{n1x128}"},
                             {"edtRuleType", "Rule Type", "%s"},
                             {"cbxPermit", "Permit", nullptr}},
                            4,
                            "btnRefresh",
                            TIBPListShape::TLayout::FieldsBelow,
                            650,
                            481}) {
    SetName("IBPEtherRuleForm");
    SetCaption("IP-MAC Binding Ethernet Rule");
}

/*
 * Sets up the read-only list of IP-MAC binding IP rules by handing TIBPListForm its shape: two key
 * columns, four edits and a Permit combo that has no format, ports at index 5 on a port page, and
 * the fields above the list in a 650 by 481 window.
 */
#include "forms/acl/IBPIPRuleFormUnit.h"

#include "mibdefs/Oid_acl.h"

TIBPIPRuleForm* IBPIPRuleForm = nullptr;

TIBPIPRuleForm::TIBPIPRuleForm(TComponent* AOwner)
    : TIBPListForm(AOwner, {IBPIPRuleVarDefs,
                            2,
                            {{"edtMaskID", "Mask ID", "%i{n1x14}"},
                             {"edtAccessID", "Access ID", "%i{n1x128}"},
                             {"edtSrcMac", "MAC Address", "%s"},
                             {"edtSrcIP", "IP Address", "%s"},
                             {"cbxPermit", "Permit", nullptr}},
                            5,
                            "btnRefresh",
                            TIBPListShape::TLayout::FieldsAbove,
                            650,
                            481}) {
    SetName("IBPIPRuleForm");
    SetCaption("IP-MAC Binding IP Rule");
}

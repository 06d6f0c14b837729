/*
 * Sets up the read-only list of IP-MAC binding IP mask profiles by handing TIBPListForm its shape:
 * one key column, three read-only edits, no port selector, and the status line inside the fields
 * panel of a 600 by 400 window.
 */
#include "forms/acl/IBPIPMaskFormUnit.h"

#include "mibdefs/Oid_acl.h"

TIBPIPMaskForm* IBPIPMaskForm = nullptr;

TIBPIPMaskForm::TIBPIPMaskForm(TComponent* AOwner)
    : TIBPListForm(AOwner, {IBPIPMaskVarDefs,
                            1,
                            {{"edtID", "Profile ID", "%i{n1x14l2}"},
                             {"edtSrcMacMask", "Source MAC Address Mask", "%s"},
                             {"edtSrcIPMask", "Source IP Address Mask", "%s"}},
                            -1,
                            "BT_Get",
                            TIBPListShape::TLayout::StatusInFields,
                            600,
                            400}) {
    SetName("IBPIPMaskForm");
    SetCaption("IP-MAC Binding IP Mask");
}

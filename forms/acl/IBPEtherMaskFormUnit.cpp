/*
 * Shows the IP-MAC binding Ethernet mask profiles as a list. The shape passed to the list form
 * names the table, a profile ID field, a Use Ethernet Type field, the BT_Get button and a
 * status-in-fields layout.
 */
#include "forms/acl/IBPEtherMaskFormUnit.h"

#include "mibdefs/Oid_acl.h"

TIBPACLEtherMaskForm* IBPACLEtherMaskForm = nullptr;

TIBPACLEtherMaskForm::TIBPACLEtherMaskForm(TComponent* AOwner)
    : TIBPListForm(AOwner,
                   {IBPACLEtherMaskVarDefs,
                    1,
                    {{"edtID", "Profile ID", "%i{n1x14l2}"}, {"cbxEtherType", "Use Ethernet Type", nullptr}},
                    -1,
                    "BT_Get",
                    TIBPListShape::TLayout::StatusInFields,
                    560,
                    400}) {
    SetName("IBPACLEtherMaskForm");
    SetCaption("IP-MAC Binding Ethernet Mask");
}

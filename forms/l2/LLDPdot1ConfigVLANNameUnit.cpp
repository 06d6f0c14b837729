/*
 * Gives the shared 802.1 window the VLAN name table, its labels and a 449 by 470 size.
 */
#include "forms/l2/LLDPdot1ConfigVLANNameUnit.h"

#include "mibdefs/Oid_lldp.h"

TLLDPConfigVLANNameForm* LLDPConfigVLANNameForm = nullptr;

namespace {

const TLLDPDot1ConfigShape Shape{"LLDPConfigVLANNameForm",  449,       470,
                                 LLDPConfigVLANNameVarDefs, "VLAN ID", "VLAN Name TX"};

} // namespace

TLLDPConfigVLANNameForm::TLLDPConfigVLANNameForm(TComponent* AOwner)
    : TLLDPDot1ConfigFormBase(AOwner, Shape) {}

/*
 * Gives the shared 802.1 window the protocol VLAN table, its labels and a 460 by 471 size.
 */
#include "forms/l2/LLDPdot1ConfigProtocolVLANUnit.h"

#include "mibdefs/Oid_lldp.h"

TLLDPConfigProtocolVLANForm* LLDPConfigProtocolVLANForm = nullptr;

namespace {

const TLLDPDot1ConfigShape Shape{"LLDPConfigProtocolVLANForm",  460,       471,
                                 LLDPConfigProtocolVLANVarDefs, "VLAN ID", "Protocol VLAN TX"};

} // namespace

TLLDPConfigProtocolVLANForm::TLLDPConfigProtocolVLANForm(TComponent* AOwner)
    : TLLDPDot1ConfigFormBase(AOwner, Shape) {}

/*
 * Gives the shared 802.1 window the protocol table, its labels and a 462 by 467 size.
 */
#include "forms/l2/LLDPdot1ConfigProtocolUnit.h"

#include "mibdefs/Oid_lldp.h"

TLLDPConfigProtocolForm* LLDPConfigProtocolForm = nullptr;

namespace {

const TLLDPDot1ConfigShape Shape{"LLDPConfigProtocolForm",  462,     467,
                                 LLDPConfigProtocolVarDefs, "Index", "Protocol TX"};

} // namespace

TLLDPConfigProtocolForm::TLLDPConfigProtocolForm(TComponent* AOwner)
    : TLLDPDot1ConfigFormBase(AOwner, Shape) {}

/*
 * Lists the LLDP neighbours learned on each port in the shared read-only list window, with both
 * capability columns shown as names.
 */
#include "forms/l2/LLDPRemoteTable.h"

#include "mibdefs/Oid_lldp.h"

TLLDPRemoteForm* LLDPRemoteForm = nullptr;

const TLLDPBitName LLDPRemoteCapabilityNames[8] = {{0x80, "other"},
                                                   {0x40, "repeater"},
                                                   {0x20, "bridge"},
                                                   {0x10, "wlanAccessPoint"},
                                                   {0x08, "router"},
                                                   {0x04, "telephone"},
                                                   {0x02, "docsisCableDevice"},
                                                   {0x01, "stationOnly"}};

void NewRequest2Edits3::TransformRow() {
    // Variables 10 and 11 are the two capability columns and are decoded with the same table, so
    // "28" gives " bridge,router".
    for (int index : {10, 11}) {
        KvSNMPVar* var = Request.VarList.GetVar(index);
        var->Value = DecodeBitNames(var->Value, LLDPRemoteCapabilityNames);
    }
}

TLLDPRemoteForm::TLLDPRemoteForm(TComponent* AOwner)
    : TLLDPNamesListFormBase(AOwner, "LLDPRemoteForm", 700, 549) {}

KvSNMPRequest2Edits* TLLDPRemoteForm::CreateRequest() {
    return Frame.AddRequest<NewRequest2Edits3>(LLDPRemoteVarDefs, MVT_FMV, 3);
}

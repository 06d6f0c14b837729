/*
 * Lists each port's local link aggregation state in the shared read-only list window, with the
 * state column shown as the names of its set bits.
 */
#include "forms/l2/LLDPDot3LinkAggTable.h"

#include "forms/ColumnNames.h"
#include "mibdefs/Oid_lldp.h"

namespace {
// Columns of LLDPDot3LinkAggVarDefs.
enum { VarLocalPort, VarLinkAggregationState, VarLinkAggregationPortId };
// These titles are passed to ExpectColumns together with the definitions when the request is made.
constexpr TColumnName Columns[] = {{VarLocalPort, "Local Port Number"},
                                   {VarLinkAggregationState, "Link Aggregation State"},
                                   {VarLinkAggregationPortId, "Link Aggregation Port ID"}};
} // namespace

TLLDPDot3LinkAggForm* LLDPDot3LinkAggForm = nullptr;

const TLLDPBitName LLDPLinkAggregationNames[2] = {{0x80, "aggCapable"}, {0x40, "aggEnabled"}};

// Replaces the row's raw state text with names, so "C0" becomes " aggCapable,aggEnabled" and "00"
// becomes a single blank.
void NewRequest2Edits1::TransformRow() {
    KvSNMPVar* var = Request.VarList.GetVar(VarLinkAggregationState);
    var->Value = DecodeBitNames(var->Value, LLDPLinkAggregationNames);
}

TLLDPDot3LinkAggForm::TLLDPDot3LinkAggForm(TComponent* AOwner)
    : TLLDPNamesListFormBase(AOwner, "LLDPDot3LinkAggForm", 511, 533) {}

KvSNMPRequest2Edits* TLLDPDot3LinkAggForm::CreateRequest() {
    ExpectColumns(LLDPDot3LinkAggVarDefs, Columns);
    return Frame.AddRequest<NewRequest2Edits1>(LLDPDot3LinkAggVarDefs, MVT_FMV, 1);
}

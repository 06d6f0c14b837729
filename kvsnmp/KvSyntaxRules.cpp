/*
 * Keeps one rule row per syntax code, plus a 256-entry lookup built at compile time, so
 * KvFindSyntaxRule costs one array read. RuleAt stores a rule's place plus one, so 0 can mean that
 * a code has no rule. The static_assert keeps every place plus one within uint8_t.
 */
#include "kvsnmp/KvSyntaxRules.h"

#include "kvsnmp/KvSNMPVarDef.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace {

using N = KvNoValueRule;
using P = KvPartLength;
using E = KvExpressionRule;
using F = KvFormulaRule;

// clang-format off
constexpr KvSyntaxRule Rules[] = {
    // syntax       binding  no value   part          octets expression  formula
    {boolean,      true,  N::Null,   P::Fixed,  4,  E::Truth,  F::Truth},
    {integer,      true,  N::Null,   P::Fixed,  4,  E::Number, F::Int32},
    {bitstr,       true,  N::Decode, P::ToEnd,  0,  E::Text,   F::None},
    {octetstr,     true,  N::Decode, P::ToEnd,  0,  E::Text,   F::None},
    {null,         true,  N::Null,   P::None,   0,  E::Text,   F::None},
    {objectid,     true,  N::Null,   P::ToEnd,  0,  E::Text,   F::None},
    {ipaddress,    true,  N::Null,   P::Fixed,  4,  E::Text,   F::None},
    {counter,      true,  N::Null,   P::Fixed,  4,  E::Number, F::UInt32},
    {guage,        true,  N::Null,   P::Fixed,  4,  E::Number, F::UInt32},
    {timeticks,    true,  N::Null,   P::Fixed,  4,  E::Ticks,  F::Ticks},
    {opaque,       true,  N::Decode, P::ToEnd,  0,  E::Text,   F::None},
    {nsapaddr,     true,  N::Null,   P::Fixed,  4,  E::Text,   F::None},
    {counter64,    true,  N::Null,   P::Fixed,  8,  E::Number, F::UInt64},
    {uinteger,     true,  N::Null,   P::Fixed,  4,  E::Number, F::UInt32},
    {double_,      true,  N::Null,   P::Fixed,  8,  E::Number, F::Real},
    {macaddress,   true,  N::Decode, P::Fixed,  6,  E::Text,   F::None},
    {datetime,     true,  N::Null,   P::Fixed,  11, E::Text,   F::None},
    {bcdatetime,   true,  N::Null,   P::Fixed,  8,  E::Date,   F::Date},
    {displaystr,   true,  N::Empty,  P::ToEnd,  0,  E::Text,   F::None},
    {ipv6address,  true,  N::Decode, P::Fixed,  16, E::Text,   F::None},
    {bitlist,      true,  N::Decode, P::ToEnd,  0,  E::Text,   F::None},
    {inetaddress,  true,  N::Decode, P::Fixed,  4,  E::Text,   F::None},
    // Parts of an OCTET STRING only: no binding of their own.
    {bool8,        false, N::Refuse, P::Fixed,  1,  E::Truth,  F::None},
    {int8,         false, N::Refuse, P::Fixed,  1,  E::Number, F::None},
    {uint8,        false, N::Refuse, P::Fixed,  1,  E::Number, F::None},
    {bool16,       false, N::Refuse, P::Fixed,  2,  E::Truth,  F::None},
    {int16,        false, N::Refuse, P::Fixed,  2,  E::Number, F::None},
    {uint16,       false, N::Refuse, P::Fixed,  2,  E::Number, F::None},
};
// clang-format on

// Every code is below 256: a rule's place by its code, 0 for none, else the
// place + 1. The first of two rows with one code would win.
static_assert(std::size(Rules) < 255);
// The rows are walked from last to first, so the earliest row with a given code is written last
// and wins. Example: integer (code 2) is Rules[1], so at[2] becomes 2 and a lookup of 2 returns
// Rules[1]. A row with a code of 256 or more makes at() throw during constant evaluation, so the
// table fails to compile.
constexpr std::array<uint8_t, 256> RuleAt = [] {
    std::array<uint8_t, 256> at{};
    for (size_t k = std::size(Rules); k-- > 0;)
        at.at(Rules[k].Syntax) = static_cast<uint8_t>(k + 1);
    return at;
}();

} // namespace

// Codes of 256 or more, and codes without a row such as 0 or 79, return null.
const KvSyntaxRule* KvFindSyntaxRule(uint32_t syntax) {
    if (syntax >= RuleAt.size() || RuleAt[syntax] == 0) return nullptr;
    return &Rules[RuleAt[syntax] - 1];
}

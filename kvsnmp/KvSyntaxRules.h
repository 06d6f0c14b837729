#pragma once
// What each definition syntax is, in one table: how a binding without a
// value reads, whether "(NULL)" may be sent, the length of the syntax as a
// part of an OCTET STRING, how an expression sees the value and what a
// formula's result becomes. The value, key and octet codecs (KvSNMPValue,
// KvSNMPOctets) and the request's expressions and formulas ask here instead
// of each keeping a list of syntaxes of its own.
#include <cstdint>

// A received binding that carries no value (noSuchObject, a null, ...).
enum class KvNoValueRule : uint8_t {
    Refuse, // the syntax has no binding text: -511
    Null,   // "(NULL)"
    Empty,  // "" (a display string)
    Decode, // read as usual: the octet syntaxes show the (empty) octets
};

// The syntax as a part of an OCTET STRING.
enum class KvPartLength : uint8_t { Unknown, Fixed, ToEnd, None };

// The value as an expression sees it ("$n").
enum class KvExpressionRule : uint8_t {
    Text,   // quoted, and only where texts are allowed
    Truth,  // "true" as 1, anything else 0
    Number, // the value text itself
    Ticks,  // hundredths of a second
    Date,   // the toolkit's day number
};

// A formula's result as a value text of the syntax.
enum class KvFormulaRule : uint8_t {
    None,   // no formula for the syntax: -512
    Truth,  // non-zero is "true"
    Int32,  // truncated, in the signed 32-bit range
    UInt32, // truncated, in the unsigned 32-bit range
    Ticks,  // UInt32 as a time-ticks text
    UInt64, // truncated, in the unsigned 64-bit range
    Real,   // the number as it is
    Date,   // a date of the years 1 to 9999
};

struct KvSyntaxRule {
    uint32_t Syntax;
    bool BindingRule;      // the syntax is sent and read as a binding of its own ("(NULL)" sends a null)
    KvNoValueRule NoValue; // a received binding without a value
    KvPartLength Part;
    uint8_t PartOctets;    // Fixed: the part's length (inetaddress: 16 for longer values)
    KvExpressionRule Expression;
    KvFormulaRule Formula;
};

// The rule of a syntax code; null for a code without one.
const KvSyntaxRule* KvFindSyntaxRule(uint32_t syntax);

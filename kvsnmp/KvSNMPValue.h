#pragma once
// Value texts of SNMP variables by their definition syntax, and the instance
// keys of table rows, in both directions. No option-list mapping here: the
// request engine wraps these with ValueToName/NameToValue.
#include "kvsnmp/KvSNMPPdu.h"

#include <cstdint>
#include <string>

// Octet-string hex text: upper-case pairs without separators on output;
// blanks ignored, non-hex characters read as 0, an odd first digit alone on input.
std::string KvOctetsToHex(const std::string& octets);
std::string KvHexToOctets(const std::string& text);

// "(NOTDONE)" (the column had ended at that row) and "(NULL)" (no value):
// texts that stand for no value and are never written to an agent.
inline bool KvIsPlaceholder(const std::string& text) {
    return text == "(NOTDONE)" || text == "(NULL)";
}

// "h:mm:ss.hh", "1 day h:mm:ss.hh", "n days, h:mm:ss.hh".
std::string KvTicksToText(uint32_t ticks);
// Raises -511 when the result does not fit in 32 bits.
uint32_t KvTextToTicks(const std::string& text);

// "yyyy/mm/dd hh:nn:ss" (time optional) as a toolkit date value.
bool KvParseDateTimeText(const std::string& text, double& value);

// The value text of a received binding, read by the definition's syntax.
// Raises -511 for a syntax without a text rule.
std::string KvBindingToText(uint32_t syntax, const KvVb& vb);
// The same into text, which is left as it was when it raises.
void KvBindingToText(uint32_t syntax, const KvVb& vb, std::string& text);

// Sets type and value of a binding to send from a value text. Raises -511
// for a syntax without a rule and for a text that is no value of the syntax
// (nothing is then to be sent).
void KvTextToBinding(uint32_t syntax, const std::string& text, KvVb& vb);

// Instance part of one key value (dotted sub-identifiers, "" when none).
// Raises -511 for a syntax without a rule or a value that cannot be encoded.
std::string KvKeyToIndex(uint32_t syntax, const std::string& value, bool last, bool implied);

// Decodes the key at the front of an instance suffix into value; returns
// what follows. Raises -514 when the suffix is shorter than the key needs,
// -511 for a syntax without a rule.
std::string KvKeyFromIndex(uint32_t syntax, const std::string& suffix, bool last, bool implied, int index,
                           int keyCount, std::string& value);

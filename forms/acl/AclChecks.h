#pragma once
// Text checks of the ACL windows. The *Problem functions say what is wrong
// with a text ("" when nothing is); the Check functions show that message.
#include <cstdint>
#include <optional>
#include <string>

// A whole decimal number in 64 bits, optionally signed. No digits at all
// (an empty or blank text) is "not set"; anything else that is not exactly
// one number in range is refused.
enum class TAclNumber { NotSet, Valid, Invalid };
TAclNumber ParseAclInteger(const std::string& text, int64_t& value);
// The number when it is set and within [low, high]; otherwise nothing.
std::optional<int64_t> AclIntegerInRange(const std::string& text, int64_t low, int64_t high);

// Hexadecimal digits only, either exactly `length` of them or at most that many
// (at least one).
bool IsHexTextOfLength(const std::string& text, size_t length);
bool IsHexTextUpTo(const std::string& text, size_t maxLength);

// Packet content profile mask: empty, or at most 8 hex digits of either case.
bool IsMaskText(const std::string& text);
// Packet content rule value: exactly 8 hex digits; shows "Invalid Offset".
bool IsContentText(const std::string& text);

// Exactly 32 hex digits. The first stray character gives the text with the
// full stop, a short or long text the one without it (the egress windows use
// that text for both).
std::string IPv6TextProblem(const std::string& text, bool egress = false);
bool CheckIPv6Text(const std::string& text, bool egress = false);
// The same over 8 digits, "Invalid data." for both failures.
std::string FlowLabelTextProblem(const std::string& text);
bool CheckFlowLabelText(const std::string& text);
// A TCP/UDP port mask of a profile: exactly 4 hex digits, "Invalid data.".
bool CheckPortMaskText(const std::string& text);

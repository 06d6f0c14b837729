#pragma once
// Numbers read from and written to text the same way whatever the process
// locale is ("." is the only decimal point). The Try... readers take the
// whole text or nothing: no blanks, no prefix, nothing after the number;
// callers that admit more (blanks, a "+", a "$") strip it themselves. The
// Scan... readers take the number at the start of a text and say how far
// it went.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Decimal digits, at most max.
bool TryTextToUInt(std::string_view text, uint64_t max, uint64_t& value);

// An optional "-" or "+", then decimal digits; min <= value <= max.
bool TryTextToInt(std::string_view text, int64_t min, int64_t max, int64_t& value);

// Hex digits of either case, no prefix, at most max.
bool TryHexToUInt(std::string_view text, uint64_t max, uint64_t& value);

// An optional sign, digits with an optional "." and fraction, an optional
// exponent ("1.5", "-.5", "2e3"). Finite values only; a number too small for
// a double reads as 0.
bool TryTextToReal(std::string_view text, double& value);

// Dotted sub-identifiers of 0 to 4294967295, one leading "." allowed
// ("1.3.6", ".1.3.6"); at least one.
bool TryTextToOid(std::string_view text, std::vector<uint32_t>& arcs);
// The same into at most capacity arcs: how many, 0 when the text is no OID
// or has more.
size_t TextToOidArcs(std::string_view text, uint32_t* arcs, size_t capacity);
// Dotted decimal text of arcs ("1.3.6"), appended to text.
void AppendOidText(std::string& text, const uint32_t* arcs, size_t count);
// The decimal digits of v written at `at`, which has room for ten: how many.
size_t PutDecimal(char* at, uint32_t v);

// Four dotted decimal numbers of 0 to 255 ("10.0.0.1"; "010" is ten).
bool TryTextToDottedQuad(std::string_view text, std::array<uint8_t, 4>& quad);

// Hex digit pairs, no separators, to octets ("" gives none).
bool TryHexToOctets(std::string_view text, std::string& octets);

// The value of one hex digit of either case, -1 for any other character.
int HexDigitValue(char c);

// The decimal digits at the start of text: how many there are (0 when the
// text does not start with one). A number beyond 64 bits reads as UINT64_MAX.
size_t ScanUInt(std::string_view text, uint64_t& value);

// A real number at the start of text after blanks and control characters,
// as the C library reads one (hex, infinity and NaN forms too) but always
// with "." as the point: how many characters were read, 0 (and the value 0)
// when there is no number. Too large a number reads as an infinity, too
// small as 0.
size_t ScanReal(std::string_view text, double& value);

#pragma once
// The format grammar of constrained edits ("%i{n1x4094l4}") and what a
// format admits while typing and accepts on leaving, apart from any edit.
#include <cstddef>
#include <cstdint>
#include <string>

struct KvEditFormat {
    char TypeLetter = 's';
    char Delimiter = 0;
    double MinValue = 0;
    double MaxValue = 0;
    int32_t LengthLimit = 0;
    uint8_t CustomCheck = 0;
    uint8_t AddressClass = 0; // 1 IPv4, 2 multicast IPv4, 5 MAC, 6 multicast MAC, 7 unicast MAC
    int16_t LengthFlags = 0;  // 1 advance when full, 2 fixed length, 4 not empty
    char JumpChar = 0;
};

// Raises the library error -2 on a bad format (EConvertError on an option
// number that does not convert). width receives a "w" option.
void ParseEditFormat(const std::string& format, KvEditFormat& f, int& width);
// The first character of text that the type does not admit, or npos.
size_t FirstRefusedChar(const KvEditFormat& f, const std::string& text);
// The check on leaving the edit, by type; false with the message to show.
bool CheckEditText(const KvEditFormat& f, const std::string& text, std::string& message);
// What a value's syntax refuses before the value is sent (as a key when key
// is true): false with the message to show. Only whole values are checked;
// a port list is turned into its bitmap by its binding first.
bool CheckSyntaxText(uint32_t syntax, const std::string& value, bool key, std::string& message);

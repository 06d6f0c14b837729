#pragma once
// Reading of private-profile (ini) files in the manner of the Win32 call.
#include <cstddef>
#include <string>

// The value of key in section of the file; the default (trailing blanks
// removed) when the file, the section or the key is absent. Section and key
// match without regard to ASCII case; the first matching section is the one
// searched and the first matching key in it wins. Values lose surrounding
// blanks and one pair of matching quotes. Lines starting with ';' are
// comments; CR LF line ends are accepted. The result holds at most
// bufferSize - 1 characters, as a buffer of that size would.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& fileName,
                                    size_t bufferSize = 4096);

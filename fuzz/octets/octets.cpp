// Value texts to their binary images and back, and the parts cut from them.
// Octets a text gives must print as a text that gives the same octets.
#include "fuzz/FuzzInput.h"
#include "fuzz/Syntaxes.h"
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPOctets.h"
#include "platform/SysUtils.h"

#include <algorithm>

namespace {

std::string Hex(const KvOctets& o) {
    return OctetsToHexText(o);
}

void TextRoundTrip(uint32_t syntax, const std::string& text) {
    // A display string ends at its first NUL, as the agent's C strings do.
    if (syntax == displaystr && text.find('\0') != std::string::npos) return;
    KvOctets octets;
    try {
        octets = ValueTextToOctets(text, syntax);
    } catch (const Exception&) {
        return;
    }
    if (octets.empty()) return; // no value, or one without octets
    std::string printed;
    try {
        printed = OctetsToValueText(octets, syntax);
    } catch (const EKvSNMPError& e) {
        // Fewer octets than the syntax reads (a dotted text of one number
        // for an address) are refused on the way back, by design.
        if (e.Code() == kvBadPartValue) return;
        fuzz::Fail("octets of an accepted text do not print", std::to_string(syntax) + " " + fuzz::Show(text) +
                                                                   ": " + e.Message);
    }
    KvOctets again;
    try {
        again = ValueTextToOctets(printed, syntax);
    } catch (const Exception&) {
        fuzz::Fail("a printed value is refused",
                   std::to_string(syntax) + " " + fuzz::Show(text) + " printed " + fuzz::Show(printed));
    }
    // Reals print with 15 significant digits, and a date's zero offset from
    // UTC prints without its direction: the text must be stable, the bits
    // need not be.
    if (syntax == double_ || syntax == bcdatetime || syntax == datetime) {
        if (OctetsToValueText(again, syntax) != printed)
            fuzz::Fail("a printed real does not print the same again", fuzz::Show(text));
        return;
    }
    // Addresses of other lengths than 4 or 16 octets have no text form of their own.
    if (syntax == inetaddress && octets.size() != 4 && octets.size() != 16) return;
    // Octets beyond the ones the syntax reads are left out of the text.
    const bool prefix = again.size() < octets.size() && std::equal(again.begin(), again.end(), octets.begin());
    if (again != octets && !prefix)
        fuzz::Fail("a printed value gives other octets", std::to_string(syntax) + " " + fuzz::Show(text) + " " +
                                                             Hex(octets) + " printed " + fuzz::Show(printed) +
                                                             " gives " + Hex(again));
}

void OctetsRoundTrip(uint32_t syntax, int32_t offset, const std::string& raw) {
    const KvOctets octets(raw.begin(), raw.end());
    try {
        (void)ExtractOctetPart(octets, offset, syntax);
    } catch (const Exception&) {
    }
    std::string printed;
    try {
        printed = OctetsToValueText(octets, syntax);
    } catch (const Exception&) {
        return;
    }
    try {
        (void)ValueTextToOctets(printed, syntax);
    } catch (const Exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const uint8_t mode = in.Byte();
    const uint32_t syntax = fuzz::SyntaxOf(in.Byte());
    if (mode & 1) {
        const int32_t offset = static_cast<int8_t>(in.Byte());
        OctetsRoundTrip(syntax, offset, in.Remaining());
    } else {
        const std::string text = in.Remaining();
        TextRoundTrip(syntax, text);
        const KvOctets fromHex = HexTextToOctets(text);
        if (HexTextToOctets(OctetsToHexText(fromHex)) != fromHex)
            fuzz::Fail("hex text does not round-trip", fuzz::Show(text));
    }
    return 0;
}

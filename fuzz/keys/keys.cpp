// Instance keys: the key at the front of an instance suffix, decoded and
// encoded again, must give back the part of the suffix it took.
#include "fuzz/FuzzInput.h"
#include "fuzz/Syntaxes.h"
#include "kvsnmp/KvSNMPValue.h"
#include "platform/SysUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const uint32_t syntax = fuzz::SyntaxOf(in.Byte());
    const uint8_t flags = in.Byte();
    const bool last = flags & 1, implied = flags & 2;
    const int keyCount = 1 + (flags >> 2 & 3);
    const int index = last ? keyCount - 1 : 0;
    const std::string suffix = in.Remaining();
    // Where decoding and encoding differ on purpose: an implied last octet
    // string is written without its count but read as if it had one, and
    // an implied last IPv6 address is read whole but written as its first
    // 16 octets or nothing; an address of either family is told apart by
    // lengths, not by a tag.
    const bool octetString = syntax == bitstr || syntax == octetstr || syntax == opaque || syntax == bitlist;
    const bool symmetric = !((octetString || syntax == ipv6address) && last && implied) && syntax != inetaddress;

    std::string value, rest;
    try {
        rest = KvKeyFromIndex(syntax, suffix, last, implied, index, keyCount, value);
    } catch (const Exception&) {
        return 0;
    }
    if (rest.size() > suffix.size()) fuzz::Fail("the rest is longer than the suffix", fuzz::Show(suffix));
    std::string encoded;
    try {
        encoded = KvKeyToIndex(syntax, value, last, implied);
    } catch (const Exception& e) {
        // A key read from an agent need not be one we could write.
        return 0;
    }
    if (!symmetric) return 0;
    std::string value2, rest2;
    try {
        rest2 = KvKeyFromIndex(syntax, encoded, last, implied, index, keyCount, value2);
    } catch (const Exception& e) {
        fuzz::Fail("an encoded key does not decode", std::to_string(syntax) + " value " + fuzz::Show(value) +
                                                         " index " + fuzz::Show(encoded) + ": " + e.Message);
    }
    if (value2 != value || !rest2.empty())
        fuzz::Fail("a key does not survive encoding", std::to_string(syntax) + " suffix " + fuzz::Show(suffix) +
                                                          " value " + fuzz::Show(value) + " index " +
                                                          fuzz::Show(encoded) + " value " + fuzz::Show(value2) +
                                                          " rest " + fuzz::Show(rest2));
    return 0;
}

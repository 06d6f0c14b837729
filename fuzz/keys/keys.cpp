// Instance keys: the key at the front of an instance suffix, decoded and
// encoded again, must give back the part of the suffix it took.
#include "fuzz/FuzzInput.h"
#include "fuzz/Syntaxes.h"
#include "kvsnmp/KvSNMPRequest.h"
#include "kvsnmp/KvSNMPValue.h"
#include "platform/SysUtils.h"

#include <vector>

namespace {

// Where decoding and encoding differ on purpose: an implied last octet
// string is written without its count but read as if it had one; an
// implied last IPv6 address is read whole but written as its first 16
// octets or nothing; an address of either family is told apart by
// lengths, not by a tag; an octet string second of several keys is read
// without its count when nine sub-identifiers are left.
bool Symmetric(uint32_t syntax, bool last, bool implied, bool secondOfSeveral) {
    const bool octetString = syntax == bitstr || syntax == octetstr || syntax == opaque || syntax == bitlist;
    if ((octetString || syntax == ipv6address) && last && implied) return false;
    if (syntax == octetstr && secondOfSeveral) return false;
    return syntax != inetaddress;
}

// All keys of a table row through the request: the suffix decoded into the
// key variables, encoded again and decoded again gives the same values.
void RowKeys(fuzz::Input& in) {
    static KvSNMPRequest* request = new KvSNMPRequest;
    static const char* const oids[] = {"1.3.6.1.4.1.9.2.1", "1.3.6.1.4.1.9.2.2", "1.3.6.1.4.1.9.2.3",
                                       "1.3.6.1.4.1.9.2.4"};
    const int keyCount = 1 + in.Byte() % 3;
    const bool implied = in.Byte() & 1;
    bool symmetric = true;
    KvSNMPVarDef defs[5] = {};
    for (int i = 0; i < keyCount; ++i) {
        const uint32_t syntax = fuzz::SyntaxOf(in.Byte());
        const bool last = i == keyCount - 1;
        defs[i] = {oids[i], "k", syntax, readonly | (last && implied ? uint32_t(KvAccess::implied) : 0u)};
        symmetric = symmetric && Symmetric(syntax, last, last && implied, i == 1 && !last);
    }
    defs[keyCount] = {oids[3], "v", integer, readwrite};
    request->VarList = KvSNMPVarList(defs, MVT_FMV, keyCount);
    const std::string suffix = in.Remaining();
    std::string index;
    std::vector<std::string> values;
    try {
        request->KeysFromIndex(suffix);
        for (int i = 0; i < keyCount; ++i)
            values.push_back(request->VarList.GetVar(i)->Value);
        index = request->KeysToIndex();
    } catch (const Exception&) {
        return;
    }
    if (!symmetric) return;
    // A key that encodes to nothing (a null key, an empty implied text)
    // leaves nothing for the next one to read, and decoding refuses that.
    for (int i = 0; i < keyCount; ++i)
        if (request->KeyToIndex(i).empty()) return;
    try {
        request->KeysFromIndex(index);
    } catch (const Exception& e) {
        fuzz::Fail("the index of a row's keys does not decode", fuzz::Show(suffix) + " -> " + fuzz::Show(index));
    }
    for (int i = 0; i < keyCount; ++i)
        if (request->VarList.GetVar(i)->Value != values[size_t(i)])
            fuzz::Fail("a row's keys do not survive encoding",
                       fuzz::Show(suffix) + " -> " + fuzz::Show(index) + " key " + std::to_string(i));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const uint32_t selector = in.Byte();
    if (selector >= 0xF0) {
        RowKeys(in);
        return 0;
    }
    const uint32_t syntax = fuzz::SyntaxOf(static_cast<uint8_t>(selector));
    const uint8_t flags = in.Byte();
    const bool last = flags & 1, implied = flags & 2;
    const int keyCount = 1 + (flags >> 2 & 3);
    const int index = last ? keyCount - 1 : 0;
    const std::string suffix = in.Remaining();
    const bool symmetric = Symmetric(syntax, last, implied, false);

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

/*
 * Derives SNMPv3 user keys from a pass phrase: KvPasswordToKey repeats the phrase to one megabyte
 * and hashes it once, and KvLocalizeKey hashes that key around an engine ID. Both use Digest, and
 * a failed digest gives an empty string.
 */
#include "kvsnmp/KvSNMPUsmKeys.h"

#include <openssl/evp.h>

#include <algorithm>

namespace {

bool Digest(int32_t authProtocol, const std::string& data, std::string& out) {
    // Protocol 2 selects MD5 and 3 selects SHA-1; any other code fails.
    const EVP_MD* md = authProtocol == 2 ? EVP_md5() : authProtocol == 3 ? EVP_sha1() : nullptr;
    if (!md) return false;
    unsigned char buf[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (!EVP_Digest(data.data(), data.size(), buf, &len, md, nullptr)) return false;
    out.assign(reinterpret_cast<char*>(buf), len);
    return true;
}

} // namespace

std::string KvPasswordToKey(int32_t authProtocol, const std::string& password) {
    if (password.empty() || (authProtocol != 2 && authProtocol != 3)) return {};
    // 1 MB of the pass phrase repeated, hashed once (RFC 3414 A.2).
    constexpr size_t total = 1048576;
    std::string expanded;
    expanded.reserve(total);
    // The last copy is cut to fit: a 10-octet phrase gives 104857 whole copies plus its first 6
    // octets.
    while (expanded.size() < total)
        expanded.append(password, 0, std::min(password.size(), total - expanded.size()));
    std::string key;
    return Digest(authProtocol, expanded, key) ? key : std::string();
}

std::string KvLocalizeKey(int32_t authProtocol, const std::string& key, const std::string& engineId) {
    std::string out;
    // The engine ID sits between two copies of the key.
    return Digest(authProtocol, key + engineId + key, out) ? out : std::string();
}

// Texts in a font's character set at the display edge. Only Shift-JIS needs
// a converter (the system's iconv, as code page 932); every other set is
// shown as Latin-1.
#include "vcl/VclQt.h"

#include <iconv.h>

#include <cerrno>
#include <optional>

namespace {

// Strict conversion: nothing on any invalid or unconvertible sequence.
std::optional<std::string> Convert(const char* to, const char* from, const std::string& in) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out(in.size() * 4 + 4, '\0');
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    const bool ok = r != static_cast<size_t>(-1) && srcLeft == 0 &&
                    iconv(cd, nullptr, nullptr, &dst, &dstLeft) != static_cast<size_t>(-1);
    iconv_close(cd);
    // iconv counts irreversible conversions in r: those would not come back.
    if (!ok || r != 0) return std::nullopt;
    out.resize(out.size() - dstLeft);
    return out;
}

constexpr const char* ShiftJis = "CP932";

// Decoded only when encoding the result again gives the same bytes.
std::optional<std::string> ShiftJisAsUtf8(const std::string& s) {
    std::optional<std::string> utf8 = Convert("UTF-8", ShiftJis, s);
    if (!utf8 || Convert(ShiftJis, "UTF-8", *utf8) != s) return std::nullopt;
    return utf8;
}

} // namespace

namespace vclqt {

QString ToQ(const std::string& s, TFontCharset charset) {
    if (charset != SHIFTJIS_CHARSET) return ToQ(s);
    const std::optional<std::string> utf8 = ShiftJisAsUtf8(s);
    if (!utf8) return ToQ(s);
    return QString::fromUtf8(utf8->data(), static_cast<qsizetype>(utf8->size()));
}

std::string FromQ(const QString& s, TFontCharset charset) {
    if (charset != SHIFTJIS_CHARSET) return FromQ(s);
    const QByteArray utf8 = s.toUtf8();
    const std::optional<std::string> bytes =
        Convert(ShiftJis, "UTF-8", std::string(utf8.constData(), static_cast<size_t>(utf8.size())));
    return bytes ? *bytes : FromQ(s);
}

bool Typable(const QString& s, TFontCharset charset, const std::string& held) {
    bool latin1 = true;
    for (QChar c : s)
        if (c.unicode() > 0xFF) latin1 = false;
    if (charset != SHIFTJIS_CHARSET) return latin1;
    const QByteArray utf8 = s.toUtf8();
    if (Convert(ShiftJis, "UTF-8", std::string(utf8.constData(), static_cast<size_t>(utf8.size()))))
        return true;
    // Bytes that are no Shift-JIS are shown as Latin-1 and edited as such;
    // anywhere else a Latin-1 byte would be read as half a Japanese character.
    return latin1 && !ShiftJisAsUtf8(held);
}

} // namespace vclqt

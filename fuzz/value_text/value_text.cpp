// Value texts to bindings and back, for every syntax code. A text that is
// accepted must come back as a text that reads as the same binding and
// prints the same again; received bindings of any type must print or be
// refused, never crash.
#include "fuzz/FuzzInput.h"
#include "fuzz/Syntaxes.h"
#include "kvsnmp/KvSNMPValue.h"
#include "platform/SysUtils.h"

#include <cstring>

namespace {

std::string Describe(uint32_t syntax, const std::string& text) {
    return "syntax " + std::to_string(syntax) + " text " + fuzz::Show(text);
}

void TextRoundTrip(uint32_t syntax, const std::string& text) {
    // A display string ends at its first NUL, as the agent's C strings do.
    if (syntax == displaystr && text.find('\0') != std::string::npos) return;
    KvVb vb;
    try {
        KvTextToBinding(syntax, text, vb);
    } catch (const Exception&) {
        return; // refused: nothing to send
    }
    std::string printed;
    try {
        printed = KvBindingToText(syntax, vb);
    } catch (const Exception& e) {
        fuzz::Fail("an accepted text's binding does not print", Describe(syntax, text) + ": " + e.Message);
    }
    KvVb again;
    try {
        KvTextToBinding(syntax, printed, again);
    } catch (const Exception& e) {
        fuzz::Fail("a printed value is refused", Describe(syntax, text) + " printed " + fuzz::Show(printed));
    }
    // "(NULL)" makes a null binding, which each syntax prints its own way.
    if (vb.HasNoValue()) return;
    // Reals print as their shortest text, which reads back as the same
    // number but not always as the same bits (-0 prints as 0); a date's zero
    // offset from UTC prints without its direction.
    if (syntax == double_ || syntax == bcdatetime || syntax == datetime) {
        if (KvBindingToText(syntax, again) != printed)
            fuzz::Fail("a printed real does not print the same again", Describe(syntax, text));
        return;
    }
    if (again.Type != vb.Type || again.Number != vb.Number || again.Octets != vb.Octets ||
        again.ObjectId != vb.ObjectId)
        fuzz::Fail("a printed value reads as another binding",
                   Describe(syntax, text) + " printed " + fuzz::Show(printed));
    const std::string reprinted = KvBindingToText(syntax, again);
    if (reprinted != printed)
        fuzz::Fail("printing is not stable", Describe(syntax, text) + " printed " + fuzz::Show(printed) +
                                                 " then " + fuzz::Show(reprinted));
}

void ReceivedBinding(uint32_t syntax, fuzz::Input& in) {
    static const uint8_t types[] = {vbInteger,   vbOctetString, vbNull,      vbObjectId,       vbIpAddress,
                                    vbCounter32, vbGauge32,     vbTimeTicks, vbOpaque,         vbCounter64,
                                    vbNoSuchObject, vbNoSuchInstance, vbEndOfMibView};
    KvVb vb;
    vb.Type = types[in.Byte() % std::size(types)];
    for (int i = 0; i < 8; ++i)
        vb.Number = vb.Number << 8 | in.Byte();
    vb.ObjectId = in.Field();
    vb.Octets = in.Remaining();
    try {
        (void)KvBindingToText(syntax, vb);
    } catch (const Exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const uint8_t mode = in.Byte();
    const uint32_t syntax = fuzz::SyntaxOf(in.Byte());
    if (mode & 1)
        ReceivedBinding(syntax, in);
    else
        TextRoundTrip(syntax, in.Remaining());
    return 0;
}

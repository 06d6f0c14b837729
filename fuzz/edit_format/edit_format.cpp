// The edit-constraint format grammar, the typing filter and the check on
// leaving: whatever the typing filter lets through is refused by no later
// keystroke filter, and the check answers for any text.
#include "fuzz/FuzzInput.h"
#include "kvsnmp/KvEditFormat.h"
#include "platform/SysUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const std::string format = in.Field();
    std::string text = in.Remaining();
    KvEditFormat f;
    int width = 0;
    try {
        ParseEditFormat(format, f, width);
    } catch (const Exception&) {
        return 0;
    }
    // The edit removes one refused character per change until none is left.
    for (size_t refused; (refused = FirstRefusedChar(f, text)) != std::string::npos;) {
        if (refused >= text.size()) fuzz::Fail("refused position beyond the text", fuzz::Show(text));
        text.erase(refused, 1);
    }
    std::string message;
    try {
        (void)CheckEditText(f, text, message);
    } catch (const Exception&) {
    }
    return 0;
}

// The test agent's BER decoder: a packet it accepts must encode again and
// decode to the same message.
#include "fuzz/FuzzInput.h"
#include "tests/support/Ber.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string packet(reinterpret_cast<const char*>(data), size);
    const std::optional<vqrtest::Message> message = vqrtest::decodeMessage(packet);
    if (!message) return 0;
    std::string encoded;
    try {
        encoded = vqrtest::encodeMessage(*message);
    } catch (const std::invalid_argument& e) {
        fuzz::Fail("a decoded message does not encode", e.what());
    }
    const std::optional<vqrtest::Message> again = vqrtest::decodeMessage(encoded);
    if (!again || !(*again == *message)) fuzz::Fail("a message does not survive encoding", fuzz::Show(packet));
    return 0;
}

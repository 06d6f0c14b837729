#pragma once
// The request of the static unicast and multicast filter windows. Neither
// window has a control for the receive port, the last key part: a row
// written without a selected row goes to receive port 0, which the window
// writes itself (the library refuses an empty integer key).
#include "kvsnmp/KvSNMPRequest2Edits.h"

class TStaticFilterRequest : public KvSNMPRequest2Edits {
public:
    using KvSNMPRequest2Edits::KvSNMPRequest2Edits;
    static constexpr int ReceivePortVar = 2;

    void PrepareSet() override {
        KvSNMPRequest2Edits::PrepareSet();
        KvSNMPVar* port = Request.VarList.GetVar(ReceivePortVar);
        if (port->Value.empty()) port->Value.assign(1, '0');
    }
};

// A MAC address edit's text as a key wants it (filter and NLB windows):
// exactly 12 hexadecimal digits.
inline bool IsTwelveHexDigits(const std::string& text) {
    if (text.size() != 12) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

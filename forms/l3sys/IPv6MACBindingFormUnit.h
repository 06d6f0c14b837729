#pragma once
// IPv6 IP-MAC-port binding table; the address is typed as 32 hex digits.
#include "forms/l3sys/IPMACBindingFormBase.h"

class TIPv6MACBindingForm : public TIPMACBindingFormBase {
public:
    explicit TIPv6MACBindingForm(TComponent* AOwner);

    // Exactly 32 hex digits; "Invalid Ipv6 Address value" otherwise.
    bool CheckIPv6Address(const std::string& text);

protected:
    bool CheckAddress(const std::string& text) override { return CheckIPv6Address(text); }
};

extern TIPv6MACBindingForm* IPv6MACBindingForm;

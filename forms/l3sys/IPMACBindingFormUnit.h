#pragma once
// IPv4 IP-MAC-port binding table.
#include "forms/l3sys/IPMACBindingFormBase.h"

class TIPMACBindingForm : public TIPMACBindingFormBase {
public:
    explicit TIPMACBindingForm(TComponent* AOwner);

    // Dotted decimal; "Please input a valid IP" otherwise.
    bool CheckIPAddress(const std::string& text);

protected:
    bool CheckAddress(const std::string& text) override { return CheckIPAddress(text); }
    // The library refuses parts with leading zeros, which the check lets pass.
    std::string KeyText(const std::string& text) const override;
};

extern TIPMACBindingForm* IPMACBindingForm;

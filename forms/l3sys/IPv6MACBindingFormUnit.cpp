/*
 * Sets up the IPv6 binding window: table ImpbIPv6BindingDefs, format "%s{l32}", status at index 5
 * and a 240-wide address column, checked by ::CheckIPv6Address; the inherited KeyText writes the
 * address as typed.
 */
#include "forms/l3sys/IPv6MACBindingFormUnit.h"

#include "forms/AddressChecks.h"
#include "mibdefs/Oid_ipmacbind.h"

TIPv6MACBindingForm* IPv6MACBindingForm = nullptr;

namespace {
const TBindingTableKind IPv6Binding{
    "IPv6MACBindingForm", "IMPB IPv6 Binding Table", ImpbIPv6BindingDefs, "%s{l32}", 5, 240};
} // namespace

TIPv6MACBindingForm::TIPv6MACBindingForm(TComponent* AOwner) : TIPMACBindingFormBase(AOwner, IPv6Binding) {}

bool TIPv6MACBindingForm::CheckIPv6Address(const std::string& text) {
    return ::CheckIPv6Address(text);
}

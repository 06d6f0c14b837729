/*
 * Sets up the IPv4 binding window: table ImpbBindingDefs, format "%s{l16}", status at index 3 and
 * a 100-wide address column, checked by ::CheckIPAddress and keyed in CanonicalIPv4Text form.
 * IPv4Binding has static storage, so the base's FKind reference stays valid.
 */
#include "forms/l3sys/IPMACBindingFormUnit.h"

#include "forms/AddressChecks.h"
#include "mibdefs/Oid_ipmacbind.h"

TIPMACBindingForm* IPMACBindingForm = nullptr;

namespace {
const TBindingTableKind IPv4Binding{
    "IPMACBindingForm", "IMPB Binding Table", ImpbBindingDefs, "%s{l16}", 3, 100};
} // namespace

TIPMACBindingForm::TIPMACBindingForm(TComponent* AOwner) : TIPMACBindingFormBase(AOwner, IPv4Binding) {}

bool TIPMACBindingForm::CheckIPAddress(const std::string& text) {
    return ::CheckIPAddress(text);
}

std::string TIPMACBindingForm::KeyText(const std::string& text) const {
    return CanonicalIPv4Text(text);
}

/*
 * Egress IPv6 profile window, a TIPv6ProfileForm set up by its constructor.
 */
#pragma once
#include "forms/acl/IPv6ProfileFormUnit.h"

class TEgressIPv6ProfileForm : public TIPv6ProfileForm {
public:
    explicit TEgressIPv6ProfileForm(TComponent* AOwner);
};

extern TEgressIPv6ProfileForm* EgressIPv6ProfileForm;

/*
 * Declares the egress IPv4 profile window over the shared IP profile form.
 */
#pragma once
#include "forms/acl/IPProfileFormUnit.h"

class TEgressIPv4ProfileForm : public TIPProfileForm {
public:
    explicit TEgressIPv4ProfileForm(TComponent* AOwner);
};

extern TEgressIPv4ProfileForm* EgressIPv4ProfileForm;

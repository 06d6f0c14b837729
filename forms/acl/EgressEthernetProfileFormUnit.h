/*
 * Egress Ethernet profile window, a TEthernetProfileForm set up by its constructor.
 */
#pragma once
#include "forms/acl/EthernetProfileFormUnit.h"

class TEgressEthetnetProfileForm : public TEthernetProfileForm {
public:
    explicit TEgressEthetnetProfileForm(TComponent* AOwner);
};

extern TEgressEthetnetProfileForm* EgressEthetnetProfileForm;

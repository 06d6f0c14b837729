#pragma once
// SMTP mail notification.
#include "mibdefs/ModuleOptionLists.h"

void InitSmtpOptionLists();
void FreeSmtpOptionLists();
extern const KvOptionListSlot SmtpOptionLists[];

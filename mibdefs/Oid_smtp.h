/*
 * Declares the SMTP option-list lifecycle, its slot table and both SMTP variable tables.
 */
#pragma once
// SMTP mail notification.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitSmtpOptionLists();
void FreeSmtpOptionLists();
extern const KvOptionListSlot SmtpOptionLists[];

extern const KvSNMPVarDef SMTPControlVarDefs[];
extern const KvSNMPVarDef SmtpMailReceiverVarDefs[];

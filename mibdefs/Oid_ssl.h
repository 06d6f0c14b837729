/*
 * Declares the SSL option-list lifecycle, its slot table and both SSL variable tables.
 */
#pragma once
// SSL.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitSslOptionLists();
void FreeSslOptionLists();
extern const KvOptionListSlot SslOptionLists[];

extern const KvSNMPVarDef SSLManagementVarDefs[];
extern const KvSNMPVarDef SslCertificateFileSettingsVarDefs[];

/*
 * Declares the SSH option-list lifecycle, its slot table and six variable tables, some of which
 * expose the same algorithm OIDs under different labels.
 */
#pragma once
// SSH.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitSshOptionLists();
void FreeSshOptionLists();
extern const KvOptionListSlot SshOptionLists[];

extern const KvSNMPVarDef SshGlobalSettingsVarDefs[];
extern const KvSNMPVarDef DiffieHellmanAlgorithmControlVarDefs[];
extern const KvSNMPVarDef SshEncryptionAlgorithmSettingsVarDefs[];
extern const KvSNMPVarDef SshAuthenticationMethodSettingsVarDefs[];
extern const KvSNMPVarDef HmacAlgorithmControlVarDefs[];
extern const KvSNMPVarDef PublicKeyAlgorithmControlVarDefs[];

/*
 * Declares the SNMP target option-list lifecycle, its slot table and the eight variable tables;
 * several of those tables share index OIDs, so they describe related rows rather than independent
 * ones.
 */
#pragma once
// SNMP target, notification and community MIBs.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitSnmpTargetOptionLists();
void FreeSnmpTargetOptionLists();
extern const KvOptionListSlot SnmpTargetOptionLists[];

extern const KvSNMPVarDef Snmpv3TargetGeneralInformationVarDefs[];
extern const KvSNMPVarDef Snmpv3TargetAddressVarDefs[];
extern const KvSNMPVarDef Snmpv3TargetParametersVarDefs[];
extern const KvSNMPVarDef Snmpv3CommunityStringVarDefs[];
extern const KvSNMPVarDef Snmpv3CommunityTargetAddressVarDefs[];
extern const KvSNMPVarDef Snmpv3NotificationsInformationVarDefs[];
extern const KvSNMPVarDef Snmpv3NotificationsProfileVarDefs[];
extern const KvSNMPVarDef Snmpv3NotificationsNotifyFilterVarDefs[];

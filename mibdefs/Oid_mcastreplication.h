/*
 * Declares the multicast VLAN replication var-def tables and the option-list slot table with its
 * Init and Free pair, all defined in the matching source file.
 */
#pragma once
// IP multicast VLAN replication.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitMcastReplicationOptionLists();
void FreeMcastReplicationOptionLists();
extern const KvOptionListSlot McastReplicationOptionLists[];

extern const KvSNMPVarDef IpMulticastVlanReplicationGlobalSettingsVarDefs[];
extern const KvSNMPVarDef IpMulticastVlanReplicationInformationVarDefs[];
extern const KvSNMPVarDef IpMulticastVlanReplicationVarDefs[];
extern const KvSNMPVarDef IpMulticastVlanReplicationSourceVarDefs[];
extern const KvSNMPVarDef IpMulticastVlanReplicationDestinationVarDefs[];

// Generated from the members tables; a later change edits rows by hand.
#include "menu/CommandRows.h"

#include "forms/acl/ACLCounterUnit.h"
#include "forms/acl/CPUFilterEthernetRuleUnit.h"
#include "forms/acl/CPUFilterIPRuleUnit.h"
#include "forms/acl/CPUFilterIPV6RuleUnit.h"
#include "forms/acl/CPUFilterPktCntRuleUnit.h"
#include "forms/acl/EgressACLCounterUnit.h"
#include "forms/acl/EgressACLEthernetRuleFormUnit.h"
#include "forms/acl/EgressACLIPV4RuleFormUnit.h"
#include "forms/acl/EgressACLPortGroupFormUnit.h"
#include "forms/acl/EgressEthernetProfileFormUnit.h"
#include "forms/acl/EgressIPv6ProfileFormUnit.h"
#include "forms/acl/EgressIPv6RuleFormUnit.h"
#include "forms/acl/EgresssACLIPv4ProfileFormUnit.h"
#include "forms/acl/EthernetProfileFormUnit.h"
#include "forms/acl/EthernetProfileRuleUnit.h"
#include "forms/acl/IBPEtherMaskFormUnit.h"
#include "forms/acl/IBPEtherRuleFormUnit.h"
#include "forms/acl/IBPIPMaskFormUnit.h"
#include "forms/acl/IBPIPRuleFormUnit.h"
#include "forms/acl/IPProfileFormUnit.h"
#include "forms/acl/IPProfileRuleUnit.h"
#include "forms/acl/IPv6ProfileFormUnit.h"
#include "forms/acl/IPv6ProfileRuleFormUnit.h"
#include "forms/acl/PktContentProfileFormUnit.h"
#include "forms/acl/PktContentRuleFormUnit.h"
#include "forms/l2/AggregatorPortTableFormUnit.h"
#include "forms/l2/COSBrandctrltable.h"
#include "forms/l2/GARPFormUnit.h"
#include "forms/l2/GuestVlanFormUnit.h"
#include "forms/l2/LLDPDot3LinkAggTable.h"
#include "forms/l2/LLDPDot3PortConfigTable.h"
#include "forms/l2/LLDPLocalSysDataTable.h"
#include "forms/l2/LLDPPortConfigTable.h"
#include "forms/l2/LLDPRemoteTable.h"
#include "forms/l2/LLDP_Management.h"
#include "forms/l2/LLDPdot1ConfigProtocolUnit.h"
#include "forms/l2/LLDPdot1ConfigProtocolVLANUnit.h"
#include "forms/l2/LLDPdot1ConfigVLANNameUnit.h"
#include "forms/l2/MSTPPortStateFormUnit.h"
#include "forms/l2/MSTPPortinstanceUnit.h"
#include "forms/l2/McastProxyGroupFormUnit.h"
#include "forms/l2/MirrorgroupFormunit.h"
#include "forms/l2/MulticastFilterInformationFormUnit.h"
#include "forms/l2/MulticastForwardingUnit.h"
#include "forms/l2/MultipAuthGuestVlanFormUnit.h"
#include "forms/l2/NLBMulticastFDBFormUnit.h"
#include "forms/l2/PBridgeConfigFormUnit.h"
#include "forms/l2/PortCapabilities8021dFormUnit.h"
#include "forms/l2/PortSecurityGlobalSettingsFormUnit.h"
#include "forms/l2/PortSecurityVLANOnPortFormUnit.h"
#include "forms/l2/PortSecurityVLANTableFormUnit.h"
#include "forms/l2/PortTrunk.h"
#include "forms/l2/PrivateVLANUnit.h"
#include "forms/l2/ProtocolVLANUnit.h"
#include "forms/l2/ProxyUpstreamInterfaceUnit.h"
#include "forms/l2/RSPANFFormUnit.h"
#include "forms/l2/STPInfo.h"
#include "forms/l2/SecondaryVLANUnit.h"
#include "forms/l2/SnoopingDataDrivenUnit.h"
#include "forms/l2/SnoopingLearnedTablesUnit.h"
#include "forms/l2/SnoopingMulticastVlanUnit.h"
#include "forms/l2/SnoopingRouterPortsUnit.h"
#include "forms/l2/SnoopingStaticGroupUnit.h"
#include "forms/l2/SpanningTreeAlgorithmUnit.h"
#include "forms/l2/TpBridgePortCounter.h"
#include "forms/l2/TrafficForwardUnit1.h"
#include "forms/l2/UnicastFilterInformationFormUnit.h"
#include "forms/l2/VLanCurrentTableFormUnit.h"
#include "forms/l2/VLanPortInfomationUnit.h"
#include "forms/l2/VlanStaticFormUnit.h"
#include "forms/l2/VoiceVLANGlobalFormUnit.h"
#include "forms/l2/dot3ControlFormUnit.h"
#include "forms/l2/dot3PauseFormUnit.h"
#include "forms/l3sys/ARPIPV6ControlFormUnit.h"
#include "forms/l3sys/ARPSpoofingPreventMgmtFormUnit.h"
#include "forms/l3sys/CurrentTime.h"
#include "forms/l3sys/DHCPOption82Form.h"
#include "forms/l3sys/DHCPRelayOption61Form.h"
#include "forms/l3sys/DNSCtrlFormUnit.h"
#include "forms/l3sys/DdmWindowsUnit.h"
#include "forms/l3sys/DiagnosticsInformationFormUnit.h"
#include "forms/l3sys/EquipmentBasicInfoFormUnit.h"
#include "forms/l3sys/FilterDHCPPermitFormUnit.h"
#include "forms/l3sys/IPCtrlUnit.h"
#include "forms/l3sys/IPMACBindingFormUnit.h"
#include "forms/l3sys/IPStaticRouteUnit.h"
#include "forms/l3sys/IPv6MACBindingFormUnit.h"
#include "forms/l3sys/IpMacBindBlockedFormUnitUnit.h"
#include "forms/l3sys/Ipv6StaticRouteUnit.h"
#include "forms/l3sys/KerbisCtrlFormUnit.h"
#include "forms/l3sys/LogSaveControlSetting.h"
#include "forms/l3sys/LoginMethodListUnit.h"
#include "forms/l3sys/MBAControlUnit.h"
#include "forms/l3sys/MacStatisticTableFormUnit.h"
#include "forms/l3sys/MultiConfigControlFormUnit.h"
#include "forms/l3sys/PIMmgmtInforUnit.h"
#include "forms/l3sys/PolicyRouteFormUnit.h"
#include "forms/l3sys/ProbeBasicInformationFormUnit.h"
#include "forms/l3sys/RouteRedistributFormUnit.h"
#include "forms/l3sys/SMTPContorlUnit.h"
#include "forms/l3sys/SSLManagementTable.h"
#include "forms/l3sys/ServerGroupUnit.h"
#include "forms/l3sys/ServerInfoUnit.h"
#include "forms/l3sys/SummerTime.h"
#include "forms/l3sys/SystemLogHostUnit.h"
#include "forms/l3sys/TACACSServerControlUnit.h"
#include "forms/l3sys/TCPPortFormUnit.h"
#include "forms/l3sys/TimeRangeFormUnit.h"
#include "menu/FeatureRecipe.h"
#include "mibdefs/Oid_aac.h"
#include "mibdefs/Oid_acl.h"
#include "mibdefs/Oid_bpduprotection.h"
#include "mibdefs/Oid_bridge.h"
#include "mibdefs/Oid_cfm.h"
#include "mibdefs/Oid_commonsecurity.h"
#include "mibdefs/Oid_dhcpserver.h"
#include "mibdefs/Oid_dhcpv6server.h"
#include "mibdefs/Oid_dnsresolver.h"
#include "mibdefs/Oid_dot1x.h"
#include "mibdefs/Oid_dot3unit.h"
#include "mibdefs/Oid_egressacl.h"
#include "mibdefs/Oid_filternetbios.h"
#include "mibdefs/Oid_history.h"
#include "mibdefs/Oid_igmpsnooping.h"
#include "mibdefs/Oid_igmpv3.h"
#include "mibdefs/Oid_ipmacbind.h"
#include "mibdefs/Oid_jwac.h"
#include "mibdefs/Oid_kerbis.h"
#include "mibdefs/Oid_lbd.h"
#include "mibdefs/Oid_lldp.h"
#include "mibdefs/Oid_macvlan.h"
#include "mibdefs/Oid_mainunit.h"
#include "mibdefs/Oid_mba.h"
#include "mibdefs/Oid_mcastproxy.h"
#include "mibdefs/Oid_mcastreplication.h"
#include "mibdefs/Oid_multipleauth.h"
#include "mibdefs/Oid_oam.h"
#include "mibdefs/Oid_ospf.h"
#include "mibdefs/Oid_ospfv3.h"
#include "mibdefs/Oid_pim.h"
#include "mibdefs/Oid_pingtrace.h"
#include "mibdefs/Oid_poe.h"
#include "mibdefs/Oid_portsecurity.h"
#include "mibdefs/Oid_probeconfig.h"
#include "mibdefs/Oid_protocolvlan.h"
#include "mibdefs/Oid_qinq.h"
#include "mibdefs/Oid_qos.h"
#include "mibdefs/Oid_radiusacct.h"
#include "mibdefs/Oid_radiusauth.h"
#include "mibdefs/Oid_rcp.h"
#include "mibdefs/Oid_routing.h"
#include "mibdefs/Oid_sflow.h"
#include "mibdefs/Oid_singleip.h"
#include "mibdefs/Oid_smtp.h"
#include "mibdefs/Oid_snmpengine.h"
#include "mibdefs/Oid_snmpmpd.h"
#include "mibdefs/Oid_snmptarget.h"
#include "mibdefs/Oid_ssh.h"
#include "mibdefs/Oid_ssl.h"
#include "mibdefs/Oid_stacking.h"
#include "mibdefs/Oid_subnetvlan.h"
#include "mibdefs/Oid_supervlan.h"
#include "mibdefs/Oid_switchmgmt.h"
#include "mibdefs/Oid_systemlogunit.h"
#include "mibdefs/Oid_time.h"
#include "mibdefs/Oid_timerange.h"
#include "mibdefs/Oid_tpbridge.h"
#include "mibdefs/Oid_trusthost.h"
#include "mibdefs/Oid_usm.h"
#include "mibdefs/Oid_vacm.h"
#include "mibdefs/Oid_vlancounter.h"
#include "mibdefs/Oid_voicevlan.h"
#include "mibdefs/Oid_vrrp.h"
#include "mibdefs/Oid_wac.h"

namespace {

constexpr TMenuPage DeviceControlSettings1Pages[] = {
    {"Make Directory", false, FileSystemMakeDirectoryVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, ""},
    {"Delete Directory", false, FileSystemDeleteDirectoryVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, ""},
    {"Directory Path", false, FileSystemDirectoryPathVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, ""},
    {"Directory Information Table", true, FileSystemDirectoryInformationVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, ""},
};
constexpr TMenuPage FileControlSettings1Pages[] = {
    {"File Rename", false, FileSystemFileRenameVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, ""},
    {"Delete File", true, FileSystemDeleteFileVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, ""},
    {"Copy File", false, FileSystemCopyControlVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, ""},
    {"Move File", false, FileSystemMoveFileVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, ""},
};
constexpr TMenuPage ClearFDBSettings1Pages[] = {
    {"Clear All FDB", false, ClearAllFdbVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, ""},
    {"Clear By Port", true, ClearFdbByPortVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, ""},
    {"Clear By VLAN ID", true, ClearFdbByVlanIdVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, ""},
};
constexpr TMenuPage GlobalSettings4Pages[] = {
    {"Global State", false, Layer2ProtocolTunnelingSettingsGlobalStateVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, ""},
    {"Port Settings", false, Layer2ProtocolTunnelingSettingsPortSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, ""},
    {"Port Table", true, Layer2ProtocolTunnelingSettingsPortVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, ""},
};
constexpr TMenuPage RIP2RFC17241Pages[] = {
    {"Global Information", false, Rip2SettingsGlobalInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, ""},
    {"Routing Information", true, Rip2SettingsRoutingInformationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, ""},
    {"Routing Configuration", true, Rip2SettingsRoutingConfigurationVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "Tag 100 on row 7 \"IF Configuration Status\""},
    {"Peer Table", true, Rip2SettingsPeerVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, ""},
};
constexpr TMenuPage RIPng1Pages[] = {
    {"Global Settings", false, RipngSettingsGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, ""},
    {"Interface Table", true, RipngSettingsInterfaceVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, ""},
};
constexpr TMenuPage OSPFGeneral2Pages[] = {
    {"Area Table", true, OspfAreaSettingsAreaVarDefs, MVT_UMV, 1, 5, "createAndGo", 5, "destroy", ""},
    {"Stub Area Table", true, OspfAreaSettingsStubAreaVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, ""},
    {"Area Aggregate Table", true, OspfAreaSettingsAreaAggregateVarDefs, MVT_UMV, 4, 4, "createAndGo", 4, "destroy", ""},
};
constexpr TMenuPage LsdbInformation1Pages[] = {
    {"Message", true, OspfLinkStateDatabaseInformationMessageVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, ""},
    {"Extended Message", true, OspfLinkStateDatabaseInformationExtendedMessageVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, ""},
};
constexpr TMenuPage NeighborInformation1Pages[] = {
    {"Neighbor Table", true, OspfNeighborInformationNeighborVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, ""},
    {"Virtual Neighbor Table", true, OspfNeighborInformationVirtualNeighborVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, ""},
};
constexpr TMenuPage DVMRP1Pages[] = {
    {"General Information", false, DvmrpInformationGeneralInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, ""},
    {"DVMRP Neighbor Table", true, DvmrpInformationDvmrpNeighborVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "double-click inert"},
    {"Route Table", true, DvmrpInformationRouteVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "double-click inert"},
    {"Next Hop Table", true, DvmrpInformationNextHopVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, "double-click inert"},
};
constexpr TMenuPage RendezvousPointsInformation1Pages[] = {
    {"Multicast Route Table", true, PimMulticastRouteSettingsMulticastRouteVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, ""},
    {"RP Set Table", true, PimMulticastRouteSettingsRpSetVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, ""},
    {"Candidate RP Table", true, PimMulticastRouteSettingsCandidateRpVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, ""},
};
constexpr TMenuPage DHCPv6Relay1Pages[] = {
    {"Hop Count", false, Dhcpv6RelaySettingsHopCountVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, ""},
    {"Control Table", true, Dhcpv6RelaySettingsControlVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, ""},
    {"Information Table", true, Dhcpv6RelaySettingsInformationVarDefs, MVT_UMV, 3, 3, "createAndGo", 3, "destroy", "Edit hidden; double-click inert; Stop shown"},
};

// {handler, family, title, definition table, item type, keys, add row, add value,
//  delete row, delete value, adjustments in order, pages, target}
constexpr TCommandRow Rows[] = {
    {"SerialNamber1Click", TCommandFamily::Settings, "Serial Number Information: ", SerialNumberInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "edit width 142 x scale; height + 10 x scale", {}, nullptr},
    {"BasicConfigure1Click", TCommandFamily::Settings, "Basic Information Settings: ", BasicInformationSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"BasicInfo1Click", TCommandFamily::Empty, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"FirmwareTypeInformation1Click", TCommandFamily::Settings, "Firmware Type Information: ", FirmwareTypeInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"MibCapabilities1Click", TCommandFamily::Table, "MIB Capabilities Table: ", MibCapabilitiesVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale; width + 100 x scale", {}, nullptr},
    {"IPProtoConfigure1Click", TCommandFamily::Settings, "IP Protocol Settings: ", IpProtocolSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"SnmpTrapState1Click", TCommandFamily::Settings, "SNMP Trap State: ", SnmpTrapStateVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "edit width 142 x scale; height + 10 x scale", {}, nullptr},
    {"TrapSettings1Click", TCommandFamily::Settings, "Trap State Settings: ", TrapStateSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"AgentTrapManagement1Click", TCommandFamily::Table, "Trap Management Table: ", TrapManagementVarDefs, MVT_UMV, 1, 4, "enabled", 4, "disabled", "Edit hidden; double-click inert", {}, nullptr},
    {"SeverityControlManagement1Click", TCommandFamily::Settings, "Severity Control Settings: ", SeverityControlSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"OutOfBand1Click", TCommandFamily::Settings, "Out of Band Settings: ", OutOfBandSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"CommunityEncryptionStateSettings1Click", TCommandFamily::Settings, "Community Encryption State Settings: ", CommunityEncryptionStateSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"GeneralInformation3Click", TCommandFamily::Table, "Multiple Image Management General Information: ", MultipleImageManagementGeneralInformationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"MultipleImageControl1Click", TCommandFamily::Table, "Multiple Image Settings: ", MultipleImageSettingsVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"GeneralInformation2Click", TCommandFamily::Settings, "Multiple Configuration General Information: ", MultipleConfigurationGeneralInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"MultipleConfigInformation1Click", TCommandFamily::Table, "Multiple Configuration Information Table: ", MultipleConfigurationInformationVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"MultipleConfigControl1Click", TCommandFamily::Feature, "Multiple Configuration Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TMultipleConfigControlForm", &OpenFeatureWindow<TMultipleConfigControlForm, &MultipleConfigControlForm>},
    {"ControlTable6Click", TCommandFamily::Ddm, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "ShowDdmInformationSettings", nullptr, &ShowDdmInformationSettings},
    {"StatusTable1Click", TCommandFamily::Ddm, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "ShowDdmStatusTable", nullptr, &ShowDdmStatusTable},
    {"ThresholdManagementTable1Click", TCommandFamily::Ddm, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "ShowDdmThresholdTable", nullptr, &ShowDdmThresholdTable},
    {"PortManagementTable3Click", TCommandFamily::Ddm, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "ShowDdmPortManagementTable", nullptr, &ShowDdmPortManagementTable},
    {"PortInformation1Click", TCommandFamily::Table, "Port Information Table: ", PortInformationVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "editor rows width row 0 + 50 x scale; double-click inert; height 450 x scale", {}, nullptr},
    {"PortControl1Click", TCommandFamily::Table, "Port Control Table:", PortControlVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "editor rows width row 0 + 82 x scale; height 450 x scale", {}, nullptr},
    {"PortCounterControlTable1Click", TCommandFamily::Table, "Port Counter Control Table: ", PortCounterControlVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"PortErrorTable1Click", TCommandFamily::Empty, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"JumboFrameCtrl1Click", TCommandFamily::Settings, "Jumbo Frame Control Settings: ", JumboFrameControlSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PortJumboFrameControlTable1Click", TCommandFamily::Table, "Port Jumbo Frame Control Table", PortJumboFrameControlVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"IFMAUTable1Click", TCommandFamily::Table, "802.3 MAU IF MAU Table", Ieee8023MauIfMauVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; number picker on row 10 \"Type List Bits\" (7 columns, 56 numbers)", {}, nullptr},
    {"JackTable1Click", TCommandFamily::Table, "802.3 MAU Jack Table", Ieee8023MauJackVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; double-click inert", {}, nullptr},
    {"AutonegotiationTable1Click", TCommandFamily::Table, "802.3 MAU Auto-negotiation Table", Ieee8023MauAutoNegotiationVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"SystemLogState1Click", TCommandFamily::Settings, "System Log Global Settings: ", SystemLogGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "height + 20 x scale", {}, nullptr},
    {"SystemLogServerTable1Click", TCommandFamily::Feature, "System Log Server Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "owner: main window", {}, "TSystemLogHostForm", &OpenFeatureWindow<TSystemLogHostForm, &SystemLogHostForm>},
    {"SystemLogSaveControl1Click", TCommandFamily::Feature, "System Log Save Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TLogSaveControlForm", &OpenFeatureWindow<TLogSaveControlForm, &LogSaveControlForm>},
    {"SystemLogClearControl1Click", TCommandFamily::Settings, "System Log Clear Log Settings: ", SystemLogClearLogSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"SystemLogClearDangerousLog1Click", TCommandFamily::Settings, "System Log Clear Dangerous Log Settings: ", SystemLogClearDangerousLogSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"TimeRange1Click", TCommandFamily::Feature, "Time Range Management Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TTimeRangeForm", &OpenFeatureWindow<TTimeRangeForm, &TimeRangeForm>},
    {"TimeRangeACLTable1Click", TCommandFamily::Table, "ACL Time Range Table: ", AclTimeRangeVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, "Tag 99 on row 2 \"Time Range Name\"", {}, nullptr},
    {"TimeRangeCPUACLTable1Click", TCommandFamily::Table, "CPU ACL Time Range Table: ", CpuAclTimeRangeVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, "Tag 99 on row 2 \"Time Range Name\"", {}, nullptr},
    {"Time1Click", TCommandFamily::Feature, "Current Time: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TCurrentTimeForm", &OpenFeatureWindow<TCurrentTimeForm, &CurrentTimeForm>},
    {"CurrentTime1Click", TCommandFamily::Settings, "System Time Settings: ", SystemTimeSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"NetworkTime1Click", TCommandFamily::Settings, "Network Time Settings: ", NetworkTimeSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"SummerTime1Click", TCommandFamily::Feature, "Summer Time Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TSummerTimeForm", &OpenFeatureWindow<TSummerTimeForm, nullptr>},
    {"SystemReset1Click", TCommandFamily::Settings, "System Reset: ", SystemResetVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "edit width 142 x scale; height + 10 x scale", {}, nullptr},
    {"SystemReboot1Click", TCommandFamily::Settings, "System Reboot: ", SystemRebootVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "edit width 142 x scale; height + 10 x scale", {}, nullptr},
    {"FileSystemTable1Click", TCommandFamily::Table, "RCP File System Table", RcpFileSystemVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; time-out 900; Tag 99 on rows 3 \"Server User Name\", 5 \"Server Address\", 6 \"Server Path File Name\" and 7 \"Device Path File Name\"", {}, nullptr},
    {"ServerConfigurationTable1Click", TCommandFamily::Table, "RCP Server Configuration Table", RcpServerConfigurationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; time-out 900; Tag 99 on rows 3 \"User Name\" and 2 \"Address\"", {}, nullptr},
    {"FTPSystemTable1Click", TCommandFamily::Table, "FTP File System Table", FtpFileSystemVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; time-out 900; Tag 99 on rows 4 \"Address\", 8 \"User Name\", 9 \"Password\", 6 \"Server File Name\" and 7 \"Device File Name\"", {}, nullptr},
    {"SourceIPInterfaceSettings1Click", TCommandFamily::Table, "Source IP Interface Table: ", SourceIpInterfaceSettingsVarDefs, MVT_UMV, 1, 1, "createAndGo", 1, "destroy", "format row 3 \"IPv4 Address\": \"%s{Z}\" with validator `ValidateIPv4Edit`; format row 4 \"IPv6 Address\": \"%s{Z}\" with validator `IsHex32Edit`", {}, nullptr},
    {"LastChangeTimeInformation1Click", TCommandFamily::Settings, "Entity Last Change Time Information: ", EntityLastChangeTimeInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PhysicalTable1Click", TCommandFamily::Table, "Entity Physical Table", EntityPhysicalDescriptionVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; double-click inert", {}, nullptr},
    {"PhysicalContainsTable1Click", TCommandFamily::Table, "Entity Physical Table", EntityPhysicalChildIndexVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; double-click inert", {}, nullptr},
    {"GeneralTable1Click", TCommandFamily::Sibling, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "/TIFMib_LastChangeTable"},
    {"IFXTable1Click", TCommandFamily::Table, "IfX Table: ", IfxVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "SNMPv2c while open; fixed height 450", {}, nullptr},
    {"IfTable1Click", TCommandFamily::Sibling, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "/TMIB_IFTable"},
    {"IFCounter1Click", TCommandFamily::Sibling, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "/TMIB_IFCounters"},
    {"IPTable1Click", TCommandFamily::Settings, "IP Information Settings: ", IpInformationSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"UDPInformation1Click", TCommandFamily::Settings, "UDP Information: ", UdpInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"IPCounters1Click", TCommandFamily::Sibling, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "/TMIB_IPCounters"},
    {"IPRouting1Click", TCommandFamily::Sibling, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "/TMIB_IPRouting"},
    {"IPAddressTable1Click", TCommandFamily::Sibling, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "/TMIB_IPAddress"},
    {"TCPConnectionTable1Click", TCommandFamily::Table, "TCP Connection Table: ", TcpConnectionVarDefs, MVT_UMV, 6, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"UDPTable2Click", TCommandFamily::Table, "UDP Table: ", UdpVarDefs, MVT_UMV, 7, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"ICMPCounters1Click", TCommandFamily::Sibling, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "/TMIB_ICMPCounters"},
    {"TCPCounter1Click", TCommandFamily::Settings, "TCP Counter Information: ", TcpCounterInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"UDPCounters1Click", TCommandFamily::Sibling, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "/TMIB_UDPCounters"},
    {"SNMPCounters1Click", TCommandFamily::Settings, "SNMP Counter Information", SnmpCounterInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"dot3Statistics1Click", TCommandFamily::Table, "Dot3 Statistics Table", Dot3StatisticsVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"dot3ControlTable1Click", TCommandFamily::Feature, "Dot3 Control Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "Tdot3ControlForm", &OpenFeatureWindow<Tdot3ControlForm, &dot3ControlForm>},
    {"dot3PauseTable1Click", TCommandFamily::Feature, "Dot3 Pause Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "Tdot3PauseForm", &OpenFeatureWindow<Tdot3PauseForm, &dot3PauseForm>},
    {"ControlStatus1Click", TCommandFamily::Table, "File System Basic Information Table: ", FileSystemBasicInformationVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "time-out 800; format row 3 \"Server IPv6 Address\": \"%s{Z}\" with validator `IsHex32Edit`", {}, nullptr},
    {"ControlProcess1Click", TCommandFamily::Table, "File System Configuration Table: ", FileSystemConfigurationVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"SaveSettings1Click", TCommandFamily::Settings, "File System Save Settings: ", FileSystemSaveSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"MediaInformation1Click", TCommandFamily::Table, "File System Drive Information Table: ", FileSystemDriveInformationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"Drive1Click", TCommandFamily::Settings, "File System Drive Change Control Settings: ", DriveChangeControlVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"DriveInfoStack1Click", TCommandFamily::Table, "Drive Stack Information Table: ", DriveStackInformationVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "height 450 x scale; width + 100 x scale", {}, nullptr},
    {"DeviceControlSettings1Click", TCommandFamily::Paged, "Drive Control Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "fixed width 600", DeviceControlSettings1Pages, nullptr},
    {"FileControlSettings1Click", TCommandFamily::Paged, "File Control Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "fixed width 500; fixed height 300", FileControlSettings1Pages, nullptr},
    {"DirectoryMake1Click", TCommandFamily::Settings, "File System Make Directory: ", FileSystemMakeDirectoryVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"DirectoryDelete1Click", TCommandFamily::Settings, "File System Delete Directory: ", FileSystemDeleteDirectoryVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"DirectoryPath1Click", TCommandFamily::Settings, "File System Directory Path: ", FileSystemDirectoryPathVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"DirectoryInformation1Click", TCommandFamily::Table, "File System Directory Information: ", FileSystemDirectoryInformationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"FileRename1Click", TCommandFamily::Settings, "File System File Rename: ", FileSystemFileRenameVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"FileDelete1Click", TCommandFamily::Settings, "File System Delete File: ", FileSystemDeleteFileVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"Copy1Click", TCommandFamily::Settings, "File System Copy File: ", FileSystemCopyControlVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"Move1Click", TCommandFamily::Settings, "File System Move File: ", FileSystemMoveFileVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"ARPAgingTime1Click", TCommandFamily::Settings, "ARP Aging Time Settings: ", ArpAgingTimeVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "format row 0 \"Aging Time\": \"%i{n0x65535l5}\"", {}, nullptr},
    {"ARPTable1Click", TCommandFamily::Sibling, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "/TMIB_ARP"},
    {"ClearAllARPSettings1Click", TCommandFamily::Settings, "Clear All ARP Settings", ClearAllArpSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"ARPManagementInfomation1Click", TCommandFamily::Settings, "Gratuitous ARP Global Settings: ", GratuitousArpGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"ARPTable2Click", TCommandFamily::Table, "Gratuitous ARP Management Table: ", GratuitousArpManagementVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"IPv6NeighborCache1Click", TCommandFamily::Feature, "IPv6 Neighbor Cache Information Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TARPIPV6ControlForm", &OpenFeatureWindow<TARPIPV6ControlForm, &ARPIPV6ControlForm>},
    {"IPv6NeighborCacheDeleteAction1Click", TCommandFamily::Settings, "IPv6 Neighbor Cache Delete Action Settings: ", Ipv6NeighborCacheDeleteActionSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"SingleIPControl1Click", TCommandFamily::Settings, "Single IP Global Settings: ", SingleIpGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "format row 2 \"Holdtime (100-255 sec)\": \"%i{n100x255l3}\"; format row 3 \"Time Interval (30-90 sec)\": \"%i{n30x90l2}\"; format row 4 \"CS Group Name\": \"%s{l64}\"", {}, nullptr},
    {"MyInformation1Click", TCommandFamily::Settings, "Single IP Information: ", SingleIpInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "edit width 150", {}, nullptr},
    {"MemberSwitch1Click", TCommandFamily::Table, "Single IP Member Switch Table: ", SingleIpMemberSwitchVarDefs, MVT_UMV, 1, 9, "createAndGo", 9, "destroy", "Edit hidden; double-click inert; format row 8 \"Password\": \"%s{l16}\"", {}, nullptr},
    {"CandidateSwitch1Click", TCommandFamily::Table, "Single IP Candidate Switch Table: ", SingleIpCandidateSwitchVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"GroupInformation1Click", TCommandFamily::Table, "Single IP Group Information Table: ", SingleIpGroupInformationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"NeighborSwitch1Click", TCommandFamily::Table, "Single IP Neighbor Switch Table: ", SingleIpNeighborSwitchVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"MSTrapMessage1Click", TCommandFamily::Settings, "MS Trap Message: ", MsTrapMessageVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"snmpEngine1Click", TCommandFamily::Settings, "SNMPv3 Engine Information: ", Snmpv3EngineInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "edit width row 0 + 30 x scale", {}, nullptr},
    {"MessageProcessingandDispatching1Click", TCommandFamily::Settings, "SNMPv3 Message Processing and Dispatching Information: ", Snmpv3MessageProcessingAndDispatchingInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"GeneralInformation1Click", TCommandFamily::Settings, "SNMPv3 Target General Information: ", Snmpv3TargetGeneralInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"CommunityTargetAddressTableClick", TCommandFamily::Table, "SNMPv3 Target Address Table: ", Snmpv3TargetAddressVarDefs, MVT_UMV, 1, 8, "createAndGo", 8, "destroy", "format row 4 \"Retry Count\": \"%i{n0x255l3}\"", {}, nullptr},
    {"TargetParameters1Click", TCommandFamily::Table, "SNMPv3 Target Parameters Table: ", Snmpv3TargetParametersVarDefs, MVT_UMV, 1, 6, "createAndGo", 6, "destroy", "", {}, nullptr},
    {"Statistics2Click", TCommandFamily::Settings, "SNMPv3 User-based Security Model Statistics Information: ", Snmpv3UserBasedSecurityModelStatisticsInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"UserTable1Click", TCommandFamily::Table, "SNMPv3 User-based Security Model User Table: ", Snmpv3UserBasedSecurityModelUserVarDefs, MVT_UMV, 2, 12, "createAndGo", 12, "destroy", "", {}, nullptr},
    {"SecurityTable1Click", TCommandFamily::Table, "SNMPv3 VACM Security Group Table: ", Snmpv3VacmSecurityGroupVarDefs, MVT_UMV, 2, 4, "createAndGo", 4, "destroy", "", {}, nullptr},
    {"AccessTable1Click", TCommandFamily::Table, "SNMPv3 VACM Access Table: ", Snmpv3VacmAccessVarDefs, MVT_UMV, 4, 9, "createAndGo", 9, "destroy", "", {}, nullptr},
    {"ViewTable1Click", TCommandFamily::Table, "SNMPv3 VACM MIB Tree Family Table: ", Snmpv3VacmMibTreeFamilyVarDefs, MVT_UMV, 2, 5, "createAndGo", 5, "destroy", "", {}, nullptr},
    {"NotifyTable1Click", TCommandFamily::Table, "SNMPv3 Notifications Information Table: ", Snmpv3NotificationsInformationVarDefs, MVT_UMV, 1, 4, "createAndGo", 4, "destroy", "", {}, nullptr},
    {"NotifyFilterProfileTale1Click", TCommandFamily::Table, "SNMPv3 Notifications Profile Table: ", Snmpv3NotificationsProfileVarDefs, MVT_UMV, 1, 3, "createAndGo", 3, "destroy", "height 450 x scale", {}, nullptr},
    {"NotifyFilterEntryTable1Click", TCommandFamily::Table, "SNMPv3 Notifications Notify Filter Table: ", Snmpv3NotificationsNotifyFilterVarDefs, MVT_UMV, 2, 5, "createAndGo", 5, "destroy", "", {}, nullptr},
    {"CommunityStringTable1Click", TCommandFamily::Table, "SNMPv3 Community String Table: ", Snmpv3CommunityStringVarDefs, MVT_UMV, 1, 7, "createAndGo", 7, "destroy", "masked row 1 \"Name\"", {}, nullptr},
    {"TargetAddressTable1Click", TCommandFamily::Table, "SNMPv3 Community Target Address Table: ", Snmpv3CommunityTargetAddressVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"TelnetSettings1Click", TCommandFamily::Feature, "Telnet/Web Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TTCPWEBForm", &OpenFeatureWindow<TTCPWEBForm, &TCPWEBForm>},
    {"CpuUtilization1Click", TCommandFamily::Settings, "CPU Utilization Table: ", CpuUtilizationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PortUtilization1Click", TCommandFamily::Table, "Port Utilization Table: ", PortUtilizationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale; width + 100 x scale", {}, nullptr},
    {"DRAM1Click", TCommandFamily::Table, "DRAM Utilization Table", DramUtilizationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; time-out 800; fixed height 300", {}, nullptr},
    {"FLASHUtilization2Click", TCommandFamily::Table, "Flash Utilization Table", FlashUtilizationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; time-out 800; fixed height 300", {}, nullptr},
    {"Historical1Click", TCommandFamily::Table, "Historical Packets Counter: ", HistoricalPacketsCounterVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, "SNMPv2c while open", {}, nullptr},
    {"HistoricalErrorCounter1Click", TCommandFamily::Table, "Historical Error Counter: ", HistoricalErrorCounterVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, "SNMPv2c while open", {}, nullptr},
    {"HistoricalUtilization1Click", TCommandFamily::Table, "Historical Utilization: ", HistoricalUtilizationVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "SNMPv2c while open", {}, nullptr},
    {"GeneralInformation4Click", TCommandFamily::Settings, "sFlow General Information Settings: ", SFlowGeneralInformationSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"Receiver1Click", TCommandFamily::Table, "sFlow Receiver Table: ", SFlowReceiverVarDefs, MVT_UMV, 2, 6, "createAndGo", 6, "destroy", "format row 7 \"IPv6 Address\": \"%s{Z}\" with validator `IsHex32Edit`", {}, nullptr},
    {"FlowSampler1Click", TCommandFamily::Table, "sFlow Flow Sampler Table: ", SFlowFlowSamplerVarDefs, MVT_UMV, 2, 4, "createAndGo", 4, "destroy", "", {}, nullptr},
    {"CounterPoller1Click", TCommandFamily::Table, "sFlow Counter Poller Table: ", SFlowCounterPollerVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy", "", {}, nullptr},
    {"PingTest1Click", TCommandFamily::Empty, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"MaxConcurrentRequests1Click", TCommandFamily::Settings, "Max Concurrent Requests", PingMaxConcurrentRequestsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"PingControlTable1Click", TCommandFamily::Table, "Ping Control Table", PingControlVarDefs, MVT_UMV, 2, 10, "createAndGo", 10, "destroy", "caption: title, \": \" and the agent address", {}, nullptr},
    {"PingResultsTable1Click", TCommandFamily::Table, "Ping Results Table", PingResultsVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"MaxConcurrentRequests2Click", TCommandFamily::Settings, "Max Concurrent Requests", TraceRouteMaxConcurrentRequestsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"ControlTable7Click", TCommandFamily::Table, "Trace Route Control Table: ", TraceRouteControlVarDefs, MVT_UMV, 2, 11, "createAndGo", 11, "destroy", "", {}, nullptr},
    {"ResultsTable1Click", TCommandFamily::Table, "Trace Route Results Table", TraceRouteResultsVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"HopsTable1Click", TCommandFamily::Table, "Trace Route Hops Table", TraceRouteHopsVarDefs, MVT_UMV, 3, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"PortMirrorTable1Click", TCommandFamily::Feature, "Mirror Group Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TMirrorGroupForm", &OpenFeatureWindow<TMirrorGroupForm, &MirrorGroupForm>},
    {"RSPANStateSettings1Click", TCommandFamily::Settings, "RSPAN Global Settings", RspanGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"RSPANInformation1Click", TCommandFamily::Settings, "RSPAN Information", RspanInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"RSPANTable1Click", TCommandFamily::Feature, "RSPAN Information Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TRSPANForm", &OpenFeatureWindow<TRSPANForm, &RSPANForm>},
    {"DeviceInformation1Click", TCommandFamily::Settings, "Device Information: ", DeviceInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"AlarmControl1Click", TCommandFamily::Settings, "Alarm Information Settings: ", AlarmInformationSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"RefreshPanel1Click", TCommandFamily::Special, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"Test1Click", TCommandFamily::Feature, "Equipment Basic Information: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "owner: main window", {}, "TEquipmentBasicInfoForm", &OpenFeatureWindow<TEquipmentBasicInfoForm, &EquipmentBasicInfoForm>},
    {"Unitinformation1Click", TCommandFamily::Settings, "Unit Information: ", UnitInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"UnitTable1Click", TCommandFamily::Table, "Unit Table: ", UnitVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"PowerTable1Click", TCommandFamily::Table, "Power Table: ", PowerVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"FanTable1Click", TCommandFamily::Table, "Fan Table: ", FanVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "double-click inert; height 450 x scale", {}, nullptr},
    {"PowerSavingSettings1Click", TCommandFamily::Settings, "Power Saving Settings", PowerSavingSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; time-out 500", {}, nullptr},
    {"Temperature1Click", TCommandFamily::Table, "Temperature Table: ", TemperatureVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"TemperatureControlSettings1Click", TCommandFamily::Settings, "Temperature Control Settings", TemperatureControlSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; time-out 500", {}, nullptr},
    {"AlarmTable1Click", TCommandFamily::Table, "External Alarm Table: ", ExternalAlarmVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"Statistics1Click", TCommandFamily::Sibling, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "/TRmon_Statistics"},
    {"History1Click", TCommandFamily::Sibling, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "/TRmon_History"},
    {"AlarmEvent1Click", TCommandFamily::Sibling, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "/TRmon_AlarmEvent"},
    {"ProbeBasicInformation1Click", TCommandFamily::Feature, "Probe Basic Information Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TProbeBasicInformationForm", &OpenFeatureWindow<TProbeBasicInformationForm, &ProbeBasicInformationForm>},
    {"NetConfiguration1Click", TCommandFamily::Table, "RMON Probe Net Configuration Table: ", RmonProbeNetConfigurationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"NetDefaultGateway1Click", TCommandFamily::Settings, "RMON Probe Net Default Gateway Settings: ", RmonProbeNetDefaultGatewaySettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"Help2Click", TCommandFamily::Special, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"About1Click", TCommandFamily::Special, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"UserPrioritiesToTrafficClassClick", TCommandFamily::Table, "802.1p User Priorities To Traffic Class: ", Ieee8021pUserPrioritiesToTrafficClassVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"DNSCtrlTable1Click", TCommandFamily::Feature, "DNS Relay Control Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TDNSCtrlForm", &OpenFeatureWindow<TDNSCtrlForm, &DNSCtrlForm>},
    {"IPStaticRoute1Click", TCommandFamily::Feature, "IP Static Route: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TIpStaticRouteForm", &OpenFeatureWindow<TIpStaticRouteForm, &IpStaticRouteForm>},
    {"ARPControlIPv61Click", TCommandFamily::Feature, "IPv6 Static Route Neighbor Cache Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TARPIPV6ControlForm", &OpenFeatureWindow<TARPIPV6ControlForm, &ARPIPV6ControlForm>},
    {"ARPAgingTime2Click", TCommandFamily::Settings, "ARP Aging Time: ", ArpAgingTimeVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "format row 0 \"Aging Time\": \"%i{n0x65535l5}\"", {}, nullptr},
    {"ProtocolVLAN1Click", TCommandFamily::Feature, "Protocol VLAN: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TProtocolVLANGroupForm", &OpenFeatureWindow<TProtocolVLANGroupForm, &ProtocolVLANGroupForm>},
    {"DriveChangeControl1Click", TCommandFamily::Settings, "Drive Change Control: ", DriveChangeControlVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PortUlitization1Click", TCommandFamily::Table, "Port Utilization Table", PortUtilizationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; fixed height 450", {}, nullptr},
    {"FSCopyControl1Click", TCommandFamily::Settings, "File System Copy Control: ", FileSystemCopyControlVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "time-out 500", {}, nullptr},
    {"AgnetFileSytemSaveControl1Click", TCommandFamily::Empty, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"AgentFileSysstemTable1Click", TCommandFamily::Empty, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"ACLControl1Click", TCommandFamily::Settings, "ACL Global Information: ", AclGlobalInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"ACLCourter1Click", TCommandFamily::Table, "ACL Counter Table: ", AclCounterVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, "SNMPv2c while open", {}, nullptr},
    {"ACLFlowMeter1Click", TCommandFamily::Settings, "ACL Flow Meter Information: ", AclFlowMeterInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"D1Click", TCommandFamily::Table, "IMPB DHCP Snooping Table: ", ImpbDhcpSnoopingVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale; width + 100 x scale", {}, nullptr},
    {"MBAControl1Click", TCommandFamily::Feature, "MBA Port Global Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "owner: main window", {}, "TMBAControlForm", &OpenFeatureWindow<TMBAControlForm, &MBAControlForm>},
    {"ARPSpoofingPrevention1Click", TCommandFamily::Feature, "ARP Spoofing Prevention Management Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TARPSpoofingPreventMgmtForm", &OpenFeatureWindow<TARPSpoofingPreventMgmtForm, &ARPSpoofingPreventMgmtForm>},
    {"UpdateServerTable1Click", TCommandFamily::Table, "JWAC Update Server Table", JwacUpdateServerVarDefs, MVT_UMV, 4, 4, "createAndGo", 4, "destroy", "caption: title, \": \" and the agent address; Edit hidden; double-click inert; format row 0 \"IP Address\": \"%s{I}\"; format row 3 \"Port\": \"%i{n0x65535l5}\"", {}, nullptr},
    {"SourceIPIF1Click", TCommandFamily::Table, "Source IP Interface Settings", SourceIpInterfaceSettingsVarDefs, MVT_UMV, 1, 1, "createAndGo", 1, "destroy", "caption: title, \": \" and the agent address", {}, nullptr},
    {"AccountingSettings1Click", TCommandFamily::Settings, "RADIUS Accounting Settings: ", RadiusAccountingSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "height + 20 x scale", {}, nullptr},
    {"Command1Click", TCommandFamily::Settings, "RADIUS Command: ", RadiusCommandVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"GlobalSetting1Click", TCommandFamily::Settings, "DHCP Server Screening Global Settings: ", DhcpServerScreeningGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "edit width 200", {}, nullptr},
    {"BasicConfigureClick", TCommandFamily::Settings, "802.1Q Bridge Basic Information Settings: ", Ieee8021qBridgeBasicInformationSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PortsInfo1Click", TCommandFamily::Feature, "802.1Q Bridge Port Information Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TVLanPortInfomationForm", &OpenFeatureWindow<TVLanPortInfomationForm, &VLanPortInfomationForm>},
    {"UnicastForwardingInformation1Click", TCommandFamily::Table, "802.1Q Unicast Forwarding Table: ", Ieee8021qUnicastForwardingVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"TpGroupDestinationForwarded1Click", TCommandFamily::Feature, "Tp Group Destination Forwarded: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "owner: main window", {}, "TTpGroupDestinationForwardedForm", &OpenFeatureWindow<TTpGroupDestinationForwardedForm, &TpGroupDestinationForwardedForm>},
    {"MulticastForwardingInformation1Click", TCommandFamily::Feature, "Multicast Forwarding Information: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "owner: main window", {}, "TMulticastForwardingInformationForm", &OpenFeatureWindow<TMulticastForwardingInformationForm, &MulticastForwardingInformationForm>},
    {"Databaseinformation1Click", TCommandFamily::Table, "802.1Q Filtering Database Table: ", Ieee8021qFilteringDatabaseVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"FilteringInformation1Click", TCommandFamily::Table, "Filtering Information: ", TpGroupVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"StaticForm1Click", TCommandFamily::Feature, "802.1Q Static VLAN Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "owner: main window", {}, "TVlanStaticForm", &OpenFeatureWindow<TVlanStaticForm, &VlanStaticForm>},
    {"CurrentForm1Click", TCommandFamily::Feature, "802.1Q Current VLAN Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "owner: main window", {}, "TVLanCurrentTableForm", &OpenFeatureWindow<TVLanCurrentTableForm, &VLanCurrentTableForm>},
    {"UnicastInformation1Click", TCommandFamily::Feature, "802.1Q Unicast Filter Information Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "owner: main window", {}, "TUnicastFilterInformationForm", &OpenFeatureWindow<TUnicastFilterInformationForm, &UnicastFilterInformationForm>},
    {"MulticastInformation1Click", TCommandFamily::Feature, "802.1Q Multicast Filter Information Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "owner: main window", {}, "TMulticastFilterInformationForm", &OpenFeatureWindow<TMulticastFilterInformationForm, &MulticastFilterInformationForm>},
    {"ProtocolVLANGroup1Click", TCommandFamily::Feature, "Protocol VLAN Group Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TProtocolVLANGroupForm", &OpenFeatureWindow<TProtocolVLANGroupForm, &ProtocolVLANGroupForm>},
    {"ProtocolVLANPort1Click", TCommandFamily::Table, "Protocol VLAN Port Table: ", ProtocolVlanPortVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy", "Edit hidden; double-click inert", {}, nullptr},
    {"ProtocolVLANPortGroupPriority1Click", TCommandFamily::Table, "Protocol VLAN Port Group Priority Table", ProtocolVlanPortGroupPriorityVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"VLANPortInfomation1Click", TCommandFamily::Table, "VLAN Port Information Table", VlanPortInformationVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"VLANTable2Click", TCommandFamily::Table, "Static VLAN Management Table: ", StaticVlanManagementVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"NNIGvrpBPDUAddress1Click", TCommandFamily::Settings, "VLAN NNI GVRP BPDU Address Information: ", VlanNniGvrpBpduAddressInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"VLANTrunk1Click", TCommandFamily::Table, "VLAN Trunk Table: ", VlanTrunkVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "time-out 600; height 450 x scale", {}, nullptr},
    {"SuperVLANTable1Click", TCommandFamily::Table, "Super VLAN Table: ", SuperVlanVarDefs, MVT_UMV, 1, 12, "createAndGo", 12, "destroy", "", {}, nullptr},
    {"SubVLANTable1Click", TCommandFamily::Table, "Super VLAN Sub-VLAN Table", SuperVlanSubVlanVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"SubVLANIPRangeTable1Click", TCommandFamily::Table, "Super VLAN Sub-VLAN IP Range Table: ", SuperVlanSubVlanIpRangeVarDefs, MVT_UMV, 3, 3, "createAndGo", 3, "destroy", "Edit hidden; double-click inert", {}, nullptr},
    {"mniVLANCounterSettings1Click", TCommandFamily::Table, "VLAN Counter Settings ", VlanCounterSettingsVarDefs, MVT_UMV, 4, 6, "createAndGo", 6, "destroy", "SNMPv2c while open; caption: title, \": \" and the agent address", {}, nullptr},
    {"MACBasedVLAN1Click", TCommandFamily::Table, "Static MAC-based VLAN Table", StaticMacBasedVlanVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy", "caption: title, \": \" and the agent address; Edit hidden; double-click inert", {}, nullptr},
    {"MACBasedVLAN2Click", TCommandFamily::Table, "MAC-based VLAN Control Option Table: ", StaticMacBasedVlanVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy", "Edit hidden", {}, nullptr},
    {"PVIDVLANAutoAssignmentState1Click", TCommandFamily::Settings, "VLAN PVID Auto Assignment Settings: ", VlanPvidAutoAssignmentSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PrecedenceTable1Click", TCommandFamily::Table, "Subnet Precedence Table: ", SubnetPrecedenceVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"VLANTable1Click", TCommandFamily::Table, "Subnet VLAN IPv4 Table: ", SubnetVlanIpv4VarDefs, MVT_UMV, 2, 4, "createAndGo", 4, "destroy", "format variable 0 \"IP Address\": \"%s{I}\"; format variable 1 \"IP Mask\": \"%s{Z}\" with validator `IsNetmaskEdit`; format variable 2 \"VLAN ID\": \"%i{n1x4094l4}\"; format variable 3 \"Priority\": \"%i{n0x7l1}\"; Edit hidden", {}, nullptr},
    {"IPv6Table1Click", TCommandFamily::Table, "Subnet VLAN IPv6 Table: ", SubnetVlanIpv6VarDefs, MVT_UMV, 2, 4, "createAndGo", 4, "destroy", "format variable 0 \"Address\": \"%s{Z}\" with validator `IsHex32Edit`; format variable 2 \"VLAN ID\": \"%i{n1x4094l4}\"; format variable 3 \"Priority\": \"%i{n0x7l1}\"; Edit hidden", {}, nullptr},
    {"GlobalSettings3Click", TCommandFamily::Feature, "Voice VLAN Global Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TVoiceVLANGlobalForm", &OpenFeatureWindow<TVoiceVLANGlobalForm, &VoiceVLANGlobalForm>},
    {"VLANDevice1Click", TCommandFamily::Table, "Voice VLAN Device Table: ", VoiceVlanDeviceVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"LLDPMEDDeviceTable1Click", TCommandFamily::Table, "Voice VLAN LLDP-MED Device Table", VoiceVlanLldpMedDeviceVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; double-click inert", {}, nullptr},
    {"OUITable1Click", TCommandFamily::Table, "Voice VLAN OUI Table: ", VoiceVlanOuiVarDefs, MVT_UMV, 1, 3, "createAndGo", 3, "destroy", "Edit hidden; double-click inert", {}, nullptr},
    {"UNI1Click", TCommandFamily::Table, "Voice VLAN Port Table: ", VoiceVlanPortVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "fixed width 300", {}, nullptr},
    {"mniPrivateVLANSettings1Click", TCommandFamily::Feature, "Private VLAN Configuration Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TPrivateVLANForm", &OpenFeatureWindow<TPrivateVLANForm, &PrivateVLANForm>},
    {"mniSecondaryVlanSettings1Click", TCommandFamily::Feature, "Private VLAN Secondary VLAN Configuration Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TSecondaryVlanForm", &OpenFeatureWindow<TSecondaryVlanForm, &SecondaryVlanForm>},
    {"ConfigInfomation1Click", TCommandFamily::Settings, "LLDP Basic Information Settings: ", LldpBasicInformationSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "format variable 0 \"Message TX Interval\": \"%i{n5x32768l5}\"; format variable 1 \"Message TX Hold Multiplier\": \"%i{n2x10l2}\"; format variable 2 \"Re-Initialization Delay\": \"%i{n1x10l2}\"; format variable 3 \"TX Delay\": \"%i{n1x8192l4}\"; format variable 4 \"Notification Interval\": \"%i{n5x3600l4}\"", {}, nullptr},
    {"PortConfig1Click", TCommandFamily::Feature, "LLDP Port Configuration Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TLLDPPortConfigForm", &OpenFeatureWindow<TLLDPPortConfigForm, &LLDPPortConfigForm>},
    {"AddressConfig1Click", TCommandFamily::Feature, "LLDP Address Configuration Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TLLDP_Management_Address", &OpenFeatureWindow<TLLDP_Management_Address, &LLDP_Management_Address>},
    {"StatisticsInfomation1Click", TCommandFamily::Table, "LLDP Statistics Information Table", LldpStatisticsInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"TXPortTable1Click", TCommandFamily::Table, "LLDP TX Port Table", LldpTxPortVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"RXPortTable1Click", TCommandFamily::Table, "LLDP RX Port Table", LldpRxPortVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"SystemData1Click", TCommandFamily::Feature, "LLDP Local System Data Information: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TLLDPLocSysDataForm", &OpenFeatureWindow<TLLDPLocSysDataForm, &LLDPLocSysDataForm>},
    {"PortTable3Click", TCommandFamily::Table, "LLDP Port Table", LldpPortVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"ManagementAddressTable1Click", TCommandFamily::Table, "LLDP Management Address Table", LldpManagementAddressVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"RemoteTable1Click", TCommandFamily::Feature, "LLDP Remote Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TLLDPRemoteForm", &OpenFeatureWindow<TLLDPRemoteForm, &LLDPRemoteForm>},
    {"ManagementAddressTable2Click", TCommandFamily::Table, "LLDP Remote Management Address Table", LldpRemoteManagementAddressVarDefs, MVT_FMV, 5, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"UnknowTLVTable1Click", TCommandFamily::Table, "LLDP Remote Unknown TLV Table", LldpRemoteUnknownTlvVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"PortVLAN1Click", TCommandFamily::Table, "LLDP-Dot1 Port VLAN Status: ", LldpDot1PortVlanStatusVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"VLANName1Click", TCommandFamily::Feature, "LLDP-Dot1 Configuration VLAN Name Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TLLDPConfigVLANNameForm", &OpenFeatureWindow<TLLDPConfigVLANNameForm, &LLDPConfigVLANNameForm>},
    {"ProtocolVLAN2Click", TCommandFamily::Feature, "LLDP-Dot1 Configuration Protocol VLAN  Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TLLDPConfigProtocolVLANForm", &OpenFeatureWindow<TLLDPConfigProtocolVLANForm, &LLDPConfigProtocolVLANForm>},
    {"Protocol1Click", TCommandFamily::Feature, "LLDP-Dot1 Configuration Protocol Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TLLDPConfigProtocolForm", &OpenFeatureWindow<TLLDPConfigProtocolForm, &LLDPConfigProtocolForm>},
    {"LocalDataTable2Click", TCommandFamily::Table, "LLDP Dot1 Local Data Table", LldpDot1LocalDataVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"VLANName2Click", TCommandFamily::Table, "LLDP-Dot1 Local VLAN Name", LldpDot1LocalVlanNameVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"ProtocolVLAN3Click", TCommandFamily::Table, "LLDP-Dot1 Local Protocol VLAN Table", LldpDot1LocalProtocolVlanVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"Protocol2Click", TCommandFamily::Table, "LLDP-Dot1 Local Protocol Table", LldpDot1LocalProtocolVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"RemoteDataTable1Click", TCommandFamily::Table, "LLDP-Dot1 Remote Data", LldpDot1RemoteDataVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"VLANName3Click", TCommandFamily::Table, "LLDP-Dot1 Remote VLAN Name Table", LldpDot1RemoteVlanNameVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"Protocol3Click", TCommandFamily::Table, "LLDP-Dot1 Remote Protocol VLAN Table", LldpDot1RemoteProtocolVlanVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"Protocol4Click", TCommandFamily::Table, "LLDP-Dot1 Remote Protocol Table", LldpDot1RemoteProtocolVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"PortConfigTable1Click", TCommandFamily::Feature, "LLDP-Dot3 Port Configuration Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TLLDPDot3PortConfigForm", &OpenFeatureWindow<TLLDPDot3PortConfigForm, &LLDPDot3PortConfigForm>},
    {"PortTable4Click", TCommandFamily::Table, "LLDP-Dot3 Local Port Table", LldpDot3LocalPortVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"LinkAggregationTable1Click", TCommandFamily::Feature, "LLDP-Dot3 Local Link Aggregation Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TLLDPDot3LinkAggForm", &OpenFeatureWindow<TLLDPDot3LinkAggForm, &LLDPDot3LinkAggForm>},
    {"MaxFrameSizeTable1Click", TCommandFamily::Table, "LLDP-Dot3 Local Max. Frame Size Table", LldpDot3LocalMaxFrameSizeVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"PortTable5Click", TCommandFamily::Table, "LLDP-Dot3 Remote Port Table", LldpDot3RemotePortVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"PowerTable3Click", TCommandFamily::Table, "LLDP-Dot3 Remote Power Table", LldpDot3RemotePowerVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"LinkAggregationTable2Click", TCommandFamily::Table, "LLDP-Dot3 Remote Link Aggregation Table", LldpDot3RemoteLinkAggregationVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"MaxFrameSizeTable2Click", TCommandFamily::Table, "LLDP-Dot3 Remote Max. Frame Size Table", LldpDot3RemoteMaxFrameSizeVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"Settings2Click", TCommandFamily::Settings, "LLDP-MED System Settings: ", LldpMedSystemSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PortCongurationTable1Click", TCommandFamily::Table, "LLDP-MED Port Configuration Table: ", LldpMedPortConfigurationVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"MediaPolicyTable1Click", TCommandFamily::Table, "LLDP-MED Local Data Media Policy Table: ", LldpMedLocalDataMediaPolicyVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"CapabilitiesTable1Click", TCommandFamily::Table, "LLDP-MED Remote Data Capabilities Table: ", LldpMedRemoteDataCapabilitiesVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"MediaPolicyTable2Click", TCommandFamily::Table, "LLDP-MED Remote Data Media Policy Table: ", LldpMedRemoteDataMediaPolicyVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"InventoryTable1Click", TCommandFamily::Table, "LLDP-MED Remote Data Inventory Table: ", LldpMedRemoteDataInventoryVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"LocationTable1Click", TCommandFamily::Table, "LLDP-MED Remote Data Location Table: ", LldpMedRemoteDataLocationVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"XPoETable1Click", TCommandFamily::Table, "LLDP-MED Remote Data XPoE Table: ", LldpMedRemoteDataXpoeVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"XPoEPSETable1Click", TCommandFamily::Table, "LLDP-MED Remote Data XPoE PSE Table: ", LldpMedRemoteDataXpoePseVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"XPoEPDTable1Click", TCommandFamily::Table, "LLDP-MED Remote Data XPoE PD Table: ", LldpMedRemoteDataXpoePdVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"DeviceControl1Click", TCommandFamily::Settings, "Layer 2 Device Global Settings: ", Layer2DeviceGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "time-out 600", {}, nullptr},
    {"SpanningTreeAlgorithm1Click", TCommandFamily::Feature, "STP Global Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TSpanningTreeAlgorithmForm", &OpenFeatureWindow<TSpanningTreeAlgorithmForm, &SpanningTreeAlgorithmForm>},
    {"Information2Click", TCommandFamily::Feature, "STP Information Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "spanning-tree version read first", {}, "TSTP_Info", &OpenFeatureWindow<TSTP_Info, &STP_Info>},
    {"ConfigurationIdentification1Click", TCommandFamily::Settings, "STP Configuration Identification Settings: ", StpConfigurationIdentificationSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "height + 20 x scale", {}, nullptr},
    {"InstanceInformation1Click", TCommandFamily::Feature, "STP Instance Control Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TMSTPVLANUnitForm", &OpenFeatureWindow<TMSTPVLANUnitForm, &MSTPVLANUnitForm>},
    {"PortStateInformation1Click", TCommandFamily::Feature, "STP Port State Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TMSTPPortStateForm", &OpenFeatureWindow<TMSTPPortStateForm, &MSTPPortStateForm>},
    {"PortMSTPInformation1Click", TCommandFamily::Table, "STP Port MSTP Table: ", StpPortMstpVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PortTableClick", TCommandFamily::Table, "Spanning Tree Port Table: ", SpanningTreePortVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "spanning-tree version read first", {}, nullptr},
    {"Information1Click", TCommandFamily::Settings, "802.1D Information Settings: ", Ieee8021dInformationSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "format variable 2 \"Aging Time (10-1000000)\": \"%i{n10x1000000l7}\"", {}, nullptr},
    {"PortTable1Click", TCommandFamily::Sibling, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "/TBridge_Port"},
    {"ForwardingTable1Click", TCommandFamily::Table, "802.1D Transparent Bridge Forwding Table: ", Ieee8021dTransparentBridgeForwdingVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "Stop button shown; height 450 x scale", {}, nullptr},
    {"StaticTable1Click", TCommandFamily::Sibling, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "/TBridge_StaticFilter"},
    {"PortCounters1Click", TCommandFamily::Feature, "802.1D Transparent Bridge Port Information Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TTpBridgePortInfo_Table", &OpenFeatureWindow<TTpBridgePortInfo_Table, &TpBridgePortInfo_Table>},
    {"TrunkBasicInformation1Click", TCommandFamily::Settings, "Link Aggregation Basic Information Settings: ", LinkAggregationBasicInformationSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PortTrunk2Click", TCommandFamily::Feature, "Link Aggregation Trunk Port Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "no global form pointer", {}, "TPortTrunkForm", &OpenFeatureWindow<TPortTrunkForm, nullptr>},
    {"LACPPortTable1Click", TCommandFamily::Table, "Link Aggregation Port Table: ", LinkAggregationPortVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"StaticFDB1Click", TCommandFamily::Table, "Static FDB Table: ", StaticFdbVarDefs, MVT_UMV, 2, 5, "createAndGo", 5, "destroy", "", {}, nullptr},
    {"FDBSecurity1Click", TCommandFamily::Table, "FDB Security Table: ", FdbSecurityVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"ClearFDBSettings1Click", TCommandFamily::Paged, "Clear FDB Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "fixed width 500; fixed height 300", ClearFDBSettings1Pages, nullptr},
    {"AgentFDBClearAllState1Click", TCommandFamily::Settings, "Clear All FDB", ClearAllFdbVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"ClearFDBbyPort1Click", TCommandFamily::Table, "Clear FDB By Port: ", ClearFdbByPortVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"ClearFDBByVLAN1Click", TCommandFamily::Table, "Clear FDB By VLAN ID: ", ClearFdbByVlanIdVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"AggregatorTable1Click", TCommandFamily::Table, "802.3ad Aggregator Table: ", Ieee8023adAggregatorVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"AggregatorPortList1Click", TCommandFamily::Table, "802.3ad Aggregator Port List Table: ", Ieee8023adAggregatorPortListVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "double-click inert; height 450 x scale", {}, nullptr},
    {"AggreatorPortTable1Click", TCommandFamily::Feature, "802.3ad Aggregator Port Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "owner: main window", {}, "TAggregatorPortTableForm", &OpenFeatureWindow<TAggregatorPortTableForm, &AggregatorPortTableForm>},
    {"NLB1Click", TCommandFamily::Feature, "NLB Multicast FDB Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "owner: main window", {}, "TNLBMulticastFDBForm", &OpenFeatureWindow<TNLBMulticastFDBForm, &NLBMulticastFDBForm>},
    {"XVMTSettings1Click", TCommandFamily::Table, "XVMT Table", XvmtVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"QinQControlState1Click", TCommandFamily::Settings, "Q-in-Q Global Settings: ", QInQGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "format variable 1 \"Inner TPID\": \"%s{Z}\" with validator `NormalizeHex4Edit`; height + 20 x scale", {}, nullptr},
    {"QinQPortTable1Click", TCommandFamily::Table, "Q-in-Q Port Table: ", QInQPortVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "format variable 3 \"TPID\": \"%s{Z}\" with validator `NormalizeHex4Edit`; height 450 x scale; width + 100 x scale", {}, nullptr},
    {"QinQRuleTable1Click", TCommandFamily::Table, "Q-in-Q Port Rule Table: ", QInQPortRuleVarDefs, MVT_UMV, 2, 2, "createAndGo", 2, "destroy", "Edit hidden", {}, nullptr},
    {"VLANTranslateTable1Click", TCommandFamily::Table, "Q-in-Q VLAN Translation Table: ", QInQVlanTranslationVarDefs, MVT_UMV, 2, 5, "createAndGo", 5, "destroy", "Edit hidden", {}, nullptr},
    {"mniDoubleTaggedVLANTranslationSettings1Click", TCommandFamily::Table, "Q-in-Q Double VLAN Translation Table: ", QInQDoubleVlanTranslationVarDefs, MVT_UMV, 3, 6, "createAndGo", 6, "destroy", "Edit hidden", {}, nullptr},
    {"QinQProfileTable1Click", TCommandFamily::Table, "Q-in-Q Profile Table: ", QInQProfileVarDefs, MVT_UMV, 1, 1, "createAndGo", 1, "destroy", "Edit hidden", {}, nullptr},
    {"RuleTable1Click", TCommandFamily::Table, "Q-in-Q Rule Table: ", QInQRuleVarDefs, MVT_UMV, 2, 18, "createAndGo", 18, "destroy", "Edit hidden", {}, nullptr},
    {"PacketStormControl1Click", TCommandFamily::Settings, "Packet Storm Control Global Settings: ", PacketStormControlGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "format variable 2 \"Auto Recover Time\": \"%i{n0x65535l5}\"", {}, nullptr},
    {"PacketStormControlTable1Click", TCommandFamily::Table, "Packet Storm Control Table: ", PacketStormControlVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "format variable 1 \"Threshold\": \"%i{n0x255000l6}\"; format variable 7 \"Time Interval\": \"%i{n5x600l3}\"; height 450 x scale", {}, nullptr},
    {"PoEState1Click", TCommandFamily::Settings, "PoE Mode Setting: ", PoeModeSettingVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "edit width 142 x scale; height + 10 x scale", {}, nullptr},
    {"SystemControl1Click", TCommandFamily::Settings, "PoE System Settings: ", PoeSystemSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"Systeminformation1Click", TCommandFamily::Table, "PoE System Information Table: ", PoeSystemInformationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "double-click inert; height 450 x scale", {}, nullptr},
    {"StackingControlTable1Click", TCommandFamily::Table, "PoE System Stacking Control Table", PoeSystemStackingControlVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"PortControl2Click", TCommandFamily::Table, "PoE Port Settings Table: ", PoePortSettingsVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "format variable 4 \"User Defined\": \"%i{n1000x35000l5}\"; height 450 x scale", {}, nullptr},
    {"Portinformation4Click", TCommandFamily::Table, "PoE Port Information Table: ", PoePortInformationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"GlobalSettings4Click", TCommandFamily::Paged, "Layer 2 Protocol Tunneling Settings", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; fixed height 450", GlobalSettings4Pages, nullptr},
    {"GlobalStateSettings1Click", TCommandFamily::Settings, "L2 Protocol Tunnel Global State Settings: ", L2ProtocolTunnelGlobalStateSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PortEntryTable1Click", TCommandFamily::Table, "L2 Protocol Tunnel Port Entry Table: ", L2ProtocolTunnelPortEntryVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"ThresholdEntryTable1Click", TCommandFamily::Table, "L2 Protocol Tunnel Threshold Entry Table: ", L2ProtocolTunnelThresholdEntryVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"GlobalSettings8Click", TCommandFamily::Settings, "EPRS Global Settings: ", EprsGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "height + 20 x scale", {}, nullptr},
    {"VLANTable5Click", TCommandFamily::Table, "ERPS VLAN Table: ", ErpsVlanVarDefs, MVT_UMV, 1, 24, "createAndGo", 24, "destroy", "", {}, nullptr},
    {"SubRing1Click", TCommandFamily::Table, "ERPS Sub-Ring Settings: ", ErpsSubRingSettingsVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy", "", {}, nullptr},
    {"ConfigurationTable2Click", TCommandFamily::Table, "Local Loopback Configuration Table: ", LocalLoopbackConfigurationVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"ResultTable1Click", TCommandFamily::Table, "Local Loopback Result Table: ", LocalLoopbackResultVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"GlobalSettings16Click", TCommandFamily::Settings, "PTP Global Settings: ", PtpGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "format variable 3 \"Priority 1\": \"%i{n0x255l3}\"; format variable 4 \"Priority 2\": \"%i{n0x255l3}\"; time-out 500", {}, nullptr},
    {"PortTable11Click", TCommandFamily::Table, "PTP Port Table", PtpPortVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"BoundaryPortCFGTable1Click", TCommandFamily::Table, "PTP Boundary Port CFG Table", PtpBoundaryPortCfgVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; format variable 1 \"Announce Interval\": \"%i{n1x16l2}\"; format variable 2 \"Announce Timeout\": \"%i{n2x10l2}\"; format variable 4 \"Delay Request Interval\": \"%i{n0x5l1}\"; format variable 5 \"PDelay Request Interval\": \"%i{n1x32l2}\"", {}, nullptr},
    {"ClockDomainTable1Click", TCommandFamily::Table, "PTP Clock Domain Table", PtpClockDomainVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; format variable 1 \"Number\": \"%i{n0x127l3}\"; format variable 2 \"Name\": \"%s{l32}\"", {}, nullptr},
    {"p2pTransparentPortCFGTable1Click", TCommandFamily::Table, "PTP P2P Transparent Port CFG Table", PtpP2pTransparentPortCfgVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; format variable 1 \"Delay Request Interval\": \"%i{n1x32l2}\"", {}, nullptr},
    {"PTPBoundaryPortInformationTable1Click", TCommandFamily::Table, "PTP Boundary Port Information Table", PtpBoundaryPortInformationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"P2PTransparentPortInformationTable1Click", TCommandFamily::Table, "PTP P2P Transparent Port Information Table", PtpP2pTransparentPortInformationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"E2ETransparentPortInformationTable1Click", TCommandFamily::Table, "PTP E2E Transparent Port Information Table", PtpE2eTransparentPortInformationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"BoundaryClockTable1Click", TCommandFamily::Table, "PTP Boundary Clock Table", PtpBoundaryClockVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"TransparentClockTable1Click", TCommandFamily::Table, "PTP Transparent Clock Table", PtpTransparentClockVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"BoundaryClockParentTable1Click", TCommandFamily::Table, "PTP Boundary Clock Parent Table", PtpBoundaryClockParentVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"ForeignMasterTable1Click", TCommandFamily::Table, "PTP Foreign Master Table", PtpForeignMasterVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"QOSControl1Click", TCommandFamily::Settings, "QoS HOL Prevention Settings: ", QosHolPreventionSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "height + 20 x scale", {}, nullptr},
    {"BandwidthControlTable1Click", TCommandFamily::Table, "QoS Bandwidth Control Table: ", QosBandwidthControlVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "format variable 1 \"RX Rate\": \"%i{Z}\" with validator `ValidateZeroOr64To10240000Edit`; format variable 2 \"TX Rate\": \"%i{Z}\" with validator `ValidateZeroOr64To10240000Edit`", {}, nullptr},
    {"CoSBandwidthControlSettings1Click", TCommandFamily::Feature, "Queue Bandwidth Control Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TCoSBrandwidthctrlForm", &OpenFeatureWindow<TCoSBrandwidthctrlForm, &CoSBrandwidthctrlForm>},
    {"BasicConfigure2Click", TCommandFamily::Feature, "802.1p Basic Information: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TPBridgeConfigForm", &OpenFeatureWindow<TPBridgeConfigForm, &PBridgeConfigForm>},
    {"DefaultUserPrioritiesofEachPort1Click", TCommandFamily::Table, "802.1p Default User Priorities Port Table: ", Ieee8021pDefaultUserPrioritiesPortVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "Stop button shown; height 450 x scale", {}, nullptr},
    {"RegeneratedUserPriorities1Click", TCommandFamily::Table, "Regenerated User Priorities Table: ", RegeneratedUserPrioritiesVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"UserPrioritiesToTrafficClass1Click", TCommandFamily::Table, "802.1p User Priorities To Traffic Class Table: ", Ieee8021pUserPrioritiesToTrafficClassVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "Stop button shown; height 450 x scale", {}, nullptr},
    {"PortOutboundAccessPriorities1Click", TCommandFamily::Table, "Port Outbound Access Priorities: ", PortOutboundAccessPrioritiesVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"GVRP1Click", TCommandFamily::Feature, "802.1p GARP Timer Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TGARPForm", &OpenFeatureWindow<TGARPForm, &GARPForm>},
    {"PortCapbility1Click", TCommandFamily::Feature, "802.1p Port Capability Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TPortCapabilities8021dForm", &OpenFeatureWindow<TPortCapabilities8021dForm, &PortCapabilities8021dForm>},
    {"PortTable2Click", TCommandFamily::Table, "High Capacity Port Table: ", HighCapacityPortVarDefs, MVT_FMV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PortOverFlow1Click", TCommandFamily::Table, "High Capacity Port Overflow Table: ", HighCapacityPortOverflowVarDefs, MVT_FMV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"N8021pDefaultPriorityTable1Click", TCommandFamily::Table, "QoS 802.1p Default Priority Table: ", Qos8021pDefaultPriorityVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"N8021pUserPriorityTable1Click", TCommandFamily::Table, "QoS 802.1p User Priority Table: ", Qos8021pUserPriorityVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"DSCPTrustPortControlTable2Click", TCommandFamily::Table, "QoS DSCP Trust Port Control Table: ", QosDscpTrustPortControlVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale; width + 100 x scale", {}, nullptr},
    {"DSCPMapGlobalControlTable1Click", TCommandFamily::Table, "QoS DSCP Map Global Control Table: ", QosDscpMapGlobalControlVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, "Stop button shown", {}, nullptr},
    {"ScheduleProfileTable1Click", TCommandFamily::Table, "QoS Schedule Profile Table: ", QosScheduleProfileVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"SchedulingTable1Click", TCommandFamily::Table, "QoS Scheduling Table", QosSchedulingVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; format variable 2 \"Weight\": \"%i{n0x127l3}\"", {}, nullptr},
    {"ScheduleGroupTable1Click", TCommandFamily::Table, "QoS Group Table: ", QosGroupVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "Stop button shown", {}, nullptr},
    {"SREDState2Click", TCommandFamily::Settings, "SRED Global Settings: ", SredGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"SREDDropCounterTable2Click", TCommandFamily::Table, "SRED Drop Counter Table: ", SredDropCounterVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale; width + 100 x scale", {}, nullptr},
    {"SREDControlTable2Click", TCommandFamily::Table, "SRED Control Table: ", SredControlVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, "format variable 2 \"Threshold Low\": \"%i{n0x100l3}\"; format variable 3 \"Threshold High\": \"%i{n0x100l3}\"; format variable 4 \"DropRate Low\": \"%i{n1x8}\"; format variable 5 \"DropRate High\": \"%i{n1x8}\"; height 450 x scale; width + 100 x scale", {}, nullptr},
    {"N8021pMapColorControlTable1Click", TCommandFamily::Table, "802.1p Map Settings: ", Ieee8021pMapSettingsVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, "height 450 x scale; width + 100 x scale", {}, nullptr},
    {"SREDColorMapControlTable1Click", TCommandFamily::Table, "DSCP Trusted Port Control Table: ", DscpTrustedPortControlVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale; width + 100 x scale", {}, nullptr},
    {"DSCPMapControlTable2Click", TCommandFamily::Table, "SRED DSCP Map Control Table: ", SredDscpMapControlVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, "height 450 x scale; width + 100 x scale", {}, nullptr},
    {"GlobalSettings5Click", TCommandFamily::Settings, "IGMP Proxy Global Settings: ", IgmpProxyGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"GroupTable3Click", TCommandFamily::Feature, "IGMP Proxy Group Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "`McastProxyGroupType` := 1 first", {}, "TMcastProxyGroupForm", &OpenFeatureWindow<TMcastProxyGroupForm, &McastProxyGroupForm>},
    {"UpstreamInterfaceTable1Click", TCommandFamily::Feature, "IGMP Proxy Upstream Interface Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TIGMPSnoopingProxyUpstreamInterfaceForm", &OpenFeatureWindow<TIGMPSnoopingProxyUpstreamInterfaceForm, &IGMPSnoopingProxyUpstreamInterfaceForm>},
    {"DownstreamInterfaceTable1Click", TCommandFamily::Table, "IGMP Proxy Downstream Interface Table", IgmpProxyDownstreamInterfaceVarDefs, MVT_UMV, 1, 1, "createAndGo", 1, "destroy", "caption: title, \": \" and the agent address; Edit hidden", {}, nullptr},
    {"IGMPGeneral1Click", TCommandFamily::Settings, "IGMP Snooping Global Settings: ", IgmpSnoopingGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"ForwardingTable2Click", TCommandFamily::Feature, "IGMP Snooping Forwarding Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TIGMPSnoopingForwardingForm", &OpenFeatureWindow<TIGMPSnoopingForwardingForm, &IGMPSnoopingForwardingForm>},
    {"GroupTable1Click", TCommandFamily::Feature, "IGMP Snooping Group Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TIGMPSnoopingGroupForm", &OpenFeatureWindow<TIGMPSnoopingGroupForm, &IGMPSnoopingGroupForm>},
    {"VLANStatisticCounterTable1Click", TCommandFamily::Table, "IGMP Snooping VLAN Statistic Counter Table: ", IgmpSnoopingVlanStatisticCounterVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"VLANStatisticCounterTable2Click", TCommandFamily::Table, "IGMP Snooping Port Statistic Counter Table: ", IgmpSnoopingPortStatisticCounterVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "double-click inert; height 450 x scale", {}, nullptr},
    {"FilterCPU1Click", TCommandFamily::Table, "IGMP Snooping Filter Layer 3 Control Packets Table", IgmpSnoopingFilterLayer3ControlPacketsVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"HostTable2Click", TCommandFamily::Table, "IGMP Snooping Host Table", IgmpSnoopingHostVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"ControlTable4Click", TCommandFamily::Table, "IGMP Snooping Control Table: ", IgmpSnoopingControlVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"StaticGroupTable1Click", TCommandFamily::Feature, "IGMP Snooping Static Group Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TIGMPSnoopingStaticGroupForm", &OpenFeatureWindow<TIGMPSnoopingStaticGroupForm, &IGMPSnoopingStaticGroupForm>},
    {"DataDrivenlearningGroupTable1Click", TCommandFamily::Feature, "IGMP Snooping Data Driven Learning Group Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TIGMPSnoopingDataDrivenLearingGroupForm", &OpenFeatureWindow<TIGMPSnoopingDataDrivenLearingGroupForm, &IGMPSnoopingDataDrivenLearingGroupForm>},
    {"RouterPorts2Click", TCommandFamily::Feature, "IGMP Snooping Router Ports Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TIGMPRouterPortsForm", &OpenFeatureWindow<TIGMPRouterPortsForm, &IGMPRouterPortsForm>},
    {"DynamicRouterAddressTable1Click", TCommandFamily::Table, "IGMP Snooping Dynamic Router Address Table: ", IgmpSnoopingDynamicRouterAddressVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"VLANRateLimitTable1Click", TCommandFamily::Table, "IGMP Snooping VLAN Rate Limit Table: ", IgmpSnoopingVlanRateLimitVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "format row 1 \"Rate Limit\": \"%i{n0x1000l4}\"; height 450 x scale", {}, nullptr},
    {"PortRateLimitTable1Click", TCommandFamily::Table, "IGMP Snooping Port Rate Limit Table: ", IgmpSnoopingPortRateLimitVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "format row 1 \"Rate Limit\": \"%i{n0x1000l4}\"; height 450 x scale", {}, nullptr},
    {"IGMPMulticastVLANTable1Click", TCommandFamily::Feature, "IGMP Snooping Multicast VLAN Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TIGMPMulticastVlanForm", &OpenFeatureWindow<TIGMPMulticastVlanForm, &IGMPMulticastVlanForm>},
    {"IGMPMulticastVLANGroup1Click", TCommandFamily::Table, "IGMP Snooping Multicast VLAN Group Table: ", IgmpSnoopingMulticastVlanGroupVarDefs, MVT_UMV, 1, 2, "createAndGo", 2, "destroy", "Edit hidden; double-click inert", {}, nullptr},
    {"MulticastVLANGroupAddressTable1Click", TCommandFamily::Table, "IGMP Snooping Multicast VLAN Group Proflie Address Table: ", IgmpSnoopingMulticastVlanGroupProflieAddressVarDefs, MVT_UMV, 4, 4, "createAndGo", 4, "destroy", "Edit hidden; double-click inert", {}, nullptr},
    {"GlobalSettings6Click", TCommandFamily::Settings, "MLD Proxy Global Settings: ", MldProxyGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"GroupTable4Click", TCommandFamily::Feature, "MLD Proxy Group Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "`McastProxyGroupType` := 2 first", {}, "TMcastProxyGroupForm", &OpenFeatureWindow<TMcastProxyGroupForm, &McastProxyGroupForm>},
    {"UpstreamInterfaceTable2Click", TCommandFamily::Feature, "MLD Proxy Upstream Interface Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TMLDSnoopingProxyUpstreamInterfaceForm", &OpenFeatureWindow<TMLDSnoopingProxyUpstreamInterfaceForm, &MLDSnoopingProxyUpstreamInterfaceForm>},
    {"DownstreamInterfaceTable2Click", TCommandFamily::Table, "MLD Proxy Downstream Interface Table", MldProxyDownstreamInterfaceVarDefs, MVT_UMV, 1, 1, "createAndGo", 1, "destroy", "caption: title, \": \" and the agent address; Edit hidden", {}, nullptr},
    {"IGMPSnoopingManagement2Click", TCommandFamily::Settings, "MLD Snooping Global Settings: ", MldSnoopingGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"ForwardingTable3Click", TCommandFamily::Feature, "MLD Snooping Forwarding Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TMLDSnoopingForwardingTableForm", &OpenFeatureWindow<TMLDSnoopingForwardingTableForm, &MLDSnoopingForwardingTableForm>},
    {"GroupTable2Click", TCommandFamily::Feature, "MLD Snooping Group Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TMLDSnoopingGroupForm", &OpenFeatureWindow<TMLDSnoopingGroupForm, &MLDSnoopingGroupForm>},
    {"VLANStatisticCounterTable3Click", TCommandFamily::Table, "MLD Snooping VLAN Statistic Counter Table: ", MldSnoopingVlanStatisticCounterVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"PortStatisticCounterTable1Click", TCommandFamily::Table, "MLD Snooping Port Statistic Counter Table: ", MldSnoopingPortStatisticCounterVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "double-click inert; height 450 x scale", {}, nullptr},
    {"HostTable3Click", TCommandFamily::Table, "MLD Snooping Host Table", MldSnoopingHostVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"ControlTable5Click", TCommandFamily::Table, "MLD Snooping Control Table: ", MldSnoopingControlVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"StaticGroupTable2Click", TCommandFamily::Feature, "MLD Snooping Static Group Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TMLDSnoopingStaticGroupForm", &OpenFeatureWindow<TMLDSnoopingStaticGroupForm, &MLDSnoopingStaticGroupForm>},
    {"DataDrivenLearningGroupTable2Click", TCommandFamily::Feature, "MLD Snooping Data Driven Learning Group Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TMLDSnoopingDataDrivenLearingGroupForm", &OpenFeatureWindow<TMLDSnoopingDataDrivenLearingGroupForm, &MLDSnoopingDataDrivenLearingGroupForm>},
    {"RouterPorts3Click", TCommandFamily::Feature, "MLD Snooping Router Ports Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TMLDRouterProtsForm", &OpenFeatureWindow<TMLDRouterProtsForm, &MLDRouterProtsForm>},
    {"DynamicRouterAddressTable2Click", TCommandFamily::Table, "MLD Snooping Dynamic Router Address Table: ", MldSnoopingDynamicRouterAddressVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"VLANRateLimitTable2Click", TCommandFamily::Table, "MLD Snooping VLAN Rate Limit Table: ", MldSnoopingVlanRateLimitVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "format row 1 \"Rate Limit\": \"%i{n0x1000l4}\"; height 450 x scale", {}, nullptr},
    {"PortRateLimitTable2Click", TCommandFamily::Table, "MLD Snooping Port Rate Limit Table: ", MldSnoopingPortRateLimitVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "format row 1 \"Rate Limit\": \"%i{n0x1000l4}\"; height 450 x scale", {}, nullptr},
    {"MulticastVLANTable1Click", TCommandFamily::Feature, "MLD Snooping Multicast VLAN Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TmldMulticastVlanForm", &OpenFeatureWindow<TmldMulticastVlanForm, &mldMulticastVlanForm>},
    {"MulticastVLANGroupTable1Click", TCommandFamily::Table, "MLD Snooping Multicast VLAN Group Table: ", MldSnoopingMulticastVlanGroupVarDefs, MVT_UMV, 1, 2, "createAndGo", 2, "destroy", "Edit hidden; double-click inert", {}, nullptr},
    {"MulticastVLANGroupAddressTable2Click", TCommandFamily::Table, "MLD Snooping Multicast VLAN Group Profile Address Table: ", MldSnoopingMulticastVlanGroupProfileAddressVarDefs, MVT_UMV, 4, 4, "createAndGo", 4, "destroy", "Edit hidden", {}, nullptr},
    {"MulticastFilterProfileTable1Click", TCommandFamily::Table, "Multicast Filter Profile Table: ", MulticastFilterProfileVarDefs, MVT_UMV, 1, 2, "createAndGo", 2, "destroy", "Edit hidden; double-click inert", {}, nullptr},
    {"MulticastFilterProfileAddressTable1Click", TCommandFamily::Table, "Multicast Filter Profile Address Table: ", MulticastFilterProfileAddressVarDefs, MVT_UMV, 3, 3, "createAndGo", 3, "destroy", "Edit hidden; double-click inert", {}, nullptr},
    {"PortGroupTable1Click", TCommandFamily::Table, "Multicast Filter Port Group Table: ", MulticastFilterPortGroupVarDefs, MVT_UMV, 2, 2, "createAndGo", 2, "destroy", "Edit hidden", {}, nullptr},
    {"PortAccessTable1Click", TCommandFamily::Table, "Multicast Filter Port Access Table: ", MulticastFilterPortAccessVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"MulticastFilterPortMaxGroupTable1Click", TCommandFamily::Table, "Multicast Filter Port Max Group Table: ", MulticastFilterPortMaxGroupVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"VLANGroupTable1Click", TCommandFamily::Table, "Multicast Filter VLAN Group Table: ", MulticastFilterVlanGroupVarDefs, MVT_UMV, 2, 2, "createAndGo", 2, "destroy", "Edit hidden", {}, nullptr},
    {"VLANAccessTable1Click", TCommandFamily::Table, "Multicast Filter VLAN Access Table: ", MulticastFilterVlanAccessVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"VLANMaxGroupTable1Click", TCommandFamily::Table, "Multicast Filter VLAN Max Group Table: ", MulticastFilterVlanMaxGroupVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"IPv6ProfileInformationTable1Click", TCommandFamily::Table, "Multicast Filter IPv6 Profile Table: ", MulticastFilterIpv6ProfileVarDefs, MVT_UMV, 1, 2, "createAndGo", 2, "destroy", "", {}, nullptr},
    {"IPv6ProfileControlTable1Click", TCommandFamily::Table, "Multicast Filter IPv6 Profile Address Table: ", MulticastFilterIpv6ProfileAddressVarDefs, MVT_UMV, 3, 3, "createAndGo", 3, "destroy", "Edit hidden", {}, nullptr},
    {"IPv6PortGroupTable1Click", TCommandFamily::Table, "Multicast Filter IPv6 Port Group Table: ", MulticastFilterIpv6PortGroupVarDefs, MVT_UMV, 2, 2, "createAndGo", 2, "destroy", "Edit hidden", {}, nullptr},
    {"IPv6PortAccessTable1Click", TCommandFamily::Table, "Multicast Filter IPv6 Port Access Table: ", MulticastFilterIpv6PortAccessVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"IPv61Click", TCommandFamily::Table, "Multicast Filter IPv6 Port Max Group Table: ", MulticastFilterIpv6PortMaxGroupVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"IPv6VLANGroupTable1Click", TCommandFamily::Table, "Multicast Filter IPv6 VLAN Group Table: ", MulticastFilterIpv6VlanGroupVarDefs, MVT_UMV, 2, 2, "createAndGo", 2, "destroy", "Edit hidden", {}, nullptr},
    {"IPv6VLANAccessTable1Click", TCommandFamily::Table, "Multicast Filter IPv6 VLAN Access Table: ", MulticastFilterIpv6VlanAccessVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"IPv6VLANMaxGroupTable1Click", TCommandFamily::Table, "Multicast Filter IPv6 VLAN Max Group Table: ", MulticastFilterIpv6VlanMaxGroupVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"MulticastFilter1Click", TCommandFamily::Table, "Multicast Filter VLAN Mode Table: ", MulticastFilterVlanModeVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "editor rows width 180; height 450 x scale", {}, nullptr},
    {"GlobalSettings7Click", TCommandFamily::Settings, "IP Multicast VLAN Replication Global Settings: ", IpMulticastVlanReplicationGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"InformationTable1Click", TCommandFamily::Table, "IP Multicast VLAN Replication Information Table: ", IpMulticastVlanReplicationInformationVarDefs, MVT_UMV, 4, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"ReplicationTable1Click", TCommandFamily::Table, "IP Multicast VLAN Replication Table", IpMulticastVlanReplicationVarDefs, MVT_UMV, 1, 2, "createAndGo", 2, "destroy", "caption: title, \": \" and the agent address", {}, nullptr},
    {"SourceTable1Click", TCommandFamily::Table, "IP Multicast VLAN Replication Source Table: ", IpMulticastVlanReplicationSourceVarDefs, MVT_UMV, 6, 6, "createAndGo", 6, "destroy", "Edit hidden", {}, nullptr},
    {"DestinationTable1Click", TCommandFamily::Table, "IP Multicast VLAN Replication Destination Table", IpMulticastVlanReplicationDestinationVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy", "caption: title, \": \" and the agent address", {}, nullptr},
    {"DeviceCtrl1Click", TCommandFamily::Settings, "Layer 3 Device Global Settings: ", Layer3DeviceGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"AllInterfaceState1Click", TCommandFamily::Settings, "All Interface State Settings: ", AllInterfaceStateSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"IPControlTable1Click", TCommandFamily::Feature, "IP Control Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TIpCtrlForm", &OpenFeatureWindow<TIpCtrlForm, &IpCtrlForm>},
    {"IPv6ControlTable1Click", TCommandFamily::Table, "IPv6 Control Table: ", Ipv6ControlVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"IPv6AddressControl1Click", TCommandFamily::Table, "IPv6 Address Control Table: ", Ipv6AddressControlVarDefs, MVT_UMV, 3, 7, "createAndGo", 7, "destroy", "height 450 x scale", {}, nullptr},
    {"IPForwardingTable1Click", TCommandFamily::Table, "IP FDB Information Table: ", IpFdbInformationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"LoopBackControlTable1Click", TCommandFamily::Table, "Loopback Control Table: ", LoopbackControlVarDefs, MVT_UMV, 1, 5, "createAndGo", 5, "destroy", "", {}, nullptr},
    {"IPStaticRoutingtable1Click", TCommandFamily::Feature, "IP Static Routing Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TIpStaticRouteForm", &OpenFeatureWindow<TIpStaticRouteForm, &IpStaticRouteForm>},
    {"IPStaticTunnelTable1Click", TCommandFamily::Table, "IP Static Tunnel Table: ", IpStaticTunnelVarDefs, MVT_UMV, 3, 3, "createAndGo", 3, "destroy", "Edit hidden; double-click inert", {}, nullptr},
    {"IPMulticastStaticRoute1Click", TCommandFamily::Table, "IP Multicast Static Route Table", IpMulticastStaticRouteVarDefs, MVT_FMV, 2, 3, "createAndGo", 3, "destroy", "caption: title, \": \" and the agent address; Edit hidden", {}, nullptr},
    {"InterfaceTable3Click", TCommandFamily::Table, "IP Tunnel Interface Table: ", IpTunnelInterfaceVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"InterfaceConfigureTable1Click", TCommandFamily::Table, "IP Tunnel Interface Configure: ", IpTunnelInterfaceConfigureVarDefs, MVT_UMV, 5, 6, "createAndGo", 6, "destroy", "Edit hidden; double-click inert", {}, nullptr},
    {"IPv6TunnelTable1Click", TCommandFamily::Table, "IPv6 Static Route Tunnel Table: ", Ipv6StaticRouteTunnelVarDefs, MVT_UMV, 3, 3, "createAndGo", 3, "destroy", "Edit hidden; double-click inert", {}, nullptr},
    {"RouteRedistributionTable1Click", TCommandFamily::Feature, "Route Redistribute Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "owner: main window", {}, "TRouteRedistributForm", &OpenFeatureWindow<TRouteRedistributForm, &RouteRedistributForm>},
    {"RoutePreferenceTable1Click", TCommandFamily::Settings, "Route Preference Settings: ", RoutePreferenceSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "time-out 1000", {}, nullptr},
    {"RouteInformation1Click", TCommandFamily::Settings, "CIDR Route Information: ", CidrRouteInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"RouteTable2Click", TCommandFamily::Table, "CIDR Route Table: ", CidrRouteVarDefs, MVT_FMV, 6, -1, nullptr, -1, nullptr, "Stop button shown; double-click inert", {}, nullptr},
    {"MD5InformationTable1Click", TCommandFamily::Table, "MD5 Information Table: ", Md5InformationVarDefs, MVT_UMV, 1, 2, "createAndGo", 2, "destroy", "format row 0 \"Key ID\": \"%i{n1x255l3}\"; format row 1 \"Key\": \"%s{l16}\"; masked row 1 \"Key\"", {}, nullptr},
    {"IPv6StaticRoute1Click", TCommandFamily::Feature, "IPv6 Static Route Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TIpv6StaticRouteForm", &OpenFeatureWindow<TIpv6StaticRouteForm, &Ipv6StaticRouteForm>},
    {"PolicyRoute1Click", TCommandFamily::Feature, "Policy Route Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TPolicyRouteForm", &OpenFeatureWindow<TPolicyRouteForm, &PolicyRouteForm>},
    {"RIPTimeSettings1Click", TCommandFamily::Settings, "RIP Time Settings: ", RipTimeSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"RIP2RFC17241Click", TCommandFamily::Paged, "RIP2 Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "fixed width 600 (before the pages); fixed height 600 (before the pages)", RIP2RFC17241Pages, nullptr},
    {"RIPng1Click", TCommandFamily::Paged, "RIPng Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "fixed height 250", RIPng1Pages, nullptr},
    {"OSPFGeneral1Click", TCommandFamily::Settings, "OSPF Global Settings: ", OspfGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "time-out 600", {}, nullptr},
    {"OSPFGeneral2Click", TCommandFamily::Paged, "OSPF Area Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "fixed height 450", OSPFGeneral2Pages, nullptr},
    {"LsdbInformation1Click", TCommandFamily::Paged, "OSPF Link State Database Information: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "fixed width 600; fixed height 400", LsdbInformation1Pages, nullptr},
    {"NeighborInformation1Click", TCommandFamily::Paged, "OSPF Neighbor Information Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", NeighborInformation1Pages, nullptr},
    {"InterfaceTable1Click", TCommandFamily::Table, "OSPF Interface Table:", OspfInterfaceVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, "format row 5 \"Priority\": \"%i{n0x255l3}\"; format row 8 \"Hello Interval\": \"%i{n1x65535l5}\"; format row 9 \"Dead Interval\": \"%i{n1x65535l5}\"; format row 10 \"Poll Interval\": \"%i{n1x65535l5}\"; height - 50 x scale", {}, nullptr},
    {"VirtualInterfaceTable1Click", TCommandFamily::Table, "OSPF Virtual Interface Table: ", OspfVirtualInterfaceVarDefs, MVT_UMV, 2, 11, "createAndGo", 11, "destroy", "format row 0 \"Area ID\": \"%s{l16}\"; format row 1 \"Neighbor\": \"%s{l16}\"; format row 2 \"Transit Delay\": \"%i{n0x3600l4}\"; format row 3 \"Retransmit Interval\": \"%i{n0x3600l4}\"; format row 4 \"Hello Interval\": \"%i{n1x65535l5}\"; format row 5 \"Retransmit Dead Interval\": \"%i{n0x2147483647l10}\"; format row 9 \"Authentication Key\": \"%s{l256}\"; format row 10 \"Authentication Key ID\": \"%i{n0x255l3}\"", {}, nullptr},
    {"HostTable1Click", TCommandFamily::Table, "OSPF Host Table: ", OspfHostVarDefs, MVT_UMV, 2, 4, "createAndGo", 4, "destroy", "", {}, nullptr},
    {"MetricTable1Click", TCommandFamily::Table, "OSPF Interface Metric Table: ", OspfInterfaceMetricVarDefs, MVT_UMV, 3, 4, "createAndGo", 4, "destroy", "", {}, nullptr},
    {"GlobalSettings11Click", TCommandFamily::Settings, "OSPFv3 Global Settings: ", Ospfv3GlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"AreaTable1Click", TCommandFamily::Table, "OSPFv3 Area Table: ", Ospfv3AreaVarDefs, MVT_UMV, 1, 8, "createAndGo", 8, "destroy", "", {}, nullptr},
    {"ASLSDBTable2Click", TCommandFamily::Table, "OSPFv3 AS-LSDB Table: ", Ospfv3AsLsdbVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"AreaLSDBTable1Click", TCommandFamily::Table, "OSPFv3 Area LSDB Table: ", Ospfv3AreaLsdbVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"LinkLSDBTable2Click", TCommandFamily::Table, "OSPFv3 Link LSDB Table: ", Ospfv3LinkLsdbVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"InterfaceTable4Click", TCommandFamily::Table, "OSPFv3 Interface Table: ", Ospfv3InterfaceVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"VirtualInterfaceTable2Click", TCommandFamily::Table, "OSPFv3 Virtual Interface Table: ", Ospfv3VirtualInterfaceVarDefs, MVT_UMV, 2, 10, "createAndGo", 10, "destroy", "", {}, nullptr},
    {"NeighborTable2Click", TCommandFamily::Table, "OSPFv3 Neighbor Table: ", Ospfv3NeighborVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"VirtualNeighborTable1Click", TCommandFamily::Table, "OSPFv3 Virtual Neighbor Table: ", Ospfv3VirtualNeighborVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"AreaAggregateTable1Click", TCommandFamily::Table, "OSPFv3 Area Aggregate Table: ", Ospfv3AreaAggregateVarDefs, MVT_UMV, 5, 5, "createAndGo", 5, "destroy", "", {}, nullptr},
    {"VirtualLinkLSDBTable2Click", TCommandFamily::Table, "OSPFv3 Virtual Link LSDB Table: ", Ospfv3VirtualLinkLsdbVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"OSPFECMPManagement1Click", TCommandFamily::Settings, "OSPF ECMP Information: ", OspfEcmpInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"GlobalSettings12Click", TCommandFamily::Settings, "VRRP Global Settings: ", VrrpGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"Operation1Click", TCommandFamily::Table, "VRRP Operation Table: ", VrrpOperationVarDefs, MVT_UMV, 2, 15, "createAndGo", 15, "destroy", "", {}, nullptr},
    {"VirtualRouteAddress1Click", TCommandFamily::Table, "VRRP Virtual Route Address Table: ", VrrpVirtualRouteAddressVarDefs, MVT_FMV, 3, 3, "createAndGo", 3, "destroy", "Add hidden; Delete hidden; Edit hidden; double-click inert", {}, nullptr},
    {"ErrorStatistics1Click", TCommandFamily::Settings, "VRRP Error Statistics Information: ", VrrpErrorStatisticsInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"VirtualRouteStatistics1Click", TCommandFamily::Table, "VRRP Virtual Router Statistics Table: ", VrrpVirtualRouterStatisticsVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"GlobalInformation1Click", TCommandFamily::Settings, "BGP4 Global Information: ", Bgp4GlobalInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PeerTable2Click", TCommandFamily::Table, "BGP4 Peer Table: ", Bgp4PeerVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"PathAttributeTable1Click", TCommandFamily::Table, "BGP4 Path Attribute Table: ", Bgp4PathAttributeVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"DNSBasicConfiguration1Click", TCommandFamily::Settings, "DNS Relay Global Settings: ", DnsRelayGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"DNSControlTable1Click", TCommandFamily::Feature, "DNS Relay Static Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TDNSCtrlForm", &OpenFeatureWindow<TDNSCtrlForm, &DNSCtrlForm>},
    {"GlobalSettings14Click", TCommandFamily::Settings, "DNS Resolver Global Settings: ", DnsResolverGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"StaticNameServerTable1Click", TCommandFamily::Table, "DNS Resolver Static Name Server Table: ", DnsResolverStaticNameServerVarDefs, MVT_UMV, 1, 1, "createAndGo", 1, "destroy", "Edit hidden; double-click inert", {}, nullptr},
    {"DynamicNameServerTable1Click", TCommandFamily::Table, "DNS Resolver Dynamic Name Server Table: ", DnsResolverDynamicNameServerVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"StaticHostTable1Click", TCommandFamily::Table, "DNS Resolver Static Host Table: ", DnsResolverStaticHostVarDefs, MVT_UMV, 1, 1, "createAndGo", 1, "destroy", "Edit hidden; double-click inert", {}, nullptr},
    {"DynamicHostTable1Click", TCommandFamily::Table, "DNS Resolver Dynamic Host Table", DnsResolverDynamicHostVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"InterfaceTable2Click", TCommandFamily::Table, "IGMPv3 Interface Table: ", Igmpv3InterfaceVarDefs, MVT_UMV, 2, 4, "createAndGo", 4, "destroy", "Tag 100 on row 4 \"State\"; Add hidden; Delete hidden", {}, nullptr},
    {"CacheTable1Click", TCommandFamily::Table, "IGMPv3 Cache Table: ", Igmpv3CacheVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, "double-click inert", {}, nullptr},
    {"SourceListTable1Click", TCommandFamily::Table, "IGMPv3 Source List Table", Igmpv3SourceListVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; double-click inert", {}, nullptr},
    {"CheckSubscriberSource1Click", TCommandFamily::Table, "IGMPv3 Check Subscriber Source Table", Igmpv3CheckSubscriberSourceVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"IGMPStaticGroupTable1Click", TCommandFamily::Table, "IGMPv3 Static Group Table: ", Igmpv3StaticGroupVarDefs, MVT_UMV, 2, 2, "createAndGo", 2, "destroy", "Edit hidden; double-click inert", {}, nullptr},
    {"RouterInterfaceTable1Click", TCommandFamily::Table, "MLD Router Interface Table: ", MldRouterInterfaceVarDefs, MVT_UMV, 2, 4, "createAndGo", 4, "destroy", "Tag 100 on row 4 \"State\"; Add hidden; Delete hidden", {}, nullptr},
    {"RouterCacheTable1Click", TCommandFamily::Table, "MLD Router Cache Table: ", MldRouterCacheVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, "double-click inert", {}, nullptr},
    {"InverseRouterCacheTable1Click", TCommandFamily::Table, "MLD Inverse Router Cache Table: ", MldInverseRouterCacheVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, "double-click inert", {}, nullptr},
    {"RouterSourceListTable1Click", TCommandFamily::Table, "MLD Router Source List Table", MldRouterSourceListVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; double-click inert", {}, nullptr},
    {"DVMRPInterfaceTable1Click", TCommandFamily::Table, "DVMRP Interface Table: ", DvmrpInterfaceVarDefs, MVT_UMV, 1, 5, "createAndGo", 5, "destroy", "Tag 100 on row 5 \"Row Status\"; Add hidden; Delete hidden", {}, nullptr},
    {"DVMRP1Click", TCommandFamily::Paged, "DVMRP Information Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "fixed width 650; fixed height 400", DVMRP1Pages, nullptr},
    {"GlobalState2Click", TCommandFamily::Settings, "PIM Global State Settings: ", PimGlobalStateSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PIMInformation1Click", TCommandFamily::Sibling, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "/TLayer3_PIM"},
    {"RendezvousPointsInformation1Click", TCommandFamily::Paged, "PIM Multicast Route Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "fixed width 600; fixed height 400", RendezvousPointsInformation1Pages, nullptr},
    {"PIMCBSRInformation1Click", TCommandFamily::Settings, "PIM C_BSR Information Management: ", PimCBsrInformationManagementVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PIMCBSRTable1Click", TCommandFamily::Table, "PIM C_BSR Table: ", PimCBsrVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"PIMCandidateRPManagement1Click", TCommandFamily::Settings, "PIM Candidate RP Management: ", PimCandidateRpManagementVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PIMCandidateRPTable1Click", TCommandFamily::Table, "PIM Candidate RP Table", PimCandidateRpVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy", "Edit hidden; double-click inert; caption: title, \":\" and the agent address", {}, nullptr},
    {"PIMSPTManagement1Click", TCommandFamily::Settings, "PIM SPT Settings: ", PimSptSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PIMRegisterChecksumIncludingDataTable1Click", TCommandFamily::Table, "PIM Register Checksum Including Data Information Table", PimRegisterChecksumIncludingDataInformationVarDefs, MVT_FMV, 1, 1, "createAndGo", 1, "destroy", "Edit hidden; double-click inert; caption: title, \": \" and the agent address; height 450 x scale", {}, nullptr},
    {"PIMInformationManagement1Click", TCommandFamily::Feature, "PIM Information Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TPIMmgmtInform", &OpenFeatureWindow<TPIMmgmtInform, &PIMmgmtInform>},
    {"PIMInformationTable1Click", TCommandFamily::Table, "PIM Information Table: ", PimInformationVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"RPBootStrapRouter1Click", TCommandFamily::Settings, "PIM RP Boot Strap Router Information: ", PimRpBootStrapRouterInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PIMStaticRPTable1Click", TCommandFamily::Table, "PIM Static RP Table", PimStaticRpVarDefs, MVT_UMV, 3, 3, "createAndGo", 3, "destroy", "Edit hidden; double-click inert; caption: title, \": \" and the agent address; height 450 x scale", {}, nullptr},
    {"NeighborTable1Click", TCommandFamily::Table, "PIM Neighbor Table: ", PimNeighborVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"IPMulticastRouteGroupTable1Click", TCommandFamily::Table, "PIM IP Multicast Route Group Table: ", PimMulticastRouteSettingsMulticastRouteVarDefs, MVT_UMV, 3, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"RPSetTable1Click", TCommandFamily::Table, "PIM SM RP Set Table: ", PimSmRpSetVarDefs, MVT_UMV, 4, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"GlobalState3Click", TCommandFamily::Settings, "PIM SSM Global State Settings: ", PimSsmGlobalStateSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"SSMRangeTable1Click", TCommandFamily::Table, "PIM SSM Range Table: ", PimSsmRangeVarDefs, MVT_UMV, 2, 2, "createAndGo", 2, "destroy", "Edit hidden", {}, nullptr},
    {"ManagementInformationSettings1Click", TCommandFamily::Settings, "PIM SSM Management Information Settings: ", PimSsmManagementInformationSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"BasicInformation2Click", TCommandFamily::Settings, "PIM for IPv6 Basic Information Settings: ", PimForIpv6BasicInformationSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"InterfaceTable6Click", TCommandFamily::Table, "PIM for IPv6 Interface Table: ", PimForIpv6InterfaceVarDefs, MVT_UMV, 2, 22, "createAndGo", 22, "destroy", "Tag 100 on row 22 \"Row Status\"; Add hidden; Delete hidden", {}, nullptr},
    {"NeighborTable3Click", TCommandFamily::Table, "PIM for IPv6 Neighbor Table: ", PimForIpv6NeighborVarDefs, MVT_UMV, 3, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"NeighborSecondaryAddressTable1Click", TCommandFamily::Table, "PIM for IPv6 Neighbor Secondary Address Table: ", PimForIpv6NeighborSecondaryAddressVarDefs, MVT_UMV, 4, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"StarGroupTable1Click", TCommandFamily::Table, "PIM for IPv6 Star Group Table: ", PimForIpv6StarGroupVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, "double-click inert; time-out 500", {}, nullptr},
    {"StarGroupInterfaceTable1Click", TCommandFamily::Table, "PIM for IPv6 Star Group Interface Table: ", PimForIpv6StarGroupInterfaceVarDefs, MVT_UMV, 3, -1, nullptr, -1, nullptr, "double-click inert", {}, nullptr},
    {"SourceGroupTable1Click", TCommandFamily::Table, "PIM for IPv6 Source Group Table: ", PimForIpv6SourceGroupVarDefs, MVT_UMV, 3, -1, nullptr, -1, nullptr, "double-click inert; time-out 500", {}, nullptr},
    {"SourceGroupInterfaceTable1Click", TCommandFamily::Table, "PIM for IPv6 Source Group Interface Table: ", PimForIpv6SourceGroupInterfaceVarDefs, MVT_UMV, 4, -1, nullptr, -1, nullptr, "double-click inert", {}, nullptr},
    {"SourceGroupRptTable1Click", TCommandFamily::Table, "PIM for IPv6 Source Group RPT Table: ", PimForIpv6SourceGroupRptVarDefs, MVT_UMV, 3, -1, nullptr, -1, nullptr, "double-click inert; time-out 500", {}, nullptr},
    {"SourceGroupRptInterfaceTable1Click", TCommandFamily::Table, "PIM for IPv6 Source Group RPT Interface Table: ", PimForIpv6SourceGroupRptInterfaceVarDefs, MVT_UMV, 4, -1, nullptr, -1, nullptr, "double-click inert", {}, nullptr},
    {"StaticRPTable1Click", TCommandFamily::Table, "PIM for IPv6 Static RP Table: ", PimForIpv6StaticRpVarDefs, MVT_UMV, 3, 6, "createAndGo", 6, "destroy", "Edit hidden", {}, nullptr},
    {"GroupMappingTable1Click", TCommandFamily::Table, "PIM for IPv6 Group Mapping Table: ", PimForIpv6GroupMappingVarDefs, MVT_UMV, 6, -1, nullptr, -1, nullptr, "double-click inert", {}, nullptr},
    {"GlobalStateSettings2Click", TCommandFamily::Settings, "IP Multicast Route Global State Settings: ", IpMulticastRouteGlobalStateSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"RouteTable1Click", TCommandFamily::Table, "IP Multicast Route Table: ", IpMulticastRouteVarDefs, MVT_UMV, 3, -1, nullptr, -1, nullptr, "double-click inert", {}, nullptr},
    {"NextHopTable1Click", TCommandFamily::Table, "IP Multicast Route Next Hop Table: ", IpMulticastRouteNextHopVarDefs, MVT_UMV, 5, -1, nullptr, -1, nullptr, "double-click inert", {}, nullptr},
    {"InterfaceTable5Click", TCommandFamily::Table, "IP Multicast Route Interface Table: ", IpMulticastRouteInterfaceVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "double-click inert", {}, nullptr},
    {"Auth1Click", TCommandFamily::Settings, "Authentication Mode Settings: ", AuthenticationModeSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "time-out 500; edit width 142 x scale; height + 10 x scale", {}, nullptr},
    {"Configuration2Click", TCommandFamily::Settings, "802.1X Control Settings: ", Ieee8021xControlSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"RADIUSCommand1Click", TCommandFamily::Settings, "RADIUS Command Settings: ", RadiusCommandVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PAEPortTable1Click", TCommandFamily::Table, "802.1X Port Table: ", Ieee8021xPortVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PortAuthenticationConfiguration1Click", TCommandFamily::Table, "802.1X Port Configuration Table: ", Ieee8021xPortConfigurationVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PortAuthStatistics1Click", TCommandFamily::Table, "802.1X Port Statistics Table: ", Ieee8021xPortStatisticsVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "time-out 500", {}, nullptr},
    {"Diagnostics1Click", TCommandFamily::Table, "802.1X Port Diagnostics Table: ", Ieee8021xPortDiagnosticsVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "time-out 500", {}, nullptr},
    {"PortSessionStatistics1Click", TCommandFamily::Table, "802.1X Port Session Statistics Table: ", Ieee8021xPortSessionStatisticsVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "SNMPv2c while open; time-out 500", {}, nullptr},
    {"GuestVLAN1Click", TCommandFamily::Feature, "802.1X Guest VLAN: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "owner: main window", {}, "TGuestVlanForm", &OpenFeatureWindow<TGuestVlanForm, &GuestVlanForm>},
    {"AuthenticationState1Click", TCommandFamily::Table, "MBA State Table: ", MbaStateVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"AuthDiagEntry1Click", TCommandFamily::Table, "MBA Diagnostics Table: ", MbaDiagnosticsVarDefs, MVT_UMV, 3, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"SessionStats1Click", TCommandFamily::Table, "MBA Session Statistics Table: ", MbaSessionStatisticsVarDefs, MVT_UMV, 3, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"StatsTable1Click", TCommandFamily::Table, "MBA Statistics Information Table: ", MbaStatisticsInformationVarDefs, MVT_UMV, 3, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"DiagnosticsInformation1Click", TCommandFamily::Feature, "MBA Diagnostics Information Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "owner: main window", {}, "TDiagnosticsInformationForm", &OpenFeatureWindow<TDiagnosticsInformationForm, &DiagnosticsInformationForm>},
    {"StatisticTable1Click", TCommandFamily::Feature, "MBA PAE Over Land  Frames Statistic Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "owner: main window", {}, "TMacStatisticTableForm", &OpenFeatureWindow<TMacStatisticTableForm, &MacStatisticTableForm>},
    {"SessionInformation1Click", TCommandFamily::Table, "MBA Session Information Table: ", MbaSessionInformationVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "SNMPv2c while open", {}, nullptr},
    {"AuthenticationPortControl1Click", TCommandFamily::Table, "MBA Port Settings Table", MbaPortSettingsVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"MACBasedPAEPortControl1Click", TCommandFamily::Table, "MBA PAE Port Table", MbaPaePortVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"Settings1Click", TCommandFamily::Settings, "PAE Authenticator Settings: ", PaeAuthenticatorSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "format row 1 \"Max. User\": \"%i{n0x1792l4}\"", {}, nullptr},
    {"ConfigurationTable1Click", TCommandFamily::Table, "PAE Authenticator Configuration Table", PaeAuthenticatorConfigurationVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"StateTable2Click", TCommandFamily::Table, "PAE Authenticator State Table", PaeAuthenticatorStateVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"RadiusServerTabl1Click", TCommandFamily::Table, "RADIUS Server Table: ", RadiusServerVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"AuthenticationServer1Click", TCommandFamily::Settings, "RADIUS Authentication Client Information: ", RadiusAuthenticationClientInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"AuthenticationServerTable1Click", TCommandFamily::Table, "RADIUS Authentication Table: ", RadiusAuthenticationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"AccountingControlMOde1Click", TCommandFamily::Settings, "RADIUS Accounting Control State Settings: ", RadiusAccountingSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "close event passed through a main-window method (below)", {}, nullptr},
    {"AccountingServerInformation1Click", TCommandFamily::Settings, "RADIUS Accounting Basic Information: ", RadiusAccountingBasicInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"AccountingServerTable1Click", TCommandFamily::Table, "RADIUS Accounting Server Table: ", RadiusAccountingServerVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"ControlTable2Click", TCommandFamily::Feature, "MAC Global Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "owner: main window", {}, "TMBAControlForm", &OpenFeatureWindow<TMBAControlForm, &MBAControlForm>},
    {"Information4Click", TCommandFamily::Settings, "MAC Information Settings: ", MacInformationSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "format row 0 \"Max. User\": \"%i{n0x4000l4}\"", {}, nullptr},
    {"AuthenticationStateTable2Click", TCommandFamily::Table, "MAC Authentication State Table: ", MacAuthenticationStateVarDefs, MVT_UMV, 3, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PortInformationTable2Click", TCommandFamily::Table, "MAC Port Information Table", MacPortInformationVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"PortManagementTable2Click", TCommandFamily::Table, "MAC Port Table", MacPortVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; format row 5 \"Max. User\": \"%i{n0x4000l4}\"", {}, nullptr},
    {"DatabaseTable1Click", TCommandFamily::Table, "MAC Database Table", MacDatabaseVarDefs, MVT_UMV, 1, 2, "createAndGo", 2, "destroy", "caption: title, \": \" and the agent address; format row 1 \"VLAN ID\": \"%i{n1x4094l4}\"", {}, nullptr},
    {"ControlTable1Click", TCommandFamily::Settings, "Web Authentication Global Settings: ", WebAuthenticationGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "format row 3 \"Virtual IP Address\": \"%s{I}\"; format row 5 \"HTTP Port\": \"%i{n1x65535l5}\"", {}, nullptr},
    {"PortInformationTable1Click", TCommandFamily::Table, "Web Authentication Information: ", WebAuthenticationInformationVarDefs, MVT_UMV, 3, -1, nullptr, -1, nullptr, "time-out 300; format row 2 \"MAC Address\": \"%s{Z}\" with validator `IsMacAddressEdit`", {}, nullptr},
    {"PortManagementTable1Click", TCommandFamily::Table, "Web Authentication Port Table", WebAuthenticationPortVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; format row 2 \"Aging Time\": \"%i{n0x1440l4}\"; format row 3 \"Idle Time\": \"%i{n0x1440l4}\"; format row 4 \"Block Time\": \"%i{n0x300l3}\"", {}, nullptr},
    {"UserManagementTable1Click", TCommandFamily::Table, "Web Authentication User Table", WebAuthenticationUserVarDefs, MVT_FMV, 1, 2, "createAndGo", 2, "destroy", "caption: title, \": \" and the agent address; time-out 300; format row 3 \"VLAN ID\": \"%i{n1x4094l4}\"", {}, nullptr},
    {"JWACControl1Click", TCommandFamily::Settings, "JWAC Global Settings: ", JwacGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "format row 5 \"Quarantine Server Error Timeout\": \"%i{n5x300l3}\"; format row 7 \"Redirect Delay Time\": \"%i{n0x10l2}\"; format row 8 \"Virtual IP Address\": \"%s{I}\"; format row 9 \"Quarantine Server URL\": \"%s{l128}\"; format row 10 \"Switch HTTP Port Number\": \"%i{n1x65535l5}\"; Tag 99 on row 9 \"Quarantine Server URL\" and row 16 \"Virtual IP URL\"", {}, nullptr},
    {"JWACUpdateServerTable1Click", TCommandFamily::Table, "JWAC Update Server Table", JwacUpdateServerVarDefs, MVT_UMV, 4, 4, "createAndGo", 4, "destroy", "caption: title, \": \" and the agent address; Edit hidden; double-click inert; format row 0 \"IP Address\": \"%s{I}\"; format row 1 \"Mask\": \"%s{Z}\" with validator `IsNetmaskEdit`; format row 3 \"Port\": \"%i{n0x65535l5}\"", {}, nullptr},
    {"JWACPortTable1Click", TCommandFamily::Table, "JWAC Port Table", JwacPortVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; format row 3 \"Aging Time\": \"%i{n0x1440l4}\"; format row 4 \"Idle Time\": \"%i{n0x1440l4}\"; format row 5 \"Block Time\": \"%i{n0x300l3}\"", {}, nullptr},
    {"JWACHostTable1Click", TCommandFamily::Table, "JWAC Host Table", JwacHostVarDefs, MVT_UMV, 3, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"PageElementTable1Click", TCommandFamily::Table, "JWAC Page Element Table", JwacPageElementVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; Japanese character set on the list and on rows 1-5; Tag 99 on rows 1-5; height 300", {}, nullptr},
    {"WebAuthenticationUserTable1Click", TCommandFamily::Table, "JWAC Web Authentication User Table: ", JwacWebAuthenticationUserVarDefs, MVT_UMV, 1, 3, "createAndGo", 3, "destroy", "format row 1 \"Password\": \"%s{l15}\"; format row 2 \"VLAN ID\": \"%i{n1x4094l4}\"", {}, nullptr},
    {"AuthenticationStateTable1Click", TCommandFamily::Table, "Authentication State Table: ", AuthenticationStateVarDefs, MVT_UMV, 3, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"NetworkSettings1Click", TCommandFamily::Settings, "Compound Authentication Network Settings: ", CompoundAuthenticationNetworkSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PortTable6Click", TCommandFamily::Table, "Compound Authentication Port Table", CompoundAuthenticationPortVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"GuestVLANTable1Click", TCommandFamily::Feature, "Compound Authentication Guest VLAN Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TMultpAuthGuestVlanForm", &OpenFeatureWindow<TMultpAuthGuestVlanForm, &MultpAuthGuestVlanForm>},
    {"TACACSControl1Click", TCommandFamily::Settings, "AAC Global Settings: ", AacGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"EnableAdministorSettingsTable1Click", TCommandFamily::Settings, "AAC Enable Administrator Settings: ", AacEnableAdministratorSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"TACACSInformation1Click", TCommandFamily::Settings, "Global Information: ", GlobalInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"LoginInformation1Click", TCommandFamily::Settings, "AAC Application Authentication Settings: ", AacApplicationAuthenticationSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"LoginMethodControl1Click", TCommandFamily::Feature, "AAC Login Method List Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "list selector 1", {}, "TLoginMethodListForm", &OpenFeatureWindow<TLoginMethodListForm, &LoginMethodListForm>},
    {"EnableMethodControl1Click", TCommandFamily::Feature, "AAC Enable Method List Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "list selector 0", {}, "TLoginMethodListForm", &OpenFeatureWindow<TLoginMethodListForm, &LoginMethodListForm>},
    {"ServerGroup1Click", TCommandFamily::Feature, "AAC Server Group Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TServerGroupForm", &OpenFeatureWindow<TServerGroupForm, &ServerGroupForm>},
    {"ServerInformation1Click", TCommandFamily::Feature, "AAC Server Information Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TServerInformationForm", &OpenFeatureWindow<TServerInformationForm, &ServerInformationForm>},
    {"ServerControl1Click", TCommandFamily::Feature, "AAC Server Settings Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TAAASrvCtrlForm", &OpenFeatureWindow<TAAASrvCtrlForm, &AAASrvCtrlForm>},
    {"BindingControl1Click", TCommandFamily::Settings, "IMPB Global Settings: ", ImpbGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PortInformation3Click", TCommandFamily::Table, "IMPB Port Table: ", ImpbPortVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"BindingTable1Click", TCommandFamily::Feature, "IMPB Binding Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TIPMACBindingForm", &OpenFeatureWindow<TIPMACBindingForm, &IPMACBindingForm>},
    {"BindingBlockedTable1Click", TCommandFamily::Feature, "IMPB Blocked Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TIpMacBindBlockedForm", &OpenFeatureWindow<TIpMacBindBlockedForm, &IpMacBindBlockedForm>},
    {"DHCPSnoopStatu1Click", TCommandFamily::Table, "IMPB DHCP Snooping Table: ", ImpbDhcpSnoopingVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale; width + 100 x scale", {}, nullptr},
    {"IPV6Table2Click", TCommandFamily::Feature, "IMPB IPv6 Binding Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TIPv6MACBindingForm", &OpenFeatureWindow<TIPv6MACBindingForm, &IPv6MACBindingForm>},
    {"IPv6DHCPSnoopingTable1Click", TCommandFamily::Table, "IMPB IPv6 DHCP Snooping Table: ", ImpbIpv6DhcpSnoopingVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"NDSnoopingTable1Click", TCommandFamily::Table, "IMPB IPv6 ND Snooping Table: ", ImpbIpv6NdSnoopingVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"GlobalSettings9Click", TCommandFamily::Feature, "Port Security Global Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TPortSecurityGlobalSettingsForm", &OpenFeatureWindow<TPortSecurityGlobalSettingsForm, &PortSecurityGlobalSettingsForm>},
    {"PortTable10Click", TCommandFamily::Table, "Port Security Port Table: ", PortSecurityPortVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "format row 1 \"Max. Learn Address\": \"%i{n0x3328l4}\"", {}, nullptr},
    {"VLANTable6Click", TCommandFamily::Feature, "Port Security VLAN Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TPortSecurityVLANTableForm", &OpenFeatureWindow<TPortSecurityVLANTableForm, &PortSecurityVLANTableForm>},
    {"VLANOnPort1Click", TCommandFamily::Feature, "Port Security VLAN On Port: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TPortSecurityVLANOnPortForm", &OpenFeatureWindow<TPortSecurityVLANOnPortForm, &PortSecurityVLANOnPortForm>},
    {"VLANOnPortClearControl1Click", TCommandFamily::Settings, "Port Security VLAN On Port Clear Control: ", PortSecurityVlanOnPortClearControlVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PortSecurityTable1Click", TCommandFamily::Table, "Port Security Management Table: ", PortSecurityManagementVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"ARPSpoofingPrevent1Click", TCommandFamily::Feature, "ARP Spoofing Prevent  Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TARPSpoofingPreventMgmtForm", &OpenFeatureWindow<TARPSpoofingPreventMgmtForm, &ARPSpoofingPreventMgmtForm>},
    {"GlobalSettings1Click", TCommandFamily::Settings, "BPDU Protection Global Settings: ", BpduProtectionGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"PortTable7Click", TCommandFamily::Table, "BPDU Protection Port Table", BpduProtectionPortVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"LoopDetectionControl2Click", TCommandFamily::Settings, "Loopback Detection Global Settings: ", LoopbackDetectionGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "format row 1 \"Interval\": \"%i{n1x32767l5}\"; format row 2 \"Recover Timer\": \"%i{Z}\" with validator `ValidateZeroOr60To1000000Edit`", {}, nullptr},
    {"LoopDetectionPortManagement2Click", TCommandFamily::Table, "Loopback Detection Port Management Table", LoopbackDetectionPortManagementVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; Stop shown", {}, nullptr},
    {"TrafficSegmentationTable1Click", TCommandFamily::Feature, "Traffic Segmentation Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "no global form pointer", {}, "TTrafficSegmentationForm", &OpenFeatureWindow<TTrafficSegmentationForm, nullptr>},
    {"NetBIOSTable1Click", TCommandFamily::Table, "NetBIOS Filtering Over TCP/IP Table: ", NetbiosFilteringOverTcpIpVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale; width + 100 x scale", {}, nullptr},
    {"ExtendNetBIOSTable1Click", TCommandFamily::Table, "Extensive NetBIOS Filter Over 802.2 Table: ", ExtensiveNetbiosFilterOver8022VarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale; width + 100 x scale", {}, nullptr},
    {"ScreeningSettings1Click", TCommandFamily::Settings, "DHCP Server Screening Settings: ", DhcpServerScreeningGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "edit width 200", {}, nullptr},
    {"PermitTable1Click", TCommandFamily::Feature, "DHCP Offer Permit Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "no global form pointer", {}, "TFilterDHCPPermitForm", &OpenFeatureWindow<TFilterDHCPPermitForm, nullptr>},
    {"PortTable9Click", TCommandFamily::Table, "DHCP Server Screening Port Table: ", DhcpServerScreeningPortVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"SSLManagement1Click", TCommandFamily::Feature, "SSL Global Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TSSLManagementForm", &OpenFeatureWindow<TSSLManagementForm, &SSLManagementForm>},
    {"SSLCertificateLevel1Click", TCommandFamily::Settings, "SSL Certificate File Settings: ", SslCertificateFileSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "time-out 600; height + 20 x scale", {}, nullptr},
    {"SSHManagement1Click", TCommandFamily::Settings, "SSH Global Settings: ", SshGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"DiffieHellmanAlgorithm1Click", TCommandFamily::Settings, "Diffie Hellman Algorithm Control: ", DiffieHellmanAlgorithmControlVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"EncryptionAlgorithm1Click", TCommandFamily::Settings, "SSH Encryption Algorithm Settings: ", SshEncryptionAlgorithmSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"AuthenticationMethod1Click", TCommandFamily::Settings, "SSH Authentication Method Settings: ", SshAuthenticationMethodSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"HMACAlgorithm1Click", TCommandFamily::Settings, "HMAC Algorithm Control: ", HmacAlgorithmControlVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "height + 15 x scale", {}, nullptr},
    {"PublicKeyAlgorithm1Click", TCommandFamily::Settings, "Public Key Algorithm Control: ", PublicKeyAlgorithmControlVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"TrustHostTable1Click", TCommandFamily::Table, "Trusted Host Configuration Table: ", TrustedHostConfigurationVarDefs, MVT_UMV, 1, 2, "createAndGo", 2, "destroy", "", {}, nullptr},
    {"TrustHostDeleteAllState1Click", TCommandFamily::Settings, "Trusted Host Delete All State Settings", TrustedHostDeleteAllStateSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"GlobalManagement1Click", TCommandFamily::Settings, "Kerbis Engine Global Settings: ", KerbisEngineGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"ProtectControl1Click", TCommandFamily::Feature, "Kerbis Control Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "owner: main window", {}, "TKerbisCtrlForm", &OpenFeatureWindow<TKerbisCtrlForm, &KerbisCtrlForm>},
    {"ControlOption1Click", TCommandFamily::Settings, "DHCP Relay Global Settings: ", DhcpRelayGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"ControlTable3Click", TCommandFamily::Table, "DHCP Relay Control Table", DhcpRelayControlVarDefs, MVT_UMV, 2, 2, "createAndGo", 2, "destroy", "caption: title, \": \" and the agent address; Edit hidden", {}, nullptr},
    {"Option821Click", TCommandFamily::Feature, "DHCP Relay Option 82 State Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "no global form pointer", {}, "TDHCPOption82Form", &OpenFeatureWindow<TDHCPOption82Form, nullptr>},
    {"Option60State1Click", TCommandFamily::Settings, "DHCP Relay Option 60 State Settings: ", DhcpRelayOption60StateSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"Option60DefaultTable1Click", TCommandFamily::Table, "DHCP Relay Option 60 Default Table", DhcpRelayOption60DefaultVarDefs, MVT_UMV, 1, 1, "createAndGo", 1, "destroy", "caption: title, \": \" and the agent address; Edit hidden", {}, nullptr},
    {"Option60Table1Click", TCommandFamily::Table, "DHCP Relay Option 60 Table", DhcpRelayOption60VarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy", "caption: title, \": \" and the agent address; Edit hidden", {}, nullptr},
    {"Option611Click", TCommandFamily::Feature, "DHCP Relay Option 61 State Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "no global form pointer", {}, "TDHCPRelayOption61Form", &OpenFeatureWindow<TDHCPRelayOption61Form, nullptr>},
    {"Option61Table1Click", TCommandFamily::Table, "DHCP Relay Option 61 Table", DhcpRelayOption61VarDefs, MVT_UMV, 2, 4, "createAndGo", 4, "destroy", "caption: title, \": \" and the agent address; Edit hidden", {}, nullptr},
    {"GlobalSettings2Click", TCommandFamily::Settings, "DHCP Local Relay Global Settings: ", DhcpLocalRelayGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"VLANTable3Click", TCommandFamily::Table, "DHCP Local Relay VLAN Table: ", DhcpLocalRelayVlanVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"DHCPv6Relay1Click", TCommandFamily::Paged, "DHCPv6 Relay Settings: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "width 650", DHCPv6Relay1Pages, nullptr},
    {"DHCPServerGlobalSettings1Click", TCommandFamily::Settings, "DHCP Server Global Settings: ", DhcpServerGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "format row 1 \"Ping Packet Number\": \"%i{n0x10l2}\"; format row 2 \"Ping Timeout\": \"%i{n10x2000l4}\"", {}, nullptr},
    {"ExcludedAddressTable1Click", TCommandFamily::Table, "DHCP Server Excluded Address Table", DhcpServerExcludedAddressVarDefs, MVT_UMV, 2, 2, "createAndGo", 2, "destroy", "caption: title, \": \" and the agent address; Edit hidden; double-click inert", {}, nullptr},
    {"PoolTable1Click", TCommandFamily::Table, "DHCP Server Pool Table: ", DhcpServerPoolVarDefs, MVT_UMV, 1, 11, "createAndGo", 11, "destroy", "", {}, nullptr},
    {"DNSServerAddressTable1Click", TCommandFamily::Table, "DHCP Server DNS Server Address Table: ", DhcpServerDnsServerAddressVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy", "", {}, nullptr},
    {"NetBIOSNameServerTable1Click", TCommandFamily::Table, "DHCP Server NetBIOS Name Server Table: ", DhcpServerNetbiosNameServerVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy", "", {}, nullptr},
    {"DefaultRouterTable1Click", TCommandFamily::Table, "DHCP Server Default Router Table: ", DhcpServerDefaultRouterVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy", "", {}, nullptr},
    {"ManualBindingTable1Click", TCommandFamily::Table, "DHCP Server Manual Binding Table", DhcpServerManualBindingVarDefs, MVT_UMV, 2, 4, "createAndGo", 4, "destroy", "caption: title, \": \" and the agent address; Edit hidden; double-click inert", {}, nullptr},
    {"DynamicBindingTable1Click", TCommandFamily::Table, "DHCP Server Dynamic Binding Table: ", DhcpServerDynamicBindingVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, "height 450 x scale; width + 100 x scale", {}, nullptr},
    {"ConflictIPTable2Click", TCommandFamily::Table, "DHCP Sever Conflict IP Table: ", DhcpSeverConflictIpVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"GlobalSettings13Click", TCommandFamily::Settings, "DHCPv6 Server Global Settings: ", Dhcpv6ServerGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"ExcludedAddressTable2Click", TCommandFamily::Table, "DHCPv6 Server Excluded Address Table", Dhcpv6ServerExcludedAddressVarDefs, MVT_UMV, 3, 3, "createAndGo", 3, "destroy", "caption: title, \": \" and the agent address; Edit hidden; double-click inert", {}, nullptr},
    {"PoolTable2Click", TCommandFamily::Table, "DHCPv6 Server Pool Table: ", Dhcpv6ServerPoolVarDefs, MVT_UMV, 1, 7, "createAndGo", 7, "destroy", "", {}, nullptr},
    {"ControlTable8Click", TCommandFamily::Table, "DHCPv6 Server Control Table: ", Dhcpv6ServerControlVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"DNSServerAddressTable2Click", TCommandFamily::Table, "DHCPv6 Server DNS Server Address Table: ", Dhcpv6ServerDnsServerAddressVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy", "", {}, nullptr},
    {"ManualBindingTable2Click", TCommandFamily::Table, "DHCPv6 Server Manual Binding Table", Dhcpv6ServerManualBindingVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy", "caption: title, \": \" and the agent address; Edit hidden; double-click inert", {}, nullptr},
    {"BindingTable2Click", TCommandFamily::Table, "DHCPv6 Server Binding Table: ", Dhcpv6ServerBindingVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"GlobalSettings10Click", TCommandFamily::Feature, nullptr, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "no caption set; no global form pointer", {}, "TSMTPControlForm", &OpenFeatureWindow<TSMTPControlForm, nullptr>},
    {"MailReceiverTable1Click", TCommandFamily::Table, "SMTP Mail Receiver Table", SmtpMailReceiverVarDefs, MVT_UMV, 1, 2, "createAndGo", 2, "destroy", "caption: title, \": \" and the agent address; Edit hidden; double-click inert; width + 200 x scale", {}, nullptr},
    {"PPPoE1Click", TCommandFamily::Settings, "PPPoE Circuit ID Insertion State: ", PppoeCircuitIdInsertionStateVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"State1Click", TCommandFamily::Settings, "CFM Global State Settings: ", CfmGlobalStateSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "edit width 142 x scale; height + 10 x scale", {}, nullptr},
    {"PortTable8Click", TCommandFamily::Table, "CFM Port Table: ", CfmPortVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"MATable1Click", TCommandFamily::Table, "CFM Mode MA Table", CfmModeMaVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"MDTable2Click", TCommandFamily::Table, "CFM Mode MEP Table", CfmModeMepVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address", {}, nullptr},
    {"StackTable1Click", TCommandFamily::Table, "CFM Stack Table: ", CfmStackVarDefs, MVT_UMV, 4, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"MDTable1Click", TCommandFamily::Table, "CFM MD Table: ", CfmMdVarDefs, MVT_UMV, 1, 7, "createAndGo", 7, "destroy", "", {}, nullptr},
    {"NetTable1Click", TCommandFamily::Table, "CFM MA Net Table: ", CfmMaNetVarDefs, MVT_UMV, 2, 5, "createAndGo", 5, "destroy", "", {}, nullptr},
    {"ComponentTable1Click", TCommandFamily::Table, "CFM MA Component Table: ", CfmMaComponentVarDefs, MVT_UMV, 3, 7, "createAndGo", 7, "destroy", "", {}, nullptr},
    {"ListTable1Click", TCommandFamily::Table, "CFM MA MEP List Table: ", CfmMaMepListVarDefs, MVT_UMV, 3, 3, "createAndGo", 3, "destroy", "", {}, nullptr},
    {"MEPTable1Click", TCommandFamily::Table, "CFM MEP Table: ", CfmMepVarDefs, MVT_UMV, 3, 36, "createAndGo", 36, "destroy", "", {}, nullptr},
    {"LinktraceRepliesTable1Click", TCommandFamily::Table, "CFM Linktrace Replies Table: ", CfmLinktraceRepliesVarDefs, MVT_UMV, 5, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"DatabaseTable2Click", TCommandFamily::Table, "CFM MEP Database Table: ", CfmMepDatabaseVarDefs, MVT_UMV, 4, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"ManagementTable1Click", TCommandFamily::Table, "CFM Extension Management Table: ", CfmExtensionManagementVarDefs, MVT_UMV, 3, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"LockControlTable1Click", TCommandFamily::Table, "CFM Extension Lock Control Table: ", CfmExtensionLockControlVarDefs, MVT_UMV, 4, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"OAMTable1Click", TCommandFamily::Table, "Dot3 OAM Information Table: ", Dot3OamInformationVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "request `NewRequest2EditsForOAM` with capability variable 6 \"Functions Supported\"; height 450 x scale", {}, nullptr},
    {"PeerTable1Click", TCommandFamily::Table, "Dot3 OAM Peer Table: ", Dot3OamPeerVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "request `NewRequest2EditsForOAM` with capability variable 7 \"Functions Supported\"; height 450 x scale", {}, nullptr},
    {"LoopbackTable1Click", TCommandFamily::Table, "Dot3 OAM Loopback Table: ", Dot3OamLoopbackVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"StatisticsTable1Click", TCommandFamily::Table, "Dot3 OAM Statistics Table: ", Dot3OamStatisticsVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "height 450 x scale", {}, nullptr},
    {"EventConfigurationTable1Click", TCommandFamily::Table, "Dot3 OAM Event Configuration Table: ", Dot3OamEventConfigurationVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, "format row 2 \"Error Symbol Period Window Low\": \"%i{n1000x60000l5}\"; format row 6 \"Error Frame Period Window\": \"%i{n148810x100000000l9}\"; format row 9 \"Error Frame Window\": \"%i{n1000x60000l5}\"; format row 12 \"Error Frame Secs Summary Window (unit:100ms)\": \"%i{n100x9000l4}\"; format row 13 \"Error Frame Secs Summary Threshold\": \"%i{n1x900l3}\"; height 450 x scale", {}, nullptr},
    {"EventLogTable1Click", TCommandFamily::Table, "Dot3 OAM Event Log Table: ", Dot3OamEventLogVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, "time-out 800; height 450 x scale", {}, nullptr},
    {"PortCableDiagnostics1Click", TCommandFamily::Table, "Port Cable Diagnostics Table", PortCableDiagnosticsVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, "caption: title, \": \" and the agent address; time-out 800", {}, nullptr},
    {"ACLInformation1Click", TCommandFamily::Settings, "ACL Global Settings: ", AclGlobalInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"Perimora1Click", TCommandFamily::Table, "Perimora Table: ", PerimoraVarDefs, MVT_UMV, 1, 1, "createAndGo", 1, "destroy", "Edit hidden; double-click inert", {}, nullptr},
    {"ACLRate1Click", TCommandFamily::Table, "ACL Rate Table: ", AclRateVarDefs, MVT_UMV, 2, 6, "createAndGo", 6, "destroy", "Edit hidden", {}, nullptr},
    {"PacketContentMaskTable1Click", TCommandFamily::Table, "ACL Packet Content Mask Table: ", AclPacketContentMaskVarDefs, MVT_UMV, 1, 6, "createAndGo", 6, "destroy", "", {}, nullptr},
    {"ACLCounterTable1Click", TCommandFamily::Feature, "ACL Counter Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "SNMPv2c while open", {}, "TACLCounterForm", &OpenFeatureWindow<TACLCounterForm, &ACLCounterForm>},
    {"ACLMaskDeleteALL1Click", TCommandFamily::Settings, "ACL Delete All Masks Settings: ", AclDeleteAllMasksSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"ACLFlowMeterTable1Click", TCommandFamily::Table, "ACL Flow Meter Table: ", AclFlowMeterVarDefs, MVT_UMV, 2, 27, "createAndGo", 27, "destroy", "", {}, nullptr},
    {"EthernetMask1Click", TCommandFamily::Feature, "ACL Ethernet Profile Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TEthernetProfileForm", &OpenFeatureWindow<TEthernetProfileForm, &EthernetProfileForm>},
    {"RuleOfEthernetInformation1Click", TCommandFamily::Feature, "ACL Ethernet Rule Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TEthernetProfileRuleForm", &OpenFeatureWindow<TEthernetProfileRuleForm, &EthernetProfileRuleForm>},
    {"IPMaskInformation1Click", TCommandFamily::Feature, "ACL IPv4 Profile Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TIPProfileForm", &OpenFeatureWindow<TIPProfileForm, &IPProfileForm>},
    {"IPRule1Click", TCommandFamily::Feature, "ACL IPv4 Rule Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TIPProfileRuleForm", &OpenFeatureWindow<TIPProfileRuleForm, &IPProfileRuleForm>},
    {"PayloadMaskInformation1Click", TCommandFamily::Feature, "ACL Packet Content Profile Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TPktContentProfileForm", &OpenFeatureWindow<TPktContentProfileForm, &PktContentProfileForm>},
    {"PayloadRule1Click", TCommandFamily::Feature, "ACL Packet Content Rule Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TPktContentRuleForm", &OpenFeatureWindow<TPktContentRuleForm, &PktContentRuleForm>},
    {"IPv6MaskInformation1Click", TCommandFamily::Feature, "ACL IPv6 Profile Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "owner: main window", {}, "TIPv6ProfileForm", &OpenFeatureWindow<TIPv6ProfileForm, &IPv6ProfileForm>},
    {"IPv6Rule1Click", TCommandFamily::Feature, "ACL IPv6 Rule Table", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TIpv6RuleForm", &OpenFeatureWindow<TIpv6RuleForm, &Ipv6RuleForm>},
    {"CPUFilterControl1Click", TCommandFamily::Settings, "CPU ACL Global Settings: ", CpuAclGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"CPUACLMaskDeleteAll1Click", TCommandFamily::Settings, "CPU ACL Delete All Mask Settings: ", CpuAclDeleteAllMaskSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"EthernetMaskCPUFilter1Click", TCommandFamily::Table, "CPU ACL Ethernet Profile Table: ", CpuAclEthernetProfileVarDefs, MVT_UMV, 1, 7, "createAndGo", 7, "destroy", "Edit hidden; double-click inert; format row 0 \"Profile ID\": \"%i{n1x5l1}\"; format row 3 \"Source MAC Address Mask\": \"%s{l12}\"; format row 4 \"Destination MAC Address Mask\": \"%s{l12}\"; height 450 x scale", {}, nullptr},
    {"EthernetRuleCPUFilter1Click", TCommandFamily::Feature, "CPU ACL Ethernet Rule Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "owner: main window", {}, "TCPUFilterEthernetRuleForm", &OpenFeatureWindow<TCPUFilterEthernetRuleForm, &CPUFilterEthernetRuleForm>},
    {"IPMaskCPUFilter1Click", TCommandFamily::Table, "CPU ACL IPv4 Profile Table:", CpuAclIpv4ProfileVarDefs, MVT_UMV, 1, 18, "createAndGo", 18, "destroy", "Edit hidden; double-click inert; format row 0 \"Profile ID\": \"%i{n1x5l1}\"; format row 3 \"IP Address Mask Source\": \"%s{I}\"; format row 4 \"IP Address Mask Destination\": \"%s{I}\"; format row 11 \"TCP or UDP Srouce Port Mask\": \"%s{l4}\"; format row 12 \"TCP or UDP Destination Port Mask\": \"%s{l4}\"; format row 14 \"TCP Flag Bit Mask\": \"%i{n0x63l2}\"; format row 16 \"Protocol ID\": \"%i{n0x255l3}\"; format row 17 \"Protocol ID Mask\": \"%s{l8}\"; height 450 x scale", {}, nullptr},
    {"IPRuleCPUFilter1Click", TCommandFamily::Feature, "CPU ACL IPv4 Rule Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "owner: main window", {}, "TCPUFilterIPRuleForm", &OpenFeatureWindow<TCPUFilterIPRuleForm, &CPUFilterIPRuleForm>},
    {"PacketContentMaskCPUFilter1Click", TCommandFamily::Table, "CPU ACL Packet Content Profile: ", CpuAclPacketContentProfileVarDefs, MVT_UMV, 1, 6, "createAndGo", 6, "destroy", "Edit hidden; double-click inert; format row 0 \"Profile ID\": \"%i{n1x5l1}\"; format row 1 \"Offset Mask (0-15)\": \"%s{l32}\"; format row 2 \"Offset Mask (16-31)\": \"%s{l32}\"; format row 3 \"Offset Mask (32-47)\": \"%s{l32}\"; format row 4 \"Offset Mask (48-63)\": \"%s{l32}\"; format row 5 \"Offset Mask (64-79)\": \"%s{l32}\"; height 450 x scale", {}, nullptr},
    {"PacketContentRuleCPUFilter1Click", TCommandFamily::Feature, "CPU ACL Packet Content Rule: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "owner: main window", {}, "TCPUFilterPktCntRuleForm", &OpenFeatureWindow<TCPUFilterPktCntRuleForm, &CPUFilterPktCntRuleForm>},
    {"IPv2MaskInformationCPUFilter1Click", TCommandFamily::Table, "CPU ACL IPv6 Profile Table: ", CpuAclIpv6ProfileVarDefs, MVT_UMV, 1, 6, "createAndGo", 6, "destroy", "Edit hidden; double-click inert; format row 0 \"Profile ID\": \"%i{n1x5l1}\"; format row 4 \"Source IPv6 Mask\": \"%s{Z}\" with validator `IsHex32Edit`; format row 5 \"Destination IPv6 Mask\": \"%s{Z}\" with validator `IsHex32Edit`; height 450 x scale", {}, nullptr},
    {"IPv6RuleCPUFilter1Click", TCommandFamily::Feature, "CPU ACL IPv6 Rule Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "owner: main window", {}, "TCPUFilterIPV6RuleForm", &OpenFeatureWindow<TCPUFilterIPV6RuleForm, &CPUFilterIPV6RuleForm>},
    {"GlobalSettings15Click", TCommandFamily::Settings, "Egress ACL Information: ", EgressAclInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"CounterTable1Click", TCommandFamily::Feature, "Egress ACL Counter Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "SNMPv2c while open", {}, "TEgressACLCounterForm", &OpenFeatureWindow<TEgressACLCounterForm, &EgressACLCounterForm>},
    {"DeleteAllMasks1Click", TCommandFamily::Settings, "Egress ACL Delete All Mask Settings: ", EgressAclDeleteAllMaskSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, nullptr},
    {"FlowMeterTable1Click", TCommandFamily::Table, "Egress ACL Flow Meter Table: ", EgressAclFlowMeterVarDefs, MVT_UMV, 2, 2, "createAndGo", 2, "destroy", "", {}, nullptr},
    {"RateTable1Click", TCommandFamily::Table, "Egress ACL Rate Table: ", EgressAclRateVarDefs, MVT_UMV, 2, 2, "createAndGo", 2, "destroy", "Edit hidden", {}, nullptr},
    {"PortGroup1Click", TCommandFamily::Feature, "Egress ACL Port Group Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TEgressACLPortGroupForm", &OpenFeatureWindow<TEgressACLPortGroupForm, &EgressACLPortGroupForm>},
    {"EthernetProfile1Click", TCommandFamily::Feature, "Egress ACL Ethernet Profile Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TEgressEthetnetProfileForm", &OpenFeatureWindow<TEgressEthetnetProfileForm, &EgressEthetnetProfileForm>},
    {"EthernetRule1Click", TCommandFamily::Feature, "Egress ACL Ethernet Rule Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TEgrssEthernetProfileRuleForm", &OpenFeatureWindow<TEgrssEthernetProfileRuleForm, &EgrssEthernetProfileRuleForm>},
    {"IPv4Profile1Click", TCommandFamily::Feature, "Egress ACL IPv4 Profile Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TEgressIPv4ProfileForm", &OpenFeatureWindow<TEgressIPv4ProfileForm, &EgressIPv4ProfileForm>},
    {"IPv4Rule1Click", TCommandFamily::Feature, "Egress ACL IPv4 Rule Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TEgressIPv4RuleForm", &OpenFeatureWindow<TEgressIPv4RuleForm, &EgressIPv4RuleForm>},
    {"IPv6Profile1Click", TCommandFamily::Feature, "Egress ACL IPv6 Profile Table ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TEgressIPv6ProfileForm", &OpenFeatureWindow<TEgressIPv6ProfileForm, &EgressIPv6ProfileForm>},
    {"IPv6Rule2Click", TCommandFamily::Feature, "Egress ACL IPv6 Rule Table: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TEgressIPv6RuleForm", &OpenFeatureWindow<TEgressIPv6RuleForm, &EgressIPv6RuleForm>},
    {"IPMACBindingEthernetMask1Click", TCommandFamily::Feature, "ACL IP-MAC Binding Ethernet Mask: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TIBPACLEtherMaskForm", &OpenFeatureWindow<TIBPACLEtherMaskForm, &IBPACLEtherMaskForm>},
    {"IPMACBindingEthernetRule1Click", TCommandFamily::Feature, "ACL IP-MAC Binding Ethernet Rule: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TIBPEtherRuleForm", &OpenFeatureWindow<TIBPEtherRuleForm, &IBPEtherRuleForm>},
    {"IPMACBindingIPMask1Click", TCommandFamily::Feature, "ACL IP-MAC Binding IP Mask: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TIBPIPMaskForm", &OpenFeatureWindow<TIBPIPMaskForm, &IBPIPMaskForm>},
    {"IPMACBindingIPRule1Click", TCommandFamily::Feature, "ACL IP-MAC Binding IP Rule: ", nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, "", {}, "TIBPIPRuleForm", &OpenFeatureWindow<TIBPIPRuleForm, &IBPIPRuleForm>},
};

} // namespace

constinit const std::span<const TCommandRow> CommandRows = Rows;

// One row per command: a command is this row and its menu item's row
// (MainMenuTreeRows.cpp).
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
#include "gui/GUIValidators.h"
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

using namespace adjust;

// Generic windows: {handler, family, title, definition table, item type, keys,
// add row, add value, delete row, delete value, adjustments in order}; the
// other families by field name.
constexpr TCommandRow Rows[] = {
    {"SerialNamber1Click", TCommandFamily::Settings, "Serial Number Information: ", SerialNumberInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {EditWidthScaled(142), HeightPlusScaled(10)}},
    {"BasicConfigure1Click", TCommandFamily::Settings, "Basic Information Settings: ", BasicInformationSettingsVarDefs, SVT_SV, 0},
    {.Handler = "BasicInfo1Click", .Family = TCommandFamily::Empty},
    {"FirmwareTypeInformation1Click", TCommandFamily::Settings, "Firmware Type Information: ", FirmwareTypeInformationVarDefs, SVT_SV, 0},
    {"MibCapabilities1Click", TCommandFamily::Table, "MIB Capabilities Table: ", MibCapabilitiesVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450), WidthPlusScaled(100)}},
    {"IPProtoConfigure1Click", TCommandFamily::Settings, "IP Protocol Settings: ", IpProtocolSettingsVarDefs, SVT_SV, 0},
    {"SnmpTrapState1Click", TCommandFamily::Settings, "SNMP Trap State: ", SnmpTrapStateVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {EditWidthScaled(142), HeightPlusScaled(10)}},
    {"TrapSettings1Click", TCommandFamily::Settings, "Trap State Settings: ", TrapStateSettingsVarDefs, SVT_SV, 0},
    {"AgentTrapManagement1Click", TCommandFamily::Table, "Trap Management Table: ", TrapManagementVarDefs, MVT_UMV, 1, 4, "enabled", 4, "disabled", {EditHidden, DoubleClickInert}},
    {"SeverityControlManagement1Click", TCommandFamily::Settings, "Severity Control Settings: ", SeverityControlSettingsVarDefs, SVT_SV, 0},
    {"OutOfBand1Click", TCommandFamily::Settings, "Out of Band Settings: ", OutOfBandSettingsVarDefs, SVT_SV, 0},
    {"CommunityEncryptionStateSettings1Click", TCommandFamily::Settings, "Community Encryption State Settings: ", CommunityEncryptionStateSettingsVarDefs, SVT_SV, 0},
    {"GeneralInformation3Click", TCommandFamily::Table, "Multiple Image Management General Information: ", MultipleImageManagementGeneralInformationVarDefs, MVT_FMV, 1},
    {"MultipleImageControl1Click", TCommandFamily::Table, "Multiple Image Settings: ", MultipleImageSettingsVarDefs, MVT_FMV, 1},
    {"GeneralInformation2Click", TCommandFamily::Settings, "Multiple Configuration General Information: ", MultipleConfigurationGeneralInformationVarDefs, SVT_SV, 0},
    {"MultipleConfigInformation1Click", TCommandFamily::Table, "Multiple Configuration Information Table: ", MultipleConfigurationInformationVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {.Handler = "MultipleConfigControl1Click", .Family = TCommandFamily::Feature, .Title = "Multiple Configuration Settings: ", .Open = &OpenFeatureWindow<TMultipleConfigControlForm, &MultipleConfigControlForm>},
    {.Handler = "ControlTable6Click", .Family = TCommandFamily::Ddm, .Ddm = &ShowDdmInformationSettings},
    {.Handler = "StatusTable1Click", .Family = TCommandFamily::Ddm, .Ddm = &ShowDdmStatusTable},
    {.Handler = "ThresholdManagementTable1Click", .Family = TCommandFamily::Ddm, .Ddm = &ShowDdmThresholdTable},
    {.Handler = "PortManagementTable3Click", .Family = TCommandFamily::Ddm, .Ddm = &ShowDdmPortManagementTable},
    {"PortInformation1Click", TCommandFamily::Table, "Port Information Table: ", PortInformationVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {EditorRowsWidthRow0PlusScaled(50), DoubleClickInert, HeightScaled(450)}},
    {"PortControl1Click", TCommandFamily::Table, "Port Control Table:", PortControlVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {EditorRowsWidthRow0PlusScaled(82), HeightScaled(450)}},
    {"PortCounterControlTable1Click", TCommandFamily::Table, "Port Counter Control Table: ", PortCounterControlVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {.Handler = "PortErrorTable1Click", .Family = TCommandFamily::Empty},
    {"JumboFrameCtrl1Click", TCommandFamily::Settings, "Jumbo Frame Control Settings: ", JumboFrameControlSettingsVarDefs, SVT_SV, 0},
    {"PortJumboFrameControlTable1Click", TCommandFamily::Table, "Port Jumbo Frame Control Table", PortJumboFrameControlVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"IFMAUTable1Click", TCommandFamily::Table, "802.3 MAU IF MAU Table", Ieee8023MauIfMauVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), NumberPicker(10, "Type List Bits", 7, 56)}},
    {"JackTable1Click", TCommandFamily::Table, "802.3 MAU Jack Table", Ieee8023MauJackVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), DoubleClickInert}},
    {"AutonegotiationTable1Click", TCommandFamily::Table, "802.3 MAU Auto-negotiation Table", Ieee8023MauAutoNegotiationVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"SystemLogState1Click", TCommandFamily::Settings, "System Log Global Settings: ", SystemLogGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {HeightPlusScaled(20)}},
    {.Handler = "SystemLogServerTable1Click", .Family = TCommandFamily::Feature, .Title = "System Log Server Table: ", .Adjustments = {MainWindowOwner}, .Open = &OpenFeatureWindow<TSystemLogHostForm, &SystemLogHostForm>},
    {.Handler = "SystemLogSaveControl1Click", .Family = TCommandFamily::Feature, .Title = "System Log Save Settings: ", .Open = &OpenFeatureWindow<TLogSaveControlForm, &LogSaveControlForm>},
    {"SystemLogClearControl1Click", TCommandFamily::Settings, "System Log Clear Log Settings: ", SystemLogClearLogSettingsVarDefs, SVT_SV, 0},
    {"SystemLogClearDangerousLog1Click", TCommandFamily::Settings, "System Log Clear Dangerous Log Settings: ", SystemLogClearDangerousLogSettingsVarDefs, SVT_SV, 0},
    {.Handler = "TimeRange1Click", .Family = TCommandFamily::Feature, .Title = "Time Range Management Table: ", .Open = &OpenFeatureWindow<TTimeRangeForm, &TimeRangeForm>},
    {"TimeRangeACLTable1Click", TCommandFamily::Table, "ACL Time Range Table: ", AclTimeRangeVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, {Tag(99, 2, "Time Range Name")}},
    {"TimeRangeCPUACLTable1Click", TCommandFamily::Table, "CPU ACL Time Range Table: ", CpuAclTimeRangeVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, {Tag(99, 2, "Time Range Name")}},
    {.Handler = "Time1Click", .Family = TCommandFamily::Feature, .Title = "Current Time: ", .Open = &OpenFeatureWindow<TCurrentTimeForm, &CurrentTimeForm>},
    {"CurrentTime1Click", TCommandFamily::Settings, "System Time Settings: ", SystemTimeSettingsVarDefs, SVT_SV, 0},
    {"NetworkTime1Click", TCommandFamily::Settings, "Network Time Settings: ", NetworkTimeSettingsVarDefs, SVT_SV, 0},
    {.Handler = "SummerTime1Click", .Family = TCommandFamily::Feature, .Title = "Summer Time Settings: ", .Open = &OpenFeatureWindow<TSummerTimeForm, nullptr>},
    {"SystemReset1Click", TCommandFamily::Settings, "System Reset: ", SystemResetVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {EditWidthScaled(142), HeightPlusScaled(10)}},
    {"SystemReboot1Click", TCommandFamily::Settings, "System Reboot: ", SystemRebootVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {EditWidthScaled(142), HeightPlusScaled(10)}},
    {"FileSystemTable1Click", TCommandFamily::Table, "RCP File System Table", RcpFileSystemVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), TimeOut(900), Tag(99, 3, "Server User Name"), Tag(99, 5, "Server Address"), Tag(99, 6, "Server Path File Name"), Tag(99, 7, "Device Path File Name")}},
    {"ServerConfigurationTable1Click", TCommandFamily::Table, "RCP Server Configuration Table", RcpServerConfigurationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), TimeOut(900), Tag(99, 3, "User Name"), Tag(99, 2, "Address")}},
    {"FTPSystemTable1Click", TCommandFamily::Table, "FTP File System Table", FtpFileSystemVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), TimeOut(900), Tag(99, 4, "Address"), Tag(99, 8, "User Name"), Tag(99, 9, "Password"), Tag(99, 6, "Server File Name"), Tag(99, 7, "Device File Name")}},
    {"SourceIPInterfaceSettings1Click", TCommandFamily::Table, "Source IP Interface Table: ", SourceIpInterfaceSettingsVarDefs, MVT_UMV, 1, 1, "createAndGo", 1, "destroy", {Format(3, "IPv4 Address", "%s{Z}", ValidateIPv4Edit), Format(4, "IPv6 Address", "%s{Z}", IsHex32Edit)}},
    {"LastChangeTimeInformation1Click", TCommandFamily::Settings, "Entity Last Change Time Information: ", EntityLastChangeTimeInformationVarDefs, SVT_SV, 0},
    {"PhysicalTable1Click", TCommandFamily::Table, "Entity Physical Table", EntityPhysicalDescriptionVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), DoubleClickInert}},
    {"PhysicalContainsTable1Click", TCommandFamily::Table, "Entity Physical Table", EntityPhysicalChildIndexVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), DoubleClickInert}},
    {.Handler = "GeneralTable1Click", .Family = TCommandFamily::Sibling, .PageSwitch = "/TIFMib_LastChangeTable"},
    {"IFXTable1Click", TCommandFamily::Table, "IfX Table: ", IfxVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {V2cWhileOpen, FixedHeight(450)}},
    {.Handler = "IfTable1Click", .Family = TCommandFamily::Sibling, .PageSwitch = "/TMIB_IFTable"},
    {.Handler = "IFCounter1Click", .Family = TCommandFamily::Sibling, .PageSwitch = "/TMIB_IFCounters"},
    {"IPTable1Click", TCommandFamily::Settings, "IP Information Settings: ", IpInformationSettingsVarDefs, SVT_SV, 0},
    {"UDPInformation1Click", TCommandFamily::Settings, "UDP Information: ", UdpInformationVarDefs, SVT_SV, 0},
    {.Handler = "IPCounters1Click", .Family = TCommandFamily::Sibling, .PageSwitch = "/TMIB_IPCounters"},
    {.Handler = "IPRouting1Click", .Family = TCommandFamily::Sibling, .PageSwitch = "/TMIB_IPRouting"},
    {.Handler = "IPAddressTable1Click", .Family = TCommandFamily::Sibling, .PageSwitch = "/TMIB_IPAddress"},
    {"TCPConnectionTable1Click", TCommandFamily::Table, "TCP Connection Table: ", TcpConnectionVarDefs, MVT_UMV, 6},
    {"UDPTable2Click", TCommandFamily::Table, "UDP Table: ", UdpVarDefs, MVT_UMV, 7},
    {.Handler = "ICMPCounters1Click", .Family = TCommandFamily::Sibling, .PageSwitch = "/TMIB_ICMPCounters"},
    {"TCPCounter1Click", TCommandFamily::Settings, "TCP Counter Information: ", TcpCounterInformationVarDefs, SVT_SV, 0},
    {.Handler = "UDPCounters1Click", .Family = TCommandFamily::Sibling, .PageSwitch = "/TMIB_UDPCounters"},
    {"SNMPCounters1Click", TCommandFamily::Settings, "SNMP Counter Information", SnmpCounterInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"dot3Statistics1Click", TCommandFamily::Table, "Dot3 Statistics Table", Dot3StatisticsVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {.Handler = "dot3ControlTable1Click", .Family = TCommandFamily::Feature, .Title = "Dot3 Control Table: ", .Open = &OpenFeatureWindow<Tdot3ControlForm, &dot3ControlForm>},
    {.Handler = "dot3PauseTable1Click", .Family = TCommandFamily::Feature, .Title = "Dot3 Pause Table: ", .Open = &OpenFeatureWindow<Tdot3PauseForm, &dot3PauseForm>},
    {"ControlStatus1Click", TCommandFamily::Table, "File System Basic Information Table: ", FileSystemBasicInformationVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {TimeOut(800), Format(3, "Server IPv6 Address", "%s{Z}", IsHex32Edit)}},
    {"ControlProcess1Click", TCommandFamily::Table, "File System Configuration Table: ", FileSystemConfigurationVarDefs, MVT_UMV, 1},
    {"SaveSettings1Click", TCommandFamily::Settings, "File System Save Settings: ", FileSystemSaveSettingsVarDefs, SVT_SV, 0},
    {"MediaInformation1Click", TCommandFamily::Table, "File System Drive Information Table: ", FileSystemDriveInformationVarDefs, MVT_FMV, 1},
    {"Drive1Click", TCommandFamily::Settings, "File System Drive Change Control Settings: ", DriveChangeControlVarDefs, SVT_SV, 0},
    {"DriveInfoStack1Click", TCommandFamily::Table, "Drive Stack Information Table: ", DriveStackInformationVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {HeightScaled(450), WidthPlusScaled(100)}},
    {.Handler = "DeviceControlSettings1Click", .Family = TCommandFamily::Paged, .Title = "Drive Control Settings: ", .Adjustments = {FixedWidth(600)}, .Pages = {
        {"Make Directory", false, FileSystemMakeDirectoryVarDefs, SVT_SV, 0},
        {"Delete Directory", false, FileSystemDeleteDirectoryVarDefs, SVT_SV, 0},
        {"Directory Path", false, FileSystemDirectoryPathVarDefs, SVT_SV, 0},
        {"Directory Information Table", true, FileSystemDirectoryInformationVarDefs, MVT_UMV, 1}}},
    {.Handler = "FileControlSettings1Click", .Family = TCommandFamily::Paged, .Title = "File Control Settings: ", .Adjustments = {FixedWidth(500), FixedHeight(300)}, .Pages = {
        {"File Rename", false, FileSystemFileRenameVarDefs, SVT_SV, 0},
        {"Delete File", true, FileSystemDeleteFileVarDefs, SVT_SV, 0},
        {"Copy File", false, FileSystemCopyControlVarDefs, SVT_SV, 0},
        {"Move File", false, FileSystemMoveFileVarDefs, SVT_SV, 0}}},
    {"DirectoryMake1Click", TCommandFamily::Settings, "File System Make Directory: ", FileSystemMakeDirectoryVarDefs, SVT_SV, 0},
    {"DirectoryDelete1Click", TCommandFamily::Settings, "File System Delete Directory: ", FileSystemDeleteDirectoryVarDefs, SVT_SV, 0},
    {"DirectoryPath1Click", TCommandFamily::Settings, "File System Directory Path: ", FileSystemDirectoryPathVarDefs, SVT_SV, 0},
    {"DirectoryInformation1Click", TCommandFamily::Table, "File System Directory Information: ", FileSystemDirectoryInformationVarDefs, MVT_FMV, 1},
    {"FileRename1Click", TCommandFamily::Settings, "File System File Rename: ", FileSystemFileRenameVarDefs, SVT_SV, 0},
    {"FileDelete1Click", TCommandFamily::Settings, "File System Delete File: ", FileSystemDeleteFileVarDefs, SVT_SV, 0},
    {"Copy1Click", TCommandFamily::Settings, "File System Copy File: ", FileSystemCopyControlVarDefs, SVT_SV, 0},
    {"Move1Click", TCommandFamily::Settings, "File System Move File: ", FileSystemMoveFileVarDefs, SVT_SV, 0},
    {"ARPAgingTime1Click", TCommandFamily::Settings, "ARP Aging Time Settings: ", ArpAgingTimeVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {Format(0, "Aging Time", "%i{n0x65535l5}")}},
    {.Handler = "ARPTable1Click", .Family = TCommandFamily::Sibling, .PageSwitch = "/TMIB_ARP"},
    {"ClearAllARPSettings1Click", TCommandFamily::Settings, "Clear All ARP Settings", ClearAllArpSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"ARPManagementInfomation1Click", TCommandFamily::Settings, "Gratuitous ARP Global Settings: ", GratuitousArpGlobalSettingsVarDefs, SVT_SV, 0},
    {"ARPTable2Click", TCommandFamily::Table, "Gratuitous ARP Management Table: ", GratuitousArpManagementVarDefs, MVT_UMV, 1},
    {.Handler = "IPv6NeighborCache1Click", .Family = TCommandFamily::Feature, .Title = "IPv6 Neighbor Cache Information Table: ", .Open = &OpenFeatureWindow<TARPIPV6ControlForm, &ARPIPV6ControlForm>},
    {"IPv6NeighborCacheDeleteAction1Click", TCommandFamily::Settings, "IPv6 Neighbor Cache Delete Action Settings: ", Ipv6NeighborCacheDeleteActionSettingsVarDefs, SVT_SV, 0},
    {"SingleIPControl1Click", TCommandFamily::Settings, "Single IP Global Settings: ", SingleIpGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {Format(2, "Holdtime (100-255 sec)", "%i{n100x255l3}"), Format(3, "Time Interval (30-90 sec)", "%i{n30x90l2}"), Format(4, "CS Group Name", "%s{l64}")}},
    {"MyInformation1Click", TCommandFamily::Settings, "Single IP Information: ", SingleIpInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {EditWidth(150)}},
    {"MemberSwitch1Click", TCommandFamily::Table, "Single IP Member Switch Table: ", SingleIpMemberSwitchVarDefs, MVT_UMV, 1, 9, "createAndGo", 9, "destroy", {EditHidden, DoubleClickInert, Format(8, "Password", "%s{l16}")}},
    {"CandidateSwitch1Click", TCommandFamily::Table, "Single IP Candidate Switch Table: ", SingleIpCandidateSwitchVarDefs, MVT_FMV, 1},
    {"GroupInformation1Click", TCommandFamily::Table, "Single IP Group Information Table: ", SingleIpGroupInformationVarDefs, MVT_FMV, 1},
    {"NeighborSwitch1Click", TCommandFamily::Table, "Single IP Neighbor Switch Table: ", SingleIpNeighborSwitchVarDefs, MVT_FMV, 2},
    {"MSTrapMessage1Click", TCommandFamily::Settings, "MS Trap Message: ", MsTrapMessageVarDefs, SVT_SV, 0},
    {"snmpEngine1Click", TCommandFamily::Settings, "SNMPv3 Engine Information: ", Snmpv3EngineInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {EditWidthRow0PlusScaled(30)}},
    {"MessageProcessingandDispatching1Click", TCommandFamily::Settings, "SNMPv3 Message Processing and Dispatching Information: ", Snmpv3MessageProcessingAndDispatchingInformationVarDefs, SVT_SV, 0},
    {"GeneralInformation1Click", TCommandFamily::Settings, "SNMPv3 Target General Information: ", Snmpv3TargetGeneralInformationVarDefs, SVT_SV, 0},
    {"CommunityTargetAddressTableClick", TCommandFamily::Table, "SNMPv3 Target Address Table: ", Snmpv3TargetAddressVarDefs, MVT_UMV, 1, 8, "createAndGo", 8, "destroy", {Format(4, "Retry Count", "%i{n0x255l3}")}},
    {"TargetParameters1Click", TCommandFamily::Table, "SNMPv3 Target Parameters Table: ", Snmpv3TargetParametersVarDefs, MVT_UMV, 1, 6, "createAndGo", 6, "destroy"},
    {"Statistics2Click", TCommandFamily::Settings, "SNMPv3 User-based Security Model Statistics Information: ", Snmpv3UserBasedSecurityModelStatisticsInformationVarDefs, SVT_SV, 0},
    {"UserTable1Click", TCommandFamily::Table, "SNMPv3 User-based Security Model User Table: ", Snmpv3UserBasedSecurityModelUserVarDefs, MVT_UMV, 2, 12, "createAndGo", 12, "destroy"},
    {"SecurityTable1Click", TCommandFamily::Table, "SNMPv3 VACM Security Group Table: ", Snmpv3VacmSecurityGroupVarDefs, MVT_UMV, 2, 4, "createAndGo", 4, "destroy"},
    {"AccessTable1Click", TCommandFamily::Table, "SNMPv3 VACM Access Table: ", Snmpv3VacmAccessVarDefs, MVT_UMV, 4, 9, "createAndGo", 9, "destroy"},
    {"ViewTable1Click", TCommandFamily::Table, "SNMPv3 VACM MIB Tree Family Table: ", Snmpv3VacmMibTreeFamilyVarDefs, MVT_UMV, 2, 5, "createAndGo", 5, "destroy"},
    {"NotifyTable1Click", TCommandFamily::Table, "SNMPv3 Notifications Information Table: ", Snmpv3NotificationsInformationVarDefs, MVT_UMV, 1, 4, "createAndGo", 4, "destroy"},
    {"NotifyFilterProfileTale1Click", TCommandFamily::Table, "SNMPv3 Notifications Profile Table: ", Snmpv3NotificationsProfileVarDefs, MVT_UMV, 1, 3, "createAndGo", 3, "destroy", {HeightScaled(450)}},
    {"NotifyFilterEntryTable1Click", TCommandFamily::Table, "SNMPv3 Notifications Notify Filter Table: ", Snmpv3NotificationsNotifyFilterVarDefs, MVT_UMV, 2, 5, "createAndGo", 5, "destroy"},
    {"CommunityStringTable1Click", TCommandFamily::Table, "SNMPv3 Community String Table: ", Snmpv3CommunityStringVarDefs, MVT_UMV, 1, 7, "createAndGo", 7, "destroy", {MaskedRow(1, "Name")}},
    {"TargetAddressTable1Click", TCommandFamily::Table, "SNMPv3 Community Target Address Table: ", Snmpv3CommunityTargetAddressVarDefs, MVT_UMV, 1},
    {.Handler = "TelnetSettings1Click", .Family = TCommandFamily::Feature, .Title = "Telnet/Web Settings: ", .Open = &OpenFeatureWindow<TTCPWEBForm, &TCPWEBForm>},
    {"CpuUtilization1Click", TCommandFamily::Settings, "CPU Utilization Table: ", CpuUtilizationVarDefs, SVT_SV, 0},
    {"PortUtilization1Click", TCommandFamily::Table, "Port Utilization Table: ", PortUtilizationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450), WidthPlusScaled(100)}},
    {"DRAM1Click", TCommandFamily::Table, "DRAM Utilization Table", DramUtilizationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), TimeOut(800), FixedHeight(300)}},
    {"FLASHUtilization2Click", TCommandFamily::Table, "Flash Utilization Table", FlashUtilizationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), TimeOut(800), FixedHeight(300)}},
    {"Historical1Click", TCommandFamily::Table, "Historical Packets Counter: ", HistoricalPacketsCounterVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, {V2cWhileOpen}},
    {"HistoricalErrorCounter1Click", TCommandFamily::Table, "Historical Error Counter: ", HistoricalErrorCounterVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, {V2cWhileOpen}},
    {"HistoricalUtilization1Click", TCommandFamily::Table, "Historical Utilization: ", HistoricalUtilizationVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {V2cWhileOpen}},
    {"GeneralInformation4Click", TCommandFamily::Settings, "sFlow General Information Settings: ", SFlowGeneralInformationSettingsVarDefs, SVT_SV, 0},
    {"Receiver1Click", TCommandFamily::Table, "sFlow Receiver Table: ", SFlowReceiverVarDefs, MVT_UMV, 2, 6, "createAndGo", 6, "destroy", {Format(7, "IPv6 Address", "%s{Z}", IsHex32Edit)}},
    {"FlowSampler1Click", TCommandFamily::Table, "sFlow Flow Sampler Table: ", SFlowFlowSamplerVarDefs, MVT_UMV, 2, 4, "createAndGo", 4, "destroy"},
    {"CounterPoller1Click", TCommandFamily::Table, "sFlow Counter Poller Table: ", SFlowCounterPollerVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy"},
    {.Handler = "PingTest1Click", .Family = TCommandFamily::Empty},
    {"MaxConcurrentRequests1Click", TCommandFamily::Settings, "Max Concurrent Requests", PingMaxConcurrentRequestsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"PingControlTable1Click", TCommandFamily::Table, "Ping Control Table", PingControlVarDefs, MVT_UMV, 2, 10, "createAndGo", 10, "destroy", {CaptionJoinedBy(": ")}},
    {"PingResultsTable1Click", TCommandFamily::Table, "Ping Results Table", PingResultsVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"MaxConcurrentRequests2Click", TCommandFamily::Settings, "Max Concurrent Requests", TraceRouteMaxConcurrentRequestsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"ControlTable7Click", TCommandFamily::Table, "Trace Route Control Table: ", TraceRouteControlVarDefs, MVT_UMV, 2, 11, "createAndGo", 11, "destroy"},
    {"ResultsTable1Click", TCommandFamily::Table, "Trace Route Results Table", TraceRouteResultsVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"HopsTable1Click", TCommandFamily::Table, "Trace Route Hops Table", TraceRouteHopsVarDefs, MVT_UMV, 3, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {.Handler = "PortMirrorTable1Click", .Family = TCommandFamily::Feature, .Title = "Mirror Group Table: ", .Open = &OpenFeatureWindow<TMirrorGroupForm, &MirrorGroupForm>},
    {"RSPANStateSettings1Click", TCommandFamily::Settings, "RSPAN Global Settings", RspanGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"RSPANInformation1Click", TCommandFamily::Settings, "RSPAN Information", RspanInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {.Handler = "RSPANTable1Click", .Family = TCommandFamily::Feature, .Title = "RSPAN Information Table: ", .Open = &OpenFeatureWindow<TRSPANForm, &RSPANForm>},
    {"DeviceInformation1Click", TCommandFamily::Settings, "Device Information: ", DeviceInformationVarDefs, SVT_SV, 0},
    {"AlarmControl1Click", TCommandFamily::Settings, "Alarm Information Settings: ", AlarmInformationSettingsVarDefs, SVT_SV, 0},
    {.Handler = "RefreshPanel1Click", .Family = TCommandFamily::Special},
    {.Handler = "Test1Click", .Family = TCommandFamily::Feature, .Title = "Equipment Basic Information: ", .Adjustments = {MainWindowOwner}, .Open = &OpenFeatureWindow<TEquipmentBasicInfoForm, &EquipmentBasicInfoForm>},
    {"Unitinformation1Click", TCommandFamily::Settings, "Unit Information: ", UnitInformationVarDefs, SVT_SV, 0},
    {"UnitTable1Click", TCommandFamily::Table, "Unit Table: ", UnitVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"PowerTable1Click", TCommandFamily::Table, "Power Table: ", PowerVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"FanTable1Click", TCommandFamily::Table, "Fan Table: ", FanVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {DoubleClickInert, HeightScaled(450)}},
    {"PowerSavingSettings1Click", TCommandFamily::Settings, "Power Saving Settings", PowerSavingSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), TimeOut(500)}},
    {"Temperature1Click", TCommandFamily::Table, "Temperature Table: ", TemperatureVarDefs, MVT_UMV, 1},
    {"TemperatureControlSettings1Click", TCommandFamily::Settings, "Temperature Control Settings", TemperatureControlSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), TimeOut(500)}},
    {"AlarmTable1Click", TCommandFamily::Table, "External Alarm Table: ", ExternalAlarmVarDefs, MVT_UMV, 1},
    {.Handler = "Statistics1Click", .Family = TCommandFamily::Sibling, .PageSwitch = "/TRmon_Statistics"},
    {.Handler = "History1Click", .Family = TCommandFamily::Sibling, .PageSwitch = "/TRmon_History"},
    {.Handler = "AlarmEvent1Click", .Family = TCommandFamily::Sibling, .PageSwitch = "/TRmon_AlarmEvent"},
    {.Handler = "ProbeBasicInformation1Click", .Family = TCommandFamily::Feature, .Title = "Probe Basic Information Settings: ", .Open = &OpenFeatureWindow<TProbeBasicInformationForm, &ProbeBasicInformationForm>},
    {"NetConfiguration1Click", TCommandFamily::Table, "RMON Probe Net Configuration Table: ", RmonProbeNetConfigurationVarDefs, MVT_FMV, 1},
    {"NetDefaultGateway1Click", TCommandFamily::Settings, "RMON Probe Net Default Gateway Settings: ", RmonProbeNetDefaultGatewaySettingsVarDefs, SVT_SV, 0},
    {.Handler = "Help2Click", .Family = TCommandFamily::Special},
    {.Handler = "About1Click", .Family = TCommandFamily::Special},
    {"UserPrioritiesToTrafficClassClick", TCommandFamily::Table, "802.1p User Priorities To Traffic Class: ", Ieee8021pUserPrioritiesToTrafficClassVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {.Handler = "DNSCtrlTable1Click", .Family = TCommandFamily::Feature, .Title = "DNS Relay Control Table: ", .Open = &OpenFeatureWindow<TDNSCtrlForm, &DNSCtrlForm>},
    {.Handler = "IPStaticRoute1Click", .Family = TCommandFamily::Feature, .Title = "IP Static Route: ", .Open = &OpenFeatureWindow<TIpStaticRouteForm, &IpStaticRouteForm>},
    {.Handler = "ARPControlIPv61Click", .Family = TCommandFamily::Feature, .Title = "IPv6 Static Route Neighbor Cache Table: ", .Open = &OpenFeatureWindow<TARPIPV6ControlForm, &ARPIPV6ControlForm>},
    {"ARPAgingTime2Click", TCommandFamily::Settings, "ARP Aging Time: ", ArpAgingTimeVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {Format(0, "Aging Time", "%i{n0x65535l5}")}},
    {.Handler = "ProtocolVLAN1Click", .Family = TCommandFamily::Feature, .Title = "Protocol VLAN: ", .Open = &OpenFeatureWindow<TProtocolVLANGroupForm, &ProtocolVLANGroupForm>},
    {"DriveChangeControl1Click", TCommandFamily::Settings, "Drive Change Control: ", DriveChangeControlVarDefs, SVT_SV, 0},
    {"PortUlitization1Click", TCommandFamily::Table, "Port Utilization Table", PortUtilizationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), FixedHeight(450)}},
    {"FSCopyControl1Click", TCommandFamily::Settings, "File System Copy Control: ", FileSystemCopyControlVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {TimeOut(500)}},
    {.Handler = "AgnetFileSytemSaveControl1Click", .Family = TCommandFamily::Empty},
    {.Handler = "AgentFileSysstemTable1Click", .Family = TCommandFamily::Empty},
    {"ACLControl1Click", TCommandFamily::Settings, "ACL Global Information: ", AclGlobalInformationVarDefs, SVT_SV, 0},
    {"ACLCourter1Click", TCommandFamily::Table, "ACL Counter Table: ", AclCounterVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, {V2cWhileOpen}},
    {"ACLFlowMeter1Click", TCommandFamily::Settings, "ACL Flow Meter Information: ", AclFlowMeterInformationVarDefs, SVT_SV, 0},
    {"D1Click", TCommandFamily::Table, "IMPB DHCP Snooping Table: ", ImpbDhcpSnoopingVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450), WidthPlusScaled(100)}},
    {.Handler = "MBAControl1Click", .Family = TCommandFamily::Feature, .Title = "MBA Port Global Settings: ", .Adjustments = {MainWindowOwner}, .Open = &OpenFeatureWindow<TMBAControlForm, &MBAControlForm>},
    {.Handler = "ARPSpoofingPrevention1Click", .Family = TCommandFamily::Feature, .Title = "ARP Spoofing Prevention Management Table: ", .Open = &OpenFeatureWindow<TARPSpoofingPreventMgmtForm, &ARPSpoofingPreventMgmtForm>},
    {"UpdateServerTable1Click", TCommandFamily::Table, "JWAC Update Server Table", JwacUpdateServerVarDefs, MVT_UMV, 4, 4, "createAndGo", 4, "destroy", {CaptionJoinedBy(": "), EditHidden, DoubleClickInert, Format(0, "IP Address", "%s{I}"), Format(3, "Port", "%i{n0x65535l5}")}},
    {"SourceIPIF1Click", TCommandFamily::Table, "Source IP Interface Settings", SourceIpInterfaceSettingsVarDefs, MVT_UMV, 1, 1, "createAndGo", 1, "destroy", {CaptionJoinedBy(": ")}},
    {"AccountingSettings1Click", TCommandFamily::Settings, "RADIUS Accounting Settings: ", RadiusAccountingSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {HeightPlusScaled(20)}},
    {"Command1Click", TCommandFamily::Settings, "RADIUS Command: ", RadiusCommandVarDefs, SVT_SV, 0},
    {"GlobalSetting1Click", TCommandFamily::Settings, "DHCP Server Screening Global Settings: ", DhcpServerScreeningGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {EditWidth(200)}},
    {"BasicConfigureClick", TCommandFamily::Settings, "802.1Q Bridge Basic Information Settings: ", Ieee8021qBridgeBasicInformationSettingsVarDefs, SVT_SV, 0},
    {.Handler = "PortsInfo1Click", .Family = TCommandFamily::Feature, .Title = "802.1Q Bridge Port Information Table: ", .Open = &OpenFeatureWindow<TVLanPortInfomationForm, &VLanPortInfomationForm>},
    {"UnicastForwardingInformation1Click", TCommandFamily::Table, "802.1Q Unicast Forwarding Table: ", Ieee8021qUnicastForwardingVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {.Handler = "TpGroupDestinationForwarded1Click", .Family = TCommandFamily::Feature, .Title = "Tp Group Destination Forwarded: ", .Adjustments = {MainWindowOwner}, .Open = &OpenFeatureWindow<TTpGroupDestinationForwardedForm, &TpGroupDestinationForwardedForm>},
    {.Handler = "MulticastForwardingInformation1Click", .Family = TCommandFamily::Feature, .Title = "Multicast Forwarding Information: ", .Adjustments = {MainWindowOwner}, .Open = &OpenFeatureWindow<TMulticastForwardingInformationForm, &MulticastForwardingInformationForm>},
    {"Databaseinformation1Click", TCommandFamily::Table, "802.1Q Filtering Database Table: ", Ieee8021qFilteringDatabaseVarDefs, MVT_FMV, 1},
    {"FilteringInformation1Click", TCommandFamily::Table, "Filtering Information: ", TpGroupVarDefs, MVT_FMV, 2},
    {.Handler = "StaticForm1Click", .Family = TCommandFamily::Feature, .Title = "802.1Q Static VLAN Table: ", .Adjustments = {MainWindowOwner}, .Open = &OpenFeatureWindow<TVlanStaticForm, &VlanStaticForm>},
    {.Handler = "CurrentForm1Click", .Family = TCommandFamily::Feature, .Title = "802.1Q Current VLAN Table: ", .Adjustments = {MainWindowOwner}, .Open = &OpenFeatureWindow<TVLanCurrentTableForm, &VLanCurrentTableForm>},
    {.Handler = "UnicastInformation1Click", .Family = TCommandFamily::Feature, .Title = "802.1Q Unicast Filter Information Table: ", .Adjustments = {MainWindowOwner}, .Open = &OpenFeatureWindow<TUnicastFilterInformationForm, &UnicastFilterInformationForm>},
    {.Handler = "MulticastInformation1Click", .Family = TCommandFamily::Feature, .Title = "802.1Q Multicast Filter Information Table: ", .Adjustments = {MainWindowOwner}, .Open = &OpenFeatureWindow<TMulticastFilterInformationForm, &MulticastFilterInformationForm>},
    {.Handler = "ProtocolVLANGroup1Click", .Family = TCommandFamily::Feature, .Title = "Protocol VLAN Group Table: ", .Open = &OpenFeatureWindow<TProtocolVLANGroupForm, &ProtocolVLANGroupForm>},
    {"ProtocolVLANPort1Click", TCommandFamily::Table, "Protocol VLAN Port Table: ", ProtocolVlanPortVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy", {EditHidden, DoubleClickInert}},
    {"ProtocolVLANPortGroupPriority1Click", TCommandFamily::Table, "Protocol VLAN Port Group Priority Table", ProtocolVlanPortGroupPriorityVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"VLANPortInfomation1Click", TCommandFamily::Table, "VLAN Port Information Table", VlanPortInformationVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"VLANTable2Click", TCommandFamily::Table, "Static VLAN Management Table: ", StaticVlanManagementVarDefs, MVT_UMV, 1},
    {"NNIGvrpBPDUAddress1Click", TCommandFamily::Settings, "VLAN NNI GVRP BPDU Address Information: ", VlanNniGvrpBpduAddressInformationVarDefs, SVT_SV, 0},
    {"VLANTrunk1Click", TCommandFamily::Table, "VLAN Trunk Table: ", VlanTrunkVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {TimeOut(600), HeightScaled(450)}},
    {"SuperVLANTable1Click", TCommandFamily::Table, "Super VLAN Table: ", SuperVlanVarDefs, MVT_UMV, 1, 12, "createAndGo", 12, "destroy"},
    {"SubVLANTable1Click", TCommandFamily::Table, "Super VLAN Sub-VLAN Table", SuperVlanSubVlanVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"SubVLANIPRangeTable1Click", TCommandFamily::Table, "Super VLAN Sub-VLAN IP Range Table: ", SuperVlanSubVlanIpRangeVarDefs, MVT_UMV, 3, 3, "createAndGo", 3, "destroy", {EditHidden, DoubleClickInert}},
    {"mniVLANCounterSettings1Click", TCommandFamily::Table, "VLAN Counter Settings ", VlanCounterSettingsVarDefs, MVT_UMV, 4, 6, "createAndGo", 6, "destroy", {V2cWhileOpen, CaptionJoinedBy(": ")}},
    {"MACBasedVLAN1Click", TCommandFamily::Table, "Static MAC-based VLAN Table", StaticMacBasedVlanVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy", {CaptionJoinedBy(": "), EditHidden, DoubleClickInert}},
    {"MACBasedVLAN2Click", TCommandFamily::Table, "MAC-based VLAN Control Option Table: ", StaticMacBasedVlanVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy", {EditHidden}},
    {"PVIDVLANAutoAssignmentState1Click", TCommandFamily::Settings, "VLAN PVID Auto Assignment Settings: ", VlanPvidAutoAssignmentSettingsVarDefs, SVT_SV, 0},
    {"PrecedenceTable1Click", TCommandFamily::Table, "Subnet Precedence Table: ", SubnetPrecedenceVarDefs, MVT_UMV, 1},
    {"VLANTable1Click", TCommandFamily::Table, "Subnet VLAN IPv4 Table: ", SubnetVlanIpv4VarDefs, MVT_UMV, 2, 4, "createAndGo", 4, "destroy", {Format(0, "IP Address", "%s{I}"), Format(1, "IP Mask", "%s{Z}", IsNetmaskEdit), Format(2, "VLAN ID", "%i{n1x4094l4}"), Format(3, "Priority", "%i{n0x7l1}"), EditHidden}},
    {"IPv6Table1Click", TCommandFamily::Table, "Subnet VLAN IPv6 Table: ", SubnetVlanIpv6VarDefs, MVT_UMV, 2, 4, "createAndGo", 4, "destroy", {Format(0, "Address", "%s{Z}", IsHex32Edit), Format(2, "VLAN ID", "%i{n1x4094l4}"), Format(3, "Priority", "%i{n0x7l1}"), EditHidden}},
    {.Handler = "GlobalSettings3Click", .Family = TCommandFamily::Feature, .Title = "Voice VLAN Global Settings: ", .Open = &OpenFeatureWindow<TVoiceVLANGlobalForm, &VoiceVLANGlobalForm>},
    {"VLANDevice1Click", TCommandFamily::Table, "Voice VLAN Device Table: ", VoiceVlanDeviceVarDefs, MVT_FMV, 2},
    {"LLDPMEDDeviceTable1Click", TCommandFamily::Table, "Voice VLAN LLDP-MED Device Table", VoiceVlanLldpMedDeviceVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), DoubleClickInert}},
    {"OUITable1Click", TCommandFamily::Table, "Voice VLAN OUI Table: ", VoiceVlanOuiVarDefs, MVT_UMV, 1, 3, "createAndGo", 3, "destroy", {EditHidden, DoubleClickInert}},
    {"UNI1Click", TCommandFamily::Table, "Voice VLAN Port Table: ", VoiceVlanPortVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {FixedWidth(300)}},
    {.Handler = "mniPrivateVLANSettings1Click", .Family = TCommandFamily::Feature, .Title = "Private VLAN Configuration Table: ", .Open = &OpenFeatureWindow<TPrivateVLANForm, &PrivateVLANForm>},
    {.Handler = "mniSecondaryVlanSettings1Click", .Family = TCommandFamily::Feature, .Title = "Private VLAN Secondary VLAN Configuration Table: ", .Open = &OpenFeatureWindow<TSecondaryVlanForm, &SecondaryVlanForm>},
    {"ConfigInfomation1Click", TCommandFamily::Settings, "LLDP Basic Information Settings: ", LldpBasicInformationSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {Format(0, "Message TX Interval", "%i{n5x32768l5}"), Format(1, "Message TX Hold Multiplier", "%i{n2x10l2}"), Format(2, "Re-Initialization Delay", "%i{n1x10l2}"), Format(3, "TX Delay", "%i{n1x8192l4}"), Format(4, "Notification Interval", "%i{n5x3600l4}")}},
    {.Handler = "PortConfig1Click", .Family = TCommandFamily::Feature, .Title = "LLDP Port Configuration Table: ", .Open = &OpenFeatureWindow<TLLDPPortConfigForm, &LLDPPortConfigForm>},
    {.Handler = "AddressConfig1Click", .Family = TCommandFamily::Feature, .Title = "LLDP Address Configuration Table: ", .Open = &OpenFeatureWindow<TLLDP_Management_Address, &LLDP_Management_Address>},
    {"StatisticsInfomation1Click", TCommandFamily::Table, "LLDP Statistics Information Table", LldpStatisticsInformationVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"TXPortTable1Click", TCommandFamily::Table, "LLDP TX Port Table", LldpTxPortVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"RXPortTable1Click", TCommandFamily::Table, "LLDP RX Port Table", LldpRxPortVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {.Handler = "SystemData1Click", .Family = TCommandFamily::Feature, .Title = "LLDP Local System Data Information: ", .Open = &OpenFeatureWindow<TLLDPLocSysDataForm, &LLDPLocSysDataForm>},
    {"PortTable3Click", TCommandFamily::Table, "LLDP Port Table", LldpPortVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"ManagementAddressTable1Click", TCommandFamily::Table, "LLDP Management Address Table", LldpManagementAddressVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {.Handler = "RemoteTable1Click", .Family = TCommandFamily::Feature, .Title = "LLDP Remote Table: ", .Open = &OpenFeatureWindow<TLLDPRemoteForm, &LLDPRemoteForm>},
    {"ManagementAddressTable2Click", TCommandFamily::Table, "LLDP Remote Management Address Table", LldpRemoteManagementAddressVarDefs, MVT_FMV, 5, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"UnknowTLVTable1Click", TCommandFamily::Table, "LLDP Remote Unknown TLV Table", LldpRemoteUnknownTlvVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"PortVLAN1Click", TCommandFamily::Table, "LLDP-Dot1 Port VLAN Status: ", LldpDot1PortVlanStatusVarDefs, MVT_UMV, 1},
    {.Handler = "VLANName1Click", .Family = TCommandFamily::Feature, .Title = "LLDP-Dot1 Configuration VLAN Name Table: ", .Open = &OpenFeatureWindow<TLLDPConfigVLANNameForm, &LLDPConfigVLANNameForm>},
    {.Handler = "ProtocolVLAN2Click", .Family = TCommandFamily::Feature, .Title = "LLDP-Dot1 Configuration Protocol VLAN  Table: ", .Open = &OpenFeatureWindow<TLLDPConfigProtocolVLANForm, &LLDPConfigProtocolVLANForm>},
    {.Handler = "Protocol1Click", .Family = TCommandFamily::Feature, .Title = "LLDP-Dot1 Configuration Protocol Table: ", .Open = &OpenFeatureWindow<TLLDPConfigProtocolForm, &LLDPConfigProtocolForm>},
    {"LocalDataTable2Click", TCommandFamily::Table, "LLDP Dot1 Local Data Table", LldpDot1LocalDataVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"VLANName2Click", TCommandFamily::Table, "LLDP-Dot1 Local VLAN Name", LldpDot1LocalVlanNameVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"ProtocolVLAN3Click", TCommandFamily::Table, "LLDP-Dot1 Local Protocol VLAN Table", LldpDot1LocalProtocolVlanVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"Protocol2Click", TCommandFamily::Table, "LLDP-Dot1 Local Protocol Table", LldpDot1LocalProtocolVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"RemoteDataTable1Click", TCommandFamily::Table, "LLDP-Dot1 Remote Data", LldpDot1RemoteDataVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"VLANName3Click", TCommandFamily::Table, "LLDP-Dot1 Remote VLAN Name Table", LldpDot1RemoteVlanNameVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"Protocol3Click", TCommandFamily::Table, "LLDP-Dot1 Remote Protocol VLAN Table", LldpDot1RemoteProtocolVlanVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"Protocol4Click", TCommandFamily::Table, "LLDP-Dot1 Remote Protocol Table", LldpDot1RemoteProtocolVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {.Handler = "PortConfigTable1Click", .Family = TCommandFamily::Feature, .Title = "LLDP-Dot3 Port Configuration Table: ", .Open = &OpenFeatureWindow<TLLDPDot3PortConfigForm, &LLDPDot3PortConfigForm>},
    {"PortTable4Click", TCommandFamily::Table, "LLDP-Dot3 Local Port Table", LldpDot3LocalPortVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {.Handler = "LinkAggregationTable1Click", .Family = TCommandFamily::Feature, .Title = "LLDP-Dot3 Local Link Aggregation Table: ", .Open = &OpenFeatureWindow<TLLDPDot3LinkAggForm, &LLDPDot3LinkAggForm>},
    {"MaxFrameSizeTable1Click", TCommandFamily::Table, "LLDP-Dot3 Local Max. Frame Size Table", LldpDot3LocalMaxFrameSizeVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"PortTable5Click", TCommandFamily::Table, "LLDP-Dot3 Remote Port Table", LldpDot3RemotePortVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"PowerTable3Click", TCommandFamily::Table, "LLDP-Dot3 Remote Power Table", LldpDot3RemotePowerVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"LinkAggregationTable2Click", TCommandFamily::Table, "LLDP-Dot3 Remote Link Aggregation Table", LldpDot3RemoteLinkAggregationVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"MaxFrameSizeTable2Click", TCommandFamily::Table, "LLDP-Dot3 Remote Max. Frame Size Table", LldpDot3RemoteMaxFrameSizeVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"Settings2Click", TCommandFamily::Settings, "LLDP-MED System Settings: ", LldpMedSystemSettingsVarDefs, SVT_SV, 0},
    {"PortCongurationTable1Click", TCommandFamily::Table, "LLDP-MED Port Configuration Table: ", LldpMedPortConfigurationVarDefs, MVT_UMV, 1},
    {"MediaPolicyTable1Click", TCommandFamily::Table, "LLDP-MED Local Data Media Policy Table: ", LldpMedLocalDataMediaPolicyVarDefs, MVT_UMV, 2},
    {"CapabilitiesTable1Click", TCommandFamily::Table, "LLDP-MED Remote Data Capabilities Table: ", LldpMedRemoteDataCapabilitiesVarDefs, MVT_FMV, 3},
    {"MediaPolicyTable2Click", TCommandFamily::Table, "LLDP-MED Remote Data Media Policy Table: ", LldpMedRemoteDataMediaPolicyVarDefs, MVT_FMV, 4},
    {"InventoryTable1Click", TCommandFamily::Table, "LLDP-MED Remote Data Inventory Table: ", LldpMedRemoteDataInventoryVarDefs, MVT_FMV, 3},
    {"LocationTable1Click", TCommandFamily::Table, "LLDP-MED Remote Data Location Table: ", LldpMedRemoteDataLocationVarDefs, MVT_FMV, 4},
    {"XPoETable1Click", TCommandFamily::Table, "LLDP-MED Remote Data XPoE Table: ", LldpMedRemoteDataXpoeVarDefs, MVT_FMV, 3},
    {"XPoEPSETable1Click", TCommandFamily::Table, "LLDP-MED Remote Data XPoE PSE Table: ", LldpMedRemoteDataXpoePseVarDefs, MVT_FMV, 3},
    {"XPoEPDTable1Click", TCommandFamily::Table, "LLDP-MED Remote Data XPoE PD Table: ", LldpMedRemoteDataXpoePdVarDefs, MVT_FMV, 3},
    {"DeviceControl1Click", TCommandFamily::Settings, "Layer 2 Device Global Settings: ", Layer2DeviceGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {TimeOut(600)}},
    {.Handler = "SpanningTreeAlgorithm1Click", .Family = TCommandFamily::Feature, .Title = "STP Global Settings: ", .Open = &OpenFeatureWindow<TSpanningTreeAlgorithmForm, &SpanningTreeAlgorithmForm>},
    {.Handler = "Information2Click", .Family = TCommandFamily::Feature, .Title = "STP Information Settings: ", .Adjustments = {StpVersionFirst}, .Open = &OpenFeatureWindow<TSTP_Info, &STP_Info>},
    {"ConfigurationIdentification1Click", TCommandFamily::Settings, "STP Configuration Identification Settings: ", StpConfigurationIdentificationSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {HeightPlusScaled(20)}},
    {.Handler = "InstanceInformation1Click", .Family = TCommandFamily::Feature, .Title = "STP Instance Control Table: ", .Open = &OpenFeatureWindow<TMSTPVLANUnitForm, &MSTPVLANUnitForm>},
    {.Handler = "PortStateInformation1Click", .Family = TCommandFamily::Feature, .Title = "STP Port State Table: ", .Open = &OpenFeatureWindow<TMSTPPortStateForm, &MSTPPortStateForm>},
    {"PortMSTPInformation1Click", TCommandFamily::Table, "STP Port MSTP Table: ", StpPortMstpVarDefs, MVT_UMV, 2},
    {"PortTableClick", TCommandFamily::Table, "Spanning Tree Port Table: ", SpanningTreePortVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {StpVersionFirst}},
    {"Information1Click", TCommandFamily::Settings, "802.1D Information Settings: ", Ieee8021dInformationSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {Format(2, "Aging Time (10-1000000)", "%i{n10x1000000l7}")}},
    {.Handler = "PortTable1Click", .Family = TCommandFamily::Sibling, .PageSwitch = "/TBridge_Port"},
    {"ForwardingTable1Click", TCommandFamily::Table, "802.1D Transparent Bridge Forwding Table: ", Ieee8021dTransparentBridgeForwdingVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {StopShown, HeightScaled(450)}},
    {.Handler = "StaticTable1Click", .Family = TCommandFamily::Sibling, .PageSwitch = "/TBridge_StaticFilter"},
    {.Handler = "PortCounters1Click", .Family = TCommandFamily::Feature, .Title = "802.1D Transparent Bridge Port Information Table: ", .Open = &OpenFeatureWindow<TTpBridgePortInfo_Table, &TpBridgePortInfo_Table>},
    {"TrunkBasicInformation1Click", TCommandFamily::Settings, "Link Aggregation Basic Information Settings: ", LinkAggregationBasicInformationSettingsVarDefs, SVT_SV, 0},
    {.Handler = "PortTrunk2Click", .Family = TCommandFamily::Feature, .Title = "Link Aggregation Trunk Port Table: ", .Open = &OpenFeatureWindow<TPortTrunkForm, nullptr>},
    {"LACPPortTable1Click", TCommandFamily::Table, "Link Aggregation Port Table: ", LinkAggregationPortVarDefs, MVT_UMV, 1},
    {"StaticFDB1Click", TCommandFamily::Table, "Static FDB Table: ", StaticFdbVarDefs, MVT_UMV, 2, 5, "createAndGo", 5, "destroy"},
    {"FDBSecurity1Click", TCommandFamily::Table, "FDB Security Table: ", FdbSecurityVarDefs, MVT_FMV, 2},
    {.Handler = "ClearFDBSettings1Click", .Family = TCommandFamily::Paged, .Title = "Clear FDB Settings: ", .Adjustments = {FixedWidth(500), FixedHeight(300)}, .Pages = {
        {"Clear All FDB", false, ClearAllFdbVarDefs, SVT_SV, 0},
        {"Clear By Port", true, ClearFdbByPortVarDefs, MVT_UMV, 1},
        {"Clear By VLAN ID", true, ClearFdbByVlanIdVarDefs, MVT_UMV, 1}}},
    {"AgentFDBClearAllState1Click", TCommandFamily::Settings, "Clear All FDB", ClearAllFdbVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"ClearFDBbyPort1Click", TCommandFamily::Table, "Clear FDB By Port: ", ClearFdbByPortVarDefs, MVT_UMV, 1},
    {"ClearFDBByVLAN1Click", TCommandFamily::Table, "Clear FDB By VLAN ID: ", ClearFdbByVlanIdVarDefs, MVT_UMV, 1},
    {"AggregatorTable1Click", TCommandFamily::Table, "802.3ad Aggregator Table: ", Ieee8023adAggregatorVarDefs, MVT_FMV, 1},
    {"AggregatorPortList1Click", TCommandFamily::Table, "802.3ad Aggregator Port List Table: ", Ieee8023adAggregatorPortListVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {DoubleClickInert, HeightScaled(450)}},
    {.Handler = "AggreatorPortTable1Click", .Family = TCommandFamily::Feature, .Title = "802.3ad Aggregator Port Table: ", .Adjustments = {MainWindowOwner}, .Open = &OpenFeatureWindow<TAggregatorPortTableForm, &AggregatorPortTableForm>},
    {.Handler = "NLB1Click", .Family = TCommandFamily::Feature, .Title = "NLB Multicast FDB Table: ", .Adjustments = {MainWindowOwner}, .Open = &OpenFeatureWindow<TNLBMulticastFDBForm, &NLBMulticastFDBForm>},
    {"XVMTSettings1Click", TCommandFamily::Table, "XVMT Table", XvmtVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"QinQControlState1Click", TCommandFamily::Settings, "Q-in-Q Global Settings: ", QInQGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {Format(1, "Inner TPID", "%s{Z}", NormalizeHex4Edit), HeightPlusScaled(20)}},
    {"QinQPortTable1Click", TCommandFamily::Table, "Q-in-Q Port Table: ", QInQPortVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {Format(3, "TPID", "%s{Z}", NormalizeHex4Edit), HeightScaled(450), WidthPlusScaled(100)}},
    {"QinQRuleTable1Click", TCommandFamily::Table, "Q-in-Q Port Rule Table: ", QInQPortRuleVarDefs, MVT_UMV, 2, 2, "createAndGo", 2, "destroy", {EditHidden}},
    {"VLANTranslateTable1Click", TCommandFamily::Table, "Q-in-Q VLAN Translation Table: ", QInQVlanTranslationVarDefs, MVT_UMV, 2, 5, "createAndGo", 5, "destroy", {EditHidden}},
    {"mniDoubleTaggedVLANTranslationSettings1Click", TCommandFamily::Table, "Q-in-Q Double VLAN Translation Table: ", QInQDoubleVlanTranslationVarDefs, MVT_UMV, 3, 6, "createAndGo", 6, "destroy", {EditHidden}},
    {"QinQProfileTable1Click", TCommandFamily::Table, "Q-in-Q Profile Table: ", QInQProfileVarDefs, MVT_UMV, 1, 1, "createAndGo", 1, "destroy", {EditHidden}},
    {"RuleTable1Click", TCommandFamily::Table, "Q-in-Q Rule Table: ", QInQRuleVarDefs, MVT_UMV, 2, 18, "createAndGo", 18, "destroy", {EditHidden}},
    {"PacketStormControl1Click", TCommandFamily::Settings, "Packet Storm Control Global Settings: ", PacketStormControlGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {Format(2, "Auto Recover Time", "%i{n0x65535l5}")}},
    {"PacketStormControlTable1Click", TCommandFamily::Table, "Packet Storm Control Table: ", PacketStormControlVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {Format(1, "Threshold", "%i{n0x255000l6}"), Format(7, "Time Interval", "%i{n5x600l3}"), HeightScaled(450)}},
    {"PoEState1Click", TCommandFamily::Settings, "PoE Mode Setting: ", PoeModeSettingVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {EditWidthScaled(142), HeightPlusScaled(10)}},
    {"SystemControl1Click", TCommandFamily::Settings, "PoE System Settings: ", PoeSystemSettingsVarDefs, SVT_SV, 0},
    {"Systeminformation1Click", TCommandFamily::Table, "PoE System Information Table: ", PoeSystemInformationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {DoubleClickInert, HeightScaled(450)}},
    {"StackingControlTable1Click", TCommandFamily::Table, "PoE System Stacking Control Table", PoeSystemStackingControlVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"PortControl2Click", TCommandFamily::Table, "PoE Port Settings Table: ", PoePortSettingsVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {Format(4, "User Defined", "%i{n1000x35000l5}"), HeightScaled(450)}},
    {"Portinformation4Click", TCommandFamily::Table, "PoE Port Information Table: ", PoePortInformationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {.Handler = "GlobalSettings4Click", .Family = TCommandFamily::Paged, .Title = "Layer 2 Protocol Tunneling Settings", .Adjustments = {CaptionJoinedBy(": "), FixedHeight(450)}, .Pages = {
        {"Global State", false, Layer2ProtocolTunnelingSettingsGlobalStateVarDefs, SVT_SV, 0},
        {"Port Settings", false, Layer2ProtocolTunnelingSettingsPortSettingsVarDefs, SVT_SV, 0},
        {"Port Table", true, Layer2ProtocolTunnelingSettingsPortVarDefs, MVT_UMV, 1}}},
    {"GlobalStateSettings1Click", TCommandFamily::Settings, "L2 Protocol Tunnel Global State Settings: ", L2ProtocolTunnelGlobalStateSettingsVarDefs, SVT_SV, 0},
    {"PortEntryTable1Click", TCommandFamily::Table, "L2 Protocol Tunnel Port Entry Table: ", L2ProtocolTunnelPortEntryVarDefs, MVT_UMV, 1},
    {"ThresholdEntryTable1Click", TCommandFamily::Table, "L2 Protocol Tunnel Threshold Entry Table: ", L2ProtocolTunnelThresholdEntryVarDefs, MVT_UMV, 2},
    {"GlobalSettings8Click", TCommandFamily::Settings, "EPRS Global Settings: ", EprsGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {HeightPlusScaled(20)}},
    {"VLANTable5Click", TCommandFamily::Table, "ERPS VLAN Table: ", ErpsVlanVarDefs, MVT_UMV, 1, 24, "createAndGo", 24, "destroy"},
    {"SubRing1Click", TCommandFamily::Table, "ERPS Sub-Ring Settings: ", ErpsSubRingSettingsVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy"},
    {"ConfigurationTable2Click", TCommandFamily::Table, "Local Loopback Configuration Table: ", LocalLoopbackConfigurationVarDefs, MVT_UMV, 1},
    {"ResultTable1Click", TCommandFamily::Table, "Local Loopback Result Table: ", LocalLoopbackResultVarDefs, MVT_UMV, 1},
    {"GlobalSettings16Click", TCommandFamily::Settings, "PTP Global Settings: ", PtpGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {Format(3, "Priority 1", "%i{n0x255l3}"), Format(4, "Priority 2", "%i{n0x255l3}"), TimeOut(500)}},
    {"PortTable11Click", TCommandFamily::Table, "PTP Port Table", PtpPortVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"BoundaryPortCFGTable1Click", TCommandFamily::Table, "PTP Boundary Port CFG Table", PtpBoundaryPortCfgVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), Format(1, "Announce Interval", "%i{n1x16l2}"), Format(2, "Announce Timeout", "%i{n2x10l2}"), Format(4, "Delay Request Interval", "%i{n0x5l1}"), Format(5, "PDelay Request Interval", "%i{n1x32l2}")}},
    {"ClockDomainTable1Click", TCommandFamily::Table, "PTP Clock Domain Table", PtpClockDomainVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), Format(1, "Number", "%i{n0x127l3}"), Format(2, "Name", "%s{l32}")}},
    {"p2pTransparentPortCFGTable1Click", TCommandFamily::Table, "PTP P2P Transparent Port CFG Table", PtpP2pTransparentPortCfgVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), Format(1, "Delay Request Interval", "%i{n1x32l2}")}},
    {"PTPBoundaryPortInformationTable1Click", TCommandFamily::Table, "PTP Boundary Port Information Table", PtpBoundaryPortInformationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"P2PTransparentPortInformationTable1Click", TCommandFamily::Table, "PTP P2P Transparent Port Information Table", PtpP2pTransparentPortInformationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"E2ETransparentPortInformationTable1Click", TCommandFamily::Table, "PTP E2E Transparent Port Information Table", PtpE2eTransparentPortInformationVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"BoundaryClockTable1Click", TCommandFamily::Table, "PTP Boundary Clock Table", PtpBoundaryClockVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"TransparentClockTable1Click", TCommandFamily::Table, "PTP Transparent Clock Table", PtpTransparentClockVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"BoundaryClockParentTable1Click", TCommandFamily::Table, "PTP Boundary Clock Parent Table", PtpBoundaryClockParentVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"ForeignMasterTable1Click", TCommandFamily::Table, "PTP Foreign Master Table", PtpForeignMasterVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"QOSControl1Click", TCommandFamily::Settings, "QoS HOL Prevention Settings: ", QosHolPreventionSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {HeightPlusScaled(20)}},
    {"BandwidthControlTable1Click", TCommandFamily::Table, "QoS Bandwidth Control Table: ", QosBandwidthControlVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {Format(1, "RX Rate", "%i{Z}", ValidateZeroOr64To10240000Edit), Format(2, "TX Rate", "%i{Z}", ValidateZeroOr64To10240000Edit)}},
    {.Handler = "CoSBandwidthControlSettings1Click", .Family = TCommandFamily::Feature, .Title = "Queue Bandwidth Control Settings: ", .Open = &OpenFeatureWindow<TCoSBrandwidthctrlForm, &CoSBrandwidthctrlForm>},
    {.Handler = "BasicConfigure2Click", .Family = TCommandFamily::Feature, .Title = "802.1p Basic Information: ", .Open = &OpenFeatureWindow<TPBridgeConfigForm, &PBridgeConfigForm>},
    {"DefaultUserPrioritiesofEachPort1Click", TCommandFamily::Table, "802.1p Default User Priorities Port Table: ", Ieee8021pDefaultUserPrioritiesPortVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {StopShown, HeightScaled(450)}},
    {"RegeneratedUserPriorities1Click", TCommandFamily::Table, "Regenerated User Priorities Table: ", RegeneratedUserPrioritiesVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"UserPrioritiesToTrafficClass1Click", TCommandFamily::Table, "802.1p User Priorities To Traffic Class Table: ", Ieee8021pUserPrioritiesToTrafficClassVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {StopShown, HeightScaled(450)}},
    {"PortOutboundAccessPriorities1Click", TCommandFamily::Table, "Port Outbound Access Priorities: ", PortOutboundAccessPrioritiesVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {.Handler = "GVRP1Click", .Family = TCommandFamily::Feature, .Title = "802.1p GARP Timer Table: ", .Open = &OpenFeatureWindow<TGARPForm, &GARPForm>},
    {.Handler = "PortCapbility1Click", .Family = TCommandFamily::Feature, .Title = "802.1p Port Capability Table: ", .Open = &OpenFeatureWindow<TPortCapabilities8021dForm, &PortCapabilities8021dForm>},
    {"PortTable2Click", TCommandFamily::Table, "High Capacity Port Table: ", HighCapacityPortVarDefs, MVT_FMV, 0},
    {"PortOverFlow1Click", TCommandFamily::Table, "High Capacity Port Overflow Table: ", HighCapacityPortOverflowVarDefs, MVT_FMV, 0},
    {"N8021pDefaultPriorityTable1Click", TCommandFamily::Table, "QoS 802.1p Default Priority Table: ", Qos8021pDefaultPriorityVarDefs, MVT_FMV, 1},
    {"N8021pUserPriorityTable1Click", TCommandFamily::Table, "QoS 802.1p User Priority Table: ", Qos8021pUserPriorityVarDefs, MVT_FMV, 1},
    {"DSCPTrustPortControlTable2Click", TCommandFamily::Table, "QoS DSCP Trust Port Control Table: ", QosDscpTrustPortControlVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450), WidthPlusScaled(100)}},
    {"DSCPMapGlobalControlTable1Click", TCommandFamily::Table, "QoS DSCP Map Global Control Table: ", QosDscpMapGlobalControlVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, {StopShown}},
    {"ScheduleProfileTable1Click", TCommandFamily::Table, "QoS Schedule Profile Table: ", QosScheduleProfileVarDefs, MVT_UMV, 2},
    {"SchedulingTable1Click", TCommandFamily::Table, "QoS Scheduling Table", QosSchedulingVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), Format(2, "Weight", "%i{n0x127l3}")}},
    {"ScheduleGroupTable1Click", TCommandFamily::Table, "QoS Group Table: ", QosGroupVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {StopShown}},
    {"SREDState2Click", TCommandFamily::Settings, "SRED Global Settings: ", SredGlobalSettingsVarDefs, SVT_SV, 0},
    {"SREDDropCounterTable2Click", TCommandFamily::Table, "SRED Drop Counter Table: ", SredDropCounterVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450), WidthPlusScaled(100)}},
    {"SREDControlTable2Click", TCommandFamily::Table, "SRED Control Table: ", SredControlVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, {Format(2, "Threshold Low", "%i{n0x100l3}"), Format(3, "Threshold High", "%i{n0x100l3}"), Format(4, "DropRate Low", "%i{n1x8}"), Format(5, "DropRate High", "%i{n1x8}"), HeightScaled(450), WidthPlusScaled(100)}},
    {"N8021pMapColorControlTable1Click", TCommandFamily::Table, "802.1p Map Settings: ", Ieee8021pMapSettingsVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, {HeightScaled(450), WidthPlusScaled(100)}},
    {"SREDColorMapControlTable1Click", TCommandFamily::Table, "DSCP Trusted Port Control Table: ", DscpTrustedPortControlVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450), WidthPlusScaled(100)}},
    {"DSCPMapControlTable2Click", TCommandFamily::Table, "SRED DSCP Map Control Table: ", SredDscpMapControlVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, {HeightScaled(450), WidthPlusScaled(100)}},
    {"GlobalSettings5Click", TCommandFamily::Settings, "IGMP Proxy Global Settings: ", IgmpProxyGlobalSettingsVarDefs, SVT_SV, 0},
    {.Handler = "GroupTable3Click", .Family = TCommandFamily::Feature, .Title = "IGMP Proxy Group Table: ", .Adjustments = {McastProxyGroupFirst(1)}, .Open = &OpenFeatureWindow<TMcastProxyGroupForm, &McastProxyGroupForm>},
    {.Handler = "UpstreamInterfaceTable1Click", .Family = TCommandFamily::Feature, .Title = "IGMP Proxy Upstream Interface Table: ", .Open = &OpenFeatureWindow<TIGMPSnoopingProxyUpstreamInterfaceForm, &IGMPSnoopingProxyUpstreamInterfaceForm>},
    {"DownstreamInterfaceTable1Click", TCommandFamily::Table, "IGMP Proxy Downstream Interface Table", IgmpProxyDownstreamInterfaceVarDefs, MVT_UMV, 1, 1, "createAndGo", 1, "destroy", {CaptionJoinedBy(": "), EditHidden}},
    {"IGMPGeneral1Click", TCommandFamily::Settings, "IGMP Snooping Global Settings: ", IgmpSnoopingGlobalSettingsVarDefs, SVT_SV, 0},
    {.Handler = "ForwardingTable2Click", .Family = TCommandFamily::Feature, .Title = "IGMP Snooping Forwarding Table: ", .Open = &OpenFeatureWindow<TIGMPSnoopingForwardingForm, &IGMPSnoopingForwardingForm>},
    {.Handler = "GroupTable1Click", .Family = TCommandFamily::Feature, .Title = "IGMP Snooping Group Table: ", .Open = &OpenFeatureWindow<TIGMPSnoopingGroupForm, &IGMPSnoopingGroupForm>},
    {"VLANStatisticCounterTable1Click", TCommandFamily::Table, "IGMP Snooping VLAN Statistic Counter Table: ", IgmpSnoopingVlanStatisticCounterVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"VLANStatisticCounterTable2Click", TCommandFamily::Table, "IGMP Snooping Port Statistic Counter Table: ", IgmpSnoopingPortStatisticCounterVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {DoubleClickInert, HeightScaled(450)}},
    {"FilterCPU1Click", TCommandFamily::Table, "IGMP Snooping Filter Layer 3 Control Packets Table", IgmpSnoopingFilterLayer3ControlPacketsVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"HostTable2Click", TCommandFamily::Table, "IGMP Snooping Host Table", IgmpSnoopingHostVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"ControlTable4Click", TCommandFamily::Table, "IGMP Snooping Control Table: ", IgmpSnoopingControlVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {.Handler = "StaticGroupTable1Click", .Family = TCommandFamily::Feature, .Title = "IGMP Snooping Static Group Table: ", .Open = &OpenFeatureWindow<TIGMPSnoopingStaticGroupForm, &IGMPSnoopingStaticGroupForm>},
    {.Handler = "DataDrivenlearningGroupTable1Click", .Family = TCommandFamily::Feature, .Title = "IGMP Snooping Data Driven Learning Group Table: ", .Open = &OpenFeatureWindow<TIGMPSnoopingDataDrivenLearingGroupForm, &IGMPSnoopingDataDrivenLearingGroupForm>},
    {.Handler = "RouterPorts2Click", .Family = TCommandFamily::Feature, .Title = "IGMP Snooping Router Ports Table: ", .Open = &OpenFeatureWindow<TIGMPRouterPortsForm, &IGMPRouterPortsForm>},
    {"DynamicRouterAddressTable1Click", TCommandFamily::Table, "IGMP Snooping Dynamic Router Address Table: ", IgmpSnoopingDynamicRouterAddressVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"VLANRateLimitTable1Click", TCommandFamily::Table, "IGMP Snooping VLAN Rate Limit Table: ", IgmpSnoopingVlanRateLimitVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {Format(1, "Rate Limit", "%i{n0x1000l4}"), HeightScaled(450)}},
    {"PortRateLimitTable1Click", TCommandFamily::Table, "IGMP Snooping Port Rate Limit Table: ", IgmpSnoopingPortRateLimitVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {Format(1, "Rate Limit", "%i{n0x1000l4}"), HeightScaled(450)}},
    {.Handler = "IGMPMulticastVLANTable1Click", .Family = TCommandFamily::Feature, .Title = "IGMP Snooping Multicast VLAN Table: ", .Open = &OpenFeatureWindow<TIGMPMulticastVlanForm, &IGMPMulticastVlanForm>},
    {"IGMPMulticastVLANGroup1Click", TCommandFamily::Table, "IGMP Snooping Multicast VLAN Group Table: ", IgmpSnoopingMulticastVlanGroupVarDefs, MVT_UMV, 1, 2, "createAndGo", 2, "destroy", {EditHidden, DoubleClickInert}},
    {"MulticastVLANGroupAddressTable1Click", TCommandFamily::Table, "IGMP Snooping Multicast VLAN Group Proflie Address Table: ", IgmpSnoopingMulticastVlanGroupProflieAddressVarDefs, MVT_UMV, 4, 4, "createAndGo", 4, "destroy", {EditHidden, DoubleClickInert}},
    {"GlobalSettings6Click", TCommandFamily::Settings, "MLD Proxy Global Settings: ", MldProxyGlobalSettingsVarDefs, SVT_SV, 0},
    {.Handler = "GroupTable4Click", .Family = TCommandFamily::Feature, .Title = "MLD Proxy Group Table: ", .Adjustments = {McastProxyGroupFirst(2)}, .Open = &OpenFeatureWindow<TMcastProxyGroupForm, &McastProxyGroupForm>},
    {.Handler = "UpstreamInterfaceTable2Click", .Family = TCommandFamily::Feature, .Title = "MLD Proxy Upstream Interface Table: ", .Open = &OpenFeatureWindow<TMLDSnoopingProxyUpstreamInterfaceForm, &MLDSnoopingProxyUpstreamInterfaceForm>},
    {"DownstreamInterfaceTable2Click", TCommandFamily::Table, "MLD Proxy Downstream Interface Table", MldProxyDownstreamInterfaceVarDefs, MVT_UMV, 1, 1, "createAndGo", 1, "destroy", {CaptionJoinedBy(": "), EditHidden}},
    {"IGMPSnoopingManagement2Click", TCommandFamily::Settings, "MLD Snooping Global Settings: ", MldSnoopingGlobalSettingsVarDefs, SVT_SV, 0},
    {.Handler = "ForwardingTable3Click", .Family = TCommandFamily::Feature, .Title = "MLD Snooping Forwarding Table: ", .Open = &OpenFeatureWindow<TMLDSnoopingForwardingTableForm, &MLDSnoopingForwardingTableForm>},
    {.Handler = "GroupTable2Click", .Family = TCommandFamily::Feature, .Title = "MLD Snooping Group Table: ", .Open = &OpenFeatureWindow<TMLDSnoopingGroupForm, &MLDSnoopingGroupForm>},
    {"VLANStatisticCounterTable3Click", TCommandFamily::Table, "MLD Snooping VLAN Statistic Counter Table: ", MldSnoopingVlanStatisticCounterVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"PortStatisticCounterTable1Click", TCommandFamily::Table, "MLD Snooping Port Statistic Counter Table: ", MldSnoopingPortStatisticCounterVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {DoubleClickInert, HeightScaled(450)}},
    {"HostTable3Click", TCommandFamily::Table, "MLD Snooping Host Table", MldSnoopingHostVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"ControlTable5Click", TCommandFamily::Table, "MLD Snooping Control Table: ", MldSnoopingControlVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {.Handler = "StaticGroupTable2Click", .Family = TCommandFamily::Feature, .Title = "MLD Snooping Static Group Table: ", .Open = &OpenFeatureWindow<TMLDSnoopingStaticGroupForm, &MLDSnoopingStaticGroupForm>},
    {.Handler = "DataDrivenLearningGroupTable2Click", .Family = TCommandFamily::Feature, .Title = "MLD Snooping Data Driven Learning Group Table: ", .Open = &OpenFeatureWindow<TMLDSnoopingDataDrivenLearingGroupForm, &MLDSnoopingDataDrivenLearingGroupForm>},
    {.Handler = "RouterPorts3Click", .Family = TCommandFamily::Feature, .Title = "MLD Snooping Router Ports Table: ", .Open = &OpenFeatureWindow<TMLDRouterProtsForm, &MLDRouterProtsForm>},
    {"DynamicRouterAddressTable2Click", TCommandFamily::Table, "MLD Snooping Dynamic Router Address Table: ", MldSnoopingDynamicRouterAddressVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"VLANRateLimitTable2Click", TCommandFamily::Table, "MLD Snooping VLAN Rate Limit Table: ", MldSnoopingVlanRateLimitVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {Format(1, "Rate Limit", "%i{n0x1000l4}"), HeightScaled(450)}},
    {"PortRateLimitTable2Click", TCommandFamily::Table, "MLD Snooping Port Rate Limit Table: ", MldSnoopingPortRateLimitVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {Format(1, "Rate Limit", "%i{n0x1000l4}"), HeightScaled(450)}},
    {.Handler = "MulticastVLANTable1Click", .Family = TCommandFamily::Feature, .Title = "MLD Snooping Multicast VLAN Table: ", .Open = &OpenFeatureWindow<TmldMulticastVlanForm, &mldMulticastVlanForm>},
    {"MulticastVLANGroupTable1Click", TCommandFamily::Table, "MLD Snooping Multicast VLAN Group Table: ", MldSnoopingMulticastVlanGroupVarDefs, MVT_UMV, 1, 2, "createAndGo", 2, "destroy", {EditHidden, DoubleClickInert}},
    {"MulticastVLANGroupAddressTable2Click", TCommandFamily::Table, "MLD Snooping Multicast VLAN Group Profile Address Table: ", MldSnoopingMulticastVlanGroupProfileAddressVarDefs, MVT_UMV, 4, 4, "createAndGo", 4, "destroy", {EditHidden}},
    {"MulticastFilterProfileTable1Click", TCommandFamily::Table, "Multicast Filter Profile Table: ", MulticastFilterProfileVarDefs, MVT_UMV, 1, 2, "createAndGo", 2, "destroy", {EditHidden, DoubleClickInert}},
    {"MulticastFilterProfileAddressTable1Click", TCommandFamily::Table, "Multicast Filter Profile Address Table: ", MulticastFilterProfileAddressVarDefs, MVT_UMV, 3, 3, "createAndGo", 3, "destroy", {EditHidden, DoubleClickInert}},
    {"PortGroupTable1Click", TCommandFamily::Table, "Multicast Filter Port Group Table: ", MulticastFilterPortGroupVarDefs, MVT_UMV, 2, 2, "createAndGo", 2, "destroy", {EditHidden}},
    {"PortAccessTable1Click", TCommandFamily::Table, "Multicast Filter Port Access Table: ", MulticastFilterPortAccessVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"MulticastFilterPortMaxGroupTable1Click", TCommandFamily::Table, "Multicast Filter Port Max Group Table: ", MulticastFilterPortMaxGroupVarDefs, MVT_UMV, 1},
    {"VLANGroupTable1Click", TCommandFamily::Table, "Multicast Filter VLAN Group Table: ", MulticastFilterVlanGroupVarDefs, MVT_UMV, 2, 2, "createAndGo", 2, "destroy", {EditHidden}},
    {"VLANAccessTable1Click", TCommandFamily::Table, "Multicast Filter VLAN Access Table: ", MulticastFilterVlanAccessVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"VLANMaxGroupTable1Click", TCommandFamily::Table, "Multicast Filter VLAN Max Group Table: ", MulticastFilterVlanMaxGroupVarDefs, MVT_UMV, 1},
    {"IPv6ProfileInformationTable1Click", TCommandFamily::Table, "Multicast Filter IPv6 Profile Table: ", MulticastFilterIpv6ProfileVarDefs, MVT_UMV, 1, 2, "createAndGo", 2, "destroy"},
    {"IPv6ProfileControlTable1Click", TCommandFamily::Table, "Multicast Filter IPv6 Profile Address Table: ", MulticastFilterIpv6ProfileAddressVarDefs, MVT_UMV, 3, 3, "createAndGo", 3, "destroy", {EditHidden}},
    {"IPv6PortGroupTable1Click", TCommandFamily::Table, "Multicast Filter IPv6 Port Group Table: ", MulticastFilterIpv6PortGroupVarDefs, MVT_UMV, 2, 2, "createAndGo", 2, "destroy", {EditHidden}},
    {"IPv6PortAccessTable1Click", TCommandFamily::Table, "Multicast Filter IPv6 Port Access Table: ", MulticastFilterIpv6PortAccessVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"IPv61Click", TCommandFamily::Table, "Multicast Filter IPv6 Port Max Group Table: ", MulticastFilterIpv6PortMaxGroupVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"IPv6VLANGroupTable1Click", TCommandFamily::Table, "Multicast Filter IPv6 VLAN Group Table: ", MulticastFilterIpv6VlanGroupVarDefs, MVT_UMV, 2, 2, "createAndGo", 2, "destroy", {EditHidden}},
    {"IPv6VLANAccessTable1Click", TCommandFamily::Table, "Multicast Filter IPv6 VLAN Access Table: ", MulticastFilterIpv6VlanAccessVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"IPv6VLANMaxGroupTable1Click", TCommandFamily::Table, "Multicast Filter IPv6 VLAN Max Group Table: ", MulticastFilterIpv6VlanMaxGroupVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"MulticastFilter1Click", TCommandFamily::Table, "Multicast Filter VLAN Mode Table: ", MulticastFilterVlanModeVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {EditorRowsWidth(180), HeightScaled(450)}},
    {"GlobalSettings7Click", TCommandFamily::Settings, "IP Multicast VLAN Replication Global Settings: ", IpMulticastVlanReplicationGlobalSettingsVarDefs, SVT_SV, 0},
    {"InformationTable1Click", TCommandFamily::Table, "IP Multicast VLAN Replication Information Table: ", IpMulticastVlanReplicationInformationVarDefs, MVT_UMV, 4},
    {"ReplicationTable1Click", TCommandFamily::Table, "IP Multicast VLAN Replication Table", IpMulticastVlanReplicationVarDefs, MVT_UMV, 1, 2, "createAndGo", 2, "destroy", {CaptionJoinedBy(": ")}},
    {"SourceTable1Click", TCommandFamily::Table, "IP Multicast VLAN Replication Source Table: ", IpMulticastVlanReplicationSourceVarDefs, MVT_UMV, 6, 6, "createAndGo", 6, "destroy", {EditHidden}},
    {"DestinationTable1Click", TCommandFamily::Table, "IP Multicast VLAN Replication Destination Table", IpMulticastVlanReplicationDestinationVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy", {CaptionJoinedBy(": ")}},
    {"DeviceCtrl1Click", TCommandFamily::Settings, "Layer 3 Device Global Settings: ", Layer3DeviceGlobalSettingsVarDefs, SVT_SV, 0},
    {"AllInterfaceState1Click", TCommandFamily::Settings, "All Interface State Settings: ", AllInterfaceStateSettingsVarDefs, SVT_SV, 0},
    {.Handler = "IPControlTable1Click", .Family = TCommandFamily::Feature, .Title = "IP Control Table: ", .Open = &OpenFeatureWindow<TIpCtrlForm, &IpCtrlForm>},
    {"IPv6ControlTable1Click", TCommandFamily::Table, "IPv6 Control Table: ", Ipv6ControlVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"IPv6AddressControl1Click", TCommandFamily::Table, "IPv6 Address Control Table: ", Ipv6AddressControlVarDefs, MVT_UMV, 3, 7, "createAndGo", 7, "destroy", {HeightScaled(450)}},
    {"IPForwardingTable1Click", TCommandFamily::Table, "IP FDB Information Table: ", IpFdbInformationVarDefs, MVT_FMV, 1},
    {"LoopBackControlTable1Click", TCommandFamily::Table, "Loopback Control Table: ", LoopbackControlVarDefs, MVT_UMV, 1, 5, "createAndGo", 5, "destroy"},
    {.Handler = "IPStaticRoutingtable1Click", .Family = TCommandFamily::Feature, .Title = "IP Static Routing Table: ", .Open = &OpenFeatureWindow<TIpStaticRouteForm, &IpStaticRouteForm>},
    {"IPStaticTunnelTable1Click", TCommandFamily::Table, "IP Static Tunnel Table: ", IpStaticTunnelVarDefs, MVT_UMV, 3, 3, "createAndGo", 3, "destroy", {EditHidden, DoubleClickInert}},
    {"IPMulticastStaticRoute1Click", TCommandFamily::Table, "IP Multicast Static Route Table", IpMulticastStaticRouteVarDefs, MVT_FMV, 2, 3, "createAndGo", 3, "destroy", {CaptionJoinedBy(": "), EditHidden}},
    {"InterfaceTable3Click", TCommandFamily::Table, "IP Tunnel Interface Table: ", IpTunnelInterfaceVarDefs, MVT_UMV, 1},
    {"InterfaceConfigureTable1Click", TCommandFamily::Table, "IP Tunnel Interface Configure: ", IpTunnelInterfaceConfigureVarDefs, MVT_UMV, 5, 6, "createAndGo", 6, "destroy", {EditHidden, DoubleClickInert}},
    {"IPv6TunnelTable1Click", TCommandFamily::Table, "IPv6 Static Route Tunnel Table: ", Ipv6StaticRouteTunnelVarDefs, MVT_UMV, 3, 3, "createAndGo", 3, "destroy", {EditHidden, DoubleClickInert}},
    {.Handler = "RouteRedistributionTable1Click", .Family = TCommandFamily::Feature, .Title = "Route Redistribute Table: ", .Adjustments = {MainWindowOwner}, .Open = &OpenFeatureWindow<TRouteRedistributForm, &RouteRedistributForm>},
    {"RoutePreferenceTable1Click", TCommandFamily::Settings, "Route Preference Settings: ", RoutePreferenceSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {TimeOut(1000)}},
    {"RouteInformation1Click", TCommandFamily::Settings, "CIDR Route Information: ", CidrRouteInformationVarDefs, SVT_SV, 0},
    {"RouteTable2Click", TCommandFamily::Table, "CIDR Route Table: ", CidrRouteVarDefs, MVT_FMV, 6, -1, nullptr, -1, nullptr, {StopShown, DoubleClickInert}},
    {"MD5InformationTable1Click", TCommandFamily::Table, "MD5 Information Table: ", Md5InformationVarDefs, MVT_UMV, 1, 2, "createAndGo", 2, "destroy", {Format(0, "Key ID", "%i{n1x255l3}"), Format(1, "Key", "%s{l16}"), MaskedRow(1, "Key")}},
    {.Handler = "IPv6StaticRoute1Click", .Family = TCommandFamily::Feature, .Title = "IPv6 Static Route Table: ", .Open = &OpenFeatureWindow<TIpv6StaticRouteForm, &Ipv6StaticRouteForm>},
    {.Handler = "PolicyRoute1Click", .Family = TCommandFamily::Feature, .Title = "Policy Route Table: ", .Open = &OpenFeatureWindow<TPolicyRouteForm, &PolicyRouteForm>},
    {"RIPTimeSettings1Click", TCommandFamily::Settings, "RIP Time Settings: ", RipTimeSettingsVarDefs, SVT_SV, 0},
    {.Handler = "RIP2RFC17241Click", .Family = TCommandFamily::Paged, .Title = "RIP2 Settings: ", .Adjustments = {FixedWidthBeforePages(600), FixedHeightBeforePages(600)}, .Pages = {
        {"Global Information", false, Rip2SettingsGlobalInformationVarDefs, SVT_SV, 0},
        {"Routing Information", true, Rip2SettingsRoutingInformationVarDefs, MVT_FMV, 1},
        {"Routing Configuration", true, Rip2SettingsRoutingConfigurationVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {Tag(100, 7, "IF Configuration Status")}},
        {"Peer Table", true, Rip2SettingsPeerVarDefs, MVT_FMV, 2}}},
    {.Handler = "RIPng1Click", .Family = TCommandFamily::Paged, .Title = "RIPng Settings: ", .Adjustments = {FixedHeight(250)}, .Pages = {
        {"Global Settings", false, RipngSettingsGlobalSettingsVarDefs, SVT_SV, 0},
        {"Interface Table", true, RipngSettingsInterfaceVarDefs, MVT_UMV, 1}}},
    {"OSPFGeneral1Click", TCommandFamily::Settings, "OSPF Global Settings: ", OspfGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {TimeOut(600)}},
    {.Handler = "OSPFGeneral2Click", .Family = TCommandFamily::Paged, .Title = "OSPF Area Settings: ", .Adjustments = {FixedHeight(450)}, .Pages = {
        {"Area Table", true, OspfAreaSettingsAreaVarDefs, MVT_UMV, 1, 5, "createAndGo", 5, "destroy"},
        {"Stub Area Table", true, OspfAreaSettingsStubAreaVarDefs, MVT_UMV, 2},
        {"Area Aggregate Table", true, OspfAreaSettingsAreaAggregateVarDefs, MVT_UMV, 4, 4, "createAndGo", 4, "destroy"}}},
    {.Handler = "LsdbInformation1Click", .Family = TCommandFamily::Paged, .Title = "OSPF Link State Database Information: ", .Adjustments = {FixedWidth(600), FixedHeight(400)}, .Pages = {
        {"Message", true, OspfLinkStateDatabaseInformationMessageVarDefs, MVT_FMV, 4},
        {"Extended Message", true, OspfLinkStateDatabaseInformationExtendedMessageVarDefs, MVT_FMV, 3}}},
    {.Handler = "NeighborInformation1Click", .Family = TCommandFamily::Paged, .Title = "OSPF Neighbor Information Table: ", .Pages = {
        {"Neighbor Table", true, OspfNeighborInformationNeighborVarDefs, MVT_FMV, 2},
        {"Virtual Neighbor Table", true, OspfNeighborInformationVirtualNeighborVarDefs, MVT_FMV, 2}}},
    {"InterfaceTable1Click", TCommandFamily::Table, "OSPF Interface Table:", OspfInterfaceVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, {Format(5, "Priority", "%i{n0x255l3}"), Format(8, "Hello Interval", "%i{n1x65535l5}"), Format(9, "Dead Interval", "%i{n1x65535l5}"), Format(10, "Poll Interval", "%i{n1x65535l5}"), HeightPlusScaled(-50)}},
    {"VirtualInterfaceTable1Click", TCommandFamily::Table, "OSPF Virtual Interface Table: ", OspfVirtualInterfaceVarDefs, MVT_UMV, 2, 11, "createAndGo", 11, "destroy", {Format(0, "Area ID", "%s{l16}"), Format(1, "Neighbor", "%s{l16}"), Format(2, "Transit Delay", "%i{n0x3600l4}"), Format(3, "Retransmit Interval", "%i{n0x3600l4}"), Format(4, "Hello Interval", "%i{n1x65535l5}"), Format(5, "Retransmit Dead Interval", "%i{n0x2147483647l10}"), Format(9, "Authentication Key", "%s{l256}"), Format(10, "Authentication Key ID", "%i{n0x255l3}")}},
    {"HostTable1Click", TCommandFamily::Table, "OSPF Host Table: ", OspfHostVarDefs, MVT_UMV, 2, 4, "createAndGo", 4, "destroy"},
    {"MetricTable1Click", TCommandFamily::Table, "OSPF Interface Metric Table: ", OspfInterfaceMetricVarDefs, MVT_UMV, 3, 4, "createAndGo", 4, "destroy"},
    {"GlobalSettings11Click", TCommandFamily::Settings, "OSPFv3 Global Settings: ", Ospfv3GlobalSettingsVarDefs, SVT_SV, 0},
    {"AreaTable1Click", TCommandFamily::Table, "OSPFv3 Area Table: ", Ospfv3AreaVarDefs, MVT_UMV, 1, 8, "createAndGo", 8, "destroy"},
    {"ASLSDBTable2Click", TCommandFamily::Table, "OSPFv3 AS-LSDB Table: ", Ospfv3AsLsdbVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"AreaLSDBTable1Click", TCommandFamily::Table, "OSPFv3 Area LSDB Table: ", Ospfv3AreaLsdbVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"LinkLSDBTable2Click", TCommandFamily::Table, "OSPFv3 Link LSDB Table: ", Ospfv3LinkLsdbVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"InterfaceTable4Click", TCommandFamily::Table, "OSPFv3 Interface Table: ", Ospfv3InterfaceVarDefs, MVT_UMV, 2},
    {"VirtualInterfaceTable2Click", TCommandFamily::Table, "OSPFv3 Virtual Interface Table: ", Ospfv3VirtualInterfaceVarDefs, MVT_UMV, 2, 10, "createAndGo", 10, "destroy"},
    {"NeighborTable2Click", TCommandFamily::Table, "OSPFv3 Neighbor Table: ", Ospfv3NeighborVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"VirtualNeighborTable1Click", TCommandFamily::Table, "OSPFv3 Virtual Neighbor Table: ", Ospfv3VirtualNeighborVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"AreaAggregateTable1Click", TCommandFamily::Table, "OSPFv3 Area Aggregate Table: ", Ospfv3AreaAggregateVarDefs, MVT_UMV, 5, 5, "createAndGo", 5, "destroy"},
    {"VirtualLinkLSDBTable2Click", TCommandFamily::Table, "OSPFv3 Virtual Link LSDB Table: ", Ospfv3VirtualLinkLsdbVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"OSPFECMPManagement1Click", TCommandFamily::Settings, "OSPF ECMP Information: ", OspfEcmpInformationVarDefs, SVT_SV, 0},
    {"GlobalSettings12Click", TCommandFamily::Settings, "VRRP Global Settings: ", VrrpGlobalSettingsVarDefs, SVT_SV, 0},
    {"Operation1Click", TCommandFamily::Table, "VRRP Operation Table: ", VrrpOperationVarDefs, MVT_UMV, 2, 15, "createAndGo", 15, "destroy"},
    {"VirtualRouteAddress1Click", TCommandFamily::Table, "VRRP Virtual Route Address Table: ", VrrpVirtualRouteAddressVarDefs, MVT_FMV, 3, 3, "createAndGo", 3, "destroy", {AddHidden, DeleteHidden, EditHidden, DoubleClickInert}},
    {"ErrorStatistics1Click", TCommandFamily::Settings, "VRRP Error Statistics Information: ", VrrpErrorStatisticsInformationVarDefs, SVT_SV, 0},
    {"VirtualRouteStatistics1Click", TCommandFamily::Table, "VRRP Virtual Router Statistics Table: ", VrrpVirtualRouterStatisticsVarDefs, MVT_FMV, 2},
    {"GlobalInformation1Click", TCommandFamily::Settings, "BGP4 Global Information: ", Bgp4GlobalInformationVarDefs, SVT_SV, 0},
    {"PeerTable2Click", TCommandFamily::Table, "BGP4 Peer Table: ", Bgp4PeerVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"PathAttributeTable1Click", TCommandFamily::Table, "BGP4 Path Attribute Table: ", Bgp4PathAttributeVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"DNSBasicConfiguration1Click", TCommandFamily::Settings, "DNS Relay Global Settings: ", DnsRelayGlobalSettingsVarDefs, SVT_SV, 0},
    {.Handler = "DNSControlTable1Click", .Family = TCommandFamily::Feature, .Title = "DNS Relay Static Table: ", .Open = &OpenFeatureWindow<TDNSCtrlForm, &DNSCtrlForm>},
    {"GlobalSettings14Click", TCommandFamily::Settings, "DNS Resolver Global Settings: ", DnsResolverGlobalSettingsVarDefs, SVT_SV, 0},
    {"StaticNameServerTable1Click", TCommandFamily::Table, "DNS Resolver Static Name Server Table: ", DnsResolverStaticNameServerVarDefs, MVT_UMV, 1, 1, "createAndGo", 1, "destroy", {EditHidden, DoubleClickInert}},
    {"DynamicNameServerTable1Click", TCommandFamily::Table, "DNS Resolver Dynamic Name Server Table: ", DnsResolverDynamicNameServerVarDefs, MVT_FMV, 1},
    {"StaticHostTable1Click", TCommandFamily::Table, "DNS Resolver Static Host Table: ", DnsResolverStaticHostVarDefs, MVT_UMV, 1, 1, "createAndGo", 1, "destroy", {EditHidden, DoubleClickInert}},
    {"DynamicHostTable1Click", TCommandFamily::Table, "DNS Resolver Dynamic Host Table", DnsResolverDynamicHostVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"InterfaceTable2Click", TCommandFamily::Table, "IGMPv3 Interface Table: ", Igmpv3InterfaceVarDefs, MVT_UMV, 2, 4, "createAndGo", 4, "destroy", {Tag(100, 4, "State"), AddHidden, DeleteHidden}},
    {"CacheTable1Click", TCommandFamily::Table, "IGMPv3 Cache Table: ", Igmpv3CacheVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, {DoubleClickInert}},
    {"SourceListTable1Click", TCommandFamily::Table, "IGMPv3 Source List Table", Igmpv3SourceListVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), DoubleClickInert}},
    {"CheckSubscriberSource1Click", TCommandFamily::Table, "IGMPv3 Check Subscriber Source Table", Igmpv3CheckSubscriberSourceVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"IGMPStaticGroupTable1Click", TCommandFamily::Table, "IGMPv3 Static Group Table: ", Igmpv3StaticGroupVarDefs, MVT_UMV, 2, 2, "createAndGo", 2, "destroy", {EditHidden, DoubleClickInert}},
    {"RouterInterfaceTable1Click", TCommandFamily::Table, "MLD Router Interface Table: ", MldRouterInterfaceVarDefs, MVT_UMV, 2, 4, "createAndGo", 4, "destroy", {Tag(100, 4, "State"), AddHidden, DeleteHidden}},
    {"RouterCacheTable1Click", TCommandFamily::Table, "MLD Router Cache Table: ", MldRouterCacheVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, {DoubleClickInert}},
    {"InverseRouterCacheTable1Click", TCommandFamily::Table, "MLD Inverse Router Cache Table: ", MldInverseRouterCacheVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, {DoubleClickInert}},
    {"RouterSourceListTable1Click", TCommandFamily::Table, "MLD Router Source List Table", MldRouterSourceListVarDefs, MVT_FMV, 4, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), DoubleClickInert}},
    {"DVMRPInterfaceTable1Click", TCommandFamily::Table, "DVMRP Interface Table: ", DvmrpInterfaceVarDefs, MVT_UMV, 1, 5, "createAndGo", 5, "destroy", {Tag(100, 5, "Row Status"), AddHidden, DeleteHidden}},
    {.Handler = "DVMRP1Click", .Family = TCommandFamily::Paged, .Title = "DVMRP Information Table: ", .Adjustments = {FixedWidth(650), FixedHeight(400)}, .Pages = {
        {"General Information", false, DvmrpInformationGeneralInformationVarDefs, SVT_SV, 0},
        {"DVMRP Neighbor Table", true, DvmrpInformationDvmrpNeighborVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {DoubleClickInert}},
        {"Route Table", true, DvmrpInformationRouteVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {DoubleClickInert}},
        {"Next Hop Table", true, DvmrpInformationNextHopVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, {DoubleClickInert}}}},
    {"GlobalState2Click", TCommandFamily::Settings, "PIM Global State Settings: ", PimGlobalStateSettingsVarDefs, SVT_SV, 0},
    {.Handler = "PIMInformation1Click", .Family = TCommandFamily::Sibling, .PageSwitch = "/TLayer3_PIM"},
    {.Handler = "RendezvousPointsInformation1Click", .Family = TCommandFamily::Paged, .Title = "PIM Multicast Route Settings: ", .Adjustments = {FixedWidth(600), FixedHeight(400)}, .Pages = {
        {"Multicast Route Table", true, PimMulticastRouteSettingsMulticastRouteVarDefs, MVT_FMV, 3},
        {"RP Set Table", true, PimMulticastRouteSettingsRpSetVarDefs, MVT_FMV, 4},
        {"Candidate RP Table", true, PimMulticastRouteSettingsCandidateRpVarDefs, MVT_FMV, 2}}},
    {"PIMCBSRInformation1Click", TCommandFamily::Settings, "PIM C_BSR Information Management: ", PimCBsrInformationManagementVarDefs, SVT_SV, 0},
    {"PIMCBSRTable1Click", TCommandFamily::Table, "PIM C_BSR Table: ", PimCBsrVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"PIMCandidateRPManagement1Click", TCommandFamily::Settings, "PIM Candidate RP Management: ", PimCandidateRpManagementVarDefs, SVT_SV, 0},
    {"PIMCandidateRPTable1Click", TCommandFamily::Table, "PIM Candidate RP Table", PimCandidateRpVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy", {EditHidden, DoubleClickInert, CaptionJoinedBy(":")}},
    {"PIMSPTManagement1Click", TCommandFamily::Settings, "PIM SPT Settings: ", PimSptSettingsVarDefs, SVT_SV, 0},
    {"PIMRegisterChecksumIncludingDataTable1Click", TCommandFamily::Table, "PIM Register Checksum Including Data Information Table", PimRegisterChecksumIncludingDataInformationVarDefs, MVT_FMV, 1, 1, "createAndGo", 1, "destroy", {EditHidden, DoubleClickInert, CaptionJoinedBy(": "), HeightScaled(450)}},
    {.Handler = "PIMInformationManagement1Click", .Family = TCommandFamily::Feature, .Title = "PIM Information Settings: ", .Open = &OpenFeatureWindow<TPIMmgmtInform, &PIMmgmtInform>},
    {"PIMInformationTable1Click", TCommandFamily::Table, "PIM Information Table: ", PimInformationVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"RPBootStrapRouter1Click", TCommandFamily::Settings, "PIM RP Boot Strap Router Information: ", PimRpBootStrapRouterInformationVarDefs, SVT_SV, 0},
    {"PIMStaticRPTable1Click", TCommandFamily::Table, "PIM Static RP Table", PimStaticRpVarDefs, MVT_UMV, 3, 3, "createAndGo", 3, "destroy", {EditHidden, DoubleClickInert, CaptionJoinedBy(": "), HeightScaled(450)}},
    {"NeighborTable1Click", TCommandFamily::Table, "PIM Neighbor Table: ", PimNeighborVarDefs, MVT_UMV, 1},
    {"IPMulticastRouteGroupTable1Click", TCommandFamily::Table, "PIM IP Multicast Route Group Table: ", PimMulticastRouteSettingsMulticastRouteVarDefs, MVT_UMV, 3},
    {"RPSetTable1Click", TCommandFamily::Table, "PIM SM RP Set Table: ", PimSmRpSetVarDefs, MVT_UMV, 4},
    {"GlobalState3Click", TCommandFamily::Settings, "PIM SSM Global State Settings: ", PimSsmGlobalStateSettingsVarDefs, SVT_SV, 0},
    {"SSMRangeTable1Click", TCommandFamily::Table, "PIM SSM Range Table: ", PimSsmRangeVarDefs, MVT_UMV, 2, 2, "createAndGo", 2, "destroy", {EditHidden}},
    {"ManagementInformationSettings1Click", TCommandFamily::Settings, "PIM SSM Management Information Settings: ", PimSsmManagementInformationSettingsVarDefs, SVT_SV, 0},
    {"BasicInformation2Click", TCommandFamily::Settings, "PIM for IPv6 Basic Information Settings: ", PimForIpv6BasicInformationSettingsVarDefs, SVT_SV, 0},
    {"InterfaceTable6Click", TCommandFamily::Table, "PIM for IPv6 Interface Table: ", PimForIpv6InterfaceVarDefs, MVT_UMV, 2, 22, "createAndGo", 22, "destroy", {Tag(100, 22, "Row Status"), AddHidden, DeleteHidden}},
    {"NeighborTable3Click", TCommandFamily::Table, "PIM for IPv6 Neighbor Table: ", PimForIpv6NeighborVarDefs, MVT_UMV, 3},
    {"NeighborSecondaryAddressTable1Click", TCommandFamily::Table, "PIM for IPv6 Neighbor Secondary Address Table: ", PimForIpv6NeighborSecondaryAddressVarDefs, MVT_UMV, 4},
    {"StarGroupTable1Click", TCommandFamily::Table, "PIM for IPv6 Star Group Table: ", PimForIpv6StarGroupVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, {DoubleClickInert, TimeOut(500)}},
    {"StarGroupInterfaceTable1Click", TCommandFamily::Table, "PIM for IPv6 Star Group Interface Table: ", PimForIpv6StarGroupInterfaceVarDefs, MVT_UMV, 3, -1, nullptr, -1, nullptr, {DoubleClickInert}},
    {"SourceGroupTable1Click", TCommandFamily::Table, "PIM for IPv6 Source Group Table: ", PimForIpv6SourceGroupVarDefs, MVT_UMV, 3, -1, nullptr, -1, nullptr, {DoubleClickInert, TimeOut(500)}},
    {"SourceGroupInterfaceTable1Click", TCommandFamily::Table, "PIM for IPv6 Source Group Interface Table: ", PimForIpv6SourceGroupInterfaceVarDefs, MVT_UMV, 4, -1, nullptr, -1, nullptr, {DoubleClickInert}},
    {"SourceGroupRptTable1Click", TCommandFamily::Table, "PIM for IPv6 Source Group RPT Table: ", PimForIpv6SourceGroupRptVarDefs, MVT_UMV, 3, -1, nullptr, -1, nullptr, {DoubleClickInert, TimeOut(500)}},
    {"SourceGroupRptInterfaceTable1Click", TCommandFamily::Table, "PIM for IPv6 Source Group RPT Interface Table: ", PimForIpv6SourceGroupRptInterfaceVarDefs, MVT_UMV, 4, -1, nullptr, -1, nullptr, {DoubleClickInert}},
    {"StaticRPTable1Click", TCommandFamily::Table, "PIM for IPv6 Static RP Table: ", PimForIpv6StaticRpVarDefs, MVT_UMV, 3, 6, "createAndGo", 6, "destroy", {EditHidden}},
    {"GroupMappingTable1Click", TCommandFamily::Table, "PIM for IPv6 Group Mapping Table: ", PimForIpv6GroupMappingVarDefs, MVT_UMV, 6, -1, nullptr, -1, nullptr, {DoubleClickInert}},
    {"GlobalStateSettings2Click", TCommandFamily::Settings, "IP Multicast Route Global State Settings: ", IpMulticastRouteGlobalStateSettingsVarDefs, SVT_SV, 0},
    {"RouteTable1Click", TCommandFamily::Table, "IP Multicast Route Table: ", IpMulticastRouteVarDefs, MVT_UMV, 3, -1, nullptr, -1, nullptr, {DoubleClickInert}},
    {"NextHopTable1Click", TCommandFamily::Table, "IP Multicast Route Next Hop Table: ", IpMulticastRouteNextHopVarDefs, MVT_UMV, 5, -1, nullptr, -1, nullptr, {DoubleClickInert}},
    {"InterfaceTable5Click", TCommandFamily::Table, "IP Multicast Route Interface Table: ", IpMulticastRouteInterfaceVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {DoubleClickInert}},
    {"Auth1Click", TCommandFamily::Settings, "Authentication Mode Settings: ", AuthenticationModeSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {TimeOut(500), EditWidthScaled(142), HeightPlusScaled(10)}},
    {"Configuration2Click", TCommandFamily::Settings, "802.1X Control Settings: ", Ieee8021xControlSettingsVarDefs, SVT_SV, 0},
    {"RADIUSCommand1Click", TCommandFamily::Settings, "RADIUS Command Settings: ", RadiusCommandVarDefs, SVT_SV, 0},
    {"PAEPortTable1Click", TCommandFamily::Table, "802.1X Port Table: ", Ieee8021xPortVarDefs, MVT_UMV, 1},
    {"PortAuthenticationConfiguration1Click", TCommandFamily::Table, "802.1X Port Configuration Table: ", Ieee8021xPortConfigurationVarDefs, MVT_UMV, 1},
    {"PortAuthStatistics1Click", TCommandFamily::Table, "802.1X Port Statistics Table: ", Ieee8021xPortStatisticsVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {TimeOut(500)}},
    {"Diagnostics1Click", TCommandFamily::Table, "802.1X Port Diagnostics Table: ", Ieee8021xPortDiagnosticsVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {TimeOut(500)}},
    {"PortSessionStatistics1Click", TCommandFamily::Table, "802.1X Port Session Statistics Table: ", Ieee8021xPortSessionStatisticsVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {V2cWhileOpen, TimeOut(500)}},
    {.Handler = "GuestVLAN1Click", .Family = TCommandFamily::Feature, .Title = "802.1X Guest VLAN: ", .Adjustments = {MainWindowOwner}, .Open = &OpenFeatureWindow<TGuestVlanForm, &GuestVlanForm>},
    {"AuthenticationState1Click", TCommandFamily::Table, "MBA State Table: ", MbaStateVarDefs, MVT_UMV, 2},
    {"AuthDiagEntry1Click", TCommandFamily::Table, "MBA Diagnostics Table: ", MbaDiagnosticsVarDefs, MVT_UMV, 3},
    {"SessionStats1Click", TCommandFamily::Table, "MBA Session Statistics Table: ", MbaSessionStatisticsVarDefs, MVT_UMV, 3},
    {"StatsTable1Click", TCommandFamily::Table, "MBA Statistics Information Table: ", MbaStatisticsInformationVarDefs, MVT_UMV, 3},
    {.Handler = "DiagnosticsInformation1Click", .Family = TCommandFamily::Feature, .Title = "MBA Diagnostics Information Table: ", .Adjustments = {MainWindowOwner}, .Open = &OpenFeatureWindow<TDiagnosticsInformationForm, &DiagnosticsInformationForm>},
    {.Handler = "StatisticTable1Click", .Family = TCommandFamily::Feature, .Title = "MBA PAE Over Land  Frames Statistic Table: ", .Adjustments = {MainWindowOwner}, .Open = &OpenFeatureWindow<TMacStatisticTableForm, &MacStatisticTableForm>},
    {"SessionInformation1Click", TCommandFamily::Table, "MBA Session Information Table: ", MbaSessionInformationVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {V2cWhileOpen}},
    {"AuthenticationPortControl1Click", TCommandFamily::Table, "MBA Port Settings Table", MbaPortSettingsVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"MACBasedPAEPortControl1Click", TCommandFamily::Table, "MBA PAE Port Table", MbaPaePortVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"Settings1Click", TCommandFamily::Settings, "PAE Authenticator Settings: ", PaeAuthenticatorSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {Format(1, "Max. User", "%i{n0x1792l4}")}},
    {"ConfigurationTable1Click", TCommandFamily::Table, "PAE Authenticator Configuration Table", PaeAuthenticatorConfigurationVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"StateTable2Click", TCommandFamily::Table, "PAE Authenticator State Table", PaeAuthenticatorStateVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"RadiusServerTabl1Click", TCommandFamily::Table, "RADIUS Server Table: ", RadiusServerVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"AuthenticationServer1Click", TCommandFamily::Settings, "RADIUS Authentication Client Information: ", RadiusAuthenticationClientInformationVarDefs, SVT_SV, 0},
    {"AuthenticationServerTable1Click", TCommandFamily::Table, "RADIUS Authentication Table: ", RadiusAuthenticationVarDefs, MVT_FMV, 1},
    {"AccountingControlMOde1Click", TCommandFamily::Settings, "RADIUS Accounting Control State Settings: ", RadiusAccountingSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {CloseThroughMain}},
    {"AccountingServerInformation1Click", TCommandFamily::Settings, "RADIUS Accounting Basic Information: ", RadiusAccountingBasicInformationVarDefs, SVT_SV, 0},
    {"AccountingServerTable1Click", TCommandFamily::Table, "RADIUS Accounting Server Table: ", RadiusAccountingServerVarDefs, MVT_FMV, 1},
    {.Handler = "ControlTable2Click", .Family = TCommandFamily::Feature, .Title = "MAC Global Settings: ", .Adjustments = {MainWindowOwner}, .Open = &OpenFeatureWindow<TMBAControlForm, &MBAControlForm>},
    {"Information4Click", TCommandFamily::Settings, "MAC Information Settings: ", MacInformationSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {Format(0, "Max. User", "%i{n0x4000l4}")}},
    {"AuthenticationStateTable2Click", TCommandFamily::Table, "MAC Authentication State Table: ", MacAuthenticationStateVarDefs, MVT_UMV, 3},
    {"PortInformationTable2Click", TCommandFamily::Table, "MAC Port Information Table", MacPortInformationVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"PortManagementTable2Click", TCommandFamily::Table, "MAC Port Table", MacPortVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), Format(5, "Max. User", "%i{n0x4000l4}")}},
    {"DatabaseTable1Click", TCommandFamily::Table, "MAC Database Table", MacDatabaseVarDefs, MVT_UMV, 1, 2, "createAndGo", 2, "destroy", {CaptionJoinedBy(": "), Format(1, "VLAN ID", "%i{n1x4094l4}")}},
    {"ControlTable1Click", TCommandFamily::Settings, "Web Authentication Global Settings: ", WebAuthenticationGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {Format(3, "Virtual IP Address", "%s{I}"), Format(5, "HTTP Port", "%i{n1x65535l5}")}},
    {"PortInformationTable1Click", TCommandFamily::Table, "Web Authentication Information: ", WebAuthenticationInformationVarDefs, MVT_UMV, 3, -1, nullptr, -1, nullptr, {TimeOut(300), Format(2, "MAC Address", "%s{Z}", IsMacAddressEdit)}},
    {"PortManagementTable1Click", TCommandFamily::Table, "Web Authentication Port Table", WebAuthenticationPortVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), Format(2, "Aging Time", "%i{n0x1440l4}"), Format(3, "Idle Time", "%i{n0x1440l4}"), Format(4, "Block Time", "%i{n0x300l3}")}},
    {"UserManagementTable1Click", TCommandFamily::Table, "Web Authentication User Table", WebAuthenticationUserVarDefs, MVT_FMV, 1, 2, "createAndGo", 2, "destroy", {CaptionJoinedBy(": "), TimeOut(300), Format(3, "VLAN ID", "%i{n1x4094l4}")}},
    {"JWACControl1Click", TCommandFamily::Settings, "JWAC Global Settings: ", JwacGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {Format(5, "Quarantine Server Error Timeout", "%i{n5x300l3}"), Format(7, "Redirect Delay Time", "%i{n0x10l2}"), Format(8, "Virtual IP Address", "%s{I}"), Format(9, "Quarantine Server URL", "%s{l128}"), Format(10, "Switch HTTP Port Number", "%i{n1x65535l5}"), Tag(99, 9, "Quarantine Server URL"), Tag(99, 16, "Virtual IP URL")}},
    {"JWACUpdateServerTable1Click", TCommandFamily::Table, "JWAC Update Server Table", JwacUpdateServerVarDefs, MVT_UMV, 4, 4, "createAndGo", 4, "destroy", {CaptionJoinedBy(": "), EditHidden, DoubleClickInert, Format(0, "IP Address", "%s{I}"), Format(1, "Mask", "%s{Z}", IsNetmaskEdit), Format(3, "Port", "%i{n0x65535l5}")}},
    {"JWACPortTable1Click", TCommandFamily::Table, "JWAC Port Table", JwacPortVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), Format(3, "Aging Time", "%i{n0x1440l4}"), Format(4, "Idle Time", "%i{n0x1440l4}"), Format(5, "Block Time", "%i{n0x300l3}")}},
    {"JWACHostTable1Click", TCommandFamily::Table, "JWAC Host Table", JwacHostVarDefs, MVT_UMV, 3, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"PageElementTable1Click", TCommandFamily::Table, "JWAC Page Element Table", JwacPageElementVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), JapaneseCharset(1, 5), Tag(99, 1, "Page Title"), Tag(99, 2, "Login Window Title"), Tag(99, 3, "User Name"), Tag(99, 4, "Password"), Tag(99, 5, "Logout Window Title"), FixedHeight(300)}},
    {"WebAuthenticationUserTable1Click", TCommandFamily::Table, "JWAC Web Authentication User Table: ", JwacWebAuthenticationUserVarDefs, MVT_UMV, 1, 3, "createAndGo", 3, "destroy", {Format(1, "Password", "%s{l15}"), Format(2, "VLAN ID", "%i{n1x4094l4}")}},
    {"AuthenticationStateTable1Click", TCommandFamily::Table, "Authentication State Table: ", AuthenticationStateVarDefs, MVT_UMV, 3, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"NetworkSettings1Click", TCommandFamily::Settings, "Compound Authentication Network Settings: ", CompoundAuthenticationNetworkSettingsVarDefs, SVT_SV, 0},
    {"PortTable6Click", TCommandFamily::Table, "Compound Authentication Port Table", CompoundAuthenticationPortVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {.Handler = "GuestVLANTable1Click", .Family = TCommandFamily::Feature, .Title = "Compound Authentication Guest VLAN Table: ", .Open = &OpenFeatureWindow<TMultpAuthGuestVlanForm, &MultpAuthGuestVlanForm>},
    {"TACACSControl1Click", TCommandFamily::Settings, "AAC Global Settings: ", AacGlobalSettingsVarDefs, SVT_SV, 0},
    {"EnableAdministorSettingsTable1Click", TCommandFamily::Settings, "AAC Enable Administrator Settings: ", AacEnableAdministratorSettingsVarDefs, SVT_SV, 0},
    {"TACACSInformation1Click", TCommandFamily::Settings, "Global Information: ", GlobalInformationVarDefs, SVT_SV, 0},
    {"LoginInformation1Click", TCommandFamily::Settings, "AAC Application Authentication Settings: ", AacApplicationAuthenticationSettingsVarDefs, SVT_SV, 0},
    {.Handler = "LoginMethodControl1Click", .Family = TCommandFamily::Feature, .Title = "AAC Login Method List Table: ", .Adjustments = {ListSelector(1)}, .Open = &OpenFeatureWindow<TLoginMethodListForm, &LoginMethodListForm>},
    {.Handler = "EnableMethodControl1Click", .Family = TCommandFamily::Feature, .Title = "AAC Enable Method List Table: ", .Adjustments = {ListSelector(0)}, .Open = &OpenFeatureWindow<TLoginMethodListForm, &LoginMethodListForm>},
    {.Handler = "ServerGroup1Click", .Family = TCommandFamily::Feature, .Title = "AAC Server Group Table: ", .Open = &OpenFeatureWindow<TServerGroupForm, &ServerGroupForm>},
    {.Handler = "ServerInformation1Click", .Family = TCommandFamily::Feature, .Title = "AAC Server Information Table: ", .Open = &OpenFeatureWindow<TServerInformationForm, &ServerInformationForm>},
    {.Handler = "ServerControl1Click", .Family = TCommandFamily::Feature, .Title = "AAC Server Settings Table: ", .Open = &OpenFeatureWindow<TAAASrvCtrlForm, &AAASrvCtrlForm>},
    {"BindingControl1Click", TCommandFamily::Settings, "IMPB Global Settings: ", ImpbGlobalSettingsVarDefs, SVT_SV, 0},
    {"PortInformation3Click", TCommandFamily::Table, "IMPB Port Table: ", ImpbPortVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {.Handler = "BindingTable1Click", .Family = TCommandFamily::Feature, .Title = "IMPB Binding Table: ", .Open = &OpenFeatureWindow<TIPMACBindingForm, &IPMACBindingForm>},
    {.Handler = "BindingBlockedTable1Click", .Family = TCommandFamily::Feature, .Title = "IMPB Blocked Table: ", .Open = &OpenFeatureWindow<TIpMacBindBlockedForm, &IpMacBindBlockedForm>},
    {"DHCPSnoopStatu1Click", TCommandFamily::Table, "IMPB DHCP Snooping Table: ", ImpbDhcpSnoopingVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450), WidthPlusScaled(100)}},
    {.Handler = "IPV6Table2Click", .Family = TCommandFamily::Feature, .Title = "IMPB IPv6 Binding Table: ", .Open = &OpenFeatureWindow<TIPv6MACBindingForm, &IPv6MACBindingForm>},
    {"IPv6DHCPSnoopingTable1Click", TCommandFamily::Table, "IMPB IPv6 DHCP Snooping Table: ", ImpbIpv6DhcpSnoopingVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"NDSnoopingTable1Click", TCommandFamily::Table, "IMPB IPv6 ND Snooping Table: ", ImpbIpv6NdSnoopingVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {.Handler = "GlobalSettings9Click", .Family = TCommandFamily::Feature, .Title = "Port Security Global Settings: ", .Open = &OpenFeatureWindow<TPortSecurityGlobalSettingsForm, &PortSecurityGlobalSettingsForm>},
    {"PortTable10Click", TCommandFamily::Table, "Port Security Port Table: ", PortSecurityPortVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {Format(1, "Max. Learn Address", "%i{n0x3328l4}")}},
    {.Handler = "VLANTable6Click", .Family = TCommandFamily::Feature, .Title = "Port Security VLAN Table: ", .Open = &OpenFeatureWindow<TPortSecurityVLANTableForm, &PortSecurityVLANTableForm>},
    {.Handler = "VLANOnPort1Click", .Family = TCommandFamily::Feature, .Title = "Port Security VLAN On Port: ", .Open = &OpenFeatureWindow<TPortSecurityVLANOnPortForm, &PortSecurityVLANOnPortForm>},
    {"VLANOnPortClearControl1Click", TCommandFamily::Settings, "Port Security VLAN On Port Clear Control: ", PortSecurityVlanOnPortClearControlVarDefs, SVT_SV, 0},
    {"PortSecurityTable1Click", TCommandFamily::Table, "Port Security Management Table: ", PortSecurityManagementVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {.Handler = "ARPSpoofingPrevent1Click", .Family = TCommandFamily::Feature, .Title = "ARP Spoofing Prevent  Table: ", .Open = &OpenFeatureWindow<TARPSpoofingPreventMgmtForm, &ARPSpoofingPreventMgmtForm>},
    {"GlobalSettings1Click", TCommandFamily::Settings, "BPDU Protection Global Settings: ", BpduProtectionGlobalSettingsVarDefs, SVT_SV, 0},
    {"PortTable7Click", TCommandFamily::Table, "BPDU Protection Port Table", BpduProtectionPortVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"LoopDetectionControl2Click", TCommandFamily::Settings, "Loopback Detection Global Settings: ", LoopbackDetectionGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {Format(1, "Interval", "%i{n1x32767l5}"), Format(2, "Recover Timer", "%i{Z}", ValidateZeroOr60To1000000Edit)}},
    {"LoopDetectionPortManagement2Click", TCommandFamily::Table, "Loopback Detection Port Management Table", LoopbackDetectionPortManagementVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), StopShown}},
    {.Handler = "TrafficSegmentationTable1Click", .Family = TCommandFamily::Feature, .Title = "Traffic Segmentation Table: ", .Open = &OpenFeatureWindow<TTrafficSegmentationForm, nullptr>},
    {"NetBIOSTable1Click", TCommandFamily::Table, "NetBIOS Filtering Over TCP/IP Table: ", NetbiosFilteringOverTcpIpVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450), WidthPlusScaled(100)}},
    {"ExtendNetBIOSTable1Click", TCommandFamily::Table, "Extensive NetBIOS Filter Over 802.2 Table: ", ExtensiveNetbiosFilterOver8022VarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450), WidthPlusScaled(100)}},
    {"ScreeningSettings1Click", TCommandFamily::Settings, "DHCP Server Screening Settings: ", DhcpServerScreeningGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {EditWidth(200)}},
    {.Handler = "PermitTable1Click", .Family = TCommandFamily::Feature, .Title = "DHCP Offer Permit Table: ", .Open = &OpenFeatureWindow<TFilterDHCPPermitForm, nullptr>},
    {"PortTable9Click", TCommandFamily::Table, "DHCP Server Screening Port Table: ", DhcpServerScreeningPortVarDefs, MVT_UMV, 1},
    {.Handler = "SSLManagement1Click", .Family = TCommandFamily::Feature, .Title = "SSL Global Settings: ", .Open = &OpenFeatureWindow<TSSLManagementForm, &SSLManagementForm>},
    {"SSLCertificateLevel1Click", TCommandFamily::Settings, "SSL Certificate File Settings: ", SslCertificateFileSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {TimeOut(600), HeightPlusScaled(20)}},
    {"SSHManagement1Click", TCommandFamily::Settings, "SSH Global Settings: ", SshGlobalSettingsVarDefs, SVT_SV, 0},
    {"DiffieHellmanAlgorithm1Click", TCommandFamily::Settings, "Diffie Hellman Algorithm Control: ", DiffieHellmanAlgorithmControlVarDefs, SVT_SV, 0},
    {"EncryptionAlgorithm1Click", TCommandFamily::Settings, "SSH Encryption Algorithm Settings: ", SshEncryptionAlgorithmSettingsVarDefs, SVT_SV, 0},
    {"AuthenticationMethod1Click", TCommandFamily::Settings, "SSH Authentication Method Settings: ", SshAuthenticationMethodSettingsVarDefs, SVT_SV, 0},
    {"HMACAlgorithm1Click", TCommandFamily::Settings, "HMAC Algorithm Control: ", HmacAlgorithmControlVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {HeightPlusScaled(15)}},
    {"PublicKeyAlgorithm1Click", TCommandFamily::Settings, "Public Key Algorithm Control: ", PublicKeyAlgorithmControlVarDefs, SVT_SV, 0},
    {"TrustHostTable1Click", TCommandFamily::Table, "Trusted Host Configuration Table: ", TrustedHostConfigurationVarDefs, MVT_UMV, 1, 2, "createAndGo", 2, "destroy"},
    {"TrustHostDeleteAllState1Click", TCommandFamily::Settings, "Trusted Host Delete All State Settings", TrustedHostDeleteAllStateSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"GlobalManagement1Click", TCommandFamily::Settings, "Kerbis Engine Global Settings: ", KerbisEngineGlobalSettingsVarDefs, SVT_SV, 0},
    {.Handler = "ProtectControl1Click", .Family = TCommandFamily::Feature, .Title = "Kerbis Control Settings: ", .Adjustments = {MainWindowOwner}, .Open = &OpenFeatureWindow<TKerbisCtrlForm, &KerbisCtrlForm>},
    {"ControlOption1Click", TCommandFamily::Settings, "DHCP Relay Global Settings: ", DhcpRelayGlobalSettingsVarDefs, SVT_SV, 0},
    {"ControlTable3Click", TCommandFamily::Table, "DHCP Relay Control Table", DhcpRelayControlVarDefs, MVT_UMV, 2, 2, "createAndGo", 2, "destroy", {CaptionJoinedBy(": "), EditHidden}},
    {.Handler = "Option821Click", .Family = TCommandFamily::Feature, .Title = "DHCP Relay Option 82 State Settings: ", .Open = &OpenFeatureWindow<TDHCPOption82Form, nullptr>},
    {"Option60State1Click", TCommandFamily::Settings, "DHCP Relay Option 60 State Settings: ", DhcpRelayOption60StateSettingsVarDefs, SVT_SV, 0},
    {"Option60DefaultTable1Click", TCommandFamily::Table, "DHCP Relay Option 60 Default Table", DhcpRelayOption60DefaultVarDefs, MVT_UMV, 1, 1, "createAndGo", 1, "destroy", {CaptionJoinedBy(": "), EditHidden}},
    {"Option60Table1Click", TCommandFamily::Table, "DHCP Relay Option 60 Table", DhcpRelayOption60VarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy", {CaptionJoinedBy(": "), EditHidden}},
    {.Handler = "Option611Click", .Family = TCommandFamily::Feature, .Title = "DHCP Relay Option 61 State Settings: ", .Open = &OpenFeatureWindow<TDHCPRelayOption61Form, nullptr>},
    {"Option61Table1Click", TCommandFamily::Table, "DHCP Relay Option 61 Table", DhcpRelayOption61VarDefs, MVT_UMV, 2, 4, "createAndGo", 4, "destroy", {CaptionJoinedBy(": "), EditHidden}},
    {"GlobalSettings2Click", TCommandFamily::Settings, "DHCP Local Relay Global Settings: ", DhcpLocalRelayGlobalSettingsVarDefs, SVT_SV, 0},
    {"VLANTable3Click", TCommandFamily::Table, "DHCP Local Relay VLAN Table: ", DhcpLocalRelayVlanVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {.Handler = "DHCPv6Relay1Click", .Family = TCommandFamily::Paged, .Title = "DHCPv6 Relay Settings: ", .Adjustments = {FixedWidth(650)}, .Pages = {
        {"Hop Count", false, Dhcpv6RelaySettingsHopCountVarDefs, SVT_SV, 0},
        {"Control Table", true, Dhcpv6RelaySettingsControlVarDefs, MVT_UMV, 1},
        {"Information Table", true, Dhcpv6RelaySettingsInformationVarDefs, MVT_UMV, 3, 3, "createAndGo", 3, "destroy", {EditHidden, DoubleClickInert, StopShown}}}},
    {"DHCPServerGlobalSettings1Click", TCommandFamily::Settings, "DHCP Server Global Settings: ", DhcpServerGlobalSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {Format(1, "Ping Packet Number", "%i{n0x10l2}"), Format(2, "Ping Timeout", "%i{n10x2000l4}")}},
    {"ExcludedAddressTable1Click", TCommandFamily::Table, "DHCP Server Excluded Address Table", DhcpServerExcludedAddressVarDefs, MVT_UMV, 2, 2, "createAndGo", 2, "destroy", {CaptionJoinedBy(": "), EditHidden, DoubleClickInert}},
    {"PoolTable1Click", TCommandFamily::Table, "DHCP Server Pool Table: ", DhcpServerPoolVarDefs, MVT_UMV, 1, 11, "createAndGo", 11, "destroy"},
    {"DNSServerAddressTable1Click", TCommandFamily::Table, "DHCP Server DNS Server Address Table: ", DhcpServerDnsServerAddressVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy"},
    {"NetBIOSNameServerTable1Click", TCommandFamily::Table, "DHCP Server NetBIOS Name Server Table: ", DhcpServerNetbiosNameServerVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy"},
    {"DefaultRouterTable1Click", TCommandFamily::Table, "DHCP Server Default Router Table: ", DhcpServerDefaultRouterVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy"},
    {"ManualBindingTable1Click", TCommandFamily::Table, "DHCP Server Manual Binding Table", DhcpServerManualBindingVarDefs, MVT_UMV, 2, 4, "createAndGo", 4, "destroy", {CaptionJoinedBy(": "), EditHidden, DoubleClickInert}},
    {"DynamicBindingTable1Click", TCommandFamily::Table, "DHCP Server Dynamic Binding Table: ", DhcpServerDynamicBindingVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, {HeightScaled(450), WidthPlusScaled(100)}},
    {"ConflictIPTable2Click", TCommandFamily::Table, "DHCP Sever Conflict IP Table: ", DhcpSeverConflictIpVarDefs, MVT_UMV, 1},
    {"GlobalSettings13Click", TCommandFamily::Settings, "DHCPv6 Server Global Settings: ", Dhcpv6ServerGlobalSettingsVarDefs, SVT_SV, 0},
    {"ExcludedAddressTable2Click", TCommandFamily::Table, "DHCPv6 Server Excluded Address Table", Dhcpv6ServerExcludedAddressVarDefs, MVT_UMV, 3, 3, "createAndGo", 3, "destroy", {CaptionJoinedBy(": "), EditHidden, DoubleClickInert}},
    {"PoolTable2Click", TCommandFamily::Table, "DHCPv6 Server Pool Table: ", Dhcpv6ServerPoolVarDefs, MVT_UMV, 1, 7, "createAndGo", 7, "destroy"},
    {"ControlTable8Click", TCommandFamily::Table, "DHCPv6 Server Control Table: ", Dhcpv6ServerControlVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"DNSServerAddressTable2Click", TCommandFamily::Table, "DHCPv6 Server DNS Server Address Table: ", Dhcpv6ServerDnsServerAddressVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy"},
    {"ManualBindingTable2Click", TCommandFamily::Table, "DHCPv6 Server Manual Binding Table", Dhcpv6ServerManualBindingVarDefs, MVT_UMV, 2, 3, "createAndGo", 3, "destroy", {CaptionJoinedBy(": "), EditHidden, DoubleClickInert}},
    {"BindingTable2Click", TCommandFamily::Table, "DHCPv6 Server Binding Table: ", Dhcpv6ServerBindingVarDefs, MVT_UMV, 2, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {.Handler = "GlobalSettings10Click", .Family = TCommandFamily::Feature, .Open = &OpenFeatureWindow<TSMTPControlForm, nullptr>},
    {"MailReceiverTable1Click", TCommandFamily::Table, "SMTP Mail Receiver Table", SmtpMailReceiverVarDefs, MVT_UMV, 1, 2, "createAndGo", 2, "destroy", {CaptionJoinedBy(": "), EditHidden, DoubleClickInert, WidthPlusScaled(200)}},
    {"PPPoE1Click", TCommandFamily::Settings, "PPPoE Circuit ID Insertion State: ", PppoeCircuitIdInsertionStateVarDefs, SVT_SV, 0},
    {"State1Click", TCommandFamily::Settings, "CFM Global State Settings: ", CfmGlobalStateSettingsVarDefs, SVT_SV, 0, -1, nullptr, -1, nullptr, {EditWidthScaled(142), HeightPlusScaled(10)}},
    {"PortTable8Click", TCommandFamily::Table, "CFM Port Table: ", CfmPortVarDefs, MVT_UMV, 1},
    {"MATable1Click", TCommandFamily::Table, "CFM Mode MA Table", CfmModeMaVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"MDTable2Click", TCommandFamily::Table, "CFM Mode MEP Table", CfmModeMepVarDefs, MVT_FMV, 3, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": ")}},
    {"StackTable1Click", TCommandFamily::Table, "CFM Stack Table: ", CfmStackVarDefs, MVT_UMV, 4},
    {"MDTable1Click", TCommandFamily::Table, "CFM MD Table: ", CfmMdVarDefs, MVT_UMV, 1, 7, "createAndGo", 7, "destroy"},
    {"NetTable1Click", TCommandFamily::Table, "CFM MA Net Table: ", CfmMaNetVarDefs, MVT_UMV, 2, 5, "createAndGo", 5, "destroy"},
    {"ComponentTable1Click", TCommandFamily::Table, "CFM MA Component Table: ", CfmMaComponentVarDefs, MVT_UMV, 3, 7, "createAndGo", 7, "destroy"},
    {"ListTable1Click", TCommandFamily::Table, "CFM MA MEP List Table: ", CfmMaMepListVarDefs, MVT_UMV, 3, 3, "createAndGo", 3, "destroy"},
    {"MEPTable1Click", TCommandFamily::Table, "CFM MEP Table: ", CfmMepVarDefs, MVT_UMV, 3, 36, "createAndGo", 36, "destroy"},
    {"LinktraceRepliesTable1Click", TCommandFamily::Table, "CFM Linktrace Replies Table: ", CfmLinktraceRepliesVarDefs, MVT_UMV, 5},
    {"DatabaseTable2Click", TCommandFamily::Table, "CFM MEP Database Table: ", CfmMepDatabaseVarDefs, MVT_UMV, 4},
    {"ManagementTable1Click", TCommandFamily::Table, "CFM Extension Management Table: ", CfmExtensionManagementVarDefs, MVT_UMV, 3},
    {"LockControlTable1Click", TCommandFamily::Table, "CFM Extension Lock Control Table: ", CfmExtensionLockControlVarDefs, MVT_UMV, 4},
    {"OAMTable1Click", TCommandFamily::Table, "Dot3 OAM Information Table: ", Dot3OamInformationVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {OamRequest(6, "Functions Supported"), HeightScaled(450)}},
    {"PeerTable1Click", TCommandFamily::Table, "Dot3 OAM Peer Table: ", Dot3OamPeerVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {OamRequest(7, "Functions Supported"), HeightScaled(450)}},
    {"LoopbackTable1Click", TCommandFamily::Table, "Dot3 OAM Loopback Table: ", Dot3OamLoopbackVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"StatisticsTable1Click", TCommandFamily::Table, "Dot3 OAM Statistics Table: ", Dot3OamStatisticsVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {HeightScaled(450)}},
    {"EventConfigurationTable1Click", TCommandFamily::Table, "Dot3 OAM Event Configuration Table: ", Dot3OamEventConfigurationVarDefs, MVT_UMV, 1, -1, nullptr, -1, nullptr, {Format(2, "Error Symbol Period Window Low", "%i{n1000x60000l5}"), Format(6, "Error Frame Period Window", "%i{n148810x100000000l9}"), Format(9, "Error Frame Window", "%i{n1000x60000l5}"), Format(12, "Error Frame Secs Summary Window (unit:100ms)", "%i{n100x9000l4}"), Format(13, "Error Frame Secs Summary Threshold", "%i{n1x900l3}"), HeightScaled(450)}},
    {"EventLogTable1Click", TCommandFamily::Table, "Dot3 OAM Event Log Table: ", Dot3OamEventLogVarDefs, MVT_FMV, 2, -1, nullptr, -1, nullptr, {TimeOut(800), HeightScaled(450)}},
    {"PortCableDiagnostics1Click", TCommandFamily::Table, "Port Cable Diagnostics Table", PortCableDiagnosticsVarDefs, MVT_FMV, 1, -1, nullptr, -1, nullptr, {CaptionJoinedBy(": "), TimeOut(800)}},
    {"ACLInformation1Click", TCommandFamily::Settings, "ACL Global Settings: ", AclGlobalInformationVarDefs, SVT_SV, 0},
    {"Perimora1Click", TCommandFamily::Table, "Perimora Table: ", PerimoraVarDefs, MVT_UMV, 1, 1, "createAndGo", 1, "destroy", {EditHidden, DoubleClickInert}},
    {"ACLRate1Click", TCommandFamily::Table, "ACL Rate Table: ", AclRateVarDefs, MVT_UMV, 2, 6, "createAndGo", 6, "destroy", {EditHidden}},
    {"PacketContentMaskTable1Click", TCommandFamily::Table, "ACL Packet Content Mask Table: ", AclPacketContentMaskVarDefs, MVT_UMV, 1, 6, "createAndGo", 6, "destroy"},
    {.Handler = "ACLCounterTable1Click", .Family = TCommandFamily::Feature, .Title = "ACL Counter Table: ", .Adjustments = {V2cWhileOpen}, .Open = &OpenFeatureWindow<TACLCounterForm, &ACLCounterForm>},
    {"ACLMaskDeleteALL1Click", TCommandFamily::Settings, "ACL Delete All Masks Settings: ", AclDeleteAllMasksSettingsVarDefs, SVT_SV, 0},
    {"ACLFlowMeterTable1Click", TCommandFamily::Table, "ACL Flow Meter Table: ", AclFlowMeterVarDefs, MVT_UMV, 2, 27, "createAndGo", 27, "destroy"},
    {.Handler = "EthernetMask1Click", .Family = TCommandFamily::Feature, .Title = "ACL Ethernet Profile Table: ", .Open = &OpenFeatureWindow<TEthernetProfileForm, &EthernetProfileForm>},
    {.Handler = "RuleOfEthernetInformation1Click", .Family = TCommandFamily::Feature, .Title = "ACL Ethernet Rule Table: ", .Open = &OpenFeatureWindow<TEthernetProfileRuleForm, &EthernetProfileRuleForm>},
    {.Handler = "IPMaskInformation1Click", .Family = TCommandFamily::Feature, .Title = "ACL IPv4 Profile Table: ", .Open = &OpenFeatureWindow<TIPProfileForm, &IPProfileForm>},
    {.Handler = "IPRule1Click", .Family = TCommandFamily::Feature, .Title = "ACL IPv4 Rule Table: ", .Open = &OpenFeatureWindow<TIPProfileRuleForm, &IPProfileRuleForm>},
    {.Handler = "PayloadMaskInformation1Click", .Family = TCommandFamily::Feature, .Title = "ACL Packet Content Profile Table: ", .Open = &OpenFeatureWindow<TPktContentProfileForm, &PktContentProfileForm>},
    {.Handler = "PayloadRule1Click", .Family = TCommandFamily::Feature, .Title = "ACL Packet Content Rule Table: ", .Open = &OpenFeatureWindow<TPktContentRuleForm, &PktContentRuleForm>},
    {.Handler = "IPv6MaskInformation1Click", .Family = TCommandFamily::Feature, .Title = "ACL IPv6 Profile Table: ", .Adjustments = {MainWindowOwner}, .Open = &OpenFeatureWindow<TIPv6ProfileForm, &IPv6ProfileForm>},
    {.Handler = "IPv6Rule1Click", .Family = TCommandFamily::Feature, .Title = "ACL IPv6 Rule Table", .Open = &OpenFeatureWindow<TIpv6RuleForm, &Ipv6RuleForm>},
    {"CPUFilterControl1Click", TCommandFamily::Settings, "CPU ACL Global Settings: ", CpuAclGlobalSettingsVarDefs, SVT_SV, 0},
    {"CPUACLMaskDeleteAll1Click", TCommandFamily::Settings, "CPU ACL Delete All Mask Settings: ", CpuAclDeleteAllMaskSettingsVarDefs, SVT_SV, 0},
    {"EthernetMaskCPUFilter1Click", TCommandFamily::Table, "CPU ACL Ethernet Profile Table: ", CpuAclEthernetProfileVarDefs, MVT_UMV, 1, 7, "createAndGo", 7, "destroy", {EditHidden, DoubleClickInert, Format(0, "Profile ID", "%i{n1x5l1}"), Format(3, "Source MAC Address Mask", "%s{l12}"), Format(4, "Destination MAC Address Mask", "%s{l12}"), HeightScaled(450)}},
    {.Handler = "EthernetRuleCPUFilter1Click", .Family = TCommandFamily::Feature, .Title = "CPU ACL Ethernet Rule Table: ", .Adjustments = {MainWindowOwner}, .Open = &OpenFeatureWindow<TCPUFilterEthernetRuleForm, &CPUFilterEthernetRuleForm>},
    {"IPMaskCPUFilter1Click", TCommandFamily::Table, "CPU ACL IPv4 Profile Table:", CpuAclIpv4ProfileVarDefs, MVT_UMV, 1, 18, "createAndGo", 18, "destroy", {EditHidden, DoubleClickInert, Format(0, "Profile ID", "%i{n1x5l1}"), Format(3, "IP Address Mask Source", "%s{I}"), Format(4, "IP Address Mask Destination", "%s{I}"), Format(11, "TCP or UDP Srouce Port Mask", "%s{l4}"), Format(12, "TCP or UDP Destination Port Mask", "%s{l4}"), Format(14, "TCP Flag Bit Mask", "%i{n0x63l2}"), Format(16, "Protocol ID", "%i{n0x255l3}"), Format(17, "Protocol ID Mask", "%s{l8}"), HeightScaled(450)}},
    {.Handler = "IPRuleCPUFilter1Click", .Family = TCommandFamily::Feature, .Title = "CPU ACL IPv4 Rule Table: ", .Adjustments = {MainWindowOwner}, .Open = &OpenFeatureWindow<TCPUFilterIPRuleForm, &CPUFilterIPRuleForm>},
    {"PacketContentMaskCPUFilter1Click", TCommandFamily::Table, "CPU ACL Packet Content Profile: ", CpuAclPacketContentProfileVarDefs, MVT_UMV, 1, 6, "createAndGo", 6, "destroy", {EditHidden, DoubleClickInert, Format(0, "Profile ID", "%i{n1x5l1}"), Format(1, "Offset Mask (0-15)", "%s{l32}"), Format(2, "Offset Mask (16-31)", "%s{l32}"), Format(3, "Offset Mask (32-47)", "%s{l32}"), Format(4, "Offset Mask (48-63)", "%s{l32}"), Format(5, "Offset Mask (64-79)", "%s{l32}"), HeightScaled(450)}},
    {.Handler = "PacketContentRuleCPUFilter1Click", .Family = TCommandFamily::Feature, .Title = "CPU ACL Packet Content Rule: ", .Adjustments = {MainWindowOwner}, .Open = &OpenFeatureWindow<TCPUFilterPktCntRuleForm, &CPUFilterPktCntRuleForm>},
    {"IPv2MaskInformationCPUFilter1Click", TCommandFamily::Table, "CPU ACL IPv6 Profile Table: ", CpuAclIpv6ProfileVarDefs, MVT_UMV, 1, 6, "createAndGo", 6, "destroy", {EditHidden, DoubleClickInert, Format(0, "Profile ID", "%i{n1x5l1}"), Format(4, "Source IPv6 Mask", "%s{Z}", IsHex32Edit), Format(5, "Destination IPv6 Mask", "%s{Z}", IsHex32Edit), HeightScaled(450)}},
    {.Handler = "IPv6RuleCPUFilter1Click", .Family = TCommandFamily::Feature, .Title = "CPU ACL IPv6 Rule Table: ", .Adjustments = {MainWindowOwner}, .Open = &OpenFeatureWindow<TCPUFilterIPV6RuleForm, &CPUFilterIPV6RuleForm>},
    {"GlobalSettings15Click", TCommandFamily::Settings, "Egress ACL Information: ", EgressAclInformationVarDefs, SVT_SV, 0},
    {.Handler = "CounterTable1Click", .Family = TCommandFamily::Feature, .Title = "Egress ACL Counter Table: ", .Adjustments = {V2cWhileOpen}, .Open = &OpenFeatureWindow<TEgressACLCounterForm, &EgressACLCounterForm>},
    {"DeleteAllMasks1Click", TCommandFamily::Settings, "Egress ACL Delete All Mask Settings: ", EgressAclDeleteAllMaskSettingsVarDefs, SVT_SV, 0},
    {"FlowMeterTable1Click", TCommandFamily::Table, "Egress ACL Flow Meter Table: ", EgressAclFlowMeterVarDefs, MVT_UMV, 2, 2, "createAndGo", 2, "destroy"},
    {"RateTable1Click", TCommandFamily::Table, "Egress ACL Rate Table: ", EgressAclRateVarDefs, MVT_UMV, 2, 2, "createAndGo", 2, "destroy", {EditHidden}},
    {.Handler = "PortGroup1Click", .Family = TCommandFamily::Feature, .Title = "Egress ACL Port Group Table: ", .Open = &OpenFeatureWindow<TEgressACLPortGroupForm, &EgressACLPortGroupForm>},
    {.Handler = "EthernetProfile1Click", .Family = TCommandFamily::Feature, .Title = "Egress ACL Ethernet Profile Table: ", .Open = &OpenFeatureWindow<TEgressEthetnetProfileForm, &EgressEthetnetProfileForm>},
    {.Handler = "EthernetRule1Click", .Family = TCommandFamily::Feature, .Title = "Egress ACL Ethernet Rule Table: ", .Open = &OpenFeatureWindow<TEgrssEthernetProfileRuleForm, &EgrssEthernetProfileRuleForm>},
    {.Handler = "IPv4Profile1Click", .Family = TCommandFamily::Feature, .Title = "Egress ACL IPv4 Profile Table: ", .Open = &OpenFeatureWindow<TEgressIPv4ProfileForm, &EgressIPv4ProfileForm>},
    {.Handler = "IPv4Rule1Click", .Family = TCommandFamily::Feature, .Title = "Egress ACL IPv4 Rule Table: ", .Open = &OpenFeatureWindow<TEgressIPv4RuleForm, &EgressIPv4RuleForm>},
    {.Handler = "IPv6Profile1Click", .Family = TCommandFamily::Feature, .Title = "Egress ACL IPv6 Profile Table ", .Open = &OpenFeatureWindow<TEgressIPv6ProfileForm, &EgressIPv6ProfileForm>},
    {.Handler = "IPv6Rule2Click", .Family = TCommandFamily::Feature, .Title = "Egress ACL IPv6 Rule Table: ", .Open = &OpenFeatureWindow<TEgressIPv6RuleForm, &EgressIPv6RuleForm>},
    {.Handler = "IPMACBindingEthernetMask1Click", .Family = TCommandFamily::Feature, .Title = "ACL IP-MAC Binding Ethernet Mask: ", .Open = &OpenFeatureWindow<TIBPACLEtherMaskForm, &IBPACLEtherMaskForm>},
    {.Handler = "IPMACBindingEthernetRule1Click", .Family = TCommandFamily::Feature, .Title = "ACL IP-MAC Binding Ethernet Rule: ", .Open = &OpenFeatureWindow<TIBPEtherRuleForm, &IBPEtherRuleForm>},
    {.Handler = "IPMACBindingIPMask1Click", .Family = TCommandFamily::Feature, .Title = "ACL IP-MAC Binding IP Mask: ", .Open = &OpenFeatureWindow<TIBPIPMaskForm, &IBPIPMaskForm>},
    {.Handler = "IPMACBindingIPRule1Click", .Family = TCommandFamily::Feature, .Title = "ACL IP-MAC Binding IP Rule: ", .Open = &OpenFeatureWindow<TIBPIPRuleForm, &IBPIPRuleForm>},
};

// The index of the first row with an adjustment its recipe does not make.
constexpr int FirstMisfit() {
    // This runs at compile time, because FirstMisfit is constexpr and is used as a template
    // argument below. It visits rows in table order from index 0, so only the lowest misfit index
    // is reported, and a later misfit surfaces only once that one passes. std::size takes the row
    // count from the array itself, so adding or removing rows needs no separate count kept in
    // step. AdjustmentsFit must itself be usable in a constant expression, or the build stops here
    // with a different error.
    for (int i = 0; i < static_cast<int>(std::size(Rows)); ++i)
        if (!AdjustmentsFit(Rows[i])) return i;
    // -1 is the all-fit answer because it is the kind of value MisfitRow accepts: MisfitRow<-1>
    // passes its Row < 0 assertion, while every index from 0 up fails it. Returning an index
    // rather than a bool is what lets the diagnostic name the failing row.
    return -1;
}
// A misfit stops the build naming its row: the compiler shows MisfitRow<index in Rows>.
template <int Row>
struct MisfitRow {
    // The assertion depends on Row, so it is checked only when MisfitRow is instantiated, and it
    // fails for every index of 0 or more. The index counts from zero in table order: MisfitRow<0>
    // would point at the "SerialNamber1Click" row and MisfitRow<2> at "BasicInfo1Click". When
    // counting to a reported index, each Paged entry counts as one row even though it spans
    // several lines, because its Pages sit inside the same element.
    static_assert(Row < 0, "the row at this index has an adjustment its recipe does not make");
};
// The explicit instantiation is what runs the check. Without it nothing would name MisfitRow, the
// class would never be instantiated, and its static_assert would never be evaluated. Rows and this
// check sit in the same unnamed namespace of this file, so the check runs each time this file is
// compiled, and a row edited into the table is tested in that same build.
template struct MisfitRow<FirstMisfit()>;

} // namespace

// constinit requires the span to be set up during constant initialization, before any dynamic
// initializer in any file runs. Code elsewhere that reads CommandRows while other globals are
// being constructed therefore sees every row rather than an empty span. The span views Rows in
// place; Rows has static storage, so the view stays valid for the whole program, and its size is
// the row count. Readers get the rows as const. Table rows without add or delete hold -1 and
// nullptr in those fields, as in "MibCapabilities1Click"; rows with them give a column and a word,
// such as 1 with "createAndGo" and "destroy".
constinit const std::span<const TCommandRow> CommandRows = Rows;

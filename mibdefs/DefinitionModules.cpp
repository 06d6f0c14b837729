/*
 * Starts and stops the definition modules in one fixed order. DefinitionModuleList gives that
 * order and, for each module, how it registers. Unit-like modules go through a reference count, so
 * repeated starts and stops run their routines only on the first start and the last stop.
 * Startup-table modules run their routines directly, and the rest are only listed.
 * InitDefinitionModules walks the list forward and FreeDefinitionModules walks it backward, each
 * also running caller-supplied steps attached to a module by name, so a teardown is the mirror of
 * its startup. An optional trace receives each routine's name just before it runs.
 */
#include "mibdefs/DefinitionModules.h"

#include <iterator>
#include <string_view>

#include "mibdefs/Oid_aac.h"
#include "mibdefs/Oid_acl.h"
#include "mibdefs/Oid_arpspoofingprevent.h"
#include "mibdefs/Oid_bpduprotection.h"
#include "mibdefs/Oid_bridge.h"
#include "mibdefs/Oid_cfm.h"
#include "mibdefs/Oid_commonsecurity.h"
#include "mibdefs/Oid_ddm.h"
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
#include "mibdefs/Oid_mldsnooping.h"
#include "mibdefs/Oid_multipleauth.h"
#include "mibdefs/Oid_oam.h"
#include "mibdefs/Oid_ospf.h"
#include "mibdefs/Oid_ospfv3.h"
#include "mibdefs/Oid_pim.h"
#include "mibdefs/Oid_pingtrace.h"
#include "mibdefs/Oid_poe.h"
#include "mibdefs/Oid_policyroute.h"
#include "mibdefs/Oid_portsecurity.h"
#include "mibdefs/Oid_privatevlan.h"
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
#include "mibdefs/Oid_vlancomm.h"
#include "mibdefs/Oid_vlancounter.h"
#include "mibdefs/Oid_vlantrunk.h"
#include "mibdefs/Oid_voicevlan.h"
#include "mibdefs/Oid_vrrp.h"
#include "mibdefs/Oid_wac.h"
#include "mibdefs/SummerTime.h"

// Position in this array is the startup order, reversed for shutdown. An entry's index is also the
// index used by the unit functions and by UnitReferenceCounts, so inserting an entry shifts every
// later index. Each entry holds the name that startup steps match, its registration kind, the
// names passed to the trace, the routines and its option lists. CountOnly entries carry no
// routines, so only their count moves; None entries are neither counted nor run.
constexpr DefinitionModule DefinitionModuleList[] = {
    {"Oid_voicevlan", ModuleRegistration::UnitRoutine, "InitVoiceVlanOptionLists", "FreeVoiceVlanOptionLists",
     InitVoiceVlanOptionLists, FreeVoiceVlanOptionLists, VoiceVlanOptionLists},
    {"Oid_subnetvlan", ModuleRegistration::UnitRoutine, "InitSubnetVlanOptionLists",
     "FreeSubnetVlanOptionLists", InitSubnetVlanOptionLists, FreeSubnetVlanOptionLists,
     SubnetVlanOptionLists},
    {"Oid_vlancounter", ModuleRegistration::UnitRoutine, "InitVlanCounterOptionLists",
     "FreeVlanCounterOptionLists", InitVlanCounterOptionLists, FreeVlanCounterOptionLists,
     VlanCounterOptionLists},
    {"Oid_privatevlan", ModuleRegistration::UnitRoutine, "InitPrivateVlanOptionLists",
     "FreePrivateVlanOptionLists", InitPrivateVlanOptionLists, FreePrivateVlanOptionLists,
     PrivateVlanOptionLists},
    {"Oid_systemlogunit", ModuleRegistration::UnitRoutine, "InitSystemLogOptionLists",
     "FreeSystemLogOptionLists", InitSystemLogOptionLists, FreeSystemLogOptionLists, SystemLogOptionLists},
    {"SummerTime", ModuleRegistration::UnitRoutine, "InitSummerTimeOptionLists", "FreeSummerTimeOptionLists",
     InitSummerTimeOptionLists, FreeSummerTimeOptionLists, SummerTimeOptionLists},
    {"Oid_dot3unit", ModuleRegistration::UnitRoutine, "InitDot3OptionLists", "FreeDot3OptionLists",
     InitDot3OptionLists, FreeDot3OptionLists, Dot3OptionLists},
    {"Oid_aac", ModuleRegistration::UnitRoutine, "InitAacOptionLists", "FreeAacOptionLists",
     InitAacOptionLists, FreeAacOptionLists, AacOptionLists},
    {"Oid_ssl", ModuleRegistration::UnitRoutine, "InitSslOptionLists", "FreeSslOptionLists",
     InitSslOptionLists, FreeSslOptionLists, SslOptionLists},
    {"Oid_bpduprotection", ModuleRegistration::UnitRoutine, "InitBpduProtectionOptionLists",
     "FreeBpduProtectionOptionLists", InitBpduProtectionOptionLists, FreeBpduProtectionOptionLists,
     BpduProtectionOptionLists},
    {"Oid_commonsecurity", ModuleRegistration::UnitRoutine, "InitCommonSecurityOptionLists",
     "FreeCommonSecurityOptionLists", InitCommonSecurityOptionLists, FreeCommonSecurityOptionLists,
     CommonSecurityOptionLists},
    {"Oid_filternetbios", ModuleRegistration::UnitRoutine, "InitFilterNetbiosOptionLists",
     "FreeFilterNetbiosOptionLists", InitFilterNetbiosOptionLists, FreeFilterNetbiosOptionLists,
     FilterNetbiosOptionLists},
    {"Oid_jwac", ModuleRegistration::UnitRoutine, "InitJwacOptionLists", "FreeJwacOptionLists",
     InitJwacOptionLists, FreeJwacOptionLists, JwacOptionLists},
    {"Oid_lbd", ModuleRegistration::UnitRoutine, "InitLbdOptionLists", "FreeLbdOptionLists",
     InitLbdOptionLists, FreeLbdOptionLists, LbdOptionLists},
    {"Oid_kerbis", ModuleRegistration::UnitRoutine, "InitKerbisOptionLists", "FreeKerbisOptionLists",
     InitKerbisOptionLists, FreeKerbisOptionLists, KerbisOptionLists},
    {"Oid_ssh", ModuleRegistration::UnitRoutine, "InitSshOptionLists", "FreeSshOptionLists",
     InitSshOptionLists, FreeSshOptionLists, SshOptionLists},
    {"Oid_wac", ModuleRegistration::UnitRoutine, "InitWacOptionLists", "FreeWacOptionLists",
     InitWacOptionLists, FreeWacOptionLists, WacOptionLists},
    {"Oid_ipmacbind", ModuleRegistration::UnitRoutine, "InitIpMacBindOptionLists", "FreeIpMacBindOptionLists",
     InitIpMacBindOptionLists, FreeIpMacBindOptionLists, IpMacBindOptionLists},
    {"Oid_multipleauth", ModuleRegistration::UnitRoutine, "InitMultipleAuthOptionLists",
     "FreeMultipleAuthOptionLists", InitMultipleAuthOptionLists, FreeMultipleAuthOptionLists,
     MultipleAuthOptionLists},
    {"Oid_portsecurity", ModuleRegistration::UnitRoutine, "InitPortSecurityOptionLists",
     "FreePortSecurityOptionLists", InitPortSecurityOptionLists, FreePortSecurityOptionLists,
     PortSecurityOptionLists},
    {"Oid_trusthost", ModuleRegistration::UnitRoutine, "InitTrustHostOptionLists", "FreeTrustHostOptionLists",
     InitTrustHostOptionLists, FreeTrustHostOptionLists, TrustHostOptionLists},
    {"Oid_qinq", ModuleRegistration::UnitRoutine, "InitQinqOptionLists", "FreeQinqOptionLists",
     InitQinqOptionLists, FreeQinqOptionLists, QinqOptionLists},
    {"Oid_dhcpv6server", ModuleRegistration::UnitRoutine, "InitDhcpv6ServerOptionLists",
     "FreeDhcpv6ServerOptionLists", InitDhcpv6ServerOptionLists, FreeDhcpv6ServerOptionLists,
     Dhcpv6ServerOptionLists},
    {"Oid_arpspoofingprevent", ModuleRegistration::UnitRoutine, "InitArpSpoofingPreventOptionLists",
     "FreeArpSpoofingPreventOptionLists", InitArpSpoofingPreventOptionLists,
     FreeArpSpoofingPreventOptionLists, ArpSpoofingPreventOptionLists},
    {"Oid_vlancomm", ModuleRegistration::UnitRoutine, "InitVlanCommOptionLists", "FreeVlanCommOptionLists",
     InitVlanCommOptionLists, FreeVlanCommOptionLists, VlanCommOptionLists},
    {"Oid_vlantrunk", ModuleRegistration::UnitRoutine, "InitVlanTrunkOptionLists", "FreeVlanTrunkOptionLists",
     InitVlanTrunkOptionLists, FreeVlanTrunkOptionLists, VlanTrunkOptionLists},
    {"Mld_snoopingrouterportsunit", ModuleRegistration::CountOnly, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {"Sreddscpmapcolorcontrolunit", ModuleRegistration::CountOnly, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {"Oid_trafficsegmentation", ModuleRegistration::CountOnly, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"Oid_acl", ModuleRegistration::StartupTable, "InitAclOptionLists", "FreeAclOptionLists",
     InitAclOptionLists, FreeAclOptionLists, AclOptionLists},
    {"Oid_mcastreplication", ModuleRegistration::StartupTable, "InitMcastReplicationOptionLists",
     "FreeMcastReplicationOptionLists", InitMcastReplicationOptionLists, FreeMcastReplicationOptionLists,
     McastReplicationOptionLists},
    {"Oid_oam", ModuleRegistration::StartupTable, "InitOamOptionLists", "FreeOamOptionLists",
     InitOamOptionLists, FreeOamOptionLists, OamOptionLists},
    {"Oid_lldp", ModuleRegistration::StartupTable, "InitLldpOptionLists", "FreeLldpOptionLists",
     InitLldpOptionLists, FreeLldpOptionLists, LldpOptionLists},
    {"Oid_mldsnooping", ModuleRegistration::StartupTable, "InitMldSnoopingOptionLists",
     "FreeMldSnoopingOptionLists", InitMldSnoopingOptionLists, FreeMldSnoopingOptionLists,
     MldSnoopingOptionLists},
    {"Oid_igmpsnooping", ModuleRegistration::StartupTable, "InitIgmpSnoopingOptionLists",
     "FreeIgmpSnoopingOptionLists", InitIgmpSnoopingOptionLists, FreeIgmpSnoopingOptionLists,
     IgmpSnoopingOptionLists},
    {"Oid_mcastproxy", ModuleRegistration::StartupTable, "InitMcastProxyOptionLists",
     "FreeMcastProxyOptionLists", InitMcastProxyOptionLists, FreeMcastProxyOptionLists,
     McastProxyOptionLists},
    {"Oid_protocolvlan", ModuleRegistration::StartupTable, "InitProtocolVlanOptionLists",
     "FreeProtocolVlanOptionLists", InitProtocolVlanOptionLists, FreeProtocolVlanOptionLists,
     ProtocolVlanOptionLists},
    {"Oid_macvlan", ModuleRegistration::StartupTable, "InitMacVlanOptionLists", "FreeMacVlanOptionLists",
     InitMacVlanOptionLists, FreeMacVlanOptionLists, MacVlanOptionLists},
    {"Oid_bridge", ModuleRegistration::StartupTable, "InitBridgeOptionLists", "FreeBridgeOptionLists",
     InitBridgeOptionLists, FreeBridgeOptionLists, BridgeOptionLists},
    {"Oid_switchmgmt", ModuleRegistration::StartupTable, "InitSwitchMgmtOptionLists",
     "FreeSwitchMgmtOptionLists", InitSwitchMgmtOptionLists, FreeSwitchMgmtOptionLists,
     SwitchMgmtOptionLists},
    {"Oid_singleip", ModuleRegistration::StartupTable, "InitSingleIpOptionLists", "FreeSingleIpOptionLists",
     InitSingleIpOptionLists, FreeSingleIpOptionLists, SingleIpOptionLists},
    {"Oid_snmptarget", ModuleRegistration::StartupTable, "InitSnmpTargetOptionLists",
     "FreeSnmpTargetOptionLists", InitSnmpTargetOptionLists, FreeSnmpTargetOptionLists,
     SnmpTargetOptionLists},
    {"Oid_usm", ModuleRegistration::StartupTable, "InitUsmOptionLists", "FreeUsmOptionLists",
     InitUsmOptionLists, FreeUsmOptionLists, UsmOptionLists},
    {"Oid_vacm", ModuleRegistration::StartupTable, "InitVacmOptionLists", "FreeVacmOptionLists",
     InitVacmOptionLists, FreeVacmOptionLists, VacmOptionLists},
    {"Oid_history", ModuleRegistration::StartupTable, "InitHistoryOptionLists", "FreeHistoryOptionLists",
     InitHistoryOptionLists, FreeHistoryOptionLists, HistoryOptionLists},
    {"Oid_pingtrace", ModuleRegistration::StartupTable, "InitPingTraceOptionLists",
     "FreePingTraceOptionLists", InitPingTraceOptionLists, FreePingTraceOptionLists, PingTraceOptionLists},
    {"Oid_probeconfig", ModuleRegistration::StartupTable, "InitProbeConfigOptionLists",
     "FreeProbeConfigOptionLists", InitProbeConfigOptionLists, FreeProbeConfigOptionLists,
     ProbeConfigOptionLists},
    {"Oid_sflow", ModuleRegistration::StartupTable, "InitSflowOptionLists", "FreeSflowOptionLists",
     InitSflowOptionLists, FreeSflowOptionLists, SflowOptionLists},
    {"Oid_smtp", ModuleRegistration::StartupTable, "InitSmtpOptionLists", "FreeSmtpOptionLists",
     InitSmtpOptionLists, FreeSmtpOptionLists, SmtpOptionLists},
    {"Oid_cfm", ModuleRegistration::StartupTable, "InitCfmOptionLists", "FreeCfmOptionLists",
     InitCfmOptionLists, FreeCfmOptionLists, CfmOptionLists},
    {"Oid_qos", ModuleRegistration::StartupTable, "InitQosOptionLists", "FreeQosOptionLists",
     InitQosOptionLists, FreeQosOptionLists, QosOptionLists},
    {"Oid_stacking", ModuleRegistration::StartupTable, "InitStackingOptionLists", "FreeStackingOptionLists",
     InitStackingOptionLists, FreeStackingOptionLists, StackingOptionLists},
    {"Oid_time", ModuleRegistration::StartupTable, "InitTimeOptionLists", "FreeTimeOptionLists",
     InitTimeOptionLists, FreeTimeOptionLists, TimeOptionLists},
    {"Oid_rcp", ModuleRegistration::StartupTable, "InitRcpOptionLists", "FreeRcpOptionLists",
     InitRcpOptionLists, FreeRcpOptionLists, RcpOptionLists},
    {"Oid_timerange", ModuleRegistration::StartupTable, "InitTimeRangeOptionLists",
     "FreeTimeRangeOptionLists", InitTimeRangeOptionLists, FreeTimeRangeOptionLists, TimeRangeOptionLists},
    {"Oid_dot1x", ModuleRegistration::StartupTable, "InitDot1xOptionLists", "FreeDot1xOptionLists",
     InitDot1xOptionLists, FreeDot1xOptionLists, Dot1xOptionLists},
    {"Oid_radiusacct", ModuleRegistration::StartupTable, "InitRadiusAcctOptionLists",
     "FreeRadiusAcctOptionLists", InitRadiusAcctOptionLists, FreeRadiusAcctOptionLists,
     RadiusAcctOptionLists},
    {"Oid_radiusauth", ModuleRegistration::StartupTable, "InitRadiusAuthOptionLists",
     "FreeRadiusAuthOptionLists", InitRadiusAuthOptionLists, FreeRadiusAuthOptionLists,
     RadiusAuthOptionLists},
    {"Oid_mainunit", ModuleRegistration::StartupTable, "InitMainUnitOptionLists", "FreeMainUnitOptionLists",
     InitMainUnitOptionLists, FreeMainUnitOptionLists, MainUnitOptionLists},
    {"Oid_dhcpserver", ModuleRegistration::StartupTable, "InitDhcpServerOptionLists",
     "FreeDhcpServerOptionLists", InitDhcpServerOptionLists, FreeDhcpServerOptionLists,
     DhcpServerOptionLists},
    {"Oid_ddm", ModuleRegistration::StartupTable, "InitDdmOptionLists", "FreeDdmOptionLists",
     InitDdmOptionLists, FreeDdmOptionLists, DdmOptionLists},
    {"Oid_poe", ModuleRegistration::StartupTable, "InitPoeOptionLists", "FreePoeOptionLists",
     InitPoeOptionLists, FreePoeOptionLists, PoeOptionLists},
    {"Oid_ospfv3", ModuleRegistration::StartupTable, "InitOspfv3OptionLists", "FreeOspfv3OptionLists",
     InitOspfv3OptionLists, FreeOspfv3OptionLists, Ospfv3OptionLists},
    {"Oid_ospf", ModuleRegistration::StartupTable, "InitOspfOptionLists", "FreeOspfOptionLists",
     InitOspfOptionLists, FreeOspfOptionLists, OspfOptionLists},
    {"Oid_routing", ModuleRegistration::StartupTable, "InitRoutingOptionLists", "FreeRoutingOptionLists",
     InitRoutingOptionLists, FreeRoutingOptionLists, RoutingOptionLists},
    {"Oid_policyroute", ModuleRegistration::StartupTable, "InitPolicyRouteOptionLists",
     "FreePolicyRouteOptionLists", InitPolicyRouteOptionLists, FreePolicyRouteOptionLists,
     PolicyRouteOptionLists},
    {"Oid_vrrp", ModuleRegistration::StartupTable, "InitVrrpOptionLists", "FreeVrrpOptionLists",
     InitVrrpOptionLists, FreeVrrpOptionLists, VrrpOptionLists},
    {"Oid_supervlan", ModuleRegistration::StartupTable, "InitSuperVlanOptionLists",
     "FreeSuperVlanOptionLists", InitSuperVlanOptionLists, FreeSuperVlanOptionLists, SuperVlanOptionLists},
    {"Oid_igmpv3", ModuleRegistration::StartupTable, "InitIgmpv3OptionLists", "FreeIgmpv3OptionLists",
     InitIgmpv3OptionLists, FreeIgmpv3OptionLists, Igmpv3OptionLists},
    {"Oid_pim", ModuleRegistration::StartupTable, "InitPimOptionLists", "FreePimOptionLists",
     InitPimOptionLists, FreePimOptionLists, PimOptionLists},
    {"Oid_dnsresolver", ModuleRegistration::StartupTable, "InitDnsResolverOptionLists",
     "FreeDnsResolverOptionLists", InitDnsResolverOptionLists, FreeDnsResolverOptionLists,
     DnsResolverOptionLists},
    {"Oid_egressacl", ModuleRegistration::StartupTable, "InitEgressAclOptionLists",
     "FreeEgressAclOptionLists", InitEgressAclOptionLists, FreeEgressAclOptionLists, EgressAclOptionLists},
    {"Oid_mba", ModuleRegistration::StartupTable, "InitMbaOptionLists", "FreeMbaOptionLists",
     InitMbaOptionLists, FreeMbaOptionLists, MbaOptionLists},
    {"Oid_tpbridge", ModuleRegistration::StartupTable, "InitTpBridgeOptionLists", "FreeTpBridgeOptionLists",
     InitTpBridgeOptionLists, FreeTpBridgeOptionLists, TpBridgeOptionLists},
    {"Oid_snmpengine", ModuleRegistration::None, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"Oid_snmpmpd", ModuleRegistration::None, nullptr, nullptr, nullptr, nullptr, nullptr},
};
// Derived from the array, so it cannot fall out of step with it.
constexpr int DefinitionModuleCount = static_cast<int>(std::size(DefinitionModuleList));

namespace {

// One counter per list entry at the same index, zero at program start because of static storage. A
// unit counts down as it is started, so a unit started once reads -1 and a stopped one 0. Entries
// that are not units stay 0 under InitDefinitionModules and FreeDefinitionModules.
int32_t UnitReferenceCounts[std::size(DefinitionModuleList)];
// Empty by default, in which case Run calls routines without reporting them.
std::function<void(const char*)> Trace;

// The name is reported before the call, so if a routine throws, the trace's last name is the
// routine that threw. routine must be non-null, and every caller here checks that first.
void Run(void (*routine)(), const char* name) {
    if (Trace) Trace(name);
    routine();
}

// UnitRoutine and CountOnly entries go through the counter; StartupTable and None entries do not.
bool IsUnit(const DefinitionModule& m) {
    return m.Registration == ModuleRegistration::UnitRoutine ||
           m.Registration == ModuleRegistration::CountOnly;
}

} // namespace

// The post-decrement compares the old count, so only the call that finds 0 runs Init. A first call
// takes 0 to -1 and runs it; a second takes -1 to -2 and does not. A CountOnly entry has no Init
// and only moves the count. index must lie within the list; it is not checked.
void InitializeDefinitionUnit(int index) {
    const DefinitionModule& m = DefinitionModuleList[index];
    if (UnitReferenceCounts[index]-- == 0 && m.Init) Run(m.Init, m.InitName);
}

// Mirrors InitializeDefinitionUnit: Free runs only when the old count is -1, which is the call
// that returns the count to 0. From -2, one call leaves -1 without freeing, and the next reaches 0
// and frees. A call on a count already at 0 takes it to 1 and frees nothing, and a later
// initialize then finds 1, not 0, and skips Init.
void FinalizeDefinitionUnit(int index) {
    const DefinitionModule& m = DefinitionModuleList[index];
    if (UnitReferenceCounts[index]++ == -1 && m.Free) Run(m.Free, m.FreeName);
}

// Negative values count starts not yet matched by stops; -2 means two.
int32_t DefinitionUnitReferenceCount(int index) {
    return UnitReferenceCounts[index];
}

// For each entry in list order, the entry's own start comes first, then every step whose After
// names it, in the steps' order. Unit entries go through the counter, so a unit already started
// elsewhere is not initialized again. Other entries run Init when it is set, which None entries
// never have. A step that names no entry never runs, and a step without Init is passed over.
void InitDefinitionModules(std::span<const DefinitionStartupStep> steps) {
    for (int i = 0; i < DefinitionModuleCount; ++i) {
        const DefinitionModule& m = DefinitionModuleList[i];
        // Calling this twice leaves each unit at -2 and runs its Init only once; the other
        // entries' Init would run both times.
        if (IsUnit(m))
            InitializeDefinitionUnit(i);
        else if (m.Init)
            Run(m.Init, m.InitName);
        // The name is compared as text, so several steps may hang off one module, and each of them
        // runs.
        for (const DefinitionStartupStep& s : steps)
            if (std::string_view(s.After) == m.Name && s.Init) Run(s.Init, s.InitName);
    }
}

// Walks the list from last to first. For each entry it undoes that entry's steps in reverse before
// stopping the entry itself, the exact reverse of InitDefinitionModules given the same steps. For
// example, module A with steps s1 then s2 starts as A, s1, s2 and stops as s2, s1, A. Unit entries
// free only when their count returns to 0.
void FreeDefinitionModules(std::span<const DefinitionStartupStep> steps) {
    for (int i = DefinitionModuleCount - 1; i >= 0; --i) {
        const DefinitionModule& m = DefinitionModuleList[i];
        // k-- > 0 visits indexes size-1 down to 0 and stops before the unsigned index wraps; an
        // empty span runs nothing.
        for (size_t k = steps.size(); k-- > 0;)
            if (std::string_view(steps[k].After) == m.Name && steps[k].Free)
                Run(steps[k].Free, steps[k].FreeName);
        // The entry's own stop comes after its steps' stops, so each step's Free runs while its
        // module is still started.
        if (IsUnit(m))
            FinalizeDefinitionUnit(i);
        else if (m.Free)
            Run(m.Free, m.FreeName);
    }
}

// An empty function turns tracing off. Every start and stop shares the trace until it is replaced.
void SetDefinitionModuleTrace(std::function<void(const char*)> trace) {
    Trace = std::move(trace);
}

/*
 * Holds the named vocabularies that option-list slots refer to. Each is a constant array of
 * KvOptionDef pairs mapping a raw value to the word shown for it. Keys are integers except in the
 * two USM protocol tables, whose keys are OID strings. Every array closes with {0, nullptr};
 * because many tables also use 0 as a real key, the closing entry is told apart by its null text,
 * not its key. Keys need not be contiguous, ordered or start at 1, and the same word often has
 * different numbers in different tables, so swapping a table for a look-alike changes the words
 * shown.
 */
#include "mibdefs/OptionVocabularies.h"

namespace Vocabulary {

// Keys are OID strings, not numbers, matched against an object-ID column. This is why the slot for
// this table in Oid_usm.cpp says vtText; only the closing entry uses an integer key.
constinit const KvOptionDef UsmAuthProtocolOptions[] = {{"1.3.6.1.6.3.10.1.1.1", "None"},
                                                        {"1.3.6.1.6.3.10.1.1.2", "MD5"},
                                                        {"1.3.6.1.6.3.10.1.1.3", "SHA"},
                                                        {0, nullptr}};
constinit const KvOptionDef UsmPrivProtocolOptions[] = {
    {"1.3.6.1.6.3.10.1.2.1", "None"}, {"1.3.6.1.6.3.10.1.2.2", "DES"}, {0, nullptr}};
// Here 1 is enabled and 2 disabled. DisabledEnabledOptions uses 2 and 3 for these words, and
// DisabledEnabled12Options reverses them, so a stored 2 means enabled there.
constinit const KvOptionDef EnabledDisabledOptions[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
// The full row-status set, keys 1 to 6 in order. Several shorter tables below keep subsets of
// these numbers with the same or similar words.
constinit const KvOptionDef RowStatusOptions[] = {{1, "active"},      {2, "notInService"},  {3, "notReady"},
                                                  {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"},
                                                  {0, nullptr}};
// 1 true, 2 false. FalseTrueOptions swaps the pair, and TrueFalseAuto012Options moves true to 0.
constinit const KvOptionDef TruthValueOptions[] = {{1, "true"}, {2, "false"}, {0, nullptr}};
// Starts at 2 with no key 1, so a value of 1 finds no entry here, while 2 is disabled and 3
// enabled.
constinit const KvOptionDef DisabledEnabledOptions[] = {{2, "disabled"}, {3, "enabled"}, {0, nullptr}};
// Shares key 2 for start with NoneStartOptions, but key 1 is other here and none there.
constinit const KvOptionDef OtherStartOptions[] = {{1, "other"}, {2, "start"}, {0, nullptr}};
// 1 other, 2 disabled, 3 enabled. OtherEnabledDisabledOptions swaps the last two, and
// OtherDisabledEnabled012Options shifts all three down by one.
constinit const KvOptionDef OtherDisabledEnabledOptions[] = {
    {1, "other"}, {2, "disabled"}, {3, "enabled"}, {0, nullptr}};
// A subset of RowStatusOptions with keys 1, 4 and 6 only. In a column using it, the values 2, 3
// and 5 have no label.
constinit const KvOptionDef ShortRowStatusOptions[] = {
    {1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr}};
// Key 0 is a real entry here, so the closing {0, nullptr} differs from the first entry only by its
// null text. Key 1 is absent.
constinit const KvOptionDef UnknownIpv6Options[] = {{0, "unknown"}, {2, "ipv6"}, {0, nullptr}};
// Keys 0 to 4, then 16, with a gap from 5 to 15. Here 16 reads dns, as it does in the other
// address-type tables below.
constinit const KvOptionDef InetAddressTypeOptions[] = {
    {0, "unknown"}, {1, "ipv4"}, {2, "ipv6"}, {3, "ipv4z"}, {4, "ipv6z"}, {16, "dns"}, {0, nullptr}};
constinit const KvOptionDef NoneStartOptions[] = {{1, "none"}, {2, "start"}, {0, nullptr}};
// Keys 1 to 5 in order. VolatileToReadOnlyOptions is this list without key 1.
constinit const KvOptionDef StorageTypeOptions[] = {{1, "other"},     {2, "volatile"}, {3, "nonVolatile"},
                                                    {4, "permanent"}, {5, "readOnly"}, {0, nullptr}};
// Starts at 0 with critical and ends at 3 with warning. Its 0-keyed first entry means only the
// null text marks the end.
constinit const KvOptionDef SeverityOptions[] = {
    {0, "critical"}, {1, "major"}, {2, "minor"}, {3, "warning"}, {0, nullptr}};
// Key 1 is other, then three address choices at 2 to 4. The Ip, Ipv6 and Mac variants below keep
// exactly these numbers with longer words.
constinit const KvOptionDef OtherToDstSrcAddrOptions[] = {
    {1, "other"}, {2, "dst-addr"}, {3, "src-addr"}, {4, "dst-src-addr"}, {0, nullptr}};
// 1 active, 2 inactive. InactiveActiveOptions swaps them, and ActiveInactiveDisabledOptions adds 3
// disabled.
constinit const KvOptionDef ActiveInactiveOptions[] = {{1, "active"}, {2, "inactive"}, {0, nullptr}};
// Twelve keys, 1 to 12, with no gaps. AnyToExtNetbiosOptions holds the same first seven entries
// and stops there.
constinit const KvOptionDef AnyToBpduTunnelOptions[] = {
    {1, "any"},           {2, "acl"},          {3, "ipbind"},  {4, "other"},      {5, "dhcp"},
    {6, "netbios"},       {7, "ext-netbios"},  {8, "ismvlan"}, {9, "dhcp-relay"}, {10, "pppoe"},
    {11, "arp-spoofing"}, {12, "bpdu-tunnel"}, {0, nullptr}};
// Same keys as ipv4 and ipv6 in InetAddressTypeOptions, but without 0 or 16. Used for the
// trusted-host Address Type column.
constinit const KvOptionDef Ipv4Ipv6Options[] = {{1, "ipv4"}, {2, "ipv6"}, {0, nullptr}};
// Keys 1 to 4 with drop last. OtherPermitReplaceDscpOptions is this list without key 4.
constinit const KvOptionDef OtherToDropOptions[] = {
    {1, "other"}, {2, "permit"}, {3, "replace-dscp"}, {4, "drop"}, {0, nullptr}};
// Keys 1 to 6, with none at 5 and other at 6. The AuthMethod tables put none at 8 and other at 9,
// and TacacsToRadiusOptions keeps only 1 to 4.
constinit const KvOptionDef TacacsToOtherOptions[] = {{1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"},
                                                      {4, "radius"}, {5, "none"},    {6, "other"},
                                                      {0, nullptr}};
// Keys 0 and 1. As in UnknownIpv6Options, the 0-keyed entry is a real value, not an end mark.
constinit const KvOptionDef UnknownIpv4Options[] = {{0, "unknown"}, {1, "ipv4"}, {0, nullptr}};
// 1 deny, 2 permit. PermitDenyOptions reverses them, and DenyPermitMirrorOptions adds 3 mirror.
constinit const KvOptionDef DenyPermitOptions[] = {{1, "deny"}, {2, "permit"}, {0, nullptr}};
constinit const KvOptionDef GreenRedYellowOptions[] = {{1, "green"}, {2, "red"}, {3, "yellow"}, {0, nullptr}};
// The reverse of ActiveInactiveOptions: active is 2 here, not 1.
constinit const KvOptionDef InactiveActiveOptions[] = {{1, "inactive"}, {2, "active"}, {0, nullptr}};
// Key 1 is none and the letters run from 2 (a) to 27 (z). For example, b has key 3 here, 2 in
// LetterFromOneOptions and NoneOrLetterOptions, and 1 in LetterFromZeroOptions.
constinit const KvOptionDef LetterOptions[] = {
    {1, "none"}, {2, "a"},  {3, "b"},  {4, "c"},  {5, "d"},  {6, "e"},  {7, "f"},
    {8, "g"},    {9, "h"},  {10, "i"}, {11, "j"}, {12, "k"}, {13, "l"}, {14, "m"},
    {15, "n"},   {16, "o"}, {17, "p"}, {18, "q"}, {19, "r"}, {20, "s"}, {21, "t"},
    {22, "u"},   {23, "v"}, {24, "w"}, {25, "x"}, {26, "y"}, {27, "z"}, {0, nullptr}};
// Seven subtypes, 1 to 7, starting with chassisComponent. In InterfaceAliasToLocalOptions each
// shared word except local sits one key lower; for example, macAddress is 4 here and 3 there.
constinit const KvOptionDef ChassisComponentToLocalOptions[] = {
    {1, "chassisComponent"}, {2, "interfaceAlias"}, {3, "portComponent"}, {4, "macAddress"},
    {5, "networkAddress"},   {6, "interfaceName"},  {7, "local"},         {0, nullptr}};
// DenyPermitOptions with key 3 added; 1 and 2 keep the same words.
constinit const KvOptionDef DenyPermitMirrorOptions[] = {
    {1, "deny"}, {2, "permit"}, {3, "mirror"}, {0, nullptr}};
// Key 6 is agentCircuitId, which has no match in ChassisComponentToLocalOptions; local is 7 in
// both.
constinit const KvOptionDef InterfaceAliasToLocalOptions[] = {
    {1, "interfaceAlias"}, {2, "portComponent"},  {3, "macAddress"}, {4, "networkAddress"},
    {5, "interfaceName"},  {6, "agentCircuitId"}, {7, "local"},      {0, nullptr}};
// Here icmp is 2, igmp 3, tcp 4 and udp 5. NoneToIcmpOptions numbers tcp 2 and icmp 4, and
// NoneToProtocolIdUpperOptions differs only in the case of key 6's text.
constinit const KvOptionDef NoneToProtocolIdOptions[] = {
    {1, "none"}, {2, "icmp"}, {3, "igmp"}, {4, "tcp"}, {5, "udp"}, {6, "protocolId"}, {0, nullptr}};
// Key 4 joins the words of keys 2 and 3.
constinit const KvOptionDef NoneToTypeCodeOptions[] = {
    {1, "none"}, {2, "type"}, {3, "code"}, {4, "type-code"}, {0, nullptr}};
// UploadDownloadOptions keeps keys 2 and 3 with the same words but drops key 1.
constinit const KvOptionDef OtherUploadDownloadOptions[] = {
    {1, "other"}, {2, "upload"}, {3, "download"}, {0, nullptr}};
// Not in key order: key 9 comes first, key 6 is absent and 7 is local-enabled. Any lookup by key
// has to scan the whole list rather than index into it. AuthMethodLocalOptions has 6 local in
// place of 7.
constinit const KvOptionDef AuthMethodLocalEnabledOptions[] = {
    {9, "other"},        {1, "tacacs"},        {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"},
    {5, "server-group"}, {7, "local-enabled"}, {8, "none"},    {0, nullptr}};
// Identical to AuthMethodLocalEnabledOptions except that it has 6 local instead of 7
// local-enabled; 9 other still comes first.
constinit const KvOptionDef AuthMethodLocalOptions[] = {
    {9, "other"},        {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"},
    {5, "server-group"}, {6, "local"},  {8, "none"},    {0, nullptr}};
// Keys 1 to 3. In AuthenticatingAuthenticatedUnauthorizedOptions authenticating is 1 and
// authenticated 2, so these two words swap numbers between the tables.
constinit const KvOptionDef AuthenticatedAuthenticatingBlockedOptions[] = {
    {1, "authenticated"}, {2, "authenticating"}, {3, "blocked"}, {0, nullptr}};
// 1 disabled, 2 enabled: the opposite pairing from EnabledDisabledOptions for the same two keys.
constinit const KvOptionDef DisabledEnabled12Options[] = {{1, "disabled"}, {2, "enabled"}, {0, nullptr}};
// Eight states keyed 1 to 8 in order, down first and full last, with no gaps.
constinit const KvOptionDef DownToFullOptions[] = {{1, "down"},    {2, "attempt"},       {3, "init"},
                                                   {4, "twoWay"},  {5, "exchangeStart"}, {6, "exchange"},
                                                   {7, "loading"}, {8, "full"},          {0, nullptr}};
// Here tcp is 2, udp 3 and icmp 4, a different numbering from NoneToProtocolIdOptions.
// AllTcpUdpOptions also puts tcp at 2 and udp at 3.
constinit const KvOptionDef NoneToIcmpOptions[] = {
    {1, "none"}, {2, "tcp"}, {3, "udp"}, {4, "icmp"}, {0, nullptr}};
// Keys 0 to 8 with ok at 0. Unlike most tables here, other is 8, not 1.
constinit const KvOptionDef OkToOtherOptions[] = {
    {0, "ok"},      {1, "open"},  {2, "short"},    {3, "open-short"}, {4, "crosstalk"},
    {5, "unknown"}, {6, "count"}, {7, "no-cable"}, {8, "other"},      {0, nullptr}};
constinit const KvOptionDef OtherClearOptions[] = {{1, "other"}, {2, "clear"}, {0, nullptr}};
// Enabled at 2 and disabled at 3. The OtherDisabledEnabled tables use the reverse, so the same
// stored 2 reads differently.
constinit const KvOptionDef OtherEnabledDisabledOptions[] = {
    {1, "other"}, {2, "enabled"}, {3, "disabled"}, {0, nullptr}};
// The first three entries of OtherToDropOptions with the same keys.
constinit const KvOptionDef OtherPermitReplaceDscpOptions[] = {
    {1, "other"}, {2, "permit"}, {3, "replace-dscp"}, {0, nullptr}};
// Seventeen keys, 1 to 17, with no gaps. OtherToMsdpOptions shares only the first three words and
// puts dvmrp at 4 instead of 17.
constinit const KvOptionDef OtherToDvmrpOptions[] = {
    {1, "other"}, {2, "local"}, {3, "netmgmt"}, {4, "icmp"},        {5, "egp"},        {6, "ggp"},
    {7, "hello"}, {8, "rip"},   {9, "isIs"},    {10, "esIs"},       {11, "ciscoIgrp"}, {12, "bbnSpfIgp"},
    {13, "ospf"}, {14, "bgp"},  {15, "idpr"},   {16, "ciscoEigrp"}, {17, "dvmrp"},     {0, nullptr}};
// 1 permit, 2 deny, the reverse of DenyPermitOptions.
constinit const KvOptionDef PermitDenyOptions[] = {{1, "permit"}, {2, "deny"}, {0, nullptr}};
// Key 1 is unknown, then critical, high and low at 2 to 4. CriticalHighLowOptions puts the same
// three words at 1 to 3.
constinit const KvOptionDef UnknownToLowOptions[] = {
    {1, "unknown"}, {2, "critical"}, {3, "high"}, {4, "low"}, {0, nullptr}};
// Used by the Delete Action column in Oid_wac.cpp, where 2 shows as delete.
constinit const KvOptionDef ActiveDeleteOptions[] = {{1, "active"}, {2, "delete"}, {0, nullptr}};
// Key 4 is absent: 3 is pointToPoint and the next key is 5 for pointToMultipoint.
constinit const KvOptionDef BroadcastToPointToMultipointOptions[] = {
    {1, "broadcast"}, {2, "nbma"}, {3, "pointToPoint"}, {5, "pointToMultipoint"}, {0, nullptr}};
// Hyphenated texts. ColorBlindColorAwareUnderscoreOptions keeps the keys but writes color_blind
// and color_aware.
constinit const KvOptionDef ColorBlindColorAwareOptions[] = {
    {1, "color-blind"}, {2, "color-aware"}, {0, nullptr}};
constinit const KvOptionDef DenyNextPortDenyLowPriorityPortOptions[] = {
    {1, "denyNextPort"}, {2, "denyLowPriorityPort"}, {0, nullptr}};
constinit const KvOptionDef Dot1dDot1adOptions[] = {{1, "dot1d"}, {2, "dot1ad"}, {0, nullptr}};
// Only keys 1 and 4, the same numbers that down and pointToPoint have in
// DownToOtherDesignatedRouterOptions.
constinit const KvOptionDef DownPointToPointOptions[] = {{1, "down"}, {4, "pointToPoint"}, {0, nullptr}};
constinit const KvOptionDef DropReplaceOptions[] = {{1, "drop"}, {2, "replace"}, {0, nullptr}};
constinit const KvOptionDef E2eP2pOptions[] = {{1, "e2e"}, {2, "p2p"}, {0, nullptr}};
// Nine states, 1 to 9, with no gaps. See DisconnectedToHeldOptions for a table that numbers
// several of these words differently.
constinit const KvOptionDef InitializeToForceUnauthOptions[] = {
    {1, "initialize"}, {2, "disconnected"}, {3, "connecting"}, {4, "authenticating"}, {5, "authenticated"},
    {6, "aborting"},   {7, "held"},         {8, "forceAuth"},  {9, "forceUnauth"},    {0, nullptr}};
// Keys 1, 2 and 16 like Ipv4Ipv6DnsOptions, but with upper-case IPv4 and IPv6 texts.
constinit const KvOptionDef Ipv4Ipv6DnsUpperOptions[] = {{1, "IPv4"}, {2, "IPv6"}, {16, "dns"}, {0, nullptr}};
constinit const KvOptionDef NoneToTopologyChangedOptions[] = {
    {1, "none"}, {2, "inProgress"}, {3, "completed"}, {4, "timedOut"}, {5, "topologyChanged"}, {0, nullptr}};
constinit const KvOptionDef NormalPoeOptions[] = {{1, "normal"}, {2, "poe"}, {0, nullptr}};
// Same numbers as OtherEnabledDisabledOptions, but with the words enable and disable.
constinit const KvOptionDef OtherEnableDisableOptions[] = {
    {1, "other"}, {2, "enable"}, {3, "disable"}, {0, nullptr}};
// Here deleteOnReset is 4 and deleteOnTimeout 5, whereas PermanentToDeleteOnResetOptions puts them
// at 3 and 2.
constinit const KvOptionDef OtherToDeleteOnTimeoutOptions[] = {{1, "other"},           {2, "invalid"},
                                                               {3, "permanent"},       {4, "deleteOnReset"},
                                                               {5, "deleteOnTimeout"}, {0, nullptr}};
// Same keys as OtherToDstSrcAddrOptions with ip in each address text.
constinit const KvOptionDef OtherToDstSrcIpAddrOptions[] = {
    {1, "other"}, {2, "dst-ip-addr"}, {3, "src-ip-addr"}, {4, "dst-src-ip-addr"}, {0, nullptr}};
// Same keys as OtherToDstSrcAddrOptions with ipv6 in each address text.
constinit const KvOptionDef OtherToDstSrcIpv6AddrOptions[] = {
    {1, "other"}, {2, "dst-ipv6-addr"}, {3, "src-ipv6-addr"}, {4, "dst-src-ipv6-addr"}, {0, nullptr}};
// Same keys as OtherToDstSrcAddrOptions with mac in each address text.
constinit const KvOptionDef OtherToDstSrcMacAddrOptions[] = {
    {1, "other"}, {2, "dst-mac-addr"}, {3, "src-mac-addr"}, {4, "dst-src-mac-addr"}, {0, nullptr}};
// Keys 1 to 5. The forwarding-database State column in Oid_tpbridge.cpp shows 3 as learned through
// this table.
constinit const KvOptionDef OtherToMgmtOptions[] = {{1, "other"}, {2, "invalid"}, {3, "learned"},
                                                    {4, "self"},  {5, "mgmt"},    {0, nullptr}};
// Twelve keys, 1 to 12. It matches OtherToDvmrpOptions only at keys 1 to 3.
constinit const KvOptionDef OtherToMsdpOptions[] = {
    {1, "other"},          {2, "local"}, {3, "netmgmt"},       {4, "dvmrp"},        {5, "mospf"},
    {6, "pimSparseDense"}, {7, "cbt"},   {8, "pimSparseMode"}, {9, "pimDenseMode"}, {10, "igmpOnly"},
    {11, "bgmp"},          {12, "msdp"}, {0, nullptr}};
constinit const KvOptionDef PowerLimitAutoOptions[] = {{1, "power-limit"}, {2, "auto"}, {0, nullptr}};
constinit const KvOptionDef RelayDropOptions[] = {{1, "relay"}, {2, "drop"}, {0, nullptr}};
constinit const KvOptionDef RemoteAuthServerLocalAuthServerOptions[] = {
    {1, "remoteAuthServer"}, {2, "localAuthServer"}, {0, nullptr}};
// Seven keys, 1 to 7, with initialize last rather than first.
constinit const KvOptionDef RequestToInitializeOptions[] = {
    {1, "request"}, {2, "response"}, {3, "success"},    {4, "fail"},
    {5, "timeout"}, {6, "idle"},     {7, "initialize"}, {0, nullptr}};
constinit const KvOptionDef StrictWrrOptions[] = {{1, "strict"}, {2, "wrr"}, {0, nullptr}};
// Keys 1 to 7, then a jump to 999 for notTerminatedYet, so a lookup cannot assume keys are dense.
constinit const KvOptionDef SupplicantLogoffToNotTerminatedYetOptions[] = {{1, "supplicantLogoff"},
                                                                           {2, "portFailure"},
                                                                           {3, "supplicantRestart"},
                                                                           {4, "reauthFailed"},
                                                                           {5, "authControlForceUnauth"},
                                                                           {6, "portReInit"},
                                                                           {7, "portAdminDisabled"},
                                                                           {999, "notTerminatedYet"},
                                                                           {0, nullptr}};
// 1 up, 2 down. DownUpOptions reverses them.
constinit const KvOptionDef UpDownOptions[] = {{1, "up"}, {2, "down"}, {0, nullptr}};
// A single entry with key 60. The comma is inside that one text; it does not separate two entries.
constinit const KvOptionDef AcceptableFrameTypesIngressFilteringOptions[] = {
    {60, "ConfigurableAcceptableFrameTypes,IngressFiltering"}, {0, nullptr}};
// Here other is 3, after the two named states, not 1.
constinit const KvOptionDef ActionProcessingOtherOptions[] = {
    {1, "action"}, {2, "processing"}, {3, "other"}, {0, nullptr}};
// Keeps only keys 1 and 6 from RowStatusOptions.
constinit const KvOptionDef ActiveDestroyOptions[] = {{1, "active"}, {6, "destroy"}, {0, nullptr}};
// ActiveInactiveOptions with key 3 added.
constinit const KvOptionDef ActiveInactiveDisabledOptions[] = {
    {1, "active"}, {2, "inactive"}, {3, "disabled"}, {0, nullptr}};
// Keys 1 and 2 of RowStatusOptions only.
constinit const KvOptionDef ActiveNotInServiceOptions[] = {{1, "active"}, {2, "notInService"}, {0, nullptr}};
// 1 active, 2 passive. PassiveActiveOptions swaps them.
constinit const KvOptionDef ActivePassiveOptions[] = {{1, "active"}, {2, "passive"}, {0, nullptr}};
// Keys 1 to 5, with delete at 2 and none at 4.
constinit const KvOptionDef ActiveToConfigAsBootupCfgOptions[] = {
    {1, "active"}, {2, "delete"}, {3, "apply"}, {4, "none"}, {5, "config-as-bootup-cfg"}, {0, nullptr}};
constinit const KvOptionDef AddDeleteOptions[] = {{1, "add"}, {2, "delete"}, {0, nullptr}};
constinit const KvOptionDef AddReplaceOptions[] = {{1, "add"}, {2, "replace"}, {0, nullptr}};
// Keys 0 to 25 with no gaps, then 65535 for reserved. Key 0 is a real entry (other), so the end is
// found by the null text.
constinit const KvOptionDef AddressFamilyOptions[] = {{0, "other"},
                                                      {1, "IPv4"},
                                                      {2, "IPv6"},
                                                      {3, "nsap"},
                                                      {4, "hdlc"},
                                                      {5, "bbn1822"},
                                                      {6, "all802"},
                                                      {7, "e163"},
                                                      {8, "e164"},
                                                      {9, "f69"},
                                                      {10, "x121"},
                                                      {11, "ipx"},
                                                      {12, "appleTalk"},
                                                      {13, "decnetIV"},
                                                      {14, "banyanVines"},
                                                      {15, "e164withNsap"},
                                                      {16, "dns"},
                                                      {17, "distinguishedName"},
                                                      {18, "asNumber"},
                                                      {19, "xtpOverIPv4"},
                                                      {20, "xtpOverIPv6"},
                                                      {21, "xtpNativeModeXTP"},
                                                      {22, "fibreChannelWWPN"},
                                                      {23, "fibreChannelWWNN"},
                                                      {24, "gwid"},
                                                      {25, "afi"},
                                                      {65535, "reserved"},
                                                      {0, nullptr}};
// Identical to AddressFamilyOptions except that the texts at keys 19 and 20 write Ipv4 and Ipv6
// with lower-case letters after the I.
constinit const KvOptionDef AddressFamilyXtpIpv4Options[] = {{0, "other"},
                                                             {1, "IPv4"},
                                                             {2, "IPv6"},
                                                             {3, "nsap"},
                                                             {4, "hdlc"},
                                                             {5, "bbn1822"},
                                                             {6, "all802"},
                                                             {7, "e163"},
                                                             {8, "e164"},
                                                             {9, "f69"},
                                                             {10, "x121"},
                                                             {11, "ipx"},
                                                             {12, "appleTalk"},
                                                             {13, "decnetIV"},
                                                             {14, "banyanVines"},
                                                             {15, "e164withNsap"},
                                                             {16, "dns"},
                                                             {17, "distinguishedName"},
                                                             {18, "asNumber"},
                                                             {19, "xtpOverIpv4"},
                                                             {20, "xtpOverIpv6"},
                                                             {21, "xtpNativeModeXTP"},
                                                             {22, "fibreChannelWWPN"},
                                                             {23, "fibreChannelWWNN"},
                                                             {24, "gwid"},
                                                             {25, "afi"},
                                                             {65535, "reserved"},
                                                             {0, nullptr}};
constinit const KvOptionDef AdmitAllAdmitOnlyVLANTaggedOptions[] = {
    {1, "admitAll"}, {2, "admitOnlyVLANTagged"}, {0, nullptr}};
constinit const KvOptionDef AdvertiseMatchingToDoNotAdvertiseMatchingOptions[] = {
    {1, "advertiseMatching"}, {2, "doNotAdvertiseMatching"}, {0, nullptr}};
// Keys 1 to 4 with other last. AlarmWarningOptions keeps only 1 and 2.
constinit const KvOptionDef AlarmToOtherOptions[] = {
    {1, "alarm"}, {2, "warning"}, {3, "none"}, {4, "other"}, {0, nullptr}};
constinit const KvOptionDef AlarmWarningOptions[] = {{1, "alarm"}, {2, "warning"}, {0, nullptr}};
// Six keys, 1 to 6, with allDef first and noXcon last.
constinit const KvOptionDef AllDefToNoXconOptions[] = {
    {1, "allDef"}, {2, "macRemErrXcon"}, {3, "remErrXcon"}, {4, "errXcon"},
    {5, "xcon"},   {6, "noXcon"},        {0, nullptr}};
// Here 1 is all, so ipv4 is 2 and ipv6 3, one higher than in Ipv4Ipv6Options.
constinit const KvOptionDef AllIpv4Ipv6Options[] = {{1, "all"}, {2, "ipv4"}, {3, "ipv6"}, {0, nullptr}};
// 1 all, 2 tcp, 3 udp. NoneToIcmpOptions also puts tcp at 2 and udp at 3.
constinit const KvOptionDef AllTcpUdpOptions[] = {{1, "all"}, {2, "tcp"}, {3, "udp"}, {0, nullptr}};
constinit const KvOptionDef AllToOtherOptions[] = {
    {1, "all"}, {2, "static-all"}, {3, "dynamic-all"}, {4, "other"}, {0, nullptr}};
constinit const KvOptionDef AlwaysCandidateOptions[] = {{1, "always"}, {2, "candidate"}, {0, nullptr}};
// The first seven entries of AnyToBpduTunnelOptions with the same keys.
constinit const KvOptionDef AnyToExtNetbiosOptions[] = {{1, "any"},         {2, "acl"},  {3, "ipbind"},
                                                        {4, "other"},       {5, "dhcp"}, {6, "netbios"},
                                                        {7, "ext-netbios"}, {0, nullptr}};
constinit const KvOptionDef ArpAclOptions[] = {{1, "arp"}, {2, "acl"}, {0, nullptr}};
// Keys start at 3: asm is 3 and bidir 4, the same numbers these words have in NoneToOtherOptions.
constinit const KvOptionDef AsmBidirOptions[] = {{3, "asm"}, {4, "bidir"}, {0, nullptr}};
// One entry, key 3, matching asm in AsmBidirOptions and NoneToOtherOptions.
constinit const KvOptionDef AsmOptions[] = {{3, "asm"}, {0, nullptr}};
// 1 is none, 2 and 3 are the two single events, and 4 is both. LoopTrapModeOptions and
// StormTrapModeOptions follow the same numbering.
constinit const KvOptionDef AttackTrapModeOptions[] = {
    {1, "none"}, {2, "attackDetected"}, {3, "attackCleared"}, {4, "both"}, {0, nullptr}};
// Differs from AuthenticatingAuthorizedUnauthorizedOptions only in the word at key 2.
constinit const KvOptionDef AuthenticatingAuthenticatedUnauthorizedOptions[] = {
    {1, "authenticating"}, {2, "authenticated"}, {3, "unauthorized"}, {0, nullptr}};
constinit const KvOptionDef AuthenticatingAuthorizedUnauthorizedOptions[] = {
    {1, "authenticating"}, {2, "authorized"}, {3, "unauthorized"}, {0, nullptr}};
constinit const KvOptionDef AuthorizedUnauthorizedOptions[] = {
    {1, "authorized"}, {2, "unauthorized"}, {0, nullptr}};
// Only keys 2 and 4; 1 and 3 have no entry.
constinit const KvOptionDef AuthProtocolLocalToAuthProtocolRadiusEapOptions[] = {
    {2, "authProtocolLocal"}, {4, "authProtocolRadiusEap"}, {0, nullptr}};
// 1 auto, 2 manual. ManualAutomaticOptions numbers manual as 1. Used by the voice VLAN port Mode
// column.
constinit const KvOptionDef AutoManualOptions[] = {{1, "auto"}, {2, "manual"}, {0, nullptr}};
constinit const KvOptionDef AutoNormalCrossOptions[] = {
    {1, "auto"}, {2, "normal"}, {3, "cross"}, {0, nullptr}};
// Keys 2 to 6 with 2400 at 2, so 9600 is key 3. The two 9600-first tables below put 9600 at 2 and
// at 3.
constinit const KvOptionDef BaudRate2400ToBaudRate115200Options[] = {
    {2, "baudRate-2400"},  {3, "baudRate-9600"},   {4, "baudRate-19200"},
    {5, "baudRate-38400"}, {6, "baudRate-115200"}, {0, nullptr}};
// Keys 2 to 5. Key 3 is 19200 here but 9600 in the From3 table and in
// BaudRate2400ToBaudRate115200Options.
constinit const KvOptionDef BaudRate9600To115200From2Options[] = {
    {2, "baudRate-9600"}, {3, "baudRate-19200"}, {4, "baudRate-38400"}, {5, "baudRate-115200"}, {0, nullptr}};
// Keys 3 to 6, with the same rates as the From2 table moved up by one key.
constinit const KvOptionDef BaudRate9600To115200From3Options[] = {
    {3, "baudRate-9600"}, {4, "baudRate-19200"}, {5, "baudRate-38400"}, {6, "baudRate-115200"}, {0, nullptr}};
constinit const KvOptionDef BeginToProtectionOptions[] = {
    {1, "begin"}, {2, "init"}, {3, "idle"}, {4, "protection"}, {0, nullptr}};
// Only keys 2 and 3; key 1 has no entry.
constinit const KvOptionDef BlockByAddrBindDeleteOptions[] = {
    {2, "blockByAddrBind"}, {3, "delete"}, {0, nullptr}};
// 1 blocked, then multicast at 2 and unicast at 3, the same keys these words have in
// BroadcastToAllFrameOptions.
constinit const KvOptionDef BlockedMulticastUnicastOptions[] = {
    {1, "blocked"}, {2, "multicast"}, {3, "unicast"}, {0, nullptr}};
constinit const KvOptionDef BlockLocalPermitOptions[] = {
    {1, "block"}, {2, "local"}, {3, "permit"}, {0, nullptr}};
// 0 both, 1 in. The 0-keyed first entry is ended only by the null text of the last entry.
constinit const KvOptionDef BothInOptions[] = {{0, "both"}, {1, "in"}, {0, nullptr}};
constinit const KvOptionDef BoundaryToE2eTransparentOptions[] = {
    {1, "boundary"}, {2, "p2p-transparent"}, {3, "e2e-transparent"}, {0, nullptr}};
// box-1 to box-12 match keys 1 to 12, and 13 is auto.
constinit const KvOptionDef Box1ToAutoOptions[] = {
    {1, "box-1"}, {2, "box-2"}, {3, "box-3"},   {4, "box-4"},   {5, "box-5"},   {6, "box-6"}, {7, "box-7"},
    {8, "box-8"}, {9, "box-9"}, {10, "box-10"}, {11, "box-11"}, {12, "box-12"}, {13, "auto"}, {0, nullptr}};
// Used by the VLAN counter Packet Type column: 1 is broadcast and 4 shows all_frame.
constinit const KvOptionDef BroadcastToAllFrameOptions[] = {
    {1, "broadcast"}, {2, "multicast"}, {3, "unicast"}, {4, "all_frame"}, {0, nullptr}};
constinit const KvOptionDef BroadcastToHybidOptions[] = {
    {1, "broadcast"}, {2, "peer_to_peer"}, {3, "mixed"}, {4, "hybid"}, {0, nullptr}};
// The same keys 1 to 6 as RowStatusOptions, with each word capitalised.
constinit const KvOptionDef CapitalRowStatusOptions[] = {
    {1, "Active"},        {2, "NotInService"}, {3, "NotReady"}, {4, "CreateAndGo"},
    {5, "CreateAndWait"}, {6, "Destroy"},      {0, nullptr}};
constinit const KvOptionDef CfgId1CfgId2Options[] = {{1, "cfgId-1"}, {2, "cfgId-2"}, {0, nullptr}};
// 0 cist, 1 msti. Key 0 is a real entry.
constinit const KvOptionDef CistMstiOptions[] = {{0, "cist"}, {1, "msti"}, {0, nullptr}};
// class0 is key 1, so each classN sits at N plus 1, and 5 is user-defined.
constinit const KvOptionDef Class0ToUserDefinedOptions[] = {{1, "class0"}, {2, "class1"},       {3, "class2"},
                                                            {4, "class3"}, {5, "user-defined"}, {0, nullptr}};
// Twelve states, 1 to 12, with closed first and deleteTCB last.
constinit const KvOptionDef ClosedToDeleteTCBOptions[] = {
    {1, "closed"},    {2, "listen"},     {3, "synSent"},   {4, "synReceived"}, {5, "established"},
    {6, "finWait1"},  {7, "finWait2"},   {8, "closeWait"}, {9, "lastAck"},     {10, "closing"},
    {11, "timeWait"}, {12, "deleteTCB"}, {0, nullptr}};
// Only keys 2 and 4.
constinit const KvOptionDef ColdStartNoResetOptions[] = {{2, "cold-start"}, {4, "no-reset"}, {0, nullptr}};
// The underscore spelling of ColorBlindColorAwareOptions with the same keys.
constinit const KvOptionDef ColorBlindColorAwareUnderscoreOptions[] = {
    {1, "color_blind"}, {2, "color_aware"}, {0, nullptr}};
constinit const KvOptionDef CommanderCandidateMemberOptions[] = {
    {1, "commander"}, {2, "candidate"}, {3, "member"}, {0, nullptr}};
// Here config-as-bootup-fw is 1, whereas InactiveToConfigAsBootupFwOptions puts that word at 5 and
// delete at 4.
constinit const KvOptionDef ConfigAsBootupFwDeleteNoneOptions[] = {
    {1, "config-as-bootup-fw"}, {2, "delete"}, {3, "none"}, {0, nullptr}};
// Keys 2 to 4; there is no key 1.
constinit const KvOptionDef ConsoleOutOfBandNotAvailOptions[] = {
    {2, "console"}, {3, "out-of-band"}, {4, "notAvail"}, {0, nullptr}};
constinit const KvOptionDef CopperFiberOptions[] = {{1, "copper"}, {2, "fiber"}, {0, nullptr}};
constinit const KvOptionDef CriticalHighLowOptions[] = {
    {1, "critical"}, {2, "high"}, {3, "low"}, {0, nullptr}};
// Keys 0 to 8 are not used; this table runs 0 to 7, with critical at 0 and warning at 1.
// WarningToDebugOptions uses mostly the same words but puts critical at 6 and warning at 2.
constinit const KvOptionDef CriticalToDebugOptions[] = {{0, "critical"},  {1, "warning"}, {2, "information"},
                                                        {3, "emergency"}, {4, "alert"},   {5, "error"},
                                                        {6, "notice"},    {7, "debug"},   {0, nullptr}};
constinit const KvOptionDef CsCasMsOptions[] = {{1, "cs"}, {2, "cas"}, {3, "ms"}, {0, nullptr}};
// One entry with key -1, the only negative key in this file, and a dash as its text.
constinit const KvOptionDef DashOptions[] = {{-1, "-"}, {0, nullptr}};
constinit const KvOptionDef DecreaseNodecreaseOptions[] = {{1, "decrease"}, {2, "nodecrease"}, {0, nullptr}};
constinit const KvOptionDef DefaultUserDefineOptions[] = {{1, "default"}, {2, "user-define"}, {0, nullptr}};
// Keys 1 to 4 in order, defMHFnone first.
constinit const KvOptionDef DefMHFnoneToDefMHFdeferOptions[] = {
    {1, "defMHFnone"}, {2, "defMHFdefault"}, {3, "defMHFexplicit"}, {4, "defMHFdefer"}, {0, nullptr}};
constinit const KvOptionDef DelimiterNumber1ToDelimiterNumber5Options[] = {
    {1, "delimiter-number-1"}, {2, "delimiter-number-2"}, {3, "delimiter-number-5"}, {0, nullptr}};
constinit const KvOptionDef DenseSparseSparseDenseOptions[] = {
    {1, "dense"}, {2, "sparse"}, {3, "sparseDense"}, {0, nullptr}};
constinit const KvOptionDef DetectedClearedOptions[] = {{1, "detected"}, {2, "cleared"}, {0, nullptr}};
// Shares key 1 (detected) with DetectedClearedOptions; the word at key 2 differs.
constinit const KvOptionDef DetectedNotdetectedOptions[] = {
    {1, "detected"}, {2, "notdetected"}, {0, nullptr}};
// Keys 3 and 4. StaticDhcpSnoopingNdSnoopingOptions puts static at 1 and dhcp-snooping at 2.
constinit const KvOptionDef DhcpSnoopingStaticOptions[] = {{3, "dhcp-snooping"}, {4, "static"}, {0, nullptr}};
// Keys 2, 3, 11 and 13, with gaps. OtherToIsatapOptions is the same list with 1 other added.
constinit const KvOptionDef DirectToIsatapOptions[] = {
    {2, "direct"}, {3, "gre"}, {11, "sixToFour"}, {13, "isatap"}, {0, nullptr}};
constinit const KvOptionDef DirFileOptions[] = {{1, "dir"}, {2, "file"}, {0, nullptr}};
// Keys 2 to 4. OtherBootpDhcpOptions keeps 3 and 4 but has 1 other in place of 2 disabled.
constinit const KvOptionDef DisabledBootpDhcpOptions[] = {
    {2, "disabled"}, {3, "bootp"}, {4, "dhcp"}, {0, nullptr}};
// Keys 1 and 4, the two ends of DisabledToEnabledXmitAndRcvOptions.
constinit const KvOptionDef DisabledEnabledXmitAndRcvOptions[] = {
    {1, "disabled"}, {4, "enabledXmitAndRcv"}, {0, nullptr}};
// 0 disabled, 1 repeating, 2 annual. Key 0 is a real entry.
constinit const KvOptionDef DisabledRepeatingAnnualOptions[] = {
    {0, "disabled"}, {1, "repeating"}, {2, "annual"}, {0, nullptr}};
constinit const KvOptionDef DisabledStrictLooseOptions[] = {
    {1, "disabled"}, {2, "strict"}, {3, "loose"}, {0, nullptr}};
// Keys 1 to 6. OtherToErrDisabledOptions keeps learning at 4, forwarding at 5 and broken at 6, but
// moves disabled from 1 to 2.
constinit const KvOptionDef DisabledToBrokenOptions[] = {{1, "disabled"}, {2, "blocking"},   {3, "listening"},
                                                         {4, "learning"}, {5, "forwarding"}, {6, "broken"},
                                                         {0, nullptr}};
// Keys 1 to 4; 4 joins the words of 2 and 3.
constinit const KvOptionDef DisabledToEnabledXmitAndRcvOptions[] = {
    {1, "disabled"}, {2, "enabledXmit"}, {3, "enabledRcv"}, {4, "enabledXmitAndRcv"}, {0, nullptr}};
// Keys 0 to 7 with disabled at 0.
constinit const KvOptionDef DisabledToLoopbackOptions[] = {{0, "disabled"}, {1, "alternate"},  {2, "backup"},
                                                           {3, "root"},     {4, "designated"}, {5, "master"},
                                                           {6, "nonstp"},   {7, "loopback"},   {0, nullptr}};
// Ten states, 1 to 10, with no gaps.
constinit const KvOptionDef DisabledToNonOperHalfDuplexOptions[] = {{1, "disabled"},
                                                                    {2, "linkFault"},
                                                                    {3, "passiveWait"},
                                                                    {4, "activeSendLocal"},
                                                                    {5, "sendLocalAndRemote"},
                                                                    {6, "sendLocalAndRemoteOk"},
                                                                    {7, "oamPeeringLocallyRejected"},
                                                                    {8, "oamPeeringRemotelyRejected"},
                                                                    {9, "operational"},
                                                                    {10, "nonOperHalfDuplex"},
                                                                    {0, nullptr}};
// Here disconnected is 1, but it is 2 in InitializeToForceUnauthOptions. connecting,
// authenticating and authenticated keep 3 to 5 in both, and held is 7 in both.
constinit const KvOptionDef DisconnectedToHeldOptions[] = {
    {1, "disconnected"},  {2, "logoff"},   {3, "connecting"}, {4, "authenticating"},
    {5, "authenticated"}, {6, "acquired"}, {7, "held"},       {0, nullptr}};
constinit const KvOptionDef DoNotAdvertiseAdvertiseOptions[] = {
    {1, "doNotAdvertise"}, {2, "advertise"}, {0, nullptr}};
// Keys 1 to 4, doNotSend first.
constinit const KvOptionDef DoNotSendToRipVersion2Options[] = {
    {1, "doNotSend"}, {2, "ripVersion1"}, {3, "rip1Compatible"}, {4, "ripVersion2"}, {0, nullptr}};
// Seventeen keys, 1 to 17: key 1 is dot1q-vlan and keys 2 to 17 are the protocol entries.
constinit const KvOptionDef Dot1qVlanToProtocolRarpOptions[] = {{1, "dot1q-vlan"},
                                                                {2, "protocol-ip"},
                                                                {3, "protocol-ipx803dot3"},
                                                                {4, "protocol-ipx802dot2"},
                                                                {5, "protocol-ipxSnap"},
                                                                {6, "protocol-ipxEthernet2"},
                                                                {7, "protocol-appleTalk"},
                                                                {8, "protocol-decLat"},
                                                                {9, "protocol-dexOther"},
                                                                {10, "protocol-sna802dot2"},
                                                                {11, "protocol-snaEthernet2"},
                                                                {12, "protocol-netBios"},
                                                                {13, "protocol-xns"},
                                                                {14, "protocol-vines"},
                                                                {15, "protocol-ipV6"},
                                                                {16, "protocol-userDefined"},
                                                                {17, "protocol-rarp"},
                                                                {0, nullptr}};
// Six keys, 1 to 6, in order.
constinit const KvOptionDef Dot1xToCompoundAuthenticationOptions[] = {{1, "dot1x"},
                                                                      {2, "wac"},
                                                                      {3, "jwac"},
                                                                      {4, "port-security"},
                                                                      {5, "mac-based-access-control"},
                                                                      {6, "compound-authentication"},
                                                                      {0, nullptr}};
// Eight results, 1 to 8, with success first.
constinit const KvOptionDef DownloadSuccessToDownloadTftpAccessViolationOptions[] = {
    {1, "downloadSuccess"},
    {2, "downloadStatusUnknown"},
    {3, "downloadGeneralError"},
    {4, "downloadNoResponseFromServer"},
    {5, "downloadChecksumError"},
    {6, "downloadIncompatibleImage"},
    {7, "downloadTftpFileNotFound"},
    {8, "downloadTftpAccessViolation"},
    {0, nullptr}};
// Keys 1 to 7. DownToStandbyOptions is this list plus 8 standby.
constinit const KvOptionDef DownToOtherDesignatedRouterOptions[] = {{1, "down"},
                                                                    {2, "loopback"},
                                                                    {3, "waiting"},
                                                                    {4, "pointToPoint"},
                                                                    {5, "designatedRouter"},
                                                                    {6, "backupDesignatedRouter"},
                                                                    {7, "otherDesignatedRouter"},
                                                                    {0, nullptr}};
// The seven entries of DownToOtherDesignatedRouterOptions with the same keys, plus 8 standby.
constinit const KvOptionDef DownToStandbyOptions[] = {{1, "down"},
                                                      {2, "loopback"},
                                                      {3, "waiting"},
                                                      {4, "pointToPoint"},
                                                      {5, "designatedRouter"},
                                                      {6, "backupDesignatedRouter"},
                                                      {7, "otherDesignatedRouter"},
                                                      {8, "standby"},
                                                      {0, nullptr}};
// 1 down, 2 up, the reverse of UpDownOptions.
constinit const KvOptionDef DownUpOptions[] = {{1, "down"}, {2, "up"}, {0, nullptr}};
constinit const KvOptionDef DropBlockShutdownOptions[] = {
    {1, "drop"}, {2, "block"}, {3, "shutdown"}, {0, nullptr}};
constinit const KvOptionDef DropForwardOptions[] = {{1, "drop"}, {2, "forward"}, {0, nullptr}};
// Keys 1 to 3 stand for 1, 5 and 30 minutes, so the key is not the minute count, unlike in
// NeverToSixtyMinOptions.
constinit const KvOptionDef Duration1minToDuration30minOptions[] = {
    {1, "duration_1min"}, {2, "duration_5min"}, {3, "duration_30min"}, {0, nullptr}};
constinit const KvOptionDef DynamicPermanentOptions[] = {{1, "dynamic"}, {2, "permanent"}, {0, nullptr}};
constinit const KvOptionDef DynamicStaticOptions[] = {{1, "dynamic"}, {2, "static"}, {0, nullptr}};
// Keys 0 to 4 with egrNoTlv at 0. IngNoTlvToIngVidOptions mirrors it position by position.
constinit const KvOptionDef EgrNoTlvToEgrVidOptions[] = {{0, "egrNoTlv"},   {1, "egrOK"},  {2, "egrDown"},
                                                         {3, "egrBlocked"}, {4, "egrVid"}, {0, nullptr}};
// Keys 1, 2, 4 and 6, the row-status numbers, with enabled and disabled in place of active and
// notInService.
constinit const KvOptionDef EnabledDisabledCreateDestroyOptions[] = {
    {1, "enabled"}, {2, "disabled"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr}};
// EnabledDisabledCreateDestroyOptions plus 3 notReady.
constinit const KvOptionDef EnabledDisabledNotReadyCreateDestroyOptions[] = {
    {1, "enabled"}, {2, "disabled"}, {3, "notReady"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr}};
// Here other is 3, after enabled and disabled, unlike the Other-first tables.
constinit const KvOptionDef EnabledDisabledOtherOptions[] = {
    {1, "enabled"}, {2, "disabled"}, {3, "other"}, {0, nullptr}};
// Here disabled is 3, not 2, because elected takes 2.
constinit const KvOptionDef EnabledElectedDisabledOptions[] = {
    {1, "enabled"}, {2, "elected"}, {3, "disabled"}, {0, nullptr}};
constinit const KvOptionDef EnableDisableOptions[] = {{1, "enable"}, {2, "disable"}, {0, nullptr}};
// Keys 1, 2, 4, 5 and 6; key 3 has no entry.
constinit const KvOptionDef EnableToDestroyOptions[] = {
    {1, "enable"}, {2, "disable"}, {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"}, {0, nullptr}};
// Keys 1 to 4, then 256 to 258, with nothing between 5 and 255.
constinit const KvOptionDef ErroredSymbolEventToCriticalLinkEventOptions[] = {
    {1, "erroredSymbolEvent"},  {2, "erroredFramePeriodEvent"},
    {3, "erroredFrameEvent"},   {4, "erroredFrameSecondsEvent"},
    {256, "linkFault"},         {257, "dyingGaspEvent"},
    {258, "criticalLinkEvent"}, {0, nullptr}};
constinit const KvOptionDef EthernetIee802Options[] = {{1, "ethernet"}, {2, "iee802"}, {0, nullptr}};
constinit const KvOptionDef EthernetIeee802Options[] = {{1, "ethernet"}, {2, "ieee802"}, {0, nullptr}};
// Only keys 1, 2 and 5.
constinit const KvOptionDef EthernetRfc1042LlcOtherOptions[] = {
    {1, "ethernet"}, {2, "rfc1042"}, {5, "llcOther"}, {0, nullptr}};
constinit const KvOptionDef EthernetToAllOptions[] = {
    {1, "ethernet"}, {2, "llc"}, {3, "snap"}, {4, "all"}, {0, nullptr}};
// Twenty-seven keys, 1 to 27, with no gaps.
constinit const KvOptionDef EtherStatsToProbeConfigOptions[] = {{1, "etherStats"},
                                                                {2, "historyControl"},
                                                                {3, "etherHistory"},
                                                                {4, "alarm"},
                                                                {5, "hosts"},
                                                                {6, "hostTopN"},
                                                                {7, "matrix"},
                                                                {8, "filter"},
                                                                {9, "capture"},
                                                                {10, "event"},
                                                                {11, "tokenRingMLStats"},
                                                                {12, "tokenRingPStats"},
                                                                {13, "tokenRingMLHistory"},
                                                                {14, "tokenRingPHistory"},
                                                                {15, "ringStation"},
                                                                {16, "ringStationOrder"},
                                                                {17, "ringStationConfig"},
                                                                {18, "sourceRouting"},
                                                                {19, "protocolDirectory"},
                                                                {20, "protocolDistribution"},
                                                                {21, "addressMapping"},
                                                                {22, "nlHost"},
                                                                {23, "nlMatrix"},
                                                                {24, "alHost"},
                                                                {25, "alMatrix"},
                                                                {26, "usrHistory"},
                                                                {27, "probeConfig"},
                                                                {0, nullptr}};
constinit const KvOptionDef ExactPartialOptions[] = {{1, "exact"}, {2, "partial"}, {0, nullptr}};
// Used by the VACM Context Match column: 1 exact, 2 prefix.
constinit const KvOptionDef ExactPrefixOptions[] = {{1, "exact"}, {2, "prefix"}, {0, nullptr}};
constinit const KvOptionDef ExistNoExistOptions[] = {{1, "exist"}, {2, "no-exist"}, {0, nullptr}};
// One entry, 2 false; key 1 has no text here.
constinit const KvOptionDef FalseOptions[] = {{2, "false"}, {0, nullptr}};
// 1 false, 2 true, the reverse of TruthValueOptions.
constinit const KvOptionDef FalseTrueOptions[] = {{1, "false"}, {2, "true"}, {0, nullptr}};
// Keys 0 to 2. Key 0 is a real entry.
constinit const KvOptionDef FastEthernetGigaEthernetOtherOptions[] = {
    {0, "fastEthernet"}, {1, "gigaEthernet"}, {2, "other"}, {0, nullptr}};
constinit const KvOptionDef FastFullFullWithMbrOptions[] = {
    {1, "fast"}, {2, "full"}, {3, "full-with-mbr"}, {0, nullptr}};
constinit const KvOptionDef Fat16Fat32Options[] = {{1, "fat16"}, {2, "fat32"}, {0, nullptr}};
constinit const KvOptionDef FifteenMinuteOneDayOptions[] = {
    {1, "fifteen-minute"}, {2, "one-day"}, {0, nullptr}};
// 0 finish, 1 proceeding. OtherToFailedOptions puts proceeding at 2.
constinit const KvOptionDef FinishProceedingOptions[] = {{0, "finish"}, {1, "proceeding"}, {0, nullptr}};
// Keys 1 to 7 with other last.
constinit const KvOptionDef FixedToOtherOptions[] = {{1, "fixed"}, {2, "configRp"}, {3, "configSsm"},
                                                     {4, "bsr"},   {5, "autoRP"},   {6, "embedded"},
                                                     {7, "other"}, {0, nullptr}};
constinit const KvOptionDef FngResetToFngDefectClearingOptions[] = {
    {1, "fngReset"},          {2, "fngDefect"},         {3, "fngReportDefect"},
    {4, "fngDefectReported"}, {5, "fngDefectClearing"}, {0, nullptr}};
// Keys 0 to 2, like TrueFalseAuto012Options, with auto capitalised here.
constinit const KvOptionDef ForceTrueForceFalseAutoOptions[] = {
    {0, "forceTrue"}, {1, "forceFalse"}, {2, "Auto"}, {0, nullptr}};
// auto sits between the two forced states, at 2.
constinit const KvOptionDef ForceUnauthorizedToForceAuthorizedOptions[] = {
    {1, "forceUnauthorized"}, {2, "auto"}, {3, "forceAuthorized"}, {0, nullptr}};
constinit const KvOptionDef ForwardAllGroupsToFilterUnregisteredGroupsOptions[] = {
    {1, "forward-all-groups"},
    {2, "forward-unregistered-groups"},
    {3, "filter-unregistered-groups"},
    {0, nullptr}};
constinit const KvOptionDef ForwardingAckpendingPrunedOptions[] = {
    {1, "forwarding"}, {2, "ackpending"}, {3, "pruned"}, {0, nullptr}};
constinit const KvOptionDef ForwardingNotForwardingOptions[] = {
    {1, "forwarding"}, {2, "not-forwarding"}, {0, nullptr}};
constinit const KvOptionDef FowardingBlockingSignalFailOptions[] = {
    {1, "fowarding"}, {2, "blocking"}, {3, "signal-fail"}, {0, nullptr}};
// Keys 1 to 3 stand for half, one and two seconds, so the key is not the number of seconds.
constinit const KvOptionDef HalfSecondOneSecondTwoSecondOptions[] = {
    {1, "half-second"}, {2, "one-second"}, {3, "two-second"}, {0, nullptr}};
constinit const KvOptionDef HostbasedPasswordPublickeyOptions[] = {
    {1, "hostbased"}, {2, "password"}, {3, "publickey"}, {0, nullptr}};
// PortBasedHostBasedOptions reverses the order and uses underscores.
constinit const KvOptionDef HostbasedPortbasedOptions[] = {{1, "hostbased"}, {2, "portbased"}, {0, nullptr}};
// Used by the web access HTTP Protocol column: 1 http, 2 https.
constinit const KvOptionDef HttpHttpsOptions[] = {{1, "http"}, {2, "https"}, {0, nullptr}};
// Six states, 1 to 6, idle first.
constinit const KvOptionDef IdleToEstablishedOptions[] = {
    {1, "idle"},        {2, "connect"},     {3, "active"}, {4, "opensent"},
    {5, "openconfirm"}, {6, "established"}, {0, nullptr}};
constinit const KvOptionDef IgnoreProcessOptions[] = {{1, "ignore"}, {2, "process"}, {0, nullptr}};
constinit const KvOptionDef IgpEgpIncompleteOptions[] = {
    {1, "igp"}, {2, "egp"}, {3, "incomplete"}, {0, nullptr}};
constinit const KvOptionDef ImportExternalImportNoExternalOptions[] = {
    {1, "importExternal"}, {2, "importNoExternal"}, {0, nullptr}};
// ImportExternalImportNoExternalOptions plus 3 importNssa.
constinit const KvOptionDef ImportExternalToImportNssaOptions[] = {
    {1, "importExternal"}, {2, "importNoExternal"}, {3, "importNssa"}, {0, nullptr}};
// Keys 2 to 5; key 1 has no entry.
constinit const KvOptionDef InactiveToConfigAsBootupFwOptions[] = {
    {2, "inactive"}, {3, "start"}, {4, "delete"}, {5, "config-as-bootup-fw"}, {0, nullptr}};
// Used by the VACM Family Type column. IncludeExcludeOptions has the same keys with the words
// include and exclude.
constinit const KvOptionDef IncludedExcludedOptions[] = {{1, "included"}, {2, "excluded"}, {0, nullptr}};
constinit const KvOptionDef IncludeExcludeOptions[] = {{1, "include"}, {2, "exclude"}, {0, nullptr}};
// Six states, 1 to 6, static last.
constinit const KvOptionDef IncompleteToStaticOptions[] = {{1, "incomplete"}, {2, "reachable"}, {3, "stale"},
                                                           {4, "delay"},      {5, "probe"},     {6, "static"},
                                                           {0, nullptr}};
constinit const KvOptionDef IndependentSharedOptions[] = {{1, "independent"}, {2, "shared"}, {0, nullptr}};
// Keys 0 to 4, matching EgrNoTlvToEgrVidOptions position by position.
constinit const KvOptionDef IngNoTlvToIngVidOptions[] = {{0, "ingNoTlv"},   {1, "ingOk"},  {2, "ingDown"},
                                                         {3, "ingBlocked"}, {4, "ingVid"}, {0, nullptr}};
constinit const KvOptionDef InitializeBackupMasterOptions[] = {
    {1, "initialize"}, {2, "backup"}, {3, "master"}, {0, nullptr}};
// Nine states, 1 to 9, with master at 6 and slave at 9.
constinit const KvOptionDef InitializingToSlaveOptions[] = {
    {1, "initializing"}, {2, "faulty"},  {3, "disabled"},     {4, "listening"}, {5, "pre-master"},
    {6, "master"},       {7, "passive"}, {8, "uncalibrated"}, {9, "slave"},     {0, nullptr}};
// One entry, with key 8195.
constinit const KvOptionDef InterAreaPrefixLsaOptions[] = {{8195, "interAreaPrefixLsa"}, {0, nullptr}};
// Keys 0 to 7 with intervalInvalid at 0. The key is an index, not a length of time.
constinit const KvOptionDef IntervalInvalidToInterval10minOptions[] = {
    {0, "intervalInvalid"}, {1, "interval300Hz"}, {2, "interval10ms"},
    {3, "interval100ms"},   {4, "interval1s"},    {5, "interval10s"},
    {6, "interval1min"},    {7, "interval10min"}, {0, nullptr}};
// Keys 2 to 5. InvalidValidOptions has the first two of these.
constinit const KvOptionDef InvalidToInActiveOptions[] = {
    {2, "invalid"}, {3, "valid"}, {4, "active"}, {5, "inActive"}, {0, nullptr}};
// Only keys 2 and 3.
constinit const KvOptionDef InvalidValidOptions[] = {{2, "invalid"}, {3, "valid"}, {0, nullptr}};
constinit const KvOptionDef IpToOtherOptions[] = {
    {1, "ip"}, {2, "bridge"}, {3, "decnet"}, {4, "other"}, {0, nullptr}};
// Keys 1, 2 and 16, the lower-case form of Ipv4Ipv6DnsUpperOptions.
constinit const KvOptionDef Ipv4Ipv6DnsOptions[] = {{1, "ipv4"}, {2, "ipv6"}, {16, "dns"}, {0, nullptr}};
constinit const KvOptionDef Ipv4Options[] = {{1, "ipv4"}, {0, nullptr}};
// Keys 1, 2, 4 and 16; key 3 has no entry.
constinit const KvOptionDef Ipv4ToDnsOptions[] = {
    {1, "ipv4"}, {2, "ipv6"}, {4, "ipv6z"}, {16, "dns"}, {0, nullptr}};
// Keys 2 and 4, the same as ipv6 and ipv6z in InetAddressTypeOptions.
constinit const KvOptionDef Ipv6Ipv6zOptions[] = {{2, "ipv6"}, {4, "ipv6z"}, {0, nullptr}};
constinit const KvOptionDef Ipv6Options[] = {{2, "ipv6"}, {0, nullptr}};
// Keys 0 to 7 with isNoInterfaceStatusTLV at 0.
constinit const KvOptionDef IsNoInterfaceStatusTLVToIsLowerLayerDownOptions[] = {
    {0, "isNoInterfaceStatusTLV"},
    {1, "isUp"},
    {2, "isDown"},
    {3, "isTesting"},
    {4, "isUnknown"},
    {5, "isDormant"},
    {6, "isNotPresent"},
    {7, "isLowerLayerDown"},
    {0, nullptr}};
constinit const KvOptionDef IsolatedCommunityOptions[] = {{1, "isolated"}, {2, "community"}, {0, nullptr}};
constinit const KvOptionDef JapaneseEnglishOptions[] = {{1, "japanese"}, {2, "english"}, {0, nullptr}};
constinit const KvOptionDef LeafBranchOptions[] = {{1, "leaf"}, {2, "branch"}, {0, nullptr}};
constinit const KvOptionDef LessSpecificRouteNotSelectedToLessSpecificRouteSelectedOptions[] = {
    {1, "lessSpecificRouteNotSelected"}, {2, "lessSpecificRouteSelected"}, {0, nullptr}};
// a at 1 through z at 26, so each key is the letter's position in the alphabet.
constinit const KvOptionDef LetterFromOneOptions[] = {
    {1, "a"},  {2, "b"},  {3, "c"},  {4, "d"},  {5, "e"},  {6, "f"},  {7, "g"},  {8, "h"},  {9, "i"},
    {10, "j"}, {11, "k"}, {12, "l"}, {13, "m"}, {14, "n"}, {15, "o"}, {16, "p"}, {17, "q"}, {18, "r"},
    {19, "s"}, {20, "t"}, {21, "u"}, {22, "v"}, {23, "w"}, {24, "x"}, {25, "y"}, {26, "z"}, {0, nullptr}};
// a at 0 through z at 25. The 0-keyed a is a real entry.
constinit const KvOptionDef LetterFromZeroOptions[] = {
    {0, "a"},  {1, "b"},  {2, "c"},  {3, "d"},  {4, "e"},  {5, "f"},  {6, "g"},  {7, "h"},  {8, "i"},
    {9, "j"},  {10, "k"}, {11, "l"}, {12, "m"}, {13, "n"}, {14, "o"}, {15, "p"}, {16, "q"}, {17, "r"},
    {18, "s"}, {19, "t"}, {20, "u"}, {21, "v"}, {22, "w"}, {23, "x"}, {24, "y"}, {25, "z"}, {0, nullptr}};
// Keys 0 to 2 with link-down at 0. LinkUpLinkDownOptions uses 1 for link-up and 2 for link-down.
constinit const KvOptionDef LinkDownLinkUpOtherOptions[] = {
    {0, "link-down"}, {1, "link-up"}, {2, "other"}, {0, nullptr}};
// Keys 0 to 18 with no gaps: 0 is link-down, 17 empty and 18 err-disabled.
constinit const KvOptionDef LinkDownToErrDisabledOptions[] = {{0, "link-down"},
                                                              {1, "full-10Mbps-8023x"},
                                                              {2, "full-10Mbps-none"},
                                                              {3, "half-10Mbps-backp"},
                                                              {4, "half-10Mbps-none"},
                                                              {5, "full-100Mbps-8023x"},
                                                              {6, "full-100Mbps-none"},
                                                              {7, "half-100Mbps-backp"},
                                                              {8, "half-100Mbps-none"},
                                                              {9, "full-1Gigabps-8023x"},
                                                              {10, "full-1Gigabps-none"},
                                                              {11, "half-1Gigabps-backp"},
                                                              {12, "half-1Gigabps-none"},
                                                              {13, "full-10Gigabps-8023x"},
                                                              {14, "full-10Gigabps-none"},
                                                              {15, "half-10Gigabps-8023x"},
                                                              {16, "half-10Gigabps-none"},
                                                              {17, "empty"},
                                                              {18, "err-disabled"},
                                                              {0, nullptr}};
constinit const KvOptionDef LinkUpLinkDownOptions[] = {{1, "link-up"}, {2, "link-down"}, {0, nullptr}};
// Each key matches the digit in its text, 0 to 7.
constinit const KvOptionDef Local0ToLocal7Options[] = {{0, "local0"}, {1, "local1"}, {2, "local2"},
                                                       {3, "local3"}, {4, "local4"}, {5, "local5"},
                                                       {6, "local6"}, {7, "local7"}, {0, nullptr}};
// Used by the web access Method column: 1 local, 2 radius.
constinit const KvOptionDef LocalRadiusOptions[] = {{1, "local"}, {2, "radius"}, {0, nullptr}};
constinit const KvOptionDef LocalRemoteOptions[] = {{1, "local"}, {2, "remote"}, {0, nullptr}};
// Six methods, 1 to 6, local first.
constinit const KvOptionDef LocalToEapMd5Options[] = {
    {1, "local"}, {2, "pap"}, {3, "chap"}, {4, "ms_chap"}, {5, "ms_chapv2"}, {6, "eap_md5"}, {0, nullptr}};
// Same numbering as AttackTrapModeOptions: 1 none, 4 both.
constinit const KvOptionDef LoopTrapModeOptions[] = {
    {1, "none"}, {2, "loop-detected"}, {3, "loop-cleared"}, {4, "both"}, {0, nullptr}};
constinit const KvOptionDef MacBasedSubnetBasedOptions[] = {
    {1, "macBased"}, {2, "subnetBased"}, {0, nullptr}};
constinit const KvOptionDef MacStringOptions[] = {{1, "mac"}, {2, "string"}, {0, nullptr}};
// Here manual is 1, the reverse of AutoManualOptions.
constinit const KvOptionDef ManualAutomaticOptions[] = {{1, "manual"}, {2, "automatic"}, {0, nullptr}};
constinit const KvOptionDef ManualStringClientMacAddressOptions[] = {
    {1, "manual_string"}, {2, "client_mac_address"}, {0, nullptr}};
// Jan to Dec at keys 1 to 12.
constinit const KvOptionDef MonthOptions[] = {{1, "Jan"},  {2, "Feb"},  {3, "Mar"},  {4, "Apr"}, {5, "May"},
                                              {6, "Jun"},  {7, "Jul"},  {8, "Aug"},  {9, "Sep"}, {10, "Oct"},
                                              {11, "Nov"}, {12, "Dec"}, {0, nullptr}};
// Keys 2 and 3 only.
constinit const KvOptionDef NetworkLoadOutOfBandLoadOptions[] = {
    {2, "network-load"}, {3, "out-of-band-load"}, {0, nullptr}};
constinit const KvOptionDef NeverImmediatelyOptions[] = {{1, "never"}, {2, "immediately"}, {0, nullptr}};
// Keys 1 to 5 stand for never and 2, 5, 10 and 15 minutes, so the keys are positions, not minutes.
constinit const KvOptionDef NeverToMinutes15Options[] = {
    {1, "never"}, {2, "minutes-2"}, {3, "minutes-5"}, {4, "minutes-10"}, {5, "minutes-15"}, {0, nullptr}};
// Keys 0, 10, 30 and 60 equal the minute count each text names, with 0 for never.
constinit const KvOptionDef NeverToSixtyMinOptions[] = {
    {0, "never"}, {10, "ten-min"}, {30, "thirty-min"}, {60, "sixty-min"}, {0, nullptr}};
// nni is 1 here but 3 in NoneUniNniOptions.
constinit const KvOptionDef NniUniOptions[] = {{1, "nni"}, {2, "uni"}, {0, nullptr}};
constinit const KvOptionDef NoAreaSummarySendAreaSummaryOptions[] = {
    {1, "noAreaSummary"}, {2, "sendAreaSummary"}, {0, nullptr}};
constinit const KvOptionDef NoAuthenticationToIpAuthenticationHeaderOptions[] = {
    {1, "noAuthentication"}, {2, "simpleTextPassword"}, {3, "ipAuthenticationHeader"}, {0, nullptr}};
// Used by the VACM Security Level column: 1 noAuthNoPriv to 3 authPriv.
constinit const KvOptionDef NoAuthNoPrivAuthNoPrivAuthPrivOptions[] = {
    {1, "noAuthNoPriv"}, {2, "authNoPriv"}, {3, "authPriv"}, {0, nullptr}};
// Four states, 1 to 4, noError first.
constinit const KvOptionDef NoErrorToAutoNegErrorOptions[] = {
    {1, "noError"}, {2, "offline"}, {3, "linkFailure"}, {4, "autoNegError"}, {0, nullptr}};
constinit const KvOptionDef NoInfoJoinPrunePendingOptions[] = {
    {1, "noInfo"}, {2, "join"}, {3, "prunePending"}, {0, nullptr}};
constinit const KvOptionDef NoInfoPrunePrunePendingOptions[] = {
    {1, "noInfo"}, {2, "prune"}, {3, "prunePending"}, {0, nullptr}};
// noInfo is 1 in each of the NoInfo tables.
constinit const KvOptionDef NoInfoToIAmAssertLoserOptions[] = {
    {1, "noInfo"}, {2, "iAmAssertWinner"}, {3, "iAmAssertLoser"}, {0, nullptr}};
// prune is 4 here but 2 in NoInfoPrunePrunePendingOptions, and join is 2 in both tables that have
// it.
constinit const KvOptionDef NoInfoToPruneOptions[] = {
    {1, "noInfo"}, {2, "join"}, {3, "joinPending"}, {4, "prune"}, {0, nullptr}};
// Six states, 1 to 6, unknown last.
constinit const KvOptionDef NoLoopbackToUnknownOptions[] = {{1, "noLoopback"},     {2, "initiatingLoopback"},
                                                            {3, "remoteLoopback"}, {4, "terminatingLoopback"},
                                                            {5, "localLoopback"},  {6, "unknown"},
                                                            {0, nullptr}};
constinit const KvOptionDef NoneAuthenticatorOptions[] = {{1, "none"}, {2, "authenticator"}, {0, nullptr}};
// Same numbers as OtherDisabledEnabledOptions, with none at 1.
constinit const KvOptionDef NoneDisabledEnabledOptions[] = {
    {1, "none"}, {2, "disabled"}, {3, "enabled"}, {0, nullptr}};
constinit const KvOptionDef NoneIpsecOtherOptions[] = {{1, "none"}, {2, "ipsec"}, {3, "other"}, {0, nullptr}};
// 0 none, then a at 1 through z at 26, the same letter keys as LetterFromOneOptions.
constinit const KvOptionDef NoneOrLetterOptions[] = {
    {0, "none"}, {1, "a"},  {2, "b"},  {3, "c"},  {4, "d"},  {5, "e"},  {6, "f"},
    {7, "g"},    {8, "h"},  {9, "i"},  {10, "j"}, {11, "k"}, {12, "l"}, {13, "m"},
    {14, "n"},   {15, "o"}, {16, "p"}, {17, "q"}, {18, "r"}, {19, "s"}, {20, "t"},
    {21, "u"},   {22, "v"}, {23, "w"}, {24, "x"}, {25, "y"}, {26, "z"}, {0, nullptr}};
constinit const KvOptionDef NonePlannedOnlyPlannedAndUnplannedOptions[] = {
    {1, "none"}, {2, "plannedOnly"}, {3, "plannedAndUnplanned"}, {0, nullptr}};
constinit const KvOptionDef NoneRecursiveOptions[] = {{1, "none"}, {2, "recursive"}, {0, nullptr}};
constinit const KvOptionDef NoneRsaDsaOptions[] = {{1, "none"}, {2, "rsa"}, {3, "dsa"}, {0, nullptr}};
// The texts are capitalised, and key 2's text contains a space.
constinit const KvOptionDef NoneSimplePasswordOptions[] = {{1, "None"}, {2, "Simple Password"}, {0, nullptr}};
// NoneStartOptions plus 3 file-to-file.
constinit const KvOptionDef NoneStartFileToFileOptions[] = {
    {1, "none"}, {2, "start"}, {3, "file-to-file"}, {0, nullptr}};
// Same keys as OtherStaticDynamicOptions, with none at 1.
constinit const KvOptionDef NoneStaticDynamicOptions[] = {
    {1, "none"}, {2, "static"}, {3, "dynamic"}, {0, nullptr}};
constinit const KvOptionDef NoneToCharStringOptions[] = {
    {1, "none"}, {2, "dnsLikeName"}, {3, "macAddressAndUint"}, {4, "charString"}, {0, nullptr}};
// Keys 0 to 5 with none at 0.
constinit const KvOptionDef NoneToDefXconCCMOptions[] = {
    {0, "none"},        {1, "defRDICCM"},  {2, "defMACstatus"}, {3, "defRemoteCCM"},
    {4, "defErrorCCM"}, {5, "defXconCCM"}, {0, nullptr}};
// 1 none, then the three separators at 2 to 4.
constinit const KvOptionDef NoneToDotOptions[] = {
    {1, "none"}, {2, "hyphen"}, {3, "colon"}, {4, "dot"}, {0, nullptr}};
// Same as OtherToForbiddenOptions except that key 1 reads none.
constinit const KvOptionDef NoneToForbiddenOptions[] = {{1, "none"},    {2, "untagged"},  {3, "tagged"},
                                                        {4, "dynamic"}, {5, "forbidden"}, {0, nullptr}};
// Six keys, 1 to 6.
constinit const KvOptionDef NoneToMacImpbOptions[] = {{1, "none"},      {2, "any"},      {3, "dot1x_impb"},
                                                      {4, "impb_jwac"}, {5, "impb_wac"}, {6, "mac_impb"},
                                                      {0, nullptr}};
// Keys 1 to 6, with ssm at 2 and asm at 3, as in SsmAsmOptions.
constinit const KvOptionDef NoneToOtherOptions[] = {{1, "none"}, {2, "ssm"},   {3, "asm"},  {4, "bidir"},
                                                    {5, "dm"},   {6, "other"}, {0, nullptr}};
// NoneToProtocolIdOptions with protocolID in upper-case ID at key 6.
constinit const KvOptionDef NoneToProtocolIdUpperOptions[] = {
    {1, "none"}, {2, "icmp"}, {3, "igmp"}, {4, "tcp"}, {5, "udp"}, {6, "protocolID"}, {0, nullptr}};
constinit const KvOptionDef NoneToResetOptions[] = {
    {1, "none"}, {2, "config"}, {3, "system"}, {4, "reset"}, {0, nullptr}};
// Keys 0 to 6 with none at 0.
constinit const KvOptionDef NoneToUnknowOptions[] = {{0, "none"},    {1, "storm"}, {2, "stp-lbd"},
                                                     {3, "ctp-lbd"}, {4, "ddm"},   {5, "bpdu-protection"},
                                                     {6, "unknow"},  {0, nullptr}};
constinit const KvOptionDef NoneTunnelUplinkOptions[] = {
    {1, "none"}, {2, "tunnel"}, {3, "uplink"}, {0, nullptr}};
// uni is 2 and nni 3 here; NniUniOptions puts nni at 1.
constinit const KvOptionDef NoneUniNniOptions[] = {{1, "none"}, {2, "uni"}, {3, "nni"}, {0, nullptr}};
constinit const KvOptionDef NoneWestEastOptions[] = {{1, "none"}, {2, "west"}, {3, "east"}, {0, nullptr}};
constinit const KvOptionDef NormalActiveOptions[] = {{1, "normal"}, {2, "active"}, {0, nullptr}};
constinit const KvOptionDef NormalExhaustedOptions[] = {{1, "normal"}, {2, "exhausted"}, {0, nullptr}};
constinit const KvOptionDef NormalStopOptions[] = {{1, "normal"}, {2, "stop"}, {0, nullptr}};
constinit const KvOptionDef NormalStubNssaOptions[] = {{1, "normal"}, {2, "stub"}, {3, "nssa"}, {0, nullptr}};
// Here none is 4, last, not 1.
constinit const KvOptionDef NormalToNoneOptions[] = {
    {1, "normal"}, {2, "loop"}, {3, "error"}, {4, "none"}, {0, nullptr}};
constinit const KvOptionDef NormalUnderAttackOptions[] = {{1, "normal"}, {2, "underAttack"}, {0, nullptr}};
// Keys 1 to 3 in order.
constinit const KvOptionDef NoSplitHorizonToPoisonReverseOptions[] = {
    {1, "no-split-horizon"}, {2, "split-horizon"}, {3, "poison-reverse"}, {0, nullptr}};
// Keys 0 to 4 with notDefined at 0, so endpointClassN sits at key N.
constinit const KvOptionDef NotDefinedToNetworkConnectivityOptions[] = {
    {0, "notDefined"},     {1, "endpointClass1"},      {2, "endpointClass2"},
    {3, "endpointClass3"}, {4, "networkConnectivity"}, {0, nullptr}};
constinit const KvOptionDef NotDownloadingToDownloadToRAMOptions[] = {
    {1, "notDownloading"}, {2, "downloadToPROM"}, {3, "downloadToRAM"}, {0, nullptr}};
constinit const KvOptionDef NotHelpingHelpingOptions[] = {{1, "notHelping"}, {2, "helping"}, {0, nullptr}};
constinit const KvOptionDef NotJoinedJoinedOptions[] = {{1, "notJoined"}, {2, "joined"}, {0, nullptr}};
constinit const KvOptionDef NotOriginatorOriginatorOptions[] = {
    {1, "notOriginator"}, {2, "originator"}, {0, nullptr}};
constinit const KvOptionDef NotRestartingToUnplannedRestartOptions[] = {
    {1, "notRestarting"}, {2, "plannedRestart"}, {3, "unplannedRestart"}, {0, nullptr}};
// 0 not-supported, 1 supported. Key 0 is a real entry.
constinit const KvOptionDef NotSupportedSupportedOptions[] = {
    {0, "not-supported"}, {1, "supported"}, {0, nullptr}};
constinit const KvOptionDef OneSecondOneMinuteOptions[] = {
    {1, "one-second"}, {2, "one-minute"}, {0, nullptr}};
// Here active is 2, not 1.
constinit const KvOptionDef OnewayToDownOptions[] = {
    {1, "oneway"}, {2, "active"}, {3, "ignoring"}, {4, "down"}, {0, nullptr}};
constinit const KvOptionDef OnOffErrorOptions[] = {{1, "on"}, {2, "off"}, {3, "error"}, {0, nullptr}};
constinit const KvOptionDef OperationalNonOperationalOptions[] = {
    {1, "operational"}, {2, "non-operational"}, {0, nullptr}};
constinit const KvOptionDef OspfMetricToNonComparableOptions[] = {
    {1, "ospfMetric"}, {2, "comparableCost"}, {3, "nonComparable"}, {0, nullptr}};
// Same keys as OspfMetricToNonComparableOptions; only the first text differs.
constinit const KvOptionDef Ospfv3MetricToNonComparableOptions[] = {
    {1, "ospfv3Metric"}, {2, "comparableCost"}, {3, "nonComparable"}, {0, nullptr}};
constinit const KvOptionDef OtherActionOptions[] = {{1, "other"}, {2, "action"}, {0, nullptr}};
constinit const KvOptionDef OtherAddOptions[] = {{1, "other"}, {2, "add"}, {0, nullptr}};
constinit const KvOptionDef OtherAutoUserOptions[] = {{1, "other"}, {2, "auto"}, {3, "user"}, {0, nullptr}};
// Keys 1, 3 and 4; key 2 has no entry.
constinit const KvOptionDef OtherBootpDhcpOptions[] = {{1, "other"}, {3, "bootp"}, {4, "dhcp"}, {0, nullptr}};
// Keys 1 to 5. OtherCfgLogAllOptions merges the two cfg entries, so log is 3 and all 4 there
// instead of 4 and 5.
constinit const KvOptionDef OtherCfgIdLogAllOptions[] = {{1, "other"}, {2, "cfg-id1"}, {3, "cfg-id2"},
                                                         {4, "log"},   {5, "all"},     {0, nullptr}};
constinit const KvOptionDef OtherCfgLogAllOptions[] = {
    {1, "other"}, {2, "cfg"}, {3, "log"}, {4, "all"}, {0, nullptr}};
// Keys 0 to 2, each one lower than in OtherDisabledEnabledOptions.
constinit const KvOptionDef OtherDisabledEnabled012Options[] = {
    {0, "other"}, {1, "disabled"}, {2, "enabled"}, {0, nullptr}};
constinit const KvOptionDef OtherDisabledOptions[] = {{1, "other"}, {2, "disabled"}, {0, nullptr}};
// remark-dscp is 3 here but 4 in OtherToRemarkDscpOptions, which inserts set-drop-precedence at 3.
constinit const KvOptionDef OtherDropPacketRemarkDscpOptions[] = {
    {1, "other"}, {2, "drop-packet"}, {3, "remark-dscp"}, {0, nullptr}};
// OtherToDeleteOptions without key 4.
constinit const KvOptionDef OtherInactiveStartOptions[] = {
    {1, "other"}, {2, "inactive"}, {3, "start"}, {0, nullptr}};
constinit const KvOptionDef OtherInitializeReauthenticateOptions[] = {
    {1, "other"}, {2, "initialize"}, {3, "reauthenticate"}, {0, nullptr}};
constinit const KvOptionDef OtherInternalExternalOptions[] = {
    {1, "other"}, {2, "internal"}, {3, "external"}, {0, nullptr}};
constinit const KvOptionDef OtherInUseNotInUseOptions[] = {
    {1, "other"}, {2, "in-use"}, {3, "not-in-use"}, {0, nullptr}};
constinit const KvOptionDef OtherLinkPassLinkFailOptions[] = {
    {1, "other"}, {2, "link-pass"}, {3, "link-fail"}, {0, nullptr}};
constinit const KvOptionDef OtherPermanentDynamicGvrpOptions[] = {
    {1, "other"}, {2, "permanent"}, {3, "dynamicGvrp"}, {0, nullptr}};
constinit const KvOptionDef OtherQuerierNonQuerierOptions[] = {
    {1, "other"}, {2, "querier"}, {3, "non-querier"}, {0, nullptr}};
constinit const KvOptionDef OtherStaticDynamicOptions[] = {
    {1, "other"}, {2, "static"}, {3, "dynamic"}, {0, nullptr}};
constinit const KvOptionDef OtherSuccessFailOptions[] = {
    {1, "other"}, {2, "success"}, {3, "fail"}, {0, nullptr}};
// Keys 0 to 20 with other at 0.
constinit const KvOptionDef OtherToAccessMediaErrorOptions[] = {{0, "other"},
                                                                {1, "start"},
                                                                {2, "finish"},
                                                                {3, "in-process"},
                                                                {4, "fail"},
                                                                {5, "invalid-drive-name"},
                                                                {6, "same-file-name"},
                                                                {7, "root-area-full"},
                                                                {8, "insufficient-disk"},
                                                                {9, "invalid-directory"},
                                                                {10, "file-readonly"},
                                                                {11, "exist-same-directory"},
                                                                {12, "exist-file-in-directory"},
                                                                {13, "no-file-or-dir"},
                                                                {14, "no-format"},
                                                                {15, "no-storage-media"},
                                                                {16, "fs-no-match-media"},
                                                                {17, "error-input"},
                                                                {18, "error-char"},
                                                                {19, "error-filename"},
                                                                {20, "access-media-error"},
                                                                {0, nullptr}};
// Six keys, 1 to 6, backup-master last.
constinit const KvOptionDef OtherToBackupMasterOptions[] = {{1, "other"},  {2, "auto"},  {3, "stand-alone"},
                                                            {4, "master"}, {5, "slave"}, {6, "backup-master"},
                                                            {0, nullptr}};
constinit const KvOptionDef OtherToBlackholeOptions[] = {{1, "other"},  {2, "reject"},    {3, "local"},
                                                         {4, "remote"}, {5, "blackhole"}, {0, nullptr}};
constinit const KvOptionDef OtherToCpuOptions[] = {{1, "other"}, {2, "left"}, {3, "right"},
                                                   {4, "back"},  {5, "cpu"},  {0, nullptr}};
// Fifteen keys, 1 to 15.
constinit const KvOptionDef OtherToCx4Options[] = {
    {1, "other"},  {2, "rj45"},     {3, "rj45S"},    {4, "db9"},      {5, "bnc"},    {6, "fAUI"},
    {7, "mAUI"},   {8, "fiberSC"},  {9, "fiberMIC"}, {10, "fiberST"}, {11, "telco"}, {12, "mtrj"},
    {13, "hssdc"}, {14, "fiberLC"}, {15, "cx4"},     {0, nullptr}};
constinit const KvOptionDef OtherToDeleteOptions[] = {
    {1, "other"}, {2, "inactive"}, {3, "start"}, {4, "delete"}, {0, nullptr}};
// Keys 0 to 6 with other at 0.
constinit const KvOptionDef OtherToDisconnectOptions[] = {
    {0, "other"}, {1, "lowVoltage"}, {2, "overCurrent"}, {3, "working"},
    {4, "fail"},  {5, "connect"},    {6, "disconnect"},  {0, nullptr}};
// disable sits at 3, between the two enable words.
constinit const KvOptionDef OtherToEnableLooseOptions[] = {
    {1, "other"}, {2, "enable-strict"}, {3, "disable"}, {4, "enable-loose"}, {0, nullptr}};
// Keys 1 to 8. See DisabledToBrokenOptions for the shared words.
constinit const KvOptionDef OtherToErrDisabledOptions[] = {
    {1, "other"},  {2, "disabled"},       {3, "discarding"},   {4, "learning"}, {5, "forwarding"},
    {6, "broken"}, {7, "no-stp-enabled"}, {8, "err-disabled"}, {0, nullptr}};
constinit const KvOptionDef OtherToExperimentOptions[] = {
    {1, "other"}, {2, "standard"}, {3, "proprietary"}, {4, "experiment"}, {0, nullptr}};
// Ten keys, 1 to 10.
constinit const KvOptionDef OtherToExtType2Options[] = {
    {1, "other"},    {2, "all"},      {3, "type-1"},   {4, "type-2"},    {5, "internal"}, {6, "external"},
    {7, "inter-E1"}, {8, "inter-E2"}, {9, "extType1"}, {10, "extType2"}, {0, nullptr}};
// proceeding is 2 here but 1 in FinishProceedingOptions.
constinit const KvOptionDef OtherToFailedOptions[] = {
    {1, "other"}, {2, "proceeding"}, {3, "completed"}, {4, "failed"}, {0, nullptr}};
constinit const KvOptionDef OtherToForbiddenOptions[] = {{1, "other"},   {2, "untagged"},  {3, "tagged"},
                                                         {4, "dynamic"}, {5, "forbidden"}, {0, nullptr}};
// Keys 1, 2, 3, 11 and 13: DirectToIsatapOptions plus 1 other.
constinit const KvOptionDef OtherToIsatapOptions[] = {{1, "other"},      {2, "direct"},  {3, "gre"},
                                                      {11, "sixToFour"}, {13, "isatap"}, {0, nullptr}};
constinit const KvOptionDef OtherToJabberingOptions[] = {
    {1, "other"}, {2, "unknown"}, {3, "noJabber"}, {4, "jabbering"}, {0, nullptr}};
// Ten keys: other, then the mac, ip and l4 groups of three.
constinit const KvOptionDef OtherToL4SourceDestPortOptions[] = {{1, "other"},
                                                                {2, "mac-source"},
                                                                {3, "mac-destination"},
                                                                {4, "mac-source-dest"},
                                                                {5, "ip-source"},
                                                                {6, "ip-destination"},
                                                                {7, "ip-source-dest"},
                                                                {8, "l4-source-port"},
                                                                {9, "l4-destination-port"},
                                                                {10, "l4-source-dest-port"},
                                                                {0, nullptr}};
constinit const KvOptionDef OtherToLayer3IpIpxIeee8021qRoutingOptions[] = {
    {1, "other"},
    {2, "layer2-default"},
    {3, "layer2-ieee8021q"},
    {4, "layer3-ip-ipx-switching"},
    {5, "layer3-ip-ipx-default-routing"},
    {6, "layer3-ip-ipx-ieee8021q-routing"},
    {0, nullptr}};
// Ten keys, 1 to 10.
constinit const KvOptionDef OtherToMemoryFullOptions[] = {
    {1, "other"},          {2, "in-process"},   {3, "invalid-file"}, {4, "violation"},
    {5, "file-not-found"}, {6, "disk-full"},    {7, "complete"},     {8, "time-out"},
    {9, "not-format"},     {10, "memory-full"}, {0, nullptr}};
// StartStartAndResetNoactionOptions keeps keys 2 to 4 without other.
constinit const KvOptionDef OtherToNoactionOptions[] = {
    {1, "other"}, {2, "start"}, {3, "start-and-reset"}, {4, "noaction"}, {0, nullptr}};
// Ten keys, 1 to 10, with no gaps.
constinit const KvOptionDef OtherToNwayDisabled1GigabpsFullSlaveOptions[] = {
    {1, "other"},
    {2, "nway-enabled"},
    {3, "nway-disabled-10Mbps-Half"},
    {4, "nway-disabled-10Mbps-Full"},
    {5, "nway-disabled-100Mbps-Half"},
    {6, "nway-disabled-100Mbps-Full"},
    {7, "nway-disabled-1Gigabps-Half"},
    {8, "nway-disabled-1Gigabps-Full"},
    {9, "nway-disabled-1Gigabps-Full-master"},
    {10, "nway-disabled-1Gigabps-Full-slave"},
    {0, nullptr}};
constinit const KvOptionDef OtherToParallelDetectFailOptions[] = {
    {1, "other"},    {2, "configuring"},        {3, "complete"},
    {4, "disabled"}, {5, "parallelDetectFail"}, {0, nullptr}};
constinit const KvOptionDef OtherToPhyFiberOptions[] = {
    {1, "other"}, {2, "mac"}, {3, "phy-copper"}, {4, "phy-fiber"}, {0, nullptr}};
// Twenty keys, 1 to 20, with ready last.
constinit const KvOptionDef OtherToReadyOptions[] = {
    {1, "other"},         {2, "unknown"},        {3, "available"},         {4, "notAvailable"},
    {5, "remoteFault"},   {6, "invalidSignal"},  {7, "remoteJabber"},      {8, "remoteLinkLoss"},
    {9, "remoteTest"},    {10, "offline"},       {11, "autoNegError"},     {12, "pmdLinkFault"},
    {13, "wisFrameLoss"}, {14, "wisSignalLoss"}, {15, "pcsLinkFault"},     {16, "excessiveBER"},
    {17, "dxsLinkFault"}, {18, "pxsLinkFault"},  {19, "availableReduced"}, {20, "ready"},
    {0, nullptr}};
// Inserts set-drop-precedence at 3 and so pushes remark-dscp to 4.
constinit const KvOptionDef OtherToRemarkDscpOptions[] = {
    {1, "other"}, {2, "drop-packet"}, {3, "set-drop-precedence"}, {4, "remark-dscp"}, {0, nullptr}};
constinit const KvOptionDef OtherToResetOptions[] = {{1, "other"},   {2, "unknown"},  {3, "operational"},
                                                     {4, "standby"}, {5, "shutdown"}, {6, "reset"},
                                                     {0, nullptr}};
// Key 4 joins the words of keys 2 and 3.
constinit const KvOptionDef OtherToSnmpIpIpxOptions[] = {
    {1, "other"}, {2, "snmp-ip"}, {3, "snmp-ipx"}, {4, "snmp-ip-ipx"}, {0, nullptr}};
// Keys 0 to 6. The first three match OtherWorkingFailOptions.
constinit const KvOptionDef OtherToSpeedHighOptions[] = {
    {0, "other"},     {1, "working"},      {2, "fail"},       {3, "speed-0"},
    {4, "speed-low"}, {5, "speed-middle"}, {6, "speed-high"}, {0, nullptr}};
// Eleven keys, 1 to 11.
constinit const KvOptionDef OtherToStackOptions[] = {
    {1, "other"}, {2, "unknown"}, {3, "chassis"}, {4, "backplane"}, {5, "container"}, {6, "powerSupply"},
    {7, "fan"},   {8, "sensor"},  {9, "module"},  {10, "port"},     {11, "stack"},    {0, nullptr}};
constinit const KvOptionDef OtherToVanjOptions[] = {
    {1, "other"}, {2, "constant"}, {3, "rsre"}, {4, "vanj"}, {0, nullptr}};
// Keys 0 to 8 with other at 0.
constinit const KvOptionDef OtherToWaitAckOptions[] = {{0, "other"},
                                                       {1, "set-as-ms-success"},
                                                       {2, "set-as-ms-fail"},
                                                       {3, "set-as-cas-success"},
                                                       {4, "set-as-cas-fail"},
                                                       {5, "password-invalid"},
                                                       {6, "community-invalid"},
                                                       {7, "updata-db-error"},
                                                       {8, "wait-ack"},
                                                       {0, nullptr}};
constinit const KvOptionDef OtherTrTcmSrTcmOptions[] = {
    {1, "other"}, {2, "tr-tcm"}, {3, "sr-tcm"}, {0, nullptr}};
// 0 other, 1 working, 2 fail. Key 0 is a real entry.
constinit const KvOptionDef OtherWorkingFailOptions[] = {
    {0, "other"}, {1, "working"}, {2, "fail"}, {0, nullptr}};
// Used by the VLAN counter Level column, where 2 shows byte.
constinit const KvOptionDef PacketByteOptions[] = {{1, "packet"}, {2, "byte"}, {0, nullptr}};
constinit const KvOptionDef PassiveActiveOptions[] = {{1, "passive"}, {2, "active"}, {0, nullptr}};
// PassiveActiveOptions plus 3 unknown.
constinit const KvOptionDef PassiveActiveUnknownOptions[] = {
    {1, "passive"}, {2, "active"}, {3, "unknown"}, {0, nullptr}};
constinit const KvOptionDef PClassPSEPClassPDOptions[] = {{1, "pClassPSE"}, {2, "pClassPD"}, {0, nullptr}};
// Here deleteOnTimeout is 2 and deleteOnReset 3, the reverse of their order in
// OtherToDeleteOnTimeoutOptions.
constinit const KvOptionDef PermanentToDeleteOnResetOptions[] = {
    {1, "permanent"}, {2, "deleteOnTimeout"}, {3, "deleteOnReset"}, {0, nullptr}};
constinit const KvOptionDef PingGratuitousArpOptions[] = {{1, "ping"}, {2, "gratuitous-arp"}, {0, nullptr}};
constinit const KvOptionDef PortBasedHostBasedOptions[] = {
    {1, "port_based"}, {2, "host_based"}, {0, nullptr}};
constinit const KvOptionDef PortBaseMacBaseNoneOptions[] = {
    {1, "portBase"}, {2, "macBase"}, {3, "none"}, {0, nullptr}};
// Key 0, then 2 to 10; key 1 has no entry.
constinit const KvOptionDef PortTypeNoneToPortTypeUserLastOptions[] = {{0, "portType-none"},
                                                                       {2, "portType-100Base-T"},
                                                                       {3, "portType-100Base-X"},
                                                                       {4, "portType-1000Base-T"},
                                                                       {5, "portType-1000Base-X"},
                                                                       {6, "portType-10GBase-R"},
                                                                       {7, "portType-10GBase-CX4"},
                                                                       {8, "portType-SIO"},
                                                                       {9, "portType-module-empty"},
                                                                       {10, "portType-user-last"},
                                                                       {0, nullptr}};
constinit const KvOptionDef PredefinedInfiniteOptions[] = {{1, "predefined"}, {2, "infinite"}, {0, nullptr}};
// Here primary is 1, but it is 2 in UnknownPrimaryBackupOptions.
constinit const KvOptionDef PrimaryBackupNoneOptions[] = {
    {1, "primary"}, {2, "backup"}, {3, "none"}, {0, nullptr}};
constinit const KvOptionDef PrimarySecondaryOptions[] = {{1, "primary"}, {2, "secondary"}, {0, nullptr}};
constinit const KvOptionDef PrimaryVidToRfc2865VpnIdOptions[] = {
    {1, "primaryVid"}, {2, "charString"}, {3, "unsignedInt16"}, {4, "rfc2865VpnId"}, {0, nullptr}};
constinit const KvOptionDef PrunedForwardingOptions[] = {{1, "pruned"}, {2, "forwarding"}, {0, nullptr}};
// Keys 0 to 2 with psNoPortStateTLV at 0.
constinit const KvOptionDef PsNoPortStateTLVPsBlockedPsUpOptions[] = {
    {0, "psNoPortStateTLV"}, {1, "psBlocked"}, {2, "psUp"}, {0, nullptr}};
constinit const KvOptionDef QuarantineServerJwacLoginPageOptions[] = {
    {1, "quarantine_server"}, {2, "jwac_login_page"}, {0, nullptr}};
constinit const KvOptionDef QuerierNonQuerierOptions[] = {{1, "querier"}, {2, "non-querier"}, {0, nullptr}};
constinit const KvOptionDef ReplaceDropKeepOptions[] = {
    {1, "replace"}, {2, "drop"}, {3, "keep"}, {0, nullptr}};
constinit const KvOptionDef ReplaceNoreplaceOptions[] = {{1, "replace"}, {2, "noreplace"}, {0, nullptr}};
// Eleven results, 1 to 11, with responseReceived first.
constinit const KvOptionDef ResponseReceivedToInvalidHostAddressOptions[] = {{1, "responseReceived"},
                                                                             {2, "unknown"},
                                                                             {3, "internalError"},
                                                                             {4, "requestTimedOut"},
                                                                             {5, "unknownDestinationAddress"},
                                                                             {6, "noRouteToTarget"},
                                                                             {7, "interfaceInactiveToTarget"},
                                                                             {8, "arpFailure"},
                                                                             {9, "maxConcurrentLimitReached"},
                                                                             {10, "unableToResolveDnsName"},
                                                                             {11, "invalidHostAddress"},
                                                                             {0, nullptr}};
constinit const KvOptionDef RestartNorestartOptions[] = {{1, "restart"}, {2, "norestart"}, {0, nullptr}};
constinit const KvOptionDef Rip1ToDoNotRecieveOptions[] = {
    {1, "rip1"}, {2, "rip2"}, {3, "rip1OrRip2"}, {4, "doNotRecieve"}, {0, nullptr}};
// 2 rip, 3 ospf. RipToLocalOptions keeps these and adds 4 and 5.
constinit const KvOptionDef RipOspfOptions[] = {{2, "rip"}, {3, "ospf"}, {0, nullptr}};
constinit const KvOptionDef RipToLocalOptions[] = {
    {2, "rip"}, {3, "ospf"}, {4, "static"}, {5, "local"}, {0, nullptr}};
constinit const KvOptionDef RlyHitRlyFdbRlyMpdbOptions[] = {
    {1, "rlyHit"}, {2, "rlyFdb"}, {3, "rlyMpdb"}, {0, nullptr}};
constinit const KvOptionDef RMepIdleToRMepOkOptions[] = {
    {1, "rMepIdle"}, {2, "rMepStart"}, {3, "rMepFailed"}, {4, "rMepOk"}, {0, nullptr}};
// Seven keys, 1 to 7. SummaryLinkNssaExternalLinkOptions keeps only 3 and 7.
constinit const KvOptionDef RouterLinkToNssaExternalLinkOptions[] = {
    {1, "routerLink"},     {2, "networkLink"},   {3, "summaryLink"},      {4, "asSummaryLink"},
    {5, "asExternalLink"}, {6, "multicastLink"}, {7, "nssaExternalLink"}, {0, nullptr}};
// Keys 1, 2, 4 and 6: RowStatusOptions without notReady and createAndWait.
constinit const KvOptionDef RowStatusWithoutWaitOptions[] = {
    {1, "active"}, {2, "notInService"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr}};
constinit const KvOptionDef RptNotJoinedPrunedNotPrunedOptions[] = {
    {1, "rptNotJoined"}, {2, "pruned"}, {3, "notPruned"}, {0, nullptr}};
constinit const KvOptionDef RunningWarmBootColdBootOptions[] = {
    {1, "running"}, {2, "warmBoot"}, {3, "coldBoot"}, {0, nullptr}};
constinit const KvOptionDef SelfPermanentPermanentdropOptions[] = {
    {1, "self"}, {2, "permanent"}, {3, "permanentdrop"}, {0, nullptr}};
constinit const KvOptionDef SendIdNoneToSendIdDeferOptions[] = {
    {1, "sendIdNone"},          {2, "sendIdChassis"}, {3, "sendIdManage"},
    {4, "sendIdChassisManage"}, {5, "sendIdDefer"},   {0, nullptr}};
constinit const KvOptionDef SendNoActionOptions[] = {{1, "send"}, {2, "noAction"}, {0, nullptr}};
constinit const KvOptionDef ShutdownDropOptions[] = {{1, "shutdown"}, {2, "drop"}, {0, nullptr}};
constinit const KvOptionDef ShutdownNormalOptions[] = {{1, "shutdown"}, {2, "normal"}, {0, nullptr}};
constinit const KvOptionDef Slot1ToSlot5Options[] = {{1, "slot1"}, {2, "slot2"}, {3, "slot3"},
                                                     {4, "slot4"}, {5, "slot5"}, {0, nullptr}};
constinit const KvOptionDef SnmpAgentVersionDependentToV2TrapOptions[] = {
    {1, "snmpAgentVersionDependent"}, {2, "v1Trap"}, {3, "v2Trap"}, {0, nullptr}};
constinit const KvOptionDef SoftwareHardwareOptions[] = {{1, "software"}, {2, "hardware"}, {0, nullptr}};
// 2 ssm, 3 asm, the same as in NoneToOtherOptions.
constinit const KvOptionDef SsmAsmOptions[] = {{2, "ssm"}, {3, "asm"}, {0, nullptr}};
constinit const KvOptionDef StandAloneToUnstableOptions[] = {
    {1, "stand-alone"}, {2, "duplex-chain"}, {3, "duplex-ring"}, {4, "star"}, {5, "unstable"}, {0, nullptr}};
// Keys 2 to 4; key 1 has no entry.
constinit const KvOptionDef StartStartAndResetNoactionOptions[] = {
    {2, "start"}, {3, "start-and-reset"}, {4, "noaction"}, {0, nullptr}};
constinit const KvOptionDef StartStopOptions[] = {{1, "start"}, {2, "stop"}, {0, nullptr}};
constinit const KvOptionDef StaticDhcpSnoopingNdSnoopingOptions[] = {
    {1, "static"}, {2, "dhcp-snooping"}, {3, "nd-snooping"}, {0, nullptr}};
// Keys 2 and 3 only.
constinit const KvOptionDef StaticLacpOptions[] = {{2, "static"}, {3, "lacp"}, {0, nullptr}};
constinit const KvOptionDef StaticToJwacOptions[] = {
    {1, "static"}, {2, "mac-based-access-control"}, {3, "ieee8021x"}, {4, "wac"}, {5, "jwac"}, {0, nullptr}};
// 0 stop, 1 active. Key 0 is a real entry.
constinit const KvOptionDef StopActiveOptions[] = {{0, "stop"}, {1, "active"}, {0, nullptr}};
// The reverse of StartStopOptions.
constinit const KvOptionDef StopStartOptions[] = {{1, "stop"}, {2, "start"}, {0, nullptr}};
// Same numbering as AttackTrapModeOptions.
constinit const KvOptionDef StormTrapModeOptions[] = {
    {1, "none"}, {2, "stormOccurred"}, {3, "stormCleared"}, {4, "both"}, {0, nullptr}};
// Keys 0 and 2; key 1 has no entry, while StpRstpMstpOptions puts rstp at 1.
constinit const KvOptionDef STPCompatibilityRSTPOptions[] = {
    {0, "STP Compatibility"}, {2, "RSTP"}, {0, nullptr}};
constinit const KvOptionDef StpRstpMstpOptions[] = {{0, "stp"}, {1, "rstp"}, {2, "mstp"}, {0, nullptr}};
constinit const KvOptionDef StpToMac01000CCCCCCDOptions[] = {
    {1, "stp"}, {2, "gvrp"}, {3, "mac-01-00-0C-CC-CC-CC"}, {4, "mac-01-00-0C-CC-CC-CD"}, {0, nullptr}};
// Each key is a different power of two from 1 to 128, one entry per bit. A combined value such as
// 3 matches no single entry.
constinit const KvOptionDef StreamingVideoToVoiceOptions[] = {
    {1, "streamingVideo"},      {2, "videoConferencing"}, {4, "softPhoneVoice"},
    {8, "guestVoiceSignaling"}, {16, "guestVoice"},       {32, "voiceSignaling"},
    {64, "videoSignaling"},     {128, "voice"},           {0, nullptr}};
constinit const KvOptionDef StrictFuzzyOptions[] = {{1, "strict"}, {2, "fuzzy"}, {0, nullptr}};
constinit const KvOptionDef StringHexOptions[] = {{1, "string"}, {2, "hex"}, {0, nullptr}};
constinit const KvOptionDef SuccessFailedInProcessingOptions[] = {
    {1, "success"}, {2, "failed"}, {3, "in-processing"}, {0, nullptr}};
// Keys 3 and 7, the same numbers as in RouterLinkToNssaExternalLinkOptions.
constinit const KvOptionDef SummaryLinkNssaExternalLinkOptions[] = {
    {3, "summaryLink"}, {7, "nssaExternalLink"}, {0, nullptr}};
constinit const KvOptionDef SwitchIpSwitchMacUdfStringOptions[] = {
    {1, "switch-ip"}, {2, "switch-mac"}, {3, "udf-string"}, {0, nullptr}};
constinit const KvOptionDef SwRadiusServerIndexFirstToSwRadiusServerIndexThirdOptions[] = {
    {1, "swRadiusServerIndex-first"},
    {2, "swRadiusServerIndex-second"},
    {3, "swRadiusServerIndex-third"},
    {0, nullptr}};
constinit const KvOptionDef SwSysLogServerIndex1ToSwSysLogServerIndex4Options[] = {
    {1, "swSysLogServerIndex-1"},
    {2, "swSysLogServerIndex-2"},
    {3, "swSysLogServerIndex-3"},
    {4, "swSysLogServerIndex-4"},
    {0, nullptr}};
// 0 system, then server1 at 1 and server2 at 2.
constinit const KvOptionDef SystemServer1Server2Options[] = {
    {0, "system"}, {1, "server1"}, {2, "server2"}, {0, nullptr}};
// The first four entries of TacacsToOtherOptions with the same keys.
constinit const KvOptionDef TacacsToRadiusOptions[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {0, nullptr}};
// Keys 1 to 5. The texts are capitalised and two of them contain a space.
constinit const KvOptionDef TemperatureToRXPowerOptions[] = {
    {1, "Temperature"}, {2, "Voltage"}, {3, "Bias"}, {4, "TX Power"}, {5, "RX Power"}, {0, nullptr}};
constinit const KvOptionDef TimeIntervalOnDemandLogTriggerOptions[] = {
    {1, "time-interval"}, {2, "on-demand"}, {3, "log-trigger"}, {0, nullptr}};
constinit const KvOptionDef TrapInformOptions[] = {{1, "trap"}, {2, "inform"}, {0, nullptr}};
constinit const KvOptionDef TrapSyslogOptions[] = {{1, "trap"}, {2, "syslog"}, {0, nullptr}};
// 0 true, 1 false, 2 auto, each one lower than in TrueFalseAutoOptions.
constinit const KvOptionDef TrueFalseAuto012Options[] = {
    {0, "true"}, {1, "false"}, {2, "auto"}, {0, nullptr}};
constinit const KvOptionDef TrueFalseAutoOptions[] = {{1, "true"}, {2, "false"}, {3, "auto"}, {0, nullptr}};
constinit const KvOptionDef TunnelToSubnetOptions[] = {
    {1, "tunnel"}, {2, "srcrt"}, {3, "querier"}, {4, "subnet"}, {0, nullptr}};
// Here disabled is 4, last.
constinit const KvOptionDef TxOnlyToDisabledOptions[] = {
    {1, "txOnly"}, {2, "rxOnly"}, {3, "txAndrx"}, {4, "disabled"}, {0, nullptr}};
constinit const KvOptionDef UdpEthernetOptions[] = {{1, "udp"}, {2, "ethernet"}, {0, nullptr}};
constinit const KvOptionDef UnauthenticatedAuthenticatedOptions[] = {
    {1, "unauthenticated"}, {2, "authenticated"}, {0, nullptr}};
// Five states, 1 to 5, block last.
constinit const KvOptionDef UnconnectedToBlockOptions[] = {{1, "unconnected"},    {2, "connecting"},
                                                           {3, "authenticating"}, {4, "authenticated"},
                                                           {5, "block"},          {0, nullptr}};
// 1 unicast, 2 multicast. BroadcastToAllFrameOptions puts them at 3 and 2.
constinit const KvOptionDef UnicastMulticastOptions[] = {{1, "unicast"}, {2, "multicast"}, {0, nullptr}};
constinit const KvOptionDef UnknownDecLb100Ieee8021dOptions[] = {
    {1, "unknown"}, {2, "decLb100"}, {3, "ieee8021d"}, {0, nullptr}};
constinit const KvOptionDef UnknownHalfDuplexFullDuplexOptions[] = {
    {1, "unknown"}, {2, "halfDuplex"}, {3, "fullDuplex"}, {0, nullptr}};
constinit const KvOptionDef UnknownIfIndexSystemPortNumberOptions[] = {
    {1, "unknown"}, {2, "ifIndex"}, {3, "systemPortNumber"}, {0, nullptr}};
// Keys 0, 1, 2 and 16: InetAddressTypeOptions without 3 and 4.
constinit const KvOptionDef UnknownIpv4Ipv6DnsOptions[] = {
    {0, "unknown"}, {1, "ipv4"}, {2, "ipv6"}, {16, "dns"}, {0, nullptr}};
// Same keys as UnknownIpv4Ipv6DnsOptions, with IPv4 and IPv6 in upper case.
constinit const KvOptionDef UnknownIpv4Ipv6DnsUpperOptions[] = {
    {0, "unknown"}, {1, "IPv4"}, {2, "IPv6"}, {16, "dns"}, {0, nullptr}};
// Here primary is 2, but it is 1 in PrimaryBackupNoneOptions.
constinit const KvOptionDef UnknownPrimaryBackupOptions[] = {
    {1, "unknown"}, {2, "primary"}, {3, "backup"}, {0, nullptr}};
constinit const KvOptionDef UnknownToElinOptions[] = {
    {1, "unknown"}, {2, "coordinateBased"}, {3, "civicAddress"}, {4, "elin"}, {0, nullptr}};
constinit const KvOptionDef UnknownToLinkDownOptions[] = {
    {1, "unknown"}, {2, "bidirectional"}, {3, "tx-fault"}, {4, "rx-fault"}, {5, "link-down"}, {0, nullptr}};
constinit const KvOptionDef UnknownToLocalAndPSEOptions[] = {
    {1, "unknown"}, {2, "fromPSE"}, {3, "local"}, {4, "localAndPSE"}, {0, nullptr}};
constinit const KvOptionDef UnknownToNoneOptions[] = {
    {1, "unknown"}, {2, "pseDevice"}, {3, "pdDevice"}, {4, "none"}, {0, nullptr}};
constinit const KvOptionDef UnknownToSrtOptions[] = {
    {1, "unknown"}, {2, "transparent-only"}, {3, "sourceroute-only"}, {4, "srt"}, {0, nullptr}};
// Keys 2 and 3, the same as in OtherUploadDownloadOptions.
constinit const KvOptionDef UploadDownloadOptions[] = {{2, "upload"}, {3, "download"}, {0, nullptr}};
constinit const KvOptionDef UppercaseLowercaseOptions[] = {{1, "uppercase"}, {2, "lowercase"}, {0, nullptr}};
constinit const KvOptionDef Version1Version2Options[] = {{1, "version-1"}, {2, "version-2"}, {0, nullptr}};
// Version1Version2Options plus 3 version-3.
constinit const KvOptionDef Version1Version2Version3Options[] = {
    {1, "version-1"}, {2, "version-2"}, {3, "version-3"}, {0, nullptr}};
constinit const KvOptionDef VlanBasedPortBasedOptions[] = {
    {1, "vlan-based"}, {2, "port-based"}, {0, nullptr}};
// StorageTypeOptions without key 1.
constinit const KvOptionDef VolatileToReadOnlyOptions[] = {
    {2, "volatile"}, {3, "nonVolatile"}, {4, "permanent"}, {5, "readOnly"}, {0, nullptr}};
// Keys 2 to 9. See CriticalToDebugOptions for mostly the same words keyed from 0; key 3 reads
// informational here where that table has information.
constinit const KvOptionDef WarningToDebugOptions[] = {{2, "warning"}, {3, "informational"}, {4, "emergency"},
                                                       {5, "alert"},   {6, "critical"},      {7, "error"},
                                                       {8, "notice"},  {9, "debug"},         {0, nullptr}};
// Sun at 1 through Sat at 7.
constinit const KvOptionDef WeekDayOptions[] = {{1, "Sun"}, {2, "Mon"}, {3, "Tue"}, {4, "Wed"},
                                                {5, "Thu"}, {6, "Fri"}, {7, "Sat"}, {0, nullptr}};
// 1st to 4th at keys 1 to 4, then a jump to 255 for last.
constinit const KvOptionDef WeekOfMonthOptions[] = {{1, "1st"}, {2, "2nd"},    {3, "3rd"},
                                                    {4, "4th"}, {255, "last"}, {0, nullptr}};
constinit const KvOptionDef YesNoOptions[] = {{1, "yes"}, {2, "no"}, {0, nullptr}};

} // namespace Vocabulary

/*
 * Defines the switch-management MIB tables: configuration saving and boot files, the out-of-band
 * port, trap and community-encryption switches, FTP transfers, and drive, directory and file
 * operations. Fourteen option lists private to this unit are registered in one slot table, which
 * the Init and Free pair builds and tears down through the shared helpers. Each var-def that
 * offers a fixed set of values points at one of these lists, so Init must run before those
 * pointers are followed. Several tables list only some columns, so an entry's position in its
 * array need not equal its OID column.
 */
#include "mibdefs/Oid_switchmgmt.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// Constant-initialized, so their addresses can sit in the constinit tables below; their contents
// depend on the Init call.
constinit KvOptionList OtherCfgLogAllOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList LinkUpLinkDownOptions;
// EnabledDisabled and DisabledEnabled are separate lists with their own vocabularies, so swapping
// one for the other on a variable can change how its numbers map.
constinit KvOptionList DisabledEnabledOptions;
constinit KvOptionList OtherUploadDownloadOptions;
constinit KvOptionList Ipv4Options;
constinit KvOptionList TruthValueOptions;
constinit KvOptionList OtherStartOptions;
// LetterFromZero and LetterFromOne are likewise distinct; the drive-information table and the
// stack drive table each use a different one for Drive ID.
constinit KvOptionList LetterFromZeroOptions;
constinit KvOptionList LetterFromOneOptions;
constinit KvOptionList DirFileOptions;
constinit KvOptionList NoneStartOptions;
constinit KvOptionList NoneRecursiveOptions;
constinit KvOptionList NoneStartFileToFileOptions;

} // namespace

// Fourteen entries, one per list above, each read as integers; the value-initialized last entry
// closes the table.
constinit const KvOptionListSlot SwitchMgmtOptionLists[] = {
    {&OtherCfgLogAllOptions, Vocabulary::OtherCfgLogAllOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&LinkUpLinkDownOptions, Vocabulary::LinkUpLinkDownOptions, KvOptionList::vtInteger},
    {&DisabledEnabledOptions, Vocabulary::DisabledEnabledOptions, KvOptionList::vtInteger},
    {&OtherUploadDownloadOptions, Vocabulary::OtherUploadDownloadOptions, KvOptionList::vtInteger},
    {&Ipv4Options, Vocabulary::Ipv4Options, KvOptionList::vtInteger},
    {&TruthValueOptions, Vocabulary::TruthValueOptions, KvOptionList::vtInteger},
    {&OtherStartOptions, Vocabulary::OtherStartOptions, KvOptionList::vtInteger},
    {&LetterFromZeroOptions, Vocabulary::LetterFromZeroOptions, KvOptionList::vtInteger},
    {&LetterFromOneOptions, Vocabulary::LetterFromOneOptions, KvOptionList::vtInteger},
    {&DirFileOptions, Vocabulary::DirFileOptions, KvOptionList::vtInteger},
    {&NoneStartOptions, Vocabulary::NoneStartOptions, KvOptionList::vtInteger},
    {&NoneRecursiveOptions, Vocabulary::NoneRecursiveOptions, KvOptionList::vtInteger},
    {&NoneStartFileToFileOptions, Vocabulary::NoneStartFileToFileOptions, KvOptionList::vtInteger},
    {},
};

// Run before any var-def below is used through its option list, and balance it with
// FreeSwitchMgmtOptionLists.
void InitSwitchMgmtOptionLists() {
    ConstructOptionLists(SwitchMgmtOptionLists);
}

void FreeSwitchMgmtOptionLists() {
    DestroyOptionLists(SwitchMgmtOptionLists);
}

// Two scalars under node 18: the target file name and the save action, chosen from
// OtherCfgLogAllOptions.
constinit const KvSNMPVarDef FileSystemSaveSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.18.3", "File Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.1.2.18.4", "Save Configuration", integer, readwrite, &OtherCfgLogAllOptions},
    {},
};

// One row per unit, keyed by the not-accessible Unit column. Column 2 is not listed, so the three
// string columns are numbered 3 to 5.
constinit const KvSNMPVarDef FileSystemConfigurationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.18.5.1.1", "Unit", integer, notaccess},
    {"1.3.6.1.4.1.171.12.1.2.18.5.1.3", "Boot Image", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.1.2.18.5.1.4", "Boot Configuration", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.1.2.18.5.1.5", "Active Configuration", displaystr, readwrite},
    {},
};

// Out-of-band port scalars; only Link State is read-only, and the rest can be set.
constinit const KvSNMPVarDef OutOfBandSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.23.1", "State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.1.2.23.2", "IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.1.2.23.3", "Subnet Mask", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.1.2.23.4", "Gateway", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.1.2.23.5", "Link State", integer, readonly, &LinkUpLinkDownOptions},
    {},
};

// Mixes subtrees: Authenticate Traps uses an OID from the standard SNMP group, and Linkchange
// Traps lies under a different enterprise branch. Linkchange Traps is also the only entry here
// that uses DisabledEnabledOptions.
constinit const KvSNMPVarDef TrapStateSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.22", "SNMP Traps", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.2.1.11.30", "Authenticate Traps", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.1.3.3", "Linkchange Traps", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.1.2.24.1", "Coldstart Traps", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.1.2.24.2", "Warmstart Traps", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.1.2.24.3", "RMON Rising Alarm", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.1.2.24.4", "RMON Falling Alarm", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// A single writable scalar that uses the same enabled/disabled list as most of the trap switches.
constinit const KvSNMPVarDef CommunityEncryptionStateSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.29", "Community Encryption State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// FTP transfer table keyed by Index. Column 11 is absent, so Boot Up Image and Control are columns
// 12 and 13. Control takes its value from OtherStartOptions, and Address Type is read-only with
// Ipv4Options.
constinit const KvSNMPVarDef FtpFileSystemVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.25.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.1.2.25.1.2", "Description ", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.1.2.25.1.3", "Load Type", integer, readwrite, &OtherUploadDownloadOptions},
    {"1.3.6.1.4.1.171.12.1.2.25.1.4", "Address Type", integer, readonly, &Ipv4Options},
    {"1.3.6.1.4.1.171.12.1.2.25.1.5", "Address", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.1.2.25.1.6", "TCP Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.1.2.25.1.7", "Server File Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.1.2.25.1.8", "Device File Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.1.2.25.1.9", "User Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.1.2.25.1.10", "Password", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.1.2.25.1.12", "Boot Up Image", integer, readwrite, &TruthValueOptions},
    {"1.3.6.1.4.1.171.12.1.2.25.1.13", "Control", integer, readwrite, &OtherStartOptions},
    {},
};

// Drive table keyed by a single Index; Drive ID is shown through LetterFromZeroOptions.
constinit const KvSNMPVarDef FileSystemDriveInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.14.2.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.14.2.1.1.2", "Drive ID", integer, readonly, &LetterFromZeroOptions},
    {"1.3.6.1.4.1.171.12.14.2.1.1.3", "Type", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.14.2.1.1.4", "Size", integer, readonly},
    {"1.3.6.1.4.1.171.12.14.2.1.1.5", "Partition", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.14.2.1.1.6", "FS type", displaystr, readonly},
    {},
};

// Single writable string scalar under node 14.2.3.
constinit const KvSNMPVarDef DriveChangeControlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.14.2.3.3", "Current Directory", displaystr, readwrite},
    {},
};

// Same columns as the drive table, shifted by one, with a two-part key of Unit ID and Index. Drive
// ID goes through LetterFromOneOptions instead.
constinit const KvSNMPVarDef DriveStackInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.14.2.4.1.1", "Unit ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.14.2.4.1.2", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.14.2.4.1.3", "Drive ID", integer, readonly, &LetterFromOneOptions},
    {"1.3.6.1.4.1.171.12.14.2.4.1.4", "Type", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.14.2.4.1.5", "Size", integer, readonly},
    {"1.3.6.1.4.1.171.12.14.2.4.1.6", "Partition", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.14.2.4.1.7", "FS type", displaystr, readonly},
    {},
};

// Make and delete directory are each a single writable string scalar under node 14.3.
constinit const KvSNMPVarDef FileSystemMakeDirectoryVarDefs[] = {
    {"1.3.6.1.4.1.171.12.14.3.1", "Make Directory", displaystr, readwrite},
    {},
};

constinit const KvSNMPVarDef FileSystemDeleteDirectoryVarDefs[] = {
    {"1.3.6.1.4.1.171.12.14.3.2", "Delete Directory", displaystr, readwrite},
    {},
};

constinit const KvSNMPVarDef FileSystemDirectoryPathVarDefs[] = {
    {"1.3.6.1.4.1.171.12.14.3.3.1", "Directory Path", displaystr, readwrite},
    {},
};

// Rows are keyed by the not-accessible Name string, and Attribute maps through DirFileOptions.
constinit const KvSNMPVarDef FileSystemDirectoryInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.14.3.3.2.1.1", "Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.14.3.3.2.1.2", "Attribute", integer, readonly, &DirFileOptions},
    {"1.3.6.1.4.1.171.12.14.3.3.2.1.3", "Time", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.14.3.3.2.1.4", "Size", integer, readonly},
    {},
};

// Source and target names, plus an activity column that takes NoneStartOptions.
constinit const KvSNMPVarDef FileSystemFileRenameVarDefs[] = {
    {"1.3.6.1.4.1.171.12.14.4.1.1", "Source Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.14.4.1.2", "Target Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.14.4.1.3", "Rename Activity", integer, readwrite, &NoneStartOptions},
    {},
};

// Option selects from NoneRecursiveOptions, and Activity shares NoneStartOptions with rename and
// move.
constinit const KvSNMPVarDef FileSystemDeleteFileVarDefs[] = {
    {"1.3.6.1.4.1.171.12.14.4.2.1", "Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.14.4.2.2", "Option", integer, readwrite, &NoneRecursiveOptions},
    {"1.3.6.1.4.1.171.12.14.4.2.3", "Activity", integer, readwrite, &NoneStartOptions},
    {},
};

// Activity uses NoneStartFileToFileOptions, a list distinct from the NoneStart list that the other
// file operations use.
constinit const KvSNMPVarDef FileSystemCopyControlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.14.5.1", "Source Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.14.5.2", "Destination Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.14.5.3", "Activity", integer, readwrite, &NoneStartFileToFileOptions},
    {},
};

// Columns 2 and 3 are not listed, so Destination Name and Activity are columns 4 and 5.
constinit const KvSNMPVarDef FileSystemMoveFileVarDefs[] = {
    {"1.3.6.1.4.1.171.12.14.6.1", "Source Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.14.6.4", "Destination Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.14.6.5", "Activity", integer, readwrite, &NoneStartOptions},
    {},
};

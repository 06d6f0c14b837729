/*
 * Declares the switch-management option-list setup pair, the slot table it uses and the seventeen
 * var-def tables defined in the matching source.
 */
#pragma once
// Switch management: file system, configuration files, out of band port, trap and community settings, FTP,
// dual image.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

// Call before reading any of the tables below through their option lists, and balance each call
// with FreeSwitchMgmtOptionLists.
void InitSwitchMgmtOptionLists();
void FreeSwitchMgmtOptionLists();
extern const KvOptionListSlot SwitchMgmtOptionLists[];

// Declared without a bound, so each table's length comes from its trailing empty entry, not from
// its type.
extern const KvSNMPVarDef FileSystemSaveSettingsVarDefs[];
extern const KvSNMPVarDef FileSystemConfigurationVarDefs[];
extern const KvSNMPVarDef OutOfBandSettingsVarDefs[];
extern const KvSNMPVarDef TrapStateSettingsVarDefs[];
extern const KvSNMPVarDef CommunityEncryptionStateSettingsVarDefs[];
extern const KvSNMPVarDef FtpFileSystemVarDefs[];
extern const KvSNMPVarDef FileSystemDriveInformationVarDefs[];
extern const KvSNMPVarDef DriveChangeControlVarDefs[];
extern const KvSNMPVarDef DriveStackInformationVarDefs[];
extern const KvSNMPVarDef FileSystemMakeDirectoryVarDefs[];
extern const KvSNMPVarDef FileSystemDeleteDirectoryVarDefs[];
extern const KvSNMPVarDef FileSystemDirectoryPathVarDefs[];
extern const KvSNMPVarDef FileSystemDirectoryInformationVarDefs[];
extern const KvSNMPVarDef FileSystemFileRenameVarDefs[];
extern const KvSNMPVarDef FileSystemDeleteFileVarDefs[];
extern const KvSNMPVarDef FileSystemCopyControlVarDefs[];
extern const KvSNMPVarDef FileSystemMoveFileVarDefs[];

#pragma once
// The SNMPv3 boot counter file: one line "<engine ID in hex> <boots>" per
// engine, the only file the program writes.
#include <cstdint>
#include <string>

// Read results: 0 found, -1 no entry, -2 file cannot be opened, -3 engine ID
// too long, -4 damaged entry. The write goes through a temporary file and
// a rename; 0 on success.
int32_t ReadBootCounter(const std::string& fileName, const std::string& engineId, uint32_t& boots);
int32_t WriteBootCounter(const std::string& fileName, const std::string& engineId, uint32_t boots);

enum class KvBootCount { Counted, LoadFailed, SaveFailed };

// Read, add one and write back, under a lock on the file's directory so that
// two programs started together count two boots. The count read is used even
// when the file is missing or has no entry.
KvBootCount CountBoot(const std::string& fileName, const std::string& engineId, uint32_t& boots);

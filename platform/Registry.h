#pragma once
// The VCL's TRegistry over a text store, standing in for the Windows registry.
//
// The store is one file: the path in the environment variable VQR_REGISTRY,
// else $XDG_CONFIG_HOME/vqr7480/registry.ini, else
// $HOME/.config/vqr7480/registry.ini. Each key is a section named by its
// root and full path, each value a line "name=type:data":
//
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Kelvoro\Orbane5.1\MibFile]
//   Path=sz:/etc/vqr7480/conf/
//   Retries=dword:3
//
// "sz" data is the rest of the line, byte for byte; "dword" data is a
// decimal 32-bit number. Key and value names match without regard to ASCII
// case. Lines starting with ';' are comments. A key exists when its section
// or a section below it exists.
#include "platform/SysUtils.h"

#include <cstdint>
#include <string>
#include <vector>

class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

enum class HKEY : uint8_t { HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS };
using enum HKEY;

enum TRegDataType { rdUnknown, rdString, rdInteger };

// Where the store lives, as described above ("" when no location is known).
std::string RegistryStorePath();

class TRegistry {
public:
    TRegistry();
    ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    HKEY RootKey = HKEY_CURRENT_USER;
    const std::string& CurrentPath() const { return FCurrentPath; }

    // Opens key (absolute when it starts with "\", else below the current
    // key). An absent key is created when canCreate is set and the store
    // can be written; false when the key neither exists nor was created.
    bool OpenKey(const std::string& key, bool canCreate);
    bool KeyExists(const std::string& key);
    void CloseKey();

    bool ValueExists(const std::string& name) const;
    TRegDataType GetDataType(const std::string& name) const;
    // "" for an absent value; ERegistryException for a value of another type.
    std::string ReadString(const std::string& name) const;
    // ERegistryException for an absent value or one of another type.
    int ReadInteger(const std::string& name) const;
    // ERegistryException when no key is open or the store cannot be written.
    void WriteString(const std::string& name, const std::string& value);
    void WriteInteger(const std::string& name, int value);

    struct Value {
        std::string Name;
        std::string Type; // "sz", "dword" or whatever the store holds
        std::string Data;
    };
    struct Key {
        std::string Path; // root and path, as in the section header
        std::vector<Value> Values;
    };

private:
    std::string FullPath(const std::string& key) const;
    const Key* OpenedKey() const;
    const Value* FindValue(const std::string& name) const;
    void WriteValue(const std::string& name, const std::string& type, const std::string& data);

    std::string FCurrentPath; // without root, no leading "\"
    bool FOpen = false;
    std::vector<Key> FStore; // the store as read when the key was opened
};

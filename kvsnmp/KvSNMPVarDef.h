#pragma once
// One row of a static MIB variable-definition table and the codes it uses.
#include <cstdint>
#include <string>

class KvOptionList;

// Syntax codes: 1..71 are the BER tags, 72..81 display syntaxes, 193..198
// byte and bit parts of an OCTET STRING.
enum KvSyntax : uint32_t {
    boolean = 1,
    integer = 2,
    bitstr = 3,
    octetstr = 4,
    null = 5,
    objectid = 6,
    ipaddress = 64,
    counter = 65,
    guage = 66,
    timeticks = 67,
    opaque = 68,
    nsapaddr = 69,
    counter64 = 70,
    uinteger = 71,
    double_ = 72,  // "double" in the name list
    macaddress = 73,
    datetime = 74,
    bcdatetime = 75,
    displaystr = 76,
    ipv6address = 77,
    bitlist = 78,
    inetaddress = 81,
    bool8 = 193,
    int8 = 194,
    uint8 = 195,
    bool16 = 196,
    int16 = 197,
    uint16 = 198,
};

enum KvAccess : uint32_t {
    notaccess = 1,
    readonly = 2,
    writeonly = 4,
    readwrite = 6,
    derived = 8,
    hidden = 16,
    invalid = 32,
    implied = 64,  // last index part without a length prefix
};

enum KvItemType : uint8_t {
    SVT_SV = 0,   // scalar group
    MVT_SV = 1,   // one instance
    MVT_FMV = 2,  // table walk
    MVT_UMV = 3,  // table walk
};

struct KvSNMPVarDef {
    const char* Oid;  // null ends the table; " " marks an index part
    const char* Label;
    uint32_t Syntax;
    uint32_t Access;
    // Defaults let static tables give only the first five fields.
    KvOptionList* Options = nullptr;
    const char* ReadFormula = nullptr;
    const char* WriteFormula = nullptr;
    const char* Extra = nullptr;
    const std::string* InitialValue = nullptr;
    const std::string* InitialLastOid = nullptr;
};

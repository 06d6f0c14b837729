#pragma once
// Value <-> display-name tables of enumerated SNMP variables.
#include <cstdint>
#include <string>

class TComboBox;
class TRadioGroup;

// A static source row: an integer value (value type 1) or a text value
// (types 2 and 3), and the display name. A null name ends an array.
struct KvOptionDef {
    union {
        int32_t IntValue;
        const char* TextValue;
    };
    const char* Name;

    constexpr KvOptionDef(int32_t value, const char* name) : IntValue(value), Name(name) {}
    constexpr KvOptionDef(const char* value, const char* name) : TextValue(value), Name(name) {}
};

struct KvOptionEntry {
    int32_t IntValue = 0;
    std::string TextValue;  // types 2 and 3
    std::string Name;
};

class KvOptionList {
public:
    enum : uint32_t { vtInteger = 1, vtText = 2, vtTextPrefix = 3 };

    // The empty state is a constant expression, so lists can be constinit
    // globals whose addresses stand in static definition rows.
    constexpr KvOptionList() = default;
    KvOptionList(const KvOptionDef* rows, uint32_t valueType, uint8_t caseSensitivity);
    ~KvOptionList();
    KvOptionList(const KvOptionList&) = delete;
    KvOptionList& operator=(const KvOptionList&) = delete;

    // Builds a global list in place (start-up) and empties it again (exit).
    void Construct(const KvOptionDef* rows, uint32_t valueType, uint8_t caseSensitivity);
    void Destroy() { Clear(); }

    static int CountRows(const KvOptionDef* rows);
    void AppendRows(const KvOptionDef* rows);
    void Clear();

    const KvOptionEntry& ItemAt(int index) const { return *Entries[index]; }
    int IndexOfName(const std::string& text) const;
    int IndexOfValue(const std::string& text) const;
    std::string ValueToName(const std::string& text) const;
    std::string NameToValue(const std::string& text) const;

    // Implemented with the control bindings (they need the toolkit layer).
    void FillComboBox(TComboBox* box) const;
    void FillRadioGroup(TRadioGroup* group) const;
    void SelectComboBox(TComboBox* box, const std::string& text) const;
    void SelectRadioGroup(TRadioGroup* group, const std::string& text) const;

    uint32_t ValueType = 0;
    uint8_t CaseSensitivity = 0;
    int32_t Count = 0;
    KvOptionEntry** Entries = nullptr;
};

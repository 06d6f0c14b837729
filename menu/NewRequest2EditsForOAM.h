#pragma once
// The request of the Dot3 OAM information and peer tables: the list shows the
// OAM capabilities of a port as names instead of a hexadecimal bit string.
#include "kvsnmp/KvSNMPRequest2Edits.h"

#include <string>

class NewRequest2EditsForOAM : public KvSNMPRequest2Edits {
public:
    explicit NewRequest2EditsForOAM(TWinControl* owner);
    ~NewRequest2EditsForOAM() override;

    // Position of the capability variable in the request's variable list; set
    // once the list is assigned.
    int32_t CapabilityIndex = -1;

    void OnGetRow() override;
    void DecodeOamCapabilities();
};

// The capability names of a hexadecimal value text, first digit first; any
// other text is returned as it is.
std::string OamCapabilityNames(const std::string& hex);

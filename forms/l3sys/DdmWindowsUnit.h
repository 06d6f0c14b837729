#pragma once
// The transceiver diagnostics (DDM) windows: generic windows over the DDM
// tables, and the threshold request that shows a selected threshold in the
// editor in the unit the switch takes (thousandths cut off, "-" for none).
#include "kvsnmp/KvSNMPRequest2Edits.h"

#include <string>

class NewRequest2EditsForDDMThreshold : public KvSNMPRequest2Edits {
public:
    explicit NewRequest2EditsForDDMThreshold(TWinControl* owner) : KvSNMPRequest2Edits(owner) {}
    // Fills the editor from the selected row with the thresholds trimmed;
    // the controls keep the enabled state the window gave them.
    void ListViewSelectItem(TObject* sender, TListItem* item, bool selected) override;
};

// Every variable from the third on: a value text that is no number, or -1,
// becomes "-"; a number loses its last three characters (a text of three
// characters or fewer becomes empty).
void TrimThresholdTexts(KvSNMPRequest2Edits* request);

// The four windows, each shown modally and gone on return.
void ShowDdmInformationSettings(const std::string& agentAddress, float scale);
void ShowDdmStatusTable(const std::string& agentAddress, float scale);
void ShowDdmThresholdTable(const std::string& agentAddress, float scale);
void ShowDdmPortManagementTable(const std::string& agentAddress, float scale);

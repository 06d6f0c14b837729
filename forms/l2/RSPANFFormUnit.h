#pragma once
// RSPAN VLANs: source (ingress and egress) ports, redirect ports and the
// mirror group each VLAN serves. Once one VLAN serves a group, the others
// can only be given redirect ports.
#include "forms/l2/MirrorTableFormBase.h"

#include <string>
#include <vector>

class TRSPANForm : public TMirrorTableFormBase {
public:
    explicit TRSPANForm(TComponent* AOwner);

    TLabel* LabelVLAN;
    TEdit* ED_VLANID;
    TLabel* Label1;
    TEdit* MirrorIDEdit;

    TStackingPortUitForm* RedirectPorts = nullptr;

    // The columns one Set of the selected row leaves out; false (after the
    // refusal) when the mirror group ID is out of range.
    bool ColumnsLeftOut(std::vector<int>& leaveOut);

protected:
    void AddPages() override;
    void BindFields() override;
    void AddLayoutFields() override;
    void ResetFields() override;
    void RowChosen(TListItem* row) override;
    bool SetLeavesOut(std::vector<std::vector<int>>& perSet) override;
    void PagesReleased() override;

private:
    void SetSourcesUsable(bool usable);
    std::string Cell(TListItem* item, const std::string& label);
};

extern TRSPANForm* RSPANForm;

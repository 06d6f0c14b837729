/*
 * Declares the Ethernet profile window: its public controls and button handlers, the TVars column
 * map, and the hooks it overrides on the shared profile frame. The public constructor builds the
 * ingress window. The protected one takes a design, a TVars map and the egress flag, so another
 * window can reuse every method.
 */
#pragma once
// The ingress Ethernet access profile window; the egress window is its twin
// over another column order.
#include "forms/acl/AclProfileForm.h"

class TEthernetProfileForm : public TAclProfileForm {
public:
    explicit TEthernetProfileForm(TComponent* AOwner);

    TComboBox* cbbOptionVLAN;
    TEdit* edtVLANMask;
    TComboBox* cbbMacMaskState;
    TEdit* edtSrcMacMask;
    TEdit* edtDstMacMask;
    TComboBox* cbbOption8021p;
    TComboBox* cbbOptionEthType;
    TEdit* edtProfileID;
    TEdit* edtRuleEntries;

    void BT_GetClick(TObject* Sender) { RefreshClick(Sender); }
    void SetBtnClick(TObject* Sender);
    void AddBtnClick(TObject* Sender) { AddClick(Sender); }
    void BT_DeleteClick(TObject* Sender) { DeleteClick(Sender); }
    void cbbMacMaskStateChange(TObject* Sender);
    void cbbOptionVLANChange(TObject* Sender);

    void ClearEdits();
    void ResetToAddMode() { ResetEditor(); }
    bool ValidateInput();

public:
    // Variable numbers of the table's columns; -1 where the table has none.
    struct TVars {
        int Vlan, MaskState, Src, Dst, P8021, EthType, RowStatus, Owner, Entries, Name, VlanMask;
    };

protected:
    // Kept protected so that only this class and its derived classes choose the design, the map
    // and the egress flag.
    TEthernetProfileForm(TComponent* AOwner, const TAclProfileDesign& design, const TVars& vars, bool egress);

    void BindVariables() override;
    void InitialSelections() override;
    void ResetEditor() override;
    void SelectedMode() override;
    bool CheckAdd() override;
    void LeaveOut(std::vector<int>& vars) override;

private:
    void Build();
    // FVars is read by BindVariables, CheckAdd and LeaveOut, and FEgress by Build, BindVariables
    // and ValidateInput. Both are fixed at construction.
    const TVars FVars;
    const bool FEgress;
};

extern TEthernetProfileForm* EthernetProfileForm;

/*
 * Declares the IPv4 access profile window. The public constructor builds the ingress window, while
 * the protected constructor takes a design, the column indices and an egress flag, so that a
 * derived window can reuse every control and rule over another column order. The overrides are the
 * hooks that TAclProfileForm calls to bind, reset, select, check and write.
 */
#pragma once
// The ingress IPv4 access profile window; the egress window is the same
// window over another column order.
#include "forms/acl/AclProfileForm.h"

class TIPProfileForm : public TAclProfileForm {
public:
    explicit TIPProfileForm(TComponent* AOwner);

    TEdit* edtProfileID;
    TComboBox* cbbVlan;
    TEdit* edtVLANMask;
    TComboBox* cbbIpAddMaskState;
    TEdit* edtIpAddMaskSrc;
    TEdit* edtIpAddMaskDst;
    TComboBox* cbbUseDSCP;
    TComboBox* cbbUseProType;
    TComboBox* cbbICMP;
    TComboBox* cbbIGMP;
    TComboBox* cbbTCPOption;
    TComboBox* cbbUDPOption;
    TEdit* edtTCPUDPSrcMask;
    TEdit* edtTCPUDPDstPortMask;
    TComboBox* cbbTCPFlagBitOption;
    TEdit* edtTCPFlagBitMask;
    TComboBox* cbbProOption;
    TEdit* edtProtoID;
    TEdit* edtProIDMask;
    TEdit* edtSrcMacAddrMask = nullptr; // ingress only
    TEdit* edtEntries;

    // These handlers carry the design's button names and forward to the base actions.
    void BT_GetClick(TObject* Sender) { RefreshClick(Sender); }
    void BT_AddClick(TObject* Sender) { AddClick(Sender); }
    void BT_DeleteClick(TObject* Sender) { DeleteClick(Sender); }
    void cbbVlanChange(TObject* Sender);
    void cbbIpAddMaskStateChange(TObject* Sender);
    void cbbUseProTypeChange(TObject* Sender);
    void cbbTCPOptionChange(TObject* Sender);
    void cbbUDPOptionChange(TObject* Sender);
    void cbbTCPFlagBitOptionChange(TObject* Sender);
    void cbbProOptionChange(TObject* Sender);

    void ClearEditor();
    void ApplyProtocolOptions();
    bool CheckProfileFields();

public:
    // Column index of each variable in the table; the profile ID is column 0 and has no entry
    // here.
    struct TVars {
        int Vlan, MaskState, Src, Dst, Dscp, ProtoType, Icmp, Igmp, TcpOption, UdpOption, SrcPort, DstPort,
            TcpFlag, TcpFlagMask, ProOption, ProtoId, UserMask, RowStatus, Owner, SrcMac, Entries, Name,
            VlanMask;
    };

protected:
    TIPProfileForm(TComponent* AOwner, const TAclProfileDesign& design, const TVars& vars, bool egress);

    void BindVariables() override;
    void InitialSelections() override;
    void ResetEditor() override;
    void SelectedMode() override;
    bool CheckAdd() override;
    void LeaveOut(std::vector<int>& vars) override;
    void MakeReadOnly() override;
    // Answers true for every window built from this class, egress included.
    bool ReadAfterFailedAdd() const override { return true; }

private:
    void Build();
    void ApplyPortMaskRule(TComboBox* option);
    // Copied at construction and fixed for the window's lifetime, as is the egress flag.
    const TVars FVars;
    const bool FEgress;
};

extern TIPProfileForm* IPProfileForm;

/*
 * Declares the IPv6 profile window: its public controls and handlers, plus the overrides that hook
 * it into the profile-form base. TVars carries the column number of each field, so the same class
 * serves the ingress window through the public constructor and the egress window through the
 * protected one with egress set.
 */
#pragma once
// The ingress IPv6 access profile window; the egress window is the same
// window over another column order.
#include "forms/acl/AclProfileForm.h"

class TIPv6ProfileForm : public TAclProfileForm {
public:
    explicit TIPv6ProfileForm(TComponent* AOwner);

    TEdit* edtMaskID;
    TComboBox* cbxMaskClass;
    TComboBox* cbxMaskFlowlabel = nullptr; // ingress only
    TComboBox* cbxMaskState;
    TEdit* edtSrcMask;
    TEdit* edtDstMask;
    TComboBox* ProtoTypeCombo;
    TComboBox* TCPOptionCombo;
    TComboBox* UDPOptionCombo;
    TComboBox* ICMPOptionCombo;
    TEdit* SourcePortEdit;
    TEdit* DstPortEdit;
    TEdit* edtEntries;

    void GetButtonClick(TObject* Sender) { RefreshClick(Sender); }
    void AddButtonClick(TObject* Sender) { AddClick(Sender); }
    void EditButtonClick(TObject* /*Sender*/) {}
    void DeleteButtonClick(TObject* Sender) { DeleteClick(Sender); }
    // All three handlers rerun ApplyProtocolOptions, because the protocol decides which option
    // combos are enabled and the TCP or UDP option index also gates the port mask edits.
    void ProtoTypeComboChange(TObject* /*Sender*/) { ApplyProtocolOptions(); }
    void TCPOptionComboChange(TObject* /*Sender*/) { ApplyProtocolOptions(); }
    void UDPOptionComboChange(TObject* /*Sender*/) { ApplyProtocolOptions(); }
    void cbxMaskStateChange(TObject* Sender);

    void ApplyProtocolOptions();
    bool CheckProfileFields();

public:
    // The column of each field in the table; an egress window hands its own order to the protected
    // constructor.
    struct TVars {
        int Class, FlowLabel, MaskState, Src, Dst, RowStatus, Owner, Entries, Name, ProtoType, TcpOption,
            UdpOption, SrcPort, DstPort, Icmp;
    };

protected:
    TIPv6ProfileForm(TComponent* AOwner, const TAclProfileDesign& design, const TVars& vars, bool egress);

    void BindVariables() override;
    void InitialSelections() override;
    void ResetEditor() override;
    void SelectedMode() override;
    bool CheckAdd() override;
    void LeaveOut(std::vector<int>& vars) override;
    // Owner and entries follow the row selection here, as the list enables them.
    void MakeReadOnly() override {}
    void FirstReadDone(bool failed) override;
    bool CheckValues() override;
    bool ReadAfterFailedDelete() const override { return true; }
    void ShowDeleteFailure(const std::string& text) override;

private:
    void Build();
    const TVars FVars;
    // Set in the constructor before Build runs; it selects the egress layout, bindings, ID range
    // and messages.
    const bool FEgress;
};

extern TIPv6ProfileForm* IPv6ProfileForm;

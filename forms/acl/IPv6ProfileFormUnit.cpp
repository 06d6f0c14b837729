#include "forms/acl/IPv6ProfileFormUnit.h"

#include "forms/acl/AclChecks.h"
#include "forms/acl/AclRules.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_acl.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

TIPv6ProfileForm* IPv6ProfileForm = nullptr;

namespace {

const TAclProfileDesign IPv6Design = {
    IPv6ProfileVarDefs,
    706, 521, "IPv6 Mask Information",
    6, 9, 144,
    "GetButton", "EditButton", "AddButton", "DeleteButton", "Static", "Label3", "edtMaskID",
};

} // namespace

TIPv6ProfileForm::TIPv6ProfileForm(TComponent* AOwner)
    : TIPv6ProfileForm(AOwner, IPv6Design, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, false) {}

TIPv6ProfileForm::TIPv6ProfileForm(TComponent* AOwner, const TAclProfileDesign& design, const TVars& vars,
                                   bool egress)
    : TAclProfileForm(AOwner, design), FVars(vars), FEgress(egress) {
    Build();
}

void TIPv6ProfileForm::Build() {
    edtMaskID = IdEdit;
    grpProfile->SetBounds(8, 4, 590, 52);
    AddLabel(grpProfile, FEgress ? "Profile ID (1-4)" : "Profile ID (1-6)", 10, 20);
    edtMaskID->SetBounds(110, 20, 60, 21);
    AddLabel(grpProfile, "Profile Name", 250, 20);
    edtProfileName->SetBounds(330, 20, 200, 21);

    grpOption->SetBounds(8, 60, 590, 184);
    const int lx = 120, rx = 440;
    int row = 0;
    auto next = [&row] { return 20 + 28 * row++; };
    AddLabel(grpOption, "Class", 10, 20);
    cbxMaskClass = AddCombo(grpOption, "cbxMaskClass", lx, next());
    if (!FEgress) {
        AddLabel(grpOption, "Flow Label", 10, 48);
        cbxMaskFlowlabel = AddCombo(grpOption, "cbxMaskFlowlabel", lx, next());
    }
    AddLabel(grpOption, "Address Mask State", 10, 20 + 28 * row);
    cbxMaskState = AddCombo(grpOption, "cbxMaskState", lx, next());
    AddLabel(grpOption, "Source IPv6 Mask", 10, 20 + 28 * row);
    edtSrcMask = AddEdit(grpOption, "edtSrcMask", lx, next(), 220);
    AddLabel(grpOption, "Destination IPv6 Mask", 10, 20 + 28 * row);
    edtDstMask = AddEdit(grpOption, "edtDstMask", lx, next(), 220);
    AddLabel(grpOption, "Protocol Type", 10, 20 + 28 * row);
    ProtoTypeCombo = AddCombo(grpOption, "ProtoTypeCombo", lx, next());
    const char* right[] = {"TCP Option", "UDP Option", "ICMP Option", "Source Port Mask", "Desination Port Mask"};
    for (int i = 0; i < 5; ++i) AddLabel(grpOption, right[i], 350, 20 + 28 * i);
    TCPOptionCombo = AddCombo(grpOption, "TCPOptionCombo", rx, 20, 130);
    UDPOptionCombo = AddCombo(grpOption, "UDPOptionCombo", rx, 48, 130);
    ICMPOptionCombo = AddCombo(grpOption, "ICMPOptionCombo", rx, 76, 130);
    SourcePortEdit = AddEdit(grpOption, "SourcePortEdit", rx, 104, 130);
    DstPortEdit = AddEdit(grpOption, "DstPortEdit", rx, 132, 130);

    grpOther->SetBounds(8, 248, 590, 80);
    BuildOtherGroup("edtEntries", !FEgress);
    edtEntries = EntriesEdit;
    if (cbbOwner) SetReadOnly(cbbOwner);
    SetReadOnly(edtEntries);

    ProtoTypeCombo->OnChange = [this](TObject* s) { ProtoTypeComboChange(s); };
    TCPOptionCombo->OnChange = [this](TObject* s) { TCPOptionComboChange(s); };
    UDPOptionCombo->OnChange = [this](TObject* s) { UDPOptionComboChange(s); };
    cbxMaskState->OnChange = [this](TObject* s) { cbxMaskStateChange(s); };
}

void TIPv6ProfileForm::BindVariables() {
    std::vector<TAclBinding> rows = {
        {0, edtMaskID, FEgress ? "%i{n1x4l1}" : "%i{n1x6l1}"},
        {FVars.Class, cbxMaskClass},
        {FVars.MaskState, cbxMaskState},
        {FVars.Src, edtSrcMask, "%s{l32f}"},
        {FVars.Dst, edtDstMask, "%s{l32f}"},
        {FVars.RowStatus, cbbRowStatus},
        {FVars.Entries, edtEntries, "%i"},
        {FVars.Name, edtProfileName, "%s{l32}"},
        {FVars.ProtoType, ProtoTypeCombo},
        {FVars.TcpOption, TCPOptionCombo},
        {FVars.UdpOption, UDPOptionCombo},
        {FVars.SrcPort, SourcePortEdit, "%s{l4f}"},
        {FVars.DstPort, DstPortEdit, "%s{l4f}"},
        {FVars.Icmp, ICMPOptionCombo},
    };
    if (!FEgress) {
        rows.push_back({FVars.FlowLabel, cbxMaskFlowlabel});
        rows.push_back({FVars.Owner, cbbOwner});
    }
    BindInOrder(rows);
}

void TIPv6ProfileForm::InitialSelections() {
    cbxMaskClass->SetItemIndex(1);
    SelectItem(cbxMaskFlowlabel, 1);
    cbxMaskState->SetItemIndex(0);
    cbbRowStatus->SetItemIndex(3);
    SelectItem(cbbOwner, 1);
    for (TComboBox* c : {ProtoTypeCombo, TCPOptionCombo, UDPOptionCombo, ICMPOptionCombo}) c->SetItemIndex(0);
    ApplyProtocolOptions();
    cbxMaskStateChange(cbxMaskState);
}

void TIPv6ProfileForm::ResetEditor() {
    SetModeButtons(true);
    ResetValueControls(ValueControls);
    UncheckBoxes(FieldCheckBoxes);
    cbxMaskClass->SetItemIndex(1);
    SelectItem(cbxMaskFlowlabel, 1);
    cbbRowStatus->SetItemIndex(3);
    ApplyProtocolOptions();
    cbxMaskStateChange(cbxMaskState);
    UpdateCounter();
}

void TIPv6ProfileForm::SelectedMode() {
    ApplyProtocolOptions();
    cbxMaskStateChange(cbxMaskState);
    SetModeButtons(false);
}

void TIPv6ProfileForm::ApplyProtocolOptions() {
    const TAclProtocolRow* row = ProtocolRowOf(IPv6ProtocolRows, ProtoTypeCombo->ItemIndex());
    if (!row) return; // no selection: everything stays as it is
    auto set = [this](TControl* c, bool on) { on ? EnableControl(c) : DisableControl(c); };
    set(TCPOptionCombo, row->Tcp);
    set(UDPOptionCombo, row->Udp);
    set(ICMPOptionCombo, row->Icmp);
    TComboBox* option = row->Tcp ? TCPOptionCombo : row->Udp ? UDPOptionCombo : nullptr;
    ApplyMaskState(this, option ? option->ItemIndex() : 0, DstPortEdit, SourcePortEdit);
}

void TIPv6ProfileForm::cbxMaskStateChange(TObject* /*Sender*/) {
    if (cbxMaskState->ItemIndex() < 0) return;
    ApplyMaskState(this, cbxMaskState->ItemIndex(), edtDstMask, edtSrcMask);
}

bool TIPv6ProfileForm::CheckProfileFields() {
    if (edtMaskID->Text().empty())
        return Refuse(FEgress ? "IPv6 Profile ID must be set." : "IPv6 Mask ID must be set.", edtMaskID);
    if (edtProfileName->Text().empty())
        return Refuse(FEgress ? "Profile Name must be set." : "IPv6 Mask Name must be set.", edtProfileName);
    return true;
}

bool TIPv6ProfileForm::CheckAdd() {
    if (!CheckProfileFields()) return false;
    if (IsListed(0, edtMaskID->Text()))
        return Refuse("There is already a record with the same Profile ID. Please modify it.", edtMaskID);
    if (IsListed(FVars.Name, edtProfileName->Text()))
        return Refuse("There is already a record with the same Profile Name. Please modify it.", edtProfileName);
    if (cbbRowStatus->ItemIndex() != 3) return Refuse("Row Status must be createAndGo.", cbbRowStatus);
    // An enabled mask goes out whole: a short or stray text would be sent as zeros.
    for (TEdit* mask : {edtSrcMask, edtDstMask})
        if (mask->Enabled() && !CheckIPv6Text(mask->Text())) {
            if (mask->Enabled()) SetActiveControl(mask);
            return false;
        }
    for (TEdit* port : {SourcePortEdit, DstPortEdit})
        if (port->Enabled() && !CheckPortMaskText(port->Text())) {
            SetActiveControl(port);
            return false;
        }
    return true;
}

void TIPv6ProfileForm::LeaveOut(std::vector<int>& vars) { LeaveOutDisabledAndNone(vars); }

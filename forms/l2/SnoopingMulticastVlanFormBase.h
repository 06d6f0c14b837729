#pragma once
// The snooping multicast VLAN tables: per VLAN its name, source, member,
// tagged member and untagged source ports, state, source-address
// replacement, priority remapping and profile IDs. The IGMP and MLD windows
// differ only by their table of differences.
#include "forms/l2/SnoopingFormBase.h"

#include <vector>

struct TMulticastVlanKind : TSnoopingTwin {
    // The tabs of the four port lists, in the order of their columns.
    const char* PortTabs[4];
    const char* StateLabel;
    bool CheckIPv4Address; // the replacement address is a dotted IPv4 text
    bool CheckSourceConflict;
};

class TMulticastVlanForm : public TSnoopingFormBase {
public:
    TMulticastVlanForm(TComponent* AOwner, const TMulticastVlanKind& kind);

    const TMulticastVlanKind& Kind;

    TListView* LV_IGMPMulticastVlanEntry;
    TEdit* VlanIDEdit;
    TEdit* VlanNameEdit;
    TComboBox* CBoxState;
    TComboBox* CBoxType;
    TEdit* RepalceIPEdit;
    TEdit* RemapPriorityEdit;
    TComboBox* CBoxRaplacePriority;
    TEdit* ProfileIDListEdit;
    TComboBox* CBoxStatus;
    TButton* btnSet;
    TButton* btnAdd;
    TButton* btnDelete;

    // Source, member, tagged member and untagged source ports.
    TStackingPortUitForm* PortPages[4] = {};

    void FormCreate(TObject* Sender) override;
    void btnGetClick(TObject* Sender) override;
    void btnSetClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    void LV_IGMPMulticastVlanEntryClick(TObject* Sender);
    void CBoxTypeChange(TObject* Sender);

    void ResetEntryControls();
    void CheckSourcePortConflict();

private:
    void ToAddMode();
    void ForceType();
    std::vector<int> EmptyFields() const;
    bool ReplacementAddressRefused();
};

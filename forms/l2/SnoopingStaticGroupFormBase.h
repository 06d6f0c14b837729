#pragma once
// The snooping static group tables: per VLAN and group address the member
// ports the group is forwarded to. The IGMP and MLD windows differ only by
// their table of differences.
#include "forms/l2/SnoopingFormBase.h"

#include <string>

// What the IGMP and MLD windows do differently.
struct TSnoopingStaticGroupKind : TSnoopingTwin {
    const char* ListName;
    const char* VlanLabel;
    const char* AddressLabel;
    const char* AddressFormat;
    bool (*CheckAddress)(const std::string& text); // shows its own message
    const char* EmptyAddressMessage;
    const char* InvalidAddressMessage;
    bool AddPicksCreate; // else Add demands createAndGo in the status box
};

class TSnoopingStaticGroupForm : public TSnoopingFormBase {
public:
    TSnoopingStaticGroupForm(TComponent* AOwner, const TSnoopingStaticGroupKind& kind);

    const TSnoopingStaticGroupKind& Kind;

    TListView* ListView1;
    TLabel* LabelVlan;
    TEdit* VlanIDEdit;
    TLabel* LabelAddress;
    TEdit* RepalceIPEdit;
    TComboBox* CBoxStatus;
    TLabel* LabelSamples;
    TButton* btnSet;
    TButton* btnAdd;
    TButton* btnDelete;

    TStackingPortUitForm* MemberPorts = nullptr;

    void FormCreate(TObject* Sender) override;
    void btnGetClick(TObject* Sender) override;
    void btnSetClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action) override;

    void ResetEntryControls();

protected:
    // The list's click: the buttons follow the selection; a row chosen with
    // the keyboard only fills the entry.
    void ListSelectionChanged();

private:
    void ToAddMode();
    // The running read is the one a Set started.
    bool FReadAfterSet = false;
};

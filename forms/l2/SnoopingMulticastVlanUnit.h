#pragma once
// The IGMP and MLD snooping multicast VLAN tables: per VLAN its name, source,
// member, tagged member and untagged source ports, state, source-address
// replacement, priority remapping and profile IDs. One window, set for
// either protocol by its table of differences.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>
#include <vector>

class TStackingPortUitForm;

struct TMulticastVlanKind {
    const char* FormName;
    const char* Caption;
    const KvSNMPVarDef* Table;
    int Width, Height;
    const char* PortTabs[4]; // source, member, tagged member, untagged source
    const char* StateLabel;
    bool CheckIPv4Address; // the replacement address is a dotted IPv4 text
    bool CheckSourceConflict;
};

class TMulticastVlanForm : public TForm {
public:
    TMulticastVlanForm(TComponent* AOwner, const TMulticastVlanKind& kind);
    void AfterConstruction() override;

    const TMulticastVlanKind& Kind;
    TFeatureFrame Frame{this};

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
    TPageControl* PageControl1;
    TStaticText* StaticText1;
    TButton* btnGet;
    TButton* btnSet;
    TButton* btnAdd;
    TButton* btnDelete;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;
    // Source, member, tagged member and untagged source ports.
    TStackingPortUitForm* PortPages[4] = {};

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void ListSelectionChanged();
    void CBoxTypeChange(TObject* Sender);

    void ResetEntryControls();
    void CheckSourcePortConflict();

private:
    void ToAddMode();
    void ForceType();
    std::vector<int> EmptyFields() const;
    bool ReplacementAddressRefused();
};

class TIGMPMulticastVlanForm : public TMulticastVlanForm {
public:
    explicit TIGMPMulticastVlanForm(TComponent* AOwner);
};

class TmldMulticastVlanForm : public TMulticastVlanForm {
public:
    explicit TmldMulticastVlanForm(TComponent* AOwner);
};

extern TIGMPMulticastVlanForm* IGMPMulticastVlanForm;
extern TmldMulticastVlanForm* mldMulticastVlanForm;

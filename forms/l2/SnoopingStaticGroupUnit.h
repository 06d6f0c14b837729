#pragma once
// The IGMP and MLD snooping static group tables: per VLAN and group address
// the member ports the group is forwarded to. One window, set for either
// protocol by its table of differences.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>

class TStackingPortUitForm;

// What the IGMP and MLD windows do differently.
struct TSnoopingStaticGroupKind {
    const char* FormName;
    const char* Caption;
    const char* ListName;
    const KvSNMPVarDef* Table;
    int Width, Height;
    const char* VlanLabel;
    const char* AddressLabel;
    const char* AddressFormat;
    bool (*CheckAddress)(const std::string& text); // shows its own message
    const char* EmptyAddressMessage;
    const char* InvalidAddressMessage;
    bool AddPicksCreate; // else Add demands createAndGo in the status box
};

class TSnoopingStaticGroupForm : public TForm {
public:
    TSnoopingStaticGroupForm(TComponent* AOwner, const TSnoopingStaticGroupKind& kind);
    void AfterConstruction() override;

    const TSnoopingStaticGroupKind& Kind;
    TFeatureFrame Frame{this};

    TListView* ListView1;
    TLabel* LabelVlan;
    TEdit* VlanIDEdit;
    TLabel* LabelAddress;
    TEdit* RepalceIPEdit;
    TComboBox* CBoxStatus;
    TPageControl* PageControl1;
    TLabel* LabelSamples;
    TStaticText* StaticText1;
    TButton* btnGet;
    TButton* btnSet;
    TButton* btnAdd;
    TButton* btnDelete;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* MemberPorts = nullptr;

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void ListSelectionChanged();

    void ResetEntryControls();

private:
    void ToAddMode();
};

class TIGMPSnoopingStaticGroupForm : public TSnoopingStaticGroupForm {
public:
    explicit TIGMPSnoopingStaticGroupForm(TComponent* AOwner);
};

class TMLDSnoopingStaticGroupForm : public TSnoopingStaticGroupForm {
public:
    explicit TMLDSnoopingStaticGroupForm(TComponent* AOwner);
};

extern TIGMPSnoopingStaticGroupForm* IGMPSnoopingStaticGroupForm;
extern TMLDSnoopingStaticGroupForm* MLDSnoopingStaticGroupForm;

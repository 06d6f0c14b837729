#pragma once
// RSPAN VLANs: source (ingress and egress) ports, redirect ports and the
// mirror group each VLAN serves. Once one VLAN serves a group, the others
// can only be given redirect ports.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>
#include <vector>

class KvSNMPRequest2Edits;
class TStackingPortUitForm;

class TRSPANForm : public TForm {
public:
    explicit TRSPANForm(TComponent* AOwner);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TListView* ListView1;
    TLabel* LabelVLAN;
    TEdit* ED_VLANID;
    TLabel* Label1;
    TEdit* MirrorIDEdit;
    TLabel* LabelStatus;
    TComboBox* CBoxStatus;
    TPageControl* PageControl1;
    TLabel* LabelSamples;
    TStaticText* StaticText1;
    TButton* RefreshBtn;
    TButton* btnSet;
    TButton* btnAdd;
    TButton* btnDelete;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* IngressPorts = nullptr;
    TStackingPortUitForm* EgressPorts = nullptr;
    TStackingPortUitForm* RedirectPorts = nullptr;

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);

    // The columns one Set of the selected row leaves out; false (after the
    // refusal) when the mirror group ID is out of range.
    bool ColumnsLeftOut(std::vector<int>& leaveOut);

private:
    void ResetEditor();
    void AddLayout();
    void SetSourcesUsable(bool usable);
    std::string Cell(TListItem* item, const std::string& label);
};

extern TRSPANForm* RSPANForm;

#pragma once
// Link aggregation trunk groups: index, master port (typed as unit and
// port), members ticked over all stacked units, type and state. Every read
// and write waits for the agent.
#include "forms/FeatureFrame.h"

#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include <cstdint>

class TStackingPortUitForm;

class TPortTrunkForm : public TForm {
public:
    explicit TPortTrunkForm(TComponent* AOwner);

    TPanel* Panel4;
    TListView* LV_PortTrunk;
    TPanel* Panel1;
    TLabel* Label2;
    TEdit* ED_Index;
    TEdit* ED_MasterPort;
    TLabel* Label3;
    TComboBox* Combo_Type;
    TComboBox* Combo_State;
    TLabel* Label4;
    TComboBox* ComboBox1;
    TGroupBox* GroupBox1;
    TLabel* Label5;
    TEdit* UnitEdit;
    TLabel* Label6;
    TEdit* UnitPortEdit;
    TLabel* Label1;
    TEdit* ED_Name;
    TEdit* PortEdit;
    TPageControl* PageControl1;
    TPanel* Panel2;
    TButton* BT_Get;
    TButton* BT_Set;
    TButton* BT_Delete;
    TButton* SetBtn;
    TButton* BT_Close;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* MemberPorts = nullptr;
    TFeatureFrame Frame;

    void FormCreate(TObject* Sender);
    void BT_GetClick(TObject* Sender);
    void BT_SetClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void BT_DeleteClick(TObject* Sender);
    void LV_PortTrunkClick(TObject* Sender);
    void UnitEditKeyPress(TObject* Sender, char& Key);
    void Combo_StateChange(TObject* Sender);
    void BT_CloseClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void ResetEditor();
    void ToAddMode();
    // A port number above 0; the master port's flat number in m.
    bool MasterPortValid(int64_t& m);
    bool MasterPortChecked(int64_t m);
    bool MemberCountValid();
    std::string Cell(TListItem* row, const std::string& column) const;
};

extern TPortTrunkForm* PortTrunkForm;

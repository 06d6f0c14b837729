/*
 * Declares the form's controls as pointers the constructor fills, the handlers it wires, the one
 * table request and the TFeatureFrame it is made through.
 */
#pragma once
// The per-port VLAN settings of the bridge (PVID, acceptable frame types,
// ingress filtering, GVRP), written for the selected port.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TVLanPortInfomationForm : public TForm {
public:
    explicit TVLanPortInfomationForm(TComponent* AOwner);

    TPanel* Panel4;
    TListView* LV_dot1qPortVlanEntry;
    TPanel* Panel1;
    TLabel* Label1;
    TEdit* PortVLanID;
    TLabel* Label2;
    TComboBox* AcceptableFrameTypes;
    TLabel* Label3;
    TComboBox* IngressFiltering;
    TLabel* Label5;
    TComboBox* GvrpStatus;
    TPanel* Panel2;
    TStaticText* ST_Count;
    TLabel* Label4;
    TButton* RefreshBtn;
    TButton* SetBtn;
    TButton* Closebtn;
    TStatusBar* StatusBar1;

    // Set by FormCreate through Frame.AddRequest and reset to null by FormClose.
    KvSNMPRequest2Edits* Request = nullptr;
    // Built in the constructor's initializer list with the form itself.
    TFeatureFrame Frame;

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void ClosebtnClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TVLanPortInfomationForm* VLanPortInfomationForm;

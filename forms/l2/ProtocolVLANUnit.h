#pragma once
// Protocol VLAN group table: frame type and protocol value mapped to a
// group ID. Rows are added and deleted; a group ID is never edited.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class KvSNMPRequest2Edits;

class TProtocolVLANGroupForm : public TForm {
public:
    explicit TProtocolVLANGroupForm(TComponent* AOwner);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TListView* ListView1;
    TLabel* TypeLabel;
    TComboBox* TypeComboBox;
    TLabel* ValueLabel;
    TEdit* ValueEdit;
    TLabel* IDLabel;
    TEdit* IDEdit;
    TComboBox* RowComboBox;
    TLabel* SamplesLabel;
    TStaticText* Static;
    TButton* GetButton;
    TButton* AddButton;
    TButton* DeleteButton;
    TButton* btn1;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void btn1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void ResetEntry();
};

extern TProtocolVLANGroupForm* ProtocolVLANGroupForm;

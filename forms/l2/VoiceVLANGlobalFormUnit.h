#pragma once
// Global voice VLAN settings: the voice VLAN ID and state, priority, aging
// time and log state, and the voice VLAN's member and dynamic ports. The
// user edits visible copies of the ID and state; hidden bound controls keep
// the device's values, from which the order of the writes follows.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>

class KvSNMPRequest2Edits;
class TStackingPortUitForm;

class TVoiceVLANGlobalForm : public TForm {
public:
    explicit TVoiceVLANGlobalForm(TComponent* AOwner);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TLabel* Label1;
    TEdit* tepVIDEdit;
    TLabel* Label2;
    TComboBox* tempGlobalComboBox;
    TLabel* Label3;
    TEdit* PriorityEdit;
    TLabel* Label4;
    TEdit* agTimeEdit;
    TLabel* Label5;
    TComboBox* logComboBox;
    TEdit* VIDEdit;
    TComboBox* GlobalComboBox;
    TPageControl* PageControl1;
    TButton* btnGet;
    TButton* btnSet;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* VlanRequest = nullptr;
    KvSNMPRequest2Edits* SettingsRequest = nullptr;
    KvSNMPRequest2Edits* PortsRequest = nullptr;
    TStackingPortUitForm* MemberPorts = nullptr;
    TStackingPortUitForm* DynamicPorts = nullptr;

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    std::string PortIndexText() const;
    void ReadAll();
    void WriteAll();
    // The visible ID is written through the hidden bound edit, whose own
    // check never runs: the same check here, before anything is sent.
    bool CheckNewVlanId();
};

extern TVoiceVLANGlobalForm* VoiceVLANGlobalForm;

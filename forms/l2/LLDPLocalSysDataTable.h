#pragma once
// What the switch itself advertises in LLDP: chassis ID, system name and
// description, and its capabilities by name.
#include "forms/FeatureFrame.h"
#include "forms/l2/LLDPBitNames.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

// This window's own capability names by mask.
extern const TLLDPBitName LLDPLocalCapabilityNames[8];

// The name in lines of 99 characters, the rest on the last line.
std::string SystemNameHint(const std::string& name);

class TLLDPLocSysDataForm : public TForm {
public:
    explicit TLLDPLocSysDataForm(TComponent* AOwner);

    TStaticText* subtypeText;
    TStaticText* IDText;
    TStaticText* sysNameText;
    TStaticText* sysDescText;
    TStaticText* tempText1;
    TStaticText* tempText2;
    TEdit* CapSupportEdit;
    TEdit* capEnableEdit;
    TButton* GetButton;
    TButton* CloseButton;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request() const { return FRequest; }
    TFeatureFrame Frame{this};

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    // The capability texts as names and the name's hint.
    void ShowCapabilities();

private:
    KvSNMPRequest2Edits* FRequest = nullptr;
};

extern TLLDPLocSysDataForm* LLDPLocSysDataForm;

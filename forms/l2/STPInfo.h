#pragma once
// The bridge-wide spanning-tree settings: version, timers, hops, hold count,
// BPDU forwarding and NNI BPDU address. The timer relations are checked
// before anything is written; a version change while spanning tree runs
// holds the user in a timed progress window while the switch converts.
#include "forms/FeatureFrame.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TSTP_Info : public TForm {
public:
    explicit TSTP_Info(TComponent* AOwner);

    TEdit* ET_Priority;
    TEdit* ET_AgingTime;
    TEdit* ET_HelloTime;
    TEdit* ET_ForwardDelay;
    TEdit* ED_TxHoldCount;
    TComboBox* Combo_STPVersion;
    TComboBox* Combo_BPDU;
    TLabel* lblNNiBPUDU;
    TComboBox* cbbNNiBPDU;
    TLabel* lbLBD;
    TComboBox* Combo_LBD;
    TLabel* lbLBDRecover;
    TEdit* ET_LBDRecover;
    TLabel* lbMSTPState;
    TLabel* hellotimevalue;
    // The version read back after a Set.
    TLabel* lbSwitchVersion;
    TButton* BT_Get;
    TButton* BT_Set;
    TButton* Button1;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* TimerRequest() const { return FTimers; }
    KvSNMPRequest2Edits* VersionRequest() const { return FVersion; }
    KvSNMPRequest2Edits* HelloRequest() const { return FHello; }
    TFeatureFrame Frame{this};

    void FormCreate(TObject* Sender);
    void BT_GetClick(TObject* Sender);
    void BT_SetClick(TObject* Sender);
    void Combo_STPVersionChange(TObject* Sender);
    void Button1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void FollowVersion();
    void Refuse(const std::string& text);

    KvSNMPRequest2Edits* FTimers = nullptr;
    KvSNMPRequest2Edits* FVersion = nullptr;
    KvSNMPRequest2Edits* FHello = nullptr;
    KvSNMPRequest2Edits* FState = nullptr;
    KvSNMPRequest2Edits* FHelloCopy = nullptr;
    KvSNMPRequest2Edits* FMainVersion = nullptr;
};

extern TSTP_Info* STP_Info;

// What the Set refuses before anything is written, in the order it checks:
// an empty text, then the relations 2 x (Forward Delay - 100) >= Max Age
// and, when the hello time is written, Max Age >= 2 x (Hello Time + 100).
// Empty when the values may be written. Raises EConvertError for a text
// that is no integer.
std::string StpTimerRefusal(const std::string& maxHops, const std::string& maxAge,
                            const std::string& forwardDelay, const std::string& helloTime, bool writeHello);

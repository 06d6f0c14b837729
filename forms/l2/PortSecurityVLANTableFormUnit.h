/*
 * Declares the per-VLAN port security form: a list of VLAN rows, and an editor with the VLAN ID as
 * read-only text, a limit edit, a No Limit box and a clear-control combo, plus Refresh, Set, Stop
 * and Close buttons. FRequest holds the form's one request and starts null. Request() hands it out
 * unchanged, and Frame ties reads, writes and status to this form.
 */
#pragma once
// Port security per VLAN: the learned-address limit of each VLAN (-1 for
// no limit) and its clear control.
#include "forms/FeatureFrame.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TPortSecurityVLANTableForm : public TForm {
public:
    explicit TPortSecurityVLANTableForm(TComponent* AOwner);

    TListView* ListView1;
    TPanel* EditorPanel;
    TLabel* VIDLabel;
    // A static text rather than an edit, so the VLAN can only be chosen from the list and never
    // typed.
    TStaticText* VIDText;
    TEdit* MaxLearnAddressEdit;
    TComboBox* Clearcbx;
    TCheckBox* CBoxNolimit;
    TStaticText* StaticText1;
    TButton* RefreshButton;
    TButton* SetButton;
    TButton* StopButton;
    TButton* CloseButton;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request() const { return FRequest; }
    TFeatureFrame Frame{this};

    void FormCreate(TObject* Sender);
    void RefreshButtonClick(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void StopButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void CBoxNolimitClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    KvSNMPRequest2Edits* FRequest = nullptr;
};

extern TPortSecurityVLANTableForm* PortSecurityVLANTableForm;

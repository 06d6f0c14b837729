/*
 * Declares the read-only port capabilities window: its list, buttons and counter, the frame, and
 * one request kept private behind a const getter.
 */
#pragma once
// The 802.1p capabilities of each bridge port, read only.
#include "forms/FeatureFrame.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TPortCapabilities8021dForm : public TForm {
public:
    explicit TPortCapabilities8021dForm(TComponent* AOwner);

    TListView* LV_dot1dPortCapabilitiesEntry;
    TButton* RefreshBtn;
    TButton* btn1;
    TStaticText* ST_Count;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request() const { return FRequest; }
    TFeatureFrame Frame{this};

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void btn1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    // Null before FormCreate and after FormClose.
    KvSNMPRequest2Edits* FRequest = nullptr;
};

extern TPortCapabilities8021dForm* PortCapabilities8021dForm;

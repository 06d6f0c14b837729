/*
 * Holds the GARP timer window: a list of bridge ports, three timer edits, and one request shared
 * by its handlers. The frame drives reads, writes and the sample counter.
 */
#pragma once
// The GARP join, leave and leave-all timers of each bridge port.
#include "forms/FeatureFrame.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TGARPForm : public TForm {
public:
    explicit TGARPForm(TComponent* AOwner);

    TListView* LV_dot1dPortGarpEntry;
    TPanel* EditorPanel;
    TEdit* GarpJoinTime;
    TEdit* GarpLeaveTime;
    TEdit* GarpLeaveAllTime;
    TButton* RefreshBtn;
    TButton* SetBtn;
    TButton* btn1;
    TStaticText* ST_Count;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request() const { return FRequest; }
    // Runs the window's reads and writes and tracks ReadFinished, which RefreshBtnClick and the
    // list click consult.
    TFeatureFrame Frame{this};

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void btn1Click(TObject* Sender);
    void LV_dot1dPortGarpEntryClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void EnableEdits();

    // Set in FormCreate and nulled in FormClose. After closing, the refresh, set and list-click
    // handlers return at once.
    KvSNMPRequest2Edits* FRequest = nullptr;
};

extern TGARPForm* GARPForm;

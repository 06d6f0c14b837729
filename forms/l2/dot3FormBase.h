#pragma once
// What the dot3 control and pause windows share: the interface list, the
// counters of the selected interface read by a second request into a hidden
// list and shown in a results list with fixed rows, and the interval timer
// that reads them again.
#include "forms/FeatureFrame.h"
#include "forms/WindowLayout.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>
#include <vector>

struct Tdot3Shape {
    const char* FormName;
    const KvSNMPVarDef* MainDefs;
    const KvSNMPVarDef* CounterDefs;
    std::vector<const char*> CounterRows;
    int CloseSlot; // place of Close in the button column
};

class Tdot3FormBase : public TForm {
public:
    Tdot3FormBase(TComponent* AOwner, const Tdot3Shape& shape);

    TListView* ListView1;
    TListView* ListView2;
    TListView* lvChart;
    TPanel* EditorPanel;
    TComboBox* cbxInterval;
    TTimer* Timer1;
    TStaticText* StaticText1;
    // The column of buttons along the right edge.
    layout::TButtonColumn Buttons;
    TButton* btnGet;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* MainRequest() const { return FMain; }
    KvSNMPRequest2Edits* CounterRequest() const { return FCounter; }
    TFeatureFrame Frame{this};

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void cbxIntervalChange(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

protected:
    virtual void BindMain(KvSNMPRequest2Edits* request) = 0;
    virtual void AfterMainRead() = 0;
    virtual void ResetControls() = 0;
    virtual void RowChosen() {}
    virtual void AfterRowClick() {}
    void Reset();
    void ShowCounters();

    KvSNMPRequest2Edits* FMain = nullptr;
    KvSNMPRequest2Edits* FCounter = nullptr;
    // The counters' OIDs carry the index of a chosen interface.
    bool FIndexChosen = false;

private:
    const Tdot3Shape& FShape;
};

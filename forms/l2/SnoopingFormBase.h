#pragma once
// What the IGMP and MLD snooping and proxy windows share: a fixed-size
// window centred on the screen and scaled from its design size, the button
// column on the right (sample counter, Refresh, the window's own buttons,
// Close) with the status bar, and the one request that reads the window's
// table into its list, with its port pages.
#include "forms/FeatureFrame.h"
#include "forms/WindowLayout.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <cstdint>
#include <functional>
#include <initializer_list>

class TStackingPortUitForm;

// One window of an IGMP/MLD pair: its form name, design caption, table and
// design size.
struct TSnoopingTwin {
    const char* FormName;
    const char* Caption;
    const KvSNMPVarDef* Table;
    int Width, Height;
};

class TSnoopingFormBase : public TForm {
public:
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TPageControl* PageControl1 = nullptr;
    TStaticText* StaticText1 = nullptr;
    TButton* btnGet = nullptr;
    TButton* btnClose = nullptr;
    TStatusBar* StatusBar1 = nullptr;

    KvSNMPRequest2Edits* Request = nullptr;

    virtual void FormCreate(TObject* Sender) = 0;
    virtual void btnGetClick(TObject* Sender) = 0;
    void btnCloseClick(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    virtual void FormClose(TObject* Sender, TCloseAction& Action) = 0;

protected:
    static constexpr const char* NotComplete = "Get data not complete";

    TSnoopingFormBase(TComponent* AOwner, const TSnoopingTwin& twin);

    // The left edge of the button column and the width left of it.
    const int Right;
    const int Inner;

    // "Samples" with the counter, then Refresh, the given buttons and Close
    // one under the other, and the status bar; returns the "Samples" label.
    TLabel* AddButtonColumn(std::initializer_list<layout::TColumnButton> between);
    // The read flag starts clear, and closing is refused while it is.
    void RefuseClosingWhileReading();

    // A value the window only shows: a sunken static text, or an edit that
    // is disabled and read-only.
    TStaticText* ShownText(const char* name, int left, int top, int width);
    void ShowOnly(TEdit* edit);

    // In the handler guard: the request over the table, bound to the list
    // with enable-on-select; then what bind adds; the status line; the read
    // flag, set by the end of every read, after which afterEachRead (when
    // given) runs unless the window is closing; the sample counter; the
    // first read.
    void OpenTable(const KvSNMPVarDef* table, uint8_t itemType, int keyCount, TListView* list,
                   const std::function<void()>& bind, const std::function<void()>& afterEachRead = {});
    // A port selector on a new tab of PageControl1.
    TStackingPortUitForm* AddPortPage(const char* caption);
    // Binds the selector's boxes to the port-list variable, box k to port k.
    void BindPorts(int varIndex, TStackingPortUitForm* page);
    // Refresh: false, silently, while the read flag is clear or an exchange
    // is out.
    bool MayReread();
    // Reads again; false when it raised (the message is in the status line).
    bool StartReread();
};

#pragma once
// The lifecycle every feature window shares, held by the window as a member:
// its requests (stopped, waited for within a bound and deleted at close), the
// read gate with the read-finished flag, the write sequences of a table row,
// the port pages, the sample counter and the guard around each handler.
// Windows derive TForm or TBasicForm and call these from their own handlers.
#include "forms/FrameWrite.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "kvsnmp/KvSNMPVarDef.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TStackingPortUitForm;

// The value of the leading hexadecimal digits of text (either case), up to
// the first other character; 0 without a digit. Stops growing at INT64_MAX.
int64_t HexPrefixToInt(const std::string& text);

// Caption of a row-editor dialog: "<title>: <agent> (Add)" or " (Edit)".
std::string RowEditorCaption(const std::string& title, bool add);

// A refusal by these edits' own constraints names the field ("Cache
// Timeout: Please enter a number between 60 and 86400!") and leaves the
// refused text in it for the user to correct. Call it once the edits are
// bound.
void NameFields(KvSNMPRequest2Edits* request, std::vector<std::pair<TEdit*, std::string>> fields);
// The constraints' check made again before a write takes the edits' texts:
// false, after the named refusal, at the first text refused.
bool RecheckFields(KvSNMPRequest2Edits* request, std::initializer_list<TEdit*> edits);

// Selects the item of the status combo whose option has that value, in
// whichever list (full or short) the variable's options are; raises an
// Exception when the list has no such value.
void SelectStatusValue(KvSNMPRequest2Controls* request, int statusIndex, TComboBox* combo, int value);

class TFeatureFrame {
public:
    explicit TFeatureFrame(TForm* window);
    // Deletes the requests still held without waiting (their answers are
    // dropped) and releases the port pages as Close does.
    ~TFeatureFrame();
    TFeatureFrame(const TFeatureFrame&) = delete;
    TFeatureFrame& operator=(const TFeatureFrame&) = delete;

    // ---- status line: panel 0 of the bar, or the bar's own text when it has no panels
    void SetStatusBar(TStatusBar* bar);
    void ShowStatus(const std::string& text);
    // Points the request's status output at the same line.
    void ReportTo(KvSNMPRequest2Controls* request);

    // ---- requests, owned here until Close
    template <class R = KvSNMPRequest2Edits>
    R* AddRequest(const KvSNMPVarDef* table, uint8_t itemType, int keyCount) {
        auto* request = new R(FWindow);
        Adopt(request);
        KvSNMPVarList list(table, itemType, keyCount);
        request->Request.VarList = list;
        return request;
    }
    void Adopt(KvSNMPRequest2Controls* request);
    // Deletes one request now (stopped and waited for first).
    void DeleteRequest(KvSNMPRequest2Controls* request);
    // Whether the request is one of this frame's and not yet deleted.
    bool Holds(const KvSNMPRequest2Controls* request) const;

    // ---- read gate
    // The read-finished flag of windows that keep one (1 after construction
    // is the frame's default for windows that do not).
    bool ReadFinished = true;
    // Installs ReadResultHandler as the request's end-of-read event. The
    // flag is also set once none of the window's requests has an exchange
    // out, so a read that ends without the event never leaves it clear.
    void UseReadFlag(KvSNMPRequest2Controls* request);
    // The end-of-read and end-of-write handlers the flag windows install:
    // set the flag; failures go to the default report.
    KvRequestEndEvent ReadResultHandler();
    KvRequestEndEvent WriteResultHandler();
    // True when an action may start: the flag set and no exchange of the
    // request out. Otherwise shows the refusal (nothing when it is empty)
    // and returns false. After Stop it first waits, within the bound, for
    // the stopped walk to end; a window whose end-of-read handler sets the
    // flag is refused instead while the flag is still clear.
    bool Admit(KvSNMPRequest2Controls* request, const std::string& refusal);
    bool Admit(KvSNMPRequest2Controls* request, const std::string& flagRefusal,
               const std::string& busyRefusal);
    // Ends the running walk at its next answer.
    void Stop(KvSNMPRequest2Controls* request);
    // Clears the flag, makes the request active and reads; the flag is set
    // again at once when no exchange went out (a synchronous read, a read
    // refused before sending). Raises what Get raises, with the flag set.
    bool StartRead(KvSNMPRequest2Controls* request);
    static bool IsBusy(const KvSNMPRequest2Controls* request);
    // Time-out x (retries + 1) plus a margin.
    static uint64_t ExchangeBoundMs(const KvSNMPRequest2Controls* request);
    // Processes messages until the request is idle, the bound passes or the
    // window closes; false when the window is gone or closing.
    bool WaitIdle(KvSNMPRequest2Controls* request, uint64_t boundMs);

    // ---- handler guard
    // Runs a handler's body unless the window is closing. An Exception sets
    // the flag and its message goes to the status line, raw or (statusVia)
    // through that request's status template. False when the body did not
    // run to its end.
    bool Guard(const std::function<void()>& body, KvSNMPRequest2Controls* statusVia = nullptr);
    bool Closing() const { return FClosing; }

    // ---- writes (raise; run them inside Guard). The one write call: it
    // clears the flag (unless the write keeps it), makes the request active, sends the SETs the
    // description asks for with the marks put back however it ends, and reads
    // again as it says. Each SET's outcome (an asynchronous one waited for
    // within the bound) comes before the next; the first refused one ends
    // the write. True when no SET was refused; with ReadIfSent, when the
    // read was started. False too when the window closes meanwhile.
    bool Write(KvSNMPRequest2Controls* request, const TWrite& write);
    // Whether a Set now would carry at least one non-key variable.
    static bool HasSomethingToSet(const KvSNMPRequest2Controls* request);

    // Empties the edits; a text the edit constraint refuses afterwards comes
    // back to the empty text, not to one the edit held before.
    void EmptyEdits(std::initializer_list<TEdit*> edits);

    // ---- key lock: with a row selected the key edits are read-only
    void LockKeys(bool rowSelected, std::initializer_list<TEdit*> keys);

    // ---- port pages: one selector per port-list column on its own tab,
    // bound to that column with the 768 port indexes
    TStackingPortUitForm* AddPortPage(const std::string& caption, TPageControl* pages,
                                      KvSNMPRequest2Edits* request, int varIndex);
    const std::vector<TStackingPortUitForm*>& PortPages() const { return FPortPages; }
    void UncheckPortPages();
    void ReleasePortPages();

    // ---- row-editor dialogs the window creates: freed at Close (and with
    // the frame), their global pointer set to null then
    template <class D> void AdoptDialog(D* dialog, D** global = nullptr) {
        FDialogs.push_back({TComponentRef<TForm>(dialog), [global, dialog] {
                                if (global && *global == dialog) *global = nullptr;
                            }});
    }
    void ReleaseDialogs();

    // ---- sample counter: follows the list view's row count
    void BindSampleCounter(TListView* view, TStaticText* counter);
    void UpdateSampleCounter();

    // ---- close
    // Windows that refuse to close while their flag is clear.
    bool RefuseCloseWhileReading = false;
    std::string CloseRefusal = "Get data not complete";
    // The FormCloseQuery step: false (after the refusal) while reading.
    bool CloseQuery();
    // The FormClose step: clicks ignored from here on; list selection
    // cleared; every request stopped, waited for within its bound, deleted;
    // port pages and dialogs released.
    void Close(TListView* view = nullptr);

    TForm* Window() const { return FWindow; }
    // The frame of a window, null for a window without one (tests and
    // generic callers that know the window only as a form).
    static TFeatureFrame* Of(const TForm* window);
    // No exchange of any request out.
    bool Idle() const;

private:
    struct TStepOutcome {
        bool Sent;
        bool Accepted;
    };
    // One SET of a write, its answer waited for.
    TStepOutcome SendStep(KvSNMPRequest2Controls* request, const std::function<bool()>& send);
    void SettleFlag();
    // Sets the flag once the answers of the SETs a write left out are in,
    // unless one of them is followed by the request's own read.
    void SettleOnAnswers(KvSNMPRequest2Controls* request, int answers);
    bool Alive() const { return !FAlive.expired(); }

    TForm* FWindow;
    std::weak_ptr<void> FAlive;
    TComponentRef<TStatusBar> FStatusBar;
    std::vector<KvSNMPRequest2Controls*> FRequests;
    std::vector<KvSNMPRequest2Controls*> FStopped;
    std::vector<TStackingPortUitForm*> FPortPages;
    struct Dialog {
        TComponentRef<TForm> Form;
        std::function<void()> ClearGlobal;
    };
    std::vector<Dialog> FDialogs;
    TComponentRef<TListView> FCountedView;
    TComponentRef<TStaticText> FCounter;
    bool FClosing = false;
    // An end-of-read or end-of-write handler of the frame sets the flag.
    bool FKeepsFlag = false;
    KvLifetime FLifetime;
};

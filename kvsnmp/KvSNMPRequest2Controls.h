#pragma once
// A request bound to one window: drives Gets (scalar reads and table walks)
// and Sets, synchronously or through the event pump, keeps the busy flag and
// row count, and reports outcomes in the window's status line or a message
// box. Subclasses carry values into controls through the virtual steps.
#include "kvsnmp/KvSNMPRequest.h"
#include "vcl/Classes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TStatusPanel;
class TWinControl;
class KvSNMPRequest2Controls;

using KvRequestEndEvent = std::function<void(KvSNMPRequest2Controls* Sender, const KvSNMPError* E)>;

class KvSNMPRequest2Controls {
public:
    explicit KvSNMPRequest2Controls(TWinControl* AOwner);
    // Answers still outstanding are let in and dropped: nothing reaches the
    // object or its window any more.
    virtual ~KvSNMPRequest2Controls();
    KvSNMPRequest2Controls(const KvSNMPRequest2Controls&) = delete;
    KvSNMPRequest2Controls& operator=(const KvSNMPRequest2Controls&) = delete;

    KvSNMPRequest Request;
    KvRequestEndEvent OnEndGet;
    KvRequestEndEvent OnEndSet;
    // The names feature windows use for the same two events.
    KvRequestEndEvent& OnGetResult = OnEndGet;
    KvRequestEndEvent& OnSetResult = OnEndSet;
    uint8_t Mode = 1; // 0 synchronous, 1 asynchronous
    bool Busy = false;
    TComponentRef<TWinControl> Owner;
    int32_t RowCount = 0;
    int32_t MessageIndex = 0; // 0 Get, 1 Set: the status template in use
    bool RereadAfterSet = true;
    KvSNMPRequest* FilterSource = nullptr;
    std::string FilterText;

    virtual void BeforeGet() {}
    virtual void BeforeSet() {}
    virtual void OnGetRow() {}
    virtual void PrepareSet() {}
    virtual void ReportGetError(const KvSNMPError* E);
    virtual void ReportSetResult(const KvSNMPError* E);
    virtual void AfterGet() {}
    virtual void AfterSet() {}

    // A memo or a status bar (its simple text); any other object is kept as
    // the output but is written nothing.
    void SetStatusOutput(TObject* output);
    void SetStatusPanel(TStatusPanel* panel);
    bool HasStatusOutput() const { return FHasOutput; }
    // The memo or status bar written to; null when there is none or it is gone.
    TComponent* StatusOutput() const { return FOutput.Get(); }

    // One walk per request: while a walk is out, Get starts nothing and
    // returns false.
    bool Get();
    bool Set(bool reread, bool prepare, const std::string& columns,
             const std::vector<std::string>* source = nullptr);
    void ShowStatus(const std::string& text);
    void ShowSetResult(const KvSNMPError& E);

    // The continuations of asynchronous Gets (each row, and the end) and Sets.
    void OnAsyncGetRow(KvSNMPError* E);
    void OnAsyncGetDone(KvSNMPError* E);
    void OnAsyncSetDone(KvSNMPError* E);

private:
    std::string ProviderFilterText();
    bool AcceptsRow(const std::string& providerFilter);
    // Shows an accepted row; false when showing it destroyed this object.
    bool TakeRow(const std::string& providerFilter);
    // The status line when there is an output, else a message box.
    void Report(const std::string& text);
    void ShowBox(const std::string& text);
    void SetResult(const KvSNMPError& E);
    // Busy stays set while any exchange of the request is out.
    void Settle() { Busy = Request.Outstanding > 0 || Request.Walking(); }
    void EndGet(KvSNMPError* E);
    // A failed asynchronous Get step, or a Get refused before sending.
    void GetFailed(KvSNMPError* E);
    // A Set result, or a Set refused before sending.
    void SetResultEvent(KvSNMPError* E);
    // An exception raised in a continuation: it cannot reach the window.
    void ContinuationFailed(const std::exception& x, int32_t messageIndex);

protected:
    // Continuations and call-outs stop with the object.
    KvLifetime FLifetime;

private:
    TComponentRef<TComponent> FOutput;
    int FOutputPanel = -1; // panel index of a status bar, -1 for the bar or memo itself
    bool FHasOutput = false;
};

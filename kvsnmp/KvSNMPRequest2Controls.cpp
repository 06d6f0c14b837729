/*
 * Runs the request on behalf of one window. Get does a blocking walk (Mode 0) or an asynchronous
 * one through continuations (Mode 1), and Set does the same with SetSync or SetAsync. Outcomes go
 * to a memo, a status bar or one of its panels, or else a message box. Subclass steps (BeforeGet,
 * OnGetRow, AfterGet, AfterSet) run through FLifetime.Run, which skips the steps after one that
 * destroyed the object. Busy is raised when an exchange starts and recomputed by Settle, and
 * MessageIndex picks the Get (0) or Set (1) status template before each report.
 */
#include "kvsnmp/KvSNMPRequest2Controls.h"

#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

// Shown for a walk that ended without finishing.
const char* const StopText = "Stop, SNMP Request is not active.";

std::string OkText() {
    return KvSnmpErrorMessages.Entry(0);
}

} // namespace

KvSNMPRequest2Controls::KvSNMPRequest2Controls(TWinControl* AOwner) : Owner(AOwner) {}

// FLifetime ends first so no continuation reaches a half-destroyed object. Outstanding is zeroed
// because the detached answers no longer reach the request.
KvSNMPRequest2Controls::~KvSNMPRequest2Controls() {
    Busy = false;
    FLifetime.End();
    Request.Active = false;
    // Answers still under way are dropped unseen when they arrive.
    if (GlobalSnmp) GlobalSnmp->DetachCalls(&Request);
    Request.Outstanding = 0;
}

// ---------------------------------------------------------------------------
// Status output

void KvSNMPRequest2Controls::SetStatusOutput(TObject* output) {
    // FHasOutput is true for any non-null object, even one that is not a component; ShowStatus
    // then builds the line but writes it nowhere.
    FHasOutput = output != nullptr;
    FOutput = dynamic_cast<TComponent*>(output);
    FOutputPanel = -1;
}

// The panel is kept as its status bar plus an index, and ShowStatus checks the index against the
// bar's panel count at every write.
void KvSNMPRequest2Controls::SetStatusPanel(TStatusPanel* panel) {
    FHasOutput = panel != nullptr;
    FOutput = panel ? panel->StatusBar() : nullptr;
    FOutputPanel = panel ? panel->Index() : -1;
}

void KvSNMPRequest2Controls::ShowStatus(const std::string& text) {
    if (!FHasOutput) return;
    // The template comes from MessageIndex, so the caller must set that first.
    std::string line = SnmpStatusTemplates.Entry(MessageIndex);
    const std::string& title = Request.VarList.Title;
    if (title.empty()) {
        // Drops " Request:[VARLIST]." : everything after "[ERROR]" up to the
        // character that follows "[VARLIST]".
        const size_t a = line.find("[ERROR]");
        const size_t v = line.find("[VARLIST]");
        // For a template such as "[ERROR] Request:[VARLIST]. [TIME]", a is 0 and v is 16, so
        // erase(7, 19) removes indexes 7 to 25, through the "." after "[VARLIST]", leaving
        // "[ERROR] [TIME]".
        if (a != std::string::npos && v != std::string::npos && a <= v) line.erase(a + 7, v - a + 3);
    } else {
        line = FillPlaceholders(line, {{"[VARLIST]", title}});
    }
    line = FillPlaceholders(line, {{"[ERROR]", text}});
    line = FillPlaceholders(line, {{"[TIME]", FormatDateTime("hh:nn:ss", Now())}});

    // The output may be gone since it was set; nothing is written then.
    TComponent* out = FOutput.Get();
    if (!out) return;
    // A bar bound with SetStatusPanel gets its panel text; one bound with SetStatusOutput gets its
    // simple text.
    if (FOutputPanel >= 0) {
        if (auto* bar = dynamic_cast<TStatusBar*>(out); bar && FOutputPanel < bar->Panels()->Count())
            bar->Panels()->Items(FOutputPanel)->SetText(line);
    } else if (auto* memo = dynamic_cast<TMemo*>(out)) {
        memo->Lines()->Add(line);
    } else if (auto* bar = dynamic_cast<TStatusBar*>(out)) {
        bar->SetSimpleText(line);
    }
}

void KvSNMPRequest2Controls::ShowBox(const std::string& text) {
    MessageBox(Owner.Get(), text, Application->Title(), MB_OK);
}

void KvSNMPRequest2Controls::Report(const std::string& text) {
    if (FHasOutput)
        ShowStatus(text);
    else
        ShowBox(text);
}

void KvSNMPRequest2Controls::ReportGetError(const KvSNMPError* E) {
    // Resets MessageIndex so a Get error uses the Get template whoever reports it.
    MessageIndex = 0;
    Report(E->Message);
}

void KvSNMPRequest2Controls::ReportSetResult(const KvSNMPError* E) {
    SetResult(*E);
}

void KvSNMPRequest2Controls::ShowSetResult(const KvSNMPError& E) {
    SetResult(E);
}

// A failed Set always opens a message box, even when a status output exists; only success goes
// through Report.
void KvSNMPRequest2Controls::SetResult(const KvSNMPError& E) {
    MessageIndex = 1;
    if (E.Code != 0)
        ShowBox(E.Message);
    else
        Report(E.Message);
}

// ---------------------------------------------------------------------------
// Rows

std::string KvSNMPRequest2Controls::ProviderFilterText() {
    if (!FilterSource || FilterText.empty()) return std::string();
    return FilterSource->ExpandExpression(FilterText, true, '#');
}

bool KvSNMPRequest2Controls::AcceptsRow(const std::string& providerFilter) {
    // A row must pass both the provider request's filter and this request's own RowFilter.
    return Request.MatchFilter(providerFilter) && Request.MatchRowFilter();
}

bool KvSNMPRequest2Controls::TakeRow(const std::string& providerFilter) {
    // A rejected row returns true so the walk goes on. RowCount counts shown rows only, and only
    // when OnGetRow left the object alive.
    if (!AcceptsRow(providerFilter)) return true;
    return FLifetime.Run({[this] { OnGetRow(); }, [this] { ++RowCount; }});
}

// ---------------------------------------------------------------------------
// Get

bool KvSNMPRequest2Controls::Get() {
    if (Request.Walking()) return false;
    MessageIndex = 0;
    BeforeGet();
    // Expanded once for the whole blocking walk; asynchronous rows expand it again at each row.
    const std::string provider = ProviderFilterText();
    RowCount = 0;

    if (Mode == 0) {
        Busy = true;
        // Also on an exception, unless the object is gone by then.
        KvLifetime::ScopeGuard settle(FLifetime, [this] { Settle(); });
        bool ok = false;
        // Taken before the walk, so only a failure reported during this walk changes it.
        const int64_t serial = Request.ErrorSerial;
        // The walk stopped early, as it does when TakeRow finds the object destroyed, so nothing
        // of it is touched.
        if (!Request.Walk(ok, [this, &provider] { return TakeRow(provider); })) return false;
        // A failed blocking step is shown in the status line like an
        // asynchronous one. Without a line the caller, which reads the
        // result at once, decides (a menu's state read stays quiet); an
        // inactive request failed without a step and says nothing.
        const bool failed = !ok && Request.ErrorSerial != serial && FHasOutput;
        // AfterGet runs before Settle and the status. The result is true only when the object
        // survived these steps and the walk succeeded.
        return FLifetime.Run({[this] { AfterGet(); },
                              [this, ok, failed] {
                                  Settle();
                                  if (ok && FHasOutput) ShowStatus(OkText());
                                  if (failed) {
                                      KvSNMPError E = Request.LastFailure();
                                      MessageIndex = 0;
                                      ReportGetError(&E);
                                  }
                              }}) &&
               ok;
    }

    // Modes other than 0 and 1 do nothing and count as success.
    if (Mode != 1) return true;
    Busy = true;
    // An inactive request sends nothing and counts as done.
    if (!Request.Active) {
        Settle();
        return true;
    }
    KvSNMPError refusal;
    bool sent = false;
    {
        KvLifetime::ScopeGuard settle(FLifetime, [this] { Settle(); });
        // False with a refusal code of 0 means a walk of this request is still out; nothing is
        // reported then.
        sent = Request.StartWalk(
            KvContinuation(FLifetime, [this](KvSNMPError* E, KvSNMPVarList*) { OnAsyncGetRow(E); }),
            KvContinuation(FLifetime, [this](KvSNMPError* E, KvSNMPVarList*) { OnAsyncGetDone(E); }),
            &refusal);
    }
    // A send refused before anything went out is a failed step like any other.
    if (!sent && refusal.Code != 0) GetFailed(&refusal);
    return sent;
}

void KvSNMPRequest2Controls::GetFailed(KvSNMPError* E) {
    Settle();
    MessageIndex = 0;
    // A set OnEndGet replaces the default report.
    if (KvRequestEndEvent handler = OnEndGet)
        handler(this, E);
    else
        ReportGetError(E);
}

void KvSNMPRequest2Controls::OnAsyncGetRow(KvSNMPError*) {
    // The provider filter is expanded afresh for each row, so changes in the provider between
    // steps apply.
    TakeRow(ProviderFilterText());
}

void KvSNMPRequest2Controls::ContinuationFailed(const std::exception& x, int32_t messageIndex) {
    Settle();
    MessageIndex = messageIndex;
    Report(x.what());
}

void KvSNMPRequest2Controls::OnAsyncGetDone(KvSNMPError* E) {
    FLifetime.Try([this, E] { EndGet(E); }, [this](const std::exception& x) { ContinuationFailed(x, 0); });
}

void KvSNMPRequest2Controls::EndGet(KvSNMPError* E) {
    if (E->Code != 0) {
        GetFailed(E);
        return;
    }
    // A walk that ended without finishing was stopped from outside.
    const bool stopped = !E->WalkFinished;
    FLifetime.Run({[this] { AfterGet(); },
                   [this, E, stopped] {
                       Settle();
                       if (!FHasOutput) return;
                       MessageIndex = 0;
                       // With OnError set, a stopped walk goes to it as a record with Serial -1
                       // rather than to the status line.
                       if (stopped && Request.OnError) {
                           KvSNMPError stop;
                           stop.Message = StopText;
                           stop.Serial = -1;
                           KvRequestErrorEvent onError = Request.OnError;
                           onError(&Request, &stop);
                       } else {
                           ShowStatus(stopped ? std::string(StopText) : OkText());
                       }
                   },
                   [this, E] {
                       // Without a status output, OnEndGet is not called for a successful or
                       // stopped Get.
                       if (!FHasOutput) return;
                       // A copy: the handler may delete this object, and the event with it.
                       if (KvRequestEndEvent handler = OnEndGet) handler(this, E);
                   }});
}

// ---------------------------------------------------------------------------
// Set

bool KvSNMPRequest2Controls::Set(bool reread, bool prepare, const std::string& columns,
                                 const std::vector<std::string>* source) {
    // Set before BeforeSet and PrepareSet so that reports raised there use the Set template.
    MessageIndex = 1;
    RereadAfterSet = reread;
    BeforeSet();
    // PrepareSet may throw, and then nothing is sent.
    if (prepare) PrepareSet();

    if (Mode == 0) {
        Busy = true;
        // An inactive request sends nothing and fills no error record:
        // there is no outcome to show.
        const bool sent = Request.Active;
        KvSNMPError error;
        bool ok = false;
        {
            KvLifetime::ScopeGuard settle(FLifetime, [this] { Settle(); });
            Request.SetSync(ok, error, columns, source);
            // AfterSet destroyed the object: only the local ok is used.
            if (!FLifetime.Run({[this] { AfterSet(); }})) return ok;
        }
        // A successful Set without output returns here, so it also skips the reread.
        if (ok && !FHasOutput) return true;
        FLifetime.Run({[&] {
                           if (ok)
                               ShowStatus(OkText());
                           else if (sent)
                               ShowSetResult(error);
                       },
                       [this] {
                           // Only table lists are read again, and Get's result is ignored.
                           if (Request.IsTableList() && RereadAfterSet) Get();
                       }});
        return ok;
    }

    if (Mode != 1) return true;
    Busy = true;
    if (!Request.Active) {
        Settle();
        return true;
    }
    KvSNMPError refusal;
    bool sent = false;
    {
        KvLifetime::ScopeGuard settle(FLifetime, [this] { Settle(); });
        // SetAsync writes its ok into sent; values from the answer are not stored.
        Request.SetAsync(
            sent, KvContinuation(FLifetime, [this](KvSNMPError* E, KvSNMPVarList*) { OnAsyncSetDone(E); }),
            false, columns, source, &refusal);
    }
    // Refused before sending: reported as the Set's result.
    if (!sent && refusal.Code != 0) SetResultEvent(&refusal);
    return sent;
}

void KvSNMPRequest2Controls::SetResultEvent(KvSNMPError* E) {
    Settle();
    MessageIndex = 1;
    if (KvRequestEndEvent handler = OnEndSet)
        handler(this, E);
    else
        ReportSetResult(E);
}

void KvSNMPRequest2Controls::OnAsyncSetDone(KvSNMPError* E) {
    FLifetime.Try(
        [this, E] {
            // A failed Set skips AfterSet and the reread.
            if (E->Code != 0) {
                SetResultEvent(E);
                return;
            }
            // AfterSet, the result and the reread run in this order, each only while the object
            // survives the one before.
            FLifetime.Run({[this] { AfterSet(); }, [this, E] { SetResultEvent(E); },
                           [this] {
                               if (Request.IsTableList() && RereadAfterSet) Get();
                           }});
        },
        [this](const std::exception& x) { ContinuationFailed(x, 1); });
}

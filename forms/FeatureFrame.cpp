/*
 * Gives each feature window one frame that owns its requests and gates what the window may do by a
 * read flag, ReadFinished. A window-keyed map lets Of find the frame. StartRead clears the flag;
 * end-of-read handlers or SettleFlag set it again; Admit and CloseQuery refuse while it is clear.
 * Write sends a sequence of steps, leaving chosen columns out of each SET, and restores the flag
 * once the answers are in. A close can run inside a wait, so each caller checks a lifetime token
 * afterwards; Close stops, waits for and deletes each request before releasing port pages and
 * dialogs.
 */
#include "forms/FeatureFrame.h"

#include "gui/AccessMarkGuard.h"
#include "gui/MainUnitState.h"
#include "gui/RequestIdle.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvOptionList.h"
#include "platform/SysUtils.h"
#include "vcl/Dialogs.h"
#include "vcl/Graphics.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

namespace {

// One map for all frames: the constructor inserts, the destructor erases, and Of reads it.
std::map<const TForm*, TFeatureFrame*>& Frames() {
    static std::map<const TForm*, TFeatureFrame*> frames;
    return frames;
}

} // namespace

// Reads hex digits from the start up to the first other character: "1Fz" gives 31, while "" and
// "z1" give 0. The check before each step saturates at the int64_t maximum instead of overflowing.
int64_t HexPrefixToInt(const std::string& text) {
    int64_t value = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            break;
        if (value > (std::numeric_limits<int64_t>::max() - digit) / 16)
            return std::numeric_limits<int64_t>::max();
        value = value * 16 + digit;
    }
    return value;
}

// For example, title "Route" with add false gives "Route: ", then the agent address text, then "
// (Edit)".
std::string RowEditorCaption(const std::string& title, bool add) {
    return title + ": " + AgentIpText + (add ? " (Add)" : " (Edit)");
}

// Without a constraint nothing is named; otherwise FieldName gives the name paired with an edit,
// or an empty string for an edit not listed.
void NameFields(KvSNMPRequest2Edits* request, std::vector<std::pair<TEdit*, std::string>> fields) {
    if (!request->Constraint) return;
    request->Constraint->FieldName = [fields = std::move(fields)](TEdit* edit) {
        for (const auto& [field, name] : fields)
            if (field == edit) return name;
        return std::string();
    };
}

// True without a constraint; stops at the first edit whose recheck fails.
bool RecheckFields(KvSNMPRequest2Edits* request, std::initializer_list<TEdit*> edits) {
    if (!request->Constraint) return true;
    for (TEdit* edit : edits)
        if (!request->Constraint->Recheck(edit)) return false;
    return true;
}

// Maps the status number to its option name and selects that name in the combo. Throws when the
// variable has no options, the value is not among them, or the combo lacks the name.
void SelectStatusValue(KvSNMPRequest2Controls* request, int statusIndex, TComboBox* combo, int value) {
    const KvSNMPVar* var = request->Request.VarList.GetVar(statusIndex);
    const std::string wanted = std::to_string(value);
    int item = -1;
    if (var->Options) {
        const std::string name = var->Options->ValueToName(wanted);
        if (var->Options->IndexOfValue(wanted) >= 0) item = combo->Items()->IndexOf(name);
    }
    if (item < 0) throw Exception("No row status " + wanted + " for " + var->Label);
    combo->SetItemIndex(item);
}

// ---------------------------------------------------------------------------

TFeatureFrame::TFeatureFrame(TForm* window) : FWindow(window), FAlive(window->AliveToken()) {
    // A second frame for the same window takes the first one's place in the map.
    Frames()[window] = this;
}

TFeatureFrame::~TFeatureFrame() {
    Frames().erase(FWindow);
    // Ending the lifetime expires the tokens taken from it, which is how waits still running see
    // the frame as gone.
    FLifetime.End();
    for (KvSNMPRequest2Controls* request : FRequests)
        delete request;
    FRequests.clear();
    // A window destroyed without its close step (by its owner, or a test):
    // a plain delete runs no OnDestroy, so the selectors' lists go first.
    ReleasePortPages();
    ReleaseDialogs();
}

void TFeatureFrame::ReleaseDialogs() {
    std::vector<Dialog> dialogs;
    // Swapped out first, so a call back into ReleaseDialogs while a form is freed finds nothing
    // left.
    dialogs.swap(FDialogs);
    for (Dialog& dialog : dialogs) {
        dialog.ClearGlobal();
        if (TForm* form = dialog.Form.Get()) form->Free();
    }
}

// nullptr for a window without a frame.
TFeatureFrame* TFeatureFrame::Of(const TForm* window) {
    auto at = Frames().find(window);
    return at == Frames().end() ? nullptr : at->second;
}

bool TFeatureFrame::Idle() const {
    for (const KvSNMPRequest2Controls* request : FRequests)
        if (IsBusy(request)) return false;
    return true;
}

void TFeatureFrame::SetStatusBar(TStatusBar* bar) {
    FStatusBar = bar;
}

// Text goes to panel 0 when the bar has panels and is not in simple mode, otherwise to the simple
// text; without a bar the text is dropped.
void TFeatureFrame::ShowStatus(const std::string& text) {
    TStatusBar* bar = FStatusBar.Get();
    if (!bar) return;
    if (bar->Panels()->Count() > 0 && !bar->SimplePanel())
        bar->Panels()->Items(0)->SetText(text);
    else
        bar->SetSimpleText(text);
}

// Makes the same panel-or-simple choice as ShowStatus; with no bar the request gets a null output.
void TFeatureFrame::ReportTo(KvSNMPRequest2Controls* request) {
    TStatusBar* bar = FStatusBar.Get();
    if (bar && bar->Panels()->Count() > 0 && !bar->SimplePanel())
        request->SetStatusPanel(bar->Panels()->Items(0));
    else
        request->SetStatusOutput(bar);
}

// ---------------------------------------------------------------------------
// Requests

void TFeatureFrame::Adopt(KvSNMPRequest2Controls* request) {
    // A request is held once, however often it is adopted.
    if (std::find(FRequests.begin(), FRequests.end(), request) == FRequests.end())
        FRequests.push_back(request);
}

bool TFeatureFrame::Holds(const KvSNMPRequest2Controls* request) const {
    return std::find(FRequests.begin(), FRequests.end(), request) != FRequests.end();
}

void TFeatureFrame::DeleteRequest(KvSNMPRequest2Controls* request) {
    auto at = std::find(FRequests.begin(), FRequests.end(), request);
    if (at == FRequests.end()) return;
    request->Request.Active = false;
    // Returns with the request kept when the wait fails or the frame is gone. After the wait the
    // request is looked up again, since a close run inside it may have changed FRequests.
    if (!WaitIdle(request, ExchangeBoundMs(request))) return;
    at = std::find(FRequests.begin(), FRequests.end(), request);
    if (at == FRequests.end()) return;
    FRequests.erase(at);
    std::erase(FStopped, request);
    delete request;
}

// ---------------------------------------------------------------------------
// Read gate

KvRequestEndEvent TFeatureFrame::ReadResultHandler() {
    // Records that an end event sets the flag; Admit uses this to decide whether a stopped walk
    // may be waited for.
    FKeepsFlag = true;
    return FLifetime.Bind<KvSNMPRequest2Controls*, const KvSNMPError*>(
        [this](KvSNMPRequest2Controls* sender, const KvSNMPError* E) {
            ReadFinished = true;
            if (E && E->Code != 0) sender->ReportGetError(E);
        });
}

KvRequestEndEvent TFeatureFrame::WriteResultHandler() {
    FKeepsFlag = true;
    return FLifetime.Bind<KvSNMPRequest2Controls*, const KvSNMPError*>(
        [this](KvSNMPRequest2Controls* sender, const KvSNMPError* E) {
            ReadFinished = true;
            // Any error object is reported, whatever its code.
            if (E) sender->ReportSetResult(E);
        });
}

void TFeatureFrame::UseReadFlag(KvSNMPRequest2Controls* request) {
    request->OnGetResult = ReadResultHandler();
}

bool TFeatureFrame::IsBusy(const KvSNMPRequest2Controls* request) {
    // Busy while the request itself is, while PDUs are outstanding, or while a walk runs.
    return request->Busy || request->Request.Outstanding > 0 || request->Request.Walking();
}

uint64_t TFeatureFrame::ExchangeBoundMs(const KvSNMPRequest2Controls* request) {
    return RequestExchangeBoundMs(request);
}

// Waits at least 1 ms. Returns false when the wait ends with the request still busy, when the
// frame is gone, or when a request held at the start has left FRequests.
bool TFeatureFrame::WaitIdle(KvSNMPRequest2Controls* request, uint64_t boundMs) {
    // The window (and this frame with it) may be gone when the wait returns.
    const std::weak_ptr<void> frame = FLifetime.Token();
    // A close run inside the wait may delete the request: it is not looked at
    // any more then.
    const bool held = Holds(request);
    // A request that was never held is never counted as gone because it is absent.
    const auto gone = [&] { return frame.expired() || (held && !Holds(request)); };
    if (!WaitUntilRequestIdle(request, FAlive, std::max<uint64_t>(boundMs, 1), gone)) return false;
    return !gone();
}

bool TFeatureFrame::Admit(KvSNMPRequest2Controls* request, const std::string& refusal) {
    return Admit(request, refusal, refusal);
}

bool TFeatureFrame::Admit(KvSNMPRequest2Controls* request, const std::string& flagRefusal,
                          const std::string& busyRefusal) {
    // Refused at once while closing or for a null request.
    if (FClosing || !request) return false;
    // A stopped walk ends at its next answer: wait for it rather than refuse,
    // so the next read does not meet it; a window whose end-of-read handler
    // sets its flag refuses until that answer is in, as it does while reading.
    if (std::find(FStopped.begin(), FStopped.end(), request) != FStopped.end() &&
        (ReadFinished || !FKeepsFlag)) {
        if (!WaitIdle(request, ExchangeBoundMs(request))) return false;
        // Once its answer is in, the stopped request is no longer remembered.
        std::erase(FStopped, request);
    }
    // Settled first, so a flag left clear on a path with no end event does not refuse here for
    // good.
    SettleFlag();
    if (!ReadFinished) {
        // An empty refusal text refuses without a message; busyRefusal below works the same way.
        if (!flagRefusal.empty()) ShowMessage(flagRefusal);
        return false;
    }
    if (IsBusy(request)) {
        if (!busyRefusal.empty()) ShowMessage(busyRefusal);
        return false;
    }
    return true;
}

void TFeatureFrame::SettleFlag() {
    // The flag follows the reads: once nothing of the window's requests is
    // out, the read has ended, also on the paths that call no end event.
    if (ReadFinished) return;
    for (KvSNMPRequest2Controls* request : FRequests)
        if (IsBusy(request)) return;
    ReadFinished = true;
}

// Deactivates the request and remembers it, once, only while it is still busy; Admit waits for it
// before its next read.
void TFeatureFrame::Stop(KvSNMPRequest2Controls* request) {
    if (!request) return;
    request->Request.Active = false;
    if (IsBusy(request) && std::find(FStopped.begin(), FStopped.end(), request) == FStopped.end())
        FStopped.push_back(request);
}

bool TFeatureFrame::StartRead(KvSNMPRequest2Controls* request) {
    const std::weak_ptr<void> frame = FLifetime.Token();
    // Cleared before Get and set again below when nothing is left outstanding, for example when
    // Get sends nothing.
    ReadFinished = false;
    request->Request.Active = true;
    bool started = false;
    try {
        started = request->Get();
    } catch (...) {
        // On a throw the flag is restored unless Get closed the window, and the exception goes on.
        if (!frame.expired()) ReadFinished = true;
        throw;
    }
    if (frame.expired()) return started;
    if (!IsBusy(request)) ReadFinished = true;
    return started;
}

// ---------------------------------------------------------------------------
// Handler guard

bool TFeatureFrame::Guard(const std::function<void()>& body, KvSNMPRequest2Controls* statusVia) {
    // Runs nothing while closing or once Alive() is false. Returns true only when body ran through
    // and the frame survived. Only Exception is caught; its message goes to statusVia's status
    // when the frame still holds that request, otherwise to the frame's bar.
    if (FClosing || !Alive()) return false;
    const std::weak_ptr<void> frame = FLifetime.Token();
    try {
        body();
        return !frame.expired();
    } catch (const Exception& e) {
        if (frame.expired()) return false;
        ReadFinished = true;
        if (statusVia && std::find(FRequests.begin(), FRequests.end(), statusVia) != FRequests.end())
            statusVia->ShowStatus(e.Message);
        else
            ShowStatus(e.Message);
        return false;
    }
}

// ---------------------------------------------------------------------------
// Writes

bool TFeatureFrame::Write(KvSNMPRequest2Controls* request, const TWrite& write) {
    // Create or Destroy puts that status value into the status combo before any step goes out.
    if (write.Row != TWrite::TRow::Unchanged) {
        const int value =
            write.Row == TWrite::TRow::Create ? write.StatusValues.Create : write.StatusValues.Destroy;
        SelectStatusValue(request, write.StatusIndex, write.StatusCombo, value);
    }
    const std::weak_ptr<void> frame = FLifetime.Token();
    const bool held = Holds(request);
    const auto gone = [&] { return frame.expired() || (held && !Holds(request)); };
    // KeepFlag leaves ReadFinished as it is for the whole write.
    if (!write.KeepFlag) ReadFinished = false;
    request->Request.Active = true;
    bool sent = true;
    bool accepted = true;
    int leftToTheirAnswers = 0;
    try {
        // A blocking write gives the request its mode back however it ends.
        std::optional<TAccessMarkGuard> mode;
        // With Blocking, Mode is 0 for every step, so SendStep takes the Set's own return as the
        // outcome.
        if (write.Blocking) {
            mode.emplace(*request, gone);
            request->Mode = 0;
        }
        for (const TWrite::TStep& step : write.Steps) {
            TAccessMarkGuard marks(*request, gone);
            KvSNMPVarList& list = request->Request.VarList;
            // With Mark invalid the column is marked through the step's guard; any other Mark is
            // written into the variable's Access.
            const auto leaveOut = [&](int index) {
                if (write.Mark == invalid)
                    marks.Mark(index);
                else
                    list.GetVar(index)->Access = write.Mark;
            };
            // For example, KeyCount 1, four variables, and Only with Columns {2}: columns 1 and 3
            // are left out. Without Only, column 2 alone is left out.
            if (step.Only) {
                for (int i = list.KeyCount; i < list.GetCount(); ++i)
                    if (std::find(step.Columns.begin(), step.Columns.end(), i) == step.Columns.end())
                        leaveOut(i);
            } else {
                for (int index : step.Columns)
                    leaveOut(index);
            }
            if (write.LeaveOutAlso) write.LeaveOutAlso(marks);
            // A step with no settable non-key column sends nothing.
            if (!HasSomethingToSet(request)) continue;
            if (write.Then == TWrite::TThen::LibraryRereads || !write.AwaitAnswer) {
                const bool reread = write.Then == TWrite::TThen::LibraryRereads;
                sent = accepted = request->Set(reread, true, std::string());
                if (gone()) return false;
                // Sends made with a non-zero Mode are counted, and their answers are settled later
                // through SettleOnAnswers.
                if (sent && request->Mode != 0) ++leftToTheirAnswers;
                continue;
            }
            const TStepOutcome outcome = SendStep(request, write.Send);
            if (gone()) return false;
            sent = outcome.Sent;
            accepted = outcome.Accepted;
            // A refused step ends the write: the next would act on a row the
            // switch did not take and report the same failure again.
            if (!accepted || FClosing) break;
        }
    } catch (...) {
        // On a throw the flag comes back when nothing is out, and the counted answers still settle
        // it.
        if (!gone() && !IsBusy(request)) ReadFinished = true;
        if (!gone() && leftToTheirAnswers > 0) SettleOnAnswers(request, leftToTheirAnswers);
        throw;
    }
    // With KeepFlag the answers are not tracked and the flag stays as it was.
    if (leftToTheirAnswers > 0 && !write.KeepFlag) SettleOnAnswers(request, leftToTheirAnswers);
    if (FClosing) return false;
    // ReadIfSent returns true only when a SET went out and the read started. Nothing and
    // LibraryRereads return accepted, with the flag set back if the request is idle; Read returns
    // accepted after starting the read.
    switch (write.Then) {
    case TWrite::TThen::Read:
        StartRead(request);
        return accepted;
    case TWrite::TThen::ReadIfSent:
        if (!sent) break;
        // Waits for the SET's answer so the read does not meet it; a failed wait or a close
        // returns false.
        if (!WaitIdle(request, ExchangeBoundMs(request)) || FClosing) return false;
        StartRead(request);
        return true;
    case TWrite::TThen::Nothing:
    case TWrite::TThen::LibraryRereads:
        break;
    }
    if (!write.KeepFlag && !IsBusy(request)) ReadFinished = true;
    return accepted && write.Then != TWrite::TThen::ReadIfSent;
}

void TFeatureFrame::SettleOnAnswers(KvSNMPRequest2Controls* request, int answers) {
    // The SETs left to their answers: once the last is in, the flag comes
    // back unless the request reads the table again, whose end sets it. A
    // refused SET is read again by no one, and a flag left clear then would
    // keep the window refusing for good.
    auto left = std::make_shared<int>(answers);
    // Shared between answers: left counts down, and reread records whether any accepted answer
    // makes the library read the table again.
    auto reread = std::make_shared<bool>(false);
    KvRequestEndEvent previous = request->OnSetResult;
    request->OnSetResult = FLifetime.Bind<KvSNMPRequest2Controls*, const KvSNMPError*>(
        [this, left, reread, previous](KvSNMPRequest2Controls* sender, const KvSNMPError* E) {
            if (!E || E->Code == 0)
                *reread = *reread || (sender->RereadAfterSet && sender->Request.IsTableList());
            // Copied first, because assigning OnSetResult below destroys this closure and the
            // captured previous with it.
            const KvRequestEndEvent report = previous;
            if (--*left == 0) {
                if (!*reread) ReadFinished = true;
                sender->OnSetResult = report;
            }
            // Every answer still reaches the earlier handler or the default report.
            if (report)
                report(sender, E);
            else
                sender->ReportSetResult(E);
        },
        previous);
}

// Key columns never count; only a settable column from KeyCount on does.
bool TFeatureFrame::HasSomethingToSet(const KvSNMPRequest2Controls* request) {
    const KvSNMPVarList& list = request->Request.VarList;
    for (int i = list.KeyCount; i < list.GetCount(); ++i)
        if (list.IsSettable(i)) return true;
    return false;
}

TFeatureFrame::TStepOutcome TFeatureFrame::SendStep(KvSNMPRequest2Controls* request,
                                                    const std::function<bool()>& send) {
    // A custom send decides both sent and accepted by its return.
    if (send) {
        const bool accepted = send();
        return {accepted, accepted};
    }
    // With Mode 0 the Set's return is the outcome.
    if (request->Mode == 0) {
        const bool accepted = request->Set(false, true, std::string());
        return {accepted, accepted};
    }
    // The answer decides whether the next step goes out: it is caught on its
    // way to the window's own handler (or the default report).
    auto outcome = std::make_shared<int>(0); // 0 pending, 1 accepted, -1 refused
    KvRequestEndEvent previous = request->OnSetResult;
    request->OnSetResult = [outcome, previous](KvSNMPRequest2Controls* sender, const KvSNMPError* E) {
        *outcome = E && E->Code != 0 ? -1 : 1;
        if (previous)
            previous(sender, E);
        else
            sender->ReportSetResult(E);
    };
    const std::weak_ptr<void> frame = FLifetime.Token();
    const bool held = Holds(request);
    // The earlier handler goes back only while the frame lives and a held request is still held,
    // since otherwise the request may already be deleted.
    const auto restore = [&] {
        if (!frame.expired() && (!held || Holds(request))) request->OnSetResult = previous;
    };
    bool sent = false;
    try {
        sent = request->Set(false, true, std::string());
    } catch (...) {
        restore();
        throw;
    }
    // An answer not in when the wait ends leaves outcome at 0, and the step counts as refused.
    if (sent) WaitIdle(request, ExchangeBoundMs(request));
    restore();
    return {sent, sent && *outcome == 1};
}

// ---------------------------------------------------------------------------
// Key lock, port pages, sample counter

void TFeatureFrame::LockKeys(bool rowSelected, std::initializer_list<TEdit*> keys) {
    // A selected row makes the keys read-only and greys them with clBtnFace; no selected row gives
    // them back.
    for (TEdit* key : keys) {
        key->SetReadOnly(rowSelected);
        key->SetColor(rowSelected ? clBtnFace : clWindow);
    }
}

TStackingPortUitForm* TFeatureFrame::AddPortPage(const std::string& caption, TPageControl* pages,
                                                 KvSNMPRequest2Edits* request, int varIndex) {
    // The window owns the selector, and the frame tracks it so ReleasePortPages frees its lists.
    auto* selector = Create<TStackingPortUitForm>(FWindow);
    FPortPages.push_back(selector);
    AddStackingPortSheet(caption, selector, pages);
    if (request) request->BindCheckBoxes(varIndex, AllPortIndexList(), selector->PortBoxes());
    return selector;
}

void TFeatureFrame::EmptyEdits(std::initializer_list<TEdit*> edits) {
    for (TEdit* edit : edits) {
        edit->SetText("");
        // The empty text is what a refused entry comes back to now.
        for (KvSNMPRequest2Controls* request : FRequests)
            if (auto* bound = dynamic_cast<KvSNMPRequest2Edits*>(request))
                bound->Constraint->SaveLastGood(edit);
    }
}

void TFeatureFrame::UncheckPortPages() {
    for (TStackingPortUitForm* page : FPortPages)
        page->UncheckAllPorts();
}

void TFeatureFrame::ReleasePortPages() {
    std::vector<TStackingPortUitForm*> pages;
    // Swapped out first, as with dialogs; each page's lists are cleared and deleted before the
    // page itself.
    pages.swap(FPortPages);
    for (TStackingPortUitForm* page : pages) {
        if (page->PortBoxList) {
            page->PortBoxList->Clear();
            delete page->PortBoxList;
            page->PortBoxList = nullptr;
        }
        if (page->TabSheetList) {
            page->TabSheetList->Clear();
            delete page->TabSheetList;
            page->TabSheetList = nullptr;
        }
        delete page;
    }
}

void TFeatureFrame::BindSampleCounter(TListView* view, TStaticText* counter) {
    FCountedView = view;
    FCounter = counter;
    // The earlier OnChange keeps running first; the counter then follows every change and is also
    // set once here.
    TLVChangeEvent previous = view->OnChange;
    view->OnChange = FLifetime.Bind<TObject*, TListItem*, TItemChange>(
        [this, previous](TObject* sender, TListItem* item, TItemChange change) {
            if (previous) previous(sender, item, change);
            UpdateSampleCounter();
        },
        previous);
    UpdateSampleCounter();
}

void TFeatureFrame::UpdateSampleCounter() {
    TListView* view = FCountedView.Get();
    TStaticText* counter = FCounter.Get();
    if (view && counter) counter->SetCaption(std::to_string(view->Items()->Count()));
}

// ---------------------------------------------------------------------------
// Close

bool TFeatureFrame::CloseQuery() {
    // Close is allowed when the window does not refuse while reading or a close is under way; the
    // flag is settled before it is judged.
    if (!RefuseCloseWhileReading || FClosing) return true;
    SettleFlag();
    if (ReadFinished) return true;
    ShowMessage(CloseRefusal);
    return false;
}

void TFeatureFrame::Close(TListView* view) {
    if (FClosing) return;
    // Set first, so Admit, Guard and Write refuse during the waits below, and a second Close
    // returns at once.
    FClosing = true;
    if (view) view->SetSelected(nullptr);
    // One request after the other: stopped, waited for, deleted. The port
    // pages go after them, so that no late answer fills a freed box.
    while (!FRequests.empty()) {
        KvSNMPRequest2Controls* request = FRequests.front();
        request->Request.Active = false;
        // When a wait fails, the rest stays: the remaining requests, port pages and dialogs are
        // released in the destructor.
        if (!WaitIdle(request, ExchangeBoundMs(request))) return;
        FRequests.erase(FRequests.begin());
        std::erase(FStopped, request);
        delete request;
    }
    ReleasePortPages();
    ReleaseDialogs();
}

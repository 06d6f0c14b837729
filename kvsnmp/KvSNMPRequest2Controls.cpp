#include "kvsnmp/KvSNMPRequest2Controls.h"

#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

const char* const StopText = "Stop, SNMP Request is not active.";

std::string OkText() {
    return KvSnmpErrorMessages.Entry(0);
}

// Busy stays set from a send that went out until its answer arrives; an
// inactive request sends nothing and counts as done.
template <typename Send> bool SendAsync(bool& busy, bool active, Send send) {
    busy = true;
    if (!active) {
        busy = false;
        return true;
    }
    bool ok = false;
    try {
        send(ok);
    } catch (...) {
        busy = false;
        throw;
    }
    if (!ok) busy = false;
    return ok;
}

} // namespace

KvSNMPRequest2Controls::KvSNMPRequest2Controls(TWinControl* AOwner) : Owner(AOwner) {}

KvSNMPRequest2Controls::~KvSNMPRequest2Controls() {
    Busy = false;
    FDestroying = true;
    FAlive.reset();
    Request.Active = false;
    // Answers still under way are dropped unseen when they arrive.
    if (GlobalSnmp) GlobalSnmp->DetachCalls(&Request);
    Request.Outstanding = 0;
}

// ---------------------------------------------------------------------------
// Status output

void KvSNMPRequest2Controls::SetStatusOutput(TObject* output) {
    FHasOutput = output != nullptr;
    FOutput = dynamic_cast<TComponent*>(output);
    FOutputPanel = -1;
}

void KvSNMPRequest2Controls::SetStatusPanel(TStatusPanel* panel) {
    FHasOutput = panel != nullptr;
    FOutput = panel ? panel->StatusBar() : nullptr;
    FOutputPanel = panel ? panel->Index() : -1;
}

void KvSNMPRequest2Controls::ShowStatus(const std::string& text) {
    if (!FHasOutput) return;
    std::string line = SnmpStatusTemplates.Entry(MessageIndex);
    const std::string& title = Request.VarList.Title;
    if (title.empty()) {
        // Drops " Request:[VARLIST]." : everything after "[ERROR]" up to the
        // character that follows "[VARLIST]".
        const size_t a = line.find("[ERROR]");
        const size_t v = line.find("[VARLIST]");
        if (a != std::string::npos && v != std::string::npos && a <= v) line.erase(a + 7, v - a + 3);
    } else {
        line = FillPlaceholders(line, {{"[VARLIST]", title}});
    }
    line = FillPlaceholders(line, {{"[ERROR]", text}});
    line = FillPlaceholders(line, {{"[TIME]", FormatDateTime("hh:nn:ss", Now())}});

    TComponent* out = FOutput.Get();
    if (!out) return;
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
    MessageIndex = 0;
    Report(E->Message);
}

void KvSNMPRequest2Controls::ReportSetResult(const KvSNMPError* E) {
    SetResult(*E);
}

void KvSNMPRequest2Controls::ShowSetResult(const KvSNMPError& E) {
    SetResult(E);
}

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
    return Request.MatchFilter(providerFilter) && Request.MatchRowFilter();
}

bool KvSNMPRequest2Controls::TakeRow(const std::string& providerFilter) {
    if (!AcceptsRow(providerFilter)) return true;
    std::weak_ptr<int> alive = FAlive;
    OnGetRow();
    if (alive.expired()) return false;
    ++RowCount;
    return true;
}

// ---------------------------------------------------------------------------
// Get

bool KvSNMPRequest2Controls::Get() {
    std::weak_ptr<int> alive = FAlive;
    MessageIndex = 0;
    BeforeGet();
    const std::string provider = ProviderFilterText();
    RowCount = 0;

    if (Mode == 0) {
        Busy = true;
        bool ok = false;
        try {
            if (Request.IsTableList()) {
                bool first = true;
                // A failed step ends the walk: repeating it could go on forever.
                while (Request.GetSync(ok, first) && ok) {
                    if (!TakeRow(provider)) return false;
                    first = false;
                }
            } else if (Request.GetSync(ok, true), ok && !TakeRow(provider)) {
                return false;
            }
            AfterGet();
        } catch (...) {
            if (!alive.expired()) Busy = false;
            throw;
        }
        if (alive.expired()) return ok;
        Busy = false;
        if (ok && FHasOutput) ShowStatus(OkText());
        return ok;
    }

    if (Mode != 1) return true;
    return SendAsync(Busy, Request.Active, [this](bool& ok) {
        Request.GetAsync(ok, &KvSNMPRequest2Controls::OnAsyncGetDone, this, true);
    });
}

void KvSNMPRequest2Controls::OnAsyncGetDone(void* data, KvSNMPError* E, KvSNMPVarList*) {
    auto* self = static_cast<KvSNMPRequest2Controls*>(data);
    if (!self || self->FDestroying) return;
    std::weak_ptr<int> alive = self->FAlive;
    try {
        if (E->Code != 0) {
            self->Busy = false;
            self->MessageIndex = 0;
            if (KvRequestEndEvent handler = self->OnEndGet)
                handler(self, E);
            else
                self->ReportGetError(E);
            return;
        }
        const bool table = self->Request.IsTableList();
        if (table && !E->WalkFinished) {
            if (!self->TakeRow(self->ProviderFilterText())) return;
            if (self->Request.Active) {
                bool ok = false;
                self->Request.GetAsync(ok, &KvSNMPRequest2Controls::OnAsyncGetDone, self, false);
                if (!ok) self->Busy = false;
                return;
            }
            self->EndAsyncGet(E, true);
            return;
        }
        if (!table && !self->TakeRow(self->ProviderFilterText())) return;
        self->EndAsyncGet(E, false);
    } catch (const std::exception& x) {
        if (alive.expired()) return;
        self->Busy = false;
        self->MessageIndex = 0;
        self->Report(x.what());
    }
}

void KvSNMPRequest2Controls::EndAsyncGet(const KvSNMPError* E, bool stopped) {
    std::weak_ptr<int> alive = FAlive;
    AfterGet();
    if (alive.expired()) return;
    Busy = false;
    if (!FHasOutput) return;
    MessageIndex = 0;
    if (stopped && Request.OnError) {
        KvSNMPError stop;
        stop.Message = StopText;
        stop.Serial = -1;
        Request.OnError(&stop);
    } else {
        ShowStatus(stopped ? std::string(StopText) : OkText());
    }
    // A copy: the handler may delete this object, and the event with it.
    if (KvRequestEndEvent handler = OnEndGet) handler(this, E);
}

// ---------------------------------------------------------------------------
// Set

bool KvSNMPRequest2Controls::Set(bool reread, bool prepare, const std::string& columns,
                                 const std::vector<std::string>* source) {
    std::weak_ptr<int> alive = FAlive;
    MessageIndex = 1;
    RereadAfterSet = reread;
    BeforeSet();
    if (prepare) PrepareSet();

    if (Mode == 0) {
        Busy = true;
        // An inactive request sends nothing and fills no error record:
        // there is no outcome to show.
        const bool sent = Request.Active;
        KvSNMPError error;
        bool ok = false;
        try {
            Request.SetSync(ok, error, columns, source);
            AfterSet();
        } catch (...) {
            if (!alive.expired()) Busy = false;
            throw;
        }
        if (alive.expired()) return ok;
        Busy = false;
        if (ok) {
            if (!FHasOutput) return true;
            ShowStatus(OkText());
        } else if (sent) {
            ShowSetResult(error);
        }
        if (alive.expired()) return ok;
        if (Request.IsTableList() && RereadAfterSet) Get();
        return ok;
    }

    if (Mode != 1) return true;
    return SendAsync(Busy, Request.Active, [&](bool& ok) {
        Request.SetAsync(ok, &KvSNMPRequest2Controls::OnAsyncSetDone, this, false, columns, source);
    });
}

void KvSNMPRequest2Controls::OnAsyncSetDone(void* data, KvSNMPError* E, KvSNMPVarList*) {
    auto* self = static_cast<KvSNMPRequest2Controls*>(data);
    if (!self || self->FDestroying) return;
    std::weak_ptr<int> alive = self->FAlive;
    try {
        const bool failed = E->Code != 0;
        if (!failed) {
            self->AfterSet();
            if (alive.expired()) return;
        }
        self->Busy = false;
        self->MessageIndex = 1;
        if (KvRequestEndEvent handler = self->OnEndSet)
            handler(self, E);
        else
            self->ReportSetResult(E);
        if (failed || alive.expired()) return;
        if (self->Request.IsTableList() && self->RereadAfterSet) self->Get();
    } catch (const std::exception& x) {
        if (alive.expired()) return;
        self->Busy = false;
        self->Report(x.what());
    }
}

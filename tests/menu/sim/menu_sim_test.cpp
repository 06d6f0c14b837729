// Every item of the main menu clicked on the simulated switch, one test case
// per top-level branch (and one for the handlers no item names, run by name):
// each window opens as its row says (a generic window as TConfigForm, its
// caption), its first read ends with "Ok!" and no box, every page of a paged
// window reads too, a picture is written, and it closes with nothing left
// behind (window gone, no call outstanding, session version as before).
// Sibling items start their program with the argument vector; empty items
// send nothing.
//
// Handlers that do not pass yet are listed with a reason in known_<branch>.inc;
// they still run and their failure is printed, but the case passes. One that
// passes while listed fails the case, so the list only ever shrinks.
//
// VQR_MENU_HANDLERS=A1Click,B1Click restricts a run to those handlers.
#include "forms/FeatureFrame.h"
#include "gui/GUIConfigForm.h"
#include "kvsnmp/KvSNMPSession.h"
#include "main/MainUnit.h"
#include "menu/CommandRows.h"
#include "menu/MainMenuTree.h"
#include "menu/MenuBinding.h"
#include "menu/MenuRecipes.h"
#include "menu/SpecialCommands.h"
#include "platform/Help.h"
#include "platform/Process.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/main/main_fixture.h"
#include "tests/support/TestAgent.h"
#include "tests/support/sim_fixture.h"
#include "tests/support/text_fit.h"
#include "vcl/ComCtrls.h"
#include "vcl/Menus.h"
#include "vcl/VclTesting.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

using simtest::BarText;
using simtest::FindStatusBar;

namespace {

struct KnownFailure {
    const char* Handler;
    const char* Why;
};

// clang-format off
const KnownFailure KnownSystem[] = {
#include "known_system.inc"
    {nullptr, nullptr}};
const KnownFailure KnownManagement[] = {
#include "known_management.inc"
    {nullptr, nullptr}};
const KnownFailure KnownMonitoring[] = {
#include "known_monitoring.inc"
    {nullptr, nullptr}};
const KnownFailure KnownHelp[] = {
#include "known_help.inc"
    {nullptr, nullptr}};
const KnownFailure KnownLayer2[] = {
#include "known_layer2.inc"
    {nullptr, nullptr}};
const KnownFailure KnownQos[] = {
#include "known_qos.inc"
    {nullptr, nullptr}};
const KnownFailure KnownLayer3[] = {
#include "known_layer3.inc"
    {nullptr, nullptr}};
const KnownFailure KnownNetworkApplication[] = {
#include "known_network_application.inc"
    {nullptr, nullptr}};
const KnownFailure KnownSecurity[] = {
#include "known_security.inc"
    {nullptr, nullptr}};
const KnownFailure KnownOam[] = {
#include "known_oam.inc"
    {nullptr, nullptr}};
const KnownFailure KnownAcl[] = {
#include "known_acl.inc"
    {nullptr, nullptr}};
const KnownFailure KnownUnbound[] = {
#include "known_unbound.inc"
    {nullptr, nullptr}};
// clang-format on

struct Branch {
    const char* Name;    // test name and picture prefix
    const char* Caption; // of the top-level item; null: the handlers no item names
    const KnownFailure* Known;
};

void PrintTo(const Branch& b, std::ostream* os) {
    *os << b.Name;
}

const Branch Branches[] = {
    {"system", "System", KnownSystem},
    {"management", "Management", KnownManagement},
    {"monitoring", "Monitoring", KnownMonitoring},
    {"help", "Help", KnownHelp},
    {"layer2", "Layer 2 ", KnownLayer2},
    {"qos", "QoS ", KnownQos},
    {"layer3", "Layer 3", KnownLayer3},
    {"network_application", "Network Application", KnownNetworkApplication},
    {"security", "Security ", KnownSecurity},
    {"oam", "OAM", KnownOam},
    {"acl", "ACL", KnownAcl},
    {"unbound", nullptr, KnownUnbound},
};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::string Demangled(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : type.name();
}

// The status bar shown on a page: the first one whose parent chain reaches it.
TStatusBar* StatusBarOn(TComponent* owner, TWinControl* page) {
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        auto* c = owner->Components(i);
        if (auto* bar = dynamic_cast<TStatusBar*>(c)) {
            for (TWinControl* p = bar->Parent(); p; p = p->Parent())
                if (p == page) return bar;
        }
        if (TStatusBar* bar = StatusBarOn(c, page)) return bar;
    }
    return nullptr;
}

// The list of a generic table window or page: the first list view on it.
TListView* ListOn(TComponent* owner, TWinControl* page) {
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        auto* c = owner->Components(i);
        if (auto* view = dynamic_cast<TListView*>(c)) {
            if (!page) return view;
            for (TWinControl* p = view->Parent(); p; p = p->Parent())
                if (p == page) return view;
        }
        if (TListView* view = ListOn(c, page)) return view;
    }
    return nullptr;
}

// What one click came to: every check that failed, in order.
struct Outcome {
    std::string Item;
    std::string Handler;
    std::vector<std::string> Failures;
    void Fail(const std::string& why) { Failures.push_back(why); }
};

// The special commands' own expectations: the window they show, the box
// that is their answer, the sibling program they start.
struct SpecialExpectation {
    const char* Handler;
    const char* WindowClass; // null: no window
    const char* Box = nullptr;
    const char* Starts = nullptr; // page switch of the program started
};
const SpecialExpectation Specials[] = {
    {"About1Click", "TAboutForm"},
    {"Help2Click", nullptr},
    {"SecurityManagement1Click", nullptr},
    {"RefreshPanel1Click", nullptr, "Refresh panel may take a long time. Are you sure?"},
    {"Information3Click", nullptr, nullptr, "/TMIB_Info"},
};

// Feature windows whose request writes no status line: their read is over
// once the window is idle.
const char* const Unreported[] = {"IPControlTable1Click", "IPRuleCPUFilter1Click"};

bool IsUnreported(const std::string& handler) {
    for (const char* h : Unreported)
        if (Lower(handler) == Lower(h)) return true;
    return false;
}

const SpecialExpectation* SpecialOf(const std::string& handler) {
    for (const SpecialExpectation& s : Specials)
        if (Lower(handler) == Lower(s.Handler)) return &s;
    return nullptr;
}

// The program a page switch starts ("/TMIB_IFTable": MIB) and its argument
// vector for a v1 or v2c session of the fixture.
void CheckStart(const std::vector<ProgramStartRecorder::Start>& starts, const std::string& target, Outcome& o) {
    const size_t underscore = target.find('_');
    const std::string program = underscore == std::string::npos ? "" : target.substr(2, underscore - 2);
    const std::vector<std::string> args{"/I127.0.0.1", "/Rpublic", "/Wprivate", target};
    if (starts.size() != 1) {
        o.Fail(std::to_string(starts.size()) + " program(s) started, not 1");
    } else if (starts[0].Program != program || starts[0].Args != args) {
        std::string got = starts[0].Program;
        for (const std::string& a : starts[0].Args)
            got += " " + a;
        o.Fail("started \"" + got + "\"");
    }
}

class MenuOnSimulatedSwitch : public simtest::OnSimulatedSwitch<testing::TestWithParam<Branch>> {
protected:
    void SetUp() override {
        Screen->SetPixelsPerInch(96);
        H.Registry();
        SetMainMenuLoader(LoadMainMenuTree);
        Form.reset(maintest::MakeMainForm<maintest::TBareMainForm>({"/I127.0.0.1", "/Rpublic", "/Wprivate"}));
        Silent.start();
        UseSwitch();
        // The feature windows read the stack's units from the main window's table.
        Stack.emplace("enabled", Form.get());
        Application->SetTitle("VQR-7480-52P");
    }
    void TearDown() override {
        Stack.reset();
        Form.reset();
        Screen->SetPixelsPerInch(0);
    }

    // SNMPv1 with "public" and "private", as a session of the program starts.
    void UseSwitch() {
        kvtest::UseV1Defaults(200);
        DefaultSNMPSettings.Device.Port = Switch->port();
    }

    // Forms alive besides the main window.
    int FormsAlive() const {
        int n = 0;
        for (TComponent* owner : {static_cast<TComponent*>(Application), static_cast<TComponent*>(Form.get())})
            for (int i = 0; i < owner->ComponentCount(); ++i) {
                auto* f = dynamic_cast<TForm*>(owner->Components(i));
                if (f && f != Form.get()) ++n;
            }
        return n;
    }

    // Waits until the read of the shown page has ended and reports how.
    static void CheckRead(TForm* f, TWinControl* page, const std::string& what, Outcome& o, bool unreported = false) {
        auto* config = dynamic_cast<TConfigForm*>(f);
        TFeatureFrame* frame = TFeatureFrame::Of(f);
        const auto bar = [&] { return page ? StatusBarOn(f, page) : FindStatusBar(f); };
        // A generic window always reports its read; a feature window's
        // report follows the end of its exchanges.
        bool ended = bindtest::PumpUntil(
            [&] {
                if (config && (!config->CurrentRequest || config->CurrentRequest->Busy)) return false;
                if (frame && !frame->Idle()) return false;
                return !config || !BarText(bar()).empty();
            },
            {}, 8000);
        if (ended && unreported) return;
        if (ended && !config) bindtest::PumpUntil([&] { return !BarText(bar()).empty(); }, {}, 1000);
        const std::string text = BarText(bar());
        if (!ended)
            o.Fail(what + "read did not end (status \"" + text + "\")");
        else if (text.find("Ok!") == std::string::npos)
            o.Fail(what + "status \"" + text + "\"");
    }

    // A generic table shows what the switch holds: at least one row.
    static void CheckRows(TForm* f, TWinControl* page, const std::string& name, Outcome& o) {
        TListView* view = ListOn(f, page);
        if (!view || view->Items()->Count() == 0)
            o.Fail((name.empty() ? std::string() : "page \"" + name + "\": ") + "no row shown");
    }

    // Rows appended to a shown list reach its view in timed batches; the
    // picture shows them all.
    static void ShowPendingRows(TComponent* owner) {
        for (int i = 0; i < owner->ComponentCount(); ++i) {
            TComponent* c = owner->Components(i);
            if (auto* view = dynamic_cast<TListView*>(c); view && view->Items()->Count() > 0)
                view->Items()->Item(0)->MakeVisible();
            ShowPendingRows(c);
        }
    }

    // Also checks that every text of the window fits its control.
    static void SavePng(TForm* f, const std::string& name, Outcome& o) {
        ShowPendingRows(f);
        Application->ProcessMessages();
        for (const textfit::Misfit& m : textfit::Unexcepted(f, std::cout)) {
            std::ostringstream text;
            text << "text does not fit: " << m;
            o.Fail(text.str());
        }
        simtest::SaveImage(f->Widget()->grab().toImage(), name);
    }

    // What the shown window of a row must be; runs inside its modal loop and
    // ends it.
    void OnWindow(TForm* f, const TCommandRow* row, const std::string& handler, Outcome& o) {
        const std::string cls = Demangled(typeid(*f));
        const std::string png = std::string("menu_") + GetParam().Name + "_" + handler;
        if (row && (row->Family == TCommandFamily::Settings || row->Family == TCommandFamily::Table ||
                    row->Family == TCommandFamily::Paged)) {
            if (typeid(*f) != typeid(TConfigForm)) o.Fail("window class " + cls + ", not TConfigForm");
        } else if (const SpecialExpectation* s = SpecialOf(handler)) {
            if (!s->WindowClass || cls != s->WindowClass)
                o.Fail("window class " + cls + ", not " + (s->WindowClass ? s->WindowClass : "no window"));
        }
        if (row && row->Title && row->Family != TCommandFamily::Ddm) {
            const std::string caption = CommandCaption(*row, Form->AgentAddress);
            if (f->Caption() != caption) o.Fail("caption \"" + f->Caption() + "\", not \"" + caption + "\"");
        }
        // A special command's window (About) reads nothing.
        if (!SpecialOf(handler) && (!row || row->Family != TCommandFamily::Special)) {
            auto* config = dynamic_cast<TConfigForm*>(f);
            if (config && config->PageControl) {
                TPageControl* pages = config->PageControl;
                for (int i = 0; i < pages->PageCount(); ++i) {
                    if (i > 0) pages->SelectNextPage(true, false);
                    const TMenuPage* listed =
                        size_t(i) < row->Pages.size() ? row->Pages.begin() + i : nullptr;
                    const std::string name = listed ? listed->Caption : std::to_string(i);
                    CheckRead(f, pages->ActivePage(), "page \"" + name + "\": ", o);
                    if (listed && listed->ListPage) CheckRows(f, pages->ActivePage(), name, o);
                    SavePng(f, i == 0 ? png : png + "_" + std::to_string(i), o);
                }
            } else {
                CheckRead(f, nullptr, "", o, IsUnreported(handler));
                if (row && row->Family == TCommandFamily::Table) CheckRows(f, nullptr, "", o);
                SavePng(f, png, o);
            }
        } else {
            SavePng(f, png, o);
        }
        f->Close();
    }

    // Clicks one item (or, without one, runs the handler by name) and checks
    // what its row promises.
    Outcome ClickOne(TMenuItem* item, const std::string& handler) {
        Outcome o{item ? item->Name() : "(no item)", handler, {}};
        const TCommandRow* row = FindCommandRow(handler);
        const TCommandFamily family = row ? row->Family : TCommandFamily::Special;
        const bool quiet = family == TCommandFamily::Sibling || family == TCommandFamily::Empty;
        // Quiet items are clicked against a silent test agent, which logs anything sent.
        if (quiet) DefaultSNMPSettings.Device.Port = Silent.port();
        const uint8_t version = DefaultSNMPSettings.Security.Version;
        const int formsBefore = FormsAlive();
        const size_t sentBefore = Silent.log().size();

        int shown = 0;
        std::vector<std::string> boxes;
        vcl::TModalHooks hooks;
        hooks.WatchdogMs = 15000;
        hooks.OnShown = [&](TForm* f) {
            ++shown;
            if (shown > 1) {
                o.Fail("another window \"" + f->Caption() + "\" (" + Demangled(typeid(*f)) + ")");
                f->SetModalResult(mrCancel);
                return;
            }
            OnWindow(f, row, handler, o);
        };
        hooks.OnWatchdog = [&](TForm* f) { o.Fail("window \"" + f->Caption() + "\" did not close"); };
        vcl::TModalHooks previous = vcl::SetModalHooks(hooks);
        auto previousBox = vcl::SetBoxHandler([&](const vcl::TBoxRequest& b) {
            boxes.push_back(b.Text);
            return vcl::testing::SafestAnswer(b);
        });
        // Help opens its file beside the program when there is one.
        const std::string helpFile = ExecutableDirectory() + HelpFileName;
        const bool help = handler == "Help2Click" && !std::filesystem::exists(helpFile);
        if (help) std::ofstream(helpFile) << "help";
        std::vector<ProgramStartRecorder::Start> starts;
        try {
            ProgramStartRecorder recorder;
            if (!item) {
                BindMenuHandler(Form.get(), handler)(Form.get());
            } else {
                bool visible = true;
                for (TMenuItem* i = item; i && i->Parent(); i = i->Parent())
                    visible = visible && i->Visible();
                if (visible && item->Count() == 0)
                    item->Action()->trigger();
                else
                    item->Click();
            }
            starts = recorder.Starts;
        } catch (const std::exception& e) {
            o.Fail(std::string("raised: ") + e.what());
        }
        vcl::SetBoxHandler(previousBox);
        vcl::SetModalHooks(previous);
        Application->ProcessMessages();
        if (help) std::filesystem::remove(helpFile);

        const SpecialExpectation* special = SpecialOf(handler);
        for (const std::string& b : boxes)
            if (!special || !special->Box || b != special->Box) o.Fail("box \"" + b + "\"");
        if (special && special->Box && boxes.empty()) o.Fail(std::string("no box \"") + special->Box + "\"");
        int expectedWindows = 1;
        if (quiet || (special && !special->WindowClass)) expectedWindows = 0;
        if (family == TCommandFamily::Feature && row && !row->Open) o.Fail("the row opens no window yet");
        if (family == TCommandFamily::Ddm && row && !row->Ddm) o.Fail("the row names no DDM routine yet");
        if (shown != expectedWindows)
            o.Fail(std::to_string(shown) + " window(s) shown, not " + std::to_string(expectedWindows));
        if (FormsAlive() != formsBefore) o.Fail("a window is left after the command");
        if (GlobalSnmp && GlobalSnmp->PendingCalls() != 0)
            o.Fail(std::to_string(GlobalSnmp->PendingCalls()) + " call(s) still outstanding");
        if (DefaultSNMPSettings.Security.Version != version)
            o.Fail("session version " + std::to_string(DefaultSNMPSettings.Security.Version) + " after, not " +
                   std::to_string(version));
        if (quiet && Silent.log().size() != sentBefore)
            o.Fail(std::to_string(Silent.log().size() - sentBefore) + " request(s) sent");
        if (family == TCommandFamily::Sibling) {
            CheckStart(starts, row->PageSwitch ? row->PageSwitch : "", o);
        } else if (special && special->Starts) {
            CheckStart(starts, special->Starts, o);
        } else if (handler == "Help2Click") {
            const bool opened = starts.size() == 1 && !starts[0].Args.empty() && starts[0].Args.back() == helpFile;
            if (!opened) o.Fail("the help file was not opened");
        } else if (!starts.empty()) {
            o.Fail("started " + starts[0].Program);
        }
        UseSwitch();
        return o;
    }

    // The items of the branch that have a handler (its top-level item too),
    // or for the handlers no item names, their names alone.
    std::vector<std::pair<TMenuItem*, std::string>> Targets(const Branch& b) const {
        std::vector<std::pair<TMenuItem*, std::string>> out;
        if (b.Caption) {
            for (const TMenuTreeRow& r : MainMenuTreeRows) {
                if (!r.OnClick) continue;
                TMenuItem* item = Form->MainMenu1->FindItemByName(r.Name);
                if (!item) continue;
                TMenuItem* top = item;
                while (top->Parent() && top->Parent()->Parent())
                    top = top->Parent();
                if (top->Caption() == b.Caption) out.emplace_back(item, r.OnClick);
            }
            return out;
        }
        std::set<std::string> bound;
        for (const TMenuTreeRow& r : MainMenuTreeRows)
            if (r.OnClick) bound.insert(Lower(r.OnClick));
        for (const TCommandRow& r : CommandRows)
            if (!bound.count(Lower(r.Handler))) out.emplace_back(nullptr, r.Handler);
        return out;
    }

    maintest::Host H;
    maintest::MainFormPtr<maintest::TBareMainForm> Form;
    vqrtest::TestAgent Silent;
    std::optional<simtest::StackState> Stack;
};

std::set<std::string> Only() {
    std::set<std::string> only;
    const char* env = std::getenv("VQR_MENU_HANDLERS");
    std::stringstream list(env ? env : "");
    for (std::string h; std::getline(list, h, ',');)
        if (!h.empty()) only.insert(Lower(h));
    return only;
}

TEST_P(MenuOnSimulatedSwitch, EveryItemOpensReadsAndCloses) {
    const Branch& b = GetParam();
    std::map<std::string, std::string> known;
    for (const KnownFailure* k = b.Known; k->Handler; ++k)
        known[k->Handler] = k->Why;
    const std::set<std::string> only = Only();

    const auto targets = Targets(b);
    EXPECT_FALSE(targets.empty());
    int passed = 0;
    std::vector<std::string> knownFailing;
    std::vector<std::pair<long, std::string>> slowest; // milliseconds, handler
    std::set<std::string> seen;
    for (const auto& [item, handler] : targets) {
        if (!only.empty() && !only.count(Lower(handler))) continue;
        seen.insert(handler);
        const auto start = std::chrono::steady_clock::now();
        const Outcome o = ClickOne(item, handler);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        slowest.emplace_back(ms.count(), handler);
        std::string first = o.Failures.empty() ? "" : o.Failures[0];
        for (size_t i = 1; i < o.Failures.size(); ++i)
            first += "; " + o.Failures[i];
        const auto k = known.find(handler);
        if (o.Failures.empty()) {
            ++passed;
            if (k != known.end())
                ADD_FAILURE() << handler << " (" << o.Item << ") passes now: take it out of known_" << b.Name
                              << ".inc";
        } else if (k != known.end()) {
            knownFailing.push_back(handler + " (" + o.Item + "): " + k->second + " -- " + first);
        } else {
            ADD_FAILURE() << handler << " (" << o.Item << "): " << first;
        }
    }
    for (const auto& [handler, why] : known)
        if (only.empty() && !seen.count(handler))
            ADD_FAILURE() << handler << " is listed as failing but no item of the branch runs it";
    std::cout << "[ " << b.Name << " ] " << passed << " passed, " << knownFailing.size() << " known failing\n";
    std::sort(slowest.rbegin(), slowest.rend());
    std::cout << "[ " << b.Name << " ] slowest:";
    for (size_t i = 0; i < slowest.size() && i < 5; ++i)
        std::cout << " " << slowest[i].second << " " << slowest[i].first << " ms";
    std::cout << "\n";
    for (const std::string& line : knownFailing)
        std::cout << "[ KNOWN FAILING ] " << line << "\n";
}

std::string BranchName(const testing::TestParamInfo<Branch>& info) {
    return info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuOnSimulatedSwitch, testing::ValuesIn(Branches), BranchName);

} // namespace

// Every generic table window whose command names a row-status column, on the
// simulated switch: Add a row with key values no row holds, see it in the
// window's own re-read and in snmpwalk, Delete it and see it gone from both.
//
// The table pages of paged windows that create rows are tried the same way.
#include "gui/GUIConfigForm.h"
#include "gui/GUIGenerator.h"
#include "kvsnmp/KvOptionList.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "kvsnmp/KvSNMPSession.h"
#include "main/MainUnit.h"
#include "menu/CommandRows.h"
#include "menu/MainMenuTree.h"
#include "menu/MenuRecipes.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/kvsnmp/test_fixture.h"
#include "tests/main/main_fixture.h"
#include "tests/support/NetSnmpTools.h"
#include "tests/support/sim_fixture.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A generic table window, or a table page of a paged one, whose command
// names a row-status column to create and destroy rows with.
struct AddDeleteTarget {
    // Row: the command row the target came from; the test runs it to open the window.
    const TCommandRow* Row;
    int Page; // -1: the window is the table
    // Keys: how many leading variables of the request are index keys; RoundTrip fills that many
    // editor rows, in order.
    int Keys;
    // AddRow: the index, in the request's variable list, of the row-status column; its Oid is the
    // column walked before and after the add.
    int AddRow;
    // Name: the handler name, with "_page" and the page index added for pages, so page 2 of
    // handler H is "H_page2"; gtest names each case by it.
    std::string Name;
};

// gtest prints the parameter by its name.
void PrintTo(const AddDeleteTarget& t, std::ostream* os) {
    *os << t.Name;
}

// Takes each table row, and each list page of a paged row, whose add row is not negative and whose
// add value is "createAndGo". The page counter p counts every page, not only list pages, so it is
// the index TablePanel selects.
std::vector<AddDeleteTarget> AddDeleteTargets() {
    std::vector<AddDeleteTarget> targets;
    // A negative row or a null value means no status column; any add value other than
    // "createAndGo" is skipped too.
    const auto creates = [](int row, const char* value) {
        return row >= 0 && value && std::string(value) == "createAndGo";
    };
    for (const TCommandRow& r : CommandRows) {
        if (r.Family == TCommandFamily::Table && creates(r.AddRow, r.AddValue))
            targets.push_back({&r, -1, r.Keys, r.AddRow, r.Handler});
        if (r.Family == TCommandFamily::Paged) {
            int p = 0;
            for (const TMenuPage& page : r.Pages) {
                if (page.ListPage && creates(page.AddRow, page.AddValue))
                    targets.push_back({&r, p, page.Keys, page.AddRow,
                                       std::string(r.Handler) + "_page" + std::to_string(p)});
                ++p;
            }
        }
    }
    return targets;
}

// A key value to type (or the option to pick) for the n-th try, and the
// sub-identifiers it adds to the instance.
struct KeyChoice {
    std::string Text;
    int Option = -1; // drop-down item index; -1: typed
    std::vector<unsigned> Arcs;
};

// One sub-identifier per byte, led by the length unless withLength is false: "rt-7" gives
// 4.114.116.45.55.
std::vector<unsigned> OctetArcs(const std::string& octets, bool withLength) {
    std::vector<unsigned> arcs;
    if (withLength) arcs.push_back(unsigned(octets.size()));
    for (unsigned char c : octets)
        arcs.push_back(c);
    return arcs;
}

// Two uppercase hex digits of the low byte of n: 11 gives "0B", 300 gives "2C".
std::string Hex2(unsigned n) {
    static const char digits[] = "0123456789ABCDEF";
    return {digits[(n >> 4) & 15], digits[n & 15]};
}

// Whether the row's edit takes text: a write refuses what its check does.
bool Accepted(KvSNMPRequest2Edits* request, const UISnmpVar& row, const std::string& text) {
    auto* edit = dynamic_cast<TEdit*>(row.ValueCtrl);
    // Controls other than edits, and requests without a constraint, take any text.
    if (!edit || !request->Constraint) return true;
    // The candidate sits in the edit only for the check; the old text is put back after it.
    const std::string was = edit->Text();
    edit->SetText(text);
    std::string message;
    const bool accepted = request->Constraint->Accepts(edit, message);
    edit->SetText(was);
    return accepted;
}

// Builds the candidate for one key at this attempt. A drop-down picks an item; a typed key gets
// text and arcs by its syntax. No value means the target fails, with the key named.
std::optional<KeyChoice> ChooseKey(KvSNMPRequest2Edits* request, const KvSNMPVar& var, const UISnmpVar& row,
                                   int attempt, bool last) {
    KeyChoice k;
    // Attempts 0 to 5 give 7, 11, 15, 19, 23 and 27.
    unsigned n = 7 + unsigned(attempt) * 4; // unlike the rows the data holds (1, 2, ...)
    // A key with bounds of its own counts down from its top instead.
    auto* edit = dynamic_cast<TEdit*>(row.ValueCtrl);
    // When the edit's constraint is an integer type whose maximum is below n and still leaves
    // room, n becomes MaxValue minus attempt. With MaxValue 4 and MinValue 1, attempt 0 gives 4
    // and attempt 2 gives 2.
    if (const _EditConstraint_s* c =
            edit && request->Constraint ? request->Constraint->FindRecord(edit) : nullptr;
        c && (c->TypeLetter == 'i' || c->TypeLetter == 'u') && c->MaxValue < n &&
        c->MaxValue - attempt >= c->MinValue)
        n = unsigned(c->MaxValue) - unsigned(attempt);
    if (auto* box = dynamic_cast<TComboBox*>(row.ValueCtrl)) {
        if (!var.Options || box->Items()->Count() == 0) return std::nullopt;
        // Each attempt moves on by one item, wrapping round; the arc is the item's numeric value
        // from the option list, not its index.
        k.Option = attempt % box->Items()->Count();
        const std::string value = var.Options->NameToValue(box->Items()->Strings(k.Option));
        if (value.empty() || !std::all_of(value.begin(), value.end(), ::isdigit)) return std::nullopt;
        k.Arcs = {unsigned(std::stoul(value))};
        return k;
    }
    // For the last key with bit 64 of Access set, string keys leave out their length arc and
    // object-identifier keys their count arc.
    const bool implied = (var.Access & 64) != 0 && last;
    switch (var.Syntax) {
    case integer:
    case guage:
    case uinteger:
    case counter:
    case int8:
    case int16:
    case uint8:
    case uint16:
        k.Text = std::to_string(n);
        k.Arcs = {n};
        return k;
    case ipaddress:
        k.Text = "10.90.91." + std::to_string(n);
        k.Arcs = {10, 90, 91, n};
        if (!Accepted(request, row, k.Text)) { // a mask
            // The mask's last octet shrinks with each attempt: 252, 248 and 240 for attempts 0 to
            // 2.
            const unsigned last = 256u - (4u << attempt);
            k.Text = "255.255.255." + std::to_string(last);
            k.Arcs = {255, 255, 255, last};
        }
        return k;
    case macaddress:
        // Six octets with n as the last byte; the text spells the same bytes in hex.
        k.Text = "001A2B3C4F" + Hex2(n);
        k.Arcs = {0x00, 0x1A, 0x2B, 0x3C, 0x4F, n};
        return k;
    case displaystr:
        k.Text = "rt-" + std::to_string(n);
        k.Arcs = OctetArcs(k.Text, !implied);
        return k;
    case octetstr:
        k.Text = "0A0B" + Hex2(n);
        // Three octets, 0x0A, 0x0B and n, typed as hex; the instance is led by the length 3 unless
        // implied.
        k.Arcs = OctetArcs(std::string{'\x0A', '\x0B', char(n)}, !implied);
        return k;
    case objectid:
        k.Text = "1.3.6.1." + std::to_string(n);
        // Unless implied, the instance is led by the arc count: 5 for 1.3.6.1.n.
        k.Arcs = implied ? std::vector<unsigned>{1, 3, 6, 1, n} : std::vector<unsigned>{5, 1, 3, 6, 1, n};
        return k;
    case inetaddress:
        k.Text = "10.90.92." + std::to_string(n);
        // The instance carries an extra leading arc 4 before the four address octets.
        k.Arcs = {4, 10, 90, 92, n};
        return k;
    case ipv6address:
        // 32 hex digits (the first eight, 22 zeros and Hex2(n)) spell the sixteen bytes of the
        // arcs.
        k.Text = "20010DB8" + std::string(22, '0') + Hex2(n);
        k.Arcs = {0x20, 0x01, 0x0D, 0xB8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, n};
        return k;
    // Any other syntax has no candidate.
    default:
        return std::nullopt;
    }
}

class AddDeleteOnSimulatedSwitch
    : public simtest::OnSimulatedSwitch<testing::TestWithParam<AddDeleteTarget>> {
protected:
    void SetUp() override {
        Screen->SetPixelsPerInch(96);
        H.Registry();
        SetMainMenuLoader(LoadMainMenuTree);
        Form.reset(maintest::MakeMainForm<maintest::TBareMainForm>({"/I127.0.0.1", "/Rpublic", "/Wprivate"}));
        kvtest::UseV1Defaults(200);
        // Sessions are sent to the simulated switch's port.
        DefaultSNMPSettings.Device.Port = Switch->port();
        // The stack state takes the form, so it is made after Form and reset before it in
        // TearDown.
        Stack.emplace("enabled", Form.get());
        Application->SetTitle("VQR-7480-52P");
    }
    // Undoes SetUp in reverse order.
    void TearDown() override {
        Stack.reset();
        Form.reset();
        Screen->SetPixelsPerInch(0);
    }

    maintest::Host H;
    maintest::MainFormPtr<maintest::TBareMainForm> Form;
    std::optional<simtest::StackState> Stack;
};

// What went wrong in one window, in order; empty when the round trip held.
struct Trip {
    std::vector<std::string> Failures;
    void Fail(const std::string& why) { Failures.push_back(why); }
};

// A read counts as done only when the request is idle and the bar says "Ok!". An error in the bar
// keeps PumpUntil waiting until its timeout.
bool ReadDone(TSNMPListViewPanel* panel) {
    return !panel->Request->Busy && panel->MsgPanel->StatusBar->SimpleText().find("Ok!") != std::string::npos;
}

// The table panel of the window, or of its page (made the active one).
TSNMPListViewPanel* TablePanel(TForm* f, int page) {
    // Pages are advanced one at a time until the wanted one is active, at most PageCount steps.
    // The first list panel whose parent chain reaches the active page is returned.
    auto* config = dynamic_cast<TConfigForm*>(f);
    if (page < 0 || !config || !config->PageControl) return simtest::Find<TSNMPListViewPanel>(f);
    TPageControl* pages = config->PageControl;
    for (int i = 0; i < pages->PageCount() && pages->ActivePageIndex() != page; ++i)
        pages->SelectNextPage(true, false);
    for (TComponent* c : simtest::AllComponents(f))
        if (auto* panel = dynamic_cast<TSNMPListViewPanel*>(c))
            for (TWinControl* p = panel->Parent(); p; p = p->Parent())
                if (p == pages->ActivePage()) return panel;
    return nullptr;
}

void RoundTrip(TForm* f, const AddDeleteTarget& row, uint16_t port, Trip& t,
               std::vector<std::string>& boxes) {
    // Runs inside the window's modal loop. It waits for the first read and records the status
    // instances. It picks unused keys, adds through the dialog, and checks that the list grows by
    // one and the walk finds one new active row. Then it deletes that row and checks that both go
    // back. Most failures return at once; the status check and the final walk only record.
    auto* panel = TablePanel(f, row.Page);
    if (!panel) return t.Fail("no table panel");
    KvSNMPRequest2Edits* request = panel->Request;
    TListView* list = panel->TableView->ListView;
    auto status = [&] { return panel->MsgPanel->StatusBar->SimpleText(); };
    if (!bindtest::PumpUntil([&] { return ReadDone(panel); }, {}, 8000))
        return t.Fail("first read: \"" + status() + "\"");
    // Walking this column lists every row the switch holds, by instance.
    const std::string statusColumn = request->Request.VarList.GetVar(row.AddRow)->Oid;
    const std::set<std::string> before = vqrtest::columnInstances(port, statusColumn);
    // The add must raise this count by exactly one, and the delete bring it back.
    const int shown = list->Items()->Count();

    // Key values that make an instance no row has.
    TEditsPanel* editor = panel->Editor;
    std::vector<KeyChoice> keys;
    // Up to six attempts, each building the full instance from every key's arcs. One integer key
    // at attempt 0 gives "7". The first instance the switch lacks wins.
    for (int attempt = 0; attempt < 6 && keys.empty(); ++attempt) {
        std::vector<KeyChoice> tried;
        std::string instance;
        for (int k = 0; k < row.Keys; ++k) {
            std::optional<KeyChoice> c = ChooseKey(request, *request->Request.VarList.GetVar(k),
                                                   editor->Rows[k], attempt, k == row.Keys - 1);
            if (!c) return t.Fail("no key value for \"" + request->Request.VarList.GetVar(k)->Label + "\"");
            for (unsigned arc : c->Arcs)
                instance += (instance.empty() ? "" : ".") + std::to_string(arc);
            tried.push_back(*c);
        }
        if (!before.count(instance)) keys = tried;
    }
    if (keys.empty()) return t.Fail("every key tried is taken");

    // Set up before the Add click: fills each key of the dialog, then clicks its set button.
    vcl::testing::ModalDriver dialog;
    dialog.Then([&](TForm* d) {
        for (int k = 0; k < row.Keys; ++k) {
            const UISnmpVar& r = editor->Rows[k];
            if (keys[k].Option >= 0)
                static_cast<TComboBox*>(r.ValueCtrl)->SetItemIndex(keys[k].Option);
            else
                editor->SetRowText(k, keys[k].Text);
        }
        auto* own = simtest::Find<TSNMPPanel>(d);
        if (!own) {
            t.Fail("no panel in the Add dialog");
            d->Close();
            return;
        }
        own->BtnPanel->SetCheckedBtn->Click();
    });
    panel->BtnPanel->AddBtn->Click();
    // Exactly one Add dialog must have opened.
    if (dialog.Shown() != 1) return t.Fail("no Add dialog");
    // The delete question is answered by the test's box handler and never reaches boxes; any other
    // box during the add fails.
    if (!boxes.empty()) return t.Fail("Add: box \"" + boxes.front() + "\"");
    if (!bindtest::PumpUntil([&] { return !request->Busy && list->Items()->Count() == shown + 1; }, {}, 8000))
        return t.Fail("Add: " + std::to_string(list->Items()->Count()) + " rows shown, not " +
                      std::to_string(shown + 1) + " (\"" + status() + "\")");
    const std::map<std::string, std::string> statuses = vqrtest::walkColumn(port, statusColumn);
    std::set<std::string> after;
    for (const auto& [instance, value] : statuses)
        after.insert(instance);
    std::vector<std::string> added;
    // Both sets are sorted, as set_difference needs; the result holds the instances the add made.
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    if (added.size() != 1) return t.Fail("snmpwalk finds " + std::to_string(added.size()) + " new rows");
    // Made with createAndGo: a working row, not one left waiting.
    if (statuses.at(added[0]) != "INTEGER: 1")
        t.Fail("the new row " + added[0] + " has status " + statuses.at(added[0]) + ", not active");

    // The window lists rows in instance order, as the walk returns them.
    std::vector<std::vector<unsigned>> order;
    // Sorted as strings, "10" would come before "9". Parsed into arc vectors, the instances sort
    // numerically (9 before 10), which is the list's order.
    for (const std::string& s : after) {
        std::vector<unsigned> arcs;
        std::istringstream in(s);
        for (std::string a; std::getline(in, a, '.');)
            arcs.push_back(unsigned(std::stoul(a)));
        order.push_back(arcs);
    }
    std::sort(order.begin(), order.end());
    std::vector<unsigned> mine;
    {
        std::istringstream in(added[0]);
        for (std::string a; std::getline(in, a, '.');)
            mine.push_back(unsigned(std::stoul(a)));
    }
    // The new row's place in that order is the list item to select.
    const int index = int(std::find(order.begin(), order.end(), mine) - order.begin());
    vcl::testing::ClickListItem(list, index);
    // Delete asks "Are you sure to delete it?", which the box handler answers with OK.
    panel->BtnPanel->DeleteBtn->Click();
    if (!bindtest::PumpUntil([&] { return !request->Busy && list->Items()->Count() == shown; }, {}, 8000))
        return t.Fail("Delete: " + std::to_string(list->Items()->Count()) + " rows shown, not " +
                      std::to_string(shown) + " (\"" + status() + "\")");
    // The walk must match the instances from before the add exactly.
    if (vqrtest::columnInstances(port, statusColumn) != before)
        t.Fail("snmpwalk still finds the row " + added[0]);
}

// Every box but the delete question is recorded and given the safest answer. The modal driver runs
// RoundTrip on the window the command opens, then closes it.
TEST_P(AddDeleteOnSimulatedSwitch, AddedRowIsShownThenDeleted) {
    const AddDeleteTarget& target = GetParam();
    Trip t;
    std::vector<std::string> boxes;
    auto previousBox = vcl::SetBoxHandler([&](const vcl::TBoxRequest& b) {
        if (b.Text == "Are you sure to delete it?") return int(mrOk);
        boxes.push_back(b.Text);
        return vcl::testing::SafestAnswer(b);
    });
    vcl::testing::ModalDriver modal(30000);
    modal.Then([&](TForm* f) {
        RoundTrip(f, target, Switch->port(), t, boxes);
        f->Close();
    });
    RunCommandRow(Form.get(), *target.Row);
    // The earlier box handler is restored before the results are judged.
    vcl::SetBoxHandler(previousBox);
    if (modal.Shown() != 1) t.Fail("the window did not open");
    for (const std::string& b : boxes)
        t.Fail("box \"" + b + "\"");
    std::string said;
    // All failures are joined with "; " into one message.
    for (const std::string& f : t.Failures)
        said += (said.empty() ? "" : "; ") + f;
    EXPECT_TRUE(t.Failures.empty()) << target.Name << ": " << said;
}

std::string TargetName(const testing::TestParamInfo<AddDeleteTarget>& info) {
    return info.param.Name;
}

// One case per target, named by its Name.
INSTANTIATE_TEST_SUITE_P(Generic, AddDeleteOnSimulatedSwitch, testing::ValuesIn(AddDeleteTargets()),
                         TargetName);

} // namespace

// Every feature window that adds and deletes rows, on the simulated switch:
// the window's own fields filled with valid values, Add, the new row in the
// window's re-read and in snmpwalk of its status column, the row selected,
// Delete, and the row gone from both.
//
// A new window is one line in the table at the end of this file:
//   {"name", "MenuHandler1Click", Opens<TWindow, &WindowPointer>, "ListView",
//    {{"Field", "text"}, ...}, "AddButton", "DeleteButton", "<status column OID>", column, "cell text"},
// the new row being the one whose cell in that column shows the text (null:
// the row in its instance's place); InDialog(row, fields, "Button") when
// Add opens a dialog; Kept(row, "INTEGER: 3") when the new row's status
// column reads the kept value of a valid/invalid table, not active. A
// field's text goes into an edit, or picks the combo box item of that text
// ("#n": the item at n); "+Box" checks a check box,
// "@port" the first port of the window's port page; "?Name" is filled only
// where the window has that field.
#include "forms/FeatureFrame.h"
#include "forms/acl/CPUFilterEthernetRuleUnit.h"
#include "forms/acl/CPUFilterIPRuleUnit.h"
#include "forms/acl/CPUFilterIPV6RuleUnit.h"
#include "forms/acl/CPUFilterPktCntRuleUnit.h"
#include "forms/acl/EgressACLEthernetRuleFormUnit.h"
#include "forms/acl/EgressACLIPV4RuleFormUnit.h"
#include "forms/acl/EgressACLPortGroupFormUnit.h"
#include "forms/acl/EgressEthernetProfileFormUnit.h"
#include "forms/acl/EgressIPv6ProfileFormUnit.h"
#include "forms/acl/EgressIPv6RuleFormUnit.h"
#include "forms/acl/EgresssACLIPv4ProfileFormUnit.h"
#include "forms/acl/EthernetProfileFormUnit.h"
#include "forms/acl/EthernetProfileRuleUnit.h"
#include "forms/acl/IPProfileFormUnit.h"
#include "forms/acl/IPProfileRuleUnit.h"
#include "forms/acl/IPv6ProfileFormUnit.h"
#include "forms/acl/IPv6ProfileRuleFormUnit.h"
#include "forms/acl/PktContentProfileFormUnit.h"
#include "forms/acl/PktContentRuleFormUnit.h"
#include "forms/l2/IGMPMulticastVlanUnit.h"
#include "forms/l2/IGMPSnoopingStaticGroupUnit.h"
#include "forms/l2/MLDMulticastVlanUnit.h"
#include "forms/l2/MLDSnoopingStaticGroupUnit.h"
#include "forms/l2/MSTPPortinstanceUnit.h"
#include "forms/l2/MirrorgroupFormunit.h"
#include "forms/l2/MulticastFilterInformationFormUnit.h"
#include "forms/l2/MultipAuthGuestVlanFormUnit.h"
#include "forms/l2/NLBMulticastFDBFormUnit.h"
#include "forms/l2/PortTrunk.h"
#include "forms/l2/PrivateVLANUnit.h"
#include "forms/l2/ProtocolVLANUnit.h"
#include "forms/l2/RSPANFFormUnit.h"
#include "forms/l2/SecondaryVLANUnit.h"
#include "forms/l2/UnicastFilterInformationFormUnit.h"
#include "forms/l2/VlanStaticFormUnit.h"
#include "forms/l3sys/ARPIPV6ControlFormUnit.h"
#include "forms/l3sys/ARPSpoofingPreventMgmtFormUnit.h"
#include "forms/l3sys/DNSCtrlFormUnit.h"
#include "forms/l3sys/FilterDHCPPermitFormUnit.h"
#include "forms/l3sys/IPCtrlUnit.h"
#include "forms/l3sys/IPMACBindingFormUnit.h"
#include "forms/l3sys/IPStaticRouteUnit.h"
#include "forms/l3sys/IPv6MACBindingFormUnit.h"
#include "forms/l3sys/Ipv6StaticRouteUnit.h"
#include "forms/l3sys/LoginMethodListUnit.h"
#include "forms/l3sys/PolicyRouteFormUnit.h"
#include "forms/l3sys/RouteRedistributFormUnit.h"
#include "forms/l3sys/ServerGroupUnit.h"
#include "forms/l3sys/ServerInfoUnit.h"
#include "forms/l3sys/SystemLogHostUnit.h"
#include "forms/l3sys/TimeRangeFormUnit.h"
#include "gui/stackingPortUitFormUnit.h"
#include "menu/CommandRows.h"
#include "menu/FeatureRecipe.h"
#include "menu/MenuBinding.h"
#include "menu/MenuRecipes.h"
#include "tests/forms/window_fixture.h"
#include "tests/support/NetSnmpTools.h"
#include "vcl/StdCtrls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using formtest::PumpUntil;
using simtest::StatusText;
using vcl::testing::ModalDriver;

namespace {

// Pairs a window class with the address of its global window pointer and yields the matching
// OpenFeatureWindow instantiation as a TFeatureOpener, so each table entry can name its opener
// inline; entries whose window has no global pointer pass nullptr as the pointer.
template <class TWindow, auto Pointer> constexpr TFeatureOpener Opens = &OpenFeatureWindow<TWindow, Pointer>;

// One control to fill: Name is the component name, possibly prefixed by "?" (optional) and then
// "+" (check box), or the special "@port"; Text is what Fill puts into it.
struct Field {
    const char* Name;
    const char* Text;
};

// One window's whole round trip. Table entries are brace-initialized by position, so the members
// up to Cell must keep the order the entries list them in; the defaulted members after Cell are
// set only through InDialog, Silent and Kept.
struct RoundTripRow {
    const char* Name;
    const char* Handler;
    TFeatureOpener Open;
    // Component name of the list view whose rows RoundTrip counts, searches and selects the new
    // row from.
    const char* List;
    std::vector<Field> Fields;
    const char* Add;
    const char* Delete;
    const char* Column; // status column walked to see the row come and go
    int CellColumn;     // the new row in the window's list: this column...
    const char* Cell;   // ...shows this text; null: found by its instance
    // Add opens a dialog: these fields filled there, then this button.
    std::vector<Field> DialogFields = {};
    // When non-null, RoundTrip expects exactly one dialog from the Add click, fills DialogFields
    // in it and clicks this button; when null, no dialog callback is registered.
    const char* DialogButton = nullptr;
    // When set, the first wait in RoundTrip waits only for the frame to go idle and does not look
    // for "Ok!" in the status text.
    bool Unreported = false; // the window's request writes no status line
    // What the new row's status column reads: active, or the kept value of
    // a valid/invalid table; a row left waiting is not a working row.
    const char* Working = "INTEGER: 1";
};

// An ACL rule window: access ID 9 of profile 1, placed on VLAN 10 (where
// the window places rules that way) and permitted (where it asks).
RoundTripRow AclRule(const char* name, const char* handler, TFeatureOpener open, const char* column) {
    // Every field is optional, so one recipe serves windows whose profile and access ID edits
    // carry different names: whichever names a window has get filled and the rest are skipped.
    // CellColumn 0 with a null Cell means the new rule is located by its instance's place among
    // the walked instances.
    return {name,
            handler,
            open,
            "ListView1",
            {{"?+cbxPermit", ""},
             {"?+VLANBaseChkBox", ""},
             {"?VLANBasedVIDEdit", "10"},
             // the profile and access ID edits go by several names
             {"?MaskIDEdit", "1"},
             {"?IPRuleEdit", "1"},
             {"?ProfileIDEdit", "1"},
             {"?edtRuleID", "1"},
             {"?edtProfile", "1"},
             {"?AccessEdit", "9"},
             {"?AccessIDEdit", "9"},
             {"?edtRuleAccessID", "9"},
             {"?edtAccess", "9"}},
            "AddButton",
            "DeleteButton",
            column,
            0,
            nullptr};
}

// Returns a copy with Unreported set; taking and returning the row by value is what lets Silent,
// Kept and InDialog wrap one another, as in Kept(InDialog(...)).
RoundTripRow Silent(RoundTripRow row) {
    row.Unreported = true;
    return row;
}

// Returns a copy whose expected status text replaces the active default, e.g. "INTEGER: 3" for the
// filtering and route entries.
RoundTripRow Kept(RoundTripRow row, const char* status) {
    row.Working = status;
    return row;
}

// Returns a copy holding the dialog's fields and its confirming button; the row's own Fields stay
// as given, empty for every entry that uses a dialog.
RoundTripRow InDialog(RoundTripRow row, std::vector<Field> fields, const char* button) {
    row.DialogFields = std::move(fields);
    row.DialogButton = button;
    return row;
}

// gtest calls this overload to print a parameter in failure messages, so a failing case shows the
// window's name instead of a byte dump of the struct.
void PrintTo(const RoundTripRow& row, std::ostream* os) {
    *os << row.Name;
}

// Splits an instance suffix on dots into numbers so instances compare arc by arc: "9.1" gives
// {9,1} and "10.1" gives {10,1}, which sort 9 before 10, while as strings "10.1" sorts before
// "9.1". A non-numeric arc makes std::stoul throw.
std::vector<unsigned> Arcs(const std::string& instance) {
    std::vector<unsigned> arcs;
    std::istringstream in(instance);
    for (std::string a; std::getline(in, a, '.');)
        arcs.push_back(unsigned(std::stoul(a)));
    return arcs;
}

// Column 0 reads the item's caption; any other column n reads SubItems at n-1, so column 2 is
// SubItems[1], matching how a TListView keeps every cell after the first.
std::string CellText(TListView* view, int row, int column) {
    TListItem* item = view->Items()->Item(row);
    return column == 0 ? item->Caption() : item->SubItems()->Strings(column - 1);
}

// Linear scan that returns the first row whose cell in the column equals the text exactly, or -1
// when none does; RoundTrip uses -1 both to check that a row is absent and to detect one that
// never appeared.
int FindRow(TListView* view, int column, const std::string& text) {
    for (int i = 0; i < view->Items()->Count(); ++i)
        if (CellText(view, i, column) == text) return i;
    return -1;
}

// Fills one field as a user would; false when the window has no such field or item.
bool Fill(TForm* f, const Field& field) {
    // "@port" is handled before the component lookup because it names no component; it goes to the
    // window's port page instead.
    if (std::string(field.Name) == "@port") {
        // Ports of the first port page by number ("3,4"), else its first port.
        auto* page = simtest::Find<TStackingPortUitForm>(f);
        if (!page || page->PortBoxes().empty()) return false;
        // An empty text means port 1; otherwise each comma-separated number is one-based, so "3,4"
        // checks the boxes at indexes 2 and 3. A "0" wraps the unsigned index to its maximum and
        // is rejected by the range check, and boxes checked before a rejected entry stay checked.
        std::istringstream ports(*field.Text ? field.Text : "1");
        for (std::string port; std::getline(ports, port, ',');) {
            const size_t index = std::stoul(port) - 1;
            if (index >= page->PortBoxes().size()) return false;
            page->PortBoxes()[index]->SetChecked(true);
        }
        return true;
    }
    // A leading "+" is stripped so "+CheckBox1" looks up CheckBox1; the "?" was already stripped
    // by RoundTrip. An unknown name gives null, every dynamic_cast below then yields null, and
    // Fill returns false.
    TComponent* c = f->FindComponent(field.Name[0] == '+' ? field.Name + 1 : field.Name);
    // A check box is only ever checked, never cleared, and the field's text is ignored.
    if (auto* box = dynamic_cast<TCheckBox*>(c)) {
        box->SetChecked(true);
        return true;
    }
    if (auto* edit = dynamic_cast<TEdit*>(c)) {
        edit->SetText(field.Text);
        // OnExit is called by hand because setting the text from code does not move focus out of
        // the edit, so a window that reads or checks the value when the user leaves the field sees
        // it the same way.
        if (edit->OnExit) edit->OnExit(edit);
        return true;
    }
    if (auto* combo = dynamic_cast<TComboBox*>(c)) {
        const std::string text = field.Text;
        // "#n" picks the item at index n, e.g. "#1" the second item; any other text is looked up
        // by exact item text, IndexOf giving -1 when absent. A "#" followed by a non-number makes
        // std::stoi throw.
        const int index = text.rfind('#', 0) == 0 ? std::stoi(text.substr(1)) : combo->Items()->IndexOf(text);
        // A missing item text and an index past the end of the list are both reported as a field
        // the window lacks.
        if (index < 0 || index >= combo->Items()->Count()) return false;
        combo->SetItemIndex(index);
        // OnChange is fired by hand because setting ItemIndex from code is not a user selection,
        // so windows that react to a choice of item are given that event.
        if (combo->OnChange) combo->OnChange(combo);
        return true;
    }
    return false;
}

// The round trip in the shown window; returns early at the first failure
// that leaves nothing more to check.
void RoundTrip(TForm* f, const RoundTripRow& row, uint16_t port, const std::vector<std::string>& boxes) {
    // The frame may be null, in which case idle counts as always true and the waits rest only on
    // the status text and the list count.
    TFeatureFrame* frame = TFeatureFrame::Of(f);
    auto* list = dynamic_cast<TListView*>(f->FindComponent(row.List));
    // ASSERT in this void helper returns only from RoundTrip; the test's modal callback still
    // closes the window afterwards.
    ASSERT_NE(list, nullptr) << row.List;
    auto idle = [&] { return !frame || frame->Idle(); };
    // Waits for the window's first read to finish before anything is counted or filled; for an
    // Unreported row only idleness is awaited.
    ASSERT_TRUE(PumpUntil([&] {
        return idle() && (row.Unreported || StatusText(f).find("Ok!") != std::string::npos);
    })) << StatusText(f);
    // The row count and the walked instances taken here are the baselines: after Add both must
    // grow by exactly one, and after Delete both must equal them again.
    const int shown = list->Items()->Count();
    const std::set<std::string> before = vqrtest::columnInstances(port, row.Column);
    if (row.Cell) {
        EXPECT_EQ(FindRow(list, row.CellColumn, row.Cell), -1) << "the row is there before the Add";
    }

    // Fields are filled in table order, so a check box listed before an edit is set before that
    // edit gets its text and its exit event.
    for (const Field& field : row.Fields) {
        // "?Name": only where the window has such a field.
        const bool optional = field.Name[0] == '?';
        // For "?+cbxPermit" this builds "+cbxPermit", which Fill in turn strips to cbxPermit.
        const Field named{field.Name + (optional ? 1 : 0), field.Text};
        // A missing required field is recorded without stopping, so the Add still runs and the
        // later checks still report.
        if (!Fill(f, named) && !optional) {
            ADD_FAILURE() << field.Name << " := " << field.Text;
        }
    }
    auto* add = dynamic_cast<TButton*>(f->FindComponent(row.Add));
    ASSERT_NE(add, nullptr) << row.Add;
    // Its callback is registered before the Add click so it is in place if the click opens a
    // dialog; Shown() after the click tells whether it ran.
    ModalDriver dialog;
    if (row.DialogButton) {
        dialog.Then([&](TForm* d) {
            for (const Field& field : row.DialogFields)
                EXPECT_TRUE(Fill(d, field)) << field.Name << " := " << field.Text;
            auto* button = dynamic_cast<TButton*>(d->FindComponent(row.DialogButton));
            EXPECT_NE(button, nullptr) << row.DialogButton;
            if (button) button->Click();
            // If the button left the dialog without a modal result, closing it here ends the
            // dialog so control returns from Add's click.
            if (d->ModalResult() == mrNone) d->Close();
        });
    }
    add->Click();
    if (row.DialogButton) {
        EXPECT_EQ(dialog.Shown(), 1) << "no Add dialog";
    }
    // boxes is the test's vector, which its box handler fills during the click; any message other
    // than a delete confirmation by now means the window refused the Add, so nothing after it can
    // be checked.
    ASSERT_EQ(boxes, std::vector<std::string>{}) << "the Add was refused";
    // EXPECT so the snmpwalk checks below still run when the list did not grow.
    EXPECT_TRUE(PumpUntil([&] { return idle() && list->Items()->Count() == shown + 1; }))
        << list->Items()->Count() << " rows after the Add; " << StatusText(f);
    EXPECT_EQ(StatusText(f).find("ERROR"), std::string::npos) << StatusText(f);
    // The walk gives each instance with its value; the instances are compared with the baseline,
    // and the value gives the new row's status.
    const std::map<std::string, std::string> statuses = vqrtest::walkColumn(port, row.Column);
    std::set<std::string> after;
    for (const auto& [instance, value] : statuses)
        after.insert(instance);
    std::vector<std::string> added;
    // Both sets are ordered, as std::set_difference requires; the result is what is present now
    // but not before, e.g. before {1,2} and after {1,2,5} give {5}.
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    EXPECT_EQ(added.size(), 1u) << "snmpwalk finds " << added.size() << " new rows";
    if (added.size() == 1) {
        // The value is compared as the walk prints it, so expectations are written as "INTEGER: 1"
        // for active.
        EXPECT_EQ(statuses.at(added[0]), row.Working) << "status of the new row " << added[0];
    }

    // index stays -1 when the row has no Cell and the walk did not find exactly one new instance,
    // so the ASSERT below stops before anything is deleted.
    int index = -1;
    if (row.Cell) {
        index = FindRow(list, row.CellColumn, row.Cell);
    } else if (added.size() == 1) {
        // The list shows the rows in instance order, as the walk returns them.
        std::vector<std::vector<unsigned>> order;
        for (const std::string& s : after)
            order.push_back(Arcs(s));
        std::sort(order.begin(), order.end());
        // added[0] is taken from after, so find always locates it and the result is its place in
        // the sorted order.
        index = int(std::find(order.begin(), order.end(), Arcs(added[0])) - order.begin());
    }
    ASSERT_GE(index, 0) << "the new row is not in the list";
    // Selects the row the way a user's click does, so the window's selection state is what the
    // Delete button acts on.
    vcl::testing::ClickListItem(list, index);
    auto* remove = dynamic_cast<TButton*>(f->FindComponent(row.Delete));
    ASSERT_NE(remove, nullptr) << row.Delete;
    // The Delete's confirmation is answered by the test's box handler; any other box is recorded
    // in boxes and checked when the test ends.
    remove->Click();
    // Waits for the list to return to the baseline count taken before the Add.
    EXPECT_TRUE(PumpUntil([&] { return idle() && list->Items()->Count() == shown; }))
        << list->Items()->Count() << " rows after the Delete; " << StatusText(f);
    // Only a row with a Cell can be checked by text; the others rely on the count and the walk.
    if (row.Cell) {
        EXPECT_EQ(FindRow(list, row.CellColumn, row.Cell), -1);
    }
    // The walk is compared as a whole set, so a Delete that removed another row or left an extra
    // one also fails.
    EXPECT_EQ(vqrtest::columnInstances(port, row.Column), before) << "snmpwalk still finds the row";
}

// Fixture for one table entry; the simulated switch it runs on is reached through Switch.
class AddDeleteRoundTrip : public simtest::OnSimulatedSwitch<testing::TestWithParam<RoundTripRow>> {
protected:
    void SetUp() override {
        // The screen scale is fixed at 96 for every case and set back to 0 in TearDown, so each
        // case starts from the same scale.
        Screen->SetPixelsPerInch(96);
        // Points the windows' SNMP requests at the simulated switch's port.
        formtest::UseAgent(Switch->port(), 200);
    }
    void TearDown() override { Screen->SetPixelsPerInch(0); }
};

TEST_P(AddDeleteRoundTrip, AddedRowIsShownThenDeleted) {
    const RoundTripRow& row = GetParam();
    formtest::StackState stack;
    // The menu command is looked up by its handler name and copied, so the copy's opener can be
    // filled in without touching the shared command rows.
    const TCommandRow* command = FindCommandRow(row.Handler);
    ASSERT_NE(command, nullptr) << row.Handler;
    TCommandRow opening = *command;
    // The row's own opener is used only when the command row has none.
    if (!opening.Open) opening.Open = row.Open;

    std::vector<std::string> boxes;
    // Replaces the message box handler for this test; the previous one is kept and put back once
    // the window has run.
    auto previousBox = vcl::SetBoxHandler([&](const vcl::TBoxRequest& b) {
        // Confirmations of the Delete are answered yes; anything else is a failure.
        if (b.Text.find("sure") != std::string::npos)
            for (int answer : {int(mrOk), int(mrYes)})
                for (int offered : b.Buttons)
                    if (answer == offered) return answer;
        // A "sure" box offering neither OK nor Yes falls through to here and is recorded like any
        // other box; the safest answer is still returned so the window can carry on.
        boxes.push_back(b.Text);
        return vcl::testing::SafestAnswer(b);
    });
    // Handles the feature window itself; Close runs even when RoundTrip returned early on a failed
    // ASSERT.
    ModalDriver modal(30000);
    modal.Then([&](TForm* f) {
        RoundTrip(f, row, Switch->port(), boxes);
        f->Close();
    });
    // Opens the window with the agent's address text; modal.Shown() afterwards confirms the window
    // was shown exactly once.
    RunFeatureRow(nullptr, opening, AgentIpText);
    vcl::SetBoxHandler(previousBox);
    EXPECT_EQ(modal.Shown(), 1);
    // Checked again here because boxes raised during the Delete or while closing are not checked
    // inside RoundTrip.
    EXPECT_EQ(boxes, std::vector<std::string>{});
    // Handles messages still queued from the closed window before TearDown runs.
    Application->ProcessMessages();
}

// clang-format off
const std::vector<RoundTripRow> Windows = {
    {"vlan_static", "StaticForm1Click", Opens<TVlanStaticForm, &VlanStaticForm>, "LV_dot1qVlanStaticEntry",
     {{"ED_VLANID", "30"}, {"ED_VLANName", "thirty"}}, "AddBtn", "DeleteBtn", "1.3.6.1.2.1.17.7.1.4.3.1.5", 0, "30"},
    {"private_vlan", "mniPrivateVLANSettings1Click", Opens<TPrivateVLANForm, &PrivateVLANForm>, "lvData",
     {{"edtVID", "300"}, {"edtVLAN", "pv300"}}, "btnSet", "btnDel", "1.3.6.1.4.1.171.12.69.3.1.1.5", 0, "300"},
    {"secondary_vlan", "mniSecondaryVlanSettings1Click", Opens<TSecondaryVlanForm, &SecondaryVlanForm>, "lvData",
     {{"edtPrivateVID", "300"}, {"edtSecondVID", "301"}, {"cbbVLANType", "#0"}}, "btnSet", "btnDel",
     "1.3.6.1.4.1.171.12.69.3.2.1.4", 1, "301"},
    {"protocol_vlan", "ProtocolVLANGroup1Click", Opens<TProtocolVLANGroupForm, &ProtocolVLANGroupForm>, "ListView1",
     {{"TypeComboBox", "#0"}, {"ValueEdit", "88CC"}, {"IDEdit", "9"}}, "AddButton", "DeleteButton",
     "1.3.6.1.2.1.17.7.1.5.1.1.4", 2, "9"},
    {"nlb_fdb", "NLB1Click", Opens<TNLBMulticastFDBForm, &NLBMulticastFDBForm>, "LV_NLBMulticastFDBEntry",
     {{"ED_UnicastVID", "30"}, {"UnicastAddress", "03BF0A5A5A09"}}, "AddBtn", "DeleteBtn",
     "1.3.6.1.4.1.171.12.77.3.2.1.4", 1, "03BF0A5A5A09"},
    {"compound_guest_vlan", "GuestVLANTable1Click", Opens<TMultpAuthGuestVlanForm, &MultpAuthGuestVlanForm>, "ListView1",
     {{"VIDEdit", "40"}}, "ADDButton", "DelBtn", "1.3.6.1.4.1.171.12.3.11.2.1.3", 0, "40"},
    {"mirror_group", "PortMirrorTable1Click", Opens<TMirrorGroupForm, &MirrorGroupForm>, "ListView1",
     {{"ED_GroupID", "3"}}, "btnAdd", "btnDelete", "1.3.6.1.4.1.171.11.118.5.2.10.5.1.2", 0, "3"},
    {"rspan", "RSPANTable1Click", Opens<TRSPANForm, &RSPANForm>, "ListView1",
     {{"ED_VLANID", "30"}}, "btnAdd", "btnDelete", "1.3.6.1.4.1.171.12.68.3.1.1.5", 0, "30"},
    {"igmp_static_group", "StaticGroupTable1Click", Opens<TIGMPSnoopingStaticGroupForm, &IGMPSnoopingStaticGroupForm>,
     "LV_IGMPStaticGroupEntry", {{"VlanIDEdit", "30"}, {"RepalceIPEdit", "239.1.1.9"}, {"CBoxStatus", "createAndGo"}},
     "btnAdd", "btnDelete", "1.3.6.1.4.1.171.12.73.3.1.2.1.100", 0, "30"},
    {"mld_static_group", "StaticGroupTable2Click", Opens<TMLDSnoopingStaticGroupForm, &MLDSnoopingStaticGroupForm>,
     "LV_MLDStaticGroupEntry", {{"VlanIDEdit", "30"}, {"RepalceIPEdit", "FF1E0000000000000000000000000009"},
     {"CBoxStatus", "createAndGo"}}, "btnAdd", "btnDelete", "1.3.6.1.4.1.171.12.73.3.2.2.1.100", 0, "30"},
    {"igmp_multicast_vlan", "IGMPMulticastVLANTable1Click", Opens<TIGMPMulticastVlanForm, &IGMPMulticastVlanForm>,
     "LV_IGMPMulticastVlanEntry", {{"VlanIDEdit", "30"}, {"VlanNameEdit", "mv30"}}, "btnAdd", "btnDelete",
     "1.3.6.1.4.1.171.12.64.3.1.1.13", 0, "30"},
    {"mld_multicast_vlan", "MulticastVLANTable1Click", Opens<TmldMulticastVlanForm, &mldMulticastVlanForm>,
     "LV_IGMPMulticastVlanEntry", {{"VlanIDEdit", "30"}, {"VlanNameEdit", "mv30"}}, "btnAdd", "btnDelete",
     "1.3.6.1.4.1.171.12.64.3.4.1.13", 0, "30"},
    // static filtering entries: a write makes the row (permanent), status invalid removes it
    Kept({"unicast_filter", "UnicastInformation1Click", Opens<TUnicastFilterInformationForm, &UnicastFilterInformationForm>,
          "LV_dot1qStaticUnicastEntry", {{"ED_UnicastVID", "10"}, {"UnicastAddress", "001122334499"}, {"@port", ""}},
          "ADDBtn", "DeleteBtn", "1.3.6.1.2.1.17.7.1.3.1.1.4", 0, nullptr}, "INTEGER: 3"),
    Kept({"multicast_filter", "MulticastInformation1Click",
          Opens<TMulticastFilterInformationForm, &MulticastFilterInformationForm>, "LV_dot1qStaticMulticastEntry",
          {{"ED_MulticastVID", "10"}, {"ED_MACAddress", "01005E010109"}, {"@port", ""}}, "AddBtn", "btnDelete",
          "1.3.6.1.2.1.17.7.1.3.2.1.5", 0, nullptr}, "INTEGER: 3"),
    // Layer 3 and system (routes and DNS relay entries: valid 3, invalid 2)
    Kept(InDialog({"ipv4_static_route", "IPStaticRoutingtable1Click", Opens<TIpStaticRouteForm, &IpStaticRouteForm>,
                   "ListView1", {}, "AddButton", "DeleteButton", "1.3.6.1.4.1.171.11.118.5.3.2.5.1.6", 0, nullptr},
                  {{"DesEdit", "10.99.0.0"}, {"MaskEdit", "255.255.0.0"}, {"NextHopEdit", "10.90.90.254"}}, "SetButton"),
         "INTEGER: 3"),
    Kept(InDialog({"dns_relay", "DNSControlTable1Click", Opens<TDNSCtrlForm, &DNSCtrlForm>, "ListView1", {}, "btnAdd",
                   "btnDelete", "1.3.6.1.4.1.171.11.118.5.3.3.3.6.1.3", 0, nullptr},
                  {{"edtName", "host9.example"}, {"edtIP", "10.90.90.99"}, {"cbxState", "valid"}}, "btnAdd"),
         "INTEGER: 3"),
    InDialog({"ipv6_neighbour", "IPv6NeighborCache1Click", Opens<TARPIPV6ControlForm, &ARPIPV6ControlForm>, "ListView1",
              {}, "btnAdd", "btnDelete", "1.3.6.1.4.1.171.12.26.4.1.1.5", 0, nullptr},
             {{"edtAddress", "FE80000000000000021122FFFE334499"}, {"edtMac", "001122334499"},
              {"edtInterface", "System"}}, "btnSet"),
    InDialog({"ipv6_static_route", "IPv6StaticRoute1Click", Opens<TIpv6StaticRouteForm, &Ipv6StaticRouteForm>,
              "ListView1", {}, "btnAdd", "btnDelete", "1.3.6.1.4.1.171.12.26.3.1.1.8", 0, nullptr},
             {{"edtDst", "20010DB8000000000000000000000900"}, {"edtPrefix", "64"}, {"edtInterface", "System"},
              {"edtNextHop", "FE800000000000000000000000000009"}}, "btnSet"),
    Silent(InDialog({"ip_interface", "IPControlTable1Click", Opens<TIpCtrlForm, &IpCtrlForm>, "ListView1", {},
                     "btnAdd", "btnDel", "1.3.6.1.4.1.171.11.118.5.3.2.1.3.1.16", 0, "if9"},
                    {{"edtInterface", "if9"}, {"edtVlan", "voice"}}, "btnSet")),
    InDialog({"syslog_servers", "SystemLogServerTable1Click", Opens<TSystemLogHostForm, &SystemLogHostForm>,
              "ListView1", {}, "AddButton", "DeleteButton", "1.3.6.1.4.1.171.12.12.2.1.7", 0, nullptr},
             {{"cbxIndex", "#1"}, {"IPAddrEdit", "10.90.90.99"}}, "SetButton"),
    {"policy_route", "PolicyRoute1Click", Opens<TPolicyRouteForm, &PolicyRouteForm>, "ListView1",
     {{"NameEdit", "pr9"}}, "AddButton", "DeleteButton", "1.3.6.1.4.1.171.12.32.3.1.1.5", 0, "pr9"},
    {"route_redistribution", "RouteRedistributionTable1Click", Opens<TRouteRedistributForm, &RouteRedistributForm>,
     "ListView1", {{"Src_ComboBox", "local"}, {"DST_ComboBox", "ospf"}}, "AddBtn", "DeleteBtn",
     "1.3.6.1.4.1.171.11.118.5.3.5.1.5", 0, nullptr},
    {"time_range", "TimeRange1Click", Opens<TTimeRangeForm, &TimeRangeForm>, "ListView1",
     {{"edtName", "tr9"}, {"+CheckBox1", ""}, {"edtStart", "08:00:00"}, {"edtEnd", "17:00:00"}}, "btnAdd",
     "btnDelete", "1.3.6.1.4.1.171.12.50.3.1.1.5", 0, "tr9"},
    // bindings and permits with their ports
    {"arp_spoofing", "ARPSpoofingPrevent1Click", Opens<TARPSpoofingPreventMgmtForm, &ARPSpoofingPreventMgmtForm>,
     "ListView1", {{"edtIpAddr", "10.90.90.99"}, {"edtMacAddr", "001122334499"}, {"@port", ""}}, "btnAdd",
     "btnDelete", "1.3.6.1.4.1.171.12.62.3.1.1.4", 0, nullptr},
    {"dhcp_offer_permit", "PermitTable1Click", Opens<TFilterDHCPPermitForm, nullptr>, "ListView1",
     {{"edtIpAddr", "10.90.90.99"}, {"edtMacAddr", "001122334499"}, {"@port", ""}}, "btnAdd", "btnDelete",
     "1.3.6.1.4.1.171.12.37.1.1.1.4", 0, nullptr},
    {"impb_binding", "BindingTable1Click", Opens<TIPMACBindingForm, &IPMACBindingForm>, "ListView1",
     {{"edtIpAddr", "10.90.90.99"}, {"edtMacAddr", "001122334499"}, {"@port", ""}}, "btnAdd", "btnDelete",
     "1.3.6.1.4.1.171.12.23.4.1.1.3", 0, nullptr},
    {"impb_ipv6_binding", "IPV6Table2Click", Opens<TIPv6MACBindingForm, &IPv6MACBindingForm>, "ListView1",
     {{"edtIpAddr", "FE80000000000000021122FFFE334499"}, {"edtMacAddr", "001122334499"}, {"@port", ""}}, "btnAdd",
     "btnDelete", "1.3.6.1.4.1.171.12.23.4.4.1.6", 0, nullptr},
    {"aac_server_group", "ServerGroup1Click", Opens<TServerGroupForm, &ServerGroupForm>, "ListView2",
     {{"edtServerName", "grp9"}}, "AddButton", "DeleteButton", "1.3.6.1.4.1.171.12.5.9.1.18", 0, "grp9"},
    {"port_trunk", "PortTrunk2Click", Opens<TPortTrunkForm, nullptr>, "LV_PortTrunk",
     {{"ED_Index", "5"}, {"UnitEdit", "1"}, {"UnitPortEdit", "3"}, {"Combo_Type", "#0"}, {"@port", "3,4"}}, "BT_Set",
     "BT_Delete", "1.3.6.1.4.1.171.11.118.5.2.9.3.1.7", 0, "5"},
    {"mstp_instance", "InstanceInformation1Click", Opens<TMSTPVLANUnitForm, &MSTPVLANUnitForm>, "ListView1",
     {{"VIDEdit", "9"}}, "AddButton", "DeleteButton", "1.3.6.1.4.1.171.12.15.2.3.1.24", 0, nullptr},
    // AAA
    {"aac_login_method_list", "LoginMethodControl1Click", Opens<TLoginMethodListForm, &LoginMethodListForm>,
     "ListView1", {{"ListnameEdit", "ml-nine"}, {"?ComboBoxType1", "#0"}}, "AddButton", "DeleteButton",
     "1.3.6.1.4.1.171.12.5.3.1.10", 0, "ml-nine"},
    {"aac_enable_method_list", "EnableMethodControl1Click", Opens<TLoginMethodListForm, &LoginMethodListForm>,
     "ListView1", {{"ListnameEdit", "el-nine"}, {"?ComboBoxType1", "#0"}}, "AddButton", "DeleteButton",
     "1.3.6.1.4.1.171.12.5.4.1.10", 0, "el-nine"},
    {"aac_server_information", "ServerInformation1Click", Opens<TServerInformationForm, &ServerInformationForm>,
     "ListView1", {{"IPEdit", "10.90.90.99"}, {"ProtocolComboBox", "#0"}}, "AddButton", "DeleteButton",
     "1.3.6.1.4.1.171.12.5.10.1.7", 0, nullptr},
    // ACL profiles
    {"acl_ethernet_profile", "EthernetMask1Click", Opens<TEthernetProfileForm, &EthernetProfileForm>, "ListView1",
     {{"edtProfileID", "5"}, {"edtProfileName", "eth-nine"}}, "AddBtn", "BT_Delete", "1.3.6.1.4.1.171.12.9.2.1.1.8",
     0, nullptr},
    {"acl_egress_ethernet_profile", "EthernetProfile1Click",
     Opens<TEgressEthetnetProfileForm, &EgressEthetnetProfileForm>, "ListView1",
     {{"edtProfileID", "3"}, {"edtProfileName", "eeth-nine"}, {"edtVLANMask", "0FFF"}}, "AddBtn", "BT_Delete",
     "1.3.6.1.4.1.171.12.89.2.1.1.2", 0, nullptr},
    {"acl_ip_profile", "IPMaskInformation1Click", Opens<TIPProfileForm, &IPProfileForm>, "ListView1",
     {{"edtProfileID", "5"}, {"edtProfileName", "ip-nine"}, {"edtVLANMask", "0FFF"}}, "BT_Add", "BT_Delete", "1.3.6.1.4.1.171.12.9.2.2.1.19",
     0, nullptr},
    {"acl_egress_ipv4_profile", "IPv4Profile1Click", Opens<TEgressIPv4ProfileForm, &EgressIPv4ProfileForm>,
     "ListView1", {{"edtProfileID", "3"}, {"edtProfileName", "eip-nine"}, {"edtVLANMask", "0FFF"}}, "BT_Add", "BT_Delete",
     "1.3.6.1.4.1.171.12.89.2.2.1.2", 0, nullptr},
    {"acl_ipv6_profile", "IPv6MaskInformation1Click", Opens<TIPv6ProfileForm, &IPv6ProfileForm>, "ListView1",
     {{"edtMaskID", "5"}, {"edtProfileName", "v6-nine"}, {"cbbRowStatus", "createAndGo"}}, "AddButton",
     "DeleteButton", "1.3.6.1.4.1.171.12.9.2.4.1.7", 0, nullptr},
    {"acl_egress_ipv6_profile", "IPv6Profile1Click", Opens<TEgressIPv6ProfileForm, &EgressIPv6ProfileForm>,
     "ListView1", {{"edtMaskID", "3"}, {"edtProfileName", "ev6-nine"}, {"cbbRowStatus", "createAndGo"}},
     "AddButton", "DeleteButton", "1.3.6.1.4.1.171.12.89.2.3.1.2", 0, nullptr},
    {"acl_packet_content_profile", "PayloadMaskInformation1Click", Opens<TPktContentProfileForm, &PktContentProfileForm>,
     "ListView1", {{"edtProfileID", "5"}, {"edtProfileName", "pc-nine"}, {"cbbChunk1State", "#0"},
     {"edtChunk1Value", "2"}, {"edtChunk1Offset", "FFFF0000"}}, "btnAdd", "btnDelete",
     "1.3.6.1.4.1.171.12.9.2.8.1.14", 0, nullptr},
    // ACL rules: access ID 9 of profile 1, on VLAN 10, permitted
    AclRule("acl_ethernet_rule", "RuleOfEthernetInformation1Click",
            Opens<TEthernetProfileRuleForm, &EthernetProfileRuleForm>, "1.3.6.1.4.1.171.12.9.3.1.1.15"),
    AclRule("acl_ip_rule", "IPRule1Click", Opens<TIPProfileRuleForm, &IPProfileRuleForm>,
            "1.3.6.1.4.1.171.12.9.3.2.1.22"),
    AclRule("acl_ipv6_rule", "IPv6Rule1Click", Opens<TIpv6RuleForm, &Ipv6RuleForm>, "1.3.6.1.4.1.171.12.9.3.4.1.12"),
    AclRule("acl_packet_content_rule", "PayloadRule1Click", Opens<TPktContentRuleForm, &PktContentRuleForm>,
            "1.3.6.1.4.1.171.12.9.3.7.1.18"),
    AclRule("acl_egress_ethernet_rule", "EthernetRule1Click",
            Opens<TEgrssEthernetProfileRuleForm, &EgrssEthernetProfileRuleForm>, "1.3.6.1.4.1.171.12.89.3.1.1.3"),
    AclRule("acl_egress_ipv4_rule", "IPv4Rule1Click", Opens<TEgressIPv4RuleForm, &EgressIPv4RuleForm>,
            "1.3.6.1.4.1.171.12.89.3.2.1.3"),
    AclRule("acl_egress_ipv6_rule", "IPv6Rule2Click", Opens<TEgressIPv6RuleForm, &EgressIPv6RuleForm>,
            "1.3.6.1.4.1.171.12.89.3.3.1.3"),
    AclRule("acl_cpu_ethernet_rule", "EthernetRuleCPUFilter1Click",
            Opens<TCPUFilterEthernetRuleForm, &CPUFilterEthernetRuleForm>, "1.3.6.1.4.1.171.12.9.5.1.1.9"),
    Silent(AclRule("acl_cpu_ipv4_rule", "IPRuleCPUFilter1Click", Opens<TCPUFilterIPRuleForm, &CPUFilterIPRuleForm>,
                   "1.3.6.1.4.1.171.12.9.5.2.1.16")),
    AclRule("acl_cpu_ipv6_rule", "IPv6RuleCPUFilter1Click", Opens<TCPUFilterIPV6RuleForm, &CPUFilterIPV6RuleForm>,
            "1.3.6.1.4.1.171.12.9.5.4.1.8"),
    AclRule("acl_cpu_packet_content_rule", "PacketContentRuleCPUFilter1Click",
            Opens<TCPUFilterPktCntRuleForm, &CPUFilterPktCntRuleForm>, "1.3.6.1.4.1.171.12.9.5.3.1.9"),
    {"acl_egress_port_group", "PortGroup1Click", Opens<TEgressACLPortGroupForm, &EgressACLPortGroupForm>,
     "ListView1", {{"ED_PortGroupID", "9"}, {"NameEdit", "pg-nine"}, {"@port", ""}}, "btnAdd", "btnDelete",
     "1.3.6.1.4.1.171.12.88.1.1.1.2", 0, nullptr},
};
// clang-format on

std::string RowName(const testing::TestParamInfo<RoundTripRow>& info) {
    // gtest requires parameter names to be unique and made only of letters, digits and
    // underscores, which every Name in the table keeps.
    return info.param.Name;
}

// One test case per table entry, each named by its entry's Name.
INSTANTIATE_TEST_SUITE_P(FeatureWindows, AddDeleteRoundTrip, testing::ValuesIn(Windows), RowName);

} // namespace

// Values the generic windows refuse before anything is sent: a text that the
// row's format or its variable's syntax cannot carry is named in a box; the
// row keeps the text and the focus, its dialog stays open and nothing goes
// to the agent.
#include "gui/GUIConfigForm.h"
#include "gui/MainUnitState.h"
#include "kvsnmp/KvOptionList.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/support/TestAgent.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace vqrtest;
using bindtest::PumpUntil;
using vcl::testing::BoxRecorder;
using vcl::testing::ModalDriver;

namespace {

// Value and label pairs, ending in a null label. The accepted Add cases send 4 for Row Status,
// which is the createAndGo entry here.
const KvOptionDef RowStatusRows[] = {{1, "active"},      {2, "notInService"},  {3, "notReady"},
                                     {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"},
                                     {0, nullptr}};
KvOptionList RowStatus(RowStatusRows, KvOptionList::vtInteger, 0);

// A static address table keyed by VLAN and MAC address.
const std::string Entry = "1.3.6.1.4.1.99.60.1";
// VLAN ID and MAC Address are notaccess: they form the row's index. They go out only in each
// column's instance suffix, never as a value of their own.
const KvSNMPVarDef AddressDefs[] = {
    {"1.3.6.1.4.1.99.60.1.1", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.99.60.1.2", "MAC Address", macaddress, notaccess},
    {"1.3.6.1.4.1.99.60.1.3", "Port", integer, readwrite},
    {"1.3.6.1.4.1.99.60.1.4", "Gateway", ipaddress, readwrite},
    {"1.3.6.1.4.1.99.60.1.5", "Next Hop", ipv6address, readwrite},
    {"1.3.6.1.4.1.99.60.1.6", "Row Status", integer, readwrite, &RowStatus},
    {"1.3.6.1.4.1.99.60.1.7", "Member Ports", bitlist, readwrite},
    {nullptr, nullptr, 0, 0},
};
// Row numbers in the order of AddressDefs, matching the order in which the editor lays out its
// rows.
enum { Vlan, Mac, Port, Gateway, NextHop, Status, Members };

// The scalars of a settings window.
const std::string Group = "1.3.6.1.4.1.99.61";
const KvSNMPVarDef SettingsDefs[] = {
    {"1.3.6.1.4.1.99.61.1", "VLAN ID of FDB Table", integer, readwrite},
    {"1.3.6.1.4.1.99.61.2", "Router MAC", macaddress, readwrite},
    {"1.3.6.1.4.1.99.61.3", "Octets Sent", counter64, readwrite},
    {"1.3.6.1.4.1.99.61.4", "Server", inetaddress, readwrite},
    {"1.3.6.1.4.1.99.61.5", "Mirror Ports", bitlist, readwrite},
    {nullptr, nullptr, 0, 0},
};

// One hex digit short of the 32 digits an IPv6 address needs.
const std::string Hex31(31, 'a');
const std::string MacKey = ".2.0.17.34.51.68.85"; // VLAN 2, 00-11-22-33-44-55

struct RefusalCase {
    const char* Name;
    int Row;
    std::string Typed;
    const char* Box;           // nullptr: accepted
    std::vector<VarBind> Sent; // the one SET when accepted
};

class RowRefusal : public testing::Test {
protected:
    void SetUp() override {
        Application->SetTitle("VQR-7480-52P");
        AgentIpText = "127.0.0.1";
        // The one row present at start: VLAN 1 with the same MAC as the row the dialog adds. Its
        // 4-octet member list gives the 32 ports the Add cases are measured against.
        Agent.set(Entry + ".3.1.0.17.34.51.68.85", Value::Integer(1));
        Agent.set(Entry + ".6.1.0.17.34.51.68.85", Value::Integer(1));
        Agent.set(Entry + ".7.1.0.17.34.51.68.85", Value::OctetString(std::string("\x80\0\0\0", 4)));
        Agent.set(Group + ".1.0", Value::Integer(1));
        Agent.set(Group + ".2.0", Value::OctetString(std::string("\0\x11\x22\x33\x44\x55", 6)));
        Agent.set(Group + ".3.0", Value::Counter64(0));
        Agent.set(Group + ".4.0", Value::OctetString(std::string("\x0a\0\0\x01", 4)));
        // Four octets, so the settings window's port list holds 32 ports.
        Agent.set(Group + ".5.0", Value::OctetString(std::string("\x80\0\0\0", 4)));
        Agent.set("1.3.6.1.4.1.99.62.0", Value::Integer(0));
        // Declares column 6 of the entry to the agent as the row status column.
        Agent.declareRowStatus(Entry, 6);
        Agent.start();
        kvtest::UseV1Defaults(100);
        DefaultSNMPSettings.Security.Version = 1; // the counter64 row
        DefaultSNMPSettings.Device.Port = Agent.port();
        // The window is created first, because the request is built on it.
        Form.reset(Create<TConfigForm>(Application));
        Req = std::make_unique<KvSNMPRequest2Edits>(Form.get());
    }
    TConfigForm* Config() const { return static_cast<TConfigForm*>(Form.get()); }

    // Runs the window; script runs once its first read has ended.
    void Run(const std::function<void()>& script) {
        ModalDriver modal;
        modal.Then([&](TForm* f) {
            // Waits for the window's first read to finish, then clears the log so that only the
            // script's own SETs are checked.
            ASSERT_TRUE(PumpUntil([&] { return Config()->CurrentRequest && !Req->Busy; }));
            Agent.clearLog();
            script();
            // Setting mrOk ends the window's modal loop once the script has run.
            f->SetModalResult(mrOk);
        });
        Form->ShowModal();
    }
    static TEdit* EditOf(TEditsPanel* editor, int row) {
        // The static cast assumes every row used here has an edit as its value control.
        return static_cast<TEdit*>(editor->Rows[size_t(row)].ValueCtrl);
    }
    // Typed as a user does, into the row's emptied edit.
    static void Type(TEditsPanel* editor, int row, const std::string& text) {
        EditOf(editor, row)->SetText("");
        vcl::testing::TypeText(EditOf(editor, row), text);
    }
    // Presses the editor's Set button where the focus is; true when the box
    // (if any) was shown and the text, the focus and the window stayed.
    static void ExpectRefused(TEditsPanel* editor, TBitBtn* set, const RefusalCase& c, TForm* window) {
        BoxRecorder boxes;
        // With no box expected, any box that does appear makes the count check fail.
        if (c.Box) boxes.Expect(c.Box);
        set->Click();
        Application->ProcessMessages();
        EXPECT_TRUE(boxes.AllShown());
        EXPECT_EQ(boxes.Seen.size(), c.Box ? 1u : 0u);
        // An accepted case has nothing more to check here; ExpectSent checks what went out.
        if (!c.Box) return;
        EXPECT_EQ(window->ModalResult(), mrNone) << "the window stays open";
        EXPECT_EQ(editor->GetRowText(c.Row), c.Typed) << "the text stays";
        // The focus may return only after further messages, so the check waits for it.
        EXPECT_TRUE(PumpUntil([&] { return EditOf(editor, c.Row)->Focused(); }));
    }
    void ExpectSent(const RefusalCase& c) const {
        const auto sets = Agent.log(PduType::Set);
        // A refusal must send nothing at all, not even a SET for the other ticked rows.
        if (c.Box) {
            EXPECT_TRUE(sets.empty());
            return;
        }
        // An accepted case sends exactly one SET, with the private community and the case's
        // varbinds in the listed order.
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0].community, "private");
        EXPECT_EQ(sets[0].varbinds, c.Sent);
    }

    // The Add dialog of the address table: the keys typed, one column ticked
    // and typed, Set pressed.
    template <size_t N> void RunAddDialog(const RefusalCase (&cases)[N]) {
        // The address table's columns are set on the shared request before the panel is built on
        // it.
        Req->Request.VarList = KvSNMPVarList(AddressDefs, MVT_UMV, 2);
        // Row Status is the column that is written with createAndGo on add and with destroy on
        // delete.
        TSNMPListViewPanel* table =
            Config()->SetListViewPanel(Req.get(), Status, "createAndGo", Status, "destroy");
        Run([&] {
            TEditsPanel* editor = table->Editor;
            for (const RefusalCase& c : cases) {
                SCOPED_TRACE(c.Name);
                Agent.clearLog();
                ModalDriver dialog;
                dialog.Then([&](TForm* d) {
                    TSNMPPanel* panel = nullptr;
                    // Searches the dialog's components for its panel, because that panel's Set
                    // button is the one pressed.
                    for (int i = 0; i < d->ComponentCount() && !panel; ++i)
                        panel = dynamic_cast<TSNMPPanel*>(d->Components(i));
                    ASSERT_NE(panel, nullptr);
                    table->ClearChecksClick(nullptr); // the rows keep their ticks from one dialog to the next
                    Type(editor, Vlan, "2");
                    Type(editor, Mac, "001122334455");
                    // The key rows are only typed; any other row is ticked as well, so that it
                    // goes into the SET.
                    if (c.Row != Vlan && c.Row != Mac) editor->Rows[size_t(c.Row)].CheckBox->SetChecked(true);
                    Type(editor, c.Row, c.Typed);
                    ExpectRefused(editor, panel->BtnPanel->SetCheckedBtn, c, d);
                    // A refused dialog is cancelled here, so that each case shows exactly one
                    // dialog of its own.
                    if (c.Box) d->SetModalResult(mrCancel);
                });
                table->BtnPanel->AddBtn->Click();
                EXPECT_EQ(dialog.Shown(), 1);
                ExpectSent(c);
                // Waits until the request is idle before the row is removed for the next case.
                ASSERT_TRUE(PumpUntil([&] { return !Req->Busy; }));
                // The next accepted case creates the same row afresh.
                for (int column = 1; column <= 7; ++column)
                    Agent.remove(Entry + "." + std::to_string(column) + MacKey);
            }
        });
    }

    // Declared first, so it is destroyed last, after the window and the request that talk to it.
    TestAgent Agent;
    std::unique_ptr<KvSNMPRequest2Edits> Req; // outlives the window, as the menu's do
    kvtest::FormPtr Form;
};

// The Add dialog: the keys typed, one column ticked and typed, Set pressed.
TEST_F(RowRefusal, AddDialogRefusesWhatItCannotSend) {
    // The one box text shared by every refused list in the Member Ports column.
    const char* const PortsBox = "Member Ports: Bad value of the associated SNMP variable's (partial) data!";
    // Each refusal sits at a limit. 2147483648 is one past the largest 32-bit integer, 33 is one
    // past the read row's 32 ports, and "4-1" runs backwards. In the accepted list, ports 1 to 4
    // make F0 in the first octet and port 32 makes 01 in the last. Each SET carries the ticked
    // column and Row Status in column order, keyed by MacKey.
    const RefusalCase cases[] = {
        {"MAC of eleven digits", Mac, "00112233445", "MAC Address: Please enter a valid MAC address!", {}},
        {"MAC of three octets", Mac, "001122", "MAC Address: Please enter a valid MAC address!", {}},
        {"VLAN of letters",
         Vlan,
         "ab",
         "VLAN ID: Please enter a number between -2147483648 and 2147483647!",
         {}},
        {"port beyond 32 bits",
         Port,
         "2147483648",
         "Port: Please enter a number between -2147483648 and 2147483647!",
         {}},
        {"address part of 300", Gateway, "300.1.1.1", "Gateway: Please input a valid IP.", {}},
        {"IPv6 address of 31 digits", NextHop, Hex31, "Next Hop: Please enter a valid IPV6 address!", {}},
        {"port beyond the list's 32", Members, "1-33", PortsBox, {}},
        {"port list with a letter", Members, "1,x", PortsBox, {}},
        {"port list running backwards", Members, "4-1", PortsBox, {}},
        {"ports within the read rows' 32",
         Members,
         "1-4,32",
         nullptr,
         {vb(Entry + ".6" + MacKey, Value::Integer(4)),
          vb(Entry + ".7" + MacKey, Value::OctetString(std::string("\xf0\0\0\x01", 4)))}},
        {"every value fits",
         Port,
         "24",
         nullptr,
         {vb(Entry + ".3" + MacKey, Value::Integer(24)), vb(Entry + ".6" + MacKey, Value::Integer(4))}},
    };
    RunAddDialog(cases);
}

// With no row read, a new row's port list spans the whole stack: 96 octets.
TEST_F(RowRefusal, AddDialogWithNoRowReadTakesTheStacksPorts) {
    // Removing every stored column of the read row leaves the table empty when the window reads
    // it.
    for (const char* column : {".3", ".6", ".7"})
        Agent.remove(Entry + column + ".1.0.17.34.51.68.85");
    // 96 octets make 768 ports. Ports 1 to 4 set F0 in the first octet, and port 768 sets 01 in
    // the last.
    std::string ports(96, '\0');
    ports[0] = char(0xf0);
    ports[95] = char(0x01);
    const RefusalCase cases[] = {
        {"port beyond the stack's 768",
         Members,
         "769",
         "Member Ports: Bad value of the associated SNMP variable's (partial) data!",
         {}},
        {"ports within the stack",
         Members,
         "1-4,768",
         nullptr,
         {vb(Entry + ".6" + MacKey, Value::Integer(4)),
          vb(Entry + ".7" + MacKey, Value::OctetString(ports))}},
    };
    RunAddDialog(cases);
}

// The settings window: one row ticked and typed, Set Checked pressed.
TEST_F(RowRefusal, SettingsWindowRefusesWhatItsRowsCannotCarry) {
    // Rows are numbered as in SettingsDefs. The counter64 row refuses a negative number, while
    // 4094 goes out as an integer and twelve hex digits go out as six octets.
    const RefusalCase cases[] = {
        {"letters in an integer row",
         0,
         "abc",
         "VLAN ID of FDB Table: Please enter a number between -2147483648 and 2147483647!",
         {}},
        {"MAC of eleven digits", 1, "00112233445", "Router MAC: Please enter a valid MAC address!", {}},
        {"negative counter",
         2,
         "-1",
         "Octets Sent: Please enter a number between 0 and 18446744073709551615!",
         {}},
        {"address part of 300", 3, "300.1.1.1", "Server: Please enter a valid IP address!", {}},
        {"port beyond the list's 32",
         4,
         "1-33",
         "Mirror Ports: Bad value of the associated SNMP variable's (partial) data!",
         {}},
        {"port list with a letter",
         4,
         "1,x",
         "Mirror Ports: Bad value of the associated SNMP variable's (partial) data!",
         {}},
        {"ports within the list",
         4,
         "1-4,32",
         nullptr,
         {vb(Group + ".5.0", Value::OctetString(std::string("\xf0\0\0\x01", 4)))}},
        {"VLAN 4094", 0, "4094", nullptr, {vb(Group + ".1.0", Value::Integer(4094))}},
        {"MAC of twelve digits",
         1,
         "0a1b2c3d4e5f",
         nullptr,
         {vb(Group + ".2.0", Value::OctetString(std::string("\x0a\x1b\x2c\x3d\x4e\x5f", 6)))}},
    };
    // The settings rows are scalars, so each SET goes to the variable's .0 instance.
    Req->Request.VarList = KvSNMPVarList(SettingsDefs, SVT_SV, 0);
    TSNMPEditorPanel* panel = Config()->SetEditorPanel(Req.get());
    Run([&] {
        TEditsPanel* editor = panel->Editor;
        for (const RefusalCase& c : cases) {
            SCOPED_TRACE(c.Name);
            Agent.clearLog();
            // Ticks are cleared for every case so that only that case's row is written.
            panel->ClearChecksClick(nullptr);
            editor->Rows[size_t(c.Row)].CheckBox->SetChecked(true);
            panel->BtnPanel->SetCheckedBtn->SetEnabled(true);
            Type(editor, c.Row, c.Typed);
            // Here the settings window itself is the window that must stay open.
            ExpectRefused(editor, panel->BtnPanel->SetCheckedBtn, c, Form.get());
            ExpectSent(c);
        }
    });
}

// Typed, then Set clicked as a user does: leaving the edit checks it, names
// the row and keeps the text; a second click is refused by the write's own
// check, and only a corrected text goes out.
TEST_F(RowRefusal, LeavingARefusedEditKeepsItsText) {
    Req->Request.VarList = KvSNMPVarList(SettingsDefs, SVT_SV, 0);
    TSNMPEditorPanel* panel = Config()->SetEditorPanel(Req.get());
    Run([&] {
        TEditsPanel* editor = panel->Editor;
        // Row 1 is the Router MAC row.
        TEdit* mac = EditOf(editor, 1);
        editor->Rows[1].CheckBox->SetChecked(true);
        panel->BtnPanel->SetCheckedBtn->SetEnabled(true);
        mac->SetFocus();
        ASSERT_TRUE(vcl::WaitUntil([mac] { return mac->Focused(); }));
        mac->SetText("");
        vcl::testing::TypeText(mac, "00-11-22-33-44-5"); // separators are no hex digits
        // The edit keeps only the hex digits, so eleven remain and the address is one digit short.
        EXPECT_EQ(mac->Text(), "00112233445");
        {
            BoxRecorder boxes;
            boxes.Expect("Router MAC: Please enter a valid MAC address!");
            // A real click moves the focus out of the edit, and leaving the edit is where the row
            // is checked.
            vcl::testing::ClickControl(panel->BtnPanel->SetCheckedBtn);
            ASSERT_TRUE(PumpUntil([&] { return boxes.AllShown() && mac->Focused(); }));
            // Further message handling must neither clear the text nor send anything.
            for (int i = 0; i < 5; ++i)
                Application->ProcessMessages();
            EXPECT_EQ(mac->Text(), "00112233445");
            EXPECT_TRUE(Agent.log(PduType::Set).empty());
        }
        // With the focus back in the edit, the appended fifth digit completes the twelve.
        vcl::testing::TypeText(mac, "5");
        vcl::testing::ClickControl(panel->BtnPanel->SetCheckedBtn);
        ASSERT_TRUE(PumpUntil([&] { return Agent.log(PduType::Set).size() == 1; }));
        // Only the corrected row goes out, as six octets.
        EXPECT_EQ(Agent.log(PduType::Set)[0].varbinds,
                  (std::vector<VarBind>{
                      vb(Group + ".2.0", Value::OctetString(std::string("\0\x11\x22\x33\x44\x55", 6)))}));
    });
}

} // namespace

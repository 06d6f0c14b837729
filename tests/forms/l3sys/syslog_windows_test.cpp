// The syslog server table and its dialog against the test agent: Add with
// Row Status createAndGo, Edit without it, Delete with destroy alone, the
// port and address refusals (nothing sent), and the dialog always showing
// the selected row when Edit opens it.
#include "forms/l3sys/LogHostEditUnit.h"
#include "forms/l3sys/SystemLogHostUnit.h"
#include "tests/forms/l3sys/system_fixture.h"

using namespace systest;
using formtest::PumpUntil;
using vcl::testing::BoxRecorder;
using vcl::testing::ModalDriver;

namespace {

const std::string Host = "1.3.6.1.4.1.171.12.12.2.1";

class SyslogTest : public SystemWindowTest {
protected:
    void SetUp() override {
        SystemWindowTest::SetUp();
        // Column 7 is this table's Row Status, so the agent handles createAndGo (4) and destroy
        // (6) on it.
        Agent.declareRowStatus(Host, 7);
        W = Open(SystemLogHostForm);
        // Waits for the opening read of the table to finish.
        EXPECT_TRUE(PumpUntil([&] { return W->Frame.Idle(); }));
        // The edit dialog exists as a global once the window is open, and every test drives that
        // one instance.
        D = LogHostEditForm;
        ASSERT_NE(D, nullptr);
    }
    bool Idle() {
        return PumpUntil([&] { return W->Frame.Idle(); });
    }
    void SelectRow(int index) { vcl::testing::ClickListItem(W->ListView1, index); }
    // Runs the dialog opened by open() with script, then waits for the window's read.
    void WithDialog(const std::function<void()>& open, const std::function<void(TLogHostEditForm*)>& script) {
        ModalDriver modal;
        modal.Then([&](TForm* f) {
            EXPECT_EQ(f, D);
            script(D);
            // A script that leaves the dialog open, for example after a refusal, has it closed
            // here, so the modal call returns.
            if (f->ModalResult() == mrNone) f->Close();
        });
        open();
        EXPECT_EQ(modal.Shown(), 1);
        // Any Set made in the dialog is followed by a read of the table, which is waited for here.
        ASSERT_TRUE(Idle());
    }
    static void Choose(TComboBox* combo, const char* item) {
        combo->SetItemIndex(combo->Items()->IndexOf(item));
    }

    TSystemLogHostForm* W = nullptr;
    TLogHostEditForm* D = nullptr;
};

TEST_F(SyslogTest, ListsTheServerAndDisablesRowButtons) {
    // The agent starts with one server, and the count label shows 1.
    ASSERT_EQ(W->ListView1->Items()->Count(), 1);
    EXPECT_EQ(W->StaticText1->Caption(), "1");
    TListItem* row = W->ListView1->Items()->Item(0);
    EXPECT_EQ(row->Caption(), "swSysLogServerIndex-1");
    EXPECT_EQ(row->SubItems()->Strings(6), "10.90.90.10");
    // The row buttons stay disabled until a row is selected.
    EXPECT_FALSE(W->EditButton->Enabled());
    SelectRow(0);
    EXPECT_TRUE(W->EditButton->Enabled());
    EXPECT_TRUE(W->DeleteButton->Enabled());
    formtest::SavePng(W, "forms_l3sys_syslog_servers");
}

// Add writes all seven columns for the chosen index 2, in column order. Row Status .7.2 goes out
// as createAndGo, and the address goes as the octets of the IPv4 text entered.
TEST_F(SyslogTest, AddCreatesTheRowWithCreateAndGo) {
    Agent.clearLog();
    WithDialog([&] { W->AddButtonClick(W->AddButton); },
               [&](TLogHostEditForm* d) {
                   EXPECT_EQ(d->Caption(), "System Log Server Table: 127.0.0.1 (Add)");
                   EXPECT_TRUE(d->cbxIndex->Enabled());
                   EXPECT_EQ(d->FacComboBox->Text(), "local0");
                   Choose(d->cbxIndex, "swSysLogServerIndex-2");
                   Choose(d->AddressTypeComboBox, "ipv4");
                   d->PortEdit->SetText("6000");
                   d->IPAddrEdit->SetText("10.90.90.11");
                   formtest::SavePng(d, "forms_l3sys_syslog_add");
                   d->SetButtonClick(d->SetButton);
               });
    ASSERT_EQ(Sets().size(), 1u);
    const std::vector<VarBind> set = Sets()[0].varbinds;
    ASSERT_EQ(set.size(), 7u);
    EXPECT_EQ(set[0], vb(Host + ".3.2", Value::Integer(0)));
    EXPECT_EQ(set[1], vb(Host + ".4.2", Value::Integer(2)));
    EXPECT_EQ(set[2], vb(Host + ".5.2", Value::Integer(6000)));
    EXPECT_EQ(set[3], vb(Host + ".6.2", Value::Integer(2)));
    EXPECT_EQ(set[4], vb(Host + ".7.2", Value::Integer(4)));
    EXPECT_EQ(set[5], vb(Host + ".8.2", Value::Integer(1)));
    EXPECT_EQ(set[6], vb(Host + ".9.2", Value::Hex("0A5A5A0B")));
    // After the answer the table is read again and shows both rows.
    EXPECT_EQ(W->ListView1->Items()->Count(), 2) << "read again after the answer";
    const auto log = Agent.log();
    EXPECT_EQ(log[0].type, PduType::Set);
}

TEST_F(SyslogTest, EditWritesWithoutRowStatusAndShowsTheSelectedRow) {
    // An Add closed without Set leaves its values in the bound controls.
    WithDialog([&] { W->AddButtonClick(W->AddButton); },
               [&](TLogHostEditForm* d) { Choose(d->cbxIndex, "swSysLogServerIndex-3"); });
    SelectRow(0);
    Agent.clearLog();
    // Edit must show row 1, the selected row, with its index locked. It must not show the index 3
    // left over from the Add.
    WithDialog([&] { W->EditButtonClick(W->EditButton); },
               [&](TLogHostEditForm* d) {
                   EXPECT_EQ(d->Caption(), "System Log Server Table: 127.0.0.1 (Edit)");
                   EXPECT_EQ(d->cbxIndex->Text(), "swSysLogServerIndex-1");
                   EXPECT_FALSE(d->cbxIndex->Enabled());
                   EXPECT_EQ(d->IPAddrEdit->Text(), "10.90.90.10");
                   Choose(d->SevComboBox, "debug");
                   d->SetButtonClick(d->SetButton);
               });
    ASSERT_EQ(Sets().size(), 1u);
    const std::vector<VarBind> set = Sets()[0].varbinds;
    // No varbind may address the Row Status column of the edited row.
    for (const VarBind& v : set)
        EXPECT_NE(v.oid, vb(Host + ".7.1", Value::Null()).oid) << "no Row Status in an edit";
    ASSERT_GE(set.size(), 2u);
    // The second varbind is column 4 of row 1, written as 9 after debug is chosen.
    EXPECT_EQ(set[1], vb(Host + ".4.1", Value::Integer(9)));
    EXPECT_EQ(set[0].oid, vb(Host + ".3.1", Value::Null()).oid) << "the selected row, not the Add's index";
}

// An edit keeps the row's own address even when another row has it too.
TEST_F(SyslogTest, EditKeepingItsOwnAddressPasses) {
    // Creates a second row directly in the agent with the same address as row 1, then reads the
    // table to show both.
    Agent.set(Host + ".3.2", Value::Integer(1));
    Agent.set(Host + ".4.2", Value::Integer(3));
    Agent.set(Host + ".5.2", Value::Integer(514));
    Agent.set(Host + ".6.2", Value::Integer(3));
    Agent.set(Host + ".7.2", Value::Integer(1));
    Agent.set(Host + ".8.2", Value::Integer(1));
    Agent.set(Host + ".9.2", Value::Hex("0A5A5A0A"));
    W->GetButtonClick(W->GetButton);
    ASSERT_TRUE(Idle());
    ASSERT_EQ(W->ListView1->Items()->Count(), 2);
    SelectRow(0);
    Agent.clearLog();
    // No box is expected: the edit of row 1 must not be refused as a duplicate of row 2.
    BoxRecorder none;
    WithDialog([&] { W->EditButtonClick(W->EditButton); },
               [&](TLogHostEditForm* d) {
                   Choose(d->SevComboBox, "debug");
                   d->SetButtonClick(d->SetButton);
               });
    EXPECT_EQ(Sets().size(), 1u);
}

// The dialog's Edit writes while a read runs: the read is waited for.
TEST_F(SyslogTest, EditWhileReadingStillWrites) {
    // Delays the GetNext at row 1's first column, so the read is still busy when the first row
    // appears and Edit is pressed.
    Agent.faults().add(
        vqrtest::Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext).at(Host + ".3.1"));
    W->GetButtonClick(W->GetButton);
    ASSERT_TRUE(PumpUntil([&] { return W->ListView1->Items()->Count() == 1; }));
    ASSERT_TRUE(TFeatureFrame::IsBusy(W->Request()));
    SelectRow(0);
    Agent.clearLog();
    BoxRecorder none;
    WithDialog([&] { W->EditButtonClick(W->EditButton); },
               [&](TLogHostEditForm* d) {
                   Choose(d->SevComboBox, "debug");
                   d->SetButtonClick(d->SetButton);
               });
    EXPECT_EQ(Sets().size(), 1u);
}

// Valid ports are 514 and 6000 to 65535; 515, 5999 and 65536 are refused with a box and nothing is
// sent. An empty port fails IsSyslogPortValid, yet the dialog accepts it and leaves the port out
// of the SET.
TEST_F(SyslogTest, SyslogPorts) {
    const struct {
        const char* port;
        bool valid;
    } cases[] = {{"514", true},   {"6000", true},   {"65535", true}, {"515", false},
                 {"5999", false}, {"65536", false}, {"", true}};
    SelectRow(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        EXPECT_EQ(TLogHostEditForm::IsSyslogPortValid(c.port), c.valid && *c.port);
        Agent.clearLog();
        BoxRecorder boxes;
        if (!c.valid) boxes.Expect("The range of UDP Port for syslog is 514 or 6000-65535.");
        WithDialog([&] { W->EditButtonClick(W->EditButton); },
                   [&](TLogHostEditForm* d) {
                       d->PortEdit->SetText(c.port);
                       d->SetButtonClick(d->SetButton);
                   });
        if (!c.valid) {
            EXPECT_TRUE(Sets().empty());
            continue;
        }
        ASSERT_EQ(Sets().size(), 1u);
        bool portSent = false;
        const std::vector<VarBind> set = Sets()[0].varbinds;
        for (const VarBind& v : set)
            portSent = portSent || v.oid == vb(Host + ".5.1", Value::Null()).oid;
        // The port column of row 1 is written only when the text is not empty.
        EXPECT_EQ(portSent, *c.port != 0) << "an empty port is not written";
        // Selects row 0 again for the next case's Edit.
        SelectRow(0);
    }
}

TEST_F(SyslogTest, AddressRefusalsSendNothing) {
    // Adds row 2 with address type 2 and a 16-octet address, then reads the table, so each address
    // kind has a row to collide with.
    Agent.set(Host + ".3.2", Value::Integer(1));
    Agent.set(Host + ".4.2", Value::Integer(3));
    Agent.set(Host + ".5.2", Value::Integer(514));
    Agent.set(Host + ".6.2", Value::Integer(3));
    Agent.set(Host + ".7.2", Value::Integer(1));
    Agent.set(Host + ".8.2", Value::Integer(2));
    Agent.set(Host + ".9.2", Value::Hex("FE800000000000000000000000000AB1"));
    W->GetButtonClick(W->GetButton);
    ASSERT_TRUE(Idle());
    ASSERT_EQ(W->ListView1->Items()->Count(), 2);
    const struct {
        const char* name;
        const char* type;
        const char* address;
        std::vector<const char*> boxes;
    } cases[] = {
        {"no address", "ipv4", "", {"IP Address should be set."}},
        {"same ipv4", "ipv4", "10.90.90.10", {"IP Address must be different."}},
        {"same ipv6 in lower case",
         "ipv6",
         "fe800000000000000000000000000ab1",
         {"IP Address must be different."}},
        {"part above 255", "ipv4", "10.90.90.256", {"Please input a valid IP.", "IP Address should be set."}},
        {"short ipv6", "ipv6", "FE80", {"IP Address should be set."}},
    };
    Agent.clearLog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoxRecorder boxes;
        for (const char* text : c.boxes)
            boxes.Expect(text);
        WithDialog([&] { W->AddButtonClick(W->AddButton); },
                   [&](TLogHostEditForm* d) {
                       Choose(d->cbxIndex, "swSysLogServerIndex-3");
                       Choose(d->AddressTypeComboBox, c.type);
                       d->IPAddrEdit->SetText(c.address);
                       d->SetButtonClick(d->SetButton);
                       // The refusal leaves the modal result unset; WithDialog then closes the
                       // dialog.
                       EXPECT_EQ(d->ModalResult(), mrNone) << "the dialog stays open";
                   });
    }
    // An Add whose index is not chosen here is refused with "Index is needed." before anything is
    // sent.
    WithDialog([&] { W->AddButtonClick(W->AddButton); },
               [&](TLogHostEditForm* d) {
                   BoxRecorder boxes;
                   boxes.Expect("Index is needed.");
                   d->IPAddrEdit->SetText("10.1.1.1");
                   d->SetButtonClick(d->SetButton);
               });
    EXPECT_TRUE(Sets().empty());
}

// Delete of the selected row sends only Row Status .7.1 as destroy. After the reread the list is
// empty and the count label shows 0.
TEST_F(SyslogTest, DeleteSendsDestroyAlone) {
    SelectRow(0);
    Agent.clearLog();
    W->DeleteButtonClick(W->DeleteButton);
    ASSERT_TRUE(Idle());
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Host + ".7.1", Value::Integer(6))}));
    EXPECT_EQ(W->ListView1->Items()->Count(), 0);
    EXPECT_EQ(W->StaticText1->Caption(), "0");
    const KvSNMPVarList& list = W->Request()->Request.VarList;
    // No variable left in the request after the delete's read carries the invalid flag.
    for (int i = 0; i < list.GetCount(); ++i)
        EXPECT_EQ(list.GetVar(i)->Access & invalid, 0u) << "variable " << i;
    BoxRecorder boxes;
    // With no row selected, Delete only shows this box.
    boxes.Expect("Choose the item first.");
    W->DeleteButtonClick(W->DeleteButton);
}

TEST_F(SyslogTest, ClosingNeverRefusesAndForgetsTheWindow) {
    // Slows every GetNext, so the read started below is still busy during the close query.
    Agent.faults().add(vqrtest::Fault::delayBy(std::chrono::milliseconds(200)).on(PduType::GetNext));
    W->GetButtonClick(W->GetButton);
    EXPECT_TRUE(TFeatureFrame::IsBusy(W->Request()));
    bool canClose = false;
    // The close query sets CanClose to true even while a read is busy, and clears the dialog's
    // global.
    W->FormCloseQuery(W, canClose);
    EXPECT_TRUE(canClose);
    EXPECT_EQ(LogHostEditForm, nullptr);
    // Freeing the window clears its global pointer as well.
    W->Free();
    EXPECT_EQ(SystemLogHostForm, nullptr);
}

} // namespace

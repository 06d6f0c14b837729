// The IP interface table and its row dialog against the test agent: the
// exact SETs of Add, Edit and Delete, the refusals that send nothing, and
// the "System" interface that is never deleted.
#include "forms/l3sys/IPCtrlEditUnit.h"
#include "forms/l3sys/IPCtrlUnit.h"
#include "tests/forms/l3sys/l3_fixture.h"

using namespace l2extra;
using vcl::testing::BoxRecorder;
using vcl::testing::ModalDriver;

namespace {

// Column prefix of the interface table. Each cell below is If, then "." and the column number,
// then a row key, and the expected SETs are built the same way.
const std::string If = "1.3.6.1.4.1.171.11.118.5.3.2.1.3.1";
// Row key of the interface that Delete refuses. SetUp gives it index 1, and it is the second row
// in the list.
const std::string SystemKey = ".6.83.121.115.116.101.109";
// Row key of the second seeded interface. The Edit and Delete tests select it as list row 0 and
// expect their SETs under this key.
const std::string Ip10Key = ".4.105.112.49.48";

// Fixture for the interface window. SetUp seeds two complete rows, so every OpenRead expects
// exactly two list items before a test acts.
class IpInterface : public WindowTest<TIpCtrlForm> {
protected:
    void SetUp() override {
        const struct {
            std::string key;
            int index;
            const char* address;
            const char* vlan;
        } rows[] = {{SystemKey, 1, "10.90.90.90", "default"}, {Ip10Key, 2, "192.168.10.1", "office"}};
        // Both rows get every column the window reads: index in column 2, address in 3, mask in 4,
        // VLAN name in 5, and the value 1 in columns 9 and 16.
        for (const auto& r : rows) {
            Agent.set(If + ".2" + r.key, Value::Integer(r.index));
            Agent.set(If + ".3" + r.key, Value::IpAddress(r.address));
            Agent.set(If + ".4" + r.key, Value::IpAddress("255.255.255.0"));
            Agent.set(If + ".5" + r.key, Value::OctetString(r.vlan));
            Agent.set(If + ".9" + r.key, Value::Integer(1));
            Agent.set(If + ".16" + r.key, Value::Integer(1));
        }
        // Declares column 16 as the row status column for the test agent. Every Add, Edit and
        // Delete SET below ends with a value in that column.
        Agent.declareRowStatus(If, 16);
    }
    // Waits out the first walk and then clears the agent's log. Sets() and WalksAfterLastSet in
    // each test then see only what that test's own clicks send.
    TIpCtrlForm* OpenRead() {
        TIpCtrlForm* w = Open("IP Control Table");
        EXPECT_TRUE(Idle(w->Request));
        EXPECT_EQ(w->ListView1->Items()->Count(), 2);
        Agent.clearLog();
        return w;
    }
    // Fills the Add dialog and ticks exactly the given boxes.
    static void FillAdd(TIPCtrlEdtForm* d, const std::string& name, const std::string& ip,
                        const std::string& mask, const std::string& vlan,
                        std::initializer_list<TCheckBox*> ticked) {
        // Every optional box is cleared first, so only `ticked` decides which columns the dialog
        // writes. CheckBox1 and CheckBox13 are left alone; the Add test finds CheckBox1 hidden but
        // checked.
        for (TCheckBox* box : {d->CheckBox2, d->CheckBox3, d->CheckBox4, d->CheckBox5, d->CheckBox6,
                               d->CheckBox7, d->CheckBox8, d->CheckBox9, d->CheckBox10, d->CheckBox11,
                               d->CheckBox12, d->CheckBox14, d->CheckBox15, d->CheckBox16})
            box->SetChecked(false);
        for (TCheckBox* box : ticked)
            box->SetChecked(true);
        d->edtInterface->SetText(name);
        d->edtIPAddr->SetText(ip);
        d->edtMask->SetText(mask);
        d->edtVlan->SetText(vlan);
    }
};

// Three boxes are ticked, so the expected SET holds columns 3, 4 and 5 in that order, followed by
// row status 4, the createAndGo of the test's name.
TEST_F(IpInterface, AddSendsTheTickedColumnsAndCreateAndGo) {
    TIpCtrlForm* w = OpenRead();
    // A slow re-read, to look at the window while it runs.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext));
    ModalDriver modal;
    modal.Then([](TForm* f) {
        auto* d = static_cast<TIPCtrlEdtForm*>(f);
        EXPECT_EQ(d->Caption(), "IP Control Table: 127.0.0.1 (Add)");
        EXPECT_EQ(d->btnSet->Caption(), "Add");
        EXPECT_TRUE(d->ProxyARPComboBox->Visible());
        EXPECT_FALSE(d->CheckBox1->Visible());
        EXPECT_TRUE(d->CheckBox1->Checked());
        formtest::SavePng(d, "forms_l3sys_ip_interface_add");
        // The address is typed with a leading zero. The expected SET carries it without that zero,
        // so the dialog accepts the form and normalises it.
        FillAdd(d, "if2", "010.1.1.1", "255.255.255.0", "v2", {d->CheckBox2, d->CheckBox3, d->CheckBox4});
        d->btnSet->Click();
    });
    w->btnAdd->Click();
    // The read after a dialog write keeps the read-finished flag set: the
    // busy request alone refuses actions, and the window may close.
    ASSERT_TRUE(TFeatureFrame::IsBusy(w->Request));
    EXPECT_TRUE(w->Frame.ReadFinished);
    {
        BoxRecorder none;
        bool canClose = false;
        w->FormCloseQuery(w, canClose);
        EXPECT_TRUE(canClose);
    }
    {
        // While the re-read runs, a second Add is refused with a box. BoxRecorder fails the test
        // if that message is missing or another one appears.
        BoxRecorder boxes;
        boxes.Expect("Get data not complete");
        w->btnAdd->Click();
    }
    ASSERT_TRUE(Idle(w->Request));
    EXPECT_TRUE(w->Frame.ReadFinished);
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // The instance the dialog derives from the typed name "if2". Add writes under the name, not
    // under an index column.
    const std::string i = ".3.105.102.50";
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(If + ".3" + i, Value::IpAddress("10.1.1.1")),
                                                      vb(If + ".4" + i, Value::IpAddress("255.255.255.0")),
                                                      vb(If + ".5" + i, Value::OctetString("v2")),
                                                      vb(If + ".16" + i, Value::Integer(4))}));
    // The log's first entry is the SET: nothing is read between the dialog's click and the write.
    EXPECT_EQ(Agent.log().front().type, PduType::Set);
    // Exactly one walk of the index column follows the write. That re-read brings the list to
    // three rows.
    EXPECT_EQ(WalksAfterLastSet(If + ".2"), 1u);
    EXPECT_EQ(w->ListView1->Items()->Count(), 3);
    // After the write and its re-read, no variable of the request keeps the invalid access bit, so
    // no column stays marked for a later request.
    for (int v = 0; v < w->Request->Request.VarList.GetCount(); ++v)
        EXPECT_FALSE(w->Request->Request.VarList.GetVar(v)->Access & invalid) << v;
}

// Both address edits are empty, so columns 3 and 4 stay out of the SET although their boxes are
// ticked. CheckBox7 adds column 9 with the value 1.
TEST_F(IpInterface, AddWithoutAddressesLeavesThePairOutAndBoxesKeepTheirState) {
    TIpCtrlForm* w = OpenRead();
    ModalDriver modal;
    modal.Then([](TForm* f) {
        auto* d = static_cast<TIPCtrlEdtForm*>(f);
        FillAdd(d, "if3", "", "", "v3", {d->CheckBox2, d->CheckBox3, d->CheckBox4, d->CheckBox7});
        d->btnSet->Click();
    });
    // This handler answers the second Add click at the end of the test. The dialog comes back with
    // an empty name but with the boxes as the first dialog left them.
    modal.Then([](TForm* f) {
        auto* d = static_cast<TIPCtrlEdtForm*>(f);
        EXPECT_TRUE(d->CheckBox7->Checked()) << "the boxes are not reset";
        EXPECT_EQ(d->edtInterface->Text(), "");
        f->SetModalResult(mrCancel);
    });
    w->btnAdd->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    const std::string i = ".3.105.102.51";
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(If + ".5" + i, Value::OctetString("v3")),
                                                      vb(If + ".9" + i, Value::Integer(1)),
                                                      vb(If + ".16" + i, Value::Integer(4))}));
    // Opens the dialog a second time, so the second queued handler runs.
    w->btnAdd->Click();
}

TEST_F(IpInterface, AddRefusalsSendNothingAndKeepTheDialogOpen) {
    TIpCtrlForm* w = OpenRead();
    const struct {
        const char* name;
        const char* ip;
        const char* mask;
        const char* vlan;
        const char* message;
    } cases[] = {
        {"if2", "", "255.255.255.0", "v2", "Please input a valid IP Address."},
        {"if2", "1.2.3", "255.255.255.0", "v2", "Please input a valid IP Address."},
        {"if2", "10.1.1.1", "", "v2", "Please input a valid subnet mask."},
        {"if2", "10.1.1.1", "255.0.255.0", "v2", "Please input a valid subnet mask."},
        {"", "", "", "v2", "Please input Interface Name."},
        {"ip10", "", "", "v2", "Please input different Interface Name."},
        {"if2", "", "", "", "Please input a VLAN name."},
        {"if2", "", "", "office", "The VLAN already has a IP Interface!"},
    };
    // Each case opens its own dialog. BoxRecorder expects that case's one message, and cancelling
    // afterwards lets the next click open the dialog again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ModalDriver modal;
        modal.Then([&](TForm* f) {
            auto* d = static_cast<TIPCtrlEdtForm*>(f);
            FillAdd(d, c.name, c.ip, c.mask, c.vlan, {d->CheckBox2, d->CheckBox3, d->CheckBox4});
            {
                BoxRecorder boxes;
                boxes.Expect(c.message);
                d->btnSet->Click();
            }
            EXPECT_EQ(f->ModalResult(), mrNone) << "the dialog stays open";
            f->SetModalResult(mrCancel);
        });
        w->btnAdd->Click();
    }
    // None of the eight refusals reached the agent. Because OpenRead cleared the log, not even a
    // read was sent.
    EXPECT_TRUE(Agent.log().empty());
    // Names differing only in case are other names.
    ModalDriver modal;
    modal.Then([](TForm* f) {
        auto* d = static_cast<TIPCtrlEdtForm*>(f);
        // With no box ticked and both addresses empty, only the name and VLAN checks apply. They
        // compare case-sensitively against the seeded names, so one SET goes out.
        FillAdd(d, "IP10", "", "", "Office", {});
        d->btnSet->Click();
    });
    w->btnAdd->Click();
    ASSERT_TRUE(Idle(w->Request));
    EXPECT_EQ(Sets().size(), 1u);
}

TEST_F(IpInterface, EditWritesTickedFieldsAndTheRowStatusWithoutChecks) {
    TIpCtrlForm* w = OpenRead();
    // Rows come in key order: "ip10" (4 characters) before "System".
    ASSERT_EQ(w->ListView1->Items()->Item(0)->Caption(), "ip10");
    // Selecting the first row enables Delete and disables Add. Edit then opens the dialog with
    // that row's values.
    vcl::testing::ClickListItem(w->ListView1, 0);
    EXPECT_TRUE(w->btnDel->Enabled());
    EXPECT_FALSE(w->btnAdd->Enabled());
    ModalDriver modal;
    modal.Then([](TForm* f) {
        auto* d = static_cast<TIPCtrlEdtForm*>(f);
        EXPECT_EQ(d->btnSet->Caption(), "Edit");
        EXPECT_FALSE(d->edtInterface->Enabled());
        EXPECT_EQ(d->edtVlan->Text(), "office");
        // Only CheckBox4 is ticked, so of the typed fields just the VLAN name is written. Row
        // status 1 follows it, where Add sends 4.
        FillAdd(d, "ip10", "192.168.10.1", "255.255.255.0", "office", {d->CheckBox4});
        // The VLAN is changed after FillAdd, so the SET carries "sales" rather than the row's
        // "office". No duplicate-VLAN check runs on Edit.
        d->edtVlan->SetText("sales");
        d->btnSet->Click();
    });
    w->btnEdit->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(If + ".5" + Ip10Key, Value::OctetString("sales")),
                                                      vb(If + ".16" + Ip10Key, Value::Integer(1))}));
    // After the write and re-read, Edit is disabled and the list has no selection.
    EXPECT_FALSE(w->btnEdit->Enabled());
    EXPECT_EQ(w->ListView1->Selected(), nullptr);
}

// A value the write cannot convert: its message in the status panel, the
// dialog still open, nothing sent and every access bit as before.
TEST_F(IpInterface, EditThatRaisesKeepsTheDialogOpen) {
    TIpCtrlForm* w = OpenRead();
    vcl::testing::ClickListItem(w->ListView1, 0);
    ModalDriver modal;
    modal.Then([](TForm* f) {
        auto* d = static_cast<TIPCtrlEdtForm*>(f);
        // CheckBox15 ticks the MTU column, and the non-numeric text makes the write raise while
        // converting. The handler must catch that and leave the dialog open with mrNone.
        FillAdd(d, "ip10", "192.168.10.1", "255.255.255.0", "office", {d->CheckBox15});
        d->IPMTUEdit->SetText("abc");
        d->btnSet->Click();
        EXPECT_EQ(f->ModalResult(), mrNone);
        f->SetModalResult(mrCancel);
    });
    w->btnEdit->Click();
    // The raised message is shown in status panel 0 instead of a box.
    EXPECT_NE(w->stbResult->Panels()->Items(0)->Text(), "");
    EXPECT_TRUE(w->Frame.ReadFinished);
    EXPECT_TRUE(Sets().empty());
    const KvSNMPVarList& list = w->Request->Request.VarList;
    for (int v = 0; v < list.GetCount(); ++v)
        EXPECT_FALSE(list.GetVar(v)->Access & invalid) << v;
}

TEST_F(IpInterface, DeleteSendsDestroyAloneAndSystemIsNeverDeleted) {
    TIpCtrlForm* w = OpenRead();
    ASSERT_EQ(w->ListView1->Items()->Item(1)->Caption(), "System");
    vcl::testing::ClickListItem(w->ListView1, 1);
    EXPECT_FALSE(w->btnDel->Enabled()) << "System";
    {
        BoxRecorder boxes;
        boxes.Expect("The system IP interface can't be deleted.");
        // The handler is called directly because the button is disabled for this row. The handler
        // refuses on its own with a box and sends nothing.
        w->btnDelClick(w->btnDel);
    }
    EXPECT_TRUE(Agent.log().empty());

    vcl::testing::ClickListItem(w->ListView1, 0);
    // The destroy goes out blocking, so no end-of-write event follows it.
    int writeEnds = 0;
    // Counts end-of-write callbacks. A blocking destroy reports none, so the count must stay 0.
    w->Request->OnSetResult = [&](KvSNMPRequest2Controls*, const KvSNMPError*) { ++writeEnds; };
    w->btnDel->Click();
    ASSERT_TRUE(Idle(w->Request));
    EXPECT_EQ(writeEnds, 0);
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // Delete sends only row status 6, destroy, under ip10's key, with no other column.
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(If + ".16" + Ip10Key, Value::Integer(6))}));
    // The re-read shows the single remaining row, and Delete is disabled again.
    EXPECT_EQ(w->ListView1->Items()->Count(), 1);
    EXPECT_FALSE(w->btnDel->Enabled());
    // The re-read leaves no row selected; Edit keeps its state and then
    // has nothing to edit.
    EXPECT_EQ(w->ListView1->Selected(), nullptr);
    {
        BoxRecorder none;
        ModalDriver modal;
        w->btnEdit->Click();
        // Zero dialogs shown and no box recorded: Edit with no selection does nothing at all.
        EXPECT_EQ(modal.Shown(), 0);
    }
    EXPECT_TRUE(w->btnAdd->Enabled());
}

TEST_F(IpInterface, AFailedRefreshIsSaidInTheStatusPanel) {
    TIpCtrlForm* w = OpenRead();
    // always() keeps the error on every GetNext, so the refresh cannot succeed on a retry.
    Agent.faults().add(Fault::error(5).on(PduType::GetNext).always());
    w->btnRefresh->Click();
    ASSERT_TRUE(Idle(w->Request));
    // find is used rather than equality, since the panel text may hold more than the error's name.
    EXPECT_NE(w->stbResult->Panels()->Items(0)->Text().find("General Error"), std::string::npos)
        << w->stbResult->Panels()->Items(0)->Text();
}

// The first walk itself is delayed here. Add and closing are refused with a box, while Refresh is
// ignored with no box at all.
TEST_F(IpInterface, WhileReadingActionsAreRefusedAndRefreshIsIgnored) {
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext));
    TIpCtrlForm* w = Open("IP Control Table");
    ASSERT_TRUE(TFeatureFrame::IsBusy(w->Request));
    {
        BoxRecorder boxes;
        boxes.Expect("Get data not complete");
        w->btnAdd->Click();
    }
    {
        BoxRecorder none;
        w->btnRefresh->Click();
    }
    {
        BoxRecorder boxes;
        boxes.Expect("Get data not complete");
        bool canClose = true;
        w->FormCloseQuery(w, canClose);
        EXPECT_FALSE(canClose);
    }
    ASSERT_TRUE(Idle(w->Request));
    // The delayed read still completes with both seeded rows once nothing else is running.
    EXPECT_EQ(w->ListView1->Items()->Count(), 2);
    l3test::SaveListPng(w, w->ListView1, "forms_l3sys_ip_interface");
}

} // namespace

// The IPv6 static route, route redistribution, policy route, IPv6
// neighbour, PIM register and DNS relay windows against the test agent: the
// exact SETs of their writes, the order of the two PIM writes, and the
// refusals that send nothing.
#include "forms/l3sys/ARPIPV6ControlFormEditUnit.h"
#include "forms/l3sys/ARPIPV6ControlFormUnit.h"
#include "forms/l3sys/DNSCtrlAddFormUnit.h"
#include "forms/l3sys/DNSCtrlFormUnit.h"
#include "forms/l3sys/Ipv6StaticRouteEditUnit.h"
#include "forms/l3sys/Ipv6StaticRouteUnit.h"
#include "forms/l3sys/PIMmgmtInforUnit.h"
#include "forms/l3sys/PolicyRouteFormUnit.h"
#include "forms/l3sys/RouteRedistributFormUnit.h"
#include "tests/forms/l3sys/l3_fixture.h"

using namespace l2extra;
using vcl::testing::BoxRecorder;
using vcl::testing::ModalDriver;

namespace {

// ---------------------------------------------------------------- IPv6 routes

const std::string Route6 = "1.3.6.1.4.1.171.12.26.3.1.1";
// Sixteen zero arcs: the all-zero IPv6 destination as instance arcs.
const std::string Zero16 = ".0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0";
// The next hop as typed into the dialog, 32 hex digits without colons. HopArcs is the instance
// form the expected SETs use for it.
const std::string HopHex = "20010DB80002000000000000000000FE";
const std::string HopArcs = ".32.1.13.184.0.2.0.0.0.0.0.0.0.0.0.254";

// Column 8 is declared as the row status column. No route is seeded, so the first read lists
// nothing.
class Ipv6Route : public WindowTest<TIpv6StaticRouteForm> {
protected:
    void SetUp() override { Agent.declareRowStatus(Route6, 8); }
};

TEST_F(Ipv6Route, AddDefaultSendsMetricCreateAndGoAndBackupUnderZeroDestination) {
    TIpv6StaticRouteForm* w = Open("IPv6 Static Route Table");
    ASSERT_TRUE(Idle(w->Request));
    // SamplesLabel stays hidden: the window shows a bare count.
    EXPECT_FALSE(static_cast<TControl*>(w->FindComponent("SamplesLabel"))->Visible()) << "a bare count";
    ModalDriver modal;
    modal.Then([](TForm* f) {
        auto* d = static_cast<TIpv6StaticRouteEditForm*>(f);
        // Add Default presets the destination to 32 zero digits and disables the prefix edit, and
        // the weight edit is hidden.
        EXPECT_EQ(d->edtDst->Text(), std::string(32, '0'));
        EXPECT_FALSE(d->edtWeight->Visible());
        EXPECT_FALSE(d->edtPrefix->Enabled());
        d->edtInterface->SetText("ip10");
        d->edtNextHop->SetText(HopHex);
        d->edtMetric->SetText("7");
        formtest::SavePng(d, "forms_l3sys_ipv6_route_add");
        d->btnSet->Click();
    });
    w->btnAddDefault->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // Instance order: the zero destination, a zero arc, the interface arcs that follow the typed
    // "ip10", then the hop.
    const std::string i = Zero16 + ".0.4.105.112.49.48" + HopArcs;
    // Metric 7 goes to column 5, createAndGo 4 to column 8, and the value 3 to column 9.
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Route6 + ".5" + i, Value::Integer(7)),
                                                      vb(Route6 + ".8" + i, Value::Integer(4)),
                                                      vb(Route6 + ".9" + i, Value::Integer(3))}));
}

TEST_F(Ipv6Route, DialogRefusalsSendNothing) {
    TIpv6StaticRouteForm* w = Open("IPv6 Static Route Table");
    ASSERT_TRUE(Idle(w->Request));
    const std::string dst = "20010db8000100000000000000000000";
    // The destination and hop must each be 32 plain hex digits: 31 digits, a colon form and 33
    // digits are all refused. A hop equal to the destination in upper case counts as a duplicate.
    const struct {
        std::string dst, prefix, hop, metric;
        const char* message;
    } cases[] = {
        {"", "48", HopHex, "", "Please Set Destination Address"},
        {dst.substr(0, 31), "48", HopHex, "", "Please input a valid IPv6 address"},
        {"2001:db8::", "48", HopHex, "", "Please input a valid IPv6 address"},
        {dst, "", HopHex, "", "Please Set Prefix length"},
        {dst, "129", HopHex, "", "Prefix should between 0-128"},
        {dst, "48", "", "", "Please Set Next Hop Address"},
        {dst, "48", HopHex + "0", "", "Please input a valid IPv6 address"},
        // The same address in the other case is the same address.
        {dst, "48", "20010DB8000100000000000000000000", "",
         "Duplicate IP address, Please input a valid Next Hop"},
        {dst, "48", HopHex, "0", "Metric should between 1-65535"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ModalDriver modal;
        modal.Then([&](TForm* f) {
            auto* d = static_cast<TIpv6StaticRouteEditForm*>(f);
            d->edtDst->SetText(c.dst);
            d->edtPrefix->SetText(c.prefix);
            d->edtNextHop->SetText(c.hop);
            d->edtMetric->SetText(c.metric);
            {
                BoxRecorder boxes;
                boxes.Expect(c.message);
                d->btnSet->Click();
            }
            // Every refusal leaves the dialog open.
            EXPECT_EQ(f->ModalResult(), mrNone);
            f->SetModalResult(mrCancel);
        });
        w->btnAdd->Click();
    }
    EXPECT_TRUE(Sets().empty());
}

// Delete sends destroy with the backup state shown for the selected route;
// the read behind it leaves nothing selected, so both add buttons come back.
TEST_F(Ipv6Route, DeleteSendsDestroyAndOffersAddAgain) {
    // A seeded route with a prefix of 48 on the same interface arcs as the Add test, and HopArcs
    // as its hop.
    const std::string i = ".32.1.13.184.0.1.0.0.0.0.0.0.0.0.0.0.48.4.105.112.49.48" + HopArcs;
    Agent.set(Route6 + ".4" + i,
              Value::OctetString(std::string("\x20\x01\x0d\xb8\x00\x02", 6) + std::string(9, '\0') + "\xfe"));
    Agent.set(Route6 + ".5" + i, Value::Integer(3));
    Agent.set(Route6 + ".8" + i, Value::Integer(1));
    // Column 9 holds 2. Delete sends this value back beside the destroy.
    Agent.set(Route6 + ".9" + i, Value::Integer(2));
    TIpv6StaticRouteForm* w = Open("IPv6 Static Route Table");
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(w->ListView1->Items()->Count(), 1);
    vcl::testing::ClickListItem(w->ListView1, 0);
    // With a route selected, both add buttons are disabled.
    EXPECT_FALSE(w->btnAdd->Enabled());
    EXPECT_FALSE(w->btnAddDefault->Enabled());
    Agent.clearLog();
    w->btnDelete->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // Destroy 6 goes to column 8, with column 9 carrying the value shown for the selected route.
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Route6 + ".8" + i, Value::Integer(6)),
                                                      vb(Route6 + ".9" + i, Value::Integer(2))}));
    EXPECT_FALSE(w->btnDelete->Enabled());
    EXPECT_TRUE(w->btnAdd->Enabled());
    EXPECT_TRUE(w->btnAddDefault->Enabled());
}

// Leaving a number beyond its edit's range names the field and keeps the
// text for the dialog's own check.
TEST_F(Ipv6Route, LeavingAnOutOfRangeNumberNamesItsField) {
    TIpv6StaticRouteForm* w = Open("IPv6 Static Route Table");
    ASSERT_TRUE(Idle(w->Request));
    ModalDriver modal;
    modal.Then([&](TForm* f) {
        auto* d = static_cast<TIpv6StaticRouteEditForm*>(f);
        const struct {
            TEdit* edit;
            const char* text;
            const char* message;
        } cases[] = {{d->edtPrefix, "129", "Prefix Length: Please enter a number between 0 and 128!"},
                     {d->edtMetric, "0", "Metric: Please enter a number between 1 and 65535!"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.message);
            c.edit->SetText(c.text);
            {
                BoxRecorder boxes;
                boxes.Expect(c.message);
                // CheckExit returns false on a refusal and shows the box naming the field. The
                // text is left for the dialog's own check to refuse later.
                EXPECT_FALSE(w->Request->Constraint->CheckExit(c.edit));
            }
            EXPECT_EQ(c.edit->Text(), c.text);
            // The focus goes back to the refused edit before another is checked.
            Application->ProcessMessages();
            Application->ProcessMessages();
        }
        f->SetModalResult(mrCancel);
    });
    w->btnAdd->Click();
    EXPECT_TRUE(Sets().empty());
}

// The dialog opens and writes whatever the request is doing: a read still
// running is waited for, and the table is read again after the write.
TEST_F(Ipv6Route, DialogSetWhileReadingStillWrites) {
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext));
    TIpv6StaticRouteForm* w = Open("IPv6 Static Route Table");
    ASSERT_TRUE(TFeatureFrame::IsBusy(w->Request));
    ModalDriver modal;
    modal.Then([](TForm* f) {
        auto* d = static_cast<TIpv6StaticRouteEditForm*>(f);
        d->edtInterface->SetText("ip10");
        d->edtNextHop->SetText(HopHex);
        // No box may appear: the write does not refuse while the request is busy, it waits for the
        // read to finish.
        BoxRecorder none;
        d->btnSet->Click();
    });
    w->btnAddDefault->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    // Exactly one walk after the SET: the running read is not counted again.
    EXPECT_EQ(WalksAfterLastSet(Route6 + ".4"), 1u);
}

// ------------------------------------------------------ route redistribution

const std::string Redist = "1.3.6.1.4.1.171.11.118.5.3.5.1";

class Redistribution : public WindowTest<TRouteRedistributForm> {
protected:
    void SetUp() override {
        // One seeded row under instance .4.2: type 2, Gauge32 metric 1 and row status 1.
        Agent.set(Redist + ".3.4.2", Value::Integer(2));
        Agent.set(Redist + ".4.4.2", Value::Gauge32(1));
        Agent.set(Redist + ".5.4.2", Value::Integer(1));
        Agent.declareRowStatus(Redist, 5);
    }
    TRouteRedistributForm* OpenRead() {
        TRouteRedistributForm* w = Open("Route Redistribute Table");
        EXPECT_TRUE(Idle(w->Request));
        Agent.clearLog();
        return w;
    }
    // Selects by item text. A name not in the list gives IndexOf -1, which leaves nothing
    // selected.
    static void Choose(TComboBox* box, const char* name) { box->SetItemIndex(box->Items()->IndexOf(name)); }
};

TEST_F(Redistribution, OspfIntoRipSendsTypeGaugeMetricAndCreateAndGo) {
    TRouteRedistributForm* w = OpenRead();
    {
        // No protocol on either side is the same protocol on both.
        BoxRecorder boxes;
        boxes.Expect("Source protocol can't be same with destination protocol.");
        w->Src_ComboBoxChange(w->Src_ComboBox);
    }
    Choose(w->Src_ComboBox, "ospf");
    Choose(w->DST_ComboBox, "rip");
    // The change handler is called with the destination box as sender. It enables the type buttons
    // that fit the chosen pair.
    w->Src_ComboBoxChange(w->DST_ComboBox);
    EXPECT_FALSE(w->RadioButtons[2]->Enabled()) << "type-1 is OSPF's own";
    EXPECT_TRUE(w->RadioButtons[4]->Enabled());
    w->RadioButtons[4]->SetChecked(true); // internal
    w->MetricEdit->SetText("3");
    l3test::SaveListPng(w, w->ListView1, "forms_l3sys_route_redistribution");
    w->AddBtn->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // Button 4 is written as type 5 in column 3, the metric as Gauge32 in column 4, and
    // createAndGo 4 in column 5.
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Redist + ".3.3.2", Value::Integer(5)),
                                                      vb(Redist + ".4.3.2", Value::Gauge32(3)),
                                                      vb(Redist + ".5.3.2", Value::Integer(4))}));
    EXPECT_EQ(w->ListView1->Items()->Count(), 2);
}

// A checked type is written, also when the protocols chosen afterwards
// have disabled its button: the switch decides.
TEST_F(Redistribution, AddWritesTheCheckedType) {
    TRouteRedistributForm* w = OpenRead();
    const struct {
        const char* source;
        const char* destination;
        size_t checked;
        std::vector<VarBind> sent;
    } cases[] = {
        {"local",
         "rip",
         5,
         {vb(Redist + ".3.5.2", Value::Integer(6)), vb(Redist + ".4.5.2", Value::Gauge32(3)),
          vb(Redist + ".5.5.2", Value::Integer(4))}},
        {"ospf",
         "rip",
         5,
         {vb(Redist + ".3.3.2", Value::Integer(6)), vb(Redist + ".4.3.2", Value::Gauge32(3)),
          vb(Redist + ".5.3.2", Value::Integer(4))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " into " + c.destination);
        // Each case starts from empty editors. Choosing ospf into rip first enables button 5 so it
        // can be checked before the protocols change.
        w->ResetRedistributionEditors();
        Choose(w->Src_ComboBox, "ospf");
        Choose(w->DST_ComboBox, "rip");
        w->Src_ComboBoxChange(w->DST_ComboBox);
        w->RadioButtons[c.checked]->SetChecked(true);
        Choose(w->Src_ComboBox, c.source);
        Choose(w->DST_ComboBox, c.destination);
        // The change handler may disable the checked button for the new pair, but the expected SET
        // still carries its type: button 5 is written as 6.
        w->Src_ComboBoxChange(w->Src_ComboBox);
        w->MetricEdit->SetText("3");
        Agent.clearLog();
        w->AddBtn->Click();
        ASSERT_TRUE(Idle(w->Request));
        const auto sets = Sets();
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0].varbinds, c.sent);
    }
}

TEST_F(Redistribution, SetWritesTypeMetricAndStatusOfTheSelectedRow) {
    TRouteRedistributForm* w = OpenRead();
    vcl::testing::ClickListItem(w->ListView1, 0);
    // A selected row locks the protocols and disables Add. Only its type and metric can be
    // changed.
    EXPECT_FALSE(w->Src_ComboBox->Enabled());
    EXPECT_FALSE(w->AddBtn->Enabled());
    w->MetricEdit->SetText("9");
    w->EditBtn->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // Type and row status are written as the row had them; only the metric changed to 9.
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Redist + ".3.4.2", Value::Integer(2)),
                                                      vb(Redist + ".4.4.2", Value::Gauge32(9)),
                                                      vb(Redist + ".5.4.2", Value::Integer(1))}));
    EXPECT_EQ(WalksAfterLastSet(Redist + ".3"), 1u);
    EXPECT_TRUE(w->AddBtn->Enabled());
    // After the re-read nothing is selected, so Add is enabled again.
    EXPECT_EQ(w->ListView1->Selected(), nullptr);
}

TEST_F(Redistribution, AddRefusalsSendNothing) {
    TRouteRedistributForm* w = OpenRead();
    // The metric bound follows the destination: 17 is beyond rip's 16, and 16777215 is beyond
    // ospf's 16777214.
    const struct {
        const char* source;
        const char* destination;
        const char* metric;
        const char* message;
    } cases[] = {
        {nullptr, "rip", "", "Please choose the source and destination protocols."},
        {"static", nullptr, "", "Please choose the source and destination protocols."},
        {"rip", "rip", "", "Source protocol can't be same with destination protocol."},
        {"static", "rip", "17", "Metric out of Bound (0-16)"},
        {"static", "ospf", "16777215", "Metric out of Bound (0-16777214)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        w->ResetRedistributionEditors();
        if (c.source) Choose(w->Src_ComboBox, c.source);
        if (c.destination) Choose(w->DST_ComboBox, c.destination);
        w->MetricEdit->SetText(c.metric);
        // The recorder lives inside the loop body, so each case is checked on its own.
        BoxRecorder boxes;
        boxes.Expect(c.message);
        w->AddBtn->Click();
    }
    EXPECT_TRUE(Agent.log().empty());
}

// The buttons test no busy flag: while a read runs, Refresh still resets
// the editors and Add still writes.
TEST_F(Redistribution, ActionsDoNotWaitForARunningRead) {
    TRouteRedistributForm* w = OpenRead();
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext));
    // Called directly to start a delayed walk, so the buttons below act while it runs.
    w->RefreshBtnClick(w->RefreshBtn);
    ASSERT_TRUE(TFeatureFrame::IsBusy(w->Request));
    Choose(w->Src_ComboBox, "static");
    Choose(w->DST_ComboBox, "ospf");
    w->MetricEdit->SetText("5");
    {
        BoxRecorder none;
        // A second refresh while busy shows no box and clears the editors.
        w->RefreshBtnClick(w->RefreshBtn);
    }
    EXPECT_EQ(w->Src_ComboBox->ItemIndex(), -1);
    EXPECT_EQ(w->MetricEdit->Text(), "");
    Choose(w->Src_ComboBox, "static");
    Choose(w->DST_ComboBox, "ospf");
    {
        BoxRecorder none;
        // Add is not refused while the read runs either.
        w->AddBtn->Click();
    }
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // The metric is empty and no type was checked, so only createAndGo 4 goes out under .4.3.
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Redist + ".5.4.3", Value::Integer(4))}));
}

TEST_F(Redistribution, RefreshThatRaisesLocksTheProtocols) {
    TRouteRedistributForm* w = OpenRead();
    // An address with an octet beyond 255 makes the refresh raise before any read. The protocols
    // end locked, with Add enabled and Delete disabled.
    w->Request->Request.Device.Address = "300.1.1.1";
    w->RefreshBtn->Click();
    EXPECT_FALSE(w->Src_ComboBox->Enabled());
    EXPECT_FALSE(w->DST_ComboBox->Enabled());
    EXPECT_TRUE(w->AddBtn->Enabled());
    EXPECT_FALSE(w->DeleteBtn->Enabled());
}

// After a delete the table is read again by Refresh, also when the switch
// refused the destroy.
TEST_F(Redistribution, DeleteReadsAgainAfterARefusal) {
    TRouteRedistributForm* w = OpenRead();
    vcl::testing::ClickListItem(w->ListView1, 0);
    // The agent refuses the destroy with badValue.
    Agent.faults().add(Fault::error(3 /* badValue */).on(PduType::Set));
    {
        BoxRecorder boxes;
        boxes.Expect("Are you sure to delete it?", mrOk);
        // Besides the confirmation, the refusal's own box is allowed.
        boxes.AllowUnscripted();
        w->DeleteBtn->Click();
    }
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    // The refused destroy is still followed by exactly one walk. Src_ComboBox is then enabled
    // again.
    EXPECT_EQ(WalksAfterLastSet(Redist + ".3"), 1u);
    EXPECT_TRUE(w->Src_ComboBox->Enabled());
}

TEST_F(Redistribution, DeleteAsksAndCancelSendsNothing) {
    TRouteRedistributForm* w = OpenRead();
    vcl::testing::ClickListItem(w->ListView1, 0);
    // The seeded type 2 shows as button 1 checked.
    EXPECT_TRUE(w->RadioButtons[1]->Checked()) << "the row's type: all";
    {
        BoxRecorder boxes;
        boxes.Expect("Are you sure to delete it?", mrCancel);
        w->DeleteBtn->Click();
    }
    // Cancelling the confirmation sends nothing.
    EXPECT_TRUE(Sets().empty());
}

// ---------------------------------------------------------------- policy route

const std::string Policy = "1.3.6.1.4.1.171.12.32.3.1.1";

class PolicyRoute : public WindowTest<TPolicyRouteForm> {
protected:
    void SetUp() override {
        // One policy row with columns 2 to 5. Column 5 is declared as its row status column.
        Agent.set(Policy + ".2.3.119.101.98", Value::Integer(1));
        Agent.set(Policy + ".3.3.119.101.98", Value::Integer(10));
        Agent.set(Policy + ".4.3.119.101.98", Value::IpAddress("192.168.10.200"));
        Agent.set(Policy + ".5.3.119.101.98", Value::Integer(1));
        Agent.declareRowStatus(Policy, 5);
    }
};

TEST_F(PolicyRoute, AddSendsCreateAndGoAloneAndWalksAfterTheAnswer) {
    TPolicyRouteForm* w = Open("Policy Route Table");
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(w->ListView1->Items()->Count(), 1);
    // The profile edit is disabled until a row is selected.
    EXPECT_FALSE(w->PIDEdit->Enabled());
    Agent.clearLog();
    w->NameEdit->SetText("mail");
    w->AddButton->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // Only createAndGo 4 in column 5 is sent, under the instance derived from the typed name.
    EXPECT_EQ(sets[0].varbinds,
              (std::vector<VarBind>{vb(Policy + ".5.4.109.97.105.108", Value::Integer(4))}));
    EXPECT_EQ(Agent.log().front().type, PduType::Set) << "nothing read before the answer";
    EXPECT_EQ(WalksAfterLastSet(Policy + ".2"), 1u);
    EXPECT_EQ(w->ListView1->Items()->Count(), 2);
    l3test::SaveListPng(w, w->ListView1, "forms_l3sys_policy_route");
}

TEST_F(PolicyRoute, SetKeepsTheSelectedRowsName) {
    TPolicyRouteForm* w = Open("Policy Route Table");
    ASSERT_TRUE(Idle(w->Request));
    vcl::testing::ClickListItem(w->ListView1, 0);
    // For a selected row the name is read-only, so Set writes under the row's own instance.
    EXPECT_TRUE(w->NameEdit->ReadOnly());
    w->AIDEdit->SetText("20");
    Agent.clearLog();
    w->SetButton->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    const std::string i = ".3.119.101.98";
    // All four columns are sent: the changed access ID 20, and the others as read from the row.
    EXPECT_EQ(sets[0].varbinds,
              (std::vector<VarBind>{vb(Policy + ".2" + i, Value::Integer(1)),
                                    vb(Policy + ".3" + i, Value::Integer(20)),
                                    vb(Policy + ".4" + i, Value::IpAddress("192.168.10.200")),
                                    vb(Policy + ".5" + i, Value::Integer(1))}));
}

// A value beyond its edit's range is refused by Set before anything is sent,
// named, and stays typed.
TEST_F(PolicyRoute, SetRefusesWhatTheEditsRefuse) {
    TPolicyRouteForm* w = Open("Policy Route Table");
    ASSERT_TRUE(Idle(w->Request));
    vcl::testing::ClickListItem(w->ListView1, 0);
    const struct {
        TEdit* edit;
        const char* text;
        const char* message;
    } cases[] = {
        {w->PIDEdit, "15", "Profile ID: Please enter a number between 1 and 14!"},
        {w->AIDEdit, "0", "Access ID: Please enter a number between 1 and 128!"},
        {w->HopEdit, "192.168.10.256", "Next Hop: Please input a valid IP."},
    };
    Agent.clearLog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The old text is restored after each case, so the next case is refused only for its own
        // field.
        const std::string was = c.edit->Text();
        c.edit->SetText(c.text);
        {
            BoxRecorder boxes;
            boxes.Expect(c.message);
            w->SetButton->Click();
        }
        EXPECT_EQ(c.edit->Text(), c.text);
        c.edit->SetText(was);
    }
    // Three refusals, and nothing reached the agent.
    EXPECT_TRUE(Agent.log().empty());
}

TEST_F(PolicyRoute, WhileReadingRefusesAndStopMarksItIdle) {
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext));
    TPolicyRouteForm* w = Open("Policy Route Table");
    ASSERT_TRUE(TFeatureFrame::IsBusy(w->Request));
    EXPECT_FALSE(static_cast<TControl*>(w->FindComponent("SamplesLabel"))->Visible()) << "a bare count";
    {
        BoxRecorder boxes;
        // Refresh's message ends with "!" and Add's does not. The recorder expects them in that
        // order.
        boxes.Expect("Get data not complete!").Expect("Get data not complete");
        w->RefreshButton->Click();
        w->AddButton->Click();
    }
    // Stop sets the read-finished flag at once. The delayed walk is then waited out, and it sends
    // no SET.
    w->StopButton->Click();
    EXPECT_TRUE(w->Frame.ReadFinished) << "idle at once";
    ASSERT_TRUE(Idle(w->Request));
    EXPECT_TRUE(Sets().empty());
}

// ------------------------------------------------------------- IPv6 neighbours

const std::string Neigh = "1.3.6.1.4.1.171.12.26.4.1.1";

class Neighbours : public WindowTest<TARPIPV6ControlForm> {
protected:
    // Column 5 is declared as the row status column. No neighbour is seeded.
    void SetUp() override { Agent.declareRowStatus(Neigh, 5); }
};

TEST_F(Neighbours, AddSendsCreateAndGoAloneUnderAddressMacAndInterface) {
    TARPIPV6ControlForm* w = Open("IPv6 Neighbor Cache Information Table");
    ASSERT_TRUE(Idle(w->Request));
    ModalDriver modal;
    modal.Then([](TForm* f) {
        auto* d = static_cast<TARPIPv6ControlEditForm*>(f);
        d->edtAddress->SetText("20010db8000200000000000000000010");
        // A MAC in mixed-case hex digits is accepted.
        d->edtMac->SetText("0011223344aA");
        d->edtInterface->SetText("ip10");
        formtest::SavePng(d, "forms_l3sys_ipv6_neighbour_add");
        d->btnSet->Click();
    });
    w->btnAdd->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // createAndGo 4 alone under the address, MAC and interface arcs, as the test name says.
    EXPECT_EQ(sets[0].varbinds,
              (std::vector<VarBind>{
                  vb(Neigh + ".5.32.1.13.184.0.2.0.0.0.0.0.0.0.0.0.16.0.17.34.51.68.170.4.105.112.49.48",
                     Value::Integer(4))}));
}

// The dialog writes whatever the request is doing: a read still running is
// waited for, and the table is read again after the write.
TEST_F(Neighbours, AddWhileReadingStillWrites) {
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext));
    TARPIPV6ControlForm* w = Open("IPv6 Neighbor Cache Information Table");
    ASSERT_TRUE(TFeatureFrame::IsBusy(w->Request));
    ModalDriver modal;
    modal.Then([](TForm* f) {
        auto* d = static_cast<TARPIPv6ControlEditForm*>(f);
        d->edtAddress->SetText("20010db8000200000000000000000010");
        d->edtMac->SetText("001122334455");
        d->edtInterface->SetText("ip10");
        BoxRecorder none;
        // No box may appear: the write waits for the running read instead of refusing.
        d->btnSet->Click();
    });
    w->btnAdd->Click();
    ASSERT_TRUE(Idle(w->Request));
    EXPECT_EQ(Sets().size(), 1u);
    // One walk after the write, which is the re-read.
    EXPECT_EQ(WalksAfterLastSet(Neigh + ".3"), 1u);
}

// The Add dialog's edits carry the keys Delete writes under: after a
// cancelled Add, Delete must not remove what was typed there.
TEST_F(Neighbours, DeleteAfterACancelledAddWritesTheSelectedRow) {
    // A seeded neighbour on the same interface as the Add tests. Delete must write under this key.
    const std::string row = ".32.1.13.184.0.2.0.0.0.0.0.0.0.0.0.16.0.17.34.51.68.85.4.105.112.49.48";
    Agent.set(Neigh + ".3" + row, Value::OctetString("ip10"));
    Agent.set(Neigh + ".4" + row, Value::Integer(1));
    Agent.set(Neigh + ".5" + row, Value::Integer(1));
    TARPIPV6ControlForm* w = Open("IPv6 Neighbor Cache Information Table");
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(w->ListView1->Items()->Count(), 1);
    vcl::testing::ClickListItem(w->ListView1, 0);
    ModalDriver modal;
    modal.Then([](TForm* f) {
        auto* d = static_cast<TARPIPv6ControlEditForm*>(f);
        d->edtAddress->SetText("20010db8000200000000000000000099");
        d->edtMac->SetText("001122334499");
        d->edtInterface->SetText("ip10");
        // btnClose ends the dialog without writing.
        d->btnClose->Click();
    });
    w->btnAdd->Click();
    // After the dialog the selection is cleared and Delete is disabled, so the row must be
    // selected again.
    EXPECT_EQ(w->ListView1->Selected(), nullptr);
    EXPECT_FALSE(w->btnDelete->Enabled());
    vcl::testing::ClickListItem(w->ListView1, 0);
    Agent.clearLog();
    w->btnDelete->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // Destroy 6 goes under the seeded row's key, not under the address and MAC typed into the
    // closed dialog.
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Neigh + ".5" + row, Value::Integer(6))}));
}

TEST_F(Neighbours, DialogRefusalsSendNothing) {
    TARPIPV6ControlForm* w = Open("IPv6 Neighbor Cache Information Table");
    ASSERT_TRUE(Idle(w->Request));
    const std::string v6 = "20010DB8000200000000000000000010";
    // The MAC must be twelve hex digits without separators: a colon form and eleven digits are
    // both refused.
    const struct {
        std::string address, mac, ifname;
        const char* message;
    } cases[] = {
        {"", "001122334455", "ip10", "Please Set IPV6Address"},
        {v6.substr(0, 31), "001122334455", "ip10", "Please input a valid IPv6 address"},
        {v6, "", "ip10", "Please Set MAC Address"},
        {v6, "00:11:22:33:44:AA", "ip10", "Invalid MAC address"},
        {v6, "00112233445", "ip10", "Invalid MAC address"},
        {v6, "001122334455", "", "Please input an index first"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ModalDriver modal;
        modal.Then([&](TForm* f) {
            auto* d = static_cast<TARPIPv6ControlEditForm*>(f);
            d->edtAddress->SetText(c.address);
            d->edtMac->SetText(c.mac);
            d->edtInterface->SetText(c.ifname);
            {
                BoxRecorder boxes;
                boxes.Expect(c.message);
                d->btnSet->Click();
            }
            // Cancelling lets the next case open a fresh dialog.
            f->SetModalResult(mrCancel);
        });
        w->btnAdd->Click();
    }
    EXPECT_TRUE(Sets().empty());
}

// ------------------------------------------------------------------------- PIM

const std::string Pim = "1.3.6.1.4.1.171.12.52.2";

class PimRegister : public WindowTest<TPIMmgmtInform> {
protected:
    void SetUp() override {
        // Scalars: the probe time at .1.0 and the suppression time at .2.0.
        Agent.set(Pim + ".1.0", Value::Integer(5));
        Agent.set(Pim + ".2.0", Value::Integer(60));
    }
    // Types both times, clears the log and clicks Set. Returns the varbinds of each SET in sending
    // order, or an empty list when Set refuses.
    std::vector<std::vector<VarBind>> SetsOf(TPIMmgmtInform* w, const char* probe, const char* suppression) {
        w->ProtimeEdit->SetText(probe);
        w->SuptimeEdit->SetText(suppression);
        Agent.clearLog();
        w->SetButton->Click();
        std::vector<std::vector<VarBind>> sets;
        for (const ReceivedPdu& p : Sets())
            sets.push_back(p.varbinds);
        return sets;
    }
};

TEST_F(PimRegister, TheOrderFollowsTheSwitchsCurrentSuppressionTime) {
    TPIMmgmtInform* w = Open("PIM Information Settings");
    EXPECT_EQ(w->ProtimeEdit->Text(), "5");
    EXPECT_EQ(w->SuptimeEdit->Text(), "60");
    formtest::SavePng(w, "forms_l3sys_pim_register");
    const auto probe = [](int v) { return std::vector<VarBind>{vb(Pim + ".1.0", Value::Integer(v))}; };
    const auto suppression = [](int v) { return std::vector<VarBind>{vb(Pim + ".2.0", Value::Integer(v))}; };
    // 2 x 40 is not below the current 60: the suppression time goes first.
    EXPECT_EQ(SetsOf(w, "40", "100"), (std::vector<std::vector<VarBind>>{suppression(100), probe(40)}));
    // The window reads both times again after the writes.
    EXPECT_EQ(w->ProtimeEdit->Text(), "40") << "read again";
    // Resets the switch to 5 and 60, so the next order is again decided against a suppression time
    // of 60.
    Agent.set(Pim + ".1.0", Value::Integer(5));
    Agent.set(Pim + ".2.0", Value::Integer(60));
    // 2 x 10 = 20 is below the current 60, so the probe time goes first.
    EXPECT_EQ(SetsOf(w, "10", "30"), (std::vector<std::vector<VarBind>>{probe(10), suppression(30)}));
}

TEST_F(PimRegister, RefusalsAndFailuresStopTheWrites) {
    TPIMmgmtInform* w = Open("PIM Information Settings");
    {
        BoxRecorder boxes;
        boxes.Expect("Register probe time must less than the half of register suppression time!");
        // 30 is not below half of 60, so Set refuses with a box and nothing is sent.
        EXPECT_TRUE(SetsOf(w, "30", "60").empty());
    }
    // 29 is below 30, so both times are written.
    EXPECT_EQ(SetsOf(w, "29", "60").size(), 2u);
    // Beyond their edits' ranges: named, and nothing read or sent.
    const struct {
        const char* probe;
        const char* suppression;
        const char* message;
    } ranges[] = {{"128", "255", "Register Probe Time: Please enter a number between 1 and 127!"},
                  {"1", "256", "Register Suppression Time: Please enter a number between 3 and 255!"}};
    for (const auto& r : ranges) {
        BoxRecorder boxes;
        boxes.Expect(r.message);
        EXPECT_TRUE(SetsOf(w, r.probe, r.suppression).empty());
        EXPECT_TRUE(Agent.log().empty());
        // The refused text stays typed in the suppression edit.
        EXPECT_EQ(w->SuptimeEdit->Text(), r.suppression);
    }

    // A refused first write leaves the second out.
    Agent.faults().add(Fault::error(3 /* badValue */).on(PduType::Set));
    {
        BoxRecorder boxes;
        boxes.AllowUnscripted();
        // The first SET is refused, so the second is never sent.
        EXPECT_EQ(SetsOf(w, "10", "40").size(), 1u);
        EXPECT_EQ(boxes.Seen.size(), 1u) << "the library's box";
    }
    // A failed read of the current values leaves the typed ones: 2 x 35 is
    // below the typed 100 (though not below the switch's 60), so the probe
    // time goes first.
    Agent.faults().clear();
    Agent.faults().add(Fault::drop().on(PduType::Get).always());
    const auto probe = [](int v) { return std::vector<VarBind>{vb(Pim + ".1.0", Value::Integer(v))}; };
    const auto suppression = [](int v) { return std::vector<VarBind>{vb(Pim + ".2.0", Value::Integer(v))}; };
    EXPECT_EQ(SetsOf(w, "35", "100"), (std::vector<std::vector<VarBind>>{probe(35), suppression(100)}));
    Agent.faults().clear();
    // After the failed read, both variables are back to readwrite access.
    for (int v = 0; v < 2; ++v)
        EXPECT_EQ(w->Request->Request.VarList.GetVar(v)->Access, uint32_t(readwrite));
}

// ------------------------------------------------------------------- DNS relay

const std::string Dns = "1.3.6.1.4.1.171.11.118.5.3.3.3.6.1";

class DnsRelay : public WindowTest<TDNSCtrlForm> {
protected:
    // The test agent creates no rows of its own: the cell of the new entry
    // is there already, outside the first read.
    void SetUp() override { Agent.set(Dns + ".3.2.97.98.10.1.1.1", Value::Integer(2)); }
};

TEST_F(DnsRelay, AddSendsValidUnderNameAndAddressAndReadsOnce) {
    TDNSCtrlForm* w = Open("DNS Relay Static Table");
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(w->ListView1->Items()->Count(), 1);
    Agent.clearLog();
    ModalDriver modal;
    modal.Then([](TForm* f) {
        auto* d = static_cast<TDNSCtrlAddForm*>(f);
        // The dialog's state box starts at "valid".
        EXPECT_EQ(d->cbxState->Text(), "valid");
        d->edtName->SetText("ab");
        d->edtIP->SetText("10.1.1.1");
        d->btnAdd->Click();
    });
    w->btnAdd->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // Add writes 3, valid, under the name and address instance.
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Dns + ".3.2.97.98.10.1.1.1", Value::Integer(3))}));
    EXPECT_EQ(WalksAfterLastSet(Dns + ".3"), 1u);
    l3test::SaveListPng(w, w->ListView1, "forms_l3sys_dns_relay");
}

TEST_F(DnsRelay, DeleteSendsInvalidAloneAndReadsOnce) {
    TDNSCtrlForm* w = Open("DNS Relay Static Table");
    ASSERT_TRUE(Idle(w->Request));
    vcl::testing::ClickListItem(w->ListView1, 0);
    ASSERT_TRUE(w->btnDelete->Enabled());
    Agent.clearLog();
    w->btnDelete->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // Delete writes 2, invalid, under the same instance, alone.
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Dns + ".3.2.97.98.10.1.1.1", Value::Integer(2))}));
    EXPECT_EQ(WalksAfterLastSet(Dns + ".3"), 1u);
}

// The Add dialog's edits carry the keys Delete writes under: after a
// cancelled Add, Delete must not remove what was typed there.
TEST_F(DnsRelay, DeleteAfterACancelledAddWritesTheSelectedRow) {
    TDNSCtrlForm* w = Open("DNS Relay Static Table");
    ASSERT_TRUE(Idle(w->Request));
    vcl::testing::ClickListItem(w->ListView1, 0);
    ModalDriver modal;
    modal.Then([](TForm* f) {
        auto* d = static_cast<TDNSCtrlAddForm*>(f);
        d->edtName->SetText("cd");
        d->edtIP->SetText("10.2.2.2");
        // btnClose ends the Add dialog without writing.
        d->btnClose->Click();
    });
    w->btnAdd->Click();
    EXPECT_EQ(w->ListView1->Selected(), nullptr);
    EXPECT_FALSE(w->btnDelete->Enabled());
    vcl::testing::ClickListItem(w->ListView1, 0);
    Agent.clearLog();
    w->btnDelete->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // The SET goes under the seeded row's instance, not under the name and address typed into the
    // closed dialog.
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Dns + ".3.2.97.98.10.1.1.1", Value::Integer(2))}));
}

TEST_F(DnsRelay, AddThatStopsARunningReadStillWrites) {
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext));
    TDNSCtrlForm* w = Open("DNS Relay Static Table");
    ASSERT_TRUE(TFeatureFrame::IsBusy(w->Request));
    ModalDriver modal;
    modal.Then([](TForm* f) {
        auto* d = static_cast<TDNSCtrlAddForm*>(f);
        d->edtName->SetText("ab");
        d->edtIP->SetText("10.1.1.1");
        d->btnAdd->Click();
    });
    // Add during the delayed first walk stops that read and still sends its one SET.
    w->btnAdd->Click();
    ASSERT_TRUE(Idle(w->Request));
    EXPECT_EQ(Sets().size(), 1u);
}

} // namespace

// The IPv4 static route table and its add dialog against the test agent:
// Add and Add Default Route send the metric and Row Status valid under
// destination.mask.hop, Delete sends invalid alone, and the dialog's checks
// refuse with their messages before anything is sent.
#include "forms/l3sys/IPStaticRouteUnit.h"
#include "forms/l3sys/IpStaticRouteEditUnit.h"
#include "tests/forms/l3sys/l3_fixture.h"

using namespace l2extra;
using vcl::testing::BoxRecorder;
using vcl::testing::ModalDriver;

namespace {

// Column prefix of the static route table. Cells are Route, then "." and the column, then the
// instance.
const std::string Route = "1.3.6.1.4.1.171.11.118.5.3.2.5.1";
// Instance of the one seeded route. Delete writes under it.
const std::string Plain = ".172.16.0.0.255.255.0.0.192.168.10.254";

class StaticRoute : public WindowTest<TIpStaticRouteForm> {
protected:
    void SetUp() override {
        // Columns 3 to 8 of the seeded route. Column 6 holds the valid state 3 that Add writes,
        // and Delete writes 2 into it.
        Agent.set(Route + ".3" + Plain, Value::Integer(3));
        Agent.set(Route + ".5" + Plain, Value::Integer(10));
        Agent.set(Route + ".6" + Plain, Value::Integer(3));
        Agent.set(Route + ".7" + Plain, Value::Integer(0));
        Agent.set(Route + ".8" + Plain, Value::OctetString("ip10"));
    }
    TIpStaticRouteForm* OpenRead() {
        TIpStaticRouteForm* w = Open("IP Static Routing Table");
        EXPECT_TRUE(Idle(w->Request));
        EXPECT_EQ(w->ListView1->Items()->Count(), 1);
        Agent.clearLog();
        return w;
    }
    // The test agent creates no rows of its own: the cells the switch makes
    // for a new route are there already, outside the first read.
    void AcceptRoute(const std::string& instance) {
        Agent.set(Route + ".5" + instance, Value::Integer(1));
        Agent.set(Route + ".6" + instance, Value::Integer(2));
    }
    // Disabled edits are skipped, so the fixed zero destination and mask of Add Default Route keep
    // their preset text.
    static void Fill(TIpStaticRouteEditForm* d, const char* dest, const char* mask, const char* hop,
                     const char* metric) {
        if (d->DesEdit->Enabled()) d->DesEdit->SetText(dest);
        if (d->MaskEdit->Enabled()) d->MaskEdit->SetText(mask);
        d->NextHopEdit->SetText(hop);
        d->MetricEdit->SetText(metric);
    }
};

TEST_F(StaticRoute, AddSendsMetricAndValidUnderDestMaskHop) {
    TIpStaticRouteForm* w = OpenRead();
    // Seeds the cells under the instance Add will write, so the re-read after the SET lists a
    // second row.
    AcceptRoute(".10.20.0.0.255.255.0.0.192.168.10.1");
    ModalDriver modal;
    modal.Then([](TForm* f) {
        auto* d = static_cast<TIpStaticRouteEditForm*>(f);
        EXPECT_EQ(d->Caption(), "IP Static Routing Table: 127.0.0.1 (Add)");
        EXPECT_TRUE(d->edtWeight->Visible());
        Fill(d, "010.20.0.0", "255.255.0.0", "192.168.10.1", "5");
        formtest::SavePng(d, "forms_l3sys_static_route_add");
        d->SetButton->Click();
    });
    w->AddButton->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    // On failure the status panel is printed, since the window reports refused writes there.
    ASSERT_EQ(sets.size(), 1u) << w->StatusBar1->Panels()->Items(0)->Text();
    // An accepted leading zero goes out as the plain number.
    const std::string i = ".10.20.0.0.255.255.0.0.192.168.10.1";
    // The destination was typed with a leading zero, and the instance has it without. Metric 5
    // goes to column 5 and the valid state 3 to column 6.
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Route + ".5" + i, Value::Integer(5)),
                                                      vb(Route + ".6" + i, Value::Integer(3))}));
    EXPECT_EQ(Agent.log().front().type, PduType::Set);
    // Exactly one walk follows the write: the re-read that makes two rows.
    EXPECT_EQ(WalksAfterLastSet(Route + ".3"), 1u);
    EXPECT_EQ(w->ListView1->Items()->Count(), 2);
}

TEST_F(StaticRoute, AddDefaultRouteChecksOnlyHopAndMetricAndReadsOnce) {
    TIpStaticRouteForm* w = OpenRead();
    AcceptRoute(".0.0.0.0.0.0.0.0.10.90.90.254");
    ModalDriver modal;
    modal.Then([](TForm* f) {
        auto* d = static_cast<TIpStaticRouteEditForm*>(f);
        EXPECT_EQ(d->DesEdit->Text(), "0.0.0.0");
        EXPECT_FALSE(d->MaskEdit->Enabled());
        // The metric is left empty, so the SET carries only column 6. With no metric typed, column
        // 5 is not written.
        Fill(d, "", "", "10.90.90.254", "");
        d->SetButton->Click();
    });
    w->btnDefaultRoute->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].varbinds,
              (std::vector<VarBind>{vb(Route + ".6.0.0.0.0.0.0.0.0.10.90.90.254", Value::Integer(3))}));
    EXPECT_EQ(WalksAfterLastSet(Route + ".3"), 1u) << "the dialog's read only";

    // Closed without a write: the window reads once itself.
    Agent.clearLog();
    // A second handler for the second click: it cancels without writing.
    modal.Then([](TForm* f) { f->SetModalResult(mrCancel); });
    w->btnDefaultRoute->Click();
    ASSERT_TRUE(Idle(w->Request));
    EXPECT_TRUE(Sets().empty());
    // Cancelling also ends in exactly one walk, so neither path reads twice.
    EXPECT_EQ(WalksAfterLastSet(Route + ".3"), 1u);
}

TEST_F(StaticRoute, DeleteSendsInvalidAlone) {
    TIpStaticRouteForm* w = OpenRead();
    vcl::testing::ClickListItem(w->ListView1, 0);
    ASSERT_TRUE(w->DeleteButton->Enabled());
    w->DeleteButton->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // Delete writes only column 6 with 2, the invalid state, under the seeded instance.
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Route + ".6" + Plain, Value::Integer(2))}));
    EXPECT_EQ(WalksAfterLastSet(Route + ".3"), 1u);
    EXPECT_FALSE(w->DeleteButton->Enabled());
    l3test::SaveListPng(w, w->ListView1, "forms_l3sys_static_route");
}

TEST_F(StaticRoute, DialogRefusalsSendNothing) {
    TIpStaticRouteForm* w = OpenRead();
    const struct {
        const char* dest;
        const char* mask;
        const char* hop;
        const char* metric;
        const char* message;
        // A default member initializer: cases that list five fields leave the weight empty, so
        // only the last case types one.
        const char* weight = "";
    } cases[] = {
        {"", "255.0.0.0", "1.1.1.1", "", "Destination IP should be Set!"},
        {"10.0.0.0.0.0.0.0.0", "255.0.0.0", "1.1.1.1", "", "IP should be 16 bit"},
        {"255.255.255.255", "255.0.0.0", "1.1.1.1", "", "Destination IP can not be 255.255.255.255"},
        {"255.255.255.0255", "255.0.0.0", "1.1.1.1", "", "Destination IP can not be 255.255.255.255"},
        {"192.168.1.256", "255.0.0.0", "1.1.1.1", "", "Please input a valid IP"},
        {"00.1.2.3", "255.0.0.0", "1.1.1.1", "", "Please input a valid IP"},
        {"1.2.3.4294967306", "255.0.0.0", "1.1.1.1", "", "Please input a valid IP"},
        {"10.0.0.0", "", "1.1.1.1", "", "Mask should be Set"},
        {"10.0.0.0", "255.0.255.0", "1.1.1.1", "", "Please input a valid subnet mask."},
        {"10.0.0.0", "255.0.0.0", "", "", "Next Hop should be Set"},
        {"10.0.0.0", "255.0.0.0", "0.0.0.0", "", "Next Hop can not be 0.0.0.0"},
        {"10.0.0.0", "255.0.0.0", "127.0.0.1", "", "Next Hop can not be itself"},
        {"10.0.0.0", "255.0.0.0", "1.1.1", "", "Please input a valid IP"},
        {"10.0.0.0", "255.0.0.0", "1.1.1.1", "0", "Metric should between 1-65535"},
        {"10.0.0.0", "255.0.0.0", "1.1.1.1", "65536", "Metric should between 1-65535"},
        // Only its edit's range checks the weight: named, and kept for the user.
        {"10.0.0.0", "255.0.0.0", "1.1.1.1", "", "Weight: Please enter a number between 0 and 4!", "7"},
    };
    for (const auto& c : cases) {
        // The destination is part of the trace, since several cases share one message.
        SCOPED_TRACE(c.message + std::string(" ") + c.dest);
        ModalDriver modal;
        modal.Then([&](TForm* f) {
            auto* d = static_cast<TIpStaticRouteEditForm*>(f);
            Fill(d, c.dest, c.mask, c.hop, c.metric);
            d->edtWeight->SetText(c.weight);
            {
                BoxRecorder boxes;
                boxes.Expect(c.message);
                d->SetButton->Click();
            }
            // A refused weight stays typed, so the user can correct it.
            EXPECT_EQ(d->edtWeight->Text(), c.weight);
            EXPECT_EQ(f->ModalResult(), mrNone);
            f->SetModalResult(mrCancel);
        });
        w->AddButton->Click();
    }
    EXPECT_TRUE(Sets().empty());
}

TEST_F(StaticRoute, ZeroDestinationOrMaskPointsToAddDefaultRoute) {
    TIpStaticRouteForm* w = OpenRead();
    const std::string question = "If you want to add a default route which Destination IP and Mask both are "
                                 "0.0.0.0, you should use Add "
                                 "Default Route button. If not, you can not add a static route with 0.0.0.0 "
                                 "as Mask. Do you want to add "
                                 "a defaut route?";
    const struct {
        const char* dest;
        const char* mask;
        int answer;
        int result;
    } cases[] = {{"0.0.0.0", "255.0.0.0", mrOk, mrCancel}, {"10.0.0.0", "0.0.0.0", mrCancel, mrNone}};
    for (const auto& c : cases) {
        ModalDriver modal;
        modal.Then([&](TForm* f) {
            auto* d = static_cast<TIpStaticRouteEditForm*>(f);
            Fill(d, c.dest, c.mask, "1.1.1.1", "");
            {
                BoxRecorder boxes;
                boxes.Expect(question, c.answer);
                d->SetButton->Click();
            }
            // OK closes the dialog; Cancel leaves it open.
            EXPECT_EQ(f->ModalResult(), c.result);
            // Closes a dialog that is still open, so the next case can open it again.
            if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
        });
        w->AddButton->Click();
    }
    // Neither answer writes anything.
    EXPECT_TRUE(Sets().empty());
}

} // namespace

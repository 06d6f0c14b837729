// The SSL and Kerbis settings windows against the test agent: the cipher
// suites' octet to and from the four combo boxes, and the Kerbis thresholds
// written one by one in the order that keeps falling below rising.
#include "forms/l3sys/KerbisCtrlFormUnit.h"
#include "forms/l3sys/SSLManagementTable.h"
#include "tests/forms/l2/l2_extra_fixture.h"

using namespace l2extra;
using vcl::testing::BoxRecorder;

namespace {

const std::string Ssl = "1.3.6.1.4.1.171.12.7.1";
const std::string Kerbis = "1.3.6.1.4.1.171.12.19.2";

class SslSettings : public WindowTest<TSSLManagementForm> {
protected:
    void Device(const std::string& suites) {
        Agent.set(Ssl + ".1.0", Value::Integer(2));
        Agent.set(Ssl + ".2.0", Value::Hex(suites));
        Agent.set(Ssl + ".3.0", Value::Gauge32(600));
    }
    TSSLManagementForm* OpenRead() {
        TSSLManagementForm* w = Open("SSL Global Settings");
        EXPECT_TRUE(Idle(w->Request));
        return w;
    }
    static std::vector<int> Suites(TSSLManagementForm* w) {
        return {w->cbxciphersuites1->ItemIndex(), w->cbxciphersuites2->ItemIndex(),
                w->cbxciphersuites3->ItemIndex(), w->cbxciphersuites4->ItemIndex()};
    }
};

TEST_F(SslSettings, ReadOctetSetsTheFourSuites) {
    const struct {
        const char* octets;
        std::vector<int> suites;
    } cases[] = {
        {"F0", {1, 1, 1, 1}},
        {"A0", {1, 0, 1, 0}},
        {"00", {0, 0, 0, 0}},
        {"A0B0", {-1, -1, -1, -1}}, // two octets: nothing to convert
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.octets);
        Device(c.octets);
        TSSLManagementForm* w = OpenRead();
        EXPECT_EQ(Suites(w), c.suites);
        if (std::string(c.octets) == "A0") formtest::SavePng(w, "forms_l3sys_ssl");
        Window.reset();
        Agent.stop();
        Agent.clearLog();
    }
}

TEST_F(SslSettings, SetCarriesTheHighNibbleWithStateAndGaugeTimeout) {
    Device("F0");
    TSSLManagementForm* w = OpenRead();
    Agent.clearLog();
    w->cbxciphersuites1->SetItemIndex(0);
    w->cbxciphersuites2->SetItemIndex(1);
    w->cbxciphersuites3->SetItemIndex(0);
    w->cbxciphersuites4->SetItemIndex(1);
    w->btnSet->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].varbinds,
              (std::vector<VarBind>{vb(Ssl + ".1.0", Value::Integer(2)), vb(Ssl + ".2.0", Value::Hex("50")),
                                    vb(Ssl + ".3.0", Value::Gauge32(600))}));
    // Nothing is read back: Refresh shows what the switch took.
    EXPECT_EQ(Agent.log().size(), 1u);
    EXPECT_EQ(Suites(w), (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(SslSettings, EmptyItemsAreRefusedAndAFailedReadChangesNothing) {
    Device("F0");
    Agent.faults().add(Fault::error(5).on(PduType::Get).always());
    Agent.faults().add(Fault::error(5).on(PduType::GetNext).always());
    TSSLManagementForm* w = OpenRead();
    EXPECT_EQ(Suites(w), (std::vector<int>{-1, -1, -1, -1}));
    // The failure is said all the same.
    EXPECT_NE(w->StatusBar1->Panels()->Items(0)->Text().find("General Error"), std::string::npos)
        << w->StatusBar1->Panels()->Items(0)->Text();
    Agent.clearLog();
    {
        BoxRecorder boxes;
        boxes.ExpectContaining("Some items are empty.");
        w->btnSet->Click();
    }
    EXPECT_TRUE(Sets().empty());
}

class KerbisSettings : public WindowTest<TKerbisCtrlForm> {
protected:
    void Device(int rising, int falling) {
        Agent.set(Kerbis + ".1.0", Value::Integer(rising));
        Agent.set(Kerbis + ".2.0", Value::Integer(falling));
        Agent.set(Kerbis + ".3.0", Value::Integer(1));
        Agent.set(Kerbis + ".4.0", Value::Integer(3));
        Agent.set(Kerbis + ".5.0", Value::Integer(1));
    }
    static VarBind Var(int column, int value) {
        return vb(Kerbis + "." + std::to_string(column) + ".0", Value::Integer(value));
    }
    std::vector<std::vector<VarBind>> SetVarbinds() const {
        std::vector<std::vector<VarBind>> out;
        for (const ReceivedPdu& p : Sets())
            out.push_back(p.varbinds);
        return out;
    }
};

TEST_F(KerbisSettings, ThresholdsGoOutOneByOneInTheSafeOrder) {
    const struct {
        const char* name;
        bool readFirst; // a successful read before the write
        const char* rising;
        const char* falling;
        bool mode;
        std::vector<std::vector<VarBind>> sets;
    } cases[] = {
        {"falling lowered: Falling first", true, "60", "40", false, {{Var(2, 40)}, {Var(1, 60)}}},
        {"falling raised: Rising first", true, "95", "70", false, {{Var(1, 95)}, {Var(2, 70)}}},
        {"numeric comparison: 100 is not below 50",
         true,
         "100",
         "100",
         false,
         {{Var(1, 100)}, {Var(2, 100)}}},
        {"no read yet: Rising first", false, "60", "40", false, {{Var(1, 60)}, {Var(2, 40)}}},
        {"mode too, after the thresholds", true, "60", "40", true, {{Var(2, 40)}, {Var(1, 60)}, {Var(3, 1)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Device(90, 50);
        if (!c.readFirst) Agent.faults().add(Fault::error(5).on(PduType::Get).always());
        TKerbisCtrlForm* w = Open("Kerbis Control Settings");
        EXPECT_EQ(w->edtRising->Text(), c.readFirst ? "90" : "");
        if (!c.readFirst) Agent.faults().clear();
        Agent.clearLog();
        w->ckRising->SetChecked(true);
        w->ckFalling->SetChecked(true);
        w->ckMode->SetChecked(c.mode);
        if (c.mode) w->cbxMode->SetItemIndex(0);
        w->edtRising->SetText(c.rising);
        w->edtFalling->SetText(c.falling);
        w->btnSet->Click();
        EXPECT_EQ(SetVarbinds(), c.sets);
        // Read again, every variable readable again.
        EXPECT_EQ(w->edtRising->Text(), c.rising);
        EXPECT_EQ(w->lbFalling->Caption(), c.falling);
        for (int i = 0; i < w->Request->Request.VarList.GetCount(); ++i)
            EXPECT_FALSE(w->Request->Request.VarList.GetVar(i)->Access & invalid) << i;
        EXPECT_EQ(w->Lowered, 0);
        Window.reset();
        Agent.stop();
        Agent.clearLog();
    }
}

TEST_F(KerbisSettings, ARefusedThresholdStopsTheRest) {
    Device(90, 50);
    TKerbisCtrlForm* w = Open("Kerbis Control Settings");
    Agent.clearLog();
    Agent.faults().add(Fault::error(10).on(PduType::Set));
    w->btnCheckAll->Click();
    w->edtRising->SetText("60");
    w->edtFalling->SetText("40");
    {
        BoxRecorder boxes; // the library's report of the refused SET, if any
        boxes.AllowUnscripted();
        w->btnSet->Click();
    }
    EXPECT_EQ(SetVarbinds(), (std::vector<std::vector<VarBind>>{{Var(2, 40)}}));
}

TEST_F(KerbisSettings, OutOfRangeCheckedThresholdsAreRefused) {
    const struct {
        const char* rising;
        const char* falling;
        bool fallingChecked;
        const char* refusal; // null: accepted
    } cases[] = {
        {"19", "50", true, "Rising Threshold should between 20-100"},
        {"101", "50", true, "Rising Threshold should between 20-100"},
        {"", "50", true, "Rising Threshold should between 20-100"},
        {"60", "x", true, "Falling Threshold should between 20-100"},
        {"60", "5", false, nullptr}, // an unchecked row is not checked
    };
    Device(90, 50);
    TKerbisCtrlForm* w = Open("Kerbis Control Settings");
    EXPECT_FALSE(w->btnSet->Enabled());
    formtest::SavePng(w, "forms_l3sys_kerbis");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rising) + "/" + c.falling);
        Agent.clearLog();
        w->ckRising->SetChecked(true);
        w->ckFalling->SetChecked(c.fallingChecked);
        w->ChangeSetState(nullptr);
        EXPECT_TRUE(w->btnSet->Enabled());
        w->edtRising->SetText(c.rising);
        w->edtFalling->SetText(c.falling);
        {
            BoxRecorder boxes;
            if (c.refusal) boxes.ExpectContaining(c.refusal);
            w->btnSet->Click();
        }
        EXPECT_EQ(Sets().size(), c.refusal ? 0u : 1u);
    }
    w->btnClearCheck->Click();
    EXPECT_FALSE(w->btnSet->Enabled());
}

} // namespace

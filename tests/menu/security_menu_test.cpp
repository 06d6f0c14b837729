// The Security and OAM commands against the test agent: the Security menu's
// 802.1X read, the OAM capability names, the Japanese page texts, the
// counter tables' version switch, the loopback timer check and the two AAC
// method list items.
#include "menu_fixture.h"

#include "forms/l3sys/LoginMethodListUnit.h"
#include "menu/MenuBinding.h"
#include "menu/NewRequest2EditsForOAM.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>

#include <map>
#include <string>
#include <vector>

using namespace menutest;
using namespace vqrtest;

namespace {

const std::string AuthControl = "1.0.8802.1.1.1.1.1.1.0";

// The text a list cell shows, as the view draws it.
QString CellText(TListView* view, int row, int column) {
    // Rows appended to a shown list reach the view in batches.
    view->Items()->Item(row)->MakeVisible();
    auto* table = static_cast<QAbstractItemView*>(view->Widget());
    return table->model()->data(table->model()->index(row, column)).toString();
}

class SecurityMenu : public MenuFixture {
protected:
    // Runs a generic window's command; script sees the window once its first
    // read has ended.
    void Run(const char* handler, const std::function<void(TConfigForm*)>& script) {
        EXPECT_EQ(DriveWindow([&] { RunCommandRow(Form.get(), Row(handler)); }, script, 1), 1);
    }
    // Opens "Security " as the user does; the drop-down shows after the read.
    void OpenSecurityMenu() {
        if (!FShown) {
            ShowMainWindow();
            FShown = true;
        }
        QMenu* menu = Item("SecurityManagement1")->SubMenu();
        ASSERT_NE(menu, nullptr);
        menu->popup(QPoint(0, 0));
        Application->ProcessMessages();
        menu->hide();
    }

private:
    bool FShown = false;
};

TEST_F(SecurityMenu, OpeningReadsThe8021xStateAndSetsAuthenticationMode) {
    TMenuItem* auth = Item("Auth1");
    ASSERT_TRUE(auth->Enabled());
    const struct {
        int state;
        bool enabled;
    } cases[] = {{2, false}, {1, true}, {2, false}, {3, false}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        Agent.clearLog();
        Agent.set(AuthControl, Value::Integer(c.state));
        OpenSecurityMenu();
        const auto pdus = Agent.log();
        ASSERT_EQ(pdus.size(), 1u);
        EXPECT_EQ(pdus[0].type, PduType::Get);
        EXPECT_EQ(pdus[0].community, "public");
        EXPECT_EQ(pdus[0].version, Version::V1);
        ASSERT_EQ(pdus[0].varbinds.size(), 1u);
        EXPECT_EQ(pdus[0].varbinds[0].oid, parseOid(AuthControl));
        // 3 has no name: the item keeps what the read before gave it.
        EXPECT_EQ(auth->Enabled(), c.enabled);
    }
    EXPECT_EQ(Form->StatusBar->Panels()->Items(0)->Text(), "");
}

TEST_F(SecurityMenu, SilentAgentLeavesTheItemAndTheStatusBarAlone) {
    TMenuItem* auth = Item("Auth1");
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        Agent.faults().clear();
        Agent.set(AuthControl, Value::Integer(enabled ? 1 : 2));
        OpenSecurityMenu();
        ASSERT_EQ(auth->Enabled(), enabled);
        DefaultSNMPSettings.Timeout = 5;
        Agent.faults().add(Fault::drop().always());
        Agent.clearLog();
        BoxRecorder boxes;
        OpenSecurityMenu();
        EXPECT_EQ(Agent.log(PduType::Get).size(), 2u) << "one try and one retry";
        EXPECT_EQ(auth->Enabled(), enabled);
        EXPECT_EQ(Form->StatusBar->Panels()->Items(0)->Text(), "");
        EXPECT_TRUE(boxes.Seen.empty());
        DefaultSNMPSettings.Timeout = 100;
    }
}

// The toolkit's own exception (an address the library cannot use) goes to
// the status bar and leaves the item as it was.
TEST_F(SecurityMenu, UnusableAddressShowsItsMessageInTheStatusBar) {
    TMenuItem* auth = Item("Auth1");
    Agent.set(AuthControl, Value::Integer(2));
    OpenSecurityMenu();
    ASSERT_FALSE(auth->Enabled());
    const std::string address = DefaultSNMPSettings.Device.Address;
    DefaultSNMPSettings.Device.Address = "no such host.invalid";
    Agent.set(AuthControl, Value::Integer(1));
    Agent.clearLog();
    OpenSecurityMenu();
    DefaultSNMPSettings.Device.Address = address;
    EXPECT_TRUE(Agent.log().empty());
    EXPECT_EQ(Form->StatusBar->Panels()->Items(0)->Text(), "Invalid IP Address or DNS name!");
    EXPECT_FALSE(auth->Enabled());
    OpenSecurityMenu();
    EXPECT_TRUE(auth->Enabled());
}

TEST(OamCapabilities, NamesFollowTheBitsOfEachDigit) {
    const struct {
        const char* hex;
        const char* names;
    } cases[] = {
        {"0F", "Variable Request, Link Monitoring, Remote Loopback, Unidirection"},
        {"08", "Variable Request"},
        {"0A", "Variable Request, Remote Loopback"},
        {"00", ""},
        {"", ""},
        {"1E", "Unidirection, Variable Request, Link Monitoring, Remote Loopback"},
        {"0f", "Variable Request, Link Monitoring, Remote Loopback, Unidirection"},
        {"(NOTDONE)", "(NOTDONE)"},
        {"0G", "0G"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OamCapabilityNames(c.hex), c.names) << c.hex;
}

// The information and peer tables list the names, and only in their
// capability column; the request is the OAM one.
TEST_F(SecurityMenu, OamTablesListCapabilityNames) {
    const std::string Info = "1.3.6.1.2.1.158.1.1.1.";
    const std::string Peer = "1.3.6.1.2.1.158.1.2.1.";
    for (int port : {1, 2}) {
        const std::string i = "." + std::to_string(port);
        const std::string bits = port == 1 ? "\x0F" : "\x1E";
        Agent.set(Info + "1" + i, Value::Integer(1));
        Agent.set(Info + "2" + i, Value::Integer(3));
        Agent.set(Info + "3" + i, Value::Integer(2));
        Agent.set(Info + "4" + i, Value::Gauge32(1518));
        Agent.set(Info + "5" + i, Value::Gauge32(1));
        Agent.set(Info + "6" + i, Value::OctetString(bits));
        Agent.set(Peer + "1" + i, Value::OctetString(std::string("\x00\x01\x02\x03\x04\x05", 6)));
        Agent.set(Peer + "2" + i, Value::OctetString("ABC"));
        Agent.set(Peer + "3" + i, Value::Gauge32(7));
        Agent.set(Peer + "4" + i, Value::Integer(1));
        Agent.set(Peer + "5" + i, Value::Gauge32(1518));
        Agent.set(Peer + "6" + i, Value::Gauge32(15));
        Agent.set(Peer + "7" + i, Value::OctetString(bits));
    }
    const struct {
        const char* handler;
        int capability; // the variable, and so the list column
        int revision;   // "PDU Revision", shown as it is
    } cases[] = {{"OAMTable1Click", 6, 5}, {"PeerTable1Click", 7, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        Run(c.handler, [&](TConfigForm* w) {
            ASSERT_NE(dynamic_cast<NewRequest2EditsForOAM*>(w->CurrentRequest), nullptr);
            EXPECT_EQ(static_cast<NewRequest2EditsForOAM*>(w->CurrentRequest)->CapabilityIndex, c.capability);
            TListView* view = Find<TSNMPListViewPanel>(w)->TableView->ListView;
            ASSERT_EQ(view->Items()->Count(), 2);
            EXPECT_EQ(CellText(view, 0, c.capability).toStdString(),
                      "Variable Request, Link Monitoring, Remote Loopback, Unidirection");
            EXPECT_EQ(CellText(view, 1, c.capability).toStdString(),
                      "Unidirection, Variable Request, Link Monitoring, Remote Loopback");
            EXPECT_EQ(CellText(view, 0, c.revision).toStdString(), c.capability == 6 ? "1" : "15");
            // The names are shown whole, not cut at the header's width.
            auto* table = static_cast<QAbstractItemView*>(view->Widget());
            EXPECT_GT(view->Columns()->Items(c.capability)->Width(),
                      QFontMetrics(table->font()).horizontalAdvance(CellText(view, 1, c.capability)));
            // The picture shows the decoded column, not the first ones.
            table->scrollTo(table->model()->index(0, c.capability), QAbstractItemView::PositionAtCenter);
            SavePng(w, std::string("menu_oam_") + c.handler);
        });
    }
    EXPECT_EQ(ConfigFormsAlive(), 0);
}

// Page texts in Shift-JIS show as Japanese in the list and in the Edit
// dialog, and go back to the switch byte for byte.
TEST_F(SecurityMenu, JwacPageTextsRoundTripInShiftJis) {
    const std::string Entry = "1.3.6.1.4.1.171.12.39.4.2.1.";
    // "ログイン" and "ソフト": the second byte of "ソ" is a backslash.
    const std::string login = "\x83\x8D\x83\x4F\x83\x43\x83\x93";
    const std::string soft = "\x83\x5C\x83\x74\x83\x67";
    // No Shift-JIS: a lead byte with a blank after it, and one at the end.
    const std::string broken = std::string("User\x81 name\x82", 11);
    // "パスワード": the label of the login page's password box, no secret.
    const std::string password = "\x83\x70\x83\x58\x83\x8F\x81\x5B\x83\x68";
    Agent.set(Entry + "2.1", Value::OctetString(login));
    Agent.set(Entry + "3.1", Value::OctetString(soft));
    const std::map<int, std::string> others{{4, broken}, {5, password}, {7, "Line"}};
    for (int column = 4; column <= 11; ++column)
        Agent.set(Entry + std::to_string(column) + ".1",
                  Value::OctetString(others.count(column) ? others.at(column) : ""));
    Run("PageElementTable1Click", [&](TConfigForm* w) {
        EXPECT_EQ(w->Height(), 300);
        EXPECT_EQ(w->Caption(), "JWAC Page Element Table: 127.0.0.1");
        TSNMPListViewPanel* panel = Find<TSNMPListViewPanel>(w);
        TListView* view = panel->TableView->ListView;
        EXPECT_EQ(view->Font()->Charset(), SHIFTJIS_CHARSET);
        ASSERT_EQ(view->Items()->Count(), 1);
        EXPECT_EQ(CellText(view, 0, 1), QString::fromUtf8("ログイン"));
        EXPECT_EQ(CellText(view, 0, 2), QString::fromUtf8("ソフト"));
        EXPECT_EQ(CellText(view, 0, 4), QString::fromUtf8("パスワード"));
        for (int r = 1; r <= 10; ++r) {
            SCOPED_TRACE(r);
            TControl* value = panel->Editor->Rows[size_t(r)].ValueCtrl;
            EXPECT_EQ(value->Font()->Charset(), r <= 5 ? SHIFTJIS_CHARSET : DEFAULT_CHARSET);
            EXPECT_EQ(value->Tag == 99, r <= 5);
        }
        SavePng(w, "menu_jwac_page_element");

        vcl::testing::ClickListItem(view, 0);
        Agent.clearLog();
        ModalDriver dialog;
        dialog.Then([&](TForm* d) {
            auto* title = static_cast<TEdit*>(panel->Editor->Rows[1].ValueCtrl);
            EXPECT_EQ(title->Text(), login);
            EXPECT_EQ(static_cast<QLineEdit*>(title->Widget())->text(), QString::fromUtf8("ログイン"));
            auto* label = static_cast<TEdit*>(panel->Editor->Rows[4].ValueCtrl);
            EXPECT_EQ(label->PasswordChar(), 0);
            EXPECT_EQ(static_cast<QLineEdit*>(label->Widget())->displayText(),
                      QString::fromUtf8("パスワード"));
            SavePng(d, "menu_jwac_page_element_edit");
            for (int r : {1, 2, 3, 4})
                panel->Editor->Rows[size_t(r)].CheckBox->SetChecked(true);
            Find<TSNMPPanel>(d)->BtnPanel->SetCheckedBtn->Click();
        });
        panel->BtnPanel->EditBtn->Click();
        EXPECT_EQ(dialog.Shown(), 1);
        const auto sets = Agent.log(PduType::Set);
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Entry + "2.1", Value::OctetString(login)),
                                                          vb(Entry + "3.1", Value::OctetString(soft)),
                                                          vb(Entry + "4.1", Value::OctetString(broken)),
                                                          vb(Entry + "5.1", Value::OctetString(password))}));
        ASSERT_TRUE(PumpUntil([&] { return !w->CurrentRequest->Busy; }));
    });
}

// An SNMPv1 session reads the two session tables with SNMPv2c (their
// counter64 octet columns), and the next window with SNMPv1 again.
TEST_F(SecurityMenu, SessionTablesReadWithV2cOnAV1Session) {
    // Port 3; MAC 00:1B:21:3A:4F:10 on port 3.
    Agent.set("1.0.8802.1.1.1.1.2.4.1.1.3", Value::Counter64(5'000'000'000ULL));
    Agent.set("1.3.6.1.4.1.171.12.3.6.4.1.1.0.27.33.58.79.16.3", Value::Counter64(6'000'000'000ULL));
    for (const char* handler : {"PortSessionStatistics1Click", "SessionInformation1Click"}) {
        SCOPED_TRACE(handler);
        Agent.clearLog();
        Run(handler, [](TConfigForm*) {});
        Run("PAEPortTable1Click", [](TConfigForm*) {});
        const auto reads = Agent.log(PduType::GetNext);
        ASSERT_GE(reads.size(), 2u);
        EXPECT_EQ(reads.front().version, Version::V2c);
        EXPECT_EQ(reads.back().version, Version::V1);
        EXPECT_EQ(DefaultSNMPSettings.Security.Version, 0);
    }
}

TEST_F(SecurityMenu, RecoverTimerRefusesFiftyNine) {
    const std::string Loop = "1.3.6.1.4.1.171.12.41.1.";
    for (int i = 1; i <= 5; ++i)
        Agent.set(Loop + std::to_string(i) + ".0", Value::Integer(i == 3 ? 60 : 1));
    Run("LoopDetectionControl2Click", [&](TConfigForm* w) {
        TSNMPEditorPanel* panel = Find<TSNMPEditorPanel>(w);
        // The row's check runs when the edit is left.
        auto* timer = static_cast<TEdit*>(panel->Editor->Rows[2].ValueCtrl);
        ASSERT_EQ(timer->Text(), "60");
        timer->SetText("59");
        BoxRecorder boxes;
        boxes.Expect("Pleaase Input a Number between 60 and 1000000 or 0.");
        ASSERT_TRUE(timer->OnExit);
        timer->OnExit(timer);
        EXPECT_TRUE(boxes.AllShown());
        EXPECT_EQ(timer->Text(), "59") << "the text stays to be corrected";
        EXPECT_TRUE(Agent.log(PduType::Set).empty());
    });
}

// Set Checked pressed while the timer is still being typed, the focus never
// having left it: the row's check runs before the write, once.
TEST_F(SecurityMenu, SetCheckedChecksTheRecoverTimerStillBeingTyped) {
    const std::string Loop = "1.3.6.1.4.1.171.12.41.1.";
    const struct {
        const char* typed;
        const char* box; // nullptr: accepted
    } cases[] = {
        {"59", "Pleaase Input a Number between 60 and 1000000 or 0."},
        {"1000000", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        for (int i = 1; i <= 5; ++i)
            Agent.set(Loop + std::to_string(i) + ".0", Value::Integer(i == 3 ? 60 : 1));
        Agent.clearLog();
        Run("LoopDetectionControl2Click", [&](TConfigForm* w) {
            TSNMPEditorPanel* panel = Find<TSNMPEditorPanel>(w);
            panel->Editor->Rows[2].CheckBox->SetChecked(true);
            auto* timer = static_cast<TEdit*>(panel->Editor->Rows[2].ValueCtrl);
            timer->SetFocus();
            ASSERT_TRUE(vcl::WaitUntil([timer] { return timer->Focused(); }));
            timer->SetText("");
            vcl::testing::TypeText(timer, c.typed);
            BoxRecorder boxes;
            if (c.box) boxes.Expect(c.box);
            // Pressed while the focus stays in the edit.
            panel->BtnPanel->SetCheckedBtn->Click();
            for (int i = 0; i < 5; ++i)
                Application->ProcessMessages();
            EXPECT_TRUE(boxes.AllShown());
            EXPECT_EQ(boxes.Seen.size(), c.box ? 1u : 0u);
            const auto sets = Agent.log(PduType::Set);
            if (c.box) {
                EXPECT_TRUE(sets.empty());
                EXPECT_EQ(timer->Text(), c.typed);
                EXPECT_TRUE(timer->Focused());
            } else {
                ASSERT_EQ(sets.size(), 1u);
                EXPECT_EQ(sets[0].varbinds, std::vector<VarBind>{vb(Loop + "3.0", Value::Integer(1000000))});
            }
        });
    }
}

TEST_F(SecurityMenu, AacMethodListItemsShowDifferentLists) {
    std::vector<int> kinds;
    std::vector<std::string> captions;
    for (const char* item : {"LoginMethodControl1", "EnableMethodControl1"}) {
        ModalDriver modal;
        modal.Then([&](TForm* f) {
            auto* w = dynamic_cast<TLoginMethodListForm*>(f);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(LoginMethodListForm, w);
            kinds.push_back(w->Kind);
            captions.push_back(w->Caption());
            f->SetModalResult(mrOk);
        });
        Choose(Item(item));
        EXPECT_EQ(modal.Shown(), 1);
        EXPECT_EQ(LoginMethodListForm, nullptr);
    }
    EXPECT_EQ(kinds, (std::vector<int>{1, 0}));
    EXPECT_EQ(captions, (std::vector<std::string>{"AAC Login Method List Table: 127.0.0.1",
                                                  "AAC Enable Method List Table: 127.0.0.1"}));
}

// The accounting window's close event goes through the main window and
// still stops the window's read before the window goes.
TEST_F(SecurityMenu, AccountingControlClosesLikeAnySettingsWindow) {
    const std::string Acct = "1.3.6.1.4.1.171.12.55.1.";
    for (int i = 1; i <= 3; ++i)
        Agent.set(Acct + std::to_string(i) + ".0", Value::Integer(1));
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::Get));
    ModalDriver modal;
    modal.Then([&](TForm* f) {
        auto* w = static_cast<TConfigForm*>(f);
        ASSERT_TRUE(PumpUntil([&] { return !Agent.log(PduType::Get).empty(); }));
        EXPECT_TRUE(w->CurrentRequest->Busy);
        f->Close();
    });
    RunCommandRow(Form.get(), Row("AccountingControlMOde1Click"));
    EXPECT_EQ(modal.Shown(), 1);
    EXPECT_EQ(ConfigFormsAlive(), 0);
}

} // namespace

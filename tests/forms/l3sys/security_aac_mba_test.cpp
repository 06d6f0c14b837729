// The MAC-based access control settings, the server group and the server
// settings windows against the test agent: exact SETs, the refusals that
// send nothing, the guest VLAN name that is never renamed in place and the
// password written only when retyped.
#include "forms/l3sys/MBAControlUnit.h"
#include "forms/l3sys/ServerGroupUnit.h"
#include "forms/l3sys/ServerInfoUnit.h"
#include "forms/l3sys/TACACSServerControlUnit.h"
#include "gui/stackingPortUitFormUnit.h"
#include "tests/forms/l2/l2_extra_fixture.h"

using namespace l2extra;
using vcl::testing::BoxRecorder;

namespace {

const std::string Mba = "1.3.6.1.4.1.171.12.35.1";
const std::string Group = "1.3.6.1.4.1.171.12.5.9.1";
const std::string Host = "1.3.6.1.4.1.171.12.5.10.1";
const std::string Member = "1.3.6.1.4.1.171.12.5.12.1";

std::string NameIndex(const std::string& name) {
    std::string index = std::to_string(name.size());
    for (char c : name)
        index += "." + std::to_string(int(uint8_t(c)));
    return index;
}

class MbaSettings : public WindowTest<TMBAControlForm> {
protected:
    void Device(const std::string& guestName) {
        Agent.set(Mba + ".1.0", Value::Integer(2));
        Agent.set(Mba + ".2.0", Value::Integer(1));
        Agent.set(Mba + ".3.0", Value::OctetString("old"));
        Agent.set(Mba + ".4.0", Value::OctetString(guestName));
        Agent.set(Mba + ".5.0", Value::OctetString(Ports({1, 2, 3, 4})));
        Agent.set(Mba + ".7.0", Value::Integer(1));
        Agent.set(Mba + ".8.0", Value::Integer(1));
    }
    std::vector<std::vector<VarBind>> SetVarbinds() const {
        std::vector<std::vector<VarBind>> out;
        for (const ReceivedPdu& p : Sets())
            out.push_back(p.varbinds);
        return out;
    }
    const std::vector<VarBind> SettingsKeep{vb(Mba + ".1.0", Value::Integer(2)),
                                            vb(Mba + ".2.0", Value::Integer(1)),
                                            vb(Mba + ".8.0", Value::Integer(1))};
};

TEST_F(MbaSettings, GuestVlanNameIsNeverRenamedInPlace) {
    const struct {
        const char* name;
        const char* device; // the guest VLAN name on the switch
        const char* typed;
        std::vector<std::vector<VarBind>> guestSets; // after the settings SET
        const char* refusal;
    } cases[] = {
        {"new name: name and ports in one SET",
         "",
         "guest",
         {{vb(Mba + ".4.0", Value::OctetString("guest")),
           vb(Mba + ".5.0", Value::OctetString(Ports({1, 2, 3, 4, 9})))}},
         nullptr},
        {"same name: ports only",
         "guest",
         "guest",
         {{vb(Mba + ".5.0", Value::OctetString(Ports({1, 2, 3, 4, 9})))}},
         nullptr},
        {"another name: refused",
         "guest",
         "other",
         {},
         "Can't change the VLAN name,delete previous name first."},
        {"no name anywhere: no guest SET", "", "", {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Device(c.device);
        TMBAControlForm* w = Open("MAC Global Settings");
        EXPECT_EQ(w->edtName->Text(), c.device);
        Agent.clearLog();
        w->edtName->SetText(c.typed);
        w->GuestPorts->PortBoxes()[8]->SetChecked(true);
        {
            BoxRecorder boxes;
            if (c.refusal) boxes.Expect(c.refusal);
            w->SetBtn->Click();
        }
        auto expected = c.guestSets;
        expected.insert(expected.begin(), SettingsKeep); // the untouched password stays out
        EXPECT_EQ(SetVarbinds(), expected);
        Window.reset();
        Agent.stop();
        Agent.clearLog();
    }
}

TEST_F(MbaSettings, PasswordIsMaskedAndWrittenOnlyWhenRetyped) {
    Device("guest");
    TMBAControlForm* w = Open("MAC Global Settings");
    EXPECT_EQ(w->edtPassWord->PasswordChar(), '*');
    formtest::SavePng(w, "forms_l3sys_mba");
    Agent.clearLog();
    w->edtPassWord->SetText("n3w");
    w->edtPassWord->SetModified(true); // as typing does
    w->SetBtn->Click();
    const auto sets = SetVarbinds();
    ASSERT_FALSE(sets.empty());
    EXPECT_EQ(sets[0],
              (std::vector<VarBind>{vb(Mba + ".1.0", Value::Integer(2)), vb(Mba + ".2.0", Value::Integer(1)),
                                    vb(Mba + ".3.0", Value::OctetString("n3w")),
                                    vb(Mba + ".8.0", Value::Integer(1))}));
    // The next Set needs a new retype.
    Agent.clearLog();
    w->SetBtn->Click();
    ASSERT_FALSE(SetVarbinds().empty());
    EXPECT_EQ(SetVarbinds()[0], SettingsKeep);
    // The delete action goes out alone, then everything is read again.
    Agent.clearLog();
    w->DelBtn->Click();
    EXPECT_EQ(SetVarbinds(), (std::vector<std::vector<VarBind>>{{vb(Mba + ".7.0", Value::Integer(2))}}));
    EXPECT_FALSE(Agent.log(PduType::Get).empty());
}

class ServerGroups : public WindowTest<TServerGroupForm> {
protected:
    void SetUp() override {
        for (const char* name : {"radius", "grp1"}) {
            Agent.set(Group + ".2." + NameIndex(name), Value::IpAddress("0.0.0.0"));
            Agent.set(Group + ".18." + NameIndex(name), Value::Integer(1));
        }
        Agent.declareRowStatus(Group, 18);
    }
    TServerGroupForm* OpenRead() {
        TServerGroupForm* w = Open("AAC Server Group Table");
        EXPECT_TRUE(Idle(w->Request));
        EXPECT_EQ(w->ListView2->Items()->Count(), 2);
        Agent.clearLog();
        return w;
    }
};

TEST_F(ServerGroups, AddSendsRowStatusAloneUnderTheName) {
    TServerGroupForm* w = OpenRead();
    w->edtServerName->SetText("grp2");
    w->AddButton->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].varbinds,
              (std::vector<VarBind>{vb(Group + ".18.4.103.114.112.50", Value::Integer(4))}));
}

TEST_F(ServerGroups, DeleteSendsDestroyAloneExceptForDefaultGroups) {
    TServerGroupForm* w = OpenRead();
    vcl::testing::ClickListItem(w->ListView2, 0); // grp1
    ASSERT_EQ(w->edtServerName->Text(), "grp1");
    EXPECT_TRUE(w->DeleteButton->Enabled());
    EXPECT_FALSE(w->AddButton->Enabled());
    w->DeleteButton->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].varbinds,
              (std::vector<VarBind>{vb(Group + ".18." + NameIndex("grp1"), Value::Integer(6))}));
}

TEST_F(ServerGroups, RefusalsSendNothing) {
    const struct {
        const char* name;
        bool add;
        const char* refusal;
    } cases[] = {
        {"", true, "Server Group Name can not be null."},
        {"grp1", true, "Has already a record with the same Server Group Name. Please change it."},
        {"", false, "Server Group Name can not be null."},
        {"RADIUS", false, "Default Server Group can not be deleted."},
        {"Tacacs+", false, "Default Server Group can not be deleted."},
    };
    TServerGroupForm* w = OpenRead();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->edtServerName->SetText(c.name);
        BoxRecorder boxes;
        boxes.Expect(c.refusal);
        (c.add ? w->AddButton : w->DeleteButton)->Click();
    }
    EXPECT_TRUE(Sets().empty());
}

// Nothing is refused while the list is read: a second walk is not started,
// and a write goes out and is followed by one read once the walk is over.
TEST_F(ServerGroups, ActionsDuringAWalkAreNotRefused) {
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(200)).on(PduType::GetNext));
    TServerGroupForm* w = Open("AAC Server Group Table");
    w->GetButton->Click(); // the running walk is not started twice
    w->edtServerName->SetText("grp2");
    {
        BoxRecorder boxes; // no box
        w->AddButton->Click();
    }
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].varbinds,
              (std::vector<VarBind>{vb(Group + ".18.4.103.114.112.50", Value::Integer(4))}));
    EXPECT_EQ(w->ListView2->Items()->Count(), 3);
}

class ServerSettings : public WindowTest<TAAASrvCtrlForm> {};

TEST_F(ServerSettings, OneRowStateUnderNameAddressProtocol) {
    Agent.set(Member + ".4." + NameIndex("grp1") + ".10.90.90.50.4", Value::Integer(1));
    TAAASrvCtrlForm* w = Open("AAC Server Settings Table");
    ASSERT_TRUE(Idle(w->Request));
    Agent.clearLog();
    const struct {
        const char* group;
        const char* ip;
        int protocol; // item index
        int oper;     // item index
        const char* refusal;
    } refusals[] = {
        {"", "10.1.1.1", 3, 1, "Please input Server Group Name."},
        {"grp1", "", 3, 1, "Please input Server IP Address."},
        {"grp1", "10.1.1.1", -1, 1, "Please choose Server Authentication Protocol."},
        {"grp1", "10.1.1.1", 3, -1, "Please choose Operate."},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.refusal);
        w->edtSrvGrpName->SetText(c.group);
        w->edtSrvIP->SetText(c.ip);
        w->cbxAuthPtcl->SetItemIndex(c.protocol);
        w->cbxOper->SetItemIndex(c.oper);
        BoxRecorder boxes;
        boxes.Expect(c.refusal);
        w->btnSet->Click();
    }
    EXPECT_TRUE(Sets().empty());
    w->edtSrvGrpName->SetText("grp1");
    w->edtSrvIP->SetText("10.90.90.50");
    w->cbxAuthPtcl->SetItemIndex(w->cbxAuthPtcl->Items()->IndexOf("radius"));
    w->cbxOper->SetItemIndex(w->cbxOper->Items()->IndexOf("delete"));
    w->btnSet->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(
        sets[0].varbinds,
        (std::vector<VarBind>{vb(Member + ".4." + NameIndex("grp1") + ".10.90.90.50.4", Value::Integer(2))}));
    formtest::SavePng(w, "forms_l3sys_aac_server_settings");
}

TEST_F(ServerSettings, SetWhileTheListIsReadIsNotRefused) {
    Agent.set(Member + ".4." + NameIndex("grp1") + ".10.90.90.50.4", Value::Integer(1));
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(200)).on(PduType::GetNext));
    TAAASrvCtrlForm* w = Open("AAC Server Settings Table");
    w->edtSrvGrpName->SetText("grp1");
    w->edtSrvIP->SetText("10.90.90.50");
    w->cbxAuthPtcl->SetItemIndex(w->cbxAuthPtcl->Items()->IndexOf("radius"));
    w->cbxOper->SetItemIndex(w->cbxOper->Items()->IndexOf("add"));
    {
        BoxRecorder boxes; // no box
        w->btnSet->Click();
    }
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(
        sets[0].varbinds,
        (std::vector<VarBind>{vb(Member + ".4." + NameIndex("grp1") + ".10.90.90.50.4", Value::Integer(1))}));
}

class ServerHosts : public WindowTest<TServerInformationForm> {
protected:
    void SetUp() override {
        const std::string at = ".10.90.90.50.4";
        Agent.set(Host + ".3" + at, Value::Integer(1812));
        Agent.set(Host + ".4" + at, Value::OctetString(Key));
        Agent.set(Host + ".5" + at, Value::Integer(5));
        Agent.set(Host + ".6" + at, Value::Integer(2));
        Agent.set(Host + ".7" + at, Value::Integer(1));
        Agent.declareRowStatus(Host, 7);
    }
    // The key never shows: not in a cell, the status line or a box.
    void ExpectKeyHidden(TServerInformationForm* w, const BoxRecorder& boxes) {
        for (int r = 0; r < w->ListView1->Items()->Count(); ++r) {
            TListItem* item = w->ListView1->Items()->Item(r);
            for (int c = 0; c < item->SubItems()->Count(); ++c)
                EXPECT_EQ(item->SubItems()->Strings(c).find(Key), std::string::npos) << r << "/" << c;
        }
        EXPECT_EQ(w->StatusBar1->Panels()->Items(0)->Text().find(Key), std::string::npos);
        for (const auto& box : boxes.Seen)
            EXPECT_EQ(box.Text.find(Key), std::string::npos) << box.Text;
    }
    const std::string Key = "s4mple-k3y";
};

TEST_F(ServerHosts, AddAndEditWriteTheKeyOnlyWhenRetyped) {
    BoxRecorder boxes;
    boxes.AllowUnscripted();
    TServerInformationForm* w = Open("AAC Server Information Table");
    ASSERT_EQ(w->ListView1->Items()->Count(), 1);
    EXPECT_EQ(w->KeyEdit->PasswordChar(), '*');
    ExpectKeyHidden(w, boxes);
    formtest::SavePng(w, "forms_l3sys_aac_server_information");
    Agent.clearLog();

    // Add: port, a typed key and Row Status under ip.protocol; empty settings stay out.
    w->IPEdit->SetText("10.1.1.2");
    w->ProtocolComboBox->SetItemIndex(w->ProtocolComboBox->Items()->IndexOf("radius"));
    w->PortEdit->SetText("1645");
    w->KeyEdit->SetText("n3w-key");
    w->KeyEdit->SetModified(true);
    w->AddButton->Click();
    const std::string added = ".10.1.1.2.4";
    auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Host + ".3" + added, Value::Integer(1645)),
                                                      vb(Host + ".4" + added, Value::OctetString("n3w-key")),
                                                      vb(Host + ".7" + added, Value::Integer(4))}));
    // Edit of the first row with the key untouched: no key, no Row Status.
    Agent.clearLog();
    vcl::testing::ClickListItem(w->ListView1, 0);
    ASSERT_TRUE(w->EditButton->Enabled());
    w->TimeoutEdit->SetText("9");
    w->EditButton->Click();
    sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    for (const VarBind& v : sets[0].varbinds) {
        EXPECT_NE(formatOid(v.oid).rfind(Host + ".4.", 0), 0u) << "key written untouched";
        EXPECT_NE(formatOid(v.oid).rfind(Host + ".7.", 0), 0u) << "row status written by Edit";
    }
    ExpectKeyHidden(w, boxes);
}

// A selected row fills the masked key edit from the key itself, never from
// the mask its cell shows, so "********" can never go back as the key; Edit
// writes the key only when it was retyped, and the cell stays masked.
TEST_F(ServerHosts, EditOfASelectedRowNeverWritesTheMask) {
    const struct {
        const char* name;
        const char* typed; // nullptr: the key edit untouched
        std::vector<VarBind> set;
    } cases[] = {
        {"untouched", nullptr, {vb(Host + ".5.10.90.90.50.4", Value::Integer(9))}},
        {"retyped",
         "an0ther",
         {vb(Host + ".4.10.90.90.50.4", Value::OctetString("an0ther")),
          vb(Host + ".5.10.90.90.50.4", Value::Integer(9))}},
    };
    BoxRecorder boxes;
    boxes.AllowUnscripted();
    TServerInformationForm* w = Open("AAC Server Information Table");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(w->ListView1->Items()->Count(), 1);
        EXPECT_EQ(w->ListView1->Items()->Item(0)->SubItems()->Strings(2), "********");
        vcl::testing::ClickListItem(w->ListView1, 0);
        EXPECT_EQ(w->KeyEdit->Text(), Key);
        EXPECT_EQ(w->KeyEdit->PasswordChar(), '*');
        if (c.typed) {
            w->KeyEdit->SetText(c.typed);
            w->KeyEdit->SetModified(true);
        }
        w->PortEdit->SetText("");
        w->RetryCEdit->SetText("");
        w->TimeoutEdit->SetText("9");
        Agent.clearLog();
        w->EditButton->Click();
        const auto sets = Sets();
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0].varbinds, c.set);
        ExpectKeyHidden(w, boxes);
        EXPECT_EQ(w->ListView1->Items()->Item(0)->SubItems()->Strings(2), "********");
    }
}

// Delete asks first; on OK the row's status goes alone and the table is read
// once, on Cancel nothing is sent or read.
TEST_F(ServerHosts, DeleteAsksThenWritesDestroyAndReadsOnce) {
    const struct {
        const char* name;
        int answer;
        size_t sets;
        size_t walks;
    } cases[] = {
        {"cancel", mrCancel, 0, 0},
        {"ok", mrOk, 1, 1},
    };
    TServerInformationForm* w = Open("AAC Server Information Table");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(w->ListView1->Items()->Count(), 1);
        vcl::testing::ClickListItem(w->ListView1, 0);
        Agent.clearLog();
        {
            BoxRecorder boxes;
            boxes.Expect("Are you sure to delete it?", c.answer);
            w->DeleteButton->Click();
        }
        const auto sets = Sets();
        ASSERT_EQ(sets.size(), c.sets);
        if (c.sets)
            EXPECT_EQ(sets[0].varbinds,
                      (std::vector<VarBind>{vb(Host + ".7.10.90.90.50.4", Value::Integer(6))}));
        EXPECT_EQ(WalksAfterLastSet(Host + ".3"), c.walks);
        EXPECT_FALSE(w->DeleteButton->Enabled());
    }
}

TEST_F(ServerHosts, AddRefusalsSendNothing) {
    TServerInformationForm* w = Open("AAC Server Information Table");
    Agent.clearLog();
    const struct {
        const char* ip;
        const char* protocol;
        const char* refusal;
    } cases[] = {
        {"", "radius", "Server IP must be set."},
        {"10.1.1.9", "", "Protocol must be set."},
        {"10.90.90.50", "radius",
         "Has already a record with the same Server IP and Protocol. Please Change Server IP or Protocol."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        w->IPEdit->SetText(c.ip);
        w->ProtocolComboBox->SetItemIndex(w->ProtocolComboBox->Items()->IndexOf(c.protocol));
        BoxRecorder boxes;
        boxes.Expect(c.refusal);
        w->AddButton->Click();
    }
    EXPECT_TRUE(Sets().empty());
}

} // namespace

// The login and enable method list window against the test agent: the
// question about methods after a final one, what Add and Edit write, and the
// "default" list that cannot be deleted.
#include "forms/l3sys/LoginMethodListUnit.h"
#include "tests/forms/l2/l2_extra_fixture.h"

using namespace l2extra;
using vcl::testing::BoxRecorder;

namespace {

// Table entry OIDs for the two method lists; Open picks the login table for kind 1 and the enable
// table for any other kind.
const std::string Login = "1.3.6.1.4.1.171.12.5.3.1";
const std::string Enable = "1.3.6.1.4.1.171.12.5.4.1";
const std::string Ineffective =
    "Method(s) after method local and none is(are) ineffective. Do you want to change your configurations?";

// Turns a list name into the row index suffix the agent uses: the length, then each byte in
// decimal, so "ab" gives "2.97.98"; the uint8_t cast keeps bytes above 127 from going negative.
std::string NameIndex(const std::string& name) {
    std::string index = std::to_string(name.size());
    for (char c : name)
        index += "." + std::to_string(int(uint8_t(c)));
    return index;
}

class MethodLists : public ::testing::Test {
protected:
    void TearDown() override { Window.reset(); }
    // Seeds one "default" row, starts the agent, opens the window against it and checks it lists
    // rows entries; the log is cleared last so a test sees only what its own actions send.
    TLoginMethodListForm* Open(int kind, int rows = 1) {
        const std::string& table = kind == 1 ? Login : Enable;
        Agent.set(table + ".2." + NameIndex("default"), Value::Integer(kind == 1 ? 6 : 7));
        // Method 0 sets only string column 3; methods 1 to 3 also set integer column 2 + 2 *
        // method (4, 6, 8) and string column 3 + 2 * method (5, 7, 9), so column 2 keeps the
        // kind's value.
        for (int method = 0; method < 4; ++method) {
            if (method)
                Agent.set(table + "." + std::to_string(2 + 2 * method) + "." + NameIndex("default"),
                          Value::Integer(9));
            Agent.set(table + "." + std::to_string(3 + 2 * method) + "." + NameIndex("default"),
                      Value::OctetString(""));
        }
        Agent.set(table + ".10." + NameIndex("default"), Value::Integer(1));
        // Column 10 is declared as the row status, the column Add is expected to write as 4.
        Agent.declareRowStatus(table, 10);
        Agent.start();
        formtest::UseAgent(Agent.port());
        Window.reset(Create<TLoginMethodListForm>(Application, kind));
        auto* w = static_cast<TLoginMethodListForm*>(Window.get());
        w->Show();
        EXPECT_EQ(w->ListView1->Items()->Count(), rows);
        Agent.clearLog();
        return w;
    }
    // Selects, in each method combo box from the first on, the item with the given text; combo
    // boxes past the end of names are left as they were.
    void Types(TLoginMethodListForm* w, std::initializer_list<const char*> names) {
        int i = 0;
        for (const char* n : names) {
            TComboBox* c = w->ComboBoxType[size_t(i++)];
            c->SetItemIndex(c->Items()->IndexOf(n));
        }
    }
    // Expects exactly one Set since the last clear and returns its varbinds, or an empty list so
    // the caller's comparison fails instead of indexing an empty vector.
    std::vector<VarBind> OnlySet() const {
        const auto sets = Agent.log(PduType::Set);
        EXPECT_EQ(sets.size(), 1u);
        return sets.empty() ? std::vector<VarBind>{} : sets[0].varbinds;
    }

    formtest::StackState Stack;
    TestAgent Agent;
    kvtest::FormPtr Window;
};

TEST_F(MethodLists, AddAsksAboutMethodsAfterAFinalOne) {
    const std::string at = "." + NameIndex("list1");
    TLoginMethodListForm* w = Open(1);
    w->ListnameEdit->SetText("list1");
    Types(w, {"tacacs", "local", "radius", "other"});
    {
        BoxRecorder boxes;
        boxes.Expect(Ineffective, mrYes);
        w->AddButton->Click();
    }
    EXPECT_TRUE(Agent.log(PduType::Set).empty()) << "Yes goes back with nothing written";
    // The name and methods are entered again, so the No path starts from the same input as the Yes
    // path.
    w->ListnameEdit->SetText("list1");
    Types(w, {"tacacs", "local", "radius", "other"});
    {
        BoxRecorder boxes;
        boxes.Expect(Ineffective, mrNo);
        w->AddButton->Click();
    }
    // With No, only the methods up to local are sent, in columns 2 and 4, plus row status 4;
    // radius and other after it are dropped.
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{vb(Login + ".2" + at, Value::Integer(1)),
                                               vb(Login + ".4" + at, Value::Integer(6)),
                                               vb(Login + ".10" + at, Value::Integer(4))}));
}

TEST_F(MethodLists, UntouchedMethodsAreWrittenAsOther) {
    const struct {
        int kind;
        const char* local;
        int localValue;
    } cases[] = {{1, "local", 6}, {0, "local-enabled", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string& table = c.kind == 1 ? Login : Enable;
        const std::string at = "." + NameIndex("list2");
        TLoginMethodListForm* w = Open(c.kind);
        w->ListnameEdit->SetText("list2");
        Types(w, {c.local});
        w->AddButton->Click(); // no question: nothing follows the final method
        EXPECT_EQ(OnlySet(), (std::vector<VarBind>{vb(table + ".2" + at, Value::Integer(c.localValue)),
                                                   vb(table + ".4" + at, Value::Integer(9)),
                                                   vb(table + ".6" + at, Value::Integer(9)),
                                                   vb(table + ".8" + at, Value::Integer(9)),
                                                   vb(table + ".10" + at, Value::Integer(4))}));
        // Each case needs a fresh window and a freshly seeded agent, so the window goes first and
        // the agent is stopped and emptied before the next Open.
        Window.reset();
        Agent.stop();
        Agent.clearData();
        Agent.clearLog();
    }
}

TEST_F(MethodLists, DefaultListIsEditableButNotDeletable) {
    TLoginMethodListForm* w = Open(1);
    vcl::testing::ClickListItem(w->ListView1, 0);
    EXPECT_TRUE(w->EditButton->Enabled());
    EXPECT_FALSE(w->DeleteButton->Enabled());
    formtest::SavePng(w, "forms_l3sys_login_method_list");
}

// The keys move the selection without a click: Delete, still enabled from
// another row, must not remove "default" either.
TEST_F(MethodLists, DefaultListSelectedWithTheKeysIsNotDeleted) {
    // Seeds a second list "abc" shaped like "default": 6 in column 2, 9 in columns 4, 6 and 8,
    // empty strings in odd columns, then row status 1.
    for (int column = 2; column <= 9; ++column)
        Agent.set(Login + "." + std::to_string(column) + "." + NameIndex("abc"),
                  column % 2 ? Value::OctetString("") : Value::Integer(column == 2 ? 6 : 9));
    Agent.set(Login + ".10." + NameIndex("abc"), Value::Integer(1));
    TLoginMethodListForm* w = Open(1, 2);
    vcl::testing::ClickListItem(w->ListView1, 0);
    // "abc" is listed before "default", so selecting it first leaves Delete enabled.
    ASSERT_EQ(w->ListView1->Selected()->Caption(), "abc");
    ASSERT_TRUE(w->DeleteButton->Enabled());
    vcl::testing::PressKey(w->ListView1, Qt::Key_Down);
    ASSERT_EQ(w->ListView1->Selected()->Caption(), "default");
    BoxRecorder boxes;
    w->DeleteButton->Click();
    // No box was expected, so an empty Seen shows Delete neither asked nor refused.
    EXPECT_TRUE(boxes.Seen.empty());
    EXPECT_TRUE(Agent.log(PduType::Set).empty());
}

TEST_F(MethodLists, RefusalsSendNothing) {
    // The duplicate refusal relies on the "default" row Open seeded in the enable table.
    TLoginMethodListForm* w = Open(0);
    const struct {
        const char* name;
        const char* refusal;
    } cases[] = {
        {"", "Name must be set."},
        {"default",
         "Has already a record with the same Login Method List Name. Please Change Login Method List Name."},
    };
    for (const auto& c : cases) {
        w->ListnameEdit->SetText(c.name);
        BoxRecorder boxes;
        boxes.Expect(c.refusal);
        w->AddButton->Click();
    }
    EXPECT_TRUE(Agent.log(PduType::Set).empty());
}

} // namespace

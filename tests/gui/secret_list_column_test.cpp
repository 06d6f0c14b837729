// Secret columns of a table window against the test agent: the list, its row
// hint and the picture show them masked, while the row read back for the
// editor and for a write holds the agent's values, never the masked text.
#include "gui/GUIConfigForm.h"
#include "gui/MainUnitState.h"
#include "gui/SecretEdit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/support/TestAgent.h"
#include "vcl/VclTesting.h"

#include <QAbstractItemView>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace vqrtest;
using bindtest::PumpUntil;
using vcl::testing::ModalDriver;

namespace {

// Base of the table's column OIDs: a cell sits at Entry, then the column number, then the user
// number, so alice's password is at Entry + ".3.1".
const std::string Entry = "1.3.6.1.4.1.99.42.1";
// The first def has a blank OID and notaccess and serves as the key column (User), the one key
// that the list built below is given; the all-null entry ends the list.
const KvSNMPVarDef UserDefs[] = {
    {" ", "User", integer, notaccess},
    {"1.3.6.1.4.1.99.42.1.2", "User Name", displaystr, readwrite},
    {"1.3.6.1.4.1.99.42.1.3", "Password", displaystr, readwrite},
    {"1.3.6.1.4.1.99.42.1.4", "Level", integer, readwrite},
    {nullptr, nullptr, 0, 0},
};
// These positions follow the order of UserDefs and serve as indexes into both the var list and the
// editor's rows.
enum { User, Name, Password, Level };

// Returns the first component of the dialog that is a TSNMPPanel, or nullptr; the caller asserts
// that it found one.
TSNMPPanel* DialogPanel(TForm* dialog) {
    for (int i = 0; i < dialog->ComponentCount(); ++i)
        if (auto* panel = dynamic_cast<TSNMPPanel*>(dialog->Components(i))) return panel;
    return nullptr;
}

// Parameterised on a bool: true masks the secret columns before the panel is built and false
// leaves them plain, so each check runs both ways.
class SecretColumn : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Application->SetTitle("VQR-7480-52P");
        AgentIpText = "127.0.0.1";
        // Two rows: alice with a password and bob with an empty one, so the empty secret case is
        // also checked.
        const struct {
            int user;
            const char* name;
            const char* password;
            int level;
        } rows[] = {{1, "alice", "s3cret", 1}, {2, "bob", "", 2}};
        for (const auto& r : rows) {
            // The user number is the row index, e.g. user 2 gives ".2".
            const std::string i = "." + std::to_string(r.user);
            Agent.set(Entry + ".2" + i, Value::OctetString(r.name));
            Agent.set(Entry + ".3" + i, Value::OctetString(r.password));
            Agent.set(Entry + ".4" + i, Value::Integer(r.level));
        }
        // The agent starts only after both rows are set, so the first walk sees them both.
        Agent.start();
        kvtest::UseV1Defaults(100);
        // Requests made from the default settings go to the test agent's port.
        DefaultSNMPSettings.Device.Port = Agent.port();
        Form.reset(Create<TConfigForm>(Application));
        // The request is owned by the fixture rather than the form; with the member order below,
        // the form is destroyed before it.
        Req = std::make_unique<KvSNMPRequest2Edits>(Form.get());
        // MVT_FMV with one key column, which matches the single notaccess def at the top of
        // UserDefs.
        Req->Request.VarList = KvSNMPVarList(UserDefs, MVT_FMV, 1);
        Req->Request.VarList.Title = "User Table";
        // Masking is applied before SetListViewPanel, so the list is created with the masked
        // columns.
        if (GetParam()) MaskSecretColumns(Req.get());
        Form->SetCaption("User Table: 127.0.0.1");
        // The -1/nullptr pairs give the panel no status column or text for Add and Delete.
        Panel = static_cast<TConfigForm*>(Form.get())->SetListViewPanel(Req.get(), -1, nullptr, -1, nullptr);
    }
    TListView* View() const { return Panel->TableView->ListView; }
    // Column 0 is the item's caption and the others are SubItems at column - 1, so Cell(0, 2)
    // reads SubItems[1], the first row's Password.
    std::string Cell(int row, int column) const {
        TListItem* item = View()->Items()->Item(row);
        return column == 0 ? item->Caption() : item->SubItems()->Strings(column - 1);
    }
    // The hint the window shows with the mouse over row index.
    std::string HintOver(int index) {
        View()->Items()->Item(index)->MakeVisible(); // rows waiting to be drawn are drawn
        auto* view = static_cast<QAbstractItemView*>(View()->Widget());
        // The point is 4 pixels inside the left edge of the row's first cell, at its vertical
        // middle.
        const QRect r = view->visualRect(view->model()->index(index, 0));
        // The point is mapped from the viewport into the view widget's own coordinates, which are
        // the ones ListMouseMove is given.
        const QPoint p = view->viewport()->mapTo(view, QPoint(r.left() + 4, r.center().y()));
        // Calls the handler directly instead of sending a mouse event; it fills Hint and ShowHint.
        Panel->ListMouseMove(View(), 0, p.x(), p.y());
        EXPECT_TRUE(View()->ShowHint());
        return View()->Hint();
    }

    // Members are destroyed in reverse order: Form goes before Req, which it still reaches as it
    // closes, and the agent outlives both.
    TestAgent Agent;
    std::unique_ptr<KvSNMPRequest2Edits> Req;
    kvtest::FormPtr Form;
    // Not owned here; the panel belongs to the form.
    TSNMPListViewPanel* Panel = nullptr;
};

TEST_P(SecretColumn, ListShowsMaskedTheRowReadBackHoldsTheValues) {
    const bool masked = GetParam();
    // Its Then callback runs while Form is shown modally, and the window closes when the callback
    // sets the modal result.
    ModalDriver modal;
    modal.Then([&](TForm* f) {
        // Waits for both rows and for the walk to finish, so every cell checked below is filled.
        ASSERT_TRUE(PumpUntil([&] { return View()->Items()->Count() == 2 && !Req->Busy; }));
        // Columns: User, User Name, Password, Level.
        EXPECT_EQ(Cell(0, 2), masked ? "********" : "s3cret");
        EXPECT_EQ(Cell(1, 2), "") << "an empty secret shows empty";
        EXPECT_EQ(Cell(0, 1), "alice");
        const std::string hint = HintOver(0);
        EXPECT_NE(hint.find("alice"), std::string::npos) << hint;
        // The secret appears in the hint only in the plain run.
        EXPECT_EQ(hint.find("s3cret") == std::string::npos, masked) << hint;
        if (masked) {
            // In the masked run a row is selected before the picture, which is saved under
            // VQR_TEST_OUTPUT or else the current directory.
            vcl::testing::ClickListItem(View(), 0);
            Application->ProcessMessages();
            const QImage image = f->Widget()->grab().toImage();
            const char* dir = std::getenv("VQR_TEST_OUTPUT");
            EXPECT_TRUE(image.save(QString::fromStdString(std::string(dir ? dir : ".") + "/gui_secret_column.png")));
        }

        // The selected row read back is the agent's, whatever the cells show.
        vcl::testing::ClickListItem(View(), 0);
        // Selecting a row loads its values into the request's var list, and these hold the agent's
        // password even when the cell is masked.
        EXPECT_EQ(Req->Request.VarList.GetVar(Password)->Value, "s3cret");
        // The log is cleared so that only the Edit's Set is counted.
        Agent.clearLog();
        ModalDriver dialog;
        dialog.Then([&](TForm* d) {
            TSNMPPanel* panel = DialogPanel(d);
            ASSERT_NE(panel, nullptr);
            // The Edit dialog's editor holds the real password, not the masked text.
            EXPECT_EQ(Panel->Editor->GetRowText(Password), "s3cret");
            Panel->Editor->SetRowText(Level, "5");
            Panel->Editor->Rows[Level].CheckBox->SetChecked(true);
            // SetChecked writes only the ticked rows, so the password loaded into the editor is
            // not sent back.
            panel->BtnPanel->SetCheckedBtn->Click();
        });
        Panel->BtnPanel->EditBtn->Click();
        EXPECT_EQ(dialog.Shown(), 1);
        const auto sets = Agent.log(PduType::Set);
        ASSERT_EQ(sets.size(), 1u);
        // One varbind: Level of user 1 at Entry.4.1 with the new value 5.
        EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Entry + ".4.1", Value::Integer(5))}));
        // The Set is followed by a new walk, which is waited for before the cells are read.
        ASSERT_TRUE(PumpUntil([&] { return !Req->Busy && View()->Items()->Count() == 2; }));
        EXPECT_EQ(Cell(0, 3), "5");
        EXPECT_EQ(Cell(0, 2), masked ? "********" : "s3cret") << "the new walk's rows are masked too";
        vcl::testing::ClickListItem(View(), 0);
        EXPECT_EQ(Req->Request.VarList.GetVar(Password)->Value, "s3cret");
        f->SetModalResult(mrOk);
    });
    Form->ShowModal();
    EXPECT_EQ(modal.Shown(), 1);
}

// The test names end in Masked or Plain, after the bool parameter.
INSTANTIATE_TEST_SUITE_P(MaskedAndPlain, SecretColumn, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Masked" : "Plain");
                         });

// Which labels name a secret: key material and passwords, not the numbers
// and states that merely mention a key.
TEST(SecretLabel, KeyMaterialYesKeyNumbersNo) {
    const struct {
        const char* label;
        bool secret;
    } cases[] = {
        {"Password", true},
        {"Community", true},
        {"Authentication Key", true},
        {"Authentication Key Change", true},
        {"Privacy Key Change", true},
        {"Auth Key", true},
        {"Authentication Key ID", false},
        {"Key ID", false},
        {"Key", false},
        {"Actor Admin Key", false},
        {"Public Key Authentication Admin", false},
        {"Session Key Rekeying", false},
        {"User Name", false},
    };
    // The label is streamed with each failure so the case can be identified.
    for (const auto& c : cases)
        EXPECT_EQ(IsSecretLabel(c.label), c.secret) << c.label;
}

} // namespace

// Every item with a handler, clicked once against the test agent (which
// answers noSuchName for all of them): each generic window opens once,
// reads, and closes without a box; siblings and empty handlers open nothing.
#include "click_every_item.h"
#include "menu_fixture.h"

#include <gtest/gtest.h>

using namespace menutest;

namespace {

class EveryItem : public MenuFixture {};

TEST_F(EveryItem, GenericWindowsOpenReadAndClose) {
    const auto generic = [](const TCommandRow* row) {
        return row && (row->Family == TCommandFamily::Settings || row->Family == TCommandFamily::Table ||
                       row->Family == TCommandFamily::Paged);
    };
    size_t gets = 0;
    const auto clicked = ClickEveryItem(Form->MainMenu1, generic, [&](TForm* f) {
        auto* w = static_cast<TConfigForm*>(f);
        EXPECT_TRUE(ReadDone(w, gets + 1, Agent)) << f->Caption();
        gets = Agent.log().size();
        f->SetModalResult(mrOk);
    });
    int windows = 0;
    for (const ClickedItem& c : clicked) {
        if (!c.Row->Defs && c.Row->Family != TCommandFamily::Paged) continue; // no single table
        EXPECT_EQ(c.WindowsShown, 1) << c.Name;
        EXPECT_TRUE(c.Boxes.empty()) << c.Name << ": " << (c.Boxes.empty() ? "" : c.Boxes[0]);
        windows += c.WindowsShown;
    }
    EXPECT_GT(windows, 500);
    EXPECT_EQ(ConfigFormsAlive(), 0);
}

TEST_F(EveryItem, SiblingsAndEmptyHandlersOpenNothing) {
    const auto quiet = [](const TCommandRow* row) {
        return row && (row->Family == TCommandFamily::Sibling || row->Family == TCommandFamily::Empty);
    };
    const auto clicked = ClickEveryItem(Form->MainMenu1, quiet, [](TForm* f) {
        ADD_FAILURE() << "window " << f->Caption();
        f->SetModalResult(mrCancel);
    });
    EXPECT_EQ(clicked.size(), 18u); // 15 siblings, 3 bound empty handlers
    for (const ClickedItem& c : clicked)
        EXPECT_TRUE(c.Boxes.empty()) << c.Name;
    EXPECT_TRUE(Agent.log().empty());
}

} // namespace

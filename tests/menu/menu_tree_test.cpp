// The menu tree as loaded: its shape, the names the main window uses, and
// how every OnClick name binds.
#include "menu/CommandRows.h"
#include "menu/MainMenuTree.h"
#include "menu/MenuBinding.h"
#include "tests/main/main_fixture.h"

#include <gtest/gtest.h>

#include <QAction>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace maintest;

namespace {

// Each byte goes through unsigned char before std::tolower, so bytes above 127 reach it as values
// it accepts rather than as negative chars.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Rows are counted here by their place among the rows, for the test's walks.
int RowCount() {
    // The size is made an int so that index loops and the -1 "no row" results below share one
    // signed type.
    return static_cast<int>(MainMenuTreeRows.size());
}

// Linear scan for an exact, case-sensitive name match; the first matching row wins, and -1 means
// no row has the name.
int RowNamed(const std::string& name) {
    for (int i = 0; i < RowCount(); ++i)
        if (MainMenuTreeRows[i].Name == name) return i;
    return -1;
}

// Gives -1 both for a top-level row (null Parent) and for a parent name no row carries. Each call
// rescans the whole table, so the walks built on it are quadratic in the row count.
int ParentRow(int row) {
    return MainMenuTreeRows[row].Parent ? RowNamed(MainMenuTreeRows[row].Parent) : -1;
}

// Walks from the row up through its ancestors until ParentRow gives -1. A visible item under an
// invisible submenu still counts as hidden, so more rows are hidden than carry Visible false.
bool HiddenInResource(int row) {
    for (int i = row; i >= 0; i = ParentRow(i))
        if (!MainMenuTreeRows[i].Visible) return true;
    return false;
}

// Children are returned in table order. Passing -1 yields the top-level rows, along with any row
// whose parent name matches no row.
std::vector<int> ChildrenOf(int row) {
    std::vector<int> kids;
    for (int i = 0; i < RowCount(); ++i)
        if (ParentRow(i) == row) kids.push_back(i);
    return kids;
}

bool HasChildren(int row) {
    return !ChildrenOf(row).empty();
}

// Captions are compared as stored, trailing blanks included, in the order the table lists the
// top-level rows.
TEST(MenuTree, TopLevelCaptionsAsStored) {
    std::vector<std::string> tops;
    for (const TMenuTreeRow& r : MainMenuTreeRows)
        if (!r.Parent) tops.push_back(r.Caption);
    EXPECT_EQ(tops, (std::vector<std::string>{"System", "Management", "Layer 2 ", "Layer 3", "QoS ", "ACL",
                                              "Security ", "Network Application", "OAM", "Monitoring", "Help",
                                              "Refresh"}));
}

// A single pass over the table checks ordering, name uniqueness, handler binding and unbound
// leaves together.
TEST(MenuTree, BindingsAndHandlers) {
    int bindings = 0;
    std::set<std::string> bound;
    std::set<std::string> names, earlier;
    int leavesWithoutClick = 0;
    for (int i = 0; i < RowCount(); ++i) {
        const TMenuTreeRow& r = MainMenuTreeRows[i];
        if (r.Parent) {
            // `earlier` holds exact names seen so far. ASSERT stops the test at the first parent
            // that comes after its child, because later checks assume that order.
            ASSERT_TRUE(earlier.count(r.Parent)) << r.Name << ": its parent " << r.Parent << " comes first";
        }
        earlier.insert(r.Name);
        // Names are lowercased before insertion, so two names that differ only in case count as a
        // duplicate.
        EXPECT_TRUE(names.insert(Lower(r.Name)).second) << "duplicate name " << r.Name;
        if (r.OnClick) {
            ++bindings;
            bound.insert(Lower(r.OnClick));
            // Every OnClick name must resolve to a handler, and a separator must never carry one.
            EXPECT_TRUE(MenuHandlerExists(r.OnClick)) << r.OnClick;
            EXPECT_NE(std::string(r.Caption), "-");
        } else if (!HasChildren(i) && std::string(r.Caption) != "-") {
            ++leavesWithoutClick;
            EXPECT_TRUE(HiddenInResource(i)) << "a leaf without a handler is hidden: " << r.Caption;
        }
    }
    EXPECT_EQ(bindings, 678);
    // There are 678 rows with an OnClick but only 677 distinct lowercased names, so exactly one
    // handler name is used by two items.
    EXPECT_EQ(bound.size(), 677u);
    EXPECT_EQ(leavesWithoutClick, 44);
    // The handlers no item names are exactly the unbound ones.
    int unbound = 0;
    // Counts the command rows whose handler no menu item binds, compared case-insensitively.
    for (const TCommandRow& r : CommandRows)
        if (!bound.count(Lower(r.Handler))) ++unbound;
    EXPECT_EQ(unbound, 22);
    // The 677 bound names plus the 22 unbound ones make up the 699 handler names.
    EXPECT_EQ(MenuHandlerNames().size(), 699u);
}

// A submenu with its own handler is one item: "Security " at the top, Ping
// under Monitoring; no branch shows one caption twice, but for the hidden
// second "State Table" under MBA.
TEST(MenuTree, SubmenusWithAHandlerAreOneItem) {
    // Each case names a submenu row, its caption, its own handler and the name of its first child
    // in table order.
    const struct {
        const char* name;
        const char* caption;
        const char* handler;
        const char* firstChild;
    } cases[] = {
        {"SecurityManagement1", "Security ", "SecurityManagement1Click", "Auth1"},
        {"PingTest1", "Ping", "PingTest1Click", "MaxConcurrentRequests1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int row = RowNamed(c.name);
        ASSERT_GE(row, 0);
        EXPECT_EQ(std::string(MainMenuTreeRows[row].Caption), c.caption);
        EXPECT_EQ(std::string(MainMenuTreeRows[row].OnClick), c.handler);
        ASSERT_TRUE(HasChildren(row));
        EXPECT_EQ(std::string(MainMenuTreeRows[ChildrenOf(row)[0]].Name), c.firstChild);
    }
    // Pairs are keyed by parent name (empty for top level) and exact caption, so captions that
    // differ only by a trailing blank count as different. Separators are skipped because their "-"
    // repeats in most branches.
    std::set<std::pair<std::string, std::string>> seen;
    for (const TMenuTreeRow& r : MainMenuTreeRows) {
        if (std::string(r.Caption) == "-") continue;
        if (!seen.insert({r.Parent ? r.Parent : "", r.Caption}).second) {
            EXPECT_EQ(std::string(r.Name), "StateTable1") << r.Caption << " twice";
            EXPECT_FALSE(r.Visible);
        }
    }
}

// A row is a separator solely by its "-" caption, whatever its Visible flag says.
bool IsSeparator(int row) {
    return std::string(MainMenuTreeRows[row].Caption) == "-";
}

// The separators of a top-level branch, plain and hidden.
std::pair<int, int> BranchSeparators(const char* branch) {
    int plain = 0, hidden = 0;
    // Counts every row after the branch until the next top-level row, nested submenus included.
    // This relies on a branch's descendants following it contiguously. A name that is not found
    // starts at row 0, which the parent-first rule keeps top-level, so the result is {0, 0}.
    for (int i = RowNamed(branch) + 1; i < RowCount() && MainMenuTreeRows[i].Parent; ++i)
        if (IsSeparator(i)) (MainMenuTreeRows[i].Visible ? plain : hidden) += 1;
    return {plain, hidden};
}

// What the resource holds besides the bound items: its separators, the
// items it hides, and the submenus that group them.
TEST(MenuTree, SeparatorsAndHiddenItemsOfTheResource) {
    // `invisible` counts a row's own flag, while `hidden` also counts rows under a hidden
    // ancestor; the 109 and 147 below differ for that reason.
    int separators = 0, invisible = 0, hidden = 0;
    for (int i = 0; i < RowCount(); ++i) {
        if (IsSeparator(i)) ++separators;
        if (!MainMenuTreeRows[i].Visible) ++invisible;
        if (HiddenInResource(i)) ++hidden;
        // A double quote in a stored caption would mean the quoting around a trailing blank leaked
        // into the text.
        EXPECT_EQ(std::string(MainMenuTreeRows[i].Caption).find('"'), std::string::npos)
            << "quotes only show a trailing blank: " << MainMenuTreeRows[i].Name;
    }
    EXPECT_EQ(separators, 44);
    EXPECT_EQ(invisible, 109);
    EXPECT_EQ(hidden, 147);

    // Separators per submenu where the branch says how many, and how many of them are hidden.
    const struct {
        const char* submenu;
        int separators, hidden;
    } groups[] = {
        {"AgentManagement1", 3, 0},
        {"PortConfiguration1", 1, 0},
        {"System1", 2, 0},
        {"MIBII1", 2, 0},
        {"RMON1", 1, 0},
        {"VLAN1", 2, 0},
        {"IGMPSnooping1", 3, 1},
        {"MLDSnooping1", 2, 0},
        {"Layer31", 3, 0},
        {"DHCPServer1", 1, 0},
        {"CFMManagement1", 1, 0},
    };
    // Unlike BranchSeparators, this counts only direct children of the submenu.
    for (const auto& g : groups) {
        SCOPED_TRACE(g.submenu);
        const int row = RowNamed(g.submenu);
        ASSERT_GE(row, 0);
        int seen = 0, seenHidden = 0;
        for (int kid : ChildrenOf(row))
            if (IsSeparator(kid)) ++seen, seenHidden += !MainMenuTreeRows[kid].Visible;
        EXPECT_EQ(seen, g.separators);
        EXPECT_EQ(seenHidden, g.hidden);
    }

    // The " (hidden)" mark reflects only the child's own Visible flag, not its ancestors'.
    const auto captionsUnder = [](const char* submenu) {
        std::vector<std::string> captions;
        for (int kid : ChildrenOf(RowNamed(submenu)))
            captions.push_back(std::string(MainMenuTreeRows[kid].Caption) +
                               (MainMenuTreeRows[kid].Visible ? "" : " (hidden)"));
        return captions;
    };
    // IGMP Snooping ends with its four hidden items and then their hidden separator.
    const auto igmp = captionsUnder("IGMPSnooping1");
    // Guarding the size first keeps `igmp.end() - 5` inside the vector.
    ASSERT_GE(igmp.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(igmp.end() - 5, igmp.end()),
              (std::vector<std::string>{"IGMP Snooping Control Table (hidden)",
                                        "IGMP Snooping Query Information (hidden)",
                                        "IGMP Snooping Information  (hidden)",
                                        "IGMP Snooping Router Ports (hidden)", "- (hidden)"}));
    // Gives the caption of the row directly above in table order, which may belong to a different
    // parent.
    const auto before = [&](const char* name) {
        return std::string(MainMenuTreeRows[RowNamed(name) - 1].Caption);
    };
    for (const char* name :
         {"ControlTable4", "IGMPMulticastVLANTable1", "ControlTable5", "MulticastVLANTable1"})
        EXPECT_EQ(before(name), "-") << name;
    // "Double VLAN" is a hidden submenu of VLAN, not of the branch.
    EXPECT_EQ(ParentRow(RowNamed("DoubleVLAN1")), RowNamed("VLAN1"));
    EXPECT_EQ(captionsUnder("DoubleVLAN1"),
              (std::vector<std::string>{"Global State", "Double VLAN Control  Table"}));
    EXPECT_EQ(std::string(MainMenuTreeRows[RowNamed("MACBasedVLAN1")].Caption), "VLAN Table ");
    EXPECT_EQ(std::string(MainMenuTreeRows[RowNamed("LocalLoopbackSettings1")].Caption),
              "Local Loopback Settings ");
    // ACL: plain separators, and the hidden one before the IP-MAC binding items.
    EXPECT_GT(BranchSeparators("ACL1").first, 0);
    EXPECT_EQ(BranchSeparators("ACL1").second, 1);
    EXPECT_EQ(before("IPMACBindingEthernetMask1"), "-");
    EXPECT_FALSE(MainMenuTreeRows[RowNamed("IPMACBindingEthernetMask1") - 1].Visible);
    // QoS and Security group their items too.
    EXPECT_GT(BranchSeparators("QoS1").first, 0);
    EXPECT_GT(BranchSeparators("SecurityManagement1").first, 0);
}

TEST(MenuTree, ItemsAreNamedAfterTheirHandler) {
    for (int i = 0; i < RowCount(); ++i) {
        const TMenuTreeRow& r = MainMenuTreeRows[i];
        // Submenus with a handler and rows without one are left out of the naming rule.
        if (!r.OnClick || HasChildren(i)) continue;
        // Drops the last five characters, so "Auth1Click" gives "Auth1"; the name is then compared
        // case-insensitively.
        const std::string expected = std::string(r.OnClick).substr(0, std::string(r.OnClick).size() - 5);
        if (std::string(r.Name) == "RefreshPanel2") continue;
        EXPECT_EQ(Lower(r.Name), Lower(expected));
    }
}

TEST(MenuTree, OnClickNamesBindWithoutRegardToCase) {
    // Handler lookup ignores case, so both spellings, and the differently cased
    // "RemoteTable1Click" below, reach the same command row.
    EXPECT_TRUE(MenuHandlerExists("RemoteTAble1Click"));
    EXPECT_TRUE(MenuHandlerExists("remotetable1click"));
    EXPECT_EQ(FindCommandRow("RemoteTAble1Click"), FindCommandRow("RemoteTable1Click"));
    EXPECT_FALSE(MenuHandlerExists("NoSuchHandler1Click"));
}

// Each family must carry the field it is run by; families without a case here are not checked.
TEST(CommandRows, EveryRowIsComplete) {
    for (const TCommandRow& r : CommandRows) {
        SCOPED_TRACE(r.Handler);
        switch (r.Family) {
        case TCommandFamily::Sibling:
            // rfind with position 0 returns 0 only when the switch string begins with "/T".
            EXPECT_EQ(std::string(r.PageSwitch).rfind("/T", 0), 0u);
            break;
        case TCommandFamily::Feature:
            EXPECT_NE(r.Open, nullptr);
            break;
        case TCommandFamily::Ddm:
            EXPECT_NE(r.Ddm, nullptr);
            break;
        case TCommandFamily::Paged:
            EXPECT_GT(r.Pages.size(), 0u);
            for (const TMenuPage& p : r.Pages)
                EXPECT_NE(p.Defs, nullptr) << p.Caption;
            break;
        default: break;
        }
    }
}

TEST(CommandRows, FamilyCounts) {
    // The counts array is indexed by the enum's integer value, so it needs one slot per family
    // value.
    int counts[8] = {};
    int withoutTable = 0;
    for (const TCommandRow& r : CommandRows) {
        ++counts[int(r.Family)];
        const bool generic = r.Family == TCommandFamily::Settings || r.Family == TCommandFamily::Table;
        // Only Settings and Table rows are expected to carry a definition table of their own.
        if (generic && !r.Defs) ++withoutTable;
    }
    EXPECT_EQ(counts[int(TCommandFamily::Settings)], 151);
    EXPECT_EQ(counts[int(TCommandFamily::Table)], 383);
    EXPECT_EQ(counts[int(TCommandFamily::Paged)], 12);
    EXPECT_EQ(counts[int(TCommandFamily::Feature)], 124);
    EXPECT_EQ(counts[int(TCommandFamily::Sibling)], 15);
    EXPECT_EQ(counts[int(TCommandFamily::Ddm)], 4);
    // Tables given in a form no definition module holds as one table
    // (columns twice, another order, two tables interleaved).
    EXPECT_LE(withoutTable, 6);
}

// An adjustment that names a row names it by its index and by the label
// its definition table holds there, so a wrong index shows as a wrong label.
void ExpectRowsOf(std::initializer_list<TAdjustment> adjustments, const KvSNMPVarDef* defs) {
    // Counts definition rows up to the entry with a null Oid; a null table counts as zero rows.
    int count = 0;
    while (defs && defs[count].Oid)
        ++count;
    for (const TAdjustment& a : adjustments) {
        // A negative Row marks an adjustment that names no row, so it is skipped.
        if (a.Row < 0) continue;
        ASSERT_NE(defs, nullptr) << "a row of no definition table";
        // Taking the larger of Row and LastRow checks the end of a row range as well as its start.
        EXPECT_LT(std::max(a.Row, a.LastRow), count);
        // The label is read only when the index is in range, so a bad index fails once above and
        // is never read past the table.
        if (a.Label && a.Row < count) {
            EXPECT_STREQ(defs[a.Row].Label, a.Label) << "row " << a.Row;
        }
    }
}

TEST(Adjustments, RowsAreTheTablesOwn) {
    for (const TCommandRow& r : CommandRows) {
        SCOPED_TRACE(r.Handler);
        ExpectRowsOf(r.Adjustments, r.Defs);
        for (const TMenuPage& p : r.Pages)
            ExpectRowsOf(p.Adjustments, p.Defs);
    }
    // 450 × 1.25 = 562.5 and 142 × 1.25 = 177.5; the expected 562 and 177 fix that the half is
    // dropped.
    EXPECT_EQ(ScaledPixels(450, 1.25f), 562);
    EXPECT_EQ(ScaledPixels(142, 1.25f), 177);
}

// What the rows are checked against when they compile: an adjustment that
// its window's recipe does not make.
constexpr bool Fits(TCommandFamily family, TAdjustment a) {
    // Builds a one-adjustment command row; being constexpr, the static_asserts below evaluate it
    // at compile time.
    return AdjustmentsFit({.Handler = "Test1Click", .Family = family, .Adjustments = {a}});
}
// Same as Fits, but the adjustment sits on a single page whose first flag makes it a list page or
// not.
constexpr bool FitsPage(bool listPage, TAdjustment a) {
    return AdjustmentsFit({.Handler = "Test1Click",
                           .Family = TCommandFamily::Paged,
                           .Pages = {{"Page", listPage, nullptr, SVT_SV, 0, -1, nullptr, -1, nullptr, {a}}}});
}
using namespace adjust;
// Each assertion pins whether an adjustment fits a family; changing the rule in AdjustmentsFit
// breaks the build here rather than at run time.
static_assert(Fits(TCommandFamily::Table, EditHidden));
static_assert(!Fits(TCommandFamily::Settings, EditHidden));
static_assert(!Fits(TCommandFamily::Table, EditWidth(80)));
static_assert(!Fits(TCommandFamily::Table, FixedHeightBeforePages(300)));
static_assert(Fits(TCommandFamily::Paged, FixedHeightBeforePages(300)));
static_assert(!Fits(TCommandFamily::Paged, Format(0, "Name", "%s{l4}")));
static_assert(!Fits(TCommandFamily::Feature, TimeOut(800)));
static_assert(Fits(TCommandFamily::Feature, MainWindowOwner));
static_assert(!Fits(TCommandFamily::Table, MainWindowOwner));
static_assert(!Fits(TCommandFamily::Sibling, V2cWhileOpen));
// StopShown fits a list page only, and HeightScaled fits neither kind of page.
static_assert(FitsPage(true, StopShown));
static_assert(!FitsPage(false, StopShown));
static_assert(!FitsPage(true, HeightScaled(450)));

// Loaded into the main window: the names its start-up uses resolve.
class LoadedMenu : public testing::Test {
protected:
    // The loader is installed before the form is made, which the name lookups in these tests
    // depend on.
    void SetUp() override {
        H.Registry();
        SetMainMenuLoader(LoadMainMenuTree);
        Form.reset(MakeMainForm<TBareMainForm>({"/I127.0.0.1"}));
    }
    Host H;
    MainFormPtr<TBareMainForm> Form;
};

TEST_F(LoadedMenu, NamesTheMainWindowUsesResolve) {
    for (const char* name : {"VACM1", "Unitinformation1", "UnitTable1", "Auth1", "SecurityManagement1",
                             "ARPManagement1", "RefreshPanel2", "RefreshPanel1", "POE1", "CFMManagement1",
                             "N8023OAM1", "IGMPProxy1", "SMTP1", "DHCPServer1", "MaxConcurrentRequests1",
                             "MaxConcurrentRequests2", "PortCableDiagnostics1", "OSPFv32", "BGP41"}) {
        // Each name must resolve both as a menu item and as a component of the form.
        EXPECT_NE(Form->MainMenu1->FindItemByName(name), nullptr) << name;
        EXPECT_NE(Form->FindComponent(name), nullptr) << name;
    }
    EXPECT_EQ(Form->MainMenu1->FindItemByName("VACM1")->Caption(), "SNMPv3");
    EXPECT_EQ(Form->MainMenu1->FindItemByName("SecurityManagement1")->Caption(), "Security ");
    EXPECT_EQ(Form->MainMenu1->FindItemByName("ARPManagement1")->Caption(), "ARP");
    EXPECT_EQ(Form->MainMenu1->FindItemByName("ARPManagement1")->Parent()->Caption(), "Management");
    EXPECT_FALSE(Form->MainMenu1->FindItemByName("CFMManagement1")->Visible()) << "CFM ends hidden";
    EXPECT_TRUE(Form->MainMenu1->FindItemByName("POE1")->Visible());
    // These 12 top-level items match the 12 top-level captions stored in the table.
    EXPECT_EQ(Form->MainMenu1->Items()->Count(), 12);
}

// Rows find their parents by name: an item goes under the row it names, in
// row order; a row whose parent comes later or not at all is refused.
TEST_F(LoadedMenu, RowsGoUnderTheParentTheyName) {
    // TestLeaf2 comes after TestSub1's row and lands after it under TestTop1, showing placement
    // follows row order. TestLeaf3 goes under a hidden submenu.
    const TMenuTreeRow rows[] = {
        {nullptr, "TestTop1", "Top", true, nullptr},
        {nullptr, "TestOther1", "Other", true, nullptr},
        {"TestTop1", "TestSub1", "Sub", false, nullptr},
        {"TestOther1", "TestLeaf1", "Leaf", true, "BasicConfigure1Click"},
        {"TestTop1", "TestLeaf2", "Second", true, nullptr},
        {"TestSub1", "TestLeaf3", "Inner", true, nullptr},
    };
    auto* menu = new TMainMenu(Form.get());
    LoadMenuTree(Form.get(), menu, rows);
    ASSERT_EQ(menu->Items()->Count(), 2);
    TMenuItem* top = menu->Items()->Items(0);
    ASSERT_EQ(top->Count(), 2);
    EXPECT_EQ(top->Items(0)->Name(), "TestSub1");
    EXPECT_FALSE(top->Items(0)->Visible());
    EXPECT_EQ(top->Items(1)->Name(), "TestLeaf2");
    ASSERT_EQ(top->Items(0)->Count(), 1);
    EXPECT_EQ(top->Items(0)->Items(0)->Caption(), "Inner");
    ASSERT_EQ(menu->Items()->Items(1)->Count(), 1);
    // Only the leaf that names a real handler gets an OnClick.
    EXPECT_TRUE(bool(menu->Items()->Items(1)->Items(0)->OnClick));

    // A parent that comes after its item, and one that no row names.
    const TMenuTreeRow later[] = {
        {"TestLate1", "TestEarly1", "Early", true, nullptr},
        {nullptr, "TestLate1", "Late", true, nullptr},
    };
    const TMenuTreeRow unknown[] = {
        {nullptr, "TestKnown1", "Known", true, nullptr},
        {"TestUnknown1", "TestOrphan1", "Orphan", true, nullptr},
    };
    // Each bad table must throw; the name of its last row labels the failure.
    for (std::span<const TMenuTreeRow> bad :
         {std::span<const TMenuTreeRow>(later), std::span<const TMenuTreeRow>(unknown)})
        EXPECT_THROW(LoadMenuTree(Form.get(), new TMainMenu(Form.get()), bad), Exception) << bad.back().Name;
}

// Separators draw a line and no "-" beside it; their caption stays "-".
TEST_F(LoadedMenu, SeparatorsShowNoText) {
    // Every separator row in the table has to exist in the loaded menu, not just some of them.
    int separators = 0;
    for (const TMenuTreeRow& r : MainMenuTreeRows) {
        if (std::string(r.Caption) != "-") continue;
        TMenuItem* item = Form->MainMenu1->FindItemByName(r.Name);
        ASSERT_NE(item, nullptr) << r.Name;
        EXPECT_EQ(item->Caption(), "-");
        EXPECT_TRUE(item->Action()->isSeparator());
        // The action carries no text even though the item's Caption still reads "-".
        EXPECT_TRUE(item->Action()->text().isEmpty()) << r.Name;
        ++separators;
    }
    // Guards against the loop passing with no separators to check.
    EXPECT_GT(separators, 0);
}

} // namespace

// Layer 3 and Network Application commands against the test agent: the
// windows whose handlers go beyond their family's recipe, with the PDUs the
// agent received.
#include "menu_fixture.h"

#include "gui/GUIGenerator.h"
#include "menu/MenuBinding.h"
#include "platform/Process.h"
#include "vcl/ComCtrls.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

using namespace menutest;
using namespace vqrtest;
using namespace std::chrono_literals;

namespace {

// Prefixes used below: "1.1" and "1.2" are global counters, "2.1" the routing table of page 1,
// "3.1" the interface configuration of page 2, and "4.1" the peer table of page 3.
const std::string Rip2 = "1.3.6.1.2.1.23.";
const std::string OspfArea = "1.3.6.1.4.1.171.11.118.5.3.10.1";
const std::string Md5 = "1.3.6.1.4.1.171.11.118.5.3.4.1";

// The table panel of a window, or of page index of a paged window.
TSNMPListViewPanel* TablePanel(TConfigForm* w, int page = -1) {
    // A negative page searches the whole window, and any other value searches only that page's
    // components. Asking for a page index the control lacks is not guarded.
    TComponent* owner = page < 0 ? static_cast<TComponent*>(w) : w->PageControl->Pages(page);
    return Find<TSNMPListViewPanel>(owner);
}

// Brings page index to the front as a click on its tab does.
void ChoosePage(TConfigForm* w, int index) {
    // Setting the index alone does not run the page-change handler. OnChange is called by hand so
    // the window switches its current request as after a tab click.
    w->PageControl->SetActivePageIndex(index);
    w->PageControl->OnChange(w->PageControl);
}

// Finds the column by caption. Column 0 is the item's caption, and column c is SubItems(c - 1): a
// "Key" column at index 2 reads SubItems(1). A missing caption records a failure and returns "".
std::string Cell(TListView* view, int row, const std::string& caption) {
    TListItem* item = view->Items()->Item(row);
    for (int c = 0; c < view->Columns()->Count(); ++c)
        if (view->Columns()->Items(c)->Caption() == caption)
            return c == 0 ? item->Caption() : item->SubItems()->Strings(c - 1);
    ADD_FAILURE() << "no column " << caption;
    return "";
}

// Sets the given columns of one table row; value(column) gives each cell.
void PutRow(TestAgent& agent, const std::string& entry, const std::vector<int>& columns, const std::string& instance,
            const std::function<Value(int)>& value) {
    // Each object is entry.column.instance. For example, entry Rip2 + "4.1", column 3 and instance
    // "10.1.1.1.0.0" give 1.3.6.1.2.1.23.4.1.3.10.1.1.1.0.0.
    for (int c : columns)
        agent.set(entry + "." + std::to_string(c) + "." + instance, value(c));
}

// Walks and reads whose first object lies under prefix.
size_t RequestsUnder(const TestAgent& agent, PduType type, const std::string& prefix) {
    // The comparison runs on parsed components, not text, so prefix …23.2 does not match …23.20.
    // PDUs without varbinds, or with a shorter first OID, are skipped before std::equal reads
    // them.
    const Oid p = parseOid(prefix);
    size_t n = 0;
    for (const ReceivedPdu& pdu : agent.log(type))
        if (!pdu.varbinds.empty() && pdu.varbinds[0].oid.size() >= p.size() &&
            std::equal(p.begin(), p.end(), pdu.varbinds[0].oid.begin()))
            ++n;
    return n;
}

class Layer3Menu : public MenuFixture {
protected:
    // Tests change the main window's scale, so it is put back to 1.0 before the base teardown
    // runs.
    void TearDown() override {
        Form->ScaleFactor = 1.0f;
        MenuFixture::TearDown();
    }
    // Runs a row; script sees its window once the first read has ended.
    void Run(const TCommandRow& row, const std::function<void(TConfigForm*)>& script) {
        // The log is cleared first, so each run's checks see only that run's PDUs.
        Agent.clearLog();
        EXPECT_EQ(DriveWindow([&] { RunCommandRow(Form.get(), row); }, script), 1);
        EXPECT_EQ(ConfigFormsAlive(), 0);
    }
    // Looks the row up by handler name and runs it like the overload above.
    void Run(const char* handler, const std::function<void(TConfigForm*)>& script) { Run(Row(handler), script); }
};

TEST_F(Layer3Menu, OspfInterfaceTableCaptionHasNoBlankAndIsFiftyScaledLower) {
    const TCommandRow& row = Row("InterfaceTable1Click");
    // The same window without its adjustments (formats and the height)
    // gives the panel's height.
    const std::initializer_list<TAdjustment> none;
    TCommandRow fitted = row;
    fitted.Adjustments = none;
    for (const auto& [scale, less] : {std::pair{1.0f, 50}, {1.25f, 62}}) {
        SCOPED_TRACE(scale);
        Form->ScaleFactor = scale;
        int panelHeight = 0;
        Run(fitted, [&](TConfigForm* w) { panelHeight = w->Height(); });
        Run(row, [&](TConfigForm* w) {
            EXPECT_EQ(w->Caption(), "OSPF Interface Table:127.0.0.1");
            EXPECT_EQ(w->Height(), panelHeight - less);
            if (scale == 1.0f) SaveWindow(w, "menu_l3_ospf_interface");
        });
    }
}

TEST_F(Layer3Menu, OspfVirtualInterfaceAddRefusesOutOfRangeValuesAndSendsNothing) {
    Run("VirtualInterfaceTable1Click", [&](TConfigForm* w) {
        TSNMPListViewPanel* panel = TablePanel(w);
        ASSERT_NE(panel, nullptr);
        Agent.clearLog();
        ModalDriver modal;
        modal.Then([&](TForm* dialog) {
            TEditsPanel* e = panel->Editor;
            auto* transit = static_cast<TEdit*>(e->Rows[2].ValueCtrl);
            const auto leave = [](TEdit* edit, const char* text) {
                edit->SetText(text);
                // Leaving the edit is imitated by calling OnExit directly, which needs a handler.
                // The assertion ends only the lambda, not the test.
                ASSERT_TRUE(edit->OnExit);
                edit->OnExit(edit);
            };
            {
                BoxRecorder boxes;
                boxes.AllowUnscripted();
                leave(transit, "3601");
                // 3601 is one over 3600: one box, and the text stays to be corrected.
                EXPECT_EQ(boxes.Seen.size(), 1u) << "3601 is refused";
                EXPECT_EQ(transit->Text(), "3601") << "the text stays to be corrected";
            }
            {
                // A recorder with no scripted boxes and no unscripted allowance: 3600 must be
                // taken without any box.
                BoxRecorder boxes;
                leave(transit, "3600");
                EXPECT_EQ(transit->Text(), "3600");
            }
            // At most ten digits of dead interval, 256 characters of key.
            EXPECT_EQ(static_cast<TEdit*>(e->Rows[5].ValueCtrl)->MaxLength(), 10);
            auto* key = static_cast<TEdit*>(e->Rows[9].ValueCtrl);
            EXPECT_EQ(key->MaxLength(), 256);
            EXPECT_NE(key->PasswordChar(), 0) << "the key is masked";
            SaveWindow(dialog, "menu_l3_ospf_virtual_interface_add");
            dialog->SetModalResult(mrCancel);
        });
        panel->BtnPanel->AddBtn->Click();
        EXPECT_EQ(modal.Shown(), 1);
        // The Add dialog was cancelled, so no Set was sent.
        EXPECT_TRUE(Agent.log(PduType::Set).empty());
    });
}

TEST_F(Layer3Menu, Rip2RoutingConfigurationEditsRowSevenWithoutAddOrDelete) {
    // Two interface rows, indexed by address, fill columns 1 to 9 of the configuration table.
    for (const char* ip : {"10.1.1.1", "10.2.2.2"}) {
        Agent.set(Rip2 + "3.1.1." + ip, Value::IpAddress(ip));
        Agent.set(Rip2 + "3.1.2." + ip, Value::OctetString(std::string(2, '\0')));
        Agent.set(Rip2 + "3.1.3." + ip, Value::Integer(1));
        Agent.set(Rip2 + "3.1.4." + ip, Value::OctetString(""));
        Agent.set(Rip2 + "3.1.5." + ip, Value::Integer(4));
        Agent.set(Rip2 + "3.1.6." + ip, Value::Integer(3));
        Agent.set(Rip2 + "3.1.7." + ip, Value::Integer(1));
        Agent.set(Rip2 + "3.1.8." + ip, Value::Integer(1));
        Agent.set(Rip2 + "3.1.9." + ip, Value::IpAddress(ip));
    }
    Run("RIP2RFC17241Click", [&](TConfigForm* w) {
        EXPECT_EQ(w->Caption(), "RIP2 Settings: 127.0.0.1");
        // Sized before its pages: the pages' fitting holds the height at 550.
        EXPECT_EQ(w->Width(), 600);
        // Width 600 and client height 550 must hold across all four pages.
        EXPECT_EQ(w->ClientHeight(), 550);
        ASSERT_EQ(w->PageControl->PageCount(), 4);
        ChoosePage(w, 2);
        // RequestList is indexed like the pages. The wait ends only when page 2's request is
        // current and idle, so its rows are loaded.
        KvSNMPRequest2Edits* request = (*w->RequestList)[2];
        ASSERT_TRUE(PumpUntil([&] { return w->CurrentRequest == request && !request->Busy; }));
        TSNMPListViewPanel* panel = TablePanel(w, 2);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->TableView->ListView->Items()->Count(), 2);
        EXPECT_FALSE(panel->BtnPanel->AddBtn->Visible());
        EXPECT_FALSE(panel->BtnPanel->DeleteBtn->Visible());
        EXPECT_TRUE(panel->BtnPanel->EditBtn->Visible());
        vcl::testing::ClickListItem(panel->TableView->ListView, 1);
        ModalDriver modal;
        modal.Then([&](TForm* dialog) {
            // Editor row 7 is the interface status. It must be labelled, visible and tagged 100 in
            // the Edit dialog, even though Add and Delete are hidden.
            const UISnmpVar& status = panel->Editor->Rows[7];
            EXPECT_EQ(status.Label->Caption(), "IF Configuration Status");
            EXPECT_EQ(status.ValueCtrl->Tag, 100);
            EXPECT_TRUE(status.Label->Visible());
            EXPECT_TRUE(status.ValueCtrl->Visible());
            SaveWindow(dialog, "menu_l3_rip2_routing_configuration_edit");
            dialog->SetModalResult(mrCancel);
        });
        panel->BtnPanel->EditBtn->Click();
        EXPECT_EQ(modal.Shown(), 1);
        SaveWindow(w, "menu_l3_rip2_routing_configuration");
    });
}

TEST_F(Layer3Menu, Rip2PageChangeStopsTheOldWalkAndReadsTheNewPage) {
    for (const char* ip : {"10.1.1.1", "10.2.2.2", "10.3.3.3"}) {
        Agent.set(Rip2 + "2.1.1." + ip, Value::IpAddress(ip));
        Agent.set(Rip2 + "2.1.2." + ip, Value::Counter32(0));
        Agent.set(Rip2 + "2.1.3." + ip, Value::Counter32(0));
        Agent.set(Rip2 + "2.1.4." + ip, Value::Counter32(12));
        Agent.set(Rip2 + "2.1.5." + ip, Value::Integer(1));
        // Peer rows use instance <address>.0.0. Column 1 is the address, 2 an empty string, 3
        // TimeTicks, 4 the integer 2, and the rest counters.
        PutRow(Agent, Rip2 + "4.1", {1, 2, 3, 4, 5, 6}, std::string(ip) + ".0.0", [&](int c) {
            return c == 1 ? Value::IpAddress(ip) : c == 2 ? Value::OctetString("") : c == 3 ? Value::TimeTicks(100)
                   : c == 4 ? Value::Integer(2) : Value::Counter32(0);
        });
    }
    Agent.set(Rip2 + "1.1.0", Value::Counter32(7));
    Agent.set(Rip2 + "1.2.0", Value::Counter32(3));
    Run("RIP2RFC17241Click", [&](TConfigForm* w) {
        // Only the front page reads on opening: a single Get.
        EXPECT_EQ(Agent.log(PduType::Get).size(), 1u) << "the front page alone reads";
        // The routing walk stalls on its first answer; the peer page is
        // chosen meanwhile.
        Agent.faults().add(Fault::delayBy(400ms).on(PduType::GetNext).at(Rip2 + "2.1.1"));
        ChoosePage(w, 1);
        KvSNMPRequest2Edits* routing = (*w->RequestList)[1];
        KvSNMPRequest2Edits* peers = (*w->RequestList)[3];
        ASSERT_TRUE(routing->Busy);
        // Choosing the peer page makes its request current and deactivates the routing one while
        // that is still busy.
        ChoosePage(w, 3);
        EXPECT_EQ(w->CurrentRequest, peers);
        EXPECT_FALSE(routing->Request.Active);
        ASSERT_TRUE(PumpUntil([&] { return !routing->Busy && !peers->Busy; }));
        // Extra pumping lets a late routing answer be handled before the count. A continued walk
        // would then show a second request under "2".
        for (int i = 0; i < 10; ++i)
            Application->ProcessMessages();
        EXPECT_EQ(RequestsUnder(Agent, PduType::GetNext, Rip2 + "2"), 1u) << "the routing walk went no further";
        EXPECT_GE(RequestsUnder(Agent, PduType::GetNext, Rip2 + "4"), 1u);
        EXPECT_EQ(TablePanel(w, 3)->TableView->ListView->Items()->Count(), 3);
    });
}

TEST_F(Layer3Menu, DvmrpTablePagesIgnoreDoubleClicks) {
    const std::string Dvmrp = "1.3.6.1.3.62.1.1.";
    Agent.set(Dvmrp + "1.0", Value::OctetString("DVMRP 3"));
    Agent.set(Dvmrp + "2.0", Value::Integer(17));
    Agent.set(Dvmrp + "9.0", Value::Gauge32(1));
    Agent.set(Dvmrp + "10.0", Value::Gauge32(1));
    // Columns 3 and 4 are TimeTicks, 6 to 8 the integer 3, and 10 to 12 counters. Column 9, like
    // 5, is left unset.
    PutRow(Agent, Dvmrp + "4.1", {3, 4, 6, 7, 8, 10, 11, 12}, "2.10.1.1.2", [](int c) {
        return c <= 4 ? Value::TimeTicks(5000) : c <= 8 ? Value::Integer(3) : Value::Counter32(0);
    });
    // The route row's column 3 is the next-hop address, 4 and 5 the integer 2, and 6 and 7
    // TimeTicks.
    PutRow(Agent, Dvmrp + "5.1", {3, 4, 5, 6, 7}, "10.9.0.0.255.255.0.0", [](int c) {
        return c == 3 ? Value::IpAddress("10.1.1.2") : c <= 5 ? Value::Integer(2) : Value::TimeTicks(9000);
    });
    Agent.set(Dvmrp + "6.1.4.10.9.0.0.255.255.0.0.2", Value::Integer(2));
    Run("DVMRP1Click", [&](TConfigForm* w) {
        EXPECT_EQ(w->Width(), 650);
        EXPECT_EQ(w->Height(), 400);
        EXPECT_EQ(w->PageControl->ActivePageIndex(), 0);
        EXPECT_EQ(w->PageControl->Pages(0)->Caption(), "General Information");
        for (int page = 1; page <= 3; ++page) {
            SCOPED_TRACE(page);
            ChoosePage(w, page);
            // Pages 1 to 3 are each walked in turn, and each must end with a single row.
            KvSNMPRequest2Edits* request = (*w->RequestList)[size_t(page)];
            ASSERT_TRUE(PumpUntil([&] { return w->CurrentRequest == request && !request->Busy; }));
            TListView* view = TablePanel(w, page)->TableView->ListView;
            ASSERT_EQ(view->Items()->Count(), 1);
            EXPECT_FALSE(view->OnDblClick);
            vcl::testing::ClickListItem(view, 0);
            // The driver has no script, so a dialog opened by the double-click would count as
            // shown and fail the check.
            ModalDriver none; // a dialog would fail: no script
            vcl::testing::DoubleClickControl(view);
            EXPECT_EQ(none.Shown(), 0);
        }
        SaveWindow(w, "menu_l3_dvmrp");
    });
}

TEST_F(Layer3Menu, Dhcpv6RelaySettingsIs650WideAtEveryResolution) {
    Agent.set("1.3.6.1.4.1.171.12.84.1.1.0", Value::Integer(4));
    Agent.set("1.3.6.1.4.1.171.12.84.1.2.0", Value::Integer(1));
    for (float scale : {1.0f, 1.25f}) {
        SCOPED_TRACE(scale);
        Form->ScaleFactor = scale;
        Run("DHCPv6Relay1Click", [&](TConfigForm* w) {
            EXPECT_EQ(w->Caption(), "DHCPv6 Relay Settings: 127.0.0.1");
            EXPECT_EQ(w->Width(), 650);
            // Page 2 is the information table: Add, Delete and Stop are shown, while Edit and
            // double-click are absent.
            TSNMPListViewPanel* info = TablePanel(w, 2);
            ASSERT_NE(info, nullptr);
            TCtrlBtnPanel* b = info->BtnPanel;
            EXPECT_TRUE(b->AddBtn->Visible());
            EXPECT_TRUE(b->DeleteBtn->Visible());
            EXPECT_TRUE(b->StopBtn->Visible());
            EXPECT_FALSE(b->EditBtn->Visible());
            EXPECT_FALSE(info->TableView->ListView->OnDblClick);
            if (scale == 1.0f) {
                ChoosePage(w, 2);
                // After the page change, the saved picture waits until the new current request is
                // idle.
                ASSERT_TRUE(PumpUntil([&] { return !w->CurrentRequest->Busy; }));
                SaveWindow(w, "menu_l3_dhcpv6_relay_information");
            }
        });
    }
}

TEST_F(Layer3Menu, OspfAreaDeleteWritesDestroyAlone) {
    for (const char* area : {"0.0.0.0", "0.0.0.1"}) {
        Agent.set(OspfArea + ".1." + area, Value::IpAddress(area));
        Agent.set(OspfArea + ".2." + area, Value::Integer(1));
        Agent.set(OspfArea + ".3." + area, Value::Integer(1));
        Agent.set(OspfArea + ".4." + area, Value::Integer(1));
        Agent.set(OspfArea + ".5." + area, Value::Integer(1));
        Agent.set(OspfArea + ".6." + area, Value::Integer(1));
    }
    Agent.declareRowStatus(OspfArea, 6);
    Run("OSPFGeneral2Click", [&](TConfigForm* w) {
        EXPECT_EQ(w->Height(), 450);
        TSNMPListViewPanel* areas = TablePanel(w, 0);
        ASSERT_EQ(areas->TableView->ListView->Items()->Count(), 2);
        EXPECT_FALSE(TablePanel(w, 1)->BtnPanel->AddBtn->Visible()) << "stub areas: no Add";
        EXPECT_TRUE(TablePanel(w, 2)->BtnPanel->AddBtn->Visible()) << "aggregates: Add";
        vcl::testing::ClickListItem(areas->TableView->ListView, 1);
        Agent.clearLog();
        BoxRecorder boxes;
        boxes.Expect("Are you sure to delete it?", mrOk);
        areas->BtnPanel->DeleteBtn->Click();
        ExpectOneSet(Agent, {vb(OspfArea + ".6.0.0.0.1", Value::Integer(6))}, Version::V1);
        ASSERT_TRUE(PumpUntil([&] { return !w->CurrentRequest->Busy; }));
        // Once the refresh after the delete ends, one area row is left.
        EXPECT_EQ(areas->TableView->ListView->Items()->Count(), 1);
    });
}

TEST_F(Layer3Menu, Md5KeyIsMaskedInListAndEditor) {
    Agent.set(Md5 + ".2.1", Value::OctetString("s3cr3t-md5"));
    Agent.set(Md5 + ".3.1", Value::Integer(1));
    Run("MD5InformationTable1Click", [&](TConfigForm* w) {
        TSNMPListViewPanel* panel = TablePanel(w);
        TListView* view = panel->TableView->ListView;
        ASSERT_EQ(view->Items()->Count(), 1);
        // The key shows as eight asterisks in the list, whatever its length. The key edit is
        // masked and limited to 16 characters.
        EXPECT_EQ(Cell(view, 0, "Key"), "********");
        EXPECT_NE(static_cast<TEdit*>(panel->Editor->Rows[1].ValueCtrl)->PasswordChar(), 0);
        EXPECT_EQ(static_cast<TEdit*>(panel->Editor->Rows[1].ValueCtrl)->MaxLength(), 16);
        SaveWindow(w, "menu_l3_md5_information");
    });
}

TEST_F(Layer3Menu, PimInformationStartsTheSiblingProgram) {
    ProgramStartRecorder starts;
    RunCommandRow(Form.get(), Row("PIMInformation1Click"));
    // PIM starts the Layer3 program with four arguments, the address first and the page last. It
    // sends no SNMP traffic.
    ASSERT_EQ(starts.Starts.size(), 1u);
    EXPECT_EQ(starts.Starts[0].Program, "Layer3");
    ASSERT_EQ(starts.Starts[0].Args.size(), 4u);
    EXPECT_EQ(starts.Starts[0].Args.front(), "/I127.0.0.1");
    EXPECT_EQ(starts.Starts[0].Args.back(), "/TLayer3_PIM");
    EXPECT_TRUE(Agent.log().empty());
}

} // namespace

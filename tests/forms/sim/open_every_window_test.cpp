// Every feature window opened as its menu command opens it, on the simulated
// switch: the first read ends with "Ok!" and no error, no label runs under
// the value beside it, the list and its
// sample counter show the rows the switch holds, a row is clicked, a picture
// is written under the test output folder, and the window closes through
// its own close step with nothing left outstanding. A dialog row opens the
// window, then the dialog from it, and pictures the dialog.
//
// A new window is one line in the table near the end of this file:
//   List("name", "MenuHandler1Click", Opens<TWindow, &WindowPointer>, "ListView", "Counter", rows),
//   Plain("name", "MenuHandler1Click", Opens<TWindow, &WindowPointer>),   // no list view
//   Dialog(List(...), "name_dialog", OpenDialogStep),                     // a dialog of that window
// and a field set after it for more checks (designed size, a cell of row 0).
#include "forms/FeatureFrame.h"
#include "forms/acl/ACLCounterUnit.h"
#include "forms/acl/CPUFilterEthernetRuleUnit.h"
#include "forms/acl/CPUFilterIPRuleUnit.h"
#include "forms/acl/CPUFilterIPV6RuleUnit.h"
#include "forms/acl/CPUFilterPktCntRuleUnit.h"
#include "forms/acl/EgressACLCounterUnit.h"
#include "forms/acl/EgressACLEthernetRuleFormUnit.h"
#include "forms/acl/EgressACLIPV4RuleFormUnit.h"
#include "forms/acl/EgressACLPortGroupFormUnit.h"
#include "forms/acl/EgressEthernetProfileFormUnit.h"
#include "forms/acl/EgressIPv6ProfileFormUnit.h"
#include "forms/acl/EgressIPv6RuleFormUnit.h"
#include "forms/acl/EgresssACLIPv4ProfileFormUnit.h"
#include "forms/acl/EthernetProfileFormUnit.h"
#include "forms/acl/EthernetProfileRuleUnit.h"
#include "forms/acl/IBPEtherMaskFormUnit.h"
#include "forms/acl/IBPEtherRuleFormUnit.h"
#include "forms/acl/IBPIPMaskFormUnit.h"
#include "forms/acl/IBPIPRuleFormUnit.h"
#include "forms/acl/IPProfileFormUnit.h"
#include "forms/acl/IPProfileRuleUnit.h"
#include "forms/acl/IPv6ProfileFormUnit.h"
#include "forms/acl/IPv6ProfileRuleFormUnit.h"
#include "forms/acl/PktContentProfileFormUnit.h"
#include "forms/acl/PktContentRuleFormUnit.h"
#include "forms/l2/AggregatorPortTableFormUnit.h"
#include "forms/l2/COSBrandctrltable.h"
#include "forms/l2/GARPFormUnit.h"
#include "forms/l2/GuestVlanFormUnit.h"
#include "forms/l2/IGMPMulticastVlanUnit.h"
#include "forms/l2/IGMPRouterPortsUnit.h"
#include "forms/l2/IGMPSnoopingDataDrivenLearningGroupUnit.h"
#include "forms/l2/IGMPSnoopingForwardingUnit.h"
#include "forms/l2/IGMPSnoopingGroupUnit.h"
#include "forms/l2/IGMPSnoopingProxyUpstreamInterfaceUnit.h"
#include "forms/l2/IGMPSnoopingStaticGroupUnit.h"
#include "forms/l2/LLDPDot3LinkAggTable.h"
#include "forms/l2/LLDPDot3PortConfigTable.h"
#include "forms/l2/LLDPLocalSysDataTable.h"
#include "forms/l2/LLDPPortConfigTable.h"
#include "forms/l2/LLDPRemoteTable.h"
#include "forms/l2/LLDP_Management.h"
#include "forms/l2/LLDPdot1ConfigProtocolUnit.h"
#include "forms/l2/LLDPdot1ConfigProtocolVLANUnit.h"
#include "forms/l2/LLDPdot1ConfigVLANNameUnit.h"
#include "forms/l2/MLDMulticastVlanUnit.h"
#include "forms/l2/MLDRouterPortsUnit.h"
#include "forms/l2/MLDSnoopingDataDrivenLearningGroupUnit.h"
#include "forms/l2/MLDSnoopingForwardingUnit.h"
#include "forms/l2/MLDSnoopingGroupUnit.h"
#include "forms/l2/MLDSnoopingProxyUpstreamInterfaceUnit.h"
#include "forms/l2/MLDSnoopingStaticGroupUnit.h"
#include "forms/l2/MSTPPortStateFormUnit.h"
#include "forms/l2/MSTPPortinstanceUnit.h"
#include "forms/l2/McastProxyGroupFormUnit.h"
#include "forms/l2/MirrorgroupFormunit.h"
#include "forms/l2/MulticastFilterInformationFormUnit.h"
#include "forms/l2/MulticastForwardingInformationFormUnit.h"
#include "forms/l2/MultipAuthGuestVlanFormUnit.h"
#include "forms/l2/NLBMulticastFDBFormUnit.h"
#include "forms/l2/PBridgeConfigFormUnit.h"
#include "forms/l2/PortCapabilities8021dFormUnit.h"
#include "forms/l2/PortSecurityGlobalSettingsFormUnit.h"
#include "forms/l2/PortSecurityVLANOnPortFormUnit.h"
#include "forms/l2/PortSecurityVLANTableFormUnit.h"
#include "forms/l2/PortTrunk.h"
#include "forms/l2/PrivateVLANUnit.h"
#include "forms/l2/ProtocolVLANUnit.h"
#include "forms/l2/RSPANFFormUnit.h"
#include "forms/l2/STPInfo.h"
#include "forms/l2/SecondaryVLANUnit.h"
#include "forms/l2/SpanningTreeAlgorithmUnit.h"
#include "forms/l2/TpBridgePortCounter.h"
#include "forms/l2/TpGroupDestinationForwardedFormUnit.h"
#include "forms/l2/TrafficForwardUnit1.h"
#include "forms/l2/UnicastFilterInformationFormUnit.h"
#include "forms/l2/VLanCurrentTableFormUnit.h"
#include "forms/l2/VLanPortInfomationUnit.h"
#include "forms/l2/VlanStaticFormUnit.h"
#include "forms/l2/VoiceVLANGlobalFormUnit.h"
#include "forms/l2/dot3ControlFormUnit.h"
#include "forms/l2/dot3PauseFormUnit.h"
#include "forms/l3sys/ARPIPV6ControlFormUnit.h"
#include "forms/l3sys/ARPSpoofingPreventMgmtFormUnit.h"
#include "forms/l3sys/CurrentTime.h"
#include "forms/l3sys/DHCPOption82Form.h"
#include "forms/l3sys/DHCPRelayOption61Form.h"
#include "forms/l3sys/DNSCtrlFormUnit.h"
#include "forms/l3sys/DiagnosticsInformationFormUnit.h"
#include "forms/l3sys/EquipmentBasicInfoFormUnit.h"
#include "forms/l3sys/FilterDHCPPermitFormUnit.h"
#include "forms/l3sys/IPCtrlUnit.h"
#include "forms/l3sys/IPMACBindingFormUnit.h"
#include "forms/l3sys/IPStaticRouteUnit.h"
#include "forms/l3sys/IPv6MACBindingFormUnit.h"
#include "forms/l3sys/IpMacBindBlockedFormUnitUnit.h"
#include "forms/l3sys/Ipv6StaticRouteUnit.h"
#include "forms/l3sys/KerbisCtrlFormUnit.h"
#include "forms/l3sys/LogSaveControlSetting.h"
#include "forms/l3sys/LoginMethodListUnit.h"
#include "forms/l3sys/MBAControlUnit.h"
#include "forms/l3sys/MacStatisticTableFormUnit.h"
#include "forms/l3sys/MultiConfigControlFormUnit.h"
#include "forms/l3sys/PIMmgmtInforUnit.h"
#include "forms/l3sys/PolicyRouteFormUnit.h"
#include "forms/l3sys/ProbeBasicInformationFormUnit.h"
#include "forms/l3sys/RouteRedistributFormUnit.h"
#include "forms/l3sys/SMTPContorlUnit.h"
#include "forms/l3sys/SSLManagementTable.h"
#include "forms/l3sys/ServerGroupUnit.h"
#include "forms/l3sys/ServerInfoUnit.h"
#include "forms/l3sys/SummerTime.h"
#include "forms/l3sys/SystemLogHostUnit.h"
#include "forms/l3sys/TACACSServerControlUnit.h"
#include "forms/l3sys/TCPPortFormUnit.h"
#include "forms/l3sys/TimeRangeFormUnit.h"
#include "menu/CommandRows.h"
#include "menu/FeatureRecipe.h"
#include "menu/MenuBinding.h"
#include "menu/MenuRecipes.h"
#include "tests/forms/window_fixture.h"
#include "tests/support/text_fit.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

using formtest::PumpUntil;
using simtest::StatusText;
using vcl::testing::ModalDriver;

namespace {

// The opener a menu command row names for its window.
template <class TWindow, auto Pointer> constexpr TFeatureOpener Opens = &OpenFeatureWindow<TWindow, Pointer>;

// Opens a dialog from the shown, read window (which the step may click).
using TDialogStep = void (*)(TForm* window);

// One case of the suite, built by List or Plain and then adjusted by helpers that each take a row
// by value and return a changed copy, so the table entries stay plain values. Members left at
// their defaults turn their checks off. A zero Width skips the size check and also keeps the row
// out of the 120 dpi suite that SizedWindows builds.
struct WindowRow {
    // The same text becomes the gtest parameter name through RowName and the picture name
    // "forms_sim_" plus Name. gtest requires parameter names to be unique and to use only letters,
    // digits and underscores, so rows that share a window still need different names.
    const char* Name;                  // test name and picture file
    // FindCommandRow must find this handler and its row must be of the Feature family, otherwise
    // RunCommand stops the case before anything opens.
    const char* Handler;               // the menu command: its row gives caption and owner
    // If the command row already names an opener, it must equal this one. If it names none, this
    // opener is patched into a copy of the row, so the window can be tested before the menu is
    // wired.
    TFeatureOpener Open;               // what the command's row names (or will name)
    // Looked up with FindComponent and cast to TListView. A name that resolves to nothing or to
    // another type is reported, and the rest of the case then runs as if the window had no list.
    const char* List;                  // component name of the list view; null: a window without one
    const char* Counter;               // of the sample counter; null: none
    // Compared exactly, both with the list's item count and with the counter caption through
    // std::to_string; for example, 12 rows expects the caption "12".
    int Rows;                          // rows the simulated switch holds
    // Clicked only when the list holds more items than this index. With the default 0, the first
    // row is clicked whenever the list is not empty, which gives the TLV dialog steps their
    // selected row.
    int Click = 0;                     // the row clicked before the picture
    // When set, the dialog is pictured and text-checked instead of the window.
    TDialogStep Dialog = nullptr;      // a dialog row: opens the dialog that is pictured
    // The named component must be a TButton. Its Click runs the window's own handler, which has to
    // close the window; without a button name the test calls Close on the form directly.
    const char* CloseButton = nullptr; // closed with this button; null: as with the title bar
    // Optional checks: designed size at 96 dpi (also checked at 120 dpi), a
    // cell of row 0, the read done before the window shows, and what the
    // window must have let go once closed.
    int Width = 0, Height = 0;
    // Read only when Cell is set. Column 0 is the item caption and column n is sub-item n minus 1,
    // as CellText maps it.
    int Column = -1;
    // Checked against row 0 only, and only when the list has at least one item.
    const char* Cell = nullptr;
    // Checked as soon as the script gets the window and before any pumping, so the status must
    // already begin with "Get: Ok!"; rfind at position 0 is used as a prefix test.
    bool ReadBeforeShown = false;
    // Removes the "Ok!" condition from the wait, so the wait ends on an idle frame and the row
    // count alone. The "ERROR" check still applies.
    bool Unreported = false; // the window's request writes no status line
    // Called from the wrapped close handler after the window's own handler has run.
    bool (*Released)(TForm* window) = nullptr;
    // When set, the caption must equal this text exactly, instead of containing the agent's
    // address.
    const char* OwnCaption = nullptr; // a window whose command sets no caption keeps this one
};

// Aggregate initialisation fills the six leading members and leaves every optional check at its
// default.
WindowRow List(const char* name, const char* handler, TFeatureOpener open, const char* list,
               const char* counter, int rows) {
    // Later members keep their default member initialisers, so Click is 0 and CloseButton is null.
    return {name, handler, open, list, counter, rows};
}

// List and Counter are null, so the list is never looked up and the Rows value of 0 is never
// compared.
WindowRow Plain(const char* name, const char* handler, TFeatureOpener open) {
    return {name, handler, open, nullptr, nullptr, 0};
}

// Takes the window row by value and renames it, so a window row and its dialog row can share
// handler, opener, list and rows while getting distinct test and picture names.
WindowRow Dialog(WindowRow window, const char* name, TDialogStep open) {
    window.Name = name;
    window.Dialog = open;
    return window;
}

// ---- row settings beyond the kind
WindowRow Clicking(WindowRow row, int index) {
    // For example, index 1 on a two-row list clicks the second row; an index at or beyond the row
    // count means no click happens.
    row.Click = index;
    return row;
}

// A nonzero width also puts the row into the 120 dpi suite, and Height is only compared when Width
// is set.
WindowRow Sized(WindowRow row, int width, int height) {
    row.Width = width;
    row.Height = height;
    return row;
}

// The column follows CellText's numbering: 0 is the caption, and higher columns are sub-items.
WindowRow FirstCell(WindowRow row, int column, const char* cell) {
    row.Column = column;
    row.Cell = cell;
    return row;
}

// A window whose request's status lines go where the picture does not show them.
WindowRow Silent(WindowRow row) {
    // Only the status wait changes; the no-"ERROR" check and every other check stay in force.
    row.Unreported = true;
    return row;
}

// The CPU filter rule windows: closed with their Close button, which lets
// the request go; the IPv4 one's request reports nothing.
WindowRow AclCpuRule(const char* name, const char* handler, TFeatureOpener open, bool unreported = false) {
    // Two rows, with the first one clicked by default. Released uses static_cast, so every opener
    // passed here must create a window derived from TAclRuleForm. The lambda captures nothing, so
    // it converts to the plain function pointer the field holds.
    WindowRow row = List(name, handler, open, "ListView1", "StaticText1", 2);
    row.CloseButton = "CloseButton";
    row.Unreported = unreported;
    // After the Close button's handler has run, the window's Request must be null.
    row.Released = [](TForm* w) { return static_cast<TAclRuleForm*>(w)->Request == nullptr; };
    return row;
}

// The ACL profile windows: read while being built, closed with their Close
// button, which lets the request go.
WindowRow AclProfile(const char* name, const char* handler, TFeatureOpener open, const char* counter,
                     int width, int height, const char* firstName, int nameColumn) {
    // The wrappers set separate fields, so their nesting order does not matter. The second of the
    // two rows is clicked, and the designed size is checked here and again at 120 dpi.
    WindowRow row =
        FirstCell(Sized(Clicking(List(name, handler, open, "ListView1", counter, 2), 1), width, height),
                  nameColumn, firstName);
    // The Close button is used instead of Close on the form, so the handler that lets the request
    // go is the one that runs.
    row.CloseButton = "CloseButton";
    // The profile's status must already read "Get: Ok!" when the window is first handed to the
    // script.
    row.ReadBeforeShown = true;
    // static_cast again, so only windows derived from TAclProfileForm may come through this
    // helper.
    row.Released = [](TForm* w) { return static_cast<TAclProfileForm*>(w)->Request == nullptr; };
    return row;
}

// Turns the address-in-caption check into an exact match on the given text.
WindowRow KeepsCaption(WindowRow row, const char* caption) {
    row.OwnCaption = caption;
    return row;
}

// The ACL rule windows: three rules each; the picture shows the VLAN-based
// one, and their Close button lets the request go.
WindowRow AclRule(const char* name, const char* handler, TFeatureOpener open) {
    // Three rows; the third (index 2) is clicked, and row 0's caption must be "1".
    WindowRow row = FirstCell(Clicking(List(name, handler, open, "ListView1", "StaticText1", 3), 2), 0, "1");
    row.CloseButton = "CloseButton";
    // As for the CPU filter rows, the release check assumes a TAclRuleForm.
    row.Released = [](TForm* w) { return static_cast<TAclRuleForm*>(w)->Request == nullptr; };
    return row;
}

// Declared beside WindowRow in the same namespace, so gtest finds it by argument-dependent lookup
// and prints the row's name in failure messages instead of a raw byte dump.
void PrintTo(const WindowRow& row, std::ostream* os) {
    *os << row.Name;
}

// ---- dialog steps
// The TLV windows' check-box dialog opens from the TLV edit of the selected row.
void ClickTLVsEdit(TForm* window) {
    // dynamic_cast lets a window outside the TLV base fail the assertion. An ASSERT here returns
    // from this step only, so the caller's dialog.Shown check then reports that no dialog opened.
    auto* w = dynamic_cast<TLLDPTLVConfigFormBase*>(window);
    ASSERT_NE(w, nullptr);
    // The edit acts on the selected row, so this relies on the row clicked before the step (index
    // 0 by default).
    ASSERT_NE(w->ListView1->Selected(), nullptr);
    vcl::testing::ClickControl(w->TLVsEdit);
}

// The system list windows open their row dialogs from Edit.
void ClickSyslogEdit(TForm* window) {
    // Clicking Edit is expected to show the row dialog modally, so the dialog driver armed by the
    // caller handles it inside this call.
    auto* w = dynamic_cast<TSystemLogHostForm*>(window);
    ASSERT_NE(w, nullptr);
    vcl::testing::ClickControl(w->EditButton);
}

// Same pattern as the syslog step: cast, assert, then click the form's edit button so the dialog
// opens while the caller's driver waits for it.
void ClickMultiConfigEdit(TForm* window) {
    auto* w = dynamic_cast<TMultipleConfigControlForm*>(window);
    ASSERT_NE(w, nullptr);
    vcl::testing::ClickControl(w->btnEdit);
}

// Labels that run under a value beside them at the font in use: "label over control" each.
std::vector<std::string> LabelsUnderValues(TForm* form) {
    // Compares every visible, captioned label with every edit, combo box and static text the form
    // owns, which is quadratic in the component count. Each hit is recorded as "label over value"
    // so a failure names both controls.
    std::vector<std::string> found;
    // Strict rectangle intersection, so controls that only touch do not count. Example: a label at
    // Left 10 with Width 50 ends at 60, and an edit at Left 60 gives 60 < 60 false, so there is no
    // overlap.
    auto overlap = [](TControl* a, TControl* b) {
        return a->Left() < b->Left() + b->Width() && b->Left() < a->Left() + a->Width() &&
               a->Top() < b->Top() + b->Height() && b->Top() < a->Top() + a->Height();
    };
    for (int i = 0; i < form->ComponentCount(); ++i) {
        // Non-label components give null and are skipped, as are hidden labels and labels with
        // empty captions.
        auto* label = dynamic_cast<TLabel*>(form->Components(i));
        if (!label || !label->Visible() || label->Caption().empty()) continue;
        for (int j = 0; j < form->ComponentCount(); ++j) {
            // Components that are not controls give null; every dynamic_cast of null is null, so
            // isValue is false and value is never dereferenced.
            auto* value = dynamic_cast<TControl*>(form->Components(j));
            const bool isValue = dynamic_cast<TEdit*>(value) || dynamic_cast<TComboBox*>(value) ||
                                 dynamic_cast<TStaticText*>(value);
            // Left and Top are relative to the parent, so only controls with the same parent can
            // be compared; the label also matches itself only if it is one of the value types,
            // which TLabel is not.
            if (isValue && value->Visible() && value->Parent() == label->Parent() && overlap(label, value))
                found.push_back(label->Name() + " over " + value->Name());
        }
    }
    // An empty result passes; otherwise EXPECT_EQ prints every overlapping pair.
    return found;
}

// There is no bounds check, so callers guard the row. For column 4 in acl_counter, this reads
// sub-item 3 of row 0.
std::string CellText(TListView* view, int row, int column) {
    TListItem* item = view->Items()->Item(row);
    // Column 0 is the item's caption and any other column n reads SubItems entry n minus 1.
    return column == 0 ? item->Caption() : item->SubItems()->Strings(column - 1);
}

// Every text of the window fits its control, but for the table's exceptions.
void CheckTextsFit(TForm* window) {
    // Each misfit the exception table does not cover becomes its own non-fatal failure, so one run
    // reports every misfit in the window or dialog.
    for (const textfit::Misfit& m : textfit::Unexcepted(window, std::cout))
        ADD_FAILURE() << "text does not fit: " << m;
}

// Parameterised over WindowRow on the simulated switch; Switch and AgentIpText come from the base.
class OpenEveryWindow : public simtest::OnSimulatedSwitch<testing::TestWithParam<WindowRow>> {
protected:
    void SetUp() override {
        // Each case starts at 96 dpi, the dpi at which the designed sizes in the table hold; the
        // 120 dpi suite raises it after this step.
        Screen->SetPixelsPerInch(96);
        // Points the forms' agent at the simulated switch's port before any window is opened.
        formtest::UseAgent(Switch->port(), 200);
    }
    // Puts the screen's pixels-per-inch back, so a dpi set by one case does not carry into the
    // next.
    void TearDown() override { Screen->SetPixelsPerInch(0); }

    // Runs the row's menu command with script driving the shown window.
    static void RunCommand(const WindowRow& row, std::function<void(TForm*)> script) {
        // An ASSERT here returns from this static helper before any window opens, so the script
        // never runs and the caller's closed flag stays false.
        const TCommandRow* command = FindCommandRow(row.Handler);
        ASSERT_NE(command, nullptr) << row.Handler;
        ASSERT_EQ(command->Family, TCommandFamily::Feature) << row.Handler;
        // A copy, so patching in the opener never changes the shared command table.
        TCommandRow opening = *command;
        if (opening.Open) {
            EXPECT_EQ(opening.Open, row.Open) << row.Handler << " opens another window";
        } else {
            opening.Open = row.Open;
        }
        // The driver is armed before the command runs, so when the window is shown modally the
        // script receives it. Ending the script's modal loop is what lets RunFeatureRow return.
        ModalDriver modal;
        modal.Then(std::move(script));
        // The address passed here is the one the caption check later looks for.
        RunFeatureRow(nullptr, opening, AgentIpText);
        // Exactly one modal window must appear per command; zero means the command opened nothing
        // modal.
        EXPECT_EQ(modal.Shown(), 1);
        // Handles messages left in the queue by the close before the case's last checks run.
        Application->ProcessMessages();
    }
};

// Runs the row's command and, inside the shown window, checks caption, first read, size, rows,
// counter, label overlap and first cell, clicks a row, takes a picture of the window or its
// dialog, then closes through the row's close path and checks what the close handler left behind.
TEST_P(OpenEveryWindow, ReadsShowsAndClosesCleanly) {
    const WindowRow& row = GetParam();
    formtest::StackState stack;
    // Set only inside the wrapped close handler, so it proves that the window's own close step ran
    // before RunCommand returned.
    bool closed = false;
    RunCommand(row, [&](TForm* f) {
        // The caption the menu gives, with the agent's address.
        if (row.OwnCaption) {
            EXPECT_EQ(f->Caption(), row.OwnCaption);
        } else {
            EXPECT_NE(f->Caption().find(AgentIpText), std::string::npos) << f->Caption();
        }
        // Done before PumpUntil, so it sees only what was read while the window was being built.
        if (row.ReadBeforeShown) {
            EXPECT_EQ(StatusText(f).rfind("Get: Ok!", 0), 0u) << StatusText(f);
        }
        // Height is compared only together with Width, since a row with no width has no designed
        // size.
        if (row.Width) {
            EXPECT_EQ(f->Width(), row.Width);
            EXPECT_EQ(f->Height(), row.Height);
        }
        // May be null for a window without a feature frame; every use of frame below is guarded.
        TFeatureFrame* frame = TFeatureFrame::Of(f);
        auto* list = row.List ? dynamic_cast<TListView*>(f->FindComponent(row.List)) : nullptr;
        if (row.List) {
            EXPECT_NE(list, nullptr) << row.List;
        }
        // Pumps messages until the frame is idle, the list holds exactly Rows items and the status
        // contains "Ok!". A list that gets more rows than expected never matches, so the wait
        // times out, and the message shows the status and the actual row count.
        EXPECT_TRUE(PumpUntil([&] {
            return (!frame || frame->Idle()) && (!list || list->Items()->Count() == row.Rows) &&
                   (row.Unreported || StatusText(f).find("Ok!") != std::string::npos);
        })) << StatusText(f)
            << " with " << (list ? list->Items()->Count() : 0) << " rows";
        // Checked after the wait, so an error reported by any read during loading fails the case
        // even when "Ok!" also appears.
        EXPECT_EQ(StatusText(f).find("ERROR"), std::string::npos) << StatusText(f);
        if (row.Counter) {
            // A missing counter is reported and its caption check skipped, but the case carries
            // on.
            auto* counter = dynamic_cast<TStaticText*>(f->FindComponent(row.Counter));
            EXPECT_NE(counter, nullptr) << row.Counter;
            if (counter) {
                EXPECT_EQ(counter->Caption(), std::to_string(row.Rows));
            }
        }
        // Checked at the font and dpi in use, after the rows are filled, so captions set during
        // the read count.
        EXPECT_EQ(LabelsUnderValues(f), std::vector<std::string>{});
        // Needs at least one item, because CellText does not check bounds.
        if (list && row.Cell && list->Items()->Count() > 0) {
            EXPECT_EQ(CellText(list, 0, row.Column), row.Cell);
        }
        // The guard means a Click index at or past the row count is silently not clicked.
        if (list && list->Items()->Count() > row.Click) vcl::testing::ClickListItem(list, row.Click);

        if (row.Dialog) {
            // Armed before the step, so the dialog's modal show is driven here. Closing the dialog
            // ends its loop and returns control to the step, then back to this script.
            ModalDriver dialog;
            dialog.Then([&](TForm* d) {
                CheckTextsFit(d);
                // For dialog rows only the dialog is text-checked and pictured, not the window
                // beneath it.
                formtest::SavePng(d, std::string("forms_sim_") + row.Name);
                d->Close();
            });
            row.Dialog(f);
            // A step that clicked something opening no modal dialog, or an ASSERT that ended the
            // step early, shows up here as zero.
            EXPECT_EQ(dialog.Shown(), 1) << "no dialog opened";
        } else {
            CheckTextsFit(f);
            formtest::SavePng(f, std::string("forms_sim_") + row.Name);
        }

        // The window's own close step runs as the modal loop ends; see what it let go.
        TCloseEvent previous = f->OnClose;
        // row and closed are taken by reference; that is sound because the close runs while this
        // script, and so the test body, is still active.
        f->OnClose = [&, previous, f, frame](TObject* sender, TCloseAction& action) {
            if (previous) previous(sender, action);
            closed = true;
            if (frame) {
                // By the end of the close step the frame must be in its closing state with no work
                // outstanding.
                EXPECT_TRUE(frame->Closing());
                EXPECT_TRUE(frame->Idle());
            }
            if (row.Released) {
                EXPECT_TRUE(row.Released(f));
            }
        };
        // The button must exist and be a TButton; a failed ASSERT ends the script without closing
        // the window.
        if (row.CloseButton) {
            auto* button = dynamic_cast<TButton*>(f->FindComponent(row.CloseButton));
            ASSERT_NE(button, nullptr) << row.CloseButton;
            button->Click();
        } else {
            f->Close();
        }
    });
    // Reached after RunCommand, so it also catches a close that ended the modal loop without going
    // through OnClose.
    EXPECT_TRUE(closed) << "the window's close step did not run";
}

// Off 96 dpi the rows with a designed size scale twice (once as built, once
// when shown), as they always have.
class OpenAt120Dpi : public OpenEveryWindow {};

// The expected size scales by 1.25 twice with truncation each time. For acl_ethernet_profile, 735
// gives 918 after the first step (918.75 truncated) and 1147 after the second; height 461 gives
// 576 and then 720.
TEST_P(OpenAt120Dpi, OpensAtItsSizeScaledTwice) {
    const WindowRow& row = GetParam();
    formtest::StackState stack;
    // Set after SetUp's 96, so both building and showing happen at 120 dpi; TearDown restores it.
    Screen->SetPixelsPerInch(120);
    RunCommand(row, [&](TForm* f) {
        EXPECT_EQ(f->Width(), int(int(row.Width * 1.25) * 1.25));
        EXPECT_EQ(f->Height(), int(int(row.Height * 1.25) * 1.25));
        TFeatureFrame* frame = TFeatureFrame::Of(f);
        // Waits for the frame to go idle before closing, so no read is still running when the
        // window goes.
        EXPECT_TRUE(PumpUntil([&] { return !frame || frame->Idle(); }));
        f->Close();
    });
}

// The table: one row per window (and per dialog), grouped as the menu groups them.
// clang-format off
const std::vector<WindowRow> Windows = {
    // VLANs and trunks
    List("vlan_static", "StaticForm1Click", Opens<TVlanStaticForm, &VlanStaticForm>, "LV_dot1qVlanStaticEntry", "ST_Count2", 3),
    List("vlan_current", "CurrentForm1Click", Opens<TVLanCurrentTableForm, &VLanCurrentTableForm>, "LV_dot1qVlanCurrentEntry", "ST_Count2", 3),
    List("vlan_port_information", "PortsInfo1Click", Opens<TVLanPortInfomationForm, &VLanPortInfomationForm>, "LV_dot1qPortVlanEntry", "ST_Count", 12),
    List("port_trunk", "PortTrunk2Click", Opens<TPortTrunkForm, nullptr>, "LV_PortTrunk", nullptr, 2),
    // private, protocol, voice and guest VLANs, mirroring, filters, segmentation, NLB
    List("private_vlan", "mniPrivateVLANSettings1Click", Opens<TPrivateVLANForm, &PrivateVLANForm>, "lvData", "txtCount", 1),
    List("secondary_vlan", "mniSecondaryVlanSettings1Click", Opens<TSecondaryVlanForm, &SecondaryVlanForm>, "lvData", "txtCount", 2),
    List("protocol_vlan", "ProtocolVLANGroup1Click", Opens<TProtocolVLANGroupForm, &ProtocolVLANGroupForm>, "ListView1", "Static", 2),
    Plain("voice_vlan", "GlobalSettings3Click", Opens<TVoiceVLANGlobalForm, &VoiceVLANGlobalForm>),
    Plain("guest_vlan", "GuestVLAN1Click", Opens<TGuestVlanForm, &GuestVlanForm>),
    List("compound_guest_vlan", "GuestVLANTable1Click", Opens<TMultpAuthGuestVlanForm, &MultpAuthGuestVlanForm>, "ListView1", "txt1", 1),
    List("mirror_group", "PortMirrorTable1Click", Opens<TMirrorGroupForm, &MirrorGroupForm>, "ListView1", "StaticText1", 2),
    List("rspan", "RSPANTable1Click", Opens<TRSPANForm, &RSPANForm>, "ListView1", "StaticText1", 2),
    List("unicast_filter", "UnicastInformation1Click", Opens<TUnicastFilterInformationForm, &UnicastFilterInformationForm>, "LV_dot1qStaticUnicastEntry", "ST_Count", 2),
    List("multicast_filter", "MulticastInformation1Click", Opens<TMulticastFilterInformationForm, &MulticastFilterInformationForm>, "LV_dot1qStaticMulticastEntry", "ST_Count", 2),
    List("traffic_segmentation", "TrafficSegmentationTable1Click", Opens<TTrafficSegmentationForm, nullptr>, "LV_TrafficForward", "StaticText1", 102),
    List("nlb_fdb", "NLB1Click", Opens<TNLBMulticastFDBForm, &NLBMulticastFDBForm>, "LV_NLBMulticastFDBEntry", "ST_Count", 2),
    // LLDP, 802.3ad, 802.1p, GARP
    List("lldp_port_config", "PortConfig1Click", Opens<TLLDPPortConfigForm, &LLDPPortConfigForm>, "ListView1", "StaticText1", 3),
    Dialog(List("lldp_port_config", "PortConfig1Click", Opens<TLLDPPortConfigForm, &LLDPPortConfigForm>, "ListView1", "StaticText1", 3), "lldp_port_config_dialog", ClickTLVsEdit),
    List("lldp_dot3_port_config", "PortConfigTable1Click", Opens<TLLDPDot3PortConfigForm, &LLDPDot3PortConfigForm>, "ListView1", "StaticText1", 3),
    Dialog(List("lldp_dot3_port_config", "PortConfigTable1Click", Opens<TLLDPDot3PortConfigForm, &LLDPDot3PortConfigForm>, "ListView1", "StaticText1", 3), "lldp_dot3_port_config_dialog", ClickTLVsEdit),
    List("lldp_management_address", "AddressConfig1Click", Opens<TLLDP_Management_Address, &LLDP_Management_Address>, "ListView1", "StaticText1", 1),
    Plain("lldp_local_system_data", "SystemData1Click", Opens<TLLDPLocSysDataForm, &LLDPLocSysDataForm>),
    List("lldp_remote", "RemoteTable1Click", Opens<TLLDPRemoteForm, &LLDPRemoteForm>, "ListView1", "StaticText1", 2),
    List("lldp_dot1_vlan_name", "VLANName1Click", Opens<TLLDPConfigVLANNameForm, &LLDPConfigVLANNameForm>, "ListView1", "StaticText1", 3),
    List("lldp_dot1_protocol_vlan", "ProtocolVLAN2Click", Opens<TLLDPConfigProtocolVLANForm, &LLDPConfigProtocolVLANForm>, "ListView1", "StaticText1", 2),
    List("lldp_dot1_protocol", "Protocol1Click", Opens<TLLDPConfigProtocolForm, &LLDPConfigProtocolForm>, "ListView1", "StaticText1", 3),
    List("lldp_dot3_link_aggregation", "LinkAggregationTable1Click", Opens<TLLDPDot3LinkAggForm, &LLDPDot3LinkAggForm>, "ListView1", "StaticText1", 3),
    List("lacp_aggregator_port", "AggreatorPortTable1Click", Opens<TAggregatorPortTableForm, &AggregatorPortTableForm>, "ListView1", "StaticText1", 2),
    Plain("dot1p_basic_information", "BasicConfigure2Click", Opens<TPBridgeConfigForm, &PBridgeConfigForm>),
    List("dot1p_port_capability", "PortCapbility1Click", Opens<TPortCapabilities8021dForm, &PortCapabilities8021dForm>, "LV_dot1dPortCapabilitiesEntry", "ST_Count", 3),
    List("garp_timers", "GVRP1Click", Opens<TGARPForm, &GARPForm>, "LV_dot1dPortGarpEntry", "ST_Count", 3),
    // spanning tree, port counters, dot3, queue bandwidth, port security
    Plain("stp_information", "Information2Click", Opens<TSTP_Info, &STP_Info>),
    Plain("stp_global", "SpanningTreeAlgorithm1Click", Opens<TSpanningTreeAlgorithmForm, &SpanningTreeAlgorithmForm>),
    List("mstp_instance", "InstanceInformation1Click", Opens<TMSTPVLANUnitForm, &MSTPVLANUnitForm>, "ListView1", "StaticText1", 2),
    List("stp_port_state", "PortStateInformation1Click", Opens<TMSTPPortStateForm, &MSTPPortStateForm>, "lvMSTPPortState", "StaticText1", 6),
    List("port_counters", "PortCounters1Click", Opens<TTpBridgePortInfo_Table, &TpBridgePortInfo_Table>, "LV_TpBridge_Port_Index", nullptr, 6),
    List("dot3_control", "dot3ControlTable1Click", Opens<Tdot3ControlForm, &dot3ControlForm>, "ListView1", "StaticText1", 4),
    List("dot3_pause", "dot3PauseTable1Click", Opens<Tdot3PauseForm, &dot3PauseForm>, "ListView1", "StaticText1", 4),
    List("queue_bandwidth", "CoSBandwidthControlSettings1Click", Opens<TCoSBrandwidthctrlForm, &CoSBrandwidthctrlForm>, "ListView1", "StaticText1", 16),
    Plain("port_security_global", "GlobalSettings9Click", Opens<TPortSecurityGlobalSettingsForm, &PortSecurityGlobalSettingsForm>),
    List("port_security_vlan", "VLANTable6Click", Opens<TPortSecurityVLANTableForm, &PortSecurityVLANTableForm>, "ListView1", "StaticText1", 2),
    List("port_security_vlan_port", "VLANOnPort1Click", Opens<TPortSecurityVLANOnPortForm, &PortSecurityVLANOnPortForm>, "ListView1", "StaticText1", 2),
    // IGMP and MLD snooping and proxies, multicast forwarding
    List("igmp_static_group", "StaticGroupTable1Click", Opens<TIGMPSnoopingStaticGroupForm, &IGMPSnoopingStaticGroupForm>, "LV_IGMPStaticGroupEntry", "StaticText1", 1),
    List("mld_static_group", "StaticGroupTable2Click", Opens<TMLDSnoopingStaticGroupForm, &MLDSnoopingStaticGroupForm>, "LV_MLDStaticGroupEntry", "StaticText1", 1),
    List("igmp_multicast_vlan", "IGMPMulticastVLANTable1Click", Opens<TIGMPMulticastVlanForm, &IGMPMulticastVlanForm>, "LV_IGMPMulticastVlanEntry", "StaticText1", 1),
    List("mld_multicast_vlan", "MulticastVLANTable1Click", Opens<TmldMulticastVlanForm, &mldMulticastVlanForm>, "LV_IGMPMulticastVlanEntry", "StaticText1", 1),
    List("igmp_router_ports", "RouterPorts2Click", Opens<TIGMPRouterPortsForm, &IGMPRouterPortsForm>, "ListView1", "StaticText1", 2),
    List("mld_router_ports", "RouterPorts3Click", Opens<TMLDRouterProtsForm, &MLDRouterProtsForm>, "ListView1", "StaticText1", 2),
    List("igmp_group", "GroupTable1Click", Opens<TIGMPSnoopingGroupForm, &IGMPSnoopingGroupForm>, "ListView1", "StaticText1", 1),
    List("mld_group", "GroupTable2Click", Opens<TMLDSnoopingGroupForm, &MLDSnoopingGroupForm>, "ListView1", "StaticText1", 1),
    List("igmp_forwarding", "ForwardingTable2Click", Opens<TIGMPSnoopingForwardingForm, &IGMPSnoopingForwardingForm>, "ListView1", "StaticText1", 1),
    List("mld_forwarding", "ForwardingTable3Click", Opens<TMLDSnoopingForwardingTableForm, &MLDSnoopingForwardingTableForm>, "ListView1", "StaticText1", 1),
    List("igmp_data_driven", "DataDrivenlearningGroupTable1Click", Opens<TIGMPSnoopingDataDrivenLearingGroupForm, &IGMPSnoopingDataDrivenLearingGroupForm>, "ListView1", "StaticText1", 1),
    List("mld_data_driven", "DataDrivenLearningGroupTable2Click", Opens<TMLDSnoopingDataDrivenLearingGroupForm, &MLDSnoopingDataDrivenLearingGroupForm>, "ListView1", "StaticText1", 1),
    List("igmp_proxy_upstream", "UpstreamInterfaceTable1Click", Opens<TIGMPSnoopingProxyUpstreamInterfaceForm, &IGMPSnoopingProxyUpstreamInterfaceForm>, "ListView1", "StaticText1", 1),
    List("mld_proxy_upstream", "UpstreamInterfaceTable2Click", Opens<TMLDSnoopingProxyUpstreamInterfaceForm, &MLDSnoopingProxyUpstreamInterfaceForm>, "ListView1", "StaticText1", 1),
    List("igmp_proxy_group", "GroupTable3Click", Opens<TMcastProxyGroupForm, &McastProxyGroupForm>, "ListView1", "StaticText1", 1),
    List("mld_proxy_group", "GroupTable4Click", Opens<TMcastProxyGroupForm, &McastProxyGroupForm>, "ListView1", "StaticText1", 1),
    List("multicast_forwarding", "MulticastForwardingInformation1Click", Opens<TMulticastForwardingInformationForm, &MulticastForwardingInformationForm>, "LV_dot1qForwardUnregisteredEntry", "ST_Count", 3),
    List("tp_group_destination", "TpGroupDestinationForwarded1Click", Opens<TTpGroupDestinationForwardedForm, &TpGroupDestinationForwardedForm>, "LV_dot1qTpGroupEntry", "StaticText1", 2),
    // Layer 3
    Silent(List("ip_interface", "IPControlTable1Click", Opens<TIpCtrlForm, &IpCtrlForm>, "ListView1", "StaticText1", 2)),
    List("ipv4_static_route", "IPStaticRoutingtable1Click", Opens<TIpStaticRouteForm, &IpStaticRouteForm>, "ListView1", "StaticText1", 2),
    List("ipv6_static_route", "IPv6StaticRoute1Click", Opens<TIpv6StaticRouteForm, &Ipv6StaticRouteForm>, "ListView1", "StaticText1", 1),
    List("route_redistribution", "RouteRedistributionTable1Click", Opens<TRouteRedistributForm, &RouteRedistributForm>, "ListView1", "StaticText1", 2),
    List("policy_route", "PolicyRoute1Click", Opens<TPolicyRouteForm, &PolicyRouteForm>, "ListView1", "StaticText1", 1),
    List("ipv6_neighbour", "IPv6NeighborCache1Click", Opens<TARPIPV6ControlForm, &ARPIPV6ControlForm>, "ListView1", "StaticText1", 2),
    Plain("pim_register", "PIMInformationManagement1Click", Opens<TPIMmgmtInform, &PIMmgmtInform>),
    List("dns_relay", "DNSControlTable1Click", Opens<TDNSCtrlForm, &DNSCtrlForm>, "ListView1", "StaticText1", 1),
    // IP-MAC-port binding, DHCP server screening and relay options
    FirstCell(List("impb_binding", "BindingTable1Click", Opens<TIPMACBindingForm, &IPMACBindingForm>, "ListView1", "txt1", 1), 0, "10.90.90.10"),
    FirstCell(List("impb_ipv6_binding", "IPV6Table2Click", Opens<TIPv6MACBindingForm, &IPv6MACBindingForm>, "ListView1", "txt1", 1), 0, "FE80000000000000021122FFFE334466"),
    FirstCell(List("impb_blocked", "BindingBlockedTable1Click", Opens<TIpMacBindBlockedForm, &IpMacBindBlockedForm>, "lv1", "txt1", 1), 1, "00AABBCCDDEE"),
    List("dhcp_offer_permit", "PermitTable1Click", Opens<TFilterDHCPPermitForm, nullptr>, "ListView1", "StaticText1", 1),
    Plain("dhcp_relay_option82", "Option821Click", Opens<TDHCPOption82Form, nullptr>),
    Plain("dhcp_relay_option61", "Option611Click", Opens<TDHCPRelayOption61Form, nullptr>),
    // ACL profiles
    AclProfile("acl_ethernet_profile", "EthernetMask1Click", Opens<TEthernetProfileForm, &EthernetProfileForm>, "txtEntries", 735, 461, "eth-dst", 10),
    AclProfile("acl_egress_ethernet_profile", "EthernetProfile1Click", Opens<TEgressEthetnetProfileForm, &EgressEthetnetProfileForm>, "txtEntries", 740, 456, "eeth-dst", 2),
    AclProfile("acl_ip_profile", "IPMaskInformation1Click", Opens<TIPProfileForm, &IPProfileForm>, "txtEntries", 741, 674, "ip-tcp", 22),
    AclProfile("acl_egress_ipv4_profile", "IPv4Profile1Click", Opens<TEgressIPv4ProfileForm, &EgressIPv4ProfileForm>, "txtEntries", 736, 637, "eip-tcp", 2),
    AclProfile("acl_ipv6_profile", "IPv6MaskInformation1Click", Opens<TIPv6ProfileForm, &IPv6ProfileForm>, "Static", 706, 521, "v6-udp", 9),
    AclProfile("acl_egress_ipv6_profile", "IPv6Profile1Click", Opens<TEgressIPv6ProfileForm, &EgressIPv6ProfileForm>, "Static", 696, 495, "ev6-udp", 2),
    AclProfile("acl_packet_content_profile", "PayloadMaskInformation1Click", Opens<TPktContentProfileForm, &PktContentProfileForm>, "Static", 730, 520, "pc-one", 16),
    // ACL IPv6 and packet content rules, counters, egress port groups, IP-MAC-port-binding lists
    Clicking(List("acl_ipv6_rule", "IPv6Rule1Click", Opens<TIpv6RuleForm, &Ipv6RuleForm>, "ListView1", "StaticText1", 2), 1),
    List("acl_egress_ipv6_rule", "IPv6Rule2Click", Opens<TEgressIPv6RuleForm, &EgressIPv6RuleForm>, "ListView1", "StaticText1", 2),
    List("acl_packet_content_rule", "PayloadRule1Click", Opens<TPktContentRuleForm, &PktContentRuleForm>, "ListView1", "StaticText1", 2),
    FirstCell(List("acl_counter", "ACLCounterTable1Click", Opens<TACLCounterForm, &ACLCounterForm>, "ListView1", "StaticText1", 2), 4, "18446744073709551615"),
    FirstCell(List("acl_egress_counter", "CounterTable1Click", Opens<TEgressACLCounterForm, &EgressACLCounterForm>, "ListView1", "StaticText1", 2), 3, "9007199254740993"),
    FirstCell(List("acl_egress_port_group", "PortGroup1Click", Opens<TEgressACLPortGroupForm, &EgressACLPortGroupForm>, "ListView1", "StaticText1", 2), 2, "uplinks"),
    List("acl_ipmac_ethernet_mask", "IPMACBindingEthernetMask1Click", Opens<TIBPACLEtherMaskForm, &IBPACLEtherMaskForm>, "ListView1", "StaticText1", 1),
    List("acl_ipmac_ip_mask", "IPMACBindingIPMask1Click", Opens<TIBPIPMaskForm, &IBPIPMaskForm>, "ListView1", "StaticText1", 1),
    List("acl_ipmac_ethernet_rule", "IPMACBindingEthernetRule1Click", Opens<TIBPEtherRuleForm, &IBPEtherRuleForm>, "ListView1", "StaticText1", 1),
    List("acl_ipmac_ip_rule", "IPMACBindingIPRule1Click", Opens<TIBPIPRuleForm, &IBPIPRuleForm>, "ListView1", "StaticText1", 1),
    // ACL rules
    AclRule("acl_ethernet_rule", "RuleOfEthernetInformation1Click", Opens<TEthernetProfileRuleForm, &EthernetProfileRuleForm>),
    AclRule("acl_ip_rule", "IPRule1Click", Opens<TIPProfileRuleForm, &IPProfileRuleForm>),
    AclRule("acl_egress_ethernet_rule", "EthernetRule1Click", Opens<TEgrssEthernetProfileRuleForm, &EgrssEthernetProfileRuleForm>),
    AclRule("acl_egress_ipv4_rule", "IPv4Rule1Click", Opens<TEgressIPv4RuleForm, &EgressIPv4RuleForm>),
    // CPU filter rules
    AclCpuRule("acl_cpu_ethernet_rule", "EthernetRuleCPUFilter1Click", Opens<TCPUFilterEthernetRuleForm, &CPUFilterEthernetRuleForm>),
    AclCpuRule("acl_cpu_ipv4_rule", "IPRuleCPUFilter1Click", Opens<TCPUFilterIPRuleForm, &CPUFilterIPRuleForm>, true),
    AclCpuRule("acl_cpu_ipv6_rule", "IPv6RuleCPUFilter1Click", Opens<TCPUFilterIPV6RuleForm, &CPUFilterIPV6RuleForm>),
    AclCpuRule("acl_cpu_packet_content_rule", "PacketContentRuleCPUFilter1Click", Opens<TCPUFilterPktCntRuleForm, &CPUFilterPktCntRuleForm>),
    // time, system log, configurations, mail, telnet and web, equipment and probe
    Plain("summer_time", "SummerTime1Click", Opens<TSummerTimeForm, nullptr>),
    Plain("current_time", "Time1Click", Opens<TCurrentTimeForm, &CurrentTimeForm>),
    List("time_range", "TimeRange1Click", Opens<TTimeRangeForm, &TimeRangeForm>, "ListView1", "StaticText1", 1),
    List("syslog_servers", "SystemLogServerTable1Click", Opens<TSystemLogHostForm, &SystemLogHostForm>, "ListView1", "StaticText1", 1),
    Dialog(List("syslog_servers", "SystemLogServerTable1Click", Opens<TSystemLogHostForm, &SystemLogHostForm>, "ListView1", "StaticText1", 1), "syslog_server_dialog", ClickSyslogEdit),
    List("multi_config", "MultipleConfigControl1Click", Opens<TMultipleConfigControlForm, &MultipleConfigControlForm>, "ListView1", nullptr, 2),
    Dialog(List("multi_config", "MultipleConfigControl1Click", Opens<TMultipleConfigControlForm, &MultipleConfigControlForm>, "ListView1", nullptr, 2), "multi_config_dialog", ClickMultiConfigEdit),
    KeepsCaption(Plain("smtp", "GlobalSettings10Click", Opens<TSMTPControlForm, nullptr>), "SMTP Control Table"),
    Plain("telnet_web", "TelnetSettings1Click", Opens<TTCPWEBForm, &TCPWEBForm>),
    Plain("equipment", "Test1Click", Opens<TEquipmentBasicInfoForm, &EquipmentBasicInfoForm>),
    Plain("probe", "ProbeBasicInformation1Click", Opens<TProbeBasicInformationForm, &ProbeBasicInformationForm>),
    Plain("log_save", "SystemLogSaveControl1Click", Opens<TLogSaveControlForm, &LogSaveControlForm>),
    // security
    Plain("ssl_settings", "SSLManagement1Click", Opens<TSSLManagementForm, &SSLManagementForm>),
    Plain("kerbis_settings", "ProtectControl1Click", Opens<TKerbisCtrlForm, &KerbisCtrlForm>),
    Plain("mba_settings", "ControlTable2Click", Opens<TMBAControlForm, &MBAControlForm>),
    Clicking(List("aac_server_group", "ServerGroup1Click", Opens<TServerGroupForm, &ServerGroupForm>, "ListView2", "Static", 5), 1),
    FirstCell(List("aac_server_information", "ServerInformation1Click", Opens<TServerInformationForm, &ServerInformationForm>, "ListView1", "Static", 1), 3, "********"),
    FirstCell(List("aac_login_method_list", "LoginMethodControl1Click", Opens<TLoginMethodListForm, &LoginMethodListForm>, "ListView1", "StaticText1", 1), 1, "local"),
    FirstCell(List("aac_enable_method_list", "EnableMethodControl1Click", Opens<TLoginMethodListForm, &LoginMethodListForm>, "ListView1", "StaticText1", 1), 1, "local-enabled"),
    List("aac_server_settings", "ServerControl1Click", Opens<TAAASrvCtrlForm, &AAASrvCtrlForm>, "lvOper", nullptr, 1),
    // ARP spoofing prevention, MAC-based authentication counters
    List("arp_spoofing", "ARPSpoofingPrevent1Click", Opens<TARPSpoofingPreventMgmtForm, &ARPSpoofingPreventMgmtForm>, "ListView1", "StaticText1", 1),
    List("mba_diagnostics", "DiagnosticsInformation1Click", Opens<TDiagnosticsInformationForm, &DiagnosticsInformationForm>, "ListView1", "txtCount", 1),
    List("mba_statistics", "StatisticTable1Click", Opens<TMacStatisticTableForm, &MacStatisticTableForm>, "ListView1", "txtCount", 1),
};
// clang-format on

std::vector<WindowRow> SizedWindows() {
    // Keeps only rows with a designed width, which in this table are the seven made by AclProfile.
    std::vector<WindowRow> sized;
    for (const WindowRow& row : Windows)
        if (row.Width) sized.push_back(row);
    return sized;
}

// gtest names each case by the row's Name, so names must be unique within each suite; the Dialog
// rows get their own names for this reason.
std::string RowName(const testing::TestParamInfo<WindowRow>& info) {
    return info.param.Name;
}

// Every table row, window rows and dialog rows alike, runs the full open, check, picture and close
// case.
INSTANTIATE_TEST_SUITE_P(FeatureWindows, OpenEveryWindow, testing::ValuesIn(Windows), RowName);
// The same prefix is allowed because the fixture classes differ, which keeps the full test names
// distinct.
INSTANTIATE_TEST_SUITE_P(FeatureWindows, OpenAt120Dpi, testing::ValuesIn(SizedWindows()), RowName);

} // namespace

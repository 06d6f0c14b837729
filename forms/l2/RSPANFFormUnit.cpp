/*
 * RSPAN window on the mirror table base. Its shape names the table, the row status column, the
 * columns a new row leaves out, the message for a missing VLAN ID and the samples label. The base
 * calls back here to add the ingress, egress and redirect pages, bind the edits, grey the sources
 * for Add and open them when a row is chosen. Before each Set, ColumnsLeftOut picks the columns to
 * skip: the status in every case, the mirror group when it is empty or 0, the redirect when no
 * redirect port is ticked or the list is empty, and both source lists for a redirect-only row.
 */
#include "forms/l2/RSPANFFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_mainunit.h"
#include "vcl/Dialogs.h"

#include <charconv>

TRSPANForm* RSPANForm = nullptr;

namespace {
// Column positions in RSPANVarDefs, with headings checked by ExpectColumns through Columns.
enum { VlanId, Ingress, Egress, Redirect, RowStatus, MirrorGroup };
constexpr TColumnName Columns[] = {{VlanId, "VLAN ID"},       {Ingress, "Ingress Ports"},
                                   {Egress, "Egress Ports"},  {Redirect, "Redirect Port"},
                                   {RowStatus, "Row Status"}, {MirrorGroup, "Mirror Group ID"}};
const TMirrorTableShape Shape{"RSPANForm",
                              "RSPAN Information Table",
                              RSPANVarDefs,
                              RowStatus,
                              {Ingress, Egress, Redirect, MirrorGroup},
                              "VLAN ID need to input.",
                              "LabelSamples"};

// A port-list cell, "ports[hex]", that names no port.
bool IsEmptyPortCell(const std::string& cell) {
    const size_t open = cell.find('[');
    // A cell with no bracket counts as empty only when it is blank or exactly "0".
    if (open == std::string::npos) return cell.empty() || cell == "0";
    // Every character after '[' up to ']' or the end must be '0': "ports[000]" and "ports[]" are
    // empty, "ports[010]" is not.
    for (size_t i = open + 1; i < cell.size() && cell[i] != ']'; ++i)
        if (cell[i] != '0') return false;
    return true;
}
} // namespace

TRSPANForm::TRSPANForm(TComponent* AOwner) : TMirrorTableFormBase(AOwner, Shape) {
    ExpectColumns(RSPANVarDefs, Columns);
    using namespace layout;
    BeginLayout();
    LabelVLAN = Label(this, this, "LabelVLAN", "VLAN ID", 8, 150);
    ED_VLANID = Edit(this, this, "ED_VLANID", 8, 166, 80);
    Label1 = Label(this, this, "Label1", "Mirror Group ID", 100, 150);
    // The group and status controls start hidden; after EndLayout the group label and edit are
    // shown again, and the status combo stays hidden.
    Label1->SetVisible(false);
    MirrorIDEdit = Edit(this, this, "MirrorIDEdit", 100, 166, 90);
    MirrorIDEdit->SetVisible(false);
    LabelStatus = Label(this, this, "LabelStatus", "Status", 204, 150);
    LabelStatus->SetVisible(false);
    CBoxStatus = Combo(this, this, "CBoxStatus", 204, 166, 90);
    CBoxStatus->SetVisible(false);
    EndLayout();
    Key = ED_VLANID;
    MirrorIDEdit->SetVisible(true);
    Label1->SetVisible(true);
}

void TRSPANForm::AddPages() {
    IngressPorts = Frame.AddPortPage("Ingress Ports", PageControl1, Request, Ingress);
    EgressPorts = Frame.AddPortPage("Egress Ports", PageControl1, Request, Egress);
    RedirectPorts = Frame.AddPortPage("Redirect Port", PageControl1, Request, Redirect);
}

void TRSPANForm::BindFields() {
    Request->BindEdits(VlanId, "%i{n1x4094l4}", ED_VLANID);
    Request->BindComboBox(RowStatus, CBoxStatus);
    Request->BindEdits(MirrorGroup, "%i", MirrorIDEdit);
}

// Looks a column up by its caption: column 0 is the item's caption and column c is sub-item c-1. A
// missing column or a short row gives an empty string.
std::string TRSPANForm::Cell(TListItem* item, const std::string& label) {
    TListColumns* columns = ListView1->Columns();
    for (int c = 0; c < columns->Count(); ++c) {
        if (columns->Items(c)->Caption() != label) continue;
        if (c == 0) return item->Caption();
        return c - 1 < item->SubItems()->Count() ? item->SubItems()->Strings(c - 1) : std::string();
    }
    return std::string();
}

void TRSPANForm::SetSourcesUsable(bool usable) {
    for (TStackingPortUitForm* page : {IngressPorts, EgressPorts})
        if (page) usable ? page->EnableAllPorts() : page->DisableAllPorts();
    layout::Usable(MirrorIDEdit, usable);
}

void TRSPANForm::AddLayoutFields() {
    SetSourcesUsable(false);
    if (RedirectPorts) RedirectPorts->DisableAllPorts();
}

void TRSPANForm::ResetFields() {
    MirrorIDEdit->SetText("");
    AddLayout();
}

// Redirect ports can be given to any chosen row.
void TRSPANForm::RowChosen(TListItem* selected) {
    if (RedirectPorts) RedirectPorts->EnableAllPorts();
    // The VLAN that serves a mirror group owns the sources and the group; with
    // no group served yet, a VLAN takes a group first and its sources after.
    bool groupInUse = false;
    // Stops at the first row whose group cell is not "0"; an empty cell is not "0", so it also
    // counts as in use.
    for (int i = 0; i < ListView1->Items()->Count() && !groupInUse; ++i)
        groupInUse = Cell(ListView1->Items()->Item(i), "Mirror Group ID") != "0";
    // The selected row's sources and group edit open only when its own group is not "0".
    SetSourcesUsable(Cell(selected, "Mirror Group ID") != "0");
    // While no row serves a group, every chosen row may take one.
    if (!groupInUse) layout::Usable(MirrorIDEdit, true);
}

bool TRSPANForm::ColumnsLeftOut(std::vector<int>& leaveOut) {
    leaveOut = {RowStatus};
    const std::string group = MirrorIDEdit->Text();
    // An empty or 0 group keeps the column out of the write instead of writing 0.
    if (group.empty() || group == "0") {
        leaveOut.push_back(MirrorGroup);
    } else {
        int number = 0;
        // The whole text must parse as 1 to 4: "3" passes, while "3a", "-1" and "5" are refused.
        const auto [end, ec] = std::from_chars(group.data(), group.data() + group.size(), number);
        if (ec != std::errc() || end != group.data() + group.size() || number < 1 || number > 4) {
            ShowMessage("Please input a number between 1-4.");
            return false;
        }
    }
    // Redirect is written only when rows are listed and at least one redirect box is ticked.
    const bool redirect =
        ListView1->Items()->Count() > 0 && RedirectPorts && RedirectPorts->CountCheckedPorts() > 0;
    if (!redirect) {
        leaveOut.push_back(Redirect);
        return true;
    }
    // A redirect-only VLAN keeps its empty source lists out of the write.
    TListItem* row = ListView1->Selected();
    // Sources count as empty only when both of the row's cells and both pages' ticks are empty;
    // with no row selected they are kept.
    const bool noSources = row && IsEmptyPortCell(Cell(row, "Ingress Ports")) &&
                           IsEmptyPortCell(Cell(row, "Egress Ports")) &&
                           IngressPorts->CountCheckedPorts() == 0 && EgressPorts->CountCheckedPorts() == 0;
    if (noSources) {
        leaveOut.push_back(Ingress);
        leaveOut.push_back(Egress);
    }
    return true;
}

bool TRSPANForm::SetLeavesOut(std::vector<std::vector<int>>& perSet) {
    std::vector<int> leaveOut;
    if (!ColumnsLeftOut(leaveOut)) return false;
    // A single Set, so a single leave-out list.
    perSet = {leaveOut};
    return true;
}

void TRSPANForm::PagesReleased() {
    // AddLayoutFields and RowChosen test RedirectPorts, so clearing it keeps them off the released
    // page.
    RedirectPorts = nullptr;
}

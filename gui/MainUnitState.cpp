/*
 * Holds the globals the main window writes and other windows read, and sizes and fills
 * stacked-unit port selectors from the unit table. PortCountOfModel looks a model up in a fixed
 * table and drops two ports while StackModeText is exactly "enabled". FillPortSelector always
 * builds all twelve unit pages, then shows ports only for rows of StackUnitListView that hold a
 * module. StackModeText is read on each call, so a selector filled before a mode read follows the
 * previous mode.
 */
#include "gui/MainUnitState.h"

#include "gui/stackingPortUitFormUnit.h"

#include <algorithm>
#include <array>
#include <string_view>

TMainForm* MainForm = nullptr;
std::string AgentIpText;
std::string StackModeText;
TComponentRef<TListView> StackUnitListView;
int StackUnitCount = 0;
std::string OwnModelName;
int McastProxyGroupType = 0;

void InitOwnModelName() {
    OwnModelName = "VQR-7480-52P";
}

// Clearing alone keeps the buffer; shrink_to_fit also asks for it to be released.
void FreeOwnModelName() {
    OwnModelName.clear();
    OwnModelName.shrink_to_fit();
}

namespace {

// ASCII-only folding: a to z are shifted by 32 to upper case and all other bytes compare as they
// are. The size test comes first so std::equal never reads past the end of b.
bool SameTextNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
               return up(x) == up(y);
           });
}

struct ModelPorts {
    std::string_view Model;
    int Ports; // without stacking
};

// Port counts exclude stacking; for example, a 28-port entry yields 26 while stacking is
// "enabled".
constexpr std::array<ModelPorts, 7> kModels{{
    {"VQR-7480-28TC", 28},
    {"VQR-7480-28SC", 28},
    {"VQR-7480-28PC", 28},
    {"VQR-7480-28TC-DC", 28},
    {"VQR-7480-28SC-DC", 28},
    {"VQR-7480-52T", 52},
    {"VQR-7480-52P", 52},
}};

// A cell of a unit-table row: the caption for -1, else that sub-item.
std::string Cell(TListItem* row, int subItem) {
    return subItem < 0 ? row->Caption() : row->SubItems()->Strings(subItem);
}

// Indices into SubItems, which does not count the caption: sub-item 4 is the current mode and
// sub-item 6 is the module name.
constexpr int kModeCell = 4;
constexpr int kModuleCell = 6;

} // namespace

int PortCountOfModel(const std::string& model) {
    for (const ModelPorts& m : kModels)
        if (SameTextNoCase(model, m.Model)) return StackModeText == "enabled" ? m.Ports - 2 : m.Ports;
    // FillPortSelector passes this 0 on for a module it does not know.
    return 0;
}

std::string AllPortIndexList() {
    std::string text = "0";
    // The reserve is 12 * 64 * 4 = 3072 characters, enough because the indices 0 to 767 take at
    // most three digits plus a comma.
    text.reserve(kStackUnits * kPortsPerUnit * 4);
    // Starts at 1 because "0" is already seeded, so there is no leading comma; the result has 768
    // entries.
    for (int i = 1; i < kStackUnits * kPortsPerUnit; ++i) {
        text += ',';
        text += std::to_string(i);
    }
    return text;
}

void FillPortSelector(TStackingPortUitForm* form, TWinControl* host, int columns, int rowLimit) {
    bool stacked = StackModeText == "enabled";
    form->SetParent(host);
    form->SetAlign(alClient);
    form->Show();
    // Pages Unit1 to Unit12 are added even for absent units.
    for (int u = 1; u <= kStackUnits; ++u)
        form->AddUnitPage("Unit" + std::to_string(u), kPortsPerUnit, columns);
    TListView* units = StackUnitListView.Get();
    // If the unit table was never read, the empty pages stay and no unit is shown.
    if (!units) return;
    // The table may have changed since it was counted.
    int rows = std::min(rowLimit, units->Items()->Count());
    for (int i = 0; i < rows; ++i) {
        TListItem* row = units->Items()->Item(i);
        std::string model = Cell(row, kModuleCell);
        if (model == kAbsentUnitText) continue;
        // Unless stacking is enabled, only the master row is shown.
        if (!stacked && Cell(row, kModeCell) != "master") continue;
        form->ShowUnitPorts(Cell(row, -1), model, PortCountOfModel(model));
    }
}

void AddStackUnitPorts(TStackingPortUitForm* form, TTabSheet* sheet) {
    // Uses twelve columns of boxes and the row count from the last unit-table read.
    FillPortSelector(form, sheet, 12, StackUnitCount);
}

void AddStackingPortSheet(const std::string& caption, TStackingPortUitForm* form, TPageControl* pageControl) {
    // The page control owns the sheet, and SetPageControl places it there.
    auto* sheet = new TTabSheet(pageControl);
    sheet->SetPageControl(pageControl);
    sheet->SetCaption(caption);
    sheet->SetTabVisible(true);
    AddStackUnitPorts(form, sheet);
}

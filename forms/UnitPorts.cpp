/*
 * Tells whether the selector has a ticked box on a port the stack has. It reads unit rows from the
 * main window's unit list and maps each unit's usable ports onto the selector's flat box list.
 */
#include "forms/UnitPorts.h"

#include "gui/MainUnitState.h"
#include "gui/stackingPortUitFormUnit.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

bool AnyUnitPortChecked(const TStackingPortUitForm* selector) {
    TListView* units = StackUnitListView.Get();
    if (!units || !selector) return false;
    const std::vector<TCheckBox*> boxes = selector->PortBoxes();
    for (int row = 0; row < units->Items()->Count() && row < kStackUnits; ++row) {
        TListItem* item = units->Items()->Item(row);
        // Rows without the model column, sub-item 6, or showing the absent-unit text are skipped.
        if (item->SubItems()->Count() <= 6) continue;
        const std::string& model = item->SubItems()->Strings(6);
        if (model == kAbsentUnitText) continue;
        const std::string& caption = item->Caption();
        int unit = 0;
        // The whole caption must be a number from 1 to kStackUnits; "3a" or "0" skips the row.
        const auto [end, ec] = std::from_chars(caption.data(), caption.data() + caption.size(), unit);
        if (ec != std::errc() || end != caption.data() + caption.size() || unit < 1 || unit > kStackUnits)
            continue;
        const int count = std::min(PortCountOfModel(model), kPortsPerUnit);
        for (int port = 0; port < count; ++port) {
            // Unit 3, port 4 is box 2 * kPortsPerUnit + 4; missing or null boxes are skipped.
            const size_t index = size_t((unit - 1) * kPortsPerUnit + port);
            if (index < boxes.size() && boxes[index] && boxes[index]->Checked()) return true;
        }
    }
    return false;
}

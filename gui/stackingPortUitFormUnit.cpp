/*
 * Builds and drives a borderless port selector form: a page control fills the form, and each
 * AddUnitPage call adds a sheet whose tab is hidden, holding a scroll box of hidden, numbered
 * check boxes. FormCreate runs through OnCreate and makes the two TLists that index sheets and
 * boxes in creation order. AddUnitPage and CreatePortBoxes skip those lists while they are null.
 * ShowUnitPorts later reveals one unit's sheet and its first ports. The bulk check, enable and
 * count methods walk the box list, and FormDestroy frees what the form recorded, through weak
 * references, before it deletes the lists.
 */
#include "gui/stackingPortUitFormUnit.h"

#include "gui/MainUnitState.h"

#include <exception>

TStackingPortUitForm::TStackingPortUitForm(TComponent* AOwner) : TForm(AOwner) {
    SetBorderStyle(bsNone);
    SetCaption("Form");
    SetClientWidth(543);
    SetClientHeight(252);
    UnitPageControl = new TPageControl(this);
    UnitPageControl->SetName("UnitPageControl");
    UnitPageControl->SetParent(this);
    UnitPageControl->SetBounds(0, 0, 543, 252);
    UnitPageControl->SetAlign(alClient);
    // The lists exist only once OnCreate has fired. Pages added before that are still recorded for
    // destruction but are not indexed.
    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    OnDestroy = [this](TObject* sender) { FormDestroy(sender); };
}

void TStackingPortUitForm::FormCreate(TObject*) {
    PortBoxList = new TList;
    TabSheetList = new TList;
}

void TStackingPortUitForm::AddUnitPage(const std::string& caption, int portCount, int columns) {
    auto* sheet = new TTabSheet(this);
    FCreatedSheets.emplace_back(sheet);
    if (TabSheetList) TabSheetList->Add(sheet);
    sheet->SetPageControl(UnitPageControl);
    sheet->SetCaption(caption);
    auto* box = new TScrollBox(this);
    // Only the latest scroll box is kept in this reference, which FormDestroy frees.
    FLastScrollBox = box;
    box->SetParent(sheet);
    box->SetAlign(alClient);
    CreatePortBoxes(box, portCount, columns);
    // The tab stays hidden until ShowUnitPorts is called with this unit's number.
    sheet->SetTabVisible(false);
}

void TStackingPortUitForm::CreatePortBoxes(TScrollBox* box, int count, int columns) {
    // A zero or negative column count would divide by zero in the layout below, so no boxes are
    // made.
    if (columns <= 0) return;
    for (int i = 0; i < count; ++i) {
        auto* check = new TCheckBox(box);
        check->SetCaption(std::to_string(i + 1));
        int f = check->Font()->Size();
        int chars = static_cast<int>(check->Caption().size());
        // Boxes fill rows left to right. With font size 8 and 16 columns, box 17 (caption "18")
        // sits in column 1 at left 1 * 8 * 5 + 20 = 60, is 2 * 8 + 3 * 8 = 40 wide, and lies in
        // row 1.
        check->SetLeft((i % columns) * f * 5 + 20);
        check->SetWidth(chars * f + 3 * f);
        check->SetParent(box);
        // Each row is one box height further down, below a 4-pixel top margin.
        check->SetTop((i / columns) * check->Height() + 4);
        // Every box starts hidden; ShowUnitPorts shows only the ports of a unit it is told about.
        check->Hide();
        FCreatedBoxes.emplace_back(check);
        if (PortBoxList) PortBoxList->Add(check);
    }
}

void TStackingPortUitForm::ShowUnitPorts(const std::string& unitText, const std::string& modelText,
                                         int portCount) {
    // A unit number that is no number or names no page changes nothing
    // further; the callers pass whatever the unit table holds.
    try {
        int unit = StrToInt(unitText);
        // Below 1 names no page; checked here, before unit - 1 can wrap.
        if (!TabSheetList || unit < 1) return;
        auto* sheet = static_cast<TTabSheet*>(TabSheetList->Items(unit - 1));
        // In stack mode the unit's tab appears, with the model text appended to its caption;
        // otherwise the sheet itself is made visible.
        if (StackModeText == "enabled") {
            sheet->SetTabVisible(true);
            sheet->SetCaption(sheet->Caption() + " " + modelText);
        } else {
            sheet->SetVisible(true);
        }
        if (!PortBoxList) return;
        // Boxes are indexed flat, so with 64 ports per unit, unit 3 starts at box 128, and its
        // first portCount boxes are shown.
        int first = (unit - 1) * kPortsPerUnit;
        for (int i = 0; i < portCount; ++i)
            static_cast<TCheckBox*>(PortBoxList->Items(first + i))->Show();
    } catch (const std::exception&) {
    }
}

template <class F> void TStackingPortUitForm::ForEachBox(F f) {
    if (!PortBoxList) return;
    for (int i = 0; i < PortBoxList->Count(); ++i)
        if (auto* box = static_cast<TCheckBox*>(PortBoxList->Items(i))) f(box);
}

void TStackingPortUitForm::UncheckAllPorts() {
    ForEachBox([](TCheckBox* b) { b->SetChecked(false); });
}

void TStackingPortUitForm::CheckAllPorts() {
    ForEachBox([](TCheckBox* b) { b->SetChecked(true); });
}

void TStackingPortUitForm::EnableAllPorts() {
    ForEachBox([](TCheckBox* b) { b->SetEnabled(true); });
}

void TStackingPortUitForm::DisableAllPorts() {
    ForEachBox([](TCheckBox* b) { b->SetEnabled(false); });
}

int TStackingPortUitForm::CountCheckedPorts() {
    int count = 0;
    if (!PortBoxList) return 0;
    // Boxes beyond the full stack size (units times ports per unit) are not counted, whatever the
    // list holds.
    int n = std::min(PortBoxList->Count(), kStackUnits * kPortsPerUnit);
    for (int i = 0; i < n; ++i) {
        auto* box = static_cast<TCheckBox*>(PortBoxList->Items(i));
        if (box && box->Checked()) ++count;
    }
    return count;
}

// The boxes are returned in list order, which is the flat port order a bitmap binding maps bit by
// bit; null entries are passed on as they are.
std::vector<TCheckBox*> TStackingPortUitForm::PortBoxes() const {
    std::vector<TCheckBox*> boxes;
    if (!PortBoxList) return boxes;
    boxes.reserve(static_cast<size_t>(PortBoxList->Count()));
    for (int i = 0; i < PortBoxList->Count(); ++i)
        boxes.push_back(static_cast<TCheckBox*>(PortBoxList->Items(i)));
    return boxes;
}

void TStackingPortUitForm::FormDestroy(TObject*) {
    // Destroys what this selector made, through its own weak references: a
    // host may have emptied, freed or nulled the lists already.
    for (auto& ref : FCreatedBoxes)
        if (TCheckBox* box = ref.Get()) box->Free();
    // The boxes are freed and forgotten before PortBoxList is deleted, so the list's entries are
    // never read after their boxes are gone.
    FCreatedBoxes.clear();
    delete PortBoxList;
    PortBoxList = nullptr;
    if (TScrollBox* box = FLastScrollBox.Get()) box->Free();
    for (auto& ref : FCreatedSheets)
        if (TTabSheet* sheet = ref.Get()) sheet->Free();
    FCreatedSheets.clear();
    delete TabSheetList;
    TabSheetList = nullptr;
}

/*
 * Lays out settings windows top-down in one pass, then writes only the ticked values. BeginGroup
 * closes the previous group and starts group-relative rows. Each RowCaption or RowBox starts a
 * row, and the RowValue call after it puts its control at the same top, then moves down by Pitch.
 * EndGroup sizes a group only once its rows are known. Finish closes the last group, puts the
 * buttons and status bar under everything and sizes the window. BindBox records which value each
 * box governs, for MarkUnchecked and SetChecked.
 */
#include "forms/SettingsForm.h"

#include "forms/FeatureFrame.h"
#include "forms/WindowLayout.h"

#include <algorithm>

namespace {
// Row tops inside a group are relative to the group box and start here, below its caption.
const int GroupTopRow = 20; // first row under a group's caption
const int ButtonHeight = 25;
const int ButtonWidth = 85;
} // namespace

void TSettingsShape::EndGroup() {
    if (!FGroup) return;
    // The group's height follows its rows: two rows leave FRowTop at 20 + 2 * 28 = 76, so the box
    // is 80 high. Its width is the widest row end plus CaptionLeft of padding, 350 + 12 = 362 with
    // the defaults.
    const int height = FRowTop + 4;
    FGroup->SetBounds(Margin, FGroupTop, FGroupRight + CaptionLeft, height);
    FBottom = FGroupTop + height;
    FRight = std::max(FRight, Margin + FGroupRight + CaptionLeft);
    FGroup = nullptr;
}

TGroupBox* TSettingsShape::BeginGroup(const std::string& name, const std::string& caption) {
    EndGroup();
    // Placed at a provisional 100 by 100; EndGroup gives it its real bounds once its rows are
    // known.
    FGroup = layout::Place<TGroupBox>(FWindow, FWindow, name, Margin, 0, 100, 100);
    FGroup->SetCaption(caption);
    FGroupTop = FBottom + Margin;
    FGroupRight = ValueLeft + ValueWidth;
    FRowTop = GroupTopRow;
    return FGroup;
}

TLabel* TSettingsShape::RowCaption(const std::string& name, const std::string& caption) {
    TWinControl* parent = FGroup ? static_cast<TWinControl*>(FGroup) : FWindow;
    // Without a group, FRowTop is a window coordinate and may still hold the last group's inner
    // top, so the row is pushed below that group's bottom.
    if (!FGroup && FRowTop < FBottom + Margin) FRowTop = FBottom + Margin;
    // 3 pixels down so the label's text lines up with the 21-pixel value control at FRowTop.
    return layout::Label(FWindow, parent, name, caption, FGroup ? CaptionLeft : Margin + CaptionLeft,
                         FRowTop + 3);
}

TCheckBox* TSettingsShape::RowBox(const std::string& name, const std::string& caption) {
    TWinControl* parent = FGroup ? static_cast<TWinControl*>(FGroup) : FWindow;
    if (!FGroup && FRowTop < FBottom + Margin) FRowTop = FBottom + Margin;
    const int left = FGroup ? CaptionLeft : Margin + CaptionLeft;
    // The box ends 4 pixels before the value column: 170 - 12 - 4 = 154 wide inside a group with
    // the defaults.
    auto* box = layout::Place<TCheckBox>(FWindow, parent, name, left, FRowTop + 2, ValueLeft - left - 4, 17);
    box->SetCaption(caption);
    return box;
}

template <class T> T* TSettingsShape::RowValue(const std::string& name, int width) {
    TWinControl* parent = FGroup ? static_cast<TWinControl*>(FGroup) : FWindow;
    const int left = FGroup ? ValueLeft : Margin + ValueLeft;
    // A width of zero or less takes ValueWidth.
    const int w = width > 0 ? width : ValueWidth;
    auto* control = layout::Place<T>(FWindow, parent, name, left, FRowTop, w, 21);
    // Inside a group, only the group's widest row end grows. A row on the window itself widens the
    // window and becomes the bottom the next group and the buttons go under.
    if (FGroup)
        FGroupRight = std::max(FGroupRight, ValueLeft + w);
    else {
        FRight = std::max(FRight, left + w + Margin);
        FBottom = FRowTop + 21;
    }
    FRowTop += Pitch;
    return control;
}

TEdit* TSettingsShape::RowEdit(const std::string& name, int width) {
    auto* edit = RowValue<TEdit>(name, width);
    edit->SetText("");
    return edit;
}

TComboBox* TSettingsShape::RowCombo(const std::string& name, int width) {
    auto* combo = RowValue<TComboBox>(name, width);
    combo->SetStyle(csDropDownList);
    return combo;
}

TStaticText* TSettingsShape::RowText(const std::string& name, int width) {
    auto* text = RowValue<TStaticText>(name, width);
    text->SetCaption("");
    return text;
}

std::vector<TButton*>
TSettingsShape::Finish(std::initializer_list<std::pair<const char*, const char*>> buttons, TStatusBar** bar) {
    EndGroup();
    const int count = int(buttons.size());
    // Three buttons make 3 * 85 + 2 * 8 = 271. With FRight 370 the window is 378 wide and the row
    // starts at 378 - 8 - 271 = 99, so it ends on the groups' right edge plus the margin.
    const int rowWidth = count * ButtonWidth + (count - 1) * Margin;
    const int width = std::max(FRight + Margin, rowWidth + 2 * Margin);
    const int top = FBottom + Margin + 4;
    std::vector<TButton*> made;
    int left = width - Margin - rowWidth;
    for (const auto& [name, caption] : buttons) {
        made.push_back(layout::Button(FWindow, FWindow, name, caption, left, top, ButtonWidth, ButtonHeight));
        left += ButtonWidth + Margin;
    }
    TStatusBar* status = layout::StatusBar(FWindow, FWindow);
    // The first panel is at least 400 wide, even in a narrow window.
    status->Panels()->Items(0)->SetWidth(std::max(width, 400));
    if (bar) *bar = status;
    FWindow->SetClientWidth(width);
    FWindow->SetClientHeight(top + ButtonHeight + Margin + status->Height());
    return made;
}

void TSettingsShape::BindBox(int varIndex, TCheckBox* box) {
    FBoxes.emplace_back(varIndex, box);
}

void TSettingsShape::MarkUnchecked(TAccessMarkGuard& marks) const {
    // Only bound values are considered; a value without a box is never marked here.
    for (const auto& [index, box] : FBoxes)
        if (!box->Checked() || !box->Enabled()) marks.Mark(index);
}

bool TSettingsShape::AnyTicked() const {
    for (const auto& [index, box] : FBoxes)
        if (box->Checked() && box->Enabled()) return true;
    return false;
}

void TSettingsShape::UntickAll() {
    for (const auto& entry : FBoxes)
        entry.second->SetChecked(false);
}

void TSettingsShape::TickEnabled() {
    // Disabled boxes are left as they are.
    for (const auto& entry : FBoxes)
        if (entry.second->Enabled()) entry.second->SetChecked(true);
}

bool TSettingsShape::SetChecked(KvSNMPRequest2Controls* request) {
    TFeatureFrame* frame = TFeatureFrame::Of(FWindow);
    // With no frame around the window, nothing is written and the result is false.
    if (!frame) return false;
    bool something = false;
    const bool accepted =
        frame->Write(request, TWrite::Settings().NoRead().Also([&](TAccessMarkGuard& marks) {
            MarkUnchecked(marks);
            something = TFeatureFrame::HasSomethingToSet(request);
        }));
    // True needs both a value left to write and an accepted write.
    return something && accepted;
}

#pragma once
// The shape of the settings windows over scalar groups: groups of rows (a
// caption, or the value's own check box, then its value control), a button
// row under them (Refresh, Set or Set Checked, Close) and the status bar.
// Values with a check box are written only while it is ticked and enabled:
// the others are left out (access 32) of the Set.
#include "gui/AccessMarkGuard.h"
#include "kvsnmp/KvSNMPRequest2Controls.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class TSettingsShape {
public:
    explicit TSettingsShape(TForm* window) : FWindow(window) {}
    TSettingsShape(const TSettingsShape&) = delete;
    TSettingsShape& operator=(const TSettingsShape&) = delete;

    // ---- layout, in pixels of the designed (96 dpi) window
    int Margin = 8;
    int CaptionLeft = 12; // inside a group
    int ValueLeft = 170;  // inside a group
    int ValueWidth = 180;
    int Pitch = 28;

    // A group of rows under the previous one (the first at the margin), as
    // wide as its captions and values need.
    TGroupBox* BeginGroup(const std::string& name, const std::string& caption);
    // Rows of the current group (or of the window itself when no group was
    // begun): a caption label, or a check box whose caption names the value.
    TLabel* RowCaption(const std::string& name, const std::string& caption);
    TCheckBox* RowBox(const std::string& name, const std::string& caption);
    // The value control of the row just begun; the next row goes below it.
    TEdit* RowEdit(const std::string& name, int width = 0);
    TComboBox* RowCombo(const std::string& name, int width = 0);
    TStaticText* RowText(const std::string& name, int width = 0);
    // Skips a row's height (for a control the window places itself).
    int NextRowTop() const { return FRowTop; }
    void SkipRow() { FRowTop += Pitch; }

    // The buttons under the groups, right-aligned, in the order given
    // (name, caption); then the status bar and the client size that holds
    // everything. Call once, after the last group.
    std::vector<TButton*> Finish(std::initializer_list<std::pair<const char*, const char*>> buttons,
                                 TStatusBar** bar);

    // ---- per-value check boxes
    void BindBox(int varIndex, TCheckBox* box);
    // Leaves every value whose box is unticked or disabled out of the
    // guarded write.
    void MarkUnchecked(TAccessMarkGuard& marks) const;
    bool AnyTicked() const;
    void UntickAll();
    void TickEnabled();
    // Set Checked: the ticked values in one write of the window's frame;
    // nothing is sent (false) when no value is left to write. Marks are put
    // back however it ends; what Set raises passes through. True when a Set
    // went out and was accepted.
    bool SetChecked(KvSNMPRequest2Controls* request);

private:
    void EndGroup();
    template <class T> T* RowValue(const std::string& name, int width);

    TForm* FWindow;
    TGroupBox* FGroup = nullptr;
    int FGroupTop = 0;
    int FGroupRight = 0; // widest row end of the current group
    int FBottom = 0;     // lowest group bottom so far
    int FRight = 0;      // widest group right so far
    int FRowTop = 0;
    std::vector<std::pair<int, TCheckBox*>> FBoxes;
};

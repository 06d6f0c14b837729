/*
 * Implements a tabbed page container. TPageControl keeps an ordered list of TTabSheet pages and
 * shows only the active one, while TPageControlWidget draws the tab headers and hit-tests them
 * itself. Layout() is the one source of tab geometry: painting, mouse hits, TabRect and
 * DisplayRect each recompute it from the shown tabs, the font, the width, FMultiLine and
 * FFirstTab. Sheets join and leave through SetPageControl or SetParent, which call InsertPage and
 * RemovePage, and tab visibility changes go through TabShown and TabHidden so the selection moves
 * to a shown tab. State changes end in Changed(), which realigns and repaints unless the control
 * is being destroyed.
 */
#include "vcl/ComCtrls.h"
#include "vcl/VclQt.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace {

// Margin around the tab rows and between the frame and the pages, as the
// Windows tab control leaves them.
constexpr int kTabMargin = 2;
// Inset of the page area from the control's sides and bottom; also its top when no tab row is
// shown.
constexpr int kPageInset = 4;
// Horizontal padding of a tab caption and the smallest tab.
constexpr int kTabPadding = 12;
constexpr int kMinTabWidth = 24;
// The two arrow buttons of a single tab line that does not fit.
constexpr int kScrollerSize = 16;

// Draws a one-pixel bevel, with top and left in the first colour and bottom and right in the
// second; callers pass a rect shrunk by one so the right and bottom lines land inside the area.
void Edge(QPainter& p, QRect r, QColor topLeft, QColor bottomRight) {
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

// Body of a page. Sheet stays null until the TTabSheet constructor sets it, and painting does
// nothing until then.
class TTabSheetWidget : public QWidget {
public:
    TTabSheet* Sheet = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!Sheet) return;
        QPainter p(this);
        p.fillRect(rect(), vclqt::ToQColor(Sheet->Color()));
    }
};

// Draws the frame, tabs and scroll arrows and turns mouse and key input into page changes, asking
// Pages->Layout() for fresh geometry every time.
class TPageControlWidget : public QWidget {
public:
    TPageControl* Pages = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!Pages) return;
        QPainter p(this);
        QColor face = vclqt::ToQColor(Pages->Color());
        QColor light = vclqt::ToQColor(clBtnHighlight);
        QColor shadow = vclqt::ToQColor(clBtnShadow);
        QColor dark = palette().color(QPalette::Shadow);
        p.fillRect(rect(), face);
        TPageControl::TabLayout layout = Pages->Layout();
        // The frame starts below the tab rows. For example, 2 rows of height 20 give frameTop 2 +
        // 40 = 42. With no shown tab there are no rows, so the frame fills the whole widget.
        int frameTop = layout.Rows > 0 ? kTabMargin + layout.Rows * Pages->RowHeight() : 0;
        QRect frame(0, frameTop, width(), height() - frameTop);
        // Outer bevel in highlight and dark shadow, then the inner bevel in face and shadow, one
        // pixel further in.
        Edge(p, frame.adjusted(0, 0, -1, -1), light, dark);
        Edge(p, frame.adjusted(1, 1, -2, -2), face, shadow);
        p.setFont(font());
        QColor text = vclqt::ToQColor(Pages->Font()->Color());
        const TPageControl::TabPlace* selected = nullptr;
        auto drawTab = [&](const TPageControl::TabPlace& t, bool active) {
            QRect r(t.Left, t.Top, t.Width, t.Height);
            // The selected tab grows 2 pixels left, right and up and 1 pixel down, so it overlaps
            // its neighbours and covers the frame line below it.
            if (active) r.adjust(-2, -2, 2, 1);
            p.fillRect(r, face);
            p.setPen(light);
            p.drawLine(r.left(), r.bottom(), r.left(), r.top() + 2);
            p.drawLine(r.left() + 2, r.top(), r.right() - 2, r.top());
            p.drawPoint(r.left() + 1, r.top() + 1);
            p.setPen(dark);
            p.drawLine(r.right(), r.top() + 2, r.right(), r.bottom());
            p.drawPoint(r.right() - 1, r.top() + 1);
            p.setPen(shadow);
            p.drawLine(r.right() - 1, r.top() + 2, r.right() - 1, r.bottom());
            p.setPen(Pages->Enabled() ? text : shadow);
            p.drawText(r.adjusted(2, 1, -2, 0), Qt::AlignCenter | Qt::TextSingleLine,
                       vclqt::ToQ(t.Page->Caption()));
        };
        // Unselected tabs are drawn first and the selected one last, so its enlarged rect lies on
        // top.
        for (const auto& t : layout.Tabs) {
            if (t.Page == Pages->ActivePage())
                selected = &t;
            else
                drawTab(t, false);
        }
        if (selected) drawTab(*selected, true);
        if (layout.Scrollers) {
            // The two arrow buttons sit at the right end of the first row. mousePressEvent
            // computes the same x, so the drawing and the hit test agree.
            int x = width() - 2 * kScrollerSize - kTabMargin;
            for (int i = 0; i < 2; ++i) {
                QRect b(x + i * kScrollerSize, kTabMargin, kScrollerSize, kScrollerSize);
                p.fillRect(b, face);
                Edge(p, b.adjusted(0, 0, -1, -1), light, dark);
                p.setPen(text);
                p.setBrush(text);
                QPoint c = b.center();
                // d flips the triangle: -1 points the first button left, 1 points the second
                // right.
                int d = i == 0 ? -1 : 1;
                QPolygon arrow({QPoint(c.x() - 2 * d, c.y() - 4), QPoint(c.x() + 2 * d, c.y()),
                                QPoint(c.x() - 2 * d, c.y() + 4)});
                p.drawPolygon(arrow);
            }
        }
    }

    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages, from the page control or
    // any control on its pages.
    void keyPressEvent(QKeyEvent* e) override {
        bool ctrl = e->modifiers() & Qt::ControlModifier;
        if (Pages && Pages->CanDispatch() && ctrl &&
            (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)) {
            // The form offers the key to its controls from the outside in, so
            // of nested page controls the outermost turns; an inner one (a
            // port selector on a window's page) passes it on.
            for (QWidget* w = parentWidget(); w && !w->isWindow(); w = w->parentWidget())
                if (dynamic_cast<TPageControlWidget*>(w)) return e->ignore();
            // Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift held; either means
            // turning back.
            bool back = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
            Pages->SelectNextPage(!back);
            return;
        }
        QWidget::keyPressEvent(e);
    }

    void mousePressEvent(QMouseEvent* e) override {
        // Only left clicks count, and nothing happens while the control cannot dispatch events.
        if (!Pages || e->button() != Qt::LeftButton || !Pages->CanDispatch()) return;
        QPoint pos = e->position().toPoint();
        TPageControl::TabLayout layout = Pages->Layout();
        if (layout.Scrollers) {
            int x = width() - 2 * kScrollerSize - kTabMargin;
            QRect left(x, kTabMargin, kScrollerSize, kScrollerSize);
            QRect right(x + kScrollerSize, kTabMargin, kScrollerSize, kScrollerSize);
            // The arrows are tested before the tabs, so a tab that reaches under them does not
            // take the click.
            if (left.contains(pos)) return Pages->ScrollTabs(-1);
            if (right.contains(pos)) return Pages->ScrollTabs(1);
        }
        for (const auto& t : layout.Tabs)
            if (QRect(t.Left, t.Top, t.Width, t.Height).contains(pos)) return Pages->UserSelect(t.Page);
    }
};

// ----------------------------------------------------------------- TTabSheet

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner, vclqt::NewWidget<TTabSheetWidget>()) {
    static_cast<TTabSheetWidget*>(Widget())->Sheet = this;
    // A new sheet starts hidden; SetActivePage shows it when it becomes the active page.
    SetVisible(false);
    SetAlign(alClient);
}

TTabSheet::~TTabSheet() {
    BeginDestroy();
    // Leaving the control lets it choose another active page and recompute its tabs.
    if (FPageControl) FPageControl->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* pageControl) {
    // Assigning the current control again does nothing, so the page is never inserted twice.
    if (pageControl == FPageControl) return;
    if (FPageControl) FPageControl->RemovePage(this);
    if (pageControl) {
        // The qualified call skips this class's SetParent override, which would route back here.
        // The sheet becomes a child before InsertPage, which may make it the active page.
        TControl::SetParent(pageControl);
        pageControl->InsertPage(this);
    } else {
        TControl::SetParent(nullptr);
    }
}

void TTabSheet::SetParent(TWinControl* parent) {
    // Parenting a sheet to a page control makes it one of that control's pages. Any other parent
    // first takes it out of its current page control.
    if (auto* pages = dynamic_cast<TPageControl*>(parent)) return SetPageControl(pages);
    if (FPageControl) FPageControl->RemovePage(this);
    TControl::SetParent(parent);
}

void TTabSheet::SetCaption(const std::string& caption) {
    if (caption == FCaption) return;
    FCaption = caption;
    // A new caption can change the tab widths and row count, so the layout is redone.
    if (FPageControl) FPageControl->Changed();
}

void TTabSheet::SetTabVisible(bool v) {
    if (v == FTabVisible) return;
    // TabIndex is read before the flag changes, because a hidden tab reports -1 and TabHidden
    // needs the old position to choose a neighbour.
    int oldTabIndex = TabIndex();
    FTabVisible = v;
    if (!FPageControl) return;
    if (v)
        FPageControl->TabShown(this);
    else
        FPageControl->TabHidden(this, oldTabIndex);
}

int TTabSheet::PageIndex() const {
    if (!FPageControl) return -1;
    const auto& pages = FPageControl->FPages;
    // The position counts all pages, hidden tabs included. InsertPage and RemovePage keep FPages
    // and FPageControl in step, so the search finds this page.
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int index) {
    if (!FPageControl) return;
    auto& pages = FPageControl->FPages;
    // The target index is clamped to a valid position, then the page is erased and reinserted. For
    // pages A,B,C, moving A to 2: erasing gives B,C and inserting at 2 gives B,C,A.
    index = std::clamp(index, 0, static_cast<int>(pages.size()) - 1);
    pages.erase(pages.begin() + PageIndex());
    pages.insert(pages.begin() + index, this);
    FPageControl->Changed();
}

// Position among shown tabs only. For pages A (shown), B (hidden) and C (shown), C has tab index 1
// but page index 2. A hidden tab, or a sheet without a control, gives -1.
int TTabSheet::TabIndex() const {
    if (!FPageControl || !FTabVisible) return -1;
    int index = 0;
    for (TTabSheet* p : FPageControl->FPages) {
        if (p == this) return index;
        if (p->FTabVisible) ++index;
    }
    return -1;
}

// -------------------------------------------------------------- TPageControl

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner, vclqt::NewWidget<TPageControlWidget>()) {
    static_cast<TPageControlWidget*>(Widget())->Pages = this;
    SetTabStop(true);
    Widget()->setFocusPolicy(Qt::StrongFocus);
    // Default bounds when the control is created; setting them also runs Changed.
    SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() {
    BeginDestroy();
    // The pages go with the children; they must not call back in here.
    for (TTabSheet* p : FPages)
        p->FPageControl = nullptr;
    FPages.clear();
    FActivePage = nullptr;
}

TTabSheet* TPageControl::Pages(int index) const {
    if (index < 0 || index >= PageCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FPages[static_cast<size_t>(index)];
}

void TPageControl::SetActivePage(TTabSheet* page) {
    // A page of another control is ignored. Null clears the selection and hides the old page.
    if (page && page->FPageControl != this) return;
    if (page == FActivePage) return;
    TTabSheet* old = FActivePage;
    FActivePage = page;
    if (page) {
        // The new page is shown and raised above its siblings before the old one is hidden.
        page->SetVisible(true);
        page->BringToFront();
    }
    if (old) old->SetVisible(false);
    // In single-line mode, FFirstTab scrolls so the new active tab is in view.
    if (page) ScrollTabIntoView(page);
    Invalidate();
}

// Adjusts FFirstTab only in single-line mode. A tab left of the first shown tab becomes the first;
// otherwise FFirstTab advances one at a time, recomputing Layout each step, until the tab is
// placed.
void TPageControl::ScrollTabIntoView(TTabSheet* page) {
    int index = page->TabIndex();
    if (FMultiLine || index < 0) return;
    if (index < FFirstTab) FFirstTab = index;
    auto inView = [&] {
        for (const TabPlace& t : Layout().Tabs)
            if (t.Page == page) return true;
        return false;
    };
    // The loop ends at index at the latest, where the tab is drawn first in its line.
    while (FFirstTab < index && !inView())
        ++FFirstTab;
}

void TPageControl::SetActivePageIndex(int index) {
    // An out-of-range index clears the selection instead of throwing.
    SetActivePage(index >= 0 && index < PageCount() ? FPages[static_cast<size_t>(index)] : nullptr);
}

std::vector<TTabSheet*> TPageControl::ShownTabs() const {
    std::vector<TTabSheet*> tabs;
    for (TTabSheet* p : FPages)
        if (p->FTabVisible) tabs.push_back(p);
    return tabs;
}

int TPageControl::TabIndex() const {
    return FActivePage ? FActivePage->TabIndex() : -1;
}

void TPageControl::SetTabIndex(int index) {
    auto tabs = ShownTabs();
    // Out-of-range indexes are ignored, so the selection stays as it was.
    if (index >= 0 && index < static_cast<int>(tabs.size())) SetActivePage(tabs[static_cast<size_t>(index)]);
}

// Cyclic search from current in either direction, optionally skipping hidden tabs.
TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool forward, bool checkTabVisible) const {
    int n = PageCount();
    if (n == 0) return nullptr;
    auto it = std::find(FPages.begin(), FPages.end(), current);
    // When current is not a page (for example null), the start lies just before the first
    // candidate. Going forward with n = 3, start is 2 and the first step lands on 0; going back,
    // start is 0 and the first step lands on 2.
    int start = it == FPages.end() ? (forward ? n - 1 : 0) : static_cast<int>(it - FPages.begin());
    int i = start;
    // At most n steps, so current itself is the last candidate. With no other eligible page, the
    // search can return current.
    for (int step = 0; step < n; ++step) {
        i = forward ? (i + 1) % n : (i + n - 1) % n;
        TTabSheet* p = FPages[static_cast<size_t>(i)];
        if (!checkTabVisible || p->FTabVisible) return p;
    }
    return nullptr;
}

void TPageControl::SelectNextPage(bool forward, bool checkTabVisible) {
    TTabSheet* next = FindNextPage(FActivePage, forward, checkTabVisible);
    if (next) UserSelect(next);
}

void TPageControl::UserSelect(TTabSheet* page) {
    if (!page || page == FActivePage) return;
    SetActivePage(page);
    // Only user-driven changes fire OnChange; SetActivePage alone does not.
    if (OnChange) vclqt::Guarded([this] { OnChange(this); });
}

void TPageControl::ScrollTabs(int delta) {
    int n = static_cast<int>(ShownTabs().size());
    // FFirstTab stays within the shown tabs, 0 to n-1, and stays 0 when there are none.
    FFirstTab = std::clamp(FFirstTab + delta, 0, std::max(0, n - 1));
    Invalidate();
}

void TPageControl::InsertPage(TTabSheet* page) {
    // New pages go to the end. A page with a shown tab may become active through TabShown.
    FPages.push_back(page);
    page->FPageControl = this;
    if (page->FTabVisible)
        TabShown(page);
    else
        Changed();
}

void TPageControl::RemovePage(TTabSheet* page) {
    auto it = std::find(FPages.begin(), FPages.end(), page);
    if (it == FPages.end()) return;
    // The successor is found before erasing, since FindNextPage needs the page still in the list.
    // If the search wraps back to the page itself, no other tab is shown and nothing gets
    // selected.
    TTabSheet* next = page == FActivePage ? FindNextPage(page, true, true) : FActivePage;
    if (next == page) next = nullptr;
    FPages.erase(it);
    page->FPageControl = nullptr;
    if (page == FActivePage) {
        FActivePage = nullptr;
        // While the control itself is being destroyed, no other page is activated.
        if (!Destroying()) SetActivePage(next);
    }
    if (!Destroying()) Changed();
}

void TPageControl::TabShown(TTabSheet* page) {
    // The first tab shown in a control without a selected tab gets selected.
    if (TabIndex() < 0) SetActivePage(page);
    Changed();
}

void TPageControl::TabHidden(TTabSheet* page, int oldTabIndex) {
    if (page == FActivePage && oldTabIndex >= 0) {
        auto tabs = ShownTabs();
        // Selects the tab that now holds the hidden tab's old position, or the last tab if it was
        // last. For shown A,B,C: hiding B (old 1) leaves A,C and selects C; hiding C (old 2)
        // leaves A,B and selects B; hiding the only tab selects nothing.
        int index = std::min(oldTabIndex, static_cast<int>(tabs.size()) - 1);
        SetActivePage(index >= 0 ? tabs[static_cast<size_t>(index)] : nullptr);
    }
    Changed();
}

void TPageControl::Changed() {
    if (Destroying()) return;
    Realign();
    Invalidate();
}

void TPageControl::SetMultiLine(bool v) {
    if (v == FMultiLine) return;
    FMultiLine = v;
    Changed();
}

void TPageControl::SetTabHeight(int h) {
    // Negative heights become 0, which means the row height comes from the font.
    h = std::max(0, h);
    if (h == FTabHeight) return;
    FTabHeight = h;
    Changed();
}

void TPageControl::SetBounds(int left, int top, int width, int height) {
    TWinControl::SetBounds(left, top, width, height);
    // Another width can change the number of tab rows.
    Changed();
}

void TPageControl::ApplyFont() {
    TWinControl::ApplyFont();
    Changed();
}

int TPageControl::RowHeight() const {
    if (FTabHeight > 0) return FTabHeight;
    // Automatic height: the font's line height plus 7 pixels.
    return QFontMetrics(Widget()->font()).height() + 7;
}

int TPageControl::RowCount() const {
    return Layout().Rows;
}

TRect TPageControl::TabRect(int index) const {
    auto tabs = ShownTabs();
    // Gives the rect of a shown tab, or an empty rect when the index is out of range or the tab is
    // not placed (scrolled off, or under the arrows).
    if (index < 0 || index >= static_cast<int>(tabs.size())) return {};
    for (const auto& t : Layout().Tabs)
        if (t.Page == tabs[static_cast<size_t>(index)])
            return {t.Left, t.Top, t.Left + t.Width, t.Top + t.Height};
    return {};
}

TRect TPageControl::DisplayRect() const {
    int rows = RowCount();
    // For 1 row of height 20, top is 2 + 20 + 2 = 24. With no shown tabs, the page area starts at
    // kPageInset.
    int top = rows > 0 ? kTabMargin + rows * RowHeight() + kTabMargin : kPageInset;
    // max() keeps right >= left and bottom >= top when the control is tiny.
    return {kPageInset, top, std::max(kPageInset, Width() - kPageInset),
            std::max(top, Height() - kPageInset)};
}

// Places each shown tab at its caption width, wrapping into rows in multi-line mode. It then
// stretches wrapped rows, moves the selected row next to the pages, and offsets tabs by the margin
// and their row's height.
TPageControl::TabLayout TPageControl::Layout() const {
    TabLayout layout;
    auto tabs = ShownTabs();
    if (tabs.empty()) return layout;
    QFontMetrics fm(Widget()->font());
    int h = RowHeight();
    // Width available for tabs, at least 1.
    int room = std::max(1, Width() - 2 * kTabMargin);
    std::vector<std::vector<TabPlace>> rows(1);
    int x = 0;
    // Single-line layouts start at FFirstTab, clamped to the last shown tab; multi-line layouts
    // always start at 0.
    int first = FMultiLine ? 0 : std::min(FFirstTab, static_cast<int>(tabs.size()) - 1);
    for (size_t i = static_cast<size_t>(first); i < tabs.size(); ++i) {
        int w = std::max(kMinTabWidth, fm.horizontalAdvance(vclqt::ToQ(tabs[i]->FCaption)) + kTabPadding);
        // A row wraps only if it already holds a tab (x > 0), so a tab wider than the room gets
        // its own row instead of leaving an empty one.
        if (FMultiLine && x > 0 && x + w > room) {
            rows.emplace_back();
            x = 0;
        }
        rows.back().push_back({tabs[i], x, 0, w, h});
        x += w;
    }
    if (FMultiLine && rows.size() > 1) {
        // Full rows are stretched to the width, and the row of the selected
        // tab moves next to the pages, as Windows draws them.
        for (auto& row : rows) {
            // Spreads the leftover width over the row's tabs, the first ones taking the remainder.
            // For room 100, used 90 and 3 tabs, extra 10 adds 4, 3 and 3, and the tabs shift by 0,
            // 4 and 7.
            int used = row.back().Left + row.back().Width;
            int extra = room - used;
            int n = static_cast<int>(row.size());
            int shift = 0;
            for (int i = 0; i < n; ++i) {
                int add = extra / n + (i < extra % n ? 1 : 0);
                row[static_cast<size_t>(i)].Left += shift;
                row[static_cast<size_t>(i)].Width += add;
                shift += add;
            }
        }
        // The row holding the active page is found so it can be moved.
        auto selected = std::find_if(rows.begin(), rows.end(), [this](const std::vector<TabPlace>& row) {
            return std::any_of(row.begin(), row.end(),
                               [this](const TabPlace& t) { return t.Page == FActivePage; });
        });
        // Rotates so the selected row ends up last, which gets the largest Top and so sits next to
        // the pages. Rows R0,R1,R2 with R0 selected become R1,R2,R0.
        if (selected != rows.end()) std::rotate(rows.begin(), selected + 1, rows.end());
    }
    // Arrows appear when tabs are scrolled off to the left or the line is wider than the room.
    if (!FMultiLine) layout.Scrollers = first > 0 || x > room;
    layout.Rows = static_cast<int>(rows.size());
    for (size_t r = 0; r < rows.size(); ++r)
        for (TabPlace t : rows[r]) {
            t.Left += kTabMargin;
            t.Top = kTabMargin + static_cast<int>(r) * h;
            // Tabs whose left edge reaches the arrow area are dropped from the layout, so they are
            // neither drawn nor clickable.
            if (layout.Scrollers && t.Left >= Width() - 2 * kScrollerSize - kTabMargin) continue;
            layout.Tabs.push_back(t);
        }
    return layout;
}

/*
 * Implements the status bar and the list view on top of Qt widgets. The status bar paints itself
 * through TStatusBarWidget, either as one simple cell or as a row of panels, and every panel
 * change repaints it. The list view is a QTableView whose TListViewModel reads captions and
 * subitems from the TListItems each time a cell is drawn. Items appended while the table is shown
 * or inside BeginUpdate are held after FAttached, hidden from the model, until Flush attaches them
 * in one batch; Flush runs from a timer, from EndUpdate, or before any selection, focus, scroll or
 * non-append insert. Selection-model changes become OnChange and OnSelectItem calls, which are
 * muted while FQuietSelection is nonzero during Delete and Clear.
 */
#include "vcl/ComCtrls.h"

#include "vcl/ExtCtrls.h"
#include "vcl/VclQt.h"

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QString>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <memory>
#include <set>

namespace {

// Message for the EListError that the panel, column and item collections throw on a bad index.
std::string OutOfBounds(int index) {
    return "List index out of bounds (" + std::to_string(index) + ")";
}

// Padding the list-view header adds around a caption or cell text.
constexpr int kColumnPadding = 12;

// Longest time a row appended to a shown list view waits to be drawn.
constexpr int kRowFlushMs = 40;
// The same for rows that land below a full view: they change only its
// scroll bar, and no eye follows rows that come faster than this.
constexpr int kRowBelowViewFlushMs = 250;

} // namespace

// Bar is set by TStatusBar's constructor right after the widget is made; while it is null,
// paintEvent draws nothing.
class TStatusBarWidget : public QWidget {
public:
    TStatusBar* Bar = nullptr;

protected:
    // Each cell is drawn as a sunken bevel, with shadow on the top and left and highlight on the
    // bottom and right, and its text inset 3 px horizontally and 1 px vertically.
    void paintEvent(QPaintEvent*) override {
        if (!Bar) return;
        QPainter p(this);
        p.fillRect(rect(), vclqt::ToQColor(Bar->Color()));
        p.setFont(font());
        QColor shadow = vclqt::ToQColor(clBtnShadow);
        QColor light = vclqt::ToQColor(clBtnHighlight);
        QColor text = vclqt::ToQColor(Bar->Font()->Color());
        auto cell = [&](QRect r, const std::string& s, TAlignment a) {
            p.setPen(shadow);
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(light);
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
            p.setPen(text);
            Qt::Alignment h = a == taCenter         ? Qt::AlignHCenter
                              : a == taRightJustify ? Qt::AlignRight
                                                    : Qt::AlignLeft;
            p.drawText(r.adjusted(3, 1, -3, -1), static_cast<int>(h | Qt::AlignVCenter), vclqt::ToQ(s));
        };
        // Leaves a 2 px strip free at the top and trims 1 px on the right and bottom so the bevel
        // lines stay inside the widget.
        QRect all = rect().adjusted(0, 2, -1, -1);
        if (Bar->FSimplePanel) {
            cell(all, Bar->FSimpleText, taLeftJustify);
            return;
        }
        int x = 0;
        int n = Bar->FPanels.Count();
        for (int i = 0; i < n; ++i) {
            TStatusPanel* panel = Bar->FPanels.Items(i);
            // The last panel ignores its Width and reaches the bar's right edge. Example: widths
            // 50, 80 and 30 on a 200 px bar give x 0–49, 52–131 and 134–198, with a 2 px gap after
            // each panel.
            int right = i == n - 1 ? all.right() : x + panel->Width() - 1;
            // A panel 0 or 1 px wide, or a last panel that starts past the edge, is not drawn, but
            // x still advances by its width plus the gap.
            if (right > x)
                cell(QRect(QPoint(x, all.top()), QPoint(right, all.bottom())), panel->Text(),
                     panel->Alignment());
            x += panel->Width() + 2;
        }
    }
};

// ------------------------------------------------------------------ TStatusBar

void TStatusPanel::SetText(const std::string& text) {
    // Identical text skips the repaint; the width and alignment setters below always invalidate.
    if (text == FText) return;
    FText = text;
    FBar->Invalidate();
}

void TStatusPanel::SetWidth(int w) {
    FWidth = w;
    FBar->Invalidate();
}

void TStatusPanel::SetAlignment(TAlignment a) {
    FAlignment = a;
    FBar->Invalidate();
}

// Linear search by identity; returns -1 when the panel is no longer in the bar's list.
int TStatusPanel::Index() const {
    auto& items = FBar->Panels()->FItems;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == this) return static_cast<int>(i);
    return -1;
}

// Throws EListError for any index outside 0..Count()-1.
TStatusPanel* TStatusPanels::Items(int index) const {
    if (index < 0 || index >= Count()) throw EListError(OutOfBounds(index));
    return FItems[static_cast<size_t>(index)].get();
}

// The list owns each panel through unique_ptr, so a pointer returned here dangles once Delete or
// Clear removes that panel.
TStatusPanel* TStatusPanels::Add() {
    FItems.push_back(std::unique_ptr<TStatusPanel>(new TStatusPanel(FBar)));
    FBar->Invalidate();
    return FItems.back().get();
}

void TStatusPanels::Delete(int index) {
    // Called only to validate the index, so a bad index throws before anything is erased.
    Items(index);
    FItems.erase(FItems.begin() + index);
    FBar->Invalidate();
}

void TStatusPanels::Clear() {
    FItems.clear();
    FBar->Invalidate();
}

// Defaults to 150×19 pixels, docked to the bottom of its parent.
TStatusBar::TStatusBar(TComponent* AOwner) : TWinControl(AOwner, vclqt::NewWidget<TStatusBarWidget>()) {
    static_cast<TStatusBarWidget*>(Widget())->Bar = this;
    SetBounds(0, 0, 150, 19);
    SetAlign(alBottom);
}

void TStatusBar::SetSimplePanel(bool v) {
    FSimplePanel = v;
    Invalidate();
}

void TStatusBar::SetSimpleText(const std::string& text) {
    FSimpleText = text;
    Invalidate();
}

void TStatusBar::SetSizeGrip(bool v) {
    FSizeGrip = v;
}

// ----------------------------------------------------------------- TListColumn

void TListColumn::SetCaption(const std::string& caption) {
    FCaption = caption;
    // Caption and alignment changes rebuild every column, while a width change goes straight to
    // ApplyColumnWidth, which also accepts -1 and -2.
    FView->RebuildColumns();
}

void TListColumn::SetWidth(int w) {
    FView->ApplyColumnWidth(this, w);
}

void TListColumn::SetAlignment(TAlignment a) {
    FAlignment = a;
    FView->RebuildColumns();
}

// Returns -1 once the column has been removed from the view's list.
int TListColumn::Index() const {
    auto& items = FView->FColumns.FItems;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == this) return static_cast<int>(i);
    return -1;
}

TListColumn* TListColumns::Items(int index) const {
    if (index < 0 || index >= Count()) throw EListError(OutOfBounds(index));
    return FItems[static_cast<size_t>(index)].get();
}

// Columns are owned through unique_ptr and destroyed by Delete and Clear.
TListColumn* TListColumns::Add() {
    FItems.push_back(std::unique_ptr<TListColumn>(new TListColumn(FView)));
    FView->RebuildColumns();
    return FItems.back().get();
}

void TListColumns::Delete(int index) {
    Items(index);
    FItems.erase(FItems.begin() + index);
    FView->RebuildColumns();
}

void TListColumns::Clear() {
    FItems.clear();
    FView->RebuildColumns();
}

// -------------------------------------------------------------- TListViewModel

// Rows are the attached items, columns the list's columns; texts are read
// from the items when the view draws them.
class TListViewModel : public QAbstractTableModel {
public:
    explicit TListViewModel(TListView* view) : FView(view) {}

    int rowCount(const QModelIndex& parent) const override {
        // Only attached items are rows: items appended while deferring sit beyond FAttached until
        // Flush. After Detach, FView is null and the model has no rows.
        return parent.isValid() || !FView ? 0 : FView->FItems.FAttached;
    }
    // FColumns starts at 1, and RebuildColumns never sets it below 1, so a list view with no
    // columns still shows captions in a single column.
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : FColumns; }

    QVariant data(const QModelIndex& index, int role) const override {
        // The tooltip carries the cell text only when CutCellHint finds it cut off.
        if (role == Qt::ToolTipRole && FView && index.isValid() && index.row() < FView->FItems.FAttached) {
            const QString hint = FView->CutCellHint(index.row(), index.column());
            return hint.isEmpty() ? QVariant() : QVariant(hint);
        }
        if (role != Qt::DisplayRole || !FView || !index.isValid() || index.row() >= FView->FItems.FAttached)
            return {};
        const TListItem* item = FView->FItems.FItems[static_cast<size_t>(index.row())].get();
        const int column = index.column();
        const TFontCharset charset = FView->Font()->Charset();
        // Column 0 shows the caption and column k shows subitem k-1. Example: an item with two
        // subitems shows an empty cell in column 3.
        if (column == 0) return vclqt::ToQ(item->FCaption, charset);
        if (column - 1 < item->FSubItems.Count()) return vclqt::ToQ(item->FSubItems[column - 1], charset);
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // Sections past the defined columns, such as the single fallback column when there are
        // none, get no header text.
        if (orientation != Qt::Horizontal || !FView || section >= FView->FColumns.Count()) return {};
        const TListColumn* c = FView->FColumns.Items(section);
        if (role == Qt::DisplayRole) return vclqt::ToQ(c->Caption());
        if (role == Qt::TextAlignmentRole) {
            Qt::Alignment a = c->Alignment() == taCenter         ? Qt::AlignHCenter
                              : c->Alignment() == taRightJustify ? Qt::AlignRight
                                                                 : Qt::AlignLeft;
            return QVariant::fromValue(a | Qt::AlignVCenter);
        }
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    // Adds or removes columns only at the end, inside the begin/end pairs Qt requires, so existing
    // sections keep their state. Example: going from 3 to 5 inserts columns 3..4. The header is
    // re-announced in every case, because captions or alignment can change while the count stays
    // the same.
    void SetColumnCount(int n) {
        if (n > FColumns) {
            beginInsertColumns(QModelIndex(), FColumns, n - 1);
            FColumns = n;
            endInsertColumns();
        } else if (n < FColumns) {
            beginRemoveColumns(QModelIndex(), n, FColumns - 1);
            FColumns = n;
            endRemoveColumns();
        }
        emit headerDataChanged(Qt::Horizontal, 0, FColumns - 1);
    }

    // Repaints every column of the row, reporting a DisplayRole change only.
    void RowChanged(int row) { emit dataChanged(index(row, 0), index(row, FColumns - 1), {Qt::DisplayRole}); }

    // Rows about to be attached, inserted, removed, or all replaced.
    void BeginInsert(int first, int last) { beginInsertRows(QModelIndex(), first, last); }
    void EndInsert() { endInsertRows(); }
    void BeginRemove(int row) { beginRemoveRows(QModelIndex(), row, row); }
    void EndRemove() { endRemoveRows(); }
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }

    // After the reset FView is null, so every query answers empty; the list view's destructor
    // calls this because the widget and this model may outlive it.
    void Detach() {
        beginResetModel();
        FView = nullptr;
        endResetModel();
    }

private:
    TListView* FView;
    int FColumns = 1;
};

// ------------------------------------------------------------------- TListItem

TListItem::TListItem(TListView* view) : FView(view) {
    // Any change to the subitems repaints the item's row and raises OnChange with ctText.
    FSubItems.ChangeHook = [this] { UpdateCells(); };
}

TListItem::~TListItem() {
    // Cleared before the members are destroyed, so the hook can no longer call UpdateCells on this
    // item.
    FSubItems.ChangeHook = nullptr;
}

// Attached means the row is already visible to the model and the slot at FIndex still holds this
// very item.
bool TListItem::Attached() const {
    return FIndex < FView->FItems.FAttached &&
           FView->FItems.FItems[static_cast<size_t>(FIndex)].get() == this;
}

void TListItem::SetCaption(const std::string& caption) {
    FCaption = caption;
    // Only attached rows are announced to the model; a pending row is read fresh when Flush
    // attaches it. OnChange fires in both cases.
    if (Attached()) FView->FModel->RowChanged(FIndex);
    FView->ItemChanged(this, ctText);
}

void TListItem::UpdateCells() {
    if (Attached()) FView->FModel->RowChanged(FIndex);
    FView->ItemChanged(this, ctText);
}

// An unattached item is never selected, since its row does not exist in the model yet.
bool TListItem::Selected() const {
    return Attached() && FView->FTable->selectionModel()->isRowSelected(FIndex, QModelIndex());
}

void TListItem::SetSelected(bool v) {
    // Flushes first so the item's row exists before it is selected; SetFocused and MakeVisible do
    // the same.
    FView->FItems.Flush();
    if (v == Selected()) return;
    const QModelIndex index = FView->FModel->index(FIndex, 0);
    // In single-select mode, selecting also makes this the current row and clears any other
    // selection. In multi-select mode, or when deselecting, only this row's state changes and the
    // current row stays put.
    if (v && !FView->FMultiSelect)
        FView->FTable->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                    QItemSelectionModel::Rows);
    else
        FView->FTable->selectionModel()->select(
            index,
            (v ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | QItemSelectionModel::Rows);
}

bool TListItem::Focused() const {
    const QModelIndex current = FView->FTable->currentIndex();
    return Attached() && current.isValid() && current.row() == FIndex;
}

void TListItem::SetFocused(bool v) {
    FView->FItems.Flush();
    // Passing false does nothing: the current index is not cleared.
    if (v)
        FView->FTable->selectionModel()->setCurrentIndex(FView->FModel->index(FIndex, 0),
                                                         QItemSelectionModel::NoUpdate);
}

void TListItem::MakeVisible() {
    FView->FItems.Flush();
    FView->FTable->scrollTo(FView->FModel->index(FIndex, 0));
}

void TListItem::Delete() {
    FView->FItems.Delete(FIndex);
}

TListItem* TListItems::Item(int index) const {
    if (index < 0 || index >= Count()) throw EListError(OutOfBounds(index));
    return FItems[static_cast<size_t>(index)].get();
}

TListItem* TListItems::Add() {
    return Insert(Count());
}

// Only an append while deferring (inside BeginUpdate or while the table is visible) is held back.
// Any other insert flushes first so the model's row numbers match FItems. Example: with 3 attached
// and 2 pending, Insert(1) attaches rows 3–4, then inserts at 1, and FAttached becomes 6.
TListItem* TListItems::Insert(int index) {
    if (index < 0 || index > Count()) throw EListError(OutOfBounds(index));
    const bool defer = index == Count() && Deferring();
    if (!defer) Flush();
    auto* item = new TListItem(FView);
    if (defer) {
        FItems.insert(FItems.begin() + index, std::unique_ptr<TListItem>(item));
        Renumber(index);
        // The timer starts only outside BeginUpdate, since EndUpdate flushes anyway, and only if
        // it is not already running. A burst of appends is therefore flushed one interval after
        // its first append, not its last.
        if (FUpdateCount == 0 && !FView->FFlushTimer->Enabled()) {
            const QWidget* viewport = FView->FTable->viewport();
            // The view counts as full when its bottom pixel line falls on a row; rows added then
            // only extend the scroll bar and can wait longer.
            const bool full = FView->FTable->rowAt(viewport->height() - 1) >= 0;
            FView->FFlushTimer->SetInterval(full ? kRowBelowViewFlushMs : kRowFlushMs);
            FView->FFlushTimer->SetEnabled(true);
        }
        return item;
    }
    // A direct insert is wrapped in the model's insert notification, so the view shifts the rows
    // below it.
    FView->FModel->BeginInsert(index, index);
    FItems.insert(FItems.begin() + index, std::unique_ptr<TListItem>(item));
    ++FAttached;
    Renumber(index);
    FView->FModel->EndInsert();
    return item;
}

void TListItems::Delete(int index) {
    // Validates the index first, throwing EListError before anything is flushed or removed.
    Item(index);
    Flush();
    // Deleting an item reports no selection change, as in the native list view.
    ++FView->FQuietSelection;
    FView->FModel->BeginRemove(index);
    FItems.erase(FItems.begin() + index);
    // After the Flush above every item was attached, so the attached count equals the remaining
    // count.
    FAttached = Count();
    // Items after the deleted one move down by one position, and their FIndex must follow.
    Renumber(index);
    FView->FModel->EndRemove();
    --FView->FQuietSelection;
}

void TListItems::Clear() {
    // An empty list returns without resetting the model or stopping the timer.
    if (FItems.empty()) return;
    // A pending flush is cancelled since nothing will be left to attach; like Delete, the reset
    // reports no selection change.
    FView->FFlushTimer->SetEnabled(false);
    ++FView->FQuietSelection;
    FView->FModel->BeginReset();
    FAttached = 0;
    FItems.clear();
    FView->FModel->EndReset();
    --FView->FQuietSelection;
}

bool TListItems::Deferring() const {
    // A hidden table outside BeginUpdate does not defer: appends there are attached at once.
    return FUpdateCount > 0 || FView->FTable->isVisible();
}

void TListItems::Flush() {
    // Pending items are always the tail FAttached..Count()-1, so a single insert range attaches
    // all of them.
    if (FAttached >= Count()) return;
    FView->FFlushTimer->SetEnabled(false);
    FView->FModel->BeginInsert(FAttached, Count() - 1);
    FAttached = Count();
    FView->FModel->EndInsert();
}

// Keeps each item's FIndex equal to its position from `from` to the end; the cost is linear in
// that tail.
void TListItems::Renumber(int from) {
    for (size_t i = static_cast<size_t>(from); i < FItems.size(); ++i)
        FItems[i]->FIndex = static_cast<int>(i);
}

// Nested calls are counted. Only the outermost BeginUpdate stops painting, and only the matching
// EndUpdate flushes and repaints; an unmatched EndUpdate is ignored.
void TListItems::BeginUpdate() {
    if (FUpdateCount++ == 0) FView->FTable->setUpdatesEnabled(false);
}

void TListItems::EndUpdate() {
    if (FUpdateCount == 0) return;
    if (--FUpdateCount > 0) return;
    Flush();
    FView->FTable->setUpdatesEnabled(true);
}

// ------------------------------------------------------------------- TListView

TListView::TListView(TComponent* AOwner)
    : TWinControl(AOwner, vclqt::NewWidget<QTableView>()), FTable(static_cast<QTableView*>(Widget())) {
    InitColor(clWindow);
    SetTabStop(true);
    // The model is parented to the table, so Qt deletes it together with the widget; the
    // destructor detaches it first.
    FModel = new TListViewModel(this);
    FModel->setParent(FTable);
    FTable->setModel(FModel);
    FTable->setFocusPolicy(Qt::StrongFocus);
    FTable->setTabKeyNavigation(false);
    FTable->setCornerButtonEnabled(false);
    FTable->setShowGrid(false);
    FTable->setWordWrap(false);
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTable->setSelectionMode(QAbstractItemView::SingleSelection);
    FTable->setSortingEnabled(false);
    FTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Every row has the height of one line of text, as a tree view's.
    QHeaderView* rows = FTable->verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(0);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // Every row gets a fixed height of one font line plus 4 px.
    rows->setDefaultSectionSize(QFontMetrics(FTable->font()).height() + 4);
    QHeaderView* header = FTable->horizontalHeader();
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(0);
    header->setSectionsMovable(false);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The user widens a column by its divider and fits it to its cells by a
    // double-click there, as in a desktop list view; Width follows.
    QObject::disconnect(header, &QHeaderView::sectionHandleDoubleClicked, FTable, nullptr);
    // Double-click fitting applies only to defined columns; the fallback column shown when there
    // are none is left alone.
    QObject::connect(header, &QHeaderView::sectionHandleDoubleClicked, Bridge(), [this](int index) {
        if (index < FColumns.Count()) FitColumn(index);
    });
    QObject::connect(header, &QHeaderView::sectionResized, Bridge(), [this](int index, int, int size) {
        // A user drag writes the new size straight into FWidth, so the column's Width reports what
        // is on screen without going through ApplyColumnWidth.
        if (index < FColumns.Count()) FColumns.Items(index)->FWidth = size;
    });
    // Viewport events reach the bridge, and ExtraFilter passes them to ViewportFilter for mouse
    // moves and clicks on empty space.
    FTable->viewport()->installEventFilter(Bridge());
    FTable->viewport()->setMouseTracking(true);
    static_cast<TControlBridge*>(Bridge())->ExtraFilter = [this](QEvent* e) { return ViewportFilter(e); };
    SetBounds(0, 0, 250, 150);
    RebuildColumns();
    // The timer has no owner and the destructor deletes it. Each tick attaches the pending rows,
    // and Insert sets the interval for every burst.
    FFlushTimer = new TTimer(nullptr);
    FFlushTimer->SetEnabled(false);
    FFlushTimer->SetInterval(kRowFlushMs);
    FFlushTimer->OnTimer = [this](TObject*) { FItems.Flush(); };
    QObject::connect(FTable->selectionModel(), &QItemSelectionModel::selectionChanged, Bridge(),
                     [this](const QItemSelection& selected, const QItemSelection& deselected) {
                         // Muted during Delete and Clear and whenever dispatch is not allowed. Qt
                         // reports one index per cell, so the set reduces each range to distinct
                         // rows in ascending order.
                         if (FQuietSelection || !CanDispatch()) return;
                         auto rows = [](const QItemSelection& s) {
                             std::set<int> r;
                             for (const QModelIndex& i : s.indexes())
                                 r.insert(i.row());
                             return std::vector<int>(r.begin(), r.end());
                         };
                         SelectionChanged(rows(deselected), rows(selected));
                     });
}

TListView::~TListView() {
    // Marks the component as destroying before tearing anything down, so the teardown below
    // dispatches no events.
    BeginDestroy();
    FItems.Clear();
    // The widget may outlive this object for a while: its model then shows nothing.
    FModel->Detach();
    delete FFlushTimer;
    DetachWidget();
}

void TListView::SelectionChanged(const std::vector<int>& deselected, const std::vector<int>& selected) {
    std::vector<TListItem*> off;
    std::vector<TListItem*> on;
    // Rows beyond the item list are skipped rather than turned into items.
    for (int r : deselected)
        if (r < FItems.Count()) off.push_back(FItems.Item(r));
    for (int r : selected)
        if (r < FItems.Count()) on.push_back(FItems.Item(r));
    // Checks by pointer that the item is still in the list, since a handler may delete items
    // between notifications.
    auto alive = [this](TListItem* item) {
        for (auto& p : FItems.FItems)
            if (p.get() == item) return true;
        return false;
    };
    // A handler may destroy the list view itself: only the token is asked
    // whether it still lives.
    std::weak_ptr<void> self = AliveToken();
    // Checked again before every handler, because a handler may destroy the view, stop dispatch or
    // delete the item. All deselections are reported before any selection.
    auto usable = [&](TListItem* item) { return !self.expired() && CanDispatch() && alive(item); };
    auto fire = [&](TListItem* item, bool state) {
        if (!usable(item)) return;
        if (OnChange) vclqt::Guarded([&] { OnChange(this, item, ctState); });
        if (!usable(item)) return;
        if (OnSelectItem) vclqt::Guarded([&] { OnSelectItem(this, item, state); });
    };
    for (TListItem* item : off)
        fire(item, false);
    for (TListItem* item : on)
        fire(item, true);
}

void TListView::ItemChanged(TListItem* item, TItemChange change) {
    // Raised for text changes of any item, attached or not, whenever dispatch is allowed.
    if (OnChange && CanDispatch()) vclqt::Guarded([&] { OnChange(this, item, change); });
}

bool TListView::ViewportFilter(QEvent* event) {
    // The press is only observed: returning false lets the table handle the click after any
    // deselect.
    if (event->type() == QEvent::MouseButtonPress) {
        DeselectBesideRows(static_cast<QMouseEvent*>(event));
        return false;
    }
    if (event->type() != QEvent::MouseMove || !OnMouseMove) return false;
    auto* me = static_cast<QMouseEvent*>(event);
    // Moves reach the filter from the viewport and from the frame: the point
    // is taken from the screen position, the same for both.
    const QPoint p = FTable->mapFromGlobal(me->globalPosition().toPoint());
    // Builds the VCL shift state from the keyboard modifiers and the held mouse buttons.
    TShiftState shift = 0;
    const Qt::KeyboardModifiers mods = me->modifiers();
    if (mods & Qt::ShiftModifier) shift |= ssShift;
    if (mods & Qt::AltModifier) shift |= ssAlt;
    if (mods & Qt::ControlModifier) shift |= ssCtrl;
    const Qt::MouseButtons buttons = me->buttons();
    if (buttons & Qt::LeftButton) shift |= ssLeft;
    if (buttons & Qt::RightButton) shift |= ssRight;
    if (buttons & Qt::MiddleButton) shift |= ssMiddle;
    vclqt::Guarded([&] { OnMouseMove(this, shift, p.x(), p.y()); });
    return false;
}

void TListView::DeselectBesideRows(const QMouseEvent* press) {
    // A list view control drops its selection when the rows' empty space is
    // clicked; Qt's table keeps it. The press deselects, so the click that
    // follows finds no row selected.
    if (press->button() != Qt::LeftButton || (press->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)))
        return;
    const QPoint p = FTable->viewport()->mapFromGlobal(press->globalPosition().toPoint());
    if (!FTable->viewport()->rect().contains(p)) return; // the header or a scroll bar
    const QModelIndex index = FTable->indexAt(p);
    // A click on an attached row keeps the selection; space under pending rows counts as empty.
    if (index.isValid() && index.row() < FItems.FAttached) return;
    if (FTable->selectionModel()->hasSelection()) FTable->clearSelection();
}

// X and Y are in the table's coordinates, frame and header included; points that map outside the
// viewport, such as the header or a scroll bar, give null.
TListItem* TListView::GetItemAt(int X, int Y) const {
    const QPoint p = FTable->viewport()->mapFrom(FTable, QPoint(X, Y));
    if (!FTable->viewport()->rect().contains(p)) return nullptr;
    const QModelIndex index = FTable->indexAt(p);
    if (!index.isValid() || index.row() >= FItems.FAttached) return nullptr;
    return FItems.Item(index.row());
}

// The model gets max(n, 1) columns, then each column's stored width is applied again to its
// section.
void TListView::RebuildColumns() {
    const int n = FColumns.Count();
    FModel->SetColumnCount(std::max(n, 1));
    for (int i = 0; i < n; ++i)
        ApplyColumnWidth(FColumns.Items(i), FColumns.Items(i)->FWidth);
}

// Widest text in the column across all items, pending ones included, plus padding; 0 when the list
// is empty.
int TListView::WidestCell(int index) {
    QFontMetrics cells(FTable->font());
    const TFontCharset charset = Font()->Charset();
    int width = 0;
    for (auto& item : FItems.FItems) {
        QString text = index == 0                            ? vclqt::ToQ(item->Caption(), charset)
                       : index - 1 < item->FSubItems.Count() ? vclqt::ToQ(item->FSubItems[index - 1], charset)
                                                             : QString();
        width = std::max(width, cells.horizontalAdvance(text) + kColumnPadding);
    }
    return width;
}

// Fits the column to the larger of its widest cell and its caption.
void TListView::FitColumn(int index) {
    TListColumn* column = FColumns.Items(index);
    QFontMetrics header(FTable->horizontalHeader()->font());
    const int caption = header.horizontalAdvance(vclqt::ToQ(column->Caption())) + kColumnPadding;
    ApplyColumnWidth(column, std::max(WidestCell(index), caption));
}

QString TListView::CutCellHint(int row, int column) const {
    // The control's own hint, when it shows one, says more than a cell.
    if (ShowHint() && !Hint().empty()) return {};
    const QString text = FModel->index(row, column).data().toString();
    // The text counts as cut off when its width plus the style's focus-frame margin (plus 1) on
    // both sides exceeds the column. Example: margins of 4 and text 95 px wide in a 100 px column
    // give 103 > 100, so the hint is shown.
    const int margin = FTable->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, FTable) + 1;
    return QFontMetrics(FTable->font()).horizontalAdvance(text) + 2 * margin > FTable->columnWidth(column)
               ? text
               : QString();
}

// -1 asks for the widest cell and -2 for the caption width; for the last column, -2 also fills
// whatever width is left.
void TListView::ApplyColumnWidth(TListColumn* column, int requested) {
    int index = column->Index();
    int width = requested;
    if (requested == -1 || requested == -2) {
        QFontMetrics header(FTable->horizontalHeader()->font());
        width = 0;
        if (requested == -2) width = header.horizontalAdvance(vclqt::ToQ(column->Caption())) + kColumnPadding;
        if (requested == -1) width = WidestCell(index);
        // Example: a 300 px view with a 1 px frame and earlier columns of 100 and 80 px makes the
        // last column at least 300 - 2 - 180 = 118 px.
        if (requested == -2 && index == FColumns.Count() - 1) {
            int used = 0;
            for (int i = 0; i < index; ++i)
                used += FColumns.Items(i)->FWidth;
            // The widget's own size is not settled before it is shown.
            width = std::max(width, Width() - 2 * FTable->frameWidth() - used);
        }
    }
    // Negative results, including other negative requests, are clamped to 0.
    column->FWidth = std::max(0, width);
    // A zero-width column carries values the user does not see: its divider
    // does not open it.
    FTable->horizontalHeader()->setSectionResizeMode(index, column->FWidth == 0 ? QHeaderView::Fixed
                                                                                : QHeaderView::Interactive);
    FTable->horizontalHeader()->resizeSection(index, column->FWidth);
}

void TListView::SetRowSelect(bool v) {
    // The table view always selects and marks whole rows.
    FRowSelect = v;
}

// With HideSelection off, the inactive palette copies the active highlight colours, so the
// selection stays visible after focus leaves.
void TListView::SetHideSelection(bool v) {
    FHideSelection = v;
    QPalette pal = FTable->palette();
    if (!v) {
        pal.setColor(QPalette::Inactive, QPalette::Highlight,
                     pal.color(QPalette::Active, QPalette::Highlight));
        pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     pal.color(QPalette::Active, QPalette::HighlightedText));
    }
    FTable->setPalette(pal);
}

void TListView::SetGridLines(bool v) {
    FGridLines = v;
    FTable->setShowGrid(v);
}

void TListView::SetMultiSelect(bool v) {
    FMultiSelect = v;
    // Extended selection lets Ctrl and Shift clicks select several rows.
    FTable->setSelectionMode(v ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// Returns the lowest selected row, not the current one, or null when nothing is selected.
TListItem* TListView::Selected() const {
    int best = -1;
    for (const QModelIndex& i : FTable->selectionModel()->selectedIndexes())
        if (best < 0 || i.row() < best) best = i.row();
    return best >= 0 && best < FItems.Count() ? FItems.Item(best) : nullptr;
}

void TListView::SetSelected(TListItem* item) {
    // Flushes first so the item's row exists; a null item clears the selection but leaves the
    // current index as it is.
    FItems.Flush();
    if (!item) {
        FTable->clearSelection();
        return;
    }
    FTable->selectionModel()->setCurrentIndex(
        FModel->index(item->Index(), 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// selectedIndexes lists every cell, so rows are collected into a set to count each row once.
int TListView::SelCount() const {
    std::set<int> rows;
    for (const QModelIndex& i : FTable->selectionModel()->selectedIndexes())
        rows.insert(i.row());
    return static_cast<int>(rows.size());
}

int TListView::ItemIndex() const {
    TListItem* s = Selected();
    return s ? s->Index() : -1;
}

void TListView::SetItemIndex(int index) {
    // Any out-of-range index, including -1, clears the selection.
    if (index < 0 || index >= FItems.Count())
        SetSelected(nullptr);
    else
        SetSelected(FItems.Item(index));
}

TListItem* TListView::ItemFocused() const {
    const QModelIndex current = FTable->currentIndex();
    // The current row counts only while it is attached; otherwise the result is null.
    return current.isValid() && current.row() < FItems.FAttached ? FItems.Item(current.row()) : nullptr;
}

#include "vcl/ComCtrls.h"

#include "vcl/ExtCtrls.h"
#include "vcl/VclQt.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QTreeWidget>
#include <algorithm>
#include <memory>
#include <set>

namespace {

std::string OutOfBounds(int index) {
    return "List index out of bounds (" + std::to_string(index) + ")";
}

// Padding the list-view header adds around a caption or cell text.
constexpr int kColumnPadding = 12;

// Longest time a row appended to a shown list view waits to be drawn.
constexpr int kRowFlushMs = 40;

} // namespace

class TStatusBarWidget : public QWidget {
public:
    TStatusBar* Bar = nullptr;

protected:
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
        QRect all = rect().adjusted(0, 2, -1, -1);
        if (Bar->FSimplePanel) {
            cell(all, Bar->FSimpleText, taLeftJustify);
            return;
        }
        int x = 0;
        int n = Bar->FPanels.Count();
        for (int i = 0; i < n; ++i) {
            TStatusPanel* panel = Bar->FPanels.Items(i);
            int right = i == n - 1 ? all.right() : x + panel->Width() - 1;
            if (right > x)
                cell(QRect(QPoint(x, all.top()), QPoint(right, all.bottom())), panel->Text(),
                     panel->Alignment());
            x += panel->Width() + 2;
        }
    }
};

// ------------------------------------------------------------------ TStatusBar

void TStatusPanel::SetText(const std::string& text) {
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

int TStatusPanel::Index() const {
    auto& items = FBar->Panels()->FItems;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == this) return static_cast<int>(i);
    return -1;
}

TStatusPanel* TStatusPanels::Items(int index) const {
    if (index < 0 || index >= Count()) throw EListError(OutOfBounds(index));
    return FItems[static_cast<size_t>(index)].get();
}

TStatusPanel* TStatusPanels::Add() {
    FItems.push_back(std::unique_ptr<TStatusPanel>(new TStatusPanel(FBar)));
    FBar->Invalidate();
    return FItems.back().get();
}

void TStatusPanels::Delete(int index) {
    Items(index);
    FItems.erase(FItems.begin() + index);
    FBar->Invalidate();
}

void TStatusPanels::Clear() {
    FItems.clear();
    FBar->Invalidate();
}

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
    FView->RebuildColumns();
}

void TListColumn::SetWidth(int w) {
    FView->ApplyColumnWidth(this, w);
}

void TListColumn::SetAlignment(TAlignment a) {
    FAlignment = a;
    FView->RebuildColumns();
}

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

// ------------------------------------------------------------------- TListItem

TListItem::TListItem(TListView* view) : FView(view), FItem(new QTreeWidgetItem) {
    FItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    FSubItems.ChangeHook = [this] { UpdateCells(); };
}

TListItem::~TListItem() {
    FSubItems.ChangeHook = nullptr;
    delete FItem;
}

void TListItem::SetCaption(const std::string& caption) {
    FCaption = caption;
    FItem->setText(0, vclqt::ToQ(caption));
    FView->ItemChanged(this, ctText);
}

void TListItem::UpdateCells() {
    for (int i = 0; i < FSubItems.Count(); ++i)
        FItem->setText(i + 1, vclqt::ToQ(FSubItems[i]));
    for (int i = FSubItems.Count() + 1; i < FItem->columnCount(); ++i)
        FItem->setText(i, QString());
    FView->ItemChanged(this, ctText);
}

bool TListItem::Selected() const {
    return FItem->isSelected();
}

void TListItem::SetSelected(bool v) {
    FView->FItems.Flush();
    if (v == Selected()) return;
    if (v && !FView->FMultiSelect)
        FView->FTree->setCurrentItem(FItem, 0,
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        FItem->setSelected(v);
}

bool TListItem::Focused() const {
    return FView->FTree->currentItem() == FItem;
}

void TListItem::SetFocused(bool v) {
    FView->FItems.Flush();
    if (v) FView->FTree->setCurrentItem(FItem, 0, QItemSelectionModel::NoUpdate);
}

void TListItem::MakeVisible() {
    FView->FItems.Flush();
    FView->FTree->scrollToItem(FItem);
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

TListItem* TListItems::Insert(int index) {
    if (index < 0 || index > Count()) throw EListError(OutOfBounds(index));
    const bool defer = index == Count() && Deferring();
    if (!defer) Flush();
    auto* item = new TListItem(FView);
    FItems.insert(FItems.begin() + index, std::unique_ptr<TListItem>(item));
    Renumber(index);
    if (defer) {
        if (FUpdateCount == 0) FView->FFlushTimer->SetEnabled(true);
    } else {
        FView->FTree->insertTopLevelItem(index, item->FItem);
        ++FAttached;
    }
    return item;
}

void TListItems::Delete(int index) {
    Item(index);
    Flush();
    // Deleting an item reports no selection change, as in the native list view.
    ++FView->FQuietSelection;
    FItems.erase(FItems.begin() + index);
    FAttached = Count();
    --FView->FQuietSelection;
    Renumber(index);
}

void TListItems::Clear() {
    if (FItems.empty()) return;
    FView->FFlushTimer->SetEnabled(false);
    ++FView->FQuietSelection;
    // One reset of the tree: removing rows one by one costs a pass over the
    // rest each time.
    for (int i = 0; i < FAttached; ++i)
        FItems[static_cast<size_t>(i)]->FItem = nullptr;
    FView->FTree->clear();
    FAttached = 0;
    FItems.clear();
    --FView->FQuietSelection;
}

bool TListItems::Deferring() const {
    return FUpdateCount > 0 || FView->FTree->isVisible();
}

void TListItems::Flush() {
    if (FAttached >= Count()) return;
    FView->FFlushTimer->SetEnabled(false);
    QList<QTreeWidgetItem*> batch;
    batch.reserve(Count() - FAttached);
    for (size_t i = static_cast<size_t>(FAttached); i < FItems.size(); ++i)
        batch.append(FItems[i]->FItem);
    FView->FTree->insertTopLevelItems(FAttached, batch);
    FAttached = Count();
}

void TListItems::Renumber(int from) {
    for (size_t i = static_cast<size_t>(from); i < FItems.size(); ++i)
        FItems[i]->FIndex = static_cast<int>(i);
}

void TListItems::BeginUpdate() {
    if (FUpdateCount++ == 0) FView->FTree->setUpdatesEnabled(false);
}

void TListItems::EndUpdate() {
    if (FUpdateCount == 0) return;
    if (--FUpdateCount > 0) return;
    Flush();
    FView->FTree->setUpdatesEnabled(true);
}

// ------------------------------------------------------------------- TListView

TListView::TListView(TComponent* AOwner)
    : TWinControl(AOwner, vclqt::NewWidget<QTreeWidget>()), FTree(static_cast<QTreeWidget*>(Widget())) {
    InitColor(clWindow);
    SetTabStop(true);
    FTree->setFocusPolicy(Qt::StrongFocus);
    FTree->setRootIsDecorated(false);
    FTree->setItemsExpandable(false);
    FTree->setUniformRowHeights(true);
    FTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTree->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTree->setSelectionMode(QAbstractItemView::SingleSelection);
    FTree->setSortingEnabled(false);
    FTree->header()->setStretchLastSection(false);
    FTree->header()->setMinimumSectionSize(0);
    FTree->header()->setSectionsMovable(false);
    FTree->viewport()->installEventFilter(Bridge());
    SetBounds(0, 0, 250, 150);
    RebuildColumns();
    FFlushTimer = new TTimer(nullptr);
    FFlushTimer->SetEnabled(false);
    FFlushTimer->SetInterval(kRowFlushMs);
    FFlushTimer->OnTimer = [this](TObject*) { FItems.Flush(); };
    QObject::connect(FTree->selectionModel(), &QItemSelectionModel::selectionChanged, Bridge(),
                     [this](const QItemSelection& selected, const QItemSelection& deselected) {
                         if (FQuietSelection || !CanDispatch()) return;
                         auto rows = [](const QItemSelection& s) {
                             std::set<int> r;
                             for (const QModelIndex& i : s.indexes())
                                 if (!i.parent().isValid()) r.insert(i.row());
                             return std::vector<int>(r.begin(), r.end());
                         };
                         SelectionChanged(rows(deselected), rows(selected));
                     });
}

TListView::~TListView() {
    BeginDestroy();
    FItems.Clear();
    delete FFlushTimer;
    DetachWidget();
}

void TListView::SelectionChanged(const std::vector<int>& deselected, const std::vector<int>& selected) {
    std::vector<TListItem*> off;
    std::vector<TListItem*> on;
    for (int r : deselected)
        if (r < FItems.Count()) off.push_back(FItems.Item(r));
    for (int r : selected)
        if (r < FItems.Count()) on.push_back(FItems.Item(r));
    auto alive = [this](TListItem* item) {
        for (auto& p : FItems.FItems)
            if (p.get() == item) return true;
        return false;
    };
    // A handler may destroy the list view itself: only the token is asked
    // whether it still lives.
    std::weak_ptr<void> self = AliveToken();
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
    if (OnChange && CanDispatch()) vclqt::Guarded([&] { OnChange(this, item, change); });
}

void TListView::RebuildColumns() {
    int n = FColumns.Count();
    FTree->setColumnCount(std::max(n, 1));
    QStringList labels;
    for (int i = 0; i < n; ++i)
        labels << vclqt::ToQ(FColumns.Items(i)->Caption());
    if (n == 0) labels << QString();
    FTree->setHeaderLabels(labels);
    for (int i = 0; i < n; ++i) {
        TListColumn* c = FColumns.Items(i);
        FTree->header()->resizeSection(i, c->FWidth);
        Qt::Alignment a = c->FAlignment == taCenter         ? Qt::AlignHCenter
                          : c->FAlignment == taRightJustify ? Qt::AlignRight
                                                            : Qt::AlignLeft;
        FTree->headerItem()->setTextAlignment(i, a | Qt::AlignVCenter);
    }
}

void TListView::ApplyColumnWidth(TListColumn* column, int requested) {
    int index = column->Index();
    int width = requested;
    if (requested == -1 || requested == -2) {
        QFontMetrics header(FTree->header()->font());
        QFontMetrics cells(FTree->font());
        width = 0;
        if (requested == -2) width = header.horizontalAdvance(vclqt::ToQ(column->Caption())) + kColumnPadding;
        if (requested == -1)
            for (auto& item : FItems.FItems) {
                QString text = index == 0                            ? vclqt::ToQ(item->Caption())
                               : index - 1 < item->FSubItems.Count() ? vclqt::ToQ(item->FSubItems[index - 1])
                                                                     : QString();
                width = std::max(width, cells.horizontalAdvance(text) + kColumnPadding);
            }
        if (requested == -2 && index == FColumns.Count() - 1) {
            int used = 0;
            for (int i = 0; i < index; ++i)
                used += FColumns.Items(i)->FWidth;
            // The widget's own size is not settled before it is shown.
            width = std::max(width, Width() - 2 * FTree->frameWidth() - used);
        }
    }
    column->FWidth = std::max(0, width);
    FTree->header()->resizeSection(index, column->FWidth);
}

void TListView::SetRowSelect(bool v) {
    FRowSelect = v;
    FTree->setAllColumnsShowFocus(v);
}

void TListView::SetHideSelection(bool v) {
    FHideSelection = v;
    QPalette pal = FTree->palette();
    if (!v) {
        pal.setColor(QPalette::Inactive, QPalette::Highlight,
                     pal.color(QPalette::Active, QPalette::Highlight));
        pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     pal.color(QPalette::Active, QPalette::HighlightedText));
    }
    FTree->setPalette(pal);
}

void TListView::SetGridLines(bool v) {
    FGridLines = v;
}

void TListView::SetMultiSelect(bool v) {
    FMultiSelect = v;
    FTree->setSelectionMode(v ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

TListItem* TListView::Selected() const {
    int best = -1;
    for (const QModelIndex& i : FTree->selectionModel()->selectedIndexes())
        if (!i.parent().isValid() && (best < 0 || i.row() < best)) best = i.row();
    return best >= 0 && best < FItems.Count() ? FItems.Item(best) : nullptr;
}

void TListView::SetSelected(TListItem* item) {
    FItems.Flush();
    if (!item) {
        FTree->clearSelection();
        return;
    }
    FTree->setCurrentItem(item->FItem, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int TListView::SelCount() const {
    int n = 0;
    for (auto& item : FItems.FItems)
        if (item->Selected()) ++n;
    return n;
}

int TListView::ItemIndex() const {
    TListItem* s = Selected();
    return s ? s->Index() : -1;
}

void TListView::SetItemIndex(int index) {
    if (index < 0 || index >= FItems.Count())
        SetSelected(nullptr);
    else
        SetSelected(FItems.Item(index));
}

TListItem* TListView::ItemFocused() const {
    QTreeWidgetItem* current = FTree->currentItem();
    for (auto& item : FItems.FItems)
        if (item->FItem == current) return item.get();
    return nullptr;
}

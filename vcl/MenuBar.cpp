#include "vcl/MenuBar.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include <algorithm>

namespace {

// The bar of the VCL's 8-point menu font at 96 pixels per inch; a row is
// never lower, so a window keeps its designed height where the font allows.
constexpr int MinRowHeight = 20;

// Compared by hand: comparing empty lists hands memcmp a null pointer.
bool SameActions(const QList<QAction*>& held, const std::vector<QAction*>& wanted) {
    if (static_cast<size_t>(held.size()) != wanted.size()) return false;
    for (size_t i = 0; i < wanted.size(); ++i)
        if (held[static_cast<qsizetype>(i)] != wanted[i]) return false;
    return true;
}

} // namespace

TMenuBarWidget::TMenuBarWidget() : FMeasure(new QMenuBar) {
    setAutoFillBackground(true);
    FMeasure->setNativeMenuBar(false);
}

TMenuBarWidget::~TMenuBarWidget() {
    delete FMeasure;
}

void TMenuBarWidget::SetActions(std::vector<QAction*> actions) {
    FActions = std::move(actions);
    FDirty = true;
}

QMenuBar* TMenuBarWidget::Row(size_t index) {
    while (FRows.size() <= index) {
        auto* row = new QMenuBar(this);
        row->setNativeMenuBar(false);
        row->installEventFilter(this);
        row->hide();
        FRows.push_back(row);
    }
    return FRows[index];
}

int TMenuBarWidget::Arrange(int width) {
    if (!FDirty && width == FWidth) return FHeight;
    FDirty = false;
    FWidth = width;

    // Every item measured in one long row: a row of items i..j then needs
    // their extent plus the row's own margins.
    FMeasure->setFont(font());
    if (!SameActions(FMeasure->actions(), FActions)) {
        for (QAction* a : FMeasure->actions())
            FMeasure->removeAction(a);
        for (QAction* a : FActions)
            FMeasure->addAction(a);
    }
    std::vector<QRect> geometry;
    for (QAction* a : FActions)
        geometry.push_back(a->isVisible() ? FMeasure->actionGeometry(a) : QRect());
    const QSize hint = FMeasure->sizeHint();
    int lead = -1;
    int trail = 0;
    for (const QRect& r : geometry)
        if (r.isValid()) {
            if (lead < 0) lead = r.left();
            trail = hint.width() - r.right() - 1;
        }

    // Greedy rows; an action not shown goes with the row before it.
    std::vector<size_t> rowOf(FActions.size(), 0);
    size_t row = 0;
    int rowStart = -1;
    bool rowEmpty = true;
    for (size_t i = 0; i < FActions.size(); ++i) {
        if (geometry[i].isValid()) {
            if (!rowEmpty && geometry[i].right() + 1 - rowStart + lead + trail > width) {
                ++row;
                rowEmpty = true;
            }
            if (rowEmpty) rowStart = geometry[i].left();
            rowEmpty = false;
        }
        rowOf[i] = row;
    }
    FRowsUsed = row + 1;

    const int rowHeight = std::max(MinRowHeight, hint.height());
    for (size_t r = 0; r < std::max(FRowsUsed, FRows.size()); ++r) {
        std::vector<QAction*> wanted;
        for (size_t i = 0; i < FActions.size(); ++i)
            if (rowOf[i] == r && r < FRowsUsed) wanted.push_back(FActions[i]);
        QMenuBar* bar = Row(r);
        if (!SameActions(bar->actions(), wanted)) {
            for (QAction* a : bar->actions())
                bar->removeAction(a);
            for (QAction* a : wanted)
                bar->addAction(a);
        }
        for (QAction* a : wanted)
            if (QMenu* popup = a->menu()) popup->installEventFilter(this);
        if (r < FRowsUsed) {
            bar->setFont(font());
            bar->setGeometry(0, static_cast<int>(r) * rowHeight, width, rowHeight);
            bar->show();
        } else {
            bar->hide();
        }
    }
    FHeight = static_cast<int>(FRowsUsed) * rowHeight;
    return FHeight;
}

QMenuBar* TMenuBarWidget::RowOf(const QAction* action) const {
    for (size_t r = 0; r < FRowsUsed && r < FRows.size(); ++r)
        if (FRows[r]->actions().contains(const_cast<QAction*>(action))) return FRows[r];
    return nullptr;
}

std::vector<std::vector<QAction*>> TMenuBarWidget::ShownRows() const {
    std::vector<std::vector<QAction*>> rows;
    for (size_t r = 0; r < FRowsUsed && r < FRows.size(); ++r) {
        std::vector<QAction*> shown;
        for (QAction* a : FRows[r]->actions())
            if (a->isVisible() && !a->isSeparator()) shown.push_back(a);
        if (!shown.empty()) rows.push_back(std::move(shown));
    }
    return rows;
}

// Left on a row's first item goes to the end of the row above, Right on its
// last to the start of the row below (round from the last row to the first).
bool TMenuBarWidget::StepAcrossRows(QMenuBar* row, int key) {
    QAction* current = row->activeAction();
    const auto rows = ShownRows();
    if (!current || rows.size() < 2) return false;
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto& items = rows[r];
        QAction* target = nullptr;
        if (key == Qt::Key_Right && items.back() == current)
            target = rows[(r + 1) % rows.size()].front();
        else if (key == Qt::Key_Left && items.front() == current)
            target = rows[(r + rows.size() - 1) % rows.size()].back();
        if (!target) continue;
        row->setActiveAction(nullptr);
        if (QMenuBar* next = RowOf(target)) next->setActiveAction(target);
        return true;
    }
    return false;
}

// With a drop-down open, the mouse over an item of another row opens that
// item's drop-down, as it does within a row.
bool TMenuBarWidget::HoverAcrossRows(QMenu* popup, const QPoint& global) {
    QMenuBar* from = nullptr;
    for (size_t r = 0; r < FRowsUsed && r < FRows.size(); ++r)
        for (QAction* a : FRows[r]->actions())
            if (a->menu() == popup) from = FRows[r];
    if (!from) return false;
    for (size_t r = 0; r < FRowsUsed && r < FRows.size(); ++r) {
        QMenuBar* row = FRows[r];
        const QPoint local = row->mapFromGlobal(global);
        if (row == from || !row->isVisible() || !row->rect().contains(local)) continue;
        QAction* target = row->actionAt(local);
        if (!target || !target->isEnabled()) return false;
        from->setActiveAction(nullptr);
        row->setActiveAction(target);
        return true;
    }
    return false;
}

bool TMenuBarWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* row = qobject_cast<QMenuBar*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (row && (key == Qt::Key_Left || key == Qt::Key_Right)) return StepAcrossRows(row, key);
    } else if (event->type() == QEvent::MouseMove) {
        if (auto* popup = qobject_cast<QMenu*>(watched))
            return HoverAcrossRows(popup, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    }
    return false;
}

void TMenuBarWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        FDirty = true;
        if (OnChanged) OnChanged();
    }
}

void TMenuBarWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Arrange(width());
}

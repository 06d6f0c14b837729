/*
 * Keeps a tree of menu items, each mirrored by its own QAction. An item creates a QMenu once it
 * gets children. The exception is the root of a TMainMenu, marked by FMenu: its children's actions
 * go to a TMenuBarWidget rather than a QMenu. Changes that affect the bar end in
 * TMainMenu::BarChanged, which sends the top-level actions again and notifies FOnBarChange.
 * Destructors take children down before the parent, and each child detaches itself from its parent
 * on the way.
 */
#include "vcl/Menus.h"

#include "vcl/MenuBar.h"
#include "vcl/VclQt.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {
    vclqt::EnsureApp();
    FAction = new QAction();
    // FAction is the connection's context, so the connection ends when the action is deleted.
    // Clicks arriving during teardown are skipped.
    QObject::connect(FAction, &QAction::triggered, FAction, [this] {
        if (!Destroying()) vclqt::Guarded([this] { Click(); });
    });
}

TMenuItem::~TMenuItem() {
    BeginDestroy();
    // Each child's destructor calls Remove on this item, which erases it from FItems, so the loop
    // ends.
    while (!FItems.empty())
        delete FItems.back();
    if (FParent) FParent->Remove(this);
    delete FSubMenu;
    // The submenu goes before the action that refers to it.
    delete FAction;
}

void TMenuItem::SetCaption(const std::string& caption) {
    FCaption = caption;
    ApplyCaption();
}

void TMenuItem::ApplyCaption() {
    // A separator shows a line only: styles draw a separator's text beside it.
    const bool separator = FCaption == "-";
    FAction->setSeparator(separator);
    FAction->setText(separator ? QString() : vclqt::ToQ(FCaption));
    BarChanged();
}

void TMenuItem::SetVisible(bool visible) {
    FVisible = visible;
    FAction->setVisible(visible);
    BarChanged();
}

// Only items directly under a main menu's root reach the bar; deeper items live in ordinary
// QMenus.
void TMenuItem::BarChanged() {
    if (FParent && FParent->FMenu) FParent->FMenu->BarChanged();
}

// Enabled state does not change the bar layout, so no BarChanged is needed; Click also checks
// FEnabled.
void TMenuItem::SetEnabled(bool enabled) {
    FEnabled = enabled;
    FAction->setEnabled(enabled);
}

void TMenuItem::SetChecked(bool checked) {
    FChecked = checked;
    // Once checkable, an action stays checkable, so unchecking it removes only the mark.
    FAction->setCheckable(checked || FAction->isCheckable());
    FAction->setChecked(checked);
}

TMenuItem* TMenuItem::Items(int index) const {
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FItems[static_cast<size_t>(index)];
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

// Created lazily on the first child; setMenu makes the action open it as a drop-down.
QMenu* TMenuItem::Container() {
    if (!FSubMenu) {
        FSubMenu = vclqt::NewWidget<QMenu>();
        FAction->setMenu(FSubMenu);
        // An item with sub-items runs its OnClick each time its drop-down is
        // about to open, as the VCL does.
        QObject::connect(FSubMenu, &QMenu::aboutToShow, FSubMenu, [this] {
            if (!Destroying()) vclqt::Guarded([this] { Click(); });
        });
    }
    return FSubMenu;
}

void TMenuItem::Add(TMenuItem* item) {
    Insert(Count(), item);
}

void TMenuItem::Insert(int index, TMenuItem* item) {
    if (!item) return;
    // Refuses an item that already has a parent, and also this item or any of its ancestors, which
    // would form a cycle.
    if (item->FParent) throw EInvalidOperation("Menu inserted twice");
    for (TMenuItem* p = this; p; p = p->FParent)
        if (p == item) throw EInvalidOperation("Menu inserted twice");
    if (index < 0 || index > Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    // Looked up before the insert shifts the list; null makes insertAction append.
    QAction* before = index < Count() ? FItems[static_cast<size_t>(index)]->FAction : nullptr;
    FItems.insert(FItems.begin() + index, item);
    item->FParent = this;
    // The root has no QMenu; the bar is rebuilt from the whole root list instead.
    if (FMenu)
        FMenu->BarChanged();
    else
        Container()->insertAction(before, item->FAction);
}

void TMenuItem::Remove(TMenuItem* item) {
    const int i = IndexOf(item);
    if (i < 0) return;
    FItems.erase(FItems.begin() + i);
    item->FParent = nullptr;
    // For a top-level item the action is taken off whichever bar row currently shows it before the
    // bar is rebuilt.
    if (FMenu) {
        if (QMenuBar* row = FMenu->BarRow(item)) row->removeAction(item->FAction);
        FMenu->BarChanged();
    } else if (FSubMenu) {
        FSubMenu->removeAction(item->FAction);
    }
}

void TMenuItem::Click() {
    if (!FEnabled) return;
    if (OnClick) OnClick(this);
}

TMainMenu::TMainMenu(TComponent* AOwner) : TComponent(AOwner) {
    // The root is owned by the menu, and FMenu marks it as the bar's source.
    FItems = new TMenuItem(this);
    FItems->FMenu = this;
}

TMainMenu::~TMainMenu() {
    BeginDestroy();
    // The root and its tree first, while the bar can still let go of them.
    delete FItems;
    FItems = nullptr;
    delete FBar;
}

QWidget* TMainMenu::MenuBar() {
    if (!FBar) {
        FBar = vclqt::NewWidget<TMenuBarWidget>();
        // The menu font, whatever font the form that shows the bar has.
        FBar->setFont(vclqt::ToQFont(TFont()));
        FBar->OnChanged = [this] {
            if (FOnBarChange) FOnBarChange();
        };
        // If Qt destroys the bar first, FBar is cleared so that no dangling pointer is used and a
        // later call builds a new bar.
        QObject::connect(FBar, &QObject::destroyed, [this] { FBar = nullptr; });
        BarChanged();
    }
    return FBar;
}

int TMainMenu::BarHeight(int width) {
    return static_cast<TMenuBarWidget*>(MenuBar())->Arrange(width);
}

QMenuBar* TMainMenu::BarRow(const TMenuItem* item) {
    return FBar && item ? FBar->RowOf(item->Action()) : nullptr;
}

void TMainMenu::BarChanged() {
    if (Destroying() || !FBar) return;
    // Hidden items are included too, so the bar keeps their order and Arrange places each with its
    // neighbours.
    std::vector<QAction*> actions;
    for (TMenuItem* item : FItems->FItems)
        actions.push_back(item->FAction);
    FBar->SetActions(std::move(actions));
    if (FOnBarChange) FOnBarChange();
}

TMenuItem* TMainMenu::FindItemByName(const std::string& name) const {
    std::vector<TMenuItem*> todo{FItems};
    while (!todo.empty()) {
        TMenuItem* item = todo.back();
        todo.pop_back();
        if (item != FItems && SameText(item->Name(), name)) return item;
        // Children are pushed in reverse so the first child is popped first, which makes the
        // search a pre-order walk returning the first match. The root itself never matches.
        for (int i = item->Count() - 1; i >= 0; --i)
            todo.push_back(item->Items(i));
    }
    return nullptr;
}

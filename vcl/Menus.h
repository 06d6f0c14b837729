#ifndef VQR_VCL_MENUS_H
#define VQR_VCL_MENUS_H
// Main menus: a tree of menu items under a form's menu bar.
#include "vcl/Classes.h"

#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class TMainMenu;
class TMenuBarWidget;

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    // Sub-items go with their item, as in the VCL.
    ~TMenuItem() override;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption); // "-" makes a separator
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    bool Checked() const { return FChecked; }
    void SetChecked(bool checked);

    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem* Items(int index) const; // EListError outside 0..Count-1
    TMenuItem* operator[](int index) const { return Items(index); }
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);
    int IndexOf(const TMenuItem* item) const;
    TMenuItem* Parent() const { return FParent; }
    int MenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }

    // Runs OnClick as choosing the item would (nothing when it is disabled);
    // for an item with sub-items, also each time its drop-down opens.
    virtual void Click();
    TNotifyEvent OnClick;

    // The native action; for tests and for the display edge only.
    QAction* Action() const { return FAction; }
    QMenu* SubMenu() const { return FSubMenu; }

private:
    friend class TMainMenu;
    // This item's drop-down menu, which holds the sub-items' actions; the
    // root of a main menu has none: its items sit in the bar.
    QMenu* Container();
    void ApplyCaption();
    // A top-level item changed what the bar shows.
    void BarChanged();

    std::string FCaption;
    bool FVisible = true;
    bool FEnabled = true;
    bool FChecked = false;
    TMenuItem* FParent = nullptr;
    std::vector<TMenuItem*> FItems;
    QAction* FAction = nullptr;
    QMenu* FSubMenu = nullptr;
    TMainMenu* FMenu = nullptr; // set on the root item of a main menu
};

class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* AOwner);
    ~TMainMenu() override;

    // The top-level items are the root's sub-items.
    TMenuItem* Items() const { return FItems; }
    // Searches the whole tree for an item by name (ASCII case ignored).
    TMenuItem* FindItemByName(const std::string& name) const;

    // The bar a form shows above its client area, made on first use: the
    // top-level items in rows that wrap at the bar's width, as a desktop
    // menu bar does.
    QWidget* MenuBar();
    // Lays the items out for a bar width pixels wide; the bar's height then.
    int BarHeight(int width);
    // The row of the bar that shows a top-level item; null for other items.
    QMenuBar* BarRow(const TMenuItem* item);

private:
    friend class TMenuItem;
    friend class TForm;
    void BarChanged();
    TMenuItem* FItems;
    TMenuBarWidget* FBar = nullptr; // cleared when Qt deletes the bar with its form
    // Set by the form that shows the bar: its height may have changed.
    std::function<void()> FOnBarChange;
};

#endif // VQR_VCL_MENUS_H

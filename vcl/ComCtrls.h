#ifndef VQR_VCL_COMCTRLS_H
#define VQR_VCL_COMCTRLS_H
// Status bars and report-style list views.
#include "vcl/Controls.h"

#include <memory>
#include <vector>

class QEvent;
class QMouseEvent;
class QString;
class QTableView;
class TListViewModel;
class TStatusBar;
class TListView;
class TTimer;

class TStatusPanel {
public:
    const std::string& Text() const { return FText; }
    void SetText(const std::string& text);
    int Width() const { return FWidth; }
    void SetWidth(int w);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment a);
    int Index() const;
    TStatusBar* StatusBar() const { return FBar; }

private:
    friend class TStatusPanels;
    explicit TStatusPanel(TStatusBar* bar) : FBar(bar) {}
    TStatusBar* FBar;
    std::string FText;
    int FWidth = 50;
    TAlignment FAlignment = taLeftJustify;
};

class TStatusPanels {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TStatusPanel* Items(int index) const;
    TStatusPanel* operator[](int index) const { return Items(index); }
    TStatusPanel* Add();
    void Delete(int index);
    void Clear();

private:
    friend class TStatusBar;
    friend class TStatusPanel;
    explicit TStatusPanels(TStatusBar* bar) : FBar(bar) {}
    TStatusBar* FBar;
    std::vector<std::unique_ptr<TStatusPanel>> FItems;
};

class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent* AOwner);
    TStatusPanels* Panels() { return &FPanels; }
    // One panel across the whole bar showing SimpleText instead of Panels.
    bool SimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool v);
    const std::string& SimpleText() const { return FSimpleText; }
    void SetSimpleText(const std::string& text);
    bool SizeGrip() const { return FSizeGrip; }
    void SetSizeGrip(bool v);

private:
    friend class TStatusBarWidget;
    TStatusPanels FPanels{this};
    bool FSimplePanel = false;
    std::string FSimpleText;
    bool FSizeGrip = true;
};

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
enum TItemChange { ctText, ctImage, ctState };

class TListItem;
using TLVSelectItemEvent = std::function<void(TObject* Sender, TListItem* Item, bool Selected)>;
using TLVChangeEvent = std::function<void(TObject* Sender, TListItem* Item, TItemChange Change)>;

class TListColumn {
public:
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);
    // Pixels; setting -1 fits the widest cell, -2 fits the caption (the last
    // column also takes the room left); reading gives the width in pixels.
    int Width() const { return FWidth; }
    void SetWidth(int w);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment a);
    int Index() const;

private:
    friend class TListColumns;
    friend class TListView;
    explicit TListColumn(TListView* view) : FView(view) {}
    TListView* FView;
    std::string FCaption;
    int FWidth = 50;
    TAlignment FAlignment = taLeftJustify;
};

class TListColumns {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TListColumn* Items(int index) const;
    TListColumn* operator[](int index) const { return Items(index); }
    TListColumn* Add();
    void Delete(int index);
    void Clear();

private:
    friend class TListView;
    friend class TListColumn;
    explicit TListColumns(TListView* view) : FView(view) {}
    TListView* FView;
    std::vector<std::unique_ptr<TListColumn>> FItems;
};

class TListItem {
public:
    ~TListItem();
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);
    // Cells after the caption, one per further column.
    TStrings* SubItems() { return &FSubItems; }
    void* Data = nullptr;
    bool Selected() const;
    void SetSelected(bool v);
    bool Focused() const;
    void SetFocused(bool v);
    int Index() const { return FIndex; }
    TListView* ListView() const { return FView; }
    void MakeVisible();
    void Delete();

private:
    friend class TListItems;
    friend class TListView;
    friend class TListViewModel;
    explicit TListItem(TListView* view);
    void UpdateCells();
    // Whether the view's model shows this item already.
    bool Attached() const;
    TListView* FView;
    std::string FCaption;
    TStringList FSubItems;
    int FIndex = 0;
};

class TListItems {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TListItem* Item(int index) const;
    TListItem* operator[](int index) const { return Item(index); }
    TListItem* Add();
    TListItem* Insert(int index);
    void Delete(int index);
    void Clear();
    void BeginUpdate();
    void EndUpdate();

private:
    friend class TListView;
    friend class TListItem;
    friend class TListViewModel;
    explicit TListItems(TListView* view) : FView(view) {}
    void Renumber(int from);
    // Rows appended to a shown list (or inside BeginUpdate) wait here and go
    // into the view in one batch, so that it updates once per batch.
    bool Deferring() const;
    void Flush();
    TListView* FView;
    std::vector<std::unique_ptr<TListItem>> FItems;
    int FUpdateCount = 0;
    int FAttached = 0; // FItems[0, FAttached) are the model's rows
};

class TListView : public TWinControl {
public:
    explicit TListView(TComponent* AOwner);
    ~TListView() override;

    TListColumns* Columns() { return &FColumns; }
    TListItems* Items() { return &FItems; }
    TViewStyle ViewStyle() const { return FViewStyle; }
    void SetViewStyle(TViewStyle v) { FViewStyle = v; }
    bool RowSelect() const { return FRowSelect; }
    void SetRowSelect(bool v);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool v) { FReadOnly = v; }
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool v);
    bool GridLines() const { return FGridLines; }
    void SetGridLines(bool v);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool v);

    // The first selected item, or null; setting it selects only that item.
    TListItem* Selected() const;
    void SetSelected(TListItem* item);
    int SelCount() const;
    int ItemIndex() const;
    void SetItemIndex(int index);
    TListItem* ItemFocused() const;
    void Clear() { FItems.Clear(); }
    // The item whose row holds the point (the list view's own coordinates,
    // header included), or null.
    TListItem* GetItemAt(int X, int Y) const;

    // Per item whose selection changed: the deselected ones first, then the
    // selected one; user clicks run OnClick after these.
    TLVSelectItemEvent OnSelectItem;
    TLVChangeEvent OnChange;
    // The mouse moved over the rows, buttons held or not; X and Y as for GetItemAt.
    TMouseMoveEvent OnMouseMove;

private:
    friend class TListItem;
    friend class TListItems;
    friend class TListColumn;
    friend class TListColumns;
    friend class TListViewModel;
    void RebuildColumns();
    void ApplyColumnWidth(TListColumn* column, int requested);
    // The widest cell of a column, padding included.
    int WidestCell(int index);
    // A double-click on a column's divider: the widest cell, the caption
    // at least.
    void FitColumn(int index);
    // The whole text of a cell cut short, for its hint; empty otherwise.
    QString CutCellHint(int row, int column) const;
    void SelectionChanged(const std::vector<int>& deselected, const std::vector<int>& selected);
    void ItemChanged(TListItem* item, TItemChange change);
    bool ViewportFilter(QEvent* event);
    void DeselectBesideRows(const QMouseEvent* press);
    // A table view over a model that reads the items' own texts: appending
    // rows costs the same at any length (a tree view lays out every row it
    // holds on each insertion) and no cell is copied.
    QTableView* FTable;
    TListViewModel* FModel;
    TTimer* FFlushTimer = nullptr; // draws rows that wait in TListItems
    TListColumns FColumns{this};
    TListItems FItems{this};
    TViewStyle FViewStyle = vsIcon;
    bool FRowSelect = false;
    bool FReadOnly = false;
    bool FHideSelection = true;
    bool FGridLines = false;
    bool FMultiSelect = false;
    int FQuietSelection = 0;
};

// ------------------------------------------------------- page controls

class TPageControl;

// One page of a page control. Created hidden; the page control shows the
// active page. Setting PageControl (or a page control as Parent) adds it.
class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* AOwner);
    ~TTabSheet() override;

    TPageControl* PageControl() const { return FPageControl; }
    void SetPageControl(TPageControl* pageControl);
    void SetParent(TWinControl* parent) override;
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);
    // A page whose tab is hidden can still be the active page or be shown.
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool v);
    // Position among all pages of the page control, -1 without one.
    int PageIndex() const;
    void SetPageIndex(int index);
    // Position among the shown tabs, -1 when the tab is hidden.
    int TabIndex() const;

private:
    friend class TPageControl;
    TPageControl* FPageControl = nullptr;
    std::string FCaption;
    bool FTabVisible = true;
};

class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;

    int PageCount() const { return static_cast<int>(FPages.size()); }
    TTabSheet* Pages(int index) const;
    // Setting the active page from code never fires OnChange.
    TTabSheet* ActivePage() const { return FActivePage; }
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const { return FActivePage ? FActivePage->PageIndex() : -1; }
    void SetActivePageIndex(int index);
    // Index of the selected tab among the shown tabs, -1 when none is selected.
    int TabIndex() const;
    void SetTabIndex(int index);
    // The page after (or before) current, cyclically; with checkTabVisible
    // only pages whose tab is shown.
    TTabSheet* FindNextPage(TTabSheet* current, bool forward, bool checkTabVisible) const;
    // As the keyboard does it: fires OnChange when the page changes.
    void SelectNextPage(bool forward, bool checkTabVisible = true);

    // Tabs wrap into several rows instead of scrolling in one.
    bool MultiLine() const { return FMultiLine; }
    void SetMultiLine(bool v);
    // Height of a tab row; 0 sizes the tabs by the font.
    int TabHeight() const { return FTabHeight; }
    void SetTabHeight(int h);
    int RowCount() const;
    // Where the shown tab of that index is drawn; empty when it is not.
    TRect TabRect(int index) const;
    // Area the pages take, in the page control's coordinates.
    TRect DisplayRect() const;
    TRect AlignClientRect() const override { return DisplayRect(); }
    void SetBounds(int left, int top, int width, int height) override;

    // After the user selected another page (never when code sets one).
    TNotifyEvent OnChange;

protected:
    void ApplyFont() override;

private:
    friend class TTabSheet;
    friend class TPageControlWidget;
    struct TabPlace {
        TTabSheet* Page;
        int Left, Top, Width, Height;
    };
    struct TabLayout {
        std::vector<TabPlace> Tabs;
        int Rows = 0;
        bool Scrollers = false; // single-line tabs that do not fit
    };
    TabLayout Layout() const;
    int RowHeight() const;
    std::vector<TTabSheet*> ShownTabs() const;
    void InsertPage(TTabSheet* page);
    void RemovePage(TTabSheet* page);
    void TabShown(TTabSheet* page);
    void TabHidden(TTabSheet* page, int oldTabIndex);
    void Changed();
    // User actions from the widget.
    void UserSelect(TTabSheet* page);
    void ScrollTabs(int delta);
    // A single tab line scrolls so that the tab of page is in view.
    void ScrollTabIntoView(TTabSheet* page);
    std::vector<TTabSheet*> FPages;
    TTabSheet* FActivePage = nullptr;
    bool FMultiLine = false;
    int FTabHeight = 0;
    int FFirstTab = 0; // first shown tab of a single line that scrolls
};

class TProgressBar : public TWinControl {
public:
    explicit TProgressBar(TComponent* AOwner);
    int Min() const { return FMin; }
    void SetMin(int v);
    int Max() const { return FMax; }
    void SetMax(int v);
    // Kept within Min and Max, as the native control does.
    int Position() const { return FPosition; }
    void SetPosition(int v);
    int Step() const { return FStep; }
    void SetStep(int v) { FStep = v; }
    bool Smooth() const { return FSmooth; }
    void SetSmooth(bool v) { FSmooth = v; }
    // Position + Step, held at Max; callers that want a running bar start
    // it again themselves.
    void StepIt();
    void StepBy(int delta);

private:
    void Update();
    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
    int FStep = 10;
    bool FSmooth = false;
};

#endif // VQR_VCL_COMCTRLS_H

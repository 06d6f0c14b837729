#ifndef VQR_VCL_MENUBAR_H
#define VQR_VCL_MENUBAR_H
// Internal to vcl/: the bar of a main menu. Its items sit in rows of native
// menu bars that wrap at the bar's width, as a desktop menu bar does; arrow
// keys and the mouse move across the rows as within one.
#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

class TMenuBarWidget : public QWidget {
public:
    TMenuBarWidget();
    ~TMenuBarWidget() override;

    // The top-level actions in order, shown or not; laid out again when
    // next arranged.
    void SetActions(std::vector<QAction*> actions);
    // Lays the actions out in rows for a bar width pixels wide; the height
    // the rows take.
    int Arrange(int width);
    // The row that shows action, or null.
    QMenuBar* RowOf(const QAction* action) const;

    // The height may have changed without a new layout being asked for
    // (the font or the style changed).
    std::function<void()> OnChanged;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QMenuBar* Row(size_t index);
    // The visible actions of the rows in use, row by row.
    std::vector<std::vector<QAction*>> ShownRows() const;
    bool StepAcrossRows(QMenuBar* row, int key);
    bool HoverAcrossRows(QMenu* popup, const QPoint& global);

    std::vector<QAction*> FActions;
    std::vector<QMenuBar*> FRows;
    size_t FRowsUsed = 0;
    // One long row, never shown, that measures the items.
    QMenuBar* FMeasure;
    int FWidth = -1;
    int FHeight = 0;
    bool FDirty = true;
};

#endif // VQR_VCL_MENUBAR_H

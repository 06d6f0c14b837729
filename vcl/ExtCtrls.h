#ifndef VQR_VCL_EXTCTRLS_H
#define VQR_VCL_EXTCTRLS_H
// Panels, shapes, radio groups and timers.
#include "vcl/StdCtrls.h"

class QRadioButton;
class QTimer;

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut b);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut b);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int w);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int w);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment a);
    TRect AlignClientRect() const override;

private:
    friend class TPanelWidget;
    std::string FCaption;
    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    TAlignment FAlignment = taCenter;
};

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TControl {
public:
    explicit TShape(TComponent* AOwner);
    TShapeType Shape() const { return FShape; }
    void SetShape(TShapeType s);
    TBrush* Brush() { return &FBrush; }
    TPen* Pen() { return &FPen; }

private:
    friend class TShapeWidget;
    TShapeType FShape = stRectangle;
    TBrush FBrush;
    TPen FPen;
};

class TRadioGroup : public TGroupBox {
public:
    explicit TRadioGroup(TComponent* AOwner);
    ~TRadioGroup() override;

    TStrings* Items() { return &FItems; }
    int ItemIndex() const { return FItemIndex; }
    // Selecting an item fires OnClick, from code as from the user; -1 clears
    // the selection silently.
    void SetItemIndex(int index);
    int Columns() const { return FColumns; }
    void SetColumns(int n);
    void SetBounds(int left, int top, int width, int height) override;

protected:
    void ApplyFont() override;

private:
    void ItemsChanged();
    void ArrangeButtons();
    void CheckButton(int index);
    std::vector<QRadioButton*> FButtons;
    TStringList FItems;
    int FItemIndex = -1;
    int FColumns = 1;
    bool FUpdating = false;
};

// A bar between two aligned controls: dragging it resizes the control it
// is aligned against (the one on its right for alRight, and so on).
class TSplitter : public TControl {
public:
    explicit TSplitter(TComponent* AOwner);
    // The resized control never gets smaller than this.
    int MinSize() const { return FMinSize; }
    void SetMinSize(int v) { FMinSize = v; }

    TNotifyEvent OnMoved;

private:
    friend class TSplitterWidget;
    TControl* FindControl() const;
    // Moves the bar by delta pixels (right or down positive).
    void MoveBy(int delta);
    int FMinSize = 30;
};

class TTimer;
namespace vcl {
bool FireTimer(TTimer* timer);
}

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool v);
    // Milliseconds; setting it restarts the period.
    unsigned Interval() const { return FInterval; }
    void SetInterval(unsigned ms);

    TNotifyEvent OnTimer;

private:
    friend bool vcl::FireTimer(TTimer* timer);
    friend void UpdateAllTimers();
    // The tick as the event loop delivers it: OnTimer, exceptions to the
    // application's exception box.
    bool Tick();
    void UpdateTimer();
    QTimer* FTimer;
    bool FEnabled = true;
    unsigned FInterval = 1000;
};

#include <QImage>
#include <vector>

// A picture on a form; clicks reach OnClick like any control's.
class TImage : public TControl {
public:
    explicit TImage(TComponent* AOwner);
    // The picture, drawn at the top left at its own size.
    const QImage& Picture() const { return FPicture; }
    void SetPicture(const QImage& picture);
    // For callers that draw into the picture in place; Invalidate after.
    QImage& PictureBitmap() { return FPicture; }

private:
    friend class TImageWidget;
    QImage FPicture;
};

// Equally sized images kept by index.
class TImageList : public TComponent {
public:
    explicit TImageList(TComponent* AOwner);
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetSize(int width, int height);
    int Count() const { return int(FImages.size()); }
    int Add(const QImage& image);
    // The image at index, drawn into a bitmap of the list's size; an index
    // out of range leaves an empty bitmap of that size.
    void GetBitmap(int index, QImage& bitmap) const;

private:
    int FWidth = 16;
    int FHeight = 16;
    std::vector<QImage> FImages;
};

#endif // VQR_VCL_EXTCTRLS_H

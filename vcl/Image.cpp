/*
 * TImage owns a TImageWidget that paints the TImage's picture unscaled at its top-left corner.
 * SetPicture stores a new picture and asks for a repaint. TImageList keeps images in order and
 * copies one into a bitmap of the list's set size.
 */
#include <QPainter>
#include <QWidget>

#include "vcl/ExtCtrls.h"
#include "vcl/VclQt.h"

class TImageWidget : public QWidget {
public:
    TImage* Image = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!Image || Image->FPicture.isNull()) return;
        QPainter p(this);
        p.drawImage(0, 0, Image->FPicture);
    }
};

TImage::TImage(TComponent* AOwner) : TControl(AOwner, vclqt::NewWidget<TImageWidget>()) {
    // The widget reads FPicture through this back pointer when painting.
    static_cast<TImageWidget*>(Widget())->Image = this;
    SetBounds(0, 0, 105, 105);
}

void TImage::SetPicture(const QImage& picture) {
    FPicture = picture;
    Invalidate();
}

TImageList::TImageList(TComponent* AOwner) : TComponent(AOwner) {}

void TImageList::SetSize(int width, int height) {
    FWidth = width;
    FHeight = height;
}

int TImageList::Add(const QImage& image) {
    FImages.push_back(image);
    return Count() - 1;
}

void TImageList::GetBitmap(int index, QImage& bitmap) const {
    bitmap = QImage(FWidth, FHeight, QImage::Format_RGB32);
    bitmap.fill(Qt::black);
    // An index out of range yields the black bitmap instead of an error. Larger images are clipped
    // at the set size.
    if (index < 0 || index >= Count()) return;
    QPainter p(&bitmap);
    p.drawImage(0, 0, FImages[size_t(index)]);
}

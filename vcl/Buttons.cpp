/*
 * Keeps a bitmap button's Qt icon in step with its glyph. The constructor hooks the glyph's change
 * event, and each change rebuilds the icon, treating the bottom-left pixel's colour as
 * transparent.
 */
#include "vcl/Buttons.h"

#include "vcl/VclQt.h"

#include <QBitmap>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner) {
    FGlyph.OnChange = [this] { GlyphChanged(); };
}

void TBitBtn::GlyphChanged() {
    auto* button = static_cast<QPushButton*>(Widget());
    if (FGlyph.Empty()) {
        button->setIcon(QIcon());
        return;
    }
    QPixmap pixmap = QPixmap::fromImage(FGlyph.Image());
    const QColor transparent = FGlyph.Image().pixelColor(0, FGlyph.Height() - 1);
    pixmap.setMask(pixmap.createMaskFromColor(transparent, Qt::MaskInColor));
    button->setIcon(QIcon(pixmap));
    button->setIconSize(pixmap.size());
}

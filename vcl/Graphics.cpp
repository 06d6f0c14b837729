/*
 * Wraps Qt types behind VCL-style graphics objects. TBitmap keeps a QImage that is replaced only
 * after a whole BMP file decodes. TFont, TBrush and TPen hold plain property values and call their
 * OnChange callback after a setter runs. TFont's setters call it only when the value really
 * differs. The vclqt helpers at the end turn a TColor or TFont into the QColor or QFont that
 * painting needs.
 */
#include "vcl/Graphics.h"

#include "vcl/Forms.h"
#include "vcl/VclQt.h"

#include "platform/Files.h"
#include "platform/SysUtils.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <climits>
#include <cstdlib>

namespace {

// Rounds to nearest by adding c/2 before dividing, with a 64-bit product so large a*b cannot
// overflow; e.g. MulDiv(8, 96, 72) = (768 + 36) / 72 = 11. c must not be zero.
int MulDiv(int a, int b, int c) {
    return static_cast<int>((static_cast<long long>(a) * b + c / 2) / c);
}

} // namespace

// ------------------------------------------------------------------- TBitmap

TBitmap::TBitmap() : FImage(std::make_unique<QImage>()) {}

TBitmap::~TBitmap() = default;

// Decodes into a local QImage so FImage is untouched when either exception is thrown. Sizes above
// INT_MAX are refused because loadFromData takes an int length.
void TBitmap::LoadFromFile(const std::string& fileName) {
    std::string bytes;
    if (!ReadWholeFile(fileName, bytes)) throw EFOpenError("Cannot open file \"" + fileName + "\".");
    QImage image;
    if (bytes.size() > size_t(INT_MAX) || !image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                                              static_cast<int>(bytes.size()), "BMP"))
        throw EInvalidGraphic("Bitmap image is not valid");
    *FImage = std::move(image);
    if (OnChange) OnChange();
}

// A null other clears the picture to a null image; OnChange fires either way.
void TBitmap::Assign(const TBitmap* other) {
    *FImage = other ? *other->FImage : QImage();
    if (OnChange) OnChange();
}

bool TBitmap::Empty() const {
    return FImage->isNull();
}

int TBitmap::Width() const {
    return FImage->width();
}

int TBitmap::Height() const {
    return FImage->height();
}

// --------------------------------------------------------------------- TFont

TFont::TFont() : FName("MS Sans Serif"), FPixelsPerInch(Screen->PixelsPerInch()) {
    // 8 points at the screen's resolution, stored negative as a pixel height; at 96 pixels per
    // inch this gives -11.
    FHeight = -MulDiv(8, FPixelsPerInch, 72);
}

// OnChange is not copied, so a copy never notifies the original's listener.
TFont::TFont(const TFont& other)
    : FName(other.FName), FHeight(other.FHeight), FColor(other.FColor), FStyle(other.FStyle),
      FPixelsPerInch(other.FPixelsPerInch), FCharset(other.FCharset) {}

TFont& TFont::operator=(const TFont& other) {
    // Equality ignores FPixelsPerInch, so assigning a font that differs only there keeps this
    // font's resolution and raises no change.
    if (this == &other || *this == other) return *this;
    FName = other.FName;
    FHeight = other.FHeight;
    FColor = other.FColor;
    FStyle = other.FStyle;
    FPixelsPerInch = other.FPixelsPerInch;
    FCharset = other.FCharset;
    Changed();
    return *this;
}

void TFont::Changed() {
    if (OnChange) OnChange();
}

void TFont::SetName(const std::string& name) {
    if (name == FName) return;
    FName = name;
    Changed();
}

int TFont::Size() const {
    // A negative height converts back to points; e.g. -11 at 96 gives (792 + 48) / 96 = 8. A
    // positive height is returned as it is.
    return FHeight < 0 ? MulDiv(-FHeight, 72, FPixelsPerInch) : FHeight;
}

void TFont::SetSize(int points) {
    SetHeight(-MulDiv(points, FPixelsPerInch, 72));
}

void TFont::SetHeight(int height) {
    if (height == FHeight) return;
    FHeight = height;
    Changed();
}

void TFont::SetColor(TColor color) {
    if (color == FColor) return;
    FColor = color;
    Changed();
}

void TFont::SetStyle(TFontStyles style) {
    if (style == FStyle) return;
    FStyle = style;
    Changed();
}

void TFont::SetCharset(TFontCharset charset) {
    if (charset == FCharset) return;
    FCharset = charset;
    Changed();
}

void TBrush::SetColor(TColor c) {
    FColor = c;
    if (OnChange) OnChange();
}

void TBrush::SetStyle(TBrushStyle s) {
    FStyle = s;
    if (OnChange) OnChange();
}

void TPen::SetColor(TColor c) {
    FColor = c;
    if (OnChange) OnChange();
}

void TPen::SetWidth(int w) {
    FWidth = w;
    if (OnChange) OnChange();
}

void TPen::SetStyle(TPenStyle s) {
    FStyle = s;
    if (OnChange) OnChange();
}

namespace vclqt {

QColor ToQColor(TColor color) {
    if (color == clNone) return QColor(Qt::transparent);
    // System colours are negative, and their low byte picks a palette role; e.g. clWindow
    // 0xFF000005 gives Base. clDefault and unlisted indexes such as clBtnFace fall to Window.
    if (color < 0 || color == clDefault) {
        QPalette pal = QApplication::palette();
        switch (color & 0xFF) {
        case 0x05:
            return pal.color(QPalette::Base);
        case 0x08:
            return pal.color(QPalette::Text);
        case 0x0D:
            return pal.color(QPalette::Highlight);
        case 0x0E:
            return pal.color(QPalette::HighlightedText);
        case 0x10:
            return pal.color(QPalette::Dark);
        case 0x11:
            return pal.color(QPalette::Disabled, QPalette::Text);
        case 0x12:
            return pal.color(QPalette::ButtonText);
        case 0x14:
            return pal.color(QPalette::Light);
        case 0x18:
            return pal.color(QPalette::ToolTipBase);
        default:
            return pal.color(QPalette::Window);
        }
    }
    // Plain colours are 0x00BBGGRR, so the low byte is red; e.g. clRed 0x0000FF gives (255, 0, 0).
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// FreeSans (Debian's fonts-freefont-ttf) is within 2 % of MS Sans Serif's
// widths at 8 points over the program's texts; the faces a machine happens
// to have (DejaVu Sans is 14 % wider) would decide what fits.
const char DialogFace[] = "FreeSans";

// The absolute height is used as the pixel size whatever its sign, and 11 is used when it is zero.
QFont ToQFont(const TFont& font) {
    QFont f(SameText(font.Name(), "MS Sans Serif") ? QString::fromLatin1(DialogFace) : ToQ(font.Name()));
    f.setStyleHint(QFont::SansSerif);
    int h = std::abs(font.Height());
    f.setPixelSize(h > 0 ? h : 11);
    f.setBold(font.Style() & fsBold);
    f.setItalic(font.Style() & fsItalic);
    f.setUnderline(font.Style() & fsUnderline);
    f.setStrikeOut(font.Style() & fsStrikeOut);
    return f;
}

} // namespace vclqt

#ifndef VQR_VCL_GRAPHICS_H
#define VQR_VCL_GRAPHICS_H
// Colours as the VCL keeps them: 0x00BBGGRR. Plain header without Qt so that
// colour maps can be static data.
#include <cstdint>

using TColor = int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
// System colours resolve through the style at paint time.
constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000F);
constexpr TColor clMenu = static_cast<TColor>(0xFF000004);
constexpr TColor clWindow = static_cast<TColor>(0xFF000005);
constexpr TColor clWindowText = static_cast<TColor>(0xFF000008);
constexpr TColor clBtnShadow = static_cast<TColor>(0xFF000010);
constexpr TColor clBtnHighlight = static_cast<TColor>(0xFF000014);
constexpr TColor clBtnText = static_cast<TColor>(0xFF000012);
constexpr TColor clHighlight = static_cast<TColor>(0xFF00000D);
constexpr TColor clHighlightText = static_cast<TColor>(0xFF00000E);
constexpr TColor clGrayText = static_cast<TColor>(0xFF000011);
constexpr TColor clInfoBk = static_cast<TColor>(0xFF000018);

#include <functional>
#include <memory>
#include <string>

#include "platform/SysUtils.h"

class QImage;

// Character sets of fonts as Windows numbers them: the bytes of a text are
// shown in the control's character set.
using TFontCharset = uint8_t;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset SHIFTJIS_CHARSET = 128;

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// Font as the VCL describes it. Height is negative for the character height
// in pixels; Size is in points at the font's PixelsPerInch.
class TFont {
public:
    TFont();
    TFont(const TFont& other);
    TFont& operator=(const TFont& other);
    void Assign(const TFont& other) { *this = other; }

    const std::string& Name() const { return FName; }
    void SetName(const std::string& name);
    int Size() const;
    void SetSize(int points);
    int Height() const { return FHeight; }
    void SetHeight(int height);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles style);
    int PixelsPerInch() const { return FPixelsPerInch; }
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset charset);

    bool operator==(const TFont& o) const {
        return FName == o.FName && FHeight == o.FHeight && FColor == o.FColor && FStyle == o.FStyle &&
               FCharset == o.FCharset;
    }

    // Called after every change; controls use it to forward the font.
    std::function<void()> OnChange;

private:
    void Changed();
    std::string FName;
    int FHeight;
    TColor FColor = clWindowText;
    TFontStyles FStyle = 0;
    int FPixelsPerInch;
    TFontCharset FCharset = DEFAULT_CHARSET;
};

enum TBrushStyle { bsSolid, bsClear };
enum TPenStyle { psSolid, psClear };

class TBrush {
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor c);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle s);
    std::function<void()> OnChange;

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};

class TPen {
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor c);
    int Width() const { return FWidth; }
    void SetWidth(int w);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle s);
    std::function<void()> OnChange;

private:
    TColor FColor = clBlack;
    int FWidth = 1;
    TPenStyle FStyle = psSolid;
};

// 8-bit red, green and blue into a TColor.
constexpr TColor RGB(int r, int g, int b) {
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// A device-independent picture read from a Windows bitmap file.
class TBitmap {
public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    // EFOpenError when the file cannot be read, EInvalidGraphic when it is
    // not a bitmap; the picture is unchanged then.
    void LoadFromFile(const std::string& fileName);
    void Assign(const TBitmap* other);
    bool Empty() const;
    int Width() const;
    int Height() const;

    // The display edge; a null image when empty.
    const QImage& Image() const { return *FImage; }

    std::function<void()> OnChange;

private:
    std::unique_ptr<QImage> FImage;
};

#endif // VQR_VCL_GRAPHICS_H

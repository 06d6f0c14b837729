#ifndef VQR_VCL_BUTTONS_H
#define VQR_VCL_BUTTONS_H
// Push buttons that show a bitmap beside (or instead of) their caption.
#include "vcl/StdCtrls.h"

class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* AOwner);

    // Changing the picture (LoadFromFile, Assign) shows it at once. The
    // colour of the bottom-left pixel is drawn transparent, as bitmap
    // buttons have always done.
    TBitmap* Glyph() { return &FGlyph; }
    void SetGlyph(const TBitmap* glyph) { FGlyph.Assign(glyph); }

private:
    void GlyphChanged();
    TBitmap FGlyph;
};

#endif // VQR_VCL_BUTTONS_H

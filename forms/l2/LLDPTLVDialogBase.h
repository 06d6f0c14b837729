#pragma once
// The check-box dialog of the TLV windows: ticks its boxes from the window's
// names text at each activation and writes the ticked names back.
#include "forms/l2/LLDPBitNames.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <array>

struct TLLDPTLVDialogShape {
    const char* FormName;
    int Width;
    int Height;
    const char* CaptionTitle;
    TLLDPBitNames Names;
    std::array<const char*, 4> BoxNames;
    int HiddenBox; // -1: every box shown
};

class TLLDPTLVDialogBase : public TForm {
public:
    TLLDPTLVDialogBase(TComponent* AOwner, const TLLDPTLVDialogShape& shape);

    std::array<TCheckBox*, 4> Boxes{};
    TButton* SetButton;
    TButton* CloseButton;

    void FormActivate(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);

protected:
    // The names edit of the window that opened the dialog, null without one.
    virtual TEdit* WindowTLVsEdit() const = 0;

private:
    void UncheckAll();
    const TLLDPTLVDialogShape& FShape;
};

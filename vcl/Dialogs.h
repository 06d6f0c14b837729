#ifndef VQR_VCL_DIALOGS_H
#define VQR_VCL_DIALOGS_H
// Message dialogs. Every box goes through vcl::ShowBox (vcl/TestHooks.h).
#include "vcl/Controls.h"

#include <string>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp
};

// A set of buttons: TMsgDlgButtons() << mbYes << mbNo.
class TMsgDlgButtons {
public:
    constexpr TMsgDlgButtons() = default;
    constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
        for (TMsgDlgBtn b : buttons)
            FBits |= 1u << b;
    }
    constexpr TMsgDlgButtons& operator<<(TMsgDlgBtn b) {
        FBits |= 1u << b;
        return *this;
    }
    constexpr bool Contains(TMsgDlgBtn b) const { return (FBits >> b) & 1u; }
    constexpr bool Empty() const { return FBits == 0; }

private:
    unsigned FBits = 0;
};

constexpr TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
constexpr TMsgDlgButtons mbYesAllNoAllCancel{mbYes, mbYesToAll, mbNo, mbNoToAll, mbCancel};
constexpr TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
constexpr TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

// Box captioned with the application title, one OK button, no icon.
void ShowMessage(const std::string& msg);
// Captioned by the type ("Warning", "Error", "Information", "Confirm"; the
// application title for mtCustom); returns the mrXxx of the button pressed.
int MessageDlg(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx = 0);
// The Windows message box: MB_xxx flags in, IDxxx out.
int MessageBox(TWinControl* parent, const std::string& text, const std::string& caption, unsigned flags);

#endif // VQR_VCL_DIALOGS_H

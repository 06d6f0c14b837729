#pragma once
// The About window: product title, release version and logo; Shift+Alt+F3
// on OK shows the full build version. It reads nothing from the switch.
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

inline constexpr const char* ReleaseVersionText = "Release Version 1.00 ";
inline constexpr const char* BuildVersionText = "Release Version 1.00R18(for QB feature)(Build 2011/03/24)";

class TAboutForm : public TForm {
public:
    explicit TAboutForm(TComponent* AOwner);

    TImage* ImageLogo;
    TLabel* AboutLabel;
    TLabel* Label2;
    TLabel* VersionLabel;
    TButton* BT_Ok;

    void FormCreate(TObject* Sender);
    void FormActivate(TObject* Sender);
    void BT_OkClick(TObject* Sender);
    void BT_OkKeyDown(TObject* Sender, unsigned short& Key, TShiftState Shift);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TAboutForm* AboutForm;

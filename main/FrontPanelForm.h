#pragma once
// The one base of the seven front-panel views: a borderless 765 x 83 form
// with the unit's drawn front panel, LED panels, link pictures and badge,
// all placed from the model's position table and found again by name.
#include <string>

#include "main/FrontPanelLayouts.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class KvSNMPRequest2Leds;
class KvSNMPRequest2Edits;
class TImageList;
class TStatusPanel;

class TFrontPanelForm : public TForm {
public:
    TFrontPanelForm(TComponent* AOwner, const TFrontPanelLayout& layout);
    ~TFrontPanelForm() override;

    TImage* Image1;
    TImage* Image2;
    TLabel* portspeedled;
    TPanel* PowerLedPanel;
    TPanel* ConsoleLedPanel;
    TPanel* RPSPanel;
    TPanel* CDCardPanel;
    TPanel* MgmtLedPanel; // "MgmtPanel" or "Mgmtpanel" by model
    TImage* ConsoleImage = nullptr;
    TImage* MgmtLink = nullptr;
    TImage* SdCardPicture = nullptr;
    TTimer* Timer1;
    // PoE views only: mode LEDs, the mode button and the hidden mode combo.
    TPanel* LinkPanel = nullptr;
    TPanel* PoeModePanel = nullptr; // "PoePanel", "PoEPanel" on the 52P
    TImage* PoEButtonImage = nullptr;
    TComboBox* cmbxPOE = nullptr;

    KvSNMPRequest2Leds* LedRequest = nullptr;
    KvSNMPRequest2Edits* StatusRequest = nullptr;
    // PoE views only: the unit's LED mode, bound to cmbxPOE.
    KvSNMPRequest2Edits* ModeRequest = nullptr;
    int UnitId = 0;

    const TFrontPanelLayout& Layout() const { return FLayout; }

    virtual void SetupPanel();
    virtual void RefreshPanel();
    void FormDestroy(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void PoEButtonImageClick(TObject* Sender);

    // The main window's status line and unit badges, found by name on the
    // owner; a test host supplies its own.
    static TStatusPanel* MainStatusPanel();
    static TImageList* MainUnitImages();

protected:
    TComponent* Part(const std::string& name) const { return FindComponent(name); }
    void ShowPart(const std::string& name, bool visible);
    // Binds the combo port's LED in the right connector's panel.
    void ApplyComboPort(int port, int v);
    void ApplyCopperPort(int port, int v);
    void ApplyUplinkPort(int port, int v);
    void ApplyStackAndUplinks(const std::string& text);
    void HideAllPortPictures();
    void ApplySystemPictures(const std::string& text);
    void RefreshLinkMode(const std::string& text);
    void RefreshPoeMode(const std::string& text);
    void BindSystemAndPortLeds(bool portLeds);
    void BindStackAndUplinkLeds();
    void FinishSetup();
    bool Stacked() const;

private:
    TPanel* NewLedPanel(const std::string& name, const TPanelRect& r);
    TImage* NewPicture(const std::string& name, const TPanelRect& r, const QImage& picture, bool hidden = true);
    const TFrontPanelLayout& FLayout;
};

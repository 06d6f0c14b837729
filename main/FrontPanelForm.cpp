/*
 * Builds one front-panel view from a model's position table, then keeps its LEDs and link pictures
 * in step with the unit's LED status text. The constructor draws the panel and creates every LED
 * panel and link picture, most of them hidden and found again later by name. SetupPanel must be
 * called after UnitId is set: it reads the PoE mode, binds the status text to the hidden
 * portspeedled label and binds the LED groups to byte keys of that text. RefreshPanel then turns
 * each status byte into shown or hidden pictures, on the link or the PoE path chosen by cmbxPOE.
 * FormDestroy waits for any LED read in flight before freeing the requests.
 */
#include "main/FrontPanelForm.h"

#include <exception>

#include "gui/MainUnitState.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "kvsnmp/KvSNMPRequest2Leds.h"
#include "main/FrontPanelArt.h"
#include "main/FrontPanelLedStatus.h"
#include "main/MainUnit.h"
#include "mibdefs/Oid_poe.h"
#include "mibdefs/Oid_stacking.h"
#include "vcl/ComCtrls.h"

namespace {

// Decimal text of n, used both for component names such as "Port7green" and for the byte keys the
// LED groups are bound to.
std::string N(int n) { return std::to_string(n); }

// Dark fill behind every LED window, so an LED the request has not painted stays dark.
const TColor LedWindowColor = RGB(28, 28, 30);

} // namespace

TFrontPanelForm::TFrontPanelForm(TComponent* AOwner, const TFrontPanelLayout& layout)
    : TForm(AOwner), FLayout(layout) {
    SetBorderStyle(bsNone);
    SetClientWidth(FrontPanelWidth);
    SetClientHeight(FrontPanelHeight);
    OnDestroy = [this](TObject* s) { FormDestroy(s); };

    // Image1 fills the form with the drawn panel. Image2 is created empty and gets the unit's
    // badge in FinishSetup.
    Image1 = NewPicture("Image1", {0, 0, FrontPanelWidth, FrontPanelHeight}, DrawFrontPanel(layout), false);
    Image1->SetAlign(alClient);
    Image1->SetLeft(0);
    Image1->SetTop(0);
    Image2 = NewPicture("Image2", layout.Badge, QImage(), false);

    // Hidden label that the status request writes the LED status text into; RefreshPanel reads it
    // back through Caption().
    portspeedled = new TLabel(this);
    portspeedled->SetName("portspeedled");
    portspeedled->SetParent(this);
    // The 52-port PoE view puts its mode combo at left 2, so the label moves right to 64 to clear
    // it.
    portspeedled->SetLeft(layout.Poe && layout.PortCount == 52 ? 64 : 59);
    portspeedled->SetTop(0);
    portspeedled->SetCaption("");
    portspeedled->SetVisible(false);

    PowerLedPanel = NewLedPanel("PowerLedPanel", layout.PowerLed);
    ConsoleLedPanel = NewLedPanel("ConsoleLedPanel", layout.ConsoleLed);
    RPSPanel = NewLedPanel("RPSPanel", layout.RpsLed);
    CDCardPanel = NewLedPanel("CDCardPanel", layout.SdLed);
    // Takes its name from the layout, since models spell it "MgmtPanel" or "Mgmtpanel".
    MgmtLedPanel = NewLedPanel(layout.MgmtPanelName, layout.MgmtLed);

    if (layout.SystemPictures) {
        ConsoleImage = NewPicture("ConsoleImage", layout.ConsoleImage, DrawConsoleCable(22, 10));
        MgmtLink = NewPicture("MgmtLink", layout.MgmtLink, DrawMgmtLink(22, 10));
        SdCardPicture = NewPicture("SdCardPicture", layout.SdCardPicture, DrawSdCard(45, 4));
    }

    if (layout.Poe) {
        const bool big = layout.PortCount == 52;
        LinkPanel = NewLedPanel("LinkPanel", layout.LinkLed);
        PoeModePanel = NewLedPanel(big ? "PoEPanel" : "PoePanel", layout.PoeLed);
        // Shown at once, unlike the link pictures; a click toggles the unit's LED mode.
        PoEButtonImage = NewPicture("PoEButtonImage", layout.PoeButton, DrawPoeButton(11, 11), false);
        PoEButtonImage->OnClick = [this](TObject* s) { PoEButtonImageClick(s); };
        // Stays hidden. Its item index holds the mode ModeRequest reads: 0 selects the link path
        // in RefreshPanel, any other index the PoE path.
        cmbxPOE = new TComboBox(this);
        cmbxPOE->SetName("cmbxPOE");
        cmbxPOE->SetParent(this);
        cmbxPOE->SetBounds(big ? 2 : 152, 0, 57, 21);
        cmbxPOE->Items()->Add("normal");
        cmbxPOE->Items()->Add("poe");
        cmbxPOE->SetVisible(false);
    }

    const int uplink = FirstUplinkPort(layout);
    const bool fiberFirst = layout.Combo == TComboRoles::FiberFirst;
    // Every port gets an LED panel. Ports before the first uplink get a green and an orange
    // picture on the same rectangle, both hidden, drawn as fibre only on the fibre-first models.
    for (int n = 1; n <= layout.PortCount; ++n) {
        NewLedPanel("Port" + N(n) + "LedPanel", PortLedRect(layout, n));
        if (n < uplink) {
            const TPanelRect r = PortPictureRect(layout, n);
            const bool fiber = fiberFirst;
            NewPicture("Port" + N(n) + "green", r, DrawLinkPicture(TLinkPicture::Green, r.Width, r.Height, fiber));
            NewPicture("Port" + N(n) + "Orange", r, DrawLinkPicture(TLinkPicture::Orange, r.Width, r.Height, fiber));
        } else {
            // The 28-port views name their uplink pictures in lower case.
            const std::string stem = (layout.PortCount == 28 ? "port" : "Port") + N(n);
            // Uplinks take their rectangles from the layout tables, indexed from the first uplink.
            // On 28 ports, port 25 uses slot 0 and port 28 slot 3. They are always drawn as fibre.
            const TPanelRect g = layout.UplinkGreen[n - uplink], o = layout.UplinkOrange[n - uplink];
            NewPicture(stem + "green", g, DrawLinkPicture(TLinkPicture::Green, g.Width, g.Height, true));
            NewPicture(stem + (layout.PortCount == 28 ? "orange" : "Orange"), o,
                       DrawLinkPicture(TLinkPicture::Orange, o.Width, o.Height, true));
        }
    }
    // Combo ports 21 to 24 also get a second connector's LED panel and pictures, drawn as the
    // opposite connector type to the first.
    if (layout.Combo != TComboRoles::None)
        for (int k = 0; k < 4; ++k) {
            const int n = 21 + k;
            NewLedPanel("Port" + N(n) + "TLedPanel", SecondLedRect(layout, n));
            const TPanelRect r = layout.SecondPicture[k];
            NewPicture("port" + N(n) + "Tgreen", r, DrawLinkPicture(TLinkPicture::Green, r.Width, r.Height, !fiberFirst));
            NewPicture("port" + N(n) + "Torange", r,
                       DrawLinkPicture(TLinkPicture::Orange, r.Width, r.Height, !fiberFirst));
        }

    Timer1 = new TTimer(this);
    Timer1->SetName("Timer1");
    // Once a second; each tick runs RefreshPanel.
    Timer1->SetInterval(1000);
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
}

// FormDestroy runs from OnDestroy and again here. It nulls what it deletes, so the second call
// only disables the timer.
TFrontPanelForm::~TFrontPanelForm() { FormDestroy(this); }

TPanel* TFrontPanelForm::NewLedPanel(const std::string& name, const TPanelRect& r) {
    auto* p = new TPanel(this);
    p->SetName(name);
    p->SetParent(this);
    p->SetBounds(r.Left, r.Top, r.Width, r.Height);
    p->SetCaption("");
    p->SetColor(LedWindowColor);
    return p;
}

TImage* TFrontPanelForm::NewPicture(const std::string& name, const TPanelRect& r, const QImage& picture,
                                    bool hidden) {
    auto* i = new TImage(this);
    i->SetName(name);
    i->SetParent(this);
    i->SetBounds(r.Left, r.Top, r.Width, r.Height);
    i->SetPicture(picture);
    if (hidden) i->SetVisible(false);
    return i;
}

// Returns the main window's first status panel, or nullptr if there is no main form, no
// "StatusBar" component, or a bar with no panels.
TStatusPanel* TFrontPanelForm::MainStatusPanel() {
    TForm* main = Application->MainForm();
    auto* bar = main ? dynamic_cast<TStatusBar*>(main->FindComponent("StatusBar")) : nullptr;
    return bar && bar->Panels()->Count() > 0 ? bar->Panels()->Items(0) : nullptr;
}

TImageList* TFrontPanelForm::MainUnitImages() {
    TForm* main = Application->MainForm();
    return main ? dynamic_cast<TImageList*>(main->FindComponent("ImageList2")) : nullptr;
}

// Does nothing when no part has that name or the part is not a control, so callers can name
// pictures that a model lacks.
void TFrontPanelForm::ShowPart(const std::string& name, bool visible) {
    if (auto* c = dynamic_cast<TControl*>(Part(name))) c->SetVisible(visible);
}

// Only the exact text "enabled" counts as stacked.
bool TFrontPanelForm::Stacked() const { return StackModeText == "enabled"; }

void TFrontPanelForm::SetupPanel() {
    try {
        if (FLayout.Poe) {
            // The mode is read first so cmbxPOE holds it before the RefreshPanel call below picks
            // the link or PoE path.
            ModeRequest = new KvSNMPRequest2Edits(this);
            ModeRequest->Request.VarList = KvSNMPVarList(LedModeVarDefs, MVT_SV, 0);
            ModeRequest->Request.VarList.InstanceSuffix = N(UnitId);
            ModeRequest->Mode = 0;
            // A failed read shows where the view's other reads report.
            ModeRequest->SetStatusPanel(MainStatusPanel());
            ModeRequest->BindComboBox(0, cmbxPOE);
            ModeRequest->Get();
        }
        StatusRequest = new KvSNMPRequest2Edits(this);
        StatusRequest->Mode = 0;
        StatusRequest->SetStatusPanel(MainStatusPanel());
        StatusRequest->Request.VarList = KvSNMPVarList(FrontPanelLedVarDefs, MVT_SV, 0);
        StatusRequest->Request.VarList.InstanceSuffix = N(UnitId);
        // Slot 0 of the status text lands in the hidden label, which RefreshPanel parses byte by
        // byte.
        StatusRequest->BindControl(0, portspeedled);
        StatusRequest->Get();

        LedRequest = new KvSNMPRequest2Leds(this);
        LedRequest->Request.VarList = KvSNMPVarList(FrontPanelLedVarDefs, MVT_SV, 0);
        LedRequest->Request.VarList.InstanceSuffix = N(UnitId);
        // Runs before the system LEDs are bound. On PoE views it is what binds the port LEDs, by
        // the mode just read.
        RefreshPanel();
        LedRequest->Request.Timeout = 500;

        // The PoE views bind their port LEDs in RefreshPanel, by mode.
        BindSystemAndPortLeds(!FLayout.Poe);
        FinishSetup();
    } catch (const std::exception&) {
        // The view keeps what was built before the failure.
    }
    // Off on every exit: a view whose set-up stopped early must not go on
    // refreshing every second without its LED request.
    Timer1->SetEnabled(false);
}

void TFrontPanelForm::BindSystemAndPortLeds(bool portLeds) {
    // Each key is the index of a byte in the status text, as a string. Port LEDs use left 0 and
    // gap 9, the system LEDs gap 5.
    auto bind = [this](const std::string& key, KvSNMPLedColorMapList* map, TPanel* panel, int left, int gap) {
        LedRequest->BindLedGroup(0, key, map, panel, left, gap, stRectangle, 4, 4);
    };
    bind("1", &PowerLedColors, PowerLedPanel, 0, 5);
    bind("3", &ConsoleLedColors, ConsoleLedPanel, 0, 5);
    bind("6", &SdCardLedColors, CDCardPanel, 0, 5);
    bind("2", &RpsLedColors, RPSPanel, 0, 5);
    if (FLayout.Poe) {
        // The link and PoE mode LEDs both read byte 8, through different colour maps.
        bind("8", &ConsoleLedColors, LinkPanel, 0, 5);
        bind("8", &PoeModeLedColors, PoeModePanel, 0, 5);
    }
    bind("9", &MgmtLedColors, MgmtLedPanel, 0, 5);
    if (portLeds) {
        // The 28-port views bind ports 1 to 20 here. Their combo ports 21 to 24 are bound per
        // refresh in ApplyComboPort, to whichever connector is in use.
        const int last = FLayout.PortCount == 28 ? 20 : 48;
        for (int n = 1; n <= last; ++n) {
            auto* panel = dynamic_cast<TPanel*>(Part("Port" + N(n) + "LedPanel"));
            if (!panel) throw std::runtime_error("no LED panel");
            bind(N(LedStatusPortByte(n)), &CopperPortLedColors, panel, 0, 9);
        }
    }
    BindStackAndUplinkLeds();
}

void TFrontPanelForm::BindStackAndUplinkLeds() {
    const int u = FirstUplinkPort(FLayout);
    auto panel = [this](int n) { return dynamic_cast<TPanel*>(Part("Port" + N(n) + "LedPanel")); };
    const bool stacked = Stacked();
    // When stacked, the third and fourth uplink LEDs both read byte 7, split by the first and
    // second stack colour maps. Otherwise each reads its own port byte. For 52 ports these are
    // ports 51 and 52.
    LedRequest->BindLedGroup(0, stacked ? "7" : N(LedStatusPortByte(u + 2)),
                             stacked ? &FirstStackPortLedColors : &UplinkPortLedColors, panel(u + 2), 1, 10,
                             stRectangle, 4, 4);
    LedRequest->BindLedGroup(0, stacked ? "7" : N(LedStatusPortByte(u + 3)),
                             stacked ? &SecondStackPortLedColors : &UplinkPortLedColors, panel(u + 3), 1, 10,
                             stRectangle, 4, 4);
    LedRequest->BindLedGroup(0, N(LedStatusPortByte(u)), &UplinkPortLedColors, panel(u), 1, 10, stRectangle, 4, 4);
    LedRequest->BindLedGroup(0, N(LedStatusPortByte(u + 1)), &UplinkPortLedColors, panel(u + 1), 1, 10,
                             stRectangle, 4, 4);
}

void TFrontPanelForm::FinishSetup() {
    Timer1->SetEnabled(false);
    if (TImageList* images = MainUnitImages()) {
        // Unit 12 takes image 0 of the main window's list; every other unit takes the image at its
        // own number.
        images->GetBitmap(UnitId == 12 ? 0 : UnitId, Image2->PictureBitmap());
        Image2->Invalidate();
    }
    LedRequest->Request.VarList.Title = " Led Status";
    // From here the LED request reads every 500 ms on its own, apart from Timer1.
    LedRequest->StartPolling(500);
    LedRequest->SetStatusPanel(MainStatusPanel());
}

void TFrontPanelForm::ApplyCopperPort(int n, int v) {
    // Ports without a "green" picture are left alone.
    if (!Part("Port" + N(n) + "green")) return;
    const TLinkPicture pic = CopperPortPicture(v);
    // CopperPortPicture picks at most one picture, and the other is hidden, so a port with no link
    // shows neither.
    ShowPart("Port" + N(n) + "Orange", pic == TLinkPicture::Orange);
    ShowPart("Port" + N(n) + "green", pic == TLinkPicture::Green);
}

void TFrontPanelForm::ApplyUplinkPort(int n, int v) {
    const TLinkPicture pic = UplinkPortPicture(v);
    ShowPart("port" + N(n) + "orange", pic == TLinkPicture::Orange);
    ShowPart("port" + N(n) + "green", pic == TLinkPicture::Green);
}

void TFrontPanelForm::ApplyStackAndUplinks(const std::string& text) {
    const int u = FirstUplinkPort(FLayout);
    // When stacked, byte 7 can only show the stack link pictures; nothing here hides them again.
    // The first two uplinks still follow their own bytes.
    if (Stacked()) {
        const int v = LedStatusByte(text, 7);
        if (FirstStackLinkShown(v)) ShowPart("port" + N(u + 2) + "green", true);
        if (SecondStackLinkShown(v)) ShowPart("port" + N(u + 3) + "green", true);
        for (int n = u; n <= u + 1; ++n) ApplyUplinkPort(n, LedStatusByte(text, LedStatusPortByte(n)));
    } else {
        for (int n = u; n <= u + 3; ++n) {
            const int v = LedStatusByte(text, LedStatusPortByte(n));
            // Uplinks are skipped when their picture cannot be found.
            if (Part("port" + N(n) + "green")) ApplyUplinkPort(n, v);
        }
    }
}

void TFrontPanelForm::ApplyComboPort(int n, int v) {
    const TComboState s = ComboPortState(v);
    auto* first = dynamic_cast<TPanel*>(Part("Port" + N(n) + "LedPanel"));
    auto* second = dynamic_cast<TPanel*>(Part("Port" + N(n) + "TLedPanel"));
    // No connector in use: both connectors' pictures and both LED panels are hidden.
    if (s.Connector == TComboConnector::None) {
        for (const char* suffix : {"green", "Orange"}) ShowPart("Port" + N(n) + suffix, false);
        for (const char* suffix : {"Tgreen", "Torange"}) ShowPart("port" + N(n) + suffix, false);
        first->SetVisible(false);
        second->SetVisible(false);
        return;
    }
    // True when the reported connector is the one the layout draws first. On a copper-first 28TC a
    // fibre link gives (true == false), false, so the second connector's picture and LED panel are
    // used.
    const bool useFirst = (s.Connector == TComboConnector::Fiber) == (FLayout.Combo == TComboRoles::FiberFirst);
    const bool green = s.Picture == TLinkPicture::Green;
    if (useFirst)
        ShowPart("Port" + N(n) + (green ? "green" : "Orange"), true);
    else
        ShowPart("port" + N(n) + (green ? "Tgreen" : "Torange"), true);
    first->SetVisible(useFirst);
    second->SetVisible(!useFirst);
    // Rebound on every refresh, so the LED follows whichever panel is now visible.
    LedRequest->BindLedGroup(0, N(LedStatusPortByte(n)), &CopperPortLedColors, useFirst ? first : second, 1, 10,
                             stRectangle, 4, 4);
}

void TFrontPanelForm::ApplySystemPictures(const std::string& text) {
    // Reads bytes 0 to 9 in turn; only bytes 3, 6 and 9 can show the console, SD card and
    // management pictures, and none of them is hidden here.
    for (int i = 0; i <= 9; ++i) {
        const int v = LedStatusByte(text, i);
        if (i == 3 && ConsoleCableShown(v)) ShowPart("ConsoleImage", true);
        if (i == 6 && SdCardShown(v)) ShowPart("SdCardPicture", true);
        if (i == 9 && MgmtLinkShown(v)) ShowPart("MgmtLink", true);
    }
}

void TFrontPanelForm::RefreshPanel() {
    // A view whose set-up stopped before its requests were made has nothing
    // to read with.
    if (!StatusRequest || !LedRequest) return;
    try {
        StatusRequest->Get();
        const std::string text = portspeedled->Caption();
        // Only the 28-port layouts have the console, SD card and management pictures.
        if (FLayout.PortCount == 28) ApplySystemPictures(text);
        if (!FLayout.Poe) {
            const int last = FLayout.PortCount == 28 ? 20 : 48;
            for (int n = 1; n <= last; ++n) ApplyCopperPort(n, LedStatusByte(text, LedStatusPortByte(n)));
            ApplyStackAndUplinks(text);
            if (FLayout.Combo != TComboRoles::None)
                for (int n = 21; n <= 24; ++n) ApplyComboPort(n, LedStatusByte(text, LedStatusPortByte(n)));
        } else if (cmbxPOE->ItemIndex() == 0) {
            RefreshLinkMode(text);
        } else {
            // "poe", or a mode the list does not know.
            RefreshPoeMode(text);
        }
    } catch (const std::exception&) {
        // Any failure while reading or parsing the text hides every port picture, not just the
        // ones being handled.
        HideAllPortPictures();
    }
}

void TFrontPanelForm::RefreshLinkMode(const std::string& text) {
    const int last = FLayout.PortCount == 28 ? 20 : 48;
    for (int n = 1; n <= last; ++n) {
        auto* panel = dynamic_cast<TPanel*>(Part("Port" + N(n) + "LedPanel"));
        // Stops at the first port without an LED panel, leaving later ports and the uplinks as
        // they were.
        if (!panel) return;
        LedRequest->BindLedGroup(0, N(LedStatusPortByte(n)), &CopperPortLedColors, panel, 0, 9, stRectangle, 4, 4);
        ApplyCopperPort(n, LedStatusByte(text, LedStatusPortByte(n)));
    }
    ApplyStackAndUplinks(text);
    if (FLayout.Combo != TComboRoles::None)
        for (int n = 21; n <= 24; ++n) ApplyComboPort(n, LedStatusByte(text, LedStatusPortByte(n)));
}

void TFrontPanelForm::RefreshPoeMode(const std::string& text) {
    const bool small = FLayout.PortCount == 28;
    // The 28-port PoE view treats ports 1 to 24 as PoE ports, combo ports included; the 52-port
    // view treats ports 1 to 48 as PoE ports.
    const int last = small ? 24 : 48;
    for (int n = 1; n <= last; ++n) {
        const int v = LedStatusByte(text, LedStatusPortByte(n));
        auto* panel = dynamic_cast<TPanel*>(Part("Port" + N(n) + "LedPanel"));
        if (!panel) return;
        // Only byte values 1 and 2 keep a port's LED, in PoE colours; any other value hides its
        // panel.
        if (v == 1 || v == 2)
            LedRequest->BindLedGroup(0, N(LedStatusPortByte(n)), &PoePortLedColors, panel, 0, 9, stRectangle, 4, 4);
        else
            panel->SetVisible(false);
    }
    const int u = FirstUplinkPort(FLayout);
    // In PoE mode the uplink LED panels are always hidden.
    for (int n = u; n <= u + 3; ++n) {
        auto* panel = dynamic_cast<TPanel*>(Part("Port" + N(n) + "LedPanel"));
        if (!panel) return;
        panel->SetVisible(false);
    }
    if (small) {
        for (int n = 21; n <= 24; ++n) ShowPart("Port" + N(n) + "TLedPanel", false);
        // On the 28-port view, a combo port or uplink with bit 0 of its byte set has its pictures
        // hidden. Clear bits leave them as they were.
        for (int n = 21; n <= 24; ++n)
            if (LedStatusByte(text, LedStatusPortByte(n)) & 0x01) {
                ShowPart("port" + N(n) + "Tgreen", false);
                ShowPart("port" + N(n) + "TOrange", false);
            }
        for (int n = 25; n <= 28; ++n)
            if (LedStatusByte(text, LedStatusPortByte(n)) & 0x01) {
                ShowPart("port" + N(n) + "green", false);
                ShowPart("port" + N(n) + "orange", false);
            }
    }
    // PoePortPicture decides which of a port's two pictures to show, hiding the other.
    for (int n = 1; n <= last; ++n) {
        const TLinkPicture pic = PoePortPicture(LedStatusByte(text, LedStatusPortByte(n)));
        ShowPart("Port" + N(n) + "Orange", pic == TLinkPicture::Orange);
        ShowPart("Port" + N(n) + "green", pic == TLinkPicture::Green);
    }
    if (!small)
        for (int n = 49; n <= 52; ++n) {
            LedStatusByte(text, LedStatusPortByte(n)); // read, as a short string must still fail here
            ShowPart("Port" + N(n) + "green", false);
            ShowPart("Port" + N(n) + "Orange", false);
        }
}

void TFrontPanelForm::PoEButtonImageClick(TObject*) {
    try {
        // Stopped so a tick cannot refresh while the mode is read and rewritten.
        Timer1->SetEnabled(false);
        if (!ModeRequest) throw Exception("No LED mode request");
        ModeRequest->Get();
        // Flips the mode: index 0 becomes 1, and any other index, including none selected, becomes
        // 0.
        cmbxPOE->SetItemIndex(cmbxPOE->ItemIndex() == 0 ? 1 : 0);
        // A refused write shows its own box; the views are rebuilt anyway and
        // show what the switch reports.
        ModeRequest->Set(true, true, "", nullptr);
        Timer1->SetEnabled(true);
        Timer1Timer(this);
    } catch (const std::exception&) {
        // On failure the status panel is reattached and no rebuild is posted, so the view stays as
        // it was.
        if (LedRequest) LedRequest->SetStatusPanel(MainStatusPanel());
        return;
    }
    // The rebuild destroys this view: it runs from the event loop, after
    // this handler has returned, and nothing here touches the view again.
    if (auto* main = dynamic_cast<TMainForm*>(Application->MainForm())) main->PostPanelRebuild();
}

void TFrontPanelForm::HideAllPortPictures() {
    // Names match without regard to case, so this reaches the lower-case
    // uplink pictures of the 28-port views too.
    for (int n = 1; n <= FLayout.PortCount; ++n)
        for (const char* suffix : {"Orange", "green"}) ShowPart("Port" + N(n) + suffix, false);
    // The second connectors' pictures exist only on combo layouts.
    if (FLayout.Combo != TComboRoles::None)
        for (int n = 21; n <= 24; ++n)
            for (const char* suffix : {"Torange", "Tgreen"}) ShowPart("port" + N(n) + suffix, false);
}

void TFrontPanelForm::FormDestroy(TObject*) {
    if (LedRequest) {
        // Polling stops and the request is made inactive before deletion. Messages are pumped
        // until any read in flight finishes, so the request is not freed while busy.
        LedRequest->StopPolling();
        LedRequest->Request.Active = false;
        while (LedRequest && LedRequest->Busy) Application->ProcessMessages();
        delete LedRequest;
        LedRequest = nullptr;
    }
    delete StatusRequest;
    StatusRequest = nullptr;
    delete ModeRequest;
    ModeRequest = nullptr;
    Timer1->SetEnabled(false);
}

void TFrontPanelForm::Timer1Timer(TObject*) { RefreshPanel(); }

#pragma once
// Where each switch model puts its LEDs, link pictures and system controls on
// its 765 x 83 front-panel view. One table per model; the views and the
// drawn panel pictures both read them.
#include <array>
#include <string>

struct TPanelRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

enum class TComboRoles { None, CopperFirst, FiberFirst };

struct TFrontPanelLayout {
    const char* Model;
    int PortCount;       // 28 or 52, uplinks included
    TComboRoles Combo;   // connectors of combo ports 21 to 24
    bool Poe;            // LED mode, PoE button and mode LEDs
    bool SystemPictures; // console, management and SD card pictures
    const char* MgmtPanelName;
    // LED panel of each port (top 15, height 4); 52 entries, PortCount used.
    std::array<int, 52> LedLeft;
    bool AllLedsNarrow; // every LED 5 wide, else 5 for ports 1-16 and 23, 6 otherwise
    // Left of the link pictures of the port pairs 1-2, 3-4, ... (odd top 30, even 47).
    std::array<int, 24> PairLeft;
    // Green and orange pictures of the four uplink ports.
    std::array<TPanelRect, 4> UplinkGreen;
    std::array<TPanelRect, 4> UplinkOrange;
    // Second connector of combo ports 21 to 24: LED lefts and pictures.
    std::array<int, 4> SecondLedLeft;
    std::array<TPanelRect, 4> SecondPicture;
    TPanelRect PowerLed, ConsoleLed, RpsLed, SdLed, MgmtLed, LinkLed, PoeLed;
    TPanelRect PoeButton, ConsoleImage, MgmtLink, SdCardPicture, Badge;
};

constexpr int FrontPanelWidth = 765;
constexpr int FrontPanelHeight = 83;
constexpr int FrontPanelModelCount = 7;

// The seven models in the order 28TC, 28TC-DC, 28SC, 28SC-DC, 28PC, 52T, 52P.
const TFrontPanelLayout& FrontPanelLayout(int index);
// The layout of an exact model text, or null.
const TFrontPanelLayout* FindFrontPanelLayout(const std::string& model);

int FirstUplinkPort(const TFrontPanelLayout& layout); // 25 or 49
TPanelRect PortLedRect(const TFrontPanelLayout& layout, int port);
// LED panel of the second connector of combo port 21 to 24.
TPanelRect SecondLedRect(const TFrontPanelLayout& layout, int port);
// Picture rect of a port's link highlight (green and orange share it for
// copper ports; uplinks return their orange rect).
TPanelRect PortPictureRect(const TFrontPanelLayout& layout, int port);

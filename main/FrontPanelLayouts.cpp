/*
 * Holds one position table for each of the seven models and answers geometry questions from those
 * tables. Two builders fill the 28-port tables, the second adjusting the first for the fibre-first
 * models. A third fills the 52-port tables. Callers pick a table by index or by exact model name.
 * The port helpers turn a port number into its LED or picture rectangle.
 */
#include "main/FrontPanelLayouts.h"

namespace {

constexpr TPanelRect R(int l, int t, int w, int h) { return {l, t, w, h}; }
// Every system LED is 4 by 4.
constexpr TPanelRect Led(int l, int t) { return {l, t, 4, 4}; }
// All-zero rectangle for parts a model lacks.
constexpr TPanelRect None{};

constexpr TFrontPanelLayout Layout28TC(const char* model, const char* mgmtName, bool poe) {
    TFrontPanelLayout l{};
    l.Model = model;
    l.PortCount = 28;
    l.Combo = TComboRoles::CopperFirst;
    l.Poe = poe;
    l.SystemPictures = true;
    l.MgmtPanelName = mgmtName;
    l.LedLeft = {292, 304, 316, 328, 340, 352, 364, 376, 411, 423, 435, 447, 459, 471,
                 483, 495, 530, 541, 554, 565, 578, 590, 602, 614, 693, 705, 722, 734};
    l.AllLedsNarrow = false;
    l.PairLeft = {289, 313, 337, 361, 408, 432, 456, 480, 527, 551, 575, 599};
    l.UplinkGreen = {R(691, 31, 21, 10), R(691, 47, 21, 10), R(720, 30, 22, 11), R(720, 46, 21, 10)};
    l.UplinkOrange = {R(691, 31, 21, 10), R(691, 46, 21, 10), R(720, 31, 21, 10), R(720, 46, 21, 10)};
    l.SecondLedLeft = {635, 647, 663, 675};
    l.SecondPicture = {R(633, 31, 21, 10), R(633, 46, 21, 10), R(662, 31, 21, 10), R(662, 46, 21, 10)};
    // The PoE variant shifts the system LEDs left, from x 79 to 61, and the management LED from
    // 104 to 86, making room for the link and PoE mode LEDs and the button.
    const int sys = poe ? 61 : 79;
    l.PowerLed = Led(sys, 30);
    l.ConsoleLed = Led(sys, 42);
    l.RpsLed = Led(sys, 55);
    l.SdLed = Led(sys, 67);
    l.MgmtLed = poe ? Led(86, 67) : Led(104, 67);
    l.LinkLed = poe ? Led(86, 43) : None;
    l.PoeLed = poe ? Led(86, 55) : None;
    l.PoeButton = poe ? R(111, 60, 11, 11) : None;
    l.ConsoleImage = R(247, 29, 22, 10);
    l.MgmtLink = R(247, 48, 22, 10);
    l.SdCardPicture = R(135, 61, 45, 4);
    l.Badge = R(748, 50, 15, 15);
    return l;
}

constexpr TFrontPanelLayout Layout28SC(const char* model) {
    // Starts from the non-PoE copper table, so the system LEDs, SD picture and management LED stay
    // at x 79 and 104. Only the console LED moves, to top 41.
    TFrontPanelLayout l = Layout28TC(model, "Mgmtpanel", false);
    l.Combo = TComboRoles::FiberFirst;
    l.LedLeft = {272, 284, 298, 310, 323, 335, 348, 360, 383, 395, 409, 421, 434, 446,
                 459, 471, 494, 506, 520, 532, 545, 557, 570, 582, 669, 681, 698, 710};
    l.AllLedsNarrow = true;
    l.PairLeft = {270, 295, 320, 345, 381, 406, 431, 456, 492, 517, 542, 567};
    l.UplinkGreen = {R(667, 31, 22, 10), R(666, 47, 22, 10), R(695, 31, 22, 10), R(696, 46, 22, 10)};
    l.UplinkOrange = {R(667, 31, 22, 10), R(666, 46, 22, 10), R(695, 31, 22, 10), R(696, 46, 22, 10)};
    l.SecondLedLeft = {607, 619, 633, 645};
    l.SecondPicture = {R(604, 32, 22, 10), R(604, 45, 22, 10), R(631, 32, 22, 10), R(631, 45, 22, 10)};
    l.ConsoleLed = Led(79, 41);
    l.ConsoleImage = R(239, 31, 22, 10);
    l.MgmtLink = R(239, 48, 22, 10);
    l.Badge = R(731, 51, 15, 15);
    return l;
}

constexpr TFrontPanelLayout Layout52(const char* model, bool poe) {
    TFrontPanelLayout l{};
    l.Model = model;
    l.PortCount = 52;
    l.Combo = TComboRoles::None;
    l.Poe = poe;
    l.SystemPictures = false;
    l.MgmtPanelName = "Mgmtpanel";
    l.LedLeft = {93,  105, 117, 129, 141, 153, 165, 177, 189, 201, 213, 225, 237, 249, 261, 273, 293, 304,
                 317, 328, 341, 353, 365, 377, 388, 400, 413, 424, 436, 448, 460, 472, 492, 504, 516, 528,
                 540, 552, 564, 576, 588, 600, 612, 625, 636, 648, 660, 672, 692, 704, 721, 733};
    l.AllLedsNarrow = false;
    l.PairLeft = {91,  115, 139, 163, 187, 211, 235, 259, 291, 315, 339, 363,
                  387, 411, 435, 459, 491, 515, 539, 563, 587, 611, 635, 659};
    l.UplinkGreen = {R(691, 31, 22, 10), R(690, 46, 22, 10), R(719, 31, 22, 10), R(719, 46, 22, 10)};
    // The 52-port models use the same rectangles for both uplink colours.
    l.UplinkOrange = l.UplinkGreen;
    l.SecondLedLeft = {};
    l.SecondPicture = {};
    const int sys = poe ? 17 : 28;
    l.PowerLed = Led(sys, 30);
    l.ConsoleLed = Led(sys, 42);
    l.RpsLed = Led(sys, 55);
    l.SdLed = Led(sys, 67);
    l.MgmtLed = poe ? Led(42, 67) : Led(53, 67);
    l.LinkLed = poe ? Led(42, 43) : None;
    l.PoeLed = poe ? Led(42, 55) : None;
    l.PoeButton = poe ? R(67, 60, 11, 11) : None;
    l.ConsoleImage = None;
    l.MgmtLink = None;
    l.SdCardPicture = None;
    l.Badge = R(748, 50, 15, 15);
    return l;
}

// Index order is the order FrontPanelLayout uses: 0 to 4 are the 28-port models, 5 and 6 the
// 52-port ones.
constinit const TFrontPanelLayout Layouts[FrontPanelModelCount] = {
    Layout28TC("VQR-7480-28TC", "MgmtPanel", false),
    Layout28TC("VQR-7480-28TC-DC", "Mgmtpanel", false),
    Layout28SC("VQR-7480-28SC"),
    Layout28SC("VQR-7480-28SC-DC"),
    Layout28TC("VQR-7480-28PC", "Mgmtpanel", true),
    Layout52("VQR-7480-52T", false),
    Layout52("VQR-7480-52P", true),
};

} // namespace

// index must lie in 0 to FrontPanelModelCount - 1; no range is checked.
const TFrontPanelLayout& FrontPanelLayout(int index) { return Layouts[index]; }

// Needs an exact, case-sensitive match. Returns the first matching table, or nullptr.
const TFrontPanelLayout* FindFrontPanelLayout(const std::string& model) {
    for (const auto& l : Layouts)
        if (model == l.Model) return &l;
    return nullptr;
}

// The last four ports are the uplinks: 25 on 28 ports, 49 on 52.
int FirstUplinkPort(const TFrontPanelLayout& layout) { return layout.PortCount - 3; }

TPanelRect PortLedRect(const TFrontPanelLayout& layout, int port) {
    // Port 17 on a 52T gives LedLeft[16] = 293 and width 6, while port 16 gives 273 and width 5.
    const bool narrow = layout.AllLedsNarrow || port <= 16 || port == 23;
    return {layout.LedLeft[port - 1], 15, narrow ? 5 : 6, 4};
}

TPanelRect SecondLedRect(const TFrontPanelLayout& layout, int port) {
    // The fibre views' LEDs are all 5 wide, the second connectors' too.
    return {layout.SecondLedLeft[port - 21], 15, layout.AllLedsNarrow ? 5 : 6, 4};
}

TPanelRect PortPictureRect(const TFrontPanelLayout& layout, int port) {
    const int uplink = FirstUplinkPort(layout);
    if (port >= uplink) return layout.UplinkOrange[port - uplink];
    // Ports pair up by column, odd ports on top. On a 28TC port 3 gives PairLeft[1] = 313 at top
    // 30, and port 4 the same column at top 47. Uplinks use the orange table instead.
    return {layout.PairLeft[(port - 1) / 2], port % 2 ? 30 : 47, 22, 10};
}

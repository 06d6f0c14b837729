// Position tables and the drawn front-panel pictures of the seven models.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <cstdlib>
#include <string>

#include "main/FrontPanelArt.h"
#include "main/FrontPanelLayouts.h"
#include "mibdefs/Oid_stacking.h"

namespace {

// True when the rectangle lies wholly on the panel; the edges may touch it. For example, Left 760
// with Width 5 ends at 765, which equals FrontPanelWidth and still passes.
bool Inside(const TPanelRect& r) {
    return r.Left >= 0 && r.Top >= 0 && r.Left + r.Width <= FrontPanelWidth && r.Top + r.Height <= FrontPanelHeight;
}

// Uses strict comparisons, so two rectangles that only share an edge do not count as overlapping.
// For example, a at Left 10, Width 5 and b at Left 15: 10 < 20 holds but 15 < 15 fails.
bool Overlap(const TPanelRect& a, const TPanelRect& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

// Lookup by model string must be exact: a trailing space, lower case or a cut-off name all give
// nullptr. The management panel's name also differs in case between the TC and SC tables, matching
// what each view binds.
TEST(FrontPanelLayouts, ExactModelMatchOnly) {
    // Each table entry must be found by its own model string, and the returned pointer must be
    // that entry itself.
    for (int i = 0; i < FrontPanelModelCount; ++i)
        EXPECT_EQ(FindFrontPanelLayout(FrontPanelLayout(i).Model), &FrontPanelLayout(i));
    EXPECT_EQ(FindFrontPanelLayout("VQR-7480-28TC "), nullptr);
    EXPECT_EQ(FindFrontPanelLayout("vqr-7480-28tc"), nullptr);
    EXPECT_EQ(FindFrontPanelLayout("VQR-7480-28"), nullptr);
    EXPECT_EQ(std::string(FindFrontPanelLayout("VQR-7480-28TC")->MgmtPanelName), "MgmtPanel");
    EXPECT_EQ(std::string(FindFrontPanelLayout("VQR-7480-28SC")->MgmtPanelName), "Mgmtpanel");
}

// LEDs of neighbouring ports and the sockets of a row must never run into
// each other, and nothing may leave the 765 x 83 panel.
TEST(FrontPanelLayouts, EveryModelFitsWithoutOverlaps) {
    for (int i = 0; i < FrontPanelModelCount; ++i) {
        const auto& l = FrontPanelLayout(i);
        SCOPED_TRACE(l.Model);
        std::vector<TPanelRect> leds, pictures;
        for (int port = 1; port <= l.PortCount; ++port) {
            leds.push_back(PortLedRect(l, port));
            pictures.push_back(PortPictureRect(l, port));
        }
        // Combo models also have a second connector for each of ports 21 to 24. Its LED sits at
        // top 15 and its picture is in SecondPicture, both indexed by port minus 21.
        if (l.Combo != TComboRoles::None)
            for (int k = 0; k < 4; ++k) {
                leds.push_back({l.SecondLedLeft[k], 15, 5, 4});
                pictures.push_back(l.SecondPicture[k]);
            }
        // A zero width marks a system LED the model lacks. Such LEDs are left out rather than
        // tested as an empty rectangle at the origin.
        for (const auto& r : {l.PowerLed, l.ConsoleLed, l.RpsLed, l.SdLed, l.MgmtLed, l.LinkLed, l.PoeLed})
            if (r.Width) leds.push_back(r);
        // Starting b at a + 1 checks each pair once and never a rectangle against itself. The
        // indices in the message follow push order: ports first, then the combo second connectors,
        // then the system LEDs.
        for (size_t a = 0; a < leds.size(); ++a) {
            EXPECT_TRUE(Inside(leds[a])) << "LED " << a;
            for (size_t b = a + 1; b < leds.size(); ++b) EXPECT_FALSE(Overlap(leds[a], leds[b])) << a << " " << b;
        }
        for (size_t a = 0; a < pictures.size(); ++a) {
            EXPECT_TRUE(Inside(pictures[a])) << "picture " << a;
            for (size_t b = a + 1; b < pictures.size(); ++b)
                EXPECT_FALSE(Overlap(pictures[a], pictures[b])) << a << " " << b;
        }
        // The badge only has to stay on the panel; it is not tested against the LEDs or pictures.
        EXPECT_TRUE(Inside(l.Badge));
    }
}

// Drawing the same layout twice must give equal images of the fixed panel size, so saved pictures
// can be compared between runs.
TEST(FrontPanelArt, DrawingIsDeterministic) {
    for (int i = 0; i < FrontPanelModelCount; ++i) {
        const QImage a = DrawFrontPanel(FrontPanelLayout(i));
        EXPECT_EQ(a.size(), QSize(FrontPanelWidth, FrontPanelHeight));
        EXPECT_EQ(a, DrawFrontPanel(FrontPanelLayout(i)));
    }
    // The 12 badges are each 16 x 16, and each differs from the one before it. Only neighbouring
    // numbers are compared.
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(DrawUnitBadge(k).size(), QSize(16, 16));
        EXPECT_EQ(DrawUnitBadge(k), DrawUnitBadge(k));
        if (k) {
            EXPECT_NE(DrawUnitBadge(k), DrawUnitBadge(k - 1));
        }
    }
}

// A view's look at one LED status string, put together the way the views
// stack their pictures, for the PNGs that are looked at.
QColor ToQ(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Paints a 4 x 4 square at the panel's top-left, moved right by left, whatever the panel's own
// width. The status value is masked with the map's ValueMask first, so bits outside the mask never
// change the colour.
void Led(QPainter& p, const TPanelRect& panel, int left, KvSNMPLedColorMapList& map, int v) {
    p.fillRect(QRect(panel.Left + left, panel.Top, 4, 4), ToQ(map.ColorOf(uint8_t(v & map.ValueMask))));
}

// TLinkPicture::None draws nothing, so the bare panel shows through for a dark port. Any other
// picture is drawn at the rectangle's size with the fibre flag passed on.
void Pic(QPainter& p, const TPanelRect& r, TLinkPicture c, bool fiber) {
    if (c != TLinkPicture::None) p.drawImage(r.Left, r.Top, DrawLinkPicture(c, r.Width, r.Height, fiber));
}

// Starts from the bare panel and paints the system LEDs, then the port LEDs and pictures, then the
// badge, so each later step draws over the earlier ones. Status bytes used: 1 power, 2 RPS, 3
// console, 6 SD card, 9 management. On PoE models, byte 8 drives both the link LED and the PoE
// LED.
QImage Compose(const TFrontPanelLayout& l, const std::string& hex, bool stacked, bool poeMode, int unit) {
    QImage img = DrawFrontPanel(l);
    QPainter p(&img);
    auto byte = [&](int i) { return LedStatusByte(hex, i); };
    Led(p, l.PowerLed, 0, PowerLedColors, byte(1));
    Led(p, l.ConsoleLed, 0, ConsoleLedColors, byte(3));
    Led(p, l.RpsLed, 0, RpsLedColors, byte(2));
    Led(p, l.SdLed, 0, SdCardLedColors, byte(6));
    Led(p, l.MgmtLed, 0, MgmtLedColors, byte(9));
    if (l.Poe) {
        Led(p, l.LinkLed, 0, ConsoleLedColors, byte(8));
        Led(p, l.PoeLed, 0, PoeModeLedColors, byte(8));
        p.drawImage(l.PoeButton.Left, l.PoeButton.Top, DrawPoeButton(l.PoeButton.Width, l.PoeButton.Height));
    }
    // Only layouts with SystemPictures get the console cable, management link and SD card
    // pictures. Each one is shown by its own predicate on the matching status byte.
    if (l.SystemPictures) {
        if (ConsoleCableShown(byte(3)))
            p.drawImage(l.ConsoleImage.Left, l.ConsoleImage.Top, DrawConsoleCable(22, 10));
        if (MgmtLinkShown(byte(9))) p.drawImage(l.MgmtLink.Left, l.MgmtLink.Top, DrawMgmtLink(22, 10));
        if (SdCardShown(byte(6))) p.drawImage(l.SdCardPicture.Left, l.SdCardPicture.Top, DrawSdCard(45, 4));
    }
    // This loop covers the ports below the first uplink. The uplink and the three ports after it
    // are drawn by the second loop.
    const int uplink = FirstUplinkPort(l);
    const bool fiberFirst = l.Combo == TComboRoles::FiberFirst;
    for (int n = 1; n < uplink; ++n) {
        const int v = byte(LedStatusPortByte(n));
        const TPanelRect led = PortLedRect(l, n);
        // In PoE mode only the values 1 and 2 light a port LED; any other value leaves the LED as
        // the bare panel drew it. The picture always comes from PoePortPicture.
        if (l.Poe && poeMode) {
            if (v == 1 || v == 2) Led(p, led, 0, PoePortLedColors, v);
            Pic(p, PortPictureRect(l, n), PoePortPicture(v), false);
        } else if (l.Combo != TComboRoles::None && n >= 21) {
            const TComboState s = ComboPortState(v);
            if (s.Connector == TComboConnector::None) continue;
            const bool first = (s.Connector == TComboConnector::Fiber) == fiberFirst;
            const TPanelRect second{l.SecondLedLeft[n - 21], 15, 6, 4};
            Led(p, first ? led : second, 1, CopperPortLedColors, v);
            Pic(p, first ? PortPictureRect(l, n) : l.SecondPicture[n - 21], s.Picture,
                s.Connector == TComboConnector::Fiber);
        } else {
            Led(p, led, 0, CopperPortLedColors, v);
            Pic(p, PortPictureRect(l, n), CopperPortPicture(v), fiberFirst);
        }
    }
    // Uplinks stay dark in PoE mode. When stacked, the last two of the four uplinks share byte 7,
    // each read through its own colour map and link predicate. The other uplinks read their own
    // port byte.
    if (!(l.Poe && poeMode))
        for (int k = 0; k < 4; ++k) {
            const int n = uplink + k;
            const TPanelRect led = PortLedRect(l, n);
            if (stacked && k >= 2) {
                const int v = byte(7);
                Led(p, led, 1, k == 2 ? FirstStackPortLedColors : SecondStackPortLedColors, v);
                if (k == 2 ? FirstStackLinkShown(v) : SecondStackLinkShown(v))
                    Pic(p, l.UplinkGreen[k], TLinkPicture::Green, true);
                continue;
            }
            const int v = byte(LedStatusPortByte(n));
            Led(p, led, 1, UplinkPortLedColors, v);
            const TLinkPicture c = UplinkPortPicture(v);
            // Green and orange link pictures have separate rectangles for each uplink, so the
            // picture kind picks the rectangle.
            Pic(p, c == TLinkPicture::Green ? l.UplinkGreen[k] : l.UplinkOrange[k], c, true);
        }
    // There are badges 0 to 11, so unit 12 is shown with badge 0.
    p.drawImage(l.Badge.Left, l.Badge.Top, DrawUnitBadge(unit == 12 ? 0 : unit));
    return img;
}

// A busy unit: system LEDs lit, a mix of green, orange and dark ports,
// combo ports on both connectors, uplinks and stacking links up.
std::string SampleString(bool poeMode) {
    // 84 status bytes written as 168 hex digits, all starting at zero.
    std::string hex(84 * 2, '0');
    // Writes byte i as two upper-case hex digits, high nibble first, so v must be 0 to 255. For
    // example, set(52, 0x23) writes "23" at characters 104 and 105.
    auto set = [&](int i, int v) {
        static const char* digits = "0123456789ABCDEF";
        hex[2 * i] = digits[v >> 4];
        hex[2 * i + 1] = digits[v & 15];
    };
    set(1, 1), set(2, 4), set(3, 2), set(6, 2), set(7, 3), set(8, poeMode ? 3 : 2), set(9, 9);
    // Ports 1 to 48 sit at bytes 32 to 79. In PoE mode the values cycle 1, 2, 0. Otherwise n % 4
    // == 0 gives 0 and is tested first, then n % 5 == 0 gives 1, and everything else gives 3. For
    // example, n = 20 gives 0, n = 5 gives 1 and n = 6 gives 3.
    for (int n = 1; n <= 48; ++n) set(31 + n, poeMode ? (n % 3 == 0 ? 0 : n % 3) : (n % 4 == 0 ? 0 : n % 5 == 0 ? 1 : 3));
    set(52, 0x23), set(53, 0x03), set(54, 0x62), set(55, 0x13);
    set(56, 4), set(57, 3), set(58, 4), set(59, 0);
    set(80, 4), set(81, 3), set(82, 4), set(83, 0);
    return hex;
}

// Every model is drawn once, and PoE models twice (normal and PoE mode), with unit i + 1 so the
// badge differs per model.
TEST(FrontPanelArt, PicturesOfEveryModelAndMode) {
    InitStackingOptionLists();
    const char* dir = std::getenv("VQR_TEST_OUTPUT");
    for (int i = 0; i < FrontPanelModelCount; ++i) {
        const auto& l = FrontPanelLayout(i);
        for (int mode = 0; mode < (l.Poe ? 2 : 1); ++mode) {
            const QImage img = Compose(l, SampleString(mode == 1), true, mode == 1, i + 1);
            // Lit link pictures must show on the panel: count the green pixels.
            int green = 0;
            // Counts pixels of exactly this green. A panel with lit link pictures must give more
            // than 100 of them.
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixelColor(x, y) == QColor(52, 200, 84)) ++green;
            EXPECT_GT(green, 100) << l.Model;
            // Files are written only when VQR_TEST_OUTPUT is set. l.Model + 9 skips the first nine
            // characters, so "VQR-7480-28TC" gives "28TC".
            if (dir) {
                const std::string name = std::string(dir) + "/front-panel-" + (l.Model + 9) +
                                         (l.Poe ? (mode ? "-poe" : "-normal") : "") + ".png";
                // Saves a double-size copy under the plain name and the original size with "-100"
                // in place of ".png".
                img.scaled(img.width() * 2, img.height() * 2).save(QString::fromStdString(name));
                img.save(QString::fromStdString(name.substr(0, name.size() - 4) + "-100.png"));
            }
        }
    }
    // Releases the stacking option lists set up at the start of the test.
    FreeStackingOptionLists();
}

} // namespace

// The QApplication is built before any test runs, then InitGoogleTest removes its own flags from
// argv.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

/*
 * Paints the switch front panel and the small overlay pictures as RGB32 QImages with QPainter.
 * DrawFrontPanel takes a TFrontPanelLayout and paints, in order: the frame, the model legend, the
 * system LEDs, the optional console, management and SD pictures, the port LEDs and their numbers,
 * the port sockets, the four uplink cages, the combo ports' second connectors and the badge
 * recess. Later fills paint over earlier ones, so this order decides what shows where rectangles
 * overlap. The other functions each return one picture of the size asked for: a link highlight, a
 * console cable, a management link, an SD card, a PoE button, or the unit badge drawn with
 * seven-segment digits. Nothing is kept between calls.
 */
#include "main/FrontPanelArt.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <string>

namespace {

const QColor Chassis(54, 60, 68);
const QColor ChassisEdge(92, 100, 110);
const QColor Legend(225, 229, 234);
const QColor SocketHole(18, 18, 20);
const QColor SocketRim(120, 126, 134);
const QColor Cage(170, 176, 182);
const QColor LedWindow(28, 28, 30);

// Pixel sizes keep the legends the same size at any screen density, and NoAntialias paints each
// glyph in the single legend colour.
QFont LegendFont(int pixels, bool bold = false) {
    QFont f("DejaVu Sans");
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QRect ToQ(const TPanelRect& r) { return QRect(r.Left, r.Top, r.Width, r.Height); }

// Copper socket: dark hole with the latch notch towards the row's outside.
void DrawRj45(QPainter& p, const QRect& r, bool latchDown) {
    // The rim is filled and the hole drawn one pixel inside it; the notch is a one-pixel run of
    // hole colour on the bottom or top edge, a third of the width wide and centred: for width 12
    // it is 4 pixels starting 4 from the left.
    p.fillRect(r, SocketRim);
    const QRect hole = r.adjusted(1, 1, -1, -1);
    p.fillRect(hole, SocketHole);
    const int nw = r.width() / 3;
    const int nx = r.left() + (r.width() - nw) / 2;
    if (latchDown)
        p.fillRect(QRect(nx, r.bottom(), nw, 1), SocketHole);
    else
        p.fillRect(QRect(nx, r.top(), nw, 1), SocketHole);
}

// Fibre cage: light metal frame around a dark slot.
void DrawCage(QPainter& p, const QRect& r) {
    p.fillRect(r, Cage);
    p.fillRect(r.adjusted(2, 2, -2, -2), SocketHole);
}

void DrawText(QPainter& p, int x, int y, int w, int h, const char* text, int flags = Qt::AlignCenter) {
    p.drawText(QRect(x, y, w, h), flags, QString::fromLatin1(text));
}

void DrawLedWindow(QPainter& p, const TPanelRect& r) {
    // A zero-width rectangle draws nothing, so a layout can leave an LED out.
    if (r.Width == 0) return;
    // The window reaches one pixel past the LED rectangle on every side.
    p.fillRect(ToQ(r).adjusted(-1, -1, 1, 1), LedWindow);
}

// A system LED with its legend to the right.
void DrawSystemLed(QPainter& p, const TPanelRect& r, const char* legend) {
    if (r.Width == 0) return;
    DrawLedWindow(p, r);
    // The legend box is 24×10, starting 6 pixels right of the LED's left edge and 3 pixels above
    // its top.
    DrawText(p, r.Left + 6, r.Top - 3, 24, 10, legend, Qt::AlignLeft | Qt::AlignVCenter);
}

// Ports from the first uplink on are always fibre. Below it, the answer depends only on the combo
// role, so with FiberFirst every such port is drawn as a cage.
bool PortIsFiber(const TFrontPanelLayout& l, int port) {
    if (port >= FirstUplinkPort(l)) return true;
    return l.Combo == TComboRoles::FiberFirst;
}

} // namespace

QImage DrawFrontPanel(const TFrontPanelLayout& l) {
    QImage img(FrontPanelWidth, FrontPanelHeight, QImage::Format_RGB32);
    img.fill(Chassis);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(ChassisEdge);
    p.drawRect(0, 0, FrontPanelWidth - 1, FrontPanelHeight - 1);
    p.setPen(Legend);

    // Model name, above the system LEDs; its box is the font's full line
    // height, so no ascender or descender is cut off.
    const QFont modelFont = LegendFont(9, true);
    p.setFont(modelFont);
    const std::string model = l.Model;
    const int line = QFontMetrics(modelFont).height();
    // Everything up to and including the first '-' is dropped: "X-24T" shows "24T". With no '-',
    // find returns npos, npos + 1 wraps to 0, and the whole name shows.
    DrawText(p, 4, 2, 120, line, model.substr(model.find('-') + 1).c_str(), Qt::AlignLeft | Qt::AlignVCenter);

    p.setFont(LegendFont(7));
    DrawSystemLed(p, l.PowerLed, "PWR");
    DrawSystemLed(p, l.ConsoleLed, "CON");
    DrawSystemLed(p, l.RpsLed, "RPS");
    DrawSystemLed(p, l.SdLed, "SD");
    DrawSystemLed(p, l.LinkLed, "LNK");
    DrawSystemLed(p, l.PoeLed, "PoE");
    DrawSystemLed(p, l.MgmtLed, "MGT");

    if (l.SystemPictures) {
        // Console and management sockets with their legends, the SD slot.
        DrawRj45(p, ToQ(l.ConsoleImage), true);
        DrawRj45(p, ToQ(l.MgmtLink), false);
        DrawText(p, l.ConsoleImage.Left - 34, l.ConsoleImage.Top, 32, 10, "CONS", Qt::AlignRight | Qt::AlignVCenter);
        DrawText(p, l.MgmtLink.Left - 34, l.MgmtLink.Top, 32, 10, "MGMT", Qt::AlignRight | Qt::AlignVCenter);
        const QRect sd = ToQ(l.SdCardPicture);
        p.fillRect(sd.adjusted(-1, -1, 1, 1), SocketRim);
        p.fillRect(sd, SocketHole);
        DrawText(p, sd.left(), sd.top() - 11, sd.width(), 10, "SD CARD");
    }

    // Port LEDs with their numbers above them.
    const int uplink = FirstUplinkPort(l);
    for (int port = 1; port <= l.PortCount; ++port) {
        const TPanelRect led = PortLedRect(l, port);
        DrawLedWindow(p, led);
        // Each number is centred in a box 12 pixels wider than its LED, at the fixed height of 3.
        DrawText(p, led.Left - 6, 3, led.Width + 12, 10, std::to_string(port).c_str());
    }
    // Sockets are drawn only below the first uplink; odd ports get the latch notch at the bottom,
    // even ports at the top.
    for (int port = 1; port < uplink; ++port) {
        const QRect r = ToQ(PortPictureRect(l, port));
        if (PortIsFiber(l, port))
            DrawCage(p, r);
        else
            DrawRj45(p, r, port % 2 == 1);
    }
    // The four uplink cages are drawn from UplinkOrange whatever PortCount is.
    for (int i = 0; i < 4; ++i) DrawCage(p, ToQ(l.UplinkOrange[i]));

    if (l.Combo != TComboRoles::None) {
        // Second connectors of the combo ports: their own LEDs and sockets,
        // labelled with the port numbers they share.
        for (int i = 0; i < 4; ++i) {
            // The second LEDs sit at y 15 and are 4 high; they are 5 wide for the third one or
            // when AllLedsNarrow is set, and 6 wide otherwise. They are labelled 21 to 24.
            const TPanelRect led{l.SecondLedLeft[i], 15, l.AllLedsNarrow || i == 2 ? 5 : 6, 4};
            DrawLedWindow(p, led);
            DrawText(p, led.Left - 6, 3, led.Width + 12, 10, std::to_string(21 + i).c_str());
            const QRect r = ToQ(l.SecondPicture[i]);
            // Under CopperFirst the second connectors are fibre cages; otherwise they are copper
            // sockets with the latch at the bottom for i 0 and 2.
            if (l.Combo == TComboRoles::CopperFirst)
                DrawCage(p, r);
            else
                DrawRj45(p, r, i % 2 == 0);
        }
    }

    // Recess of the unit number badge.
    p.fillRect(ToQ(l.Badge).adjusted(-1, -1, 1, 1), SocketRim);
    p.fillRect(ToQ(l.Badge), SocketHole);
    return img;
}

QImage DrawLinkPicture(TLinkPicture colour, int width, int height, bool fiber) {
    QImage img(width, height, QImage::Format_RGB32);
    // Any colour other than Green is painted orange.
    const QColor lit = colour == TLinkPicture::Green ? QColor(52, 200, 84) : QColor(244, 150, 36);
    img.fill(lit);
    QPainter p(&img);
    // Keep the connector's slot visible inside the highlight.
    const int inset = fiber ? 3 : 2;
    // darker(260) scales the brightness to 100/260 of the lit colour, leaving a darker inner slot
    // inside a 2- or 3-pixel lit border.
    p.fillRect(QRect(inset, inset, width - 2 * inset, height - 2 * inset), lit.darker(260));
    return img;
}

QImage DrawConsoleCable(int width, int height) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(QColor(70, 130, 220));
    QPainter p(&img);
    // The light inner block is inset 3 pixels at the sides and 2 at the top and bottom.
    p.fillRect(QRect(3, 2, width - 6, height - 4), QColor(200, 220, 250));
    return img;
}

// The management link uses the same green copper highlight as a port link.
QImage DrawMgmtLink(int width, int height) { return DrawLinkPicture(TLinkPicture::Green, width, height, false); }

QImage DrawSdCard(int width, int height) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(QColor(40, 110, 220));
    return img;
}

QImage DrawPoeButton(int width, int height) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(QColor(200, 204, 210));
    QPainter p(&img);
    p.setPen(QColor(250, 250, 250));
    // A light top and left edge with a dark bottom and right edge makes the button look raised;
    // the 4×4 dark square marks its centre.
    p.drawLine(0, 0, width - 1, 0);
    p.drawLine(0, 0, 0, height - 1);
    p.setPen(QColor(90, 94, 100));
    p.drawLine(0, height - 1, width - 1, height - 1);
    p.drawLine(width - 1, 0, width - 1, height - 1);
    p.fillRect(QRect(width / 2 - 2, height / 2 - 2, 4, 4), QColor(60, 64, 70));
    return img;
}

namespace {

// Segments a to g of the digits 0 to 9.
constexpr unsigned char Segments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Bits 0x01 to 0x40 light segments a to g: top, upper right, lower right, bottom, lower left,
// upper left, middle. A digit spans x to x+5 and y to y+12; for example 1 (0x06) lights only the
// two right segments.
void DrawDigit(QPainter& p, int x, int y, int digit) {
    const unsigned s = Segments[digit];
    const int w = 5, h = 6; // segment lengths; two digits fit in 16 pixels
    const QColor on(255, 176, 40);
    auto hseg = [&](int yy) { p.fillRect(QRect(x + 1, yy, w - 1, 1), on); };
    auto vseg = [&](int xx, int yy) { p.fillRect(QRect(xx, yy + 1, 1, h - 1), on); };
    if (s & 0x01) hseg(y);
    if (s & 0x02) vseg(x + w, y);
    if (s & 0x04) vseg(x + w, y + h);
    if (s & 0x08) hseg(y + 2 * h);
    if (s & 0x10) vseg(x, y + h);
    if (s & 0x20) vseg(x, y);
    if (s & 0x40) hseg(y + h);
}

} // namespace

QImage DrawUnitBadge(int index) {
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(QColor(16, 16, 18));
    QPainter p(&img);
    // Index 0 shows as 12. Two-digit numbers put the tens at x 2 and the units at x 9; a single
    // digit is centred at x 5.
    const int number = index == 0 ? 12 : index;
    if (number >= 10) {
        DrawDigit(p, 2, 1, number / 10);
        DrawDigit(p, 9, 1, number % 10);
    } else {
        DrawDigit(p, 5, 1, number);
    }
    return img;
}

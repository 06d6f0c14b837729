/*
 * Builds the About window in code and fills it in two stages: the release version when the form is
 * created, and the title and logo when it is activated. The logo is drawn with QPainter into an
 * image at construction but kept hidden until activation. A key combination on OK replaces the
 * version line with the longer build text, and closing frees the form.
 */
#include "forms/l3sys/about.h"

#include "forms/WindowLayout.h"
#include "gui/MainUnitState.h"

#include <QColor>
#include <QImage>
#include <QPainter>

TAboutForm* AboutForm = nullptr;

namespace {

// Compared with the key code in BT_OkKeyDown.
constexpr unsigned short VkF3 = 114;

// The maker's mark: a stack of three switch fronts on a blue tile.
QImage DrawLogo(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1F, 0x4E, 0x9C));
    // The corner radius is an eighth of the side: 8 pixels for the 64-pixel logo.
    p.drawRoundedRect(QRectF(0, 0, size, size), size / 8.0, size / 8.0);
    const double margin = size / 6.0;
    // For 64 pixels the margin is about 10.7 and each of the three bands about 14.2; a front fills
    // 76% of its band, starting 12% in, which leaves gaps between fronts.
    const double unit = (size - 2 * margin) / 3.0;
    for (int k = 0; k < 3; ++k) {
        const QRectF front(margin, margin + k * unit + unit * 0.12, size - 2 * margin, unit * 0.76);
        p.setBrush(QColor(0xE8, 0xEE, 0xF6));
        p.drawRoundedRect(front, 2, 2);
        p.setBrush(QColor(0x2E, 0xB8, 0x4B));
        // The LED diameter is 30% of the front's height; the four LEDs start one diameter in and
        // sit two diameters apart, at offsets of 1, 3, 5 and 7 diameters.
        const double led = front.height() * 0.3;
        for (int port = 0; port < 4; ++port)
            p.drawEllipse(
                QRectF(front.left() + led + port * led * 2, front.center().y() - led / 2, led, led));
    }
    return image;
}

} // namespace

TAboutForm::TAboutForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("AboutForm");
    SetCaption("About VQR-7480 Module");
    SetPosition(poScreenCenter);
    SetBorderStyle(bsDialog);
    // Wide enough for the build version line, the longest text it shows.
    SetClientWidth(464);
    SetHeight(190);

    ImageLogo = layout::Place<TImage>(this, this, "ImageLogo", 16, 16, 64, 64);
    ImageLogo->SetPicture(DrawLogo(64));
    // Stays hidden until FormActivate shows it.
    ImageLogo->SetVisible(false);
    AboutLabel = layout::Label(this, this, "AboutLabel", "", 96, 20);
    AboutLabel->Font()->SetStyle(fsBold);
    // A fixed line of the designed form whose words were never given.
    Label2 = layout::Label(this, this, "Label2", "", 96, 44);
    VersionLabel = layout::Label(this, this, "VersionLabel", "", 96, 68);
    BT_Ok = layout::Button(this, this, "BT_Ok", "OK", 194, 112);
    BT_Ok->SetDefault(true);

    BT_Ok->OnClick = [this](TObject* s) { BT_OkClick(s); };
    BT_Ok->OnKeyDown = [this](TObject* s, unsigned short& key, TShiftState shift) {
        BT_OkKeyDown(s, key, shift);
    };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TAboutForm::FormCreate(TObject*) {
    VersionLabel->SetCaption(ReleaseVersionText);
}

void TAboutForm::FormActivate(TObject*) {
    ImageLogo->SetVisible(true);
    // Built again on each activation, so the title uses the model name known at that moment.
    AboutLabel->SetCaption("Kelvoro " + OwnModelName + " Management Module");
    // This goes through the global pointer, so it changes a caption only while AboutForm is set,
    // and on whichever form it points to.
    if (AboutForm) AboutForm->SetCaption("About VQR-7480-52P Module");
}

void TAboutForm::BT_OkClick(TObject*) {
    Close();
}

void TAboutForm::BT_OkKeyDown(TObject*, unsigned short& Key, TShiftState Shift) {
    // Shift and Alt must both be held; Ctrl is not checked, so holding it as well does not block
    // the swap.
    if ((Shift & ssShift) && (Shift & ssAlt) && Key == VkF3) VersionLabel->SetCaption(BuildVersionText);
}

void TAboutForm::FormClose(TObject*, TCloseAction& Action) {
    Action = caFree;
}

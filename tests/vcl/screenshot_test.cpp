// Builds a small form offscreen and writes it to a PNG for a visual check
// of fonts and sizes; also checks a few painted pixels.
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/VclTesting.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Builds the form, shows it, grabs it into an image, saves that as a PNG, checks one painted
// pixel, then hides and frees the form; the form is owned by Application, so the test frees it
// itself at the end.
TEST(Screenshot, SmallFormLooksLikeTheVcl) {
    auto* form = Create<TForm>(Application);
    form->SetCaption("VLAN Settings:127.0.0.1");
    form->SetClientWidth(420);
    form->SetClientHeight(300);

    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetBounds(8, 12, 0, 0);
    label->SetCaption("VLAN &Name");
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetBounds(80, 8, 121, 21);
    edit->SetText("caf\xE9");
    auto* combo = new TComboBox(form);
    combo->SetParent(form);
    combo->SetBounds(210, 8, 145, 21);
    combo->SetStyle(csDropDownList);
    combo->Items()->SetCommaText("disabled,enabled");
    combo->SetItemIndex(1);
    auto* check = new TCheckBox(form);
    check->SetParent(form);
    check->SetBounds(8, 36, 97, 17);
    check->SetCaption("Tagged");
    check->SetChecked(true);
    auto* button = new TButton(form);
    button->SetParent(form);
    button->SetBounds(330, 36, 75, 25);
    button->SetCaption("Refresh");
    auto* led = new TShape(form);
    led->SetParent(form);
    // The shape covers x 120 to 131 and y 40 to 51, so the pixel read later at (126, 46) is its
    // centre: 120 + 6 and 40 + 6.
    led->SetBounds(120, 40, 12, 12);
    // Brush and pen get the same colour, so the centre pixel is the brush fill whatever width the
    // pen outline has.
    led->Brush()->SetColor(clLime);
    led->Pen()->SetColor(clLime);
    auto* list = new TListView(form);
    list->SetParent(form);
    list->SetBounds(8, 64, 404, 180);
    list->SetViewStyle(vsReport);
    list->SetRowSelect(true);
    list->SetGridLines(true); // as every list bound to a request
    for (const char* c : {"VID", "VLAN Name", "Ports"})
        list->Columns()->Add()->SetCaption(c);
    for (int i = 0; i < list->Columns()->Count(); ++i)
        list->Columns()->Items(i)->SetWidth(-2);
    for (int i = 1; i <= 3; ++i) {
        TListItem* item = list->Items()->Add();
        item->SetCaption(std::to_string(i));
        item->SubItems()->Add("vlan" + std::to_string(i));
        item->SubItems()->Add("1-3[E0]");
    }
    list->Items()->Item(0)->SetSelected(true);
    auto* bar = new TStatusBar(form);
    bar->SetParent(form);
    bar->Panels()->Add()->SetWidth(300);
    bar->Panels()->Items(0)->SetText("Get: Ok! Request: VLAN. Receive at 12:00:00.");
    bar->Panels()->Add();

    form->Show();
    // Lets queued events run before any size or position is read, so the checks below see the form
    // as shown.
    Application->ProcessMessages();
    EXPECT_EQ(form->Widget()->size(), QSize(420, 300));
    EXPECT_EQ(edit->Widget()->size(), QSize(121, 21));
    // 281 is 300 − 19: the test expects the status bar to take the last 19 rows of the 300-pixel
    // client area.
    EXPECT_EQ(bar->Top(), 281);

    QImage image = form->Widget()->grab().toImage();
    const char* dir = std::getenv("VQR_TEST_OUTPUT");
    // When VQR_TEST_OUTPUT is unset, the PNG goes to the current working directory.
    std::string path = std::string(dir ? dir : ".") + "/vcl_small_form.png";
    EXPECT_TRUE(image.save(QString::fromStdString(path)));
    EXPECT_EQ(image.pixelColor(126, 46), QColor(0, 255, 0)) << "LED shape painted in its brush colour";
    // The form is hidden before Free, the same order the fixtures in the other tests use between
    // TearDown and their deleter.
    form->Hide();
    form->Free();
}

} // namespace

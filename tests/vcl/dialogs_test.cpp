// Shows real message boxes (not the recorder) and checks that each is wide
// enough for its whole title as a window manager draws it.
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/VclTesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct ShownBox {
    int Width = 0;
    int ScreenWidth = 0;
    QImage Image;
};

// Runs `show` with no box handler, so the real box opens; captures it once
// it is up and presses its first button.
template <class Show> ShownBox CaptureRealBox(Show show) {
    ShownBox seen;
    vcl::TBoxHandler previous = vcl::SetBoxHandler({});
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box is up";
            return;
        }
        seen.Width = box->width();
        seen.ScreenWidth = box->screen()->availableGeometry().width();
        seen.Image = box->grab().toImage();
        box->buttons().front()->click();
    });
    show();
    vcl::SetBoxHandler(std::move(previous));
    return seen;
}

int TitleWidth(const std::string& title) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(QString::fromLatin1(title.c_str()));
}

TEST(RealMessageBoxes, AreWideEnoughForTheirWholeTitle) {
    struct Case {
        const char* Png;
        std::string Title;
        std::string Text;
        bool ViaMessageBox;
    };
    const Case cases[] = {
        {"box_device_title", "VQR-7480-52P", "OK.", true},
        {"box_table_title", "Syslog Host Table: 192.168.100.200 (Add)", "Done.", true},
        {"box_app_title", "VQR-7480-52P", "Set: Ok!", false}, // ShowMessage: the application title
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Title);
        std::string oldTitle = Application->Title();
        Application->SetTitle(c.Title);
        ShownBox seen = CaptureRealBox([&c] {
            if (c.ViaMessageBox)
                Application->MessageBox(c.Text, c.Title, MB_OK | MB_ICONINFORMATION);
            else
                ShowMessage(c.Text);
        });
        Application->SetTitle(oldTitle);
        // The title bar also holds the window manager's icon and its three buttons.
        QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        int buttons = 4 * QFontMetrics(font).height();
        EXPECT_GE(seen.Width, TitleWidth(c.Title) + buttons);
        EXPECT_LE(seen.Width, seen.ScreenWidth);
        const char* dir = std::getenv("VQR_TEST_OUTPUT");
        seen.Image.save(QString::fromStdString(std::string(dir ? dir : ".") + "/" + c.Png + ".png"));
    }
}

TEST(RealMessageBoxes, NeverWiderThanTheScreen) {
    std::string title(400, 'W');
    ShownBox seen = CaptureRealBox([&] { Application->MessageBox("Done.", title, MB_OK); });
    EXPECT_GT(seen.Width, 0);
    EXPECT_LE(seen.Width, seen.ScreenWidth);
}

} // namespace

// Bitmaps read from files, bitmap buttons showing them, and splitters
// resizing the control they are aligned against.
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/VclTesting.h"

#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Each test gets its own temporary directory holding good.bmp, a valid 8 by 6 bitmap, and bad.bmp,
// a file that is not one; TearDown deletes the directory again.
class Bitmaps : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the trailing XXXXXX in place, so the string must be writable and
        // afterwards holds the new directory's path; a null result stops the test before Dir is
        // set.
        std::string pattern = (fs::temp_directory_path() / "vqrbmpXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Dir = pattern;
        QImage image(8, 6, QImage::Format_RGB32);
        // The fill colour is also the corner pixel's colour, which the button test expects to turn
        // transparent; the blue pixel at (3, 2) differs from it and must stay as it is.
        image.fill(QColor(255, 0, 255));
        image.setPixelColor(3, 2, QColor(0, 0, 255));
        ASSERT_TRUE(image.save(QString::fromStdString((Dir / "good.bmp").string()), "BMP"));
        std::ofstream(Dir / "bad.bmp") << "BM\x10\x00 not a bitmap";
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload reports a failed removal instead of throwing out of TearDown.
        fs::remove_all(Dir, ec);
    }
    fs::path Dir;
};

TEST_F(Bitmaps, LoadReadsBmpFilesAndRefusesOthersUnchanged) {
    TBitmap bitmap;
    int changes = 0;
    bitmap.OnChange = [&] { ++changes; };
    EXPECT_TRUE(bitmap.Empty());
    // The program names its files the Windows way.
    bitmap.LoadFromFile(Dir.string() + "\\good.bmp");
    EXPECT_EQ(bitmap.Width(), 8);
    EXPECT_EQ(bitmap.Height(), 6);
    EXPECT_EQ(changes, 1);

    // Content that is not a bitmap raises EInvalidGraphic; a missing file and a path naming a
    // directory both raise EFOpenError.
    EXPECT_THROW(bitmap.LoadFromFile((Dir / "bad.bmp").string()), EInvalidGraphic);
    EXPECT_THROW(bitmap.LoadFromFile((Dir / "missing.bmp").string()), EFOpenError);
    EXPECT_THROW(bitmap.LoadFromFile(Dir.string()), EFOpenError);
    // After all three failures the bitmap is still 8 wide and OnChange has still fired once: a
    // refused load keeps the earlier picture and announces nothing.
    EXPECT_EQ(bitmap.Width(), 8);
    EXPECT_EQ(changes, 1);
}

TEST_F(Bitmaps, ButtonShowsItsGlyphWithTheCornerColourTransparent) {
    auto* form = Create<TForm>(Application);
    auto* button = new TBitBtn(form);
    button->SetParent(form);
    button->SetCaption("Refresh");
    auto* q = static_cast<QPushButton*>(button->Widget());
    EXPECT_TRUE(q->icon().isNull());
    // Loading into the Glyph object itself, not through SetGlyph, must still reach the Qt icon.
    button->Glyph()->LoadFromFile((Dir / "good.bmp").string());
    ASSERT_FALSE(q->icon().isNull());
    EXPECT_EQ(q->iconSize(), QSize(8, 6));
    const QImage shown = q->icon().pixmap(QSize(8, 6)).toImage();
    EXPECT_EQ(shown.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(shown.pixelColor(3, 2), QColor(0, 0, 255));
    button->SetGlyph(nullptr);
    EXPECT_TRUE(q->icon().isNull());
    form->Free();
}

// Press at (1, 1), a move dx pixels sideways with the left button held, and a release there, all
// sent straight to the widget so no event loop has to run.
void Drag(TControl* c, int dx) {
    QWidget* w = c->Widget();
    const QPointF local(1, 1);
    const QPointF global = w->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent move(QEvent::MouseMove, local + QPointF(dx, 0), global + QPointF(dx, 0), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, local + QPointF(dx, 0), global + QPointF(dx, 0),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

TEST(Splitter, DraggingResizesTheControlItIsAlignedAgainst) {
    auto* form = Create<TForm>(Application);
    form->SetClientWidth(400);
    form->SetClientHeight(200);
    auto* column = new TPanel(form);
    column->SetParent(form);
    column->SetWidth(116);
    column->SetAlign(alRight);
    auto* splitter = new TSplitter(form);
    EXPECT_EQ(splitter->Width(), 3);
    splitter->SetParent(form);
    // The splitter starts just left of the column, so right alignment stacks it between column and
    // client: on a 400 wide client the column's left is 284 and the splitter's is 281.
    splitter->SetLeft(column->Left() - splitter->Width());
    splitter->SetAlign(alRight);
    auto* client = new TPanel(form);
    client->SetParent(form);
    client->SetAlign(alClient);
    EXPECT_EQ(splitter->Left(), 400 - 116 - 3);
    EXPECT_EQ(client->Width(), 400 - 116 - 3);

    int moved = 0;
    splitter->OnMoved = [&](TObject*) { ++moved; };
    Drag(splitter, -20); // left: the right-hand column grows
    // Moving 20 pixels left widens the column from 116 to 136, and the client shrinks to 400 - 136
    // - 3 = 261.
    EXPECT_EQ(column->Width(), 136);
    EXPECT_EQ(client->Width(), 400 - 136 - 3);
    EXPECT_EQ(moved, 1);
    Drag(splitter, 500); // never below its minimum
    EXPECT_EQ(column->Width(), splitter->MinSize());
    form->Free();
}

} // namespace

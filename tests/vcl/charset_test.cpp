// Controls whose font has the Shift-JIS character set show their bytes as
// Japanese text and give typed text back in Shift-JIS; the bytes themselves
// never change on the way.
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/VclTesting.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace vcl::testing;

namespace {

const std::string Soft = "\x83\x5C\x83\x74\x83\x67"; // "ソフト": a backslash as second byte

QString Latin1(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

struct FormDeleter {
    void operator()(TForm* f) const { f->Free(); }
};

class Charset : public ::testing::Test {
protected:
    void SetUp() override { Form.reset(Create<TForm>(Application)); }
    template <class T> T* Add() {
        auto* c = new T(Form.get());
        c->SetParent(Form.get());
        return c;
    }
    std::unique_ptr<TForm, FormDeleter> Form;
};

TEST_F(Charset, EditShowsAndTakesShiftJis) {
    auto* edit = Add<TEdit>();
    auto* line = static_cast<QLineEdit*>(edit->Widget());
    edit->SetText(Soft);
    EXPECT_EQ(line->text(), Latin1(Soft)) << "the default set shows bytes as Latin-1";
    edit->Font()->SetCharset(SHIFTJIS_CHARSET);
    EXPECT_EQ(line->text(), QString::fromUtf8("ソフト")) << "the same bytes, shown again";
    EXPECT_EQ(edit->Text(), Soft);

    edit->SetText("");
    TypeText(edit, QString::fromUtf8("ソ"));
    EXPECT_EQ(edit->Text(), "\x83\x5C");
    EXPECT_TRUE(edit->Modified());

    // Bytes that are no Shift-JIS (a lead byte with no second byte) are
    // shown as they are and kept.
    const std::string notShiftJis = "uplink\x81";
    edit->SetText(notShiftJis);
    EXPECT_EQ(line->text(), Latin1(notShiftJis));
    EXPECT_EQ(edit->Text(), notShiftJis);

    // A character Shift-JIS has no code for cannot be typed.
    edit->SetText("");
    TypeText(edit, QString::fromUtf8("€"));
    EXPECT_EQ(edit->Text(), "");
}

// What is typed into a Shift-JIS edit goes to the switch as Shift-JIS, or not
// at all: a character with no code there must not slip in as a Latin-1 byte,
// which would be a lead byte of another character.
TEST_F(Charset, TypingIntoShiftJisKeepsTheSwitchText) {
    auto* edit = Add<TEdit>();
    edit->Font()->SetCharset(SHIFTJIS_CHARSET);
    const struct {
        const char* held;  // bytes in the edit before typing
        const char* typed; // UTF-8
        std::string bytes; // what the edit holds after
    } cases[] = {
        {"", "a\\b", "a\\b"},
        {"", "ソフト", Soft},
        {"", "é", ""},
        {"", "¥", "\\"}, // the yen sign's own code
        {"", "Loginé", "Login"},
        {"\x83\x8D", "x", "\x83\x8Dx"},
        // A text shown as Latin-1 can still be added to.
        {"uplink\x81", "2", std::string("uplink\x81") + "2"},
        {"caf\xE9", "s", "caf\xE9s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        edit->SetText(c.held);
        static_cast<QLineEdit*>(edit->Widget())->end(false);
        TypeText(edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(edit->Text(), c.bytes);
    }
}

TEST_F(Charset, ComboBoxAndListShowShiftJis) {
    auto* box = Add<TComboBox>();
    box->Items()->Add(Soft);
    box->Font()->SetCharset(SHIFTJIS_CHARSET);
    box->SetItemIndex(0);
    auto* combo = static_cast<QComboBox*>(box->Widget());
    EXPECT_EQ(combo->itemText(0), QString::fromUtf8("ソフト"));
    EXPECT_EQ(box->Text(), Soft);

    auto* view = Add<TListView>();
    view->SetViewStyle(vsReport);
    view->Columns()->Add()->SetCaption("Page Title");
    view->Items()->Add()->SetCaption(Soft);
    auto* table = static_cast<QAbstractItemView*>(view->Widget());
    const auto cell = [&] { return table->model()->data(table->model()->index(0, 0)).toString(); };
    EXPECT_EQ(cell(), Latin1(Soft));
    view->Font()->SetCharset(SHIFTJIS_CHARSET);
    EXPECT_EQ(cell(), QString::fromUtf8("ソフト"));
    EXPECT_EQ(view->Items()->Item(0)->Caption(), Soft);
}

} // namespace

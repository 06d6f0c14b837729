// The text-fit check itself: it finds each kind of control whose text is
// cut, reports the text as shown, and passes what fits or is not shown.
#include "tests/support/text_fit.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace vcl::testing;

namespace {

// Releases the form through Free instead of delete, so the unique_ptr ends each test the same way
// the other tests free their forms.
struct FormDeleter {
    void operator()(TForm* f) const { f->Free(); }
};

// One row of the table. Name becomes the test's name suffix through the generator at the end of
// the instantiation.
struct FitCase {
    const char* Name;
    // Puts one control on the window.
    std::function<void(TForm*)> Build;
    const char* Cut; // the text reported, or null when everything fits
};

// Places a T at (8, 8) on the form, which owns it and is its parent. The default height of 17 fits
// one line of text.
template <class T> T* Put(TForm* f, int width, int height = 17) {
    auto* c = new T(f);
    c->SetParent(f);
    c->SetBounds(8, 8, width, height);
    return c;
}

class TextFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFit, FindsWhatIsCut) {
    std::unique_ptr<TForm, FormDeleter> form(Create<TForm>(Application));
    form->SetBounds(0, 0, 400, 300);
    GetParam().Build(form.get());
    // Showing the form and then processing messages lets pending show and layout work finish
    // before Misfits measures anything.
    form->Show();
    Application->ProcessMessages();

    const auto misfits = textfit::Misfits(form.get());
    if (!GetParam().Cut) {
        // gtest evaluates the streamed message only when the expectation fails, that is when
        // misfits is not empty, so front() always has an element to read.
        EXPECT_TRUE(misfits.empty()) << misfits.front();
    } else {
        // ASSERT ends the test on a wrong count, so misfits[0] below is never read from an empty
        // vector.
        ASSERT_EQ(misfits.size(), 1u);
        // Compared with the text as shown, so a button's & accelerator marker is missing from it,
        // as in "Refresh Table".
        EXPECT_EQ(misfits[0].Text, GetParam().Cut);
        // The report holds both measures: the width the text needs and the room it has.
        EXPECT_GT(misfits[0].TextWidth, misfits[0].Room);
    }
    form->Hide();
}

// Used wherever a cut is expected: this caption is wider than the 40 or 60 pixels it is given.
const char* const Long = "GVRP Failed Registrations";

INSTANTIATE_TEST_SUITE_P(
    Controls, TextFit,
    ::testing::Values(
        FitCase{"LabelFixedNarrow",
                [](TForm* f) {
                    auto* l = Put<TLabel>(f, 40);
                    // Without this the label grows to fit its text, which is the LabelAutoSized
                    // case that passes.
                    l->SetAutoSize(false);
                    l->SetCaption(Long);
                },
                Long},
        FitCase{"LabelAutoSized", [](TForm* f) { Put<TLabel>(f, 40)->SetCaption(Long); }, nullptr},
        FitCase{"LabelHidden",
                [](TForm* f) {
                    auto* l = Put<TLabel>(f, 40);
                    l->SetAutoSize(false);
                    l->SetCaption(Long);
                    // A hidden control is passed even though its text is cut.
                    l->SetVisible(false);
                },
                nullptr},
        FitCase{"LabelOnAPageNotShown",
                [](TForm* f) {
                    // The label sits on page 2 while page 1 is active, and it is still reported: a
                    // page not shown counts, unlike a hidden control.
                    auto* pages = Put<TPageControl>(f, 300, 200);
                    for (int i = 0; i < 2; ++i) {
                        auto* sheet = new TTabSheet(f);
                        sheet->SetPageControl(pages);
                        sheet->SetCaption("Page " + std::to_string(i + 1));
                    }
                    pages->SetActivePageIndex(0);
                    auto* l = new TLabel(f);
                    l->SetParent(pages->Pages(1));
                    l->SetBounds(8, 8, 40, 17);
                    l->SetAutoSize(false);
                    l->SetCaption(Long);
                },
                Long},
        FitCase{"ButtonNarrow", [](TForm* f) { Put<TButton>(f, 40, 25)->SetCaption("&Refresh Table"); },
                "Refresh Table"},
        FitCase{"ButtonThatFits", [](TForm* f) { Put<TButton>(f, 75, 25)->SetCaption("&Close"); }, nullptr},
        FitCase{"CheckBoxNarrow", [](TForm* f) { Put<TCheckBox>(f, 50)->SetCaption("Ingress Filtering"); },
                "Ingress Filtering"},
        FitCase{"GroupCaptionNarrow",
                [](TForm* f) { Put<TGroupBox>(f, 40, 60)->SetCaption("Port Settings"); }, "Port Settings"},
        FitCase{"ColumnNarrow",
                [](TForm* f) {
                    auto* v = Put<TListView>(f, 300, 100);
                    v->SetViewStyle(vsReport);
                    TListColumn* c = v->Columns()->Add();
                    c->SetCaption(Long);
                    c->SetWidth(60);
                },
                Long},
        FitCase{"ColumnShut",
                [](TForm* f) {
                    auto* v = Put<TListView>(f, 300, 100);
                    v->SetViewStyle(vsReport);
                    TListColumn* c = v->Columns()->Add();
                    c->SetCaption(Long);
                    // A column of width 0 is taken as shut and is not reported, though its caption
                    // is the long one.
                    c->SetWidth(0);
                },
                nullptr}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.Name); });

} // namespace

// Charts with line series over Qt Charts: the points and labels a series
// keeps, what the Qt chart draws after a flush (lines, one legend entry per
// series in 2D and 3D, an outline only under light colours, thinned unique
// axis labels), and series and chart freed in either order.
#include "vcl/Chart.h"
#include "vcl/Forms.h"
#include "vcl/VclTesting.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct FormDeleter {
    void operator()(TForm* f) const { f->Free(); }
};

class ChartTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form.reset(Create<TForm>(Application));
        Chart = new TChart(Form.get());
        Chart->SetParent(Form.get());
        Chart->SetBounds(0, 0, 400, 260);
        for (TColor c : {clRed, clYellow}) {
            auto* s = new TLineSeries(Form.get());
            s->SetTitle(c == clRed ? "Input" : "Discard");
            s->SetSeriesColor(c);
            s->SetParentChart(Chart);
            Series.push_back(s);
        }
        // Legend markers count as visible once the chart is shown.
        Form->Show();
        Application->ProcessMessages();
    }
    QChart* Qt() const { return static_cast<QChartView*>(Chart->Widget())->chart(); }
    // Legend entries that would be drawn: their series shown, not hidden from the legend.
    int VisibleMarkers() const {
        int n = 0;
        for (QLegendMarker* m : Qt()->legend()->markers())
            n += m->isVisible() && m->series()->isVisible();
        return n;
    }
    std::vector<QLineSeries*> VisibleLines() const {
        std::vector<QLineSeries*> lines;
        for (QAbstractSeries* s : Qt()->series())
            if (s->isVisible()) lines.push_back(static_cast<QLineSeries*>(s));
        return lines;
    }
    std::unique_ptr<TForm, FormDeleter> Form;
    TChart* Chart = nullptr;
    std::vector<TLineSeries*> Series;
};

TEST_F(ChartTest, PointsLinesLegendAndOutline) {
    for (int i = 0; i < 30; ++i) {
        Series[0]->AddY(10 * i, i < 5 ? "" : "t" + std::to_string(i), clRed);
        Series[1]->AddY(i % 3, "t" + std::to_string(i), clYellow);
    }
    EXPECT_EQ(Series[0]->Count(), 30);
    EXPECT_EQ(Series[0]->YValue(7), 70);
    EXPECT_EQ(Series[0]->XLabel(7), "t7");
    Chart->Flush();
    // Red: its line; yellow: its line and the outline under it.
    EXPECT_EQ(VisibleLines().size(), 3u);
    EXPECT_EQ(VisibleMarkers(), 2) << "one legend entry per series";
    auto* x = static_cast<QCategoryAxis*>(Qt()->axes(Qt::Horizontal).at(0));
    const QStringList labels = x->categoriesLabels();
    EXPECT_LE(labels.size(), 5);
    EXPECT_TRUE(labels.contains("t29")) << "the newest point is labelled";

    Chart->SetView3D(true);
    Chart->Flush();
    EXPECT_EQ(VisibleLines().size(), 5u) << "a depth ribbon behind each line";
    EXPECT_EQ(VisibleMarkers(), 2) << "still one legend entry per series";

    Series[0]->Clear();
    Chart->Flush();
    EXPECT_EQ(Series[0]->Count(), 0);
    for (QLineSeries* line : VisibleLines())
        if (line->name() == "Input") {
            EXPECT_EQ(line->count(), 0);
        }
}

TEST_F(ChartTest, RepeatedLabelsAreShownOnce) {
    for (int i = 0; i < 12; ++i)
        Series[0]->AddY(i, "same", clRed);
    Chart->Flush();
    auto* x = static_cast<QCategoryAxis*>(Qt()->axes(Qt::Horizontal).at(0));
    EXPECT_EQ(x->categoriesLabels().size(), 1);
}

TEST_F(ChartTest, SeriesAndChartFreedInEitherOrder) {
    Series[0]->AddY(1, "a", clRed);
    delete Series[0];
    EXPECT_EQ(Chart->SeriesCount(), 1);
    Chart->Flush();
    delete Chart;
    EXPECT_EQ(Series[1]->ParentChart(), nullptr);
    Series[1]->AddY(2, "b", clYellow); // no chart to draw on any more
    EXPECT_EQ(Series[1]->Count(), 1);
}

} // namespace

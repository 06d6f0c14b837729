/*
 * Draws line series on a Qt chart view. Each TLineSeries owns three Qt line series: the line
 * itself, a dark outline shown only under light colours, and an offset ribbon shown in the 3D
 * view. All three are attached to the chart's shared category x axis and value y axis. Series join
 * and leave a chart through SetParentChart, which calls AddSeries or RemoveSeries, and these in
 * turn call Attach or Detach. Point changes only mark the chart pending. Flush, queued once per
 * batch, rebuilds every line and both axes from the stored values and labels.
 */
#include "vcl/Chart.h"

#include "vcl/VclQt.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QPointer>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

QChartView* ViewOf(const TChart* chart) {
    return static_cast<QChartView*>(chart->Widget());
}

// Light colours vanish on the white wall without an outline.
bool IsLight(const QColor& c) {
    // Luma weights on 0–255 channels; above 180 counts as light. Yellow (255,255,0) gives 225.9
    // and gets an outline; pure red gives 76.2 and does not.
    return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue() > 180;
}

void HideFromLegend(QChart* chart, QLineSeries* series) {
    // Only the main line keeps a legend entry; the markers of the outline and ribbon are hidden.
    for (QLegendMarker* marker : chart->legend()->markers(series))
        marker->setVisible(false);
}

// Labels shown along the x axis: about four, spread evenly.
constexpr int kXLabels = 4;

} // namespace

struct TChart::Axes {
    QValueAxis* Y = nullptr;
    QCategoryAxis* X = nullptr;
};

// ---------------------------------------------------------------------------

TLineSeries::TLineSeries(TComponent* AOwner) : TComponent(AOwner) {}

TLineSeries::~TLineSeries() {
    // Leaving the chart detaches the Qt lines and takes this series out of the chart's list, so a
    // later Flush does not reach it.
    SetParentChart(nullptr);
}

void TLineSeries::SetParentChart(TChart* chart) {
    // Re-setting the same chart returns here, so Attach never runs twice for one chart.
    if (chart == FChart) return;
    if (FChart) FChart->RemoveSeries(this);
    FChart = chart;
    if (FChart) FChart->AddSeries(this);
}

void TLineSeries::SetTitle(const std::string& title) {
    FTitle = title;
    // Before Attach, FLine is null. The title is only stored then, and Attach applies it by
    // calling SetTitle.
    if (FLine) FLine->setName(QString::fromLatin1(title.data(), qsizetype(title.size())));
}

void TLineSeries::SetSeriesColor(TColor color) {
    FColor = color;
    Redraw();
}

void TLineSeries::Clear() {
    FValues.clear();
    FLabels.clear();
    if (FChart) FChart->Invalidate();
}

int TLineSeries::AddY(double value, const std::string& label, TColor) {
    // Every point takes the series colour; a line has one pen.
    FValues.push_back(value);
    FLabels.push_back(label);
    if (FChart) FChart->Invalidate();
    return Count() - 1;
}

void TLineSeries::Attach() {
    QChart* chart = ViewOf(FChart)->chart();
    // All three share the chart's two axes, so the points Flush gives them land on the same scale.
    FDepth = new QLineSeries;
    FEdge = new QLineSeries;
    FLine = new QLineSeries;
    for (QLineSeries* s : {FDepth, FEdge, FLine}) {
        chart->addSeries(s);
        s->attachAxis(FChart->FAxes->X);
        s->attachAxis(FChart->FAxes->Y);
        s->setPointsVisible(false);
    }
    HideFromLegend(chart, FDepth);
    HideFromLegend(chart, FEdge);
    SetTitle(FTitle);
    Redraw();
}

void TLineSeries::Detach() {
    // Calling Detach when not attached, or a second time, does nothing, since FLine is null then.
    if (!FLine) return;
    QChart* chart = ViewOf(FChart)->chart();
    for (QLineSeries* s : {FDepth, FEdge, FLine}) {
        chart->removeSeries(s);
        delete s;
    }
    FLine = FEdge = FDepth = nullptr;
}

void TLineSeries::Redraw() {
    if (!FLine) return;
    const QColor colour = vclqt::ToQColor(FColor);
    FLine->setPen(QPen(colour, 2));
    FEdge->setPen(QPen(colour.darker(190), 4));
    FEdge->setVisible(IsLight(colour));
    FDepth->setPen(QPen(colour.darker(150), 5));
    FDepth->setVisible(FChart && FChart->View3D());
    // Showing a series shows its legend marker again.
    if (QChart* chart = FChart ? ViewOf(FChart)->chart() : nullptr) {
        HideFromLegend(chart, FEdge);
        HideFromLegend(chart, FDepth);
    }
    // Visibility may have changed, and Flush fills FEdge only while it is visible, so a new pass
    // is needed.
    if (FChart) FChart->Invalidate();
}

// ---------------------------------------------------------------------------

TChart::TChart(TComponent* AOwner) : TWinControl(AOwner, vclqt::NewWidget<QChartView>()), FAxes(new Axes) {
    QChartView* view = ViewOf(this);
    // The view's own chart: a chart set in its place would leave this one to us.
    QChart* chart = view->chart();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setPlotAreaBackgroundVisible(true);
    chart->setPlotAreaBackgroundBrush(Qt::white);
    FAxes->Y = new QValueAxis;
    FAxes->Y->setLabelFormat("%.0f");
    // Both axes start at 0..1, so the chart has valid ranges before its first Flush.
    FAxes->Y->setRange(0, 1);
    FAxes->X = new QCategoryAxis;
    FAxes->X->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    FAxes->X->setRange(0, 1);
    chart->addAxis(FAxes->X, Qt::AlignBottom);
    chart->addAxis(FAxes->Y, Qt::AlignLeft);
    view->setRenderHint(QPainter::Antialiasing);
    view->setRubberBand(QChartView::NoRubberBand);
    SetBounds(0, 0, 400, 250);
}

TChart::~TChart() {
    // Clearing the flag turns a queued Flush that still runs into nothing. The series are not
    // freed here; they only lose their chart.
    FPending = false;
    for (TLineSeries* s : FSeries) {
        s->Detach();
        // Set directly rather than through SetParentChart, which would call RemoveSeries and erase
        // from FSeries while this loop walks it.
        s->FChart = nullptr;
    }
    FSeries.clear();
    delete FAxes;
}

void TChart::SetView3D(bool on) {
    FView3D = on;
    for (TLineSeries* s : FSeries)
        s->Redraw();
}

void TChart::SetTitle(const std::string& title) {
    FTitle = title;
    ViewOf(this)->chart()->setTitle(QString::fromLatin1(title.data(), qsizetype(title.size())));
}

void TChart::SetBackWallColor(TColor color) {
    FBackWall = color;
    ViewOf(this)->chart()->setPlotAreaBackgroundBrush(vclqt::ToQColor(color));
}

void TChart::SetAllowZoom(bool on) {
    FAllowZoom = on;
    ViewOf(this)->setRubberBand(on ? QChartView::RectangleRubberBand : QChartView::NoRubberBand);
}

void TChart::SetAllowPanning(bool on) {
    FAllowPanning = on;
}

void TChart::AddSeries(TLineSeries* series) {
    FSeries.push_back(series);
    series->Attach();
}

void TChart::RemoveSeries(TLineSeries* series) {
    series->Detach();
    FSeries.erase(std::remove(FSeries.begin(), FSeries.end(), series), FSeries.end());
    Invalidate();
}

void TChart::Invalidate() {
    // Only one Flush is queued at a time; later changes before it runs join it. A chart being
    // destroyed queues nothing.
    if (FPending || Destroying()) return;
    FPending = true;
    // Many points arrive at once: the lines and axes follow them once, after
    // the handler that added them.
    QPointer<QChartView> view = ViewOf(this);
    QMetaObject::invokeMethod(
        view,
        [this, view] {
            // FPending is false here when Flush already ran directly or the destructor cleared it.
            if (view && FPending) Flush();
        },
        Qt::QueuedConnection);
}

void TChart::Flush() {
    FPending = false;
    int points = 0;
    double top = 0;
    for (const TLineSeries* s : FSeries) {
        points = std::max(points, s->Count());
        for (double v : s->FValues)
            top = std::max(top, v);
    }
    // The y range runs from 0 to 10% above the highest value, so a top of 47 asks for 0..51.7
    // before rounding. If every value is 0 or below, or there are no points, the range is 0..1.
    FAxes->Y->setRange(0, top > 0 ? top * 1.1 : 1);
    FAxes->Y->applyNiceNumbers();
    const double span = FAxes->Y->max() - FAxes->Y->min();

    for (size_t k = 0; k < FSeries.size(); ++k) {
        TLineSeries* s = FSeries[k];
        QList<QPointF> line, depth;
        line.reserve(s->Count());
        // Later series lie deeper: shifted right and up.
        const double dx = 0.15 * double(k + 1), dy = span * 0.012 * double(k + 1);
        for (int i = 0; i < s->Count(); ++i) {
            line.append(QPointF(i, s->FValues[size_t(i)]));
            if (FView3D) depth.append(QPointF(i + dx, s->FValues[size_t(i)] + dy));
        }
        // A series without Qt lines still gets its points computed, but nothing is set on it.
        if (!s->FLine) continue;
        s->FLine->replace(line);
        // A hidden outline is given no points.
        s->FEdge->replace(s->FEdge->isVisible() ? line : QList<QPointF>());
        s->FDepth->replace(depth);
    }

    QCategoryAxis* x = FAxes->X;
    // The category axis keeps its labels from the last Flush, so each one is removed before new
    // ones are placed.
    for (const QString& label : x->categoriesLabels())
        x->remove(label);
    // The range is at least 0..1, so a single point or none still gives a valid axis.
    x->setRange(0, std::max(points - 1, 1));
    const TLineSeries* labelled = FSeries.empty() ? nullptr : FSeries.front();
    if (labelled && points > 0) {
        // Labels come only from the first series. With 10 points, step is ceil(10/4) = 3, so
        // labels go at 9, 6, 3 and 0.
        const int step = std::max(1, int(std::ceil(double(points) / kXLabels)));
        // Counted back from the newest point, so it always has its label;
        // the axis takes its categories in ascending order.
        std::set<std::string> used;
        std::vector<int> at;
        for (int i = points - 1; i >= 0; i -= step) {
            const std::string& text = i < labelled->Count() ? labelled->FLabels[size_t(i)] : std::string();
            // Empty labels are skipped, and each label text is placed only once, at the newest
            // point that has it.
            if (!text.empty() && used.insert(text).second) at.push_back(i);
        }
        // Walked in reverse so the categories are appended in ascending position.
        for (auto i = at.rbegin(); i != at.rend(); ++i) {
            const std::string& text = labelled->FLabels[size_t(*i)];
            x->append(QString::fromLatin1(text.data(), qsizetype(text.size())), *i);
        }
    }
}

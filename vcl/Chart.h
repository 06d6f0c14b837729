#ifndef VQR_VCL_CHART_H
#define VQR_VCL_CHART_H
// A chart with line series, over Qt Charts: the series hold their points
// (value, label, colour) and the chart draws them on value and category
// axes with a legend. Qt Charts has no 3D line series; the 3D view gives
// each line a darker ribbon offset behind it, deeper for later series.
#include "vcl/Controls.h"
#include "vcl/Graphics.h"

#include <string>
#include <vector>

class TChart;
class QLineSeries;

class TLineSeries : public TComponent {
public:
    explicit TLineSeries(TComponent* AOwner);
    ~TLineSeries() override;

    // The chart that draws the series (null: none).
    TChart* ParentChart() const { return FChart; }
    void SetParentChart(TChart* chart);
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& title);
    TColor SeriesColor() const { return FColor; }
    void SetSeriesColor(TColor color);

    void Clear();
    // Appends a point at the next x position; returns its index.
    int AddY(double value, const std::string& label, TColor color);
    int Count() const { return int(FValues.size()); }
    double YValue(int index) const { return FValues.at(size_t(index)); }
    const std::string& XLabel(int index) const { return FLabels.at(size_t(index)); }

private:
    friend class TChart;
    void Attach();
    void Detach();
    void Redraw();

    TChart* FChart = nullptr;
    std::string FTitle;
    TColor FColor = clRed;
    std::vector<double> FValues;
    std::vector<std::string> FLabels;
    QLineSeries* FLine = nullptr;
    QLineSeries* FEdge = nullptr;  // dark outline under light colours
    QLineSeries* FDepth = nullptr; // ribbon of the 3D view
};

class TChart : public TWinControl {
public:
    explicit TChart(TComponent* AOwner);
    ~TChart() override;

    bool View3D() const { return FView3D; }
    void SetView3D(bool on);
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& title);
    TColor BackWallColor() const { return FBackWall; }
    void SetBackWallColor(TColor color);
    bool AllowZoom() const { return FAllowZoom; }
    void SetAllowZoom(bool on);
    bool AllowPanning() const { return FAllowPanning; }
    void SetAllowPanning(bool on);
    int SeriesCount() const { return int(FSeries.size()); }
    TLineSeries* Series(int index) const { return FSeries.at(size_t(index)); }

    // Brings axes and lines up to date now instead of at the next pass of
    // the event loop.
    void Flush();

private:
    friend class TLineSeries;
    void AddSeries(TLineSeries* series);
    void RemoveSeries(TLineSeries* series);
    void Invalidate();

    std::vector<TLineSeries*> FSeries;
    bool FView3D = false;
    std::string FTitle;
    TColor FBackWall = clWhite;
    bool FAllowZoom = true;
    bool FAllowPanning = true;
    bool FPending = false;
    struct Axes;
    Axes* FAxes;
};

#endif // VQR_VCL_CHART_H

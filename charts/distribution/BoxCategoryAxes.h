#pragma once
// The category X axis of the box charts (box and whisker, the grouped boxes, the three-way
// means). The axis description is drawn with its X axes bare (no labels, title, ticks or
// grid lines), because the categories are not the axis's own numbers: the chart then writes
// each category's label and puts the kept tick and grid states back one place at a time.
// Without a description (or with the category axis off) plain axes are drawn with the
// picks' names as their titles.
//
// The charts differ in their default X title, in whether that title is hidden when the
// labels are slanted (mode 2), and in whether the chart's font is set again before the plain
// axes' titles; the form below names the difference.
#include "charts/common/ChartContext.h"

#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"

// The lower and upper X axes of a category drawing and the states it took from them.
struct BoxCategoryXAxes {
    AxisPropertyItem* items[2] = {nullptr, nullptr};
    struct Kept {
        AxisTickType major = kNoTicks, minor = kNoTicks;
        AxisGridType majorGrid = kNoGrid, minorGrid = kNoGrid;
        int label = 0, title = 0;
    } kept[2];

    // Both axes' major ticks and grid lines as they were kept, no minor ones.
    void ShowTheMajorTicks()
    {
        for (int a = 0; a < 2; a++) {
            items[a]->SetAxisTickType(kept[a].major, kNoTicks);
            items[a]->SetAxisGridType(kept[a].majorGrid, kNoGrid);
        }
    }
    // No ticks and no grid lines on either axis.
    void HideTheTicks()
    {
        for (AxisPropertyItem* item : items) {
            item->SetAxisTickType(kNoTicks, kNoTicks);
            item->SetAxisGridType(kNoGrid, kNoGrid);
        }
    }
    // The major tick and grid line at x in the kept states, the axes bare again after it.
    void DrawAMajorTick(ChartContext& c, GraphicsPort* port, double x, double* lowerReach, double* upperReach)
    {
        ShowTheMajorTicks();
        c.services.DrawCategoryXMajorTickAndGrid(port, x, lowerReach, upperReach);
        HideTheTicks();
    }
    // The ticks, grid lines and title states as they came.
    void PutBackTheTicksAndTitle()
    {
        for (int a = 0; a < 2; a++) {
            items[a]->SetAxisTickType(kept[a].major, kept[a].minor);
            items[a]->SetAxisGridType(kept[a].majorGrid, kept[a].minorGrid);
            items[a]->SetTitleState(kept[a].title);
        }
    }
};

// How a chart's category axis differs from the others'.
struct BoxCategoryAxesForm {
    char* defaultTitle = nullptr;      // the X title where the user set none; null keeps the title
    bool slantedHidesTheTitle = false; // mode 2 hides that default title
    bool fontBeforePlainTitles = false; // the chart's font is set again before the plain titles
};

// Draws the chart's axes: with the category axis on (mode 1, or 2 for slanted labels) and a
// description of four axes, its X axes bare, their label and title states put back for the
// category drawing and the rest kept in `x`; otherwise plain axes with the picks' names.
// Answers whether the category axis is on (`x` is filled only then).
inline bool DrawTheBoxCategoryAxes(ChartContext& c, GraphicsPort* port, AxisProperty* axes, int mode,
                                   const BoxCategoryAxesForm& form, double xMin, double xMax, double yMin,
                                   double yMax, double xStep, double yStep, const char* font, BoxCategoryXAxes* x)
{
    const bool axesShown = c.chart.axes2DDrawn != 0;
    if (mode != 0 && axes && axes->HasAllFourItems()) {
        x->items[0] = axes->GetLowerXAxis();
        x->items[1] = axes->GetUpperXAxis();
        for (int a = 0; a < 2; a++) {
            AxisPropertyItem* item = x->items[a];
            x->kept[a] = {item->GetMajorTickType(), item->GetMinorTickType(), item->GetMajorGridType(),
                          item->GetMinorGridType(),  item->GetLabelState(),    item->GetTitleState()};
            if (!item->IsTitleDefinedByUser() && form.defaultTitle) {
                item->SetAxisTitle(form.defaultTitle);
                if (mode == 2 && form.slantedHidesTheTitle) x->kept[a].title = 0;
            }
            item->SetLabelState(0);
            item->SetTitleState(0);
            item->SetAxisGridType(kNoGrid, kNoGrid);
            item->SetAxisTickType(kNoTicks, kNoTicks);
            if (mode == 2) item->SetAxisLabelFontAngle(45);
        }
        if (axesShown) port->DrawXYAxis(axes);
        port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
        for (int a = 0; a < 2; a++) {
            x->items[a]->SetLabelState(x->kept[a].label);
            x->items[a]->SetTitleState(x->kept[a].title);
        }
        return true;
    }
    if (axesShown) port->DrawXYAxis(xMin, yMin, xMax, yMax, xStep, yStep);
    if (form.fontBeforePlainTitles) port->SetFont(font);
    BXVirtualDataBase* view = c.chart.dataView;
    char empty[] = "";
    char* xTitle = view && c.chart.picks[0] >= 0 ? view->GetPointerToVariableName(c.chart.picks[0]) : nullptr;
    char* yTitle = view && c.chart.picks[1] >= 0 ? view->GetPointerToVariableName(c.chart.picks[1]) : nullptr;
    port->DrawXYAxisLabels(xMin, yMin, xMax, yMax, xStep, yStep, xTitle ? xTitle : empty, yTitle ? yTitle : empty);
    return false;
}

// Plain text and pen after the axes (the chart's font, and its style and size where the
// chart sets them again); on screen the axes become click targets.
inline void TakeThePlainTextAfterTheAxes(ChartContext& c, GraphicsPort* port, double xMin, double xMax,
                                         double yMin, double yMax, const char* font, const BXFontStyle* style,
                                         int size)
{
    port->SetTextRotationAngle(0);
    port->SetPortATSUMode(0);
    port->SetFont(font);
    if (style) {
        port->SetFontStyle(*style);
        port->SetTextSize(size);
    }
    port->PenThickness(1, 1);
    if (c.output == ChartOutput::Screen) c.services.BuildAxisRectangles(port, xMin, yMin, xMax, yMax);
}

// The three-way mean bar chart, chart 145: the means of several dependent variables in the
// cells of two factors, laid out in three levels along X (a block per second-factor
// category, in it a group per first-factor category, in it a bar or dot per variable),
// with error bars, the groups' labels, the blocks' titles and a legend of the variables.
#include "charts/grouped/GroupedCharts.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/distribution/BoxCategoryAxes.h"
#include "charts/distribution/BoxChartFillBackup.h"
#include "charts/distribution/BoxChartWorld.h"
#include "charts/distribution/BoxFigures.h"
#include "charts/grouped/GroupedBoxLegend.h"
#include "charts/grouped/ThreePicks.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/patterns/PatternMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/view/TextCategories.h"
#include "viewer/core/ViewerStateRecords.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

// The error half width of a cell for "Add:" kind 2 to 7 (SE, SD, t SE); false for none.
bool ThreeWayHalfWidth(const DefinedDataArraysFor3Way* a, long c, int kind, double* half)
{
    // Reads the arrays at the dense cell index c, so the caller must keep c below numberOfCells.
    const double se = a->standardErrors[c], sd = a->standardDeviations[c];
    if (kind < 2 || kind > 7) return false;
    // Kind 3 needs the standard deviation and the other kinds the standard error; only the figure
    // in use has to be defined, so a cell lacking the other one still gets its bar.
    if (kind == 3 ? !IsDefinedArrayValue(sd) : !IsDefinedArrayValue(se)) return false;
    // The result is tested as well, because an undefined half width would spoil both the Y range
    // and the drawn bar.
    return BoxErrorHalfLength(kind, se, sd, a->counts[c], half) != 0 && IsDefinedArrayValue(*half);
}

}  // namespace

// Gathers and checks the data, settles the Y range and the axes, then hands everything to
// DrawThe3WayMeanPlot. Each check that fails returns before the port is moved onto the chart,
// except the one for cells without a defined mean, which needs the finished scan.
void DrawTheThreeWayMeanChart(ChartContext& c, GraphicsPort* port)
{
    ChartServices& services = c.services;
    const ChartOutput output = c.output;
    BoxChartFillBackup backup(c.chart);
    BXVirtualDataBase* view = c.chart.dataView;
    if (!port || !view) return;
    const bool screen = output == ChartOutput::Screen;
    // 2. Three different picks.
    if (!ThreeDifferentPicks(c, port, screen)) return;
    // Pick 0 takes part only in the check above. The dependents come from the selection list, and
    // picks 1 and 2 become the two factors.
    const int32_t y = c.chart.picks[1], z = c.chart.picks[2];
    // 3. and 4. The dependent variables, numeric only.
    if (screen) services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    long count = 0;
    // The list is owned here and freed with delete[] on every return; the plot function only
    // borrows it.
    std::unique_ptr<long[]> list(services.GetViewerToolsSelectionList(0, &count));
    if (!list || count <= 0) return TellThePaneOnScreen(services, screen, PaneNoValidData, port);
    std::vector<int32_t> ids(static_cast<size_t>(count));
    for (long i = 0; i < count; i++) ids[static_cast<size_t>(i)] = static_cast<int32_t>(list[i]);
    // One date, time or text variable among the dependents rejects the whole list, since it has no
    // mean to draw.
    if (view->DateOrTimeOrTextInSelectionList(ids.data(), count)) {
        if (screen) {
            *c.pass.paneProblemKind = 2;
            services.DrawViewerGraphPaneTips(PaneNoValidData, port);
        }
        return;
    }
    // 5.
    services.TryToReorderBoxVariablesAccordingToUsersWishes(list.get(), count);
    // The reordering changed list in place, so ids is copied again. Variable j of the arrays and
    // list[j] must be the same variable, or the legend would name the wrong bars.
    for (long i = 0; i < count; i++) ids[static_cast<size_t>(i)] = static_cast<int32_t>(list[i]);
    std::unique_ptr<DefinedDataArraysFor3Way> a(view->CreateDefinedDataArraysFor3Way(ids.data(), count, y, z));
    if (!a || a->numberOfCells <= 0) return TellThePaneOnScreen(services, screen, PaneNoValidData, port);
    // 6.
    services.MoveThePortOntoTheChart(port, output);
    // 7. The Y range: means and their error bars with room, bars on zero.
    const int kind = services.GetPallettesPopupMenuValue(1);
    const bool dots = services.GetPallettesPopupMenuValue(0) == 2;
    const double factor = c.window.boxWhiskerFactor;
    const long N = a->numberOfCells;
    // The limits start at opposite extremes so that the first defined mean replaces both. This
    // relies on UNDEFINED_VALUE being larger than any mean; any tells whether a mean was found at
    // all.
    double lo = UNDEFINED_VALUE, hi = -UNDEFINED_VALUE;
    bool any = false;
    for (long c = 0; c < N; c++) {
        const double mean = a->means[c];
        if (!IsDefinedArrayValue(mean)) continue;
        double half = 0;
        const bool bar = ThreeWayHalfWidth(a.get(), c, kind, &half);
        // The factor widens only the range, while the plot draws the plain half width. With mean
        // 10, half 2 and factor 1.5 the range takes in 7 to 13 and the bar runs from 8 to 12.
        const double h = bar ? factor * half : 0;
        lo = std::min(lo, mean - h);
        hi = std::max(hi, mean + h);
        any = true;
    }
    if (!any) return TellThePaneOnScreen(services, screen, PaneNoValidData, port);
    // Bars grow from zero, so zero must be in range: 7 to 13 becomes 0 to 13, and -13 to -7
    // becomes -13 to 0. Dots keep the narrower range.
    if (!dots) {
        if (lo > 0) lo = 0;
        if (hi < 0) hi = 0;
    }
    // 8. and 9.
    double yMin = lo, yMax = hi, yStep = 0;
    AutoAxis axis;
    axis.get_autorange(lo, hi, &yMin, &yMax, &yStep);
    if (!(yStep > 0)) yStep = (yMax - yMin) / 10;
    // A range without spread, such as a single dot at 5 with no error bar, would leave nothing to
    // scale by. If the automatic axis does not open it, it becomes 4 to 6 in steps of 0.5. The
    // negated test also catches a NaN limit.
    if (!(yMax > yMin)) {
        yMin = lo - 1;
        yMax = lo + 1;
        yStep = 0.5;
    }
    double xMin = 0, xMax = static_cast<double>(N), xStep = 1, xl0 = 0, xl1 = static_cast<double>(N), yl0 = yMin,
           yl1 = yMax;
    // The call gets the ranges by address and can replace them. Only its Y values go on to the
    // plot: X stays 0 to N with step 1, because the bar width is worked out to fill exactly that
    // span.
    const int answer = services.GetNewAxisPropertyForBinaryAxis(&xMin, &xMax, &xStep, &yMin, &yMax, &yStep, &xl0, &xl1, &yl0,
                                                         &yl1, 0.0, static_cast<double>(N), lo, hi, 1, -1, nullptr);
    // 10. No hit list: nothing of this chart is clicked point by point.
    services.DiscardTheScreenHitList(output);
    // 11.
    char font[] = "Helvetica";
    DrawThe3WayMeanPlot(c, port, 0, static_cast<double>(N), yMin, yMax, 1, yStep, font, static_cast<BXFontStyle>(0), 12,
                           services.CurrentAxis(), answer, a.get(), list.get());
}


// Draws axes, cells, labels, block titles and legend in that order. It owns neither the arrays nor
// dependents, which must follow the variable order of the arrays. Each path returns 1, so the
// result does not tell whether something was drawn.
int DrawThe3WayMeanPlot(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin, double yMax,
                        double xStep, double yStep, char* font, BXFontStyle style, int size, AxisProperty* axes,
                        int answer, DefinedDataArraysFor3Way* a, long* dependents)
{
    if (!port || !a) return 1;
    ChartServices& services = context.services;
    TheViewersSwapSpace& chart = context.chart;
    const long V = a->numberOfValueVariables, M = a->firstCategoryCount, K = a->secondCategoryCount;
    const long N = a->numberOfCells;
    // The sliders count in bar widths: s0 is the gap between groups and the margin at each end, s1
    // the gap between blocks. The third, s2, scales the dots.
    const double s0 = services.GetPallettesSliderValue(0), s1 = services.GetPallettesSliderValue(1), s2 = services.GetPallettesSliderValue(2);
    // 1. The bar width: the bars, group gaps, block gaps and end margins fill 0 to N.
    const double units = (static_cast<double>(V * M) + static_cast<double>(M - 1) * s0) * static_cast<double>(K) +
                         static_cast<double>(K - 1) * s1 + 2 * s0;
    // Guards the division below against a layout without width.
    if (!(units > 0)) return 1;
    // With V = 2, M = 3, K = 2, s0 = 0.5 and s1 = 1 there are (6 + 1) * 2 + 1 + 1 = 16 units for N
    // = 12, so a bar is 0.75 wide.
    const double w = static_cast<double>(N) / units;
    // Left edge of a bar: the bars before it, the margin and group gaps before it, then the block
    // gaps. In the example above block 1 starts at 4.5 + 1.125 + 0.75 = 6.375, and the last bar
    // ends at 11.625, one margin of 0.375 short of 12. A change here must be matched in units.
    auto leftOf = [&](long j, long i, long k) {
        const long c = j + V * i + V * M * k;
        return w * static_cast<double>(c) + s0 * w * static_cast<double>(1 + i + k * (M - 1)) +
               s1 * w * static_cast<double>(k);
    };
    // 2.
    BeginTheBoxChartWorld(context, port, xMin, xMax, yMin, yMax, font, style, size);
    const bool axesShown = chart.axes2DDrawn != 0;
    // 3. Axes: the X axes bare, the groups and blocks label them below.
    if (answer == 2 && axes && axes->HasAllFourItems()) {
        char mean[] = "Mean";
        axes->GetLeftYAxis()->SetAxisTitle(mean);
    }
    char variablesTitle[] = "Variables";
    BoxCategoryAxesForm axesForm;
    axesForm.defaultTitle = variablesTitle;
    axesForm.slantedHidesTheTitle = true;
    axesForm.fontBeforePlainTitles = true;
    BoxCategoryXAxes xAxes;
    DrawTheBoxCategoryAxes(context, port, axes, answer, axesForm, xMin, xMax, yMin, yMax, xStep, yStep, font, &xAxes);
    // May be null; then the chart has no group labels and no block titles, and the zero line falls
    // back to a black pen of thickness 1.
    AxisPropertyItem* lowerX = xAxes.items[0];
    TakeThePlainTextAfterTheAxes(context, port, xMin, xMax, yMin, yMax, font, &style, size);
    // 4. The block titles stand at the title's place.
    const int titleKept = lowerX ? lowerX->GetTitleState() : 0;
    if (lowerX) lowerX->SetTitleState(1);
    // Labels and ticks get these by address and the block title gets their values, so the title
    // has to come after the labels of its groups.
    double lowerReach = UNDEFINED_VALUE, upperReach = UNDEFINED_VALUE;
    RGBColor axisColour{0, 0, 0};
    if (lowerX) lowerX->GetAxisColor(&axisColour);
    auto segment = [&](double x0, double y0, double x1, double y1) {
        ThinnedPolyline line(port, nullptr);
        line.Add(x0, y0);
        line.Add(x1, y1);
    };
    // 5. The zero line of bars of mixed sign.
    const bool dots = services.GetPallettesPopupMenuValue(0) == 2;
    // Drawn only when zero lies strictly inside the range; at a limit of zero the frame's edge is
    // already there.
    if (!dots && yMin < 0 && yMax > 0) {
        const int pen = lowerX ? lowerX->GetMajorTagPenthickness() : 1;
        port->RGBForeColor(&axisColour);
        port->PenThickness(pen, pen);
        segment(xMin, 0, xMax, 0);
    }
    // 6. and 7. The cells, block by block, group by group, variable by variable.
    int capWidth = 3;
    const int kind = services.GetPallettesPopupMenuValue(1);
    const RGBColor defaultLine = chart.otherObjectsLineColour;
    // A stored thickness of 255 is taken as 1.
    const int defaultThickness = chart.frameLineThickness == 255 ? 1 : chart.frameLineThickness;
    for (long k = 0; k < K; k++) {
        for (long i = 0; i < M; i++) {
            for (long j = 0; j < V; j++) {
                // Same numbering as in leftOf: the variable runs fastest, then the group, then the
                // block. With V = 2 and M = 3, variable 1 of group 2 in block 1 is cell 1 + 4 + 6
                // = 11.
                const long c = j + V * i + V * M * k;
                const double mean = a->means[c];
                // An empty cell keeps its place as a gap, since positions come from the indices
                // and not from what was drawn.
                if (!IsDefinedArrayValue(mean)) continue;
                // The style follows the variable, so it has the same look in every group and in
                // the legend; beyond kSeriesCount variables the styles repeat.
                const auto s = static_cast<size_t>(j % kSeriesCount);
                RGBColor fill = chart.boxColour[s], outline = chart.boxOutlineColour[s];
                const int thickness = chart.boxFlags[0][s];
                PatternDepotCoveringAllTypesOfPatterns record{};
                // The lookup gets fill by address as well, so the colour must be read from the
                // chart first. The record is used only when the lookup succeeds.
                const bool patterned =
                    chart.boxByte[s] && services.GetApplicationPattern(chart.boxFillPattern[s], &fill, &record);
                const double left = leftOf(j, i, k), right = left + w, centre = left + w / 2;
                port->PenThickness(255, 255);
                if (dots) {
                    int cx = 0, cy = 0, lx = 0, unused = 0;
                    port->GetIntegerCoordinates(centre, mean, &cx, &cy);
                    port->GetIntegerCoordinates(left, mean, &lx, &unused);
                    // The distance from centre to left edge is half a bar in port coordinates, so
                    // the dot scales with the bar width: half a bar of 20 and s2 = 1 give a radius
                    // of 15.
                    const double r = 0.75 * s2 * std::abs(cx - lx);
                    // Rect holds 16-bit sides, and converting a double outside that range is
                    // undefined, so each side is clamped first.
                    auto edge = [](double p) { return static_cast<int16_t>(std::clamp(p, -32768.0, 32767.0)); };
                    Rect oval{edge(cy - r), edge(cx - r), edge(cy + r), edge(cx + r)};
                    port->RGBForeColor(&fill);
                    if (patterned) port->FillCOval(&oval, &record);
                    else port->PaintOval(&oval);
                    port->RGBForeColor(&outline);
                    port->FrameOval(&oval);
                } else {
                    port->RGBForeColor(&outline);
                    port->PenThickness(thickness, thickness);
                    // With a polygon the shape is kept in the port, so that one path serves both
                    // the fill and the outline; retaining is switched off again before the polygon
                    // is deleted.
                    if (port->InsertPolygonInStream()) {
                        port->PortMoveto(left, 0);
                        port->Drawto(right, 0);
                        port->Drawto(right, mean);
                        port->Drawto(left, mean);
                        port->Drawto(left, 0);
                        port->ClosePolygon();
                        port->SetRetainThePolyLineBuilderTo(1);
                        // This flag switches the fill; without it only the outline is drawn. The
                        // pattern is null for a plain colour or when its allocation fails.
                        if (chart.boxFlags[1][s]) {
                            std::unique_ptr<PatternMod> pattern(patterned ? new (std::nothrow) PatternMod(&record)
                                                                          : nullptr);
                            port->RGBForeColor(&fill);
                            port->FillPolygon(pattern.get());
                        }
                        // The fill changed the foreground colour, so the outline's pen is set
                        // again.
                        port->RGBForeColor(&outline);
                        port->PenThickness(thickness, thickness);
                        port->DrawPolygonOutline();
                        port->SetRetainThePolyLineBuilderTo(0);
                        port->DeletePolygon();
                    } else {
                        // Without a polygon the bar is only traced as an outline and has no fill.
                        ThinnedPolyline line(port, nullptr);
                        line.Add(left, 0);
                        line.Add(right, 0);
                        line.Add(right, mean);
                        line.Add(left, mean);
                        line.Add(left, 0);
                    }
                }
                // All bars are equally wide, so the cap width is measured once, at cell 0, and
                // used for the cells that follow. At magnification 1 a bar 45 wide gives 13, and
                // one 90 wide gives 27, held to 20.
                if (c == 0) {
                    int h0 = 0, h1 = 0, pv = 0;
                    port->GetIntegerCoordinates(left, 0, &h0, &pv);
                    port->GetIntegerCoordinates(right, 0, &h1, &pv);
                    const double magnification = port->GetPortMagnification() > 0 ? port->GetPortMagnification() : 1;
                    capWidth = std::min(20, static_cast<int>(0.3 * std::abs(h1 - h0) / magnification));
                }
                double half = 0;
                if (ThreeWayHalfWidth(a, c, kind, &half)) {
                    RGBColor colour = defaultLine;
                    services.DrawErrorBar(0, centre, mean, half, half, defaultThickness, capWidth, &colour, dots ? 0 : 1, port);
                }
            }
            // The group's first-factor label under its centre.
            if (lowerX && axesShown) {
                port->SetPortTemporarilyIntoLinearMode();
                // Midpoint between the left edge of the group's first bar and the right edge of
                // its last. In the example the first group runs from 0.375 to 1.875 and is
                // labelled at 1.125.
                const double middle = (leftOf(0, i, k) + leftOf(V - 1, i, k) + w) / 2;
                char* label = a->firstCategories ? a->firstCategories[i] : nullptr;
                if (label && label[0])
                    services.DrawCategoryXLabel(port, middle, label, static_cast<long>(std::floor(middle + 0.1)), &lowerReach,
                                       &upperReach);
                // The minor tick type is lent to the axis just for this mark and cleared again
                // below. The mark is drawn even when the label is empty.
                lowerX->SetAxisTickType(kNoTicks, xAxes.kept[0].minor);
                services.DrawCategoryXLabelMinorTick(port, middle, static_cast<long>(std::floor(middle + 0.1)), &lowerReach,
                                            &upperReach);
                for (AxisPropertyItem* item : xAxes.items) item->SetAxisTickType(kNoTicks, kNoTicks);
                port->SwitchOffTeporaryLinearMode();
            }
        }
        // 8. The block's title, and the line parting it from the block before.
        if (lowerX && axesShown) {
            port->SetPortTemporarilyIntoLinearMode();
            const double first = leftOf(0, 0, k), last = leftOf(V - 1, M - 1, k) + w;
            char* title = a->secondCategories ? a->secondCategories[k] : nullptr;
            char empty[] = "";
            char* titles[1] = {title ? title : empty};
            // The title's span is drawn in by half a bar at each end: block 0 of the example, from
            // 0.375 to 5.625, gets 0.75 to 5.25.
            double starts[1] = {first + 0.5 * w}, ends[1] = {last - 0.5 * w};
            services.DrawCategorySubVarXTitle(port, titles, starts, ends, 1, lowerReach, upperReach);
            if (k > 0) {
                // The parting tick stands in the middle of the block gap: with edges at 5.625 and
                // 6.375 it falls on 6. Block 0 has no neighbour before it and gets none.
                const double previous = leftOf(V - 1, M - 1, k - 1) + w;
                xAxes.DrawAMajorTick(context, port, (previous + first) / 2, &lowerReach, &upperReach);
            }
            port->SwitchOffTeporaryLinearMode();
        }
    }
    // 9.
    if (lowerX) lowerX->SetTitleState(titleKept);
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();
    // 10. The legend of the dependent variables; the drawn flag only for a drawn box.
    context.pass.legendDrawn[0] = 0;
    if (!chart.legendOn || V <= 0) return 1;
    BXVirtualDataBase* view = chart.dataView;
    GroupedBoxLegendEntries entries;
    // Static, so the pointer given to the entries stays valid after the loop.
    static char noName[] = "";
    // Entries are added in the variable order of the cells, so entry j carries the style of bar j.
    for (long j = 0; j < V; j++) {
        char* name = view && dependents ? view->GetPointerToVariableName(dependents[j]) : nullptr;
        entries.Add(chart, j, name ? name : noName);
    }
    DrawGroupedBoxLegend(context, port, entries);
    (void)N;
    return 1;
}


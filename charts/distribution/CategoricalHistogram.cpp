// The categorical charts 80 (categories along X, bars upward) and 81 (categories along Y,
// bars to the right): how often each category of one variable occurs, as a frequency or
// percent histogram, a Pareto chart (bars by decreasing count with the cumulative percent
// line on a 0 to 100 axis), an ogive (that line alone) or a spine chart (bands as thick as
// each category's share). Every bar shows its selected share; a drag over bars selects
// their objects; the palette's buttons copy the counts into a table or a worksheet.
//
// Stages of the core: pitch and gap; the table and worksheet requests (active chart on
// screen only); ranges and the axis description, the category axis always the chart's
// own; titles; axes with the category names; the pending rectangle selection; bars (with
// the Pareto axis and line), the ogive or the spine bands; the frame.
//
// The core works in category and value coordinates (c, a): chart 81 draws them as (a, c),
// chart 80 as (c, a).
#include "charts/distribution/HistogramCharts.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/distribution/PlainChartWorld.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/distribution/CategoryOrder.h"
#include "charts/distribution/CategoryPie.h"
#include "charts/distribution/WorksheetRows.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/PointerList.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/patterns/PatternMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/TextCategories.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "viewer/core/ChartResultTables.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/core/ViewerWindowRecords.h"
#include "viewer/records/ChartSettingCodes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

// One count record owning its text, as the worksheet queue's consumer frees it (the text,
// then the record).
CategoryRecord* NewCategoryRecord(double count, double percentage, double cumulative, const char* text)
{
    // A null text gives length 0 and so an empty string, which means the record's text is a valid
    // string whenever a record is returned.
    const size_t length = text ? std::strlen(text) : 0;
    // Both blocks come from malloc because the record is released with std::free, here and by
    // whoever takes it over. Using new for either one would mismatch that release.
    auto* r = static_cast<CategoryRecord*>(std::malloc(sizeof(CategoryRecord)));
    char* copy = static_cast<char*>(std::malloc(length + 1));
    // Either allocation may have failed alone. std::free accepts null, so freeing both covers each
    // case without telling them apart.
    if (!r || !copy) {
        std::free(r);
        std::free(copy);
        return nullptr;
    }
    if (length) std::memcpy(copy, text, length);
    copy[length] = 0;
    r->frequency = count;
    r->percentage = percentage;
    r->cumulative = cumulative;
    r->text = copy;
    return r;
}

void FreeCategoryRecord(void* item)
{
    // Takes a void pointer so that it can also be handed on as the release callback of the
    // worksheet queue. A null item is accepted. The text goes first, since its pointer is read out
    // of the record.
    auto* r = static_cast<CategoryRecord*>(item);
    if (r) std::free(r->text);
    std::free(r);
}

// The records in shown order on the stack; false (the stack emptied) when one could not be
// made, so that no table or worksheet looks complete with rows missing.
bool BuildTheCategoryRecords(const int32_t* counts, char** names, const int32_t* order, long n, VoidPointerStack* rows)
{
    // The total is needed before the first record, as each percentage is a share of it. The
    // cumulative figure stays a count: shown counts 5, 3 and 2 give percentages 50, 30 and 20 but
    // cumulatives 5, 8 and 10.
    double total = 0;
    for (long c = 0; c < n; c++) total += counts[c];
    double cumulative = 0;
    for (long k = 0; k < n; k++) {
        // k is the place in the shown order and c the category's index in counts and names. The
        // cumulative must run over k, otherwise it would not grow row by row in the table.
        const int32_t c = order[k];
        cumulative += counts[c];
        CategoryRecord* r = NewCategoryRecord(counts[c], total > 0 ? counts[c] / total * 100 : 0, cumulative,
                                              names ? names[c] : nullptr);
        if (!r || !rows->Push(r)) {
            // A record that could not be pushed is not on the stack, so the emptying loop would
            // miss it. It is freed on its own first, and a null one passes through harmlessly.
            FreeCategoryRecord(r);
            void* item = nullptr;
            while (rows->Pop(&item)) FreeCategoryRecord(item);
            SendCharMessage("@ cat table memory");
            return false;
        }
    }
    return true;
}

void ServeTheCategoryTableRequests(ChartContext& c, const int32_t* counts, char** names, const int32_t* order, long n)
{
    // In print, or for a chart that is not the active one, the requests are left standing, so the
    // drawing of the active chart on screen can still serve them.
    if (c.output != ChartOutput::Screen || !*c.pass.activeChart || !counts) return;
    ViewerRequestsAndQueues& requests = *c.pass.requests;
    // The builder clears the request itself. When the records cannot be made it is never called,
    // so the request is cleared here, or each redraw would try again.
    if (requests.categoricalHistogramTableRequest) {
        VoidPointerStack rows;
        if (BuildTheCategoryRecords(counts, names, order, n, &rows))
            BuildIfRequiredTheTableForCategoricalHist(c, &rows);
        else
            requests.categoricalHistogramTableRequest = 0;
        // The table's records stay the property of this function and are freed once the table is
        // built. After a failed build the stack is already empty and the loop does nothing.
        void* item = nullptr;
        while (rows.Pop(&item)) FreeCategoryRecord(item);
    }
    // The worksheet gets its own set of records, because those of the table have been freed by
    // now. These are handed over together with their release function, and the request is cleared
    // whether or not the rows could be queued.
    if (c.pass.actionRequests->categoricalHistogramWorksheet) {
        VoidPointerStack rows;
        if (requests.pendingWorksheets && BuildTheCategoryRecords(counts, names, order, n, &rows))
            (void)QueueTheRowsForAWorksheet(c, &rows, FreeCategoryRecord, "@ cat worksheet memory");
        c.pass.actionRequests->categoricalHistogramWorksheet = 0;
    }
}

}  // namespace

void BuildIfRequiredTheTableForCategoricalHist(ChartContext& context, VoidPointerStack* categories)
{
    ViewerRequestsAndQueues& requests = *context.pass.requests;
    // The request's value is kept before it is cleared, since the table builder needs it. Clearing
    // comes before the checks, so one request makes at most one table even when a check or the
    // build fails.
    const int request = requests.categoricalHistogramTableRequest;
    requests.categoricalHistogramTableRequest = 0;
    if (!request || !categories || !requests.newTables) return;
    BXTableObjects* table = BuildTheTableForCategoricalHist(request, categories);
    // Once pushed, the table belongs to the queue. If the push fails nobody else holds it, so it
    // is deleted here.
    if (table && !requests.newTables->Push(table)) {
        SendCharMessage("@ cat table queue");
        delete table;
    }
}

void DrawTheCategoryHistogramCore(ChartContext& context, const CategoryHistogramCall& call)
{
    ChartServices& services = context.services;
    TheViewersSwapSpace& chart = context.chart;
    const bool screen = context.output == ChartOutput::Screen;
    const long n = call.count;
    GraphicsPort* port = call.port;
    const bool vertical = call.vertical;
    const int form = call.form;
    double* values = call.values;
    // The order is required as well as the values, because from here on bars, names and table rows
    // are reached through order[k].
    if (n <= 0 || !port || !values || !call.order) return;
    const int32_t* order = call.order;
    const bool bare = call.bareBars;
    // 2. Pitch and gap; a spine of one category has one gap's divisor.
    const double p = n > 1 ? static_cast<double>(n) / static_cast<double>(n - 1) : 16;
    // The pitch p spreads n bands exactly over the category axis. With n = 5 it is 1.25: the
    // middles lie at 0, 1.25, 2.5, 3.75 and 5, and the axis runs from -0.625 to 5.625, which is 5
    // times 1.25. One category has no n - 1 to divide by and takes 16.
    const double s = call.spacing;
    // The gap is left on both sides of a bar. With n = 5 and spacing 0.6 it is 0.25, so a bar
    // fills 0.75 of its pitch of 1.25. At spacing 1 a bar still keeps a third of its pitch.
    double g = n > 1 ? s * p / 3 : s * 16 / 3;
    // The spine's category axis runs from 0 to 100 instead of in pitches, so its gap is measured
    // on that scale: spacing 0.5 with 4 categories gives 5.5.
    if (form == 5) g = s * 33 / static_cast<double>(n > 1 ? n - 1 : 1);
    // 3.
    double m = 0;
    for (long c = 0; c < n; c++)
        if (std::isfinite(values[c])) m = std::max(m, values[c]);
    // Without a positive finite value there is no bar to scale an axis by. This return comes
    // before BeginDrawing, so no drawing is left open.
    if (m <= 0) return;
    // 4. and 5.
    ServeTheCategoryTableRequests(context, call.counts, call.names, order, n);
    // 6. Ranges: a for the value axis, c for the category axis.
    double aMin = 0, aMax = m + 1, aStep = (m + 1) / 5, cMin = -p / 2, cMax = static_cast<double>(n) + p / 2;
    // The first three forms keep the range just set, whose top of m + 1 leaves room above the
    // tallest bar. The ogive runs in percent, and the spine has lengths from 0 to 1 with its
    // categories stacked from 0 to 100.
    if (form == 4) {
        aMax = 100;
        aStep = 20;
    } else if (form < 1 || form > 4) {
        aMax = 1;
        aStep = 0.2;
        cMin = 0;
        cMax = 100;
    }
    double cStep = form >= 1 && form <= 4 ? (cMax - cMin) / 5 : 0.1;
    // The raw range is copied before rounding, because get_autorange overwrites aMin and aMax
    // while the axis request and the log limits below still need the unrounded figures.
    const double rawA[2] = {aMin, aMax};
    AutoAxis scaler;
    if (!bare) scaler.get_autorange(rawA[0], rawA[1], &aMin, &aMax, &aStep);
    // Kept so that whatever the axis request writes into the category range can be undone
    // afterwards.
    const double keptC[3] = {cMin, cMax, cStep};
    double al0 = 0, al1 = 0, cl0 = 0, cl1 = 0;
    // The request holds pointers to these locals, arranged as X and Y according to the
    // orientation. Later changes to aMin or cMin are therefore seen through xRange and yRange, and
    // no code below has to swap the ranges itself.
    const SidewaysAxisRequest request(vertical, {&aMin, &aMax, &aStep, &al0, &al1, rawA},
                                      {&cMin, &cMax, &cStep, &cl0, &cl1, keptC});
    const AxisRequestRange &xRange = request.x, &yRange = request.y;
    GetPolishedMinMaxValuesForLogScale(xRange.raw[0], xRange.raw[1], yRange.raw[0], yRange.raw[1], xRange.log0,
                                       xRange.log1, yRange.log0, yRange.log1);
    // Bare bars ask for no axis description, so their ranges stay as computed above and result is
    // 0.
    const int result = bare ? 0 : request.Request(services);
    AxisProperty* axes = TheCompleteCurrentAxis(services, result);
    // The category range is put back before x0 to y1 are read through the range pointers. A range
    // from the axis description would no longer match the band positions, which are computed from
    // n and p alone.
    cMin = keptC[0];
    cMax = keptC[1];
    cStep = keptC[2];
    AxisPropertyItem* catAxes[2] = {nullptr, nullptr};
    AxisPropertyItem* valAxes[2] = {nullptr, nullptr};
    if (axes) {
        catAxes[0] = vertical ? axes->GetLeftYAxis() : axes->GetLowerXAxis();
        catAxes[1] = vertical ? axes->GetRightYAxis() : axes->GetUpperXAxis();
        valAxes[0] = vertical ? axes->GetLowerXAxis() : axes->GetLeftYAxis();
        valAxes[1] = vertical ? axes->GetUpperXAxis() : axes->GetRightYAxis();
        // The four items are used without a null check from here on, so a non-null axes must be
        // complete.
        for (AxisPropertyItem* item : catAxes) item->SetAxisExtremalValue(cMin, cMax, cStep);
    }
    const double x0 = *xRange.min, x1 = *xRange.max, y0 = *yRange.min, y1 = *yRange.max;
    if (BXVirtualDataBase* view = bare ? nullptr : chart.dataView)
        view->SetPlotMinMaxStepForVariables(x0, y0, 0, x1, y1, 1, x0, y0, 0, x1, y1, 1);
    // 7. Titles where the user has set none.
    if (axes) {
        auto titled = [](AxisPropertyItem* item, const char* text) {
            if (item && !item->IsTitleDefinedByUser()) item->SetAxisTitle(const_cast<char*>(text));
        };
        titled(catAxes[0], call.title);
        titled(catAxes[1], call.title);
        titled(valAxes[0], call.axisText);
        // In the Pareto form the second value axis carries percent and gets its own title further
        // down, so it must not take the frequency title here.
        if (form != 3) titled(valAxes[1], call.axisText);
        if (result == 2)
            for (AxisPropertyItem* item : catAxes) item->SetAxisLabelFontAngle(0);
    }
    // 8.
    port->BeginDrawing(call.window, 1);
    // The margins are fractions of the axis span: a border of 0.1 around 0 to 10 makes the world
    // run from -1 to 11. From BeginDrawing down to EndDrawing the function has no early return,
    // and a new one would leave the drawing open.
    const double mx = (x1 - x0) * chart.borderX, my = (y1 - y0) * chart.borderY;
    port->World(x0 - mx, y0 - my, x1 + mx, y1 + my);
    TakeThePlainChartText(port);
    // 9. Axes; the category axes show the names, not numbers.
    bool reversed = false;
    const bool axesShown = chart.axes2DDrawn != 0;
    // The middle of each shown band: position k, or the spine band's middle.
    std::vector<double> middle(static_cast<size_t>(n));
    {
        // The running sum follows the shown order. Spine values are percentages, so shares of 20,
        // 30 and 50 stack to 100 and have their middles at 10, 35 and 75. The other forms sit at k
        // times the pitch.
        double sum = 0;
        for (long k = 0; k < n; k++) {
            const double t = values[order[k]];
            middle[static_cast<size_t>(k)] = form == 5 ? sum + t / 2 : static_cast<double>(k) * p;
            sum += t;
        }
    }
    if (axes) {
        reversed = (vertical ? valAxes[0] : valAxes[0])->IsAxisReversed() != 0;
        // The category axes lose labels, title, ticks and grid for the one DrawXYAxis call, as
        // numbers there would mean nothing. The states saved here are set again straight after it,
        // because the axis description is changed in place and not in a copy.
        struct Kept {
            int label, title;
            AxisTickType major;
            AxisGridType grid;
        } kept[2];
        for (int i = 0; i < 2; i++) {
            AxisPropertyItem* item = catAxes[i];
            kept[i] = {item->GetLabelState(), item->GetTitleState(), item->GetMajorTickType(),
                       item->GetMajorGridType()};
            item->SetLabelState(0);
            item->SetTitleState(0);
            item->SetAxisGridType(kNoGrid, kNoGrid);
            item->SetAxisTickType(kNoTicks, kNoTicks);
        }
        // The Pareto form hides the text of its second value axis in this pass, since that axis is
        // drawn again later with the percent scale. Without this, frequency numbers would lie
        // under the percent ones.
        const int upperState = valAxes[1]->GetLabelState(), upperTitle = valAxes[1]->GetTitleState();
        if (form == 3) valAxes[1]->SetAxisTitleAndLableState(0, 0);
        if (axesShown) port->DrawXYAxis(axes);
        valAxes[1]->SetLabelState(upperState);
        valAxes[1]->SetTitleState(upperTitle);
        for (int i = 0; i < 2; i++) {
            catAxes[i]->SetLabelState(kept[i].label);
            catAxes[i]->SetTitleState(kept[i].title);
            catAxes[i]->SetAxisTickType(kept[i].major, kNoTicks);
            catAxes[i]->SetAxisGridType(kept[i].grid, kNoGrid);
        }
        // The bars and names that follow are placed in the coordinates of the lower X and left Y
        // axes, so this has to come after the axes are drawn and before the first name.
        port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
        if (axesShown && call.names) {
            // Both start undefined and are passed by pointer to each name's call, then by value to
            // the title's call, so the title can be placed by what the names reported. A category
            // without a name is skipped and contributes nothing.
            double r0 = UNDEFINED_VALUE, r1 = UNDEFINED_VALUE;
            for (long k = 0; k < n; k++) {
                char* name = call.names[order[k]];
                if (!name) continue;
                if (vertical)
                    services.DrawCategoryYLabel(port, middle[static_cast<size_t>(k)], name, k, &r0, &r1);
                else
                    services.DrawCategoryXLabel(port, middle[static_cast<size_t>(k)], name, k, &r0, &r1);
            }
            if (vertical)
                services.DrawCategoryYTitle(port, const_cast<char*>(call.title), r0, r1);
            else
                services.DrawCategoryXTitle(port, const_cast<char*>(call.title), r0, r1);
        }
    } else if (!bare) {
        port->DrawXYAxis(x0, y0, x1, y1, *xRange.step, *yRange.step);
        port->SetTextSize(14);
        port->DrawXYAxisLabels(x0, y0, x1, y1, *xRange.step, *yRange.step, const_cast<char*>(vertical ? call.axisText : call.title),
                               const_cast<char*>(vertical ? call.title : call.axisText));
    }
    // 10. Label font from the value axis; without an axis description the port's font.
    port->SetTextSize(10);
    port->SetFont(static_cast<short>(0));
    if (screen && !bare) services.BuildAxisRectangles(port, x0, y0, x1, y1);
    RGBColor labelColour{0, 0, 0};
    AxisPropertyItem* labelAxis = vertical ? (axes ? axes->GetLowerXAxis() : nullptr) : (axes ? axes->GetLowerXAxis() : nullptr);
    if (labelAxis) {
        port->SetFont(labelAxis->GetPointerToLabelFontName());
        port->SetTextSize(labelAxis->GetLabelPointSize());
        port->SetFontStyle(labelAxis->GetLabelStyle());
        labelAxis->GetLabelColor(&labelColour);
    }
    port->RGBTextColor(&labelColour);
    // The text height falls back to 10 when the port reports no width for a letter. Both h and w
    // are used only to offset the names from the ends of the bars.
    const int h = port->GetStringWidth("A") > 0 ? port->GetTextSize() : 10;
    const int w = port->GetStringWidth("a");
    // Names along upward bars are turned by 90 degrees, so that long ones do not run into the
    // neighbouring bars. The angle is set back to 0 after the last bar.
    port->SetTextRotationAngle(vertical ? 0 : 90);
    port->PenThickness(255, 255);
    const RGBColor highlight = services.SeriesSelectionColour();

    // Bar k in (c, a): thickness from c0 to c1, length from 0 to a1.
    struct Band {
        // c0 and c1 bound the band across the category axis, and a1 is its far end on the value
        // axis. Drawing and hit testing both take their bands from bandOf, so a drag selects
        // exactly the bars that are shown.
        double c0, c1, a1;
    };
    auto bandOf = [&](long k) {
        const double t = values[order[k]];
        if (form == 5) {
            // The band's start is recovered from its middle. When two gaps would take more than
            // the whole share, the edges would cross, so the band is cut by fractions of its own
            // thickness: with g = 5.5 and a share of 8 it runs from 1.5 to 6 past its start. A
            // spine band always has length 1.
            double sum = middle[static_cast<size_t>(k)] - t / 2;
            if (2 * g > t) return Band{sum + 0.1875 * t, sum + 0.75 * t, 1};
            return Band{sum + g, sum + t - g, 1};
        }
        // Half a pitch to either side less the gap: with p = 1.25 and g = 0.25, the bar at
        // position 1.25 runs from 0.875 to 1.625.
        const double y = static_cast<double>(k) * p;
        return Band{y - p / 2 + g, y + p / 2 - g, t};
    };
    // Callers pass the category coordinate first, and the swap for the sideways chart is made
    // here.
    auto square = [&](double c0, double a0, double c1, double a1, const RGBColor* colour, PatternMod* pattern) {
        if (vertical)
            port->FillSquare(a0, c0, a1, c1, colour, pattern);
        else
            port->FillSquare(c0, a0, c1, a1, colour, pattern);
    };
    const char* mask = chart.frameLineType == kNoSeriesLine ? nullptr : SeriesDashMask(context, chart.frameLineType);

    // 11. A drag over the active chart's bars selects their objects.
    std::vector<double> fraction(static_cast<size_t>(n), 0.0);
    // The shares are copied because a drag changes them below, while the caller's array is to stay
    // untouched. Without an array each category counts as unselected.
    if (call.fractions)
        for (long c = 0; c < n; c++) fraction[static_cast<size_t>(c)] = call.fractions[c];
    // A left edge of -1 means that no drag is waiting. The ogive is left out because it has no
    // bars to hit.
    if (screen && *context.pass.activeChart && context.click.rect->left != -1 && call.objectsPerCategory &&
        call.counts && form >= 1 && form <= 5 && form != 4) {
        // The drag rectangle is copied, since the shared one is reset to -1 after the loop so that
        // the next redraw does not apply the same drag again.
        longRect band = *context.click.rect;
        const bool add = *context.click.addToSelection != 0, remove = *context.click.removeFromSelection != 0;
        for (long k = 0; k < n; k++) {
            const int32_t c = order[k];
            const Band b = bandOf(k);
            longRect r{};
            if (vertical)
                port->FillInSquareInlongRect(0, b.c0, b.a1, b.c1, &r);
            else
                port->FillInSquareInlongRect(b.c0, 0, b.c1, b.a1, &r);
            const bool hit = AnyOverlapBetweenTheTwoRects(&r, &band) != 0;
            // The list of a category is taken to hold counts[c] entries. Both a missing list and a
            // null entry in it are passed over.
            ObjectParameters** objects = call.objectsPerCategory[c];
            for (int32_t i = 0; objects && i < call.counts[c]; i++) {
                ObjectParameters* o = objects[i];
                if (!o) continue;
                // Removing wins over adding when both are asked for. A hit bar then deselects its
                // selected objects, otherwise it selects them all. Objects outside the drag keep
                // their state while adding or removing, and are deselected by a plain drag.
                if (hit && remove) {
                    if (IsSelected(o)) {
                        ClearSelectedFlag(o);
                        SetChangeFlag(o);
                    } else {
                        SynchronizeSelectedAndLastSelectedFlag(o);
                    }
                } else if (hit) {
                    SetSelectedFlag(o);
                    SetChangeFlag(o);
                } else if (add || remove) {
                    SynchronizeSelectedAndLastSelectedFlag(o);
                } else {
                    ClearSelectedFlag(o);
                    SetChangeFlag(o);
                }
            }
            // The share is set to match the flags just written, so the bars drawn below show the
            // new selection in this same pass. With add or remove, a category that was not hit
            // keeps its earlier share.
            if (hit) fraction[static_cast<size_t>(c)] = remove ? 0 : 1;
            else if (!add && !remove) fraction[static_cast<size_t>(c)] = 0;
        }
        *context.click.rect = longRect{-1, -1, -1, -1};
        *context.pass.delayedActionRequest |= 2;
    }

    // Fill, selected share, outline and name of one band.
    auto drawBand = [&](long k, const Band& b) {
        const int32_t c = order[k];
        // Fill mode 1 uses the toolbar's one colour for the bars. Otherwise a category takes its
        // own colour, and falls back to the toolbar's when it has none.
        const RGBColor* own = call.fillMode != 1 && call.colours ? call.colours[c] : nullptr;
        port->SaveAndSetCGGraphicsStateToNoAntialias();
        if (call.pattern) {
            if (own) call.pattern->SetPatternDepotColor(own);
            square(b.c0, 0, b.c1, b.a1, nullptr, call.pattern);
        } else {
            square(b.c0, 0, b.c1, b.a1, own ? own : call.fillColour, nullptr);
        }
        const double f = fraction[static_cast<size_t>(c)];
        if (f > 0) {
            // Over the categories' own colours, the highlight covers only the middle 60 percent of
            // the thickness, so the colour stays visible at both sides: a band from 0 to 10 is
            // highlighted from 2 to 8. Its length is the selected share, so with 2 of 8 objects
            // selected it reaches a quarter of the bar.
            const double inset = call.fillMode == 1 ? 0 : (b.c1 - b.c0) * 0.2;
            square(b.c0 + inset, 0, b.c1 - inset, f * b.a1, &highlight, nullptr);
        }
        port->PenThickness(chart.frameLineThickness, chart.frameLineThickness);
        port->RGBForeColor(call.outlineColour);
        if (vertical)
            port->DrawSquare(0, b.c0, b.a1, b.c1, mask);
        else
            port->DrawSquare(b.c0, 0, b.c1, b.a1, mask);
        port->RestoreCGGraphicsState();
        // Mode 2 names each band, 3 those at even places and 4 those at odd places, counted in the
        // shown order so that the names alternate on the chart. Values above 4 act as 3, and the
        // rest draw no names.
        const int mode = call.labelMode > 4 ? 3 : call.labelMode;
        if (call.names && call.names[c] && (mode == 2 || (mode == 3 && k % 2 == 0) || (mode == 4 && k % 2 == 1))) {
            const int width = port->GetStringWidth(call.names[c]);
            const double mid = form == 5 ? middle[static_cast<size_t>(k)] : static_cast<double>(k) * p;
            if (vertical) {
                // The name starts just beyond the bar's end. On a reversed axis the bar grows to
                // the left, so the text is moved back by its own width as well, or it would cover
                // the bar.
                port->PortMoveto(b.a1, mid);
                port->Move(reversed ? -w - width : w, h / 2);
            } else {
                port->PortMoveto(mid, b.a1);
                port->Move(h / 2, reversed ? w + width : -w);
            }
            port->DrawCharStr(call.names[c]);
        }
    };
    // The cumulative percent line of the Pareto and ogive forms, in the 0 to 100 world.
    auto cumulativeLine = [&](bool fromStart) {
        // The line is worked out from the counts and not from the values, so it comes out in
        // percent whatever unit the bars use. Without counts, or with a total of 0, there is no
        // line.
        if (!call.counts) return;
        double total = 0;
        for (long c = 0; c < n; c++) total += call.counts[c];
        if (total <= 0) return;
        std::vector<std::pair<double, double>> nodes;
        // The ogive begins at 0 on the left edge of the axis and puts each node at the right edge
        // of its category, so the last one falls on the axis end at 100. The Pareto line has its
        // nodes over the bars' middles. Counts 5, 3 and 2 give 50, 80 and 100.
        if (fromStart) nodes.push_back({-p / 2, 0});
        double sum = 0;
        for (long k = 0; k < n; k++) {
            sum += call.counts[order[k]];
            nodes.push_back({static_cast<double>(k) * p + (fromStart ? p / 2 : 0), sum / total * 100});
        }
        port->PenThickness(chart.frameLineThickness, chart.frameLineThickness);
        port->RGBForeColor(call.outlineColour);
        // A frame line type of none drops only the line; the markers below are still drawn.
        if (chart.frameLineType != kNoSeriesLine) {
            ThinnedPolyline line(port, mask);
            for (auto [c, a] : nodes) vertical ? line.Add(a, c) : line.Add(c, a);
        }
        if (SymbolMod* marker = GetMarkerForPort(chart.markerChoice, port)) {
            // The ogive's starting point stands for no category, so its markers begin at the
            // second node.
            for (size_t i = fromStart ? 1 : 0; i < nodes.size(); i++) {
                int ph = 0, pv = 0;
                const auto [c, a] = nodes[i];
                port->GetIntegerCoordinates(vertical ? a : c, vertical ? c : a, &ph, &pv);
                marker->DrawSymbol(ph, pv, chart.markerSizeControl, &chart.controlColour);
            }
        }
    };
    // 12. to 14.
    if (form >= 1 && form <= 3) {
        for (long k = 0; k < n; k++) drawBand(k, bandOf(k));
        if (form == 3) {
            // The percent axis along the value direction, 0 to 100.
            const double w0 = -100 * (vertical ? chart.borderX : chart.borderY),
                         w1 = 100 + 100 * (vertical ? chart.borderX : chart.borderY);
            if (axes && axesShown) {
                AxisPropertyItem* percent = valAxes[1];
                // The other three axes have been drawn already. They are switched off for this
                // pass, so that they are not drawn again in the percent world, and get their saved
                // states back afterwards.
                AxisPropertyItem* others[3] = {valAxes[0], catAxes[0], catAxes[1]};
                int states[3];
                for (int i = 0; i < 3; i++) {
                    states[i] = others[i]->GetAxisState();
                    others[i]->SetAxisState(0);
                }
                percent->SetMin(0);
                percent->SetMax(100);
                // With result 2 the percent axis is given its full look here. Otherwise its
                // settings are kept, apart from a step that does not suit 0 to 100: a step of 0.5
                // would mean 200 intervals, so it becomes 20.
                if (result == 2) {
                    percent->SetStep(20);
                    char text[] = "Percent";
                    if (!percent->IsTitleDefinedByUser()) percent->SetAxisTitle(text);
                    percent->SetAxisTitleAndLableState(1, 1);
                    percent->SetAxisGridType(kSolidGrid, kNoGrid);
                    percent->SetAxisTickType(kTicksOutward, kNoTicks);
                    percent->SetMinMaxStepDefinedByUser(1);
                } else if (percent->GetStep() > 90 || percent->GetStep() < 1) {
                    percent->SetStep(20);
                }
                if (vertical)
                    port->World(w0, y0 - my, w1, y1 + my);
                else
                    port->World(x0 - mx, w0, x1 + mx, w1);
                axes->SetHonorAxisItemsEvenWhenOFF(1);
                port->DrawXYAxis(axes);
                axes->SetHonorAxisItemsEvenWhenOFF(0);
                for (int i = 0; i < 3; i++) others[i]->SetAxisState(states[i]);
            }
            if (vertical)
                port->World(w0, y0 - my, w1, y1 + my);
            else
                port->World(x0 - mx, w0, x1 + mx, w1);
            // The percent world is set just before this even when no axes are shown, because the
            // nodes are percentages. Its margins use the same border fractions as the bars' world,
            // so 0 and 100 percent fall on the two ends of the value axis.
            cumulativeLine(false);
            // Back to the bars' world and axes, so that what is drawn after the line, such as the
            // axis frame, lands in the right place.
            port->World(x0 - mx, y0 - my, x1 + mx, y1 + my);
            if (axes) port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
        }
    } else if (form == 4) {
        cumulativeLine(true);
    } else if (form == 5) {
        for (long k = 0; k < n; k++) drawBand(k, bandOf(k));
    }
    port->SetTextRotationAngle(0);
    // 15.
    if (axes && axesShown && vertical) port->DrawXYAxisFrameOnly(axes);
    port->PenThickness(1, 1);
    port->EndDrawing();
}


// The drawers of both charts and of the pie variant: the category list of the X pick,
// fill, title, values and order, then the core (the pie on screen: its pie of the counts).
void DrawTheCategoryChart(ChartContext& context, GraphicsPort* port, bool vertical, bool pie = false)
{
    ChartServices& services = context.services;
    const ChartOutput output = context.output;
    BXVirtualDataBase* view = context.chart.dataView;
    if (!port || !view) return;
    const bool screen = output == ChartOutput::Screen;
    // 1. No hit entries for this chart.
    services.DiscardTheScreenHitList(output);
    // 2. to 4.
    if (!services.ChartVariablesAreChosen(context.chart.picks, 1, output, port)) return;
    // The existing axis item of the category direction is handed to the list builder. It is looked
    // up only when the description has all four items, and otherwise the builder gets null.
    AxisProperty* existing = services.GetPointerToExistingAxisPropertyForThisChart();
    AxisPropertyItem* item = existing && existing->HasAllFourItems()
                                 ? (vertical ? existing->GetLeftYAxis() : existing->GetLowerXAxis())
                                 : nullptr;
    const long variable = context.chart.picks[0];
    DefinedTextListAndOccurence* list = view->BuildDefinedTextListAndOccurenceList(variable, item);
    long n = list ? list->GetNumberOfDefinedObjects() : 0;
    // Categories are indexed with 32-bit integers in the order, hence the upper limit. A list that
    // could not be built counts as 0 categories, and deleting a null list does nothing.
    if (n < 1 || n > INT32_MAX) {
        delete list;
        if (screen) services.DrawViewerGraphPaneTips(PaneNoValidData, port);
        return;
    }
    long listed = 0;
    // These arrays are reached through the list and never freed here. The core reads them while
    // drawing, so the list may be deleted only after it returns.
    char** names = list->GetPointerToTextList(&listed);
    int32_t* counts = list->GetPointerToOccurenceList(&listed);
    int32_t* selected = list->GetPointerToOccurenceListOfSelectedObjects(&listed);
    ObjectParameters*** objects = list->GetPointerToListOfObjectsInEachBin(&listed);
    if (!names || !counts) {
        delete list;
        return;
    }
    // 5.
    services.MoveThePortOntoTheChart(port, output);
    // 6. Fill of the toolbar.
    FillSelection fillKind = kFillWithColour;
    RGBColor fill{};
    int patternNumber = 0;
    services.GetACopyOfFillColorAndPatternSettings(&fillKind, &fill, &patternNumber);
    PatternMod* pattern = nullptr;
    PatternDepotCoveringAllTypesOfPatterns record{};
    // The pattern is made only for a pattern fill whose record is found. If it cannot be allocated
    // it stays null, and the core then fills with the colour.
    if (fillKind == kFillWithPattern && GetApplicationPattern(patternNumber, &fill, &record))
        pattern = new (std::nothrow) PatternMod(&record);
    // 7. to 9.
    const int form = services.GetPallettesPopupMenuValue(0);
    const char* name = view->GetPointerToVariableName(variable);
    const std::string title = std::string("Range of ") + (name ? name : "");
    const char* axisText = form == 1 || form == 3 ? "Frequency" : form == 2 || form == 4 ? "Percent" : "Fraction Selected";
    double total = 0;
    for (long c = 0; c < n; c++) total += counts[c];
    std::vector<double> values(static_cast<size_t>(n)), fractions;
    // Frequency and Pareto bars are counts. The ogive also takes counts, which serve only for its
    // order and the check for a positive value, since its line is worked out from the counts
    // anyway. The spine needs percentages, because its bands must add up to 100: counts 2, 3 and 5
    // become 20, 30 and 50.
    const bool byCount = pie ? form == 1 : form == 1 || form == 3 || form == 4;
    for (long c = 0; c < n; c++)
        values[static_cast<size_t>(c)] = byCount ? counts[c] : (total > 0 ? counts[c] * (100 / total) : 0);
    // 10. Order.
    CategoryOrderInput in;
    // The input only points at the names, values and first values, so these arrays must live until
    // CategoryShownOrder has returned.
    in.texts = names;
    in.values = values.data();
    in.count = n;
    in.text = view->GetVariableMainTypeAsPositionInMenuList(variable) == kMenuText;
    in.caseSensitive = services.GetPallettesCheckBoxValue(0) != 0;
    std::vector<double> first;
    if (!in.text)
        if (int32_t* firstRows = list->GetPointerToFirstOccurenceList()) {
            // Numeric categories are listed as text, so their real value is read back from the row
            // where each first occurs. This lets them be ordered as numbers.
            first.resize(static_cast<size_t>(n));
            for (long c = 0; c < n; c++) first[static_cast<size_t>(c)] = view->GetValue(firstRows[c], variable);
            in.firstValues = first.data();
        }
    // The Pareto and ogive forms ignore the order menu: their line is meant to rise steeply first
    // and flatten out, which needs the largest counts in front.
    int code = form == 3 || form == 4 ? 5 : services.GetPallettesPopupMenuValue(1);
    // The pie's bars order codes 8 and 9 by descending first value, or not at all for text.
    if (pie) {
        code = services.GetPallettesPopupMenuValue(1);
        if (code == 8 || code == 9) code = !in.text && in.firstValues ? 7 : 1;
    }
    const std::vector<int32_t> order = CategoryShownOrder(in, code);
    if (pie && screen) {
        // The slices go in the list's own order, not the one just worked out, because names and
        // slice values must match index by index.
        std::vector<double> slices(counts, counts + n);
        longRect rect = context.chart.frame;
        // The pane's frame is copied before it is shifted by the global offset, so the chart's own
        // frame does not wander with each redraw.
        rect.left += context.pass.globalOffset[0];
        rect.right += context.pass.globalOffset[0];
        rect.top += context.pass.globalOffset[1];
        rect.bottom += context.pass.globalOffset[1];
        const RGBColor black{0, 0, 0};
        DrawCatHistPieChart(n, names, slices.data(), nullptr, 0, context.chart.pieSliceColour,
                            context.chart.pieFillPattern, &black, &rect, services.GetWindowPtr(), port);
        // This path leaves before the common clean-up at the end, so the pattern and the list are
        // released here too.
        delete pattern;
        delete list;
        return;
    }
    // 11.
    if (selected) {
        // An empty category gets 0 instead of a division by zero. The cast keeps the division from
        // being done in integers, where 2 of 8 would give 0 and not 0.25.
        fractions.resize(static_cast<size_t>(n));
        for (long c = 0; c < n; c++) fractions[static_cast<size_t>(c)] = counts[c] > 0 ? double(selected[c]) / counts[c] : 0;
    }
    // 12.
    CategoryHistogramCall call;
    // The call only borrows what it points to, including the title's text and the local vectors.
    // This works because the core finishes drawing before this function returns.
    call.values = values.data();
    call.fractions = selected ? fractions.data() : nullptr;
    call.names = names;
    call.order = order.data();
    call.colours = list->GetPointerToColorInFirstOccurenceList();
    call.count = n;
    call.fillColour = &fill;
    call.pattern = pattern;
    call.outlineColour = &context.chart.otherObjectsLineColour;
    call.window = services.GetWindowPtr();
    call.title = title.c_str();
    call.axisText = axisText;
    call.port = port;
    call.form = form;
    call.spacing = services.GetPallettesSliderValue(0);
    call.labelMode = services.GetPallettesPopupMenuValue(2);
    call.fillMode = services.GetPallettesPopupMenuValue(3);
    call.objectsPerCategory = objects;
    call.counts = counts;
    call.vertical = vertical;
    if (pie) {
        call.bareBars = true;
        // The pie's bars know only counts and percentages, so each form other than 1 is drawn as
        // form 2 and never reaches the Pareto, ogive or spine branches.
        call.form = form == 1 ? 1 : 2;
        GraViewDrawUnivariateCategoryPie(context, call);
    } else if (vertical)
        GraViewDrawUnivariateCategoryHistogramVertical(context, call);
    else
        GraViewDrawUnivariateCategoryHistogramHorizontal(context, call);
    // 13.
    delete pattern;
    delete list;
}


void GraViewDrawUnivariateCategoryHistogramVertical(ChartContext& context, const CategoryHistogramCall& call)
{
    // The orientation is set on a copy, so the function draws its own direction whatever the
    // caller put in the const call.
    CategoryHistogramCall c = call;
    c.vertical = true;
    DrawTheCategoryHistogramCore(context, c);
}

void GraViewDrawUnivariateCategoryHistogramHorizontal(ChartContext& context, const CategoryHistogramCall& call)
{
    CategoryHistogramCall c = call;
    c.vertical = false;
    DrawTheCategoryHistogramCore(context, c);
}

void GraViewDrawUnivariateCategoryPie(ChartContext& context, const CategoryHistogramCall& call)
{
    CategoryHistogramCall c = call;
    c.vertical = false;
    // Bare bars skip the axis request, the rounding of the value range and the default axis
    // drawing.
    c.bareBars = true;
    DrawTheCategoryHistogramCore(context, c);
}

void NewDrawUnivariateCategoryDistributionPieShapeEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    // The arguments arrive in the form of a device loop callback. The shared entry takes them
    // along with the drawing function, which is run with a ChartContext.
    EnterTheSeriesChart(viewer, "@ ent cat", &NewDrawUnivariateCategoryDistributionPieShape, depth, flags, device);
}

// The screen's drawing and the print's are one, in the frame the context's output chooses
// (the pie variant draws its pie on screen, its bars in print).
void NewDrawUnivariateCategoryDistributionPieShape(ChartContext& context)
{
    DrawTheChartInThePaneFrame(context,
                               [](ChartContext& c, GraphicsPort* port) { DrawTheCategoryChart(c, port, false, true); });
}

void NewUnivariateCategoryDistributionPieShapePrintOrPict(ChartContext& context)
{
    // Nothing is chosen here: the context already carries its output, and the shared drawing reads
    // it to pick the frame and to decide between pie and bars.
    NewDrawUnivariateCategoryDistributionPieShape(context);
}

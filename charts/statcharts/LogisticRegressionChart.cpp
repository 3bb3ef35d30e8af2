// The logistic regression chart (chart 115): a binary outcome Y fitted on X and any added
// variables, drawn as the fitted curves along X (one, or one for each combination of the
// added variables at their smallest and largest values) on the probability or the logit
// scale, with the observed proportion at each distinct X and, on request, the objects; the
// fit's statistics go into a table on request (LogisticCurves.h holds the arithmetic).
//
// The body in order: the picks; the variable list and the binary reading; the port on the
// chart; the fit; the table request; the ranges and the axis record; world and axes; the
// curves, the delayed axis lines, the observed proportions; the objects; the legend.
#include "charts/statcharts/StatisticsCharts.h"

#include "charts/common/ChartContext.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/statcharts/LogisticCurves.h"
#include "charts/statcharts/ChosenPicks.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/core/ViewerWindowRecords.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/regression/LogisticRegression.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace logistic_chart {

using namespace logistic_curves;

// The Y axes of the probability scale: 0 to 1 in steps of 0.1 to 0.5.
void ProbabilityAxes(AxisProperty* axes, double* yStep)
{
    *yStep = std::clamp(*yStep, 0.1, 0.5);
    // Both sides get the same bounds, while each keeps its own step, clamped alone: a step of 0.02
    // becomes 0.1 and one of 2 becomes 0.5, so the unit range has between two and ten steps.
    for (AxisPropertyItem* y : {axes->GetLeftYAxis(), axes->GetRightYAxis()}) {
        y->SetMin(0);
        y->SetMax(1);
        y->SetStep(std::clamp(y->GetStep(), 0.1, 0.5));
    }
}

// The logit scale's Y range grown to the model range, with a step that labels the zero.
void LogitRange(AxisProperty* axes, double low, double high, double* yMin, double* yMax, double* yStep)
{
    // Has to be read before the two lines below, since once the range has grown neither comparison
    // could be true.
    const bool changed = low < *yMin || high > *yMax;
    *yMin = std::min(*yMin, low);
    *yMax = std::max(*yMax, high);
    // A range that did not grow keeps its polished step. A grown one takes a quarter of its
    // length, rounded to a whole number unless that gives 0: -3 to 7 gives 2.5 and so 3, while 0
    // to 1.6 gives 0.4, which stays because a zero step would be useless.
    if (changed) {
        *yStep = (*yMax - *yMin) / 4;
        const double whole = std::round(*yStep);
        if (whole != 0) *yStep = whole;
    }
    // Without an axis record the caller still gets the grown range and step, but not the step
    // changes below for a range around zero.
    if (!axes) return;
    for (AxisPropertyItem* y : {axes->GetLeftYAxis(), axes->GetRightYAxis()}) {
        y->SetMin(*yMin);
        y->SetMax(*yMax);
        y->SetStep(*yStep);
    }
    // A range that merely touches zero, or lies on one side of it, keeps the step from above.
    if (*yMax > 0 && *yMin < 0) {
        if (*yMin >= -1) {
            *yStep = 0.5;
            for (AxisPropertyItem* y : {axes->GetLeftYAxis(), axes->GetRightYAxis()}) {
                // Steps of 0.5 counted from -0.5 land on zero: -0.5, 0, 0.5.
                y->SetMin(*yMin, -0.5);
                y->SetStep(0.5);
            }
        } else {
            *yStep = std::trunc(*yStep) > 0 ? std::trunc(*yStep) : 1;
            for (AxisPropertyItem* y : {axes->GetLeftYAxis(), axes->GetRightYAxis()}) {
                // The bound itself stays where it is and a whole number goes along as the second
                // value, -3 for a bound of -3.4. A bound that is whole already needs no second
                // value, so the call above stands.
                if (*yMin != std::trunc(*yMin)) y->SetMin(*yMin, std::trunc(*yMin));
                y->SetStep(*yStep);
            }
        }
    }
}

// The suffix is joined to whatever title the axis holds, so a second call on the same axes would
// append it twice. A null title counts as empty.
void AppendToTheYTitles(AxisProperty* axes, const char* suffix)
{
    for (AxisPropertyItem* y : {axes->GetLeftYAxis(), axes->GetRightYAxis()}) {
        const char* title = y->GetPointerToTitle();
        std::string t = std::string(title ? title : "") + suffix;
        y->SetAxisTitle(t.data());
    }
}

// A request that meets another output or an inactive chart stays set for a later draw. Once taken
// up it is cleared even when no table came of it, so a failure is not retried on the next draw.
// The list owns the table after a successful push; otherwise it is deleted here.
void ServeTheTableRequest(ChartContext& ctx, LogisticRegressionClass* fit, char** names, long predictors)
{
    if ((ctx.output != ChartOutput::Screen) || !(*ctx.pass.activeChart) || !ctx.pass.actionRequests->logisticSummary)
        return;
    if (ctx.pass.requests->newTables)
        if (BXTableObjects* table = BuildTheStatSummaryTableForLogisticRegression(fit, names, predictors))
            if (!ctx.pass.requests->newTables->Push(table)) delete table;
    ctx.pass.actionRequests->logisticSummary = 0;
}

// The arrays and the fit are held by unique_ptr and the hit list by a release guard, so the early
// returns need no cleanup of their own, apart from the one just before that guard exists. The data
// is declared before the fit and therefore outlives it, which matters because the fit is handed
// pointers into the data's arrays.
void DrawTheLogisticBody(ChartContext& ctx, GraphicsPort* port, ChartOutput output)
{
    const bool screen = output == ChartOutput::Screen;
    ctx.services.DiscardTheScreenHitList(output);
    int32_t picks[2] = {ctx.chart.picks[0], ctx.chart.picks[1]};
    if (!ThePicksCanBeDrawn(ctx, picks, 2, port)) return;
    // Value 1 of this menu is the probability scale; any other value means logit.
    const bool logit = ctx.services.GetPallettesPopupMenuValue(0) != 1;
    int use = ctx.services.GetPallettesPopupMenuValue(1);
    // A menu value outside 1 to 3 falls back to the plain fit on X without added variables.
    if (use < 1 || use > 3) use = 1;
    const int show = ctx.services.GetPallettesPopupMenuValue(2);
    const bool observed = ctx.services.GetPallettesCheckBoxValue(0) == 1;
    const bool curvesFirst = ctx.services.GetPallettesCheckBoxValue(1) == 1;

    // X, Y and, for "Use:" 2 and 3, the added variables.
    std::vector<int32_t> list{picks[0], picks[1]};
    // The selection array belongs to this function once returned and is freed before the test for
    // an empty selection, so that the return does not leak it.
    if (use >= 2) {
        long m = 0;
        long* added = ctx.services.GetViewerToolsSelectionList(2, &m);
        if (added && m > 0) list.insert(list.end(), added, added + m);
        delete[] added;
        if (m <= 0) return TellThePaneOnScreen(ctx.services, screen, PaneNoValidData, port);
    }
    // The order of the list fixes the index of each array, name and bound below: 0 is X, 1 is Y
    // and 2 + k is added variable k.
    std::unique_ptr<DefinedDataArrays> data(
        BuildChartDataArrays(ctx, list.data(), static_cast<int>(list.size()), port, use == 2 ? 222 : 221));
    if (!data) return;
    double** arrays = data->GetDefinedDFPArrays();
    const long n = data->GetNumberOfDefinedObjects();
    // X counts as a predictor too: a list of four variables has two added ones and three
    // predictors.
    const long addedCount = static_cast<long>(list.size()) - 2, predictors = addedCount + 1;
    double *actualMin = nullptr, *actualMax = nullptr, *polishedMin = nullptr, *polishedMax = nullptr,
           *polishedStep = nullptr, *logMin = nullptr, *logMax = nullptr;
    data->GetActualMinMaxValues(&actualMin, &actualMax);
    data->GetPolishedMinMaxAndStepValues(&polishedMin, &polishedMax, &polishedStep);
    data->GetPolishedMinMaxValuesForLogScale(&logMin, &logMax);
    // The log bounds are left out of this test, as the chart can do without them; they become
    // UNDEFINED_VALUE further down.
    if (!arrays || !actualMin || !actualMax || !polishedMin || !polishedMax || !polishedStep) return TellThePaneOnScreen(ctx.services, screen, PaneNoValidData, port);
    ctx.services.MoveThePortOntoTheChart(port, output);

    // The fit: Y, the added variables in list order, X.
    std::vector<double*> columns{arrays[1]};
    for (long k = 0; k < addedCount; ++k) columns.push_back(arrays[2 + k]);
    // X goes last, which is why its coefficient is read at predictors - 1 and its name closes the
    // table's names. Moving it means changing all three places.
    columns.push_back(arrays[0]);
    int status = 0;
    std::unique_ptr<LogisticRegressionClass> fit(
        new (std::nothrow) LogisticRegressionClass(columns.data(), predictors, n, 150, logit ? 0 : 1, &status));
    // A failed allocation and a fit with status 0 end the same way, with nothing drawn but the
    // message on the screen.
    if (!fit || status == 0) {
        SendCharMessage("@zxwe Mem Err");
        Core_Sys_Beep(1);
        // A fit refused for its data (one outcome class, a constant predictor) says so.
        if (screen) ctx.services.DrawViewerGraphPaneTips(PaneFailedRegression, port);
        return;
    }
    // Reaching the iteration limit is a warning here: the chart goes on with the coefficients the
    // fit has.
    if (status == 2) {
        SendCharMessage("@zxwe MaxIter Exceeded");
        Core_Sys_Beep(1);
    }
    char** names = data->GetDefinedVariableNames();
    {
        // The table's names: Y, then the predictors in predictor order (X last).
        std::vector<char*> tableNames{names ? names[1] : nullptr};
        for (long k = 0; k < addedCount; ++k) tableNames.push_back(names ? names[2 + k] : nullptr);
        tableNames.push_back(names ? names[0] : nullptr);
        // Served before the ranges and the hit list, so a later return for want of a hit list does
        // not lose the table.
        ServeTheTableRequest(ctx, fit.get(), tableNames.data(), predictors);
    }

    // The model and its range.
    double** summary = nullptr;
    double chi = 0, df = 0, pChi = 0, b0 = 0, m2ll = 0, aic = 0, bic = 0;
    // Of these results the drawing uses the intercept and row 0 of the summary, the coefficients
    // in predictor order. Without a summary the coefficients are 0 and the curves are flat at the
    // intercept.
    fit->FillInSummary(&summary, &chi, &df, &pChi, &b0, &m2ll, &aic, &bic);
    Model model;
    model.b0 = b0;
    model.bx = summary ? summary[0][predictors - 1] : 0;
    for (long k = 0; k < addedCount; ++k) {
        model.b.push_back(summary ? summary[0][k] : 0);
        // The bounds follow the variable list, where X and Y come first, while the coefficients
        // start with the added variables; hence 2 + k here and k above.
        model.low.push_back(actualMin[2 + k]);
        model.high.push_back(actualMax[2 + k]);
    }
    long distinct = 0, proportionCount = 0;
    const double* distinctX = fit->GetPointerToVector(30, &distinct);
    const double* proportions = fit->GetPointerToVector(20, &proportionCount);
    if (!distinctX || !proportions) distinct = 0;
    // One index runs over both vectors, so the shorter length limits it; if either vector is null
    // the count is already 0.
    distinct = std::min(distinct, proportionCount);
    SeriesChartRanges r;
    r.xMin = polishedMin[0];
    r.xMax = polishedMax[0];
    r.xStep = polishedStep[0];
    r.yMin = polishedMin[1];
    r.yMax = polishedMax[1];
    r.yStep = polishedStep[1];
    double modelLow = 0, modelHigh = 1;
    // Uses the polished X bounds, since the axis call below needs the model's Y range as input and
    // may change the bounds in r.
    ModelRange(model, r.xMin, r.xMax, logit, proportions, distinct, observed, &modelLow, &modelHigh);
    r.xLogMin = logMin ? logMin[0] : UNDEFINED_VALUE;
    r.xLogMax = logMax ? logMax[0] : UNDEFINED_VALUE;
    r.yLogMin = logMin ? logMin[1] : UNDEFINED_VALUE;
    r.yLogMax = logMax ? logMax[1] : UNDEFINED_VALUE;
    const int answer = ctx.services.GetNewAxisPropertyForBinaryAxis(
        &r.xMin, &r.xMax, &r.xStep, &r.yMin, &r.yMax, &r.yStep, &r.xLogMin, &r.xLogMax, &r.yLogMin, &r.yLogMax,
        actualMin[0], actualMax[0], modelLow, modelHigh, -1, -1, nullptr);
    AxisProperty* axes = TheCompleteCurrentAxis(ctx.services, answer != 0);
    if (axes) {
        // The bounds go into r as well as into the axis record, because the world is set up from
        // both and they must agree.
        if (!logit) {
            r.yMin = 0;
            r.yMax = 1;
            if (answer == 2) AppendToTheYTitles(axes, " (Probability)");
            ProbabilityAxes(axes, &r.yStep);
        } else {
            if (answer == 2) AppendToTheYTitles(axes, " Logit(Probability)");
            LogitRange(axes, modelLow, modelHigh, &r.yMin, &r.yMax, &r.yStep);
        }
    } else if (logit) {
        LogitRange(nullptr, modelLow, modelHigh, &r.yMin, &r.yMax, &r.yStep);
    } else {
        r.yMin = 0;
        r.yMax = 1;
        r.yStep = std::clamp(r.yStep, 0.1, 0.5);
    }
    ctx.services.SetDelayedAxisLineProperties(port);
    if (screen && axes && (*ctx.pass.activeChart)) {
        const double* positive = data->GetActualMinPositiveValues();
        // The positive minima, for a scale that cannot show zero or less: X falls back to its
        // plain minimum, and Y is 0 when the model range starts at or below 0.
        const double px = positive ? positive[0] : actualMin[0], py = modelLow > 0 ? modelLow : 0;
        axes->SetActualMinMaxValues(actualMin[0], modelLow, actualMax[0], modelHigh, actualMin[0], modelLow,
                                    actualMax[0], modelHigh, px, py, px, py);
    }
    if (BXVirtualDataBase* view = ctx.chart.dataView)
        view->SetPlotMinMaxStepForVariables(actualMin[0], modelLow, 0, actualMax[0], modelHigh, 0, r.xMin, r.yMin, 0,
                                            r.xMax, r.yMax, 0);

    ShortXYVectorWithDataPointer* hits = ctx.services.TheChartHitList(n, output);
    if (!hits || n == 0) {
        // The release guard does not exist yet, so an acquired list must be given back by hand.
        if (hits) ctx.services.ReleaseTheChartHitList(hits);
        return;
    }
    SeriesHitListRelease release{ctx, hits};
    char* xName = names ? names[0] : nullptr;
    char* yName = names ? names[1] : nullptr;
    std::string xTitle(xName ? xName : ""), yTitle(yName ? yName : "");
    ctx.services.SetUpTheSeriesChartWorld(port, r, axes, output, xTitle.data(), yTitle.data());

    // The curves; past the series slots none, and the screen says so.
    const bool tooMany = addedCount > kMostAddedVariables;
    // The test comes first, so the shift never exceeds 8 places: three added variables give 8
    // curves, eight give 256. With too many, the rest of the chart is still drawn.
    const long curves = tooMany ? 0 : 1L << addedCount;
    SeriesPassInput in;
    FillTheSeriesPassInput(&in, port, hits, data.get(), 1);
    in.objectMarkers = true;
    {
        SeriesPlotClip clip(ctx, port, axes, &in);
        if (!axes) {
            // Plain axes: the world of the ranges, every pixel a hit.
            in.world = DFPRect{r.yMax, r.yMin, r.xMin, r.xMax};
            in.hitRect = Rect{-32767, -32767, 32767, 32767};
        }
        std::vector<double> cx, cy;
        for (long j = 0; j < curves; ++j) {
            const int slot = static_cast<int>(j % 256);
            // A curve without a line is skipped here but keeps its label in the legend, so labels
            // and slots stay in step.
            if (ctx.chart.lineType[slot] == kNoSeriesLine) continue;
            CurveSamples(model, j, r.xMin, r.xMax, logit, &cx, &cy);
            port->PenThickness(ctx.chart.lineWidth[slot], ctx.chart.lineWidth[slot]);
            port->RGBForeColor(&ctx.chart.lineColour[slot]);
            ThinnedPolyline line(port, SeriesDashMask(ctx, ctx.chart.lineType[slot]));
            for (size_t i = 0; i < cx.size(); ++i) line.Add(cx[i], cy[i]);
        }
        port->PenThickness(1, 1);
        clip.Unclip();
    }
    port->DrawDelayedAxesLines();
    if (observed && distinct > 0) {
        // Slot 255 supplies the look of the observed proportions.
        if (SymbolMod* marker = GetMarkerForPort(ctx.mirrors.markerTables[0][255], port)) {
            RGBColor colour = ctx.chart.markerColour[255];
            for (long i = 0; i < distinct; ++i) {
                const double p = proportions[i];
                // A proportion of 0 or 1 has no finite logit, and ObservedLogit would return it
                // unchanged, to be plotted as if it were a logit. A proportion of 0.5 lands at 0
                // and 0.75 at about 1.1.
                if (logit && !(p > 1e-30 && p < 1)) continue;
                const double y = logit ? ObservedLogit(p) : p;
                if (!std::isfinite(distinctX[i]) || !std::isfinite(y)) continue;
                int h = 0, vv = 0;
                port->GetIntegerCoordinates(distinctX[i], y, &h, &vv);
                marker->DrawSymbol(h, vv, ctx.chart.markerSizeStep[255], &colour);
            }
        }
    }

    // The objects: at their predicted value, or at their outcome on the probability scale.
    long predictedCount = 0;
    const double* predicted = fit->GetPointerToVector(10, &predictedCount);
    // The length is checked because the loop below reads one prediction per object. Outcomes are 0
    // or 1 and have no place on the logit scale, so that choice then draws no objects.
    const bool atPrediction = show == 3 && predicted && predictedCount >= n;
    const bool atOutcome = show == 2 && !logit;
    if (atPrediction || atOutcome) {
        for (long i = 0; i < n; ++i) PlotTheSeriesPoint(in, arrays[0][i], atPrediction ? predicted[i] : arrays[1][i], i);
        DrawTheSeriesHalosMarkersAndLabels(ctx, in, SeriesHaloOpacity::kThePorts);
    }
    EndTheChartTextDrawing(port);
    // Paired with the switch-off after the legend; a return added in between would leave the port
    // in linear mode.
    port->SetPortTemporarilyIntoLinearMode();

    // The legend: the curves (when no objects were placed or the curves come first), else the
    // objects' groups.
    const bool placed = atPrediction || atOutcome;
    if (!ctx.chart.legendOn) {
        ctx.pass.legendDrawn[0] = 0;
    } else if (!placed || curvesFirst) {
        std::vector<std::string> labels = CurveLabels(model, xName);
        if (tooMany) labels.clear();
        std::vector<char*> texts;
        // These pointers lead into the strings of labels, which must not change or go away until
        // the legend is drawn.
        for (std::string& s : labels) texts.push_back(s.data());
        if (!texts.empty())
            DrawTheSeriesLineLegend(ctx, port, static_cast<long>(texts.size()), texts.data(), ctx.chart.lineColour,
                                    nullptr, false);
        if (screen) {
            auto* list = new (std::nothrow) SearchableBxNamedObjectList;
            int ok = 1;
            if (list)
                for (const std::string& s : labels) list->Insert(s.c_str(), &ok);
            // The window owns its list of names, so the old one is deleted before the new one
            // takes its place. If the allocation failed a null is stored, not a dangling pointer.
            delete ctx.window.legendNames[0];
            ctx.window.legendNames[0] = list;
        }
    } else {
        DrawTheSeriesLegendStep(ctx, in, nullptr, nullptr);
    }
    port->SwitchOffTeporaryLinearMode();
    if (screen && tooMany) ctx.services.DrawViewerGraphPaneTips(PaneTooManyPointsForChart, port);
}

}  // namespace logistic_chart


// The axes of a chart without a plot template: a fresh record from the viewer's default
// axis object with the logarithmic ranges, the variables' formats, the automatic ranges and
// the chart's standard titles; its first zoom becomes the chart's first template, so later
// drawings take the template path.
#include "viewer/services/AxisRangeSteps.h"

#include "graphics/port/GraphicsPort.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/PlotTemplateRecord.h"

using namespace axisranges;

// Builds drawing.currentAxis anew and passes the ranges both ways: the caller's pointers bring
// automatic ranges in and carry the final ones out. The order matters: ranges are settled and
// stored in the four axis items first, a zoom or click may then change them, titles come after
// that, and the results are copied back last. Returns 0 when the record or its template copy can't
// be made, otherwise 1 or 2 depending on whether the chart type skips the first-time decorations.
int ViewerDrawingLoop::GetNewAxisPropertyForBinaryAxisNoPreviousRecord(
    double* xMin, double* xMax, double* xStep, double* yMin, double* yMax, double* yStep, double* xLogMin,
    double* xLogMax, double* yLogMin, double* yLogMax, double dataXMin, double dataXMax, double dataYMin,
    double dataYMax, long firstCount, long secondCount, double* secondAxisRanges)
{
    // Lower x and left y ranges are reached through the caller's pointers. Upper x and right y
    // have no pointers of their own, so they live in c.ux and c.ry until the optional array is
    // filled at the end.
    AxisCall c{xMin, xMax, xStep, yMin, yMax, yStep, xLogMin, xLogMax, yLogMin, yLogMax, dataXMin, dataXMax,
               dataYMin, dataYMax, firstCount, secondCount, secondAxisRanges, {}, {}, {}};
    ReadSecondAxes(c);
    // Lowered before anything can fail, so the early returns leave it cleared as well.
    ResetAxesToAutomatic = 0;
    Finisher finish{this};
    const long id = chart.chartType;

    // The previous record is owned here and goes away with all its items, so pointers into it must
    // not be kept across this call.
    delete drawing.currentAxis;
    drawing.currentAxis = new (std::nothrow) AxisProperty;
    // The tests depend on their order: allocation, then cloning, then the presence of all four
    // items. Because the last one holds from here on, the code below dereferences every item
    // without checking it.
    if (!drawing.currentAxis || !drawing.currentAxis->CloneFromThis(factory.binary) ||
        !drawing.currentAxis->HasAllFourItems()) {
        // Deleting null is harmless, so one branch serves all three failures. The pointer must
        // then be nulled: the category axis routines take a null record as the sign to return at
        // once.
        delete drawing.currentAxis;
        drawing.currentAxis = nullptr;
        finish.ClearChangeFlags();
        return 0;
    }
    AxisProperty* record = drawing.currentAxis;
    // These item pointers are borrowed from the record and stay usable only while it lives.
    const Items it = ItemsOf(record);
    const bool active = IsTheLoadedChartTheActiveChart();
    if (active) finish.ResetActualExtremes(record);

    // 4. Logarithmic ranges. A logarithmic axis without positive data would be left with the
    // undefined value as its range, which no axis can draw: it falls back to linear as a
    // templated chart's does (this fresh record only; the defaults stay as they are).
    LogarithmicAxes(id, it, c, true);
    WidenTheFourRanges(c);

    // 6-7. Formats, extended-date minimums, the automatic ranges.
    InstallVariableFormatsInBinaryAxis(record, 0);
    // Takes the minimums by address and may alter them, so it has to run before the ranges are
    // stored in the items below.
    PolishMinValuesIfExtendedDateFormat(c.xMin, &c.ux.min, c.yMin, &c.ry.min);
    it.lx->SetAxisExtremalValue(*xMin, *xMax, *xStep);
    it.ux->SetAxisExtremalValue(c.ux.min, c.ux.max, c.ux.step);
    it.ly->SetAxisExtremalValue(*yMin, *yMax, *yStep);
    it.ry->SetAxisExtremalValue(c.ry.min, c.ry.max, c.ry.step);

    // Called twice: before the template copy is taken, so that the copy carries the titles, and
    // again after the zoom block for drawings without a zoom. A missing pick (-1) leaves the
    // titles alone, and a missing name also reports a message.
    auto titleByNames = [&]() {
        if (!ChartsTitledByTheirTwoVariables().Has(id) || chart.picks[0] == -1 || chart.picks[1] == -1) return;
        const char* first = NameOfPick(this, 0);
        const char* second = NameOfPick(this, 1);
        if (!first || !second) {
            SendCharMessage("bug gu 122");
            return;
        }
        it.lx->SetAxisTitle(const_cast<char*>(first));
        it.ux->SetAxisTitle(const_cast<char*>(first));
        it.ly->SetAxisTitle(const_cast<char*>(second));
        it.ry->SetAxisTitle(const_cast<char*>(second));
    };

    // 8-9. The zoom tool; the first zoom makes the chart's template.
    const bool toolOn = controls.tools[kZoomTool] && GetControl32BitValue(controls.tools[kZoomTool]) != 0;
    // One logarithmic axis among the four is enough to disable both gestures. An axis that fell
    // back to linear above counts as linear, since the items are asked and not the defaults.
    if (active && grid.zoomMode == 0 && toolOn && !IsLog(it.lx) && !IsLog(it.ux) && !IsLog(it.ly) && !IsLog(it.ry)) {
        const Box box = ReadTheZoomBox(chart.axisHotRect, chart.secondAxisRect);
        if (box.gesture == ZoomGesture::ZoomIn) {
            ZoomToBox(it, chart.axisHotRect, box.intersection);
            // Runs on the zoomed items and before they are read back, so any change it makes to
            // them also reaches c and the caller.
            CoverageOrReplace(this, it.lx, it.ux, dataXMin, dataXMax, c.X(), SetTX().Has(id), 0, 0);
            CoverageOrReplace(this, it.ly, it.ry, dataYMin, dataYMax, c.Y(), SetTY().Has(id), 0, 0);
            c.SetX(RangeOf(it.lx));
            c.SetY(RangeOf(it.ly));
            c.ux = RangeOf(it.ux);
            c.ry = RangeOf(it.ry);
            titleByNames();

            PlotTemplateRecord* made = nullptr;
            int valid = 0;
            // Identification by chart ID wins over identification by variables. On the ID route
            // valid only means that the allocation succeeded; on the other route the constructor
            // reports it through its last argument.
            if (ChartsWithTemplatesByID().Has(id)) {
                made = new (std::nothrow) PlotTemplateRecord(id);
                valid = made != nullptr;
                if (made && ChartsWithTemplateSubIDs().Has(id)) made->SetSubID(GetPallettesPopupMenuValue(0));
            } else if (ChartsWithTemplatesByVariables().Has(id)) {
                made = new (std::nothrow) PlotTemplateRecord(NameOfPick(this, 0), NameOfPick(this, 1), nullptr, nullptr,
                                                             id, &valid);
            } else {
                SendCharMessage("BUG Axisdialog closing for undefined plotID");
                Core_Sys_Beep(500);
            }
            // The template needs a copy of its own, because the drawing's record is deleted at the
            // next call. The copy has the zoomed ranges and two-variable titles; titles set by the
            // switch further down come too late for it.
            AxisProperty* kept = record->MakeACloneIncludingAllAxises();
            if (!kept) {
                // Unlike the failure at the top, this return leaves the fresh record in
                // drawing.currentAxis.
                delete made;
                finish.ClearChangeFlags();
                return 0;
            }
            if (made && valid) {
                // Once handed over, the copy is no longer deleted separately; a failed
                // installation deletes only the template.
                made->InstallAxisProperty(kept);
                if (!InstallNewPlotTemplateRecord(made)) {
                    SendCharMessage("BSqqq");
                    delete made;
                }
            } else {
                SendCharMessage("BSAAqqq");
                // The copy was never handed to a template, so each is deleted by itself. For an
                // undefined chart type made is still null, which delete accepts.
                delete kept;
                delete made;
            }
        } else if (box.gesture == ZoomGesture::Click) {
            // A click makes no template: it drops the user-defined mark on all four axes and
            // stores the incoming ranges again, which this branch has not changed.
            for (AxisPropertyItem* i : {it.lx, it.ux, it.ly, it.ry}) i->SetMinMaxStepDefinedByUser(0);
            it.lx->SetAxisExtremalValue(*xMin, *xMax, *xStep);
            it.ux->SetAxisExtremalValue(c.ux.min, c.ux.max, c.ux.step);
            it.ly->SetAxisExtremalValue(*yMin, *yMax, *yStep);
            it.ry->SetAxisExtremalValue(c.ry.min, c.ry.max, c.ry.step);
        }
    }
    finish.ClearTheZoomBox();

    // 11. The result, and the two-variable titles.
    const int result = ChartTypeSkipsFirstTimeAxisDecorations(id) ? 1 : 2;
    titleByNames();

    // 12. Titles by chart type on the fresh record.
    const char* byCount1 = firstCount > 1 ? kSelectedVariables : NameOfPick(this, 0);
    // A count above 1 selects the shared caption: 3 gives kSelectedVariables, while 1 or 0 gives
    // the name of the pick. That name may be null.
    const char* byCount2 = secondCount > 1 ? kSelectedVariables : NameOfPick(this, 1);
    // A null title leaves whatever title the axis already has, so callers can pass a pick's name
    // unchecked.
    auto both = [](AxisPropertyItem* p, AxisPropertyItem* q, const char* title) {
        if (!title) return;
        p->SetAxisTitle(const_cast<char*>(title));
        q->SetAxisTitle(const_cast<char*>(title));
    };
    auto one = [](AxisPropertyItem* p, const char* title) {
        if (title) p->SetAxisTitle(const_cast<char*>(title));
    };
    auto noGrids = [&]() {
        for (AxisPropertyItem* i : {it.lx, it.ux, it.ly, it.ry}) i->SetAxisGridType(AxisGridType(2), AxisGridType(2));
    };
    auto labelled = [](AxisPropertyItem* i) {
        i->SetLabelState(1);
        i->SetTitleState(1);
        i->SetMajorAxisTickType(AxisTickType(1));
    };
    // Runs after the two-variable titles and therefore overrides them where a case sets a title.
    switch (id) {
    case bxHorizontalLineID:
    case bx_WaterFallLineSeriesDiagram:
    case bx_WaterFallAreaSeriesDiagram:
    case bx_WaterFallPseudoSurfaceDiagram:
    case bxKaplanMeyer:
    case bxXValueHistID:
    case bxBarAreaLineCat_Y_Value_X_Cat_ID:
    case bxLineCat_Y_Val_X_Cat_ScatterSeries_ID:
    case bxLineCat_Y_Val_X_Cat_Line_ID:
        both(it.lx, it.ux, NameOfPick(this, 1));
        both(it.ly, it.ry, byCount1);
        // Only the lower x axis gets the turned labels; the upper one keeps its angle.
        if (id == bxBarAreaLineCat_Y_Value_X_Cat_ID || id == bxLineCat_Y_Val_X_Cat_ScatterSeries_ID ||
            id == bxLineCat_Y_Val_X_Cat_Line_ID)
            it.lx->SetAxisLabelFontAngle(90);
        break;
    case bxVerticalLineID:
    case bxBinarySeriesVertical:
    case bxYValueHistID:
    case bxBarAreaLineCat_X_Value_Y_Cat_ID:
    case bxLineCat_X_Val_Y_Cat_ScatterSeries_ID:
    case bxLineCat_X_Val_Y_Cat_Line_ID:
        both(it.ly, it.ry, NameOfPick(this, 1));
        both(it.lx, it.ux, byCount1);
        break;
    case bxBinarySeriesHorisontal: {
        both(it.lx, it.ux, NameOfPick(this, 1));
        const char* first = NameOfPick(this, 0);
        if (firstCount <= 1) {
            both(it.ly, it.ry, first);
        } else if (firstCount == 2 && first && std::strstr(first, "Mahalanobis")) {
            // Two variables would normally get the shared caption, but this name is kept. Marking
            // it user-defined matters because the category title routines replace any title
            // without that mark.
            both(it.ly, it.ry, first);
            it.ly->SetTitleDefinedByUser(1);
            it.ry->SetTitleDefinedByUser(1);
        } else {
            both(it.ly, it.ry, kSelectedVariables);
        }
        break;
    }
    case bxBinarySeriesHorizontalDoubleY:
    case bxHorizontalLineDiaDoubleY:
        // Both x axes share the third pick, while left and right y carry separate variables and so
        // get separate titles.
        both(it.lx, it.ux, NameOfPick(this, 2));
        noGrids();
        labelled(it.ly);
        labelled(it.ry);
        one(it.ly, byCount1);
        one(it.ry, byCount2);
        break;
    case bxBinarySeriesVerticalDoubleX:
    case bxVerticalLineDiaDoubleX:
        both(it.ly, it.ry, NameOfPick(this, 2));
        noGrids();
        labelled(it.lx);
        labelled(it.ux);
        one(it.lx, byCount1);
        one(it.ux, byCount2);
        break;
    case bxBoxAndWhisker:
    case bxBoxAndWhiskerByGroup:
    case bx_2Way_Split_BW_BarEtc_Diagram:
        both(it.ly, it.ry, PopupTitle(GetPallettesPopupMenuValue(0), id != bxBoxAndWhisker));
        // A blank rather than a null, since null would be skipped and leave the earlier title
        // standing.
        both(it.lx, it.ux, " ");
        break;
    case bxFullKaplanMeyer:
        both(it.ly, it.ry, "Survival");
        both(it.lx, it.ux, "Time");
        it.ry->SetAxisState(0);
        it.ux->SetAxisState(0);
        it.ly->SetAxisOffset(10);
        it.lx->SetAxisOffset(10);
        break;
    case bxHorizontalLineDiaDoubleYDoubleX:
    case bxBinarySeriesHorizontalDoubleYDoubleX:
        // All four axes differ here: the third and fourth picks name lower and upper x, the two
        // variable groups name left and right y.
        one(it.lx, NameOfPick(this, 2));
        one(it.ux, NameOfPick(this, 3));
        noGrids();
        for (AxisPropertyItem* i : {it.ly, it.ry, it.lx, it.ux}) labelled(i);
        one(it.ly, byCount1);
        one(it.ry, byCount2);
        break;
    case bxVerticalLineDiaDoubleXDoubleY:
    case bxBinarySeriesVerticalDoubleXDoubleY:
        one(it.ly, NameOfPick(this, 2));
        one(it.ry, NameOfPick(this, 3));
        noGrids();
        for (AxisPropertyItem* i : {it.ly, it.ry, it.lx, it.ux}) labelled(i);
        one(it.lx, byCount1);
        one(it.ux, byCount2);
        break;
    case bxHorizontalPairedLine:
    case bxVerticalPairedLine:
    case bxHorizontalHighLowChartID:
    case bxVerticalHighLowChartID: {
        // Pattern P titles X after the first variable and Y after the next; pattern O the
        // other way round. Check box 2 swaps them on the paired-line charts.
        const bool box = GetPallettesCheckBoxValue(2) != 0;
        // High-low charts ignore the check box: the horizontal one is always P, the vertical one
        // always O. With the box on, a horizontal paired-line chart is P and a vertical one O;
        // with it off, the reverse.
        const bool p = id == bxHorizontalHighLowChartID || (id == bxHorizontalPairedLine && box) ||
            (id == bxVerticalPairedLine && !box);
        // Several first variables override both patterns, and all four axes get the shared
        // caption.
        if (firstCount > 1) {
            for (AxisPropertyItem* i : {it.lx, it.ux, it.ly, it.ry}) one(i, kSelectedVariables);
        } else if (p) {
            both(it.lx, it.ux, NameOfPick(this, 0));
            both(it.ly, it.ry, NameAfterFirst(this));
        } else {
            both(it.lx, it.ux, NameAfterFirst(this));
            both(it.ly, it.ry, NameOfPick(this, 0));
        }
        break;
    }
    default: break;
    }

    // 13. Finish: the ranges back to the drawer, the rest as on the template path.
    c.SetX(RangeOf(it.lx));
    c.SetY(RangeOf(it.ly));
    // The array is optional, but when given it needs six slots: minimum, maximum and step of upper
    // x, then the same for right y.
    if (c.second) {
        c.second[0] = c.ux.min, c.second[1] = c.ux.max, c.second[2] = c.ux.step;
        c.second[3] = c.ry.min, c.second[4] = c.ry.max, c.second[5] = c.ry.step;
    }
    finish.Conclude(record);
    finish.ClearTheZoomBox();
    return result;
}

// The four axes of a two-dimensional chart, decided by one call per drawing. The drawer
// hands in the automatic ranges of its data; the call turns them into the chart's working
// axis record, honouring in this order:
//   1. the shared axes of a thematic chart group (their ranges win outright);
//   2. the chart's plot template, which remembers what the user set (without one, a fresh
//      record from the viewer's default axis object, and a template after the first zoom);
//   3. the zoom tool: a box zooms in, a click unzooms (Option: rezooms);
//   4. logarithmic axes, which fall back to linear where the data have no positive values;
//   5. single-valued ranges, widened so the axis has a span;
//   6. ranges the user fixed, kept unless they no longer cover the data;
//   7. changes of the variable selection, titles by chart type, and the variables' formats.
// Ranges are (minimum, maximum, step) triples; LX, UX, LY, RY are the lower X, upper X, left
// Y and right Y items; UXr and RYr the working ranges of the upper X and right Y axes.
#include "viewer/services/AxisRangeSteps.h"

#include "graphics/port/GraphicsPort.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/PlotTemplateRecord.h"

using namespace axisranges;

// The answer has three values, so callers must compare it with 1 or 0 and not use it as a truth
// value: -1 would count as true. The selection code below titles the X axes after the first list
// when the answer is 1, the Y axes after the second list when it is 0, and does neither for -1. An
// id found in neither set gives 0, so a new chart type lands there until it is entered in a set.
int ViewerDrawingLoop::IsFirstListBoxX(long chartType)
{
    // Static, so the set is built on the first call and reused by later ones. Each entry is a pair
    // of ids; a single type is written as the same id twice.
    static const ChartIdSet first{{bxVerticalLineID, bxVerticalLineID},
                                  {bxYValueHistID, bxYValueHistID},
                                  {bxBubbleScatterID, bxBarAreaLineCat_Y_Value_X_Cat_ID},
                                  {bxPieScatterID, bxContourXYID},
                                  {bxBinaryScatterID, bxBinaryScatterID},
                                  {bxBinarySeriesVertical, bxBinarySeriesVertical},
                                  {bxBinarySeriesVerticalDoubleX, bxBinarySeriesVerticalDoubleX},
                                  {bxVerticalLineDiaDoubleX, bxVerticalLineDiaDoubleX},
                                  {bxBoxAndWhisker, bxBoxAndWhisker},
                                  {bxVerticalLineDiaDoubleXDoubleY, bxVerticalLineDiaDoubleXDoubleY},
                                  {bxBinarySeriesVerticalDoubleXDoubleY, bxBinarySeriesVerticalDoubleXDoubleY},
                                  {bxNormalizedBarSeries, bxTheDensitycatterID},
                                  {bxVoronoiDiagramID, bxVoronoiDiagramID},
                                  {bxBoxAndWhiskerByGroup, bxBoxAndWhiskerByGroup},
                                  {bxTrianglePieScatterID, bxSquarePieScatterID},
                                  {bxLogisticRegressionChart, bxLogisticRegressionChart},
                                  {bxBarScatterID, bxBarScatterID},
                                  {bxWindRoseOverlappedScatterDiagram, bxWindRoseStackedScatterDiagram}};
    static const ChartIdSet neither{{bxUnivariateHistHorisontalID, bxUnivariateHistverticalID},
                                    {bxContourMapID, bxContourMapID},
                                    {bxUnivariateCategoricalHistHorisontalID, bxUnivariateCategoricalHistverticalID},
                                    {bxDotPlotDiagram, bxDotPlotDiagram},
                                    {bxContourMapID_Thematic, bxContourMapID_Thematic}};
    // The first match wins: an id entered in both sets would answer 1.
    if (first.Has(chartType)) return 1;
    if (neither.Has(chartType)) return -1;
    return 0;
}

// A negative chartBeingDrawn counts as the active chart. With activeChart 0, a chartBeingDrawn of
// -1 or 0 gives 1 and 2 gives 0. The zoom tool and the reset of the actual extremes depend on this
// answer.
int ViewerDrawingLoop::IsTheLoadedChartTheActiveChart()
{
    return pages.chartBeingDrawn < 0 || pages.chartBeingDrawn == pages.activeChart ? 1 : 0;
}

int ViewerDrawingLoop::ShouldThisChartUseDelayedAxisLineProperties()
{
    // The answer is a plain 1 or 0 because SetDelayedAxisLineProperties hands it straight to each
    // axis item as its switch.
    return In(chart.chartType,
              {bxHorizontalLineID, bxVerticalLineID, bxXValueHistID, bxYValueHistID, bxHorizontalLineDiaDoubleY,
               bxVerticalLineDiaDoubleX, bxHorizontalLineDiaDoubleYDoubleX, bxVerticalLineDiaDoubleXDoubleY,
               bxHorizontalPairedLine, bxVerticalPairedLine, bxLogisticRegressionChart, bxROCChart,
               bx_WaterFallLineSeriesDiagram, bx_WaterFallAreaSeriesDiagram, bx_WaterFallPseudoSurfaceDiagram})
        ? 1
        : 0;
}

// Needs drawing.currentAxis, so it has to run after the axis call has produced a record. Without
// one it returns before touching the port, whose delayed data then stay as they were.
void ViewerDrawingLoop::SetDelayedAxisLineProperties(GraphicsPort* port)
{
    AxisProperty* axes = drawing.currentAxis;
    if (!axes) return;
    if (port) port->InitDelayedAxisDataRecord();
    // The switch is written for both answers, so a setting the clone brought along from its source
    // cannot survive a change to a chart type that does not use it.
    const int on = ShouldThisChartUseDelayedAxisLineProperties();
    for (AxisPropertyItem* item : {axes->GetLowerXAxis(), axes->GetUpperXAxis(), axes->GetLeftYAxis(), axes->GetRightYAxis()})
        if (item) item->SetDelayedAxisLineDrawing(on);
}

// Hands out the template's own record, not a clone: the caller must not delete it, and changes
// made through it stay in the template. Null means there is no template, or that the template
// returned no record.
AxisProperty* ViewerDrawingLoop::GetPointerToExistingAxisPropertyForThisChart()
{
    PlotTemplateRecord* t = DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection();
    return t ? t->GetAxisProperty() : nullptr;
}


// The range pointers work both ways: they bring in the automatic ranges and carry the decided ones
// back to the drawer. On success drawing.currentAxis holds a clone owned by the drawing. A
// template without all four items, or a failed clone, gives 0 and leaves drawing.currentAxis null.
// Without a template, the result is that of the function for charts with no previous record.
int ViewerDrawingLoop::GetNewAxisPropertyForBinaryAxis(double* xMin, double* xMax, double* xStep, double* yMin,
                                                            double* yMax, double* yStep, double* xLogMin,
                                                            double* xLogMax, double* yLogMin, double* yLogMax,
                                                            double dataXMin, double dataXMax, double dataYMin,
                                                            double dataYMax, long firstCount, long secondCount,
                                                            double* secondAxisRanges)
{
    // The clone of the previous drawing dies here, so pointers to it or its items must not be kept
    // across calls. Setting the member to null at once means the early returns below leave no
    // dangling pointer.
    delete drawing.currentAxis;
    drawing.currentAxis = nullptr;
    const long id = chart.chartType;

    // 2. The shared axes of a thematic chart group.
    if (editing.thematicExtremals && drawing.thematicGroup != -1) {
        ThematicPaneTransFormAndDFPRect* g = editing.thematicExtremals->GetItem(drawing.thematicGroup);
        // Four bounds of -1 add up to -4, and a group with that sum is passed over. So is one
        // without an axis record, and the chart's own template then decides.
        if (g && g->xMin + g->xMax + g->yMin + g->yMax != -4 && g->axisProperty) {
            drawing.currentAxis = g->axisProperty->MakeACloneIncludingAllAxises();
            if (drawing.currentAxis) {
                // Contour maps report two sets of ranges: the group's go into secondAxisRanges in
                // the order X minimum, X maximum, Y minimum, Y maximum, while the ordinary range
                // pointers get the map's own template ranges. If that template is absent or
                // incomplete, the incoming automatic ranges stay. Other charts get the group's
                // ranges directly. The steps are not written in either case.
                if ((id == bxContourMapID || id == bxContourMapID_Thematic) && secondAxisRanges) {
                    secondAxisRanges[0] = g->xMin, secondAxisRanges[1] = g->xMax;
                    secondAxisRanges[2] = g->yMin, secondAxisRanges[3] = g->yMax;
                    PlotTemplateRecord* t = DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection();
                    if (t && t->GetAxisProperty() && t->GetAxisProperty()->HasAllFourItems()) {
                        AxisProperty* a = t->GetAxisProperty();
                        *xMin = a->GetLowerXAxis()->GetMin(), *xMax = a->GetLowerXAxis()->GetMax();
                        *yMin = a->GetLeftYAxis()->GetMin(), *yMax = a->GetLeftYAxis()->GetMax();
                    }
                } else {
                    *xMin = g->xMin, *xMax = g->xMax, *yMin = g->yMin, *yMax = g->yMax;
                }
                // The margins belong to the group. Charts that get past this block have both set
                // to -1, so one group's margins do not carry over into the next ungrouped chart.
                ThematicMarginFractionX = g->xRangeOffset;
                ThematicMarginFractionY = g->yRangeOffset;
                // Leaving here skips the zoom tool, the logarithmic step, the coverage test and
                // the variable formats, so the shared ranges reach the drawer unaltered.
                return 1;
            }
        }
    }

    // 3-4. The chart's template; without one, a fresh record.
    ThematicMarginFractionX = ThematicMarginFractionY = -1.0;
    PlotTemplateRecord* t = DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection();
    if (!t)
        return GetNewAxisPropertyForBinaryAxisNoPreviousRecord(xMin, xMax, xStep, yMin, yMax, yStep, xLogMin, xLogMax,
                                                               yLogMin, yLogMax, dataXMin, dataXMax, dataYMin,
                                                               dataYMax, firstCount, secondCount, secondAxisRanges);
    AxisProperty* record = t->GetAxisProperty();
    // Everything below uses the four items without testing them, so an incomplete record has to
    // stop here.
    if (!record || !record->HasAllFourItems()) return 0;
    // The call's arguments are bundled so that the helpers can share them. The last three members
    // start empty, and ReadSecondAxes must run before anything uses c.ux or c.ry.
    AxisCall c{xMin, xMax, xStep, yMin, yMax, yStep, xLogMin, xLogMax, yLogMin, yLogMax, dataXMin, dataXMax,
               dataYMin, dataYMax, firstCount, secondCount, secondAxisRanges, {}, {}, {}};
    ReadSecondAxes(c);
    // These are the template's own items. Each range, title or flag set below is therefore
    // remembered for the next drawing; the clone is made only at the end.
    const Items it = ItemsOf(record);
    Finisher finish{this};

    // 5. Category axes follow their categories whatever the user fixed.
    if (id == bxUnivariateCategoricalHistHorisontalID || id == bxHorizontalHighLowCategoryChartID) {
        // Take is used rather than TakeWhereNotFixed, so a fixed range gives way. Coming before
        // the zoom tool, it also ensures that the ranges pushed for a later unzoom are the current
        // category ranges.
        Take(it.lx, c.X());
        Take(it.ux, c.X());
    } else if (id == bxUnivariateCategoricalHistverticalID || id == bxVerticalHighLowCategoryChartID) {
        Take(it.ly, c.Y());
        Take(it.ry, c.Y());
    }

    // 6. The zoom tool.
    const bool toolOn = controls.tools[kZoomTool] && GetControl32BitValue(controls.tools[kZoomTool]) != 0;
    // One logarithmic axis switches the gesture off for the whole chart. The test sees the state
    // the template brought along, because LogarithmicAxes runs further down.
    if (IsTheLoadedChartTheActiveChart() && grid.zoomMode == 0 && toolOn && !IsLog(it.lx) && !IsLog(it.ux) &&
        !IsLog(it.ly) && !IsLog(it.ry)) {
        const Box box = ReadTheZoomBox(chart.axisHotRect, chart.secondAxisRect);
        // References to the window's pointers: setting them to nullptr below empties the window's
        // own stacks and not just a local copy.
        AxisExtremalsWithIDStack*& unzoom = window.zoomExtremals[0];
        AxisExtremalsWithIDStack*& rezoom = window.zoomExtremals[1];
        if (box.gesture == ZoomGesture::ZoomIn) {
            // The push must come before ZoomToBox, or the stack would hold the zoomed ranges and a
            // click could not lead back. A new zoom also drops the rezoom stack, whose entries
            // followed from a path the user has now left.
            PushRanges(unzoom, chart.chartType, it);
            delete rezoom;
            rezoom = nullptr;
            ZoomToBox(it, chart.axisHotRect, box.intersection);
        } else if (box.gesture == ZoomGesture::Click) {
            AxisExtremalsWithID item{};
            // The two stacks work like undo and redo. Zooming from range A to B leaves A on
            // unzoom; a click pops A, pushes B on rezoom and shows A; a rezoom pops B, pushes A on
            // unzoom and shows B again. An empty rezoom stack changes nothing.
            if (RezoomRequested) {
                if (PopRanges(rezoom, &item)) {
                    if (item.chartTypeID == chart.chartType) {
                        PushRanges(unzoom, chart.chartType, it);
                        RestoreRanges(item, it);
                    } else {
                        // The stored ranges were taken under another chart type and do not fit
                        // these axes, so both histories are dropped together and the current
                        // ranges stay.
                        delete unzoom;
                        delete rezoom;
                        unzoom = rezoom = nullptr;
                    }
                }
            } else {
                bool restored = false;
                if (PopRanges(unzoom, &item)) {
                    if (item.chartTypeID == chart.chartType) {
                        PushRanges(rezoom, chart.chartType, it);
                        RestoreRanges(item, it);
                        restored = true;
                    } else {
                        delete unzoom;
                        delete rezoom;
                        unzoom = rezoom = nullptr;
                    }
                }
                // Reached with an empty unzoom stack or one from another chart type. The click
                // then means "back to automatic": the fixed flags are cleared, and
                // ResetAxesToAutomatic makes the later branch take the automatic ranges on all
                // four axes in this same drawing.
                if (!restored) {
                    for (AxisPropertyItem* i : {it.lx, it.ux, it.ly, it.ry}) i->SetMinMaxStepDefinedByUser(0);
                    ResetAxesToAutomatic = 1;
                }
            }
        }
    }

    // 7-9. The box is consumed; logarithmic axes; ranges of one value.
    finish.ClearTheZoomBox();
    LogarithmicAxes(id, it, c, true);
    // Widening has to come before the copying below, since the items take their ranges from c; a
    // range of one value copied first would leave an axis without a span.
    WidenTheFourRanges(c);

    // 10. Axes nobody fixed follow the data. In the double-axis charts the second set has an
    // axis of its own (the upper X of the Double X types, the right Y of the Double Y types,
    // both in the Double X-Y types), which follows that set's data unless it is fixed itself,
    // whatever the user fixed on its partner.
    // Otherwise, in a chart of one set, the partner of the axis the user fixed shows the
    // fixed range (unless it is fixed itself): its template's default would draw the two
    // sides of the plot to different scales.
    if (!it.lx->IsMinMaxStepDefinedByUser() && !it.ux->IsMinMaxStepDefinedByUser()) {
        // Both sides of the pair must be unfixed to get here. One fixed side is enough to send the
        // pair to the branches below, which treat the partner on its own.
        Take(it.lx, c.X());
        Take(it.ux, c.ux);
    } else if (c.HasArray() &&
               In(id,
                  {bxBinarySeriesVerticalDoubleX, bxVerticalLineDiaDoubleX, bxHorizontalLineDiaDoubleYDoubleX,
                   bxVerticalLineDiaDoubleXDoubleY, bxBinarySeriesHorizontalDoubleYDoubleX,
                   bxBinarySeriesVerticalDoubleXDoubleY})) {
        TakeWhereNotFixed(it.ux, c.ux);
    } else {
        // Example for a chart of one set: if the user fixed the lower X at 0 to 10 and left the
        // upper X alone, the upper X shows 0 to 10 too, even if the data run to 50.
        MirrorTheFixedAxis(it.lx, it.ux);
    }
    if (!it.ly->IsMinMaxStepDefinedByUser() && !it.ry->IsMinMaxStepDefinedByUser()) {
        Take(it.ly, c.Y());
        Take(it.ry, c.ry);
    } else if (c.HasArray() &&
               In(id,
                  {bxBinarySeriesHorizontalDoubleY, bxHorizontalLineDiaDoubleY, bxHorizontalLineDiaDoubleYDoubleX,
                   bxVerticalLineDiaDoubleXDoubleY, bxBinarySeriesHorizontalDoubleYDoubleX,
                   bxBinarySeriesVerticalDoubleXDoubleY})) {
        TakeWhereNotFixed(it.ry, c.ry);
    } else {
        MirrorTheFixedAxis(it.ly, it.ry);
    }

    // The three branches exclude each other and a reset comes first: in such a drawing neither the
    // object subset nor the selection changes are looked at. Fixed ranges are overwritten too, and
    // the flag is cleared so that it works for one drawing.
    if (ResetAxesToAutomatic) {
        // 11. Everything back to automatic.
        Take(it.lx, c.X());
        Take(it.ux, c.ux);
        Take(it.ly, c.Y());
        Take(it.ry, c.ry);
        ResetAxesToAutomatic = 0;
    } else if (drawing.objectZoomChanged) {
        // 12. A new object subset: automatic where not fixed.
        TakeWhereNotFixed(it.lx, c.X());
        TakeWhereNotFixed(it.ux, c.ux);
        TakeWhereNotFixed(it.ly, c.Y());
        TakeWhereNotFixed(it.ry, c.ry);
        if (SetS1().Has(id)) {
            // Same coverage test as at the end of the selection branch, but with both margins at
            // 0.
            CoverageOrReplace(this, it.lx, it.ux, dataXMin, dataXMax, c.X(), true, 0, 0);
            CoverageOrReplace(this, it.ly, it.ry, dataYMin, dataYMax, c.Y(), true, 0, 0);
        }
    } else {
        // 13 D. Selection changes.
        const uint8_t* changed = chart.listChanged;
        // The flags stand for the first three list boxes, in the same order as the picks:
        // changed[0] goes with NameOfPick(this, 0), and so on.
        const bool l1 = changed[0], l2 = changed[1], l3 = changed[2];
        const bool a = c.HasArray();
        if (l1) {
            TakeWhereNotFixed(it.lx, c.X());
            // In the Double X types the upper X belongs to the second list, so a change in the
            // first leaves it alone. The second list's own step further down does the reverse: it
            // refreshes the upper X and spares the lower. The Double Y types follow the same
            // pattern with left and right Y.
            if (!In(id, {bxBinarySeriesVerticalDoubleX, bxVerticalLineDiaDoubleX})) TakeWhereNotFixed(it.ux, c.ux);
        }
        if (l2) {
            if (!In(id, {bxBinarySeriesHorizontalDoubleY, bxHorizontalLineDiaDoubleY})) TakeWhereNotFixed(it.ly, c.Y());
            TakeWhereNotFixed(it.ry, c.ry);
        }
        if (l1) {
            TakeWhereNotFixed(it.ly, c.Y());
            if (!In(id, {bxBinarySeriesHorizontalDoubleY, bxHorizontalLineDiaDoubleY})) TakeWhereNotFixed(it.ry, c.ry);
        }
        if (id == bxUnivariateHistHorisontalID || id == bxUnivariateHistverticalID) {
            for (auto [item, r] : {std::pair{it.lx, c.X()}, {it.ux, c.ux}, {it.ly, c.Y()}, {it.ry, c.ry}}) {
                // In these histograms a new variable in the first list discards fixed ranges and
                // clears their flags: limits set for one variable do not carry over to the next.
                // Without such a change, fixed ranges are kept.
                if (l1) {
                    Take(item, r);
                    item->SetMinMaxStepDefinedByUser(0);
                } else {
                    TakeWhereNotFixed(item, r);
                }
            }
        }
        if (l2) {
            if (!In(id, {bxBinarySeriesVerticalDoubleX, bxVerticalLineDiaDoubleX})) TakeWhereNotFixed(it.lx, c.X());
            TakeWhereNotFixed(it.ux, c.ux);
        }
        if (l3 &&
            In(id,
               {bxBinarySeriesHorizontalDoubleY, bxHorizontalLineDiaDoubleY, bxHorizontalLineDiaDoubleYDoubleX,
                bxBinarySeriesHorizontalDoubleYDoubleX})) {
            TakeWhereNotFixed(it.lx, c.X());
            // The upper X copies the lower X after that has settled, not the automatic range. If
            // the lower is fixed at 0 to 10, both sides therefore show 0 to 10. The order of the
            // two lines matters.
            Take(it.ux, RangeOf(it.lx));
            TitleWhereNotTyped(it.lx, NameOfPick(this, 2));
            TitleWhereNotTyped(it.ux, NameOfPick(this, 2));
        } else if (l3 &&
                   In(id,
                      {bxBinarySeriesVerticalDoubleX, bxVerticalLineDiaDoubleX, bxVerticalLineDiaDoubleXDoubleY,
                       bxBinarySeriesVerticalDoubleXDoubleY})) {
            TakeWhereNotFixed(it.ly, c.Y());
            Take(it.ry, RangeOf(it.ly));
            TitleWhereNotTyped(it.ly, NameOfPick(this, 2));
            TitleWhereNotTyped(it.ry, NameOfPick(this, 2));
        }
        // One variable can lend the axis its name, several cannot. With firstCount 3 and
        // secondCount 1, byCount1 is the general title and byCount2 the name of the second pick. A
        // count of 0 is treated like 1.
        const char* byCount2 = secondCount < 2 ? NameOfPick(this, 1) : kSelectedVariables;
        const char* byCount1 = firstCount > 1 ? kSelectedVariables : NameOfPick(this, 0);
        if (l2 && In(id, {bxBinarySeriesVerticalDoubleX, bxVerticalLineDiaDoubleX}) && a) {
            TakeWhereNotFixed(it.ux, c.ux);
            TitleWhereNotTyped(it.ux, byCount2);
        } else if (l2 &&
                   In(id,
                      {bxBinarySeriesHorizontalDoubleY, bxHorizontalLineDiaDoubleY, bxHorizontalLineDiaDoubleYDoubleX,
                       bxBinarySeriesHorizontalDoubleYDoubleX}) &&
                   a) {
            TakeWhereNotFixed(it.ry, c.ry);
            TitleWhereNotTyped(it.ry, byCount2);
        }
        if (l1 &&
            In(id,
               {bxBinarySeriesHorizontalDoubleY, bxHorizontalLineDiaDoubleY, bxHorizontalLineDiaDoubleYDoubleX,
                bxBinarySeriesHorizontalDoubleYDoubleX}) &&
            a) {
            TakeWhereNotFixed(it.ly, c.Y());
            TitleWhereNotTyped(it.ly, byCount1);
        } else if (l1 && In(id, {bxBinarySeriesVerticalDoubleX, bxVerticalLineDiaDoubleX}) && a) {
            TakeWhereNotFixed(it.lx, c.X());
            TitleWhereNotTyped(it.lx, byCount1);
        }
        if (!In(id,
                {bxBinarySeriesHorizontalDoubleY, bxBinarySeriesVerticalDoubleX, bxHorizontalLineDiaDoubleY,
                 bxVerticalLineDiaDoubleX, bxHorizontalLineDiaDoubleYDoubleX,
                 bxBinarySeriesHorizontalDoubleYDoubleX})) {
            // An answer of -1 matches neither test, so those types get no title here. The opposite
            // side is titled along with its partner only if the two are synchronized.
            const int firstIsX = IsFirstListBoxX(id);
            if (l1 && firstIsX == 1) {
                TitleWhereNotTyped(it.lx, byCount1);
                if (it.lx->IsTheAxisSynchronized()) TitleWhereNotTyped(it.ux, byCount1);
            }
            if (l2 && firstIsX == 0) {
                TitleWhereNotTyped(it.ly, NameOfPick(this, 1));
                if (it.ly->IsTheAxisSynchronized()) TitleWhereNotTyped(it.ry, NameOfPick(this, 1));
            }
        }

        // 13 E. Titles by chart type, where not typed.
        auto both = [](AxisPropertyItem* p, AxisPropertyItem* q, const char* title) {
            TitleWhereNotTyped(p, title);
            TitleWhereNotTyped(q, title);
        };
        // For several variables at once, where no single name fits an axis.
        auto patternA = [&]() {
            for (AxisPropertyItem* i : {it.lx, it.ux, it.ly, it.ry}) TitleWhereNotTyped(i, kSelectedVariables);
        };
        // patternP puts the first pick on X and the other name on Y; patternO is the same with the
        // axes exchanged. The paired and high-low charts choose between them.
        auto patternP = [&]() {
            both(it.lx, it.ux, NameOfPick(this, 0));
            both(it.ly, it.ry, NameAfterFirst(this));
        };
        auto patternO = [&]() {
            both(it.lx, it.ux, NameAfterFirst(this));
            both(it.ly, it.ry, NameOfPick(this, 0));
        };
        auto popupYTitles = [&](bool fourteen) {
            both(it.ly, it.ry, PopupTitle(GetPallettesPopupMenuValue(0), fourteen));
            // The left Y's flag decides for both sides. Unless it is fixed, the right Y also gets
            // c.Y(), replacing the c.ry it may have taken earlier.
            if (!it.ly->IsMinMaxStepDefinedByUser()) {
                Take(it.ly, c.Y());
                Take(it.ry, c.Y());
            }
        };
        // Reached whether or not a list changed, so it has the last word on titles: an untyped
        // title set above is replaced where the chart type has a case here. Typed titles stay.
        switch (id) {
        case bxHorizontalLineDiaDoubleYDoubleX:
        case bxBinarySeriesHorizontalDoubleYDoubleX:
            // The third and fourth picks are the X variables of the two sets, so lower and upper X
            // get different names, and left and right Y are named after the first and second
            // lists. The next case is the same with X and Y exchanged.
            TitleWhereNotTyped(it.lx, NameOfPick(this, 2));
            TitleWhereNotTyped(it.ux, NameOfPick(this, 3));
            TitleWhereNotTyped(it.ly, byCount1);
            TitleWhereNotTyped(it.ry, byCount2);
            break;
        case bxVerticalLineDiaDoubleXDoubleY:
        case bxBinarySeriesVerticalDoubleXDoubleY:
            TitleWhereNotTyped(it.ly, NameOfPick(this, 2));
            TitleWhereNotTyped(it.ry, NameOfPick(this, 3));
            TitleWhereNotTyped(it.lx, byCount1);
            TitleWhereNotTyped(it.ux, byCount2);
            break;
        case bxHorizontalPairedLine:
            if (firstCount > 1) patternA();
            else if (!GetPallettesCheckBoxValue(2)) patternO();
            else patternP();
            break;
        case bxVerticalPairedLine:
            if (firstCount > 1) patternA();
            else if (!GetPallettesCheckBoxValue(2)) patternP();
            else patternO();
            break;
        case bxHorizontalHighLowChartID: firstCount > 1 ? patternA() : patternP(); break;
        case bxVerticalHighLowChartID: firstCount > 1 ? patternA() : patternO(); break;
        case bxHorizontalLineID:
        case bxBinarySeriesHorisontal:
            both(it.ly, it.ry, byCount1);
            both(it.lx, it.ux, NameOfPick(this, 1));
            break;
        case bxVerticalLineID:
        case bxBinarySeriesVertical:
            both(it.lx, it.ux, byCount1);
            both(it.ly, it.ry, NameOfPick(this, 1));
            break;
        case bxBinarySeriesHorizontalDoubleY:
        case bxHorizontalLineDiaDoubleY:
            TitleWhereNotTyped(it.ly, byCount1);
            TitleWhereNotTyped(it.ry, byCount2);
            both(it.lx, it.ux, NameOfPick(this, 2));
            break;
        case bxBinarySeriesVerticalDoubleX:
        case bxVerticalLineDiaDoubleX:
            TitleWhereNotTyped(it.lx, byCount1);
            TitleWhereNotTyped(it.ux, byCount2);
            both(it.ly, it.ry, NameOfPick(this, 2));
            break;
        case bxBoxAndWhisker: popupYTitles(false); break;
        case bxBoxAndWhiskerByGroup:
        case bx_2Way_Split_BW_BarEtc_Diagram: popupYTitles(true); break;
        case bxXValueHistID:
            both(it.lx, it.ux, NameOfPick(this, 1));
            both(it.ly, it.ry, byCount1);
            break;
        case bxYValueHistID:
            both(it.ly, it.ry, NameOfPick(this, 1));
            both(it.lx, it.ux, byCount1);
            break;
        case bxBarAreaLineCat_Y_Value_X_Cat_ID:
        case bxLineCat_Y_Val_X_Cat_ScatterSeries_ID:
        case bxLineCat_Y_Val_X_Cat_Line_ID:
            both(it.lx, it.ux, NameOfPick(this, 1));
            both(it.ly, it.ry, byCount1);
            // As with the popup titles, both Y sides share the one automatic range here, since
            // these charts have a single value axis. The mirrored types below do the same for X.
            if (!it.ly->IsMinMaxStepDefinedByUser()) {
                Take(it.ly, c.Y());
                Take(it.ry, c.Y());
            }
            break;
        case bxBarAreaLineCat_X_Value_Y_Cat_ID:
        case bxLineCat_X_Val_Y_Cat_ScatterSeries_ID:
        case bxLineCat_X_Val_Y_Cat_Line_ID:
            both(it.ly, it.ry, NameOfPick(this, 1));
            both(it.lx, it.ux, byCount1);
            if (!it.lx->IsMinMaxStepDefinedByUser()) {
                Take(it.lx, c.X());
                Take(it.ux, c.X());
            }
            break;
        default: break;
        }

        // 13 F. Data coverage: 1 % of the span at the low end, 10 % at the high end.
        CoverageOrReplace(this, it.lx, it.ux, dataXMin, dataXMax, c.X(), SetSX().Has(id), 0.01, 0.1);
        // Must come after the steps above, because it judges the ranges they settled on. The raw
        // data extremes are what has to be covered; the automatic range is the replacement. For a
        // span of 200 the margins are 2 at the low end and 20 at the high end.
        CoverageOrReplace(this, it.ly, it.ry, dataYMin, dataYMax, c.Y(), SetSY().Has(id), 0.01, 0.1);
    }

    // 14. The drawer works on a clone; the template keeps what was decided.
    drawing.currentAxis = record->MakeACloneIncludingAllAxises();
    // A failed clone loses the drawing's record but not the decisions: the template's items are
    // already changed and the zoom box is consumed.
    if (!drawing.currentAxis) return 0;
    // The caller's ranges are filled from the template's items, the same ones the clone was made
    // from, so the data are scaled to the axes that get drawn.
    ReturnTheFinalRanges(c, it);
    // The formats go into the clone, leaving the template's record without them.
    InstallVariableFormatsInBinaryAxis(drawing.currentAxis, 1);
    if (IsTheLoadedChartTheActiveChart()) finish.ResetActualExtremes(drawing.currentAxis);
    finish.Conclude(drawing.currentAxis);
    return 1;
}

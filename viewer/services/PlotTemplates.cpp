// The loaded chart's plot templates (the axis settings the user made, per chart type and
// palette variant or per pair of variables), their lookup and deletion, the questions the
// drawers ask of them, and the viewer's default axis objects: found by kind for the
// axis-defaults dialogs and carried into every chart when the user changes them.
#include "viewer/core/ViewerDrawingLoop.h"

#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/PlatformUtilities.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/ChartIdSets.h"
#include "viewer/services/PlotTemplateRecord.h"

// One pair of tables serves every maker of a template (the axis dialogs, a first zoom, the
// axis text commands) and the lookup: a template made for a chart the lookup did not list
// was stored and never found again, so the chart lost the user's axis settings.
const ChartIdSet& ChartsWithTemplatesByID()
{
    // Built on the first call and kept for the life of the program, so callers may hold on to the
    // returned reference.
    static const ChartIdSet set{{bxHorizontalLineID, bxYValueHistID},
                                {bxBarAreaLineCat_Y_Value_X_Cat_ID, bxBarAreaLineCat_X_Value_Y_Cat_ID},
                                {bxUnivariateHistHorisontalID, bxUnivariateHistverticalID},
                                {bxContourMapID, bxContourMapID},
                                {bxBinarySeriesHorisontal, bxBoxAndWhisker},
                                {bxTheFirstVectorPlotID, bxTheFirstVectorPlotID},
                                {bxFullKaplanMeyer, bxBinarySeriesVerticalDoubleXDoubleY},
                                {bxUnivariateCategoricalHistHorisontalID, bxUnivariateCategoricalHistverticalID},
                                {bxProbabilityChartID, bxProbabilityChartByGroupID},
                                {bxHorizontalHighLowChartID, bxVerticalHighLowChartID},
                                {bxHorizontalHighLowCategoryChartID, bxLineCat_X_Val_Y_Cat_Line_ID},
                                {bxPointFrequencyInPolygonID, bxAreaLineCombinationCat_X_Value_Y_Cat_ID},
                                {bxQCChartFamilyChartID, bxBubbleMatrixID},
                                {bxROCChart, bxROCChart},
                                {bxLineCat_2Y_Val_X_Cat_Line_ID, bxLineCat_2X_Val_Y_Cat_Line_ID},
                                {bxDotPlotDiagram, bxDotPlotDiagram},
                                {bxHeatMapDiagram, bxMatrixEplorationDiagram},
                                {bx_WaterFallLineSeriesDiagram, bx_WaterFallLineSeriesDiagram},
                                {bx_2Way_Split_BW_BarEtc_Diagram, bx_2Way_Split_BW_BarEtc_Diagram},
                                {bxContourMapID_Thematic, bx_WaterFallAreaSeriesDiagram},
                                {bx_WaterFallPseudoSurfaceDiagram, bx_3_Way_MeanBarChart}};
    return set;
}

// Both the lookup and the deletion test this table only after the table by id, so a chart listed
// in both is treated by its id and its variable names are never compared.
const ChartIdSet& ChartsWithTemplatesByVariables()
{
    static const ChartIdSet set{{bxBubbleScatterID, bxBubbleScatterID},
                                {bxPieScatterID, bxContourXYID},
                                {bxBinaryScatterID, bxNOTUSEDScatterID},
                                {bxTheSecondScatterVectorPlotID, bxTheSecondScatterVectorPlotID},
                                {bxTheDensitycatterID, bxTheDensitycatterID},
                                {bxTheBlandAltmanScatterID, bxTheBlandAltmanScatterID},
                                {bxVoronoiDiagramID, bxVoronoiDiagramID},
                                {bxGridder, bxGridder},
                                {bxTrianglePieScatterID, bxSquarePieScatterID},
                                {bxLogisticRegressionChart, bxLogisticRegressionChart},
                                {bxBarScatterID, bxBarScatterID},
                                {bxWindRoseOverlappedScatterDiagram, bxWindRoseStackedScatterDiagram}};
    return set;
}

// The lookup reads this table only once the chart is known to have templates by id. Listing a
// chart here alone therefore has no effect on it.
const ChartIdSet& ChartsWithTemplateSubIDs()
{
    static const ChartIdSet set{{bxUnivariateHistHorisontalID, bxUnivariateHistverticalID},
                                {bxBoxAndWhisker, bxBoxAndWhisker},
                                {bxUnivariateCategoricalHistHorisontalID, bxUnivariateCategoricalHistverticalID},
                                {bxBoxAndWhiskerByGroup, bxBoxAndWhiskerByGroup},
                                {bxQCChartFamilyChartID, bxQCChartFamilyChartID},
                                {bx_2Way_Split_BW_BarEtc_Diagram, bx_2Way_Split_BW_BarEtc_Diagram}};
    return set;
}

namespace {
// The one place that turns an axis constant into the record's item. A null record and an unknown
// axis both give null, so callers need to test only the result.
AxisPropertyItem* ItemOf(AxisProperty* axes, long axis)
{
    if (!axes) return nullptr;
    switch (axis) {
    case kLowerXAxis: return axes->GetLowerXAxis();
    case kUpperXAxis: return axes->GetUpperXAxis();
    case kLeftYAxis: return axes->GetLeftYAxis();
    case kRightYAxis: return axes->GetRightYAxis();
    default: return nullptr;
    }
}
} // namespace

// On 1 the list holds the record. On 0 nothing here has freed it, so it is still the caller's. No
// search is made for a template that already serves the same selection; the lookup decides between
// such duplicates by their place in the list.
int ViewerDrawingLoop::InstallNewPlotTemplateRecord(PlotTemplateRecord* record)
{
    if (!chart.plotTemplates || !record) return 0;
    return chart.plotTemplates->Push(record) ? 1 : 0;
}

// Finds the template that governs the loaded chart, or null when its axes have no user settings.
// The log scale and label range questions below and the update of the binary defaults go through
// it, so a change in its matching rules changes them all. The result stays owned by the list or by
// the preview and must not be freed by the caller.
PlotTemplateRecord* ViewerDrawingLoop::DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection()
{
    if (!chart.dataView) return nullptr;
    // While the active chart is being drawn, the preview wins over anything stored, and neither
    // its chart type nor its names are compared. This test stands before the list is looked at, so
    // a preview works even for a chart that has no templates yet.
    if (AxisDialogPreviewTemplate && drawing.drawingActiveChart) return AxisDialogPreviewTemplate;
    VoidPointerStack* list = chart.plotTemplates;
    if (!list || list->Howmany() == 0) return nullptr;
    const long id = chart.chartType;
    if (ChartsWithTemplatesByID().Has(id)) {
        // Palette variants count from 1. A value of 0 or less, or a chart without variants, means
        // that no variant is in use, and then the first template of the chart type is taken
        // whatever its sub-id.
        const int sub = ChartsWithTemplateSubIDs().Has(id) ? GetPallettesPopupMenuValue(0) : 0;
        const bool subInUse = sub > 0;
        PlotTemplateRecord* forAll = nullptr;
        for (int32_t i = 0; i < list->Howmany(); ++i) {
            auto* t = static_cast<PlotTemplateRecord*>(list->GetItem(i));
            if (!t || t->chartTypeID != id) continue;
            if (!subInUse || t->subID == sub) return t;
            // A template for all variants is only remembered, because one made for the exact
            // variant may still follow. With variant 2 chosen and sub-ids -1, 3, 2 in the list,
            // the first is kept aside, the second is passed over and the third is returned.
            // Without the third, the loop ends and the one with -1 is returned.
            if (t->subID == -1) forAll = t;
        }
        return forAll;
    }
    if (ChartsWithTemplatesByVariables().Has(id)) {
        // These templates are known by a pair of names, so both picks must be made; -1 marks a
        // pick that is not.
        if (chart.picks[0] == -1 || chart.picks[1] == -1) return nullptr;
        const char* first = chart.dataView->GetPointerToVariableName(chart.picks[0]);
        const char* second = chart.dataView->GetPointerToVariableName(chart.picks[1]);
        if (!first || !second) return nullptr;
        for (int32_t i = 0; i < list->Howmany(); ++i) {
            auto* t = static_cast<PlotTemplateRecord*>(list->GetItem(i));
            // The third and fourth names are passed as null, so a template that holds either of
            // them does not match. A template with chart type -1 can match here, while the search
            // by id above compares the type exactly and passes it over.
            if (t && t->IsThisAVariableMatch(first, second, nullptr, nullptr, id)) return t;
        }
    }
    return nullptr;
}

// Returns 1 only when a template was taken out of the list and freed. It searches the list itself
// instead of calling the lookup, because the lookup may answer with the preview, which need not be
// in the list.
int ViewerDrawingLoop::DeleteExistingPlotTemplateRecordForTheCurrentVariableSelection()
{
    VoidPointerStack* list = chart.plotTemplates;
    if (!chart.dataView || !list || list->Howmany() == 0) return 0;
    const long id = chart.chartType;
    // Every chart whose template the lookup finds can lose it, so restoring the default
    // axes works on all of them alike.
    PlotTemplateRecord* found = nullptr;
    // Set in both branches that can find a template, so it is never null when the removal below
    // reports a failure.
    const char* failure = nullptr;
    if (ChartsWithTemplatesByID().Has(id)) {
        failure = "@ooo2mmm8";
        for (int32_t i = 0; i < list->Howmany() && !found; ++i) {
            auto* t = static_cast<PlotTemplateRecord*>(list->GetItem(i));
            if (t && t->chartTypeID == id) found = t;
        }
    } else if (ChartsWithTemplatesByVariables().Has(id)) {
        failure = "@ooommm8";
        // A missing pick gives a null name, and the search is then skipped, which ends in the same
        // 0 as finding nothing.
        const char* first = chart.picks[0] != -1 ? chart.dataView->GetPointerToVariableName(chart.picks[0]) : nullptr;
        const char* second = chart.picks[1] != -1 ? chart.dataView->GetPointerToVariableName(chart.picks[1]) : nullptr;
        if (first && second)
            for (int32_t i = 0; i < list->Howmany() && !found; ++i) {
                auto* t = static_cast<PlotTemplateRecord*>(list->GetItem(i));
                if (t && t->IsThisAVariableMatch(first, second, nullptr, nullptr, id)) found = t;
            }
    }
    if (!found) return 0;
    // The record must leave the list before it is freed. If the removal fails the record stays
    // alive, since the list may still point to it.
    if (!list->DeleteItem(found)) {
        SendCharMessage(failure);
        Core_Sys_Beep(100);
        return 0;
    }
    // The preview may be this same record. Left set, it would make the lookup return freed memory
    // at the next drawing of the active chart.
    if (AxisDialogPreviewTemplate == found) AxisDialogPreviewTemplate = nullptr;
    delete found;
    return 1;
}

// Has three answers: -1 when the selection has no template, 0 when it has one but this axis is not
// logarithmic or has no item, and 1 for a logarithmic axis. A caller that tests only for non-zero
// would take -1 for a logarithmic axis.
int ViewerDrawingLoop::DoesThereExistALogAxisDefinitionForThisAxis(WhichAxisAreWeGoingToDraw axis)
{
    PlotTemplateRecord* t = DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection();
    if (!t) return -1;
    AxisPropertyItem* item = ItemOf(t->GetAxisProperty(), axis);
    return item && item->GetTheScaleType() == 1 ? 1 : 0;
}

// Unlike the question about the log scale, this one gives 0 both for a missing template and for an
// axis whose range the user did not set.
int ViewerDrawingLoop::DoesThereExistDefinedLabelMinMaxStepForThisAxisForCurrentVariableSelection(
    WhichAxisAreWeGoingToDraw axis)
{
    PlotTemplateRecord* t = DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection();
    AxisPropertyItem* item = t ? ItemOf(t->GetAxisProperty(), axis) : nullptr;
    return item && item->IsMinMaxStepDefinedByUser() ? 1 : 0;
}

// The pointer stays the viewer's. Most kinds give a factory object, which may be null; 10 and 55
// give the address of a member, which is not. Kind 55 points into the loaded chart, so what it
// shows changes when another chart is shuffled in.
AxisProperty* ViewerDrawingLoop::GetPointerToDefaultAxisObject(int kind)
{
    // The dialogs know the record type of each kind and take the pointer as that type.
    switch (kind) {
    case 2: return factory.matrixScatter;
    case 3: return reinterpret_cast<AxisProperty*>(factory.structural);
    case 4: return reinterpret_cast<AxisProperty*>(factory.polar);
    case 5: return reinterpret_cast<AxisProperty*>(factory.ternary);
    case 6: return reinterpret_cast<AxisProperty*>(factory.spider);
    case 7: return reinterpret_cast<AxisProperty*>(factory.threeD);
    case 8: return reinterpret_cast<AxisProperty*>(factory.barSeries);
    case 10: return reinterpret_cast<AxisProperty*>(&mirrors.pieAxis);
    case 55: return reinterpret_cast<AxisProperty*>(&chart.ternaryAxis);
    default: return factory.binary;
    }
}

// Carries the changed defaults of one kind into the charts. With a chart list, each chart is
// loaded in turn, changed and stored again; without one, only the loaded chart is changed. A
// non-zero keep leaves every chart as it is.
void ViewerDrawingLoop::UpdateFromNewDefaultAxisObject(int kind, int keep)
{
    if (keep) return;
    const bool listed = pages.chartList != nullptr;
    long count = 1;
    if (listed) {
        // The active chart is stored first, because the loop loads other charts over it and would
        // lose whatever had not been written back.
        ShuffleOutCurrentChartToChartList(pages.activeChart);
        count = HowmanyViewerLiveChartsInSwapSpace();
    }
    // For kind 10 the edited settings live in the mirrors and not in a factory object. They are
    // copied before the first chart is shuffled in, so that the loop can give every chart the same
    // values even if loading a chart replaces the mirror.
    const PieAxisLineAndFontProperty pie = mirrors.pieAxis;
    for (long n = 0; n < count; ++n) {
        if (listed) ShuffleInThisChartFromChartList(n);
        switch (kind) {
        case 1:
            // The lookup works on the chart just loaded, so each chart has its own template
            // updated. A chart without a template for its current selection is passed over.
            if (PlotTemplateRecord* t = DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection();
                factory.binary && t && t->GetAxisProperty()) {
                AxisProperty* to = t->GetAxisProperty();
                // Relies on the four axis constants being consecutive from the lower X to the
                // right Y axis. An axis that is missing in either record is skipped.
                for (long a = kLowerXAxis; a <= kRightYAxis; ++a)
                    if (AxisPropertyItem* item = ItemOf(to, a))
                        if (AxisPropertyItem* from = ItemOf(factory.binary, a)) item->CloneFromThisPreferenceVersion(from);
            }
            break;
        case 2:
            if (chart.matrixScatter && factory.matrixScatter)
                for (long a = kLowerXAxis; a <= kRightYAxis; ++a) {
                    const auto side = static_cast<WhichAxisAreWeGoingToDraw>(a);
                    AxisPropertyItem* from = ItemOf(factory.matrixScatter, a);
                    // A matrix can have several items on one side, and all of them are cloned from
                    // the single factory item of that side. With four lower X items, i runs from 0
                    // to 3 with the same source.
                    const int32_t items = chart.matrixScatter->HowmanyItemsOfThisKind(side);
                    for (int32_t i = 0; i < items && from; ++i)
                        if (AxisPropertyItem* item = chart.matrixScatter->GetPointerToAxisPropertyItemOfThisKindNo(side, i))
                            item->CloneFromThisPreferenceVersion(from);
                }
            break;
        case 3:
            if (factory.structural) CopyPreferencesSettingsOnlyForStruct(factory.structural, &chart.structuralAxis);
            break;
        case 4:
            if (factory.polar) CopyPreferencesSettingsOnlyForStruct(factory.polar, &chart.polarAxis);
            break;
        case 6:
            if (factory.spider) CopyPreferencesSettingsOnlyForSpider(factory.spider, &chart.spiderAxis);
            break;
        case 7:
            if (factory.threeD) CopyPreferencesSettingsOnlyFor3D(factory.threeD, &chart.threeDAxis);
            break;
        case 8:
            if (factory.barSeries) CopyPreferencesSettingsOnlyForBarSeries(factory.barSeries, &mirrors.barSeriesAxis);
            break;
        case 10: mirrors.pieAxis = pie; break;
        case 55:
            if (factory.ternary) CopyPreferencesSettingsOnlyForTernary(factory.ternary, &chart.ternaryAxis);
            break;
        default: break;
        }
        // Stored under the same index it was loaded from; without this the next shuffle would
        // discard the change.
        if (listed) ShuffleOutCurrentChartToChartList(n);
    }
    // Brings the active chart back, with its own changes, since the loop leaves the last chart of
    // the list loaded.
    if (listed) ShuffleInThisChartFromChartList(pages.activeChart);
}

// Applies one source to every template in the list, whatever chart type or variables it was made
// for. The result is 0 on every path, so it tells nothing about whether a template was changed.
int ViewerDrawingLoop::FillInTheDataIndependentPropertiesInAllAxisRecordsForCurrentPane(VoidPointerStack* templates,
                                                                                            AxisProperty* source)
{
    if (!templates || !source) return 0;
    for (int32_t i = 0; i < templates->Howmany(); ++i) {
        auto* t = static_cast<PlotTemplateRecord*>(templates->GetItem(i));
        if (t && t->GetAxisProperty()) t->GetAxisProperty()->CopyPropertiesFromThisExceptScaleTemplateVersion(source);
    }
    return 0;
}

// Writes straight into the stored blocks of the charts and shuffles none of them in, so the loaded
// chart stays in place. Without a chart list there are no blocks, and the loaded chart's own list
// is used.
void ViewerDrawingLoop::FillInTheDataIndependentPropertiesInAllAxisRecordsAndOtherTemplateRelatedForPage(
    AxisProperty* source)
{
    if (!source) return;
    if (!pages.chartList) {
        FillInTheDataIndependentPropertiesInAllAxisRecordsForCurrentPane(chart.plotTemplates, source);
        return;
    }
    const long count = HowmanyViewerLiveChartsInSwapSpace();
    for (long n = 0; n < count; ++n) {
        TheViewersSwapSpace* block = GetPointerToLiveCharsDataBlocktNo(n);
        if (!block) continue;
        FillInTheDataIndependentPropertiesInAllAxisRecordsForCurrentPane(block->plotTemplates, source);
        CopyBaseMemoryLineEtcPropertiesToThisBlock(block);
    }
}

// The results of the legend-entry editors: their OK (1), Cancel (2), preview (1000) and
// refit (2000) items, and the readers that write what an editor shows for one legend item
// into the chart's legend attribute sets (LegendAttributeSets.h). An item that stands for a
// worksheet variable (the patch maps of the legend action that opened the editor) gives its
// line and marker to the variable instead, so every chart drawn from it shows them; the
// X-Y scatter's markers go to the data sources or, with local markers, to the objects.
//
// Entries are the item modulo 256 in every reader, and the loops over an editor's items run
// over at most 256 items, so no reader leaves the 256-entry arrays.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/GlobalApplicationClass.h"
#include "dialogs/legends/ColorPatternAndLineObjectDialog.h"
#include "dialogs/legends/ColorPatternObjectDialog.h"
#include "dialogs/legends/CurveLineDialogs.h"
#include "dialogs/legends/DataObjectNameListDialog.h"
#include "dialogs/legends/LineObjectDialog.h"
#include "dialogs/legends/MarkerDialogs.h"
#include "dialogs/legends/RegressionLineDialog.h"
#include "foundation/collections/NamedObjectList.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "viewer/interaction/LegendAttributeSets.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <initializer_list>

namespace {

// It is a long so that std::min(n, kReaderEntries), with the item counts held as long, deduces a
// single type. The same constant is the modulus in ReaderEntry and the cap of the item loops.
constexpr long kReaderEntries = 256;

// The type is matched against plain numbers, so a chart type absent from a caller's lists falls
// through to that caller's return and nothing is read or stored for it.
bool ReaderChartIs(long type, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (type == id) return true;
    return false;
}

// In C++ the remainder keeps the sign of the dividend, so one % is not enough for a negative item:
// -1 % 256 is -1, adding 256 gives 255, and the second % leaves it there. Item 300 gives 44, then
// 300, then 44 again. The result is always 0 to 255.
long ReaderEntry(long item) { return ((item % kReaderEntries) + kReaderEntries) % kReaderEntries; }

// What a line editor shows for one item.
struct ReadLineValues {
    // These starting values stand for whatever a dialog leaves unwritten, since the readers hand
    // out the addresses of these fields.
    RGBColor line{0, 0, 0}, marker{0, 0, 0};
    int number = 0, size = 0, thickness = 255, type = 1, shown = 0;
};

// The fitted line and its belt as one entry. It travels beside ReadLineValues because the two go
// to different attribute sets and follow different rules about variables.
struct ReadRegressionValues {
    RGBColor colour{0, 0, 0}, belt{0, 0, 0}, beltSecond{0, 0, 0};
    int thickness = 255, type = 1, beltThickness = 255, beltType = 1, flag = 0;
};

// Writes entry e of one set; e must already be folded to 0..255. A set need not have every array,
// so each null pointer is skipped. With withoutVariable false the line and marker arrays stay as
// they are, because ReadIntoLineSet hands those values to the variable instead.
void StoreLineEntry(const LegendLineSet& set, long e, const ReadLineValues& v, bool withoutVariable,
                    bool storeLineColour)
{
    if (withoutVariable) {
        if (set.thickness) set.thickness[e] = static_cast<uint8_t>(v.thickness);
        if (set.type) set.type[e] = static_cast<uint8_t>(v.type);
        // The colour is held back for a binned colour profile, whose colours live in the viewer's
        // colour map rather than in the set.
        if (set.line && storeLineColour) set.line[e] = v.line;
        if (set.number) set.number[e] = static_cast<int16_t>(v.number);
        // The size is narrowed to a signed byte and the number to 16 bits, so a set can hold sizes
        // from -128 to 127.
        if (set.size) set.size[e] = static_cast<int8_t>(v.size);
        if (set.marker) set.marker[e] = v.marker;
    }
    // Stored for variables too: the call that passes an entry's look to its variable has no
    // argument for this value, so the set is the one place that receives it.
    if (set.shown) set.shown[e] = static_cast<uint8_t>(v.shown);
}

// Unlike StoreLineEntry this takes no variable switch, so the fitted line and belt belong to the
// chart's set even when the entry's line and marker go to a variable. Arrays the set lacks are
// skipped.
void StoreRegressionEntry(const LegendRegressionSet& r, long e, const ReadRegressionValues& v)
{
    if (r.colour) r.colour[e] = v.colour;
    if (r.thickness) r.thickness[e] = static_cast<uint8_t>(v.thickness);
    if (r.type) r.type[e] = static_cast<uint8_t>(v.type);
    if (r.beltThickness) r.beltThickness[e] = static_cast<uint8_t>(v.beltThickness);
    if (r.beltType) r.beltType[e] = static_cast<uint8_t>(v.beltType);
    if (r.belt) r.belt[e] = v.belt;
    if (r.beltSecond) r.beltSecond[e] = v.beltSecond;
    if (r.flag) r.flag[e] = static_cast<uint8_t>(v.flag);
}

} // namespace

namespace {

// The common steps of the three line readers over one set: the binned colour profile, the
// storing, and the hand-over to the variable the entry stands for.
void ReadIntoLineSet(ViewerInteraction* v, BaseLegendDialog* dialog, const LegendLineSet& set, long e,
                     const ReadLineValues& values, bool variableAware, int variable,
                     const LegendRegressionSet* regression, const ReadRegressionValues* regressionValues)
{
    const int binned = dialog->IsLegendABinnedColorProfile();
    if (binned) {
        const long n = dialog->GetNumberOfLegendItemsInUse();
        // The palette is requested for n colours, so an entry at or past n has no slot in it. With
        // 10 items in use, entry 9 is written and entry 10 is passed over.
        if (e < n) {
            if (RGBColor* map = v->GetPointerToViewersZmapColorPaletteManipulatedToN(n)) {
                map[e] = values.line;
                // The pointer leads to a palette made for n colours, so the change has to be
                // copied back with the same n to reach the viewer's own colour map.
                v->CopyBackToViewersZmapColorPaletteManipulatedToN(n);
            }
        }
    }
    // Charts that are not variable-aware ignore both the patch and the binned flag here and store
    // every value, the line colour included.
    if (!variableAware) {
        StoreLineEntry(set, e, values, true, true);
    } else {
        // Variable 3 stores just the shown value. Variable -1 stores everything, except that a
        // binned profile leaves out the line colour, which went into the palette above.
        StoreLineEntry(set, e, values, variable < 0, !binned);
    }
    if (regression && regressionValues) StoreRegressionEntry(*regression, e, *regressionValues);
    // A negative variable means that the entry stands for none; its values are in the set by now
    // and nobody else has to be told.
    if (!variableAware || variable < 0) return;
    BXVirtualDataBase* view = v->chart.dataView;
    if (!view) return;
    // The call takes non-const pointers while the values arrive const, so it works on copies.
    RGBColor line = values.line, marker = values.marker;
    view->SetTheVariablesGraphicLineAndMarkerProperties(variable, values.thickness, values.type, &line, values.number,
                                                        values.size, &marker, binned);
    // The messages follow the change to the variable, so that listeners who redraw in response
    // find the new line and marker.
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) {
        app->MessageFromUserToUser(kUserObjectDisplayChanged, v, nullptr);
        app->VariableSelectionsChangedByViewer(v, view);
    }
}

ReadLineValues ReadLineObjectDialog(LineObjectDialog* d)
{
    ReadLineValues r;
    // The shown value is both an output argument and the return value. The assignment happens
    // after the call, so the returned value is the one that stays.
    r.shown = d->FillInSelectedProperties(&r.line, &r.marker, &r.number, &r.size, &r.thickness, &r.type, &r.shown);
    return r;
}

} // namespace

// Chooses the attribute set from the chart type, reads the dialog's current item and stores it
// through ReadIntoLineSet. The caller must first set the dialog to the wanted item: the argument
// says where the values go, not which ones are read.
void ViewerInteraction::FillInPropertiesFrom_TheLineObjectDialog(long item)
{
    // The cast gives null both for a null pointer and for a dialog of another class, so either
    // case ends without touching the chart.
    auto* d = dynamic_cast<LineObjectDialog*>(legendEntries.line);
    if (!d) return;
    const long t = chart.chartType;
    const long e = ReaderEntry(item);
    using K = LegendSetKind;
    // Cleared for the chart types whose entries are series of their own. The patch map is still
    // looked up for them below, but ReadIntoLineSet then ignores the result.
    bool variableAware = true;
    K set = K::kSeries;
    // The comma joins two assignments into one statement, so both depend on the condition although
    // there are no braces.
    if (t == bxSpiderID)
        set = K::kSpider, variableAware = false;
    else if (t == bxGeochemicalSpider)
        set = K::kGeochemicalSpider, variableAware = false;
    else if (t == bxFullKaplanMeyer)
        set = K::kKaplanMeier, variableAware = false;
    else if (t == bxROCChart)
        set = K::kSeries, variableAware = false;
    else if (t == bxKaplanMeyer)
        set = K::kSurvival;
    else if (t == bxProbabilityChartID || t == bxQCChartFamilyChartID || t == bxPolarDiagram ||
             t == bxPolarScatterSeriesDiagram)
        set = K::kSeries;  // the polar charts draw this set
    else return;   // other charts keep no line entries here
    // The dialog is read after the type test, so an unlisted chart returns before anything has
    // been read or written.
    const ReadLineValues values = ReadLineObjectDialog(d);
    // A control chart tells by entry 0 whether its curve stands for a variable.
    const int variable = legendPatches.maps[0][t == bxQCChartFamilyChartID ? 0 : e];
    ReadIntoLineSet(this, d, LegendLineSetOf(this, set), e, values, variableAware, variable, nullptr, nullptr);
    // The rest concerns the extra lines of a control chart, which the dialog delivers through a
    // separate call.
    if (t != bxQCChartFamilyChartID) return;
    RGBColor limit{0, 0, 0}, centre{0, 0, 0}, zones[3] = {};
    int limitThickness = 255, centreThickness = 255, limitType = 1, centreType = 1;
    d->FillIn_CL_SelectedProperties(&limit, &centre, &limitThickness, &centreThickness, &limitType, &centreType,
                                    &zones[0], &zones[1], &zones[2]);
    // The limit and centre lines occupy the two top slots of the line arrays: 255 for the limits
    // and 254 for the centre, in colour, width and type alike. Code that draws or edits these
    // lines must use the same slots.
    chart.lineColour[255] = limit;
    chart.lineColour[254] = centre;
    chart.lineWidth[255] = static_cast<uint8_t>(limitThickness);
    chart.lineWidth[254] = static_cast<uint8_t>(centreThickness);
    chart.lineType[255] = static_cast<uint8_t>(limitType);
    chart.lineType[254] = static_cast<uint8_t>(centreType);
    const LegendRegressionSet r = LegendRegressionSetOf(this, K::kSeries);
    // The zone colours fill the belt array from the top downwards: zones[0] goes to entry 255,
    // zones[1] to 254 and zones[2] to 253.
    for (int k = 0; k < 3; ++k) r.belt[255 - k] = zones[k];
}

// Reads the same dialog as FillInPropertiesFrom_TheLineObjectDialog for another group of chart
// types. Here every accepted type is variable-aware, a double-axis chart picks its set and patch
// map by the set being edited, and the curve fit is marked for refresh. LegendEntryEditorWasHit
// decides which of the two runs.
void ViewerInteraction::FillInPropertiesFrom_TheLineObjecDialog_1_SevenCharts(long item)
{
    auto* d = dynamic_cast<LineObjectDialog*>(legendEntries.line);
    if (!d) return;
    const long t = chart.chartType;
    const long e = ReaderEntry(item);
    using K = LegendSetKind;
    K set = K::kSeries;
    int map = 0;
    if (ReaderChartIs(t, {0, 1, 8, 9, 54, 55, 99, 100, 105, 106, 107, 108, 133, 140})) set = K::kSeries;
    else if (t == bxLineCat_Y_Val_X_Cat_ScatterSeries_ID || t == bxLineCat_X_Val_Y_Cat_ScatterSeries_ID)
        set = K::kCategorySeries;
    else if (ReaderChartIs(t, {37, 38, 52, 53, 118, 119})) {
        // Set and patch map must be chosen together, since the same entry number can stand for
        // different variables on the two axes. An editedSet of 1 means the first set with map 0;
        // any other value means the second set with map 1.
        set = legendEntries.editedSet == 1 ? K::kDoubleAxisLineFirst : K::kDoubleAxisLineSecond;
        map = legendEntries.editedSet == 1 ? 0 : 1;
    } else
        return;
    ReadIntoLineSet(this, d, LegendLineSetOf(this, set), e, ReadLineObjectDialog(d), true, legendPatches.maps[map][e],
                    nullptr, nullptr);
    window.curveFitRefresh = 1;
}

// Stores two things for one item: the line and marker, which may go to a variable, and the fitted
// line with its belt, which stay with the chart. The item is an entry of the chart, already
// translated from the editor's order by LegendEntryEditorWasHit when there are several items.
void ViewerInteraction::FillInPropertiesFrom_TheLineObjectWithRegressionDialog(long item)
{
    auto* d = dynamic_cast<LineObjectWithRegressionDialog*>(legendEntries.regression);
    if (!d) return;
    const long t = chart.chartType;
    const long e = ReaderEntry(item);
    using K = LegendSetKind;
    K set = K::kSeries;
    // Selects the patch map for the variable lookup. It stays 0 except for types 105 to 108 and
    // for the second set of a double-axis chart, which use map 1.
    int map = 0;
    const bool first = legendEntries.editedSet == 1;
    if (ReaderChartIs(t, {0, 1, 8, 9, 54, 55, 99, 100, 133, 140})) set = K::kSeries;
    else if (ReaderChartIs(t, {105, 106, 107, 108})) set = K::kSeries, map = 1;
    else if (ReaderChartIs(t, {33, 34, 97, 98})) set = K::kCategorySeries;
    else if (ReaderChartIs(t, {35, 36, 56, 57})) {
        set = first ? K::kDoubleAxisScatterFirst : K::kDoubleAxisScatterSecond;
        map = first ? 0 : 1;
    } else if (ReaderChartIs(t, {37, 38, 52, 53, 118, 119})) {
        set = first ? K::kDoubleAxisLineFirst : K::kDoubleAxisLineSecond;
        map = first ? 0 : 1;
    } else
        return;
    ReadLineValues values;
    // As in ReadLineObjectDialog, the returned value replaces what the call wrote through the last
    // pointer.
    values.shown =
        d->FillInSelectedProperties(&values.line, &values.marker, &values.number, &values.size, &values.thickness,
                                    &values.type, &values.shown);
    ReadRegressionValues regression;
    // This second call to the same dialog depends on the same current item, so the dialog must not
    // be moved to another item between the two reads.
    regression.flag = d->FillInRegressionLineProperties(&regression.colour, &regression.thickness, &regression.type,
                                                        &regression.belt, &regression.beltSecond,
                                                        &regression.beltThickness, &regression.beltType,
                                                        &regression.flag);
    const LegendRegressionSet r = LegendRegressionSetOf(this, set);
    // Both pointers are passed, so ReadIntoLineSet stores the fitted line before its early return
    // for entries without a variable.
    ReadIntoLineSet(this, d, LegendLineSetOf(this, set), e, values, true, legendPatches.maps[map][e], &r, &regression);
}

// Writes straight into the chart's line arrays, with no attribute set, patch map or message
// involved. Redrawing is left to LegendEntryEditorWasHit.
void ViewerInteraction::FillInPropertiesFrom_TheLineObjectFor_HL_And_MeanLineDialog(long item)
{
    auto* d = dynamic_cast<LineObjectDialogForHighLowAndMeanLine*>(legendEntries.highLow);
    if (!d) return;
    const long e = ReaderEntry(item);
    RGBColor colour{0, 0, 0};
    int thickness = 255, type = 1;
    d->FillInSelectedProperties(&colour, &thickness, &type);
    chart.lineColour[e] = colour;
    chart.lineWidth[e] = static_cast<uint8_t>(thickness);
    chart.lineType[e] = static_cast<uint8_t>(type);
}

// The curve's colour, width and type go to the item's own entry, while the marker goes to a fixed
// one. When several items are read in turn, each overwrites that marker and the last one read
// remains.
void ViewerInteraction::FillInPropertiesFrom_TheLogisticRegressionLineDialog(long item)
{
    auto* d = dynamic_cast<LineObjectDialogForLogisticRegression*>(legendEntries.logistic);
    if (!d) return;
    const long e = ReaderEntry(item);
    RGBColor colour{0, 0, 0}, marker{0, 0, 0};
    int thickness = 255, type = 1;
    // These two are long rather than int because the dialog's call takes pointers to long; they
    // are narrowed when stored.
    long number = 0, size = 0;
    d->FillInSelectedProperties(&colour, &thickness, &type, &number, &marker, &size);
    chart.lineColour[e] = colour;
    chart.lineWidth[e] = static_cast<uint8_t>(thickness);
    chart.lineType[e] = static_cast<uint8_t>(type);
    // Entry 255 holds the marker of the observed data, shared by every curve.
    mirrors.markerTables[0][255] = static_cast<int16_t>(number);
    chart.markerColour[255] = marker;
    chart.markerSizeStep[255] = static_cast<int8_t>(size);
}

namespace {

// The line and fitted line of the X-Y scatter's editor into the scatter line set: entry 0
// while the editor shows entry 0 for all sources (once; the flags are then cleared).
void ReadTheScatterLines(ViewerInteraction* v, LineObjectWithRegressionForBinaryScatterDialog* d, long lineEntry,
                         ReadLineValues* values)
{
    ViewerInteraction::LegendEntryEditors& e = v->legendEntries;
    // The marker is read into the caller's values but not stored here. The two callers decide
    // whether it goes to the objects, to a data source or nowhere.
    d->FillInSelectedProperties(&values->line, &values->marker, &values->number, &values->size, &values->thickness,
                                &values->type);
    ReadRegressionValues regression;
    regression.flag = d->FillInRegressionLineProperties(&regression.colour, &regression.thickness, &regression.type,
                                                        &regression.belt, &regression.beltSecond,
                                                        &regression.beltThickness, &regression.beltType,
                                                        &regression.flag);
    const LegendLineSet set = LegendLineSetOf(v, LegendSetKind::kScatterLine);
    // The flag is used up by one call. With sharedLine set, item 5 is stored in entry 0; the next
    // call for item 5 finds the flag cleared and stores in entry 5.
    const long l = e.sharedLine ? 0 : ReaderEntry(lineEntry);
    e.sharedLine = 0;
    set.thickness[l] = static_cast<uint8_t>(values->thickness);
    set.type[l] = static_cast<uint8_t>(values->type);
    set.line[l] = values->line;
    // The fitted line has a flag of its own, so a line can go to entry 0 while its fitted line
    // goes to the item's entry, or the other way round.
    const long r = e.sharedRegression ? 0 : ReaderEntry(lineEntry);
    e.sharedRegression = 0;
    StoreRegressionEntry(LegendRegressionSetOf(v, LegendSetKind::kScatterLine), r, regression);
}

bool ReaderSameColour(const RGBColor& a, const RGBColor& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

} // namespace

// Used when the editor shows a single entry. The lines are always stored, but the marker is passed
// on only if it differs from the one the dialog opened with. It sends its own message to the
// application, which is why the caller sends none in this case.
void ViewerInteraction::FillInPropertiesFrom_TheLineObjectWithRegressionForBinaryScatterDialog(long item)
{
    auto* d = dynamic_cast<LineObjectWithRegressionForBinaryScatterDialog*>(legendEntries.binaryScatter);
    if (!d) return;
    ReadLineValues values;
    ReadTheScatterLines(this, d, item, &values);
    int oldNumber = 0, oldSize = 0;
    RGBColor oldColour{0, 0, 0};
    d->FillInTheOriginalMarkerDefinitions(&oldNumber, &oldColour, &oldSize);
    // Set before the early return below, so that a change to the line alone still refreshes the
    // fit.
    window.curveFitRefresh = 1;
    // One difference in number, size or colour is enough. An untouched marker must not be written,
    // or merely confirming the dialog would assign it to the source or the objects.
    const bool changed =
        oldNumber != values.number || oldSize != values.size || !ReaderSameColour(oldColour, values.marker);
    BXVirtualDataBase* view = chart.dataView;
    if (!changed || !view) return;
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    // With local markers the marker belongs to the objects, so the change is made there and the
    // function returns before the data source is touched.
    if (LocalMarkersAreInUse()) {
        // The copy has to be made before the symbols change, or it would already hold the new
        // ones.
        CreateACopyOfTheObjectsExludingFlags();
        // The objects are identified by their old number, size and colour, which is why the
        // dialog's original marker is needed and not just the new one.
        view->ChangeSymbolForUniqueLocalObject(oldNumber, oldSize, &oldColour, values.number, values.size,
                                               &values.marker);
        legendEntries.pendingChangeKind = 3;
        if (app) app->ObjectPropertiesChangedByViewer(this, view, 1);
        return;
    }
    // Every place here that gives a marker to a data source also sets this mode to 2; keep the two
    // together.
    legendEntries.legendMarkerMode = 2;
    view->SetOriginColorAndMarkerForActiveStateDatasource(legendEntries.editedItem, &values.marker, values.number,
                                                          values.size);
    if (app) app->MessageFromUserToUser(kUserObjectDisplayChanged, this, nullptr);
}

// Used for editors with two or more items, once per item. It translates the item through the order
// map, stores the lines and, without local markers, the source's marker. It sends no message and
// does not touch the objects; LegendEntryEditorWasHit sends one message after the loop.
void ViewerInteraction::FillInPropertiesFrom_TheLineObjectWithRegressionForBinaryScatterDialogSkipObjects(long item)
{
    auto* d = dynamic_cast<LineObjectWithRegressionForBinaryScatterDialog*>(legendEntries.binaryScatter);
    if (!d) return;
    const uint8_t* map = chart.orderMaps[LocalMarkersAreInUse() ? kOrderMapGroup : kOrderMapGlobalMarkers];
    // The editor's position is turned into the entry it stands for: if map[2] is 5, item 2 gives
    // its line to entry 5 and its marker to source 5. The map holds bytes, so the result is within
    // 0 to 255.
    const long mapped = map[ReaderEntry(item)];
    ReadLineValues values;
    ReadTheScatterLines(this, d, mapped, &values);
    window.curveFitRefresh = 1;
    if (LocalMarkersAreInUse() || !chart.dataView) return;
    legendEntries.legendMarkerMode = 2;
    chart.dataView->SetOriginColorAndMarkerForActiveStateDatasource(mapped, &values.marker, values.number, values.size);
}

namespace {

// The edited names go into the chart's list entry by entry, so each entry keeps the record
// attached to it (a group's marker, a source's data): the editor's list holds names only.
// A chart without the list gets the editor's.
void TakeTheEditedNames(SearchableBxNamedObjectList** target, SearchableBxNamedObjectList*& edited)
{
    // The double pointer lets the chart's own list pointer be filled in when it is null.
    if (!*target) {
        *target = edited;
        // The chart now owns the list. Because edited is a reference, clearing it also clears the
        // caller's pointer, and the caller's delete then acts on null. Without this line the chart
        // would keep a deleted list.
        edited = nullptr;
        return;
    }
    // The shorter list sets the limit. With 5 names in the chart and 3 in the editor, the first 3
    // are changed and the other 2 stay; surplus edited names are dropped. A null name also leaves
    // its entry unchanged.
    const int32_t n = std::min((*target)->Howmany(), edited->Howmany());
    for (int32_t k = 0; k < n; ++k)
        if (const char* name = edited->GetPointerToTextAbsolutePos(k)) (*target)->ChangeTextAbsolutePos(k, name);
}

// Runs `read` for every item of the editor (at most 256) with the editor set to that item,
// or once for the edited item when the editor shows one entry; `cancel` sets each item to
// its values from the time the editor opened.
template <typename Read>
void ReadEveryItem(BaseLegendDialog* d, long editedItem, bool cancel, long cap, Read read)
{
    const long n = d->GetNumberOfLegendItemsInUse();
    // Covers a count of 0 as well as 1. The dialog already shows the edited item, so it is read as
    // it stands under that item's number.
    if (n < 2) {
        // A single-entry dialog keeps its values at index 0, whatever the number of the edited
        // item in the chart.
        if (cancel) d->SetCancelParametersToThisInDialog_DoNotTouchCurrentIndex(0);
        read(editedItem);
        return;
    }
    // With 300 items and a cap of 256, items 0 to 255 are read.
    for (long j = 0; j < std::min(n, cap); ++j) {
        // Either call loads item j into the dialog while its current index stays put. It must come
        // before read(j), because the readers take whatever the dialog holds at that moment.
        if (cancel) d->SetCancelParametersToThisInDialog_DoNotTouchCurrentIndex(j);
        else d->SetParametersToThisInDialog_DoNotTouchCurrentIndex(j);
        read(j);
    }
    // The loop leaves the dialog holding the last item's values. This brings back those of the
    // item the user is on, which matters after a preview, when the dialog stays open.
    d->SetParametersBackToCurrentIndex();
}

} // namespace

namespace {

// The chart types whose legend entries are pie slices (the pie fill set); every other fill
// editor edits the bar fill set.
bool ReaderUsesThePieFills(long t)
{
    return ReaderChartIs(t, {13, 14, 32, 101, 102, 112, 113, 117, 120, 121, 122, 123, 124, 125, 126, 142});
}

// The fill an editor shows for its current item.
struct ReadFillValues {
    // Plain values filled by ReadTheFill, so that the same three can go to the chart's arrays or
    // to a variable.
    RGBColor colour{0, 0, 0};
    int pattern = 0, usePattern = 0;
};

// Takes the base window class so that both fill dialogs can use it. The caller asks its own dialog
// class for usePattern and passes the answer in.
ReadFillValues ReadTheFill(BaseWindow* d, int usePattern)
{
    ReadFillValues f;
    d->GetACopyOfTheWindowColor(&f.colour);
    f.pattern = d->GetWindowPatternNum();
    f.usePattern = usePattern;
    return f;
}

// Called once after all variables have been changed, not per entry. A caller gets here after
// ReaderVariableOf returned a variable, which implies that the chart has a data view.
void TellTheVariablesUsers(ViewerInteraction* v)
{
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) {
        app->MessageFromUserToUser(kUserObjectDisplayChanged, v, nullptr);
        app->VariableSelectionsChangedByViewer(v, v->chart.dataView);
    }
}

// The variable legend entry e stands for (the patch of the action that opened the editor);
// -1 for none, and for every entry without a data view to give it to.
int ReaderVariableOf(ViewerInteraction* v, long e)
{
    // The entry indexes the map directly, so callers must fold it or keep it below 256 first.
    // Because a missing view gives -1, a result of 0 or more also tells the caller that the view
    // may be used.
    return v->chart.dataView ? v->legendPatches.maps[0][e] : -1;
}

} // namespace

// Each entry's fill goes either to the variable it stands for or to the chart's arrays. A binned
// colour profile is the exception: its colours go to the viewer's colour map while the patterns
// follow the normal rule.
void ViewerInteraction::ReadTheFillOfTheLegendEntries()
{
    auto* d = dynamic_cast<ColorPatternObjectDialog*>(legendEntries.fill);
    if (!d) return;
    const bool pie = ReaderUsesThePieFills(chart.chartType);
    // The three arrays must come from the same family, as colour, pattern and pattern flag are
    // written with one index.
    RGBColor* colours = pie ? chart.pieSliceColour : chart.barFillColour;
    int16_t* patterns = pie ? chart.pieFillPattern : chart.barFillPattern;
    uint8_t* used = pie ? chart.pieSeriesByte : chart.barSeriesByte;
    BXVirtualDataBase* view = chart.dataView;
    const long n = d->GetNumberOfLegendItemsInUse();
    if (n < 2) {
        // The edited item comes from outside and is folded here; the loop further down keeps its
        // index below 256 by itself.
        const long e = ReaderEntry(legendEntries.editedItem);
        ReadFillValues f = ReadTheFill(d, d->ShouldWeUsepattern());
        const int variable = ReaderVariableOf(this, e);
        if (variable >= 0) {
            view->SetTheVariablesGraphicFilProperties(variable, &f.colour, f.pattern, f.usePattern);
            TellTheVariablesUsers(this);
        } else {
            colours[e] = f.colour;
            patterns[e] = static_cast<int16_t>(f.pattern);
            used[e] = static_cast<uint8_t>(f.usePattern);
        }
        return;
    }
    // Pie charts are never treated as binned, so their colours always go to the slices or to the
    // variables.
    const int binned = !pie && d->IsLegendABinnedColorProfile();
    bool variablesChanged = false;
    for (long j = 0; j < std::min(n, kReaderEntries); ++j) {
        d->SetParametersToThisInDialog_DoNotTouchCurrentIndex(j);
        ReadFillValues f = ReadTheFill(d, d->ShouldWeUsepattern());
        const int variable = ReaderVariableOf(this, j);
        if (variable < 0) patterns[j] = static_cast<int16_t>(f.pattern);
        if (binned) {
            // A binned colour profile keeps its colours in the chart's colour map.
            if (RGBColor* map = GetPointerToViewersZmapColorPaletteManipulatedToN(n)) {
                // The index is below the smaller of n and 256, so it lies within the n colours
                // requested. For a binned entry with variable -1 the colour lands here, while its
                // pattern and flag go to the chart's arrays.
                map[j] = f.colour;
                CopyBackToViewersZmapColorPaletteManipulatedToN(n);
            }
        } else if (variable < 0) {
            colours[j] = f.colour;
        }
        if (variable < 0) {
            used[j] = static_cast<uint8_t>(f.usePattern);
        } else {
            // Colour, pattern and flag go to the variable together. The message waits until the
            // loop is done, so that many changed entries cause one notice.
            view->SetTheVariablesGraphicFilProperties(variable, &f.colour, f.pattern, f.usePattern);
            variablesChanged = true;
        }
    }
    d->SetParametersBackToCurrentIndex();
    if (variablesChanged) TellTheVariablesUsers(this);
}

// Works like ReadTheFillOfTheLegendEntries, with the outline added. The fill may belong to a
// variable, but the outline colour, line thickness and fill switch always stay with the chart, so
// they are stored before the variable is looked up.
void ViewerInteraction::ReadTheFillAndOutlineOfTheLegendEntries()
{
    auto* d = dynamic_cast<ColorPatternAndLineObjectDialog*>(legendEntries.fillAndOutline);
    if (!d) return;
    const long n = d->GetNumberOfLegendItemsInUse();
    bool variablesChanged = false;
    auto read = [&](long e) {
        ReadFillValues f = ReadTheFill(d, d->ShouldWeUsepattern());
        RGBColor outline{0, 0, 0};
        d->GetACopyOfTheSecondWindowColor(&outline);
        chart.boxOutlineColour[e] = outline;
        // The two rows of boxFlags hold different things: row 1 says whether to fill, and row 0
        // holds the line thickness.
        chart.boxFlags[1][e] = static_cast<uint8_t>(d->ShouldWeUseFill());
        chart.boxFlags[0][e] = static_cast<uint8_t>(d->GetLineThickness());
        const int variable = ReaderVariableOf(this, e);
        if (variable < 0) {
            chart.boxColour[e] = f.colour;
            chart.boxFillPattern[e] = static_cast<int16_t>(f.pattern);
            chart.boxByte[e] = static_cast<uint8_t>(f.usePattern);
            // Ends the lambda for this entry, not the whole reader; the loop goes on with the next
            // item.
            return;
        }
        // The fill of an entry that stands for a variable is the variable's: it goes there
        // for one entry and for many alike, or the next drawing would show the old fill.
        chart.dataView->SetTheVariablesGraphicFilProperties(variable, &f.colour, f.pattern, f.usePattern);
        variablesChanged = true;
    };
    if (n < 2) {
        read(ReaderEntry(legendEntries.editedItem));
    } else {
        for (long j = 0; j < std::min(n, kReaderEntries); ++j) {
            d->SetParametersToThisInDialog_DoNotTouchCurrentIndex(j);
            read(j);
        }
        d->SetParametersBackToCurrentIndex();
    }
    if (variablesChanged) TellTheVariablesUsers(this);
}

// Finds out which open editor was hit by comparing pointers, lets the matching reader store the
// values, then redraws and, after OK or Cancel, queues the editor for closing. The preview item
// stores and redraws but leaves the editor open.
void ViewerInteraction::LegendEntryEditorWasHit(BaseWindow* editor, short item)
{
    LegendEntryEditors& e = legendEntries;
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    // Null for an editor that is not a legend dialog. The branches that count or step through
    // items require it; the fill and name-list branches do not, as they cast the editor
    // themselves.
    auto* d = dynamic_cast<BaseLegendDialog*>(editor);
    const long t = chart.chartType;
    bool closes = item == 1 || item == 2;
    bool redraw = false;
    if (editor == e.line && d) {
        // Two readers serve this editor. The flag below selects the second one for the waterfall
        // line chart, for four categorical line types while palette check box 2 is off, and for
        // the bar-area-line types while palette popup 0 is 4.
        if (item == 1 || item == 2 || item == kLegendPreviewItem) {
            // Cancel applies too: the editor has put its opening values back by then.
            const bool seven = t == bx_WaterFallLineSeriesDiagram ||
                ((t == bxLineCat_Y_Val_X_Cat_ScatterSeries_ID || t == bxLineCat_X_Val_Y_Cat_ScatterSeries_ID ||
                  t == bxLineCat_Y_Val_X_Cat_Line_ID || t == bxLineCat_X_Val_Y_Cat_Line_ID) &&
                 !GetPallettesCheckBoxValue(2)) ||
                ((t == bxBarAreaLineCat_Y_Value_X_Cat_ID || t == bxBarAreaLineCat_X_Value_Y_Cat_ID) &&
                 GetPallettesPopupMenuValue(0) == 4);
            ReadEveryItem(d, e.editedItem, false, kReaderEntries, [&](long j) {
                seven ? FillInPropertiesFrom_TheLineObjecDialog_1_SevenCharts(j)
                      : FillInPropertiesFrom_TheLineObjectDialog(j);
            });
            redraw = true;
        }
    } else if (editor == e.regression && d) {
        if (item == 1 || item == 2 || item == kLegendPreviewItem) {
            const long n = d->GetNumberOfLegendItemsInUse();
            if (n < 2) {
                // A single item needs no translation: the edited item is already an entry of the
                // chart.
                FillInPropertiesFrom_TheLineObjectWithRegressionDialog(e.editedItem);
            } else {
                // The editor's own order of the entries decides which entry each of its
                // items is; at most 255 items on OK and preview, as the order maps hold.
                const int which = d->FillInTheNew_unsignedchar_LegendPointer(chart.orderMaps[kOrderMapLine],
                                                                             chart.orderMaps[kOrderMapSecondLine]);
                // The call above returns which of the two maps applies: nonzero means the first
                // line map, zero the second. The choice must follow the call, which receives both
                // maps to fill.
                const uint8_t* map = chart.orderMaps[which ? kOrderMapLine : kOrderMapSecondLine];
                const long cap = item == 2 ? kReaderEntries : kReaderEntries - 1;
                for (long j = 0; j < std::min(n, cap); ++j) {
                    d->SetParametersToThisInDialog_DoNotTouchCurrentIndex(j);
                    // The values come from the editor's item j but belong to entry map[j]. If
                    // map[0] is 3, the first item in the editor is stored in entry 3.
                    FillInPropertiesFrom_TheLineObjectWithRegressionDialog(map[j]);
                }
                d->SetParametersBackToCurrentIndex();
            }
            redraw = true;
        }
    } else if (editor == e.highLow && d) {
        // These types read all their items on OK and on preview. Other types read just the edited
        // item, and on OK alone. In both cases Cancel stores nothing.
        if (ReaderChartIs(t, {84, 135, 88, 89, 92, 93})) {
            if (item == 1 || item == kLegendPreviewItem) {
                ReadEveryItem(d, e.editedItem, false, kReaderEntries,
                              [&](long j) { FillInPropertiesFrom_TheLineObjectFor_HL_And_MeanLineDialog(j); });
                redraw = true;
            }
        } else if (item == 1) {
            FillInPropertiesFrom_TheLineObjectFor_HL_And_MeanLineDialog(e.editedItem);
            redraw = true;
        }
    } else if (editor == e.logistic && d) {
        if (item == 1 || item == 2 || item == kLegendPreviewItem) {
            ReadEveryItem(d, e.editedItem, false, kReaderEntries,
                          [&](long j) { FillInPropertiesFrom_TheLogisticRegressionLineDialog(j); });
            redraw = true;
        }
    } else if (editor == e.binaryScatter && d) {
        const long n = d->GetNumberOfLegendItemsInUse();
        // Needed for several items, because the reader used in the loop sends nothing. For a
        // single item it returns at once, since that reader has sent its own message, and a second
        // would repeat it.
        auto notice = [&] {
            if (n < 2 || !app) return;
            if (LocalMarkersAreInUse()) app->ObjectPropertiesChangedByViewer(this, chart.dataView, 1);
            else app->MessageFromUserToUser(kUserObjectDisplayChanged, this, nullptr);
        };
        auto read = [&](long j) {
            n < 2 ? FillInPropertiesFrom_TheLineObjectWithRegressionForBinaryScatterDialog(j)
                  : FillInPropertiesFrom_TheLineObjectWithRegressionForBinaryScatterDialogSkipObjects(j);
        };
        // On Cancel the items are read as well, but ReadEveryItem first loads each one's opening
        // values, so the chart returns to what it showed before any preview.
        if (item == 1 || item == kLegendPreviewItem || item == 2) {
            ReadEveryItem(d, e.editedItem, item == 2, kReaderEntries, read);
            notice();
            redraw = true;
        } else if (item == 2000) {
            // The refit item stores nothing; it asks for a new fit and a redraw, and the editor
            // stays open.
            window.curveFitRefresh = 1;
            redraw = true;
        }
    } else if ((editor == e.globalMarker || editor == e.localMarker) && d) {
        auto* marker = dynamic_cast<MarkerLegendDialog*>(editor);
        if (marker && (item == 1 || item == kLegendPreviewItem)) {
            BXVirtualDataBase* view = chart.dataView;
            const long n = d->GetNumberOfLegendItemsInUse();
            if (editor == e.localMarker) {
                if (n >= 2) {
                    if (app) app->ObjectPropertiesChangedByViewer(this, view, 1);
                } else {
                    RGBColor colour{0, 0, 0}, old{0, 0, 0};
                    int number = 0, size = 0, oldNumber = 0, oldSize = 0;
                    marker->FillInSelectedProperties(&colour, &number, &size);
                    marker->FillInPropertiesOnEntry(&old, &oldNumber, &oldSize);
                    // The marker is compared with the one the dialog opened with, so confirming
                    // without a change leaves the objects alone.
                    if (view && (number != oldNumber || size != oldSize || !ReaderSameColour(colour, old))) {
                        CreateACopyOfTheObjectsExludingFlags();
                        view->ChangeSymbolForUniqueLocalObject(oldNumber, oldSize, &old, number, size, &colour);
                        e.pendingChangeKind = 3;
                        if (app) app->ObjectPropertiesChangedByViewer(this, view, 1);
                    }
                    // Runs even when the marker is unchanged, so the marker controls show what the
                    // dialog showed.
                    SetMarkerControlProperties(number, size, &colour);
                }
            } else if (n < 2) {
                RGBColor colour{0, 0, 0}, old{0, 0, 0};
                int number = 0, size = 0, oldNumber = 0, oldSize = 0;
                marker->FillInSelectedProperties(&colour, &number, &size);
                marker->FillInPropertiesOnEntry(&old, &oldNumber, &oldSize);
                if (view && (number != oldNumber || size != oldSize || !ReaderSameColour(colour, old))) {
                    e.legendMarkerMode = 2;
                    view->SetOriginColorAndMarkerForActiveStateDatasource(e.editedItem, &colour, number, size);
                    if (app) app->MessageFromUserToUser(kUserObjectDisplayChanged, this, nullptr);
                }
            } else if (view) {
                for (long j = 0; j < std::min(n, kReaderEntries); ++j) {
                    d->SetParametersToThisInDialog_DoNotTouchCurrentIndex(j);
                    RGBColor colour{0, 0, 0};
                    int number = 0, size = 0;
                    marker->FillInSelectedProperties(&colour, &number, &size);
                    // Several sources are written without comparing them with their opening
                    // markers. The item number is used directly as the source number here, with no
                    // order map in between.
                    view->SetOriginColorAndMarkerForActiveStateDatasource(j, &colour, number, size);
                }
                d->SetParametersBackToCurrentIndex();
                e.legendMarkerMode = 2;
                if (app) app->MessageFromUserToUser(kUserObjectDisplayChanged, this, nullptr);
            }
            // Set for every OK or preview of a marker editor, whether or not a marker changed.
            window.curveFitRefresh = 1;
            redraw = true;
        }
    } else if (editor == e.fill || editor == e.fillAndOutline) {
        // OK and the preview take the editor's fills; Cancel only closes (with the preview
        // on, the editor has sent its opening fills as a last preview by then).
        if (item == 1 || item == kLegendPreviewItem) {
            editor == e.fill ? ReadTheFillOfTheLegendEntries() : ReadTheFillAndOutlineOfTheLegendEntries();
            redraw = true;
        }
    } else if (editor == e.nameList[0] || editor == e.nameList[1]) {
        auto* names = dynamic_cast<DataObjectNameListDialog*>(editor);
        if (names && item == 1) {
            // The edited names replace the chart's list; the user's order rewrites the map
            // of the legend the list was opened from.
            SearchableBxNamedObjectList* edited = names->GetTheEditedNameListAndGiveUpOwnership();
            // Stays null when no list fits the legend the dialog was opened from. The edited names
            // are then discarded, but the order is still applied.
            SearchableBxNamedObjectList** target = nullptr;
            int map = kOrderMapGlobalMarkers;
            if (editor == e.nameList[1]) {
                // Sources, or the thematic map's colour groups.
                if (t == bxThematicPolygonChart)
                    target = &mirrors.groupNames;
                else if (chart.originNames) target = &chart.originNames;
                // The selector tells which of the two source legends opened the dialog, and so
                // which order map receives the user's order.
                map = e.nameListSelector == 1 ? kOrderMapGlobalMarkers : kOrderMapSecondGlobalMarkers;
            } else if (ReaderChartIs(t, {88, 89, 92, 93})) {
                target = &chart.localMarkers[1];
                map = kOrderMapLine;
            } else {
                // Just an existing list is accepted as target, so these two cases rename entries
                // and never adopt the editor's list.
                if (e.nameListSelector == 1 && chart.localMarkers[0]) target = &chart.localMarkers[0];
                if (e.nameListSelector == 2 && chart.localMarkers[1]) target = &chart.localMarkers[1];
                map = e.firstLegend ? kOrderMapGroup : kOrderMapSecondGroup;
                // Reset after the choice of target above has used it; clearing it earlier would
                // leave the target null.
                e.nameListSelector = 0;
            }
            if (target && edited) TakeTheEditedNames(target, edited);
            // Ownership came with the call that fetched the list, so it ends here. If the chart
            // adopted the list the pointer is null by now, and deleting null does nothing.
            delete edited;
            // Independent of the names: a reordering takes effect even if no name was changed or
            // no list was found.
            names->PatchTheSuppliedPointerListAccordingToUserReordering(chart.orderMaps[map]);
            redraw = true;
        }
    } else {
        // An editor that matches no branch is not closed from here, even on OK or Cancel.
        closes = false;
    }
    if (redraw) InvalidateDrawingArea();
    if (!closes) return;
    // The editor is still handling its own hit at this point, so it is put in the queue and the
    // application is asked to close it later.
    closeDownRequests.push_back(editor);
    if (app) app->ScheduleMovableModalDialogClosedown(this);
}

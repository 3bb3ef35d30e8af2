// A plain click into a chart's legend: which entry was hit and which editor fits the chart
// and the entry, or, on an entry's text, a drag of that entry to a new place in the legend.
//
// Stages of the worker, in order:
// 1. the modifiers: control goes to the legend's action menu, option on a colour bar to the
//    contour attributes, command to the legend's own editor (viewer/core/LegendHitActions.cpp);
// 2. the first row of the chart-type table whose condition holds is carried out: it counts
//    the legend's items, hit-tests the click against the rows the legend draws, turns the
//    hit position into an item through the row's order map, and opens the editor with that
//    item's values (and, for more than one item, every item's name and values) beside the
//    legend; a click on an item's text drags the item instead;
// 3. rows that find no list, no items or no editor end silently.
//
// Entries are addressed with the item modulo 256 and counts are capped at 256, the size of
// every attribute array. The editors stay in their slots (legendEntries) until their OK or
// Cancel has been served and the application's close-down deletes them.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/application/ApplicationPreferenceRecords.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/legends/ColorPatternAndLineObjectDialog.h"
#include "dialogs/legends/ColorPatternObjectDialog.h"
#include "dialogs/legends/CurveLineDialogs.h"
#include "dialogs/legends/DataObjectNameListDialog.h"
#include "dialogs/legends/LineObjectDialog.h"
#include "dialogs/legends/MarkerDialogs.h"
#include "dialogs/legends/RegressionLineDialog.h"
#include "dialogs/viewer/LegendEditors.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "foundation/records/ObjectParameters.h"
#include "palettes/pickers/ColorPaletteSelection.h"
#include "palettes/snapshots/ObjectSelectionStateItem.h"
#include "platform/core/Geometry.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"
#include "prefs/records/PreferenceRecords.h"
#include "viewer/interaction/LegendAttributeSets.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <new>
#include <vector>

namespace {

// Two rules hang on this number: counts are clamped to it with std::min before any hit test, and
// items are reduced modulo it before they index an attribute array. Item 255 therefore addresses
// the last slot, and 256 would wrap to slot 0.
constexpr int kLegendEntryCap = 256;

// A plain membership test. The ids need not be chart types: BarFills also passes the sub-type of
// the three-dimensional column chart through it, so the numbers in a list have to be read with the
// value being tested.
bool LegendHitChartIs(long type, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (type == id) return true;
    return false;
}

// The toolbox calls used here take the 16-bit Rect, while the chart keeps its legend rectangles in
// longs. The casts keep a coordinate unchanged only within -32768 to 32767, which a legend inside
// a window's drawing area has to satisfy.
Rect LegendHitRectOf(const longRect& r)
{
    return Rect{static_cast<int16_t>(r.top), static_cast<int16_t>(r.left), static_cast<int16_t>(r.bottom),
                static_cast<int16_t>(r.right)};
}

// A selection list of the active chart with its size, owned.
struct LegendHitList {
    // Held as an array, so it is released with delete[]. Functions that must hand the raw pointer
    // to a viewer call take it out with release() first and put the resulting pointer back with
    // reset().
    std::unique_ptr<long[]> values;
    // Counts the values in the array, not the legend's entries. In a paired chart two values make
    // one entry, so a count of 6 means 3 entries.
    long count = 0;
};

LegendHitList LegendHitSelectionList(BXGraphicsViewerWindow* v, int list)
{
    LegendHitList l;
    l.values.reset(v->GetViewerToolsSelectionList(list, &l.count));
    // Without an array the count is forced to 0, so a caller may test either field and a loop up
    // to count never touches a null pointer.
    if (!l.values) l.count = 0;
    return l;
}

// Whether any of the first `count` line types draws a line: the line legends then draw
// their sample four items wide.
int LegendHitAnyLine(const uint8_t* types, long count)
{
    if (!types) return 0;
    // Type 25 is the one value taken as drawing no line: {25, 25} gives 0, while {25, 3} gives 1
    // at the second entry. The answer changes the width the hit test assumes for the samples, so
    // it has to be worked out over the same entries as the legend shows.
    for (long i = 0; i < std::min<long>(count, kLegendEntryCap); ++i)
        if (types[i] != 25) return 1;
    return 0;
}

// Translates a row on the screen into the index of its attributes. With the map {2, 0, 1}, a click
// on row 0 edits item 2 and one on row 2 edits item 1. Without a map, or with a position outside 0
// to 255, the position itself comes back, so a miss of -1 stays -1.
long LegendHitItemOf(long position, const uint8_t* map)
{
    if (!map) return position;
    return position >= 0 && position < kLegendEntryCap ? map[position] : position;
}

// Reads one attribute of a set that may lack the array altogether, in which case the fallback
// stands in. The item must not be negative, since the remainder of a negative number is negative
// in C++ and would index before the array.
template <typename T>
T LegendHitAt(const T* array, long item, T fallback)
{
    return array ? array[item % kLegendEntryCap] : fallback;
}

// The dialog constructors take char*, while the titles are string literals. The cast only
// satisfies the parameter type: writing through the resulting pointer would be undefined
// behaviour.
char* LegendHitTitle(const char* title) { return const_cast<char*>(title); }

} // namespace

// Hands out the addresses of the slots rather than the windows in them, so a caller can both
// inspect and change a slot; a slot may hold null. An editor slot added to LegendEntryEditors has
// to be added here as well, or code that walks this list will pass it by.
std::vector<BaseWindow**> ViewerDrawingLoop::LegendEntryEditorSlots()
{
    LegendEntryEditors& e = legendEntries;
    return {&e.line, &e.regression, &e.binaryScatter, &e.highLow, &e.logistic, &e.globalMarker, &e.localMarker,
            &e.nameList[0], &e.nameList[1], &e.fill, &e.fillAndOutline};
}

namespace {

// The building blocks of the rows, over one viewer and one click.
class LegendHitWorker {
public:
    // The chart and the editor slots are bound by reference into the viewer, so a worker must not
    // outlive it. One is built per click, runs once and is discarded; whatever an open editor
    // needs later is therefore left in the viewer's legendEntries. The point is in the window's
    // local coordinates.
    LegendHitWorker(BXGraphicsViewerWindow* viewer, Point point, int shiftHeld)
        : v(viewer), c(viewer->chart), e(viewer->legendEntries), where(point), shift(shiftHeld)
    {
    }

    void Run();

private:
    // Selects the dialog class and its slot. Both regression kinds open
    // LineObjectWithRegressionDialog in the same slot and differ in one extra constructor
    // argument, which the scatter kind passes as 1.
    enum class EditorKind { kLine, kRegression, kRegressionScatter };
    // A row that edits the line (and regression) entries of a series legend.
    struct LineRow {
        // Counted from 1, like every legend number in this class; the accessors below subtract 1
        // to index the chart's arrays.
        int legend = 1;
        int list = 0;
        LegendSetKind set = LegendSetKind::kSeries;
        int orderMap = -1;                  // an index of chart.orderMaps, -1 none
        EditorKind editor = EditorKind::kLine;
        int which = 1;                      // the regression editors' map selector
        // Copied to legendEntries.editedSet when an entry is hit. The double-axis rows use 2 for
        // the first legend and 1 for the second, so the number does not follow the legend's own
        // number.
        int editedSet = 1;
        const char* title3 = nullptr;
        const char* title10 = nullptr;
        void (BXGraphicsViewerWindow::*reorder)(long, long) = nullptr;
        // When false the editor receives a null map, although the click itself is still translated
        // through orderMap. Rows whose names are already in screen order need this, because a map
        // would reorder them a second time.
        bool multiItemMap = true;           // the order map goes to the editor
        // Decides where the entry count comes from: kPlain takes it from the selection list, kFont
        // takes 1 or 2 from pop-up 0, and kControl is fixed at a single entry and is the only form
        // that can run without a list.
        enum Form { kPlain, kFont, kControl } form = kPlain;
        bool namesOfXAndY = false;          // the ROC chart's two curves
        // Borrowed from the caller, with one pointer for each entry counted. The array has to stay
        // valid until DoLineRow returns, and the caller frees what it allocated.
        char** names = nullptr;             // the entries' own names, else the list's variables'
    };
    // Only kMissed means that the click touched neither a sample nor a draggable text, and it
    // alone lets the double-axis rows go on to their second legend. kEnded covers a missing list,
    // no entries and an editor that could not be created.
    enum class Outcome { kOpened, kDragged, kMissed, kEnded };

    int CheckBox(int n) { return v->GetPallettesCheckBoxValue(n); }
    int PopUp(int n) { return v->GetPallettesPopupMenuValue(n); }
    // A legend counts as enabled only if legends are on for the chart and this one is shown.
    // TextDrag checks this itself, so its callers need not.
    bool LegendEnabled(int legend) { return c.legendOn && c.legendShown[legend - 1]; }
    longRect* LegendRect(int legend) { return &c.legendRect[legend - 1]; }
    long ItemSize(int legend) { return c.legendItemSize[legend - 1]; }
    bool InsideLegend(int legend)
    {
        const Rect r = LegendHitRectOf(*LegendRect(legend));
        return PtInRect(where, &r);
    }
    // The bound protects the 146-element mode array: a type outside 0 to 145 reads as off instead
    // of running past the end.
    bool Flag(long type) { return type >= 0 && type < 146 && e.globalMarkerMode[type]; }
    bool MarkerGate();

    // A caller that has already built its list passes it as prepared, which replaces the lookup
    // through row.list. The divisor is the number of list values that make one legend entry.
    Outcome DoLineRow(const LineRow& row, LegendHitList* prepared = nullptr, long divisor = 1);
    void PairedLines();
    void SpiderLines();
    void KaplanMeierCurves();
    void GeochemicalSpiderLines();
    void LinesOfObjectsInTheNameOrder(LineRow row);
    void LogisticCurves();
    void HighLowLines();
    ColorPatternObjectDialog* OpenTheFillEditor(RGBColor* colours, int16_t* patterns, uint8_t* used, long item,
                                                bool ignorePatterns);
    const char* NameInNameOrder(long position, long count, const long* variables, SearchableBxNamedObjectList* names,
                                bool objects);
    long ObjectAtEntry(long position) const;
    void BarFills();
    void BoxFills(long count, const long* variables, SearchableBxNamedObjectList* names, const char* outlineCaption);
    const char* BoxOutlineCaption();
    void GroupedBoxes();
    void PieFills(int list, long storedCount);
    void ThematicColours();
    void StereogramContourLevels();
    int TextDrag(int legend, long count, bool lineLegend, int anyLine, bool unpatch,
                 void (BXGraphicsViewerWindow::*reorder)(long, long));
    void Names(BaseLegendDialog* d, const long* variables, long count);
    void SourceNames(BaseLegendDialog* d, SearchableBxNamedObjectList* names, long count);
    bool Keep(BaseLegendDialog* d, BaseWindow** slot);
    void Show(BaseWindow* d, int legend) { v->OpenTheLegendEditor(d, legend); }
    void EnableRegression(LineObjectWithRegressionDialog* d);

    void DataSourceMarkers();
    void LocalMarkerGroups();
    bool OpenTheScatterEditor(long item, long position, long count, RGBColor colour, int number, int size,
                              const uint8_t* map, bool local, SearchableBxNamedObjectList* names);
    void OpenTheNameList(int slot, const char* title, const char* column, SearchableBxNamedObjectList* names,
                         long count, const uint8_t* order, bool readOnly);

    BXGraphicsViewerWindow* v;
    TheViewersSwapSpace& c;
    BXGraphicsViewerWindow::LegendEntryEditors& e;
    Point where;
    int shift;
};

// Takes over the new editor. On success the slot owns it and the caller goes on to fill and show
// it; on failure the object is deleted here and the caller must not touch it again. The old editor
// is deleted only after the new one has proved usable, so a failed attempt leaves the open editor
// and its slot as they were.
bool LegendHitWorker::Keep(BaseLegendDialog* d, BaseWindow** slot)
{
    if (!d) return false;
    // Construction can succeed while the window behind it does not. Without this test the callers
    // would go on to fetch a dialog reference and set titles on an editor that has no window.
    if (!d->WasWindowCreationSuccessful()) {
        delete d;
        return false;
    }
    // One editor of a class at a time: a new click replaces the one still open.
    delete *slot;
    *slot = d;
    return true;
}

// Passes exactly count names, using null where there is no variable list, so that the k-th name
// stays with the k-th item. The variable numbers are absolute positions in the variable list.
// Callers give the names first and the attribute arrays afterwards.
void LegendHitWorker::Names(BaseLegendDialog* d, const long* variables, long count)
{
    SearchableBxNamedObjectList* list = c.dataView ? c.dataView->GetVariableList() : nullptr;
    for (long k = 0; k < count; ++k)
        d->ProvidingLegendItemName(list && variables ? list->GetPointerToTextAbsolutePos(static_cast<int32_t>(variables[k]))
                                                     : nullptr);
}

void LegendHitWorker::SourceNames(BaseLegendDialog* d, SearchableBxNamedObjectList* names, long count)
{
    // A list shorter than count yields null names for the rest instead of ending the loop, which
    // keeps the number of names equal to the number of items announced later.
    for (long k = 0; k < count; ++k)
        d->ProvidingLegendItemName(names && k < names->Howmany() ? names->GetPointerToTextAbsolutePos(static_cast<int32_t>(k))
                                                                : nullptr);
}

void LegendHitWorker::EnableRegression(LineObjectWithRegressionDialog* d)
{
    const Curve_Fit_Parameters& fit = c.curveFit;
    // The second belt is offered only if the fit, the belt and the second belt are all on: with
    // the fit on and the belt off, the last argument is 0 even when showSecondBelt is set.
    d->EnableDisableAsNeeded(fit.curveFitOn, fit.showBelt, fit.curveFitOn && fit.showBelt && fit.showSecondBelt);
}

// The text of an entry dragged over the other entries' texts; the drop reorders.
int LegendHitWorker::TextDrag(int legend, long count, bool lineLegend, int anyLine, bool unpatch,
                              void (BXGraphicsViewerWindow::*reorder)(long, long))
{
    // Rows that cannot be reordered leave the member pointer null, so a click on their text ends
    // here with 0, just like a click beside the text. A return of 1 means that the click was on a
    // text, whether or not anything moved.
    if (!reorder || !LegendEnabled(legend)) return 0;
    long position = -1;
    // The line variant also needs anyLine, since the width of the samples decides where the texts
    // begin. The array that comes back holds the text rectangles and belongs to this function:
    // both exits after this point release it.
    Rect* rects = lineLegend ? IsPointInsideALegendTextItemOfALineDiagramReturnAllRects(
                                   where, count, LegendRect(legend), &position, ItemSize(legend), anyLine)
                             : IsPointInsideALegendTextItemReturnAllRects(where, count, LegendRect(legend), &position,
                                                                          ItemSize(legend));
    if (!rects) return 0;
    // A drag needs the button that made the click still down: a click whose button is
    // already up (a scripted or menu-made one) drops nowhere, which moves nothing, and the
    // tracking would wait for a release that never comes.
    if (!StillDown()) {
        delete[] rects;
        return 1;
    }
    // Stays -1 unless the tracking reports a target. The reorder function is called afterwards in
    // either case, so each function used here has to accept -1 as a drop that moves nothing.
    long drop = -1;
    // Black is the highlight when there is no application object or no preferences to read the
    // selection colour from.
    RGBColor highlight{0, 0, 0};
    if (TheGlobalApplicationClass && TheApplicationPreferenceRecords()->GetTheApplicationPreferences())
        highlight = TheApplicationPreferenceRecords()->GetTheApplicationPreferences()->selectedObjectColor;
    Rect bounds = LegendHitRectOf(*LegendRect(legend));
    v->TrackMoveRectPassiveOverTargetRects(where, rects, count, position, &bounds, &drop, &highlight);
    // The fill and box legends ask for this and the line legends do not. It has to come before the
    // reorder, which then works on the legends without the linked variable data patched in.
    if (unpatch) v->UnPatchTheLegendsWithRespectToHotLinkedVariableData();
    (v->*reorder)(position, drop);
    delete[] rects;
    v->InvalidateDrawingArea();
    return 1;
}

// Carries out one line row from start to end: count the entries, hit-test them, turn the row into
// an item, gather that item's attributes, build the editor, add the data of all entries, adjust
// the captions and show it. The result tells the caller whether a second legend is still worth
// trying.
LegendHitWorker::Outcome LegendHitWorker::DoLineRow(const LineRow& row, LegendHitList* prepared, long divisor)
{
    LegendHitList own;
    if (!prepared) own = LegendHitSelectionList(v, row.list);
    LegendHitList& list = prepared ? *prepared : own;
    // The control form passes even without a list, because its count is set to 1 below and names
    // are read from the list only for more than one entry.
    if (!list.values && row.form != LineRow::kControl) return Outcome::kEnded;
    // With 7 values and a divisor of 2 the count is 3, the odd value being dropped; 600 single
    // values are cut to 256. The inner max keeps a divisor of 0 from dividing by zero.
    long count = std::min<long>(list.count / std::max<long>(divisor, 1), kLegendEntryCap);
    // The list still had to exist to get here, but its length is ignored: value 1 of the pop-up
    // gives one curve, and any other value gives two.
    if (row.form == LineRow::kFont) count = PopUp(0) == 1 ? 1 : 2;
    if (row.form == LineRow::kControl) count = 1;
    if (count <= 0) return Outcome::kEnded;
    const LegendLineSet set = LegendLineSetOf(v, row.set);
    const int anyLine = LegendHitAnyLine(set.type, count);
    long position = -1;
    IsPointInsideALegendItemOfALineDiagram(where, count, LegendRect(row.legend), &position, ItemSize(row.legend), anyLine);
    // A miss of the line samples may still be a click on an entry's text, so the drag is tried
    // before the row reports a miss. The order matters to double-axis charts, where a drag in the
    // first legend must not fall through to the second.
    if (position < 0) {
        if (TextDrag(row.legend, count, true, anyLine, false, row.reorder)) return Outcome::kDragged;
        return Outcome::kMissed;
    }
    uint8_t* map = row.orderMap >= 0 ? c.orderMaps[row.orderMap] : nullptr;
    // The two numbers part here: position remains the row on the screen and is what the editor is
    // told to select, while item indexes the attribute arrays. The control chart edits entry 0
    // whichever of its samples was clicked.
    const long item = row.form == LineRow::kControl ? 0 : LegendHitItemOf(position, map);
    // The editor stays open after this worker is gone, so what it edits is recorded in the
    // viewer's legendEntries. The unreduced item is stored; only the array accesses below use the
    // remainder.
    e.editedItem = static_cast<int32_t>(item);
    e.editedSet = row.editedSet;
    const long s = item % kLegendEntryCap;
    RGBColor black{0, 0, 0};
    // Local copies, so that the editor can be given addresses without pointing into the chart's
    // arrays. A set that lacks one of these arrays still yields a usable value: black for colours,
    // 255 for thickness, 1 for type and 0 for the rest.
    RGBColor line = LegendHitAt(set.line, s, black), marker = LegendHitAt(set.marker, s, black);
    const int number = LegendHitAt<int16_t>(set.number, s, 0);
    SymbolMod* symbol = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetSymbol(number) : nullptr;
    const int size = LegendHitAt<int8_t>(set.size, s, 0), thickness = LegendHitAt<uint8_t>(set.thickness, s, 255),
              type = LegendHitAt<uint8_t>(set.type, s, 1), shown = LegendHitAt<uint8_t>(set.shown, s, 0);
    // The hit has already been translated at this point. The map is passed on only so that the
    // editor can arrange its own list, which rows with names in screen order must not have done
    // again.
    unsigned char* pointer = row.multiItemMap ? map : nullptr;
    // The set keeps sizes as signed bytes while the editors take char*. Both are one byte wide, so
    // the cast changes only the type and the editor sees the same values.
    auto* markerSizes = reinterpret_cast<char*>(set.size);
    BaseLegendDialog* dialog = nullptr;
    if (row.editor == EditorKind::kLine) {
        LineObjectDialog* d = nullptr;
        char* title = LegendHitTitle("Define Attributes");
        if (row.form == LineRow::kFont) {
            d = new (std::nothrow) LineObjectDialog(v, &line, &marker, symbol, number, size, thickness, type, shown,
                                                    title, v->mirrors.rocFont);
        } else if (row.form == LineRow::kControl) {
            // The control limits (entry 255), the centre line (254) and the three zones.
            const LegendRegressionSet r = LegendRegressionSetOf(v, LegendSetKind::kSeries);
            // The fixed lines of a control chart have no entries of their own, so they live at the
            // top end of the shared arrays. The three zone colours are taken in the same way from
            // slots 255, 254 and 253 of the regression set's second belt.
            d = new (std::nothrow) LineObjectDialog(
                v, &line, &marker, symbol, number, size, thickness, type, shown, title, &set.line[255],
                set.type[255], set.thickness[255], &set.line[254], set.type[254], set.thickness[254],
                &r.beltSecond[255], &r.beltSecond[254], &r.beltSecond[253]);
        } else {
            d = new (std::nothrow) LineObjectDialog(v, &line, &marker, symbol, number, size, thickness, type, shown,
                                                    title);
        }
        if (!Keep(d, &e.line)) return Outcome::kEnded;
        if (row.namesOfXAndY && count == 2 && c.picks[0] >= 0 && c.picks[2] >= 0) {
            const long xy[2] = {c.picks[0], c.picks[1]};
            Names(d, xy, 2);
            d->ProvidingMultiItemData(set.line, set.marker, set.number, markerSizes, set.thickness, set.type, set.shown,
                                      count, position, nullptr);
        } else if (count > 1 && !row.namesOfXAndY) {
            // The row's own names win over the names of the list's variables. Either way one name
            // per entry is given before the arrays, and a single entry gets neither, since the
            // constructor already received all it needs.
            if (row.names)
                for (long k = 0; k < count; ++k) d->ProvidingLegendItemName(row.names[k]);
            else
                Names(d, list.values.get(), count);
            d->ProvidingMultiItemData(set.line, set.marker, set.number, markerSizes, set.thickness, set.type, set.shown,
                                      count, position, pointer);
        }
        dialog = d;
    } else {
        // The regression attributes come from the same set kind as the line attributes and are
        // read at the same slot s, so the curve and its fit always belong to the same entry.
        const LegendRegressionSet r = LegendRegressionSetOf(v, row.set);
        RGBColor rc = LegendHitAt(r.colour, s, black), belt = LegendHitAt(r.belt, s, black),
                 beltSecond = LegendHitAt(r.beltSecond, s, black);
        const int rt = LegendHitAt<uint8_t>(r.thickness, s, 255), rtype = LegendHitAt<uint8_t>(r.type, s, 1),
                  bt = LegendHitAt<uint8_t>(r.beltThickness, s, 255), btype = LegendHitAt<uint8_t>(r.beltType, s, 1),
                  bflag = LegendHitAt<uint8_t>(r.flag, s, 0);
        LineObjectWithRegressionDialog* d =
            row.editor == EditorKind::kRegressionScatter
                ? new (std::nothrow) LineObjectWithRegressionDialog(v, &line, &marker, symbol, number, size, thickness,
                                                                    type, shown, &rc, rt, rtype, bt, btype, &belt,
                                                                    &beltSecond, bflag,
                                                                    LegendHitTitle("Define Attributes"), 1)
                : new (std::nothrow) LineObjectWithRegressionDialog(v, &line, &marker, symbol, number, size, thickness,
                                                                    type, shown, &rc, rt, rtype, bt, btype, &belt,
                                                                    &beltSecond, bflag,
                                                                    LegendHitTitle("Define Attributes"));
        if (!Keep(d, &e.regression)) return Outcome::kEnded;
        if (count > 1) {
            Names(d, list.values.get(), count);
            // All entries go in together with the clicked position, so the editor can switch
            // between them. row.which tells it which of the two line order maps applies: 1
            // normally and 2 for the second legend of a double-axis chart.
            d->ProvidingMultiItemData(set.line, set.marker, set.number, markerSizes, set.thickness, set.type, set.shown,
                                      r.colour, r.thickness, r.type, r.beltThickness, r.beltType, r.belt,
                                      r.beltSecond, r.flag, pointer, count, position, row.which);
        }
        dialog = d;
    }
    // The dialog reference is fetched only after Keep has confirmed the window. The captions are
    // set before the editor is shown, and an item whose title is null in the row keeps the
    // dialog's own text.
    DialogRef ref = dialog->GetfDialogPtr();
    if (row.title3) UDialogUtils::SetItemTitle(ref, 3, row.title3);
    if (row.title10) UDialogUtils::SetItemTitle(ref, 10, row.title10);
    if (row.form == LineRow::kFont) UDialogUtils::SetItemTitle(ref, 20, "Projected Test Values");
    if (row.form == LineRow::kControl) {
        UDialogUtils::SetItemTitle(ref, 15, "Control Limits");
        UDialogUtils::SetItemTitle(ref, 22, "Control Center Line");
        UDialogUtils::SetItemTitle(ref, 29, "WECO Zones / Westgard Zones");
    }
    Show(dialog, row.legend);
    // A plain line editor fails the cast and is left alone. For a regression editor the enabling
    // follows Show, the same order as in OpenTheScatterEditor.
    if (auto* r = dynamic_cast<LineObjectWithRegressionDialog*>(dialog)) EnableRegression(r);
    return Outcome::kOpened;
}

// The paired charts: each legend entry is a pair of picked variables.
void LegendHitWorker::PairedLines()
{
    LegendHitList list = LegendHitSelectionList(v, 0);
    if (!list.values) return;
    // The viewer call gets the address of the pointer and may leave another array there, so
    // ownership is let go first and taken again with reset(). If the unique_ptr kept the old
    // address, a replaced array would be deleted twice.
    long* values = list.values.release();
    v->ReProcessVlistWhichWeMustDisposeForPairedDiagram(&values, &list.count, CheckBox(2));
    list.values.reset(values);
    LineRow row;
    row.orderMap = BXGraphicsViewerWindow::kOrderMapLine;
    row.editor = EditorKind::kRegression;
    row.reorder = &BXGraphicsViewerWindow::MoveVariableObjectIndicesForCurrentLineDiagramSelection;
    // Two values make one entry, so a reprocessed list of 8 values gives 4 lines. If the call left
    // no array, DoLineRow ends at its own list test.
    DoLineRow(row, &list, 2);
}

// The Kaplan-Meier curves of summarised data: one per group of the selected variables,
// named by the group.
void LegendHitWorker::KaplanMeierCurves()
{
    long count = 0;
    char** names = v->CreateNameListForFullKaplanMeyer(&count);
    if (!names) return;
    LegendHitList groups;
    groups.values.reset(new (std::nothrow) long[static_cast<size_t>(std::max<long>(count, 1))]());
    groups.count = groups.values ? count : 0;
    LineRow row;
    row.set = LegendSetKind::kKaplanMeier;
    row.multiItemMap = false;
    row.names = names;
    row.title3 = "Survival Curve (Series Line)";
    row.title10 = "Add Marker to Series Line";
    DoLineRow(row, &groups);
    // The strings and the array that holds them belong to this function. DoLineRow returns
    // normally for every outcome, so this release is reached whether an editor was opened or not.
    for (long k = 0; k < count; ++k) delete[] names[k];
    delete[] names;
}

// The spider chart's outlines, one an object of the last drawing: the entry at position p
// is the object the name order map puts there, and a dragged entry moves in that map.
void LegendHitWorker::SpiderLines()
{
    LineRow row;
    row.set = LegendSetKind::kSpider;
    // Translates the clicked row for the attributes and is the map that a drag rearranges. The
    // editor does not receive it, because the helper names the entries by position and turns
    // multiItemMap off.
    row.orderMap = BXGraphicsViewerWindow::kOrderMapGeneral;
    row.title3 = "Spiral Line";
    row.title10 = "Add Marker to Spiral Line";
    row.reorder = &BXGraphicsViewerWindow::MoveVariableObjectIndicesForCurrentSpiderLineDiagramSelection;
    LinesOfObjectsInTheNameOrder(row);
}

// The geochemical spider's lines, one a row of the last drawing, named by their objects in
// the name order.
void LegendHitWorker::GeochemicalSpiderLines()
{
    LineRow row;
    row.set = LegendSetKind::kGeochemicalSpider;
    row.title3 = "Geospidergram Line";
    LinesOfObjectsInTheNameOrder(row);
}

// A line row over the drawer's entries, each named by the object the name order map puts
// at its position.
void LegendHitWorker::LinesOfObjectsInTheNameOrder(LineRow row)
{
    // The count comes from the drawing and not from the data, so the hit test works on the entries
    // that are on the screen. Nothing drawn, or no data view to name the objects, ends the click.
    const long count = std::min<long>(v->lineLegendEntryCount, kLegendEntryCap);
    if (count <= 0 || !c.dataView) return;
    std::vector<char*> names(static_cast<size_t>(count));
    // Entry k gets the name of the object that ObjectAtEntry finds for that position, so the names
    // are in screen order already. The vector holds borrowed pointers and only has to last through
    // the DoLineRow call below.
    for (long k = 0; k < count; ++k) names[static_cast<size_t>(k)] = const_cast<char*>(c.dataView->GetPointerToObjectName(ObjectAtEntry(k)));
    LegendHitList rows;
    // Zero-filled and used only to carry the count through DoLineRow's list checks; if the
    // allocation fails, the count becomes 0 and the row ends there.
    rows.values.reset(new (std::nothrow) long[static_cast<size_t>(count)]());
    rows.count = rows.values ? count : 0;
    row.multiItemMap = false;
    row.names = names.data();
    DoLineRow(row, &rows);
}

// The logistic curves: one per combination of the factors of list 2, all sharing the marker
// of the observed data (entry 255).
void LegendHitWorker::LogisticCurves()
{
    long count = 1;
    // Value 1 means a single curve and needs no list. Otherwise each factor doubles the number of
    // curves: 3 factors give 8, and 8 or more give 256, which also keeps the shift from growing
    // past the width of a long.
    if (PopUp(1) != 1) {
        LegendHitList factors = LegendHitSelectionList(v, 2);
        if (!factors.values || factors.count <= 0) return;
        // 2 to the power of the factor count, capped at the 256 entries a legend holds.
        count = factors.count >= 8 ? kLegendEntryCap : (1L << factors.count);
    }
    const LegendLineSet set = LegendLineSetOf(v, LegendSetKind::kSeries);
    long position = -1;
    IsPointInsideALegendItemOfALineDiagram(where, count, LegendRect(1), &position, ItemSize(1),
                                           LegendHitAnyLine(set.type, count));
    // There is no text drag in this legend, so anything but a hit on a sample ends here. Its
    // entries have no order map either, and the position serves directly as the item.
    if (position < 0) return;
    const long s = position % kLegendEntryCap;
    e.editedItem = static_cast<int32_t>(position);
    // The line belongs to the clicked curve, but the marker is the shared one in slot 255. Reading
    // the marker at s would show attributes that do not belong to the observed data.
    RGBColor line = set.line[s], marker = set.marker[255];
    auto* d = new (std::nothrow) LineObjectDialogForLogisticRegression(
        v, &line, set.thickness[s], set.type[s], LegendHitTitle("Define Attributes"), set.number[255], &marker,
        set.size[255]);
    if (!Keep(d, &e.logistic)) return;
    if (count > 1) {
        SearchableBxNamedObjectList* names = v->window.legendNames[0];
        // The name list may be shorter than the number of curves, or missing. The remaining
        // entries get the placeholder "A", so the editor still receives one name per curve.
        const long known = names ? names->Howmany() : 0;
        for (long k = 0; k < count; ++k)
            d->ProvidingLegendItemName(k < known ? names->GetPointerToTextAbsolutePos(static_cast<int32_t>(k))
                                                 : LegendHitTitle("A"));
        d->ProvidingMultiItemData(set.line, set.marker, set.number, reinterpret_cast<char*>(set.size), set.thickness,
                                  set.type, set.shown, count, position, nullptr);
    }
    Show(d, 1);
}

// The high-low and range charts: each entry a run of picked variables; the names are the
// second local-object list's.
void LegendHitWorker::HighLowLines()
{
    const long t = c.chartType;
    LegendHitList list = LegendHitSelectionList(v, 0);
    if (!list.values) return;
    long* values = list.values.release();
    // The divisor is the number of values in one entry: 3 for high-low, 4 for a range and 2 for
    // pairs. A reprocessed list of 12 values thus gives 4, 3 or 6 entries. It has to change
    // together with the reprocessing call, or the hit test would run over a wrong number of rows.
    long divisor = 3;
    if (t == bxHorizontalHighLowChartID || t == bxVerticalHighLowChartID) {
        if (PopUp(0) == 1) v->ReProcessVlistWhichWeMustDisposeForXYHighLowDiagram(&values, &list.count, 0);
        else v->ReProcessVlistWhichWeMustDisposeForXYRangeDiagram(&values, &list.count, 0), divisor = 4;
    } else if (PopUp(0) == 1) {
        v->ReProcessVlistWhichWeMustDisposeForPairedDiagram(&values, &list.count, 0);
        divisor = 2;
    } else {
        v->ReProcessVlistWhichWeMustDisposeForXYHighLowDiagram(&values, &list.count, 0);
    }
    list.values.reset(values);
    // The reprocessing call may have left no array, so the list is tested again here and not only
    // after the first fetch.
    if (!list.values) return;
    const long count = std::min<long>(list.count / divisor, kLegendEntryCap);
    if (count <= 0) return;
    const LegendLineSet set = LegendLineSetOf(v, LegendSetKind::kSeries);
    uint8_t* map = c.orderMaps[BXGraphicsViewerWindow::kOrderMapLine];
    SearchableBxNamedObjectList* names = c.localMarkers[1];
    long position = -1;
    IsPointInsideALegendItemOfALineDiagram(where, count, LegendRect(1), &position, ItemSize(1),
                                           LegendHitAnyLine(set.type, count));
    if (position >= 0) {
        const long item = LegendHitItemOf(position, map);
        const long s = item % kLegendEntryCap;
        e.editedItem = static_cast<int32_t>(item);
        RGBColor line = set.line[s];
        auto* d = new (std::nothrow) LineObjectDialogForHighLowAndMeanLine(v, &line, set.thickness[s], set.type[s],
                                                                         LegendHitTitle("Define Attributes"));
        if (!Keep(d, &e.highLow)) return;
        if (count > 1) {
            // The names go by item, as the legend's own: the editor shows row p as the item
            // the order map puts there (names taken through the map as well would label each
            // row with another entry's name).
            const long known = names ? names->Howmany() : 0;
            for (long k = 0; k < count; ++k)
                d->ProvidingLegendItemName(k < known ? names->GetPointerToTextAbsolutePos(static_cast<int32_t>(k)) : nullptr);
            d->ProvidingMultiItemData(set.line, set.thickness, set.type, count, position, map);
        }
        Show(d, 1);
        return;
    }
    // A click that missed every sample reaches this point. Instead of dragging a text, this legend
    // opens an editable list of its item names, provided that the legend is shown and has names.
    if (!LegendEnabled(1) || !names) return;
    e.nameListSelector = 1;
    e.firstLegend = 1;
    OpenTheNameList(0, "Edit Legend Text Items", "Item Name", names, count, map, false);
}

// The fill legends. A hit opens the fill editor of the entry (with, for more than one entry,
// every entry's name and fill); a click on an entry's text drags it to a new place.
ColorPatternObjectDialog* LegendHitWorker::OpenTheFillEditor(RGBColor* colours, int16_t* patterns, uint8_t* used,
                                                             long item, bool ignorePatterns)
{
    // Opens the editor for one entry but neither names the others nor shows the window; the caller
    // does both, after testing for null. Null means that the editor could not be made, and nothing
    // has been added to the slot then.
    const long s = item % kLegendEntryCap;
    RGBColor colour = colours[s];
    auto* d = new (std::nothrow) ColorPatternObjectDialog(v, &colour, patterns[s], used[s],
                                                          LegendHitTitle("Define Fill Attributes"),
                                                          v->ShouldWeUseQuartzForGraphics());
    if (!Keep(d, &e.fill)) return nullptr;
    if (ignorePatterns) d->MakeDialogIgnorePatterns(1);
    return d;
}

// The object a legend entry of objects stands for. A pie or spider chart draws only its
// complete rows, in the name order, and keeps the objects it drew: entry p is the p-th of
// them. Others draw every object: entry p is the one the name order map puts there.
long LegendHitWorker::ObjectAtEntry(long position) const
{
    const BXGraphicsViewerWindow::DragState& drawn = v->dragging;
    // If the drawing kept objects {4, 7, 9}, entry 1 stands for object 7, because the incomplete
    // rows between them have no entry. Before such a drawing exists, or past its end, the name
    // order map below answers instead.
    if (LegendHitChartIs(c.chartType, {13, 32, 101, 102, 120, 121}) && drawn.pieObjects && position >= 0 &&
        position < drawn.pieObjectCount)
        return drawn.pieObjects[position];
    return c.orderMaps[BXGraphicsViewerWindow::kOrderMapGeneral][position % kLegendEntryCap];
}

// The names of a fill legend are shown in the chart's name order: position i names the
// entry at name order map[i].
const char* LegendHitWorker::NameInNameOrder(long position, long count, const long* variables,
                                             SearchableBxNamedObjectList* names, bool objects)
{
    // With the order map {1, 0}, position 0 is labelled with the second name. The sources are
    // tried in a fixed order: a ready name list, then objects, then variables. An index beyond the
    // chosen list gives null and not a neighbour's name.
    const long k = c.orderMaps[BXGraphicsViewerWindow::kOrderMapGeneral][position % kLegendEntryCap];
    if (names) return k < names->Howmany() ? names->GetPointerToTextAbsolutePos(static_cast<int32_t>(k)) : nullptr;
    if (!c.dataView) return nullptr;
    // The position is passed and not k, because ObjectAtEntry applies the order map itself.
    // Passing k would send the index through the map twice.
    if (objects) return c.dataView->GetPointerToObjectName(ObjectAtEntry(position));
    return variables && k < count ? c.dataView->GetPointerToVariableName(variables[k]) : nullptr;
}

// Bars, columns, areas and the three-dimensional histogram; for the bars
// with lines over them (105 to 108) the second legend edits those lines.
void LegendHitWorker::BarFills()
{
    using V = BXGraphicsViewerWindow;
    const long t = c.chartType;
    LegendHitList list = LegendHitSelectionList(v, 0);
    if (!list.values) return;
    const long count = std::min<long>(list.count, kLegendEntryCap);
    if (count <= 0) return;
    long position = -1;
    // The position is the row on the screen. A hit opens an editor; a miss goes on to the text
    // drag and then, for types 105 to 108, to the second legend.
    IsPointInsideALegendItemExact(where, count, LegendRect(1), &position, ItemSize(1));
    if (position >= 0) {
        if (t == bx3DHistogramID && !LegendEnabled(1)) return;
        // This is the only use of the shift key in the worker: on a three-dimensional histogram it
        // opens the transparency of the clicked variable in place of its fill.
        if (t == bx3DHistogramID && shift) {
            e.editedItem = static_cast<int32_t>(position);
            V::LegendEditors& l = v->legendEditors;
            // Unlike the editors that go through Keep, an open transparency dialog is left in
            // place and the new click does nothing. The value being edited is started from the
            // stored percentage only when a new dialog is due.
            if (l.transparency) return;
            l.pendingTransparency = c.boxPercent[position % kLegendEntryCap];
            char title[] = "Define Transparency for Variable";
            auto* d = new (std::nothrow) TransparencyDialog(v, l.pendingTransparency, title);
            if (!d) return;
            l.transparency = d;
            Show(d, 1);
            return;
        }
        // Only the waterfall area chart sends the click through the line order map. In the other
        // charts the row is the index of the fill, although the names are still looked up in the
        // name order.
        const long item =
            t == bx_WaterFallAreaSeriesDiagram ? LegendHitItemOf(position, c.orderMaps[V::kOrderMapLine]) : position;
        e.editedItem = static_cast<int32_t>(item);
        ColorPatternObjectDialog* d = OpenTheFillEditor(c.barFillColour, c.barFillPattern, c.barSeriesByte, item,
                                                        t == bx_WaterFallAreaSeriesDiagram || t == bx3DHistogramID);
        if (!d) return;
        if (count > 1) {
            for (long k = 0; k < count; ++k)
                d->ProvidingLegendItemName(const_cast<char*>(NameInNameOrder(k, count, list.values.get(), nullptr, false)));
            // An item taken from the map can lie beyond the entries handed over: with 3 entries
            // and item 5, the clicked position is selected instead, so the editor never starts on
            // a row it does not have. The map argument is null because the names are in order
            // already.
            d->ProvidingMultiItemData(c.barFillColour, reinterpret_cast<unsigned short*>(c.barFillPattern),
                                      c.barSeriesByte, count, item < count ? item : position, nullptr);
        }
        Show(d, 1);
        return;
    }
    if (t == bx3DHistogramID) {
        const int sub = v->threeDColumnSubType;
        // The three-dimensional histogram allows a drag only for these column sub-types. For the
        // others a click on the text does nothing, and no second legend is tried in either case.
        if (LegendHitChartIs(sub, {1, 4, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18}))
            TextDrag(1, count, false, 0, true, &V::MoveVariableObjectIndicesForCurrentSelection);
        return;
    }
    // The reorder function has to match the map the chart uses: the waterfall area chart follows
    // the line order, the others follow the fill order. A drag that began here ends the click, so
    // the second legend is not tested for the same point.
    if (TextDrag(1, count, false, 0, true,
                 t == bx_WaterFallAreaSeriesDiagram ? &V::MoveVariableObjectIndicesForCurrentLineDiagramSelection
                                                    : &V::MoveVariableObjectIndicesForCurrentSelection))
        return;
    if (!LegendHitChartIs(t, {105, 106, 107, 108})) return;
    LineRow row;
    row.legend = 2;
    // The lines over the bars are the variables of list 1, while the fills of the first legend
    // come from list 0. The row uses the series set by default and the line order map set next.
    row.list = 1;
    row.orderMap = V::kOrderMapLine;
    row.editor = EditorKind::kRegression;
    row.which = 1;
    row.editedSet = 1;
    row.reorder = &V::MoveVariableObjectIndicesForCurrentLineDiagramSelection;
    DoLineRow(row);
}

// Boxes drawn with a fill and an outline.
void LegendHitWorker::BoxFills(long count, const long* variables, SearchableBxNamedObjectList* names,
                               const char* outlineCaption)
{
    count = std::min<long>(count, kLegendEntryCap);
    if (count <= 0) return;
    long position = -1;
    IsPointInsideALegendItemExact(where, count, LegendRect(1), &position, ItemSize(1));
    if (position < 0) {
        TextDrag(1, count, false, 0, true, &BXGraphicsViewerWindow::MoveVariableObjectIndicesForCurrentBoxEtcSelection);
        return;
    }
    const long s = position % kLegendEntryCap;
    e.editedItem = static_cast<int32_t>(position);
    // Fill and outline are kept in separate arrays under the same slot, and the editor gets copies
    // of both. The flag arrays are passed with index 1 before index 0 here and again in the
    // multi-item call, and the two calls must agree.
    RGBColor fill = c.boxColour[s], outline = c.boxOutlineColour[s];
    auto* d = new (std::nothrow) ColorPatternAndLineObjectDialog(
        v, &fill, c.boxFillPattern[s], c.boxByte[s], c.boxFlags[1][s], c.boxFlags[0][s], &outline,
        LegendHitTitle("Define Attributes"), v->ShouldWeUseQuartzForGraphics());
    if (!Keep(d, &e.fillAndOutline)) return;
    if (count > 1) {
        // A group list takes precedence over variable numbers. The grouped charts pass null for
        // variables and rely on this branch.
        if (names) SourceNames(d, names, count);
        else Names(d, variables, count);
        d->ProvidingMultiItemData(c.boxColour, reinterpret_cast<unsigned short*>(c.boxFillPattern), c.boxByte,
                                  c.boxFlags[1], c.boxFlags[0], c.boxOutlineColour, count, position, nullptr);
    }
    UDialogUtils::SetStaticItemTextWithCString(d->GetfDialogPtr(), 8, outlineCaption);
    Show(d, 1);
}

// The caption of the box editor's outline by what the box chart draws (pop-up 0).
const char* LegendHitWorker::BoxOutlineCaption()
{
    switch (PopUp(0)) {
    case 1:
    case 2: return "Whisker & Outline of Box";
    case 3:
    case 4: return "Outline of Box";
    case 13: return "Outline of Diamond";
    default: return "Outline of Bar";
    }
}

// The grouped box charts, whose legend lists the groups; drawn as lines (high-low
// and mean lines) for some of their forms.
void LegendHitWorker::GroupedBoxes()
{
    const long t = c.chartType;
    SearchableBxNamedObjectList* groups = v->window.legendNames[1];
    const int form = PopUp(0);
    // These forms draw lines and not boxes, so the legend has line samples and needs the line hit
    // test. The three-way chart is excluded because its pop-up does not select such a form; it is
    // handled as bars below.
    if (t != bx_3_Way_MeanBarChart && LegendHitChartIs(form, {9, 10, 11, 12, 14})) {
        const long count = groups ? std::min<long>(groups->Howmany(), kLegendEntryCap) : 0;
        if (count <= 0) return;
        const LegendLineSet set = LegendLineSetOf(v, LegendSetKind::kSeries);
        long position = -1;
        IsPointInsideALegendItemOfALineDiagram(where, count, LegendRect(1), &position, ItemSize(1),
                                               LegendHitAnyLine(set.type, count));
        // This line legend offers no text drag, unlike the box legend reached at the end of the
        // function through BoxFills.
        if (position < 0) return;
        const long s = position % kLegendEntryCap;
        e.editedItem = static_cast<int32_t>(position);
        RGBColor line = set.line[s];
        auto* d = new (std::nothrow) LineObjectDialogForHighLowAndMeanLine(v, &line, set.thickness[s], set.type[s],
                                                                         LegendHitTitle("Define Attributes"));
        if (!Keep(d, &e.highLow)) return;
        if (count > 1) {
            SourceNames(d, groups, count);
            d->ProvidingMultiItemData(set.line, set.thickness, set.type, count, position, nullptr);
        }
        DialogRef ref = d->GetfDialogPtr();
        // The dialog is the one made for high-low and mean lines, so its captions are replaced
        // before it is shown to suit a group's line.
        UDialogUtils::SetItemTitle(ref, 3, "Line Properties");
        UDialogUtils::SetStaticItemTextWithCString(ref, 6, "Type:");
        Show(d, 1);
        return;
    }
    if (t == bx_3_Way_MeanBarChart) {
        LegendHitList list = LegendHitSelectionList(v, 0);
        if (!list.values) return;
        BoxFills(list.count, list.values.get(), nullptr, "Outline of Bar");
        return;
    }
    if (groups) BoxFills(groups->Howmany(), nullptr, groups, BoxOutlineCaption());
}

// Pies and glyphs, whose entries are objects or variables.
void LegendHitWorker::PieFills(int list, long storedCount)
{
    const long t = c.chartType;
    LegendHitList variables;
    long count = storedCount;
    // A negative stored count asks for the entries to be counted from the selection list, which
    // also supplies the variables for the names. A count of 0 or more is used as it stands, and
    // the variable list then stays empty.
    if (count < 0) {
        variables = LegendHitSelectionList(v, list);
        if (!variables.values) return;
        count = variables.count;
    }
    count = std::min<long>(count, kLegendEntryCap);
    if (count <= 0) return;
    long position = -1;
    IsPointInsideALegendItemExact(where, count, LegendRect(1), &position, ItemSize(1));
    if (position < 0) {
        TextDrag(1, count, false, 0, true, &BXGraphicsViewerWindow::MoveVariableObjectIndicesForCurrentSelectionPieVersion);
        return;
    }
    // With the objects' own colours (check box 0) a hit recolours the object the entry
    // stands for, picked from the viewer's marker colours.
    const bool objectColours = LegendHitChartIs(t, {13, 101, 102, 32, 120, 121}) && CheckBox(0);
    const BXGraphicsViewerWindow::DragState& drawn = v->dragging;
    // All three conditions are needed: the check box, the objects of the last drawing and a
    // position among them. If one fails, the click goes on to the ordinary fill editor for the
    // entry.
    if (objectColours && drawn.pieObjects && position < drawn.pieObjectCount) {
        ApplicationMessageHub* app = TheApplicationMessageHub();
        RGBColor* palette = app ? app->GetPointerToViewersMarkerColorPalette() : nullptr;
        if (!palette) return;
        // The objects are copied before the picker runs its event loop, in which the chart may be
        // drawn again. The position then still refers to the objects as they were at the click,
        // even if the drawing has replaced its own array.
        std::vector<long> objects(drawn.pieObjects, drawn.pieObjects + drawn.pieObjectCount);
        // The picker should open on the object's present colour, found as the closest entry of the
        // marker palette. If the object cannot be fetched, the legend position serves as a
        // starting cell.
        long current = position;
        if (c.dataView)
            if (ObjectParameters* object = c.dataView->GetObject(objects[static_cast<size_t>(position)])) {
                RGBColor colour = GetObjectSymbolColor(object);
                current = app->FindBestMatchInViewersMarkerColorPalette(&colour);
            }
        RGBColor picked{0, 0, 0};
        if (!v->PickALegendColourFromTable(where, t == bxPieNew3D_BS_ID || t == bxDonutNew3D_BS_ID ? 7 : 6, palette,
                                           current, &picked))
            return;
        v->SetColorForTheReferencedObjectInThisList(objects.data(), static_cast<long>(objects.size()), position,
                                                    &picked);
        // The kind is recorded before the message is sent, so it is already in place for anything
        // that reacts to the change. ThematicColours uses the same order when it recolours
        // objects.
        e.pendingChangeKind = 3;
        app->ObjectPropertiesChangedByViewer(v, c.dataView, 1);
        return;
    }
    e.editedItem = static_cast<int32_t>(position);
    // The wind rose's first class stands for calm air: a hit on it shows the next class.
    const long shown = t == bxWindRoseFrequencyDiagram && position == 0 ? 1 : position;
    ColorPatternObjectDialog* d = OpenTheFillEditor(c.pieSliceColour, c.pieFillPattern, c.pieSeriesByte, shown, true);
    if (!d) return;
    if (count >= 2) {
        SearchableBxNamedObjectList* classes = t == bxWindRoseFrequencyDiagram ? v->window.legendNames[2] : nullptr;
        if (classes) d->SetFirstItemIsDisabled(1);
        // These types list variables. For the others the names come from the wind rose's classes
        // if there are any, and otherwise from the objects; NameInNameOrder receives that choice
        // in its last two arguments.
        const bool ofVariables = LegendHitChartIs(t, {14, 112, 113, 117, 123, 124, 142, 125, 126});
        for (long k = 0; k < count; ++k)
            d->ProvidingLegendItemName(const_cast<char*>(
                NameInNameOrder(k, count, variables.values.get(), classes, !ofVariables && !classes)));
        d->ProvidingMultiItemData(c.pieSliceColour, reinterpret_cast<unsigned short*>(c.pieFillPattern),
                                  c.pieSeriesByte, count, position, nullptr);
    }
    Show(d, 1);
}

// The thematic map's colour groups: a hit picks a new colour for the group from the map's
// colour table and gives it to every variable (pop-up 10) or object (11) of the old colour;
// a click beside the entries lists the groups' names to edit and reorder.
// The contoured stereogram's levels: each entry's colour is the entry of the z-map palette
// its level is drawn in, picked from that palette.
void LegendHitWorker::StereogramContourLevels()
{
    // The slider value is cut to a whole number, so 7.9 gives 7 levels. Zero or fewer levels, or
    // no palette, ends the click before the hit test.
    const long levels = static_cast<long>(c.sliderSettings[kStereoContourLevelsSlider]);
    ApplicationMessageHub* app = TheApplicationMessageHub();
    RGBColor* table = app ? app->GetPointerToViewersZmapColorPalette() : nullptr;
    if (levels <= 0 || !table) return;
    long position = -1;
    IsPointInsideALegendItem(where, std::min<long>(levels, kLegendEntryCap), LegendRect(1), &position, ItemSize(1));
    if (position < 0) return;
    RGBColor picked{0, 0, 0};
    if (!v->PickALegendColourFromTable(where, 5, table, position, &picked)) return;
    // The palette is changed in place through the pointer the application handed out, so it is not
    // only this legend that sees the new colour. PickALegendColourFromTable has already
    // invalidated the drawing area by the time it returns.
    table[position % kLegendEntryCap] = picked;
}

// Entries are addressed by position, without an order map. Three things can follow a click: a new
// colour for the entry, the list of group names for a click elsewhere inside the legend, or
// nothing for a click outside it.
void LegendHitWorker::ThematicColours()
{
    SearchableBxNamedObjectList* names = v->mirrors.groupNames;
    const long count = names ? std::min<long>(names->Howmany(), kLegendEntryCap) : 0;
    if (count <= 0 || !c.dataView) return;
    long position = -1;
    IsPointInsideALegendItem(where, count, LegendRect(1), &position, ItemSize(1));
    if (position < 0) {
        if (!InsideLegend(1)) return;
        e.nameListSelector = 2;
        OpenTheNameList(1, "Edit Group Names", "Proxy", names, count,
                        c.orderMaps[BXGraphicsViewerWindow::kOrderMapSecondGlobalMarkers], false);
        return;
    }
    // What the colour is for, as the palette shows it when the click came.
    const bool variables = PopUp(0) == 10;
    RGBColor* table = c.thematicColours;
    const long s = position % kLegendEntryCap;
    // The old colour has to be saved before the table is overwritten, because the variables or
    // objects to change are found by that colour and not by their group.
    RGBColor old = table[s], picked{0, 0, 0};
    if (!v->PickALegendColourFromTable(where, 8, table, position, &picked)) return;
    table[s] = picked;
    ApplicationMessageHub* app = TheApplicationMessageHub();
    if (variables) {
        c.dataView->ChangeFillColorForAllVariablesWithThisOriginalColor(&old, &picked);
        if (app) {
            app->MessageFromUserToUser(kUserObjectDisplayChanged, v, nullptr);
            app->VariableSelectionsChangedByViewer(v, c.dataView);
        }
    } else {
        // The copy has to be made before the colours change, since afterwards it would hold the
        // new ones. The notification below goes out only if the data view reports that some object
        // was changed.
        v->CreateACopyOfTheObjectsExludingFlags();
        if (c.dataView->SetNewColorForObjectsObjectsWithThisOriginalColor(&old, &picked)) {
            e.pendingChangeKind = 3;
            if (app) app->ObjectPropertiesChangedByViewer(v, c.dataView, 1);
        }
    }
    v->InvalidateDrawingArea();
}

// The conditions under which a chart's legend lists data sources or marker groups.
bool LegendHitWorker::MarkerGate()
{
    // Each group of types has its own switch, and a type listed nowhere answers false. Run asks
    // only after the earlier rows have declined the chart, so several tests here are the reverse
    // of an earlier row: types 97 to 100 are series lines with check box 2 off and marker legends
    // with it on.
    const long t = c.chartType;
    if (LegendHitChartIs(t, {24, 78, 115, 4, 91, 22, 6, 44, 77})) return true;
    if (t == bxROCChart) return PopUp(0) <= 1 && CheckBox(1);
    if (LegendHitChartIs(t, {0, 1, 33, 34, 35, 36, 37, 38, 40, 41, 31})) return Flag(t);
    if (LegendHitChartIs(t, {97, 98, 99, 100})) return CheckBox(2) != 0;
    if (LegendHitChartIs(t, {52, 53})) return CheckBox(1) != 0;
    if (LegendHitChartIs(t, {54, 55, 56, 57, 39, 42, 141, 46})) return CheckBox(0) != 0;
    if (t == bx3DScatterID) return PopUp(0) <= 3;
    if (t == bxDotPlotDiagram) return PopUp(1) == 2;
    // Two cases in one: with pop-up 0 at 3 the answer depends on check box 2, while with 5 or more
    // the legend counts as a marker legend whatever the check box says.
    if (t == bxUnivariateHistHorisontalID || t == bxUnivariateHistverticalID)
        return (PopUp(0) < 5 && CheckBox(2)) || PopUp(0) > 4;
    if (t == bxBoxAndWhiskerByGroup) return CheckBox(1) && (PopUp(0) <= 4 || PopUp(0) == 13);
    if (t == bx_2Way_Split_BW_BarEtc_Diagram) return CheckBox(1) && (PopUp(0) < 5 || PopUp(0) == 13);
    return false;
}

// There are two slots: 0 holds the lists of item and group names, 1 the lists of source and map
// group names. As in Keep, the new dialog is checked before the old one in the slot is deleted, so
// a failure leaves the open list alone.
void LegendHitWorker::OpenTheNameList(int slot, const char* title, const char* column,
                                      SearchableBxNamedObjectList* names, long count, const uint8_t* order,
                                      bool readOnly)
{
    auto* d = readOnly ? new (std::nothrow) DataObjectNameListDialog(v, LegendHitTitle(title), LegendHitTitle(column),
                                                                      names, count, 1)
                       : new (std::nothrow) DataObjectNameListDialog(v, LegendHitTitle(title), LegendHitTitle(column),
                                                                      names, count);
    if (!d) return;
    if (!d->WasWindowCreationSuccessful()) {
        delete d;
        return;
    }
    delete e.nameList[slot];
    e.nameList[slot] = d;
    // The list is told the current order of the legend before it is shown. The cast drops const
    // for the parameter's sake; the maps passed here are the chart's own arrays.
    d->ProvidingTheInitialSettingsForThePointerListIfPossible(const_cast<uint8_t*>(order));
    e.editedItem = 0;
    Show(d, 1);
}

// The X-Y scatter's editor of one source or group: its line, fitted line and marker.
bool LegendHitWorker::OpenTheScatterEditor(long item, long position, long count, RGBColor colour, int number,
                                           int size, const uint8_t* map, bool local,
                                           SearchableBxNamedObjectList* names)
{
    const LegendLineSet set = LegendLineSetOf(v, LegendSetKind::kScatterLine);
    const LegendRegressionSet r = LegendRegressionSetOf(v, LegendSetKind::kScatterLine);
    // With pop-up 1 below 7 and pop-up 0 below 5, all sources share one line, kept in slot 0. A
    // click on item 3 then edits line slot 0 but still marker 3. The flag records this for the
    // time after the editor is open.
    e.sharedLine = 0;
    long lineEntry = item % kLegendEntryCap;
    if (PopUp(1) < 7 && PopUp(0) < 5) {
        e.sharedLine = 1;
        lineEntry = 0;
    }
    long fitEntry = item % kLegendEntryCap;
    // The same sharing for the fitted curve, decided on its own: when the fit is not repeated for
    // each change, there is one curve in slot 0. The line and the fit can therefore come from
    // different slots in the same editor.
    e.sharedRegression = 0;
    if (c.curveFit.refitAfterChanges == 0) {
        e.sharedRegression = 1;
        fitEntry = 0;
    }
    RGBColor line = set.line[lineEntry], rc = r.colour[fitEntry], belt = r.belt[fitEntry],
             beltSecond = r.beltSecond[fitEntry];
    SymbolMod* symbol = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetSymbol(number) : nullptr;
    auto* d = new (std::nothrow) LineObjectWithRegressionForBinaryScatterDialog(
        v, &line, &colour, symbol, number, size, set.thickness[lineEntry], set.type[lineEntry], &rc,
        r.thickness[fitEntry], r.type[fitEntry], r.beltThickness[fitEntry], r.beltType[fitEntry], &belt, &beltSecond,
        r.flag[fitEntry], LegendHitTitle("Define Attributes"));
    if (!Keep(d, &e.binaryScatter)) return false;
    if (count > 1) {
        // Each source's (or group's) own marker, gathered by its number.
        std::vector<RGBColor> colours(kLegendEntryCap, RGBColor{0, 0, 0});
        // The vectors have the full 256 elements, as the attribute arrays do, though only the
        // first count are filled. The markers have to be gathered like this because they are not
        // kept in the set's arrays, unlike the lines and fits.
        std::vector<short> numbers(kLegendEntryCap, 0);
        std::vector<char> sizes(kLegendEntryCap, 0);
        for (long k = 0; k < count; ++k) {
            int n = 0, z = 0;
            RGBColor col{0, 0, 0};
            // The groups and the data sources are asked through different calls with differently
            // ordered arguments. Entries for which nothing is found keep the zeros and black set
            // just above.
            if (local) v->FillInSymbolForUniqueLocalObject(static_cast<int>(k), &n, &z, &col, nullptr);
            else if (c.dataView) c.dataView->GetOriginColorAndMarkerForActiveStateDatasource(k, &col, &n, &z);
            colours[static_cast<size_t>(k)] = col;
            numbers[static_cast<size_t>(k)] = static_cast<short>(n);
            sizes[static_cast<size_t>(k)] = static_cast<char>(z);
        }
        SourceNames(d, names, count);
        d->ProvidingMultiItemData(set.line, colours.data(), numbers.data(), sizes.data(), set.thickness, set.type,
                                  nullptr, r.colour, r.thickness, r.type, r.beltThickness, r.beltType, r.belt,
                                  r.beltSecond, r.flag, const_cast<uint8_t*>(map), count, position, 1);
    }
    if (local && count > 1 && c.dataView) {
        // The editor groups the objects by their markers, as the chart's filter leaves them,
        // to restyle the groups picked in its list. One group has no list: the editor then
        // previews through the viewer, which finds the objects by their last marker; with a
        // snapshot held it would preview nothing.
        char filter[256] = {};
        v->GetNameOfFilterSubscribedByLiveChart(0, filter);
        auto* records = new (std::nothrow)
            ObjectSelectionStateItem(c.dataView, static_cast<ObjectStateEvent>(4), 0, 0, filter);
        // A failed allocation only leaves the editor without the records; it is still shown. The
        // item is not deleted here after it has been passed to the dialog.
        if (records) {
            records->CreateUniqueIDListForEntirePipeline();
            d->ProvidingLocalMarkerRecords(records);
        }
    }
    Show(d, 1);
    // The wide flag goes to the editor's enabling call. It is set for pop-up 1 at 1 together with
    // pop-up 0 above 1, or for pop-up 1 above 6 alone.
    const int wide = (PopUp(1) == 1 && PopUp(0) > 1) || PopUp(1) > 6;
    const Curve_Fit_Parameters& fit = c.curveFit;
    d->EnableDisableAsNeeded(fit.curveFitOn, fit.showBelt, fit.curveFitOn && fit.showBelt && fit.showSecondBelt, wide);
    return true;
}

// The data sources with their global markers.
void LegendHitWorker::DataSourceMarkers()
{
    // The name list is created for this click and owned here, so it is released on every return.
    // The count taken from it bounds both legends, since each lists the same sources.
    std::unique_ptr<SearchableBxNamedObjectList> sources(
        c.dataView ? c.dataView->CreateNamelistForActiveOriginDataSourceNames() : nullptr);
    if (!sources) return;
    const long count = std::min<long>(sources->Howmany(), kLegendEntryCap);
    if (count <= 0) return;
    const long t = c.chartType;
    long position = -1;
    IsPointInsideALegendItemExact(where, count, LegendRect(1), &position, ItemSize(1));
    uint8_t* map = c.orderMaps[BXGraphicsViewerWindow::kOrderMapGlobalMarkers];
    // Builds the global marker editor for one source but does not show it, because some charts
    // still hide items or change captions first. A null result means that no editor is in the
    // slot. The multi flag adds all sources and the first legend's map, so the second legend has
    // to pass false.
    auto openMarker = [&](long item, long pos, const char* title, bool multi) -> MarkerLegendDialog* {
        RGBColor colour{0, 0, 0};
        int number = 0, size = 0;
        c.dataView->GetOriginColorAndMarkerForActiveStateDatasource(item, &colour, &number, &size);
        SymbolMod* symbol = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetSymbol(number) : nullptr;
        auto* d = new (std::nothrow) GlobalMarkerDialog(v, &colour, symbol, number, size, LegendHitTitle(title));
        if (!Keep(d, &e.globalMarker)) return nullptr;
        if (multi && count > 1) {
            std::vector<RGBColor> colours(kLegendEntryCap, RGBColor{0, 0, 0});
            std::vector<short> numbers(kLegendEntryCap, 0);
            std::vector<char> sizes(kLegendEntryCap, 0);
            for (long k = 0; k < count; ++k) {
                int n = 0, z = 0;
                c.dataView->GetOriginColorAndMarkerForActiveStateDatasource(k, &colours[static_cast<size_t>(k)], &n, &z);
                numbers[static_cast<size_t>(k)] = static_cast<short>(n);
                sizes[static_cast<size_t>(k)] = static_cast<char>(z);
            }
            SourceNames(d, sources.get(), count);
            d->ProvidingMultiItemData(colours.data(), numbers.data(), sizes.data(), map, count, pos, 1);
        }
        return d;
    };
    if (position >= 0) {
        const long item = LegendHitItemOf(position, map);
        e.editedItem = static_cast<int32_t>(item);
        // The scatter charts have a line and a fit for each source, so they use the larger editor.
        // The others only need the marker.
        if (t == bxBinaryScatterID || t == bxTheMatrixScatterID) {
            RGBColor colour{0, 0, 0};
            int number = 0, size = 0;
            c.dataView->GetOriginColorAndMarkerForActiveStateDatasource(item, &colour, &number, &size);
            OpenTheScatterEditor(item, position, count, colour, number, size, map, false, sources.get());
            return;
        }
        MarkerLegendDialog* d = nullptr;
        if (t == bx3DScatterID || t == bx3DSpinningScatterID) {
            d = openMarker(item, position, CheckBox(0) ? "Define Global Marker" : "Define 3-D Marker Attributes", true);
            // Without global markers the symbol picker item is hidden and the caption speaks of a
            // 3-D marker. This has to be done between creation and Show, and only if an editor was
            // created.
            if (d && !CheckBox(0)) {
                HideDialogItem(d->GetfDialogPtr(), 5);
                UDialogUtils::SetItemTitle(d->GetfDialogPtr(), 3, "3-D Marker");
            }
        } else if (t == bxDotPlotDiagram) {
            d = openMarker(item, position, "Define Global Marker Colors", true);
            if (d) {
                HideDialogItem(d->GetfDialogPtr(), 5);
                UDialogUtils::SetItemTitle(d->GetfDialogPtr(), 3, "Marker");
            }
        } else {
            d = openMarker(item, position, "Define Global Marker", true);
        }
        if (d) Show(d, 1);
        return;
    }
    // A click in the legend but on none of its markers lists the source names instead. The
    // selector notes which legend, and so which order map, the list belongs to: 1 here and 2 for
    // the second legend.
    if (InsideLegend(1)) {
        e.nameListSelector = 1;
        OpenTheNameList(1, "Edit Global Source Names", "Source Proxy", sources.get(), count, map, false);
        return;
    }
    // Only these double-axis types have a second marker legend. The test comes after the first
    // legend has declined the click, and the second legend orders the same sources through a map
    // of its own.
    if (!LegendHitChartIs(t, {35, 36, 37, 38, 52, 53, 56, 57}) || !LegendEnabled(2)) return;
    uint8_t* second = c.orderMaps[BXGraphicsViewerWindow::kOrderMapSecondGlobalMarkers];
    IsPointInsideALegendItemExact(where, count, LegendRect(2), &position, ItemSize(1));
    if (position >= 0) {
        const long item = LegendHitItemOf(position, second);
        e.editedItem = static_cast<int32_t>(item);
        if (MarkerLegendDialog* d = openMarker(item, position, "Define Global Marker", false)) Show(d, 2);
        return;
    }
    if (InsideLegend(2)) {
        e.nameListSelector = 2;
        OpenTheNameList(1, "Edit Global Source Names", "Source Proxy", sources.get(), count, second, false);
    }
}

// The marker groups with their local markers.
void LegendHitWorker::LocalMarkerGroups()
{
    const long t = c.chartType;
    const bool doubleAxis = LegendHitChartIs(t, {35, 36, 37, 38, 52, 53, 56, 57});
    // On double-axis charts the lists change places: the first legend shows list 1 and the second
    // shows list 0. The order maps are not exchanged; they stay with the legend.
    SearchableBxNamedObjectList* first = c.localMarkers[doubleAxis ? 1 : 0];
    SearchableBxNamedObjectList* second = c.localMarkers[doubleAxis ? 0 : 1];
    // The counts are stored by list number and not by legend, so they are not affected by the
    // exchange above.
    e.localObjectCounts[0] = c.localMarkers[0] ? c.localMarkers[0]->Howmany() : 0;
    e.localObjectCounts[1] = c.localMarkers[1] ? c.localMarkers[1]->Howmany() : 0;
    // The symbol lookup has to follow the exchange of lists: the variant ending in 2 serves the
    // first legend of a double-axis chart, and the plain one serves all other first legends. Using
    // the wrong one would show a marker of the other group list.
    auto lookup = [&](int index, int* n, int* z, RGBColor* col) {
        return doubleAxis ? v->FillInSymbolForUniqueLocalObject2(index, n, z, col, nullptr)
                          : v->FillInSymbolForUniqueLocalObject(index, n, z, col, nullptr);
    };
    uint8_t* map = c.orderMaps[BXGraphicsViewerWindow::kOrderMapGroup];
    const long firstCount = first ? std::min<long>(first->Howmany(), kLegendEntryCap) : 0;
    // The second legend is tried at once if the first has no groups. Otherwise it is tried after a
    // click outside the first legend or, on double-axis charts only, when the clicked group's
    // symbol is not found.
    bool trySecond = firstCount <= 0;
    if (firstCount > 0) {
        long position = -1;
        IsPointInsideALegendItemExact(where, firstCount, LegendRect(1), &position, ItemSize(1));
        if (position >= 0) {
            const long item = LegendHitItemOf(position, map);
            int number = 0, size = 0;
            RGBColor colour{0, 0, 0};
            if (lookup(static_cast<int>(item), &number, &size, &colour)) {
                // The selector names the list by its number plus one: 2 for list 1, which the
                // first legend of a double-axis chart shows, and 1 for list 0. It is set only
                // after the symbol has been found, so a failed lookup leaves the previous values.
                e.editedItem = static_cast<int32_t>(item);
                e.nameListSelector = doubleAxis ? 2 : 1;
                if (t == bxBinaryScatterID || t == bxTheMatrixScatterID) {
                    OpenTheScatterEditor(item, position, firstCount, colour, number, size, map, true, first);
                    return;
                }
                const char* title = "Define Local Marker";
                bool colourOnly = false, threeD = false;
                if (t == bx3DScatterID || t == bx3DSpinningScatterID) {
                    threeD = !CheckBox(0);
                    if (threeD) title = "Define 3-D Marker Attributes";
                } else if (LegendHitChartIs(t, {127, 128, 131, 132, 136, 137, 143})) {
                    title = "Define Local Marker Colors";
                    colourOnly = true;
                }
                SymbolMod* symbol = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetSymbol(number) : nullptr;
                auto* d = new (std::nothrow) LocalMarkerDialog(v, &colour, symbol, number, size, LegendHitTitle(title));
                if (!Keep(d, &e.localMarker)) return;
                DialogRef ref = d->GetfDialogPtr();
                if (threeD) {
                    HideDialogItem(ref, 5);
                    UDialogUtils::SetItemTitle(ref, 3, "3-D Marker");
                } else if (colourOnly) {
                    // These charts use only the colour of a group, so the items for the other
                    // marker properties are hidden. The three-dimensional charts hide item 5
                    // alone.
                    for (short hidden : {5, 6, 7}) HideDialogItem(ref, hidden);
                    UDialogUtils::SetItemTitle(ref, 3, "Local Marker Color");
                }
                if (firstCount > 1) {
                    std::vector<RGBColor> colours(kLegendEntryCap, RGBColor{0, 0, 0});
                    std::vector<short> numbers(kLegendEntryCap, 0);
                    std::vector<char> sizes(kLegendEntryCap, 0);
                    for (long k = 0; k < firstCount; ++k) {
                        int n = 0, z = 0;
                        lookup(static_cast<int>(k), &n, &z, &colours[static_cast<size_t>(k)]);
                        numbers[static_cast<size_t>(k)] = static_cast<short>(n);
                        sizes[static_cast<size_t>(k)] = static_cast<char>(z);
                    }
                    SourceNames(d, first, firstCount);
                    d->ProvidingMultiItemData(colours.data(), numbers.data(), sizes.data(), map, firstCount, position, 1);
                    if (c.dataView) {
                        char filter[256] = {};
                        v->GetNameOfFilterSubscribedByLiveChart(0, filter);
                        if (auto* records = new (std::nothrow) ObjectSelectionStateItem(
                                c.dataView, static_cast<ObjectStateEvent>(4), 0, 0, filter)) {
                            records->CreateUniqueIDListForEntirePipeline();
                            d->ProvidingLocalMarkerRecords(records);
                        }
                    }
                }
                Show(d, 1);
                return;
            }
            trySecond = doubleAxis;
        } else if (InsideLegend(1)) {
            e.nameListSelector = doubleAxis ? 2 : 1;
            e.firstLegend = 1;
            // Names can be edited only in mode -1. In any other mode the same list is opened for
            // reordering alone, with captions that say so.
            if (c.objectListMode == -1)
                OpenTheNameList(0, "Edit & Reorder Group Names", "Edit Group Name", first, firstCount, map, false);
            else
                OpenTheNameList(0, "Reorder Group Names", "Group Name", first, firstCount, map, true);
            return;
        } else {
            trySecond = true;
        }
    }
    const long secondCount = second ? std::min<long>(second->Howmany(), kLegendEntryCap) : 0;
    if (!trySecond || secondCount <= 0) return;
    uint8_t* secondMap = c.orderMaps[BXGraphicsViewerWindow::kOrderMapSecondGroup];
    long position = -1;
    IsPointInsideALegendItemExact(where, secondCount, LegendRect(2), &position, ItemSize(1));
    if (position >= 0) {
        const long item = LegendHitItemOf(position, secondMap);
        int number = 0, size = 0;
        RGBColor colour{0, 0, 0};
        if (!v->FillInSymbolForUniqueLocalObject(static_cast<int>(item), &number, &size, &colour, nullptr)) return;
        e.editedItem = static_cast<int32_t>(item);
        e.nameListSelector = 1;
        SymbolMod* symbol = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetSymbol(number) : nullptr;
        auto* d = new (std::nothrow)
            LocalMarkerDialog(v, &colour, symbol, number, size, LegendHitTitle("Define Local Marker"));
        // Only the clicked group is given to the editor here, without the names and markers of the
        // others, and it is placed beside the second legend.
        if (Keep(d, &e.localMarker)) Show(d, 2);
        return;
    }
    if (InsideLegend(2)) {
        e.firstLegend = 0;
        e.nameListSelector = 1;
        if (c.objectListMode == -1)
            OpenTheNameList(0, "Edit & Reorder Group Names", "Edit Group Name", second, secondCount, secondMap, false);
        else
            OpenTheNameList(0, "Reorder Group Names", "Group Name", second, secondCount, secondMap, true);
    }
}

void LegendHitWorker::Run()
{
    // The order of the tests is part of their meaning. Several conditions are the reverse of a
    // later one, and a chart that an early row declines is expected to reach the later row; moving
    // a row up can therefore take clicks away from another.
    const long t = c.chartType;
    using V = BXGraphicsViewerWindow;
    using K = LegendSetKind;
    const int line = V::kOrderMapLine, secondLine = V::kOrderMapSecondLine;
    auto seriesReorder = &V::MoveVariableObjectIndicesForCurrentLineDiagramSelection;

    // Row 1: series lines.
    if (((t == bxBarAreaLineCat_Y_Value_X_Cat_ID || t == bxBarAreaLineCat_X_Value_Y_Cat_ID) && PopUp(0) == 4) ||
        (LegendHitChartIs(t, {97, 98, 99, 100}) && !CheckBox(2)) || t == bx_WaterFallLineSeriesDiagram) {
        LineRow row;
        row.set = (t == bxLineCat_Y_Val_X_Cat_ScatterSeries_ID || t == bxLineCat_X_Val_Y_Cat_ScatterSeries_ID)
            ? K::kCategorySeries
            : K::kSeries;
        row.orderMap = line;
        row.title3 = t == bx_WaterFallLineSeriesDiagram ? "Series Line" : "Line Connecting Series Data Points";
        row.title10 = (t == bxLineCat_Y_Val_X_Cat_ScatterSeries_ID || t == bxLineCat_X_Val_Y_Cat_ScatterSeries_ID)
            ? "Marker"
            : "Add Marker to Series Line";
        row.reorder = seriesReorder;
        DoLineRow(row);
        return;
    }
    // Row 2: series lines with their regression.
    if ((t == bxHorizontalLineID || t == bxVerticalLineID) && !Flag(t)) {
        LineRow row;
        row.orderMap = line;
        row.editor = EditorKind::kRegression;
        row.reorder = seriesReorder;
        DoLineRow(row);
        return;
    }
    // Row 3: paired lines.
    if ((t == bxHorizontalPairedLine || t == bxVerticalPairedLine) && !CheckBox(0)) {
        PairedLines();
        return;
    }
    // Row 4: logistic curves.
    if (t == bxLogisticRegressionChart && (CheckBox(1) || PopUp(2) == 1)) {
        LogisticCurves();
        return;
    }
    // Row 5: high-low lines.
    if (LegendHitChartIs(t, {88, 89, 92, 93})) {
        HighLowLines();
        return;
    }
    // Row 6: category scatter series.
    if ((t == bxBinarySeriesHorisontal || t == bxBinarySeriesVertical) && !Flag(t)) {
        LineRow row;
        row.set = K::kCategorySeries;
        row.orderMap = line;
        row.editor = EditorKind::kRegressionScatter;
        row.reorder = seriesReorder;
        DoLineRow(row);
        return;
    }
    // Rows 7 and 8: double-axis scatter series and double-axis lines; the first legend shows
    // selection list 1, the second list 0.
    const bool doubleScatter =
        ((t == bxBinarySeriesHorizontalDoubleY || t == bxBinarySeriesVerticalDoubleX) && !Flag(t)) ||
        ((t == bxBinarySeriesHorizontalDoubleYDoubleX || t == bxBinarySeriesVerticalDoubleXDoubleY) && !CheckBox(0));
    const bool doubleLine = ((t == bxHorizontalLineDiaDoubleY || t == bxVerticalLineDiaDoubleX) && !Flag(t)) ||
        ((t == bxHorizontalLineDiaDoubleYDoubleX || t == bxVerticalLineDiaDoubleXDoubleY) && !CheckBox(1)) ||
        t == bxLineCat_2Y_Val_X_Cat_Line_ID || t == bxLineCat_2X_Val_Y_Cat_Line_ID;
    if (doubleScatter || doubleLine) {
        LineRow row;
        row.list = 1;
        row.set = doubleScatter ? K::kDoubleAxisScatterSecond : K::kDoubleAxisLineSecond;
        row.orderMap = line;
        row.editor = doubleScatter ? EditorKind::kRegressionScatter : EditorKind::kRegression;
        row.which = 1;
        row.editedSet = 2;
        row.reorder = seriesReorder;
        // Only a miss leads on to the second legend. An opened editor, a finished drag or a row
        // that ended without a list or an editor all stop here, so one click never acts on both
        // legends.
        const Outcome first = DoLineRow(row);
        if (first != Outcome::kMissed) return;
        row.legend = 2;
        row.list = 0;
        row.set = doubleScatter ? K::kDoubleAxisScatterFirst : K::kDoubleAxisLineFirst;
        // The second legend needs its own order map, map selector and reorder function. They have
        // to be changed together: with a single one left over, a click or a drag would act on the
        // first legend's order.
        row.orderMap = secondLine;
        row.which = 2;
        row.editedSet = 1;
        row.reorder = &V::MoveVariableObjectIndicesForCurrentLineDiagramSelection2;
        DoLineRow(row);
        return;
    }
    // Row 9: survival curves.
    if (t == bxKaplanMeyer && !Flag(t)) {
        LineRow row;
        row.set = K::kSurvival;
        // With no order map the position is the item, and with no reorder function a click on a
        // text does nothing. The polar charts below are set up in the same way.
        row.multiItemMap = false;
        row.title3 = "Survival Curve (Series Line)";
        row.title10 = "Add Marker to Series Line";
        DoLineRow(row);
        return;
    }
    // Row 10: Kaplan-Meier curves.
    if (t == bxFullKaplanMeyer) {
        KaplanMeierCurves();
        return;
    }
    // Rows 11 and 12: polar lines and polar scatter series, drawn with the series set.
    if ((t == bxPolarDiagram || t == bxPolarScatterSeriesDiagram) && !CheckBox(0)) {
        LineRow row;
        row.multiItemMap = false;
        row.title3 = "Radius (Series Line)";
        row.title10 = "Add Marker to Series Line";
        DoLineRow(row);
        return;
    }
    // Rows 13 to 16: bars, boxes and the three-dimensional histogram.
    if (((t == bxBarAreaLineCat_Y_Value_X_Cat_ID || t == bxBarAreaLineCat_X_Value_Y_Cat_ID) && PopUp(0) != 4) ||
        LegendHitChartIs(t, {2, 3, 75, 79, 105, 106, 107, 108, 140})) {
        BarFills();
        return;
    }
    if (t == bxBoxAndWhisker && !Flag(t)) {
        LegendHitList list = LegendHitSelectionList(v, 0);
        if (list.values) BoxFills(list.count, list.values.get(), nullptr, BoxOutlineCaption());
        return;
    }
    // The grouped charts go on to the marker rows when check box 1 is on and the form is a box
    // (pop-up 0 below 5, or 13). With pop-up 0 at 3, check box 1 on opens a marker legend and
    // check box 1 off opens the box editor.
    if (t == bx_3_Way_MeanBarChart ||
        ((t == bxBoxAndWhiskerByGroup || t == bx_2Way_Split_BW_BarEtc_Diagram) && v->window.legendNames[1] &&
         !(CheckBox(1) && (PopUp(0) < 5 || PopUp(0) == 13)))) {
        GroupedBoxes();
        return;
    }
    if (t == bx3DHistogramID) {
        BarFills();
        return;
    }
    // Row 17: the contoured stereogram's levels.
    if (t == bxStructuralContourID) {
        StereogramContourLevels();
        return;
    }
    // Row 18: ROC curves, with the chart's label font.
    if (t == bxROCChart && (PopUp(0) > 1 || !CheckBox(1))) {
        // MarkerGate accepts the ROC chart in exactly the opposite case, pop-up 0 at most 1 with
        // check box 1 on, so the chart is always served by one of the two rows.
        LineRow row;
        row.orderMap = line;
        row.form = LineRow::kFont;
        row.namesOfXAndY = true;
        row.multiItemMap = false;
        row.title3 = "ROC Curve";
        row.title10 = "Add Marker to ROC Curve";
        row.reorder = seriesReorder;
        DoLineRow(row);
        return;
    }
    // Row 19: the control chart's curve and its limit and centre lines.
    if (t == bxQCChartFamilyChartID && LegendEnabled(1)) {
        LineRow row;
        row.form = LineRow::kControl;
        row.multiItemMap = false;
        row.title3 = "Control Curve";
        row.title10 = "Add Marker to Control Curve";
        DoLineRow(row);
        return;
    }
    // Row 20: the normal probability chart.
    if (t == bxProbabilityChartID) {
        LineRow row;
        row.orderMap = line;
        row.multiItemMap = false;
        row.title3 = "Probability Curve";
        row.title10 = "Add Marker to Probability Curve";
        row.reorder = seriesReorder;
        DoLineRow(row);
        return;
    }
    // Row 21: the geochemical spider's lines.
    if (t == bxGeochemicalSpider && !CheckBox(0)) {
        GeochemicalSpiderLines();
        return;
    }
    // Row 22: the spider chart's outlines.
    if (t == bxSpiderID && c.spiderDrawingMode >= 3 && c.spiderDrawingMode <= 6) {
        SpiderLines();
        return;
    }
    // Rows 23 and 24: pies and glyphs, ordered by their name order.
    if (LegendHitChartIs(t, {13, 14, 32, 101, 102, 112, 113, 117, 122, 123, 124, 125, 126, 142, 120, 121}) &&
        !(t == bxSpiderID && c.spiderDrawingMode >= 3 && c.spiderDrawingMode <= 6)) {
        // The value -1 tells PieFills to count a selection list. Types 14, 112, 113 and 117 use
        // list 2, the two scattered wind roses list 3, and types 123, 124 and 142 list 0. The wind
        // rose frequency chart and the charts of objects bring a stored count instead.
        long stored = -1;
        int list = 0;
        if (LegendHitChartIs(t, {14, 112, 113, 117})) list = 2;
        else if (t == bxWindRoseOverlappedScatterDiagram || t == bxWindRoseStackedScatterDiagram)
            list = 3;
        else if (t == bxWindRoseFrequencyDiagram)
            stored = v->window.legendNames[2] ? v->window.legendNames[2]->Howmany() : 0;
        else if (LegendHitChartIs(t, {13, 32, 101, 102, 120, 121}) && v->dragging.pieObjects)
            // Every object drawn is an entry (rows with a value missing are not drawn).
            stored = std::min<long>(v->dragging.pieObjectCount, kLegendEntryCap);
        else if (!LegendHitChartIs(t, {123, 124, 142}))
            // Every object is an entry: at most the 256 a legend holds (the remainder of a
            // division by 256 would show a full legend of 256 objects as empty).
            stored = c.dataView ? std::min<long>(c.dataView->GetTheNumberOfObjects(), kLegendEntryCap) : 0;
        PieFills(list, stored);
        return;
    }
    // Rows 25 and 27: data sources or marker groups.
    if (MarkerGate() && !v->LocalMarkersAreInUse()) {
        // Reached only while local markers are not in use. With them in use, the same gate leads
        // to the marker groups at the end, so a click never opens both kinds of editor.
        DataSourceMarkers();
        return;
    }
    // Row 26: the thematic map's colour groups.
    if (t == bxThematicPolygonChart && LegendEnabled(1) && (PopUp(0) == 10 || PopUp(0) == 11)) {
        ThematicColours();
        return;
    }
    // These charts have a legend of marker groups but are not in MarkerGate, so without local
    // markers in use a click on them does nothing.
    const bool groupCharts = LegendHitChartIs(t, {128, 131, 132, 136, 137}) ||
        (t == bx_MultiComparisonIndependentFreescale_TimeSeries && PopUp(1) > 1);
    if ((MarkerGate() || groupCharts) && v->LocalMarkersAreInUse()) LocalMarkerGroups();
}

} // namespace

void ViewerInteraction::DoActionRealThingOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(
    Point* where, int shift, int option, int command, int control)
{
    if (!where) return;
    // Set back to 1 for every click, because only the line rows store a value of their own.
    // Without this, a box or pie editor opened after a double-axis line would inherit its 2.
    legendEntries.editedSet = 1;
    GetPallettesCheckBoxValue(2);
    // The modifiers count only while the first legend is shown. Without it, a click with control
    // or command held goes to the worker like a plain one.
    const bool firstLegend = chart.legendOn && chart.legendShown[0];
    if (control && firstLegend) {
        DoActionOnHitLegend_CONTROLCLICKEDTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(*where, shift, option, command,
                                                                                     control);
        return;
    }
    // Option has an effect only with a colour bar or the contoured stereogram. Otherwise the click
    // falls through, first to the command test and then to the worker, as if option were not held.
    if (option && firstLegend && (AColorBarLegendIsDrawn() || chart.chartType == bxStructuralContourID)) {
        DoViewerContourAttributeDialog();
        return;
    }
    if (command && firstLegend) {
        DoActionOnHitLegend_COMMANDCLICKEDTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(*where, shift, option, command,
                                                                                     control);
        return;
    }
    LegendHitWorker(Self(), *where, shift).Run();
}

// Lets the user pick an entry of a 256-colour table near the click. Returns 1 and fills picked
// once the picker's event loop has run; on a return of 0, picked is untouched. The table is not
// changed here, so storing the colour is left to the caller.
int ViewerInteraction::PickALegendColourFromTable(Point where, long kind, RGBColor* table, long current,
                                                       RGBColor* picked)
{
    if (!table || !picked) return 0;
    // Works on a copy of the point. LocalToGlobal converts through the current port, so the
    // window's port is made current in a block of its own, and the scope ends before the picker
    // opens.
    Point global = where;
    {
        PortScope scope(GetBaseWindowPort());
        LocalToGlobal(&global);
    }
    // The picker's cells are 16 pixels wide, 16 a row, inside a 12-pixel margin: the cell of
    // the current colour comes under the mouse.
    const long column = ((current % 16) + 16) % 16;
    // For colour 18 the column is 2, so the picker's left edge is placed 44 pixels left of the
    // mouse. The double remainder above keeps the column within 0 to 15 even for a negative index:
    // -1 gives 15.
    global.h = static_cast<int16_t>(global.h - (16 * column + 12));
    // Carries the current index into the picker and is read again after construction. A value of
    // zero then means that the event loop is not entered and nothing is chosen.
    long status = current;
    WindowRef w = GetWindowPtr();
    constexpr WindowAttributes kCollapseBox = 8;
    // The attribute is cleared while the picker is open and set again below. The arguments are
    // first the attributes to set and then those to clear, which is why the two calls have them
    // reversed.
    if (w) ChangeWindowAttributes(w, 0, kCollapseBox);
    std::unique_ptr<ColorPaletteSelection> p(new (std::nothrow) ColorPaletteSelection(kind, global, table, &status));
    int chosen = 0;
    if (p && status) {
        p->ModalMainEventLoop();
        *picked = table[((p->GetSelectedColorNum() % 256) + 256) % 256];
        p->GetACopyOfTheWindowColor(picked);
        chosen = 1;
    }
    // The picker is destroyed before the window gets its attribute back and the drawing area is
    // invalidated. The redraw is asked for whether or not a colour was chosen, as the picker has
    // been over the chart.
    p.reset();
    if (w) ChangeWindowAttributes(w, kCollapseBox, 0);
    InvalidateDrawingArea();
    return chosen;
}

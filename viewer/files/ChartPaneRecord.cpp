// The chart pane record "Swap_Attributes": the whole state of the loaded chart as one block
// of a viewer file. One walk over the record's items serves the writer and the reader, so
// every leaf has one place, width and count; where the two must differ (the named-object
// lists, the layout of older files, the palette memories, the continuation chain) the walk
// branches on the stream's direction.
//
// Reading order of the extension chain: each later part is announced by a continuation
// mark; a mark 0 ends the record successfully (files of older builds stop there) and a
// missing mark fails it.
#include "viewer/core/ViewerDocumentFiles.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/PaletteRecords.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/axes/records/SpiderAxisProperty.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/axes/records/TernaryAxisProperty.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "model/view/DataView.h"
#include "viewer/files/ChartRecordParts.h"
#include "viewer/files/LegendBlocks.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/ChartSpecificVariableProperty.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <new>

namespace {

// The mark after the pie labels that announces the control charts' store of means, standard
// deviations and control limits; files of older builds hold 0 or 1 there.
constexpr unsigned char kControlStoreFollows = 2;

// Block "QualityControlStore": the 4 x 12 values (mean, standard deviation, UCL, LCL for
// each of the twelve kinds). Read, a value that is not finite is taken as unset, and the
// store changes only when the whole block was read.
int ControlChartStore(LeafStream& s, double (&store)[4][12])
{
    const char* block = "QualityControlStore";
    double values[4][12];
    // The copy starts from the store because one Doubles call serves both directions: writing
    // sends these 48 values out, reading overwrites them. If the call fails while reading, only
    // the copy is spoiled.
    std::memcpy(values, store, sizeof values);
    if (!s.Begin(block) || !s.Doubles(nullptr, values, 4 * 12) || !s.End(block)) return 0;
    // Only the reader filters. The writer sends infinities and NaNs as they lie, and they turn
    // into UNDEFINED_VALUE when read: a row 1.5, NaN, 3 arrives as 1.5, UNDEFINED_VALUE, 3.
    if (!s.Writing())
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < 12; ++i) store[k][i] = std::isfinite(values[k][i]) ? values[k][i] : UNDEFINED_VALUE;
    return 1;
}

// The writer and the reader share this name as they do the leaf names further down. They are part
// of the file format, so a changed name no longer matches the files already saved.
constexpr const char* kRecordBlock = "Swap_Attributes";
constexpr int kGridRows = kChartTypeGridRows;
// The writer's own count of selection bytes. The reader does not use it: SelectionsNameAndThematic
// takes the count from the file's layout instead.
constexpr int kWrittenSelectionBytes = 8;

// The three named-object lists of items 11 to 13: written as they are; on reading the
// chart's lists are replaced by the file's (their names in the file are dropped).
int NamedList(LeafStream& s, SearchableBxNamedObjectList** list)
{
    // The list calls below go straight to the file handler and not through the stream, so a
    // failure the stream has already met must stop the work here.
    if (!s.Good()) return 0;
    // A null list gives Take the same 0 as a failed handler call, so the writer needs a list
    // object for each list it passes in. An empty list must still be an object; the optional
    // spider order is tested before it gets here.
    if (s.Writing()) return s.Take(*list ? s.File()->writePlainSearchableBxNamedObjectList(nullptr, *list) : 0);
    char* name = nullptr;
    SearchableBxNamedObjectList* read = nullptr;
    const int ok = s.File()->readAndCreatePlainSearchableBxNamedObjectList(&name, &read);
    // The name is released before the result is tested, so neither the good nor the bad path can
    // leak it. free accepts the null it holds if the handler set nothing.
    std::free(name);
    // Success without a list counts as a failure too. A list that was made before the call failed
    // is deleted, and the chart keeps the list it had.
    if (!ok || !read) {
        delete read;
        return s.Fail();
    }
    // The old list goes only now, when its replacement is known to be complete. The chart owns the
    // new list from here on.
    delete *list;
    *list = read;
    return 1;
}

// A ratio array (two 32-bit words per entry, used as one double): its length, then the
// values when the length is above 0. Reading checks the length against the file first.
int RatioArray(LeafStream& s, int32_t** words, int32_t* count)
{
    // Without an array the length is written as 0, whatever the count field says, so the file does
    // not promise values that do not follow.
    int32_t n = s.Writing() ? (*words ? *count : 0) : 0;
    if (!s.Longs(nullptr, &n, 1)) return 0;
    if (s.Writing()) return n > 0 ? s.Doubles(nullptr, *words, static_cast<uint64_t>(n)) : 1;
    // The old array is dropped as soon as the new length is known. Each failure after this point
    // therefore leaves a null pointer with count 0, never a count that belongs to a deleted array.
    delete[] *words;
    *words = nullptr;
    *count = 0;
    if (n == 0) return 1;
    // A negative length is no length a writer gives.
    if (!CountFitsTheFile(s.File(), n, 8)) return s.Fail();
    // Each entry takes two words: n = 3 allocates 6 words, 24 bytes, which the Doubles call fills
    // as 3 values. The multiplication is done in size_t because 2 * n could overflow 32 bits.
    auto* fresh = new (std::nothrow) int32_t[2 * static_cast<size_t>(n)]();
    if (!fresh) return s.Fail();
    // The chart gets the array and its length together, and only after all values were read; until
    // then the local pointer owns the memory.
    if (!s.Doubles(nullptr, fresh, static_cast<uint64_t>(n))) {
        delete[] fresh;
        return 0;
    }
    *words = fresh;
    *count = n;
    return 1;
}

// The position of a stored variable's name in the present view (case-insensitive), or -1.
long RemapVariable(long stored, SearchableBxNamedObjectList* names, BXVirtualDataBase* view)
{
    // A stored position is an index into the name list that was saved with the file. An index
    // outside that list, including the -1 for no variable, has no name to look up and gives -1.
    if (stored < 0 || stored >= names->Howmany()) return -1;
    const char* name = names->GetPointerToTextAbsolutePos(static_cast<int32_t>(stored));
    if (!name) return -1;
    const int n = view->GetTheNumberOfVariables();
    // The first match wins if the view holds a name twice, and a variable without a name is passed
    // over. With stored names Au, Cu and a view of CU, Zn, stored position 1 becomes 0 and stored
    // position 0 becomes -1.
    for (int v = 0; v < n; ++v) {
        const char* present = view->GetPointerToVariableName(v);
        if (present && strcmpUpper(present, name) == 0) return v;
    }
    return -1;
}

}   // namespace

int ViewerDocumentFiles::DebugCaptureViewerSave(char code)
{
    // An explicit code replaces whatever was noted before, and a code of 0 clears it. The returned
    // 0 lets a caller note the error and report failure in one return statement.
    saveErrorCode = static_cast<int8_t>(code);
    return 0;
}

int ViewerDocumentFiles::DebugCaptureViewerSave()
{
    // The general code 1 is set only when nothing more exact was noted: after a call with code 5
    // this overload leaves 5 in place.
    if (saveErrorCode == 0) saveErrorCode = 1;
    return 0;
}

int ViewerDocumentFiles::GetIndicesForThisDiagramID(int chartType, long* row, long* column)
{
    // The lookup delivers the column first and the row second, while this method's own parameters
    // are row, then column. Either output pointer may be null, and a chart type that is not found
    // gives -1 for both.
    long r = -1, c = -1;
    const int found = GetCoordinatesForDiaID(chartType, &c, &r);
    if (row) *row = found ? r : -1;
    if (column) *column = found ? c : -1;
    return found;
}

namespace {

// Everything of the record up to and including the pie properties (items 1 to 40), in file
// order. The caller has opened or required the block and handles the extension chain.
struct RecordWalk {
    // These are references, so the walk changes the caller's chart in place. A read that fails
    // halfway leaves the earlier items already replaced, which is why the caller must not show
    // such a chart.
    LeafStream& s;
    ChartPaneParts& p;
    TheViewersSwapSpace& c;
    ViewerChartMirrors& m;

    int Identity()
    {
        // The order of these addresses is the order of the values in the file. The fields need not
        // lie side by side in the chart, so they are gathered into one array, moved as one leaf
        // and scattered again after a good read.
        int32_t* const b19[19] = {&c.clickMode,          &c.browserCount,   &c.paletteLayout,
                                  &c.chartType,          &c.chartShown,     &c.axes2DDrawn,
                                  &c.fillKind,           &c.sliderCount,    &c.checkBoxCount,
                                  &c.selectedPieItem,    &c.frameLineThickness, &c.frameLineType,
                                  &c.localMarkerInUse,   &c.markerChoice,   &c.markerSizeControl,
                                  &c.colourControlStates[0], &c.colourControlStates[1],
                                  &c.colourControlStates[2], &c.patternNumber};
        int32_t values[19];
        for (int i = 0; i < 19; ++i) values[i] = *b19[i];
        if (!s.Longs("B19", values, 19)) return 0;
        if (!s.Writing())
            for (int i = 0; i < 19; ++i) *b19[i] = values[i];
        return 1;
    }

    int Lists()
    {
        // The && keeps the file order and stops at the first list that fails, so a later list is
        // not read from the wrong place in the file.
        return NamedList(s, &c.localMarkers[0]) && NamedList(s, &c.localMarkers[1]) && NamedList(s, &c.originNames);
    }

    int Layout()
    {
        double b20[4] = {c.borderX, c.borderY, c.histogramBin[0], c.histogramBin[1]};
        if (!s.Doubles("B20", b20, 4)) return 0;
        if (!s.Writing()) {
            c.borderX = b20[0];
            c.borderY = b20[1];
            c.histogramBin[0] = b20[2];
            c.histogramBin[1] = b20[3];
        }
        // This leaf goes straight into the chart, without a local copy: the three values already
        // lie together as an array.
        if (!s.Longs("B21", c.firstAttempt, 3)) return 0;
        // The two ratio lengths of "B22" say what a writer had; the arrays themselves come
        // with the extension chain, which alone sets the chart's lengths.
        int32_t objectCount = c.objectStates ? c.objectCount : 0, variableCount = c.variableStates ? c.variableCount : 0;
        int32_t* const b22[14] = {&c.spiderDrawingMode,      &c.multiVariableLineMode, &objectCount,
                                  &variableCount,            &c.picks[0],              &c.picks[1],
                                  &c.picks[2],               &c.picks[3],              &c.legendDrawingOptions[0],
                                  &c.legendDrawingOptions[1], &c.legendItemSize[0],    &c.legendItemSize[1],
                                  &c.nameVariable,           &c.stratigraphicSelection};
        int32_t v22[14];
        for (int i = 0; i < 14; ++i) v22[i] = *b22[i];
        if (!s.Longs("B22", v22, 14)) return 0;
        // Entries 2 and 3 point at the local lengths declared above, not at chart fields. Leaving
        // them out keeps them from being mistaken for state that is restored here.
        if (!s.Writing())
            for (int i = 0; i < 14; ++i)
                if (i != 2 && i != 3) *b22[i] = v22[i];
        // The leaf holds 32-bit values, so the choice is narrowed into a local for writing and
        // assigned back to the mirrors' own field after reading.
        int32_t backdrop = static_cast<int32_t>(m.backdropChoice);
        int32_t v23[6] = {c.clusterOptions[0], c.clusterOptions[1], c.legendOn, c.objectListMode,
                          c.colourBarLegendShown, backdrop};
        if (!s.Longs("B23", v23, 6)) return 0;
        if (!s.Writing()) {
            c.clusterOptions[0] = v23[0];
            c.clusterOptions[1] = v23[1];
            c.legendOn = v23[2];
            c.objectListMode = v23[3];
            c.colourBarLegendShown = v23[4];
            m.backdropChoice = v23[5];
        }
        // Five flags and the button number share one leaf of 6 bytes, the button in the last. The
        // button read here is provisional: SelectionsNameAndThematic sets it again when the grid
        // knows the chart type.
        uint8_t v24[6];
        std::memcpy(v24, c.chartFlags, 5);
        v24[5] = c.chartTypeButton;
        if (!s.Bytes("B24", v24, 6)) return 0;
        if (!s.Writing()) {
            std::memcpy(c.chartFlags, v24, 5);
            c.chartTypeButton = v24[5];
        }
        // Two groups of four bytes and one single byte make the 9 of this leaf: bytes 0 to 3, 4 to
        // 7, and 8. The copies in and out must use the same split.
        uint8_t v25[9];
        std::memcpy(v25, c.selectionChanged, 4);
        std::memcpy(v25 + 4, c.listChanged, 4);
        v25[8] = c.percentSetting;
        if (!s.Bytes("B25", v25, 9)) return 0;
        if (!s.Writing()) {
            std::memcpy(c.selectionChanged, v25, 4);
            std::memcpy(c.listChanged, v25 + 4, 4);
            c.percentSetting = v25[8];
        }
        // Six of these colours belong to the chart and the last to the mirrors, so the address
        // table joins two objects in one leaf.
        RGBColor* const b26[7] = {&c.legendTextColour, &c.colourBarTextColour, &c.otherObjectsLineColour,
                                  &c.controlColour,    &c.textColour,          &c.fillColour,
                                  &m.backdropColour};
        RGBColor v26[7];
        for (int i = 0; i < 7; ++i) v26[i] = *b26[i];
        if (!s.Colours("B26", v26, 7)) return 0;
        if (!s.Writing())
            for (int i = 0; i < 7; ++i) *b26[i] = v26[i];
        return LegendExtras();
    }

    int LegendExtras()
    {
        ViewerColorLegendPropertyExtrasForVersion2& x = m.colourLegendExtras;
        double* const d[9] = {&x.rangeMinimum, &x.firstLabel,  &x.labelStep,  &x.lastLabel, &x.rangeMaximum,
                              &x.dataMinimum,  &x.dataMaximum, &x.classStart, &x.classWidth};
        // The nine named values take places 0 to 8 and the six reserved ones places 9 to 14. The
        // reserved values are carried along, so reading and saving a chart gives them back
        // unchanged.
        double vd[15];
        for (int i = 0; i < 9; ++i) vd[i] = *d[i];
        for (int i = 0; i < 6; ++i) vd[9 + i] = x.reservedDoubles[i];
        if (!s.Doubles("B26ViewColExDFP", vd, 15)) return 0;
        if (!s.Writing()) {
            for (int i = 0; i < 9; ++i) *d[i] = vd[i];
            for (int i = 0; i < 6; ++i) x.reservedDoubles[i] = vd[9 + i];
        }
        // The order follows the file: three reserved integers stand before the swatch setting,
        // which comes last as entry 9.
        int32_t* const l[10] = {&x.columns,          &x.rowWiseOrder,       &x.numberFormat,       &x.decimals,
                                &x.ownNumberFormat,  &x.openEndedClasses,   &x.reservedIntegers[0],
                                &x.reservedIntegers[1], &x.reservedIntegers[2], &x.noSwatchOutlines};
        int32_t vl[10];
        for (int i = 0; i < 10; ++i) vl[i] = *l[i];
        if (!s.Longs("B26ViewColExlong", vl, 10)) return 0;
        if (!s.Writing())
            for (int i = 0; i < 10; ++i) *l[i] = vl[i];
        return s.Colours("B26ViewColExRGB", x.reservedColours, 4);
    }

    int FilterAndRects()
    {
        const char* block = "Filter_Opaque_Etc";
        // Six opacities in the order o2, o3, o1, o5, o6, o4; the chart keeps five, the sixth
        // is written fully opaque and read past.
        float sixth = 1.0f;
        float* const order[6] = {&m.opacities[1], &m.opacities[2], &m.opacities[0],
                                 &m.opacities[4], &sixth,          &m.opacities[3]};
        if (!s.Begin(block) || !s.Bytes(nullptr, &m.filterActive, 1) || !s.Text(nullptr, m.filterName, kFilterNameSize)
            || !s.Bytes(nullptr, &m.drawMatchingRegions, 1))
            return 0;
        // Each opacity is a leaf of its own. On reading, the fifth one lands in the local
        // variable, so the file position moves on while nothing in the chart changes.
        for (float* o : order)
            if (!s.Leaf(nullptr, o, kBlock_f_32, 1)) return 0;
        if (!s.End(block)) return 0;

        const char* rects = "PaneRects";
        DFPRect& a = m.liveDiagramArea;
        // The sides travel as left, right, top, bottom, one leaf each. Moving a rectangle as a
        // whole would tie the file to the order of the members in the struct.
        if (!s.Begin(rects) || !s.Doubles(nullptr, &a.left, 1) || !s.Doubles(nullptr, &a.right, 1)
            || !s.Doubles(nullptr, &a.top, 1) || !s.Doubles(nullptr, &a.bottom, 1))
            return 0;
        longRect* const three[3] = {&c.frame, &c.legendRect[0], &c.legendRect[1]};
        for (longRect* r : three)
            if (!s.Longs(nullptr, &r->left, 1) || !s.Longs(nullptr, &r->right, 1) || !s.Longs(nullptr, &r->top, 1)
                || !s.Longs(nullptr, &r->bottom, 1))
                return 0;
        return s.End(rects);
    }

    int AxesAndLegends()
    {
        // These records have their own save and read functions, which work on the file handler.
        // Take brings each result back into the stream, and the && chain fixes the order: a pair
        // moved here would have to move in all existing files.
        BxFile_Handler* f = s.File();
        const bool w = s.Writing();
        return s.Take(w ? Save_TernaryAxisProperty(f, &c.ternaryAxis) : Read_TernaryAxisProperty(f, &c.ternaryAxis))
               && s.Take(w ? Save_StructAxisProperty(f, &c.structuralAxis) : Read_StructAxisProperty(f, &c.structuralAxis))
               && s.Take(w ? Save_StructAxisProperty(f, &c.polarAxis) : Read_StructAxisProperty(f, &c.polarAxis))
               && s.Take(w ? Save_StructAxisPropertyExtrasForPolar(f, &c.polarExtras)
                           : Read_StructAxisPropertyExtrasForPolar(f, &c.polarExtras))
               && s.Take(w ? Save_SpiderAxisProperty(f, &c.spiderAxis) : Read_SpiderAxisProperty(f, &c.spiderAxis))
               && s.Take(w ? Save_ThreeDAxisProperty(f, &c.threeDAxis) : Read_ThreeDAxisProperty(f, &c.threeDAxis))
               && s.Take(w ? Save_BarSeriesAxisProperty(f, &m.barSeriesAxis) : Read_BarSeriesAxisProperty(f, &m.barSeriesAxis))
               && s.Take(w ? Save_ViewerStandardLegendProperty(f, &c.standardLegend)
                           : Read_ViewerStandardLegendProperty(f, &c.standardLegend))
               && s.Take(w ? Save_ViewerBubbleLegendProperty(f, &c.bubbleLegend)
                           : Read_ViewerBubbleLegendProperty(f, &c.bubbleLegend))
               && s.Take(w ? Save_ViewerColorLegendProperty(f, &c.colorLegend)
                           : Read_ViewerColorLegendProperty(f, &c.colorLegend))
               && s.Take(w ? Save_ViewerVectorLegendProperty(f, &c.vectorLegend)
                           : Read_ViewerVectorLegendProperty(f, &c.vectorLegend));
    }

    int SelectionsNameAndThematic()
    {
        const char* block = "B27";
        // The number of selection bytes depends on the layout of the file being read. It is
        // checked against the number of chart type buttons before it is used, because it decides
        // how many bytes go into buttonItems.
        const int selectionBytes = s.Writing() ? kWrittenSelectionBytes : p.layout.StoredFamilySelectionCount;
        if (selectionBytes < 1 || selectionBytes > kChartTypeButtonCount) return s.Fail();
        constexpr uint64_t n = kSeriesCount;
        // These arrays are read straight into the chart, so a failure partway through leaves the
        // earlier ones replaced and the later ones as they were.
        if (!s.Begin(block) || !s.Bytes(nullptr, c.buttonItems, static_cast<uint64_t>(selectionBytes))
            || !s.Text(nullptr, c.name, sizeof c.name) || !s.Text(nullptr, reinterpret_cast<char*>(c.useInsteadOfName), n)
            || !s.Shorts(nullptr, c.thematicShorts, n) || !s.Bytes(nullptr, c.thematicBytes, n)
            || !s.Bytes(nullptr, c.thematicBytes2, n) || !s.Shorts(nullptr, c.thematicShorts2, n)
            || !s.Colours(nullptr, c.thematicColours, n) || !s.Colours(nullptr, c.zMapColours, n) || !s.End(block))
            return 0;
        if (!s.Writing()) {
            // The button and its selection are derived again from the chart type that Identity
            // read, so the three agree whatever the file's bytes said. Selections count from 1: a
            // type in column 2, row 3 gives button 2 and buttonItems[2] = 4. For a type outside
            // the grid the bytes from the file stay.
            long column = -1, row = -1;
            if (FindTheChartTypeInTheGrid(c.chartType, &column, &row)) {
                c.chartTypeButton = static_cast<uint8_t>(column);
                c.buttonItems[column] = static_cast<uint8_t>(row + 1);
            }
        }
        return 1;
    }

    int PaletteMemories();

    int PaletteAndCurveFit()
    {
        const char* block = "B28b";
        if (!s.Begin(block) || !s.Doubles(nullptr, c.paletteSliders, 5) || !s.Longs(nullptr, c.paletteCheckBoxes, 5)
            || !s.Bytes(nullptr, c.palettePopUps, 5) || !s.End(block))
            return 0;
        Curve_Fit_Parameters& f = c.curveFit;
        // The equation flag is written 0 so that a chart read back starts without it.
        int32_t equation = 0;
        // The equation entry points at the local 0 and not at the chart's field, so saving does
        // not disturb the chart that is on screen.
        int32_t* const ints[11] = {&f.curveFitOn,     &f.curveKind,         &f.polynomialDegree, &f.penThickness,
                                   &equation,         &f.fittedCurveStep,   &f.refitAfterChanges, &f.savedValue36,
                                   &f.curveKindSource, &f.savedValue52,     &f.savedValue56};
        int32_t v[11];
        for (int i = 0; i < 11; ++i) v[i] = *ints[i];
        if (!s.Longs("CF29_i", v, 11)) return 0;
        if (!s.Writing()) {
            for (int i = 0; i < 11; ++i) *ints[i] = v[i];
            // The reader takes the value from the file and does not assume 0, so a file that holds
            // another value there still switches the label on.
            f.equationLabel = equation;
        }
        RGBColor colours[2] = {f.curveColor, f.beltFillColor};
        if (!s.Colours("RGB29", colours, 2)) return 0;
        if (!s.Writing()) {
            f.curveColor = colours[0];
            f.beltFillColor = colours[1];
        }
        // The per-series table is the 256-byte block at the record's offset 60.
        uint8_t table[256];
        // The address is worked out from dialogOption60, so the table follows that member if the
        // struct changes. The leaf stays 256 bytes, and the members from there on must keep their
        // order for older files to read back correctly.
        auto* base = reinterpret_cast<uint8_t*>(&f) + offsetof(Curve_Fit_Parameters, dialogOption60);
        std::memcpy(table, base, sizeof table);
        if (!s.Bytes("CFp29", table, sizeof table)) return 0;
        if (!s.Writing()) std::memcpy(base, table, sizeof table);
        return 1;
    }

    int Sections()
    {
        BxFile_Handler* f = s.File();
        // Reading needs a record to receive the regions and the error bars; without one the &&
        // fails before anything is taken from the file.
        if (!s.Writing())
            return p.record && s.Take(Read_ThePlotTemplateRecords(f, c)) && s.Take(ReadRegions(f, &p.record->regions))
                   && s.Take(ReadErrorBarSettings(f, &p.record->errorBarSlot, &p.record->errorBars));
        if (!s.Take(SaveThePlotTemplateRecords(f, c))) return 0;
        // The regions and error bars come from the window when the window saves itself, and
        // otherwise from the record. Saving with neither of them fails. The templates come before
        // both, as the reader expects.
        if (p.window) return s.Take(p.window->SaveRegions(f)) && s.Take(p.window->SaveErrorBarSettings(f));
        return p.record && s.Take(SaveRegions(f, p.record->regions))
               && s.Take(SaveErrorBarSettings(f, p.record->errorBarSlot, p.record->errorBars));
    }

    int ManualContour() { return ManualContourBlock(s, &m.manualContour); }

    int VariableDepot();
    int ChartSpecificProperties();

    int PieProperties()
    {
        // This p hides the struct's member p for the rest of the method; here it means the pie
        // properties and not the chart parts.
        PieAxisLineAndFontProperty& p = m.pieAxis;
        const char* block = "ThePieAxisLineAndFontProperty";
        RGBColor colours[4] = {p.titleTextColour, p.outlineColour, p.reservedColours[0], p.reservedColours[1]};
        int32_t ints[5] = {p.outlinePenCode, p.reservedIntegerA, p.titleFontStyle, p.reservedIntegerB, p.titleTextSize};
        if (!s.Begin(block) || !s.Colours("PC1", colours, 4) || !s.Longs("PL1", ints, 5)) return 0;
        // The colours and integers are stored before the rest of the block is read, so a failure
        // further on leaves the pie properties partly replaced.
        if (!s.Writing()) {
            p.titleTextColour = colours[0];
            p.outlineColour = colours[1];
            p.reservedColours[0] = colours[2];
            p.reservedColours[1] = colours[3];
            p.outlinePenCode = ints[0];
            p.reservedIntegerA = ints[1];
            p.titleFontStyle = ints[2];
            p.reservedIntegerB = ints[3];
            p.titleTextSize = ints[4];
        }
        double d[2] = {p.reservedDouble, p.titleOffset};
        if (!s.Longs(nullptr, &p.labelPosition, 1) || !s.Longs(nullptr, &p.labelStyle, 1)
            || !s.Text(nullptr, p.titleFontName, sizeof p.titleFontName) || !s.Bytes(nullptr, &p.showTotal, 1)
            || !s.Doubles("PD1", d, 2))
            return 0;
        if (!s.Writing()) {
            p.reservedDouble = d[0];
            p.titleOffset = d[1];
        }
        return s.End(block);
    }

    int Body()
    {
        // The chain is the file order, and some items need earlier ones: SelectionsNameAndThematic
        // uses the chart type that Identity read. A new item placed anywhere in this chain would
        // shift all that follows it in existing files.
        return ChartSeriesTables(s, &c, m.markerTables, m.extrasText) && ChartOptionValues(s, &c) && Identity()
               && Lists() && Layout() && FilterAndRects() && AxesAndLegends() && SelectionsNameAndThematic()
               && PaletteMemories() && PaletteAndCurveFit() && Sections() && ManualContour() && VariableDepot()
               && ChartSpecificProperties() && PieProperties();
    }
};

int RecordWalk::PaletteMemories()
{
    const char* block = "B28";
    if (!s.Begin(block)) return 0;
    if (s.Writing()) {
        // Columns form the outer loop, although the cells are stored row by row. The reader walks
        // the same way, and the order matters because its rules for the end look at neighbouring
        // records.
        for (int column = 0; column < kChartTypeButtonCount; ++column)
            for (int row = 0; row < kGridRows; ++row) {
                const int cell = row * kChartTypeButtonCount + column;
                const int type = TheViewerChartTypeGrid().chartType[cell];
                // Nothing is written for an empty grid place or a missing memory, and no gap is
                // marked. The reader relies on the chart type inside each record to find its cell.
                if (type == kChartTypeNone || !c.paletteMemory[cell]) continue;
                if (!s.Take(c.paletteMemory[cell]->Save(s.File(), type))) return 0;
            }
        return s.End(block);
    }
    // Reading: one record per walked cell that holds one, placed by the record's own chart
    // type; the walk ends after the record the last-id rule names.
    const int columns = p.layout.StoredChartFamilyCount;
    // The column count comes from the file's layout and is used in the cell index below, so a
    // count outside 1 to kChartTypeButtonCount is refused before the walk starts.
    if (columns < 1 || columns > kChartTypeButtonCount) return s.Fail();
    // This is the id at which the walk ends unless a record met on the way changes it. No record
    // count is kept in the file, so reading one record too many or too few would throw off
    // everything after this block.
    long lastChartType = p.layout.lastPaletteID;
    bool seen104 = false, after120 = false, after32 = false, stopOn110 = false, done = false;
    for (int column = 0; column < columns && !done; ++column)
        for (int row = 0; row < kGridRows && !done; ++row) {
            // The walked cell only says that one more record is due; it does not say where that
            // record goes.
            if (!c.paletteMemory[row * kChartTypeButtonCount + column]) continue;
            auto* record = new (std::nothrow) DiagramSpecificParameters;
            long chartType = kNoChartTypeID;
            // The id starts as kNoChartTypeID and is filled in by Read. The record has no owner
            // yet, so each way out before it is placed must delete it.
            if (!record || !record->Read(s.File(), &chartType)) {
                delete record;
                return s.Fail();
            }
            long foundRow = -1, foundColumn = -1;
            if (!FindTheChartTypeInTheGrid(chartType, &foundColumn, &foundRow)) {
                delete record;
                // A record of a type the grid does not know has still been read past, so the
                // position stays right. It is dropped, but the quality control type can still end
                // the walk once stopOn110 is set.
                if (stopOn110 && chartType == bxQCChartFamilyChartID) done = true;
                continue;
            }
            DiagramSpecificParameters*& target = c.paletteMemory[foundRow * kChartTypeButtonCount + foundColumn];
            // The cell owns its memory, so the present one is deleted before the new one takes its
            // place. If a type occurs twice in the file, the later record wins.
            delete target;
            target = record;
            if (chartType == bxSequenceToSequenceID) seen104 = true;
            // The rules that change the end run before the test at the bottom of the loop, so the
            // test already uses the new id. A wind rose record met before any sequence record
            // moves the end to bxSequenceToSequenceID; met after one, it moves the end to
            // bxMosaicMatrixChart.
            if (chartType == bxWindRoseFrequencyDiagram)
                lastChartType = seen104 ? bxMosaicMatrixChart : bxSequenceToSequenceID;
            if (chartType == bx_MultiComparisonIndependentFreescale_TimeSeries) lastChartType = bxQCChartFamilyChartID;
            // The two after flags remember which record was placed just before. A pie record
            // followed at once by a polar one moves the end to bxProbabilityChartID; with another
            // placed record between them the flag is cleared and the end stays.
            if (chartType == bxPieNew3D_BS_ID) {
                after120 = true;
            } else if (after120 && chartType == bxPolarDiagram) {
                lastChartType = bxProbabilityChartID;
                after120 = false;
            } else {
                after120 = false;
                // A spider record followed at once by a polar one selects bxBubbleMatrixID as the
                // end and also lets the quality control type end the walk. The continue skips the
                // test below for this polar record.
                if (after32 && chartType == bxPolarDiagram) {
                    lastChartType = bxBubbleMatrixID;
                    after32 = false;
                    stopOn110 = true;
                    continue;
                }
                // The flag is set anew from the record just placed, so a spider record counts only
                // for the record that comes next.
                after32 = chartType == bxSpiderID;
            }
            if (chartType == lastChartType || (stopOn110 && chartType == bxQCChartFamilyChartID)) done = true;
        }
    return 1;
}

}   // namespace

void RemapTheStoredVariables(TheViewersSwapSpace& c, SearchableBxNamedObjectList* names, BXVirtualDataBase* view,
                             const ViewerFileLayout& layout)
{
    if (!names || !view) return;
    // The geochemical spider chart keeps its chosen definition in the third pick: an index
    // into the application's definitions, not a variable, so the names must not move it.
    for (int i = 0; i < 4; ++i) {
        // A pick of -1 means nothing is chosen and stays so. Other picks are looked up by name,
        // and one whose variable is gone from the view also becomes -1.
        if (c.picks[i] == -1 || !ChartPickIsAVariable(c.chartType, i)) continue;
        c.picks[i] = static_cast<int32_t>(RemapVariable(c.picks[i], names, view));
    }
    const int columns = layout.StoredChartFamilyCount;
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < kGridRows; ++row) {
            const int cell = row * kChartTypeButtonCount + column;
            DiagramSpecificParameters* memory = c.paletteMemory[cell];
            if (TheViewerChartTypeGrid().chartType[cell] == kChartTypeNone || !memory) continue;
            long picks[4];
            // The memories hold variable positions too, for the chart types not shown now. They
            // are moved in the same pass, so switching to such a type later finds positions of the
            // present view.
            memory->GetvariableSelections(&picks[0], &picks[1], &picks[2], &picks[3]);
            for (long& p : picks)
                if (p != -1) p = RemapVariable(p, names, view);
            memory->SetvariableSelections(picks[0], picks[1], picks[2], picks[3]);
            for (int list = 0; list < DiagramSpecificParameters::kListCount; ++list) {
                long* entries = memory->GetPointerToTheSelectionList(list);
                const long n = memory->GetSizeOfSelectionList(list);
                // The lists are changed in place and keep their length. An entry whose variable is
                // missing becomes -1 and is not removed, so the entries after it keep their
                // places.
                for (long k = 0; entries && k < n; ++k) entries[k] = RemapVariable(entries[k], names, view);
            }
        }
}

namespace {

int RecordWalk::VariableDepot()
{
    const char* current = "TheViewersVariableSpecificDepot_v2_1_r4";
    const char* older = "TheViewersVariableSpecificDepot";
    int version = 2;
    if (s.Writing()) {
        if (!s.Begin(current)) return 0;
    } else {
        // The block may carry either name, and the answer tells which one was met. The two
        // numberings run opposite ways: answer 1, the current name, becomes version 2, and the
        // other match becomes version 1.
        version = s.File()->ReadEncapsulatorStartRequireMatchOfOneItem(current, older);
        if (version == 0) return s.Fail();
        version = version == 1 ? 2 : 1;
    }
    SearchableBxNamedObjectList*& list = c.histogramRecords;
    // An empty depot is written as none, which is how it reads back.
    uint8_t present = list && list->Howmany() > 0 ? 1 : 0;
    if (!s.Bytes(nullptr, &present, 1)) return 0;
    if (!present) return s.End(current);
    int32_t n = s.Writing() ? list->Howmany() : 0;
    if (!s.Longs(nullptr, &n, 1)) return 0;
    if (s.Writing()) {
        for (int32_t i = 0; i < n; ++i) {
            auto* e = static_cast<VariableSpecificParametersUsedInvariablSpecificDepot*>(list->GetPointerToDataAbsolutePos(i));
            const char* name = list->GetPointerToTextAbsolutePos(i);
            // An entry without data or name cannot be skipped, because the count n is already in
            // the file and the reader would wait for n entries.
            if (!e || !name) return s.Fail();
            double vp1[2] = {e->binStart, e->binStep};
            if (!s.Take(s.File()->writeCstringblock(name)) || !s.Doubles("vp1", vp1, 2)
                || !s.Longs(nullptr, &e->binSwitch, 1) || !s.Doubles("vp2", e->values, 6)
                || !s.Longs("lp1", e->integers, 2) || !s.Bytes("uc1", e->bytes, 2))
                return 0;
        }
        return s.End(current);
    }
    // A text, two named leaves and an integer at the least per entry.
    if (!CountFitsTheFile(s.File(), n, 16)) return s.Fail();
    if (!list) list = new (std::nothrow) SearchableBxNamedObjectList;
    if (!list) return s.Fail();
    for (int32_t i = 0; i < n; ++i) {
        char* name = nullptr;
        if (!s.Take(s.File()->readCstringblock(&name))) return 0;
        // The entry comes from malloc, so no constructor runs and it must go back through free and
        // not delete. InitVariableSpecificDepotEntry has to set its fields before they are used.
        auto* e = static_cast<VariableSpecificParametersUsedInvariablSpecificDepot*>(
            std::malloc(sizeof(VariableSpecificParametersUsedInvariablSpecificDepot)));
        if (!e) {
            std::free(name);
            return s.Fail();
        }
        InitVariableSpecificDepotEntry(e);
        double vp1[2] = {e->binStart, e->binStep};
        int good = s.Doubles("vp1", vp1, 2) && s.Longs(nullptr, &e->binSwitch, 1);
        // An older block has only the bin start, step and switch for each entry. The six values,
        // two integers and two bytes then keep the defaults set just before; asking for them would
        // read into the next entry.
        if (good && version == 2)
            good = s.Doubles("vp2", e->values, 6) && s.Longs("lp1", e->integers, 2) && s.Bytes("uc1", e->bytes, 2);
        e->binStart = vp1[0];
        e->binStep = vp1[1];
        int inserted = 0;
        if (good) list->Insert(name, e, &inserted);
        std::free(name);
        // One test covers both a failed read and a refused insertion, since inserted stays 0 in
        // either case. Only then is the entry freed here; once inserted it belongs to the list.
        if (!inserted) {
            std::free(e);
            return s.Fail();
        }
    }
    return 1;
}

int RecordWalk::ChartSpecificProperties()
{
    const char* current = "TheViewersChartSpecificVariablePropertiesForEg3DCharts2";
    const char* older = "TheViewersChartSpecificVariablePropertiesForEg3DCharts";
    int version = 2;
    if (s.Writing()) {
        if (!s.Begin(current)) return 0;
    } else {
        version = s.File()->ReadEncapsulatorStartRequireMatchOfOneItem(current, older);
        if (version == 0) return s.Fail();
        version = version == 1 ? 2 : 1;
    }
    SearchableBxNamedObjectList*& list = m.variableProperties;
    // Unlike the variable depot, an empty list counts as present here and is written with a count
    // of 0. Only a null list is written as none.
    uint8_t present = list ? 1 : 0;
    if (!s.Bytes(nullptr, &present, 1)) return 0;
    if (!present) return s.End(current);
    int32_t n = s.Writing() ? list->Howmany() : 0;
    if (!s.Longs(nullptr, &n, 1)) return 0;
    // One function moves an entry in both directions, so the order of its leaves is written down
    // once. It works on an entry the caller has made and does not free it on failure.
    auto entry = [&](ChartSpecificVariableProperty* e) {
        double d[8] = {e->minimum, e->maximum, e->step, e->labelStart, e->labelStop, e->spare[0], e->spare[1], e->spare[2]};
        if (!s.Doubles("csvp1", d, 8) || !s.Text(nullptr, e->firstText, sizeof e->firstText)
            || !s.Text(nullptr, e->secondText, sizeof e->secondText) || !s.Longs(nullptr, &e->labelFormatNumber, 1))
            return 0;
        if (!s.Writing()) {
            e->minimum = d[0];
            e->maximum = d[1];
            e->step = d[2];
            e->labelStart = d[3];
            e->labelStop = d[4];
            for (int k = 0; k < 3; ++k) e->spare[k] = d[5 + k];
        }
        // An older block ends each entry after the label format number, so the 24 image bytes must
        // not be asked for.
        if (version == 1) return 1;
        // The first 24 bytes of the record's image travel as they lie.
        uint8_t image[kChartSpecificVariablePropertySize];
        // When reading, the image is first made from the entry with its new values, then its first
        // 24 bytes are replaced from the file and the whole is decoded again. Without this step
        // the decoder would take the rest of the image from unset memory and overwrite fields just
        // read.
        if (!EncodeChartSpecificVariableProperty(e, image, sizeof image)) return s.Fail();
        if (!s.Bytes(nullptr, image, 24)) return 0;
        if (!s.Writing() && !DecodeChartSpecificVariableProperty(image, sizeof image, e)) return s.Fail();
        return 1;
    };
    if (s.Writing()) {
        for (int32_t i = 0; i < n; ++i) {
            auto* e = static_cast<ChartSpecificVariableProperty*>(list->GetPointerToDataAbsolutePos(i));
            const char* name = list->GetPointerToTextAbsolutePos(i);
            if (!e || !name) return s.Fail();
            if (!s.Take(s.File()->writeCstringblock(name)) || !entry(e)) return 0;
        }
        return s.End(current);
    }
    if (!CountFitsTheFile(s.File(), n, 600)) return s.Fail();
    if (!list) list = new (std::nothrow) SearchableBxNamedObjectList;
    if (!list) return s.Fail();
    for (int32_t i = 0; i < n; ++i) {
        char* name = nullptr;
        if (!s.Take(s.File()->readCstringblock(&name))) return 0;
        auto* e = new (std::nothrow) ChartSpecificVariableProperty;
        int inserted = 0;
        // A failed allocation, a failed read and a refused insertion all leave inserted at 0 and
        // meet in the one clean-up below. These entries are made with new, so they go through
        // delete, unlike those of the variable depot.
        if (e && entry(e)) list->Insert(name, e, &inserted);
        std::free(name);
        if (!inserted) {
            delete e;
            return s.Fail();
        }
    }
    return 1;
}

}   // namespace

int ManualContourBlock(LeafStream& s, ManualContourAttributesForMatrix* record)
{
    ManualContourAttributesForMatrix& t = *record;
    const char* block = "TheManualContourAttributesForMatrix";
    // The fields are collected into local arrays so that each kind of value travels as one named
    // leaf. The address tables that follow serve both directions, so the order in the file is
    // fixed in one place.
    double d[4] = {t.firstLevel, t.interval, t.furtherValues[0], t.furtherValues[1]};
    uint8_t* const b[15] = {&t.levelsSet,        &t.spareByte,          &t.labelMajorLines,       &t.majorNumberFormat,
                            &t.majorLeadingZero, &t.majorOmitUnitMantissa, &t.majorNoGrouping,    &t.minorLines,
                            &t.labelMinorLines,  &t.minorNumberFormat,  &t.minorLeadingZero,      &t.minorOmitUnitMantissa,
                            &t.minorNoGrouping,  &t.furtherFlags[0],    &t.furtherFlags[1]};
    RGBColor* const col[6] = {&t.majorLineColour, &t.majorLabelColour,  &t.minorLineColour,
                              &t.minorLabelColour, &t.furtherColours[0], &t.furtherColours[1]};
    int32_t* const l[9] = {&t.majorStyle.penWidth,  &t.majorStyle.pointSize, &t.majorStyle.lineType,
                           &t.majorStyle.fontStyle, &t.minorStyle.penWidth, &t.minorStyle.pointSize,
                           &t.minorStyle.lineType,  &t.minorStyle.fontStyle, &t.minorCount};
    uint8_t vb[15];
    RGBColor vc[6];
    int32_t vl[9];
    for (int i = 0; i < 15; ++i) vb[i] = *b[i];
    for (int i = 0; i < 6; ++i) vc[i] = *col[i];
    for (int i = 0; i < 9; ++i) vl[i] = *l[i];
    if (!s.Begin(block) || !s.Doubles("TMC1", d, 4) || !s.Bytes("TMC2", vb, 15) || !s.Colours("TMC3", vc, 6)
        || !s.Longs("TMC4", vl, 9))
        return 0;
    // The record changes only after all four named leaves were read. The decimals, further
    // integers and font names below go straight into it, so a failure there leaves the new levels
    // in place.
    if (!s.Writing()) {
        t.firstLevel = d[0];
        t.interval = d[1];
        t.furtherValues[0] = d[2];
        t.furtherValues[1] = d[3];
        for (int i = 0; i < 15; ++i) *b[i] = vb[i];
        for (int i = 0; i < 6; ++i) *col[i] = vc[i];
        for (int i = 0; i < 9; ++i) *l[i] = vl[i];
    }
    return s.Shorts(nullptr, &t.majorDecimals, 1) && s.Shorts(nullptr, &t.minorDecimals, 1)
           && s.Longs(nullptr, &t.furtherIntegers[0], 1) && s.Longs(nullptr, &t.furtherIntegers[1], 1)
           && s.Text(nullptr, t.majorStyle.fontName, sizeof t.majorStyle.fontName)
           && s.Text(nullptr, t.minorStyle.fontName, sizeof t.minorStyle.fontName) && s.End(block);
}

// NamedList is local to this file; this function offers the same replace-on-read handling to
// callers elsewhere.
int ChartNamedList(LeafStream& s, SearchableBxNamedObjectList** list) { return NamedList(s, list); }

void InitVariableSpecificDepotEntry(VariableSpecificParametersUsedInvariablSpecificDepot* e)
{
    constexpr double kUndefined = 1.7976931348623158e307;
    // These are the defaults an entry keeps when an older depot block does not hold all the
    // fields, so each field the reader may skip must be set here.
    e->binStart = e->binStep = kUndefined;
    for (double& v : e->values) v = kUndefined;
    e->binSwitch = 0;
    e->integers[0] = e->integers[1] = -1;
    e->bytes[0] = e->bytes[1] = 0;
}

int WriteChartPaneRecord(BxFile_Handler* file, ChartPaneParts& parts, uint64_t chartID)
{
    if (!file) return 0;
    TheViewersSwapSpace& chart = parts.chart;
    ViewerChartMirrors& mirrors = parts.mirrors;
    LeafStream s(file, LeafStream::Direction::kWrite);
    RecordWalk walk{s, parts, chart, mirrors};
    // The id travels as a signed 64-bit value, and the reader casts it back. The bits survive both
    // casts, so a large unsigned id comes back the same.
    int64_t id = static_cast<int64_t>(chartID);
    unsigned char more = 1, end = 0;
    SearchableBxNamedObjectList* spider = mirrors.spiderOrder;
    // An empty spider order is written as none, like an empty variable depot. The test also keeps
    // a null list away from NamedList, which would fail on it.
    uint8_t hasSpider = spider && spider->Howmany() > 0 ? 1 : 0;
    // The chain alternates marks and parts and must keep step with the parts table in
    // ReadChartPaneRecord. A complete record holds nine marks of 1, one before each part, then the
    // mark 2 with the control store, and last a 0. The final mark of this expression announces the
    // colour scale title and formats written further down.
    const bool good =
        s.Begin(kRecordBlock) && s.Leaf(nullptr, &id, kBlock_i_64, 1) && walk.Body() && s.Mark(&more)
        && s.Take(WriteTheStratigraphyDiagram(file, chart)) && s.Mark(&more)
        && s.Take(SaveTheMatrixScatterAxisDefinitions(file, chart)) && s.Mark(&more) && s.Bytes(nullptr, &hasSpider, 1)
        && (!hasSpider || NamedList(s, &spider)) && s.Mark(&more)
        && RatioArray(s, &chart.objectStates, &chart.objectCount) && RatioArray(s, &chart.variableStates, &chart.variableCount)
        && s.Mark(&more);
    if (!good) return 0;
    // The seven values are copied because they come from two objects and differ in width; the
    // reader takes them apart by the same positions.
    int32_t format[7] = {chart.numericFormat, chart.numericDigits, chart.legendFontFamily, chart.legendFontStyle,
                         chart.colourBarFontFamily, chart.colourBarFontStyle,
                         static_cast<int32_t>(mirrors.markerGroupVariable)};
    unsigned char store = kControlStoreFollows;
    // The control store has no plain mark 1 of its own: the mark after the pie labels carries
    // kControlStoreFollows instead. The closing 0 comes after the store, and the reader requires
    // it there.
    return s.Text(nullptr, chart.colourScaleTitle, sizeof chart.colourScaleTitle) && s.Longs("N_Form_Oct30_06", format, 7)
           && s.Mark(&more) && s.Take(SaveTheClusterAxisParameters(file, chart)) && s.Mark(&more)
           && s.Take(SaveTheDepotOf_DFP_longs_colors(file, mirrors)) && s.Mark(&more) && s.Begin("B18LTYPE")
           && s.Bytes(nullptr, chart.binarySecondLineType, kSeriesCount) && s.End("B18LTYPE") && s.Mark(&more)
           && s.Take(SavePieLabelDepot(file, mirrors)) && s.Mark(&store) && ControlChartStore(s, mirrors.qualityControl)
           && s.Mark(&end) && s.End(kRecordBlock);
}

int ReadChartPaneRecord(BxFile_Handler* file, const ViewerFileLayout& layout, ViewerChartRecord* record)
{
    // The record must already own its chart, because everything is read into that chart and
    // nothing is created in its place here.
    if (!file || !record || !record->Made()) return 0;
    TheViewersSwapSpace& chart = *record->chart;
    ViewerChartMirrors& mirrors = record->mirrors;
    // No window is passed, so Sections reads the regions and error bars into the record. The chart
    // and mirrors in parts are the record's own.
    ChartPaneParts parts{chart, mirrors, layout, nullptr, record};
    LeafStream s(file, LeafStream::Direction::kRead);
    RecordWalk walk{s, parts, chart, mirrors};
    if (!s.Begin(kRecordBlock)) return 0;
    // The ratio arrays come only from the extension chain: until it brings them the chart
    // has none.
    delete[] chart.objectStates;
    // Both arrays are released before the pointers and counts are cleared. An older file that ends
    // before the ratios then leaves null pointers with counts of 0, and the walk's B22 lengths
    // cannot bring stale counts back.
    delete[] chart.variableStates;
    chart.objectStates = chart.variableStates = nullptr;
    chart.objectCount = chart.variableCount = 0;
    // The control charts' store is unset until the record brings one (files of older builds
    // have none).
    for (auto& values : mirrors.qualityControl) std::fill(std::begin(values), std::end(values), UNDEFINED_VALUE);
    int64_t id = 0;
    if (!s.Leaf(nullptr, &id, kBlock_i_64, 1)) return 0;
    record->id = static_cast<uint64_t>(id);
    if (!walk.Body()) return 0;

    // The extension chain: each step reads its part after a mark 1.
    unsigned char mark = 0;
    auto next = [&]() -> int {   // 1 more follows, 0 the record ends, -1 failure
        if (!s.Mark(&mark)) return -1;
        return mark ? 1 : 0;
    };
    // The has byte is tested before the list is read. When it is 0, nothing else of this part is
    // in the file and the present order stays.
    const auto spiderOrder = [&] {
        uint8_t has = 0;
        if (!s.Bytes(nullptr, &has, 1)) return 0;
        if (!has) return 1;
        return NamedList(s, &mirrors.spiderOrder);
    };
    const auto ratios = [&] {
        return RatioArray(s, &chart.objectStates, &chart.objectCount)
               && RatioArray(s, &chart.variableStates, &chart.variableCount);
    };
    const auto format = [&] {
        int32_t v[7];
        // Nothing after the title is assigned until the leaf of seven is complete, while the title
        // itself is read straight into the chart.
        if (!s.Text(nullptr, chart.colourScaleTitle, sizeof chart.colourScaleTitle) || !s.Longs("N_Form_Oct30_06", v, 7))
            return 0;
        chart.numericFormat = v[0];
        chart.numericDigits = v[1];
        // The two font families are narrowed to 16 bits on the way in, although the file holds 32
        // for each; the other values keep their width.
        chart.legendFontFamily = static_cast<int16_t>(v[2]);
        chart.legendFontStyle = v[3];
        chart.colourBarFontFamily = static_cast<int16_t>(v[4]);
        chart.colourBarFontStyle = v[5];
        mirrors.markerGroupVariable = v[6];
        return 1;
    };
    const auto cluster = [&] {
        // A damaged cluster block is noted and the chain goes on.
        if (!LoadTheClusterAxisParameters(file, chart)) record->damagedCluster = true;
        return 1;
    };
    const auto lineTypes = [&] {
        return s.Begin("B18LTYPE") && s.Bytes(nullptr, chart.binarySecondLineType, kSeriesCount);
    };
    // The order of this table is the order in the file. The functions hold references to locals of
    // this method, so the table must not outlive the call.
    const std::function<int()> parts_[] = {
        [&] { return s.Take(ReadTheStratigraphyDiagram(file, chart)); },
        [&] { return s.Take(ReadTheMatrixScatterAxisDefinitions(file, chart)); },
        spiderOrder,
        ratios,
        format,
        cluster,
        [&] { return s.Take(LoadTheDepotOf_DFP_longs_colors(file, mirrors)); },
        lineTypes,
        [&] { return s.Take(LoadPieLabelDepot(file, mirrors)); },
    };
    for (const auto& part : parts_) {
        // A record with the marks 1, 1, 0 delivers the stratigraphy diagram and the matrix axis
        // definitions, then succeeds. The other seven parts keep the values they had, so defaults
        // must be in place before the loop starts.
        const int more = next();
        if (more < 0) return 0;
        if (more == 0) return 1;
        if (!part()) return 0;
    }
    // The last mark is required. Its value is not used, except that kControlStoreFollows
    // announces the control charts' store and one more mark after it.
    if (next() < 0) return 0;
    // next only tells zero from nonzero, so the exact value is taken from mark, which the lambda
    // fills by reference.
    if (mark != kControlStoreFollows) return 1;
    return ControlChartStore(s, mirrors.qualityControl) && next() >= 0 ? 1 : 0;
}

int ViewerDocumentFiles::SaveChartPaneData(BxFile_Handler* file, unsigned long long chartID, int)
{
    if (!file) return DebugCaptureViewerSave();
    // The window is passed and the record is null, so Sections saves the window's own regions and
    // error bars. The default layout does not affect the selection bytes, whose number is fixed
    // for writing.
    ChartPaneParts parts{chart, mirrors, ViewerFileLayout{}, this, nullptr};
    return WriteChartPaneRecord(file, parts, chartID) ? 1 : DebugCaptureViewerSave();
}

int ViewerDocumentFiles::ReadChartPaneData(BxFile_Handler* file, uint64_t* chartID)
{
    std::unique_ptr<ViewerChartRecord> record = NewViewerChartRecord();
    // The method takes the stored names over from the window. Clearing the member first means they
    // serve one chart only and cannot be used, or deleted, a second time.
    SearchableBxNamedObjectList* names = storedVariableNames;
    storedVariableNames = nullptr;
    // The chart is read into a separate record, so a file that breaks off halfway does not leave
    // the window's chart half replaced. Only TakeTheReadChart, after a complete read, brings the
    // result in.
    const int read = file && record && ReadChartPaneRecord(file, fileLayout, record.get());
    // The id is handed out once the record was read, even if taking the chart over fails
    // afterwards; callers should go by the return value.
    if (read && chartID) *chartID = record->id;
    const int taken = read && TakeTheReadChart(record.get(), names);
    // The names are needed until TakeTheReadChart is done and are deleted on success and failure
    // alike. The record goes by itself when its unique_ptr leaves scope.
    delete names;
    return taken ? 1 : DebugCaptureViewerSave();
}

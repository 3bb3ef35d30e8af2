// The chart pane record's per-series tables ("B1" to "B14", "B14_Markers"), the contour
// attributes and the option values "B15" to "B18", each one leaf list that both the writer
// and the reader walk.
#include "viewer/files/ChartRecordParts.h"

#include "viewer/core/ViewersSwapSpace.h"

#include <cstddef>

namespace {

// Each function here passes chart fields to a LeafStream in one fixed order. The same calls save
// and load, so moving, adding or dropping one changes the layout for both. ChartSeriesTables nests
// its leaves in named blocks and ends with the contour attributes, while ChartOptionValues uses
// named leaves filled through local arrays. The first failing leaf stops the walk with 0, and
// leaves already read stay in the chart. kN is the entry count of the per-series tables.
constexpr uint64_t kN = kSeriesCount;

int Line(LeafStream& s, SwapLineSet& set)
{
    return s.Bytes(nullptr, set.lineType, kN) && s.Bytes(nullptr, set.lineWidth, kN)
           && s.Colours(nullptr, set.colour, kN);
}

// Five byte tables and two colour tables of one family of series.
int Series(LeafStream& s, SwapSeriesSet& set)
{
    return s.Bytes(nullptr, set.lineType, kN) && s.Bytes(nullptr, set.lineWidth, kN)
           && s.Bytes(nullptr, set.reserved, kN) && s.Bytes(nullptr, set.markersShown, kN)
           && s.Bytes(nullptr, set.markerSizeStep, kN) && s.Colours(nullptr, set.markerColour, kN)
           && s.Colours(nullptr, set.lineColour, kN);
}

// The order is flag, code, bandColour, colour. The sixth set is spelled out by hand in
// ChartSeriesTables because a block boundary falls after its code table, so a change here must be
// repeated there.
int Band(LeafStream& s, SwapBandSet& set)
{
    return s.Bytes(nullptr, set.flag, kN) && s.Bytes(nullptr, set.code, kN) && s.Colours(nullptr, set.bandColour, kN)
           && s.Colours(nullptr, set.colour, kN);
}

// The leaf order doesn't follow the styles array: the numbers of styles 0 to 2 come first, then
// the four surface values, then the numbers of style 3. Font bytes and font names follow in two
// separate passes over the styles.
int Contour(LeafStream& s, ContourAttributes& c)
{
    const char* block = "TheContourAttributes_02";
    if (!s.Begin(block)) return 0;
    for (RGBColor& colour : c.colours)
        if (!s.Colours(nullptr, &colour, 1)) return 0;
    auto three = [&](LineAndLabelStyle& style) {
        return s.Longs(nullptr, &style.penWidth, 1) && s.Longs(nullptr, &style.pointSize, 1)
               && s.Longs(nullptr, &style.lineType, 1);
    };
    if (!three(c.styles[0]) || !three(c.styles[1]) || !three(c.styles[2])) return 0;
    // Iterating over addresses lets a read store straight into the four fields; a list of plain
    // values would fill only copies.
    for (int32_t* value : {&c.surfaceThicknessA, &c.surfaceThicknessB, &c.surfaceIntervalA, &c.surfaceIntervalB})
        if (!s.Longs(nullptr, value, 1)) return 0;
    if (!three(c.styles[3])) return 0;
    // The four font styles travel as single bytes; the reader leaves the chart's own.
    for (LineAndLabelStyle& style : c.styles) {
        // A local copy takes the read, so the style keeps its own value, yet the byte must still
        // be consumed or the font names after it would be read from the wrong position.
        uint8_t byte = static_cast<uint8_t>(style.fontStyle);
        if (!s.Bytes(nullptr, &byte, 1)) return 0;
    }
    for (LineAndLabelStyle& style : c.styles)
        if (!s.Text(nullptr, style.fontName, sizeof style.fontName)) return 0;
    return s.End(block);
}

// A named leaf of int32 values gathered from fields of the chart.
int LongFields(LeafStream& s, const char* name, int32_t* const* fields, int n)
{
    // The array caps n at 32 and nothing checks it; the callers pass 20 and 18.
    int32_t values[32];
    // The fields are gathered in both directions, and a read then overwrites the gathered values.
    // The chart's fields change only after the whole leaf has succeeded.
    for (int i = 0; i < n; ++i) values[i] = *fields[i];
    if (!s.Longs(name, values, static_cast<uint64_t>(n))) return 0;
    if (!s.Writing())
        for (int i = 0; i < n; ++i) *fields[i] = values[i];
    return 1;
}

}   // namespace

// The caller supplies at least 11 rows in markers and 256 characters in markerText. Each row has
// 256 places and receives kN shorts, so kSeriesCount must not exceed 256.
int ChartSeriesTables(LeafStream& s, TheViewersSwapSpace* c, int16_t (*markers)[256], char* markerText)
{
    // The && chain calls End only when Begin and the body both succeeded, so a failed body leaves
    // its block without an End call.
    auto block = [&](const char* name, auto&& body) { return s.Begin(name) && body() && s.End(name); };
    if (!s.Bytes(nullptr, c->lineWidth, kN)) return 0;
    if (!block("B1", [&]() -> int {
            if (!s.Bytes(nullptr, c->lineType, kN) || !s.Bytes(nullptr, c->reservedSeries, kN)
                || !s.Bytes(nullptr, c->markersShown, kN) || !s.Bytes(nullptr, c->markerSizeStep, kN)
                || !s.Shorts(nullptr, c->barFillPattern, kN) || !s.Bytes(nullptr, c->barSeriesByte, kN)
                || !s.Shorts(nullptr, c->pieFillPattern, kN) || !s.Bytes(nullptr, c->pieSeriesByte, kN))
                return 0;
            // The number of leaves here follows the length of orderMaps, so resizing that array
            // changes the layout of "B1".
            for (auto& map : c->orderMaps)
                if (!s.Bytes(nullptr, map, kN)) return 0;
            return 1;
        }))
        return 0;
    if (!block("B2", [&]() -> int {
            return s.Colours(nullptr, c->markerColour, kN) && s.Colours(nullptr, c->barFillColour, kN)
                   && s.Colours(nullptr, c->lineColour, kN) && s.Colours(nullptr, c->pieSliceColour, kN);
        }))
        return 0;
    if (!block("B3", [&]() -> int { return Line(s, c->fitLines[0]) && Line(s, c->fitLines[1]) && Line(s, c->fitLines[2]) && Line(s, c->fitLines[3]); })
        || !block("B4", [&]() -> int { return Line(s, c->fitLines[4]) && Line(s, c->fitLines[5]) && Series(s, c->doubleAxisLine[0]); })
        || !block("B5", [&]() -> int { return Series(s, c->doubleAxisLine[1]) && Series(s, c->doubleAxisScatter[0]); })
        || !block("B6", [&]() -> int { return Series(s, c->doubleAxisScatter[1]) && Series(s, c->crossScatter); })
        || !block("B7", [&]() -> int { return Series(s, c->survival) && Series(s, c->kaplanMeier); })
        || !block("B8", [&]() -> int { return Series(s, c->spider); }))
        return 0;
    if (!block("B9", [&]() -> int {
            return Series(s, c->geochemicalSpider) && s.Shorts(nullptr, c->boxFillPattern, kN)
                   && s.Bytes(nullptr, c->boxByte, kN) && s.Colours(nullptr, c->boxColour, kN)
                   && s.Bytes(nullptr, c->boxOrder, kN) && s.Bytes(nullptr, c->boxFlags[0], kN)
                   && s.Bytes(nullptr, c->boxFlags[1], kN) && s.Colours(nullptr, c->boxOutlineColour, kN)
                   && s.Bytes(nullptr, c->boxPercent, kN);
        }))
        return 0;
    // The explicit int return type is required, since `return 0` and the bool result of && would
    // otherwise deduce two different types.
    if (!block("B10", [&]() -> int {
            for (auto& flags : c->fitFlags)
                if (!s.Bytes(nullptr, flags, kN)) return 0;
            return s.Colours(nullptr, c->fitColours[0], kN) && s.Colours(nullptr, c->fitColours[1], kN);
        }))
        return 0;
    // The sixth band set straddles "B12" (its two byte tables) and "B13" (its colours).
    SwapBandSet& last = c->fitBands[5];
    if (!block("B11", [&]() -> int { return Band(s, c->fitBands[0]) && Band(s, c->fitBands[1]) && Band(s, c->fitBands[2]); })
        || !block("B12", [&]() -> int {
               return Band(s, c->fitBands[3]) && Band(s, c->fitBands[4]) && s.Bytes(nullptr, last.flag, kN)
                      && s.Bytes(nullptr, last.code, kN);
           })
        || !block("B13", [&]() -> int {
               return s.Colours(nullptr, last.bandColour, kN) && s.Colours(nullptr, last.colour, kN)
                      && s.Bytes(nullptr, c->regressionFlag, kN) && s.Bytes(nullptr, c->regressionCodes[0], kN)
                      && s.Bytes(nullptr, c->regressionCodes[1], kN) && s.Bytes(nullptr, c->regressionSecondFlag, kN)
                      && s.Bytes(nullptr, c->regressionReserved, kN) && s.Bytes(nullptr, c->regressionBytes[0], kN)
                      && s.Bytes(nullptr, c->regressionBytes[1], kN)
                      && s.Colours(nullptr, c->regressionColours[0], kN)
                      && s.Colours(nullptr, c->regressionColours[1], kN);
           }))
        return 0;
    // "B14" repeats the line-thickness table of item 2; the later copy stands.
    if (!block("B14", [&]() -> int {
            return s.Bytes(nullptr, c->binaryLineType, kN) && s.Bytes(nullptr, c->lineWidth, kN)
                   && s.Colours(nullptr, c->binaryColour, kN) && Line(s, c->binaryFitLine);
        }))
        return 0;
    if (!block("B14_Markers", [&]() -> int {
            for (int t = 0; t < 11; ++t)
                if (!s.Shorts(nullptr, markers[t], kN)) return 0;
            return s.Text(nullptr, markerText, 256);
        }))
        return 0;
    return Contour(s, c->contour);
}

int ChartOptionValues(LeafStream& s, TheViewersSwapSpace* c)
{
    // Fifteen slots: 0 to 11 hold the slider settings, 12 and 13 the matrix scatter cell, 14 the
    // label bitmap scale. The copy back below must use the same positions.
    double b15[15];
    for (int i = 0; i < 12; ++i) b15[i] = c->sliderSettings[i];
    b15[12] = c->matrixScatterCell[0];
    b15[13] = c->matrixScatterCell[1];
    b15[14] = c->labelBitmapScale;
    if (!s.Doubles("B15", b15, 15)) return 0;
    // Reached only after a successful leaf, so a failed "B15" leaves these fields as they were.
    if (!s.Writing()) {
        for (int i = 0; i < 12; ++i) c->sliderSettings[i] = b15[i];
        c->matrixScatterCell[0] = b15[12];
        c->matrixScatterCell[1] = b15[13];
        c->labelBitmapScale = b15[14];
    }
    // 16 integer settings, one matrix scatter option and the first 3 family switches make the 20
    // values of "B16".
    int32_t* b16[20];
    for (int i = 0; i < 16; ++i) b16[i] = &c->integerSettings[i];
    b16[16] = &c->matrixScatterOption;
    for (int i = 0; i < 3; ++i) b16[17 + i] = &c->familySwitches[i];
    int32_t* b17[20];
    // Continues where "B16" stopped: i = 0 is familySwitches[3] and i = 19 is familySwitches[22].
    for (int i = 0; i < 20; ++i) b17[i] = &c->familySwitches[3 + i];
    // The order of the addresses is the order of values in the leaf, and the 18 here must match
    // the count passed to LongFields.
    int32_t* const b18[18] = {&c->xZoomAllowed,      &c->boxWhiskerOption,   &c->legendShown[0],
                              &c->legendSelected[0], &c->legendLocked[0],    &c->legendShown[1],
                              &c->legendSelected[1], &c->legendLocked[1],    &c->binCounts[0],
                              &c->binCounts[1],      &c->binCounts[2],       &c->binCounts[3],
                              &c->binCounts[4],      &c->legendFontSize,     &c->colourBarLegendKind,
                              &c->colourBarFontSize, &c->frameSelected,      &c->frameLocked};
    // Leaves run left to right. If "B17" fails on reading, "B15" and "B16" have already been
    // stored in the chart.
    return LongFields(s, "B16", b16, 20) && LongFields(s, "B17", b17, 20) && LongFields(s, "B18", b18, 18);
}

int CountFitsTheFile(BxFile_Handler* file, int64_t count, int64_t itemBytes)
{
    // Rejecting itemBytes of 0 also guards the division below.
    if (!file || count < 0 || itemBytes <= 0) return 0;
    const int64_t left = file->GetBytesLeftToRead();
    // Dividing avoids the overflow that count * itemBytes could cause with a huge count. With 100
    // bytes left and 8-byte items, 100 / 8 gives 12, so 12 passes and 13 fails. A count of 0
    // passes even at the end of the file.
    return left >= 0 && count <= left / itemBytes;
}

// Review sheets: every standard legend kind with three rows, the colour bars in every label
// mode and orientation, the version-2 grids and both bubble legends, drawn in QuickDraw
// and Quartz mode and kept as PNG files for the developer to look at, and drawn once into
// a PDF page.
#include "foundation/collections/NamedObjectList.h"
#include "graphics/primitives/legends/BubbleLegends.h"
#include "graphics/primitives/legends/ColourBars.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// Draws sample sheets of the standard, colour-bar and bubble legends for a person to look at. The
// sheet functions are templates over the target, needing just its port and Place, so the same code
// fills a bitmap canvas and a PDF page. On the standard and colour-bar sheets a legend is
// measured, given a cell by Layout, which also places the target, and then drawn into that cell.
// The bubble sheet sets its two boxes by hand. The test body runs the sheets in both canvas modes,
// saves the pictures, and then checks what the PDF targets return on finishing.
class LegendSheet : public PrimitiveTest {};

// Places each legend after the previous one, left to right, starting a new line when the
// sheet's width is used up.
template <class Target>
struct Layout {
    // Held by reference, so the target must outlive the layout.
    Target& target;
    int sheetWidth;
    // x and y are the top left corner of the next cell; lineHeight is the tallest cell so far on
    // the current line.
    int x = 10, y = 10, lineHeight = 0;
    longRect Cell(long width, long height)
    {
        // On an 880 sheet, a legend 200 wide at x = 700 would end at 900, past the limit of 870,
        // so it starts a new line. The x > 10 test keeps a legend wider than the sheet on its own
        // line instead of leaving an empty one above it.
        if (x + width > sheetWidth - 10 && x > 10) {
            x = 10;
            y += lineHeight + 14;
            lineHeight = 0;
        }
        // Top and bottom come first, then left and right.
        longRect box{y, (int32_t)(y + height), x, (int32_t)(x + width)};
        x += (int)width + 14;
        lineHeight = std::max(lineHeight, (int)height);
        // Placing happens here, so callers must ask for the cell just before they draw; a second
        // Cell call would move the target on to the next box.
        target.Place(box);
        return box;
    }
};

template <class Target>
void DrawStandardLegendSheet(Target& target)
{
    GraphicsPort* port = target.port;
    Layout<Target> layout{target, 880};
    ViewerStandardLegendProperty record;
    InitViewerStandardLegendProperty(&record);
    SetStandardLegendPropertyUseFrame(&record, 1);
    record.fillBackground = 1;
    record.fillColour = RGBColor{65535, 65535, 60000};
    const char* names[3] = {"Sandstone", "Shale", "Limestone"};
    // Three entries are set and the rest are zero. The full 256 entries match the size of the
    // other lookup tables passed along with it.
    RGBColor colours[256] = {kRed, kGreen, kBlue};
    unsigned short patterns[256] = {0, 3, 7};
    unsigned char flags[256] = {0, 1, 0}, shown[256] = {1, 1, 0}, transparency[256] = {0, 40, 80};
    RGBColor outline = kBlack, outlines[256] = {kBlack, kBlue, kRed};
    longRect probe{0, 0, 0, 0};
    // Every measuring call overwrites w, h and item, so a cell must be taken before the next
    // legend is measured. Legends of the same size share one measurement.
    long w = 0, h = 0, item = 0;
    auto measure = [&](long count, char** n) {
        DrawPieHistHeaderPreProcess(count, n, &w, &h, 500, 500, record.fontName, (BXFontStyle)record.textStyle, record.textSize,
                                    &probe, nullptr, port, &item);
    };
    // The cast drops const from string literals, so this is sound only as long as the legend
    // functions just read the names.
    char** n = (char**)names;
    longRect box;

    measure(3, n);
    box = layout.Cell(w, h);
    DrawPieHistHeader(3, n, colours, patterns, flags, &outline, -1, &box, nullptr, port, &record, 0);
    // Reuses the size measured for the legend before it, as both show the same three names in the
    // same font.
    box = layout.Cell(w, h);
    DrawPieHistHeaderPlainWindRose(3, n, colours, patterns, flags, &outline, -1, &box, nullptr, port, &record, 0);
    const char* speeds[4] = {"Speed (m/s)", "0 - 5", "5 - 10", ""};
    DrawPieHistHeaderPreProcessForWindRoseFreq(3, (char**)speeds, &w, &h, 500, 500, record.fontName, kBXPlain, record.textSize,
                                               &probe, nullptr, port, &item);
    box = layout.Cell(w, h);
    DrawPieHistHeaderForWindRoseFrequency(4, (char**)speeds, "calms left out", colours, patterns, flags, &outline, -1, &box,
                                          nullptr, port, &record, 0, 1234);
    // Measured again because the wind rose frequency call has replaced w and h.
    measure(3, n);
    box = layout.Cell(w, h);
    DrawPieHistHeaderFor3DHistTransp(3, n, colours, patterns, flags, &outline, -1, &box, nullptr, port, &record, 0, transparency);
    box = layout.Cell(w, h);
    DrawBoxAndWiskerHeader(3, n, colours, patterns, flags, shown, &outline, outlines, -1, &box, nullptr, port, &record, 0);
    // The count and the 2.5 must be the same here and in the draw call, or the cell would not fit
    // what is drawn.
    DrawStructContourHeaderPreProcess(3, 2.5, &w, &h, 500, 500, record.fontName, kBXPlain, record.textSize, &probe, nullptr, port,
                                      &item);
    box = layout.Cell(w, h);
    DrawContourStructHeader(3, 2.5, colours, &outline, -1, &box, nullptr, port, &record);

    // This one list supplies the names for the thematic, data source and local marker legends
    // below.
    SearchableBxNamedObjectList list;
    int ok = 0;
    list.Insert("Data.qws", nullptr, &ok);
    list.Insert("Wells.tws", nullptr, &ok);
    list.Insert("Cores.ws", nullptr, &ok);
    // These point into colours rather than holding copies, so a change to that table would show in
    // the thematic legend too.
    RGBColor* pointers[3] = {&colours[0], &colours[1], &colours[2]};
    unsigned char order[256];
    // An identity order: row i shows entry i. The counter is an int because an unsigned char would
    // wrap at 255 and never end the loop.
    for (int i = 0; i < 256; ++i) order[i] = (unsigned char)i;
    DrawThematicUniqueFillLegendPreProcess(3, &list, &w, &h, 500, 500, record.fontName, kBXPlain, record.textSize, &probe, nullptr,
                                           port, &item);
    box = layout.Cell(w, h);
    DrawThematicUniqueFillLegend(3, &list, pointers, nullptr, nullptr, order, &outline, &box, nullptr, port, &record, 1);

    unsigned char thickness[256] = {1, 2, 255}, types[256] = {1, 3, 25}, markersShown[256] = {1, 1, 1};
    short markers[256] = {21, 22, 23};
    signed char sizes[256] = {8, 8, 8};
    // The 3, 1, 4 given here are repeated in the draw call and have to be changed together.
    DrawLineDiagramHeaderPreProcess(3, 1, 4, n, &w, &h, 500, 500, record.fontName, kBXPlain, record.textSize, &probe, nullptr, port,
                                    &item);
    box = layout.Cell(w, h);
    DrawLineDiagramHeader(3, 1, 4, n, colours, 0, &outline, -1, thickness, types, markersShown, colours, markers, sizes, &box,
                          nullptr, port, &record, 1000, order);
    DrawClusterVariablesHeaderPreProcess(3, n, &w, &h, 500, 500, record.fontName, kBXPlain, record.textSize, &probe, nullptr, port,
                                         &item);
    box = layout.Cell(w, h);
    DrawClusterVariableHeader(3, n, &box, nullptr, port, &outline, &record);

    // These two tables have just three entries, one for each name in the list, unlike the
    // 256-entry ones above. A name added to the list needs an entry here as well.
    short sourceSizes[3] = {4, 8, 12};
    unsigned short sourceMarkers[3] = {21, 22, 23};
    DataSourceOriginNameAndSymbolPreProcess(&list, &w, &h, 500, 500, record.fontName, kBXPlain, record.textSize, &probe, nullptr,
                                            port, &item, 8);
    box = layout.Cell(w, h);
    // This legend and the next share one measurement, taken with the symbol variant.
    DrawDataSourceOriginNameAndColorsOnly(&list, colours, nullptr, sourceSizes, 8, -1, &outline, &box, nullptr, port, &record, 1,
                                          order);
    box = layout.Cell(w, h);
    DrawDataSourceOriginNameAndSymbol(&list, colours, sourceMarkers, sourceSizes, 8, -1, &outline, &box, nullptr, port, &record, 1,
                                      order);
    ObjectParameters groups[3];
    // The legends take pointers to the groups, so the array above has to stay alive until the last
    // draw.
    ObjectParameters* groupList[3] = {&groups[0], &groups[1], &groups[2]};
    for (int i = 0; i < 3; ++i) {
        // Gives symbols 21, 22 and 23, the same as in the marker tables above, so the rows can be
        // compared across legends.
        SetEditableSymbol(&groups[i], 21 + i);
        SetEditableSymbolSize(&groups[i], 8);
        SetObjectSymbolColor(&groups[i], colours[i]);
    }
    LocalMarkerLegendPreProcess(&list, 3, 6, &w, &h, 500, 500, record.fontName, kBXPlain, record.textSize, &probe, nullptr, port,
                                &item);
    box = layout.Cell(w, h);
    DrawLocalMarkerGroupNameAndSymbol(&list, groupList, 3, 6, -1, &outline, &box, nullptr, port, &record, 1, order);
    box = layout.Cell(w, h);
    DrawLocalMarkerGroupNameAndColorOnly(&list, groupList, 3, 6, 3, &outline, &box, nullptr, port, &record, 1, order);
    box = layout.Cell(w, h);
    // Differs from the call before it in one argument, 0 in place of 3 ahead of the outline, so
    // the two results stand next to each other on the sheet.
    DrawLocalMarkerGroupNameAndColorOnly(&list, groupList, 3, 6, 0, &outline, &box, nullptr, port, &record, 1, order);
}

template <class Target>
void DrawColourBarSheet(Target& target)
{
    GraphicsPort* port = target.port;
    Layout<Target> layout{target, 1160};
    RGBColor palette[256];
    for (int j = 0; j < 256; ++j) {
        // The hue ends at 255 * 200 = 51000, short of the full circle at 65535, so the last
        // colours do not come round to the first.
        HSLColor hsl{(uint16_t)(j * 200), 65535, 32768};
        HSL2RGB(&hsl, &palette[j]);
    }
    double values[256];
    unsigned char flags[256] = {};
    // Runs evenly from 0 at index 0 to exactly 100 at index 255.
    for (int j = 0; j < 256; ++j) values[j] = j * 100.0 / 255;
    flags[0] = flags[255] = 1;
    struct Mode {
        const char* title;
        int kind;
        // Says whether the value and flag tables are passed or null. Kind 1 appears twice in the
        // list below, once each way, as that alone separates the first two modes.
        bool table;
    };
    const Mode modes[] = {{"Automatic", 1, true}, {"Step numbers", 1, false}, {"Manual", 2, true}, {"Ranges", 3, true}};
    for (int orientation : {1, 2}) {
        for (const Mode& mode : modes) {
            // A fresh record and extras for each bar, because measuring writes the title into the
            // record and nothing should carry over to the next mode.
            ViewerColorLegendProperty record;
            InitViewerColorLegendProperty(&record);
            ViewerColorLegendPropertyExtrasForVersion2 extras;
            InitViewerColorLegendPropertyExtrasForVersion2(&extras);
            record.orientation = orientation;
            record.kind = mode.kind;
            record.drawFrame = 1;
            // Must match the number of level texts filled in below.
            record.levelCount = 3;
            std::strcpy(record.levelTexts[0], "5");
            std::strcpy(record.levelTexts[1], "2 0");
            std::strcpy(record.levelTexts[2], "77.5");
            extras.noSwatchOutlines = 0;
            // From 10 in steps of 20 the labels fall on 10, 30, 50, 70 and 90, so the last label
            // is met exactly and both range ends lie outside the labels.
            extras.rangeMinimum = 0, extras.firstLabel = 10, extras.labelStep = 20, extras.lastLabel = 90, extras.rangeMaximum = 100;
            double* v = mode.table ? values : nullptr;
            unsigned char* f = mode.table ? flags : nullptr;
            longRect probe{0, 0, 0, 0};
            // Measured with the same tables as the draw call, since the labels, and so the width,
            // can depend on them.
            const long w = GetColorBarHeaderWidth(&probe, nullptr, port, mode.title, v, f, &record, &extras);
            const long h = GetColorBarHeaderHeight(mode.title, &probe, nullptr, port, &record, &extras);
            longRect box = layout.Cell(w, h);
            Rect bar;
            DrawColorBarHeader(mode.title, v, f, palette, &box, nullptr, port, &bar, &record, 0, &extras);
        }
    }
    // The version-2 grids: seven ranges in three columns across and down, and turned.
    for (int variant = 0; variant < 3; ++variant) {
        ViewerColorLegendProperty record;
        InitViewerColorLegendProperty(&record);
        ViewerColorLegendPropertyExtrasForVersion2 extras;
        InitViewerColorLegendPropertyExtrasForVersion2(&extras);
        record.kind = 4;
        record.drawFrame = 1;
        record.orientation = variant == 2 ? 2 : 1;
        // The start is assigned before the maximum that is built on it. 65 / 10 rounds up to seven
        // ranges in every variant: 0 to 70, or -10 to 60 for variant 1, whose negative start also
        // brings the " to " labels.
        extras.classStart = variant == 1 ? -10 : 0, extras.classWidth = 10, extras.dataMaximum = extras.classStart + 65;
        extras.columns = 3;
        // Only variant 0 fills across; the other two fill down, and variant 2 is also turned and
        // has open ends.
        extras.rowWiseOrder = variant == 0;
        extras.openEndedClasses = variant == 2;
        extras.noSwatchOutlines = variant == 1;
        longRect probe{0, 0, 0, 0};
        const char* title = "Classes of porosity";
        const long w = GetColorBarHeaderWidth(&probe, nullptr, port, title, nullptr, nullptr, &record, &extras);
        const long h = GetColorBarHeaderHeight(title, &probe, nullptr, port, &record, &extras);
        longRect box = layout.Cell(w, h);
        DrawColorBarHeader(title, nullptr, nullptr, palette, &box, nullptr, port, nullptr, &record, 0, &extras);
    }
}

template <class Target>
void DrawBubbleSheet(Target& target)
{
    GraphicsPort* port = target.port;
    ViewerBubbleLegendProperty record;
    InitViewerBubbleLegendProperty(&record);
    record.drawFrame = 1;
    record.fillBackground = 1;
    record.backgroundColour = RGBColor{65535, 65535, 60000};
    record.bubbleFillColour = RGBColor{40000, 50000, 65535};
    std::strcpy(record.title, "Production (bbl)");
    record.dataMinimum = 10, record.dataMaximum = 1000;
    // Only the top and left are given, both 10; there is no measuring call here, so bottom and
    // right are left at 0.
    longRect box{10, 0, 10, 0};
    // The chart's world: one unit per pixel, so its radius scale is in pixels.
    target.Place(longRect{0, 300, 0, 520});
    // The world matches the 520 by 300 area just placed, which keeps the scale at one to one.
    // Changing one of the two sizes means changing the other.
    port->World(0, 0, 520, 300);
    // The middle values are the means of the ends: 17 between 4 and 30, and 505 between 10 and
    // 1000.
    DrawBubbleHeaderNew2_0(record.title, 4, 30, 17, "10", "1000", "505", &box, nullptr, port, &record, 10, 1000,
                           100, 30, 3);
    // The same record is changed after the first legend is drawn, so title, frame and fills carry
    // over to the second.
    record.kind = 2;
    record.manualCount = 4;
    std::strcpy(record.manualTexts[0], "1 000");
    std::strcpy(record.manualTexts[1], "500");
    std::strcpy(record.manualTexts[2], "100");
    std::strcpy(record.manualTexts[3], "20");
    record.squareBubbles = 1;
    // Left is 260, half of the sheet's 520, which puts this legend beside the first one.
    longRect manual{10, 0, 260, 0};
    DrawBubbleHeaderNew2_0(record.title, 4, 30, 17, "10", "1000", "505", &manual, nullptr, port, &record, 10, 1000,
                           100, 30, 3);
}

TEST_F(LegendSheet, EveryKindDrawnForReview)
{
    for (int quartz = 0; quartz < 2; ++quartz) {
        // The canvas widths 880 and 1160 repeat the sheet widths given to Layout; a narrower
        // canvas would lose the cells at the right.
        PrimitiveCanvas legends(880, 520, quartz);
        DrawStandardLegendSheet(legends);
        legends.Snapshot(quartz ? "legend_sheet_quartz.png" : "legend_sheet_quickdraw.png");
        PrimitiveCanvas bars(1160, 1000, quartz);
        DrawColourBarSheet(bars);
        bars.Snapshot(quartz ? "colour_bar_sheet_quartz.png" : "colour_bar_sheet_quickdraw.png");
        PrimitiveCanvas bubbles(520, 300, quartz);
        DrawBubbleSheet(bubbles);
        bubbles.Snapshot(quartz ? "bubble_legend_sheet_quartz.png" : "bubble_legend_sheet_quickdraw.png");
    }
    // The same sizes as the canvases, so the layout breaks its lines at the same limits. Finish
    // comes after all drawing, and a result of 1 is expected from each.
    PrimitivePdf legends(880, 520), bars(1160, 1000), bubbles(520, 300);
    DrawStandardLegendSheet(legends);
    DrawColourBarSheet(bars);
    DrawBubbleSheet(bubbles);
    EXPECT_EQ(legends.Finish(), 1);
    EXPECT_EQ(bars.Finish(), 1);
    EXPECT_EQ(bubbles.Finish(), 1);
}

} // namespace

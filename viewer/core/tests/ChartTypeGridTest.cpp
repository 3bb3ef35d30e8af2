// The chart-type grid behind the header's buttons, the Z-map palette's sampling and
// lookups, the zoom tools offered by chart type, the transparency slider and the title of a
// viewer of one source with a file.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "platform/core/CFString.h"
#include "platform/files/Files.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

using ChartTypeGridTest = HeadlessViewerLayersTest;

TEST_F(ChartTypeGridTest, TheGridHoldsSixtyEightChartTypesAndEmptyCellsElsewhere)
{
    const ViewerChartTypeGrid& g = viewer->grid;
    int cells = 0;
    for (int b = 0; b < kChartTypeButtonCount; ++b)
        for (int row = 0; row < kChartTypeGridRows; ++row) {
            // Cells lie row by row with one column per button, so the entries of one button are
            // kChartTypeButtonCount apart.
            const int cell = row * kChartTypeButtonCount + b;
            // A button's chart types fill its column from the top without gaps, so itemCounts
            // alone separates used cells from empty ones.
            if (row < g.itemCounts[b]) {
                EXPECT_NE(g.chartType[cell], kChartTypeNone) << b << " " << row;
                ++cells;
            } else {
                EXPECT_EQ(g.chartType[cell], kChartTypeNone) << b << " " << row;
                // An empty cell is not all zeros: its browser count is 2, so only chartType tells
                // that it is empty.
                EXPECT_EQ(g.browserCount[cell], 2);
                EXPECT_EQ(g.icon[cell], 0);
            }
        }
    EXPECT_EQ(cells, 68);
    struct Case {
        int button, item;
        int chartType, browsers, clickMode, layout, icon;
    };
    // The first column is a button index, although it is written with chart-type names. The entry
    // bxXValueHistID, 4 is the cell that the next test reaches as button 2, item 4.
    const Case cases[] = {
        {bxHorizontalLineID, 1, bxBinaryScatterID, 2, 0, 0, 0},
        {bxHorizontalLineID, 13, bxTheSecondScatterVectorPlotID, 4, 0, 0, 15},
        {bxVerticalLineID, 7, bxLineCat_2Y_Val_X_Cat_Line_ID, 4, 2, 9, 191},
        {bxXValueHistID, 4, bxBarLineCombinationCat_X_Value_Y_Cat_ID, 4, 2, 9, 31},
        {bxXValueHistID, 7, bx3DHistogramID, 3, 3, 4, 34},
        {bxYValueHistID, 4, bxPieNew3D_BS_ID, 1, 2, 1, 197},
        {bx3DScatterID, 5, bx_WaterFallPseudoSurfaceDiagram, 2, 20, 8, 229},
        {bx3DSpinningScatterID, 1, bxSpiderID, 1, 2, 92, 47},
        {bxBubbleScatterID, 8, bxKaplanMeyer, 2, 20, 53, 78},
        {bxBarAreaLineCat_Y_Value_X_Cat_ID, 1, bxBubbleMatrixID, 1, 0, 0, 50},
        // The matrix scatter and the mosaic matrix, each the last item of its family's menu.
        {bxHorizontalLineID, 14, bxTheMatrixScatterID, 2, 0, 0, 13},
        {bxBubbleScatterID, 9, bxMosaicMatrixChart, 2, 2, 53, 81},
    };
    for (const Case& c : cases) {
        // Menu items count from 1 and rows from 0, hence the item - 1.
        const int cell = (c.item - 1) * kChartTypeButtonCount + c.button;
        EXPECT_EQ(g.chartType[cell], c.chartType) << c.button << " " << c.item;
        EXPECT_EQ(g.browserCount[cell], c.browsers) << c.button << " " << c.item;
        EXPECT_EQ(g.clickMode[cell], c.clickMode) << c.button << " " << c.item;
        EXPECT_EQ(g.paletteLayout[cell], c.layout) << c.button << " " << c.item;
        EXPECT_EQ(g.icon[cell], c.icon) << c.button << " " << c.item;
    }
}

TEST_F(ChartTypeGridTest, ChoosingAnItemLoadsItsChartTypeAndWithoutAButtonNone)
{
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, 4), 1);
    EXPECT_EQ(viewer->chart.chartType, bxBarLineCombinationCat_X_Value_Y_Cat_ID);
    EXPECT_EQ(viewer->chart.browserCount, 4);
    EXPECT_EQ(viewer->chart.paletteLayout, 9);
    // Each button remembers its own last item, so the choice is stored under the button's index.
    EXPECT_EQ(viewer->chart.buttonItems[2], 4);
    // As a viewer file would store it: type, browsers, layout and the remembered item.
    EXPECT_EQ(LoadedChartInt32(viewer, 0x1A044), 106);
    EXPECT_EQ(LoadedChartInt32(viewer, 0x1A03C), 4);
    EXPECT_EQ(LoadedChartInt32(viewer, 0x1A040), 9);
    // The remembered items take one byte per button, which puts button 2 two bytes after the start
    // of the array.
    EXPECT_EQ(LoadedChartBytes(viewer, 0x1A02D + 2, 1), std::vector<uint8_t>{4});
    EXPECT_TRUE(IsControlActive(viewer->controls.tools[kToolPaletteTool]));
    // An item past the button's itemCounts is refused with 0 and loads nothing.
    EXPECT_EQ(SetChartTypeThroughGridCell(viewer, 4, 4), 0);   // button 4 has three items

    // A control value of 0 means that no item is chosen. The chart follows only when
    // UpdateTheUniquePlotID reads the controls again.
    SetControl32BitValue(viewer->controls.chartTypeButtons[2], 0);
    // An arbitrary value that shows whether the update touches clickMode.
    viewer->chart.clickMode = 7;
    viewer->UpdateTheUniquePlotID();
    EXPECT_EQ(viewer->chart.chartType, kChartTypeNone);
    EXPECT_EQ(viewer->chart.browserCount, 0);
    EXPECT_EQ(viewer->chart.paletteLayout, -1);
    EXPECT_EQ(viewer->chart.clickMode, 7);   // left as it was
    EXPECT_FALSE(IsControlActive(viewer->controls.tools[kToolPaletteTool]));

    // While another chart of the list is drawn, the buttons answer for that chart.
    viewer->pages.drawingListedChart = 1;
    viewer->chart.chartTypeButton = 3;
    // In this state the answer comes from the chart's own fields: the button from chartTypeButton,
    // the item from buttonItems at that index. The controls still show something else.
    viewer->chart.buttonItems[3] = 2;
    int item = 0;
    EXPECT_EQ(viewer->GetSelectedPushButton(&item), 3);
    EXPECT_EQ(item, 2);
    viewer->chart.chartTypeButton = kChartTypeNone;
    // Without a button both the result and the item are -1, so the item must not be used as an
    // index unchecked.
    EXPECT_EQ(viewer->GetSelectedPushButton(&item), -1);
    EXPECT_EQ(item, -1);
    viewer->pages.drawingListedChart = 0;
}

TEST_F(ChartTypeGridTest, SamplingThePaletteSpreadsTheAskedNumberOverItsEntries)
{
    // Each entry's red equals its index, so a sampled colour tells which entry it came from.
    for (int i = 0; i < 256; ++i) viewer->chart.zMapColours[i] = RGBColor{static_cast<uint16_t>(i), 0, 0};
    // The result points into the viewer's scratch palette, so the next call overwrites it. Two
    // colours take the two ends, entries 0 and 255.
    RGBColor* s = viewer->GetPointerToViewersZmapColorPaletteManipulatedToN(2);
    EXPECT_EQ(s[0].red, 0);
    EXPECT_EQ(s[1].red, 255);
    s = viewer->GetPointerToViewersZmapColorPaletteManipulatedToN(256);
    EXPECT_EQ(s[0].red, 0);
    EXPECT_EQ(s[253].red, 253);
    // Even for all 256 colours the sampling is not one to one: position 254 already holds entry
    // 255. Code must not take s[i] for entry i.
    EXPECT_EQ(s[254].red, 255);
    // A single colour has no second end to reach and takes the first entry.
    s = viewer->GetPointerToViewersZmapColorPaletteManipulatedToN(1);
    EXPECT_EQ(s[0].red, 0);
    // Writing back puts the scratch entries where they were sampled from.
    viewer->GetPointerToViewersZmapColorPaletteManipulatedToN(3);
    // Of three colours the middle one was sampled from entry 127, so this change has to come back
    // there and leave entry 128 alone.
    viewer->grid.scratchPalette[1] = RGBColor{9, 9, 9};
    viewer->CopyBackToViewersZmapColorPaletteManipulatedToN(3);
    EXPECT_EQ(viewer->chart.zMapColours[127].green, 9);
    EXPECT_EQ(viewer->chart.zMapColours[128].green, 0);
    // Nothing for no colours.
    viewer->CopyBackToViewersZmapColorPaletteManipulatedToN(0);
    // Nothing is compared afterwards: counts of 0 and below only have to return.
    viewer->CopyBackToViewersZmapColorPaletteManipulatedToN(-5);
}

TEST_F(ChartTypeGridTest, ValuesFindTheirZMapColourWithinTheRangeOnly)
{
    for (int i = 0; i < 256; ++i) viewer->chart.zMapColours[i] = RGBColor{static_cast<uint16_t>(i), 0, 0};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double min, max, value;
        int entry;
    };
    // The chart-type names serve as plain numbers here. A value above the maximum, such as 10.5
    // for a maximum of 10, falls back to entry 0, and so does a range with a NaN limit.
    const Case cases[] = {
        {bxHorizontalLineID, 10, bx3DScatterID, 128},    {bxHorizontalLineID, 10, bx3DHistogramID, 255},
        {bxHorizontalLineID, 10, bxHorizontalLineID, 0}, {bxHorizontalLineID, 10, 10.5, 0},
        {bxHorizontalLineID, 10, kNoChartTypeID, 0},     {bx3DHistogramID, 0, bx3DScatterID, 0},
        {bxYValueHistID, 3, bxYValueHistID, 0},          {nan, 10, bx3DScatterID, 0}};
    for (const Case& c : cases) {
        // Starts at 1 because entry 0 has red 0: a result of 0 proves that the colour was written
        // and not just left alone.
        RGBColor out{1, 1, 1};
        viewer->Viewer_FillInContourColorFromZMap(c.min, c.max, c.value, &out);
        EXPECT_EQ(out.red, c.entry) << c.min << " " << c.max << " " << c.value;
    }
    double r = 0, g = 0, b = 0;
    // A range without width has no position to compute, so the answer is a middle grey of 0.5 and
    // not a palette entry.
    viewer->GetNullToUnityRGBColorsFromViewersZmapColorPalette(4, 4, 4, &r, &g, &b);
    EXPECT_DOUBLE_EQ(r, 0.5);
    EXPECT_DOUBLE_EQ(g, 0.5);
    EXPECT_DOUBLE_EQ(b, 0.5);
    viewer->GetNullToUnityRGBColorsFromViewersZmapColorPalette(10, 0, 10, &r, &g, &b);
    // The 16-bit components are scaled to 0 to 1, so entry 255 with its red of 255 gives 255 /
    // 65535.
    EXPECT_DOUBLE_EQ(r, 255 / 65535.0);
    // Outside the range the nearer end answers; nothing reads past the palette.
    viewer->GetNullToUnityRGBColorsFromViewersZmapColorPalette(1e9, 0, 10, &r, &g, &b);
    EXPECT_DOUBLE_EQ(r, 255 / 65535.0);
    // This lookup clamps values outside the range to the nearer end, whereas
    // Viewer_FillInContourColorFromZMap gives entry 0 on either side.
    viewer->GetNullToUnityRGBColorsFromViewersZmapColorPalette(-1e9, 0, 10, &r, &g, &b);
    EXPECT_DOUBLE_EQ(r, 0.0);
}

TEST_F(ChartTypeGridTest, TheZoomToolMovesOffModesTheChartTypeDoesNotOffer)
{
    struct Case {
        int32_t chartType;
        int32_t chartMode;
        int z, x;
    };
    // z and x are 1 where the zoom is offered. The bar and area type appears twice because its
    // chart mode decides as well: mode 1 offers no X zoom, mode 4 does.
    const Case cases[] = {{bxBinaryScatterID, 0, bxVerticalLineID, 1},
                          {bxHorizontalLineID, 0, bxVerticalLineID, 1},
                          {bxBarAreaLineCat_Y_Value_X_Cat_ID, 1, bxHorizontalLineID, 0},
                          {bxBarAreaLineCat_Y_Value_X_Cat_ID, 4, bxHorizontalLineID, 1},
                          {bxSimpleObjectPieID, 0, bxHorizontalLineID, 0},
                          {bxBubbleScatterID, 0, bxHorizontalLineID, 1},
                          {bx_WaterFallPseudoSurfaceDiagram, 0, bxHorizontalLineID, 0},
                          {kChartTypeNone, 0, bxHorizontalLineID, 0}};
    for (const Case& c : cases) {
        // The mode is set before the chart type, because loading the type is what adjusts the zoom
        // tool.
        viewer->chart.integerSettings[kChartModeSetting] = c.chartMode;
        SetChartTypeByID(viewer, c.chartType);
        EXPECT_EQ(viewer->Is_Z_ZommToolSupported(), c.z) << c.chartType;
        EXPECT_EQ(viewer->Is_X_ZommToolSupported(), c.x) << c.chartType;
    }
    viewer->chart.integerSettings[kChartModeSetting] = 0;
    // zoomMode is the mode in use and zoomModeChosen the one picked; a chart type may force the
    // first without changing the second.
    viewer->grid.zoomMode = viewer->grid.zoomModeChosen = 0;
    SetChartTypeByID(viewer, bxBinaryScatterID);
    EXPECT_EQ(viewer->grid.zoomMode, 0);
    viewer->chart.integerSettings[kChartModeSetting] = 1;
    SetChartTypeByID(viewer, bxBarAreaLineCat_Y_Value_X_Cat_ID);
    // In mode 1 this type offers neither the Z nor the X zoom, so mode 2 is forced while
    // zoomModeChosen stays 0.
    EXPECT_EQ(viewer->grid.zoomMode, 2);
    // A chart type that offers the axis zoom again takes the mode chosen back, rather than
    // keep the one a chart before it forced.
    viewer->chart.integerSettings[kChartModeSetting] = 0;
    SetChartTypeByID(viewer, bxBinaryScatterID);
    EXPECT_EQ(viewer->grid.zoomMode, 0);
    // A chart type that offers both keeps the mode chosen.
    viewer->grid.zoomMode = viewer->grid.zoomModeChosen = 1;
    SetChartTypeByID(viewer, bxHorizontalLineID);
    EXPECT_EQ(viewer->grid.zoomMode, 1);
}

TEST_F(ChartTypeGridTest, TheTitleOfferedForASingleSourceFileNamesTheViewer)
{
    CFStringRef offered = PlatformCFStringCreateWithUTF8("Survey.qws");
    app->SetTheWindowTitleForAUserWithOneSourceWithExistingFile(offered);
    // The string is released before the title is used, so the application has to keep its own hold
    // on it.
    CFRelease(offered);
    // The offered title wins over the argument, and its ending changes from .qws to .qvi.
    viewer->SetWindowTitleForViewer(const_cast<char*>("Ignored"));
    EXPECT_STREQ(viewer->GetPointerToWindowTitle(), "Survey.qvi");
    // An offer serves one window only: it is cleared once used, so the next call falls back to its
    // argument.
    EXPECT_EQ(app->GetTheWindowTitleForAUserWithOneSourceWithExistingFile(), nullptr);
    // Without an offer the name is the title.
    viewer->SetWindowTitleForViewer(const_cast<char*>("Plain.qvi"));
    EXPECT_STREQ(viewer->GetPointerToWindowTitle(), "Plain.qvi");
}

TEST_F(ChartTypeGridTest, AViewerTitledByItsFileLeavesNoOfferedTitleForTheNextWindow)
{
    const std::string path = ::testing::TempDir() + "Survey-title.qvi";
    // The temporary stream closes at the end of the statement, so the file exists on disk before
    // its spec is made.
    std::ofstream(path) << "viewer";
    ASSERT_EQ(FSPathMakeFSSpec(path.c_str(), &viewer->window.fileSpec), noErr);
    // With an associated file, the file's own name wins over both the offer and the argument.
    viewer->window.associatedFile = 1;
    CFStringRef offered = PlatformCFStringCreateWithUTF8("Viewer(1-1) Survey.qws");
    app->SetTheWindowTitleForAUserWithOneSourceWithExistingFile(offered);
    CFRelease(offered);
    viewer->SetWindowTitleForViewer(const_cast<char*>("Ignored"));
    EXPECT_STREQ(viewer->GetPointerToWindowTitle(), "Survey-title.qvi");
    // The offer is cleared although it was not used; otherwise the next window opened would take
    // it as its title.
    EXPECT_EQ(app->GetTheWindowTitleForAUserWithOneSourceWithExistingFile(), nullptr);
    // Unset before the file is deleted, so that the viewer does not go into teardown tied to a
    // file that is gone.
    viewer->window.associatedFile = 0;
    std::remove(path.c_str());
}

TEST_F(ChartTypeGridTest, TheSliderMakesTheWindowTranslucent)
{
    SetControl32BitValue(viewer->controls.transparencySlider, 25);
    // The handler is called directly with the control. The slider holds a percentage of
    // transparency, so 25 gives an alpha of 1 - 0.25 = 0.75.
    viewer->MyUserTransparencyHandlerForViewerRealThing(viewer->controls.transparencySlider);
    float alpha = 0;
    GetWindowAlpha(viewer->GetWindowPtr(), &alpha);
    EXPECT_FLOAT_EQ(alpha, 0.75f);
}

} // namespace

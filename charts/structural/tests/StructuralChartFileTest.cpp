// The structural and polar charts in a viewer file: the records and chart-state slots their
// drawers read come back as written, and values a damaged or hand-made file may hold that
// no palette offers (contour intervals 0, -1 and NaN, counting intervals 0 and 7, net kinds
// 0 and 9, a radial range of one value or a step of 0, unterminated 256-byte font names, a
// vector scale of 0) draw without a fault once the file is opened again.
// With QUOREL_STRUCTURAL_SEED_DIR set, the files are also copied there (the viewer-file
// fuzz seeds).
#include "viewer/files/tests/ViewerFileFixture.h"

#include "graphics/axes/records/StructAxisProperty.h"
#include "viewer/records/ChartSettingCodes.h"
#include "viewer/records/ChartTypeTable.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

namespace {

using StructuralChartFileTest = ViewerFileTest;

}  // namespace

// Takes one table of chart settings through a full round trip: build a viewer over the sample
// worksheet, write the values, draw, write them again, save, close, reopen, compare and draw once
// more. Small factory lambdas make matching set and check functions from the same arguments, so
// what is written and what is expected agree. The loop picks the chart type and variables by one
// of three routes before it applies a case. Comparison comes before the reopened viewer is drawn,
// on screen and then into an off-screen cairo image.
TEST_F(StructuralChartFileTest, RecordsAndSlotsSurviveTheFileAndOddValuesDraw)
{
    using Viewer = BXGraphicsViewerWindow;
    // set runs twice on the first viewer and check once on the reopened one, so both take the
    // viewer as an argument and set must give the same result when repeated.
    struct Case {
        const char* name;
        int chartType;
        std::function<void(Viewer*)> set;
        std::function<void(Viewer*)> check;
    };
    const auto interval = [](double ci) {
        return [ci](Viewer* v) {
            v->chart.sliderSettings[kStereoContourIntervalSlider] = ci;
            v->chart.familySwitches[kStereoContourLabelsSwitch] = 1;
        };
    };
    const auto intervalBack = [](double ci) {
        return [ci](Viewer* v) {
            const double got = v->chart.sliderSettings[kStereoContourIntervalSlider];
            // NaN never equals itself, so EXPECT_EQ would fail here even when the value came back
            // intact.
            if (std::isnan(ci)) EXPECT_TRUE(std::isnan(got));
            else EXPECT_EQ(got, ci);
            EXPECT_EQ(v->chart.familySwitches[kStereoContourLabelsSwitch], 1);
        };
    };
    const auto net = [](uint8_t kind) {
        return std::make_pair([kind](Viewer* v) { v->chart.structuralAxis.netKind = kind; },
                              [kind](Viewer* v) { EXPECT_EQ(v->chart.structuralAxis.netKind, kind); });
    };
    const auto rose = [](int32_t counting) {
        return std::make_pair(
            [counting](Viewer* v) {
                // The value is a sector width in degrees. Zero gives no sectors to divide the
                // circle into, and 7 does not divide 360: 51 sectors cover 357 degrees and leave 3
                // over.
                v->chart.binCounts[kRoseCountingIntervalBin] = counting;
                v->chart.familySwitches[kRoseAxialSwitch] = 1;
                v->chart.structuralAxis.fullCircleRose = 0;
            },
            [counting](Viewer* v) {
                EXPECT_EQ(v->chart.binCounts[kRoseCountingIntervalBin], counting);
                EXPECT_EQ(v->chart.familySwitches[kRoseAxialSwitch], 1);
            });
    };
    const auto polar = [](double lo, double hi, double step) {
        // Captured by value, because lo, hi and step are gone by the time the loop calls these
        // lambdas.
        return std::make_pair(
            [=](Viewer* v) {
                v->chart.polarExtras.radialMinimum = lo;
                v->chart.polarExtras.radialMaximum = hi;
                v->chart.polarExtras.radialStep = step;
                v->chart.polarExtras.rangeSetByUser = 1;
                // Fills the whole array and leaves no terminating zero, so a reader must stop at
                // the array's size. The matching check compares only the three numbers; the fonts
                // are exercised by drawing.
                std::memset(v->chart.polarAxis.titleFont, 'W', sizeof v->chart.polarAxis.titleFont);
                std::memset(v->chart.polarAxis.annotationFont, 'W', sizeof v->chart.polarAxis.annotationFont);
            },
            [=](Viewer* v) {
                EXPECT_EQ(v->chart.polarExtras.radialMinimum, lo);
                EXPECT_EQ(v->chart.polarExtras.radialMaximum, hi);
                EXPECT_EQ(v->chart.polarExtras.radialStep, step);
            });
    };
    const auto [net0, net0Back] = net(0);
    const auto [net9, net9Back] = net(9);
    const auto [rose0, rose0Back] = rose(0);
    const auto [rose7, rose7Back] = rose(7);
    const auto [polarFlat, polarFlatBack] = polar(5, 5, 1);
    const auto [polarStep0, polarStep0Back] = polar(0, 60, 0);
    // Each name is both the failure label and the file name, so it must be unique and valid in a
    // path.
    const Case cases[] = {
        {"structural-21-interval-0", bxStructuralContourID, interval(0), intervalBack(0)},
        {"structural-21-interval-minus-1", bxStructuralContourID, interval(-1), intervalBack(-1)},
        {"structural-21-interval-nan", bxStructuralContourID, interval(std::nan("")), intervalBack(std::nan(""))},
        {"structural-22-net-0", bxStructuralScatterID, net0, net0Back},
        {"structural-22-net-9", bxStructuralScatterID, net9, net9Back},
        {"structural-23-counting-0", bxStructuralRoseID, rose0, rose0Back},
        {"structural-23-counting-7", bxStructuralRoseID, rose7, rose7Back},
        {"structural-42-range-min-is-max", bxPolarDiagram, polarFlat, polarFlatBack},
        {"structural-42-step-0-long-fonts", bxPolarDiagram, polarStep0, polarStep0Back},
        {"structural-46-vector-scale-0", bxTheSecondScatterVectorPlotID,
         [](Viewer* v) { v->chart.sliderSettings[kVectorScaleSlider] = 0; },
         [](Viewer* v) { EXPECT_EQ(v->chart.sliderSettings[kVectorScaleSlider], 0); }},
    };
    for (const Case& c : cases) {
        // An ASSERT that fails in the loop leaves the whole test, so the trace shows which case
        // stopped it and later cases do not run.
        SCOPED_TRACE(c.name);
        Viewer* viewer = MakeViewerOverSources({"Rocks.qws"});
        ASSERT_NE(viewer, nullptr);
        if (c.chartType == bxPolarDiagram) {
            ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 6, 2), 1);
            ASSERT_EQ(SetSelectionLists(viewer, {{1}}), 1);
            SetVariablePicks(viewer, 1, 0);
        } else if (c.chartType == bxTheSecondScatterVectorPlotID) {
            ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 13), 1);
            SetVariablePicks(viewer, 0, 1, 0);
        } else {
            SetChartTypeByID(viewer, c.chartType);
            SetVariablePicks(viewer, 0, 1);
        }
        // Grid cells name a chart only by position, so this stops a case from running against the
        // wrong type.
        ASSERT_EQ(viewer->chart.chartType, c.chartType);
        // Set before drawing so the live chart meets the odd values too; the repeat after the pass
        // puts back any that drawing changed.
        c.set(viewer);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        // What the drawing keeps is what the file holds.
        c.set(viewer);
        const std::string path = PathOf((std::string(c.name) + ".qvi").c_str());
        ASSERT_EQ(SaveAs(viewer, path), 0);
        // Skipped when the variable is unset. The folder must already exist, since ofstream
        // creates only the file.
        if (const char* seeds = std::getenv("QUOREL_STRUCTURAL_SEED_DIR")) {
            std::ofstream out(std::string(seeds) + "/" + c.name + ".qvi", std::ios::binary);
            out << Read(path);
        }
        // Closed first, so that the values compared below come from the file.
        CloseEverything();
        Viewer* back = Open(path);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->chart.chartType, c.chartType);
        // The polar route picked (1, 0) and the other two start with 0, hence 1 or 0 here.
        EXPECT_EQ(back->chart.picks[0], c.chartType == bxPolarDiagram ? 1 : 0);
        c.check(back);
        ASSERT_EQ(RunTheScreenPass(back), 1);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 240, 240);
        // EXPECT rather than ASSERT, so the surface is still released and the windows closed if
        // printing fails.
        EXPECT_EQ(RunThePrintPass(back, surface, 240, 240), 1);
        cairo_surface_destroy(surface);
        CloseEverything();
    }
}

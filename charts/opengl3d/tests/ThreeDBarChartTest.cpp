// The 3-D column chart drawn through the viewer's screen and print passes: the recorded
// stack (floor, walls, grid, faces in order), the value range against the 3-D axis record,
// face colours at projected pixels, labels and legend, pane hints, and print as vectors.
#include "charts/opengl3d/tests/ThreeDTestSupport.h"

#include "foundation/collections/TypedLists.h"
#include "graphics/port/tests/PortDrawingFixture.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/SourceFolder.h"
#include "viewer/records/ChartTypeTable.h"

#include <GL/gl.h>
#include <poppler.h>
#include <cairo.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

class ThreeDBarChartTest : public ThreeDChartTest {
protected:
    void SetUp() override
    {
        ThreeDChartTest::SetUp();
        // Six named rows; three positive series (b misses a value), a label column, zeros,
        // a mixed-sign series and its all-negative copy, a sort variable with ties.
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer(
            "Bars", {ThreeDNumbers("a", {"1", "2", "3", "4", "5", "6"}), ThreeDNumbers("b", {"2", "", "4", "3", "2", "1"}),
                     ThreeDNumbers("c", {"6", "5", "4", "3", "2", "1"}),
                     HeadlessColumn{"name", kBXSubText, {"A", "B", "C", "D", "E", "F"}},
                     ThreeDNumbers("zero", {"0", "0", "0", "0", "0", "0"}), ThreeDNumbers("mixed", {"-3", "2", "-1", "4", "0", "1"}),
                     ThreeDNumbers("negative", {"-3", "-2", "-1", "-4", "-5", "-1"}),
                     ThreeDNumbers("sort", {"3", "1", "2", "1", "5", "4"})}));
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, 7), 1);
        ASSERT_EQ(viewer->chart.chartType, bx3DHistogramID);
        Series({0, 1, 2});
        Options(1, {45, 45, 12.5, 0.15}, {1, 0, 0, 0});
        viewer->SetThreeDViewValue(kThreeDElevation, 45);
        viewer->SetThreeDViewValue(kThreeDAzimuth, 45);
        for (int j = 0; j < 3; ++j) viewer->chart.barFillColour[j] = kColours[j];
        viewer->chart.legendOn = 1;
        viewer->chart.legendRect[0] = longRect{150, 0, 500, 0};
    }
    void Series(std::vector<long> variables, int32_t label = 3)
    {
        ASSERT_EQ(SetSelectionLists(viewer, {variables}), 1);
        viewer->chart.picks[0] = static_cast<int32_t>(variables.empty() ? -1 : variables[0]);
        viewer->chart.picks[1] = label;
    }
    void Options(int form, std::initializer_list<double> sliders, std::vector<int> boxes)
    {
        SetPaletteValues(viewer, sliders, {boxes[0], boxes[1], boxes[2], boxes[3]}, {form});
        viewer->chart.integerSettings[kThreeDLabelsSetting] = boxes[0];
        viewer->chart.integerSettings[kObjectNamesAsCategoriesSetting] = boxes[1];
    }
    uint32_t Pixel(int h, int v) { return ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF; }
    // Where the chart put a scene point: the same pane, offset and rotations on a context of
    // our own.
    bool Projected(double x, double y, double z, int32_t* h, int32_t* v)
    {
        const double turns[3] = {-viewer->GetThreeDViewValue(kThreeDElevation),
                                 -(270 + viewer->GetThreeDViewValue(kThreeDAzimuth)), 0};
        return ProjectedOnTheCPU(viewer, turns, x, y, z, h, v);
    }
    // What reached the surface in one screen pass: fills and strokes in order.
    std::vector<DrawTraceRecord> Painted()
    {
        TraceRecorder trace;
        EXPECT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<DrawTraceRecord> kept;
        for (const DrawTraceRecord& r : TraceRecorder::Records()) {
            const std::string op = r.operation;
            if (op == "fill" || op == "stroke") kept.push_back(r);
        }
        return kept;
    }
    static constexpr RGBColor kColours[3] = {{65535, 0, 0}, {0, 65535, 0}, {0, 0, 65535}};
};

TEST_F(ThreeDBarChartTest, ColumnsStandOnTheFloorInTheirSeriesColoursWithLabelsAndALegend)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/threed-columns.png").c_str());
    EXPECT_EQ(viewer->openGL.state, 0);
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
    // The data reach 6: the range is rounded to 0 ... 6 and stored, not fixed.
    const ThreeDAxisProperty& R = viewer->chart.threeDAxis;
    EXPECT_DOUBLE_EQ(R.zMinimum, 0);
    EXPECT_DOUBLE_EQ(R.zMaximum, 6);
    EXPECT_EQ(R.edited[2], 0);
    // The front series' top faces (0.7 of red) at their projected centres. With 6
    // categories dx = 1/8; with 3 series dz = 1/5 from -0.5.
    const double dx = 1.0 / 8, dz = 1.0 / 5;
    for (int i : {0, 5}) {
        SCOPED_TRACE(i);
        const double value = i + 1, y = value / 6 - 0.5;
        int32_t h = 0, v = 0;
        ASSERT_TRUE(Projected(dx * (i + 1) - 0.5 + dx / 2, y, -0.5 + dz * 1 + dz / 2, &h, &v));
        const uint32_t top = Pixel(h, v);
        EXPECT_NEAR(static_cast<int>(top >> 16), static_cast<int>(0.7 * 255), 3) << std::hex << top;
        EXPECT_EQ(top & 0xFFFF, 0u) << std::hex << top;
    }
}

// The fills of one series' solid in a 1 x 1 chart after the floor, as the face tables say:
// the fill strength of each face over the series colour (red), and which are outlined.
TEST_F(ThreeDBarChartTest, EachFormRecordsItsFacesInTheTablesOrderAndShades)
{
    struct Case {
        int popUp;
        std::vector<double> strengths;   // the red of each fill after the floor
        int outlines;                    // strokes in black at the series alpha
    };
    const std::vector<double> six(6, 1.0), twelve(12, 1.0), thirteen(13, 1.0);
    std::vector<double> hexagon = six;
    hexagon.push_back(0.7);
    const Case single[] = {
        {1, {1, 1, 0.8, 1, 0.7}, 5},         // column: four edges and the top's outline
        {0, {1, 1, 0.8, 1}, 4},              // pop-up 0 is the pyramid: four outlined faces
        {2, {1, 1, 0.8, 1}, 4},
        {12, {1, 1, 0.8, 1, 0.7}, 5},        // above 9: the column
        {3, {}, 0},                          // one category: no area
        {4, {}, 0},                          // nor band
        {5, {1, 1, 0.8, 1, 1, 1, 0.8, 1}, 8},   // capped column: the body's four edges, the cap's four faces
        {6, hexagon, 7},
        {7, twelve, 12},                     // six sides, six cap triangles
        {8, twelve, 12},                     // six sides, six roof faces
        {9, thirteen, 12},                   // the capped crystal at 45 degrees
    };
    const Case pairOf[] = {{3, {1, 1, 0.7, 0.8, 1}, 5}, {4, {0.7}, 1}};
    for (int categories : {1, 2}) {
        const std::vector<std::string> values = categories == 1 ? std::vector<std::string>{"5"}
                                                                : std::vector<std::string>{"5", "4"};
        const std::vector<std::string> names = categories == 1 ? std::vector<std::string>{"A"}
                                                               : std::vector<std::string>{"A", "B"};
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("One", {ThreeDNumbers("a", values), HeadlessColumn{"name", kBXSubText, names}}));
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, 7), 1);
        Series({0}, 1);
        viewer->chart.barFillColour[0] = kColours[0];
        viewer->chart.legendOn = 0;
        viewer->SetThreeDViewValue(kThreeDElevation, 45);
        viewer->SetThreeDViewValue(kThreeDAzimuth, 45);
        std::vector<Case> cases(categories == 1 ? std::begin(single) : std::begin(pairOf),
                                categories == 1 ? std::end(single) : std::end(pairOf));
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << categories << " categories, pop-up " << c.popUp);
            Options(c.popUp, {45, 45, 12.5, 0.15}, {0, 0, 0, 0});
            const auto painted = Painted();
            std::vector<double> reds;
            int outlines = 0;
            bool floorSeen = false;
            for (const DrawTraceRecord& r : painted) {
                const bool grey = std::fabs(r.fillColor[0] - r.fillColor[1]) < 1e-6 &&
                                  std::fabs(r.fillColor[1] - r.fillColor[2]) < 1e-6;
                if (std::string(r.operation) == "fill") {
                    if (!floorSeen) {
                        EXPECT_TRUE(grey);
                        EXPECT_NEAR(r.fillColor[0], 0.8, 1e-3);
                        floorSeen = true;
                    } else if (!grey || r.fillColor[0] == 0) {
                        EXPECT_NEAR(r.fillColor[1], 0, 1e-6);
                        reds.push_back(std::round(r.fillColor[0] * 100) / 100);
                    }
                } else if (floorSeen && !reds.empty() && r.strokeColor[0] == 0 && r.strokeColor[1] == 0 &&
                           r.strokeColor[2] == 0) {
                    ++outlines;
                }
            }
            EXPECT_EQ(reds, c.strengths);
            EXPECT_EQ(outlines, c.outlines);
            EXPECT_EQ(viewer->openGL.state, 0);
        }
    }
}

// Every form at two rotations, with opaque walls, as PNGs beside the build: the pass ends
// without a context and with its legend each time.
TEST_F(ThreeDBarChartTest, EveryFormDrawsAtTwoRotations)
{
    for (int form = 1; form <= 9; ++form)
        for (const auto& [elevation, azimuth] : {std::pair{45, 45}, std::pair{20, 80}}) {
            SCOPED_TRACE(testing::Message() << "form " << form << " at " << elevation << ", " << azimuth);
            Options(form, {double(elevation), double(azimuth), 12.5, 0.3}, {1, 0, 1, 0});
            viewer->SetThreeDViewValue(kThreeDElevation, elevation);
            viewer->SetThreeDViewValue(kThreeDAzimuth, azimuth);
            ASSERT_EQ(RunTheScreenPass(viewer), 1);
            const std::string name = "/build/threed-form-" + std::to_string(form) + "-" + std::to_string(elevation) +
                                     "-" + std::to_string(azimuth) + ".png";
            (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath(name.c_str()).c_str());
            EXPECT_EQ(viewer->openGL.state, 0);
            EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
        }
}

// As many series as the colour table has entries, over two categories: the rows are thinner
// than their outlines, and the front series still stands in front in its colour, with the
// legend drawn.
TEST_F(ThreeDBarChartTest, TwoHundredFiftySixSeriesDrawWithTheFrontSeriesInFrontAndTheLegend)
{
    std::vector<HeadlessColumn> columns;
    for (int j = 0; j < 256; ++j) columns.push_back(ThreeDNumbers(("s" + std::to_string(j)).c_str(), {"3", "4"}));
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Many", columns));
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, 7), 1);
    std::vector<long> all;
    for (long j = 0; j < 256; ++j) all.push_back(j);
    Series(all, -1);
    Options(1, {45, 45, 12.5, 0.15}, {0, 1, 0, 0});
    viewer->SetThreeDViewValue(kThreeDElevation, 45);
    viewer->SetThreeDViewValue(kThreeDAzimuth, 45);
    for (int j = 0; j < 256; ++j) viewer->chart.barFillColour[j] = RGBColor{40000, 40000, 40000};
    viewer->chart.barFillColour[0] = RGBColor{65535, 0, 0};
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/threed-256-series.png").c_str());
    EXPECT_EQ(viewer->openGL.state, 0);
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
    int front = 0;
    const longRect f = viewer->chart.frame;
    for (int v = f.top; v < f.bottom; ++v)
        for (int h = f.left; h < f.right; ++h) {
            const uint32_t p = Pixel(h + viewer->drawing.globalOffset[0], v + viewer->drawing.globalOffset[1]);
            const int r = p >> 16, g = (p >> 8) & 0xFF, b = p & 0xFF;
            front += r > 0x60 && g < 0x20 && b < 0x20;
        }
    EXPECT_GT(front, 200) << "the first series' columns";
}

TEST_F(ThreeDBarChartTest, TheValueRangeIsKeptFromTheAxisRecordOnlyWhileItCoversTheData)
{
    ThreeDAxisProperty& R = viewer->chart.threeDAxis;
    struct Case {
        const char* name;
        std::vector<long> series;
        int fixed;
        double minimum, maximum, step;
        double wantMinimum, wantMaximum, wantStep;
        int wantFixed;
    };
    const Case cases[] = {
        {"rounded", {0, 1, 2}, 0, 0, 1, 0.1, 0, 6, 1, 0},
        {"covering range kept", {0, 1, 2}, 1, -2, 10, 2, -2, 10, 2, 1},
        {"step of 0.8 percent refused", {0, 1, 2}, 1, 0, 10, 0.08, 0, 10, 2, 1},
        {"short range replaced", {0, 1, 2}, 1, 0, 4, 1, 0, 6, 1, 0},
        {"all zeros", {4}, 0, 0, 1, 0.1, -1, 0, 0.5, 0},
        {"mixed signs from below zero", {5}, 0, 0, 1, 0.1, -3, 4, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Series(c.series);
        R.edited[2] = static_cast<uint8_t>(c.fixed);
        R.zMinimum = R.zStart = c.minimum;
        R.zMaximum = R.zStop = c.maximum;
        R.zStep = c.step;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_DOUBLE_EQ(R.zMinimum, c.wantMinimum);
        EXPECT_DOUBLE_EQ(R.zMaximum, c.wantMaximum);
        EXPECT_NEAR(R.zStep, c.wantStep, 1e-12);
        EXPECT_EQ(R.edited[2], c.wantFixed);
        EXPECT_EQ(viewer->openGL.state, 0);
    }
}

TEST_F(ThreeDBarChartTest, MissingChoicesShowTheirHintsAndAnAllNegativeChartOnlyItsLegend)
{
    // Without labels no label source is needed; every value negative draws only the legend.
    Series({6}, -1);
    Options(1, {45, 45, 12.5, 0.15}, {0, 0, 0, 0});
    const auto painted = Painted();
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
    EXPECT_FALSE(Posted("Bx_InsufficientSelections_3-D Column, Pyramid, Area, Band, Prism"));
    EXPECT_FALSE(Posted("NoValidData"));
    for (const DrawTraceRecord& r : painted)
        EXPECT_FALSE(std::string(r.operation) == "fill" && std::fabs(r.fillColor[0] - 0.8) < 1e-3 &&
                     std::fabs(r.fillColor[1] - 0.8) < 1e-3 && std::fabs(r.fillColor[2] - 0.8) < 1e-3)
            << "a floor was drawn";
    // No variable.
    viewer->chart.picks[0] = -1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(Posted("Bx_InsufficientSelections_3-D Column, Pyramid, Area, Band, Prism"));
    EXPECT_EQ(viewer->openGL.state, 0);
    // Labels asked for without a label source.
    Series({0, 1}, -1);
    Options(1, {45, 45, 12.5, 0.15}, {1, 0, 0, 0});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(Posted("Bx_InsufficientSelections_3-D Column, Pyramid, Area, Band, Prism"));
}

// Hostile columns, palette values and axis records end every drawing cleanly, without a
// context left behind.
TEST_F(ThreeDBarChartTest, ExtremeValuesPaletteValuesAndAxisRecordsDrawWithoutFault)
{
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer(
        "Hostile", {ThreeDNumbers("huge", {"1e300", "-1e300", "1e300", "", "1e300", "5"}),
                    ThreeDNumbers("equal", {"3", "3", "3", "3", "3", "3"}),
                    ThreeDNumbers("tiny", {"1e-300", "2e-300", "0", "1e-300", "", "3e-300"}),
                    HeadlessColumn{"name", kBXSubText, {"A", "B", "C", "D", "E", "F"}}}));
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, 7), 1);
    ThreeDAxisProperty& R = viewer->chart.threeDAxis;
    struct Record {
        double minimum, maximum, first, last, step;
    };
    // The last two: a range whose extent overflows (its grid walked by a step of 0 for ever,
    // before), and one of no number.
    const double none = std::numeric_limits<double>::quiet_NaN();
    const Record records[] = {{0, 10, 0, 10, 0},           {0, 10, 0, 10, -1},         {5, 5, 5, 5, 1},
                              {0, 10, 8, 2, 1},            {-1e308, 1e308, -1e308, 1e308, 1},
                              {none, none, none, none, none}};
    struct Case {
        std::vector<long> series;
        int form;
        Record record;
    };
    const Case cases[] = {{{0}, 0, records[0]},       {{1}, 3, records[1]}, {{2}, 9, records[2]},
                          {{0, 1, 2}, 12, records[3]}, {{1}, 4, records[0]}, {{0, 1, 2}, 9, records[1]},
                          {{0}, 0, records[4]},        {{1}, 0, records[4]}, {{0, 1, 2}, 0, records[5]}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.series.size() << " series, pop-up " << c.form);
        Series(c.series, 3);
        Options(c.form, {-1, -1, -1, -1}, {1, 0, 1, 1});
        viewer->chart.picks[2] = 1;
        R.edited[2] = 1;
        R.zMinimum = c.record.minimum;
        R.zMaximum = c.record.maximum;
        R.zStart = c.record.first;
        R.zStop = c.record.last;
        R.zStep = c.record.step;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 400);
        EXPECT_EQ(RunThePrintPass(viewer, image, 400, 400), 1);
        cairo_surface_destroy(image);
        EXPECT_EQ(viewer->openGL.state, 0);
    }
}

// The same chart drawn on screen and printed into an image agrees over its pane.
TEST_F(ThreeDBarChartTest, ScreenAndPrintAgreeOverThePane)
{
    long compared = 0;
    const long differing = PixelsThatDifferBetweenScreenAndPrint(viewer, "/build/threed-columns-printed.png", &compared);
    EXPECT_GT(compared, 1000);
    EXPECT_LT(differing, compared / 50) << differing << " of " << compared;
}

TEST_F(ThreeDBarChartTest, PrintedTheChartIsVectorDrawingWithItsLabelsAsText)
{
    const std::string path = QuorelSourcePath("/build/threed-columns.pdf");
    ASSERT_EQ(RunThePDFPrintPass(viewer, path.c_str(), 1, 1), 1);
    EXPECT_EQ(viewer->openGL.state, 0);
    int images = -1;
    const std::string words = PdfWords(path, &images);
    ASSERT_GE(images, 0) << "the PDF's first page is read";
    EXPECT_EQ(images, 0);
    for (const char* label : {"A", "F", "Z-axis", "6.00", "c"}) EXPECT_NE(words.find(label), std::string::npos) << label << " in " << words;
}

// The category and series labels take one point less than the label size from 5 up; the
// value labels always take the whole size. Read back as the printed PDF's font sizes.
TEST_F(ThreeDBarChartTest, CategoryLabelsAreOneSizeSmallerFromFiveAndValueLabelsKeepTheirSize)
{
    struct Case {
        int size;
        double category, value;
    };
    for (const Case& c : {Case{4, 4, 4}, Case{9, 8, 9}}) {
        SCOPED_TRACE(c.size);
        viewer->chart.threeDAxis.labelSize = static_cast<uint8_t>(c.size);
        const std::string path = QuorelSourcePath(("/build/threed-label-size-" + std::to_string(c.size) + ".pdf").c_str());
        ASSERT_EQ(RunThePDFPrintPass(viewer, path.c_str(), 1, 1), 1);
        gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
        ASSERT_NE(uri, nullptr);
        PopplerDocument* document = poppler_document_new_from_file(uri, nullptr, nullptr);
        g_free(uri);
        ASSERT_NE(document, nullptr);
        PopplerPage* page = poppler_document_get_page(document, 0);
        ASSERT_NE(page, nullptr);
        gchar* text = poppler_page_get_text(page);
        const std::string words = text ? text : "";
        g_free(text);
        GList* attributes = poppler_page_get_text_attributes(page);
        // The font size at the first character of a word, 0 when it is not on the page.
        auto sizeOf = [&](const char* word) {
            const size_t at = words.find(word);
            if (at == std::string::npos) return 0.0;
            const long index = g_utf8_pointer_to_offset(words.c_str(), words.c_str() + at);
            for (GList* l = attributes; l; l = l->next) {
                auto* a = static_cast<PopplerTextAttributes*>(l->data);
                if (a->start_index <= index && index <= a->end_index) return a->font_size;
            }
            return 0.0;
        };
        const double category = sizeOf("F"), value = sizeOf("6.00");
        poppler_page_free_text_attributes(attributes);
        g_object_unref(page);
        g_object_unref(document);
        ASSERT_GT(category, 0);
        ASSERT_GT(value, 0);
        EXPECT_NEAR(category / value, c.category / c.value, 0.02);
    }
}

// The category labels of a run written so far apart that none overprints its neighbour: all
// five of the fixture's defined rows (b misses a value in one) are written, while two hundred rows write every k-th label (the
// first and the last always) instead of a black band of text along the floor.
TEST_F(ThreeDBarChartTest, ManyCategoriesWriteOnlyTheLabelsThatDoNotOverprint)
{
    // The category labels are the texts written before the first title (titles are larger).
    auto categoryLabels = [&] {
        ThreeDAxisProperty& R = viewer->chart.threeDAxis;
        R.showLabels = R.showTitles = 1;
        R.labelSize = 10;
        R.titleSize = 16;
        DrawTraceCapture trace;
        EXPECT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<std::vector<double>> labels;
        for (const DrawTraceCapture::Entry& e : trace.Entries()) {
            if (e.operation != "ATSUDrawText" || e.arguments.size() != 6) continue;
            if (e.arguments[5] > 14) break;
            labels.push_back(e.arguments);
        }
        return labels;
    };
    EXPECT_EQ(categoryLabels().size(), 5u);

    std::vector<std::string> values, names;
    const char* const kinds[] = {"sand", "shale", "limestone", "dolomite"};
    for (int i = 0; i < 200; ++i) {
        values.push_back(std::to_string(10 + i % 7));
        names.emplace_back(kinds[i % 4]);
    }
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Crowded", {ThreeDNumbers("t", values), HeadlessColumn{"rock", kBXSubText, names}}));
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, 7), 1);
    Series({0}, 1);
    Options(1, {45, 45, 12.5, 0.15}, {1, 0, 0, 0});
    viewer->SetThreeDViewValue(kThreeDElevation, 45);
    viewer->SetThreeDViewValue(kThreeDAzimuth, 45);
    const std::vector<std::vector<double>> labels = categoryLabels();
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/threed-bar-crowded.png").c_str());
    EXPECT_GE(labels.size(), 2u);
    EXPECT_LT(labels.size(), 100u);
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(TracedTextsMeet(labels[i], labels[j]))
                << "label " << i << " at " << labels[i][0] << ", " << labels[i][1] << " meets label " << j << " at "
                << labels[j][0] << ", " << labels[j][1];
}

// Seen from low down the category labels lie nearly along the floor's front edge, and the
// category title set off from that edge along their slant was written over them: at every
// elevation the title (the label column's name) meets none of the labels written.
TEST_F(ThreeDBarChartTest, TheCategoryTitleStandsClearOfTheCategoryLabels)
{
    ThreeDAxisProperty& R = viewer->chart.threeDAxis;
    R.showLabels = R.showTitles = 1;
    R.labelSize = 10;
    R.titleSize = 16;
    for (const auto& [elevation, azimuth] : {std::pair{2.0, 45.0}, std::pair{8.0, 45.0}, std::pair{20.0, 30.0},
                                             std::pair{45.0, 45.0}, std::pair{80.0, 60.0}}) {
        SCOPED_TRACE(elevation);
        Options(1, {elevation, azimuth, 12.5, 0.15}, {1, 0, 0, 0});
        viewer->SetThreeDViewValue(kThreeDElevation, elevation);
        viewer->SetThreeDViewValue(kThreeDAzimuth, azimuth);
        DrawTraceCapture trace;
        EXPECT_EQ(RunTheScreenPass(viewer), 1);
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(),
                                QuorelSourcePath(("/build/threed-bar-title-" + std::to_string(int(elevation)) + ".png").c_str()).c_str());
        const auto runs = TracedLabelRuns(trace);
        const TracedRun titles = TracedTitles(trace);
        ASSERT_FALSE(titles.empty());
        ASSERT_EQ(runs[0].size(), 5u);
        ExpectTheTitleClearsItsRun(runs[0], titles[0], 0);
    }
}

// Three hundred categories put a boundary line up the back wall less than a pixel from the
// next, and the wall came out solid black: a row across the wall, above the columns (all 1
// on a value axis kept at 0 to 10), crosses lines that stand apart with the wall showing
// between them, where the lines of six categories are all drawn.
TEST_F(ThreeDBarChartTest, ManyCategoriesLeaveTheBackWallVisibleBetweenTheirLines)
{
    // The dark runs along the back wall's row at value 5 (black grid lines on white), from
    // the first category boundary to the last, and the pixels looked at.
    auto runsAcrossTheWall = [&](long categories, long* looked, long* dark) {
        const ThreeDAxisProperty& R = viewer->chart.threeDAxis;
        const double dx = 1.0 / (categories + 2), dz = 0.5 / 3, zB = 3 * dz / 8 + 2 * dz - 0.25;
        const double y = (5 - R.zMinimum) / (R.zMaximum - R.zMinimum) - 0.5;
        int32_t h0 = 0, v0 = 0, h1 = 0, v1 = 0;
        EXPECT_TRUE(Projected(dx - 0.5, y, zB, &h0, &v0));
        EXPECT_TRUE(Projected(dx * (categories + 1) - 0.5, y, zB, &h1, &v1));
        std::vector<int> runs;
        *looked = *dark = 0;
        bool inRun = false;
        for (int h = h0 + 2; h <= h1 - 2; ++h, ++*looked) {
            const int v = static_cast<int>(std::lround(v0 + double(h - h0) * (v1 - v0) / (h1 - h0)));
            const uint32_t p = Pixel(h, v);
            const bool isDark = (p >> 16) < 0x80 && ((p >> 8) & 0xFF) < 0x80 && (p & 0xFF) < 0x80;
            *dark += isDark;
            if (isDark && !inRun) runs.push_back(h);
            inRun = isDark;
        }
        return runs;
    };
    auto drawn = [&](long categories) {
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer(
            "Categories", {ThreeDNumbers("t", std::vector<std::string>(static_cast<size_t>(categories), "1"))}));
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, 7), 1);
        Series({0}, -1);
        ThreeDAxisProperty& R = viewer->chart.threeDAxis;
        R.edited[2] = 1;
        R.zMinimum = R.zStart = 0;
        R.zMaximum = R.zStop = 10;
        R.zStep = 2;
        Options(1, {45, 45, 12.5, 0.15}, {0, 1, 0, 0});
        viewer->SetThreeDViewValue(kThreeDElevation, 45);
        viewer->SetThreeDViewValue(kThreeDAzimuth, 45);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(),
                                QuorelSourcePath(("/build/threed-bar-wall-" + std::to_string(categories) + ".png").c_str()).c_str());
    };
    long looked = 0, dark = 0;
    ASSERT_NO_FATAL_FAILURE(drawn(6));
    EXPECT_EQ(runsAcrossTheWall(6, &looked, &dark).size(), 5u) << "the boundaries between the first and the last";

    ASSERT_NO_FATAL_FAILURE(drawn(300));
    const std::vector<int> runs = runsAcrossTheWall(300, &looked, &dark);
    EXPECT_GT(looked, 100);
    EXPECT_LT(dark, looked / 2) << "the wall shows between the lines";
    EXPECT_GE(runs.size(), 20u) << "the lines drawn";
    for (size_t k = 1; k < runs.size(); ++k) EXPECT_GE(runs[k] - runs[k - 1], 3) << "lines " << k - 1 << " and " << k;
}

// Seen from low down (8 degrees, turned 52) a series label of three hundred categories'
// columns, written from the floor's right edge, lay over the foot of the last category's
// columns, its letters on their faces: the pixels the labels change (the chart drawn with and
// without them) lie on no column's colour, there and from the default view.
TEST_F(ThreeDBarChartTest, SeriesLabelsStandClearOfTheLastCategorysColumns)
{
    std::vector<std::string> values[3];
    for (int i = 0; i < 300; ++i)
        for (int j = 0; j < 3; ++j) values[j].push_back(std::to_string(1 + (i * (j + 3) + 2 * j) % 9));
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Series", {ThreeDNumbers("Alpha", values[0]), ThreeDNumbers("Gamma", values[1]),
                                                     ThreeDNumbers("Delta", values[2])}));
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, 7), 1);
    Series({0, 1, 2}, -1);
    ThreeDAxisProperty& R = viewer->chart.threeDAxis;
    R.showTitles = 0;
    R.labelSize = 10;
    for (int j = 0; j < 3; ++j) viewer->chart.barFillColour[j] = kColours[j];
    auto pane = [&](int labels) {
        R.showLabels = labels;
        EXPECT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<uint32_t> pixels;
        const longRect f = viewer->chart.frame;
        for (int v = f.top; v < f.bottom; ++v)
            for (int h = f.left; h < f.right; ++h)
                pixels.push_back(Pixel(h + viewer->drawing.globalOffset[0], v + viewer->drawing.globalOffset[1]));
        return pixels;
    };
    for (const auto& [elevation, azimuth] : {std::pair{8.0, 52.0}, std::pair{45.0, 45.0}}) {
        SCOPED_TRACE(elevation);
        Options(1, {elevation, azimuth, 12.5, 0.15}, {1, 1, 0, 0});
        viewer->SetThreeDViewValue(kThreeDElevation, elevation);
        viewer->SetThreeDViewValue(kThreeDAzimuth, azimuth);
        const std::vector<uint32_t> bare = pane(0), labelled = pane(1);
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(),
                                QuorelSourcePath(("/build/threed-bar-series-" + std::to_string(int(elevation)) + ".png").c_str()).c_str());
        ASSERT_EQ(bare.size(), labelled.size());
        long written = 0, onColumns = 0;
        for (size_t k = 0; k < bare.size(); ++k) {
            if (bare[k] == labelled[k]) continue;
            ++written;
            const int r = (bare[k] >> 16) & 0xFF, g = (bare[k] >> 8) & 0xFF, b = bare[k] & 0xFF;
            onColumns += std::max({r, g, b}) - std::min({r, g, b}) > 80;
        }
        EXPECT_GT(written, 100) << "the labels";
        EXPECT_EQ(onColumns, 0) << "label pixels on a column";
    }
}

// Seen from high up the vertical edges shorten until the value labels up them would stack on
// one another: each run leaves out those that would overprint their neighbours, and from
// lower down, where they stand apart, writes them all (0 to 6 by 1).
TEST_F(ThreeDBarChartTest, TheValueLabelsLeaveOutWhatWouldOverprintSeenFromHighUp)
{
    ThreeDAxisProperty& R = viewer->chart.threeDAxis;
    R.showLabels = R.showTitles = 1;
    R.labelSize = 10;
    R.titleSize = 16;
    R.zAnnotationAtFirstEdge = R.zAnnotationAtSecondEdge = 1;
    size_t allOfThem = 0;
    for (const double elevation : {30.0, 84.0}) {
        SCOPED_TRACE(elevation);
        Options(1, {elevation, 45, 12.5, 0.15}, {1, 0, 0, 0});
        viewer->SetThreeDViewValue(kThreeDElevation, elevation);
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(),
                                QuorelSourcePath(("/build/threed-bar-values-" + std::to_string(static_cast<int>(elevation)) + ".png").c_str()).c_str());
        // The value labels are the level label-sized texts (the titles are larger).
        std::vector<std::vector<double>> labels;
        for (const DrawTraceCapture::Entry& e : trace.Entries())
            if (e.operation == "ATSUDrawText" && e.arguments.size() == 6 && e.arguments[5] < 14 && e.arguments[2] == 0)
                labels.push_back(e.arguments);
        EXPECT_GE(labels.size(), 2u);
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(TracedFiguresMeet(labels[i], labels[j]))
                    << "label " << i << " at " << labels[i][0] << ", " << labels[i][1] << " meets label " << j << " at "
                    << labels[j][0] << ", " << labels[j][1];
        if (elevation == 30) allOfThem = labels.size();
        else EXPECT_LT(labels.size(), allOfThem);
    }
    EXPECT_GE(allOfThem, 6u);
}

}  // namespace

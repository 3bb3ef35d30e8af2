// Viewer templates: written from one viewer and loaded into another, generated independently
// of the writer, cut anywhere, and opened through the document opener.
#include "app/application/ApplicationAxisDefaults.h"
#include "viewer/files/tests/ViewerFileFixture.h"

#include "viewer/files/testing/ChartRecordGenerator.h"

#include "foundation/collections/NamedObjectList.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/axes/records/SpiderAxisProperty.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/axes/records/TernaryAxisProperty.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "platform/testing/ScriptedAnswers.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/files/LegendBlocks.h"
#include "viewer/files/ViewerFileRecords.h"
#include "viewer/files/ViewerTemplateRecords.h"

#include <gtest/gtest.h>

namespace {

namespace gen = chart_record_generator;

// These tests write template files, load them into a viewer and compare the chart state, the
// mirrors, the axis records and the re-exported bytes with what was there before. Templates come
// from two sources: Export, which has a viewer write its own look, and the generator, which builds
// them from a TemplateSpec without the writer. Restyle puts known values in place first, so a
// check can tell a value that came from a template from one the viewer kept. The helpers only
// prepare input and read output, and the expectations stand in the tests.
class ViewerTemplateTest : public ViewerOverRocksTest {
protected:
    void Export(BXGraphicsViewerWindow* v, const std::string& path)
    {
        FSSpec spec = SpecOf(path);
        v->ExportDataIndependentAttributesNew(&spec);
    }
    void Load(BXGraphicsViewerWindow* v, const std::string& path)
    {
        FSSpec spec = SpecOf(path);
        v->LoadViewerAttributes(&spec);
    }
    // A look unlike the defaults on the loaded chart and the viewer's axis records.
    static void Restyle(BXGraphicsViewerWindow* v)
    {
        // The values repeat from call to call, so the tests check them by number: lineWidth[10]
        // becomes 1 + 10 % 7 = 4, zMapColours[5].blue is 9 and firstLevel is 12.5. A change here
        // must be carried over to those checks.
        TheViewersSwapSpace& c = v->chart;
        for (int i = 0; i < 256; ++i) c.lineWidth[i] = static_cast<uint8_t>(1 + i % 7);
        c.markerColour[3] = RGBColor{100, 200, 300};
        c.zMapColours[5] = RGBColor{7, 8, 9};
        std::snprintf(c.standardLegend.fontName, sizeof c.standardLegend.fontName, "Courier");
        v->mirrors.manualContour.firstLevel = 12.5;
        v->mirrors.colourLegendExtras.decimals = 4;
        v->factory.ternary->gridLineThickness = 7;
        // The list is held by raw pointer, so the old one is freed before a new one takes its
        // place. The two names inserted below are what the checks for a count of 2 rely on.
        delete v->mirrors.spiderOrder;
        v->mirrors.spiderOrder = new SearchableBxNamedObjectList;
        int inserted = 0;
        v->mirrors.spiderOrder->Insert("MgO", nullptr, &inserted);
        v->mirrors.spiderOrder->Insert("SiO2", nullptr, &inserted);
    }
    // The generator's items 3 and 4 from the application's defaults.
    static int AxisRecords(BxFile_Handler* f)
    {
        ApplicationAxisDefaults* app = TheApplicationAxisDefaults();
        // Six of the records are saved from local copies, so the application's shared defaults are
        // not what the Save functions get a pointer to. The binary and matrix records below are
        // saved through the application's own pointers.
        TernaryAxisProperty ternary = *app->GetPointerToViewersTheDefaultTernaryAxisProperty();
        StructAxisProperty structural = *app->GetPointerToViewersTheDefaultStructuralAxisProperty();
        StructAxisProperty polar = *app->GetPointerToViewersTheDefaultPolarAxisProperty();
        SpiderAxisProperty spider = *app->GetPointerToViewersTheDefaultSpiderAxisProperty();
        ThreeDAxisProperty threeD = *app->GetPointerToViewersTheDefaultThreeDAxisProperty();
        BarSeriesAxisProperty bars = *app->GetPointerToViewersTheDefaultBarSeriesAxisProperty();
        AxisProperty* binary = app->GetPointerToTheDefault2DAxisProperty();
        AxisProperty* matrix = app->GetPointerToTheDefaultMatrixScatterAxisProperty();
        // The binary record goes out twice, before and after the matrix one. The second time it
        // fills the place of the cluster axes, which gives the three AxisProperty blocks that end
        // this part of a template.
        return binary && matrix && Save_TernaryAxisProperty(f, &ternary) && Save_StructAxisProperty(f, &structural)
               && Save_StructAxisProperty(f, &polar) && Save_SpiderAxisProperty(f, &spider)
               && Save_ThreeDAxisProperty(f, &threeD) && Save_BarSeriesAxisProperty(f, &bars) && binary->Save(f)
               && matrix->Save(f) && binary->Save(f);
    }
    // Three rectangles in page coordinates made from pixel rectangles of `v`.
    static std::vector<double> PageRects(BXGraphicsViewerWindow* v, const std::vector<longRect>& pixels)
    {
        std::vector<double> out;
        for (longRect r : pixels) {
            DFPRect units{};
            v->FillInPaneRealWorldCoordinatesFromlongRect(&r, &units);
            out.insert(out.end(), {units.left, units.right, units.top, units.bottom});
        }
        return out;
    }
    static void Put(const std::string& path, const std::string& bytes)
    {
        // Binary mode keeps the bytes as they are, and the temporary stream closes at the end of
        // the statement, so the file is complete when a test goes on to load it.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // The page area in window pixels, where template rectangles must start.
    static longRect PageArea(BXGraphicsViewerWindow* v)
    {
        longRect shown{};
        v->GetImageWellRect(shown);
        return v->well.livePrintableArea;
    }
    // Copies four bytes in the machine's own byte order, which works at an unaligned offset too.
    // The caller must make sure that at + 4 lies within the string.
    static int32_t LongAt(const std::string& bytes, size_t at)
    {
        int32_t v = 0;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    }
};

// A round trip through two viewers. Single fields are checked first so that a failure names the
// part that was lost, then the second viewer's export is compared byte for byte, which covers the
// fields not listed.
TEST_F(ViewerTemplateTest, ATemplateGivesAnotherViewerTheLookAndWritesBackTheSameBytes)
{
    Restyle(viewer);
    const longRect page = PageArea(viewer);
    // longRect is filled as top, bottom, left, right, so this frame is 220 pixels high and 260
    // wide. It is placed relative to the page because rectangles that do not fit the page are not
    // taken on loading.
    viewer->chart.frame = longRect{page.top + 30, page.top + 250, page.left + 40, page.left + 300};
    const std::string path = PathOf("Look.qvt");
    Export(viewer, path);
    ASSERT_TRUE(Exists(path)) << ReadLog();
    EXPECT_EQ(Read(path).find("BX_PA_MAC_0001") != std::string::npos, true);

    BXGraphicsViewerWindow* other = MakeViewerOverSources({"Other.qws"});
    ASSERT_NE(other, nullptr);
    // Taken before the load and compared after it: applying a template must leave the answer about
    // unsaved changes as it was.
    const int unsaved = other->AreThereAnyUnsavedChanges();
    Load(other, path);
    EXPECT_FALSE(TranscriptHas("The file could not be read."));
    EXPECT_EQ(other->chart.lineWidth[10], viewer->chart.lineWidth[10]);
    EXPECT_EQ(other->chart.zMapColours[5].blue, 9);
    EXPECT_STREQ(other->chart.standardLegend.fontName, "Courier");
    EXPECT_EQ(other->mirrors.manualContour.firstLevel, 12.5);
    EXPECT_EQ(other->mirrors.colourLegendExtras.decimals, 4);
    EXPECT_EQ(other->factory.ternary->gridLineThickness, 7);
    ASSERT_NE(other->mirrors.spiderOrder, nullptr);
    EXPECT_EQ(other->mirrors.spiderOrder->Howmany(), 2);
    EXPECT_EQ(other->chart.frame.left, page.left + 40);
    EXPECT_EQ(other->chart.frame.right, page.left + 300);
    EXPECT_EQ(other->chart.frame.bottom, page.top + 250);
    EXPECT_EQ(other->AreThereAnyUnsavedChanges(), unsaved);

    const std::string again = PathOf("Again.qvt");
    Export(other, again);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole binary files.
    EXPECT_TRUE(Read(again) == Read(path)) << "the template written back differs";
}

TEST_F(ViewerTemplateTest, TheWriterCountsThePagesChartsAndWritesAByteWithoutSpiderOrder)
{
    struct Case {
        int extraCharts;
        int32_t charts;
    };
    // The cases build on one viewer, so their order matters: the first finds the single chart
    // already there, the second adds two to it and expects 3.
    for (const Case& c : {Case{0, 1}, Case{2, 3}}) {
        SCOPED_TRACE(c.charts);
        for (int k = 0; k < c.extraCharts; ++k) ASSERT_GE(AddChart(viewer), 1);
        const std::string path = PathOf("Count.qvt");
        Export(viewer, path);
        const std::string bytes = Read(path);
        // Item 5 follows the cluster axes' "AxisProperty" block, the third one.
        size_t at = 0;
        // Each search starts one past the last hit, so three rounds end on the third closing tag.
        for (int k = 0; k < 3; ++k) at = bytes.find("<\\AxisProperty>", at + 1);
        ASSERT_NE(at, std::string::npos);
        const size_t leaf = bytes.find("<i_32>", at);
        ASSERT_NE(leaf, std::string::npos);
        // The value starts 8 bytes after the opening tag, and the tag itself is 6 characters long,
        // hence the two offsets.
        EXPECT_EQ(LongAt(bytes, leaf + 6 + 8), c.charts);
        // 3n leaves of four doubles, then the single byte 0 of a missing spider order.
        size_t after = leaf;
        for (int k = 0; k < 3 * c.charts; ++k) after = bytes.find("<\\f_64>", after + 1);
        ASSERT_NE(after, std::string::npos);
        const size_t spider = bytes.find("<i_8>", after);
        EXPECT_EQ(bytes[spider + 5 + 8], 0);
        // The closing tag must come straight after the one value byte and be followed by another
        // tag at once, which shows that no list of names is written when the order is missing.
        EXPECT_EQ(bytes.compare(spider + 5 + 9, 7, "<\\i_8><"), 0);
    }
}

// Each rectangle is judged by itself: a refused pane does not stop the legend of the same chart
// from being taken, and a refused rectangle leaves the old one in place without making the load
// fail.
TEST_F(ViewerTemplateTest, RectanglesAreTakenOnlyWhereTheyFitThePage)
{
    const longRect page = PageArea(viewer);
    // Copies made before the load, since the refused rectangles are checked against them.
    const longRect before = viewer->chart.frame;
    const longRect legendBefore = viewer->chart.legendRect[1];
    // The first chart: a pane exactly 40 pixels wide (refused), a legend 6 pixels wide
    // (taken), a second legend left of the page (refused). The second template chart has no
    // chart on this page.
    const longRect pane{page.top + 20, page.top + 200, page.left + 20, page.left + 60};
    const longRect legend{page.top + 30, page.top + 60, page.left + 100, page.left + 106};
    const longRect outside{page.top + 30, page.top + 60, page.left - 30, page.left + 50};
    gen::TemplateSpec spec;
    spec.axisRecords = AxisRecords;
    spec.chartRects = {PageRects(viewer, {pane, legend, outside}), PageRects(viewer, {pane, pane, pane})};
    const std::string path = PathOf("Rects.qvt");
    ASSERT_TRUE(gen::WriteTemplateFile(path, spec));
    Load(viewer, path);
    EXPECT_FALSE(TranscriptHas("The file could not be read."));
    EXPECT_EQ(viewer->chart.frame.left, before.left);
    EXPECT_EQ(viewer->chart.frame.right, before.right);
    // The legend went from pixels to page units in PageRects and back to pixels in the load, and
    // must return to the same pixel.
    EXPECT_EQ(viewer->chart.legendRect[0].left, legend.left);
    EXPECT_EQ(viewer->chart.legendRect[0].right, legend.right);
    EXPECT_EQ(viewer->chart.legendRect[1].left, legendBefore.left);
}

// Three templates are loaded in turn without restyling between them, so each one works on what the
// last left behind. A part that a short template does not reach must still hold the value from
// Restyle, and a longer template then replaces it.
TEST_F(ViewerTemplateTest, TemplatesEndedEarlyLeaveTheLaterPartsAndALaterTemplateGoesOverAnEarlierOne)
{
    Restyle(viewer);
    viewer->chart.lineWidth[0] = 99;   // the generator writes other thicknesses
    // Kept from Restyle, because the colours come after the first stop and must survive the early
    // template.
    const RGBColor zMap = viewer->chart.zMapColours[5];
    gen::TemplateSpec spec;
    spec.axisRecords = AxisRecords;
    spec.chartRects = {PageRects(viewer, {viewer->chart.frame, viewer->chart.legendRect[0], viewer->chart.legendRect[1]})};

    spec.stop = 1;   // after the spider order
    const std::string early = PathOf("Early.qvt");
    ASSERT_TRUE(gen::WriteTemplateFile(early, spec));
    Load(viewer, early);
    // The line widths lie before the first stop and change, while the legend font, the colours,
    // the contour levels and the legend extras come later and stay.
    EXPECT_NE(viewer->chart.lineWidth[0], 99);
    EXPECT_STREQ(viewer->chart.standardLegend.fontName, "Courier");
    EXPECT_EQ(viewer->chart.zMapColours[5].blue, zMap.blue);
    EXPECT_EQ(viewer->mirrors.manualContour.firstLevel, 12.5);
    EXPECT_EQ(viewer->mirrors.colourLegendExtras.decimals, 4);

    spec.stop = 2;   // after the matrix contour block
    const std::string later = PathOf("Later.qvt");
    ASSERT_TRUE(gen::WriteTemplateFile(later, spec));
    Load(viewer, later);
    EXPECT_STREQ(viewer->chart.standardLegend.fontName, "Helvetica");
    EXPECT_NE(viewer->mirrors.manualContour.firstLevel, 12.5);
    // The legend extras follow the second stop, so the 4 from Restyle is still there after two
    // loads.
    EXPECT_EQ(viewer->mirrors.colourLegendExtras.decimals, 4);

    // With stop at 0 the template is written to its end, so the legend extras are replaced as
    // well.
    spec.stop = 0;
    spec.seed = 9;
    spec.spiderOrder = {"CaO", "MgO", "SiO2"};
    const std::string whole = PathOf("Whole.qvt");
    ASSERT_TRUE(gen::WriteTemplateFile(whole, spec));
    Load(viewer, whole);
    EXPECT_FALSE(TranscriptHas("The file could not be read."));
    EXPECT_NE(viewer->mirrors.colourLegendExtras.decimals, 4);
    ASSERT_NE(viewer->mirrors.spiderOrder, nullptr);
    // Restyle's list had two names, so a count of 3 shows that the template's list is now in use.
    EXPECT_EQ(viewer->mirrors.spiderOrder->Howmany(), 3);
}

// Loading must be all or nothing: the viewer's export after each failed load has to equal the one
// made before the first. Three charts are used so that cuts also fall among the rectangles of
// several charts.
TEST_F(ViewerTemplateTest, ATemplateCutAnywhereChangesNothingAndSaysSo)
{
    ASSERT_GE(AddChart(viewer), 1);
    ASSERT_GE(AddChart(viewer), 2);
    Restyle(viewer);
    const std::string path = PathOf("Three.qvt");
    Export(viewer, path);
    const std::string bytes = Read(path);
    ASSERT_FALSE(bytes.empty());
    const std::string other = PathOf("Other.qvt");
    Restyle(viewer);
    // Sets the viewer apart from the template about to be cut. That one holds 1 and 12.5 here, the
    // viewer 42 and -3, so a cut template applied in part would show in the export.
    viewer->chart.lineWidth[0] = 42;
    viewer->mirrors.manualContour.firstLevel = -3;
    Export(viewer, other);
    const std::string look = Read(other);
    std::vector<size_t> cuts;
    // Starts at 1 so that no cut gives an empty file, and leaves out the last 8 bytes. Any '<'
    // byte counts, including one that happens to lie inside the data.
    for (size_t i = 1; i + 8 < bytes.size(); ++i)
        if (bytes[i] == '<') cuts.push_back(i);
    // Every seventh cut, and always the last one: only the closing tags missing.
    std::vector<size_t> sample;
    for (size_t k = 0; k < cuts.size(); k += 7) sample.push_back(cuts[k]);
    // With 16 cuts the loop takes numbers 0, 7 and 14, and this line adds 15. The test for an
    // empty list comes first because back() needs an element.
    if (!cuts.empty() && sample.back() != cuts.back()) sample.push_back(cuts.back());
    for (size_t cut : sample) {
        SCOPED_TRACE(cut);
        Put(PathOf("Cut.qvt"), bytes.substr(0, cut));
        ClearModalScripts();
        AllowHeadlessAnswers();
        Load(viewer, PathOf("Cut.qvt"));
        EXPECT_TRUE(TranscriptHas("The file could not be read."));
        Export(viewer, PathOf("After.qvt"));
        // Stops the test at the first difference, since later cuts would be compared with a viewer
        // that had already changed.
        ASSERT_TRUE(Read(PathOf("After.qvt")) == look) << "the viewer changed";
    }
}

// The record functions must agree with the viewer in both directions: what the viewer exported is
// read into plain records, compared field by field with the viewer, and written back to the same
// bytes.
TEST_F(ViewerTemplateTest, ATemplateReadsAsRecordsWithoutAViewerAndWritesTheViewersOwnBytes)
{
    ASSERT_GE(AddChart(viewer), 1);
    Restyle(viewer);
    const std::string path = PathOf("Records.qvt");
    Export(viewer, path);
    const std::string bytes = Read(path);
    ASSERT_FALSE(bytes.empty());
    // Returns 1 when the records were read and 0 when the bytes were refused, with the reason in
    // error.
    auto read = [](const std::string& b, ViewerTemplateRecords* r, std::string* error) {
        return ReadViewerTemplateRecords(reinterpret_cast<const uint8_t*>(b.data()), b.size(), r, error);
    };

    ViewerTemplateRecords records;
    std::string error;
    ASSERT_EQ(read(bytes, &records, &error), 1) << error;
    EXPECT_EQ(records.chart->chart->lineWidth[10], viewer->chart.lineWidth[10]);
    EXPECT_STREQ(records.chart->chart->standardLegend.fontName, "Courier");
    EXPECT_EQ(records.chart->mirrors.manualContour.firstLevel, 12.5);
    EXPECT_EQ(records.axes.ternary->gridLineThickness, 7);
    ASSERT_NE(records.chart->mirrors.spiderOrder, nullptr);
    EXPECT_EQ(records.chart->mirrors.spiderOrder->Howmany(), 2);
    // One entry for each chart: the one the viewer started with and the one added above.
    EXPECT_EQ(records.rects.size(), 2u);
    std::vector<uint8_t> written;
    ASSERT_EQ(WriteViewerTemplateRecords(&records, &written), 1);
    EXPECT_TRUE(std::string(written.begin(), written.end()) == bytes) << "the records write other bytes";

    // A template of an older build ends at a mark: the parts it lacks are a new chart's, and
    // the whole template written from it reads as the same records.
    gen::TemplateSpec spec;
    spec.axisRecords = AxisRecords;
    spec.chartRects = {PageRects(viewer, {viewer->chart.frame, viewer->chart.legendRect[0], viewer->chart.legendRect[1]})};
    spec.stop = 1;
    ASSERT_TRUE(gen::WriteTemplateFile(PathOf("Early.qvt"), spec));
    ViewerTemplateRecords early, again;
    ASSERT_EQ(read(Read(PathOf("Early.qvt")), &early, &error), 1) << error;
    // Untouched new records, to compare with the parts that the early template did not hold.
    ViewerTemplateRecords fresh;
    ASSERT_EQ(NewViewerTemplateRecords(&fresh), 1);
    EXPECT_EQ(early.chart->mirrors.manualContour.firstLevel, fresh.chart->mirrors.manualContour.firstLevel);
    // The early file is shorter than what is written from it, so its bytes cannot serve for
    // comparison. Writing, reading and writing again must instead give the same bytes twice.
    std::vector<uint8_t> once, twice;
    ASSERT_EQ(WriteViewerTemplateRecords(&early, &once), 1);
    ASSERT_EQ(read(std::string(once.begin(), once.end()), &again, &error), 1) << error;
    ASSERT_EQ(WriteViewerTemplateRecords(&again, &twice), 1);
    EXPECT_TRUE(once == twice);

    // Refusals say why: another header, a cut anywhere before the closing tags.
    struct Refused {
        std::string bytes;
        const char* why;
    };
    std::string other = bytes;
    // Both texts have 14 characters, so nothing after the header moves and the header text alone
    // is what gets refused.
    other.replace(other.find("BX_PA_MAC_0001"), 14, "BX_PA_MAC_0002");
    for (const Refused& r : {Refused{"", "not a block file"}, Refused{other, "not a viewer template header"},
                             Refused{bytes.substr(0, bytes.size() / 2), "the template's attributes"},
                             Refused{bytes.substr(0, bytes.rfind("<\\")), "the template's attributes"}}) {
        SCOPED_TRACE(r.why);
        ViewerTemplateRecords refused;
        EXPECT_EQ(read(r.bytes, &refused, &error), 0);
        // The error string is shared by all rounds, so each refusal has to replace the text of the
        // one before.
        EXPECT_EQ(error, r.why);
    }
}

// Goes through the general opener, which is given a file and no viewer, so the template has to
// reach the viewer by way of the front window.
TEST_F(ViewerTemplateTest, OpeningATemplateFileWhileAViewerIsInFrontRestylesIt)
{
    Restyle(viewer);
    const std::string path = PathOf("Opened.qvt");
    Export(viewer, path);
    // Moves the level away from the exported 12.5, so finding 12.5 again shows that the template
    // was applied.
    viewer->mirrors.manualContour.firstLevel = 1;
    SelectWindow(viewer->GetWindowPtr());
    FSSpec spec = SpecOf(path);
    // All zero, so the caller names no file type or creator for the opener to go by.
    FInfo info{};
    EXPECT_EQ(DoOpenBXFile(&spec, &info), noErr);
    EXPECT_EQ(viewer->mirrors.manualContour.firstLevel, 12.5);
}

} // namespace

namespace {
// A three-chart template on a page of three charts: every chart takes its own rectangles,
// and every chart gets the spider order, the active one sharing the viewer's list.
TEST_F(ViewerTemplateTest, AThreeChartTemplateReachesEveryChartOfThePage)
{
    ASSERT_GE(AddChart(viewer), 1);
    ASSERT_GE(AddChart(viewer), 2);
    // The rectangles are matched to charts by position, so the page must hold exactly as many
    // charts as the template before the load means anything.
    ASSERT_EQ(viewer->HowmanyViewerLiveChartsInSwapSpace(), 3);
    const longRect page = PageArea(viewer);
    gen::TemplateSpec spec;
    spec.axisRecords = AxisRecords;
    spec.spiderOrder = {"SiO2", "MgO"};
    std::vector<longRect> panes;
    for (int k = 0; k < 3; ++k) {
        // The panes are 80 pixels high and start 100 apart, at 10, 110 and 210 below the page top,
        // so they do not overlap and the top edge tells which chart got which pane. At 190 pixels
        // wide they are well above the 40 that is refused.
        const longRect pane{page.top + 10 + 100 * k, page.top + 90 + 100 * k, page.left + 10, page.left + 200};
        const longRect legend{page.top + 12 + 100 * k, page.top + 40 + 100 * k, page.left + 210, page.left + 260};
        panes.push_back(pane);
        spec.chartRects.push_back(PageRects(viewer, {pane, legend, legend}));
    }
    const std::string path = PathOf("Three.qvt");
    ASSERT_TRUE(gen::WriteTemplateFile(path, spec));
    Load(viewer, path);
    EXPECT_FALSE(TranscriptHas("The file could not be read."));
    for (long k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // The active chart's state is read from viewer->chart and the others from their data
        // blocks, so the index decides where to look.
        TheViewersSwapSpace* state =
            k == viewer->pages.activeChart ? &viewer->chart : viewer->GetPointerToLiveCharsDataBlocktNo(k);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->frame.top, panes[static_cast<size_t>(k)].top);
        EXPECT_EQ(state->frame.right, panes[static_cast<size_t>(k)].right);
        TheViewersSwapSpaceClass* entry = viewer->GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(k);
        ASSERT_NE(entry, nullptr);
        SearchableBxNamedObjectList* order = entry->GetPointerToTheVariableListToHandleOrderOfVariablesInSpiderChart();
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->Howmany(), 2);
        // Compares the pointers, not the names: for the active chart both paths must lead to the
        // same list, so a change made through one is seen through the other.
        if (k == viewer->pages.activeChart) EXPECT_EQ(order, viewer->mirrors.spiderOrder);
    }
}
} // namespace

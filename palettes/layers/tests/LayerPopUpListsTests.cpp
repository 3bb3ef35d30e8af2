// The layer pop-up windows over the bundle's resources: their columns and cells, the live
// chart list's bottom strip, edits through the list view, and the ways they end.
#include "palettes/layers/LayerPopUpLists.h"

#include "app/application/HeadlessApplication.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/core/System.h"
#include "platform/events/Events.h"
#include "platform/events/Timers.h"
#include "platform/testing/ScopedResourceFolder.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/SourceFolder.h"
#include "platform/windows/Windows.h"
#include "tests/support/GuardedModalLoop.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using Col = LayerPopUpColumn;

// Takes the viewer's place and writes each request down as "message:value". Requests that arrive
// through the second method get a "p" in front, so one vector keeps the order of both kinds and
// still tells them apart.
class LayerListViewer : public RecordingWindow {
public:
    std::vector<std::string> sent;
    int MessageFromLiveChartPaletteToViewer(LiveChartToViewerMessage message, long value, void*) override
    {
        // Message 25 is answered with 0 and left out of the record, so the expected lists below do
        // not contain it.
        if (static_cast<int>(message) == 25) return 0;
        sent.push_back(std::to_string(static_cast<int>(message)) + ":" + std::to_string(value));
        return 1;
    }
    void MessageFromOtherGraphObjectOrTransparencyPalletteToOwnerWindow(PalletteToOwnerWindowMessage message,
                                                                        long value, void*) override
    {
        sent.push_back("p" + std::to_string(static_cast<int>(message)) + ":" + std::to_string(value));
    }
};

// Sets up a platform with its own resources and a headless application for each test. The test
// framework makes a new fixture object per test, so the viewer's record starts empty each time.
class LayerPopUpListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestDisplayAvailable(); // the pictures need the toolkit; the cases run without it too
        ResetPlatformForTest();
        // The clock is set after the platform reset and starts at 0, so that time in the tests
        // does not depend on the machine's clock.
        UseFakeClock(0);
        std::string records;
        // Both resource files are joined into one text for a single resource file. The newline
        // after each keeps the last record of one from running into the first of the next.
        for (const char* file : {"pickers.rsrc", "palettes.rsrc"}) {
            std::ifstream in(QuorelSourcePath("/resources/rsrc/") + file);
            records += std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) + "\n";
        }
        resources = std::make_unique<ScopedResourceFolder>("/tmp/quorel-layer-lists-XXXXXX", "lists.rsrc",
                                                           records.c_str());
        // A failed assertion here ends SetUp and the test body is skipped, but TearDown still
        // runs.
        ASSERT_TRUE(CreateTheGlobalFlagRecords());
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the application goes while its resources are still
        // there, and the platform is reset last.
        DisposeTheHeadlessApplicationObject();
        resources.reset();
        ResetPlatformForTest();
    }
    // Runs the loop; true when it ended before a 5-second guard did.
    static bool RunEnds(BaseWindow* w) { return RunTheModalLoopGuarded(w, 5.0); }
    // Held by pointer because the folder may only be made after the platform reset in SetUp, not
    // when the fixture is constructed.
    std::unique_ptr<ScopedResourceFolder> resources;
    LayerListViewer viewer;
    const Point where{200, 200};
};

TEST_F(LayerPopUpListsTest, TheLiveChartListShowsEditsAndEnds)
{
    SearchableBxNamedObjectList list;
    // The list is given the addresses of these records, and edits through the view change them in
    // place. They must therefore outlive the window, and the test can read the results straight
    // from them.
    LiveChartLayerEntry charts[2];
    charts[0].active = 1;
    charts[0].top = 1.5;
    charts[0].width = charts[1].width = 4;
    charts[1].borderX = 0.1;
    charts[1].legend = 1;
    int ok = 0;
    list.Insert("Pressure", &charts[0], &ok);
    list.Insert("Flow", &charts[1], &ok);

    int status = 0;
    LiveDiagramLayers pop(where, 260, 760, &status);
    ASSERT_EQ(status, 1);
    EXPECT_EQ(pop.GetWindowType(), kWindowTypePicker);
    pop.PopulateThePallette(&list, &viewer, 1, 0);
    ControlRef view = pop.GetListView();
    UInt32 columns = 0;
    GetDataBrowserTableViewColumnCount(view, &columns);
    EXPECT_EQ(columns, 12u);
    // Rows count from 1 and the records from 0, so row 1 shows charts[0] and row 2 shows
    // charts[1].
    EXPECT_EQ(PlatformDataBrowserCellText(view, 1, 'AcCe'), "\xE2\x80\xA2 Layer: 1");
    EXPECT_EQ(PlatformDataBrowserCellText(view, 2, 'Chat'), "Flow");
    EXPECT_EQ(PlatformDataBrowserCellText(view, 1, 'LDto'), "1.50");
    EXPECT_EQ(PlatformDataBrowserCellText(view, 2, 'LDXb'), "10.0");
    EXPECT_EQ(PlatformDataBrowserButtonCell(view, 2, 'LDLe'), kThemeButtonOn);
    EXPECT_EQ(GetControl32BitValue(pop.GetControlOfStrip(2)), 1);
    Rect port{}, r{};
    GetPortBounds(pop.GetBaseWindowPort(), &port);
    // The three controls of the strip stand 250 apart, starting 8 from the left, with their tops
    // 30 above the window's bottom edge.
    const short lefts[] = {8, 258, 508};
    for (int k = 0; k < 3; ++k) {
        GetControlBounds(pop.GetControlOfStrip(k), &r);
        EXPECT_EQ(r.left, lefts[k]) << k;
        EXPECT_EQ(r.top, port.bottom - 30) << k;
    }
    pop.Draw();
    // The picture is for looking at; no expectation depends on it.
    SaveWindowsAsSeenToPNG({pop.GetWindowPtr()}, ReviewPicturePath("layer_popup_live_charts.png").c_str());

    // A border out of range shows the old value again; one in range is sent at the click's end.
    PlatformDataBrowserSetTextCell(view, 2, 'LDXb', "41");
    EXPECT_EQ(PlatformDataBrowserCellText(view, 2, 'LDXb'), "10.0");
    PlatformDataBrowserSetTextCell(view, 2, 'LDXb', "0.5");
    // A taken edit waits as a request until the click ends, so the viewer's record is complete
    // only after this call.
    pop.Requests().ClickEnded();
    EXPECT_DOUBLE_EQ(charts[1].borderX, 0.005);
    ThemeButtonValue stored = 0;
    PlatformDataBrowserSetButtonCell(view, 1, 'LD2d', kThemeButtonOn, &stored);
    pop.Requests().ClickEnded();
    EXPECT_EQ(charts[0].axes2D, 1);
    // The value after the colon is the zero-based chart index: row 2's border gives "10:1" and row
    // 1's axes button gives "7:0". Comparing the whole vector also proves that the refused "41"
    // sent nothing.
    EXPECT_EQ(viewer.sent, (std::vector<std::string>{"10:1", "7:0"}));

    // A Command-click on the second row makes its chart active and ends the list.
    Rect row{};
    ASSERT_EQ(GetDataBrowserItemPartBounds(view, 2, 'Chat', kDataBrowserPropertyEnclosingPart, &row), noErr);
    // A Point holds the vertical coordinate first. The press lands halfway down the cell and 5 in
    // from its left edge.
    const Point inRow{static_cast<int16_t>((row.top + row.bottom) / 2), static_cast<int16_t>(row.left + 5)};
    // Press and release are both queued before the loop starts, because the loop runs in this same
    // thread and nothing could post them once it is running.
    PostMouseDown(pop.GetWindowPtr(), inRow, cmdKey);
    PostMouseUp(pop.GetWindowPtr(), inRow, cmdKey);
    EXPECT_TRUE(RunEnds(&pop));
    // Only the last request is checked: message 18 with index 1, the chart of the second row.
    EXPECT_EQ(viewer.sent.back(), "18:1");
}

TEST_F(LayerPopUpListsTest, EscapeAndAPressOutsideEndTheLists)
{
    SearchableBxNamedObjectList list;
    TransparencyEntry entry;
    int ok = 0;
    list.Insert(" ", &entry, &ok);
    // Each pass makes a new window, since the first has already ended its loop. The flag printed
    // on failure tells which way of ending did not work.
    for (bool escape : {true, false}) {
        int status = 0;
        TransparancyManager pop(where, 200, 720, &status);
        ASSERT_EQ(status, 1);
        pop.PopulateThePallette(&list, &viewer);
        if (escape) {
            PostKey(kVK_Escape, kEscapeCharCode, 0);
        } else {
            // A press on the desktop.
            EventRecord press{};
            // The event is filled in by hand because the press belongs to no window; it has only a
            // place on the screen.
            press.what = mouseDown;
            press.where = Point{20, 20};
            PostEventRecord(press);
        }
        EXPECT_TRUE(RunEnds(&pop)) << escape;
    }
}

TEST_F(LayerPopUpListsTest, ThePageObjectAndTransparencyListsShowTheirCells)
{
    SearchableBxNamedObjectList objects;
    PlotObjectEntry image, anchor;
    image.kind = 3;
    image.resolution = 150;
    image.selected = 0;
    anchor.kind = -1;
    int ok = 0;
    objects.Insert(" ", &image, &ok);
    objects.Insert(" ", &anchor, &ok);
    int status = 0;
    OtherPlotObjectsManager pop(where, 200, 720, &status);
    ASSERT_EQ(status, 1);
    pop.PopulateThePallette(&objects, &viewer);
    ControlRef view = pop.GetListView();
    EXPECT_EQ(PlatformDataBrowserCellText(view, 1, 'OtGt'), "1: Filled Rectangle");
    EXPECT_EQ(PlatformDataBrowserCellText(view, 1, 'OgPr'), "150 dpi");
    EXPECT_EQ(PlatformDataBrowserCellText(view, 2, 'LDWi'), "N/A");
    pop.Draw();
    SaveWindowsAsSeenToPNG({pop.GetWindowPtr()}, ReviewPicturePath("layer_popup_page_objects.png").c_str());
    ThemeButtonValue stored = 0;
    // Switching the box off in row 1 changes the record itself, and the request waits for the end
    // of the click.
    PlatformDataBrowserSetButtonCell(view, 1, 'VisC', kThemeButtonOff, &stored);
    pop.Requests().ClickEnded();
    EXPECT_EQ(image.visible, 0);
    // The anchor's row dragged onto the first: the new order goes to the viewer.
    const DataBrowserItemID second = 2;
    // The drag moves the selected rows, so the anchor's row has to be selected first.
    SetDataBrowserSelectedItems(view, 1, &second, kDataBrowserItemsAssign);
    EXPECT_EQ(PlatformDragDataBrowserSelectionOnto(view, 1, 0), 1);
    // The order maps rows to objects, both from zero: {1, 0} means that the first row now shows
    // object 1, the anchor. The number in the cell belongs to the row, so the anchor, which was
    // row 2, now reads "1:".
    EXPECT_EQ(pop.Requests().Order(), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(PlatformDataBrowserCellText(view, 1, 'OtGt'), "1: The Live Chart Layer");

    SearchableBxNamedObjectList layers;
    TransparencyEntry box, chart;
    box.kind = 2;
    box.fill = 0.25;
    // Zero is a real transparency here, unlike the -1 that marks a value the object does not have.
    box.line = 0;
    chart.kind = -1;
    chart.active = 1;
    chart.axis = 0.5;
    layers.Insert(" ", &box, &ok);
    layers.Insert("Pressure", &chart, &ok);
    TransparancyManager transparency(where, 200, 720, &status);
    ASSERT_EQ(status, 1);
    transparency.PopulateThePallette(&layers, &viewer);
    view = transparency.GetListView();
    EXPECT_EQ(PlatformDataBrowserCellText(view, 2, 'OtGt'), "2: \xE2\x80\xA2 Live Chart (Pressure)");
    EXPECT_EQ(PlatformDataBrowserCellText(view, 1, 'OgFt'), "25");
    EXPECT_EQ(PlatformDataBrowserCellText(view, 1, 'OgAt'), "N/A");
    transparency.Draw();
    SaveWindowsAsSeenToPNG({transparency.GetWindowPtr()}, ReviewPicturePath("layer_popup_transparency.png").c_str());
    // The list shows percent and the record keeps a fraction, so "75" is stored as 0.75.
    PlatformDataBrowserSetTextCell(view, 2, 'OgAt', "75");
    PlatformDataBrowserSetTextCell(view, 1, 'OMFt', "75"); // an object has no marker transparency
    transparency.Requests().ClickEnded();
    EXPECT_DOUBLE_EQ(chart.axis, 0.75);
    // The marker was never set above, so -1 is its starting value and shows that the refused edit
    // left it alone.
    EXPECT_DOUBLE_EQ(box.marker, -1);
    // Both windows report to the same viewer, so the record spans the whole test: first the
    // visibility change, then the row drop, then the axis edit. The refused marker edit adds no
    // entry.
    EXPECT_EQ(viewer.sent, (std::vector<std::string>{"p0:0", "p1:2", "p2:2"}));

    PostKey(kVK_Escape, kEscapeCharCode, 0);
    EXPECT_TRUE(RunEnds(&transparency));
}

} // namespace

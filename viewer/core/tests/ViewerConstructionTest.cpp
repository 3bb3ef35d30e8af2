// A new viewer: its title from the view's tables, the stages that stop it, its page and
// chart slot, the series appearance every later chart copies, its default axis records,
// and its release with and without a chart list.
#include "app/application/ApplicationCommands.h"
#include "viewer/core/tests/HeadlessViewerTest.h"

#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "model/registry/PrimaryVirtualDataItemList.h"
#include "graphics/axes/records/TernaryAxisProperty.h"
#include "model/view/DataView.h"
#include "model/view/Pipeline.h"
#include "model/worksheet/DataSheet.h"
#include "platform/testing/ScopedResourceFolder.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "tests/support/SourceFolder.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(ViewerTitleTest, TheTitleCountsTablesOnlyWhenThereAreSeveralAndTakesTheViewerExtension)
{
    struct Case {
        const char* name;
        int sheets, databases;
        const char* title;
    };
    const Case cases[] = {
        {"Results", 1, 0, "Results.qvi"},
        {"Results", 2, 0, "Results WS(2).qvi"},
        {"Results", 1, 1, "Results WS(1) DB(1).qvi"},
        {"Results", 0, 2, "Results DB(2).qvi"},
        {"data.qws", 1, 0, "data.qvi"},
        {"a.b", 1, 0, "a.b"},
        {"report.final_v2", 1, 0, "report.final_v2.qvi"},
    };
    for (const Case& c : cases) {
        char title[kWindowTitleSize];
        BXGraphicsViewerWindow::ComposeTheViewerTitle(title, sizeof title, c.name, c.sheets, c.databases);
        EXPECT_STREQ(title, c.title) << c.name << " " << c.sheets << " " << c.databases;
    }
    // A name that fills the field gives way to the counts and the extension.
    const std::string longName(600, 'x');
    char title[64];
    BXGraphicsViewerWindow::ComposeTheViewerTitle(title, sizeof title, longName.c_str(), 3, 0);
    const std::string made = title;
    EXPECT_LT(made.size(), sizeof title);
    EXPECT_NE(made.find(" WS(3)"), std::string::npos) << made;
}

using ViewerConstructionTest = HeadlessViewerTest;

TEST_F(ViewerConstructionTest, ANewViewerHasOnePageOneEmptyChartSlotAndItsRegistrations)
{
    EXPECT_STREQ(viewer->GetPointerToWindowTitle(), "Results.qvi");
    EXPECT_EQ(viewer->GetWindowType(), kWindowTypeViewer);
    EXPECT_EQ(viewer->GetTheWindowsMenuID(), 1245);
    EXPECT_EQ(viewer->ShouldWeUseQuartzForGraphics(), 1);
    ASSERT_NE(viewer->pages.pageList, nullptr);
    ASSERT_EQ(viewer->pages.pageList->Howmany(), 1);
    EXPECT_STREQ(viewer->pages.pageList->GetPointerToTextAbsolutePos(0), "untitled page 1");
    EXPECT_EQ(viewer->pages.chartList, nullptr);
    ASSERT_NE(viewer->pages.objects, nullptr);
    ASSERT_EQ(viewer->pages.objects->Howmany(), 1);
    auto* anchor = static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(0));
    EXPECT_EQ(anchor->GetState(), 100);
    EXPECT_EQ(anchor->IsSelected(), 0);
    EXPECT_EQ(viewer->chart.chartType, kChartTypeNone);
    EXPECT_EQ(viewer->chart.chartTypeButton, kChartTypeNone);
    EXPECT_STREQ(viewer->chart.name, "Untitled");
    EXPECT_STREQ(viewer->chart.colourScaleTitle, "Z-Value");
    // The tools as made: the zoom mode cleared, then moved to the first mode the empty chart
    // slot allows (it zooms neither along z nor along x alone: the x-y zoom), and local
    // markers in use.
    EXPECT_EQ(viewer->Is_Z_ZommToolSupported(), 0);
    EXPECT_EQ(viewer->Is_X_ZommToolSupported(), 0);
    EXPECT_EQ(viewer->grid.zoomMode, 2);
    EXPECT_EQ(viewer->LocalMarkersAreInUse(), 1);
    // Storage over the view: the source's name, two words per object and variable.
    ASSERT_NE(viewer->chart.originNames, nullptr);
    EXPECT_EQ(viewer->chart.originNames->Howmany(), 1);
    EXPECT_EQ(viewer->chart.objectCount, 3);
    EXPECT_EQ(viewer->chart.variableCount, 2);
    for (DiagramSpecificParameters* cell : viewer->chart.paletteMemory) EXPECT_NE(cell, nullptr);
    EXPECT_NE(viewer->chart.matrixScatter, nullptr);
    EXPECT_NE(viewer->chart.plotTemplates, nullptr);
    EXPECT_NE(viewer->requests.newTables, nullptr);
    EXPECT_NE(viewer->requests.pendingWorksheets, nullptr);
    // The view is the viewer's user view, with the viewer among its pipeline's users, and
    // the viewer is in the registry's Windows menu.
    BXVirtualDataBase* view = viewer->chart.dataView;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetPipeline()->GetNumberOfUserObjects(), 1);
    EXPECT_EQ(app->GetPrimaryList()->GetPointerToBaseWindowRegistrantForThisUser(viewer), source);
    FSSpec spec{};
    EXPECT_EQ(viewer->FillInYourAssociatedFile(&spec), 0);
    EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 1);
}

TEST_F(ViewerConstructionTest, TwoWorksheetsCountInTheTitle)
{
    auto* second = new HeadlessWorksheet("More", {{"Depth", kBXSubNumbers, {"1", "2"}}});
    int made = 0;
    BXGraphicsViewerWindow* both = MakeHeadlessViewer({source, second}, &made);
    EXPECT_EQ(made, 1) << ReadLog();
    EXPECT_STREQ(both->GetPointerToWindowTitle(), "Results WS(2).qvi");
    EXPECT_EQ(both->chart.originNames->Howmany(), 2);
    delete both;
    delete second;
}

TEST_F(ViewerConstructionTest, AFileNamesTheViewerYetTheNewViewerHasNoFile)
{
    const std::string path = PathOf("Saved Chart.qvi");
    std::ofstream(path) << "x";
    FSSpec file{};
    ASSERT_EQ(FSPathMakeFSSpec(path.c_str(), &file), noErr);
    char name[ApplicationCommands::kNewUserNameSize] = {};
    BXVirtualDataBase* view = MakeTheViewOverSources({source}, name);
    app->KillTheWindowTitleForAUserWithOneSourceWithExistingFile();
    int made = 0;
    auto* titled = new BXGraphicsViewerWindow(name, view, &file, &made);
    EXPECT_EQ(made, 1) << ReadLog();
    EXPECT_STREQ(titled->GetPointerToWindowTitle(), "Saved Chart.qvi");
    FSSpec reported{};
    EXPECT_EQ(titled->FillInYourAssociatedFile(&reported), 0);
    delete titled;
}

TEST_F(ViewerConstructionTest, ThePresetPreferenceDecidesTheFirstPicks)
{
    for (int preset : {0, 1}) {
        app->SetShouldWePresetVariableSelections(preset);
        int made = 0;
        BXGraphicsViewerWindow* v = MakeHeadlessViewer({source}, &made);
        ASSERT_EQ(made, 1);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(v->chart.picks[i], preset ? i : -1) << preset << " " << i;
        delete v;
    }
}

// Views the constructor refuses: each ends before a control exists, with status 0 and its
// message, and the viewer's deletion takes the view with it.
TEST_F(ViewerConstructionTest, ANullViewNoTableOrNoPipelineStopsBeforeAnyControl)
{
    auto sheetView = []() {
        int ok = 0;
        auto* sheet = new BXDataSheet("Loose", &ok);
        sheet->InsertNewVariableColumn("v", 0, kBXSubNumbers);
        sheet->AppendNewObjectRow("o");
        auto* view = new BXVirtualDataBase();
        view->InsertDataSheet(sheet, 1);
        return view;
    };
    struct Case {
        BXVirtualDataBase* view;
        const char* message;
    };
    const Case cases[] = {
        {nullptr, "Database nil on viewer window creation"},
        {new BXVirtualDataBase(), "view creation NumTables + NumBases) <= 0"},
        {sheetView(), "No Pipeline !"},
    };
    for (const Case& c : cases) {
        TakeLog();
        int made = 1;
        auto* refused = new BXGraphicsViewerWindow(const_cast<char*>("Refused"), c.view, nullptr, &made);
        EXPECT_EQ(made, 0) << c.message;
        EXPECT_EQ(refused->controls.root, nullptr) << c.message;
        EXPECT_EQ(refused->controls.header, nullptr) << c.message;
        EXPECT_NE(ReadLog().find(c.message), std::string::npos) << ReadLog();
        delete refused;
    }
}

TEST_F(ViewerConstructionTest, AViewWithoutObjectsOrVariablesStillGetsOneStateEntryEach)
{
    auto* empty = new HeadlessWorksheet("Empty", {});
    char name[ApplicationCommands::kNewUserNameSize] = "Empty";
    auto* view = new BXVirtualDataBase();
    view->InsertDataSheet(empty->GetVirtualDataBase()->GetDataSheet(0), 0);
    auto* pipeline = new BXPipeline();
    pipeline->AddDataSource(empty->GetPointerToWindowTitle(), empty);
    view->InsertPipeline(pipeline);
    int made = 0;
    auto* bare = new BXGraphicsViewerWindow(name, view, nullptr, &made);
    EXPECT_EQ(made, 1) << ReadLog();
    EXPECT_EQ(bare->chart.objectCount, 1);
    EXPECT_EQ(bare->chart.variableCount, 1);
    ASSERT_NE(bare->chart.objectStates, nullptr);
    EXPECT_EQ(bare->chart.objectStates[0], 0);
    delete bare;
    delete empty;
}

TEST_F(ViewerConstructionTest, TheControlsSitAtTheirPlaces)
{
    const ViewerControls& c = viewer->controls;
    Rect r{};
    for (int i = 0; i < kChartTypeButtonCount; ++i) {
        ASSERT_NE(c.chartTypeButtons[i], nullptr) << i;
        GetControlBounds(c.chartTypeButtons[i], &r);
        EXPECT_EQ(r.left, 35 + 42 * i) << i;
        EXPECT_EQ(r.top, 4) << i;
    }
    const int tops[kViewerToolCount] = {63, 93, 129, 165, 195, 225, 255, 291, 321, 351, 403, 455, 485, 537, 573, 603};
    for (int i = 0; i < kViewerToolCount; ++i) {
        ASSERT_NE(c.tools[i], nullptr) << i;
        GetControlBounds(c.tools[i], &r);
        EXPECT_EQ(r.left, 3) << i;
        EXPECT_EQ(r.top, tops[i]) << i;
        EXPECT_EQ(BXGraphicsViewerWindow::ToolButtonTop(i, kViewerHeaderHeight), tops[i]) << i;
    }
    EXPECT_EQ(GetControl32BitValue(c.tools[0]), 1);
    EXPECT_EQ(viewer->GetSelectedActionSelButton(), 0);
    // No chart type yet: no button is on and the tool-palette tool waits for one.
    int item = 0;
    EXPECT_EQ(viewer->GetSelectedPushButton(&item), -1);
    ASSERT_NE(c.light, nullptr);
    GetControlBounds(c.light, &r);
    EXPECT_EQ(r.top, 4);
    EXPECT_EQ(r.bottom, 40);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.right, 23);
    for (int k = 0; k < 3; ++k) {
        GetControlBounds(c.labelIcons[k], &r);
        EXPECT_EQ(r.top, tops[k == 0 ? 10 : k == 1 ? 11 : 13] - 20) << k;
        EXPECT_EQ(r.left, 9) << k;
    }
    Rect port{};
    GetWindowPortBounds(viewer->GetWindowPtr(), &port);
    GetControlBounds(c.verticalScrollBar, &r);
    EXPECT_EQ(r.left, port.right - 15);
    EXPECT_EQ(r.top, kViewerHeaderHeight - 2);
    EXPECT_EQ(r.bottom, port.bottom - 14);
    GetControlBounds(c.horizontalScrollBar, &r);
    EXPECT_EQ(r.left, 230);
    EXPECT_EQ(r.top, port.bottom - 15);
    EXPECT_EQ(r.right, port.right - 14);
    GetControlBounds(c.transparencySlider, &r);
    EXPECT_EQ(r.left, 572);
    EXPECT_EQ(r.top, 14);
    GetControlBounds(c.pagesDrawerButton, &r);
    EXPECT_EQ(r.left, 608);
    EXPECT_EQ(r.top, 14);
    MenuItemIndex value = 0;
    GetBevelButtonMenuValue(c.markerSizeButton, &value);
    EXPECT_EQ(value, 11);
    EXPECT_EQ(viewer->chart.markerSizeControl, 0);
    GetBevelButtonMenuValue(c.magnification, &value);
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(IsControlActive(c.markerButton));
    // Help areas: sixteen tools, the light, nine buttons, nine menu buttons, six more, three
    // kept empty and the page drawer's button.
    ASSERT_NE(viewer->window.helpAreas, nullptr);
    EXPECT_EQ(viewer->window.helpAreas->Howmany(), 16 + 1 + 9 + 9 + 6 + 3 + 1);
}

TEST_F(ViewerConstructionTest, TheViewersSeriesAppearanceIsTheStartOfEveryChart)
{
    const TheViewersSwapSpace& r = viewer->chart;
    const RGBColor* line = app->GetPointerToLinePrefColorPalette();
    auto same = [](RGBColor a, RGBColor b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; };
    // Solid lines and widths 1, 5, 3 in turn; the spider's first six series stay thin.
    EXPECT_EQ(r.lineType[0], 1);
    EXPECT_EQ(r.fitLines[5].lineType[9], 1);
    EXPECT_EQ(r.kaplanMeier.lineType[4], 1);
    EXPECT_EQ(r.fitBands[2].code[7], 1);
    EXPECT_EQ(r.fitBands[2].flag[7], 5);
    EXPECT_EQ(r.doubleAxisLine[1].lineWidth[3], 5);
    EXPECT_EQ(r.regressionFlag[0], 5);
    const uint8_t widths[3] = {r.lineWidth[0], r.lineWidth[1], r.lineWidth[2]};
    EXPECT_EQ(widths[0], 1);
    EXPECT_EQ(widths[1], 5);
    EXPECT_EQ(widths[2], 3);
    EXPECT_EQ(r.binarySecondLineType[4], 5);
    EXPECT_EQ(r.spider.lineWidth[4], 1);
    EXPECT_EQ(r.spider.lineWidth[6], 1);
    EXPECT_EQ(r.spider.lineWidth[7], 5);
    EXPECT_EQ(r.spider.lineWidth[8], 3);
    // Colours from the line palette; the double-axis charts start with every third one,
    // the second axis pair four places on in that list, then exchanged and halved.
    EXPECT_TRUE(same(r.lineColour[7], line[7]));
    EXPECT_TRUE(same(r.survival.markerColour[40], line[40]));
    EXPECT_TRUE(same(r.doubleAxisLine[0].lineColour[2], line[6]));
    EXPECT_TRUE(same(r.doubleAxisLine[0].lineColour[9], line[9]));
    EXPECT_TRUE(same(r.doubleAxisLine[1].markerColour[7], line[9]));
    EXPECT_TRUE(same(r.doubleAxisLine[1].lineColour[0], line[12]));
    // A series on the right axis takes the colour four places on from its partner's on the
    // left, in the line and in the scatter forms, so the two never start alike (a chart of
    // one variable a side showed both in one colour).
    for (int i = 0; i < 8; ++i) {
        const RGBColor partner = line[3 * ((i + 4) % 8)];
        EXPECT_TRUE(same(r.doubleAxisLine[1].lineColour[i], partner)) << i;
        EXPECT_TRUE(same(r.doubleAxisScatter[1].markerColour[i], partner)) << i;
        EXPECT_TRUE(same(r.doubleAxisScatter[0].markerColour[i], line[3 * i])) << i;
    }
    const RGBColor c = line[9];
    EXPECT_TRUE(same(r.doubleAxisLine[1].lineColour[9], RGBColor{c.blue, static_cast<uint16_t>(c.green / 2), c.red}));
    EXPECT_TRUE(same(r.spider.lineColour[11], line[33]));
    EXPECT_TRUE(same(r.spider.lineColour[13], line[3]));
    EXPECT_TRUE(same(r.spider.lineColour[25], line[13]));
    EXPECT_TRUE(same(r.spider.lineColour[70], line[70]));
    // Fill patterns of series 10 to 29, with their flags.
    EXPECT_EQ(r.barFillPattern[9], 0);
    EXPECT_EQ(r.barFillPattern[10], 4);
    EXPECT_EQ(r.pieFillPattern[26], 154);
    EXPECT_EQ(r.thematicShorts2[29], 99);
    EXPECT_EQ(r.boxFillPattern[30], 0);
    EXPECT_EQ(r.barSeriesByte[10], 1);
    EXPECT_EQ(r.thematicBytes[30], 0);
    // Marker tables: the first ten markers (two tables reversed), then the series number.
    const ViewerChartMirrors& m = viewer->mirrors;
    EXPECT_EQ(m.markerTables[0][0], 51);
    EXPECT_EQ(m.markerTables[2][0], 31);
    EXPECT_EQ(m.markerTables[4][9], 51);
    EXPECT_EQ(m.markerTables[0][10], 10);
    EXPECT_EQ(m.markerTables[3][10], 11);
    EXPECT_EQ(m.markerTables[1][63], 0);
    EXPECT_EQ(m.markerTables[0][255], 5);
    // The last entries.
    EXPECT_EQ(r.lineType[254], 2);
    EXPECT_EQ(r.lineType[255], 2);
    EXPECT_TRUE(same(r.lineColour[254], RGBColor{0x4FFF, 0x4FFF, 0x4FFF}));
    EXPECT_TRUE(same(r.lineColour[255], RGBColor{0xD709, 0x7FFF, 0x7FFF}));
    EXPECT_TRUE(same(r.fitColours[0][253], RGBColor{0xDFFF, 0xFFFF, 0xDFFF}));
    EXPECT_TRUE(same(r.fitColours[0][254], RGBColor{0xEADC, 0xD155, 0x756E}));
    EXPECT_TRUE(same(r.fitColours[0][255], RGBColor{0xD709, 0x7FFF, 0x7FFF}));
    // The window's opacities of a fresh chart.
    EXPECT_FLOAT_EQ(m.opacities[1], 0.7f);
    EXPECT_FLOAT_EQ(m.opacities[3], 0.8f);
}

TEST_F(ViewerConstructionTest, TheDefaultAxisRecordsAreMadeOnceAndCopiedIntoTheChart)
{
    EXPECT_EQ(viewer->CreateFactoryAxisPropertiesHardCoded(), 0);
    ASSERT_NE(viewer->factory.binary, nullptr);
    ASSERT_NE(viewer->factory.cluster, nullptr);
    EXPECT_EQ(viewer->factory.cluster->labelFont != nullptr, true);
    EXPECT_EQ(std::memcmp(&viewer->chart.ternaryAxis, app->GetPointerToViewersTheDefaultTernaryAxisProperty(),
                          sizeof(TernaryAxisProperty)),
              0);
    EXPECT_EQ(std::memcmp(&viewer->chart.spiderAxis, app->GetPointerToViewersTheDefaultSpiderAxisProperty(),
                          sizeof(SpiderAxisProperty)),
              0);
    EXPECT_EQ(std::memcmp(&viewer->chart.threeDAxis, app->GetPointerToViewersTheDefaultThreeDAxisProperty(),
                          sizeof(ThreeDAxisProperty)),
              0);
}

// A bundle without the viewer's control descriptions: the buttons and tools are missing and
// logged, the rest of the viewer is made, and the help areas keep their order.
TEST_F(ViewerConstructionTest, MissingControlDescriptionsLeaveAWorkingViewerWithoutThem)
{
    std::string records;
    for (const char* file : {"alerts.rsrc", "application.rsrc", "dialogs.rsrc", "menus.rsrc", "pickers.rsrc",
                             "prefs.rsrc", "worksheet.rsrc"}) {
        std::ifstream in(std::string(QUOREL_SOURCE_DIR) + "/resources/rsrc/" + file);
        records += std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) + "\n";
    }
    int made = 0;
    BXGraphicsViewerWindow* bare = nullptr;
    {
        ScopedResourceFolder bundle("/tmp/viewer-bundle-XXXXXX", "all.rsrc", records.c_str());
        bare = MakeHeadlessViewer({source}, &made);
    }
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(made, 1) << ReadLog();
    EXPECT_EQ(bare->controls.chartTypeButtons[0], nullptr);
    EXPECT_EQ(bare->controls.tools[0], nullptr);
    EXPECT_EQ(bare->controls.markerGroup, nullptr);
    EXPECT_NE(bare->controls.header, nullptr);
    EXPECT_NE(bare->controls.light, nullptr);
    EXPECT_NE(bare->controls.verticalScrollBar, nullptr);
    EXPECT_EQ(bare->GetSelectedActionSelButton(), -1);
    ASSERT_NE(bare->window.helpAreas, nullptr);
    EXPECT_EQ(bare->window.helpAreas->Howmany(), 16 + 1 + 9 + 9 + 6 + 3 + 1);
    EXPECT_NE(ReadLog().find("jkjkkjk"), std::string::npos);
    delete bare;
}

// The loaded chart handed to the first owner of a chart list, a second chart beside it:
// the destructor frees both owners, their storage and the view once (the sanitizers tell).
TEST_F(ViewerConstructionTest, ClosingAViewerWithAChartListFreesEveryChartOnce)
{
    int result = kSwapSpaceBorrowedView;
    auto* first = new TheViewersSwapSpaceClass(viewer, nullptr, &result, nullptr, nullptr);
    first->DeleteNULLAllDynamicStorage(1);
    result = kSwapSpaceBorrowedView;
    auto* second = new TheViewersSwapSpaceClass(viewer, nullptr, &result, nullptr, nullptr);
    viewer->pages.chartList = new VoidPointerStack;
    viewer->pages.chartList->Push(first);
    viewer->pages.chartList->Push(second);
    viewer->pages.activeChart = 0;
    viewer->ShuffleOutCurrentChartToChartList(0);
    EXPECT_EQ(first->GetPointerToViewerSwapSpace()->dataView, viewer->chart.dataView);
    delete viewer;
    viewer = nullptr;
    EXPECT_EQ(ViewerWindows().size(), 0u);
}

} // namespace

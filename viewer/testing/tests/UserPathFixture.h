#pragma once
// The program's whole start-up in this process for a user's path through a viewer: the
// application started and stopped around each case, a worksheet file written as the
// worksheet writer saves it, opened with File > Open… into a new viewer, a chart type
// chosen from a chart-type menu button's menu as a user chooses it, and the checks that
// File > Print…, File > Export All Pages as PDF… and the chart's print pass as PDF draw
// what the fixture's print pass draws.
#include "viewer/testing/HeadlessViewer.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/application/ApplicationNamesAndClicks.h"
#include "app/application/HeadlessApplication.h"
#include "app/commands/Commands.h"
#include "app/loop/EventLoop.h"
#include "app/main/Startup.h"
#include "app/window/testing/SettledApplicationLoop.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/core/Time.h"
#include "platform/events/Events.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/events/PlatformInit.h"
#include "platform/files/Files.h"
#include "platform/menus/Menus.h"
#include "platform/printing/Printing.h"
#include "platform/testing/PdfPageCount.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/ScratchFolderTest.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "worksheet/table/BXTableWindow.h"
#include "worksheet/testing/WorksheetWindows.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

inline void StopTheUserPathAtTheFirstWait() { gQuit = 1; }

class ViewerUserPathTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
        PrepareTestEnvironment();
        CreateTheGlobalFlagRecords();
        ResetPlatformForTest();
        ClearModalScripts();
        int argc = 1;
        char name[] = "quorel";
        char* args[] = {name, nullptr};
        char** argv = args;
        ASSERT_TRUE(PlatformInitialise(&argc, &argv));
        // The splash hold passes on the fake clock; the loop stops at its first wait, with
        // start-up done and the application ready for commands.
        UseFakeClock(0);
        SetMainEventLoopFirstWaitHook(StopTheUserPathAtTheFirstWait);
        ResetAppleEventsForTesting();
        ASSERT_EQ(StartQuorel(argc, argv), 0);
        started = true;
        gQuit = 0;
        MainEventLoop();
        gQuit = 0;
        SetMainEventLoopFirstWaitHook(nullptr);
        ASSERT_NE(TheGlobalApplicationClass, nullptr);
    }
    void TearDown() override
    {
        if (started) {
            for (BXGraphicsViewerWindow* v : ViewerWindows()) v->SetWindowHasUnsavedChanges(0);
            DeleteViewerWindows();
            DeleteWorksheetWindows();
            EndQuorel();
            DisposeAllWindowsForTesting();
            UseRealClock();
            gQuit = 0;
        }
        ClearModalScripts();
        ResetPlatformForTest();
        ScratchFolderTest::TearDown();
    }
    // A worksheet file as the worksheet writer saves it: rows named o1, o2, …, a column of
    // values each, an undefined value left empty, then the text columns.
    std::string WriteWorksheet(const char* name, const std::vector<std::pair<std::string, std::vector<double>>>& columns,
                               const std::vector<std::pair<std::string, std::vector<std::string>>>& texts = {})
    {
        const std::string path = PathOf((std::string(name) + ".qws").c_str());
        int ok = 0;
        BXDataSheet sheet(name, &ok);
        FSSpec spec;
        FSPathMakeFSSpec(path.c_str(), &spec);
        std::string leaf(reinterpret_cast<const char*>(spec.name) + 1, spec.name[0]);
        EXPECT_EQ(sheet.BuildFileObject(leaf.data(), &spec), 1);
        size_t rows = 0;
        for (const auto& [column, values] : columns) {
            EXPECT_EQ(sheet.AppendNewVariableColumnSafeName(column.c_str()), 1);
            rows = std::max(rows, values.size());
        }
        for (const auto& [column, values] : texts) {
            EXPECT_EQ(sheet.AppendNewVariableColumnSafeName(column.c_str()), 1);
            EXPECT_EQ(sheet.ChangeVariableTypeTo(column.c_str(), kBXText, 0, 1, nullptr), 1);
            rows = std::max(rows, values.size());
        }
        for (size_t i = 0; i < rows; ++i) {
            EXPECT_EQ(sheet.AppendNewObjectRow(("o" + std::to_string(i + 1)).c_str()), 1);
            for (const auto& [column, values] : columns) {
                if (i < values.size() && values[i] != UNDEFINED_VALUE) {
                    EXPECT_EQ(sheet.SetValue(static_cast<long>(i), column.c_str(), values[i]), 1);
                }
            }
            for (const auto& [column, values] : texts)
                if (i < values.size()) EXPECT_EQ(sheet.SetValue(static_cast<int>(i), column.c_str(), values[i].c_str()), 1);
        }
        ComRecordBetweenWindowAndData state;
        InitComRecord(&state);
        EXPECT_EQ(sheet.SaveVersion2_0(&state), 1);
        DisposeComRecordContents(&state);
        return path;
    }
    // The viewer written as the viewer file at `path`, as File > Save As… writes it: the
    // writer's result (0 when written).
    static int WriteTheViewerFile(BXGraphicsViewerWindow* viewer, const std::string& path)
    {
        FSSpec spec{};
        FSPathMakeFSSpec(path.c_str(), &spec);
        if (!spec.path[0]) std::snprintf(spec.path, sizeof spec.path, "%s", path.c_str());
        return viewer->WriteNewFile(&spec);
    }
    // File > Open… of the worksheet, then File > New Visualization & Statistics Pipeline…:
    // the one viewer, sized and active.
    BXGraphicsViewerWindow* OpenAViewerOver(const std::string& worksheet)
    {
        ScriptGetFile({worksheet});
        EXPECT_TRUE(DoHandleKBCommandNew('OsHT'));
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
        EXPECT_EQ(WorksheetWindows().size(), 1u);
        EXPECT_TRUE(DoHandleKBCommandNew('Ngvw'));
        const std::vector<BXGraphicsViewerWindow*> viewers = ViewerWindows();
        EXPECT_EQ(viewers.size(), 1u);
        if (viewers.size() != 1) return nullptr;
        SizeWindow(viewers[0]->GetWindowPtr(), 900, 800, false);
        EventRecord activate{};
        viewers[0]->Activate(activate);
        return viewers[0];
    }
    // Item `item` of the menu that chart-type menu button `button` pops up, chosen as a user
    // chooses it; the item's text.
    static std::string ChooseFromTheChartTypeMenu(BXGraphicsViewerWindow* viewer, int button, int item)
    {
        MenuRef types = nullptr;
        GetControlData(viewer->controls.chartTypeMenuButtons[button], 0, kControlBevelButtonMenuRefTag, sizeof types,
                       &types, nullptr);
        if (!types) return std::string();
        CFStringRef chosen = nullptr;
        if (CopyMenuItemTextAsCFString(types, static_cast<MenuItemIndex>(item), &chosen) != noErr) return std::string();
        char text[96] = {};
        CFStringGetCString(chosen, text, sizeof text, kCFStringEncodingUTF8);
        CFRelease(chosen);
        ScriptPopUpMenu(GetMenuID(types), item);
        Press(viewer, viewer->controls.chartTypeMenuButtons[button]);
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
        return text;
    }
    // File > Print… to a PDF file and File > Export All Pages as PDF… each write one page
    // drawn as the fixture's print pass draws it; and the chart's print pass as a PDF file
    // matches the same pass drawn into an image. The pictures are named after `name`.
    // `slack` widens the share of pixels allowed to differ, for drawings whose PDF raster
    // differs more (abutting filled polygons, whose shared edges the rasteriser blends).
    void PrintAndExportMatchThePrintPass(BXGraphicsViewerWindow* viewer, const std::string& name, long slack = 1)
    {
        const std::string printed = PathOf("Printed.pdf");
        ScriptPrint(printed);
        EXPECT_TRUE(DoHandleKBCommandNew('prin'));
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
        EXPECT_EQ(PDFFilePageCount(printed.c_str()), 1);
        const std::string fixturePrint = PathOf("FixturePrint.pdf");
        ASSERT_EQ(RunThePDFPrintPass(viewer, fixturePrint.c_str(), 1, 1), 1);
        cairo_surface_t* expectedPage = RasterisePDFPage(fixturePrint.c_str(), 0, 1.0);
        ASSERT_NE(expectedPage, nullptr);
        const int pageWide = cairo_image_surface_get_width(expectedPage);
        const int pageHigh = cairo_image_surface_get_height(expectedPage);
        PMPageFormat format = nullptr;
        ASSERT_EQ(viewer->LoadAndUnflattenPageFormat(&format), noErr);
        PMRect paper{};
        ASSERT_EQ(PMGetAdjustedPaperRect(format, &paper), noErr);
        PMRelease(format);
        {
            // The printed sheet holds the page at the corner of the paper's imageable area.
            cairo_surface_t* sheet = RasterisePDFPage(printed.c_str(), 0, 1.0);
            ASSERT_NE(sheet, nullptr);
            (void)cairo_surface_write_to_png(sheet, ReviewPicturePath(("user-path-" + name + "-printed.png").c_str()).c_str());
            cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pageWide, pageHigh);
            cairo_t* crop = cairo_create(page);
            cairo_set_source_surface(crop, sheet, static_cast<double>(std::lround(paper.left)),
                                     static_cast<double>(std::lround(paper.top)));
            cairo_paint(crop);
            cairo_destroy(crop);
            const long differing = CompareSurfaces(page, expectedPage, 96);
            EXPECT_GE(differing, 0);
            EXPECT_LT(differing, slack * pageWide * pageHigh / 500) << differing;
            cairo_surface_destroy(page);
            cairo_surface_destroy(sheet);
        }
        const std::string allPages = PathOf("All Pages.pdf");
        ScriptPutFile(allPages);
        EXPECT_TRUE(DoHandleKBCommandNew('ExPD'));
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
        ASSERT_EQ(PDFFilePageCount(allPages.c_str()), 1);
        {
            cairo_surface_t* page = RasterisePDFPage(allPages.c_str(), 0, 1.0);
            ASSERT_NE(page, nullptr);
            (void)cairo_surface_write_to_png(page, ReviewPicturePath(("user-path-" + name + "-all-pages.png").c_str()).c_str());
            const long differing = CompareSurfaces(page, expectedPage, 96);
            EXPECT_GE(differing, 0);
            EXPECT_LT(differing, slack * pageWide * pageHigh / 500) << differing;
            cairo_surface_destroy(page);
        }
        cairo_surface_destroy(expectedPage);

        Rect bounds{};
        GetPortBounds(viewer->GetBaseWindowPort(), &bounds);
        const std::string exported = ReviewPicturePath(("user-path-" + name + ".pdf").c_str());
        ASSERT_EQ(RunThePrintPassIntoPDF(viewer, exported.c_str(), bounds.right, bounds.bottom), 1);
        cairo_surface_t* fromPDF = RasterisePDFPage(exported.c_str(), 0, 1.0);
        ASSERT_NE(fromPDF, nullptr);
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, bounds.right, bounds.bottom);
        cairo_t* cr = cairo_create(image);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_destroy(cr);
        ASSERT_EQ(RunThePrintPass(viewer, image, bounds.right, bounds.bottom), 1);
        (void)cairo_surface_write_to_png(fromPDF, ReviewPicturePath(("user-path-" + name + "-pdf.png").c_str()).c_str());
        // Tables the chart put on the page are mostly text, whose glyphs' edges fall a pixel
        // apart between a PDF's raster and the direct drawing: within their frames every
        // inked pixel of one drawing must have a mark within a pixel in the other, but for
        // 0.5 % of the frame; the rest of the page is compared as before.
        long differing = CompareSurfaces(image, fromPDF, 96);
        EXPECT_GE(differing, 0);
        for (int32_t i = 0; viewer->pages.objects && i < viewer->pages.objects->Howmany(); ++i) {
            auto* object = static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(i));
            if (!object || object->GetState() != kPageObjectTable) continue;
            const longRect& f = *object->GetFrame();
            const Rect frame{std::max<int32_t>(f.top, 0), std::max<int32_t>(f.left, 0),
                             std::min<int32_t>(f.bottom, bounds.bottom), std::min<int32_t>(f.right, bounds.right)};
            if (EmptyRect(&frame)) continue;
            differing -= CompareSurfacesWithin(image, fromPDF, frame, 96);
            const long area = static_cast<long>(frame.right - frame.left) * (frame.bottom - frame.top);
            EXPECT_LT(InkDifferingWithin(image, fromPDF, frame), area / 200) << "table " << i;
        }
        EXPECT_LT(differing, slack * bounds.right * bounds.bottom / 1000) << differing;
        cairo_surface_destroy(image);
        cairo_surface_destroy(fromPDF);
    }
    // A press and release at window point `at`, followed by the click engine's tracking as
    // the window receives them; far from the last press in time, so it is no double click.
    // False when no press arrived.
    static bool ClickThroughTheClickEngine(BXGraphicsViewerWindow* viewer, Point at)
    {
        AdvanceFakeTicks(600);
        ScriptPointerPath(viewer->GetWindowPtr(), {at, at}, 0, 2);
        EventRecord down{};
        if (!GetNextEvent(mDownMask, &down)) return false;
        MoveMouseTo(down.where);
        TheApplicationNamesAndClicks()->Mousewentdown(TickCount());
        down.window = viewer->GetWindowPtr();
        viewer->HandleClick(down);
        for (int k = 0; k < 1000 && PointerPathPlaying(); ++k) {
            AdvanceFakeTicks(2);
            GetNextEvent(everyEvent, &down);
        }
        FlushEvents(everyEvent, 0);
        return true;
    }
    // The rows among the first `rows` of `view` that are selected.
    static std::set<int> SelectedRows(BXVirtualDataBase* view, int rows)
    {
        std::set<int> selected;
        for (int r = 0; view && r < rows; ++r)
            if (HasObjectBits(view->GetObject(r), kObjectSelectedBit)) selected.insert(r);
        return selected;
    }
    // The rows selected in the chart and in the one worksheet window that hears of it.
    static void ExpectTheRowsSelected(BXGraphicsViewerWindow* viewer, int rows, const std::set<int>& expected)
    {
        EXPECT_EQ(SelectedRows(viewer->chart.dataView, rows), expected);
        const std::vector<BXTableWindow*> sheets = WorksheetWindows();
        ASSERT_EQ(sheets.size(), 1u);
        EXPECT_EQ(SelectedRows(sheets[0]->GetVirtualDataBase(), rows), expected) << "the worksheet hears it";
    }
    // The palette's pick reported: its idle time and the events it posts handled, as the
    // main loop handles them.
    static void LetThePaletteReport() { DispatchUntilSettled(); }
    // Rows of the variable palette's first list picked (numbered from 1), and its check box
    // `box` clicked where one is named (-1 for none), as a user picks them; then the pick
    // reported. Call it inside ASSERT_NO_FATAL_FAILURE: a missing palette or box ends the case.
    static void PickInTheVariablePalette(std::initializer_list<DataBrowserItemID> rows, int box = -1)
    {
        NewVariableSelPallette* palette = TheApplicationMessageHub()->GetTheVariableSelPallette();
        ASSERT_NE(palette, nullptr);
        const std::vector<DataBrowserItemID> chosen(rows);
        SetDataBrowserSelectedItems(palette->GetBrowser(0), static_cast<ItemCount>(chosen.size()), chosen.data(),
                                    kDataBrowserItemsAssign);
        if (box >= 0) {
            ASSERT_NE(palette->GetCheckBox(box), nullptr);
            EXPECT_EQ(PlatformClickControl(palette->GetCheckBox(box), kControlCheckBoxPart), kControlCheckBoxPart);
        }
        LetThePaletteReport();
    }
    // A press in the middle of a header control, as the window receives it.
    static void Press(BXGraphicsViewerWindow* viewer, ControlRef control) { PressTheViewersControl(viewer, control); }
    bool started = false;
};

// A user's polygon map, in this process through the program's whole start-up: a worksheet
// file of polygon column pairs (three nested squares and one beside them) with rows naming
// them, a viewer file holding chart 95 over it written and, after a fresh start, opened with
// File > Open…; the map drawn shaded by the rows' counts and saved as a PNG; a click stored
// inside the innermost square selects its columns and the rows naming it, in the worksheet
// too; the store request queues its record; File > Print… and File > Export All Pages as
// PDF… draw what the fixture's print pass draws; the picks survive a deactivate and
// activate. A second path starts from a shapefile pair imported through File > Import
// Data…: the geometry worksheet's polygons drawn as a map whose click selects the record's
// columns. (The real clicks of this path are ThematicMapsRealInputTest's.)
#include "charts/common/tests/ChartUserPathTest.h"

#include "app/application/GlobalApplicationClass.h"
#include "charts/common/tests/PaletteReports.h"
#include "charts/common/tests/UserPathSteps.h"
#include "dialogs/viewer/UserWindowSourceListGenerator.h"
#include "foundation/collections/PointerList.h"
#include "graphics/port/GraphicsPort.h"
#include "import/session/ImportDialog1.h"
#include "import/shapefile/ImportDataFromShapeFileDialog.h"
#include "import/testing/TableAndShapeFixtures.h"
#include "viewer/core/ChartResultTables.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

namespace {

class ThematicMapUserPathTest : public ChartUserPathTest {
protected:
    static std::set<long> Columns(BXGraphicsViewerWindow* v)
    {
        long n = 0;
        std::unique_ptr<int32_t[]> list(v->chart.dataView->CreateListOfAllSelectedVariables(&n));
        std::set<long> out;
        for (long i = 0; i < n && list; ++i) out.insert(list[i]);
        return out;
    }
    static Point At(BXGraphicsViewerWindow* v, double x, double y)
    {
        int h = 0, vv = 0;
        v->GetGraphicsPort()->GetIntegerCoordinates(x, y, &h, &vv);
        return Point{static_cast<int32_t>(vv), static_cast<int32_t>(h)};
    }
};

TEST_F(ThematicMapUserPathTest, AViewerFileOpensIntoAPolygonMapWhoseClickSelectsAndWhichPrints)
{
    // The files live outside the scratch folder, which the program's restart below renews.
    ASSERT_NO_FATAL_FAILURE(MakeTheFilesFolder("Map"));
    const double u = UNDEFINED_VALUE;
    ASSERT_EQ(std::rename(WriteWorksheet("Map",
                                         {{"Outer_X", {5, 10, 10, 5, u, u}}, {"Outer_Y", {4, 4, 10, 10, u, u}},
                                          {"Mid_X", {6, 9, 9, 6, u, u}},     {"Mid_Y", {5, 5, 9, 9, u, u}},
                                          {"Inner_X", {7, 8, 8, 7, u, u}},   {"Inner_Y", {6, 6, 8, 8, u, u}},
                                          {"Side_X", {12, 15, 15, 12, u, u}}, {"Side_Y", {4, 4, 7, 7, u, u}},
                                          {"Value", {1, 2, 3, 4, 5, 6}}},
                                         {{"ID", {"Inner", "Outer", "Side", "Inner", "Mid", "Side"}}})
                              .c_str(),
                          sheet.c_str()),
              0);
    {
        BXGraphicsViewerWindow* viewer = OpenAViewerOver(sheet);
        ASSERT_NE(viewer, nullptr);
        // Chart 95 as a file holds it: the polygons' X columns, ID and Value, its palette
        // layout; counts shown, 1:1 units, no borders.
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        SetChartTypeByID(viewer, bxThematicPolygonChart, 3, 53);
        ASSERT_EQ(SetSelectionLists(viewer, {{0, 2, 4, 6}}), 1);
        SetVariablePicks(viewer, 0, 9, 8);
        ReportTheChecksAndPopUps(viewer, {1, 0, 0, 1}, {5, 1});
        ASSERT_EQ(WriteTheViewerFile(viewer, path), 0);
    }

    // A fresh start of the program; File > Open… of the viewer file.
    BXGraphicsViewerWindow* opened = OpenTheViewerFileAfterARestart();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    SizeWindow(opened->GetWindowPtr(), 900, 800, false);
    EventRecord activate{}, deactivate{};
    opened->Activate(activate);
    ASSERT_EQ(opened->chart.chartType, bxThematicPolygonChart);
    EXPECT_EQ(opened->chart.palettePopUps[0], 5) << "counts, as saved";
    EXPECT_EQ(opened->chart.picks[1], 9);
    for (int i = 0; i < 256; i++)
        opened->chart.zMapColours[i] = RGBColor{static_cast<uint16_t>(i * 257), 0x8000, static_cast<uint16_t>(65535 - i * 257)};
    ASSERT_EQ(RunTheScreenPass(opened), 1);
    EXPECT_EQ(PostedPaneCondition(opened), PostedPane::None);
    EXPECT_EQ(SnapshotWindowToPNG(opened->GetWindowPtr(), ReviewPicturePath("user-path-polygon-map.png").c_str()), 1);
    // Two rows name Inner and Side, one Outer: the two share the top colour, Outer the lowest.
    const auto colour = [&](double x, double y) {
        const Point p = At(opened, x, y);
        return ProbePortPixel(opened->GetBaseWindowPort(), p.h, p.v) & 0xFFFFFF;
    };
    EXPECT_EQ(colour(7.5, 7), 0xFF8000u) << std::hex << colour(7.5, 7);
    EXPECT_EQ(colour(13.5, 5.5), 0xFF8000u) << std::hex << colour(13.5, 5.5);
    EXPECT_EQ(colour(5.5, 4.5), 0x0080FFu) << std::hex << colour(5.5, 4.5);

    // A click stored inside the innermost square: its columns and the rows naming it.
    const Point inner = At(opened, 7.5, 7);
    opened->StoreThePendingChartSelection(Rect{inner.v - 1, inner.h - 1, inner.v + 1, inner.h + 1}, 0, 0, 0);
    ASSERT_EQ(RunTheScreenPass(opened), 1);
    EXPECT_EQ(Columns(opened), (std::set<long>{4, 5}));
    ExpectTheRowsSelected(opened, 6, {0, 3});

    // "Store Displayed Data & CP of Selected Polygons in WS": one record, Inner's count.
    opened->actionRequests.thematicPolygonWorksheet = 1;
    ASSERT_EQ(RunTheScreenPass(opened), 1);
    ASSERT_NE(opened->requests.pendingWorksheets, nullptr);
    ASSERT_EQ(opened->requests.pendingWorksheets->Howmany(), 1);
    auto* list = static_cast<VoidPointerStack*>(opened->requests.pendingWorksheets->GetItem(0));
    ASSERT_EQ(list->Howmany(), 1);
    EXPECT_STREQ(static_cast<PolygonResultRecord*>(list->GetItem(0))->name, "Inner");
    EXPECT_EQ(static_cast<PolygonResultRecord*>(list->GetItem(0))->value, 2);
    EXPECT_STREQ(opened->requests.thematicValueLabel, "Frequency (Counts)");
    opened->EmptyThePendingWorksheetQueue();

    // Large fills: the PDF's raster lies a pixel lower than the direct drawing along their
    // edges, so the share of differing pixels is widened.
    PrintAndExportMatchThePrintPass(opened, "polygon-map", 4);

    // The picks and the selection survive the window going behind and coming back.
    opened->Deactivate(deactivate);
    opened->Activate(activate);
    EXPECT_EQ(opened->chart.chartType, bxThematicPolygonChart);
    EXPECT_EQ(opened->chart.picks[1], 9);
    EXPECT_EQ(opened->chart.picks[2], 8);
    EXPECT_EQ(Columns(opened), (std::set<long>{4, 5}));
}

TEST_F(ThematicMapUserPathTest, AnImportedShapefilesPolygonsDrawAsAMapWhoseClickSelectsTheRecordsColumns)
{
    using namespace import_fixtures;
    // Three nested squares and one beside them, named by the dBase table.
    std::vector<std::vector<uint8_t>> records;
    for (const auto& [x0, y0, x1, y1] : std::vector<std::array<double, 4>>{{5, 4, 10, 10}, {6, 5, 9, 9}, {7, 6, 8, 8}, {12, 4, 15, 7}})
        records.push_back(ShapeContent({{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}}}));
    const std::vector<uint8_t> main = MainFile(records);
    const std::string shapes = Make("map.shp", std::string(main.begin(), main.end()));
    std::vector<std::string> names;
    for (const char* name : {"Outer", "Mid", "Inner", "Side"}) names.push_back(" " + Padded(name, 8));
    const std::vector<uint8_t> table = Table({{"NAME", 'C', 8, 0}}, names);
    Make("map.dbf", std::string(table.begin(), table.end()));

    // File > Import Data…: the chooser finds a shapefile; its picker imports every record
    // with the attribute sheet.
    ScriptGetFile({shapes});
    EXPECT_TRUE(DoHandleKBCommandNew('IsHe'));
    auto* chooser = static_cast<ImportDialog1*>(TheGlobalApplicationClass->GetTheOpenImportDialog());
    ASSERT_NE(chooser, nullptr);
    chooser->HandleItemHit(1);
    auto* picker = dynamic_cast<ImportDataFromShapeFileDialog*>(chooser->GetOpenChild());
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->GetRowCount(), 4);
    DataBrowserItemID all[] = {1, 2, 3, 4};
    SetDataBrowserSelectedItems(picker->GetList(), 4, all, kDataBrowserItemsAssign);
    picker->HandleItemHit(ImportDataFromShapeFileDialog::kImportOnlySelected);
    picker->HandleItemHit(ImportDataFromShapeFileDialog::kAttributeSheet);
    picker->HandleItemHit(ImportDataFromShapeFileDialog::kImport);
    TheGlobalApplicationClass->RespondToCloseDownMovableModalWindow();
    TheGlobalApplicationClass->RespondToCloseDownMovableModalWindow();
    std::vector<BXTableWindow*> sheets = WorksheetWindows();
    ASSERT_EQ(sheets.size(), 2u);
    BXTableWindow* geometry = sheets[0]->GetVirtualDataBase()->GetTheNumberOfVariables() == 8 ? sheets[0] : sheets[1];
    ASSERT_EQ(geometry->GetVirtualDataBase()->GetTheNumberOfVariables(), 8);
    EXPECT_STREQ(geometry->GetVirtualDataBase()->GetPointerToVariableName(4), "Inner_2_0_X");

    // File > New Visualization & Statistics Pipeline…, the geometry worksheet chosen: chart
    // 95 of the four X columns, outlines shown.
    EXPECT_TRUE(DoHandleKBCommandNew('Ngvw'));
    auto* members = static_cast<UserWindowSourceListGenerator*>(
        TheGlobalApplicationClass->GetApplicationDialog(GlobalApplicationClass::kViewerSourceChooserRow));
    ASSERT_NE(members, nullptr);
    const std::string title = GetWindowTitleUTF8(geometry->GetWindowPtr());
    DataBrowserItemID row = members->TitleOfRow(1) == title ? 1 : 2;
    ASSERT_EQ(members->TitleOfRow(row), title);
    SetDataBrowserSelectedItems(members->GetList(), 1, &row, kDataBrowserItemsAssign);
    members->HandleItemHit(1);
    TheGlobalApplicationClass->RespondToCloseDownMovableModalWindow();
    const std::vector<BXGraphicsViewerWindow*> viewers = ViewerWindows();
    ASSERT_EQ(viewers.size(), 1u);
    BXGraphicsViewerWindow* viewer = viewers[0];
    SizeWindow(viewer->GetWindowPtr(), 900, 800, false);
    EventRecord activate{};
    viewer->Activate(activate);
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    SetChartTypeByID(viewer, bxThematicPolygonChart, 3, 53);
    ASSERT_EQ(SetSelectionLists(viewer, {{0, 2, 4, 6}}), 1);
    SetVariablePicks(viewer, 0, -1, -1);
    ReportTheChecksAndPopUps(viewer, {1, 0, 0, 1}, {1, 1});
    ASSERT_NO_FATAL_FAILURE(DrawTheChartWithNoCondition(viewer, "user-path-imported-map.png"));
    // Every record's corners lie inside the pane, and ink lies along the outlines.
    int inked = 0;
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{5, 7}, {6, 7}, {7, 7}, {12, 5.5}, {15, 5.5}}) {
        const Point p = At(viewer, x, y);
        EXPECT_TRUE(viewer->chart.frame.left <= p.h && p.h <= viewer->chart.frame.right) << x;
        for (int dh = -1; dh <= 1; ++dh)
            if ((ProbePortPixel(viewer->GetBaseWindowPort(), p.h + dh, p.v) & 0xFFFFFF) != 0xFFFFFF) {
                ++inked;
                break;
            }
    }
    EXPECT_EQ(inked, 5) << "each outline drawn where its record lies";

    // A click stored inside the innermost square selects the record's columns.
    const Point inner = At(viewer, 7.5, 7);
    viewer->StoreThePendingChartSelection(Rect{inner.v - 1, inner.h - 1, inner.v + 1, inner.h + 1}, 0, 0, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(Columns(viewer), (std::set<long>{4, 5}));
}

}  // namespace

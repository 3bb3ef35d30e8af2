// The geochemical spider chart through the program's whole start-up: a viewer holding it,
// saved over a worksheet file, opened again with File > Open… and brought to the front,
// keeps the chosen definition and draws it rather than a pane message. A stratigraphic
// column opened so shows its columns in the designer, which takes a new one into them.
#include "app/application/ApplicationUserData.h"
#include "viewer/testing/tests/UserPathFixture.h"

#include "charts/line/records/GeoChemicalSpiderDiaClass.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/records/PaletteRecords.h"
#include "palettes/stratigraphy/StratigraphyDiaPallette.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The worksheet and viewer files of a spider test, in a folder of their own outside the
// scratch folder, which the program's restart in the tests renews; gone with the test.
struct RocksFiles {
    char folder[32] = "/tmp/quorel-spider-XXXXXX";
    std::string sheet, path;
    RocksFiles()
    {
        if (!mkdtemp(folder)) return;
        sheet = std::string(folder) + "/Rocks.qws";
        path = std::string(folder) + "/Spider.qvi";
    }
    ~RocksFiles()
    {
        if (sheet.empty()) return;
        std::remove(sheet.c_str());
        std::remove(path.c_str());
        ::rmdir(folder);
    }
};

class SpiderChartUserPathTest : public ViewerUserPathTest {
protected:
    // The definitions of this test, made in the same order in each application object, so
    // that the chosen one has the same index; it lies past the worksheet's two variables,
    // so that reading it as a variable position could not leave it standing by chance.
    static int32_t MakeTheDefinitions()
    {
        ApplicationUserData* app = TheApplicationUserData();
        for (int n = 0; app->HowmanyGeoChemicalSpiderDiagram() < 2; ++n) {
            std::string spare = "Spare " + std::to_string(n);
            if (app->CreateNewGeoChemicalSpiderDiagram(spare.data()) != 1) return -1;
        }
        char name[] = "Oxides";
        if (app->CreateNewGeoChemicalSpiderDiagram(name) != 1) return -1;
        const int32_t index = app->GetIndexOfGeochemicalSpiderPlotWithThisName(name);
        GeoChemicalSpiderDiaClass* definition = app->GetPointerToChemicalSpiderDiagram(index);
        if (!definition || definition->AddNewItem("SiO2", "Si", 10, 1, 0, UNDEFINED_VALUE) != 1 ||
            definition->AddNewItem("MgO", "Mg", 1, 1, 0, UNDEFINED_VALUE) != 1)
            return -1;
        return index;
    }
    // The definitions, the worksheet of these tests (three rows of two oxides) written to
    // its file, and a viewer over it; null when one of them could not be made.
    BXGraphicsViewerWindow* StartWithTheRocks(const RocksFiles& files, int32_t* index)
    {
        *index = MakeTheDefinitions();
        if (files.sheet.empty() || *index < 2) return nullptr;
        const std::string written =
            WriteWorksheet("Rocks", {{"SiO2", {48.5, 52.1, 60.3}}, {"MgO", {7.9, 5.2, 2.4}}});
        if (std::rename(written.c_str(), files.sheet.c_str()) != 0) return nullptr;
        return OpenAViewerOver(files.sheet);
    }
    // The chosen definition drawn over the rocks, not a pane message.
    static void ExpectTheRocksDrawn(BXGraphicsViewerWindow* opened)
    {
        ASSERT_EQ(RunTheScreenPass(opened), 1);
        EXPECT_EQ(PostedPaneCondition(opened), PostedPane::None);
        EXPECT_EQ(ScreenHitList(opened).size(), 6u) << "three rows at two elements";
    }
    // File > Open… of a viewer file in a program with no palette yet: the one viewer it
    // makes, brought to the front the first time (which makes the palette).
    BXGraphicsViewerWindow* OpenTheViewerFile(const std::string& path)
    {
        EXPECT_EQ(TheApplicationUserData()->GetTheVariableSelPallette(), nullptr);
        ScriptGetFile({path});
        EXPECT_TRUE(DoHandleKBCommandNew('OsHT'));
        const std::vector<BXGraphicsViewerWindow*> viewers = ViewerWindows();
        EXPECT_EQ(viewers.size(), 1u);
        if (viewers.size() != 1) return nullptr;
        EventRecord activate{};
        viewers[0]->Activate(activate);
        return viewers[0];
    }
};

TEST_F(SpiderChartUserPathTest, AnOpenedSpiderChartKeepsItsDefinitionOnComingToFront)
{
    const RocksFiles files;
    const std::string& path = files.path;
    int32_t index = -1;
    BXGraphicsViewerWindow* viewer = StartWithTheRocks(files, &index);
    ASSERT_NE(viewer, nullptr);
    viewer->UnselectAllPushButtons();
    SetChartTypeByID(viewer, bxGeochemicalSpider, 0, 53);
    SetVariablePicks(viewer, -1, -1, index);
    ASSERT_EQ(WriteTheViewerFile(viewer, path), 0);

    // A fresh start of the program, whose first viewer is the opened one: it makes the palette.
    TearDown();
    SetUp();
    ASSERT_EQ(MakeTheDefinitions(), index);
    ApplicationUserData* app = TheApplicationUserData();
    app->SetActiveGeochemSpiderPlot(0);
    BXGraphicsViewerWindow* opened = OpenTheViewerFile(path);
    ASSERT_NE(opened, nullptr);
    EventRecord activate{}, deactivate{};
    EXPECT_EQ(opened->chart.picks[2], index) << "on coming to the front the first time";
    opened->Deactivate(deactivate);
    opened->Activate(activate);
    EXPECT_EQ(opened->chart.chartType, bxGeochemicalSpider);
    EXPECT_EQ(opened->chart.picks[2], index);
    EXPECT_EQ(app->GetActiveGeochemSpiderPlot(), index);
    ExpectTheRocksDrawn(opened);
    EXPECT_EQ(SnapshotWindowToPNG(opened->GetWindowPtr(), ReviewPicturePath("spider-user-path.png").c_str()), 1);
}

// The gallery's "Add New Chart" puts the spider chart beside the page's first chart: opening
// the file makes it active from the page's chart list, and the palette is built from the
// memory that the file's reading moved by variable name.
TEST_F(SpiderChartUserPathTest, AnOpenedSpiderChartBesideAnotherKeepsItsDefinition)
{
    const RocksFiles files;
    const std::string& path = files.path;
    int32_t index = -1;
    BXGraphicsViewerWindow* viewer = StartWithTheRocks(files, &index);
    ASSERT_NE(viewer, nullptr);
    // The new viewer's X-Y chart, on the header's first button.
    ASSERT_TRUE(SetChartTypeThroughGridCell(viewer, 0, 1));
    char command[] = "1 x bxGeochemicalSpider";
    viewer->ExecuteChartGalleryCommand(2, command);
    ASSERT_EQ(viewer->HowmanyViewerLiveChartsInSwapSpace(), 2);
    ASSERT_EQ(viewer->chart.chartType, bxGeochemicalSpider);
    // The palette's choice of a definition, as its report leaves it in the chart and in the
    // memory of the cell the chart stands beside.
    SetVariablePicks(viewer, -1, -1, index);
    DiagramSpecificParameters* memory = viewer->SelectedPaletteMemory();
    ASSERT_NE(memory, nullptr);
    memory->SetvariableSelections(-1, -1, index, -1);
    ASSERT_EQ(WriteTheViewerFile(viewer, path), 0);

    TearDown();
    SetUp();
    ASSERT_EQ(MakeTheDefinitions(), index);
    BXGraphicsViewerWindow* opened = OpenTheViewerFile(path);
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(opened->HowmanyViewerLiveChartsInSwapSpace(), 2);
    EXPECT_EQ(opened->chart.chartType, bxGeochemicalSpider);
    EXPECT_EQ(opened->chart.picks[2], index);
    // Away to the first chart and back keeps it too.
    opened->ChangeToThisChartAsActiveChart(0);
    opened->ChangeToThisChartAsActiveChart(1);
    EXPECT_EQ(opened->chart.picks[2], index);
    ExpectTheRocksDrawn(opened);
}

TEST_F(SpiderChartUserPathTest, AnOpenedStratigraphicColumnShowsItsColumnsInTheDesigner)
{
    char folder[] = "/tmp/quorel-strat-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string sheet = std::string(folder) + "/Core.qws";
    const std::string path = std::string(folder) + "/Core.qvi";
    ASSERT_EQ(std::rename(WriteWorksheet("Core", {{"Depth", {1, 2, 3, 4}}, {"Clay", {5, 7, 6, 9}}, {"Sand", {2, 1, 4, 3}}})
                              .c_str(),
                          sheet.c_str()),
              0);
    BXGraphicsViewerWindow* viewer = OpenAViewerOver(sheet);
    ASSERT_NE(viewer, nullptr);
    const ChartTypeRow* row = ChartTypeRowOf(bxStratigraphic1ID);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->HasACell() ? SetChartTypeThroughGridCell(viewer, row->cell.button, row->cell.item)
                                : SetChartTypeThroughGridCell(viewer, 0, 1));
    if (!row->HasACell()) SetChartTypeByID(viewer, bxStratigraphic1ID, row->palette.browsers, row->palette.layout);
    ASSERT_TRUE(SetSelectionLists(viewer, {{}, {0}}));
    SetVariablePicks(viewer, -1, 0);
    // Two columns, Clay and Sand, as the designer makes them from the palette's variables.
    ApplicationUserData* app = TheApplicationUserData();
    auto* columns = new SearchableBxNamedObjectList;
    int32_t identifier = 0;
    for (const char* name : {"Clay", "Sand"}) {
        StratigraphicDiagramColumnDescription* column = app->CreateStratigraphicDiagramColumnDescription(1, 1);
        ASSERT_NE(column, nullptr);
        column->identifier = ++identifier;
        column->fixedMinimum = column->fixedMaximum = column->fixedStep = UNDEFINED_VALUE;
        int ok = 0;
        columns->InsertAtAbsolutePos(columns->Howmany(), name, column, &ok);
        ASSERT_EQ(ok, 1);
    }
    viewer->chart.stratigraphicColumns = columns;
    ASSERT_EQ(WriteTheViewerFile(viewer, path), 0);

    // A fresh start of the program, whose first viewer is the opened one: it makes the palette
    // and its designer.
    TearDown();
    SetUp();
    app = TheApplicationUserData();
    BXGraphicsViewerWindow* opened = OpenTheViewerFile(path);
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(opened->chart.chartType, bxStratigraphic1ID);
    ASSERT_NE(opened->chart.stratigraphicColumns, nullptr);
    ASSERT_EQ(opened->chart.stratigraphicColumns->Howmany(), 2);
    NewVariableSelPallette* palette = app->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    auto* designer = dynamic_cast<StratigraphyDiaPallette*>(palette->GetYourStratigraphicPalleteWindow());
    ASSERT_NE(designer, nullptr);
    EXPECT_EQ(designer->GetTree(), opened->chart.stratigraphicColumns) << "the designer shows the chart's columns";
    ItemCount rows = 0;
    GetDataBrowserItemCount(designer->GetList(), kDataBrowserNoItem, false, kDataBrowserItemAnyState, &rows);
    EXPECT_EQ(rows, 2u);
    std::remove(sheet.c_str());
    std::remove(path.c_str());
    ::rmdir(folder);
}

} // namespace

// The geochemical spider chart through the program's whole start-up: a viewer holding it,
// saved over a worksheet file, opened again with File > Open… and brought to the front,
// keeps the chosen definition and draws it rather than a pane message.
#include "viewer/testing/tests/UserPathFixture.h"

#include "charts/line/records/GeoChemicalSpiderDiaClass.h"

#include <gtest/gtest.h>

namespace {

class SpiderChartUserPathTest : public ViewerUserPathTest {};

TEST_F(SpiderChartUserPathTest, AnOpenedSpiderChartKeepsItsDefinitionOnComingToFront)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    // The chosen definition's index lies past the worksheet's two variables, so that reading
    // it as a variable position could not leave it standing by chance.
    for (int n = 0; app->HowmanyGeoChemicalSpiderDiagram() < 2; ++n) {
        std::string spare = "Spare " + std::to_string(n);
        ASSERT_EQ(app->CreateNewGeoChemicalSpiderDiagram(spare.data()), 1);
    }
    char name[] = "Oxides";
    ASSERT_EQ(app->CreateNewGeoChemicalSpiderDiagram(name), 1);
    const int32_t index = app->GetIndexOfGeochemicalSpiderPlotWithThisName(name);
    GeoChemicalSpiderDiaClass* definition = app->GetPointerToChemicalSpiderDiagram(index);
    ASSERT_GE(index, 2);
    ASSERT_NE(definition, nullptr);
    ASSERT_EQ(definition->AddNewItem("SiO2", "Si", 10, 1, 0, UNDEFINED_VALUE), 1);
    ASSERT_EQ(definition->AddNewItem("MgO", "Mg", 1, 1, 0, UNDEFINED_VALUE), 1);

    BXGraphicsViewerWindow* viewer =
        OpenAViewerOver(WriteWorksheet("Rocks", {{"SiO2", {48.5, 52.1, 60.3}}, {"MgO", {7.9, 5.2, 2.4}}}));
    ASSERT_NE(viewer, nullptr);
    viewer->UnselectAllPushButtons();
    SetChartTypeByID(viewer, 39, 0, 53);
    SetVariablePicks(viewer, -1, -1, index);
    const std::string path = PathOf("Spider.qvi");
    FSSpec spec{};
    FSPathMakeFSSpec(path.c_str(), &spec);
    if (!spec.path[0]) std::snprintf(spec.path, sizeof spec.path, "%s", path.c_str());
    ASSERT_EQ(viewer->WriteNewFile(&spec), 0);
    viewer->SetWindowHasUnsavedChanges(0);
    DeleteViewerWindows();
    // Another definition active meanwhile, as the user may have left it.
    app->SetActiveGeochemSpiderPlot(0);

    ScriptGetFile({path});
    EXPECT_TRUE(DoHandleKBCommandNew('OsHT'));
    const std::vector<BXGraphicsViewerWindow*> viewers = ViewerWindows();
    ASSERT_EQ(viewers.size(), 1u);
    BXGraphicsViewerWindow* opened = viewers[0];
    EventRecord activate{}, deactivate{};
    opened->Activate(activate);
    opened->Deactivate(deactivate);
    opened->Activate(activate);
    EXPECT_EQ(opened->chart.chartType, 39);
    EXPECT_EQ(opened->chart.picks[2], index);
    EXPECT_EQ(app->GetActiveGeochemSpiderPlot(), index);
    ASSERT_EQ(RunTheScreenPass(opened), 1);
    EXPECT_EQ(PostedPaneCondition(opened), PostedPane::None);
    EXPECT_EQ(ScreenHitList(opened).size(), 6u) << "three rows at two elements";
    EXPECT_EQ(SnapshotWindowToPNG(opened->GetWindowPtr(), ReviewPicturePath("spider-user-path.png").c_str()), 1);
}

} // namespace

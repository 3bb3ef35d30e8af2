// The geochemical spider chart has no cell in the chart-type grid: it comes from a viewer
// file. Saved over a worksheet file and opened again, the chart keeps its type and its
// definition and draws its rows across the definition's elements.
#include "viewer/files/tests/ViewerFileFixture.h"

#include "charts/line/records/GeoChemicalSpiderDiaClass.h"
#include "foundation/numeric/UndefinedValue.h"
#include "viewer/records/ChartTypeTable.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

namespace {

class GeochemicalSpiderFileTest : public ViewerFileTest {};

TEST_F(GeochemicalSpiderFileTest, ASavedSpiderChartOpensAndDraws)
{
    ASSERT_TRUE(app->CreateTheNamedPreferenceLists());
    char name[] = "Oxides";
    ASSERT_EQ(app->CreateNewGeoChemicalSpiderDiagram(name), 1);
    const int32_t index = app->GetIndexOfGeochemicalSpiderPlotWithThisName(name);
    GeoChemicalSpiderDiaClass* definition = app->GetPointerToChemicalSpiderDiagram(index);
    ASSERT_NE(definition, nullptr);
    ASSERT_EQ(definition->AddNewItem("SiO2", "Si", 10, 1, 0, UNDEFINED_VALUE), 1);
    ASSERT_EQ(definition->AddNewItem("MgO", "Mg", 1, 1, 0, UNDEFINED_VALUE), 1);

    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    SetChartTypeByID(viewer, bxGeochemicalSpider);
    SetPaletteValues(viewer, {}, {0, 0, 0, 0}, {});
    SetVariablePicks(viewer, -1, -1, index);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_EQ(ScreenHitList(viewer).size(), 6u) << "three rows at two elements";
    const std::string path = PathOf("Spider.qvi");
    ASSERT_EQ(SaveAs(viewer, path), 0) << ReadLog();
    delete viewer;

    BXGraphicsViewerWindow* opened = Open(path);
    ASSERT_NE(opened, nullptr) << ReadLog();
    EXPECT_EQ(opened->chart.chartType, bxGeochemicalSpider);
    EXPECT_EQ(opened->chart.picks[2], index);
    ASSERT_EQ(RunTheScreenPass(opened), 1);
    EXPECT_EQ(PostedPaneCondition(opened), PostedPane::None);
    EXPECT_EQ(ScreenHitList(opened).size(), 6u);
    cairo_surface_t* shown = ScreenPassImage(opened);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("geochemical-spider-from-file.png").c_str());
    cairo_surface_destroy(shown);
}

}  // namespace

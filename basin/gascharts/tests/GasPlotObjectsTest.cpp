// The gas charts' shared plot objects: the object itself, which objects belong to the
// loaded chart, the click that selects them, the colour, and Clear and Delete on the
// scatter (chart type 25) removing exactly the relevant selected ones.
#include "model/filter/GlobalPlotObject.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/filter/FilterStore.h"
#include "viewer/core/BXGraphicsViewerWindow.h"
#include "viewer/core/tests/HeadlessViewerTest.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/tests/AxisDrawFixture.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(GlobalPlotObjectTest, NamesAreRequiredAndFramesAreOrderedAndWidened)
{
    int ok = 1;
    GlobalPlotObject noX(1, kGOBSeal, "", "y", "z", 0, 0, 1, 1, 0, 1, &ok);
    EXPECT_EQ(ok, 0);
    GlobalPlotObject noY(1, kGOBSeal, "x", nullptr, "z", 0, 0, 1, 1, 0, 1, &ok);
    EXPECT_EQ(ok, 0);
    GlobalPlotObject object(1, kGOBBarrier, "x", "y", nullptr, 1, 2, 3, 4, 5, 6, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_STREQ(object.GetPointerToZName(), "");
    double low, high;
    object.GetRange(&low, &high);
    EXPECT_EQ(low * 10 + high, 56);
    EXPECT_EQ(object.IsSelected(), 0);
    EXPECT_EQ(object.GetPointerToColor()->red, 0);
    const longRect reversed{50, 20, 90, 30};   // top below bottom, left right of right
    object.SetLastFrame(&reversed);
    EXPECT_EQ(object.GetLastFrame().top, 20);
    EXPECT_EQ(object.GetLastFrame().bottom, 50);
    EXPECT_EQ(object.GetLastFrame().left, 30);
    EXPECT_EQ(object.GetLastFrame().right, 90);
    const longRect flat{10, 10, 5, 6};
    object.SetLastFrame(&flat);
    EXPECT_EQ(object.GetLastFrame().bottom, 12);
    EXPECT_EQ(object.GetLastFrame().right, 7);

    // The store frees the objects on its list when it goes (the leak checker watches).
    FilterStore store(&ok);
    ASSERT_EQ(ok, 1);
    auto* kept = new GlobalPlotObject(1, kGOBSeal, "x", "y", "z", 0, 0, 1, 1, 0, 1, &ok);
    ASSERT_EQ(store.InsertNewGlobalPlotObjectInList(kept), 1);
    EXPECT_EQ(store.GetPointerToGlobalPlotObjectList()->Howmany(), 1);
    EXPECT_EQ(store.InsertNewGlobalPlotObjectInList(nullptr), 0);
}

class GasPlotObjectsTest : public HeadlessViewerTest {
protected:
    void SetUp() override
    {
        HeadlessViewerTest::SetUp();
        // The scatter of Height against Weight, labelled by Height.
        viewer->chart.chartType = bxNOTUSEDScatterID;
        viewer->chart.picks[0] = 0;
        viewer->chart.picks[1] = 1;
        viewer->chart.nameVariable = 0;
    }
    GlobalPlotObject* Add(long owner, GOBPlotType type, longRect frame, const char* x = "Height",
                          const char* y = "Weight", const char* z = "Height")
    {
        int ok = 0;
        auto* object = new GlobalPlotObject(owner, type, x, y, z, 1, 60, 2, 80, 1.5, 1.9, &ok);
        EXPECT_EQ(ok, 1);
        object->SetLastFrame(&frame);
        EXPECT_EQ(TheGlobalApplicationClass->InsertNewGlobalPlotObjectInList(object), 1);
        return object;
    }
    int Click(int h, int v, int extend = 0)
    {
        Point p{v, h};
        return viewer->ToggleSelectionOfRelevantNOTUSEDGlobalPlotObjects(&p, extend);
    }
    std::vector<GlobalPlotObject*> Listed()
    {
        std::vector<GlobalPlotObject*> objects;
        SearchableBxNamedObjectList* list = TheGlobalApplicationClass->GetPointerToGlobalPlotObjectList();
        for (int32_t i = 0; i < list->Howmany(); ++i)
            objects.push_back(static_cast<GlobalPlotObject*>(list->GetPointerToDataAbsolutePos(i)));
        return objects;
    }
};

TEST_F(GasPlotObjectsTest, AClickNearAFramesEdgeTogglesItAndAMissDeselects)
{
    GlobalPlotObject* line = Add(1, kGOBMixingLine, longRect{100, 200, 100, 300});
    GlobalPlotObject* seal = Add(1, kGOBSeal, longRect{400, 410, 400, 410});
    GlobalPlotObject* foreign = Add(2, kGOBMixingLine, longRect{100, 200, 100, 300});
    GlobalPlotObject* untyped = Add(1, kGOBNone, longRect{100, 200, 100, 300});
    GlobalPlotObject* otherChart = Add(1, kGOBMixingLine, longRect{100, 200, 100, 300}, "Height", "weight");

    EXPECT_EQ(Click(103, 150), 1);   // 3 pixels inside the left edge
    EXPECT_EQ(line->IsSelected(), 1);
    EXPECT_EQ(Click(405, 396, 1), 1);   // extend: the line stays selected
    EXPECT_EQ(line->IsSelected(), 1);
    EXPECT_EQ(seal->IsSelected(), 1);
    EXPECT_EQ(viewer->AreThereAnyRelevantAndSelectedNOTUSEDGlobalPlotObjects(), 1);
    EXPECT_EQ(Click(150, 150), 0);   // inside the large frame, far from its edges: a miss
    EXPECT_EQ(line->IsSelected(), 0);
    EXPECT_EQ(seal->IsSelected(), 0);
    EXPECT_EQ(viewer->AreThereAnyRelevantAndSelectedNOTUSEDGlobalPlotObjects(), 0);
    EXPECT_EQ(Click(300, 200), 1);   // a corner
    EXPECT_EQ(Click(300, 200), 1);   // flipped back
    EXPECT_EQ(line->IsSelected(), 0);
    for (GlobalPlotObject* never : {foreign, untyped, otherChart}) EXPECT_EQ(never->IsSelected(), 0);

    // Without a label variable nothing belongs to the chart.
    viewer->chart.nameVariable = -1;
    EXPECT_EQ(Click(103, 150), 0);
    EXPECT_EQ(line->IsSelected(), 0);
}

// The selection pointer's press, as the click engine hands it on, reaches the scatter's
// objects when no page object takes it; Edit > Clear is offered for them alone.
TEST_F(GasPlotObjectsTest, APointerPressSelectsAFrameAndClearIsOfferedForIt)
{
    SetSelectedTool(viewer, 3);
    viewer->drawing.globalOffset[0] = viewer->drawing.globalOffset[1] = 0;
    // All inside the chart's pane, whose inside alone does not claim a press.
    const longRect pane = viewer->chart.frame;
    ASSERT_TRUE(pane.top < 190 && pane.left < 190 && pane.bottom > 500 && pane.right > 540);
    GlobalPlotObject* line = Add(1, kGOBMixingLine, longRect{200, 300, 200, 400});
    GlobalPlotObject* seal = Add(1, kGOBSeal, longRect{400, 410, 400, 410});
    BXOtherPlotObjects* rectangle = AddPageObject(viewer, kPageObjectFilledRectangle, longRect{450, 490, 450, 530});
    rectangle->SetSelected(1);
    auto press = [&](Point at, int shift) {
        ScriptPointerPath(viewer->GetWindowPtr(), {at, at}, shift ? shiftKey : 0, 2);
        EventRecord e;
        EXPECT_TRUE(GetNextEvent(mDownMask, &e));
        viewer->HandleOtherObjectAndLiveDiaClicked(at, e.where, shift, 0, 0, 0);
        while (PointerPathPlaying()) GetNextEvent(everyEvent, &e);
        FlushEvents(everyEvent, 0);
    };
    auto clearOffered = [&] {
        GlobalApplicationClass::MenuFacts facts;
        facts.frontWindow = 1;
        facts.frontType = 1;
        facts.windowCount = 2;
        TheGlobalApplicationClass->AdjustMenusFor(facts, viewer);
        return IsMenuCommandEnabled(GetMenuHandle(130), 'Bxcl');
    };

    press(Point{250, 203}, 0);   // 3 pixels inside the line's left edge
    EXPECT_EQ(line->IsSelected(), 1);
    EXPECT_EQ(rectangle->IsSelected(), 0) << "a plain press leaves only what it hit selected";
    EXPECT_EQ(viewer->chart.frameSelected, 0) << "the line, not the pane around it, takes the press";
    press(Point{396, 405}, 1);   // Shift on the seal's top edge adds it
    EXPECT_EQ(line->IsSelected() + seal->IsSelected(), 2);
    EXPECT_TRUE(clearOffered()) << "no page object is selected, the gas objects are";

    // A press inside the filled rectangle is the page object's: the gas objects stay.
    press(Point{470, 490}, 0);
    EXPECT_EQ(rectangle->IsSelected(), 1);
    EXPECT_EQ(line->IsSelected() + seal->IsSelected(), 2);
    // Inside the pane, far from every frame: the gas objects and the rectangle are let go.
    press(Point{250, 300}, 0);
    EXPECT_EQ(line->IsSelected() + seal->IsSelected() + rectangle->IsSelected(), 0);
    EXPECT_FALSE(clearOffered());
    // On another chart type the same objects neither take the press nor enable Clear.
    viewer->chart.chartType = bxBinaryScatterID;
    press(Point{250, 203}, 0);
    EXPECT_EQ(line->IsSelected(), 0);
    line->SetSelected(1);
    EXPECT_FALSE(clearOffered());
}

TEST_F(GasPlotObjectsTest, TheColourGoesToTheRelevantSelectedObjects)
{
    GlobalPlotObject* line = Add(1, kGOBMixingLine, longRect{100, 200, 100, 300});
    GlobalPlotObject* other = Add(1, kGOBBarrier, longRect{300, 310, 300, 310});
    GlobalPlotObject* foreign = Add(2, kGOBBarrier, longRect{300, 310, 300, 310});
    line->SetSelected(1);
    foreign->SetSelected(1);
    RGBColor red{65535, 0, 0};
    viewer->SetColorForRelevantSelectedNOTUSEDGlobalPlotObjects(&red);
    EXPECT_EQ(line->GetPointerToColor()->red, 65535);
    EXPECT_EQ(other->GetPointerToColor()->red, 0);
    EXPECT_EQ(foreign->GetPointerToColor()->red, 0);
}

TEST_F(GasPlotObjectsTest, ClearAndDeleteRemoveExactlyTheRelevantSelectedObjects)
{
    SetSelectedTool(viewer, 3);
    GlobalPlotObject* gone = Add(1, kGOBMixingLine, longRect{100, 200, 100, 300});
    GlobalPlotObject* kept = Add(1, kGOBSeal, longRect{300, 310, 300, 310});
    GlobalPlotObject* foreign = Add(2, kGOBMixingLine, longRect{100, 200, 100, 300});
    GlobalPlotObject* untyped = Add(1, kGOBNone, longRect{100, 200, 100, 300});
    for (GlobalPlotObject* o : {gone, foreign, untyped}) o->SetSelected(1);

    // On another chart type Clear sees the selection but deletes none of it.
    viewer->chart.chartType = bxBinaryScatterID;
    viewer->DoClearCommand();
    EXPECT_EQ(Listed().size(), 4u);
    viewer->chart.chartType = bxNOTUSEDScatterID;
    viewer->DoClearCommand();
    EXPECT_EQ(Listed(), (std::vector<GlobalPlotObject*>{kept, foreign, untyped}));
    // Type 3 stays, though relevant and selected; the Delete path removes the next one.
    kept->SetSelected(1);
    viewer->DeleteRelevantAndSelectedNOTUSEDGlobalPlotObjects();
    EXPECT_EQ(Listed(), (std::vector<GlobalPlotObject*>{foreign, untyped}));
    EXPECT_EQ(viewer->AreThereAnyRelevantAndSelectedNOTUSEDGlobalPlotObjects(), 1);   // the type-3 one
}

TEST_F(GasPlotObjectsTest, TheScatterDrawsItsObjectsAndRecordsTheirFrames)
{
    TheGlobalApplicationClass->SetupTheSymbols();
    GlobalPlotObject* line = Add(1, kGOBMixingLine, longRect{0, 0, 0, 0});
    int ok = 0;
    auto* point = new GlobalPlotObject(1, kGOBBarrier, "Height", "Weight", "Height", 1.5, 70, UNDEFINED_VALUE,
                                       UNDEFINED_VALUE, 1.5, 1.7, &ok);
    auto* open = new GlobalPlotObject(1, kGOBMixingLine, "Height", "Weight", "Height", 1.5, 70, UNDEFINED_VALUE,
                                      UNDEFINED_VALUE, 1.5, 1.7, &ok);
    TheGlobalApplicationClass->InsertNewGlobalPlotObjectInList(point);
    TheGlobalApplicationClass->InsertNewGlobalPlotObjectInList(open);
    const RGBColor blue{0, 0, 65535};
    line->SetColor(&blue);
    PrimitiveCanvas canvas(300, 200, false);
    canvas.Place(longRect{0, 200, 0, 300});
    canvas.port->World(0, 50, 3, 90);   // x 100 pixels a unit, y 5 pixels a unit
    viewer->PlotAdditionalNOTUSEDScatterChartLinearTrend(canvas.port);
    canvas.Snapshot(ReviewPicturePath("gas-scatter-plot-objects.png").c_str());
    // The line from (1, 60) to (2, 80): its frame spans the two ends' pixels.
    const longRect f = line->GetLastFrame();
    EXPECT_EQ(f.left, 100);
    EXPECT_EQ(f.right, 200);
    EXPECT_EQ(f.top, 50);
    EXPECT_EQ(f.bottom, 150);
    EXPECT_TRUE(canvas.Near(125, 125, blue, 60));   // a quarter along it is blue
    // The barrier's marker at (1.5, 70): the point widened by 4 pixels.
    const longRect p = point->GetLastFrame();
    EXPECT_EQ(p.right - p.left, 8);
    EXPECT_EQ((p.left + p.right) / 2, 150);
    EXPECT_EQ((p.top + p.bottom) / 2, 100);
    // A mixing line without its second end is not drawn and keeps its empty frame.
    EXPECT_EQ(open->GetLastFrame().right, 0);
}

// The objects' frames show under the selection pointer, which presses them, and under no
// other tool: a point of the line's frame away from the line itself.
TEST_F(GasPlotObjectsTest, TheFramesShowUnderTheSelectionPointerOnly)
{
    TheGlobalApplicationClass->SetupTheSymbols();
    Add(1, kGOBMixingLine, longRect{0, 0, 0, 0});
    const RGBColor frameGrey{20479, 20479, 20479};
    for (const int tool : {3, 4, 0}) {
        SCOPED_TRACE(tool);
        SetSelectedTool(viewer, tool);
        ASSERT_EQ(viewer->GetSelectedActionSelButton(), tool);
        PrimitiveCanvas canvas(300, 200, false);
        canvas.Place(longRect{0, 200, 0, 300});
        canvas.port->World(0, 50, 3, 90);
        viewer->PlotAdditionalNOTUSEDScatterChartLinearTrend(canvas.port);
        EXPECT_EQ(canvas.Near(100, 75, frameGrey, 30), tool == 3);
        if (tool == 3) canvas.Snapshot(ReviewPicturePath("gas-scatter-object-frames.png").c_str());
    }
}

TEST_F(GasPlotObjectsTest, DepthChartsDrawBandsAcrossThePlotOnlyForTheLabelledDepth)
{
    // Chart 26 plots Height (depth) as its second variable, which is the label variable.
    viewer->chart.chartType = bxNOTUSEDC1plusC2vsDepthID;
    viewer->chart.picks[0] = 1;
    viewer->chart.picks[1] = 0;
    GlobalPlotObject* band = Add(1, kGOBMixingLine, longRect{0, 0, 0, 0}, "Weight", "Height", "Height");
    const RGBColor green{0, 65535, 0};
    band->SetColor(&green);
    AxisProperty axes;
    axes.InsertLowerXAxis(axis_draw_test::Item(0, 100, 10));
    axes.InsertLeftYAxis(axis_draw_test::Item(1, 2, 0.1));
    auto draw = [&](const char* name) {
        auto canvas = std::make_unique<PrimitiveCanvas>(300, 200, false);
        canvas->Place(longRect{0, 200, 0, 300});
        canvas->port->World(0, 1, 100, 2);
        viewer->PlotAdditionalNOTUSEDGlobalPlotObjects(canvas->port, &axes);
        canvas->Snapshot(ReviewPicturePath(name).c_str());
        return canvas;
    };
    // The band 1.5 .. 1.9 spans the whole width, whatever the object's own X values.
    auto drawn = draw("gas-depth-band.png");
    EXPECT_TRUE(drawn->Near(20, 60, green));
    EXPECT_TRUE(drawn->Near(280, 60, green));
    EXPECT_TRUE(drawn->White(150, 150));   // below 1.5
    viewer->chart.nameVariable = 1;        // the depth is no longer the label variable
    auto none = draw("gas-depth-band-none.png");
    EXPECT_TRUE(none->White(150, 60));
}

}   // namespace

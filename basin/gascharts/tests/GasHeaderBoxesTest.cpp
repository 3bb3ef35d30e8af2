// The gas scatter's header boxes (which objects they list, in which order, where the boxes
// go and how they keep a stored place), the range and value texts they are made of, and the
// family's signature in the corner of the axes.
#include "model/filter/GlobalPlotObject.h"

#include "app/application/ApplicationFilters.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/tests/AxisDrawFixture.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"
#include "model/view/DataView.h"
#include "viewer/core/ViewerChartFamilies.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A viewer over Height, Weight and a text column Well, showing the scatter of Height
// against Weight labelled by Height.
class GasHeaderBoxesTest : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        menutest::LoadTheFixedMenus();
        source = new HeadlessWorksheet("Data", {{"Height", kBXSubNumbers, {"1.5", "1.7", "1.9"}},
                                                {"Weight", kBXSubNumbers, {"60", "70", "80"}},
                                                {"Well", kBXSubText, {"A-1", "B-2", "C-3"}}});
        int status = 0;
        viewer = static_cast<ViewerChartFamilies*>(MakeHeadlessViewerLayers({source}, &status));
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1) << ReadLog();
        viewer->chart.chartType = bxNOTUSEDScatterID;
        viewer->chart.picks[0] = 0;
        viewer->chart.picks[1] = 1;
        viewer->chart.nameVariable = 0;
    }
    void TearDown() override
    {
        DeleteHeadlessViewer(viewer);
        delete source;
        ResetMenusForTesting();
        ApplicationTest::TearDown();
    }
    GlobalPlotObject* Add(GOBPlotType type, double low, double high, RGBColor colour, double xmax = 2,
                          const char* x = "Height", const char* y = "Weight", const char* z = "Height")
    {
        int ok = 0;
        auto* object = new GlobalPlotObject(1, type, x, y, z, 1, 60, xmax, 80, low, high, &ok);
        EXPECT_EQ(ok, 1);
        object->SetColor(&colour);
        EXPECT_EQ(TheApplicationFilters()->InsertNewGlobalPlotObjectInList(object), 1);
        return object;
    }
    std::unique_ptr<PrimitiveCanvas> Draw(const char* picture = nullptr)
    {
        auto canvas = std::make_unique<PrimitiveCanvas>(500, 300, false);
        canvas->Place(longRect{0, 300, 0, 500});
        viewer->PlotAdditionalNOTUSEDScatterHeaders(canvas->port, 20, 30);
        if (picture) canvas->Snapshot(ReviewPicturePath(picture).c_str());
        return canvas;
    }
    // Whether some pixel of the row band [v0, v1) inside the box is near the colour.
    static bool RowHas(PrimitiveCanvas& canvas, const longRect& box, int v0, int v1, const RGBColor& c)
    {
        for (int v = v0; v < v1; ++v)
            for (int h = box.left + 1; h < box.right - 1; ++h)
                if (canvas.Near(h, v, c, 80)) return true;
        return false;
    }
    HeadlessWorksheet* source = nullptr;
    ViewerChartFamilies* viewer = nullptr;
    const RGBColor red{65535, 0, 0}, blue{0, 0, 65535}, black{0, 0, 0};
};

TEST_F(GasHeaderBoxesTest, RangeAndValueTextsFollowTheVariablesFormat)
{
    BXVirtualDataBase* view = viewer->chart.dataView;
    ASSERT_NE(view, nullptr);
    char* range = view->CreateRangeStringFromProvidedRangeUseVarFormat(0, 1.5, 1.75);
    char* value = view->CreateValueStringFromProvidedRangeUseVarFormat(0, 1.5);
    ASSERT_NE(range, nullptr);
    ASSERT_NE(value, nullptr);
    const std::string r = range, v = value;
    delete[] range;
    delete[] value;
    EXPECT_EQ(r, v + "-" + r.substr(v.size() + 1));   // low, "-", high
    EXPECT_NE(r.find("1.75"), std::string::npos) << r;
    EXPECT_EQ(v.rfind("1.5", 0), 0u) << v;
    // No variable and a text variable have no such texts.
    EXPECT_EQ(view->CreateRangeStringFromProvidedRangeUseVarFormat(-1, 1, 2), nullptr);
    EXPECT_EQ(view->CreateValueStringFromProvidedRangeUseVarFormat(-1, 1), nullptr);
    EXPECT_EQ(view->CreateRangeStringFromProvidedRangeUseVarFormat(2, 1, 2), nullptr);
    EXPECT_EQ(view->CreateValueStringFromProvidedRangeUseVarFormat(2, 1), nullptr);
}

TEST_F(GasHeaderBoxesTest, MixingLinesAloneFillTheFirstBoxInTheOrderOfTheirIntervals)
{
    // Made out of order: the later, lower interval is entry 1.
    Add(kGOBMixingLine, 1.8, 1.9, blue);
    Add(kGOBMixingLine, 1.5, 1.6, red);
    Add(kGOBMixingLine, 1.6, 1.7, black, 2, "Weight");   // another chart's X: not listed
    viewer->gasSealHeaderBox = longRect{0, 0, 0, 0};
    auto canvas = Draw("gas-header-box-mixing-lines.png");
    const longRect box = viewer->gasMixingLineHeaderBox;
    const longRect seal = viewer->gasSealHeaderBox;
    EXPECT_EQ(box.left, 20);
    EXPECT_EQ(box.top, 30);
    EXPECT_EQ(seal.right, seal.left);   // no seals: no second box
    // Three heading lines and two entries, each H high, and a closing gap.
    canvas->port->SetFont("Helvetica");
    canvas->port->SetFontStyle(kBXBold);
    canvas->port->SetTextSize(12);
    const int hA = canvas->port->GetStringHeight("A");
    const int H = static_cast<int>(hA * 1.4);
    EXPECT_EQ(box.bottom - box.top, 4 * H + 2 * H + static_cast<int>(hA * 2.0));
    // Framed in black on a white ground; the entries in their objects' colours, red first.
    EXPECT_TRUE(canvas->Near(box.left, (box.top + box.bottom) / 2, black, 40));
    EXPECT_TRUE(canvas->Near(box.right - 1, box.bottom - 1, black, 40));
    EXPECT_TRUE(canvas->White(box.right - 3, box.bottom - 3));
    EXPECT_TRUE(canvas->White(box.right + 5, box.top + 5));
    const int first = box.top + 5 * H, second = box.top + 6 * H;
    EXPECT_TRUE(RowHas(*canvas, box, first - hA, first + 1, red));
    EXPECT_FALSE(RowHas(*canvas, box, first - hA, first + 1, blue));
    EXPECT_TRUE(RowHas(*canvas, box, second - hA, second + 1, blue));
}

TEST_F(GasHeaderBoxesTest, SealsAndBarriersGoRightOfTheirWidthAndAStoredPlaceHolds)
{
    Add(kGOBSeal, 1.6, 1.8, red);                       // a seal across an interval
    Add(kGOBBarrier, 1.55, 1.55, blue, UNDEFINED_VALUE);  // a barrier at one value
    auto canvas = Draw("gas-header-box-seals.png");
    const longRect box = viewer->gasSealHeaderBox;
    EXPECT_EQ(viewer->gasMixingLineHeaderBox.right, viewer->gasMixingLineHeaderBox.left);
    EXPECT_EQ(box.top, 30);
    // Left of the box: x plus its own width (W + 3 "A" widths).
    EXPECT_EQ(box.left, 20 + (box.right - box.left));
    EXPECT_TRUE(canvas->White(25, 40));   // nothing at the default place itself
    EXPECT_TRUE(canvas->Near(box.left, box.top + 10, black, 40));
    const int height = box.bottom - box.top;

    // A stored place keeps the box there; a third entry makes it one line taller.
    viewer->gasSealHeaderBox = longRect{100, 0, 40, 0};
    Add(kGOBSeal, 1.9, 1.9, black, UNDEFINED_VALUE);
    auto moved = Draw();
    const longRect kept = viewer->gasSealHeaderBox;
    EXPECT_EQ(kept.left, 40);
    EXPECT_EQ(kept.top, 100);
    const int hA = moved->port->GetStringHeight("A");
    EXPECT_EQ(kept.bottom - kept.top, height + static_cast<int>(hA * 1.4));
    EXPECT_TRUE(moved->Near(40, 120, black, 40));
}

TEST_F(GasHeaderBoxesTest, NoBoxWithoutListedObjectsOrWithATextLabelVariable)
{
    Add(kGOBMixingLine, 1.5, 1.6, red, 2, "Height", "Height");   // Y name differs: not listed
    // A box drawn earlier is collapsed, and nothing is drawn.
    viewer->gasMixingLineHeaderBox = longRect{30, 90, 20, 120};
    auto canvas = Draw();
    EXPECT_EQ(viewer->gasMixingLineHeaderBox.right, 20);
    EXPECT_TRUE(canvas->White(20, 30));

    // With the text column as label variable (and the objects' Z name) nothing is listed.
    Add(kGOBMixingLine, 1.5, 1.6, red, 2, "Height", "Weight", "Well");
    viewer->chart.nameVariable = 2;
    auto text = Draw();
    EXPECT_EQ(viewer->gasMixingLineHeaderBox.right, viewer->gasMixingLineHeaderBox.left);
    EXPECT_TRUE(text->White(20, 30));
    EXPECT_TRUE(text->White(21, 50));
}

TEST_F(GasHeaderBoxesTest, TheSignatureEndsAtTheLowerRightCornerOfTheAxes)
{
    auto ink = [](PrimitiveCanvas& c, int h0, int h1, int v0, int v1) {
        int n = 0;
        for (int v = v0; v < v1; ++v)
            for (int h = h0; h < h1; ++h) n += !c.White(h, v);
        return n;
    };
    for (bool reversed : {false, true}) {
        AxisProperty axes;
        axes.InsertLowerXAxis(axis_draw_test::Item(0, 10, 1));
        axes.InsertLeftYAxis(axis_draw_test::Item(0, 10, 1));
        if (reversed) axes.GetLowerXAxis()->SetAxisReverseFlag(1);
        PrimitiveCanvas canvas(300, 200, false);
        canvas.Place(longRect{0, 200, 0, 300});
        canvas.port->World(-10, 0, 10, 10);   // X 0 at the middle, 10 at the right
        viewer->PlotNOTUSEDSignatureInLowerRightAxisCorner(canvas.port, &axes);
        if (!reversed) canvas.Snapshot(ReviewPicturePath("gas-signature.png").c_str());
        // The text ends at the corner's pixel column (the X minimum when X runs backwards)
        // and sits just above the bottom.
        const int corner = reversed ? 150 : 300;
        EXPECT_GT(ink(canvas, corner - 30, corner, 180, 200), 0) << reversed;
        EXPECT_EQ(ink(canvas, corner, 300, 0, 200), 0) << reversed;     // nothing right of it
        EXPECT_EQ(ink(canvas, 0, 300, 0, 150), 0) << reversed;          // nor high up
    }
    viewer->PlotNOTUSEDSignatureInLowerRightAxisCorner(nullptr, nullptr);   // nothing to draw on
}

}   // namespace

// The lasso's selection of drawn points: a point is selected exactly when the plain
// point-in-polygon test puts it inside the outline, for outlines that cross themselves,
// have level edges and pass through drawn points.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/HitLists.h"
#include "foundation/records/ObjectParameters.h"
#include "numerics/polygon/PlainPolygon.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class LassoSelectionTest : public HeadlessViewerLayersTest {
protected:
    LassoSelectionTest()
    {
        windowWidth = 900;
        windowHeight = 800;
    }
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        // A 30 x 30 grid of rows, so drawn points fill the pane evenly.
        HeadlessColumn x{"x", kBXSubNumbers, {}}, y{"y", kBXSubNumbers, {}};
        for (int i = 0; i < 30; ++i)
            for (int j = 0; j < 30; ++j) {
                x.values.push_back(std::to_string(i));
                y.values.push_back(std::to_string(j));
            }
        delete viewer;
        delete source;
        source = new HeadlessWorksheet("Grid", {x, y});
        viewer = MakeHeadlessViewerLayers({source}, &status, 900, 800);
        ASSERT_NE(viewer, nullptr);
        SetChartTypeByID(viewer, bxBinaryScatterID);
        SetVariablePicks(viewer, 0, 1);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), 900u);
    }
    std::vector<HitListEntry> hits;
};

TEST_F(LassoSelectionTest, ExactlyThePointsInsideTheOutlineAreSelected)
{
    // Outlines built from drawn points' own pixels, so vertices and level edges lie on the
    // rows and columns of drawn points.
    const HitListEntry& a = hits[3 * 30 + 3];
    const HitListEntry& b = hits[26 * 30 + 5];
    const HitListEntry& c = hits[15 * 30 + 27];
    const HitListEntry& d = hits[27 * 30 + 25];
    const HitListEntry& e = hits[4 * 30 + 24];
    const std::vector<std::pair<const char*, std::vector<std::pair<int, int>>>> outlines = {
        {"a star crossing itself", {{a.h, a.v}, {c.h, c.v}, {b.h, b.v}, {e.h, e.v}, {d.h, d.v}}},
        {"a box with level edges", {{a.h, a.v}, {d.h, a.v}, {d.h, d.v}, {a.h, d.v}}},
        {"a notch", {{a.h, a.v}, {d.h, a.v}, {c.h + 1, c.v}, {d.h, d.v}, {a.h, d.v}, {b.h, c.v - 1}}},
        {"two vertices on one drawn row", {{a.h, c.v}, {c.h, a.v}, {d.h, c.v}, {c.h, d.v}}},
    };
    for (const auto& [what, points] : outlines) {
        SCOPED_TRACE(what);
        int32_t size = 8;
        ShortXYVector outline(&size);
        for (const auto& [h, v] : points) ASSERT_EQ(outline.AddNewPair(h, v), 1);
        std::unique_ptr<PlainPolygon> polygon(viewer->MakeThePolygonOfTheLasso(&outline));
        ASSERT_NE(polygon, nullptr);
        viewer->SetObjectSelectedFromPlainPolygon(polygon.get(), 0, 0);
        long inside = 0, wrong = 0;
        for (const HitListEntry& h : hits) {
            const bool expected = PointInPolygon(polygon->numberOfPoints, polygon->xVector, polygon->yVector, h.h, h.v) != 0;
            const bool selected = HasObjectBits(static_cast<ObjectParameters*>(h.data), kObjectSelectedBit);
            inside += expected;
            wrong += expected != selected;
        }
        EXPECT_GT(inside, 20);
        EXPECT_LT(inside, 880);
        EXPECT_EQ(wrong, 0);
    }
}

} // namespace

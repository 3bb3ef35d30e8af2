// The litho scales of the present-day layers: the depth columns of 1000 m (their count at
// and below a full column, a layer cut into three pieces, names left off near a column's
// top, the compact form), the hit test on the same layout, and the clipped boxes of one time
// step, traced in world units and kept as review pictures.
#include "basin/data/Formation.h"
#include "basin/section/Section.h"
#include "basin/testing/SectionFixture.h"
#include "graphics/contouring/tests/ContourTraceCanvas.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using basin_testing::FixtureText;
using basin_testing::Replace;

struct Box {
    double left, top, right, bottom;
};

class LithoScalesTest : public basin_testing::SectionFixtureTest {
protected:
    void SetUp() override
    {
        basin_testing::SectionFixtureTest::SetUp();
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        auto plain = Read(FixtureText("section_a.txt"));
        ASSERT_TRUE(plain);
        w0 = plain->WaterDepthAt(0);
    }
    void TearDown() override
    {
        DisposeTheHeadlessApplicationObject();
        basin_testing::SectionFixtureTest::TearDown();
    }
    // Fixture (a) with the source's and the base's bottoms at these depths below sea level.
    std::unique_ptr<Section> WithBases(double source, double base)
    {
        std::string text = Replace(FixtureText("section_a.txt"), "Bottom: 1000", "Bottom: " + std::to_string(source - w0));
        text = Replace(text, "Bottom: 2000", "Bottom: " + std::to_string(base - w0));
        return Read(text);
    }
    static int Texts(const DrawTraceCapture& trace)
    {
        int texts = 0;
        for (const auto& e : trace.Entries()) texts += e.operation == "ATSUDrawText" || e.operation == "DrawString";
        return texts;
    }
    // The world boxes of the fills in the colour (fixture (a)'s base is red).
    static std::vector<Box> Fills(const ContourTraceCanvas& canvas, const DrawTraceCapture& trace, double red)
    {
        std::vector<Box> boxes;
        for (const auto& p : canvas.Paths(trace)) {
            if (p.operation != "fill" || std::fabs(p.colour[0] - red) > 1e-3 || p.colour[1] > 1e-3) continue;
            Box b{1e300, 1e300, -1e300, -1e300};
            for (const auto& q : p.points) {
                b.left = std::min(b.left, q.first), b.right = std::max(b.right, q.first);
                b.top = std::min(b.top, q.second), b.bottom = std::max(b.bottom, q.second);
            }
            boxes.push_back(b);
        }
        return boxes;
    }
    double w0 = 0;
};

TEST_F(LithoScalesTest, DepthColumnsHoldAThousandMetresEachAndALayerIsCutIntoPieces)
{
    ASSERT_GT(w0, 0);
    ASSERT_LT(w0, 400);
    long red = 0, g, b;
    struct Case {
        double source, base;
        int columns;
        std::vector<Box> basePieces;   // in column units: left slot, top, bottom
        int names;
    };
    const Case cases[] = {
        {800, 900, 1, {{0, 800, 0, 900}}, 3},
        {800, 1000, 2, {{0, 800, 0, 1000}}, 3},
        // Over three columns: from its top to 1000, the whole second column, 0 to its base.
        {900, 2500, 3, {{0, 900, 0, 1000}, {1, 0, 1, 1000}, {2, 0, 2, 500}}, 5},
        // The last piece's middle at 20 m: no name.
        {900, 2040, 3, {{0, 900, 0, 1000}, {1, 0, 1, 1000}, {2, 0, 2, 40}}, 4},
    };
    const double x1 = 0, x2 = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        auto section = WithBases(c.source, c.base);
        ASSERT_TRUE(section);
        section->GetFormationAtPresentDay("Base")->FormationColor()->GetColorData(&red, &g, &b);
        ContourTraceCanvas canvas(1000, -200, -100, 1200, 1100);
        const double r = canvas.Resolution();
        DrawTraceCapture trace;
        section->DrawColorLithoScaleNew(x1, x2, canvas.port, nullptr, 0);
        const double s = (x2 - x1) / c.columns, bar = s / 10;
        const auto pieces = Fills(canvas, trace, red / 65535.0);
        ASSERT_EQ(pieces.size(), c.basePieces.size());
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_NEAR(pieces[i].left, x1 + c.basePieces[i].left * s, r) << i;
            EXPECT_NEAR(pieces[i].right, x1 + c.basePieces[i].left * s + bar, r) << i;
            EXPECT_NEAR(pieces[i].top, c.basePieces[i].top, r) << i;
            EXPECT_NEAR(pieces[i].bottom, c.basePieces[i].bottom, r) << i;
            // The hit test finds the base on each piece, with the piece's pixel bounds.
            int h, v;
            canvas.port->GetIntegerCoordinates((pieces[i].left + pieces[i].right) / 2,
                                               (pieces[i].top + pieces[i].bottom) / 2, &h, &v);
            char name[kFormationNameSize] = "unchanged";
            int bounds[4];
            EXPECT_EQ(section->WhichFormationWasClicked(x1, x2, canvas.port, h, v, name, &bounds[0], &bounds[1],
                                                        &bounds[2], &bounds[3]),
                      1);
            EXPECT_STREQ(name, "Base");
            int l, t, rr, bb;
            canvas.port->GetIntegerCoordinates(pieces[i].left, pieces[i].top, &l, &t);
            canvas.port->GetIntegerCoordinates(pieces[i].right, pieces[i].bottom, &rr, &bb);
            EXPECT_NEAR(bounds[0], std::min(l, rr), 1);
            EXPECT_NEAR(bounds[2], std::max(l, rr), 1);
            EXPECT_NEAR(bounds[1], std::min(t, bb), 1);
            EXPECT_NEAR(bounds[3], std::max(t, bb), 1);
        }
        // The ruler's six numbers, the title, the top and base depth of each column, and a
        // name for each piece whose middle lies more than 20 m below its column's top.
        EXPECT_EQ(Texts(trace), 7 + 2 * c.columns + c.names);
    }
    // A click outside every piece: 0, the bounds 0 and the name as it was.
    auto section = WithBases(900, 2500);
    ContourTraceCanvas canvas(1000, -200, -100, 1200, 1100);
    int h, v;
    canvas.port->GetIntegerCoordinates(x1 + 500, 500, &h, &v);
    char name[kFormationNameSize] = "unchanged";
    int bounds[4] = {7, 7, 7, 7};
    EXPECT_EQ(section->WhichFormationWasClicked(x1, x2, canvas.port, h, v, name, &bounds[0], &bounds[1], &bounds[2],
                                                &bounds[3]),
              0);
    EXPECT_STREQ(name, "unchanged");
    for (int k : bounds) EXPECT_EQ(k, 0);
}

TEST_F(LithoScalesTest, TheSelectedLayerIsOutlinedInRedWithItsDetailsUnlessCompact)
{
    auto section = WithBases(900, 2500);
    ASSERT_TRUE(section);
    char selected[] = "bASE";
    struct Case {
        int compact, texts;
    };
    // Three pieces of the base, each in a thick red outline; without the compact flag the
    // title and, for each piece, the composition (one end member) and the summary.
    for (const Case c : {Case{0, 7 + 6 + 5 + 3 * 2}, Case{1, 6 + 6 + 5}}) {
        SCOPED_TRACE(c.compact);
        ContourTraceCanvas canvas(1000, -200, -100, 1200, 1100);
        DrawTraceCapture trace;
        section->DrawColorLithoScaleNew(0, 1000, canvas.port, selected, c.compact);
        EXPECT_EQ(Texts(trace), c.texts);
        int thickRed = 0;
        for (const auto& e : trace.Entries())
            thickRed += e.operation == "stroke" && e.lineWidth >= 3 && e.strokeColor[0] > 0.9 && e.strokeColor[1] == 0;
        EXPECT_EQ(thickRed, 3);
    }
    PrimitiveCanvas picture(900, 600, true);
    picture.port->World(-250, 1100, 1250, -150);
    section->DrawColorLithoScaleNew(0, 1000, picture.port, selected, 0);
    picture.Snapshot(ReviewPicturePath("section-litho-scale-columns.png").c_str());
}

TEST_F(LithoScalesTest, OneColumnAndTheClippedBoxesOfATimeStep)
{
    auto section = WithBases(1000, 2000);
    ASSERT_TRUE(section);
    long red, g, b;
    Formation* base = section->GetFormationAtPresentDay("Base");
    base->FormationColor()->GetColorData(&red, &g, &b);
    double top, bottom;
    base->GetFormationTopAndBottom(&top, &bottom);
    ContourTraceCanvas canvas(1000, -200, 0, 200, 2200);
    const double r = canvas.Resolution();
    struct Case {
        double shallowest, deepest;
        bool drawn;
        Box box;
    };
    // A range inside the layer shows only that part; one above it shows nothing of it.
    for (const Case c : {Case{0, 3000, true, {50, w0 + top, 100, w0 + bottom}},
                         Case{1200, 1500, true, {50, 1200, 100, 1500}}, Case{0, 900, false, {}}}) {
        SCOPED_TRACE(c.deepest);
        DrawTraceCapture trace;
        section->DrawFormationsFromTo(canvas.port, section->GetYoungestFormationAtPresentDay(), base, c.shallowest,
                                      c.deepest, 100, 50);
        const auto boxes = Fills(canvas, trace, red / 65535.0);
        ASSERT_EQ(boxes.size(), c.drawn ? 1u : 0u);
        if (!c.drawn) continue;
        EXPECT_NEAR(boxes[0].left, c.box.left, r);
        EXPECT_NEAR(boxes[0].right, c.box.right, r);
        EXPECT_NEAR(boxes[0].top, c.box.top, r);
        EXPECT_NEAR(boxes[0].bottom, c.box.bottom, r);
    }
    // The single column: every layer's box at its depth below sea level.
    DrawTraceCapture trace;
    section->DrawColorLithoScale(-50, 0, 0, 2100, canvas.port);
    const auto boxes = Fills(canvas, trace, red / 65535.0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0].top, w0 + top, r);
    EXPECT_NEAR(boxes[0].bottom, w0 + bottom, r);
    EXPECT_EQ(Texts(trace), section->GetNumberOfFormations());

    PrimitiveCanvas picture(500, 600, true);
    picture.port->World(-300, 2200, 200, 0);
    section->DrawColorLithoScale(-250, -200, 0, 2100, picture.port);
    section->DrawFormationsFromTo(picture.port, section->GetYoungestFormationAtPresentDay(), base, 300, 1500, 150, 50);
    picture.Snapshot(ReviewPicturePath("section-litho-scale.png").c_str());
}

}  // namespace

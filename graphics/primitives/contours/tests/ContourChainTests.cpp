// Contour fragments of triangles and their chaining into labelled lines: crossing cases,
// the level list, the label fit, chain order, and a review sheet of a triangulated cone.
#include "graphics/port/ContourLineFragment.h"
#include "graphics/primitives/contours/ContourChains.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

class ContourLines : public PrimitiveTest {};

ContourLineFragment Segment(int x1, int y1, int x2, int y2)
{
    ContourLineFragment f{};
    f.x1 = x1, f.y1 = y1, f.x2 = x2, f.y2 = y2;
    f.length = (int32_t)std::hypot(x2 - x1, y2 - y1);
    return f;
}

TEST_F(ContourLines, LevelsCrossTrianglesAsTheCasesSay)
{
    PrimitiveCanvas canvas(200, 200, false);
    GraphicsPort* port = canvas.port;
    port->World(0, 0, 200, 200);
    // V1 (0, 0), V2 (100, 0), V3 (0, 100) in world units.
    auto device = [port](double x, double y) {
        int h, v;
        port->GetIntegerCoordinates(x, y, &h, &v);
        return std::pair<int, int>{h, v};
    };
    struct Case {
        double z1, z2, z3, level;
        bool found;
        double px, py, qx, qy;   // the two world ends (either order)
    } cases[] = {
        {0, 10, 5, 5, true, 50, 0, 0, 100},    // t12 = 0.5, t13 = 1: from V1-V2's middle to V3
        {5, 0, 10, 5, true, 0, 0, 50, 50},     // t12 = 0: from V1 to V2-V3's middle
        {5, 5, 2, 5, true, 0, 0, 100, 0},      // the edge V1-V2 at the maximum
        {5, 2, 2, 2, true, 100, 0, 0, 100},    // the edge V2-V3 at the minimum
        {5, 3, 4, 5, false, 0, 0, 0, 0},       // one vertex touches at the maximum
        {4, 4, 4, 4, false, 0, 0, 0, 0},       // flat
        {0, 10, 5, 11, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ContourLineFragment> f(port->ContourTriangleFragmentGenerator(0, 0, c.z1, 100, 0, c.z2, 0, 100, c.z3, c.level));
        ASSERT_EQ(f != nullptr, c.found) << c.z1 << " " << c.z2 << " " << c.z3;
        if (!f) continue;
        auto p = device(c.px, c.py), q = device(c.qx, c.qy);
        if (p.first > q.first) std::swap(p, q);
        EXPECT_EQ(f->x1, p.first);
        EXPECT_EQ(f->y1, p.second);
        EXPECT_EQ(f->x2, q.first);
        EXPECT_EQ(f->y2, q.second);
        EXPECT_EQ(f->level, c.level);
        EXPECT_LE(f->x1, f->x2);
        EXPECT_EQ(f->length, (int)std::hypot(q.first - p.first, q.second - p.second));
    }
    // A horizontal fragment has angle 0, a vertical one ±90.
    std::unique_ptr<ContourLineFragment> flat(port->ContourTriangleFragmentGenerator(0, 0, 0, 100, 0, 0, 0, 100, 10, 0));
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->angle, 0);
    std::unique_ptr<ContourLineFragment> upright(port->ContourTriangleFragmentGenerator(0, 0, 0, 100, 0, 10, 0, 100, 0, 0));
    ASSERT_TRUE(upright);
    EXPECT_EQ(std::fabs(upright->angle), 90);
}

TEST_F(ContourLines, LevelListAndColourFactor)
{
    GraphicsPort port(longRect{0, 10, 0, 10});
    double levels[300], factor = 0;
    port.GetContoursAndCfact(0, 100, 5, levels, &factor, 0);
    const double five[5] = {0, 25, 50, 75, 100};
    for (int j = 0; j < 5; ++j) EXPECT_EQ(levels[j], five[j]);
    EXPECT_DOUBLE_EQ(factor, 51.3);
    for (double& l : levels) l = -1;
    port.GetContoursAndCfact(0, 100, 300, levels, &factor, 0);
    EXPECT_DOUBLE_EQ(factor, 1.1);
    EXPECT_DOUBLE_EQ(levels[1], 100.0 / 255);
    EXPECT_EQ(levels[255], 100);
    EXPECT_EQ(levels[256], -1);   // at most 256 levels are written
    port.GetContoursAndCfact(3, 9, 1, levels, &factor, 0);
    EXPECT_EQ(levels[0], 3);
    levels[0] = -7;
    port.GetContoursAndCfact(3, 9, 0, levels, &factor, 0);
    EXPECT_EQ(levels[0], -7);
    port.GetContoursAndCfact(0, 100, 5, levels, &factor, 1);   // crowded toward the minimum
    EXPECT_LT(levels[2], 50);
    EXPECT_EQ(levels[4], 100);
}

TEST_F(ContourLines, ALabelNeedsSixPixelsMoreThanItsWidth)
{
    PrimitiveCanvas canvas(300, 100, true);
    GraphicsPort* port = canvas.port;
    port->SetFont("Helvetica");
    port->SetTextSize(10);
    const int w = port->GetStringWidth("12");
    RGBColor line = kBlue, text = kRed;
    const char solid[] = {1, 1, 0};
    for (int extra : {6, 7}) {
        ContourLineFragment f = Segment(10, 50, 10 + w + extra, 50);
        f.midX = 10 + (w + extra) / 2;
        f.midY = 50;
        EXPECT_EQ(port->DrawAndLabelTheContourFragmentIfPossible(&f, &line, &text, "12", 1, solid), extra == 7 ? 1 : 0) << w;
        EXPECT_EQ(port->DrawAndLabelTheContourFragmentIfPossible(&f, &line, &text, "12", 0, solid), 0);
    }
    EXPECT_EQ(port->GetTextRotationAngle(), 0);
}

std::vector<ContourLineFragment*> Order(std::vector<ContourDrawStep> steps)
{
    std::vector<ContourLineFragment*> order;
    for (const ContourDrawStep& s : steps) order.push_back(s.fragment);
    return order;
}

TEST_F(ContourLines, ChainsFollowTheLineAndLabelTheirLongestFragmentOnce)
{
    // In line order: one run.
    ContourLineFragment a = Segment(0, 0, 10, 0), b = Segment(10, 0, 30, 1), c = Segment(30, 1, 40, 5);
    ContourLineFragment* inOrder[] = {&a, &b, &c};
    std::vector<ContourDrawStep> steps = ChainContourFragments(inOrder, 3, 1);
    EXPECT_EQ(Order(steps), (std::vector<ContourLineFragment*>{&a, &b, &c}));
    EXPECT_EQ(steps[1].label, 1);
    EXPECT_EQ(steps[0].label + steps[2].label, 0);

    // Two runs of one line, apart in the array, touching end to end: one chain after the
    // first merge, labelled once; a loose fragment is drawn last, unlabelled; nulls go last.
    ContourLineFragment d = Segment(31, 2, 50, 9), e = Segment(50, 9, 80, 9), far = Segment(200, 200, 210, 200);
    ContourLineFragment* runs[] = {&a, &b, nullptr, &far, &d, &e, nullptr};
    steps = ChainContourFragments(runs, 7, 1);
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(runs[5], nullptr);
    EXPECT_EQ(runs[6], nullptr);
    EXPECT_EQ(runs[2], &far);
    EXPECT_EQ(steps.back().fragment, &far);
    EXPECT_EQ(steps.back().label, 0);
    int labels = 0;
    for (const ContourDrawStep& s : steps) labels += s.label;
    EXPECT_EQ(labels, 1);
    for (const ContourDrawStep& s : steps) {
        if (s.label) {
            EXPECT_EQ(s.fragment, &e);   // 30 pixels, the longest
        }
    }
    EXPECT_EQ(Order(steps), (std::vector<ContourLineFragment*>{&a, &b, &d, &e, &far}));
}

TEST_F(ContourLines, TouchingIsOnePixelEachWay)
{
    ContourLineFragment a = Segment(0, 0, 10, 10), near = Segment(11, 11, 20, 11), apart = Segment(12, 10, 20, 10);
    ContourLineFragment* touching[] = {&a, &near};
    std::vector<ContourDrawStep> steps = ChainContourFragments(touching, 2, 1);
    EXPECT_EQ(steps[0].label + steps[1].label, 1);   // one chain: one label
    ContourLineFragment* notTouching[] = {&a, &apart};
    steps = ChainContourFragments(notTouching, 2, 1);
    EXPECT_EQ(steps[0].label + steps[1].label, 0);   // both loose
}

TEST_F(ContourLines, RunsInTwoPiecesJoinInTheFirstMergeAndEqualLengthsLabelTheEarlier)
{
    // Line p1-p2-p3-p4 (each 10 pixels) arriving as runs (p3, p4) and (p1, p2).
    ContourLineFragment p1 = Segment(0, 0, 10, 0), p2 = Segment(10, 0, 20, 0), p3 = Segment(20, 0, 30, 0),
                        p4 = Segment(30, 0, 40, 0);
    ContourLineFragment* arrived[] = {&p3, &p4, &p1, &p2};
    // p4 and p1 are neighbours in the array but do not touch: two runs.
    std::vector<ContourDrawStep> steps = ChainContourFragments(arrived, 4, 1);
    ASSERT_EQ(steps.size(), 4u);
    // Chain (p3, p4) takes (p1, p2) at its front from p2 backwards: p1, p2, p3, p4.
    EXPECT_EQ(Order(steps), (std::vector<ContourLineFragment*>{&p1, &p2, &p3, &p4}));
    EXPECT_EQ(steps[0].label, 1);
    EXPECT_EQ(steps[1].label + steps[2].label + steps[3].label, 0);
    // Without labels nothing is flagged.
    steps = ChainContourFragments(arrived, 4, 0);
    for (const ContourDrawStep& s : steps) EXPECT_EQ(s.label, 0);
}

TEST_F(ContourLines, NullPatternAndNoLabelsDrawNothing)
{
    PrimitiveCanvas canvas(100, 100, true);
    ContourLineFragment a = Segment(10, 50, 90, 50);
    ContourLineFragment* one[] = {&a};
    RGBColor line = kBlack, text = kBlack;
    EXPECT_EQ(PlotContourLinesWithOrWithoutLabels(canvas.port, one, 1, 0, nullptr, &line, &text, "5"), 0);
    EXPECT_TRUE(canvas.White(50, 50));
}

// A translucent line of one level is as dark all along: its chain is stroked as one line,
// so the fragments' ends do not paint the joins twice, and a fragment that two triangles
// both made (a level along their common edge) is drawn once. Dark beads marked every join
// of a thick line, and levels through the data's points came out darker than the rest.
TEST_F(ContourLines, ATranslucentLevelIsEvenlyDarkAtItsJoinsAndSharedEdges)
{
    PrimitiveCanvas canvas(200, 100, true);
    GraphicsPort* port = canvas.port;
    port->SetPortOpaqueness(0.5f, 0.5f, 0.5f);
    port->PenThickness(6, 6);
    const char solid[] = {1, 1, 0};
    RGBColor line = kBlack, text = kBlack;
    // Left to right: 20-60, 60-100 twice (both triangles of an edge), 100-140 given backwards
    // (its ends as the generator orders them: x1 <= x2) and apart in the array.
    ContourLineFragment a = Segment(20, 50, 60, 50), b = Segment(60, 50, 100, 50), twin = Segment(60, 50, 100, 50),
                        c = Segment(100, 50, 140, 50);
    ContourLineFragment* fragments[] = {&c, &a, &b, &twin};
    PlotContourLinesWithOrWithoutLabels(port, fragments, 4, 0, solid, &line, &text, nullptr);
    const uint32_t middle = canvas.Pixel(40, 50);
    EXPECT_NE(middle, 0xFFFFFFu);
    EXPECT_NE(middle, 0u);
    for (int x : {30, 59, 60, 61, 80, 100, 101, 120, 130}) EXPECT_EQ(canvas.Pixel(x, 50), middle) << "x " << x;
}

// A cone z = 10 - r over a triangulated grid, each level chained and labelled.
template <class Target>
void DrawConeSheet(Target& target)
{
    GraphicsPort* port = target.port;
    port->ChangeGraphicsPortDimensions(longRect{10, 590, 10, 590});
    port->World(-10, -10, 10, 10);
    port->SetFont("Helvetica");
    port->SetTextSize(9);
    double levels[8], factor;
    port->GetContoursAndCfact(1, 8, 8, levels, &factor, 0);
    const int n = 20;
    auto z = [](double x, double y) { return 10 - std::hypot(x, y); };
    const char solid[] = {1, 1, 0};
    RGBColor line = kBlue, text = kRed;
    for (double level : levels) {
        std::vector<ContourLineFragment*> fragments;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const double x0 = -10 + i, y0 = -10 + j, x1 = x0 + 1, y1 = y0 + 1;
                const double tri[2][6] = {{x0, y0, x1, y0, x1, y1}, {x0, y0, x1, y1, x0, y1}};
                for (const auto& t : tri)
                    if (ContourLineFragment* f = port->ContourTriangleFragmentGenerator(
                            t[0], t[1], z(t[0], t[1]), t[2], t[3], z(t[2], t[3]), t[4], t[5], z(t[4], t[5]), level))
                        fragments.push_back(f);
            }
        PlotContourLinesWithOrWithoutLabels(port, fragments.data(), (long)fragments.size(), 1, solid, &line, &text, nullptr);
        for (ContourLineFragment* f : fragments) delete f;
    }
    port->FlushPort();
}

TEST_F(ContourLines, ReviewSheetOfALabelledConeOnScreenAndPdf)
{
    DrawReviewSheetOnScreenAndPdf(600, 600, nullptr, "contour_chains_cone.png",
                                  [](auto& target) { DrawConeSheet(target); });
}

}  // namespace

// Iso lines on a matrix: matrices that give nothing, the crossings of a 3 x 3 peak (only row 0
// is visited) and of a level equal to the values, the ordering counter-clockwise from below,
// levels whose step cannot move the running value, the logged passes, and a review sheet of
// the iso lines of a peak.
#include "graphics/contouring/IsoLines.h"
#include "graphics/contouring/tests/ContourTraceCanvas.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The level lists and point pairs that these tests get from the code under test are plain linked
// lists ending in a null next. The tests own them and give them back with FreeIsoLines or
// FreePairs.
class IsoLinesTest : public PrimitiveTest {};

// A matrix of nx rows of ny values, kept with its row pointers.
struct IsoMatrix {
    // The row pointers aim into these vectors, so a row must not be resized after construction. A
    // copied IsoMatrix would still point at the rows of its source.
    std::vector<std::vector<double>> rows;
    std::vector<double*> pointers;
    IsoMatrix(long nx, long ny, double value = 0) : rows((size_t)nx, std::vector<double>((size_t)ny, value))
    {
        for (auto& r : rows) pointers.push_back(r.data());
    }
    double** z() { return pointers.data(); }
};

std::vector<Isoline_XY> PointsOf(const Isoline_Isolines* level)
{
    std::vector<Isoline_XY> out;
    for (const Isoline_XYpairs* p = level->head; p; p = p->next) out.push_back({p->x, p->y});
    return out;
}

TEST_F(IsoLinesTest, ConstantAndTinyMatricesGiveNothing)
{
    IsoMatrix flat(4, 4, 2.5), tiny(1, 3, 0);
    // The new row has the length of the old one, so its storage is reused and the pointer taken in
    // the constructor still holds. The values differ, so it is the single row, not flatness, that
    // leaves nothing to draw.
    tiny.rows[0] = {0, 1, 2};
    ContourTraceCanvas canvas(100, 0, 0, 4, 4);
    DrawTraceCapture trace;
    TakeLog();
    IsoContourLinesGenerateAndPlot(flat.z(), 4, 4, 1, 1, canvas.port);
    IsoContourLinesGenerateAndPlot(tiny.z(), 1, 3, 1, 1, canvas.port);
    IsoContourLinesGenerate(flat.z(), 4, 4, 1, 1);
    IsoContourLinesGenerateAndPlot(nullptr, 4, 4, 1, 1, canvas.port);
    // Flushed before the trace is read, so that a stroke still held by the port would be counted.
    canvas.port->FlushPort();
    EXPECT_TRUE(canvas.Strokes(trace).empty());
    EXPECT_EQ(TakeLog().find("iso"), std::string::npos);
}

TEST_F(IsoLinesTest, APeakOfThreeByThreeCrossesOnlyInRowZero)
{
    IsoMatrix m(3, 3, 0);
    m.rows[1][1] = 1;
    // Starts at a position no node can have, so a maximum that was never stored shows up. Node (1,
    // 1) with steps 2 and 1 must give (2, 1).
    Isoline_XY maximumAt{-1, -1};
    EXPECT_EQ(BX_ISO_ZMAX(m.z(), 3, 3, 2, 1, &maximumAt), 1);
    EXPECT_EQ(maximumAt.x, 2);
    EXPECT_EQ(maximumAt.y, 1);
    double running = 0;
    Isoline_Isolines* levels = GetIsoValues(0, 1, 0.25, &running);
    GetIsoLines(levels, m.z(), 3, 3, 2, 1, maximumAt);
    // Level 0 equals z[0][0], z[1][0] and z[0][1]: cell (0, 0) crosses along i at x = (0 + 1) dx
    // (equal values); cell (0, 1) between z[0][1] = 0 and z[1][1] = 1 at x = 0.5 dx. Sorted
    // around (2, 1): (2, 0.5) lies below, (1, 1.5) above and left.
    const std::vector<Isoline_XY> zero = PointsOf(levels);
    ASSERT_EQ(zero.size(), 2u);
    EXPECT_DOUBLE_EQ(zero[0].x, 2);
    EXPECT_DOUBLE_EQ(zero[0].y, 0.5);
    EXPECT_DOUBLE_EQ(zero[1].x, 1);
    EXPECT_DOUBLE_EQ(zero[1].y, 1.5);
    // Starts at 1 because level 0, the head of the list, has been checked above.
    int count = 1;
    for (const Isoline_Isolines* l = levels->next; l; l = l->next, ++count) {
        const std::vector<Isoline_XY> points = PointsOf(l);
        ASSERT_EQ(points.size(), 1u) << l->value;
        // Crossings count node i at (i + 0.5) dx, so rows 0 and 1 lie at x = 1 and 3. Level 0.25
        // is a quarter of the way from 0 to 1: x = 1 + 0.25 * 2 = 1.5, in column 1 at y = 1.5.
        EXPECT_DOUBLE_EQ(points[0].x, 1 + 2 * l->value);
        EXPECT_DOUBLE_EQ(points[0].y, 1.5);
    }
    EXPECT_EQ(count, 5);   // 0, 0.25, 0.5, 0.75 and 1
    FreeIsoLines(levels);
}

TEST_F(IsoLinesTest, PointsRunCounterClockwiseFromBelowTheCentre)
{
    const Isoline_XY centre{5, 5};
    const double ring[][2] = {{6, 6}, {5, 4}, {4, 5}, {3, 3}, {5, 7}, {7, 3}, {7, 5}, {4, 6}};
    Isoline_XYpairs* head = nullptr;
    for (const auto& p : ring) {
        Isoline_XYpairs* pair = AllocPair();
        pair->x = p[0], pair->y = p[1], pair->next = head;
        head = pair;
    }
    // Takes the address of the head because sorting changes which pair comes first: (4, 6), added
    // last, leads before it and (5, 4) after it.
    SortAnIsoLine(&head, centre);
    const double expected[][2] = {{5, 4}, {7, 3}, {7, 5}, {6, 6}, {5, 7}, {4, 6}, {4, 5}, {3, 3}};
    size_t k = 0;
    for (const Isoline_XYpairs* p = head; p; p = p->next, ++k) {
        ASSERT_LT(k, std::size(expected));
        EXPECT_EQ(p->x, expected[k][0]) << k;
        EXPECT_EQ(p->y, expected[k][1]) << k;
    }
    EXPECT_EQ(k, std::size(expected));
    struct Case {
        double dx, dy;
        int quadrant;
    } quadrants[] = {{1, 0, 1}, {0, 1, 2}, {-1, 0, 3}, {0, -1, -1}, {0, 0, 0}};
    for (const Case& q : quadrants) EXPECT_EQ(GetQuadrant(q.dx, q.dy), q.quadrant) << q.dx << "," << q.dy;
    // Closing the line repeats the first point, (5, 4), at the end. The list itself must not
    // become circular, or the walk to the last pair would not end.
    LoopAnIsoLine(&head);
    const Isoline_XYpairs* last = head;
    while (last->next) last = last->next;
    EXPECT_EQ(last->x, 5);
    EXPECT_EQ(last->y, 4);
    FreePairs(head);
}

TEST_F(IsoLinesTest, AStepThatCannotMoveTheValueMakesOneLevel)
{
    double running = 0;
    // Doubles near 1e16 are 2 apart, so 1e16 + 0.1 rounds back to 1e16. A loop that waited for the
    // running value to pass the maximum would not finish.
    Isoline_Isolines* levels = GetIsoValues(1e16, 1e16 + 2, 0.1, &running);
    int count = 0;
    for (const Isoline_Isolines* l = levels; l; l = l->next) ++count;
    EXPECT_EQ(count, 1);
    FreeIsoLines(levels);
    levels = GetIsoValues(0, 1, 0.1, &running);
    count = 0;
    for (const Isoline_Isolines* l = levels; l; l = l->next) {
        EXPECT_TRUE(l->value >= 0 && l->value <= 1);
        ++count;
    }
    // 0.1 has no exact double, so rounding decides whether the level at 1 still falls inside the
    // range. Both 10 and 11 levels are accepted.
    EXPECT_GE(count, 10);
    EXPECT_LE(count, 11);
    FreeIsoLines(levels);
}

TEST_F(IsoLinesTest, TheLogHoldsEveryLevelThenOnePointOfEachPerPass)
{
    IsoMatrix m(3, 3, 0);
    m.rows[1][1] = 1;
    TakeLog();
    IsoContourLinesGenerate(m.z(), 3, 3, 1, 1);
    const std::string log = TakeLog();
    auto count = [&](const std::string& what) {
        size_t n = 0;
        for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_GE(count("iso"), 20u);
    // Level 0 has two points, the others one: two passes log points, a third finds none.
    EXPECT_EQ(count("Next..............."), 3u);
    // One point for each level plus the second point of level 0: 20 levels would log 21 points.
    EXPECT_EQ(count("xy"), count("iso") + 1);
    EXPECT_EQ(log.find("Empty que."), std::string::npos);
    QUE empty = {nullptr, nullptr};
    // The queue's own address serves as a marker that is compared but not read through. Deque on
    // an empty queue must leave the caller's pointer as it was and log the message.
    Isoline_XYpairs* untouched = reinterpret_cast<Isoline_XYpairs*>(&empty);
    Deque(&empty, &untouched);
    EXPECT_EQ(untouched, reinterpret_cast<Isoline_XYpairs*>(&empty));
    EXPECT_NE(TakeLog().find("Empty que."), std::string::npos);
}

TEST_F(IsoLinesTest, ReviewSheetOfThePeaksIsoLines)
{
    const long n = 40;
    IsoMatrix m(n, n);
    // The peak is 1 at node (22, 18) and falls to about 2e-7 at the farthest corner, (0, 39). It
    // stands off the diagonal, so swapped axes would show in the picture.
    for (long i = 0; i < n; ++i)
        for (long j = 0; j < n; ++j) m.rows[(size_t)i][(size_t)j] = std::exp(-(std::pow(i - 22.0, 2) + std::pow(j - 18.0, 2)) / 60);
    PrimitiveCanvas canvas(400, 400, true);
    canvas.port->World(0, 0, n, n);
    RGBColor blue{0, 0, 50000};
    canvas.port->RGBForeColor(&blue);
    DrawTraceCapture trace;
    IsoContourLinesGenerateAndPlot(m.z(), n, n, 1, 1, canvas.port);
    canvas.Snapshot(ReviewPicturePath("iso_lines_peak.png").c_str());
    int strokes = 0;
    for (const auto& e : trace.Entries()) strokes += e.operation == "stroke";
    EXPECT_GE(strokes, 9);
}

}  // namespace

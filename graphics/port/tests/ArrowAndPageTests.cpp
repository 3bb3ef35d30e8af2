// Arrowheads and line directions; the page geometry of a window.
#include "graphics/port/PagePort.h"
#include "graphics/port/tests/PortDrawingFixture.h"

#include <gtest/gtest.h>

namespace {

// Pins arrowhead geometry and page scaling to numbers worked out by hand. The arrow tests check
// the head's corner points, the direction angles and then the pixels inked with and without
// Quartz. The page tests build a page in printer dots and read it back in screen dots and inches,
// including after a change of resolution and after changes that must be refused.
TEST(Arrows, HeadPointsFromPenAndMagnification) {
    PortDrawing d(40, 40, true);
    Point p[4];
    ASSERT_EQ(d.port->GetArrowHeadPoints(0, 0, 10, 0, 3, 6, 2, 1, p), 4);
    const int expected[4][2] = {{13, 0}, {3, -4}, {10, 0}, {3, 4}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p[i].h, expected[i][0]) << i;
        EXPECT_EQ(p[i].v, expected[i][1]) << i;
    }
    EXPECT_EQ(d.port->GetArrowHeadPoints(0, 0, 10, 0, 3, 6, 2, 0, p), 3);
    d.port->SetPortMagnification(2);
    d.port->PenThickness(1, 1);  // two pixels at magnification 2
    d.port->GetArrowHeadPoints(0, 0, 10, 0, 3, 6, 2, 1, p);
    EXPECT_EQ(p[0].h, 16);  // T = 6
    EXPECT_EQ(p[1].h, -4);  // B = 14
    EXPECT_EQ(p[1].v, -8);  // H = 8
}

TEST(Arrows, DirectionAngles) {
    struct Case {
        int x2, y2;
        double theta;
    } cases[] = {{0, 0, 0}, {0, -10, 270}, {0, 10, 90}, {-10, 0, 180}, {-10, -10, 225}, {10, -10, 315}, {10, 10, 45}};
    GraphicsPort port(longRect{0, 10, 0, 10});
    // (0, 10) is 90 and (0, -10) is 270, so angles grow from +X towards +Y, and a line of no
    // length gives 0. GetAngleFromPoints returns the same angle with its sign changed.
    for (const Case& c : cases) {
        EXPECT_NEAR(DirectionAngleOfLine(0, 0, c.x2, c.y2), c.theta, 1e-9) << c.x2 << "," << c.y2;
        EXPECT_NEAR((double)port.GetAngleFromPoints(0, 0, c.x2, c.y2), -c.theta, 1e-9);
    }
}

TEST(Arrows, HeadsFillInBothBackEndsAndKeepThePenInQuartz) {
    for (bool quartz : {false, true}) {
        PortDrawing d(60, 60, quartz);
        d.port->PenThickness(3, 3);
        // The line ends at 40, so ink at 45 shows the head reaching past its end point.
        d.port->DrawArrowAtEnd(10, 30, 40, 30, 6, 12, 4);
        EXPECT_TRUE(d.Inked(38, 28)) << quartz;   // in a wing of the head
        EXPECT_FALSE(d.Inked(33, 30)) << quartz;  // the notch cuts in behind the end point
        EXPECT_TRUE(d.Inked(45, 30)) << quartz;   // near the tip
        EXPECT_FALSE(d.Inked(20, 30)) << quartz;  // the line itself is the caller's
        int w, h;
        d.port->GetPenSize(&w, &h);
        if (quartz) EXPECT_EQ(w, 3);
    }
}

TEST(PagePort, LetterPageAtThreeHundredDots) {
    // 2550 dots at 300 per inch are 8.5 inches, or 612 at 72; 3300 dots are 11 inches, or 792.
    BxPagePort page(0, 0, 2550, 3300, 300, 72, 1, 1, 1.0);
    long l, t, r, b;
    double res;
    page.GetSsetup(&l, &t, &r, &b, &res);
    EXPECT_EQ(r, 612);
    EXPECT_EQ(b, 792);
    double w, h;
    page.GetDimensionOfPageInInches(&w, &h);
    EXPECT_DOUBLE_EQ(w, 8.5);
    EXPECT_DOUBLE_EQ(h, 11);
    EXPECT_DOUBLE_EQ(page.GetPrinterOverScreenRatio(), 300.0 / 72);
    // The arguments act as left, top, width and height in inches: the right edge is (1 + 2) * 72 =
    // 216 and the bottom (1 + 3) * 72 = 288.
    page.GetScreenPort(1, 1, 2, 3, &l, &t, &r, &b);
    EXPECT_EQ(l, 72);
    EXPECT_EQ(t, 72);
    EXPECT_EQ(r, 216);
    EXPECT_EQ(b, 288);
    ASSERT_EQ(page.ChangePsetup(72.0), 1);
    page.GetPsetup(&l, &t, &r, &b, &res);
    EXPECT_EQ(r, 612);
    EXPECT_EQ(b, 792);
    EXPECT_EQ(res, 72);
    page.GetSsetup(&l, &t, &r, &b, &res);
    EXPECT_EQ(r, 612);
    EXPECT_EQ(page.GetPagePortState(), 1);
}

TEST(PagePort, ScreenEdgesMoveWithTheTruncatedLeft) {
    BxPagePort page(10, 0, 110, 100, 300, 72, 0, 0, 1.0);
    long l, t, r, b;
    double res;
    page.GetSsetup(&l, &t, &r, &b, &res);
    EXPECT_EQ(l, 2);   // trunc(2.4)
    EXPECT_EQ(r, 26);  // trunc(2 + 100 * 0.24)
}

// A resolution of 0 would divide by zero and wipe the page: it is refused.
TEST(PagePort, ZeroResolutionsAreRefused) {
    BxPagePort page(0, 0, 2550, 3300, 300, 72, 0, 0, 1.0);
    EXPECT_EQ(page.ChangePsetup(0.0), 0);
    EXPECT_EQ(page.ChangePsetup(-72.0), 0);
    long l, t, r, b;
    double res;
    // A refused change must leave the page as it was, still 2550 dots wide at 300.
    page.GetPsetup(&l, &t, &r, &b, &res);
    EXPECT_EQ(r, 2550);
    EXPECT_EQ(res, 300);
    // A page built with resolution 0 refuses even a valid new one, and its right screen edge reads
    // 0.
    BxPagePort broken(0, 0, 100, 100, 0, 72, 0, 0, 1.0);
    EXPECT_EQ(broken.ChangePsetup(300.0), 0);
    broken.GetSsetup(&l, &t, &r, &b, &res);
    EXPECT_EQ(r, 0);
}

}  // namespace

// Object labels of every type with and without a fill colour, their leader lines and arrow
// heads, the inset of a line, and the pie label connectors: routes, overlap with the own
// slice, elliptical pies, and the record kept for manual labels.
#include "graphics/primitives/labels/ObjectLabels.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

class ObjectLabel : public PrimitiveTest {
protected:
    void SetUp() override
    {
        PrimitiveTest::SetUp();
        SetObjectNameOffsetX(&record, 20);
        SetObjectNameOffsetY(&record, 10);
        SetObjectConnectionThickness(&record, 1);
        SetObjectTextColor(&record, kBlue);
        SetObjectTextSize(&record, 10);
    }
    // "f" or "s" and the colour class (F fill, L label, ? other) of each paint, "t" for text.
    static std::string Paints(const DrawTraceCapture& trace)
    {
        std::string s;
        auto colour = [](const double* c) {
            if (c[0] > 0.99 && c[1] > 0.8 && c[2] < 0.01) return 'F';
            if (c[0] < 0.01 && c[1] < 0.01 && c[2] > 0.99) return 'L';
            return '?';
        };
        for (const auto& e : trace.Entries()) {
            if (e.operation == "fill") s += std::string(s.empty() ? "" : " ") + "f" + colour(e.fillColor);
            if (e.operation == "stroke") s += std::string(s.empty() ? "" : " ") + "s" + colour(e.strokeColor);
            if (e.operation == "ATSUDrawText") s += std::string(s.empty() ? "" : " ") + "t";
        }
        return s;
    }
    ObjectParameters record;
    RGBColor fill = kYellow;
};

TEST_F(ObjectLabel, EveryTypeWithAndWithoutAFill)
{
    struct Row {
        int type;
        const char* withFill;
        const char* withoutFill;
    };
    // Leaders are strokes, arrow heads fills; boxes a fill and a frame.
    const Row rows[] = {
        {0, "t sL", "t sL"},
        {1, "t fL sL", "t fL sL"},
        {2, "t fL sL", "t fL sL"},
        {3, "t fL fL sL", "t fL fL sL"},
        {4, "t", "t"},
        {5, "t", "t"},
        {6, "t", "t"},
        {7, "fF sL t", "t"},
        {8, "fF t", "t"},
        {9, "fF sL t", "t"},
        {10, "fF t", "t"},
        {11, "fF sL t", "t"},
        {12, "fF t", "t"},
        {13, "fF sL t sL", ""},
        {14, "fF sL t sL", ""},
        {15, "fF sL t", ""},
        {16, "fF t", ""},
        {17, "fF sL t", ""},
        {18, "fF t", ""},
        {19, "", ""},
    };
    PrimitiveCanvas canvas(300, 200, true);
    for (const Row& row : rows) {
        SetObjectConnectionType(&record, (uint8_t)row.type);
        for (int withFill = 1; withFill >= 0; --withFill) {
            DrawTraceCapture trace;
            DrawObjectLabel(100, 120, "Well 7", &record, canvas.port, withFill ? &fill : nullptr);
            canvas.Flush();
            EXPECT_EQ(Paints(trace), withFill ? row.withFill : row.withoutFill) << "type " << row.type << (withFill ? "" : " unfilled");
        }
    }
    canvas.Snapshot("object_label_types_check.png");
}

TEST_F(ObjectLabel, TextPositionsOfEachPlacement)
{
    PrimitiveCanvas canvas(300, 200, false);
    GraphicsPort* port = canvas.port;
    port->SetFont(GetObjectTextFont(&record));
    port->SetTextSize(GetObjectTextSize(&record));
    const int w = port->GetStringWidth("Well 7"), h = port->GetStringHeight("Well 7"), s = port->GetStringWidth(" ");
    const long x = 100, y = 120;
    const double px = x + 20, py = y - 10;
    struct Row {
        int type;
        double h, v;
    };
    const double cx = x + std::trunc(-0.5 * w), cy = y + std::trunc(0.5 * h);
    for (Row r : {Row{0, std::trunc(px + s), std::trunc(py)}, {3, std::trunc(px + s), std::trunc(py)}, {4, std::trunc(px), std::trunc(py)},
                  {5, cx, cy}, {7, cx, cy}, {12, cx, cy}, {13, std::trunc(px + s), std::trunc(py)},
                  {15, std::trunc(px), std::trunc(py)}, {18, std::trunc(px), std::trunc(py)}}) {
        SetObjectConnectionType(&record, (uint8_t)r.type);
        DrawTraceCapture trace;
        DrawObjectLabel(x, y, "Well 7", &record, port, &fill);
        std::vector<std::pair<double, double>> points;
        for (const auto& e : trace.Entries())
            if (e.operation == "ATSUDrawText" || e.operation == "DrawString") points.push_back({e.arguments[0], e.arguments[1]});
        ASSERT_EQ(points.size(), 1u) << r.type;
        EXPECT_EQ(points[0].first, r.h) << r.type;
        EXPECT_EQ(points[0].second, r.v) << r.type;
    }
    // Nothing for a null or empty text or a null record.
    DrawTraceCapture nothing;
    DrawObjectLabel(x, y, "", &record, port, &fill);
    DrawObjectLabel(x, y, nullptr, &record, port, &fill);
    DrawObjectLabel(x, y, "x", nullptr, port, &fill);
    EXPECT_TRUE(nothing.Entries().empty());
}

// The first line segment of a trace: (x1, y1, x2, y2) from a move and the line after it.
std::vector<double> FirstLine(const DrawTraceCapture& trace, int which = 0)
{
    const auto& e = trace.Entries();
    for (size_t i = 0; i + 1 < e.size(); ++i)
        if (e[i].operation == "CGContextMoveToPoint" && e[i + 1].operation == "CGContextAddLineToPoint" &&
            (i + 2 >= e.size() || e[i + 2].operation != "CGContextAddLineToPoint") && which-- == 0)
            return {e[i].arguments[0], e[i].arguments[1], e[i + 1].arguments[0], e[i + 1].arguments[1]};
    return {};
}

TEST_F(ObjectLabel, LeadersEndAtTheNameBoxAndArrowsSitSixPixelsIn)
{
    PrimitiveCanvas canvas(300, 200, true);
    GraphicsPort* port = canvas.port;
    port->SetFont(GetObjectTextFont(&record));
    port->SetTextSize(GetObjectTextSize(&record));
    const int w = port->GetStringWidth("Well 7"), h = port->GetStringHeight("Well 7"), s = port->GetStringWidth(" ");
    // The name box: left 120, bottom 110, right left + w + 2s, top bottom - h; the nearest of
    // its twelve border points to (100, 120) is its bottom-left corner.
    SetObjectConnectionType(&record, 0);
    DrawTraceCapture plain;
    DrawObjectLabel(100, 120, "Well 7", &record, port, nullptr);
    std::vector<double> line = FirstLine(plain);
    ASSERT_EQ(line.size(), 4u);
    EXPECT_DOUBLE_EQ(line[0], 100.5);
    EXPECT_DOUBLE_EQ(line[1], 120.5);
    EXPECT_DOUBLE_EQ(line[2], 120.5);
    EXPECT_DOUBLE_EQ(line[3], 110.5);
    (void)w, (void)h, (void)s;

    // Type 1 at width 1: the line starts 6 pixels from the object along the leader.
    SetObjectConnectionType(&record, 1);
    DrawTraceCapture arrow;
    DrawObjectLabel(100, 120, "Well 7", &record, port, nullptr);
    line = FirstLine(arrow);
    ASSERT_EQ(line.size(), 4u);
    const double d = std::hypot(line[0] - 100.5, line[1] - 120.5);
    EXPECT_NEAR(d, 6, 1);
    // Width 255 insets 6 pixels times the magnification and does not shift the line.
    SetObjectConnectionThickness(&record, 255);
    port->SetPortMagnification(2);
    DrawTraceCapture thin;
    DrawConnectionArrow(port, 10, 50, 110, 50, 1, 255);
    line = FirstLine(thin);
    ASSERT_EQ(line.size(), 4u);
    EXPECT_DOUBLE_EQ(line[0], 10 + 12 + 0.5);
    EXPECT_DOUBLE_EQ(line[1], 50.5);
    // A wide line is shifted by half its width to centre the pen.
    port->SetPortMagnification(1);
    DrawTraceCapture wide;
    DrawConnectionArrow(port, 10, 50, 110, 50, 0, 5);
    line = FirstLine(wide);
    ASSERT_EQ(line.size(), 4u);
    EXPECT_DOUBLE_EQ(line[0], 10 - 2 + 0.5);
    EXPECT_DOUBLE_EQ(line[3], 50 - 2 + 0.5);

    DrawTraceCapture none;
    DrawConnectionArrow(port, 10, 50, 110, 50, 5, 1);
    EXPECT_TRUE(none.Entries().empty()) << "kind 5 draws nothing";
}

TEST(InsetLines, BothEndsMoveTowardsEachOther)
{
    struct Case {
        int x1, y1, x2, y2, r;
        int a1, b1, a2, b2;
    };
    for (Case c : {Case{0, 0, 0, 0, 6, 6, 0, -6, 0}, {0, 0, 100, 0, 6, 6, 0, 94, 0}, {0, 0, -100, 0, 6, -6, 0, -94, 0},
                   {0, 0, 0, 100, 6, 0, 6, 0, 94}, {0, 0, 0, -100, 6, 0, -6, 0, -94}, {0, 0, 100, 100, 10, 7, 7, 93, 93},
                   {0, 0, -100, -100, 10, -7, -7, -93, -93}, {0, 0, 100, -100, 10, 7, -7, 93, -93}}) {
        int a1, b1, a2, b2;
        InsetLine(c.x1, c.y1, c.x2, c.y2, &a1, &b1, &a2, &b2, c.r);
        EXPECT_EQ(a1, c.a1) << c.x2 << "," << c.y2;
        EXPECT_EQ(b1, c.b1) << c.x2 << "," << c.y2;
        EXPECT_EQ(a2, c.a2) << c.x2 << "," << c.y2;
        EXPECT_EQ(b2, c.b2) << c.x2 << "," << c.y2;
    }
}

class PieConnector : public ObjectLabel {
protected:
    void SetUp() override
    {
        ObjectLabel::SetUp();
        SetObjectNameOffsets(&record, 0, 0);
        SetObjectConnectionType(&record, 15);
        canvas = std::make_unique<PrimitiveCanvas>(400, 400, false);
        // The pie drawers' world: one unit per pixel, y up.
        canvas->port->World(0, 0, 400, 400);
        canvas->port->AxisOrientation(0, 0);
    }
    // A slice of a pie around (200, 200) of radius 80 at the mid-angle (arithmetic degrees).
    PieObjectLabelConnectionPoints* Connect(double mid, double labelX, double labelY, double sweep = 20)
    {
        const double rad = mid * M_PI / 180;
        const double compass = mid <= 90 ? 90 - mid : 450 - mid;
        return CreatePieObjectLabelConnectionPoints(200 + 80 * std::cos(rad), 200 + 80 * std::sin(rad), mid, labelX, labelY, 200,
                                                    200, compass - sweep / 2, sweep, 80, "Label", &record, canvas->port);
    }
    std::unique_ptr<PrimitiveCanvas> canvas;
};

TEST_F(PieConnector, RoutesByTheSlicesAngle)
{
    // Straight up from the rim at 90 degrees: one vertical segment to the box's bottom edge.
    std::unique_ptr<PieObjectLabelConnectionPoints> up(Connect(90, 200, 330));
    ASSERT_TRUE(up);
    ASSERT_EQ(up->count, 6);
    EXPECT_EQ(up->points[0].x, up->points[1].x);
    EXPECT_EQ(up->points[1].y, up->points[4].y) << "ends on the box's bottom edge";

    // Within 10 degrees of the horizontal there is never a radial segment: every segment is
    // horizontal or vertical.
    for (double mid : {5.0, 175.0, 185.0, 355.0}) {
        const double sx = 200 + 80 * std::cos(mid * M_PI / 180);
        std::unique_ptr<PieObjectLabelConnectionPoints> p(Connect(mid, sx + (sx > 200 ? 60 : -60), 260));
        ASSERT_TRUE(p) << mid;
        const int segments = p->count - 5;
        for (int i = 0; i < segments; ++i)
            EXPECT_TRUE(p->points[i].x == p->points[i + 1].x || p->points[i].y == p->points[i + 1].y) << mid;
    }

    // A box straight beside the rim point of a slice near the horizontal in the first
    // quadrant: one horizontal segment to its left edge, even when the box lies left of the
    // point. (A slice of no sweep has no wedge to overlap, so the box may sit on it.)
    const double mid = 5, sx = 200 + 80 * std::cos(mid * M_PI / 180), sy = 200 + 80 * std::sin(mid * M_PI / 180);
    for (double labelX : {sx + 60, sx - 10}) {
        std::unique_ptr<PieObjectLabelConnectionPoints> p(Connect(mid, labelX, sy + 2, 0));
        ASSERT_TRUE(p);
        ASSERT_EQ(p->count, 6) << labelX;
        EXPECT_EQ(p->points[1].y, p->points[0].y);
        EXPECT_EQ(p->points[1].x, p->points[2].x) << "the box's left edge";
    }

    // Two segments: radial to the label's height, then horizontally to the near side.
    std::unique_ptr<PieObjectLabelConnectionPoints> elbow(Connect(45, 340, 300));
    ASSERT_TRUE(elbow);
    EXPECT_EQ(elbow->count, 7);
}

TEST_F(PieConnector, ASteepConnectorEndsOnTheBoxsNearEdge)
{
    // A label out along a steep slice, above or below the pie: the connector runs straight
    // from the rim to the box's near edge. It must not reach into the box to its middle and
    // cross the text horizontally (rounding in the crossing with the edge once sent it there).
    for (double mid : {70.0, 84.0, 96.0, 110.0, 250.0, 265.0, 275.0, 290.0}) {
        const double rad = mid * M_PI / 180;
        std::unique_ptr<PieObjectLabelConnectionPoints> p(Connect(mid, 200 + 125 * std::cos(rad), 200 + 125 * std::sin(rad)));
        ASSERT_TRUE(p) << mid;
        ASSERT_EQ(p->count, 6) << mid << ": one segment, then the four corners";
        const int nearEdge = std::sin(rad) > 0 ? p->points[4].y : p->points[2].y;
        EXPECT_NEAR(p->points[1].y, nearEdge, 1) << mid;
    }
}

TEST_F(PieConnector, NoConnectorOverItsOwnSlice)
{
    std::unique_ptr<PieObjectLabelConnectionPoints> inside(Connect(60, 200 + 40 * std::cos(M_PI / 3), 200 + 40 * std::sin(M_PI / 3), 40));
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->count, 4);
    DFPRect bounds{1e9, -1e9, 1e9, -1e9};
    longRect box{};
    DrawTraceCapture trace;
    DrawPieObjectLabelConnection(200 + 80 * std::cos(M_PI / 3), 200 + 80 * std::sin(M_PI / 3), 60, 200 + 40 * std::cos(M_PI / 3),
                                 200 + 40 * std::sin(M_PI / 3), 200, 200, 10, 40, 80, "Label", &record, canvas->port, &fill, &box,
                                 &bounds);
    EXPECT_EQ(bounds.left, box.left);
    EXPECT_EQ(bounds.bottom, box.bottom);
    EXPECT_EQ(box.left, inside->points[0].x);
    EXPECT_EQ(box.top, inside->points[0].y);
}

TEST_F(PieConnector, AFarOffLabelSaturates)
{
    // A label point far beyond 32-bit device pixels: the box's edges stop at the ends of the
    // range and its text and connector are drawn without wrapping around.
    DFPRect bounds{0, 0, 0, 0};
    longRect box{};
    for (double far : {1e12, -1e12}) {
        DrawPieObjectLabelConnection(280, 200, 0, 200, far, 200, 200, 10, 40, 80, "Label", &record, canvas->port, &fill, &box,
                                     &bounds);
        EXPECT_TRUE(box.bottom == INT32_MAX || box.bottom == INT32_MIN || box.top == INT32_MAX || box.top == INT32_MIN)
            << far;
    }
}

TEST_F(PieConnector, EllipticalPiesFollowTheirEllipse)
{
    DFPRect ellipse{150, 250, 100, 300};   // top, bottom, left, right: 200 wide, 100 high
    std::unique_ptr<PieObjectLabelConnectionPoints> p(CreatePieObjectLabelConnectionPoints3D(
        280, 230, 30, 330, 300, 200, 200, 50, 20, 100, "Label", &record, canvas->port, &ellipse));
    ASSERT_TRUE(p);
    EXPECT_GE(p->count, 6);
    DFPRect flat{150, 250, 200, 200};
    EXPECT_EQ(CreatePieObjectLabelConnectionPoints3D(280, 230, 30, 330, 300, 200, 200, 50, 20, 100, "Label", &record, canvas->port,
                                                     &flat),
              nullptr);
    DrawTraceCapture trace;
    Draw3DPieObjectLabelConnection(280, 230, 30, 330, 300, 200, 200, 50, 20, 100, "Label", &record, canvas->port, &fill, nullptr,
                                   nullptr, &flat);
    EXPECT_TRUE(trace.Entries().empty());
    EXPECT_EQ(CreatePieObjectLabelConnectionPoints(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", &record, canvas->port), nullptr);
}

TEST(ManualPieLabel, KeepsACopyAndAZeroEllipseForFlatPies)
{
    ObjectParameters object, drawn;
    longRect box{1, 2, 3, 4};
    std::string text = "Slice name";
    ObjectClassForManualPie label(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, text.c_str(), &object, &drawn, &box, 17, nullptr);
    text[0] = 'X';
    EXPECT_STREQ(label.labelText, "Slice name");
    EXPECT_EQ(label.radius, 10);
    EXPECT_EQ(label.objectIndex, 17);
    EXPECT_EQ(label.labelRect.right, 4);
    EXPECT_EQ(label.objectParameters, &object);
    EXPECT_EQ(label.drawnParameters, &drawn);
    EXPECT_EQ(label.ellipseRect.right, 0);
    DFPRect ellipse{1, 2, 3, 4};
    ObjectClassForManualPie elliptical(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, nullptr, &object, &drawn, &box, 1, &ellipse);
    EXPECT_STREQ(elliptical.labelText, "");
    EXPECT_EQ(elliptical.ellipseRect.right, 4);
}

} // namespace

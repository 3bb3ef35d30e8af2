#pragma once
// The canvas of the axis drawing tests: the headless application object with its factory
// axis descriptions, an offscreen port (Quartz or QuickDraw mode) whose world is the plot
// range, a description of four plain items to draw, and readers of the draw trace: the
// stroked segments with their colours and the origins of drawn texts, in device pixels.
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"

#include <cmath>
#include <memory>
#include <vector>

namespace axis_test {

struct Segment {
    double x1, y1, x2, y2;
    double colour[3];
    bool Vertical() const { return std::fabs(x1 - x2) < 0.01 && std::fabs(y1 - y2) > 0.01; }
    bool Horizontal() const { return std::fabs(y1 - y2) < 0.01 && std::fabs(x1 - x2) > 0.01; }
    bool Is(const RGBColor& c) const
    {
        return std::fabs(colour[0] - c.red / 65535.0) < 0.02 && std::fabs(colour[1] - c.green / 65535.0) < 0.02 &&
               std::fabs(colour[2] - c.blue / 65535.0) < 0.02;
    }
};

// Stroked segments of a Quartz-mode trace (a path's moves and lines, emitted at its stroke).
inline std::vector<Segment> StrokedSegments(const DrawTraceCapture& trace)
{
    std::vector<Segment> out, pending;
    double cx = 0, cy = 0;
    for (const auto& e : trace.Entries()) {
        if (e.operation == "CGContextMoveToPoint") {
            cx = e.arguments[0];
            cy = e.arguments[1];
        } else if (e.operation == "CGContextAddLineToPoint") {
            pending.push_back({cx, cy, e.arguments[0], e.arguments[1], {0, 0, 0}});
            cx = e.arguments[0];
            cy = e.arguments[1];
        } else if (e.operation == "stroke") {
            for (Segment s : pending) {
                for (int i = 0; i < 3; ++i) s.colour[i] = e.strokeColor[i];
                out.push_back(s);
            }
            pending.clear();
        } else if (e.operation == "fill") {
            pending.clear();
        }
    }
    return out;
}

// The origins of the texts drawn (device pixels, as the trace gives them).
struct TextOrigin {
    double h, v;
};
inline std::vector<TextOrigin> TextOrigins(const DrawTraceCapture& trace)
{
    std::vector<TextOrigin> out;
    for (const auto& e : trace.Entries())
        if (e.operation == "ATSUDrawText" || e.operation == "DrawString") out.push_back({e.arguments[0], e.arguments[1]});
    return out;
}

inline constexpr RGBColor kMinorColour{65535, 0, 0};
inline constexpr RGBColor kMajorColour{0, 0, 65535};
inline constexpr RGBColor kAxisColour{0, 39321, 0};
inline constexpr RGBColor kLabelColour{0, 0, 0};

// One plain item: range, step, start and stop, solid grids of distinct colours, outward
// ticks, one minor tick, labels and title on, axis line at the frame.
inline void MakePlainItem(AxisPropertyItem* item, WhichAxisAreWeGoingToDraw side, double min, double max, double step,
                          const char* title)
{
    item->SetWhichAxisThisIs(side);
    item->SetMin(min);
    item->SetMax(max);
    item->SetStep(step);
    item->SetAxisScale(kLinearAxisScale);
    item->SetAxisReverseFlag(0);
    item->SetAxisState(1);
    item->SetLabelState(1);
    item->SetTitleState(1);
    item->SetAxisTitle(const_cast<char*>(title));
    item->SetAxisFonts(const_cast<char*>("Helvetica"), const_cast<char*>("Helvetica"));
    item->SetAxisFontSizes(12, 10);
    item->SetAxisFontStyles(kBXPlain, kBXPlain);
    item->SetAxisFontAngles(0, 0);
    RGBColor axis = kAxisColour, major = kMajorColour, minor = kMinorColour, label = kLabelColour, titleColour = kLabelColour;
    item->SetAxisColor(&axis, &major, &minor, &label, &titleColour);
    item->SetAxisPenThickness(1, 1, 1, 1, 1);
    item->SetAxisGridType(kSolidGrid, kSolidGrid);
    item->SetAxisTickType(kTicksOutward, kTicksOutward);
    item->SetAxisNumberOfMinorTicks(1);
    item->SetTickLengths(3, 1.5);
    item->SetTickLengthScaler(1);
    item->SetAxisOffset(0);
    item->SetTitleOffset(0, 0);
    item->SetLabelOffset(0, 0);
    item->SetMainAxisType(1);
    item->SetSkipEveryWhichLabel(1);
    item->SetAlternateLabelPosition(0);
    item->SetTitleReferenceMode(0);
    item->SetDelayedAxisLineDrawing(0);
    item->SetAxisSkipLineState(0);
    item->SetLabelShadowState(0);
    item->SetTitleShadowState(0);
    item->SetLabelPrefixFlag(0);
    item->SetLabelSuffixFlag(0);
    VariableFormatRec format;
    format.decimals = 0;
    item->SetVarFormatSetByUser(0);
    item->SetVariableFormat(&format);
}

// A description of four plain items: X 0 to 10 step 2, Y 0 to 100 step 20.
inline std::unique_ptr<AxisProperty> MakePlainDescription()
{
    auto property = std::make_unique<AxisProperty>();
    auto* lx = new AxisPropertyItem;
    auto* ly = new AxisPropertyItem;
    auto* ux = new AxisPropertyItem;
    auto* ry = new AxisPropertyItem;
    MakePlainItem(lx, kLowerXAxis, 0, 10, 2, "Lower X");
    MakePlainItem(ly, kLeftYAxis, 0, 100, 20, "Left Y");
    MakePlainItem(ux, kUpperXAxis, 0, 10, 2, "Upper X");
    MakePlainItem(ry, kRightYAxis, 0, 100, 20, "Right Y");
    property->InsertLowerXAxis(lx);
    property->InsertLeftYAxis(ly);
    property->InsertUpperXAxis(ux);
    property->InsertRightYAxis(ry);
    return property;
}

// The canvas: a port of the size with a plot rectangle inset by the margin, world = range.
struct AxisCanvas : PrimitiveCanvas {
    AxisCanvas(int w, int h, bool quartz, int margin, double xmin, double ymin, double xmax, double ymax)
        : PrimitiveCanvas(w, h, quartz)
    {
        Place(longRect{margin, h - margin, margin, w - margin});
        port->World(xmin, ymin, xmax, ymax);
    }
    // Device x (y) of a world value as the port maps it, with Quartz's half-pixel shift.
    double DeviceX(double x)
    {
        int h = 0;
        port->GetIntegerCoorX(x, &h);
        return h + (context ? 0.5 : 0.0);
    }
    double DeviceY(double y)
    {
        int v = 0;
        port->GetIntegerCoorY(y, &v);
        return v + (context ? 0.5 : 0.0);
    }
};

// Each test: the headless application object and a fresh plain description.
class AxisDrawingTest : public PrimitiveTest {
protected:
    void SetUp() override
    {
        PrimitiveTest::SetUp();
        property = MakePlainDescription();
        lx = property->GetLowerXAxis();
        ly = property->GetLeftYAxis();
        ux = property->GetUpperXAxis();
        ry = property->GetRightYAxis();
    }

    std::unique_ptr<AxisProperty> property;
    AxisPropertyItem *lx = nullptr, *ly = nullptr, *ux = nullptr, *ry = nullptr;
};

}  // namespace axis_test

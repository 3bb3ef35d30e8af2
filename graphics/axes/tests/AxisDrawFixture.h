#pragma once
// Drawing tests of the axes: a canvas with the headless application object (offset unit,
// number format, text boxes), axis descriptions of four items, and the lines and texts a
// drawing left in the draw trace, in device pixels.
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"

#include <string>
#include <vector>

namespace axis_draw_test {

struct TraceSegment {
    int x1, y1, x2, y2;
};
struct TextAt {
    int x, y;
};

// The segments of the QuickDraw lines and the pen positions of the texts in a trace.
inline std::vector<TraceSegment> Segments(const DrawTraceCapture& trace)
{
    std::vector<TraceSegment> out;
    int x = 0, y = 0;
    for (const auto& e : trace.Entries()) {
        if (e.operation == "MoveTo") {
            x = static_cast<int>(e.arguments[0]);
            y = static_cast<int>(e.arguments[1]);
        } else if (e.operation == "LineTo") {
            int tx = static_cast<int>(e.arguments[0]), ty = static_cast<int>(e.arguments[1]);
            out.push_back({x, y, tx, ty});
            x = tx;
            y = ty;
        }
    }
    return out;
}
inline std::vector<TextAt> Texts(const DrawTraceCapture& trace)
{
    std::vector<TextAt> out;
    for (const auto& e : trace.Entries())
        if (e.operation == "DrawString" || e.operation == "ATSUDrawText")
            out.push_back({static_cast<int>(e.arguments[0]), static_cast<int>(e.arguments[1])});
    return out;
}

inline AxisPropertyItem* Item(double min, double max, double step, int on = 1)
{
    auto* item = new AxisPropertyItem;
    item->SetAxisExtremalValue(min, max, step);
    item->SetAxisState(on);
    item->IsSynchronized(0);
    return item;
}

// Four items: X and Y ranges shared by both sides of a direction.
inline void FillFour(AxisProperty* p, double x0, double x1, double xs, double y0, double y1, double ys)
{
    p->InsertLowerXAxis(Item(x0, x1, xs));
    p->InsertUpperXAxis(Item(x0, x1, xs));
    p->InsertLeftYAxis(Item(y0, y1, ys));
    p->InsertRightYAxis(Item(y0, y1, ys));
}

// Review pictures go beside the build's other test output.
inline std::string ReviewPath(const char* name)
{
    return std::string("axis_review_") + name + ".png";
}

}   // namespace axis_draw_test

// The small pieces every axis drawer of this folder shares: the guard against unbounded
// walks, the text state of labels and titles, text boxes, ticks and lines.
#include "graphics/axes/draw/AxisDrawHelpers.h"

#include "app/application/ApplicationChartPane.h"
#include "app/application/HeadlessApplication.h"

#include <cmath>
#include <cstring>

namespace axis_draw {

namespace {
// DrawWorldLine hands this to every stroke, so ticks and axis lines share one pattern.
const char kSolidMask[] = "****************************************************************";
}

double LogWalkEnd(double value, double rangeEnd)
{
    // The result goes into log10 and then into an int exponent, so zero, negative, infinite and
    // NaN values must not get through. With a range of 1 to 1000, a start of 0 becomes 1 and the
    // walk begins at exponent 0.
    return (std::isfinite(value) && value > 0) ? value : rangeEnd;
}

// Without an application the unit is 0.002: a stored offset of 10 is then 0.02 of the range, or 1
// world unit across a range of 50.
double AxisOffsetUnit() { return TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetAxisMarkFactor() : 0.002; }

const LabelMeasures::Measures& LabelMeasures::Of(const char* text)
{
    // The size belongs in the key because minor log labels are measured at a reduced size. The
    // colon keeps size 1 with "12" apart from size 11 with "2".
    std::string key = std::to_string(port_->GetTextSize()) + ':' + text;
    auto [at, fresh] = measured_.try_emplace(std::move(key));
    // The port is asked only for a new key. Map nodes stay put when the table grows, so references
    // handed out earlier hold.
    if (fresh) at->second = {port_->GetStringHeight(text), port_->GetStringWidth(text), port_->GetStringDescent(text)};
    return at->second;
}

void UsePen(GraphicsPort* port, const RGBColor& colour, int thickness)
{
    port->RGBForeColor(&colour);
    port->PenThickness(thickness, thickness);
}

void UseLabelFont(GraphicsPort* port, AxisPropertyItem* item)
{
    RGBColor colour;
    item->GetLabelColor(&colour);
    port->SetFont(item->GetPointerToLabelFontName());
    port->SetTextSize(item->GetLabelPointSize());
    port->SetFontStyle(item->GetLabelStyle());
    port->RGBTextColor(&colour);
}

// Call this before measuring the title, since its height and width follow the port's font.
// Rotation is left to the caller.
void UseTitleFont(GraphicsPort* port, AxisPropertyItem* item)
{
    RGBColor colour;
    item->GetTitleColor(&colour);
    port->SetFont(item->GetPointerToTitleFontName());
    port->SetTextSize(item->GetTitlePointSize());
    port->SetFontStyle(item->GetTitleStyle());
    port->RGBTextColor(&colour);
}

void ReportTextBox(GraphicsPort* port, long width, long height, int kind)
{
    TextBoxStructure box;
    // Any field the port call leaves alone reaches the chart pane as zero.
    std::memset(&box, 0, sizeof box);
    port->GetCoordinatesOfTextBoxAtCurrentTextLocation(width, height, &box);
    box.type = kind;
    if (TheGlobalApplicationClass) TheApplicationChartPane()->AxisDrawingMethodProvidesThisTitleOrLabel(&box);
}

void DrawAxisText(GraphicsPort* port, AxisPropertyItem* item, const char* text, int shadowed)
{
    if (shadowed)
        port->DrawCharStrWithShadow(text, item->GetShadowPosition(), item->GetPointerToShadowColor(),
                                    item->GetShadowTransparency());
    else
        port->DrawCharStr(text);
}

void DrawWorldLine(GraphicsPort* port, double x1, double y1, double x2, double y2)
{
    port->StartStackingLineDrawingCommands(x1, y1);
    port->StackNewLineNode(x2, y2);
    port->DrawPolyLine(kSolidMask);
}

void DrawXTick(GraphicsPort* port, double x, double axisY, double inwardLength, AxisTickType type)
{
    // The sign of the length carries the side: a lower axis that is not reversed passes a positive
    // one, so inward is up. Both ways from 0 with length 2 draws one line to 2 and one to -2.
    if (type == kTicksInward || type == kTicksBothWays) DrawWorldLine(port, x, axisY, x, axisY + inwardLength);
    if (type == kTicksOutward || type == kTicksBothWays) DrawWorldLine(port, x, axisY, x, axisY - inwardLength);
}

void DrawYTick(GraphicsPort* port, double y, double axisX, double inwardLength, AxisTickType type)
{
    if (type == kTicksInward || type == kTicksBothWays) DrawWorldLine(port, axisX, y, axisX + inwardLength, y);
    if (type == kTicksOutward || type == kTicksBothWays) DrawWorldLine(port, axisX, y, axisX - inwardLength, y);
}

void FillTriangle(GraphicsPort* port, const RGBColor* colour, double ax, double ay, double bx, double by, double cx,
                  double cy)
{
    // Without an inserted polygon there is nothing to fill or delete; past this point
    // DeletePolygon must run.
    if (!port->InsertPolygonInStream()) return;
    port->PortMoveto(ax, ay);
    port->Drawto(bx, by);
    port->Drawto(cx, cy);
    port->Drawto(ax, ay);
    port->ClosePolygon();
    port->FillPolygon(colour, static_cast<PatternMod*>(nullptr));
    port->DeletePolygon();
}

}  // namespace axis_draw

// What every stratigraphic column drawer shares: marks, shading outline points, selection
// points, the frame, the title and the choice of top scale.
#include "graphics/primitives/stratigraphic/StratigraphicColumns.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/port/GraphicsPort.h"

#include <algorithm>
#include <cstdint>

namespace {

bool ColumnValueDefined(double v) { return v != UNDEFINED_VALUE && v == v; }

int16_t Saturated(int32_t v) { return (int16_t)std::clamp<int32_t>(v, INT16_MIN, INT16_MAX); }

// Axis bounds beyond these are the "no axis" markers of the column records.
constexpr double kAxisBoundLimit = 1.7976931348623156e306;

}  // namespace

namespace {

// The marks of a curve column at offsets x0 + scale·(v - axisMin); testDefined leaves out
// undefined samples.
void DrawMarks(const double* values, const double* depths, long count, int exaggeration, int shading, double width, double x0,
               double axisMin, double scale, bool testDefined, GraphicsPort* port)
{
    if (!values || !depths || !port) return;
    if (!exaggeration && shading) return;
    for (long i = 0; i < count; ++i) {
        const double v = values[i];
        if (testDefined && !ColumnValueDefined(v)) continue;
        if (!(v > 0)) continue;
        const double offset = (v - axisMin) * scale;
        double start = x0, end = x0 + offset;
        if (exaggeration && shading) {
            start = x0 + offset;
            end = x0 + offset * 10;
        }
        end = std::min(end, x0 + width);
        if (end > start) port->DrawLine(start, depths[i], end, depths[i]);
    }
    port->FlushPort();
}

}  // namespace

void DoMarkTarno(const double* values, const double* depths, long count, int exaggeration, int shading, double width, double x0,
                 double axisMin, double scale, GraphicsPort* port)
{
    DrawMarks(values, depths, count, exaggeration, shading, width, x0, axisMin, scale, true, port);
}

void DoMark(const double* offsets, const double* depths, long count, int exaggeration, int shading, double width, double x0,
            GraphicsPort* port)
{
    DrawMarks(offsets, depths, count, exaggeration, shading, width, x0, 0, 1, false, port);
}

void HandleShade(double a, double b, double depth1, double depth2, double leftX, int sloped, GraphicsPort*, PatternMod*,
                 RGBColMod*, XYFloatStack* points, double x1, double x2)
{
    if (!points) return;
    if (!sloped) {
        points->Push(a, depth1);
        points->Push(a, depth2);
    } else if (a != 0) {
        points->Push(std::max(leftX, (depth1 - b) / a), depth1);
        points->Push(std::max(leftX, (depth2 - b) / a), depth2);
    } else if (x1 != x2) {
        points->Push(x1, depth1);
        points->Push(x2, depth2);
    }
}

void shade(double a, double b, double depth1, double depth2, double leftX, int sloped, GraphicsPort* port, PatternMod* pattern,
           RGBColMod* colour, double x1, double x2)
{
    if (!port) return;
    XYFloatStack corners;
    HandleShade(a, b, depth1, depth2, leftX, sloped, port, pattern, colour, &corners, x1, x2);
    double xa, da, xb, db;
    if (!corners.GetItem(0, &xa, &da) || !corners.GetItem(1, &xb, &db)) return;
    if (!port->InsertPolygonInStream()) return;
    port->PortMoveto(leftX, da);
    port->Drawto(xa, da);
    port->Drawto(xb, db);
    port->Drawto(leftX, db);
    port->Drawto(leftX, da);
    port->ClosePolygon();
    port->FillPolygon(colour, pattern);
    port->DeletePolygon();
}

void PAddSelectionPointsForCurveAndHistoTarno(const double* values, const double* depths, long count, const int32_t* order,
                                              double width, double x0, double inset, GraphicsPort* port, double axisMin,
                                              double, double, double scale, ShortXYVectorWithDataPointer* hits,
                                              ObjectParameters** objects, const int32_t* objectIndexes)
{
    if (!values || !depths || !port || !hits) return;
    for (long k = 0; k < count; ++k) {
        const long row = order ? order[k] : k;
        if (row < 0 || row >= count) continue;
        const double v = values[row];
        if (!ColumnValueDefined(v)) continue;
        const double x = std::min((v - axisMin) * scale + x0, x0 + width - inset);
        int h, dv;
        port->GetIntegerCoordinates(x, depths[row], &h, &dv);
        const int32_t object = objectIndexes ? objectIndexes[row] : (int32_t)row;
        if (!hits->AddNewPair(Saturated(h), Saturated(dv), (int32_t)row, object, objects ? objects[row] : nullptr))
            SendCharMessage("Mem err could not add pair");
    }
}

void DrawStratColumnFrame(GraphicsPort* port, double x0, double width, double top, double bottom, double headerHeight,
                          const RGBColor* colour, int linePen, int framePen, int drawBottom)
{
    if (!port) return;
    const double right = x0 + width;
    if (colour) port->RGBForeColor(colour);
    port->PenThickness(linePen, linePen);
    port->DrawLine(x0, top, right, top);
    port->PenThickness(framePen, framePen);
    port->PortMoveto(right, top);
    port->Drawto(right, bottom);
    if (drawBottom)
        port->Drawto(x0, bottom);
    else
        port->PortMoveto(x0, bottom);
    port->Drawto(x0, top);
    port->FlushPort();
    port->PortMoveto(x0, top);
    port->Drawto(x0, top - headerHeight);
    port->Drawto(right, top - headerHeight);
    port->Drawto(right, top);
    port->FlushPort();
}

void DrawStratColumnTitle(GraphicsPort* port, const char* title, double x0, double width, double top, double headerHeight,
                          double titlePercent, int titleRotation)
{
    if (!port || !title) return;
    port->DrawPotentiallyCRSeparatedStringsAt90DegreesAtPosition(x0 + width * 0.5, top - headerHeight * (0.01 * titlePercent),
                                                                 title, titleRotation);
}

void DrawStratColumnTopScale(GraphicsPort* port, double x0, double width, double top, double headerHeight, double scaleBand,
                             double axisMin, double axisMax, double axisStep, double scale)
{
    const double b = scaleBand * 0.01 * headerHeight, yLabel = b * (-0.333) + top, yLine = top - b;
    if (axisStep == -1)
        StratigraphicDrawTopPercentNo(x0, width, top, yLabel, yLine, port);
    else if (axisStep == -2)
        StratigraphicDrawTopFractionNo(x0, width, top, yLabel, yLine, port);
    else if (axisMin > -kAxisBoundLimit && axisMax < kAxisBoundLimit)
        StratigraphicDrawTopAxis(x0, width, top, yLabel, yLine, axisMin, axisMax, axisStep, scale, port);
}

void DrawOlderStratColumnSurround(GraphicsPort* port, double x0, double width, double top, double bottom, double headerHeight,
                                  const char* title, int percentScale)
{
    if (!port) return;
    const RGBColor black{0, 0, 0};
    DrawStratColumnFrame(port, x0, width, top, bottom, headerHeight, &black, 1, 1, 1);
    port->SetFont((short)0);
    if (title) {
        port->PortMoveto(x0 + width * 0.5, top - 10);
        port->DrawCharStrAngle(title, 90);
    }
    if (percentScale) {
        port->SetTextSize(6);
        StratigraphicDrawTopPercentNo(x0, width, top, top - 4, top, port);
    }
    port->SetTextSize(12);
}

void StratProportionBoundaries(const double* values, int members, double width, double* c)
{
    double sum = 0;
    for (int k = 0; k < members; ++k) sum += values[k] < 0 ? -values[k] : values[k];
    double running = 0;
    for (int k = 0; k < members; ++k) {
        const double share = sum > 0 ? (values[k] < 0 ? -values[k] : values[k]) / sum * width : 0;
        running += share;
        c[k] = running;
    }
}

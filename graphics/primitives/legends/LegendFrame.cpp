#include "graphics/primitives/legends/LegendFrame.h"

#include "foundation/collections/NamedObjectList.h"
#include "graphics/patterns/PatternMod.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "platform/draw/QuickDraw.h"

#include <algorithm>
#include <cmath>

namespace legend {

int16_t Rows::Top(long i) const { return SaturateToInt16((double)boxTop + m + (double)i * (h + g)); }
int16_t Rows::Bottom(long i) const { return SaturateToInt16((double)Top(i) + h); }

Rows MeasureRows(GraphicsPort* port, const longRect* box, ItemHeight kind, double markerSize)
{
    Rows r;
    r.a = port->GetStringHeight("A");
    switch (kind) {
    case ItemHeight::kPlain: r.h = r.a + 4; break;
    case ItemHeight::kMarker: r.h = (int)std::trunc(r.a + 4 + markerSize / 1.2); break;
    case ItemHeight::kAscent: r.h = r.a; break;
    }
    r.m = (int)std::trunc(0.5 * r.h);
    r.g = (int)std::trunc(0.4 * r.h);
    r.boxLeft = box->left;
    r.boxTop = box->top;
    return r;
}

void SetLegendFont(GraphicsPort* port, const ViewerStandardLegendProperty* record)
{
    port->SetFont(record->fontName);
    port->SetFontStyle((BXFontStyle)record->textStyle);
    port->SetTextSize(record->textSize);
    port->SetTextRotationAngle(0);
}

void BeginLegend(GraphicsPort* port, OpaqueWindowPtr* window, const longRect* box, const ViewerStandardLegendProperty* record)
{
    port->BeginDrawing(window, 1);
    port->World(box->left, box->top, box->right, box->bottom);
    port->AxisOrientation(0, 1);
    port->SetPortATSUMode(1);
    port->PenThickness(255, 255);
    SetLegendFont(port, record);
    float line, fill, axis;
    port->GetPortOpaqueness(&line, &fill, &axis);
    port->SetPortOpaqueness(1, 1, 1);
    port->PenThickness(255, 255);
    if (record->fillBackground) {
        port->RGBForeColor(&record->fillColour);
        port->FillSquare(box->left, box->top, box->right, box->bottom);
    }
    port->RGBForeColor(&record->frameColour);
    if (record->flags & 1u) {
        const int t = GetFrameLineThickness(record);
        port->PenThickness(t, t);
        port->DrawSquare(box->left, box->top, box->right, box->bottom);
    }
    port->SetPortOpaqueness(line, fill, axis);
    port->PenThickness(1, 1);
}

void DrawRowName(GraphicsPort* port, const ViewerStandardLegendProperty* record, const Rows& rows, long i, double x,
                 const char* name)
{
    if (!name) return;
    port->PortMoveto(x, rows.Bottom(i) - 0.1 * rows.h);
    port->RGBTextColor(&record->textColour);
    port->DrawCharStr(name);
}

void FillSwatch(GraphicsPort* port, const Rows& rows, long i, const RGBColor* colour)
{
    if (!colour) return;
    port->RGBForeColor(colour);
    port->FillSquare(rows.SwatchLeft(), rows.Top(i), rows.SwatchRight(), rows.Bottom(i));
}

void FillSwatchWithPattern(GraphicsPort* port, const Rows& rows, long i, int patternNumber, const RGBColor* colour)
{
    PatternDepotCoveringAllTypesOfPatterns record;
    // Without its pattern an item is drawn in its plain colour (as its slice or bar is), and
    // so is its swatch.
    if (!GetApplicationPattern(patternNumber, colour, &record)) {
        FillSwatch(port, rows, i, colour);
        return;
    }
    PatternMod pattern(&record);
    // A swatch is smaller than most cells: one cell centred on it shows the figure.
    port->FillSquareWithACellCentred(rows.SwatchLeft(), rows.Top(i), rows.SwatchRight(), rows.Bottom(i), &pattern);
}

void OutlineSwatch(GraphicsPort* port, const Rows& rows, long i, const RGBColor* colour, int pen)
{
    if (colour) port->RGBForeColor(colour);
    port->PenThickness(pen, pen);
    port->DrawSquare(rows.SwatchLeft(), rows.Top(i), rows.SwatchRight(), rows.Bottom(i));
}

void SetQuickDrawForeColour(const RGBColor* colour)
{
    if (colour) ::RGBForeColor(colour);
}

bool StopAfterRow(const Rows& rows, long i, bool stop32000)
{
    const int16_t top = rows.Top(i);
    return stop32000 ? top > 32000 : top == 32767;
}

void BeginMeasure(GraphicsPort* port, OpaqueWindowPtr* window, const longRect* box, const char* font, BXFontStyle style,
                  int size)
{
    port->BeginDrawing(window, 1);
    port->World(box->left, box->top, box->right, box->bottom);
    port->AxisOrientation(0, 1);
    port->SetPortATSUMode(1);
    port->PenThickness(1, 1);
    if (font) port->SetFont(font);
    port->SetFontStyle(style);
    port->SetTextSize(size);
    port->SetTextRotationAngle(0);
}

int WidestText(GraphicsPort* port, const char* const* texts, long count)
{
    int widest = 0;
    for (long i = 0; texts && i < count; ++i)
        if (texts[i]) widest = std::max(widest, port->GetStringWidth(texts[i]));
    return widest;
}

long StackHeight(const Rows& rows, long extraRows)
{
    int16_t offset = 0;
    for (long i = 0; i < extraRows; ++i) {
        if (offset > 31999) break;
        offset = SaturateToInt16((double)offset + rows.h + rows.g);
    }
    return (long)SaturateToInt16(2.0 * rows.m + rows.h + offset);
}

void WriteMeasure(long* width, long* height, long* itemHeight, long w, long h, long item)
{
    if (width) *width = w;
    if (height) *height = h;
    if (itemHeight) *itemHeight = item;
}

long ItemOfRow(const unsigned char* order, long count, long i)
{
    return order && count <= 255 ? order[i & 255] : i;
}

long ListSize(SearchableBxNamedObjectList* names) { return names ? names->Howmany() : 0; }

const char* ListName(SearchableBxNamedObjectList* names, long position)
{
    if (!names || position < 0 || position >= names->Howmany()) return nullptr;
    return names->GetPointerToTextAbsolutePos((int32_t)position);
}

} // namespace legend

// The marker and line kinds of the standard legends: line diagrams, cluster variables,
// data sources and local marker groups.
#include "graphics/primitives/legends/StandardLegends.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/text/CoreText.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/primitives/legends/LegendFrame.h"
#include "graphics/primitives/shared/PrimitiveServices.h"

#include <cmath>
#include <cstring>

using namespace legend;

namespace {

// The square of side q centred in row i's swatch.
void CentredSquare(const Rows& rows, long i, int q, double* left, double* top)
{
    // The same inset serves both directions, and truncation goes towards zero: h = 20 and q = 11
    // give 4. A square larger than the swatch gets a negative inset, h = 10 and q = 17 giving -3,
    // and so sticks out on all sides.
    const int inset = (int)std::trunc((rows.h - q) / 2.0);
    *left = rows.SwatchLeft() + inset;
    *top = rows.Top(i) + inset;
}

// The side grows by two pixels for every three of marker size: an ascent of 10 gives 14 for size 0
// and 10 + 4 + 4 = 18 for size 6.
int SquareSide(const Rows& rows, double markerSize) { return (int)std::trunc(rows.a + 4 + markerSize / 1.5); }

void DrawMarker(GraphicsPort* port, int number, int x, int y, int size, RGBColor* colour)
{
    // When the port has no marker for this number the row simply goes without one; the name beside
    // it is still drawn.
    if (SymbolMod* marker = GetMarkerForPort(number, port)) marker->DrawSymbol(x, y, size, colour);
}

// A checked order list, or null when none was given.
unsigned char* CheckedOrder(unsigned char* order, long count)
{
    // A null order is legal and is passed on as null to ItemOfRow. The check works on the caller's
    // own array, so it has to run with the same count that ItemOfRow is later given.
    if (order) EnshureThisPointerListCanBeUsed(order, count);
    return order;
}

// The local marker kinds take no more groups than there are names.
long LimitToNames(SearchableBxNamedObjectList* names, long count, const char* message)
{
    // The result is used to index both the names and the groups, so it may not exceed the size of
    // the list. Asking for too many is reported and then drawn short, not refused.
    const long size = ListSize(names);
    if (count <= size) return count;
    SendCharMessage(message);
    return size;
}

// The pass of the local marker group legends: a row for each group there is, in the order
// given, with the swatch that `swatch(rows, row, group)` draws and the group's name, until
// every row is drawn or the box is full; the pen is left in `finalColour` when there is one.
template <class Swatch>
void DrawLocalMarkerGroupRows(GraphicsPort* port, OpaqueWindowPtr* window, longRect* rect,
                              ViewerStandardLegendProperty* record, SearchableBxNamedObjectList* names,
                              ObjectParameters** groups, long count, int markerSize, unsigned char* order,
                              RGBColor* finalColour, Swatch swatch)
{
    // The limit comes first because the order list is then checked against the reduced count;
    // checked against the old one, it could still name a group beyond the names.
    count = LimitToNames(names, count, "@k89ggt5");
    CheckedOrder(order, count);
    BeginLegend(port, window, rect, record);
    const Rows rows = MeasureRows(port, rect, ItemHeight::kMarker, markerSize);
    // Counts rows drawn and not entries visited, so that an absent group leaves no gap: with
    // groups 0 and 2 present and 1 null, they take rows 0 and 1.
    long row = 0;
    // Without a group array the loop does not run, but the legend is still begun and ended, which
    // keeps the port's calls paired.
    for (long i = 0; i < count && groups; ++i) {
        const long k = ItemOfRow(order, count, i);
        ObjectParameters* group = groups[k];
        if (!group) continue;
        swatch(rows, row, group);
        DrawRowName(port, record, rows, row, rows.SwatchRight() + 1.5 * rows.g, ListName(names, k));
        // The test gets the row just drawn, and only afterwards does the counter move on to the
        // next one.
        if (StopAfterRow(rows, row++, false)) break;
    }
    if (finalColour) port->RGBForeColor(finalColour);
    port->EndDrawing();
}

} // namespace

// Each row is laid out in item heights h from the swatch's left edge L. A line runs from L to L +
// 4h, the box of box mode fills the last of those four, and a marker sits halfway along. When no
// item has a line, only 2h are kept for the marker and the name moves left to match.
void DrawLineDiagramHeader(long count, int anyLine, int markerSize, char** names, RGBColor* lineColours, int boxMode,
                           RGBColor* finalColour, long, unsigned char* lineThicknesses, unsigned char* lineTypes,
                           unsigned char* markerShown, RGBColor* markerColours, short* markerNumbers, signed char* markerSizes,
                           longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port, ViewerStandardLegendProperty* record,
                           int namingMode, unsigned char* order)
{
    if (!port || !rect || !record) return;
    BeginLegend(port, window, rect, record);
    const Rows rows = MeasureRows(port, rect, ItemHeight::kMarker, markerSize);
    const double L = rows.SwatchLeft(), h = rows.h;
    CheckedOrder(order, count);
    for (long i = 0; i < count; ++i) {
        // k is the item itself, while j is folded into the 256 entries of the style arrays, so
        // item 300 takes the style of entry 44. The names are indexed with the unfolded k.
        const long k = ItemOfRow(order, count, i), j = k & 255;
        if (lineColours) port->RGBForeColor(&lineColours[j]);
        const int pen = lineThicknesses ? lineThicknesses[j] : 1;
        // Set anew on every row, because drawing a marker puts the pen back to 1 and the next line
        // would inherit that.
        port->PenThickness(pen, pen);
        const double top = rows.Top(i), bottom = rows.Bottom(i), c = top + (bottom - top) / 2;
        const int type = lineTypes ? lineTypes[j] : 1;
        // Type 25 draws neither line nor box. The marker and the name of the row still follow.
        if (type != 25) {
            if (boxMode) {
                // The box is filled in the line's colour and then framed in the legend's frame
                // colour. The fill has to come first, or it would cover the inner part of the
                // frame.
                port->FillSquare(L + 3 * h, top, L + 4 * h, bottom);
                port->RGBForeColor(&record->frameColour);
                port->DrawSquare(L + 3 * h, top, L + 4 * h, bottom);
            } else {
                // The sample is a path of two nodes at mid-height, drawn with the mask of the line
                // type so that it shows the item's own line pattern.
                port->StartStackingLineDrawingCommands(L, c);
                port->StackNewLineNode(L + 4 * h, c);
                port->DrawPolyLine(GetLineTypeMask(type));
            }
        }
        // The pen goes to black and thickness 1 before the marker, so that the colour and width of
        // the line just drawn do not carry over into the symbol. Box mode has no markers.
        if (markerShown && markerShown[j] && !boxMode) {
            const RGBColor black{0, 0, 0};
            port->RGBForeColor(&black);
            port->PenThickness(1, 1);
            // The centre of the space in front of the name: L + 2h is the middle of a 4h line, L +
            // h the middle of the 2h kept when there are no lines.
            DrawMarker(port, markerNumbers ? markerNumbers[j] : 0, (int)(anyLine ? L + 2 * h : L + h), (int)std::trunc(c),
                       markerSizes ? markerSizes[j] : 0, markerColours ? &markerColours[j] : nullptr);
        }
        // The font is set on every row and after the marker, because the symbol is drawn through
        // the same port as the name.
        SetLegendFont(port, record);
        const double x = anyLine ? L + 4 * h + 1.5 * rows.g : L + 2 * h + 1.5 * rows.g;
        // In naming mode 1000 the names are already in row order, so only the line and marker
        // follow the order list. With order 2, 0, 1 the first row shows the line of item 2 beside
        // names[0]; in other modes it shows names[2].
        DrawRowName(port, record, rows, i, x, names ? names[namingMode == 1000 ? i : k] : nullptr);
        if (StopAfterRow(rows, i, false)) break;
    }
    if (finalColour) port->RGBForeColor(finalColour);
    port->PenThickness(1, 1);
    port->EndDrawing();
}

// Only names are drawn, with no swatch and no order list. They start 2.5 g from the left edge of
// the box itself, not from the swatch position that the other kinds use.
void DrawClusterVariableHeader(long count, char** names, longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port,
                               RGBColor* finalColour, ViewerStandardLegendProperty* record)
{
    if (!port || !rect || !record) return;
    BeginLegend(port, window, rect, record);
    const Rows rows = MeasureRows(port, rect, ItemHeight::kAscent, 0);
    for (long i = 0; i < count; ++i) {
        DrawRowName(port, record, rows, i, rect->left + 2.5 * rows.g, names ? names[i] : nullptr);
        if (StopAfterRow(rows, i, false)) break;
    }
    SetQuickDrawForeColour(finalColour);
    port->PenThickness(1, 1);
    port->EndDrawing();
}

void DrawDataSourceOriginNameAndColorsOnly(SearchableBxNamedObjectList* names, RGBColor* colours, void*, short* markerSizes,
                                           int markerSize, long, RGBColor* finalColour, longRect* rect,
                                           OpaqueWindowPtr* window, GraphicsPort* port, ViewerStandardLegendProperty* record,
                                           int, unsigned char* order)
{
    if (!port || !rect || !record) return;
    const long count = ListSize(names);
    // Checked as the symbol kind checks it: an entry naming no source would index past
    // the colours.
    CheckedOrder(order, count);
    BeginLegend(port, window, rect, record);
    const Rows rows = MeasureRows(port, rect, ItemHeight::kMarker, markerSize);
    for (long i = 0; i < count; ++i) {
        const long k = ItemOfRow(order, count, i);
        // The square takes its size from the item's own marker, while the markerSize argument only
        // shapes the rows. Without a size list every square has the side for size 0.
        const int q = SquareSide(rows, markerSizes ? markerSizes[k] : 0);
        double left, top;
        CentredSquare(rows, i, q, &left, &top);
        // Without colours the squares stay empty, and the outline below is still drawn.
        if (colours) {
            port->RGBForeColor(&colours[k]);
            port->FillSquare(left, top, left + q, top + q);
        }
        port->RGBForeColor(&record->frameColour);
        port->PenThickness(1, 1);
        port->DrawSquare(left, top, left + q, top + q);
        DrawRowName(port, record, rows, i, rows.SwatchRight() + 1.5 * rows.g, ListName(names, k));
        if (StopAfterRow(rows, i, false)) break;
    }
    if (finalColour) port->RGBForeColor(finalColour);
    port->EndDrawing();
}

// Copies the name into out and cuts off one known file ending, whatever its case: "north.WS"
// becomes "north", and "a.ws.ws" becomes "a.ws". The result is out itself, or null for a missing
// name, a missing or empty buffer, or a name of 2000 characters or more.
const char* CleanDataSourceName(const char* name, char* out, size_t size)
{
    if (!name || !out || size == 0) return nullptr;
    const size_t length = std::strlen(name);
    if (length >= 2000) return nullptr;
    CopyTextWithinSize(out, size, name);
    // The length is taken from the copy, as the endings are looked for and cut in out, which may
    // hold less than the full name when size is small.
    const size_t n = std::strlen(out);
    // Only the letters of the text are lowered, and only A to Z, so the endings passed in must be
    // in lower case.
    auto endsWith = [&](const char* ending) {
        const size_t e = std::strlen(ending);
        if (n < e) return false;
        for (size_t i = 0; i < e; ++i) {
            char c = out[n - e + i];
            if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
            if (c != ending[i]) return false;
        }
        return true;
    };
    // The minimum lengths keep at least one character before the ending, so a name that is just
    // ".ws" stays as it is. The order of the tests does not matter: ".qws" has a q where ".ws"
    // needs the dot.
    if (n >= 4 && endsWith(".ws"))
        out[n - 3] = 0;
    else if (n >= 5 && (endsWith(".qws") || endsWith(".tws")))
        out[n - 4] = 0;
    return out;
}

void DrawDataSourceOriginNameAndSymbol(SearchableBxNamedObjectList* names, RGBColor* markerColours,
                                       unsigned short* markerNumbers, short* markerSizes, int markerSize, long,
                                       RGBColor* finalColour, longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port,
                                       ViewerStandardLegendProperty* record, int, unsigned char* order)
{
    if (!port || !rect || !record) return;
    const long count = ListSize(names);
    CheckedOrder(order, count);
    BeginLegend(port, window, rect, record);
    const Rows rows = MeasureRows(port, rect, ItemHeight::kMarker, markerSize);
    // The setting for text symbols is read and changed through marker 0. The old value is kept and
    // put back after the loop, so other drawing on this port finds it unchanged; an early return
    // added between the two would leave it switched on.
    SymbolMod* shared = GetMarkerForPort(0, port);
    const int textMarkers = shared ? shared->ShuldWeIssueDrawingForTextSymbols() : 0;
    if (shared) shared->IssueDrawingForTextSymbols(1);
    for (long i = 0; i < count; ++i) {
        const long k = ItemOfRow(order, count, i);
        // The centre of the swatch, half an item height in from its left and top. With a left edge
        // of 5 and h = 15 the marker is drawn at x = 12.
        DrawMarker(port, markerNumbers ? markerNumbers[k] : 0, (int)std::trunc(rows.SwatchLeft() + rows.h / 2.0),
                   (int)std::trunc(rows.Top(i) + rows.h / 2.0), markerSizes ? markerSizes[k] : 0,
                   markerColours ? &markerColours[k] : nullptr);
        SetLegendFont(port, record);
        // CleanDataSourceName returns a pointer into this buffer, so it must live until the name
        // is drawn. Its 2048 bytes hold the longest name accepted, 1999 characters and the
        // terminator.
        char cleaned[2048];
        DrawRowName(port, record, rows, i, rows.SwatchRight() + 1.5 * rows.g,
                    CleanDataSourceName(ListName(names, k), cleaned, sizeof cleaned));
        if (StopAfterRow(rows, i, false)) break;
    }
    if (shared) shared->IssueDrawingForTextSymbols(textMarkers);
    SetQuickDrawForeColour(finalColour);
    port->EndDrawing();
}

void DrawLocalMarkerGroupNameAndSymbol(SearchableBxNamedObjectList* names, ObjectParameters** groups, long count,
                                       int markerSize, long, RGBColor* finalColour, longRect* rect, OpaqueWindowPtr* window,
                                       GraphicsPort* port, ViewerStandardLegendProperty* record, int, unsigned char* order)
{
    if (!port || !rect || !record) return;
    // The shared pass handles limit, order, rows and names; the lambda adds only the symbol, in
    // the group's own number, size and colour. The pass uses port, rect and record unchecked,
    // which is why they are tested before it is called.
    DrawLocalMarkerGroupRows(port, window, rect, record, names, groups, count, markerSize, order, finalColour,
                             [&](const Rows& rows, long row, ObjectParameters* group) {
        RGBColor colour = GetObjectSymbolColor(group);
        DrawMarker(port, GetEditableSymbol(group), (int)std::trunc(rows.SwatchLeft() + rows.h / 2.0),
                   (int)std::trunc(rows.Top(row) + rows.h / 2.0), GetEditableSymbolSize(group), &colour);
        // The pass draws the name right after this returns, so the legend font has to be in place
        // again once the symbol is done.
        SetLegendFont(port, record);
    });
}

// A positive line thickness shows each group as a short line, otherwise as a filled square. The
// outline colour also serves as the colour the pen is left in at the end.
void DrawLocalMarkerGroupNameAndColorOnly(SearchableBxNamedObjectList* names, ObjectParameters** groups, long count,
                                          int markerSize, int lineThickness, RGBColor* outline, longRect* rect,
                                          OpaqueWindowPtr* window, GraphicsPort* port, ViewerStandardLegendProperty* record,
                                          int, unsigned char* order)
{
    if (!port || !rect || !record) return;
    DrawLocalMarkerGroupRows(port, window, rect, record, names, groups, count, markerSize, order, outline,
                             [&](const Rows& rows, long row, ObjectParameters* group) {
        double left, top;
        if (lineThickness > 0) {
            // Lines take their length from the legend's common marker size, so all rows match; the
            // squares below follow the size of each group.
            const int q = SquareSide(rows, markerSize);
            CentredSquare(rows, row, q, &left, &top);
            const RGBColor colour = GetObjectSymbolColor(group);
            port->RGBForeColor(&colour);
            port->PenThickness(lineThickness, lineThickness);
            // The line passes through the middle of the square and reaches half a g beyond it on
            // both sides: left = 10, q = 14 and g = 4 give a line from 8 to 26.
            port->PortMoveto(left - 0.5 * rows.g, top + q / 2.0);
            port->Drawto(left + q + 0.5 * rows.g, top + q / 2.0);
            port->FlushPort();
        } else {
            const int q = SquareSide(rows, GetEditableSymbolSize(group));
            CentredSquare(rows, row, q, &left, &top);
            const RGBColor colour = GetObjectSymbolColor(group);
            port->RGBForeColor(&colour);
            port->FillSquare(left, top, left + q, top + q);
            if (ShouldWeDrawItemOutlines(record)) {
                // Without an outline colour the port still has the group's colour, so the outline
                // is drawn in the colour of the fill.
                if (outline) port->RGBForeColor(outline);
                const int pen = GetItemOutlineLineThickness(record);
                port->PenThickness(pen, pen);
                port->DrawSquare(left, top, left + q, top + q);
            }
        }
    });
}

// The measuring operations of the standard legends: box width, box height and item height
// for the names in the legend font.
#include "graphics/primitives/legends/StandardLegends.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/primitives/legends/LegendFrame.h"

#include <algorithm>
#include <cmath>

using namespace legend;

namespace {

// The widest name of list positions 0 .. count - 1 (positions without a name skipped).
int WidestListName(GraphicsPort* port, SearchableBxNamedObjectList* names, long count)
{
    // Starting from 0 means an empty list, or one whose positions all lack a name, measures 0, and
    // the box then consists of swatch and margins alone.
    int widest = 0;
    for (long k = 0; k < count; ++k)
        if (const char* name = ListName(names, k)) widest = std::max(widest, port->GetStringWidth(name));
    return widest;
}

// The common shape: W + 2h + 2m wide, a stack of rows high.
void SwatchKindMeasure(GraphicsPort* port, const Rows& rows, int widest, long extraRows, long* width, long* height,
                       long* itemHeight)
{
    // With h = 12, m = 5 and a widest name of 80 the width is 80 + 24 + 10 = 114. The callers open
    // the measure with BeginMeasure and leave EndDrawing to this function, so a caller that goes
    // through here must not end the drawing itself.
    WriteMeasure(width, height, itemHeight, widest + 2L * rows.h + 2L * rows.m, StackHeight(rows, extraRows), rows.h);
    port->EndDrawing();
}

// Every measure asks this before it touches the port. When it says no, the measure returns at once
// and width, height and itemHeight keep whatever the caller had in them.
bool Usable(GraphicsPort* port, longRect* rect) { return port && rect; }

} // namespace

// One row an item: the stack is asked for count - 1 rows beyond the first, so five names pass 4.
void DrawPieHistHeaderPreProcess(long count, char** names, long* width, long* height, long, long, const char* font,
                                 BXFontStyle style, int size, longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port,
                                 long* itemHeight)
{
    if (!Usable(port, rect)) return;
    BeginMeasure(port, window, rect, font, style, size);
    const Rows rows = MeasureRows(port, rect, ItemHeight::kPlain, 0);
    SwatchKindMeasure(port, rows, WidestText(port, names, count), count - 1, width, height, itemHeight);
}

// Passes count + 1 where the plain kinds pass count - 1, so eight names give 9 and not 7. The
// matching draw puts its footnote on row number count, below the rows of the names, and the height
// has to leave room for it.
void DrawPieHistHeaderPreProcessForWindRoseFreq(long count, char** names, long* width, long* height, long, long,
                                                const char* font, BXFontStyle style, int size, longRect* rect,
                                                OpaqueWindowPtr* window, GraphicsPort* port, long* itemHeight)
{
    if (!Usable(port, rect)) return;
    BeginMeasure(port, window, rect, font, style, size);
    const Rows rows = MeasureRows(port, rect, ItemHeight::kPlain, 0);
    SwatchKindMeasure(port, rows, WidestText(port, names, count), count + 1, width, height, itemHeight);
}

// There is no name list here. Each label is built by ContourLevelLabel, which the draw uses too,
// so the measured width fits the text that is drawn.
void DrawStructContourHeaderPreProcess(long count, double levelStep, long* width, long* height, long, long, const char* font,
                                       BXFontStyle style, int size, longRect* rect, OpaqueWindowPtr* window,
                                       GraphicsPort* port, long* itemHeight)
{
    if (!Usable(port, rect)) return;
    BeginMeasure(port, window, rect, font, style, size);
    const Rows rows = MeasureRows(port, rect, ItemHeight::kPlain, 0);
    int widest = 0;
    for (long i = 0; i < count; ++i) {
        char label[96];
        ContourLevelLabel(i, levelStep, label, sizeof label);
        widest = std::max(widest, port->GetStringWidth(label));
        // The test comes after the measuring, so row 32001 is the last one to count for the width.
        // The height below still uses the full count.
        if (i > 32000) break;   // rows past the 16-bit range are never drawn
    }
    SwatchKindMeasure(port, rows, widest, count - 1, width, height, itemHeight);
}

// Names are measured in list order without regard to the draw's order list, since the order of the
// rows does not change which name is widest.
void DrawThematicUniqueFillLegendPreProcess(long count, SearchableBxNamedObjectList* names, long* width, long* height, long,
                                            long, const char* font, BXFontStyle style, int size, longRect* rect,
                                            OpaqueWindowPtr* window, GraphicsPort* port, long* itemHeight)
{
    if (!Usable(port, rect)) return;
    BeginMeasure(port, window, rect, font, style, size);
    const Rows rows = MeasureRows(port, rect, ItemHeight::kPlain, 0);
    SwatchKindMeasure(port, rows, WidestListName(port, names, count), count - 1, width, height, itemHeight);
}

void DrawLineDiagramHeaderPreProcess(long count, int anyLine, int markerSize, char** names, long* width, long* height, long,
                                     long, const char* font, BXFontStyle style, int size, longRect* rect,
                                     OpaqueWindowPtr* window, GraphicsPort* port, long* itemHeight)
{
    if (!Usable(port, rect)) return;
    BeginMeasure(port, window, rect, font, style, size);
    const Rows rows = MeasureRows(port, rect, ItemHeight::kMarker, markerSize);
    // The draw gives a line sample four item heights and a marker alone two, and the width must
    // follow the same choice.
    const int k = anyLine ? 4 : 2;
    // With h = 10, m = 5 and a widest name of 60, a legend with lines is 10 + 4 + 5 + 40 + 60 =
    // 119 wide, and one without lines is 99. The sum is made in floating point and cut to whole
    // pixels once, at the end.
    const long w = (long)std::trunc(rows.h + 0.4 * rows.h + rows.m + k * rows.h + WidestText(port, names, count));
    WriteMeasure(width, height, itemHeight, w, StackHeight(rows, count - 1), rows.h);
    port->EndDrawing();
}

void DrawClusterVariablesHeaderPreProcess(long count, char** names, long* width, long* height, long, long, const char* font,
                                          BXFontStyle style, int size, longRect* rect, OpaqueWindowPtr* window,
                                          GraphicsPort* port, long* itemHeight)
{
    if (!Usable(port, rect)) return;
    BeginMeasure(port, window, rect, font, style, size);
    const Rows rows = MeasureRows(port, rect, ItemHeight::kAscent, 0);
    // This kind has no swatch, so the space beside the names comes from the ascent and not from
    // the item height: a = 10, m = 5 and a widest name of 50 give 4 + 5 + 7 + 50 = 66.
    const long w = (long)std::trunc(0.4 * rows.a + rows.m + 0.7 * rows.a + WidestText(port, names, count));
    WriteMeasure(width, height, itemHeight, w, StackHeight(rows, count - 1), rows.h);
    port->EndDrawing();
}

void DataSourceOriginNameAndSymbolPreProcess(SearchableBxNamedObjectList* names, long* width, long* height, long, long,
                                             const char* font, BXFontStyle style, int size, longRect* rect,
                                             OpaqueWindowPtr* window, GraphicsPort* port, long* itemHeight, int markerSize)
{
    if (!Usable(port, rect)) return;
    BeginMeasure(port, window, rect, font, style, size);
    const Rows rows = MeasureRows(port, rect, ItemHeight::kMarker, markerSize);
    // The number of rows is the size of the list, as in the draws of the data source kinds, so the
    // caller passes no count.
    const long count = ListSize(names);
    SwatchKindMeasure(port, rows, WidestListName(port, names, count), count - 1, width, height, itemHeight);
}

void LocalMarkerLegendPreProcess(SearchableBxNamedObjectList* names, long count, int markerSize, long* width, long* height,
                                 long, long, const char* font, BXFontStyle style, int size, longRect* rect,
                                 OpaqueWindowPtr* window, GraphicsPort* port, long* itemHeight)
{
    if (!Usable(port, rect)) return;
    // The count is cut before anything is measured, so width and height agree on it: six groups
    // with four names measure four names and pass 3 extra rows. The draws of this kind cut their
    // count in the same way.
    if (count > ListSize(names)) {
        SendCharMessage("@k89ggt5 q");
        count = ListSize(names);
    }
    BeginMeasure(port, window, rect, font, style, size);
    const Rows rows = MeasureRows(port, rect, ItemHeight::kMarker, markerSize);
    SwatchKindMeasure(port, rows, WidestListName(port, names, count), count - 1, width, height, itemHeight);
}

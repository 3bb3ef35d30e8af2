#pragma once
// The rows of the viewer's three layer pop-up lists (live charts, page objects, transparency)
// and what their cells show and accept. The records are read by the viewer at fixed byte
// places (its palette requests copy them field by field), so their layout is the two-byte
// packed one those places assume; the static checks below hold it.
#include <cstddef>
#include <cstdint>
#include <string>

#pragma pack(push, 2)
// One live chart of the viewer.
struct LiveChartLayerEntry {
    uint8_t visible = 1;
    uint8_t active = 0;   // 1 for the active chart
    uint8_t decimals = 2; // decimals of the positions
    double top = 0, height = 0, left = 0, width = 0; // in the viewer's page unit
    uint8_t axes2D = 0, legend = 0, xZoom = 0;
    double borderX = 0, borderY = 0; // fractions of the pane
};

// One page object, or the anchor of the live charts (kind -1).
struct PlotObjectEntry {
    uint8_t visible = 1;
    uint8_t selected = 255; // 255: not applicable
    uint8_t decimals = 2;
    int32_t kind = 0;
    double top = 0, height = 0, left = 0, width = 0; // -1 for the chart anchor
    int32_t resolution = -1;                          // dots per inch, -1 when none
    void* object = nullptr;                           // the page object, none for the anchor
};

// One page object or live chart (kind -1) with its transparencies (0 to 1, -1 where none).
struct TransparencyEntry {
    int32_t kind = 0;
    int32_t active = 0;
    int32_t selected = 0;
    int32_t index = 0; // place in the page's objects, the chart number, -1 for a lone chart
    double line = -1, fill = -1, axis = -1, marker = -1;
};
#pragma pack(pop)

static_assert(offsetof(LiveChartLayerEntry, top) == 4 && offsetof(LiveChartLayerEntry, height) == 12 &&
              offsetof(LiveChartLayerEntry, left) == 20 && offsetof(LiveChartLayerEntry, width) == 28 &&
              offsetof(LiveChartLayerEntry, axes2D) == 36 && offsetof(LiveChartLayerEntry, legend) == 37 &&
              offsetof(LiveChartLayerEntry, xZoom) == 38 && offsetof(LiveChartLayerEntry, borderX) == 40 &&
              offsetof(LiveChartLayerEntry, borderY) == 48);
static_assert(offsetof(TransparencyEntry, index) == 12 && offsetof(TransparencyEntry, line) == 16 &&
              offsetof(TransparencyEntry, fill) == 24 && offsetof(TransparencyEntry, axis) == 32 &&
              offsetof(TransparencyEntry, marker) == 40);
static_assert(offsetof(PlotObjectEntry, kind) == 4 && offsetof(PlotObjectEntry, top) == 8);

// The columns of the three lists (their property codes).
enum class LayerPopUpColumn : uint32_t {
    On = 'VisC',
    Layer = 'AcCe',
    Name = 'Chat',
    Top = 'LDto',
    Height = 'LDHe',
    Left = 'LDle',
    Width = 'LDWi',
    Axes2D = 'LD2d',
    Legend = 'LDLe',
    XZoom = 'LDuX',
    BorderX = 'LDXb',
    BorderY = 'LDYb',
    LayerType = 'OtGt',
    Selected = 'OgIs',
    Resolution = 'OgPr',
    Fills = 'OgFt',
    Lines = 'OgLt',
    AxisFrame = 'OgAt',
    Markers = 'OMFt',
};

// The kind names of page objects ("Text Line" …; "The Live Chart Layer" for the anchor,
// empty for a kind the page does not have).
const char* LayerPopUpKindName(int32_t kind);

// The "Layer" cell of a live chart row: the active mark, the 1-based entry position and,
// for a chart in a group, " ∞".
std::string LiveChartLayerCellText(const LiveChartLayerEntry& entry, long entryPosition, bool inGroup);
// A text cell of a live chart row ("Top", "Height", "Left", "Width", the borders); empty
// for the other columns.
std::string LiveChartValueCellText(const LiveChartLayerEntry& entry, LayerPopUpColumn column);
// A text cell of a page object row.
std::string PlotObjectCellText(const PlotObjectEntry& entry, long itemNumber, LayerPopUpColumn column);
// A text cell of a transparency row (`name` is the chart's name).
std::string TransparencyCellText(const TransparencyEntry& entry, long itemNumber, const std::string& name,
                                 LayerPopUpColumn column);
// Whether a transparency cell may be edited: a value that is not negative, and for a page
// object only the fills and lines.
bool TransparencyCellEditable(const TransparencyEntry& entry, LayerPopUpColumn column);

// What became of a finished cell edit.
enum class LayerCellEdit { Taken, PutBack, PutBackWithBeep };

// A finished edit of a live chart text cell: the value stored in the entry (Taken, with the
// request to send in `request`), or left as it was.
LayerCellEdit TakeLiveChartCellEdit(LiveChartLayerEntry& entry, LayerPopUpColumn column, const std::string& text,
                                    int* request);
// The name a chart is given from an edited "Name" cell: at most 256 bytes, a leading "•"
// and a blank after it removed, "Untitled" for what is then empty.
std::string LiveChartNameFromEdit(const std::string& text);
// A finished edit of a transparency cell (per cent from 0 to 100).
LayerCellEdit TakeTransparencyCellEdit(TransparencyEntry& entry, LayerPopUpColumn column, const std::string& text);

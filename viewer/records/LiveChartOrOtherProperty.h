#pragma once
// One row of the layer manager: a chart of the page or a drawn object, as the viewer fills
// it and the palette edits it, and the numbered requests the viewer's floating palettes
// send it.
#include <cstddef>
#include <cstdint>
#include <cstring>

struct OpaqueIconRef;

// The requests of the viewer's floating palettes (above all the layer manager). Values are
// fixed: palettes, scripts and the viewer agree on them.
enum NewLayerManagerMessagesConstants : int {
    kLayerSublayersPaletteClosed = 0,
    kLayerVariablesPaletteShown = 1,
    kLayerVariablesPaletteHidden = 2,
    kLayerStatisticsPaletteClosed = 3,
    kLayerObjectStatePaletteHidden = 4,
    kLayerObjectStatePaletteShown = 5,
    kLayerNothing6 = 6,
    kLayerNothing7 = 7,
    kLayerItemEdited = 8,
    kLayerItemEditedSelectObjects = 9,
    kLayerCreateChart = 10,
    kLayerDeleteChart = 11,
    kLayerNothing12 = 12,
    kLayerWidth = 13,
    kLayerHeight = 14,
    kLayerNothing15 = 15,
    kLayerFillTransparency = 16,
    kLayerLineTransparency = 17,
    kLayerAxisTransparency = 18,
    kLayerMarkerTransparency = 19,
    kLayerXBorder = 20,
    kLayerYBorder = 21,
    kLayerRebuildStacking = 22,
    kLayerReorderCharts = 23,
    kLayerAnyChartsGrouped = 24,
    kLayerChartCount = 25,
    kLayerOverlay = 26,
    kLayerJoin = 27,
    kLayerAllAreCharts = 28,
    kLayerOverlayAndJoin = 29,
    kLayerOverlayAndThematicJoin = 30,
    kLayerUnjoin = 31,
};

// What the palette changed before it hands a row back.
enum LayerEditedProperty : int32_t {
    kLayerEditVisible = 0,
    kLayerEditLocked = 1,
    kLayerEditSelected = 2,
    kLayerEditTwoDAxis = 3,
    kLayerEditLegend = 4,
    kLayerEditXZoom = 5,
    kLayerEditActive = 6,
    kLayerEditDeleteChart = 100,
};

// How a row is addressed: a plottable index of the page's stack, or a chart number.
enum LayerRowAddressing : int32_t { kLayerRowPlottable = 0, kLayerRowChart = 1 };

inline constexpr size_t kLayerNameSize = 512;
inline constexpr size_t kLayerWidthSize = 48;
inline constexpr size_t kLayerHeightSize = 51;

struct LiveChartOrOtherProperty {
    uint8_t visible = 0;
    uint8_t locked = 0;
    uint8_t selected = 0;
    uint8_t twoDAxis = 0;        // charts 0/1, or 10 and 20 where the chart cannot take part; objects 255
    uint8_t legend = 0;          // objects 255
    uint8_t xZoom = 0;           // objects 255
    uint8_t active = 0;
    uint8_t itemKind = 0;        // 0 chart, else the object's row kind
    uint8_t usesTwoDAxes = 0;
    char name[kLayerNameSize] = {};
    char width[kLayerWidthSize] = {};
    char height[kLayerHeightSize] = {};
    double fillTransparency = -1.0;   // 1 - opacity; -1 not applicable
    double lineTransparency = -1.0;
    double axisTransparency = -1.0;
    double markerTransparency = -1.0;
    int32_t imageResolution = -1;
    double borderX = 0.0;
    double borderY = 0.0;
    OpaqueIconRef* icon = nullptr;
    int32_t thematicState = 0;        // 0 none, 1 in a group without master, 2 with one
    int32_t addressing = kLayerRowPlottable;
    int32_t chartIndex = 0;
    int32_t editedProperty = kLayerEditVisible;
};

// The selected rows a palette sends with the group requests (24 to 31): zero-based and
// ascending, chart numbers when areChartIndices is 1, else object rows the viewer maps to
// charts. The palette owns the array.
struct LayerChartList {
    long* indices;
    long count;
    long areChartIndices;
};

// Copies text into a field of `size` bytes, cut where a whole UTF-8 character still fits,
// always terminated.
inline void CopyLayerRowText(char* field, size_t size, const char* text)
{
    if (!field || size == 0) return;
    size_t n = text ? std::strlen(text) : 0;
    if (n >= size) {
        n = size - 1;
        // Step back over continuation bytes so the cut never splits a character.
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    if (n) std::memcpy(field, text, n);
    field[n] = 0;
}

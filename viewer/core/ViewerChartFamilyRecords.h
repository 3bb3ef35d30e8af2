#pragma once
// The viewer's records of the chart families' own drawing state.
//
// Plain records the viewer class keeps as members; the class names each under its own
// name (BXGraphicsViewerWindow::DrawingState and so on), so a file that needs only a
// record includes this header instead of the class.
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/RectangleRecords.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"
#include "platform/windows/WindowTypes.h"

#include <cstdint>
#include <vector>

struct GLContextRecord;
class GraphicsPort;
class LinearTrendObject;
struct ObjectParameters;
class PatternMod;
class ShortXYVectorWithDataPointer;
class VoidPointerStack;

namespace viewerrecords {

// The wind rose's speed bins, handed to their dialog as they stand.
struct WindSpeedBinSettings {
    double limits[4] = {};
    long counts[5] = {};
    double steps[5] = {};
    long flags[3] = {};
    char text[256] = {};
};

// What one matrix drawing keeps in the viewer. The axis rectangles (MatrixScatterAxisRectangle*,
// owned) are those of the active chart's last screen drawing; output drawings leave them.
struct MatrixScatterDrawing {
    VoidPointerStack* axisRectangles = nullptr;
    int32_t selectedAxisRectangle = -1;
    ShortXYVectorWithDataPointer* cellHits = nullptr;  // the cell being drawn; the matrix takes it
};

// What one matrix drawing shares between its cells. The selection rectangle is pending
// while its left edge is not -1; the click engine leaves it with the modifier flags.
struct MosaicDrawingState {
    double colourRange[2] = {UNDEFINED_VALUE, UNDEFINED_VALUE};   // observed, expected scale
    int32_t categoryColourOffset = 0;
    double collectedTitles[4] = {UNDEFINED_VALUE, UNDEFINED_VALUE, UNDEFINED_VALUE, UNDEFINED_VALUE};
    longRect selectionRect{-1, -1, -1, -1};
    int32_t addToSelection = 0, removeFromSelection = 0;
    int32_t selectionMade = 0;       // a selection pass ended; a redraw is asked for
    float selectionFloat = 0.0f;
    int32_t beeps = 0;               // cells skipped for an empty table (tests read it)
    // During one matrix drawing: 1 per view row that is selected, read by every tile's
    // bar instead of each cell asking every object again; empty outside a drawing.
    std::vector<uint8_t> selectedRows;
};

// The categorical charts 81 (categories along Y) and 80 (categories along X): their
// screen drawers, the request server of their count table, and the core's inputs
// (values per category, the shown order, form 1 frequency, 2 percent, 3 Pareto, 4 ogive,
// 5 spine, any other the axes only).
struct CategoryHistogramCall {
    double* values = nullptr;
    double* fractions = nullptr;
    char** names = nullptr;
    const int32_t* order = nullptr;
    RGBColor** colours = nullptr;
    long count = 0;
    RGBColor* fillColour = nullptr;
    PatternMod* pattern = nullptr;
    RGBColor* outlineColour = nullptr;
    WindowRef window = nullptr;
    const char* title = "";
    const char* axisText = "";
    GraphicsPort* port = nullptr;
    int form = 0;
    double spacing = 0;
    int labelMode = 1, fillMode = 1;
    ObjectParameters*** objectsPerCategory = nullptr;
    int32_t* counts = nullptr;
    bool vertical = true;
    // The pie variant's picture for print: the bars alone, with neither axes nor an
    // axis description, over 0 to the largest value + 1.
    bool bareBars = false;
};

struct OpenGLContextState {
    int32_t state = 0;
    GLContextRecord* context = nullptr;
    GWorldPtr offscreen = nullptr;
    Rect offscreenBounds{0, 0, 0, 0};
    double reduction[2] = {1.0, 1.0};     // horizontal, vertical
    float outlineColour[4] = {0.0f, 0.0f, 0.0f, 1.0f};   // red, green, blue, opacity
};

// What the scatter's next screen drawing turns into a plot object: a fitted trend line
// or a point (vertical value first), owned here, with the object type it becomes (3:
// none). Never saved in viewer files; freed with the viewer.
struct GasPendingPlotObject {
    GasPendingPlotObject() = default;
    ~GasPendingPlotObject();
    GasPendingPlotObject(const GasPendingPlotObject&) = delete;
    GasPendingPlotObject& operator=(const GasPendingPlotObject&) = delete;
    void DropTrendLine();
    void DropPoint();
    LinearTrendObject* trendLine = nullptr;
    int objectType = 3;
    double* point = nullptr;   // two values: vertical, horizontal
};

}  // namespace viewerrecords

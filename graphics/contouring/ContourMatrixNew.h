#pragma once
// The contour lines of one level at a time over a regular grid (OverflateGrid), handed to a
// GraphicsPort as one polyline per contour and stroked there with the caller's line type
// and, when asked, the level's label written along it.
//
// Grid values are normalised: a node with a value holds (z − z minimum) / (z maximum −
// z minimum) in [0, 1]; a negative node (the charts use −99999) has none, and a contour
// breaks where it reaches one. Levels are in the same units; the real z range serves only
// the label text. Each cell is cut into four triangles by its centre, whose value is the
// mean of the four corners, which settles saddle cells.
//
// The level scan, in order: open contours entering from the bottom row (left to right), the
// right column (upwards), the top row (right to left) and the left column (downwards), each
// followed from the edge where it heads into the grid to its exit; then the closed ones left
// among the interior rows. The walk keeps the higher values on its right (y up). A switch
// pool of one bit per node marks the row edges (low node left, high node right) a contour
// has crossed, so that a closed contour is traced once and ends where it began.
//
// The tracer does not own the port, the grid, the colours or the line type; the pool is
// made and freed per level. A pool that cannot be had skips that level (logged). A start
// that never got a second point is discarded, also when it was the level's last, so that
// the port is left with no stray one-point polyline.
#include "foundation/records/RectangleRecords.h"
#include "platform/core/MacTypes.h"

#include <cstdint>

class GraphicsPort;
class OverflateGrid;

class ContourMatrixNew {
public:
    // The plot's world corners and the real values that normalised 0 and 1 stand for; the
    // two flags say whether lines are stroked and whether contours may be labelled.
    ContourMatrixNew(GraphicsPort* port, double x0, double y0, double x1, double y1, double zMin, double zMax, int drawLines,
                     int labels);
    ~ContourMatrixNew();
    ContourMatrixNew(const ContourMatrixNew&) = delete;
    ContourMatrixNew& operator=(const ContourMatrixNew&) = delete;

    // All contours of one level. The second level (1.08e31 for none) chooses the label's
    // decimals; a null label text formats the label from the level.
    void DoContouringSinglePrec(OverflateGrid& grid, float level, float secondLevel, RGBColor* lineColour, RGBColor* textColour,
                                char* lineType, int labelThisLevel, char* labelText);
    // The same for a level the user listed, with its label text.
    void DoContouringSinglePrecManual(OverflateGrid& grid, float level, char* labelText, RGBColor* lineColour,
                                      RGBColor* textColour, char* lineType, int labelThisLevel);

    // ---- the walk's own steps
    // Sizes the pool for a grid and clears it (0, 0 frees it): 1, or 0 when no memory.
    int NullsettBryterPool(int columns, int rows);
    // Tests and sets a node's bit: 1 when it was set already (0, touching nothing, for a
    // node outside the pool or when there is none).
    int BryterSet(int column, int row);
    int FaaBryter(int column, int row);
    int BryterTheCall1(int column, int row);
    // The crossing of the level on the segment from a point above it to one at or below.
    void Interpolate(float xHigh, float yHigh, float zHigh, float xLow, float yLow, float zLow);
    void FoelgContour(OverflateGrid& grid);
    // 0 starts a polyline at the point, 1 draws to it, 100 finishes.
    void ParsePlottingCommand(float x, float y, int command);

    // The label the next flush writes (for tests).
    const char* CurrentLabel();

    static constexpr float kNoSecondLevel = 1.08e31f;
    // At most 253 bytes of the caller's label: the label drawer pads it with a blank each side.
    static constexpr size_t kLabelBytes = 254;

private:
    void ContourTheLevel(OverflateGrid& grid);
    void Follow(OverflateGrid& grid, int highColumn, int highRow, int lowColumn, int lowRow);
    void FlushPolyline();
    void BuildLabel();

    int polylineOpen = 0;
    int startedPolyline = 0;   // this level started a polyline in the port
    float lastX = -1e20f, lastY = -1e20f;
    GraphicsPort* port = nullptr;
    int startHighColumn = 0, startHighRow = 0, startLowColumn = 0, startLowRow = 0;
    int columns = 0, rows = 0;
    int pen = 0;
    float level = 0;
    float secondLevel = kNoSecondLevel;
    int highColumn = 0, highRow = 0, lowColumn = 0, lowRow = 0;
    float centreX = 0, centreY = 0, centreZ = 0;
    int directionIndex = 0;
    int nextColumn = 0, nextRow = 0, fourthColumn = 0, fourthRow = 0;
    float edgeDx = 0, edgeDy = 0, edgeDz = 0, fraction = 0;
    float crossingX = 0, crossingY = 0;
    int32_t poolByteCount = 0;
    int32_t bitIndex = 0;
    uint8_t unitMask = 1;
    int32_t byteIndex = 0, bitNumber = 0;
    uint8_t* pool = nullptr;
    uint32_t poolLength = 0;
    int bitsPerByte = 8;
    int poolRowWidth = 0;
    double firstCornerX = 0, firstCornerY = 0, secondCornerX = 0, secondCornerY = 0;
    double zMinimum = 0, zMaximum = 1;
    longRect labelArea = {};
    int drawLines = 1;
    int labelsWanted = 0;
    int labelThisLevel = 0;
    RGBColor lineColour = {0, 0, 0};
    RGBColor textColour = {0, 0, 0};
    char* lineType = nullptr;
    char labelText[256] = {};
    char label[256] = {};
    const float* gridZ = nullptr;
    const float* gridX = nullptr;
    const float* gridY = nullptr;
};

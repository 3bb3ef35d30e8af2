/*
 * Traces the contours of one level through a grid and passes them to the port as polylines. A
 * DoContouring call stores the level and its styling in members, and ContourTheLevel then looks
 * for starting edges and has FoelgContour follow the contour from each. The walk goes from cell
 * edge to cell edge; Interpolate computes the crossing points, and ParsePlottingCommand stacks
 * them in the port and has a polyline stroked once it ends. Nearly all state lives in members, so
 * one object works on one level at a time.
 */
#include "graphics/contouring/ContourMatrixNew.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/geometry/SurfaceGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

ContourMatrixNew::ContourMatrixNew(GraphicsPort* p, double x0, double y0, double x1, double y1, double zMin, double zMax,
                                   int lines, int labels)
    : port(p), firstCornerX(x0), firstCornerY(y0), secondCornerX(x1), secondCornerY(y1), zMinimum(zMin), zMaximum(zMax),
      drawLines(lines), labelsWanted(labels)
{
    if (!port) return;
    int h0 = 0, v0 = 0, h1 = 0, v1 = 0;
    port->GetIntegerCoordinates(x0, y0, &h0, &v0);
    port->GetIntegerCoordinates(x1, y1, &h1, &v1);
    labelArea.top = std::min(v0, v1);
    labelArea.bottom = std::max(v0, v1);
    labelArea.left = std::min(h0, h1);
    labelArea.right = std::max(h0, h1);
}

ContourMatrixNew::~ContourMatrixNew()
{
    std::free(pool);
}

int ContourMatrixNew::NullsettBryterPool(int columnCount, int rowCount)
{
    if (columnCount <= 0 || rowCount <= 0) {
        std::free(pool);
        pool = nullptr;
        poolLength = 0;
        poolByteCount = 0;
        return 1;
    }
    // The extra byte holds the bits left over by the division: 7 columns by 3 rows are 21 bits,
    // and 21 / 8 + 1 = 3 bytes.
    const int64_t bytes = (int64_t)columnCount * rowCount / 8 + 1;
    if (bytes > INT32_MAX) return 0;
    if ((uint32_t)bytes != poolLength || !pool) {
        uint8_t* grown = static_cast<uint8_t*>(std::realloc(pool, (size_t)bytes));
        if (!grown) return 0;   // the old pool stays, with its own sizes
        pool = grown;
        poolLength = (uint32_t)bytes;
    }
    poolByteCount = (int32_t)bytes;
    poolRowWidth = columnCount;
    std::memset(pool, 0, poolLength);
    return 1;
}

int ContourMatrixNew::BryterTheCall1(int column, int row)
{
    // The result stays in byteIndex and bitNumber, which BryterSet and FaaBryter read right after
    // the call. With 10 columns, column 3 of row 2 is bit 23, thus byte 2 and bit 7.
    bitIndex = column + row * poolRowWidth;
    byteIndex = bitIndex / bitsPerByte;
    bitNumber = bitIndex % bitsPerByte;
    return byteIndex;
}

int ContourMatrixNew::BryterSet(int column, int row)
{
    BryterTheCall1(column, row);
    if (!pool || byteIndex < 0 || byteIndex >= poolByteCount) return 0;
    const uint8_t bit = (uint8_t)(unitMask << bitNumber);
    if (pool[byteIndex] & bit) return 1;
    pool[byteIndex] |= bit;
    return 0;
}

int ContourMatrixNew::FaaBryter(int column, int row)
{
    BryterTheCall1(column, row);
    if (!pool || byteIndex < 0 || byteIndex >= poolByteCount) return 0;
    return pool[byteIndex] & (uint8_t)(unitMask << bitNumber) ? 1 : 0;
}

void ContourMatrixNew::BuildLabel()
{
    if (labelText[0]) {
        CopyTextWithinSize(label, sizeof label, labelText);
        return;
    }
    const double value = zMinimum + (double)level * (zMaximum - zMinimum);
    if (secondLevel == kNoSecondLevel) {
        realtostr(label, sizeof label, value);
        return;
    }
    const double second = zMinimum + (double)secondLevel * (zMaximum - zMinimum);
    const double s = std::fabs(second - value);
    // The further apart the two levels lie in real units, the fewer decimals. With a range of 0 to
    // 10, levels 0.25 and 0.3 stand for 2.5 and 3, s is about 0.5, and one decimal is used.
    const int decimals = s >= 1 ? 0 : s >= 0.1 ? 1 : s >= 0.01 ? 2 : s >= 0.001 ? 3 : s >= 0.0001 ? 4 : s >= 0.00001 ? 5 : s >= 0.000001 ? 6 : 7;
    char first[256], other[256];
    realtostr(first, sizeof first, value, decimals);
    realtostr(other, sizeof other, second, decimals);
    // Two levels that look alike at those decimals are told apart by the general form.
    if (std::strcmp(first, other) == 0)
        realtostr(label, sizeof label, value);
    else
        CopyTextWithinSize(label, sizeof label, first);
}

const char* ContourMatrixNew::CurrentLabel()
{
    BuildLabel();
    return label;
}

void ContourMatrixNew::FlushPolyline()
{
    const bool labelling = labelsWanted && labelThisLevel;
    if (labelling) BuildLabel();
    if (drawLines && labelling)
        port->DrawPolyLineWithContourLabelIfPossible(label, 1.1, &labelArea, 1, &lineColour, &textColour, lineType);
    else if (drawLines)
        port->DrawPolyLine(lineType);
    else if (labelling)
        port->DrawPolyLineWithContourLabelIfPossible(label, 1.1, &labelArea, 0, &lineColour, &textColour, lineType);
}

void ContourMatrixNew::ParsePlottingCommand(float x, float y, int command)
{
    if (!port) return;
    switch (command) {
    case 1:
        polylineOpen = 1;
        if (x == lastX && y == lastY) return;   // a repeated point is stacked once
        port->StackNewLineNode(x, y);
        lastX = x, lastY = y;
        return;
    case 100:
        if (!polylineOpen) return;
        FlushPolyline();
        port->KillExistingPolyLineSegmentIfAny();
        polylineOpen = 0;
        // This far-off value matches no plotted point, so the next polyline's first drawn-to point
        // is stacked even where it repeats the start.
        lastX = lastY = -1e20f;
        return;
    case 0:
        // The walk announces no end of a contour, so the start of the next one flushes the one
        // before; the last is flushed by command 100 from ContourTheLevel.
        if (polylineOpen) {
            FlushPolyline();
            polylineOpen = 0;
            lastX = lastY = -1e20f;
        }
        // A polyline that never received a second point goes without being drawn.
        port->KillExistingPolyLineSegmentIfAny();
        port->StartStackingLineDrawingCommands(x, y);
        startedPolyline = 1;
        return;
    default:
        return;
    }
}

void ContourMatrixNew::Interpolate(float xHigh, float yHigh, float zHigh, float xLow, float yLow, float zLow)
{
    if (zLow < 0) {
        pen = 0;   // the contour breaks at a node without a value
        return;
    }
    edgeDx = xHigh - xLow;
    edgeDy = yHigh - yLow;
    edgeDz = zHigh - zLow;
    // The share of the way from the high point to the low one: 0.8 and 0.4 at level 0.5 give 0.3 /
    // 0.4 = 0.75. The test on edgeDz avoids dividing by zero.
    fraction = edgeDz > 0 ? (zHigh - level) / edgeDz : 0;
    if (fraction > 1) fraction = 1;
    crossingX = xHigh - fraction * edgeDx;
    crossingY = yHigh - fraction * edgeDy;
    ParsePlottingCommand(crossingX, crossingY, pen);
    pen = 1;
}

void ContourMatrixNew::FoelgContour(OverflateGrid&)
{
    auto value = [this](int c, int r) { return gridZ[c + (int64_t)r * columns]; };
    auto above = [&](int c, int r) { return value(c, r) > level; };
    highColumn = startHighColumn, highRow = startHighRow, lowColumn = startLowColumn, lowRow = startLowRow;
    pen = 0;
    // A contour crosses each edge of the refined grid at most once; values that are not
    // numbers must not make the walk run on beyond that.
    for (int64_t steps = 8 * (int64_t)columns * rows + 8; steps > 0; --steps) {
        // The crossing is plotted before the border and closure tests below, so an open contour
        // reaches the edge of the grid and a closed one gets its final point.
        Interpolate(gridX[highColumn], gridY[highRow], value(highColumn, highRow), gridX[lowColumn], gridY[lowRow],
                    value(lowColumn, lowRow));
        const int dColumn = highColumn - lowColumn, dRow = highRow - lowRow;
        directionIndex = 3 * dRow + dColumn + 4;
        // The cell ahead lies a quarter turn counter-clockwise from the edge's direction.
        const int rColumn = -dRow, rRow = dColumn;
        // Next lies beyond the low corner and fourth beyond the high one, so the corners run high,
        // low, next, fourth around the cell.
        nextColumn = lowColumn + rColumn, nextRow = lowRow + rRow;
        fourthColumn = highColumn + rColumn, fourthRow = highRow + rRow;
        if (nextColumn < 0 || nextColumn >= columns || nextRow < 0 || nextRow >= rows) return;   // the border
        // A closed contour has to cross some row edge with its high node on the right, so testing
        // these edges alone is enough to stop it.
        if (dColumn == 1 && dRow == 0 && BryterSet(highColumn, highRow)) return;   // closed on itself
        centreX = (gridX[highColumn] + gridX[nextColumn]) / 2;
        centreY = (gridY[highRow] + gridY[nextRow]) / 2;
        // One corner of −99999 pulls the mean far below zero, so the centre then counts as a node
        // without a value and the contour breaks there too.
        centreZ = (value(highColumn, highRow) + value(lowColumn, lowRow) + value(nextColumn, nextRow) +
                   value(fourthColumn, fourthRow)) *
                  0.25f;
        const float zHigh = value(highColumn, highRow), zLow = value(lowColumn, lowRow), zNext = value(nextColumn, nextRow),
                    zFourth = value(fourthColumn, fourthRow);
        const float xHigh = gridX[highColumn], yHigh = gridY[highRow], xLow = gridX[lowColumn], yLow = gridY[lowRow];
        const float xNext = gridX[nextColumn], yNext = gridY[nextRow], xFourth = gridX[fourthColumn], yFourth = gridY[fourthRow];
        // A centre above the level belongs with the high corner, so the contour passes between the
        // centre and low, next and fourth in turn until one of the corners is above. High 0.9, low
        // 0.2, next 0.9 and fourth 0.4 have mean 0.6; at level 0.5 the contour leaves between next
        // and low, and the two high corners stay joined.
        if (centreZ > level) {
            Interpolate(centreX, centreY, centreZ, xLow, yLow, zLow);
            if (above(nextColumn, nextRow)) {
                highColumn = nextColumn, highRow = nextRow;
                continue;
            }
            Interpolate(centreX, centreY, centreZ, xNext, yNext, zNext);
            if (above(fourthColumn, fourthRow)) {
                highColumn = fourthColumn, highRow = fourthRow;
                lowColumn = nextColumn, lowRow = nextRow;
                continue;
            }
            Interpolate(centreX, centreY, centreZ, xFourth, yFourth, zFourth);
            lowColumn = fourthColumn, lowRow = fourthRow;
        } else {
            // Here the centre is on the low side and the contour bends round the high corner. The
            // same corners at level 0.65 lead it out between high and fourth, which separates the
            // two high corners.
            Interpolate(xHigh, yHigh, zHigh, centreX, centreY, centreZ);
            if (!above(fourthColumn, fourthRow)) {
                lowColumn = fourthColumn, lowRow = fourthRow;
                continue;
            }
            Interpolate(xFourth, yFourth, zFourth, centreX, centreY, centreZ);
            if (!above(nextColumn, nextRow)) {
                highColumn = fourthColumn, highRow = fourthRow;
                lowColumn = nextColumn, lowRow = nextRow;
                continue;
            }
            Interpolate(xNext, yNext, zNext, centreX, centreY, centreZ);
            highColumn = nextColumn, highRow = nextRow;
        }
    }
    SendCharMessage("ContourMatrixNew: a contour walk did not end; stopped at level", (double)level);
}

void ContourMatrixNew::Follow(OverflateGrid& grid, int hc, int hr, int lc, int lr)
{
    startHighColumn = hc, startHighRow = hr, startLowColumn = lc, startLowRow = lr;
    FoelgContour(grid);
}

void ContourMatrixNew::ContourTheLevel(OverflateGrid& grid)
{
    polylineOpen = 0;
    startedPolyline = 0;
    columns = grid.nx;
    rows = grid.ny;
    gridZ = grid.z, gridX = grid.x, gridY = grid.y;
    if (!port || columns <= 0 || rows <= 0 || !gridZ || !gridX || !gridY) return;
    if (!NullsettBryterPool(columns, rows)) {
        SendCharMessage("ContourMatrixNew: no memory for the switch pool of a grid of", (long)columns, (long)rows);
        return;
    }
    // A node exactly on the level counts as low, here and in the walk, so the scan and the walk
    // agree on which edges are crossed.
    auto above = [&](int c, int r) { return gridZ[c + (int64_t)r * columns] > level; };
    // The border passes take only edges whose high and low nodes lie so that the walk turns
    // inwards. Where a contour leaves, the order is reversed, so an open contour is not started
    // again from its exit.
    for (int c = 1; c < columns; ++c)
        if (above(c, 0) && !above(c - 1, 0)) Follow(grid, c, 0, c - 1, 0);
    for (int r = 1; r < rows; ++r)
        if (above(columns - 1, r) && !above(columns - 1, r - 1)) Follow(grid, columns - 1, r, columns - 1, r - 1);
    for (int c = columns - 2; c >= 0; --c)
        if (above(c, rows - 1) && !above(c + 1, rows - 1)) Follow(grid, c, rows - 1, c + 1, rows - 1);
    for (int r = rows - 2; r >= 0; --r)
        if (above(0, r) && !above(0, r + 1)) Follow(grid, 0, r, 0, r + 1);
    // The border passes must come first, since their walks mark the interior edges they cross.
    // FaaBryter only looks: setting the bit here would make FoelgContour take the contour for
    // closed at its first step.
    for (int r = 1; r < rows - 1; ++r)
        for (int c = 1; c < columns; ++c)
            if (above(c, r) && !above(c - 1, r) && !FaaBryter(c, r)) Follow(grid, c, r, c - 1, r);
    NullsettBryterPool(0, 0);
    if (polylineOpen)
        ParsePlottingCommand(0, 0, 100);
    else if (startedPolyline)
        port->KillExistingPolyLineSegmentIfAny();   // a last start that got no second point
}

void ContourMatrixNew::DoContouringSinglePrec(OverflateGrid& grid, float levelValue, float second, RGBColor* line,
                                              RGBColor* text, char* type, int labelLevel, char* caption)
{
    // Cleared first so that a caption from an earlier level does not stay on this one. A null
    // colour, by contrast, keeps the colour used before.
    labelText[0] = 0;
    if (caption) CopyTextWithinSize(labelText, kLabelBytes, caption);
    lineType = type;
    labelThisLevel = labelLevel;
    if (line) lineColour = *line;
    if (text) textColour = *text;
    level = levelValue;
    secondLevel = second;
    ContourTheLevel(grid);
}

void ContourMatrixNew::DoContouringSinglePrecManual(OverflateGrid& grid, float levelValue, char* caption, RGBColor* line,
                                                    RGBColor* text, char* type, int labelLevel)
{
    DoContouringSinglePrec(grid, levelValue, kNoSecondLevel, line, text, type, labelLevel, caption);
}

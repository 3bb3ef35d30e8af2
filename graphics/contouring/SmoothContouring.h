#pragma once
// Smooth contouring of a rectangular grid of doubles through the bicubic patch engine
// (BicubicPatchEngine.h), in three classes:
//   Contour_Stuff              draws, inside its constructor, the bands between the levels
//                              k / 255 (every level step-th k of 0 … 255) as filled polygons,
//                              the contour curves as lines, or both; fills from the
//                              application's Z-map palette or in shades of one base colour;
//   New_SmoothContour_Class    the same, a level step of 0 taking every k;
//   Tarno_2_SmoothContour_Class places the grid between two world corners and draws one
//                              level per ContourThisLevel call, joining the pieces the engine
//                              traces cell by cell into polylines stroked in the port's pen.
//
// The grid is the caller's nx rows of ny values (row i along x, element j along y), read
// from 1 through the engine's accessor and never changed; the caller's row pointers are never
// moved. Tarno_2_SmoothContour_Class owns the array of row pointers from construction on and
// frees it (not the rows) when deleted, as its callers expect. Colour numbers beyond the
// palette's 256 entries take entry 255. A grid whose values span no more than 1e-25 gives
// "@ Too little diff" and no drawing.
#include "graphics/contouring/BicubicPatchEngine.h"
#include "platform/core/MacTypes.h"

#include <cstdint>

class GraphicsPort;
class VoidPointerStack;

struct XYRangeRect {
    double left, right, bottom, top;
};

// Contour_Stuff and New_SmoothContour_Class: one body, the level step rule apart.
class SmoothContourFrontEnd {
public:
    static constexpr bool kWholeCells = true;
    static constexpr bool kRecordsCells = false;

    int Entry_Puppe(double** grid, long leadingRows, long rows, long columns, long pass);
    void DrawThePolygon(double* x, double* y, long count, long code, int asLine, long first);
    void DO_fop(double* x, double* y, long* codes, long band);
    void DO_fup(double* x, double* y);
    void DO_Klara(long* codes);
    bool QuadPending() const { return quadPending != 0; }
    // The fill of a colour number: its Z-map palette entry, or the base colour's shade.
    RGBColor FillColour(long code) const;
    // The levels k / 255 of every step-th k (a step below 1 taking every k) and the codes:
    // k for the levels, then 1, 2, … onwards for the band above the top. Answers the count.
    static long LevelsAndCodes(int step, double* levels, long* codes);
    long QuadBand() const { return quadBand; }
    void RecordCell(long, long, double, double, double, double) {}

    // The engine's operations, as the Parts name them.
    void Contour_Method1_a(double* x, long nx, double* y, long ny, double** z, long leadingRows, double* levels, long* codes,
                           long levelCount, int pass);
    void Trip(double* cx, double* cy, double* cz, double* czx, double* czy, double* czxy, double* levels, long* codes,
              long levelCount, int pass, long sideCount);
    double Evaluator_1(double t) { return engine.Evaluator_1(t); }
    double Evaluator_Second(double a, double b, double fa, double fb, double tolerance)
    {
        return engine.Evaluator_Second(a, b, fa, fb, tolerance);
    }

    int32_t minimumRow = 1, minimumColumn = 1, maximumRow = 1, maximumColumn = 1;
    double minimum = 0, maximum = 0;
    int32_t quadPending = 0;
    int32_t quadBand = 0;
    double quadX[5] = {}, quadY[5] = {};
    int32_t levelStep = 1;
    GraphicsPort* port = nullptr;
    RGBColor baseColour = {0, 0, 0};
    uint8_t baseColourGiven = 0;
    uint8_t linesInPaletteColours = 0;
    // Set when a pass reached the engine's bound on trace work (BicubicPatchEngine.h): the
    // drawing then lacks some of the curves and bands of the cells where it was reached.
    bool workLimitReached = false;

protected:
    SmoothContourFrontEnd(double** grid, long rows, long columns, RGBColor* base, GraphicsPort* port, int levelStep,
                          RGBColor* lineColour, int mode);
    ~SmoothContourFrontEnd() = default;

private:
    void FillWaitingQuad(long* codes);

    BicubicPatchEngine<SmoothContourFrontEnd> engine{this, 0.02, true};
};

class Contour_Stuff : public SmoothContourFrontEnd {
public:
    // mode 0 fills, 1 draws the lines in their palette colours, any other fills then draws
    // the lines in the line colour. A level step below 1 takes every level (0 would divide
    // by zero), so the two front ends now draw alike.
    Contour_Stuff(double** grid, long rows, long columns, RGBColor* baseColour, GraphicsPort* port, int levelStep,
                  RGBColor* lineColour, int mode)
        : SmoothContourFrontEnd(grid, rows, columns, baseColour, port, levelStep, lineColour, mode)
    {
    }
    ~Contour_Stuff() = default;
};

class New_SmoothContour_Class : public SmoothContourFrontEnd {
public:
    // As Contour_Stuff; a level step of 0 takes every level.
    New_SmoothContour_Class(double** grid, long rows, long columns, RGBColor* baseColour, GraphicsPort* port, int levelStep,
                            RGBColor* lineColour, int mode)
        : SmoothContourFrontEnd(grid, rows, columns, baseColour, port, levelStep, lineColour, mode)
    {
    }
    ~New_SmoothContour_Class() = default;
};

// A point of a polyline under construction.
struct SubPolygonPoint {
    double x, y;
};

// One polyline under construction: the cells and sides of its two ends and its points.
struct SubPolygon {
    int32_t startCellX, startCellY;
    int32_t endCellX, endCellY;
    VoidPointerStack* points;   // SubPolygonPoint records, owned
    uint8_t startSide, endSide; // 1 left, 2 right, 3 bottom, 4 top
};

class Tarno_2_SmoothContour_Class {
public:
    static constexpr bool kWholeCells = false;
    static constexpr bool kRecordsCells = true;

    // Node (1, 1) at (firstX, firstY) and node (rows, columns) at (lastX, lastY). The object
    // takes the array of row pointers (made with new[]) and frees it when deleted.
    Tarno_2_SmoothContour_Class(double** grid, long rows, long columns, double firstX, double firstY, double lastX, double lastY,
                                GraphicsPort* port);
    ~Tarno_2_SmoothContour_Class();
    Tarno_2_SmoothContour_Class(const Tarno_2_SmoothContour_Class&) = delete;
    Tarno_2_SmoothContour_Class& operator=(const Tarno_2_SmoothContour_Class&) = delete;

    void Start_Bulk_Contouring(double** grid, long rows, long columns);
    // The contour lines of one level, each polyline stroked in the port's pen.
    void ContourThisLevel(double level, char*, char*);
    void DrawThePolygon(double* x, double* y, long count, long code, int asLine, long first);
    double GetDistForCon(SubPolygon* polyline, double x, double y, int atEnd);
    void RecordCell(long i, long j, double left, double right, double bottom, double top);

    int AnySecondAction(SubPolygon*, SubPolygon*) { return 0; }
    int CurrentLeftAgainstLeftAndCurrentTopAgainstBottomA1(SubPolygon*, SubPolygon*, XYRangeRect*, XYRangeRect*) { return 0; }
    int CurrentLeftAgainstLeftAndCurrentBottomAgainstTopA2(SubPolygon*, SubPolygon*, XYRangeRect*, XYRangeRect*) { return 0; }
    int CurrentLeftAgainstRightAndCurrentTopAgainstBottomB1(SubPolygon*, SubPolygon*, XYRangeRect*, XYRangeRect*) { return 0; }
    int CurrentLeftAgainstRightAndCurrentBottomAgainstTopB2(SubPolygon*, SubPolygon*, XYRangeRect*, XYRangeRect*) { return 0; }
    int CurrentRightAgainstRightAndCurrentTopAgainstBottomC1(SubPolygon*, SubPolygon*, XYRangeRect*, XYRangeRect*) { return 0; }
    int CurrentRightAgainstRightAndCurrentBottomAgainstTopC2(SubPolygon*, SubPolygon*, XYRangeRect*, XYRangeRect*) { return 0; }
    int CurrentRightAgainstLeftAndCurrentTopAgainstBottomD1(SubPolygon*, SubPolygon*, XYRangeRect*, XYRangeRect*) { return 0; }
    int CurrentRightAgainstLeftAndCurrentBottomAgainstTopD2(SubPolygon*, SubPolygon*, XYRangeRect*, XYRangeRect*) { return 0; }
    int CurrentTopAgainstTopAndCurrentLeftAgainstRightE1(SubPolygon*, SubPolygon*, XYRangeRect*, XYRangeRect*) { return 0; }
    int CurrentTopAgainstTopAndCurrentRightAgainstLeftE2(SubPolygon*, SubPolygon*, XYRangeRect*, XYRangeRect*) { return 0; }
    int CurrentTopAgainstBottomAndCurrentLeftAgainstRightF1(SubPolygon*, SubPolygon*, XYRangeRect*, XYRangeRect*) { return 0; }
    int CurrentTopAgainstBottomAndCurrentRightAgainstLeftF2(SubPolygon*, SubPolygon*, XYRangeRect*, XYRangeRect*) { return 0; }
    int CurrentBottomAgainstBottomAndCurrentLeftAgainstRightG1(SubPolygon*, SubPolygon*, XYRangeRect*, XYRangeRect*) { return 0; }
    int CurrentBottomAgainstBottomAndCurrentRightAgainstLeftG2(SubPolygon*, SubPolygon*, XYRangeRect*, XYRangeRect*) { return 0; }
    int CurrentBottomAgainstTopAndCurrentLeftAgainstRightH1(SubPolygon*, SubPolygon*, XYRangeRect*, XYRangeRect*) { return 0; }
    int CurrentBottomAgainstTopAndCurrentRightAgainstLeftH2(SubPolygon*, SubPolygon*, XYRangeRect*, XYRangeRect*) { return 0; }

    void Contour_Method1_a(double* x, long nx, double* y, long ny, double** z, double* levels, long* codes, long levelCount,
                           int pass);
    void Do_Interpolate_Rectangle(double* cx, double* cy, double* cz, double* czx, double* czy, double* czxy, double* levels,
                                  long* codes, long levelCount, int pass, long sideCount);
    double Evaluator_1(double t) { return engine.Evaluator_1(t); }
    double Evaluator_Second(double a, double b, double fa, double fb, double tolerance)
    {
        return engine.Evaluator_Second(a, b, fa, fb, tolerance);
    }

    // Frees the polylines of the level being drawn without drawing them.
    void ReleasePieces();

    int32_t minimumRow = 1, minimumColumn = 1, maximumRow = 1, maximumColumn = 1;
    double minimum = 0, maximum = 0;
    double** grid = nullptr;
    int32_t rows = 0, columns = 0;
    GraphicsPort* port = nullptr;
    double* xCoordinates = nullptr;
    double* yCoordinates = nullptr;
    double firstX = 0, firstY = 0, lastX = 0, lastY = 0;
    int32_t cellX = 0, cellY = 0;
    double cellLeft = 0, cellRight = 0, cellBottom = 0, cellTop = 0;
    VoidPointerStack* pieces = nullptr;
    // Set when a level reached the engine's bound on trace work (BicubicPatchEngine.h).
    bool workLimitReached = false;

private:
    bool rangeUsable = false;
    BicubicPatchEngine<Tarno_2_SmoothContour_Class> engine{this, 1e-32, false};
};

// The value range of a grid read from 1 (columns outer, rows inner, ties keep the first):
// false, with "@ Too little diff" in the log, when it spans no more than 1e-25.
bool SmoothGridValueRange(double** grid, long rows, long columns, int32_t* minRow, int32_t* minColumn, int32_t* maxRow,
                          int32_t* maxColumn, double* minimum, double* maximum);

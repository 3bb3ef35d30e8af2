#pragma once
// A simple generator of iso lines over a regular matrix: for evenly spaced levels between
// the matrix minimum and maximum, one crossing point per visited cell, the points of each
// level ordered by their angle around the position of the maximum (so it suits closed lines
// around one peak), then either written to the error log or drawn as one open polyline per
// level with the port's current pen.
//
// The matrix is nx row pointers of ny doubles each: z[i][j] is row i (along x, spacing dx)
// and column j (along y, spacing dy); for crossings z[i][j] stands at ((i + 0.5) dx,
// (j + 0.5) dy). Columns 0 … ny − 2 and rows 0 … nx − 3 are visited (the last row pair is
// not). A constant matrix or one of fewer than 4 values gives nothing. Allocation failures
// shorten the lists with one line in the error log; nothing is reported to the caller.
class GraphicsPort;

struct Isoline_XY {
    double x, y;
};

struct Isoline_XYpairs {
    double x, y;
    Isoline_XYpairs* next;
};

struct Isoline_Isolines {
    double value;
    Isoline_XYpairs* head;
    Isoline_Isolines* next;
};

struct QUE_NODE {
    Isoline_XYpairs* pairs;
    QUE_NODE* next;
};

struct QUE {
    QUE_NODE* head;
    QUE_NODE* tail;
};

// Levels in 20 steps, written to the error log.
void IsoContourLinesGenerate(double** z, long nx, long ny, double dx, double dy);
// Levels in 10 steps, drawn.
void IsoContourLinesGenerateAndPlot(double** z, long nx, long ny, double dx, double dy, GraphicsPort* port);

double BX_ISO_ZMIN(double** z, long nx, long ny, double dx, double dy, Isoline_XY* where);
double BX_ISO_ZMAX(double** z, long nx, long ny, double dx, double dy, Isoline_XY* where);
// The levels from zmin by step while not above zmax, ascending; null when none.
Isoline_Isolines* GetIsoValues(double zmin, double zmax, double step, double* running);
void GetIsoLines(Isoline_Isolines* levels, double** z, long nx, long ny, double dx, double dy, Isoline_XY centre);
void GetAnIsoLine(Isoline_Isolines* level, double** z, long nx, long ny, double dx, double dy);
Isoline_XY IsoPosition(double level, double** z, long i, long j, double dx, double dy);
Isoline_XY IsoPositionI(double level, double** z, long i, long j, double dx, double dy);
Isoline_XY IsoPositionJ(double level, double** z, long i, long j, double dx, double dy);
Isoline_XYpairs* AllocPair();
// Counter-clockwise (y up) from straight below the centre.
void SortAnIsoLine(Isoline_XYpairs** head, Isoline_XY centre);
int OutOfOrder(const Isoline_XYpairs* a, const Isoline_XYpairs* b, Isoline_XY centre);
// −1 below right, 0 the centre, 1 right and above, 2 above and left, 3 left and below.
int GetQuadrant(double dx, double dy);
void PlotIsoLines(Isoline_Isolines* levels, GraphicsPort* port);
void LoadIsoLines(Isoline_Isolines* levels);
void Enque(QUE* queue, Isoline_XYpairs* pairs);
void Deque(QUE* queue, Isoline_XYpairs** pairs);
int IsEmpty(QUE queue);
void LoopAnIsoLine(Isoline_XYpairs** head);
void FreePairs(Isoline_XYpairs* pairs);
void FreeIsoLines(Isoline_Isolines* levels);

#pragma once
// The octant basis gridder: every node of an OverflateGrid is estimated from the scattered
// points of a BufferFieldForXYZData by the nearest point in each of eight 45° sectors
// (octants) around it, averaged with inverse squared distance weights. It does not
// extrapolate: a node farther than the stop distance from every point, or with half the
// circle (four neighbouring octants) empty while its nearest point lies beyond the edge
// distance, gets the undefined z.
//
// One node per call, so that a caller may report progress between calls; the settings and
// the run state are module-wide (below), and points are bucketed by nearest node in the one
// global Locator: runs must never overlap. Octant of an offset (dx, dy): 4 when dy < 0, plus
// 2 when dx < 0, plus 1 when |dy| > |dx|; counter-clockwise from +x they run 0, 1, 3, 2, 6,
// 7, 5, 4. A run needs at least 3 points and a grid of at least one node; otherwise the grid
// is not written.
class OverflateGrid;
class BufferFieldForXYZData;

namespace OctantBasisGridder {
// Settings, kept between runs.
extern float ScanStopRatio;        // a ring side stops beyond this × the closest squared distance
extern int PercentDensityRatio;
extern float DensityStopRatio;     // search diameters beyond which the search stops and a node is refused
extern int PercentEdgeFactor;
extern float EdgeSenseFactor;      // search diameters within which a node needs no octant test
extern float UndefinedZ;
extern int nSample;                // only every nSample-th point is indexed

// The run state.
extern int NumXcoords, NumYcoords, TotalGridPoints, NumDataPoints;
extern float xGridMin, xGridMax, yGridMin, yGridMax;
extern float Radius, Diameter, DiameterSq, xyStopDistSq, EdgeSenseDistSq;
extern int xIndex, yIndex, NumberDone, TotalRange, TotalShells, NoFound;
extern float ClosestSquared;
extern int PointInOctant[8];
extern float PointDistSquared[8];
}  // namespace OctantBasisGridder

// A whole run: 0.
int EnBasisMatBehandler(OverflateGrid& grid, BufferFieldForXYZData& points);
void EnBasisMatBehandlerInit(OverflateGrid& grid, BufferFieldForXYZData& points);
// The next node: 1 while nodes remain, 0 after the last (the locator is then emptied) or
// when there is nothing to grid.
int EnBasisMatBehandlerPoint(OverflateGrid& grid, BufferFieldForXYZData& points);
// The nearest node of a point: 0 when it lies farther outside the grid than the stop distance.
int LocateGridX(int& ix, int& iy, float x, float y, OverflateGrid& grid);
// Examines the points filed under node (ix, iy) for the current node.
void CreateContourSegementnew(int ix, int iy, BufferFieldForXYZData& points, OverflateGrid& grid);
// The acceptance test of the current node: 1 accept, 0 refuse.
int IncludeGridPoint();

int EnBasisMatBehandlerPercentDone();
int EnBasisMatBehandlerBandWidth();
int EnBasisMatBehandlerPercentShell();

// Each setter returns the previous value.
int EnkeltMatSetup1DataEval();
int EnkeltMatSetup1DataEval(int ratio);       // clamped to [1, 100]
int TheTetthetsForhold();
int TheTetthetsForhold(int percent);          // clamped to [1, 10000]
int MatKantForholdsEval();
int MatKantForholdsEval(int percent);         // clamped to [1, 10000]
float EnBasisMatBehandlerUndefinedZ();
float EnBasisMatBehandlerUndefinedZ(float z);
long EnBasisMatBehandlerSample();
long EnBasisMatBehandlerSample(long every);   // values ≤ 0 become 1

#pragma once
// Stereographics: the geometric engine of the structural charts (stereogram scatter,
// contoured stereogram, rose and lineament diagrams). A chart drawer builds one over the
// two data arrays of its drawing, draws the net and the figures through a GraphicsPort and
// deletes it when the drawing ends; it is never kept or saved.
//
// Conventions:
// - World: the net's primitive circle is the unit circle on the origin, x east (right),
//   y north (up); the caller sets the port's world (the charts use -1.2 .. 1.2).
// - Azimuth: degrees clockwise from north; colatitude: degrees from the vertical (0 at the
//   centre of the net, 90 on the primitive). The lower hemisphere seen from above.
// - A direction (a, c) plots at R(c)·(sin a, cos a), R(c) = √2·sin(c/2) equal-area,
//   tan(c/2) equal-angle.
// - Degrees become radians three ways, kept apart because the charts' results depend on
//   them to the last digits: × 0.01745329252 (one-vector form, the meridional aspect),
//   × 0.00277777778 × 2π (the two-vector conversions, the nets) and /180 × π (roses).
//
// Ownership: the caller's arrays are borrowed and rewritten in place (radians on
// construction, projected x and y after ExecuteProjections, which is called at most once);
// the plane arrays are owned. Results that cannot be computed hold UNDEFINED_VALUE.
//
// Stages of a stereogram drawing: two-vector constructor (conversion and statistics) →
// SetProjectionType → net and figures in azimuth/colatitude space (best-fit plane,
// eigenvectors) → ExecuteProjections → the data read back as x, y → destructor.
#include "foundation/records/RectangleRecords.h"
#include "platform/core/MacTypes.h"

#include <cstdint>
#include <vector>

class GraphicsPort;
class SymbolMod;
class FlagMap;
class RGBColMod;
class PatternMod;
struct ObjectParameters;
struct StructAxisProperty;
class SearchableBxNamedObjectList;

typedef int32_t ProjectionType;
inline constexpr ProjectionType kEqualAreaProjection = 0;
inline constexpr ProjectionType kEqualAngleProjection = 1;

// The data kinds of the two-vector form: what the first (P) and second (Q) value of a pair
// are. 0 and 1: trend and plunge of a line (1 also turns the mean azimuth by 90°);
// 2: strike and dip, the dip optionally carrying a quadrant code (101-199 N, 201-299 S,
// 301-399 E, 401-499 W, 500 and above no letter); 3: strike and dip, dipping 90° clockwise
// of the strike; 4: dip direction and dip. Kinds 2 to 4 plot the plane's pole.
enum StereoDataKind : int32_t {
    kStereoLineKind0 = 0,
    kStereoLineTrendPlunge = 1,
    kStereoStrikeQuadrantDip = 2,
    kStereoStrikeDipRight = 3,
    kStereoDipDirectionDip = 4,
};

// The radians of a pair in the plotting form (colatitude 0 .. π/2) and in the statistics
// form (a negative plunge, or a coded dip above 90, keeps a negative colatitude). Pure
// functions: the two constructors apply them to every pair.
void Stereo_TransformInternalRepStrikeAndDipToRadians(int kind, double first, double second, double* azimuth,
                                                      double* colatitude);
void Stereo_TransformInternalRepStrikeAndDipToRadiansHonorNegativeDips(int kind, double first, double second,
                                                                       double* azimuth, double* colatitude);
// The projected radius of a colatitude in radians.
double StereoProjectedRadius(ProjectionType type, double colatitude);

// The counting intervals a rose can have (they divide 180, so axial data double onto
// whole sectors); any other interval counts as 10.
int UsableRoseCountingInterval(int degrees);
// The rose sector of an azimuth in degrees: trunc((A + 0.01) / interval), so a value on a
// boundary belongs to the upper sector; 360 (and what rounds onto it) folds into sector 0;
// −1 for a value that lands in no sector.
int RoseSectorOfAzimuth(double degrees, int interval);

// The counting of the density contours: over data 1 … total (azimuth and colatitude in
// radians, the reflected copies after the n data), every node (row 1 … rows, column
// 1 … columns) of grid gets the percentage of the n data within the 1 % counting circle,
// tapered over half a grid step. The grid's entries are added to, not cleared.
void CountStereogramDensity(const double* az, const double* col, long total, long n, double* const* grid, int rows,
                            int columns);

class Stereographics {
public:
    // One-vector form (roses, lineaments): azimuths in degrees, missing values taken as 0,
    // turned into radians in place. *ok 1.
    Stereographics(double* values, long n, int* ok);
    // Two-vector form (stereograms): *kindAndOk is the data kind on entry, the success
    // flag on return. The pairs are converted in place and, with statistics, the
    // orientation statistics computed. A drawing that shows none of them (no table, no
    // best-fit plane) leaves them out, their sums over every pair with them: then the
    // eigen analysis is not valid and the stereogram's annotation makes no list.
    Stereographics(double* first, double* second, long n, int* kindAndOk, bool statistics = true);
    ~Stereographics();
    Stereographics(const Stereographics&) = delete;
    Stereographics& operator=(const Stereographics&) = delete;

    // ---- settings
    void SetProjectionType(ProjectionType type) { projectionType = type; }
    // Any interval but 5, 10, 15, 20, 30 and 45 is stored as 10.
    void SetCountingInterval(int degrees) { countingInterval = UsableRoseCountingInterval(degrees); }
    void ProvidingPointerToTheCharArrayWhichDefinesTheCountourLineType(char* mask) { contourLineType = mask; }

    // ---- projection: firstValues and secondValues become x and y; answers n.
    int ExecuteProjections();
    double* GetPointerToPlaneStrikeDegrees() { return planeStrikeDegrees; }
    double* GetPointerToPlaneDipDegreesToRight() { return planeDipDegreesToRight; }
    longRect* GetPointerToDeviceCircleRect() { return &deviceCircleRect; }

    // ---- meridional (equatorial) aspect, degrees in, world units out
    void SetCentralLongAndLatDegrees(double longitude, double latitude);
    void XYFromLongLat(double longitude, double latitude, double* x, double* y);

    // ---- nets
    void DrawEqualAreaNet(GraphicsPort* port, StructAxisProperty* settings);
    void DrawEqualAngleNet(GraphicsPort* port, StructAxisProperty* settings);
    void DrawPolarEqualAreaNet(GraphicsPort* port, StructAxisProperty* settings);
    void DrawPolarEqualAngleNet(GraphicsPort* port, StructAxisProperty* settings);
    void DrawPolarRays(GraphicsPort* port, StructAxisProperty* settings);
    void DrawPolarRaysUpperHalfCircle(GraphicsPort* port, StructAxisProperty* settings);
    void DrawMainCircleOnly(GraphicsPort* port, StructAxisProperty* settings);

    // ---- planes: strike and meridian longitude (90 − dip) in degrees
    void DrawPlaneProjection(GraphicsPort* port, double strike, double meridian, RGBColor* colour);
    void DrawBestFitPlane(GraphicsPort* port, RGBColor* colour);
    // The plane of strike meanAzimuth and meridian meanColatitude, in the port's current
    // drawing mode (no axis-drawn mode around it); no chart draws it.
    void DrawMeanPlane(GraphicsPort* port, RGBColor* colour);

    // ---- orientation statistics and eigenvectors
    void Calculate3DStatistics();
    void DrawEigenVectors(GraphicsPort* port, SymbolMod* marker);
    // 1 when the eigen analysis gave results; a failed decomposition leaves every eigen
    // result, the best-fit plane included, at UNDEFINED_VALUE, and nothing is drawn of it.
    int EigenAnalysisIsValid() const { return eigenAnalysisValid; }

    // ---- roses and lineaments (one-vector form). The marquee is in port pixels, its left
    // −1 when there is none; it is tested only when chartIndex equals activeChartIndex and
    // objects is given, and then *selectionTested becomes 1. fillColour or fillPattern is
    // null. The spare arguments are not read.
    int GetMaxCountForRoseDiagram(int axial);
    // The fill of a sector's selected share: the application's selected-object colour, which
    // the chart's drawer hands in (black when it hands none).
    RGBColor roseSelectionColour{0, 0, 0};
    void DrawRoseDiagram(GraphicsPort* port, StructAxisProperty* settings, RGBColor* outlineColour, long penWidth,
                         RGBColMod* fillColour, PatternMod* fillPattern, int axial, RGBColor* spareColour,
                         ObjectParameters** objects, long chartIndex, long activeChartIndex, longRect* marquee,
                         int* selectionTested, int subtract, int extend);
    void DrawRoseDiagramUpperhalf(GraphicsPort* port, StructAxisProperty* settings, RGBColor* outlineColour,
                                  long penWidth, RGBColMod* fillColour, PatternMod* fillPattern, int axial,
                                  RGBColor* spareColour, ObjectParameters** objects, long chartIndex,
                                  long activeChartIndex, longRect* marquee, int* selectionTested, int subtract,
                                  int extend);
    void DrawLineamentDiagramDiagram(GraphicsPort* port, StructAxisProperty* settings, RGBColor* colour, int spare,
                                     int axial, RGBColor* spareColour);
    void DrawLineamentDiagramDiagramUpperHalf(GraphicsPort* port, StructAxisProperty* settings, RGBColor* colour,
                                              int spare, RGBColor* spareColour);
    void DrawLineamentDiagramDiagramMeanDirection(GraphicsPort* port, StructAxisProperty* settings, RGBColor* colour,
                                                  int show, int axial, RGBColor* spareColour);
    void DrawLineamentDiagramDiagramUpperHalfMeanDirection(GraphicsPort* port, StructAxisProperty* settings,
                                                           RGBColor* colour, int show, RGBColor* spareColour);
    // ---- the frame, labels, north arrow and primitive, and the result table's lines (a new
    // list the caller owns; null when it cannot be made, the frame drawn all the same).
    // roseList 0: projection, counts and eigen analysis (null when the statistics were left
    // out); otherwise counts, maximum (when
    // maxCount >= 0), mean direction and circular variance, the counting interval (unless
    // hideInterval) and names[0]. The upper-half list sets byte slot 0 to 1 when the
    // printed mean axis lies in the hidden half.
    SearchableBxNamedObjectList* DrawCircleWithAnnotation(GraphicsPort* port, StructAxisProperty* settings,
                                                          int roseList, long maxCount, char** names, int orientation,
                                                          int contourIntervalPercent, int hideInterval);
    SearchableBxNamedObjectList* DrawUpperHalfCircleWithAnnotation(GraphicsPort* port, StructAxisProperty* settings,
                                                                   int spare, long maxCount, char** names,
                                                                   int orientation, int hideInterval);

    // ---- density contours (two-vector form, before ExecuteProjections): the number of
    // levels drawn, 0 for none, for an interval not above 0 and when memory fails. Level k
    // in palette[k mod 256], or every level in contourColour when singleColour is set or
    // there is no palette; labels (the level's value, at each contour's middle) when
    // labelContours is set. settings and reserved are not read.
    int DrawContouredStructureDiagram(GraphicsPort* port, StructAxisProperty* settings, double contourInterval,
                                      int labelContours, int reserved, RGBColor* palette, int singleColour,
                                      RGBColor* contourColour, RGBColor* labelColour);
    // Node (row 1 … 91, column 1 … 361) of the last counting: percent of the data per 1 % of
    // the hemisphere; 0 without a grid or outside it.
    double GetDensityNode(int row, int column) const
    {
        return densityGrid && row >= 1 && row <= gridRows && column >= 1 && column <= gridColumns
                   ? densityGrid[row][column]
                   : 0;
    }

    // Geometric degrees; both undefined without data.
    double GetMeanDirection() const { return meanDirection; }
    double GetCircularVariance() const { return circularVariance; }

    // ---- read-only views of the results, for the annotation and the tests
    ProjectionType GetProjectionType() const { return projectionType; }
    int GetCountingInterval() const { return countingInterval; }
    long GetValueCount() const { return valueCount; }
    int GetDataKind() const { return dataKind; }
    double GetSphericalVariance() const { return sphericalVariance; }
    double GetMeanAzimuth() const { return meanAzimuth; }
    double GetMeanColatitude() const { return meanColatitude; }
    double GetBestFitPlaneStrike() const { return bestFitPlaneStrike; }
    double GetBestFitPlaneMeridian() const { return bestFitPlaneMeridian; }
    const double* GetEigenvalueFractions() const { return eigenvalueFractions; }
    const double* GetEigenvalueLogRatios() const { return eigenvalueLogRatios; }
    const double (*GetEigenvectorRows() const)[3] { return eigenvectorRows; }
    const double* GetEigenvectorTrends() const { return eigenvectorTrends; }
    const double* GetEigenvectorPlunges() const { return eigenvectorPlunges; }
    // The 16-bit colour of eigenvector marker k (0 to 2): red, green or blue, paler for a
    // weaker eigenvalue.
    RGBColor EigenvectorMarkerColour(int k) const;

private:
    // The polyline of one meridian (longitude fixed) or one parallel (latitude fixed),
    // −90 to 90 in steps of 1°.
    void TraceMeridian(GraphicsPort* port, double longitude);
    void TraceParallel(GraphicsPort* port, double latitude);
    void DrawMeridionalNet(GraphicsPort* port, StructAxisProperty* settings);
    void DrawPolarNet(GraphicsPort* port, StructAxisProperty* settings);
    void DrawRaysBetween(GraphicsPort* port, double innerRadius, bool upperHalfOnly);
    void DrawRose(GraphicsPort* port, StructAxisProperty* settings, RGBColor* outlineColour, long penWidth,
                  RGBColMod* fillColour, PatternMod* fillPattern, bool axial, bool upperHalf,
                  ObjectParameters** objects, bool testMarquee, longRect* marquee, int subtract, int extend);
    // The mean-direction arrows in the current pen: one, or two opposite ones for axial
    // data on the full circle; the upper half turns the arrow into its half.
    void DrawMeanDirectionArrows(GraphicsPort* port, bool opposite, bool upperHalf);
    void DrawArrowToGeometricAngle(GraphicsPort* port, double geometricDegrees);
    void RecordTheNetRectangle(GraphicsPort* port);
    void FreeTheContourGrid();
    int MakeTheContourGrid();
    void CountTheDensityGrid(const double* az, const double* col, long total, long n);
    struct CountedEdge {
        int row, column, type;
    };
    std::vector<CountedEdge> EdgesWithCounts();
    int TraceTheLevel(GraphicsPort* port, double level, int labelContours, RGBColMod* colour,
                      const std::vector<CountedEdge>& edges);
    void Stereo_DO_CONTOUR(GraphicsPort* port, int row, int column, int edgeType, int spare, double* xs, double* ys,
                           long capacity, int labelContours, RGBColMod* colour);
    int NHFIND(int row, int column, int edgeType);
    void NHSET(int row, int column, int edgeType, int on);
    void PLOTX(GraphicsPort* port, double x, double y, int command);
    // The start of every annotated net: the port in axis mode and the net's rectangle
    // recorded; true, with the outer ring's pen and colour taken, when the ring is drawn.
    bool BeginTheAnnotation(GraphicsPort* port, StructAxisProperty* settings);
    void FinishTheAnnotation(GraphicsPort* port);
    SearchableBxNamedObjectList* MakeStereogramList(int contourIntervalPercent);
    SearchableBxNamedObjectList* MakeRoseList(long maxCount, char** names, int orientation, int hideInterval,
                                              bool upperHalf);

    longRect deviceCircleRect = {0, 0, 0, 0};
    ProjectionType projectionType = kEqualAreaProjection;
    int32_t countingInterval = 5;
    int32_t valueCount = 0;
    double* firstValues = nullptr;
    double* secondValues = nullptr;
    double netRadius = 1.0;
    double currentContourLevel = 0;
    double* planeStrikeDegrees = nullptr;
    double* planeDipDegreesToRight = nullptr;
    double** densityGrid = nullptr;
    FlagMap* rowCrossingMap = nullptr;
    FlagMap* columnCrossingMap = nullptr;
    // The edges marked in the two maps now: the scan for a level's next contour stops once
    // its contours have cleared them all.
    long markedEdges = 0;
    int32_t gridRows = 91;
    int32_t gridColumns = 361;
    double centralLongitude = 0;
    double cosCentralLatitude = 1;
    double sinCentralLatitude = 0;
    double meanDirection = 0;
    double circularVariance = 0;
    double sphericalVariance = 0;
    double meanAzimuth = 0;
    double meanColatitude = 0;
    double bestFitPlaneStrike = 0;
    double bestFitPlaneMeridian = 0;
    double eigenvalueFractions[3] = {0, 0, 0};
    double eigenvalueLogRatios[3] = {0, 0, 0};
    double eigenvectorRows[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    double eigenvectorTrends[3] = {0, 0, 0};
    double eigenvectorPlunges[3] = {0, 0, 0};
    RGBColor contourLabelColour = {0, 0, 0};
    int32_t dataKind = 0;
    char* contourLineType = nullptr;
    int eigenAnalysisValid = 0;
    bool statisticsComputed = false;
};

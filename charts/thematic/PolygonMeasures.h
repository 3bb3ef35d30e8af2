#pragma once
// The merge of polygon names and row texts that every per-polygon measure is made by, and
// the small helpers the thematic maps share.
#include "foundation/records/RectangleRecords.h"
#include "platform/core/MacTypes.h"

#include <cstdint>
#include <functional>
#include <vector>

struct ChartContext;
class DefinedDataArraysForPoly;
class GraphicsPort;
class PlainPolygon;
struct ObjectParameters;

namespace thematic {

// Both lists sorted (byte order, or ignoring case and style tokens), equal texts in their
// own order; then one pass: a row whose text equals a polygon's name goes to the first
// polygon of that name in sorted order.
class NameWalk {
public:
    // false when there are no polygons or no memory; the step is called once per match.
    bool Run(char** rowTexts, long n, char** names, long k, bool ignoreCase,
             const std::function<void(long polygon, long row)>& step);
    // For each later polygon of a name already met (compared as the walk compares), from the
    // first one of that name.
    void ShareWithinNames(const std::function<void(long from, long to)>& copy) const;
    // The rows the walk gave this polygon.
    long RowsOf(long polygon) const;

private:
    std::vector<int32_t> polygonOrder;
    std::vector<long> rowsOf;
    char** polygonNames = nullptr;
    bool caseIgnored = false;
};

// The names of the polygons of the column pairs (pairs[2 i] the X column of polygon i) in the
// chart's data view: each X column's name up to its first underscore not leading it ("" for
// a column the view lacks). The caller frees them with DeletePolygonNameList; null without
// pairs or memory.
char** CreatePolygonNamelistFromPolygonXYLongList(ChartContext& context, long* pairs, long k);
void DeletePolygonNameList(char** names, long k);
// Statistic 1-9 (sum, minimum, maximum, mean, median, standard deviation, standard error,
// first, last) of the kept values: sum 0 and all else undefined without values.
double StatisticOfValues(std::vector<double>& values, int statistic);

// The per-polygon measures over the rows whose texts name the polygons (rows naming none are
// passed over; polygons of one name share their measure): the rows, their share of all n
// rows in percent, the selected rows, the selected rows' share of the polygon's rows, a
// statistic of the rows' values, the first row's colour (white without one, or for a
// statistic outside 1 to 8), the first row and its index.
void FillInNumberOfPointsByCat(char** rowTexts, ObjectParameters** rows, long n, char** names, double* out, long k);
void FillInNumberOfPointsPercentOfTotalByCat(char** rowTexts, ObjectParameters** rows, long n, char** names,
                                             double* out, long k);
void FillInNumberOfSelectedPointsByCat(char** rowTexts, ObjectParameters** rows, long n, char** names, double* out,
                                       long k);
void FillInNumberOfSelectedPointsPercentageByCat(char** rowTexts, ObjectParameters** rows, long n, char** names,
                                                 double* out, long k);
void FillInValuesByCat(char** rowTexts, double* rowValues, long n, char** names, double* out, long k, int statistic);
void FillInColorValuesByCat(char** rowTexts, ObjectParameters** rows, long n, char** names, RGBColor* out, long k,
                            int statistic);
void FillInPolygonsObjectParameters(char** rowTexts, ObjectParameters** rows, int32_t* rowIndex, long n, char** names,
                                    ObjectParameters** outRows, long* outRowIndex, long k);
// A hit spreads over the run of equal names from *position in the sorted order; *position
// moves to the run's last. The second does it for every run.
void UnifyAllPolSelectionsStartingAtGivenIndexAndMoveIndexToLast(long* position, char** names, char* hitFlags,
                                                                 int32_t* sortedIndex, long k);
void EnsureThePloSelectionListIsUnifiedTowardsAllPolygonsWithTheSameName(char** names, char* hitFlags,
                                                                        int32_t* sortedIndex, long k);
// The rows naming a hit polygon selected (toggled with option); the others cleared, or left
// with shift.
void SelectPointsAccordingToSelectedPolygons(char** rowTexts, ObjectParameters** rows, long n, char** names,
                                             char* hitFlags, long k, int shift, int option);
// Per polygon 1 when the lasso (or the rectangle, in pixels) touches it within the world
// window; a click or small marquee inside nested polygons keeps the innermost. The caller
// deletes[] the flags; null without polygons or memory.
char* DoThematicMappingPolygonIntersectedEtcStuff(PlainPolygon* lasso, longRect* rectangle, double xMin, double xMax,
                                                  double yMin, double yMax, DefinedDataArraysForPoly* polygons, long k,
                                                  GraphicsPort* port);

}  // namespace thematic

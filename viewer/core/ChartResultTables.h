#pragma once
// The result tables that histogram, categorical histogram, Bland-Altman, vector and
// structural charts put on the page when the user asks for them. Each builder takes what
// the viewer's member would read from the viewer (the chart drawer's arrays and lists,
// the request, the X variable's number format, the structural axis font, whether the
// loaded chart is the active one) and answers the finished table, which the caller owns
// and queues, or null when nothing is to be queued (no request, or no table could be
// made). The builders only format what the drawers computed.
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "platform/core/MacTypes.h"

#include <cstdint>

class BXTableObjects;
class VoidPointerStack;
class SearchableBxNamedObjectList;

// One bin of a histogram; the second variable's three values are read only when the bin
// stack names a second variable (its second attached pointer).
struct HistogramBinRecord {
    double binStart;
    double binEnd;
    double frequency;
    double percentage;
    double cumulative;
    double frequency2;
    double percentage2;
    double cumulative2;
};

struct CategoryRecord {
    double frequency;
    double percentage;
    double cumulative;
    char* text;
};

struct BlandAltmanPairRecord {
    double method1;
    double method2;
    double average;
    double difference;
};

// Records of the worksheet queue that have no result table: the chart allocates each with
// malloc (texts too) and the viewer's idle maker frees them. The Voronoi and point records
// carry a copy of the row's parameters, since the row may be gone by the idle tick.
struct VoronoiAreaRecord {
    ObjectParameters parameters;
    char* rowName;
    double x, y, area, percentOfTotal;
};

struct FryPointRecord {
    double x, y;
};

// One selected polygon of a polygon map: its category colour (black outside the colour
// kind), its name (owned), its representative point and its value (undefined when none).
struct PolygonResultRecord {
    RGBColor colour;
    char* name;
    double x, y, value;
};

// One polygon's frequency (x and y undefined) or one point with the polygon it lies in, of a
// points-in-polygon map. The names are owned copies; a point's parameters are a copy (held
// when hasParameters is 1), since its row may be gone by the idle tick.
struct PointInPolygonRecord {
    ObjectParameters parameters;
    int32_t hasParameters;
    char* polygonName;
    char* pointName;
    double x, y, value;
};

// The grid of a gridding chart: size, range and the chart's four codes; -1 and the undefined
// value when unset. The queue's entry is an array of one column of doubles per grid column.
struct PendingGridDescription {
    int32_t columns = -1, rows = -1;
    double xMin = UNDEFINED_VALUE, xMax = UNDEFINED_VALUE, yMin = UNDEFINED_VALUE, yMax = UNDEFINED_VALUE;
    int32_t codes[4] = {-1, -1, -1, -1};
};

// The number format of the loaded chart's X variable.
struct ResultTableNumberFormat {
    int exponential;   // non-zero: exponential form
    int decimals;
};

// The font of the loaded chart's structural axis record.
struct ResultTableFont {
    const char* family;
    int size;
    int style;   // BXFontStyle code
    RGBColor colour;
};

// Chart types 11 and 12. bins: HistogramBinRecord pointers; attached pointer 0 is the
// variable's name, 1 the second variable's name or null.
BXTableObjects* BuildTheTableForUnivariateHist(int request, VoidPointerStack* bins, const ResultTableNumberFormat& format);
// Chart types 80 and 81. categories: CategoryRecord pointers.
BXTableObjects* BuildTheTableForCategoricalHist(int request, VoidPointerStack* categories);
// Chart type 78. pairs: BlandAltmanPairRecord pointers.
BXTableObjects* BuildTheTableForBlandAndAltman(int request, VoidPointerStack* pairs, const ResultTableNumberFormat& format);
// Chart types 45 and 46: one row per entry name of the list.
BXTableObjects* BuildTheTableXYScatterVector(int request, SearchableBxNamedObjectList* lines);
// Chart types 21, 22, 23 and 47 (any other type gives a table without cells).
BXTableObjects* BuildTheTableForThisStructDia(int request, SearchableBxNamedObjectList* texts, long chartType,
                                             int loadedChartIsActive, const ResultTableFont& font);

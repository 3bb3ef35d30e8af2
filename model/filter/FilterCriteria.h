#pragma once
// Filter conditions and polygon regions. A FilterCriterium compares one variable's value
// with a number or a text, or tests whether a row's point lies inside a RegionForFilter:
// a named polygon drawn on a chart of two variables. Regions are owned by the
// application's region list; criteria only point at them.
//
// Stored forms (integers signed 32-bit, doubles IEEE 754 64-bit, texts without
// terminator after their length):
// - per-user region and criterion records through a platform reference number, in the
//   machine's byte order (the per-user files are named per machine kind);
// - the "Region" block of viewer files through the tagged block handler;
// - the "<Region>" record of older viewer files (read only).
// Every reader checks each length and count against the bytes the file still holds.
#include <cstddef>
#include <cstdint>

class BxFile_Handler;
class FileObject;
class GraphicsPort;
class PlainPolygon;
class RegionForFilter;

// Criterion types.
enum { kCriteriumVariable = 0, kCriteriumRegion = 1, kCriteriumUndefined = 2 };
// Value types.
enum { kCriteriumValueText = 0, kCriteriumValueNumber = 1, kCriteriumValueUndefined = 2, kCriteriumValueDateText = 3 };
// Actions: 1..6 value ==, !=, >, <, >=, <=; 7..12 the same joined by OR; 13 inside,
// 14 outside, 15 inside joined by OR, 16 outside joined by OR.
enum {
    kFilterEqual = 1, kFilterNotEqual = 2, kFilterGreater = 3, kFilterLess = 4, kFilterGreaterOrEqual = 5,
    kFilterLessOrEqual = 6, kFilterOrEqual = 7, kFilterOrLessOrEqual = 12, kFilterIncludes = 13,
    kFilterExcludes = 14, kFilterOrIncludes = 15, kFilterOrExcludes = 16
};

// The size the unsized criterion reader assumes for the caller's region-name buffer.
inline constexpr size_t kRegionNameBufferSize = 256;

class FilterCriterium {
public:
    FilterCriterium();
    // Reads one criterion record at the file's current place. The region's name goes into
    // the caller's buffer (empty when none) for the caller to resolve. ok 0 on a short
    // file, a length beyond the bytes left, a region name that does not fit, or a
    // criterion type outside 0..2, an action outside 1..16 or a value type outside 0..3;
    // a failed transfer also logs and closes the file. The unsized form assumes
    // kRegionNameBufferSize bytes.
    FilterCriterium(int refNum, char* regionName, size_t regionNameSize, int* ok);
    FilterCriterium(int refNum, char* regionName, int* ok);
    ~FilterCriterium();
    FilterCriterium(const FilterCriterium&) = delete;
    FilterCriterium& operator=(const FilterCriterium&) = delete;

    int GetCriteriumType() const { return criteriumType; }
    void SetFilterAction(int action) { filterAction = action; }
    int GetFilterAction() const { return filterAction; }
    void SetFilterActive(uint8_t on) { active = on; }
    int IsFilterActive() const { return active != 0; }
    int GetValueType() const { return valueType; }
    char* GetPointerToTextValue() { return textValue; }
    RegionForFilter* GetPointerToRegion() { return region; }
    // The numeric value for value type 1; the undefined value for every other value type.
    double GetDFPValue() const;
    // The region's name for a region criterion, the variable name for a variable one.
    char* GetPointerToname();

    // kind 1: number, value 0; kind 2: date/time/angle text, value 0; other: text "Undefined".
    int DefineCriteriumAsVariable(const char* name, int kind);
    int DefineCriteriumAsregion(RegionForFilter* region);
    int DefineCriteriumAsRegionDoNotTouchAction(RegionForFilter* region);
    int SetTextValue(const char* text);
    int SetDFPValue(double value);

    int WriteTheSucker(int refNum);
    // The same record with the region's name given (for a criterion read but not yet bound
    // to its region).
    int WriteTheSucker(int refNum, const char* regionName);

private:
    int ReplaceText(const char* text);
    int ReadRecord(int refNum, char* regionName, size_t regionNameSize);

    char* variableName = nullptr;
    int32_t criteriumType = kCriteriumUndefined;
    uint8_t active = 0;
    int32_t filterAction = kFilterEqual;
    int32_t valueType = kCriteriumValueUndefined;
    char* textValue = nullptr;
    double numericValue;
    RegionForFilter* region = nullptr;
};

class RegionForFilter {
public:
    // Adopts the polygon; copies each given name (an empty name becomes "NoName", a null
    // one stays null). ok 1 when every given variable name was copied. The region's own
    // name, here, from a file or renamed, is kept to the kRegionNameBufferSize - 1 bytes a
    // criterion's reader takes back, cut at a character boundary.
    RegionForFilter(const char* name, PlainPolygon* polygon, const char* xName, const char* yName,
                    const char* zName, int* ok);
    // The per-user record at the file's current place.
    RegionForFilter(int refNum, int* ok);
    // A "Region" block.
    RegionForFilter(BxFile_Handler* handler, int* ok);
    // A "<Region>" record of an older viewer file at *position, advanced past it.
    RegionForFilter(FileObject* file, long* position, int* ok);
    ~RegionForFilter();
    RegionForFilter(const RegionForFilter&) = delete;
    RegionForFilter& operator=(const RegionForFilter&) = delete;

    char* GetPointerToName() { return name; }
    char* GetPointerToXVariable() { return xVariable; }
    char* GetPointerToYVariable() { return yVariable; }
    PlainPolygon* GetPolygon() { return polygon; }
    void GetUnits(int32_t* xType, int32_t* yType, int32_t* xUnit, int32_t* yUnit) const;
    int ChangeName(const char* text);
    int ChangeXVariableName(const char* text);
    int ChangeYVariableName(const char* text);

    // 1 when the point lies inside the polygon (even-odd rule); 0 without a polygon or for
    // an undefined coordinate.
    int IsInside(double x, double y);
    // Outlines the polygon in the port's world coordinates when the chart shows the
    // region's two variables (mirrored when they are swapped); never on three-variable
    // charts or for fewer than 4 points. The caller sets pen and colour.
    void DrawTheFilterIfVariablesMatch(GraphicsPort* port, const char* xName, const char* yName,
                                       const char* zName);

    int SaveTheRegion(int refNum);
    int SaveTheRegion(BxFile_Handler* handler);
    // Same X and Y variables (ignoring case and style tokens) and the same points.
    int IsThisRegionIdentical(RegionForFilter* other);

private:
    int32_t xUnitType = 0;
    int32_t yUnitType = 0;
    int32_t xUnit = 0;
    int32_t yUnit = 0;
    PlainPolygon* polygon = nullptr;
    char* xVariable = nullptr;
    char* yVariable = nullptr;
    char* zVariable = nullptr;
    char* name = nullptr;
    // The outline's bounding box, made on the first inside test: a point beyond it is
    // outside without walking the edges.
    int boxMade = 0;
    double boxLeft = 0, boxRight = 0, boxBottom = 0, boxTop = 0;
};

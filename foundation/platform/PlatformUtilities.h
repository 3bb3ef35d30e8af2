#pragma once
// Small system-facing helpers that need no display: tests of the running system version,
// the two standard fault reports of the error log, the triangulation record's reset and
// release, and the default look of a regression line with its confidence belt.
#include "platform/core/MacTypes.h"
#include "platform/files/Files.h"

#include <cstdint>

// 1 when the system version in the runtime flag record is at least 10.2, 10.3 or 10.4.
int IsOSVersionJaguarOrHigher();
int IsOSVersionPantherOrHigher();
int IsOSVersionTigerOrHigher();

// Gives the file the creator code unless it has it already or its information cannot
// be read; a failed write is logged.
void EnsureThisCreatorForThisFile(const FSSpec* spec, OSType creator);

// Fault reports; each returns 0 so that a caller can return the report as its failure.
// As separate log entries: "Error in ", place, " Could not ", action, " Code: ", the code
// and "#".
int RETURNZERO(const char* place, const char* action, long code);
// As separate log entries: message, " Code: ", the code and "#".
int RETURNZERO(const char* message, long code);
// As separate log entries: "Memory Allocation Error occurred in: " and place.
int MemoryError(const char* place);

// The input and output record of the triangulator. The lists are taken from the C
// allocator (malloc) by whoever fills them and released with free.
struct BX_Tri_Communication {
    double* pointlist;              // x and y of each point, interleaved
    double* pointattributelist;
    int* pointmarkerlist;
    int numberofpoints;
    int numberofpointattributes;
    int* trianglelist;              // corner indices, numberofcorners per triangle
    double* triangleattributelist;
    double* trianglearealist;
    int* neighborlist;
    int numberoftriangles;
    int numberofcorners;
    int numberoftriangleattributes;
    int* segmentlist;
    int* segmentmarkerlist;
    int numberofsegments;
    double* holelist;
    int numberofholes;
    double* regionlist;
    int numberofregions;
    int* edgelist;
    int* edgemarkerlist;
    double* normlist;
    int numberofedges;
};
// Sets every list and count to zero.
void InitializeBX_Tri_Communication(BX_Tri_Communication* record);
// Frees every list the record holds (whatever its count says) and zeroes the lists and
// counts; the record itself is not freed.
void EmptyBX_Tri_Communication(BX_Tri_Communication* record);

// The look of a fitted curve and its confidence belt.
struct GeneralLineAndConfidenceBeltProperty {
    RGBColor lineColor;
    int32_t linePenThickness;
    int32_t lineType;               // 1-based index into the application's line types
    int32_t beltPenThickness;
    int32_t beltLineType;
    RGBColor secondColor;
    RGBColor beltFillColor;
    uint8_t drawBelt;               // with the properties defined: draw the belt when set
    uint8_t propertiesDefined;      // 0: the chart's own curve-fit settings apply
    uint8_t colorDefined;           // set alone: only the line colour is taken from here
};
// Black lines of thickness 255 and line type 1, a light grey belt fill, nothing defined.
void InitializeGeneralLineAndConfidenceBeltProperty(GeneralLineAndConfidenceBeltProperty* property);

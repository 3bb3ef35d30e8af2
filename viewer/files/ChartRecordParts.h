#pragma once
// Pieces the chart pane record's writer and reader share inside viewer/files: the leaf lists
// of its series tables and option values, the record of the variable-specific depot, and the
// bounds every reader checks counts against.
#include "viewer/files/LeafStream.h"

#include <cstdint>

class BXGraphicsViewerWindow;
class SearchableBxNamedObjectList;
struct TheViewersSwapSpace;
struct ManualContourAttributesForMatrix;

// One entry of a chart's variable-specific depot (its histogram-bin and datum settings for
// one variable, or the Z filter of matrix contours): malloc'ed, freed with free() by the
// chart's storage.
struct VariableSpecificParametersUsedInvariablSpecificDepot {
    double binStart;
    double binStep;
    double values[6];         // the first: the datum value of bar and column charts
    int32_t binSwitch;
    int32_t integers[2];
    uint8_t bytes[2];         // the first: the datum switch
};
// The values of a new entry: undefined doubles, switch 0, integers -1, bytes 0.
void InitVariableSpecificDepotEntry(VariableSpecificParametersUsedInvariablSpecificDepot* entry);

// Blocks "B1" to "B14_Markers" and the contour attributes (items 2 to 5 of the record).
int ChartSeriesTables(LeafStream& s, TheViewersSwapSpace* chart, int16_t (*markers)[256], char* markerText);
// Block "TheManualContourAttributesForMatrix".
int ManualContourBlock(LeafStream& s, ManualContourAttributesForMatrix* record);
// A plain named-object list: written as it is (none fails); read, it replaces *list.
int ChartNamedList(LeafStream& s, SearchableBxNamedObjectList** list);
// Named leaves "B15" to "B18" (items 6 to 9).
int ChartOptionValues(LeafStream& s, TheViewersSwapSpace* chart);

// A count read from a file is trusted only when it is not negative and `count` items of
// at least `itemBytes` bytes each can still follow in the file.
int CountFitsTheFile(BxFile_Handler* file, int64_t count, int64_t itemBytes);

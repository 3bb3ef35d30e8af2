#pragma once
// Pieces the chart pane record's writer and reader share inside viewer/files: the leaf lists
// of its series tables and option values, the record of the variable-specific depot, and the
// bounds every reader checks counts against.
#include "viewer/files/LeafStream.h"
#include "viewer/files/ViewerFileRecords.h"

#include <cstdint>
#include <vector>

class BXVirtualDataBase;
class RegionForFilter;
class SearchableBxNamedObjectList;
class ViewerDocumentFiles;
struct TheViewersSwapSpace;
struct ManualContourAttributesForMatrix;
struct ViewerChartMirrors;

// What the chart pane record's walk reads into and writes from: a chart's state and its
// mirrors, in the layout of the file. Writing the loaded chart of a viewer (`window` set),
// the regions and the error bars come from the application's store and the chart's view;
// otherwise (`record` set) from the record, as read.
struct ChartPaneParts {
    TheViewersSwapSpace& chart;
    ViewerChartMirrors& mirrors;
    ViewerFileLayout layout;
    ViewerDocumentFiles* window = nullptr;
    ViewerChartRecord* record = nullptr;
};
// Block "Swap_Attributes" with the chart's 64-bit id: 1 or 0.
int WriteChartPaneRecord(BxFile_Handler* file, ChartPaneParts& parts, uint64_t id);
// Reads block "Swap_Attributes" over a record made by NewViewerChartRecord: 1 or 0.
int ReadChartPaneRecord(BxFile_Handler* file, const ViewerFileLayout& layout, ViewerChartRecord* record);
// Maps the variable numbers the chart was saved with, through the names of its variables
// then, onto the view's variables (case-insensitive; -1 for a name the view lacks).
void RemapTheStoredVariables(TheViewersSwapSpace& chart, SearchableBxNamedObjectList* names, BXVirtualDataBase* view,
                             const ViewerFileLayout& layout);

// The feature blocks of the record (ChartFeatureBlocks.cpp); each answers 1 or 0.
int SaveThePlotTemplateRecords(BxFile_Handler* file, TheViewersSwapSpace& chart);
int Read_ThePlotTemplateRecords(BxFile_Handler* file, TheViewersSwapSpace& chart);
int SaveRegions(BxFile_Handler* file, const std::vector<RegionForFilter*>& regions);
int ReadRegions(BxFile_Handler* file, std::vector<RegionForFilter*>* regions);
int SaveErrorBarSettings(BxFile_Handler* file, uint8_t slot, const std::vector<ViewerErrorBarEntry>& entries);
int ReadErrorBarSettings(BxFile_Handler* file, uint8_t* slot, std::vector<ViewerErrorBarEntry>* entries);
int WriteTheStratigraphyDiagram(BxFile_Handler* file, TheViewersSwapSpace& chart);
int ReadTheStratigraphyDiagram(BxFile_Handler* file, TheViewersSwapSpace& chart);
int SaveTheMatrixScatterAxisDefinitions(BxFile_Handler* file, TheViewersSwapSpace& chart);
int ReadTheMatrixScatterAxisDefinitions(BxFile_Handler* file, TheViewersSwapSpace& chart);
int SaveTheClusterAxisParameters(BxFile_Handler* file, TheViewersSwapSpace& chart);
int LoadTheClusterAxisParameters(BxFile_Handler* file, TheViewersSwapSpace& chart);
int SaveTheDepotOf_DFP_longs_colors(BxFile_Handler* file, ViewerChartMirrors& mirrors);
int LoadTheDepotOf_DFP_longs_colors(BxFile_Handler* file, ViewerChartMirrors& mirrors);
int SavePieLabelDepot(BxFile_Handler* file, ViewerChartMirrors& mirrors);
int LoadPieLabelDepot(BxFile_Handler* file, ViewerChartMirrors& mirrors);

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

#pragma once
// A viewer file as records: everything the reader takes from the bytes, before any window,
// port or drawing exists, and what a viewer's window is then built from.
//
// Reading trusts nothing: every block is required by name, leaf type and exact count in the
// order the writer wrote it, every count is checked against the bytes left before anything
// is made for it, and the first thing wrong ends the read with its description in `error`.
// What needs the desktop (resolving the aliases of data sources, opening their worksheets
// and databases, the data views and pipelines of the charts, the application's region store
// and colour themes) is left to the building of the window; the records keep what the file
// says about them.
//
// The records own what they hold: page objects, chart states and their storage. Writing
// them back gives the file the viewer's own writer gives for the same viewer, so records
// read, written and read again are the same records.
#include "viewer/core/ViewerStateRecords.h"

#include "foundation/numeric/Compaction.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class BxFile_Handler;
class RegionForFilter;
class VoidPointerStack;

// The layout a viewer file was written in, told by its header text: "BX_BX_MAC_0008" (what
// this system writes) or "BX_BX_MAC_2008", whose chart records store fewer chart families.
struct ViewerFileLayout {
    int32_t ViewerFileIs2008Kind = 0;          // 1 for "BX_BX_MAC_2008"
    int32_t StoredChartFamilyCount = 9;        // chart-family columns of palette memories (5)
    int32_t StoredFamilySelectionCount = 8;    // per-family chart-type selection bytes (5)
    int32_t lastPaletteID = 110;               // the chart type whose memory ends the table at first (83)
    static ViewerFileLayout Of2008Kind(bool of2008)
    {
        return of2008 ? ViewerFileLayout{1, 5, 5, 83} : ViewerFileLayout{};
    }
};

// Chart groups: each a list of the 64-bit ids of its member charts.
using ViewerChartGroups = std::vector<std::vector<uint64_t>>;

// Block "Viewer_Globals 2.0".
struct ViewerGlobalsRecord {
    bool hasPageFormat = false;
    std::vector<uint8_t> pageFormat;           // the flattened page format, never empty when present
    Rect contentBounds{};                      // the window's bounds at save time (16-bit)
    longRect printableArea{};                  // the page area the charts were measured in
    int32_t settings[5] = {};                  // as stored: setting 5, 2, 3, 4, 5 again
    double doubles[9] = {};                    // four sub- and superscript numbers, five chart-size ones
    int32_t chartSize = 0;
    // The default axis records of new charts; owned, made as a new viewer makes them.
    ViewerFactoryAxisRecords factory;
    char subscriptText[128] = {};
    uint8_t localMarkers = 0;
    int32_t grid[9] = {};
    RGBColor gridColours[2] = {};
    double gridNumbers[2] = {};
    ViewerChartGroups groups;
    uint8_t themed = 0;
    std::string themeName;                     // when themed is 1
    bool hasMagnification = false;             // files of older builds end at the first mark
    int32_t magnification[3] = {};             // value, horizontal and vertical scroll

    ViewerGlobalsRecord() = default;
    ~ViewerGlobalsRecord();
    ViewerGlobalsRecord(const ViewerGlobalsRecord&) = delete;
    ViewerGlobalsRecord& operator=(const ViewerGlobalsRecord&) = delete;
};

// Block "Virtual_DB": the data sources of one chart as the file names them.
struct ViewerDataSourcesRecord {
    std::vector<std::vector<uint8_t>> worksheetAliases;   // alias records, none empty
    std::vector<std::vector<uint8_t>> databaseAliases;
    std::vector<std::string> variables;                   // the chart's variables when saved
    size_t AliasCount() const { return worksheetAliases.size() + databaseAliases.size(); }
};

// One error-bar entry of a chart, in file order (a later entry of a name replaces an
// earlier one when the chart's list is built).
struct ViewerErrorBarEntry {
    std::string name;
    ErrorBarSettingsForAVariable settings{};
};

// Block "Swap_Attributes": the whole stored state of one chart. `chart` and `mirrors` hold
// what the file gives over the defaults of a new chart; their storage is the record's.
struct ViewerChartRecord {
    uint64_t id = 0;
    TheViewersSwapSpace* chart = nullptr;      // owned with its dynamic storage
    ViewerChartMirrors mirrors;                // pointers owned
    // The chart's "Errorbars" block.
    uint8_t errorBarSlot = 0;
    std::vector<ViewerErrorBarEntry> errorBars;
    // The chart's "Regions" block; owned.
    std::vector<RegionForFilter*> regions;
    // The data source block the chart draws from (its position among the page's sources).
    int32_t sources = -1;
    // The cluster block of the extension chain could not be read (the chain went on).
    bool damagedCluster = false;

    ViewerChartRecord();
    ~ViewerChartRecord();
    ViewerChartRecord(const ViewerChartRecord&) = delete;
    ViewerChartRecord& operator=(const ViewerChartRecord&) = delete;
    bool Made() const { return chart != nullptr; }
};

// Block "Viewer_Page 2.0".
struct ViewerPageRecord {
    std::string name;
    int32_t activePane = 0;
    longRect printableArea{};
    std::vector<ViewerDataSourcesRecord> sources;
    // The page's objects in z-order, chart anchors among them (BXOtherPlotObjects made
    // without a window, owned); group and anchor members still stand as positions.
    VoidPointerStack* objects = nullptr;
    // The charts, in the order of their anchors among the objects.
    std::vector<std::unique_ptr<ViewerChartRecord>> charts;
    bool hasGroups = false;
    ViewerChartGroups groups;

    ViewerPageRecord();
    ~ViewerPageRecord();
    ViewerPageRecord(const ViewerPageRecord&) = delete;
    ViewerPageRecord& operator=(const ViewerPageRecord&) = delete;
};

struct ViewerFileRecords {
    ViewerFileLayout layout;
    ViewerGlobalsRecord globals;
    std::vector<std::unique_ptr<ViewerPageRecord>> pages;
};

// Reads a whole viewer file. 1 with the records filled; 0 with `error` saying what was wrong
// (the records then hold what was read so far and free it when they go).
int ReadViewerFileRecords(const uint8_t* bytes, size_t size, ViewerFileRecords* records, std::string* error);
// Writes records as a viewer file of the current layout; 1 with the file's bytes.
int WriteViewerFileRecords(ViewerFileRecords* records, std::vector<uint8_t>* bytes);

// The blocks, for the viewer's own reader and writer: each answers 1 or 0.
int ReadViewerGlobalsBlock(BxFile_Handler* file, ViewerGlobalsRecord* globals);
int WriteViewerGlobalsBlock(BxFile_Handler* file, const ViewerGlobalsRecord& globals,
                            const ViewerFactoryAxisRecords& factory);
int ReadViewerGroupsBlock(BxFile_Handler* file, ViewerChartGroups* groups);
int WriteViewerGroupsBlock(BxFile_Handler* file, const ViewerChartGroups& groups);
// Makes the default axis records of a new viewer from the application's; 0 when one
// cannot be made.
int MakeTheViewersFactoryAxisRecords(ViewerFactoryAxisRecords* factory);
void DeleteTheViewersFactoryAxisRecords(ViewerFactoryAxisRecords* factory);
// A chart record with the state a new chart has before its stored state is read over it.
std::unique_ptr<ViewerChartRecord> NewViewerChartRecord();
// The same state and mirrors without the storage a chart's data and palette hold (palette
// memories, lists, state arrays, template stack, cluster settings, all left null): for
// records whose reading reaches only the fixed state, as a template's.
std::unique_ptr<ViewerChartRecord> NewViewerChartStateRecord();

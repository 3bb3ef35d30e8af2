#pragma once
// The viewer's records of interaction: pointer tracking, the image well, legend editing, the header palette,
// inline edits and the tool windows.
//
// Plain records the viewer class keeps as members; the class names each under its own
// name (BXGraphicsViewerWindow::DrawingState and so on), so a file that needs only a
// record includes this header instead of the class.
#include "foundation/records/RectangleRecords.h"
#include "platform/core/MacTypes.h"
#include "viewer/records/ChartSettingCodes.h"

#include <cstdint>
#include <memory>
#include <vector>

class AxisPropertyItem;
class BXOtherPlotObjects;
class BaseDialog;
class BaseWindow;
class FlagMap;
class PlainPolygon;
class TextInputGraphicViewerDialog;
class ViewersTableEditor;

namespace viewerrecords {

// The editors a plain click on a legend entry opens, one of each class, owned, and what
// the readers of their results need to know about the click that opened them.
struct LegendEntryEditors {
    BaseWindow* line = nullptr;             // LineObjectDialog
    BaseWindow* regression = nullptr;       // LineObjectWithRegressionDialog
    BaseWindow* binaryScatter = nullptr;    // LineObjectWithRegressionForBinaryScatterDialog
    BaseWindow* highLow = nullptr;          // LineObjectDialogForHighLowAndMeanLine
    BaseWindow* logistic = nullptr;         // LineObjectDialogForLogisticRegression
    BaseWindow* globalMarker = nullptr;
    BaseWindow* localMarker = nullptr;
    BaseWindow* nameList[2] = {};           // DataObjectNameListDialog: first and second slot
    BaseWindow* fill = nullptr;             // ColorPatternObjectDialog
    BaseWindow* fillAndOutline = nullptr;   // ColorPatternAndLineObjectDialog
    int32_t editedItem = 0;                 // the entry the open editor shows
    int32_t editedSet = 1;                  // 1 the set of selection list 0, 2 that of list 1
    uint8_t nameListSelector = 1;
    int32_t firstLegend = 1;
    int32_t sharedLine = 0;                 // the scatter editor shows line entry 0 for all
    int32_t sharedRegression = 0;           // ... and regression entry 0
    int32_t pendingChangeKind = 0;          // 3: an object's look was changed from a legend
    int32_t legendMarkerMode = 0;           // 2: the sources' markers were edited
    int32_t localObjectCounts[2] = {};
    // Per chart type: the legend lists the data sources with their global markers.
    uint8_t globalMarkerMode[146] = {};
};

struct LegendPatchState {
    int32_t maps[2][256];
    int32_t unpatched = 0;
    LegendPatchState()
    {
        for (auto& map : maps)
            for (int32_t& entry : map) entry = -1;
    }
};

struct ImageWellState {
    double currentScale = 0.0;
    double largestScale = 0.0;
    int32_t scaleGrew = 0;              // consumed by the re-mapping after a scale change
    int32_t centred = 0;                // the page is smaller than the window and centred
    longRect printableArea{};           // the page's frame: the well inset 10
    longRect livePrintableArea{};       // the page area: the well inset 11
    DFPRect preciseSecondArea{};        // the pie and donut charts' second area
    int32_t placeAtBestLocation = 0;
    int32_t axisDialogOpen[7] = {};
    DFPRect lastPlatenChange[2] = {};   // the page area before and after the last scale change
};

struct PointerTrackingState {
    int32_t hoverRegion = 0;
    int32_t hoveredMatrixCell = -1;
    int16_t handleCursor = 0;       // the selection pointer's handle cursor, 0 the arrow
    int32_t recentre = 0;
    int32_t coordinateTagShown = 0;
    double anchor[2] = {};          // the distance anchor in chart units
    int32_t anchorSet = 0;
    int32_t placardShown = 1;
    char placardText[96] = {};      // what the placard shows now
    char coordinateTag[160] = {};   // what the coordinate tag shows now
};

struct AxisDialogsFromChart {
    int32_t polar = 0;
    int32_t cluster = 0;
    int32_t mosaic = 0;
};

// The plottable objects in drawing order with the chart number each one's position
// gives (an anchor's number as GetTheLiveChartNumberWhichCorrepondToThis counts it),
// taken in one walk of the page list. A pass over every index reads them from here:
// the look-ups by index walk the whole list on each call. It holds until the list, an
// object's kind or deletion, or a group membership changes.
struct PlottableObjectIndex {
    std::vector<BXOtherPlotObjects*> objects;
    std::vector<long> chartNumbers;
    BXOtherPlotObjects* Object(long i) const
    {
        return i >= 0 && i < static_cast<long>(objects.size()) ? objects[static_cast<size_t>(i)] : nullptr;
    }
};

// The floating palettes' shown states as their own messages report them.
struct FloatingPaletteFlags {
    int32_t sublayersShown = 0;
    int32_t statisticsShown = 0;
    int32_t objectStateShown = 0;
    int32_t objectStateToggle = 0;
};

struct HeaderPaletteSettings {
    int32_t markerColourNumber = 0;
    RGBColor markerColour{0, 0, 0};
    int32_t lineColourNumber = 0;
    RGBColor lineColour{0, 0, 0};
    int32_t fillColourNumber = 0;
    RGBColor fillColour{0, 0, 0xFFFF};
    int32_t fillKind = kFillWithColour;
    int32_t patternNumber = 0;
    int32_t zMapColourNumber = 0;
    RGBColor zMapColour{0, 0, 0};
    int32_t backdropColourNumber = 0;
    RGBColor backdropColour{0xFFFF, 0xFFFF, 0xFFFF};
    int32_t markerNumber = 0;
    int32_t trackingCounter = 0;   // one picker per press
    std::unique_ptr<BaseWindow> pipelineDisplay;   // the open pipeline display
};

// Permutations: entry l names the source position whose variable goes to position l.
struct UserOrderTable {
    uint8_t order[256];
    UserOrderTable() { Reset(); }
    void Reset()
    {
        for (int i = 0; i < 256; ++i) order[i] = static_cast<uint8_t>(i);
    }
};

struct FlagMapDeleter {
    void operator()(FlagMap* map) const;
};

// What the one-line field (inlineTextEditor) edits until the edit ends: a text line (by
// serial number, 0 none), an axis item's title, an axis title of the active chart by its
// text-box kind (0 lower X, 4 upper X, 8 left Y, 12 right Y; 16 none), or else a new
// text line at the origin (window coordinates).
struct InlineEditTargets {
    uint64_t textObject = 0;
    AxisPropertyItem* axisItem = nullptr;
    int32_t titleKind = 16;
    Point origin{0, 0};
};

// What the text tool leaves for the editors and the end of the in-place edit. Objects
// are kept by serial number (0: none), so an object freed meanwhile is never used.
struct TextToolState {
    uint64_t editedPageObject = 0;               // the object an editor opened on
    TextInputGraphicViewerDialog* textDialog = nullptr;   // owned until closed down
    ViewersTableEditor* tableEditor = nullptr;   // owned until closed down
    InlineEditTargets inPlace;                   // what the in-place field edits
};

// The sheets of the arrange and offset commands, one each, owned while open.
struct ArrangeDialogSlots {
    BaseDialog* alignToGrid = nullptr;
    BaseDialog* alignObjects = nullptr;
    BaseDialog* scaleByPercent = nullptr;
    BaseDialog* coordinateOffset = nullptr;
    ~ArrangeDialogSlots();
};

struct PlainPolygonDeleter {
    void operator()(PlainPolygon* polygon) const;
};

struct DataObjectClickState {
    // What the last selection rule changed: the cells of a 16-pixel grid over the port
    // that hold a point whose selection it flipped, and whether a flipped row is drawn
    // as or with a label. Known only from the rule to the redraw that shows it.
    std::vector<Rect> flipped;
    bool flippedLabels = false;
    bool flippedKnown = false;
    int32_t pendingCommand = 0;              // the pending chart selection's command key
    std::unique_ptr<PlainPolygon, PlainPolygonDeleter> pendingPolygon;   // a lasso left for the chart's drawer
    int32_t pendingPolygonModifiers[3] = {}; // shift, option, command
};

}  // namespace viewerrecords

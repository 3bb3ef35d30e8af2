#pragma once
// The viewer's records of the drawing loop: what a pass keeps in the window, the pane messages, the equations'
// places and what the chart's drawer hands over.
//
// Plain records the viewer class keeps as members; the class names each under its own
// name (BXGraphicsViewerWindow::DrawingState and so on), so a file that needs only a
// record includes this header instead of the class.
#include "foundation/records/RectangleRecords.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

enum BXFontStyle : int;
class AxisProperty;
class BXOtherPlotObjects;
class GraphicsPort;
struct OpaqueEventLoopTimerRef;
class ShortXYVectorWithDataPointer;

namespace viewerrecords {

// Where an equation text of a pane's slot stands and how it looks: kept across refits,
// so the user's moves and font changes survive them.
struct EquationPlacement {
    int32_t x = 0, y = 0, orientation = 0;
    BXFontStyle style{};
    int16_t font = 0;
    RGBColor colour{0, 0, 0};
    int32_t size = 9;
    int32_t selected = 0;
};

struct ThemeOverride {
    RGBColor colour{};
    int32_t on = 0;
};

struct PaneMessage {
    std::vector<std::string> keys;
    bool fixedText = false;
};

struct PaneMessages {
    std::map<int64_t, PaneMessage> pending;   // raised during the last pass
    std::map<int64_t, PaneMessage> posted;    // last posted, by pane
    std::vector<int64_t> drawn;               // panes of the active chart drawn since
    OpaqueEventLoopTimerRef* timer = nullptr;
    long postedCount = 0;
};

// Handed-over values the chart record has no field for.
struct HandOverState {
    int32_t colourBarSelected = 0;
    uint8_t seriesTransparency[256] = {};
    uint8_t surfaceTransparency = 0;
    RGBColor bubbleOutline{};
    char insteadOfName[256] = {};
    BXNumericFormat insteadOfFormat{};
    int32_t insteadOfFlag = 0;
};

// What a drawing pass keeps in the window; between passes as the comments say.
struct DrawingState {
    uint8_t interactiveChart = 1;          // 0 only while a non-active chart draws
    uint8_t drawingActiveChart = 0;        // 1 only while the active (or only) chart draws
    int32_t chartDrawing = 0;              // 1 while a chart's drawer runs
    uint8_t curveFitsServed = 0;           // the drawer asked for the chart's curve fits
    uint8_t paneConditionRaised = 0;       // the drawer raised a pane condition
    // The drawer fits several times for the pane (the two series sets of a double-axis
    // chart, the pairs of a paired-line chart) and the pane's old equation texts went once,
    // before its first fit: each fit adds its texts beside the earlier ones'.
    uint8_t paneEquationsRenewed = 0;
    uint8_t activeLegendDrawn[2] = {};
    uint8_t chartLegendDrawn[2] = {};      // set by the drawer of the chart being drawn
    AxisProperty* currentAxis = nullptr;   // owned: the axes of the chart just drawn
    ShortXYVectorWithDataPointer* parkedHitList = nullptr;
    // How far the markers of the active chart's last screen drawing reach from their
    // points, in port pixels: 0 when it drew no marker (a redraw of changed points
    // needs it).
    int32_t markerReach = 0;
    int64_t currentPaneID = 0;
    int32_t thematicGroup = -1;
    int32_t thematicMaster = 0;
    uint8_t objectZoomChanged = 0;
    uint8_t objectZoomReset = 0;
    int32_t delayedActionRequest = 0;      // 1 object properties, 2 selections, 3 both
    int32_t delayedAction = 0;
    int32_t pendingLegendHit[4] = {-1, -1, -1, -1};
    // Legends are put at their pane's top right corner. A chart that draws beyond that corner
    // (value axes right of its pane) moves its first legend clear of them and says so
    // (legendMovedBesideTheAxes); the top left corners it moved legends to are kept here (the
    // last few, as a remapped page moves them), and a legend found at one of them goes back to
    // its pane's corner before any chart draws it, so that a chart drawing nothing there has
    // its legend beside its pane, and the moving chart finds it where it puts legends.
    std::vector<std::pair<int32_t, int32_t>> legendsMovedBesideTheAxes;
    uint8_t legendMovedBesideTheAxes = 0;
    bool MovedBesideTheAxes(const longRect& legend) const
    {
        for (const auto& [left, top] : legendsMovedBesideTheAxes)
            if (legend.left == left && legend.top == top) return true;
        return false;
    }
    void KeepMovedBesideTheAxes(const longRect& legend)
    {
        if (MovedBesideTheAxes(legend)) return;
        if (legendsMovedBesideTheAxes.size() >= 8) legendsMovedBesideTheAxes.erase(legendsMovedBesideTheAxes.begin());
        legendsMovedBesideTheAxes.emplace_back(legend.left, legend.top);
    }
    int32_t pendingHitChart = 0;
    double legendValues[256] = {};
    uint8_t legendValueSet[256] = {};
    double threeDLabelScale = 1.0;
    int32_t equationCounters[2] = {};      // this chart's, the earlier charts'
    BXOtherPlotObjects* objectBeingDrawn = nullptr;
    CGContextRef screenContext = nullptr;
    longRect portBounds{};
    double contextPointsPerPixel = 1.0;    // output context units per page-port pixel (PDF points)
    int32_t globalOffset[2] = {};          // x, y
    int32_t savedGlobalOffset[2] = {};
    int32_t chartsLayer = 1;
    int32_t highlightActivePane = 0;
    uint8_t filterCounts[2] = {};          // filters met, active filters met
    DFPRect offsetPane{};
    // The page area and scroll the last drawing drew the axis titles and labels at, so
    // that their outline, kept by the application, is mapped from there.
    longRect titlesOutlineArea{};
    int32_t titlesOutlineOffset[2] = {};
    int32_t paneProblemKind = 0;
    int32_t passes = 0;                    // completed screen passes
    int32_t rulersShown = 0;
    GraphicsPort* handedPort = nullptr;    // the port drawing services draw into now
    int32_t paneProblemSlot = -1;          // the offending selection (0 to 3), -1 none
    int32_t renderingOutput = 0;           // 1 while the page renders for print or export
    longRect copyRectangle{};              // what a copy or export of a rectangle draws
    longRect outputRegion{};               // charts and objects outside it are not printed
};

struct IntegrationVectors {
    int32_t count = 0;             // points in window.integration[0] (x) and [1] (y)
    int32_t evaluations = 0;
    double yMinimum = 0, yMaximum = 0;   // before the shift by the smallest y
};

}  // namespace viewerrecords

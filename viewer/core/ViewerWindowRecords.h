#pragma once
// The viewer's records of the window as a whole: the drag in and out, the legend editors, the palette's action
// requests, the statistics requests and the activation.
//
// Plain records the viewer class keeps as members; the class names each under its own
// name (BXGraphicsViewerWindow::DrawingState and so on), so a file that needs only a
// record includes this header instead of the class.
#include "platform/drag/Drag.h"
#include "viewer/core/ViewersSwapSpace.h"

#include <cstdint>

class BaseWindow;

namespace viewerrecords {

struct DragState {
    DragRef outgoing = nullptr;     // the viewer's own drag while it is tracked
    int32_t dropAcceptance = 0;     // 0 undecided, 1 accept, -1 refuse
    int32_t* pieObjects = nullptr;  // owned: the objects the active pie or spider chart drew
    int32_t pieObjectCount = 0;
};

struct LegendEditors {
    BaseWindow* standard = nullptr;      // the open editors, one of each kind, owned
    BaseWindow* colour = nullptr;
    BaseWindow* bubble = nullptr;
    BaseWindow* palette = nullptr;
    BaseWindow* transparency = nullptr;
    int32_t menuChoice[2] = {};          // item and menu of the last legend pop-up choice
    int32_t paletteMode = 0;             // 4: the open palette editor edits the Z levels
    int32_t reportedPopUp0 = 0;          // pop-up 0 as the palette last reported it
    int32_t xyPlaneTransparency = 50;    // percent; a new chart's X-Y plane lets half through
    int32_t pendingTransparency = 0;
};

struct PaletteActionRequests {
    int32_t kaplanMeierDestination = 1;   // 1 results on the page, else in worksheets
    int32_t histogramWorksheet = 0;
    int32_t categoricalHistogramWorksheet = 0;
    int32_t blandAltmanWorksheet = 0;
    int32_t densityWorksheet = 0;
    int32_t griddingWorksheet = 0;
    int32_t voronoiWorksheet = 0;
    int32_t thematicPolygonWorksheet = 0;
    int32_t pointsInPolygon[2] = {};
    int32_t fryDiagram = 0;
    int32_t logisticSummary = 0;
    int32_t rocSummary = 0;
    int32_t controlChart[2] = {};
    int32_t matrixScatter = 0;
    int32_t mosaic = 0;
    int32_t multiLine = 0;
};

// Charts that statistics methods request: selection lists and control values for the
// palette, handed on through the application.
struct StatisticsRequest {
    long* lists[4];
    long counts[4];
    long* checkBoxes;
    long checkBoxCount;
    long* popUps;
    long popUpCount;
    double* sliders;
    long sliderCount;
    long chartType;
    void* data;
};

struct ActivationState {
    int32_t active = 0;
    uint8_t quartz = 1;
    int32_t firstActivationChartType = kChartTypeNone;
    uint8_t messageListerWasVisible = 0;
    uint8_t subLayerPaletteVisible = 0;
    uint8_t thirdPaletteVisible = 0;   // cleared by the constructor and set by nothing
    int32_t lastObjectChange = 0;      // 1 selection, 2 visibility or zoom, 3 looks
};

}  // namespace viewerrecords

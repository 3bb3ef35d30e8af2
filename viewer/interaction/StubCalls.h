#pragma once
// What the stand-in of the charts' print drawers saw, for the print tests until the
// charts' print table replaces it: one entry per chart printed, and an action a test can
// run inside each (as a drawer that appends an equation text does).
#include <cstdint>
#include <string>
#include <vector>

class BXGraphicsViewerWindow;

struct PrintedChartLayer {
    std::string name;            // the loaded chart's
    int32_t unscaledPens = 0;    // the graphics port's unscaled-pen mode
    int32_t refit = 0;           // the refit request the drawer saw
    uint8_t interactive = 0;
    uint8_t drawingActive = 0;
};
std::vector<PrintedChartLayer>& PrintedChartLayers();
void SetPrintedChartLayerAction(void (*action)(BXGraphicsViewerWindow* viewer));

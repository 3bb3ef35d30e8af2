#pragma once
// The steps every gas chart drawer shares around its own work: on screen the chart frame,
// the chosen variables, the frame of an open axis dialog and the port moved onto the pane;
// in print a port of its own on the pane; and the page wrapper around the print drawer
// (the page objects behind the chart, the chart, the page objects in front of it).
#include "charts/common/ChartDrawerFrame.h"

#include <cstdint>
#include <functional>

class BXGraphicsViewerWindow;
class GraphicsPort;

namespace gascharts_detail {

using GasChartWork = std::function<void(GraphicsPort* port, ChartOutput output)>;

// The work runs when the chart has a data view and its first and second chart variables
// (and with needsThird its third) are chosen; otherwise nothing is drawn and nothing said.
void DrawTheGasChartOnScreen(BXGraphicsViewerWindow* viewer, int16_t depth, bool needsThird,
                             const GasChartWork& work);
// keepTheTheme: the theme drawing state is saved before the work and restored after it.
void DrawTheGasChartForPrint(BXGraphicsViewerWindow* viewer, bool keepTheTheme, const GasChartWork& work);
void PrintTheGasChartPage(BXGraphicsViewerWindow* viewer, const std::function<void()>& printDrawer);
// A chart without defined objects draws nothing, but its axis description is built anew
// (from a template or a unit range) and, on screen, its hit list replaced by an empty one.
void RebuildTheAxesOfAnEmptyGasChart(BXGraphicsViewerWindow* viewer, ChartOutput output);

}   // namespace gascharts_detail

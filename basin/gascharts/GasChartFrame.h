#pragma once
// The steps every gas chart drawer shares around its own work: on screen the chart frame,
// the chosen variables, the frame of an open axis dialog and the port moved onto the pane;
// in print a port of its own on the pane; and the page wrapper around the print drawer
// (the page objects behind the chart, the chart, the page objects in front of it). The
// frame, the hit lists, the selection colour and the series legend are the chart context's,
// the context of the viewer's loaded chart for the drawing's output; what only the gas
// charts do (their plot objects, signature and header boxes) they ask of the viewer.
#include "charts/common/ChartContext.h"

#include <cstdint>
#include <functional>

class ViewerChartFamilies;
class GraphicsPort;

namespace gascharts_detail {

// The work of one drawing over its context (context.output: screen or print) on the port.
using GasChartWork = std::function<void(ChartContext& context, GraphicsPort* port)>;

// The work runs when the chart has a data view and its first and second chart variables
// (and with needsThird its third) are chosen; otherwise nothing is drawn and nothing said.
void DrawTheGasChartOnScreen(ViewerChartFamilies* viewer, int16_t depth, bool needsThird,
                             const GasChartWork& work);
// keepTheTheme: the theme drawing state is saved before the work and restored after it.
void DrawTheGasChartForPrint(ViewerChartFamilies* viewer, bool keepTheTheme, const GasChartWork& work);
void PrintTheGasChartPage(ViewerChartFamilies* viewer, const std::function<void()>& printDrawer);
// A chart without defined objects draws nothing, but its axis description is built anew
// (from a template or a unit range) and, on screen, its hit list replaced by an empty one.
void RebuildTheAxesOfAnEmptyGasChart(ChartContext& context);

// The drawing loop's entry of a gas chart: without a viewer it logs `missing` and draws
// nothing, else the viewer draws the chart on screen at the device depth.
using GasChartScreenDrawer = void (ViewerChartFamilies::*)(int16_t, int16_t, GDHandle, int, long);
void EnterTheGasChart(SRefCon viewer, const char* missing, GasChartScreenDrawer draw, int16_t depth, int16_t flags,
                      GDHandle device);

}   // namespace gascharts_detail

#pragma once
// A chart type's drawers as the chart table names them: the family's drawing function with
// the family's difference (the form the chart type draws) as a parameter, so that a row of
// the table holds the family's drawer itself and no chart type needs wrappers of its own.
//
//   ChartDrawerOf<&draw, form...>           draw(context, form...); draw opens its frame itself
//   ChartBodyInThePaneFrame<&body, form...> body(context, port, form...) in the pane's frame,
//                                           when it has a port and the chart a data view; a
//                                           body that takes the output after the port gets
//                                           the context's output there
//   ChartBodyKeeping<Kept, &body, form...>  the same, with the tables a Kept(context) copies
//                                           put back after the frame has closed
//   ChartBodyWithTips<&body, form...>       the same, except that on screen a frame with a
//                                           port but no data view shows the pane's tip for
//                                           insufficient selections
//   ChartDrawnInThePaneFrame<&draw, form...> draw(context, form...) while the pane's frame is
//                                           open: on screen only with a data view; in output
//                                           the drawing checks for one itself
//   ChartDrawingLoopEntry<drawer, "code">   the drawing loop's entry of a drawer (the row's
//                                           screen entry); without a viewer it writes its log
//                                           code to the error log and draws nothing
//   ChartPagePrintOf<chart type>            the page print of a chart type: the page's objects
//                                           below the chart, its row's print drawer, those
//                                           above it
//
// One drawer serves the screen and the output (print, pictures and PDF): the context's output
// chooses the pane's frame, and a body that takes the output is told it.
#include "charts/common/ChartContext.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

// The log code of an entry called without a viewer, as a template argument.
template <std::size_t N>
struct ChartLogCode {
    char text[N];
    constexpr ChartLogCode(const char (&code)[N]) { std::copy_n(code, N, text); }
};

template <auto draw, auto... form>
void ChartDrawerOf(ChartContext& context)
{
    draw(context, form...);
}

template <auto body, auto... form>
void ChartBodyInThePaneFrame(ChartContext& context)
{
    ChartPaneFrame frame(context);
    if (!frame.Drawable()) return;
    if constexpr (std::is_invocable_v<decltype(body), ChartContext&, GraphicsPort*, ChartOutput, decltype(form)...>)
        body(context, frame.Port(), context.output, form...);
    else
        body(context, frame.Port(), form...);
}

template <class Kept, auto body, auto... form>
void ChartBodyKeeping(ChartContext& context)
{
    Kept kept(context);
    ChartBodyInThePaneFrame<body, form...>(context);
}

template <auto body, auto... form>
void ChartBodyWithTips(ChartContext& context)
{
    if (context.output != ChartOutput::Screen) return ChartBodyInThePaneFrame<body, form...>(context);
    ChartPaneFrame frame(context);
    if (!frame.Port()) return;
    if (!frame.Drawable()) return context.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, frame.Port());
    body(context, frame.Port(), form...);
}

template <auto draw, auto... form>
void ChartDrawnInThePaneFrame(ChartContext& context)
{
    ChartPaneFrame frame(context);
    if (context.output != ChartOutput::Screen || frame.Drawable()) draw(context, form...);
}

template <ChartContextDrawer drawer, ChartLogCode code>
void ChartDrawingLoopEntry(int16_t depth, int16_t, GDHandle, SRefCon viewer)
{
    RunTheChartFamilyScreenEntry(depth, viewer, drawer, code.text);
}

template <long chartType>
void ChartPagePrintOf(ChartContext& context)
{
    context.services.RunTheChartPagePrintOfChartType(chartType);
}

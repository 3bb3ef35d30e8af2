#pragma once
// Contour fragments of one level joined into lines, so that a line is labelled once, on its
// longest fragment, and drawn in line order.
//
// Two ends touch when their x and their y each differ by at most one pixel; two fragments
// touch when any end of one touches any end of the other. Neighbours in the array that
// touch one after the other form runs, and each run a chain; a loose fragment joins the
// first chain whose first or last fragment it touches; then, in three passes, each chain
// takes in at most one later chain touching its first (or else its last) fragment. The
// fragments stay the caller's; the array is reordered in place (null entries moved to the
// end).
#include "platform/core/MacTypes.h"

#include <vector>

class GraphicsPort;
struct ContourLineFragment;

// Draws every fragment with the port's fragment drawer, asking for
// the label on the longest fragment of each chain (the first on equal lengths) when label
// is set; fragments that join no chain are drawn last and never labelled. The number of
// labels drawn.
int PlotContourLinesWithOrWithoutLabels(GraphicsPort* port, ContourLineFragment** segments, long count, int label,
                                        const char* lineType, RGBColor* lineColour, RGBColor* textColour,
                                        const char* labelText);

// One step of the drawing: the fragment and whether its label is asked for.
struct ContourDrawStep {
    ContourLineFragment* fragment;
    int label;
};
// The chaining alone: compacts the array and answers the fragments in drawing order with
// their label flags.
std::vector<ContourDrawStep> ChainContourFragments(ContourLineFragment** segments, long count, int label);

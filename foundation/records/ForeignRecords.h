#pragma once
// Plain records that belong to higher subsystems (the application object, chart axes and
// the viewer) but that the foundation's lists store whole. Only the layout lives here; the
// owners fill and read the fields.
#include <cstdint>

class AxisProperty;   // a chart's axis description; only pointers to it are carried here

// One text box reported by axis and chart drawing for hit-testing titles, labels and axis
// regions: twelve 32-bit words.
struct TextBoxStructure {
    int32_t xAxisID;            // stamped from the current X axis
    int32_t yAxisID;            // stamped from the current Y axis
    int32_t cornerX[4];         // pixel corners of the (possibly rotated) outline,
    int32_t cornerY[4];         // in drawing order
    uint16_t paneID;            // stamped from the current chart pane
    int32_t type;               // 0 to 15 titles and labels, 17 to 20 axis regions
};
static_assert(sizeof(TextBoxStructure) == 12 * 4);
// Kinds of TextBoxStructure: 0 to 15 axis titles (odd codes as reported, even as kept) and
// labels, 17 a quadrilateral region, 18 an ellipse outline, 19 an upper half-ellipse with
// its base line, 20 a straight line.
typedef int32_t typeoftextbox;

// The shared world rectangle and axes of a thematic chart group for one drawing pass.
struct ThematicPaneTransFormAndDFPRect {
    double xMin, xMax, yMin, yMax;     // all four -1 while not yet computed
    double xRangeOffset;               // fraction of the data range added at each end
    double yRangeOffset;
    AxisProperty* axisProperty;        // not owned
    int32_t ownsAxisClone;             // 1 once the record owns axisClone
    AxisProperty* axisClone;
};

// One entry of a chart's zoom history: the chart type and, for the lower X, upper X, left
// Y and right Y axes, the range and labelling.
struct AxisExtremals {
    double minimum;
    double maximum;
    double labelStart;
    double labelStop;
    double step;
};
struct AxisExtremalsWithID {
    int32_t chartTypeID;
    AxisExtremals lowerX, upperX, leftY, rightY;   // 160 bytes of axis data
};
static_assert(sizeof(AxisExtremals) * 4 == 160);

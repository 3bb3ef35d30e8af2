#pragma once
// The panes of the two-dimensional axis dialog, for each of its dialog resources: the pane
// buttons in pane order, the items of each pane (the first is the pane's reference item),
// the height offset of each pane against the height the resource is drawn for, the pane the
// resource shows in place, the four layouts of pane 2 chosen by the label format (numbers,
// extended dates, system dates, times) with their height offsets, and the bottom row that
// moves with the height. Item 10 is the marker whose bottom-right corner a shown pane's
// reference point comes to; item 30 belongs to pane 3 and to the system-date layout, and the
// resources place it where both show it.
#include <cstdint>
#include <vector>

struct Axis2DPaneTable {
    short dialogID;
    std::vector<int16_t> buttons;
    std::vector<std::vector<uint8_t>> panes;
    std::vector<int> heights;
    int shownInPlace;
    std::vector<std::vector<uint8_t>> formatLayouts;   // empty for the three-pane variant
    std::vector<int> formatHeights;
    std::vector<int16_t> bottomRow;
};

inline constexpr int16_t kAxis2DMarkerItem = 10;

// The chart-instance dialog of most chart types.
inline const Axis2DPaneTable& Axis2DChartInstancePanes()
{
    static const Axis2DPaneTable table = {
        1601,
        {145, 146, 142, 143, 144},
        {{8, 16, 12, 15, 13, 147, 17, 148, 18, 11, 14, 132, 136, 133, 115, 172, 173},
         {43, 44, 45, 46, 47, 48, 49, 56, 50, 79, 59, 60, 62, 64, 51, 61, 58, 75, 96, 78, 52, 53, 54, 57, 55, 150, 165,
          174},
         {80, 81, 85, 82, 83, 84, 90, 91, 92, 97, 95, 93, 94, 86, 87, 88, 89, 167, 168, 169},
         {19, 120, 118, 119, 151, 117, 20, 22, 23, 24, 30, 29, 32, 38, 39, 33, 152, 9, 21, 25, 26, 27, 36, 28, 31, 34,
          40, 42, 35, 153, 128, 126, 129, 127, 121, 160, 161, 162, 163, 175},
         {63, 130, 123, 125, 98, 99, 105, 103, 106, 100, 102, 107, 104, 108, 101, 164, 170, 171}},
        {0, 1, -22, 75, -54},
        0,
        {{80, 81, 85, 82, 83, 84, 90, 91, 92, 97, 95, 93, 94, 86, 87, 88, 89, 167, 168, 169},
         {111, 4, 37, 112, 113, 114, 149},
         {158, 41, 124, 154, 30},
         {159, 7, 131, 155, 3}},
        {-22, -104, -125, -124},
        {1, 2, 110, 134, 135},
    };
    return table;
}

// The defaults of two-dimensional charts (viewer, document and application levels): the
// axis-line pane in place, the title text in 174, no axis-type controls; at level 2 the
// retain-overrides box 175 moves with the bottom row.
inline const Axis2DPaneTable& Axis2DDefaultsPanes()
{
    static const Axis2DPaneTable table = {
        1614,
        {145, 146, 142, 143, 144},
        {{8, 16, 12, 15, 13, 147, 17, 148, 18, 11, 14, 132, 136, 133, 115, 172, 173},
         {43, 44, 174, 46, 47, 48, 49, 56, 50, 79, 59, 60, 62, 64, 51, 61, 58, 75, 96, 78, 52, 53, 54, 57, 55, 150, 165},
         {80, 81, 85, 82, 83, 84, 90, 91, 92, 97, 95, 93, 94, 86, 87, 88, 89, 167, 168, 169},
         {19, 120, 118, 119, 151, 117, 20, 22, 23, 24, 30, 29, 32, 38, 39, 33, 152, 9, 21, 25, 26, 27, 36, 28, 31, 34,
          40, 42, 35, 153, 160, 161, 162, 163},
         {63, 130, 123, 125, 98, 99, 105, 103, 106, 100, 102, 107, 104, 108, 101, 164, 170, 171}},
        {0, -60, -22, 0, -94},
        3,
        {{80, 81, 85, 82, 83, 84, 90, 91, 92, 97, 95, 93, 94, 86, 87, 88, 89, 167, 168, 169},
         {111, 4, 37, 112, 113, 114, 149},
         {158, 41, 124, 154, 30},
         {159, 7, 131, 155, 3}},
        {-22, -104, -125, -124},
        {1, 2, 110, 134, 135, 175},
    };
    return table;
}

// The defaults of matrix-scatter charts: as the 2-D defaults, with the shadow controls on
// the title and label pane.
inline const Axis2DPaneTable& Axis2DMatrixDefaultsPanes()
{
    static const Axis2DPaneTable table = {
        1620,
        {145, 146, 142, 143, 144},
        {{8, 16, 12, 15, 13, 147, 17, 148, 18, 11, 14, 132, 136, 133, 115, 172, 173},
         {43, 44, 174, 46, 47, 48, 49, 56, 50, 79, 59, 60, 62, 64, 51, 61, 58, 75, 96, 78, 52, 53, 54, 57, 55, 150,
          65, 66, 67, 77, 69, 76, 70, 72, 73, 74, 71, 68, 165, 166},
         {80, 81, 85, 82, 83, 84, 90, 91, 92, 97, 95, 93, 94, 86, 87, 88, 89, 167, 168, 169},
         {19, 120, 118, 119, 151, 117, 20, 22, 23, 24, 30, 29, 32, 38, 39, 33, 152, 9, 21, 25, 26, 27, 36, 28, 31, 34,
          40, 42, 35, 153, 160, 161, 162, 163},
         {63, 130, 123, 125, 98, 99, 105, 103, 106, 100, 102, 107, 104, 108, 101, 164, 170, 171}},
        {0, 40, -22, 0, -94},
        3,
        {{80, 81, 85, 82, 83, 84, 90, 91, 92, 97, 95, 93, 94, 86, 87, 88, 89, 167, 168, 169},
         {111, 4, 37, 112, 113, 114, 149},
         {158, 41, 124, 154, 30},
         {159, 7, 131, 155, 3}},
        {-22, -104, -125, -124},
        {1, 2, 110, 134, 135, 175},
    };
    return table;
}

// The matrix-scatter instance mode: the chart instance's panes with the shadow controls on
// the title and label pane, and an axis-line pane without the axis type or the axis-line box;
// the variable list stands above the panes.
inline const Axis2DPaneTable& Axis2DInstanceModePanes()
{
    static const Axis2DPaneTable table = {
        1611,
        {145, 146, 142, 143, 144},
        {{8, 16, 12, 15, 13, 147, 17, 148, 18, 11, 14, 132, 136, 133, 115, 172, 173},
         {43, 44, 45, 46, 47, 48, 49, 56, 50, 79, 59, 60, 62, 64, 51, 61, 58, 75, 96, 78, 52, 53, 54, 57, 55, 150,
          65, 66, 67, 77, 69, 76, 70, 72, 73, 74, 71, 68, 165, 166, 174},
         {80, 81, 85, 82, 83, 84, 90, 91, 92, 97, 95, 93, 94, 86, 87, 88, 89, 167, 168, 169},
         {19, 120, 118, 119, 151, 117, 20, 22, 23, 24, 30, 29, 32, 38, 39, 33, 152, 9, 21, 25, 26, 27, 36, 28, 31, 34,
          40, 42, 35, 153, 121, 160, 161, 163},
         {63, 130, 123, 125, 98, 99, 105, 103, 106, 100, 102, 107, 104, 108, 101, 164, 170, 171}},
        {0, 101, -22, 28, -54},
        0,
        {{80, 81, 85, 82, 83, 84, 90, 91, 92, 97, 95, 93, 94, 86, 87, 88, 89, 167, 168, 169},
         {111, 4, 37, 112, 113, 114, 149},
         {158, 41, 124, 154, 30},
         {159, 7, 131, 155, 3}},
        {-22, -104, -125, -124},
        {1, 2, 110, 134, 135},
    };
    return table;
}

// The sequence-to-sequence mapping chart: three panes, its own pane buttons, pane 2 always
// the number format.
inline const Axis2DPaneTable& Axis2DThreePanePanes()
{
    static const Axis2DPaneTable table = {
        1610,
        {174, 175, 142},
        {{8, 172, 160, 120, 118, 20, 29, 32, 22, 30, 39, 117, 119, 173, 38},
         {43, 44, 45, 46, 47, 48, 49, 56, 50, 79, 59, 60, 62, 64, 51, 61, 58, 75, 96, 78, 52, 53, 54, 57, 55, 150,
          65, 66, 67, 77, 69, 76, 70, 72, 73, 74, 71, 68, 165, 166, 176},
         {80, 81, 85, 82, 83, 84, 90, 95, 86, 87, 88, 89, 167, 168, 169}},
        {0, 190, 0},
        0,
        {},
        {},
        {1, 2, 110, 134, 135},
    };
    return table;
}

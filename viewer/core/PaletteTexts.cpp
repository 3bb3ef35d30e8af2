// The texts of the "Variables & Plot Options" palette that depend on the loaded chart:
// what each browser asks the user to pick, and the titles of some option controls.
#include "viewer/core/ViewerDrawingLoop.h"

#include "app/application/ApplicationUserData.h"
#include "viewer/records/ChartTypeTable.h"

#include <cstring>
#include <initializer_list>
#include <new>
#include <string>
#include <vector>

namespace {
// Chooses palette texts from two numbers of the loaded chart, its palette layout and its chart
// type. SynchronizeNamesInToolPalette resets the box names, then lets the layout pick fixed names
// or one of four static tables, in which Find looks up the chart type and Apply sends the row to
// the application's user data. BuildTextListForVariableSelPalette takes the same two numbers
// through OptionTexts and hands its caller a heap copy of the option titles. The tables are built
// on first use and stay unchanged; a chart that no table or case lists simply gets no texts of its
// own.
const std::string kPhi = "\xCE\xA6";

// Box names 0 to 3 (null: keep the default) and the object box, for a set of charts.
struct BoxNames {
    // The chart types that share the row. Find stops at the first row that lists a type, so a
    // second row with the same type in one table would not be reached.
    std::vector<int> charts;
    // Boxes left out of an initialiser become null. The row for charts 80 and 81 gives one text,
    // so box 0 is renamed and boxes 1 to 3 keep what the reset gave them. The row does not own the
    // texts: they are literals or point into the phi strings below.
    const char* box[4];
    const char* objectBox;
};

// Serves the braced lists of chart IDs in OptionTexts. Such a list binds here rather than to the
// vector overload, so no vector is built for the test.
bool Has(std::initializer_list<int> set, int v)
{
    for (int x : set)
        if (x == v) return true;
    return false;
}

bool Has(const std::vector<int>& set, int v)
{
    for (int x : set)
        if (x == v) return true;
    return false;
}

// Returns a pointer into the table, or null when no row lists the chart. The tables are function
// statics, so the pointer stays good after the call. The search is linear and needs no sorted
// rows.
const BoxNames* Find(const std::vector<BoxNames>& table, int chartType)
{
    for (const BoxNames& row : table)
        if (Has(row.charts, chartType)) return &row;
    return nullptr;
}

// The phi texts are named strings because the tables keep their c_str() pointers; a temporary
// string inside a row would be gone once the table was built. They stand after kPhi because
// variables of one file are initialised in the order of their definitions.
const std::string kPhiOne = kPhi + ", Required 1 Numeric";
const std::string kPhiMany = kPhi + ", Required >=1 Numeric";
const std::string kPhiVector = kPhi + " or h., Required 1 Numeric";

// Charts titled alike in every layout but 1 and 4.
const std::vector<BoxNames>& AnyLayoutCharts()
{
    // Built at the first call, which must come after the phi strings are initialised, since the
    // rows take pointers into them.
    static const std::vector<BoxNames> table = {
        {{11, 12}, {"Required 1 or 2 Numeric"}, nullptr},
        {{17}, {"X, Required 1 Numeric", "Y, Required 1 Numeric", "Z, Required 1 Numeric", "4th D, Required 1 Numeric"}, nullptr},
        {{80, 81}, {"Required 1 Categorical"}, nullptr},
        {{82}, {"X, Required 1 Numeric", "Y, Required 1 Numeric", "Z, Optional Numeric"}, nullptr},
        {{94}, {"X, Required >=1 Categorical", "Y, Required >=1 Categorical"}, nullptr},
        {{110}, {"Process, Required 1 Numeric", "Sample Size, Required 1 Numeric", "Grouping/Label ID, Required 1"}, nullptr},
        {{122}, {"Speed, Required 1 Numeric", kPhiOne.c_str(), "Frequency, Optional 1 Numeric"}, nullptr},
        {{123, 124}, {"Speed, Required >= 1 Numeric", kPhiOne.c_str()}, nullptr},
        {{125, 126}, {"X, Required 1 Numeric", "Y, Required 1 Numeric", "Speed, Required >= 1 Numeric", kPhiOne.c_str()}, nullptr},
        {{127}, {"Required 1 Numeric"}, nullptr},
        {{129}, {"Matrix Vars, Required >=2 Numeric", "Select Reference Variable"}, "Select Reference Object"},
        {{138}, {"Polygon For Clipping", "X, Required 1 Numeric", "Y, Required 1 Numeric", "Z, Required 1 Numeric"}, nullptr},
    };
    return table;
}

// Charts titled by their type in the layouts without names of their own.
const std::vector<BoxNames>& OtherLayoutCharts()
{
    // Asked when no earlier branch took the layout. A row here for a chart that AnyLayoutCharts
    // also lists would have no effect, since that table is searched first.
    static const std::vector<BoxNames> table = {
        {{5}, {"X, Required 1 Numeric", "Y, Required 1 Numeric", "Z, Required 1 Numeric", "Display a 4th D, Optional Numeric"}, nullptr},
        {{16, 18, 111}, {"Matrix Vars, Required >=2 Numeric"}, nullptr},
        {{21, 22}, {"Required 1 Azimuth/Trend", "Required 1 Dip/Plunge"}, nullptr},
        {{23, 47}, {kPhiOne.c_str()}, nullptr},
        {{31, 41, 83}, {"Required >=1 Numeric"}, nullptr},
        {{33}, {"Y, Required >=1 Numeric", "X, Required 1 Numeric"}, nullptr},
        {{34}, {"X, Required >=1 Numeric", "Y, Required 1 Numeric"}, nullptr},
        {{35, 37}, {"Y1, Required >=1 Numeric", "Y2, Required >=1 Numeric", "X, Required 1 Numeric"}, nullptr},
        {{36, 38}, {"X1, Required >=1 Numeric", "X2, Required >=1 Numeric", "Y, Required 1 Numeric"}, nullptr},
        {{39}, {"Available Variables"}, nullptr},
        {{40}, {"Probability, Required >=1 Numeric", "Time, Required 1 Numeric"}, nullptr},
        {{42, 141, 142}, {"Radius, Required >=1 Numeric", kPhiOne.c_str()}, nullptr},
        {{43}, {"X, Required 1 Numeric", "Y, Required 1 Numeric", "Z, Required >= 1 Numeric", "Display a 4th D, Optional Numeric"}, nullptr},
        {{44}, {"X, Required >=2 Numeric", "Y, Required >=2 Numeric"}, nullptr},
        {{45}, {kPhiMany.c_str()}, nullptr},
        {{46}, {nullptr, nullptr, kPhiVector.c_str(), "Length or v., 1 Numeric"}, nullptr},
        {{51}, {"Required Time Var for Each Series"}, nullptr},
        {{52, 56}, {"Y1, Required >=1 Numeric", "Y2, Required >=1 Numeric", "X1, Required 1 Numeric", "X2, Required 1 Numeric"}, nullptr},
        {{53, 57}, {"X1, Required >=1 Numeric", "X2, Required >=1 Numeric", "Y1, Required 1 Numeric", "Y2, Required 1 Numeric"}, nullptr},
        {{54}, {"Y-X, Required >=2 Paired Numeric"}, nullptr},
        {{55}, {"X-Y, Required >=2 Paired Numeric"}, nullptr},
        {{75}, {"Y Series, Required >=2 Numeric", "X, Required 1 Categorical", "Sort (Optional) X By"}, nullptr},
        {{77}, {"Select Variables for Cells X-Axes", "Select Variables for Cells Y-Axes"}, nullptr},
        {{78}, {"1st Method, Required 1 Numeric", "2nd Method, Required 1 Numeric"}, nullptr},
        {{79}, {"X Series, Required >=2 Numeric", "Y, Required 1 Categorical", "Sort (Optional) Y By"}, nullptr},
        {{84}, {"Required >=1 Numeric", "Grouping Variable"}, nullptr},
        {{85}, {"Required >=1 Numeric", "Grouping Variables"}, nullptr},
        {{88, 89}, {"Required 1st Var. of Each Series"}, nullptr},
        {{92}, {"Y, Required 1st Var. of Each Series", "X, Required 1 Categorical", "Sort (Optional) X By"}, nullptr},
        {{93}, {"X, Required 1st Var. of Each Series", "Y, Required 1 Categorical", "Sort (Optional) Y By"}, nullptr},
        {{95}, {"Base Map, Required Polygons", "Polygon ID, Required 1 Textual", "Associated Data, Required 1 Numeric"}, nullptr},
        {{96}, {"Base Map, Required Polylines"}, nullptr},
        {{103}, {"Base Map, Required Polygons", "X, Required 1 Numeric", "Y, Required 1 Numeric"}, nullptr},
        {{104}, {"Query, Start Coordinate", "Target, Start Coordinate(s)"}, "Uncheck Link to Exclude"},
        {{115}, {"X, Required 1 Numeric", "Y, Required 1 Binary", "Add Indep. Vars"}, nullptr},
        {{116}, {"1st Test, Required 1 Numeric", "1st Test Actuality, Required 1 Binary", "2nd Test, Optional 1 Numeric", "2nd Test Actuality, Optional 1 Binary"}, nullptr},
        {{135}, {"Required 1 Numeric", "Grouping Variable 1", "Grouping Variable 2"}, nullptr},
        {{139}, {"Polygon For Clipping", "Matrix Vars, Required >=2 Numeric"}, nullptr},
        {{145}, {"Required >= 2 Numeric", "Grouping Variable 1", "Grouping Variable 2"}, nullptr},
    };
    return table;
}

// Layouts 8, 89 and 102 to 105.
const std::vector<BoxNames>& LineLayoutCharts()
{
    // Charts 0 to 3 show the pattern: 0 and 2 take several Y against one X, 1 and 3 several X
    // against one Y. The box order follows the role, not the axis letter, so box 0 holds the
    // plural side in both rows.
    static const std::vector<BoxNames> table = {
        {{0, 2}, {"Y, Required >=1 Numeric", "X, Required 1 Numeric"}, nullptr},
        {{1, 3}, {"X, Required >=1 Numeric", "Y, Required 1 Numeric"}, nullptr},
        {{19, 20}, {"X, Drag Variables Onto Designer", "Y, Required 1 Numeric"}, nullptr},
        {{26, 27, 29}, {"Select Variables for X", "Select Variable for Y"}, nullptr},
        {{28}, {"Select Variables for X1", "Select Variables for X2", "Select Variable for Y"}, nullptr},
        {{128, 132, 136}, {"Required >= 2 Numeric", "Use Var. Value For Reference Object"}, "Select Reference Object"},
        {{131}, {"Required >= 2 Numeric", "Use Var. Value For Reference Object"}, "Include / Exclude Objects"},
        {{133, 140, 144}, {"Y, Required >=2 Numeric", "X, Required 1 Numeric"}, nullptr},
        {{137}, {"Required >= 2 Numeric"}, nullptr},
        {{143}, {"Required 1 Numeric", "Grouping Variable"}, nullptr},
    };
    return table;
}

const std::vector<BoxNames>& CategoryLayoutCharts()
{
    // The rows form mirrored pairs: chart 8 takes numeric Y over a categorical X, chart 9 the
    // reverse, and the sort box changes its axis with them. A wording change in one row needs its
    // counterpart in the other.
    static const std::vector<BoxNames> table = {
        {{8, 97, 99}, {"Y, Required >=1 Numeric", "X, Required 1 Categorical", "Sort (Optional) X By"}, nullptr},
        {{9, 98, 100}, {"X, Required >=1 Numeric", "Y, Required 1 Categorical", "Sort (Optional) Y By"}, nullptr},
        {{105, 107, 118}, {"Y1, Required >=1 Numeric", "Y2, Required >=1 Numeric", "X, Required 1 Categorical", "Sort (Optional) X By"}, nullptr},
        {{106, 108, 119}, {"X1, Required >=1 Numeric", "X2, Required >=1 Numeric", "Y, Required 1 Categorical", "Sort (Optional) Y By"}, nullptr},
    };
    return table;
}

void Name(int box, const char* text)
{
    // The cast is there because the setter takes a plain char pointer. The text may be a literal,
    // so it must not be written through that pointer.
    if (text) TheApplicationUserData()->ChangeVariableBoxName(box, const_cast<char*>(text));
}

void NameObjects(const char* text)
{
    if (text) TheApplicationUserData()->ChangeObjectBoxName(const_cast<char*>(text));
}

void Apply(const BoxNames* row)
{
    // A null row is accepted so that the result of Find can be passed straight in; an unlisted
    // chart then keeps the names of the reset.
    if (!row) return;
    for (int b = 0; b < 4; ++b) Name(b, row->box[b]);
    NameObjects(row->objectBox);
}

// The option texts of a layout and chart type; empty for none.
std::vector<const char*> OptionTexts(int layout, int chartType)
{
    // The layout decides first; the chart type matters in layouts 0, 2, 8, 53 and 100, while the
    // other listed layouts give all their charts one list. The vector holds pointers to literals,
    // so dropping it frees no text. The order of a list becomes the order of the palette's array,
    // so moving an entry changes its index there.
    switch (layout) {
    case 0:
        switch (chartType) {
        case bxContourTernaryID:
            return {"Show Object Markers", "Show Delaunay Triangulations", "Numeric Labels", "Single Color Lines"};
        case bxBinaryScatterID: return {"Smooth Fill Outline"};
        case bxTheMatrixScatterID:
            return {"X-Spacing", "Y-Spacing", "Smooth Fill Outline", "Skip First & Last X Labels",
                    "Skip First & Last Y Labels"};
        case bxTheSecondScatterVectorPlotID:
            return {"Vector Scaling", "Show Object Markers", "Use Optional Vector Length"};
        case bxTheDensitycatterID:
            return {"Show Object Markers", "Show Voronoi Polygons", "Number of Cells (Shortest X or Y)",
                    "Counting Circle Expansion (%)", "Counting Circle Transparency (%)", "Show Grid",
                    "Single Color Lines (Density)"};
        case bxTheCombinedMatrixScatterHistogramID:
            return {"X-Spacing", "Y-Spacing", "Number of Bins", "Visual Bin Spacing", "Normal Curve Shape",
                    "Cumulative Curve", "Cumulative Data Points", "Skip First & Last X Labels",
                    "Skip First & Last Y Labels"};
        case bxVoronoiDiagramID: return {"Show Object Markers", "No Area for Clipped Polygons"};
        default: return {};
        }
    case 1: return {"Extrusion ratio", "Use Data Object Color"};
    case 2:
        // Numeric histograms have bins and curves to set; the categorical ones below have sorting
        // instead, and share just the bar spacing title. There it stands at index 1, here at index
        // 5.
        if (chartType == bxUnivariateHistHorisontalID || chartType == bxUnivariateHistverticalID)
            return {"Number of Bins (Automatic Mode)", "Normal Curve Shape", "Cumulative Curve",
                    "Cumulative Data Points", "Start at Min. Value", "Visual Bin Spacing"};
        if (chartType == bxUnivariateCategoricalHistHorisontalID || chartType == bxUnivariateCategoricalHistverticalID)
            return {"Case Sensitive Alphabetical Sorting", "Visual Bin Spacing"};
        return {};
    case 3:
        return {"X-axis Rotation Angle", "Z-axis Rotation Angle", "X-Y Scaling", "Z Scaling",
                "Z Position of X-Y Plane (Normalized)", "Draw Axes", "Draw X-Y Plane", "Add Contour Lines",
                "Use Z2 Values for Color Coding (4-D)"};
    case 4:
        return {"Use Object & Variable Labels", "Use Data Object Names", "X-axis Rotation Angle",
                "Z-axis Rotation Angle", "Solid Walls", "Use Sort Variable"};
    case 5: return {"X-axis Rotation Angle", "Z-axis Rotation Angle", "Y-axis Rotation Angle", "2D Markers"};
    case 6:
        return {"X-axis Rotation Angle", "Z-axis Rotation Angle", "Connect to X-Z Plane", "Connect to X-Y Plane",
                "Connect to Y-Z Plane", "2D Markers", "Solid Walls"};
    case 7: return {"Bubble Scaling", "No Fill", "No Outline", "Square Shaped Bubble Marker"};
    case 8:
        // Layout 8 mixes line charts with value bars, so it has to look at the type. Layouts 102
        // to 104 give their curve texts without that test.
        if (chartType == bxHorizontalLineID || chartType == bxVerticalLineID)
            return {"Show Curve Name", "Show Object Markers", "Connect Points by Pipeline Order"};
        if (chartType == bxXValueHistID || chartType == bxYValueHistID) return {"Bar Width"};
        return {};
    case 9: return {"Use Object Names as Categories", "Use Sort Variable", "Spacing"};
    case 10: return {"Extrusion Ratio", "Pie Scale"};
    case 50: return {"Show Object Markers"};
    case 53:
        // The tests run in turn and the first match returns. This group and the next share two
        // titles, but the next puts "Show Curve Name" in front, which moves them from indexes 0
        // and 1 to 1 and 2. Code that reads options by position must know which group the chart is
        // in.
        if (Has({bxBinarySeriesHorisontal, bxBinarySeriesVertical, bxBinarySeriesHorizontalDoubleY,
                 bxBinarySeriesVerticalDoubleX, bxBinarySeriesHorizontalDoubleYDoubleX,
                 bxBinarySeriesVerticalDoubleXDoubleY},
                chartType))
            return {"Show Object Markers", "Connect Points by Pipeline Order"};
        if (Has({bxHorizontalLineDiaDoubleY, bxVerticalLineDiaDoubleX, bxHorizontalLineDiaDoubleYDoubleX,
                 bxVerticalLineDiaDoubleXDoubleY},
                chartType))
            return {"Show Curve Name", "Show Object Markers", "Connect Points by Pipeline Order"};
        if (chartType == bxKaplanMeyer) return {"Show Censored Observations", "Show Object Markers"};
        if (chartType == bxBoxAndWhisker)
            return {"Show Mean on Box & Percentile", "Show Data Points on Box, Percentile",
                    "Show Std. Error of Mean on Mean Charts"};
        if (chartType == bxHorizontalPairedLine || chartType == bxVerticalPairedLine)
            return {"Show Object Markers", "Connect Points by Pipeline Order", "Swap Variables in Pairs"};
        // This list and the one for the vertical version differ in the third title alone, "Stack
        // Spacing" against "Column Spacing", so the positions match between the two.
        if (chartType == bxNormalizedBarSeries)
            return {"Use Object Names as Categories", "Use Sort Variable", "Stack Spacing", "Bar Spacing",
                    "Draw Bar/Area Frame"};
        if (chartType == bxNormalizedBarSeriesVerticalVersion)
            return {"Use Object Names as Categories", "Use Sort Variable", "Column Spacing", "Bar Spacing",
                    "Draw Bar/Area Frame"};
        // Same three positions as bxBoxAndWhisker; the second title also names the diamond.
        if (chartType == bxBoxAndWhiskerByGroup)
            return {"Show Mean on Box & Percentile", "Show Data Points on Box, Percentile, Diamond",
                    "Show Std. Error of Mean on Mean Charts"};
        return {};
    case 89: return {"Show Selected Y-axis Column Graph"};
    case 92: return {"Use Data Object Color for Fill", "Equal Scaling", "Auto Label", "Calculate Percent in Line [%]"};
    case 99: return {"Plot Mean Direction"};
    case 100:
        // "Best Fit Plane" is third for this chart and first for the scatter chart below, so its
        // index depends on the type.
        if (chartType == bxStructuralContourID) return {"Numeric Labels", "Single Color Lines", "Best Fit Plane"};
        if (chartType == bxStructuralScatterID) return {"Best Fit Plane", "Draw Planes as Planes"};
        return {};
    case 102:
    case 103:
    case 104: return {"Show Curve Name", "Show Object Markers"};
    case 105: return {"Show Name", "Show Object Markers"};
    default: return {};
    }
}
} // namespace

int ViewerDrawingLoop::SynchronizeNamesInToolPalette()
{
    ApplicationUserData* app = TheApplicationUserData();
    // The pointer is tested once, here; Name and NameObjects fetch it again without a test. A
    // result of 0 means that no name was touched.
    if (!app) return 0;
    // The reset has to come before the branches, because they write just the boxes they have a
    // text for. Without it, box 3 of chart 17 would keep its "4th D" text when a chart that names
    // box 0 alone is loaded next.
    app->ResetVariableBoxNames();
    const int layout = chart.paletteLayout;
    const int type = chart.chartType;
    // The order of the branches settles which rule wins. Layouts 4 and 1 come before the table of
    // AnyLayoutCharts, so their own names hold for any chart type; the later layouts give way to
    // that table. Chart 17 in layout 7 is therefore titled X, Y, Z and 4th D, not with the bubble
    // names.
    if (layout == 4) {
        Name(0, "Y, Required >=1 Numeric");
        Name(1, "X, Required 1 Categorical");
        Name(2, "Sort (Optional) X By");
    } else if (layout == 1) {
        Name(0, "Pie Var, Required >=1 Numeric");
        NameObjects(type == bxSimpleObjectPieID ? "Pie Slice, Select to Extrude" : "Uncheck Link to Exclude");
    } else if (const BoxNames* row = Find(AnyLayoutCharts(), type)) {
        Apply(row);
    } else if (layout == 92) {
        Name(0, "Spokes, Required >=3 Numeric");
        NameObjects("Uncheck Link to Exclude");
    } else if (layout == 7) {
        Name(0, "X, Required 1 Numeric");
        Name(1, "Y, Required 1 Numeric");
        Name(2, "Bubble (3rd D), Required 1 Numeric");
        Name(3, "Display a 4th D, Optional Numeric");
    } else if (layout == 8 || layout == 89 || (layout >= 102 && layout <= 105)) {
        // For a type the table lacks, Find gives null and Apply does nothing, yet the function
        // still returns 1: the result reports that the names were reset, not that a row was found.
        Apply(Find(LineLayoutCharts(), type));
    } else if (layout == 9) {
        Apply(Find(CategoryLayoutCharts(), type));
    } else if (layout == 10) {
        // Layout 10 leaves boxes 0 and 1 with their reset names. A bar chart names box 2 alone;
        // other types name box 3 too.
        if (type == bxBarScatterID) {
            Name(2, "Bar Variables, Required >=1 Numeric");
        } else {
            Name(2, "Pie Slice, Required >=1 Numeric");
            Name(3, "Pie Slice, Select to Extrude");
        }
    } else {
        Apply(Find(OtherLayoutCharts(), type));
    }
    return 1;
}

char** ViewerDrawingLoop::BuildTextListForVariableSelPalette(int* count)
{
    // Cleared before the early returns, so a null result comes with a zero count. A chart without
    // options and a failed allocation of the list look alike to the caller. The count pointer
    // itself may be null.
    if (count) *count = 0;
    const std::vector<const char*> texts = OptionTexts(chart.paletteLayout, chart.chartType);
    if (texts.empty()) return nullptr;
    // The null entry after the last text lets the palette find the end without the count.
    auto** list = new (std::nothrow) char*[texts.size() + 1]();
    if (!list) return nullptr;
    for (size_t i = 0; i < texts.size(); ++i) {
        // The extra byte is for the terminator, which memcpy copies along: "Bar Width" has 9
        // characters, so n is 10.
        const size_t n = std::strlen(texts[i]) + 1;
        list[i] = new (std::nothrow) char[n];
        // The list is handed out whole or not at all. If the text at index 2 cannot be allocated,
        // texts 0 and 1 are freed, then the array.
        if (!list[i]) {
            for (size_t k = 0; k < i; ++k) delete[] list[k];
            delete[] list;
            return nullptr;
        }
        std::memcpy(list[i], texts[i], n);
    }
    // The closing null entry is not counted: one text makes an array of two entries and a count of
    // 1.
    if (count) *count = static_cast<int>(texts.size());
    // The caller owns the result and has to release each text and then the array with delete[].
    return list;
}

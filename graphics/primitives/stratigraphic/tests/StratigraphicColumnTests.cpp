// Stratigraphic columns: top-scale tick tables, the curve's edge and clip rules, bar
// thickness, marks, proportion boundaries, selection points, and a review sheet.
#include "foundation/collections/HitLists.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/records/PaletteRecords.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"
#include "graphics/primitives/stratigraphic/StratigraphicColumns.h"
#include "graphics/axes/records/LabelFormat.h"
#include "graphics/text/FontDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

class StratColumns : public PrimitiveTest {};

// Copies the labels into strings, so that the comparisons below look at characters and not at
// array addresses.
std::vector<std::string> Labels(const std::vector<StratScaleTick>& ticks)
{
    std::vector<std::string> labels;
    for (const StratScaleTick& t : ticks) labels.push_back(t.label);
    return labels;
}
std::vector<double> Offsets(const std::vector<StratScaleTick>& ticks)
{
    std::vector<double> offsets;
    for (const StratScaleTick& t : ticks) offsets.push_back(t.offset);
    return offsets;
}

// Checks the tick builders directly, without a port: which labels appear, how they are written and
// where they lie.
TEST_F(StratColumns, TopScaleTickTables)
{
    using L = std::vector<std::string>;
    EXPECT_EQ(Labels(StratigraphicTopPercentTicks(100, false)), (L{"10", "20", "30", "40", "50", "60", "70", "80", "90"}));
    // The range is exclusive, so the first tick at 10 already falls outside a range of 10.
    EXPECT_TRUE(StratigraphicTopPercentTicks(10, false).empty());
    EXPECT_EQ(Labels(StratigraphicTopPercentTicks(100, true)), (L{"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"}));
    EXPECT_EQ(StratigraphicTopPercentTicks(1e9, false).size(), 100u);   // at most 100 ticks
    // The separator is global and read when a label is made. It is set back three lines on, since
    // the later fraction labels are expected with a point and other tests share the flag.
    TheGlobalApplicationFlags->decimalSeparator = ',';
    EXPECT_EQ(Labels(StratigraphicTopPercentTicks(30, true)), (L{"0,1", "0,2"}));
    // A width of 40 falls in the 25-percent case, which writes two decimals; hence 0,50 and not
    // 0,5.
    EXPECT_EQ(Labels(StratigraphicTopTo100Ticks(40, true)), (L{"0,25", "0,50", "0,75"}));
    TheGlobalApplicationFlags->decimalSeparator = '.';
    // Value 0.5 times scale 20 puts the ticks 10 apart. The tenth, value 5, would lie at 100 and
    // is refused by the exclusive range.
    auto axis = StratigraphicTopAxisTicks(100, 0, 0.5, 20);
    EXPECT_EQ(Labels(axis), (L{"0.5", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5"}));
    EXPECT_EQ(Offsets(axis), (std::vector<double>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
    // With a zero step every offset is 0 and stays below the range, so the counter ends the loop
    // after k = 1 to 99. The percent builder counts stored ticks instead, which is why its limit
    // is 100.
    EXPECT_EQ(StratigraphicTopAxisTicks(100, 0, 0, 20).size(), 99u);   // a zero step still ends
    EXPECT_EQ(Labels(StratigraphicTopTo100Ticks(100, false)), (L{"10", "20", "30", "40", "50", "60", "70", "80", "90"}));
    EXPECT_EQ(Labels(StratigraphicTopTo100Ticks(60, false)), (L{"20", "40", "60", "80"}));
    EXPECT_EQ(Offsets(StratigraphicTopTo100Ticks(60, false)), (std::vector<double>{12, 24, 36, 48}));
    EXPECT_EQ(Labels(StratigraphicTopTo100Ticks(40, false)), (L{"25", "50", "75"}));
    // After 50 the next candidate is 105, so one label remains.
    EXPECT_EQ(Labels(StratigraphicTopTo100Ticks(20, false)), (L{"50"}));
    EXPECT_EQ(Labels(StratigraphicTopTo100Ticks(60, true)), (L{"0.2", "0.4", "0.6", "0.8"}));
    EXPECT_TRUE(StratigraphicTopTo100Ticks(0, false).empty());
}

// Checks shading outlines as collected points, with no port passed, and then the running
// boundaries of a proportion row.
TEST_F(StratColumns, ShadeOutlinePointsAndProportionBoundaries)
{
    XYFloatStack points;
    HandleShade(4, 0, 10, 20, 0, 0, nullptr, nullptr, nullptr, &points, 0, 0);      // vertical at x = 4
    // The line gives x = (depth + 10) / 2, so depth 10 is met at x = 10 and depth 30 at x = 20.
    // Both lie right of the limit 5 and are kept as they are.
    HandleShade(2, -10, 10, 30, 5, 1, nullptr, nullptr, nullptr, &points, 0, 0);    // depth = 2x - 10, never left of 5
    HandleShade(0, 7, 10, 20, 0, 1, nullptr, nullptr, nullptr, &points, 3, 3);      // flat line, equal x: nothing
    HandleShade(0, 7, 10, 20, 0, 1, nullptr, nullptr, nullptr, &points, 3, 6);
    // Three of the four calls add two points each, which makes the six expected below; this one
    // runs from (3, 10) to (6, 20).
    const double expected[][2] = {{4, 10}, {4, 20}, {10, 10}, {20, 30}, {3, 10}, {6, 20}};
    // An assertion rather than an expectation, because the loop reads six items and must not run
    // on a shorter stack.
    ASSERT_EQ(points.Howmany(), 6);
    for (int i = 0; i < 6; ++i) {
        double x, y;
        points.GetItem(i, &x, &y);
        EXPECT_EQ(x, expected[i][0]) << i;
        EXPECT_EQ(y, expected[i][1]) << i;
    }
    double c[3];
    // The negative share counts by its size: the total is 1 + 1 + 2 = 4, so the running sums 1, 2
    // and 4 become 25, 50 and 100.
    const double shares[3] = {1, -1, 2};
    StratProportionBoundaries(shares, 3, 100, c);
    EXPECT_EQ(c[0], 25);
    EXPECT_EQ(c[1], 50);
    EXPECT_EQ(c[2], 100);
    // A total of zero must give boundaries of 0 and not the result of a division by zero.
    const double zeros[3] = {0, 0, 0};
    StratProportionBoundaries(zeros, 3, 100, c);
    EXPECT_EQ(c[2], 0);
}


// A proportion container over arrays 1 to 3 (array 0 holds the depths).
struct ProportionRecord {
    // The list refers to the entries of members, and column refers to the list. A copied record
    // would therefore still point into the first one, so each use builds its own.
    StratigraphicDiagramColumnDescription column{}, members[3]{};
    SearchableBxNamedObjectList list;
    ProportionRecord()
    {
        const RGBColor fills[3] = {{60000, 50000, 20000}, {20000, 40000, 60000}, {50000, 20000, 20000}};
        const char* names[3] = {"Sand", "Silt", "Clay"};
        column.kind = 4;
        column.columnWidth = 10;
        // Deliberately not a percent scale: the proportion test below checks that drawing turns
        // this into 0.
        column.scaleType = 3;
        column.barWidth = 2.5;
        std::strcpy(column.titleFont, "Helvetica");
        std::strcpy(column.axisFont, "Helvetica");
        column.titleSize = 9;
        column.axisSize = 8;
        column.members = &list;
        for (int k = 0; k < 3; ++k) {
            members[k].kind = 6;
            members[k].fillOn = 1;
            members[k].fillColour = fills[k];
            members[k].lineWidth = 1;
            // Array 0 is taken by the depths, so member k reads array k + 1.
            members[k].dataIndex = k + 1;
            int ok;
            list.Insert(names[k], &members[k], &ok);
        }
    }
    // Members are destroyed in reverse order, so the list goes before column does. Clearing the
    // pointer keeps column from holding the address of a destroyed list.
    ~ProportionRecord() { column.members = nullptr; }
};

// One column over depths 0..40, x 0..100 on a 200 x 400 canvas (depth grows downward).
struct Column {
    PrimitiveCanvas canvas{220, 440, true};
    RGBColMod black{0, 0, 0}, fill{40000, 40000, 65535};
    Column()
    {
        // Leaves 10 units free around the column, so that tests can also look for ink just outside
        // it, for example at x = -2.
        canvas.port->World(-10, -10, 100, 50);
        canvas.port->AxisOrientation(0, 1);
    }
    // Looks at the one device pixel under the point and takes anything not white as ink, whether
    // line, shade or text. A probe must therefore lie well on or well off what it tests.
    bool Inked(double x, double d)
    {
        int h, v;
        canvas.port->GetIntegerCoordinates(x, d, &h, &v);
        return !canvas.White(h, v);
    }
    // The depth range is taken from the first and last rows, so n must be at least 1 and the
    // depths sorted. Values are scaled by 10, so 5 lies at x = 50, and the clip limit lies at 100
    // - inset.
    void Curve(const double* values, const double* depths, long n, int shading, double inset = 0)
    {
        PgraphTarnoNew(values, depths, n, depths[0], depths[n - 1], 0, shading, 0, 0, 100, 0, inset, 2, 8, "T", canvas.port, &black,
                       &black, &fill, nullptr, nullptr, nullptr, 1, 1, 30, 80, 0, 100, 10, 10, 0);
    }
};

// A sample at the axis minimum is not drawn to: the curve goes to the left edge half way in depth
// between it and its neighbour.
TEST_F(StratColumns, CurveMeetsTheLeftEdgeHalfWayAtTheAxisMinimum)
{
    Column col;
    const double values[3] = {5, 0, 5}, depths[3] = {10, 20, 30};
    col.Curve(values, depths, 3, 0);
    // The middle of the stretch from (50, 10) to (0, 15), where a straight line to the sample at
    // depth 20 would be at 37.5 instead.
    EXPECT_TRUE(col.Inked(25, 12.5));    // from (50, 10) to the edge at depth 15
    EXPECT_TRUE(col.Inked(25, 27.5));    // from the edge at 25 to (50, 30)
    EXPECT_FALSE(col.Inked(25, 20));     // nothing runs out to the minimum sample
    EXPECT_FALSE(col.Inked(60, 20));
}

TEST_F(StratColumns, CurveIsCutAtTheClipLimitAndTheShadeRunsAlongIt)
{
    Column col;
    // Offsets 40, 95, 40 with the clip limit at 80: the limit is reached at depths 17.27 and
    // 22.73; the shaded area follows the limit between them.
    const double values[3] = {4, 9.5, 4}, depths[3] = {10, 20, 30};
    col.Curve(values, depths, 3, 1, 20);
    // The uncut curve would peak at 95 at this depth, so ink at 90 would mean that the limit of 80
    // was ignored.
    EXPECT_FALSE(col.Inked(90, 20));
    EXPECT_TRUE(col.Inked(70, 20));   // inside the shaded area, near the limit
    // At depth 12 the curve is at 40 + 55 * 0.2 = 51, so this point lies in the shade and not on
    // the line.
    EXPECT_TRUE(col.Inked(20, 12));
}

// Two rows at the same depth give a depth range of zero, from which no bar thickness could be
// derived; the given 2.5 then counts as depth units.
TEST_F(StratColumns, BarsOfOneDepthTakeTheirThicknessInDepthUnits)
{
    Column col;
    const double values[2] = {5, 3}, depths[2] = {20, 20};
    const int32_t order[2] = {0, 1};
    PHistoTarno(values, depths, 2, order, 0, 1, 100, 0, 0, 2.5, 2, 8, "B", col.canvas.port, &col.black, &col.black, &col.fill,
                nullptr, nullptr, nullptr, 1, 1, 30, 80, 0, 100, 10, 10, 0);
    // The bars reach from 18.75 to 21.25. At x = 40 the bar of value 5, 50 units long, is met; the
    // one of value 3 ends at 30.
    EXPECT_TRUE(col.Inked(40, 20.9));    // half thickness 1.25 units
    EXPECT_FALSE(col.Inked(40, 22.5));
}

// Checks that selection points follow the drawing order, leave out undefined values, stop at the
// clip limit and carry their object and data indexes.
TEST_F(StratColumns, SelectionPointsAreClippedAndRegistered)
{
    Column col;
    const double values[3] = {5, UNDEFINED_VALUE, 50}, depths[3] = {10, 20, 30};
    // The order is reversed, so the first point registered belongs to row 2 and the last to row 0.
    const int32_t order[3] = {2, 1, 0}, objects[3] = {7, 8, 9};
    int32_t size = 10;
    ShortXYVectorWithDataPointer hits(&size);
    PAddSelectionPointsForCurveAndHistoTarno(values, depths, 3, order, 100, 0, 20, col.canvas.port, 0, 0, 0, 10, &hits, nullptr,
                                             objects);
    // The undefined middle row leaves two points. The assertion guards the indexed reads that
    // follow.
    ASSERT_EQ(hits.HowMany(), 2);
    int16_t x, y;
    hits.GetXAndYAndData(0, &x, &y);
    int h, v;
    col.canvas.port->GetIntegerCoordinates(80, 30, &h, &v);   // 500 clipped to 100 - 20
    EXPECT_EQ(x, h);
    EXPECT_EQ(y, v);
    // Row 2 comes first and its object is 9.
    EXPECT_EQ(hits.GetObjectIndex(0), 9);
    // The second point comes from data row 0, not from position 1 or 2 in the drawing order.
    EXPECT_EQ(hits.GetDefinedDataIndex(1), 0);
}

// An area needs two rows to stretch between, and a row counts only when every member has a value
// in it.
TEST_F(StratColumns, ProportionColumnsNeedTwoCompleteRowsAndNormaliseTheScaleKind)
{
    Column col;
    ProportionRecord record;
    std::vector<double> depths{10, 20, 30}, a{1, 1, 2}, b{1, UNDEFINED_VALUE, UNDEFINED_VALUE}, c{2, 3, 4};
    // The table holds addresses of the vectors' data, so changing b[1] later is seen by the second
    // call without rebuilding it.
    double* arrays[4] = {depths.data(), a.data(), b.data(), c.data()};
    const int32_t order[3] = {0, 1, 2};
    {
        // The inner block ends the capture before the second call, which does draw.
        DrawTraceCapture trace;
        PropGraphTarno(arrays, 0, 3, order, 0, 2, 8, &record.column, nullptr, col.canvas.port, 30, 40, 1, 1, nullptr, nullptr, 0,
                       nullptr, nullptr, 4);
        EXPECT_TRUE(trace.Entries().empty());   // one complete row only
    }
    // Completes the row at depth 20; the one at 30 stays incomplete, so exactly two rows can be
    // used.
    b[1] = 1;
    PropGraphTarno(arrays, 0, 3, order, 0, 2, 8, &record.column, nullptr, col.canvas.port, 30, 40, 1, 1, nullptr, nullptr, 0,
                   nullptr, nullptr, 4);
    // The column description is changed in place by the drawing call: the record started with kind
    // 3.
    EXPECT_EQ(record.column.scaleType, 0);   // kinds 2 and 3 become percent
    // Row 10: shares 1, 1, 2 of 100: Sand to 25, Silt to 50, Clay to 100.
    EXPECT_TRUE(col.Inked(12, 12));
    // At depth 20 the shares are 1, 1 and 3, with boundaries at 20 and 40. The probes at 12 and 75
    // thus lie inside Sand and Clay at both rows and anywhere between them.
    EXPECT_TRUE(col.Inked(75, 12));
}

// A depth or member index past the last array draws nothing rather than reading beyond
// the arrays (held on the heap, so the address checker would see such a read).
TEST_F(StratColumns, MemberColumnsRefuseIndexesPastTheArrays)
{
    Column col;
    std::vector<double> depths{10, 20, 30}, a{1, 1, 2}, b{1, 2, 1}, c{2, 3, 4};
    std::vector<double*> arrays{depths.data(), a.data(), b.data(), c.data()};
    int32_t size = 10;
    ShortXYVectorWithDataPointer hits(&size);
    // Runs the three member column kinds with a depth index and then a member index of 4. Four
    // arrays are passed, so 3 is the last valid index and 4 the first one past them.
    for (int kind : {3, 4, 5})
        for (bool depthPast : {false, true}) {
            SCOPED_TRACE(std::to_string(kind) + (depthPast ? ", depth index 4" : ", member index 4"));
            // Built anew for each pass, because the pass changes a data index and a drawing call
            // can change the scale kind.
            ProportionRecord record;
            record.column.kind = kind;
            record.column.scaleType = 2;
            int depthIndex = 0;
            if (depthPast)
                depthIndex = 4;
            else
                record.members[2].dataIndex = 4;
            // One capture covers both calls of the pass. It must still be empty after the first,
            // so entries found at the end come from the second.
            DrawTraceCapture trace;
            // Kind 3 has a call of its own because it also takes the hit list; the functions for
            // kinds 4 and 5 share one parameter list and can be chosen by a conditional.
            if (kind == 3)
                MultiCurvesGraphTarno(arrays.data(), depthIndex, 3, nullptr, 0, 2, 8, &record.column, col.canvas.port, 30, 40, &hits,
                                      nullptr, nullptr, 1, 1, nullptr, nullptr, 0, nullptr, nullptr, 4);
            else
                (kind == 4 ? PropGraphTarno : PropGraphTarnoHist)(arrays.data(), depthIndex, 3, nullptr, 0, 2, 8, &record.column,
                                                                  nullptr, col.canvas.port, 30, 40, 1, 1, nullptr, nullptr, 0,
                                                                  nullptr, nullptr, 4);
            EXPECT_TRUE(trace.Entries().empty());
            // The list is shared by all passes, so a point registered by any refused call would
            // show up here.
            EXPECT_EQ(hits.HowMany(), 0);
            // Within the arrays the same column draws.
            record.members[2].dataIndex = 3;
            // No hit list is passed this time: the points of a successful drawing would otherwise
            // break the emptiness check of the next pass.
            if (kind == 3)
                MultiCurvesGraphTarno(arrays.data(), 0, 3, nullptr, 0, 2, 8, &record.column, col.canvas.port, 30, 40, nullptr,
                                      nullptr, nullptr, 1, 1, nullptr, nullptr, 0, nullptr, nullptr, 4);
            else
                (kind == 4 ? PropGraphTarno : PropGraphTarnoHist)(arrays.data(), 0, 3, nullptr, 0, 2, 8, &record.column, nullptr,
                                                                  col.canvas.port, 30, 40, 1, 1, nullptr, nullptr, 0, nullptr,
                                                                  nullptr, 4);
            EXPECT_FALSE(trace.Entries().empty());
        }
}

// On a percent scale one value above 100 rejects the whole column, not just its own member or row,
// and no selection points are left behind.
TEST_F(StratColumns, MultiCurvePercentValueAbove100DrawsNothing)
{
    Column col;
    ProportionRecord record;
    record.column.kind = 3;
    record.column.scaleType = 0;
    // The 100.5 sits in the middle of the second member, with valid values around it and in the
    // other members.
    std::vector<double> depths{10, 20, 30}, a{10, 20, 30}, b{5, 100.5, 7}, c{1, 2, 3};
    double* arrays[4] = {depths.data(), a.data(), b.data(), c.data()};
    int32_t size = 10;
    ShortXYVectorWithDataPointer hits(&size);
    {
        DrawTraceCapture trace;
        MultiCurvesGraphTarno(arrays, 0, 3, nullptr, 0, 2, 8, &record.column, col.canvas.port, 30, 40, &hits, nullptr, nullptr, 1,
                              1, nullptr, nullptr, 0, nullptr, nullptr, 4);
        EXPECT_TRUE(trace.Entries().empty());
    }
    EXPECT_EQ(hits.HowMany(), 0);
    // Exactly 100 is still allowed, so the same column now draws.
    b[1] = 100;
    MultiCurvesGraphTarno(arrays, 0, 3, nullptr, 0, 2, 8, &record.column, col.canvas.port, 30, 40, &hits, nullptr, nullptr, 1, 1,
                          nullptr, nullptr, 0, nullptr, nullptr, 4);
    // Three members with three defined rows each.
    EXPECT_EQ(hits.HowMany(), 9);   // every defined point of every member
}

// Checks that an unusable axis is written back from the data, that the click bounds are set, and
// that a depth range of zero is accepted.
TEST_F(StratColumns, TextColumnAxisFallsBackToTheDataAndASingleDepthEnds)
{
    Column col;
    const double values[4] = {1.5, 2.5, 3.5, 4.5}, depths[4] = {10, 20, 30, 50};
    // Minimum and maximum already match the data; the zero step alone makes the axis unusable,
    // being below 40 / 200 = 0.2.
    double mn = 10, mx = 50, step = 0;
    Rect hit{0, 0, 0, 0};
    VariableFormatRec format;
    DoTextColumn(values, depths, nullptr, 4, nullptr, 100, 0, 2, 8, "V", col.canvas.port, nullptr, nullptr, 0, 80, 1, 1, 1,
                 &col.black, &col.black, 3, &mn, &mx, &step, &hit, &format, 0, 1, nullptr);
    EXPECT_EQ(mn, 10);
    EXPECT_EQ(mx, 50);
    // The depths run from 10 to 50, and 40 * 0.25 = 10.
    EXPECT_EQ(step, 10);   // a quarter of the data range
    int h, v;
    // The column's top lies one gap of 2 before the first depth of 10, hence 8. The bounds are 2
    // device units wider than that corner.
    col.canvas.port->GetIntegerCoordinates(0, 8, &h, &v);
    EXPECT_EQ(hit.left, h - 2);
    EXPECT_EQ(hit.top, v - 2);
    // Every row at one depth: each depth scale labels it once and ends.
    const double same[3] = {20, 20, 20};
    for (int type : {2, 3}) {
        // The call writes its repaired axis back into these variables, so they are made undefined
        // again before each scale type.
        mn = mx = step = UNDEFINED_VALUE;
        DoTextColumn(values, same, nullptr, 3, nullptr, 100, 0, 2, 8, "V", col.canvas.port, nullptr, nullptr, 0, 80, 1, 1, 1,
                     &col.black, &col.black, type, &mn, &mx, &step, &hit, &format, 0, 1, nullptr);
        // The range 20 to 20 has a quarter of 0, which must come back as the step without keeping
        // the label loop going.
        EXPECT_EQ(step, 0) << type;
    }
}

// ---- the older columns

bool InkedBetween(Column& col, double x1, double d1, double x2, double d2)
{
    int h1, v1, h2, v2;
    col.canvas.port->GetIntegerCoordinates(x1, d1, &h1, &v1);
    col.canvas.port->GetIntegerCoordinates(x2, d2, &h2, &v2);
    for (int v = std::min(v1, v2); v <= std::max(v1, v2); ++v)
        for (int h = std::min(h1, h2); h <= std::max(h1, h2); ++h)
            if (!col.canvas.White(h, v)) return true;
    return false;
}

// Compares colours rather than mere ink where shading is meant, so that a curve or frame line
// cannot pass for the fill.
TEST_F(StratColumns, OlderCurveColumnsKeepTheEdgeAndClipRulesAndShadeStretchByStretch)
{
    const RGBColor fill{40000, 40000, 65535};
    {
        // Offsets 50, 0, 50: the curve meets the left edge at depths 15 and 25; each stretch
        // is shaded between the edge and the curve.
        Column col;
        const double offsets[3] = {50, 0, 50}, depths[3] = {10, 20, 30};
        Pgraph(offsets, depths, 3, 0, 1, 0, 100, 0, 0, 2, "P", col.canvas.port, &col.black, &col.fill, nullptr);
        int h, v;
        col.canvas.port->GetIntegerCoordinates(10, 12, &h, &v);   // the curve is at x = 30 there
        EXPECT_TRUE(col.canvas.Near(h, v, fill));
        col.canvas.port->GetIntegerCoordinates(10, 28, &h, &v);
        EXPECT_TRUE(col.canvas.Near(h, v, fill));
        // Between depths 15 and 25 the curve has left the column, so the area around the minimum
        // sample stays blank.
        EXPECT_FALSE(col.Inked(25, 20));
        EXPECT_FALSE(col.Inked(45, 12));   // right of the curve
    }
    {
        // The first sample is undefined: the curve starts at the next; offsets 40, 95, 40
        // against the clip limit 80 are cut there and the shading follows the limit.
        Column col;
        const double values[4] = {UNDEFINED_VALUE, 4, 9.5, 4}, depths[4] = {5, 10, 20, 30};
        // Values are scaled by 10 and the inset of 20 puts the clip limit at 80, as in the test of
        // the current curve.
        PgraphTarno(values, depths, 4, 0, 1, 0, 0, 100, 0, 20, 2, 8, "T", col.canvas.port, &col.black, &col.black, &col.fill,
                    nullptr, nullptr, nullptr, 1, 1, 30, 80, 0, 100, 10, 10);
        int h, v;
        col.canvas.port->GetIntegerCoordinates(75, 20, &h, &v);
        // The point lies 5 units inside the limit at the depth of the peak, where the shade is
        // bounded by the limit and not by the curve.
        EXPECT_TRUE(col.canvas.Near(h, v, fill));
        EXPECT_FALSE(col.Inked(90, 20));
        EXPECT_FALSE(InkedBetween(col, 20, 6, 60, 6));   // framed from the first drawn sample: top at 8
    }
}

// Checks the four combinations of exaggeration and shading against two stretches: from the edge to
// the offset, and from the offset to ten times the offset.
TEST_F(StratColumns, OlderMarksTakeOffsetsAndStopAtTheColumnEdge)
{
    // Offsets 5 and 30 (and -4, never marked), the column 100 wide.
    struct Case {
        int exaggeration, shading;
        bool fromEdge, tenfold;
    } cases[] = {{0, 0, true, false}, {1, 0, true, false}, {1, 1, false, true}, {0, 1, false, false}};
    // Exaggeration has an effect only together with shading: 1, 0 marks the same stretches as 0,
    // 0, while 1, 1 draws the tenfold stretch alone. With 0, 1 neither stretch is inked.
    for (const Case& k : cases) {
        Column col;
        const double offsets[3] = {5, 30, -4}, depths[3] = {10, 20, 30};
        DoMark(offsets, depths, 3, k.exaggeration, k.shading, 100, 0, col.canvas.port);
        EXPECT_EQ(col.Inked(2, 10), k.fromEdge) << k.exaggeration << k.shading;    // 0 to 5
        EXPECT_EQ(col.Inked(28, 20), k.fromEdge) << k.exaggeration << k.shading;   // 0 to 30
        EXPECT_EQ(col.Inked(40, 10), k.tenfold) << k.exaggeration << k.shading;    // 5 to 50
        EXPECT_EQ(col.Inked(99, 20), k.tenfold) << k.exaggeration << k.shading;    // 30 to 300, cut at 100
        // A mark drawn from the edge to the offset -4 would cross this point.
        EXPECT_FALSE(col.Inked(-2, 30));
    }
}

TEST_F(StratColumns, OlderBarsAreThicknessDepthUnitsThick)
{
    Column col;
    // Depths 10 to 30: the current bar column would take 4 percent of the range; here the
    // bars are 4 units thick.
    const double offsets[3] = {40, 20, 60}, depths[3] = {10, 20, 30};
    PHisto(offsets, depths, 3, 0, 1, 100, 0, 0, 4, 2, "H", col.canvas.port, &col.black, &col.fill, nullptr);
    int h, v;
    // The bar at depth 20 reaches from 18 to 22, so 21.5 is filled and 22.6 is blank. Four percent
    // of the range of 20 would be 0.8 units, and 21.5 would be missed.
    col.canvas.port->GetIntegerCoordinates(10, 21.5, &h, &v);
    EXPECT_TRUE(col.canvas.Near(h, v, RGBColor{40000, 40000, 65535}));
    EXPECT_FALSE(col.Inked(10, 22.6));
    // The bar at depth 20 ends at 20; those at 10 and 30 are too far away to reach this depth.
    EXPECT_FALSE(col.Inked(30, 20));   // the bar ends at its offset
}

// Checks the older proportion column with its legend and its refusal of too few rows, and then the
// older depth column on a canvas of its own.
TEST_F(StratColumns, OlderProportionAndDepthColumns)
{
    Column col;
    col.canvas.port->World(-10, -30, 100, 50);   // room for the legend above the top
    const RGBColor colours[3] = {{65535, 0, 0}, {0, 65535, 0}, {0, 0, 65535}};
    // The first member has no value at depth 25, so that row is incomplete and the areas run
    // straight from 20 to 30.
    std::vector<double> depths{10, 20, 25, 30}, a{1, 1, UNDEFINED_VALUE, 1}, b{1, 1, 1, 1}, c{2, 2, 2, 2};
    double* arrays[4] = {depths.data(), a.data(), b.data(), c.data()};
    const int indexes[4] = {0, 1, 2, 3};
    const char* names[3] = {"A", "B", "C"};
    PropGraph(arrays, indexes, 3, 4, 0, 2, 40, colours, &kBlack, names, col.canvas.port);
    // Shares 1, 1, 2 of 100: boundaries at 25, 50 and 100; the incomplete row is left out.
    for (int k = 0; k < 3; ++k) {
        // One probe inside each span: 0 to 25, 25 to 50 and 50 to 100. Depth 22 lies in the
        // stretch that bridges the omitted row.
        const double x[3] = {12, 37, 75};
        int h, v;
        col.canvas.port->GetIntegerCoordinates(x[k], 22, &h, &v);
        EXPECT_TRUE(col.canvas.Near(h, v, colours[k])) << k;
        // The legend has three equal boxes across the width, with centres at 16.7, 50 and 83.3.
        // Measured from the top at 8, the boxes lie between -14 and -7, and -10.5 is their middle.
        col.canvas.port->GetIntegerCoordinates((k + 0.5) * 100 / 3, 8 - 18.5, &h, &v);   // legend box: top 8, 15 to 22 above
        EXPECT_TRUE(col.canvas.Near(h, v, colours[k])) << k;
    }
    {
        DrawTraceCapture trace;
        // Row 2 is already incomplete, so undefining rows 1 and 3 leaves row 0 alone.
        a[1] = UNDEFINED_VALUE;
        a[3] = UNDEFINED_VALUE;
        PropGraph(arrays, indexes, 3, 4, 0, 2, 40, colours, &kBlack, names, col.canvas.port);
        EXPECT_TRUE(trace.Entries().empty());   // one complete row only
    }

    // A second canvas, because the first already carries the proportion drawing and the checks
    // below also look for blank areas.
    Column depthCol;
    const double ticks[3] = {10, 20, 30};
    // Positions follow from the width of 100: the tick takes an eighth, to 12.5, and the text
    // starts at a sixth, 16.7.
    DoDepth(ticks, 3, 100, 0, 2, 10, "Depth", depthCol.canvas.port);
    EXPECT_TRUE(depthCol.Inked(6, 20));                             // the tick, to 12.5
    EXPECT_FALSE(depthCol.Inked(14.5, 20));                         // between tick and text
    // The text stands above its depth, so the search covers depths 18 to 20.
    EXPECT_TRUE(InkedBetween(depthCol, 17, 18, 40, 20));            // the depth written from 16.7
    // The search stays clear of the frame at 0 and 100, so any ink found would belong to a label
    // or tick out of place.
    EXPECT_FALSE(InkedBetween(depthCol, 5, 14, 90, 16));            // nothing between the rows
}

// The older columns side by side, kept for review.
template <class Target>
void DrawOlderStratSheet(Target& target)
{
    // The drawing needs nothing from its target but the port, so the same code serves the screen
    // and the PDF.
    GraphicsPort* port = target.port;
    port->ChangeGraphicsPortDimensions(longRect{10, 390, 10, 590});
    port->World(-10, -45, 590, 105);
    port->AxisOrientation(0, 1);
    RGBColMod black(0, 0, 0), blue(0, 0, 50000), sand(60000, 50000, 20000);
    BxFontDescription font("Helvetica", kBXPlain, 9, nullptr);
    std::vector<double> depths, offsets, tenths;
    for (int i = 0; i <= 20; ++i) {
        depths.push_back(i * 5.0);
        // A wave with a spike of 40 at every sixth row. At i = 6 it reaches about 107, past the
        // column width of 100, so the sheet also shows how the columns cut.
        offsets.push_back(40 + 30 * std::sin(i / 3.0) + (i % 6 == 0 ? 40 : 0));
        // PgraphTarno scales its values by 10 while Pgraph and PHisto take offsets directly, so a
        // tenth of the offsets gives the same curve in both forms.
        tenths.push_back(offsets.back() / 10);
    }
    const long n = (long)depths.size();
    // The columns start at 0, 120, 240, 360 and 480; with widths of 100 that leaves 20 units
    // between neighbours.
    PgraphTarno(tenths.data(), depths.data(), n, 0, 1, 1, 1, 100, 0, 10, 3, 40, "Older curve", port, &black, &blue, &sand,
                nullptr, &font, &font, 1, 2, 30, 60, 0, 10, 2, 10);
    Pgraph(offsets.data(), depths.data(), n, 1, 0, 1, 100, 120, 10, 3, "Pgraph", port, &blue, &sand, nullptr);
    PHisto(offsets.data(), depths.data(), n, 0, 1, 100, 240, 10, 2.5, 3, "PHisto", port, &black, &sand, nullptr);
    std::vector<double> a, b, c;
    // The three shares vary independently and have no fixed total; the column scales each row to
    // its own sum.
    for (int i = 0; i <= 20; ++i) {
        a.push_back(2 + std::sin(i / 4.0));
        b.push_back(1.5 + std::cos(i / 3.0));
        c.push_back(1 + 0.05 * i);
    }
    double* arrays[4] = {depths.data(), a.data(), b.data(), c.data()};
    const int indexes[4] = {0, 1, 2, 3};
    const RGBColor colours[3] = {{60000, 50000, 20000}, {20000, 40000, 60000}, {50000, 20000, 20000}};
    const char* names[3] = {"Sand", "Silt", "Clay"};
    PropGraph(arrays, indexes, 3, n, 360, 3, 40, colours, &kBlack, names, port);
    DoDepth(depths.data(), n, 60, 480, 3, 40, "Depth", port);
    port->FlushPort();
}

TEST_F(StratColumns, ReviewSheetOfOlderColumnsOnScreenAndPdf)
{
    // The generic lambda is instantiated for whatever target types the helper passes, and hands
    // them on to the template above.
    DrawReviewSheetOnScreenAndPdf(600, 400, nullptr, "stratigraphic_older_columns.png",
                                  [](auto& target) { DrawOlderStratSheet(target); });
}

// A curve, a shaded curve and a bar column with their top scales.
template <class Target>
void DrawStratSheet(Target& target)
{
    GraphicsPort* port = target.port;
    port->ChangeGraphicsPortDimensions(longRect{10, 590, 10, 690});
    port->World(-10, -25, 790, 110);
    port->AxisOrientation(0, 1);
    RGBColMod black(0, 0, 0), blue(0, 0, 50000), sand(60000, 50000, 20000);
    BxFontDescription font("Helvetica", kBXPlain, 9, nullptr);
    std::vector<double> depths, values, percents;
    for (int i = 0; i <= 40; ++i) {
        depths.push_back(i * 2.5);
        // Every seventh sample gets a spike of 5. At i = 7 the value is about 10.5, or 105 units
        // at scale 10, well past the clip limit of 90.
        values.push_back(3 + 2.5 * std::sin(i / 4.0) + (i % 7 == 0 ? 5 : 0));
        // Stays between 5 and 75, so this curve is not cut and its percent scale has room at both
        // ends.
        percents.push_back(40 + 35 * std::cos(i / 6.0));
    }
    std::vector<int32_t> order(depths.size());
    // The identity order: rows are drawn as they are stored.
    for (size_t i = 0; i < order.size(); ++i) order[i] = (int32_t)i;
    const long n = (long)depths.size();
    PgraphTarnoNew(values.data(), depths.data(), n, 0, 100, 1, 0, 1, 0, 100, 0, 10, 3, 20, "Curve", port, &black, &blue, &sand,
                   nullptr, &font, &font, 1, 2, 30, 75, 0, 10, 2, 10, 0);
    PgraphTarnoNew(percents.data(), depths.data(), n, 0, 100, 0, 1, 0, 1, 100, 120, 10, 3, 20, "Shaded", port, &black, &black,
                   &sand, nullptr, &font, &font, 1, 2, 30, 75, 0, 100, -1, 1, 1);
    PHistoTarno(values.data(), depths.data(), n, order.data(), 1, 1, 100, 240, 10, 2.5, 3, 20, "Bars", port, &black, &black,
                &blue, nullptr, &font, &font, 1, 2, 30, 75, 0, 10, 2, 10, 0);
    // Two records, because drawing a proportion column can rewrite the scale kind in its
    // description and the second column should start from the original settings.
    ProportionRecord areas, bars;
    std::vector<double> sandShare, silt, clay;
    for (int i = 0; i <= 40; ++i) {
        sandShare.push_back(2 + std::sin(i / 5.0));
        silt.push_back(1.5 + std::cos(i / 3.0));
        clay.push_back(1 + 0.02 * i);
    }
    double* arrays[4] = {depths.data(), sandShare.data(), silt.data(), clay.data()};
    PropGraphTarno(arrays, 0, n, order.data(), 360, 3, 20, &areas.column, nullptr, port, 30, 40, 1, 2, nullptr, nullptr, 0, nullptr, nullptr, 4);
    PropGraphTarnoHist(arrays, 0, n, order.data(), 480, 3, 20, &bars.column, nullptr, port, 30, 40, 1, 2, nullptr, nullptr, 0,
                       nullptr, nullptr, 4);
    // The same members drawn as curves; kind and scale differ, so this needs a record of its own
    // as well.
    ProportionRecord curves;
    curves.column.kind = 3;
    curves.column.scaleType = 2;
    for (auto& m : curves.members) {
        // The record sets no line colour itself, so curve and markers borrow the member's fill
        // colour.
        m.lineColour = m.fillColour;
        SetStratColumnMarkerOn(1, &m.markerWord);
        SetStratColumnMarkerSize(0, &m.markerWord);
        m.markerColour = m.fillColour;
        m.markerSymbol = 3;
    }
    MultiCurvesGraphTarno(arrays, 0, n, order.data(), 600, 3, 20, &curves.column, port, 30, 40, nullptr, nullptr, nullptr, 1, 2,
                          nullptr, nullptr, 0, nullptr, nullptr, 4);
    // The third text is empty on purpose: its row at depth 27.5 gets a tick but no writing.
    const char* lithology[4] = {"sand", "silty sand", "", "clay"};
    std::vector<int32_t> few{0, 10, 11, 30};
    // An undefined axis is replaced by the data's, here 0 to 75 with a step of 18.75. Scale type 0
    // writes the texts and does not use these values for labels.
    double mn = UNDEFINED_VALUE, mx = UNDEFINED_VALUE, step = UNDEFINED_VALUE;
    Rect hit;
    VariableFormatRec format;
    std::vector<double> fewDepths{depths[0], depths[10], depths[11], depths[30]};
    // No values are passed, so each row is taken from the texts. With scale type 0 the click
    // bounds in hit are not set.
    DoTextColumn(nullptr, fewDepths.data(), lithology, 4, nullptr, 60, 720, 3, 20, "Lithology", port, &font, &font, 0, 75, 15,
                 1, 2, &black, &black, 0, &mn, &mx, &step, &hit, &format, 0, 1, nullptr);
    port->FlushPort();
}

TEST_F(StratColumns, ReviewSheetOfColumnsOnScreenAndPdf)
{
    DrawReviewSheetOnScreenAndPdf(700, 600, nullptr, "stratigraphic_columns.png",
                                  [](auto& target) { DrawStratSheet(target); });
}

}  // namespace

// The stratigraphic column diagram (chart 19): columns bound to variables by name, the
// layout in units across the depth span, the value scales and their refusals, every column
// kind on screen and in print, and the pane messages.
#include "viewer/core/ViewerChartFamilies.h"

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/PaletteRecords.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "prefs/themes/ColorThemes.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/records/ChartTypeTable.h"
#include "worksheet/testing/PdfPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Column = StratigraphicDiagramColumnDescription;

// One column of a test diagram: the entry's name, its kind, the numeric flag, the scale
// mode, the width and gap in units; members for a group.
struct ColumnSpec {
    std::string name;
    int kind = 0, numeric = 1, scale = 0, width = 4;
    double gap = 1;
    std::vector<std::string> members = {};
};

class StratigraphicDiagramTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ChartViewerLayersTest::SetUp();
        // Rows 1 and 2 share a depth; Porosity is empty in row 4.
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer(
            "Core", {{"Depth", kBXSubNumbers, {"10", "20", "20", "30", "40", "50"}},
                     {"Porosity", kBXSubNumbers, {"5", "15", "25", "35", "", "20"}},
                     {"Clay", kBXSubNumbers, {"10", "60", "30", "40", "20", "50"}},
                     {"Big", kBXSubNumbers, {"10", "120", "30", "40", "50", "60"}},
                     {"Neg", kBXSubNumbers, {"-5", "120", "10", "20", "30", "40"}},
                     {"Frac", kBXSubNumbers, {"0.1", "0.3", "0.5", "0.2", "0.8", "0.4"}},
                     {"Lith", kBXSubText, {"sand", "shale", "shale", "lime", "sand", "marl"}},
                     {"Sand", kBXSubNumbers, {"50", "30", "20", "60", "70", "40"}},
                     {"Silt", kBXSubNumbers, {"30", "50", "40", "20", "20", "30"}},
                     {"A", kBXSubNumbers, {"1", "2", "3", "4", "5", "6"}},
                     {"B", kBXSubNumbers, {"6", "5", "4", "3", "2", "1"}}}));
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        SetChartTypeByID(viewer, bxStratigraphic1ID);
        SetVariablePicks(viewer, -1, 0);
    }
    Column* NewColumn(const ColumnSpec& s)
    {
        Column* c = app->CreateStratigraphicDiagramColumnDescription(s.numeric, s.numeric ? 1 : 15);
        c->identifier = ++lastIdentifier;
        c->kind = s.kind;
        c->scaleType = s.scale;
        c->columnWidth = s.width;
        c->columnSpacing = s.gap;
        c->fixedMinimum = c->fixedMaximum = c->fixedStep = UNDEFINED_VALUE;
        if (!s.members.empty()) {
            c->members = new SearchableBxNamedObjectList;
            for (const std::string& m : s.members) {
                Column* member = NewColumn({m, s.kind == 3 ? 7 : 6});
                int ok = 0;
                c->members->Insert(m.c_str(), member, &ok);
            }
        }
        return c;
    }
    // The chart's column list, replacing any before; a null spec name leaves a hole (an
    // entry without a definition). Slots: header 20 %, scale band 25 %, title 30 %, gap 2 %.
    void Columns(const std::vector<ColumnSpec>& specs, double header = 20)
    {
        DeleteTheStratigraphicColumns(viewer->chart.stratigraphicColumns);
        auto* list = new SearchableBxNamedObjectList;
        for (const ColumnSpec& s : specs) {
            int ok = 0;
            list->InsertAtAbsolutePos(list->Howmany(), s.name.c_str(), s.kind < 0 ? nullptr : NewColumn(s), &ok);
        }
        const double slots[4] = {header, 25, 30, 2};
        for (int k = 0; k < 4; ++k) list->SetDFPValueNo(k, slots[k]);
        viewer->chart.stratigraphicColumns = list;
    }
    Column* At(int i)
    {
        return static_cast<Column*>(viewer->chart.stratigraphicColumns->GetPointerToDataAbsolutePos(i));
    }
    void Pixel(double x, double y, int* h, int* v) { viewer->GetGraphicsPort()->GetIntegerCoordinates(x, y, h, v); }
    // The hits of one column, which its primitive adds in depth order.
    std::vector<HitListEntry> HitsBetween(const std::vector<HitListEntry>& hits, double x0, double x1)
    {
        int left = 0, right = 0, v = 0;
        Pixel(x0, 0, &left, &v);
        Pixel(x1, 0, &right, &v);
        std::vector<HitListEntry> out;
        for (const HitListEntry& e : hits)
            if (e.h >= left && e.h <= right) out.push_back(e);
        return out;
    }
    std::string PrintedText(const char* name)
    {
        Rect b{};
        GetPortBounds(viewer->GetBaseWindowPort(), &b);
        const std::string pdf = ReviewPicturePath(name);
        std::remove(pdf.c_str());
        if (RunThePrintPassIntoPDF(viewer, pdf.c_str(), b.right, b.bottom) != 1) return "<no print>";
        return PageText(pdf, 0);
    }
    int32_t lastIdentifier = 100;
};

TEST_F(StratigraphicDiagramTest, DefinitionsAreBoundByNameAtEveryDrawing)
{
    // A text column, a hole, a curve named in other case, a proportion group, a histogram.
    Columns({{"Lith", 2, 0, 2, 3, 1},
             {"gone", -1},
             {"porosity", 0, 1, 0, 4, 2},
             {"Stack", 4, 1, 0, 5, 1, {"Sand", "Silt"}},
             {"Clay", 1, 1, 0, 4, 7}});
    long numeric = -1, texts = -1;
    long* list = viewer->BuildALongListWithIndexOfAllReferencedVariablesPlusOne(&numeric, &texts);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(numeric, 4);
    EXPECT_EQ(texts, 1);
    // Data-view positions in column order, members in member order; the text column is not
    // listed and keeps its position, the others become their array index.
    EXPECT_EQ(std::vector<long>(list, list + 4), (std::vector<long>{1, 7, 8, 2}));
    delete[] list;
    EXPECT_EQ(At(0)->dataIndex, 6);
    EXPECT_EQ(At(2)->dataIndex, 0);
    EXPECT_EQ(static_cast<Column*>(At(3)->members->GetPointerToDataAbsolutePos(1))->dataIndex, 2);
    EXPECT_EQ(At(4)->dataIndex, 3);
    EXPECT_EQ(At(4)->variableType, viewer->chart.dataView->GetVariableMainTypeAsPositionInMenuList(2));
    EXPECT_NE(ReadLog().find("@ strat LL 23 uu 1"), std::string::npos);
    // Widths 3 + 4 + 5 + 4 and the gaps after all but the last (1 + 2 + 1); the hole takes
    // no room.
    EXPECT_EQ(viewer->GetTheTotalNumberOfUnitsInStratigraphicDiagram(), 20);

    struct Refusal {
        std::vector<ColumnSpec> columns;
        const char* logged;
    };
    const Refusal refusals[] = {
        {{{"Porosity"}, {"Missing"}}, "@ **asas 0099"},
        {{{"Lith", 0, 0}}, "Non strattext non-numeric"},
        {{{"Stack", 4, 1, 0, 5, 1, {"Sand", "Nowhere"}}}, "@ strat member not found Nowhere"},
        {{{"Stack", 4, 0, 0, 5, 1, {"Sand"}}}, "@ q99aahy6"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.logged);
        Columns(r.columns);
        EXPECT_EQ(viewer->BuildALongListWithIndexOfAllReferencedVariablesPlusOne(&numeric, &texts), nullptr);
        EXPECT_EQ(numeric, 0);
        EXPECT_EQ(texts, 0);
        EXPECT_NE(ReadLog().find(r.logged), std::string::npos) << ReadLog();
        // A refused diagram draws nothing and posts nothing.
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_TRUE(ScreenHitList(viewer).empty());
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    }
    // A group whose entry has no name is passed over, and its members' indexes (as a damaged
    // file leaves them) are never read: the curve beside it still draws.
    Columns({{"", 5, 1, 0, 5, 1, {"Sand", "Silt"}}, {"Porosity", 0, 1, 0, 4, 1}});
    for (int k = 0; k < 2; ++k) static_cast<Column*>(At(0)->members->GetPointerToDataAbsolutePos(k))->dataIndex = 4000;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(static_cast<Column*>(At(0)->members->GetPointerToDataAbsolutePos(1))->dataIndex, -1);
    EXPECT_EQ(ScreenHitList(viewer).size(), 5u);
    // A member of the wrong kind refuses the whole list.
    Columns({{"Stack", 4, 1, 0, 5, 1, {"Sand"}}});
    static_cast<Column*>(At(0)->members->GetPointerToDataAbsolutePos(0))->kind = 0;
    EXPECT_EQ(viewer->BuildALongListWithIndexOfAllReferencedVariablesPlusOne(&numeric, &texts), nullptr);
    EXPECT_NE(ReadLog().find("@ 99aahy6"), std::string::npos);
}

TEST_F(StratigraphicDiagramTest, PercentColumnsShareOneScaleAcrossTheDepthSpan)
{
    // A depth scale, then percent columns of width 4 (0 to 40 %) with values up to 35 and up
    // to 60 (drawn, cut at the edge), and a fraction column on the same scale.
    Columns({{"Depth", 2, 1, 0, 3, 1}, {"Porosity", 0, 1, 0, 4, 1}, {"Clay", 0, 1, 0, 4, 1}, {"Frac", 1, 1, 1, 10, 5}});
    At(0)->autoInserted = 2;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("stratigraphic-percent.png").c_str());
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    // Porosity: every row with a value gets its own hit, the two at depth 20 included; the
    // empty row none. x = 40 (start after 30 + 10 of gap) + value, y = the depth.
    const std::vector<HitListEntry> porosity = HitsBetween(hits, 40, 80);
    ASSERT_EQ(porosity.size(), 5u);
    const double values[5] = {5, 15, 25, 35, 20}, depths[5] = {10, 20, 20, 30, 50};
    for (int k = 0; k < 5; ++k) {
        int h = 0, v = 0;
        Pixel(40 + values[k], depths[k], &h, &v);
        EXPECT_NEAR(porosity[k].h, h, 1) << k;
        EXPECT_NEAR(porosity[k].v, v, 1) << k;
    }
    // Clay's 60 % sits at the column's edge less its inner margin of 5.
    const std::vector<HitListEntry> clay = HitsBetween(hits, 90, 130);
    ASSERT_EQ(clay.size(), 6u);
    int h = 0, v = 0;
    Pixel(90 + 40 - 5, 20, &h, &v);
    EXPECT_NEAR(clay[1].h, h, 1);
    // Fractions at 100 units a unit: 0.3 lies 30 units into its column at x 140.
    const std::vector<HitListEntry> fractions = HitsBetween(hits, 140, 240);
    ASSERT_EQ(fractions.size(), 6u);
    Pixel(140 + 30, 20, &h, &v);
    EXPECT_NEAR(fractions[1].h, h, 1);
    // The text column drew a depth scale: its rectangle is the double click's target.
    const Rect axis = viewer->window.axisHotRects[ViewerChartFamilies::kColumnGraphAxisRect];
    int left = 0, right = 0;
    Pixel(0, 30, &left, &v);
    Pixel(30, 30, &right, &v);
    EXPECT_NEAR(axis.left, left - 2, 1);
    EXPECT_NEAR(axis.right, right + 2, 1);
    // The last column's gap is not counted: the world ends at 240.
    EXPECT_EQ(viewer->GetTheTotalNumberOfUnitsInStratigraphicDiagram(), 24);
}

TEST_F(StratigraphicDiagramTest, TheDepthSpanGapAndHeaderFollowTheSlots)
{
    struct Case {
        std::vector<std::string> depths;
        double header;
        double top, bottom;   // the world's vertical extent
    };
    // Span S, gap G = 2 % of S, header H = (dmax - (dmin - G)) · slot 0 %.
    const Case cases[] = {
        {{"10", "20", "20", "30", "40", "50"}, 20, 10 - 0.8 - 0.2 * 40.8, 50},
        {{"0", "0", "0", "0", "0", "0"}, 20, -0.5 - 0.02 - 0.2 * 1.02, 0.5},
        {{"7", "7", "7", "7", "7", "7"}, 20, 6.5 - 0.02 - 0.2 * 1.02, 7.5},
        {{"10", "20", "20", "30", "40", "50"}, 0, 10 - 0.8, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depths[0] + " header " + std::to_string(c.header));
        for (size_t r = 0; r < c.depths.size(); ++r)
            ASSERT_EQ(viewer->chart.dataView->SetValueByTextRepresentationOfValue(static_cast<long>(r), 0,
                                                                                  c.depths[r].c_str()),
                      1);
        viewer->chart.dataView->MarkAllObjectsAsChanged();
        Columns({{"Porosity", 0, 1, 0, 4, 1}, {"A", 1, 1, 2, 4, 1}}, c.header);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        // The world's corners are the chart's pane: compare with a point a tenth of the way.
        int h0 = 0, v0 = 0, h1 = 0, v1 = 0, hm = 0, vm = 0;
        Pixel(0, c.top, &h0, &v0);
        Pixel(80, c.bottom, &h1, &v1);
        Pixel(8, c.top + (c.bottom - c.top) / 10, &hm, &vm);
        EXPECT_NEAR(vm, v0 + (v1 - v0) / 10.0, 1.5);
        EXPECT_NEAR(hm, h0 + (h1 - h0) / 10.0, 1.5);
        EXPECT_LT(v0, v1) << "depth grows downwards";
        EXPECT_NEAR(v1 - v0, viewer->chart.frame.bottom - viewer->chart.frame.top, 2);
    }
}

TEST_F(StratigraphicDiagramTest, ColumnsWhoseDataDoNotFitTheirScaleShowWhy)
{
    struct Case {
        ColumnSpec column;
        double fixedMin, fixedMax, fixedStep;
        const char* message;   // null: the column draws
    };
    const double u = UNDEFINED_VALUE;
    const Case cases[] = {
        {{"Big", 0, 1, 0}, u, u, u, "Error: The variable contain values > 100"},
        {{"Neg", 0, 1, 0}, u, u, u, "Error: The variable contain negative values and values > 100"},
        {{"Porosity", 0, 1, 1}, u, u, u, "Error: The variable contain values > 1.0"},
        {{"Clay", 1, 1, 3}, 0, 100, 0.5, "Error: The Stepvalue is not reasonable"},
        // The long message runs past the pane's top, where it is cut.
        {{"Clay", 1, 1, 3}, 20, 50, 10, "Error: The variable contain values < Fixed Minvalue and values > Fixed Max"},
        {{"Clay", 0, 1, 3}, 0, 100, 10, nullptr},
        {{"Clay", 0, 1, 0}, u, u, u, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message ? c.message : c.column.name + " drawn");
        Columns({c.column, {"A", 0, 1, 2, 4, 1}});
        At(0)->fixedMinimum = c.fixedMin;
        At(0)->fixedMaximum = c.fixedMax;
        At(0)->fixedStep = c.fixedStep;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        // A refused column has no hits; the next column draws either way.
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        EXPECT_EQ(HitsBetween(hits, 0, 40).size(), c.message ? 0u : 6u);
        EXPECT_EQ(HitsBetween(hits, 50, 90).size(), 6u);
        const std::string text = PrintedText("stratigraphic-message.pdf");
        std::string flat;
        for (char ch : text) flat += ch == '\n' ? ' ' : ch;
        if (c.message) EXPECT_NE(flat.find(c.message), std::string::npos) << flat;
        else EXPECT_EQ(flat.find("Error:"), std::string::npos) << flat;
    }
}

TEST_F(StratigraphicDiagramTest, EveryColumnKindDrawsOnScreenAndInPrint)
{
    Columns({{"Depth", 2, 1, 0, 3, 1},
             {"Lith", 2, 0, 0, 4, 1},
             {"Porosity", 0, 1, 0, 5, 1},
             {"Clay", 1, 1, 2, 5, 1},
             {"Curves", 3, 1, 2, 5, 1, {"A", "B"}},
             {"Areas", 4, 1, 0, 5, 1, {"Sand", "Silt"}},
             {"Bars", 5, 1, 0, 5, 1, {"Sand", "Silt"}},
             {"Big", 0, 1, 0, 4, 1}});
    At(0)->autoInserted = 2;
    At(0)->numberFormat = 0;
    At(0)->decimals = 0;
    At(2)->fillOn = 1;
    At(2)->fillColour = RGBColor{0xFFFF, 0xBFFF, 0};
    At(3)->fillColour = RGBColor{0, 0x7FFF, 0xFFFF};
    const RGBColor memberFills[2] = {{0xFFFF, 0xDFFF, 0x7FFF}, {0x7FFF, 0x7FFF, 0x7FFF}};
    for (int g : {5, 6})
        for (int k = 0; k < 2; ++k) {
            Column* m = static_cast<Column*>(At(g)->members->GetPointerToDataAbsolutePos(k));
            m->fillOn = 1;
            m->fillColour = memberFills[k];
        }
    viewer->chart.stratigraphicSelection = At(3)->identifier;
    SetSelectedFlag(viewer->chart.dataView->GetObject(3));

    const SeriesPrintAgreement a = DrawTheChartOnScreenAndInPrint(viewer, "stratigraphic-columns");
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("stratigraphic-columns.png").c_str());
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    // Curve 5 and bars 6 hits, two curves of six: 23; the text, proportion and refused
    // columns none.
    EXPECT_EQ(hits.size(), 23u);
    // The designer's column is marked just above the header in the highlight colour (the
    // band below the deepest row lies outside the pane).
    int h = 0, v = 0;
    const double top = 10 - 0.8 - 0.2 * 40.8;
    Pixel(10 * (3 + 1 + 4 + 1 + 5 + 1) + 25, top, &h, &v);
    EXPECT_EQ(ProbePortPixel(viewer->GetBaseWindowPort(), h, v - 1) & 0xFFFFFF, 0xD77F7Fu);
    // The print leaves the screen's hit list and the double click's rectangle alone.
    EXPECT_TRUE(a.hitListKept);
    EXPECT_GT(a.inked, 500);
    const Rect axis = viewer->window.axisHotRects[ViewerChartFamilies::kColumnGraphAxisRect];
    EXPECT_GT(axis.right, axis.left);
    (void)PrintedText("stratigraphic-columns-again.pdf");
    const Rect after = viewer->window.axisHotRects[ViewerChartFamilies::kColumnGraphAxisRect];
    EXPECT_EQ(std::memcmp(&after, &axis, sizeof axis), 0);
    EXPECT_LT(a.differing, a.inked / 10) << "print and screen differ in " << a.differing << " of " << a.inked;
}

TEST_F(StratigraphicDiagramTest, AColourThemeRecoloursLinesAndTitles)
{
    Columns({{"Porosity", 0, 1, 0, 10, 1}});
    At(0)->lineColour = At(0)->frameColour = RGBColor{0, 0, 0};
    At(0)->lineWidth = 3;
    ViewerColorThemeRecord theme{};
    app->InitThisColorThemeRecord(&theme);
    for (uint8_t& s : theme.switches) s = 0;
    theme.switches[0] = 1;
    theme.colours[0] = RGBColor{0xFFFF, 0, 0};
    char name[] = "Strat Red";
    ASSERT_EQ(app->TakeACopyAndStoreNewColorTheme(&theme, name), 1);
    viewer->window.colourTheme = app->GetIDForThisColorThemeName(name);
    ASSERT_NE(app->GetPointerToColorThemeNo(viewer->window.colourTheme), nullptr);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("stratigraphic-theme.png").c_str());
    // The curve through its vertex at 35 % and depth 30 is the theme's red, not the column's
    // own black.
    int h = 0, v = 0;
    Pixel(35, 30, &h, &v);
    std::string seen;
    bool red = false;
    for (int dh = -3; dh <= 3; ++dh) {
        const uint32_t p = ProbePortPixel(viewer->GetBaseWindowPort(), h + dh, v) & 0xFFFFFF;
        red = red || ((p >> 16) >= 0xF0 && (p >> 8 & 255) <= 0x60 && (p & 255) <= 0x60);
        seen += std::to_string(p) + " ";
    }
    EXPECT_TRUE(red) << seen;
    viewer->window.colourTheme = -1;
}

TEST_F(StratigraphicDiagramTest, PaneMessagesOnScreenOnly)
{
    struct Case {
        int32_t depth;
        int list;   // 0 none, 1 empty, 2 one column
        PostedPane pane;
    };
    const Case cases[] = {
        {-1, 0, PostedPane::InsufficientSelections},
        {0, 0, PostedPane::Other},
        {-1, 2, PostedPane::InsufficientSelections},
        {0, 1, PostedPane::Other},
        {0, 2, PostedPane::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("depth " + std::to_string(c.depth) + " list " + std::to_string(c.list));
        DeleteTheStratigraphicColumns(viewer->chart.stratigraphicColumns);
        viewer->chart.stratigraphicColumns = nullptr;
        if (c.list == 1) viewer->chart.stratigraphicColumns = new SearchableBxNamedObjectList;
        if (c.list == 2) Columns({{"Porosity", 0, 1, 0, 10, 1}});
        SetVariablePicks(viewer, -1, c.depth);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<std::string> keys;
        EXPECT_EQ(PostedPaneCondition(viewer, &keys), c.pane);
        if (c.pane == PostedPane::Other) {
            EXPECT_NE(std::find(keys.begin(), keys.end(), "DrawStratDiaNoColumnsMessage"), keys.end());
            EXPECT_TRUE(ScreenHitList(viewer).empty());
        }
        // The print posts nothing and draws an empty pane for an empty list.
        viewer->paneMessages.pending.clear();
        (void)PrintedText("stratigraphic-pane.pdf");
        EXPECT_TRUE(viewer->paneMessages.pending.empty());
    }
}

}  // namespace

// Curve-fit generation: when fits are made again, per series and per object group, the
// looks they take, and the equation texts they put on the page and keep in place.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/PointerList.h"
#include "numerics/fit/CurveFitParameters.h"
#include "numerics/fit/GeneralizedRegression.h"
#include "numerics/fit/LinearTrend.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/CurveFitHolder.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <string>
#include <vector>

namespace {

TEST(LinearTrendEquationTest, TextsOfStraightLines)
{
    const double x[] = {1, 2, 3}, y[] = {2, 4, 6};
    LinearTrendObject fit(x, y, 3, 0);
    const struct {
        double slope, intercept, r;
        int kind, failed, orientation, mode;
        const char* text;
    } cases[] = {
        {2, 0, 1, 0, 0, 0, 1, "f=2!BX; !Br; = 1"},
        {2, -1, 1, 0, 0, 1, 1, "f=2!BX;-1 !Br; = 1"},
        {2, 1.5, 1, 0, 0, 0, 1, "f=2!BX;+1.5 !Br; = 1"},
        {2, 1, 0.9, 0, 0, 0, 2, "f=2!BX;+1 !Br;!S2; = 0.81"},
        {2, 1, 0.9, 0, 0, 2, 1, "f=2!BY;+1 !Br; = 0.9"},
        {2, 0, 0.9, 1, 0, 0, 1, "f=2!BX;"},   // through the origin: no r
        {2, 3, 0.9, 3, 0, 0, 2, "f=2!BX;+3"}, // reduced major axis
        {0, 0, 0, 0, 1, 0, 1, "Y = Undefined (Line Vertical)"},
        {0, 0, 0, 0, 1, 1, 1, "Y = Undefined (Line Vertical)"},
        {0, 0, 0, 0, 1, 2, 1, "X = Undefined (Line Horizontal)"},
    };
    for (const auto& c : cases) {
        fit.slope = c.slope, fit.intercept = c.intercept, fit.r = c.r;
        fit.kind = static_cast<int8_t>(c.kind), fit.failed = static_cast<uint8_t>(c.failed);
        char text[128];
        ViewerInteraction::FillInTheLinearTrendEquation(&fit, c.orientation, c.mode, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
    char small[6];
    ViewerInteraction::FillInTheLinearTrendEquation(&fit, 0, 1, small, sizeof small);
    EXPECT_STREQ(small, "Y = U");
}

class CurveFitGenerationTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        if (HasFatalFailure()) return;
        SetChartTypeByID(viewer, bxHorizontalLineID);
        Curve_Fit_Parameters& s = viewer->chart.curveFit;
        s.curveFitOn = 1;
        s.curveKind = 1;
        s.equationLabel = 1;
        s.curveKindSource = 1;
        viewer->chart.frame = longRect{100, 200, 300, 400};   // top, left, bottom, right
        Pane(11);
    }
    // Drawing the pane with this id from its anchor.
    void Pane(int64_t id)
    {
        viewer->drawing.chartDrawing = 1;
        viewer->drawing.currentPaneID = id;
    }
    // Two series over a shared x: y = 2x and y = 3 - x.
    void Generate(int orientation = 1, long offset = 0)
    {
        std::vector<double> base{1, 2, 3, 4}, first{2, 4, 6, 8}, second{2, 1, 0, -1};
        double* columns[3] = {base.data(), first.data(), second.data()};
        viewer->GenerateCurveFitIfRequired(columns, 2, 0, 4, orientation, offset, nullptr, 0);
    }
    std::vector<BXOtherPlotObjects*> EquationTexts()
    {
        std::vector<BXOtherPlotObjects*> texts;
        for (int32_t i = 0; viewer->pages.objects && i < viewer->pages.objects->Howmany(); ++i) {
            auto* o = static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(i));
            if (o->IsItInsertedAsEquation()) texts.push_back(o);
        }
        return texts;
    }
};

TEST_F(CurveFitGenerationTest, ARefitMakesOneLinePerSeriesWithItsEquation)
{
    viewer->CurveFitMayHaveChanged();
    Generate();
    HolderForAssembliesOfDifferentCurveFits* holder = viewer->chart.curveFits;
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->numberOfLinearTrends, 2);
    EXPECT_DOUBLE_EQ(holder->linearTrends[0]->slope, 2);
    EXPECT_DOUBLE_EQ(holder->linearTrends[1]->slope, -1);
    std::vector<BXOtherPlotObjects*> texts = EquationTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_STREQ(texts[0]->GetPointerToText(), "f=2!BX; !Br; = 1");
    EXPECT_STREQ(texts[1]->GetPointerToText(), "f=-1!BX;+3 !Br; = -1");
    EXPECT_EQ(texts[0]->GetEquationPaneID(), 11u);
    EXPECT_EQ(texts[0]->GetFrame()->left, 300);
    // The next slot 15 pixels lower; sharing the left edge, it steps 8 right and 8 down.
    EXPECT_EQ(texts[1]->GetFrame()->bottom, texts[0]->GetFrame()->bottom + 15 + 8);
    EXPECT_EQ(texts[1]->GetFrame()->left, 308);
    EXPECT_EQ(viewer->drawing.equationCounters[0], 2);

    // No refit pending: the fits and the texts stay as they are.
    Generate();
    EXPECT_EQ(viewer->chart.curveFits, holder);
    EXPECT_EQ(EquationTexts(), texts);

    // Fitting switched off drops the fits; the page keeps its texts until the next fit.
    viewer->chart.curveFit.curveFitOn = 0;
    viewer->CurveFitMayHaveChanged();
    Generate();
    EXPECT_EQ(viewer->chart.curveFits, nullptr);
}

TEST_F(CurveFitGenerationTest, MovedEquationTextsKeepTheirPlacesAcrossRefitsWhateverThePaneOrder)
{
    // Two panes, drawn A then B; the user moves B's text; then B is drawn before A.
    viewer->CurveFitMayHaveChanged();
    Generate();
    Pane(22);
    viewer->CurveFitMayHaveChanged();
    Generate();
    std::vector<BXOtherPlotObjects*> texts = EquationTexts();
    ASSERT_EQ(texts.size(), 4u);
    BXOtherPlotObjects* paneB = texts[2];
    ASSERT_EQ(paneB->GetEquationPaneID(), 22u);
    longRect moved{40, 50, 30, 90};
    paneB->SetFrame(&moved);
    paneB->SetFontSize(21);
    const longRect paneAFrame = *texts[0]->GetFrame();

    for (int64_t pane : {22, 11}) {
        Pane(pane);
        viewer->CurveFitMayHaveChanged();
        Generate();
    }
    texts = EquationTexts();
    ASSERT_EQ(texts.size(), 4u);
    int checked = 0;
    for (BXOtherPlotObjects* t : texts) {
        if (t->GetEquationPaneID() == 22u && std::string(t->GetPointerToText()).rfind("f=2", 0) == 0) {
            EXPECT_EQ(t->GetFrame()->left, 30);
            EXPECT_EQ(t->GetFrame()->bottom, 50);
            EXPECT_EQ(t->GetFontSize(), 21);
            ++checked;
        }
        if (t->GetEquationPaneID() == 11u && std::string(t->GetPointerToText()).rfind("f=2", 0) == 0) {
            EXPECT_EQ(t->GetFrame()->left, paneAFrame.left);
            EXPECT_EQ(t->GetFrame()->bottom, paneAFrame.bottom);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 2);
}

// The equation texts of a page's only chart stay its own when a second chart joins the page
// and when it goes again: the chart's pane is named 0 while it is alone and by its own id
// among others, and a text left under the old name stayed on the page beside the new one,
// each refit printing the equation once more over the last.
TEST_F(CurveFitGenerationTest, AChartKeepsItsEquationTextsAsChartsJoinAndLeaveThePage)
{
    auto refitTheFirstChart = [&] {
        int known = 0;
        Pane(static_cast<int64_t>(viewer->GetUniqueIDForThisChart(0, &known)));
        viewer->CurveFitMayHaveChanged();
        Generate();
    };
    refitTheFirstChart();
    ASSERT_EQ(EquationTexts().size(), 2u);
    EXPECT_EQ(EquationTexts()[0]->GetEquationPaneID(), 0u) << "a page's only chart is pane 0";
    const longRect placed = *EquationTexts()[0]->GetFrame();

    ASSERT_EQ(AddChart(viewer, bxBinaryScatterID), 1);
    viewer->ChangeToThisChartAsActiveChart(0);
    refitTheFirstChart();
    ASSERT_EQ(EquationTexts().size(), 2u) << "the texts were replaced, not printed again";
    EXPECT_NE(EquationTexts()[0]->GetEquationPaneID(), 0u);
    EXPECT_EQ(EquationTexts()[0]->GetFrame()->left, placed.left) << "in the place they had";
    EXPECT_EQ(EquationTexts()[0]->GetFrame()->bottom, placed.bottom);

    viewer->DeleteThisLiveChartWithAllItsBellsAndWhistles(1);
    ASSERT_EQ(viewer->pages.chartList, nullptr) << "one chart again, kept in the window";
    refitTheFirstChart();
    ASSERT_EQ(EquationTexts().size(), 2u);
    EXPECT_EQ(EquationTexts()[0]->GetEquationPaneID(), 0u);
    EXPECT_EQ(EquationTexts()[0]->GetFrame()->left, placed.left);
}

// A double-axis chart fits its two series sets one after the other for one pane, and a
// paired-line chart each of its pairs: the second set's fit deleted the equations the
// first had just put on the page, so only the last set's equations were shown.
TEST_F(CurveFitGenerationTest, AChartThatFitsOnePaneSeveralTimesShowsTheEquationsOfEveryFit)
{
    auto drawTheChart = [&] {
        viewer->drawing.paneEquationsRenewed = 0;   // as each drawing of a chart begins
        viewer->MarkAllTextAsEquationOfThisChartPaneAsUnused();
        for (long set = 0; set < 2; ++set) {
            viewer->CurveFitMayHaveChanged();
            Generate(1, 2 * set);
        }
    };
    drawTheChart();
    std::vector<BXOtherPlotObjects*> texts = EquationTexts();
    ASSERT_EQ(texts.size(), 4u) << "two equations for each of the two sets";
    for (size_t i = 1; i < texts.size(); ++i)
        EXPECT_GT(texts[i]->GetFrame()->bottom, texts[i - 1]->GetFrame()->bottom) << "slot " << i << " below the last";

    // Drawn again, the chart replaces its equations rather than adding to them.
    drawTheChart();
    EXPECT_EQ(EquationTexts().size(), 4u);
    // A chart that fits the pane once still replaces them at each fit.
    viewer->drawing.paneEquationsRenewed = 0;
    viewer->CurveFitMayHaveChanged();
    Generate();
    EXPECT_EQ(EquationTexts().size(), 2u);
}

TEST_F(CurveFitGenerationTest, TheMatrixScatterFitsButShowsNoEquations)
{
    SetChartTypeByID(viewer, bxTheMatrixScatterID);
    viewer->CurveFitMayHaveChanged();
    Generate(0);
    ASSERT_NE(viewer->chart.curveFits, nullptr);
    EXPECT_EQ(viewer->chart.curveFits->numberOfLinearTrends, 2);
    EXPECT_TRUE(EquationTexts().empty());
}

TEST_F(CurveFitGenerationTest, TooFewPointsForTheKindMakeNoFits)
{
    Curve_Fit_Parameters& s = viewer->chart.curveFit;
    s.curveKind = 2;
    s.polynomialDegree = 4;   // needs 5 points; there are 4
    viewer->CurveFitMayHaveChanged();
    Generate();
    EXPECT_EQ(viewer->chart.curveFits, nullptr);
    s.polynomialDegree = 2;
    viewer->CurveFitMayHaveChanged();
    Generate();
    ASSERT_NE(viewer->chart.curveFits, nullptr);
    EXPECT_EQ(viewer->chart.curveFits->numberOfRegressions, 2);
    EXPECT_EQ(EquationTexts().size(), 2u);
}

TEST_F(CurveFitGenerationTest, TheFieldsOfTheStoredSettingsDecideTheFit)
{
    // A record from its stored bytes, one field at a time: offset 64 is the line method,
    // offset 48 the per-pair definitions.
    auto fromBytes = [&](size_t offset, uint8_t value) {
        Curve_Fit_Parameters base;
        Initialize_Curve_Fit_Parameters(&base);
        base.curveFitOn = 1;
        base.curveKind = 1;
        base.equationLabel = 1;
        unsigned char bytes[kCurveFitParametersSize];
        ASSERT_EQ(EncodeCurveFitParameters(&base, kLittleEndian, bytes, sizeof bytes), 1);
        bytes[offset] = value;
        ASSERT_EQ(DecodeCurveFitParameters(bytes, sizeof bytes, kLittleEndian, &viewer->chart.curveFit), 1);
    };
    fromBytes(64, 1);
    viewer->CurveFitMayHaveChanged();
    Generate();
    ASSERT_NE(viewer->chart.curveFits, nullptr);
    EXPECT_EQ(viewer->chart.curveFits->linearTrends[0]->kind, 1);
    EXPECT_STREQ(EquationTexts()[0]->GetPointerToText(), "f=2!BX;");
    fromBytes(48, 2);   // per pair: no definitions, no fits
    viewer->CurveFitMayHaveChanged();
    std::vector<double> first{2, 4, 6, 8}, base{1, 2, 3, 4};
    double* columns[2] = {first.data(), base.data()};   // the per-pair fits want the shared column last
    viewer->GenerateCurveFitIfRequired(columns, 1, 1, 4, 1, 0, nullptr, 0);
    EXPECT_EQ(viewer->chart.curveFits, nullptr);
}

TEST_F(CurveFitGenerationTest, GroupFitsLeaveOutGroupsWithTooFewPoints)
{
    SetChartTypeByID(viewer, bxBinaryScatterID);
    // Group 0: one point; group 1: five points on a line; group 2 unknown to the chart.
    std::vector<double> x{1, 1, 2, 3, 4, 5, 9}, y{1, 2, 4, 6, 8, 10, 9};
    std::vector<long> groups{0, 1, 1, 1, 1, 1, 7};
    double* xy[2] = {x.data(), y.data()};
    viewer->CurveFitMayHaveChanged();
    viewer->GenerateCurveFitIfRequiredMultiGroupYposAtIndex1(xy, 7, 0, groups.data(), 2, nullptr, nullptr);
    ASSERT_NE(viewer->chart.curveFits, nullptr);
    ASSERT_EQ(viewer->chart.curveFits->numberOfLinearTrends, 1);
    EXPECT_DOUBLE_EQ(viewer->chart.curveFits->linearTrends[0]->slope, 2);
    std::vector<BXOtherPlotObjects*> texts = EquationTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(std::string(texts[0]->GetPointerToText()).rfind("2: f=2", 0), 0u) << texts[0]->GetPointerToText();
    const std::string log = ReadLog();
    EXPECT_EQ(log.find("y81l0"), log.rfind("y81l0"));   // told once

    // A polynomial of order 3 needs six points per group.
    viewer->chart.curveFit.curveKind = 2;
    viewer->chart.curveFit.polynomialDegree = 3;
    viewer->CurveFitMayHaveChanged();
    viewer->GenerateCurveFitIfRequiredMultiGroupYposAtIndex1(xy, 7, 0, groups.data(), 2, nullptr, nullptr);
    ASSERT_NE(viewer->chart.curveFits, nullptr);
    EXPECT_EQ(viewer->chart.curveFits->numberOfRegressions, 0);
}

TEST_F(CurveFitGenerationTest, ANegativeSeriesIndexTakesALookFromInsideTheTable)
{
    viewer->chart.fitLines[0].colour[255] = RGBColor{1, 2, 3};
    viewer->chart.fitLines[0].colour[0] = RGBColor{4, 5, 6};
    const double x[] = {1, 2, 3}, y[] = {1, 2, 3};
    LinearTrendObject fit(x, y, 3, 0);
    viewer->SetLinePropertyForLinearTrendObject(&fit, -1);
    EXPECT_EQ(fit.lineLook.lineColor.blue, 3);
    viewer->SetLinePropertyForLinearTrendObject(&fit, 256);
    EXPECT_EQ(fit.lineLook.lineColor.blue, 6);
    EXPECT_EQ(fit.lineLook.propertiesDefined, 1);
}

} // namespace

// Curve fits defined per variable pair: the definitions found for each plotted pair, the
// holder they fill and the equation numbers they take.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "numerics/fit/LinearTrend.h"
#include "prefs/curvefit/CurveFitDefinitions.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/CurveFitHolder.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Runs the viewer's per-pair curve fitting on two short columns and checks the holder of fits, the
// equation texts on the page and the equation numbers. Define puts definitions into the
// application's shared list, Fit asks the viewer to look them up for the plotted pair, and Texts
// reads back the equations it added. Because the list belongs to the application and outlives a
// test, each definition made is also kept in made, and TearDown takes it out again before the base
// fixture is torn down.
class VariableSpecificCurveFitsTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this test
        // the lines below would go on to use a viewer that may not exist.
        if (HasFatalFailure()) return;
        ASSERT_NE(TheGlobalApplicationClass, nullptr);
        TheGlobalApplicationClass->CreateTheNamedPreferenceLists();
        definitions = TheGlobalApplicationClass->GetPointerToPairedCurveFit();
        ASSERT_NE(definitions, nullptr);
        SetChartTypeByID(viewer, bxHorizontalLineID);
        viewer->chart.curveFit.equationLabel = 1;
        viewer->drawing.chartDrawing = 1;
        viewer->drawing.currentPaneID = 5;
    }
    void TearDown() override
    {
        // Entries are found by address, since several definitions can share one x name as their
        // key. The entry leaves the list before the definition is disposed of, so the list does
        // not keep a pointer to freed memory.
        for (TheVariablePairCurveFitDefinition* d : made) {
            for (int32_t i = 0; i < definitions->Howmany(); ++i)
                if (definitions->GetPointerToDataAbsolutePos(i) == d) {
                    definitions->DeleteObjectAbsolutePos(i);
                    break;
                }
            DisposeTheVariablePairCurveFitDefinition(d);
        }
        HeadlessViewerLayersTest::TearDown();
    }
    // The list's key is the x name alone; the y name is held in the definition, so two definitions
    // for the same pair are two entries under one key.
    void Define(const char* x, const char* y, int kind, int order = 2)
    {
        auto* d = new TheVariablePairCurveFitDefinition{};
        InitializeTheVariablePairCurveFitDefinition(d);
        std::strcpy(d->xVariableName, x);
        std::strcpy(d->yVariableName, y);
        d->curveFitType = kind;
        d->polynomialOrder = static_cast<uint8_t>(order);
        int ok = 0;
        definitions->Insert(x, d, &ok);
        made.push_back(d);
    }
    // Height (variable 0) listed, Weight (variable 1) shared; four points.
    void Fit(int orientation, long firstEquation = 3)
    {
        // The arrays are ordered by variable index, with the listed column first and the shared
        // one last, an order the call depends on.
        double* arrays[2] = {height.data(), weight.data()};
        long listed[1] = {0};
        viewer->GenerateCurveFitIfRequiredVariableSpecific(arrays, 1, 1, 4, orientation, firstEquation, listed, 1);
    }
    // Objects on the page that are not equations are passed over, so a test can compare the whole
    // result with the equations it expects.
    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (int32_t i = 0; i < viewer->pages.objects->Howmany(); ++i) {
            auto* o = static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(i));
            if (o->IsItInsertedAsEquation()) texts.push_back(o->GetPointerToText());
        }
        return texts;
    }
    SearchableBxNamedObjectList* definitions = nullptr;
    std::vector<TheVariablePairCurveFitDefinition*> made;
    std::vector<double> height{1, 2, 3, 4}, weight{3, 5, 7, 9};
};

TEST_F(VariableSpecificCurveFitsTest, ALinearAndASplineDefinitionGiveATrendAndASpline)
{
    // The points (1,3), (2,5), (3,7) and (4,9) lie exactly on y = 2x + 1, which gives the slope of
    // 2 and the terms in the expected text. The spline adds no equation, so one text and one slot
    // remain.
    Define("Height", "Weight", 1);
    Define("height", "WEIGHT", 7);   // names compared without regard to letter case
    Fit(0);
    HolderForAssembliesOfDifferentCurveFits* holder = viewer->chart.curveFits;
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->numberOfLinearTrends, 1);
    EXPECT_EQ(holder->numberOfSplines, 1);
    EXPECT_NE(holder->splines[0], nullptr);
    EXPECT_DOUBLE_EQ(holder->linearTrends[0]->slope, 2);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"f=2!BX;+1 !Br; = 1"}));
    ASSERT_EQ(viewer->equationSlots.size(), 1u);
    EXPECT_EQ(viewer->equationSlots.begin()->second.second, 3);   // the first equation number
}

TEST_F(VariableSpecificCurveFitsTest, TheOrderOfThePairMatters)
{
    Define("Weight", "Height", 1);   // (independent Weight, dependent Height)
    Fit(0);                          // asks for (Height, Weight)
    EXPECT_EQ(viewer->chart.curveFits, nullptr);
    Fit(1);                          // the shared Weight is independent now
    ASSERT_NE(viewer->chart.curveFits, nullptr);
    // With the axes exchanged, Height rises by 3 while Weight goes from 3 to 9, and 3 / 6 is 0.5.
    EXPECT_DOUBLE_EQ(viewer->chart.curveFits->linearTrends[0]->slope, 0.5);
}

TEST_F(VariableSpecificCurveFitsTest, TwoRegressionsTakeConsecutiveEquationNumbers)
{
    Define("Height", "Weight", 2);
    Define("Height", "Weight", 2, 3);
    Fit(0, 7);
    ASSERT_NE(viewer->chart.curveFits, nullptr);
    EXPECT_EQ(viewer->chart.curveFits->numberOfRegressions, 2);
    std::vector<long> slots;
    // The numbers are collected by walking the slots, whose order need not be that of the numbers,
    // so they are sorted before the comparison.
    for (const auto& [text, key] : viewer->equationSlots) slots.push_back(key.second);
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(slots, (std::vector<long>{7, 8}));
}

TEST_F(VariableSpecificCurveFitsTest, AVerticalLineAndAMisplacedSharedColumn)
{
    // A constant Height has no spread to divide by, so no slope exists and the page gets a fixed
    // text in place of an equation.
    height = {2, 2, 2, 2};
    Define("Height", "Weight", 1);
    Fit(0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Y = Undefined (Line Vertical)"}));

    // The shared column must come last; otherwise nothing changes.
    HolderForAssembliesOfDifferentCurveFits* before = viewer->chart.curveFits;
    double* arrays[2] = {height.data(), weight.data()};
    long listed[1] = {0};
    // The shared column is given as 0 here, where Fit passes 1. The refusal shows in two ways: the
    // holder's pointer is unchanged and a line is written to the log.
    viewer->GenerateCurveFitIfRequiredVariableSpecific(arrays, 1, 0, 4, 0, 0, listed, 1);
    EXPECT_EQ(viewer->chart.curveFits, before);
    EXPECT_NE(ReadLog().find("@ df ty 5"), std::string::npos);
}

} // namespace

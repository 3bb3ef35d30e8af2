// Variable formats on axes: which variable each axis shows by chart type, the formats that
// go into the axis record, and the rounding of extended-date minimums.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "app/application/ApplicationDates.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/LabelFormat.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "viewer/records/ChartTypeTable.h"

#include <cstring>
#include <memory>

namespace {

// Fixture for variable formats on axes. Each test works on axes, its own clone of the viewer's
// factory record, so installing formats there leaves the defaults alone. A test sets the picks and
// the chart type first, because the viewer maps axes to variables from these, then installs
// formats and reads them back from the axis items.
class AxisFormatsTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        // A fatal assertion in the base SetUp ends that function alone, so this check keeps the
        // lines below from using a viewer that was not set up.
        if (HasFatalFailure()) return;
        SetVariablePicks(viewer, 0, 1, -1, -1);
        axes.reset(new AxisProperty);
        ASSERT_EQ(axes->CloneFromThis(viewer->factory.binary), 1);
    }
    // Variable 0 (Height) becomes a date; an extended one with a custom string when given.
    void MakeTheFirstVariableADate(const char* custom)
    {
        VariableDescription* d = viewer->chart.dataView->GetVariableDescriptionForTableWindow(0L);
        ASSERT_NE(d, nullptr);
        // A custom string switches the extended flag to 1 and the format number to 255, the number
        // the rounding calls below also pass. Without one the variable gets 0 and 2.
        d->SetVariableMainType(kBXDate, custom ? 1 : 0, custom ? 255 : 2, const_cast<char*>(custom));
    }
    std::unique_ptr<AxisProperty> axes;
};

TEST_F(AxisFormatsTest, TheChartTypeDecidesWhichVariableEachAxisShows)
{
    // Four different picks let an expected value point to one pick; -1 is an axis without a
    // variable. Chart 35, for example, puts the third pick (6) on both X axes, the first (4) on
    // left Y and the second (5) on right Y.
    SetVariablePicks(viewer, 4, 5, 6, 7);
    const struct {
        int32_t chart;
        long lowerX, leftY, upperX, rightY;
    } cases[] = {
        {24, 4, 5, 4, 5}, {0, 5, 4, 5, 4},   {11, -1, 4, -1, 4}, {12, 4, -1, 4, -1}, {16, 4, 4, 4, 4},
        {139, 5, 5, 5, 5}, {39, -1, -1, -1, -1}, {35, 6, 4, 6, 5}, {36, 4, 6, 5, 6}, {52, 6, 4, 7, 5},
        {53, 4, 6, 5, 7},  {54, 5, 4, 5, 4},  {55, 4, 5, 4, 5},   {78, -1, 4, -1, -1}, {145, 5, 4, 5, 5},
    };
    for (const auto& c : cases) {
        SetChartTypeByID(viewer, c.chart);
        long v[4];
        viewer->MapAxisMembersToVariableIndices(&v[0], &v[1], &v[2], &v[3]);
        EXPECT_EQ(v[0], c.lowerX) << c.chart;
        EXPECT_EQ(v[1], c.leftY) << c.chart;
        EXPECT_EQ(v[2], c.upperX) << c.chart;
        EXPECT_EQ(v[3], c.rightY) << c.chart;
    }
}

TEST_F(AxisFormatsTest, Chart11LabelsItsCountsAsNumbersAndItsDateAxisAsDates)
{
    MakeTheFirstVariableADate(nullptr);
    SetChartTypeByID(viewer, bxUnivariateHistHorisontalID);
    viewer->InstallVariableFormatsInBinaryAxis(axes.get(), 0);
    VariableFormatRec* lowerX = axes->GetLowerXAxis()->GetPointerToVarFormat();
    VariableFormatRec* leftY = axes->GetLeftYAxis()->GetPointerToVarFormat();
    EXPECT_EQ(lowerX->kind, 1);   // no variable: plain numbers
    EXPECT_EQ(lowerX->decimals, 2);
    EXPECT_EQ(leftY->kind, kMenuDate);
    // Either of the two bits is enough.
    EXPECT_NE(leftY->formatFlags & 6, 0);   // a classic date form
}

TEST_F(AxisFormatsTest, ATemplateKeepsItsOwnExtendedDateStringWhileAFreshRecordTakesTheVariables)
{
    MakeTheFirstVariableADate("mmm yyyy");
    SetChartTypeByID(viewer, bxBinaryScatterID);
    viewer->InstallVariableFormatsInBinaryAxis(axes.get(), 0);
    AxisPropertyItem* lowerX = axes->GetLowerXAxis();
    EXPECT_EQ(IsDateFormatExtendedDateFormat(lowerX->GetPointerToVarFormat()), 1);
    EXPECT_STREQ(lowerX->GetPointerToCustomFormatStringForNewDateFormat(), "mmm yyyy");

    lowerX->SetCustomFormatStringForNewDateFormat(const_cast<char*>("yyyy"));   // the user's own
    // With 1 as the last argument the string already in the record survives; the same call with 0
    // overwrites it with the variable's.
    viewer->InstallVariableFormatsInBinaryAxis(axes.get(), 1);
    EXPECT_STREQ(lowerX->GetPointerToCustomFormatStringForNewDateFormat(), "yyyy");
    viewer->InstallVariableFormatsInBinaryAxis(axes.get(), 0);
    EXPECT_STREQ(lowerX->GetPointerToCustomFormatStringForNewDateFormat(), "mmm yyyy");

    // The matrix-scatter form: the X variable's date on both X axes, Y a number.
    AxisProperty cell;
    ASSERT_EQ(cell.CloneFromThis(viewer->factory.binary), 1);
    EXPECT_EQ(viewer->InstallVariableFormatsInBinaryAxis(&cell, 0, 1), 1);
    EXPECT_EQ(cell.GetUpperXAxis()->GetPointerToVarFormat()->kind, kMenuDate);
    EXPECT_STREQ(cell.GetUpperXAxis()->GetPointerToCustomFormatStringForNewDateFormat(), "mmm yyyy");
    // A null record is tolerated, and the call answers 3.
    EXPECT_EQ(viewer->InstallVariableFormatsInBinaryAxis(nullptr, 3, 1), 3);
}

TEST_F(AxisFormatsTest, ExtendedDateMinimumsMoveToTheStartOfTheirShownUnit)
{
    MakeTheFirstVariableADate("mmm yyyy");
    SetChartTypeByID(viewer, bxBinaryScatterID);
    ApplicationDates* app = TheApplicationDates();
    ASSERT_NE(app, nullptr);
    char format[] = "mmm yyyy";
    // Rounding first gives the start of a month; nine and a half days more stay inside that month
    // whatever its length, so rounding again must lead back to the same start.
    const double inMonth = app->PolishBitPatternAccordingToFormatState(3.2e9, 255, format) + 86400.0 * 9.5;
    const double start = app->PolishBitPatternAccordingToFormatState(inMonth, 255, format);
    // Guards the test itself: if the two were equal, the checks below would pass without any
    // rounding.
    ASSERT_LT(start, inMonth);
    double lowerX = inMonth, upperX = inMonth, leftY = 12.5, rightY = 12.5;
    viewer->PolishMinValuesIfExtendedDateFormat(&lowerX, &upperX, &leftY, &rightY);
    EXPECT_DOUBLE_EQ(lowerX, start);
    EXPECT_DOUBLE_EQ(upperX, start);
    EXPECT_DOUBLE_EQ(leftY, 12.5);   // Weight is a number
    double x = inMonth, y = inMonth;
    // This form takes the variables directly: variable 1 is a number and -1 is no variable, so
    // neither value moves.
    viewer->PolishMinValuesIfExtendedDateFormat(&x, &y, 1, -1);
    EXPECT_DOUBLE_EQ(x, inMonth);
    EXPECT_DOUBLE_EQ(y, inMonth);
}

} // namespace

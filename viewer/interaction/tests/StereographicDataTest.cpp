// The kind of directional data a stereographic chart is given, from its X and Y variables'
// types and marks and the dips themselves; and the older print dispatch forms.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "viewer/core/tests/HeadlessViewerTest.h"
#include "viewer/interaction/PrintDispatchObserver.h"

#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "foundation/numeric/UndefinedValue.h"
#include "viewer/records/ChartTypeTable.h"

#include <vector>

namespace {

// Checks how the viewer classifies the two columns handed to a stereographic chart, and which
// family numbers lead to a print. Set-up makes the chart a structural scatter with variables 0 and
// 1 picked as X and Y; the tests then change those variables' types and marks, or the picks, and
// compare the returned kind. The print test uses a counter fed by an observer instead.
class StereographicDataTest : public HeadlessViewerTest {
protected:
    void SetUp() override
    {
        HeadlessViewerTest::SetUp();
        SetChartTypeByID(viewer, bxStructuralScatterID);
        SetVariablePicks(viewer, 0, 1);
    }
    VariableDescription* Variable(long k) { return viewer->chart.dataView->GetVariableDescriptionForTableWindow(k); }
};

TEST_F(StereographicDataTest, TypesMarksAndDipsChooseTheKind)
{
    ASSERT_NE(Variable(0), nullptr);
    ASSERT_NE(Variable(1), nullptr);
    // For an azimuth with a dip, an out-of-range dip decides first and gives 2, then the dip's
    // mark gives 3, then the azimuth's mark gives 4, and with neither the answer is 2. The limit
    // lies between 100.9, still accepted, and 101.
    const struct {
        int32_t x, y;
        int dip90, azimuthOfDip;
        double dip;
        int kind;
    } cases[] = {
        {kBXNumber, kBXDipPlunge, 0, 0, 30, 1},      // X neither trend nor azimuth
        {kBXAzimuth, kBXNumber, 0, 0, 30, 1},        // Y not a dip
        {kBXTrend, kBXDipPlunge, 1, 1, 30, 1},       // trend and plunge, marks aside
        {kBXAzimuth, kBXDipPlunge, 0, 0, 30, 2},
        {kBXAzimuth, kBXDipPlunge, 1, 0, 30, 3},
        {kBXAzimuth, kBXDipPlunge, 0, 1, 30, 4},
        {kBXAzimuth, kBXDipPlunge, 1, 1, 30, 3},     // the dip's mark comes first
        {kBXAzimuth, kBXDipPlunge, 1, 1, 120, 2},    // no dip at all, whatever the marks
        {kBXTrend, kBXDipPlunge, 0, 0, 101, 2},
        {kBXAzimuth, kBXDipPlunge, 0, 1, UNDEFINED_VALUE, 2},
        {kBXAzimuth, kBXDipPlunge, 0, 1, 100.9, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.dip90 << c.azimuthOfDip << " " << c.dip);
        // The variables persist from case to case, so both types and both marks are written each
        // time.
        Variable(0)->SetVariableType(c.x, kBXSubNumbers);
        Variable(1)->SetVariableType(c.y, kBXSubNumbers);
        Variable(1)->SetDipIs90counter(c.dip90);
        Variable(0)->SetAzimuthIsAzimuthOfDip(c.azimuthOfDip);
        // The varied dip sits between two ordinary ones, so looking at the first or last value
        // alone would miss it.
        std::vector<double> azimuths{10, 20, 30}, dips{40, c.dip, 50};
        double* columns[] = {azimuths.data(), dips.data()};
        EXPECT_EQ(viewer->WhatKindOfDataAreWeProvidingToStereographics(columns, 3), c.kind);
    }
    // Only the first `count` dips are looked at.
    Variable(0)->SetVariableType(kBXAzimuth, kBXSubNumbers);
    Variable(1)->SetVariableType(kBXDipPlunge, kBXSubNumbers);
    Variable(1)->SetDipIs90counter(1);
    // With a count of 1 only 40 is read and the mark gives 3; reading 150 as well would give 2.
    std::vector<double> azimuths{10, 20}, dips{40, 150};
    double* columns[] = {azimuths.data(), dips.data()};
    EXPECT_EQ(viewer->WhatKindOfDataAreWeProvidingToStereographics(columns, 1), 3);
}

TEST_F(StereographicDataTest, WithoutADescriptionTheDataArePlain)
{
    // With these types the answer would be 2, 3 or 4 for picks 0 and 1, so a 1 can come only from
    // the picks.
    Variable(0)->SetVariableType(kBXAzimuth, kBXSubNumbers);
    Variable(1)->SetVariableType(kBXDipPlunge, kBXSubNumbers);
    std::vector<double> azimuths{10}, dips{40};
    double* columns[] = {azimuths.data(), dips.data()};
    for (const auto& picks : {std::vector<int32_t>{-1, 1}, std::vector<int32_t>{0, 7}}) {
        SetVariablePicks(viewer, picks[0], picks[1]);
        EXPECT_EQ(viewer->WhatKindOfDataAreWeProvidingToStereographics(columns, 1), 1) << picks[0] << picks[1];
    }
}

// The observer is a plain function without a context argument, so the count lives outside the
// fixture and is zeroed before each case.
int printed = 0;
void CountThePrint(BXGraphicsViewerWindow*) { ++printed; }

TEST_F(StereographicDataTest, TheFamilyFormPrintsTheLoadedChartForKnownFamiliesOnly)
{
    SetPrintDispatchObserver(&CountThePrint);
    // Families 0 and 7 are the ends of the accepted range, -1 and 8 their nearest neighbours
    // outside.
    const struct {
        int family, prints;
    } cases[] = {{0, 1}, {7, 1}, {-1, 0}, {8, 0}};
    for (const auto& c : cases) {
        printed = 0;
        viewer->ParsePrintPageCommand(PMRect{}, 1, c.family);
        EXPECT_EQ(printed, c.prints) << c.family;
    }
    // Removed so that later prints no longer reach the counter; the loop uses EXPECT, so a
    // mismatch does not skip this line.
    SetPrintDispatchObserver(nullptr);
}

} // namespace

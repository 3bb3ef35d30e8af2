// The 3-D axis mapping: logarithmic distortion of unit-cube coordinates, the log-mode
// setter's refusals, mirroring only where an inverse-honour flag allows it, the partner
// variable lookups (with a name that leaves no room for its suffix) and the wall data range.
#include "charts/common/tests/ChartViewerLayersTest.h"

#include "charts/opengl3d/ThreeDAxisMapping.h"

#include <cmath>
#include <string>

namespace {

class ThreeDAxisMappingTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ChartViewerLayersTest::SetUp();
        saved = TheThreeDLogAxisStructure;
        TheThreeDLogAxisStructure = ThreeDLogAxisRecord{};
    }
    void TearDown() override
    {
        TheThreeDLogAxisStructure = saved;
        ChartViewerLayersTest::TearDown();
    }
    ThreeDLogAxisRecord saved{};
};

TEST_F(ThreeDAxisMappingTest, LogarithmicXOverOneToAHundredMovesCoordinatesToTheirDecades)
{
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Map", SquaresColumns(3)));
    ASSERT_EQ(viewer->Set3DGraphicsPortInLogarithmicModeForX(1, 1, 100), 1);
    struct Case {
        double c, expected;
    };
    // Data value 1 + (c + 0.5) * 99 at its place log10(v) / 2 - 0.5; below the cube the
    // minimum, above it extrapolated.
    const Case cases[] = {{-0.5, -0.5}, {0.5, 0.5}, {0, std::log10(50.5) / 2 - 0.5}, {-0.25, std::log10(25.75) / 2 - 0.5},
                          {-0.9, -0.5}, {0.7, std::log10(119.8) / 2 - 0.5}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.c);
        double c = k.c;
        viewer->ApplyLogDistortionIfRequiredX(&c);
        EXPECT_NEAR(c, k.expected, 1e-12);
    }
    double mid = 0, quarter = -0.25;
    viewer->ApplyLogDistortionIfRequiredX(&mid);
    viewer->ApplyLogDistortionIfRequiredX(&quarter);
    EXPECT_NEAR(mid, 0.3516, 5e-5);
    EXPECT_NEAR(quarter, 0.2054, 5e-5);
    // Y and Z stay linear; a call for all three distorts only X.
    double x = 0, y = 0, z = 0;
    viewer->ApplyLogDistortionIfRequired(&x, &y, &z);
    EXPECT_NEAR(x, mid, 1e-15);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 0);
}

TEST_F(ThreeDAxisMappingTest, TheSetterRefusesBoundsThatCannotMakeALogarithmicAxis)
{
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Map", SquaresColumns(3)));
    ThreeDLogAxisRecord& r = TheThreeDLogAxisStructure;
    EXPECT_EQ(viewer->Set3DGraphicsPortInLogarithmicModeForY(1, 2, 200), 1);
    EXPECT_EQ(r.logMode[kThreeDLogY], 1);
    // Off: answered 1, the bounds kept.
    EXPECT_EQ(viewer->Set3DGraphicsPortInLogarithmicModeForY(0, 5, 6), 1);
    EXPECT_EQ(r.logMode[kThreeDLogY], 0);
    EXPECT_EQ(r.minimum[kThreeDLogY], 2);
    EXPECT_EQ(r.maximum[kThreeDLogY], 200);
    struct Refused {
        double minimum, maximum;
    };
    // A minimum of 0 or below, a maximum of 0 or below, and (a minimum at or above the
    // maximum, which would make every place undefined) refused with the flag clear.
    for (const Refused& k : {Refused{0, 10}, Refused{-1, 10}, Refused{1, 0}, Refused{10, 10}, Refused{20, 10}}) {
        SCOPED_TRACE(k.minimum);
        EXPECT_EQ(viewer->Set3DGraphicsPortInLogarithmicModeForZ(1, k.minimum, k.maximum), 0);
        EXPECT_EQ(r.logMode[kThreeDLogZ], 0);
        double c = 0.25;
        viewer->ApplyLogDistortionIfRequiredZ(&c);
        EXPECT_EQ(c, 0.25);
    }
}

TEST_F(ThreeDAxisMappingTest, AnAxisIsMirroredOnlyWhenReversedAndHonouredAfterItsDistortion)
{
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Map", SquaresColumns(3)));
    ThreeDAxisProperty& R = viewer->chart.threeDAxis;
    struct Case {
        int reversed[3];   // direction bytes of X, Y, Z set to 2
        int honour[3];     // inverse-honour flags, scene x, y, z
        double expected[3];
    };
    // Scene (0.1, 0.2, 0.3) is data X, Z, Y; Y's flag sits at scene z, Z's at scene y.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {0.1, 0.2, 0.3}},
        {{1, 1, 1}, {0, 0, 0}, {0.1, 0.2, 0.3}},
        {{0, 0, 0}, {1, 1, 1}, {0.1, 0.2, 0.3}},
        {{1, 0, 0}, {1, 1, 1}, {-0.1, 0.2, 0.3}},
        {{0, 1, 0}, {1, 1, 1}, {0.1, 0.2, -0.3}},
        {{0, 0, 1}, {1, 1, 1}, {0.1, -0.2, 0.3}},
        {{1, 1, 1}, {1, 0, 1}, {-0.1, 0.2, -0.3}},
    };
    for (const Case& k : cases) {
        for (int a = 0; a < 3; ++a) {
            R.axis[a].labelFlags[6] = k.reversed[a] ? 2 : 1;
            viewer->inverseHonour[a] = k.honour[a];
        }
        double p[3] = {0.1, 0.2, 0.3};
        viewer->ThreeDWallsScenePoint(&p[0], &p[1], &p[2]);
        for (int a = 0; a < 3; ++a) EXPECT_EQ(p[a], k.expected[a]) << a;
    }
    // Distortion first, then the mirror: X = 10 on 1 ... 100 sits at the middle either way,
    // and the top of the axis goes to the bottom.
    ASSERT_EQ(viewer->Set3DGraphicsPortInLogarithmicModeForX(1, 1, 100), 1);
    R.axis[0].labelFlags[6] = 2;
    viewer->inverseHonour[0] = 1;
    double x = (10.0 - 1) / 99 - 0.5, y = 0, z = 0;
    viewer->ThreeDWallsScenePoint(&x, &y, &z);
    EXPECT_NEAR(x, 0, 1e-12);
    x = 0.5;
    viewer->ThreeDWallsScenePoint(&x, &y, &z);
    EXPECT_NEAR(x, -0.5, 1e-12);
}

TEST_F(ThreeDAxisMappingTest, PartnersAreFoundByTheirSuffixAndANameTooLongForItHasNone)
{
    const std::string longName(255, 'q');
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer(
        "Vectors", {HeadlessColumn{"U", kBXSubNumbers, {"1"}}, HeadlessColumn{"V_1", kBXSubNumbers, {"1"}},
                    HeadlessColumn{"W", kBXSubNumbers, {"1"}}, HeadlessColumn{"U_2", kBXSubNumbers, {"1"}},
                    HeadlessColumn{"V_2", kBXSubNumbers, {"1"}}, HeadlessColumn{"W_2", kBXSubNumbers, {"1"}},
                    HeadlessColumn{"AB", kBXSubNumbers, {"1"}}, HeadlessColumn{"Depth_2", kBXSubNumbers, {"1"}},
                    HeadlessColumn{"U_1", kBXSubNumbers, {"1"}}, HeadlessColumn{"W_1", kBXSubNumbers, {"1"}},
                    HeadlessColumn{longName, kBXSubNumbers, {"1"}}}));
    struct Case {
        long variables[3];
        bool inverse;
        int found;
        long partners[3];
    };
    const Case cases[] = {
        {{0, 1, 2}, false, 1, {3, 4, 5}},        // U, V_1, W: U_2, V_2, W_2
        {{0, 6, 2}, false, 0, {3, -1, -1}},      // a two-character name without a partner
        {{10, 0, 2}, false, 0, {-1, -1, -1}},    // 255 bytes leave no room for "_2"
        {{3, 5, 0}, true, 1, {8, 9, 8}},         // inverse: U_2, W_2, U to U_1, W_1, U_1
        {{0, 7, 2}, true, 0, {8, -1, -1}},       // no Depth_1
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.variables[0] * 100 + k.variables[1] * 10 + k.variables[2]);
        long variables[6] = {k.variables[0], k.variables[1], k.variables[2], -1, -1, -1};
        long count = 3;
        const int found = k.inverse ? viewer->FillInX2Y2AndZ2IndicesIfPossible_Inverse(variables, &count)
                                    : viewer->FillInX2Y2AndZ2IndicesIfPossible(variables, &count);
        EXPECT_EQ(found, k.found);
        EXPECT_EQ(count, k.found ? 6 : 3);
        for (int p = 0; p < 3; ++p) EXPECT_EQ(variables[p + 3], k.partners[p]) << p;
    }
}

TEST_F(ThreeDAxisMappingTest, TheWallDataRangeStartsUndefinedAndKeepsWhatWasStored)
{
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Map", SquaresColumns(3)));
    BaseWindow* window = viewer;
    double r[6] = {};
    window->GetActualMinMaxValuesForThreeDSpinWall(&r[0], &r[1], &r[2], &r[3], &r[4], &r[5]);
    for (double v : r) EXPECT_EQ(v, UNDEFINED_VALUE);
    viewer->SetActualMinMaxValuesForThreeDSpinWall(1, 2, 3, 4, 5, 6);
    window->GetActualMinMaxValuesForThreeDSpinWall(&r[0], &r[1], &r[2], &r[3], &r[4], &r[5]);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(r[k], k + 1.0);
}

}  // namespace

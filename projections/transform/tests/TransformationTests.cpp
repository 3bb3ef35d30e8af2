// Re-projection of coordinate arrays: units and packed angles on the way in and out, the
// stop at a failing row with its alert and log entry (or silence), and the preparation form.
#include "foundation/numeric/UndefinedValue.h"
#include "platform/testing/ScriptedAnswers.h"
#include "projections/records/TransformationObject.h"
#include "projections/transform/CartograficProjObject.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A geographic record needs neither a zone nor projection parameters here, so the tests vary just
// its unit and datum.
TransformationObject Geographic(int32_t unit, ProjectionDatum datum = kDatumWGS84)
{
    return TransformationObject(kProjectionGeographic, datum, 0, nullptr, unit);
}

class Transformation : public ScratchFolderTest {
protected:
    // A scripted alert answer left over means an expected alert did not appear, so it fails the
    // test; the scripts are then cleared so that the next test starts without them.
    void TearDown() override
    {
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
        ClearModalScripts();
        ScratchFolderTest::TearDown();
    }
    // Takes the records by value because the constructor wants non-const pointers, and the arrays
    // by reference so that the caller sees what was replaced. The status argument is both the
    // request going in and the result coming back.
    int Run(TransformationObject present, TransformationObject wanted, std::vector<double>& x, std::vector<double>& y,
            int status = 0)
    {
        CartograficProjObject run(&present, &wanted, x.data(), y.data(), static_cast<long>(x.size()), &status);
        return status;
    }
};

} // namespace

TEST_F(Transformation, UnitsAndPackedAngles)
{
    const double U = UNDEFINED_VALUE;
    TransformationObject utm32(kProjectionUTM, kDatumWGS84, 32, nullptr, kUnitMeters);
    // One conversion per case: x and y go in and are overwritten, then compared with wantX and
    // wantY within tolerance, which is in the wanted record's units.
    struct Case {
        const char* what;
        TransformationObject present, wanted;
        std::vector<double> x, y, wantX, wantY;
        double tolerance;
    } cases[] = {
        {"degrees to UTM 32; a row with an undefined y keeps both values", Geographic(kUnitDegrees), utm32,
         {9.0, 7.5, 9.0}, {48.0, U, -0.0}, {500000.0, 7.5, 500000.0}, {5316300.225, U, 0.0}, 5e-4},
        {"unit 6 enters the library as degrees", Geographic(kUnitPackedDDDMMMSSS), Geographic(kUnitDegrees),
         {10030000.0}, {-45030000.0}, {10.5}, {-45.5}, 1e-12},
        {"unit 7 enters the library as degrees", Geographic(kUnitPackedDDDMMSS), Geographic(kUnitDegrees),
         {103000.0}, {-453000.0}, {10.5}, {-45.5}, 1e-12},
        // The small excess comes from the two conversion constants (1/180 rounded to 11
        // digits): 3.6e-5 seconds at 12.5 degrees.
        {"wanted unit 7", Geographic(kUnitDegrees), Geographic(kUnitPackedDDDMMSS), {-12.5}, {-12.5},
         {-123000.000036}, {-123000.000036}, 5e-7},
        {"wanted unit 6", Geographic(kUnitDegrees), Geographic(kUnitPackedDDDMMMSSS), {-12.5}, {10.25},
         {-12030000.000036}, {10015000.0000295}, 5e-7},
        // State Plane always reaches the library with unit 6, whatever is stored, unpacked.
        {"to State Plane stored in degrees", Geographic(kUnitDegrees, kDatumNAD83),
         TransformationObject(kProjectionStatePlane, kDatumNAD83, 401, nullptr, kUnitDegrees),
         {-122.0}, {39.0 + 20.0 / 60}, {6561679.790026247}, {1640419.9475065616}, 1e-6},
        {"from State Plane stored as DDDMMSS", TransformationObject(kProjectionStatePlane, kDatumNAD83, 401, nullptr,
                                                                   kUnitPackedDDDMMSS),
         Geographic(kUnitDegrees, kDatumNAD83), {6561679.790026247}, {1640419.9475065616}, {-122.0},
         {39.0 + 20.0 / 60}, 1e-9},
    };
    // By non-const reference, since Run converts the vectors inside the case itself.
    for (Case& c : cases) {
        EXPECT_EQ(Run(c.present, c.wanted, c.x, c.y), 1) << c.what;
        for (size_t i = 0; i < c.x.size(); ++i) {
            EXPECT_NEAR(c.x[i], c.wantX[i], c.tolerance) << c.what << " row " << i;
            // An undefined y must come back as exactly the same marker, so it is compared for
            // equality and not within the tolerance.
            if (c.wantY[i] == U) EXPECT_EQ(c.y[i], U) << c.what;
            else EXPECT_NEAR(c.y[i], c.wantY[i], c.tolerance) << c.what << " row " << i;
        }
    }
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(Transformation, AMalformedPackedAngleStopsAtItsRowWithAnAlert)
{
    // 10030000 is 10 degrees 30 minutes; 400000000 is 400 degrees, above the 360 limit, so the run
    // stops at the second row.
    std::vector<double> x = {10030000.0, 400000000.0, 10030000.0}, y = {1000000.0, 1000000.0, 1000000.0};
    ScriptStandardAlert(1);
    EXPECT_EQ(Run(Geographic(kUnitPackedDDDMMMSSS), Geographic(kUnitDegrees), x, y), 0);
    ASSERT_EQ(ModalTranscript().size(), 1u);
    EXPECT_EQ(ModalTranscript()[0].title,
              "The transformation was interupted due to an error. No data were modified");
    EXPECT_EQ(ModalTranscript()[0].message, "DDDMMMSSS Error occurred in row: 2");
    // There are two spaces, one of which ends the prefix the constructor passes.
    EXPECT_NE(TakeLog().find("@7812  Status Code: 1116"), std::string::npos);
    EXPECT_EQ(x[0], 10.5) << "rows before the failing one are already replaced";
    // The row after the failing one was not reached and still holds its packed angle.
    EXPECT_EQ(x[2], 10030000.0);
}

TEST_F(Transformation, ALibraryFailureNamesTheRow)
{
    // Zone 407 under NAD83 is refused by the library. The input is in plain degrees, so no
    // unpacking can fail first and the message lacks the DDDMMMSSS prefix.
    TransformationObject vii(kProjectionStatePlane, kDatumNAD83, 407, nullptr, kUnitPackedDDDMMMSSS);
    std::vector<double> x = {-118.0}, y = {34.0};
    ScriptStandardAlert(1);
    EXPECT_EQ(Run(Geographic(kUnitDegrees, kDatumNAD83), vii, x, y), 0);
    ASSERT_EQ(ModalTranscript().size(), 1u);
    EXPECT_EQ(ModalTranscript()[0].message, "Error occurred in row: 1");
    EXPECT_NE(TakeLog().find("@7812  Status Code: 21"), std::string::npos);
}

TEST_F(Transformation, SilentRunsEmptyRunsAndForeignSystems)
{
    // The same 400-degree angle that raises an alert above, now run with status 1000.
    std::vector<double> x = {400000000.0}, y = {0.0};
    EXPECT_EQ(Run(Geographic(kUnitPackedDDDMMMSSS), Geographic(kUnitDegrees), x, y, kProjectionStatusSilent), 0);
    EXPECT_TRUE(ModalTranscript().empty());
    EXPECT_EQ(TakeLog(), "");

    std::vector<double> none;
    // With no rows the loop is not entered, which counts as success.
    EXPECT_EQ(Run(Geographic(kUnitDegrees), Geographic(kUnitDegrees), none, none), 1);

    std::vector<double> a = {1.0}, b = {2.0};
    // 101 is the first system past the limit of 100. It is tried on either side, because both
    // records are checked.
    TransformationObject foreign(101, kDatumWGS84, 0, nullptr, kUnitMeters);
    EXPECT_EQ(Run(Geographic(kUnitDegrees), foreign, a, b), 0);
    EXPECT_EQ(Run(foreign, Geographic(kUnitDegrees), a, b), 0);
    EXPECT_EQ(a[0], 1.0);
    EXPECT_TRUE(ModalTranscript().empty());
    EXPECT_EQ(TakeLog(), "");

    // Codes the library cannot take stop the run like a library failure.
    TransformationObject crash(31, kDatumWGS84, 0, nullptr, kUnitMeters);
    // System 31 is within the limit, so the point does reach the library call; silence is asked
    // for because no alert answer is scripted.
    EXPECT_EQ(Run(Geographic(kUnitDegrees), crash, a, b, kProjectionStatusSilent), 0);
}

TEST_F(Transformation, PreparationForm)
{
    TransformationObject utm(kProjectionUTM, kDatumWGS84, 32, nullptr, kUnitMeters);
    TransformationObject plane(kProjectionStatePlane, kDatumNAD83, 401, nullptr, kUnitDegrees);
    int status = 0;
    CartograficProjObject prepared(&utm, &plane, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(prepared.GetInputUnitFactor(), 1.0);
    EXPECT_NEAR(prepared.GetOutputUnitFactor(), 1.0 / 0.3048, 1e-12) << "international feet in California";

    TransformationObject geo = Geographic(kUnitSeconds);
    CartograficProjObject seconds(&geo, &utm, &status);
    EXPECT_EQ(status, 1);
    // One second of arc is pi / 648000 radians, about 4.85e-6, hence the very small tolerance.
    EXPECT_NEAR(seconds.GetInputUnitFactor(), M_PI / 180 / 3600, 1e-18);

    // The variable status still holds 1 from the run before, so the 0 below shows that the
    // constructor resets it.
    TransformationObject refused(kProjectionStatePlane, kDatumNAD83, 407, nullptr, kUnitDegrees);
    CartograficProjObject undefinedZone(&utm, &refused, &status);
    EXPECT_EQ(status, 0);
    TransformationObject foreign(150, kDatumWGS84, 0, nullptr, kUnitMeters);
    CartograficProjObject above100(&utm, &foreign, &status);
    EXPECT_EQ(status, 0);

    // The preparation's own set-up stays out of the next transformation.
    std::vector<double> x = {9.0}, y = {48.0};
    EXPECT_EQ(Run(Geographic(kUnitDegrees), utm, x, y), 1);
    // 9 degrees is the central meridian of UTM zone 32, where the easting is 500000 metres.
    EXPECT_NEAR(x[0], 500000.0, 5e-4);
}

TEST(PackedAngles, DegreesToPackedForms)
{
    // 1/180 rounded to 11 digits puts an angle 8e-10 of itself off: 1.3e-4 seconds at 45.5
    // degrees.
    EXPECT_NEAR(GetDDMMSSFromDegrees(-45.5), -45030000.0, 2e-4);
    EXPECT_NEAR(GetDDMMSSFromDegrees(10.25), 10015000.0, 1e-4);
    EXPECT_NEAR(GetDDMMSSFromDegrees(12.5), 12030000.0, 1e-4);
    // Starts at -1 so that the 0 below proves the code was written.
    long error = -1;
    EXPECT_EQ(FromDDDMMSSTodegrees(103000.0, &error), 10.5);
    EXPECT_EQ(error, 0);
    // 45061000 is 45 degrees 61 minutes, and minutes above 60 are malformed.
    FromDDDMMMSSSTodegrees(45061000.0, &error);
    EXPECT_EQ(error, 1116);
}

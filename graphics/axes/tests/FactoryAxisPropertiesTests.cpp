/*
 * Checks the factory axis settings that the application object creates, hands out and copies into
 * charts. The fixture builds a new application object for each test, and most tests then call the
 * creator, which fills ten slots with axis sets and records. Axis sets are compared with row
 * tables given here, records with the image tables shared through the header. Further tests run
 * the initialisers on records owned by the caller, to see which bytes they touch. The last two
 * drive the 3-D range check, which refills an axis from suggested values or keeps what is stored.
 */
#include "app/application/GlobalApplicationClass.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/axes/records/ChartAttributes.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "graphics/axes/records/SpiderAxisProperty.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/axes/records/TernaryAxisProperty.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "graphics/axes/tests/FactoryImageTables.h"
#include "graphics/text/FontDescription.h"
#include "tests/support/TestColours.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>

using namespace image_test;

namespace {

class FactoryAxisProperties : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The flag records are global and outlive a test, so they are created just once, by
        // whichever test runs first.
        if (!TheGlobalApplicationFlags) {
            ASSERT_EQ(CreateTheGlobalFlagRecords(), 1);
        }
        // The constructor reports its outcome through this integer. A fatal failure in SetUp keeps
        // the test body from running, so the tests can use the pointer without checking it.
        int ok = 0;
        app = std::make_unique<GlobalApplicationClass>(&ok);
        ASSERT_EQ(ok, 1);
    }
    // Destroyed with the fixture after each test, so slots filled or changed by one test do not
    // reach the next.
    std::unique_ptr<GlobalApplicationClass> app;
};

// One axis of a factory axis set as its table gives it.
struct AxisRow {
    const char* side;
    const char* title;
    int axisPen;
    int fontSize;
    int shown;          // title and labels
    double labelAngle;  // negative: the item's own
    int majorTicks;
};

// Compares one axis item with its row; what is not in the row is the same for all factory axes and
// is written out here. The fatal check on a null item leaves only this helper, so the remaining
// sides are still examined.
void ExpectAxis(AxisPropertyItem* item, const AxisRow& row)
{
    SCOPED_TRACE(row.side);
    ASSERT_NE(item, nullptr);
    // Supplies the reference for rows with a negative angle: -1 means whatever angle a new item
    // has, while 90 is compared as it stands.
    AxisPropertyItem fresh;
    RGBColor c;
    EXPECT_STREQ(item->GetPointerToTitle(), row.title);
    item->GetAxisColor(&c);
    EXPECT_TRUE(SameColour(c, kFactoryBlack));
    item->GetMajorColor(&c);
    EXPECT_TRUE(SameColour(c, kFactoryGrey));
    item->GetMinorColor(&c);
    EXPECT_TRUE(SameColour(c, kFactoryLightGrey));
    item->GetLabelColor(&c);
    EXPECT_TRUE(SameColour(c, kFactoryBlack));
    item->GetTitleColor(&c);
    EXPECT_TRUE(SameColour(c, kFactoryBlack));
    EXPECT_EQ(item->GetMajorPenthickness(), row.axisPen);
    EXPECT_EQ(item->GetMajorTagPenthickness(), 1);
    EXPECT_EQ(item->GetMajorGridPenthickness(), 1);
    EXPECT_EQ(item->GetMinorTagPenThickness(), 1);
    EXPECT_EQ(item->GetMinorGridPenthickness(), 1);
    EXPECT_STREQ(item->GetPointerToTitleFontName(), "Helvetica");
    EXPECT_STREQ(item->GetPointerToLabelFontName(), "Helvetica");
    EXPECT_EQ(item->GetTitleStyle(), kBXBold);
    EXPECT_EQ(item->GetLabelStyle(), kBXBold);
    EXPECT_EQ(item->GetTitlePointSize(), row.fontSize);
    EXPECT_EQ(item->GetLabelPointSize(), row.fontSize);
    EXPECT_EQ(item->GetTitleState(), row.shown);
    EXPECT_EQ(item->GetLabelState(), row.shown);
    EXPECT_EQ(item->GetLabelAngle(), row.labelAngle < 0 ? fresh.GetLabelAngle() : row.labelAngle);
    // The axis line is on for hidden sides too. A row with shown 0 loses its title and labels, but
    // the frame is still drawn on all four sides.
    EXPECT_EQ(item->GetAxisState(), 1);
    EXPECT_EQ(item->GetMajorTickType(), row.majorTicks);
    EXPECT_EQ(item->GetMinorTickType(), kNoTicks);
    EXPECT_EQ(item->GetMajorGridType(), kNoGrid);
    EXPECT_EQ(item->GetMinorGridType(), kNoGrid);
}

// Rows must come in the order lower X, upper X, left Y, right Y. Taking the array by reference
// makes the compiler reject a table that does not have four rows.
void ExpectAxisSet(AxisProperty* set, const AxisRow (&rows)[4])
{
    ASSERT_NE(set, nullptr);
    ExpectAxis(set->GetLowerXAxis(), rows[0]);
    ExpectAxis(set->GetUpperXAxis(), rows[1]);
    ExpectAxis(set->GetLeftYAxis(), rows[2]);
    ExpectAxis(set->GetRightYAxis(), rows[3]);
}

// Gives a 3-D record as a user might have left it: three named variables, each axis from 0 to 100
// in steps of 10 and marked as edited. The factory values go in first because they would overwrite
// the ranges and edit marks set afterwards.
ThreeDAxisProperty StoredRanges()
{
    ThreeDAxisProperty r;
    SetThreeDAxisPropertyFactoryValues(&r, kFactoryBlack);
    std::strcpy(r.variableName[0], "SiO2");
    std::strcpy(r.variableName[1], "MgO");
    std::strcpy(r.variableName[2], "CaO");
    r.xMinimum = r.yMinimum = r.zMinimum = 0;
    r.xMaximum = r.yMaximum = r.zMaximum = 100;
    r.xStep = r.yStep = r.zStep = 10;
    r.edited[0] = r.edited[1] = r.edited[2] = 1;
    return r;
}

// The ten factory slots in the order of their accessors.
std::array<void*, 10> Slots(GlobalApplicationClass& a)
{
    return {a.GetPointerToTheDefault2DAxisProperty(),
            a.GetPointerToTheDefaultMatrixScatterAxisProperty(),
            a.GetPointerToViewersTheDefaultStructuralAxisProperty(),
            a.GetPointerToViewersTheDefaultPolarAxisProperty(),
            a.GetPointerToViewersTheDefaultTernaryAxisProperty(),
            a.GetPointerToViewersTheDefaultClusterDiagramProperties(),
            a.GetPointerToViewersTheDefaultSpiderAxisProperty(),
            a.GetPointerToViewersTheDefaultThreeDAxisProperty(),
            a.GetPointerToViewersTheDefaultBarSeriesAxisProperty(),
            a.GetPointerToViewersTheDefaultPieAxisProperty()};
}

} // namespace

TEST_F(FactoryAxisProperties, CreatorMakesEverySlotOnceAndASecondCallChangesNothing)
{
    ASSERT_EQ(app->CreateFactoryAxisPropertiesHardCoded(), 1);
    GlobalApplicationClass& a = *app;
    const std::array<void*, 10> slots = Slots(a);
    for (int i = 0; i < 10; ++i) EXPECT_NE(slots[i], nullptr) << "slot " << i + 1;

    // User defaults loaded into the slots survive a second call.
    std::strcpy(a.GetPointerToViewersTheDefaultTernaryAxisProperty()->firstAxisTitle, "Quartz");
    // A writable array, because the title setter takes a non-const pointer.
    char title[] = "Depth";
    a.GetPointerToTheDefault2DAxisProperty()->GetLeftYAxis()->SetAxisTitle(title);
    // The return value tells the two calls apart: 1 when the slots were made, 0 when they were
    // already there. The addresses and both edited titles are then compared, since a slot could
    // keep its address and still be reset.
    EXPECT_EQ(a.CreateFactoryAxisPropertiesHardCoded(), 0);
    const std::array<void*, 10> again = Slots(a);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(again[i], slots[i]) << "slot " << i + 1;
    EXPECT_STREQ(a.GetPointerToViewersTheDefaultTernaryAxisProperty()->firstAxisTitle, "Quartz");
    EXPECT_STREQ(a.GetPointerToTheDefault2DAxisProperty()->GetLeftYAxis()->GetPointerToTitle(), "Depth");

    // Disposing empties every slot; the destructor may then run on empty slots.
    a.DisposeFactoryAxisProperties();
    EXPECT_EQ(a.GetPointerToTheDefault2DAxisProperty(), nullptr);
    EXPECT_EQ(a.GetPointerToViewersTheDefaultClusterDiagramProperties(), nullptr);
    EXPECT_EQ(a.GetPointerToViewersTheDefaultPieAxisProperty(), nullptr);
}

TEST_F(FactoryAxisProperties, AxisSetsFollowTheirTables)
{
    ASSERT_EQ(app->CreateFactoryAxisPropertiesHardCoded(), 1);
    // Upper X and right Y carry the same titles as their opposite sides but are not shown, so
    // switching them on gives a sensible text. The matrix set differs by a thinner pen, 8-point
    // text and X labels turned by 90 degrees.
    const AxisRow twoD[4] = {{"lower X", "X", 2, 9, 1, -1, kTicksOutward},
                             {"upper X", "X", 2, 9, 0, -1, kNoTicks},
                             {"left Y", "Y", 2, 9, 1, -1, kTicksOutward},
                             {"right Y", "Y", 2, 9, 0, -1, kNoTicks}};
    const AxisRow matrix[4] = {{"lower X", "X", 1, 8, 1, 90, kTicksOutward},
                               {"upper X", "X", 1, 8, 0, 90, kNoTicks},
                               {"left Y", "Y", 1, 8, 1, -1, kTicksOutward},
                               {"right Y", "Y", 1, 8, 0, -1, kNoTicks}};
    ExpectAxisSet(app->GetPointerToTheDefault2DAxisProperty(), twoD);
    ExpectAxisSet(app->GetPointerToTheDefaultMatrixScatterAxisProperty(), matrix);
}

TEST_F(FactoryAxisProperties, ClusterSettingsShowOnlyTheLowerAxisWithAnEightPointPlainFont)
{
    ASSERT_EQ(app->CreateFactoryAxisPropertiesHardCoded(), 1);
    ClusterDiagramParameters* cluster = app->GetPointerToViewersTheDefaultClusterDiagramProperties();
    ASSERT_NE(cluster, nullptr);
    EXPECT_EQ(cluster->treeLineWidth, 255);
    EXPECT_TRUE(SameColour(cluster->treeLineColour, kFactoryBlack));
    ASSERT_NE(cluster->labelFont, nullptr);
    EXPECT_STREQ(cluster->labelFont->GetFamilyName(), "Helvetica");
    EXPECT_EQ(cluster->labelFont->GetStyle(), kBXPlain);
    EXPECT_EQ(cluster->labelFont->GetSize(), 8);
    ASSERT_NE(cluster->axes, nullptr);
    // Fatal, because the lines below dereference all four items.
    ASSERT_TRUE(cluster->axes->HasAllFourItems());
    EXPECT_EQ(cluster->axes->GetLowerXAxis()->GetAxisState(), 1);
    EXPECT_EQ(cluster->axes->GetUpperXAxis()->GetAxisState(), 0);
    EXPECT_EQ(cluster->axes->GetLeftYAxis()->GetAxisState(), 0);
    EXPECT_EQ(cluster->axes->GetRightYAxis()->GetAxisState(), 0);
    // A clone, not the two-dimensional set itself.
    EXPECT_NE(cluster->axes->GetLowerXAxis(), app->GetPointerToTheDefault2DAxisProperty()->GetLowerXAxis());
    // The cluster set has its left Y axis switched off. Finding it still on here shows that the
    // change was made to the cluster's own items.
    EXPECT_EQ(app->GetPointerToTheDefault2DAxisProperty()->GetLeftYAxis()->GetAxisState(), 1);
}

TEST_F(FactoryAxisProperties, RecordsHoldTheFactoryImages)
{
    ASSERT_EQ(app->CreateFactoryAxisPropertiesHardCoded(), 1);
    GlobalApplicationClass& a = *app;
    ExpectImageIsTable(Codec<TernaryAxisProperty>{kTernaryAxisPropertyImageSize, EncodeTernaryAxisPropertyImage,
                                                  DecodeTernaryAxisPropertyImage},
                       *a.GetPointerToViewersTheDefaultTernaryAxisProperty(), TernaryFactoryTable());
    // One codec serves two slots, as structural and polar charts use the same record type and
    // start from the same table.
    const Codec<StructAxisProperty> structCodec{kStructAxisPropertyImageSize, EncodeStructAxisPropertyImage,
                                                DecodeStructAxisPropertyImage};
    ExpectImageIsTable(structCodec, *a.GetPointerToViewersTheDefaultStructuralAxisProperty(), StructFactoryTable());
    ExpectImageIsTable(structCodec, *a.GetPointerToViewersTheDefaultPolarAxisProperty(), StructFactoryTable());
    ExpectImageIsTable(Codec<SpiderAxisProperty>{kSpiderAxisPropertyImageSize, EncodeSpiderAxisPropertyImage,
                                                 DecodeSpiderAxisPropertyImage},
                       *a.GetPointerToViewersTheDefaultSpiderAxisProperty(), SpiderFactoryTable());
    ExpectImageIsTable(Codec<ThreeDAxisProperty>{kThreeDAxisPropertyImageSize, EncodeThreeDAxisPropertyImage,
                                                 DecodeThreeDAxisPropertyImage},
                       *a.GetPointerToViewersTheDefaultThreeDAxisProperty(), ThreeDFactoryTable());
    ExpectImageIsTable(Codec<BarSeriesAxisProperty>{kBarSeriesAxisPropertyImageSize,
                                                    EncodeBarSeriesAxisPropertyImage,
                                                    DecodeBarSeriesAxisPropertyImage},
                       *a.GetPointerToViewersTheDefaultBarSeriesAxisProperty(), BarSeriesFactoryTable());

    // The pie slot is compared with a record initialised here, not with a table. Clearing it first
    // gives the bytes behind the font name a known value before encoding.
    PieAxisLineAndFontProperty pie;
    std::memset(static_cast<void*>(&pie), 0, sizeof pie);
    InitPieAxisLineAndFontProperty(&pie);
    const Codec<PieAxisLineAndFontProperty> pieCodec{kPieAxisLineAndFontPropertyImageSize,
                                                     EncodePieAxisLineAndFontPropertyImage,
                                                     DecodePieAxisLineAndFontPropertyImage};
    // Comparing encoded images covers the encoded fields in one step and leaves out any padding in
    // the structures.
    EXPECT_EQ(Encode(pieCodec, *a.GetPointerToViewersTheDefaultPieAxisProperty()), Encode(pieCodec, pie));

    // The polar extras (kept by each polar chart, not in a slot).
    StructAxisPropertyExtraStuffWhenUsedForPolar extras;
    a.InitializeStructAxisPropertyExtrasForPolar(&extras);
    ExpectImageIsTable(Codec<StructAxisPropertyExtraStuffWhenUsedForPolar>{kStructAxisPropertyExtrasImageSize,
                                                                          EncodeStructAxisPropertyExtrasImage,
                                                                          DecodeStructAxisPropertyExtrasImage},
                       extras, PolarExtrasFactoryTable());
}

TEST_F(FactoryAxisProperties, StructuralAndPolarInitialisersGiveIdenticalRecords)
{
    StructAxisProperty structural, polar;
    // memcmp also looks at padding and at bytes behind string terminators, which the initialisers
    // may leave alone. Both records must therefore start from the same bytes.
    std::memset(&structural, 0, sizeof structural);
    std::memset(&polar, 0, sizeof polar);
    app->InitializeStructAxisProperty(&structural);
    app->InitializeStructAxisPropertyAsPolarAxisProperty(&polar);
    EXPECT_EQ(std::memcmp(&structural, &polar, sizeof polar), 0);
}

// Resetting a chart's working copy to the factory values keeps what the tables do not
// list (the variable names of a 3-D chart) and overwrites only the start of each text:
// "Temperature" given "Category" keeps its tail behind the terminator, unseen.
TEST_F(FactoryAxisProperties, InitialisersWriteOnlyTheListedFields)
{
    ThreeDAxisProperty threeD;
    std::memset(static_cast<void*>(&threeD), 0, sizeof threeD);
    std::strcpy(threeD.variableName[0], "SiO2");
    std::strcpy(threeD.variableName[2], "CaO");
    std::strcpy(threeD.title[0], "Temperature");
    threeD.edited[1] = 1;
    app->InitializeThreeDAxisProperty(&threeD);
    EXPECT_STREQ(threeD.variableName[0], "SiO2");
    EXPECT_STREQ(threeD.variableName[2], "CaO");
    EXPECT_STREQ(threeD.title[0], "Category");
    // "Category" takes indexes 0 to 7 and its terminator index 8, over the "u" of "Temperature".
    // Indexes 9 and 10 still hold "re".
    EXPECT_EQ(std::string(threeD.title[0] + 9, 2), "re");
    EXPECT_EQ(threeD.edited[1], 0);   // listed: the edit marks start cleared

    TernaryAxisProperty ternary;
    std::memset(static_cast<void*>(&ternary), 0, sizeof ternary);
    std::strcpy(ternary.firstAxisTitle, "Temperature");
    app->InitializeTernaryAxisProperty(&ternary);
    EXPECT_STREQ(ternary.firstAxisTitle, "X");
    // "X" and its terminator replace the first two letters, so the old text goes on from index 2.
    EXPECT_STREQ(ternary.firstAxisTitle + 2, "mperature");

    // From a zero-filled record every initialiser gives exactly its factory image.
    StructAxisProperty fromZero;
    std::memset(static_cast<void*>(&fromZero), 0, sizeof fromZero);
    app->InitializeStructAxisProperty(&fromZero);
    ExpectImageIsTable(Codec<StructAxisProperty>{kStructAxisPropertyImageSize, EncodeStructAxisPropertyImage,
                                                 DecodeStructAxisPropertyImage},
                       fromZero, StructFactoryTable());
}

// Runs the range check on the same stored record with one condition changed at a time. The return
// value is the number of axes refilled, from 0 to 3. X and Y have matching names and data within
// their stored ranges, so in mode 0 only Z can be refilled.
TEST_F(FactoryAxisProperties, ThreeDRangesAreRefilledOnlyWhereTheDataNeedIt)
{
    // Stored are "SiO2" and "MgO"; the different case here must still count as the same variable.
    char x[] = "sio2", y[] = "MGO", z[] = "CaO", other[] = "FeO";
    struct Case {
        const char* what;
        int mode;
        char* zName;
        double zDataMax;
        double zStepFloor;   // the stored Z step
        int filled;
        // The step limit depends on the data range. Z data run from 0 to 50, so 2 % is 1: a stored
        // step of 0.5 lies below it and the axis is refilled, while a step of exactly 1 is kept.
        // In the row with data up to 120 the limit is 2.4, so the step of 10 passes and it is the
        // maximum of 100 that causes the refill.
        bool zRefilled;
    } cases[] = {
        {"mode 1 fills all", 1, z, 50, 10, 3, true},
        {"same names in other case, data inside", 0, z, 50, 10, 0, false},
        {"only the Z name changed", 0, other, 50, 10, 1, true},
        {"Z data above the stored maximum", 0, z, 120, 10, 1, true},
        {"Z step below 2 % of the data range", 0, z, 50, 0.5, 1, true},
        {"Z step at 2 % of the data range", 0, z, 50, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The check writes into the record, so each case starts from a new one.
        ThreeDAxisProperty r = StoredRanges();
        r.zStep = c.zStepFloor;
        // Arguments come in threes for X, Y and Z: suggested minima, maxima and steps, then the
        // minima and maxima of the data, the names and the mode. Their values differ from the
        // stored ones, so each result shows where it came from.
        const int filled = app->CheckThreeDAxisParametersAndPolulateIfRequired(
            &r, -1, -2, -3, 11, 12, 13, 0.5, 0.25, 0.125, 1, 2, 0, 49, 48, c.zDataMax, x, y, c.zName, c.mode);
        EXPECT_EQ(filled, c.filled);
        // The data extents are always stored.
        EXPECT_EQ(r.xDataMinimum, 1);
        EXPECT_EQ(r.yDataMaximum, 48);
        EXPECT_EQ(r.zDataMaximum, c.zDataMax);
        if (c.zRefilled) {
            // A refill sets the start with the minimum and the stop with the maximum, stores the
            // name and clears the edit mark, since the range is no longer the user's.
            EXPECT_EQ(r.zMinimum, -3);
            EXPECT_EQ(r.zStart, -3);
            EXPECT_EQ(r.zMaximum, 13);
            EXPECT_EQ(r.zStop, 13);
            EXPECT_EQ(r.zStep, 0.125);
            EXPECT_STREQ(r.variableName[2], c.zName);
            EXPECT_EQ(r.edited[2], 0);
        } else {
            EXPECT_EQ(r.zMaximum, 100);
            EXPECT_EQ(r.zStep, c.zStepFloor);
            EXPECT_STREQ(r.variableName[2], "CaO");
            EXPECT_EQ(r.edited[2], 1);
        }
        // Only mode 1 reaches X and Y in these cases. In the others the stored spelling "SiO2"
        // stays, although the caller passed "sio2".
        const bool xRefilled = c.mode == 1;
        EXPECT_EQ(r.xMaximum, xRefilled ? 11 : 100);
        EXPECT_STREQ(r.variableName[0], xRefilled ? "sio2" : "SiO2");
        EXPECT_EQ(r.edited[1], xRefilled ? 0 : 1);
    }
}

TEST_F(FactoryAxisProperties, ThreeDNamesAreStoredCutAndTerminated)
{
    ThreeDAxisProperty r = StoredRanges();
    // Fills the whole field with no terminator, so the name comparison must be bounded by the
    // field and not by a zero byte.
    std::memset(r.variableName[0], 'q', 256);   // unterminated stored name
    std::string longName(400, 'n');
    char z[] = "CaO", y[] = "MgO";
    // Y and Z keep their stored names and their data lie within 0 to 100, so the result 1 stands
    // for X alone. Of the 400 characters 255 are kept, leaving the last byte for the terminator.
    EXPECT_EQ(app->CheckThreeDAxisParametersAndPolulateIfRequired(&r, 0, 0, 0, 100, 100, 100, 10, 10, 10, 0, 0, 0, 1,
                                                                  1, 1, longName.data(), y, z, 0),
              1);
    EXPECT_EQ(std::string(r.variableName[0]), std::string(255, 'n'));
    // The same long name again is the variable the axis was filled for: the ranges the
    // user gives it stay. A name that differs from the kept form within it is another.
    r.xMaximum = r.xStop = 50;
    EXPECT_EQ(app->CheckThreeDAxisParametersAndPolulateIfRequired(&r, 0, 0, 0, 100, 100, 100, 10, 10, 10, 0, 0, 0, 1,
                                                                  1, 1, longName.data(), y, z, 0),
              0);
    EXPECT_EQ(r.xMaximum, 50);
    // Differs from the stored name only at index 254, the last character that is kept. It must
    // count as a new variable, and the maximum returns to 100.
    std::string other = std::string(254, 'n') + "m";
    EXPECT_EQ(app->CheckThreeDAxisParametersAndPolulateIfRequired(&r, 0, 0, 0, 100, 100, 100, 10, 10, 10, 0, 0, 0, 1,
                                                                  1, 1, other.data(), y, z, 0),
              1);
    EXPECT_EQ(r.xMaximum, 100);
    // A null name is accepted and treated as empty: it differs from the stored name, so the axis
    // is refilled and an empty name is stored.
    EXPECT_EQ(app->CheckThreeDAxisParametersAndPolulateIfRequired(&r, 0, 0, 0, 100, 100, 100, 10, 10, 10, 0, 0, 0, 1,
                                                                  1, 1, nullptr, y, z, 0),
              1);
    EXPECT_STREQ(r.variableName[0], "");
}

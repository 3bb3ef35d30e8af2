// Formations: definition by mixing rules, rock properties at a depth, the net of
// neighbours with its walks, the property grid, and the shared mixed record's lifetime.
#include "basin/data/Formation.h"
#include "basin/data/LithologyEndMembers.h"

#include "foundation/numeric/UndefinedValue.h"
#include "graphics/color/RGBColMod.h"
#include "numerics/geometry/LinePlaneGeometry.h"
#include "tests/support/ScratchFolderTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using ::testing::HasSubstr;

// One end member: every property given by a base value so that two members differ.
struct FormationMember {
    const char* name;
    // The coefficient is given per kilometre but acts per metre: 0.5 here lowers the porosity by
    // exp(-0.0005 z), z in metres.
    double conductivity, porosity, compactionPerKm, density, heatCapacity, pWave, tortuosity;
    // Red alone differs between the members, green and blue being 0, so the red channel tells
    // whose colour a formation took.
    long red;
};

class FormationTest : public ScratchFolderTest {
protected:
    // A failed assertion here is fatal, and GoogleTest then skips the test body, so no test runs
    // on a half-filled database.
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        // Two and Eight are chosen so that the three means of their conductivities, at equal
        // shares, are the plain numbers 5, 4 and 3.2.
        const FormationMember members[] = {
            {"Two", 2, 0.5, 0.5, 2.6, 0.8, 5000, 4, 1000},
            {"Eight", 8, 0.3, 0.3, 2.8, 0.9, 6000, 2, 2000},
            {"Plain", 2.5, 0.5, 0.5, 2.7, 0.85, 6000, 3, 3000},
            {"Dense", 3, 0, 0.5, 2.7, 0.85, 6000, 3, 4000},
            {"Loose", 3, 0.5, 0, 2.7, 0.85, 6000, 3, 5000},
            {"Void", 3, 1, 0, 2.7, 0.85, 6000, 3, 6000},
        };
        for (const FormationMember& m : members) {
            RGBColMod colour(m.red, 0, 0);
            // The argument order is not the field order: density comes before porosity. The four
            // tortuosities are t, t/2, 2t and t. With a mean t of 3 the vertical one falls from 3
            // to 1.5 and the horizontal one from 6 to 3 as the argument of
            // GetFormationTortuosities goes from 10 to 30. The 0.002 is the temperature
            // coefficient of conductivity.
            ASSERT_EQ(database.CreateNewLithology(m.name, m.conductivity, 0.002, m.density, m.porosity,
                                                  m.compactionPerKm, 0.1, m.heatCapacity, 10, 20, 3e-5, 4e-5, 1, 2,
                                                  3, 2, 300, &colour, m.tortuosity, m.tortuosity / 2, m.tortuosity * 2,
                                                  m.tortuosity, m.pWave),
                      1);
        }
    }

    // A formation of one or two members, every property by the same rule.
    std::unique_ptr<Formation> Define(std::vector<const char*> names, std::vector<double> shares,
                                      MixingRule rule = MixArithmetic, double* result = nullptr)
    {
        // The shares come in by value because DefineFormation rewrites the array it is given; the
        // caller's vector keeps its numbers.
        auto f = std::make_unique<Formation>(&database);
        std::vector<char*> list;
        // DefineFormation wants writable char pointers, while the names here are string literals.
        // This holds as long as the names are merely read.
        for (const char* n : names) list.push_back(const_cast<char*>(n));
        // The return value is the sum of the shares before they are normalised, or 0 for a refused
        // definition. The formation is handed back in either case, so a caller that could be
        // refused must ask for the sum. The null colour makes the formation take one from its
        // first end member.
        const double sum = f->DefineFormation("Fm", "Kin", "Comp", "Ker", static_cast<int>(names.size()),
                                              shares.data(), list.data(), rule, rule, rule, rule, rule, rule, rule,
                                              rule, rule, rule, rule, RockTypeNonSource, nullptr, 500, 3);
        if (result) *result = sum;
        return f;
    }

    // As a member of the fixture the database is built before SetUp and outlives the locals of a
    // test body, so formations made there with its address are gone before it is.
    LithEndMemberDataBase database{"Db", 0, 0};
};

// Shares may be given in any unit: 60 and 40 return 100 and are divided by it in place. A refusal
// returns 0 and must leave the array as it was.
TEST_F(FormationTest, DefinitionNormalisesTheShares)
{
    double sum = 0;
    std::vector<double> shares = {60, 40};
    auto f = std::make_unique<Formation>(&database);
    char two[] = "Two", eight[] = "Eight";
    char* names[] = {two, eight};
    sum = f->DefineFormation("Fm", "K", "P", "G", 2, shares.data(), names, MixArithmetic, MixArithmetic, MixArithmetic,
                             MixArithmetic, MixArithmetic, MixArithmetic, MixArithmetic, MixArithmetic, MixArithmetic,
                             MixArithmetic, MixArithmetic, RockTypeSource, nullptr, 450, 4);
    EXPECT_EQ(sum, 100);
    EXPECT_DOUBLE_EQ(shares[0], 0.6);
    EXPECT_DOUBLE_EQ(shares[1], 0.4);
    char name[kFormationNameSize];
    double share = 0;
    // The index counts from 0, so 1 is the second end member and 2, one past the end, is answered
    // with 0.
    ASSERT_EQ(f->GetLithoNameAndProportion(1, name, &share), 1);
    EXPECT_STREQ(name, "Eight");
    EXPECT_DOUBLE_EQ(share, 0.4);
    EXPECT_EQ(f->GetLithoNameAndProportion(2, name, &share), 0);
    EXPECT_EQ(f->IsSourceRock(), 1);
    char k[kFormationNameSize], p[kFormationNameSize], g[kFormationNameSize];
    f->GetSourceRockLinks(k, p, g);
    EXPECT_STREQ(k, "K");
    EXPECT_STREQ(p, "P");
    EXPECT_STREQ(g, "G");

    struct Refusal {
        std::vector<const char*> names;
        std::vector<double> shares;
        const char* why;
    };
    // The first pair sums to 0.05. The second has an ample sum of 0.5 but is still refused,
    // because each share must itself be above zero.
    const Refusal refusals[] = {{{"Two", "Eight"}, {0.02, 0.03}, "a sum below 0.1"},
                                {{"Two", "Eight"}, {0.5, 0}, "a zero share"},
                                {{"Two", "Chalk"}, {0.5, 0.5}, "an unknown end member"}};
    for (const Refusal& r : refusals) {
        // A copy goes in, so that whatever DefineFormation writes can be compared with the
        // untouched shares of the case.
        std::vector<double> given = r.shares;
        auto refused = std::make_unique<Formation>(&database);
        std::vector<char*> list;
        for (const char* n : r.names) list.push_back(const_cast<char*>(n));
        EXPECT_EQ(refused->DefineFormation("X", "", "", "", 2, given.data(), list.data(), MixArithmetic, MixArithmetic,
                                           MixArithmetic, MixArithmetic, MixArithmetic, MixArithmetic, MixArithmetic,
                                           MixArithmetic, MixArithmetic, MixArithmetic, MixArithmetic,
                                           RockTypeNonSource, nullptr, 0, 0),
                  0)
            << r.why;
        // Had the first case been normalised before its refusal, 0.02 and 0.03 would have become
        // 0.4 and 0.6.
        EXPECT_EQ(given, r.shares) << r.why;
    }
    // The log gathers the messages of all three refusals, so the parts of the unknown-name message
    // are looked for within it instead of comparing the whole text.
    const std::string log = TakeLog();
    EXPECT_THAT(log, HasSubstr("The lithology: "));
    EXPECT_THAT(log, HasSubstr("Chalk"));
    EXPECT_THAT(log, HasSubstr(" does not exist in the Lithology database !#"));
}

TEST_F(FormationTest, MixingRulesOfConductivityAndTheArithmeticOnlyProperties)
{
    struct Case {
        MixingRule rule;
        double conductivity;
    };
    // With halves of 2 and 8: (2 + 8) / 2 = 5, the root of 2 × 8 = 4, and 1 / (0.5/2 + 0.5/8) = 1
    // / 0.3125 = 3.2.
    for (const Case& c : {Case{MixArithmetic, 5}, Case{MixGeometric, 4}, Case{MixHarmonic, 3.2}}) {
        auto f = Define({"Two", "Eight"}, {1, 1}, c.rule);
        EXPECT_NEAR(f->FormationGrainConductivity(), c.conductivity, 1e-12) << c.rule;
        EXPECT_NEAR(f->FormationGrainDensity(),
                    c.rule == MixArithmetic  ? 2.7
                    : c.rule == MixGeometric ? std::sqrt(2.6 * 2.8)
                                             : 1 / (0.5 / 2.6 + 0.5 / 2.8),
                    1e-14);
        // The P-wave velocity and the tortuosities take the arithmetic mean under every rule.
        double vertical = 0, horizontal = 0;
        // The members' tortuosities 4 and 2 average to 3. Geometric mixing would give 2.83 and
        // harmonic 2.67, so 3 under all three rules shows that the rule is not applied.
        f->GetFormationTortuosities(10, &vertical, &horizontal);
        EXPECT_DOUBLE_EQ(vertical, 3) << c.rule;
        EXPECT_DOUBLE_EQ(horizontal, 6) << c.rule;
        f->GetFormationTortuosities(30, &vertical, &horizontal);
        EXPECT_DOUBLE_EQ(vertical, 1.5);
        // Between 10 and 30 the value runs linearly: 20 is half-way, and the horizontal tortuosity
        // lies half-way between 6 and 3.
        f->GetFormationTortuosities(20, &vertical, &horizontal);
        EXPECT_DOUBLE_EQ(horizontal, 4.5);
        // At depth 0 the exponential is 1 and the mixed surface porosity itself comes out: 0.4,
        // about 0.387 or 0.375.
        EXPECT_NEAR(f->FormationPorosity(0),
                    c.rule == MixArithmetic  ? 0.4
                    : c.rule == MixGeometric ? std::sqrt(0.15)
                                             : 1 / (0.5 / 0.5 + 0.5 / 0.3),
                    1e-14);
        // At a depth of 1e9 the porosity has decayed to 0, so the fluid's 1500 drops out and the
        // grain velocity is left: the mean of 5000 and 6000.
        EXPECT_NEAR(f->FormationPWaveVelocity(1e9, 1500), 5500, 1e-9) << c.rule;
    }
    // A rule outside 0 to 2 leaves the defaults, among them zero compressibility,
    // expansivity and tortuosities.
    auto d = Define({"Two", "Eight"}, {1, 1}, static_cast<MixingRule>(3));
    // A mix of the two would give at least 3.2, so 1.0 can be told from a mixed value.
    EXPECT_EQ(d->FormationGrainConductivity(), 1.0);
    EXPECT_EQ(d->FormationGrainDensity(), 2.7);
    EXPECT_EQ(d->FormationGrainCompressibility(), 0);
    EXPECT_EQ(d->FormationGrainThermalExpansivity(), 0);
    // The default is 0.001 per metre, where the arithmetic mix of 0.5 and 0.3 per kilometre would
    // be 0.0004.
    EXPECT_DOUBLE_EQ(d->FormationCompactionCoefficient(), 0.001);
    // Starting from -1 shows that the zeros are written by the call and not left over.
    double vertical = -1, horizontal = -1;
    d->GetFormationTortuosities(20, &vertical, &horizontal);
    EXPECT_EQ(vertical, 0);
    EXPECT_EQ(horizontal, 0);
    auto mixed = Define({"Two", "Eight"}, {1, 1});
    // Both members carry the same compressibility and viscosities, so their arithmetic mean is
    // that common value, in contrast to the zero default above.
    EXPECT_DOUBLE_EQ(mixed->FormationGrainCompressibility(), 3e-5);
    EXPECT_DOUBLE_EQ(mixed->FormationBulkMatrixViscosity(), 10);
    EXPECT_DOUBLE_EQ(mixed->FormationShearMatrixViscosity(), 20);
}

// One end member with share 1 keeps the mixing out, so each expected value is the depth formula
// alone, worked from Plain's numbers.
TEST_F(FormationTest, PropertiesAtADepthFollowThePorosityLaw)
{
    auto f = Define({"Plain"}, {1});
    f->SetFormationTopAndBottom(500, 1500);
    // Depth counts from the surface, not from the formation's top at 500: 0.0005 × 1000 = 0.5 is
    // the exponent.
    EXPECT_NEAR(f->FormationPorosity(1000), 0.5 * std::exp(-0.5), 1e-15);
    EXPECT_NEAR(f->FormationPorosity(1000), 0.3033, 1e-4);
    const double phi = f->FormationPorosity(1000);
    // The pore fluid counts with density 1: with a porosity of 0.3033 the bulk density is about
    // 0.303 + 0.697 × 2.7 = 2.18.
    EXPECT_DOUBLE_EQ(f->FormationDensity(1000), phi + (1 - phi) * 2.7);
    // Grain and fluid conductivity are combined as a geometric mean weighted by their volumes,
    // whatever rule mixed the grains.
    EXPECT_DOUBLE_EQ(f->FormationConductivity(1000, 0.6), std::pow(2.5, 1 - phi) * std::pow(0.6, phi));
    // The correction is counted from 20 degrees: at 70 the divisor is 1 + 50 × 0.002 = 1.1.
    EXPECT_DOUBLE_EQ(f->FormationConductivityTcorrected(1000, 0.6, 70),
                     std::pow(2.5, 1 - phi) * std::pow(0.6, phi) / (1 + 50 * 0.002));
    EXPECT_DOUBLE_EQ(f->FormationHeatCapacity(1000, 4.2), (1 - phi) * 0.85 + phi * 4.2);
    // The travel times are averaged, not the velocities, so the slow fluid weighs more than its
    // volume.
    EXPECT_DOUBLE_EQ(f->FormationPWaveVelocity(1000, 1500), 1 / (phi / 1500 + (1 - phi) / 6000));
    f->SetFormationKerogenThermalProperties(0.2, 0.4, 0.3);
    // Kerogen is first mixed into the grains, here 0.2 of it with conductivity 0.4, and the result
    // then takes the place of the grain conductivity in the porosity formula.
    EXPECT_DOUBLE_EQ(f->SourceFormationConductivity(1000, 0.6),
                     std::pow(std::pow(2.5, 0.8) * std::pow(0.4, 0.2), 1 - phi) * std::pow(0.6, phi));
    double fraction, conductivity, third;
    f->GetFormationKerogenThermalProperties(&fraction, &conductivity, &third);
    EXPECT_EQ(third, 0.3);

    // Uplifted from a deepest top of 2000 m to 500 m: 600 m is seen as 2100 m.
    f->SetDeepestPositionOfTop(2000);
    EXPECT_DOUBLE_EQ(f->TranslatePostion(600), 2100);
    // Compaction is not undone by uplift: the porosity stays at about 0.175, where a depth of 600
    // m alone would give 0.370.
    EXPECT_DOUBLE_EQ(f->FormationPorosity(600), 0.5 * std::exp(-0.0005 * 2100));

    // Without a colour given, the first end member's colour.
    long r, g, b;
    f->FormationColor()->GetColorData(&r, &g, &b);
    EXPECT_EQ(r, 3000);
    // Eight was created after Two but is listed first here, so its red of 2000 shows that the
    // order of the definition decides, not that of the database.
    auto two = Define({"Eight", "Two"}, {1, 1});
    two->FormationColor()->GetColorData(&r, &g, &b);
    EXPECT_EQ(r, 2000);
}

// The formations share one mixed record and count its shares. The test follows the count 4, 3, 1
// while its holders are redefined and deleted in turn.
TEST_F(FormationTest, TheSharedRecordOutlivesThePresentDayFormation)
{
    auto present = Define({"Two", "Eight"}, {1, 1});
    present->SetFormationTopAndBottom(100, 200);
    auto* above = new Formation(&database);
    // Joining the record adds a share. Fetching the pointer does not, since the count below comes
    // to exactly four.
    above->SetChildParameters(1, 2, present->GetChildParameters(nullptr, nullptr));
    above->SetFormationTopAndBottom(0, 100);
    present->AttachFormation(above, Above);
    // The copy covers two formations, this one and the one above, and each copied formation takes
    // a share of its own: 2 + 2 = 4. The caller deletes both.
    Formation* copy = present->CopySubsectionXAboveIncludingThis(&database, 2, StampHistoryCopy, 5);
    ASSERT_NE(copy, nullptr);
    auto* record = present->GetChildParameters(nullptr, nullptr);
    EXPECT_EQ(record->Shares(), 4);
    // A second definition gives up the first record's share.
    std::vector<double> shares = {1};
    char plain[] = "Plain";
    char* names[] = {plain};
    EXPECT_EQ(present->DefineFormation("Again", "", "", "", 1, shares.data(), names, MixArithmetic, MixArithmetic,
                                       MixArithmetic, MixArithmetic, MixArithmetic, MixArithmetic, MixArithmetic,
                                       MixArithmetic, MixArithmetic, MixArithmetic, MixArithmetic, RockTypeNonSource,
                                       nullptr, 0, 0),
              1);
    // The record pointer may still be read after the redefinition because three other formations
    // hold it.
    EXPECT_EQ(record->Shares(), 3);
    present.reset();
    delete above;
    // The copies still answer with the old name, not "Again": redefining the present formation
    // gave it another record and left the shared one unchanged.
    char name[kFormationNameSize];
    copy->GetFormationName(name);
    EXPECT_STREQ(name, "Fm");
    EXPECT_NEAR(copy->FormationGrainConductivity(), 5, 1e-12);
    // The upper copy must be fetched through the lower one while both exist, as each is deleted on
    // its own.
    Formation* copyAbove = copy->GetTheNeighbourFormation(Above);
    ASSERT_NE(copyAbove, nullptr);
    copyAbove->GetFormationName(name);
    EXPECT_STREQ(name, "Fm");
    delete copyAbove;
    // The count has to be read before the last copy goes, while that copy still holds the record.
    EXPECT_EQ(record->Shares(), 1);
    delete copy;
}

TEST_F(FormationTest, ChainWalksAndCopies)
{
    // A column of three, topped at 350 m.
    std::vector<std::unique_ptr<Formation>> column;
    // The thicknesses are 150, 300 and 400 m, together 850. Index 0 is the shallowest.
    const double tops[] = {350, 500, 800}, bottoms[] = {500, 800, 1200};
    for (int i = 0; i < 3; i++) {
        column.push_back(Define({"Plain"}, {1}));
        column[i]->SetFormationTopAndBottom(tops[i], bottoms[i]);
        column[i]->SetFormationAgeTopAndBottom(10 * i, 10 * i + 10);
        // Attaching above also sets the link back down, so the column can be walked in both
        // directions.
        if (i > 0) column[i]->AttachFormation(column[i - 1].get(), Above);
    }
    Formation* base = column[2].get();
    EXPECT_EQ(column[1]->GetTheNeighbourFormation(Below), base);
    EXPECT_EQ(base->GetNumberOfFormationsAbove(), 2);
    // The count includes the formation itself: 1 gives its own 400 m and 3 the whole column.
    // Asking for 4 of 3 gives -1, not a partial sum.
    EXPECT_EQ(base->CumulativeThicknessOfTheXAboveIncludingThis(1), 400);
    EXPECT_EQ(base->CumulativeThicknessOfTheXAboveIncludingThis(3), 850);
    EXPECT_EQ(base->CumulativeThicknessOfTheXAboveIncludingThis(4), -1);
    EXPECT_EQ(base->GetTopFormationTop(), 350);
    // A section longer than the column is refused as a whole, with no shorter copy made.
    EXPECT_EQ(base->CopySubsectionXAboveIncludingThis(&database, 4, StampHistoryCopy, 3), nullptr);

    Formation* copy = base->CopySubsectionXAboveIncludingThis(&database, 2, StampHistoryCopy, 3);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetFormationStamp(), StampHistoryCopy);
    EXPECT_EQ(copy->GetTime(), 3);
    double top, bottom;
    // The old positions were not set by this test, yet the copy reports the 800 and 1200 m of its
    // source.
    copy->GetFormationOldTopAndBottom(&top, &bottom);
    EXPECT_EQ(top, 800);
    EXPECT_EQ(bottom, 1200);
    Formation* copyAbove = copy->GetTheNeighbourFormation(Above);
    ASSERT_NE(copyAbove, nullptr);
    // The copies are linked to each other and not to the originals. The upper one ends the copied
    // column, although its source has a neighbour above.
    EXPECT_EQ(copyAbove->GetTheNeighbourFormation(Below), copy);
    EXPECT_EQ(copyAbove->GetTheNeighbourFormation(Above), nullptr);
    copyAbove->GetFormationAgeTopAndBottom(&top, &bottom);
    EXPECT_EQ(top, 10);
    copyAbove->ShiftTheSubsectionToSurfaceConstantThickness();   // only the upper copy moves
    copyAbove->GetFormationTopAndBottom(&top, &bottom);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, 300);
    delete copyAbove;
    delete copy;

    // The whole column moves by the top of its uppermost formation, 350 m: the base goes from
    // 800-1200 to 450-850. The earlier shift of the copy has left these originals in place.
    base->ShiftTheSubsectionToSurfaceConstantThickness();
    for (int i = 0; i < 3; i++) {
        column[i]->GetFormationTopAndBottom(&top, &bottom);
        EXPECT_EQ(top, tops[i] - 350);
        EXPECT_EQ(bottom - top, bottoms[i] - tops[i]);
        // The old positions follow the shift, so old and new tops agree afterwards.
        column[i]->GetFormationOldTopAndBottom(&top, &bottom);
        EXPECT_EQ(top, tops[i] - 350);
    }

    // One-way and two-way links.
    Formation a(&database), b(&database), c(&database);
    EXPECT_EQ(a.AttachFormation(&b, Above), Above);
    EXPECT_EQ(a.GetTheNeighbourFormation(Above), &b);
    EXPECT_EQ(b.GetTheNeighbourFormation(Below), &a);
    // ConnectFormation sets the link on the calling side alone, whereas AttachFormation above set
    // both.
    a.ConnectFormation(&c, EarlierInTime);
    EXPECT_EQ(a.GetTheNeighbourFormation(EarlierInTime), &c);
    EXPECT_EQ(c.GetTheNeighbourFormation(LaterInTime), nullptr);
    // TopOfLayer is not a direction a neighbour can be stored under: the call leaves nothing to
    // find.
    a.ConnectFormation(&c, TopOfLayer);
    EXPECT_EQ(a.GetTheNeighbourFormation(TopOfLayer), nullptr);
    a.AttachFormation(nullptr, Below);
    EXPECT_EQ(a.GetTheNeighbourFormation(Below), nullptr);
}

TEST_F(FormationTest, DeepestTopsRunThroughTime)
{
    std::vector<std::unique_ptr<Formation>> states;
    const double tops[] = {1200, 1500, 900, 1400};
    for (int i = 0; i < 4; i++) {
        states.push_back(std::make_unique<Formation>(&database));
        states[i]->SetFormationTopAndBottom(tops[i], tops[i] + 100);
        // The states run from the oldest at 30 to the present at 0, each linked to the one before
        // it in time.
        states[i]->SetTime(30 - 10 * i);
        if (i > 0) states[i]->AttachFormation(states[i - 1].get(), EarlierInTime);
    }
    // The search covers this state and the earlier ones: the largest of 1200, 1500 and 900. The
    // 1400 comes later and does not count.
    EXPECT_EQ(states[2]->FindDeepestPositionOfTopThroughTime(), 1500);
    states[2]->SetDeepestPositionOfTopThroughTime();
    EXPECT_EQ(states[3]->GetDeepestPositionOfTop(), 0);   // beyond this formation: untouched
    states[0]->SetDeepestPositionOfTopThroughAllTime();
    // Each state gets the deepest top reached up to its own time, a running maximum. The first
    // keeps 1200, for the 1500 lies in its future.
    const double deepest[] = {1200, 1500, 1500, 1500};
    for (int i = 0; i < 4; i++) EXPECT_EQ(states[i]->GetDeepestPositionOfTop(), deepest[i]) << i;
}

TEST_F(FormationTest, GridsOfNodesAndTheirInterpolation)
{
    Formation f(&database);
    f.SetFormationTopAndBottom(100, 140);
    f.SetFormationOldTopAndBottom(100, 140);
    int nodes = 0;
    // The first argument is the least number of nodes and the second the widest spacing: 40 m at 3
    // m at most needs 14 nodes, more than the 10 asked for.
    ASSERT_EQ(f.SetupFormationGrid(10, 3, &nodes), 1);
    EXPECT_EQ(nodes, 14);
    int n = 0;
    double* z = f.GetGridPosArr(&n);
    ASSERT_EQ(n, 14);
    // Nodes sit at the centres of equal cells 40/14 m thick, so the first lies half a cell, 40/28
    // m, below the top.
    EXPECT_DOUBLE_EQ(z[0], 100 + 40.0 / 28);
    EXPECT_NEAR(z[1] - z[0], 40.0 / 14, 1e-12);
    double* t = f.GetTempArr(&n);
    for (int j = 0; j < n; j++) {
        EXPECT_EQ(t[j], 0);
        // The array is the formation's own, so writing here sets the temperatures that
        // GetTemperature reads. They rise by 3 per node, from 20 to 59.
        t[j] = 20 + 3 * j;
    }
    EXPECT_DOUBLE_EQ(f.GetTemperature((z[4] + z[5]) / 2), (t[4] + t[5]) / 2);
    EXPECT_EQ(f.GetTemperature(z[7]), t[7]);
    // Outside the nodes the end pair is extended: 1 m above the first gives 20 - 1.05, and 2 m
    // below the last 59 + 2.1.
    EXPECT_NEAR(f.GetTemperature(z[0] - 1), t[0] - 3 / (40.0 / 14), 1e-12);
    EXPECT_NEAR(f.GetTemperature(z[13] + 2), t[13] + 2 * 3 / (40.0 / 14), 1e-12);
    EXPECT_EQ(f.GetWaterPressure(120), 0);

    // The second set-up replaces the first.
    ASSERT_EQ(f.SetupFormationGrid(1, 100, &nodes), 1);
    EXPECT_EQ(nodes, 1);
    f.GetTrArr(&n)[0] = 0.4;
    EXPECT_EQ(f.GetTransformatioratio(0), 0.4);   // one node answers at every depth
    EXPECT_EQ(f.GetTransformatioratio(1e6), 0.4);

    Formation flat(&database);
    flat.SetFormationTopAndBottom(50, 50);
    ASSERT_EQ(flat.SetupFormationGrid(5, 3, &nodes), 1);
    EXPECT_EQ(nodes, 5);
    z = flat.GetGridPosArr(&n);
    // Without thickness the nodes are still spread 0.02 apart, as if the layer were 0.1 thick, so
    // interpolation has no zero spacing to divide by.
    EXPECT_NEAR(z[1] - z[0], 0.02, 1e-12);
    Formation bare(&database);
    EXPECT_EQ(bare.GetGridPosArr(&n), nullptr);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(bare.GetTemperature(10), UNDEFINED_VALUE);
}

// GridValue must equal a plain linear walk exactly, including on grids where a search that relies
// on ascending nodes could pick another pair.
TEST_F(FormationTest, AGridValueIsTheWalksOnGridsInOrderOrNot)
{
    // The rule as a walk: the first node hit exactly, else the first pair whose lower node
    // lies at or below z, else the end pairs extended.
    auto walk = [](const double* p, const double* v, int n, double z) {
        if (n == 1) return v[0];
        if (z < p[0]) return YofX(p[0], v[0], p[1], v[1], z);
        // The first fitting pair wins. On 10, 40, 20, 30, 50 a depth of 25 is taken from the pair
        // 10 and 40, giving 103.5, although 20 and 30 also enclose it.
        for (int j = 0; j + 1 < n; j++) {
            if (z == p[j]) return v[j];
            if (z <= p[j + 1]) return YofX(p[j], v[j], p[j + 1], v[j + 1], z);
        }
        // Reached below the last node, and also for a depth that is not a number, since every
        // comparison with it is false.
        return YofX(p[n - 2], v[n - 2], p[n - 1], v[n - 1], z);
    };
    const double inf = HUGE_VAL, nan = std::nan("");
    const std::vector<std::vector<double>> grids = {
        {10, 20, 30, 40, 50},        // laid out in order
        {10, 20, 20, 20, 50},        // repeated centres
        {10, 10, 10, 10, 10},        // a layer without thickness
        {10, 40, 20, 30, 50},        // out of order: the walk's own answer
        {10, 20, nan, 40, 50},       // not a number
        {10, 20, 30, 40, inf},
        {7},
        {7, 9},
    };
    for (const auto& grid : grids) {
        const int n = (int)grid.size();
        std::vector<double> values(grid.size());
        // The squares give each pair its own slope on an even grid (0.7, 2.1, 3.5, 4.9), so a
        // wrongly chosen pair changes the result.
        for (int j = 0; j < n; j++) values[j] = 100 + 7 * j * j;
        std::vector<double> depths = {-inf, 0, 9.5, 15, 25, 35, 45, 55, 1e9, inf, nan};
        // The nearest representable numbers on either side of each node test where one pair gives
        // way to the next.
        for (double p : grid) depths.insert(depths.end(), {p, std::nextafter(p, -inf), std::nextafter(p, inf)});
        for (double z : depths) {
            const double expected = walk(grid.data(), values.data(), n, z);
            const double got = Formation::GridValue(grid.data(), values.data(), n, z);
            // Not-a-number is unequal to itself and needs its own check. Other results are
            // compared without tolerance, so the order of the arithmetic counts too.
            if (std::isnan(expected))
                EXPECT_TRUE(std::isnan(got)) << n << " nodes, z " << z;
            else
                EXPECT_EQ(got, expected) << n << " nodes from " << grid[0] << ", z " << z;
        }
    }
    EXPECT_EQ(Formation::GridValue(nullptr, nullptr, 0, 1), UNDEFINED_VALUE);

    // Laying out or releasing a grid moves the grid generation on.
    Formation f(&database);
    f.SetFormationTopAndBottom(0, 10);
    f.SetFormationOldTopAndBottom(0, 10);
    // The generation is shared by all formations, and other tests may have moved it, so it is
    // compared with a reading taken here and not with a fixed number.
    const uint64_t start = Formation::GridGeneration();
    int nodes = 0;
    ASSERT_EQ(f.SetupFormationGrid(3, 100, &nodes), 1);
    const uint64_t laid = Formation::GridGeneration();
    EXPECT_NE(laid, start);
    {
        Formation other(&database);
        EXPECT_EQ(Formation::GridGeneration(), laid) << "a formation without a grid changes nothing";
    }
    ASSERT_EQ(f.SetupFormationGrid(4, 100, &nodes), 1);
    EXPECT_NE(Formation::GridGeneration(), laid);
}

TEST_F(FormationTest, ColumnLookupsAndIntermediateTimes)
{
    // Present-day column: 0-100 and 100-300 m, each with a temperature grid of 20 + z/10.
    std::vector<std::unique_ptr<Formation>> now, before;
    const double tops[] = {0, 100}, bottoms[] = {100, 300};
    for (int i = 0; i < 2; i++) {
        now.push_back(Define({"Plain"}, {1}));
        now[i]->SetFormationTopAndBottom(tops[i], bottoms[i]);
        now[i]->SetFormationOldTopAndBottom(tops[i], bottoms[i]);
        int nodes = 0;
        // With spacing up to 1000 allowed, the minimum of 4 decides: nodes at 12.5 to 87.5 m
        // above, and 125 to 275 m below.
        ASSERT_EQ(now[i]->SetupFormationGrid(4, 1000, &nodes), 1);
        int n = 0;
        double* z = now[i]->GetGridPosArr(&n);
        double* t = now[i]->GetTempArr(&n);
        double* s = now[i]->GetOverburdenStressArr(&n);
        for (int j = 0; j < n; j++) {
            t[j] = 20 + z[j] / 10;
            // The added i marks the formation that answers: at the common boundary of 100 m the
            // upper grid would give 20 and the lower gives 21.
            s[j] = 0.2 * z[j] + i;
        }
        if (i > 0) now[i]->AttachFormation(now[i - 1].get(), Above);
    }
    Formation* base = now[1].get();
    EXPECT_NEAR(base->GetTempInColumnAt(50), 25, 1e-9);
    EXPECT_NEAR(base->GetTempInColumnAt(200), 40, 1e-9);
    EXPECT_NEAR(base->GetTempInColumnAt(400), 60, 1e-9);   // below the column: extrapolated
    EXPECT_NEAR(base->GetOverBurdenStressInColumnAt(100), 21, 1e-9);   // the lower formation's grid
    EXPECT_NEAR(base->GetOverBurdenStressInColumnAt(0.05), 0.01, 1e-9);
    EXPECT_EQ(base->GetWaterPressureInColumnAt(150), 0);
    // The two ends differ: below the column the lowest grid is extended, above it there is no
    // value.
    EXPECT_EQ(base->GetTempInColumnAt(-5), UNDEFINED_VALUE);   // above the column

    // The same column 10 Ma ago at half the depth: the state at 5 Ma lies between.
    for (int i = 0; i < 2; i++) {
        before.push_back(Define({"Plain"}, {1}));
        before[i]->SetFormationTopAndBottom(tops[i] / 2, bottoms[i] / 2);
        before[i]->SetTime(10);
        before[i]->AttachFormation(now[i].get(), LaterInTime);
        if (i > 0) before[i]->AttachFormation(before[i - 1].get(), Above);
    }
    double here = 0, later = 0;
    // At 5 Ma the lower layer spans 75 to 225 m; 150 m is half-way down it.
    EXPECT_EQ(before[1]->GetEnclosingFormationsAndIntersectPositions(5, 150, &here, &later), before[1].get());
    // Half-way down the layer is carried to both ends of the interval: 100 in 50-150 m ten million
    // years ago, and 200 in 100-300 m now.
    EXPECT_DOUBLE_EQ(here, 100);
    EXPECT_DOUBLE_EQ(later, 200);
    // The upper layer spans 0 to 75 m at that time, so 30 m is 0.4 of the way down, which is 20 m
    // in the older 0-50 m. The search starts from the lower formation and finds the one above.
    EXPECT_EQ(before[1]->GetEnclosingFormationsAndIntersectPositions(5, 30, &here, &later), before[0].get());
    EXPECT_DOUBLE_EQ(here, 20);
    EXPECT_EQ(before[1]->GetEnclosingFormationsAndIntersectPositions(5, 500, &here, &later), nullptr);
    // The question must be put to the older state, which has a later one to interpolate towards.
    // The present-day formation answers null for the same time and depth.
    EXPECT_EQ(now[1]->GetEnclosingFormationsAndIntersectPositions(5, 150, &here, &later), nullptr);
}

} // namespace

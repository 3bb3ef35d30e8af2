// The reservoir model's grid: definitions refused before anything is made, the box, folds and
// spill and crest points for one and two structures, the petroleum cells and their pore
// volume, and the refusals of a closure of one row and of stacks the cell grid cannot index.
#include "basin/data/Formation.h"
#include "basin/reservoir/tests/ReservoirFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace reservoir_testing;

class ReservoirModelTest : public ReservoirFixtureTest {
protected:
    static double Base(const Formation* f)
    {
        double top = 0, bottom = 0;
        f->GetFormationTopAndBottom(&top, &bottom);
        return bottom;
    }
    static double Top(const Formation* f)
    {
        double top = 0, bottom = 0;
        f->GetFormationTopAndBottom(&top, &bottom);
        return top;
    }
};

TEST_F(ReservoirModelTest, DefinitionsAreRefusedBeforeAnythingIsMade)
{
    Section* section = BuildWell(ReservoirWell());
    ASSERT_TRUE(section);
    const ReservoirArguments good = ArgumentsOf(section);
    ASSERT_TRUE(good.top);
    ASSERT_EQ(good.formations, 5);
    ASSERT_EQ(good.topSeal, 2);
    ASSERT_EQ(good.bottomSeal, 4);
    struct Case {
        const char* name;
        ReservoirArguments arguments;
        const char* message;
    };
    auto with = [&good](auto change) {
        ReservoirArguments a = good;
        change(a);
        return a;
    };
    const Case cases[] = {
        {"present day", with([&](ReservoirArguments& a) { a.top = section->GetYoungestFormationAtPresentDay(); }),
         "Wrong Reservoir definition: Present time#"},
        {"three folds", with([](ReservoirArguments& a) { a.structures = 3; }), "Wrong Reservoir definition#"},
        {"top seal on top", with([](ReservoirArguments& a) { a.topSeal = 1; }), "Wrong Reservoir definition 2#"},
        {"bottom seal lowest", with([](ReservoirArguments& a) { a.bottomSeal = 5; }), "Wrong Reservoir definition 3#"},
        {"257 formations", with([](ReservoirArguments& a) { a.formations = 257; }),
         "Wrong Reservoir definition: more than 256 formations#"},
        {"no columns", with([](ReservoirArguments& a) { a.columns = 0; }), "Wrong Reservoir definition: grid size#"},
        {"too many cells", with([](ReservoirArguments& a) { a.columns = a.rows = 32768; }),
         "Wrong Reservoir definition: grid size#"},
        {"stack too short", with([](ReservoirArguments& a) { a.formations = 6; }),
         "Wrong Reservoir definition: formations missing#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int ok = 0;
        ReservoirMan model(&ok);
        ASSERT_EQ(ok, 1);
        TakeLog();
        EXPECT_EQ(Create(&model, c.arguments), 0);
        EXPECT_NE(TakeLog().find(c.message), std::string::npos) << c.message;
        EXPECT_EQ(model.GetColumns(), 0);
        EXPECT_EQ(model.GetTemperatureGrid(), nullptr);
        EXPECT_EQ(model.GetCellFormation(0, 0), -1);
    }
}

TEST_F(ReservoirModelTest, OneFoldIsCutIntoItsGrid)
{
    Section* section = BuildWell(ReservoirWell(1, 20, 10, 0.01, 200));
    ASSERT_TRUE(section);
    const ReservoirArguments a = ArgumentsOf(section);
    auto model = CutReservoir(a);
    ASSERT_TRUE(model);
    const ReservoirGeometry& g = model->GetGeometry();
    // The box: ±(fold width / 2 + margin) wide; from the top formation's base (moved so that
    // the crest lies at the top seal's base, then down by the water) over the stack between
    // the top formation and the last one, the relief and the dip across the domain.
    EXPECT_DOUBLE_EQ(g.left, -1500);
    EXPECT_DOUBLE_EQ(g.right, 1500);
    EXPECT_DOUBLE_EQ(model->GetDx(), 150);
    const double thickness = Top(a.top->GetTheNeighbourFormation(Below)
                                     ->GetTheNeighbourFormation(Below)
                                     ->GetTheNeighbourFormation(Below)
                                     ->GetTheNeighbourFormation(Below)) -
                             Base(a.top) + 200 + 0.01 * 3000;
    EXPECT_NEAR(g.bottom - g.top, thickness, 1e-9);
    EXPECT_NEAR(model->GetDy(), thickness / 10, 1e-12);
    const double sealBase = Base(a.top->GetTheNeighbourFormation(Below));
    EXPECT_DOUBLE_EQ(g.crestX1, 0);
    EXPECT_NEAR(g.crestDepth1, sealBase + a.waterDepth, 1e-9);
    // The spill point stays at the fold's right end (the surface rises inward from there), as
    // deep below the crest as the relief less the dip over half a fold.
    EXPECT_DOUBLE_EQ(g.spillX1, 1000);
    EXPECT_NEAR(g.spillDepth1 - g.crestDepth1, 200 - 0.01 * 1000, 1e-7);
    EXPECT_EQ(g.spillDepth2, -1e32);
    EXPECT_DOUBLE_EQ(g.spillX2, 3000);
    EXPECT_DOUBLE_EQ(g.waterDepth, a.waterDepth);

    // Petroleum ('#') in the carrier under the cap's crest; formations 0 to 4 elsewhere.
    EXPECT_EQ(Picture(*model), "00000000111100000000\n"
                               "00000011111111000000\n"
                               "11111111111111111111\n"
                               "11111111111111111111\n"
                               "1111111######1111111\n"
                               "1111111######1111111\n"
                               "22222222222222222222\n"
                               "22222223333332222222\n"
                               "22222333444443322222\n"
                               "33333444444444433333\n");
    int first = 0, last = 0, contact = 0;
    model->GetStructureRows(1, &first, &last, &contact);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(last, 5);
    EXPECT_NEAR(model->GetStructureHeight(1), 2 * model->GetDy(), 1e-12);
    // Each row's pore volume: its six cells of the carrier, at the row's burial depth.
    Formation* carrier = model->GetFormation(2);
    for (int i = 0; i < 2; i++) {
        const double burial = (first + i) * model->GetDy() + g.top - g.waterDepth + model->GetDy() / 2;
        EXPECT_NEAR(model->GetRowPoreVolume(1, i), 6 * carrier->FormationPorosity(burial) * 150 * model->GetDy(),
                    1e-6);
    }
    EXPECT_NEAR(model->GetPoreVolume(1), model->GetRowPoreVolume(1, 0) + model->GetRowPoreVolume(1, 1), 1e-9);
    EXPECT_EQ(model->GetRowPoreVolume(1, 2), 0);
    // The well search leaves the negated centre of one of the columns it walks.
    const double column = (-model->GetWellPositionX() - g.left - 75) / 150;
    EXPECT_EQ(column, std::floor(column));
    EXPECT_GE(column, 0);
    EXPECT_LE(column, 17);
    // Every formation of the stack at its next state is one step younger.
    EXPECT_NEAR(g.stepLength, a.start - a.top->GetTheNeighbourFormation(LaterInTime)->GetTime(), 1e-12);
    EXPECT_GE(model->GetNumberOfRemainingTimeStepsIfCurrentDone(), 2);
    char name[kReservoirNameSize];
    model->GetReservoirName(name);
    EXPECT_STREQ(name, "Trap");
}

TEST_F(ReservoirModelTest, TwoFoldsHaveTheirOwnClosures)
{
    Section* section = BuildWell(ReservoirWell(2, 20, 10, 0.01, 300));
    ASSERT_TRUE(section);
    auto model = CutReservoir(ArgumentsOf(section));
    ASSERT_TRUE(model);
    const ReservoirGeometry& g = model->GetGeometry();
    EXPECT_DOUBLE_EQ(g.left, -1500);
    EXPECT_DOUBLE_EQ(g.right, 3500);
    EXPECT_DOUBLE_EQ(g.crestX2, 2000);
    EXPECT_DOUBLE_EQ(g.spillX2, 3000);
    // The regional dip lifts the second fold by the dip over one fold width (the fold's
    // cosine takes π to six figures: the crests' relief is 0 to 10⁻⁸ m).
    EXPECT_NEAR(g.crestDepth1 - g.crestDepth2, 0.01 * 2000, 1e-7);
    EXPECT_EQ(Picture(*model), "00000110000001100000\n"
                               "00001111000011110000\n"
                               "00011111100111111000\n"
                               "1111111111111##11111\n"
                               "1111####1111####1111\n"
                               "1111####1111####1111\n"
                               "22222332222223322222\n"
                               "22223443222234432222\n"
                               "22234444322344443222\n"
                               "33344444433444444333\n");
    int first = 0, last = 0;
    model->GetStructureRows(2, &first, &last, nullptr);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 5);
    EXPECT_GT(model->GetPoreVolume(2), model->GetPoreVolume(1));
}

TEST_F(ReservoirModelTest, AClosureOfOneRowAndANarrowGridAreRefused)
{
    // 200 m of relief over cells of 129 m leave structure 1 one row.
    Section* section = BuildWell(ReservoirWell(1, 12, 8, 0.01, 200));
    ASSERT_TRUE(section);
    ReservoirArguments a = ArgumentsOf(section);
    int ok = 0;
    ReservoirMan model(&ok);
    TakeLog();
    EXPECT_EQ(Create(&model, a), 0);
    EXPECT_NE(TakeLog().find("The combination of Grids, formations and shape does not yield a viable reservoir(s)#"),
              std::string::npos);
    // Two columns: the well search takes no column, the definition's distance stays.
    a.columns = 2;
    a.xWell = 123;
    ReservoirMan narrow(&ok);
    Create(&narrow, a);
    EXPECT_EQ(narrow.GetWellPositionX(), 123);
}

} // namespace

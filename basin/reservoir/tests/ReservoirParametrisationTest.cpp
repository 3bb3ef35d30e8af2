// Starting concentrations and coefficients: the water's start from the boundary ratio and
// the aquifer saturation, a heavy diffuser leaving the ratio at 100, a gas-only structure at
// its gas fraction, an undersaturated profile and its saturated value, the buffer files
// written (the pressure-temperature table finally the means of the first step) and a
// diffuser the project does not define.
#include "basin/data/FluidCorrelations.h"
#include "basin/reservoir/tests/ReservoirFixture.h"
#include "foundation/numeric/BitMapsAndArrays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

using namespace reservoir_testing;

class ReservoirParametrisationTest : public ReservoirFixtureTest {
protected:
    // The one-fold well with the fluid's gas/oil ratio and the two diffusers' fractions.
    std::unique_ptr<ReservoirMan> Prepared(const char* gor, const char* c1Fractions = "0.1 0.2",
                                           double aquiferSaturation = 0.5)
    {
        std::string text = basin_testing::Replace(ReservoirWell(), "35 500 0.7", std::string("35 ") + gor + " 0.7");
        text = basin_testing::Replace(text, "C1 0.1 0.2", std::string("C1 ") + c1Fractions);
        Section* section = BuildWell(text);
        if (!section) return nullptr;
        auto model = CutReservoir(ArgumentsOf(section));
        if (!model) return nullptr;
        EXPECT_EQ(model->CreateReservoirPTData(section, 0), 1);
        model->SetAdditionalSimulationParameters(7, aquiferSaturation, 1);
        folder_ = PathOf("sim");
        ::mkdir(folder_.c_str(), 0700);
        return model;
    }
    int Parametrize(ReservoirMan* model, std::initializer_list<int> list)
    {
        const std::vector<int> diffusers(list);
        return model->Parametrize2Ddomaint0(section_.get(), global_.get(), 0, diffusers.data(), (int)diffusers.size(),
                                            folder_.c_str());
    }
    // The start of a water cell at the means of the step, with `ratio`.
    static double WaterStart(const ReservoirMan& m, int c, int r, double molweight, double ratio, double saturation)
    {
        return HCConcInWaterEquilibriumWithFreeHC_g_l(molweight, m.GetNextTemperatureGrid()->matrix[c][r],
                                                      m.GetNextPressureGrid()->matrix[c][r]) /
               1000 * ratio * saturation;
    }
    std::string folder_;
};

TEST_F(ReservoirParametrisationTest, AHeavyDiffuserLeavesTheWaterRatioAt100)
{
    for (double saturation : {0.5, 0.0}) {
        SCOPED_TRACE(saturation);
        auto model = Prepared("500", "0.1 0.2", saturation);
        ASSERT_TRUE(model);
        TakeLog();
        ASSERT_EQ(Parametrize(model.get(), {1}), 1);  // nC5, 72.15 g/mol
        const std::string log = TakeLog();
        EXPECT_NE(log.find("So heavy diffuser is presently not handled#"), std::string::npos);
        EXPECT_NE(log.find("Illegal Diffuser Molweight#"), std::string::npos);
        EXPECT_EQ(model->GetDiffuserMolweight(), 72.15);
        for (int c : {0, 5, 19})
            for (int r : {0, 9}) {
                const double expected = WaterStart(*model, c, r, 72.15, 100, saturation);
                EXPECT_NEAR(model->GetConcentration(c, r), expected, 1e-6 * expected) << c << " " << r;
            }
    }
}

TEST_F(ReservoirParametrisationTest, PetroleumCellsStartInTheirPhase)
{
    // Per case the petroleum cells' start: 'g' the gas phase's fraction, 's' the saturated oil
    // value, 'p' the linear profile between the definition's fractions.
    struct Case {
        const char* name;
        const char* gor;
        const char* fractions;
        char start;
    };
    const Case cases[] = {
        {"gas only", "1e6", "0.1 0.2", 'g'},
        {"undersaturated below saturation", "10", "0.00001 0.00002", 'p'},
        {"undersaturated above saturation", "10", "0.1 0.2", 's'},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto model = Prepared(k.gor, k.fractions);
        ASSERT_TRUE(model);
        ASSERT_EQ(Parametrize(model.get(), {0}), 1) << TakeLog();  // C1
        double f[4];
        model->GetPhaseFractions(1, f);
        const double share = GetMassFractionInGas(16.04, model->GetGeometry().gasGravity);
        int first = 0, last = 0;
        model->GetStructureRows(1, &first, &last, nullptr);
        const double top = k.start == 'p' ? 0.00001 : 0.1, bottom = k.start == 'p' ? 0.00002 : 0.2;
        double lowestBoundary = 100;
        int petroleum = 0;
        for (int c = 0; c < model->GetColumns(); c++)
            for (int r = 0; r < model->GetRows(); r++) {
                if (!model->IsPetroleumCell(c, r)) continue;
                petroleum++;
                double expected = k.start == 'g' ? f[3] * share : f[2] * share;
                if (k.start == 'p') expected = top + (bottom - top) * (r - first) / double(last - first);
                EXPECT_NEAR(model->GetConcentration(c, r), expected, 1e-12 * expected) << c << " " << r;
                lowestBoundary = std::min(lowestBoundary, expected);
            }
        EXPECT_GT(petroleum, 0);
        // The water takes the smallest boundary value as its ratio.
        const double water = WaterStart(*model, 0, 0, 16.04, lowestBoundary, 0.5);
        EXPECT_NEAR(model->GetConcentration(0, 0), water, 1e-6 * water);
    }
}

TEST_F(ReservoirParametrisationTest, TheStartsAndCoefficientsAreWrittenForEachDiffuser)
{
    auto model = Prepared("500");
    ASSERT_TRUE(model);
    const float currentT = model->GetTemperatureGrid()->matrix[3][3];
    const float nextT = model->GetNextTemperatureGrid()->matrix[3][3];
    ASSERT_EQ(Parametrize(model.get(), {0, 1}), 1) << TakeLog();
    for (const char* name : {"C1-0.cnc", "C1-0.dcf", "nC5-0.cnc", "nC5-0.dcf", "PT-0.ptb"})
        EXPECT_TRUE(Exists(folder_ + "/" + name)) << name;
    // The first in the list was handled last: its concentrations stay in the model, and the
    // next-state grids and the table hold the means of the first step.
    EXPECT_EQ(model->GetDiffuserMolweight(), 16.04);
    EXPECT_FLOAT_EQ(model->GetNextTemperatureGrid()->matrix[3][3], (currentT + nextT) / 2);
    const std::string table = ScratchFolderTest::Read(folder_ + "/PT-0.ptb");
    float stored = 0;
    std::memcpy(&stored, table.data() + (3 * 2 * model->GetRows() + 3) * 4, 4);
    EXPECT_EQ(stored, model->GetNextTemperatureGrid()->matrix[3][3]);
    // Every coefficient is positive, the shallow shale's too (its tortuosity line falls
    // below 1 there).
    for (int c = 0; c < model->GetColumns(); c++)
        for (int r = 0; r < model->GetRows(); r++) {
            EXPECT_GT(model->GetTemperatureGrid()->matrix[c][r], 0) << c << " " << r;
            EXPECT_GT(model->GetPressureGrid()->matrix[c][r], 0) << c << " " << r;
            EXPECT_TRUE(std::isfinite(model->GetPressureGrid()->matrix[c][r]));
        }
    // The coefficients on file are the grids'.
    const std::string coefficients = ScratchFolderTest::Read(folder_ + "/C1-0.dcf");
    std::memcpy(&stored, coefficients.data() + (3 * 2 * model->GetRows() + 3) * 4, 4);
    EXPECT_EQ(stored, model->GetTemperatureGrid()->matrix[3][3]);
    EXPECT_GT(stored, 0);

    // The coefficients of the next step from the means.
    ASSERT_EQ(model->ReParametrize2Ddomain(section_.get(), global_.get(), 0, std::vector<int>{0}.data(), 1,
                                           folder_.c_str(), 1),
              1);
    EXPECT_TRUE(Exists(folder_ + "/PT-1.ptb"));
    EXPECT_TRUE(Exists(folder_ + "/C1-1.dcf"));

    // A diffuser the list does not hold, or that the project does not define.
    TakeLog();
    EXPECT_EQ(Parametrize(model.get(), {5}), 0);
    EXPECT_NE(TakeLog().find("Could not retrieve Diffuser Info#"), std::string::npos);
}

} // namespace

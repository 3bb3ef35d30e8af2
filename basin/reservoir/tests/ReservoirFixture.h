#pragma once
// The reservoir tests' well: five formations at the western position of the test area (a
// top, a shale cap, a sand carrier, a shale seat, a limestone base) with a "Reservoir:"
// block of two diffusers, built through its temperatures with time steps of 1 Ma, and a
// reservoir cut from it at the definition's start time. Tests only.
#include "basin/reservoir/ReservoirMan.h"
#include "basin/section/Section.h"
#include "basin/testing/SectionFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace reservoir_testing {

// `structures`, `columns` and `rows` go into the definition as given.
inline std::string ReservoirWell(int structures = 1, int columns = 20, int rows = 10, double dip = 0.01,
                                 double relief = 200)
{
    return "WellName: WellR\nEasting: 0\nNorthing: 0\n"
           "Formation: Top { Bottom: 500 Age: 0 5 Lithology: { Sand 60 Shale 40 } }\n"
           "Formation: Cap { Bottom: 800 Age: 5 8 Lithology: { Shale 100 } }\n"
           "Formation: Carrier { Bottom: 1100 Age: 8 12 Lithology: { Sand 100 } }\n"
           "Formation: Seat { Bottom: 1200 Age: 12 16 Lithology: { Shale 100 } }\n"
           "Formation: Deep { Bottom: 2000 Age: 16 20 Lithology: { Limestone 100 } }\n"
           "Reservoir: Trap\n{\n  UppermostLithology: Top\n  LowermostLithology: Deep\n  TopSeal: Cap\n"
           "  BottomSeal: Seat\n  ReservoirHeight: " +
           std::to_string(relief) + "\n  ReservoirWidth: 2000\n  DistanceToXBoundary: 500\n"
           "  XWellDistanceToCrest: 0\n  ZWellDistanceToCrest: 0\n  NumberOfReservoirs: " +
           std::to_string(structures) + "\n  Dz(m)/Dx(m): " + std::to_string(dip) +
           "\n  NumberOfXGridCells: " + std::to_string(columns) + "\n  NumberOfZGridCells: " + std::to_string(rows) +
           "\n  SimulationStartTime: 4\n  API_GOR_Gamma: 35 500 0.7\n"
           "  DiffuserNameAndMassFractionTopAndBottom: C1 0.1 0.2\n"
           "  DiffuserNameAndMassFractionTopAndBottom: nC5 0.05 0.01\n}\n<EOF>\n";
}

// The arguments CreateReservoir takes from a section's reservoir definition.
struct ReservoirArguments {
    double height = 0, width = 0, margin = 0, xWell = 0, zWell = 0, dip = 0, start = 0;
    int formations = 0, topSeal = 0, bottomSeal = 0, structures = 0, columns = 0, rows = 0;
    Formation* top = nullptr;
    double waterDepth = 0;
};

inline ReservoirArguments ArgumentsOf(Section* section, int reservoir = 0)
{
    ReservoirArguments a;
    a.top = section->GetReservoirDescription(reservoir, 0, &a.height, &a.width, &a.margin, &a.xWell, &a.zWell,
                                             &a.formations, &a.topSeal, &a.bottomSeal, &a.structures, &a.dip,
                                             &a.columns, &a.rows);
    if (a.top) {
        a.start = a.top->GetTime();
        a.waterDepth = section->WaterDepthAt(a.start);
    }
    return a;
}

inline int Create(ReservoirMan* model, const ReservoirArguments& a)
{
    return model->CreateReservoir(a.height, a.width, a.margin, a.xWell, a.zWell, a.formations, a.top, a.topSeal,
                                  a.bottomSeal, a.structures, a.dip, a.columns, a.rows, a.waterDepth, a.start,
                                  "Trap");
}

class ReservoirFixtureTest : public basin_testing::SectionFixtureTest {
protected:
    // The test area under 1.5 heat-flow units.
    void SetUp() override
    {
        basin_testing::SectionFixtureTest::SetUp();
        UseGlobalData({{"HeatFlowHistory 3 { 0 60 50 65 100 70 }", "HeatFlowHistory 3 { 0 1.5 50 1.5 100 1.5 }"}});
    }
    // The well with its definition as given, built through its temperatures (it has no
    // source rock).
    Section* BuildWell(const std::string& text)
    {
        section_ = Read(text);
        if (!section_) return nullptr;
        EXPECT_GT(section_->BuildNonDecompactedGeohistory(), 0);
        EXPECT_EQ(section_->AssembleTheNonDecompactedBurialHistory(), 1);
        EXPECT_EQ(section_->CreateInitialDecompactedGeoHistory(), 1);
        EXPECT_EQ(section_->EnshureRequiredResolution(1e9, 1), 1);
        EXPECT_EQ(section_->BuildTheGrids(), 1);
        EXPECT_EQ(section_->CalculateSteadyStateTemperature(), 1);
        section_->CalculateInitialWaterPressureAndOverburdenStress();
        return section_.get();
    }
    // A new model made and cut from the well; null (with a failure) when it was refused.
    std::unique_ptr<ReservoirMan> CutReservoir(const ReservoirArguments& a)
    {
        int ok = 0;
        std::unique_ptr<ReservoirMan> model(new ReservoirMan(&ok));
        EXPECT_EQ(ok, 1);
        if (Create(model.get(), a) != 1) {
            ADD_FAILURE() << TakeLog();
            return nullptr;
        }
        return model;
    }
    // The grid as text, a row a line: '#' petroleum, else the cell's formation index.
    static std::string Picture(const ReservoirMan& m)
    {
        std::string s;
        for (int r = 0; r < m.GetRows(); r++) {
            for (int c = 0; c < m.GetColumns(); c++)
                s += m.IsPetroleumCell(c, r) ? '#' : static_cast<char>('0' + m.GetCellFormation(c, r));
            s += '\n';
        }
        return s;
    }

    std::unique_ptr<Section> section_;
};

} // namespace reservoir_testing

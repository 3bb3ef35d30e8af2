// Formation grids and the steady state of every time slice: cells laid out in every
// formation state, a conductive temperature profile from the surface temperature and the
// basal heat flux of the slice's time, and hydrostatic water pressure and overburden
// stress integrated down from the sea floor.
#include "basin/section/Section.h"

#include "basin/data/FluidCorrelations.h"
#include "basin/data/GlobalObjectDataBase.h"
#include "basin/source/SourceCarriers.h"

#include <cmath>

namespace {

// Heat-flow units (µcal/(cm² s)) to W/m².
constexpr double kHeatFlowUnitToWatts = 4.184 / 100;
// Rounds of the temperature-corrected iterations; each settles to 0.005 °C in a few.
constexpr int kThermalRounds = 1000;

double ThermalConductivity(const Formation* f, double z)
{
    return f->IsSourceRock() ? f->SourceFormationConductivity(z, WaterConductivity())
                             : f->FormationConductivity(z, WaterConductivity());
}

} // namespace

// Steps along the states of the bottom formation, from the first in its chain towards the present,
// and hands over the top of each slice with its time.
template <typename Visit>
void Section::ForEachSliceOldestFirst(Visit visit)
{
    for (Formation* state = GetFirstInChain(bottomFormation_); state; state = state->GetTheNeighbourFormation(LaterInTime))
        visit(GetTopFormation(state), state->GetTime());
}

// The cell count received by one state is the count requested for the next, so the order of the
// walk matters. The first request comes from the global grid parameters.
int Section::BuildGridsAlong(Formation* state, FormationMnemonics direction, bool includingThis)
{
    double spacing = 0;
    int cells = 0;
    global_->GetGridParameters(&spacing, &cells);
    Formation* f = includingThis ? state : state->GetTheNeighbourFormation(direction);
    for (; f; f = f->GetTheNeighbourFormation(direction)) {
        int received = 0;
        if (!f->SetupFormationGrid(cells, spacing, &received)) return 0;
        cells = received;
    }
    return 1;
}

// The main column is laid out from its present states back in time. Packages start from their
// reference burial and go both ways.
int Section::BuildTheGrids()
{
    for (Formation* f = topFormation_; f; f = f->GetTheNeighbourFormation(Below))
        if (!BuildGridsAlong(f, EarlierInTime, true)) return 0;
    for (int i = 0; i < insertedCount_; i++) {
        // A package that was not assembled has no complete set of states to lay cells in.
        if (insertedAssembled_[i] != 1) continue;
        Formation* base = inserted_[i]->GetBaseOfSectionAtReferenceBurial();
        for (Formation* f = base; f; f = f->GetTheNeighbourFormation(Above))
            if (!BuildGridsAlong(f, EarlierInTime, true)) return 0;
        // The reference states got their grids in the loop above, so this walk towards later times
        // starts at their neighbours.
        for (Formation* f = base; f; f = f->GetTheNeighbourFormation(Above))
            if (!BuildGridsAlong(f, LaterInTime, false)) return 0;
    }
    return 1;
}

// Carries one temperature down through a slice: what step answers for a layer is the top
// temperature of the next. A layer without cells passes it on unchanged.
template <typename Step>
void Section::SteadyTemperatureWalk(Step step)
{
    ForEachSliceOldestFirst([this, &step](Formation* sliceTop, double time) {
        // Holds a heat flux, which becomes a temperature rise once multiplied by a distance and
        // divided by a conductivity. A flow of 1.5 units is 0.06276 W/m², which over 10 m at a
        // conductivity of 2 adds 0.3138 °C.
        const double gradient = HeatFluxAt(time) * kHeatFlowUnitToWatts;
        double topTemperature = SurfaceTempAt(time);
        for (Formation* f = sliceTop; f; f = f->GetTheNeighbourFormation(Below)) {
            int n = 0;
            double* z = f->GetGridPosArr(&n);
            double* t = f->GetTempArr(&n);
            if (!z || !t || n < 1) continue;
            double top = 0, bottom = 0;
            f->GetFormationTopAndBottom(&top, &bottom);
            topTemperature = step(f, z, t, n, top, bottom, gradient, topTemperature);
        }
    });
}

int Section::CalculateSteadyStateTemperature()
{
    SteadyTemperatureWalk([](Formation* f, const double* z, double* t, int n, double top, double bottom,
                             double gradient, double topTemperature) {
        // The first step runs from the layer's top to the first cell centre, with the conductivity
        // taken halfway. For a top at 100 and a centre at 105 that is at 102.5.
        double d = z[0] - top;
        t[0] = topTemperature + gradient * d / ThermalConductivity(f, z[0] - d / 2);
        for (int j = 1; j < n; j++) {
            // From here the steps run from centre to centre: 105 to 115 uses the conductivity at
            // 110.
            d = z[j] - z[j - 1];
            t[j] = t[j - 1] + gradient * d / ThermalConductivity(f, z[j] - d / 2);
        }
        const double rest = bottom - z[n - 1];
        const double kBottom = ThermalConductivity(f, bottom - rest / 2);
        if (SourceCarriers* grid = f->IsSourceRock() ? f->GetSourceGrid() : nullptr) {
            grid->LoadTheTemperatureProfile(n, z, t);
            grid->SetTemperatureAtTopOfSource(topTemperature);
        }
        // The profile goes on to the next formation over half of the distance from the
        // last cell centre to the bottom, as the profile has always been built.
        return t[n - 1] + gradient * (0.5 * rest) / kBottom;
    });
    return 1;
}

// Variant in which conductivity depends on the temperature being sought, so a cell's value is
// found by repeated substitution. It steps by one fixed spacing and hands the last cell's
// temperature on as the next layer's top temperature.
int Section::CalculateSteadyStateTemperatureTcorr()
{
    auto k = [](const Formation* g, double depth, double temperature) {
        return g->FormationConductivityTcorrected(depth, WaterConductivity(), temperature);
    };
    SteadyTemperatureWalk([&k](Formation* f, const double* z, double* t, int n, double top, double,
                               double gradient, double topTemperature) {
        // The cell spacing; a grid of one cell takes its cell's thickness.
        const double r = n >= 2 ? z[1] - z[0] : 2 * (z[0] - top);
        double b = topTemperature + gradient * r / k(f, z[0], topTemperature);
        double c = b;
        // Substitutes the last estimate into the conductivity until two rounds agree within 0.005.
        // The limit on rounds ends an iteration that keeps swinging, and the negated test also
        // leaves on a NaN.
        for (int round = 0; round < kThermalRounds; round++) {
            c = topTemperature + gradient * r / k(f, z[0], b);
            if (!(std::fabs(b - c) > 0.005)) break;
            b = c;
        }
        t[0] = c;
        // The last cell is left out because its conductivity also involves the layer below.
        for (int j = 1; j < n - 1; j++) {
            double cj = t[j - 1], dj = cj;
            for (int round = 0; round < kThermalRounds; round++) {
                dj = t[j - 1] + gradient * r / k(f, z[j], cj);
                if (!(std::fabs(cj - dj) > 0.005)) break;
                cj = dj;
            }
            t[j] = dj;
        }
        // With a single cell, t[0] is already the last value and there is no t[n - 2] to start
        // from.
        if (n >= 2) {
            double cl = t[n - 2], o = cl;
            Formation* below = f->GetTheNeighbourFormation(Below);
            for (int round = 0; round < kThermalRounds; round++) {
                double k1 = k(f, z[n - 1] + r, cl);
                // At the boundary the conductivity is the mean of the two layers', both taken at
                // the same depth and temperature. The bottom layer uses its own alone.
                if (below) k1 = (k1 + k(below, z[n - 1] + r, cl)) / 2;
                o = t[n - 2] + gradient * r / k1;
                if (!(std::fabs(cl - o) > 0.005)) break;
                cl = o;
            }
            t[n - 1] = o;
        }
        if (SourceCarriers* grid = f->GetSourceGrid()) grid->LoadTheTemperatureProfile(n, z, t);
        return t[n - 1];
    });
    return 1;
}

// Integrates pressure and stress from cell centre to cell centre, carrying both across layer
// boundaries. It needs the grids and the temperatures of the steady state.
void Section::CalculateInitialWaterPressureAndOverburdenStress()
{
    const double g = GravityMperSecperSec();
    ForEachSliceOldestFirst([this, g](Formation* sliceTop, double time) {
        const double water = WaterDepthAt(time);
        // No water gives 1. With a depth of 200 and g = 10 it is 20 * 1.03 + 1 = 21.6. The stress
        // starts from the same value, since only water lies above the sea floor.
        double pressure = water / 10 * 1.03 * (g * 0.1) + 1;
        double stress = pressure;
        double d = 0;
        for (Formation* f = sliceTop; f; f = f->GetTheNeighbourFormation(Below)) {
            int n = 0;
            double* z = f->GetGridPosArr(&n);
            double* t = f->GetTempArr(&n);
            double* pw = f->GetWaterPressureArr(&n);
            double* sv = f->GetOverburdenStressArr(&n);
            if (!z || !t || !pw || !sv || n < 1) continue;
            double top = 0, bottom = 0;
            f->GetFormationTopAndBottom(&top, &bottom);
            // Half of the cell spacing, from the first centre: a grid of one cell has no
            // second centre to measure the spacing by.
            const double half = z[0] - top;
            // d arrives holding the half cell of the layer above, so the sum is the distance
            // between the two centres across the boundary: 5 and 4 give 9. The first layer adds
            // its half to 0.
            d += half;
            const double porosity = f->FormationPorosity(z[0]);
            const double grain = f->FormationGrainDensity();
            const double expansivity = f->FormationGrainThermalExpansivity();
            const double compressibility = f->FormationGrainCompressibility();
            // The water comes first because its density is an input to the stress step that
            // follows.
            double density = NewWaterDensityDz(pressure, d, t[0], &pw[0]);
            NewGrainDensityDz(stress, d, density, grain, expansivity, compressibility, porosity, t[0], &sv[0]);
            for (int j = 1; j < n; j++) {
                const double dz = z[j] - z[j - 1];
                density = NewWaterDensityDz(pw[j - 1], dz, t[j], &pw[j]);
                NewGrainDensityDz(sv[j - 1], dz, density, grain, expansivity, compressibility, porosity, t[j], &sv[j]);
            }
            pressure = pw[n - 1];
            stress = sv[n - 1];
            // Set afresh rather than added to, so that the next layer's first step counts just
            // this layer's last half cell.
            d = half;
        }
    });
}

// Temperatures, water pressures and fluid phases of the reservoir model: every column is
// integrated down from the grid top (half a cell to the first centre, a cell to each next
// one) with the formation's conductivity and the water's density; each structure's phase
// state comes from the definition's fluid at its mean crest and spill pressure and
// temperature, the gas cap fills the top of a closure, and the petroleum columns add their
// buoyancy to the water pressure.
//
// The next state's heat flux is taken at its own age (the current age less the step), where
// its water depth is taken too. A petroleum split that fails leaves the structure oil only
// (state 0, oil volume fraction 1) with a message.
#include "basin/reservoir/ReservoirMan.h"

#include "basin/data/FluidComposition.h"
#include "basin/data/FluidCorrelations.h"
#include "basin/data/Formation.h"
#include "basin/section/Section.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/BitMapsAndArrays.h"

#include <algorithm>
#include <cmath>
#include <new>

// The caller passes either the current formations with shift 0 or the next state's formations with
// the burial increment, so one integration serves both states. The running sums stay in double and
// only the stored copies are rounded to float, which keeps rounding from building up down a
// column. The stored pressures are those of water alone; CorrectMainFluidPhasePressure adds the
// petroleum's share afterwards.
void ReservoirMan::ColumnProfiles(double topTemperature, double topPressure, double heatFlux,
                                  Formation* const* stack, double shift, SingleMatrixPlain* temperature,
                                  SingleMatrixPlain* pressure) const
{
    // A flagged petroleum cell conducts through a pore fluid of 30 percent water and 70 percent
    // petroleum. With conductivities of, say, 1.5 and 0.5, mixed is 0.45 + 0.35 = 0.8.
    const double water = WaterConductivity(), mixed = 0.3 * WaterConductivity() + 0.7 * PetroleumConductivity();
    for (int c = 0; c < columns_; c++) {
        double t = topTemperature, p = topPressure;
        for (int l = 0; l < rows_; l++) {
            const double h = l == 0 ? halfDy_ : dy_;
            const double fluid = reservoirCells_->GetBit(c, l) ? mixed : water;
            const double depth = geometry_.top - geometry_.waterDepth + shift + l * dy_ + h / 2;
            // cellFormation_ runs down one column after another, so with 100 rows the cell in
            // column 2, row 5 is entry 205. Its byte picks the formation out of the stack, which
            // must therefore hold every index found in the grid.
            const double k = stack[cellFormation_[int64_t{c} * rows_ + l]]->FormationConductivity(depth, fluid);
            // The temperature goes first because the pressure step below takes the water density
            // at this new value.
            t += h * heatFlux * 4.184 / 100 / k;
            double below = p;
            Section::NewWaterDensityDz(p, h, t, &below);
            p = below;
            temperature->matrix[c][l] = static_cast<float>(t);
            pressure->matrix[c][l] = static_cast<float>(p);
        }
    }
}

// Has to run before ColumnProfiles, which starts from the values stored here. Ages count down
// towards the present: at age 50 with a step of 2, the next water depth is read at 48. The next
// state's top lies deeper by the burial increment and is looked up in the next state's own
// formations.
void ReservoirMan::StateTopValues(Section* section)
{
    ReservoirGeometry& g = geometry_;
    const double burial = g.top - g.waterDepth;
    g.topTemperature = formations_[0]->GetTempInColumnAt(burial);
    g.topPressure = formations_[0]->GetWaterPressureInColumnAt(burial);
    g.nextWaterDepth = section->WaterDepthAt(reservoirTime_ - g.stepLength);
    g.nextTopTemperature = nextFormations_[0]->GetTempInColumnAt(burial + g.burialIncrement);
    g.nextTopPressure = nextFormations_[0]->GetWaterPressureInColumnAt(burial + g.burialIncrement);
}

void ReservoirMan::CellOfPoint(double x, double depth, int* column, int* row) const
{
    // The added 0.1 moves a point lying just short of a cell boundary into the following cell:
    // with a left edge of 0 and cells 25 wide, x = 74.9 gives 2.996 + 0.1 = 3.096, column 3. The
    // clamp comes before the cast because converting a double outside the int range is undefined,
    // and a value that is not finite goes to cell 0.
    const double c = (x - geometry_.left) / dx_ + 0.1, r = (depth - geometry_.top) / dy_ + 0.1;
    *column = std::isfinite(c) ? static_cast<int>(std::clamp(c, 0.0, columns_ - 1.0)) : 0;
    *row = std::isfinite(r) ? static_cast<int>(std::clamp(r, 0.0, rows_ - 1.0)) : 0;
}

// Runs once per pair of next grids, as existing ones are refused. The order matters: the profiles
// give the crest and spill values, these decide the phases, the phases place the contacts, and
// only then can the pressures be corrected.
int ReservoirMan::CreateReservoirPTData(Section* section, int reservoirIndex)
{
    if (!section || !reservoirCells_) return 0;
    if (nextTemperatureGrid_) return SendCharMessage("Prog err TAtNextTime#");
    if (nextPressureGrid_) return SendCharMessage("Prog err PAtNextTime#");
    if (!MakeNextGrids()) return 0;

    ReservoirGeometry& g = geometry_;
    StateTopValues(section);
    ColumnProfiles(g.topTemperature, g.topPressure, section->HeatFluxAt(reservoirTime_), formations_.get(), 0,
                   temperatureGrid_.get(), pressureGrid_.get());
    ColumnProfiles(g.nextTopTemperature, g.nextTopPressure, section->HeatFluxAt(reservoirTime_ - g.stepLength),
                   nextFormations_.get(), g.burialIncrement, nextTemperatureGrid_.get(), nextPressureGrid_.get());

    auto pointValues = [&](double x, double depth, double* p, double* t) {
        int c = 0, r = 0;
        CellOfPoint(x, depth, &c, &r);
        *p = pressureGrid_->matrix[c][r];
        *t = temperatureGrid_->matrix[c][r];
    };
    // Crest and spill are read while the grid still holds water pressure, so the phase decision
    // does not depend on a buoyancy that itself depends on the phases.
    pointValues(g.spillX1, g.spillDepth1, &g.spillPressure1, &g.spillTemperature1);
    pointValues(g.crestX1, g.crestDepth1, &g.crestPressure1, &g.crestTemperature1);
    if (reservoirCount_ == 2) {
        pointValues(g.spillX2, g.spillDepth2, &g.spillPressure2, &g.spillTemperature2);
        pointValues(g.crestX2, g.crestDepth2, &g.crestPressure2, &g.crestTemperature2);
    }
    section->GetReservoirFluidData(reservoirIndex, &g.apiGravity, &g.gor, &g.gasGravity, &g.unusedFluid[0],
                                   &g.unusedFluid[1], &g.unusedFluid[2]);
    gasGravity_ = g.gasGravity;
    if (!DecidePhases(1)) return 0;
    if (reservoirCount_ == 2 && !DecidePhases(2)) return 0;
    PlaceContact(1);
    if (reservoirCount_ == 2) PlaceContact(2);
    // Both grids are corrected with the same contacts and densities, those decided for the current
    // state.
    CorrectMainFluidPhasePressure(pressureGrid_.get());
    CorrectMainFluidPhasePressure(nextPressureGrid_.get());
    return 1;
}

// Returns 1 once the structure has a state, densities, viscosities and mass fractions. The two
// error returns come before the first write through the references below, so a structure that
// fails there keeps its former values.
int ReservoirMan::DecidePhases(int structure)
{
    const bool two = structure == 2;
    const ReservoirGeometry& g = geometry_;
    const double t = two ? (g.crestTemperature2 + g.spillTemperature2) / 2 : (g.crestTemperature1 + g.spillTemperature1) / 2;
    const double p = two ? (g.crestPressure2 + g.spillPressure2) / 2 : (g.crestPressure1 + g.spillPressure1) / 2;
    const double gamma = g.gasGravity, api = g.apiGravity, gor = g.gor;
    const double rho0 = DensityFromAPIGravity(api);
    // The references bind to the members of the chosen structure, so the code below serves both.
    int32_t& state = two ? phaseState2_ : phaseState1_;
    double& oilVolume = two ? oilVolumeFraction2_ : oilVolumeFraction1_;
    double& gasDensity = two ? gasDensity2_ : gasDensity1_;
    double& oilDensity = two ? oilDensity2_ : oilDensity1_;
    double& oilOil = two ? oilPhaseOilFraction2_ : oilPhaseOilFraction1_;
    double& gasOil = two ? gasPhaseOilFraction2_ : gasPhaseOilFraction1_;
    double& oilGas = two ? oilPhaseGasFraction2_ : oilPhaseGasFraction1_;
    double& gasGas = two ? gasPhaseGasFraction2_ : gasPhaseGasFraction1_;

    double rm = 0, rv = 0;
    // rm and rv are the gas the oil can dissolve at this temperature and pressure, by mass and by
    // volume. The supplied gor is compared with rv, and its mass form m with rm.
    if (!fluid_->GetGORAtPTMassMassNew(gamma, rho0, t, p, &rm, &rv))
        return SendCharMessage(two ? "GetGOR at saturation 2 err#" : "GetGOR at saturation err#");
    const double bo = fluid_->FormationVolumeFactorOilAtSaturationPressureGlasoe(rv, gamma, rho0, t);
    const double pb =
        PoundsPerSquareInchToKgPerSquareCm2(fluid_->SaturationBubblePointPressureGlasoe(gor, gamma, rho0, t));
    // Written as a negation so that NaN is refused too; bo is a divisor further down.
    if (!(bo > 0)) return SendCharMessage(two ? "FVT err 2#" : "FVT err#");
    bool split = false;
    double masses[4] = {};  // gas-phase oil, oil-phase oil, gas-phase gas, oil-phase gas
    // Less gas than the oil can dissolve means no free gas, hence the oil-only state. The gas
    // density of -1 marks a phase that is absent.
    if (gor < rv) {
        state = ReservoirOilOnly;
        oilVolume = 1;
        gasDensity = -1;
        oilDensity = fluid_->CorrectedOilDensityForUnderSaturation(api, gor, gamma, t, p, pb, (1 + rm) / bo * rho0);
    } else {
        double cgr = 0;
        // Without a condensate ratio the gas is treated as dry: cgr 0 turns into a gasPerOil of
        // 1e32 below, which also avoids a division by zero.
        if (!fluid_->GetCGRAtPTMassMass(gamma, rho0, t, p, &cgr)) cgr = 0;
        const double bg = fluid_->FormationVolumeFactorGasAtSaturationPressureGlasoe(gamma, t, p);
        gasDensity = bg > 0 ? gamma * (1 + cgr) / bg * 1.29211688132 / 1000 : 0;
        const double gasPerOil = cgr < 1e-32 ? 1e32 : 1 / cgr;
        const double m = GORMassPerMass(gor, api, gamma);
        oilDensity = (1 + rm) / bo * rho0;
        // m is gas mass per oil mass for the whole fluid. With rm = 0.2 and cgr = 0.05, gasPerOil
        // is 20: an m of 25 is all gas, because the gas can carry all the oil; 0.1 is all oil; and
        // 1 splits into two phases.
        if (gasPerOil < m) {
            state = ReservoirGasOnly;
            oilVolume = 0;
        } else if (m < rm) {
            state = ReservoirOilOnly;
            oilVolume = 1;
        } else if (fluid_->GetPetroleumMassFractions(rm, cgr, m, &masses[0], &masses[1], &masses[2], &masses[3])) {
            state = ReservoirGasCapOverOil;
            const double oilPhase = masses[1] + masses[3], gasPhase = masses[0] + masses[2];
            // Masses become volumes before the share is taken. An oil phase of 0.6 at density 0.75
            // fills 0.8 and a gas phase of 0.4 at 0.2 fills 2, so oilVolume is 0.8 / 2.8, about
            // 0.29.
            const double oilSpace = oilPhase / oilDensity, gasSpace = gasDensity > 0 ? gasPhase / gasDensity : 0;
            oilVolume = oilSpace + gasSpace > 0 ? oilSpace / (oilSpace + gasSpace) : 1;
            oilOil = oilPhase > 0 ? masses[1] / oilPhase : 0;
            oilGas = oilPhase > 0 ? masses[3] / oilPhase : 0;
            gasOil = gasPhase > 0 ? masses[0] / gasPhase : 0;
            gasGas = gasPhase > 0 ? masses[2] / gasPhase : 0;
            split = true;
        } else {
            SendCharMessage("Petroleum split failed in structure ", static_cast<long>(structure));
            SendCharMessage(": taken as oil#");
            state = ReservoirOilOnly;
            oilVolume = 1;
        }
    }
    int status = 0;
    (two ? oilViscosity2_ : oilViscosity1_) = OilViscosity(api, gor, gamma, t, p, &status);
    (two ? gasViscosity2_ : gasViscosity1_) = FreeGasViscosity(api, gor, gamma, t, p, &status);
    // With a single phase, that phase has the composition of the whole fluid and the absent one
    // gets zeros. A mass ratio of 0.25 gives w = 0.8, so 0.8 oil and 0.2 gas.
    if (!split) {
        const double w = 1 / (1 + GORMassPerMass(gor, api, gamma));
        const bool oil = state == ReservoirOilOnly;
        oilOil = oil ? w : 0;
        oilGas = oil ? 1 - w : 0;
        gasOil = oil ? 0 : w;
        gasGas = oil ? 0 : 1 - w;
    }
    return 1;
}

// The contact is the last row filled with gas: -1 when there is none, the structure's last row
// when all is gas. DecidePhases must have run for the structure, since its state, volume fraction,
// densities and viscosities are used here.
void ReservoirMan::PlaceContact(int structure)
{
    const bool two = structure == 2;
    const int first = two ? firstRow2_ : firstRow1_, last = two ? lastRow2_ : lastRow1_;
    const int state = two ? phaseState2_ : phaseState1_;
    int32_t& contact = two ? contactRow2_ : contactRow1_;
    if (state == ReservoirOilOnly) {
        contact = -1;
    } else if (state == ReservoirGasOnly) {
        contact = last;
    } else {
        const double gasSpace = (1 - (two ? oilVolumeFraction2_ : oilVolumeFraction1_)) * GetPoreVolume(structure);
        double sum = 0;
        contact = last;
        // A row counts as gas only if it fits whole into the gas volume. With row volumes 10, 20
        // and 30 and a gas volume of 35, the sums 10, 30 and 60 put the contact on the second row.
        // Gas too small for the first row leaves the contact one above it, so no row is gas.
        for (int r = first; r <= last; r++) {
            sum += GetRowPoreVolume(structure, r - first);
            if (sum > gasSpace) {
                contact = r - 1;
                break;
            }
        }
    }
    auto& viscosities = two ? rowViscosity2_ : rowViscosity1_;
    auto& densities = two ? rowDensity2_ : rowDensity1_;
    for (int r = first; r <= last && viscosities && densities; r++) {
        const bool gas = r <= contact;
        viscosities[r - first] = gas ? (two ? gasViscosity2_ : gasViscosity1_) : (two ? oilViscosity2_ : oilViscosity1_);
        densities[r - first] = gas ? (two ? gasDensity2_ : gasDensity1_) : (two ? oilDensity2_ : oilDensity1_);
    }
}

// Adds to the grid in place, so it may run only once on freshly integrated water pressures; a
// second run would count the buoyancy twice.
void ReservoirMan::CorrectMainFluidPhasePressure(SingleMatrixPlain* pressure)
{
    if (!pressure || !reservoirCells_) return;
    const ReservoirGeometry& g = geometry_;
    for (int structure = 1; structure <= reservoirCount_; structure++) {
        const bool two = structure == 2;
        const int first = two ? firstRow2_ : firstRow1_, last = two ? lastRow2_ : lastRow1_;
        const int contact = two ? contactRow2_ : contactRow1_, state = two ? phaseState2_ : phaseState1_;
        const double oil = two ? oilDensity2_ : oilDensity1_, gas = two ? gasDensity2_ : gasDensity1_;
        // Heights are measured up from the bottom edge of the structure's last row, where the
        // added pressure is zero. oilColumn is the height of the gas-oil contact above that edge.
        const double base = g.top + (last + 1) * dy_;
        const double oilColumn = base - (g.top + (contact + 1) * dy_);
        for (int j = first; j <= last; j++) {
            // Each metre of petroleum adds (1 - density) * 0.1, with water taken as 1. At 50 m
            // above the base, oil of 0.8 adds 50 * 0.2 * 0.1 = 1. With 30 m of that oil under gas
            // of 0.2, the sum is 0.6 + 20 * 0.8 * 0.1 = 2.2.
            const double a = base - (g.top + j * dy_ + halfDy_);
            double add = 0;
            if (state == ReservoirGasOnly)
                add = a * (1 - gas) * 0.1;
            else if (state == ReservoirOilOnly || j > contact)
                add = a * (1 - oil) * 0.1;
            else
                add = oilColumn * (1 - oil) * 0.1 + (a - oilColumn) * (1 - gas) * 0.1;
            for (int c = 0; c < columns_; c++) {
                const double x = ColumnCentre(c);
                // Both structures can span the same rows, so the first spill point divides them:
                // cells up to it belong to structure 1 and cells beyond it to structure 2. No cell
                // is corrected for both.
                if (!reservoirCells_->GetBit(c, j) || (two ? !(x > g.spillX1) : !(x <= g.spillX1))) continue;
                pressure->matrix[c][j] = static_cast<float>(pressure->matrix[c][j] + add);
            }
        }
    }
}

// Refills the next grids with the mean of the current and the following state. Phases and contacts
// are not decided again; those left by CreateReservoirPTData are used.
int ReservoirMan::RecalculateReservoirPTData(Section* section)
{
    if (!section || !nextTemperatureGrid_ || !nextPressureGrid_) return 0;
    ReservoirGeometry& g = geometry_;
    StateTopValues(section);
    ColumnProfiles(g.topTemperature, g.topPressure, section->HeatFluxAt(reservoirTime_), formations_.get(), 0,
                   nextTemperatureGrid_.get(), nextPressureGrid_.get());
    int ok = 0;
    SingleMatrixPlain laterTemperature(columns_, rows_, &ok);
    if (!ok) return 0;
    SingleMatrixPlain laterPressure(columns_, rows_, &ok);
    if (!ok) return 0;
    ColumnProfiles(g.nextTopTemperature, g.nextTopPressure, section->HeatFluxAt(reservoirTime_ - g.stepLength),
                   nextFormations_.get(), g.burialIncrement, &laterTemperature, &laterPressure);
    for (int c = 0; c < columns_; c++)
        for (int r = 0; r < rows_; r++) {
            // The next grid holds the current state's profile at this point, so 80 now and 84
            // later give 82.
            nextTemperatureGrid_->matrix[c][r] = (nextTemperatureGrid_->matrix[c][r] + laterTemperature.matrix[c][r]) / 2;
            nextPressureGrid_->matrix[c][r] = (nextPressureGrid_->matrix[c][r] + laterPressure.matrix[c][r]) / 2;
        }
    // Both profiles were plain water pressure, so the buoyancy goes on once, after averaging.
    CorrectMainFluidPhasePressure(nextPressureGrid_.get());
    return 1;
}

// Any of the output pointers may be null. If one of the four grids is missing, 0 is returned and
// no output is written.
int ReservoirMan::GetReservoirMaxMinPT(double* minT, double* maxT, double* minP, double* maxP, double* minNextT,
                                       double* maxNextT, double* minNextP, double* maxNextP) const
{
    if (!temperatureGrid_ || !pressureGrid_ || !nextTemperatureGrid_ || !nextPressureGrid_) return 0;
    auto extremes = [this](const SingleMatrixPlain* grid, double* low, double* high) {
        double lo = 1e32, hi = -1e32;
        for (int c = 0; c < columns_; c++)
            for (int r = 0; r < rows_; r++) {
                lo = std::min(lo, static_cast<double>(grid->matrix[c][r]));
                hi = std::max(hi, static_cast<double>(grid->matrix[c][r]));
            }
        if (low) *low = lo;
        if (high) *high = hi;
    };
    extremes(temperatureGrid_.get(), minT, maxT);
    extremes(pressureGrid_.get(), minP, maxP);
    extremes(nextTemperatureGrid_.get(), minNextT, maxNextT);
    extremes(nextPressureGrid_.get(), minNextP, maxNextP);
    return 1;
}

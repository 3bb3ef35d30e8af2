// Starting concentrations and effective diffusion coefficients of the diffusers. A petroleum
// cell starts at the component's mass fraction in its phase (gas cap: the gas phase's gas
// fraction × the component's share of the gas; oil leg: the definition's top-to-bottom
// profile, or the saturated value once a boundary cell exceeds it); a water cell at the
// smallest boundary ratio (100 when no boundary cell gives one) × the aquifer saturation ×
// the component's solubility. The coefficients scale the standard coefficient in oil, gas or
// water by porosity, viscosity ratio and absolute temperature over the tortuosity.
//
// A structure of one row takes the mean of the top and bottom fractions as its profile; a
// gas-cap cell of structure 1 for a component of molecular weight 72 or more starts at 0; a
// tortuosity below 1 is taken as 1.
#include "basin/reservoir/ReservoirMan.h"

#include "basin/data/FluidCorrelations.h"
#include "basin/data/Formation.h"
#include "basin/data/GlobalObjectDataBase.h"
#include "basin/section/Section.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/BitMapsAndArrays.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <algorithm>
#include <string>

namespace {

// Viscosities at which the oil and gas coefficients apply unscaled; CellCoefficients divides them
// by the row's viscosity.
constexpr double kOilReferenceViscosity = 0.6;
constexpr double kGasReferenceViscosity = 0.06;
constexpr double kHeaviestHandledMolweight = 72;

std::string DiffuserPath(const char* folder, const char* name)
{
    // A null folder is replaced because std::string must not be built from a null pointer.
    return std::string(folder ? folder : "") + "/" + name;
}

} // namespace

// Must be called before Parametrize2Ddomaint0, which multiplies the start value of each water cell
// by the aquifer saturation.
void ReservoirMan::SetAdditionalSimulationParameters(double first, double aquiferSaturation, double accuracyFactor)
{
    firstExtraParameter_ = first;
    aquiferSaturation_ = aquiferSaturation;
    accuracyFactor_ = accuracyFactor;
}

// Joins the reservoir definition's name and top and bottom fractions with the component's
// coefficients and molecular weight. The failure paths return what SendCharMessage gives back, so
// the callers' tests rely on that being 0.
int ReservoirMan::GetDiffuser(Section* section, GlobalObjectDataBase* global, int reservoirIndex, int index,
                              DiffuserData* d)
{
    ReservoirDefinition* definition = section ? section->GetTheReservoirDefinition(reservoirIndex) : nullptr;
    if (!definition || !definition->GetDiffuserData(index, d->name, &d->top, &d->bottom))
        return SendCharMessage("Could not retrieve Diffuser Info#");
    // Terminated before the first use as a string; the name is checked next because DiffuserPath
    // makes it part of a file path.
    d->name[kReservoirNameSize - 1] = 0;
    if (!IsUsableDiffuserName(d->name)) return 0;
    double unused[7];
    if (!global || !global->GetChemicalComponentProperties(d->name, &d->dOil, &d->dGas, &d->dWater, &unused[0],
                                                           &unused[1], &unused[2], &unused[3], &d->molweight,
                                                           &unused[4], &unused[5], &unused[6])) {
        SendCharMessage("Diffuser: ");
        SendCharMessage(d->name);
        return SendCharMessage(" Undefined in GlobalProject !#");
    }
    return 1;
}

// Evaluates at depth d the line through the top fraction at the centre of the structure's first
// row and the bottom fraction at that of its last. Fractions of 0.4 and 0.6 give 0.5 halfway down.
// The depth d must exclude the water, as base does.
double ReservoirMan::ProfileAt(int structure, double d, const DiffuserData& diffuser) const
{
    const int first = structure == 2 ? firstRow2_ : firstRow1_, last = structure == 2 ? lastRow2_ : lastRow1_;
    const double base = geometry_.top - geometry_.waterDepth + halfDy_;
    return YofXnew(base + first * dy_, diffuser.top, base + last * dy_, diffuser.bottom, d);
}

// Scales the standard coefficient for one cell at temperature t in degrees Celsius. With porosity
// 0.2, viscosity ratio 0.6 / 1.2, 25 degrees and a tortuosity of 2, the result is 0.2 * 0.5 * 1 /
// 2 = 0.05 of the standard value. Row viscosities must be filled in beforehand: they are created
// as 0 and serve as the divisor.
int ReservoirMan::CellCoefficients(int c, int r, double t, const DiffuserData& d, double* horizontal,
                                   double* vertical) const
{
    const double depth = geometry_.top - geometry_.waterDepth + halfDy_ + r * dy_;
    const Formation* f = formations_[cellFormation_[int64_t{c} * rows_ + r]];
    const double phi = f->FormationPorosity(depth);
    double tv = 0, th = 0;
    // Takes porosity in percent and returns the vertical value first.
    f->GetFormationTortuosities(phi * 100, &tv, &th);
    // The tortuosity line runs through its values at 10 and 30 % porosity and falls below 1,
    // then below 0, at high porosity (a shallow shale): a diffusion path is never shorter
    // than the straight one, and a negative coefficient would make the solver blow up.
    tv = std::max(tv, 1.0);
    th = std::max(th, 1.0);
    // Water is the default; a petroleum cell replaces all three values below. Water viscosity is
    // compared with its value at 20 degrees, whereas the temperature factor is 1 at 25.
    double d0 = d.dWater, mu = GetWaterViscosity(t), mu0 = GetWaterViscosity(20);
    if (reservoirCells_->GetBit(c, r)) {
        const int structure = StructureAt(ColumnCentre(c));
        const int first = structure == 2 ? firstRow2_ : firstRow1_, last = structure == 2 ? lastRow2_ : lastRow1_;
        // The structure comes from the column alone, so the row may lie outside its range.
        // GetRowViscosity would then return 0 and the division below would fail to give a finite
        // coefficient.
        if (r < first || r > last)
            return SendCharMessage(structure == 2 ? "Reservoir error Para2#" : "Reservoir error Para#");
        mu = GetRowViscosity(structure, r - first);
        const bool gas = IsGasCapRow(ColumnCentre(c), r);
        d0 = gas ? d.dGas : d.dOil;
        mu0 = gas ? kGasReferenceViscosity : kOilReferenceViscosity;
    }
    const double scale = d0 * phi * (mu0 / mu) * (t + 273.15) / 298.15;
    *horizontal = scale / th;
    *vertical = scale / tv;
    return 1;
}

// Writes start concentrations and step 0 coefficients for each diffuser. The temperature and
// pressure grids double as output buffers for the horizontal and vertical coefficients, so their
// contents are saved to the table first and read back before the next diffuser. On success the
// next-state grids hold the means over the step.
int ReservoirMan::Parametrize2Ddomaint0(Section* section, GlobalObjectDataBase* global, int reservoirIndex,
                                       const int* diffusers, int count, const char* folder)
{
    if (!diffusers || count < 1 || !concentration_ || !nextTemperatureGrid_ || !nextPressureGrid_) return 0;
    // Runs downwards, so the first diffuser comes last and its concentrations, coefficients and
    // molecular weight are what remain in memory.
    for (int k = count - 1; k >= 0; k--) {
        DiffuserData d;
        if (!GetDiffuser(section, global, reservoirIndex, diffusers[k], &d)) return 0;
        // Saved on the first pass only, while the grids still hold temperature and pressure.
        if (k == count - 1 && !DumpThePTTable(folder, 0, temperatureGrid_.get(), pressureGrid_.get()))
            return SendCharMessage("File buffer open error#");
        const double share = GetMassFractionInGas(d.molweight, gasGravity_);
        const bool heavy = d.molweight >= kHeaviestHandledMolweight;
        auto depthOf = [this](int r) { return geometry_.top - geometry_.waterDepth + halfDy_ + r * dy_; };
        auto oilGas = [this](int s) { return s == 2 ? oilPhaseGasFraction2_ : oilPhaseGasFraction1_; };
        auto gasGas = [this](int s) { return s == 2 ? gasPhaseGasFraction2_ : gasPhaseGasFraction1_; };
        auto state = [this](int s) { return s == 2 ? phaseState2_ : phaseState1_; };

        // The boundary cells' smallest ratio.
        double ratio = 100;
        // Once set, it holds for the rest of this diffuser, in both structures: later oil boundary
        // cells and then the whole oil leg take the saturated value. With a gas fraction of 0.3
        // and a share of 0.5 that value is 0.15, so a profile of 0.2 sets it.
        bool saturated = false;
        for (int c = 1; c < columns_ - 1; c++)
            for (int r = 1; r < rows_ - 1; r++) {
                if (!reservoirCells_->GetBit(c, r)) continue;
                // A cell with petroleum on all four sides does not touch water and has no say in
                // the ratio.
                if (reservoirCells_->GetBit(c - 1, r) && reservoirCells_->GetBit(c + 1, r) &&
                    reservoirCells_->GetBit(c, r - 1) && reservoirCells_->GetBit(c, r + 1))
                    continue;
                // Heavy components add nothing here, so their ratio stays at 100.
                if (heavy) {
                    SendCharMessage("So heavy diffuser is presently not handled#");
                    continue;
                }
                const double x = ColumnCentre(c);
                const int s = StructureAt(x);
                double q = 0;
                if (IsGasCapRow(x, r)) {
                    q = gasGas(s) * share;
                } else if (state(s) == ReservoirGasCapOverOil) {
                    // Oil beneath a gas cap counts as saturated with gas, so the definition's
                    // profile is not used.
                    q = oilGas(s) * share;
                } else {
                    const double profile = ProfileAt(s, depthOf(r), d);
                    if (profile > oilGas(s) * share || saturated) {
                        q = oilGas(s) * share;
                        saturated = true;
                    } else {
                        q = profile;
                    }
                }
                // One minimum over both structures serves all water cells.
                ratio = std::min(ratio, q);
            }

        // Every cell.
        for (int c = 0; c < columns_; c++) {
            const double x = ColumnCentre(c);
            const int s = StructureAt(x);
            for (int r = 0; r < rows_; r++) {
                // Mean of the start and the end of the step, taken before this cell's grid values
                // are overwritten with coefficients.
                const double tm = (temperatureGrid_->matrix[c][r] + nextTemperatureGrid_->matrix[c][r]) / 2.0;
                const double pm = (pressureGrid_->matrix[c][r] + nextPressureGrid_->matrix[c][r]) / 2.0;
                // Only the last pass may store the means, as the other diffusers still need the
                // original end values. Stored early, 60 and 80 would give 70 once and then (60 +
                // 70) / 2 = 65.
                if (k == 0) {
                    nextTemperatureGrid_->matrix[c][r] = static_cast<float>(tm);
                    nextPressureGrid_->matrix[c][r] = static_cast<float>(pm);
                }
                double horizontal = 0, vertical = 0;
                if (!CellCoefficients(c, r, tm, d, &horizontal, &vertical)) return 0;
                double start = 0;
                if (reservoirCells_->GetBit(c, r)) {
                    const bool gas = IsGasCapRow(x, r);
                    const double profile = ProfileAt(s, depthOf(r), d);
                    if (heavy) {
                        SendCharMessage(s == 2 ? "Illegal Diffuser molweight#" : "Illegal Diffuser Molweight#");
                        start = gas && s == 1 ? 0 : profile;
                    } else if (gas) {
                        start = gasGas(s) * share;
                    } else {
                        start = state(s) == ReservoirGasCapOverOil || saturated ? oilGas(s) * share : profile;
                    }
                } else {
                    // The solubility is in grams per litre, hence the division by 1000. With 2
                    // g/l, a ratio of 0.15 and a saturation of 0.5 the cell starts at 0.00015.
                    start = HCConcInWaterEquilibriumWithFreeHC_g_l(d.molweight, tm, pm) / 1000 * ratio * aquiferSaturation_;
                }
                Cell(c, r) = start;
                // From here the two grids hold coefficients for this cell, no longer temperature
                // and pressure.
                temperatureGrid_->matrix[c][r] = static_cast<float>(horizontal);
                pressureGrid_->matrix[c][r] = static_cast<float>(vertical);
            }
        }
        diffuserMolweight_ = d.molweight;
        const std::string path = DiffuserPath(folder, d.name);
        // The last argument selects what is written: 1 for the concentrations, 2 for the
        // coefficients in the two grids.
        if (!ShuffleOutDiffuserData(path.c_str(), 0, 1)) return SendCharMessage("File buffer write error Conc#");
        if (!ShuffleOutDiffuserData(path.c_str(), 0, 2)) return SendCharMessage("File buffer write errorDC#");
        // Restores temperature and pressure for the next diffuser. After the last one nothing is
        // read back. A result of 0 means the table could not be opened, a negative one that
        // reading failed.
        if (k > 0) {
            const int table = ReadThePTTable(folder, 0, temperatureGrid_.get(), pressureGrid_.get());
            if (table == 0) return SendCharMessage("File buffer open error#");
            if (table < 0) return SendCharMessage("File buffer read error#");
        }
    }
    // Writes the step 0 table again, now with the means that the coefficients were computed from.
    if (!DumpThePTTable(folder, 0, nextTemperatureGrid_.get(), nextPressureGrid_.get()))
        return SendCharMessage("File buffer write error#");
    return 1;
}

// Renews only the coefficients for a later step; concentrations are not touched. It uses the next
// state's temperature as it stands, without averaging, and never overwrites the next-state grids,
// so nothing has to be read back between diffusers.
int ReservoirMan::ReParametrize2Ddomain(Section* section, GlobalObjectDataBase* global, int reservoirIndex,
                                       const int* diffusers, int count, const char* folder, int step)
{
    if (!diffusers || count < 1 || !nextTemperatureGrid_ || !nextPressureGrid_) return 0;
    if (!DumpThePTTable(folder, step, nextTemperatureGrid_.get(), nextPressureGrid_.get()))
        return SendCharMessage("File buffer write error#");
    for (int k = count - 1; k >= 0; k--) {
        DiffuserData d;
        if (!GetDiffuser(section, global, reservoirIndex, diffusers[k], &d)) return 0;
        for (int c = 0; c < columns_; c++)
            for (int r = 0; r < rows_; r++) {
                double horizontal = 0, vertical = 0;
                // A failing cell ends the whole call, with the files of the diffusers handled
                // before it already written for this step.
                if (!CellCoefficients(c, r, nextTemperatureGrid_->matrix[c][r], d, &horizontal, &vertical)) return 0;
                temperatureGrid_->matrix[c][r] = static_cast<float>(horizontal);
                pressureGrid_->matrix[c][r] = static_cast<float>(vertical);
            }
        if (!ShuffleOutDiffuserData(DiffuserPath(folder, d.name).c_str(), step, 2))
            return SendCharMessage("File buffer write errorDC#");
        diffuserMolweight_ = d.molweight;
    }
    return 1;
}

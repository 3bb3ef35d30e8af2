// The alternating-direction implicit solvers of one diffuser's concentration, and the
// equilibria between a petroleum phase and the water beside it.
//
// A sub-step of Δt = interval · 3.1536e13 / count seconds is a pair of half-steps: implicit
// in depth (the lines are the columns, unknown iz + ix·NZ) with the across term explicit,
// then implicit across (the lines are the rows, unknown ix + iz·NX) with the depth term
// explicit, each laid end to end in one tridiagonal system and solved at once; a value a
// solve makes negative becomes 0. The factors are E = Δt/(4 dy²) and D = Δt/(4 dx²). In
// ADISolveNew every sub-step runs a water pass (petroleum cells at their equilibrium water
// values, petroleum cells' interfaces towards water the smaller diffusivity) and a petroleum
// pass (water and petroleum do not exchange, gas cap and oil leg as far as they are out of
// partition equilibrium). Above the top row and below the bottom row lies a ghost of
// concentration 0 across the boundary cell's own Dz; the side columns have no flux.
//
// A solve that fails between the water conversion and the restore puts the petroleum cells'
// recorded petroleum-phase values back before answering 0.
#include "basin/reservoir/ReservoirMan.h"

#include "basin/data/FluidCorrelations.h"
#include "foundation/numeric/BitMapsAndArrays.h"
#include "foundation/numeric/NumericVectors.h"
#include "numerics/solvers/GridSolvers.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

// A million years of 365 days, 365 × 86,400 × 1,000,000 seconds.
constexpr double kSecondsPerMa = 3.1536e13;

// Selects the rule by which interfaceValue treats an interface that touches a petroleum cell.
enum class Pass { Water, Petroleum, Plain };

} // namespace

// The solubility in g/l is divided by 1000 to give g/cm³, then scaled by the mass fraction and by
// the concentration in the petroleum phase. A solubility of 50 g/l, a fraction of 0.8 and a
// concentration of 0.1 give 0.05 × 0.8 × 0.1 = 0.004.
double ReservoirMan::GetEquilibriumConcentrationInWaterWithGas(double c, double m, double g, double t, double p)
{
    return HCConcInWaterEquilibriumWithFreeHC_g_l(m, t, p) / 1000 * GetMassFractionInGas(m, g) * c;
}

// Oil follows the same relation as gas, gas mass fraction included; callers still choose by phase,
// so the two can be changed apart.
double ReservoirMan::GetEquilibriumConcentrationInWaterWithOil(double c, double m, double g, double t, double p)
{
    return GetEquilibriumConcentrationInWaterWithGas(c, m, g, t, p);
}

// Leaves out the mass fraction; the gravity parameter is kept unnamed so that the signature
// matches the other three. ADISolveNew and the one-column conversion use this form, the whole-grid
// conversion the one with the fraction.
double ReservoirMan::GetEquilibriumConcentrationInWaterWithGasPure(double c, double m, double, double t, double p)
{
    return HCConcInWaterEquilibriumWithFreeHC_g_l(m, t, p) / 1000 * c;
}

double ReservoirMan::GetEquilibriumConcentrationInWaterWithOilPure(double c, double m, double g, double t, double p)
{
    return GetEquilibriumConcentrationInWaterWithGasPure(c, m, g, t, p);
}

// Arguments that are refused leave the present grids untouched, whereas a failed allocation later
// on releases them and answers 0.
int ReservoirMan::MakeSolverGrid(int columns, int rows, double dx, double dy)
{
    // The comparison is written as !(dx > 0) so that NaN is refused as well, and the product is
    // taken in 64 bits so that it cannot overflow before the test.
    if (columns < 1 || rows < 1 || columns > kReservoirMaximumSide || rows > kReservoirMaximumSide ||
        int64_t{columns} * rows > kReservoirMaximumCells || !(dx > 0) || !(dy > 0))
        return 0;
    ReleaseGrids();
    nextTemperatureGrid_.reset();
    nextPressureGrid_.reset();
    columns_ = columns;
    rows_ = rows;
    const size_t cells = static_cast<size_t>(columns) * rows;
    // The trailing parentheses set every cell to 0; nothrow turns a lack of memory into a null
    // pointer, tested below.
    concentration_.reset(new (std::nothrow) double[cells]());
    cellFormation_.reset(new (std::nothrow) uint8_t[cells]());
    int ok = 0;
    reservoirCells_.reset(new (std::nothrow) FlagMap(columns, rows, &ok));
    if (!concentration_ || !cellFormation_ || !reservoirCells_ || !ok) return ReleaseGrids(), 0;
    pressureGrid_.reset(new (std::nothrow) SingleMatrixPlain(columns, rows, &ok));
    if (!pressureGrid_ || !ok) return ReleaseGrids(), 0;
    temperatureGrid_.reset(new (std::nothrow) SingleMatrixPlain(columns, rows, &ok));
    if (!temperatureGrid_ || !ok || !MakeNextGrids()) return ReleaseGrids(), 0;
    // Each matrix[c] is one column of `rows` floats, so the grids are cleared column by column.
    for (SingleMatrixPlain* grid : {pressureGrid_.get(), temperatureGrid_.get(), nextTemperatureGrid_.get(),
                                    nextPressureGrid_.get()})
        for (int c = 0; c < columns; c++) std::fill(grid->matrix[c], grid->matrix[c] + rows, 0.0f);
    dx_ = dx;
    dy_ = dy;
    halfDx_ = dx / 2;
    halfDy_ = dy / 2;
    geometry_ = ReservoirGeometry{};
    geometry_.right = columns * dx;
    geometry_.bottom = rows * dy;
    geometry_.spillX1 = geometry_.right;
    geometry_.spillX2 = 2 * geometry_.right;
    // First row = rows with last row = 0 is an empty range, and a contact of −1 lies above row 0,
    // so there is neither petroleum nor a gas cap until a closure is marked.
    firstRow1_ = firstRow2_ = rows;
    // Not zoomed: the display window is the whole grid.
    zoomMode_ = 0;
    zoomFirstColumn_ = zoomFirstRow_ = 0;
    zoomLastColumn_ = columns;
    zoomLastRow_ = rows;
    lastRow1_ = lastRow2_ = 0;
    contactRow1_ = contactRow2_ = -1;
    reservoirCount_ = 1;
    return 1;
}

// Marks a rectangle of petroleum cells, both ends included and cut to the grid: rows −2 to 5 mark
// rows 0 to 5. Bits are only set here, so a second call adds to the first one's cells, while the
// row range of structure 1 is replaced.
void ReservoirMan::MarkSolverClosure(int firstColumn, int lastColumn, int topRow, int bottomRow)
{
    if (!reservoirCells_) return;
    for (int c = std::max(firstColumn, 0); c <= lastColumn && c < columns_; c++)
        for (int r = std::max(topRow, 0); r <= bottomRow && r < rows_; r++) reservoirCells_->SetBit(c, r);
    firstRow1_ = std::max(topRow, 0);
    lastRow1_ = std::min(bottomRow, rows_ - 1);
    // No row lies at or above −1, so the whole closure counts as oil.
    contactRow1_ = -1;
    phaseState1_ = ReservoirOilOnly;
}

// Gives the diffusivity for an interface in the petroleum pass: unchanged between two water cells
// or within one phase, 0 between petroleum and water, and scaled down across the gas-oil contact
// the nearer the two sides are to equilibrium. `x` decides which structure's contact and fractions
// apply.
double ReservoirMan::CorrectDFugacity(int ix1, int iz1, int ix2, int iz2, double d, double x) const
{
    const bool p1 = reservoirCells_->GetBit(ix1, iz1) != 0, p2 = reservoirCells_->GetBit(ix2, iz2) != 0;
    if (!p1 && !p2) return d;
    if (p1 != p2) return 0;
    const int structure = StructureAt(x);
    const int contact = structure == 1 ? contactRow1_ : contactRow2_;
    const int first = structure == 1 ? firstRow1_ : firstRow2_;
    // Rows count downwards, and the contact row itself still belongs to the gas cap.
    const bool gas1 = iz1 <= contact, gas2 = iz2 <= contact;
    if (gas1 == gas2) return d;
    // The gas side is picked by phase and not by argument order, so the ratio is the same
    // whichever of the two cells asks.
    const double cg = gas1 ? Cell(ix1, iz1) : Cell(ix2, iz2);
    const double co = gas1 ? Cell(ix2, iz2) : Cell(ix1, iz1);
    // Both empty: no ratio to compare, the plain value.
    if (cg == 0 && co == 0) return d;
    const double wg = structure == 1 ? gasPhaseGasFraction1_ : gasPhaseGasFraction2_;
    const double wo = structure == 1 ? oilPhaseGasFraction1_ : oilPhaseGasFraction2_;
    // An oil side of 0 beside gas above 0 gives an infinite ratio, which the limit of 1 below
    // turns into the full diffusivity.
    const double q = cg / co;
    // The rows passed to GetRowDensity count from the structure's first row: 0 is its top row in
    // the gas, and with first row 10 and contact row 12 the other is 3, that is row 13, the first
    // one in the oil.
    const double e = (GetRowDensity(structure, 0) * wg) / (GetRowDensity(structure, contact - first + 1) * wo);
    const double deviation = std::fabs(q - e);
    // With densities 200 and 700 and fractions 0.8 and 0.2, e is 160/140 = 1.143. A ratio of 1.5
    // leaves 0.357 of the diffusivity, a ratio equal to e stops the exchange, and deviations of 1
    // or more leave it whole. A NaN, as from 0/0 in e, falls back to the plain value.
    return std::isnan(deviation) ? d : d * std::min(1.0, deviation);
}

namespace {

// One call's view of the grids and its work storage.
struct AdiWork {
    int nx = 0, nz = 0;
    // Both matrices are borrowed from the model's grids, so nothing here frees them.
    float** dz = nullptr;  // vertical diffusivities
    float** dxs = nullptr; // horizontal diffusivities
    std::vector<double> topDiffusivity, bottomDiffusivity, topGhost, bottomGhost;
};

} // namespace

// Solves the concentration grid in place, so a caller who may want to repeat the step must be able
// to restore the start. It needs diffuserMolweight_ and the coefficient grids set beforehand. A
// count of 0 or less runs no sub-step and answers 1 with a balance of 0.
int ReservoirMan::ADISolveNew(double interval, int count, double* balance)
{
    if (balance) *balance = 0;
    if (!concentration_ || !pressureGrid_ || !temperatureGrid_ || !reservoirCells_) return 0;
    const int nx = columns_, nz = rows_;
    const int64_t cells = int64_t{nx} * nz;
    auto sum = [&] {
        double s = 0;
        for (int64_t k = 0; k < cells; k++) s += concentration_[k];
        return s;
    };
    const double s0 = sum();
    int ok = 0;
    // One system holds all the cells and is refilled for each half-step.
    Tridiagonal tri(static_cast<long>(cells), &ok);
    if (!ok) return 0;
    // `v` is the cell's concentration in the petroleum phase at the start of the sub-step, `w` the
    // water value that stood in for it during the water pass.
    struct PetroleumCell {
        int ix, iz;
        double v, w;
    };
    std::vector<PetroleumCell> petroleum;
    // The petroleum map as one byte a cell, column by column, for the interfaces' look-ups.
    std::vector<uint8_t> isPetroleum;
    AdiWork w;
    // Running out of memory in the vectors is answered with 0, like the other failures, instead of
    // leaving as an exception.
    try {
        isPetroleum.assign(static_cast<size_t>(cells), 0);
        for (int ix = 0; ix < nx; ix++)
            for (int iz = 0; iz < nz; iz++)
                if (reservoirCells_->GetBit(ix, iz)) {
                    petroleum.push_back({ix, iz, 0, 0});
                    isPetroleum[static_cast<size_t>(ix) * nz + iz] = 1;
                }
        w.topDiffusivity.resize(nx);
        w.bottomDiffusivity.resize(nx);
        w.topGhost.assign(nx, 0);
        w.bottomGhost.assign(nx, 0);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    // Temperatures and pressures are needed only to convert petroleum cells, so a grid of water
    // alone can do without them.
    if (!petroleum.empty() && (!nextTemperatureGrid_ || !nextPressureGrid_)) return 0;
    w.nx = nx;
    w.nz = nz;
    // During a solve pressureGrid_ and temperatureGrid_ hold vertical and horizontal
    // diffusivities, despite their names. The real temperatures and pressures are read from the
    // two next grids.
    w.dz = pressureGrid_->matrix;
    w.dxs = temperatureGrid_->matrix;
    for (int ix = 0; ix < nx; ix++) {
        w.topDiffusivity[ix] = w.dz[ix][0];
        w.bottomDiffusivity[ix] = w.dz[ix][nz - 1];
    }
    // One Ma in 32 sub-steps gives 3.1536e13 / 32 = 9.855e11 s.
    const double dt = count > 0 ? interval * kSecondsPerMa / count : 0;
    // Each direction acts once implicitly and once explicitly in each of the two passes, so four
    // shares of a quarter make up the whole Δt.
    const double e = dt / (4 * dy_ * dy_), d = dt / (4 * dx_ * dx_);

    // The diffusivity between cell (ix, iz) and its neighbour (jx, jz) in `pass`.
    auto interfaceValue = [&](int ix, int iz, int jx, int jz, bool depth, bool acrossImplicit, Pass pass) {
        const double a = depth ? w.dz[ix][iz] : w.dxs[ix][iz], b = depth ? w.dz[jx][jz] : w.dxs[jx][jz];
        const double mean = (a + b) / 2;
        // In the row solve an interface on the bottom row is closed when either side has zero
        // diffusivity. Elsewhere values of 0 and 4 give a mean of 2, here they give 0.
        if (acrossImplicit && !depth && iz == nz - 1 && ix > 0 && ix < nx - 1) return a == 0 || b == 0 ? 0.0 : mean;
        // A cell on the grid's edge takes the plain mean in both passes; the petroleum rules below
        // are for inner cells.
        if (!(ix > 0 && ix < nx - 1 && iz > 0 && iz < nz - 1)) return mean;
        const bool here = isPetroleum[static_cast<size_t>(ix) * nz + iz] != 0;
        const bool there = isPetroleum[static_cast<size_t>(jx) * nz + jz] != 0;
        // With 2 in a petroleum cell and 6 in the water beside it, the petroleum cell's equation
        // uses 2 and the water cell's uses the mean, 4.
        if (pass == Pass::Water) return here && !there ? RealMin(a, b) : mean;
        // Between two water cells the petroleum rule gives the plain value.
        return here || there ? CorrectDFugacity(jx, jz, ix, iz, mean, ColumnCentre(ix)) : mean;
    };
    auto copyBack = [&](bool depthLines) {
        for (int ix = 0; ix < nx; ix++)
            for (int iz = 0; iz < nz; iz++) {
                // The index must match the one used to fill the system. With nz = 100 and nx = 50,
                // cell (2, 5) is unknown 205 in the depth solve and 252 in the across solve.
                const double u = tri.u[depthLines ? iz + int64_t{ix} * nz : ix + int64_t{iz} * nx];
                Cell(ix, iz) = u < 0 ? 0 : u;
            }
    };
    // Implicit in depth: lines are columns.
    auto depthHalfStep = [&](Pass pass) {
        for (int ix = 0; ix < nx; ix++)
            for (int iz = 0; iz < nz; iz++) {
                const int64_t k = iz + int64_t{ix} * nz;
                const double jm = iz > 0 ? interfaceValue(ix, iz, ix, iz - 1, true, false, pass) : 0;
                const double jp = iz < nz - 1 ? interfaceValue(ix, iz, ix, iz + 1, true, false, pass) : 0;
                double b = 1 + e * (jm + jp);
                // The ghost's concentration is 0, so its flux adds to the diagonal only and needs
                // no term on the right-hand side.
                if (iz == 0) b += e * (w.dz[ix][0] + w.topDiffusivity[ix]) / 2;
                if (iz == nz - 1) b += e * (w.dz[ix][nz - 1] + w.bottomDiffusivity[ix]) / 2;
                const double u = Cell(ix, iz);
                double explicitTerm = 0;
                // Side columns leave out the neighbour they lack, which is what keeps flux from
                // crossing the sides.
                if (ix < nx - 1) explicitTerm += interfaceValue(ix, iz, ix + 1, iz, false, false, pass) * (Cell(ix + 1, iz) - u);
                if (ix > 0) explicitTerm -= interfaceValue(ix, iz, ix - 1, iz, false, false, pass) * (u - Cell(ix - 1, iz));
                // The zeros at both ends of a line cut it off from the next one. Without them the
                // bottom cell of one column would be coupled to the top cell of the following
                // column, its neighbour in the system.
                tri.a[k] = iz > 0 ? -e * jm : 0;
                tri.c[k] = iz < nz - 1 ? -e * jp : 0;
                tri.b[k] = b;
                // Reads the values from before this half-step, as the grid is written only after
                // the solve. For the same reason a failed solve leaves the grid as the half-step
                // found it.
                tri.r[k] = u + d * explicitTerm;
            }
        if (!tri.solve()) return false;
        copyBack(true);
        return true;
    };
    // Implicit across: lines are rows.
    auto acrossHalfStep = [&](Pass pass) {
        for (int iz = 0; iz < nz; iz++)
            for (int ix = 0; ix < nx; ix++) {
                const int64_t k = ix + int64_t{iz} * nx;
                const double jm = ix > 0 ? interfaceValue(ix, iz, ix - 1, iz, false, true, pass) : 0;
                const double jp = ix < nx - 1 ? interfaceValue(ix, iz, ix + 1, iz, false, true, pass) : 0;
                const double u = Cell(ix, iz);
                // The ghosts enter explicitly here: at the bottom the difference is 0 − u, so the
                // cell loses in proportion to its own concentration.
                const double kp = iz < nz - 1 ? interfaceValue(ix, iz, ix, iz + 1, true, true, pass)
                                              : (w.dz[ix][nz - 1] + w.bottomDiffusivity[ix]) / 2;
                const double km = iz > 0 ? interfaceValue(ix, iz, ix, iz - 1, true, true, pass)
                                         : (w.dz[ix][0] + w.topDiffusivity[ix]) / 2;
                const double below = iz < nz - 1 ? Cell(ix, iz + 1) : w.bottomGhost[ix];
                const double above = iz > 0 ? Cell(ix, iz - 1) : w.topGhost[ix];
                tri.a[k] = ix > 0 ? -d * jm : 0;
                tri.c[k] = ix < nx - 1 ? -d * jp : 0;
                // At the sides jm or jp is 0, so the diagonal carries no loss across them.
                tri.b[k] = 1 + d * (jm + jp);
                // For a top cell with u = 1, the same value below, km = 2 and e = 0.1, the
                // right-hand side is 1 + 0.1 × (0 − 2 × 1) = 0.8.
                tri.r[k] = u + e * (kp * (below - u) - km * (u - above));
            }
        if (!tri.solve()) return false;
        copyBack(false);
        return true;
    };

    const double total = interval * kSecondsPerMa;
    double t = 0;
    // The count ends the loop in the normal case; the time test keeps a negative interval from
    // running at all.
    for (int l = 0; t <= total && l < count; l++, t += dt) {
        std::fill(w.topGhost.begin(), w.topGhost.end(), 0.0);
        std::fill(w.bottomGhost.begin(), w.bottomGhost.end(), 0.0);
        for (PetroleumCell& p : petroleum) {
            // Recorded anew in each sub-step, because the petroleum pass before it has changed the
            // concentrations.
            p.v = Cell(p.ix, p.iz);
            const double x = ColumnCentre(p.ix);
            const double temperature = nextTemperatureGrid_->matrix[p.ix][p.iz];
            const double pressure = nextPressureGrid_->matrix[p.ix][p.iz];
            // The phase is chosen row by row, and the conversion uses the conditions held in the
            // next grids.
            p.w = IsGasCapRow(x, p.iz)
                      ? GetEquilibriumConcentrationInWaterWithGasPure(p.v, diffuserMolweight_, gasGravity_, temperature,
                                                                      pressure)
                      : GetEquilibriumConcentrationInWaterWithOilPure(p.v, diffuserMolweight_, gasGravity_, temperature,
                                                                      pressure);
            // Putting the petroleum on the water's scale lets the water pass treat both sides of
            // the interface as one continuous concentration.
            Cell(p.ix, p.iz) = p.w;
        }
        if (!depthHalfStep(Pass::Water) || !acrossHalfStep(Pass::Water)) {
            for (const PetroleumCell& p : petroleum) Cell(p.ix, p.iz) = p.v;
            return 0;
        }
        // Only the change made by the water pass is carried back, unit for unit. With v = 0.5 and
        // w = 0.02, a value of 0.015 after the pass gives 0.5 − 0.005 = 0.495.
        for (const PetroleumCell& p : petroleum) Cell(p.ix, p.iz) = p.v + (Cell(p.ix, p.iz) - p.w);
        // The cells are back on the petroleum scale by now, so a failure here has no conversion to
        // undo.
        if (!depthHalfStep(Pass::Petroleum) || !acrossHalfStep(Pass::Petroleum)) return 0;
    }
    // The measure is the change in the plain sum per cell, without porosity, over water and
    // petroleum alike: a fall from 12 to 10 over 1000 cells gives 0.002. What leaves through the
    // top and bottom ghosts is part of it.
    if (balance) *balance = std::fabs(s0 - sum()) / static_cast<double>(cells);
    return 1;
}

// Solves the same grid with a single pass a sub-step and no notion of petroleum: neither the
// petroleum map nor the next grids are read. It also works in place, and a failed solve leaves the
// results of the half-steps already done.
int ReservoirMan::ADISolve(double interval, int count, double* balance)
{
    if (balance) *balance = 0;
    if (!concentration_ || !pressureGrid_ || !temperatureGrid_) return 0;
    const int nx = columns_, nz = rows_;
    const int64_t cells = int64_t{nx} * nz;
    auto sum = [&] {
        double s = 0;
        for (int64_t k = 0; k < cells; k++) s += concentration_[k];
        return s;
    };
    const double s0 = sum();
    int ok = 0;
    Tridiagonal tri(static_cast<long>(cells), &ok);
    if (!ok) return 0;
    float** dz = pressureGrid_->matrix;
    float** dxs = temperatureGrid_->matrix;
    const double dt = count > 0 ? interval * kSecondsPerMa / count : 0;
    const double e = dt / (4 * dy_ * dy_), d = dt / (4 * dx_ * dx_);
    // A zero on either side closes the interface, so 0 and 4 give 0 while 2 and 4 give 3. Barriers
    // are thus expressed through the diffusivities alone.
    auto closedMean = [](double a, double b) { return a == 0 || b == 0 ? 0.0 : (a + b) / 2; };
    auto depthValue = [&](int ix, int iz, int jz) { return closedMean(dz[ix][iz], dz[ix][jz]); };
    auto acrossValue = [&](int ix, int jx, int iz) { return closedMean(dxs[ix][iz], dxs[jx][iz]); };
    auto copyBack = [&](bool depthLines) {
        for (int ix = 0; ix < nx; ix++)
            for (int iz = 0; iz < nz; iz++) {
                const double u = tri.u[depthLines ? iz + int64_t{ix} * nz : ix + int64_t{iz} * nx];
                Cell(ix, iz) = u < 0 ? 0 : u;
            }
    };
    const double total = interval * kSecondsPerMa;
    double t = 0;
    for (int l = 0; t <= total && l < count; l++, t += dt) {
        for (int ix = 0; ix < nx; ix++)
            for (int iz = 0; iz < nz; iz++) {
                const int64_t k = iz + int64_t{ix} * nz;
                const double jm = iz > 0 ? depthValue(ix, iz, iz - 1) : 0, jp = iz < nz - 1 ? depthValue(ix, iz, iz + 1) : 0;
                // A boundary cell's ghost lies across its inner interface's value.
                const double ghost = (iz == 0 ? jp : 0) + (iz == nz - 1 ? jm : 0);
                const double u = Cell(ix, iz);
                double explicitTerm = 0;
                if (ix < nx - 1) explicitTerm += acrossValue(ix, ix + 1, iz) * (Cell(ix + 1, iz) - u);
                if (ix > 0) explicitTerm -= acrossValue(ix, ix - 1, iz) * (u - Cell(ix - 1, iz));
                tri.a[k] = iz > 0 ? -e * jm : 0;
                tri.c[k] = iz < nz - 1 ? -e * jp : 0;
                // The ghost's concentration of 0 leaves only a diagonal term. A top cell with jp =
                // 3 gets 1 + e × (3 + 3), and where the inner interface is closed its ghost is
                // closed too.
                tri.b[k] = 1 + e * (jm + jp + ghost);
                tri.r[k] = u + d * explicitTerm;
            }
        if (!tri.solve()) return 0;
        copyBack(true);
        for (int iz = 0; iz < nz; iz++)
            for (int ix = 0; ix < nx; ix++) {
                const int64_t k = ix + int64_t{iz} * nx;
                const double jm = ix > 0 ? acrossValue(ix, ix - 1, iz) : 0, jp = ix < nx - 1 ? acrossValue(ix, ix + 1, iz) : 0;
                // The side columns also lose to a ghost of 0 in this solve, unlike in ADISolveNew,
                // where nothing crosses the sides.
                const double ghost = (ix == 0 ? jp : 0) + (ix == nx - 1 ? jm : 0);
                const double u = Cell(ix, iz);
                double explicitTerm = 0;
                // The explicit depth term covers inner interfaces only; the ghosts above and below
                // act in the depth solve.
                if (iz < nz - 1) explicitTerm += depthValue(ix, iz, iz + 1) * (Cell(ix, iz + 1) - u);
                if (iz > 0) explicitTerm -= depthValue(ix, iz, iz - 1) * (u - Cell(ix, iz - 1));
                tri.a[k] = ix > 0 ? -d * jm : 0;
                tri.c[k] = ix < nx - 1 ? -d * jp : 0;
                tri.b[k] = 1 + d * (jm + jp + ghost);
                tri.r[k] = u + e * explicitTerm;
            }
        if (!tri.solve()) return 0;
        copyBack(false);
    }
    if (balance) *balance = std::fabs(s0 - sum()) / static_cast<double>(cells);
    return 1;
}

// Converts a caller's copy of one column and leaves the grid alone. `column` must hold rows_
// values indexed by row; water cells in it stay as they are, and a column number outside the grid
// changes nothing.
void ReservoirMan::ChangePetroleumToWaterConc(int ix, double* column) const
{
    if (!column || !reservoirCells_ || !nextTemperatureGrid_ || !nextPressureGrid_ || ix < 0 || ix >= columns_) return;
    const double x = ColumnCentre(ix);
    for (int iz = 0; iz < rows_; iz++) {
        if (!reservoirCells_->GetBit(ix, iz)) continue;
        const double t = nextTemperatureGrid_->matrix[ix][iz], p = nextPressureGrid_->matrix[ix][iz];
        // Uses the form without the mass fraction, as ADISolveNew does, so the values match those
        // of its water pass.
        column[iz] = IsGasCapRow(x, iz)
                         ? GetEquilibriumConcentrationInWaterWithGasPure(column[iz], diffuserMolweight_, gasGravity_, t, p)
                         : GetEquilibriumConcentrationInWaterWithOilPure(column[iz], diffuserMolweight_, gasGravity_, t, p);
    }
}

// Converts the petroleum cells of the grid itself, with the mass fraction included. Nothing
// records that it has been done: a second call would scale the values again, and the petroleum
// values can be had back only by reading them anew.
void ReservoirMan::ChangePetroleumToWaterConc()
{
    if (!concentration_ || !reservoirCells_ || !nextTemperatureGrid_ || !nextPressureGrid_) return;
    for (int ix = 0; ix < columns_; ix++) {
        const double x = ColumnCentre(ix);
        for (int iz = 0; iz < rows_; iz++) {
            if (!reservoirCells_->GetBit(ix, iz)) continue;
            const double t = nextTemperatureGrid_->matrix[ix][iz], p = nextPressureGrid_->matrix[ix][iz];
            // A reference, so the assignment below writes straight into the grid.
            double& c = Cell(ix, iz);
            c = IsGasCapRow(x, iz) ? GetEquilibriumConcentrationInWaterWithGas(c, diffuserMolweight_, gasGravity_, t, p)
                                   : GetEquilibriumConcentrationInWaterWithOil(c, diffuserMolweight_, gasGravity_, t, p);
        }
    }
}

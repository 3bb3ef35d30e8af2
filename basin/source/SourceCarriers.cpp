// The stored steps of a source rock and their two companion records: construction, the
// carrier builders, the position searches, the steady temperature of a step, the ranges,
// gradients and true mass-transfer rate, and the re-gridding of a step.
#include "basin/source/SourceCarriers.h"

#include "basin/data/FluidCorrelations.h"
#include "basin/kinetics/KerogenTables.h"
#include "basin/kinetics/Kinetics.h"
#include "foundation/log/ErrorLog.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>

namespace {

// Holds one time step of a source rock as a set of equally long node arrays, with optional carrier
// arrays above and below. Construction and carrier building either finish or give back what they
// allocated, and report the outcome through ok or a return value. Lookups by depth go through one
// search that remembers where it last ended. Temperatures are worked out downwards from the source
// top and depend on porosity, saturation and kerogen. The two companion records keep per-cell
// kinetics and per-node reference values under the same node index.
double* NewZeroed(int n)
{
    // At least one element is allocated, so an empty record still gets a valid pointer and null
    // means that memory ran out.
    return new (std::nothrow) double[n > 0 ? n : 1]();
}

} // namespace

// ---- SourceCarriers: construction ---------------------------------------------------------------

SourceCarriers::SourceCarriers(int n, int* ok)
{
    if (ok) *ok = 0;
    n_ = n > 0 ? n : 0;
    for (double*& a : nodes_) {
        a = NewZeroed(n_);
        if (!a) {
            // Frees the whole set, including slots not yet reached, so those must be null
            // beforehand. The pointers are cleared because the destructor deletes them again.
            for (double*& b : nodes_) {
                delete[] b;
                b = nullptr;
            }
            n_ = 0;
            return;
        }
    }
    // Default fluid values, in use until something sets others; the remaining arrays start at
    // zero.
    std::fill(nodes_[kApi], nodes_[kApi] + n_, 30.0);
    std::fill(nodes_[kGasDensity], nodes_[kGasDensity] + n_, 0.8);
    std::fill(nodes_[kGor], nodes_[kGor] + n_, 300.0);
    // The first lookup starts at the deepest interval. With fewer than two nodes this is negative,
    // but Search returns before using it or clamps it.
    sourceCursor_ = n_ - 2;
    if (ok) *ok = 1;
}

SourceCarriers::~SourceCarriers()
{
    for (double* a : nodes_) delete[] a;
    FreeCarrier(top_);
    FreeCarrier(bottom_);
}

// Clears the pointers as well, so that it can run twice on one carrier and BuildCarrier finds the
// slots empty. The node count is not touched.
void SourceCarriers::FreeCarrier(double** carrier)
{
    for (int i = 0; i < kCarrierArrays; i++) {
        delete[] carrier[i];
        carrier[i] = nullptr;
    }
}

// Fills an empty carrier once and refuses one that is already built. The inputs are copied, so the
// caller keeps its arrays. On failure the count is still 0 and the slots are null, so a later call
// may try again.
int SourceCarriers::BuildCarrier(double** carrier, int32_t* count, const double* positions, int n,
                                 const double* temperatures, const double* waterPressures)
{
    if (*count != 0 || carrier[kCarrierPosition] || n < 1 || !positions || !temperatures || !waterPressures) return 0;
    for (int i = 0; i < kCarrierArrays; i++) {
        carrier[i] = NewZeroed(n);
        if (!carrier[i]) {
            FreeCarrier(carrier);
            return 0;
        }
    }
    std::copy(positions, positions + n, carrier[kCarrierPosition]);
    std::copy(temperatures, temperatures + n, carrier[kCarrierTemperature]);
    std::copy(waterPressures, waterPressures + n, carrier[kCarrierPressure]);
    std::fill(carrier[kCarrierApi], carrier[kCarrierApi] + n, 30.0);
    std::fill(carrier[kCarrierGasDensity], carrier[kCarrierGasDensity] + n, 0.8);
    std::fill(carrier[kCarrierGor], carrier[kCarrierGor] + n, 300.0);
    *count = n;
    return 1;
}

int SourceCarriers::BuildTopCarrier(const double* positions, int count, const double* temperatures,
                                    const double* waterPressures)
{
    return BuildCarrier(top_, &topCount_, positions, count, temperatures, waterPressures);
}

int SourceCarriers::BuildBottomCarrier(const double* positions, int count, const double* temperatures,
                                       const double* waterPressures)
{
    return BuildCarrier(bottom_, &bottomCount_, positions, count, temperatures, waterPressures);
}

// ---- Setters and accessors ------------------------------------------------------------------------

void SourceCarriers::PositionSource(double time, double top, double bottom)
{
    time_ = time;
    topDepth_ = top;
    bottomDepth_ = bottom;
}

void SourceCarriers::GetSourcePosition(double* time, double* top, double* bottom) const
{
    if (time) *time = time_;
    if (top) *top = topDepth_;
    if (bottom) *bottom = bottomDepth_;
}

void SourceCarriers::GetSourceTime(double* time) const
{
    if (time) *time = time_;
}

void SourceCarriers::SetCarrierThicknesses(double above, double below)
{
    thicknessAbove_ = above;
    thicknessBelow_ = below;
}

void SourceCarriers::GetCarrierThicknesses(double* above, double* below) const
{
    if (above) *above = thicknessAbove_;
    if (below) *below = thicknessBelow_;
}

void SourceCarriers::LoadGridZ1(int node, double position, double hi, double toc, double retention)
{
    Set(kPosition, node, position);
    LoadGridZ2(node, hi, toc, retention);
}

// Leaves the position alone, so generation can renew a node's hydrogen index and TOC without
// moving it.
void SourceCarriers::LoadGridZ2(int node, double hi, double toc, double retention)
{
    Set(kHydrogenIndex, node, hi);
    Set(kToc, node, toc);
    Set(kRetention, node, retention);
}

void SourceCarriers::GetGridZ1(int node, double* position, double* hi, double* toc, double* retention) const
{
    if (position) *position = Get(kPosition, node);
    if (hi) *hi = Get(kHydrogenIndex, node);
    if (toc) *toc = Get(kToc, node);
    if (retention) *retention = Get(kRetention, node);
}

void SourceCarriers::SetKerogenProperties(int node, double massFraction, double density, double volumeFraction,
                                          double rockMatrixDensity)
{
    Set(kKerogenMass, node, massFraction);
    Set(kKerogenDensity, node, density);
    Set(kKerogenVolume, node, volumeFraction);
    Set(kMatrixDensity, node, rockMatrixDensity);
}

void SourceCarriers::GetKerogenProperties(int node, double* massFraction, double* density,
                                          double* volumeFraction) const
{
    if (massFraction) *massFraction = Get(kKerogenMass, node);
    if (density) *density = Get(kKerogenDensity, node);
    if (volumeFraction) *volumeFraction = Get(kKerogenVolume, node);
}

// Saves the present geometry; SetZtoLastZAndTopAndBottomToLastTopAndBottom brings it back.
// Porosity is saved too, because freezing the window changes it along with the positions.
// Temperatures and ratios are not part of the saved state.
void SourceCarriers::SetLastZtoZAndLastTopAndBottomToTopAndBottom()
{
    std::copy(nodes_[kPosition], nodes_[kPosition] + n_, nodes_[kSavedPosition]);
    std::copy(nodes_[kPorosity], nodes_[kPorosity] + n_, nodes_[kSavedPorosity]);
    savedTop_ = topDepth_;
    savedBottom_ = bottomDepth_;
}

// Leaves the saved copy in place, so one save can serve many restores. Before any save the copy is
// zero, and restoring it would wipe the positions.
void SourceCarriers::SetZtoLastZAndTopAndBottomToLastTopAndBottom()
{
    std::copy(nodes_[kSavedPosition], nodes_[kSavedPosition] + n_, nodes_[kPosition]);
    std::copy(nodes_[kSavedPorosity], nodes_[kSavedPorosity] + n_, nodes_[kPorosity]);
    topDepth_ = savedTop_;
    bottomDepth_ = savedBottom_;
}

// The cursor is reset because it may point into another table. Going through the nodes from the
// top down suits the forward scan in GetT.
void SourceCarriers::LoadTheTemperatureProfile(int count, const double* depths, const double* temperatures)
{
    profileCursor_ = 0;
    for (int j = 0; j < n_; j++) nodes_[kTemperature][j] = GetT(count, nodes_[kPosition][j], depths, temperatures);
}

// Hands out the live array, not a copy: writing to it moves the nodes, and the pointer lasts only
// as long as this object.
double* SourceCarriers::GetSourceZ(int* n)
{
    if (n) *n = n_;
    return nodes_[kPosition];
}

void SourceCarriers::GetTandTr(int node, double* temperature, double* tr) const
{
    if (temperature) *temperature = Get(kTemperature, node);
    if (tr) *tr = Get(kTr, node);
}

void SourceCarriers::GetTr(int node, double* tr) const
{
    if (tr) *tr = Get(kTr, node);
}

void SourceCarriers::SetTrAndRate(int node, double tr, double rate)
{
    Set(kTr, node, tr);
    Set(kGenerationRate, node, rate);
}

void SourceCarriers::CarrierGetNumberOfGridNodes(int* above, int* below) const
{
    if (above) *above = topCount_;
    if (below) *below = bottomCount_;
}

// Also the live array; it is null while the carrier has not been built.
double* SourceCarriers::GetTopCarrierZ(int* count)
{
    if (count) *count = topCount_;
    return top_[kCarrierPosition];
}

double* SourceCarriers::GetBotCarrierZ(int* count)
{
    if (count) *count = bottomCount_;
    return bottom_[kCarrierPosition];
}

// ---- Searches -----------------------------------------------------------------------------------

double SourceCarriers::GetT(int count, double depth, const double* depths, const double* values)
{
    if (count < 1 || !depths || !values) return 0;
    if (count == 1) return values[0];
    int c = profileCursor_;
    // A depth outside the table takes the nearest end interval, whose line then supplies the
    // value.
    if (depth <= depths[0]) {
        c = 0;
    } else if (depth >= depths[count - 1]) {
        c = count - 2;
    } else {
        if (c < 0 || c > count - 2) c = 0;
        while (c < count - 2 && !(depths[c] <= depth && depth <= depths[c + 1])) c++;
    }
    profileCursor_ = c;
    return YofX(depths[c], values[c], depths[c + 1], values[c + 1], depth);
}

// Finds the interval around z, starting from the last hit, which makes neighbouring lookups quick.
// With nearest it returns a node index and needs no values. The cursor is written even though the
// calling lookups are const, so concurrent lookups on one step would share it.
double SourceCarriers::Search(double z, const double* positions, const double* values, int n, int32_t* cursor,
                              double sign, const char* name, bool nearest)
{
    if (n < 1 || !positions || (!values && !nearest)) return kSourceSearchFailed;
    if (n == 1) return nearest ? 0 : values[0];
    // Along increasing u = sign·z the positions increase with the index.
    const double u = sign * z;
    auto at = [positions, sign](int i) { return sign * positions[i]; };
    int c = *cursor;
    // At or beyond an end, the end node is the nearest one, and a value is taken from the line
    // through the two end nodes.
    if (u <= at(0)) {
        *cursor = 0;
        if (nearest) return 0;
        return YofX(positions[0], values[0], positions[1], values[1], z);
    }
    if (u >= at(n - 1)) {
        *cursor = n - 2;
        if (nearest) return n - 1;
        return YofX(positions[n - 2], values[n - 2], positions[n - 1], values[n - 1], z);
    }
    // The stored cursor may be negative or left over from other limits, and c + 1 must also be a
    // valid index.
    c = std::clamp(c, 0, n - 2);
    if (z == positions[c]) {
        *cursor = c;
        return nearest ? c : values[c];
    }
    const std::string lookup = std::string("Index err in ") + name;
    if (u < at(c)) {
        while (!(at(c) <= u && u <= at(c + 1))) {
            // Since u is known to lie between the end nodes, running off the array means that the
            // positions are not in order.
            if (--c < 0) {
                SendCharMessage((lookup + " - #").c_str());
                *cursor = 0;
                return kSourceSearchFailed;
            }
        }
    } else {
        while (!(at(c) <= u && u <= at(c + 1))) {
            // A z that is not a number ends here as well, because every comparison with it is
            // false.
            if (++c >= n - 1) {
                SendCharMessage((lookup + " + #").c_str());
                *cursor = n - 2;
                return kSourceSearchFailed;
            }
        }
    }
    *cursor = c;
    // A depth exactly midway goes to the higher index, as the test is a strict less-than.
    if (nearest) return std::fabs(z - positions[c]) < std::fabs(z - positions[c + 1]) ? c : c + 1;
    // A depth on a node is that node's value, wherever the search began.
    if (z == positions[c]) return values[c];
    if (z == positions[c + 1]) return values[c + 1];
    return YofX(positions[c], values[c], positions[c + 1], values[c + 1], z);
}

double SourceCarriers::GetSourceValueAtPos(double z, const double* values) const
{
    return Search(z, nodes_[kPosition], values, n_, &sourceCursor_, 1, "GetSourceValueAtPos", false);
}

double SourceCarriers::GetTopCarrierValueAtPos(double z, const double* values) const
{
    return Search(z, top_[kCarrierPosition], values, topCount_, &topCursor_, -1, "GetTopCarrierValueAtPos", false);
}

double SourceCarriers::GetBotCarrierValueAtPos(double z, const double* values) const
{
    return Search(z, bottom_[kCarrierPosition], values, bottomCount_, &bottomCursor_, -1, "GetBotCarrierValueAtPos",
                  false);
}

// With no nodes the result is the failure value cast to int, so callers must check before using it
// as an index.
int SourceCarriers::GetNearestSourceGridPropertyIndex(double z) const
{
    return static_cast<int>(
        Search(z, nodes_[kPosition], nullptr, n_, &sourceCursor_, 1, "GetNearestSourceGridPropertyIndex", true));
}

// ---- Computations -------------------------------------------------------------------------------

double SourceCarriers::SourceConductivity(int node, double kWater, double kPetroleum, double kMatrix,
                                          double kKerogen) const
{
    const double phi = Get(kPorosity, node), s = Get(kSaturation, node), v = Get(kKerogenVolume, node);
    const double solid = std::pow(kMatrix, 1 - v) * std::pow(kKerogen, v);
    const double wet = std::pow(solid, 1 - phi) * std::pow(kWater, phi);
    return std::pow(wet, 1 - s) * std::pow(kPetroleum, s);
}

// Walks down from the source top, adding the temperature rise of one stretch after another. The
// top depth and top temperature must be set beforehand. Carrier temperatures are not changed.
void SourceCarriers::CalculateTemperatureSteadyState(double heatFlow, double kMatrix, KerogenProperty** kerogens)
{
    const double q = 4.184 * heatFlow / 100;
    double above = topDepth_;
    double t = topTemperature_;
    for (int j = 0; j < n_; j++) {
        double kKerogen = 0, second = 0, third = 0;
        // A node without a kerogen entry keeps a kerogen conductivity of 0. That needs a kerogen
        // volume of 0, since any other share would make k zero and the division below fail.
        if (kerogens && kerogens[j]) kerogens[j]->GetThermalValuesAtTr(nodes_[kTr][j], &kKerogen, &second, &third);
        const double k = SourceConductivity(j, WaterConductivity(), PetroleumConductivity(), kMatrix, kKerogen);
        // The stretch from the previous node, or from the top for node 0, uses the conductivity of
        // the node at its lower end. With q = 0.06, a distance of 10 and k = 2 the rise is 0.3.
        t += q * (nodes_[kPosition][j] - above) / k;
        nodes_[kTemperature][j] = t;
        above = nodes_[kPosition][j];
    }
}

// Slope to the next node; the last node uses the pair above it, and an index outside the grid is
// pulled to the nearest end. Fewer than two nodes give 0.
double SourceCarriers::GetGradient(int node, const double* values) const
{
    if (n_ < 2 || !values) return 0;
    int j = std::max(node, 0);
    if (j > n_ - 2) j = n_ - 2;
    const double* z = nodes_[kPosition];
    return (values[j + 1] - values[j]) / (z[j + 1] - z[j]);
}

// Gives 0 for a missing record or an index outside the grid. It also stays 0 while the initial
// reactive fraction has not been loaded, because x0 is then 0.
double SourceCarriers::GetTrueMassTransferRate(int node, ReferenceScreeningdata* screening) const
{
    if (!screening || node < 0 || node >= n_) return 0;
    const double x0 = screening->GetTheInitialMassFractionReactiveKerogen(node);
    const double tr = nodes_[kTr][node], r = nodes_[kGenerationRate][node], w = nodes_[kKerogenMass][node];
    const double retained = DefaultRetentionFraction();
    // Nothing moves while the converted mass is no more than the rest can retain. With x0 = 0.5
    // and a retention of 0.1, a ratio of 0.1 compares 0.05 with 0.095 and gives 0, while 0.4
    // compares 0.2 with 0.08 and passes.
    if (x0 * tr <= (1 - x0 * tr) * retained) return 0;
    // The factor (1 + retained) * x0 is how fast the excess tested above grows with the ratio; the
    // generation rate r turns that into a rate of time.
    return (retained * x0 + x0) * r * w * 3.1536e13;
}

// Smallest and largest node value of one quantity. A kind outside the accepted range, or a step
// without nodes, gives 0 for both.
void SourceCarriers::GetMinMaxValuesSource(int kind, double* minimum, double* maximum) const
{
    double low = 0, high = 0;
    auto value = [this, kind](int j) -> double {
        switch (kind) {
        case SourceRangeRelativeVelocity: return nodes_[kRelativeVelocity][j];
        case SourceRangeMassTransferRate: return nodes_[kMassTransfer][j];
        case SourceRangeGenerationRate: return nodes_[kGenerationRate][j];
        case SourceRangeRockMatrixDensity: return nodes_[kMatrixDensity][j];
        case SourceRangeTemperature: return nodes_[kTemperature][j];
        case SourceRangeTOC: return nodes_[kToc][j];
        case SourceRangeHydrogenIndex: return nodes_[kHydrogenIndex][j];
        case SourceRangeKerogenVolumeFraction: return nodes_[kKerogenVolume][j];
        case SourceRangeTemperatureGradient: return GetTemperatureGradient(j);
        case SourceRangeMassFractionKerogenGradient: return GetMassFractionKerogenGradient(j);
        case SourceRangeVolumeFractionKerogenGradient: return GetVolumeFractionKerogenGradient(j);
        case SourceRangeRockMatrixDensityGradient: return GetRockMatrixDensityGradient(j);
        case SourceRangeTransformationRatioGradient: return GetTransformationRatioGradient(j);
        case SourceRangeGenerationRateGradient: return GetGenerationRateGradient(j);
        case SourceRangeOverBurdenStressGradient: return GetOverBurdenStressGradient(j);
        // After the range test below, the kind left for this branch is the overburden stress. A
        // kind added inside that range without its own case would also end up here.
        default: return nodes_[kStress][j];
        }
    };
    if (kind >= SourceRangeRelativeVelocity && kind <= SourceRangeOverBurdenStress && n_ > 0) {
        low = high = value(0);
        for (int j = 1; j < n_; j++) {
            low = std::min(low, value(j));
            high = std::max(high, value(j));
        }
        // For the kerogen volume the range starts at 0 and the high end is cut to tenths after a
        // small addition: 0.39 gives trunc(4.000001) / 10 = 0.4, and 0.34 gives trunc(3.500001) /
        // 10 = 0.3.
        if (kind == SourceRangeKerogenVolumeFraction) {
            low = 0;
            high = std::trunc(10 * high + 0.100001) / 10;
        }
    }
    if (minimum) *minimum = low;
    if (maximum) *maximum = high;
}

// Separate from the general version because this rate needs the screening record. Other kinds give
// 0 for both limits.
void SourceCarriers::GetMinMaxValuesSourceNum2(int kind, double* minimum, double* maximum,
                                               ReferenceScreeningdata* screening) const
{
    double low = 0, high = 0;
    if (kind == SourceRangeTrueMassTransferRate && n_ > 0) {
        low = high = GetTrueMassTransferRate(0, screening);
        for (int j = 1; j < n_; j++) {
            low = std::min(low, GetTrueMassTransferRate(j, screening));
            high = std::max(high, GetTrueMassTransferRate(j, screening));
        }
    }
    if (minimum) *minimum = low;
    if (maximum) *maximum = high;
}

// Moves the step onto a new grid, then brings temperatures and kinetics into line with it. Without
// positions or saturations nothing is changed.
void SourceCarriers::RecalculateAccordingToNewGrid(const double* positions, const double* saturations,
                                                   double newBottom, double kMatrix, double heatFlow,
                                                   SourceRockProperties* properties, ReferenceScreeningdata*,
                                                   SourceCarriers* previous)
{
    if (!positions || !saturations) return;
    for (int j = 0; j < n_; j++) {
        // The incoming arrays run the other way: their last element belongs to node 0, the top of
        // the source. Both must hold n_ values.
        nodes_[kPosition][j] = positions[n_ - 1 - j];
        nodes_[kSaturation][j] = saturations[n_ - 1 - j];
    }
    // Moves the lower carrier along with the source bottom. The shift is measured from
    // bottomDepth_, which must therefore still hold the old bottom when this runs.
    for (int i = 0; i < bottomCount_; i++) bottom_[kCarrierPosition][i] += newBottom - bottomDepth_;
    CalculateTemperatureSteadyState(heatFlow, kMatrix, properties ? properties->GetKerogenProperties() : nullptr);
    if (!properties || !previous) return;
    for (int j = 0; j < n_; j++) {
        Kinetics* k = properties->KinParForGridCell(j);
        if (!k) continue;
        // Steps the kinetics back first, so that repeated re-gridding of one time step does not
        // count its interval more than once.
        k->ResetToPreviousTimestep();
        double tr = 0, rate = 0;
        // The ratio and rate are dropped here; what remains is the state inside the kinetics. The
        // step's own stored ratio is left as it was.
        k->CalculateNewTr2(previous->time_, time_, previous->Get(kTemperature, j), nodes_[kTemperature][j], &tr, &rate);
    }
}

// Copies up to the shorter of the two carriers. Nodes beyond that keep their fluids, and the
// carriers must have been built already for anything to be copied.
void SourceCarriers::CopyCarrierFluidsFrom(const SourceCarriers& other)
{
    for (int a : {kCarrierApi, kCarrierGasDensity, kCarrierGor}) {
        for (int i = 0; i < std::min(topCount_, other.topCount_); i++) top_[a][i] = other.top_[a][i];
        for (int i = 0; i < std::min(bottomCount_, other.bottomCount_); i++) bottom_[a][i] = other.bottom_[a][i];
    }
}

// Makes a deep copy of the given step, or of this one when given null, with the saved geometry
// included. The caller owns the copy, and null means that memory ran out. The search cursors are
// not carried over.
SourceCarriers* SourceCarriers::BuildAndPopulateNewTimeStep(SourceCarriers* step)
{
    if (!step) step = this;
    int ok = 0;
    SourceCarriers* copy = new (std::nothrow) SourceCarriers(step->n_, &ok);
    if (!copy) return nullptr;
    if (!ok) {
        delete copy;
        return nullptr;
    }
    for (int i = 0; i < kNodeArrays; i++) std::copy(step->nodes_[i], step->nodes_[i] + step->n_, copy->nodes_[i]);
    copy->time_ = step->time_;
    copy->topDepth_ = step->topDepth_;
    copy->bottomDepth_ = step->bottomDepth_;
    copy->thicknessAbove_ = step->thicknessAbove_;
    copy->thicknessBelow_ = step->thicknessBelow_;
    copy->savedTop_ = step->savedTop_;
    copy->savedBottom_ = step->savedBottom_;
    copy->topTemperature_ = step->topTemperature_;
    auto copyCarrier = [](double* const* from, int count, double** to, int32_t* toCount) {
        if (count < 1) return true;
        if (!BuildCarrier(to, toCount, from[kCarrierPosition], count, from[kCarrierTemperature],
                          from[kCarrierPressure]))
            return false;
        // BuildCarrier has just written default fluids into these three arrays, so the real ones
        // must be copied after it.
        for (int a : {kCarrierApi, kCarrierGasDensity, kCarrierGor}) std::copy(from[a], from[a] + count, to[a]);
        return true;
    };
    if (!copyCarrier(step->top_, step->topCount_, copy->top_, &copy->topCount_) ||
        !copyCarrier(step->bottom_, step->bottomCount_, copy->bottom_, &copy->bottomCount_)) {
        // The destructor also frees a carrier that was finished before the other one failed.
        delete copy;
        return nullptr;
    }
    return copy;
}

// ---- SourceRockProperties --------------------------------------------------------------------------

SourceRockProperties::SourceRockProperties(int count, int* ok)
{
    if (ok) *ok = 0;
    const int n = count > 0 ? count : 0;
    kinetics_ = new (std::nothrow) Kinetics*[n > 0 ? n : 1]();
    kerogens_ = new (std::nothrow) KerogenProperty*[n > 0 ? n : 1]();
    compositions_ = new (std::nothrow) PetroleumsComposition*[n > 0 ? n : 1]();
    if (!kinetics_ || !kerogens_ || !compositions_) return;
    count_ = n;
    if (ok) *ok = 1;
}

// The kinetics objects belong to this record and are deleted. For kerogens and compositions only
// the pointer arrays are freed; the objects must be owned elsewhere and outlive their use here.
SourceRockProperties::~SourceRockProperties()
{
    for (int i = 0; kinetics_ && i < count_; i++) delete kinetics_[i];
    delete[] kinetics_;
    delete[] kerogens_;
    delete[] compositions_;
}

// Takes over the kinetics object, so one object must not be loaded into two cells or it would be
// deleted twice. For a cell outside the range nothing is taken, and the caller still owns it.
void SourceRockProperties::LoadSourceRockProperties(int cell, Kinetics* kinetics, KerogenProperty* kerogen,
                                                    PetroleumsComposition* composition)
{
    if (cell < 0 || cell >= count_) return;
    // Loading the same object again must not delete it, as the next line stores that pointer.
    if (kinetics_[cell] != kinetics) delete kinetics_[cell];
    kinetics_[cell] = kinetics;
    kerogens_[cell] = kerogen;
    compositions_[cell] = composition;
}

// ---- ReferenceScreeningdata ------------------------------------------------------------------------

ReferenceScreeningdata::ReferenceScreeningdata(int n, int* ok)
{
    if (ok) *ok = 0;
    for (double*& a : values_) {
        a = NewZeroed(n);
        if (!a) return;
    }
    n_ = n > 0 ? n : 0;
    if (ok) *ok = 1;
}

ReferenceScreeningdata::~ReferenceScreeningdata()
{
    for (double* a : values_) delete[] a;
}

// Leaves the initial reactive fraction alone; that value is loaded by its own method, once the
// initial hydrogen index is known.
void ReferenceScreeningdata::LoadReferenceScreeningdataAt(int node, double hi, double toc, double third,
                                                          double trRef)
{
    if (node < 0 || node >= n_) return;
    values_[kHydrogenIndex][node] = hi;
    values_[kToc][node] = toc;
    values_[kThird][node] = third;
    values_[kTrRef][node] = trRef;
}

// An index outside the record gives zeros, not an error, so callers cannot tell it from a node
// whose values are zero.
void ReferenceScreeningdata::GetReferenceScreeningdataAt(int node, double* hi, double* toc, double* third,
                                                         double* trRef) const
{
    const bool in = node >= 0 && node < n_;
    if (hi) *hi = in ? values_[kHydrogenIndex][node] : 0;
    if (toc) *toc = in ? values_[kToc][node] : 0;
    if (third) *third = in ? values_[kThird][node] : 0;
    if (trRef) *trRef = in ? values_[kTrRef][node] : 0;
}

// An index outside the record is ignored. Before the first load the value is zero, which
// GetTrueMassTransferRate turns into a rate of 0.
void ReferenceScreeningdata::LoadTheInitialMassFractionReactiveKerogen(int node, double v)
{
    if (node >= 0 && node < n_) values_[kInitialReactive][node] = v;
}

double ReferenceScreeningdata::GetTheInitialMassFractionReactiveKerogen(int node) const
{
    return node >= 0 && node < n_ ? values_[kInitialReactive][node] : 0;
}

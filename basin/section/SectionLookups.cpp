// Lookups of a built section: temperature, overburden stress and water pressure at any
// time and depth, interpolated in time between the slices around it; present-day
// profiles and their extremes; the vector normalisation of the diagnostics and the
// clearing of the call statistics.
#include "basin/section/Section.h"

#include "basin/source/SourceCarriers.h"
#include "foundation/collections/StringLists.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// The field at a depth in the column of a slice, given its deepest state. The column lookup
// goes on below the deepest formation along its last cells, as the simulators that step
// past the base need; the section has nothing there, so a depth below it finds nothing.
double ColumnField(Formation* state, double depth, int field)
{
    double top = 0, bottom = 0;
    state->GetFormationTopAndBottom(&top, &bottom);
    // A depth exactly at the base is still answered, because only a depth strictly below it is
    // turned away. The test has to come before the column lookups, which would go on answering
    // from the last cells.
    if (depth > bottom) return UNDEFINED_VALUE;
    // The field numbers come from FieldAt's cast of SectionField. GridField uses the same ones,
    // and they index the fields arrays filled by TakeTheLookupGrids, so the order temperature,
    // stress, water pressure must agree in all these places.
    switch (field) {
    case 0: return state->GetTempInColumnAt(depth);
    case 1: return state->GetOverBurdenStressInColumnAt(depth);
    default: return state->GetWaterPressureInColumnAt(depth);
    }
}

double GridField(const Formation* state, double depth, int field)
{
    switch (field) {
    case 0: return state->GetTemperature(depth);
    case 1: return state->GetOverburdenStress(depth);
    default: return state->GetWaterPressure(depth);
    }
}

// The present-day state whose top ≤ depth ≤ bottom, walking Above from `f`; null when none.
Formation* EnclosingAbove(Formation* f, double depth)
{
    // Both ends count as inside, so at a shared boundary the deeper formation wins: with 1000 to
    // 2000 lying over 2000 to 3000, depth 2000 gives the lower one.
    for (; f; f = f->GetTheNeighbourFormation(Above)) {
        double top = 0, bottom = 0;
        f->GetFormationTopAndBottom(&top, &bottom);
        if (top <= depth && depth <= bottom) return f;
    }
    return nullptr;
}

// Scales the values of up to three vectors together onto 0 to 1.
void NormalizeTogether(double* const* vectors, const int* sizes, int count)
{
    // The first vector seeds the extremes, so when it is null or empty the call ends here and the
    // other vectors keep their values.
    if (!vectors[0] || sizes[0] < 1) return;
    double low = vectors[0][0], high = vectors[0][0];
    // The extremes of every vector must be known before the second pass, which overwrites the
    // values in place. A null vector is passed over in both passes.
    for (int v = 0; v < count; v++)
        for (int i = 0; vectors[v] && i < sizes[v]; i++) {
            low = std::min(low, vectors[v][i]);
            high = std::max(high, vectors[v][i]);
        }
    for (int v = 0; v < count; v++)
        for (int i = 0; vectors[v] && i < sizes[v]; i++) {
            double& x = vectors[v][i];
            // With {2, 4} and {6} the common range is 2 to 6, giving {0, 0.5} and {1}. When all
            // values are equal there is no range to divide by: values already within 0 to 1 stay,
            // others become 0.
            if (high != low)
                x = (x - low) / (high - low);
            else if (x < 0 || x > 1)
                x = 0;
        }
}

} // namespace

// These containers index into one another, so they are emptied together. An empty slicesByTime_ is
// also the sign by which FieldAt falls back to walking the formations.
void Section::ForgetTheSliceIndex()
{
    slicesByTime_.clear();
    sliceTimes_.clear();
    lookupLayers_.clear();
    lookupBounds_.clear();
    lookupStates_.clear();
    lookupLayersOfSlice_.clear();
    sliceWalks_.clear();
}

namespace {

// How far YofX's rounding may carry a value interpolated between a (at t1) and b (at t2)
// beyond the two, for a time between them: a few ulps of the values and of the line's
// terms slope × time, taken ten thousand times over.
double InterpolationSlack(double a, double b, double t1, double t2)
{
    // The two times must differ, which the strictly increasing slice times ensure. For a = 1000 at
    // 20 and b = 1100 at 10 the slope is -10, and the slack is 1e-12 × (2100 + 3 × 10 × 30) =
    // 3e-9. The last term keeps it above zero when everything else is zero.
    const double slope = (a - b) / (t1 - t2);
    return 1e-12 * (std::fabs(a) + std::fabs(b) + 3 * std::fabs(slope) * (std::fabs(t1) + std::fabs(t2))) + 1e-300;
}

// std::lower_bound's answer over a sorted array (n > 0), its steps a fixed count of
// conditional moves: the halving over thousands of slice times mispredicts otherwise.
size_t FirstNotBelow(const double* values, size_t n, double x)
{
    // For {0, 5, 10, 20} and x = 7 the base stays at 0, since 10 is not below 7, then moves to 1,
    // since 5 is. The final test adds one and gives index 2. An x above all values gives n, and
    // one that is not a number gives 0.
    const double* base = values;
    while (n > 1) {
        const size_t half = n / 2;
        base = base[half] < x ? base + half : base;
        n -= half;
    }
    return static_cast<size_t>(base - values) + (*base < x ? 1 : 0);
}

} // namespace

// Builds the tables that let FieldAt find a slice pair by halving and its layer by a bounds test.
// Tops, bottoms and times are taken here once; a later change of them needs a new call, as
// TakeTheLookupGrids renews the grids alone.
void Section::IndexTheSlicesByTime()
{
    ForgetTheSliceIndex();
    for (Formation* s = bottomFormation_; s; s = s->GetTheNeighbourFormation(EarlierInTime)) {
        // Times have to grow strictly from the present day backwards, or the halving would go
        // astray. The negated test also refuses times that are not numbers. The whole index is
        // then dropped, and FieldAt walks the chain instead.
        if (!sliceTimes_.empty() && !(s->GetTime() > sliceTimes_.back())) {
            ForgetTheSliceIndex();
            return;
        }
        slicesByTime_.push_back(s);
        sliceTimes_.push_back(s->GetTime());
    }
    if (slicesByTime_.size() < 2) {
        ForgetTheSliceIndex();
        return;
    }
    // The layers of every pair, as GetEnclosingFormationsAndIntersectPositions pairs them.
    lookupLayersOfSlice_.assign(slicesByTime_.size() + 1, 0);
    // Every pair starts out marked for the formation walk, and the mark is removed once its two
    // columns are known to match in time.
    sliceWalks_.assign(slicesByTime_.size(), 1);
    for (size_t k = 1; k < slicesByTime_.size(); k++) {
        // The layers of pair k run from this entry up to entry k + 1. It is written before the
        // pair can be skipped, so a skipped pair gets an empty range and not a wrong one.
        lookupLayersOfSlice_[k] = lookupLayers_.size();
        Formation* older = slicesByTime_[k];
        Formation* later = older->GetTheNeighbourFormation(LaterInTime);
        const double t1 = sliceTimes_[k], t2 = sliceTimes_[k - 1];
        // The stored times t1 and t2 are used for this pair, so the later neighbour must belong to
        // slice k - 1. Otherwise the pair keeps its mark and is left to the walk.
        if (!later || later->GetTime() != t2) continue;
        sliceWalks_[k] = 0;
        // Both columns are climbed in step from their deepest states, and the pairing ends as soon
        // as either has no further formation above.
        for (Formation *f = older, *l = later; f && l;
             f = f->GetTheNeighbourFormation(Above), l = l->GetTheNeighbourFormation(Above)) {
            LookupLayer layer;
            f->GetFormationTopAndBottom(&layer.olderTop, &layer.olderBottom);
            l->GetFormationTopAndBottom(&layer.laterTop, &layer.laterBottom);
            // At any time between the slices the layer's top lies between its two tops and its
            // base between its two bases. Tops of 1000 and 1400 with bases of 1500 and 2000 thus
            // give bounds of 1000 to 2000. The slack keeps rounding from excluding a depth that
            // the exact test would accept.
            double low = std::min(layer.olderTop, layer.laterTop) -
                         InterpolationSlack(layer.olderTop, layer.laterTop, t1, t2);
            double high = std::max(layer.olderBottom, layer.laterBottom) +
                          InterpolationSlack(layer.olderBottom, layer.laterBottom, t1, t2);
            // A value that is not a finite number bounds nothing: the layer is always tested.
            const double ends[] = {layer.olderTop, layer.olderBottom, layer.laterTop, layer.laterBottom, low, high};
            for (double e : ends)
                if (!std::isfinite(e)) {
                    low = -HUGE_VAL;
                    high = HUGE_VAL;
                }
            // Bounds lie flat, with low at 2i and high at 2i + 1 for layer i. Bounds, layers and
            // states must be added together, since one index serves all three.
            lookupBounds_.push_back(low);
            lookupBounds_.push_back(high);
            lookupLayers_.push_back(layer);
            // The later state stored is the formation's own neighbour in time, not the partner l
            // from the climb, because the walk in FieldAt reads its values there too. It may be
            // null.
            lookupStates_.emplace_back(f, f->GetTheNeighbourFormation(LaterInTime));
        }
    }
    // The closing entry gives the last pair an end, so FieldAt can read entry k + 1 for every k.
    lookupLayersOfSlice_[slicesByTime_.size()] = lookupLayers_.size();
    TakeTheLookupGrids();
}

// Renews the grid arrays and node counts of all indexed layers. FieldAt calls it again whenever
// the grid generation has moved on since the one noted here, before it reads any of them.
void Section::TakeTheLookupGrids()
{
    lookupGridGeneration_ = Formation::GridGeneration();
    for (size_t i = 0; i < lookupLayers_.size(); i++) {
        LookupLayer& layer = lookupLayers_[i];
        const auto [older, later] = lookupStates_[i];
        older->GridArrays(&layer.olderGrid.positions, &layer.olderGrid.fields[0], &layer.olderGrid.fields[1],
                          &layer.olderGrid.fields[2], &layer.olderNodes);
        // Without a later state laterGrid is not filled here, so FieldAt must look at this flag
        // before it reads that grid.
        layer.hasLater = later != nullptr;
        if (later)
            later->GridArrays(&layer.laterGrid.positions, &layer.laterGrid.fields[0], &layer.laterGrid.fields[1],
                              &layer.laterGrid.fields[2], &layer.laterNodes);
    }
}

// A slice's own time is read from that slice's column. Between two slices the depth is placed in
// both states of its layer, and the two values are interpolated in time. The index and the walk
// further down are two routes to the same answer, so a change to one must be made in the other.
double Section::FieldAt(double time, double depth, SectionField which)
{
    const int field = static_cast<int>(which);
    Formation* younger = bottomFormation_;
    Formation* older = younger ? younger->GetTheNeighbourFormation(EarlierInTime) : nullptr;
    // At least two slices are needed; with a single one even its own time finds nothing.
    if (!older) return UNDEFINED_VALUE;
    double tY = younger->GetTime(), tO = older->GetTime();
    // The index serves only while its youngest slice is still the section's bottom formation;
    // otherwise the walk below answers.
    if (!slicesByTime_.empty() && slicesByTime_.front() == bottomFormation_) {
        // The walk's answers, found by halving: a slice's own time reads that slice, a time
        // outside the slices (or not a number) the oldest slice, any other the pair around it.
        const size_t k = FirstNotBelow(sliceTimes_.data(), sliceTimes_.size(), time);
        if (k < sliceTimes_.size() && sliceTimes_[k] == time) return ColumnField(slicesByTime_[k], depth, field);
        if (k == 0 || k == sliceTimes_.size()) return ColumnField(slicesByTime_.back(), depth, field);
        // With slice times 0, 10 and 20, a time of 15 gives k = 2: the older slice is the one at
        // 20, and tY is 10. Here k is at least 1, so k - 1 is valid. These assignments also
        // prepare the walk for a marked pair.
        older = slicesByTime_[k];
        tY = sliceTimes_[k - 1];
        tO = sliceTimes_[k];
        if (!sliceWalks_[k]) {
            // The walk's layer, testing only those whose bounds hold the depth.
            if (lookupGridGeneration_ != Formation::GridGeneration()) TakeTheLookupGrids();
            const double* bounds = lookupBounds_.data();
            for (size_t i = lookupLayersOfSlice_[k], end = lookupLayersOfSlice_[k + 1]; i < end; i++) {
                // This cheap test only rules layers out; EnclosesAtTime decides. Layers run from
                // the deepest upwards, so on a shared boundary the deeper one is found first.
                if (depth < bounds[2 * i] || depth > bounds[2 * i + 1]) continue;
                const LookupLayer& layer = lookupLayers_[i];
                double zO = 0, zY = 0;
                if (!Formation::EnclosesAtTime(tO, tY, time, depth, layer.olderTop, layer.olderBottom, layer.laterTop,
                                               layer.laterBottom, &zO, &zY))
                    continue;
                // The search ends here and does not try the layers above, just as the walk gives
                // up when the enclosing formation has no later state.
                if (!layer.hasLater) return UNDEFINED_VALUE;
                const double later =
                    Formation::GridValue(layer.laterGrid.positions, layer.laterGrid.fields[field], layer.laterNodes, zY);
                const double here =
                    Formation::GridValue(layer.olderGrid.positions, layer.olderGrid.fields[field], layer.olderNodes, zO);
                // A value of 80 at tY = 10 and 60 at tO = 20 gives 70 at time 15.
                return YofX(tY, later, tO, here, time);
            }
            return UNDEFINED_VALUE;
        }
    }
    if (time == tY) return ColumnField(younger, depth, field);
    if (time == tO) return ColumnField(older, depth, field);
    // Steps the pair back one slice at a time. A pair already set by the index satisfies the
    // condition at once. A time younger than the first slice, or not a number, never does, so the
    // loop runs on to the oldest slice and answers from there.
    while (!(tY <= time && time <= tO)) {
        Formation* earlier = older->GetTheNeighbourFormation(EarlierInTime);
        if (!earlier) return ColumnField(older, depth, field);
        older = earlier;
        tY = tO;
        tO = older->GetTime();
        if (time == tO) return ColumnField(older, depth, field);
    }
    double zO = 0, zY = 0;
    Formation* enclosing = older->GetEnclosingFormationsAndIntersectPositions(time, depth, &zO, &zY);
    Formation* later = enclosing ? enclosing->GetTheNeighbourFormation(LaterInTime) : nullptr;
    if (!later) return UNDEFINED_VALUE;
    return YofX(tY, GridField(later, zY, field), tO, GridField(enclosing, zO, field), time);
}

double Section::GetTemperature(double time, double depth)
{
    return FieldAt(time, depth, SectionField::Temperature);
}

double Section::GetOverBurdenStressFromFormationGrid(double time, double depth)
{
    return FieldAt(time, depth, SectionField::Stress);
}

double Section::GetWaterPressure(double time, double depth)
{
    return FieldAt(time, depth, SectionField::WaterPressure);
}

// Only f and the formations above it are searched. A depth outside them gives -273.15, absolute
// zero in Celsius, and not the UNDEFINED_VALUE of the lookups by time.
double Section::GetTemperatureInThisColumn(Formation* f, double depth)
{
    Formation* e = EnclosingAbove(f, depth);
    return e ? e->GetTemperature(depth) : -273.15;
}

double Section::GetTemperaturePresentDay(double depth) const
{
    return GetTemperatureInThisColumn(bottomFormation_, depth);
}

// A depth that no present-day formation encloses gives -1, which callers must tell apart from a
// reflectance.
double Section::GetReflectancePresentDay(double depth) const
{
    Formation* e = EnclosingAbove(bottomFormation_, depth);
    return e ? e->GetVitriniteReflectance(depth) : -1;
}

void Section::GetMinMaxTemperaturePresentDay(double* minimum, double* maximum) const
{
    PresentDayExtremes(&Formation::GetTempArr, minimum, maximum);
}

void Section::GetMinMaxReflectancePresentDay(double* minimum, double* maximum) const
{
    PresentDayExtremes(&Formation::GetReflectanceArr, minimum, maximum);
}

// The member pointer picks the cell array, so temperature and reflectance share one loop. When no
// values are found the minimum comes back as 1e32 and the maximum as -1e32, a minimum above the
// maximum. Cells that are not numbers leave both unchanged.
void Section::PresentDayExtremes(double* (Formation::*cells)(int*), double* minimum, double* maximum) const
{
    double low = 1e32, high = -1e32;
    for (Formation* f = topFormation_; f; f = f->GetTheNeighbourFormation(Below)) {
        int n = 0;
        const double* values = (f->*cells)(&n);
        for (int j = 0; values && j < n; j++) {
            low = std::min(low, values[j]);
            high = std::max(high, values[j]);
        }
    }
    if (minimum) *minimum = low;
    if (maximum) *maximum = high;
}

void Section::SectionCallStatistics()
{
    if (statistics_) statistics_->ClearHits();
}

void Section::NormalizeVector(double* a, int n)
{
    double* vectors[] = {a};
    const int sizes[] = {n};
    NormalizeTogether(vectors, sizes, 1);
}

// Both vectors share one scale, so their values stay comparable with each other; separate calls
// would stretch each over its own range.
void Section::NormalizeVector(double* a, int n, double* b, int m)
{
    double* vectors[] = {a, b};
    const int sizes[] = {n, m};
    NormalizeTogether(vectors, sizes, 2);
}

void Section::NormalizeVector(double* a, int n, double* b, int m, double* c, int k)
{
    double* vectors[] = {a, b, c};
    const int sizes[] = {n, m, k};
    NormalizeTogether(vectors, sizes, 3);
}

// ---- Translations for the active source rock --------------------------------------------------------

void Section::TranslateSourceTimeAndIndexToInternal(int index, double time, int* internalIndex,
                                                    double* internalTime) const
{
    const bool fromExpulsion = timeReference_ == TimeReferenceExpulsion;
    // With a reference time of 100, an external 30 becomes an internal 70. The subtraction is its
    // own inverse, so the translation to external uses the same expression, while the index shift
    // changes sign.
    if (internalTime) *internalTime = fromExpulsion ? expulsionReferenceTime_ - time : time;
    if (internalIndex) *internalIndex = fromExpulsion ? index + expulsionStartIndex_ : index;
}

int Section::TranslateSourceTimeAndIndexToExternal(int index, double time, int* externalIndex,
                                                   double* externalTime) const
{
    const bool fromExpulsion = timeReference_ == TimeReferenceExpulsion;
    const int external = fromExpulsion ? index - expulsionStartIndex_ : index;
    if (externalTime) *externalTime = fromExpulsion ? expulsionReferenceTime_ - time : time;
    if (externalIndex) *externalIndex = external;
    return external;
}

int Section::TranslateTimeToGridIndex(double time) const
{
    const int a = activeSourceRock_;
    if (a < 0 || a >= kSectionSourceRocks) return 0;
    // Takes the first grid whose source time is not above the given one, which relies on grids
    // stored from the oldest on. Times 50, 40 and 30 with a time of 45 give index 1. If none
    // qualifies, the answer is the grid count, which is not a valid index.
    for (int k = 0; k < sourceGridCounts_[a]; k++) {
        double t = 0;
        sourceGrids_[a][k]->GetSourceTime(&t);
        if (t <= time) return k;
    }
    return sourceGridCounts_[a];
}

// Returns 2 when the time lies between two grids, 1 when it matches one, and 0 when neither holds.
// On 0 the indices and grid times are not written, though internalTime already is.
int Section::TranslateTimeToGridIndices(double time, int* lower, int* upper, double* lowerTime, double* upperTime,
                                        double* internalTime)
{
    if (timeReference_ == TimeReferenceExpulsion) time = expulsionReferenceTime_ - time;
    if (internalTime) *internalTime = time;
    const int a = activeSourceRock_;
    if (a < 0 || a >= kSectionSourceRocks) return 0;
    auto timeOf = [this, a](int k) {
        double t = 0;
        if (k >= 0 && k < sourceGridCounts_[a]) sourceGrids_[a][k]->GetSourceTime(&t);
        return t;
    };
    // An upper index of -1 stands for an exact match, where the upper time is given as 0.
    auto answer = [&](int lo, int up) {
        if (lower) *lower = lo;
        if (upper) *upper = up;
        if (lowerTime) *lowerTime = timeOf(lo);
        if (upperTime) *upperTime = up < 0 ? 0 : timeOf(up);
        return up < 0 ? 1 : 2;
    };
    if (time == lastSourceTime_) return answer(lastLowerIndex_, lastUpperIndex_);
    for (int k = 0; k < sourceGridCounts_[a]; k++) {
        const double t = timeOf(k);
        int lo = 0, up = 0;
        // For grid times 50, 40 and 30 and a tolerance below 5, a time of 45 passes over grid 0
        // and stops at grid 1, giving lower 0 and upper 1. The lower index therefore carries the
        // older time. A time beyond the first grid's has no grid before it and gives 0.
        if (std::fabs(time - t) < timeTolerance_) {
            lo = k;
            up = -1;
        } else if (time > t) {
            if (k == 0) return 0;
            lo = k - 1;
            up = k;
        } else {
            continue;
        }
        lastSourceTime_ = time;
        lastLowerIndex_ = lo;
        lastUpperIndex_ = up;
        return answer(lo, up);
    }
    return 0;
}

int Section::TranslateGridNumberingToInternal(int node) const
{
    // Reversed numbering counts from the far end: with 10 nodes and offset 1, node 1 becomes 9 and
    // node 10 becomes 0. This needs the node count of the first grid, hence -1 when there is none.
    // Forward numbering needs no grid.
    if (numberingDirection_ != NumberingReversed) return node - numberingOffset_;
    const int a = activeSourceRock_;
    if (a < 0 || a >= kSectionSourceRocks || sourceGridCounts_[a] < 1) return -1;
    return sourceGrids_[a][0]->GetNumberOfGridNodes() + numberingOffset_ - node - 1;
}

int Section::TranslatePositionToIndex(int step, double position) const
{
    const int a = activeSourceRock_;
    if (a < 0 || a >= kSectionSourceRocks || step < 0 || step >= sourceGridCounts_[a]) return 0;
    SourceCarriers* grid = sourceGrids_[a][step];
    const int n = grid->GetNumberOfGridNodes();
    const double d = std::fabs(position - grid->GetGridPos(0));
    for (int j = 1; j < n; j++)
        if (std::fabs(position - grid->GetGridPos(j)) > d) return j - 1;
    return n;
}

namespace {

// The relative position of z between a top and a thickness interpolated in time between
// two grids, found again in each grid's own span.
void SamePlaceInTwoSpans(double z, double time, double olderTime, double olderTop, double olderThickness,
                         double youngerTime, double youngerTop, double youngerThickness, double* zOlder,
                         double* zYounger)
{
    // Take an older span of 1000 with thickness 100 at time 20, and a younger of 2000 with
    // thickness 200 at time 10. At time 15 the top is 1500 and the thickness 150, so z = 1575 lies
    // halfway, at 1050 in the older and 2100 in the younger.
    const double top = YofX(olderTime, olderTop, youngerTime, youngerTop, time);
    const double thickness = YofX(olderTime, olderThickness, youngerTime, youngerThickness, time);
    // A span of no thickness places z at both tops. The fraction is not limited to 0 to 1, so a z
    // outside the span lands outside both grids' spans as well.
    const double f = thickness != 0 ? (z - top) / thickness : 0;
    if (zOlder) *zOlder = olderTop + f * olderThickness;
    if (zYounger) *zYounger = youngerTop + f * youngerThickness;
}

} // namespace

void Section::GetPositionsInTheTwoSources(double z, double time, SourceCarriers* older, SourceCarriers* younger,
                                          double* zOlder, double* zYounger)
{
    // With either grid missing, the two results keep whatever the caller had put in them.
    if (!older || !younger) return;
    double t1 = 0, top1 = 0, bottom1 = 0, t2 = 0, top2 = 0, bottom2 = 0;
    older->GetSourcePosition(&t1, &top1, &bottom1);
    younger->GetSourcePosition(&t2, &top2, &bottom2);
    SamePlaceInTwoSpans(z, time, t1, top1, bottom1 - top1, t2, top2, bottom2 - top2, zOlder, zYounger);
}

// The carrier above spans its thickness above the source top, the one below its thickness
// below the source base.
static void PlaceInTwoCarriers(double z, double time, SourceCarriers* older, SourceCarriers* younger, bool above,
                               double* zOlder, double* zYounger)
{
    if (!older || !younger) return;
    double t[2] = {}, top[2] = {}, bottom[2] = {}, thickAbove[2] = {}, thickBelow[2] = {}, start[2] = {}, span[2] = {};
    SourceCarriers* grids[2] = {older, younger};
    for (int i = 0; i < 2; i++) {
        grids[i]->GetSourcePosition(&t[i], &top[i], &bottom[i]);
        grids[i]->GetCarrierThicknesses(&thickAbove[i], &thickBelow[i]);
        // For a source from 2000 to 2100 with carriers of 30 above and 50 below, the upper carrier
        // starts at 1970 and spans 30, and the lower starts at 2100 and spans 50.
        start[i] = above ? top[i] - thickAbove[i] : bottom[i];
        span[i] = above ? thickAbove[i] : thickBelow[i];
    }
    SamePlaceInTwoSpans(z, time, t[0], start[0], span[0], t[1], start[1], span[1], zOlder, zYounger);
}

void Section::GetPositionsInTheTwoTopCarriers(double z, double time, SourceCarriers* older, SourceCarriers* younger,
                                              double* zOlder, double* zYounger)
{
    PlaceInTwoCarriers(z, time, older, younger, true, zOlder, zYounger);
}

void Section::GetPositionsInTheTwoBotCarriers(double z, double time, SourceCarriers* older, SourceCarriers* younger,
                                              double* zOlder, double* zYounger)
{
    PlaceInTwoCarriers(z, time, older, younger, false, zOlder, zYounger);
}

// Both values stay in force until the next call and decide how TranslateGridNumberingToInternal
// reads a node number.
void Section::SourceGridNumbering(FormationMnemonics mode, int offset)
{
    Handshake_Counter("SourceGridNumbering", offset, 0);
    numberingDirection_ = mode;
    numberingOffset_ = offset;
}

// From here on the source translations count times back from expulsionReferenceTime_, and those
// that take an index also shift it by expulsionStartIndex_.
void Section::SourceSetExpulsionTimeAsReference()
{
    Handshake_Counter("SourceSetExpulsionTimeAsReference", 0, 0);
    timeReference_ = TimeReferenceExpulsion;
}

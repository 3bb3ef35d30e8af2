// Decompaction and time refinement of the burial history. Every earlier state of a
// formation is decompacted from its deepest burial (compaction does not reverse); then
// refinement slices are inserted where the top layer's thickness changes too much between
// two slices, at the time points of the boundary histories, and wherever two states of the
// bottom formation lie further apart than the maximum time step.
#include "basin/section/Section.h"

#include "basin/data/BoundaryHistories.h"
#include "foundation/log/ErrorLog.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace {

// Refinement slices a section takes at most: as many as a source rock may store steps.
// A history that would need more (a thickness error that can never be met) ends its
// refinement with an error instead of growing without bound.
constexpr int kMostRefinementSlices = 20000;

void RefinedTopBottom(const Formation* f, double* top, double* bottom)
{
    f->GetFormationTopAndBottom(top, bottom);
}

double RefinedBottom(const Formation* f)
{
    double top = 0, bottom = 0;
    f->GetFormationTopAndBottom(&top, &bottom);
    return bottom;
}

// The states below `f` in its slice keep their thicknesses under f's bottom.
void RestackBelowState(Formation* f)
{
    // The running depth starts at f's bottom. A layer's old thickness is read before its top and
    // bottom are overwritten, so the whole stack moves without changing any thickness.
    double depth = RefinedBottom(f);
    for (Formation* g = f->GetTheNeighbourFormation(Below); g; g = g->GetTheNeighbourFormation(Below)) {
        double top = 0, bottom = 0;
        RefinedTopBottom(g, &top, &bottom);
        g->SetFormationTopAndBottom(depth, depth + (bottom - top));
        depth += bottom - top;
    }
}

// Logs the message and answers -1, so that a failed check in BuildRefinementSlice can report and
// leave in one return statement.
int RefinementFault(const char* message)
{
    SendCharMessage(message);
    return -1;
}

} // namespace

// ---- Decompaction ----------------------------------------------------------------------------------

int Section::CreateInitialDecompactedGeoHistory()
{
    for (int i = 0; i < insertedCount_; i++) insertedBuilt_[i] = 0;
    // DecompactEroded marks its package as built before anything else, so a pass takes at least
    // one package out of the search. A negative index ends the loop.
    for (int widest = WidestUnbuiltPackage(); widest >= 0; widest = WidestUnbuiltPackage())
        if (!DecompactEroded(widest, -1)) return 0;
    return DecompactInsertedSection(topFormation_);
}

// Decompacts package i when parent is -1, the value its caller here passes. Packages whose span
// lies within it are marked as built too, so the widest-first search does not hand them out again.
int Section::DecompactEroded(int i, int parent)
{
    insertedBuilt_[i] = 1;
    // A package within this one has failed the assembly already; it is not decompacted.
    for (int j = 0; j < insertedCount_; j++)
        if (!insertedBuilt_[j] && SpanWithin(j, i)) insertedBuilt_[j] = 1;
    return parent == -1 ? DecompactAgainstMainProfile(i) : 0;
}

// Answers 0, which stops the whole decompaction, unless the bottom formation has a state at the
// package's end time and that state leads to one at its start time.
int Section::DecompactAgainstMainProfile(int i)
{
    double start = 0, end = 0, reference = 0;
    SpanOf(i, &start, &end, &reference);
    Formation* younger = StateAtTime(bottomFormation_, end);
    if (!younger || !StateAtTime(younger, start)) return 0;
    return DecompactInsertedSection(inserted_[i]->GetBaseOfSectionAtReferenceBurial());
}

// Works from the top layer of the column down, and for one layer back through its earlier states.
// The order matters: decompacting an upper layer shifts those below it in the same slice, so a
// layer is reached after the layers above it have their new thicknesses.
int Section::DecompactInsertedSection(Formation* column)
{
    char name[kFormationNameSize];
    for (Formation* x = GetTopFormation(column); x; x = x->GetTheNeighbourFormation(Below)) {
        // Done inside the loop, once the layers above have been decompacted and have moved this
        // one, and before the deepest positions are read below.
        x->SetDeepestPositionOfTopThroughTime();
        const double deepest = x->GetDeepestPositionOfTop();
        double top = 0, bottom = 0;
        RefinedTopBottom(x, &top, &bottom);
        const double thickness = bottom - top;
        for (Formation* y = x->GetTheNeighbourFormation(EarlierInTime); y; y = y->GetTheNeighbourFormation(EarlierInTime)) {
            const double p = y->GetDeepestPositionOfTop();
            double yTop = 0, yBottom = 0;
            RefinedTopBottom(y, &yTop, &yBottom);
            // A state that has been buried as deep as x keeps its thickness, and so does one of
            // 0.001 or less, which holds nothing worth solving for. The negated tests also skip a
            // NaN.
            if (!(deepest > p) || !(std::fabs(yBottom - yTop) > 0.001)) continue;
            const double z = y->DecompactedThicknessNew(p, deepest, thickness);
            // The answer is a base depth for a top at p, with -10000 standing for no convergence.
            if (z == -10000 || !std::isfinite(z)) {
                // The layer keeps its thickness rather than take a depth that is no depth.
                y->GetFormationName(name);
                SendCharMessage("Decompaction did not converge: ");
                SendCharMessage(name);
                SendCharMessage(" at ", y->GetTime());
                SendCharMessage("#");
                continue;
            }
            // Only the thickness z - p is taken over, not the depth z. With p = 500, z = 620 and a
            // present top of 480, the layer becomes 480 to 600.
            y->SetFormationTopAndBottom(yTop, yTop + (z - p));
            RestackBelowState(y);
        }
    }
    return 1;
}

// ---- Time refinement -------------------------------------------------------------------------------

Formation* Section::OlderSliceTop(Formation* youngerTop)
{
    Formation* base = GetBottomFormation(youngerTop);
    Formation* earlier = base ? base->GetTheNeighbourFormation(EarlierInTime) : nullptr;
    Formation* older = GetTopFormation(earlier);
    if (older && (older->GetFormationStamp() == StampInsertedStart || older->GetFormationStamp() == StampInsertedEnd))
        older = older->GetTheNeighbourFormation(Below);
    return older;
}

// Answers 1 when the time steps are fine enough, 0 when the bottom formation has no earlier state,
// and a negative value when a refinement fails.
int Section::EnshureRequiredResolution(double maxThicknessError, double maxTimeStep)
{
    // A pass does not look at the two halves of a gap it has just split, so passes repeat until
    // one inserts nothing.
    for (;;) {
        const int inserted = InsertSubsectionsIfRequired(maxThicknessError);
        if (inserted < 0) return inserted;
        if (inserted == 0) break;
    }
    BoundaryHistory* histories[] = {waterDepthHistory_, heatFluxHistory_, surfaceTemperatureHistory_};
    for (BoundaryHistory* history : histories) {
        if (!history) continue;
        for (int i = 0; i < history->GetNumParDefined(); i++) InsertSubsectionsIfOtherDataRequire(history->GetTimeNumber(i));
    }
    if (!bottomFormation_ || !bottomFormation_->GetTheNeighbourFormation(EarlierInTime)) return 0;
    // Walks until one inserts nothing: a gap split early in a walk is looked at again even
    // when the walk's last gaps needed nothing.
    for (;;) {
        bool inserted = false;
        Formation* next = nullptr;
        // The next state is fetched before the insertion, so the walk steps over a new slice. With
        // a maximum step of 0.25 and a gap of 1, the first walk inserts 0.5, the second 0.25 and
        // 0.75, and the third finds nothing to do.
        for (Formation* s = bottomFormation_; s && (next = s->GetTheNeighbourFormation(EarlierInTime)); s = next) {
            if (next->GetTime() - s->GetTime() <= maxTimeStep) continue;
            const int result = InsertSubsectionsIfOtherDataRequire(0.5 * (s->GetTime() + next->GetTime()));
            if (result < 0) return result;
            // A gap that could not be split answers 0 and does not count, otherwise the outer loop
            // would walk for ever.
            if (result > 0) inserted = true;
        }
        if (!inserted) return 1;
    }
}

// Offers the gaps between neighbouring slices for halving and answers how many were split. The
// time of -1 selects the midpoint and makes the thickness error decide.
int Section::InsertSubsectionsIfRequired(double maxThicknessError)
{
    int sum = 0;
    Formation* younger = topFormation_;
    for (Formation* older = OlderSliceTop(younger); younger && older; younger = older, older = OlderSliceTop(younger)) {
        if (younger->GetFormationStamp() == StampLaterState || older->GetFormationStamp() == StampLaterState) continue;
        const int result = InsertNewSubsectionIfTooBigError(younger, older, maxThicknessError, -1);
        if (result < 0) return result;
        sum += result;
    }
    return sum;
}

// Inserts a slice at the given time in a gap that holds it, whatever the thickness error. The time
// must lie more than the tolerance inside the gap, so one that already has a slice gives 0.
int Section::InsertSubsectionsIfOtherDataRequire(double time)
{
    int sum = 0;
    Formation* younger = topFormation_;
    for (Formation* older = OlderSliceTop(younger); younger && older; younger = older, older = OlderSliceTop(younger)) {
        if (!(younger->GetTime() < time - timeTolerance_ && older->GetTime() > time + timeTolerance_)) continue;
        if (younger->GetFormationStamp() == StampLaterState || older->GetFormationStamp() == StampLaterState) continue;
        const int result = InsertNewSubsectionIfTooBigError(younger, older, -1, time);
        if (result < 0) return result;
        sum += result;
    }
    return sum;
}

int Section::InsertNewSubsectionIfTooBigError(Formation* youngerTop, Formation* olderTop, double maxThicknessError,
                                              double time)
{
    return BuildRefinementSlice(youngerTop, olderTop, maxThicknessError, time, false);
}

// Forces a slice at a time under the atTime rules of BuildRefinementSlice: the top layer's age
// need not start at the slice's time, and a thickness that fails the straight-line check is logged
// without stopping the build.
int Section::InsertNewSubsectionAtTime(Formation* youngerTop, Formation* olderTop, double time)
{
    return BuildRefinementSlice(youngerTop, olderTop, -1, time, true);
}

// Answers 1 for an inserted slice, 0 when none is needed and -1 on failure. A positive time is
// used as it is; otherwise the slice goes halfway and is kept only if the thickness error asks for
// it.
int Section::BuildRefinementSlice(Formation* youngerTop, Formation* olderTop, double maxThicknessError, double time,
                                  bool atTime)
{
    if (!youngerTop || !olderTop) return -1;
    const double t1 = youngerTop->GetTime(), t2 = olderTop->GetTime();
    double a1 = 0, a2 = 0, yTop = 0, yBottom = 0, yOldTop = 0, yOldBottom = 0, oTop = 0, oBottom = 0;
    youngerTop->GetFormationAgeTopAndBottom(&a1, &a2);
    RefinedTopBottom(youngerTop, &yTop, &yBottom);
    youngerTop->GetFormationOldTopAndBottom(&yOldTop, &yOldBottom);
    RefinedTopBottom(olderTop, &oTop, &oBottom);
    if (!atTime && t1 != a1) {
        SendValueMessage(t1 - a1);
        return RefinementFault("Time err zzz#");
    }
    // The age span divides the solid height below, so it must not be zero.
    if (a2 - a1 == 0) return RefinementFault(atTime ? "BUG2#" : "BUG2w#");
    // Bottoms are used as thicknesses from here on, which holds only while the top layers start at
    // depth 0.
    if (yTop != 0) return RefinementFault(atTime ? "BUG1#" : "BUG16#");
    if (oTop != 0) return RefinementFault(atTime ? "BUG3#" : "BUG38#");
    if (yOldTop != 0) return RefinementFault(atTime ? "BUG4#" : "BUG46#");
    // Halfway between two slices that are one time already there is nothing to refine.
    if (!(time > 0) && !(t2 - t1 > 2 * timeTolerance_)) return 0;
    if (refinementSlices_ >= kMostRefinementSlices) {
        SendCharMessage("Too many refinement slices (at most 20000)#");
        return -1;
    }

    const double t = time > 0 ? time : t1 + (t2 - t1) * 0.5;
    // The solids already deposited at t, taking a constant rate over the layer's ages. For ages 0
    // to 10 and t = 4, that is 6/10 of them.
    const double solid = youngerTop->TopLayerSolidHeight() * (a2 - t) / (a2 - a1);
    const int olderStamp = olderTop->GetFormationStamp();
    // With b = 0 the straight line runs down to no thickness at t2. The older top's bottom is used
    // when its stamp marks it as a point to interpolate to.
    const double b = olderStamp == (atTime ? StampAsRead : StampInsertedSubsection) ? oBottom : 0;
    const double interpolatedBottom = YofX(t1, yBottom, t2, b, t);
    const double interpolatedOldBottom = YofX(a1, yOldBottom, a2, 0, t);

    // The slice is built apart and joins the history, and the section, only when whole.
    std::vector<std::unique_ptr<Formation>> slice;
    slice.emplace_back(new (std::nothrow) Formation(lithologies_));
    Formation* k = slice.back().get();
    if (!k) return -1;
    double ageTop = 0, ageBase = 0;
    k->SetChildParameters(t, a2, youngerTop->GetChildParameters(&ageTop, &ageBase));
    k->SetTime(t);
    k->StampFormation(StampInsertedSubsection);
    const double thickness = k->TopLayerThickness(solid);
    // Shallower rock is less compacted, so the layer holding these solids should be thicker than
    // the straight line between the two slices gives.
    if (interpolatedBottom >= thickness) {
        SendValueMessage(interpolatedBottom - thickness);
        if (!atTime) return RefinementFault(" Oops 2 r asasas#");
        SendCharMessage("   Oops Non deposition innac#");
    }
    // The gap between the two thicknesses is the error. With 60 against an interpolated 50 it is
    // 10, so a limit of 25 answers 0 and the unfinished state is freed with the vector.
    if (!atTime && !(time > 0) && maxThicknessError > thickness - interpolatedBottom) return 0;
    k->SetFormationTopAndBottom(0, thickness);
    k->SetFormationOldTopAndBottom(0, interpolatedOldBottom);

    Formation* above = k;
    // The old positions of the lower layers rise by what the top layer's old bottom loses: from
    // 100 to 60 gives a shift of 40.
    const double shift = yOldBottom - interpolatedOldBottom;
    for (Formation* f = youngerTop->GetTheNeighbourFormation(Below); f; f = f->GetTheNeighbourFormation(Below)) {
        Formation* earlier = f->GetTheNeighbourFormation(EarlierInTime);
        if (!earlier) return -1;
        slice.emplace_back(new (std::nothrow) Formation(lithologies_));
        Formation* n = slice.back().get();
        if (!n) return -1;
        double fTop = 0, fBottom = 0, fOldTop = 0, fOldBottom = 0;
        RefinedTopBottom(f, &fTop, &fBottom);
        f->GetFormationOldTopAndBottom(&fOldTop, &fOldBottom);
        n->SetChildParameters(0, 0, f->GetChildParameters(&ageTop, &ageBase));
        // The layers below were complete at t, so they take back the full ages that
        // GetChildParameters has just filled in, in place of the zeros passed above.
        n->SetFormationAgeTopAndBottom(ageTop, ageBase);
        n->SetTime(t);
        n->StampFormation(StampInsertedSubsection);
        const double top = RefinedBottom(above);
        n->SetFormationTopAndBottom(top, YofX(t1, fBottom, t2, RefinedBottom(earlier), t));
        n->SetFormationOldTopAndBottom(fOldTop - shift, fOldBottom - shift);
        if (atTime) {
            if (!n->DecompactTheFormation(fTop, fBottom)) return -1;
        } else {
            // Burial does not reverse compaction, so the deepest top is the deeper of the earlier
            // state's and the present one: 800 and 950 give 950.
            n->SetDeepestPositionOfTop(std::max(earlier->GetDeepestPositionOfTop(), top));
            const double deepest = f->GetDeepestPositionOfTop();
            // The reference is the younger state placed at its deepest burial with its own
            // thickness: a deepest top of 1200 and a thickness of 100 give 1200 to 1300.
            if (!n->DecompactTheFormation(deepest, deepest + (fBottom - fTop))) return -1;
        }
        above->AttachFormation(n, Below);
        above = n;
    }
    // Ownership passes to the section here, after the last step that can return early.
    for (auto& state : slice) Own(state.release());
    refinementSlices_++;
    InsertTheNewSubsection(youngerTop, olderTop, k);
    return 1;
}

// Links the new slice between its neighbours in time, layer by layer from the top down.
void Section::InsertTheNewSubsection(Formation* youngerTop, Formation* olderTop, Formation* newTop)
{
    ForgetTheSliceIndex();
    // OlderSliceTop may have passed over a package's marker layer; this steps back up to it so
    // that the links start at the slice's real top.
    Formation* o = olderTop->GetTheNeighbourFormation(Above) ? olderTop->GetTheNeighbourFormation(Above) : olderTop;
    Formation* older = o;
    // Tested before youngerTop is attached to newTop, which gives it an earlier state. If the top
    // layer has none, the older slice starts one layer lower: A, B over time against B pairs the
    // new B, not the new A, with the old B.
    if (youngerTop->GetTheNeighbourFormation(EarlierInTime)) {
        newTop->AttachFormation(o, EarlierInTime);
        older = o->GetTheNeighbourFormation(Below);
    }
    youngerTop->AttachFormation(newTop, EarlierInTime);
    Formation* younger = youngerTop->GetTheNeighbourFormation(Below);
    for (Formation* n = newTop->GetTheNeighbourFormation(Below); n; n = n->GetTheNeighbourFormation(Below)) {
        if (younger) {
            younger->AttachFormation(n, EarlierInTime);
            younger = younger->GetTheNeighbourFormation(Below);
        }
        if (older) {
            n->AttachFormation(older, EarlierInTime);
            older = older->GetTheNeighbourFormation(Below);
        }
    }
    youngerTop->SetRefinementMark(1);
    o->SetRefinementMark(1);
}

// How far c's bottom lies above the straight line from a to b. Bottoms of 1000 at time 0 and 800
// at time 10 give 900 at time 5, so a c of 880 answers 20.
double Section::MeasuredDifference(Formation* a, Formation* b, Formation* c)
{
    return YofX(a->GetTime(), GetBottomOfSubsection(a), b->GetTime(), GetBottomOfSubsection(b), c->GetTime()) -
           GetBottomOfSubsection(c);
}

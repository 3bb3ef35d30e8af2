// The non-decompacted burial history: going back in time, formations are taken off the
// top of the column at the ages of the file, and what remains is restacked from the
// surface with its present thicknesses. Eroded packages get a history of their own
// (deposition, deepest burial, erosion) and are sewn into the main history at the hiatus
// they fill. Failures here are silent; the pipeline names the step that failed.
#include "basin/section/Section.h"

#include "numerics/geometry/LinePlaneGeometry.h"

#include <cmath>
#include <new>

namespace {

// Ages count back from the present: the top of a formation carries the smaller age and its base
// the larger one.
double StateTopAge(const Formation* f)
{
    double top = 0, base = 0;
    f->GetFormationAgeTopAndBottom(&top, &base);
    return top;
}

double StateBaseAge(const Formation* f)
{
    double top = 0, base = 0;
    f->GetFormationAgeTopAndBottom(&top, &base);
    return base;
}

double StateThickness(const Formation* f)
{
    double top = 0, bottom = 0;
    f->GetFormationTopAndBottom(&top, &bottom);
    return bottom - top;
}

} // namespace

// Copies the column from the given formation downward and links each original to its copy as its
// earlier state. With restack, the copies are piled up again from depth 0 with their thicknesses
// kept: formations at 100-250 and 250-400 become 0-150 and 150-300. Formations above the starting
// one get no earlier link, and this is how a formation drops out of the history.
Formation* Section::CopySlice(Formation* from, double time, FormationMnemonics stamp, bool restack)
{
    Formation* top = nullptr;
    Formation* above = nullptr;
    double depth = 0;
    for (Formation* f = from; f; f = f->GetTheNeighbourFormation(Below)) {
        Formation* copy = Own(new (std::nothrow) Formation(lithologies_));
        if (!copy) return nullptr;
        double t = 0, b = 0, ageTop = 0, ageBase = 0;
        f->GetFormationTopAndBottom(&t, &b);
        if (restack) {
            // The bottom must be computed first, while t still holds the original top; once t is
            // overwritten the thickness is lost.
            b = depth + (b - t);
            t = depth;
            depth = b;
        }
        copy->SetFormationTopAndBottom(t, b);
        copy->SetFormationOldTopAndBottom(t, b);
        GlobalFormationData* record = f->GetChildParameters(&ageTop, &ageBase);
        copy->SetChildParameters(ageTop, ageBase, record);
        copy->SetTime(time);
        copy->StampFormation(stamp);
        f->AttachFormation(copy, EarlierInTime);
        if (above)
            above->AttachFormation(copy, Below);
        else
            top = copy;
        above = copy;
    }
    return top;
}

// Makes a single formation of zero thickness whose top and base age both equal the state's time.
// It marks the moment when nothing has been deposited yet or everything has been eroded. The
// caller has to link it into a chain.
Formation* Section::NewEmptyState(Formation* like, double time, FormationMnemonics stamp)
{
    Formation* state = Own(new (std::nothrow) Formation(lithologies_));
    if (!state) return nullptr;
    double ageTop = 0, ageBase = 0;
    GlobalFormationData* record = like ? like->GetChildParameters(&ageTop, &ageBase) : nullptr;
    state->SetChildParameters(time, time, record);
    state->SetFormationTopAndBottom(0, 0);
    state->SetFormationOldTopAndBottom(0, 0);
    state->SetTime(time);
    state->StampFormation(stamp);
    return state;
}

// Takes one formation off the column and writes the slices this needs to made, youngest first. At
// most three are written, so the array must hold three. With a top formation aged 2 to 5, the next
// one aged 8 to 12 and a present-day column, the slices lie at 2 (whole column), 5 and 8 (both
// without the top formation). Without the hiatus the last two collapse into one. Returns 0 when no
// formation is left below or a copy fails.
int Section::BuildNewSection(Formation* top, Formation** made, int force)
{
    if (!top || !made) return 0;
    int n = 0;
    Formation* current = top;
    // The pause after the top formation was deposited.
    const double time = top->GetTime();
    // Slices made by this method already lie at the top age of their uppermost formation, so only
    // the starting column can need this slice. It qualifies by being at time 0 or, for a package
    // at its deepest burial, through force.
    if ((time == 0 || force) && time < StateTopAge(top)) {
        current = CopySlice(top, StateTopAge(top), StampHistoryCopy, false);
        if (!current) return 0;
        made[n++] = current;
    }
    // The pause slice, if made, is now the youngest state to go on from, so the new slices hang on
    // it and not on the original column.
    Formation* below = current->GetTheNeighbourFormation(Below);
    if (!below) return 0;
    // A hiatus below the top formation: the column below it, unchanged through the gap.
    Formation* from = below;
    if (StateBaseAge(current) < StateTopAge(below)) {
        from = CopySlice(below, StateBaseAge(current), StampHistoryCopy, true);
        if (!from) return 0;
        made[n++] = from;
    }
    // The moment before the top formation began to be deposited.
    Formation* before = CopySlice(from, StateTopAge(from), StampAsRead, true);
    if (!before) return 0;
    made[n++] = before;
    return n;
}

// Repeats BuildNewSection, each round starting from the oldest slice of the round before, until it
// yields nothing more. The last slice then holds just the lowest formation, which is both its top
// and its bottom; callers rely on this when they attach a start state to it. lastTop receives null
// if no slice was made.
int Section::RunSliceBuilder(Formation* top, int force, Formation** lastTop)
{
    Formation* made[3] = {};
    int sum = 0;
    Formation* last = nullptr;
    for (int n = BuildNewSection(top, made, force); n > 0; n = BuildNewSection(last, made, 0)) {
        sum += n;
        last = made[n - 1];
    }
    if (lastTop) *lastTop = last;
    return sum;
}

int Section::BuildNonDecompactedGeohistory()
{
    Formation* last = nullptr;
    int sum = RunSliceBuilder(topFormation_, 0, &last);
    if (sum > 0) {
        Formation* start = NewEmptyState(bottomFormation_, StateBaseAge(bottomFormation_), StampHistoryStart);
        if (!start) return 0;
        last->AttachFormation(start, EarlierInTime);
        sum++;
    }
    // The flags are cleared before the first package is built because building one package can
    // mark others as done.
    for (int i = 0; i < insertedCount_; i++) insertedBuilt_[i] = 0;
    for (int i = 0; i < insertedCount_; i++) sum += BuildInsertedSection(i);
    return sum;
}

void Section::SpanOf(int i, double* start, double* end, double* reference) const
{
    inserted_[i]->GetTimeSpan(start, end, reference);
}

int Section::BuildInsertedSection(int i)
{
    if (i < 0 || i >= insertedCount_ || insertedBuilt_[i]) return 0;
    insertedBuilt_[i] = 1;
    InsertedSection* package = inserted_[i];
    double start = 0, end = 0, reference = 0;
    SpanOf(i, &start, &end, &reference);
    // A package wholly before this one's deepest burial lies inside it: it is left
    // without a history, and the assembly refuses the nesting.
    for (int j = 0; j < insertedCount_; j++) {
        if (j == i || insertedBuilt_[j]) continue;
        double startJ = 0, endJ = 0, referenceJ = 0;
        SpanOf(j, &startJ, &endJ, &referenceJ);
        // Example: for a package from 50 to 10 with its deepest burial at 20, another from 40 to
        // 30 is marked, since it starts later and has ended before 20.
        if (startJ < start && endJ >= reference) insertedBuilt_[j] = 1;
    }
    Formation* base = package->GetBaseOfSectionAtReferenceBurial();
    if (!base) return 0;
    Formation* last = nullptr;
    // Force is needed because the reference burial usually has a time other than 0, which would
    // otherwise suppress the pause slice.
    int sum = RunSliceBuilder(GetTopFormation(base), 1, &last);
    if (sum > 0) {
        Formation* first = NewEmptyState(last, StateBaseAge(last), StampInsertedStart);
        if (!first) return 0;
        last->AttachFormation(first, EarlierInTime);
        sum++;
    }

    // Later states not given: the package is eroded from the top along the line from its
    // full thickness at the deepest burial to nothing at the end of its span.
    if (package->GetNumberOfLaterTimes() == 0) {
        double top = 0, bottom = 0, slope = 0, intercept = 0;
        base->GetFormationTopAndBottom(&top, &bottom);
        // The line gives time as a function of remaining thickness, through (bottom, reference)
        // and (0, end). With 1000 at time 20 and 0 at time 10, a remainder of 400 falls at 0.01 *
        // 400 + 10 = 14. A bottom of 0 would put both points at the same thickness and leave no
        // line to draw.
        if (bottom == 0 || !getlinfunc(bottom, reference, 0, end, &slope, &intercept)) return 0;
        // Counting down makes the remaining thickness shrink, so the states enter the package from
        // oldest to youngest. The linking loop below depends on that order.
        for (int v = base->GetNumberOfFormationsAbove(); v >= 1; v--) {
            const double thickness = base->CumulativeThicknessOfTheXAboveIncludingThis(v);
            const double time = slope * thickness + intercept;
            Formation* copy = base->CopySubsectionXAboveIncludingThis(lithologies_, v, StampLaterState, time);
            if (!copy) return 0;
            // The copy comes back as its base, so the walk upward registers each of its formations
            // with the section.
            for (Formation* f = copy; f; f = f->GetTheNeighbourFormation(Above)) Own(f);
            copy->ShiftTheSubsectionToSurfaceConstantThickness();
            package->PutBaseOfSectionAtLaterTime(copy);
        }
    }
    const int laterCount = package->GetNumberOfLaterTimes();
    Formation* lastLater = laterCount > 0 ? package->GetBaseOfSectionAtLaterTime(laterCount - 1) : base;
    Formation* endState = NewEmptyState(lastLater, end, StampInsertedEnd);
    if (!endState) return 0;
    lastLater->AttachFormation(endState, LaterInTime);

    // Pairs each later state with the one before it, from the base upward, the first with the
    // deepest burial. The younger column is normally the shorter one, so the walk stops at its top
    // and the formations eroded in between keep no later state.
    for (int h = laterCount - 1; h >= 0; h--) {
        Formation* later = package->GetBaseOfSectionAtLaterTime(h);
        Formation* earlier = h > 0 ? package->GetBaseOfSectionAtLaterTime(h - 1) : base;
        if (Formation* top = GetTopFormation(later)) top->StampFormation(StampLaterState);
        for (; later && earlier; later = later->GetTheNeighbourFormation(Above),
                                 earlier = earlier->GetTheNeighbourFormation(Above))
            later->AttachFormation(earlier, EarlierInTime);
    }
    return sum;
}

// Reuses insertedBuilt_ as a mark for packages already visited, so it must run after the histories
// are built. One package that cannot be sewn in fails the whole assembly.
int Section::AssembleTheNonDecompactedBurialHistory()
{
    if (insertedCount_ == 0) return 1;
    for (int i = 0; i < insertedCount_; i++) insertedBuilt_[i] = 0;
    for (;;) {
        const int widest = WidestUnbuiltPackage();
        if (widest < 0) return 1;
        insertedAssembled_[widest] = 1;
        if (!AssembleEroded(widest, -1)) return 0;
    }
}

// Picks the longest span first, so that an enclosing package is met before a shorter one within
// it. Equal spans go to the lower index, a span of zero is not picked, and -1 means nothing is
// left.
int Section::WidestUnbuiltPackage() const
{
    int widest = -1;
    double widestSpan = 0;
    for (int i = 0; i < insertedCount_; i++) {
        if (insertedBuilt_[i]) continue;
        double start = 0, end = 0, reference = 0;
        SpanOf(i, &start, &end, &reference);
        if (start - end > widestSpan) {
            widestSpan = start - end;
            widest = i;
        }
    }
    return widest;
}

// Ages fall toward the present, so 40 to 30 lies within 50 to 10: 40 <= 50 and 30 >= 10. Shared
// limits count as within.
bool Section::SpanWithin(int j, int i) const
{
    double start = 0, end = 0, reference = 0, startJ = 0, endJ = 0, referenceJ = 0;
    SpanOf(i, &start, &end, &reference);
    SpanOf(j, &startJ, &endJ, &referenceJ);
    return startJ <= start && endJ >= end;
}

int Section::AssembleEroded(int i, int parent)
{
    insertedBuilt_[i] = 1;
    for (int j = 0; j < insertedCount_; j++)
        if (!insertedBuilt_[j] && SpanWithin(j, i) && !AssembleEroded(j, i)) return 0;
    // Only a package without a parent is sewn in. A nested one returns 0, which passes up through
    // the recursion and ends the assembly.
    return parent == -1 ? AssembleAgainstMainProfile(i) : 0;
}

int Section::AssembleAgainstMainProfile(int i)
{
    double start = 0, end = 0, reference = 0;
    SpanOf(i, &start, &end, &reference);
    // The search starts at the bottom formation because it is the last to be taken off and so has
    // a state in each main slice. If no slice matches the end, the second search starts from null
    // and also gives null, which the check below catches.
    Formation* youngerState = StateAtTime(bottomFormation_, end);
    Formation* olderState = StateAtTime(youngerState, start);
    if (!olderState) return 0;
    Formation* younger = GetTopFormation(youngerState);
    Formation* older = GetTopFormation(olderState);
    // The two slices must be direct neighbours in time, linked top to top. That holds across a
    // hiatus, where both have the same formations; at a step where a formation was taken off, the
    // younger top has no earlier state.
    if (younger->GetTheNeighbourFormation(EarlierInTime) != older &&
        older->GetTheNeighbourFormation(LaterInTime) != younger)
        return 0;
    return SewTogethermain(older, younger, inserted_[i]->GetBaseOfSectionAtReferenceBurial());
}

// Sets the package on the older main slice, carries that column forward under each package state,
// and joins the last one to the younger main slice. Needs the package's own chain in time to be
// complete.
int Section::SewTogethermain(Formation* olderTop, Formation* youngerTop, Formation* packageBase)
{
    if (!olderTop || !youngerTop || !packageBase) return 0;
    Formation* first = GetFirstInChain(packageBase);
    first->AttachFormation(olderTop, Below);
    // Under every later state of the package, a copy of the main column under the state
    // before it, stacked from the package's base down.
    Formation* previous = first;
    for (Formation* p = first->GetTheNeighbourFormation(LaterInTime); p; p = p->GetTheNeighbourFormation(LaterInTime)) {
        double t = 0, depth = 0;
        p->GetFormationTopAndBottom(&t, &depth);
        Formation* above = p;
        // The source is the column under the previous state, itself a copy from the second round
        // on, so each main formation gets an unbroken chain through time. If the package's base
        // lies at 300 and the formations below are 150 and 200 thick, they go to 300-450 and
        // 450-650.
        for (Formation* f = previous->GetTheNeighbourFormation(Below); f; f = f->GetTheNeighbourFormation(Below)) {
            Formation* copy = Own(new (std::nothrow) Formation(lithologies_));
            if (!copy) return 0;
            const double thickness = StateThickness(f);
            copy->SetFormationTopAndBottom(depth, depth + thickness);
            copy->SetFormationOldTopAndBottom(depth, depth + thickness);
            depth += thickness;
            double ageTop = 0, ageBase = 0;
            GlobalFormationData* record = f->GetChildParameters(&ageTop, &ageBase);
            copy->SetChildParameters(ageTop, ageBase, record);
            copy->SetTime(p->GetTime());
            copy->StampFormation(StampSewnBelowInserted);
            above->AttachFormation(copy, Below);
            f->AttachFormation(copy, LaterInTime);
            above = copy;
        }
        if (!p->GetTheNeighbourFormation(Below)) return 0;
        previous = p;
    }
    // At the end of the span the younger main slice takes the place of the package's end
    // state and the column under it.
    Formation* lastLater = previous->GetTheNeighbourFormation(EarlierInTime);
    if (!lastLater) return 0;
    Formation* copy = lastLater->GetTheNeighbourFormation(Below);
    Formation* main = youngerTop;
    for (; copy && main; copy = copy->GetTheNeighbourFormation(Below), main = main->GetTheNeighbourFormation(Below))
        main->AttachFormation(copy, EarlierInTime);
    // Both columns must run out together; a different number of formations means the slices do not
    // match.
    return !copy && !main ? 1 : 0;
}

// Walks toward older states and returns the first one within the tolerance, or null if the chain
// ends or from is null.
Formation* Section::StateAtTime(Formation* from, double time) const
{
    Formation* state = from;
    while (state && std::fabs(state->GetTime() - time) >= timeTolerance_)
        state = state->GetTheNeighbourFormation(EarlierInTime);
    return state;
}

void Section::MakeInsertedSectionsReadyForCalculations()
{
    for (int i = 0; i < insertedCount_; i++) {
        if (insertedAssembled_[i] != 1) continue;
        // The walk goes upward from the package's base, so the main formations sewn in below it
        // are not touched.
        for (Formation* f = inserted_[i]->GetBaseOfSectionAtReferenceBurial(); f;
             f = f->GetTheNeighbourFormation(Above))
            f->SetDeepestPositionOfTopThroughAllTime();
    }
}

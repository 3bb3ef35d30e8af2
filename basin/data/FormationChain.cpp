// Formations: positions and ages, the links of the net, and the walks over it.
#include "basin/data/Formation.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <algorithm>
#include <new>

// Scales the present top and bottom in place, so 1000 becomes 304.8. The old positions, the
// deepest top and any grid keep their values, and a second call would scale again.
void Formation::FeetTometers()
{
    top_ *= 0.3048;
    bottom_ *= 0.3048;
}

void Formation::GetFormationTopAndBottom(double* top, double* bottom) const
{
    if (top) *top = top_;
    if (bottom) *bottom = bottom_;
}

void Formation::SetFormationTopAndBottom(double top, double bottom)
{
    top_ = top;
    bottom_ = bottom;
}

void Formation::GetFormationOldTopAndBottom(double* top, double* bottom) const
{
    if (top) *top = oldTop_;
    if (bottom) *bottom = oldBottom_;
}

void Formation::SetFormationOldTopAndBottom(double top, double bottom)
{
    oldTop_ = top;
    oldBottom_ = bottom;
}

void Formation::GetFormationAgeTopAndBottom(double* top, double* bottom) const
{
    if (top) *top = ageTop_;
    if (bottom) *bottom = ageBottom_;
}

void Formation::SetFormationAgeTopAndBottom(double top, double bottom)
{
    ageTop_ = top;
    ageBottom_ = bottom;
}

// The record is handed out without a Share, so the caller gets no reference of its own.
GlobalFormationData* Formation::GetChildParameters(double* ageTop, double* ageBottom) const
{
    if (ageTop) *ageTop = ageTop_;
    if (ageBottom) *ageBottom = ageBottom_;
    return data_;
}

void Formation::SetChildParameters(double ageTop, double ageBottom, GlobalFormationData* record)
{
    ageTop_ = ageTop;
    ageBottom_ = ageBottom;
    // With the same record the ages are still written, but Share and Release are both skipped.
    if (record == data_) return;
    GlobalFormationData::Share(record);
    GlobalFormationData::Release(data_);
    data_ = record;
}

void Formation::GetFormationName(char* name) const
{
    // The buffer must have room for kFormationNameSize characters, since that is the limit passed
    // to the copy.
    if (name) CopyTextWithinSize(name, kFormationNameSize, Data().formationName);
}

RGBColMod* Formation::FormationColor() const
{
    return Data().colour;
}

void Formation::GetSourceRockLinks(char* kinetics, char* petroleumComposition, char* kerogenProperty) const
{
    const GlobalFormationData& d = Data();
    if (kinetics) CopyTextWithinSize(kinetics, kFormationNameSize, d.kineticsName);
    if (petroleumComposition) CopyTextWithinSize(petroleumComposition, kFormationNameSize, d.petroleumCompositionName);
    if (kerogenProperty) CopyTextWithinSize(kerogenProperty, kFormationNameSize, d.kerogenPropertyName);
}

// ---- Links ------------------------------------------------------------------------------------------

void Formation::ConnectFormation(Formation* other, FormationMnemonics direction)
{
    switch (direction) {
    case EarlierInTime: earlier_ = other; break;
    case LaterInTime: later_ = other; break;
    case Above: above_ = other; break;
    case Below: below_ = other; break;
    default: break;
    }
}

FormationMnemonics Formation::AttachFormation(Formation* other, FormationMnemonics direction)
{
    // A null neighbour changes nothing here, so an existing link is not cleared by it.
    if (!other) return direction;
    // Indexed by the direction's own value, so the entries must follow the enumeration's order.
    // The range check below has to come before the lookup.
    static const FormationMnemonics opposite[4] = {LaterInTime, EarlierInTime, Below, Above};
    if (direction < EarlierInTime || direction > Below) return direction;
    ConnectFormation(other, direction);
    // Former neighbours of either formation are not told, and keep their pointers to it.
    other->ConnectFormation(this, opposite[direction]);
    return direction;
}

Formation* Formation::GetTheNeighbourFormation(FormationMnemonics direction) const
{
    switch (direction) {
    case EarlierInTime: return earlier_;
    case LaterInTime: return later_;
    case Above: return above_;
    case Below: return below_;
    default: return nullptr;
    }
}

// ---- Formations above -----------------------------------------------------------------------

int Formation::GetNumberOfFormationsAbove() const
{
    int n = 0;
    for (const Formation* f = above_; f; f = f->above_) n++;
    return n;
}

double Formation::CumulativeThicknessOfTheXAboveIncludingThis(int n) const
{
    // n counts this formation too. With two formations above, n = 3 sums all three and n = 4
    // answers -1; an n of 0 or less passes and sums to 0.
    if (n - 1 > GetNumberOfFormationsAbove()) return -1;
    double sum = 0;
    const Formation* f = this;
    for (int i = 0; i < n && f; i++, f = f->above_) sum += f->bottom_ - f->top_;
    return sum;
}

// Returns the lowest copy, from which the others are reached through above_. The copies are linked
// among themselves only, not to the source column. An n below 1 still gives one copy.
Formation* Formation::CopySubsectionXAboveIncludingThis(LithEndMemberDataBase* database, int n,
                                                        FormationMnemonics stamp, double time)
{
    if (n - 1 > GetNumberOfFormationsAbove()) return nullptr;
    Formation* bottomCopy = new (std::nothrow) Formation(database);
    if (!bottomCopy) return nullptr;
    bottomCopy->SetFormationTopAndBottom(top_, bottom_);
    bottomCopy->SetFormationOldTopAndBottom(top_, bottom_);
    bottomCopy->SetChildParameters(ageTop_, ageBottom_, data_);
    bottomCopy->StampFormation(stamp);
    bottomCopy->SetTime(time);
    Formation* previous = bottomCopy;
    const Formation* source = above_;
    // The count checked at the start guarantees that source is not null inside this loop.
    for (int i = 1; i < n; i++, source = source->above_) {
        Formation* copy = new (std::nothrow) Formation(database);
        if (!copy) {
            // Nothing of a copy that could not be finished is left behind.
            for (Formation* f = bottomCopy; f;) {
                // The link is read before the delete, because f can't be used afterwards.
                Formation* next = f->above_;
                delete f;
                f = next;
            }
            return nullptr;
        }
        copy->SetFormationTopAndBottom(source->top_, source->bottom_);
        copy->SetFormationOldTopAndBottom(source->oldTop_, source->oldBottom_);
        copy->SetChildParameters(source->ageTop_, source->ageBottom_, source->data_);
        // Links both ways at once, so that if a later allocation fails, the clean-up walk from
        // bottomCopy reaches every copy finished so far.
        previous->AttachFormation(copy, Above);
        copy->StampFormation(stamp);
        copy->SetTime(time);
        previous = copy;
    }
    return bottomCopy;
}

double Formation::GetTopFormationTop() const
{
    const Formation* f = this;
    while (f->above_) f = f->above_;
    return f->top_;
}

void Formation::ShiftTheSubsectionToSurfaceConstantThickness()
{
    // Taken before the loop, which moves the topmost formation as well. Layers at 500–800 and
    // 800–1200 become 0–300 and 300–700; formations below this one stay where they are.
    const double t0 = GetTopFormationTop();
    for (Formation* f = this; f; f = f->above_) {
        f->top_ -= t0;
        f->bottom_ -= t0;
        f->oldTop_ = f->top_;
        f->oldBottom_ = f->bottom_;
    }
}

// ---- Deepest burial of the top -------------------------------------------------------------------

double Formation::FindDeepestPositionOfTopThroughTime() const
{
    // Depth grows downwards, so the deepest top is the largest value. Later states are not looked
    // at.
    double deepest = top_;
    for (const Formation* f = earlier_; f; f = f->earlier_) deepest = std::max(deepest, f->top_);
    return deepest;
}

void Formation::SetDeepestPositionOfTopThroughTime()
{
    Formation* f = this;
    while (f->earlier_) f = f->earlier_;
    double deepest = f->top_;
    // Carries a running maximum forward from the earliest state, ending with this one. Tops of
    // 100, 400 and 250 store 100, 400 and 400.
    for (;;) {
        deepest = std::max(deepest, f->top_);
        f->deepestTop_ = deepest;
        if (f == this || !f->later_) break;
        f = f->later_;
    }
}

// Runs on past this state to the latest, so later states also get their running maximum.
void Formation::SetDeepestPositionOfTopThroughAllTime()
{
    Formation* f = this;
    while (f->earlier_) f = f->earlier_;
    double deepest = f->top_;
    for (; f; f = f->later_) {
        deepest = std::max(deepest, f->top_);
        f->deepestTop_ = deepest;
    }
}

// ---- Properties in a column ------------------------------------------------------------------------

double Formation::ColumnValue(double z, double* Formation::*profile)
{
    // Both bounds are inclusive and the walk goes upwards, so a depth on a shared boundary
    // normally belongs to the lower layer.
    for (Formation* f = this; f; f = f->above_) {
        if (f->top_ <= z && z <= f->bottom_) {
            // At 0.1 or shallower the formation directly above answers from its own grid, if there
            // is one.
            Formation* chosen = z > 0.1 || !f->above_ ? f : f->above_;
            return chosen->GetGridProperty(z, chosen->*profile);
        }
        // A layer with no thickness at the surface answers for depths just below it, which its
        // bounds alone would not include.
        if (z <= 0.1 && f->top_ == 0 && f->bottom_ == 0) return f->GetGridProperty(z, f->*profile);
    }
    // Below the base of this formation its own profile is carried on. A depth above the whole
    // column is undefined.
    if (z > bottom_) return GetGridProperty(z, this->*profile);
    return UNDEFINED_VALUE;
}

double Formation::GetTempInColumnAt(double z)
{
    return ColumnValue(z, &Formation::temperature_);
}

double Formation::GetOverBurdenStressInColumnAt(double z)
{
    return ColumnValue(z, &Formation::overburden_);
}

double Formation::GetWaterPressureInColumnAt(double z)
{
    return ColumnValue(z, &Formation::waterPressure_);
}

Formation* Formation::GetEnclosingFormationsAndIntersectPositions(double time, double z, double* positionHere,
                                                                  double* positionLater)
{
    if (!later_) return nullptr;
    const double t1 = time_, t2 = later_->time_;
    // The two columns are climbed in step and paired by their place above the start, not by each
    // layer's later_ link, so both must hold the same layers in the same order. The shorter column
    // ends the search.
    for (Formation *f = this, *l = later_; f && l; f = f->above_, l = l->above_)
        if (EnclosesAtTime(t1, t2, time, z, f->top_, f->bottom_, l->top_, l->bottom_, positionHere, positionLater))
            return f;
    return nullptr;
}

bool Formation::EnclosesAtTime(double t1, double t2, double time, double z, double olderTop, double olderBottom,
                               double laterTop, double laterBottom, double* positionHere, double* positionLater)
{
    // Bounds are interpolated in time. With 0–100 at time 100 and 200–400 at time 50, time 75
    // gives 100–250; z = 175 lies halfway, so the positions are 50 and 300.
    const double top = YofX(t2, laterTop, t1, olderTop, time);
    const double bottom = YofX(t2, laterBottom, t1, olderBottom, time);
    // Written as a negation so that a NaN bound or depth is rejected too. The outputs are then
    // left untouched.
    if (!(top <= z && z <= bottom)) return false;
    // A layer without thickness at that time is entered at its top.
    const double r = bottom > top ? (z - top) / (bottom - top) : 0;
    if (positionHere) *positionHere = olderTop + r * (olderBottom - olderTop);
    if (positionLater) *positionLater = laterTop + r * (laterBottom - laterTop);
    return true;
}

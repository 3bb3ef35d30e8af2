/*
 * Stores parallel arrays of depths, measured values and set names for one source rock and answers
 * what holds at a given depth. AddParameters fills the next row; count_ says how many rows are
 * valid and capacity_ how many fit. With two or more entries, lookups first move the shared
 * cursor_ to the interval for the depth, then read along a line, from the splines or, for names,
 * from the nearer entry, so a lookup can change the object. Splines are derived from the arrays: a
 * new entry discards them, a depth change rebuilds them. The database passes shifts and unit
 * conversion on to its sets.
 */
#include "basin/data/SourceRockData.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/PlatformUtilities.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "numerics/fit/Interpolation.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <cmath>
#include <cstring>
#include <new>

namespace {

constexpr const char* kSourceRockAddPlace = "SourceRockData::AddParameters";

// The caller owns the copy and frees it with delete[]; null means the allocation failed, which
// AddParameters turns into a rollback. A null text is measured as an empty one.
char* NewSourceRockNameCopy(const char* text)
{
    const size_t size = std::strlen(text ? text : "") + 1;
    char* copy = new (std::nothrow) char[size];
    if (copy) CopyTextWithinSize(copy, size, text);
    return copy;
}

// Passing count_ is enough, because a row that AddParameters gave up has had its copies deleted
// already. A null array, as a failed constructor leaves it, is accepted.
void FreeSourceRockNames(char** names, int32_t count)
{
    if (!names) return;
    for (int32_t i = 0; i < count; i++) delete[] names[i];
    delete[] names;
}

} // namespace

SourceRockData::SourceRockData(const char* name, int capacity, double maturityFirst, double maturityLast,
                               int maturityPerDepth, int dataFromThisWell, int setsPerDepth, int* ok)
    : maturityPerDepth_(maturityPerDepth), dataFromThisWell_(dataFromThisWell), setsPerDepth_(setsPerDepth),
      maturityFirst_(maturityFirst), maturityLast_(maturityLast)
{
    CopyTextWithinSize(name_, sizeof name_, name);
    capacity_ = capacity > 0 ? capacity : 0;
    // One element is allocated even for a capacity of 0, while capacity_ stays 0, so the first
    // AddParameters call still goes through growth.
    const int32_t n = capacity_ > 0 ? capacity_ : 1;
    bool good = true;
    // The allocation stands left of && so that it runs even after an earlier one failed. Each
    // pointer is then an array or null, and the cleanup below can delete them all.
    for (double*& a : values_) good = (a = new (std::nothrow) double[n]()) && good;
    for (char*** list : {&kinetics_, &kerogenProperties_, &petroleumCompositions_})
        good = (*list = new (std::nothrow) char*[n]()) && good;
    if (!good) {
        for (double*& a : values_) {
            delete[] a;
            a = nullptr;
        }
        for (char*** list : {&kinetics_, &kerogenProperties_, &petroleumCompositions_}) {
            delete[] *list;
            *list = nullptr;
        }
        // The object stays usable after a failure: capacity 0 sends the next AddParameters into
        // its growth branch, which allocates a full set of arrays.
        capacity_ = 0;
    }
    if (ok) *ok = good ? 1 : 0;
}

SourceRockData::~SourceRockData()
{
    for (double* a : values_) delete[] a;
    FreeSourceRockNames(kinetics_, count_);
    FreeSourceRockNames(kerogenProperties_, count_);
    FreeSourceRockNames(petroleumCompositions_, count_);
    ReleaseSplines();
}

// Nulling the pointers matters as much as the deletes, since the lookups and HasSplines test them
// and the destructor calls this again.
void SourceRockData::ReleaseSplines()
{
    delete hiSpline_;
    delete tocSpline_;
    hiSpline_ = tocSpline_ = nullptr;
}

// Growth builds all eight new arrays before it touches an old one; then the row is written and its
// three names are copied. A failure in either phase leaves count_ as it was, though the arrays may
// stay one row larger.
int SourceRockData::AddParameters(double depth, double hydrogenIndex, double totalOrganicCarbon, double third,
                                  double maturity, const char* kinetics, const char* kerogenProperty,
                                  const char* petroleumComposition)
{
    if (count_ >= capacity_ || !values_[0]) {
        const int32_t n = count_ + 1;
        double* grown[kValueArrays] = {};
        char** lists[3] = {};
        bool good = true;
        for (double*& a : grown) good = (a = new (std::nothrow) double[n]()) && good;
        for (char**& l : lists) good = (l = new (std::nothrow) char*[n]()) && good;
        if (!good) {
            for (double* a : grown) delete[] a;
            for (char** l : lists) delete[] l;
            return RETURNZERO(kSourceRockAddPlace, "allocate memory", n);
        }
        for (int k = 0; k < kValueArrays; k++) {
            // Without entries the old arrays may be null, and memcpy must not be given a null
            // pointer even for a length of 0.
            if (count_ > 0) std::memcpy(grown[k], values_[k], sizeof(double) * count_);
            delete[] values_[k];
            values_[k] = grown[k];
        }
        char*** owned[3] = {&kinetics_, &kerogenProperties_, &petroleumCompositions_};
        for (int k = 0; k < 3; k++) {
            // Only the pointers move. The texts stay where they are, so the old list is deleted
            // without its elements.
            if (count_ > 0) std::memcpy(lists[k], *owned[k], sizeof(char*) * count_);
            delete[] *owned[k];
            *owned[k] = lists[k];
        }
        capacity_ = n;
    }
    const double row[kValueArrays] = {depth, hydrogenIndex, totalOrganicCarbon, third, maturity};
    for (int k = 0; k < kValueArrays; k++) values_[k][count_] = row[k];
    count_++;
    char** lists[3] = {kinetics_, kerogenProperties_, petroleumCompositions_};
    const char* names[3] = {kinetics, kerogenProperty, petroleumComposition};
    for (int k = 0; k < 3; k++) {
        lists[k][count_ - 1] = NewSourceRockNameCopy(names[k]);
        if (!lists[k][count_ - 1]) {
            // Names 0 to k - 1 of this row exist already: when the third copy fails (k = 2), the
            // first two are deleted. Stepping count_ back lets the next call reuse the row.
            for (int j = 0; j < k; j++) {
                delete[] lists[j][count_ - 1];
                lists[j][count_ - 1] = nullptr;
            }
            count_--;
            static const char* const actions[3] = {"allocate memory in last session 0",
                                                   "allocate memory in last session 1",
                                                   "allocate memory in last session 2"};
            return RETURNZERO(kSourceRockAddPlace, actions[k], count_);
        }
    }
    // The splines covered the shorter arrays. They are not rebuilt here, so lookups use straight
    // lines until InitializeSplineForData is called again.
    ReleaseSplines();
    return 1;
}

int SourceRockData::ThisIsTheOne(const char* name) const
{
    return strcmpUpper(name_, name) == 0 ? 1 : 0;
}

int SourceRockData::CheckData(double top, double bottom) const
{
    // A NaN fails both comparisons and so lies in no range.
    auto within = [](double v, double low, double high) { return v >= low && v <= high; };
    for (int32_t i = 0; i < count_; i++) {
        if (!within(values_[kDepth][i], top, bottom)) return 0;
        if (!within(values_[kHydrogenIndex][i], 0, 1200) || !within(values_[kThird][i], 0, 1200)) return 0;
        if (!within(values_[kOrganicCarbon][i], 0, 85.5)) return 0;
        if (!within(values_[kMaturity][i], 0, 0.99)) return 0;
        // Equal depths are refused too, since an interval of zero length has no slope: 1500
        // followed by 1500 gives 0.
        if (i > 0 && !(values_[kDepth][i] > values_[kDepth][i - 1])) return 0;
    }
    return 1;
}

// Rounding the number of steps down keeps the spacing from falling below the smallest distance:
// from 1000 to 1100 with a smallest distance of 30, 3.33 becomes 3 steps of 33.3. With fewer than
// two entries smallest stays 1e30 and the result is 0.
double SourceRockData::GetGridSpacing(double top, double bottom) const
{
    double smallest = 1e30;
    for (int32_t i = 1; i < count_; i++) {
        const double d = values_[kDepth][i] - values_[kDepth][i - 1];
        if (d < smallest) smallest = d;
    }
    // The integer part is kept as a real: repeated depths make the quotient infinite.
    const double m = std::trunc((bottom - top) / smallest);
    return m > 1 ? (bottom - top) / m : 0;
}

// Needs at least two entries, which the callers check, because cursor_ names an interval by its
// upper entry and Line reads cursor_ + 1. A depth equal to the first or last entry returns false,
// so the splines are passed over there.
bool SourceRockData::PlaceCursor(double depth)
{
    const double* z = values_[kDepth];
    if (depth <= z[0]) {
        cursor_ = 0;
        return false;
    }
    if (depth >= z[count_ - 1]) {
        cursor_ = count_ - 2;
        return false;
    }
    int32_t i = cursor_ >= 0 && cursor_ <= count_ - 2 ? cursor_ : 0;
    // With entries at 1000, 1100, 1200 and 1300 and the cursor at 2, depth 1050 tries interval 2,
    // wraps to 0 and stops. The bounded count ends the search even when unordered depths leave no
    // match.
    for (int32_t tried = 0; tried < count_ - 1; tried++) {
        if (z[i] <= depth && depth <= z[i + 1]) break;
        i = i >= count_ - 2 ? 0 : i + 1;
    }
    cursor_ = i;
    return true;
}

double SourceRockData::Line(int array, double depth) const
{
    const double* z = values_[kDepth];
    return YofX(z[cursor_], values_[array][cursor_], z[cursor_ + 1], values_[array][cursor_ + 1], depth);
}

// Without a maturity per depth, only the two end values count: 0.2 at 1000 and 0.6 at 3000 give
// 0.3 at 1500, whatever entries lie between.
double SourceRockData::MaturityAt(double depth) const
{
    if (maturityPerDepth_) return Line(kMaturity, depth);
    return YofX(values_[kDepth][0], maturityFirst_, values_[kDepth][count_ - 1], maturityLast_, depth);
}

void SourceRockData::GetValuesAtPosition(double depth, double* hydrogenIndex, double* totalOrganicCarbon,
                                         double* third, double* maturity)
{
    double v[4] = {UNDEFINED_VALUE, UNDEFINED_VALUE, UNDEFINED_VALUE, UNDEFINED_VALUE};
    if (count_ == 1) {
        v[0] = values_[kHydrogenIndex][0];
        v[1] = values_[kOrganicCarbon][0];
        v[2] = values_[kThird][0];
        v[3] = maturityPerDepth_ ? values_[kMaturity][0] : maturityFirst_;
    } else if (count_ >= 2) {
        // The cursor must be placed before Line and MaturityAt read it, even when the splines
        // supply the first two values.
        const bool inside = PlaceCursor(depth);
        if (inside && hiSpline_ && tocSpline_) {
            v[0] = hiSpline_->GetYvalueAtX(values_[kDepth], values_[kHydrogenIndex], depth);
            v[1] = tocSpline_->GetYvalueAtX(values_[kDepth], values_[kOrganicCarbon], depth);
        } else {
            v[0] = Line(kHydrogenIndex, depth);
            v[1] = Line(kOrganicCarbon, depth);
        }
        v[2] = Line(kThird, depth);
        v[3] = MaturityAt(depth);
    }
    if (hydrogenIndex) *hydrogenIndex = v[0];
    if (totalOrganicCarbon) *totalOrganicCarbon = v[1];
    if (third) *third = v[2];
    if (maturity) *maturity = v[3];
}

double SourceRockData::GetMaturityReferenceValue(double depth)
{
    if (count_ <= 0) return UNDEFINED_VALUE;
    if (count_ == 1) return maturityPerDepth_ ? values_[kMaturity][0] : maturityFirst_;
    PlaceCursor(depth);
    return MaturityAt(depth);
}

// An empty data set leaves the buffers as they were. The petroleum composition comes before the
// kerogen property here, the reverse of AddParameters.
void SourceRockData::GetSourceRockLinks(double depth, char* kinetics, char* petroleumComposition,
                                        char* kerogenProperty)
{
    if (count_ <= 0) return;
    int32_t entry = 0;
    if (count_ >= 2) {
        const double* z = values_[kDepth];
        if (depth <= z[0]) {
            cursor_ = 0;
            entry = 0;
        } else if (depth >= z[count_ - 1]) {
            cursor_ = count_ - 2;
            // The nearest entry is the last one, while the cursor names the interval that ends
            // there, one less.
            entry = count_ - 1;
        } else {
            PlaceCursor(depth);
            entry = depth - z[cursor_] < z[cursor_ + 1] - depth ? cursor_ : cursor_ + 1;
        }
    }
    if (kinetics) CopyTextWithinSize(kinetics, kSourceRockNameSize, kinetics_[entry]);
    if (petroleumComposition) CopyTextWithinSize(petroleumComposition, kSourceRockNameSize, petroleumCompositions_[entry]);
    if (kerogenProperty) CopyTextWithinSize(kerogenProperty, kSourceRockNameSize, kerogenProperties_[entry]);
}

int SourceRockData::InitializeSplineForData()
{
    ReleaseSplines();
    int hiOk = 0, tocOk = 0;
    hiSpline_ = new (std::nothrow) NaturalSpline(values_[kDepth], values_[kHydrogenIndex], count_, &hiOk);
    tocSpline_ = new (std::nothrow) NaturalSpline(values_[kDepth], values_[kOrganicCarbon], count_, &tocOk);
    // Each spline can fail twice, in its allocation or in its constructor's flag. One failure
    // drops both, so the two curves are read by the same method.
    if (!hiSpline_ || !tocSpline_ || !hiOk || !tocOk) {
        ReleaseSplines();
        return 0;
    }
    return 1;
}

// A data set that had no splines gets none here, so a shift does not change how its values are
// read. If the rebuild fails, lookups fall back to straight lines.
void SourceRockData::DepthsChanged()
{
    if (hiSpline_ || tocSpline_) InitializeSplineForData();
}

void SourceRockData::SubtractAmountFromPosition(double x)
{
    for (int32_t i = 0; i < count_; i++) values_[kDepth][i] -= x;
    DepthsChanged();
}

void SourceRockData::FeetToMeters()
{
    // The object does not record its unit, so a second call scales again: 1000 becomes 304.8 and
    // then 92.9.
    for (int32_t i = 0; i < count_; i++) values_[kDepth][i] *= 0.3048;
    DepthsChanged();
}

// ---- The database ----------------------------------------------------------------------

int SourceRockDataBase::AddDataSet(SourceRockData* set)
{
    if (!set || IsFull()) return 0;
    Append(set);
    return 1;
}

SourceRockData* SourceRockDataBase::GetDataSet(const char* name)
{
    return EntryAt(SlotNamed(name));
}

const char* SourceRockDataBase::GetName(int i) const
{
    const SourceRockData* set = EntryAt(i);
    return set ? set->GetName() : nullptr;
}

void SourceRockDataBase::SubtractFromPosition(double x)
{
    for (int32_t i = 0; i < count_; i++) slots_[i]->SubtractAmountFromPosition(x);
}

void SourceRockDataBase::FeetToMeters()
{
    for (int32_t i = 0; i < count_; i++) slots_[i]->FeetToMeters();
}

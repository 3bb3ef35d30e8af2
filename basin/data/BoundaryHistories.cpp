/*
 * Keeps times and values in two parallel arrays and answers lookups by linear interpolation for
 * three subclasses that share it. AddParameters appends entries and maintains the state the
 * lookups depend on: ascending_, which decides whether a binary search may be used, and cursor_,
 * which names an existing entry as soon as there is one. Both lookups let OutsideOrTooSmall settle
 * empty tables, single entries and times at or beyond the ends, so their interval code can rely on
 * at least two entries. Lookups move the cursor, as does a plot that stops at an end time.
 */
#include "basin/data/BoundaryHistories.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/PlatformUtilities.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>

BoundaryHistory::BoundaryHistory(int capacity, int* ok, const char* className, const char* allocationAction,
                                 const char* indexAction)
    : className_(className), allocationAction_(allocationAction), indexAction_(indexAction)
{
    capacity_ = capacity > 0 ? capacity : 0;
    times_ = new (std::nothrow) double[capacity_ > 0 ? capacity_ : 1]();
    values_ = new (std::nothrow) double[capacity_ > 0 ? capacity_ : 1]();
    // One allocation may have succeeded alone, so both are released. The null pointers left behind
    // make the next AddParameters allocate afresh.
    if (!times_ || !values_) {
        delete[] times_;
        delete[] values_;
        times_ = values_ = nullptr;
        capacity_ = 0;
        if (ok) *ok = 0;
        return;
    }
    if (ok) *ok = 1;
}

BoundaryHistory::~BoundaryHistory()
{
    delete[] times_;
    delete[] values_;
}

int BoundaryHistory::AddParameters(double time, double value)
{
    if (count_ >= capacity_ || !times_) {
        double* t = new (std::nothrow) double[count_ + 1];
        double* v = new (std::nothrow) double[count_ + 1];
        if (!t || !v) {
            delete[] t;
            delete[] v;
            return RETURNZERO((std::string(className_) + "::AddParameters").c_str(), allocationAction_, count_ + 1);
        }
        if (count_ > 0) {
            std::memcpy(t, times_, sizeof(double) * count_);
            std::memcpy(v, values_, sizeof(double) * count_);
        }
        delete[] times_;
        delete[] values_;
        times_ = t;
        values_ = v;
        capacity_ = count_ + 1;
    }
    // The negated comparison also clears the flag for a NaN; the first entry has no predecessor,
    // so it is tested for NaN directly. Once cleared, the flag stays cleared.
    if (count_ > 0 ? !(time >= times_[count_ - 1]) : std::isnan(time)) ascending_ = false;
    times_[count_] = time;
    values_[count_] = value;
    cursor_ = count_;
    count_++;
    return 1;
}

void BoundaryHistory::LogIndex(const char* operation, int i)
{
    RETURNZERO((std::string(className_) + "::" + operation).c_str(), indexAction_, i);
}

double BoundaryHistory::GetTimeNumber(int i)
{
    if (i < 0 || i >= count_) {
        LogIndex("GetTimeNumber", i);
        return 0;
    }
    return times_[i];
}

double BoundaryHistory::ValueNumber(int i, const char* operation)
{
    if (i < 0 || i >= count_) {
        LogIndex(operation, i);
        return 0;
    }
    return values_[i];
}

bool BoundaryHistory::OutsideOrTooSmall(double t, double* value) const
{
    if (count_ <= 0) {
        *value = UNDEFINED_VALUE;
        return true;
    }
    if (t <= times_[0]) {
        *value = values_[0];
        return true;
    }
    if (t >= times_[count_ - 1]) {
        *value = values_[count_ - 1];
        return true;
    }
    if (count_ < 2) {   // a time that does not compare, on a table of one entry
        *value = values_[0];
        return true;
    }
    return false;
}

double BoundaryHistory::SteppingLookup(double t)
{
    double value = 0;
    if (OutsideOrTooSmall(t, &value)) return value;
    // With times 0, 10, 20, 30, the cursor at 1 and t = 25, t lies after entry 1, so j restarts at
    // 3. The search over entries 1 to 3 finds 30 as the first time after t, which leaves j = 2,
    // the interval from 20 to 30.
    int32_t j = cursor_;
    if (t > times_[j]) j = count_ - 1;
    if (ascending_) {
        // The walk down stops at the last of entries 1..j not after t: with the times in
        // order that is found by halving, so queries in time order cost no walk from the end.
        j = static_cast<int32_t>(std::upper_bound(times_ + 1, times_ + j + 1, t) - times_) - 1;
    } else {
        while (j > 0 && t < times_[j]) j--;
    }
    // The interval needs the entry after j.
    if (j > count_ - 2) j = count_ - 2;
    cursor_ = j;
    return YofX(times_[j], values_[j], times_[j + 1], values_[j + 1], t);
}

double BoundaryHistory::WrappingLookup(double t)
{
    double value = 0;
    if (OutsideOrTooSmall(t, &value)) return value;
    // AddParameters leaves the cursor on the last entry, which starts no interval, so it is pulled
    // back by one. With four entries and the cursor at 1, intervals 1, 0 and 2 are tried in turn;
    // count_ moves are enough to reach all count_ - 1 of them.
    int32_t i = cursor_ > count_ - 2 ? count_ - 2 : cursor_;
    for (int32_t moves = 0; moves < count_; moves++) {
        if (times_[i] <= t && t <= times_[i + 1]) {
            cursor_ = i;
            return YofX(times_[i], values_[i], times_[i + 1], values_[i + 1], t);
        }
        i = i == 0 ? count_ - 2 : i - 1;
    }
    cursor_ = i;
    return UNDEFINED_VALUE;
}

void BoundaryHistory::PlotEntries(GraphicsPort* port, double end, bool stopAtEnd)
{
    if (!port || count_ <= 0) return;
    port->PortMoveto(times_[0], values_[0]);
    for (int32_t i = 1; i < count_; i++) {
        // An end beyond the last entry never triggers this, so the curve then finishes at that
        // entry without a constant extension.
        if (stopAtEnd && times_[i] > end) {
            port->Drawto(end, SteppingLookup(end));
            return;
        }
        port->Drawto(times_[i], values_[i]);
    }
}

WaterDepth::WaterDepth(int capacity, int* ok)
    : BoundaryHistory(capacity, ok, "WaterDepth", "get memory", "use the given index ")
{
}

void WaterDepth::FeetToMeters()
{
    // Nothing records the conversion, so a second call would scale the depths again.
    for (int32_t i = 0; i < count_; i++) values_[i] *= 0.3048;
}

HeatFlux::HeatFlux(int capacity, int* ok) : BoundaryHistory(capacity, ok, "HeatFlux", "get memory", "use index") {}

SurfaceTemperature::SurfaceTemperature(int capacity, int* ok)
    : BoundaryHistory(capacity, ok, "SurfaceTemperature", "allocate memory", "use index")
{
}

/*
 * Stores depth and value pairs in two parallel arrays, finds their extremes, and shifts or scales
 * the depths in place. The two calibration classes reach the table through Add and Get. Shifting
 * and converting overwrite the stored depths and leave no record, so the caller must keep track of
 * their unit and origin.
 */
#include "basin/data/CalibrationData.h"

#include <cstring>
#include <new>

DepthValuePairs::DepthValuePairs(int capacity, int* ok)
{
    capacity_ = capacity > 0 ? capacity : 0;
    depths_ = new (std::nothrow) double[capacity_ > 0 ? capacity_ : 1]();
    values_ = new (std::nothrow) double[capacity_ > 0 ? capacity_ : 1]();
    if (!depths_ || !values_) {
        delete[] depths_;
        delete[] values_;
        depths_ = values_ = nullptr;
        capacity_ = 0;
        if (ok) *ok = 0;
        return;
    }
    if (ok) *ok = 1;
}

DepthValuePairs::~DepthValuePairs()
{
    delete[] depths_;
    delete[] values_;
}

int DepthValuePairs::Add(double depth, double value)
{
    // After a failed constructor the arrays are null and the capacity is 0, so the first Add tries
    // again with room for 10. count_ is then still 0, which keeps memcpy away from the null
    // pointers.
    if (count_ >= capacity_ || !depths_) {
        const int32_t n = capacity_ + 10;
        double* d = new (std::nothrow) double[n];
        double* v = new (std::nothrow) double[n];
        if (!d || !v) {
            delete[] d;
            delete[] v;
            return 0;
        }
        if (count_ > 0) {
            std::memcpy(d, depths_, sizeof(double) * count_);
            std::memcpy(v, values_, sizeof(double) * count_);
        }
        delete[] depths_;
        delete[] values_;
        depths_ = d;
        values_ = v;
        capacity_ = n;
    }
    depths_[count_] = depth;
    values_[count_] = value;
    count_++;
    return 1;
}

int DepthValuePairs::Get(int i, double* depth, double* value) const
{
    if (i < 0 || i >= count_) return 0;
    if (depth) *depth = depths_[i];
    if (value) *value = values_[i];
    return 1;
}

int DepthValuePairs::GetMaxMin(double* minDepth, double* minValue, double* maxDepth, double* maxValue) const
{
    if (count_ <= 0) return 0;
    double d0 = depths_[0], d1 = depths_[0], v0 = values_[0], v1 = values_[0];
    for (int32_t i = 1; i < count_; i++) {
        if (depths_[i] < d0) d0 = depths_[i];
        if (depths_[i] > d1) d1 = depths_[i];
        if (values_[i] < v0) v0 = values_[i];
        if (values_[i] > v1) v1 = values_[i];
    }
    if (minDepth) *minDepth = d0;
    if (minValue) *minValue = v0;
    if (maxDepth) *maxDepth = d1;
    if (maxValue) *maxValue = v1;
    return 1;
}

void DepthValuePairs::SubtractFromPosition(double x)
{
    // x must be in the unit the depths have at this moment: taking 10 from 110 feet and then
    // converting gives 30.48.
    for (int32_t i = 0; i < count_; i++) depths_[i] -= x;
}

void DepthValuePairs::FeetToMeters()
{
    for (int32_t i = 0; i < count_; i++) depths_[i] *= 0.3048;
}

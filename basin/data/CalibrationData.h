#pragma once
// A well's measured temperatures (°C) and vitrinite reflectances (%) against depth
// (metres, feet until converted), kept as calibration data in the order added; the
// simulators draw them against their modelled present-day profiles. The two classes are
// twins on one table; the tables grow by ten pairs when full.

#include <cstdint>

// The pairs both calibration tables keep.
class DepthValuePairs {
public:
    DepthValuePairs(const DepthValuePairs&) = delete;
    DepthValuePairs& operator=(const DepthValuePairs&) = delete;

    int NumberOfData() const { return count_; }
    int32_t GetCapacity() const { return capacity_; }
    // 0 when empty (outputs untouched); else the extremes of the depths and of the
    // values, each found on its own, and 1.
    int GetMaxMin(double* minDepth, double* minValue, double* maxDepth, double* maxValue) const;
    void SubtractFromPosition(double x);
    void FeetToMeters();

protected:
    DepthValuePairs(int capacity, int* ok);
    ~DepthValuePairs();
    int Add(double depth, double value);
    int Get(int i, double* depth, double* value) const;

private:
    double* depths_ = nullptr;
    double* values_ = nullptr;
    int32_t count_ = 0;
    int32_t capacity_ = 0;
};

class TemperatureDataBase : public DepthValuePairs {
public:
    TemperatureDataBase(int capacity, int* ok) : DepthValuePairs(capacity, ok) {}
    int AddDepthTemperature(double depth, double value) { return Add(depth, value); }
    int GetDepthTemperature(int i, double* depth, double* value) const { return Get(i, depth, value); }
};

class VitriniteReflectanceDataBase : public DepthValuePairs {
public:
    VitriniteReflectanceDataBase(int capacity, int* ok) : DepthValuePairs(capacity, ok) {}
    int AddDepthVitriniteReflectance(double depth, double value) { return Add(depth, value); }
    int GetDepthVitriniteReflectance(int i, double* depth, double* value) const { return Get(i, depth, value); }
};

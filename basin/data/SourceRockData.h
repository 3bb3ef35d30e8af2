#pragma once
// Source-rock screening data: a source rock as measured along a well. At a series of
// depths (metres, growing downward; feet until converted) the present hydrogen index and
// third screening value (0 to 1200), the total organic carbon (0 to 85.5 weight %) and
// the maturity as a transformation ratio (0 to 0.99), and, when the data override the
// formation's defaults, the names of the kinetics, kerogen property and petroleum
// composition sets to use at each depth.
//
// Values at a depth come along straight lines between neighbouring entries (the end
// segments extrapolate), the hydrogen index and organic carbon from natural splines when
// those were built; the set names from the nearest entry (the deeper one on a tie). An
// interval search starts from the interval the last one found and walks downward,
// wrapping to the first; it tries every interval once. A data set of one entry answers
// that entry, an empty one the undefined value.
//
// SourceRockDataBase holds up to ten data sets and owns them; it does not check names.
#include "basin/data/OwnedSlots.h"

#include <cstdint>

class NaturalSpline;

inline constexpr int kSourceRockNameSize = 128;
inline constexpr int kSourceRockDataSlots = 10;

class SourceRockData {
public:
    SourceRockData(const char* name, int capacity, double maturityFirst, double maturityLast, int maturityPerDepth,
                   int dataFromThisWell, int setsPerDepth, int* ok);
    ~SourceRockData();
    SourceRockData(const SourceRockData&) = delete;
    SourceRockData& operator=(const SourceRockData&) = delete;

    // Appends an entry, growing the arrays by one entry when full. Adding an entry drops
    // splines built before it. 1, or 0 (logged) with the data set unchanged.
    int AddParameters(double depth, double hydrogenIndex, double totalOrganicCarbon, double third, double maturity,
                      const char* kinetics, const char* kerogenProperty, const char* petroleumComposition);
    int ThisIsTheOne(const char* name) const;
    // 1 when every entry lies within [top, bottom], every value within its range and the
    // depths strictly increase.
    int CheckData(double top, double bottom) const;
    // The spacing that divides [top, bottom] by the smallest distance between entries, or 0.
    double GetGridSpacing(double top, double bottom) const;
    int HaveKerogenPropertiesDefinedLocally() const { return setsPerDepth_; }
    int IsDataFromThisWell() const { return dataFromThisWell_; }
    // Copies the set names of the nearest entry: kinetics, petroleum composition, kerogen
    // property (buffers of at least 128 bytes).
    void GetSourceRockLinks(double depth, char* kinetics, char* petroleumComposition, char* kerogenProperty);
    // Natural splines of the hydrogen index and the organic carbon over the depths; 1 when
    // both were built (a spline that failed is not kept).
    int InitializeSplineForData();
    void GetValuesAtPosition(double depth, double* hydrogenIndex, double* totalOrganicCarbon, double* third,
                             double* maturity);
    double GetMaturityReferenceValue(double depth);
    void SubtractAmountFromPosition(double x);
    void FeetToMeters();
    void DumpToDefaultUnit() {}
    const char* GetName() const { return name_; }
    int GetNumberOfEntries() const { return count_; }
    int32_t GetCapacity() const { return capacity_; }
    int32_t GetCursor() const { return cursor_; }
    int HasSplines() const { return hiSpline_ && tocSpline_ ? 1 : 0; }

private:
    enum { kDepth = 0, kHydrogenIndex, kOrganicCarbon, kThird, kMaturity, kValueArrays };
    // Sets the cursor for a depth as the lookups do; false when the depth lies outside the
    // entries (the cursor is then at an end interval).
    bool PlaceCursor(double depth);
    double Line(int array, double depth) const;
    double MaturityAt(double depth) const;
    void ReleaseSplines();
    // Depths changed: splines built before are built again.
    void DepthsChanged();

    int32_t capacity_ = 0;
    int32_t count_ = 0;
    int32_t cursor_ = 0;
    int32_t maturityPerDepth_ = 0;
    int32_t dataFromThisWell_ = 0;
    int32_t setsPerDepth_ = 0;
    double maturityFirst_ = 0;
    double maturityLast_ = 0;
    double* values_[kValueArrays] = {};
    char name_[kSourceRockNameSize] = {};
    char** kinetics_ = nullptr;
    char** kerogenProperties_ = nullptr;
    char** petroleumCompositions_ = nullptr;
    NaturalSpline* hiSpline_ = nullptr;
    NaturalSpline* tocSpline_ = nullptr;
};

class SourceRockDataBase : public OwnedSlots<SourceRockData, kSourceRockDataSlots> {
public:
    // Takes the set; 0 (the set not taken, the count unchanged) when ten are held.
    int AddDataSet(SourceRockData* set);
    SourceRockData* GetDataSet(const char* name);
    int Howmany() const { return count_; }
    const char* GetName(int i) const;
    void SubtractFromPosition(double x);
    void FeetToMeters();
    int DumpTheDataToDefaultUnit() const { return count_; }
};

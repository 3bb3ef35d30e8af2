// Lookups of a built section: temperature, overburden stress and water pressure at any
// time and depth, interpolated in time between the slices around it; present-day
// profiles and their extremes; the vector normalisation of the diagnostics and the
// clearing of the call statistics.
#include "basin/section/Section.h"

#include "foundation/collections/StringLists.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <algorithm>

namespace {

double ColumnField(Formation* state, double depth, int field)
{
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
    if (!vectors[0] || sizes[0] < 1) return;
    double low = vectors[0][0], high = vectors[0][0];
    for (int v = 0; v < count; v++)
        for (int i = 0; vectors[v] && i < sizes[v]; i++) {
            low = std::min(low, vectors[v][i]);
            high = std::max(high, vectors[v][i]);
        }
    for (int v = 0; v < count; v++)
        for (int i = 0; vectors[v] && i < sizes[v]; i++) {
            double& x = vectors[v][i];
            if (high != low)
                x = (x - low) / (high - low);
            else if (x < 0 || x > 1)
                x = 0;
        }
}

} // namespace

double Section::FieldAt(double time, double depth, SectionField which)
{
    const int field = static_cast<int>(which);
    Formation* younger = bottomFormation_;
    Formation* older = younger ? younger->GetTheNeighbourFormation(EarlierInTime) : nullptr;
    if (!older) return UNDEFINED_VALUE;
    double tY = younger->GetTime(), tO = older->GetTime();
    if (time == tY) return ColumnField(younger, depth, field);
    if (time == tO) return ColumnField(older, depth, field);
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

double Section::GetTemperatureInThisColumn(Formation* f, double depth)
{
    Formation* e = EnclosingAbove(f, depth);
    return e ? e->GetTemperature(depth) : -273.15;
}

double Section::GetTemperaturePresentDay(double depth) const
{
    return GetTemperatureInThisColumn(bottomFormation_, depth);
}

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

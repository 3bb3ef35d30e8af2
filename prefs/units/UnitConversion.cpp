// Values in a variable's unit expressed in the default unit of its unit type. Length, area,
// temperature and time convert by factors; the other types apply only the two multipliers.
#include "app/application/ApplicationUserData.h"

#include "foundation/globals/GlobalFlags.h"

namespace {

// These are marker values, not measurements. They are recognised by exact comparison, so the
// literals must keep every digit.
const double kUndefined = 1.7976931348623158e307;
const double kRangeMarker = 1.7976931348623156e306;

// Length: factor[default - 1][unit - 1] turns a value in unit into the default unit.
const double kLength[12][12] = {
    {1, 1000, 0.1, 0.01, 0.001, 1e-06, 1e-09, 0.3048, 0.304800609601, 0.9144, 0.0254, 1609.34721869},
    {0.001, 1, 0.0001, 1e-05, 1e-06, 1e-09, 1e-12, 0.0003048, 0.000304800609601, 0.0009144, 2.54e-05, 1.60934721869},
    {10, 10000, 1, 0.1, 0.01, 1e-05, 1e-08, 3.048, 3.04800609601, 9.144, 0.254, 16093.4721869},
    {100, 100000, 10, 1, 0.1, 0.0001, 1e-07, 30.48, 30.4800609601, 91.44, 2.54, 160934.721869},
    {1000, 1000000, 100, 10, 1, 0.001, 1e-06, 304.8, 304.800609601, 914.4, 25.4, 1609347.21869},
    {1000000, 1e+09, 100000, 10000, 1000, 1, 0.001, 304800, 304800.609601, 914400, 25400, 1609347218.69},
    {1e+09, 1e+12, 1e+08, 1e+07, 1000000, 1000, 1, 304800000, 304800609.601, 914400000, 25400000, 1.60934721869e+12},
    {3.28083989501, 3280.83989501, 0.328083989501, 0.0328083989501, 0.00328083989501, 3.28083989501e-06,
     3.28083989501e-09, 1, 1.000002, 3, 0.08333333333333, 5280.01056},
    {3.28083333333, 3280.83333333, 0.328083333333, 0.0328083333333, 0.00328083333333, 3.28083333333e-06,
     3.28083333333e-09, 0.999998, 1, 2.999994, 0.0833331666667, 5279.99999998},
    {1.09361329834, 1093.61329834, 0.109361329834, 0.0109361329834, 0.00109361329834, 1.09361329834e-06,
     1.09361329834e-09, 0.333333333333, 0.333334, 1, 0.02777777778, 1760.00352},
    {39.3700787402, 39370.0787402, 3.93700787402, 0.393700787402, 0.0393700787402, 3.93700787402e-05,
     3.93700787402e-08, 12, 12.000024, 36, 1, 63360.0267201},
    {0.00062136995, 0.62136995, 6.2136995e-05, 6.2136995e-06, 6.2136995e-07, 6.2136995e-10, 6.2136995e-13,
     0.00018939356, 0.00018939394, 0.00056818068, 1.57828e-05, 1},
};

// Area: codes 36 to 42.
const double kArea[7][7] = {
    {1, 0.09290341161, 0.09290304, 10000, 1000000, 4046.8564, 2589998.47031},
    {10.7638673612, 1, 0.99999600001, 107638.673612, 10763867.3612, 43559.826, 27878400.0001},
    {10.7639104167, 1.00000400001, 1, 107639.104167, 10763910.4167, 43560, 27878511.5138},
    {0.0001, 9.29034e-06, 9.2903e-06, 1, 100, 0.40468564, 258.999847031},
    {1e-06, 9.290341161e-08, 9.290304e-08, 0.01, 1, 0.0040468564, 2.58999847031},
    {0.00024710538, 2.295693e-05, 2.295684e-05, 2.4710538, 247.10538, 1, 640.002556205},
    {3.861e-07, 3.58700072226e-08, 3.5869863744e-08, 0.00386100614137, 0.386100614137, 0.0015625, 1},
};

// Time: the seconds in one unit of codes 71 to 79. Every pair converts by the ratio, the
// hour, day, week and month defaults included.
const double kSecondsPerTimeUnit[9] = {1, 0.001, 1e-06, 1e-09, 60, 3600, 86400, 604800, 2629743.8333};

// The unit codes each type owns (a source unit outside them is not converted).
struct CodeRange {
    // Both ends belong to the range; a first above the last makes it empty.
    int first, last;
};
// The index is the unit type itself, and the empty entry 0 keeps types 1 to 14 in step with it.
// The starts 1, 36 and 71 are also the offsets subtracted when the length, area and time tables
// are indexed.
const CodeRange kRanges[15] = {{0, -1},  {1, 12},  {36, 42}, {43, 50}, {13, 19}, {51, 51}, {56, 59}, {60, 61},
                               {27, 35}, {20, 23}, {62, 67}, {24, 26}, {52, 55}, {68, 70}, {71, 79}};

bool In(int code, const CodeRange& r) { return code >= r.first && code <= r.last; }

} // namespace

// Each case that cannot be converted returns the value as it came, without either multiplier, so
// the result does not tell the caller whether a conversion took place.
double ApplicationUserData::TranslateDFPvalueToDefaultUnit(int type, int unit, double multiplier, double value)
{
    // The markers are tested before anything can scale them; the range marker counts with either
    // sign.
    if (value == kUndefined || value == kRangeMarker || value == -kRangeMarker) return value;
    // The type must be checked before it indexes the arrays below, and the flags pointer before it
    // is read.
    if (type <= 0 || type > 14 || !TheGlobalApplicationFlags || !TheGlobalApplicationFlags->defaultUnit) return value;
    const int d = TheDefaultUnitCodes[type - 1];
    const double m = TheDefaultUnitFactors[type - 1];
    const CodeRange& range = kRanges[type];
    switch (type) {
    case 1:
        // Both codes become table indices, so this check keeps them within 0 to 11.
        if (!In(d, range) || !In(unit, range)) return value;
        // The row is the default unit and the column the source: default 8 and unit 3 read
        // kLength[7][2], so 1.0 becomes 0.328083989501.
        return value * kLength[d - 1][unit - 1] * m * multiplier;
    case 2:
        if (!In(d, range) || !In(unit, range)) return value;
        // Codes 36 to 42 become indices 0 to 6; default 36 and unit 39 read 10000.
        return value * kArea[d - 36][unit - 36] * m * multiplier;
    case 9: {
        if (!In(d, range) || !In(unit, range)) return value;
        // The variable's multiplier comes before the conversion, because the temperature formulas
        // add offsets and a later factor would scale those too.
        const double v = value * multiplier;
        // The value stays as it is when the units are equal or either code is 23.
        double r = v;
        if (d != unit && d != 23 && unit != 23) {
            // The codes here differ and lie in 20 to 22, so one test of the unit settles the
            // source. Default 20 with unit 22 turns 212 into (212 - 32) * 0.5555555555 =
            // 99.99999999; default 22 with unit 21 turns 300 into 26.85 * 1.8 + 32 = 80.33.
            if (d == 20) r = unit == 21 ? v - 273.15 : (v - 32) * 0.5555555555;
            else if (d == 21) r = unit == 20 ? v + 273.15 : (v - 32) * 0.5555555555 + 273.15;
            else r = unit == 20 ? v * 1.8 + 32 : (v - 273.15) * 1.8 + 32;
        }
        // The default's factor scales the finished result, offset included.
        return r * m;
    }
    case 10:
        // Azimuth-like units: 66 and 67, and the defaults 68 to 70, are never converted.
        if (d < 62 || d > 67) return value;
        // Units 68 to 70 belong to type 13 in kRanges, so the range table cannot be used here.
        // Only the multipliers apply: unit 63 with factors 3 and 2 turns 7 into 42.
        if ((unit >= 62 && unit <= 65) || (unit >= 68 && unit <= 70)) return value * m * multiplier;
        return value;
    case 14:
        if (!In(d, range) || !In(unit, range)) return value;
        // Seconds per source unit over seconds per default unit: a day in minutes is 86400 / 60 =
        // 1440.
        return value * (kSecondsPerTimeUnit[unit - 71] / kSecondsPerTimeUnit[d - 71]) * m * multiplier;
    default:
        if (!In(d, range) || !In(unit, range)) return value;
        // Types 3 to 8 and 11 to 13 have no table, so two different codes of one type differ by
        // the multipliers alone: 1 with factors 2 and 3 gives 6.
        return value * m * multiplier;
    }
}

// The frequency wind rose's classes and counts.
#include "charts/windrose/WindRoseData.h"

#include "foundation/numeric/UndefinedValue.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/core/ViewerStateRecords.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <new>

namespace {

bool Defined(double v) { return std::isfinite(v) && v != UNDEFINED_VALUE; }

void AddClass(WindClasses* c, double from, double to)
{
    c->from.push_back(from);
    c->to.push_back(to);
    c->mid.push_back(from + (to - from) / 2);
}

}  // namespace

bool WindClassBounds(WindSpeedBins& bins, double largest, WindClasses* classes, double* start, double* width)
{
    try {
        double& s = WindBinStart(bins);
        double& w = WindBinWidth(bins);
        if (!(s >= -360.01 && s <= 360.01)) s = -15, w = 30;
        if (!std::isfinite(w)) w = 30;
        if (w > 180.01) w = 180;
        if (w < 1) w = 1;
        if (!Defined(WindCalmBound(bins))) WindCalmBound(bins) = 1;
        const double b = largest < WindCalmBound(bins) ? 0 : WindCalmBound(bins);
        *classes = WindClasses{};
        AddClass(classes, 0, b);
        // A width of 0 or less (or not a number) would make classes that hold nothing and
        // never end: such a group is not in use.
        auto usable = [&](int g) { return Defined(WindGroupWidth(bins, g)) && WindGroupWidth(bins, g) > 0; };
        if (usable(0) && WindGroupCount(bins, 0) > 0) {
            for (int g = 0; g < kWindSpeedGroups && usable(g) && WindGroupCount(bins, g) > 0; ++g) {
                long& count = WindGroupCount(bins, g);
                if (count > 100) count = 10;
                for (long k = 0; k < count; ++k) AddClass(classes, classes->to.back(), classes->to.back() + WindGroupWidth(bins, g));
            }
        } else if (Defined(largest) && (largest - b) / 7 > 0) {
            // No usable group: seven classes up to the largest strength, kept as group 0 so a
            // redraw of the same data gives the same classes. A largest strength at or below
            // the calm bound keeps no group (a width of 0 would stay for every later drawing).
            WindGroupWidth(bins, 0) = (largest - b) / 7;
            WindGroupCount(bins, 0) = 7;
            for (long k = 0; k < 7; ++k) AddClass(classes, classes->to.back(), classes->to.back() + WindGroupWidth(bins, 0));
        }
        // Summed class widths can fall a rounding error short of the largest strength (seven
        // widths of (M - b) / 7 do): the last class then ends at it, where a further class
        // would be a sliver.
        if (Defined(largest) && largest > classes->to.back()) {
            if (classes->Count() > 1 && largest - classes->to.back() <= 1e-9 * std::fabs(largest)) {
                classes->to.back() = largest;
                classes->mid.back() = classes->from.back() + (largest - classes->from.back()) / 2;
            } else {
                AddClass(classes, classes->to.back(), 1.01 * largest);
            }
        }
        *start = s;
        *width = w;
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

WindSpeedBins WindSpeedBinsOfTheChart(const ViewerChartMirrors& mirrors)
{
    const DepotOf_DFP_longs_colors& d = mirrors.depot;
    WindSpeedBins b;
    const double* values = d.values + kDepotWindSpeedValues;
    for (int i = 0; i < 4; ++i) b.limits[i] = values[i];
    for (int i = 0; i < 5; ++i) b.steps[i] = values[4 + i];
    // A long the depot holds as not set (-1) reads as the settings' none: no classes, the
    // fixed label format, no decimals.
    const int32_t* longs = d.longs + kDepotWindSpeedLongs;
    for (int i = 0; i < 5; ++i) b.counts[i] = std::max<long>(longs[i], 0);
    for (int i = 0; i < 3; ++i) b.flags[i] = std::max<long>(longs[5 + i], 0);
    std::memcpy(b.text, d.bytes, sizeof b.text);
    b.text[sizeof b.text - 1] = 0;
    return b;
}

void KeepTheWindSpeedBins(ViewerChartMirrors& mirrors, const WindSpeedBins& b)
{
    DepotOf_DFP_longs_colors& d = mirrors.depot;
    double* values = d.values + kDepotWindSpeedValues;
    for (int i = 0; i < 4; ++i) values[i] = b.limits[i];
    for (int i = 0; i < 5; ++i) values[4 + i] = b.steps[i];
    // The depot's longs are 32 bits wide, as in the file.
    auto narrow = [](long v) {
        using Limits = std::numeric_limits<int32_t>;
        return static_cast<int32_t>(std::clamp<long>(v, Limits::min(), Limits::max()));
    };
    int32_t* longs = d.longs + kDepotWindSpeedLongs;
    for (int i = 0; i < 5; ++i) longs[i] = narrow(b.counts[i]);
    for (int i = 0; i < 3; ++i) longs[5 + i] = narrow(b.flags[i]);
    std::memcpy(d.bytes, b.text, sizeof d.bytes);
    d.bytes[sizeof d.bytes - 1] = 0;
}

std::vector<double*> WindRoseCounts::Matrix()
{
    std::vector<double*> m;
    for (auto& r : rows) m.push_back(r.data());
    return m;
}

bool CountTheWindRose(WindSpeedBins& bins, double* strengths, double* directions, long n, double sectorWidth,
                      bool percent, WindRoseCounts* out)
{
    try {
        *out = WindRoseCounts{};
        if (n < 0) n = 0;
        for (long i = 0; i < n; ++i)
            if (std::isfinite(directions[i])) {
                double d = std::fmod(directions[i], 360.0);
                if (d < 0) d += 360;
                if (d >= 360) d = 0;
                directions[i] = d;
            }
        WindBinWidth(bins) = sectorWidth;
        WindBinStart(bins) = -sectorWidth / 2;
        double largest = -UNDEFINED_VALUE;
        for (long i = 0; i < n; ++i)
            if (Defined(strengths[i]) && strengths[i] > largest) largest = strengths[i];
        double s0 = 0, w = 0;
        if (!WindClassBounds(bins, largest, &out->classes, &s0, &w)) return false;
        const WindClasses& c = out->classes;
        const long classes = c.Count();
        out->classOf.assign(static_cast<size_t>(n), -1);
        out->columnOf.assign(static_cast<size_t>(n), -1);
        std::vector<double> mids;
        std::vector<std::vector<double>> byColumn;   // per column, per class
        std::map<double, long> columnOfMid;
        // A sector's middle, and so its column, follows from its step j alone: the column of
        // each step once found is kept (the steps run from 0 to past 370 / w, w at least 1).
        std::vector<long> columnOfStep;
        for (long i = 0; i < n; ++i) {
            const double v = strengths[i], d = directions[i];
            if (!Defined(v) || !std::isfinite(d)) continue;
            long k = -1;
            if (v <= c.to[0])
                k = 0;
            else
                for (long j = 1; j < classes && k < 0; ++j)
                    if (c.from[j] < v && v <= c.to[j]) k = j;
            if (k < 0) continue;
            // The sector whose start s has s < d <= s + w, starts stepping from s0 up to 370.
            double mid = UNDEFINED_VALUE;
            long step = -1;
            const long guess = static_cast<long>(std::ceil((d - s0) / w)) - 1;
            for (long j = guess < 1 ? 0 : guess - 1; j <= guess + 1; ++j) {
                const double s = s0 + static_cast<double>(j) * w;
                if (s > 370) break;
                if (s < d && d <= s + w) {
                    mid = s + w / 2;
                    step = j;
                    break;
                }
            }
            if (mid == UNDEFINED_VALUE) continue;
            if (mid == 360) mid = 0;   // the sector about north is one sector
            strengths[i] = c.mid[static_cast<size_t>(k)];
            directions[i] = mid;
            if (static_cast<size_t>(step) >= columnOfStep.size()) columnOfStep.resize(static_cast<size_t>(step) + 1, -1);
            long& column = columnOfStep[static_cast<size_t>(step)];
            if (column < 0) {
                auto found = columnOfMid.find(mid);
                if (found != columnOfMid.end()) {
                    column = found->second;
                } else {
                    column = static_cast<long>(mids.size());
                    columnOfMid.emplace(mid, column);
                    mids.push_back(mid);
                    byColumn.emplace_back(static_cast<size_t>(classes), 0.0);
                }
            }
            byColumn[static_cast<size_t>(column)][static_cast<size_t>(k)] += 1;
            out->classOf[static_cast<size_t>(i)] = k;
            out->columnOf[static_cast<size_t>(i)] = column;
            ++out->counted;
        }
        out->columns = static_cast<long>(mids.size());
        out->rows.assign(static_cast<size_t>(classes + 1), std::vector<double>(mids.size(), 0.0));
        for (size_t j = 0; j < mids.size(); ++j) {
            for (long k = 0; k < classes; ++k) out->rows[static_cast<size_t>(k)][j] = byColumn[j][static_cast<size_t>(k)];
            out->rows[static_cast<size_t>(classes)][j] = mids[j];
        }
        const double total = static_cast<double>(out->counted);
        if (out->columns >= 1 && classes > 1) {
            double calm = 0;
            for (double x : out->rows[0]) calm += x;
            WindBinStart(bins) = calm;
            WindBinWidth(bins) = total > 0 ? 100 * calm / total : 0;
            for (double& x : out->rows[0]) x = calm / static_cast<double>(out->columns);
        }
        if (percent && total > 0)
            for (long k = 0; k < classes; ++k)
                for (double& x : out->rows[static_cast<size_t>(k)]) x = 100 * x / total;
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

#pragma once
// Worksheet views for benchmarks, made once per row count and kept for the whole run: a
// sheet "bench" of `rows` objects named "o", whose columns `fill` adds, inside a view of a
// window with its variable list built. Each benchmark file keeps its own cache.
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using BenchViewCache = std::map<long, std::unique_ptr<BXVirtualDataBase>>;

// The view of a sheet of rows object rows filled by fill, made once per key: a file whose
// views differ in more than their row count gives each its own key.
inline BXVirtualDataBase* CachedBenchView(BenchViewCache& cache, long key, long rows,
                                          const std::function<void(BXDataSheet* sheet)>& fill)
{
    auto& view = cache[key];
    if (view) return view.get();
    int ok = 0;
    auto* sheet = new BXDataSheet("bench", &ok);
    for (long r = 0; r < rows; ++r) sheet->AppendNewObjectRow("o");
    fill(sheet);
    view = std::make_unique<BXVirtualDataBase>();
    view->SetTheKindOfVirtualDataBase(kBXViewOfWindow);
    view->InsertDataSheet(sheet, 1);
    view->BuildTheVariableList();
    return view.get();
}

inline BXVirtualDataBase* CachedBenchView(BenchViewCache& cache, long rows,
                                          const std::function<void(BXDataSheet* sheet)>& fill)
{
    return CachedBenchView(cache, rows, rows, fill);
}

// The analysers' benchmark values, which their peers generate alike: a linear congruential
// generator, uniform in [0, 100) with three decimals.
struct BenchUniformValues {
    uint32_t seed;
    double Next()
    {
        seed = seed * 1664525u + 1013904223u;
        return (double)((seed >> 8) % 100000) / 1000.0;
    }
};

// A response "y" of rows values from the generator seeded `seed`, then grouping columns
// "g0", "g1", …: column g + 1 holds (r / divisor) mod levels of its (levels, divisor).
// Made once per rows and groups in `cache` (one seed per cache).
inline BXVirtualDataBase* GroupedBenchView(BenchViewCache& cache, uint32_t seed, long rows,
                                           const std::vector<std::pair<long, long>>& groups)
{
    long key = rows;
    for (const auto& [levels, divisor] : groups) key = key * 131 + levels * 7 + divisor;
    return CachedBenchView(cache, key, rows, [seed, rows, &groups](BXDataSheet* sheet) {
        BenchUniformValues values{seed};
        std::vector<double> cells((size_t)rows);
        for (double& cell : cells) cell = values.Next();
        sheet->InsertNewVariableColumn("y", 0, kBXSubNumbers);
        sheet->SetVector(0, "y", cells.data(), rows);
        for (size_t g = 0; g < groups.size(); ++g) {
            for (long r = 0; r < rows; ++r) cells[(size_t)r] = (double)((r / groups[g].second) % groups[g].first);
            const std::string name = "g" + std::to_string(g);
            sheet->InsertNewVariableColumn(name.c_str(), (long)g + 1, kBXSubNumbers);
            sheet->SetVector(0, name.c_str(), cells.data(), rows);
        }
    });
}

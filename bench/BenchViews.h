#pragma once
// Worksheet views for benchmarks, made once per row count and kept for the whole run: a
// sheet "bench" of `rows` objects named "o", whose columns `fill` adds, inside a view of a
// window with its variable list built. Each benchmark file keeps its own cache.
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"

#include <functional>
#include <map>
#include <memory>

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

#pragma once
// Sets of chart-type ids, written as the chart services list them: single ids and
// inclusive ranges. An id outside 0 to 255 is in no set.
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <utility>

class ChartIdSet {
public:
    // Each pair is a range first..last; a single id is {id, id}.
    ChartIdSet(std::initializer_list<std::pair<int, int>> ranges) { Add(ranges); }
    // This set and the ranges: how sets that differ by a few ids are written.
    ChartIdSet With(std::initializer_list<std::pair<int, int>> ranges) const
    {
        ChartIdSet s = *this;
        s.Add(ranges);
        return s;
    }
    bool Has(long id) const { return id >= 0 && id < 256 && ids.test(static_cast<size_t>(id)); }

private:
    void Add(std::initializer_list<std::pair<int, int>> ranges)
    {
        for (const auto& r : ranges)
            for (int id = r.first; id <= r.second; ++id) ids.set(static_cast<size_t>(id));
    }
    std::bitset<256> ids;
};

// The charts whose templates are found by chart type (and palette variant), and those
// found by the names of their first two variables.
const ChartIdSet& ChartsWithTemplatesByID();
const ChartIdSet& ChartsWithTemplatesByVariables();
// The charts whose template applies to one palette variant (pop-up 0).
const ChartIdSet& ChartsWithTemplateSubIDs();

#pragma once
// The merge of polygon names and row texts that every per-polygon measure is made by, and
// the small helpers the thematic maps share.
#include <cstdint>
#include <functional>
#include <vector>

namespace thematic {

// Both lists sorted (byte order, or ignoring case and style tokens), equal texts in their
// own order; then one pass: a row whose text equals a polygon's name goes to the first
// polygon of that name in sorted order.
class NameWalk {
public:
    // false when there are no polygons or no memory; the step is called once per match.
    bool Run(char** rowTexts, long n, char** names, long k, bool ignoreCase,
             const std::function<void(long polygon, long row)>& step);
    // For each later polygon of a name already met (compared as the walk compares), from the
    // first one of that name.
    void ShareWithinNames(const std::function<void(long from, long to)>& copy) const;
    // The rows the walk gave this polygon.
    long RowsOf(long polygon) const;

private:
    std::vector<int32_t> polygonOrder;
    std::vector<long> rowsOf;
    char** polygonNames = nullptr;
    bool caseIgnored = false;
};

void DeletePolygonNameList(char** names, long k);
// Statistic 1-9 (sum, minimum, maximum, mean, median, standard deviation, standard error,
// first, last) of the kept values: sum 0 and all else undefined without values.
double StatisticOfValues(std::vector<double>& values, int statistic);

}  // namespace thematic

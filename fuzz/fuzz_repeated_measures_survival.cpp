// Fuzzer doubles and counts fed to the Kaplan-Meier event table (capacity, statuses,
// groups), the repeated-measures analyses and the sphericity epsilons: nothing may hang,
// overrun or invoke undefined behaviour whatever the values (NaN, infinities and the
// undefined value included), and the table never receives more columns than it has. The
// first byte picks the routine, the second the shape; the rest are doubles.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/anova/RepeatedMeasures.h"
#include "numerics/matrix/MatrixClasses.h"
#include "numerics/matrix/MatrixStorage.h"
#include "numerics/stats/DirectionalStatistics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const int routine = data[0] % 4;
    const int shape = data[1];
    std::vector<double> v((size - 2) / sizeof(double));
    if (!v.empty()) std::memcpy(v.data(), data + 2, v.size() * sizeof(double));
    if (v.size() > 4096) v.resize(4096);
    const long n = (long)v.size();
    // count columns of rows values each, side by side in v.
    auto columnsOf = [&v](long count, long rows) {
        std::vector<double*> cols(count);
        for (long j = 0; j < count; j++) cols[j] = v.data() + j * rows;
        return cols;
    };

    switch (routine) {
    case 0: {   // Kaplan-Meier: statuses and groups from the low bits of each value's bytes
        SearchableBxNamedObjectList statuses, groups, names;
        int ok = 0;
        const char* kinds[] = {"E", "C", "other"};
        for (long i = 0; i < n; i++) {
            uint64_t bits;
            std::memcpy(&bits, &v[i], sizeof bits);
            statuses.Insert(kinds[bits % 3], &ok);
            groups.Insert((bits >> 2) % 2 ? "g" : "h", &ok);
            names.Insert(std::to_string(i).c_str(), &ok);
        }
        const long columns = shape % 16;
        const long capacity = (shape >> 4) - 2;
        Bx_Matrix m(4, columns);
        const long filled = PopulateKaplanMeierMatrix(&m, capacity, n, v.data(), "E", "C", &statuses,
                                                      shape & 1 ? &groups : nullptr, "g", &names, shape % 3);
        if (filled < 0 || filled > m.columns) __builtin_trap();
        break;
    }
    case 1: {   // one within factor and the epsilons
        const long k = 1 + shape % 6;
        const long rows = n / k;
        if (rows < 1) break;
        std::vector<double*> cols = columnsOf(k, rows);
        FourColumnsFourRowsTable t;
        Get_Repeated_Measures_One_Way_Anova_Single_Factor_Within_Subjects(cols.data(), rows, k, &t, 1);
        double gg, hf, vv, crit;
        CalculateEpsilons(cols.data(), rows, k, &gg, &hf, &vv, &crit, 0.05);
        long count;
        delete[] CreateVarianceOfDifferenceVector(cols.data(), rows, k, &count);
        break;
    }
    case 2: {   // mixed design
        const long p = 1 + shape % 4, g = 1 + (shape >> 2) % 4;
        const long rows = n / (p * g);
        if (rows < 1) break;
        std::vector<double*> cols = columnsOf(p * g, rows);
        SevenColumnsEightRowsTable t;
        OneColumnThirtyRowsTable k;
        char message[35];
        double** sums = nullptr;
        int32_t** counts = nullptr;
        // The cell sums and counts are ours whenever they were made, whatever the answer.
        Get_Repeated_Measures_Two_Way_Anova_One_Within_OneBetweenNew(cols.data(), rows, p, g, &t, &k, message, &sums,
                                                                     &counts, 0, nullptr, 0.05, 0.05);
        if (sums) KillAMatrix(sums, p);
        if (counts) KillAlongMatrix(counts, p);
        break;
    }
    case 3: {   // two within factors (rewrites the columns)
        const long a = 1 + shape % 3, b = 1 + (shape >> 2) % 3;
        const long rows = n / (a * b);
        if (rows < 1) break;
        std::vector<double*> cols = columnsOf(a * b, rows);
        TenColumnsTenRowsTable t;
        OneColumnFortyRowsTable k;
        double* sums = nullptr;
        int32_t* counts = nullptr;
        if (Get_Repeated_Measures_Two_Way_Anova_Two_Within(cols.data(), rows, a, b, nullptr, &t, &k, nullptr, &sums,
                                                           &counts, 0.05, 0.05, 0)) {
            delete[] sums;
            delete[] counts;
        }
        break;
    }
    }
    return 0;
}

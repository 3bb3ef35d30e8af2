#pragma once
// The analyser's tests on one or two samples and by grouping variable, with the homogeneity,
// normality and reliability tests, descriptive statistics by group and the quantiles table:
// one list, in one order, for every target that fuzzes them, each method with the menu
// number it has in the analyser.
#include <memory>
#include <vector>

#include "fuzz/FuzzStatisticsInput.h"
#include "statistics/methods/descriptive/DescriptiveStatistics.h"
#include "statistics/methods/descriptive/QuantilesTable.h"
#include "statistics/methods/normality/NormalityTests.h"
#include "statistics/methods/reliability/Reliability.h"
#include "statistics/methods/ttests/GroupedTwoSampleTests.h"
#include "statistics/methods/ttests/TTests.h"
#include "statistics/methods/variance/FTest.h"
#include "statistics/methods/variance/HomogeneityTests.h"

inline void AddTheFuzzedSampleAndGroupTests(std::vector<std::unique_ptr<StatisticsBaseClass>>& methods,
                                            BaseWindow* palette)
{
    // The tests on one or two samples and by grouping variable.
    AddFuzzedMethod<Statistics_t_TEST>(methods, palette, 5);
    AddFuzzedMethod<StatisticsT_Test_Paired>(methods, palette, 7);
    AddFuzzedMethod<StatisticsT_Test_UnPaired>(methods, palette, 9);
    AddFuzzedMethod<StatisticsZ_Test_Paired>(methods, palette, 8);
    AddFuzzedMethod<StatisticsZ_Test_UnPaired>(methods, palette, 46);
    AddFuzzedMethod<StatisticsF_Test_UnPaired_SplitByGroup>(methods, palette, 77);
    AddFuzzedMethod<StatisticsMann_Whitney_U_Test_SplitByGroup>(methods, palette, 78);
    AddFuzzedMethod<StatisticsT_Test_UnPaired_SplitByGroup>(methods, palette, 76);
    AddFuzzedMethod<StatisticsZ_Test_UnPaired_SplitByGroup>(methods, palette, 75);
    // Homogeneity, normality, reliability, descriptive statistics by group, quantiles.
    AddFuzzedMethod<Bartletts_Homo>(methods, palette, 93);
    AddFuzzedMethod<Brown_Forsythe_Homo>(methods, palette);
    AddFuzzedMethod<Cochrans_Homo>(methods, palette);
    AddFuzzedMethod<Hartleys_Homo>(methods, palette, 92);
    AddFuzzedMethod<Bartletts_Homo_By_Group>(methods, palette, 98);
    AddFuzzedMethod<Brown_Forsythe_Homo_By_Group>(methods, palette);
    AddFuzzedMethod<Cochrans_Homo_By_Group>(methods, palette);
    AddFuzzedMethod<Hartleys_Homo_By_Group>(methods, palette, 97);
    AddFuzzedMethod<Normality_Test>(methods, palette, 94);
    AddFuzzedMethod<Normality_Test_By_Group>(methods, palette, 99);
    AddFuzzedMethod<Statistics_Kruskal_WallisByGroupingVariable>(methods, palette, 96);
    AddFuzzedMethod<Statistics_Reliability_Cronbach_alpha>(methods, palette, 74);
    AddFuzzedMethod<Statistics_Reliability_Kuder_Richardson>(methods, palette, 101);
    AddFuzzedMethod<Descriptive_STAT_Using_Grouping_Variable>(methods, palette, 91);
    AddFuzzedMethod<Quantiles_Of_All_Kinds>(methods, palette, 3);
}

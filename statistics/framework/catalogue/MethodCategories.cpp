// The category table, the factory of the fixed methods and the method lists.
#include "statistics/framework/catalogue/MethodCategories.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "platform/core/CFString.h"
#include "statistics/framework/catalogue/MethodCatalogue.h"
#include "statistics/anova/ancova/SingleFactorAncova.h"
#include "statistics/anova/oneway/OneWayBetweenSubjects.h"
#include "statistics/anova/oneway/RepeatedMeasuresOneWay.h"
#include "statistics/anova/twoway/MixedTwoWay.h"
#include "statistics/anova/twoway/WithinTwoWay.h"
#include "statistics/anova/slices/NWaySlices.h"
#include "statistics/methods/anova/TwoWayAnova.h"
#include "statistics/methods/clustering/Dendrograms.h"
#include "statistics/methods/clustering/KMeansClustering.h"
#include "statistics/methods/comparison/BlandAltman.h"
#include "statistics/methods/contingency/ContingencyPlots.h"
#include "statistics/methods/contingency/ContingencyTables.h"
#include "statistics/methods/correlation/CorrelationMatrix.h"
#include "statistics/methods/correlation/PearsonCorrelation.h"
#include "statistics/methods/descriptive/DescriptiveStatistics.h"
#include "statistics/methods/descriptive/FrequencyDistributions.h"
#include "statistics/methods/descriptive/QuantilesTable.h"
#include "statistics/methods/maps/MapArithmetic.h"
#include "statistics/methods/maps/TrendSurfaces.h"
#include "statistics/methods/multivariate/FactorAnalysisMethod.h"
#include "statistics/methods/multivariate/OutlierAnalysis.h"
#include "statistics/methods/multivariate/PrincipalComponentsMethod.h"
#include "statistics/methods/normality/NormalityTests.h"
#include "statistics/methods/regression/LinearRegression.h"
#include "statistics/methods/regression/MultipleRegression.h"
#include "statistics/methods/regression/PartialLeastSquaresMethod.h"
#include "statistics/methods/regression/SplineUserLogistic.h"
#include "statistics/methods/ranktests/RankTestMethods.h"
#include "statistics/methods/reliability/Reliability.h"
#include "statistics/methods/survival/RawSurvivalData.h"
#include "statistics/methods/survival/SummarizedSurvivalRequests.h"
#include "statistics/methods/requests/ControlCharts.h"
#include "statistics/methods/requests/ExplorationRequests.h"
#include "statistics/methods/requests/FrequencyRequests.h"
#include "statistics/methods/requests/QuantilePlots.h"
#include "statistics/methods/transformations/Transformations.h"
#include "statistics/methods/ttests/GroupedTwoSampleTests.h"
#include "statistics/methods/ttests/TTests.h"
#include "statistics/methods/variance/FTest.h"
#include "statistics/methods/variance/HomogeneityTests.h"
#include "statistics/plugins/PluginMethod.h"

#include <cstring>
#include <new>

namespace {
struct CategoryTableEntry {
    int32_t number;
    const char* name;
};
// The declared order of the table: 34 primary categories, 7 secondary ones, "Unspecific".
constexpr CategoryTableEntry kCategoryTableEntries[kStatisticsCategoryTableSize] = {
    {0, "ANOVA: Between-Subjects Designs"},
    {1, "ANCOVA"},
    {12, "Chi-Square Tests"},
    {28, "Cluster Analysis"},
    {23, "Contingency Table Analysis"},
    {2, "Correlations"},
    {42, "Data Transformations"},
    {3, "Descriptive Statistics"},
    {22, "F-Test"},
    {4, "Factor Analysis"},
    {13, "Frequency Distribution & Probability Plots"},
    {18, "Mean Diamond Plots"},
    {26, "Method Comparison"},
    {5, "Non-parametric Tests"},
    {6, "Principal Component Analysis - PCA"},
    {7, "Quality Control Charts"},
    {16, "Quantiles & Related Plots"},
    {8, "Regression: Analysis of Continuous Data"},
    {9, "Regression: Logistic Regression"},
    {29, "Sensitivity & Specificity - ROC"},
    {10, "Survival Analysis: Kaplan-Meier"},
    {11, "t-Tests"},
    {19, "Mean Bar Plots"},
    {21, "z-Tests"},
    {66, "Map Analysis"},
    {68, "Outlier Analysis"},
    {71, "Heatmaps"},
    {36, "ANOVA: Within-Subjects Designs"},
    {37, "ANOVA: Mixed Design"},
    {40, "Homogeneity of Variance Tests"},
    {70, "Normality Tests"},
    {27, "Reliability Estimates"},
    {14, "Dot Plots"},
    {20, "Mean Line Plots"},
    {30, "Inferential Tests With a Single Sample"},
    {31, "Inferential Tests With Two Independent Samples"},
    {32, "Inferential Tests With Two Dependent Samples"},
    {33, "Inferential Tests With Two or More Independent Samples"},
    {34, "Inferential Tests With Two or More Dependent Samples"},
    {35, "Inferential Tests With Factorial Designs"},
    {73, "Multivariate Data Analysis"},
    {41, "Unspecific"},
};

char* CopyCategoryName(const char* name)
{
    const size_t n = std::strlen(name);
    char* copy = new (std::nothrow) char[n + 1];
    if (copy) std::memcpy(copy, name, n + 1);
    return copy;
}
} // namespace

StatisticsMethodCatalogue::StatisticsMethodCatalogue()
{
    CreateCategoryNameListAndAssociatedCategoryList();
    Sort_PrimaryCategoryPointer();
}

StatisticsMethodCatalogue::~StatisticsMethodCatalogue()
{
    KillAllTheStatisticMethods();
    for (char*& name : categoryNames) {
        delete[] name;
        name = nullptr;
    }
}

void StatisticsMethodCatalogue::CreateCategoryNameListAndAssociatedCategoryList()
{
    for (int i = 0; i < kStatisticsCategoryTableSize; ++i) {
        delete[] categoryNames[i];
        categoryNames[i] = CopyCategoryName(kCategoryTableEntries[i].name);
        categoryNumbers[i] = kCategoryTableEntries[i].number;
    }
    categoryCount = kStatisticsCategoryTableSize;
}

void StatisticsMethodCatalogue::Sort_PrimaryCategoryPointer()
{
    const char* names[kStatisticsPrimaryCategories];
    for (int i = 0; i < kStatisticsPrimaryCategories; ++i)
        names[i] = categoryNames[i] ? categoryNames[i] : kCategoryTableEntries[i].name;
    SortCharStringVectorIndexCompareUpperCase(names, primaryCategorySortIndex, kStatisticsPrimaryCategories);
}

StatisticsCategory StatisticsMethodCatalogue::GetStatisticsCategory(long i)
{
    if (i >= 0 && i < kStatisticsPrimaryCategories)
        return static_cast<StatisticsCategory>(categoryNumbers[primaryCategorySortIndex[i]]);
    if (i >= kStatisticsPrimaryCategories && i < categoryCount) return static_cast<StatisticsCategory>(categoryNumbers[i]);
    return kStatisticsCategoryUnspecific;
}

char* StatisticsMethodCatalogue::GetPointerToNameOfStatisticsCategory(StatisticsCategory category)
{
    if (categoryCount == 0) return nullptr;
    for (int i = 0; i < categoryCount; ++i)
        if (categoryNumbers[i] == static_cast<int32_t>(category)) return categoryNames[i];
    return categoryNames[categoryCount - 1];
}

void StatisticsMethodCatalogue::FillInThisMenuWithCategoryNames(MenuRef menu)
{
    if (!menu) return;
    auto append = [menu](const char* text) {
        CFStringRef string = PlatformCFStringCreateWithUTF8(text ? text : "");
        if (!string) return;
        AppendMenuItemTextWithCFString(menu, string, 0, 0, nullptr);
        CFRelease(string);
    };
    append("All Method Categories in Alphabetical Order");
    for (long i = 0; i < kStatisticsListedCategories; ++i)
        append(GetPointerToNameOfStatisticsCategory(GetStatisticsCategory(i)));
}

void StatisticsMethodCatalogue::FillInCategoryLookupTable(int* table)
{
    if (!table) return;
    table[0] = 0;
    table[1] = 1;
    table[2] = 0;
    int next = 2;
    for (int item = 3; item < kStatisticsCategoryLookupSize; ++item) {
        const int i = item - 3;
        if (IsThisASeperatorPositionInTheDrawerStateMeny(i) && item != 3)
            table[item] = 0;
        else
            table[item] = next++;
    }
}

StatisticsBaseClass* StatisticsMethodCatalogue::CreateFixedStatisticMethodInstance(BaseWindow* palette, long number)
{
    switch (number) {
    case 0: return new (std::nothrow) Descriptive_STAT_1(palette, 0);
    case 1: return new (std::nothrow) Frequency_Distribution_Continuous_Charts(palette, 1);
    case 2: return new (std::nothrow) Frequency_Distribution_SummaryTables(palette, 2);
    case 3: return new (std::nothrow) Quantiles_Of_All_Kinds(palette, 3);
    case 4: return new (std::nothrow) Quantile_Plots_Box_And_Whisker(palette, 4);
    case 5: return new (std::nothrow) Statistics_t_TEST(palette, 5);
    case 6: return new (std::nothrow) Statistics_Chi_Square_TEST_Single_Sample(palette, 6);
    case 7: return new (std::nothrow) StatisticsT_Test_Paired(palette, 7);
    case 8: return new (std::nothrow) StatisticsZ_Test_Paired(palette, 8);
    case 9: return new (std::nothrow) StatisticsT_Test_UnPaired(palette, 9);
    case 10: return new (std::nothrow) StatisticsF_Test_UnPaired(palette, 10);
    case 11: return new (std::nothrow) Statistics_Standard_Correlation(palette, 11);
    case 12: return new (std::nothrow) Statistics_Linear_Regression(palette, 12);
    case 13: return new (std::nothrow) Statistics_UserDef_Regression(palette, 13);
    case 14: return new (std::nothrow) Statistics_Cubic_Spline(palette, 14);
    case 15: return new (std::nothrow) StatisticsMultipleRegression(palette, 15);
    case 16: return new (std::nothrow) StatisticsPartialLeastSquares(palette, 16);
    case 17: return new (std::nothrow) StatisticsOneWayAnovaDL1(palette, 17);
    case 18: return new (std::nothrow) StatisticsTwoWayAnova(palette, 18);
    case 19: return new (std::nothrow) Statistics_PCA(palette, 19);
    case 20: return new (std::nothrow) StatisticsFactorAnalysis(palette, 20);
    case 21: return new (std::nothrow) ContingencyTables_Summary_Tables(palette, 21);
    case 22: return new (std::nothrow) ContingencyTables_Plots(palette, 22);
    case 23: return new (std::nothrow) Statistics_Survival_Kaplan_Meier(palette, 23);
    case 24: return new (std::nothrow) StatisticsMann_Whitney_U_Test(palette, 24);
    case 25: return new (std::nothrow) Statistics_Kolmogorov(palette, 25);
    case 26: return new (std::nothrow) Wilcoxon_Signed_Rank(palette, 26);
    case 27: return new (std::nothrow) Wilcoxon_Matched_Paires_Signed_Rank(palette, 27);
    case 28: return new (std::nothrow) Statistics_Spearman_Rank_Coor(palette, 28);
    case 29: return new (std::nothrow) Statistics_Kendall_Rank_Coor(palette, 29);
    case 30: return new (std::nothrow) Statistics_Kruskal_Wallis(palette, 30);
    case 31: return new (std::nothrow) Statistics_Friedman_Test(palette, 31);
    case 32: return new (std::nothrow) Statistics_Probability_Chart(palette, 32);
    case 33: return new (std::nothrow) Statistics_Bland_And_Altman_Chart(palette, 33);
    case 34: return new (std::nothrow) Statistics_Dendrograms_Plain(palette, 34);
    case 35: return new (std::nothrow) Statistics_Standard_Transformations(palette, 35);
    case 36: return new (std::nothrow) StatisticsANCOVASingleFactorOneCovariate(palette, 36);
    case 37: return new (std::nothrow) Logistic_Regression(palette, 37);
    case 38: return new (std::nothrow) StatisticsReceiverCharacteristic_ROC(palette, 38);
    case 39: return new (std::nothrow) Frequency_Distribution_Categorical_Charts(palette, 39);
    case 40: return new (std::nothrow) Quantile_Plots_Bar_Plot(palette, 40);
    case 41: return new (std::nothrow) Quantile_Plots_Line_Plot(palette, 41);
    case 42: return new (std::nothrow) Quantile_Plots_Clustered_Box_And_Whisker(palette, 42);
    case 43: return new (std::nothrow) Quantile_Plots_Clustered_Bar_Plot(palette, 43);
    case 44: return new (std::nothrow) Quantile_Plots_Clustered_Line_Plot(palette, 44);
    case 45: return new (std::nothrow) Statistics_Chi_Square_Goodness_of_fit(palette, 45);
    case 46: return new (std::nothrow) StatisticsZ_Test_UnPaired(palette, 46);
    case 47: return new (std::nothrow) XBar_R_Chart(palette, 47);
    case 48: return new (std::nothrow) StatisticsRepeatedMeasuresOneWayAnovaDL1(palette, 48);
    case 49: return new (std::nothrow) Quantile_Plots_Diamond_Plot_Of_Means(palette, 49);
    case 50: return new (std::nothrow) Quantile_Plots_Clustered_Diamond_Plot_Of_Means(palette, 50);
    case 51: return new (std::nothrow) Statistics_Pearson_Prod_Mom_Coor(palette, 51);
    case 52: return new (std::nothrow) Quantile_Plots_Box_And_Percentile(palette, 52);
    case 53: return new (std::nothrow) Quantile_Plots_Clustered_Box_And_Percentile(palette, 53);
    case 54: return new (std::nothrow) XBar_S_Chart(palette, 54);
    case 55: return new (std::nothrow) QC_R_Chart(palette, 55);
    case 56: return new (std::nothrow) QC_S_Chart(palette, 56);
    case 57: return new (std::nothrow) QC_Levey_Jennings_Chart(palette, 57);
    case 58: return new (std::nothrow) QC_Individual_Meas_Chart(palette, 58);
    case 59: return new (std::nothrow) QC_Moving_Range(palette, 59);
    case 60: return new (std::nothrow) QC_p_Chart(palette, 60);
    case 61: return new (std::nothrow) QC_np_Chart(palette, 61);
    case 62: return new (std::nothrow) QC_c_Chart(palette, 62);
    case 63: return new (std::nothrow) QC_u_Chart(palette, 63);
    case 64: return new (std::nothrow) Statistics_KaplanMeierSPSSDataTransform(palette, 64);
    case 65: return new (std::nothrow) Statistics_KaplanMeierSPSSDataTransformANDACTION(palette, 65);
    case 66: return new (std::nothrow) Statistics_Map_Polynomial(palette, 66);
    case 67: return new (std::nothrow) Statistics_Map_Polynomial_FromMatrix(palette, 67);
    case 68: return new (std::nothrow) Statistics_Map_Arithmetic(palette, 68);
    case 69: return new (std::nothrow) Statistics_Outlier_Analalysis(palette, 69);
    case 70: return new (std::nothrow) Frequency_Distribution_StructuralRose(palette, 70);
    case 71: return new (std::nothrow) Frequency_Distribution_Dot_Plot(palette, 71);
    case 72: return new (std::nothrow) BubbleMatrix_Stat(palette, 72);
    case 73: return new (std::nothrow) Frequency_Distribution_Z_Score_Charts(palette, 73);
    case 74: return new (std::nothrow) Statistics_Reliability_Cronbach_alpha(palette, 74);
    case 75: return new (std::nothrow) StatisticsZ_Test_UnPaired_SplitByGroup(palette, 75);
    case 76: return new (std::nothrow) StatisticsT_Test_UnPaired_SplitByGroup(palette, 76);
    case 77: return new (std::nothrow) StatisticsF_Test_UnPaired_SplitByGroup(palette, 77);
    case 78: return new (std::nothrow) StatisticsMann_Whitney_U_Test_SplitByGroup(palette, 78);
    case 79: return new (std::nothrow) Quantile_Plots_TwoWay_Clustered_Box_And_Percentile(palette, 79);
    case 80: return new (std::nothrow) Quantile_Plots_TwoWay_Clustered_Diamond_Plot_Of_Means(palette, 80);
    case 81: return new (std::nothrow) Quantile_Plots_TwoWay_Clustered_Line_Plot(palette, 81);
    case 82: return new (std::nothrow) Quantile_Plots_TwoWay_Clustered_Box_And_Whisker(palette, 82);
    case 83: return new (std::nothrow) Quantile_Plots_TwoWay_Clustered_Bar_Plot(palette, 83);
    case 84: return new (std::nothrow) Statistics_Mixed_Model_Two_Way(palette, 84);
    case 85: return new (std::nothrow) Statistics_Mixed_Model_Two_Way_2(palette, 85);
    case 86: return new (std::nothrow) Statistics_Within_Two_Way(palette, 86);
    case 87: return new (std::nothrow) Repeated_Dot_Line_Stat_Basic(palette, 87);
    case 88: return new (std::nothrow) StatisticsOneWayAnovaDL2(palette, 88);
    case 89: return new (std::nothrow) StatisticsRepeatedMeasuresOneWayAnovaDL2(palette, 89);
    case 90: return new (std::nothrow) ThreeWayMeanPlot(palette, 90);
    case 91: return new (std::nothrow) Descriptive_STAT_Using_Grouping_Variable(palette, 91);
    case 92: return new (std::nothrow) Hartleys_Homo(palette, 92);
    case 93: return new (std::nothrow) Bartletts_Homo(palette, 93);
    case 94: return new (std::nothrow) Normality_Test(palette, 94);
    case 95: return new (std::nothrow) K_Means_Clustering(palette, 95);
    case 96: return new (std::nothrow) Statistics_Kruskal_WallisByGroupingVariable(palette, 96);
    case 97: return new (std::nothrow) Hartleys_Homo_By_Group(palette, 97);
    case 98: return new (std::nothrow) Bartletts_Homo_By_Group(palette, 98);
    case 99: return new (std::nothrow) Normality_Test_By_Group(palette, 99);
    case 100: return new (std::nothrow) ThreeWayMeanDotPlot(palette, 100);
    case 101: return new (std::nothrow) Statistics_Reliability_Kuder_Richardson(palette, 101);
    case 102: return new (std::nothrow) Statistics_Outlier_Analalysis2(palette, 102);
    case 103: return new (std::nothrow) Quantile_Plots_InteractionPlot_ID1(palette, 103);
    case 104: return new (std::nothrow) Quantile_Plots_InteractionPlot_ID2(palette, 104);
    case 105: return new (std::nothrow) Statistics_N_Way_Cat_Frequency_Tables(palette, 105);
    default: break;
    }
    return new (std::nothrow) StatisticsBaseClass(palette, kStatisticsTemplateMethodNumber);
}

SearchableBxNamedObjectList* StatisticsMethodCatalogue::GetAllMethodsList()
{
    if (!methodLists || methodLists->Howmany() < 1) return nullptr;
    return static_cast<SearchableBxNamedObjectList*>(methodLists->GetPointerToDataAbsolutePos(0));
}

int StatisticsMethodCatalogue::CreateTheStatisticsMethods(BaseWindow* palette, StatisticsPluginHost* plugins)
{
    KillAllTheStatisticMethods();
    Sort_PrimaryCategoryPointer();
    methodLists = new (std::nothrow) SearchableBxNamedObjectList();
    if (!methodLists) return 0;
    auto* all = new (std::nothrow) SearchableBxNamedObjectList();
    int ok = 0;
    if (!all) return 0;
    methodLists->Insert("All", all, &ok);
    if (!ok) {
        delete all;
        return 0;
    }
    for (long number = 0; number < GetNumberOfFixedInstalledAvailableMethods(); ++number) {
        StatisticsBaseClass* method = CreateFixedStatisticMethodInstance(palette, number);
        if (!method) continue;   // a method that cannot be made is left out
        all->Insert(method->GetPointerToYourMethodName(), method, &ok);
        if (!ok) {
            delete method;
            SendCharMessage("CreateTheStatisticsMethods: method not listed ", number);
        }
    }
    // Plug-in methods join "All" only: their categories (74, 75) have no entry of the table.
    for (auto factory : {Create_Brennix_PluginStatisticMethodInstance, Create_Non_Brennix_PluginStatisticMethodInstance}) {
        for (long index = 0; plugins; ++index) {
            StatisticsBaseClass* method = factory(palette, plugins, index);
            if (!method) break;
            all->Insert(method->GetPointerToYourMethodName(), method, &ok);
            if (!ok) delete method;
        }
    }
    const int32_t methods = all->Howmany();
    for (int i = 0; i < kStatisticsListedCategories; ++i) {
        const StatisticsCategory category = GetStatisticsCategory(i);
        drawerOpen[i] = 0;
        auto* list = new (std::nothrow) SearchableBxNamedObjectList();
        if (!list) return 0;
        for (int32_t m = 0; m < methods; ++m) {
            auto* method = static_cast<StatisticsBaseClass*>(all->GetPointerToDataAbsolutePos(m));
            if (!method) break;
            if (method->WhatCategoryIsYourPrimaryCategory() != category && !method->DoYouBelongToThisCategory(category))
                continue;
            list->Insert(method->GetPointerToYourMethodName(), method, &ok);
            if (!ok) {
                delete list;
                return 0;
            }
        }
        if (list->Howmany() == 0) {
            delete list;
            continue;
        }
        methodLists->Insert(GetPointerToNameOfStatisticsCategory(category), list, &ok);
        if (!ok) {
            delete list;
            return 0;
        }
    }
    return 1;
}

void StatisticsMethodCatalogue::KillAllTheStatisticMethods()
{
    if (!methodLists) return;
    if (SearchableBxNamedObjectList* all = GetAllMethodsList()) {
        for (int32_t m = 0; m < all->Howmany(); ++m) {
            delete static_cast<StatisticsBaseClass*>(all->GetPointerToDataAbsolutePos(m));
            all->SetPointerToDataAbsolutePos(m, nullptr);
        }
    }
    KillPlainSearchableBxNamedObjectListOfSearchableBxNamedObjectLists(methodLists);
    methodLists = nullptr;
}

int StatisticsMethodCatalogue::IsThisStatCategoryIsOpenInAnalyser(int i)
{
    if (i < 0 || i >= kStatisticsListedCategories) return 0;
    return drawerOpen[i];
}

void StatisticsMethodCatalogue::ThisStatCategoryIsOpenInAnalyser(int i, int open)
{
    if (i >= 0 && i < kStatisticsListedCategories) drawerOpen[i] = open ? 1 : 0;
}

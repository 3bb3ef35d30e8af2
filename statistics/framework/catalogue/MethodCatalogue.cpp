// The rows of the method catalogue.
#include "statistics/framework/catalogue/MethodCatalogue.h"

#include <cstring>

namespace {
// Holds the method catalogue as one compile-time table and offers three ways into it: the whole
// array with its count, a row by factory number and a row by class name. The rows form three
// groups: factory numbers 0 to 105, each at the index equal to its number, then the
// StatisticsBaseClass row at index 106, then the classes marked kCatalogueNotCreated. The lookup
// by number indexes the table directly and depends on that order, which the static_assert at the
// end enforces during the build. The lookup by class name scans all three groups. Callers receive
// pointers into the table itself.
constexpr StatisticsCatalogueRow kStatisticsCatalogue[] = {
    {0, "Descriptive_STAT_1", 8, "One-way descriptive statistics (worksheet layout II)", 3, {-1, -1}, StatisticsHelpKind::File, "Descriptive_Stat_Basic.txt", kPackageMethods},
    {1, "Frequency_Distribution_Continuous_Charts", 18, "Frequency / histogram (continuous data)", 13, {-1, -1}, StatisticsHelpKind::File, "Frequency_Continuous_Data.txt", kPackageMethods},
    {2, "Frequency_Distribution_SummaryTables", 26, "One-way frequency analysis (categorical data)", 13, {-1, -1}, StatisticsHelpKind::OwnSentence, nullptr, kPackageMethods},
    {3, "Quantiles_Of_All_Kinds", 19, "Quantiles table", 16, {-1, -1}, StatisticsHelpKind::File, "Quantiles_Table.txt", kPackageMethods},
    {4, "Quantile_Plots_Box_And_Whisker", 20, "One-way box & whisker", 16, {-1, -1}, StatisticsHelpKind::File, "Box_Whisker_Plot.txt", kPackageMethods},
    {5, "Statistics_t_TEST", 0, "Single sample t-test", 11, {30, -1}, StatisticsHelpKind::File, "Single_Sample_t_Test.txt", kPackageMethods},
    {6, "Statistics_Chi_Square_TEST_Single_Sample", 17, "Single-sample chi-square test for population variance", 12, {30, -1}, StatisticsHelpKind::File, "Single_Sample_Chi_Square.txt", kPackageMethods},
    {7, "StatisticsT_Test_Paired", 13, "Paired samples t-test", 11, {32, -1}, StatisticsHelpKind::File, "Paired_Samples_t_Test.txt", kPackageMethods},
    {8, "StatisticsZ_Test_Paired", 21, "Paired samples z-test", 21, {32, -1}, StatisticsHelpKind::File, "Z_Test_Paired_Samples.txt", kPackageMethods},
    {9, "StatisticsT_Test_UnPaired", 14, "Unpaired samples t-test (worksheet layout II)", 11, {31, -1}, StatisticsHelpKind::File, "Unpaired_Samples_t_Test.txt", kPackageMethods},
    {10, "StatisticsF_Test_UnPaired", 15, "F-test (worksheet layout II)", 22, {31, -1}, StatisticsHelpKind::File, "Unpaired_Samples_F_Test.txt", kPackageMethods},
    {11, "Statistics_Standard_Correlation", 1, "Correlation & covariance matrices", 2, {-1, -1}, StatisticsHelpKind::File, "Correlation_Covariance.txt", kPackageMethods},
    {12, "Statistics_Linear_Regression", 3, "Linear, major, reduced major, polynomial, etc.", 8, {-1, -1}, StatisticsHelpKind::File, "Regression_Linear_Poly_Etc.txt", kPackageMethods},
    {13, "Statistics_UserDef_Regression", 22, "User-defined regression (Non-linear)", 8, {-1, -1}, StatisticsHelpKind::File, "User_Defined_Regression.txt", kPackageMethods},
    {14, "Statistics_Cubic_Spline", 23, "Cubic spline interpolation", 8, {-1, -1}, StatisticsHelpKind::File, "Cubic_Spline.txt", kPackageMethods},
    {15, "StatisticsMultipleRegression", 11, "Multiple regression", 8, {73, -1}, StatisticsHelpKind::File, "Multiple_Regression.txt", kPackageMethods},
    {16, "StatisticsPartialLeastSquares", 12, "Partial least squares regression - PLS", 8, {73, -1}, StatisticsHelpKind::File, "Partial_Least_Squares_Regression.txt", kPackageMethods},
    {17, "StatisticsOneWayAnovaDL1", 119, "One-way between-subjects ANOVA (worksheet layout II)", 0, {33, -1}, StatisticsHelpKind::File, "One_Way_Anova.txt", kPackageAnova},
    {18, "StatisticsTwoWayAnova", 10, "Two-way between-subjects ANOVA", 0, {35, -1}, StatisticsHelpKind::File, "Two_Way_Anova.txt", kPackageMethods},
    {19, "Statistics_PCA", 5, "Principal component analysis", 6, {4, 73}, StatisticsHelpKind::File, "Principal_Component_Analysis.txt", kPackageMethods},
    {20, "StatisticsFactorAnalysis", 7, "Factor analysis (R- & Q-mode)", 4, {73, -1}, StatisticsHelpKind::File, "Factor_Analysis.txt", kPackageMethods},
    {21, "ContingencyTables_Summary_Tables", 25, "Two-way (n x m) contingency tables", 23, {-1, -1}, StatisticsHelpKind::File, "Contingency_Summary.txt", kPackageMethods},
    {22, "ContingencyTables_Plots", 24, "Mosaic & parquet plots", 23, {-1, -1}, StatisticsHelpKind::File, "Mosaic_Parquet.txt", kPackageMethods},
    {23, "Statistics_Survival_Kaplan_Meier", 2, "Kaplan-Meier using summarized data", 10, {-1, -1}, StatisticsHelpKind::File, "Kaplan_Meier_Survival.txt", kPackageMethods},
    {24, "StatisticsMann_Whitney_U_Test", 16, "Mann-Whitney U-test (worksheet layout II)", 5, {31, -1}, StatisticsHelpKind::File, "Mann_Whitney_U_Test.txt", kPackageMethods},
    {25, "Statistics_Kolmogorov", 32, "Kolmogorov-Smirnov test for a single sample", 5, {30, 70}, StatisticsHelpKind::File, "Kolgomorov_Smirnov_GOF.txt", kPackageMethods},
    {26, "Wilcoxon_Signed_Rank", 6, "Wilcoxon signed-ranks test", 5, {30, -1}, StatisticsHelpKind::File, "Wilcoxon_Signed_Rank.txt", kPackageMethods},
    {27, "Wilcoxon_Matched_Paires_Signed_Rank", 43, "Wilcoxon matched-pairs signed-ranks test", 5, {32, -1}, StatisticsHelpKind::File, "Wilcoxon_Matched_Pairs.txt", kPackageMethods},
    {28, "Statistics_Spearman_Rank_Coor", 35, "Spearman's rank-order correlation coefficient", 5, {2, -1}, StatisticsHelpKind::File, "Spearmans_Rank_Order.txt", kPackageMethods},
    {29, "Statistics_Kendall_Rank_Coor", 36, "Kendall's tau", 5, {2, -1}, StatisticsHelpKind::File, "Kendall_Rank_Corr.txt", kPackageMethods},
    {30, "Statistics_Kruskal_Wallis", 37, "Kruskal-Wallis test (H-test) (worksheet layout II)", 5, {-1, -1}, StatisticsHelpKind::File, "Kruskal_Wallis_One_Way.txt", kPackageMethods},
    {31, "Statistics_Friedman_Test", 38, "Friedman two-way analysis of variance by ranks", 5, {-1, -1}, StatisticsHelpKind::File, "Friedman_Two_Way.txt", kPackageMethods},
    {32, "Statistics_Probability_Chart", 39, "Probability plot", 13, {70, -1}, StatisticsHelpKind::File, "Probability_Plot.txt", kPackageMethods},
    {33, "Statistics_Bland_And_Altman_Chart", 40, "Bland & Altman (difference plot)", 26, {-1, -1}, StatisticsHelpKind::File, "Bland_Altman.txt", kPackageMethods},
    {34, "Statistics_Dendrograms_Plain", 41, "Weighted pair-group with arithmetic averages", 28, {-1, -1}, StatisticsHelpKind::File, "Weighted_Pair_Group_Cluster.txt", kPackageMethods},
    {35, "Statistics_Standard_Transformations", 42, "Primary & secondary data transformations", 42, {-1, -1}, StatisticsHelpKind::File, "General_Transformations.txt", kPackageMethods},
    {36, "StatisticsANCOVASingleFactorOneCovariate", 9, "Single-factor between-subjects ANCOVA", 1, {-1, -1}, StatisticsHelpKind::File, "Repeated_One_Way_Anova.txt", kPackageAnova},
    {37, "Logistic_Regression", 29, "Logistic regression analysis & related plot", 9, {-1, -1}, StatisticsHelpKind::File, "Logistic_Regression.txt", kPackageMethods},
    {38, "StatisticsReceiverCharacteristic_ROC", 46, "Receiver operating characteristic curves - ROC", 29, {-1, -1}, StatisticsHelpKind::File, "ROC_Curves.txt", kPackageMethods},
    {39, "Frequency_Distribution_Categorical_Charts", 47, "Categorical histogram, pareto, ogive, spine plot", 13, {-1, -1}, StatisticsHelpKind::File, "Frequency_Categorical_Data.txt", kPackageMethods},
    {40, "Quantile_Plots_Bar_Plot", 48, "One-way bar plot", 19, {-1, -1}, StatisticsHelpKind::File, "Bar_Plot_Min_Max_Median.txt", kPackageMethods},
    {41, "Quantile_Plots_Line_Plot", 49, "One-way line plot", 20, {-1, -1}, StatisticsHelpKind::File, "Line_Plot_Min_Max_Mean_Median.txt", kPackageMethods},
    {42, "Quantile_Plots_Clustered_Box_And_Whisker", 50, "Two-way box & whisker w. 1 grouping var", 16, {-1, -1}, StatisticsHelpKind::File, "Clustered_Box_Whisk_Etc.txt", kPackageMethods},
    {43, "Quantile_Plots_Clustered_Bar_Plot", 51, "Two-way bar plot w. 1 grouping var", 19, {-1, -1}, StatisticsHelpKind::File, "Clustered_Bar_Min_Max_Etc.txt", kPackageMethods},
    {44, "Quantile_Plots_Clustered_Line_Plot", 52, "Two-way line plot w. 1 grouping var", 20, {-1, -1}, StatisticsHelpKind::File, "Clustered_Line_Min_Max_Etc.txt", kPackageMethods},
    {45, "Statistics_Chi_Square_Goodness_of_fit", 53, "Chi-square goodness-of-fit test", 12, {30, -1}, StatisticsHelpKind::File, "Chi_Square_Goodness_Of_Fit.txt", kPackageMethods},
    {46, "StatisticsZ_Test_UnPaired", 54, "Unpaired samples z-test (worksheet layout II)", 21, {31, -1}, StatisticsHelpKind::File, "Z_Test_UnPaired_Samples.txt", kPackageMethods},
    {47, "XBar_R_Chart", 61, "Xbar (R) chart", 7, {-1, -1}, StatisticsHelpKind::File, "XBar_R_Chart.txt", kPackageMethods},
    {48, "StatisticsRepeatedMeasuresOneWayAnovaDL1", 121, "One-way repeated measures ANOVA (worksheet layout II)", 36, {34, -1}, StatisticsHelpKind::File, "Repeated_One_Way_Anova.txt", kPackageAnova},
    {49, "Quantile_Plots_Diamond_Plot_Of_Means", 56, "One-way diamond", 18, {-1, -1}, StatisticsHelpKind::File, "DiamondPlotOfMeans.txt", kPackageMethods},
    {50, "Quantile_Plots_Clustered_Diamond_Plot_Of_Means", 57, "Two-way diamond w. 1 grouping var", 18, {-1, -1}, StatisticsHelpKind::File, "ClusteredDiamondPlotOfMeans.txt", kPackageMethods},
    {51, "Statistics_Pearson_Prod_Mom_Coor", 58, "Pearson product-moment correlation coefficient", 2, {-1, -1}, StatisticsHelpKind::File, "PearsonsProdMomentCorr.txt", kPackageMethods},
    {52, "Quantile_Plots_Box_And_Percentile", 59, "One-way box-percentile", 16, {-1, -1}, StatisticsHelpKind::File, "Box_Percentile_Plot.txt", kPackageMethods},
    {53, "Quantile_Plots_Clustered_Box_And_Percentile", 60, "Two-way box-percentile w. 1 grouping var", 16, {-1, -1}, StatisticsHelpKind::File, "Clustered_Box_Percentiles.txt", kPackageMethods},
    {54, "XBar_S_Chart", 62, "Xbar (S) chart", 7, {-1, -1}, StatisticsHelpKind::File, "XBar_S_Chart.txt", kPackageMethods},
    {55, "QC_R_Chart", 63, "R chart", 7, {-1, -1}, StatisticsHelpKind::File, "QC_R_Chart.txt", kPackageMethods},
    {56, "QC_S_Chart", 64, "S chart", 7, {-1, -1}, StatisticsHelpKind::File, "QC_S_Chart.txt", kPackageMethods},
    {57, "QC_Levey_Jennings_Chart", 65, "Levey-Jennings chart", 7, {-1, -1}, StatisticsHelpKind::File, "QC_Levey_Jennings_Chart.txt", kPackageMethods},
    {58, "QC_Individual_Meas_Chart", 66, "Individual measurement chart", 7, {-1, -1}, StatisticsHelpKind::File, "QC_Individual_Meas_Chart.txt", kPackageMethods},
    {59, "QC_Moving_Range", 67, "Moving range chart", 7, {-1, -1}, StatisticsHelpKind::File, "QC_Moving_Range.txt", kPackageMethods},
    {60, "QC_p_Chart", 68, "p chart", 7, {-1, -1}, StatisticsHelpKind::File, "QC_p_Chart.txt", kPackageMethods},
    {61, "QC_np_Chart", 69, "np chart", 7, {-1, -1}, StatisticsHelpKind::File, "QC_np_Chart.txt", kPackageMethods},
    {62, "QC_c_Chart", 70, "c chart", 7, {-1, -1}, StatisticsHelpKind::File, "QC_c_Chart.txt", kPackageMethods},
    {63, "QC_u_Chart", 71, "u chart", 7, {-1, -1}, StatisticsHelpKind::File, "QC_u_Chart.txt", kPackageMethods},
    {64, "Statistics_KaplanMeierSPSSDataTransform", 73, "Pivoting & summarizing raw survival data", 42, {10, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {65, "Statistics_KaplanMeierSPSSDataTransformANDACTION", 74, "Kaplan-Meier using raw survival data", 10, {-1, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {66, "Statistics_Map_Polynomial", 75, "Polynomial trend surface analysis of XYZ data", 66, {-1, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {67, "Statistics_Map_Polynomial_FromMatrix", 76, "Polynomial trend surface analysis of matrix data", 66, {-1, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {68, "Statistics_Map_Arithmetic", 77, "Cellwise Operations", 66, {-1, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {69, "Statistics_Outlier_Analalysis", 78, "Mahalanobis distance", 68, {-1, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {70, "Frequency_Distribution_StructuralRose", 83, "Rose diagram (structural analysis)", 13, {-1, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {71, "Frequency_Distribution_Dot_Plot", 86, "Dot Plot (continuous data)", 13, {14, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {72, "BubbleMatrix_Stat", 87, "Heatmap with optional scaling of Z-values", 71, {-1, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {73, "Frequency_Distribution_Z_Score_Charts", 100, "Z-Score histogram", 13, {-1, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {74, "Statistics_Reliability_Cronbach_alpha", 107, "Cronbach's alpha", 27, {-1, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {75, "StatisticsZ_Test_UnPaired_SplitByGroup", 108, "Unpaired samples z-test (worksheet layout I)", 21, {31, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {76, "StatisticsT_Test_UnPaired_SplitByGroup", 109, "Unpaired samples t-test (worksheet layout I)", 11, {31, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {77, "StatisticsF_Test_UnPaired_SplitByGroup", 110, "F-test (worksheet layout I)", 22, {31, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {78, "StatisticsMann_Whitney_U_Test_SplitByGroup", 111, "Mann-Whitney U-test (worksheet layout I)", 5, {31, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {79, "Quantile_Plots_TwoWay_Clustered_Box_And_Percentile", 112, "Two-way box-percentile w. 2 grouping vars", 16, {-1, -1}, StatisticsHelpKind::File, "ClusteredDiamondPlotOfMeans.txt", kPackageMethods},
    {80, "Quantile_Plots_TwoWay_Clustered_Diamond_Plot_Of_Means", 115, "Two-way diamond w. 2 grouping vars", 18, {-1, -1}, StatisticsHelpKind::File, "ClusteredDiamondPlotOfMeans.txt", kPackageMethods},
    {81, "Quantile_Plots_TwoWay_Clustered_Line_Plot", 114, "Two-way line plot w. 2 grouping vars", 20, {-1, -1}, StatisticsHelpKind::File, "ClusteredDiamondPlotOfMeans.txt", kPackageMethods},
    {82, "Quantile_Plots_TwoWay_Clustered_Box_And_Whisker", 113, "Two-way box & whisker w. 2 grouping vars", 16, {-1, -1}, StatisticsHelpKind::File, "ClusteredDiamondPlotOfMeans.txt", kPackageMethods},
    {83, "Quantile_Plots_TwoWay_Clustered_Bar_Plot", 116, "Two-way bar plot w. 2 grouping vars", 19, {-1, -1}, StatisticsHelpKind::File, "ClusteredDiamondPlotOfMeans.txt", kPackageMethods},
    {84, "Statistics_Mixed_Model_Two_Way", 101, "Two-way mixed ANOVA (worksheet layout II)", 37, {35, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageAnova},
    {85, "Statistics_Mixed_Model_Two_Way_2", 118, "Two-way mixed ANOVA (worksheet layout I)", 37, {35, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageAnova},
    {86, "Statistics_Within_Two_Way", 117, "Two-way repeated measures ANOVA", 36, {35, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageAnova},
    {87, "Repeated_Dot_Line_Stat_Basic", 105, "Parallel dot plot of repeated measures", 14, {13, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {88, "StatisticsOneWayAnovaDL2", 120, "One-way between-subjects ANOVA (worksheet layout I)", 0, {33, -1}, StatisticsHelpKind::File, "One_Way_Anova.txt", kPackageAnova},
    {89, "StatisticsRepeatedMeasuresOneWayAnovaDL2", 122, "One-way repeated measures ANOVA (worksheet layout I)", 36, {34, -1}, StatisticsHelpKind::File, "Repeated_One_Way_Anova.txt", kPackageAnova},
    {90, "ThreeWayMeanPlot", 123, "Three-way bar plot", 19, {-1, -1}, StatisticsHelpKind::File, "Repeated_One_Way_Anova.txt", kPackageMethods},
    {91, "Descriptive_STAT_Using_Grouping_Variable", 124, "One-way descriptive statistics (worksheet layout I)", 3, {-1, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {92, "Hartleys_Homo", 127, "Hartley's Fmax (worksheet layout II)", 40, {-1, -1}, StatisticsHelpKind::File, "Repeated_One_Way_Anova.txt", kPackageMethods},
    {93, "Bartletts_Homo", 129, "Bartlett's test (worksheet layout II)", 40, {-1, -1}, StatisticsHelpKind::File, "Repeated_One_Way_Anova.txt", kPackageMethods},
    {94, "Normality_Test", 131, "Shapiro-Wilk test (worksheet layout II)", 70, {-1, -1}, StatisticsHelpKind::File, "Repeated_One_Way_Anova.txt", kPackageMethods},
    {95, "K_Means_Clustering", 132, "K-means clustering/grouping", 28, {-1, -1}, StatisticsHelpKind::File, "Repeated_One_Way_Anova.txt", kPackageMethods},
    {96, "Statistics_Kruskal_WallisByGroupingVariable", 136, "Kruskal-Wallis test (H-test) (worksheet layout I)", 5, {-1, -1}, StatisticsHelpKind::File, "Repeated_One_Way_Anova.txt", kPackageMethods},
    {97, "Hartleys_Homo_By_Group", 137, "Hartley's Fmax (worksheet layout I)", 40, {-1, -1}, StatisticsHelpKind::BaseSentence, nullptr, kPackageMethods},
    {98, "Bartletts_Homo_By_Group", 139, "Bartlett's test (worksheet layout I)", 40, {-1, -1}, StatisticsHelpKind::BaseSentence, nullptr, kPackageMethods},
    {99, "Normality_Test_By_Group", 141, "Shapiro-Wilk test (worksheet layout I)", 70, {-1, -1}, StatisticsHelpKind::BaseSentence, nullptr, kPackageMethods},
    {100, "ThreeWayMeanDotPlot", 142, "Three-way dot plot", 19, {-1, -1}, StatisticsHelpKind::BaseSentence, nullptr, kPackageMethods},
    {101, "Statistics_Reliability_Kuder_Richardson", 143, "Kuder-Richardson's rho (K-R 20 & K-R 21)", 27, {-1, -1}, StatisticsHelpKind::BaseSentence, nullptr, kPackageMethods},
    {102, "Statistics_Outlier_Analalysis2", 78, "Jackknifed Mahalanobis distance", 68, {-1, -1}, StatisticsHelpKind::BaseSentence, nullptr, kPackageMethods},
    {103, "Quantile_Plots_InteractionPlot_ID1", 147, "Interaction plot w. 1 grouping var", 20, {-1, -1}, StatisticsHelpKind::BaseSentence, nullptr, kPackageMethods},
    {104, "Quantile_Plots_InteractionPlot_ID2", 148, "Interaction plot w. 2 grouping vars", 20, {-1, -1}, StatisticsHelpKind::BaseSentence, nullptr, kPackageMethods},
    {105, "Statistics_N_Way_Cat_Frequency_Tables", 135, "N-way frequency analysis (categorical data; 2D slices)", 13, {-1, -1}, StatisticsHelpKind::BaseSentence, nullptr, kPackageAnova},
    {kCatalogueOther, "StatisticsBaseClass", -1, "Method Template", 41, {-1, -1}, StatisticsHelpKind::BaseSentence, nullptr, kPackageBase},
    {kCatalogueNotCreated, "Ancova_MR_Based", 133, "N-factor between-subjects ANCOVA using univariate GLM", 1, {-1, -1}, StatisticsHelpKind::File, "Repeated_One_Way_Anova.txt", kPackageAnova},
    {kCatalogueNotCreated, "Auto_Correlation", 79, "Autocorrelation", 69, {-1, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {kCatalogueNotCreated, "Brown_Forsythe_Homo", 130, "Brown Forsythe's test (worksheet layout II)", 40, {-1, -1}, StatisticsHelpKind::File, "Repeated_One_Way_Anova.txt", kPackageMethods},
    {kCatalogueNotCreated, "Brown_Forsythe_Homo_By_Group", 140, "Brown Forsythe's test (worksheet layout I)", 40, {-1, -1}, StatisticsHelpKind::BaseSentence, nullptr, kPackageMethods},
    {kCatalogueNotCreated, "Cochrans_Homo", 128, "Cochran's test (worksheet layout II)", 40, {-1, -1}, StatisticsHelpKind::File, "Repeated_One_Way_Anova.txt", kPackageMethods},
    {kCatalogueNotCreated, "Cochrans_Homo_By_Group", 138, "Cochran's test (worksheet layout I)", 40, {-1, -1}, StatisticsHelpKind::BaseSentence, nullptr, kPackageMethods},
    {kCatalogueNotCreated, "Cross_Association", 81, "Cross-association", 69, {-1, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {kCatalogueNotCreated, "Cross_Correlation", 80, "Cross-correlation", 69, {-1, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {kCatalogueNotCreated, "Frequency_Distribution_FrequencyWindowRose", 85, "Wind rose from raw wind data", 15, {13, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {kCatalogueNotCreated, "Frequency_Distribution_StackedStandardWindowRose", 84, "Wind rose from frequency / proportions matrix", 13, {-1, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {kCatalogueNotCreated, "HeatMap_PCA_Cluster_Etc", 89, "Exploratory heatmap (PCA, clustering, descriptive stats)", 71, {73, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {kCatalogueNotCreated, "Independent_Dot__Stat_Basic", 106, "Parallel plot of independent samples", 14, {13, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {kCatalogueNotCreated, "Moving_Average", 82, "Moving average smoothing", 69, {-1, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {kCatalogueNotCreated, "Parallel_Coordinates_Stat_Basic", 90, "Parallel coordinates", 72, {73, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {kCatalogueNotCreated, "Parallel_Coordinates_Stat_SimilarityExplorer", 98, "Parallel coordinates (similarity explorer)", 72, {73, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {kCatalogueNotCreated, "Parallel_Coordinates_Stat_StackedByGroup", 99, "Parallel coordinates (stacked by group)", 72, {73, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageMethods},
    {kCatalogueNotCreated, "Pareto_Analysis_Chart", 27, "Pareto Analysis Charts", 24, {-1, -1}, StatisticsHelpKind::File, "Pareto_Ogive_Spine.txt", kPackageMethods},
    {kCatalogueNotCreated, "Pareto_Analysis_SummaryTables", 28, "Pareto Analysis Summary Tables", 24, {-1, -1}, StatisticsHelpKind::OwnSentence, nullptr, kPackageMethods},
    {kCatalogueNotCreated, "QC_Lag_Chart", 72, "Lag chart", 7, {-1, -1}, StatisticsHelpKind::File, "QC_Lag_Chart.txt", kPackageMethods},
    {kCatalogueNotCreated, "StatisticsANCOVA", 9, "Single-factor between-subjects ANCOVA", 1, {-1, -1}, StatisticsHelpKind::File, "Ancova_1.txt", kPackageAnova},
    {kCatalogueNotCreated, "StatisticsOneWayAnova", 9, "One-way ANOVA & multiple comparisons", 0, {33, -1}, StatisticsHelpKind::File, "One_Way_Anova.txt", kPackageAnova},
    {kCatalogueNotCreated, "StatisticsRepeatedMeasuresOneWayAnova", 55, "One-way repeated measures ANOVA", 36, {34, -1}, StatisticsHelpKind::File, "Repeated_One_Way_Anova.txt", kPackageAnova},
    {kCatalogueNotCreated, "StatisticsThreeWayAnova", 10, "Three-way ANOVA", 0, {-1, -1}, StatisticsHelpKind::BaseSentence, nullptr, kPackageAnova},
    {kCatalogueNotCreated, "Statistics_Dendrograms_Average_Link", 93, "Hierarchical-Average linkage", 28, {73, -1}, StatisticsHelpKind::File, "Weighted_Pair_Group_Cluster.txt", kPackageMethods},
    {kCatalogueNotCreated, "Statistics_Dendrograms_Centroid_Method", 97, "Hierarchical-Centroid method", 28, {73, -1}, StatisticsHelpKind::File, "Weighted_Pair_Group_Cluster.txt", kPackageMethods},
    {kCatalogueNotCreated, "Statistics_Dendrograms_Complete_Link", 92, "Hierarchical-Complete linkage", 28, {73, -1}, StatisticsHelpKind::File, "Weighted_Pair_Group_Cluster.txt", kPackageMethods},
    {kCatalogueNotCreated, "Statistics_Dendrograms_Mcquittys_Method", 95, "Hierarchical-Mcquitty's method", 28, {73, -1}, StatisticsHelpKind::File, "Weighted_Pair_Group_Cluster.txt", kPackageMethods},
    {kCatalogueNotCreated, "Statistics_Dendrograms_Median_Gowers_Method", 96, "Hierarchical-Median (Gowers's method)", 28, {73, -1}, StatisticsHelpKind::File, "Weighted_Pair_Group_Cluster.txt", kPackageMethods},
    {kCatalogueNotCreated, "Statistics_Dendrograms_Single_Link", 91, "Hierarchical-Single linkage", 28, {73, -1}, StatisticsHelpKind::File, "Weighted_Pair_Group_Cluster.txt", kPackageMethods},
    {kCatalogueNotCreated, "Statistics_Dendrograms_Wards_Method", 94, "Hierarchical-Ward's method", 28, {73, -1}, StatisticsHelpKind::File, "Weighted_Pair_Group_Cluster.txt", kPackageMethods},
    {kCatalogueNotCreated, "Statistics_GLM_MR_Between", 104, "N-way between-subjects ANOVA", 38, {-1, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageAnova},
    {kCatalogueNotCreated, "Statistics_GLM_MR_Mixed", 103, "N-way mixed between-within subjects ANOVA", 38, {-1, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageAnova},
    {kCatalogueNotCreated, "Statistics_GLM_MR_Within", 102, "N-way within-subjects ANOVA", 38, {-1, -1}, StatisticsHelpKind::File, "SPSS_to_Tarno_KaplanMeier.txt", kPackageAnova},
    {kCatalogueNotCreated, "Statistics_N_Way_Mean", 134, "N-way descriptive statistics (2D slices)", 3, {-1, -1}, StatisticsHelpKind::BaseSentence, nullptr, kPackageAnova},
    {kCatalogueNotCreated, "Statistics_Paired_Sign", 34, "Paired sign test", 5, {-1, -1}, StatisticsHelpKind::OwnSentence, nullptr, kPackageMethods},
    {kCatalogueNotCreated, "Statistics_QC", 4, "QC Analysis", 7, {-1, -1}, StatisticsHelpKind::OwnSentence, nullptr, kPackageMethods},
    {kCatalogueNotCreated, "Statistics_Sign_Test", 31, "One sample sign test", 5, {-1, -1}, StatisticsHelpKind::OwnSentence, nullptr, kPackageMethods},
    {kCatalogueNotCreated, "Statistics_Wald_Wolfo", 33, "Wald-Wolfowitz test", 5, {-1, -1}, StatisticsHelpKind::OwnSentence, nullptr, kPackageMethods},
};
// Dividing the size of the table by the size of one row gives 145: 106 numbered rows, the base row
// and 38 rows marked kCatalogueNotCreated. The value follows the table when rows are added or
// removed. It has to be computed here, where the array type is visible; on the pointer that
// StatisticsCatalogueRows returns, sizeof would measure the pointer. It is no bound for factory
// numbers, because indexes 106 to 144 hold rows without one.
constexpr size_t kStatisticsCatalogueCount = sizeof kStatisticsCatalogue / sizeof kStatisticsCatalogue[0];
} // namespace

// A caller gets the rows without a factory number too, so a loop that wants only the numbered
// methods has to stop at kNumberOfFixedStatisticsMethods or look at factoryNumber. In
// furtherCategories the used entries come first and -1 fills the rest: {4, 73} for Statistics_PCA,
// {30, -1} for Statistics_t_TEST, {-1, -1} where there are none. helpFile is set in the rows of
// kind File and null in those of the other two kinds, so help must be tested before helpFile is
// used. New rows have to keep both rules.
const StatisticsCatalogueRow* StatisticsCatalogueRows(size_t* count)
{
    // The argument may be null when a caller wants only the address of the first row. Otherwise it
    // receives 145, so the valid indexes run from 0 to 144 and the last row is
    // Statistics_Wald_Wolfo. The table has no end marker, and the count is the only sign of the
    // end that a caller gets. kCatalogueNotCreated cannot serve as one: it first appears at index
    // 107, in the Ancova_MR_Based row, and 37 more rows follow with the same value.
    if (count) *count = kStatisticsCatalogueCount;
    // The array decays to a pointer to row 0. The table has static storage, as have the string
    // literals its rows point to, so the pointer stays valid until the program ends and must not
    // be freed. CatalogueStandInMethod needs a lifetime like this, because it keeps a bare row
    // pointer and reads the categories and the help through it later. All three functions point
    // into the same array, so their results can be compared by address: index 5 here, factory
    // number 5 and class name "Statistics_t_TEST" give the same pointer.
    return kStatisticsCatalogue;
}

// The argument is the factory's number and not the uniqueID, and the two numberings are unrelated:
// factory number 17 is StatisticsOneWayAnovaDL1 with ID 119, while ID 17 belongs to factory number
// 6. An ID could not take the number's place as a key, because IDs repeat: 78 stands in rows 69
// and 102, and 10 stands both in row 18 and in the StatisticsThreeWayAnova row. Code that holds
// only an ID therefore cannot use this function and may find more than one row when it searches.
const StatisticsCatalogueRow* StatisticsCatalogueRowOfFactoryNumber(long number)
{
    // The number is a signed long that goes straight into an array index, so both ends need a
    // test. 0 and 105 are the first and last numbers accepted; -1 and 106 give null. 106 is
    // refused although the table has a row there, since that is the StatisticsBaseClass row, which
    // carries kCatalogueOther instead of a number. With kStatisticsCatalogueCount as the upper
    // bound, 107 would return Ancova_MR_Based, a class the factory has no number for. Callers must
    // test for null before they read the row.
    if (number < 0 || number >= kNumberOfFixedStatisticsMethods) return nullptr;
    // The position replaces a search, so row n has to be the row of number n: 48 gives
    // StatisticsRepeatedMeasuresOneWayAnovaDL1 because that row stands at index 48. The row's own
    // factoryNumber is not compared at run time; the static_assert below has already done so in
    // the build. A new numbered row therefore goes directly before the StatisticsBaseClass row,
    // together with a higher kNumberOfFixedStatisticsMethods, and a row without a number goes
    // behind the base row. An insertion further up would shift the rows after it away from their
    // numbers.
    return &kStatisticsCatalogue[number];
}

// This is the lookup that also reaches the rows without a factory number, the base row and those
// marked kCatalogueNotCreated. The key is className, not methodName: "Statistics_Cubic_Spline"
// finds row 14, "Cubic spline interpolation" finds nothing. A methodName would not do as a key,
// because "Single-factor between-subjects ANCOVA" stands in two rows, number 36 and
// StatisticsANCOVA. Callers must pass the spelling of the table exactly,
// "Statistics_Outlier_Analalysis" for instance, so changing a className here also changes what
// they have to pass.
const StatisticsCatalogueRow* StatisticsCatalogueRowOfClass(const char* className)
{
    // strcmp requires two valid strings, and a null argument would be undefined behaviour. The
    // other side of the comparison needs no such test, because each row of the table has a class
    // name; a new row must have one as well. The result is the same null as for an unknown name,
    // so a caller needs only one test afterwards but cannot tell the two cases apart.
    if (!className) return nullptr;
    // The whole name has to match, including case. "StatisticsOneWayAnova" passes over
    // StatisticsOneWayAnovaDL1 at index 17 and StatisticsOneWayAnovaDL2 at index 88 and stops only
    // at its own row behind the base row. The scan runs in table order with at most 145
    // comparisons, and the first match wins, so a class name entered twice would leave the later
    // row out of reach here. The loop variable has to be a reference: with a copy, the returned
    // address would belong to a local that ends with the loop.
    for (const StatisticsCatalogueRow& row : kStatisticsCatalogue)
        if (std::strcmp(row.className, className) == 0) return &row;
    // Reached when no row has the name. The StatisticsBaseClass row is not used as a substitute,
    // so the caller has to decide what an unknown class means. A beginning of a name ends here
    // too: "Quantile_Plots" matches nothing, although many rows start with it. A null row may be
    // handed on to CatalogueStandInMethod, which then answers ID -1, an unspecific primary
    // category and 0 for each category asked about, and keeps the method name of the base class.
    return nullptr;
}

// The factory's numbers are the first rows, each at its own position.
static_assert([] {
    // The compiler runs this loop, which is possible because the table and the limit are constants
    // and a lambda may be evaluated at compile time since C++17. It checks the one thing the
    // direct index in StatisticsCatalogueRowOfFactoryNumber takes for granted. If rows 40 and 41
    // were swapped, the comparison at i = 40 would meet 41 and the build would stop. A limit
    // raised to 107 without a new row fails as well, because index 106 then holds the base row
    // with its marker instead of the number 106.
    for (long i = 0; i < kNumberOfFixedStatisticsMethods; ++i)
        if (kStatisticsCatalogue[i].factoryNumber != i) return false;
    // The loop alone would also pass with a limit that is too small, and this line closes that
    // gap. If a row numbered 106 were added and kNumberOfFixedStatisticsMethods stayed at 106,
    // index 106 would hold the number 106 and not kCatalogueOther, and the build would stop.
    // Without the test the new row would compile, but the lookup by number would answer null for
    // it. The rows behind the base row are not examined, so their order does not matter to the
    // lookup by number.
    return kStatisticsCatalogue[kNumberOfFixedStatisticsMethods].factoryNumber == kCatalogueOther;
}());

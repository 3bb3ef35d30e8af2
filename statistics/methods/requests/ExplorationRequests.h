#pragma once
// The exploratory heat map with clustering (chart 129), the parallel-coordinates chart
// (128), two histogram requests (12 vertical, 11 horizontal) and the parallel dot plots of
// repeated measures (137) and of independent samples (143).
#include "statistics/methods/requests/QuantilePlots.h"

QUOREL_CHART_REQUEST_CLASS(HeatMap_PCA_Cluster_Etc)
QUOREL_CHART_REQUEST_CLASS(Parallel_Coordinates_Stat_Basic)
QUOREL_CHART_REQUEST_CLASS(Parallel_Coordinates_Stat_SimilarityExplorer)
QUOREL_CHART_REQUEST_CLASS(Parallel_Coordinates_Stat_StackedByGroup)
QUOREL_CHART_REQUEST_CLASS(Repeated_Dot_Line_Stat_Basic)
QUOREL_CHART_REQUEST_CLASS(Independent_Dot__Stat_Basic)

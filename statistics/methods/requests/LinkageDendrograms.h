#pragma once
// The hierarchical-clustering dendrogram requests: each asks the viewer for its cluster
// dendrogram (chart 31) of the chosen variables with one linkage rule (its code 1 to 7 in
// the chart's first pop-up) and the method's pre-processing, measure, orientation and shape
// choices in the chart's pop-ups 1 to 4.
#include "statistics/methods/requests/QuantilePlots.h"

QUOREL_CHART_REQUEST_CLASS(Statistics_Dendrograms_Single_Link)
QUOREL_CHART_REQUEST_CLASS(Statistics_Dendrograms_Complete_Link)
QUOREL_CHART_REQUEST_CLASS(Statistics_Dendrograms_Average_Link)
QUOREL_CHART_REQUEST_CLASS(Statistics_Dendrograms_Wards_Method)
QUOREL_CHART_REQUEST_CLASS(Statistics_Dendrograms_Mcquittys_Method)
QUOREL_CHART_REQUEST_CLASS(Statistics_Dendrograms_Median_Gowers_Method)
QUOREL_CHART_REQUEST_CLASS(Statistics_Dendrograms_Centroid_Method)

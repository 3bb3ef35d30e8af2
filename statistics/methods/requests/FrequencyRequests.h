#pragma once
// The frequency-distribution chart requests and the heat map: a dot plot of one continuous
// variable (chart 127), wind roses from raw speed and direction data (122) and from a
// matrix of speed classes (123), a rose diagram of directions (23), a heat map of a numeric
// matrix (111) and a z-score histogram of one or two variables (12 vertical, 11 horizontal).
#include "statistics/methods/requests/QuantilePlots.h"

QUOREL_CHART_REQUEST_CLASS(Frequency_Distribution_Dot_Plot)
QUOREL_CHART_REQUEST_CLASS(Frequency_Distribution_FrequencyWindowRose)
QUOREL_CHART_REQUEST_CLASS(Frequency_Distribution_StackedStandardWindowRose)
QUOREL_CHART_REQUEST_CLASS(Frequency_Distribution_StructuralRose)
QUOREL_CHART_REQUEST_CLASS(BubbleMatrix_Stat)
QUOREL_CHART_REQUEST_CLASS(Frequency_Distribution_Z_Score_Charts)

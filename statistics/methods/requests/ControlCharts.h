#pragma once
// The quality-control chart requests: each asks the viewer for its quality-control chart
// (chart 110) of one kind, with the process variable, a sample-size variable where the kind
// needs one, the grouping/label variable, the sorting and zone options, the option boxes
// and the K Sigma value (held to 1.5 .. 4; an empty or unreadable text is 4).
#include "statistics/methods/requests/QuantilePlots.h"

QUOREL_CHART_REQUEST_CLASS(XBar_R_Chart)
QUOREL_CHART_REQUEST_CLASS(XBar_S_Chart)
QUOREL_CHART_REQUEST_CLASS(QC_R_Chart)
QUOREL_CHART_REQUEST_CLASS(QC_S_Chart)
QUOREL_CHART_REQUEST_CLASS(QC_Levey_Jennings_Chart)
QUOREL_CHART_REQUEST_CLASS(QC_Individual_Meas_Chart)
QUOREL_CHART_REQUEST_CLASS(QC_Moving_Range)
QUOREL_CHART_REQUEST_CLASS(QC_p_Chart)
QUOREL_CHART_REQUEST_CLASS(QC_np_Chart)
QUOREL_CHART_REQUEST_CLASS(QC_c_Chart)
QUOREL_CHART_REQUEST_CLASS(QC_u_Chart)
QUOREL_CHART_REQUEST_CLASS(QC_Lag_Chart)

#pragma once
// The mean and quantile plot requests: the viewer's box-and-whisker, box-percentile, bar,
// line and diamond chart (chart 41), its form split by a grouping variable (chart 84) and by
// two (chart 135, which also draws the interaction plots), and the three-way mean bar and
// dot plots (chart 145).
#include "statistics/methods/requests/ChartRequestMethod.h"

#define QUOREL_CHART_REQUEST_CLASS(name)                                                                             \
    class name : public ChartRequestMethod {                                                                         \
    public:                                                                                                          \
        name(BaseWindow* palette, long number);                                                                      \
        static const ChartRequestDescriptor kDescriptor;                                                             \
    };

QUOREL_CHART_REQUEST_CLASS(Quantile_Plots_Box_And_Whisker)
QUOREL_CHART_REQUEST_CLASS(Quantile_Plots_Line_Plot)
QUOREL_CHART_REQUEST_CLASS(Quantile_Plots_Diamond_Plot_Of_Means)
QUOREL_CHART_REQUEST_CLASS(Quantile_Plots_Clustered_Box_And_Whisker)
QUOREL_CHART_REQUEST_CLASS(Quantile_Plots_Clustered_Bar_Plot)
QUOREL_CHART_REQUEST_CLASS(Quantile_Plots_Clustered_Line_Plot)
QUOREL_CHART_REQUEST_CLASS(Quantile_Plots_Clustered_Diamond_Plot_Of_Means)
QUOREL_CHART_REQUEST_CLASS(Quantile_Plots_Box_And_Percentile)
QUOREL_CHART_REQUEST_CLASS(Quantile_Plots_Clustered_Box_And_Percentile)
QUOREL_CHART_REQUEST_CLASS(Quantile_Plots_TwoWay_Clustered_Bar_Plot)
QUOREL_CHART_REQUEST_CLASS(Quantile_Plots_TwoWay_Clustered_Box_And_Percentile)
QUOREL_CHART_REQUEST_CLASS(Quantile_Plots_TwoWay_Clustered_Box_And_Whisker)
QUOREL_CHART_REQUEST_CLASS(Quantile_Plots_TwoWay_Clustered_Diamond_Plot_Of_Means)
QUOREL_CHART_REQUEST_CLASS(Quantile_Plots_TwoWay_Clustered_Line_Plot)
QUOREL_CHART_REQUEST_CLASS(ThreeWayMeanPlot)
QUOREL_CHART_REQUEST_CLASS(ThreeWayMeanDotPlot)
QUOREL_CHART_REQUEST_CLASS(Quantile_Plots_InteractionPlot_ID1)
QUOREL_CHART_REQUEST_CLASS(Quantile_Plots_InteractionPlot_ID2)

// The bar plot also announces itself when it is chosen.
class Quantile_Plots_Bar_Plot : public ChartRequestMethod {
public:
    Quantile_Plots_Bar_Plot(BaseWindow* palette, long number);
    void PlaceOpeningMessageInTextFieldIfYouHaveAnythingImportantToSay() override;
    static const ChartRequestDescriptor kDescriptor;
};

// The distribution charts' page prints: each is the common page print around its chart's
// drawer for print.
#include "charts/distribution/HistogramCharts.h"

void PrintPageDistributionVertical(ChartContext& context)
{
    context.services.RunTheChartPagePrint(&NewUnivariateDistributionVertPrintOrPict);
}

void PrintPageDistributionHorizontal(ChartContext& context)
{
    context.services.RunTheChartPagePrint(&NewUnivariateDistributionHoriPrintOrPict);
}

void PrintPageCategoryDistributionHorizontal(ChartContext& context)
{
    context.services.RunTheChartPagePrint(&NewUnivariateCategoryDistributionHoriPrintOrPict);
}

void PrintPageCategoryDistributionVertical(ChartContext& context)
{
    context.services.RunTheChartPagePrint(&NewUnivariateCategoryDistributionVertPrintOrPict);
}

void PrintPageCategoryDistributionPieBye(ChartContext& context)
{
    context.services.RunTheChartPagePrint(&NewUnivariateCategoryDistributionPieShapePrintOrPict);
}

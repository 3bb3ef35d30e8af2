// The distribution charts' page prints: each is the common page print around its chart's
// drawer for print.
#include "charts/distribution/HistogramCharts.h"

void PrintPageCategoryDistributionPieBye(ChartContext& context)
{
    context.services.RunTheChartPagePrint(&NewUnivariateCategoryDistributionPieShapePrintOrPict);
}

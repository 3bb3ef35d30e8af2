// The distribution charts' page-print wrappers: each is the common page print around its
// chart's drawer for print.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "charts/common/ChartEntryPoints.h"

void BXGraphicsViewerWindow::PrintPageCategoryDistributionHorizontal(PMRect, unsigned long)
{
    RunTheChartPagePrint(this, &BXGraphicsViewerWindow::NewUnivariateCategoryDistributionHoriPrintOrPict);
}

void BXGraphicsViewerWindow::PrintPageCategoryDistributionVertical(PMRect, unsigned long)
{
    RunTheChartPagePrint(this, &BXGraphicsViewerWindow::NewUnivariateCategoryDistributionVertPrintOrPict);
}

void BXGraphicsViewerWindow::PrintPageCategoryDistributionPieBye()
{
    RunTheChartPagePrint(this, &BXGraphicsViewerWindow::NewUnivariateCategoryDistributionPieShapePrintOrPict);
}

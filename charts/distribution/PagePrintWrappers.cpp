// The distribution charts' page-print wrappers: each draws its chart's page in two halves
// around the chart's drawer for print, the page's objects below the chart first and those
// above it after, as the print-mode flag tells the object pass which half it draws.
#include "viewer/core/BXGraphicsViewerWindow.h"

namespace {

void RunThePagePrintWrapper(BXGraphicsViewerWindow* viewer, void (BXGraphicsViewerWindow::*drawer)())
{
    viewer->drawingObjectsBelowChart = 1;
    viewer->DrawRemainingPlotObjectsForPrintOrPict();
    (viewer->*drawer)();
    viewer->drawingObjectsBelowChart = 0;
    viewer->DrawRemainingPlotObjectsForPrintOrPict();
}

}  // namespace

void BXGraphicsViewerWindow::PrintPageDistributionVertical(PMRect, unsigned long)
{
    RunThePagePrintWrapper(this, &BXGraphicsViewerWindow::NewUnivariateDistributionVertPrintOrPict);
}

void BXGraphicsViewerWindow::PrintPageDistributionHorizontal(PMRect, unsigned long)
{
    RunThePagePrintWrapper(this, &BXGraphicsViewerWindow::NewUnivariateDistributionHoriPrintOrPict);
}

void BXGraphicsViewerWindow::PrintPageBoxWhiskerEtc(PMRect, unsigned long)
{
    RunThePagePrintWrapper(this, &BXGraphicsViewerWindow::NewBoxWhiskerEtcPrintOrPict);
}

void BXGraphicsViewerWindow::PrintPageCategoryDistributionHorizontal(PMRect, unsigned long)
{
    RunThePagePrintWrapper(this, &BXGraphicsViewerWindow::NewUnivariateCategoryDistributionHoriPrintOrPict);
}

void BXGraphicsViewerWindow::PrintPageCategoryDistributionVertical(PMRect, unsigned long)
{
    RunThePagePrintWrapper(this, &BXGraphicsViewerWindow::NewUnivariateCategoryDistributionVertPrintOrPict);
}

void BXGraphicsViewerWindow::PrintPageNewProbabilityChart(PMRect, unsigned long)
{
    RunThePagePrintWrapper(this, &BXGraphicsViewerWindow::NewProbabilityChartPrintOrPict);
}

void BXGraphicsViewerWindow::PrintPageBoxWhiskerByGroupEtc(PMRect, unsigned long)
{
    RunThePagePrintWrapper(this, &BXGraphicsViewerWindow::NewBoxWhiskerByGroupEtcPrintOrPict);
}

void BXGraphicsViewerWindow::PrintPageNewProbabilityChartByGroup(PMRect, unsigned long)
{
    RunThePagePrintWrapper(this, &BXGraphicsViewerWindow::NewProbabilityChartByGroupPrintOrPict);
}

void BXGraphicsViewerWindow::PrintPageCategoryDistributionPieBye()
{
    RunThePagePrintWrapper(this, &BXGraphicsViewerWindow::NewUnivariateCategoryDistributionPieShapePrintOrPict);
}

#pragma once
// The page-print wrappers of this family: the chart's drawer for print between the two
// passes over the page's objects, those below the chart first, those above it after, as
// the print-mode flag tells the object pass which half it draws.
#include "viewer/core/BXGraphicsViewerWindow.h"

inline void RunThePieFamilyPagePrint(BXGraphicsViewerWindow* viewer, void (BXGraphicsViewerWindow::*drawer)())
{
    viewer->drawingObjectsBelowChart = 1;
    viewer->DrawRemainingPlotObjectsForPrintOrPict();
    (viewer->*drawer)();
    viewer->drawingObjectsBelowChart = 0;
    viewer->DrawRemainingPlotObjectsForPrintOrPict();
}

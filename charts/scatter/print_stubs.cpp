// The drawers for print and pictures of the matrix scatter, the mosaic matrix and the
// bubble matrix until those charts are drawn: each logs once and draws nothing.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

void BXGraphicsViewerWindow::NewMatrixScatterPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: NewMatrixScatterPrintOrPict");
}

void BXGraphicsViewerWindow::NewMatrixMosaicPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: NewMatrixMosaicPrintOrPict");
}

void BXGraphicsViewerWindow::NewBubbleMatrixPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: NewBubbleMatrixPrintOrPict");
}

// Operations of neighbouring work that the selection pointer and double clicks call, until
// they land.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

void BXGraphicsViewerWindow::SetLabelTitleAxisSelection(long, unsigned char a, unsigned char b, unsigned char c,
                                                        unsigned char d, unsigned char e, unsigned char f,
                                                        unsigned char g, unsigned char h)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: SetLabelTitleAxisSelection");
    const unsigned char in[8] = {a, b, c, d, e, f, g, h};
    for (int k = 0; k < 8; ++k) window.axisTextSelected[k] = in[k];
}

void BXGraphicsViewerWindow::UnselectAllAxisLabelAndTitleSelections()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: UnselectAllAxisLabelAndTitleSelections");
    for (unsigned char& flag : window.axisTextSelected) flag = 0;
}

int BXGraphicsViewerWindow::OpenAxisDialogsForUnspecifiedAxisRegion()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: OpenAxisDialogsForUnspecifiedAxisRegion");
    return 0;
}

void BXGraphicsViewerWindow::SendAxisSynchronisationMessages()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: SendAxisSynchronisationMessages");
}

long BXGraphicsViewerWindow::GetNumberOfSelectedLiveChartsAndLegends()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: GetNumberOfSelectedLiveChartsAndLegends");
    return 0;
}

void BXGraphicsViewerWindow::LineColorForObjectPaletteAction(Point)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: LineColorForObjectPaletteAction");
}

void BXGraphicsViewerWindow::DoCopyCommandFromRectangle(longRect*)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: DoCopyCommandFromRectangle");
}

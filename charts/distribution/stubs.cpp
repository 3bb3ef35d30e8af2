// The screen entries of this family's charts until the family is built: each logs once
// and draws the empty pane.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

namespace {
void HandOver(int* logged, const char* name, int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    if (!*logged) {
        *logged = 1;
        SendCharMessage("stub: ", name);
    }
    BXGraphicsViewerWindow::NewEmptyPlatenEntry(depth, flags, device, viewer);
}
} // namespace

void BXGraphicsViewerWindow::NewDrawUnivariateDistributionVertEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewDrawUnivariateDistributionVertEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewDrawUnivariateDistributionHoriEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewDrawUnivariateDistributionHoriEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewBoxWhiskerEtcEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewBoxWhiskerEtcEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewDrawUnivariateCategoryDistributionHoriEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewDrawUnivariateCategoryDistributionHoriEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewDrawUnivariateCategoryDistributionVertEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewDrawUnivariateCategoryDistributionVertEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewProbabilityChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewProbabilityChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewBoxWhiskerByGroupEtcEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewBoxWhiskerByGroupEtcEntry", depth, flags, device, viewer);
}

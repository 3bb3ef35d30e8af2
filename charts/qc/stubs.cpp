// The screen entries of this family's charts until the family is built: each logs once
// and draws the empty pane.
#include "charts/qc/QCPredefinedPropertiesDialog.h"
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

void BXGraphicsViewerWindow::NewQC_ANALYSISByGroupEtcEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewQC_ANALYSISByGroupEtcEntry", depth, flags, device, viewer);
}

// The drawers for print and pictures of this family's charts until the family is built:
// each logs once and draws nothing, so the chart's pane stays empty on the page.

void BXGraphicsViewerWindow::NewQC_ANALYSISByGroupEtcPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: NewQC_ANALYSISByGroupEtcPrintOrPict");
}

// The control-chart settings dialog keeps what it is given until it is built.
QCPredefinedPropertiesDialog::QCPredefinedPropertiesDialog(BaseWindow* parent, char* title)
    : StubbedDialog(parent, title)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: QCPredefinedPropertiesDialog");
}
QCPredefinedPropertiesDialog::~QCPredefinedPropertiesDialog() = default;
void QCPredefinedPropertiesDialog::ProvideValues(double mean, double deviation, double lower, double upper, double e,
                                                 double f)
{
    Keep({mean, deviation, lower, upper, e, f});
}
void QCPredefinedPropertiesDialog::GetValues(double*, double*, double*, double*, double*, double*) {}

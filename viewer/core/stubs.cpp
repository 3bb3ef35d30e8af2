// Parts of the viewer core not built yet. Each logs once; none changes the chart.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

namespace {
// Gives unbuilt viewer operations a body that can be called without effect beyond one log line.
// Each body owns a static counter and passes it with its name to LogOnce, which writes only while
// that counter is zero. Most of the bodies come from one macro.
void LogOnce(int* logged, const char* name)
{
    // The old value is tested and then raised: the first call sees 0 and logs, the second sees 1
    // and stays silent.
    if ((*logged)++ == 0) SendCharMessage("stub: ", name);
}
} // namespace

// The counter has to be declared inside the generated body, so that one operation's message does
// not silence another's. #name turns the method's name into the logged text.
#define VIEWER_DIALOG_STUB(name)                                                                                      \
    void BXGraphicsViewerWindow::name()                                                                              \
    {                                                                                                                \
        static int logged = 0;                                                                                       \
        LogOnce(&logged, #name);                                                                                     \
    }

void BXGraphicsViewerWindow::CheckQuartzStatusForThreeDBarCharts()
{
    // One counter serves all viewer objects, so a second window does not log again.
    static int logged = 0;
    LogOnce(&logged, "CheckQuartzStatusForThreeDBarCharts");
}

// The dialogs and windows opened from the viewer: none opens yet.
VIEWER_DIALOG_STUB(DoViewerContourAttributeDialog)
VIEWER_DIALOG_STUB(DoViewerHandleGridEtcDialog)
VIEWER_DIALOG_STUB(DoViewerLiveChartSizeDialog)
VIEWER_DIALOG_STUB(DoViewerHandleQuartzVsQuickDrawDialog)
VIEWER_DIALOG_STUB(DoViewerSubSuperScriptPrefDialog)
VIEWER_DIALOG_STUB(DoViewerBarSeriesPreferences)
VIEWER_DIALOG_STUB(DoViewerAxisPreferences)
VIEWER_DIALOG_STUB(DoViewerAxisTernaryPreferences)
VIEWER_DIALOG_STUB(DoViewerAxisStructuralPreferences)
VIEWER_DIALOG_STUB(DoViewerClusterPreferences)
VIEWER_DIALOG_STUB(DoViewerAxisSpiderPreferences)
VIEWER_DIALOG_STUB(DoViewerAxisThreeDPreferences)
VIEWER_DIALOG_STUB(DoViewerAxisPolarPreferences)
VIEWER_DIALOG_STUB(DoViewerMatrixScatterAxisPreferences)
VIEWER_DIALOG_STUB(DoViewerSelectPolygonByName)
VIEWER_DIALOG_STUB(DoViewerCurveFitWindow)
VIEWER_DIALOG_STUB(DoViewerErrorBarWindow)
VIEWER_DIALOG_STUB(DoViewerDuplicateAsVisPipeline)
VIEWER_DIALOG_STUB(DoViewerDuplicateAsDPPipeline)

// The size dialog comes with the viewer's dialogs.
VIEWER_DIALOG_STUB(OpenTheOtherFontSizeDialog)

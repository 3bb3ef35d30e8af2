// A user's control chart, in this process through the program's whole start-up: a worksheet
// file opened with File > Open…, a new viewer over it, chart 110 as a viewer file or the
// analyser leaves it (it has no chart-type cell); the X-bar and R chart drawn, saved as a
// PNG and probed at its centre line; the settings dialog opened from the palette's first
// action row with a mean and deviation typed and OK, after which "Use User-Defined Mean &
// Std. Dev" centres the chart on them; the individuals chart's WECO button queuing its
// table; File > Print… and File > Export All Pages as PDF… drawing what the print pass draws.
#include "viewer/testing/tests/UserPathFixture.h"

#include "charts/qc/ControlChartRules.h"
#include "charts/qc/QCPredefinedPropertiesDialog.h"
#include "foundation/collections/PointerList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "graphics/tables/BXTableObjects.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class ControlChartUserPathTest : public ViewerUserPathTest {};

TEST_F(ControlChartUserPathTest, AWorksheetOpensIntoAControlChartThatTakesItsSettingsAndPrintsAsPDF)
{
    BXGraphicsViewerWindow* viewer = OpenAViewerOver(WriteWorksheet(
        "Process", {{"x", {49, 51, 50, 52, 48, 50}}, {"g", {1, 1, 1, 2, 2, 2}}, {"s", {1, 2, 3, 4, 5, 6}}}));
    ASSERT_NE(viewer, nullptr);
    SetChartTypeByID(viewer, bxQCChartFamilyChartID);
    SetVariablePicks(viewer, 0, -1, 1);
    SetPaletteValues(viewer, {3}, {0, 0, 0, 0}, {kQCXBarR, 1, 1});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(SnapshotWindowToPNG(viewer->GetWindowPtr(), ReviewPicturePath("user-path-xbar-r.png").c_str()), 1);
    GraphicsPort* port = viewer->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    auto colourAt = [&](double x, double y) {
        int h = 0, v = 0;
        viewer->GetGraphicsPort()->GetIntegerCoordinates(x, y, &h, &v);
        return ProbePortPixel(viewer->GetBaseWindowPort(), h + viewer->drawing.globalOffset[0],
                              v + viewer->drawing.globalOffset[1]) &
               0xFFFFFF;
    };
    // The centre line (X̿ = 50) in slot 254's colour; nothing between it and the limits.
    const RGBColor centre = viewer->chart.lineColour[254];
    const uint32_t expected = (centre.red >> 8) << 16 | (centre.green >> 8) << 8 | (centre.blue >> 8);
    const uint32_t probed = colourAt(1.2, 50);
    for (int shift : {16, 8, 0})
        EXPECT_NEAR(static_cast<int>(probed >> shift & 255), static_cast<int>(expected >> shift & 255), 60)
            << std::hex << probed << " against " << expected;

    // The settings of kind 1: mean 50 and deviation 2 typed, OK; with check box 1 the chart
    // centres on 50 with limits 50 ± 6.
    viewer->ReportToViewerActionButtonClicked(0, 0);
    auto* dialog = dynamic_cast<QCPredefinedPropertiesDialog*>(viewer->dialogSlots.qualityControl);
    ASSERT_NE(dialog, nullptr);
    UDialogUtils::SetItemTextWithCString(dialog->GetfDialogPtr(), 4, "50");
    UDialogUtils::SetItemTextWithCString(dialog->GetfDialogPtr(), 5, "2");
    dialog->HandleItemHit(1);
    viewer->CloseDownYourMovableModalDialog();
    EXPECT_EQ(viewer->dialogSlots.qualityControl, nullptr);
    EXPECT_EQ(viewer->mirrors.qualityControl[0][0], 50);
    EXPECT_EQ(viewer->mirrors.qualityControl[1][0], 2);
    SetPaletteValues(viewer, {3}, {0, 1, 0, 0}, {kQCXBarR, 1, 1});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(SnapshotWindowToPNG(viewer->GetWindowPtr(), ReviewPicturePath("user-path-xbar-predefined.png").c_str()),
              1);
    EXPECT_NE(colourAt(1.2, 56), 0xFFFFFFu) << "the upper limit at 50 + 3 × 2";
    EXPECT_NE(colourAt(1.2, 44), 0xFFFFFFu) << "the lower limit at 50 − 3 × 2";
    EXPECT_EQ(colourAt(1.2, 53), 0xFFFFFFu);

    // The individuals chart of 1 … 6 and the WECO button: one table naming rule 3.
    VoidPointerStack* tables = viewer->requests.newTables;
    ASSERT_NE(tables, nullptr);
    const int32_t before = tables->Howmany();
    SetVariablePicks(viewer, 2, -1, 1);
    SetPaletteValues(viewer, {3}, {0, 0, 0, 0}, {kQCIndividuals, 1, 1});
    viewer->ReportToViewerActionButtonClicked(1, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_EQ(tables->Howmany(), before + 1);
    auto* table = static_cast<BXTableObjects*>(tables->GetItem(tables->Howmany() - 1));
    ASSERT_NE(table, nullptr);
    EXPECT_STREQ(table->GetPointerToCellContent(1, 2), "Rule 3");
    EXPECT_EQ(viewer->actionRequests.controlChart[0], 0);
    viewer->FlushCreatedTablesIntoThePlottingPipeline();

    PrintAndExportMatchThePrintPass(viewer, "control-chart");
}

}  // namespace

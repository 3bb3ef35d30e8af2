// The pipeline display of a viewer over two worksheets: where its rows and pipe go, the
// scroll rule for the two pipelines it shows, the scroll bar's arrows, and a user no
// longer open, as a user sees them.
#include "dialogs/viewer/PipelineDisplay.h"

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "model/view/DataView.h"
#include "model/view/Pipeline.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Windows.h"
#include "viewer/core/ViewerInteraction.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <memory>

// Checks the geometry and scrolling of the pipeline display over a viewer fed by two one-column
// worksheets. Rows lie 50 pixels apart, and the end of the pipe follows the longer of the source
// and user sides. An enlarged clone exercises the tall case and leaves the viewer's own pipeline
// alone. Scrolling is driven by calling the control's feedback procedure directly, which finds its
// display through the control's reference.
class ViewerInteraction;

namespace {

class PipelineDisplayTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        // The base class may have skipped the test; the members then stay null, which TearDown's
        // resets and delete accept.
        if (IsSkipped()) return;
        menutest::LoadTheFixedMenus();
        EnsureTheApplicationsDefaultAxisRecords();
        LoadTheViewersIcons();
        first = std::make_unique<HeadlessWorksheet>("Granites", std::vector<HeadlessColumn>{{"SiO2", kBXSubNumbers, {"70"}}});
        second = std::make_unique<HeadlessWorksheet>("Basalts", std::vector<HeadlessColumn>{{"SiO2", kBXSubNumbers, {"48"}}});
        int status = 0;
        viewer = MakeHeadlessViewerLayers({first.get(), second.get()}, &status);
        ASSERT_NE(viewer, nullptr);
    }
    void TearDown() override
    {
        // Taken down in the reverse order of building: the display shows the viewer, and the
        // viewer draws from the two worksheets.
        display.reset();
        delete viewer;
        second.reset();
        first.reset();
        ResetMenusForTesting();
        DisplayApplicationTest::TearDown();
    }
    std::unique_ptr<HeadlessWorksheet> first, second;
    ViewerInteraction* viewer = nullptr;
    std::unique_ptr<PipelineDisplay> display;
};

TEST_F(PipelineDisplayTest, TwoSourcesAndTheViewerStandOnTheirRowsAndTheTallerPipelineScrolls)
{
    display = std::make_unique<PipelineDisplay>(viewer, "Pipeline For: Viewer");
    BXPipeline* own = display->GetOwnPipeline();
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(own->GetNumberOfSourceObjects(), 2);
    ASSERT_EQ(own->GetNumberOfUserObjects(), 1);
    Rect pane{};
    const int end = display->PipeEndInLocalCoordinates(own, &pane);
    const int y0 = pane.top + 60;
    // Two sources give 2 * 50 = 100 and one user gives 50 + 25 = 75; the larger sets the end.
    EXPECT_EQ(end, y0 + 100) << "two sources: 100; one user: 75";
    EXPECT_EQ(display->SourceRowY(0), y0);
    EXPECT_EQ(display->SourceRowY(1), y0 + 50);
    // User rows sit half a step lower than source rows, so the only user falls midway between the
    // two sources.
    EXPECT_EQ(display->UserRowY(0), y0 + 25);
    DialogRef d = display->GetfDialogPtr();
    ControlRef bar = UDialogUtils::GetItemControlHandle(d, 3);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(IsControlActive(bar)) << "the drawing fits the pane";

    // A taller pipeline (forty more users, the last gone with only its recorded name) scrolls.
    BXPipeline* tall = own->CreateClone();
    ASSERT_NE(tall, nullptr);
    for (int k = 0; k < 40; ++k) {
        // Invented addresses, 16 apart so that each user is distinct. They point at no window, so
        // the display may compare them but must not follow them.
        auto* gone = reinterpret_cast<BaseWindow*>(static_cast<uintptr_t>(0x1000 + 16 * k));
        tall->AddUser(k % 2 ? "Manipulator 2 (closed)" : "", gone);
    }
    const int tallEnd = display->PipeEndInLocalCoordinates(tall, &pane);
    // One user plus forty makes 41, so the user side needs 50 * 41 + 25 = 2075 pixels, far beyond
    // the sources' 100.
    EXPECT_EQ(tallEnd, pane.top + 60 + 50 * 41 + 25);
    delete tall;

    // The own pipeline chosen: the same rule, then the arrows step the drawing by a pixel.
    UDialogUtils::SetItemValue(d, 2, 2);
    display->HandleItemHit(2);
    EXPECT_EQ(display->ShownPipeline(), own);
    EXPECT_EQ(GetControl32BitValue(bar), 0);
    // The drawing fits the pane, which leaves the bar inactive; a range and activation are forced
    // so that the arrows have something to move.
    SetControl32BitMaximum(bar, 10);
    ActivateControl(bar);
    // The feedback procedure receives only the control and the part, so the reference has to lead
    // it to the display.
    SetControlReference(bar, reinterpret_cast<SRefCon>(display.get()));
    PipelineDisplay::ScrollingFeedbackProc(bar, kControlDownButtonPart);
    EXPECT_EQ(display->SourceRowY(0), y0 - 1);
    PipelineDisplay::ScrollingFeedbackProc(bar, kControlUpButtonPart);
    PipelineDisplay::ScrollingFeedbackProc(bar, kControlUpButtonPart);
    // One step down and two up would end a pixel too low on screen, at y0 + 1, if the position
    // were not held at zero.
    EXPECT_EQ(display->SourceRowY(0), y0) << "never above the top";

    ShowWindow(display->GetWindowPtr());
    display->Draw();
    SaveWindowsAsSeenToPNG({display->GetWindowPtr()}, ReviewPicturePath("pipeline-display-800.png").c_str());
}

}  // namespace

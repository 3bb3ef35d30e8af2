// The viewer's update and draw: blocked drawing, the refused-clipping alert told once after
// the pass, and the line colours a colour profile gives.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "dialogs/viewer/LiveChartSizeDialog.h"
#include "dialogs/viewer/ViewerSubSuperscriptPrefDialog.h"
#include "platform/controls/Controls.h"
#include "platform/events/Timers.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Fixture for the viewer's drawing tests: each starts from a 700 by 600 window showing a binary
// scatter chart with variables 0 and 1 picked, and a test that needs another chart type sets it
// itself.
class UpdateAndDrawTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines after it already work on the viewer.
        HeadlessViewerLayersTest::SetUp();
        SizeWindow(viewer->GetWindowPtr(), 700, 600, false);
        SetChartTypeByID(viewer, bxBinaryScatterID);
        SetVariablePicks(viewer, 0, 1);
    }
    void TearDown() override
    {
        // Scripted answers and the transcript are counted exactly in these tests, so leftovers
        // from one test would upset the counts of the next.
        ClearModalScripts();
        HeadlessViewerLayersTest::TearDown();
    }
};

TEST_F(UpdateAndDrawTest, ABlockedViewerIgnoresUpdatesAndDraws)
{
    EventRecord update{};
    viewer->BlockAnyUpdateOrDraw(1);
    // The count is taken while the block is on, so a pass run by either of the next two calls
    // would show up as a difference.
    const int32_t before = viewer->drawing.passes;
    viewer->Update(update);
    viewer->Draw();
    EXPECT_EQ(viewer->drawing.passes, before);
    viewer->BlockAnyUpdateOrDraw(0);
    viewer->Update(update);
    // Exactly one more pass also shows that the two blocked requests were dropped and not saved up
    // to run when the block is lifted.
    EXPECT_EQ(viewer->drawing.passes, before + 1);
}

TEST_F(UpdateAndDrawTest, ARefusedClippingIsToldOnceAfterThePass)
{
    // This answer doubles as a probe: it stays pending until an alert uses it up.
    ScriptStandardAlert(1);
    viewer->clippingRefused = 1;
    viewer->Draw();
    // Nothing is shown inside the pass; the flag is already down.
    EXPECT_EQ(viewer->clippingRefused, 0);
    // The answer is still unused, so the alert did not open during the draw; it waits for a timer,
    // fired by hand below.
    EXPECT_EQ(PendingScriptedAnswers(), 1u);
    FireDueTimers();
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    ASSERT_EQ(ModalTranscript().size(), 1u);
    // The wording depends on whether the chart type supports the X-Zoom tool, so the expected text
    // follows the viewer's own answer.
    const std::string expected = viewer->Is_X_ZommToolSupported()
                                     ? "Use the X-Zoom tool first to delimit the data to the desired range."
                                     : "Clipping cannot be applied to a bar/column/area or histogram chart.";
    // Title and message are joined so that the search finds the text in whichever of the two
    // carries it.
    const std::string shown = ModalTranscript()[0].title + " | " + ModalTranscript()[0].message;
    EXPECT_NE(shown.find(expected), std::string::npos) << shown;
    // A second pass without a new refusal tells nothing.
    viewer->Draw();
    FireDueTimers();
    EXPECT_EQ(ModalTranscript().size(), 1u);
}

TEST_F(UpdateAndDrawTest, AViewerClosedBeforeTheAlertIsNotTold)
{
    // The draw leaves an alert waiting on a timer, and the viewer is deleted before that timer
    // fires; firing it must neither reach the deleted viewer nor show anything.
    viewer->clippingRefused = 1;
    viewer->Draw();
    delete viewer;
    // The fixture's teardown still runs after this test and must not be left with a dangling
    // pointer.
    viewer = nullptr;
    FireDueTimers();
    EXPECT_TRUE(ModalTranscript().empty());
}

TEST_F(UpdateAndDrawTest, AColourProfileGivesTheLineColoursOfItsChartTypes)
{
    // Types 0, 1, 99 and 100 follow box 4, types 133 and 140 follow box 3, and type 24 follows
    // neither. Types 0 and 133 are also tried with the other group's box, which must not fill.
    const struct {
        int32_t type;
        int checkBox; // the box that turns the profile on; -1 none
        bool filled;
    } cases[] = {{0, 4, true}, {1, 4, true}, {99, 4, true}, {100, 4, true}, {0, 3, false},
                 {133, 3, true}, {140, 3, true}, {133, 4, false}, {24, 4, false}, {24, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " box " << c.checkBox);
        SetChartTypeByID(viewer, c.type);
        // Only the box under test is on: for 3 the flags are off, off, off, on, off.
        SetPaletteValues(viewer, {}, {c.checkBox == 0, c.checkBox == 1, c.checkBox == 2, c.checkBox == 3, c.checkBox == 4},
                         {});
        // The start colours are markers: when no profile applies, the call must return 0 and leave
        // all three entries as they are.
        RGBColor colours[3] = {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
        EXPECT_EQ(viewer->FillInLineColorsIfUserHasOverwriddenWithColorProfile(colours, 3), c.filled ? 1 : 0);
        const RGBColor* palette = viewer->GetPointerToViewersZmapColorPaletteManipulatedToN(3);
        ASSERT_NE(palette, nullptr);
        for (int k = 0; k < 3; ++k) {
            const RGBColor want = c.filled ? palette[k] : RGBColor{1, 2, 3};
            EXPECT_EQ(colours[k].red, want.red) << k;
            EXPECT_EQ(colours[k].green, want.green) << k;
            EXPECT_EQ(colours[k].blue, want.blue) << k;
        }
    }
}

// A dialog filled from the viewer's settings and read back leaves every value in its place,
// though the viewer keeps the subscript's second and third numbers the other way round.
TEST_F(UpdateAndDrawTest, TheSubscriptAndChartSizeSettingsSurviveARoundTripThroughTheirDialogs)
{
    char title[] = "Sub- and Superscripts";
    ViewerSubSuperscriptPrefDialog subscripts(viewer, title);
    subscripts.SetValues(60, 70, 20, 30, const_cast<char*>("Symbol"));
    // Loading copies the dialog's values into the viewer, and the getter hands them back in the
    // dialog's order. So 60, 70, 20, 30 has 20 at index 1 and 70 at index 2 in the viewer, yet
    // reads back as 60, 70, 20, 30.
    viewer->LoadTheSubscripEtcProperties(&subscripts);
    double a = 0, b = 0, c = 0, d = 0;
    char font[256] = {};
    viewer->GetTheSubscripEtcProperties(&a, &b, &c, &d, font);
    EXPECT_EQ(a, 60);
    EXPECT_EQ(b, 70);
    EXPECT_EQ(c, 20);
    EXPECT_EQ(d, 30);
    EXPECT_STREQ(font, "Symbol");
    EXPECT_EQ(viewer->window.subscripts[1], 20) << "stored second is the dialog's third";
    EXPECT_EQ(viewer->window.subscripts[2], 70);
    // The second trip feeds the read values to a fresh dialog; if loading or reading alone swapped
    // the middle pair, 70 and 20 would change places.
    ViewerSubSuperscriptPrefDialog again(viewer, title);
    again.SetValues(a, b, c, d, font);
    viewer->LoadTheSubscripEtcProperties(&again);
    double back[4] = {};
    viewer->GetTheSubscripEtcProperties(&back[0], &back[1], &back[2], &back[3], font);
    EXPECT_EQ(back[0], 60);
    EXPECT_EQ(back[1], 70);
    EXPECT_EQ(back[2], 20);
    EXPECT_EQ(back[3], 30);
    // No dialog changes nothing.
    viewer->LoadTheSubscripEtcProperties(nullptr);
    // Null is passed for three of the numbers, so the getter has to accept outputs the caller does
    // not want.
    viewer->GetTheSubscripEtcProperties(&back[0], nullptr, nullptr, nullptr, font);
    EXPECT_EQ(back[0], 60);
    EXPECT_STREQ(font, "Symbol");

    char sizeTitle[] = "Chart Size";
    LiveChartSizeDialog size(viewer, sizeTitle);
    // The four sizes all differ, so any two exchanged on the way would be noticed; they are only
    // carried through, which is why exact comparison works.
    size.Providedata(static_cast<Viewer_GridUnit>(0), 0.4, 0.3, 0.1, 0.2, 1);
    viewer->LoadTheDefaultLiveChartSizeProperties(&size);
    double w = 0, h = 0, x = 0, y = 0;
    int inUse = 0;
    viewer->GetViewerDefaultLiveChartProps(&w, &h, &x, &y, &inUse);
    EXPECT_EQ(w, 0.4);
    EXPECT_EQ(h, 0.3);
    EXPECT_EQ(x, 0.1);
    EXPECT_EQ(y, 0.2);
    EXPECT_EQ(inUse, 1);
}

// The chart clip reaches the scroll bars when the page frame is smaller than the window, and
// the frame's own edges when it is larger; always one pixel in.
TEST_F(UpdateAndDrawTest, TheChartClipReachesTheScrollBarsOrThePageLessOnePixel)
{
    Rect port{};
    GetWindowPortBounds(viewer->GetWindowPtr(), &port);
    for (MenuItemIndex magnification : {MenuItemIndex{4}, MenuItemIndex{13}}) {
        SCOPED_TRACE(magnification);
        SetBevelButtonMenuValue(viewer->controls.magnification, magnification);
        longRect well{};
        viewer->GetImageWellRect(well);
        // This is a reference, so the checks below read the frame as it stands after the clip has
        // been made.
        const longRect& frame = viewer->well.printableArea;
        Rect clip{};
        viewer->MakeBigScreenClipRectForChart(&clip);
        // Left and top follow the frame exactly; only right and bottom are pulled in by one pixel.
        EXPECT_EQ(clip.left, frame.left);
        EXPECT_EQ(clip.top, frame.top);
        EXPECT_EQ(clip.right, std::max<int32_t>(frame.right, port.right - 15) - 1);
        // The further of the two edges wins, less one: with a port bottom of 600, a frame ending
        // at 500 gives 584 and one ending at 900 gives 899.
        EXPECT_EQ(clip.bottom, std::max<int32_t>(frame.bottom, port.bottom - 15) - 1);
        // These branches pin down which edge wins at each magnification, so both sides of the
        // maximum are really exercised for the bottom edge.
        if (magnification == 4) {
            EXPECT_EQ(clip.bottom, port.bottom - 16) << "a small page: the clip goes to the bar";
        } else {
            EXPECT_EQ(clip.bottom, frame.bottom - 1) << "a tall page: the clip goes to its edge";
        }
    }
}

} // namespace

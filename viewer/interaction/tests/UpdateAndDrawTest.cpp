// The viewer's update and draw: blocked drawing, the refused-clipping alert told once after
// the pass, and the line colours a colour profile gives.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "viewer/core/tests/HeadlessViewerTest.h"

#include "platform/events/Timers.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/windows/Windows.h"

#include <cstdint>
#include <string>

namespace {

class UpdateAndDrawTest : public HeadlessViewerTest {
protected:
    void SetUp() override
    {
        HeadlessViewerTest::SetUp();
        SizeWindow(viewer->GetWindowPtr(), 700, 600, false);
        SetChartTypeByID(viewer, 24);
        SetVariablePicks(viewer, 0, 1);
    }
    void TearDown() override
    {
        ClearModalScripts();
        HeadlessViewerTest::TearDown();
    }
};

TEST_F(UpdateAndDrawTest, ABlockedViewerIgnoresUpdatesAndDraws)
{
    EventRecord update{};
    viewer->BlockAnyUpdateOrDraw(1);
    const int32_t before = viewer->drawing.passes;
    viewer->Update(update);
    viewer->Draw();
    EXPECT_EQ(viewer->drawing.passes, before);
    viewer->BlockAnyUpdateOrDraw(0);
    viewer->Update(update);
    EXPECT_EQ(viewer->drawing.passes, before + 1);
}

TEST_F(UpdateAndDrawTest, ARefusedClippingIsToldOnceAfterThePass)
{
    ScriptStandardAlert(1);
    viewer->clippingRefused = 1;
    viewer->Draw();
    // Nothing is shown inside the pass; the flag is already down.
    EXPECT_EQ(viewer->clippingRefused, 0);
    EXPECT_EQ(PendingScriptedAnswers(), 1u);
    FireDueTimers();
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    ASSERT_EQ(ModalTranscript().size(), 1u);
    const std::string expected = viewer->Is_X_ZommToolSupported()
                                     ? "Use the X-Zoom tool first to delimit the data to the desired range."
                                     : "Clipping cannot be applied to a bar/column/area or histogram chart.";
    const std::string shown = ModalTranscript()[0].title + " | " + ModalTranscript()[0].message;
    EXPECT_NE(shown.find(expected), std::string::npos) << shown;
    // A second pass without a new refusal tells nothing.
    viewer->Draw();
    FireDueTimers();
    EXPECT_EQ(ModalTranscript().size(), 1u);
}

TEST_F(UpdateAndDrawTest, AViewerClosedBeforeTheAlertIsNotTold)
{
    viewer->clippingRefused = 1;
    viewer->Draw();
    delete viewer;
    viewer = nullptr;
    FireDueTimers();
    EXPECT_TRUE(ModalTranscript().empty());
}

TEST_F(UpdateAndDrawTest, AColourProfileGivesTheLineColoursOfItsChartTypes)
{
    const struct {
        int32_t type;
        int checkBox; // the box that turns the profile on; -1 none
        bool filled;
    } cases[] = {{0, 4, true}, {1, 4, true}, {99, 4, true}, {100, 4, true}, {0, 3, false},
                 {133, 3, true}, {140, 3, true}, {133, 4, false}, {24, 4, false}, {24, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " box " << c.checkBox);
        SetChartTypeByID(viewer, c.type);
        SetPaletteValues(viewer, {}, {c.checkBox == 0, c.checkBox == 1, c.checkBox == 2, c.checkBox == 3, c.checkBox == 4},
                         {});
        RGBColor colours[3] = {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
        viewer->FillInLineColorsIfUserHasOverwriddenWithColorProfile(colours, 3);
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

} // namespace

// The live demo, driven by direct calls (nothing in the program starts it): a start runs
// step 0, each idle turn after a step moves to the next and wraps after the last, a stop
// takes effect after the step in progress, and a kind above 12 does nothing.
#include "app/responders/tests/RespondingWindow.h"

#include "app/application/GlobalApplicationClass.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

namespace {

class LiveDemo : public RespondingApplicationTest {
protected:
    void SetUp() override
    {
        RespondingApplicationTest::SetUp();
        script = app->GetTheLiveDemoScript();
        // Three chart switches: types 101, 102 and 103.
        script->numberOfSteps = 3;
        for (int i = 0; i < 3; ++i) {
            script->kinds[i] = 0;
            script->parameters[i] = 101 + i;
            script->delays[i] = 0.5;
        }
        viewer = front.Put(1);
        Serve(viewer);
    }
    void TearDown() override
    {
        app->TheCurrentViewerIsClosingDown(viewer);
        RespondingApplicationTest::TearDown();
    }
    // The viewer comes to front and the palette serves it.
    void Serve(BaseWindow* window)
    {
        app->AViewerHasComeToFront(window, nullptr, 0, 0, 0, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr);
        ASSERT_EQ(app->GetTheLastActivator(), window);
    }
    // A step's timer fired, then the idle turn after it.
    void Step()
    {
        app->RespondToMyLiveDemoEventCallback();
        app->RespondToIdleTimer();
    }
    GlobalApplicationClass::LiveDemoScript* script = nullptr;
    RespondingWindow* viewer = nullptr;
};

} // namespace

TEST_F(LiveDemo, StepsRunInTurnAndWrapAfterTheLast)
{
    app->StartLiveDemo();
    EXPECT_EQ(script->running, 1);
    EXPECT_EQ(script->currentStep, 0);
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_EQ(Joined(viewer->calls), "ExecuteLiveDiagramDemoCommand(0,101);ExecuteLiveDiagramDemoCommand(0,102);"
                                     "ExecuteLiveDiagramDemoCommand(0,103);ExecuteLiveDiagramDemoCommand(0,101)");
    EXPECT_EQ(script->currentStep, 1);
    EXPECT_EQ(app->IsTheLiveDemoStepDone(), 0);
}

TEST_F(LiveDemo, AStopTakesEffectAfterTheStepInProgress)
{
    app->StartLiveDemo();
    app->StopLiveDemo();
    EXPECT_EQ(script->running, 1);
    Step();
    EXPECT_EQ(script->running, 0);
    EXPECT_EQ(script->stopRequested, 0);
    EXPECT_EQ(Joined(viewer->calls), "ExecuteLiveDiagramDemoCommand(0,101)");
    // A second start while running asks for a stop as well.
    app->StartLiveDemo();
    app->StartLiveDemo();
    EXPECT_EQ(script->stopRequested, 1);
}

TEST_F(LiveDemo, OddKindsAndOtherFrontWindowsDoNothing)
{
    app->StartLiveDemo();
    script->kinds[0] = 13;
    app->RespondToMyLiveDemoEventCallback();
    script->kinds[0] = 4;   // a palette key: no slider field has the focus
    app->RespondToMyLiveDemoEventCallback();
    EXPECT_TRUE(viewer->calls.empty());
    EXPECT_EQ(app->IsTheLiveDemoStepDone(), 1);
    // The served viewer is not in front.
    script->kinds[0] = 0;
    RespondingWindow other(1);
    Serve(&other);
    app->RespondToMyLiveDemoEventCallback();
    EXPECT_TRUE(viewer->calls.empty());
    // Only the palette's shown and hidden notices reach it.
    EXPECT_EQ(Joined(other.calls).find("ExecuteLiveDiagramDemoCommand"), std::string::npos) << Joined(other.calls);
    app->TheCurrentViewerIsClosingDown(&other);
    Serve(viewer);
    app->ResetTheLiveDemoToBeginning();
    EXPECT_EQ(script->currentStep, 0);
}

TEST_F(LiveDemo, TheInstalledScriptHasItsSixtySevenStepsOfKnownKinds)
{
    script->currentStep = 5;
    app->InstallTheSelfRunningDemo();
    ASSERT_EQ(script->numberOfSteps, 67);
    EXPECT_EQ(script->currentStep, 0);
    int switches = 0;
    for (int i = 0; i < script->numberOfSteps; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(script->kinds[i], 0);
        EXPECT_LE(script->kinds[i], 12);
        EXPECT_GT(script->delays[i], 0);
        if (script->kinds[i] >= 6) EXPECT_EQ(script->parameters[i], 1) << "wheel steps turn by one";
        switches += script->kinds[i] == 0;
    }
    EXPECT_EQ(script->kinds[0], 0) << "the demo starts by showing a chart";
    EXPECT_EQ(switches, 11);
    // The first step reaches the viewer with its chart type.
    app->StartLiveDemo();
    Step();
    EXPECT_EQ(Joined(viewer->calls), "ExecuteLiveDiagramDemoCommand(0," + std::to_string(script->parameters[0]) + ")");
}

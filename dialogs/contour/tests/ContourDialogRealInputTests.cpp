// The contour dialog under a user's hand, through the X server (the suite holds the pointer,
// so it runs on its own): a press held on a line-type button opens the line-type menu once.
#include "dialogs/contour/CountorAttributeDialog.h"

#include "app/loop/EventLoop.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "dialogs/common/LineTypePopUp.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/Controls.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/XTestPointer.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct ContourHandStep {
    enum Kind { kMove, kPress, kRelease, kWait } kind;
    Point at;   // global, for moves
};

struct ContourHandPlay {
    std::vector<ContourHandStep> steps;
    size_t next = 0;
    bool done = false;
};

gboolean PlayAContourHandStep(gpointer data)
{
    auto* play = static_cast<ContourHandPlay*>(data);
    if (play->next >= play->steps.size()) {
        play->done = true;
        return G_SOURCE_REMOVE;
    }
    const ContourHandStep& s = play->steps[play->next++];
    switch (s.kind) {
    case ContourHandStep::kMove: xtestpointer::MoveTo(s.at.h, s.at.v); break;
    case ContourHandStep::kPress: xtestpointer::Button(1, true); break;
    case ContourHandStep::kRelease: xtestpointer::Button(1, false); break;
    case ContourHandStep::kWait: break;
    }
    return G_SOURCE_CONTINUE;
}

class ContourDialogRealInputTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (!xtestpointer::Available()) GTEST_SKIP() << "no display with XTEST";
        UseRealClock();
        InitContourAttributes(&contour);
        InitManualContourAttributesForMatrix(&manual);
        contour.styles[0].lineType = 6;
        char title[] = "Define Contour Lines and Labels";
        dialog = std::make_unique<CountorAttributeDialog>(&parent, title, &contour, &manual, 15);
        ASSERT_TRUE(dialog->WasWindowCreationSuccessful());
        ShowWindow(dialog->GetWindowPtr());
        SelectWindow(dialog->GetWindowPtr());
        HandOnUntil([] { return false; }, 400);
    }
    void TearDown() override
    {
        xtestpointer::Button(1, false);
        dialog.reset();
        DisplayApplicationTest::TearDown();
    }
    static bool HandOnUntil(const std::function<bool()>& condition, int milliseconds)
    {
        for (int waited = 0; waited < milliseconds; waited += 20) {
            if (condition()) return true;
            PumpFor(20);
            EventRecord event = {};
            while (WaitNextEvent(everyEvent, &event, 0, nullptr)) DispatchMainLoopEvent(&event);
        }
        return condition();
    }
    bool Play(std::vector<ContourHandStep> steps, const std::function<bool()>& condition)
    {
        ContourHandPlay play{std::move(steps)};
        g_timeout_add(40, PlayAContourHandStep, &play);
        EXPECT_TRUE(HandOnUntil([&] { return play.done; }, 10000)) << "the hand's steps were played";
        return HandOnUntil(condition, 3000);
    }
    // The global point at an item's middle.
    Point ItemPoint(short item)
    {
        Rect r{};
        UDialogUtils::GetItemRect(dialog->GetfDialogPtr(), item, &r);
        Point p{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
        SetPort(GetWindowPort(dialog->GetWindowPtr()));
        LocalToGlobal(&p);
        return p;
    }
    std::vector<std::string> Hits() const
    {
        std::vector<std::string> hits;
        for (const std::string& c : parent.calls)
            if (c.rfind("MovableModalDialogWasHit", 0) == 0) hits.push_back(c);
        return hits;
    }

    RecordingWindow parent;
    ContourAttributes contour{};
    ManualContourAttributesForMatrix manual{};
    std::unique_ptr<CountorAttributeDialog> dialog;
};

} // namespace

// Held for half a second, the press opens the menu once; closed without a choice, the line
// type stays and the button's hit still reaches the parent (the chart is redrawn).
TEST_F(ContourDialogRealInputTest, AHeldPressOnALineTypeButtonOpensTheMenuOnce)
{
    ScriptPopUpMenu(kLineTypeMenuID, 0);
    const Point at = ItemPoint(5);
    std::vector<ContourHandStep> steps = {{ContourHandStep::kMove, Point{at.v, static_cast<int16_t>(at.h - 3)}},
                                          {ContourHandStep::kMove, at},
                                          {ContourHandStep::kPress, {}}};
    for (int k = 0; k < 12; ++k) steps.push_back({ContourHandStep::kWait, {}});
    steps.push_back({ContourHandStep::kRelease, {}});
    EXPECT_TRUE(Play(steps, [&] { return !Hits().empty(); }));
    EXPECT_EQ(dialog->GetLineTypeMenuOpenings(), 1);
    EXPECT_EQ(Hits(), std::vector<std::string>{"MovableModalDialogWasHit(5)"});
    ContourAttributes read;
    ManualContourAttributesForMatrix readManual;
    dialog->FillInMyContourAttInstanceYouStupidDialog(&read, &readManual);
    EXPECT_EQ(read.styles[0].lineType, 6);
}

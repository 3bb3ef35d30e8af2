// The contour dialog under a user's hand, through the X server (the suite holds the pointer,
// so it runs on its own): a press held on a line-type button opens the line-type menu once.
#include "dialogs/contour/CountorAttributeDialog.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "dialogs/common/tests/RealHand.h"
#include "dialogs/common/LineTypePopUp.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/Controls.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using realhand::Step;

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
        ASSERT_TRUE(realhand::ShowInFront(dialog->GetWindowPtr())) << "the server never showed the dialog";
    }
    void TearDown() override
    {
        realhand::LetGo();
        dialog.reset();
        DisplayApplicationTest::TearDown();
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
    std::vector<Step> steps = {{Step::kMove, Point{at.v, static_cast<int16_t>(at.h - 3)}},
                                          {Step::kMove, at},
                                          {Step::kPress, {}},
                                          realhand::HeldUntil([&] { return dialog->GetLineTypeMenuOpenings() > 0; })};
    // Held on for half a second once the menu has opened: it does not open again.
    for (int k = 0; k < 12; ++k) steps.push_back({Step::kWait, {}});
    steps.push_back({Step::kRelease, {}});
    EXPECT_TRUE(realhand::PlayThenWait(steps, [&] { return !realhand::HitsOf(parent).empty(); }));
    EXPECT_EQ(dialog->GetLineTypeMenuOpenings(), 1);
    EXPECT_EQ(realhand::HitsOf(parent), std::vector<std::string>{"MovableModalDialogWasHit(5)"});
    ContourAttributes read;
    ManualContourAttributesForMatrix readManual;
    dialog->FillInMyContourAttInstanceYouStupidDialog(&read, &readManual);
    EXPECT_EQ(read.styles[0].lineType, 6);
}

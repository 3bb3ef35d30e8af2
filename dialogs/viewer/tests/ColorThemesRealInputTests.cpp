// The colour themes editor under a user's hand, through the X server (the suite holds the
// pointer, so it runs on its own): a theme chosen in the list, a use switch clicked, OK
// pressed; what the themes and the viewer behind the editor hold afterwards.
#include "dialogs/viewer/ViewerToolDialogs.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "dialogs/common/tests/RealHand.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "prefs/themes/ColorThemes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using realhand::Step;

// Plays real pointer clicks on the colour themes editor and checks what they leave in the
// application's theme list and in the parent's record of hits. SetUp stores two identical fresh
// themes and opens the editor on theme 0. The helpers turn a list row or dialog item into a global
// point and that point into a click, which is played until a condition on the dialog or themes
// holds. The test's clicks depend on each other: the row chosen first decides which theme the
// switch edits and which one OK hands back.
class ColorThemesRealInputTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        // A skip returns from SetUp at once, but TearDown still runs, so it has to cope with a
        // dialog that was never made.
        if (!xtestpointer::Available()) GTEST_SKIP() << "no display with XTEST";
        UseRealClock();
        app->EmptyAndDeleteColorThemeList();
        ViewerColorThemeRecord theme{};
        app->InitThisColorThemeRecord(&theme);
        for (const char* name : {"Dusk", "Paper"})
            ASSERT_TRUE(app->TakeACopyAndStoreNewColorTheme(&theme, const_cast<char*>(name)));
        char title[] = "User-Defined Color Themes";
        dialog = std::make_unique<ViewerColorThemes>(&parent, title, 0);
        ASSERT_TRUE(dialog->WasWindowCreationSuccessful());
        ASSERT_TRUE(realhand::ShowInFront(dialog->GetWindowPtr())) << "the server never showed the dialog";
    }
    void TearDown() override
    {
        realhand::LetGo();
        // The dialog goes first, while the theme list it edits still exists.
        dialog.reset();
        if (app) app->EmptyAndDeleteColorThemeList();
        DisplayApplicationTest::TearDown();
    }
    Point Global(Point local)
    {
        // LocalToGlobal converts from the current port, so the dialog's port has to be set first.
        SetPort(GetWindowPort(dialog->GetWindowPtr()));
        LocalToGlobal(&local);
        return local;
    }
    Point CentreOfItem(short item)
    {
        Rect r{};
        UDialogUtils::GetItemRect(dialog->GetfDialogPtr(), item, &r);
        return Global(Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)});
    }
    Point CentreOfRow(DataBrowserItemID row)
    {
        Rect r{};
        GetDataBrowserItemPartBounds(dialog->GetThemeList(), row, 1025, kDataBrowserPropertyEnclosingPart, &r);
        // Row ids are the theme index plus one, so row 2 is theme 1.
        return Global(Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>(r.left + 30)});
    }
    static std::vector<Step> ClickAt(Point p)
    {
        // Stopping two pixels above the target first makes the second move a real motion, even if
        // the pointer already rested there.
        return {{Step::kMove, Point{static_cast<int16_t>(p.v - 2), p.h}}, {Step::kMove, p}, {Step::kPress, {}},
                {Step::kRelease, {}}};
    }

    RecordingWindow parent;
    std::unique_ptr<ViewerColorThemes> dialog;
};

TEST_F(ColorThemesRealInputTest, AThemeChosenAndEditedByHandIsTheOneOkHandsBack)
{
    ASSERT_TRUE(realhand::PlayThenWait(ClickAt(CentreOfRow(2)), [&] { return dialog->GetWorkingTheme().switches[0] == 1 &&
                                                                              dialog->GetCurrentTheme() == 1; }))
        << dialog->GetCurrentTheme();
    // The axis lines' use switch: the edit reaches the theme with the click.
    ASSERT_TRUE(realhand::PlayThenWait(ClickAt(CentreOfItem(41)),
                                       [&] { return app->GetPointerToColorThemeNo(1)->switches[0] == 0; }));
    EXPECT_EQ(app->GetPointerToColorThemeNo(0)->switches[0], 1) << "the other theme is untouched";
    EXPECT_TRUE(dialog->HasChanged());
    ASSERT_TRUE(realhand::PlayThenWait(ClickAt(CentreOfItem(1)), [&] {
        const auto hits = realhand::HitsOf(parent);
        // The wait may test this before a hit has arrived, and back() on an empty vector is
        // undefined.
        return !hits.empty() && hits.back() == "MovableModalDialogWasHit(1)";
    }));
    EXPECT_EQ(dialog->GetActiveTheme(), 1);
}

}  // namespace

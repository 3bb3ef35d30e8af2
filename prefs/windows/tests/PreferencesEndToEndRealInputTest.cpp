// From the Preferences command to the preference file, as a user goes: the command opens
// the window, a click on "General" fades the page in beside it, the decimal comma chosen
// on its Numbers pane is taken over by OK, the close-down closes the page, the saved flags
// file holds the comma and a new application object reads it back.
#include "prefs/windows/MainTarnoPreferencesEngine.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/commands/Commands.h"
#include "app/window/testing/ApplicationTest.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/testing/TestFixtures.h"
#include "prefs/files/PreferenceFileSections.h"
#include "prefs/pages/PreferencesDialog.h"
#include "prefs/windows/PreferenceWindowAccess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

class PreferencesEndToEndRealInputTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (TheGlobalApplicationFlags) savedFlags = *TheGlobalApplicationFlags;
    }
    void TearDown() override
    {
        if (TheGlobalApplicationFlags) *TheGlobalApplicationFlags = savedFlags;
        DisplayApplicationTest::TearDown();
    }
    GlobalApplicationFlags savedFlags;
};

bool APageIsOpen(void* window)
{
    return static_cast<MainTarnoPreferencesEngine*>(window)->GetOpenPage() != nullptr;
}

} // namespace

TEST_F(PreferencesEndToEndRealInputTest, TheDecimalCommaChosenOnTheGeneralPageReachesTheFlagsFile)
{
    TheGlobalApplicationFlags->decimalSeparator = '.';
    ASSERT_TRUE(DoHandleKBCommandNew('pref'));
    MainTarnoPreferencesEngine* window = ThePreferencesWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(window->GetPointerToWindowTitle(), "Preferences");
    SelectWindow(window->GetWindowPtr());
    PumpFor(300);

    // The first row lies below the list's header, from 31 pixels down.
    ASSERT_TRUE(SimulateRealClick(window->GetWindowPtr(), Point{75, 100}, 1, 0));
    ASSERT_TRUE(PumpUntil(APageIsOpen, window, 3000));
    auto* general = dynamic_cast<PreferencesDialog*>(window->GetOpenPage());
    ASSERT_NE(general, nullptr);
    EXPECT_STREQ(general->GetPointerToWindowTitle(), "General Preferences");
    Rect content, page;
    GetWindowBounds(window->GetWindowPtr(), kWindowContentRgn, &content);
    GetWindowBounds(general->GetWindowPtr(), kWindowContentRgn, &page);
    EXPECT_EQ(page.left, content.right + 1);
    EXPECT_EQ(page.top, content.top);

    general->HandleItemHit(7);   // the Numbers pane
    for (int i = 0; i < 2000 && app->GetResizeAnimationMode() != 0; ++i) app->RespondToResizeAnimationTimer();
    UDialogUtils::SetPopupMenuItemMenuSelect(general->GetfDialogPtr(), 81, 2);
    general->HandleItemHit(81);
    general->HandleItemHit(1);
    while (app->GetNumberOfWindowsWaitingForCloseDown() > 0) app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(window->GetOpenPage(), nullptr);
    EXPECT_FALSE(IsDataBrowserItemSelected(window->GetThePageList(), 1));
    EXPECT_EQ(TheGlobalApplicationFlags->decimalSeparator, ',');

    // Quitting saves the preferences; it waits for the Preferences window to close.
    app->KillThisPreferenceWindow(window);
    ASSERT_EQ(app->SaveAllTheUsersPreferencesAndDataObjects(), 1);
    std::ifstream file(app->PreferenceFilePath(prefs_files::kGlobalFlagsFile), std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_EQ(bytes[4], ',');

    TheGlobalApplicationFlags->decimalSeparator = '.';
    DisposeTheHeadlessApplicationObject();
    ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    app = TheGlobalApplicationClass;
    EXPECT_EQ(app->LoadUpAllTheUsersPreferencesAndDataObjects(), 1) << ReadLog();
    EXPECT_EQ(TheGlobalApplicationFlags->decimalSeparator, ',');
}

// The colour themes editor over the application's own themes: opening with and without a
// theme, the list's selection and what reaches the themes, the background rules, new,
// renamed and deleted themes, and what Cancel puts back.
#include "dialogs/viewer/ViewerToolDialogs.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/Controls.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/events/Events.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/windows/Windows.h"
#include "prefs/themes/ColorThemes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class ColorThemesDialogTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        app->EmptyAndDeleteColorThemeList();
        for (const char* name : {"Dusk", "Paper", "Dusk"}) {
            ViewerColorThemeRecord theme{};
            app->InitThisColorThemeRecord(&theme);
            theme.colours[0] = RGBColor{static_cast<uint16_t>(std::string(name) == "Paper" ? 0x1111 : 0x2222), 0, 0};
            ASSERT_TRUE(app->TakeACopyAndStoreNewColorTheme(&theme, const_cast<char*>(name)));
        }
    }
    void TearDown() override
    {
        dialog.reset();
        if (app) app->EmptyAndDeleteColorThemeList();
        DisplayApplicationTest::TearDown();
    }
    ViewerColorThemes& Open(long theme)
    {
        char title[] = "User-Defined Color Themes";
        dialog = std::make_unique<ViewerColorThemes>(&parent, title, theme);
        return *dialog;
    }
    void Select(long theme)
    {
        const DataBrowserItemID id = static_cast<DataBrowserItemID>(theme + 1);
        SetDataBrowserSelectedItems(dialog->GetThemeList(), 1, &id, kDataBrowserItemsAssign);
    }
    void Hit(short item) { dialog->HandleItemHit(item); }
    bool Enabled(short item) { return UDialogUtils::IsDialogItemActive(dialog->GetfDialogPtr(), item) != 0; }
    int Value(short item) { return UDialogUtils::GetItemValue(dialog->GetfDialogPtr(), item); }
    void Key(char key)
    {
        EventRecord e{};
        e.what = keyDown;
        e.message = static_cast<unsigned char>(key);
        dialog->HandleKeyDown(e);
    }
    ViewerColorThemeRecord& Theme(long n) { return *app->GetPointerToColorThemeNo(n); }
    std::string Name(long n) { return app->GetPointerToColorThemeNameNo(n); }

    RecordingWindow parent;
    std::unique_ptr<ViewerColorThemes> dialog;
};

TEST_F(ColorThemesDialogTest, OpeningWithoutAThemeLeavesEverythingOffUntilOneIsSelectedAndTicked)
{
    ViewerColorThemes& d = Open(-1);
    EXPECT_EQ(Value(6), 0);
    EXPECT_FALSE(Enabled(6));
    EXPECT_FALSE(Enabled(95));
    EXPECT_FALSE(Enabled(9));
    EXPECT_FALSE(Enabled(75));
    EXPECT_EQ(d.GetActiveTheme(), -1);
    // The axis shadows are never offered.
    EXPECT_FALSE(Enabled(14));
    EXPECT_FALSE(Enabled(46));

    Select(1);
    EXPECT_EQ(d.GetWorkingTheme().colours[0].red, 0x1111) << "the selection is copied into the controls";
    Hit(41);   // the axis lines' use switch: the editing controls follow the selection
    EXPECT_TRUE(Enabled(6));
    EXPECT_TRUE(Enabled(9));
    EXPECT_TRUE(Enabled(75));
    EXPECT_EQ(Theme(1).switches[0], 0) << "every edit reaches the theme at once";
    EXPECT_EQ(d.GetActiveTheme(), -1) << "the use switch is still off";
    Hit(6);
    EXPECT_EQ(d.GetActiveTheme(), 1);
    EXPECT_EQ(parent.calls.back(), "MovableModalDialogWasHit(6)");

    // A background kind needs a picture before the pop-up can choose it.
    EXPECT_FALSE(Enabled(94));
    Hit(54);   // box on with the colour: kind 1 (the fresh record's), box off: 0
    EXPECT_EQ(Theme(1).switches[13], 0);
    Hit(54);
    EXPECT_EQ(Theme(1).switches[13], 1);
    Hit(55);
    EXPECT_EQ(Theme(1).backgroundOn, 1);
    ShowWindow(d.GetWindowPtr());
    d.Draw();
    SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath("colour-themes-517.png").c_str());
}

TEST_F(ColorThemesDialogTest, CancelPutsBackEveryThemeAsksOnlyAfterEditsAndReturnsTheThemeAtOpening)
{
    // Renaming and deleting are no edits of a theme's look: Cancel restores without asking.
    {
        ViewerColorThemes& d = Open(0);
        Select(2);
        ScriptModalDialog({{ModalDialogStep::kSetText, 4, "Night"}, {ModalDialogStep::kClick, 1}});
        d.RenameColorTheme(2);
        EXPECT_EQ(Name(2), "Night");
        ScriptStandardAlert(1);
        Select(1);
        Key(kBackspaceCharCode);
        EXPECT_EQ(app->GetTheNumberOfColorThemes(), 2);
        EXPECT_EQ(d.GetCurrentTheme(), -1);
        Hit(1);   // OK with none selected writes into no theme
        EXPECT_FALSE(d.HasChanged());
        Hit(2);
        EXPECT_EQ(d.GetActiveTheme(), 0) << "the theme at opening";
        ASSERT_EQ(app->GetTheNumberOfColorThemes(), 3);
        EXPECT_EQ(Name(0), "Dusk");
        EXPECT_EQ(Name(1), "Paper");
        EXPECT_EQ(Name(2), "Dusk");
        EXPECT_EQ(Theme(1).colours[0].red, 0x1111);
        EXPECT_FALSE(d.HoldsABackup());
    }
    // A switch edited: Cancel asks; declining keeps the dialog and the edit, agreeing reverts.
    {
        Open(0);
        Select(0);
        Hit(76);
        EXPECT_EQ(Theme(0).switches[17], 0);
        const size_t hits = parent.calls.size();
        ScriptStandardAlert(2);
        Hit(2);
        EXPECT_EQ(parent.calls.size(), hits) << "a declined Cancel reaches nobody";
        EXPECT_EQ(Theme(0).switches[17], 0);
        ScriptStandardAlert(1);
        Hit(2);
        EXPECT_EQ(parent.calls.back(), "MovableModalDialogWasHit(2)");
        EXPECT_EQ(Theme(0).switches[17], 1);
    }
}

TEST_F(ColorThemesDialogTest, ANewThemeCopiesTheWorkingRecordAndAnEmptyNameHasOneGiven)
{
    ViewerColorThemes& d = Open(-1);
    ScriptModalDialog({{ModalDialogStep::kClick, 1}});
    Hit(56);
    ASSERT_EQ(app->GetTheNumberOfColorThemes(), 4);
    EXPECT_EQ(Name(3), "No Name Given");
    // Made before any theme was chosen: a fresh record, black but for the fills.
    EXPECT_EQ(Theme(3).colours[12].red, 0xFFFF);
    EXPECT_EQ(Theme(3).colours[15].red, 0xFFFF);
    EXPECT_EQ(Theme(3).colours[13].red, 0);
    EXPECT_TRUE(d.HasChanged());
    ItemCount rows = 0;
    GetDataBrowserItemCount(d.GetThemeList(), kDataBrowserNoItem, false, kDataBrowserItemAnyState, &rows);
    EXPECT_EQ(rows, 4u);
    // A rename to nothing changes nothing.
    ScriptModalDialog({{ModalDialogStep::kSetText, 4, ""}, {ModalDialogStep::kClick, 1}});
    d.RenameColorTheme(0);
    EXPECT_EQ(Name(0), "Dusk");
}

}  // namespace

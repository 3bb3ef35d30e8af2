// The export and clipboard settings and the sub- and superscript settings: the codings
// shown and read back, the image format's resolution limit, the margin's fallback and OK
// refused for a margin that cannot be used, the rounding of script sizes and shifts.
#include "dialogs/viewer/ViewerPrefDialog.h"
#include "dialogs/viewer/ViewerSubSuperscriptPrefDialog.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/Controls.h"
#include "platform/menus/Menus.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ViewerPreferenceDialogsTest = DisplayApplicationTest;

bool EntryEnabled(DialogRef d, short item, int entry)
{
    MenuRef menu = GetControlPopupMenuHandle(UDialogUtils::GetItemControlHandle(d, item));
    return menu && IsMenuItemEnabled(menu, static_cast<MenuItemIndex>(entry));
}

TEST_F(ViewerPreferenceDialogsTest, TheExportPageShowsTheCodingsAndHoldsTheImageFormatTo300Dpi)
{
    RecordingWindow parent;
    char title[] = "Viewer Level: Export & Clipboard";
    ViewerPrefDialog d(&parent, title);
    DialogRef dialog = d.GetfDialogPtr();
    int clipboard = 0, other = 99, resolution = 0, format = 0, creator = 0;
    double margin = 0;
    // A stored PICT format is offered as PDF and comes back as PDF.
    d.SetValues(2, 5, 4, 1, 2, 1, 10.0);
    d.GetValues(&clipboard, &other, &resolution, &format, &creator, &margin);
    EXPECT_EQ(clipboard, 2);
    EXPECT_EQ(other, 99) << "the second value is never written";
    EXPECT_EQ(resolution, 4);
    EXPECT_EQ(format, 3);
    EXPECT_EQ(creator, 2);
    EXPECT_EQ(margin, 10.0);
    EXPECT_FALSE(EntryEnabled(dialog, 11, 1));
    // The image format at 1200 dpi shows 300 dpi, the higher resolutions disabled until PDF.
    d.SetValues(1, 0, 6, 2, 1, 1, 10.0);
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(dialog, 10), 3);
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(dialog, 11), 3);
    for (int entry : {4, 5, 6}) EXPECT_FALSE(EntryEnabled(dialog, 10, entry)) << entry;
    UDialogUtils::SetPopupMenuItemMenuSelect(dialog, 11, 2);
    d.HandleItemHit(11);
    for (int entry : {4, 5, 6}) EXPECT_TRUE(EntryEnabled(dialog, 10, entry)) << entry;
    EXPECT_EQ(parent.calls.back(), "MovableModalDialogWasHit(11)");
    UDialogUtils::SetPopupMenuItemMenuSelect(dialog, 10, 6);
    UDialogUtils::SetPopupMenuItemMenuSelect(dialog, 11, 3);
    d.HandleItemHit(11);
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(dialog, 10), 3) << "back to 300 dpi for the image";
    // Margins outside 0 to 100 or no number keep the one given.
    const std::pair<const char*, double> margins[] = {{"150", 10.0}, {"-1", 10.0}, {"letters", 10.0}, {"12.5", 12.5},
                                                      {"0", 0.0}, {"100", 100.0}};
    for (const auto& [typed, expected] : margins) {
        UDialogUtils::SetItemTextWithCString(dialog, 15, typed);
        d.GetValues(nullptr, nullptr, nullptr, nullptr, nullptr, &margin);
        EXPECT_EQ(margin, expected) << typed;
    }
    d.SetValues(1, 0, 1, 3, 1, 1, 12.5);
    char shown[64] = {};
    UDialogUtils::GetItemTextAsCString(dialog, 15, shown, sizeof shown);
    EXPECT_STREQ(shown, "12.5");
    ShowWindow(d.GetWindowPtr());
    d.Draw();
    SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath("viewer-export-prefs-3602.png").c_str());
}

// OK with a margin that is no number from 0 to 100 (empty, letters, out of range, huge)
// shows an alert and goes no further, so the sheet stays open with the typed text; a
// usable margin is handed on at once.
TEST_F(ViewerPreferenceDialogsTest, OkIsRefusedWithAnAlertForAMarginThatCannotBeUsed)
{
    RecordingWindow parent;
    char title[] = "Viewer Level: Export & Clipboard";
    ViewerPrefDialog d(&parent, title);
    DialogRef dialog = d.GetfDialogPtr();
    const std::pair<const char*, bool> cases[] = {{"", false},    {"letters", false}, {"-1", false}, {"100.5", false},
                                                  {"1e308", false}, {"0", true},        {"100", true}, {"12.5", true}};
    for (const auto& [typed, accepted] : cases) {
        SCOPED_TRACE(typed);
        d.SetValues(1, 0, 1, 3, 1, 1, 10.0);
        UDialogUtils::SetItemTextWithCString(dialog, 15, typed);
        parent.calls.clear();
        if (!accepted) ScriptStandardAlert(1);
        d.HandleItemHit(1);
        EXPECT_EQ(PendingScriptedAnswers(), 0u) << "the alert was shown";
        const bool handedOn = !parent.calls.empty() && parent.calls.back() == "MovableModalDialogWasHit(1)";
        EXPECT_EQ(handedOn, accepted);
        char shown[64] = {};
        UDialogUtils::GetItemTextAsCString(dialog, 15, shown, sizeof shown);
        EXPECT_STREQ(shown, typed) << "the typed text stays to be mended";
        if (!accepted) {
            ASSERT_FALSE(ModalTranscript().empty());
            EXPECT_EQ(ModalTranscript().back().title, "The margin cannot be used.");
        }
        ClearModalScripts();
    }
}

TEST_F(ViewerPreferenceDialogsTest, ScriptSizesAndShiftsRoundDownToTheirEntries)
{
    RecordingWindow parent;
    char title[] = "Viewer Level: Subscript / Superscript Settings";
    ViewerSubSuperscriptPrefDialog d(&parent, title);
    char font[128] = "No Such Greek Font";
    d.SetValues(85, 0, 80, 60, font);
    double values[4] = {};
    char back[128] = {};
    d.GetValues(&values[0], &values[1], &values[2], &values[3], back);
    EXPECT_EQ(values[0], 80);
    EXPECT_EQ(values[1], 0);
    EXPECT_EQ(values[2], 80);
    EXPECT_EQ(values[3], 60);
    EXPECT_STREQ(back, "No Such Greek Font") << "a font no entry has takes the first entry";
    ShowWindow(d.GetWindowPtr());
    d.Draw();
    SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath("viewer-script-prefs-3610.png").c_str());
}

}  // namespace

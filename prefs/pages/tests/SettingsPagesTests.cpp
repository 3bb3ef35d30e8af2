// The General page (separators, date-time sets, the multiplication sign, colours and the
// pane animation), the Quartz settings at their three levels, and the database and
// data-manipulator settings dialogs.
#include "prefs/pages/DatabaseSettingsDialogs.h"
#include "prefs/pages/PreferencesDialog.h"
#include "prefs/pages/QuartzVsQDDialog.h"

#include "app/window/testing/RecordingWindow.h"
#include "prefs/testing/PreferencesTest.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/text/StringHolders.h"
#include "app/window/testing/ApplicationTest.h"
#include "platform/controls/Controls.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/testing/TestFixtures.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/windows/Windows.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string Text(BaseDialog& dialog, short item)
{
    char text[1024];
    UDialogUtils::GetItemTextAsCString(dialog.GetfDialogPtr(), item, text, sizeof text);
    return text;
}

int Popup(BaseDialog& dialog, short item)
{
    return UDialogUtils::GetPopupMenuItemMenuSelect(dialog.GetfDialogPtr(), item);
}

void Choose(BaseDialog& dialog, short item, short value)
{
    UDialogUtils::SetPopupMenuItemMenuSelect(dialog.GetfDialogPtr(), item, value);
    dialog.HandleItemHit(item);
}

bool Visible(BaseDialog& dialog, short item)
{
    return IsControlVisible(UDialogUtils::GetItemControlHandle(dialog.GetfDialogPtr(), item));
}

// Each test starts from fresh flag records and the application's preference steps.
class GeneralPageTest : public PreferencesTest {
protected:
    std::unique_ptr<PreferencesDialog> Page()
    {
        auto page = std::make_unique<PreferencesDialog>(&owner);
        EXPECT_TRUE(page->WasWindowCreationSuccessful());
        return page;
    }
    void RunTheAnimation()
    {
        for (int i = 0; i < 2000 && app->GetResizeAnimationMode() != 0; ++i) app->RespondToResizeAnimationTimer();
    }
    RecordingWindow owner{60};
};

} // namespace

TEST_F(GeneralPageTest, SeparatorsThatClashBeepAndUntouchedOnesStayAsTheyAre)
{
    struct Case {
        short decimal, thousands;
        short shownThousands;   // after the check
        char storedDecimal, storedThousands;
    };
    const Case cases[] = {{2, 1, 3, ',', 0}, {1, 2, 3, '.', 0}, {2, 2, 2, ',', '.'}, {1, 3, 3, '.', 0}};
    for (const Case& c : cases) {
        TheGlobalApplicationFlags->decimalSeparator = '.';
        TheGlobalApplicationFlags->groupingCharacter = ',';
        auto page = Page();
        Choose(*page, 81, c.decimal);
        Choose(*page, 82, c.thousands);
        EXPECT_EQ(Popup(*page, 82), c.shownThousands) << c.decimal << c.thousands;
        page->HandleItemHit(1);
        EXPECT_EQ(TheGlobalApplicationFlags->decimalSeparator, c.storedDecimal) << c.decimal << c.thousands;
        EXPECT_EQ(TheGlobalApplicationFlags->groupingCharacter, c.storedThousands) << c.decimal << c.thousands;
    }
    // Untouched pop-ups: the separators the application has at OK stay.
    auto page = Page();
    TheGlobalApplicationFlags->decimalSeparator = ',';
    TheGlobalApplicationFlags->groupingCharacter = '.';
    page->HandleItemHit(1);
    EXPECT_EQ(TheGlobalApplicationFlags->decimalSeparator, ',');
    EXPECT_EQ(TheGlobalApplicationFlags->groupingCharacter, '.');
}

TEST_F(GeneralPageTest, AnEmptyRepositoryOffersEnglishAndOKStoresIt)
{
    app->ReplaceDateTimeTokenListRepository(new SearchableBxNamedObjectList);
    ASSERT_EQ(app->HowmanyDateTimeObjectsInRepository(), 0);
    auto page = Page();
    EXPECT_EQ(Text(*page, 85), app->GetPointerToLongDayString(0));
    EXPECT_EQ(Text(*page, 123), app->GetPointerToAMToken());
    EXPECT_FALSE(UDialogUtils::IsDialogItemActive(page->GetfDialogPtr(), 142));
    UDialogUtils::SetItemTextWithCString(page->GetfDialogPtr(), 124, "pm");
    page->HandleItemHit(1);
    ASSERT_EQ(app->HowmanyDateTimeObjectsInRepository(), 1);
    EXPECT_STREQ(app->GetPointerToNameOfDateTimeToken(0), "English");
    EXPECT_STREQ(app->GetPointerToDateTimeTokenList(0)->GetPointerToTextAbsolutePos(39), "pm");
}

TEST_F(GeneralPageTest, NewSetsCopyTheShownStringsAndDeletingTheFirstMakesTheSecondActive)
{
    auto page = Page();
    SearchableBxNamedObjectList* sets = page->GetTheDateTimeSets();
    ASSERT_NE(sets, nullptr);
    const int32_t before = sets->Howmany();
    UDialogUtils::SetItemTextWithCString(page->GetfDialogPtr(), 85, "Lundi");
    // The name dialog answers OK with its field empty.
    ScriptModalDialog({{ModalDialogStep::kClick, 1, ""}});
    page->HandleItemHit(141);
    ASSERT_EQ(sets->Howmany(), before + 1);
    EXPECT_STREQ(sets->GetPointerToTextAbsolutePos(before), "No Name Given");
    EXPECT_EQ(static_cast<int32_t>(sets->GetActiveItem()), before);
    // The pop-up shows the new, active set.
    EXPECT_EQ(Popup(*page, 140), before + 1);
    auto* added = static_cast<SearchableBxNamedObjectList*>(sets->GetPointerToDataAbsolutePos(before));
    EXPECT_STREQ(added->GetPointerToTextAbsolutePos(0), "Lundi");
    EXPECT_TRUE(UDialogUtils::IsDialogItemActive(page->GetfDialogPtr(), 142));

    // Three sets, the first active: deleting it makes the former second one active.
    UDialogUtils::SetItemTextWithCString(page->GetfDialogPtr(), 85, "Montag");
    ScriptModalDialog({{ModalDialogStep::kSetText, 4, "Deutsch"}, {ModalDialogStep::kClick, 1, ""}});
    page->HandleItemHit(141);
    EXPECT_STREQ(sets->GetPointerToTextAbsolutePos(before + 1), "Deutsch");
    // Cancel makes no set.
    ScriptModalDialog({{ModalDialogStep::kClick, 2, ""}});
    page->HandleItemHit(141);
    EXPECT_EQ(sets->Howmany(), before + 2);
    Choose(*page, 140, 1);
    const std::string second = sets->GetPointerToTextAbsolutePos(1);
    const int32_t count = sets->Howmany();
    page->HandleItemHit(142);
    EXPECT_EQ(sets->Howmany(), count - 1);
    EXPECT_EQ(sets->GetActiveItem(), 0u);
    EXPECT_EQ(sets->GetPointerToTextAbsolutePos(0), second);
    EXPECT_EQ(Popup(*page, 140), 1);
}

TEST_F(GeneralPageTest, AnEmptySignKeepsTheOldOneAndUnitsAndColoursComeBackAsTheyWere)
{
    PackTheScientificFormatMultCharAs32BitLong("x");
    // Multipliers no text would carry through unchanged.
    double* multipliers = app->GetPointerToTheDefaultUnitsMultiplierInverse();
    multipliers[0] = 0;
    multipliers[1] = 1.23456789;
    uint8_t units[14];
    double factors[14];
    std::memcpy(units, app->GetPointerToTheDefaultUnits(), sizeof units);
    std::memcpy(factors, multipliers, sizeof factors);
    auto page = Page();
    UDialogUtils::SetItemTextWithCString(page->GetfDialogPtr(), 144, "");
    page->HandleItemHit(1);
    char sign[8] = {};
    FillInTheScientificFormatMultCharAs32BitFromLong(sign);
    EXPECT_STREQ(sign, "x");
    EXPECT_EQ(0, std::memcmp(units, app->GetPointerToTheDefaultUnits(), sizeof units));
    EXPECT_EQ(0, std::memcmp(factors, multipliers, sizeof factors));
    EXPECT_EQ(0, std::memcmp(page->GetPalette(), app->GetPointerToGlobalPreferenceColorPalette(), 256 * sizeof(RGBColor)));
}

TEST_F(GeneralPageTest, OKRefusesASignTooLongToKeepAndKeepsTheOldOne)
{
    struct Case {
        const char* typed;
        bool refused;
    };
    const Case cases[] = {
        {"\xF0\x9F\x98\x80", true},   // one character of four bytes
        {"xxxx", true},
        {"\xC3\x97\xC3\x97", true},   // two characters of two bytes each
        {"\xE2\x8B\x85", false},       // three bytes
        {"\xC3\x97", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ClearModalScripts();
        PackTheScientificFormatMultCharAs32BitLong("x");
        owner.calls.clear();
        auto page = Page();
        UDialogUtils::SetItemTextWithCString(page->GetfDialogPtr(), 144, c.typed);
        if (c.refused) ScriptStandardAlert(1);
        page->HandleItemHit(1);
        char sign[8] = {};
        FillInTheScientificFormatMultCharAs32BitFromLong(sign);
        const bool closed = !owner.calls.empty() && owner.calls.back() == "MovableModalDialogWasHit(1)";
        if (c.refused) {
            EXPECT_STREQ(sign, "x");
            EXPECT_FALSE(closed);
            ASSERT_EQ(ModalTranscript().size(), 1u);
            EXPECT_EQ(ModalTranscript()[0].title, "The multiplication sign cannot be used.");
            // The pane of the field comes forward so the user sees what to mend.
            EXPECT_EQ(page->GetCurrentPane(), 4);
            // Mending the text lets OK through.
            UDialogUtils::SetItemTextWithCString(page->GetfDialogPtr(), 144, "\xC3\x97");
            page->HandleItemHit(1);
            FillInTheScientificFormatMultCharAs32BitFromLong(sign);
            EXPECT_STREQ(sign, "\xC3\x97");
            EXPECT_EQ(owner.calls.back(), "MovableModalDialogWasHit(1)");
        } else {
            EXPECT_STREQ(sign, c.typed);
            EXPECT_TRUE(closed);
            EXPECT_TRUE(ModalTranscript().empty());
        }
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
    }
}

TEST_F(GeneralPageTest, PanesSwitchAfterTheAnimationAndIgnoreButtonsMeanwhile)
{
    auto page = Page();
    EXPECT_EQ(page->GetCurrentPane(), 0);
    EXPECT_FALSE(Visible(*page, 6));
    EXPECT_FALSE(Visible(*page, 36));
    Rect ok;
    UDialogUtils::GetItemRect(page->GetfDialogPtr(), 1, &ok);
    page->HandleItemHit(5);
    EXPECT_EQ(page->GetCurrentPane(), 2);
    EXPECT_FALSE(Visible(*page, 1));
    EXPECT_FALSE(Visible(*page, 2));
    ASSERT_TRUE(page->IsWindowBeingAnimated());
    page->HandleItemHit(7);
    EXPECT_EQ(page->GetCurrentPane(), 2);
    RunTheAnimation();
    EXPECT_TRUE(Visible(*page, 1));
    Rect port, anchor, group, okAfter;
    GetWindowPortBounds(page->GetWindowPtr(), &port);
    UDialogUtils::GetItemRect(page->GetfDialogPtr(), 138, &anchor);
    UDialogUtils::GetItemRect(page->GetfDialogPtr(), 133, &group);
    UDialogUtils::GetItemRect(page->GetfDialogPtr(), 1, &okAfter);
    EXPECT_EQ(port.bottom, ok.bottom + 191 + 10);
    EXPECT_EQ(group.left, anchor.right);
    EXPECT_EQ(group.top, anchor.bottom);
    EXPECT_EQ(okAfter.top, ok.top + 191);
    // Back to the start-up pane: its box returns to the anchor.
    page->HandleItemHit(3);
    RunTheAnimation();
    UDialogUtils::GetItemRect(page->GetfDialogPtr(), 131, &group);
    EXPECT_EQ(group.top, anchor.bottom);
    EXPECT_EQ(group.left, anchor.right);
    UDialogUtils::GetItemRect(page->GetfDialogPtr(), 133, &group);
    EXPECT_GT(group.left, port.right);
    GetWindowPortBounds(page->GetWindowPtr(), &port);
    EXPECT_EQ(port.bottom, ok.bottom + 10);
}

// Every shown item of each pane stands inside the pane's group box and below the box's
// title, so no control is drawn over the title or over the frame.
TEST_F(GeneralPageTest, EachPanesItemsStandInsideItsBoxBelowTheTitle)
{
    struct PaneLayout {
        short button, group;
        std::vector<short> items;
    };
    auto range = [](short first, short last) {
        std::vector<short> items;
        for (short i = first; i <= last; ++i) items.push_back(i);
        return items;
    };
    std::vector<short> dates = range(85, 130);
    for (short i = 139; i <= 142; ++i) dates.push_back(i);
    const PaneLayout panes[] = {
        {4, 134, {37}}, {5, 133, range(9, 28)}, {7, 135, {83, 81, 84, 82, 143, 144}}, {8, 132, dates}, {3, 131, {35}},
    };
    auto page = Page();
    for (const PaneLayout& pane : panes) {
        page->HandleItemHit(pane.button);
        RunTheAnimation();
        DialogRef d = page->GetfDialogPtr();
        Rect box, title;
        UDialogUtils::GetItemRect(d, pane.group, &box);
        ASSERT_EQ(GetControlData(UDialogUtils::GetItemControlHandle(d, pane.group), 0, kControlGroupBoxTitleRectTag,
                                 sizeof title, &title, nullptr),
                  noErr);
        for (short item : pane.items) {
            if (!Visible(*page, item)) continue;
            Rect r;
            UDialogUtils::GetItemRect(d, item, &r);
            EXPECT_TRUE(r.top >= title.bottom && r.bottom <= box.bottom && r.left >= box.left && r.right <= box.right)
                << "pane of button " << pane.button << ": item " << item << " at " << r.top << "," << r.left << ","
                << r.bottom << "," << r.right << " in box " << box.top << "," << box.left << "," << box.bottom << ","
                << box.right << " titled down to " << title.bottom;
        }
    }
}

namespace {

// How the static text with the text lays out its lines (a static text wraps at its frame, so
// its lines stand where their justification puts them), among the window's controls; -1 when
// there is none.
int StaticTextJustification(GtkWidget* widget, const std::string& text)
{
    if (GTK_IS_LABEL(widget) && gtk_label_get_line_wrap(GTK_LABEL(widget)) &&
        text == gtk_label_get_text(GTK_LABEL(widget)))
        return gtk_label_get_justify(GTK_LABEL(widget));
    if (!GTK_IS_CONTAINER(widget)) return -1;
    int found = -1;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* c = children; c && found < 0; c = c->next) found = StaticTextJustification(GTK_WIDGET(c->data), text);
    g_list_free(children);
    return found;
}

}  // namespace

// Each pane button's label, wider than its button, stands centred under it: the labels were
// drawn from their left edge, each a little left of its icon.
TEST_F(GeneralPageTest, EachPaneButtonsLabelIsCentredUnderIt)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    auto page = Page();
    DialogRef d = page->GetfDialogPtr();
    const struct {
        short button, label;
        const char* text;
    } labels[] = {{3, 29, "Start-up"}, {4, 30, "Windows"}, {5, 31, "Colours"}, {7, 33, "Numbers"}, {8, 34, "Dates"}};
    for (const auto& [button, label, text] : labels) {
        SCOPED_TRACE(text);
        Rect b, l;
        UDialogUtils::GetItemRect(d, button, &b);
        UDialogUtils::GetItemRect(d, label, &l);
        EXPECT_EQ(b.left + b.right, l.left + l.right) << "the label's frame is not centred on the button";
        EXPECT_EQ(StaticTextJustification(GetWindowControlLayer(page->GetWindowPtr()), text), GTK_JUSTIFY_CENTER);
    }
}

TEST_F(GeneralPageTest, CancelTakesNothing)
{
    const int clickThrough = app->ShouldWeUseClickThroughInAllWindows();
    auto page = Page();
    page->HandleItemHit(37);
    Choose(*page, 81, 2);
    page->HandleItemHit(2);
    EXPECT_EQ(app->ShouldWeUseClickThroughInAllWindows(), clickThrough);
    EXPECT_EQ(owner.calls.back(), "MovableModalDialogWasHit(2)");
}

// ---- the Quartz settings ------------------------------------------------------------------------------------

TEST_F(GeneralPageTest, QuartzSettingsStartFromTheirLevelAndOKChangesOnlyThatLevel)
{
    app->SetShouldWeSwitchOffAntiAliasingForQuartz(1);
    RecordingWindow parent(2), target(1);
    parent.SetShouldWeSwitchOffAntiAliasingForQuartz(0);
    target.SetShouldWeSwitchOffAntiAliasingForQuartz(1);
    char title[] = "Quartz";
    struct Case {
        int form;          // 0 application, 1 parent, 2 target, 3 target null
        int shown;
    };
    for (const Case c : {Case{0, 1}, Case{1, 0}, Case{2, 1}, Case{3, 0}}) {
        std::unique_ptr<QuartzVsQDDialog> dialog;
        if (c.form == 0) dialog = std::make_unique<QuartzVsQDDialog>(&parent, title, 1);
        else if (c.form == 1) dialog = std::make_unique<QuartzVsQDDialog>(&parent, title);
        else dialog = std::make_unique<QuartzVsQDDialog>(&parent, title, c.form == 2 ? &target : nullptr);
        ASSERT_TRUE(dialog->WasWindowCreationSuccessful());
        EXPECT_EQ(UDialogUtils::GetItemValue(dialog->GetfDialogPtr(), 4), c.shown) << c.form;
        EXPECT_EQ(dialog->GetWindowType(), kWindowTypeMovableModal);
    }
    // OK at each level, with the box ticked: only the level's own setting changes.
    app->SetShouldWeSwitchOffAntiAliasingForQuartz(0);
    target.SetShouldWeSwitchOffAntiAliasingForQuartz(0);
    {
        QuartzVsQDDialog dialog(&parent, title, &target);
        dialog.HandleItemHit(4);
        dialog.HandleItemHit(1);
        EXPECT_EQ(target.ShouldWeSwitchOffAntiAliasingForQuartz(), 1);
        EXPECT_EQ(parent.ShouldWeSwitchOffAntiAliasingForQuartz(), 0);
        EXPECT_EQ(app->ShouldWeSwitchOffAntiAliasingForQuartz(), 0);
    }
    {
        QuartzVsQDDialog dialog(&parent, title);
        dialog.HandleItemHit(4);
        dialog.HandleItemHit(1);
        EXPECT_EQ(parent.ShouldWeSwitchOffAntiAliasingForQuartz(), 1);
        EXPECT_EQ(app->ShouldWeSwitchOffAntiAliasingForQuartz(), 0);
    }
    {
        QuartzVsQDDialog dialog(&parent, title, 1);
        dialog.HandleItemHit(1);   // untouched: the setting stays, Quartz is on
        EXPECT_EQ(app->ShouldWeSwitchOffAntiAliasingForQuartz(), 0);
        EXPECT_TRUE(app->ShouldWeUseQuartzForGraphics());
        dialog.HandleItemHit(4);
        dialog.HandleItemHit(2);   // Cancel changes nothing
        EXPECT_EQ(app->ShouldWeSwitchOffAntiAliasingForQuartz(), 0);
    }
    EXPECT_EQ(parent.calls.back(), "MovableModalDialogWasHit(2)");
}

// ---- the database and data-manipulator settings ------------------------------------------------------------

TEST_F(GeneralPageTest, TheDatabaseDialogKeepsTheChosenExportState)
{
    RecordingWindow parent(3);
    char title[] = "Database Settings";
    DataBasePrefDialog dialog(&parent, title);
    ASSERT_TRUE(dialog.WasWindowCreationSuccessful());
    EXPECT_EQ(dialog.GetExportState(), 1);
    // The pop-up offers the three representations of the database window's own pop-up,
    // in its order and words: each entry is the export state it sets.
    MenuRef choices = GetControlPopupMenuHandle(UDialogUtils::GetItemControlHandle(dialog.GetfDialogPtr(), 3));
    ASSERT_NE(choices, nullptr);
    ASSERT_EQ(CountMenuItems(choices), 3);
    const char* words[] = {"Database", "Folders", "Worksheets"};
    for (int16_t i = 1; i <= 3; ++i) {
        EXPECT_STREQ(GetMenuItemTextUTF8(choices, static_cast<MenuItemIndex>(i)), words[i - 1]);
        Choose(dialog, 3, i);
        EXPECT_EQ(dialog.GetExportState(), i);
    }
    dialog.SetExportState(2);
    EXPECT_EQ(Popup(dialog, 3), 2);
    Choose(dialog, 3, 1);
    EXPECT_EQ(dialog.GetExportState(), 1);
    dialog.HandleItemHit(5);
    EXPECT_EQ(UDialogUtils::GetItemValue(dialog.GetfDialogPtr(), 5), 1);
    EXPECT_EQ(parent.calls.back(), "MovableModalDialogWasHit(5)");

    // Without a parent, OK and Cancel schedule the dialog's own close-down.
    DataBasePrefDialog alone(nullptr, title);
    const size_t waiting = app->GetNumberOfWindowsWaitingForCloseDown();
    alone.HandleItemHit(3);
    EXPECT_EQ(app->GetNumberOfWindowsWaitingForCloseDown(), waiting);
    alone.HandleItemHit(1);
    EXPECT_EQ(app->GetNumberOfWindowsWaitingForCloseDown(), waiting + 1);
    app->ForgetWindowWaitingForCloseDownOrRedraw(&alone);
}

TEST_F(GeneralPageTest, TheManipulatorDialogEditsItsFieldsAndCarriesTheRestOfTheRecord)
{
    RecordingWindow parent(7);
    char title[] = "DataManipulator Preferences";
    DataManipPrefDialog dialog(&parent, title);
    ASSERT_TRUE(dialog.WasWindowCreationSuccessful());
    DataManipulatorPrefSettings given;
    for (int i = 0; i < 12; ++i) given.spareInts[i] = 100 + i;
    given.spareValues[255] = 3.25;
    given.spareFlags[1][7] = 9;
    dialog.InstallPreferences(&given);
    DialogRef d = dialog.GetfDialogPtr();
    EXPECT_EQ(Text(dialog, 12), "2");
    EXPECT_EQ(Text(dialog, 20), "4");

    // The pairs: the clicked one flips, the other becomes its opposite.
    dialog.HandleItemHit(4);
    dialog.HandleItemHit(9);
    for (short item : {6, 10, 14, 15, 16}) dialog.HandleItemHit(item);
    // Texts are read on their own hit only.
    UDialogUtils::SetItemTextWithCString(d, 12, "seven");
    UDialogUtils::SetItemTextWithCString(d, 20, "12");
    UDialogUtils::SetItemTextWithCString(d, 18, "0.5");
    dialog.HandleItemHit(20);
    dialog.HandleItemHit(18);
    DataManipulatorPrefSettings out;
    dialog.FillInPreferences(&out);
    EXPECT_EQ(out.manipulatorOptions[0], 0);
    EXPECT_EQ(out.manipulatorOptions[1], 1);
    EXPECT_EQ(UDialogUtils::GetItemValue(d, 5), 1);
    EXPECT_EQ(out.manipulatorOptions[3], 0);
    EXPECT_EQ(out.manipulatorOptions[4], 1);
    EXPECT_EQ(out.manipulatorOptions[2], 1);
    EXPECT_EQ(out.manipulatorOptions[5], 0);
    EXPECT_EQ(out.manipulatorOptions[6], 2);   // item 12 was not hit
    EXPECT_EQ(out.furtherOptions[0], 12);
    EXPECT_EQ(out.furtherOptions[1], 0);
    EXPECT_EQ(out.furtherOptions[2], 1);
    EXPECT_EQ(out.furtherOptions[3], 1);
    EXPECT_DOUBLE_EQ(out.tolerance, 0.5);
    dialog.HandleItemHit(12);
    dialog.FillInPreferences(&out);
    EXPECT_EQ(out.manipulatorOptions[6], 0);   // what strtoint makes of "seven"
    // Everything after the twelve fields passed through.
    EXPECT_EQ(0, std::memcmp(out.spareInts, given.spareInts, sizeof given.spareInts));
    EXPECT_EQ(0, std::memcmp(out.spareFlags, given.spareFlags, sizeof given.spareFlags));
    EXPECT_EQ(0, std::memcmp(out.spareValues, given.spareValues, sizeof given.spareValues));
    EXPECT_EQ(parent.calls.back(), "MovableModalDialogWasHit(12)");
}

// A colour button opens the picker once per click; when the picker is gone, Preferences
// and Quit stay disabled, as for the movable-modal page.
class GeneralPageColourTest : public DisplayApplicationTest {};

TEST_F(GeneralPageColourTest, AColourButtonOpensThePickerOncePerClick)
{
    RecordingWindow owner(60);
    PreferencesDialog page(&owner);
    ASSERT_TRUE(page.WasWindowCreationSuccessful());
    page.HandleItemHit(5);
    for (int i = 0; i < 2000 && app->GetResizeAnimationMode() != 0; ++i) app->RespondToResizeAnimationTimer();
    page.ShowDialog();
    app->EnableQuitMenu(1);
    const int16_t before = page.GetColourIndices()[0];
    // The picker ends with the Escape key waiting for it.
    PostKey(kVK_Escape, kEscapeCharCode, 0);
    // A click starts (on no item here), then the button reports it.
    EventRecord click = {};
    click.what = mouseDown;
    page.HandleClick(click);
    page.HandleItemHit(9);
    EventRecord left = {};
    EXPECT_FALSE(EventAvail(keyDownMask, &left));   // the picker took the key
    // More reports of the same click open nothing.
    page.HandleItemHit(9);
    EXPECT_EQ(page.GetColourIndices()[0], before);
    EXPECT_EQ(app->IsQuitMenuDisabled(), 1);
}

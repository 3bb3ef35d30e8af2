// The dialog base on the virtual X server: classic edit items replaced by Unicode fields at
// their numbers, Return, Enter and Escape, keys reported as hits of their field, the Help
// key, the Edit menu for the focused field, the name editor's placement, a dialog whose
// record is missing, and a real click moving the keyboard focus into the field it lands in.
#include "app/application/ApplicationCloseDown.h"
#include "app/help/testing/UserGuideAnswers.h"
#include "app/window/BaseDialog.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "app/window/tests/WindowTestSupport.h"

#include "foundation/dialogs/DialogUtils.h"
#include "graphics/patterns/QuartzPatternDefinitions.h"
#include "platform/controls/Controls.h"
#include "platform/core/TextConversion.h"
#include "platform/events/Timers.h"
#include "platform/menus/Menus.h"
#include "platform/testing/ScopedResourceFolder.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/XTestPointer.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using window_tests::KeyTextEvent;

const char kRecords[] = R"(
dialog 9300 class movable-modal "Three Fields" rect 100 100 260 460 default 1 cancel 2
item 1 button "OK" rect 120 270 140 340
item 2 button "Cancel" rect 120 180 140 250
item 3 edit "first" rect 10 10 28 200
item 4 edit "second" rect 40 10 58 200
item 5 static "Label" rect 70 10 88 200
item 6 edit "third" rect 96 10 114 200
end
dialog 9301 class movable-modal "Only OK" rect 100 100 200 400 default 1
item 1 button "OK" rect 60 300 80 380
item 2 edit "text" rect 10 10 28 200
end
dialog 9302 class movable-modal "Small Parent" rect 300 300 350 700
item 1 button "OK" rect 20 320 40 390
end
dialog 3018 class movable-modal "Name" rect 0 0 112 340 hidden default 1 cancel 2
item 1 button "OK" rect 78 254 98 324
item 2 button "Cancel" rect 78 168 98 238
item 3 static "Name:" rect 16 16 34 324 font 1
item 4 edit "" rect 40 18 58 322
end
dialog 9303 class movable-modal "Buttons" rect 100 100 220 400 default 1 cancel 2
item 1 button "OK" rect 80 210 100 280
item 2 button "Cancel" rect 80 120 100 190
item 3 bevel "" rect 10 10 32 70
item 4 bevel "" rect 40 10 62 70
end
dialog 9304 class movable-modal "Cancel Third" rect 100 100 220 400 default 1 cancel 3
item 1 button "OK" rect 80 210 100 280
item 2 checkbox "Convert" rect 10 10 28 200
item 3 button "Cancel" rect 80 120 100 190
end
dialog 9305 class movable-modal "Check Box Second" rect 100 100 220 400 default 1
item 1 button "OK" rect 80 210 100 280
item 2 checkbox "Convert" rect 10 10 28 200
end
dialog 9306 class movable-modal "Cancel Undeclared" rect 100 100 220 400 default 1
item 1 button "OK" rect 80 210 100 280
item 2 button "Cancel" rect 80 120 100 190
item 3 checkbox "Convert" rect 10 10 28 200
end
dialog 9307 class movable-modal "OK Alone" rect 100 100 200 400 default 1
item 1 button "OK" rect 60 300 80 380
end
window 500 class help "Picker" rect 0 0 100 100 hidden
)";

EventRecord KeyEvent(char character)
{
    EventRecord event = {};
    event.what = keyDown;
    event.message = static_cast<unsigned char>(character);
    return event;
}

std::string FieldText(BaseDialog* dialog, short item)
{
    ControlRef control = nullptr;
    GetDialogItemAsControl(dialog->GetfDialogPtr(), item, &control);
    std::string text;
    if (control) GetControlTextUTF8(control, &text);
    return text;
}

class Dialogs : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        resources = std::make_unique<ScopedResourceFolder>("/tmp/quorel-dialogs-XXXXXX", "dialogs.rsrc", kRecords);
    }
    void TearDown() override
    {
        ResetMenusForTesting();
        resources.reset();
        DisplayApplicationTest::TearDown();
    }
    std::unique_ptr<ScopedResourceFolder> resources;
};

// Real input through the X server: the test command runs these suites one at a time.
class BaseDialogRealInputTest : public Dialogs {};

struct ClickedField {
    WindowRef window;
    ControlRef field;
};

bool ClickedFieldHasTheFocus(void* data)
{
    auto* clicked = static_cast<ClickedField*>(data);
    ControlRef focus = nullptr;
    return GetKeyboardFocus(clicked->window, &focus) == noErr && focus == clicked->field;
}

bool ThirdFieldGotTheKey(void* data)
{
    return FieldText(static_cast<BaseDialog*>(data), 6) != "third";
}

} // namespace

TEST_F(Dialogs, ClassicEditItemsBecomeUnicodeFieldsAtTheirNumbers)
{
    RecordingWindow parent;
    BaseDialog dialog(9300, &parent);
    ASSERT_TRUE(dialog.WasWindowCreationSuccessful());
    DialogRef record = dialog.GetfDialogPtr();
    ASSERT_EQ(CountDITL(record), 6);
    struct Field {
        short item;
        const char* text;
        Rect rect;
    } fields[] = {{3, "first", {10, 10, 28, 200}}, {4, "second", {40, 10, 58, 200}}, {6, "third", {96, 10, 114, 200}}};
    for (const Field& f : fields) {
        ControlRef control = nullptr;
        ASSERT_EQ(GetDialogItemAsControl(record, f.item, &control), noErr) << f.item;
        ControlKind kind = {0, 0};
        GetControlKind(control, &kind);
        EXPECT_EQ(kind.kind, static_cast<OSType>(kControlKindEditUnicodeText)) << f.item;
        Rect bounds;
        GetControlBounds(control, &bounds);
        EXPECT_EQ(bounds.top, f.rect.top);
        EXPECT_EQ(bounds.left, f.rect.left);
        EXPECT_EQ(bounds.bottom, f.rect.bottom);
        EXPECT_EQ(bounds.right, f.rect.right);
        EXPECT_EQ(FieldText(&dialog, f.item), f.text);
    }
    // The button and the static text are untouched.
    ControlRef ok = nullptr;
    ASSERT_EQ(GetDialogItemAsControl(record, 1, &ok), noErr);
    ControlKind kind = {0, 0};
    GetControlKind(ok, &kind);
    EXPECT_EQ(kind.kind, static_cast<OSType>(kControlKindPushButton));
    // Between calls the window is one of ours.
    EXPECT_EQ(GetWindowKind(dialog.GetWindowPtr()), kBaseWindowKind);
    EXPECT_EQ(dialog.GetWindowsUniqueID(), -1);
    EXPECT_EQ(dialog.GetParentWindow(), &parent);
}

TEST_F(Dialogs, ReturnNeedsAnActiveOKAndEscapeAlwaysReportsCancel)
{
    RecordingWindow parent;
    BaseDialog dialog(9300, &parent);
    ASSERT_TRUE(dialog.WasWindowCreationSuccessful());
    EventRecord returnKey = KeyEvent(13), enterKey = KeyEvent(3), escape = KeyEvent(27);
    dialog.HandleKeyDown(returnKey);
    dialog.HandleKeyDown(enterKey);
    UDialogUtils::EnableDialogItem(dialog.GetfDialogPtr(), 1, false);
    dialog.HandleKeyDown(returnKey);
    UDialogUtils::EnableDialogItem(dialog.GetfDialogPtr(), 2, false);
    dialog.HandleKeyDown(escape);
    EXPECT_EQ(Joined(parent.calls), "MovableModalDialogWasHit(1);MovableModalDialogWasHit(1);MovableModalDialogWasHit(2)");
}

// Escape backs out: it hits the cancel item the dialog names, wherever it stands; without
// one, item 2 when that is a push button (or missing: the parent hears 2 as cancel); and it
// never presses an item 2 of another kind, which would change a setting instead.
TEST_F(Dialogs, EscapeHitsTheNamedCancelItemAndNeverAnItem2ThatCancelsNothing)
{
    struct Case {
        short dialogID;
        const char* hits;
    };
    const Case cases[] = {
        {9304, "MovableModalDialogWasHit(3)"},  // cancel item 3, item 2 a check box
        {9305, ""},                             // item 2 a check box, no cancel item
        {9306, "MovableModalDialogWasHit(2)"},  // the usual item 2 Cancel, not named
        {9301, ""},                             // item 2 an edit field, no cancel item
        {9307, "MovableModalDialogWasHit(2)"},  // no item 2 at all
    };
    EventRecord escape = KeyEvent(27);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialogID);
        RecordingWindow parent;
        BaseDialog dialog(c.dialogID, &parent);
        ASSERT_TRUE(dialog.WasWindowCreationSuccessful());
        dialog.HandleKeyDown(escape);
        EXPECT_EQ(Joined(parent.calls), c.hits);
    }
}

TEST_F(Dialogs, TypedKeysAreHitsOfTheirFieldAndTheHelpKeyOpensTheGuide)
{
    RecordingWindow parent;
    BaseDialog dialog(9300, &parent);
    ControlRef field = nullptr;
    ASSERT_EQ(GetDialogItemAsControl(dialog.GetfDialogPtr(), 4, &field), noErr);
    SetKeyboardFocus(dialog.GetWindowPtr(), field, kControlFocusNextPart);
    // A key the field took is a hit of the field's item.
    dialog.KeyAcceptedIntoControl(field, nullptr, nullptr);
    EXPECT_EQ(Joined(parent.calls), "MovableModalDialogWasHit(4)");

    parent.calls.clear();
    const std::string before = FieldText(&dialog, 4);
    ScopedUserGuideAnswers guide;
    KeyTextEvent help(114, u"\x05");
    EXPECT_EQ(SendEventToEventTarget(help, GetControlEventTarget(field)), noErr);
    EXPECT_EQ(FieldText(&dialog, 4), before);
    // Taken for the user guide: nothing typed, no hit.
    EXPECT_TRUE(parent.calls.empty());
}

TEST_F(Dialogs, TheEditMenuFollowsTheFocusedField)
{
    Str255 editTitle;
    CopyCStringToPascal("Edit", editTitle);
    MenuRef edit = NewMenu(130, editTitle);
    for (const char* item : {"Undo", "-", "Cut", "Copy", "Paste", "Clear", "Select All", "-", "Special"})
        AppendMenuItemTextWithCFString(edit, PlatformConstantCFString(item), 0, 0, nullptr);
    InsertMenu(edit, 0);
    RecordingWindow parent;
    BaseDialog dialog(9300, &parent);
    ControlRef field = nullptr;
    GetDialogItemAsControl(dialog.GetfDialogPtr(), 3, &field);

    auto states = [&]() {
        std::string text;
        for (int item : {0, 1, 3, 4, 5, 6, 7, 9}) text += IsMenuItemEnabled(edit, static_cast<MenuItemIndex>(item)) ? '1' : '0';
        return text;
    };
    struct Case {
        const char* name;
        int focus;       // 0 none, 1 the field
        int active;
        int selectAll;   // a non-empty selection
        const char* expected;   // items 0, 1, 3, 4, 5, 6, 7, 9
    } cases[] = {
        {"no focus", 0, 1, 0, "00000000"},
        {"inactive field", 1, 0, 0, "00000000"},
        {"empty selection", 1, 1, 0, "10001010"},
        {"selected text", 1, 1, 1, "10111110"},
    };
    for (const Case& c : cases) {
        for (int item = 0; item <= 9; ++item) EnableMenuItem(edit, static_cast<MenuItemIndex>(item));
        ClearKeyboardFocus(dialog.GetWindowPtr());
        ActivateControl(field);
        if (c.focus) SetKeyboardFocus(dialog.GetWindowPtr(), field, kControlFocusNextPart);
        ControlEditTextSelectionRec caret = {0, 0};
        SetControlData(field, kControlEditTextPart, kControlEditTextSelectionTag, sizeof caret, &caret);
        if (c.selectAll) dialog.DoSelectAllCommand();
        if (!c.active) DeactivateControl(field);
        dialog.AdjustMenus();
        EXPECT_EQ(states(), c.expected) << c.name;
    }
}

TEST_F(Dialogs, SelectAllSelectsTheWholeTextOfTheField)
{
    RecordingWindow parent;
    BaseDialog dialog(9300, &parent);
    ControlRef field = nullptr;
    GetDialogItemAsControl(dialog.GetfDialogPtr(), 3, &field);
    // Longer than the 1023 bytes the selection used to stop at, with characters of
    // several bytes.
    std::string text;
    for (int i = 0; i < 600; ++i) text += "\u00e9a";
    SetControlTextUTF8(field, text);
    SetKeyboardFocus(dialog.GetWindowPtr(), field, kControlFocusNextPart);
    dialog.DoSelectAllCommand();
    ControlEditTextSelectionRec selection = {0, 0};
    GetControlData(field, kControlEditTextPart, kControlEditTextSelectionTag, sizeof selection, &selection, nullptr);
    EXPECT_EQ(selection.selStart, 0);
    EXPECT_EQ(selection.selEnd, 1200);
}

TEST_F(Dialogs, TheNameEditorIsCentredButNeverAboveItsParentsTop)
{
    RecordingWindow owner;
    BaseDialog parent(9302, &owner);
    ASSERT_TRUE(parent.WasWindowCreationSuccessful());
    ShowWindow(parent.GetWindowPtr());
    char name[] = "Old name";
    char title[] = "Rename";
    parent.EditThisNameString(name, title);
    BaseDialog* editor = parent.GetChildDialog();
    ASSERT_NE(editor, nullptr);
    Rect own, child;
    parent.GetWindowPortRectInGlobaCoordinates(&own);
    editor->GetWindowPortRectInGlobaCoordinates(&child);
    EXPECT_EQ(child.top, own.top + 2);   // the editor is taller than its parent
    EXPECT_EQ(child.left, own.left + (own.right - own.left) / 2 - (child.right - child.left) / 2);
    char typed[256];
    editor->FillInTheName(typed);
    EXPECT_STREQ(typed, "Old name");
    EXPECT_STREQ(editor->GetPointerToWindowTitle(), "Rename");
    EXPECT_TRUE(IsWindowVisible(editor->GetWindowPtr()));
    SaveWindowsAsSeenToPNG({parent.GetWindowPtr(), editor->GetWindowPtr()}, "name_editor_over_its_parent.png");

    // OK in the editor goes to its parent, which asks for the close-down.
    EventRecord returnKey = KeyEvent(13);
    editor->HandleKeyDown(returnKey);
    EXPECT_EQ(TheApplicationCloseDown()->GetNumberOfWindowsWaitingForCloseDown(), 1u);
    parent.CloseDownYourMovableModalDialog();
    EXPECT_EQ(parent.GetChildDialog(), nullptr);
}

namespace {

// Clicks a local point of the front window, or presses Escape, once the picker is up; a
// picker still open two seconds later is ended, so that a fault fails the test instead of
// hanging it.
struct PickerAction {
    Point local;
    bool escape = false;
    int done = 0;
    int turnsSince = 0;
    int forced = 0;   // the picker had to be ended
};

void ActOnTheFrontPicker(EventLoopTimerRef, void* data)
{
    auto* action = static_cast<PickerAction*>(data);
    BaseWindow* picker = nullptr;
    TheApplicationMenus()->GetObjectFromWindow(FrontWindow(), &picker);
    if (!picker || picker->GetWindowType() != kWindowTypePicker) return;
    if (action->done) {
        if (++action->turnsSince > 40) {
            action->forced = 1;
            picker->EndModalLoop();
        }
        return;
    }
    action->done = 1;
    if (action->escape) {
        PostKey(kVK_Escape, kEscapeCharCode, 0);
    } else {
        PostMouseDown(picker->GetWindowPtr(), action->local, 0);
        PostMouseUp(picker->GetWindowPtr(), action->local, 0);
    }
}

// Runs a picker button's handler with the action played into its picker.
template <typename Open>
void WithPicker(PickerAction* action, Open open)
{
    EventLoopTimerRef timer = nullptr;
    if (InstallEventLoopTimer(GetMainEventLoop(), 0.1, 0.05, NewEventLoopTimerUPP(ActOnTheFrontPicker), action,
                              &timer) != noErr)
        return;
    open();
    RemoveEventLoopTimer(timer);
}

// A movable-modal dialog of ours with two picker buttons, items 3 and 4.
class PickerButtonsDialog : public BaseDialog {
public:
    explicit PickerButtonsDialog(BaseWindow* parent) : BaseDialog(9303, parent) { SetWindowType(kWindowTypeMovableModal); }
    void UseMarker(int marker) { markerNumber = marker; }
    void UsePattern(int pattern, RGBColor colour)
    {
        patternNumber = pattern;
        windowColour = colour;
    }
};

ControlRef Item(BaseDialog* dialog, short item)
{
    ControlRef control = nullptr;
    GetDialogItemAsControl(dialog->GetfDialogPtr(), item, &control);
    return control;
}

} // namespace

TEST_F(Dialogs, APickedMarkerLandsInTheDialogsNumberAndOnItsButtonAndTheMenusStayDisabled)
{
    ASSERT_EQ(app->SetupTheSymbols(), 1);
    RecordingWindow parent;
    {
        PickerButtonsDialog dialog(&parent);
        ASSERT_TRUE(dialog.WasWindowCreationSuccessful());
        dialog.ShowDialog();
        app->EnableQuitMenu(0);   // as the movable-modal dialog's arrival leaves them
        // A glyph marker opens the glyph tab; row 0, column 5 is glyph marker 1005.
        dialog.UseMarker(1003);
        PickerAction click{Point{8 + 5, 8 + 5 * 19 + 5}};
        WithPicker(&click, [&] { dialog.HandleDialogItemBevelButtonAsMarkerSelPallette(Item(&dialog, 3)); });
        EXPECT_EQ(click.done, 1);
        EXPECT_EQ(click.forced, 0);
        EXPECT_EQ(dialog.GetWindowMarkerNum(), 1005);
        ControlButtonContentInfo content{};
        GetBevelButtonContentInfo(Item(&dialog, 3), &content);
        EXPECT_EQ(content.contentType, kControlContentTextOnly);   // a glyph marker shows as its glyph
        std::string glyph;
        GetControlTitleUTF8(Item(&dialog, 3), &glyph);
        EXPECT_FALSE(glyph.empty());
        // The picker's end enabled Quit; the dialog disabled it again.
        EXPECT_EQ(app->IsQuitMenuDisabled(), 1);

        // A bitmap marker becomes the button's picture.
        dialog.UseMarker(2);
        PickerAction shape{Point{8 + 19 + 5, 8 + 4 * 19 + 5}};   // row 1, column 4: marker 20
        WithPicker(&shape, [&] { dialog.HandleDialogItemBevelButtonAsMarkerSelPallette(Item(&dialog, 4)); });
        EXPECT_EQ(dialog.GetWindowMarkerNum(), 20);
        GetBevelButtonContentInfo(Item(&dialog, 4), &content);
        EXPECT_EQ(content.contentType, kControlContentPictHandle);
        SaveWindowsAsSeenToPNG({dialog.GetWindowPtr()}, "dialog_with_marker_buttons.png");
        EXPECT_EQ(app->IsQuitMenuDisabled(), 1);
    }
    // Gone, the dialog enables them.
    EXPECT_EQ(app->IsQuitMenuDisabled(), 0);
}

TEST_F(Dialogs, AColourButtonKeepsThePickedColourOfItsPaletteAndEscapeKeepsTheOldOne)
{
    RecordingWindow parent;
    PickerButtonsDialog dialog(&parent);
    ASSERT_TRUE(dialog.WasWindowCreationSuccessful());
    dialog.ShowDialog();
    RGBColor* table = app->GetPointerToAxisColorPalette();
    ASSERT_NE(table, nullptr);
    const RGBColor savedEntry = table[35];
    table[35] = RGBColor{65535, 0, 4096};
    // The palette's first entry matches itself best, so the picker opens unscrolled and the
    // click below lands on the cell it names.
    RGBColor colour = table[0];
    const RGBColor before = colour;

    // Escape in the picker: the colour stays, and the button shows it.
    PickerAction escape{Point{0, 0}, true};
    WithPicker(&escape, [&] { dialog.HandleDialogItemBevelButtonAsColorSelPallette(Item(&dialog, 3), &colour); });
    EXPECT_EQ(escape.forced, 0);
    EXPECT_EQ(colour.red, before.red);
    EXPECT_EQ(colour.green, before.green);
    EXPECT_EQ(colour.blue, before.blue);
    ControlButtonContentInfo content{};
    GetBevelButtonContentInfo(Item(&dialog, 3), &content);
    EXPECT_EQ(content.contentType, kControlContentPictHandle);

    // A click on row 2, column 3 picks entry 35.
    PickerAction click{Point{40, 60}};
    WithPicker(&click, [&] { dialog.HandleDialogItemBevelButtonAsColorSelPallette(Item(&dialog, 3), &colour); });
    EXPECT_EQ(click.done, 1);
    EXPECT_EQ(click.forced, 0);
    EXPECT_EQ(colour.red, 65535);
    EXPECT_EQ(colour.blue, 4096);
    table[35] = savedEntry;
}

TEST_F(Dialogs, AQuartzPatternButtonKeepsThePickedPatternUncomplementedAndItsColour)
{
    CGpatternDefinitionRepository repository;
    CGpatternDefinitionRepository* saved = TheGlobalCGpatternDefinitionRepository;
    TheGlobalCGpatternDefinitionRepository = &repository;
    resources.reset();   // the definitions are the bundle's
    LoadTheQuartzPatternDefinitions(&repository);
    resources = std::make_unique<ScopedResourceFolder>("/tmp/quorel-dialogs-XXXXXX", "dialogs.rsrc", kRecords);
    ASSERT_GE(repository.count, 8);
    {
        RecordingWindow parent;
        PickerButtonsDialog dialog(&parent);
        ASSERT_TRUE(dialog.WasWindowCreationSuccessful());
        dialog.ShowDialog();
        const RGBColor blue{0, 0, 50000};
        dialog.UsePattern(3, blue);
        PickerAction click{Point{8 + 66 + 20, 8 + 2 * 66 + 20}};   // row 1, column 2: pattern 6
        WithPicker(&click, [&] { dialog.HandleDialogItemBevelButtonAsPatternSelPallette(Item(&dialog, 4), 1); });
        EXPECT_EQ(click.forced, 0);
        EXPECT_EQ(dialog.GetWindowPatternNum(), 6);
        RGBColor colour{};
        dialog.GetACopyOfTheWindowColor(&colour);
        EXPECT_EQ(colour.blue, blue.blue);
        ControlButtonContentInfo content{};
        GetBevelButtonContentInfo(Item(&dialog, 4), &content);
        EXPECT_EQ(content.contentType, kControlContentPictHandle);
        SaveWindowsAsSeenToPNG({dialog.GetWindowPtr()}, "dialog_with_a_quartz_pattern_button.png");
    }
    TheGlobalCGpatternDefinitionRepository = saved;
}

TEST_F(Dialogs, AMissingDialogRecordMakesNoWindowAndEndsNothing)
{
    ScriptStandardAlert(1);
    RecordingWindow parent;
    BaseDialog dialog(9999, &parent);
    EXPECT_FALSE(dialog.WasWindowCreationSuccessful());
    EXPECT_NE(TakeLog().find("Basedialog Constructor failed"), std::string::npos);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    // Every operation of the windowless dialog does nothing.
    EventRecord escape = KeyEvent(27), click = {};
    dialog.HandleKeyDown(escape);
    dialog.HandleClick(click);
    dialog.ShowDialog();
    dialog.DoSelectAllCommand();
    dialog.DoCopyCommand();
    dialog.AdjustMenus();
    dialog.Update(click);
    EXPECT_EQ(dialog.ModalDialog(), 0);
    EXPECT_TRUE(parent.calls.empty());
}

// The parent of a dialog whose field hits are reported with the field's text at that time.
struct FieldHitRecorder : RecordingWindow {
    BaseDialog* dialog = nullptr;
    std::vector<std::string> textsAtHits;
    void MovableModalDialogWasHit(short item) override
    {
        RecordingWindow::MovableModalDialogWasHit(item);
        if (dialog && item == 6) textsAtHits.push_back(FieldText(dialog, 6));
    }
};

TEST_F(BaseDialogRealInputTest, ARealClickIntoAFieldTakesTheKeyboardFocusFromAnotherAndTheTypedText)
{
    if (!xtestpointer::Available()) GTEST_SKIP() << "no XTEST";
    FieldHitRecorder parent;
    BaseDialog dialog(9300, &parent);
    parent.dialog = &dialog;
    ASSERT_TRUE(dialog.WasWindowCreationSuccessful());
    WindowRef window = dialog.GetWindowPtr();
    ShowWindow(window);
    SelectWindow(window);
    PumpFor(200);
    ControlRef first = nullptr, third = nullptr;
    GetDialogItemAsControl(dialog.GetfDialogPtr(), 3, &first);
    GetDialogItemAsControl(dialog.GetfDialogPtr(), 6, &third);
    SetKeyboardFocus(window, first, kControlFocusNextPart);
    Rect content{};
    GetWindowBounds(window, kWindowContentRgn, &content);
    ClickedField clicked{window, third};
    for (int attempt = 0; attempt < 5 && !ClickedFieldHasTheFocus(&clicked); ++attempt) {
        xtestpointer::MoveTo(content.left + 190, content.top + 105);
        xtestpointer::Button(1, true);
        xtestpointer::Button(1, false);
        PumpUntil(ClickedFieldHasTheFocus, &clicked, 1000);
    }
    // The focus the dialog's key rules read (Return, the Edit menu) is the clicked field's.
    ASSERT_TRUE(ClickedFieldHasTheFocus(&clicked));
    ASSERT_TRUE(SimulateRealKey(window, GDK_KEY_z, 0));
    PumpUntil(ThirdFieldGotTheKey, &dialog, 2000);
    EXPECT_EQ(FieldText(&dialog, 6), "thirdz");
    EXPECT_EQ(FieldText(&dialog, 3), "first");
    // The typed key is the field's hit, reported once with the typed text in place, as the
    // dialogs that act on each key (range texts, growing text boxes) need.
    EXPECT_EQ(parent.textsAtHits, std::vector<std::string>{"thirdz"});
}

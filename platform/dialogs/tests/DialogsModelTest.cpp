// Dialogs and alerts as models without a display: items by number, ModalDialog and the
// alerts from scripts, the headless answers, and an unscripted modal call failing.
#include "platform/dialogs/Alerts.h"
#include "platform/dialogs/ColorPicker.h"
#include "platform/dialogs/DialogRecord.h"
#include "platform/dialogs/tests/DialogFixture.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

class DialogsModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hadDisplay_ = PlatformHasDisplay();
        PlatformSetHasDisplay(0);
        ClearModalScripts();
        ParamText(reinterpret_cast<ConstStr255Param>("\00242"), nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        for (DialogRef d : made_) DisposeDialog(d);
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
        ClearModalScripts();
        PlatformSetHasDisplay(hadDisplay_);
    }
    DialogRef Make(int id)
    {
        DialogRef d = GetNewDialog(static_cast<SInt16>(id), nullptr, reinterpret_cast<WindowRef>(-1));
        if (d) made_.push_back(d);
        return d;
    }
    // A key typed into the dialog: the item it reports, 0 for none.
    DialogItemIndex TypeKey(DialogRef d, char character)
    {
        EventRecord key{};
        key.what = keyDown;
        key.window = GetDialogWindow(d);
        key.message = static_cast<unsigned char>(character);
        DialogRef hitDialog = nullptr;
        DialogItemIndex item = 0;
        return DialogSelect(&key, &hitDialog, &item) && hitDialog == d ? item : 0;
    }
    DialogFixtureResources resources_;
    std::vector<DialogRef> made_;
    int hadDisplay_ = 0;
};

TEST_F(DialogsModelTest, EveryItemKindIsAModelAtItsRectangle)
{
    CheckEveryItemDialog(Make(9001));
}

TEST_F(DialogsModelTest, ItemListNumbering)
{
    CheckItemListNumbering(Make(9001));
}

TEST_F(DialogsModelTest, MissingDialogAnswersNullAndResError)
{
    EXPECT_EQ(GetNewDialog(4242, nullptr, reinterpret_cast<WindowRef>(-1)), nullptr);
    EXPECT_EQ(ResError(), resNotFound);
    // A disposed reference is refused by every call.
    DialogRef d = GetNewDialog(9002, nullptr, reinterpret_cast<WindowRef>(-1));
    ASSERT_NE(d, nullptr);
    DisposeDialog(d);
    EXPECT_FALSE(IsValidDialog(d));
    EXPECT_EQ(CountDITL(d), 0);
    EXPECT_EQ(GetDialogWindow(d), nullptr);
    DisposeDialog(d);
}

TEST_F(DialogsModelTest, ModalDialogPlaysTheScriptOneClickPerCall)
{
    DialogRef d = Make(9001);
    ASSERT_NE(d, nullptr);
    ScriptModalDialog({{ModalDialogStep::kSetText, 4, "12.5"},
                       {ModalDialogStep::kClick, 3, ""},
                       {ModalDialogStep::kClick, 5, ""},  // disabled: no hit
                       {ModalDialogStep::kClick, 1, ""}});
    DialogItemIndex item = 0;
    ModalDialog(nullptr, &item);
    EXPECT_EQ(item, 3);
    EXPECT_EQ(ItemText(d, 4), "12.5");
    ModalDialog(nullptr, &item);
    EXPECT_EQ(item, 1);
    ASSERT_EQ(ModalTranscript().size(), 1u);
    EXPECT_EQ(ModalTranscript()[0].kind, kModalDialog);
    EXPECT_EQ(ModalTranscript()[0].title, "Every Item");
    EXPECT_EQ(ModalTranscript()[0].message, "Value: 42");
    // A script of texts only ends on the default item.
    ScriptModalDialog({{ModalDialogStep::kSetText, 8, "x"}});
    ModalDialog(nullptr, &item);
    EXPECT_EQ(item, 1);
    EXPECT_EQ(ItemText(d, 8), "x");
}

TEST_F(DialogsModelTest, ScriptedRadioClickSwitchesItsGroup)
{
    DialogRef d = Make(9001);
    ASSERT_NE(d, nullptr);
    ScriptModalDialog({{ModalDialogStep::kClick, 7, ""}});
    DialogItemIndex item = 0;
    ModalDialog(nullptr, &item);
    EXPECT_EQ(item, 7);
    EXPECT_EQ(GetControlValue(ItemControl(d, 7)), 1);
    EXPECT_EQ(GetControlValue(ItemControl(d, 6)), 0);
}

TEST_F(DialogsModelTest, UnscriptedModalCallFailsAndHeadlessAnswersFollowTheRules)
{
    DialogRef d = Make(9001);
    ASSERT_NE(d, nullptr);
    DialogItemIndex item = 0;
    EXPECT_NONFATAL_FAILURE(ModalDialog(nullptr, &item), "unscripted");
    EXPECT_EQ(item, 1);
    EXPECT_NONFATAL_FAILURE(Alert(9100, nullptr), "Delete 42?");

    AllowHeadlessAnswers();
    SetDialogDefaultItem(d, 2);
    ModalDialog(nullptr, &item);
    EXPECT_EQ(item, 2);
    // Alerts: the cancel button when there is one, else the default button.
    EXPECT_EQ(CautionAlert(9100, nullptr), 2);
    EXPECT_EQ(StopAlert(9101, nullptr), 1);
    EXPECT_EQ(Alert(4242, nullptr), -1);
    SInt16 hit = 0;
    EXPECT_EQ(StandardAlert(kAlertStopAlert, reinterpret_cast<ConstStr255Param>("\004Oops"), nullptr, nullptr, &hit),
              noErr);
    EXPECT_EQ(hit, 1);
    AlertStdAlertParamRec param{false, false, nullptr, kAlertDefaultOKText, kAlertDefaultCancelText, nullptr, 1, 2, 0};
    StandardAlert(kAlertCautionAlert, reinterpret_cast<ConstStr255Param>("\005Sure?"), nullptr, &param, &hit);
    EXPECT_EQ(hit, 2);
    param.cancelButton = 0;  // two buttons, neither the cancel button
    StandardAlert(kAlertCautionAlert, reinterpret_cast<ConstStr255Param>("\005Sure?"), nullptr, &param, &hit);
    EXPECT_EQ(hit, 1);
    // The transcript holds what a person would have read, Mac Roman texts as UTF-8.
    StandardAlert(kAlertNoteAlert, reinterpret_cast<ConstStr255Param>("\004Caf\x8e"),
                  reinterpret_cast<ConstStr255Param>("\004more"), nullptr, &hit);
    EXPECT_EQ(ModalTranscript().back().kind, kModalStandardAlert);
    EXPECT_EQ(ModalTranscript().back().message, "Caf\xc3\xa9\nmore");
}

TEST_F(DialogsModelTest, AlertsAnsweredByScripts)
{
    ScriptAlert(2);
    ScriptAlert(1);
    ScriptStandardAlert(3);
    EXPECT_EQ(Alert(9100, nullptr), 2);
    EXPECT_EQ(ModalTranscript().back().kind, kModalAlert);
    EXPECT_EQ(ModalTranscript().back().message, "Delete 42?");
    EXPECT_EQ(NoteAlert(9101, nullptr), 1);
    EXPECT_EQ(ModalTranscript().back().message, "42");
    AlertStdAlertParamRec param{false, false, nullptr, kAlertDefaultOKText, kAlertDefaultCancelText,
                                kAlertDefaultOtherText, 1, 2, 0};
    SInt16 hit = 0;
    EXPECT_EQ(StandardAlert(kAlertCautionAlert, reinterpret_cast<ConstStr255Param>("\004Save"), nullptr, &param, &hit),
              noErr);
    EXPECT_EQ(hit, 3);
    // CreateStandardAlert and RunStandardAlert take the same answers.
    ScriptStandardAlert(2);
    AlertStdCFStringAlertParamRec cf;
    ASSERT_EQ(GetStandardAlertDefaultParams(&cf, kStdCFStringAlertVersionOne), noErr);
    cf.cancelText = CFSTR("Cancel");
    cf.cancelButton = 2;
    DialogRef alert = nullptr;
    ASSERT_EQ(CreateStandardAlert(kAlertStopAlert, CFSTR("Delete?"), CFSTR("For good."), &cf, &alert), noErr);
    DialogItemIndex item = 0;
    EXPECT_EQ(RunStandardAlert(alert, nullptr, &item), noErr);
    EXPECT_EQ(item, 2);
    EXPECT_FALSE(IsValidDialog(alert));  // run and disposed
    EXPECT_EQ(ModalTranscript().back().message, "Delete?\nFor good.");
}

TEST_F(DialogsModelTest, DialogSelectAnswersClicksAndKeysOnEnabledItems)
{
    DialogRef d = Make(9001);
    ASSERT_NE(d, nullptr);
    WindowRef w = GetDialogWindow(d);
    Rect content;
    GetWindowBounds(w, kWindowContentRgn, &content);
    auto click = [&](int v, int h) {
        EventRecord e{};
        e.what = mouseDown;
        e.window = w;
        e.where = Point{content.top + v, content.left + h};
        DialogRef hitDialog = nullptr;
        DialogItemIndex item = 0;
        bool hit = DialogSelect(&e, &hitDialog, &item);
        EXPECT_EQ(hitDialog, d);
        return hit ? item : 0;
    };
    EXPECT_EQ(click(290, 500), 1);  // OK
    EXPECT_EQ(click(19, 50), 3);    // the check box (not toggled: the caller toggles it)
    EXPECT_EQ(GetControlValue(ItemControl(d, 3)), 1);
    EXPECT_EQ(click(79, 50), 0);    // static text: disabled
    EXPECT_EQ(click(5, 5), 0);      // nothing there
    // With nothing focused, the first field takes the first key, its text selected, so the
    // key replaces it.
    EXPECT_EQ(GetDialogKeyboardFocusItem(d), 0);
    EXPECT_EQ(TypeKey(d, 'y'), 4);
    EXPECT_EQ(ItemText(d, 4), "y");
    // A key typed into the focused edit item reports that item.
    SelectDialogItemText(d, 4, 0, 32767);
    EXPECT_EQ(GetDialogKeyboardFocusItem(d), 4);
    EXPECT_EQ(TypeKey(d, 'z'), 4);
    EXPECT_EQ(ItemText(d, 4), "z");
    // Return and Escape through the standard filter; an inactive default item takes no Return.
    EventRecord key{};
    key.what = keyDown;
    key.window = w;
    DialogItemIndex item = 0;
    key.message = kReturnCharCode;
    EXPECT_TRUE(StdFilterProc(d, &key, &item));
    EXPECT_EQ(item, 1);
    key.message = kEscapeCharCode;
    EXPECT_TRUE(StdFilterProc(d, &key, &item));
    EXPECT_EQ(item, 2);
    DeactivateControl(ItemControl(d, 1));
    key.message = kReturnCharCode;
    EXPECT_FALSE(StdFilterProc(d, &key, &item));
}

// The first key goes to the first field the window shows: a field moved out of it (a pane's
// items parked out of sight) would change unseen.
TEST_F(DialogsModelTest, TheFirstKeyPassesOverAFieldOutOfTheWindow)
{
    DialogRef d = Make(9001);
    ASSERT_NE(d, nullptr);
    MoveControl(ItemControl(d, 4), 10, 900);
    EXPECT_EQ(TypeKey(d, 'y'), 8);
    EXPECT_EQ(ItemText(d, 8), "y");
    EXPECT_EQ(ItemText(d, 4), "abc");
}

TEST_F(DialogsModelTest, EditCommandsWorkOnTheFocusedItem)
{
    DialogRef d = Make(9001);
    ASSERT_NE(d, nullptr);
    SetItemText(d, 4, "hello world");
    SelectDialogItemText(d, 4, 0, 6);
    DialogCut(d);
    EXPECT_EQ(ItemText(d, 4), "world");
    SelectDialogItemText(d, 4, 5, 5);
    DialogPaste(d);
    EXPECT_EQ(ItemText(d, 4), "worldhello ");
    SelectDialogItemText(d, 4, 0, 5);
    DialogCopy(d);
    DialogDelete(d);
    EXPECT_EQ(ItemText(d, 4), "hello ");
    SelectDialogItemText(d, 4, 0, 0);
    DialogPaste(d);
    EXPECT_EQ(ItemText(d, 4), "worldhello ");
    // The Unicode field's selection counts UTF-16 units: the emoji is two of them.
    SetItemText(d, 4, "a\xf0\x9f\x98\x80" "b");
    SelectDialogItemText(d, 4, 1, 3);
    DialogCut(d);
    EXPECT_EQ(ItemText(d, 4), "ab");
    // The classic field's counts bytes.
    SetItemText(d, 8, "caf\xc3\xa9!");
    SelectDialogItemText(d, 8, 3, 5);
    DialogDelete(d);
    EXPECT_EQ(ItemText(d, 8), "caf!");
}

DialogItemIndex g_drawnItem = 0;
void DrawUserItem(DialogRef, DialogItemIndex item)
{
    g_drawnItem = item;
}

TEST_F(DialogsModelTest, UserItemProcedureDrawsWithTheDialog)
{
    DialogRef d = Make(9001);
    ASSERT_NE(d, nullptr);
    DialogItemType type = 0;
    Handle h = nullptr;
    Rect box;
    GetDialogItem(d, 21, &type, &h, &box);
    SetDialogItem(d, 21, kUserDialogItem, reinterpret_cast<Handle>(NewUserItemUPP(DrawUserItem)), &box);
    g_drawnItem = 0;
    DrawDialog(d);
    EXPECT_EQ(g_drawnItem, 21);
    // Moved by handing back what GetDialogItem gives (the item's pane, not its procedure):
    // the item keeps its procedure, and its pane goes to the new rectangle.
    GetDialogItem(d, 21, &type, &h, &box);
    const Rect moved{static_cast<int16_t>(box.top + 10), static_cast<int16_t>(box.left + 20),
                     static_cast<int16_t>(box.bottom + 10), static_cast<int16_t>(box.right + 20)};
    SetDialogItem(d, 21, type, h, &moved);
    g_drawnItem = 0;
    DrawDialog(d);
    EXPECT_EQ(g_drawnItem, 21);
    Rect now{};
    GetDialogItem(d, 21, nullptr, nullptr, &now);
    EXPECT_EQ(now.left, moved.left);
    EXPECT_EQ(now.top, moved.top);
    if (ControlRef pane = ItemControl(d, 21)) {
        Rect paneBounds{};
        GetControlBounds(pane, &paneBounds);
        EXPECT_EQ(paneBounds.left, moved.left);
        EXPECT_EQ(paneBounds.top, moved.top);
    }
}

// A classic edit item replaced by a Unicode one in place: removed, a control made at its
// rectangle, inserted after the item before it, so every number stays.
TEST_F(DialogsModelTest, EditItemReplacedInPlaceKeepsItsNumber)
{
    DialogRef d = Make(9001);
    ASSERT_NE(d, nullptr);
    Rect box;
    GetDialogItem(d, 8, nullptr, nullptr, &box);
    ControlRef popup = ItemControl(d, 9);
    ASSERT_EQ(RemoveDialogItems(d, 8, 1, true), noErr);
    EXPECT_EQ(ItemControl(d, 8), popup);
    ControlRef unicode = nullptr;
    ASSERT_EQ(CreateEditUnicodeTextControl(GetDialogWindow(d), &box, CFSTR("classic"), false, nullptr, &unicode), noErr);
    ASSERT_EQ(InsertDialogItem(d, 7, kControlDialogItem, reinterpret_cast<Handle>(unicode), &box), noErr);
    EXPECT_EQ(CountDITL(d), 26);
    EXPECT_EQ(ItemControl(d, 8), unicode);
    EXPECT_EQ(ItemControl(d, 9), popup);
    EXPECT_EQ(ItemText(d, 8), "classic");
    EXPECT_EQ(GetDialogDefaultItem(d), 1);
    EXPECT_EQ(GetDialogCancelItem(d), 2);
    // A control of another window is refused.
    DialogRef other = Make(9002);
    ControlRef foreign = ItemControl(other, 1);
    EXPECT_EQ(InsertDialogItem(d, 0, kControlDialogItem, reinterpret_cast<Handle>(foreign), &box), paramErr);
}

TEST_F(DialogsModelTest, ParamTextKeepsTextsGivenAsNull)
{
    ParamText(reinterpret_cast<ConstStr255Param>("\001a"), reinterpret_cast<ConstStr255Param>("\001b"), nullptr,
              nullptr);
    ParamText(nullptr, reinterpret_cast<ConstStr255Param>("\001c"), nullptr, nullptr);
    EXPECT_EQ(SubstituteParamText("^0-^1-^2-^9-^"), "a-c--^9-^");
}

// The system colour chooser from the script: a confirmed colour, a cancel that leaves the
// starting colour, and the headless cancel when nothing is scripted.
TEST_F(DialogsModelTest, TheColourChooserAnswersFromTheScriptAndCancelsHeadless)
{
    const RGBColor start{1000, 2000, 3000};
    RGBColor out{0, 0, 0};
    ScriptColorPicker(RGBColor{65535, 0, 32768});
    EXPECT_TRUE(GetColor(Point{10, 10}, reinterpret_cast<ConstStr255Param>("\014Select color"), &start, &out));
    EXPECT_EQ(out.red, 65535);
    EXPECT_EQ(out.blue, 32768);
    ASSERT_EQ(ModalTranscript().size(), 1u);
    EXPECT_EQ(ModalTranscript()[0].kind, kModalColorPicker);
    EXPECT_EQ(ModalTranscript()[0].title, "Select color");

    ScriptColorPickerCancel();
    EXPECT_FALSE(GetColor(Point{10, 10}, nullptr, &start, &out));
    EXPECT_EQ(out.green, 2000);

    AllowHeadlessAnswers();
    out = RGBColor{0, 0, 0};
    EXPECT_FALSE(GetColor(Point{10, 10}, nullptr, &start, &out));
    EXPECT_EQ(out.blue, 3000);
}

}  // namespace

// A window asked to draw just before a modal loop runs (its update reaches the dialog's or
// alert's loop) is drawn by the application's update when the window has no handler of its
// own; without such an update, or when it draws nothing, the region is emptied all the same,
// so the loop cannot spin on it.
namespace {
std::vector<WindowRef> gServedUpdates;
}

TEST_F(DialogsModelTest, AnotherWindowsUpdateInAModalLoopGoesToTheApplicationsUpdate)
{
    Rect bounds{100, 100, 200, 300};
    WindowRef w = nullptr;
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &bounds, &w), noErr);
    ShowWindow(w);
    const Rect area{0, 0, 50, 50};
    struct Case {
        OtherWindowUpdateProc proc;
        size_t served;
    };
    const Case cases[] = {
        {[](WindowRef window) {
             gServedUpdates.push_back(window);
             BeginUpdate(window);
             EndUpdate(window);
         },
         1},
        {[](WindowRef window) { gServedUpdates.push_back(window); }, 1},   // draws nothing
        {nullptr, 0},
    };
    for (const Case& c : cases) {
        gServedUpdates.clear();
        SetOtherWindowUpdateProc(c.proc);
        InvalWindowRect(w, &area);
        ASSERT_TRUE(WindowHasPendingUpdate(w));
        dialogs_internal::UpdateOtherWindow(w);
        EXPECT_EQ(gServedUpdates.size(), c.served);
        if (c.served) EXPECT_EQ(gServedUpdates[0], w);
        EXPECT_FALSE(WindowHasPendingUpdate(w));
    }
    SetOtherWindowUpdateProc(nullptr);
    DisposeWindow(w);
}

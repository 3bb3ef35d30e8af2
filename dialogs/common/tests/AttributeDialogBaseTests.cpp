// The dialog kit on a small three-pane dialog: pane switching and its animation, keys, the
// slider groups, the colour buttons, the transparency slider, styled fields, the font
// pop-ups and the hand-back, on the virtual X server.
#include "dialogs/common/AttributeDialogBase.h"

#include "dialogs/common/tests/DialogTest.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "app/window/tests/WindowTestSupport.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/text/LabelTextCodes.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"
#include "platform/scrap/Scrap.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/testing/ScopedResourceFolder.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Pane buttons 3 to 5 over the anchor 8; pane 0 (shown in place): slider group 9/10 and
// colour button 11; pane 1 (parked right): slider group 12/13, colour button 14, styled
// field 15 and font pop-up 16; pane 2 (parked further right): a label and field 18. Below:
// OK, Cancel, retain check box 6 and the transparency slider 7.
const char kKitRecords[] = R"(
dialog 9700 class movable-modal "Kit" rect 100 100 240 500 hidden default 1 cancel 2
item 1 button "OK" rect 110 320 130 390
item 2 button "Cancel" rect 110 230 130 300
item 3 bevel "A" rect 8 10 40 60 toggle
item 4 bevel "B" rect 8 70 40 120 toggle
item 5 bevel "C" rect 8 130 40 180 toggle
item 6 checkbox "Retain overrides" rect 110 10 130 150
item 7 slider value 0 min 0 max 100 rect 8 300 28 390
item 8 static "" rect 44 0 50 10
item 9 edit "10" rect 50 10 70 60
item 10 slider value 10 min 0 max 100 rect 50 70 70 250
item 11 bevel "" rect 76 10 100 60
item 12 edit "3" rect 50 3010 70 3060
item 13 slider value 3 min -5 max 5 rect 50 3070 70 3250
item 14 bevel "" rect 76 3010 100 3060
item 15 edit "title" rect 106 3010 126 3250
item 16 popup menu 9701 value 1 min 1 max 1 rect 130 3010 150 3250
item 17 static "Third pane" rect 50 6010 70 6200
item 18 edit "" rect 50 6210 70 6300
end
menu 9701 "Fonts"
item "Placeholder"
end
)";

// Height changes against the window as first opened, not against the pane shown before: going from
// pane 1 to pane 2 shrinks the window by 80 (from +60 to -20).
constexpr int kKitPaneHeights[3] = {0, 60, -20};

class KitParent : public RecordingWindow {
public:
    // Records the value and passes nothing on, so the parent's own window keeps its alpha; the
    // transparency test reads the list.
    void SetWindowAlpha(float alpha) override { alphas.push_back(alpha); }
    std::vector<float> alphas;
};

class KitDialog : public AttributeDialogBase {
public:
    KitDialog(BaseWindow* parent, int mode) : AttributeDialogBase(9700, parent, "Kit Test", mode)
    {
        // Without a dialog record there are no items to register. The constructor can't report
        // that, so each test checks WasWindowCreationSuccessful or works through items that need
        // it.
        if (!GetfDialogPtr()) return;
        // The item lists must match the records above and the copy in ExpectPaneLaidOut. Items 1,
        // 2 and 6 are the bottom row, which moves with the window's lower edge as the height
        // changes.
        SetUpPanes({3, 4, 5}, {{9, 10, 11}, {12, 13, 14, 15, 16}, {17, 18}},
                   {kKitPaneHeights[0], kKitPaneHeights[1], kKitPaneHeights[2]}, 8, 0, {1, 2, 6}, 12);
        // The writer stores into first only when the dialog hands a value over, which lets the
        // tests tell a value shown in the controls from one written to the record.
        AddSliderGroup({9, 10, true, [this](int v) { first = v; }});
        AddSliderGroup({12, 13, true, [this](int v) { second = v; }});
        // The callback reads the slot rather than taking a colour, so what it appends shows
        // whether the slot was already filled when the callback ran.
        AddColourButton({11, &colours[0], [this] { writtenColours.push_back(colours[0]); }});
        AddColourButton({14, &colours[1], [this] { writtenColours.push_back(colours[1]); }});
        AddStyledField({15, [this](const char* text) { title = text; }});
        // Field 18 is left out of the list, and the paste test relies on that to see a paste
        // ignored.
        SetPasteList({9, 15});
        SetTransparencySlider(7);
        SetRetainOverridesItem(6);
        IgnoreInputWhileAnimating(true);
        GiveFontPopupItsOwnMenu(16);
        PaintColourButtons();
    }
    int CheckThatValuesAreOK() override { return refuseOK ? 0 : 1; }
    int CommitField(short item) override
    {
        commits.push_back(item);
        return 1;
    }
    // Records and also passes the value on, unlike KitParent, so the real window fades and its
    // alpha can be read back at the end of the drag.
    void SetWindowAlpha(float alpha) override
    {
        alphas.push_back(alpha);
        AttributeDialogBase::SetWindowAlpha(alpha);
    }
    // Only marks the call, so a dialog held on the test's stack stays usable and closedDown can be
    // checked afterwards.
    void CloseDownYourMovableModalDialog() override { closedDown = 1; }
    // The picker itself is the base dialog's (tested there): here it answers at once.
    void HandleDialogItemBevelButtonAsColorSelPallette(ControlRef, RGBColor* colour) override
    {
        if (colour) *colour = pickerAnswer;
    }
    RGBColor pickerAnswer = {0, 0, 0};
    using AttributeDialogBase::SelectPopupText;
    using AttributeDialogBase::ControlFill;
    using AttributeDialogBase::FocusedItem;

    // -100 lies outside both sliders' ranges (0 to 100 and -5 to 5), so finding it still there
    // proves that no value was written.
    int first = -100, second = -100;
    RGBColor colours[2] = {{0, 0, 0}, {65535, 0, 0}};
    std::vector<RGBColor> writtenColours;
    std::string title;
    int refuseOK = 0;
    int closedDown = 0;
    std::vector<short> commits;
    std::vector<float> alphas;
};

Rect KitItemRect(AttributeDialogBase& d, short item)
{
    Rect r{0, 0, 0, 0};
    UDialogUtils::GetItemRect(d.GetfDialogPtr(), item, &r);
    return r;
}

int KitWindowHeight(AttributeDialogBase& d)
{
    Rect port;
    GetWindowPortBounds(d.GetWindowPtr(), &port);
    return port.bottom - port.top;
}

// Sets the focus on the control directly, without a click or Tab through the dialog, so it can
// also reach a field whose pane is parked.
void KitFocus(AttributeDialogBase& d, short item)
{
    ControlRef control = UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), item);
    SetKeyboardFocus(d.GetWindowPtr(), control, kControlFocusNextPart);
}

// An item without a control gives an empty text, the same as an empty field.
std::string KitFieldText(AttributeDialogBase& d, short item)
{
    std::string text;
    if (ControlRef c = UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), item)) GetControlTextUTF8(c, &text);
    return text;
}

void KitLocalToGlobal(WindowRef window, Point* point)
{
    // LocalToGlobal converts by the current port, so the window's port has to be current for the
    // call; the earlier port is put back for the code that follows.
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(GetWindowPort(window));
    LocalToGlobal(point);
    SetPort(saved);
}

EventRecord KitKey(char character)
{
    // Zeroing leaves the modifiers empty, and the Tab test adds Shift itself. The cast keeps a
    // character above 127 from being sign-extended over the other bits of message.
    EventRecord event = {};
    event.what = keyDown;
    event.message = static_cast<unsigned char>(character);
    return event;
}

// Gives each test the kit's records in a temporary resource folder and a clock that starts at 0.
// TearDown undoes this before the base class closes down: the real clock first, then the menus,
// then the folder.
class DialogKit : public DialogTest<DisplayApplicationTest> {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        resources = std::make_unique<ScopedResourceFolder>("/tmp/quorel-kit-XXXXXX", "kit.rsrc", kKitRecords);
        UseFakeClock(0);
    }
    void TearDown() override
    {
        UseRealClock();
        ResetMenusForTesting();
        resources.reset();
        DisplayApplicationTest::TearDown();
    }
    // Every item of the shown pane and of the bottom row lies inside the window, and the
    // hidden panes' items lie outside it.
    void ExpectPaneLaidOut(KitDialog& d, int pane)
    {
        // Repeats the pane lists handed to SetUpPanes; an item added to one has to be added to the
        // other, or it goes unchecked here.
        const std::vector<std::vector<short>> panes = {{9, 10, 11}, {12, 13, 14, 15, 16}, {17, 18}};
        const int height = KitWindowHeight(d);
        Rect port;
        GetWindowPortBounds(d.GetWindowPtr(), &port);
        for (size_t p = 0; p < panes.size(); ++p)
            for (short item : panes[p]) {
                const Rect r = KitItemRect(d, item);
                // An item must lie wholly within the port to count as inside. Item 12 as the
                // resource places it, left edge at 3010, fails on the right edge; a pane parked
                // below fails on the height.
                const bool inside = r.top >= 0 && r.bottom <= height && r.left >= 0 && r.right <= port.right;
                // One comparison covers both directions: an item of the shown pane that is outside
                // fails, and so does a hidden pane's item that is inside.
                EXPECT_EQ(inside, static_cast<int>(p) == pane) << "item " << item << " on pane " << pane;
            }
        for (short item : {1, 2, 6}) {
            const Rect r = KitItemRect(d, item);
            EXPECT_LE(r.bottom, height) << "bottom row item " << item << " on pane " << pane;
            // Holds for item 6 only in a mode that shows the retain box. The callers use
            // kChartInstanceMode; in kDefaultsMode the box is hidden.
            EXPECT_TRUE(IsControlVisible(UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), item)));
        }
    }
    std::unique_ptr<ScopedResourceFolder> resources;
};

} // namespace

TEST_F(DialogKit, PanesSlideInWithTheAnimatedHeightAndIgnoreButtonsMeanwhile)
{
    KitParent parent;
    KitDialog d(&parent, AttributeDialogBase::kChartInstanceMode);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    ShowWindow(d.GetWindowPtr());
    // Taken before the first switch, since the later heights are all measured from it.
    const int baseHeight = KitWindowHeight(d);
    EXPECT_EQ(d.GetCurrentPane(), 0);
    EXPECT_EQ(UDialogUtils::GetItemValue(d.GetfDialogPtr(), 3), 1);
    ExpectPaneLaidOut(d, 0);

    // The hit only starts the animation and already makes pane 1 current; RunTheAnimation below
    // carries it to its end.
    d.HandleItemHit(4);
    EXPECT_EQ(d.IsWindowBeingAnimated(), 1);
    // During the animation another pane button, a click and a key do nothing but re-mark.
    d.HandleItemHit(5);
    EXPECT_EQ(d.GetCurrentPane(), 1);
    EXPECT_EQ(UDialogUtils::GetItemValue(d.GetfDialogPtr(), 4), 1);
    EXPECT_EQ(UDialogUtils::GetItemValue(d.GetfDialogPtr(), 5), 0);
    EventRecord escape = KitKey(27);
    // Cleared so that the check below sees the key alone. Outside an animation Escape would reach
    // the parent as a hit of item 2.
    parent.calls.clear();
    d.HandleKeyDown(escape);
    EXPECT_TRUE(parent.calls.empty()) << "keys wait for the animation";
    RunTheAnimation();
    EXPECT_EQ(d.IsWindowBeingAnimated(), 0);
    EXPECT_EQ(KitWindowHeight(d), baseHeight + kKitPaneHeights[1]);
    ExpectPaneLaidOut(d, 1);
    const Rect anchor = KitItemRect(d, 8);
    // The pane's first item lands on the anchor's lower right corner. With the anchor at (44, 0,
    // 50, 10) that is top 50, left 10, so field 12 has come 3000 pixels to the left.
    EXPECT_EQ(KitItemRect(d, 12).top, anchor.bottom);
    EXPECT_EQ(KitItemRect(d, 12).left, anchor.right);
    EXPECT_EQ(KitItemRect(d, 9).top, 50 + AttributeDialogBase::kParkingOffset) << "the first pane parks below";
    SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath("dialog-kit-pane-1.png").c_str());

    // The current pane's button changes nothing.
    d.HandleItemHit(4);
    EXPECT_EQ(d.IsWindowBeingAnimated(), 0);
    EXPECT_EQ(d.GetCurrentPane(), 1);

    d.HandleItemHit(5);
    RunTheAnimation();
    EXPECT_EQ(KitWindowHeight(d), baseHeight + kKitPaneHeights[2]);
    ExpectPaneLaidOut(d, 2);
    d.HandleItemHit(3);
    RunTheAnimation();
    EXPECT_EQ(KitWindowHeight(d), baseHeight);
    ExpectPaneLaidOut(d, 0);
    // After visiting all three panes the items are at their resource positions again, so the moves
    // leave no offset that would add up over many switches.
    EXPECT_EQ(KitItemRect(d, 9).top, 50);
    EXPECT_EQ(KitItemRect(d, 1).top, 110) << "the bottom row is back where the resource has it";
}

// The field with the focus goes out of sight with its pane: it gives the focus up, committed
// as when the user leaves it, so that what is typed next cannot change it unseen.
TEST_F(DialogKit, AParkedPaneGivesUpTheKeyboardFocus)
{
    KitParent parent;
    KitDialog d(&parent, AttributeDialogBase::kChartInstanceMode);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    ShowWindow(d.GetWindowPtr());
    KitFocus(d, 9);
    // Idle runs before the list is cleared, so a commit made while the dialog takes in the new
    // focus isn't counted as one made by parking the pane.
    d.Idle();
    d.commits.clear();
    d.HandleItemHit(4);
    RunTheAnimation();
    ControlRef focus = nullptr;
    GetKeyboardFocus(d.GetWindowPtr(), &focus);
    EXPECT_NE(focus, UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), 9));
    // Exactly one commit is expected: a second one for the same field, or one for another item,
    // fails as well.
    EXPECT_EQ(d.commits, std::vector<short>{9});

    // A field of the shown pane keeps it while nothing parks its pane.
    KitFocus(d, 15);
    d.HandleItemHit(4);
    GetKeyboardFocus(d.GetWindowPtr(), &focus);
    EXPECT_EQ(focus, UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), 15));
}

// Tab and Shift+Tab pass over the fields of the panes moved out of sight, whichever pane is
// shown: a field reached there would take what the user types next without showing it.
TEST_F(DialogKit, TabStepsOnlyThroughTheFieldsOfTheShownPane)
{
    KitParent parent;
    KitDialog d(&parent, AttributeDialogBase::kChartInstanceMode);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    ShowWindow(d.GetWindowPtr());
    struct Case {
        short paneButton;
        std::vector<short> fields;  // the shown pane's fields, by item number
    } cases[] = {{3, {9}}, {4, {12, 15}}, {5, {18}}};
    for (const Case& c : cases) {
        // The first case presses the button of the pane already shown, so no animation starts and
        // RunTheAnimation has nothing to finish.
        d.HandleItemHit(c.paneButton);
        RunTheAnimation();
        for (int shift = 0; shift <= 1; ++shift) {
            std::vector<short> reached;
            // Twice as many steps as fields, four for pane 1, so the focus goes past the last
            // field and has to come round again inside the pane.
            for (size_t i = 0; i < 2 * c.fields.size(); ++i) {
                EventRecord tab = KitKey(kTabCharCode);
                if (shift) tab.modifiers = shiftKey;
                d.HandleKeyDown(tab);
                const short item = d.FocusedItem();
                // Any stop outside the pane, even a single one, stays in the list as an extra
                // entry and makes the comparison fail. Sorting then drops the order of the stops,
                // which isn't tested.
                if (std::find(reached.begin(), reached.end(), item) == reached.end()) reached.push_back(item);
            }
            std::sort(reached.begin(), reached.end());
            EXPECT_EQ(reached, c.fields) << "pane button " << c.paneButton << (shift ? ", Shift+Tab" : ", Tab");
        }
    }
}

TEST_F(DialogKit, KeysApplyFieldsDropLettersAndCloseWithReturnAndEscape)
{
    KitParent parent;
    KitDialog d(&parent, AttributeDialogBase::kChartInstanceMode);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    ShowWindow(d.GetWindowPtr());
    // The cases share one dialog and run in order. The arrow comes last, and the 11 checked after
    // the loop needs the earlier cases to have left the slider at 10.
    struct Case {
        const char* name;
        short focus;
        char key;
        const char* calls;   // what the parent hears
    } cases[] = {
        {"Return in a slider field applies it", 9, 13, "MovableModalDialogWasHit(9)"},
        {"Return elsewhere is OK", 18, 13, "MovableModalDialogWasHit(1)"},
        {"Escape is Cancel", 9, 27, "MovableModalDialogWasHit(2)"},
        {"a letter in a slider field is dropped", 9, 'a', ""},
        {"the up arrow steps the group", 9, 30, "MovableModalDialogWasHit(9)"},
    };
    for (const Case& c : cases) {
        parent.calls.clear();
        KitFocus(d, c.focus);
        EventRecord key = KitKey(c.key);
        d.HandleKeyDown(key);
        // The calls are joined with semicolons, so one call too many fails as surely as a wrong
        // one, and an empty text means that the parent heard nothing.
        std::string heard;
        for (const std::string& call : parent.calls) heard += (heard.empty() ? "" : ";") + call;
        EXPECT_EQ(heard, c.calls) << c.name;
    }
    EXPECT_EQ(d.first, 11) << "the arrow stepped the slider from 10 and wrote it";
    EXPECT_EQ(KitFieldText(d, 9), "11");

    // What typing would put into a field: letters only outside the slider fields.
    struct Typed {
        short field;
        const char16_t* text;
        int accepted;
    } typed[] = {{9, u"a", 0}, {9, u"-", 1}, {9, u"7", 1}, {9, u"\x08", 1}, {15, u"a", 1}, {12, u"\u00e9", 0}};
    for (const Typed& t : typed) {
        window_tests::KeyTextEvent event(0, t.text);
        ControlRef field = UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), t.field);
        EXPECT_EQ(d.CanWeLetTheDefaultHandlerHandleThisEvent(field, nullptr, event), t.accepted) << t.field;
    }
    // Return commits the field; the commit is the dialog's.
    EXPECT_FALSE(d.commits.empty());
    EXPECT_EQ(d.commits.front(), 9);
}

TEST_F(DialogKit, SliderGroupsKeepFieldSliderAndRecordTogether)
{
    KitParent parent;
    KitDialog d(&parent, AttributeDialogBase::kChartInstanceMode);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    ShowWindow(d.GetWindowPtr());
    DialogRef r = d.GetfDialogPtr();
    ControlRef slider = UDialogUtils::GetItemControlHandle(r, 10);
    SetControlValue(slider, 42);
    // Calls the slider's action directly, as a drag in progress would. The record is written only
    // by the hit that follows the release, here HandleItemHit(10).
    AttributeDialogBase::TrackBarHandler(slider, kControlIndicatorPart);
    EXPECT_EQ(KitFieldText(d, 9), "42") << "the drag writes the field";
    EXPECT_EQ(d.first, -100) << "but not yet the record";
    d.HandleItemHit(10);
    EXPECT_EQ(d.first, 42);
    UDialogUtils::SetItemTextWithCString(r, 9, "7");
    // The item that was hit decides which side wins: a hit of 9 carries the field's text to the
    // slider, while the hit of 10 above took the slider's value.
    d.HandleItemHit(9);
    EXPECT_EQ(UDialogUtils::GetItemValue(r, 10), 7);
    EXPECT_EQ(d.first, 7);
    // 700 is above the slider's maximum of 100, so the text is dropped rather than cut to 100, and
    // the last good value, 7, returns to the field.
    UDialogUtils::SetItemTextWithCString(r, 9, "700");
    d.HandleItemHit(9);
    EXPECT_EQ(KitFieldText(d, 9), "7") << "out of range: the slider's value comes back";
    // The wheel steps the focused group while the mouse is over the dialog.
    KitFocus(d, 9);
    // A Point holds the vertical value first: 60 down and 100 across, in the window's own
    // coordinates. The mouse is placed in screen coordinates, hence the conversion.
    Point inside = {60, 100};
    KitLocalToGlobal(d.GetWindowPtr(), &inside);
    MoveMouseTo(inside);
    // The last argument gives the direction: 1 steps up from 7 to 8, and 0 steps back down to 7.
    d.HandleMouseWheelAxisY(0, 0, 0, 0, 1);
    EXPECT_EQ(d.first, 8);
    d.HandleMouseWheelAxisY(0, 0, 0, 0, 0);
    EXPECT_EQ(d.first, 7);
    // The answer is the item number of a field that belongs to a slider group, and 0 for any other
    // control, such as the plain field 18, or for none.
    EXPECT_EQ(d.ReturnInASliderEditControlGroupEditControl(UDialogUtils::GetItemControlHandle(r, 9)), 9);
    EXPECT_EQ(d.ReturnInASliderEditControlGroupEditControl(UDialogUtils::GetItemControlHandle(r, 18)), 0);
    EXPECT_EQ(d.ReturnInASliderEditControlGroupEditControl(nullptr), 0);
}

TEST_F(DialogKit, AColourButtonOpensThePickerOncePerPress)
{
    KitParent parent;
    KitDialog d(&parent, AttributeDialogBase::kChartInstanceMode);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    ShowWindow(d.GetWindowPtr());
    ControlRef button = UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), 11);
    ASSERT_NE(button, nullptr);
    // A press held on the button for several ticks, then released there.
    const Rect r = KitItemRect(d, 11);
    // The middle of the button: its rect (76, 10, 100, 60) gives 88 down and 35 across.
    const Point at = {static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
    d.pickerAnswer = RGBColor{0, 0, 65535};
    ScriptPointerPath(d.GetWindowPtr(), {at, at, at, at}, 0, 2);
    EventRecord press;
    ASSERT_TRUE(GetNextEvent(mDownMask, &press));
    d.HandleClick(press);
    EXPECT_EQ(d.GetColourPickerOpenings(), 1);
    // One write for the whole press, however many ticks the button was held.
    ASSERT_EQ(d.writtenColours.size(), 1u) << "the release's hit writes the slot";
    EXPECT_EQ(d.writtenColours[0].blue, 65535);
    EXPECT_EQ(d.writtenColours[0].red, 0);
    // A hit that no press preceded (no action calls) opens it from the hit, once.
    d.pickerAnswer = RGBColor{65535, 65535, 0};
    // The hit goes straight to the dialog, so it works although button 14 is on a parked pane. The
    // opening count runs on from the first press and reaches 2.
    d.HandleItemHit(14);
    EXPECT_EQ(d.GetColourPickerOpenings(), 2);
    EXPECT_EQ(d.writtenColours.back().green, 65535);
}

TEST_F(DialogKit, TheTransparencySliderFadesWhileHeldAndTheParentOnlyWithShift)
{
    KitParent parent;
    KitDialog d(&parent, AttributeDialogBase::kChartInstanceMode);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    ShowWindow(d.GetWindowPtr());
    const Rect r = KitItemRect(d, 7);
    const int16_t v = static_cast<int16_t>((r.top + r.bottom) / 2);
    // The thumb (90 pixels of track, 12 of thumb) follows the pointer: 40 pixels in stands
    // for 44, 60 pixels in for 69.
    for (EventModifiers modifiers : {EventModifiers(0), EventModifiers(shiftKey)}) {
        // Both lists start empty in each round; otherwise fades left from the first round would
        // hide whether Shift made the parent fade.
        parent.alphas.clear();
        d.alphas.clear();
        // The press lands 2 pixels in, on the thumb at value 0. The thumb's middle then follows
        // over 90 - 12 = 78 pixels of travel: (40 - 6) / 78 is 44 percent and (60 - 6) / 78 is 69
        // percent.
        ScriptPointerPath(d.GetWindowPtr(),
                          {Point{v, static_cast<int16_t>(r.left + 2)}, Point{v, static_cast<int16_t>(r.left + 40)},
                           Point{v, static_cast<int16_t>(r.left + 60)}},
                          modifiers, 2);
        EventRecord press;
        ASSERT_TRUE(GetNextEvent(mDownMask, &press));
        d.HandleClick(press);
        // At least three values are needed for the checks below: two fades and the return to
        // opaque. The sorted check also takes one off the end, which needs a list that isn't
        // empty.
        ASSERT_GE(d.alphas.size(), 3u);
        // Compared exactly, so the expected value is written as a float calculation, 1.0f - 44 /
        // 100.0f (about 0.56), rather than as a rounded literal.
        EXPECT_NE(std::find(d.alphas.begin(), d.alphas.end(), 1.0f - 44 / 100.0f), d.alphas.end())
            << "faded with the thumb while held";
        EXPECT_FLOAT_EQ(*std::min_element(d.alphas.begin(), d.alphas.end()), 1.0f - 69 / 100.0f)
            << "as far as the pointer took it";
        // The last value is left out because it is the jump back to 1. Equal neighbours pass,
        // since the pointer may rest for several ticks.
        EXPECT_TRUE(std::is_sorted(d.alphas.begin(), d.alphas.end() - 1, std::greater<float>()))
            << "fading further as the thumb went on";
        EXPECT_FLOAT_EQ(d.alphas.back(), 1.0f) << "opaque after the release";
        ASSERT_FALSE(parent.alphas.empty());
        EXPECT_FLOAT_EQ(parent.alphas.back(), 1.0f);
        // The parent is told to be opaque in both rounds, so its list is never empty. Only a value
        // below 0.9 counts as a fade.
        const bool parentFaded = *std::min_element(parent.alphas.begin(), parent.alphas.end()) < 0.9f;
        EXPECT_EQ(parentFaded, modifiers == shiftKey);
        // The slider springs back to 0 after the release, which also puts the thumb under the
        // second round's press.
        EXPECT_EQ(GetControlValue(UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), 7)), 0);
        float alpha = 0;
        GetWindowAlpha(d.GetWindowPtr(), &alpha);
        EXPECT_FLOAT_EQ(alpha, 1.0f);
    }
}

TEST_F(DialogKit, TheHandBackReachesTheParentOrTheCloseDownAndARefusedOKReachesNobody)
{
    {
        KitParent parent;
        KitDialog d(&parent, AttributeDialogBase::kChartInstanceMode);
        ASSERT_TRUE(d.WasWindowCreationSuccessful());
        d.refuseOK = 1;
        // CheckThatValuesAreOK answers 0 here, and the hit of OK stops there. The same hit gets
        // through once refuseOK is cleared.
        d.HandleItemHit(1);
        EXPECT_TRUE(parent.calls.empty()) << "a refused OK leaves the parent untouched";
        d.refuseOK = 0;
        d.HandleItemHit(1);
        d.HandleItemHit(18);
        ASSERT_EQ(parent.calls.size(), 2u);
        EXPECT_EQ(parent.calls[0], "MovableModalDialogWasHit(1)");
        EXPECT_EQ(parent.calls[1], "MovableModalDialogWasHit(18)");
    }
    // Without a parent only OK and Cancel go anywhere: to the application's close-down.
    KitDialog alone(nullptr, AttributeDialogBase::kDefaultsMode);
    ASSERT_TRUE(alone.WasWindowCreationSuccessful());
    alone.HandleItemHit(18);
    // The test makes the application's close-down call itself after each hit. After item 18
    // nothing is waiting and the flag stays 0; after Cancel the call reaches the dialog.
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(alone.closedDown, 0);
    alone.HandleItemHit(2);
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(alone.closedDown, 1);
}

TEST_F(DialogKit, RetainOverridesHidesInModeOneAndFollowsItsBoxInModeTwo)
{
    KitDialog one(nullptr, AttributeDialogBase::kDefaultsMode);
    ASSERT_TRUE(one.WasWindowCreationSuccessful());
    EXPECT_FALSE(IsControlVisible(UDialogUtils::GetItemControlHandle(one.GetfDialogPtr(), 6)));
    // Hiding is not all: the box is also moved far to the left of the window. The overrides still
    // count as retained, although the user has no box to tick.
    EXPECT_EQ(KitItemRect(one, 6).left, -5000);
    EXPECT_EQ(one.ShouldWeRetainOverides(), 1);
    KitParent parent;
    KitDialog two(&parent, AttributeDialogBase::kDefaultsWithRetainMode);
    // The box starts ticked though the resource gives it no value, and each hit flips it: 1, then
    // 0, then 1 again.
    EXPECT_EQ(UDialogUtils::GetItemValue(two.GetfDialogPtr(), 6), 1);
    EXPECT_EQ(two.ShouldWeRetainOverides(), 1);
    two.HandleItemHit(6);
    EXPECT_EQ(two.ShouldWeRetainOverides(), 0);
    two.HandleItemHit(6);
    EXPECT_EQ(two.ShouldWeRetainOverides(), 1);
}

TEST_F(DialogKit, StyledFieldsTakeTheTextMenusStylesAndPastesCountAsHits)
{
    KitParent parent;
    KitDialog d(&parent, AttributeDialogBase::kChartInstanceMode);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    ShowWindow(d.GetWindowPtr());
    DialogRef r = d.GetfDialogPtr();
    UDialogUtils::SetItemTextWithCString(r, 15, "speed m2");
    KitFocus(d, 15);
    ControlRef field = UDialogUtils::GetItemControlHandle(r, 15);
    // Selects the byte at offset 7, the "2" of "speed m2". The marks must close round that one
    // character, with nothing before it changed.
    ControlEditTextSelectionRec two = {7, 8};
    SetControlData(field, kControlEditTextPart, kControlEditTextSelectionTag, sizeof two, &two);
    d.DoFontStyle(kBXPlain, 1);
    // The letter is looked up from the style instead of being written out, so the expected text
    // follows the application's own table.
    const char token = GetFormatTokenFromStyleAndSuperSubEtc(kBXPlain, 1);
    const std::string expected = std::string("speed m!") + token + "2;";
    EXPECT_EQ(KitFieldText(d, 15), expected);
    EXPECT_EQ(d.title, expected) << "the styled text reaches the record at once";
    // A style command with the focus elsewhere does nothing.
    KitFocus(d, 18);
    d.DoFontStyle(kBXBold, 0);
    EXPECT_EQ(KitFieldText(d, 15), expected);

    // Paste acts on the listed fields only, and is a hit of the field.
    ClearCurrentScrap();
    ScrapRef scrap = nullptr;
    GetCurrentScrap(&scrap);
    const char pasted[] = "55";
    // The length 2 leaves out the terminating zero, which is not part of the pasted text.
    PutScrapFlavor(scrap, kScrapFlavorTypeText, kScrapFlavorMaskNone, 2, pasted);
    parent.calls.clear();
    KitFocus(d, 18);
    d.DoPasteCommand();
    EXPECT_TRUE(parent.calls.empty());
    KitFocus(d, 9);
    // An end far past the text selects all of it, so the paste replaces the "10" and the field
    // reads 55 instead of a mixture of both.
    ControlEditTextSelectionRec all = {0, 32767};
    SetControlData(UDialogUtils::GetItemControlHandle(r, 9), kControlEditTextPart, kControlEditTextSelectionTag,
                   sizeof all, &all);
    d.DoPasteCommand();
    EXPECT_EQ(KitFieldText(d, 9), "55");
    EXPECT_EQ(d.first, 55) << "the pasted value is applied at once";
    // Empties the scrap again so that the pasted text doesn't outlast this test.
    ClearCurrentScrap();
}

TEST_F(DialogKit, AFontMissingFromTheListIsAppendedToTheDialogsOwnMenu)
{
    KitParent parent;
    KitDialog d(&parent, AttributeDialogBase::kChartInstanceMode);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    ControlRef popUp = UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), 16);
    MenuRef menu = GetControlPopupMenuHandle(popUp);
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu, GetMenuHandle(9701)) << "the dialog works on a menu of its own";
    const int count = CountMenuItems(menu);
    EXPECT_GT(count, 1) << "the installed families are offered";
    char offered[256];
    // Item 2 is selected just to read its name, and item 1 is put back, so the 2 checked below can
    // only come from SelectPopupText.
    UDialogUtils::SetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 16, 2);
    UDialogUtils::GetPopupMenuItemMenuSelectAsCString(d.GetfDialogPtr(), 16, offered, sizeof offered);
    UDialogUtils::SetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 16, 1);
    ASSERT_EQ(d.SelectPopupText(16, offered), 1);
    EXPECT_EQ(GetControl32BitValue(popUp), 2);
    EXPECT_EQ(CountMenuItems(GetControlPopupMenuHandle(popUp)), count) << "an offered font adds nothing";
    char shown[256];
    ASSERT_EQ(d.SelectPopupText(16, "No Such Family 17"), 1);
    EXPECT_EQ(CountMenuItems(GetControlPopupMenuHandle(popUp)), count + 1);
    UDialogUtils::GetPopupMenuItemMenuSelectAsCString(d.GetfDialogPtr(), 16, shown, sizeof shown);
    EXPECT_STREQ(shown, "No Such Family 17");
    // The control's maximum has to grow with the menu: a value above the old maximum would be cut
    // back, and the appended font could not stay selected.
    EXPECT_EQ(GetControl32BitMaximum(popUp), count + 1);
    // An empty name is refused with 0 and is not appended as a font.
    EXPECT_EQ(d.SelectPopupText(16, ""), 0);
}

TEST_F(DialogKit, TheInstallFillGoesPastAMissingControlAndSaysSo)
{
    KitParent parent;
    KitDialog d(&parent, AttributeDialogBase::kChartInstanceMode);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    // The fill keeps its result in complete, which a missing control turns to 0 and later
    // successful calls leave there, so one look at the end covers a whole series.
    KitDialog::ControlFill fill{d};
    fill.Text(16, "No Such Family 18");
    EXPECT_EQ(fill.complete, 1) << "a font the list lacks is added, not missing";
    fill.Value(99, 1);   // no such item
    EXPECT_EQ(fill.complete, 0);
    // 7 differs from the slider's initial 10, so the check shows that this call took effect after
    // the failed one.
    fill.Value(10, 7);
    EXPECT_EQ(UDialogUtils::GetItemValue(d.GetfDialogPtr(), 10), 7) << "the fill goes on";
    fill.Text(16, "");
    char shown[256];
    UDialogUtils::GetPopupMenuItemMenuSelectAsCString(d.GetfDialogPtr(), 16, shown, sizeof shown);
    EXPECT_STREQ(shown, "No Such Family 18") << "an empty text selects nothing";
    // The log text is matched letter by letter, odd spelling included, so changing the message
    // means changing this line. The log is printed when the check fails.
    EXPECT_NE(ReadLog().find("Axisdia get COntrol"), std::string::npos) << ReadLog();
}

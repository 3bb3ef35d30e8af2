// Controls as models without widgets: values, texts and tagged data set and read, edit
// selections in UTF-16 units, key filters, embedding, hits and their events, disposal,
// list boxes and the data browser's items, sorting, selection and scrolling.
#include "platform/controls/Controls.h"
#include "platform/core/Memory.h"
#include "platform/core/System.h"
#include "platform/core/Time.h"
#include "platform/events/Events.h"
#include "platform/drag/Drag.h"
#include "platform/testing/ScopedResourceFolder.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "platform/controls/DataBrowserLook.h"
#include "platform/controls/DataBrowserModel.h"
#include "tests/support/LiveHeapBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

class ControlModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetPlatformForTest();
        hadDisplay_ = PlatformHasDisplay();
        PlatformSetHasDisplay(0);  // models only, even when a display test ran before
        Rect r{100, 100, 500, 700};
        ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes, &r, &window_), noErr);
    }
    void TearDown() override
    {
        ResetPlatformForTest();
        PlatformSetHasDisplay(hadDisplay_);
    }

    WindowRef window_ = nullptr;
    int hadDisplay_ = 0;
};

// Records the control events that reach the window.
struct HitLog {
    std::vector<std::pair<ControlRef, ControlPartCode>> hits;
    std::vector<uint32_t> commands;
};

OSStatus LogHit(EventHandlerCallRef, EventRef event, void* data)
{
    auto* log = static_cast<HitLog*>(data);
    if (GetEventClass(event) == kEventClassCommand) {
        HICommand command{};
        GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr, sizeof command, nullptr, &command);
        log->commands.push_back(command.commandID);
        return noErr;
    }
    ControlRef control = nullptr;
    ControlPartCode part = 0;
    GetEventParameter(event, kEventParamDirectObject, typeControlRef, nullptr, sizeof control, nullptr, &control);
    GetEventParameter(event, kEventParamControlPart, typeControlPartCode, nullptr, sizeof part, nullptr, &part);
    log->hits.emplace_back(control, part);
    return noErr;
}

void InstallHitLog(WindowRef window, HitLog* log)
{
    EventTypeSpec types[] = {{kEventClassControl, kEventControlHit}, {kEventClassCommand, kEventCommandProcess}};
    ASSERT_EQ(InstallWindowEventHandler(window, NewEventHandlerUPP(LogHit), 2, types, log, nullptr), noErr);
}

TEST_F(ControlModelTest, ValuesStayWithinTheirRangeInBothWidths)
{
    Rect r{10, 10, 30, 200};
    ControlRef bar = nullptr, check = nullptr, progress = nullptr;
    ASSERT_EQ(CreateScrollBarControl(window_, &r, 5, 0, 100, 10, true, nullptr, &bar), noErr);
    ASSERT_EQ(CreateCheckBoxControl(window_, &r, CFSTR("Check"), 0, true, &check), noErr);
    ASSERT_EQ(CreateProgressBarControl(window_, &r, 0, 0, 1000000, false, &progress), noErr);

    struct Case {
        ControlRef control;
        SInt32 set;
        SInt32 expect32;
        SInt16 expect16;
    } cases[] = {
        {bar, 50, 50, 50},         {bar, 101, 100, 100},      {bar, -3, 0, 0},
        {check, 2, 2, 2},          {check, 7, 2, 2},          {progress, 70000, 70000, INT16_MAX},
        {progress, 1000001, 1000000, INT16_MAX},
    };
    for (const Case& c : cases) {
        SetControl32BitValue(c.control, c.set);
        EXPECT_EQ(GetControl32BitValue(c.control), c.expect32) << c.set;
        EXPECT_EQ(GetControlValue(c.control), c.expect16) << c.set;
    }
    // Moving the range pulls the value along; a maximum under the minimum moves both.
    SetControl32BitValue(bar, 80);
    SetControl32BitMaximum(bar, 60);
    EXPECT_EQ(GetControl32BitValue(bar), 60);
    SetControl32BitMinimum(bar, 70);
    EXPECT_EQ(GetControl32BitMaximum(bar), 70);
    EXPECT_EQ(GetControl32BitValue(bar), 70);
    SetControlViewSize(bar, 25);
    EXPECT_EQ(GetControlViewSize(bar), 25);
}

TEST_F(ControlModelTest, TitlesAndTextsReadBackBoundedAtCharacterBoundaries)
{
    Rect r{10, 10, 30, 200};
    ControlRef button = nullptr, text = nullptr, edit = nullptr;
    ASSERT_EQ(CreatePushButtonControl(window_, &r, CFSTR("OK"), &button), noErr);
    ASSERT_EQ(CreateStaticTextControl(window_, &r, CFSTR("Label"), nullptr, &text), noErr);
    ASSERT_EQ(CreateEditTextControl(window_, &r, CFSTR(""), false, false, nullptr, &edit), noErr);

    // A Pascal title that is not UTF-8 is Mac Roman (0xC9 is the ellipsis).
    const unsigned char roman[] = {5, 'O', 'p', 'e', 'n', 0xC9};
    SetControlTitle(button, roman);
    std::string utf8;
    ASSERT_TRUE(GetControlTitleUTF8(button, &utf8));
    EXPECT_EQ(utf8, "Open\xE2\x80\xA6");
    Str255 back;
    GetControlTitle(button, back);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(back + 1), back[0]), "Open\xE2\x80\xA6");
    CFStringRef title = nullptr;
    ASSERT_EQ(CopyControlTitleAsCFString(button, &title), noErr);
    EXPECT_STREQ(PlatformCFStringUTF8(title), "Open\xE2\x80\xA6");
    CFRelease(title);

    // The static text's title is its text.
    SetControlTitleWithCFString(text, CFSTR("Variables:"));
    ASSERT_TRUE(GetControlTextUTF8(text, &utf8));
    EXPECT_EQ(utf8, "Variables:");

    // 15 bytes read into 10: the first 10, the whole size reported; a cut never splits
    // a character ("é" is two bytes at 9 and 10).
    const char* fifteen = "abcdefghijklmno";
    ASSERT_EQ(SetControlData(edit, kControlEditTextPart, kControlEditTextTextTag, 15, fifteen), noErr);
    char buffer[16];
    memset(buffer, '#', sizeof buffer);
    Size actual = 0;
    ASSERT_EQ(GetControlData(edit, kControlEditTextPart, kControlEditTextTextTag, 10, buffer, &actual), noErr);
    EXPECT_EQ(actual, 15);
    EXPECT_EQ(std::string(buffer, 10), "abcdefghij");
    EXPECT_EQ(buffer[10], '#');
    const char* accented = "abcdefgh\xC3\xA9z";
    ASSERT_EQ(SetControlData(edit, 0, kControlEditTextTextTag, 11, accented), noErr);
    memset(buffer, '#', sizeof buffer);
    ASSERT_EQ(GetControlData(edit, 0, kControlEditTextTextTag, 9, buffer, &actual), noErr);
    EXPECT_EQ(actual, 11);
    EXPECT_EQ(std::string(buffer, 8), "abcdefgh");
    EXPECT_EQ(buffer[8], '#');
    Size size = 0;
    ASSERT_EQ(GetControlDataSize(edit, 0, kControlEditTextTextTag, &size), noErr);
    EXPECT_EQ(size, 11);

    // The string form, and tags a kind does not have.
    CFStringRef s = CFSTR("x\xF0\x9F\x98\x80y");
    ASSERT_EQ(SetControlData(edit, 0, kControlEditTextCFStringTag, sizeof s, &s), noErr);
    CFStringRef got = nullptr;
    ASSERT_EQ(GetControlData(edit, 0, kControlEditTextCFStringTag, sizeof got, &got, nullptr), noErr);
    EXPECT_STREQ(PlatformCFStringUTF8(got), "x\xF0\x9F\x98\x80y");
    CFRelease(got);
    Boolean flag = true;
    EXPECT_EQ(SetControlData(button, 0, kControlProgressBarIndeterminateTag, sizeof flag, &flag), errDataNotSupported);
    EXPECT_EQ(GetControlData(button, 0, kControlEditTextTextTag, sizeof buffer, buffer, &actual), errDataNotSupported);
    EXPECT_EQ(SetControlData(button, 0, kControlPushButtonDefaultTag, 0, &flag), errDataSizeMismatch);
}

TEST_F(ControlModelTest, UnicodeFieldSelectionsCountUTF16UnitsAcrossCharactersOutsideTheBMP)
{
    Rect r{10, 10, 26, 200};
    ControlRef field = nullptr, classic = nullptr;
    // a, U+1F600 (two units, four bytes), b, U+20AC (one unit, three bytes), c
    CFStringRef text = CFSTR("a\xF0\x9F\x98\x80" "b\xE2\x82\xAC" "c");
    ASSERT_EQ(CreateEditUnicodeTextControl(window_, &r, text, false, nullptr, &field), noErr);
    ASSERT_EQ(CreateEditTextControl(window_, &r, text, false, false, nullptr, &classic), noErr);

    struct Case {
        int16_t setStart, setEnd;
        int16_t getStart, getEnd;
    } cases[] = {
        {1, 3, 1, 3},    // the emoji
        {0, 6, 0, 6},    // everything: 6 units
        {2, 4, 1, 4},    // inside the pair: to the emoji's start
        {4, 5, 4, 5},    // the euro sign
        {5, 99, 5, 6},   // beyond the end: the end
        {-1, -1, 6, 6},  // -1: the end
        {3, 1, 1, 3},    // reversed
    };
    for (const Case& c : cases) {
        ControlEditTextSelectionRec sel{c.setStart, c.setEnd};
        ASSERT_EQ(SetControlData(field, 0, kControlEditTextSelectionTag, sizeof sel, &sel), noErr);
        ControlEditTextSelectionRec got{};
        ASSERT_EQ(GetControlData(field, 0, kControlEditTextSelectionTag, sizeof got, &got, nullptr), noErr);
        EXPECT_EQ(got.selStart, c.getStart) << c.setStart << "," << c.setEnd;
        EXPECT_EQ(got.selEnd, c.getEnd) << c.setStart << "," << c.setEnd;
    }
    // Typing over the emoji replaces both of its units.
    ControlEditTextSelectionRec sel{1, 3};
    SetControlData(field, 0, kControlEditTextSelectionTag, sizeof sel, &sel);
    ASSERT_TRUE(PlatformTypeIntoControl(field, "Z"));
    std::string now;
    GetControlTextUTF8(field, &now);
    EXPECT_EQ(now, "aZb\xE2\x82\xAC" "c");

    // The classic field counts bytes; an offset inside a character goes to its start.
    ControlEditTextSelectionRec bytes{2, 5};
    ASSERT_EQ(SetControlData(classic, 0, kControlEditTextSelectionTag, sizeof bytes, &bytes), noErr);
    ControlEditTextSelectionRec got{};
    GetControlData(classic, 0, kControlEditTextSelectionTag, sizeof got, &got, nullptr);
    EXPECT_EQ(got.selStart, 1);
    EXPECT_EQ(got.selEnd, 5);
}

ControlKeyFilterResult DigitsOnly(ControlRef, int16_t*, int16_t* charCode, EventModifiers*)
{
    if (*charCode < 32 || *charCode == 127) return kControlKeyFilterPassKey;
    return (*charCode >= '0' && *charCode <= '9') ? kControlKeyFilterPassKey : kControlKeyFilterBlockKey;
}

TEST_F(ControlModelTest, KeyFiltersSeeEveryTypedCharacter)
{
    Rect r{10, 10, 26, 200};
    ControlRef field = nullptr;
    ASSERT_EQ(CreateEditTextControl(window_, &r, CFSTR(""), false, false, nullptr, &field), noErr);
    ControlKeyFilterUPP filter = NewControlKeyFilterUPP(DigitsOnly);
    ASSERT_EQ(SetControlData(field, kControlEditTextPart, kControlEditTextKeyFilterTag, sizeof filter, &filter), noErr);
    ASSERT_TRUE(PlatformTypeIntoControl(field, "1a2\xC3\xA9" "3\b4"));
    std::string text;
    GetControlTextUTF8(field, &text);
    EXPECT_EQ(text, "124");
    EXPECT_EQ(HandleControlKey(field, 0, 'x', 0), kControlNoPart);
    EXPECT_EQ(HandleControlKey(field, 0, '5', 0), kControlEditTextPart);
    GetControlTextUTF8(field, &text);
    EXPECT_EQ(text, "1245");
}

TEST_F(ControlModelTest, EmbeddingCarriesVisibilityActivationAndMoves)
{
    Rect groupRect{10, 10, 110, 210}, inside{20, 20, 40, 120};
    ControlRef group = nullptr, check = nullptr, root = nullptr;
    ASSERT_EQ(CreateGroupBoxControl(window_, &groupRect, CFSTR("Options"), true, &group), noErr);
    ASSERT_EQ(CreateCheckBoxControl(window_, &inside, CFSTR("Log"), 0, true, &check), noErr);
    ASSERT_EQ(EmbedControl(check, group), noErr);
    ASSERT_EQ(GetRootControl(window_, &root), noErr);
    ControlRef parent = nullptr;
    GetSuperControl(check, &parent);
    EXPECT_EQ(parent, group);
    UInt16 count = 0;
    CountSubControls(root, &count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(EmbedControl(group, check), errCantEmbedIntoSelf);

    HideControl(group);
    EXPECT_FALSE(IsControlVisible(check));
    ShowControl(group);
    EXPECT_TRUE(IsControlVisible(check));
    DeactivateControl(group);
    EXPECT_FALSE(IsControlActive(check));
    Point p{30, 50};
    ControlRef hit = nullptr;
    EXPECT_EQ(FindControl(p, window_, &hit), kControlNoPart);
    ActivateControl(group);
    EXPECT_EQ(FindControl(p, window_, &hit), kControlCheckBoxPart);
    EXPECT_EQ(hit, check);

    MoveControl(group, 50, 60);
    Rect b;
    GetControlBounds(check, &b);
    EXPECT_EQ(b.top, 70);
    EXPECT_EQ(b.left, 60);

    ControlID id{'Quor', 7};
    SetControlID(check, &id);
    ControlRef found = nullptr;
    ASSERT_EQ(GetControlByID(window_, &id, &found), noErr);
    EXPECT_EQ(found, check);

    // Disposing of the group takes the check box with it; the references stay harmless.
    DisposeControl(group);
    EXPECT_FALSE(IsValidControlHandle(check));
    EXPECT_EQ(GetControl32BitValue(check), 0);
    SetControl32BitValue(check, 1);
    EXPECT_NE(GetControlByID(window_, &id, &found), noErr);
    CountSubControls(root, &count);
    EXPECT_EQ(count, 0);
}

TEST_F(ControlModelTest, ClicksToggleSwitchRadioGroupsAndSendHitsAndCommands)
{
    HitLog log;
    InstallHitLog(window_, &log);
    Rect r1{10, 10, 28, 150}, r2{30, 10, 48, 150}, groupRect{5, 5, 60, 200}, br{70, 10, 90, 90};
    ControlRef group = nullptr, a = nullptr, b = nullptr, check = nullptr, button = nullptr;
    ASSERT_EQ(CreateRadioGroupControl(window_, &groupRect, &group), noErr);
    ASSERT_EQ(CreateRadioButtonControl(window_, &r1, CFSTR("A"), 0, true, &a), noErr);
    ASSERT_EQ(CreateRadioButtonControl(window_, &r2, CFSTR("B"), 0, true, &b), noErr);
    EmbedControl(a, group);
    EmbedControl(b, group);
    ASSERT_EQ(CreateCheckBoxControl(window_, &br, CFSTR("Manual"), 0, false, &check), noErr);
    ASSERT_EQ(CreatePushButtonControl(window_, &br, CFSTR("OK"), &button), noErr);
    SetControlCommandID(button, kHICommandOK);

    EXPECT_EQ(PlatformClickControl(b, 0), kControlRadioButtonPart);
    EXPECT_EQ(GetControl32BitValue(group), 2);
    EXPECT_EQ(PlatformClickControl(a, 0), kControlRadioButtonPart);
    EXPECT_EQ(GetControl32BitValue(a), 1);
    EXPECT_EQ(GetControl32BitValue(b), 0);
    EXPECT_EQ(GetControl32BitValue(group), 1);
    SetControl32BitValue(group, 2);
    EXPECT_EQ(GetControl32BitValue(a), 0);
    EXPECT_EQ(GetControl32BitValue(b), 1);

    // Without automatic toggling the caller decides the value.
    EXPECT_EQ(PlatformClickControl(check, 0), kControlCheckBoxPart);
    EXPECT_EQ(GetControl32BitValue(check), 0);
    EXPECT_EQ(PlatformClickControl(button, 0), kControlButtonPart);

    std::vector<std::pair<ControlRef, ControlPartCode>> expected = {
        {b, kControlRadioButtonPart}, {group, kControlRadioButtonPart}, {a, kControlRadioButtonPart},
        {group, kControlRadioButtonPart}, {check, kControlCheckBoxPart}, {button, kControlButtonPart}};
    EXPECT_EQ(log.hits, expected);
    EXPECT_EQ(log.commands, std::vector<uint32_t>{kHICommandOK});

    // An inactive control takes no click.
    DeactivateControl(button);
    EXPECT_EQ(PlatformClickControl(button, 0), kControlNoPart);
    EXPECT_EQ(log.hits.size(), expected.size());
}

// Little arrows' hits carry no point, so the arrow of each press is kept for the one who
// takes the hit, once: a scripted click and a tracked click at a point note the same way.
TEST_F(ControlModelTest, LittleArrowsKeepTheArrowOfTheirLastPressTillItIsTaken)
{
    Rect r{40, 100, 63, 113};
    ControlRef arrows = nullptr, button = nullptr;
    ASSERT_EQ(CreateLittleArrowsControl(window_, &r, 5, 0, 10, 1, &arrows), noErr);
    Rect br{70, 10, 90, 90};
    ASSERT_EQ(CreatePushButtonControl(window_, &br, CFSTR("OK"), &button), noErr);
    EXPECT_EQ(PlatformTakeTheLastPressedPart(arrows), kControlNoPart) << "nothing pressed yet";

    auto takenOnce = [&](ControlPartCode part, const char* how) {
        EXPECT_EQ(PlatformTakeTheLastPressedPart(arrows), part) << how;
        EXPECT_EQ(PlatformTakeTheLastPressedPart(arrows), kControlNoPart) << how << ": taken once";
    };
    for (ControlPartCode part : {kControlUpButtonPart, kControlDownButtonPart}) {
        EXPECT_EQ(PlatformClickControl(arrows, part), part);
        takenOnce(part, "scripted");
        const Point at{part == kControlUpButtonPart ? 44 : 60, 106};
        EXPECT_EQ(HandleControlClick(arrows, at, 0, nullptr), part);
        takenOnce(part, "tracked");
        EXPECT_EQ(GetControl32BitValue(arrows), 5) << "the arrows change no value of their own";
    }
    // The later of two presses is the one kept.
    PlatformClickControl(arrows, kControlUpButtonPart);
    PlatformClickControl(arrows, kControlDownButtonPart);
    EXPECT_EQ(PlatformTakeTheLastPressedPart(arrows), kControlDownButtonPart);
    // Inactive arrows take no press; other controls keep no arrow.
    DeactivateControl(arrows);
    EXPECT_EQ(PlatformClickControl(arrows, kControlUpButtonPart), kControlNoPart);
    EXPECT_EQ(PlatformTakeTheLastPressedPart(arrows), kControlNoPart);
    PlatformClickControl(button, 0);
    EXPECT_EQ(PlatformTakeTheLastPressedPart(button), kControlNoPart);
    EXPECT_EQ(PlatformTakeTheLastPressedPart(nullptr), kControlNoPart);
}

std::vector<ControlPartCode> gActions;
void RecordAction(ControlRef, ControlPartCode part)
{
    gActions.push_back(part);
}

TEST_F(ControlModelTest, ScrollBarPartsFollowTheThumbAndCallTheAction)
{
    Rect r{0, 0, 200, 16};  // vertical: arrows of 15 at each end
    ControlRef bar = nullptr;
    ASSERT_EQ(CreateScrollBarControl(window_, &r, 0, 0, 100, 100, true, RecordAction, &bar), noErr);
    gActions.clear();
    struct Case {
        int v;
        ControlPartCode part;
    } cases[] = {{5, kControlUpButtonPart}, {195, kControlDownButtonPart}, {20, kControlIndicatorPart},
                 {150, kControlPageDownPart}};
    for (const Case& c : cases) EXPECT_EQ(TrackControl(bar, Point{c.v, 8}, nullptr), c.part) << c.v;
    SetControl32BitValue(bar, 100);
    EXPECT_EQ(TrackControl(bar, Point{20, 8}, nullptr), kControlPageUpPart);
    EXPECT_EQ(gActions, (std::vector<ControlPartCode>{kControlUpButtonPart, kControlDownButtonPart,
                                                      kControlIndicatorPart, kControlPageDownPart,
                                                      kControlPageUpPart}));
}

// A held press: the action runs at the press and through the hold, and the click lands only
// when the button comes up inside; a press and release that came together stay one-shot.
TEST_F(ControlModelTest, HeldPressesCallTheActionEveryTickAndLandOnlyInside)
{
    UseFakeClock(1000);
    Rect r{10, 10, 42, 42};
    ControlRef button = nullptr;
    ASSERT_EQ(CreateBevelButtonControl(window_, &r, CFSTR(""), kControlBevelButtonNormalBevel,
                                       kControlBehaviorToggles, nullptr, 0, 0, 0, &button),
              noErr);
    struct Case {
        const char* what;
        Point release;
        ControlPartCode part;
        SInt32 value;
    } cases[] = {{"released inside", {30, 30}, kControlButtonPart, 1}, {"released outside", {80, 80}, kControlNoPart, 0}};
    for (const Case& c : cases) {
        SetControl32BitValue(button, 0);
        gActions.clear();
        const uint32_t start = TickCount();
        // Held 30 ticks on the button, then moved to the release point and let go there.
        ScriptPointerPath(window_, {{20, 20}, {20, 20}, c.release}, 0, 15);
        EventRecord down{};
        ASSERT_TRUE(GetNextEvent(mDownMask, &down));
        EXPECT_EQ(TrackControl(button, Point{20, 20}, RecordAction), c.part) << c.what;
        EXPECT_EQ(GetControl32BitValue(button), c.value) << c.what;
        EXPECT_GE(TickCount() - start, 45u) << c.what;
        EXPECT_GE(gActions.size(), 30u) << c.what;
        EXPECT_FALSE(StillDown()) << c.what;
    }

    SetControl32BitValue(button, 0);
    gActions.clear();
    PostMouseDown(window_, Point{20, 20}, 0);
    PostMouseUp(window_, Point{20, 20}, 0);
    EventRecord down{};
    ASSERT_TRUE(GetNextEvent(mDownMask, &down));
    EXPECT_EQ(TrackControl(button, Point{20, 20}, RecordAction), kControlButtonPart);
    EXPECT_EQ(GetControl32BitValue(button), 1);
    EXPECT_TRUE(gActions.empty());
    UseRealClock();
}

std::vector<uint32_t> gActionTicks;
void RecordActionTick(ControlRef, ControlPartCode)
{
    gActionTicks.push_back(TickCount());
}

// A scroll bar's arrows and page areas step once at the press and repeat only after the
// press has been held a moment: an ordinary click (six ticks down) pages once, not through
// the sheet; a press held a second goes on repeating every tick after the pause.
TEST_F(ControlModelTest, AScrollBarClickStepsOnceAndAHeldPressRepeatsAfterAMoment)
{
    UseFakeClock(1000);
    Rect r{0, 0, 200, 16};  // vertical: arrows of 15 at each end
    ControlRef bar = nullptr;
    ASSERT_EQ(CreateScrollBarControl(window_, &r, 0, 0, 1000, 100, true, RecordActionTick, &bar), noErr);
    const struct {
        const char* what;
        Point at;
        uint32_t heldTicks;
    } clicks[] = {{"page down", {150, 8}, 6}, {"down arrow", {195, 8}, 6}, {"page up", {20, 8}, 6}};
    for (const auto& c : clicks) {
        SetControl32BitValue(bar, 500);
        gActionTicks.clear();
        ScriptPointerPath(window_, {c.at, c.at}, 0, c.heldTicks);
        EventRecord down{};
        ASSERT_TRUE(GetNextEvent(mDownMask, &down));
        TrackControl(bar, c.at, nullptr);
        EXPECT_EQ(gActionTicks.size(), 1u) << c.what;
    }

    // Held a second (60 ticks): the press's step, a pause of about a third of a second, then
    // a step every tick until the release.
    gActionTicks.clear();
    const uint32_t start = TickCount();
    ScriptPointerPath(window_, {{150, 8}, {150, 8}, {150, 8}}, 0, 30);
    EventRecord down{};
    ASSERT_TRUE(GetNextEvent(mDownMask, &down));
    TrackControl(bar, Point{150, 8}, nullptr);
    ASSERT_GE(gActionTicks.size(), 30u);
    EXPECT_LE(gActionTicks[0] - start, 1u);
    EXPECT_GE(gActionTicks[1] - gActionTicks[0], 20u);
    EXPECT_LE(gActionTicks[1] - gActionTicks[0], 23u);
    for (size_t i = 2; i < gActionTicks.size(); ++i) EXPECT_LE(gActionTicks[i] - gActionTicks[i - 1], 1u) << i;
    UseRealClock();
}

std::vector<SInt32> gSeenValues;
void RecordValue(ControlRef control, ControlPartCode)
{
    gSeenValues.push_back(GetControl32BitValue(control));
}

// The values the action saw, in order, repeats removed.
std::vector<SInt32> SeenValuesOnce()
{
    std::vector<SInt32> seen;
    for (SInt32 v : gSeenValues)
        if (seen.empty() || seen.back() != v) seen.push_back(v);
    return seen;
}

// A slider 112 pixels across with a 12-pixel thumb, from 0 to 100 at 30: the thumb centred
// at h stands for h - 16, so at 30 it is centred at 46.
ControlRef NewSliderAtThirty(WindowRef window)
{
    Rect r{10, 10, 30, 122};
    ControlRef slider = nullptr;
    if (CreateSliderControl(window, &r, 30, 0, 100, kControlSliderPointsDownOrRight, 0, true, nullptr, &slider) != noErr)
        return nullptr;
    return slider;
}

// A held drag of a slider's thumb: the value follows the pointer from the press on and the
// action sees each new value; a release inside keeps the last one and hits the thumb, a
// release outside puts the value back as the press found it and tells the action so.
TEST_F(ControlModelTest, ADraggedSliderThumbCarriesTheValueWithThePointer)
{
    UseFakeClock(1000);
    ControlRef slider = NewSliderAtThirty(window_);
    ASSERT_NE(slider, nullptr);
    struct Case {
        const char* what;
        std::vector<int16_t> across;   // the pointer's h, on the slider's middle row
        Point release;
        ControlPartCode part;
        SInt32 value;
        std::vector<SInt32> seen;      // the values the action saw, in order, repeats removed
    } cases[] = {
        {"released on the slider", {46, 66, 86, 106}, {20, 106}, kControlIndicatorPart, 90, {30, 50, 70, 90}},
        {"past the end and back", {46, 90, 300, 121}, {20, 121}, kControlIndicatorPart, 100, {30, 74, 100}},
        {"beyond the start, released at its edge", {46, 20, 0}, {20, 10}, kControlIndicatorPart, 0, {30, 4, 0}},
        {"released below it", {46, 76}, {60, 76}, kControlNoPart, 30, {30, 60, 30}},
    };
    for (const Case& c : cases) {
        SetControl32BitValue(slider, 30);
        gSeenValues.clear();
        std::vector<Point> path;
        for (int16_t h : c.across) path.push_back(Point{20, h});
        path.push_back(c.release);
        ScriptPointerPath(window_, path, 0, 2);
        EventRecord down{};
        ASSERT_TRUE(GetNextEvent(mDownMask, &down));
        EXPECT_EQ(TrackControl(slider, Point{20, 46}, RecordValue), c.part) << c.what;
        EXPECT_EQ(GetControl32BitValue(slider), c.value) << c.what;
        EXPECT_EQ(SeenValuesOnce(), c.seen) << c.what;
        EXPECT_FALSE(StillDown()) << c.what;
        if (c.part == kControlIndicatorPart) {
            ControlPartCode under = kControlNoPart;
            FindControlUnderMouse(c.release, window_, &under);
            EXPECT_EQ(under, kControlIndicatorPart) << c.what << ": the thumb is left under the pointer";
        }
    }

    // A one-shot click lands the thumb on the click as well; both ends are in reach inside.
    for (const auto& [h, value] : {std::pair{16, 0}, std::pair{116, 100}, std::pair{66, 50}}) {
        PostMouseDown(window_, Point{20, static_cast<int16_t>(h)}, 0);
        PostMouseUp(window_, Point{20, static_cast<int16_t>(h)}, 0);
        EventRecord down{};
        ASSERT_TRUE(GetNextEvent(mDownMask, &down));
        SetControl32BitValue(slider, value);   // the thumb under the click
        TrackControl(slider, Point{20, static_cast<int16_t>(h)}, nullptr);
        EXPECT_EQ(GetControl32BitValue(slider), value) << h;
    }
    UseRealClock();
}

// A press on a slider's track, off its thumb, brings the thumb to the press and carries it
// from there as a press on the thumb would: a click leaves it there, a held press drags it,
// a release outside puts it back. Before, the track took the press as a page part that no
// slider's action moves, and the thumb stayed where it was.
TEST_F(ControlModelTest, APressOnASlidersTrackBringsTheThumbToIt)
{
    UseFakeClock(1000);
    ControlRef slider = NewSliderAtThirty(window_);
    ASSERT_NE(slider, nullptr);
    struct Case {
        const char* what;
        int16_t press;                 // the pointer's h, on the slider's middle row
        std::vector<Point> held;       // where the held press goes; empty for a click
        ControlPartCode part;
        SInt32 value;
        std::vector<SInt32> seen;      // the values the action saw, in order, repeats removed
    } cases[] = {
        {"a click after the thumb", 96, {}, kControlIndicatorPart, 80, {80}},
        {"a click before the thumb", 20, {}, kControlIndicatorPart, 4, {4}},
        {"held and dragged on", 96, {{20, 96}, {20, 106}, {20, 106}}, kControlIndicatorPart, 90, {80, 90}},
        {"held and let go below", 96, {{20, 96}, {60, 96}}, kControlNoPart, 30, {80, 30}},
    };
    for (const Case& c : cases) {
        SetControl32BitValue(slider, 30);
        gSeenValues.clear();
        const Point press{20, c.press};
        ControlPartCode underThePress = kControlNoPart;
        FindControlUnderMouse(press, window_, &underThePress);
        ASSERT_NE(underThePress, kControlIndicatorPart) << c.what << ": the press is off the thumb";
        if (c.held.empty()) {
            PostMouseDown(window_, press, 0);
            PostMouseUp(window_, press, 0);
        } else {
            ScriptPointerPath(window_, c.held, 0, 2);
        }
        EventRecord down{};
        ASSERT_TRUE(GetNextEvent(mDownMask, &down));
        EXPECT_EQ(TrackControl(slider, press, RecordValue), c.part) << c.what;
        EXPECT_EQ(GetControl32BitValue(slider), c.value) << c.what;
        EXPECT_EQ(SeenValuesOnce(), c.seen) << c.what;
        EXPECT_FALSE(StillDown()) << c.what;
        EventRecord up{};
        if (c.held.empty()) GetNextEvent(mUpMask, &up);   // the click's release, left queued
    }
    UseRealClock();
}

// An action that takes the release in a loop of its own ends the hold with no release left
// for the tracking; the value then comes from where the mouse is in the slider's window,
// whatever port is current (another window's here), so a release on the slider keeps it.
TEST_F(ControlModelTest, ASliderReleaseTakenByTheActionKeepsTheValueUnderThePointer)
{
    Rect r{10, 10, 30, 122};
    ControlRef slider = nullptr;
    ASSERT_EQ(CreateSliderControl(window_, &r, 30, 0, 100, kControlSliderPointsDownOrRight, 0, true, nullptr, &slider),
              noErr);
    Rect elsewhere{400, 600, 500, 800};
    WindowRef other = nullptr;
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes, &elsewhere, &other), noErr);
    SetPort(GetWindowPort(other));
    gSeenValues.clear();
    ScriptPointerPath(window_, {Point{20, 46}, Point{20, 66}, Point{20, 86}, Point{20, 86}}, 0, 1);
    EventRecord down{};
    ASSERT_TRUE(GetNextEvent(mDownMask, &down));
    auto takeTheRelease = [](ControlRef control, ControlPartCode) {
        gSeenValues.push_back(GetControl32BitValue(control));
        if (GetControl32BitValue(control) == 70)
            while (WaitMouseUp()) {
            }
    };
    EXPECT_EQ(TrackControl(slider, Point{20, 46}, takeTheRelease), kControlIndicatorPart);
    EXPECT_EQ(GetControl32BitValue(slider), 70);
    ASSERT_FALSE(gSeenValues.empty());
    EXPECT_EQ(gSeenValues.back(), 70);
    EXPECT_FALSE(StillDown());
}

TEST_F(ControlModelTest, KeyboardFocusSkipsWhatCannotTakeIt)
{
    Rect r{10, 10, 26, 100};
    ControlRef e1 = nullptr, button = nullptr, e2 = nullptr;
    CreateEditUnicodeTextControl(window_, &r, CFSTR("one"), false, nullptr, &e1);
    CreatePushButtonControl(window_, &r, CFSTR("OK"), &button);
    CreateEditUnicodeTextControl(window_, &r, CFSTR("two"), false, nullptr, &e2);
    ControlRef focus = nullptr;
    AdvanceKeyboardFocus(window_);
    GetKeyboardFocus(window_, &focus);
    EXPECT_EQ(focus, e1);
    AdvanceKeyboardFocus(window_);
    GetKeyboardFocus(window_, &focus);
    EXPECT_EQ(focus, e2);
    ReverseKeyboardFocus(window_);
    GetKeyboardFocus(window_, &focus);
    EXPECT_EQ(focus, e1);
    EXPECT_EQ(SetKeyboardFocus(window_, button, kControlFocusNextPart), errCouldntSetFocus);
    HideControl(e1);
    GetKeyboardFocus(window_, &focus);
    EXPECT_EQ(focus, nullptr);
}

// Tab and Shift+Tab in a window whose only field has the focus stay in the field and pick
// its whole text, as a step onto a field does, so that what is typed next replaces it.
TEST_F(ControlModelTest, TabInAWindowOfOneFieldPicksItsWholeTextAgain)
{
    Rect r{10, 10, 26, 100};
    ControlRef field = nullptr;
    ASSERT_EQ(CreateEditUnicodeTextControl(window_, &r, CFSTR("one"), false, nullptr, &field), noErr);
    ASSERT_EQ(SetKeyboardFocus(window_, field, kControlFocusNextPart), noErr);
    for (OSErr (*step)(WindowRef) : {AdvanceKeyboardFocus, ReverseKeyboardFocus}) {
        ControlEditTextSelectionRec caret{3, 3};
        ASSERT_EQ(SetControlData(field, 0, kControlEditTextSelectionTag, sizeof caret, &caret), noErr);
        EXPECT_EQ(step(window_), noErr);
        ControlRef focus = nullptr;
        GetKeyboardFocus(window_, &focus);
        EXPECT_EQ(focus, field);
        ControlEditTextSelectionRec got{};
        ASSERT_EQ(GetControlData(field, 0, kControlEditTextSelectionTag, sizeof got, &got, nullptr), noErr);
        EXPECT_EQ(got.selStart, 0);
        EXPECT_EQ(got.selEnd, 3);
    }
}

TEST_F(ControlModelTest, ListBoxCellsCopyOutBoundedAndSelectionsFollowTheFlags)
{
    Rect r{10, 10, 110, 210};
    ControlRef box = nullptr;
    ASSERT_EQ(CreateListBoxControl(window_, &r, false, 0, 1, false, true, 16, 0, false, nullptr, &box), noErr);
    ListHandle list = nullptr;
    ASSERT_EQ(GetControlData(box, 0, kControlListBoxListHandleTag, sizeof list, &list, nullptr), noErr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(LAddRow(3, 0, list), 0);
    EXPECT_EQ(LAddRow(1, 99, list), 3);  // past the end: appended
    ListBounds bounds;
    GetListDataBounds(list, &bounds);
    EXPECT_EQ(bounds.bottom, 4);
    LSetCell("Temperature", 11, Cell{1, 0}, list);
    char out[8];
    SInt16 len = sizeof out;
    LGetCell(out, &len, Cell{1, 0}, list);
    EXPECT_EQ(len, 8);
    EXPECT_EQ(std::string(out, 8), "Temperat");
    len = 4;
    LGetCell(out, &len, Cell{9, 0}, list);  // outside the data
    EXPECT_EQ(len, 0);

    LSetSelect(true, Cell{1, 0}, list);
    LSetSelect(true, Cell{3, 0}, list);
    Cell c{0, 0};
    ASSERT_TRUE(LGetSelect(true, &c, list));
    EXPECT_EQ(c.v, 1);
    c.v += 1;
    ASSERT_TRUE(LGetSelect(true, &c, list));
    EXPECT_EQ(c.v, 3);
    SetListSelectionFlags(list, static_cast<uint8_t>(lOnlyOne));
    LSetSelect(true, Cell{2, 0}, list);
    c = Cell{0, 0};
    ASSERT_TRUE(LGetSelect(true, &c, list));
    EXPECT_EQ(c.v, 2);
    c.v = 3;
    EXPECT_FALSE(LGetSelect(true, &c, list));
    LDelRow(0, 0, list);
    GetListDataBounds(list, &bounds);
    EXPECT_EQ(bounds.bottom, 0);
}

// --- Data browser ----------------------------------------------------------------------------

enum : DataBrowserPropertyID { kNameColumn = 'name', kUseColumn = 'use ' };

struct BrowserData {
    std::vector<std::string> names;  // by item ID - 1
    std::set<DataBrowserItemID> asked;
    size_t calls = 0;
    std::vector<std::pair<DataBrowserItemID, DataBrowserItemNotification>> notes;
};
BrowserData* gData = nullptr;

OSStatus ItemData(ControlRef, DataBrowserItemID item, DataBrowserPropertyID property, DataBrowserItemDataRef ref,
                  Boolean setValue)
{
    ++gData->calls;
    gData->asked.insert(item);
    if (setValue || item == 0 || item > gData->names.size()) return errDataBrowserPropertyNotSupported;
    if (property == kNameColumn) {
        CFStringRef s = PlatformCFStringCreateWithUTF8(gData->names[item - 1]);
        SetDataBrowserItemDataText(ref, s);
        CFRelease(s);
        return noErr;
    }
    if (property == kUseColumn) return SetDataBrowserItemDataButtonValue(ref, item % 2 ? kThemeButtonOn : kThemeButtonOff);
    return errDataBrowserPropertyNotSupported;
}

Boolean CompareNames(ControlRef, DataBrowserItemID a, DataBrowserItemID b, DataBrowserPropertyID)
{
    return gData->names[a - 1] < gData->names[b - 1];
}

void Note(ControlRef, DataBrowserItemID item, DataBrowserItemNotification message)
{
    gData->notes.emplace_back(item, message);
}

// A browser of n items named by a scrambled order, so sorting by name moves them.
ControlRef MakeBrowser(WindowRef window, BrowserData* data, int n, Rect r)
{
    gData = data;
    data->names.clear();
    for (int i = 1; i <= n; ++i) {
        char name[32];
        snprintf(name, sizeof name, "v%06d", (i * 7919) % 1000003);
        data->names.push_back(name);
    }
    ControlRef browser = nullptr;
    EXPECT_EQ(CreateDataBrowserControl(window, &r, kDataBrowserListView, &browser), noErr);
    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = NewDataBrowserItemDataUPP(ItemData);
    callbacks.u.v1.itemCompareCallback = NewDataBrowserItemCompareUPP(CompareNames);
    callbacks.u.v1.itemNotificationCallback = NewDataBrowserItemNotificationUPP(Note);
    EXPECT_EQ(SetDataBrowserCallbacks(browser, &callbacks), noErr);
    DataBrowserListViewColumnDesc column{};
    column.propertyDesc = {kNameColumn, kDataBrowserTextType, kDataBrowserListViewDefaultColumnFlags};
    column.headerBtnDesc.titleString = CFSTR("Name");
    column.headerBtnDesc.minimumWidth = 120;
    EXPECT_EQ(AddDataBrowserListViewColumn(browser, &column, kDataBrowserListViewAppendColumn), noErr);
    column.propertyDesc = {kUseColumn, kDataBrowserCheckboxType, kDataBrowserPropertyIsMutable};
    column.headerBtnDesc.titleString = CFSTR("Use");
    column.headerBtnDesc.minimumWidth = 40;
    EXPECT_EQ(AddDataBrowserListViewColumn(browser, &column, kDataBrowserListViewAppendColumn), noErr);
    EXPECT_EQ(AddDataBrowserItems(browser, kDataBrowserNoItem, static_cast<ItemCount>(n), nullptr, kNameColumn),
              noErr);
    return browser;
}

std::vector<DataBrowserItemID> ItemsInOrder(ControlRef browser, DataBrowserItemState state)
{
    Handle h = NewHandle(0);
    EXPECT_EQ(GetDataBrowserItems(browser, kDataBrowserNoItem, true, state, h), noErr);
    size_t n = static_cast<size_t>(GetHandleSize(h)) / sizeof(DataBrowserItemID);
    std::vector<DataBrowserItemID> out(n);
    if (n) memcpy(out.data(), *h, n * sizeof(DataBrowserItemID));
    DisposeHandle(h);
    return out;
}

TEST_F(ControlModelTest, DataBrowserSortsSelectsWithItsFlagsAndScrolls)
{
    BrowserData data;
    ControlRef browser = MakeBrowser(window_, &data, 1000, Rect{10, 10, 310, 410});
    ItemCount count = 0;
    GetDataBrowserItemCount(browser, kDataBrowserNoItem, false, kDataBrowserItemAnyState, &count);
    EXPECT_EQ(count, 1000u);
    // No cell was drawn, so the item data was never asked for.
    EXPECT_EQ(data.calls, 0u);

    ASSERT_EQ(SetDataBrowserSortProperty(browser, kNameColumn), noErr);
    std::vector<DataBrowserItemID> order = ItemsInOrder(browser, kDataBrowserItemAnyState);
    ASSERT_EQ(order.size(), 1000u);
    for (size_t i = 1; i < order.size(); ++i) EXPECT_LE(data.names[order[i - 1] - 1], data.names[order[i] - 1]);
    SetDataBrowserSortOrder(browser, kDataBrowserOrderDecreasing);
    order = ItemsInOrder(browser, kDataBrowserItemAnyState);
    for (size_t i = 1; i < order.size(); ++i) EXPECT_GE(data.names[order[i - 1] - 1], data.names[order[i] - 1]);

    // Assign, add, toggle and remove; the anchor is in shown order.
    DataBrowserItemID three[] = {5, 9, 700};
    SetDataBrowserSelectedItems(browser, 3, three, kDataBrowserItemsAssign);
    DataBrowserItemID more[] = {9, 11};
    SetDataBrowserSelectedItems(browser, 2, more, kDataBrowserItemsToggle);
    DataBrowserItemID gone[] = {5};
    SetDataBrowserSelectedItems(browser, 1, gone, kDataBrowserItemsRemove);
    std::vector<DataBrowserItemID> selected = ItemsInOrder(browser, kDataBrowserItemIsSelected);
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (std::vector<DataBrowserItemID>{11, 700}));
    DataBrowserItemID first = 0, last = 0;
    GetDataBrowserSelectionAnchor(browser, &first, &last);
    auto pos = [&](DataBrowserItemID id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
    EXPECT_EQ(first, pos(11) < pos(700) ? 11u : 700u);
    EXPECT_EQ(last, pos(11) < pos(700) ? 700u : 11u);
    EXPECT_TRUE(IsDataBrowserItemSelected(browser, 700));

    // One item at most: the browser keeps the last one named.
    SetDataBrowserSelectionFlags(browser, kDataBrowserSelectOnlyOne);
    DataBrowserItemID two[] = {20, 30};
    SetDataBrowserSelectedItems(browser, 2, two, kDataBrowserItemsAssign);
    selected = ItemsInOrder(browser, kDataBrowserItemIsSelected);
    EXPECT_EQ(selected, std::vector<DataBrowserItemID>{30});
    size_t changes = std::count_if(data.notes.begin(), data.notes.end(), [](auto& n) {
        return n.second == kDataBrowserSelectionSetChanged;
    });
    EXPECT_EQ(changes, 5u);

    // Removing a selected item takes it out of the selection.
    DataBrowserItemID thirty[] = {30};
    RemoveDataBrowserItems(browser, kDataBrowserNoItem, 1, thirty, 0);
    EXPECT_FALSE(IsDataBrowserItemSelected(browser, 30));
    GetDataBrowserItemCount(browser, kDataBrowserNoItem, false, kDataBrowserItemAnyState, &count);
    EXPECT_EQ(count, 999u);

    // Scrolling stays within the rows; revealing brings a row into view.
    UInt16 rowHeight = 0, header = 0;
    GetDataBrowserTableViewRowHeight(browser, &rowHeight);
    GetDataBrowserListViewHeaderBtnHeight(browser, &header);
    UInt32 maxTop = 999u * rowHeight - (300u - header);
    SetDataBrowserScrollPosition(browser, 1u << 30, 0);
    UInt32 top = 0, left = 0;
    GetDataBrowserScrollPosition(browser, &top, &left);
    EXPECT_EQ(top, maxTop);
    order = ItemsInOrder(browser, kDataBrowserItemAnyState);
    RevealDataBrowserItem(browser, order[0], kNameColumn, kDataBrowserRevealOnly);
    GetDataBrowserScrollPosition(browser, &top, &left);
    EXPECT_EQ(top, 0u);
    RevealDataBrowserItem(browser, order[500], kNameColumn, kDataBrowserRevealOnly);
    GetDataBrowserScrollPosition(browser, &top, &left);
    EXPECT_EQ(top, 501u * rowHeight - (300u - header));
}

// The up and down arrows a window hands a list (a window whose list does not hold the
// toolkit's focus) step its selection in the shown order, as the toolkit's own keys do.
TEST_F(ControlModelTest, ArrowKeysHandedToAListStepItsSelection)
{
    BrowserData data;
    ControlRef browser = MakeBrowser(window_, &data, 5, Rect{10, 10, 210, 310});
    const std::vector<DataBrowserItemID> order = ItemsInOrder(browser, kDataBrowserItemAnyState);
    ASSERT_EQ(order.size(), 5u);
    auto selected = [&] { return ItemsInOrder(browser, kDataBrowserItemIsSelected); };
    using Items = std::vector<DataBrowserItemID>;
    struct Step {
        SInt16 key;
        Items before, after;
    } const steps[] = {
        {kDownArrowCharCode, {}, {order[0]}},                  // none selected: the first
        {kUpArrowCharCode, {}, {order[4]}},                    // none selected: the last
        {kDownArrowCharCode, {order[1]}, {order[2]}},
        {kUpArrowCharCode, {order[1]}, {order[0]}},
        {kUpArrowCharCode, {order[0]}, {order[0]}},            // stays at the top
        {kDownArrowCharCode, {order[4]}, {order[4]}},          // and at the end
        {kDownArrowCharCode, {order[1], order[3]}, {order[4]}},  // after the last selected
        {kUpArrowCharCode, {order[1], order[3]}, {order[0]}},    // before the first
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "key " << s.key << " from " << s.before.size() << " selected");
        SetDataBrowserSelectedItems(browser, static_cast<ItemCount>(s.before.size()), s.before.data(),
                                    kDataBrowserItemsAssign);
        EXPECT_EQ(HandleControlKey(browser, 0, s.key, 0), kControlListBoxPart);
        EXPECT_EQ(selected(), s.after);
    }
    // Other keys are not the list's.
    EXPECT_EQ(HandleControlKey(browser, 0, 'a', 0), kControlNoPart);
    EXPECT_EQ(selected(), Items{order[0]});
}

TEST_F(ControlModelTest, DataBrowserTreeFormOpensContainersThroughTheNotification)
{
    struct Tree {
        static OSStatus Data(ControlRef, DataBrowserItemID item, DataBrowserPropertyID property,
                             DataBrowserItemDataRef ref, Boolean)
        {
            if (property == kDataBrowserItemIsContainerProperty) return SetDataBrowserItemDataBooleanValue(ref, item <= 2);
            return errDataBrowserPropertyNotSupported;
        }
        static void Notify(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message)
        {
            if (message != kDataBrowserContainerOpened) return;
            DataBrowserItemID kids[] = {item * 100 + 1, item * 100 + 2};
            AddDataBrowserItems(browser, item, 2, kids, 0);
        }
    };
    Rect r{10, 10, 210, 310};
    ControlRef browser = nullptr;
    ASSERT_EQ(CreateDataBrowserControl(window_, &r, kDataBrowserListView, &browser), noErr);
    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = Tree::Data;
    callbacks.u.v1.itemNotificationCallback = Tree::Notify;
    SetDataBrowserCallbacks(browser, &callbacks);
    DataBrowserListViewColumnDesc column{};
    column.propertyDesc = {kNameColumn, kDataBrowserTextType, 0};
    AddDataBrowserListViewColumn(browser, &column, 0);
    SetDataBrowserListViewDisclosureColumn(browser, kNameColumn, false);
    AddDataBrowserItems(browser, kDataBrowserNoItem, 3, nullptr, 0);
    EXPECT_EQ(OpenDataBrowserContainer(browser, 3), errDataBrowserItemNotFound);  // not a container
    ASSERT_EQ(OpenDataBrowserContainer(browser, 2), noErr);
    EXPECT_EQ(ItemsInOrder(browser, kDataBrowserItemAnyState), (std::vector<DataBrowserItemID>{1, 2, 201, 202, 3}));
    ItemCount n = 0;
    GetDataBrowserItemCount(browser, 2, false, kDataBrowserItemAnyState, &n);
    EXPECT_EQ(n, 2u);
    DataBrowserItemID kid[] = {202};
    SetDataBrowserSelectedItems(browser, 1, kid, kDataBrowserItemsAssign);
    ASSERT_EQ(CloseDataBrowserContainer(browser, 2), noErr);
    EXPECT_EQ(ItemsInOrder(browser, kDataBrowserItemAnyState), (std::vector<DataBrowserItemID>{1, 2, 3}));
    EXPECT_FALSE(IsDataBrowserItemSelected(browser, 202));
}

// The target names the container the list's top rows belong to, an unseen root as readily as a
// row; only a target that was a row goes with the row.
TEST_F(ControlModelTest, ADataBrowsersTargetMayBeAnUnseenRootAndGoesOnlyWithItsRow)
{
    Rect r{10, 10, 210, 310};
    ControlRef browser = nullptr;
    ASSERT_EQ(CreateDataBrowserControl(window_, &r, kDataBrowserListView, &browser), noErr);
    const DataBrowserItemID root = 9000;
    ASSERT_EQ(SetDataBrowserTarget(browser, root), noErr);
    AddDataBrowserItems(browser, kDataBrowserNoItem, 3, nullptr, 0);
    const DataBrowserItemID first[] = {1};
    RemoveDataBrowserItems(browser, kDataBrowserNoItem, 1, first, 0);
    DataBrowserItemID target = 0;
    GetDataBrowserTarget(browser, &target);
    EXPECT_EQ(target, root);

    ASSERT_EQ(SetDataBrowserTarget(browser, 2), noErr);
    const DataBrowserItemID third[] = {3};
    RemoveDataBrowserItems(browser, kDataBrowserNoItem, 1, third, 0);
    GetDataBrowserTarget(browser, &target);
    EXPECT_EQ(target, 2u);
    const DataBrowserItemID second[] = {2};
    RemoveDataBrowserItems(browser, kDataBrowserNoItem, 1, second, 0);
    GetDataBrowserTarget(browser, &target);
    EXPECT_EQ(target, kDataBrowserNoItem);
}

// A date cell shows any count of seconds a file can hold: a date of the calendar as it is,
// and one beyond the calendar at either end of the 64-bit range blank, never wrapping.
TEST_F(ControlModelTest, DateCellsShowEveryStoredCountOrBlankBeyondTheCalendar)
{
    const struct {
        int64_t seconds;
        const char* year;   // the text's first four characters; null for a blank cell
    } cases[] = {
        {kSecondsFrom1904To1970 + 86400 * 500, "1971"},   // May 1971 in every time zone
        {86400 * 180, "1904"},                 // mid-1904 in every time zone
        {std::numeric_limits<int64_t>::min(), nullptr},
        {std::numeric_limits<int64_t>::min() + kSecondsFrom1904To1970 - 1, nullptr},
        {std::numeric_limits<int64_t>::max(), nullptr},
    };
    for (const auto& c : cases) {
        OpaqueDataBrowserItemDataRef data;
        EXPECT_EQ(SetDataBrowserItemDataLongDateTime(&data, c.seconds), noErr) << c.seconds;
        EXPECT_TRUE(data.hasText) << c.seconds;
        EXPECT_EQ(data.text.substr(0, 4), c.year ? c.year : "") << c.seconds << ": " << data.text;
    }
}

TEST_F(ControlModelTest, ADisposedControlStaysRefusedAfterAnyNumberOfLaterDisposals)
{
    Rect r{10, 10, 30, 100};
    ControlRef stale = nullptr;
    ASSERT_EQ(CreatePushButtonControl(window_, &r, CFSTR("OK"), &stale), noErr);
    DisposeControl(stale);
    // A dialog of fifty controls closed two hundred times, each control made where a freed
    // one could have been.
    for (int round = 0; round < 200; ++round) {
        std::vector<ControlRef> made;
        for (int i = 0; i < 50; ++i) {
            ControlRef c = nullptr;
            ASSERT_EQ(CreatePushButtonControl(window_, &r, CFSTR("OK"), &c), noErr);
            ASSERT_NE(c, stale);
            made.push_back(c);
        }
        for (ControlRef c : made) DisposeControl(c);
    }
    EXPECT_FALSE(IsValidControlHandle(stale));
    EXPECT_EQ(GetControlOwner(stale), nullptr);
    EXPECT_EQ(GetControlValue(stale), 0);
}

// A browser's look (alternating rows, highlight style) goes with the browser: a database
// window makes one per window, and what each left behind added up over a session.
TEST_F(ControlModelTest, ADataBrowsersLookGoesWithTheBrowser)
{
    Rect r{10, 10, 210, 310};
    auto makeStyledAndDispose = [&] {
        ControlRef browser = nullptr;
        ASSERT_EQ(CreateDataBrowserControl(window_, &r, kDataBrowserListView, &browser), noErr);
        Boolean alternate = false;
        DataBrowserTableViewHiliteStyle style = 7;
        ASSERT_EQ(GetDataBrowserAlternatingRowColors(browser, &alternate), noErr);
        ASSERT_EQ(GetDataBrowserTableViewHiliteStyle(browser, &style), noErr);
        EXPECT_FALSE(alternate);   // a new browser has the plain look
        EXPECT_EQ(style, kDataBrowserTableViewMinimalHilite);
        SetDataBrowserAlternatingRowColors(browser, true);
        SetDataBrowserTableViewHiliteStyle(browser, kDataBrowserTableViewFillHilite);
        ASSERT_EQ(GetDataBrowserAlternatingRowColors(browser, &alternate), noErr);
        EXPECT_TRUE(alternate);
        DisposeControl(browser);
        Boolean gone = false;
        EXPECT_EQ(GetDataBrowserAlternatingRowColors(browser, &gone), errDataBrowserNotConfigured);
    };
    // Past the tombstones of disposed controls, which stay bounded.
    for (int i = 0; i < 300; ++i) makeStyledAndDispose();
    const size_t before = LiveHeapBytes();
    for (int i = 0; i < 2000; ++i) makeStyledAndDispose();
    if (LiveHeapBytesKnown()) EXPECT_LT(LiveHeapBytes(), before + 16 * 1024);
}

TEST_F(ControlModelTest, DisposingOfTheWindowDisposesOfItsControls)
{
    Rect r{10, 10, 30, 100};
    ControlRef button = nullptr;
    ASSERT_EQ(CreatePushButtonControl(window_, &r, CFSTR("OK"), &button), noErr);
    DisposeWindow(window_);
    EXPECT_FALSE(IsValidControlHandle(button));
    EXPECT_EQ(GetControlOwner(button), nullptr);
    EXPECT_EQ(CreatePushButtonControl(window_, &r, CFSTR("OK"), &button), errInvalidWindowRef);
    EXPECT_EQ(button, nullptr);
}

OSStatus AcceptDrop(EventHandlerCallRef, EventRef event, void* data)
{
    ++*static_cast<int*>(data);
    Boolean yes = true;
    SetEventParameter(event, kEventParamControlWouldAcceptDrop, typeBoolean, sizeof yes, &yes);
    return noErr;
}

TEST_F(ControlModelTest, DragTrackingReachesOnlyControlsThatAskForIt)
{
    Rect r{10, 10, 110, 210};
    ControlRef pane = nullptr, plain = nullptr;
    ASSERT_EQ(CreateUserPaneControl(window_, &r, kControlSupportsDragAndDrop, &pane), noErr);
    Rect r2{120, 10, 140, 210};
    ASSERT_EQ(CreatePushButtonControl(window_, &r2, CFSTR("OK"), &plain), noErr);
    Point inPane{50, 50}, onButton{130, 50};
    SetControlDragTrackingEnabled(pane, true);
    EXPECT_EQ(PlatformDragTrackingControlAt(window_, inPane), nullptr);  // the window's tracking is off
    SetAutomaticControlDragTrackingEnabledForWindow(window_, true);
    EXPECT_EQ(PlatformDragTrackingControlAt(window_, inPane), pane);
    EXPECT_EQ(PlatformDragTrackingControlAt(window_, onButton), nullptr);
    int entered = 0;
    EventTypeSpec type{kEventClassControl, kEventControlDragEnter};
    InstallControlEventHandler(pane, NewEventHandlerUPP(AcceptDrop), 1, &type, &entered, nullptr);
    Boolean accepts = false;
    EXPECT_EQ(PlatformSendControlDragEvent(pane, kEventControlDragEnter, nullptr, &accepts), noErr);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(accepts);
}

TEST_F(ControlModelTest, HierarchyDumpNamesEveryControl)
{
    Rect r{10, 10, 30, 100};
    ControlRef button = nullptr, edit = nullptr;
    CreatePushButtonControl(window_, &r, CFSTR("Done"), &button);
    CreateEditUnicodeTextControl(window_, &r, CFSTR("secret"), true, nullptr, &edit);
    std::string path = std::string(getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") + "/quorel-controls-dump.txt";
    ASSERT_TRUE(DumpControlHierarchyToPath(window_, path.c_str()));
    FILE* f = fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::string text;
    char buf[512];
    while (fgets(buf, sizeof buf, f)) text += buf;
    fclose(f);
    remove(path.c_str());
    EXPECT_NE(text.find("'push'"), std::string::npos);
    EXPECT_NE(text.find("\"Done\""), std::string::npos);
    EXPECT_NE(text.find("'eutx'"), std::string::npos);
    EXPECT_EQ(text.find("secret"), std::string::npos);  // a password never goes to a file
}

}  // namespace

namespace {

// The classic maker of scroll bars, the window header band and the group box of a control
// description.
TEST_F(ControlModelTest, ClassicScrollBarsHeadersAndGroupBoxesAreMade)
{
    Rect bar{10, 300, 200, 316};
    static const unsigned char kTitle[4] = {3, 'b', 'a', 'r'};
    ControlRef live = NewControl(window_, &bar, kTitle, true, 5, 0, 100, kControlScrollBarLiveProc, 42);
    ASSERT_NE(live, nullptr);
    ControlKind kind{};
    GetControlKind(live, &kind);
    EXPECT_EQ(kind.kind, static_cast<OSType>(kControlKindScrollBar));
    EXPECT_EQ(GetControl32BitValue(live), 5);
    EXPECT_EQ(GetControl32BitMaximum(live), 100);
    EXPECT_EQ(GetControlReference(live), 42);
    ControlRef hidden = NewControl(window_, &bar, nullptr, false, 0, 0, 10, scrollBarProc, 0);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(IsControlVisible(hidden));
    EXPECT_EQ(NewControl(window_, &bar, nullptr, true, 0, 0, 1, 0, 0), nullptr);   // a push button's number

    Rect band{-1, -1, 61, 601};
    ControlRef header = nullptr;
    ASSERT_EQ(CreateWindowHeaderControl(window_, &band, false, &header), noErr);
    Rect inside{4, 35, 40, 75};
    ControlRef button = nullptr;
    ASSERT_EQ(CreateBevelButtonControl(window_, &inside, nullptr, kControlBevelButtonSmallBevel,
                                       kControlBehaviorPushbutton, nullptr, 0, 0, 0, &button),
              noErr);
    EXPECT_EQ(EmbedControl(button, header), noErr);
    ControlRef parent = nullptr;
    GetSuperControl(button, &parent);
    EXPECT_EQ(parent, header);
}

TEST(ControlDescriptionTest, AGroupBoxDescriptionMakesAPrimaryGroupBox)
{
    ResetPlatformForTest();
    const int hadDisplay = PlatformHasDisplay();
    PlatformSetHasDisplay(0);
    {
        ScopedResourceFolder bundle("/tmp/groupbox-XXXXXX", "controls.rsrc",
                                    "control 901 groupbox \"Markers\" rect 0 0 56 150\n");
        Rect r{100, 100, 500, 700};
        WindowRef window = nullptr;
        ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes, &r, &window), noErr);
        ControlRef box = GetNewControl(901, window);
        ASSERT_NE(box, nullptr);
        ControlKind kind{};
        GetControlKind(box, &kind);
        EXPECT_EQ(kind.kind, static_cast<OSType>(kControlKindPrimaryGroupBox));
        std::string title;
        GetControlTitleUTF8(box, &title);
        EXPECT_EQ(title, "Markers");
    }
    ResetPlatformForTest();
    PlatformSetHasDisplay(hadDisplay);
}

// What the custom-cell and row-drag callbacks saw.
struct OwnerLog {
    bool hitAnswer = true;
    std::vector<Rect> tracked;
    std::vector<DataBrowserItemID> added;
    std::vector<std::pair<DataBrowserItemID, SInt16>> accepted;
    std::vector<DataBrowserItemID> received;
    bool acceptAnswer = true;
} *gOwner = nullptr;

Boolean OwnerHitTest(ControlRef, DataBrowserItemID, DataBrowserPropertyID, const Rect*, const Rect*)
{
    return gOwner->hitAnswer;
}

DataBrowserTrackingResult OwnerTrack(ControlRef, DataBrowserItemID, DataBrowserPropertyID, const Rect* cell, Point,
                                     EventModifiers)
{
    gOwner->tracked.push_back(*cell);
    return kDataBrowserStopTracking;
}

Boolean OwnerAddDragItem(ControlRef, DragRef drag, DataBrowserItemID item, DragItemRef* ref)
{
    gOwner->added.push_back(item);
    *ref = item;
    return AddDragItemFlavor(drag, item, 'TEST', &item, sizeof item, 0) == noErr;
}

Boolean OwnerAccept(ControlRef, DragRef drag, DataBrowserItemID item)
{
    SInt16 modifiers = 0;
    GetDragModifiers(drag, &modifiers, nullptr, nullptr);
    DragAttributes attributes = 0;
    GetDragAttributes(drag, &attributes);
    EXPECT_TRUE(attributes & kDragInsideSenderWindow);
    gOwner->accepted.emplace_back(item, modifiers);
    return gOwner->acceptAnswer;
}

Boolean OwnerReceive(ControlRef, DragRef drag, DataBrowserItemID item)
{
    UInt16 items = 0;
    CountDragItems(drag, &items);
    EXPECT_EQ(items, gOwner->added.size());
    gOwner->received.push_back(item);
    return true;
}

} // namespace

TEST_F(ControlModelTest, DataBrowserCustomCellsAndRowDragsReachTheirOwner)
{
    BrowserData data;
    OwnerLog owner;
    gOwner = &owner;
    ControlRef browser = MakeBrowser(window_, &data, 6, Rect{10, 20, 210, 420});
    DataBrowserListViewColumnDesc column{};
    column.propertyDesc = {'cust', kDataBrowserCustomType, kDataBrowserListViewDefaultColumnFlags};
    column.headerBtnDesc.minimumWidth = 80;
    ASSERT_EQ(AddDataBrowserListViewColumn(browser, &column, kDataBrowserListViewAppendColumn), noErr);
    DataBrowserCustomCallbacks custom;
    InitDataBrowserCustomCallbacks(&custom);
    custom.u.v1.hitTestCallback = OwnerHitTest;
    custom.u.v1.trackingCallback = OwnerTrack;
    ASSERT_EQ(SetDataBrowserCustomCallbacks(browser, &custom), noErr);

    // Cells follow the header at the row height, columns side by side (name 120, use 40).
    UInt16 rowHeight = 0, header = 0;
    GetDataBrowserTableViewRowHeight(browser, &rowHeight);
    GetDataBrowserListViewHeaderBtnHeight(browser, &header);
    Rect cell;
    ASSERT_EQ(GetDataBrowserItemPartBounds(browser, 3, 'cust', kDataBrowserPropertyContentPart, &cell), noErr);
    EXPECT_EQ(cell.top, 10 + header + 2 * rowHeight);
    EXPECT_EQ(cell.left, 20 + 120 + 40);
    EXPECT_EQ(cell.right - cell.left, 80);
    EXPECT_EQ(GetDataBrowserItemPartBounds(browser, 99, 'cust', 0, &cell), errDataBrowserItemNotFound);
    EXPECT_EQ(GetDataBrowserItemPartBounds(browser, 3, 'none', 0, &cell), errDataBrowserPropertyNotFound);

    // A click the owner's hit test refuses is not tracked; one it takes is, over the cell.
    GetDataBrowserItemPartBounds(browser, 3, 'cust', 0, &cell);
    const Point inside = {cell.top + 5, cell.left + 5};
    owner.hitAnswer = false;
    EXPECT_EQ(PlatformClickDataBrowserCustomCell(browser, 3, 'cust', inside), kDataBrowserNothingHit);
    EXPECT_TRUE(owner.tracked.empty());
    owner.hitAnswer = true;
    EXPECT_EQ(PlatformClickDataBrowserCustomCell(browser, 3, 'cust', inside), kDataBrowserStopTracking);
    ASSERT_EQ(owner.tracked.size(), 1u);
    EXPECT_EQ(owner.tracked[0].top, cell.top);
    EXPECT_EQ(PlatformClickDataBrowserCustomCell(browser, 3, kNameColumn, inside), kDataBrowserNothingHit)
        << "a text column has no tracking";

    // No drag callbacks: no drag. With them: one drag item per selected row in shown order,
    // the drop asked with its keys, received, and the drag reported as a hit.
    DataBrowserItemID picked[] = {5, 2};
    SetDataBrowserSelectedItems(browser, 2, picked, kDataBrowserItemsAssign);
    EXPECT_EQ(PlatformDragDataBrowserSelectionOnto(browser, 4, 0), 0);
    DataBrowserCallbacks callbacks;
    GetDataBrowserCallbacks(browser, &callbacks);
    callbacks.u.v1.addDragItemCallback = reinterpret_cast<void*>(&OwnerAddDragItem);
    callbacks.u.v1.acceptDragCallback = reinterpret_cast<void*>(&OwnerAccept);
    callbacks.u.v1.receiveDragCallback = reinterpret_cast<void*>(&OwnerReceive);
    SetDataBrowserCallbacks(browser, &callbacks);
    HitLog hits;
    InstallHitLog(window_, &hits);
    SetDataBrowserSortProperty(browser, 0);
    EXPECT_EQ(PlatformDragDataBrowserSelectionOnto(browser, 4, optionKey), 1);
    EXPECT_EQ(owner.added, (std::vector<DataBrowserItemID>{2, 5}));
    ASSERT_EQ(owner.accepted.size(), 1u);
    EXPECT_EQ(owner.accepted[0].first, 4u);
    EXPECT_EQ(owner.accepted[0].second, SInt16{optionKey});
    EXPECT_EQ(owner.received, std::vector<DataBrowserItemID>{4});
    ASSERT_FALSE(hits.hits.empty());
    EXPECT_EQ(hits.hits.back().second, kControlDataBrowserDraggedPart);

    // A refused drop is not received, and still ends as a drag.
    owner.acceptAnswer = false;
    owner.added.clear();
    EXPECT_EQ(PlatformDragDataBrowserSelectionOnto(browser, 1, 0), 0);
    EXPECT_EQ(owner.received.size(), 1u);
    EXPECT_EQ(hits.hits.back().second, kControlDataBrowserDraggedPart);
    gOwner = nullptr;
}

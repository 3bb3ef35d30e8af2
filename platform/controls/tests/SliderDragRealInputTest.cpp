// A slider's thumb dragged with the server's own pointer in a window that tracks its
// controls, and in a dialog: the value follows the pointer while the button is held, the
// action sees each new value and the widget shows it, and the release leaves the value
// under the pointer. Presses on little arrows: their widget takes the press and sends the
// window their hit, which carries no point, so the arrow pressed is kept for whoever takes
// the hit, once. The suites move the server's pointer, so they run on their own.
#include "platform/controls/Controls.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/XTestPointer.h"

#include <glib.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The pointer's moves and the button, played 40 ms apart on the GLib loop's timer, so that
// they go on while the tracking loop holds the press. A move that names the value it takes
// the thumb to is followed by the next step only once the action has seen that value: on a
// loaded machine the server's reports of two moves can come in one round, and the tracking,
// which reads where the pointer is, would see the second only.
struct Hand {
    enum Kind { kMove, kPress, kRelease };
    struct Step {
        Kind kind;
        int h = 0, v = 0;
        SInt32 value = -1;   // the value the move takes the thumb to, when it changes it
    };
    std::vector<Step> steps;
    size_t next = 0;
    int waited = 0;   // rounds the last move's value has been waited for
    const std::vector<SInt32>* seen = nullptr;

    bool LastMoveSeen() const
    {
        if (next == 0 || !seen) return true;
        const Step& last = steps[next - 1];
        return last.value < 0 || std::find(seen->begin(), seen->end(), last.value) != seen->end();
    }
    static gboolean Play(gpointer data)
    {
        auto* hand = static_cast<Hand*>(data);
        if (hand->next >= hand->steps.size()) return G_SOURCE_REMOVE;
        if (!hand->LastMoveSeen() && ++hand->waited < 250) return G_SOURCE_CONTINUE;   // 10 s at most
        hand->waited = 0;
        const Step& s = hand->steps[hand->next++];
        if (s.kind == kMove) xtestpointer::MoveTo(s.h, s.v);
        else xtestpointer::Button(1, s.kind == kPress);
        return hand->next < hand->steps.size() ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
    }
    bool Done() const { return next >= steps.size(); }
};

void SaveWhatTheServerShows(WindowRef window, const char* name);

struct Seen {
    std::vector<SInt32> values;
    std::vector<double> shown;   // the widget's value at each call
    GtkRange* widget = nullptr;
    WindowRef window = nullptr;
    std::string heldPicture;
};
Seen* gSeen = nullptr;

void RecordTheValue(ControlRef control, ControlPartCode)
{
    if (!gSeen) return;
    const SInt32 value = GetControl32BitValue(control);
    // The thumb halfway, as the server shows it a round after the value came (the widget
    // draws on the loop's next frame).
    if (value == 50 && std::count(gSeen->values.begin(), gSeen->values.end(), 50) == 1)
        SaveWhatTheServerShows(gSeen->window, gSeen->heldPicture.c_str());
    gSeen->values.push_back(value);
    if (gSeen->widget) gSeen->shown.push_back(gtk_adjustment_get_value(gtk_range_get_adjustment(gSeen->widget)));
}

GtkRange* FindRange(GtkWidget* widget)
{
    if (GTK_IS_RANGE(widget)) return GTK_RANGE(widget);
    if (!GTK_IS_CONTAINER(widget)) return nullptr;
    GList* kids = gtk_container_get_children(GTK_CONTAINER(widget));
    GtkRange* found = nullptr;
    for (GList* l = kids; l && !found; l = l->next) found = FindRange(GTK_WIDGET(l->data));
    g_list_free(kids);
    return found;
}

void SaveWhatTheServerShows(WindowRef window, const char* name)
{
    GdkWindow* shown = gtk_widget_get_window(gtk_widget_get_toplevel(GetWindowControlLayer(window)));
    GdkPixbuf* picture = gdk_pixbuf_get_from_window(shown, 0, 0, gdk_window_get_width(shown), gdk_window_get_height(shown));
    if (!picture) return;
    gdk_pixbuf_save(picture, ReviewPicturePath(name).c_str(), "png", nullptr, nullptr);
    g_object_unref(picture);
}

class SliderDragRealInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestDisplayAvailable() || !xtestpointer::Available()) GTEST_SKIP() << "no display with XTEST";
        ResetPlatformForTest();
        Rect frame{100, 100, 300, 400};
        ASSERT_EQ(CreateNewWindow(kMovableModalWindowClass, kWindowStandardHandlerAttribute, &frame, &window_), noErr);
    }
    void TearDown() override
    {
        gSeen = nullptr;
        xtestpointer::Button(1, false);
        ResetPlatformForTest();
    }

    WindowRef window_ = nullptr;
    void DragTheThumb(const std::string& picture);
    // Shows the window and waits until the server has mapped it.
    void ShowTheWindow();
    // Plays the hand on the loop's timer and tracks the control from the press it makes,
    // recording each value the action sees; the press's window-local point in *local.
    ControlPartCode PlayAndTrack(ControlRef control, Hand& hand, Point* local);
};

}  // namespace

void SliderDragRealInputTest::ShowTheWindow()
{
    ShowWindow(window_);
    SelectWindow(window_);
    // A press sent before the server shows the window would land on the screen behind it.
    PumpUntil([](void* w) { return xtestpointer::ShownOnTheServer(GetWindowControlLayer(static_cast<WindowRef>(w))); },
              window_, 20000);
    PumpFor(20);
    FlushEvents(everyEvent, 0);
}

ControlPartCode SliderDragRealInputTest::PlayAndTrack(ControlRef control, Hand& hand, Point* local)
{
    const guint source = g_timeout_add(40, Hand::Play, &hand);
    const bool pressed = PumpUntil([](void*) {
        EventRecord e{};
        return EventAvail(mDownMask, &e) != 0;
    }, nullptr, 3000);
    EventRecord down{};
    if (!pressed || !GetNextEvent(mDownMask, &down)) {
        ADD_FAILURE() << "the press on the widget did not reach the queue";
        if (!hand.Done()) g_source_remove(source);
        return kControlNoPart;
    }
    Rect content{};
    GetWindowBounds(window_, kWindowContentRgn, &content);
    *local = Point{static_cast<int16_t>(down.where.v - content.top), static_cast<int16_t>(down.where.h - content.left)};
    const ControlPartCode part = TrackControl(control, *local, RecordTheValue);
    if (!hand.Done()) g_source_remove(source);
    return part;
}

void SliderDragRealInputTest::DragTheThumb(const std::string& picture)
{
    // 112 pixels across with a 12-pixel thumb: the thumb centred at local h stands for h - 36.
    Rect bounds{40, 30, 60, 142};
    ControlRef slider = nullptr;
    ASSERT_EQ(CreateSliderControl(window_, &bounds, 20, 0, 100, kControlSliderPointsDownOrRight, 0, true, nullptr,
                                  &slider),
              noErr);
    ShowTheWindow();
    Seen seen;
    seen.widget = FindRange(GetWindowControlLayer(window_));
    seen.window = window_;
    seen.heldPicture = picture + "-held-at-50.png";
    ASSERT_NE(seen.widget, nullptr);
    gSeen = &seen;

    Rect content{};
    GetWindowBounds(window_, kWindowContentRgn, &content);
    const int row = content.top + 50;
    auto at = [&](int local) { return content.left + local; };
    // Pressed on the thumb's centre (value 20), moved right in steps of 15, let go at 116.
    Hand hand;
    hand.steps.push_back({Hand::kMove, at(56), row});
    hand.steps.push_back({Hand::kPress});
    for (int h = 71; h <= 116; h += 15) hand.steps.push_back({Hand::kMove, at(h), row, h - 36});
    hand.steps.push_back({Hand::kMove, at(116), row});
    hand.steps.push_back({Hand::kRelease});
    hand.seen = &seen.values;
    Point local{};
    const ControlPartCode part = PlayAndTrack(slider, hand, &local);
    EXPECT_EQ(local.h, 56);
    SaveWhatTheServerShows(window_, (picture + "-released.png").c_str());

    EXPECT_TRUE(hand.Done()) << "the tracking ended before the hand let go";
    EXPECT_EQ(part, kControlIndicatorPart);
    EXPECT_EQ(GetControl32BitValue(slider), 80) << "the value under the pointer at the release";
    ASSERT_FALSE(seen.values.empty());
    EXPECT_EQ(seen.values.front(), 20);
    EXPECT_EQ(seen.values.back(), 80);
    for (size_t i = 1; i < seen.values.size(); ++i) EXPECT_GE(seen.values[i], seen.values[i - 1]) << i;
    // Each move of the hand was seen by the action while the press lasted.
    for (SInt32 v : {35, 50, 65}) EXPECT_NE(std::find(seen.values.begin(), seen.values.end(), v), seen.values.end()) << v;
    ASSERT_EQ(seen.shown.size(), seen.values.size());
    for (size_t i = 0; i < seen.values.size(); ++i) EXPECT_EQ(std::lround(seen.shown[i]), seen.values[i]) << i;
    EXPECT_EQ(std::lround(gtk_adjustment_get_value(gtk_range_get_adjustment(seen.widget))), 80);
}

TEST_F(SliderDragRealInputTest, TheValueFollowsTheThumbWhileItIsHeld)
{
    ASSERT_EQ(SetWindowTracksItsControls(window_, true), noErr);
    DragTheThumb("slider-drag");
}

// A dialog does not track its other controls, but its sliders' presses reach its queue as
// its clicks, so that the dialog's own tracking (with its action) moves the thumb.
TEST_F(SliderDragRealInputTest, InADialogThePressIsTheDialogsClickAndTheValueFollows)
{
    ASSERT_EQ(SetWindowTracksItsSliders(window_, true), noErr);
    DragTheThumb("slider-drag-dialog");
}

// A scroll bar's thumb, grabbed in its middle and dragged along in a window that tracks its
// controls: the value moves with the hand while the press lasts (the action, which scrolls
// a view, sees each value), and the thumb stays where it was let go, a little beside the bar.
TEST_F(SliderDragRealInputTest, AScrollBarsThumbMovesTheValueWithTheHandWhileHeld)
{
    ASSERT_EQ(SetWindowTracksItsControls(window_, true), noErr);
    // 300 pixels across: 15-pixel arrows, a 270-pixel track and, with a view as large as the
    // range, a 135-pixel thumb that travels 135 pixels for the 100 steps.
    Rect bounds{40, 30, 56, 330};
    ControlRef bar = nullptr;
    ASSERT_EQ(CreateScrollBarControl(window_, &bounds, 0, 0, 100, 100, true, nullptr, &bar), noErr);
    ShowTheWindow();
    Seen seen;
    seen.window = window_;
    seen.heldPicture = "scroll-bar-drag-held-at-50.png";
    gSeen = &seen;

    Rect content{};
    GetWindowBounds(window_, kWindowContentRgn, &content);
    auto at = [&](int local) { return content.left + local; };
    // Grabbed at the thumb's middle (local 112), moved right 27 pixels (20 steps) at a time,
    // the last move 6 pixels below the bar.
    Hand hand;
    hand.steps.push_back({Hand::kMove, at(112), content.top + 48});
    hand.steps.push_back({Hand::kPress});
    // 27 pixels of the thumb's travel are 20 steps of the value.
    for (int h = 139; h <= 220; h += 27)
        hand.steps.push_back({Hand::kMove, at(h), content.top + 48, static_cast<SInt32>((h - 112) * 20 / 27)});
    hand.steps.push_back({Hand::kMove, at(220), content.top + 62});
    hand.steps.push_back({Hand::kRelease});
    hand.seen = &seen.values;
    Point local{};
    const ControlPartCode part = PlayAndTrack(bar, hand, &local);

    EXPECT_TRUE(hand.Done()) << "the tracking ended before the hand let go";
    EXPECT_EQ(part, kControlIndicatorPart);
    EXPECT_EQ(GetControl32BitValue(bar), 80) << "where the thumb was let go, beside the bar";
    for (SInt32 v : {20, 40, 60}) EXPECT_NE(std::find(seen.values.begin(), seen.values.end(), v), seen.values.end()) << v;
    for (size_t i = 1; i < seen.values.size(); ++i) EXPECT_GE(seen.values[i], seen.values[i - 1]) << i;
}

namespace {

// What a live action of a widget-dragged range saw: its value and whether the button was down.
struct HeldValue {
    SInt32 value;
    bool buttonDown;
};
std::vector<HeldValue> gHeldValues;

void RecordTheValueAndTheButton(ControlRef control, ControlPartCode)
{
    gHeldValues.push_back({GetControl32BitValue(control), IsButtonDownState()});
}

}  // namespace

// A scroll bar with an action of its own, and a slider, in a window that leaves them to
// their widgets: the widget drags the thumb, and the mouse button counts as down for as long
// as the hand holds it (a dialog that puts its see-through bar back to 0 once the button is
// up reset it at every step, so its thumb never moved), and up once it lets go.
TEST_F(SliderDragRealInputTest, AThumbTheWidgetDragsHoldsTheButtonDownUntilTheRelease)
{
    for (const bool scrollBar : {true, false}) {
        SCOPED_TRACE(scrollBar ? "scroll bar" : "slider");
        ResetPlatformForTest();
        Rect frame{100, 100, 300, 400};
        ASSERT_EQ(CreateNewWindow(kMovableModalWindowClass, kWindowStandardHandlerAttribute, &frame, &window_), noErr);
        Rect bounds{40, 30, 53, 230};
        ControlRef range = nullptr;
        if (scrollBar) {
            ASSERT_EQ(CreateScrollBarControl(window_, &bounds, 0, 0, 90, 0, true, RecordTheValueAndTheButton, &range),
                      noErr);
        } else {
            bounds.bottom = 60;
            ASSERT_EQ(CreateSliderControl(window_, &bounds, 0, 0, 90, kControlSliderPointsDownOrRight, 0, true,
                                          RecordTheValueAndTheButton, &range),
                      noErr);
        }
        ShowTheWindow();
        GtkRange* widget = FindRange(GetWindowControlLayer(window_));
        ASSERT_NE(widget, nullptr);
        int thumbStart = 0, thumbEnd = 0;
        gtk_range_get_slider_range(widget, &thumbStart, &thumbEnd);
        GtkAllocation area{};
        gtk_widget_get_allocation(GTK_WIDGET(widget), &area);
        int left = 0, top = 0;
        gdk_window_get_origin(gtk_widget_get_window(GTK_WIDGET(widget)), &left, &top);
        const int row = top + area.y + area.height / 2;
        const int grab = left + area.x + (thumbStart + thumbEnd) / 2;
        gHeldValues.clear();
        Hand hand;
        hand.steps.push_back({Hand::kMove, grab, row});
        hand.steps.push_back({Hand::kPress});
        for (int dh = 20; dh <= 100; dh += 20) hand.steps.push_back({Hand::kMove, grab + dh, row});
        hand.steps.push_back({Hand::kRelease});
        const guint source = g_timeout_add(40, Hand::Play, &hand);
        const bool done = PumpUntil([](void* h) { return static_cast<Hand*>(h)->Done(); }, &hand, 10000);
        if (!done) g_source_remove(source);
        ASSERT_TRUE(done);
        PumpFor(200);

        ASSERT_FALSE(gHeldValues.empty()) << "the drag reached no action";
        for (const HeldValue& seen : gHeldValues) EXPECT_TRUE(seen.buttonDown) << "at " << seen.value;
        EXPECT_GT(GetControl32BitValue(range), 20) << "the thumb followed the hand";
        EXPECT_FALSE(IsButtonDownState()) << "the release let the button up";
    }
}

namespace {

std::vector<ControlPartCode> gArrowHits;

OSStatus NoteTheArrowsHit(EventHandlerCallRef, EventRef event, void*)
{
    ControlPartCode part = kControlNoPart;
    GetEventParameter(event, kEventParamControlPart, typeControlPartCode, nullptr, sizeof part, nullptr, &part);
    gArrowHits.push_back(part);
    return noErr;
}

// The window of the slider's suite, which does not track its controls: their widgets take
// their presses.
class LittleArrowsRealInputTest : public SliderDragRealInputTest {};

TEST_F(LittleArrowsRealInputTest, EachArrowPressedIsReportedOnceAndThenForgotten)
{
    // The 13 by 23 rectangle of the dialogs' arrows.
    Rect bounds{40, 60, 63, 73};
    ControlRef arrows = nullptr;
    ASSERT_EQ(CreateLittleArrowsControl(window_, &bounds, 5, 0, 10, 1, &arrows), noErr);
    const EventTypeSpec hit = {kEventClassControl, kEventControlHit};
    ASSERT_EQ(InstallControlEventHandler(arrows, NewEventHandlerUPP(NoteTheArrowsHit), 1, &hit, nullptr, nullptr),
              noErr);
    ShowTheWindow();

    Rect content{};
    GetWindowBounds(window_, kWindowContentRgn, &content);
    const int h = content.left + (bounds.left + bounds.right) / 2;
    for (ControlPartCode part : {kControlUpButtonPart, kControlDownButtonPart, kControlUpButtonPart}) {
        SCOPED_TRACE(part == kControlUpButtonPart ? "up" : "down");
        gArrowHits.clear();
        xtestpointer::MoveTo(h, content.top + (part == kControlUpButtonPart ? bounds.top + 4 : bounds.bottom - 4));
        PumpFor(20);
        xtestpointer::Button(1, true);
        xtestpointer::Button(1, false);
        ASSERT_TRUE(PumpUntil([](void*) { return !gArrowHits.empty(); }, nullptr, 5000)) << "the press sent no hit";
        PumpFor(20);
        EXPECT_EQ(gArrowHits, std::vector<ControlPartCode>{part}) << "one hit of the arrow pressed";
        EXPECT_EQ(PlatformTakeTheLastPressedPart(arrows), part);
        EXPECT_EQ(PlatformTakeTheLastPressedPart(arrows), kControlNoPart) << "taken once";
    }
    EXPECT_EQ(GetControl32BitValue(arrows), 5) << "the arrows change no value of their own";
}

std::vector<ControlPartCode> gArrowSteps;

// An action that moves the value itself, as a dialog's bar that scrolls a worksheet does.
void StepByTheArrow(ControlRef control, ControlPartCode part)
{
    gArrowSteps.push_back(part);
    const SInt32 value = GetControl32BitValue(control);
    if (part == kControlUpButtonPart) SetControl32BitValue(control, value - 1);
    if (part == kControlDownButtonPart) SetControl32BitValue(control, value + 1);
}

// A quick click on each arrow of a scroll bar with an action of its own, in a window that
// leaves its controls to their widgets: the action gets the arrow once and the value steps.
TEST_F(LittleArrowsRealInputTest, AScrollBarsArrowClickedStepsItsAction)
{
    Rect bounds{20, 30, 180, 43};
    ControlRef bar = nullptr;
    ASSERT_EQ(CreateScrollBarControl(window_, &bounds, 150, 1, 350, 55, true, StepByTheArrow, &bar), noErr);
    ShowTheWindow();
    Rect content{};
    GetWindowBounds(window_, kWindowContentRgn, &content);
    const int h = content.left + (bounds.left + bounds.right) / 2;
    SInt32 expected = 150;
    for (ControlPartCode part : {kControlDownButtonPart, kControlDownButtonPart, kControlUpButtonPart}) {
        SCOPED_TRACE(part == kControlUpButtonPart ? "up" : "down");
        gArrowSteps.clear();
        xtestpointer::MoveTo(h, content.top + (part == kControlUpButtonPart ? bounds.top + 5 : bounds.bottom - 5));
        PumpFor(20);
        xtestpointer::Button(1, true);
        xtestpointer::Button(1, false);
        PumpUntil([](void*) { return !gArrowSteps.empty(); }, nullptr, 3000);
        PumpFor(100);
        expected += part == kControlUpButtonPart ? -1 : 1;
        EXPECT_EQ(gArrowSteps, std::vector<ControlPartCode>{part}) << "one step of the arrow clicked";
        EXPECT_EQ(GetControl32BitValue(bar), expected);
        EXPECT_FALSE(IsButtonDownState()) << "the release let the button up";
    }
}

}  // namespace

// The palette builder under a user's hand, through the X server (the suite holds the pointer
// and the keyboard, so it runs on its own): a marker dragged along the strip, the palette
// rotated by a Shift-drag and by the wheel over the strip; what the palette and its caller
// hold afterwards.
#include "dialogs/palette/ColorPaletteBuild.h"

#include "app/loop/EventLoop.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "platform/events/EventHandlers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/XTestPointer.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

class RealInputPaletteParent : public RecordingWindow {
public:
    void TheMainColorFillPaletteHasChanged() override { ++changes; }
    int changes = 0;
};

// One act of the user's hand, played on the GLib loop's timer so that it goes on while
// the builder's own tracking loop holds the press.
struct HandStep {
    enum Kind { kMove, kPress, kRelease, kShiftDown, kShiftUp, kWheelUp, kWheelDown } kind;
    Point at;   // global, for moves
};

struct HandPlay {
    std::vector<HandStep> steps;
    size_t next = 0;
    bool done = false;
};

gboolean PlayAHandStep(gpointer data)
{
    auto* play = static_cast<HandPlay*>(data);
    if (play->next >= play->steps.size()) {
        play->done = true;
        return G_SOURCE_REMOVE;
    }
    const HandStep& s = play->steps[play->next++];
    constexpr unsigned long kLeftShift = 0xffe1;
    switch (s.kind) {
    case HandStep::kMove: xtestpointer::MoveTo(s.at.h, s.at.v); break;
    case HandStep::kPress: xtestpointer::Button(1, true); break;
    case HandStep::kRelease: xtestpointer::Button(1, false); break;
    case HandStep::kShiftDown: xtestpointer::Key(kLeftShift, true); break;
    case HandStep::kShiftUp: xtestpointer::Key(kLeftShift, false); break;
    case HandStep::kWheelUp:
    case HandStep::kWheelDown: {
        const unsigned button = s.kind == HandStep::kWheelUp ? 4 : 5;
        xtestpointer::Button(button, true);
        xtestpointer::Button(button, false);
        break;
    }
    }
    return G_SOURCE_CONTINUE;
}

class PaletteBuilderRealInputTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (!xtestpointer::Available()) GTEST_SKIP() << "no display with XTEST";
        UseRealClock();
        // The application's wheel responder, as start-up installs it.
        wheelUPP = NewEventHandlerUPP(MyMouseWheelEventCallback);
        const EventTypeSpec wheel = {kEventClassMouse, kEventMouseWheelMoved};
        ASSERT_EQ(InstallApplicationEventHandler(wheelUPP, 1, &wheel, app, &wheelHandler), noErr);
        for (int i = 0; i < kPaletteEntries; ++i)
            palette[i] = RGBColor{static_cast<uint16_t>(i * 256), static_cast<uint16_t>(65535 - i * 256),
                                  static_cast<uint16_t>(i * 97)};
        std::memcpy(opened, palette, sizeof palette);
        char title[] = "Worksheet Color Palette Editor";
        dialog = std::make_unique<ColorPaletteBuild>(&parent, title, palette);
        ASSERT_TRUE(dialog->WasWindowCreationSuccessful());
        ShowWindow(dialog->GetWindowPtr());
        SelectWindow(dialog->GetWindowPtr());
        HandOnUntil([] { return false; }, 400);
    }
    void TearDown() override
    {
        xtestpointer::Key(0xffe1, false);
        xtestpointer::Button(1, false);
        dialog.reset();
        if (wheelHandler) RemoveEventHandler(wheelHandler);
        if (wheelUPP) DisposeEventHandlerUPP(wheelUPP);
        DisplayApplicationTest::TearDown();
    }
    // Dispatches what arrives until the condition holds; answers it. Between events the
    // application's idle timer ticks, as the running program's does.
    bool HandOnUntil(const std::function<bool()>& condition, int milliseconds)
    {
        for (int waited = 0; waited < milliseconds; waited += 20) {
            if (condition()) return true;
            PumpFor(20);
            EventRecord event = {};
            while (WaitNextEvent(everyEvent, &event, 0, nullptr)) DispatchMainLoopEvent(&event);
            app->RespondToIdleTimer();
        }
        return condition();
    }
    // Plays the steps, 40 ms apart, dispatching events meanwhile; then waits for the condition.
    bool Play(std::vector<HandStep> steps, const std::function<bool()>& condition)
    {
        HandPlay play{std::move(steps)};
        g_timeout_add(40, PlayAHandStep, &play);
        const bool played = HandOnUntil([&] { return play.done; }, 10000);
        EXPECT_TRUE(played) << "the hand's steps were played";
        return HandOnUntil(condition, 3000);
    }
    // The global point of a strip row (entry) at the strip's middle.
    Point StripPoint(int entry)
    {
        const Rect strip = dialog->GetStripRect();
        Point p{static_cast<int16_t>(strip.top + 1 + entry), static_cast<int16_t>((strip.left + strip.right) / 2)};
        SetPort(GetWindowPort(dialog->GetWindowPtr()));
        LocalToGlobal(&p);
        return p;
    }
    static Point Below(Point p, int rows) { return Point{static_cast<int16_t>(p.v + rows), p.h}; }
    // Whether the builder's palette is the opening one rotated by `k` entries.
    bool RotatedBy(int k) const
    {
        const RGBColor* changed = dialog->GetPointerToTheChangedPalette();
        for (int i = 0; i < kPaletteEntries; ++i) {
            const RGBColor& c = changed[((i + k) % kPaletteEntries + kPaletteEntries) % kPaletteEntries];
            if (c.red != opened[i].red || c.green != opened[i].green || c.blue != opened[i].blue) return false;
        }
        return true;
    }

    RealInputPaletteParent parent;
    RGBColor palette[kPaletteEntries]{};
    RGBColor opened[kPaletteEntries]{};
    std::unique_ptr<ColorPaletteBuild> dialog;
    EventHandlerUPP wheelUPP = nullptr;
    EventHandlerRef wheelHandler = nullptr;
};

} // namespace

// A press on the upper marker's row dragged down 40 rows takes the upper marker there; the
// colours stay as they were.
TEST_F(PaletteBuilderRealInputTest, DraggingTheUpperMarkerMovesIt)
{
    dialog->SetMarkers(20, 100);
    const Point from = StripPoint(20);
    std::vector<HandStep> steps = {{HandStep::kMove, Below(from, -3)}, {HandStep::kMove, from}, {HandStep::kPress, {}}};
    for (int rows = 5; rows <= 40; rows += 5) steps.push_back({HandStep::kMove, Below(from, rows)});
    steps.push_back({HandStep::kMove, Below(from, 40)});
    steps.push_back({HandStep::kRelease, {}});
    EXPECT_TRUE(Play(steps, [&] { return dialog->GetUpperIndex() == 60; })) << dialog->GetUpperIndex();
    EXPECT_EQ(dialog->GetLowerIndex(), 100);
    EXPECT_TRUE(RotatedBy(0)) << "a marker drag changes no colour";
    SaveWindowsAsSeenToPNG({dialog->GetWindowPtr()}, ReviewPicturePath("palette-builder-real-marker-drag.png").c_str());
}

// Shift held, a press on the strip dragged down 12 rows in small steps turns the palette
// by 12 entries, and the caller's palette is told once the press ends.
TEST_F(PaletteBuilderRealInputTest, AShiftDragRotatesThePalette)
{
    const Point from = StripPoint(100);
    std::vector<HandStep> steps = {{HandStep::kMove, from}, {HandStep::kShiftDown, {}}, {HandStep::kPress, {}}};
    for (int rows = 3; rows <= 12; rows += 3) steps.push_back({HandStep::kMove, Below(from, rows)});
    steps.push_back({HandStep::kMove, Below(from, 12)});
    steps.push_back({HandStep::kRelease, {}});
    steps.push_back({HandStep::kShiftUp, {}});
    EXPECT_TRUE(Play(steps, [&] { return parent.changes > 0; }));
    EXPECT_TRUE(RotatedBy(12));
    // The caller holds the rotated colours (through the output adjustment).
    EXPECT_EQ(palette[12].red, AdjustPaletteColour(opened[0], 50, 101).red);
    EXPECT_EQ(palette[11].red, AdjustPaletteColour(opened[255], 50, 101).red);
    SaveWindowsAsSeenToPNG({dialog->GetWindowPtr()}, ReviewPicturePath("palette-builder-real-rotation.png").c_str());
}

// Three wheel steps over the strip turn the palette by three entries at once; the caller is
// told once, after the wheel has rested for 30 ticks.
TEST_F(PaletteBuilderRealInputTest, TheWheelOverTheStripRotatesThePalette)
{
    const Point over = StripPoint(128);
    std::vector<HandStep> steps = {{HandStep::kMove, Below(over, -2)}, {HandStep::kMove, over}};
    for (int k = 0; k < 3; ++k) steps.push_back({HandStep::kWheelDown, {}});
    EXPECT_TRUE(Play(steps, [&] { return parent.changes > 0; }));
    EXPECT_TRUE(RotatedBy(3) || RotatedBy(-3)) << "three steps of one entry";
    const bool down = RotatedBy(3);
    EXPECT_EQ(parent.changes, 1);
    // Back up by the same three steps: the opening order again.
    std::vector<HandStep> back;
    for (int k = 0; k < 3; ++k) back.push_back({HandStep::kWheelUp, {}});
    EXPECT_TRUE(Play(back, [&] { return parent.changes > 1; }));
    EXPECT_TRUE(RotatedBy(0)) << (down ? "down then up" : "up then down");
    EXPECT_EQ(parent.changes, 2);
    EXPECT_EQ(palette[0].red, AdjustPaletteColour(opened[0], 50, 101).red);
}

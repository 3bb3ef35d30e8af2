// The palette builder under a user's hand, through the X server (the suite holds the pointer
// and the keyboard, so it runs on its own): a marker dragged along the strip, the palette
// rotated by a Shift-drag and by the wheel over the strip; what the palette and its caller
// hold afterwards.
#include "dialogs/palette/ColorPaletteBuild.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "dialogs/common/tests/RealHand.h"
#include "platform/events/EventHandlers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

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

using realhand::Step;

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
        ASSERT_TRUE(realhand::ShowInFront(dialog->GetWindowPtr())) << "the server never showed the dialog";
    }
    void TearDown() override
    {
        realhand::LetGo();
        dialog.reset();
        if (wheelHandler) RemoveEventHandler(wheelHandler);
        if (wheelUPP) DisposeEventHandlerUPP(wheelUPP);
        DisplayApplicationTest::TearDown();
    }
    // Between events the application's idle timer ticks, as the running program's does.
    bool HandOnUntil(const std::function<bool()>& condition, int milliseconds)
    {
        return realhand::HandOnUntil(condition, milliseconds, [this] { app->RespondToIdleTimer(); });
    }
    bool Play(std::vector<Step> steps, const std::function<bool()>& condition)
    {
        return realhand::PlayThenWait(std::move(steps), condition, [this] { app->RespondToIdleTimer(); });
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
    std::vector<Step> steps = {{Step::kMove, Below(from, -3)}, {Step::kMove, from}, {Step::kPress, {}}};
    for (int rows = 5; rows <= 40; rows += 5) steps.push_back({Step::kMove, Below(from, rows)});
    steps.push_back({Step::kMove, Below(from, 40)});
    steps.push_back({Step::kRelease, {}});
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
    std::vector<Step> steps = {{Step::kMove, from}, {Step::kShiftDown, {}}, {Step::kPress, {}}};
    for (int rows = 3; rows <= 12; rows += 3) steps.push_back({Step::kMove, Below(from, rows)});
    steps.push_back({Step::kMove, Below(from, 12)});
    steps.push_back({Step::kRelease, {}});
    steps.push_back({Step::kShiftUp, {}});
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
    std::vector<Step> steps = {{Step::kMove, Below(over, -2)}, {Step::kMove, over}};
    for (int k = 0; k < 3; ++k) steps.push_back({Step::kWheelDown, {}});
    EXPECT_TRUE(Play(steps, [&] { return parent.changes > 0; }));
    EXPECT_TRUE(RotatedBy(3) || RotatedBy(-3)) << "three steps of one entry";
    const bool down = RotatedBy(3);
    EXPECT_EQ(parent.changes, 1);
    // Back up by the same three steps: the opening order again.
    std::vector<Step> back;
    for (int k = 0; k < 3; ++k) back.push_back({Step::kWheelUp, {}});
    EXPECT_TRUE(Play(back, [&] { return parent.changes > 1; }));
    EXPECT_TRUE(RotatedBy(0)) << (down ? "down then up" : "up then down");
    EXPECT_EQ(parent.changes, 2);
    EXPECT_EQ(palette[0].red, AdjustPaletteColour(opened[0], 50, 101).red);
}

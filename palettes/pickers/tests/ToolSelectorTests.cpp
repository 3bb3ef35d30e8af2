// The viewer's tool selectors headless on the fake clock: the variant they open with, which
// clicks end them and with what, and what the release, keys and the wheel leave alone.
#include "palettes/pickers/ToolSelectors.h"

#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/core/System.h"
#include "platform/events/Timers.h"
#include "platform/testing/ScopedResourceFolder.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/GuardedModalLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The tests post their events into the queue first and run the modal loop afterwards, so a
// selector reads them in posting order without real input or real time passing.
class ToolSelectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The display flag outlives a test, so it is remembered here and put back in TearDown.
        // Without that, tests running later in the same process would stay headless.
        hadDisplay_ = PlatformHasDisplay();
        PlatformSetHasDisplay(0);
        ResetPlatformForTest();
        UseFakeClock(0);
        resources_ = std::make_unique<ScopedResourceFolder>(
            "/tmp/quorel-selectors-XXXXXX", "selectors.rsrc",
            "window 500 class plain \"Picker\" rect 0 0 100 100 hidden\ncontrol 144 bevel rect 0 0 28 28\n");
        ASSERT_TRUE(CreateTheGlobalFlagRecords());
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    }
    void TearDown() override
    {
        // Teardown runs against the order of SetUp: the application object goes while the resource
        // folder and the platform state it was created on still exist.
        DisposeTheHeadlessApplicationObject();
        resources_.reset();
        ResetPlatformForTest();
        PlatformSetHasDisplay(hadDisplay_);
    }
    // Runs the loop; a press on the desktop after 10 seconds ends a selector that stayed open.
    static bool Run(BaseWindow* selector) { return RunTheModalLoopGuarded(selector, 10.0); }
    // Buttons are 28 wide, start at 4 and repeat every 32, so the first centre is 4 + 14 = 18.
    // Point takes the vertical value first: k = 1 gives v 18, h 50.
    static Point ButtonCentre(int k) { return Point{18, static_cast<int16_t>(18 + 32 * k)}; }
    static void Click(BaseWindow* w, Point local)
    {
        PostMouseDown(w->GetWindowPtr(), local, 0);
        PostMouseUp(w->GetWindowPtr(), local, 0);
    }
    const Point where{300, 400};
    std::unique_ptr<ScopedResourceFolder> resources_;
    int hadDisplay_ = 0;
};

TEST_F(ToolSelectorTest, EachSelectorOpensWithItsButtonsAndTheVariantPressed)
{
    struct Case {
        const char* what;
        std::unique_ptr<ViewerToolSelector> selector;
        int status, buttons, width, pressed;
    };
    // Starting values differ on purpose. Text starts at 2 although it has buttons 0 and 1 alone,
    // and is expected to fall back to button 0.
    int text = 2, zoom = 0, shape = 1, line = 1, label = 0;
    Case cases[] = {
        {"text opened with 2", std::make_unique<TextToolSelector>(where, &text), 0, 2, 68, 0},
        {"zoom without Z zoom", std::make_unique<ZoomToolSelector>(where, &zoom, 0, 1), 0, 3, 100, 2},
        {"shape", std::make_unique<ShapeToolSelector>(where, &shape), 0, 3, 100, 1},
        {"line", std::make_unique<LineToolSelector>(where, &line), 0, 2, 68, 1},
        {"label", std::make_unique<LabelColorOrConnectionTypeSelector>(where, &label), 0, 2, 68, 0},
    };
    // This copy has to come after the cases are built: it then holds what the constructors wrote
    // back, which must be 1 whatever the starting value was.
    const int statuses[] = {text, zoom, shape, line, label};
    for (size_t i = 0; i < std::size(cases); ++i) {
        Case& c = cases[i];
        SCOPED_TRACE(c.what);
        EXPECT_EQ(statuses[i], 1);
        ASSERT_EQ(c.selector->GetButtonCount(), c.buttons);
        Rect port{};
        GetPortBounds(c.selector->GetBaseWindowPort(), &port);
        // The width is 4 plus 32 per button: 68 for two buttons and 100 for three. The height of
        // 36 is a 28 high button with 4 above and below.
        EXPECT_EQ(port.right - port.left, c.width);
        EXPECT_EQ(port.bottom - port.top, 36);
        EXPECT_EQ(c.selector->WhichButtonIsSelected(), c.pressed);
        for (int k = 0; k < c.buttons; ++k) {
            EXPECT_EQ(GetControl32BitValue(c.selector->GetButton(k)), k == c.pressed ? 1 : 0) << k;
            Rect r{};
            GetControlBounds(c.selector->GetButton(k), &r);
            EXPECT_EQ(r.left, 4 + 32 * k);
            EXPECT_EQ(r.top, 4);
        }
        EXPECT_EQ(c.selector->GetWindowType(), kWindowTypePicker);
        SetPort(c.selector->GetBaseWindowPort());
        c.selector->Draw();
        const std::string name = "tool_selector_" + std::to_string(i) + ".png";
        EXPECT_EQ(SnapshotWindowToPNG(c.selector->GetWindowPtr(), name.c_str()), 1);
    }
    // Only the zooms the chart cannot do are disabled.
    ZoomToolSelector* zoomSelector = static_cast<ZoomToolSelector*>(cases[1].selector.get());
    EXPECT_FALSE(IsControlEnabled(zoomSelector->GetButton(0)));
    EXPECT_TRUE(IsControlEnabled(zoomSelector->GetButton(1)));
}

TEST_F(ToolSelectorTest, OnlyAClickEndsASelectorAndOnlyAButtonChangesTheVariant)
{
    // Flagged events are queued or sent ahead of the deciding click. Had one of them ended the
    // selector, the result would still be the opening variant 2 instead of the clicked 1. In the
    // background case, v 34 lies below the buttons, which end at 4 + 28 = 32, but inside the 36
    // high window.
    struct Case {
        const char* what;
        bool release, escape, wheel, disabledFirst;
        Point click;
        int expected;
    } cases[] = {
        {"a click on a button picks it", false, false, false, false, ButtonCentre(1), 1},
        {"the opening press's release keeps it open", true, false, false, false, ButtonCentre(1), 1},
        {"Escape does nothing", false, true, false, false, ButtonCentre(1), 1},
        {"the wheel does nothing", false, false, true, false, ButtonCentre(1), 1},
        {"a disabled zoom is ignored", false, false, false, true, ButtonCentre(1), 1},
        {"the background returns the initial variant", false, false, false, false, Point{34, 80}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int status = 2;
        ZoomToolSelector selector(where, &status, 0, 1);
        ASSERT_EQ(status, 1);
        if (c.release) PostMouseUp(selector.GetWindowPtr(), ButtonCentre(1), 0);
        if (c.escape) PostKey(kVK_Escape, kEscapeCharCode, 0);
        // The wheel handler is called directly, before the loop starts, so the click that follows
        // shows whether the call changed or closed anything.
        if (c.wheel) selector.HandleMouseWheelAxisY(0, 0, 0, 0, 3);
        if (c.disabledFirst) Click(&selector, ButtonCentre(0));
        Click(&selector, c.click);
        ASSERT_TRUE(Run(&selector));
        EXPECT_EQ(selector.WhichButtonIsSelected(), c.expected);
    }
}

// A press elsewhere on the screen ends a selector as it is.
TEST_F(ToolSelectorTest, APressOutsideReturnsTheVariantItOpenedWith)
{
    int status = 1;
    ShapeToolSelector selector(where, &status);
    // A raw record is posted because PostMouseDown is given a window and a point local to it,
    // while this press has to land outside. No release follows, so the press alone must end the
    // selector.
    EventRecord press{};
    press.what = mouseDown;
    press.where = Point{50, 50};
    PostEventRecord(press);
    ASSERT_TRUE(Run(&selector));
    EXPECT_EQ(selector.WhichButtonIsSelected(), 1);
}

} // namespace

// The tracked header buttons with injected pointer paths on the fake clock: which presses
// count, the drag across the band of row and column buttons, and the font left behind.
#include "app/window/testing/ApplicationTest.h"

#include "platform/core/Geometry.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TrackedHeaderButtonTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        UseFakeClock(0);
        Rect content{100, 100, 300, 400};
        ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &content, &window), noErr);
        SetPort(GetWindowPort(window));
    }
    void TearDown() override
    {
        if (window) DisposeWindow(window);
        DisplayApplicationTest::TearDown();
    }
    // Plays the path with the press at its first point taken from the queue, as the
    // window's click handler would have.
    void Press(const std::vector<Point>& path)
    {
        ScriptPointerPath(window, path, 0, 1);
        EventRecord e;
        ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    }
    WindowRef window = nullptr;
};

// The button lies at {20, 20, 36, 80}; points are {v, h}.
const Rect kButton{20, 20, 36, 80};

enum Which { kPush, kRow, kColumn, kThemed, kName };

struct Case {
    const char* what;
    Which which;
    std::vector<Point> path;   // empty: a click already released at (28, 50)
    Point start;
    int expected;
};

TEST_F(TrackedHeaderButtonTest, PressesCountAsTheirPathsSay)
{
    const Case cases[] = {
        {"released inside", kPush, {}, {28, 50}, 1},
        {"released outside", kPush, {}, {60, 50}, 0},
        {"number released inside", kRow, {}, {28, 50}, 1},
        {"number released outside", kColumn, {}, {28, 95}, 0},
        {"themed released inside", kThemed, {}, {28, 50}, 1},
        {"out and back in", kPush, {{28, 50}, {60, 50}, {28, 52}, {28, 52}}, {28, 50}, 1},
        {"out and released outside", kPush, {{28, 50}, {60, 50}, {60, 50}}, {28, 50}, 0},
        {"row button dragged down its band", kRow, {{28, 50}, {45, 50}, {90, 50}, {90, 200}}, {28, 50}, 1},
        {"row button dragged sideways", kRow, {{28, 50}, {28, 120}, {28, 130}}, {28, 50}, 0},
        {"column button dragged sideways", kColumn, {{28, 50}, {28, 120}, {28, 130}}, {28, 50}, 1},
        {"column button dragged down", kColumn, {{28, 50}, {60, 50}, {60, 52}}, {28, 50}, 0},
        {"themed toggle out and back", kThemed, {{28, 50}, {60, 50}, {29, 50}, {29, 50}}, {28, 50}, 1},
        {"themed toggle released outside", kThemed, {{28, 50}, {60, 50}, {60, 50}}, {28, 50}, 0},
        {"name icon released inside", kName, {{28, 50}, {29, 51}, {29, 51}}, {28, 50}, 1},
        {"name icon out and released outside", kName, {{28, 50}, {80, 51}, {80, 51}}, {28, 50}, 0},
        {"name icon already released", kName, {}, {28, 50}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetEventQueueForTesting();
        if (c.path.empty()) {
            PostMouseDown(window, c.start, 0);
            PostMouseUp(window, c.start, 0);
            EventRecord e;
            ASSERT_TRUE(GetNextEvent(mDownMask, &e));
        } else {
            Press(c.path);
        }
        Rect button{20, 20, 36, 80};
        int got = -1;
        switch (c.which) {
        case kPush: got = app->TriggerButtonClicked(c.start, &button); break;
        case kRow: got = app->TriggerWithRightIntButtonClickedCont(c.start, &button, 12, 1, 1); break;
        case kColumn: got = app->TriggerWithCenteredIntButtonClickedCont(c.start, &button, 3, 0, 0); break;
        case kThemed: got = app->ActivePassiveButtonClicked(c.start, &button, 1, 2); break;
        case kName: got = app->NameOnOffButtonClicked(c.start, &button, 1); break;
        }
        EXPECT_EQ(got, c.expected);
        EXPECT_TRUE(EqualRect(&button, &kButton));
        EXPECT_FALSE(IsMouseTrackingActive());
    }
}

TEST_F(TrackedHeaderButtonTest, NumberButtonsLeaveTheSmallSystemFontOnEveryExit)
{
    auto smallSystemAscent = [] {
        Str255 name;
        int16_t size = 0;
        Style face = 0;
        GetThemeFont(kThemeSmallSystemFont, 0, name, &size, &face);
        int16_t family = 0;
        GetFNum(name, &family);
        TextFont(family);
        TextSize(size);
        TextFace(face);
        FontInfo info;
        GetFontInfo(&info);
        return info.ascent;
    };
    const int16_t expected = smallSystemAscent();
    Rect button{20, 20, 36, 80};
    for (Point start : {Point{28, 50}, Point{90, 50}}) {
        TextSize(40);
        ResetEventQueueForTesting();
        PostMouseDown(window, start, 0);
        PostMouseUp(window, start, 0);
        EventRecord e;
        ASSERT_TRUE(GetNextEvent(mDownMask, &e));
        app->TriggerWithRightIntButtonClickedCont(start, &button, 7, 1, 0);
        FontInfo info;
        GetFontInfo(&info);
        EXPECT_EQ(info.ascent, expected);
    }
}

} // namespace

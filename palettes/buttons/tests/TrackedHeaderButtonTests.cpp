// The tracked header buttons with injected pointer paths on the fake clock: which presses
// count, the drag across the band of row and column buttons, where the numbers are drawn,
// and the font left behind.
#include "app/application/GlobalApplicationClass.h"
#include "app/window/testing/ApplicationTest.h"

#include "platform/core/Geometry.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Plays presses on the tracked header buttons and checks the answer, 1 for a press that counts and
// 0 for one that does not. Each test queues a press for the fixture's window, takes the mouse-down
// off the queue as a click handler would, and then calls the button's method, which finds the rest
// of the movement or the release still waiting. The font and drawing tests then look at the state
// of the port, which SetUp makes current and the methods draw in.
class TrackedHeaderButtonTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        // A skip inside the base SetUp returns only from that function, so it is asked about again
        // before a window is made.
        if (IsSkipped()) return;
        UseFakeClock(0);
        Rect content{100, 100, 300, 400};
        ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &content, &window), noErr);
        SetPort(GetWindowPort(window));
    }
    void TearDown() override
    {
        // TearDown runs even when SetUp skipped or failed, and the window is still null then.
        if (window) DisposeWindow(window);
        DisplayApplicationTest::TearDown();
    }
    // Plays the path with the press at its first point taken from the queue, as the
    // window's click handler would have.
    void Press(const std::vector<Point>& path)
    {
        ScriptPointerPath(window, path, 0, 1);
        EventRecord e;
        // A failed assertion here leaves only this helper; the calling test goes on.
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
    // The button covers v 20 to 36 and h 20 to 80, so (60, 50) is below it and (28, 95) to its
    // right. A row button still counts when the pointer goes down to v 90 and then across to h
    // 200, but not when it leaves sideways; a column button is the reverse.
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
        {"name icon already released", kName, {}, {28, 50}, 1},
        {"name icon already released outside", kName, {}, {60, 50}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Events left over from the case before would otherwise be taken as this one's press or
        // release.
        ResetEventQueueForTesting();
        if (c.path.empty()) {
            // Both events are queued before the method is called, so the button is already up when
            // tracking begins and the start point alone decides.
            PostMouseDown(window, c.start, 0);
            PostMouseUp(window, c.start, 0);
            EventRecord e;
            ASSERT_TRUE(GetNextEvent(mDownMask, &e));
        } else {
            Press(c.path);
        }
        Rect button{20, 20, 36, 80};
        // Neither expected answer is -1, so a case that reached no method would fail.
        int got = -1;
        switch (c.which) {
        case kPush: got = app->TriggerButtonClicked(c.start, &button); break;
        case kRow: got = app->TriggerWithRightIntButtonClickedCont(c.start, &button, 12, 1, 1); break;
        case kColumn: got = app->TriggerWithCenteredIntButtonClickedCont(c.start, &button, 3, 0, 0); break;
        case kThemed: got = app->ActivePassiveButtonClicked(c.start, &button, 1, 2); break;
        case kName: got = TheGlobalApplicationClass->NameOnOffButtonClicked(c.start, &button, 1); break;
        }
        EXPECT_EQ(got, c.expected);
        // The method gets the rectangle by pointer and has to leave it as it was.
        EXPECT_TRUE(EqualRect(&button, &kButton));
        EXPECT_FALSE(IsMouseTrackingActive());
    }
}

TEST_F(TrackedHeaderButtonTest, NumberButtonsLeaveTheSmallSystemFontOnEveryExit)
{
    // Sets the port to the small system font and measures it, so the port keeps that font after
    // the call.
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
    // The second point, at v 90, lies below the button and takes the exit of a press that does not
    // count.
    for (Point start : {Point{28, 50}, Point{90, 50}}) {
        // A size this far from the small system font gives another ascent, so a method that left
        // the font alone would be noticed.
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

// Row numbers sit 4 pixels inside the button's right edge, column numbers in its middle.
TEST_F(TrackedHeaderButtonTest, RowNumbersAreDrawnRightAndColumnNumbersCentred)
{
    // The columns of the button holding the number's dark pixels: first and last.
    auto inkColumns = [this](const Rect& button) {
        // The outermost pixels are left out so that the frame is not taken for ink. Both ends stay
        // -1 when nothing dark is found.
        int first = -1, last = -1;
        for (int h = button.left + 1; h < button.right - 1; ++h)
            for (int v = button.top + 1; v < button.bottom - 1; ++v) {
                const uint32_t argb = ProbePortPixel(GetWindowPort(window), h, v);
                // A pixel is dark only when its strongest channel is: 0x800000 has 128 there and
                // is not ink.
                const int brightest = std::max({(argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF});
                if (brightest < 90) {
                    if (first < 0) first = h;
                    last = h;
                    break;
                }
            }
        return std::pair<int, int>{first, last};
    };
    const Point inside{28, 60};
    struct Placement {
        const char* what;
        bool row;
    } placements[] = {{"row number", true}, {"column number", false}};
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.what);
        Rect button{20, 20, 36, 120};
        ResetEventQueueForTesting();
        PostMouseDown(window, inside, 0);
        PostMouseUp(window, inside, 0);
        EventRecord e;
        ASSERT_TRUE(GetNextEvent(mDownMask, &e));
        ASSERT_EQ(p.row ? app->TriggerWithRightIntButtonClickedCont(inside, &button, 88, 1, 0)
                        : app->TriggerWithCenteredIntButtonClickedCont(inside, &button, 88, 0, 0),
                  1);
        const auto [first, last] = inkColumns(button);
        ASSERT_GE(first, 0) << "the number is drawn";
        // The ink must span at least six columns.
        EXPECT_GT(last - first, 4) << "two digits";
        if (p.row) {
            // With the right edge at 120 the last dark column must fall between 113 and 116.
            EXPECT_LE(last, button.right - 4);
            EXPECT_GE(last, button.right - 7);
        } else {
            // The middle is (20 + 120) / 2 = 70, so the ink may be centred anywhere from 68 to 72.
            EXPECT_NEAR((first + last) / 2.0, (button.left + button.right) / 2.0, 2.0);
        }
    }
}

} // namespace

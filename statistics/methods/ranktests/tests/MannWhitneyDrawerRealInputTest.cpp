// The Mann-Whitney test reached as a user reaches it, through the X server's own pointer:
// with the drawer open, the "Non-parametric Tests" category opened by its triangle, the
// method's row, one variable in each browser and Compute, each a real press and release; the viewer's queue then holds the test's table with R's U, z and p. Every
// step waits for what its click should bring, never for a set time. The suite moves the
// server's pointer, so it runs on its own.
#include "statistics/methods/ranktests/RankTestMethods.h"

#include "app/loop/EventLoop.h"
#include "app/window/testing/ApplicationTest.h"
#include "foundation/collections/NamedObjectList.h"
#include "platform/controls/Controls.h"
#include "platform/core/Memory.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "statistics/framework/palette/MethodStatDrawer.h"
#include "statistics/framework/palette/StatisticsPaletteWindow.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"
#include "statistics/framework/testing/StatisticsTestViews.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/common/tests/WindowsOnceDrawn.h"
#include "statistics/methods/ranktests/tests/oracle/AnalyserRankTests.inc"
#include "tests/support/XTestPointer.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The viewer shows the palette's data view, so the palette's clicks act on it.
class DrawerClickViewer : public RecordingStatisticsViewer {
public:
    BXVirtualDataBase* GetVirtualDataBase() override { return view; }
    BXVirtualDataBase* view = nullptr;
};

// Runs the application's loop, through which real input reaches the windows, until the
// condition holds, for at most three seconds.
bool PumpUntilItHolds(const std::function<bool()>& condition)
{
    return PumpUntil(
        [](void* c) {
            EventRecord event = {};
            while (WaitNextEvent(everyEvent, &event, 0, nullptr)) DispatchMainLoopEvent(&event);
            return (*static_cast<const std::function<bool()>*>(c))();
        },
        const_cast<std::function<bool()>*>(&condition), 3000);
}

// A press and release at a global point: the server moves its pointer there first, so
// the press lands on whatever it shows at that point.
void ClickThroughTheServerAt(int h, int v)
{
    xtestpointer::MoveTo(h, v);
    xtestpointer::Button(1, true);
    xtestpointer::Button(1, false);
}

// The global point of a window-local one.
Point GlobalPointOf(WindowRef window, int h, int v)
{
    Rect content = {};
    GetWindowBounds(window, kWindowContentRgn, &content);
    return Point{static_cast<short>(content.top + v), static_cast<short>(content.left + h)};
}

void ClickTheControl(WindowRef window, ControlRef control)
{
    Rect bounds = {};
    GetControlBounds(control, &bounds);
    const Point p = GlobalPointOf(window, (bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
    ClickThroughTheServerAt(p.h, p.v);
}

// The row's place in its list, window-local; false while the list has not laid it out.
bool RowBounds(ControlRef list, DataBrowserItemID row, Rect* bounds)
{
    return GetDataBrowserItemPartBounds(list, row, kDataBrowserItemNoProperty, kDataBrowserPropertyEnclosingPart,
                                        bounds) == noErr &&
           bounds->bottom > bounds->top;
}

// A click on a row: on its text, or on the disclosure triangle at its left end (rows at the
// top level only).
bool ClickTheRow(WindowRef window, ControlRef list, DataBrowserItemID row, bool triangle)
{
    Rect bounds = {};
    if (!RowBounds(list, row, &bounds)) return false;
    const Point p = GlobalPointOf(window, bounds.left + (triangle ? 8 : 60), (bounds.top + bounds.bottom) / 2);
    ClickThroughTheServerAt(p.h, p.v);
    return true;
}

std::vector<DataBrowserItemID> RowsUnder(ControlRef list, DataBrowserItemID container)
{
    Handle h = NewHandle(0);
    GetDataBrowserItems(list, container, false, kDataBrowserItemAnyState, h);
    std::vector<DataBrowserItemID> rows(static_cast<size_t>(GetHandleSize(h)) / sizeof(DataBrowserItemID));
    if (!rows.empty()) std::copy_n(reinterpret_cast<DataBrowserItemID*>(*h), rows.size(), rows.begin());
    DisposeHandle(h);
    return rows;
}

DataBrowserItemID RowNamed(ControlRef list, DataBrowserItemID container, const std::string& name)
{
    for (DataBrowserItemID row : RowsUnder(list, container))
        if (PlatformDataBrowserCellText(list, row, 'Meth') == name) return row;
    return 0;
}

class MannWhitneyDrawerRealInputTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        if (!xtestpointer::Available()) GTEST_SKIP() << "no XTEST";
        UseRealClock();
        view = sheets->AddWorksheet("MW", {AnalyserColumn("Before", kMannWhitneyX),
                                           AnalyserColumn("After", kMannWhitneyY)});
        ASSERT_NE(view, nullptr);
        viewer.view = view;
        int ok = 0;
        char name[] = "Statistics of MW";
        palette = std::make_unique<NewStatisticsPaletteWindow>(name, &viewer, view, &ok);
        ASSERT_EQ(ok, 1);
    }
    void TearDown() override
    {
        palette.reset();
        sheets.reset();   // before the application object, with which they are registered
        DisplayApplicationTest::TearDown();
    }

    std::unique_ptr<StatisticsTestViews> sheets = std::make_unique<StatisticsTestViews>();
    BXVirtualDataBase* view = nullptr;
    DrawerClickViewer viewer;
    std::unique_ptr<NewStatisticsPaletteWindow> palette;
};

TEST_F(MannWhitneyDrawerRealInputTest, ClicksInTheDrawerAndPaletteComputeTheTestIntoTheViewersQueue)
{
    WindowRef window = palette->GetWindowPtr();
    MoveWindow(window, 40, 60, true);
    ASSERT_TRUE(PumpUntilItHolds([&] { return gtk_widget_get_mapped(GetWindowControlLayer(window)) != 0; }));

    // The drawer opens as a press on its icon opens it.
    MethodStatDrawerWindow* drawer = palette->GetDrawer();
    ASSERT_NE(drawer, nullptr);
    WindowRef drawerWindow = drawer->GetWindowPtr();
    palette->NewHandleClick(palette->drawerIcon);
    ASSERT_TRUE(PumpUntilItHolds([&] {
        return GetDrawerState(drawerWindow) == kWindowDrawerOpen &&
               gtk_widget_get_mapped(GetWindowControlLayer(drawerWindow)) != 0;
    })) << "the drawer opened";

    // The category's triangle shows its methods; the method's row installs the method.
    ControlRef list = drawer->methodList;
    const DataBrowserItemID category = RowNamed(list, kDataBrowserNoItem, "Non-parametric Tests");
    ASSERT_NE(category, 0u);
    Rect place = {};
    ASSERT_TRUE(PumpUntilItHolds([&] { return RowBounds(list, category, &place); }));
    ASSERT_TRUE(ClickTheRow(drawerWindow, list, category, true));
    const std::string name = "Mann-Whitney U-test (worksheet layout II)";
    DataBrowserItemID row = 0;
    ASSERT_TRUE(PumpUntilItHolds([&] { return (row = RowNamed(list, category, name)) != 0; }))
        << "the triangle opened the category";
    // The category's rows run on below the list's end: the list scrolls to the method, as
    // the user would, before the click.
    Rect frame = {};
    GetControlBounds(list, &frame);
    RevealDataBrowserItem(list, row, 'Meth', kDataBrowserRevealOnly);
    ASSERT_TRUE(PumpUntilItHolds([&] {
        return RowBounds(list, row, &place) && place.top >= frame.top && place.bottom <= frame.bottom;
    })) << "the list scrolled to the method";
    ASSERT_TRUE(ClickTheRow(drawerWindow, list, row, false));
    ASSERT_TRUE(PumpUntilItHolds([&] {
        StatisticsBaseClass* shown = palette->GetPointerToTheCurrentStatisticsMethod();
        return shown && shown->GetPointerToYourMethodName() == name && !palette->IsAnimating() &&
               palette->browserControls.size() == 2 && !palette->buttonControls.empty();
    })) << "the row installed the method";

    // "Before" in the first browser, "After" in the second: Compute becomes enabled.
    ControlRef compute = palette->buttonControls[0][0];
    EXPECT_FALSE(IsControlEnabled(compute));
    for (int b = 0; b < 2; ++b) {
        ControlRef browser = palette->browserControls[static_cast<size_t>(b)];
        const auto item = static_cast<DataBrowserItemID>(b + 1);
        ASSERT_TRUE(PumpUntilItHolds([&] { return RowBounds(browser, item, &place); }));
        ASSERT_TRUE(ClickTheRow(window, browser, item, false));
        ASSERT_TRUE(PumpUntilItHolds([&] { return IsDataBrowserItemSelected(browser, item) != 0; })) << b;
    }
    ASSERT_TRUE(PumpUntilItHolds([&] { return IsControlEnabled(compute) != 0; }));
    EXPECT_EQ(analyserpictures::SaveWindowsOnceDrawnToPNG({window, drawerWindow},
                                                          ReviewPicturePath("statistics_drawer_mann_whitney.png").c_str()),
              1);

    ClickTheControl(window, compute);
    ASSERT_TRUE(PumpUntilItHolds([&] { return !viewer.tables.empty(); })) << palette->ResultsText();
    ASSERT_EQ(viewer.tables.size(), 1u);
    BXTableObjects* table = viewer.tables[0];
    auto cell = [&](long column, long r) {
        const char* text = table->GetPointerToCellContent(column, r);
        return std::string(text ? text : "");
    };
    char z[32];
    std::snprintf(z, sizeof z, "%g", kMannWhitneyExpected[1]);
    EXPECT_EQ(cell(1, 2), "Before");
    EXPECT_EQ(cell(1, 3), "After");
    EXPECT_EQ(cell(1, 5), "55");   // U
    EXPECT_EQ(cell(0, 16), "z:");
    EXPECT_EQ(cell(1, 16), z);
    EXPECT_EQ(cell(1, 17), "0.088");   // two-tailed p, R: 0.0877
}

}  // namespace

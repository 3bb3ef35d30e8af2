// The Mann-Whitney test reached as a user reaches it, through the X server's own pointer:
// with the drawer open, the "Non-parametric Tests" category opened by its triangle, the
// method's row, one variable in each browser and Compute, each a real press and release; the viewer's queue then holds the test's table with R's U, z and p. The
// unpaired t-test and the linear regression (its chart request and equation table) the same way, and the
// one-way analysis of variance with Tukey's box clicked and its level typed with real keys. Every
// step waits for what its click should bring, never for a set time. The suite moves the
// server's pointer, so it runs on its own.
#include "app/loop/EventLoop.h"
#include "app/window/testing/ApplicationTest.h"
#include "foundation/collections/NamedObjectList.h"
#include "numerics/fit/CurveFitParameters.h"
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
#include "statistics/methods/regression/tests/oracle/AnalyserModels.inc"
#include "statistics/methods/ttests/tests/oracle/AnalyserTTests.inc"
#include "tests/support/XTestPointer.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The viewer shows the palette's data view, so the palette's clicks act on it.
using DrawerClickViewer = ChosenViewStatisticsViewer;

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

// The global point of a window-local one, where the server shows the window: a window
// manager may still be placing it (the drawer beside its palette) when the model already
// stands where it was asked to go.
Point GlobalPointOf(WindowRef window, int h, int v)
{
    GtkWidget* layer = GetWindowControlLayer(window);
    GtkWidget* top = layer ? gtk_widget_get_toplevel(layer) : nullptr;
    GdkWindow* shown = top ? gtk_widget_get_window(top) : nullptr;
    int x = 0, y = 0, dx = 0, dy = 0;
    if (shown && gtk_widget_translate_coordinates(layer, top, 0, 0, &dx, &dy)) {
        gdk_window_get_origin(shown, &x, &y);
        return Point{static_cast<short>(y + dy + v), static_cast<short>(x + dx + h)};
    }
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

// Scrolls the list, as the user would, until the row lies wholly inside it and has kept
// its place for a few turns of the loop: the list lays newly opened rows out in steps, and
// a row's place may still move while it does.
bool ScrollToTheRow(ControlRef list, DataBrowserItemID row)
{
    Rect frame = {}, place = {}, last = {};
    GetControlBounds(list, &frame);
    RevealDataBrowserItem(list, row, 'Meth', kDataBrowserRevealOnly);
    int unchanged = 0;
    return PumpUntilItHolds([&] {
        if (!RowBounds(list, row, &place) || place.top < frame.top || place.bottom > frame.bottom) {
            unchanged = 0;
            return false;
        }
        unchanged = place.top == last.top && place.bottom == last.bottom ? unchanged + 1 : 0;
        last = place;
        return unchanged >= 10;
    });
}

// A sample as a column of 15 cells, the rest empty (NaN), so that columns of one worksheet
// share a length.
struct Padded15 {
    double values[15];
};
template <size_t N>
Padded15 PaddedTo15(const double (&values)[N])
{
    static_assert(N <= 15);
    Padded15 out;
    for (size_t i = 0; i < 15; ++i) out.values[i] = i < N ? values[i] : __builtin_nan("");
    return out;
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

// Three groups of five for the one-way analysis: A = 1 … 5, B = A + 2.5, C = A + 1.25. R's
// aov and TukeyHSD: SS 15.625 and 30 on 2 and 12 df, F 3.125, p 0.0808; B against A
// q = 3.536 with p 0.0670 (significant at 0.10, not at 0.05), C against A and B p 0.448.
constexpr double kAnovaScores[15] = {1, 2, 3, 4, 5, 3.5, 4.5, 5.5, 6.5, 7.5, 2.25, 3.25, 4.25, 5.25, 6.25};
const HeadlessColumn kAnovaGroups{"Group", kBXSubText, {"A", "A", "A", "A", "A", "B", "B", "B", "B", "B", "C", "C", "C", "C", "C"}};

class AnalyserDrawerRealInputTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        if (!xtestpointer::Available()) GTEST_SKIP() << "no XTEST";
        UseRealClock();
        view = sheets->AddWorksheet("Tests", {AnalyserColumn("Before", kMannWhitneyX),
                                              AnalyserColumn("After", kMannWhitneyY),
                                              AnalyserColumn("X", PaddedTo15(kTTestUnpairedX).values),
                                              AnalyserColumn("Y", PaddedTo15(kTTestUnpairedY).values),
                                              AnalyserColumn("MX", PaddedTo15(kModelX).values),
                                              AnalyserColumn("MY", PaddedTo15(kModelY).values),
                                              AnalyserColumn("Score", kAnovaScores), kAnovaGroups});
        ASSERT_NE(view, nullptr);
        viewer.view = view;
        int ok = 0;
        char name[] = "Statistics of Tests";
        palette = std::make_unique<NewStatisticsPaletteWindow>(name, &viewer, view, &ok);
        ASSERT_EQ(ok, 1);
    }
    void TearDown() override
    {
        palette.reset();
        sheets.reset();   // before the application object, with which they are registered
        DisplayApplicationTest::TearDown();
    }

    void ChooseAndCompute(const char* category, const std::string& name, DataBrowserItemID first,
                          DataBrowserItemID second, const char* picture, BXTableObjects** table, size_t tables = 1,
                          const std::function<void()>& beforeCompute = {});

    std::unique_ptr<StatisticsTestViews> sheets = std::make_unique<StatisticsTestViews>();
    BXVirtualDataBase* view = nullptr;
    DrawerClickViewer viewer;
    std::unique_ptr<NewStatisticsPaletteWindow> palette;
};

// Opens the drawer, opens the category by its triangle, chooses the method's row, picks
// variable rows `first` and `second` in the two browsers and presses Compute, each through
// the server's pointer; the last of the `tables` queued tables goes to *table.
void AnalyserDrawerRealInputTest::ChooseAndCompute(const char* categoryName, const std::string& name,
                                                   DataBrowserItemID first, DataBrowserItemID second,
                                                   const char* picture, BXTableObjects** table, size_t tables,
                                                   const std::function<void()>& beforeCompute)
{
    *table = nullptr;
    WindowRef window = palette->GetWindowPtr();
    MoveWindow(window, 40, 40, true);
    // Tall enough for the drawer's list to show an opened category without scrolling.
    Rect bounds = {};
    GetWindowBounds(window, kWindowContentRgn, &bounds);
    SizeWindow(window, (short)(bounds.right - bounds.left), 1100, true);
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
    const DataBrowserItemID category = RowNamed(list, kDataBrowserNoItem, categoryName);
    ASSERT_NE(category, 0u);
    ASSERT_TRUE(ScrollToTheRow(list, category)) << "the list shows the category";
    ASSERT_TRUE(ClickTheRow(drawerWindow, list, category, true));
    DataBrowserItemID row = 0;
    ASSERT_TRUE(PumpUntilItHolds([&] { return (row = RowNamed(list, category, name)) != 0; }))
        << "the triangle opened the category";
    ASSERT_TRUE(ScrollToTheRow(list, row)) << "the list shows the method";
    ASSERT_TRUE(ClickTheRow(drawerWindow, list, row, false));
    ASSERT_TRUE(PumpUntilItHolds([&] {
        StatisticsBaseClass* shown = palette->GetPointerToTheCurrentStatisticsMethod();
        return shown && shown->GetPointerToYourMethodName() == name && !palette->IsAnimating() &&
               palette->browserControls.size() == 2 && !palette->buttonControls.empty();
    })) << "the row installed the method; shown: "
         << (palette->GetPointerToTheCurrentStatisticsMethod()
                 ? palette->GetPointerToTheCurrentStatisticsMethod()->GetPointerToYourMethodName()
                 : "none")
         << ", row selected " << IsDataBrowserItemSelected(list, row) << ", animating " << palette->IsAnimating();

    // A variable in each browser: Compute becomes enabled.
    ControlRef compute = palette->buttonControls[0][0];
    EXPECT_FALSE(IsControlEnabled(compute));
    const DataBrowserItemID items[2] = {first, second};
    for (int b = 0; b < 2; ++b) {
        ControlRef browser = palette->browserControls[static_cast<size_t>(b)];
        const DataBrowserItemID item = items[b];
        ASSERT_TRUE(ScrollToTheRow(browser, item)) << "the browser shows variable " << item;
        ASSERT_TRUE(ClickTheRow(window, browser, item, false));
        ASSERT_TRUE(PumpUntilItHolds([&] { return IsDataBrowserItemSelected(browser, item) != 0; })) << b;
    }
    ASSERT_TRUE(PumpUntilItHolds([&] { return IsControlEnabled(compute) != 0; }));
    if (beforeCompute) {
        beforeCompute();
        if (testing::Test::HasFatalFailure()) return;
    }
    ClickTheControl(window, compute);
    ASSERT_TRUE(PumpUntilItHolds([&] { return viewer.tables.size() >= tables; })) << palette->ResultsText();
    // The palette as Compute left it, with its drawer.
    EXPECT_EQ(analyserpictures::SaveWindowsOnceDrawnToPNG({window, drawerWindow}, ReviewPicturePath(picture).c_str()),
              1);
    ASSERT_EQ(viewer.tables.size(), tables);
    *table = viewer.tables.back();
}

std::string DrawerCell(BXTableObjects* table, long column, long row)
{
    const char* text = table->GetPointerToCellContent(column, row);
    return text ? text : "";
}

TEST_F(AnalyserDrawerRealInputTest, TheMannWhitneyTestChosenAndComputedByRealClicks)
{
    BXTableObjects* table = nullptr;
    ChooseAndCompute("Non-parametric Tests", "Mann-Whitney U-test (worksheet layout II)", 1, 2,
                     "statistics_drawer_mann_whitney.png", &table);
    ASSERT_NE(table, nullptr);
    char z[32];
    std::snprintf(z, sizeof z, "%g", kMannWhitneyExpected[1]);
    EXPECT_EQ(DrawerCell(table, 1, 2), "Before");
    EXPECT_EQ(DrawerCell(table, 1, 3), "After");
    EXPECT_EQ(DrawerCell(table, 1, 5), "55");   // U
    EXPECT_EQ(DrawerCell(table, 0, 16), "z:");
    EXPECT_EQ(DrawerCell(table, 1, 16), z);
    EXPECT_EQ(DrawerCell(table, 1, 17), "0.088");   // two-tailed p, R: 0.0877
}

TEST_F(AnalyserDrawerRealInputTest, TheUnpairedTTestChosenAndComputedByRealClicks)
{
    BXTableObjects* table = nullptr;
    ChooseAndCompute("t-Tests", "Unpaired samples t-test (worksheet layout II)", 3, 4, "statistics_drawer_t_test.png",
                     &table);
    ASSERT_NE(table, nullptr);
    char t[32];
    std::snprintf(t, sizeof t, "%g", kTTestUnpairedExpected[0]);
    EXPECT_EQ(DrawerCell(table, 0, 0), "Unpaired Samples t-Test");
    EXPECT_EQ(DrawerCell(table, 1, 2), "X");
    EXPECT_EQ(DrawerCell(table, 1, 3), "Y");
    EXPECT_EQ(DrawerCell(table, 1, 5), t);
    EXPECT_EQ(DrawerCell(table, 1, 10), "20");      // df
    EXPECT_EQ(DrawerCell(table, 1, 12), "0.039");   // two-tailed p, scipy: 0.0392
}

TEST_F(AnalyserDrawerRealInputTest, TheLinearRegressionChosenAndComputedByRealClicksAsksForTheFittedScatter)
{
    // "Output:" opens on the chart, so Compute asks the viewer for its scatter with the fit.
    BXTableObjects* table = nullptr;
    ChooseAndCompute("Regression: Analysis of Continuous Data", "Linear, major, reduced major, polynomial, etc.", 5, 6,
                     "statistics_drawer_linear_regression.png", &table, 2);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(DrawerCell(table, 0, 0), "Linear Regression: Y on X");
    EXPECT_EQ(DrawerCell(table, 1, 2), "MX");
    EXPECT_EQ(DrawerCell(table, 1, 3), "MY");
    const std::string line = "f = " + AnalyserG(kYOnX[0]) + "!BX; + " + AnalyserG(kYOnX[1]);
    EXPECT_EQ(DrawerCell(table, 0, 5).rfind(line, 0), 0u) << DrawerCell(table, 0, 5);
    ASSERT_EQ(viewer.charts.size(), 1u);
    const auto& request = viewer.charts[0];
    EXPECT_EQ(request.chartType, bxBinaryScatterID);
    EXPECT_EQ(request.boxes[0], std::vector<long>{4});
    EXPECT_EQ(request.boxes[1], std::vector<long>{5});
    ASSERT_EQ(request.dataKind, 1);
    ASSERT_EQ(request.data.size(), sizeof(Curve_Fit_Parameters));
    Curve_Fit_Parameters fit;
    std::memcpy(&fit, request.data.data(), sizeof fit);
    EXPECT_EQ(fit.curveFitOn, 1);
    EXPECT_EQ(fit.curveKind, 1);
    EXPECT_EQ(fit.linearTrendKind, 0);
}

// Every row of a table below its first `from` rows, cells joined by "|".
std::string RowsBelow(BXTableObjects* table, long from)
{
    const std::string all = ResultTableCellTexts(table);
    size_t at = 0;
    for (long r = 0; r < from && at != std::string::npos; ++r) at = all.find('\n', at) + 1;
    return at == std::string::npos ? "" : all.substr(at);
}

// The level typed with real keys: a click into the field, End, the old text rubbed out and
// the new one typed, each key pressed and released through the server.
void TypeIntoTheField(WindowRef window, ControlRef field, const std::string& text)
{
    ClickTheControl(window, field);
    // Keys go where the focus is, as a user sees the caret in the field before typing: the
    // window manager gives the window the focus a moment after the click, and the click
    // reaches the field through the event loop; keys typed before then went elsewhere.
    GtkWidget* top = gtk_widget_get_toplevel(GetWindowControlLayer(window));
    PumpUntilItHolds([&] {
        ControlRef focused = nullptr;
        GetKeyboardFocus(window, &focused);
        return focused == field && GTK_IS_WINDOW(top) && gtk_window_has_toplevel_focus(GTK_WINDOW(top));
    });
    constexpr unsigned long kEnd = 0xff57, kBackSpace = 0xff08;
    std::vector<unsigned long> keys = {kEnd};
    for (int i = 0; i < 8; ++i) keys.push_back(kBackSpace);
    for (char c : text) keys.push_back(static_cast<unsigned char>(c));   // Latin-1 keysyms are the characters
    for (unsigned long key : keys) {
        xtestpointer::Key(key, true);
        xtestpointer::Key(key, false);
    }
}

TEST_F(AnalyserDrawerRealInputTest, TheOneWayAnovaWithTukeysTestAtATypedLevelByRealClicksAndKeys)
{
    BXTableObjects* tukey = nullptr;
    ChooseAndCompute(
        "ANOVA: Between-Subjects Designs", "One-way between-subjects ANOVA (worksheet layout I)", 7, 8,
        "statistics_drawer_one_way_anova.png", &tukey, 2, [&] {
            WindowRef window = palette->GetWindowPtr();
            ControlRef box = nullptr;
            for (ControlRef b : palette->checkBoxControls) {
                std::string title;
                if (GetControlTitleUTF8(b, &title) && title == "Tukey's HSD") box = b;
            }
            ASSERT_NE(box, nullptr);
            // The fifth column of "Additional Output:" lies within the palette as the method
            // opened it, and the open drawer stands beyond the palette's edge.
            Rect place = {}, content = {}, drawn = {};
            GetControlBounds(box, &place);
            GetWindowBounds(window, kWindowContentRgn, &content);
            GetWindowBounds(palette->GetDrawer()->GetWindowPtr(), kWindowContentRgn, &drawn);
            ASSERT_LE(place.right, content.right - content.left);
            ASSERT_GE(drawn.left, content.right);
            // As the server shows them: the palette as wide, the drawer moved to its edge.
            GtkWidget* drawerWindow = GetWindowGtkWindow(palette->GetDrawer()->GetWindowPtr());
            ASSERT_TRUE(PumpUntilItHolds([&] {
                int x = 0, y = 0;
                GdkWindow* shown = drawerWindow ? gtk_widget_get_window(drawerWindow) : nullptr;
                if (shown) gdk_window_get_origin(shown, &x, &y);
                return gtk_widget_get_allocated_width(GetWindowControlLayer(window)) >= place.right && shown &&
                       x >= content.right;
            })) << "the server shows the palette and its drawer";
            ClickTheControl(window, box);
            ASSERT_TRUE(PumpUntilItHolds([&] { return GetControl32BitValue(box) == 1; })) << "the box ticked";
            ASSERT_FALSE(palette->editControls.empty());
            ControlRef level = palette->editControls[0];
            std::string label;
            GetControlTextUTF8(palette->editLabelControls[0], &label);
            ASSERT_EQ(label, "Multiple Comparisons \xCE\xB1:");
            TypeIntoTheField(window, level, "0.1");
            std::string typed;
            ASSERT_TRUE(PumpUntilItHolds([&] { return GetControlTextUTF8(level, &typed) && typed == "0.1"; }))
                << "the field reads " << typed;
        });
    ASSERT_NE(tukey, nullptr);
    BXTableObjects* anova = viewer.tables[0];
    EXPECT_EQ(RowsBelow(anova, 2), "Between Groups|15.625|2|7.8125|3.125|0.081\n"
                                      "Within Groups (Error)|30|12|2.5||\nTotal|45.625|14|||\n");
    EXPECT_EQ(DrawerCell(tukey, 2, 0), "Tukey's HSD Test");
    // At 0.10 the pair B and A (R: p 0.067) is significant; at the default 0.05 it would not be.
    EXPECT_EQ(PairRowsOf(tukey), "A !Ivs.; B|-2.500|3.536|0.067|Yes\nA !Ivs.; C|-1.250|1.768|0.448|No\n"
                                 "B !Ivs.; C|1.250|1.768|0.448|No\n");
}

}  // namespace

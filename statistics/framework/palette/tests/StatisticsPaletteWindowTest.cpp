// The statistics palette window with its widgets under the virtual X server: creation, a
// method's controls slid in and read back as the user left them, Compute between its
// separator lines, switching away and back, the data view's changes, the results text
// growing at its end, pictures of the palette to look at, and a splitter dragged by the X
// server's own pointer (that suite runs on its own: it holds the pointer).
#include "statistics/framework/palette/StatisticsPaletteWindow.h"

#include "app/main/LaunchScreenshot.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "platform/controls/Controls.h"
#include "platform/controls/TextViewAccess.h"
#include "platform/menus/Menus.h"
#include "platform/scrap/Scrap.h"
#include "platform/windows/Windows.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "statistics/framework/base/StatisticsBaseClass.h"
#include "statistics/framework/palette/MethodStatDrawer.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"
#include "statistics/framework/testing/StatisticsTestViews.h"
#include "worksheet/manipulator/SelectPipelineFileMembersForDataManipulator.h"
#include "tests/support/XTestPointer.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using PaletteTestViewer = ChosenViewStatisticsViewer;

// Announces one of every kind and writes what it reads on Compute.
class EveryKindMethod : public StatisticsBaseClass {
public:
    explicit EveryKindMethod(BaseWindow* palette)
        : StatisticsBaseClass(palette, 0)
    {
        SetMethodName("Every Kind");
    }
    int InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*) override
    {
        char numbers[] = "Numbers", compute[] = "Compute", more[] = "More", well[] = "Training file",
             pairs[] = "Pairs", exact[] = "Exact", level[] = "Level:", levelText[] = "0.95", runs[] = "Runs:",
             runsText[] = "10";
        char* row[] = {compute, more};
        parent->InstallVariablesBrowserInStatPalette(0, numbers, 9);
        parent->InstallActionButtonRowInStatPalette(0, row, 2);
        parent->InstallStaticTextImageWell(0, well);
        parent->InstallPopUpMenuInStatPalette(0, nullptr, 1, nullptr, -2);
        parent->InstallCheckBox(0, pairs, 0);
        parent->InstallCheckBox(1, exact, 1);
        parent->InstallEditField(0, level, levelText);
        parent->InstallEditField(1, runs, runsText);
        parent->TheVarPallDesignForStatPallFinitoStartAnimatedRealInstall(1);
        return 1;
    }
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override { return 1; }
    void Execute(BXVirtualDataBase*) override
    {
        long count = 0;
        std::unique_ptr<long[]> rows(parent->GetSelectionListForVariableList(0, &count));
        std::string line = "rows";
        for (long i = 0; i < count; ++i) line += " " + std::to_string(rows[i]);
        line += " pop " + std::to_string(parent->GetControlValueForControlType(1, 0));
        line += " boxes " + std::to_string(parent->GetControlValueForControlType(2, 0)) +
                std::to_string(parent->GetControlValueForControlType(2, 1));
        char text[256];
        parent->GetStrControlValueForControl(0, text);
        line += std::string(" level ") + text + " runs " + std::to_string(parent->GetControlValueForControlType(3, 1));
        WriteLine(line.c_str());
    }
};

// Three variable browsers and a Compute button, nothing else.
class ThreeBrowserMethod : public StatisticsBaseClass {
public:
    explicit ThreeBrowserMethod(BaseWindow* palette)
        : StatisticsBaseClass(palette, 0)
    {
        SetMethodName("Three Browsers");
    }
    int InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*) override
    {
        char x[] = "X", y[] = "Y", z[] = "Z", compute[] = "Compute";
        char* row[] = {compute};
        parent->InstallVariablesBrowserInStatPalette(0, x, 2);
        parent->InstallVariablesBrowserInStatPalette(1, y, 9);
        parent->InstallVariablesBrowserInStatPalette(2, z, 9);
        parent->InstallActionButtonRowInStatPalette(0, row, 1);
        parent->TheVarPallDesignForStatPallFinitoStartAnimatedRealInstall(1);
        return 1;
    }
};

// Two rows of five long-titled boxes, wider together than the palette opens, and a well.
class FiveWideColumnsMethod : public StatisticsBaseClass {
public:
    explicit FiveWideColumnsMethod(BaseWindow* palette)
        : StatisticsBaseClass(palette, 0)
    {
        SetMethodName("Five Wide Columns");
    }
    int InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*) override
    {
        char x[] = "X", compute[] = "Compute", well[] = "Training file", group[] = "Additional Output:";
        char title[] = "A rather long box title";
        char* row[] = {compute};
        parent->InstallVariablesBrowserInStatPalette(0, x, 2);
        parent->InstallActionButtonRowInStatPalette(0, row, 1);
        parent->InstallStaticTextImageWell(0, well);
        for (int i = 0; i < 10; ++i) parent->InstallCheckBox(i, title, 0);
        parent->CheckboxLayout(group, 0, 0, 9, 5);
        parent->TheVarPallDesignForStatPallFinitoStartAnimatedRealInstall(1);
        return 1;
    }
};

// Two variable browsers titled as a correlation asks: "Independent, 1 Numeric" and
// "Dependent, 1 Numeric".
class TwoRequestsMethod : public StatisticsBaseClass {
public:
    explicit TwoRequestsMethod(BaseWindow* palette)
        : StatisticsBaseClass(palette, 0)
    {
        SetMethodName("Two Requests");
    }
    int InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*) override
    {
        char x[] = "Independent, 1 Numeric", y[] = "Dependent, 1 Numeric", compute[] = "Compute";
        char* row[] = {compute};
        parent->InstallVariablesBrowserInStatPalette(0, x, 2);
        parent->InstallVariablesBrowserInStatPalette(1, y, 2);
        parent->InstallActionButtonRowInStatPalette(0, row, 1);
        parent->TheVarPallDesignForStatPallFinitoStartAnimatedRealInstall(1);
        return 1;
    }
};

// Appends a variable to the view it computes on, as the methods that write their results
// into the source worksheet do.
class AppendingMethod : public StatisticsBaseClass {
public:
    explicit AppendingMethod(BaseWindow* palette)
        : StatisticsBaseClass(palette, 0)
    {
        SetMethodName("Appending");
    }
    int InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*) override
    {
        char x[] = "X", compute[] = "Compute";
        char* row[] = {compute};
        parent->InstallVariablesBrowserInStatPalette(0, x, 9);
        parent->InstallActionButtonRowInStatPalette(0, row, 1);
        parent->TheVarPallDesignForStatPallFinitoStartAnimatedRealInstall(1);
        return 1;
    }
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override { return 1; }
    void Execute(BXVirtualDataBase* view) override
    {
        char name[] = "Distance";
        if (view) view->InsertNewColumns(view->GetTheNumberOfVariables(), name, 1);
        WriteLine("appended");
    }
};

class StatisticsPaletteWindowTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        view = sheets->AddWorksheet("Data", {{"A", kBXSubNumbers, {"1", "2", "3"}},
                                            {"B", kBXSubNumbers, {"4", "5", "6"}},
                                            {"C", kBXSubNumbers, {"7", "8", "9"}}});
        ASSERT_NE(view, nullptr);
        viewer.view = view;
        int ok = 0;
        char name[] = "Statistics of Data";
        palette = std::make_unique<NewStatisticsPaletteWindow>(name, &viewer, view, &ok);
        ASSERT_EQ(ok, 1);
    }
    void TearDown() override
    {
        palette.reset();
        sheets.reset();   // before the application object, with which they are registered
        DisplayApplicationTest::TearDown();
    }
    // Puts a method of ours into "All" (which owns it) and selects it as the drawer would.
    int AddAndSelect(StatisticsBaseClass* method)
    {
        auto* all = static_cast<SearchableBxNamedObjectList*>(palette->GetMethodLists()->GetPointerToDataAbsolutePos(0));
        int ok = 0;
        all->Insert(method->GetPointerToYourMethodName(), method, &ok);
        for (int32_t i = 0; i < all->Howmany(); ++i)
            if (all->GetPointerToDataAbsolutePos(i) == method) return i;
        return -1;
    }
    void FinishTheSlide()
    {
        for (int ticks = 0; palette->IsAnimating() && ticks < 1000; ++ticks) palette->RespondToAnimationTimer(1);
    }
    std::string WindowTitle()
    {
        CFStringRef title = nullptr;
        CopyWindowTitleAsCFString(palette->GetWindowPtr(), &title);
        char text[256] = "";
        if (title) {
            CFStringGetCString(title, text, sizeof text, kCFStringEncodingUTF8);
            CFRelease(title);
        }
        return text;
    }

    std::unique_ptr<StatisticsTestViews> sheets = std::make_unique<StatisticsTestViews>();
    BXVirtualDataBase* view = nullptr;
    PaletteTestViewer viewer;
    std::unique_ptr<NewStatisticsPaletteWindow> palette;
};

const std::string kStatSeparator = "\n" + std::string(72, '-') + "\n";

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(StatisticsPaletteWindowTest, OpensWithItsPanesTitleAndOpeningLinesAndNoMethod)
{
    EXPECT_EQ(WindowTitle(), "Stats Analyzer");
    EXPECT_STREQ(palette->GetPointerToWindowTitle(), "Statistics of Data");
    EXPECT_EQ(palette->ResultsText(),
              "Messages that are generated from the Stats Analyzer will be displayed in this text field.\n"
              "Any analysis output, tables and/or graphs, will be displayed on the viewer page(s).\n");
    EXPECT_EQ(palette->GetPaneSplitPosition(), 66);
    Rect bar = {};
    GetControlBounds(palette->splitterBar, &bar);
    EXPECT_EQ(bar.top, 54);
    EXPECT_EQ(bar.bottom, 66);
    EXPECT_NE(palette->noMethodWell, nullptr);
    EXPECT_NE(palette->noMethodText, nullptr);
    char name[64];
    palette->GetNameOfLiveChart(0, name);
    EXPECT_STREQ(name, "Statistics Window");
    // Compute and other buttons without a method do nothing.
    palette->CommandButtonForStatClicked(0, 0);
    palette->CommandButtonForStatClicked(1, 2);
    EXPECT_EQ(palette->ResultsText().find("-----"), std::string::npos);
    // Closing hides the palette and keeps it.
    EXPECT_EQ(palette->OKToCloseTheWindow(), 0);
    EXPECT_FALSE(IsWindowVisible(palette->GetWindowPtr()));

    int ok = 7;
    char other[] = "No view";
    NewStatisticsPaletteWindow without(other, &viewer, nullptr, &ok);
    EXPECT_EQ(ok, 0);
}

TEST_F(StatisticsPaletteWindowTest, AMethodsControlsSlideInAndReadBackWhatTheUserSet)
{
    auto* method = new EveryKindMethod(palette.get());
    const int position = AddAndSelect(method);
    ASSERT_GE(position, 0);
    palette->SetTheDrawersSelection(1, position);
    ASSERT_EQ(palette->InsertTheDrawersMethod(), 1);
    EXPECT_EQ(WindowTitle(), "Stats Analyzer: Every Kind");
    // Too little room for the browser: the splitter slides down first, then the controls come.
    ASSERT_TRUE(palette->IsAnimating());
    EXPECT_TRUE(palette->browserControls.empty());
    EXPECT_EQ(palette->InsertTheDrawersMethod(), 0);   // refused while sliding
    FinishTheSlide();
    ASSERT_EQ(palette->browserControls.size(), 1u);
    EXPECT_EQ(palette->noMethodWell, nullptr);
    EXPECT_EQ(palette->CurrentMethod(), method);
    Rect browser = {};
    GetControlBounds(palette->browserControls[0], &browser);
    EXPECT_EQ(browser.bottom, palette->GetPaneSplitPosition() - 12 - 6);
    EXPECT_GE(browser.bottom - browser.top, 97);
    EXPECT_EQ(browser.left, 8);
    EXPECT_EQ(browser.right - browser.left, palette->PortWidth() - 12);
    ASSERT_EQ(palette->buttonControls.size(), 1u);
    ASSERT_EQ(palette->buttonControls[0].size(), 2u);
    EXPECT_TRUE(IsControlEnabled(palette->buttonControls[0][0]));
    ASSERT_EQ(palette->popUpControls.size(), 1u);
    EXPECT_EQ(CountMenuItems(GetControlPopupMenuHandle(palette->popUpControls[0])), 2);

    // The user's choices, made on the widgets.
    const DataBrowserItemID chosen[] = {3, 1};
    SetDataBrowserSelectedItems(palette->browserControls[0], 2, chosen, kDataBrowserItemsAssign);
    SetControl32BitValue(palette->popUpControls[0], 2);
    palette->NewHandleClick(palette->checkBoxControls[0]);   // toggled by the palette once
    SetControlTextUTF8(palette->editControls[0], "0.99");
    palette->CommandButtonForStatClicked(0, 0);
    EXPECT_TRUE(EndsWith(palette->ResultsText(), kStatSeparator + "Every Kind\nrows 0 2 pop 2 boxes 11 level 0.99 runs 10\n" +
                                                     kStatSeparator))
        << palette->ResultsText();

    // Away and back: the choices are remembered and restored into the new widgets.
    palette->SetTheDrawersSelection(0, -1);
    palette->RemoveVisibleMethod();
    EXPECT_EQ(WindowTitle(), "Stats Analyzer");
    FinishTheSlide();
    EXPECT_EQ(palette->GetPaneSplitPosition(), 66);
    EXPECT_TRUE(palette->browserControls.empty());
    EXPECT_NE(palette->noMethodWell, nullptr);
    palette->SetTheDrawersSelection(1, position);
    palette->InsertTheDrawersMethod();
    FinishTheSlide();
    long count = 0;
    std::unique_ptr<long[]> rows(palette->GetSelectionListForVariableList(0, &count));
    ASSERT_EQ(count, 2);
    EXPECT_EQ(rows[0], 0);
    EXPECT_EQ(rows[1], 2);
    EXPECT_EQ(GetControl32BitValue(palette->popUpControls[0]), 2);
    EXPECT_EQ(palette->GetControlValueForControlType(2, 0), 1);
    char text[256];
    palette->GetStrControlValueForControl(0, text);
    EXPECT_STREQ(text, "0.99");
}

TEST_F(StatisticsPaletteWindowTest, AViewWithOtherVariablesDropsRememberedSelectionsButNotOtherValues)
{
    auto* method = new EveryKindMethod(palette.get());
    const int position = AddAndSelect(method);
    palette->SetTheDrawersSelection(1, position);
    palette->InsertTheDrawersMethod();
    FinishTheSlide();
    const DataBrowserItemID chosen[] = {2};
    SetDataBrowserSelectedItems(palette->browserControls[0], 1, chosen, kDataBrowserItemsAssign);
    SetControl32BitValue(palette->popUpControls[0], 2);

    palette->SetTheDrawersSelection(0, -1);
    palette->RemoveVisibleMethod();   // remembers row 1 and pop-up item 2
    FinishTheSlide();
    StatisticsSelectionAndDefaultRecord* record = method->GetPointerToYourStatisticsSelectionAndDefaultRecord();
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->selectionLists[0], nullptr);

    // The same names by position: the remembered rows still mean the same variables.
    BXVirtualDataBase* same = sheets->AddWorksheet("Same", {{"A", kBXSubNumbers, {"1"}},
                                                            {"B", kBXSubNumbers, {"2"}},
                                                            {"C", kBXSubNumbers, {"3"}}});
    palette->NewVirtualDataBaseHasBecomeActive(same);
    ASSERT_NE(record->selectionLists[0], nullptr);
    EXPECT_EQ(record->selectionLists[0][0], 1);

    // Other names: the remembered rows would point at other variables, so they go.
    BXVirtualDataBase* other = sheets->AddWorksheet("Other", {{"Z", kBXSubNumbers, {"1"}},
                                                             {"A", kBXSubNumbers, {"2"}}});
    palette->NewVirtualDataBaseHasBecomeActive(other);
    EXPECT_EQ(record->selectionLists[0], nullptr);
    EXPECT_EQ(record->popUpValues[0], 2);
    palette->SetTheDrawersSelection(1, position);
    palette->InsertTheDrawersMethod();
    FinishTheSlide();
    EXPECT_EQ(palette->GetDataBrowserFirstSelectedItemOf(0), -1);
    EXPECT_EQ(GetControl32BitValue(palette->popUpControls[0]), 2);

    // A change while Execute runs waits for it; a click while the palette's view differs
    // from the viewer's only refreshes the browsers.
    viewer.view = view;
    palette->NewHandleClick(palette->buttonControls[0][0]);
    EXPECT_EQ(palette->GetVirtualDataBase(), view);
    EXPECT_EQ(palette->ResultsText().find("Every Kind\nrows"), std::string::npos);
}

// The user selects C, inserts a column before it in the worksheet and comes back to the
// palette: the row that showed C now shows B, so Compute must not run on it. The first click only
// brings the browsers up to date and drops the selections; a method chosen in the drawer
// afterwards installs none of its rows made over the old columns either.
TEST_F(StatisticsPaletteWindowTest, ColumnsChangedInTheWorksheetDropTheSelectionsTheyWouldShift)
{
    auto* method = new EveryKindMethod(palette.get());
    const int position = AddAndSelect(method);
    auto* other = new ThreeBrowserMethod(palette.get());
    const int otherPosition = AddAndSelect(other);
    palette->SetTheDrawersSelection(1, otherPosition);
    palette->InsertTheDrawersMethod();
    FinishTheSlide();
    const DataBrowserItemID second = 2;
    SetDataBrowserSelectedItems(palette->browserControls[0], 1, &second, kDataBrowserItemsAssign);
    palette->SetTheDrawersSelection(1, position);
    palette->InsertTheDrawersMethod();   // the three-browser method remembers row 1 (B)
    FinishTheSlide();
    const DataBrowserItemID third = 3;
    SetDataBrowserSelectedItems(palette->browserControls[0], 1, &third, kDataBrowserItemsAssign);   // C

    char name[] = "New";
    ASSERT_EQ(view->InsertNewColumns(1, name, 1), 1);   // A New B C: row 3 would read B
    palette->NewHandleClick(palette->buttonControls[0][0]);
    EXPECT_EQ(palette->ResultsText().find("Every Kind\nrows"), std::string::npos) << "Compute ran on B";
    EXPECT_EQ(palette->GetDataBrowserFirstSelectedItemOf(0), -1);
    palette->CommandButtonForStatClicked(0, 0);
    EXPECT_TRUE(EndsWith(palette->ResultsText(), "rows pop 1 boxes 01 level 0.95 runs 10\n" + kStatSeparator))
        << palette->ResultsText();

    // The same again without a click in the palette: the next method chosen in the drawer.
    ASSERT_EQ(view->InsertNewColumns(0, name, 1), 1);
    palette->SetTheDrawersSelection(1, otherPosition);
    palette->InsertTheDrawersMethod();
    FinishTheSlide();
    EXPECT_EQ(palette->GetDataBrowserFirstSelectedItemOf(0), -1);
    StatisticsSelectionAndDefaultRecord* record = other->GetPointerToYourStatisticsSelectionAndDefaultRecord();
    EXPECT_TRUE(!record || !record->selectionLists[0]);
}

// A Compute whose method adds a variable to the view shows it in the browsers at once; the
// user's next click in the palette then does what it says instead of only refreshing them.
TEST_F(StatisticsPaletteWindowTest, VariablesAMethodAddsShowInTheBrowsersWhenItsComputeEnds)
{
    auto* method = new AppendingMethod(palette.get());
    palette->SetTheDrawersSelection(1, AddAndSelect(method));
    palette->InsertTheDrawersMethod();
    FinishTheSlide();
    ASSERT_EQ(palette->controls.browsers.at(0).rows, 3);
    palette->CommandButtonForStatClicked(0, 0);
    EXPECT_EQ(view->GetTheNumberOfVariables(), 4);
    EXPECT_EQ(palette->controls.browsers.at(0).rows, 4) << "the browser still lists the variables before the Compute";
    palette->NewHandleClick(palette->buttonControls[0][0]);
    const std::string text = palette->ResultsText();
    EXPECT_NE(text.find("appended"), text.rfind("appended")) << "the first click after the Compute only refreshed";
}

TEST_F(StatisticsPaletteWindowTest, BrowsersShareTheWidthAndTheSplitterKeepsItsLimits)
{
    EventRef event = nullptr;
    ASSERT_EQ(CreateEvent(nullptr, kEventClassWindow, kEventWindowGetMinimumSize, 0, 0, &event), noErr);
    palette->GetMinimumWindowSize(event);
    Point minimum = {};
    GetEventParameter(event, kEventParamDimensions, typeQDPoint, nullptr, sizeof minimum, nullptr, &minimum);
    ReleaseEvent(event);
    EXPECT_EQ(minimum.h, 530);
    EXPECT_EQ(minimum.v, 122);

    palette->SetTheDrawersSelection(1, AddAndSelect(new ThreeBrowserMethod(palette.get())));
    palette->InsertTheDrawersMethod();
    FinishTheSlide();
    ASSERT_EQ(palette->browserControls.size(), 3u);
    palette->RespondToLiveResize(nullptr);
    const int lefts[] = {8, 182, 356};
    for (int j = 0; j < 3; ++j) {
        Rect bounds = {};
        GetControlBounds(palette->browserControls[j], &bounds);
        EXPECT_EQ(bounds.right - bounds.left, (530 - 18 - 6) / 3) << j;
        EXPECT_EQ(bounds.left, lefts[j]) << j;
    }

    // Up to the rest position at most, never so far that the browsers get under 61 pixels,
    // and down to no less than 48 pixels above the bottom.
    const int browserTop = palette->metrics.browserTop;
    const int lowest = palette->PortHeight() - 48;
    struct Case {
        int candidate;
        int accepted;
    } cases[] = {{lowest, 0}, {lowest - 1, 1}, {browserTop + 61 + 20, 0}, {browserTop + 62 + 20, 1}, {65, 0}};
    for (const Case& c : cases) {
        const int before = palette->GetPaneSplitPosition();
        EXPECT_EQ(palette->DragTheSplitterTo(c.candidate), c.accepted) << c.candidate;
        EXPECT_EQ(palette->GetPaneSplitPosition(), c.accepted ? c.candidate : before) << c.candidate;
    }
    Rect bar = {}, browser = {};
    GetControlBounds(palette->splitterBar, &bar);
    GetControlBounds(palette->browserControls[0], &browser);
    EXPECT_EQ(bar.bottom, palette->GetPaneSplitPosition());
    EXPECT_EQ(browser.bottom, bar.top - 6);
}

// A variable list's header shows what the method asks for whole, the type column keeping its
// least width: shared out by the toolkit the header read "Independent, 1 Nume".
TEST_F(StatisticsPaletteWindowTest, AVariableListsHeaderShowsTheWholeRequest)
{
    palette->SetTheDrawersSelection(1, AddAndSelect(new TwoRequestsMethod(palette.get())));
    palette->InsertTheDrawersMethod();
    FinishTheSlide();
    ASSERT_EQ(palette->browserControls.size(), 2u);
    for (ControlRef browser : palette->browserControls) {
        Rect bounds = {};
        GetControlBounds(browser, &bounds);
        UInt16 whole = 0, width = 0;
        ASSERT_EQ(PlatformGetDataBrowserColumnWidthForItsWholeTitle(browser, 'vals', &whole), noErr);
        ASSERT_EQ(GetDataBrowserTableViewNamedColumnWidth(browser, 'vals', &width), noErr);
        ASSERT_LE(whole + 70 + 4, bounds.right - bounds.left) << "the list has room for the whole header";
        EXPECT_GE(width, whole);
    }
}

TEST_F(StatisticsPaletteWindowTest, ResultsGoToTheEndWhileTheCaretStandsElsewhere)
{
    ASSERT_EQ(PlatformSetControlTextSelection(palette->resultsTextView, 3, 8), 1);
    char label[] = "N = ";
    palette->OutputValue(label, 12, UNDEFINED_VALUE, 3);
    palette->InsertTextInResultBox(label, 0);
    const std::string text = palette->ResultsText();
    EXPECT_EQ(text.substr(text.size() - 10), "N = 12\t\t3\r");
    size_t start = 0, end = 0;
    PlatformGetControlTextSelection(palette->resultsTextView, &start, &end);
    EXPECT_EQ(start, 3u);
    EXPECT_EQ(end, 8u);
    // Bytes that are not UTF-8 are read as Mac Roman: none is lost.
    char roman[] = "\x8a\n";
    palette->InsertTextInResultBox(roman, 2);
    EXPECT_EQ(palette->ResultsText().substr(palette->ResultsText().size() - 3), "\xC3\xA4\n");
}

// Two browsers and the training and prediction wells, as a method with a second data set.
class TrainingFileMethod : public StatisticsBaseClass {
public:
    explicit TrainingFileMethod(BaseWindow* palette)
        : StatisticsBaseClass(palette, 0)
    {
        SetMethodName("Training");
    }
    int InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*) override
    {
        char x[] = "X", y[] = "Y", compute[] = "Compute", training[] = "Training file", prediction[] = "Prediction file";
        char* row[] = {compute};
        parent->InstallVariablesBrowserInStatPalette(0, x, 9);
        parent->InstallVariablesBrowserInStatPalette(1, y, 9);
        parent->InstallActionButtonRowInStatPalette(0, row, 1);
        parent->InstallStaticTextImageWell(0, training);
        parent->InstallStaticTextImageWell(1, prediction);
        parent->TheVarPallDesignForStatPallFinitoStartAnimatedRealInstall(1);
        return 1;
    }
};

TEST_F(StatisticsPaletteWindowTest, TheTrainingFileChooserOffersOtherWorksheetsAndJoinsTheirVariables)
{
    palette->SetTheDrawersSelection(1, AddAndSelect(new TrainingFileMethod(palette.get())));
    ASSERT_EQ(palette->InsertTheDrawersMethod(), 1);
    FinishTheSlide();
    ASSERT_EQ(palette->browserControls.size(), 2u);

    // The viewer's own worksheet is no candidate.
    ScriptStandardAlert(1);
    EXPECT_EQ(palette->DoOpenFileSelecter(1, view), 0);
    ASSERT_FALSE(ModalTranscript().empty());
    EXPECT_EQ(ModalTranscript().back().title.rfind("A PLS training data set should not be included", 0), 0u)
        << ModalTranscript().back().title;
    EXPECT_EQ(palette->GetFileSelecter(), nullptr);

    BXVirtualDataBase* trainingView = sheets->AddWorksheet("Training", {{"Extra", kBXSubNumbers, {"1", "2"}},
                                                                        {"B", kBXSubNumbers, {"3", "4"}}});
    ASSERT_NE(trainingView, nullptr);
    ASSERT_EQ(palette->DoOpenFileSelecter(1, view), 1);
    SelectPipelineFileMembersForDataManipulator* chooser = palette->GetFileSelecter();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->TitleOfRow(1), "Training");
    EXPECT_EQ(chooser->TitleOfRow(2), "untitled") << "one candidate";
    EXPECT_EQ(palette->DoOpenFileSelecter(1, view), 0) << "one chooser at a time";
    const DataBrowserItemID first = 1;
    SetDataBrowserSelectedItems(chooser->GetList(), 1, &first, kDataBrowserItemsAssign);
    palette->MovableModalDialogWasHit(1);
    palette->CloseDownYourMovableModalDialog();
    EXPECT_EQ(palette->GetFileSelecter(), nullptr);

    BaseWindow* training = nullptr;
    SearchableBxNamedObjectList* names = nullptr;
    palette->FillInTheSeparateTrainingWindow(&training, &names);
    ASSERT_NE(training, nullptr);
    ASSERT_NE(names, nullptr);
    std::vector<std::string> joined;
    for (int32_t i = 0; i < names->Howmany(); ++i) joined.push_back(names->GetPointerToTextAbsolutePos(i));
    EXPECT_EQ(joined, (std::vector<std::string>{"A", "B", "C", "Extra"})) << "the viewer's names first, each once";
    EXPECT_EQ(palette->BrowserCellText(palette->browserControls[1], 4, 'vals'), "Extra");
    EXPECT_EQ(palette->controls.textWells[0], "Training");

    // The prediction file names its well only.
    ASSERT_EQ(palette->DoOpenFileSelecter(0, view), 1);
    SetDataBrowserSelectedItems(palette->GetFileSelecter()->GetList(), 1, &first, kDataBrowserItemsAssign);
    palette->MovableModalDialogWasHit(1);
    palette->CloseDownYourMovableModalDialog();
    EXPECT_EQ(palette->controls.textWells[1], "Training");
    palette->FillInTheSeparateTrainingWindow(&training, &names);
    EXPECT_EQ(names->Howmany(), 4);

    // Cancel leaves everything as it was.
    ASSERT_EQ(palette->DoOpenFileSelecter(1, view), 1);
    palette->MovableModalDialogWasHit(2);
    palette->CloseDownYourMovableModalDialog();
    palette->FillInTheSeparateTrainingWindow(&training, &names);
    EXPECT_EQ(names->Howmany(), 4);
    EXPECT_NE(training, nullptr);

    // The training worksheet closed: its window is no longer handed out.
    sheets->CloseWorksheet(trainingView);
    palette->FillInTheSeparateTrainingWindow(&training, &names);
    EXPECT_EQ(training, nullptr);
}

// One browser of the view's member worksheets and databases.
class SourcesBrowserMethod : public StatisticsBaseClass {
public:
    explicit SourcesBrowserMethod(BaseWindow* palette)
        : StatisticsBaseClass(palette, 0)
    {
        SetMethodName("Sources");
    }
    int IsTheBrowserAStandardVariableBrowser(long) override { return 0; }
    int InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*) override
    {
        char sources[] = "Sources", compute[] = "Compute";
        char* row[] = {compute};
        parent->InstallVariablesBrowserInStatPalette(0, sources, 9);
        parent->InstallActionButtonRowInStatPalette(0, row, 1);
        parent->TheVarPallDesignForStatPallFinitoStartAnimatedRealInstall(1);
        return 1;
    }
};

TEST_F(StatisticsPaletteWindowTest, TheSourcesBrowserNamesTheViewsMemberWorksheets)
{
    palette->SetTheDrawersSelection(1, AddAndSelect(new SourcesBrowserMethod(palette.get())));
    ASSERT_EQ(palette->InsertTheDrawersMethod(), 1);
    FinishTheSlide();
    ASSERT_EQ(palette->browserControls.size(), 1u);
    ItemCount rows = 0;
    GetDataBrowserItemCount(palette->browserControls[0], kDataBrowserNoItem, false, kDataBrowserItemAnyState, &rows);
    EXPECT_EQ(rows, 1u);
    EXPECT_EQ(view->GetNumberOfVirtualsSourceObjects(), 1);
    EXPECT_EQ(view->GetNumberOfDatabases(), 0);
    EXPECT_EQ(palette->BrowserCellText(palette->browserControls[0], 1, 'SdIv'), "Data") << "the window's title";
    EXPECT_EQ(palette->BrowserCellText(palette->browserControls[0], 2, 'SdIv'), "");
    char name[1024] = "";
    view->CopySourceObjectsNameAsUTF8(5, name);
    EXPECT_STREQ(name, "Unknown");
}

std::string StatScrapText()
{
    ScrapRef scrap = nullptr;
    Size size = 0;
    if (GetCurrentScrap(&scrap) != noErr || GetScrapFlavorSize(scrap, 'TEXT', &size) != noErr || size <= 0) return "";
    std::string text(static_cast<size_t>(size), '\0');
    if (GetScrapFlavorData(scrap, 'TEXT', &size, text.data()) != noErr) return "";
    text.resize(static_cast<size_t>(size));
    return text;
}

TEST_F(StatisticsPaletteWindowTest, EditCommandsActOnTheResultsSelectionAndUndoTakesTheLastEditBack)
{
    char line[] = "alpha beta gamma\n";
    palette->InsertTextInResultBox(line, static_cast<long>(std::strlen(line)));
    const std::string before = palette->ResultsText();
    const size_t beta = before.find("beta");
    ASSERT_NE(beta, std::string::npos);
    PlatformSetControlTextSelection(palette->resultsTextView, beta, beta + 4);
    EXPECT_EQ(palette->CanYouCopy(), 0) << "without the focus";
    EXPECT_EQ(palette->DoYouHaveTheGlobalKBAndUserFocusForCommands(), 0);

    ASSERT_EQ(SetUserFocusWindow(palette->GetWindowPtr()), noErr);
    ASSERT_EQ(SetKeyboardFocus(palette->GetWindowPtr(), palette->resultsTextView, kControlFocusNextPart), noErr);
    EXPECT_EQ(palette->DoYouHaveTheGlobalKBAndUserFocusForCommands(), 1);
    PlatformSetControlTextSelection(palette->resultsTextView, beta, beta + 4);   // the focus selected all
    EXPECT_EQ(palette->CanYouCopy(), 1);
    EXPECT_EQ(palette->CanYouUndo(), 0) << "appended results are no edit of the user's";
    palette->DoCutCommand();
    EXPECT_EQ(StatScrapText(), "beta");
    EXPECT_EQ(palette->ResultsText(), before.substr(0, beta) + before.substr(beta + 4));
    EXPECT_EQ(palette->CanYouCopy(), 0) << "the caret stands where beta was";
    ASSERT_EQ(palette->CanYouUndo(), 1);
    palette->DoUndoCommand();
    EXPECT_EQ(palette->ResultsText(), before);
    EXPECT_EQ(palette->CanYouUndo(), 0) << "one level";

    // Paste replaces the selection; Clear removes it; a result arriving drops the undo.
    PlatformSetControlTextSelection(palette->resultsTextView, 0, 5);
    ASSERT_EQ(palette->CanYouPaste(), 1);
    palette->DoPasteCommand();
    const std::string pasted = "beta" + before.substr(5);
    EXPECT_EQ(palette->ResultsText(), pasted);
    PlatformSetControlTextSelection(palette->resultsTextView, 0, 4);
    palette->DoCopyCommand();
    palette->DoClearCommand();
    EXPECT_EQ(palette->ResultsText(), before.substr(5));
    palette->DoUndoCommand();
    EXPECT_EQ(palette->ResultsText(), pasted);
    PlatformSetControlTextSelection(palette->resultsTextView, 0, 4);
    palette->DoClearCommand();
    char more[] = "delta\n";
    palette->InsertTextInResultBox(more, 6);
    EXPECT_EQ(palette->CanYouUndo(), 0);
    palette->DoUndoCommand();
    EXPECT_EQ(palette->ResultsText(), before.substr(5) + "delta\n") << "the later result stays";
}

// A method whose widest row does not fit the opening width widens the palette to hold it; the
// panes, the well, the drawer icon and the open drawer follow the new right edge, the user can
// narrow it no further, and the next method that fits, or none, has the palette's own width.
TEST_F(StatisticsPaletteWindowTest, TheWidestRowOfAMethodFitsAndTheDrawerFollowsTheEdge)
{
    WindowRef window = palette->GetWindowPtr();
    WindowRef drawer = palette->GetDrawer()->GetWindowPtr();
    palette->NewHandleClick(palette->drawerIcon);
    ASSERT_EQ(GetDrawerState(drawer), kWindowDrawerOpen);
    auto minimumWidth = [&] {
        EventRef event = nullptr;
        CreateEvent(nullptr, kEventClassWindow, kEventWindowGetMinimumSize, 0, 0, &event);
        palette->GetMinimumWindowSize(event);
        Point minimum = {};
        GetEventParameter(event, kEventParamDimensions, typeQDPoint, nullptr, sizeof minimum, nullptr, &minimum);
        ReleaseEvent(event);
        return minimum.h;
    };
    auto right = [](ControlRef control) {
        Rect bounds = {};
        GetControlBounds(control, &bounds);
        return static_cast<int>(bounds.right);
    };
    const int wide = AddAndSelect(new FiveWideColumnsMethod(palette.get()));
    const int fits = AddAndSelect(new ThreeBrowserMethod(palette.get()));
    palette->SetTheDrawersSelection(1, wide);
    palette->InsertTheDrawersMethod();
    FinishTheSlide();
    ASSERT_EQ(palette->checkBoxControls.size(), 10u);
    const int width = palette->PortWidth();
    int widest = 0;
    for (ControlRef box : palette->checkBoxControls) widest = std::max(widest, right(box));
    EXPECT_GT(widest, 530 - 8) << "the fifth column lies past the opening width";
    EXPECT_EQ(width, widest + 8);
    EXPECT_EQ(minimumWidth(), width);
    EXPECT_EQ(right(palette->headerControl), width);
    EXPECT_EQ(right(palette->splitterBar), width + 1);
    EXPECT_EQ(right(palette->resultsScrollView), width);
    EXPECT_EQ(right(palette->textWellControls[0]), width - 8);
    EXPECT_EQ(right(palette->browserControls[0]), 8 + width - 12);
    EXPECT_EQ(right(palette->drawerIcon), width - 8);
    Rect content = {}, drawn = {};
    GetWindowBounds(window, kWindowContentRgn, &content);
    GetWindowBounds(drawer, kWindowContentRgn, &drawn);
    EXPECT_EQ(drawn.left, content.right) << "the drawer stands at the widened edge";

    palette->SetTheDrawersSelection(1, fits);
    palette->InsertTheDrawersMethod();
    FinishTheSlide();
    EXPECT_EQ(palette->PortWidth(), 530);
    EXPECT_EQ(minimumWidth(), 530);
    EXPECT_EQ(right(palette->browserControls[2]), 356 + 168);
    GetWindowBounds(window, kWindowContentRgn, &content);
    GetWindowBounds(drawer, kWindowContentRgn, &drawn);
    EXPECT_EQ(drawn.left, content.right);

    // A width the user chose stays: wider than the method needs, and after it.
    SizeWindow(window, width + 100, palette->PortHeight(), true);
    palette->SetTheDrawersSelection(1, wide);
    palette->InsertTheDrawersMethod();
    FinishTheSlide();
    EXPECT_EQ(palette->PortWidth(), width + 100);
    palette->RemoveVisibleMethod();
    FinishTheSlide();
    EXPECT_EQ(palette->PortWidth(), width + 100);
    EXPECT_EQ(minimumWidth(), 530);
}

// A palette widened near the screen's right edge moves left just as far as it must to stay
// within the work area, its open drawer following on the side with room; the next method
// that fits puts it back where it stood, unless the user has moved it since. Far from the
// edge it does not move.
TEST_F(StatisticsPaletteWindowTest, AWidenedPaletteStaysWithinTheWorkAreaAndItsDrawerFollows)
{
    const Rect work = {30, 0, 900, 1000};
    SetTestDesktop({work});
    WindowRef window = palette->GetWindowPtr();
    WindowRef drawer = palette->GetDrawer()->GetWindowPtr();
    const int wide = AddAndSelect(new FiveWideColumnsMethod(palette.get()));
    const int fits = AddAndSelect(new ThreeBrowserMethod(palette.get()));
    auto install = [&](int method) {
        palette->SetTheDrawersSelection(1, method);
        palette->InsertTheDrawersMethod();
        FinishTheSlide();
    };
    auto bounds = [](WindowRef w, WindowRegionCode region) {
        Rect r = {};
        GetWindowBounds(w, region, &r);
        return r;
    };
    ASSERT_EQ(palette->PortWidth(), 530);
    const Rect frame = bounds(window, kWindowStructureRgn), content = bounds(window, kWindowContentRgn);
    const int frameRight = frame.right - content.right;
    const int nearTheEdge = work.right - frameRight - 530 - 10, top = content.top + 20;
    MoveWindow(window, nearTheEdge, top, false);
    palette->NewHandleClick(palette->drawerIcon);
    ASSERT_EQ(GetDrawerState(drawer), kWindowDrawerOpen);

    install(wide);
    const int widened = palette->PortWidth();
    ASSERT_GT(widened, 530 + 10);
    Rect now = bounds(window, kWindowContentRgn);
    EXPECT_EQ(bounds(window, kWindowStructureRgn).right, work.right) << "moved left just as far as needed";
    EXPECT_EQ(now.left, work.right - frameRight - widened);
    EXPECT_EQ(now.top, top);
    // The drawer follows the palette, on its left where the screen leaves no room on its right.
    EXPECT_EQ(bounds(drawer, kWindowContentRgn).right, now.left) << "the drawer follows the palette";
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window, drawer}, ReviewPicturePath("statistics_palette_widened_at_the_edge.png").c_str()), 1);

    install(fits);
    now = bounds(window, kWindowContentRgn);
    EXPECT_EQ(palette->PortWidth(), 530);
    EXPECT_EQ(now.left, nearTheEdge) << "back where it stood";
    EXPECT_EQ(bounds(drawer, kWindowContentRgn).right, now.left);

    // Moved by the user while widened, it stays where the user put it.
    install(wide);
    MoveWindow(window, 100, top, false);
    install(fits);
    EXPECT_EQ(bounds(window, kWindowContentRgn).left, 100);

    // Far from the edge, widening moves nothing.
    install(wide);
    EXPECT_EQ(bounds(window, kWindowContentRgn).left, 100);
    EXPECT_EQ(palette->PortWidth(), widened);
}

TEST_F(StatisticsPaletteWindowTest, PicturesOfThePaletteWithoutAndWithAMethod)
{
    MoveWindow(palette->GetWindowPtr(), 0, 0, true);
    PumpFor(300);
    EXPECT_EQ(SaveScreenToPNG(ReviewPicturePath("statistics_palette_no_method.png").c_str()), 1);

    auto* method = new EveryKindMethod(palette.get());
    palette->SetTheDrawersSelection(1, AddAndSelect(method));
    palette->InsertTheDrawersMethod();
    FinishTheSlide();
    const DataBrowserItemID chosen[] = {1};
    SetDataBrowserSelectedItems(palette->browserControls[0], 1, chosen, kDataBrowserItemsAssign);
    palette->CommandButtonForStatClicked(0, 0);
    PumpFor(300);
    EXPECT_EQ(SaveScreenToPNG(ReviewPicturePath("statistics_palette_method.png").c_str()), 1);
    Rect browser = {};
    GetControlBounds(palette->browserControls[0], &browser);
    Rect bar = {};
    GetControlBounds(palette->splitterBar, &bar);
    EXPECT_EQ(bar.bottom, palette->GetPaneSplitPosition());
    EXPECT_EQ(browser.bottom, bar.top - 6);
}

class StatisticsPaletteRealInputTest : public StatisticsPaletteWindowTest {
protected:
    void SetUp() override
    {
        StatisticsPaletteWindowTest::SetUp();
        if (IsSkipped()) return;
        if (!xtestpointer::Available()) GTEST_SKIP() << "no XTEST";
        UseRealClock();
    }
};

// The pointer's moves after the press, one a timer step while the splitter tracks, then the
// release.
struct SplitterDragPlan {
    int h = 0, v = 0, step = 0, stepPixels = 10, steps = 4;
    bool released = false;
};

gboolean StepTheSplitterDrag(gpointer data)
{
    auto* plan = static_cast<SplitterDragPlan*>(data);
    if (++plan->step <= plan->steps) {
        xtestpointer::MoveTo(plan->h, plan->v + plan->stepPixels * plan->step);
        return G_SOURCE_CONTINUE;
    }
    xtestpointer::Button(1, false);
    plan->released = true;
    return G_SOURCE_REMOVE;
}

TEST_F(StatisticsPaletteRealInputTest, ARealPressAndDragOnTheSplitterMovesThePaneAndTheReleaseEndsIt)
{
    MoveWindow(palette->GetWindowPtr(), 40, 60, true);
    PumpFor(300);
    Rect bar = {}, content = {};
    GetControlBounds(palette->splitterBar, &bar);
    GetWindowBounds(palette->GetWindowPtr(), kWindowContentRgn, &content);
    const int before = palette->GetPaneSplitPosition();
    SplitterDragPlan plan;
    plan.h = content.left + (bar.left + bar.right) / 2;
    plan.v = content.top + (bar.top + bar.bottom) / 2;
    xtestpointer::MoveTo(plan.h, plan.v);
    PumpFor(100);
    g_timeout_add(60, StepTheSplitterDrag, &plan);
    xtestpointer::Button(1, true);
    for (int k = 0; k < 200 && !plan.released; ++k) PumpFor(20);
    PumpFor(200);
    ASSERT_TRUE(plan.released);
    EXPECT_EQ(palette->GetPaneSplitPosition(), before + plan.stepPixels * plan.steps);
    GetControlBounds(palette->splitterBar, &bar);
    EXPECT_EQ(bar.bottom, palette->GetPaneSplitPosition());
    EXPECT_FALSE(IsMouseTrackingActive()) << "the release ended the tracking and its grab";
    EXPECT_EQ(SaveScreenToPNG(ReviewPicturePath("statistics_palette_splitter_dragged.png").c_str()), 1);

    // After the release the pointer's moves leave the pane where it is.
    xtestpointer::MoveTo(plan.h, plan.v + 90);
    PumpFor(200);
    EXPECT_EQ(palette->GetPaneSplitPosition(), before + plan.stepPixels * plan.steps);
}

} // namespace

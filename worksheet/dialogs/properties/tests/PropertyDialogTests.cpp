// The property sheets of number and orientation variables, opened as the column's property
// button opens them: title, statistics and counts, the number format and its redraw, the
// range control, the look pane and its animation, the orientation layouts, and OK and
// Cancel reaching the variable's description through the worksheet window.
#include "app/application/ApplicationCommands.h"
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "worksheet/dialogs/VariablePropertyDialog.h"
#include "worksheet/dialogs/frame/tests/ArrowPresses.h"

#include <cctype>
#include <string>
#include <vector>

namespace {

using namespace commandtest;

class PropertySheetTest : public CommandTest {
protected:
    // A worksheet with the columns, the first `values.size()` rows of column 0 set (the
    // undefined value leaves a cell empty).
    void Open(std::vector<viewtest::Column> columns, int rows, const std::vector<double>& values)
    {
        OpenCommandWindow(std::move(columns), rows);
        BXDataSheet* sheet = command->GetVirtualDataBase()->GetDataSheet(0);
        const char* name = command->GetVirtualDataBase()->GetPointerToVariableName(0);
        for (size_t r = 0; r < values.size(); ++r) sheet->SetValue(static_cast<long>(r), name, values[r]);
        ListenToTheSheet();
        command->ForgetChanges();
    }
    VariablePropertyDialog* OpenSheet(long variable, int slot)
    {
        command->OpenThePropertyDialogOfVariable(variable, 60, 140);
        return static_cast<VariablePropertyDialog*>(command->variablePropertyDialogs[slot]);
    }
    VariableDescription* Description(long variable)
    {
        return command->GetVirtualDataBase()->GetVariableDescriptionForTableWindow(variable);
    }
    static void Type(BaseDialog* d, short item, const char* text)
    {
        UDialogUtils::SetItemTextWithCString(d->GetfDialogPtr(), item, text);
        d->HandleItemHit(item);
    }
    static std::string Text(BaseDialog* d, short item)
    {
        char text[256] = "";
        UDialogUtils::GetItemTextAsCString(d->GetfDialogPtr(), item, text, sizeof text);
        return text;
    }
    void FinishTheAnimation()
    {
        ApplicationCommands* app = TheApplicationCommands();
        for (int i = 0; i < 2000 && app->GetResizeAnimationMode() != 0; ++i) app->RespondToResizeAnimationTimer();
    }
};

TEST_F(PropertySheetTest, ANumberColumnShowsItsStatisticsAndOkWritesFormatRangeAndLook)
{
    Open({{"Depth", kMenuNumber}, {"b", kMenuNumber}}, 5, {1, 2, 3, 10, UNDEFINED_VALUE});
    VariablePropertyDialog* d = OpenSheet(0, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(GetWindowTitleUTF8(d->GetWindowPtr()), "Properties for Variable: Depth");
    EXPECT_EQ(d->GetTypeName(), "Number");
    EXPECT_EQ(d->GetStatistic(0), 1);
    EXPECT_EQ(d->GetStatistic(1), 10);
    EXPECT_EQ(d->GetStatistic(2), 4);
    EXPECT_EQ(d->GetStatistic(3), 2.5) << "the median of an even count";
    EXPECT_EQ(d->GetStatistic(7), 16);
    EXPECT_EQ(d->GetDefinedCount(), 4);
    EXPECT_EQ(d->GetMissingCount(), 1);
    EXPECT_TRUE(d->IsHistogramReady());

    // The format switch and the decimals redraw the statistics in the new form.
    Type(d, 27, "3");
    EXPECT_EQ(d->GetDecimals(), 3);
    EXPECT_EQ(d->PaneText(19), "4.000");
    UDialogUtils::SetItemValue(d->GetfDialogPtr(), 30, 2);
    d->HandleItemHit(30);
    EXPECT_NE(d->PaneText(19).find('E'), std::string::npos) << d->PaneText(19);
    UDialogUtils::SetItemValue(d->GetfDialogPtr(), 30, 1);
    d->HandleItemHit(30);
    // Out of range: the decimals stay and the field shows them again.
    for (const char* typed : {"20", "-1", "13"}) {
        Type(d, 27, typed);
        EXPECT_EQ(d->GetDecimals(), 3) << typed;
        EXPECT_EQ(Text(d, 27), "3") << typed;
    }
    Type(d, 27, "12");
    EXPECT_EQ(d->GetDecimals(), 12);
    Type(d, 27, "0");
    EXPECT_EQ(d->GetDecimals(), 0);
    Type(d, 27, "3");

    // Range control: the limits follow the box; letters or nothing are stored undefined.
    EXPECT_FALSE(UDialogUtils::IsDialogItemActive(d->GetfDialogPtr(), 34));
    d->HandleItemHit(31);
    EXPECT_TRUE(UDialogUtils::IsDialogItemActive(d->GetfDialogPtr(), 34));
    UDialogUtils::SetItemTextWithCString(d->GetfDialogPtr(), 34, "abc");
    UDialogUtils::SetItemTextWithCString(d->GetfDialogPtr(), 35, "7.5");
    // The variable's own look on, with a line type from the menu.
    d->HandleItemHit(109);
    ScriptPopUpMenu(171, 4);
    d->HandleItemHit(90);
    // Return in the bars field applies the count and redraws the histogram, nothing more.
    Type(d, 38, "5");
    EXPECT_EQ(d->GetNumberOfBars(), 5);
    EXPECT_NE(command->variablePropertyDialogs[0], nullptr);
    const Rect pane = Bounds(d, 36);
    long bars = 0;
    for (int v = pane.top; v < pane.bottom; ++v)
        for (int h = pane.left; h < pane.right; ++h)
            if ((ProbePortPixel(GetWindowPort(d->GetWindowPtr()), h, v) & 0xFFFFFF) == 0xEAD175) ++bars;
    EXPECT_GT(bars, 100) << "the histogram's bars in their pane";
    SaveWindowsAsSeenToPNG({d->GetWindowPtr()}, ReviewPicturePath("number-property-sheet.png").c_str());

    // Typed without Return: OK takes the decimals the field shows.
    UDialogUtils::SetItemTextWithCString(d->GetfDialogPtr(), 27, "4");
    d->HandleItemHit(1);
    EXPECT_TRUE(command->Changed());
    EXPECT_EQ(user.messages, std::vector<int>{2});
    RunTheCloseDown();
    EXPECT_EQ(command->variablePropertyDialogs[0], nullptr);
    VariableDescription* v = Description(0);
    EXPECT_EQ(v->GetNumericFormat(), 0);
    EXPECT_EQ(v->GetNumericFormatDecimalPlaces(), 4u);
    EXPECT_EQ(v->GetRangeControlState(), 1);
    double low = 0, high = 0;
    v->GetRangeControlValues(&low, &high);
    EXPECT_EQ(low, UNDEFINED_VALUE);
    EXPECT_EQ(high, 7.5);
    EXPECT_EQ(v->DoYouHaveDefinedLineOrFillProperties(), 1);
    EXPECT_EQ(v->GetLineType(), 4);
}

// A press on the decimals' arrows reaches the sheet as their hit alone: the up arrow adds a
// decimal, the down arrow takes one away, within 0 to 12, and the field shows them.
TEST_F(PropertySheetTest, TheDecimalsArrowsStepBothWaysWithinTheirRange)
{
    Open({{"Depth", kMenuNumber}}, 3, {1, 2, 3});
    VariablePropertyDialog* d = OpenSheet(0, 0);
    ASSERT_NE(d, nullptr);
    Type(d, 27, "1");
    using namespace arrowtest;
    for (const auto& [part, expected] : std::vector<std::pair<ControlPartCode, int>>{
             {kDown, 0}, {kDown, 0}, {kUp, 1}, {kUp, 2}, {kDown, 1}}) {
        PressTheArrow(d, 28, part);
        EXPECT_EQ(d->GetDecimals(), expected);
        EXPECT_EQ(Text(d, 27), std::to_string(expected));
    }
    Type(d, 27, "12");
    PressTheArrow(d, 28, kUp);
    EXPECT_EQ(d->GetDecimals(), 12) << "not beyond twelve";
}

TEST_F(PropertySheetTest, CancelWritesNothing)
{
    Open({{"Depth", kMenuNumber}}, 4, {});
    const uint32_t decimals = Description(0)->GetNumericFormatDecimalPlaces();
    VariablePropertyDialog* d = OpenSheet(0, 0);
    ASSERT_NE(d, nullptr);
    command->ForgetChanges();
    Type(d, 27, decimals == 5 ? "6" : "5");
    d->HandleItemHit(31);
    d->HandleItemHit(109);
    d->HandleItemHit(2);
    RunTheCloseDown();
    EXPECT_EQ(command->variablePropertyDialogs[0], nullptr);
    EXPECT_FALSE(command->Changed());
    EXPECT_EQ(Description(0)->GetNumericFormatDecimalPlaces(), decimals);
    EXPECT_EQ(Description(0)->GetRangeControlState(), 0);
    EXPECT_EQ(Description(0)->DoYouHaveDefinedLineOrFillProperties(), 0);
}

// Return in the decimals field takes the field and leaves the sheet open; with no field in
// focus Return is OK (the typed decimals written) and Escape is Cancel (nothing written).
TEST_F(PropertySheetTest, ReturnAndEscapeAnswerTheFieldOkAndCancel)
{
    Open({{"Depth", kMenuNumber}}, 4, {});
    const uint32_t decimals = Description(0)->GetNumericFormatDecimalPlaces();
    const char* typed = decimals == 5 ? "6" : "5";
    auto press = [](VariablePropertyDialog* d, char key) {
        EventRecord event{};
        event.what = keyDown;
        event.message = static_cast<unsigned char>(key);
        d->HandleKeyDown(event);
    };
    VariablePropertyDialog* d = OpenSheet(0, 0);
    ASSERT_NE(d, nullptr);
    UDialogUtils::SetItemTextWithCString(d->GetfDialogPtr(), 27, typed);
    ClearKeyboardFocus(d->GetWindowPtr());
    press(d, 27);
    RunTheCloseDown();
    EXPECT_EQ(command->variablePropertyDialogs[0], nullptr) << "Escape closes";
    EXPECT_EQ(Description(0)->GetNumericFormatDecimalPlaces(), decimals);

    d = OpenSheet(0, 0);
    ASSERT_NE(d, nullptr);
    ControlRef field = UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), 27);
    ASSERT_EQ(SetKeyboardFocus(d->GetWindowPtr(), field, kControlFocusNextPart), noErr);
    UDialogUtils::SetItemTextWithCString(d->GetfDialogPtr(), 27, typed);
    press(d, 13);
    RunTheCloseDown();
    ASSERT_EQ(command->variablePropertyDialogs[0], d) << "Return in the field keeps the sheet";
    EXPECT_EQ(d->GetDecimals(), std::stoi(typed));
    ClearKeyboardFocus(d->GetWindowPtr());
    press(d, 13);
    RunTheCloseDown();
    EXPECT_EQ(command->variablePropertyDialogs[0], nullptr) << "Return with no field in focus is OK";
    EXPECT_EQ(Description(0)->GetNumericFormatDecimalPlaces(), static_cast<uint32_t>(std::stoi(typed)));
}

// The statistics read as numbers on their own: a fraction keeps its leading zero, on both
// sides of zero, as the worksheet's cells write it.
TEST_F(PropertySheetTest, FractionsShowWithTheirLeadingZero)
{
    Open({{"Ratio", kMenuNumber}}, 4, {-0.75, -0.25, 0.25, 0.5});
    VariablePropertyDialog* d = OpenSheet(0, 0);
    ASSERT_NE(d, nullptr);
    Type(d, 27, "2");
    const struct {
        short pane;
        const char* text;
    } panes[] = {{17, "-0.75"}, {18, "0.50"}, {19, "-0.06"}, {20, "0.00"}, {26, "-0.25"}};
    for (const auto& p : panes) EXPECT_EQ(d->PaneText(p.pane), p.text) << p.pane;
    const std::string skewness = d->PaneText(21);
    ASSERT_FALSE(skewness.empty());
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(skewness[skewness[0] == '-' ? 1 : 0]))) << skewness;
    d->HandleItemHit(2);
    RunTheCloseDown();
}

TEST_F(PropertySheetTest, AnEmptyColumnShowsZerosAndTheRowCount)
{
    Open({{"Depth", kMenuNumber}}, 3, {UNDEFINED_VALUE, UNDEFINED_VALUE, UNDEFINED_VALUE});
    VariablePropertyDialog* d = OpenSheet(0, 0);
    ASSERT_NE(d, nullptr);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(d->GetStatistic(k), 0) << k;
    EXPECT_EQ(d->GetDefinedCount(), 0);
    EXPECT_EQ(d->GetMissingCount(), 3);
    EXPECT_FALSE(d->IsHistogramReady());
    d->HandleItemHit(2);
    RunTheCloseDown();
}

TEST_F(PropertySheetTest, TheLookPaneOpensBelowItsButtonAndClosesAgain)
{
    Open({{"Depth", kMenuNumber}}, 4, {});
    VariablePropertyDialog* d = OpenSheet(0, 0);
    ASSERT_NE(d, nullptr);
    const int height = WindowHeight(d);
    const Rect ok = Bounds(d, 1);
    EXPECT_EQ(d->GetTypeName(), "Number") << d->GetDefinedCount() << " " << d->GetMissingCount();
    d->HandleItemHit(40);
    EXPECT_FALSE(IsControlVisible(UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), 1))) << "hidden while it runs";
    FinishTheAnimation();
    EXPECT_TRUE(d->IsLookPaneOpen());
    EXPECT_EQ(WindowHeight(d), height + 148);
    const Rect triangle = Bounds(d, 40), anchor = Bounds(d, 109);
    EXPECT_EQ(anchor.left, triangle.right);
    EXPECT_EQ(anchor.top, triangle.bottom + 18);
    EXPECT_EQ(Bounds(d, 1).top, ok.top + 148);
    EXPECT_TRUE(IsControlVisible(UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), 1)));
    SaveWindowsAsSeenToPNG({d->GetWindowPtr()}, ReviewPicturePath("number-property-sheet-look-pane.png").c_str());
    d->HandleItemHit(40);
    FinishTheAnimation();
    EXPECT_FALSE(d->IsLookPaneOpen());
    EXPECT_EQ(WindowHeight(d), height);
    EXPECT_EQ(Bounds(d, 1).top, ok.top);
    EXPECT_GT(Bounds(d, 109).top, height) << "the pane rests outside the window";
    d->HandleItemHit(2);
    RunTheCloseDown();
}

TEST_F(PropertySheetTest, OrientationColumnsFoldDipsAndPutTheirConventionInTheButtonsPlace)
{
    struct Case {
        int menuType;
        double value;
        short shown, hidden;   // the convention box that moves in, and the other
        bool shownEnabled;
        double maximum;
    };
    const Case cases[] = {
        {kMenuDipPlunge, 250, 104, 105, false, 49},   // 250 folds to 49; a folded value disables both
        {kMenuDipPlunge, 45, 104, 105, true, 45},
        {kMenuAzimuth, 300, 105, 104, true, 300},
    };
    for (const Case& c : cases) {
        Open({{"o", c.menuType}}, 3, {10, 20, c.value});
        // The layout before any mode: a sheet made here for comparison.
        Rect triangle{};
        int height = 0;
        {
            char name[] = "o";
            VariablePropertyDialog plain(command, name);
            triangle = Bounds(&plain, 40);
            height = WindowHeight(&plain);
        }
        VariablePropertyDialog* d = OpenSheet(0, 2);
        ASSERT_NE(d, nullptr) << c.menuType;
        EXPECT_EQ(d->GetStatistic(1), c.maximum) << c.menuType;
        const Rect moved = Bounds(d, c.shown);
        EXPECT_EQ(moved.top, triangle.top) << c.menuType;
        EXPECT_EQ(moved.left, triangle.left) << c.menuType;
        EXPECT_EQ(Bounds(d, 40).top, triangle.top + 28) << c.menuType;
        EXPECT_EQ(WindowHeight(d), height + 28) << c.menuType;
        EXPECT_EQ(UDialogUtils::IsDialogItemActive(d->GetfDialogPtr(), c.shown) != 0, c.shownEnabled) << c.menuType;
        EXPECT_FALSE(UDialogUtils::IsDialogItemActive(d->GetfDialogPtr(), c.hidden)) << c.menuType;
        EXPECT_NE(d->GetMeanDirection(), UNDEFINED_VALUE) << c.menuType;
        // The look pane opens below the moved button.
        d->HandleItemHit(40);
        FinishTheAnimation();
        EXPECT_EQ(Bounds(d, 109).top, Bounds(d, 40).bottom + 18) << c.menuType;
        d->HandleItemHit(2);
        RunTheCloseDown();
        CloseCommandWindow();
    }
}

} // namespace

// Statistics of a cell block copied to the clipboard, and the block combined with a
// constant (typed into the "Input Constant" dialog) or a row or column vector.
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/application/ApplicationClipboards.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/clipboard/InternalClipboard.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#include "tests/support/Undefined.h"

namespace {

using namespace commandtest;


// Each test fills a block of cells through the view, selects it and runs a command on it.
// Statistics end up on the internal clipboard, as a single text or as a vector, while arithmetic
// writes back into the sheet and is read with Column.
class SelectionStatisticsTest : public CommandTest {
protected:
    BXVirtualDataBase* View() { return command->GetVirtualDataBase(); }
    // Columns of numbers, one vector per column, all of the same length.
    void OpenBlock(std::vector<std::vector<double>> columns)
    {
        std::vector<viewtest::Column> specs;
        // There are four names, so a block can have at most four columns. It also needs at least
        // one, since the first column gives the number of rows.
        static const char* names[] = {"a", "b", "c", "d"};
        for (size_t c = 0; c < columns.size(); ++c) specs.push_back({names[c], kMenuNumber});
        OpenCommandWindow(specs, static_cast<int>(columns[0].size()));
        for (size_t c = 0; c < columns.size(); ++c)
            for (size_t r = 0; r < columns[c].size(); ++r)
                View()->SetValue(static_cast<long>(r), static_cast<long>(c), columns[c][r]);
        // The whole block: rows 1.., columns 1.. in cell coordinates.
        command->SetCellSelection(1, static_cast<long>(columns[0].size()), 1, static_cast<long>(columns.size()));
        // A known text goes onto the clipboard before the command runs. If it is still there
        // afterwards, the command copied nothing.
        TheApplicationClipboards()->GetInternalClipboard()->PutEditControlTextStringToClipboard("(nothing)");
    }
    std::string CopiedText()
    {
        const char* text = TheApplicationClipboards()->GetInternalClipboard()->GetPointerToSingleEditControlText();
        return text ? text : "";
    }
    // The array belongs to the caller, and the unique_ptr frees it with delete[]. A null result
    // gives an empty vector, and count is used only when there is an array. On return isColumn is
    // 0 for a row and 1 for a column.
    std::vector<double> CopiedVector(int* isColumn)
    {
        long count = 0;
        std::unique_ptr<double[]> values(command->CreateDFPVectorFromClipboard(&count, isColumn));
        return values ? std::vector<double>(values.get(), values.get() + count) : std::vector<double>{};
    }
    std::vector<double> Column(long v) { return viewtest::ColumnNumbers(View(), v); }
};

TEST_F(SelectionStatisticsTest, TheWholeBlockGivesOneNumberOrABeep)
{
    struct Case {
        std::vector<double> values;
        int statistic;
        const char* text;   // "(nothing)": a beep, the clipboard as it was
    };
    // Undefined cells are left out: code 4 on {1, U, 3} gives (1 + 3) / 2 = 2. With a single value
    // it gives nothing, and the clipboard keeps its text. Two undefined cells give 0 for code 1
    // but no result for code 2. Code 5 takes the middle value of the sorted list, 3 for {5, 1, 3},
    // or the mean of the two middle ones, (2 + 3) / 2 = 2.5.
    const Case cases[] = {
        {{1, U, 3}, 4, "2"},
        {{7}, 4, "(nothing)"},
        {{U, U}, 1, "0"},
        {{U, U}, 2, "(nothing)"},
        {{4, 1, 3, 2}, 5, "2.5"},
        {{5, 1, 3}, 5, "3"},
        {{4, 1, 3, 2}, 2, "1"},
        {{4, 1, 3, 2}, 3, "4"},
        {{4, 1, 3, 2}, 9, "0"},
    };
    for (const Case& c : cases) {
        OpenBlock({c.values});
        command->CopyCellSelectionThingieToClipboard(c.statistic);
        EXPECT_EQ(CopiedText(), c.text) << "statistic " << c.statistic;
        CloseCommandWindow();
    }
    OpenBlock({{2, 4, 4, 4}, {5, 5, 7, 9}});
    // Both columns count as one sample of eight values with mean 5. The squared deviations add up
    // to 32, and the square root of 32 / 7 is 2.138, so the divisor is one less than the count.
    // Code 7 divides that by the square root of 8.
    command->CopyCellSelectionThingieToClipboard(6);
    EXPECT_NEAR(std::atof(CopiedText().c_str()), 2.138, 0.001);
    command->CopyCellSelectionThingieToClipboard(7);
    EXPECT_NEAR(std::atof(CopiedText().c_str()), 2.138 / std::sqrt(8.0), 0.001);
}

TEST_F(SelectionStatisticsTest, PerColumnIsOneRowAndPerRowOneColumn)
{
    OpenBlock({{1, 2, 3, 4}, {10, U, U, 20}, {5, 5, 5, 5}});
    int isColumn = -1;
    // One result per column, copied as a row. The second column has two defined cells, so it gives
    // (10 + 20) / 2 = 15 and not 30 / 4.
    command->CopyCellSelectionColumnThingieToClipboard(4);
    EXPECT_EQ(CopiedVector(&isColumn), (std::vector<double>{2.5, 15, 5}));
    EXPECT_EQ(isColumn, 0);
    // One sum per row, copied as a column: 1 + 10 + 5 = 16, then 2 + 5 = 7 and 3 + 5 = 8 without
    // the undefined cells, then 4 + 20 + 5 = 29.
    command->CopyCellSelectionRowThingieToClipboard(1);
    EXPECT_EQ(CopiedVector(&isColumn), (std::vector<double>{16, 7, 8, 29}));
    EXPECT_EQ(isColumn, 1);

    // A column without two defined values has no mean: an empty cell.
    command->SetCellSelection(2, 3, 1, 2);
    // Rows 2 and 3 hold {2, 3} in the first column and two undefined cells in the second. The
    // result keeps a place for each column, so the second mean is an undefined value and the
    // vector is not shortened.
    command->CopyCellSelectionColumnThingieToClipboard(4);
    std::vector<double> means = CopiedVector(&isColumn);
    ASSERT_EQ(means.size(), 2u);
    EXPECT_EQ(means[0], 2.5);
    EXPECT_EQ(means[1], U);
}

TEST_F(SelectionStatisticsTest, ArithmeticKeepsUndefinedCellsAndRefusesDivisionByZero)
{
    OpenBlock({{1, U}, {3, 4}});
    double five = 5;
    // A column vector of one element works as a constant for both rows: 1 + 5, 3 + 5 and 4 + 5.
    // The undefined cell stays undefined.
    command->OperateOnMatrixAndColumnVector(1, &five, 1);
    EXPECT_EQ(Column(0), (std::vector<double>{6, U}));
    EXPECT_EQ(Column(1), (std::vector<double>{8, 9}));

    double row[] = {1, 2};
    // Each column uses its own element of the row vector: 6 - 1 = 5 in the first, 8 - 2 = 6 and 9
    // - 2 = 7 in the second.
    command->OperateOnMatrixAndRowVector(2, row, 2);
    EXPECT_EQ(Column(0), (std::vector<double>{5, U}));
    EXPECT_EQ(Column(1), (std::vector<double>{6, 7}));

    double column[] = {10, 100};
    command->OperateOnMatrixAndColumnVector(11, column, 2);   // cell x element of its row
    EXPECT_EQ(Column(0), (std::vector<double>{50, U}));
    EXPECT_EQ(Column(1), (std::vector<double>{60, 700}));

    // The answer must be queued before the command, because the alert is shown and answered inside
    // the call.
    double zero = 0;
    ScriptStandardAlert(1);
    command->OperateOnMatrixAndColumnVector(5, &zero, 1);
    ASSERT_FALSE(ModalTranscript().empty());
    EXPECT_EQ(ModalTranscript().back().title,
              "This operation cannot be executed because it will involve division by zero !");
    View()->SetValue(0L, 1L, 0.0);
    // Here the vector holds no zero but a cell does, and code 6 refuses as well. The used-up
    // answer shows that the alert came, and the columns show that no cell was written before the
    // refusal.
    double one = 1;
    ScriptStandardAlert(1);
    command->OperateOnMatrixAndColumnVector(6, &one, 1);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    EXPECT_EQ(Column(0), (std::vector<double>{50, U}));
    EXPECT_EQ(Column(1), (std::vector<double>{0, 700}));

    // One element does not stretch over two columns here, unlike the one-element column vector
    // above, which served both rows.
    double shortRow[] = {1};
    command->OperateOnMatrixAndRowVector(1, shortRow, 1);
    EXPECT_EQ(Column(1), (std::vector<double>{0, 700})) << "a vector too short for the block";
}

TEST_F(SelectionStatisticsTest, TheConstantComesFromTheInputConstantDialog)
{
    struct Case {
        std::vector<ModalDialogStep> steps;
        double first;   // cell (0, 0) after adding the constant to 2
    };
    // Item 4 is the text field, item 1 accepts and item 2 cancels. Accepting "2.5" gives 2 + 2.5 =
    // 4.5. An emptied field leaves the cell at 2 even when accepted, and so does a cancelled "7".
    const Case cases[] = {
        {{{ModalDialogStep::kClick, 1, ""}}, 3.0},   // "1.0" as offered
        {{{ModalDialogStep::kSetText, 4, "2.5"}, {ModalDialogStep::kClick, 1, ""}}, 4.5},
        {{{ModalDialogStep::kSetText, 4, ""}, {ModalDialogStep::kClick, 1, ""}}, 2.0},
        {{{ModalDialogStep::kSetText, 4, "7"}, {ModalDialogStep::kClick, 2, ""}}, 2.0},
    };
    for (const Case& c : cases) {
        OpenBlock({{2, 3}});
        ScriptModalDialog(c.steps);
        // A null vector makes the command ask for the constant in the dialog. The steps are
        // already scripted by then, because the dialog runs inside this call.
        command->OperateOnMatrixAndColumnVector(1, nullptr);
        EXPECT_EQ(View()->GetValue(0L, 0L), c.first);
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
        CloseCommandWindow();
    }
}

} // namespace

namespace {

TEST_F(SelectionStatisticsTest, TheInputConstantDialogOffersOnePointZero)
{
    // In this Dialog Manager call a null storage pointer lets the manager allocate the record, and
    // -1 as the window puts the dialog in front of the others.
    DialogRef dialog = GetNewDialog(3025, nullptr, reinterpret_cast<WindowRef>(-1));
    ASSERT_NE(dialog, nullptr);
    char text[32] = {};
    // The item numbers checked here are the ones the scripted steps of the previous test rely on:
    // 4 for the text, 1 to accept, 2 to cancel.
    UDialogUtils::GetItemTextAsCString(dialog, 4, text, sizeof text);
    EXPECT_STREQ(text, "1.0");
    EXPECT_EQ(GetDialogDefaultItem(dialog), 1);
    EXPECT_EQ(GetDialogCancelItem(dialog), 2);
    // The screen as the X server shows it, since the dialog's items are widgets.
    WindowRef window = GetDialogWindow(dialog);
    MoveWindow(window, 200, 200, false);
    ShowWindow(window);
    DrawDialog(dialog);
    // The picture has to be taken before the dialog is disposed of, since its window goes with it.
    // Only the saving is checked, not the contents.
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window}, ReviewPicturePath("input-constant-dialog.png").c_str()), 1);
    DisposeDialog(dialog);
}

} // namespace

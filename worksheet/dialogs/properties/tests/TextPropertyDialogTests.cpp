// The text variable's property sheet: the length statistics and the type, the category
// histogram (bars up to 100 categories, a labelled subset and the warning above), and OK
// writing the look, marking the worksheet and telling its users; Cancel writing nothing.
#include "app/application/ApplicationCommands.h"
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/testing/TestFixtures.h"
#include "worksheet/dialogs/TextVariablePropertyDialog.h"

#include <string>
#include <vector>

namespace {

using namespace commandtest;

// Each test gets its sheet from OpenWith and works the dialog by item number through
// HandleItemHit. Item 1 is OK and item 2 is Cancel.
class TextSheetTest : public CommandTest {
protected:
    // Fills a single text variable "Site" with one row per text, then opens its property sheet.
    // The command object holds the dialog pointer, so tests check it for null first and drop it
    // once the close-down has run.
    TextVariablePropertyDialog* OpenWith(const std::vector<std::string>& texts)
    {
        OpenCommandWindow({{"Site", kMenuText}}, static_cast<int>(texts.size()));
        BXDataSheet* sheet = command->GetVirtualDataBase()->GetDataSheet(0);
        for (size_t r = 0; r < texts.size(); ++r) sheet->SetValue(static_cast<int>(r), "Site", texts[r].c_str());
        ListenToTheSheet();
        // The change mark is cleared after the filling, so a later Changed() does not report the
        // test's own setup.
        command->ForgetChanges();
        command->OpenThePropertyDialogOfVariable(0, 60, 140);
        return static_cast<TextVariablePropertyDialog*>(command->textVariablePropertyDialog);
    }
    // Pixels of the histogram pane in the bar colour and in ink.
    void CountPane(TextVariablePropertyDialog* d, long* bars, long* ink)
    {
        Rect pane{};
        UDialogUtils::GetItemRect(d->GetfDialogPtr(), 19, &pane);
        *bars = *ink = 0;
        // The outer three pixels on each side are left out, so a frame drawn there is not counted
        // as ink.
        for (int v = pane.top + 3; v < pane.bottom - 3; ++v)
            for (int h = pane.left + 3; h < pane.right - 3; ++h) {
                // The mask drops the top byte, leaving 24 bits of colour to compare.
                const uint32_t p = ProbePortPixel(GetWindowPort(d->GetWindowPtr()), h, v) & 0xFFFFFF;
                // A bar pixel must match the colour exactly, while ink is any pixel whose three
                // channels are all below 90. Blended edge pixels may count as neither.
                if (p == 0xEAD175) ++*bars;
                else if (((p >> 16) & 0xFF) < 90 && ((p >> 8) & 0xFF) < 90 && (p & 0xFF) < 90) ++*ink;
            }
    }
};

TEST_F(TextSheetTest, ShowsTheLengthStatisticsAndOkWritesTheLookMarksAndTells)
{
    TextVariablePropertyDialog* d = OpenWith({"ab", "abcd", "ab", ""});
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(GetWindowTitleUTF8(d->GetWindowPtr()), "Properties for Variable: Site");
    EXPECT_EQ(d->PaneText(18), "Text");
    // The four texts have lengths 2, 4, 2 and 0, which gives a longest of 4, one empty text and 2
    // + 4 + 2 + 0 = 8 characters.
    EXPECT_EQ(d->GetStatistic(1), 4) << "the longest";
    EXPECT_EQ(d->GetStatistic(4), 4) << "objects";
    EXPECT_EQ(d->GetStatistic(5), 1) << "empty texts";
    EXPECT_EQ(d->GetStatistic(6), 8) << "characters";
    // "ab" and "abcd" are the two distinct non-empty texts. The lower bound leaves open whether
    // the empty text counts as a category too.
    EXPECT_GE(d->GetNumberOfCategories(), 2);
    long bars = 0, ink = 0;
    CountPane(d, &bars, &ink);
    EXPECT_GT(bars, 50);
    SaveWindowsAsSeenToPNG({d->GetWindowPtr()}, ReviewPicturePath("text-property-sheet.png").c_str());
    d->HandleItemHit(38);
    // The menu's answer is scripted before item 25 is hit, so it is ready when the hit needs it.
    // The 9 chosen here is the line type expected at the end.
    ScriptPopUpMenu(171, 9);
    d->HandleItemHit(25);
    d->HandleItemHit(1);
    EXPECT_TRUE(command->Changed()) << "closing must not lose the edit without a question";
    EXPECT_EQ(user.messages, std::vector<int>{2});
    // The dialog pointer is expected to be null only after this call, so d must not be used below
    // it.
    RunTheCloseDown();
    EXPECT_EQ(command->textVariablePropertyDialog, nullptr);
    VariableDescription* v = command->GetVirtualDataBase()->GetVariableDescriptionForTableWindow(0L);
    EXPECT_EQ(v->GetLineType(), 9);
    EXPECT_EQ(v->DoYouHaveDefinedLineOrFillProperties(), 1);
}

TEST_F(TextSheetTest, CancelWritesNothing)
{
    TextVariablePropertyDialog* d = OpenWith({"x", "y"});
    ASSERT_NE(d, nullptr);
    // Clears whatever opening the sheet may have marked, so the final check speaks for the edit
    // and the Cancel alone.
    command->ForgetChanges();
    // The same hits as in the OK test, so only the closing item differs between the two outcomes.
    d->HandleItemHit(38);
    ScriptPopUpMenu(171, 9);
    d->HandleItemHit(25);
    d->HandleItemHit(2);
    RunTheCloseDown();
    EXPECT_FALSE(command->Changed());
    VariableDescription* v = command->GetVirtualDataBase()->GetVariableDescriptionForTableWindow(0L);
    EXPECT_NE(v->GetLineType(), 9);
    EXPECT_EQ(v->DoYouHaveDefinedLineOrFillProperties(), 0);
}

TEST_F(TextSheetTest, TheCategoryHistogramDrawsBarsUpToAHundredCategoriesAndALineAbove)
{
    struct Case {
        int categories;
        bool barsExpected;
    };
    // 101 is the first count past the limit of 100, 1 is the smallest histogram and 5000 is far
    // beyond the limit.
    for (const Case c : {Case{1, true}, Case{101, false}, Case{5000, false}}) {
        std::vector<std::string> texts;
        // The texts "c0", "c1" and so on are all distinct, so the number of categories equals the
        // number of rows.
        for (int k = 0; k < c.categories; ++k) texts.push_back("c" + std::to_string(k));
        TextVariablePropertyDialog* d = OpenWith(texts);
        ASSERT_NE(d, nullptr) << c.categories;
        EXPECT_EQ(d->GetNumberOfCategories(), c.categories);
        long bars = 0, ink = 0;
        CountPane(d, &bars, &ink);
        EXPECT_EQ(bars > 0, c.barsExpected) << c.categories;
        // Dark pixels are required in all three cases, so a pane left blank above the limit would
        // fail as well.
        EXPECT_GT(ink, 20) << c.categories;
        if (c.categories == 101)
            SaveWindowsAsSeenToPNG({d->GetWindowPtr()}, ReviewPicturePath("text-property-sheet-101.png").c_str());
        d->HandleItemHit(2);
        RunTheCloseDown();
        // OpenWith opens a new command window on each round, so the dialog and then its window are
        // closed before the next case.
        CloseCommandWindow();
    }
}

TEST_F(TextSheetTest, AllEmptyTextsLeaveTheHistogramBlank)
{
    TextVariablePropertyDialog* d = OpenWith({"", "", ""});
    ASSERT_NE(d, nullptr);
    // With no characters at all the mean length must come out as 0, and the count of empty texts
    // must equal the count of objects.
    EXPECT_EQ(d->GetStatistic(2), 0) << "no mean length";
    EXPECT_EQ(d->GetStatistic(5), d->GetStatistic(4));
    long bars = 0, ink = 0;
    CountPane(d, &bars, &ink);
    EXPECT_EQ(bars, 0);
    d->HandleItemHit(2);
    RunTheCloseDown();
}

} // namespace

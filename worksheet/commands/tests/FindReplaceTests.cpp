// The find-and-replace engines: the order of the elements by column and by row, whole
// words and case, the first occurrence only, replace all, long texts replaced whole, and
// what the command tells the users afterwards.
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/application/ApplicationClipboards.h"
#include "app/loop/EventLoop.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/worksheet/SheetVariableObject.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace commandtest;

// Fixture for driving the engines directly, with settings written into the window, or through
// ExecuteFindAndReplace. A position holds the row in v and the column in h, both counted from 0,
// and -1 stands for the names: (0, -1) is the first object's name and (-1, 0) the first variable's
// name. An engine reads the position to know where to go on and leaves it at the element it hit.
class FindReplaceTest : public CommandTest {
protected:
    BXVirtualDataBase* View() { return command->GetVirtualDataBase(); }
    // Two objects "o0", "o1"; text column "t" with "t0", "t1" and number column "n".
    void OpenSheet()
    {
        OpenCommandWindow({{"t", kMenuText}, {"n", kMenuNumber}}, 2);
        View()->SetObjectName(0, "o0");
        View()->SetObjectName(1, "o1");
        ListenToTheSheet();
        command->ForgetChanges();
    }
    // Writes the window's fields without going through ExecuteFindAndReplace, so no search is
    // started here. Whole word and case sensitivity fall back to 0 on every call that leaves them
    // out.
    void Settings(const char* find, const char* replace, int wholeWord = 0, int caseSensitive = 0)
    {
        CopyTextWithinSize(command->findText, sizeof command->findText, find);
        CopyTextWithinSize(command->replaceText, sizeof command->replaceText, replace);
        command->findWholeWord = wholeWord;
        command->findCaseSensitive = caseSensitive;
    }
    // The hits of repeated finds until the engine gives 0, as (row, column) positions.
    std::vector<std::pair<int, int>> Hits(bool byColumn)
    {
        std::vector<std::pair<int, int>> hits;
        // The corner (-1, -1) belongs to no element, so a search from there can still hit the
        // first name in either order.
        longPoint p = {-1, -1};
        int names = 0, objects = 0;
        // The sheet has 8 elements: 2 object names, 2 variable names and 4 cells. An engine that
        // failed to move on would stop after 20 rounds with a list too long to match, and not hang
        // the test.
        for (int guard = 0; guard < 20; ++guard) {
            // Mode 0 finds without replacing. The same p goes back in each time, so every call
            // continues after the hit before it.
            const int r = byColumn ? command->FindReplaceByColumn(&p, 0, &names, &objects)
                                   : command->FindReplaceByRow(&p, 0, &names, &objects);
            if (r == 0) break;
            hits.emplace_back(p.v, p.h);
        }
        return hits;
    }
};

using HitList = std::vector<std::pair<int, int>>;

// The same four texts hold "ab" in both orders, so the first two cases differ in nothing but the
// order of the hits. With whole words, "ab t" and "x ab y" stay while "xab" and "cab" drop out.
TEST_F(FindReplaceTest, ElementsAreVisitedInTheirOrderAndMatchedAsAsked)
{
    struct Case {
        const char* trace;
        const char* find;
        int wholeWord, caseSensitive;
        bool byColumn;
        HitList hits;
    };
    // Texts: object names "xab", "o1"; variable names "ab t", "n"; cells "cab", "x ab y"
    // and numbers 10, 11.
    const Case cases[] = {
        {"by column: object names, then each name and its cells", "ab", 0, 0, true, {{0, -1}, {-1, 0}, {0, 0}, {1, 0}}},
        {"by row: variable names, then each object and its cells", "ab", 0, 0, false, {{-1, 0}, {0, -1}, {0, 0}, {1, 0}}},
        {"whole words only", "ab", 1, 0, true, {{-1, 0}, {1, 0}}},
        {"any case", "AB", 0, 0, true, {{0, -1}, {-1, 0}, {0, 0}, {1, 0}}},
        {"case sensitive", "AB", 0, 1, true, {}},
        {"numbers as shown", "11", 0, 0, false, {{1, 1}}},
        {"an empty text never matches", "", 0, 0, true, {}},
    };
    for (const Case& c : cases) {
        // Every case gets a new sheet, so no text, selection or setting of the case before can
        // decide its hits.
        OpenSheet();
        View()->SetObjectName(0, "xab");
        View()->SetVariableName(0, "ab t", 0, nullptr, kMenuText);
        View()->SetTextValue(0, 0, "cab");
        View()->SetTextValue(1, 0, "x ab y");
        Settings(c.find, "", c.wholeWord, c.caseSensitive);
        EXPECT_EQ(Hits(c.byColumn), c.hits) << c.trace;
        CloseCommandWindow();
    }
}

TEST_F(FindReplaceTest, AWholeWordCountsOnlyAtTheFirstOccurrence)
{
    OpenSheet();
    // The first "ab" here is the start of "abc" and so no whole word. The free-standing one after
    // it is not looked at, and row 0 gives no hit; row 1 shows that the setting itself works.
    View()->SetTextValue(0, 0, "abc ab");
    View()->SetTextValue(1, 0, "ab");
    Settings("ab", "", 1);
    EXPECT_EQ(Hits(true), (HitList{{1, 0}}));
}

TEST_F(FindReplaceTest, AHitIsSelectedAndReplacingChangesItsFirstOccurrence)
{
    OpenSheet();
    View()->SetTextValue(1, 0, "banana");
    Settings("an", "AN");
    longPoint p = {-1, -1};
    int names = 0, objects = 0;
    // Mode 1 finds the next hit and replaces in it. "an" stands in "banana" at offsets 1 and 3,
    // and the one at 1 changes, giving "bANana".
    EXPECT_EQ(command->FindReplaceByColumn(&p, 1, &names, &objects), 1);
    EXPECT_EQ(p.v, 1);
    EXPECT_EQ(p.h, 0);
    EXPECT_STREQ(View()->GetPointerToTextValue(1, 0L), "bANana");
    // Selection cells count the name row and name column as 0, so the position (1, 0) is the
    // selected cell (2, 1).
    EXPECT_TRUE(command->IsCellSelected(2, 1));
    // The two counters are for changed variable names and object names; a changed cell adds to
    // neither.
    EXPECT_EQ(names + objects, 0);
}

TEST_F(FindReplaceTest, ReplaceAllCountsTheElementsChanged)
{
    OpenSheet();
    View()->SetTextValue(0, 0, "banana");
    View()->SetTextValue(1, 0, "apple");
    Settings("a", "o");
    longPoint p = {-1, -1};
    int names = 0, objects = 0;
    // Mode 2 runs through the whole sheet in one call. The result counts elements, not
    // occurrences: "banana" has three matches but changes once, to "bonana", and with "opple" that
    // makes 2.
    EXPECT_EQ(command->FindReplaceByColumn(&p, 2, &names, &objects), 2);
    EXPECT_STREQ(View()->GetPointerToTextValue(0, 0L), "bonana");
    EXPECT_STREQ(View()->GetPointerToTextValue(1, 0L), "opple");
    EXPECT_TRUE(command->IsCellSelected(2, 1)) << "the last replacement is selected";

    // The position must be set back before a new search, or it would go on from where the last one
    // ended.
    p = {-1, -1};
    Settings("zzz", "o");
    EXPECT_EQ(command->FindReplaceByColumn(&p, 2, &names, &objects), 0);
    EXPECT_STREQ(View()->GetPointerToTextValue(0, 0L), "bonana");

    // Names count as elements and say so.
    p = {-1, -1};
    Settings("o1", "p1");
    EXPECT_EQ(command->FindReplaceByRow(&p, 2, &names, &objects), 1);
    EXPECT_STREQ(View()->GetPointerToObjectName(1), "p1");
    EXPECT_EQ(objects, 1);
    EXPECT_EQ(names, 0);
}

TEST_F(FindReplaceTest, ANumberThatIsNoLongerANumberBecomesUndefined)
{
    OpenSheet();
    Settings("10", "x");
    longPoint p = {-1, -1};
    int names = 0, objects = 0;
    // The cell shows 10, so "10" matches its text, and the result "x" cannot be read as a number.
    // The replacement still counts as one, although the cell ends up undefined.
    EXPECT_EQ(command->FindReplaceByColumn(&p, 1, &names, &objects), 1);
    EXPECT_EQ(View()->GetValue(0L, 1L), UNDEFINED_VALUE);
}

TEST_F(FindReplaceTest, LongTextsAreReplacedWholeAndTooLongResultsAreRefused)
{
    OpenSheet();
    // 2500 + 6 + 2494 = 5000 bytes, with the match in the middle, so both a long head and a long
    // tail must survive the replacement.
    std::string text = std::string(2500, 'a') + "needle" + std::string(2494, 'b');   // 5,000 bytes
    View()->SetTextValue(0, 0, text.c_str());
    // With "pin" added the length is exactly kMaximumTextValueLength. Putting 200 bytes in place
    // of 3 would make it 197 too long.
    std::string full(kMaximumTextValueLength - 3, 'c');
    full += "pin";   // the longest text a cell holds; a longer replacement passes it
    View()->SetTextValue(1, 0, full.c_str());
    std::string longReplacement(200, 'R');
    Settings("needle", "thread");
    longPoint p = {-1, -1};
    int names = 0, objects = 0;
    EXPECT_EQ(command->FindReplaceByColumn(&p, 1, &names, &objects), 1);
    std::string expected = text;
    expected.replace(2500, 6, "thread");
    EXPECT_EQ(std::string(View()->GetPointerToTextValue(0, 0L)), expected);

    p = {-1, -1};
    Settings("pin", longReplacement.c_str());
    // A refused replacement leaves the text as it was, not cut to fit, and the call gives 0 as if
    // nothing had matched.
    EXPECT_EQ(command->FindReplaceByColumn(&p, 2, &names, &objects), 0) << "refused, not counted";
    EXPECT_EQ(std::string(View()->GetPointerToTextValue(1, 0L)), full);

    // The search goes on past a refused element.
    View()->SetTextValue(0, 0, "pin");
    p = {-1, -1};
    // In row 0 the 3 bytes grow to 200, which fits, while the full text in row 1 is refused again;
    // so the count is 1.
    EXPECT_EQ(command->FindReplaceByRow(&p, 2, &names, &objects), 1);
    EXPECT_EQ(std::string(View()->GetPointerToTextValue(0, 0L)), longReplacement);
}

TEST_F(FindReplaceTest, TheCommandTellsWhatChangedAndEmptiesTheUndoStore)
{
    struct Case {
        const char* find;
        int message;
    };
    // One case for each kind of element: a text cell gives message 13, an object name 15 and a
    // variable name 14. Whole word and case sensitive are both on in the call, so each text hits
    // just the element it names.
    const Case cases[] = {{"t1", 13}, {"o1", 15}, {"n", 14}};
    for (const Case& c : cases) {
        OpenSheet();
        // The undo store is given a kind first. Without it, the check for an empty store at the
        // end would pass even if the command left the store alone.
        TheApplicationClipboards()->GetUndoClipboard()->SetUndoObjectType(kUndoEditText);
        char find[8], replace[] = "Q";
        CopyTextWithinSize(find, sizeof find, c.find);
        longPoint p = {-1, -1};
        EXPECT_EQ(command->ExecuteFindAndReplace(find, replace, &p, 1, 1, 1, 0), 1) << c.find;
        EXPECT_EQ(user.messages, std::vector<int>{c.message}) << c.find;
        EXPECT_TRUE(command->Changed()) << c.find;
        EXPECT_FALSE(TheApplicationClipboards()->GetUndoClipboard()->IsThereAnUndoObject()) << c.find;
        CloseCommandWindow();
    }
}

// A hit far down the sheet becomes the grid's first row. The step paints the window once,
// at the next update, not once while scrolling and again for the change it tells.
TEST_F(FindReplaceTest, AFarHitScrollsTheGridWhichIsDrawnOnceAtTheNextUpdate)
{
    // Counts the draws and hands them on, so the window is still painted as usual and its updates
    // are dealt with.
    struct DrawCountingSheet : OpenTableWindow {
        using OpenTableWindow::OpenTableWindow;
        void Draw() override
        {
            ++draws;
            OpenTableWindow::Draw();
        }
        int draws = 0;
    };
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        // With 300 rows, row 250 lies far below the first rows that a new window shows, so the hit
        // has to scroll.
        auto* sheet = tablewindowtest::MakeWindowOverASheet<DrawCountingSheet>({{"t", kMenuText}}, 300);
        BXVirtualDataBase* view = sheet->GetVirtualDataBase();
        view->SetTextValue(250, 0, "needle");
        WindowRef ref = sheet->GetWindowPtr();
        ShowWindow(ref);
        // Showing the window asks for a first paint. The waiting updates are worked off through
        // the main loop before the counter is set to 0, or that paint would be counted with the
        // search's.
        EventRecord event{};
        while (GetNextEvent(updateMask, &event)) DispatchMainLoopEvent(&event);
        sheet->draws = 0;

        char find[] = "needle", replace[] = "pin";
        longPoint p = {-1, -1};
        EXPECT_EQ(sheet->ExecuteFindAndReplace(find, replace, &p, mode, 0, 0, 0), 1);
        EXPECT_EQ(p.v, 250);
        EXPECT_EQ(sheet->anchorObject, 250);
        // The step itself draws nothing and leaves a pending update; the event loop below turns
        // that into the one draw.
        EXPECT_EQ(sheet->draws, 0);
        EXPECT_TRUE(WindowHasPendingUpdate(ref));
        while (GetNextEvent(updateMask, &event)) DispatchMainLoopEvent(&event);
        EXPECT_EQ(sheet->draws, 1);
        EXPECT_FALSE(WindowHasPendingUpdate(ref));
        EXPECT_STREQ(view->GetPointerToTextValue(250, 0L), mode ? "pin" : "needle");
        // The sheet was made here and not through OpenCommandWindow, so the test deletes it
        // itself.
        delete sheet;
    }
}

} // namespace

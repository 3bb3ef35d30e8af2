// Storing typed texts: by column type (numbers, dips with their quadrant, texts, dates),
// new variables and objects past the end, and the commit's one change message (or none
// when nothing was stored).
#include "worksheet/input/tests/TableWindowTestSupport.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/DipValuesAndCategories.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/worksheet/VariableDescription.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace tablewindowtest;

// Checks how a typed text ends up in a worksheet, at two depths. The Store helper hands a text
// straight to the window's TryToSetValue, and the tests then read the value, the column type or a
// new name back from the view. CommitTest goes one level higher: Edit sets the window's in-cell
// edit state by hand, DoTheRequiredActionOnTextControl commits or cancels it, and a registered
// user of the sheet records the messages that result. A sheet must be open before either helper is
// used, and ListenToTheSheet must run before messages can be counted.
class ValueEntryTest : public tablewindowtest::TableWindowTest {
protected:
    // Columns: 0 number, 1 dip, 2 text, 3 date, 4 empty number column; 4 objects.
    void OpenMixed()
    {
        Open({{"n", kMenuNumber}, {"dip", kMenuDipPlunge}, {"t", kMenuText}, {"d", kMenuDate}, {"e", kMenuNumber}}, 4);
        BXVirtualDataBase* view = window->GetVirtualDataBase();
        // The fixture fills number column 4 with 10 * 4 + row, so 40 to 43. Overwriting them
        // leaves a number column that holds no number, the state in which a typed text may change
        // the column's type.
        for (long row = 0; row < 4; ++row) view->SetValue(row, 4, UNDEFINED_VALUE);
    }
    int Store(long object, long variable, const char* text, double value = 0.0)
    {
        // TryToSetValue takes a writable char pointer, so a literal can't be passed on directly;
        // the copy lives until the call has returned.
        std::string copy = text;
        return window->TryToSetValue(object, variable, copy.data(), value);
    }
};

TEST_F(ValueEntryTest, TextsAreStoredByTheColumnsType)
{
    OpenMixed();
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    struct Case {
        long object, variable;
        const char* text;
        double value;
        double expected;
    };
    // An empty text counts as stored and gives the undefined value. The dip 95 is held at 90, and
    // the space in "45 W" makes no difference. The date row shows that a date column takes the
    // number passed beside the text and ignores the text itself.
    const Case cases[] = {
        {0, 0, "12.5", 0, 12.5},
        {1, 0, "", 0, UNDEFINED_VALUE},
        {2, 0, "1,234.5", 0, 1234.5},
        {0, 1, "45 W", 0, GetInternalDipValueFromString("45W")},
        {1, 1, "95", 0, GetInternalDipValueFromString("90")},
        {0, 3, "whatever", 3.0e12, 3.0e12},
        // Too large for a double: no number, as any other unreadable text (it stored inf,
        // which the export wrote as a text).
        {3, 0, "1e400", 0, UNDEFINED_VALUE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Store(c.object, c.variable, c.text, c.value), 1) << c.text;
        EXPECT_EQ(view->GetValue(c.object, c.variable), c.expected) << c.text;
    }
    EXPECT_NE(GetInternalDipValueFromString("45W"), GetInternalDipValueFromString("45")) << "the quadrant counts";

    EXPECT_EQ(Store(3, 2, "hello"), 1);
    EXPECT_STREQ(view->GetPointerToTextValue(3, 2), "hello");

    // A number column holding no numbers turns into a text column; one that holds numbers
    // stores nothing readable.
    EXPECT_EQ(Store(0, 4, "abc"), 1);
    EXPECT_EQ(window->GetVariableMenuIntTypeNum(4), kMenuText);
    EXPECT_STREQ(view->GetPointerToTextValue(0, 4), "abc");
    // Rows 0 and 2 still hold 12.5 and 1234.5 from the table above, which is why this column stays
    // a number column where column 4 turned into text.
    EXPECT_EQ(Store(3, 0, "abc"), 1);
    EXPECT_EQ(window->GetVariableMenuIntTypeNum(0), kMenuNumber);
    EXPECT_EQ(view->GetValue(3L, 0L), UNDEFINED_VALUE);
}

TEST_F(ValueEntryTest, ACommaDecimalSeparatorReadsAsThePoint)
{
    OpenMixed();
    const char oldSeparator = TheGlobalApplicationFlags->decimalSeparator;
    const char oldGrouping = TheGlobalApplicationFlags->groupingCharacter;
    // These flags are global, so they are put back before the results are compared. The checks in
    // between are EXPECTs, which carry on after a failure; an ASSERT there would leave the test
    // with the changed separators still set.
    TheGlobalApplicationFlags->decimalSeparator = ',';
    TheGlobalApplicationFlags->groupingCharacter = '.';
    EXPECT_EQ(Store(0, 0, "12,5"), 1);
    double plain = window->GetVirtualDataBase()->GetValue(0L, 0L);
    // The grouping character is dropped wherever it stands, not just before three digits: "1.2,5"
    // becomes "12,5", which reads as 12.5.
    EXPECT_EQ(Store(1, 0, "1.2,5"), 1);
    double grouped = window->GetVirtualDataBase()->GetValue(1L, 0L);
    TheGlobalApplicationFlags->decimalSeparator = oldSeparator;
    TheGlobalApplicationFlags->groupingCharacter = oldGrouping;
    EXPECT_EQ(plain, 12.5);
    EXPECT_EQ(grouped, 12.5);
}

TEST_F(ValueEntryTest, CellsPastTheEndCreateTheVariableAndTheObject)
{
    Open({{"a", kMenuNumber}, {"b", kMenuNumber}}, 4);
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    // With two variables, position 2 is the first one past the end. New variables are named by
    // their one-based position, hence Var3, and the typed text decides the type.
    EXPECT_EQ(Store(1, 2, "hello"), 1);
    ASSERT_EQ(view->GetTheNumberOfVariables(), 3);
    EXPECT_STREQ(view->GetPointerToVariableName(2), "Var3");
    EXPECT_EQ(window->GetVariableMenuIntTypeNum(2), kMenuText);
    EXPECT_STREQ(view->GetPointerToTextValue(1L, 2L), "hello");
    EXPECT_EQ(Store(0, 6, "2.5"), 1);
    EXPECT_STREQ(view->GetPointerToVariableName(6), "Var7");
    EXPECT_EQ(window->GetVariableMenuIntTypeNum(6), kMenuNumber);

    EXPECT_EQ(Store(4, 0, "7"), 1);
    ASSERT_EQ(view->GetTheNumberOfObjects(), 5);
    EXPECT_STREQ(view->GetPointerToObjectName(4), "Ob5");
    EXPECT_EQ(view->GetValue(4L, 0L), 7.0);

    // Empties the log first, so that the check after the refused store sees only what that store
    // wrote.
    TakeLog();
    EXPECT_EQ(Store(0, 100000, "1"), 0) << "beyond the column tables";
    EXPECT_NE(TakeLog(), "");
    VariableDescription* made = window->GetVariableDescriptionForTableWindowCreateIfNotExist(3);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(window->GetVariableDescriptionForTableWindowCreateIfNotExist(-1), nullptr);
}

class CommitTest : public ValueEntryTest {
protected:
    // An open plain editor on the cell; the editor (not built yet) answers an empty text.
    void Edit(int kind, long object, long variable, const char* initial)
    {
        // A push button stands in for the text editor. It is made once and reused by the later
        // cases of the same test.
        if (!editor) {
            Rect bounds = {70, 240, 86, 300};
            CreatePushButtonControl(window->GetWindowPtr(), &bounds, nullptr, &editor);
        }
        window->editControl = editor;
        window->editCellKind = static_cast<int16_t>(kind);
        window->editedObject = static_cast<int32_t>(object);
        window->editedVariable = static_cast<int32_t>(variable);
        std::strcpy(window->editInitialText, initial);
        // The mark and the recorded messages are cleared last, so a case sees only what its own
        // commit causes.
        window->SetWindowHasUnsavedChanges(0);
        user.messages.clear();
    }
    ControlRef editor = nullptr;
};

TEST_F(CommitTest, OneMessageTellsTheUsersWhatChanged)
{
    Open({{"a", kMenuNumber}, {"b", kMenuNumber}}, 4);
    ListenToTheSheet();
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    struct Case {
        const char* name;
        int kind;
        long object, variable;
        int message;
    };
    // The cases build on each other and their order matters. The sheet starts with 2 variables and
    // 4 objects; naming variable 2 and object 4 makes them 3 and 5, so row 5 and column 4 are past
    // the end when their turn comes. A coordinate of -1 marks the header side of a name edit.
    const Case cases[] = {
        {"variable name", 1, -1, 0, 14},
        {"a new variable by its name", 1, -1, 2, 10},
        {"object name", 0, 1, -1, 15},
        {"a new object by its name", 0, 4, -1, 11},
        {"a value", 2, 0, 1, 13},
        {"a value in a new row", 2, 5, 1, 11},
        {"a value in a new column", 2, 0, 4, 10},
        {"a value in a new column and a new row", 2, 7, 6, 12},
    };
    for (const Case& c : cases) {
        Edit(c.kind, c.object, c.variable, "x");
        window->DoTheRequiredActionOnTextControl(kWSEditControlAccept);
        EXPECT_EQ(user.messages, (std::vector<int>{c.message})) << c.name;
        EXPECT_EQ(window->AreThereAnyUnsavedChanges(), 1) << c.name;
    }
    EXPECT_STREQ(view->GetPointerToVariableName(0), "V?") << "an empty name";
    EXPECT_EQ(std::string(view->GetPointerToVariableName(2)).rfind("V?", 0), 0u) << "made unique by the view";
}

TEST_F(CommitTest, NothingStoredSendsNothingAndKeepsTheMark)
{
    Open({{"a", kMenuNumber}}, 4);
    ListenToTheSheet();
    struct Case {
        const char* name;
        int kind;
        long object, variable;
        const char* initial;
    };
    // The editor answers an empty text, so an initial "" means unchanged. With "x" the text does
    // differ, and it is the store itself that refuses column 100000.
    const Case cases[] = {
        {"unchanged text", 2, 0, 0, ""},
        {"a column beyond the tables", 2, 0, 100000, "x"},
    };
    for (const Case& c : cases) {
        Edit(c.kind, c.object, c.variable, c.initial);
        window->DoTheRequiredActionOnTextControl(kWSEditControlAcceptNoMove);
        EXPECT_TRUE(user.messages.empty()) << c.name;
        EXPECT_EQ(window->AreThereAnyUnsavedChanges(), 0) << c.name;
    }
    // The fixture's 10 * 0 + 0 is still there; had the empty text been stored, the cell would be
    // undefined.
    EXPECT_EQ(window->GetVirtualDataBase()->GetValue(0L, 0L), 0.0);

    Edit(2, 1, 0, "x");
    window->DoTheRequiredActionOnTextControl(kWSEditControlCancel);
    EXPECT_TRUE(user.messages.empty());
    // The selection counts from one, as top, bottom, left, right: object 1 and variable 0 give 2,
    // 2, 1, 1.
    EXPECT_TRUE(SameRect(window->cellSelection, {2, 2, 1, 1})) << "the cancelled cell is selected";
}

} // namespace

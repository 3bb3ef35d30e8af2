// The formula dialogs' keypads: the item maps of the editor and the assignment dialog over
// the shared insertion rules, the UTF-16 selection of the field mapped to bytes and back,
// and the formula's length limit.
#include "worksheet/dialogs/formula/FormulaKeypad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row holds the field before the key, the key pressed, and the field expected after it. Item
// 58 alone takes a name, and items 58 and 66 alone take a selection; the other rows leave both
// empty.
struct KeyCase {
    FormulaKeypadKind kind;
    int item;
    bool shift;
    const char* before;
    int16_t start, end;
    const char* name;
    // Zero-based indexes. Item 66 writes them one-based with runs joined, so {0, 1, 2, 4} becomes
    // 1..3,5.
    std::vector<int32_t> selected;
    const char* after;   // null: nothing inserted
    int16_t caret;
};

constexpr auto kEditor = FormulaKeypadKind::kVariableEditor;
constexpr auto kAssign = FormulaKeypadKind::kAssignment;

TEST(FormulaKeypadTest, KeysInsertTheirTextsByTheirDialogsMaps)
{
    // An item number means a key only together with its dialog: 86 gives .DyDx() in the editor but
    // 3.141592653589 in the assignment dialog, where .DyDx() is 88. The caret also depends on the
    // key: sin() leaves it between the parentheses at 4, while .MAVE() puts it past the end at 7.
    const KeyCase cases[] = {
        // The whole formula selected: a character key replaces it, a function key wraps it.
        {kEditor, 10, false, "[Depth (m)]", 0, 11, "", {}, "1", 1},
        {kEditor, 24, false, "[Depth (m)]", 0, 11, "", {}, "sin([Depth (m)])", 16},
        {kEditor, 24, false, "", 0, 0, "", {}, "sin()", 4},
        {kEditor, 44, false, "", 0, 0, "", {}, "rind", 4},
        {kEditor, 47, true, "", 0, 0, "", {}, "RndGaussStdDev()", 15},
        {kEditor, 47, false, "", 0, 0, "", {}, "RndGauss", 8},
        {kEditor, 63, false, "a", 0, 1, "", {}, "(a)", 3},
        {kEditor, 66, false, "", 0, 0, "", {0, 1, 2, 4}, "@RowMin(1..3,5)", 15},
        {kEditor, 71, false, "", 0, 0, "", {}, nullptr, 0},
        {kEditor, 58, false, "x+", 2, 2, "Depth (m)", {0}, "x+[Depth (m)]", 13},
        {kEditor, 58, false, "x+", 2, 2, "Depth", {0}, "x+Depth", 7},
        {kEditor, 58, false, "x", 1, 1, "", {}, nullptr, 0},
        {kEditor, 72, false, "", 0, 0, "", {}, "if () ? () : () : ()", 20},
        {kEditor, 73, false, "", 0, 0, "", {}, ".MAVE()", 7},
        {kAssign, 73, false, "", 0, 0, "", {}, ".MAVE(n)", 8},
        {kEditor, 80, false, "", 0, 0, "", {}, nullptr, 0},
        {kAssign, 80, false, "", 0, 0, "", {}, "or", 2},
        {kEditor, 85, false, "", 0, 0, "", {}, "this", 4},
        {kEditor, 86, false, "", 0, 0, "", {}, ".DyDx()", 7},
        {kEditor, 87, false, "", 0, 0, "", {}, "Copy()", 6},
        {kEditor, 88, false, "", 0, 0, "", {}, "VIND", 4},
        {kEditor, 88, true, "", 0, 0, "", {}, ".VIND", 5},
        {kEditor, 89, false, "", 0, 0, "", {}, "3.141592653589", 14},
        {kEditor, 90, false, "", 0, 0, "", {}, "2.71828", 7},
        {kAssign, 86, false, "", 0, 0, "", {}, "3.141592653589", 14},
        {kAssign, 87, false, "", 0, 0, "", {}, "2.71828", 7},
        {kAssign, 88, false, "", 0, 0, "", {}, ".DyDx()", 7},
        {kAssign, 89, true, "", 0, 0, "", {}, ".VIND", 5},
        {kAssign, 90, false, "", 0, 0, "", {}, "Copy()", 6},
        {kEditor, 82, false, "", 0, 0, "", {}, "#C", 2},
        {kEditor, 77, false, "a b", 1, 2, "", {}, "a<=b", 3},
        {kEditor, 64, false, "", 0, 0, "", {}, nullptr, 0},
        // A multi-byte name before the caret: the caret counts UTF-16 units, not bytes.
        {kEditor, 19, false, "\xC3\xA9t\xC3\xA9", 3, 3, "", {}, "\xC3\xA9t\xC3\xA9+", 4},
        {kEditor, 24, false, "\xC3\xA9+x", 2, 3, "", {}, "\xC3\xA9+sin(x)", 8},
    };
    for (const KeyCase& c : cases) {
        std::string text = c.before;
        // The call edits the text and both ends in place, so each row works on its own copies.
        int16_t start = c.start, end = c.end;
        const int changed = ApplyFormulaKeyToField(&text, &start, &end, c.kind, c.item, c.shift, c.name, c.selected);
        SCOPED_TRACE("item " + std::to_string(c.item) + " on \"" + c.before + "\"");
        // A key with nothing to insert must return 0 and leave the text alone. Item 58 does so
        // when it has no name to write.
        if (!c.after) {
            EXPECT_EQ(changed, 0);
            EXPECT_EQ(text, c.before);
            continue;
        }
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(text, c.after);
        // Both ends must land on the caret, as an insertion leaves no selection. In the last row
        // units 2 to 3 are the x, which is bytes 3 to 4; the result is 9 bytes long but the caret
        // is 8.
        EXPECT_EQ(start, c.caret);
        EXPECT_EQ(end, c.caret);
    }
}

TEST(FormulaKeypadTest, TheKeyTextListHasSixtySevenDistinctTextsAndAKeyPastTheLimitIsRefused)
{
    for (FormulaKeypadKind kind : {kEditor, kAssign}) {
        const std::vector<std::string>& keys = FormulaKeyTexts(kind);
        // A fatal check, because the indexes below, up to 66, would read past the end of a shorter
        // list.
        ASSERT_EQ(keys.size(), 67u);
        EXPECT_EQ(keys[16], "sin");
        EXPECT_EQ(keys[35], "nint");
        EXPECT_EQ(keys[66], "2.71828");
    }
    EXPECT_EQ(FormulaKeyTexts(kEditor)[50], ".MAVE()");
    EXPECT_EQ(FormulaKeyTexts(kAssign)[50], ".MAVE(n)");

    // The 14 characters of item 89 would make 1,034 bytes, so the key is refused whole rather than
    // cut to fit.
    std::string text(1020, 'x');
    int16_t start = 1020, end = 1020;
    EXPECT_EQ(ApplyFormulaKeyToField(&text, &start, &end, kEditor, 89, false, "", {}), 0) << "1,034 bytes";
    EXPECT_EQ(text.size(), 1020u);
    // The same start and end are used again. Reaching 1021 shows that the refused key left the
    // caret at 1020 and that a shorter key still fits.
    EXPECT_EQ(ApplyFormulaKeyToField(&text, &start, &end, kEditor, 10, false, "", {}), 1);
    EXPECT_EQ(text.size(), 1021u);
    EXPECT_EQ(start, 1021);
}

} // namespace

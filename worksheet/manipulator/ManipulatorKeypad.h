#pragma once
// The rules by which the data manipulator's keypad edits its formula. The text is UTF-8 and
// the selection is in bytes of it (start <= end, both within the text). A key whose edit
// would make the text longer than the formula buffer holds does nothing (answer 0: the
// window beeps); so does a key that has nothing to insert.
#include <cstdint>
#include <string>
#include <vector>

inline constexpr size_t kFormulaBufferSize = 1024;   // with the terminator
// Lists of selected variables written longer than this are refused.
inline constexpr size_t kRowListLimit = 236;

struct KeypadEdit {
    std::string text;
    int start = 0;
    int end = 0;
};

// The selection deleted, the key's text inserted at its start, the caret after it.
int InsertPlain(KeypadEdit* edit, const std::string& key);
// Name + "()" with the caret between the parentheses, or name + "(" before the selection
// and ")" after it with the caret after the ")".
int InsertFunction(KeypadEdit* edit, const std::string& name);
// The text of a keypad item (8 to 57, 61 to 63, 66 to 84); empty for other items.
std::string KeypadText(int item, bool shift);
// Positions (from 0, ascending) written from 1 in runs: 0, 1, 2, 4 -> "1..3,5". Empty when
// there are none or the text would pass kRowListLimit.
std::string RowList(const std::vector<int32_t>& positions);
// One key: item 58 inserts the quoted first selected variable, 66 to 71 the row function of
// the selected positions; the others their text by their rule. 1 when the text changed.
int ApplyKeypadItem(KeypadEdit* edit, int item, bool shift, const std::string& firstSelectedName,
                    const std::vector<int32_t>& selectedPositions);

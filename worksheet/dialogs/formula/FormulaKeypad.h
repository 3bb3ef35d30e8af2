#pragma once
// The keypads of the two formula dialogs (the editor of one formula column and the dialog
// that gives one formula to the selected columns): which text each item inserts and how.
// Both dialogs use the insertion rules of the data manipulator's keypad (InsertPlain,
// InsertFunction, RowList over a UTF-8 text and a byte selection, refusing an edit past the
// 1,023-byte formula); only their item maps differ, from item 73 on.
//
// The formula fields count their selection in UTF-16 units; ApplyFormulaKeyToField maps it
// to bytes at character boundaries before the edit and back after it.
#include "worksheet/manipulator/ManipulatorKeypad.h"

#include <cstdint>
#include <string>
#include <vector>

enum class FormulaKeypadKind { kVariableEditor, kAssignment };

// The 67 key texts, by position (position 50 differs between the two dialogs).
const std::vector<std::string>& FormulaKeyTexts(FormulaKeypadKind kind);
// Whether the item inserts something (the keys, item 58 and the row statistics 66 to 71).
bool IsFormulaKeypadItem(FormulaKeypadKind kind, int item);
// One key on a byte selection: item 58 inserts the first selected variable's name (enclosed
// in name delimiters when needed), 66 to 71 the row statistic of the selected positions
// (from 0, ascending), the others their text in insert or call mode. 1 when the text changed;
// 0 for nothing to insert or an edit that would pass the formula buffer.
int ApplyFormulaKeypadItem(KeypadEdit* edit, FormulaKeypadKind kind, int item, bool shift,
                           const std::string& firstSelectedName, const std::vector<int32_t>& selectedPositions);
// The same on a UTF-16 selection of the field's UTF-8 text: on success the text changes and
// the selection becomes the new caret (or range), in UTF-16 units.
int ApplyFormulaKeyToField(std::string* text, int16_t* start16, int16_t* end16, FormulaKeypadKind kind, int item,
                           bool shift, const std::string& firstSelectedName,
                           const std::vector<int32_t>& selectedPositions);

#pragma once
// Text from outside the application (another program's copy, text sent to a worksheet)
// cut into rows and fields: a TAB ends a field; CR, LF and CR LF each end a line. One
// final line end opens no further row, and neither does a line end that then closes the
// text. A field keeps at most a worksheet text's 32,767 bytes, cut at a character
// boundary. The text is read within its length and never changed.
#include <cstdint>
#include <string>
#include <vector>

inline constexpr size_t kExternalTextFieldLimit = 32767;
// The most cells (rows times columns) one text may make: a few short lines with many
// TABs beside many short lines would otherwise ask for a vast clipboard.
inline constexpr int64_t kExternalTextCellLimit = 50000000;

// The name of every column made from outside text, which brings no names of its own.
inline constexpr char kExternalTextColumnName[] = "Va";

struct ExternalTextTable {
    int32_t columnCount = 0;                      // the most fields in any line, at least 1
    std::vector<std::vector<std::string>> rows;   // each row's fields; fewer are empty cells
};

// 0 for no text (a length of 0 or less) and for a text over the cell limit.
int ScanExternalText(const char* text, long length, ExternalTextTable* table);

// 1 when a cell is empty or made only of spaces.
int IsBlankExternalCell(const std::string& cell);

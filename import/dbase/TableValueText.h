#pragma once
// How the values of a dBase table read as text, alike in the pickers' lists, the column
// names and the imported cells: a number through the application's number formatting, a
// date as month/day/year, a text as stored or converted from the chosen encoding, and a
// field of an unsupported type as an empty text.
//
// Conversion: only when asked and the encoding is not UTF-8; a text the encoding cannot
// turn into UTF-8 is kept as read, so no value is lost to a wrong choice of encoding.
#include "import/dbase/dBaseReader.h"

#include <string>

class BXTableWindow;

inline constexpr unsigned long kTableTextUTF8 = 0x08000100;

std::string ConvertTableText(const char* text, int convert, unsigned long encoding);

// One value of the table: 0 when it cannot be had (no table, no such record or field).
struct TableValue {
    dBaseFieldToTarnoType type = kdBaseUnsupported;
    double number = 0;
    std::string text;   // the value as text, converted as asked
};
int GetTableValue(const dBaseReader* table, long record, long field, int convert, unsigned long encoding,
                  TableValue* value);

// The order of two records' values of a field as the pickers sort them: by value when both
// are numbers (read without formatting them), otherwise by their texts as shown, byte by
// byte. 0 when either value cannot be had; else 1 with *order negative, 0 or positive.
int CompareTableValues(const dBaseReader* table, long first, long second, long field, int convert,
                       unsigned long encoding, int* order);

// Writes a value into a cell of the window's view: a number as a value, anything else as its
// text (a date as month/day/year, an unsupported field as an empty text).
void PutTableValueInCell(BXTableWindow* window, long row, long variable, const TableValue& value);

// The end of filling an imported worksheet: the columns synchronised after the cascade of
// insertions and both scroll bars set up.
void FinishImportedWorksheet(BXTableWindow* window);

// Blocks the messages from sources to users for its lifetime (a worksheet filled cell by
// cell tells nobody until it is complete).
class SourceMessagesBlockedScope {
public:
    SourceMessagesBlockedScope();
    ~SourceMessagesBlockedScope();
    SourceMessagesBlockedScope(const SourceMessagesBlockedScope&) = delete;
    SourceMessagesBlockedScope& operator=(const SourceMessagesBlockedScope&) = delete;
};

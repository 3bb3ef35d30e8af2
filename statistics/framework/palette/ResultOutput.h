#pragma once
// The texts that the output operations of the statistics palette append to its results
// text, composed once here for every window that serves those operations (the palette and
// the test harness's recording palette): each window only appends the composed bytes at
// the end of its text through its InsertTextInResultBox.
//
// Line ends: the string forms end with a line feed (10), the number forms with a carriage
// return (13); cells of a row are separated by a tab (9). Numbers use the general "%g"
// form, or the fixed form with n decimals (n below 0: the "%6.6e" form), both with the
// user's decimal separator; the undefined value writes nothing. Texts are UTF-8; a null
// text counts as empty.
#include <cstddef>
#include <string>

// s1 … sn, then LF.
std::string StatisticsTextLine(const char* s1, const char* s2 = nullptr, const char* s3 = nullptr,
                               const char* s4 = nullptr);
// s, x in the general form, CR.
std::string StatisticsNumberLine(const char* s, double x);
// s, x in the fixed form with n decimals, CR.
std::string StatisticsFixedNumberLine(const char* s, double x, long n);
// Six cells in the fixed form with n decimals, a TAB after each of the first five, CR;
// only CR when every value is undefined.
std::string StatisticsSixCellRow(const double (&x)[6], long n);
// s, the count values separated by TAB, CR; with five or six values the fifth has four
// fixed decimals. count is 1 to 6.
std::string StatisticsValueRow(const char* s, const double* x, int count);
// s, a, TAB, b, TAB, "Dif:", TAB, a - b, CR (the difference of the raw numbers).
std::string StatisticsValueAndDeltaRow(const char* s, double a, double b);

// The results text takes UTF-8: bytes that do not form valid UTF-8 are read as Mac Roman
// (the application's old text encoding), so no byte is dropped. The converted text of the
// first length bytes; empty for no text or a length below 1.
std::string StatisticsResultTextAsUTF8(const char* text, long length);

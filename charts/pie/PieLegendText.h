#pragma once
// The legend entry of one object of a pie grid with one glyph variable, by the "Show:"
// item: 1 the value's magnitude, 2 its share of sum in whole percent, 4 the name with the
// value, anything else the name with the share. Shares below 1 % read "< 1%"; values go
// through the worksheet's number format (none writes no value).
#include <string>

class ChartNumberFormat;

std::string PieGridLegendText(ChartNumberFormat* format, int show, const char* name, double value, double sum);

#pragma once
// The legend entry of one object of a pie grid with one glyph variable, by the "Show:"
// item: 1 the value's magnitude, 2 its share of sum in whole percent, 4 the name with the
// value, anything else the name with the share. Shares below 1 % read "< 1%"; values go
// through the application's shared number format.
#include <string>

std::string PieGridLegendText(int show, const char* name, double value, double sum);

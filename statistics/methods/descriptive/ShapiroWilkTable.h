#pragma once
// The Shapiro-Wilk table that the probability plot and the normality tests share: a title
// with the level, a header row, and one row per sample the test accepts (at least three
// values, not all equal) with its mean, deviation, skewness, kurtosis, W, p and whether p
// lies above the level.
#include <memory>

class BXTableObjects;

std::unique_ptr<BXTableObjects> NewShapiroWilkTable(double level);
// Appends the sample's row under that name (null: no name); 0 when the test refuses the
// sample or the row cannot be added (nothing appended).
int AddShapiroWilkRow(BXTableObjects* table, const char* name, double* values, long count, double level);

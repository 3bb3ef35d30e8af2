#pragma once
// The statistics of one variable that a formula run has asked a variable function of
// («X.Mean», «X.RSum», «X.Mave(n)», «X.DyDx(i)» ...). A data view keeps them in a growing
// array during one run and deletes them all when the run ends.
#include <cstdint>

struct ExecVarStat {
    int32_t variable = -1;      // 0-based index in the view: the only key
    int32_t row = -1;           // row of the last request
    int32_t xVariable = -1;     // variable of the derivative, -1 when none
    // Set when the column holds fewer than two defined values: no statistics, and the
    // column is not counted again for the rest of the run.
    int32_t tooFewDefined = 0;
    double minimum = 0;
    double maximum = 0;
    double mean = 0;
    double standardDeviation = 0;
    double sum = 0;
    double runningSum = 0;
    double runningMinimum = 0;
    double runningMaximum = 0;
    double count = 0;
    double runningCount = 0;
    // Set once the standard deviation, which takes a second pass over the column, has
    // been asked for and taken.
    int32_t standardDeviationTaken = 0;
    double* columnCopy = nullptr;   // one value per row (moving averages), new[]
    // The column the statistics were taken of, new[]; may be columnCopy. Null until the
    // standard deviation asks for it where the statistics were read from the columns in place.
    double* column = nullptr;
    double* derivative = nullptr;   // dy/dx per row, new[]
};

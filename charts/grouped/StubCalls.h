#pragma once
// What the grouped box core's stand-in last received, so that the drawers feeding it can be
// checked until the core is built: the scalar arguments, the column and group counts of the
// split arrays and a copy of the variable list (nothing that points into freed arrays).
#include <string>
#include <vector>

struct BoxByGroupCoreCall {
    long calls = 0;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0, xStep = 0, yStep = 0;
    std::string font;
    int size = 0, axisMode = 0;
    bool hasAxes = false, hasHits = false;
    long objectCount = 0, columns = 0, categories = 0;
    std::vector<long> variables;
    int singleVariable = 0, lineForm = 0;
    long variableCount = 0;
};
const BoxByGroupCoreCall& LastBoxByGroupCoreCall();

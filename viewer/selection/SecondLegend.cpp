#include "viewer/selection/SecondLegend.h"

int ChartTypeHasSecondLegend(long chartType)
{
    switch (chartType) {
    case 35: case 36: case 37: case 38:
    case 52: case 53: case 56: case 57:
    case 105: case 106: case 107: case 108:
    case 118: case 119:
        return 1;
    default:
        return 0;
    }
}

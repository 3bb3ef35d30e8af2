#pragma once
// The legend attribute sets of the active chart as the legend editors see them: a line
// entry (line colour, marker colour, marker number, marker size step, thickness with 255 the
// hairline, line type with 25 no line, markers-shown flag) and a regression entry (line
// colour, thickness and type, belt thickness and type, belt outline and fill colours, belt
// filled flag), each a set of 256-entry arrays inside the chart record or the viewer's
// marker tables. The legend hits hand these arrays to the editors, and the readers of the
// editors' results write into the same arrays, so both look them up here.
//
// A null array is one the set does not keep (the dialogs then show their defaults and the
// readers write nothing there). The regression entries are the tables the curve-fit drawing
// reads for the set's fit group (viewer/services/CurveFitGeneration.cpp).
#include "viewer/core/BXGraphicsViewerWindowState.h"

#include <cstdint>

struct LegendLineSet {
    RGBColor* line = nullptr;
    RGBColor* marker = nullptr;
    int16_t* number = nullptr;
    int8_t* size = nullptr;
    uint8_t* thickness = nullptr;
    uint8_t* type = nullptr;
    uint8_t* shown = nullptr;
};

struct LegendRegressionSet {
    RGBColor* colour = nullptr;
    uint8_t* thickness = nullptr;
    uint8_t* type = nullptr;
    uint8_t* beltThickness = nullptr;
    uint8_t* beltType = nullptr;
    RGBColor* belt = nullptr;
    RGBColor* beltSecond = nullptr;
    uint8_t* flag = nullptr;
};

enum class LegendSetKind {
    kSeries, kCategorySeries, kDoubleAxisScatterFirst, kDoubleAxisScatterSecond, kDoubleAxisLineFirst,
    kDoubleAxisLineSecond, kSurvival, kKaplanMeier, kSpider, kGeochemicalSpider, kScatterLine
};

inline LegendLineSet LegendLineSetFromSeries(SwapSeriesSet& set, int16_t* numbers)
{
    return {set.lineColour, set.markerColour, numbers, set.markerSizeStep, set.lineWidth, set.lineType, set.markersShown};
}

inline LegendLineSet LegendLineSetOf(BXGraphicsViewerWindowState* v, LegendSetKind kind)
{
    TheViewersSwapSpace& c = v->chart;
    int16_t(*numbers)[256] = v->mirrors.markerTables;
    switch (kind) {
    case LegendSetKind::kSeries:
        return {c.lineColour, c.markerColour, numbers[0], c.markerSizeStep, c.lineWidth, c.lineType, c.markersShown};
    case LegendSetKind::kCategorySeries: return LegendLineSetFromSeries(c.crossScatter, numbers[5]);
    case LegendSetKind::kDoubleAxisScatterFirst: return LegendLineSetFromSeries(c.doubleAxisScatter[0], numbers[3]);
    case LegendSetKind::kDoubleAxisScatterSecond: return LegendLineSetFromSeries(c.doubleAxisScatter[1], numbers[4]);
    case LegendSetKind::kDoubleAxisLineFirst: return LegendLineSetFromSeries(c.doubleAxisLine[0], numbers[1]);
    case LegendSetKind::kDoubleAxisLineSecond: return LegendLineSetFromSeries(c.doubleAxisLine[1], numbers[2]);
    case LegendSetKind::kSurvival: return LegendLineSetFromSeries(c.survival, numbers[6]);
    case LegendSetKind::kKaplanMeier: return LegendLineSetFromSeries(c.kaplanMeier, numbers[7]);
    case LegendSetKind::kSpider: return LegendLineSetFromSeries(c.spider, numbers[8]);
    case LegendSetKind::kGeochemicalSpider: return LegendLineSetFromSeries(c.geochemicalSpider, numbers[9]);
    case LegendSetKind::kScatterLine: {
        // The X-Y scatter's line through each source: thickness, type and colour only.
        LegendLineSet s;
        s.line = c.binaryColour;
        s.thickness = c.binaryLineType;
        s.type = c.binarySecondLineType;
        return s;
    }
    }
    return {};
}

// The fit group of a set (the curve-fit drawing's numbering); -1 for a set without fits.
inline int LegendFitGroupOf(LegendSetKind kind)
{
    switch (kind) {
    case LegendSetKind::kSeries: return 0;
    case LegendSetKind::kDoubleAxisLineFirst: return 1;
    case LegendSetKind::kDoubleAxisLineSecond: return 2;
    case LegendSetKind::kCategorySeries: return 3;
    case LegendSetKind::kDoubleAxisScatterFirst: return 4;
    case LegendSetKind::kDoubleAxisScatterSecond: return 5;
    case LegendSetKind::kScatterLine: return 6;
    default: return -1;
    }
}

inline LegendRegressionSet LegendRegressionSetOf(BXGraphicsViewerWindowState* v, LegendSetKind kind)
{
    const int group = LegendFitGroupOf(kind);
    if (group < 0) return {};
    TheViewersSwapSpace& c = v->chart;
    SwapLineSet& lines = group == 6 ? c.binaryFitLine : c.fitLines[group];
    SwapBandSet& band = c.fitBands[group == 6 ? 5 : group];
    return {lines.colour, lines.lineWidth, lines.lineType, band.flag, band.code, band.colour, band.bandColour,
            c.fitFlags[group]};
}

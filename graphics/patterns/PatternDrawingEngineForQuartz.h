#pragma once
// The Quartz pattern engine: while an engine exists, its context fills with an uncoloured
// Quartz pattern whose cell is a definition of the pattern repository, drawn in the given
// colour and opacity at the given magnification. Pattern fills make one, fill their
// paths, and delete it; afterwards the context fills plainly in the pattern's colour and
// opacity. A pattern number without a definition draws a diagonal in every cell.
#include "platform/core/MacTypes.h"
#include "platform/draw/Quartz.h"

#include <cstdint>

// The info that travels with the Quartz pattern; freed by ReleasePatternInfo when the
// context lets the pattern go.
struct QuartzPatternCellInfo {
    float cellWidth;
    float cellHeight;
    float magnification;
    int32_t patternNumber;
};

extern const CGPatternCallbacks GlobalPatterncallbacks;

class PatternDrawingEngineForQuartz {
public:
    // Installs pattern patternNumber as the context's fill. A magnification that is not a
    // positive finite number counts as 1.
    PatternDrawingEngineForQuartz(double magnification, const RGBColor* colour, float alpha, CGContextRef context, long patternNumber);
    // The context's fill becomes the device RGB colour of the pattern at its opacity.
    ~PatternDrawingEngineForQuartz();
    PatternDrawingEngineForQuartz(const PatternDrawingEngineForQuartz&) = delete;
    PatternDrawingEngineForQuartz& operator=(const PatternDrawingEngineForQuartz&) = delete;

    float cellWidth;   // device pixels
    float cellHeight;
    RGBColor colour;
    CGContextRef context;  // not owned
    CGFloat fillComponents[4];
};

// The Quartz draw callback: one cell (info is a QuartzPatternCellInfo).
void DrawThePatternCell(void* info, CGContextRef context);
// The Quartz release callback.
void ReleasePatternInfo(void* info);
// Draws one cell of the pattern into the current QuickDraw port within the rectangle,
// with the current pen and colours, unmagnified.
void DrawThePatternCellWithQuickDraw(long patternNumber, const Rect* cell);

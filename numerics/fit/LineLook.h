#pragma once
// The line look that every fitted curve carries: its DefineLineProperty and DefineLineColor
// all fill the record the same way, so they share these two.
#include "foundation/platform/PlatformUtilities.h"
#include "platform/core/MacTypes.h"

// Copies the arguments in the record's member order (a, b the line's thickness and type,
// c, d the band's) and marks both the properties and the colour as defined.
inline void DefineLookOfFittedCurve(GeneralLineAndConfidenceBeltProperty* look, const RGBColor* lineColour, int a,
                                    int b, const RGBColor* secondColour, const RGBColor* fillColour, int c, int d)
{
    if (lineColour) look->lineColor = *lineColour;
    look->linePenThickness = a;
    look->lineType = b;
    look->beltPenThickness = c;
    look->beltLineType = d;
    if (secondColour) look->secondColor = *secondColour;
    if (fillColour) look->beltFillColor = *fillColour;
    look->propertiesDefined = 1;
    look->colorDefined = 1;
}

inline void DefineColourOfFittedCurve(GeneralLineAndConfidenceBeltProperty* look, const RGBColor* colour)
{
    if (colour) look->lineColor = *colour;
    look->colorDefined = 1;
}

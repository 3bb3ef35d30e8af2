#pragma once
// What the legend, label and glyph drawers take from the application object, in the form
// the graphics port wants it: the application's fill patterns as the port's pattern
// record, its shared marker drawer made ready for a port, its shared number format, and
// the measures of a text on a port. Everything answers sensibly without an application
// object (no pattern, no marker, the plain "%g" text).
#include "graphics/patterns/PatternMod.h"
#include "platform/core/MacTypes.h"

#include <cstddef>
#include <cstdint>

class GraphicsPort;
class SymbolMod;

// The application's pattern of this number in this colour as the port's pattern record:
// 1, or 0 (record left empty) when the application has no such pattern to draw.
int GetApplicationPattern(int patternNumber, const RGBColor* colour, PatternDepotCoveringAllTypesOfPatterns* record);

// The application's shared marker drawer set to this marker and drawing on this port
// (its Quartz context or its QuickDraw side, at its magnification); null without one.
SymbolMod* GetMarkerForPort(int markerNumber, GraphicsPort* port);

// The value in the application's current number format (the plain "%g" form without an
// application object); the undefined value gives the empty text.
void FormatWithApplicationNumberFormat(double value, char* text, size_t size);
// The same with "0" before a leading decimal separator; 0 (empty text) when the value
// cannot be written.
int FormatWithApplicationLeadingZero(double value, char* text, size_t size);
// The application's shared number format: fixed or exponential, with these decimals.
void SetApplicationNumberFormat(int exponential, int decimals, int exponentDigits);
// One decimal more in that format (up to 12); the raised format stays in force.
void RaiseApplicationNumberDecimals();

// The dash mask of line type 1 to 24 (the application's line-type table); null (a solid
// line) for other types or without an application object.
const char* GetLineTypeMask(int lineType);

// Saturating narrowing to the 16-bit positions some drawers keep.
int16_t SaturateToInt16(double v);

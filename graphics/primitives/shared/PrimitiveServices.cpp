/*
 * Gives the primitive drawers patterns, markers, number texts and dash masks from the global
 * application object, checking for that object before each use. Without it, lookups return 0 or
 * null, format changes do nothing, and numbers are written by the free realtostr. The number
 * format and the marker drawer are shared, so a change made for one caller is seen by the next.
 */
#include "graphics/primitives/shared/PrimitiveServices.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/text/CoreText.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/patterns/QuartzPatternDefinitions.h"
#include "graphics/port/GraphicsPort.h"

#include <cmath>
#include <cstdio>
#include <cstring>

int GetApplicationPattern(int patternNumber, const RGBColor* colour, PatternDepotCoveringAllTypesOfPatterns* record)
{
    // The record is emptied before the first lookup that can fail, so a caller that gets 0 does
    // not keep an earlier pattern.
    if (!record) return 0;
    *record = PatternDepotCoveringAllTypesOfPatterns{};
    if (!TheGlobalApplicationClass) return 0;
    RGBColor ink = colour ? *colour : RGBColor{0, 0, 0};
    GlobalApplicationClass::PatternDepotCoveringAllTypesOfPatterns* depot =
        TheGlobalApplicationClass->GetPatternNumber(patternNumber, &ink);
    if (!depot) return 0;
    record->colorPattern = depot->pattern;
    record->colour = depot->colour;
    // The Quartz repository is numbered like the QuickDraw table: numbers beyond it give
    // its last pattern, as the application's lookup does for QuickDraw.
    const int quartzCount = TheGlobalApplicationClass->GetNumberOfPatterns(1);
    // With 10 Quartz patterns, -3 gives 0 and 12 gives 9. A count of 0 leaves the number as the
    // emptied record had it.
    if (quartzCount > 0) record->quartzPatternNumber = patternNumber < 0 ? 0 : patternNumber >= quartzCount ? quartzCount - 1 : patternNumber;
    return record->colorPattern || record->quartzPatternNumber >= 0 ? 1 : 0;
}

SymbolMod* GetMarkerForPort(int markerNumber, GraphicsPort* port)
{
    if (!TheGlobalApplicationClass || !port) return nullptr;
    SymbolMod* marker = TheGlobalApplicationClass->GetSymbol(markerNumber);
    if (!marker) return nullptr;
    CGContextRef context = port->GetCGContextForPort();
    // Context, port and magnification are set on the application, not on the marker, so fetching a
    // marker for another port redirects the drawing. Finish with one port before asking for the
    // next.
    TheGlobalApplicationClass->ProvideTheCGRefForSymbolDrawingDrawing(context, context ? 1 : 0);
    TheGlobalApplicationClass->ProvideThePortForUnicodeSymbolDrawings(port);
    TheGlobalApplicationClass->SetPortMagnification(port->GetPortMagnification());
    return marker;
}

void FormatWithApplicationNumberFormat(double value, char* text, size_t size)
{
    if (!text || size == 0) return;
    if (TheGlobalApplicationClass) {
        TheGlobalApplicationClass->realtostr(text, size, value);
        return;
    }
    realtostr(text, size, value);
}

int FormatWithApplicationLeadingZero(double value, char* text, size_t size)
{
    if (!text || size == 0) return 0;
    if (TheGlobalApplicationClass) return TheGlobalApplicationClass->DFPtoCharStringLeadingZero(value, text, size);
    realtostr(text, size, value);
    return text[0] != 0;
}

void SetApplicationNumberFormat(int exponential, int decimals, int exponentDigits)
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->SetFloatingFormat(exponential, decimals, exponentDigits);
}

void RaiseApplicationNumberDecimals()
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->IncreaseNumDecimalsForFloatingFormat();
}

const char* GetLineTypeMask(int lineType)
{
    if (!TheGlobalApplicationClass || lineType < 1 || lineType > 24) return nullptr;
    // Line types count from 1 and the table from 0, so type 24 reads entry 23.
    return TheGlobalApplicationClass->GetPointerToLineTypeCharArray(lineType - 1);
}

int16_t SaturateToInt16(double v)
{
    // NaN is the one value unequal to itself. It and out-of-range values must be dealt with before
    // the cast, which is undefined for them; what remains is cut toward zero, 12.9 to 12.
    if (!(v == v)) return 0;
    if (v >= 32767) return 32767;
    if (v <= -32768) return -32768;
    return (int16_t)v;
}

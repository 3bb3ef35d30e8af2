#pragma once
// Small helpers every Quartz drawer shares: graphics-state saves counted in the application
// flags (so a forgotten restore shows up), page brackets that take a caller tag, the colour
// components in 0..1, and the rule that lets a rectangle of doubles follow its integer twin.
#include "foundation/records/RectangleRecords.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/Quartz.h"

// Raise the nesting counter of TheGlobalApplicationFlags and save the context's state.
void Bx_CGContextSaveGState(CGContextRef context);
// Lower the counter (never below 0) and restore the context's state.
void Bx_CGContextRestoreGState(CGContextRef context);
// The tag names the caller for debugging only.
void bx_CGContextBeginPage(int tag, CGContextRef context, CGRect* mediaBox);
void bx_CGContextEndPage(int tag, CGContextRef context);

// Each 16-bit component divided by 65535.
void GetRGBColorInNullToUnity(const RGBColor* colour, double* red, double* green, double* blue);

// When d rounded to the nearest integers differs from r in any side, d takes r's four sides.
void MatchDFPRectIfDeviateFromNearest(DFPRect* d, const longRect* r);
// Each side of d that rounded to the nearest integer differs from r's takes r's side; the
// others keep their precision. For twins of items whose drawers size them anew at every
// scale (a legend, a text line): only the sides the drawer moved are taken from the pixels.
void MatchEachSideOfDFPRectIfDeviateFromNearest(DFPRect* d, const longRect* r);

#pragma once
// The two free functions of the bevel-button swatches (the swatch pictures themselves are
// operations of UDialogUtils, foundation/dialogs/DialogUtils.h, defined beside these):
// Quartz patterns exist only as Quartz drawings, so a swatch shows one by rendering it
// offscreen and copying the pixels into the picture being recorded.
#include "app/application/GlobalApplicationClass.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/Quartz.h"

// Renders Quartz pattern `number` in the colour into the rectangle of the port (a picture
// being recorded records it), white showing the port's background through (transfer mode
// transparent). 0 when no offscreen buffer can be made, else 1.
int LoadPatternIntoPict(int number, RGBColor* colour, Rect* rect, CGrafPtr port);

// Fills the rectangle of the context with the record's Quartz pattern in its colour;
// nothing without a context or for a negative pattern index.
void FillRectWithQuartzPattern(CGContextRef context, Rect* rect,
                               GlobalApplicationClass::PatternDepotCoveringAllTypesOfPatterns* pattern);

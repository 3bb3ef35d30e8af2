#pragma once
// The controls that the older axis dialogs share: the two-dimensional dialog (1010), its
// preference form (1001) and the older single-variable dialog (1015) keep the same item
// numbers for the tick, grid, thickness, font and label-format controls. Their offsets are
// plain sliders biased to stay positive (the axis offset + 1 in 72, the title offsets + 101
// in 76 and 75, the label offsets + 101 in 77 and 78), their values shown in the boxes
// beside them (85, 82, 81, 84, 83), the decimals in little arrows (61) with their box (60),
// and the label angle a pop-up (42: 90 degrees or 0).
//
// The fill and the hits below write one axis; mirroring into a partner axis stays each
// dialog's, as their rules differ.
#include "dialogs/axes2d/Axis2DSharedItems.h"

class AxisPropertyItem;

// The shared controls' items in the older dialogs (no shadows, tick lengths, skipping or
// antialiasing).
Axis2DSharedItemNumbers OlderAxisDialogItems();

// The label format (decimals 61, numeric format 62 with 63 enabled unless plain, the
// scientific pair 64/65, prefix 69 and suffix 71 texts, "$" and "%" when empty), the label
// angle 42 and the offset sliders. *scientificState gets 1 (standard) or 2.
void FillOlderAxisFormatAndOffsets(DialogRef dialog, AxisPropertyItem* axis, int* scientificState);
// Writes the sliders' unbiased values and the decimals into their boxes.
void ShowOlderAxisSliderValues(DialogRef dialog);
// A hit of 42, 61, 62, 64, 65, 72 or 75 to 78 into the axis (the boxes follow); true when
// the item was one of them.
bool ApplyOlderAxisFormatAndOffsetHit(DialogRef dialog, AxisPropertyItem* axis, short item, int* scientificState);
// Item 53 asks for a logarithmic scale: refused, with its alert and the pop-up back at
// linear, while the axis's minimum or maximum is 0 or less.
bool OlderAxisLogarithmicScaleAllowed(DialogRef dialog, AxisPropertyItem* axis);
// Which slider shows its value in which box, for the live drag.
short OlderAxisSliderValueBox(short slider);

#pragma once
// How the pop-up menus of the axis, legend, palette and attribute dialogs stand for the
// values of their records. Each coding is a pair: the item (from 1) that shows a record's
// value, and the value that an item gives. An item answer of 0 means "leave the pop-up as
// it shows": the record holds a value the menu has no entry for.
//
// The menus these codings serve:
// - thickness: item 1 is the hairline (stored as 255), item k a pen of k - 1 pixels;
// - text style: the eight styles in the menu order plain, bold, italic, underline,
//   bold italic, bold underline, bold italic underline, italic underline;
// - shown: item 1 shown, item 2 hidden;
// - point size: the entries are texts ("9", "12"); a size shows as its integer text, and
//   an entry's text read as a number plus 0.1, truncated, is the size (so "9.95" is 10);
// - marker size: item step + 11, so that the menu runs from step -10 to step +10;
// - tick type: type k - 1 at item k; grid type: dotted 1, solid 0, none 2 at items 1 to 3;
// - scale: linear 0, logarithmic 1, standardised 2 at items 1 to 3;
// - direction: item 1 forwards, item 2 reversed.
#include <cstddef>

// Thickness: 255 (the hairline) at item 1, t at item t + 1 (t from 0 to 254).
int ThicknessPopupItem(int thickness);
int ThicknessFromPopupItem(int item);

// Text style codes (BXFontStyle 0 to 7) and their items; a code outside 0 to 7 gives 0.
int StylePopupItem(int style);
int StyleFromPopupItem(int item);

// Shown (non-zero) at item 1, hidden at item 2; any item but 2 shows.
int ShownPopupItem(int shown);
int ShownFromPopupItem(int item);

// The entry text that shows a point size ("%d" of its integer part).
void SizePopupText(double size, char* text, size_t capacity);
// 1 with the size when the entry text is a legal number; 0 and the size untouched otherwise.
int SizeFromPopupText(const char* text, int* size);

// Marker size steps -10 to 10 at items 1 to 21.
int MarkerSizeStepPopupItem(int step);
int MarkerSizeStepFromPopupItem(int item);

// Tick types 0 to 3 at items 1 to 4.
int TickTypePopupItem(int type);
int TickTypeFromPopupItem(int item);

// Grid types: 1 dotted at item 1, 0 solid at item 2, 2 none at item 3.
int GridTypePopupItem(int type);
int GridTypeFromPopupItem(int item);

// Scales: linear (0) item 1, logarithmic (1) item 2, any other scale item 3.
int ScalePopupItem(int scale);
int ScaleFromPopupItem(int item);

// The reverse flag: reversed at item 2, else item 1.
int DirectionPopupItem(int reversed);
int DirectionFromPopupItem(int item);

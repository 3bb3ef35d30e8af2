#pragma once
// Theme buttons drawn by the system's own button codes, and cursors by resource number.
#include "platform/core/MacTypes.h"

#include <cstdint>

typedef int ButtonType;       // 0..15, see DrawOSButton
typedef int ButtonValue;      // 0..5
typedef int ButtonAdornment;  // 0..4
typedef int16_t CursorType;   // a cursor resource number

// The theme button for the codes; type 2 is drawn as a normal check box without the Aqua
// layout; a type outside the table draws nothing.
void DrawOSButton(Rect* bounds, ButtonType type, unsigned long state, ButtonValue value, ButtonAdornment adornment);
// The same from a previous look (drawn as its final state); types 7 and 8 draw nothing.
void DrawOSButtonWithTransition(Rect* bounds, ButtonType type, unsigned long previousState, ButtonValue previousValue,
                                ButtonAdornment previousAdornment, unsigned long state, ButtonValue value,
                                ButtonAdornment adornment);
// The table behind the two (tests): 1 with the theme kind, value and adornment bits.
int MapOSButton(ButtonType type, ButtonValue value, ButtonAdornment adornment, uint16_t* kind, uint16_t* themeValue,
                uint16_t* themeAdornment);

// An unknown number changes nothing.
void BxSetTheCursor(CursorType cursor);

// The button, then the decimal n in the small system font, right-justified 4 pixels inside
// its right edge and vertically centred (or centred both ways).
void DrawOSButtonWithRightInt(Rect* bounds, ButtonType type, unsigned long state, ButtonValue value,
                              ButtonAdornment adornment, long n);
void DrawOSButtonWithCenteredInt(Rect* bounds, ButtonType type, unsigned long state, ButtonValue value,
                                 ButtonAdornment adornment, long n);

#pragma once
// The viewer's arrows (members of BXGraphicsViewerWindow, declared with the viewer): the
// proportions of a world arrow's head by its palette codes, and the direction angle the
// arrow geometry shares.
//
// A world arrow's head is a fraction of its shaft long (length codes 1 to 9) and a factor
// of its own length wide on each side (width codes 1 to 4). The codes come from palette
// values stored in files, so a code outside its range is held to the nearest valid one
// rather than indexing past the tables.

// The head length as a fraction of the shaft: 1/2, 1/3, 1/4, 1/5, 1/6, 0.14, 1/8, 1/9, 1/10.
double ArrowHeadLengthFraction(int lengthCode);
// The head's half-width as a factor of its length: 1, 0.75, 0.5, 0.25.
double ArrowHeadHalfWidthFactor(int widthCode);

// A stand-in, until its own definition lands, for the cell redraw after a selection change
// that the arrow keys call. It is weak, so the real definition wins wherever it exists;
// this file goes once that is in.
#include "worksheet/table/BXTableWindow.h"

__attribute__((weak)) void BXTableWindow::DrawTheDirtyRect(longRect*) { InvalidateDrawingArea(); }

#pragma once
// A dialog's own vertical scroll bar that scrolls the worksheet behind the sheet, so the
// user can look at the data while the dialog stays open. The bar's range is the
// worksheet's rows (1 to the row count) and its value the row at the top of the grid; a
// step moves it and the worksheet follows through ScrollTableViewToThisObjectAtTop.
//
// The arrows step one row (not past the ends), the page parts a grid page (the rows the
// worksheet shows); the thumb takes the value it was dragged to.
#include "platform/controls/Controls.h"

class BaseWindow;

// Copies the worksheet's row range and its top row into the bar.
void MirrorTheWorksheetScrollBar(ControlRef bar, BaseWindow* worksheet);
// The bar's value after a press on `part`, given the worksheet's page size.
long MirroredScrollValueAfter(ControlRef bar, short part, long page);
// One call of the bar's action: the new value into the bar and the worksheet scrolled to it.
void ScrollTheWorksheetWithTheMirror(ControlRef bar, short part, BaseWindow* worksheet);

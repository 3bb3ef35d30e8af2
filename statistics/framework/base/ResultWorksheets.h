#pragma once
// New result worksheets of the analyser's methods and plug-ins: a worksheet window made
// hidden (status -1000) and marked changed, filled by the caller, then finished: scroll
// bars set, placed directly behind the viewer, sized to its contents where that fits, shown
// and collapsed.
class BaseWindow;
class BXTableWindow;

// A hidden worksheet window of that name, marked as changed; null when it cannot be made.
BXTableWindow* CreateHiddenResultWorksheet(const char* name);
// Shows the filled worksheet behind the viewer (when there is one) and collapses it; the
// application owns the window from then on. scrollValue is handed to both scroll bars.
void ShowResultWorksheetBehindViewer(BXTableWindow* window, BaseWindow* viewer, long scrollValue);

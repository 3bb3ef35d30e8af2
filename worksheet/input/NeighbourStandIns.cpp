// Stand-ins, until their own definitions land, for four window operations the keys and
// the value entry call: the cell redraw after a selection change, the column width, the
// full text of a truncated cell and the popup setting of a column type. Each is weak, so
// the real definition wins wherever it exists; this file goes once they are all in.
#include "worksheet/table/BXTableWindow.h"

__attribute__((weak)) void BXTableWindow::DrawTheDirtyRect(longRect*) { InvalidateDrawingArea(); }

__attribute__((weak)) int BXTableWindow::ColumnWidth(long column)
{
    if (column >= 0 && column < allocatedColumnCount && columnWidths) return columnWidths[column];
    return minimumColumnWidth;
}

__attribute__((weak)) int BXTableWindow::CreateFullTextOfPartlyHiddenTextIfRequired(Point*, Rect*, CFStringRef*)
{
    return 0;
}

__attribute__((weak)) int BXTableWindow::TranslateFromVirtualPopupMenuSettingToVariablePopupMenuSetting(int type)
{
    return type;
}

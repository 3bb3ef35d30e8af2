// The grid's geometry: the column tables, the regions of the port, the anchors and the
// last visible row and column, cell rectangles and hit tests, the hot spots the mouse
// handlers test, the size that just fits a small worksheet and the maximum-alert cell.
// Drawing, scrolling and the mouse compute every position through these.
#include "worksheet/table/BXTableWindow.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/platform/StringToolbox.h"
#include "foundation/text/CoreText.h"
#include "model/view/DataView.h"
#include "model/worksheet/SheetVariableObject.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {
// GetContentRect adds this to the port's top; the literals 33 and 34 in the cell and hot-spot
// formulas below stand for the same band, so a change here has to reach them too.
constexpr int kContentTop = 33;   // the header band's height
// With 30 entries allocated, asking for index 30 grows the tables to 60, so a walk across many
// columns does not reallocate at each step.
constexpr int kTableGrowth = 30;  // entries added beyond the index that needed them
} // namespace

// ---- column tables ----------------------------------------------------------------------

int BXTableWindow::EnsureSufficientCellDimensionDef(long, long columns)
{
    // A request for no columns counts as success but allocates nothing, so the tables may still be
    // null after a return of 1.
    if (columns <= 0) {
        SendCharMessage("@ tbw dim 0");
        return 1;
    }
    // The count is kept in an int32_t, so oversized requests are refused before anything is
    // allocated or narrowed.
    if (columns > INT32_MAX / 2) return 0;
    // The tables never shrink here: a smaller request leaves the existing entries and their widths
    // alone.
    if (columnWidths && columnTypeNumbers && columns <= allocatedColumnCount) return 1;
    // Both new tables are obtained before the old ones are touched. If either allocation fails,
    // the other is released and the window keeps its present tables and count.
    auto* widths = new (std::nothrow) uint16_t[static_cast<size_t>(columns)];
    auto* types = new (std::nothrow) uint8_t[static_cast<size_t>(columns)];
    if (!widths || !types) {
        delete[] widths;
        delete[] types;
        return 0;
    }
    const long variables = dataView ? dataView->GetTheNumberOfVariables() : 0;
    // Columns past the view's last variable, or all columns when there is no view, get type 1.
    auto typeFromView = [&](long j) -> uint8_t {
        return static_cast<uint8_t>(dataView && j < variables ? dataView->GetVariableMenuIntegerTypeNumFromVariableList(j)
                                                                : 1);
    };
    // First creation: widths come from the view. A column without a variable starts from -1, which
    // the clamp turns into the minimum width; a stored width above the maximum is cut to it.
    if (!columnWidths || !columnTypeNumbers) {
        for (long j = 0; j < columns; ++j) {
            types[j] = typeFromView(j);
            int width = dataView && j < variables ? dataView->GetColumnWidth(j) : -1;
            width = std::clamp(width, minimumColumnWidth, maximumColumnWidth);
            widths[j] = static_cast<uint16_t>(width);
        }
        // One of the two tables may exist without the other, so both are released; delete[] on
        // null does nothing.
        delete[] columnWidths;
        delete[] columnTypeNumbers;
        columnWidths = widths;
        columnTypeNumbers = types;
        allocatedColumnCount = static_cast<int32_t>(columns);
        // A stored name-column width below the minimum, including the -1 used when there is no
        // view, leaves the present width in force.
        const int stored = dataView ? dataView->GetColumnWidthForObjectName() : -1;
        if (stored >= minimumObjectNameColumnWidth)
            objectNameColumnWidth = static_cast<uint16_t>(std::min(stored, maximumColumnWidth));
        return 1;
    }
    // Growth keeps the widths in use rather than reading the view again. Types pass through
    // GetVariableMenuIntTypeNum, which replaces a number out of range by 1. It reads the old table
    // and the old count, so this loop must run before both are replaced.
    for (long j = 0; j < allocatedColumnCount; ++j) {
        widths[j] = columnWidths[j];
        types[j] = static_cast<uint8_t>(GetVariableMenuIntTypeNum(j));
    }
    // Added columns begin at the minimum width, whatever the view stores; only their types are
    // read from it.
    for (long j = allocatedColumnCount; j < columns; ++j) {
        widths[j] = static_cast<uint16_t>(minimumColumnWidth);
        types[j] = typeFromView(j);
    }
    // Any pointer to the old width table, such as one handed out by GetCellDimensions, is invalid
    // from here on.
    delete[] columnWidths;
    delete[] columnTypeNumbers;
    columnWidths = widths;
    columnTypeNumbers = types;
    allocatedColumnCount = static_cast<int32_t>(columns);
    return 1;
}

// Gives a column's type and always answers: 15 for a negative index such as the object-name
// column's -1, and 1, with a message, for a column beyond the table or a number outside
// kMenuNumber to kMenuFormula.
int BXTableWindow::GetVariableMenuIntTypeNum(long column)
{
    if (column < 0) return 15;
    if (!columnTypeNumbers || column >= allocatedColumnCount) {
        SendCharMessage("@ tbw type beyond");
        return 1;
    }
    const int type = columnTypeNumbers[column];
    if (type < kMenuNumber || type > kMenuFormula) {
        SendCharMessage("@ tbw type range");
        return 1;
    }
    return type;
}

// Never fails and never grows the tables. A column outside them counts as one of minimum width,
// which lets the pixel walks below run past the last allocated column.
int BXTableWindow::ColumnWidth(long column)
{
    if (column < 0 || !columnWidths || column >= allocatedColumnCount) return minimumColumnWidth;
    return columnWidths[column];
}

// Makes the tables reach index; on a failure the application's memory reserve goes and
// the growth is tried once more. 0 when the tables stay short.
int BXTableWindow::GrowTheTablesToReach(long index)
{
    // An index is reached only when it is below the count: with 30 entries, 29 needs nothing and
    // 30 makes the tables grow.
    if (index < allocatedColumnCount) return 1;
    if (EnsureSufficientCellDimensionDef(0, index + kTableGrowth)) return 1;
    SendCharMessage("@ tbw grow 1");
    SendCharMessage("The Application is getting low on memory: Please save open documents");
    if (EnsureSufficientCellDimensionDef(0, index + kTableGrowth)) return 1;
    SendCharMessage("@ tbw grow 2");
    return 0;
}

// Copies the window's widths into the view. Only columns known to both sides are written, so
// neither a short table nor a short variable list is overrun.
void BXTableWindow::SynchronizeSheetObjectsColumnWidthsWithWorksheet()
{
    if (!dataView) return;
    const long n = std::min<long>(dataView->GetTheNumberOfVariables(), allocatedColumnCount);
    // Without a width table the loop does not start, yet the name column's width is still stored.
    for (long j = 0; j < n && columnWidths; ++j) dataView->SetColumnWidth(columnWidths[j], j);
    dataView->SetColumnWidthForObjectName(objectNameColumnWidth);
}

// The opposite direction: the view's widths replace the window's. A stored width below the minimum
// is taken as not set and leaves the window's value; one above the maximum is cut to it.
void BXTableWindow::SynchronizeWorksheetColumnWidthsWithToReflectDataBase()
{
    if (!dataView) return;
    const int stored = dataView->GetColumnWidthForObjectName();
    if (stored >= minimumObjectNameColumnWidth)
        objectNameColumnWidth = static_cast<uint16_t>(std::min(stored, maximumColumnWidth));
    if (!columnWidths) return;
    const long n = std::min<long>(dataView->GetTheNumberOfVariables(), allocatedColumnCount);
    for (long j = 0; j < n; ++j) {
        const int width = dataView->GetColumnWidth(j);
        if (width >= minimumColumnWidth) columnWidths[j] = static_cast<uint16_t>(std::min(width, maximumColumnWidth));
    }
}

// ---- regions, anchors and the visible extent ----------------------------------------------

void BXTableWindow::GetContentRect(Rect& r)
{
    // Without a port the rectangle stays zero, which puts the right and bottom edges at -15. The
    // visible-extent walks then stop before their first step.
    Rect port = {0, 0, 0, 0};
    if (windowPort) GetPortBounds(windowPort, &port);
    // A port of 800 by 600 at the origin gives top 33, bottom 585 and right 785; the left edge is
    // the placard column's width.
    r.top = static_cast<short>(port.top + kContentTop);
    r.left = placardColumnWidth;
    r.bottom = static_cast<short>(port.bottom - 15);
    r.right = static_cast<short>(port.right - 15);
}

// Hands out whichever values the caller asks for; a null pointer skips one. The last row and
// column are those stored earlier and are not recomputed here.
void BXTableWindow::GetCellDimensions(unsigned char* rowHeightOut, unsigned short** widthsOut,
                                      unsigned char* nameRowHeightOut, unsigned char* controlRowHeight32Out,
                                      unsigned short* objectNameWidthOut, unsigned char* controlRowHeightOut,
                                      unsigned char* placardWidthOut, long* anchorObjectOut, long* anchorVariableOut,
                                      long* lastObjectOut, long* lastVariableOut)
{
    if (rowHeightOut) *rowHeightOut = static_cast<unsigned char>(rowHeight);
    // This is the live table, not a copy. It may be null, and it stays valid only until the tables
    // next grow.
    if (widthsOut) *widthsOut = columnWidths;
    if (nameRowHeightOut) *nameRowHeightOut = variableNameRowHeight;
    if (controlRowHeight32Out) *controlRowHeight32Out = static_cast<unsigned char>(controlRowHeight32);
    if (objectNameWidthOut) *objectNameWidthOut = objectNameColumnWidth;
    if (controlRowHeightOut) *controlRowHeightOut = controlRowHeight;
    if (placardWidthOut) *placardWidthOut = placardColumnWidth;
    if (anchorObjectOut) *anchorObjectOut = anchorObject;
    if (anchorVariableOut) *anchorVariableOut = anchorVariable;
    if (lastObjectOut) *lastObjectOut = lastVisibleObject;
    if (lastVariableOut) *lastVariableOut = lastVisibleVariable;
}

// Rows share one height and have no table, so their allocation is reported as 0.
void BXTableWindow::GetNumObAndVarAllocations(long* objects, long* variables)
{
    if (objects) *objects = 0;
    if (variables) *variables = allocatedColumnCount;
}

// Only stores the anchor, without a range check. The last visible row and column keep describing
// the old position until CalculateSpreadsheetSize runs, and the same holds for the variable
// anchor.
void BXTableWindow::SetNewAnchorObject(long anchor) { anchorObject = static_cast<int32_t>(anchor); }
void BXTableWindow::SetNewAnchorVariable(long anchor) { anchorVariable = static_cast<int32_t>(anchor); }

// Finds the last visible row and column from the anchors, the last of each being the one the
// content edge cuts, and grows the column tables on the way. Call it after a change of anchor,
// port or widths.
long BXTableWindow::CalculateSpreadsheetSize()
{
    Rect c;
    GetContentRect(c);
    long rows = 0;
    if (rowHeight > 0) {
        // With c.top 33, a control row of 20 and name and data rows of 16, the first row's bottom
        // line is at 84. For c.bottom 585 that gives (585 - 84 - 1) / 16 + 1 = 32 further rows:
        // the line of row 31 is at 580, and row 32 is cut.
        const long firstBottom = c.top + controlRowHeight + variableNameRowHeight + rowHeight - 1;
        if (firstBottom < c.bottom) rows = (c.bottom - firstBottom - 1) / rowHeight + 1;
    }
    // The right grid line of the anchor column, the same position GridPainter computes from
    // ObjectNameRightLine.
    long x = placardColumnWidth + objectNameColumnWidth + ColumnWidth(anchorVariable) - 2;
    long columns = 0;
    // Each column whose right line lies left of the edge brings in the next one, which must have a
    // table entry before its width is added.
    while (x < c.right) {
        const long next = anchorVariable + columns + 1;
        // When the tables cannot grow, neither stored extent is changed, so the last row and
        // column still belong together.
        if (!GrowTheTablesToReach(next)) return lastVisibleObject;
        x += ColumnWidth(next);
        ++columns;
    }
    lastVisibleObject = static_cast<int32_t>(anchorObject + rows);
    lastVisibleVariable = static_cast<int32_t>(anchorVariable + columns);
    return lastVisibleObject;
}

int BXTableWindow::CalculateMinimumSpreadsheetSize(long* width, long* height)
{
    Rect c;
    GetContentRect(c);
    // What does not fit keeps the window's own size. (The grid's content rectangle is smaller
    // than the port by the placards, the heading band and the scroll bars: handing it back
    // shrank the window at every call, and a second call cut off rows that had fitted.)
    Rect port = {0, 0, 0, 0};
    if (windowPort) GetPortBounds(windowPort, &port);
    // The port's size is set first, so every early return below still hands back usable numbers.
    if (width) *width = port.right - port.left;
    if (height) *height = port.bottom - port.top;
    // A scrolled sheet is not measured, since the walks below start at row 0 and column 0.
    if (anchorVariable > 0 || anchorObject > 0) return 0;
    long n = dataView ? dataView->GetTheNumberOfVariables() : 0;
    long m = dataView ? dataView->GetTheNumberOfObjects() : 0;
    // An empty sheet is measured as if it had 8 variables and 34 objects.
    if (n <= 0) n = 8;
    if (m <= 0) m = 34;
    long y = c.top + controlRowHeight + variableNameRowHeight + rowHeight - 1;
    if (y >= c.bottom) return 0;
    // Rows: the bottom line of row m + 1 (two rows past the sheet), when it fits.
    for (long count = 0; rowHeight > 0;) {
        // With 3 objects, a first line at 84 and rows of 16, the walk ends at count 4 with y =
        // 148, which becomes the height if the port is taller.
        y += rowHeight;
        ++count;
        if (count > m) {
            if (height && y < *height) *height = y;
            break;
        }
        if (y >= c.bottom) break;
    }
    if (!GrowTheTablesToReach(0)) return 0;
    // The same line as in CalculateSpreadsheetSize, with column 0 as the anchor column.
    long x = placardColumnWidth + objectNameColumnWidth - 2 + ColumnWidth(0);
    if (x >= c.right) return 0;
    for (long count = 0;;) {
        const long next = count + 1;
        if (!GrowTheTablesToReach(next)) return 0;
        x += ColumnWidth(next);
        ++count;
        // The walk ends one column beyond the count, at the right line of column n + 1.
        if (count > n) {
            if (width && x < *width) *width = x;
            return 1;
        }
        // A sheet wider than the window also returns 1, with the width left at the port's, so 1
        // does not mean that the width was reduced.
        if (x >= c.right) return 1;
    }
}

// ---- cells and pixels -----------------------------------------------------------------

void BXTableWindow::GetCellRectFromlongRectTopLeftCellCoordinates(longRect* cell, Rect* out)
{
    if (!cell || !out) return;
    // These are window coordinates: 0 is the name row or name column, and object i or variable j
    // sits at i + 1 or j + 1.
    const long r = cell->top, col = cell->left;
    long top = controlRowHeight + 34;
    if (r == 0 && col == 0) {
        *out = Rect{static_cast<short>(top), placardColumnWidth, static_cast<short>(top + variableNameRowHeight),
                    static_cast<short>(placardColumnWidth + objectNameColumnWidth)};
        return;
    }
    long left = placardColumnWidth, right = left + objectNameColumnWidth;
    // With anchor 3, column 4 takes one step and lands on variable 3. A column from 1 to 3 is
    // scrolled off and takes no step, so it yields the name column's span; rows up to the anchor
    // likewise yield the name row's.
    for (long j = anchorVariable; j < col; ++j) {
        left = right;
        right += ColumnWidth(j);
    }
    long bottom = top + variableNameRowHeight;
    // Rows below the anchor are whole rows: the walk is a product.
    if (r > anchorObject) {
        // With anchor 10, row 13 has passed = 3, so its top lies two row heights below the name
        // row.
        const long passed = r - anchorObject;
        top = bottom + (passed - 1) * rowHeight;
        bottom = top + rowHeight;
    }
    // Rect holds 16-bit values. A cell 3000 rows of 16 pixels away lies at about 48000 and would
    // wrap to a negative position, so it is pinned to the limit instead.
    auto clip = [](long v) { return static_cast<short>(std::clamp<long>(v, -32768, 32767)); };
    *out = Rect{clip(top - 1), clip(left - 1), clip(bottom - 1), clip(right - 1)};
}

// Only the selection's top left corner counts, so for a block of several cells the result is the
// rectangle of its first cell.
void BXTableWindow::GetCellRectFromContinuousCellSelectionAnchor(Rect* out)
{
    longRect cell = cellSelection;
    GetCellRectFromlongRectTopLeftCellCoordinates(&cell, out);
}

// Turns a point into zero-based object and variable indices, with -1 for the name row or name
// column. These are not the window coordinates used above, which are one higher. The indices are
// not checked against the sheet, so a point past the data gives numbers beyond it.
void BXTableWindow::GetCellCoordinatesFromPoint(Point* where, long* object, long* variable, Rect* cellRect)
{
    if (!where) return;
    Rect r = {0, 0, 0, 0};
    long column = -1, row = -1;
    long d = where->h - placardColumnWidth;
    if (d > objectNameColumnWidth) {
        d -= objectNameColumnWidth;
        long left = placardColumnWidth + objectNameColumnWidth - 1;
        long j = anchorVariable;
        // Bounded by the width of the port: a point can pass no more columns than fit.
        while (d > ColumnWidth(j) && j - anchorVariable < 32767) {
            // With anchor 2, widths of 80 and d = 170, the steps leave 90 and then 10, so the
            // column is 4. A d equal to the width stays in the column.
            d -= ColumnWidth(j);
            left += ColumnWidth(j);
            ++j;
        }
        column = j;
        r.right = static_cast<short>(left + ColumnWidth(j));
        r.left = static_cast<short>(left - 1);
    } else {
        r.left = static_cast<short>(placardColumnWidth - 1);
        r.right = static_cast<short>(placardColumnWidth - 1 + objectNameColumnWidth);
    }
    long e = where->v - controlRowHeight - 34;
    if (e > variableNameRowHeight) {
        e -= variableNameRowHeight;
        long top = variableNameRowHeight + controlRowHeight + 31;
        // Subtracting one makes a distance equal to the row height stay in its row, as with the
        // columns: for rows of 16, e = 16 and 17 give 0 and 1, and 32 and 33 give 1 and 2.
        long passed = rowHeight > 0 && e > rowHeight ? (e - 1) / rowHeight : 0;
        top += passed * rowHeight;
        row = anchorObject + passed;
        r.top = static_cast<short>(top);
        r.bottom = static_cast<short>(top + rowHeight);
    } else {
        r.top = static_cast<short>(controlRowHeight + 31);
        r.bottom = static_cast<short>(controlRowHeight + 31 + variableNameRowHeight);
    }
    r.bottom = static_cast<short>(r.bottom + 1);
    if (object) *object = row;
    if (variable) *variable = column;
    if (cellRect) *cellRect = r;
}

int BXTableWindow::FillBufferWithCellContent(char* buffer, long size, long object, long variable)
{
    if (!buffer || size <= 0) return 0;
    // The buffer is emptied first, so each failing path below leaves a valid empty string.
    buffer[0] = 0;
    if (!dataView) return 0;
    if (object >= 0 && variable >= 0) {
        FillInCStringForTableWindowCell(object, variable, buffer, size);
    } else {
        const char* text = nullptr;
        if (variable == -1 && object >= 0 && object < dataView->GetTheNumberOfObjects())
            text = dataView->GetPointerToObjectName(object);
        else if (object == -1 && variable >= 0 && variable < dataView->GetTheNumberOfVariables())
            text = dataView->GetPointerToVariableName(variable);
        if (text) CopyTextWithinSize(buffer, static_cast<size_t>(size), text);
    }
    // An empty cell or name returns 0, just as a missing one does.
    return buffer[0] ? 1 : 0;
}

// The caller's buffer must hold at least 256 bytes, because that size is assumed here.
int BXTableWindow::FillBufferWithCellContent(char* buffer, long object, long variable)
{
    return FillBufferWithCellContent(buffer, 256, object, variable);
}

int BXTableWindow::CreateFullTextOfPartlyHiddenTextIfRequired(Point* where, Rect* cellRect, CFStringRef* text)
{
    if (!where || !IsWindowActive() || !dataView) return 0;
    Rect content;
    GetContentRect(content);
    if (!PtInRect(*where, &content)) return 0;
    // No full text is offered over an open edit control or within 8 pixels of it.
    if (HasAnEditControlOrPseudo()) {
        Rect bounds;
        GetControlOrPseudoBounds(&bounds);
        InsetRect(&bounds, -8, -8);
        if (PtInRect(*where, &bounds)) return 0;
    }
    long row = 0, column = 0;
    Rect cell;
    GetCellCoordinatesFromPoint(where, &row, &column, &cell);
    // The point must lie 4 pixels inside the cell horizontally and 2 vertically, so positions on
    // or near a grid line do not count.
    Rect inner = cell;
    InsetRect(&inner, 4, 2);
    if (!PtInRect(*where, &inner)) return 0;
    // The hit test can return cells beyond the sheet; -1 is allowed because clipped object and
    // variable names are shown too.
    if (row < -1 || column < -1 || column >= dataView->GetTheNumberOfVariables() ||
        row >= dataView->GetTheNumberOfObjects())
        return 0;
    std::vector<char> buffer(kMaximumTextValueLength + 1);
    if (!FillBufferWithCellContent(buffer.data(), static_cast<long>(buffer.size()), row, column)) return 0;
    if (DoesTheTextFitInThisRectInWS(buffer.data(), &cell)) return 0;
    if (text) {
        // The old string is released before it is replaced, so *text must be null or a reference
        // the caller owns. The caller also owns the new one.
        if (*text) CFRelease(*text);
        *text = PlatformCFStringCreateWithUTF8(buffer.data());
    }
    if (cellRect) *cellRect = cell;
    return 1;
}

// ---- hot spots ---------------------------------------------------------------------------

int BXTableWindow::AtColumnWidthAdjustPos(Point where, long* column, int* direction)
{
    Rect port = {0, 0, 0, 0};
    if (windowPort) GetPortBounds(windowPort, &port);
    const int h = where.h, v = where.v;
    // Only the heading strip above the grid, clear of the scroll bars, can start a width change.
    if (h < placardColumnWidth || v <= 33 || v > controlRowHeight + 34 || v >= port.bottom - 15 || h > port.right - 15)
        return 0;
    const long x = placardColumnWidth + objectNameColumnWidth;
    long width = 0, minimum = 0;
    // With a placard of 60 and a name column of 140, x is 200 and the name column's edge is caught
    // from 197 to 201.
    if (x - 3 <= h && h <= x + 1) {
        if (column) *column = -1;
        width = objectNameColumnWidth;
        minimum = minimumObjectNameColumnWidth;
    } else {
        // For a first column of 80 the edge is 279 and is caught from 277 to 281. The walk goes on
        // edge by edge and gives up once an edge lies beyond the content's right side.
        long edge = x + ColumnWidth(anchorVariable) - 1;
        long j = anchorVariable;
        while (!(edge - 2 <= h && h <= edge + 2)) {
            if (edge > port.right - 15) return 0;
            ++j;
            edge += ColumnWidth(j);
        }
        if (column) *column = j;
        width = ColumnWidth(j);
        minimum = minimumColumnWidth;
    }
    // 1 means the column is already at its minimum, 0 at its maximum, 2 anywhere between. The
    // minimum is tested first and wins if both limits coincide.
    if (direction) *direction = width <= minimum ? 1 : width >= maximumColumnWidth ? 0 : 2;
    return 1;
}

int BXTableWindow::InObjectSelectionButtons(Point where)
{
    Rect port = {0, 0, 0, 0};
    if (windowPort) GetPortBounds(windowPort, &port);
    // The strip lies inside the placard column, from 60 to 3 pixels left of its right side.
    // PtInRect leaves out the bottom and right edges.
    Rect strip = {static_cast<short>(controlRowHeight + 35), static_cast<short>(placardColumnWidth - 60),
                  static_cast<short>(port.bottom - 16), static_cast<short>(placardColumnWidth - 3)};
    return PtInRect(where, &strip) ? 1 : 0;
}

int BXTableWindow::InVariableSelectionButtons(Point where)
{
    Rect port = {0, 0, 0, 0};
    if (windowPort) GetPortBounds(windowPort, &port);
    Rect strip = {34, static_cast<short>(placardColumnWidth + 2), static_cast<short>(controlRowHeight + 29),
                  static_cast<short>(port.right - 16)};
    return PtInRect(where, &strip) ? 1 : 0;
}

// ---- the maximum-alert cell -----------------------------------------------------------------

void BXTableWindow::SetMaxAlertCell(long column, long row)
{
    // Column comes before row here and in IsCellMaxAlertCell, the reverse of the
    // object-then-variable order used elsewhere in the grid.
    maxAlertVariable = static_cast<int32_t>(column);
    maxAlertObject = static_cast<int32_t>(row);
}

int BXTableWindow::IsCellMaxAlertCell(long column, long row)
{
    // A negative stored column means there is no such cell. Without the first test, a query for
    // column -1 could match that unset state.
    return maxAlertVariable >= 0 && column == maxAlertVariable && row == maxAlertObject ? 1 : 0;
}

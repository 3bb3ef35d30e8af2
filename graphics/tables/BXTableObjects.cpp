// The result table's records and structure: construction, adding, inserting and deleting
// columns and rows, cell lookup, sizes and the table-wide settings.
#include "graphics/tables/BXTableObjects.h"

#include "foundation/log/ErrorLog.h"
#include "platform/draw/Fonts.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// The font manager's number of a family name; 0 for an unknown or missing name.
int16_t FontNumberOfFamily(const char* family)
{
    // GetFNum takes a Pascal string: the length sits in byte 0 and the characters follow without a
    // terminating zero. One byte holds at most 255, so a longer name is cut to its first 255
    // characters before the lookup.
    if (!family) return 0;
    Str255 name;
    const size_t n = std::min<size_t>(std::strlen(family), 255);
    name[0] = (unsigned char)n;
    std::memcpy(name + 1, family, n);
    int16_t number = 0;
    GetFNum(name, &number);
    return number < 0 ? 0 : number;
}

} // namespace

// Gives other source files access to the lookup above, which the unnamed namespace keeps local to
// this one.
int16_t TableFontNumberOfFamily(const char* family) { return FontNumberOfFamily(family); }

// ---------------------------------------------------------------------------------------
// Construction

BXTableObjects::BXTableObjects(int* ok)
{
    // Makes no column: the member initialisers leave the last indexes and the active cell at -1
    // until the first AddColumns or AddRows.
    if (ok) *ok = 1;
}

BXTableObjects::BXTableObjects(long columnCount, long rowCount, RGBColor* selection, int editing, int* fontSize)
{
    // The size must be read before the next line, because the same variable then carries the
    // progress result back to the caller.
    int requested = fontSize ? *fontSize : 9;
    if (fontSize) *fontSize = 0;
    // The minimum with 0 gives 0 for any positive count and -1, meaning none, for a count of 0.
    activeCell.v = (int32_t)std::min(rowCount - 1, 0L);
    activeCell.h = (int32_t)std::min(columnCount - 1, 0L);
    lastRow = (int32_t)(rowCount - 1);
    lastColumn = (int32_t)(columnCount - 1);
    backgroundFlag = 1;
    editingSession = editing;
    if (selection) selectionColour = *selection;
    // The defaults must be in place before AddColumns below, since new cells copy them when they
    // are made. The 11 replaces the member's initial height of 20.
    defaultCellHeight = 11;
    defaultCellWidth = 80;
    // A size outside 5 to 31 is replaced, not clamped: 40 gives 9, not 31.
    defaultFontSize = requested >= 5 && requested <= 31 ? requested : 9;
    // AddColumns on an empty table also makes the first row, so only rowCount - 1 rows remain to
    // be added. For 3 columns and 4 rows it makes three one-cell columns, and AddRows(3) then
    // extends each to four. A row count of 0 still leaves one row.
    if (columnCount > 0) {
        AddColumns(columnCount);
        if (rowCount > 1) AddRows(rowCount - 1);
    }
    if (fontSize) *fontSize = 1;
}

BXTableCell BXTableObjects::DefaultCell()
{
    BXTableCell cell;
    InitializeBXTableCell(&cell);
    return cell;
}

void BXTableObjects::InitializeBXTableCell(BXTableCell* cell)
{
    // Resets the whole record first, so dividers, colours and the selected flag return to their
    // initial values, then lays the table's current font and size defaults over it.
    if (!cell) return;
    *cell = BXTableCell();
    cell->fontNumber = defaultFontNumber;
    cell->fontSize = defaultFontSize;
    cell->width = defaultCellWidth;
    cell->height = defaultCellHeight;
}

// ---------------------------------------------------------------------------------------
// Structure

BXTableObjects::Entry* BXTableObjects::EntryAt(long column, long row)
{
    // Negative indexes must be refused before the casts to size_t, which would turn them into huge
    // positive ones. The row is then checked against the length of its own column, not against
    // lastRow.
    if (column < 0 || row < 0 || (size_t)column >= columns.size()) return nullptr;
    Column& c = columns[(size_t)column];
    if ((size_t)row >= c.size()) return nullptr;
    return &c[(size_t)row];
}

// Makes sure there is at least one column to work on. The column it makes has no cells yet, so the
// caller has to fill it. madeFirst tells AddColumnsso that it can count this column as one of
// those requested.
void BXTableObjects::MakeOuterListAndFirstColumn(bool* madeFirst)
{
    *madeFirst = false;
    if (!hasOuterList) hasOuterList = true;
    if (columns.empty()) {
        columns.emplace_back();
        activeCell = {0, 0};
        *madeFirst = true;
    }
}

void BXTableObjects::UpdateLastIndexes()
{
    // Column 0 stands for the row count of the whole table, which relies on all columns having
    // equal length. Without columns both indexes become -1.
    lastColumn = (int32_t)columns.size() - 1;
    lastRow = columns.empty() ? -1 : (int32_t)columns[0].size() - 1;
}

int BXTableObjects::AddColumns(long n) { return AddColumns(n, defaultCellWidth, defaultCellHeight); }

int BXTableObjects::AddColumns(long n, long width, long height)
{
    if (n <= 0) return 0;
    try {
        if (!hasOuterList) activeCell = {0, 0};
        bool madeFirst = false;
        MakeOuterListAndFirstColumn(&madeFirst);
        BXTableCell model = DefaultCell();
        model.width = (int32_t)width;
        model.height = (int32_t)height;
        // This is the one place where the passed height takes effect: the first cell of a column
        // that has none.
        if (columns[0].empty()) columns[0].push_back(Entry{std::string(), model});
        const size_t r = columns[0].size();
        // A first column made just now is already one of the n. AddColumns(3) on an empty table
        // therefore appends two more, while on a filled table it appends three.
        const long add = madeFirst ? n - 1 : n;
        for (long k = 0; k < add; ++k) {
            Column column(r, Entry{std::string(), model});
            // New cells take each row's height from column 0, so a row keeps one height across the
            // table.
            for (size_t i = 0; i < r; ++i) column[i].cell.height = columns[0][i].cell.height;
            columns.push_back(std::move(column));
        }
    } catch (const std::bad_alloc&) {
        // Columns appended before memory ran out stay in the table, so the last indexes have to
        // follow them even though the answer is 0.
        UpdateLastIndexes();
        return 0;
    }
    UpdateLastIndexes();
    return 1;
}

int BXTableObjects::AddRows(long n) { return AddRowsOfSize(n, false, 0, 0); }
int BXTableObjects::AddRows(long n, long width, long height) { return AddRowsOfSize(n, true, width, height); }

// The plain form gives default cells; the sized form takes the column's own width.
int BXTableObjects::AddRowsOfSize(long n, bool sized, long width, long height)
{
    if (n <= 0) return 0;
    try {
        // On a table without columns this creates a single column, which then receives all n rows.
        // The flag is not needed here because the rows are inserted the same way in either case.
        bool madeFirst = false;
        MakeOuterListAndFirstColumn(&madeFirst);
        for (Column& column : columns) {
            BXTableCell model = DefaultCell();
            if (sized) {
                // The passed width is used only for a column without cells, such as one just made;
                // otherwise the width of the column's top cell carries on downwards.
                model.width = column.empty() ? (int32_t)width : column[0].cell.width;
                model.height = (int32_t)height;
            }
            column.insert(column.end(), (size_t)n, Entry{std::string(), model});
            lastRow = (int32_t)column.size() - 1;
        }
    } catch (const std::bad_alloc&) {
        lastColumn = (int32_t)columns.size() - 1;
        return 0;
    }
    lastColumn = (int32_t)columns.size() - 1;
    return 1;
}

int BXTableObjects::InsertColumns(long n) { return InsertColumnsOfSize(n, false, 0, 0); }
int BXTableObjects::InsertColumns(long n, long width, long height) { return InsertColumnsOfSize(n, true, width, height); }

int BXTableObjects::InsertColumnsOfSize(long n, bool sized, long width, long height)
{
    // An active cell outside the table (SetActiveCell stores it unchecked) counts as none.
    if (activeCell.v < 0 || activeCell.h < 0 || activeCell.h > lastColumn || activeCell.v > lastRow) return 0;
    if (!hasOuterList || columns.empty() || columns[0].empty() || n <= 0) return 0;
    const size_t r = columns[0].size();
    std::vector<int32_t> heights(r);
    // Row heights are noted before anything moves. The plain form gives them to the new cells,
    // while the sized form uses the passed height for every new cell.
    for (size_t i = 0; i < r; ++i) heights[i] = columns[0][i].cell.height;
    try {
        BXTableCell model = DefaultCell();
        if (sized) {
            model.width = (int32_t)width;
            model.height = (int32_t)height;
        }
        for (long k = 0; k < n; ++k) {
            Column column(r, Entry{std::string(), model});
            if (!sized)
                for (size_t i = 0; i < r; ++i) column[i].cell.height = heights[i];
            // Each new column goes in before the active one, at the same index. The active cell's
            // indexes do not change, so afterwards they address the first of the new columns.
            columns.insert(columns.begin() + activeCell.h, std::move(column));
        }
    } catch (const std::bad_alloc&) {
        UpdateLastIndexes();
        return 0;
    }
    UpdateLastIndexes();
    return 1;
}

int BXTableObjects::InsertRows() { return InsertOneRow(false, 0, 0); }
// Two arguments mean width and height here, and one row is inserted. A row count comes first only
// in the three-argument form, so InsertRows(2, 50) makes one row 50 high, not two rows.
int BXTableObjects::InsertRows(long width, long height) { return InsertOneRow(true, width, height); }

int BXTableObjects::InsertRows(long n)
{
    // The active row index stays put, so every pass inserts above the row added before it and the
    // new rows form one block starting at that index.
    for (long k = 0; k < n; ++k) InsertOneRow(false, 0, 0);
    return 1;
}

int BXTableObjects::InsertOneRow(bool sized, long width, long height)
{
    if (activeCell.v < 0 || activeCell.h < 0 || activeCell.h > lastColumn || activeCell.v > lastRow) return -1;
    if (!hasOuterList || columns.empty()) return 0;
    const size_t at = (size_t)activeCell.v;
    // Counts the columns that already have the new row, so that a failure partway removes it from
    // exactly those.
    size_t done = 0;
    try {
        for (Column& column : columns) {
            BXTableCell model = DefaultCell();
            if (sized) {
                model.width = (int32_t)width;
                model.height = (int32_t)height;
            } else {
                // The plain form copies the width of the active row's cell in this column, which
                // keeps the column's width unbroken; the height stays the table default.
                model.width = at < column.size() ? column[at].cell.width : kTableMissingCellWidth;
            }
            column.insert(column.begin() + (long)std::min(at, column.size()), Entry{std::string(), model});
            ++done;
        }
    } catch (const std::bad_alloc&) {
        // Columns of different lengths would break every walk: take the new row back out.
        for (size_t c = 0; c < done; ++c) columns[c].erase(columns[c].begin() + (long)std::min(at, columns[c].size() - 1));
        return 0;
    }
    UpdateLastIndexes();
    return 1;
}

int BXTableObjects::InsertRows(long n, long width, long height)
{
    for (long k = 0; k < n; ++k) InsertOneRow(true, width, height);
    return 1;
}

int BXTableObjects::Delete()
{
    // Removes whole columns if any column is fully selected, and otherwise whole rows; a selection
    // that covers neither changes nothing and answers 0. With column 1 and row 0 both selected in
    // a table of 3 columns and 2 rows, the first call removes only column 1. Row 0 is still fully
    // selected in the remaining columns, so a second call removes it.
    if (!hasOuterList || lastRow < 0 || lastColumn < 0) return 0;
    const long rows = lastRow + 1, cols = lastColumn + 1;
    std::vector<char> removeColumn((size_t)cols, 0);
    bool anyColumn = false;
    for (long c = 0; c < cols; ++c) {
        bool all = true;
        for (long r = 0; r < rows; ++r) {
            Entry* e = EntryAt(c, r);
            // A missing cell ends the call while the table is still untouched, as nothing is moved
            // until the scan is complete.
            if (!e) return 0;
            if (!e->cell.selected) all = false;
        }
        if (all) removeColumn[(size_t)c] = 1, anyColumn = true;
    }
    if (anyColumn) {
        std::vector<Column> kept;
        for (long c = 0; c < cols; ++c)
            if (!removeColumn[(size_t)c]) kept.push_back(std::move(columns[(size_t)c]));
        columns.swap(kept);
        // The removed cells were all selected, so the kept count of selected cells no longer
        // holds.
        RecountSelectedCells();
        if (columns.empty()) {
            // Nothing is left to address: the table is empty, not one of phantom rows.
            lastColumn = -1;
            lastRow = -1;
            activeCell = {-1, -1};
            return 1;
        }
        lastColumn = (int32_t)columns.size() - 1;
        // Only an index past the new end is cleared. With four columns and column 0 deleted, an
        // active column 3 becomes none, while an active column 2 stays 2 and now addresses the
        // former column 3.
        if (lastColumn < activeCell.h) activeCell = {-1, -1};
        return 1;
    }
    std::vector<char> removeRow((size_t)rows, 0);
    bool anyRow = false;
    for (long r = 0; r < rows; ++r) {
        bool all = true;
        for (long c = 0; c < cols; ++c) {
            Entry* e = EntryAt(c, r);
            if (!e) return 0;
            if (!e->cell.selected) all = false;
        }
        if (all) removeRow[(size_t)r] = 1, anyRow = true;
    }
    if (!anyRow) return 0;
    for (Column& column : columns) {
        // Closes the gaps in place and keeps the order: w is where the next kept row goes, r the
        // row being read. Removing row 1 of four moves rows 2 and 3 to 1 and 2, and the resize
        // then drops the last entry. The w != r test avoids moving an entry onto itself.
        size_t w = 0;
        for (size_t r = 0; r < column.size(); ++r)
            if (r >= removeRow.size() || !removeRow[r]) {
                if (w != r) column[w] = std::move(column[r]);
                ++w;
            }
        column.resize(w);
    }
    RecountSelectedCells();
    if (columns[0].empty()) {
        columns.clear();
        hasOuterList = false;
        activeCell = {-1, -1};
        lastRow = -1;
        lastColumn = -1;
        return 1;
    }
    lastRow = (int32_t)columns[0].size() - 1;
    if (lastRow < activeCell.v) activeCell = {-1, -1};
    return 1;
}

// Does not look at the selection, so Delete can still answer 0 after this answers 1.
int BXTableObjects::CanYoudelete() { return hasOuterList ? 1 : 0; }

int BXTableObjects::MakeRoomForPaste(long columnCount, long rowCount)
{
    if (activeCell.v < 0 || activeCell.h < 0 || activeCell.h > lastColumn || activeCell.v > lastRow) return -1;
    // The active cell's own column counts as available. With lastColumn 4 and active column 3
    // there are two, so pasting five columns appends three at the right edge. The rows below work
    // the same way, and neither step moves the active cell.
    const long columnsAvailable = lastColumn - activeCell.h + 1;
    if (columnsAvailable < columnCount && !AddColumns(columnCount - columnsAvailable)) return 0;
    const long rowsAvailable = lastRow - activeCell.v + 1;
    if (rowsAvailable < rowCount && !AddRows(rowCount - rowsAvailable)) return 0;
    return 1;
}

// ---------------------------------------------------------------------------------------
// Lookup and sizes

BXTableCell* BXTableObjects::GetPointerToCellData(long column, long row)
{
    Entry* e = EntryAt(column, row);
    return e ? &e->cell : nullptr;
}

char* BXTableObjects::GetPointerToCellContent(long column, long row)
{
    Entry* e = EntryAt(column, row);
    // An existing cell without text gives an empty string; null means that the cell is missing.
    // Writing through the pointer must stay within the current length, because the string keeps
    // its own length.
    return e ? e->text.data() : nullptr;
}

int BXTableObjects::CellExist(long column, long row)
{
    if (column < 0 || row < 0 || column > lastColumn || row > lastRow) return 0;
    return EntryAt(column, row) ? 1 : 0;
}

long BXTableObjects::GetNumColumns() { return lastColumn + 1; }
long BXTableObjects::GetNumRows() { return lastRow + 1; }

int BXTableObjects::GetTableSize(double magnification, double* width, double* height)
{
    if (columns.empty() || columns[0].empty()) return 0;
    double w = 0, h = 0;
    for (const Column& column : columns) {
        if (column.empty()) return 0;
        // Column widths are read from the top row and row heights from column 0, so other cells do
        // not affect the result. Widths 80, 80 and 120 at magnification 1.5 give 420. On an answer
        // of 0 the outputs are left as they were.
        w += column[0].cell.width * magnification;
    }
    for (const Entry& e : columns[0]) h += e.cell.height * magnification;
    if (width) *width = w;
    if (height) *height = h;
    return 1;
}

int BXTableObjects::GetUnscaledSize(longRect* r)
{
    if (!r) return 0;
    r->top = 0;
    r->left = 0;
    // The rectangle holds last indexes, not pixels or counts: 3 columns and 4 rows give right 2
    // and bottom 3, and an empty table gives -1 for both.
    r->bottom = lastRow;
    r->right = lastColumn;
    return 1;
}

// ---------------------------------------------------------------------------------------
// Table-wide settings

int BXTableObjects::SetDefaultWidthAndHeight(long width, long height)
{
    // Affects only cells made later; existing cells keep their sizes.
    defaultCellWidth = (int32_t)width;
    defaultCellHeight = (int32_t)height;
    return 1;
}

int BXTableObjects::SetDefaultFontSize(int size)
{
    defaultFontSize = size;
    return 1;
}

int BXTableObjects::SetDefaultFont(const char* family)
{
    // A null or unknown family sets font 0 instead of keeping the previous default.
    defaultFontNumber = FontNumberOfFamily(family);
    return 1;
}

int BXTableObjects::SetSelectionColor(RGBColor* colour)
{
    // As in the other table-wide colour setters, null keeps the present colour and the answer is
    // still 1.
    if (colour) selectionColour = *colour;
    return 1;
}

int BXTableObjects::SetEditingSession(int on)
{
    editingSession = on;
    return 1;
}

int BXTableObjects::SetTableIntoThemeMode(int on, RGBColor* colour)
{
    themeMode = on;
    // The colour is taken only while switching the mode on; switching it off leaves the last theme
    // colour stored.
    if (on && colour) themeColour = *colour;
    return 1;
}

int BXTableObjects::SetFrameColor(RGBColor* colour)
{
    if (colour) frameColour = *colour;
    return 1;
}

int BXTableObjects::SetBackgroundColor(RGBColor* colour)
{
    if (colour) backgroundColour = *colour;
    return 1;
}

int BXTableObjects::SetFrameToBeDrawn(int on)
{
    frameFlag = on;
    return 1;
}

int BXTableObjects::SetBacgroundToBeDrawn(int on)
{
    backgroundFlag = on;
    return 1;
}

int BXTableObjects::SetFrameThickness(int thickness)
{
    frameThickness = thickness;
    return 1;
}

int BXTableObjects::SetActiveCell(longPoint* cell)
{
    if (cell) activeCell = *cell;
    return 1;
}

int BXTableObjects::GetActiveCell(longPoint* cell)
{
    if (cell) *cell = activeCell;
    // The cell is handed out even when it is none, and only the row decides the answer. A stored
    // cell that lies outside the table therefore still answers 1.
    return activeCell.v != -1 ? 1 : 0;
}

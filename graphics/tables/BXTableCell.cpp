// What goes into the cells of a result table: texts and number forms, the attributes
// whose setters also reach the selected cells, the size rules, the selection, straddled
// runs, colour coding by value, rescaling and separator rows.
#include "graphics/tables/BXTableObjects.h"

#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {

// Bounds of the range searched by colour coding: the "not set" limits.
constexpr double kColourCodeStartMinimum = 1.7976931348623156e306;

// Both limits are allowed sizes. A size outside them is refused by the setters, not clamped, so
// the cell keeps the size it had.
bool InsideSizeBounds(long size) { return size >= kTableMinimumCellSize && size <= kTableMaximumCellSize; }

// A number a cell cannot show: the undefined value, and what a computation beyond a
// double's range left (an infinity, or NaN from infinity less infinity). Those are no
// result either, and printed they read "inf" or "-nan" in a table of numbers.
bool NoNumber(double value) { return value == UNDEFINED_VALUE || !std::isfinite(value); }

} // namespace

// ---------------------------------------------------------------------------------------
// Content

int BXTableObjects::SetCellText(long column, long row, std::string text)
{
    // A position without a cell gives a null entry; the setter then returns 0 and changes nothing.
    // The other setters that address a cell follow the same rule.
    Entry* e = EntryAt(column, row);
    if (!e) return 0;
    e->text = std::move(text);
    return 1;
}

// A null text is refused and the old text stays, whereas an empty string does replace it. The
// check must come first, as a std::string cannot be built from null.
int BXTableObjects::SetCellContent(long column, long row, const char* text)
{
    if (!text) return 0;
    return SetCellText(column, row, text);
}

// The variants with several parts join them in order without a separator. One null part refuses
// the whole call, so half a text is not written.
int BXTableObjects::SetCellContent(long column, long row, const char* a, const char* b)
{
    if (!a || !b) return 0;
    return SetCellText(column, row, std::string(a) + b);
}

int BXTableObjects::SetCellContent(long column, long row, const char* a, const char* b, const char* c)
{
    if (!a || !b || !c) return 0;
    return SetCellText(column, row, std::string(a) + b + c);
}

int BXTableObjects::SetCellContent(long column, long row, const char* a, const char* b, const char* c, const char* d)
{
    if (!a || !b || !c || !d) return 0;
    return SetCellText(column, row, std::string(a) + b + c + d);
}

int BXTableObjects::SetCellContent(long column, long row, double value)
{
    // For a value that cannot be shown the call returns 0 and the old text remains.
    // SetCellContentUndefNA is the form that overwrites it instead.
    if (NoNumber(value) || !EntryAt(column, row)) return 0;
    char text[kNumberTextMaximum];
    realtostr(text, sizeof text, value);
    return SetCellText(column, row, text);
}

int BXTableObjects::SetCellContent(long column, long row, double value, long decimals)
{
    if (NoNumber(value) || !EntryAt(column, row)) return 0;
    char text[kNumberTextMaximum];
    realtostr(text, sizeof text, value, (int)decimals);
    return SetCellText(column, row, text);
}

int BXTableObjects::SetCellContentPartialOmega(long column, long row, double value)
{
    if (NoNumber(value) || !EntryAt(column, row)) return 0;
    // Four decimals would turn a small positive value into zero: 0.00002 would read 0.0000. Below
    // 0.0001 the general number form is used, and zero or a negative estimate is written as "<=
    // 0".
    if (value >= 0.0001) return SetCellContent(column, row, value, 4L);
    if (value > 0) return SetCellContent(column, row, value);
    return SetCellText(column, row, "<= 0");
}

int BXTableObjects::SetCellContentP(long column, long row, double value)
{
    if (NoNumber(value) || !EntryAt(column, row)) return 0;
    char text[kNumberTextMaximum];
    realtostrP(text, sizeof text, value);
    return SetCellText(column, row, text);
}

int BXTableObjects::SetCellContentP2(long column, long row, double value)
{
    if (NoNumber(value) || !EntryAt(column, row)) return 0;
    char text[kNumberTextMaximum];
    realtostrP2(text, sizeof text, value);
    return SetCellText(column, row, text);
}

int BXTableObjects::SetCellContentUndefNA(long column, long row, double value)
{
    // Unlike the plain number setters, this replaces the old text when there is no number. The
    // return value is then 1 if the cell exists.
    if (NoNumber(value)) return SetCellText(column, row, "NA");
    return SetCellContent(column, row, value);
}

int BXTableObjects::SetCellContentUndefNA_P(long column, long row, double value)
{
    if (NoNumber(value)) return SetCellText(column, row, "NA");
    // Numbers take the realtostrP2 form, the one SetCellContentP2 writes, not that of
    // SetCellContentP.
    return SetCellContentP2(column, row, value);
}

long BXTableObjects::ClearAllSelectedCells()
{
    if (!hasOuterList) return 0;
    // The selection flags are walked only when the running count says there is something to find,
    // so the count has to agree with the flags. SetSelected and RecountSelectedCells see to that.
    if (selectedCount > 0)
        for (Column& column : columns)
            for (Entry& e : column)
                if (e.cell.selected) e.text.clear();
    // The result is the number of columns, not of cleared cells; 0 means there is no outer list.
    return (long)columns.size();
}

// ---------------------------------------------------------------------------------------
// Attributes that also reach the selected cells

template <typename Apply> int BXTableObjects::ApplyToCellAndSelected(long column, long row, Apply apply)
{
    Entry* e = EntryAt(column, row);
    // When the addressed cell is missing, the selected cells are left alone too.
    if (!e) return 0;
    apply(&e->cell);
    // The addressed cell need not be selected itself. If it is, `apply` runs on it twice, so it
    // has to be something that can be repeated, such as storing a fixed value, and not a step like
    // adding one.
    if (selectedCount > 0)
        for (Column& c : columns)
            for (Entry& s : c)
                if (s.cell.selected) apply(&s.cell);
    return 1;
}

int BXTableObjects::SetCellFont(long column, long row, const char* family)
{
    const int16_t number = TableFontNumberOfFamily(family);
    return ApplyToCellAndSelected(column, row, [number](BXTableCell* c) { c->fontNumber = number; });
}

// The pointer to member lets the int32_t attributes share one path to the addressed and selected
// cells.
int BXTableObjects::SetCellField(long column, long row, int32_t value, int32_t BXTableCell::* field)
{
    return ApplyToCellAndSelected(column, row, [value, field](BXTableCell* c) { c->*field = value; });
}

int BXTableObjects::SetCellColourField(long column, long row, RGBColor* colour, RGBColor BXTableCell::* field)
{
    if (!colour) return 0;
    const RGBColor value = *colour;
    return ApplyToCellAndSelected(column, row, [value, field](BXTableCell* c) { c->*field = value; });
}

int BXTableObjects::SetCellFontSize(long column, long row, int size) { return SetCellField(column, row, size, &BXTableCell::fontSize); }
int BXTableObjects::SetCellFontStyle(long column, long row, BXFontStyle style)
{
    return SetCellField(column, row, (int32_t)style, &BXTableCell::fontStyle);
}
int BXTableObjects::SetCellFontColor(long column, long row, RGBColor* colour)
{
    return SetCellColourField(column, row, colour, &BXTableCell::textColour);
}
// The cell colour means the colour of the text; the fill is set by SetBackgroundColor.
int BXTableObjects::SetCellColor(long column, long row, RGBColor* colour) { return SetCellFontColor(column, row, colour); }
int BXTableObjects::SetBackgroundColor(long column, long row, RGBColor* colour)
{
    // This stores the colour and does not switch the fill on, which is the separate flag set by
    // SetBacgroundToBeDrawn.
    return SetCellColourField(column, row, colour, &BXTableCell::backgroundColour);
}
int BXTableObjects::SetCellBottomRowDividerColor(long column, long row, RGBColor* colour)
{
    return SetCellColourField(column, row, colour, &BXTableCell::bottomRowDividerColour);
}
int BXTableObjects::SetRightColumnDividerColor(long column, long row, RGBColor* colour)
{
    return SetCellColourField(column, row, colour, &BXTableCell::rightColumnDividerColour);
}
int BXTableObjects::SetBacgroundToBeDrawn(long column, long row, int on) { return SetCellField(column, row, on, &BXTableCell::background); }
int BXTableObjects::SetTextVerticalOffset(long column, long row, int offset)
{
    return SetCellField(column, row, offset, &BXTableCell::textVerticalOffset);
}
int BXTableObjects::SetRowDividerOnOff(long column, long row, int on) { return SetCellField(column, row, on, &BXTableCell::bottomRowDivider); }
int BXTableObjects::SetColumnDividerOnOff(long column, long row, int on)
{
    return SetCellField(column, row, on, &BXTableCell::rightColumnDivider);
}

long BXTableObjects::SetClippingStateForCellAndSelectedCells(long column, long row, int state)
{
    // The cell stores the opposite of the argument: a state other than zero asks for clipping,
    // which is textOverflow 0.
    const int32_t overflow = state ? 0 : 1;
    if (!ApplyToCellAndSelected(column, row, [overflow](BXTableCell* c) { c->textOverflow = overflow; })) return 0;
    return (long)columns.size();
}

// A justification is a code with the kTableStraddled flag added. A straddled cell keeps its flag
// when the code changes, takes plain centring for table centring, and lets its text overflow,
// because the text has to run across the joined cells. In an ordinary cell table centring turns
// overflow on, and the other codes leave it as it was.
void BXTableObjects::JustifyOne(BXTableCell* cell, int code)
{
    if (cell->justification & kTableStraddled) {
        cell->justification = code == kTableJustifyTableCentre ? kTableJustifyCentre + kTableStraddled : code + kTableStraddled;
        cell->textOverflow = 1;
    } else {
        cell->justification = code;
        if (code == kTableJustifyTableCentre) cell->textOverflow = 1;
    }
}

int BXTableObjects::SetCellTextJustification(long column, long row, int code)
{
    Entry* e = EntryAt(column, row);
    if (!e) return 0;
    // Centring on the table means nothing for a straddled run: it is centred on the run,
    // and the selected cells follow the code as the addressed cell took it.
    if ((e->cell.justification & kTableStraddled) && code == kTableJustifyTableCentre) code = kTableJustifyCentre;
    JustifyOne(&e->cell, code);
    // If the addressed cell is not straddled, table centring is passed on as it is, and JustifyOne
    // turns it into plain centring for those selected cells that are.
    if (selectedCount > 0)
        for (Column& c : columns)
            for (Entry& s : c)
                if (s.cell.selected) JustifyOne(&s.cell, code);
    return 1;
}

// ---------------------------------------------------------------------------------------
// Other cell setters

int BXTableObjects::SetClippingStateForCell(long column, long row, int state)
{
    Entry* e = EntryAt(column, row);
    if (!e) return 0;
    // The selection is left out here; SetClippingStateForCellAndSelectedCells is the variant that
    // includes it.
    e->cell.textOverflow = state ? 0 : 1;
    return 1;
}

int BXTableObjects::SetClippingStateForCell(BXTableCell* cell, int state)
{
    if (!cell) return 0;
    cell->textOverflow = state ? 0 : 1;
    return 1;
}

// Gives 1 for a clipped cell and 0 for an overflowing one or a null pointer.
int BXTableObjects::GetClippingStateForCell(BXTableCell* cell) { return cell && !cell->textOverflow ? 1 : 0; }

long BXTableObjects::SetClippingStateForSelectedCells(int state)
{
    if (!hasOuterList) return 0;
    if (selectedCount > 0)
        for (Column& c : columns)
            for (Entry& s : c)
                if (s.cell.selected) s.cell.textOverflow = state ? 0 : 1;
    return (long)columns.size();
}

// Gives the value to the addressed row in every column, then to every row that holds a
// selected cell whose value differs.
int BXTableObjects::ApplyRowWise(long column, long row, int32_t value, int32_t BXTableCell::* field)
{
    if (!EntryAt(column, row)) return 0;
    // A height or line thickness is stored in the cells but belongs to the row, so the cells of a
    // row are written together. Columns may differ in length, hence the check in each of them.
    for (Column& c : columns)
        if ((size_t)row < c.size()) c[(size_t)row].cell.*field = value;
    if (selectedCount == 0) return 1;
    const size_t rows = columns[(size_t)column].size();
    // One selected cell with another value is enough to rewrite its row across the columns,
    // unselected cells included. With 20 given to row 2 and a selected cell of height 15 in row 5,
    // row 5 becomes 20 throughout; row 2 already matches and is skipped.
    for (size_t r = 0; r < rows; ++r) {
        bool differs = false;
        for (Column& c : columns)
            if (r < c.size() && c[r].cell.selected && c[r].cell.*field != value) {
                differs = true;
                break;
            }
        if (!differs) continue;
        for (Column& c : columns)
            if (r < c.size()) c[r].cell.*field = value;
    }
    return 1;
}

// The counterpart of ApplyRowWise for values that belong to a column: the addressed column is
// written from top to bottom, then the columns in which a selected cell still has a different
// value.
int BXTableObjects::ApplyColumnWise(long column, long row, int32_t value, int32_t BXTableCell::* field)
{
    if (!EntryAt(column, row)) return 0;
    for (Entry& e : columns[(size_t)column]) e.cell.*field = value;
    if (selectedCount == 0) return 1;
    const size_t rows = columns[(size_t)column].size();
    for (Column& c : columns) {
        bool differs = false;
        for (size_t r = 0; r < rows && r < c.size(); ++r)
            if (c[r].cell.selected && c[r].cell.*field != value) {
                differs = true;
                break;
            }
        if (!differs) continue;
        for (Entry& e : c) e.cell.*field = value;
    }
    return 1;
}

int BXTableObjects::SetCellHeight(long column, long row, long height)
{
    // The size is checked before anything is written, so a refused height leaves the row and the
    // selected rows as they were.
    if (!InsideSizeBounds(height)) return 0;
    return ApplyRowWise(column, row, (int32_t)height, &BXTableCell::height);
}

int BXTableObjects::SetCellWidth(long column, long row, long width)
{
    if (!InsideSizeBounds(width)) return 0;
    return ApplyColumnWise(column, row, (int32_t)width, &BXTableCell::width);
}

int BXTableObjects::SetColumnWidth(long column, long width)
{
    // Takes just the one column; unlike SetCellWidth it pays no attention to the selection.
    if (!InsideSizeBounds(width) || column < 0 || (size_t)column >= columns.size()) return 0;
    for (Entry& e : columns[(size_t)column]) e.cell.width = (int32_t)width;
    return 1;
}

// The row counterpart of SetColumnWidth: the plug-in table messages reach it.
int BXTableObjects::SetRowHeight(long row, long height)
{
    // The first column decides which rows exist. It has to be known to be there before its size is
    // asked for, so the empty test stands to the left.
    if (!InsideSizeBounds(height) || columns.empty() || row < 0 || (size_t)row >= columns[0].size()) return 0;
    for (Column& c : columns)
        if ((size_t)row < c.size()) c[(size_t)row].cell.height = (int32_t)height;
    return 1;
}

int BXTableObjects::SetCellBottomRowDividerThickness(long column, long row, int thickness)
{
    // A bottom divider runs along a row, so its thickness goes by row, and that of a right divider
    // goes by column. Whether a divider is drawn is decided cell by cell.
    return ApplyRowWise(column, row, thickness, &BXTableCell::bottomRowDividerThickness);
}

int BXTableObjects::SetCellRightColumnDividerThickness(long column, long row, int thickness)
{
    return ApplyColumnWise(column, row, thickness, &BXTableCell::rightColumnDividerThickness);
}

// ---------------------------------------------------------------------------------------
// Getters

template <typename T> T BXTableObjects::CellValueOr(long column, long row, T BXTableCell::* field, T missing)
{
    Entry* e = EntryAt(column, row);
    // A missing cell yields the caller's default, so callers can ask for positions outside the
    // table without a check of their own.
    return e ? e->cell.*field : missing;
}

int16_t BXTableObjects::GetCellFont(long column, long row) { return CellValueOr(column, row, &BXTableCell::fontNumber, (int16_t)0); }
int BXTableObjects::GetCellFontStyle(long column, long row) { return CellValueOr(column, row, &BXTableCell::fontStyle, 0); }
int BXTableObjects::GetCellFontSize(long column, long row)
{
    return CellValueOr(column, row, &BXTableCell::fontSize, kTableMissingCellFontSize);
}
long BXTableObjects::GetCellWidth(long column, long row) { return CellValueOr(column, row, &BXTableCell::width, kTableMissingCellWidth); }
long BXTableObjects::GetCellHeight(long column, long row)
{
    return CellValueOr(column, row, &BXTableCell::height, kTableMissingCellHeight);
}
// The value comes back with the kTableStraddled flag still in it, so comparing it with a plain
// code fails for a straddled cell.
int BXTableObjects::GetCellTextJustification(long column, long row) { return CellValueOr(column, row, &BXTableCell::justification, 0); }
int BXTableObjects::GetTextVerticalOffset(long column, long row) { return CellValueOr(column, row, &BXTableCell::textVerticalOffset, 0); }
int BXTableObjects::GetCellBottomRowDividerThickness(long column, long row)
{
    return CellValueOr(column, row, &BXTableCell::bottomRowDividerThickness, 1);
}
int BXTableObjects::GetCellRightColumnDividerThickness(long column, long row)
{
    return CellValueOr(column, row, &BXTableCell::rightColumnDividerThickness, 1);
}
int BXTableObjects::ShouldRowDividerBeDawn(long column, long row) { return CellValueOr(column, row, &BXTableCell::bottomRowDivider, 0); }
int BXTableObjects::ShouldColumnDividerBeDrawn(long column, long row)
{
    return CellValueOr(column, row, &BXTableCell::rightColumnDivider, 0);
}
int BXTableObjects::ShouldBackgroundBeDrawn(long column, long row) { return CellValueOr(column, row, &BXTableCell::background, 0); }
int BXTableObjects::GetClippingStateForCell(long column, long row)
{
    Entry* e = EntryAt(column, row);
    // A missing cell counts as not clipped.
    return e && !e->cell.textOverflow ? 1 : 0;
}

// The cell's colour, or the frame colour for a missing cell.
RGBColor* BXTableObjects::CellColourOrFrame(long column, long row, RGBColor BXTableCell::* field)
{
    Entry* e = EntryAt(column, row);
    // The pointer leads into the table's own storage. Writing through it changes the cell, or the
    // frame colour if the cell is missing, and it holds only as long as the entry stays where it
    // is.
    return e ? &(e->cell.*field) : &frameColour;
}

RGBColor* BXTableObjects::GetPointerToCellContentColor(long column, long row)
{
    return CellColourOrFrame(column, row, &BXTableCell::textColour);
}
RGBColor* BXTableObjects::GetPointerToCellBottomRowDividerColor(long column, long row)
{
    return CellColourOrFrame(column, row, &BXTableCell::bottomRowDividerColour);
}
RGBColor* BXTableObjects::GetPointerToCellRightColumnDividerColor(long column, long row)
{
    return CellColourOrFrame(column, row, &BXTableCell::rightColumnDividerColour);
}
RGBColor* BXTableObjects::GetPointerToBackgroundColor(long column, long row)
{
    return CellColourOrFrame(column, row, &BXTableCell::backgroundColour);
}

// ---------------------------------------------------------------------------------------
// Selection

void BXTableObjects::SetSelected(BXTableCell* cell, uint8_t on)
{
    // The flag is reduced to 0 or 1 so that it can be compared with the stored one. The count
    // moves on a real change alone: selecting a cell twice adds one, and unselecting an unselected
    // cell subtracts nothing.
    on = on ? 1 : 0;
    if (cell->selected == on) return;
    cell->selected = on;
    selectedCount += on ? 1 : -1;
}

// Rebuilds the count from the flags, for when they have changed by a path other than SetSelected.
void BXTableObjects::RecountSelectedCells()
{
    selectedCount = 0;
    for (Column& c : columns)
        for (Entry& e : c)
            if (e.cell.selected) ++selectedCount;
}

void BXTableObjects::Widen(int32_t* first, int32_t* last, long index)
{
    // -1 marks an empty range, which the first index then fills. After that the range just grows:
    // 3 to 3 with index 6 becomes 3 to 6, and with index 1 it becomes 1 to 6.
    if (*first == -1 || *last == -1) {
        *first = *last = (int32_t)index;
        return;
    }
    *first = std::min(*first, (int32_t)index);
    *last = std::max(*last, (int32_t)index);
}

int BXTableObjects::SelectCell(long column, long row)
{
    Entry* e = EntryAt(column, row);
    if (!e) return 0;
    SetSelected(&e->cell, 1);
    // Cells selected earlier keep their flags, but the stored bounds shrink to this one cell.
    // EnsureCurrentSelectionReflectsEncapsulatingArea computes bounds around the whole selection.
    selectionFirstRow = selectionLastRow = (int32_t)row;
    selectionFirstColumn = selectionLastColumn = (int32_t)column;
    return 1;
}

int BXTableObjects::UnSelectCell(long column, long row)
{
    Entry* e = EntryAt(column, row);
    if (!e) return 0;
    // The stored bounds are not touched, so they may still include this cell.
    SetSelected(&e->cell, 0);
    return 1;
}

void BXTableObjects::SelectRow(long row)
{
    if (!EntryAt(0, row)) return;
    for (Column& c : columns)
        if ((size_t)row < c.size()) SetSelected(&c[(size_t)row].cell, 1);
    // Rows widen from one call to the next, while the columns are set to the full width because a
    // whole row is selected.
    Widen(&selectionFirstRow, &selectionLastRow, row);
    selectionFirstColumn = 0;
    selectionLastColumn = (int32_t)columns.size() - 1;
}

void BXTableObjects::SelectColumn(long column)
{
    if (column < 0 || (size_t)column >= columns.size()) return;
    Column& c = columns[(size_t)column];
    for (Entry& e : c) SetSelected(&e.cell, 1);
    Widen(&selectionFirstColumn, &selectionLastColumn, column);
    selectionFirstRow = 0;
    selectionLastRow = (int32_t)c.size() - 1;
}

void BXTableObjects::UnSelectRow(long row)
{
    if (!EntryAt(0, row)) return;
    for (Column& c : columns)
        if ((size_t)row < c.size()) SetSelected(&c[(size_t)row].cell, 0);
    // The bounds are given up altogether, even if other rows are still selected. The flags and the
    // count still know those cells.
    selectionFirstRow = selectionLastRow = selectionFirstColumn = selectionLastColumn = -1;
}

void BXTableObjects::UnSelectColumn(long column)
{
    if (column < 0 || (size_t)column >= columns.size()) return;
    for (Entry& e : columns[(size_t)column]) SetSelected(&e.cell, 0);
    selectionFirstRow = selectionLastRow = selectionFirstColumn = selectionLastColumn = -1;
}

void BXTableObjects::SelectAll()
{
    // Going through SelectColumn keeps the count right and widens the column bounds up to the last
    // column.
    for (size_t c = 0; c < columns.size(); ++c) SelectColumn((long)c);
}

void BXTableObjects::UnSelectAll()
{
    // Clearing column by column brings the count back to zero through SetSelected.
    for (size_t c = 0; c < columns.size(); ++c) UnSelectColumn((long)c);
}

int BXTableObjects::GetSelection(long* firstColumn, long* lastColumnOut, long* firstRow, long* lastRowOut)
{
    // Null pointers are skipped, so a caller can ask for part of the bounds. These are the stored
    // bounds, with -1 for none; they are not worked out anew from the flags.
    if (firstColumn) *firstColumn = selectionFirstColumn;
    if (lastColumnOut) *lastColumnOut = selectionLastColumn;
    if (firstRow) *firstRow = selectionFirstRow;
    if (lastRowOut) *lastRowOut = selectionLastRow;
    return 1;
}

bool BXTableObjects::BoundsOfSelectedCells(int32_t* firstRow, int32_t* lastRowSeen, int32_t* firstColumn, int32_t* lastColumnSeen)
{
    *firstRow = *lastRowSeen = *firstColumn = *lastColumnSeen = -1;
    if (selectedCount == 0) return false;
    for (size_t c = 0; c < columns.size(); ++c)
        for (size_t row = 0; row < columns[c].size(); ++row)
            if (columns[c][row].cell.selected) {
                // Columns are visited in ascending order, so the first hit gives the left edge and
                // the latest hit the right one. Rows start over in each column and need comparing:
                // selected cells at column 1, row 4 and column 3, row 2 give columns 1 to 3 and
                // rows 2 to 4.
                if (*firstColumn == -1) *firstColumn = (int32_t)c;
                *lastColumnSeen = (int32_t)c;
                if (*firstRow == -1 || (int32_t)row < *firstRow) *firstRow = (int32_t)row;
                if ((int32_t)row > *lastRowSeen) *lastRowSeen = (int32_t)row;
            }
    return *firstColumn >= 0;
}

int BXTableObjects::EnsureCurrentSelectionReflectsEncapsulatingArea(longRect* r)
{
    if (!hasOuterList) return 0;
    // With nothing selected the four bounds become -1, and so does the rectangle. Its edges are
    // inclusive cell indices.
    BoundsOfSelectedCells(&selectionFirstRow, &selectionLastRow, &selectionFirstColumn, &selectionLastColumn);
    if (r) {
        r->top = selectionFirstRow;
        r->bottom = selectionLastRow;
        r->left = selectionFirstColumn;
        r->right = selectionLastColumn;
    }
    return 1;
}

long BXTableObjects::GetNumberOfSelectedCells() { return hasOuterList ? selectedCount : 0; }

void BXTableObjects::SetFocusToActiveCell()
{
    // The flag is written in each cell, not just the active one, so the cell that had the focus
    // before loses it.
    for (size_t c = 0; c < columns.size(); ++c)
        for (size_t r = 0; r < columns[c].size(); ++r)
            columns[c][r].cell.focused = (int32_t)c == activeCell.h && (int32_t)r == activeCell.v ? 1 : 0;
}

// ---------------------------------------------------------------------------------------
// Straddling, colour coding, scaling, separators

void BXTableObjects::StraddleOne(BXTableCell* cell, int on)
{
    if (on) {
        // Table centring has to be replaced before the flag is added, since afterwards the value
        // would no longer equal the plain code. The flag is or-ed in, so straddling a cell twice
        // does no harm.
        if (cell->justification == kTableJustifyTableCentre) cell->justification = kTableJustifyCentre;
        cell->justification |= kTableStraddled;
        cell->textOverflow = 1;
    } else {
        // Removing the flag leaves the code beneath it. Table centring that was replaced when the
        // cell was straddled does not come back.
        cell->justification &= ~kTableStraddled;
        cell->textOverflow = 0;
    }
}

void BXTableObjects::StraddleThisAndSelectedCells(long column, long row, int on)
{
    Entry* e = EntryAt(column, row);
    if (!e) return;
    StraddleOne(&e->cell, on);
    // Without a selection just the justification and overflow of the addressed cell change;
    // dividers are switched for selected cells.
    if (selectedCount == 0) return;
    long lastSelectedColumn = -1;
    for (size_t c = 0; c < columns.size(); ++c)
        for (Entry& s : columns[c])
            if (s.cell.selected) {
                StraddleOne(&s.cell, on);
                s.cell.rightColumnDivider = on ? 0 : 1;
                // Columns are visited from left to right, so this ends as the rightmost selected
                // one. For a run over columns 2 to 4 the dividers go off in 2 and 3, and the one
                // in 4 is turned back on below.
                lastSelectedColumn = (long)c;
            }
    // The run ends at the right edge of the selection.
    if (on && lastSelectedColumn >= 0)
        for (Entry& s : columns[(size_t)lastSelectedColumn])
            if (s.cell.selected) s.cell.rightColumnDivider = 1;
}

long BXTableObjects::StraddleSelectedCells(int on)
{
    if (!hasOuterList) return 0;
    if (selectedCount > 0)
        for (Column& c : columns)
            for (Entry& s : c)
                if (s.cell.selected) {
                    StraddleOne(&s.cell, on);
                    // Here the right divider of the last selected column goes off too, where
                    // StraddleThisAndSelectedCells turns it on again.
                    s.cell.rightColumnDivider = on ? 0 : 1;
                }
    return (long)columns.size();
}

long BXTableObjects::ColorCodeSelectedCells(RGBColor* palette)
{
    if (!hasOuterList) return 0;
    if (!palette || selectedCount == 0) return (long)columns.size();
    // The search starts with the limits the wrong way round, so that the first number found
    // replaces both.
    double smallest = kColourCodeStartMinimum, largest = -kColourCodeStartMinimum, value;
    for (Column& c : columns)
        for (Entry& s : c)
            if (s.cell.selected && !s.text.empty() && LegalFloatingPointValue(s.text.c_str(), &value)) {
                smallest = std::min(smallest, value);
                largest = std::max(largest, value);
            }
    // Without a number the limits are still reversed, and with one value or equal values they
    // coincide. Both end here, which also keeps the division below from dividing by zero.
    if (!(smallest < largest)) return (long)columns.size();
    for (Column& c : columns)
        for (Entry& s : c)
            if (s.cell.selected && !s.text.empty() && LegalFloatingPointValue(s.text.c_str(), &value)) {
                const double t = (value - smallest) / (largest - smallest);
                // The palette must hold 256 colours. For the values 2, 4 and 10, the 4 gives t =
                // 0.25 and 63.75, which is cut to entry 63; 2 takes entry 0 and 10 takes entry
                // 255.
                const int entry = std::clamp((int)(t * 255.0), 0, 255);
                s.cell.backgroundColour = palette[entry];
                // The colour would not show without this flag. Cells whose text is not a number
                // keep the background they had.
                s.cell.background = 1;
            }
    return (long)columns.size();
}

// Each cell's own size changes by one; a selection plays no part.
void BXTableObjects::IncreaseOrDecreaseFontSize(int larger)
{
    for (Column& c : columns)
        for (Entry& e : c) {
            const int size = e.cell.fontSize + (larger ? 1 : -1);
            // A size of 1 stays 1 when made smaller, as 0 is not stored.
            if (size > 0) e.cell.fontSize = size;
        }
}

void BXTableObjects::ScaleTable(double xFactor, double yFactor)
{
    for (long r = 0; r <= lastRow; ++r) {
        const long height = GetCellHeight(0, r);
        SelectRow(r);
        // A scaled height outside the size bounds is refused by SetCellHeight, and the row then
        // keeps its old height.
        const long newHeight = NearestInteger(height * yFactor);
        SetCellHeight(0, r, newHeight);
        // The row must be unselected before the fonts are scaled, because SetCellFontSize also
        // reaches selected cells. With the row still selected, size 10 and factor 2, the first
        // cell would set 20 everywhere and the second would read 20 and set 40.
        UnSelectAll();
        if (newHeight > 1)
            for (long c = 0; c <= lastColumn; ++c) {
                // The font follows the vertical factor and is read from its own cell, so different
                // sizes within a row keep their proportions. A size rounded to 0 is not stored.
                const int size = NearestInteger(GetCellFontSize(c, r) * yFactor);
                if (size > 0) SetCellFontSize(c, r, size);
            }
    }
    for (long c = 0; c <= lastColumn; ++c) {
        // Row 0 speaks for the column, as widths are kept the same down a column.
        const long width = GetCellWidth(c, 0);
        SelectColumn(c);
        SetCellWidth(c, 0, NearestInteger(width * xFactor));
        UnSelectAll();
    }
}

void BXTableObjects::MakeSeparatorRow(long row) { MakeSeparatorRow(row, 3); }

void BXTableObjects::MakeSeparatorRow(long row, long height)
{
    // The old selection has to go first, since the setters below would carry their values into it.
    UnSelectAll();
    // An active cell is written with the row first (v) and the column second (h).
    activeCell = {(int32_t)row, 0};
    SelectRow(row);
    // The call names column 0, and the selection made just before carries it to the other columns
    // of the row. The final UnSelectAll keeps later setters from reaching the row.
    SetColumnDividerOnOff(0, row, 0);
    SetCellHeight(0, row, height);
    UnSelectAll();
}

void BXTableObjects::InsertSeparatorRow(long row)
{
    UnSelectAll();
    // InsertRows takes no arguments, so the place for the new row is handed over through the
    // active cell. The row is then turned into a separator under the same number.
    activeCell = {(int32_t)row, 0};
    InsertRows();
    MakeSeparatorRow(row);
}

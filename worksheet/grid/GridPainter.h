#pragma once
// What every grid drawing procedure of the worksheet window shares: the colours of one
// drawing, the cell colour rule, the cell rectangles and texts, the grid lines and the
// border between the placards and the data. A painter lives for one drawing procedure; it
// reads the preference colours afresh, so a change of them shows at the next redraw.
//
// Cell coordinates are the window's (row 0 the variable-name row, column 0 the object-name
// column); i and j below are 0-based object and variable indices. Every rectangle excludes
// its bottom and right edge, so a painted cell leaves its one-pixel grid line free.
#include "platform/core/MacTypes.h"
#include "worksheet/table/BXTableWindow.h"

#include <vector>

class VoidPointerStack;

class GridPainter {
public:
    explicit GridPainter(BXTableWindow* window);

    // ---- geometry (window port coordinates)
    int ColumnWidth(long variable) const;
    int FirstRowTop() const;                 // top of the first data row
    int RowBaseline(long k) const;           // text baseline of visible row k
    int NameRowBaseline() const;
    int FirstTextStart() const;              // text start of the first visible column
    int ObjectNameRightLine() const;         // the object-name column's right grid line
    // The visible rows and columns counted from the anchors for the content rectangle:
    // the last is the row or column cut by the bottom or right edge.
    long LastVisibleRow() const { return lastRow; }
    long LastVisibleColumn() const { return lastColumn; }
    // The text start of visible column j (j from the anchor on).
    int TextStartOf(long variable) const;
    Rect DataCellRect(long k, int textStart, long variable) const;
    Rect ObjectNameCellRect(long k) const;
    Rect VariableNameCellRect(int textStart, long variable) const;

    // ---- colour rule
    // Paints a cell by its selection state; an unselected cell is painted white, or erased
    // to the window's background with eraseUnselected. Leaves the foreground text black.
    // With whiteAlready, an unselected cell is known to be white (painted with its rows
    // just before) and is left as it is.
    void PaintCell(const Rect& r, long row, long column, bool objectSelected, bool eraseUnselected,
                   bool whiteAlready = false);
    void PaintWhite(const Rect& r);
    bool IsObjectSelected(long object) const;
    // Whether a cell is selected, as BXTableWindow::IsCellSelected answers; whether the row
    // (column) ranges hold a window row (column), as IsObjectCellObjectSelected
    // (IsVariableCellVariableSelected) answer. Read from the selection as it was at the
    // first question of this painter.
    bool CellSelected(long row, long column);
    bool RowRangesHold(long row);
    bool ColumnRangesHold(long column);
    // The selected rows (1-based, each once, increasing) as a new array, or null; *count
    // gets its length. Free with delete[].
    long* SelectedRows(long* count) const;

    // ---- texts (into the window's screen context)
    void DrawCellText(const char* text, int x, int baseline, int width, const RGBColor* colour, bool rightAligned);
    void DrawVariableName(long variable, int textStart);
    void DrawObjectName(long object, long k);
    // One data cell's value (the cell is painted already).
    void DrawCellValue(long object, long variable, long k, int textStart);

    // ---- pieces of the grid
    // The cells, names, grid lines and border of the content rectangle, as the full redraw
    // draws them after the placards. With an area, only the whole cells (with their grid
    // lines) that anything drawn in the area belongs to: the others are neither laid out
    // nor drawn. A cell is always drawn whole, since its text is not clipped by the port.
    void DrawContent(short depth, const Rect* area = nullptr);
    // The smallest rectangle of whole cells, grid lines included, that holds every cell
    // whose paint or text can reach into the area; false when the area meets no cell.
    bool WholeCellsReaching(const Rect& area, Rect* cells) const;
    // Whether the cell of rectangle r is drawn: it lies in `within`, or there is none.
    bool Reaches(const Rect& r) const;
    // The object-name cell and every visible data cell of visible row k. Rows beyond the
    // objects are white (whiteRowsBeyond) or skipped; unselected cells are erased to the
    // background with eraseUnselected. Columns beyond the variables are white down to
    // baseline + 2. With skipInside, cells wholly inside that rectangle are left alone
    // (a live resize drew them already).
    void DrawRow(long k, bool whiteRowsBeyond, bool eraseUnselected, const Rect* skipInside);
    void DrawVariableNameRow();
    void DrawGridLines();
    void DrawBorderPolyline();
    // The target cell and a selection beyond the data, over the visible range.
    void DrawTargetCell();
    // Column j's placard in the control row between the x positions of its left and right
    // grid lines, with its number button, the small button at the top of the header band
    // and the line and fill swatches of its variable.
    void DrawColumnPlacard(long variable, int left, int right, unsigned long active);

    // The grid lines across one row strip, and the border line at the placards.
    void DrawRowLines(int top, int bottom);
    // The rows a one-step scroll uncovers, as whole rows: the first row (uppermost), or
    // every row the bottom rowHeight pixels of the content touch (lowermost: two rows when
    // the content's height is not a whole number of rows). Pixels moved by the scroll stay
    // outside, so a cell is painted in one piece, as a full redraw paints it.
    Rect EdgeRowsStrip(bool lowermost, long* firstRow) const;
    // The edge procedures of a one-step scroll (rows: lowermost or uppermost; columns:
    // rightmost or leftmost).
    static void DrawEdgeRow(short depth, SRefCon window, bool lowermost);
    static void DrawEdgeColumn(short depth, SRefCon window, bool rightmost);
    // Row placards: one, and the walk over the visible ones (only the rows of changed
    // objects with onlyChanged); the walk sets the window's last visible object.
    void DrawRowPlacard(long k, unsigned long active, Rect port);
    static void WalkRowPlacards(BXTableWindow* window, unsigned long active, unsigned char validate, bool onlyChanged);
    // The corner button is soft-edged, and darkens when drawn over itself: before it is drawn
    // again (a page scroll), what the full redraw has under it is laid again, inside the
    // clip. Its frame lines are left to the frame drawn next.
    void LayTheCornerButtonsGround(const Rect& corner, unsigned long active);

    BXTableWindow* w;
    BXVirtualDataBase* view;
    Rect content;       // the content rectangle
    long variables = 0; // of the view (0 without one)
    long objects = 0;
    RGBColor textBlack, white, gridLine, frameGrey;
    RGBColor objectSelection, cellSelection, cellInSelectedObject, alert, maxAlert, alertSelectedInSelectedObject,
        alertSelected, alertInSelectedObject, focus;
    long lastRow = -1;
    long lastColumn = -1;
    const Rect* within = nullptr;  // while drawing an area: its whole cells, else null
    bool rowsPaintedWhite = false; // the data rows were painted white before their cells

private:
    void CountVisible();
    // One range list (rows or columns) read once per drawing for the visible rows or
    // columns, so that a cell does not walk the list.
    struct HeldInView {
        bool read = false;
        long first = 0;           // the window row or column inView[0] stands for
        std::vector<char> inView; // whether the ranges hold each visible one
        bool zero = false;        // whether they hold row or column 0 (the names)
    };
    bool Held(HeldInView& held, VoidPointerStack* list, long x, long firstVisible, long lastVisible);
    HeldInView rowsHeld, columnsHeld;
    std::vector<char> cellText;  // one cell's text at a time, made at the first cell drawn
};

// The Mac screen depth every DeviceLoop procedure gets here.
inline constexpr short kGridDrawingDepth = 32;

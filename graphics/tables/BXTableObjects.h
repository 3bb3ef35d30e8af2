#pragma once
// BXTableObjects: a result table, a grid of formatted text cells that statistics methods,
// charts and the viewer's table builders fill, that a page object owns and draws, that
// the table editor edits and that viewer files store.
//
// Conventions:
// - Cells are addressed column first, row second, both from 0. The active cell is a
//   longPoint whose first member (v) is the row and second (h) the column; -1, -1 = none.
// - Widths, heights and text offsets are unscaled units (pixels at magnification 1).
// - Setters answer 1 when done and 0 when the addressed cell does not exist; the
//   formatting setters also reach every selected cell of the table.
// - "Empty table": no column was ever made (no outer list). A table whose columns were
//   all deleted keeps its outer list and is told apart (CanYoudelete answers 1).
// - The table owns every cell and text; GetPointerToCellData and GetPointerToCellContent
//   hand out pointers that stay valid until the next structural change. Selected flags
//   are changed through the selection operations only, which keep a count of them.
#include "foundation/numeric/PlaneRecords.h"
#include "foundation/records/RectangleRecords.h"
#include "foundation/text/LabelTextCodes.h"
#include "platform/core/MacTypes.h"

#include <cstdint>
#include <string>
#include <vector>

class GraphicsPort;
class BxFile_Handler;
class FileObject;
struct OpaqueWindowPtr;

// Justification codes of a cell; a straddled cell adds kTableStraddled.
enum : int32_t {
    kTableJustifyLeft = 0,
    kTableJustifyCentre = 1,
    kTableJustifyRight = 3,
    kTableJustifyTableCentre = 4,
    kTableStraddled = 8,
};

// Size bounds of cells (unscaled units) and the fall-backs for missing cells.
inline constexpr int32_t kTableMinimumCellSize = 2;
inline constexpr int32_t kTableMaximumCellSize = 3200;
inline constexpr int32_t kTableMissingCellWidth = 120;
inline constexpr int32_t kTableMissingCellHeight = 22;
inline constexpr int32_t kTableMissingCellFontSize = 12;
// Drawing passes stop walking a column whose next cell starts beyond this pixel.
inline constexpr int32_t kTableDrawingCut = 32000;
// The older stored form: its tags, and the fixed image of one cell.
inline constexpr char kTableOlderStartTag[] = "<Table  1.5>";
inline constexpr char kTableOlderEndTag[] = "<Table  END>";
inline constexpr int32_t kTableOlderTagSize = 12;
inline constexpr int32_t kTableOlderHeaderSize = 76;
inline constexpr int32_t kTableOlderCellImageSize = 104;

struct BXTableCell {
    int16_t fontNumber = 0;
    int32_t fontStyle = 0;   // BXFontStyle code
    int32_t fontSize = 9;
    RGBColor textColour = {0, 0, 0};
    RGBColor bottomRowDividerColour = {0, 0, 0};
    RGBColor rightColumnDividerColour = {0, 0, 0};
    RGBColor backgroundColour = {65535, 65535, 65535};
    int32_t bottomRowDivider = 1;
    int32_t rightColumnDivider = 1;
    int32_t background = 0;
    int32_t bottomRowDividerThickness = 255;
    int32_t rightColumnDividerThickness = 255;
    int32_t width = 80;
    int32_t height = 20;
    int32_t justification = 0;
    int32_t textVerticalOffset = 0;
    uint8_t focused = 0;
    uint8_t selected = 0;
    int32_t textOverflow = 0;   // 1: the text may run outside the cell
    int32_t reserved[3] = {0, 0, 0};
    RGBColor reservedColours[2] = {{0, 0, 0}, {0, 0, 0}};
};

class BXTableObjects {
public:
    // ---- construction (12.210)
    explicit BXTableObjects(int* ok);
    // fontSize: in, the requested default font size (used in 5..31); out, 0 at once and 1
    // when construction finished.
    BXTableObjects(long columns, long rows, RGBColor* selectionColour, int editingSession, int* fontSize);
    ~BXTableObjects() = default;
    BXTableObjects(const BXTableObjects&) = delete;
    BXTableObjects& operator=(const BXTableObjects&) = delete;
    void InitializeBXTableCell(BXTableCell* cell);

    // ---- structure
    int AddColumns(long n);
    int AddColumns(long n, long width, long height);
    int AddRows(long n);
    int AddRows(long n, long width, long height);
    int InsertColumns(long n);
    int InsertColumns(long n, long width, long height);
    int InsertRows();
    int InsertRows(long n);
    int InsertRows(long width, long height);
    int InsertRows(long n, long width, long height);
    int Delete();
    int CanYoudelete();
    int MakeRoomForPaste(long columns, long rows);

    // ---- lookup and sizes
    BXTableCell* GetPointerToCellData(long column, long row);
    char* GetPointerToCellContent(long column, long row);
    int CellExist(long column, long row);
    long GetNumColumns();
    long GetNumRows();
    int GetTableSize(double magnification, double* width, double* height);
    int GetUnscaledSize(longRect* r);
    void CheckTableConsistency() {}

    // ---- table-wide settings
    int SetDefaultWidthAndHeight(long width, long height);
    int SetDefaultFontSize(int size);
    int SetDefaultFont(const char* family);
    int SetSelectionColor(RGBColor* colour);
    int SetEditingSession(int on);
    int GetEditingSession() const { return editingSession; }
    int SetTableIntoThemeMode(int on, RGBColor* colour);
    int SetFrameColor(RGBColor* colour);
    RGBColor* GetPointerToFrameColor() { return &frameColour; }
    int SetBackgroundColor(RGBColor* colour);
    RGBColor* GetPointerToBackgroundColor() { return &backgroundColour; }
    int SetFrameToBeDrawn(int on);
    int ShouldFrameBeDrawn() const { return frameFlag; }
    int SetBacgroundToBeDrawn(int on);
    int ShouldBackgroundBeDrawn() const { return backgroundFlag; }
    int SetFrameThickness(int thickness);
    int GetFrameThickness() const { return frameThickness; }
    int SetActiveCell(longPoint* cell);
    int GetActiveCell(longPoint* cell);
    long GetDefaultCellWidth() const { return defaultCellWidth; }
    long GetDefaultCellHeight() const { return defaultCellHeight; }
    int GetDefaultFontSize() const { return defaultFontSize; }
    int16_t GetDefaultFontNumber() const { return defaultFontNumber; }

    // ---- cell content (12.213)
    int SetCellContent(long column, long row, const char* text);
    int SetCellContent(long column, long row, const char* a, const char* b);
    int SetCellContent(long column, long row, const char* a, const char* b, const char* c);
    int SetCellContent(long column, long row, const char* a, const char* b, const char* c, const char* d);
    int SetCellContent(long column, long row, double value);
    int SetCellContent(long column, long row, double value, long decimals);
    int SetCellContentPartialOmega(long column, long row, double value);
    int SetCellContentP(long column, long row, double value);
    int SetCellContentP2(long column, long row, double value);
    int SetCellContentUndefNA(long column, long row, double value);
    int SetCellContentUndefNA_P(long column, long row, double value);
    long ClearAllSelectedCells();

    // ---- attributes that also reach the selected cells
    int SetCellFont(long column, long row, const char* family);
    int SetCellFontSize(long column, long row, int size);
    int SetCellFontStyle(long column, long row, BXFontStyle style);
    int SetCellFontColor(long column, long row, RGBColor* colour);
    int SetCellColor(long column, long row, RGBColor* colour);
    int SetBackgroundColor(long column, long row, RGBColor* colour);
    int SetCellBottomRowDividerColor(long column, long row, RGBColor* colour);
    int SetRightColumnDividerColor(long column, long row, RGBColor* colour);
    int SetBacgroundToBeDrawn(long column, long row, int on);
    int SetTextVerticalOffset(long column, long row, int offset);
    int SetRowDividerOnOff(long column, long row, int on);
    int SetColumnDividerOnOff(long column, long row, int on);
    long SetClippingStateForCellAndSelectedCells(long column, long row, int state);
    int SetCellTextJustification(long column, long row, int code);

    // ---- other cell setters
    int SetClippingStateForCell(long column, long row, int state);
    int SetClippingStateForCell(BXTableCell* cell, int state);
    int GetClippingStateForCell(BXTableCell* cell);
    long SetClippingStateForSelectedCells(int state);
    int SetCellHeight(long column, long row, long height);
    int SetCellWidth(long column, long row, long width);
    int SetColumnWidth(long column, long width);
    int SetRowHeight(long row, long height);
    int SetCellBottomRowDividerThickness(long column, long row, int thickness);
    int SetCellRightColumnDividerThickness(long column, long row, int thickness);

    // ---- getters (the value for a missing cell in brackets in the comments)
    int16_t GetCellFont(long column, long row);             // 0
    int GetCellFontStyle(long column, long row);            // 0
    int GetCellFontSize(long column, long row);             // 12
    long GetCellWidth(long column, long row);               // 120
    long GetCellHeight(long column, long row);              // 22
    int GetCellTextJustification(long column, long row);    // 0
    int GetTextVerticalOffset(long column, long row);       // 0
    int GetCellBottomRowDividerThickness(long column, long row);     // 1
    int GetCellRightColumnDividerThickness(long column, long row);   // 1
    int ShouldRowDividerBeDawn(long column, long row);      // 0
    int ShouldColumnDividerBeDrawn(long column, long row);  // 0
    int ShouldBackgroundBeDrawn(long column, long row);     // 0
    int GetClippingStateForCell(long column, long row);     // 0
    // The cell's colour, or the table's frame colour for a missing cell.
    RGBColor* GetPointerToCellContentColor(long column, long row);
    RGBColor* GetPointerToCellBottomRowDividerColor(long column, long row);
    RGBColor* GetPointerToCellRightColumnDividerColor(long column, long row);
    RGBColor* GetPointerToBackgroundColor(long column, long row);

    // ---- selection
    int SelectCell(long column, long row);
    int UnSelectCell(long column, long row);
    void SelectRow(long row);
    void SelectColumn(long column);
    void UnSelectRow(long row);
    void UnSelectColumn(long column);
    void SelectAll();
    void UnSelectAll();
    int GetSelection(long* firstColumn, long* lastColumn, long* firstRow, long* lastRow);
    int EnsureCurrentSelectionReflectsEncapsulatingArea(longRect* r);
    long GetNumberOfSelectedCells();
    void SetFocusToActiveCell();

    // ---- straddling, colour coding, scaling, separators
    void StraddleThisAndSelectedCells(long column, long row, int on);
    long StraddleSelectedCells(int on);
    long ColorCodeSelectedCells(RGBColor* palette);
    void IncreaseOrDecreaseFontSize(int larger);
    void ScaleTable(double xFactor, double yFactor);
    void MakeSeparatorRow(long row);
    void MakeSeparatorRow(long row, long height);
    void InsertSeparatorRow(long row);

    // ---- drawing and clicks (12.211)
    int Draw(GraphicsPort* port, longRect* rect, long x, long y, OpaqueWindowPtr* window);
    void DrawCellBackgrounds(long x, long y, double m);
    void DrawCellColumnDividers(long x, long y, double m);
    void DrawCellRowDividers(long x, long y, double m);
    void DrawCellContent(long x, long y, double m);
    void DrawFocusRect(long x, long y, double m);
    int FillInRectOfStraddledCellReferencedFrom(long column, long row, longRect* r, long x, long y, double m);
    int FillInRectOfActiveCell(longRect* r, long x, long y, double m);
    int ClickinExistingCell(long px, long py, longPoint* cell, long x, long y, double m);
    void HandleClick(long px, long py, int extend, int wholeColumn, int wholeRow, int add, long x, long y, double m);
    int ClickinExistingCell(long px, long py, longPoint* cell);
    void HandleClick(long px, long py, int extend, int wholeColumn, int wholeRow, int add);

    // ---- stored forms, clipboard text, clones (12.212)
    int SaveTableObject(BxFile_Handler* file);
    int ReadTableObject(BxFile_Handler* file);
    long SaveReturnBytesWritten(FileObject* file, long offset);
    int ReadTable(FileObject* file, long* offset);
    Handle BuildTextHandleForExternalScrapScrap();
    Handle CopySelectedSells(char*** text);
    Handle CutSelectedSells(char*** text);
    BXTableObjects* CreateClone();

private:
    struct Entry {
        std::string text;
        BXTableCell cell;
    };
    typedef std::vector<Entry> Column;

    // A cell's edges in world units while a pass walks the table.
    struct CellBox {
        double left, right, top, bottom;
    };
    // Calls visit(column, row, entry, box) for every cell a drawing pass reaches, in
    // column order and row order within each column, with culling and the 32000 cut.
    template <typename Visit> void WalkCells(long x, long y, double m, long lastColumn, long lastRow, bool cull, Visit visit);

    Entry* EntryAt(long column, long row);
    template <typename T> T CellValueOr(long column, long row, T BXTableCell::* field, T missing);
    RGBColor* CellColourOrFrame(long column, long row, RGBColor BXTableCell::* field);
    void MakeOuterListAndFirstColumn(bool* madeFirst);
    int AddRowsOfSize(long n, bool sized, long width, long height);
    int InsertColumnsOfSize(long n, bool sized, long width, long height);
    int InsertOneRow(bool sized, long width, long height);
    BXTableCell DefaultCell();
    void SetSelected(BXTableCell* cell, uint8_t on);
    void RecountSelectedCells();
    // The bounding range of the selected cells; false when none is selected.
    bool BoundsOfSelectedCells(int32_t* firstRow, int32_t* lastRow, int32_t* firstColumn, int32_t* lastColumn);
    void UpdateLastIndexes();
    template <typename Apply> int ApplyToCellAndSelected(long column, long row, Apply apply);
    int SetCellField(long column, long row, int32_t value, int32_t BXTableCell::* field);
    int SetCellColourField(long column, long row, RGBColor* colour, RGBColor BXTableCell::* field);
    int SetCellText(long column, long row, std::string text);
    int ApplyRowWise(long column, long row, int32_t value, int32_t BXTableCell::* field);
    int ApplyColumnWise(long column, long row, int32_t value, int32_t BXTableCell::* field);
    void StraddleOne(BXTableCell* cell, int on);
    void JustifyOne(BXTableCell* cell, int code);
    void Widen(int32_t* first, int32_t* last, long index);
    void DrawOneText(Entry& e, long column, long row, const CellBox& b, long x, long y, double m);
    int CellBoxOf(long column, long row, long x, long y, double m, CellBox* out);

    RGBColor frameColour = {0, 0, 0};
    RGBColor backgroundColour = {65535, 65535, 65535};
    longPoint activeCell = {-1, -1};
    int32_t lastRow = -1;
    int32_t lastColumn = -1;
    // Stored selection range: first row, last row, first column, last column.
    int32_t selectionFirstRow = -1, selectionLastRow = -1, selectionFirstColumn = -1, selectionLastColumn = -1;
    int32_t frameFlag = 1;
    int32_t backgroundFlag = 0;
    int32_t frameThickness = 1;
    bool hasOuterList = false;
    std::vector<Column> columns;
    int32_t editingSession = 0;
    RGBColor selectionColour = {0, 0, 0};
    int32_t defaultCellHeight = 20;
    int32_t defaultCellWidth = 80;
    int32_t defaultFontSize = 9;
    int16_t defaultFontNumber = 0;
    longRect visibleArea = {0, 0, 0, 0};
    GraphicsPort* drawingPort = nullptr;
    DFPRect tableBounds = {0, 0, 0, 0};
    int32_t themeMode = 0;
    RGBColor themeColour = {0, 0, 0};
    long selectedCount = 0;   // cells whose selected flag is set
};

// The platform font registry's number of a family name; 0 for an unknown or missing name.
int16_t TableFontNumberOfFamily(const char* family);

// A table holding a matrix: entry i of columns[j] is column j, row i. None on failure.
// The seventh argument is not read.
BXTableObjects* CreateMatrixTable(double** columns, long columnCount, long rowCount, char** columnNames, char** rowNames,
                                  char* title, int unused, int colourCode, RGBColor* palette);

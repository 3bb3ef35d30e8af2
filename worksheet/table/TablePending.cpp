// Neutral definitions of the window's own lifecycle and geometry operations until they
// are written: construction still fails, so the openers report it.
#include "worksheet/table/BXTableWindow.h"

#include "foundation/collections/PointerList.h"
#include "worksheet/StubCalls.h"

void WorksheetStubReached(const char* name);

// Zero in the status is the sign of failure. The object itself still exists after the constructor
// returns, so whoever made it with new must also delete it.
BXTableWindow::BXTableWindow(char*, int* status)
{
    WorksheetStubReached("BXTableWindow");
    if (status) *status = 0;
}

// The data base passed in is not used, so this form attaches no data and fails in the same way as
// the one above.
BXTableWindow::BXTableWindow(char*, BXVirtualDataBase*, int* status)
{
    WorksheetStubReached("BXTableWindow view");
    if (status) *status = 0;
}

BXTableWindow::~BXTableWindow() = default;

int BXTableWindow::GetObjectCheckboxType() { return objectCheckboxType; }
int BXTableWindow::SetUpTheBXTableWindow() { return 0; }
int BXTableWindow::HaveYouGotAnAssociatedFile() { return 0; }
int BXTableWindow::GetCellFont() { return cellFont; }
int BXTableWindow::FillInYourAssociatedFile(FSSpec*) { return 0; }
// Agrees to close without asking the user anything.
int BXTableWindow::OKToCloseTheWindow() { return 1; }
void BXTableWindow::SetOwnerBaseWindow() {}
void BXTableWindow::Activate(EventRecord& event) { BaseWindow::Activate(event); }
void BXTableWindow::Deactivate(EventRecord& event) { BaseWindow::Deactivate(event); }
int BXTableWindow::IsThisFileInUseByYouSoetSnuppa(FSSpec*) { return 0; }
void BXTableWindow::InsertComRecordBetweenWindowAndDataInWindow(ComRecordBetweenWindowAndData* record)
{
    BaseWindow::InsertComRecordBetweenWindowAndDataInWindow(record);
}
// Writes nothing through its arguments, so the caller's handles keep whatever they held before the
// call.
void BXTableWindow::ProvidePageFormatAndNoteBookHandles(char**, char**) {}
// Neither size is written, so a caller must set both before the call or ignore them on a return of
// 0.
int BXTableWindow::CalculateMinimumSpreadsheetSize(long*, long*) { return 0; }
void BXTableWindow::FillInCStringForTableWindowCell(long, long, char* text)
{
    if (text) *text = 0;
}
void BXTableWindow::SetColorForTableWindCGRef(RGBColor*) {}
int BXTableWindow::EnsureSufficientCellDimensionDef(long, long) { return 0; }
// The size reported is simply the last visible object; nothing is measured.
long BXTableWindow::CalculateSpreadsheetSize() { return lastVisibleObject; }
void BXTableWindow::SetNewAnchorObject(long anchor) { anchorObject = static_cast<int32_t>(anchor); }
// Popups are found by their distance from this anchor, so a new value changes which column each
// popup stands for. The controls themselves are not updated or redrawn here.
void BXTableWindow::SetNewAnchorVariable(long anchor) { anchorVariable = static_cast<int32_t>(anchor); }
// Leaves all of its outputs untouched, as do the rectangle and coordinate methods below, so
// callers should give their variables a starting value.
void BXTableWindow::GetCellDimensions(unsigned char*, unsigned short**, unsigned char*, unsigned char*, unsigned short*,
                                      unsigned char*, unsigned char*, long*, long*, long*, long*)
{
}
// Reports no object allocations but the real column count; either pointer may be null.
void BXTableWindow::GetNumObAndVarAllocations(long* objects, long* variables)
{
    if (objects) *objects = 0;
    if (variables) *variables = allocatedColumnCount;
}
// A negative column gives 15 and every other column gives 1, so columns 0 and 7 count as the same
// type. The cell text and the text menus both choose their path by this number.
int BXTableWindow::GetVariableMenuIntTypeNum(long column) { return column < 0 ? 15 : 1; }
void BXTableWindow::GetCellRectFromlongRectTopLeftCellCoordinates(longRect*, Rect*) {}
void BXTableWindow::GetCellRectFromContinuousCellSelectionAnchor(Rect*) {}
void BXTableWindow::GetCellCoordinatesFromPoint(Point*, long*, long*, Rect*) {}
void BXTableWindow::GetContentRect(Rect&) {}
// The column comes first and is kept as the variable, the row as the object: (3, 8) stores
// variable 3 and object 8.
void BXTableWindow::SetMaxAlertCell(long column, long row)
{
    maxAlertVariable = static_cast<int32_t>(column);
    maxAlertObject = static_cast<int32_t>(row);
}
void BXTableWindow::GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(long* objects, long* variables)
{
    BaseWindow::GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(objects, variables);
}
void BXTableWindow::GetTheNumberOfVariablesAndObjects(long* a, long* b, long* c, long* d)
{
    BaseWindow::GetTheNumberOfVariablesAndObjects(a, b, c, d);
}

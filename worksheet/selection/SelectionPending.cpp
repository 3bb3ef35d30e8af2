// Neutral definitions of the selection, keyboard and value-entry operations until they
// are written; each one goes as its real definition arrives.
#include "worksheet/table/BXTableWindow.h"

#include "foundation/collections/PointerList.h"

int BXTableWindow::DoSelectSingleVariableByName(char*) { return 0; }
long BXTableWindow::GetNumberOfObjectCellSelections() { return 0; }
long BXTableWindow::GetNumberOfVariableCellSelections() { return 0; }
int BXTableWindow::ActionOnColumnsSelectedAndOutOfRange(int) { return 0; }

OSStatus BXTableWindow::HandleNewKeyPressedBase(EventHandlerCallRef callRef, EventRef event)
{
    // Passed on unchanged, so keys get the base window's treatment.
    return BaseWindow::HandleNewKeyPressedBase(callRef, event);
}

void BXTableWindow::HandleKeyDown(EventRecord&) {}

OSStatus BXTableWindow::NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control, EventHandlerCallRef callRef,
                                                                    EventRef event, unsigned long keyCode)
{
    return BaseWindow::NewHandleKeyDownForNavigationKeysAndCREnter(control, callRef, event, keyCode);
}

OSStatus BXTableWindow::NewHandleKeyDownForNavigationKeysAndCREnterFromPseudo(ControlRef, EventHandlerCallRef,
                                                                              EventRef, unsigned long)
{
    // 0 is noErr, so the caller sees success although nothing was done with the key.
    return 0;
}

// Answers yes for any control and event, which leaves the handling to the default handler.
int BXTableWindow::CanWeLetTheDefaultHandlerHandleThisEvent(ControlRef, EventHandlerCallRef, EventRef) { return 1; }
void BXTableWindow::Idle() {}

// Clears all three kinds of selection: the cell rectangle, the rows and the columns. A left of -1
// is what the colouring command tests to see that there is no rectangle.
void BXTableWindow::ClearAllSelections()
{
    cellSelection = {-1, -1, -1, -1};
    DisposeSelectionRangeList(rowRanges);
    // Tested before the list is disposed of, because afterwards there is no telling whether
    // columns had been selected. Clearing rows or cells alone does not raise the flag.
    if (columnRanges) variableSelectionChanged = 1;
    DisposeSelectionRangeList(columnRanges);
}

void BXTableWindow::DoTheRequiredActionOnTextControl(WSEditControlAction) {}

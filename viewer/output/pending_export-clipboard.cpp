// Operations of the selection and the object commands that the Edit commands and the
// rectangle export call, answering neutrally until their own code arrives.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

namespace {
// Each method here gives a fixed answer and reports its first call through LogOnce, then stays
// silent for the rest of the run. The counter is a static of the calling method, so one report
// does not silence another, and all viewers share it. No selection is read or changed.
void LogOnce(int& logged, const char* message)
{
    if (logged++ == 0) SendCharMessage(message);
}
} // namespace

long BXGraphicsViewerWindow::GetNumberOfSelectedOtherObjects()
{
    static int logged = 0;
    LogOnce(logged, "stub: GetNumberOfSelectedOtherObjects");
    return 0;
}

int BXGraphicsViewerWindow::AreThereAnyOtherObjectsSelected()
{
    static int logged = 0;
    LogOnce(logged, "stub: AreThereAnyOtherObjectsSelected");
    // Has to agree with GetNumberOfSelectedOtherObjects: a count of 0 there goes with 0 here.
    return 0;
}

int BXGraphicsViewerWindow::IsThereOneOtherObjectsSelectedWhichCanHoldAnImage()
{
    static int logged = 0;
    LogOnce(logged, "stub: IsThereOneOtherObjectsSelectedWhichCanHoldAnImage");
    return 0;
}

int BXGraphicsViewerWindow::IsASingleRectangleOtherObjectsSelected(longRect* frame, BXOtherPlotObjects** object)
{
    static int logged = 0;
    LogOnce(logged, "stub: IsASingleRectangleOtherObjectsSelected");
    // Either output may be null. They are filled even though the answer is 0, so a caller does not
    // go on with leftover values.
    if (frame) *frame = longRect{-1, -1, -1, -1};
    if (object) *object = nullptr;
    return 0;
}

int BXGraphicsViewerWindow::TakeACopyOfTheTheObjectSelectionStateForUndo()
{
    static int logged = 0;
    LogOnce(logged, "stub: TakeACopyOfTheTheObjectSelectionStateForUndo");
    // Answers 1 although no selection state is kept, so an undo cannot rely on a copy from here.
    return 1;
}

void BXGraphicsViewerWindow::AddImageToTheSelectedFillableObjects()
{
    static int logged = 0;
    LogOnce(logged, "stub: AddImageToTheSelectedFillableObjects");
}

void BXGraphicsViewerWindow::AddImageToTheSelectedFillableObjectsFromClipboard()
{
    static int logged = 0;
    LogOnce(logged, "stub: AddImageToTheSelectedFillableObjectsFromClipboard");
}

void BXGraphicsViewerWindow::AddImageToTheViewerAsFilledObjectObjectsFromClipboard()
{
    static int logged = 0;
    LogOnce(logged, "stub: AddImageToTheViewerAsFilledObjectObjectsFromClipboard");
}

VoidPointerStack* BXGraphicsViewerWindow::DuplicateAllSelectedAndGiveMeThatNewStack()
{
    static int logged = 0;
    LogOnce(logged, "stub: DuplicateAllSelectedAndGiveMeThatNewStack");
    // No stack is made, so a caller has to test for null before using the result.
    return nullptr;
}

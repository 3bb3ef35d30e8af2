// The viewer's Edit menu: Copy puts a picture of the page on the clipboard (PDF, with a
// PNG beside it for Copy as PDF), drawn objects travel between viewers as a list of
// copies on the application's clipboard, and Cut, Paste, Clear and Select All act on the
// drawn objects with the selection tool or on the data objects without it. The in-place
// text field and the variables palette take the commands first when they can.
#include "viewer/core/ViewerPageOutput.h"

#include "app/application/ApplicationClipboards.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PseudoControlWindow.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/view/DataView.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/selection/SelectionClass.h"

#include <vector>

namespace {

constexpr int kSelectionTool = 3;
constexpr int kFirstNonDrawnKind = 100;   // chart anchors, and deleted objects above them

InternalClipboard* TheClipboard()
{
    return TheGlobalApplicationClass ? TheApplicationClipboards()->GetInternalClipboard() : nullptr;
}

} // namespace

int ViewerEditCommands::InlineTextEditorIsVisible()
{
    if (!inlineTextEditor) return 0;
    WindowRef window = inlineTextEditor->GetWindowPtr();
    return window && IsWindowVisible(window) ? 1 : 0;
}

int ViewerEditCommands::CanWePasteAPictOrPDFFromTheClipboardIntoASelectedFrame()
{
    InternalClipboard* clipboard = TheClipboard();
    return clipboard && IsThereOneOtherObjectsSelectedWhichCanHoldAnImage() && clipboard->IsThereAValidPictOrPDFCopyObject()
               ? 1
               : 0;
}

int ViewerEditCommands::CanWePasteAPictOrPDFFromTheClipboardIntoTheViewer()
{
    InternalClipboard* clipboard = TheClipboard();
    return clipboard && clipboard->IsThereAValidPictOrPDFCopyObject() ? 1 : 0;
}

int ViewerEditCommands::CanWePasteOtherObjectsFromClipboard()
{
    InternalClipboard* clipboard = TheClipboard();
    return clipboard && clipboard->IsThereAValidOtherObjectListCopyObject() ? 1 : 0;
}

void ViewerEditCommands::DoInternalCopyCommand()
{
    if (!AreThereAnyOtherObjectsSelected()) return;
    VoidPointerStack* copies = DuplicateAllSelectedAndGiveMeThatNewStack();
    if (!copies) return;
    if (InternalClipboard* clipboard = TheClipboard()) {
        clipboard->PutOtherPlotObjectListOnClipboard(copies);
        return;
    }
    for (int32_t i = 0; i < copies->Howmany(); ++i) delete static_cast<BXOtherPlotObjects*>(copies->GetItem(i));
    delete copies;
}

void ViewerPageOutput::DoCopyCommand()
{
    ApplicationClipboards* app = TheApplicationClipboards();
    if (app && app->DoTheViewerToolPalletteCopyIfItShould()) return;
    if (InlineTextEditorIsVisible() && inlineTextEditor->CanYouCopy()) {
        inlineTextEditor->DoCopyCommand();
        return;
    }
    if (CanWeMakeACopyfromTheViewerToTheCliboard()) {
        CopyGraphicsViewerToClipboard();
        return;
    }
    DoInternalCopyCommand();
}

void ViewerPageOutput::DoCopyZavuDirerPCommand()
{
    copyForWordProcessors = 1;
    DoCopyCommand();
    copyForWordProcessors = 0;
}

void ViewerInteraction::DoCopyCommandFromRectangle(longRect* rect)
{
    CopyRectOfGraphicsViewerToClipboard(rect);
}

void ViewerEditCommands::DoCutCommand()
{
    if (InlineTextEditorIsVisible() && inlineTextEditor->CanYouCopy()) {
        inlineTextEditor->DoCutCommand();
        return;
    }
    if (GetSelectedActionSelButton() != kSelectionTool || !AreThereAnyOtherObjectsSelected()) return;
    DoInternalCopyCommand();
    DoClearCommand();
}

void ViewerEditCommands::DoClearCommand()
{
    if (InlineTextEditorIsVisible() && inlineTextEditor->CanYouCopy()) {
        inlineTextEditor->DoClearCommand();
        return;
    }
    ApplicationClipboards* app = TheApplicationClipboards();
    // The gas charts' selected plot objects count whatever the chart type; only the
    // scatter of chart type 25 deletes them.
    const int plotObjects = AreThereAnyRelevantAndSelectedNOTUSEDGlobalPlotObjects();
    if ((!AreThereAnyOtherObjectsSelected() && !plotObjects) || GetSelectedActionSelButton() != kSelectionTool ||
        (app && app->AreThereAnyControl_InPallettesWithFocusWhichCanTakeDelete())) {
        if (app) app->ViewerDidNotHandleDoClearCommand();
        return;
    }
    SetNewUndoSetFlag(1);
    DeleteSelectedOtherObjects();
    SetNewUndoSetFlag(0);
    if (chart.chartType == bxNOTUSEDScatterID) DeleteRelevantAndSelectedNOTUSEDGlobalPlotObjects();
    // The frame around the selection goes with the objects it was drawn around.
    StoreTheEncapsulatingFrame();
    InvalidateDrawingArea();
}

void ViewerEditCommands::DoPasteCommand()
{
    ApplicationClipboards* app = TheApplicationClipboards();
    if (app && app->DoTheViewerToolPallettePasteIfItShould()) return;
    if (InlineTextEditorIsVisible() && inlineTextEditor->CanYouPaste()) {
        inlineTextEditor->DoPasteCommand();
        return;
    }
    InternalClipboard* clipboard = TheClipboard();
    const int picture = clipboard && clipboard->IsThereAValidPictOrPDFCopyObject();
    // A paste is one user action, reached through the menu as much as by its key: its
    // records form a set of their own, so that Undo takes back the paste and not with it
    // the move or change made before.
    SetNewUndoSetFlag(1);
    if (picture && IsThereOneOtherObjectsSelectedWhichCanHoldAnImage()) {
        AddImageToTheSelectedFillableObjectsFromClipboard();
    } else if (picture) {
        AddImageToTheViewerAsFilledObjectObjectsFromClipboard();
    } else if (clipboard && clipboard->IsThereAValidOtherObjectListCopyObject()) {
        PasteInOtherObjectsFromClipboard();
    } else {
        SetNewUndoSetFlag(0);
        Core_Sys_Beep(100);
        return;
    }
    SetNewUndoSetFlag(0);
    // What was pasted is selected beside what already was: the frame around the
    // selection takes them all in.
    StoreTheEncapsulatingFrame();
    InvalidateDrawingArea();
}

void ViewerEditCommands::PasteInOtherObjectsFromClipboard()
{
    InternalClipboard* clipboard = TheClipboard();
    VoidPointerStack* list = clipboard ? clipboard->GetPointerToOtherPlotObjectListOnClipboard() : nullptr;
    if (!list || !pages.objects) return;
    std::vector<BXOtherPlotObjects*> clones;
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        auto* object = static_cast<BXOtherPlotObjects*>(list->GetItem(i));
        if (!object || object->GetState() >= kFirstNonDrawnKind) continue;
        BXOtherPlotObjects* clone = object->CreateClone(0, 0);
        if (!clone) {
            for (BXOtherPlotObjects* made : clones) delete made;
            return;
        }
        clone->SetWindowOwner(this);
        clone->SetSelected(1);
        clones.push_back(clone);
    }
    size_t installed = 0;
    for (; installed < clones.size(); ++installed) {
        if (!clones[installed]->InstallYourSelfInThisListAndGiveUpAnyOwnerships(pages.objects)) {
            SendCharMessage("@ 1812 hhpo6b");
            break;
        }
    }
    // Clones that found no place on the page are neither shown nor kept.
    for (size_t k = installed; k < clones.size(); ++k) delete clones[k];
    clones.resize(installed);
    RecordThePlacedObjectsForUndo(clones);
}

void ViewerEditCommands::DoSelectAllCommand()
{
    ApplicationClipboards* app = TheApplicationClipboards();
    const int tool = GetSelectedActionSelButton();
    if (tool >= 2) {
        // Every drawn object and chart of the page; the frame around them is what the
        // drawing shows and what a following drag moves.
        SelectionClass selection;
        selection.SetStack(CreatePlotableObjectStack());
        selection.BuildZorderList();
        SelectAll(&selection);
        selection.BuildRectEncapsulatingAllSelections(0, 0);
        window.encapsulatingFrame = selection.encapsulatingRect;
        InvalidateDrawingArea();
        return;
    }
    if (CanThisBeAThematicMaster(chart.chartType) && chart.dataView) {
        chart.dataView->SelectAllVariables(1);
        if (app) app->VariableSelectionsChangedByViewer(this, chart.dataView);
    } else {
        if (TakeACopyOfTheTheObjectSelectionStateForUndo() < 0) {
            SendCharMessage("Sel undustack mem failure 2");
            return;
        }
        SelectAllDataObjects();
        if (app) app->ObjectPropertiesChangedByViewer(this, chart.dataView, 1);
    }
    InvalidateDrawingArea();
}

void ViewerEditCommands::DoWindowImport()
{
    AddImageToTheSelectedFillableObjects();
    InvalidateDrawingArea();
}

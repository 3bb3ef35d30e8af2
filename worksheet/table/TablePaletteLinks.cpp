// The worksheet window's side of its variables palette: showing and hiding it with the
// window, keeping its list in step with the data, and applying the column order the user
// dragged in it.
#include "worksheet/table/BXTableWindow.h"

#include "foundation/log/ErrorLog.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "palettes/worksheet/VariableListPaletteForWorksheet.h"
#include "platform/windows/Windows.h"

#include <new>
#include <vector>

namespace {

// What DoToggleWorksheetVariableManagerPalette is asked to do.
constexpr int kToggleFromMenu = 0;
constexpr int kHideForDeactivation = 2;
constexpr int kShowForActivation = 3;

VariableListPaletteForWorksheet* PaletteOf(BaseWindow* window)
{
    return static_cast<VariableListPaletteForWorksheet*>(window);
}

} // namespace

void BXTableWindow::DoToggleWorksheetVariableManagerPalette(int how)
{
    VariableListPaletteForWorksheet* palette = PaletteOf(variableListPalette);
    if (how == kHideForDeactivation) {
        if (paletteShown && palette) {
            palette->OKToCloseTheWindow();
            paletteShown = 1;   // still wanted: it comes back with the window
        }
        return;
    }
    if (how == kShowForActivation) {
        if (paletteShown && palette) {
            palette->ShowTheWindow();
            if (WindowRef w = palette->GetWindowPtr()) SelectWindow(w);
        }
        return;
    }
    // A palette that exists but is hidden counts as not shown, so the command shows it.
    const bool visible = palette && palette->GetWindowPtr() && IsWindowVisible(palette->GetWindowPtr());
    if (!visible) paletteShown = 0;
    paletteShown = paletteShown ? 0 : 1;
    if (!paletteShown) {
        if (palette) palette->OKToCloseTheWindow();
        return;
    }
    if (!palette) {
        int status = 0;
        palette = new (std::nothrow) VariableListPaletteForWorksheet(this, &status);
        if (!palette || !status) {
            // The window base has told the user; the worksheet goes on without its palette.
            delete palette;
            paletteShown = 0;
            SendCharMessage("@ tbw palette not made");
            return;
        }
        variableListPalette = palette;
        if (!dataView || !palette->ProvidePointerToTheSearchListToReorderOnlyAPointerList(dataView->GetVariableList()))
            SendCharMessage("@ tbw palette list");
    }
    palette->ShowTheWindow();
    if (how == kToggleFromMenu)
        if (WindowRef w = palette->GetWindowPtr()) SelectWindow(w);
}

void BXTableWindow::MessageToWorksheetWindowFromA_PalletteWindow(NewLayerManagerMessagesConstants message, void*)
{
    if (static_cast<int>(message) == 6) paletteShown = 0;
    else if (static_cast<int>(message) == 7) paletteShown = 1;
}

void BXTableWindow::HandleVariableListPaletteAfterDatabaseChange(SourceUserMessage message)
{
    VariableListPaletteForWorksheet* palette = PaletteOf(variableListPalette);
    if (!palette || !dataView) return;
    switch (message) {
    case kSourceVariableSelectionSynchronised:
    case kSourceVariablesChanged:
    case kSourceVariablesAndObjectsChanged:
    case kSourceVariableNamesChanged: palette->ReInsertSearchList(dataView->GetVariableList()); break;
    default: break;
    }
}

void BXTableWindow::MessageFromWorksheetsVariableListPalette(long kind, char*)
{
    VariableListPaletteForWorksheet* palette = PaletteOf(variableListPalette);
    if (!palette || kind != 1 || !dataView) return;
    int32_t* order = palette->GetPointerToTheLongListWithTheNewOrder();
    const long n = palette->GetLengthOfPointerArray();
    if (!order || n <= 0) return;
    if (!dataView->IsItOKToReorderVarWithThisPointerListWarUserIfNot(order, n)) {
        palette->KillAllSelections();
        return;
    }
    // The order is read before the data view moves: the palette's list is the view's.
    std::vector<long> windowOrder(order, order + n);
    dataView->ReorderVariableNameListAccordingToIndexList(order, n);
    ReorderVariableNameListAccordingToIndexList(windowOrder.data(), n);
    TellTheUsersOfTheSheet(kSourceVariableNamesChanged, nullptr, 0);
    palette->UpdateBrowserContentReInitIPList(dataView->GetVariableList());
    InvalidateDrawingArea();
    SetWindowHasUnsavedChanges(1);
}

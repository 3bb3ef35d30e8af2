// The viewer's share of the File and Edit menus. The application has already set every
// item for "a window is in front"; the viewer then decides by its selected tool:
//   - tool 3 (page objects): Cut, Clear and the page copy follow the selected objects;
//   - tools 2 and above, or none: Copy copies the whole page, the object commands are off;
//   - tools 0 and 1 (data objects): Copy copies the page, Select All needs a chart type;
// then the in-place text field, while it shows, takes Cut, Copy, Clear, Paste and Undo.
// Items are found by their commands, never by position.
#include "viewer/core/ViewerEditCommands.h"

#include "app/application/ApplicationClipboards.h"
#include "app/window/PseudoControlWindow.h"
#include "foundation/collections/PointerList.h"
#include "model/clipboard/InternalClipboard.h"
#include "platform/core/CFString.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

namespace {

constexpr MenuCommand kImport = 'IsHe', kExport = 'ExFi';
constexpr MenuCommand kUndo = 'BxuD', kCut = 'Bxcu', kCopy = 'Bxco', kPaste = 'Bxpa', kClear = 'Bxcl',
                      kSelectAll = 'Bxsa', kCopyPage = 'CoWP';
constexpr int kPageObjectTool = 3;

void Enable(MenuRef menu, MenuCommand command, bool on)
{
    if (on) EnableMenuCommand(menu, command);
    else DisableMenuCommand(menu, command);
}

void Title(MenuRef menu, MenuCommand command, const char* utf8)
{
    MenuRef owner = nullptr;
    MenuItemIndex item = 0;
    if (GetIndMenuItemWithCommandID(menu, command, 1, &owner, &item) != noErr || owner != menu) return;
    CFStringRef text = CFStringCreateWithCString(nullptr, utf8, kCFStringEncodingUTF8);
    if (!text) return;
    SetMenuItemTextWithCFString(owner, item, text);
    CFRelease(text);
}

} // namespace

void ViewerEditCommands::AdjustMenus()
{
    ApplicationClipboards* app = TheApplicationClipboards();
    if (!app) return;
    short fileID = 0, editID = 0;
    app->GetFileMenuAndEditMenuID(&fileID, &editID);
    MenuRef file = GetMenuHandle(fileID);
    if (!file) return;

    const int tool = GetSelectedActionSelButton();
    int item = 0;
    const bool chartTypePressed = GetSelectedPushButton(&item) >= 0;
    const bool canCopy = CanWeMakeACopyfromTheViewerToTheCliboard() != 0;

    Enable(file, kExport, canCopy);
    Title(file, kExport, "Export…");
    // Import is never disabled here; with one image holder selected it places a picture.
    if (IsThereOneOtherObjectsSelectedWhichCanHoldAnImage()) {
        EnableMenuCommand(file, kImport);
        Title(file, kImport, "Place Graphics (Into Selected Rectangle)…");
    } else {
        Title(file, kImport, "Import Data…");
    }

    MenuRef edit = GetMenuHandle(editID);
    if (!edit) return;
    InternalClipboard* clipboard = app->GetInternalClipboard();
    const bool pictureOnClipboard = clipboard && clipboard->IsThereAValidPictOrPDFCopyObject();
    const bool paste = (pictureOnClipboard && IsThereOneOtherObjectsSelectedWhichCanHoldAnImage()) ||
                       pictureOnClipboard || (clipboard && clipboard->IsThereAValidOtherObjectListCopyObject());
    Enable(edit, kPaste, paste);
    Title(edit, kPaste, "Paste");

    if (tool >= 2 || tool < 0) {
        if (tool == kPageObjectTool) {
            const bool selected = GetNumberOfSelectedOtherObjects() > 0;
            Title(edit, kCopy, "Copy");
            Enable(edit, kCopy, selected || canCopy);
            Enable(edit, kCopyPage, selected || canCopy);
            Enable(edit, kCut, selected);
            // Clear also removes the gas scatter's selected plot objects.
            Enable(edit, kClear,
                   selected ||
                       (chart.chartType == bxNOTUSEDScatterID &&
                        AreThereAnyRelevantAndSelectedNOTUSEDGlobalPlotObjects() == 1));
            Enable(edit, kSelectAll, true);
        } else {
            for (MenuCommand command : {kCut, kClear, kSelectAll}) Enable(edit, command, false);
            if (canCopy) Title(edit, kCopy, "Copy All Viewer Contents");
            Enable(edit, kCopy, canCopy);
            Enable(edit, kCopyPage, canCopy);
        }
        Enable(edit, kUndo, IsThereAnythingToUndoOnThisPage() != 0);
    } else {
        Title(edit, kCopy, "Copy");
        Enable(edit, kCopy, canCopy);
        Enable(edit, kCopyPage, canCopy);
        Enable(edit, kCut, false);
        Enable(edit, kClear, false);
        Enable(edit, kSelectAll, chartTypePressed);
        Enable(edit, kUndo, pages.undoMode != 2);
    }

    if (inlineTextEditor && inlineTextEditor->GetWindowPtr() && IsWindowVisible(inlineTextEditor->GetWindowPtr())) {
        const bool fieldCopies = inlineTextEditor->CanYouCopy() != 0;
        Title(edit, kCopy, "Copy");
        for (MenuCommand command : {kCopy, kCut, kClear}) Enable(edit, command, fieldCopies);
        Enable(edit, kPaste, inlineTextEditor->CanYouPaste() != 0);
        Title(edit, kPaste, "Paste");
        Enable(edit, kUndo, inlineTextEditor->CanYouUndo() != 0);
        // Select All is the field's: it selects the text being edited, whatever the tool.
        Enable(edit, kSelectAll, true);
        Enable(edit, kCopyPage, false);
    }

    AdjustTheViewersMainMenu();
}

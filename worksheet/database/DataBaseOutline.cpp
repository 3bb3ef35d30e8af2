// The database window's outline list: the cells of each row, the sort of the top level,
// opening rows, the ID column's swatch and marker box, new folders, removal, and the
// notices of worksheet windows opened from the tree.
//
// Every callback reaches the window through the list's reference; one that finds no window
// does nothing. The link box steps its own state (a folder 0, 1, 2, 0; a file 0, 1, 0)
// whatever value the list offers. The callbacks only set the tree-changed flag; the end of
// the click in the list acts on it (message 5, the unsaved mark, a refresh).
#include "worksheet/database/BXDataBaseWindow.h"
#include "worksheet/table/NewWindows.h"

#include "app/application/ApplicationDrawingResources.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/markers/MarkerCells.h"
#include "graphics/markers/SymbolMod.h"
#include "model/database/BXDataBaseNode.h"
#include "model/registry/SourceUserMessage.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/Memory.h"
#include "platform/draw/QuickDraw.h"
#include "platform/core/Geometry.h"
#include <cstring>
#include "worksheet/database/DataBaseDialogs.h"
#include "worksheet/mouse/MouseSupport.h"
#include "worksheet/table/BXTableWindow.h"

#include <memory>
#include <new>
#include <vector>

namespace {

constexpr size_t kFolderNameLimit = 256;   // bytes with the terminator

BXDataBaseWindow* WindowOf(ControlRef browser)
{
    return browser ? reinterpret_cast<BXDataBaseWindow*>(GetControlReference(browser)) : nullptr;
}

// The halves are joined unsigned, so the low half is not sign-extended into the high one. A high
// half of 1 and a low half of 5 give 4294967301.
int64_t Seconds(const LongDateCvt& d)
{
    return static_cast<int64_t>((static_cast<uint64_t>(d.lHigh) << 32) | d.lLow);
}

void SetText(DataBrowserItemDataRef data, const char* text)
{
    // A null text is shown as empty. Bytes that are not valid UTF-8 give no string, and the cell
    // is then left unset. The string made here is released here.
    CFStringRef string = CFStringCreateWithCString(nullptr, text ? text : "", kCFStringEncodingUTF8);
    if (!string) return;
    SetDataBrowserItemDataText(data, string);
    CFRelease(string);
}

// The palette of a node's colour number: folders the databases palette, files the tables'.
RGBColor* PaletteOf(BXDataBaseNode* node)
{
    // Null comes back without application resources or without a node, so callers must test the
    // palette before indexing it.
    ApplicationDrawingResources* app = TheApplicationDrawingResources();
    if (!app || !node) return nullptr;
    return node->TypeOfNode() == kNodeFolder ? app->GetPointerToDatabasesColorPalette()
                                             : app->GetPointerToTablesColorPalette();
}

void NodeLook(BXDataBaseNode* node, int* colour, int* marker, int* size)
{
    node->GetNodesColorAndMarkerNums(colour, marker, size);
}

BXTableWindow* WorksheetOf(BXDataBaseNode* node)
{
    if (!node || !node->AreYouOpenedInAWorksheetWindow()) return nullptr;
    // The node keeps its window as an untyped pointer, so it is first taken back to BaseWindow and
    // only then tested for being a table window. The result is null for a closed sheet or another
    // kind of window.
    return dynamic_cast<BXTableWindow*>(static_cast<BaseWindow*>(node->GetTheVoidBaseWindowPointer()));
}

} // namespace

// Finds a row's node through the nodesByID look-up and falls back on a search of the tree. A
// failed search is not remembered, so a node added later is found the next time. The look-up holds
// bare pointers and has to be emptied before any node is deleted.
BXDataBaseNode* BXDataBaseWindow::NodeOfItem(DataBrowserItemID item)
{
    if (!root || item == kDataBrowserNoItem) return nullptr;
    const long id = static_cast<long>(item);
    auto found = nodesByID.find(id);
    if (found != nodesByID.end()) return found->second;
    BXDataBaseNode* node = root->GetNodeByUniqueID(id);
    if (node) nodesByID[id] = node;
    return node;
}

// ---- filling and refreshing -------------------------------------------------------------------

void BXDataBaseWindow::InstallDataBaseInWindowsDataBrowser()
{
    nodesByID.clear();   // the tree may be a new one (a file was read into the root)
    if (!root || !dataBrowser) return;
    // One walk fills the look-up for every node, rather than one walk per node.
    struct Walk {
        static void Fill(BXDataBaseNode* folder, std::unordered_map<long, BXDataBaseNode*>* out)
        {
            for (long i = 0; i < folder->GetNumberOfChildNodes(); ++i)
                if (BXDataBaseNode* c = folder->GetChildNodeNumber(i)) {
                    (*out)[c->GetUniqueID()] = c;
                    // Only folders are descended into. The root is the start of the walk and is
                    // not entered itself.
                    if (c->TypeOfNode() == kNodeFolder) Fill(c, out);
                }
        }
    };
    Walk::Fill(root, &nodesByID);
    // The root becomes the list's target, so its children are addressed through
    // kDataBrowserNoItem. That is why the code swaps the root's ID for kDataBrowserNoItem wherever
    // it adds or removes rows.
    if (SetDataBrowserTarget(dataBrowser, static_cast<DataBrowserItemID>(root->GetUniqueID())) != noErr)
        SendCharMessage("Databrowssettarg err");
    // Only the top level is handed to the list here; a deeper level follows in
    // InstallNodesOnBrowsersContainer once its folder is opened.
    const long n = root->GetNumberOfChildNodes();
    std::vector<DataBrowserItemID> ids;
    ids.reserve(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i)
        if (BXDataBaseNode* child = root->GetChildNodeNumber(i))
            ids.push_back(static_cast<DataBrowserItemID>(child->GetUniqueID()));
    if (!ids.empty() &&
        AddDataBrowserItems(dataBrowser, kDataBrowserNoItem, ids.size(), ids.data(), kDataBrowserItemNoProperty) != noErr)
        SendCharMessage("Aditem Failed");
}

// Answers the opening of a folder row by adding its direct children, folders before files. Nothing
// is added for a row without a node or for a worksheet file.
void BXDataBaseWindow::InstallNodesOnBrowsersContainer(DataBrowserItemID container)
{
    BXDataBaseNode* folder = NodeOfItem(container);
    if (!folder) {
        SendCharMessage("Could not get node");
        return;
    }
    if (folder->TypeOfNode() != kNodeFolder) {
        SendCharMessage("Non container cannot be opened!");
        return;
    }
    // GetNextFolder and GetNextFile take no position, so the folder itself keeps track of the
    // walk. Starting another such walk on the same folder inside these loops would disturb it.
    std::vector<DataBrowserItemID> ids;
    for (BXDataBaseNode* f = folder->GetFirstFolder(); f; f = folder->GetNextFolder())
        ids.push_back(static_cast<DataBrowserItemID>(f->GetUniqueID()));
    for (BXDataBaseNode* f = folder->GetFirstFile(); f; f = folder->GetNextFile())
        ids.push_back(static_cast<DataBrowserItemID>(f->GetUniqueID()));
    if (!ids.empty()) AddDataBrowserItems(dataBrowser, container, ids.size(), ids.data(), kDataBaseDataColumn);
}

// Makes the list read its cells again. A count of zero with no IDs stands for all items of a
// container, so the top level takes one call, and each open folder is reached through the parent
// of its rows.
void BXDataBaseWindow::UpdateAllDataBrowserItems()
{
    if (!dataBrowser) return;
    UpdateDataBrowserItems(dataBrowser, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty,
                           kDataBrowserItemNoProperty);
    Handle items = NewHandle(0);
    if (items && GetDataBrowserItems(dataBrowser, kDataBrowserNoItem, true, kDataBrowserItemAnyState, items) == noErr) {
        // The handle is filled with bare item IDs, so its size gives their number: 12 bytes at 4
        // bytes each are three rows.
        const size_t n = static_cast<size_t>(GetHandleSize(items)) / sizeof(DataBrowserItemID);
        auto* ids = reinterpret_cast<DataBrowserItemID*>(*items);
        for (size_t i = 0; i < n; ++i) {
            BXDataBaseNode* node = NodeOfItem(ids[i]);
            BXDataBaseNode* parent = node ? node->GetParent() : nullptr;
            if (parent && parent != root)
                UpdateDataBrowserItems(dataBrowser, static_cast<DataBrowserItemID>(parent->GetUniqueID()), 0, nullptr,
                                       kDataBrowserItemNoProperty, kDataBrowserItemNoProperty);
        }
    }
    if (items) DisposeHandle(items);
    InvalidateDrawingArea();
}

// Gathers the changes of one click or drop into a single broadcast, unsaved mark and refresh.
// Callbacks that change the tree set the flag and leave the rest to this method.
void BXDataBaseWindow::ActOnTheTreeChangedFlag()
{
    if (!treeChanged) return;
    BroadcastStructureChange();
    SetWindowHasUnsavedChanges(1);
    // The flag is lowered before the refresh, because the refresh can lead back into the
    // callbacks, and a change they flag must not be wiped out afterwards.
    treeChanged = 0;
    UpdateAllDataBrowserItems();
}

// ---- the callbacks -------------------------------------------------------------------------------------

OSStatus BXDataBaseWindow::MyGetSetItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                            DataBrowserItemDataRef data, Boolean set)
{
    BXDataBaseWindow* w = WindowOf(browser);
    return w ? w->MyGetSetItemDataRealThing(item, property, data, set) : errDataBrowserPropertyNotSupported;
}

Boolean BXDataBaseWindow::MyItemComparison(ControlRef browser, DataBrowserItemID a, DataBrowserItemID b,
                                           DataBrowserPropertyID property)
{
    BXDataBaseWindow* w = WindowOf(browser);
    return w ? w->MyItemComparisonRealThing(a, b, property) : false;
}

void BXDataBaseWindow::MyItemNotification(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message)
{
    if (BXDataBaseWindow* w = WindowOf(browser)) w->MyItemNotificationRealThing(item, message);
}

void BXDataBaseWindow::myCustomDrawProcedure(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID,
                                             DataBrowserItemState, const Rect* cell, SInt16, Boolean)
{
    if (BXDataBaseWindow* w = WindowOf(browser); w && cell) w->myCustomDrawProcedureRealThing(item, *cell);
}

DataBrowserTrackingResult BXDataBaseWindow::myCustomTrackingProcedure(ControlRef browser, DataBrowserItemID item,
                                                                      DataBrowserPropertyID, const Rect* cell,
                                                                      Point start, EventModifiers modifiers)
{
    BXDataBaseWindow* w = WindowOf(browser);
    if (!w || !cell) return kDataBrowserNothingHit;
    const int hit = w->myCustomTrackingProcedureRealThing(item, *cell, start, modifiers);
    // The click in the list ends here for the custom cell: act on what it changed.
    if (hit) w->ActOnTheTreeChangedFlag();
    return hit ? kDataBrowserContentHit : kDataBrowserNothingHit;
}

// Serves both directions: with set the user has edited a cell and the node is changed, otherwise
// the list asks for a value to show. The node holds the data, and the list is only given what it
// needs for display.
OSStatus BXDataBaseWindow::MyGetSetItemDataRealThing(DataBrowserItemID item, DataBrowserPropertyID property,
                                                     DataBrowserItemDataRef data, Boolean set)
{
    BXDataBaseNode* node = NodeOfItem(item);
    if (!node) {
        // Low property numbers belong to the Data Browser itself, so a missing node is logged only
        // for the higher ones.
        if (property > 1024) SendCharMessage("This node ID does not exist");
        return errDataBrowserItemNotFound;
    }
    const bool folder = node->TypeOfNode() == kNodeFolder;
    // Reads the state afresh at each call, so after a change it gives the new value. A folder in
    // state 1 shows the mixed mark and in state 2 the tick; a file shows the tick for any state
    // above 0.
    auto linkValue = [&]() -> ThemeButtonValue {
        const int state = node->GetNodeLinkState();
        if ((!folder && state > 0) || state == 2) return kThemeButtonOn;
        if (state == 1) return kThemeButtonMixed;
        return kThemeButtonOff;
    };
    if (set) {
        if (property == kDataBaseLinkColumn) {
            // The list's offered value is not used: the state steps.
            const int state = node->GetNodeLinkState();
            const int next = folder ? (state + 1) % 3 : (state > 0 ? 0 : 1);
            node->SetTheNodeLinkState(next);
            // A sheet that is open for this node has its own link state and must be told, or
            // window and row would disagree.
            if (BXTableWindow* sheet = WorksheetOf(node)) sheet->ChangeTableWindowLinkState(next);
            // The stepped value is written back into the item data, since the list's own idea of
            // the next value can differ from it.
            SetDataBrowserItemDataButtonValue(data, linkValue());
            treeChanged = 1;
            return noErr;
        }
        // Only folders are renamed here. An edit of any other cell, a file's name included, is
        // answered with noErr and changes nothing, which matches the editable property given
        // below.
        if (property == kDataBaseDataColumn && folder) {
            CFStringRef text = nullptr;
            if (GetDataBrowserItemDataText(data, &text) != noErr || !text) {
                SendCharMessage("Could not get changed text databrow");
                return noErr;
            }
            char name[kFolderNameLimit] = {};
            // The limit counts UTF-8 bytes and not characters: 127 two-byte letters take 254 bytes
            // and fit, 128 take 256 and do not. The text is released before the result is tested,
            // so both outcomes free it.
            const Boolean converted = CFStringGetCString(text, name, sizeof name, kCFStringEncodingUTF8);
            CFRelease(text);
            if (!converted) {
                // A name of more than 255 bytes is refused: the folder keeps its name.
                SendCharMessage("failed o convert to C string");
                return noErr;
            }
            node->ChangeName(name);
            treeChanged = 1;
        }
        return noErr;
    }
    switch (property) {
    case kDataBrowserItemIsActiveProperty:
        return SetDataBrowserItemDataBooleanValue(data, true);
    case kDataBrowserItemIsSelectableProperty:
    case kDataBrowserContainerIsSortableProperty:
        return SetDataBrowserItemDataBooleanValue(data, true);
    // Renaming, being a container and being openable all depend on the same question, whether the
    // node is a folder.
    case kDataBrowserItemIsEditableProperty:
    case kDataBrowserItemIsContainerProperty:
    case kDataBrowserContainerIsOpenableProperty:
        return SetDataBrowserItemDataBooleanValue(data, folder);
    case kDataBaseLinkColumn:
        return SetDataBrowserItemDataButtonValue(data, linkValue());
    // This column is painted by the custom draw procedure and has no data to hand over; answering
    // here keeps it out of the log of unknown properties below.
    case kDataBaseIDColumn:
        return noErr;
    // A file with an associated file shows the last part of its path, so "a/b/run1" appears as
    // "run1". When that gives nothing the node's own name is used, and after that "untitled".
    case kDataBaseDataColumn: {
        char name[512] = {};
        if (!folder && node->HaveYouGotAnAssociatedFile()) {
            if (FSSpec* spec = node->GetDatabaseFFSpec()) {
                const char* slash = std::strrchr(spec->path, '/');
                CopyTextWithinSize(name, sizeof name, slash ? slash + 1 : spec->path);
            }
        }
        if (!name[0]) CopyTextWithinSize(name, sizeof name, node->GetPointerToName());
        SetText(data, name[0] ? name : "untitled");
        return SetDataBrowserItemDataIcon(data, folder ? folderIcon : worksheetIcon);
    }
    case kDataBaseSizeColumn: {
        // The node allocates this text for the caller, and the array form of unique_ptr frees it
        // with delete[]. A null text shows an empty cell.
        std::unique_ptr<char[]> text(node->CreateNumvarAndNumObOrNumFilesCharString());
        SetText(data, text ? text.get() : "");
        return noErr;
    }
    case kDataBaseCreatedColumn:
    case kDataBaseModifiedColumn: {
        LongDateCvt created{}, modified{};
        node->GetCreatedAndModified(&created, &modified);
        return SetDataBrowserItemDataLongDateTime(data,
                                                  Seconds(property == kDataBaseCreatedColumn ? created : modified));
    }
    default:
        if (property > 1024) SendCharMessage("Missed message", static_cast<long>(property));
        return errDataBrowserPropertyNotSupported;
    }
}

// Answers whether a comes before b in increasing order. Sizes and dates compare with greater-than,
// so of sizes 30 and 10 the 30 comes first; names compare with less-than. Equal rows give false
// both ways round, as a consistent sort needs.
Boolean BXDataBaseWindow::MyItemComparisonRealThing(DataBrowserItemID a, DataBrowserItemID b,
                                                    DataBrowserPropertyID property)
{
    BXDataBaseNode* x = NodeOfItem(a);
    BXDataBaseNode* y = NodeOfItem(b);
    // A row whose node is gone counts as equal to any other.
    if (!x || !y) return false;
    switch (property) {
    case kDataBaseSizeColumn:
        return x->GetVirtualSizeForSizeColumnSorting() > y->GetVirtualSizeForSizeColumnSorting();
    case kDataBaseCreatedColumn:
    case kDataBaseModifiedColumn: {
        LongDateCvt xc{}, xm{}, yc{}, ym{};
        x->GetCreatedAndModified(&xc, &xm);
        y->GetCreatedAndModified(&yc, &ym);
        return property == kDataBaseCreatedColumn ? Seconds(xc) > Seconds(yc) : Seconds(xm) > Seconds(ym);
    }
    default:
        return strcmpUpper(x->GetPointerToName(), y->GetPointerToName()) < 0;
    }
}

// Turns the list's notices into actions: a double click opens the row, an opened folder receives
// its children, and a sorting notice carries the new order over to the tree.
void BXDataBaseWindow::MyItemNotificationRealThing(DataBrowserItemID item, DataBrowserItemNotification message)
{
    DataBrowserSortOrder order = kDataBrowserOrderIncreasing;
    DataBrowserPropertyID property = 0;
    switch (message) {
    case kDataBrowserItemDoubleClicked:
        CheckIfWeShouldLetTheUsersSeeVariablesBelowOrOpenFileInWorksheetWindow(item);
        break;
    case kDataBrowserContainerOpened:
        InstallNodesOnBrowsersContainer(item);
        break;
    case kDataBrowserContainerSorted:
    // The user-state notice also comes for changes that have nothing to do with sorting, so it is
    // passed on unforced and sorts only when the direction differs from the remembered one.
    case kDataBrowserUserStateChanged:
        GetDataBrowserSortOrder(dataBrowser, &order);
        GetDataBrowserSortProperty(dataBrowser, &property);
        SortTheRootItems(order, property, message == kDataBrowserContainerSorted);
        break;
    default:
        break;
    }
}

// Brings the stored order of the top level into line with the list. Without force, the remembered
// direction decides whether anything is done, so repeated notices do not mark the document changed
// each time.
void BXDataBaseWindow::SortTheRootItems(DataBrowserSortOrder order, DataBrowserPropertyID property, int force)
{
    // Kind 0 stands for sorting by name and also covers any column not listed here.
    SortTarget kind = 0;
    if (property == kDataBaseCreatedColumn) kind = 1;
    else if (property == kDataBaseModifiedColumn) kind = 2;
    else if (property == kDataBaseSizeColumn) kind = 3;
    if ((force || order != sortOrder) && root) {
        // The list shows the latest and largest first in increasing order; the stored
        // order follows what the list shows.
        const bool increasing = order != kDataBrowserOrderDecreasing;
        // Names pass the direction as it is, the other kinds pass it reversed. Increasing order on
        // the size column thus sends kind 3 with false, which puts the largest first, as
        // MyItemComparisonRealThing does.
        root->SortYourRootLevel(kind, kind == 0 ? increasing : !increasing);
        BroadcastStructureChange();
        SetWindowHasUnsavedChanges(1);
    }
    sortOrder = static_cast<int16_t>(order);
}

// ---- opening a row ---------------------------------------------------------------------------------

void BXDataBaseWindow::CheckIfWeShouldLetTheUsersSeeVariablesBelowOrOpenFileInWorksheetWindow(DataBrowserItemID item)
{
    BXDataBaseNode* node = NodeOfItem(item);
    if (!node) return;
    // A worksheet file has at most one window: a second double click brings the existing one to
    // the front and does not open the file again.
    if (node->TypeOfNode() == kNodeWorksheetFile) {
        if (node->AreYouOpenedInAWorksheetWindow()) {
            auto* window = static_cast<BaseWindow*>(node->GetTheVoidBaseWindowPointer());
            if (window && window->GetWindowPtr())
                SelectWindow(window->GetWindowPtr());
            else
                SendCharMessage("@ dbw nw");
            return;
        }
        node->SetNodeModified();
        BXTableWindow* sheet = node->OpenYourSelfinANewDataBaseHostedWorksheet();
        if (!sheet) return;
        sheet->SetWorkSheetsOwnerDataBase(this, dataView, node);
        // A sheet closed with unsaved changes leaves its node dirty through
        // AChildWorkSheetIsClosingDown; the mark is passed on here so that the reopened window
        // still counts as changed. Showing comes last, after owner and state are set.
        if (node->IsDirty()) sheet->SetWindowHasUnsavedChanges(1);
        sheet->SetWindowSelection(node->GetNodeLinkState());
        sheet->ShowTheWindow();
        return;
    }
    // One variables dialog exists at a time. While it is there, a double click on another folder
    // does nothing.
    if (folderVariablesDialog) return;
    // The dialog is given a pointer into this string, so the string has to be a named variable
    // that lives through the constructor call.
    std::string title = std::string("List of Variables in Folder: ") + node->GetPointerToName();
    folderVariablesDialog = MadeWholeOrDeleted(new (std::nothrow) DataBaseContainerVarDia(this, title.data()));
    if (!folderVariablesDialog) return;
    folderVariablesDialog->PovidingTheVariableNameList(node->GetVariableList());
    CentreDialogOverTheWindow(folderVariablesDialog);
    folderVariablesDialog->ShowTheWindow();
}

// Gives the window of a file node, opening it when needed, or null for a folder, a missing node or
// a failed opening. A window that is already open is returned without being moved.
BaseWindow* BXDataBaseWindow::OpenYourselfAndPlaceYourselfBehindTheFrontWindow(BXDataBaseNode* node)
{
    if (!node) return nullptr;
    if (node->TypeOfNode() == kNodeFolder) return nullptr;
    if (node->AreYouOpenedInAWorksheetWindow()) return static_cast<BaseWindow*>(node->GetTheVoidBaseWindowPointer());
    node->SetNodeModified();
    BXTableWindow* sheet = node->OpenYourSelfinANewDataBaseHostedWorksheet();
    if (!sheet) return nullptr;
    sheet->SetWorkSheetsOwnerDataBase(this, dataView, node);
    if (node->IsDirty()) sheet->SetWindowHasUnsavedChanges(1);
    sheet->SetWindowSelection(node->GetNodeLinkState());
    // The front window is noted before the sheet is shown, since showing can change which one is
    // in front. The comparison keeps the sheet from being sent behind itself.
    if (WindowRef front = FrontWindow()) {
        sheet->ShowTheWindow();
        if (front != sheet->GetWindowPtr()) SendBehind(sheet->GetWindowPtr(), front);
    }
    return sheet;
}

void BXDataBaseWindow::KillWithoutSavingAllOpenWorksheets()
{
    if (root) root->KillAllWorksheetWindows();
}

// ---- the ID column --------------------------------------------------------------------------------

// The list draws its custom cells through the theme's context, in window coordinates; the
// current port is not where the list shows them.
void BXDataBaseWindow::myCustomDrawProcedureRealThing(DataBrowserItemID item, const Rect& cell)
{
    BXDataBaseNode* node = NodeOfItem(item);
    ApplicationDrawingResources* app = TheApplicationDrawingResources();
    CGContextRef context = GetThemeDrawingContext();
    if (!node || !app || !context) return;
    int colour = 0, marker = 0, size = 0;
    NodeLook(node, &colour, &marker, &size);
    RGBColor* palette = PaletteOf(node);
    // The colour number is checked before it indexes the palette: a number such as 300 or -1 takes
    // entry 0, and without a palette the swatch is black.
    const RGBColor fill = palette ? palette[colour >= 0 && colour < 256 ? colour : 0] : RGBColor{0, 0, 0};
    FillCellRect(context, SwatchOfCell(cell), fill, true);
    // The marker is centred 30 pixels from the cell's left edge, which is the middle of the box
    // that the tracking procedure tests for clicks. The two must be changed together.
    DrawMarkerInCell(context, app->GetSymbol(marker), cell.left + 30, (cell.top + cell.bottom) / 2, size,
                     RGBColor{20479, 20479, 20479});
}

int BXDataBaseWindow::myCustomTrackingProcedureRealThing(DataBrowserItemID item, const Rect& cell, Point local,
                                                         EventModifiers modifiers)
{
    BXDataBaseNode* node = NodeOfItem(item);
    if (!node) return 0;
    const int centre = (cell.top + cell.bottom) / 2;
    const Rect swatch = SwatchOfCell(cell);
    // The right and bottom edges lie outside a Rect, so this box is 15 by 15 pixels around the
    // marker. A cell from 100 to 118 has its centre at 109 and the box runs from 102 to 117.
    const Rect box = {static_cast<short>(centre - 7), static_cast<short>(cell.left + 23), static_cast<short>(centre + 8),
                      static_cast<short>(cell.left + 38)};
    int colour = 0, marker = 0, size = 0;
    NodeLook(node, &colour, &marker, &size);
    BXTableWindow* sheet = WorksheetOf(node);
    bool hit = false;
    if (PtInRect(local, &swatch)) {
        hit = true;
        long chosen = colour;
        // The window's collapse box is taken away while the picker is up and put back directly
        // after it, before the result is looked at, so a cancelled choice restores it too.
        if (platformWindow) ChangeWindowAttributes(platformWindow, 0, kWindowCollapseBoxAttribute);
        const int picked = worksheetmouse::PickColour(Point{swatch.bottom, swatch.left}, PaletteOf(node), colour, &chosen);
        if (platformWindow) ChangeWindowAttributes(platformWindow, kWindowCollapseBoxAttribute, 0);
        if (picked) {
            // The picker may have put a colour of the system chooser into the table: the
            // node keeps the entry closest to the colour picked.
            RGBColor* palette = PaletteOf(node);
            int entry = static_cast<int>(chosen);
            // The best match is sought only for an index inside the palette's 256 entries;
            // otherwise the number chosen is kept as it is.
            if (palette && TheGlobalApplicationClass && chosen >= 0 && chosen < 256)
                entry = TheApplicationColourPalettes()->FindBestMatchInProvidedColorPalette(&palette[chosen], palette);
            node->SetNodesColorNum(entry);
            // An open sheet keeps its own colour number, so it is given the same entry as the
            // node.
            if (sheet) sheet->ChangeTableWindowsColorID(entry);
        }
    } else if (PtInRect(local, &box)) {
        hit = true;
        // Control on the marker box chooses the size, a click without it the symbol.
        if (modifiers & controlKey) {
            int chosen = size;
            if (worksheetmouse::PopUpMarkerSizeMenu(local, size, &chosen)) node->SetNodesMarkerSize(chosen);
        } else {
            long chosen = marker;
            if (platformWindow) ChangeWindowAttributes(platformWindow, 0, kWindowCollapseBoxAttribute);
            const int picked = worksheetmouse::PickMarker(Point{box.bottom, box.left}, marker, &chosen);
            if (platformWindow) ChangeWindowAttributes(platformWindow, kWindowCollapseBoxAttribute, 0);
            if (picked) {
                node->SetNodesMarkerNum(static_cast<int>(chosen));
                if (sheet) sheet->ChangeTableWindowsMarkerID(static_cast<int>(chosen));
            }
        }
    }
    // A click beside both boxes changes nothing and returns 0, which the callback reports to the
    // list as no hit.
    if (!hit) return 0;
    node->SetNodeModified();
    treeChanged = 1;
    InvalidateDrawingArea();
    // In export state 1 this immediate broadcast is left out. The flag set above still brings one
    // when the tracking callback acts on it.
    if (root && root->GetExportState() != 1) BroadcastStructureChange();
    return 1;
}

// ---- new folders and removal ----------------------------------------------------------------------

void BXDataBaseWindow::NewContainer()
{
    if (!root) return;
    // The constructor reports failure through this variable, so both a null pointer and a zero
    // here mean that there is no usable folder. Deleting a null pointer does no harm.
    int ok = 0;
    const long id = TheGlobalApplicationClass ? TheApplicationSharedValues()->GetNewUniqueID() : 0;
    auto* folder = new (std::nothrow) BXDataBaseNode("Untitled", root, &ok, id);
    if (!folder || !ok) {
        delete folder;
        SendCharMessage("Failed sd");
        return;
    }
    // The type is set before the node is handed over, so the root takes it in as a folder.
    folder->SetNodeType(kNodeFolder);
    if (!root->AddNewChild(folder)) {
        // A node that the root refuses still belongs to this method and must be deleted here; once
        // accepted, it belongs to the tree.
        delete folder;
        SendCharMessage("Failed sd");
        return;
    }
    const DataBrowserItemID row = static_cast<DataBrowserItemID>(id);
    if (dataBrowser && AddDataBrowserItems(dataBrowser, kDataBrowserNoItem, 1, &row, kDataBaseDataColumn) != noErr)
        SendCharMessage("Aditem Failed");
    SetWindowHasUnsavedChanges(1);
}

namespace {
// Folders and files are kept apart because the clear command treats them differently. The pointers
// are borrowed from the tree and hold only until a node is deleted.
struct Selection {
    std::vector<BXDataBaseNode*> folders, files;
};
} // namespace

static Selection SelectedNodes(BXDataBaseWindow* w, ControlRef browser, BXDataBaseMainContainer* root)
{
    Selection s;
    if (!browser || !root) return s;
    Handle items = NewHandle(0);
    // The search goes down into open folders, so selected rows at any visible depth are found.
    if (items && GetDataBrowserItems(browser, kDataBrowserNoItem, true, kDataBrowserItemIsSelected, items) == noErr) {
        const size_t n = static_cast<size_t>(GetHandleSize(items)) / sizeof(DataBrowserItemID);
        auto* ids = reinterpret_cast<DataBrowserItemID*>(*items);
        for (size_t i = 0; i < n; ++i) {
            BXDataBaseNode* node = root->GetNodeByUniqueID(static_cast<long>(ids[i]));
            if (!node) continue;
            (node->TypeOfNode() == kNodeFolder ? s.folders : s.files).push_back(node);
        }
    }
    if (items) DisposeHandle(items);
    (void)w;
    return s;
}

// Says whether the clear command has something to do: exactly one folder on its own, or files
// alone with at least one not open in a window. Three files of which two are open give 1; two
// folders, or a folder with a file, give 0.
int BXDataBaseWindow::CanWeExecuteAClearClearCommand()
{
    Selection s = SelectedNodes(this, dataBrowser, root);
    if (s.folders.size() == 1 && s.files.empty()) return 1;
    if (!s.folders.empty()) return 0;
    for (BXDataBaseNode* f : s.files)
        if (!f->AreYouOpenedInAWorksheetWindow()) return 1;
    return 0;
}

// Removes one node from list, tree and memory, in that order. The row needs the node's ID and
// parent, and the parent has to let go before the deletion or it would keep a pointer to freed
// memory.
void BXDataBaseWindow::RemoveTheNode(BXDataBaseNode* node)
{
    BXDataBaseNode* parent = node->GetParent();
    if (!parent) {
        SendCharMessage("@ dbw np");
        return;
    }
    const DataBrowserItemID row = static_cast<DataBrowserItemID>(node->GetUniqueID());
    const DataBrowserItemID container =
        parent == root ? kDataBrowserNoItem : static_cast<DataBrowserItemID>(parent->GetUniqueID());
    if (dataBrowser) RemoveDataBrowserItems(dataBrowser, container, 1, &row, kDataBrowserItemNoProperty);
    parent->ForgetChildNode(node);
    // Clearing the whole look-up is simpler than finding each descendant's entry, and NodeOfItem
    // fills it again as rows are asked for.
    nodesByID.clear();   // the node and everything below it go
    delete node;
}

void BXDataBaseWindow::DoClearCommand()
{
    Selection s = SelectedNodes(this, dataBrowser, root);
    // Just one folder is removed per command, so no selected folder can vanish along with another
    // one that contains it.
    if (s.folders.size() == 1 && s.files.empty()) {
        BXDataBaseNode* folder = s.folders[0];
        if (!ShallWeProceedWithThisOperation("Removing a Folder From the Database Cannot Be Undone !",
                                             "Are you sure you want to remove the folder ?"))
            return;
        // Changed worksheets below the folder are written to their own files first: the
        // folder goes only when none of them was lost.
        if (!folder->SaveAllDirtyDataBaseNodes()) {
            AlertTheUserWithThisMessage("The folder was not removed.",
                                        "A changed worksheet in the folder could not be written to its file.");
            return;
        }
        RemoveTheNode(folder);
    } else if (!s.files.empty() && s.folders.empty()) {
        // Files hold no other nodes, so deleting one leaves the remaining pointers in this
        // selection valid.
        for (BXDataBaseNode* file : s.files) {
            // A file open in a window is passed over without a question, because its sheet still
            // refers to the node.
            if (file->AreYouOpenedInAWorksheetWindow()) continue;
            // Each file has its own question. Declining one ends the loop, but files already
            // removed stay removed, so the steps after the loop are still needed.
            if (!ShallWeProceedWithThisOperation("Removing a File From the Database Cannot Be Undone !",
                                                 "Are you sure you want to remove the file ?"))
                break;
            RemoveTheNode(file);
        }
    } else {
        return;
    }
    SetWindowHasUnsavedChanges(1);
    BroadcastStructureChange();
    UpdateAllDataBrowserItems();
}

// Returns a new array that the caller must free with delete[]; the nodes in it still belong to the
// tree. An entry is null when its row has no node, so callers must test each one.
BXDataBaseNode** BXDataBaseWindow::CreateListOfAllNodesVisibleInTheBrowser(long* count)
{
    if (count) *count = 0;
    if (!dataBrowser) return nullptr;
    Handle items = NewHandle(0);
    BXDataBaseNode** out = nullptr;
    if (items && GetDataBrowserItems(dataBrowser, kDataBrowserNoItem, true, kDataBrowserItemAnyState, items) == noErr) {
        const size_t n = static_cast<size_t>(GetHandleSize(items)) / sizeof(DataBrowserItemID);
        // An empty list still gets an array of one element, so a null result means failure and not
        // an absence of rows. The count is 0 in both cases.
        out = new (std::nothrow) BXDataBaseNode*[n ? n : 1];
        if (out) {
            auto* ids = reinterpret_cast<DataBrowserItemID*>(*items);
            for (size_t i = 0; i < n; ++i) out[i] = NodeOfItem(ids[i]);
            if (count) *count = static_cast<long>(n);
        }
    }
    if (items) DisposeHandle(items);
    return out;
}

// ---- notices of worksheet windows opened from the tree ---------------------------------------------------

void BXDataBaseWindow::AChildWorkSheetIsClosingDown(BXDataBaseNode* node, int dirty)
{
    if (!node) {
        SendCharMessage("@ dbw nn");
        return;
    }
    // The node remembers the unsaved state after its window is gone, and the next opening hands it
    // to the new sheet.
    node->SetDataBaseNodeIsDirty(static_cast<unsigned char>(dirty ? 1 : 0));
    // The stored window pointer is cleared with the flag; otherwise the next double click would
    // try to select a window that no longer exists.
    node->SetAsOpenedInAWorksheetWindow(0, nullptr);
}

// Takes over a colour set elsewhere than in the list. Unlike the click in the ID column it does
// not call the sheet back, and it broadcasts only in export state 3.
void BXDataBaseWindow::TheColorForThisNodeHasChanged(BXDataBaseNode* node, int colour)
{
    if (!node) {
        SendCharMessage("@ dbw nn");
        return;
    }
    node->SetNodesColorNum(colour);
    if (root && root->GetExportState() == 3) BroadcastStructureChange();
    InvalidateDrawingArea();
}

void BXDataBaseWindow::TheMarkerForThisNodeHasChanged(BXDataBaseNode* node, int marker)
{
    if (!node) {
        SendCharMessage("@ dbw nn");
        return;
    }
    node->SetNodesMarkerNum(marker);
    if (root && root->GetExportState() == 3) BroadcastStructureChange();
    // The marker is painted by the custom draw procedure, so redrawing the area is enough and the
    // list's item data need not be read again.
    InvalidateDrawingArea();
}

void BXDataBaseWindow::TheMarkerSizeForThisNodeHasChanged(BXDataBaseNode* node, int size)
{
    if (!node) {
        SendCharMessage("@ dbw nn");
        return;
    }
    // The size reaches the node unchecked and is used as it stands when the cell is next drawn.
    node->SetNodesMarkerSize(size);
    if (root && root->GetExportState() == 3) BroadcastStructureChange();
    InvalidateDrawingArea();
}

void BXDataBaseWindow::TheLinkStateOfThisNodeIsChangedTo(BXDataBaseNode* node, int state)
{
    if (!node) {
        SendCharMessage("@ dbw nn");
        return;
    }
    node->SetTheNodeLinkState(state);
    // The link box is drawn by the list from its item data, not by the custom procedure, so the
    // list is told to ask for the values again.
    if (dataBrowser)
        UpdateDataBrowserItems(dataBrowser, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty,
                               kDataBrowserItemNoProperty);
    // A changed link state is broadcast whatever the export state is, unlike the three notices
    // about looks above.
    BroadcastStructureChange();
}

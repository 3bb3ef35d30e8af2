// The database as a data source: its data objects by export state (1 the whole database, 2
// each fully linked folder holding data, 3 each visible worksheet file), their names and
// looks, the messages the window sends and answers, and the appending of columns.
//
// Rows are the rows of the window's data view, which holds only the root, so they are the
// root's object numbers.
#include "worksheet/database/BXDataBaseWindow.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "model/database/BXDataBaseNode.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "worksheet/table/BXTableWindow.h"

namespace {
// Colour numbers outside 0 to 255 fall back to entry 0, so 255 reads the last entry while 256 and
// -1 both read the first. A missing palette gives black.
RGBColor Entry(RGBColor* palette, int number)
{
    if (!palette) return RGBColor{0, 0, 0};
    return palette[number >= 0 && number < 256 ? number : 0];
}

// Each window open over a visible file node of the database takes the step.
template <class Step>
void ToEachOpenFileWindow(BXDataBaseMainContainer* root, Step step)
{
    // The list is complete before the first step runs, so whatever a step does to its window
    // cannot disturb the gathering. Callers check root beforehand, as it is used here without a
    // test.
    VoidPointerStack open;
    root->StackAllExternalWindowPointersForVisibleFileNodes(&open);
    for (void* p = open.GetFirst(); p; p = open.GetNext()) step(static_cast<BaseWindow*>(p));
}
} // namespace

// Any export state other than 2 or 3 counts as the whole database and answers one object, even
// when the tree is empty. Only a missing root answers 0.
int BXDataBaseWindow::GetTheNumberOfActiveDataObjects()
{
    if (!root) return 0;
    switch (root->GetExportState()) {
    case 2: return static_cast<int>(root->CountNumFolderFullyLinkedContainingData());
    case 3: return static_cast<int>(root->CountNumOfVisibleFiles());
    default: return 1;
    }
}

// The index i counts linked folders in state 2 and visible files in state 3. In the other states
// it is ignored and the window title is the name.
char* BXDataBaseWindow::GetPointerToActiveOriginDataSourceName(long i)
{
    if (!root) return nullptr;
    switch (root->GetExportState()) {
    case 2: return root->GetPointerToFolderFullyLinkedContainingDataName(i);
    case 3: return root->GetPointerToVisibleFileName(i);
    default: return GetPointerToWindowTitle();
    }
}

// The window's own numbers are loaded first and stand when there is no root or the whole database
// is the object. Each result pointer may be null.
void BXDataBaseWindow::GetOriginColorAndMarkerForActiveStateDatasource(long i, RGBColor* colour, int* marker, int* size)
{
    ApplicationMessageHub* app = TheApplicationMessageHub();
    int c = colourNumber, m = markerNumber, s = markerSize;
    RGBColor* palette = app ? app->GetPointerToDatabasesColorPalette() : nullptr;
    if (root && root->GetExportState() == 2) {
        root->GetOriginColorAndMarkerForFolderFullyLinkedContainingData(i, &c, &m, &s);
    } else if (root && root->GetExportState() == 3) {
        root->GetOriginColorAndMarkerForVisibleFiles(i, &c, &m, &s);
        // Worksheet files keep colour numbers into the tables palette, folders and the database
        // into the databases palette, so the palette has to change together with the numbers.
        palette = app ? app->GetPointerToTablesColorPalette() : nullptr;
    }
    if (colour) *colour = Entry(palette, c);
    if (marker) *marker = m;
    if (size) *size = s;
}

// The colour is stored as the number of its best match in the palette, so reading it back can give
// a near colour and not the exact one. A null colour or palette stores entry 0 and does not keep
// the present colour.
void BXDataBaseWindow::SetOriginColorAndMarkerForActiveStateDatasource(long i, RGBColor* colour, int marker, int size)
{
    ApplicationMessageHub* app = TheApplicationMessageHub();
    if (!root || !app) return;
    const int state = root->GetExportState();
    RGBColor* palette = state == 3 ? app->GetPointerToTablesColorPalette() : app->GetPointerToDatabasesColorPalette();
    const int entry = colour && palette ? app->FindBestMatchInProvidedColorPalette(colour, palette) : 0;
    if (state == 2) {
        root->SetOriginColorAndMarkerForFolderFullyLinkedContainingData(i, entry, marker, size);
    } else if (state == 3) {
        root->SetOriginColorAndMarkerForVisibleFiles(i, entry, marker, size);
    } else {
        ChangeDataBaseWindowsColorID(entry);
        ChangeDataBaseWindowsMarkerID(marker);
        markerSize = size;
        // The root is given the window's members and not the arguments, so it takes whatever the
        // calls above have left in them. This line must stay after those calls.
        root->SetNodesColorAndMarkerNums(colourNumber, markerNumber, markerSize);
    }
}

// Answers which data object of the current export state holds the row, or -1 when none does. With
// the whole database as the one object, each row answers 0.
int BXDataBaseWindow::GetTheSubUnitIndexForThis(long row)
{
    if (!root) return -1;
    long index = -1;
    switch (root->GetExportState()) {
    case 2: {
        BXDataBaseNode* folder = root->GetParentOfFileContainingDataObject(row, &index);
        // A worksheet directly under the root belongs to the database as a whole.
        if (!folder || folder == root) return -1;
        return static_cast<int>(index);
    }
    case 3:
        // The lookup fills index, and the returned node serves only to tell whether a file was
        // found.
        return root->GetFileContainingDataObject(row, &index) ? static_cast<int>(index) : -1;
    default:
        return 0;
    }
}

// Gives the look of one row and returns its data object's index. Rows that belong to no folder or
// file in states 2 and 3 get the window's look and -1, while a missing root or application gives
// that look with 0.
int BXDataBaseWindow::GetOriginColorAndMarkerForObject(long row, RGBColor* colour, int* marker, int* size)
{
    ApplicationMessageHub* app = TheApplicationMessageHub();
    // This fallback uses the window's stored colour directly, so it needs no palette and works
    // without the application.
    auto windowLook = [&]() {
        if (colour) *colour = windowColour;
        if (marker) *marker = markerNumber;
        if (size) *size = markerSize;
    };
    if (!root || !app) {
        windowLook();
        return 0;
    }
    long index = -1;
    int c = 0, m = 0, s = 0;
    switch (root->GetExportState()) {
    case 2: {
        BXDataBaseNode* folder = root->GetParentOfFileContainingDataObject(row, &index);
        if (!folder || folder == root) {
            // Only a row with no folder at all is logged. A worksheet directly under the root is
            // an ordinary case and takes the window's look silently.
            if (!folder) SendCharMessage("@ dbw nf", row);
            windowLook();
            return -1;
        }
        folder->GetNodesColorAndMarkerNums(&c, &m, &s);
        if (colour) *colour = Entry(app->GetPointerToDatabasesColorPalette(), c);
        break;
    }
    case 3: {
        BXDataBaseNode* file = root->GetFileContainingDataObject(row, &index);
        if (!file) {
            SendCharMessage("@ dbw nfi", row);
            windowLook();
            return -1;
        }
        file->GetNodesColorAndMarkerNums(&c, &m, &s);
        if (colour) *colour = Entry(app->GetPointerToTablesColorPalette(), c);
        break;
    }
    default:
        windowLook();
        return 0;
    }
    // Only a folder or file that was found gets here, as the other paths have already filled the
    // results and returned.
    if (marker) *marker = m;
    if (size) *size = s;
    return static_cast<int>(index);
}

void BXDataBaseWindow::GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(long* objects, long* variables)
{
    if (objects) *objects = root ? root->GetNumObjects() : 0;
    if (variables) *variables = root ? root->GetNumVariables() : 0;
}

// Type number 0 fails the typeNumber > 0 test below, so the column is appended without a
// description.
void BXDataBaseWindow::ExecuteAppendColumnIfVarMissingInAnySheetObjectForceFullAllocation(char* name)
{
    ExecuteAppendColumnIfVarMissingInAnySheetObjectForceFullAllocation(name, 0);
}

void BXDataBaseWindow::ExecuteAppendColumnIfVarMissingInAnySheetObjectForceFullAllocation(char* name, int typeNumber)
{
    // A column of a type other than numbers and texts (a date, a time) carries it in its
    // description, with the window's date format as a worksheet column made so has.
    int ok = 0;
    // The description is used only if its constructor sets ok. Otherwise the column is still
    // appended, but as an untyped one.
    VariableDescription like(&ok);
    const bool typed = ok && typeNumber > 0 && typeNumber != kMenuNumber && typeNumber != kMenuText;
    if (typed) {
        // Without window preferences the description gets style 0, selector 1 and no custom
        // format. A dateStyle other than 1 is also passed as 0.
        WindowsCopyOfGlobalPrefsRelevantToWindow* own = GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow();
        like.SetVariableMainType(GetVariableMainTypeFromPositionInMenuList(typeNumber),
                                 own && own->dateStyle == 1 ? 1 : 0, own ? own->dateSelector : 1,
                                 own ? own->customDateFormat : nullptr);
    }
    VariableDescription* type = typed ? &like : nullptr;
    if (dataView && name &&
        dataView->AppendVariableToDataBasesIfItDoesNotExistForAlllNodesForceAllocations(name, type) &&
        TheGlobalApplicationClass)
        TheApplicationMessageHub()->MessageFromSourceToUser(kSourceVariablesChanged, this, nullptr);
    SetWindowHasUnsavedChanges(1);
}

// Returns what the insertion answered. Only a nonzero answer tells the users of this source and
// marks the window as changed, and bad arguments return 0 with nothing touched.
int BXDataBaseWindow::ExecuteAppendColumns(long count, char* names)
{
    if (!dataView || count < 1 || !names) return 0;
    const int result = dataView->InsertNewColumns(-1, names, count);
    if (result) {
        if (TheGlobalApplicationClass)
            TheApplicationMessageHub()->MessageFromSourceToUser(kSourceVariablesChanged, this, nullptr);
        SetWindowHasUnsavedChanges(1);
    }
    return result;
}

// Messages this window sent itself are dropped, so they cannot come back round. Those passed on
// keep their original sender, which lets a worksheet window make the same kind of test.
void BXDataBaseWindow::MessageFromUserToSource(SourceUserMessage message, BaseWindow* sender, void* data)
{
    if (!root || sender == this) return;
    if (message == kDataValuesOrPropertiesChanged) {
        // Values were recalculated by a user (a data manipulator): the nodes that are not
        // open in windows keep the results only through the next Save, so they and the
        // window are marked.
        ToEachOpenFileWindow(root, [&](BaseWindow* w) { w->MessageFromUserToSource(message, sender, data); });
        struct Marker {
            // Walks the folders recursively and marks each file node that has no window, whether
            // or not its own values changed. Nodes with a window are left to that window, which
            // has just been sent the message.
            static void Mark(BXDataBaseNode* folder)
            {
                for (long i = 0; i < folder->GetNumberOfChildNodes(); ++i) {
                    BXDataBaseNode* c = folder->GetChildNodeNumber(i);
                    if (!c) continue;
                    if (c->TypeOfNode() == kNodeFolder) Mark(c);
                    else if (!c->AreYouOpenedInAWorksheetWindow()) c->SetDataBaseNodeIsDirty(1);
                }
            }
        };
        Marker::Mark(root);
        SetWindowHasUnsavedChanges(1);
        return;
    }
    if (message != kUserShowFirstSelectedObject) return;
    // This list holds nodes and not windows, unlike the one in ToEachOpenFileWindow, so its
    // entries need a different cast.
    VoidPointerStack closed;
    root->StackAllNodePointersForInVisibleFileNodesWithDataObjectSelections(&closed);
    for (void* p = closed.GetFirst(); p; p = closed.GetNext()) {
        auto* node = static_cast<BXDataBaseNode*>(p);
        BXTableWindow* sheet = node->OpenYourSelfinANewDataBaseHostedWorksheet();
        if (!sheet) continue;
        sheet->SetWorkSheetsOwnerDataBase(this, dataView, node);
        // Once a node has a window, that window writes it on saving. The node's unsaved state must
        // therefore pass to the window, or its earlier edits would look saved.
        if (node->IsDirty()) sheet->SetWindowHasUnsavedChanges(1);
        sheet->ShowTheWindow();
    }
    // The open windows are gathered afresh after the loop, so worksheets it has just opened can
    // receive the message too. Sending it earlier would miss them.
    ToEachOpenFileWindow(root, [&](BaseWindow* w) { w->MessageFromUserToSource(message, sender, data); });
}

// With no changed objects nothing is redrawn and the window keeps its saved state. Otherwise the
// redraw also counts as an unsaved change.
void BXDataBaseWindow::DrawChangedObjects()
{
    if (!root || root->GetNumbeOfChangedObjects() == 0) return;
    ToEachOpenFileWindow(root, [](BaseWindow* w) { w->DrawChangedObjects(); });
    SetWindowHasUnsavedChanges(1);
}

// The same test guards selections: a call that finds no changed objects in the root neither
// reaches the worksheet windows nor marks the database.
void BXDataBaseWindow::VariableSelectionsChanged()
{
    if (!root || root->GetNumbeOfChangedObjects() == 0) return;
    ToEachOpenFileWindow(root, [](BaseWindow* w) { w->VariableSelectionsChanged(); });
    SetWindowHasUnsavedChanges(1);
}

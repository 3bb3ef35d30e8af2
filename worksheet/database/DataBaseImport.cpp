// Importing worksheet files into the database (the open dialog and files dropped on a
// folder row) and rearranging the tree by dragging rows onto folders.
//
// Only worksheet files of our own format are taken, and never one that some open source or
// user claims (this database's members among them). A file that cannot be taken is skipped
// and the others are still taken.
#include "worksheet/database/BXDataBaseWindow.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/files/FileHeaders.h"
#include "foundation/log/ErrorLog.h"
#include "model/database/BXDataBaseNode.h"
#include "platform/navigation/Navigation.h"

#include <vector>

namespace {
// Only kImported is positive. Zero means the format was refused; the negative values mean a file
// in use, an insertion the tree refused, or a missing root or file.
enum ImportOutcome { kImported = 1, kNotAWorksheet = 0, kInUse = -1, kNotRead = -2 };

void AlertInUse()
{
    AlertTheUserWithThisMessage("The file is already in use by Quorel.",
                                "You cannot work with several copies of the same file.");
}

// Without an application object this answers no, so the callers' second check, against the
// database's own files, is the only one left.
bool InUse(FSSpec* file)
{
    ApplicationCommands* app = TheApplicationCommands();
    char name[] = "";
    return app && app->IsSourceOrDataBaseOrViewerFileAlreadyInUse(name, file);
}
} // namespace

// Every refusal comes before the insertion, so a file that is not taken leaves tree, list and
// unsaved mark as they were.
int BXDataBaseWindow::ImportOneWorksheetFile(FSSpec* file, long folderID)
{
    if (!root || !file) return kNotRead;
    if (!IsThisAnTarnoWS(file)) {
        SendCharMessage("Filetype not supported yet");
        return kNotAWorksheet;
    }
    if (InUse(file) || IsThisFileInUseByYouSoetSnuppa(file)) {
        AlertInUse();
        return kInUse;
    }
    // One number serves as the node's unique ID and as its row in the list, so it has to be drawn
    // before the insertion.
    const long id = TheGlobalApplicationClass ? TheApplicationSharedValues()->GetNewUniqueID() : 0;
    // The top level goes by -1 here, whether the caller passes -1 or the root's own ID. With a
    // root ID of 7, both 7 and -1 give target -1 and later the container kDataBrowserNoItem.
    const long target = folderID == root->GetUniqueID() ? -1 : folderID;
    if (!root->InsertNewWorkSheetAtThisUniqueID(target, file, id)) {
        SendCharMessage(target == -1 ? "Import error ffg" : "Import error 345");
        return kNotRead;
    }
    const DataBrowserItemID row = static_cast<DataBrowserItemID>(id);
    const DataBrowserItemID container = target == -1 ? kDataBrowserNoItem : static_cast<DataBrowserItemID>(target);
    // A closed folder gets no row now; InstallNodesOnBrowsersContainer adds all its children when
    // it is opened, so adding one here too would offer the list the same row twice.
    DataBrowserItemState state = 0;
    const bool shown = container == kDataBrowserNoItem ||
                       (GetDataBrowserItemState(dataBrowser, container, &state) == noErr && (state & kDataBrowserContainerIsOpen));
    // The node is already in the tree at this point, so a failure of the list is logged and the
    // import still counts.
    if (dataBrowser && shown && AddDataBrowserItems(dataBrowser, container, 1, &row, kDataBrowserItemNoProperty) != noErr)
        SendCharMessage("Aditem Failed");
    SetWindowHasUnsavedChanges(1);
    BroadcastStructureChange();
    return kImported;
}

// The result speaks for the dialog, not for the files: noErr comes back even when each chosen file
// was skipped. A cancel that the dialog reports without an error is turned into userCanceledErr.
OSErr BXDataBaseWindow::DoOpenFileToImport()
{
    NavDialogOptions options;
    NavGetDefaultDialogOptions(&options);
    options.preferenceKey = 1;
    options.dialogOptionFlags |= kNavDontAutoTranslate | kNavAllowMultipleFiles;
    NavReplyRecord reply = {};
    OSErr status = NavGetFile(nullptr, &reply, &options, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (status != noErr || !reply.validRecord) {
        // A valid reply owns its selection list and must be disposed of on this early way out as
        // well as at the end.
        if (reply.validRecord) NavDisposeReply(&reply);
        return status != noErr ? status : userCanceledErr;
    }
    long count = 0;
    // A count that cannot be read becomes zero, so the loop is passed over and the reply is still
    // disposed of below.
    if (AECountItems(&reply.selection, &count) != noErr) count = 0;
    // Apple event lists are numbered from 1, hence the inclusive upper bound.
    for (long i = 1; i <= count; ++i) {
        FSSpec file;
        AEKeyword keyword = 0;
        DescType actualType = 0;
        size_t actualSize = 0;
        if (AEGetNthPtr(&reply.selection, i, typeFSS, &keyword, &actualType, &file, sizeof file, &actualSize) != noErr)
            continue;
        FInfo info;
        // The Finder information itself is not used; the call tests whether the file can be
        // reached before the import looks at it.
        if (FSpGetFInfo(&file, &info) != noErr) continue;
        ImportOneWorksheetFile(&file, -1);
    }
    NavDisposeReply(&reply);
    return status;
}

void BXDataBaseWindow::ImportFile()
{
    if (DoOpenFileToImport() != noErr)
        SendCharMessage("File system err");
    else
        SetWindowHasUnsavedChanges(1);
}

void BXDataBaseWindow::HandleExternalFilesDroppedOntoThisNode(BXDataBaseNode* folder, const FSSpec* files, long count)
{
    // Only folders receive files. The root passes as a folder too, and its ID is turned into -1 by
    // ImportOneWorksheetFile.
    if (!folder || folder->TypeOfNode() != kNodeFolder || !files) return;
    for (long i = 0; i < count; ++i) {
        // The checks and the import take a pointer to a changeable FSSpec, so they work on a copy
        // and the caller's array stays untouched.
        FSSpec file = files[i];
        FInfo info;
        if (FSpGetFInfo(&file, &info) != noErr) {
            // One unreadable item does not end the drop: the others are still taken.
            SendCharMessage("Dropped item not readable");
            continue;
        }
        ImportOneWorksheetFile(&file, folder->GetUniqueID());
    }
    SetWindowHasUnsavedChanges(1);
}

// Approval is all or nothing: one file of another format or already in use refuses the whole drop,
// while the receiving side judges file by file. A refusal for use only raises inUseAlertFlag; no
// alert is shown from here.
int BXDataBaseWindow::ApproveExternalDrop(const FSSpec* files, long count)
{
    if (!files || count <= 0) return 0;
    for (long i = 0; i < count; ++i) {
        FSSpec file = files[i];
        if (!IsThisAnTarnoWS(&file)) return 0;
        if (InUse(&file) || IsThisFileInUseByYouSoetSnuppa(&file)) {
            inUseAlertFlag = 1;
            return 0;
        }
    }
    return 1;
}

// The whole selection is approved or none of it. It must hold only folders or only files, and each
// ID must still be found in the tree.
int BXDataBaseWindow::ApproveInternalDrop(const long* ids, long count, BXDataBaseNode* target)
{
    if (!root || !ids || count <= 0 || !target || target->TypeOfNode() != kNodeFolder) return 0;
    int folders = 0, files = 0;
    for (long i = 0; i < count; ++i) {
        BXDataBaseNode* node = root->GetNodeByUniqueID(ids[i]);
        if (!node) return 0;
        // The walk starts at the target itself and goes up to the top. With A holding B and B
        // holding the target C, dragging A meets C, B and then A, and is refused; allowing it
        // would close the tree into a ring.
        if (node->TypeOfNode() == kNodeFolder) {
            // A folder goes neither into itself nor below itself.
            for (BXDataBaseNode* above = target; above; above = above->GetParent())
                if (above == node) return 0;
            ++folders;
        } else {
            // A file that already lies directly in the target has nothing to move to, and it
            // refuses the files dragged with it.
            if (node->GetParent() == target) return 0;
            ++files;
        }
    }
    return folders == 0 || files == 0 ? 1 : 0;
}

// Returns 1 only when each node was moved. A node that fails is left out and the later ones are
// still tried, so 0 can also mean a partly completed move.
int BXDataBaseWindow::ReceiveInternalDrop(const long* ids, long count, BXDataBaseNode* target)
{
    if (!ApproveInternalDrop(ids, count, target)) return 0;
    int all = 1;
    for (long i = 0; i < count; ++i) {
        BXDataBaseNode* node = root->GetNodeByUniqueID(ids[i]);
        BXDataBaseNode* parent = node ? node->GetParent() : nullptr;
        if (!node) {
            SendCharMessage("node null in recive drag");
            all = 0;
            continue;
        }
        if (!parent) {
            SendCharMessage("Parent inull in recieve drag");
            all = 0;
            continue;
        }
        const DataBrowserItemID row = static_cast<DataBrowserItemID>(node->GetUniqueID());
        const DataBrowserItemID from = parent == root ? kDataBrowserNoItem : static_cast<DataBrowserItemID>(parent->GetUniqueID());
        // Detaching does not delete the node. Its ID and address stay the same through the move,
        // so the window's ID look-up remains valid; the saved parent is needed for the way back.
        parent->ForgetChildNode(node);
        if (!target->AddNewChildAndUpdateYourVariableList(node)) {
            // Put back where it was rather than lose it.
            parent->AddNewChild(node);
            all = 0;
            continue;
        }
        // The rows follow only after the target has taken the node, so a refused move leaves the
        // list as it was.
        if (dataBrowser) {
            RemoveDataBrowserItems(dataBrowser, from, 1, &row, kDataBrowserItemNoProperty);
            const DataBrowserItemID to = target == root ? kDataBrowserNoItem : static_cast<DataBrowserItemID>(target->GetUniqueID());
            DataBrowserItemState state = 0;
            if (to == kDataBrowserNoItem ||
                (GetDataBrowserItemState(dataBrowser, to, &state) == noErr && (state & kDataBrowserContainerIsOpen)))
                AddDataBrowserItems(dataBrowser, to, 1, &row, kDataBrowserItemNoProperty);
        }
        // Only the flag is set for each node; MyReceiveRows acts on it once, so five moved rows
        // cause one broadcast and not five.
        treeChanged = 1;
    }
    return all;
}

// ---- the list's drop callbacks ----------------------------------------------------------------------

namespace {
BXDataBaseWindow* WindowOfList(ControlRef browser)
{
    return browser ? reinterpret_cast<BXDataBaseWindow*>(GetControlReference(browser)) : nullptr;
}

// A drop needs a folder row; Command alone allows only the list's target container.
BXDataBaseNode* FolderForDrop(BXDataBaseWindow* w, DataBrowserItemID target, EventModifiers modifiers)
{
    BXDataBaseMainContainer* root = w ? w->GetBXDataBaseMainContainer() : nullptr;
    BXDataBaseNode* node = root && target ? root->GetNodeByUniqueID(static_cast<long>(target)) : nullptr;
    if (!node || node->TypeOfNode() != kNodeFolder) return nullptr;
    // Other modifier bits, such as Caps Lock, are masked away first. Command with Caps Lock
    // therefore counts as Command alone, while Command with Option does not.
    const EventModifiers keys = modifiers & (cmdKey | optionKey | shiftKey | controlKey);
    if (keys == cmdKey && node != root) return nullptr;
    return node;
}

// The folder a drop of rows or files is received in; a drop without one is logged.
BXDataBaseNode* ReceivingFolder(BXDataBaseWindow* w, DataBrowserItemID target)
{
    // Passing no modifiers leaves out the Command rule, which was applied when the drop was
    // accepted.
    BXDataBaseNode* folder = FolderForDrop(w, target, 0);
    if (!folder) SendCharMessage("The reciever not found");
    return folder;
}

std::vector<long> Ids(const DataBrowserItemID* rows, size_t count)
{
    std::vector<long> ids;
    for (size_t i = 0; i < count; ++i) ids.push_back(static_cast<long>(rows[i]));
    return ids;
}
} // namespace

Boolean BXDataBaseWindow::MyAcceptRows(ControlRef browser, DataBrowserItemID target, const DataBrowserItemID* rows,
                                       size_t count, EventModifiers modifiers)
{
    BXDataBaseWindow* w = WindowOfList(browser);
    BXDataBaseNode* folder = FolderForDrop(w, target, modifiers);
    // A missing window also gives no folder, so the window pointer can be used without a test
    // below this line.
    if (!folder) return false;
    const std::vector<long> ids = Ids(rows, count);
    return w->ApproveInternalDrop(ids.data(), static_cast<long>(ids.size()), folder) ? true : false;
}

Boolean BXDataBaseWindow::MyReceiveRows(ControlRef browser, DataBrowserItemID target, const DataBrowserItemID* rows,
                                        size_t count)
{
    BXDataBaseWindow* w = WindowOfList(browser);
    BXDataBaseNode* folder = ReceivingFolder(w, target);
    // The drop is answered as handled even when no folder takes it.
    if (!folder) return true;
    const std::vector<long> ids = Ids(rows, count);
    w->ReceiveInternalDrop(ids.data(), static_cast<long>(ids.size()), folder);
    w->ActOnTheTreeChangedFlag();
    return true;
}

Boolean BXDataBaseWindow::MyAcceptFiles(ControlRef browser, DataBrowserItemID target, const FSSpec* files,
                                        size_t count, EventModifiers modifiers)
{
    BXDataBaseWindow* w = WindowOfList(browser);
    if (!FolderForDrop(w, target, modifiers)) return false;
    return w->ApproveExternalDrop(files, static_cast<long>(count)) ? true : false;
}

Boolean BXDataBaseWindow::MyReceiveFiles(ControlRef browser, DataBrowserItemID target, const FSSpec* files,
                                         size_t count)
{
    BXDataBaseWindow* w = WindowOfList(browser);
    BXDataBaseNode* folder = ReceivingFolder(w, target);
    if (!folder) return true;
    // No call to ActOnTheTreeChangedFlag is needed here, since each imported file marks the window
    // and broadcasts by itself.
    w->HandleExternalFilesDroppedOntoThisNode(folder, files, static_cast<long>(count));
    return true;
}

// A node's file and alias, the data a worksheet-file node lends to the worksheet of its
// window, importing worksheet files and writing members back to them.
#include "app/application/ApplicationCommands.h"
#include "foundation/aliases/AliasRecord.h"
#include "foundation/aliases/Aliases.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/files/FileHeaders.h"
#include "foundation/files/FileNameText.h"
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "model/database/BXDataBaseNode.h"
#include "model/worksheet/DataSheet.h"
#include "platform/core/Memory.h"
#include "platform/files/Files.h"

#include <cstring>
#include <new>

// Connects file nodes to their worksheet files, from import to writing back. Import creates a node
// under a folder, records an alias and a file object, reads the file and merges its variable names
// into the folders above. Membership checks resolve the alias anew instead of trusting the stored
// file spec. While a worksheet is open the node lends it its file object, lists and handles, and
// the methods that report or give back keep the node's pointers current. Saving lends the same
// data to a short-lived sheet that writes to a temporary file, and skips members whose window is
// open.
int BXDataBaseNode::BuildFileObject(char* fileName, FSSpec* file)
{
    if (!fileName || !file) return 0;
    delete fileObject;
    // Cleared at once, so that a failure below leaves a null pointer and not one to the deleted
    // object.
    fileObject = nullptr;
    // The spec is recorded even if no file object can be made. hasFile therefore does not imply a
    // file object, and code that needs both must test both.
    fileSpec = *file;
    hasFile = 1;
    int ok = 0;
    fileObject = new (std::nothrow) FileObject(fileName, file->vRefNum, file->parID, &ok);
    if (fileObject && !ok) {
        delete fileObject;
        fileObject = nullptr;
    }
    return fileObject ? 1 : 0;
}

// Returns the address of the node's own field, so it is good for as long as the node lives, and
// changes made through it change the node.
FSSpec* BXDataBaseNode::GetDatabaseFFSpec()
{
    if (!hasFile) {
        SendCharMessage("Dont hav FFSPEC");
        return nullptr;
    }
    return &fileSpec;
}

// A null file is logged and leaves the earlier spec in place.
void BXDataBaseMainContainer::TakeACopyOfTheFSSpec(FSSpec* file)
{
    if (!file) {
        SendCharMessage("@ &&**917");
        return;
    }
    fileSpec = *file;
    hasFile = 1;
}

// When isOpen is 0 the window argument is ignored and the link is cleared, so a closed node does
// not refer to a window.
void BXDataBaseNode::SetAsOpenedInAWorksheetWindow(int isOpen, void* window)
{
    opened = isOpen;
    worksheetWindow = isOpen ? static_cast<BaseWindow*>(window) : nullptr;
}

// The lent worksheet replaced its list and freed the old one: the node refers to the new.
void BXDataBaseNode::TheVariableListHasBeenDeletedAndChangedToThisItHasJustBeenReorderd(SearchableBxNamedObjectList* list)
{
    variableList = list;
}

// Nothing is freed here: whoever calls must already have deleted the old object list, or it would
// be lost.
void BXDataBaseNode::TheObjectListHasBeenDeletedAndChangedToThis(SearchableBxNamedObjectList* list)
{
    objectList = list;
}

// Takes back the file object lent to a window. If it is the same object it is kept; if it differs,
// the node deletes its own and adopts the new one, so a null file leaves the node without one. A
// null spec keeps the stored spec.
void BXDataBaseNode::GiveBackOwnershipForAllDataPassedWhenWasOpened(FileObject* file, FSSpec* spec)
{
    if (file != fileObject) {
        delete fileObject;
        fileObject = file;
    }
    if (spec) {
        fileSpec = *spec;
        hasFile = 1;
    }
}

// The same rule for the two handles: an unchanged handle is kept, a different one replaces the
// old, which is disposed of. Passing null therefore discards what the node had.
void BXDataBaseNode::GiveBackOwnershipForAllDataPassedWhenWasOpened2(char** handedPageFormat, char** handedNotebook)
{
    Handle page = reinterpret_cast<Handle>(handedPageFormat);
    Handle note = reinterpret_cast<Handle>(handedNotebook);
    if (page != pageFormat) {
        if (pageFormat) DisposeHandle(pageFormat);
        pageFormat = page;
    }
    if (note != notebook) {
        if (notebook) DisposeHandle(notebook);
        notebook = note;
    }
}

// AreAllFilesInTheDatabaseUnique passes this window along as the one to leave out when it looks
// for other users of a file.
void BXDataBaseMainContainer::SetOwnerBaseWindow(void* window)
{
    // The window's proxy icon has no counterpart on this platform: the window is recorded.
    ownerWindow = static_cast<BaseWindow*>(window);
}

// ---- aliases ------------------------------------------------------------------------------------------

OSErr BXDataBaseNode::ResolveWorksheetAlias(FSSpec* database, AliasRecord** aliasRecord, FSSpec* found,
                                            Boolean* searched)
{
    // A member is a worksheet of the current type or of the older one; the user may
    // locate either.
    static const OSType kWorksheetTypes[] = {'BQWS', 'BXSS'};
    // The last argument is the number of entries in kWorksheetTypes and has to change with the
    // array.
    return ResolveAliasTryHard(database, aliasRecord, found, searched, "<FileFormat>BX_WS", kWorksheetTypes, 2);
}

// Works in two ways. Without an alias it needs a target and records it; with one it accepts no
// target, resolves the present alias and makes a new record for the file found, relative to
// fromFile. Any failure leaves the existing alias as it was.
int BXDataBaseNode::MakeAlias(FSSpec* fromFile, FSSpec* target)
{
    AliasHandle fresh = nullptr;
    if (alias) {
        if (target) {
            SendCharMessage("@ 2cannot hav it both ways");
            return 0;
        }
        FSSpec found;
        Boolean searched = false;
        if (ResolveWorksheetAlias(fromFile, alias, &found, &searched) != noErr) {
            SendCharMessage("@ cannot hav it both ways");
            return 0;
        }
        OSErr err = QuorelNewAlias(fromFile, &found, &fresh);
        if (err != noErr || !fresh) {
            SendCharMessage("@ 89988j0gggy8mm", static_cast<long>(err));
            return 0;
        }
        // The old record goes only once the new one exists.
        DisposeHandle(reinterpret_cast<Handle>(alias));
        alias = fresh;
        return 1;
    }
    if (!target) {
        SendCharMessage("@ no alias and no target");
        return 0;
    }
    OSErr err = QuorelNewAlias(fromFile, target, &fresh);
    if (err != noErr || !fresh) {
        SendCharMessage("@ 888j0gggy8mm", static_cast<long>(err));
        return 0;
    }
    alias = fresh;
    return 1;
}

// ---- adding worksheet files --------------------------------------------------------------------------

int BXDataBaseNode::InitializeDataNodeFromFile(FSSpec* database, FSSpec* worksheet)
{
    // The parent is needed because the variable names are announced to it. The database may be
    // null, as it is when the root has no file of its own.
    if (!parent || !worksheet) return 0;
    // With a target given, MakeAlias fails if the node already has an alias, so this method is
    // meant for a node that has not been set up before.
    if (!MakeAlias(database, worksheet)) return 0;
    // The name is a Pascal string: a length byte of at most 255, then the characters. With the
    // terminator added, 256 bytes always suffice. A length of 4 followed by data becomes the C
    // string "data".
    char leaf[256];
    std::memcpy(leaf, worksheet->name + 1, worksheet->name[0]);
    leaf[worksheet->name[0]] = 0;
    ChangeName(leaf);
    if (!BuildFileObject(leaf, worksheet)) return 0;
    // A failure from here leaves the alias and file object in the node, whose destructor releases
    // them.
    if (!InitialRead()) return 0;
    for (int32_t i = 0; i < static_cast<int32_t>(GetNumVariables()); ++i) {
        char* variable = variableList->GetPointerToTextAbsolutePos(i);
        if (!variable || !variable[0]) {
            SendCharMessage("vana Nil 4@#");
            continue;
        }
        // Express inserts skip the lookup for each name; the single cleanup after the loop then
        // removes the duplicates from the parent up to the root.
        parent->DaddyMyVariableListHasExpandedExpress(this, variable);
    }
    parent->DaddyMyVariableListHasExpandedExpressCleanup(parent);
    return 1;
}

// A target of -1 means the root. If the target is a worksheet file, the new node goes into the
// folder that contains it, beside that file. On success the tree owns the new node; on each
// failure after its creation it is deleted here.
int BXDataBaseMainContainer::InsertNewWorkSheetAtThisUniqueID(long target, FSSpec* file, long newID)
{
    if (!file) return 0;
    BXDataBaseNode* folder = target == -1 ? this : GetNodeByUniqueID(target);
    if (!folder) return 0;
    if (folder->TypeOfNode() == kNodeWorksheetFile) {
        BXDataBaseNode* above = folder->GetParent();
        if (!above) {
            SendCharMessage("BG 481");
            return 0;
        }
        if (above->TypeOfNode() == kNodeWorksheetFile) {
            SendCharMessage("BG 4812");
            return 0;
        }
        folder = above;
    }
    char nodeName[511];
    // If the conversion fails, the raw name bytes are used. They number at most 255, so they fit
    // the buffer with their terminator.
    if (!FillInFileNameAsUTF8(file, nodeName, sizeof nodeName)) {
        std::memcpy(nodeName, file->name + 1, file->name[0]);
        nodeName[file->name[0]] = 0;
    }
    int ok = 0;
    auto* node = new (std::nothrow) BXDataBaseNode(nodeName, folder, &ok, newID);
    if (!node || !ok) {
        // Covers both failures, since deleting a null pointer does nothing.
        delete node;
        return 0;
    }
    if (!folder->AddNewChild(node)) {
        delete node;
        return 0;
    }
    node->SetNodeType(kNodeWorksheetFile);
    if (node->InitializeDataNodeFromFile(hasFile ? &fileSpec : nullptr, file)) return 1;
    // The node must leave the folder's list before it is deleted, or the folder would keep a
    // pointer to it and delete it again in its own destructor.
    folder->ForgetChildNode(node);
    AlertTheUserWithThisMessage("Quorel was unable to read the following file:", nodeName);
    delete node;
    return 0;
}

// ---- membership -------------------------------------------------------------------------------------

int BXDataBaseNode::IsThisYourFile(FSSpec* database, FSSpec* candidate)
{
    if (!alias) {
        SendCharMessage("@Alis not there 23");
        return 0;
    }
    // The candidate is compared with the file the alias leads to now, not with the stored
    // fileSpec. An alias that cannot be resolved counts as no match.
    FSSpec found;
    Boolean searched = false;
    if (ResolveWorksheetAlias(database, alias, &found, &searched) != noErr) return 0;
    return AreTheFilesTheSame(candidate, &found) ? 1 : 0;
}

// Searches depth first and stops at the first match, so later aliases are not resolved once the
// file has been found.
int BXDataBaseNode::IsThisFilePartOfYourDataBasePresentAnyWhere(FSSpec* database, FSSpec* candidate)
{
    for (long i = 0; i < GetNumberOfChildNodes(); ++i) {
        BXDataBaseNode* c = GetChildNodeNumber(i);
        if (!c) continue;
        if (c->TypeOfNode() == kNodeWorksheetFile && c->IsThisYourFile(database, candidate)) return 1;
        if (c->TypeOfNode() == kNodeFolder && c->IsThisFilePartOfYourDataBasePresentAnyWhere(database, candidate))
            return 1;
    }
    return 0;
}

// A container without a file passes null as the starting point for resolving the aliases.
int BXDataBaseMainContainer::IsThisFilePartOfYourDataBase(FSSpec* candidate)
{
    return IsThisFilePartOfYourDataBasePresentAnyWhere(hasFile ? &fileSpec : nullptr, candidate);
}

// Returns 1 when an open source other than the given window uses this member's file. A missing
// alias, a failed resolve and a missing application object give 0, just like a file nobody else
// uses.
int BXDataBaseNode::CheckIfYourFileIsPresentAnywhereElse(FSSpec* database, void* window)
{
    if (!alias) {
        SendCharMessage("@Alis not there 23");
        return 0;
    }
    FSSpec found;
    Boolean searched = false;
    if (ResolveWorksheetAlias(database, alias, &found, &searched) != noErr) {
        SendCharMessage("@Unable to resolve alias in: CheckIfYourFileIsPresentAnywhereElse");
        return 0;
    }
    ApplicationCommands* app = TheApplicationCommands();
    return app && app->AreAnyOpenSourceUsingThisFileExceptMe(static_cast<BaseWindow*>(window), &found) ? 1 : 0;
}

// The sense is the reverse of CheckIfYourFileIsPresentAnywhereElse: 1 means no member was found in
// use elsewhere, and an empty folder gives 1. The first shared file ends the search.
int BXDataBaseNode::HaveAllFilesInTheDatabaseUniqueSource(FSSpec* database, void* window)
{
    for (long i = 0; i < GetNumberOfChildNodes(); ++i) {
        BXDataBaseNode* c = GetChildNodeNumber(i);
        if (!c) continue;
        if (c->TypeOfNode() == kNodeWorksheetFile && c->CheckIfYourFileIsPresentAnywhereElse(database, window)) return 0;
        if (c->TypeOfNode() == kNodeFolder && !c->HaveAllFilesInTheDatabaseUniqueSource(database, window)) return 0;
    }
    return 1;
}

int BXDataBaseMainContainer::AreAllFilesInTheDatabaseUnique()
{
    return HaveAllFilesInTheDatabaseUniqueSource(hasFile ? &fileSpec : nullptr, ownerWindow);
}

// ---- writing members back ----------------------------------------------------------------------------

int BXDataBaseNode::SaveYourSelfIfNotOpenInWorksheet()
{
    // The result says whether the member needs no further attention, not whether something was
    // written: an open member and one without data both return 1.
    if (nodeType != kNodeWorksheetFile) return 0;
    if (opened) return 1;   // its window writes it
    if (!hasFile || !fileObject) return 0;
    // A member that could not be read holds nothing of its file: the file stays as it is.
    if (!variableList && !objectList) return 1;
    // The record borrows the node's two handles along with its colour and marker settings. They
    // remain the node's property, so the record's contents are not disposed of here.
    ComRecordBetweenWindowAndData state;
    InitComRecord(&state);
    state.pageFormat = pageFormat;
    state.infoText = notebook;
    state.colorIndex = colorNumber;
    state.markerNumber = markerNumber;
    state.markerSize = markerSize;
    // Declared outside the callback so that it can be tested together with the error code at the
    // end; saving counts as successful only if both agree.
    int written = 0;
    OSErr err = SafeReplaceFile(fileSpec.path, [&](int refNum) {
        // The sheet writes through a file object on the temporary file. While it lives,
        // that object stands in the node's place, so what the sheet hands back is the
        // object the node lent; the node's own object comes back afterwards.
        FileObject* own = fileObject;
        auto* temporary = new (std::nothrow) FileObject(refNum);
        // Returns before the node's pointer has been changed, so there is nothing to restore.
        if (!temporary) return 0;
        fileObject = temporary;
        int ok = 0;
        {
            // The inner block ends the sheet's life before the node's own file object is put back
            // and the temporary one deleted. A sheet living longer would outlast the file object
            // it was given.
            BXDataSheet sheet(name, variableList, objectList, fileObject, &fileSpec, &ok);
            if (!ok) {
                SendCharMessage("@ **33@@");
            } else {
                // The sheet works on the node's own lists, so it has to know the node in order to
                // report a list that it replaces.
                sheet.ThisIsTheDataNodeWhichYouMustReportChangesTo(this);
                written = sheet.SaveVersion2_0(&state) == 1 ? 1 : 0;
            }
        }
        fileObject = own;
        delete temporary;
        return written;
    });
    return err == noErr && written ? 1 : 0;
}

// Walks the whole subtree and asks each worksheet file to save itself. One failure makes the
// result 0, and later successes do not raise it again.
int BXDataBaseNode::SaveAllDirtyDataBaseNodes()
{
    int result = 1;
    for (long i = 0; i < GetNumberOfChildNodes(); ++i) {
        BXDataBaseNode* c = GetChildNodeNumber(i);
        if (!c) continue;
        if (c->TypeOfNode() == kNodeWorksheetFile) {
            // Every member is tried: one that cannot be written does not keep the others
            // from their files.
            if (!c->SaveYourSelfIfNotOpenInWorksheet()) {
                SendCharMessage("Member not saved: ", c->GetPointerToName());
                result = 0;
            }
        } else if (c->TypeOfNode() == kNodeFolder) {
            if (!c->SaveAllDirtyDataBaseNodes()) result = 0;
        }
    }
    return result;
}

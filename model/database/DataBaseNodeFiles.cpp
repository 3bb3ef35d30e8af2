// A node's file, and the data a worksheet-file node lends to the worksheet of its window.
#include "foundation/collections/NamedObjectList.h"
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "model/database/BXDataBaseNode.h"
#include "platform/core/Memory.h"

#include <new>

int BXDataBaseNode::BuildFileObject(char* fileName, FSSpec* file)
{
    if (!fileName || !file) return 0;
    delete fileObject;
    fileObject = nullptr;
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

FSSpec* BXDataBaseNode::GetDatabaseFFSpec()
{
    if (!hasFile) {
        SendCharMessage("Dont hav FFSPEC");
        return nullptr;
    }
    return &fileSpec;
}

void BXDataBaseMainContainer::TakeACopyOfTheFSSpec(FSSpec* file)
{
    if (!file) {
        SendCharMessage("@ &&**917");
        return;
    }
    fileSpec = *file;
    hasFile = 1;
}

void BXDataBaseNode::SetAsOpenedInAWorksheetWindow(int isOpen, void* window)
{
    opened = isOpen;
    worksheetWindow = isOpen ? static_cast<BXTableWindow*>(window) : nullptr;
}

// The lent worksheet replaced its list and freed the old one: the node refers to the new.
void BXDataBaseNode::TheVariableListHasBeenDeletedAndChangedToThisItHasJustBeenReorderd(SearchableBxNamedObjectList* list)
{
    variableList = list;
}

void BXDataBaseNode::TheObjectListHasBeenDeletedAndChangedToThis(SearchableBxNamedObjectList* list)
{
    objectList = list;
}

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

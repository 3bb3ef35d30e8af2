// The application's recent-files requests, handed to the manager it owns.
#include "app/application/ApplicationCommands.h"
#include "app/recent/RecentFilesManagement.h"

// Passes recent-files requests to the single manager held in TheRecentFilesManagement, which the
// start call creates and the kill call deletes. While that pointer is null, menu choices answer 1
// (no file to open), the query answers 0, and recording and saving do nothing.
int ApplicationMenus::AreThereAnyRecentFilesNotAlreadyInUse(int)
{
    return TheRecentFilesManagement ? 1 : 0;
}

void ApplicationCommands::UpdateRecentStateOnFiles()
{
    if (TheRecentFilesManagement) TheRecentFilesManagement->SaveAllRecentFiles();
}

int ApplicationCommands::InterpretMenuSelectionAllTypes(int item, FSSpec* file)
{
    return TheRecentFilesManagement ? TheRecentFilesManagement->InterpretMenuSelectionAllTypes(item, file) : 1;
}

int ApplicationCommands::InterpretMenuSelectionViewersOnly(int item, FSSpec* file)
{
    return TheRecentFilesManagement ? TheRecentFilesManagement->InterpretMenuSelectionViewersOnly(item, file) : 1;
}

void ApplicationCommands::FileOpenedOrSavedAsOrSaved(FSSpec* file, int kind, int)
{
    if (TheRecentFilesManagement) TheRecentFilesManagement->FileOpenedOrSavedAsOrSaved(file, kind, 0);
}

void ApplicationCommands::KillRecentFilesManagement()
{
    delete TheRecentFilesManagement;
    // Later calls test this pointer, so it must not keep the deleted object's address.
    TheRecentFilesManagement = nullptr;
}

void ApplicationCommands::StartRecentFilesManagement(DialogRef progress, uint32_t timeOutTicks)
{
    // A second start replaces the manager; delete accepts null, so a first start needs no check.
    delete TheRecentFilesManagement;
    TheRecentFilesManagement = new RecentFilesManagement(progress, timeOutTicks);
    TheRecentFilesManagement->DidTimeoutHappen();
}

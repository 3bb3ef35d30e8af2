#pragma once
// The registry of data sources (worksheet and database windows, each with its one-member
// data view) and of the windows that use their data (viewers, data manipulators), owned by
// the application object. From it the application routes the numbered change messages,
// builds pipelines and the data views of new users, refuses to open a file twice, saves
// all windows at once, keeps the window items of the Windows menu with their marks, and
// tells whether a remembered window pointer still belongs to a living window.
//
// The registry never creates or deletes windows or data views. Lookups compare window and
// view pointers in registration order; a window is asked anything only after it was found
// in a list, so a pointer to a window that is gone is never followed.
#include "model/registry/PrimaryVirtualDataItem.h"
#include "model/registry/SourceUserMessage.h"
#include "platform/windows/WindowTypes.h"

#include <cstdint>

struct FSSpec;
class BXPipeline;

class BXPrimaryVirtualDataItemList {
public:
    BXPrimaryVirtualDataItemList();
    ~BXPrimaryVirtualDataItemList();
    BXPrimaryVirtualDataItemList(const BXPrimaryVirtualDataItemList&) = delete;
    BXPrimaryVirtualDataItemList& operator=(const BXPrimaryVirtualDataItemList&) = delete;

    // ---- registration (non-zero on success)
    // A source window with its data view; both must be new to the registry.
    int AddAsRegistrant(BaseWindow* source, BXVirtualDataBase* view);
    int RemoveRegistrant(BaseWindow* source, BXVirtualDataBase* view);
    // A user is listed under every source whose worksheet or database its view holds.
    int RegistrerUser(BaseWindow* user, BXVirtualDataBase* view);
    int UnRegistrerUser(BaseWindow* user);

    // ---- the registered sources and their users
    long GetNumberOfRegistrants();
    long Howmany() { return GetNumberOfRegistrants(); }
    // Answers the number of items (nothing else reads a selection of sources).
    long GetNumberOfSelectedRegistrants() { return GetNumberOfRegistrants(); }
    BaseWindow* GetRegistrant(long index);
    BXPrimaryVirtualDataItem* GetItem(long index);
    WindowRef GetWindowPointerOfFirstAvailableRegistrantAssumeNonAtFront();
    // The first user of the first item with this view that overlaps the view; null when none.
    BaseWindow* GetFirstUserForRegistrantDataBase(BXVirtualDataBase* view);
    // The first source listing the user: its title, its window.
    char* GetPointerToWindowTitleOfRegistrantForThisUser(BaseWindow* user);
    BaseWindow* GetPointerToBaseWindowRegistrantForThisUser(BaseWindow* user);
    int IsThisUserStillAlive(BaseWindow* window);
    int IsThisRegistrantStillAlive(BaseWindow* window);

    // ---- files
    // 1 when a registered window or one of its users holds the file (the name is not read);
    // the window `except`, when given, is not asked.
    int IsSourceOrDataBaseOrViewerFileAlreadyInUse(char* name, FSSpec* file, BaseWindow* except = nullptr);
    int AreAnyOpenWorksheetsUsingAFileWhichIamUsing(BaseWindow* window);
    int AreAnyOpenDatabaseOtherthanMeUsingThisFile(BaseWindow* window, FSSpec* file);
    // The registered windows with unsaved changes, a user once for each of its sources.
    int AreThereAnyUnsavedChanges();
    // Saves every listed window that has a file, then asks Save As of the others, each in
    // front, and brings back the window that was in front.
    void DoSaveAllSavableOpenWindows();

    // ---- the Windows menu: its window items follow this list's order
    int32_t DoesItExistInTheMenuStuffReturnAbsolutePos(BaseWindow* window);   // -1 when absent
    int AddWindowToWindowMenu(BaseWindow* window);
    int RemoveWindowFromWindowMenu(BaseWindow* window);
    // A renamed window moves to the end of the window items.
    void SignalMainTypeWindowHasNewName(BaseWindow* window);
    void SignalMainTypeWindowUnsavedChanges(BaseWindow* window, int changes);
    void SignalMainTypeWindowCollapseState(BaseWindow* window, int collapsed);
    void AMainTypeWindowHasBeenActivated(BaseWindow* window);
    void AMainTypeWindowHasBeenDeactivated(BaseWindow* window);
    // Sets counts[0..5] to the listed windows of type 2, 3, 1, 7, 9 and 10 and answers the
    // number of listed windows; 0, counts untouched, without a list.
    int ReturnWindowCategoryList(long* counts);
    void BlockCollapseButtonOnAllUncollapsedMainWindows(int block);
    void MoveRegisteredWindowToFront(int index);
    // Expands every window, brings each listed window forward in order and selects the last.
    void MoveAllRegisteredWindowsToFront();
    // Collapse or expand the listed windows of a type; 255: all but the front one.
    void MinimizeAllWindowsOfType(int type);
    void BringToFrontAllWindowsOfType(int type);
    // When every viewer is collapsed, the application hears of the last one.
    void DoRequiredCheckForWindowDockState();

    // ---- change messages
    void MessageFromSourceToUser(SourceUserMessage message, BaseWindow* source, void* data);
    void MessageFromUserToSource(SourceUserMessage message, BaseWindow* user, void* data);
    void MessageFromUserToUser(SourceUserMessage message, BaseWindow* user, void* data);
    void VariableSelectionsChangedByViewer(BaseWindow* viewer, BXVirtualDataBase* view);
    void ObjectPropertiesChangedByViewer(BaseWindow* viewer, BXVirtualDataBase* view, int redrawSources);
    void ObjectPropertiesChangedByTableOrDataBaseWind(BXVirtualDataBase* view);
    void InvalidateAllWindows();

    // ---- pipelines (new objects owned by the caller; null on failure)
    // The chosen sources in order and the users already working on exactly those sources.
    BXPipeline* BuildPipeline(BaseWindow** windows, long count);
    // A user's pipeline cloned, or a one-source pipeline for a source window.
    BXPipeline* BuildPipeline(BaseWindow* window, int unused);
    // The pipeline's sources and the users the registry lists exactly under those sources.
    BXPipeline* BuildPipelineWithAllUsersFromRegListOnly(BXPipeline* pipeline);
    // The distinct users whose pipelines hold the same sources as this one.
    long CountEqualUserSourcePipelines(BXPipeline* pipeline);

private:
    // Each user, once, in item order and user order; `except` left out.
    template <class Visit> void ForEachDistinctUser(BaseWindow* except, Visit visit);
    // Each source listing the viewer and each of their other users, once, in item order.
    template <class Source, class User>
    void ForEachNeighbourOf(BaseWindow* viewer, Source visitSource, User visitUser);
    // The window's position in the Windows-menu list when its mark can be set; -1 after
    // logging otherwise.
    int32_t MarkablePosition(BaseWindow* window, const char* notListed);
    // Takes a deleted user out of every list by pointer.
    void ForgetUserWithoutAsking(BaseWindow* user);

    SearchableBxNamedObjectList* items = nullptr;   // BXPrimaryVirtualDataItem, by source title
    SearchableBxNamedObjectList* menu = nullptr;    // windows, by title, in Windows-menu order
    short unsavedMark;
};

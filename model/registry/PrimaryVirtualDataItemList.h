#pragma once
// The registry of data sources (worksheet and database windows) and their users (viewers,
// data manipulators), owned by the application object. Only what the application's
// start-up and close-down need exists so far; registration and the change messages join
// this class when the registry itself is built.
struct FSSpec;
class BaseWindow;
class BXVirtualDataBase;
struct OpaqueWindowPtr;
enum SourceUserMessage : int;

class BXPrimaryVirtualDataItemList {
public:
    BXPrimaryVirtualDataItemList();
    ~BXPrimaryVirtualDataItemList();
    BXPrimaryVirtualDataItemList(const BXPrimaryVirtualDataItemList&) = delete;
    BXPrimaryVirtualDataItemList& operator=(const BXPrimaryVirtualDataItemList&) = delete;

    // The number of registered source windows; 0 while nothing can register.
    long GetNumberOfRegistrants();

    // ---- registration of sources (worksheet and database windows) and users (viewers,
    // data manipulators): non-zero on success
    int AddAsRegistrant(BaseWindow* source, BXVirtualDataBase* view);
    int RemoveRegistrant(BaseWindow* source, BXVirtualDataBase* view);
    int RegistrerUser(BaseWindow* user, BXVirtualDataBase* view);
    int UnRegistrerUser(BaseWindow* user);
    int AddWindowToWindowMenu(BaseWindow* window);
    int RemoveWindowFromWindowMenu(BaseWindow* window);
    void BlockCollapseButtonOnAllUncollapsedMainWindows(int block);
    // ---- notices of the document windows
    void SignalMainTypeWindowHasNewName(BaseWindow* window);
    void SignalMainTypeWindowUnsavedChanges(BaseWindow* window, int changes);
    void SignalMainTypeWindowCollapseState(BaseWindow* window, int collapsed);
    void AMainTypeWindowHasBeenActivated(BaseWindow* window);
    void AMainTypeWindowHasBeenDeactivated(BaseWindow* window);
    // The number of registered windows (sources and users) with unsaved changes.
    int AreThereAnyUnsavedChanges();
    long GetNumberOfSelectedRegistrants();
    // The first user window of a source's data view; null when none.
    BaseWindow* GetFirstUserForRegistrantDataBase(BXVirtualDataBase* view);
    // ---- the numbered messages between sources and users, and the change notices
    void MessageFromSourceToUser(SourceUserMessage message, BaseWindow* source, void* data);
    void MessageFromUserToSource(SourceUserMessage message, BaseWindow* user, void* data);
    void MessageFromUserToUser(SourceUserMessage message, BaseWindow* user, void* data);
    void ObjectPropertiesChangedByViewer(BaseWindow* viewer, BXVirtualDataBase* view, int redrawSources);
    void VariableSelectionsChangedByViewer(BaseWindow* viewer, BXVirtualDataBase* view);
    void ObjectPropertiesChangedByTableOrDataBaseWind(BXVirtualDataBase* view);
    void InvalidateAllWindows();

    // ---- Windows-menu list
    // Adds to counts[0..5] the windows of the Windows-menu list of type 2, 3, 1, 7, 9 and 10
    // and answers the number of windows in that list; 0, counts untouched, without a list.
    int ReturnWindowCategoryList(long* counts);

    // ---- commands and documents: the Windows-menu commands and the file-in-use test
    // 1 when a registered window or one of its users holds the file (the name is not read).
    int IsSourceOrDataBaseOrViewerFileAlreadyInUse(char* name, FSSpec* file);
    // Selects the registered window at that position of the window items.
    void MoveRegisteredWindowToFront(int index);
    // Expands every window, brings each registered window to the front in order and
    // selects the last.
    void MoveAllRegisteredWindowsToFront();
    // Collapse or expand the registered windows of a type; 255: all but the front one.
    void MinimizeAllWindowsOfType(int type);
    void BringToFrontAllWindowsOfType(int type);
    // The platform window of the first registrant, in registration order, that has one;
    // null when there is none.
    OpaqueWindowPtr* GetWindowPointerOfFirstAvailableRegistrantAssumeNonAtFront();
};

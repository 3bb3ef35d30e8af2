// The registry before registration exists: it is made and destroyed and is always empty.
#include "model/registry/PrimaryVirtualDataItemList.h"

#include "foundation/log/ErrorLog.h"
#include "model/registry/StubCalls.h"

// Stands in for the registry with fixed answers: the methods ignore their arguments, keep no
// window or database, and report nothing registered. Most log their name on the first call,
// through a static flag of their own handed to LogRegistryStubOnce, so repeated calls do not fill
// the log. Two answers can be set from outside, the unsaved count and the first registrant's
// window; they are shared by all registry objects and last until set again. Several methods are
// also defined in RegistryWindowsMenu.cpp, so one program can link only one of the two.
BXPrimaryVirtualDataItemList::BXPrimaryVirtualDataItemList()
{
    // Static, so a second registry made in the same run logs nothing.
    static int logged = 0;
    if (!logged) {
        logged = 1;
        SendCharMessage("stub: BXPrimaryVirtualDataItemList registers nothing yet");
    }
}

BXPrimaryVirtualDataItemList::~BXPrimaryVirtualDataItemList() = default;

// A loop bounded by this count ends before its first round, so GetItem is not reached. It logs
// nothing, unlike most of the others here.
long BXPrimaryVirtualDataItemList::GetNumberOfRegistrants()
{
    return 0;
}

// ---- commands and documents: with nothing registered, no file is in use and the
// Windows-menu commands find no window.
#include "app/application/GlobalApplicationClass.h"

namespace {
// The flag belongs to the caller and is set here on the first call. Each method needs its own:
// with a shared one, the first method called would silence the rest.
void LogRegistryStubOnce(int* logged, const char* name)
{
    if (*logged) return;
    *logged = 1;
    SendCharMessage("stub: ", name);
}
} // namespace

// 0 means not in use, whatever name or file is asked about.
int BXPrimaryVirtualDataItemList::IsSourceOrDataBaseOrViewerFileAlreadyInUse(char*, FSSpec*)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "IsSourceOrDataBaseOrViewerFileAlreadyInUse");
    return 0;
}

// The index is not looked at, so one out of range is as harmless as in the real method.
void BXPrimaryVirtualDataItemList::MoveRegisteredWindowToFront(int)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "MoveRegisteredWindowToFront");
}

void BXPrimaryVirtualDataItemList::MoveAllRegisteredWindowsToFront()
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "MoveAllRegisteredWindowsToFront");
}

void BXPrimaryVirtualDataItemList::MinimizeAllWindowsOfType(int)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "MinimizeAllWindowsOfType");
}

void BXPrimaryVirtualDataItemList::BringToFrontAllWindowsOfType(int)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "BringToFrontAllWindowsOfType");
}

// A method of the application class, not of the registry, kept here because a source list would
// come from registered sources. No list is made.
int GlobalApplicationClass::CreateSourceListForNewUser(char*, int)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "CreateSourceListForNewUser");
    return 0;
}

// ---- menus: with nothing registered the Windows-menu list is empty.
int BXPrimaryVirtualDataItemList::ReturnWindowCategoryList(long*)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "ReturnWindowCategoryList");
    // The caller's counts are left unwritten, so they hold whatever the caller put there; the real
    // method clears all six once it has a list.
    return 0;
}

// ---- registration and the change messages: nothing registers, nothing is unsaved (unless
// a test says otherwise), and the messages reach nobody.
namespace {
// Kept outside the class so that a test can set it before a registry exists. It outlives each
// registry, so a test that sets it should put 0 back for the next one.
int TheUnsavedAnswer = 0;
}

void SetRegistryStubUnsavedChanges(int count) { TheUnsavedAnswer = count; }

// Neither pointer is kept, so there is nothing for RemoveRegistrant to undo.
int BXPrimaryVirtualDataItemList::AddAsRegistrant(BaseWindow*, BXVirtualDataBase*)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "AddAsRegistrant");
    return 0;
}

int BXPrimaryVirtualDataItemList::RemoveRegistrant(BaseWindow*, BXVirtualDataBase*)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "RemoveRegistrant");
    return 0;
}

int BXPrimaryVirtualDataItemList::RegistrerUser(BaseWindow*, BXVirtualDataBase*)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "RegistrerUser");
    return 0;
}

int BXPrimaryVirtualDataItemList::UnRegistrerUser(BaseWindow*)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "UnRegistrerUser");
    return 0;
}

// Must be 1, the real method's success: a window takes 0 as a failed registration, and its making
// fails on that answer.
int BXPrimaryVirtualDataItemList::AddWindowToWindowMenu(BaseWindow*)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "AddWindowToWindowMenu");
    return 1;
}

// Answers 1 although nothing was listed, to match the 1 from AddWindowToWindowMenu. The real
// method answers 0 for a window it does not find.
int BXPrimaryVirtualDataItemList::RemoveWindowFromWindowMenu(BaseWindow*)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "RemoveWindowFromWindowMenu");
    return 1;
}

void BXPrimaryVirtualDataItemList::BlockCollapseButtonOnAllUncollapsedMainWindows(int)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "BlockCollapseButtonOnAllUncollapsedMainWindows");
}

// No item exists to be made again, so neither the name nor a mark is read from the window.
void BXPrimaryVirtualDataItemList::SignalMainTypeWindowHasNewName(BaseWindow*)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "SignalMainTypeWindowHasNewName");
}

void BXPrimaryVirtualDataItemList::SignalMainTypeWindowUnsavedChanges(BaseWindow*, int)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "SignalMainTypeWindowUnsavedChanges");
}

void BXPrimaryVirtualDataItemList::SignalMainTypeWindowCollapseState(BaseWindow*, int)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "SignalMainTypeWindowCollapseState");
}

// The window is not touched, so null is accepted here and in the other window signals of this
// file.
void BXPrimaryVirtualDataItemList::AMainTypeWindowHasBeenActivated(BaseWindow*)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "AMainTypeWindowHasBeenActivated");
}

void BXPrimaryVirtualDataItemList::AMainTypeWindowHasBeenDeactivated(BaseWindow*)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "AMainTypeWindowHasBeenDeactivated");
}

// Gives the count last passed to SetRegistryStubUnsavedChanges, as it stands; the first call is
// logged whatever the count.
int BXPrimaryVirtualDataItemList::AreThereAnyUnsavedChanges()
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "AreThereAnyUnsavedChanges");
    return TheUnsavedAnswer;
}

long BXPrimaryVirtualDataItemList::GetNumberOfSelectedRegistrants()
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "GetNumberOfSelectedRegistrants");
    return 0;
}

// Null for every database, so a caller has to be ready for a database without users.
BaseWindow* BXPrimaryVirtualDataItemList::GetFirstUserForRegistrantDataBase(BXVirtualDataBase*)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "GetFirstUserForRegistrantDataBase");
    return nullptr;
}

// The untyped pointer is not read. What it points to depends on the message, as with
// kSourceNewXVariable, where it is the variable's name.
void BXPrimaryVirtualDataItemList::MessageFromSourceToUser(SourceUserMessage, BaseWindow*, void*)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "MessageFromSourceToUser");
}

void BXPrimaryVirtualDataItemList::MessageFromUserToSource(SourceUserMessage, BaseWindow*, void*)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "MessageFromUserToSource");
}

void BXPrimaryVirtualDataItemList::MessageFromUserToUser(SourceUserMessage, BaseWindow*, void*)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "MessageFromUserToUser");
}

void BXPrimaryVirtualDataItemList::ObjectPropertiesChangedByViewer(BaseWindow*, BXVirtualDataBase*, int)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "ObjectPropertiesChangedByViewer");
}

void BXPrimaryVirtualDataItemList::VariableSelectionsChangedByViewer(BaseWindow*, BXVirtualDataBase*)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "VariableSelectionsChangedByViewer");
}

void BXPrimaryVirtualDataItemList::ObjectPropertiesChangedByTableOrDataBaseWind(BXVirtualDataBase*)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "ObjectPropertiesChangedByTableOrDataBaseWind");
}

// No window is redrawn, since the registry knows of none.
void BXPrimaryVirtualDataItemList::InvalidateAllWindows()
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "InvalidateAllWindows");
}

namespace {
// Borrowed: it is stored and handed out here, not disposed of.
OpaqueWindowPtr* TheFirstRegistrantWindow = nullptr;
}

// The window stays the caller's. Set null again before disposing of it, or the getter below goes
// on answering with a dead pointer.
void SetRegistryStubFirstRegistrantWindow(OpaqueWindowPtr* window) { TheFirstRegistrantWindow = window; }

// Returns the stored window as it is, without looking at where it stands in the window order; null
// until one is set.
OpaqueWindowPtr* BXPrimaryVirtualDataItemList::GetWindowPointerOfFirstAvailableRegistrantAssumeNonAtFront()
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "GetWindowPointerOfFirstAvailableRegistrantAssumeNonAtFront");
    return TheFirstRegistrantWindow;
}

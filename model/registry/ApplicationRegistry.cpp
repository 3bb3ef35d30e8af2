// The application object's services over the registry: the alive checks, the files in
// use, Save All, the candidate sources of a new user, the matching of saved source names
// to open windows and the data views of new users. The windows that use these views are
// made in app/registry.
#include "app/application/ApplicationCommands.h"

#include "app/main/Startup.h"
#include "app/window/BaseWindow.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "model/registry/PrimaryVirtualDataItemList.h"
#include "model/view/DataView.h"
#include "model/view/Pipeline.h"
#include "platform/windows/Windows.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

// ---- alive checks and files ------------------------------------------------------------------------

int ApplicationCommands::IsThisUserStillAlive(BaseWindow* window)
{
    // Without a registry no window can be registered, so the answer is 0.
    return ThePrimaryList ? ThePrimaryList->IsThisUserStillAlive(window) : 0;
}

int ApplicationCommands::IsThisRegistrantStillAlive(BaseWindow* window)
{
    // Unlike the user check above, a missing registry is logged here before the window is reported
    // as not alive.
    if (!ThePrimaryList) {
        SendCharMessage("Primlist null sd");
        return 0;
    }
    return ThePrimaryList->IsThisRegistrantStillAlive(window);
}

int ApplicationCommands::IsSourceOrDataBaseOrViewerFileAlreadyInUse(FSRef* file)
{
    if (!file) return 0;
    FSSpec spec{};
    // A reference that cannot be turned into a file specification counts as not in use, the same
    // answer as for a null reference.
    if (FSRefMakeFSSpec(file, &spec) != noErr) return 0;
    char name[1] = {0};
    return IsSourceOrDataBaseOrViewerFileAlreadyInUse(name, &spec);
}

int ApplicationCommands::AreAnyOpenSourceUsingThisFileExceptMe(BaseWindow* window, FSSpec* file)
{
    if (!ThePrimaryList || ThePrimaryList->GetNumberOfRegistrants() == 0) return 0;
    // The worksheet check works from the window's own files and is not given the file; only the
    // database check gets it. The second runs only if the first finds nothing, and the result is
    // brought down to 1 or 0.
    return ThePrimaryList->AreAnyOpenWorksheetsUsingAFileWhichIamUsing(window) ||
                   ThePrimaryList->AreAnyOpenDatabaseOtherthanMeUsingThisFile(window, file)
               ? 1
               : 0;
}

void ApplicationCommands::DoSaveAllSavableOpenWindows()
{
    if (ThePrimaryList) ThePrimaryList->DoSaveAllSavableOpenWindows();
}

BXPipeline* ApplicationCommands::BuildPipelineWithAllUsersFromRegListOnly(BXPipeline* pipeline)
{
    // Without a registry the result is null and the caller's pipeline is left as it was.
    return ThePrimaryList ? ThePrimaryList->BuildPipelineWithAllUsersFromRegListOnly(pipeline) : nullptr;
}

// ---- candidate sources -------------------------------------------------------------------------------

namespace {
bool HoldsData(BaseWindow* source, long minimumObjects)
{
    // Both counts start below any threshold, so a source that fills in neither is taken as holding
    // no data.
    long objects = -1, variables = -1;
    source->GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(&objects, &variables);
    return objects >= minimumObjects && variables >= 1;
}
} // namespace

int ApplicationMenus::AreThereAnyLegalSourcesForCreatingAUser()
{
    if (!ThePrimaryList) return 0;
    // Stops at the first source that qualifies; an empty registry entry is logged and skipped and
    // does not end the search.
    for (long i = 0; i < ThePrimaryList->GetNumberOfRegistrants(); ++i) {
        BaseWindow* source = ThePrimaryList->GetRegistrant(i);
        if (!source) {
            SendCharMessage("@ 23rt 67");
            continue;
        }
        // Two objects, not one: the menus offer a new user only where a chart can show
        // more than a point.
        if (HoldsData(source, 2)) return 1;
    }
    return 0;
}

// Lists the registered sources with at least one object and one variable. The caller deletes the
// list; the windows in it are only borrowed.
VoidPointerStack* ApplicationCommands::CreateSourceListForNewUser()
{
    if (!ThePrimaryList) return nullptr;
    auto* list = new (std::nothrow) VoidPointerStack();
    if (!list) return nullptr;
    for (long i = 0; i < ThePrimaryList->GetNumberOfRegistrants(); ++i) {
        BaseWindow* source = ThePrimaryList->GetRegistrant(i);
        if (!source) {
            SendCharMessage("Could not get reg when build list for us");
            continue;
        }
        // One object is enough here, while the menu check above asks for two, so a source with a
        // single object is listed although it would not by itself enable the menus. A failed push
        // gives up the whole list, so that callers never get one with sources silently left out.
        if (HoldsData(source, 1) && !list->Push(source)) {
            SendCharMessage("push fail 2322");
            delete list;
            return nullptr;
        }
    }
    // An empty list is turned into null, so callers have one case to test and a list they do get
    // holds at least one source.
    if (list->Howmany() == 0) {
        delete list;
        return nullptr;
    }
    return list;
}

BaseWindow** ApplicationCommands::CreateBaseWindowSourceListForNewUser(long* count)
{
    // Set before anything can fail, so each null return leaves the count at 0.
    if (count) *count = 0;
    // The list is needed only while its pointers are copied and is freed on every way out. The
    // array goes to the caller, who releases it with delete[] but does not own the windows.
    std::unique_ptr<VoidPointerStack> sources(CreateSourceListForNewUser());
    if (!sources) return nullptr;
    const int32_t n = sources->Howmany();
    auto* windows = new (std::nothrow) BaseWindow*[static_cast<size_t>(n)];
    if (!windows) return nullptr;
    for (int32_t i = 0; i < n; ++i) windows[i] = static_cast<BaseWindow*>(sources->GetItem(i));
    if (count) *count = n;
    return windows;
}

BaseWindow** ApplicationCommands::CreateWindowListWhichMacthThisNameList(SearchableBxNamedObjectList* list,
                                                                             long* count)
{
    if (!ThePrimaryList || !count) return nullptr;
    *count = 0;
    if (!list || list->Howmany() == 0) return nullptr;
    // The array has one place per saved name, and this is also the limit on how many matches are
    // stored.
    const int32_t room = list->Howmany();
    auto* windows = new (std::nothrow) BaseWindow*[static_cast<size_t>(room)];
    if (!windows) return nullptr;
    // Files are used for matching only if each entry carries one. A single entry without a file
    // switches the whole list to matching by window title, so the two ways are never mixed.
    bool byFile = true;
    for (int32_t e = 0; e < room && byFile; ++e) byFile = list->GetPointerToDataAbsolutePos(e) != nullptr;
    long found = 0;
    for (long i = 0; i < ThePrimaryList->GetNumberOfRegistrants() && found < room; ++i) {
        BaseWindow* source = ThePrimaryList->GetRegistrant(i);
        // A missing registrant abandons the search here, where the source lists above skip it; the
        // count is still 0 at this point.
        if (!source) {
            delete[] windows;
            return nullptr;
        }
        if (byFile) {
            // A source is stored once for each entry whose file it uses, so it can appear more
            // than once. The test on found inside this loop is what keeps such repeats within the
            // array: two sources that both match two entries make four matches for two places.
            for (int32_t e = 0; e < room && found < room; ++e)
                if (source->IsThisFileInUseByYouSoetSnuppa(static_cast<FSSpec*>(list->GetPointerToDataAbsolutePos(e))))
                    windows[found++] = source;
        } else if (list->DoesItExist(source->GetPointerToWindowTitle()) >= 0) {
            windows[found++] = source;
        }
    }
    *count = found;
    // If nothing matched, the result is still an array, with a count of 0, and the caller must
    // release it.
    return windows;
}

// ---- data views of new users -------------------------------------------------------------------------

namespace {
// Appends "(number-k) " to the name, k counting the users already on the same sources.
void AppendUserNumber(char* name, size_t size, long number, long sameSources)
{
    char part[64];
    // Number 7 with two users already on the same sources gives "(7-3) ".
    std::snprintf(part, sizeof part, "(%ld-%ld) ", number, 1 + sameSources);
    // The name must already be a terminated string, since the text is added at its end. A full
    // name is left alone.
    const size_t used = std::strlen(name);
    if (used + 1 < size) CopyTextWithinSize(name + used, size - used, part);
}

void AppendText(char* name, size_t size, const char* text)
{
    const size_t used = std::strlen(name);
    if (text && used + 1 < size) CopyTextWithinSize(name + used, size - used, text);
}

// Inserts the window's view's worksheets, then its databases, without ownership.
bool InsertMembersOf(BaseWindow* window, BXVirtualDataBase* into, const char* sheetMissing, const char* sheetFailed,
                     const char* baseMissing, const char* baseFailed)
{
    // A failure part of the way through leaves the members inserted so far in the target view, so
    // callers discard that view when this returns false.
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    if (!view) {
        SendCharMessage("Window doesnt have a virtual database");
        return false;
    }
    int sheets = 0, databases = 0;
    view->GetNumberOfSheetsAndDatabases(&sheets, &databases);
    for (int s = 0; s < sheets; ++s) {
        BXDataSheet* sheet = view->GetDataSheet(s);
        if (!sheet) {
            SendCharMessage(sheetMissing);
            return false;
        }
        if (!into->InsertDataSheet(sheet, 0)) {
            SendCharMessage(sheetFailed);
            return false;
        }
    }
    for (int d = 0; d < databases; ++d) {
        BXDataBaseMainContainer* database = view->GetDatabase(d);
        if (!database) {
            SendCharMessage(baseMissing);
            return false;
        }
        if (!into->InsertDataBase(database, 0)) {
            SendCharMessage(baseFailed);
            return false;
        }
    }
    return true;
}
} // namespace

// The pending title: the name so far followed by the source window's own title.
static CFStringRef MakePendingTitle(const char* nameSoFar, BaseWindow* source)
{
    CFStringRef windowTitle = nullptr;
    // The window's own title is preferred; if there is no window or the copy fails, the stored
    // title text is converted instead.
    if (source->GetWindowPtr() && CopyWindowTitleAsCFString(source->GetWindowPtr(), &windowTitle) != noErr)
        windowTitle = nullptr;
    if (!windowTitle) windowTitle = CFStringCreateWithCString(nullptr, source->GetPointerToWindowTitle(), kCFStringEncodingUTF8);
    if (!windowTitle) return nullptr;
    CFStringRef title = CreateConcatenatedFromCstringAndStringRef(nameSoFar, windowTitle);
    // Both ways of getting the window title hand over a reference, which is released once the
    // joined string exists. The joined string belongs to the caller.
    CFRelease(windowTitle);
    return title;
}

// Every new view starts with the previous pending title released and the next running
// number taken; false without a registry.
bool ApplicationCommands::StartANewUserView(long* number)
{
    if (!ThePrimaryList) {
        SendCharMessage("ThePrimaryList NULL");
        return false;
    }
    // Releasing comes first because the view being built may store a new pending title in the same
    // place, and the old reference would then be lost.
    KillTheWindowTitleForAUserWithOneSourceWithExistingFile();
    *number = GetViewerUniqueID();
    return true;
}

// An empty view for the pipeline; null, with the pipeline deleted, when either is missing.
static BXVirtualDataBase* NewViewForPipeline(BXPipeline* pipeline)
{
    if (!pipeline) {
        SendCharMessage("Pipeline crea err");
        return nullptr;
    }
    auto* view = new (std::nothrow) BXVirtualDataBase();
    if (!view) {
        SendCharMessage("newdb crea err");
        // The pipeline is deleted here so that callers can simply return when they get null.
        delete pipeline;
    }
    return view;
}

// Builds one view over the members of all the given windows and completes the new user's name. The
// name must come in terminated, in a buffer of kNewUserNameSize.
BXVirtualDataBase* ApplicationCommands::GetAppropriateVirtualDataBaseForUser(BaseWindow** windows, long count,
                                                                                 char* name)
{
    long number = 0;
    if (!StartANewUserView(&number)) return nullptr;
    BXPipeline* pipeline = ThePrimaryList->BuildPipeline(windows, count);
    BXVirtualDataBase* view = NewViewForPipeline(pipeline);
    if (!view) return nullptr;
    for (long i = 0; i < count; ++i) {
        if (!InsertMembersOf(windows[i], view, "Sheet returned NULL", "Could not insert sheet", "db returned NULL",
                             "Could not insert db")) {
            // Until the pipeline is inserted at the end, it and the view are separate objects and
            // each failure has to delete both.
            delete pipeline;
            delete view;
            return nullptr;
        }
    }
    AppendUserNumber(name, kNewUserNameSize, number, ThePrimaryList->CountEqualUserSourcePipelines(pipeline));
    if (count == 1) {
        // The pending title is made before the window title is added to the name. In the other
        // order the title would appear twice in it.
        TheWindowTitleForAUserWithOneSourceWithExistingFile = MakePendingTitle(name, windows[0]);
        AppendText(name, kNewUserNameSize, windows[0]->GetPointerToWindowTitle());
    }
    if (view->BuildTheVariableList() == -1) {
        SendCharMessage("Numvar ret -1 i create viewer");
        delete pipeline;
        delete view;
        return nullptr;
    }
    // Done last, because the failure paths above delete the pipeline and the view separately and
    // rely on the view not holding it yet.
    view->InsertPipeline(pipeline);
    return view;
}

// The same for a single window, which may be a source or itself a user whose sources the new user
// is to share.
BXVirtualDataBase* ApplicationCommands::GetAppropriateVirtualDataBaseForUser(BaseWindow* window, char* name)
{
    long number = 0;
    // The view is started before the window is tested, so a null window still uses up a running
    // number and releases the previous pending title.
    if (!StartANewUserView(&number) || !window) return nullptr;
    BXPipeline* pipeline = ThePrimaryList->BuildPipeline(window, 0);
    BXVirtualDataBase* view = NewViewForPipeline(pipeline);
    if (!view) return nullptr;
    // Captures by reference and deletes both objects, so it may be called only before the pipeline
    // is inserted into the view.
    auto fail = [&]() -> BXVirtualDataBase* {
        delete pipeline;
        delete view;
        return nullptr;
    };
    const int type = window->GetWindowType();
    const bool user = IsUserWindowType(type);
    if (!user && !IsSourceWindowType(type)) {
        SendCharMessage("Meaningless window type");
        return fail();
    }
    if (!InsertMembersOf(window, view, "Sheet returned NULL", "Could not insert sheet", "dbase returned NULL",
                         "Could not insert dbase"))
        return fail();
    AppendUserNumber(name, kNewUserNameSize, number, ThePrimaryList->CountEqualUserSourcePipelines(pipeline));
    int sheets = 0, databases = 0;
    view->GetNumberOfSheetsAndDatabases(&sheets, &databases);
    // The title is added only when the view rests on a single worksheet or database, since
    // otherwise no one source could name it.
    if (sheets + databases == 1) {
        // A user window is traced back to the source it is registered under, so the new name
        // carries the source's title and not that of the other user.
        BaseWindow* source = user ? ThePrimaryList->GetPointerToBaseWindowRegistrantForThisUser(window) : window;
        char* title = source ? source->GetPointerToWindowTitle() : nullptr;
        if (!title) {
            SendCharMessage("Cazy wind na");
            return fail();
        }
        TheWindowTitleForAUserWithOneSourceWithExistingFile = MakePendingTitle(name, source);
        AppendText(name, kNewUserNameSize, title);
    }
    if (view->BuildTheVariableList() == -1) {
        SendCharMessage("Numvar ret -1 i create viewer");
        // The pending title may have been made just above and would otherwise outlive the view it
        // was meant for.
        KillTheWindowTitleForAUserWithOneSourceWithExistingFile();
        return fail();
    }
    view->InsertPipeline(pipeline);
    return view;
}

// Registration of sources and users, the Windows menu with its marks, the files in use,
// unsaved changes, Save All, the alive checks and the removal of a source.
#include "app/registry/tests/RegistryFixture.h"

#include "app/documents/Documents.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

#include <fstream>

using registrytest::TakeJournal;

// The registry refuses a source when its window or its view is already listed, when the view spans
// several sources' sheets, or when the window is of a user kind. Each refusal answers 0 and must
// leave the count of registrants and the menu as they were.
TEST_F(RegistryTest, ASourceRegistersOnceWithItsWindowAndItsView)
{
    RegisteredWindow* a = Sheet("A.qws");
    EXPECT_EQ(a->registered, 1);
    // Empties the log, so the search below sees just what the two refused calls wrote.
    TakeLog();
    // The same window again, and another window over the same view.
    EXPECT_EQ(registry->AddAsRegistrant(a, a->view), 0);
    // This window lives on the stack and is not given to Keep. The registry must hold no pointer
    // to it after the refusal, since it is gone when the test ends.
    RegisteredWindow other(2, "Other");
    EXPECT_EQ(registry->AddAsRegistrant(&other, a->view), 0);
    EXPECT_NE(TakeLog().find("Bug not unique"), std::string::npos);
    EXPECT_EQ(registry->GetNumberOfRegistrants(), 1);
    EXPECT_EQ(WindowItems(), "A.qws");
    // A view of several members is not a source's.
    RegisteredWindow* b = Sheet("B.qws");
    RegisteredWindow mix(2, "Mix");
    BXVirtualDataBase view;
    view.InsertDataSheet(a->view->GetDataSheet(0), 0);
    view.InsertDataSheet(b->view->GetDataSheet(0), 0);
    EXPECT_EQ(app->RegisterVirtualDataBase(&mix, &view), 0);
    EXPECT_NE(TakeLog().find("mix attempted added as primary virtual database"), std::string::npos);
    // Users are not sources, nor sources users.
    RegisteredWindow viewer(1, "Viewer");
    EXPECT_EQ(registry->AddAsRegistrant(&viewer, &view), 0);
    // The view shares a sheet with both registered sources, so the 0 cannot come from a lack of
    // overlap. It is b being a worksheet window that rules it out as a user.
    EXPECT_EQ(registry->RegistrerUser(b, &view), 0);
    EXPECT_EQ(registry->GetNumberOfRegistrants(), 2);
}

// A user is held once in the list of each source whose sheets its view shares, but has a single
// item in the menu. One call to UnRegistrerUser must therefore clear several lists and that one
// item.
TEST_F(RegistryTest, AUserIsListedUnderEverySourceItSharesAndLeavesAllAtOnce)
{
    RegisteredWindow* a = Sheet("A.qws");
    RegisteredWindow* b = Base("B.db");
    RegisteredWindow* c = Sheet("C.qws");
    RegisteredWindow* viewer = User(1, "Viewer(1-1)", {a, b});
    ASSERT_EQ(viewer->registered, 1);
    EXPECT_EQ(registry->GetItem(0)->GetNumUsers(), 1);
    EXPECT_EQ(registry->GetItem(1)->GetNumUsers(), 1);
    EXPECT_EQ(registry->GetItem(2)->GetNumUsers(), 0);
    EXPECT_EQ(WindowItems(), "A.qws;B.db;C.qws;Viewer(1-1)");
    // Registering again refreshes the name and adds nothing.
    viewer->SetWindowTitle("Viewer renamed");
    EXPECT_EQ(registry->RegistrerUser(viewer, viewer->view), 1);
    EXPECT_EQ(registry->GetItem(0)->GetNumUsers(), 1);
    // The viewer reads both A and B; the lookups by user answer with the source registered first,
    // here A.
    EXPECT_STREQ(registry->GetPointerToWindowTitleOfRegistrantForThisUser(viewer), "A.qws");
    EXPECT_EQ(registry->GetPointerToBaseWindowRegistrantForThisUser(viewer), a);
    EXPECT_EQ(registry->GetFirstUserForRegistrantDataBase(b->view), viewer);
    EXPECT_EQ(registry->GetFirstUserForRegistrantDataBase(c->view), nullptr);

    EXPECT_EQ(registry->UnRegistrerUser(viewer), 1);
    EXPECT_EQ(registry->GetItem(0)->GetNumUsers(), 0);
    EXPECT_EQ(registry->GetItem(1)->GetNumUsers(), 0);
    EXPECT_EQ(WindowItems(), "A.qws;B.db;C.qws");
    // By now the viewer is in no source's list and has no menu item, so a second call finds
    // nothing to undo and answers 0.
    EXPECT_EQ(registry->UnRegistrerUser(viewer), 0);
}

// Registration has two parts, the entry in the registry and the item in the Windows menu, and both
// must succeed or neither may remain. A full menu makes the second part fail.
TEST_F(RegistryTest, ARegistrationWhoseMenuItemCannotBeMadeLeavesNoEntryBehind)
{
    RegisteredWindow* a = Sheet("A.qws");
    // The returned item count is kept so that the menu can be cut back to it later in the test.
    const int items = menutest::FillTheWindowsMenu();   // no window's item fits any more
    RegisteredWindow* b = Sheet("B.qws");
    RegisteredWindow* viewer = User(1, "Viewer(1-1)", {a});
    EXPECT_EQ(b->registered, 0);
    EXPECT_EQ(viewer->registered, 0);
    // A window refused so is deleted without being taken off: nothing may point at it.
    EXPECT_EQ(registry->GetNumberOfRegistrants(), 1);
    // These checks get the address of a window that was refused. An entry left over from the
    // failed attempt would make them answer 1.
    EXPECT_EQ(registry->IsThisRegistrantStillAlive(b), 0);
    EXPECT_EQ(registry->IsThisUserStillAlive(viewer), 0);
    EXPECT_EQ(registry->GetItem(0)->GetNumUsers(), 0);
    // A negative position means that the window has no item; a window that is found gives zero or
    // more.
    EXPECT_LT(registry->DoesItExistInTheMenuStuffReturnAbsolutePos(b), 0);
    EXPECT_LT(registry->DoesItExistInTheMenuStuffReturnAbsolutePos(viewer), 0);
    // With room in the menu again, the same windows register.
    menutest::RestoreTheWindowsMenuTo(items);
    // The retry also proves the cleanup: AddAsRegistrant refuses a window it already lists, so a
    // leftover entry for b would turn this second attempt into a 0.
    EXPECT_EQ(b->Register(), 1);
    EXPECT_EQ(viewer->Register(), 1);
    EXPECT_EQ(registry->GetNumberOfRegistrants(), 2);
    EXPECT_EQ(registry->GetItem(0)->GetNumUsers(), 1);
    EXPECT_EQ(WindowItems(), "A.qws;B.qws;Viewer(1-1)");
}

TEST_F(RegistryTest, WithoutAWindowsMenuARegistrationAnswersItsOwnResult)
{
    // The menus must go before the windows are made, because Sheet and User register their windows
    // at once.
    ResetMenusForTesting();   // a headless run: no menus at all
    RegisteredWindow* a = Sheet("A.qws");
    RegisteredWindow* viewer = User(1, "Viewer(1-1)", {a});
    EXPECT_EQ(a->registered, 1);
    EXPECT_EQ(viewer->registered, 1);
    EXPECT_EQ(registry->GetNumberOfRegistrants(), 1);
    EXPECT_EQ(registry->GetItem(0)->GetNumUsers(), 1);
    // Without a menu the position still comes out as zero or more, so that a missing menu is not
    // taken for a failed registration. Such an answer is then no proof that an item exists.
    EXPECT_GE(registry->DoesItExistInTheMenuStuffReturnAbsolutePos(a), 0);
    // Refusals keep answering 0 there too.
    EXPECT_EQ(registry->AddAsRegistrant(a, a->view), 0);
    EXPECT_EQ(registry->GetNumberOfRegistrants(), 1);
    // The user leaves before its source, the same order the fixture keeps in TearDown.
    EXPECT_EQ(registry->UnRegistrerUser(viewer), 1);
    EXPECT_EQ(app->UnRegisterVirtualDataBase(a, a->view), 1);
    // Both windows were taken off by direct calls and not by their own deletion, so their flags
    // are brought into line by hand before the fixture deletes them.
    a->registered = 0;
    viewer->registered = 0;
    EXPECT_EQ(registry->GetNumberOfRegistrants(), 0);
    menutest::LoadTheFixedMenus();
}

TEST_F(RegistryTest, AUserThatSharesNothingIsNotRegistered)
{
    Sheet("A.qws");
    // A viewer over a worksheet no registered window holds.
    RegisteredWindow* viewer = Keep(RegisteredWindow::User(1, "Viewer", {}, false));
    int ok = 0;
    BXDataSheet lone("Lone", &ok);
    viewer->view->InsertDataSheet(&lone, 0);
    TakeLog();
    // The view has a sheet, but no registered source holds that sheet, so there is no list to
    // enter. The refusal must also leave no menu item, or the menu would name a window the
    // registry does not know.
    EXPECT_EQ(viewer->Register(), 0);
    EXPECT_NE(TakeLog().find("Bug found no match when trying to register user"), std::string::npos);
    EXPECT_EQ(WindowItems(), "A.qws");
    EXPECT_EQ(app->IsThisUserStillAlive(viewer), 0);
}

TEST_F(RegistryTest, TheWindowsMenuFollowsRenamesAndCountsTheKinds)
{
    RegisteredWindow* a = Sheet("A.qws");
    RegisteredWindow* b = Base("B.db");
    Sheet("C.qws");
    User(7, "Manipulator(1-1)", {a});
    RegisteredWindow* viewer = User(1, "Viewer(2-1)", {a, b});
    // A Save As renames the window in front: its item, made again at the end, keeps the
    // check, and a window in the Dock keeps its diamond through a rename.
    registry->AMainTypeWindowHasBeenActivated(a);
    registry->SignalMainTypeWindowCollapseState(viewer, 1);
    a->SetWindowTitle("Renamed.qws");
    app->SignalMainTypeWindowHasNewName(a, nullptr, nullptr);
    EXPECT_EQ(WindowItems(), "B.db;C.qws;Manipulator(1-1);Viewer(2-1);Renamed.qws");
    // The index counts window items from 0. A moved from 0 to the end, which is 4 of five items,
    // and its check went with it.
    EXPECT_EQ(app->GetWindowsMenuItemMark(4), checkMark);
    viewer->SetWindowTitle("Viewer(2-1) renamed");
    app->SignalMainTypeWindowHasNewName(viewer, nullptr, nullptr);
    EXPECT_EQ(WindowItems(), "B.db;C.qws;Manipulator(1-1);Renamed.qws;Viewer(2-1) renamed");
    // Removing the viewer's item at 3 and adding it again at the end moves the renamed sheet from
    // 4 to 3 and puts the viewer at 4. Each mark follows its window, not its position.
    EXPECT_EQ(app->GetWindowsMenuItemMark(3), checkMark);
    EXPECT_EQ(app->GetWindowsMenuItemMark(4), diamondMark);
    EXPECT_EQ(app->GetWindowsMenuItemMark(2), noMark);

    // Filled with -1 so that the zeros expected in the last two places show that the call wrote
    // them.
    long counts[6] = {-1, -1, -1, -1, -1, -1};
    EXPECT_EQ(registry->ReturnWindowCategoryList(counts), 5);
    // Two sheets, one database, one viewer and one manipulator make the 5 returned. The viewer
    // reads two sources, yet is counted once here.
    EXPECT_EQ(std::vector<long>(counts, counts + 6), (std::vector<long>{2, 1, 1, 1, 0, 0}));
    BXPrimaryVirtualDataItemList empty;
    long untouched[6] = {9, 9, 9, 9, 9, 9};
    // With no sources the call answers 0 and leaves the array alone, so a caller must look at the
    // result before reading the counts.
    EXPECT_EQ(empty.ReturnWindowCategoryList(untouched), 0);
    EXPECT_EQ(untouched[0], 9);
}

// An item shows one mark at a time: the check of the front window and the diamond of the Dock both
// outrank the bullet for unsaved changes. The bullet appears when neither of them applies.
TEST_F(RegistryTest, TheUnsavedMarkNeverReplacesACheckOrADiamond)
{
    RegisteredWindow* a = Sheet("A.qws");
    RegisteredWindow* b = Sheet("B.qws");
    registry->AMainTypeWindowHasBeenActivated(a);
    const int first = app->PosOfFirstFileInWindowsMenu();
    // ItemChecked takes the position in the whole menu, while GetWindowsMenuItemMark counts from
    // the first window item, so first and 0 name the same item.
    EXPECT_TRUE(menutest::ItemChecked(131, first));
    EXPECT_EQ(app->GetWindowsMenuItemMark(0), checkMark);
    registry->SignalMainTypeWindowUnsavedChanges(a, 1);
    EXPECT_EQ(app->GetWindowsMenuItemMark(0), checkMark);

    registry->SignalMainTypeWindowUnsavedChanges(b, 1);
    EXPECT_EQ(app->GetWindowsMenuItemMark(1), kMenuBulletMark);
    registry->SignalMainTypeWindowUnsavedChanges(b, 0);
    EXPECT_EQ(app->GetWindowsMenuItemMark(1), noMark);
    registry->SignalMainTypeWindowCollapseState(b, 1);
    EXPECT_EQ(app->GetWindowsMenuItemMark(1), diamondMark);
    registry->SignalMainTypeWindowUnsavedChanges(b, 1);
    EXPECT_EQ(app->GetWindowsMenuItemMark(1), diamondMark);
    // When the diamond goes, the mark to show is taken from the window's own unsaved state, so
    // that state has to be set before the window leaves the Dock.
    b->unsaved = 1;
    registry->SignalMainTypeWindowCollapseState(b, 0);
    EXPECT_EQ(app->GetWindowsMenuItemMark(1), kMenuBulletMark);

    // Leaving the front: an unsaved window keeps its bullet, a saved one loses its check.
    a->unsaved = 1;
    registry->AMainTypeWindowHasBeenDeactivated(a);
    EXPECT_EQ(app->GetWindowsMenuItemMark(0), kMenuBulletMark);
    registry->AMainTypeWindowHasBeenActivated(b);
    // The last signal for b said unsaved, but the window itself now says saved. Losing the check
    // leaves no mark, so the window's state decides and not the earlier signal.
    b->unsaved = 0;
    registry->AMainTypeWindowHasBeenDeactivated(b);
    EXPECT_EQ(app->GetWindowsMenuItemMark(1), noMark);
    // An unlisted window changes nothing.
    RegisteredWindow stranger(2, "Stranger");
    TakeLog();
    registry->SignalMainTypeWindowUnsavedChanges(&stranger, 1);
    EXPECT_NE(TakeLog().find("That wind not here"), std::string::npos);
}

TEST_F(RegistryTest, SaveAllSavesFilesFirstThenAsksSaveAsOfEachOtherInFront)
{
    RegisteredWindow* a = Sheet("A.qws");
    RegisteredWindow* b = Sheet("B.qws");
    RegisteredWindow* c = Sheet("C.qws");
    RegisteredWindow* hidden = Sheet("Hidden.qws");   // no platform window: left alone
    (void)hidden;
    // Having a file decides the path: C is saved straight to it, while A and B have none and must
    // be asked for a name. That puts C first in the journal although it was registered last.
    c->file = Make("C.qws", "x");
    for (RegisteredWindow* w : {a, b, c}) w->GiveAPlatformWindow();
    SelectWindow(b->GetWindowPtr());
    app->DoSaveAllSavableOpenWindows();
    EXPECT_EQ(TakeJournal(), "C.qws:Save;A.qws:SaveAsInFront;B.qws:SaveAsInFront");
    EXPECT_EQ(FrontNonFloatingWindow(), b->GetWindowPtr());
}

TEST_F(RegistryTest, FilesInUseAreFoundWithSourcesAndUsers)
{
    RegisteredWindow* a = Sheet("A.qws");
    RegisteredWindow* db = Base("D.db");
    RegisteredWindow* viewer = User(1, "Viewer", {a});
    a->file = Make("A.qws", "a");
    viewer->file = Make("Chart.qvw", "v");
    db->file = Make("D.db", "d");
    FSSpec spec{};
    char name[] = "";
    for (const char* leaf : {"A.qws", "Chart.qvw", "D.db"}) {
        ASSERT_EQ(FSPathMakeFSSpec(PathOf(leaf).c_str(), &spec), noErr);
        EXPECT_EQ(app->IsSourceOrDataBaseOrViewerFileAlreadyInUse(name, &spec), 1) << leaf;
        FSRef ref{};
        ASSERT_EQ(FSpMakeFSRef(&spec, &ref), noErr);
        EXPECT_EQ(app->IsSourceOrDataBaseOrViewerFileAlreadyInUse(&ref), 1) << leaf;
    }
    // The file exists on disk but no window holds it, so the 0 below means not in use rather than
    // not found.
    Make("Free.qws", "f");
    ASSERT_EQ(FSPathMakeFSSpec(PathOf("Free.qws").c_str(), &spec), noErr);
    EXPECT_EQ(app->IsSourceOrDataBaseOrViewerFileAlreadyInUse(name, &spec), 0);

    // A database learns whether another source holds one of its files.
    RegisteredWindow* other = Base("Other.db");
    ASSERT_EQ(FSPathMakeFSSpec(PathOf("D.db").c_str(), &spec), noErr);
    // The database holds this file itself, but the asker is left out of the search, giving 0. The
    // same question from the other database finds it and gives 1.
    EXPECT_EQ(app->AreAnyOpenSourceUsingThisFileExceptMe(db, &spec), 0);
    EXPECT_EQ(app->AreAnyOpenSourceUsingThisFileExceptMe(other, &spec), 1);
}

TEST_F(RegistryTest, TheOpenerRefusesASecondOpeningOfTheSameFile)
{
    RegisteredWindow* a = Sheet("A.qws");
    a->file = Make("A.qws", "<FileFormat>BX_WS_MAC_2004</FileFormat>");
    FSSpec spec{};
    ASSERT_EQ(FSPathMakeFSSpec(a->file.c_str(), &spec), noErr);
    FInfo info = {};
    info.fdType = 'BQWS';
    // The answer to the alert is set up before the call, so that the opener's refusal does not
    // wait for a user.
    ScriptStandardAlert(1);
    EXPECT_EQ(DoOpenBXFile(&spec, &info), kOpenAlreadyInUse);
    EXPECT_EQ(registry->GetNumberOfRegistrants(), 1);
}

TEST_F(RegistryTest, UnsavedChangesCountAUserOncePerSource)
{
    RegisteredWindow* a = Sheet("A.qws");
    RegisteredWindow* b = Sheet("B.qws");
    RegisteredWindow* viewer = User(1, "Viewer", {a, b});
    EXPECT_EQ(registry->AreThereAnyUnsavedChanges(), 0);
    viewer->unsaved = 1;
    // The sum runs over each source and its list of users, so the viewer counts under A and again
    // under B. With A itself unsaved it becomes 3. Read the result as none or some, not as a
    // number of windows.
    EXPECT_EQ(registry->AreThereAnyUnsavedChanges(), 2);
    a->unsaved = 1;
    EXPECT_EQ(registry->AreThereAnyUnsavedChanges(), 3);
}

TEST_F(RegistryTest, AliveChecksNeverFollowADeletedWindow)
{
    RegisteredWindow* a = Sheet("A.qws");
    RegisteredWindow* viewer = User(1, "Viewer", {a});
    EXPECT_EQ(app->IsThisUserStillAlive(viewer), 1);
    EXPECT_EQ(app->IsThisRegistrantStillAlive(a), 1);
    EXPECT_EQ(app->IsThisUserStillAlive(a), 0);
    EXPECT_EQ(app->IsThisRegistrantStillAlive(viewer), 0);
    // The address is kept as a plain pointer, since the checks must work by comparing it with the
    // listed ones and not by calling the window.
    BaseWindow* remembered = viewer;
    delete viewer;
    // Under the sanitizer any look inside the freed window would be reported.
    EXPECT_EQ(app->IsThisUserStillAlive(remembered), 0);
    remembered = a;
    delete a;
    EXPECT_EQ(app->IsThisRegistrantStillAlive(remembered), 0);
    EXPECT_EQ(registry->GetNumberOfRegistrants(), 0);
    EXPECT_EQ(WindowItems(), "");
}

TEST_F(RegistryTest, RemovingASourceDeletesTheUsersStillReadingIt)
{
    RegisteredWindow* a = Sheet("A.qws");
    RegisteredWindow* b = Sheet("B.qws");
    RegisteredWindow* onA = User(1, "On A", {a});
    RegisteredWindow* onBoth = User(7, "On both", {a, b});
    RegisteredWindow* onB = User(1, "On B", {b});
    TakeLog();
    // Deletes more than A: the registry also deletes the users in A's list, so onA and onBoth are
    // dangling from here on. The gone helper compares the addresses and reads a flag held by the
    // fixture.
    delete a;
    EXPECT_TRUE(gone(onA));
    EXPECT_TRUE(gone(onBoth));
    EXPECT_FALSE(gone(onB));
    EXPECT_NE(TakeLog().find("Real Users exist for requested registrant to delete"), std::string::npos);
    EXPECT_EQ(registry->GetNumberOfRegistrants(), 1);
    // The user of both sources was in B's list too and had to leave it when deleted. The one left
    // is On B.
    EXPECT_EQ(registry->GetItem(0)->GetNumUsers(), 1);
    EXPECT_EQ(WindowItems(), "B.qws;On B");
}

TEST_F(RegistryTest, AQuitWithoutSavingRemovesTheSourceAndLeavesItsUsers)
{
    RegisteredWindow* a = Sheet("A.qws");
    RegisteredWindow* onA = User(1, "On A", {a});
    // With this flag set, removing a source leaves its users standing, where otherwise they would
    // be deleted with it.
    app->SetQuitWithoutSaveInProgress(1);
    delete onA->view;   // the quit deletes every window; the user's view goes first here
    onA->view = nullptr;
    delete a;
    app->SetQuitWithoutSaveInProgress(0);
    EXPECT_FALSE(gone(onA));
    EXPECT_EQ(registry->GetNumberOfRegistrants(), 0);
    EXPECT_EQ(WindowItems(), "On A");
    // With its source gone the user is in no list, but its menu item remains and has to be taken
    // out separately.
    EXPECT_EQ(registry->RemoveWindowFromWindowMenu(onA), 1);
}

// A user whose sources went before it (a quit without saving, a source closed by force)
// still leaves the Windows menu when it goes: the entry left behind pointed at a deleted
// window, which the next adjustment of the menus read.
TEST_F(RegistryTest, AUserLeftWithoutSourcesLeavesTheWindowsMenuWhenItUnregisters)
{
    RegisteredWindow* a = Sheet("A.qws");
    RegisteredWindow* onA = User(1, "On A", {a});
    RegisteredWindow* b = Sheet("B.qws");
    RegisteredWindow* onB = User(1, "On B", {b});
    app->SetQuitWithoutSaveInProgress(1);
    delete onA->view;
    onA->view = nullptr;
    delete onB->view;
    onB->view = nullptr;
    delete a;
    EXPECT_EQ(WindowItems(), "On A;B.qws;On B");
    TakeLog();
    // No source lists this user any more, yet the call answers 1, having removed its menu item.
    EXPECT_EQ(registry->UnRegistrerUser(onA), 1);  // B's list still stands
    EXPECT_EQ(WindowItems(), "B.qws;On B");
    delete b;
    app->SetQuitWithoutSaveInProgress(0);
    EXPECT_EQ(registry->GetNumberOfRegistrants(), 0);
    TakeLog();
    // The menu item goes even though the answer is 0, so the result does not tell whether the menu
    // changed.
    EXPECT_EQ(registry->UnRegistrerUser(onB), 0);  // no source is left to leave
    EXPECT_NE(TakeLog().find("ii67k"), std::string::npos);
    EXPECT_EQ(WindowItems(), "");
    long counts[6] = {};
    EXPECT_EQ(registry->ReturnWindowCategoryList(counts), 0);
}

TEST_F(RegistryTest, WindowsOfAKindAreMinimisedAndBroughtBack)
{
    RegisteredWindow* a = Sheet("A.qws");
    RegisteredWindow* b = Sheet("B.qws");
    RegisteredWindow* viewer = User(1, "Viewer", {a, b});
    for (RegisteredWindow* w : {a, b, viewer}) w->GiveAPlatformWindow();
    registry->MinimizeAllWindowsOfType(2);
    EXPECT_TRUE(IsWindowCollapsed(a->GetWindowPtr()));
    EXPECT_TRUE(IsWindowCollapsed(b->GetWindowPtr()));
    EXPECT_FALSE(IsWindowCollapsed(viewer->GetWindowPtr()));
    registry->BringToFrontAllWindowsOfType(2);
    EXPECT_FALSE(IsWindowCollapsed(a->GetWindowPtr()));
    EXPECT_FALSE(IsWindowCollapsed(b->GetWindowPtr()));

    // 255: all but the front one.
    SelectWindow(b->GetWindowPtr());
    registry->MinimizeAllWindowsOfType(255);
    EXPECT_TRUE(IsWindowCollapsed(a->GetWindowPtr()));
    EXPECT_FALSE(IsWindowCollapsed(b->GetWindowPtr()));
    EXPECT_TRUE(IsWindowCollapsed(viewer->GetWindowPtr()));
    registry->BringToFrontAllWindowsOfType(255);
    EXPECT_FALSE(IsWindowCollapsed(a->GetWindowPtr()));
    EXPECT_FALSE(IsWindowCollapsed(viewer->GetWindowPtr()));

    registry->MinimizeAllWindowsOfType(1);
    EXPECT_TRUE(IsWindowCollapsed(viewer->GetWindowPtr()));
    // Also brings the viewer back from the Dock. It ends up in front of its sources, while index 0
    // below picks the first registered source.
    registry->MoveAllRegisteredWindowsToFront();
    EXPECT_FALSE(IsWindowCollapsed(viewer->GetWindowPtr()));
    EXPECT_EQ(FrontNonFloatingWindow(), viewer->GetWindowPtr());
    registry->MoveRegisteredWindowToFront(0);
    EXPECT_EQ(FrontNonFloatingWindow(), a->GetWindowPtr());
}

TEST_F(RegistryTest, ClosingASourceAsksItsOverlappingUsersFirst)
{
    RegisteredWindow* a = Sheet("A.qws");
    RegisteredWindow* b = Sheet("B.qws");
    RegisteredWindow* agrees = User(1, "Agrees", {a});
    RegisteredWindow* refuses = User(7, "Refuses", {a, b});
    RegisteredWindow* elsewhere = User(1, "Elsewhere", {b});
    agrees->okToClose = 1;
    refuses->okToClose = 0;
    // The users are asked in turn, and one that agrees is closed at once. A later refusal makes
    // the whole answer 0 but does not bring the earlier one back.
    EXPECT_EQ(app->OKToClose(a->view), 0);
    EXPECT_TRUE(gone(agrees));
    EXPECT_FALSE(gone(refuses));
    refuses->okToClose = 1;
    EXPECT_EQ(app->OKToClose(a->view), 1);
    EXPECT_TRUE(gone(refuses));
    EXPECT_FALSE(gone(elsewhere));
    // A is still listed after the 1: the call clears away its users and leaves closing the source
    // to the caller.
    EXPECT_EQ(WindowItems(), "A.qws;B.qws;Elsewhere");
}

TEST_F(RegistryTest, TheApplicationHearsWhenTheLastViewerGoesToTheDock)
{
    RegisteredWindow* a = Sheet("A.qws");
    RegisteredWindow* v1 = User(1, "V1", {a});
    RegisteredWindow* v2 = User(1, "V2", {a});
    for (RegisteredWindow* w : {a, v1, v2}) w->GiveAPlatformWindow();
    TakeLog();
    v1->CollapseTheWindow(1);
    EXPECT_EQ(app->GetWindowsMenuItemMark(1), diamondMark);
    // V2 is still out of the Dock, so the message must not come yet. It comes when V2 follows, and
    // names that last viewer.
    EXPECT_EQ(TakeLog().find("Different Viewer"), std::string::npos);
    v2->CollapseTheWindow(1);
    EXPECT_NE(TakeLog().find("Different Viewer: deactivate without activate !V2"), std::string::npos);
}

// The base window's state: construction over a window record, the look-up of a window's
// object, the saved state, window types and the menus they freeze, titles, and the
// defaults of the table of operations.
#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/BaseWindow.h"
#include "app/window/tests/WindowTestSupport.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "platform/core/Memory.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace window_tests;

// The window resources are a member, so they exist before SetUp runs and go only after TearDown
// has ended, outlasting the application object. Windows declared in a test body are destroyed
// before TearDown, while the application object they report to is still there.
class BaseWindowState : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        // The platform is reset before the application object is made, so no window or log left by
        // an earlier test is seen by it. If the ASSERT fails, GoogleTest skips the test body but
        // still calls TearDown.
        ScratchFolderTest::SetUp();
        ResetPlatformForTest();
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    }
    void TearDown() override
    {
        // The reverse of SetUp: the application object goes first, while the platform state it was
        // made over still stands.
        DisposeTheHeadlessApplicationObject();
        ResetPlatformForTest();
        ScratchFolderTest::TearDown();
    }
    ScopedWindowResources resources;
};

TEST_F(BaseWindowState, AWindowFromItsRecordIsMarkedAsOursAndStartsSaved)
{
    TestDocumentWindow window;
    ASSERT_TRUE(window.WasWindowCreationSuccessful());
    WindowRef ref = window.GetWindowPtr();
    EXPECT_EQ(GetWindowKind(ref), kBaseWindowKind);
    // The platform window carries the address of its object as a bare number. Together with the
    // window kind this is what GetObjectFromWindow goes by to lead from a WindowRef back to its
    // object.
    EXPECT_EQ(GetWRefCon(ref), reinterpret_cast<SRefCon>(&window));
    EXPECT_NE(window.GetPagePort(), nullptr);
    EXPECT_STREQ(window.GetPointerToWindowTitle(), "Not Named");
    EXPECT_EQ(window.GetWindowType(), kWindowTypeNotSet);
    EXPECT_EQ(window.GetWindowModality(), kWindowModalityOrdinary);
    EXPECT_EQ(window.GetTheWindowsMenuID(), -1);
    EXPECT_EQ(window.GetWindowSelection(), -1);
    EXPECT_TRUE(window.OKToCloseTheWindow());

    // The unsaved state is held twice, in the object and as the modified mark of the platform
    // window, and SetWindowHasUnsavedChanges has to keep both in step. OKToCloseTheWindow follows
    // it: false while it is 1, true again once it is 0.
    window.SetWindowHasUnsavedChanges(1);
    EXPECT_TRUE(IsWindowModified(ref));
    EXPECT_FALSE(window.OKToCloseTheWindow());
    EXPECT_EQ(window.AreThereAnyUnsavedChanges(), 1);
    window.SetWindowHasUnsavedChanges(0);
    EXPECT_FALSE(IsWindowModified(ref));
    EXPECT_TRUE(window.OKToCloseTheWindow());

    window.SetWindowTitle("Sheet one");
    EXPECT_STREQ(GetWindowTitleUTF8(ref), "Sheet one");
    EXPECT_STREQ(window.GetPointerToWindowTitle(), "Sheet one");
}

TEST_F(BaseWindowState, AMissingWindowRecordLeavesNoWindow)
{
    // No record goes with this number. A constructor has no return value, so the failure shows
    // only through WasWindowCreationSuccessful and the null window and port, and the destructor
    // must also cope with such an object at the end of the test.
    TestDocumentWindow window(9199);
    EXPECT_FALSE(window.WasWindowCreationSuccessful());
    EXPECT_EQ(window.GetWindowPtr(), nullptr);
    EXPECT_EQ(window.GetPagePort(), nullptr);
}

TEST_F(BaseWindowState, GetObjectFromWindowAnswersOnlyForLiveWindowsMarkedAsOurs)
{
    ApplicationCommands* app = TheApplicationCommands();
    // Made with new so that the test can delete it halfway and go on asking about its window
    // reference.
    auto* window = new TestDocumentWindow;
    WindowRef ref = window->GetWindowPtr();
    BaseWindow* found = nullptr;
    ASSERT_TRUE(app->GetObjectFromWindow(ref, &found));
    EXPECT_EQ(found, window);
    EXPECT_FALSE(app->GetObjectFromWindow(nullptr, &found));

    // Kind and reference constant both count.
    SetWRefCon(ref, 0);
    EXPECT_FALSE(app->GetObjectFromWindow(ref, &found));
    SetWRefCon(ref, reinterpret_cast<SRefCon>(window));
    // The reference constant is right again at this point, so the refusal that follows can come
    // only from the kind.
    SetWindowKind(ref, 8);
    EXPECT_FALSE(app->GetObjectFromWindow(ref, &found));
    SetWindowKind(ref, kBaseWindowKind);
    EXPECT_TRUE(app->GetObjectFromWindow(ref, &found));

    // The dead window is refused until the next window object is made.
    app->LastDeadWindowReference(ref);
    // Kind and reference constant are both restored and the window still exists, so being named as
    // the dead window is enough for a refusal.
    EXPECT_FALSE(app->GetObjectFromWindow(ref, &found));
    {
        // Even a BaseWindow without a platform window clears the dead reference, because its
        // construction does so. The first window, untouched all along, is then found again.
        BaseWindow next;
        EXPECT_EQ(app->GetDeadWindowReference(), nullptr);
    }
    EXPECT_TRUE(app->GetObjectFromWindow(ref, &found));

    // Deleting the object makes its window the dead one and gives nothing for it.
    delete window;
    EXPECT_EQ(app->GetDeadWindowReference(), ref);
    // The pointer still holds the address of the object just deleted. Clearing it first lets the
    // null check below show that a refused look-up hands out no stale address.
    found = nullptr;
    EXPECT_FALSE(app->GetObjectFromWindow(ref, &found));
    EXPECT_EQ(found, nullptr);
    // Making this window clears the dead reference, so the last refusal cannot rest on it: the
    // look-up has to notice by itself that the reference no longer belongs to a live window.
    TestDocumentWindow later;
    EXPECT_EQ(app->GetDeadWindowReference(), nullptr);
    EXPECT_FALSE(app->GetObjectFromWindow(ref, &found));   // the disposed window stays unknown
}

TEST_F(BaseWindowState, WindowTypesCountMovableModalDialogsAndFreezeQuit)
{
    ApplicationCommands* app = TheApplicationCommands();
    // The count belongs to the application, not to a window, and the numbers expected below are
    // absolute, so the test stops here unless it starts from 0.
    ASSERT_EQ(app->GetNumberOfMovableModalDialogsAtFront(), 0);
    {
        BaseWindow dialog;
        // The modality is set before the type throughout this test, so it is already in place when
        // SetWindowType decides whether the window counts.
        dialog.SetWindowModalityCode(kWindowModalityApplicationModal);
        dialog.SetWindowType(kWindowTypeMovableModal);
        EXPECT_EQ(app->GetNumberOfMovableModalDialogsAtFront(), 1);
        EXPECT_TRUE(app->IsQuitMenuDisabled());
        {
            // Same type as the dialog but with sheet modality, so the count stays at 1. It must
            // still be 1 after the sheet is destroyed: a window that was never added may not be
            // subtracted.
            BaseWindow sheet;
            sheet.SetWindowModalityCode(kWindowModalitySheet);
            sheet.SetWindowType(kWindowTypeMovableModal);
            EXPECT_EQ(app->GetNumberOfMovableModalDialogsAtFront(), 1);
        }
        EXPECT_EQ(app->GetNumberOfMovableModalDialogsAtFront(), 1);
    }
    // Destroying the dialog takes the count from 1 back to 0 and frees Quit; no call to release it
    // is needed.
    EXPECT_EQ(app->GetNumberOfMovableModalDialogsAtFront(), 0);
    EXPECT_FALSE(app->IsQuitMenuDisabled());

    // A dialog that becomes another kind of window leaves the count.
    BaseWindow retyped;
    retyped.SetWindowModalityCode(kWindowModalityApplicationModal);
    retyped.SetWindowType(kWindowTypeMovableModal);
    // The second SetWindowType has to undo what the first one did, taking the count from 1 to 0.
    // The object lives to the end of the test, so the later checks on Quit are made with a
    // worksheet window present.
    retyped.SetWindowType(kWindowTypeWorksheet);
    EXPECT_EQ(app->GetNumberOfMovableModalDialogsAtFront(), 0);

    {
        BaseWindow picker;
        // No modality is set here: the picker type freezes Quit by itself, and the destructor
        // lifts the freeze.
        picker.SetWindowType(kWindowTypePicker);
        EXPECT_TRUE(app->IsQuitMenuDisabled());
    }
    EXPECT_FALSE(app->IsQuitMenuDisabled());
    BaseWindow drawer;
    drawer.SetWindowType(kWindowTypeMethodDrawer);
    EXPECT_FALSE(app->IsQuitMenuDisabled());
    EXPECT_EQ(app->GetNumberOfMovableModalDialogsAtFront(), 0);
}

// A window with a document file and a page format of its own.
class FileWindow : public TestDocumentWindow {
public:
    // Zeroed, so the length byte in name[0] is 0, which this class takes to mean that there is no
    // file.
    FSSpec file = {};
    // Returns 1 with the file copied out, or 0 with the caller's record left untouched. Tests
    // switch between the two answers by changing only name[0].
    int FillInYourAssociatedFile(FSSpec* out) override
    {
        if (!file.name[0]) return 0;
        *out = file;
        return 1;
    }
    // These two open members of the base classes to the tests, which could not read them from
    // outside. The handle is returned as it is, not copied, so the caller must not dispose of it.
    Handle PageFormat() { return flattenedPageFormat; }
    int ColourNumber() { return colourNumber; }
};

TEST_F(BaseWindowState, AWindowWithAFileShowsTheFileName)
{
    FileWindow window;
    window.SetWindowTitle("Given text");
    EXPECT_STREQ(window.GetPointerToWindowTitle(), "Given text");
    const char name[] = "Samples 2024.qws";
    // The name is a Pascal string: the length goes in byte 0 and the characters follow without a
    // terminator. Here name[0] becomes 16 and the text fills bytes 1 to 16.
    window.file.name[0] = static_cast<unsigned char>(std::strlen(name));
    std::memcpy(window.file.name + 1, name, std::strlen(name));
    // The same text as before is given, so the changed title can come only from the file, whose
    // name wins over the text passed in.
    window.SetWindowTitle("Given text");
    EXPECT_STREQ(window.GetPointerToWindowTitle(), name);
    EXPECT_STREQ(GetWindowTitleUTF8(window.GetWindowPtr()), name);

    // A title longer than the member keeps a terminated, shortened text.
    window.file.name[0] = 0;
    // The length byte was set to 0 just before, so the window has no file again and this text is
    // really used, although the old letters are still in the record.
    std::string longTitle(700, 'x');
    window.SetWindowTitle(longTitle.c_str());
    // Strictly less, since one byte of the member is needed for the terminator.
    EXPECT_LT(std::strlen(window.GetPointerToWindowTitle()), kWindowTitleSize);
}

TEST_F(BaseWindowState, ATitlePreparedForANewViewerGoesToTheFirstWindowTitledOnly)
{
    CFStringRef prepared = CFStringCreateWithCString(nullptr, "Viewer(1-1) Data.qvi", kCFStringEncodingUTF8);
    TheApplicationCommands()->SetTheWindowTitleForAUserWithOneSourceWithExistingFile(prepared);
    // The test gives up its reference before any window is titled, so the application must have
    // kept a reference or copy of its own for the prepared title to survive.
    CFRelease(prepared);
    FileWindow viewer, palette;
    // Both windows exist before either is titled, so it is this call, not construction, that uses
    // up the prepared title. It replaces the text given here, and the palette then gets exactly
    // its own text.
    viewer.SetWindowTitle("Viewer(1-1) Data");
    palette.SetWindowTitle("Variables & Plot Options");
    EXPECT_STREQ(viewer.GetPointerToWindowTitle(), "Viewer(1-1) Data.qvi");
    EXPECT_STREQ(palette.GetPointerToWindowTitle(), "Variables & Plot Options");
    EXPECT_EQ(TheApplicationCommands()->GetTheWindowTitleForAUserWithOneSourceWithExistingFile(), nullptr);
}

TEST_F(BaseWindowState, TheCommunicationRecordHandsOverItsPageFormatOnlyWhenItHasOne)
{
    FileWindow window;
    ComRecordBetweenWindowAndData record;
    InitComRecord(&record);
    record.colorIndex = 7;
    record.markerNumber = 3;
    record.markerSize = 9;
    window.InsertComRecordBetweenWindowAndDataInWindow(&record);
    // A record fresh from InitComRecord has no page format, yet its colour and marker values are
    // still taken over.
    EXPECT_EQ(window.PageFormat(), nullptr);
    EXPECT_EQ(window.ColourNumber(), 7);
    EXPECT_EQ(window.GetWindowMarkerNum(), 3);
    EXPECT_EQ(window.GetWindowMarkerSize(), 9);

    record.pageFormat = NewHandle(16);
    // Kept aside because the insertion sets the record's own field to null.
    Handle given = record.pageFormat;
    window.InsertComRecordBetweenWindowAndDataInWindow(&record);
    EXPECT_EQ(window.PageFormat(), given);
    EXPECT_EQ(record.pageFormat, nullptr);   // the window owns it now
    record.colorIndex = 2;
    // The record's page format is null by now. That must not wipe out the handle the window
    // already holds, while the colour still changes from 7 to 2.
    window.InsertComRecordBetweenWindowAndDataInWindow(&record);
    EXPECT_EQ(window.PageFormat(), given);
    EXPECT_EQ(window.ColourNumber(), 2);
    // The page format was moved out of the record, so disposing of the contents cannot free the
    // handle that the window owns.
    DisposeComRecordContents(&record);
}

TEST_F(BaseWindowState, DefaultOperationsAnswerTheirNeutralValues)
{
    // This object has no platform window, so the operations below have to answer without one.
    BaseWindow window;
    EXPECT_EQ(window.GetWindowsFileType(), static_cast<OSType>('TEXT'));
    EXPECT_EQ(window.GetThefileTypeToSave(), static_cast<OSType>('BXSS'));
    EXPECT_DOUBLE_EQ(window.GetImageWellScaling(), 1.0);
    EXPECT_EQ(window.AreThereAnyOverlapOfDataSources(nullptr), 1);
    EXPECT_EQ(static_cast<int>(window.GetStatisticsCategory(0)), 41);
    EXPECT_EQ(window.GetCellFont(), 1);
    EXPECT_EQ(window.GetActivePage(), -1);
    EXPECT_EQ(window.GetControlValueForControlType(1, 1), -1);
    EXPECT_DOUBLE_EQ(window.GetFloatControlValueForControlType(1, 1), -1.0);
    // EXPECT_DOUBLE_EQ does not match NaN, so this check relies on UNDEFINED_VALUE being an
    // ordinary number that compares equal to itself.
    EXPECT_DOUBLE_EQ(window.GetDFPControlValueForControl(1), UNDEFINED_VALUE);
    // In Carbon this result tells the event dispatcher that the event was not taken, so it passes
    // to the next handler.
    EXPECT_EQ(window.GetMinimumWindowSize(nullptr), eventNotHandledErr);
    EXPECT_EQ(window.RespondToAppOrWindowModalWindowEvents(nullptr), eventNotHandledErr);
    EXPECT_EQ(window.HandleMenuSelection(130, 1, 0), 0);
    EXPECT_EQ(window.CanWeLetTheDefaultHandlerHandleThisEvent(nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(window.CanVariableFromulaDialogChangeToThisVariable(1, 1), -1);
    EXPECT_FALSE(window.WasWindowCreationSuccessful());
    EXPECT_EQ(window.InsideDrawingArea(Point{5, 5}), 0);   // no port, no drawing area

    BaseWindow* training = &window;
    // Only a non-null marker, like the pointer above it: the address is not that of a list and
    // must not be followed. Both start non-null so that the nulls expected afterwards prove that
    // the call wrote them.
    SearchableBxNamedObjectList* list = reinterpret_cast<SearchableBxNamedObjectList*>(&window);
    window.FillInTheSeparateTrainingWindow(&training, &list);
    EXPECT_EQ(training, nullptr);
    EXPECT_EQ(list, nullptr);

    long counts[4] = {0, 0, 0, 0};
    window.GetTheNumberOfVariablesAndObjects(&counts[0], &counts[1], &counts[2], &counts[3]);
    for (long c : counts) EXPECT_EQ(c, -1);
    window.GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(&counts[0], &counts[1]);
    EXPECT_EQ(counts[0], -1);
    EXPECT_EQ(counts[1], -1);
    double walls[6] = {};
    window.GetActualMinMaxValuesForThreeDSpinWall(&walls[0], &walls[1], &walls[2], &walls[3], &walls[4], &walls[5]);
    for (double w : walls) EXPECT_DOUBLE_EQ(w, UNDEFINED_VALUE);

    char cell[8] = "xxxxxxx";
    // The call takes no size, so the caller must provide room: "N/A" needs four bytes with its
    // terminator.
    window.FillInCStringForTableWindowCell(12, 4, cell);
    EXPECT_STREQ(cell, "N/A");
    char text[8] = "abc";
    window.GetStrControlValueForControl(1, text);
    EXPECT_STREQ(text, "");
    unsigned long flag = 0;
    window.ProvideTheDataBrowserSelectionFlag(1, &flag);
    EXPECT_EQ(flag, 2u);
    double horizontal = 0, vertical = 0;
    window.FillInLiveChartBorders(&horizontal, &vertical);
    EXPECT_DOUBLE_EQ(horizontal, 20);
    EXPECT_DOUBLE_EQ(vertical, 20);
    // Compares addresses, not contents: the window hands out the application's own default
    // property, so a change made through this pointer reaches the application's defaults too.
    EXPECT_EQ(window.GetPointerToViewersTheDefaultSpiderAxisProperty(),
              TheApplicationAxisDefaults()->GetPointerToViewersTheDefaultSpiderAxisProperty());
}

TEST_F(BaseWindowState, CommandsAWindowDoesNotServeAreLogged)
{
    BaseWindow window, other;
    TakeLog();
    window.MessageFromSourceToUser(static_cast<SourceUserMessage>(5), &other, nullptr);
    window.MessageFromUserToSource(static_cast<SourceUserMessage>(5), &other, nullptr);
    EXPECT_EQ(TakeLog().find("@"), std::string::npos);
    // A message whose other window is the receiver itself is the one that gets logged; the two
    // calls above, naming a different window, leave no mark. The search asks for a line holding
    // nothing but the mark.
    window.MessageFromSourceToUser(static_cast<SourceUserMessage>(5), &window, nullptr);
    EXPECT_NE(ReadLog().find("\n@\n"), std::string::npos);

    // Pairs an operation with the text it must log. The calls are made on a plain BaseWindow, so
    // it is the base class's own versions that run.
    struct Case {
        void (BaseWindow::*operation)();
        const char* logged;
    };
    const Case cases[] = {
        {&BaseWindow::DoGeneralPreferences, "@ do g pref 222222222222"},
        {&BaseWindow::DoWorkSheetPreferences, "@ sdsd ghjgh 8678245768 hjkb ff"},
        {&BaseWindow::DoDataBasePreferences, "@ 45445445445467667667676898988988898"},
        {&BaseWindow::DoViewerPreferences, "@ dfgdfgdfg567567567hjhjhjkbnnmbndddfsweeerw223423"},
        {&BaseWindow::DoDataManipulatorPreferences, "@ pfp4869 wugla 5 8 fhke s8gjkqp gkl 2 4 5"},
        {&BaseWindow::DoWindowExport, "@ 098kjhiuy      r r    rrrr  rr r r"},
        {&BaseWindow::DoWindowExportAllPagesAsPDF, "@ 098kjhiuy      r r    rrrr  rr r r"},
        {&BaseWindow::DoWindowImport, "@  eee  ee e eeeeeeee eee  666 4 8   1 2  89  f e"},
        {&BaseWindow::DelayedRedrawMessage, "@ zx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // Empties the log before each operation. The two export operations log the same text, so
        // without this the second would pass on the line left by the first.
        TakeLog();
        (window.*c.operation)();
        EXPECT_NE(ReadLog().find(c.logged), std::string::npos);
    }
}

TEST_F(BaseWindowState, TheModalWhatToDoStateFreezesTheMenusUntilReleased)
{
    TestDocumentWindow window;
    ApplicationCommands* app = TheApplicationCommands();
    window.SetApplicationInModalWhatToDoState();
    EXPECT_TRUE(window.IsInModalWhatToDoState());
    // The state is kept in the window and in the application, which also remembers which window
    // holds it; entering and releasing must change both sides together.
    EXPECT_EQ(app->IsGlobalModalWhatToDoStateActive(), 1);
    EXPECT_EQ(app->GetGlobalModalWhatToDoWindow(), &window);
    EXPECT_TRUE(app->IsQuitMenuDisabled());
    WindowAttributes attributes = 0;
    GetWindowAttributes(window.GetWindowPtr(), &attributes);
    // The close box is taken away while the state lasts, so the user cannot close the window that
    // way before it is released.
    EXPECT_EQ(attributes & kWindowCloseBoxAttribute, 0u);

    window.ReleaseApplicationInModalWhatToDoState();
    EXPECT_FALSE(window.IsInModalWhatToDoState());
    EXPECT_EQ(app->IsGlobalModalWhatToDoStateActive(), 0);
    EXPECT_EQ(app->GetGlobalModalWhatToDoWindow(), nullptr);
    EXPECT_FALSE(app->IsQuitMenuDisabled());
    // Read again because the variable holds only a copy of the attributes as they were before the
    // release.
    GetWindowAttributes(window.GetWindowPtr(), &attributes);
    EXPECT_NE(attributes & kWindowCloseBoxAttribute, 0u);
    EXPECT_TRUE(IsValidWindowPtr(window.GetWindowPtr()));
}

} // namespace

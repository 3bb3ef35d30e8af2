// Window positions and input no window served: application-modal dialogs come back where
// they were closed, sheets never move; the key table of keys a palette passed on, with and
// without a window; a command no window took is not handled.
#include "app/responders/tests/RespondingWindow.h"

#include "app/application/GlobalApplicationClass.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/ScratchFolderTest.h"
#include "worksheet/testing/WorksheetWindows.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "app/help/testing/UserGuideAnswers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A window whose identifier and modality the test chooses, over a platform window it owns.
class PositionedWindow : public BaseWindow {
public:
    // The position services judge a window by these two values: an identifier of -1, or any
    // modality other than application-modal, makes them ignore it.
    PositionedWindow(WindowRef window, long id, int modality) : BaseWindow(window)
    {
        uniqueID = id;
        SetWindowModalityCode(modality);
    }
};

class UnservedInput : public RespondingApplicationTest {
protected:
    void TearDown() override
    {
        // The modifier state is global and would otherwise carry a pressed Command key into the
        // next test.
        SetCurrentKeyModifiersState(0);
        RespondingApplicationTest::TearDown();
    }
    // Each dialog starts at top 60, left 40, a place no test moves one to, so a restored position
    // cannot be mistaken for the initial one. The caller deletes the result, which is null if the
    // window could not be created.
    PositionedWindow* MakeDialog(long id, int modality)
    {
        Rect bounds = {60, 40, 260, 340};
        WindowRef window = nullptr;
        if (CreateNewWindow(kMovableModalWindowClass, 0, &bounds, &window) != noErr) return nullptr;
        return new PositionedWindow(window, id, modality);
    }
    // Measures the content region, which is what MoveWindow positions. A Point takes the vertical
    // coordinate first.
    static Point TopLeft(BaseWindow* window)
    {
        Rect r = {};
        GetWindowBounds(window->GetWindowPtr(), kWindowContentRgn, &r);
        return {r.top, r.left};
    }
    // A key as a palette passes it on: its text, and the raw key with its code.
    OSStatus Key(char16_t character, uint32_t keyCode, uint32_t modifiers)
    {
        // Neither event carries the modifiers, so they reach the handler through the global state.
        SetCurrentKeyModifiersState(modifiers);
        EventRef event = nullptr, raw = nullptr;
        CreateEvent(nullptr, kEventClassTextInput, kEventTextInputUnicodeForKeyEvent, 0, 0, &event);
        CreateEvent(nullptr, kEventClassKeyboard, kEventRawKeyDown, 0, 0, &raw);
        SetEventParameter(raw, kEventParamKeyCode, typeUInt32, sizeof keyCode, &keyCode);
        // The raw key travels inside the text event; the key code can be found only by way of this
        // parameter, while the character sits in the outer event.
        SetEventParameter(event, kEventParamTextInputSendKeyboardEvent, typeEventRef, sizeof raw, &raw);
        SetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, sizeof character, &character);
        OSStatus status = app->HandleNewKeyPressedAndUtilityWindowDidNotService(nullptr, event);
        // Both events stay alive until the handler has returned, since it may read the raw one
        // through the text event.
        ReleaseEvent(event);
        ReleaseEvent(raw);
        return status;
    }

};

} // namespace

TEST_F(UnservedInput, AnApplicationModalDialogComesBackWhereItWasClosed)
{
    PositionedWindow* dialog = MakeDialog(3000, kWindowModalityApplicationModal);
    ASSERT_NE(dialog, nullptr);
    MoveWindow(dialog->GetWindowPtr(), 300, 300, true);
    app->SeeIfWeShouldStoreWindowPosition(dialog);   // stored twice: the later place holds
    MoveWindow(dialog->GetWindowPtr(), 120, 80, true);
    GrafPtr before = nullptr;
    // Storing switches to the dialog's port to turn its bounds into global coordinates, so the
    // test checks that the caller's port is put back.
    GetPort(&before);
    app->SeeIfWeShouldStoreWindowPosition(dialog);
    GrafPtr after = nullptr;
    GetPort(&after);
    EXPECT_EQ(after, before);
    // The object goes away before the next one is made; the identifier 3000 is all that links the
    // two.
    delete dialog;

    PositionedWindow* reopened = MakeDialog(3000, kWindowModalityApplicationModal);
    ASSERT_NE(reopened, nullptr);
    app->SeeIfWeShouldRestoreWindowPosition(reopened);
    // MoveWindow takes left before top, so 120 comes back as h and 80 as v.
    EXPECT_EQ(TopLeft(reopened).h, 120);
    EXPECT_EQ(TopLeft(reopened).v, 80);
    delete reopened;
}

TEST_F(UnservedInput, SheetsAndDialogsWithoutAnIdentifierNeverMove)
{
    // The sheet fails on its modality although it has an identifier, and the other dialog fails on
    // its identifier although its modality fits. Had either been stored at 120, the restore would
    // pull it back from 200.
    for (auto [id, modality] : {std::pair{3001L, int(kWindowModalitySheet)}, {-1L, int(kWindowModalityApplicationModal)}}) {
        PositionedWindow* dialog = MakeDialog(id, modality);
        ASSERT_NE(dialog, nullptr);
        MoveWindow(dialog->GetWindowPtr(), 120, 80, true);
        app->SeeIfWeShouldStoreWindowPosition(dialog);
        MoveWindow(dialog->GetWindowPtr(), 200, 200, true);
        app->SeeIfWeShouldRestoreWindowPosition(dialog);
        EXPECT_EQ(TopLeft(dialog).h, 200) << id;
        delete dialog;
    }
}

TEST_F(UnservedInput, TheViewerStatesAndTheGalleryMemory)
{
    EXPECT_EQ(app->IsTheViewerIsInCopyOrExportFromRectangleState(), 0);
    // The state is a number rather than a yes or no: -2 must come back as -2, not as 1.
    app->SetViewerCopyOrExportFromRectangleState(-2);
    EXPECT_EQ(app->IsTheViewerIsInCopyOrExportFromRectangleState(), -2);
    // Starts at 0 so that the -1 expected below must have been written by the call.
    long second = 0;
    EXPECT_EQ(app->GetLastUsedCategoryForChartGallery(&second), -1);
    EXPECT_EQ(second, -1);
    app->SetLastUsedCategoryForChartGallery(4, 17);
    EXPECT_EQ(app->GetLastUsedCategoryForChartGallery(&second), 4);
    EXPECT_EQ(second, 17);
    EXPECT_EQ(app->GetThePortCorrectionFactor(), 1.0);
}

TEST_F(UnservedInput, ACommandNoWindowServedIsNotHandled)
{
    EXPECT_EQ(app->HandleCommandWindowDidNotService(nullptr, nullptr), eventNotHandledErr);
}

// The key table: (window type or 0 for none, key, key code, modifiers) -> answer and call.
TEST_F(UnservedInput, KeysAPaletteDidNotHandle)
{
    // A window of 0 means that no document is open. `calls` holds the beginning of the one
    // expected call, or is empty when the window must receive none.
    struct Case {
        int window;
        char16_t key;
        uint32_t code;
        uint32_t modifiers;
        OSStatus answer;
        const char* calls;
    };
    // The modifiers decide, not the case of the letter: 'p' with Shift opens the page setup, while
    // 'P' without it prints. An empty call with noErr means the key was taken without reaching the
    // window.
    const Case cases[] = {
        {2, 'p', 0, cmdKey | shiftKey, noErr, "DoThePageSetupDialog"},
        {2, 'P', 0, cmdKey, noErr, "PrintTheWIndow"},
        {1, 'c', 0, cmdKey, noErr, "DoCopyCommand"},
        {1, 'C', 0, cmdKey | shiftKey, noErr, "HandleMenuSelection(0,0,1447249505)"},
        {1, 'z', 0, cmdKey | optionKey, noErr, "DoViewerRevertToLastVariableSelectionForChart"},
        {1, 'z', 0, cmdKey, noErr, "DoUndoCommand"},
        {1, 'b', 0, cmdKey, noErr, "DoFontStyle("},   // with the style the Text menu gives
        {1, 'f', 0, cmdKey, noErr, ""},
        {1, 'u', 0, cmdKey | shiftKey, noErr, "DoVieweRotate45CW"},
        {1, '+', 0, cmdKey, noErr, "DoVieweIncreaseTextSize"},
        {2, 's', 0, cmdKey | shiftKey, noErr, "DoWindowSaveAs"},
        {2, 'q', 0, cmdKey, eventNotHandledErr, ""},
        {0, 'o', 0, cmdKey, noErr, ""},
        {0, 'a', 0, cmdKey, eventNotHandledErr, ""},
        {2, 0, kVK_F1, 0, noErr, "DoUndoCommand"},
        {2, 0, kVK_F4, 0, noErr, "DoPasteCommand"},
        {2, 0, kVK_Home, 0, noErr, "DoHomeCommand"},
        {2, 0, kVK_PageDown, 0, noErr, "DoPageDownCommand"},
        {2, 0, kVK_End, 0, noErr, "DoEndCommand"},
        {2, 0, kVK_LeftArrow, 0, eventNotHandledErr, ""},
        {0, 0, kVK_F1, 0, eventNotHandledErr, ""},
        {0, 0, kVK_Help, 0, noErr, ""},
    };
    ScopedUserGuideAnswers guide;   // the Help key opens the user guide
    for (const Case& c : cases) {
        // Without a window type the comma expression closes the front window and yields null, so
        // the key meets no document.
        RespondingWindow* window = c.window ? front.Put(c.window) : (front.Close(), nullptr);
        EXPECT_EQ(Key(c.key, c.code, c.modifiers), c.answer) << char(c.key) << " " << c.code;
        if (window) {
            // Only the length of the expected text is compared, which leaves the arguments of
            // DoFontStyle open. An empty expectation matches anything, so the count on the next
            // line is what proves that nothing was called.
            EXPECT_EQ(Joined(window->calls).substr(0, std::strlen(c.calls)), c.calls) << char(c.key) << " " << c.code;
            EXPECT_EQ(window->calls.size(), c.calls[0] ? 1u : 0u) << char(c.key) << " " << c.code;
        }
    }
}

TEST_F(UnservedInput, CommandNMakesANewWorksheetAndShiftCommandNADatabase)
{
    menutest::LoadTheFixedMenus();   // a worksheet window is listed in the Windows menu
    EXPECT_EQ(Key('n', 0, cmdKey), noErr);
    EXPECT_EQ(WorksheetWindows().size(), 1u);
    EXPECT_EQ(Key('N', 0, cmdKey | shiftKey), noErr);
    EXPECT_EQ(DataBaseWindows().size(), 1u);
    // The windows go before the menus are reset, because a worksheet window is listed in the
    // Windows menu.
    DeleteDataBaseWindows();
    DeleteWorksheetWindows();
    ResetMenusForTesting();
}

TEST_F(UnservedInput, AKeyWithoutTextIsNotHandled)
{
    SetCurrentKeyModifiersState(cmdKey);
    EventRef event = nullptr;
    CreateEvent(nullptr, kEventClassTextInput, kEventTextInputUnicodeForKeyEvent, 0, 0, &event);
    // A missing text parameter answers 1, which differs from the eventNotHandledErr given for a
    // key that was read but not served.
    EXPECT_EQ(app->HandleNewKeyPressedAndUtilityWindowDidNotService(nullptr, event), 1);
    // One byte is only half a UTF-16 unit, so the parameter is present but holds no whole
    // character.
    SetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, 1, "x");
    EXPECT_EQ(app->HandleNewKeyPressedAndUtilityWindowDidNotService(nullptr, event), eventNotHandledErr);
    ReleaseEvent(event);
}

TEST_F(UnservedInput, CommandShiftPFromAPaletteOpensPageSetupOfTheDocumentBehindIt)
{
    // The document is put up first and the palette is shown and selected after it, so the command
    // must look past the floating window to find its target.
    RespondingWindow* document = front.Put(2);
    Rect bounds = {50, 50, 150, 250};
    WindowRef palette = nullptr;
    ASSERT_EQ(CreateNewWindow(kFloatingWindowClass, 0, &bounds, &palette), noErr);
    ShowWindow(palette);
    SelectWindow(palette);
    EXPECT_EQ(Key('P', 0, cmdKey | shiftKey), noErr);
    EXPECT_EQ(Joined(document->calls), "DoThePageSetupDialog");
    DisposeWindow(palette);
}

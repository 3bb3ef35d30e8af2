// Input that no window served. Commands no window took end in a beep; key presses a
// floating palette passed on act on the front document window as its menu keys would
// (Command with a letter) or as the function and navigation keys would, and the few keys
// that need no window (a new worksheet or database, Open, the pipeline chooser, Help)
// work without one.
#include "app/application/GlobalApplicationClass.h"
#include "app/window/BaseWindow.h"
#include "foundation/log/ErrorLog.h"
#include "worksheet/database/BXDataBaseWindow.h"
#include "worksheet/table/BXTableWindow.h"
#include "platform/windows/Windows.h"

#include <memory>
#include <new>

OSStatus ApplicationEventLoop::HandleCommandWindowDidNotService(EventHandlerCallRef, EventRef)
{
    // The beep is the only effect. The command is still reported as not handled, so the event
    // system may offer it elsewhere.
    Core_Sys_Beep(100);
    return eventNotHandledErr;
}

namespace {

// The Command keys of a window, by the key's upper-case letter; 1 when the key is one.
int ActOnCommandKey(GlobalApplicationClass* app, BaseWindow* window, char16_t key, bool shift, bool option)
{
    int scriptPosition = 0;
    // The caller has already turned letters into upper case, so one label serves both cases and
    // Shift is known only from its flag. Keys not listed answer 0, which sends them on to the
    // application's own keys.
    switch (key) {
    case '+':
        window->DoVieweIncreaseTextSize();
        return 1;
    case '-':
        window->DoVieweDecreaseTextSize();
        return 1;
    case 'A':
        window->DoSelectAllCommand();
        return 1;
    case 'B':
    case 'I': {
        BXFontStyle style = app->GetNewSelectedFontStyleAndUpdateMenu(key == 'B' ? 2 : 3, &scriptPosition);
        window->DoFontStyle(style, scriptPosition);
        return 1;
    }
    case 'C':
        // Variants without a method of their own in this switch go through the window's menu
        // handler with a four-character command.
        if (shift) window->HandleMenuSelection(0, 0, 'VCFa');
        else window->DoCopyCommand();
        return 1;
    case 'D':
        window->HandleMenuSelection(0, 0, 'BxDu');
        return 1;
    case 'E':
        if (shift) window->HandleMenuSelection(0, 0, 'VEBa');
        else window->DoWindowExport();
        return 1;
    case 'F':
        // Without Shift nothing opens, but the key still counts as taken and is not tried as an
        // application key. T below works the same way.
        if (shift) window->DoOpenViewerFilter();
        return 1;
    case 'P':
        if (shift) window->DoThePageSetupDialog();
        else window->PrintTheWIndow();
        return 1;
    case 'S':
        // The application's preferences and data objects are saved before the window's own save,
        // with or without Shift.
        app->SaveAllTheUsersPreferencesAndDataObjects();
        if (shift) window->DoWindowSaveAs();
        else window->DoWindowSave();
        return 1;
    case 'T':
        if (shift) window->DoOpenViewerColorThemes();
        return 1;
    case 'U':
        if (shift) window->DoVieweRotate45CW();
        else window->DoVieweFreeRotateTextLine();
        return 1;
    case 'V':
        window->DoPasteCommand();
        return 1;
    case 'W':
        app->CloseAnyWindow(FrontNonFloatingWindow());
        return 1;
    case 'X':
        window->DoCutCommand();
        return 1;
    case 'Z':
        // Option is looked at for this key only.
        if (option) window->DoViewerRevertToLastVariableSelectionForChart();
        else window->DoUndoCommand();
        return 1;
    default:
        return 0;
    }
}

// The Command keys that need no window.
OSStatus ActOnApplicationKey(GlobalApplicationClass* app, bool haveWindow, char16_t key, bool shift)
{
    char name[256] = {};
    switch (key) {
    case 'N': {
        int status = 1;
        if (!shift) {
            app->GetNewSheetName(name);
            status = -1010;
            // The constructor reports through status, and zero means the window could not be set
            // up. The object exists even then, so it is deleted here; deleting null after a failed
            // allocation does nothing.
            auto* sheet = new (std::nothrow) BXTableWindow(name, &status);
            if (sheet && status) {
                sheet->ShowTheWindow();
                return noErr;
            }
            delete sheet;
            return eventNotHandledErr;
        }
        app->GetNewDatabaseName(name);
        auto* database = new (std::nothrow) BXDataBaseWindow(name, nullptr, &status);
        // The same rule as for the worksheet: a non-null object with a nonzero status is a
        // success, and anything else is deleted and reported as not handled.
        if (database && status) return noErr;
        delete database;
        return eventNotHandledErr;
    }
    case 'O':
        if (haveWindow) app->DoOpenDocument();
        return noErr;
    case 'R': {
        char processing[] = "Select Data Processng Pipeline Members";
        char visualisation[] = "Select Visualization & Statistics Pipeline Members";
        // A nonzero answer from the chooser means failure. Shift picks the processing list with 2,
        // its absence the visualisation list with 0.
        const int failed = shift ? app->CreateSourceListForNewUser(processing, 2)
                                 : app->CreateSourceListForNewUser(visualisation, 0);
        return failed ? eventNotHandledErr : noErr;
    }
    default:
        return eventNotHandledErr;
    }
}

} // namespace

// Finds the front document window and then takes one of two paths. With Command down the typed
// character decides, first for the window and then for the application; otherwise the key code of
// the keyboard event decides. A key that neither path knows is reported as not handled.
OSStatus GlobalApplicationClass::HandleNewKeyPressedAndUtilityWindowDidNotService(EventHandlerCallRef, EventRef event)
{
    BaseWindow* window = nullptr;
    // A failed lookup is turned into null, the one sign used below for having no window.
    if (!GetObjectFromWindow(FrontNonFloatingWindow(), &window)) window = nullptr;
    const uint32_t modifiers = GetCurrentKeyModifiers();
    const bool shift = modifiers & shiftKey, option = modifiers & optionKey;

    if (modifiers & cmdKey) {
        size_t size = 0;
        // The first call passes no buffer and asks only for the size in bytes; the second one
        // fetches the text.
        if (GetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, nullptr, 0, &size, nullptr) != noErr)
            return 1;
        // One UTF-16 unit takes two bytes, so a smaller size holds no character to act on.
        if (size <= 1) return eventNotHandledErr;
        // The size is in bytes and the array in units: 2 bytes give 2 / 2 + 1 = 2 units, enough
        // for the text and one spare.
        std::unique_ptr<char16_t[]> text(new (std::nothrow) char16_t[size / 2 + 1]);
        if (!text || GetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, nullptr, size, nullptr,
                                       text.get()) != noErr)
            return eventNotHandledErr;
        char16_t key = text[0];
        // Only the first unit counts, and only a to z are changed: c becomes C, while + and - pass
        // as they are.
        if (key >= 'a' && key <= 'z') key = static_cast<char16_t>(key - 'a' + 'A');
        // The window has the first say; N, O and R are not among its keys and so reach the
        // application.
        if (window && ActOnCommandKey(this, window, key, shift, option)) return noErr;
        return ActOnApplicationKey(this, window != nullptr, key, shift);
    }

    EventRef keyboard = nullptr;
    uint32_t keyCode = 0;
    // The key code is not in the text event itself but in the keyboard event it carries, so that
    // one is fetched first and must not be null.
    if (GetEventParameter(event, kEventParamTextInputSendKeyboardEvent, typeEventRef, nullptr, sizeof keyboard,
                          nullptr, &keyboard) != noErr ||
        !keyboard ||
        GetEventParameter(keyboard, kEventParamKeyCode, typeUInt32, nullptr, sizeof keyCode, nullptr, &keyCode) != noErr)
        return eventNotHandledErr;
    // Help is tested before the window because it works without one; all keys after the next test
    // need a window.
    if (keyCode == kVK_Help) {
        ProvideTarnoHelpinAdobeAcrobatReader();
        return noErr;
    }
    if (!window) return eventNotHandledErr;
    // F1 to F4 stand for Undo, Cut, Copy and Paste and call the same window methods as Command
    // with Z, X, C and V.
    switch (keyCode) {
    case kVK_F1:
        window->DoUndoCommand();
        return noErr;
    case kVK_F2:
        window->DoCutCommand();
        return noErr;
    case kVK_F3:
        window->DoCopyCommand();
        return noErr;
    case kVK_F4:
        window->DoPasteCommand();
        return noErr;
    case kVK_Home:
        window->DoHomeCommand();
        return noErr;
    case kVK_PageUp:
        window->DoPageUpCommand();
        return noErr;
    case kVK_PageDown:
        window->DoPageDownCommand();
        return noErr;
    case kVK_End:
        window->DoEndCommand();
        return noErr;
    default:
        return eventNotHandledErr;
    }
}

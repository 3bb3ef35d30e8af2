// The application services a window calls. Without an application object each answers
// the neutral value, so windows work in tests and tools.
#include "app/window/WindowServices.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/records/WindowRecords.h"
#include "foundation/log/ErrorLog.h"
#include "model/clipboard/InternalClipboard.h"
#include "platform/menus/Menus.h"

// Passes requests from windows on to the one global application object, which is tested for null
// before it is used. Notifications are simply dropped when there is no application, while
// questions return a fixed answer, such as 1 for Quartz and help tags and 0 for a quit in
// progress. Apart from the object reached through that global, no state is kept here, so a result
// can change once the application object is set or cleared. A few services do more than forward:
// they copy a title, fill a font menu or translate a window type.
void WindowServiceForgetDeadWindow()
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->RemoveAnyDeadWindowReference();
}

void WindowServiceRememberDeadWindow(WindowRef window)
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->LastDeadWindowReference(window);
}

int WindowServiceRunningSystemX()
{
    return TheGlobalApplicationClass ? TheGlobalApplicationClass->AreWeRunningSystemXPluss() : 1;
}

int WindowServiceUseQuartz()
{
    return TheGlobalApplicationClass ? TheGlobalApplicationClass->ShouldWeUseQuartzForGraphics() : 1;
}

int WindowServiceSwitchOffAntiAliasing()
{
    // The question is put in the negative, so the 0 given without an application leaves smoothing
    // on.
    return TheGlobalApplicationClass ? TheGlobalApplicationClass->ShouldWeSwitchOffAntiAliasingForQuartz() : 0;
}

void WindowServicePrinterScreenMappings(long* left, long* top, long* right, long* bottom, double* printerResolution,
                                        double* screenResolution, int* pages1, int* pages2, double* scale)
{
    // Both paths write through the nine pointers without testing them here, so all must be valid.
    // The fallback page is 8.5 by 11 inches: 8.5 times 300 gives 2550 and 11 times 300 gives 3300.
    if (TheGlobalApplicationClass) {
        TheGlobalApplicationClass->GetMachineDefaultPrinterScreenMappings(left, top, right, bottom, printerResolution,
                                                                           screenResolution, pages1, pages2, scale);
        return;
    }
    // A US Letter page at 300 dpi on a 72 dpi screen.
    *left = 0;
    *top = 0;
    *right = 2550;
    *bottom = 3300;
    *printerResolution = 300.0;
    *screenResolution = 72.0;
    *pages1 = 1;
    *pages2 = 1;
    *scale = 1.0;
}

void WindowServiceMovableModalAtFront()
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->AMovableModalDialogHasComeToFront();
}

void WindowServiceMovableModalClosing()
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->AMovableModalDialogIsClosingDown();
}

void WindowServiceEnablePreferencesAndQuit(int enable)
{
    if (!TheGlobalApplicationClass) return;
    // Both menus get the same value, so they are switched on or off together.
    TheGlobalApplicationClass->EnablePreferencesMenu(enable);
    TheGlobalApplicationClass->EnableQuitMenu(enable);
}

void WindowServiceSignalUnsavedChanges(BaseWindow* window, int changes)
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->SignalMainTypeWindowUnsavedChanges(window, changes);
}

int WindowServiceSignalCollapseState(BaseWindow* window, int collapsed)
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->SignalMainTypeWindowCollapseState(window, collapsed);
    // The result is noErr in every case and says nothing about whether an application heard the
    // signal.
    return noErr;
}

void WindowServiceSignalNewName(BaseWindow* window, char* oldTitle, char* newTitle)
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->SignalMainTypeWindowHasNewName(window, oldTitle, newTitle);
}

void WindowServiceSourceToUserMessage(BaseWindow* window, int message)
{
    // The number is cast without a range check, so the caller must pass a value of
    // SourceUserMessage.
    if (TheGlobalApplicationClass)
        TheGlobalApplicationClass->MessageFromSourceToUser(static_cast<SourceUserMessage>(message), window, nullptr);
}

void WindowServiceForgetWindow(BaseWindow* window)
{
    if (!TheGlobalApplicationClass) return;
    TheGlobalApplicationClass->ForgetWindowWaitingForCloseDownOrRedraw(window);
    TheGlobalApplicationClass->ForgetTheAnimationsOfTheWindow(window);
}

void WindowServiceAdjustMenus()
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->AdjustMenus();
}

void WindowServiceFileSavedUnderANewName(FSSpec* file, int windowType)
{
    // The recent-files kinds: 5 database, 4 worksheet, 6 viewer; saved under a new name is activity 2.
    const int kind = windowType == kWindowTypeDataBase ? 5 : windowType == kWindowTypeWorksheet ? 4
                     : windowType == kWindowTypeViewer ? 6 : 0;
    // Window types other than the three have kind 0 and are not recorded. A worksheet saved under
    // a new name is passed on as kind 4 with activity 2.
    if (kind && file && TheGlobalApplicationClass) TheGlobalApplicationClass->FileOpenedOrSavedAsOrSaved(file, kind, 2);
}

int WindowServiceFileIsOpenInAnotherWindow(FSSpec* file, BaseWindow* window)
{
    // A null file or a missing application counts as not open, and the answer is brought to
    // exactly 1 or 0.
    return file && TheGlobalApplicationClass &&
                   TheGlobalApplicationClass->IsSourceOrDataBaseOrViewerFileAlreadyInUse(nullptr, file, window)
               ? 1
               : 0;
}

int WindowServiceTakePreparedViewerTitle(char* title, size_t size)
{
    CFStringRef prepared =
        TheGlobalApplicationClass ? TheGlobalApplicationClass->GetTheWindowTitleForAUserWithOneSourceWithExistingFile() : nullptr;
    // An unusable buffer returns before the title is used up, so the prepared title remains for a
    // later call. Past this line the application object is known to exist, since the title came
    // from it.
    if (!prepared || !title || size == 0) return 0;
    // The copy must be made before the title is dropped below. It fails when the buffer is too
    // small, as a title of 10 plain letters needs 11 bytes, and the prepared title is dropped even
    // then, so the text may be used only when 1 is returned.
    const int taken = CFStringGetCString(prepared, title, (CFIndex)size, kCFStringEncodingUTF8) ? 1 : 0;
    // The title is the new viewer's alone: a palette or worksheet made next keeps its own.
    TheGlobalApplicationClass->KillTheWindowTitleForAUserWithOneSourceWithExistingFile();
    return taken;
}
// Pictures go to the system clipboard as PDF (2) or PICT (1), as the window draws.
void WindowServicePreferClipboardFlavour(int status)
{
    InternalClipboard* clipboard = TheGlobalApplicationClass ? TheGlobalApplicationClass->GetInternalClipboard() : nullptr;
    if (clipboard) clipboard->SetPICTvsPDFStatus(status);
}

void WindowServiceAppendFontList(MenuRef menu)
{
    MenuRef fonts = TheGlobalApplicationClass ? TheGlobalApplicationClass->GetFontsMenuHandle() : nullptr;
    if (!fonts) {
        SendCharMessage("men hand nil &2");
        return;
    }
    // The count is taken once, before anything is appended, and menu items are numbered from 1.
    const int count = CountMenuItems(fonts);
    for (int item = 1; item <= count; ++item) {
        CFStringRef text = nullptr;
        // An item without readable text is skipped, so positions can differ from those in the
        // fonts menu: if item 3 is skipped, item 4 becomes the third one added.
        if (CopyMenuItemTextAsCFString(fonts, static_cast<MenuItemIndex>(item), &text) != noErr || !text) continue;
        AppendMenuItemTextWithCFString(menu, text, 0, 0, nullptr);
        // The text came from a Copy call and belongs to this function, so each pass must release
        // it once it has been appended.
        CFRelease(text);
    }
}

void WindowServiceDefaultForeground(RGBColor* colour)
{
    if (!colour) return;
    *colour = {0, 0, 0};
    // Black is already set above, so the colour is defined without an application too. With one,
    // its own black replaces it, and the pointer it returns must not be null.
    if (TheGlobalApplicationClass) *colour = *TheGlobalApplicationClass->GetBlackColor();
}

void WindowServiceUnitPortMagnification()
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->SetPortMagnificationToUnity();
}

void WindowServiceDisableAllMenus()
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->DisableAllMenus();
}

void WindowServiceSetModalState(int state, BaseWindow* window)
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->SetGlobalModalWhatToDoStateIsActive(state, window);
}

BaseWindow* WindowServiceObjectOfWindow(WindowRef window)
{
    BaseWindow* object = nullptr;
    // A failed lookup and a missing application both give null. The modal loop relies on this to
    // tell windows with an object from those whose update it must clear itself.
    if (!TheGlobalApplicationClass || !TheGlobalApplicationClass->GetObjectFromWindow(window, &object)) return nullptr;
    return object;
}

void WindowServiceMouseWentDown(const EventRecord* event)
{
    // The event's time stamp is all that is passed on, not the position or the modifiers.
    if (TheGlobalApplicationClass && event) TheGlobalApplicationClass->Mousewentdown(event->when);
}

void WindowServiceMouseWentUp(const EventRecord* event)
{
    if (TheGlobalApplicationClass && event) TheGlobalApplicationClass->Mousewentup(event->when);
}

void WindowServiceHandleOSEvent(EventRecord* event)
{
    // The event is handed over without a null test. HandleModalEvent has made that test before it
    // calls this.
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->HandleOSEvent(event);
}

void WindowServiceControlFontStyle(int font, ControlFontStyleRec* style)
{
    // Without an application the record stays as it was, so the caller should have initialised it.
    // Note that the two arguments change places in the call.
    if (TheGlobalApplicationClass && style) TheGlobalApplicationClass->FillInTheControlFontStyleRec(style, font);
}

void WindowServiceOpenUserGuide()
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->ProvideTarnoHelpinAdobeAcrobatReader();
}

int WindowServiceHelpTagsOn()
{
    return TheGlobalApplicationClass ? TheGlobalApplicationClass->AreHelpTagsOn() : 1;
}

int WindowServiceIsQuitInProgress()
{
    return TheGlobalApplicationClass ? TheGlobalApplicationClass->IsQuitInProgress() : 0;
}

void WindowServiceHandleDiskInsert(EventRecord* event)
{
    // The modal loop does not call this for disk events; it drops them itself.
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->HandleDiskInsert(event);
}

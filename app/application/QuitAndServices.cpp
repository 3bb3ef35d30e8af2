// Process events, the movable-modal count, the Preferences
// and Quit items, mouse clicks and the names of new documents.
#include "app/application/GlobalApplicationClass.h"

#include "app/window/BaseWindow.h"
#include "foundation/log/ErrorLog.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

#include <cstdio>
#include <cstring>

namespace {


// Looks the command up across the installed menus and changes the first item that carries it; if
// none does, nothing happens.
void SetItemByCommand(OSType command, int enable)
{
    MenuRef menu = nullptr;
    MenuItemIndex item = 0;
    if (GetIndMenuItemWithCommandID(nullptr, command, 1, &menu, &item) != noErr || !menu) return;
    if (enable) EnableMenuItem(menu, item);
    else DisableMenuItem(menu, item);
}

} // namespace

// ---- process events --------------------------------------------------------------------------

void GlobalApplicationClass::HandleOSEvent(EventRecord* event)
{
    if (!event) return;
    // The kind of process event sits in the top byte of the message; the lower bits carry flags
    // such as resumeFlag.
    unsigned kind = (unsigned)((event->message & osEvtMessageMask) >> 24) & 0xFF;
    BaseWindow* front = nullptr;
    GetObjectFromWindow(FrontNonFloatingWindow(), &front);
    if (kind == suspendResumeMessage) {
        // Set before the front window is told, because the choice between Deactivate and Activate
        // below reads it.
        TheApplicationBackgroundTag = (event->message & resumeFlag) ? 0 : 1;
        if (event->message & resumeFlag) ResumeApplication((unsigned long)event->message);
        if (front) {
            if (TheApplicationBackgroundTag) front->Deactivate(*event);
            else front->Activate(*event);
        }
    } else if (kind == mouseMovedMessage) {
        if (front) front->MouseMoved(*event);
        // A mouse-moved event comes when the pointer leaves the region, so the region is centred
        // again after each one.
        if (TheApplicationHandlesMouseMoves) RecentreTheMouseMoveRegion();
    }
}

// Does nothing: on a suspend, HandleOSEvent sets the background tag and deactivates the front
// window itself.
void ApplicationCommands::SuspendApplication() {}

// ---- movable-modal dialogs and the Preferences and Quit items -----------------------------

void ApplicationCommands::AMovableModalDialogHasComeToFront()
{
    TheNumberOfMovableModalDialogsAtFront += 1;
    // Two dialogs at once are accepted; a third is logged but still counted, so its closing
    // balances.
    if (TheNumberOfMovableModalDialogsAtFront > 2) SendCharMessage("More then 2 moveable dia reg");
    EnablePreferencesMenu(0);
    EnableQuitMenu(0);
}

// Only the close that takes the count from 1 to 0 enables the items again: with two dialogs up,
// the first close goes from 2 to 1 and leaves Preferences and Quit disabled.
void ApplicationCommands::AMovableModalDialogIsClosingDown()
{
    if (TheNumberOfMovableModalDialogsAtFront == 0) SendCharMessage("MovableModal not supposed to be there");
    int was = TheNumberOfMovableModalDialogsAtFront;
    TheNumberOfMovableModalDialogsAtFront -= 1;
    if (was == 1) {
        EnablePreferencesMenu(1);
        EnableQuitMenu(1);
    }
    if (TheNumberOfMovableModalDialogsAtFront < 0) SendCharMessage("Unbalance movable dialogs");
}

void ApplicationCommands::EnablePreferencesMenu(int enable)
{
    SetItemByCommand('pref', enable);
}

void ApplicationCommands::EnableQuitMenu(int enable)
{
    SetItemByCommand('quit', enable);
    // Recorded even when no menu item was found. The quit sequence also comes through here, not
    // just the dialogs.
    TheQuitMenuDisabled = enable ? 0 : 1;
}

// ---- mouse clicks ---------------------------------------------------------------------------------

void ApplicationNamesAndClicks::Mousewentdown(unsigned long when)
{
    TheTimeOfTheLastMouseDown = (uint32_t)when;
    // The position is read at the time of this call, in global coordinates; only the time comes
    // from the caller.
    GetGlobalMouse(&ThePointOfTheLastMouseDown);
}

void ApplicationNamesAndClicks::Mousewentup(unsigned long when)
{
    TheTimeOfTheLastMouseUp = (uint32_t)when;
    GetGlobalMouse(&ThePointOfTheLastMouseUp);
}

// ---- names of new documents ------------------------------------------------------------------

void ApplicationNamesAndClicks::GetNewSheetName(char* name)
{
    // The caller's buffer must hold 64 bytes. A null name returns before the count, so it uses up
    // no number.
    if (!name) return;
    TheNewSheetCounter += 1;
    // The first name has no number and the second gets 2: "untitled worksheet.qws", then "untitled
    // worksheet2.qws".
    if (TheNewSheetCounter > 1) std::snprintf(name, 64, "untitled worksheet%d.qws", (int)TheNewSheetCounter);
    else std::snprintf(name, 64, "untitled worksheet.qws");
}

// Numbered like the worksheets but from a separate counter, and without a file extension.
void ApplicationNamesAndClicks::GetNewDatabaseName(char* name)
{
    if (!name) return;
    TheNewDatabaseCounter += 1;
    if (TheNewDatabaseCounter > 1) std::snprintf(name, 64, "untitled database metaphor%d", (int)TheNewDatabaseCounter);
    else std::snprintf(name, 64, "untitled database metaphor");
}

// Closing windows and quitting, process events, the movable-modal count, the Preferences
// and Quit items, printer defaults, mouse clicks and the names of new documents.
#include "app/application/GlobalApplicationClass.h"

#include "app/window/BaseWindow.h"
#include "foundation/log/ErrorLog.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

#include <cstdio>
#include <cstring>

namespace {


void SetItemByCommand(OSType command, int enable)
{
    MenuRef menu = nullptr;
    MenuItemIndex item = 0;
    if (GetIndMenuItemWithCommandID(nullptr, command, 1, &menu, &item) != noErr || !menu) return;
    if (enable) EnableMenuItem(menu, item);
    else DisableMenuItem(menu, item);
}

} // namespace

// ---- closing and quitting ---------------------------------------------------------------------

int GlobalApplicationClass::CloseAnyWindow(WindowRef window)
{
    if (!window) {
        SendCharMessage("CloseAnyWindow null window");
        return 0;
    }
    BaseWindow* object = nullptr;
    if (!GetObjectFromWindow(window, &object) || !object) return 1; // not ours: left alone
    if (!object->OKToCloseTheWindow()) return 0;
    delete object;
    return 1;
}

int GlobalApplicationClass::TryToCloseDownTheApplication()
{
    QuitInProgress(1);
    // Delete every window object, front to back; each deletion changes the window list,
    // so the walk starts again from the front until no object of ours is left.
    for (int guard = 0; guard < 100000; ++guard) {
        BaseWindow* found = nullptr;
        for (WindowRef w = FrontWindow(); w && !found; w = GetNextWindow(w)) GetObjectFromWindow(w, &found);
        if (!found) break;
        delete found;
    }
    QuitInProgress(0);
    SetTheQuitFlag();
    return 1;
}

// ---- process events --------------------------------------------------------------------------

void GlobalApplicationClass::HandleOSEvent(EventRecord* event)
{
    if (!event) return;
    unsigned kind = (unsigned)((event->message & osEvtMessageMask) >> 24) & 0xFF;
    BaseWindow* front = nullptr;
    GetObjectFromWindow(FrontNonFloatingWindow(), &front);
    if (kind == suspendResumeMessage) {
        TheApplicationBackgroundTag = (event->message & resumeFlag) ? 0 : 1;
        if (event->message & resumeFlag) ResumeApplication((unsigned long)event->message);
        if (front) {
            if (TheApplicationBackgroundTag) front->Deactivate(*event);
            else front->Activate(*event);
        }
    } else if (kind == mouseMovedMessage) {
        if (front) front->MouseMoved(*event);
        if (TheApplicationHandlesMouseMoves) RecentreTheMouseMoveRegion();
    }
}

void GlobalApplicationClass::SuspendApplication() {}

void GlobalApplicationClass::ResumeApplication(unsigned long) {}

// ---- movable-modal dialogs and the Preferences and Quit items -----------------------------

void GlobalApplicationClass::AMovableModalDialogHasComeToFront()
{
    TheNumberOfMovableModalDialogsAtFront += 1;
    if (TheNumberOfMovableModalDialogsAtFront > 2) SendCharMessage("More then 2 moveable dia reg");
    EnablePreferencesMenu(0);
    EnableQuitMenu(0);
}

void GlobalApplicationClass::AMovableModalDialogIsClosingDown()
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

void GlobalApplicationClass::EnablePreferencesMenu(int enable)
{
    SetItemByCommand('pref', enable);
}

void GlobalApplicationClass::EnableQuitMenu(int enable)
{
    SetItemByCommand('quit', enable);
    TheQuitMenuDisabled = enable ? 0 : 1;
}

// ---- printer defaults --------------------------------------------------------------------------

void GlobalApplicationClass::GetCurrentDefaultPrinterSetup()
{
    // A US Letter page at 300 dots per inch: the page every window starts with.
    ThePrinterPage[0] = 0;
    ThePrinterPage[1] = 0;
    ThePrinterPage[2] = 2550;
    ThePrinterPage[3] = 3300;
    ThePrinterResolution = 300.0;
    ThePrinterValues[0] = 1;
    ThePrinterValues[1] = 1;
    ThePaperToPageRatio = 1.0;
}

void GlobalApplicationClass::GetMachineDefaultPrinterScreenMappings(long* left, long* top, long* right, long* bottom,
                                                                    double* printerResolution, double* screenResolution,
                                                                    int* first, int* second, double* ratio)
{
    if (left) *left = ThePrinterPage[0];
    if (top) *top = ThePrinterPage[1];
    if (right) *right = ThePrinterPage[2];
    if (bottom) *bottom = ThePrinterPage[3];
    if (printerResolution) *printerResolution = ThePrinterResolution;
    if (screenResolution) *screenResolution = 72.0;
    if (first) *first = ThePrinterValues[0];
    if (second) *second = ThePrinterValues[1];
    if (ratio) *ratio = ThePaperToPageRatio;
}

// ---- mouse clicks ---------------------------------------------------------------------------------

void GlobalApplicationClass::Mousewentdown(unsigned long when)
{
    TheTimeOfTheLastMouseDown = (uint32_t)when;
    GetGlobalMouse(&ThePointOfTheLastMouseDown);
}

void GlobalApplicationClass::Mousewentup(unsigned long when)
{
    TheTimeOfTheLastMouseUp = (uint32_t)when;
    GetGlobalMouse(&ThePointOfTheLastMouseUp);
}

// ---- names of new documents ------------------------------------------------------------------

void GlobalApplicationClass::GetNewSheetName(char* name)
{
    if (!name) return;
    TheNewSheetCounter += 1;
    if (TheNewSheetCounter > 1) std::snprintf(name, 64, "untitled worksheet%d.qws", (int)TheNewSheetCounter);
    else std::snprintf(name, 64, "untitled worksheet.qws");
}

void GlobalApplicationClass::GetNewDatabaseName(char* name)
{
    if (!name) return;
    TheNewDatabaseCounter += 1;
    if (TheNewDatabaseCounter > 1) std::snprintf(name, 64, "untitled database metaphor%d", (int)TheNewDatabaseCounter);
    else std::snprintf(name, 64, "untitled database metaphor");
}

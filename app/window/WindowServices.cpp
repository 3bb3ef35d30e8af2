// The application services a window calls. Without an application object each answers
// the neutral value, so windows work in tests and tools.
#include "app/window/WindowServices.h"

#include "app/window/BaseWindow.h"

void WindowServiceForgetDeadWindow() {}
void WindowServiceRememberDeadWindow(WindowRef) {}
int WindowServiceRunningSystemX() { return 1; }
int WindowServiceUseQuartz() { return 1; }
int WindowServiceSwitchOffAntiAliasing() { return 0; }

void WindowServicePrinterScreenMappings(long* left, long* top, long* right, long* bottom, double* printerResolution,
                                        double* screenResolution, int* pages1, int* pages2, double* scale)
{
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

void WindowServiceMovableModalAtFront() {}
void WindowServiceMovableModalClosing() {}
void WindowServiceEnablePreferencesAndQuit(int) {}
void WindowServiceSignalUnsavedChanges(BaseWindow*, int) {}
int WindowServiceSignalCollapseState(BaseWindow*, int) { return noErr; }
void WindowServiceAdjustMenus() {}
void WindowServiceSignalNewName(BaseWindow*, char*, char*) {}
void WindowServiceSourceToUserMessage(BaseWindow*, int) {}
void WindowServiceFileOpenedOrSaved(FSSpec*, int) {}
int WindowServiceTakePreparedViewerTitle(char*, size_t) { return 0; }
void WindowServicePreferClipboardFlavour(int) {}
void WindowServiceAppendFontList(MenuRef) {}
void WindowServiceDefaultForeground(RGBColor* colour)
{
    if (colour) *colour = {0, 0, 0};
}
void WindowServiceUnitPortMagnification() {}
CGContextRef WindowServiceCreateSymbolContext(CGrafPtr) { return nullptr; }
void WindowServiceDisableAllMenus() {}
void WindowServiceSetModalState(int, BaseWindow*) {}
BaseWindow* WindowServiceObjectOfWindow(WindowRef) { return nullptr; }
void WindowServiceMouseWentDown(const EventRecord*) {}
void WindowServiceMouseWentUp(const EventRecord*) {}
void WindowServiceHandleOSEvent(EventRecord*) {}
void WindowServiceControlFontStyle(int, ControlFontStyleRec*) {}
void WindowServiceOpenUserGuide() {}
int WindowServiceHelpTagsOn() { return 1; }

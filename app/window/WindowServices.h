#pragma once
// The application services a window calls, each answering sensibly while no application
// object exists (test windows and tools build windows without one).
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/files/Files.h"
#include "platform/windows/WindowTypes.h"

#include <cstddef>

class BaseWindow;
struct ControlFontStyleRec;

void WindowServiceForgetDeadWindow();
void WindowServiceRememberDeadWindow(WindowRef window);
int WindowServiceRunningSystemX();
int WindowServiceUseQuartz();
int WindowServiceSwitchOffAntiAliasing();
void WindowServicePrinterScreenMappings(long* left, long* top, long* right, long* bottom, double* printerResolution,
                                        double* screenResolution, int* pages1, int* pages2, double* scale);
void WindowServiceMovableModalAtFront();
void WindowServiceMovableModalClosing();
void WindowServiceEnablePreferencesAndQuit(int enable);
void WindowServiceSignalUnsavedChanges(BaseWindow* window, int changes);
int WindowServiceSignalCollapseState(BaseWindow* window, int collapsed);
void WindowServiceAdjustMenus();
void WindowServiceSignalNewName(BaseWindow* window, char* oldTitle, char* newTitle);
void WindowServiceSourceToUserMessage(BaseWindow* window, int message);
// A window being destroyed leaves the application's close-down and redraw queues and its animations.
void WindowServiceForgetWindow(BaseWindow* window);
// Offers the file in the recent-files submenu under the kind of a window of this type (worksheet,
// database or viewer; other windows record nothing). Only a file that exists is recorded: a name
// chosen for a save counts once the save has written it.
void WindowServiceFileSavedUnderANewName(FSSpec* file, int windowType);
// 1 when a window other than `window` holds the file: the check by which Open refuses a file
// that is open already.
int WindowServiceFileIsOpenInAnotherWindow(FSSpec* file, BaseWindow* window);
int WindowServiceTakePreparedViewerTitle(char* title, size_t size);
void WindowServicePreferClipboardFlavour(int status);
void WindowServiceAppendFontList(MenuRef menu);
void WindowServiceDefaultForeground(RGBColor* colour);
void WindowServiceUnitPortMagnification();
void WindowServiceDisableAllMenus();
void WindowServiceSetModalState(int state, BaseWindow* window);
// The window's object when it is one of the application's own, else null.
BaseWindow* WindowServiceObjectOfWindow(WindowRef window);
void WindowServiceMouseWentDown(const EventRecord* event);
void WindowServiceMouseWentUp(const EventRecord* event);
void WindowServiceHandleOSEvent(EventRecord* event);
void WindowServiceControlFontStyle(int font, ControlFontStyleRec* style);
void WindowServiceOpenUserGuide();
int WindowServiceHelpTagsOn();
// 1 while the application closes its windows for a quit.
int WindowServiceIsQuitInProgress();
void WindowServiceHandleDiskInsert(EventRecord* event);

#pragma once
// The menu bar a window shows above its content (the menus module makes the widget). The
// content keeps its bounds: the GTK window grows by the bar's height, which sits above the
// content, so global coordinates of the content are unchanged.
#include "platform/core/MacTypes.h"
#include "platform/windows/WindowTypes.h"

typedef struct _GtkWidget GtkWidget;

// Puts the bar above the window's content (null takes the bar away); nothing headless.
void SetWindowMenuBarWidget(WindowRef window, GtkWidget* bar);
GtkWidget* GetWindowMenuBarWidget(WindowRef window);

// A dialog window is shown without the menu bar, unless the application counts it as one
// of its main windows: then it carries the bar as a document window does, so that the
// menus it puts into the bar can be reached while it is in front.
void SetDialogWindowCarriesTheMenuBar(WindowRef window, bool carries);
bool DoesTheDialogWindowCarryTheMenuBar(WindowRef window);

// FindWindow answers inMenuBar for a global point the hook claims: the point of a menu-bar
// mouse-down the menus module queued for a chosen item.
void SetMenuBarHitTest(bool (*hit)(Point globalPoint));
bool PointIsInMenuBar(Point globalPoint);

// Asked for a window about to be shown for the first time, so the menus module can give it
// its bar then: a bar added once the window is on the screen grows and moves it there.
void SetMenuBarBeforeFirstShowHook(void (*attach)(WindowRef window));

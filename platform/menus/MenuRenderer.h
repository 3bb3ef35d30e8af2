#pragma once
// The menu bar on screen: a GtkMenuBar in every document window and in the menu-bar window
// shown while no document window is open, kept like the model by comparing the two and
// touching only the widgets whose texts, states, keys or marks changed. Headless the same
// comparison runs over the renderer's record of what it shows, with no widgets, so the
// count of widget updates is the same with and without a display.
#include "platform/menus/Menus.h"
#include "platform/windows/WindowTypes.h"

#include <cstdint>

// The model changed: the bars are brought up to date on the next pass of the loop.
void MenuRendererModelChanged();
// Brings every bar up to date now.
void MenuRendererSync();
// A menu goes away: its widgets go too.
void MenuRendererForgetMenu(MenuRef menu);
// The choice a menu-bar mouse-down stands for (menu ID << 16 | item), taken once; 0 when
// the point is not that of a queued choice.
int32_t MenuRendererTakeChoice(Point where);
// Queues a chosen leaf as a mouse-down on the menu bar (what a click on a GTK menu item does).
void MenuRendererQueueChoice(MenuID menuID, int item);
// Shows the menu as a pop-up at the global point and waits in a nested loop for a choice.
int32_t MenuRendererPopUp(MenuRef menu, int16_t top, int16_t left, int16_t popUpItem);
// Runs the application's menu-adjustment hook (Menus.cpp keeps it).
void PlatformRunMenuAdjustmentHook();

// The number of widget updates made since start (every label, state, key, mark, widget made
// or removed counts one).
uint64_t MenuWidgetUpdateCount();
// The menu-bar window (null until a display shows a bar).
WindowRef MenuRendererHostWindow();
// How many bars are kept (one headless; one per document window and the menu-bar window).
int MenuRendererBarCount();
// A bar kept for a window; answers its GtkMenuBar (null headless).
void* MenuRendererAttachWindow(WindowRef window);
void MenuRendererDetachWindow(WindowRef window);
// Forgets every bar (test set-up).
void MenuRendererResetForTesting();

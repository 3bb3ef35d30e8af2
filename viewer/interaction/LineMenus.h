#pragma once
// The items of the viewer's line menus, which the tool buttons, the contextual menus and the
// operate menu show alike: the data-point connector menu (160 and the label submenu), the
// pen thickness menu (161) and the line-type menu (171), with their icons.
#include "platform/menus/Menus.h"

// The connector type of a connector-menu item, 1 to 22 (the separators at 6, 15 and 18 and
// anything else answer -1). The other way is BXGraphicsViewerWindow::ItemOfConnectorTypeInLabelMenu.
int ConnectorTypeOfItem(int item);
// Pen codes: 255, the thinnest pen, on item 1 and pens 1 to 6 on items 3 to 8; anything else
// answers 0 (no item) and -1 (no pen).
int ItemOfThickness(int code);
int ThicknessOfItem(int item);

// The icons of the three menus; a missing thickness icon is logged with its code (BS227 to
// BS233), missing line-type icons once with BS234.
void ShowTheConnectorIcons(MenuRef menu);
void ShowTheThicknessIcons(MenuRef menu);
void ShowTheLineTypeIcons(MenuRef menu);

// Takes a pop-up's menu out of the menu list, and never another one of the same id that some
// other owner put there.
void RemoveOurMenu(MenuRef menu);

#pragma once
// Menu item texts as UTF-8 strings, singly or as whole lists, and the menu of the text
// encodings the system offers (the import dialogs fill their encoding pop-up from it).
#include "platform/core/CFString.h"
#include "platform/events/EventHandlers.h"
#include "platform/menus/Menus.h"

#include <cstdint>

// Lists: new arrays (delete[]) of new strings (delete[] each), one per item, in item order;
// null on any failure. By menu resource: an item of 512 UTF-8 bytes or more fails the list.
char** CreateUTF8EncodedStringListFromMenu(long menuID, long* count);
char** CreateUTF8EncodedStringListFromMenuAddTheseItems(long menuID, long* count, char** extraTexts, long extraCount);
// Of an existing menu (never disposed of here): an item of 256 bytes or more fails the list.
char** CreateUTF8EncodedStringListFromMenu(MenuRef menu, long* count);
// Frees a list made above.
void DisposeUTF8EncodedStringList(char** list, long count);

// Items count from 1; null or 0 for a missing menu, an item out of range or a failed
// conversion.
CFStringRef CreateCFStringFromMenuCallerMustAndWillRelease(long menuID, long item);
char* CreateUTF8EncodedStringFromMenuItem(long menuID, long item);  // delete[]
int FillInCFromMenuCallerProvides256CString(long menuID, long item, char* buffer);
// Leaves the menu as it is.
void ReplaceAlShortHyphensInMenuItemsWithLongHyphens(MenuRef menu);

// The encodings offered: Core Foundation numbers (callers pass these, e.g. 0x08000100 for
// UTF-8), each with a display name and the converter's name; the list ends with
// kCFStringEncodingInvalidId. Every entry has a name, so items and encodings stay paired.
const CFStringEncoding* GetListOfAvailableEncodings();
const char* GetNameOfEncoding(CFStringEncoding encoding);     // null when not offered
const char* GetIconvNameOfEncoding(CFStringEncoding encoding);  // null when not offered

// A new menu (DisposeMenu) of one item per encoding, in list order; the list and its count
// go out.
MenuRef CreateMenuOfEncodingOptions(const CFStringEncoding** encodings, long* count);
// Appends the names, sorted case-sensitively, to the pop-up's (empty) menu, selects the last
// "UTF-8" one and answers a new array (delete[]) of the encodings in item order.
CFStringEncoding* CreateTextEncodingListAndPopulatePopupControlWithAssociatedNames(ControlRef popup);
// The encoding picked from a pop-up menu at the mouse, or -1.
long PresentAvailableEncodingsAsMenuAndLetUserChoose();

#pragma once
// What the walk reads from the application's bundle (resources/ of the source tree) to
// know what a user sees: the items of a menu as the resource lists them, where a dialog's
// items lie, and the pictures of icons. Reading them here keeps the walk's places and icons
// in step with the bundle instead of copied numbers.
//
// A menu resource ("menu <id> "<title>"" up to "end") holds "item "<text>" ..." and
// "separator" lines; items are counted from 1 without the separators, as a menu shows them
// to the walk (a separator holds no text). A dialog resource ("dialog <id> ..." up to
// "end") holds "item <n> <kind> ... rect <top> <left> <bottom> <right> ..." lines, the
// rectangle in the dialog's content coordinates.
#include "tests/acceptance/ScreenPicture.h"

#include <string>
#include <vector>

// The item texts of menu `id` in the resource file; false when the file or menu is missing.
bool ReadMenuResource(const std::string& path, int id, std::vector<std::string>* items, std::string* error);

// The place (from 1) of the item whose text is `text`, and the number of items; false when
// the menu has no such item.
bool MenuItemPlace(const std::string& path, int id, const std::string& text, int* item, int* items, std::string* error);

// The rectangle of item `item` of dialog `id`.
bool ReadDialogItemBox(const std::string& path, int id, int item, Box* box, std::string* error);

// The `size` x `size` PNG image of an icon file ('icp4' is 16, 'icp5' 32 pixels).
bool LoadIcnsImage(const std::string& path, int size, IconPicture* icon, std::string* error);

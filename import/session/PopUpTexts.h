#pragma once
// Pop-ups of the import dialogs whose entries are made at run time: the field names of a
// table and the text encodings. Each pop-up has a menu of its own in the resources whose
// placeholder entries give way to the texts; the copy made for a dialog goes with it. The
// toolkit's pop-up shows the new entries once it is given its menu again.
#include "platform/core/CFString.h"
#include "platform/dialogs/Dialogs.h"

#include <string>
#include <vector>

// The pop-up's entries become the texts (UTF-8); entry `value` is chosen. 0 when the item or
// its menu is missing.
int FillPopUpWithTexts(DialogRef dialog, short item, short menuID, const std::vector<std::string>& texts, int value);
// The pop-up lists the encodings; the answer (new[], the caller deletes it) holds them in
// the order of the entries, *count their number. Null when the item or its menu is missing.
CFStringEncoding* FillPopUpWithEncodings(DialogRef dialog, short item, short menuID, int* count);

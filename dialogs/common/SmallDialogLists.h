#pragma once
// The small lists of the attribute dialogs (curve fit, user regression, error bars, category
// markers, the viewer filter): a list view in the dialogs' list look (small, frame, focus ring,
// filled highlight) in the 8-point control font, its owner as its reference value and the
// owner's item-data, comparison and notification callbacks. Where the selection flags are
// given they are set; otherwise the list keeps its own.
#include "dialogs/common/SmallDialogLists.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "platform/appearance/Appearance.h"

#include <string>

// The standing properties of such a list's rows: active and selectable, neither editable nor
// a container. True, with the answer in *status, for those four properties; false for any
// other, which the list's own callback answers.
bool AnswerTheRowStandingProperty(DataBrowserPropertyID property, DataBrowserItemDataRef data, OSStatus* status);

// Null when the list or its callbacks could not be made (nothing is left behind); *ok false
// when the selection flags were refused (the list is made and answered all the same).
ControlRef MakeASmallDialogList(WindowRef window, const Rect& bounds, void* owner, DataBrowserItemDataUPP itemData,
                                DataBrowserItemCompareUPP compare, DataBrowserItemNotificationUPP notification,
                                const DataBrowserSelectionFlags* selection, bool* ok);

// A pop-up button drawn in a list cell (15 pixels high, in the middle of the cell), pressed or not;
// its text comes from the owner's text procedure.
void DrawThePopupButtonOfACell(const Rect& cell, bool pressed, ThemeButtonDrawUPP textProcedure, URefCon owner);
// The text of such a button in the small system font, flush left in the box; nothing for an
// empty text.
void DrawTheCellButtonText(const std::string& text, const Rect& box);
// Whether the mouse's rectangle lies inside the cell, as the lists' custom hit tests answer.
Boolean TheMouseLiesInTheCell(const Rect* cell, const Rect* mouse);

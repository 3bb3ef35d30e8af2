/*
 * Keeps a dialog's scroll bar in step with the worksheet: one function copies range and position
 * in at the start, and afterwards each action call computes a new value, stores it in the bar and
 * scrolls the worksheet to that row.
 */
#include "worksheet/dialogs/recode/WorksheetScrollMirror.h"

#include "app/window/BaseWindow.h"

#include <algorithm>

void MirrorTheWorksheetScrollBar(ControlRef bar, BaseWindow* worksheet)
{
    if (!bar || !worksheet) return;
    CGrafPtr port = nullptr;
    ControlRef own = nullptr;
    worksheet->GetInformationForFormulaDialog(&port, &own);
    SetControl32BitMinimum(bar, 1);
    // Without a bar of its own the worksheet gives the range 1 to 1, so there is nothing to
    // scroll. The floor of 1 does the same for smaller values.
    if (own) {
        SetControl32BitMaximum(bar, std::max<SInt32>(1, GetControl32BitMaximum(own)));
        SetControl32BitValue(bar, std::max<SInt32>(1, GetControl32BitValue(own)));
    } else {
        SetControl32BitMaximum(bar, 1);
        SetControl32BitValue(bar, 1);
    }
    SetControlViewSize(bar, static_cast<SInt32>(std::max<long>(1, worksheet->GetSpreadsheetPageSize())));
}

long MirroredScrollValueAfter(ControlRef bar, short part, long page)
{
    const long minimum = GetControl32BitMinimum(bar), maximum = GetControl32BitMaximum(bar);
    const long value = GetControl32BitValue(bar);
    switch (part) {
    case kControlUpButtonPart: return std::max(minimum, value - 1);
    case kControlDownButtonPart: return std::min(maximum, value + 1);
    case kControlPageUpPart: return std::max(1L, value - page + 1);
    case kControlPageDownPart: return std::min(maximum, value + page + 1);
    // The inner max keeps the bounds in order, as std::clamp requires, even if the maximum lies
    // below the minimum.
    default: return std::clamp(value, minimum, std::max(minimum, maximum));
    }
}

void ScrollTheWorksheetWithTheMirror(ControlRef bar, short part, BaseWindow* worksheet)
{
    if (!bar || !worksheet) return;
    const long value = MirroredScrollValueAfter(bar, part, worksheet->GetSpreadsheetPageSize());
    SetControl32BitValue(bar, static_cast<SInt32>(value));
    worksheet->ScrollTableViewToThisObjectAtTop(value);
}

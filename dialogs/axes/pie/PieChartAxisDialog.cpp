// The pie charts' axis dialog: the record given at construction into the controls, each
// hit into the working copy, Cancel back to the record as given, and the three pictures of
// the slice label placements.
#include "dialogs/axes/PieChartAxisDialog.h"

#include "app/application/ApplicationDrawingResources.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "platform/dialogs/Dialogs.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// One above the hairline's code of 255, so it cannot be mistaken for a width.
constexpr int kPieNoOutlines = 256;
constexpr int kPieNoOutlinesEntry = 9;

// The outline width's entry: the hairline first, 1 to 7 points, then "No outlines"; 0 for
// a width the menu has no entry for.
int PieOutlineEntry(int width)
{
    // Width 3 gives entry 4 and 300 gives entry 9, while 100 and -1 give 0. Both 0 and 255 land on
    // entry 1, and choosing that entry stores 255.
    if (width == 255) return 1;
    if (width >= kPieNoOutlines) return kPieNoOutlinesEntry;
    if (width >= 0 && width <= 7) return width + 1;
    return 0;
}

// Brings an offset into the slider's range of -100 to 100: 12.5 becomes 13, -250 becomes -100, and
// a value that is not finite becomes 0.
int PieCaptionOffsetSliderValue(double offset)
{
    if (!std::isfinite(offset)) return 0;
    const double v = std::round(offset);
    return static_cast<int>(v < -100 ? -100 : (v > 100 ? 100 : v));
}

} // namespace

PieChartAxisDialog::PieChartAxisDialog(BaseWindow* parent, char* title, PieAxisLineAndFontProperty* pie, int mode_)
    : AttributeDialogBase(1624, parent, title,
                          mode_ == 2 ? kDefaultsWithRetainMode : (mode_ == 1 ? kDefaultsMode : kChartInstanceMode))
{
    // The record is taken before the window is checked, so FillInPieAxisPara gives proper values
    // even when the dialog could not be created. The backup is the same state, kept for Cancel.
    if (pie) working = *pie;
    else InitPieAxisLineAndFontProperty(&working);
    backup = working;
    if (!GetfDialogPtr()) return;
    PortScope portScope(windowPort);
    DialogRef d = dialogRecord;
    GiveFontPopupItsOwnMenu(6);
    if (mode != kChartInstanceMode) HideDialogItem(d, 3);
    if (!SelectPopupText(6, working.titleFontName)) SendCharMessage("Axisdia get pop menu2");
    if (const int style = StylePopupItem(working.titleFontStyle))
        UDialogUtils::SetPopupMenuItemMenuSelect(d, 8, static_cast<int16_t>(style));
    char size[16];
    std::snprintf(size, sizeof size, "%d", working.titleTextSize);
    if (!SelectPopupText(7, size)) SendCharMessage("Axisdia get pop menu ", 7);
    // Only the low 16 bits choose the entry; the working copy keeps the full value until the user
    // picks another position.
    UDialogUtils::SetPopupMenuItemMenuSelect(d, 24, static_cast<int16_t>(working.labelPosition & 0xFFFF));
    UDialogUtils::SetPopupMenuItemMenuSelect(d, 25, static_cast<int16_t>(working.labelStyle));
    if (const int entry = PieOutlineEntry(working.outlinePenCode)) {
        UDialogUtils::SetPopupMenuItemMenuSelect(d, 4, static_cast<int16_t>(entry));
    } else {
        // A width between 8 and 254 is shown as an entry of its own, never as "No outlines".
        char text[32];
        std::snprintf(text, sizeof text, "%d pt", working.outlinePenCode);
        SelectPopupText(4, text);
    }
    UDialogUtils::SetItemValue(d, 20, working.showTotal ? 1 : 0);
    SetTransparencySlider(15);
    // The slider shows a rounded offset, but the record is not rounded: 12.4 shows as 12 and stays
    // 12.4 until the slider is hit.
    UDialogUtils::SetItemValue(d, 27, static_cast<int16_t>(PieCaptionOffsetSliderValue(working.titleOffset)));
    // The colour buttons hold pointers into the working copy, so it must stay in place while they
    // exist. Cancel assigns over it and keeps those addresses valid.
    AddColourButton({5, &working.outlineColour, nullptr});
    AddColourButton({9, &working.titleTextColour, nullptr});
    PaintColourButtons();

    // The pictures of the three slice label placements, side by side from item 18.
    Rect frame;
    UDialogUtils::GetItemRect(d, 18, &frame);
    ApplicationDrawingResources* app = TheApplicationDrawingResources();
    short left = frame.left;
    for (int k = 0; k < 3 && app; ++k) {
        // Each picture is 32 by 32 with a gap of 8, so the left edges lie 0, 40 and 80 to the
        // right of item 18's.
        Rect r{frame.top, left, static_cast<short>(frame.top + 32), static_cast<short>(left + 32)};
        ControlButtonContentInfo content{};
        content.contentType = kControlContentIconRef;
        content.u.iconRef = app->GetViewersIconRef(41 + k);
        ControlRef icon = nullptr;
        if (CreateIconControl(GetWindowPtr(), &r, &content, true, &icon) != noErr || !icon) break;
        // Added behind the last item, so the item numbers used elsewhere in the dialog do not
        // shift. A failure ends the row and leaves the rest of the dialog usable.
        if (InsertDialogItem(d, CountDITL(d), kResourceControlDialogItem, reinterpret_cast<Handle>(icon), &r) != noErr)
            break;
        left = static_cast<short>(r.right + 8);
    }
}

PieChartAxisDialog::~PieChartAxisDialog() = default;

void PieChartAxisDialog::FillInPieAxisPara(PieAxisLineAndFontProperty* pie)
{
    if (pie) *pie = working;
}

void PieChartAxisDialog::DisableControlsFor3DPieAndDonutChart()
{
    // Position and style are forced in the record before the window check, so they hold without a
    // window too; the controls are then set to match and disabled.
    working.labelPosition = 1;
    working.labelStyle = 2;
    if (!GetfDialogPtr()) return;
    DialogRef d = dialogRecord;
    UDialogUtils::SetPopupMenuItemMenuSelect(d, 24, 1);
    UDialogUtils::SetPopupMenuItemMenuSelect(d, 25, static_cast<int16_t>(working.labelStyle));
    for (int16_t item : {4, 24, 25}) UDialogUtils::EnableDialogItem(d, item, false);
}

void PieChartAxisDialog::DisableOutlineColorControl()
{
    if (GetfDialogPtr()) UDialogUtils::EnableDialogItem(dialogRecord, 5, false);
}

void PieChartAxisDialog::DisableControlsNotUsedForManual()
{
    if (!GetfDialogPtr()) return;
    // Unlike the 3D and donut case, the stored position and style are left as they are.
    for (int16_t item : {24, 25}) UDialogUtils::EnableDialogItem(dialogRecord, item, false);
}

int PieChartAxisDialog::ApplyItemHit(short item)
{
    DialogRef d = dialogRecord;
    if (!d) return item;
    // Read for whatever item was hit, but used only in the cases whose item is a pop-up.
    const int entry = UDialogUtils::GetPopupMenuItemMenuSelect(d, item);
    auto entryText = [d, item] { return PopupEntryText(d, item); };
    switch (item) {
    // Restores the record alone; the controls keep showing the edited values.
    case 2: working = backup; break;
    case 4:
        // The reverse of PieOutlineEntry: entry 1 stores 255, entries 2 to 8 store 1 to 7, and
        // entry 9 stores 256.
        if (entry == 1) working.outlinePenCode = 255;
        else if (entry == kPieNoOutlinesEntry) working.outlinePenCode = kPieNoOutlines;
        else if (entry >= 2 && entry < kPieNoOutlinesEntry) working.outlinePenCode = entry - 1;
        // The entry of a stored width keeps it.
        break;
    case 6: CopyTextWithinSize(working.titleFontName, sizeof working.titleFontName, entryText().c_str()); break;
    case 7: {
        int size = 0;
        // Text that gives no size above zero leaves the previous size in force.
        if (SizeFromPopupText(entryText().c_str(), &size) && size > 0) working.titleTextSize = size;
        break;
    }
    case 8: working.titleFontStyle = StyleFromPopupItem(entry); break;
    case 20:
        // The record is toggled first and the box set from it, so the two cannot drift apart; any
        // nonzero value becomes 0.
        working.showTotal = working.showTotal ? 0 : 1;
        UDialogUtils::SetItemValue(d, 20, working.showTotal);
        break;
    case 24: working.labelPosition = entry; break;
    case 25: working.labelStyle = entry; break;
    case 27: working.titleOffset = UDialogUtils::GetItemValue(d, 27); break;
    default: break;
    }
    return item;
}

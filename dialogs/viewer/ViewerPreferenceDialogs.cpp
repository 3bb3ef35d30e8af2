// A viewer's (or the application's default) export, clipboard, subscript and superscript
// settings. The dialogs show the stored codings through their pop-ups' entry numbers and
// give them back the same way.
#include "dialogs/viewer/ViewerPrefDialog.h"
#include "dialogs/viewer/ViewerSubSuperscriptPrefDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "platform/controls/Controls.h"
#include "platform/menus/Menus.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr short kExportDialogID = 3602, kScriptDialogID = 3610;
// Item numbers of dialog 3602. They must match the dialog's layout, since every read and write of
// a control below goes through them.
constexpr short kClipboardResolution = 5, kExportResolution = 10, kExportFormat = 11, kCreator = 12, kMargin = 15;
constexpr short kSubSize = 6, kSubShift = 7, kSuperSize = 11, kSuperShift = 12, kGreekFont = 14;
// These are pop-up entry numbers, while the next line holds the stored format codes. The two
// orders differ: PDF is code 3 but entry 2, an image is code 2 but entry 3, so a value has to be
// translated whenever it crosses between them.
constexpr int kPDFEntry = 2, kImageEntry = 3, kHighestImageResolution = 3;
constexpr int kPICTFormat = 1, kImageFormat = 2, kPDFFormat = 3;
constexpr size_t kGreekFontBytes = 128;

// Null when the item has no control, so callers must test the result before using the menu.
MenuRef PopupMenuOf(DialogRef dialog, short item)
{
    ControlRef popUp = UDialogUtils::GetItemControlHandle(dialog, item);
    return popUp ? GetControlPopupMenuHandle(popUp) : nullptr;
}

// Both ends are included and entries count from 1; without a menu the call does nothing.
void EnableEntries(DialogRef dialog, short item, int first, int last, bool on)
{
    MenuRef menu = PopupMenuOf(dialog, item);
    if (!menu) return;
    for (int entry = first; entry <= last; ++entry) {
        if (on) EnableMenuItem(menu, static_cast<MenuItemIndex>(entry));
        else DisableMenuItem(menu, static_cast<MenuItemIndex>(entry));
    }
}

// Entry n of a size stands for 10 n %, of a shift for 10 (n - 1) %.
int SizeEntry(double percent) { return static_cast<int>(percent / 10.0 + 0.01); }
int ShiftEntry(double percent) { return static_cast<int>(percent / 10.0 + 1.001); }

}  // namespace

// ---- export and clipboard --------------------------------------------------------------------------

ViewerPrefDialog::ViewerPrefDialog(BaseWindow* parent, char* title)
    : AttributeDialogBase(kExportDialogID, parent, title, kChartInstanceMode)
{
}

ViewerPrefDialog::~ViewerPrefDialog() = default;

void ViewerPrefDialog::SetValues(int clipboardResolution, int, int exportResolution, int format, int creator, int,
                                 double givenMargin)
{
    // Kept before the early returns, so that GetValues has this margin to fall back on even when
    // the controls were not filled.
    margin = givenMargin;
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    DialogKindScope kind(platformWindow);
    if (!UDialogUtils::GetItemControlHandle(dialogRecord, kExportFormat)) {
        SendCharMessage("@ get COntrol 11");
        return;
    }
    // Codes 2 and 3 swap places on the way to the pop-up; 1 and anything out of range end up at
    // the PDF entry.
    int formatEntry = format;
    if (format == kPDFFormat) formatEntry = kPDFEntry;
    else if (format == kImageFormat) {
        formatEntry = kImageEntry;
        // Lowered before the pop-up is set, because entries 4 to 6 are disabled for images: a
        // stored 5 (600 dpi) is shown as 3 (300 dpi).
        exportResolution = std::min(exportResolution, kHighestImageResolution);
    }
    // A stored PICT format is offered as PDF, the vector format this program writes.
    if (format == kPICTFormat || formatEntry < 1 || formatEntry > kImageEntry) formatEntry = kPDFEntry;
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kClipboardResolution, static_cast<int16_t>(clipboardResolution));
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kExportResolution, static_cast<int16_t>(exportResolution));
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kExportFormat, static_cast<int16_t>(formatEntry));
    // Any creator but 2 shows as entry 1, and GetValues then returns 1 for it.
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kCreator, static_cast<int16_t>(creator == 2 ? 2 : 1));
    EnableEntries(dialogRecord, kExportFormat, 1, 1, false);
    // Set both ways, so a later call with PDF enables again what an image format had disabled.
    EnableEntries(dialogRecord, kExportResolution, 4, 6, formatEntry != kImageEntry);
    char text[64] = {};
    realtostr(text, sizeof text, givenMargin, 1);
    SetFieldText(kMargin, text);
}

void ViewerPrefDialog::GetValues(int* clipboardResolution, int*, int* exportResolution, int* format, int* creator,
                                 double* marginOut)
{
    // Without a dialog the caller's variables stay untouched, so they should hold usable values
    // beforehand.
    if (!dialogRecord) return;
    if (clipboardResolution) *clipboardResolution = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kClipboardResolution);
    if (exportResolution) *exportResolution = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kExportResolution);
    const int entry = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kExportFormat);
    // The reverse of the translation in SetValues. A stored 1 was shown as entry 2 and therefore
    // comes back as 3, even if the user changed nothing.
    if (format) *format = entry == kPDFEntry ? kPDFFormat : entry == kImageEntry ? kImageFormat : entry;
    if (creator) *creator = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kCreator);
    if (marginOut) {
        double value = 0;
        *marginOut = TypedMarginIsUsable(&value) ? value : margin;
    }
}

bool ViewerPrefDialog::TypedMarginIsUsable(double* value)
{
    std::string typed = FieldText(kMargin);
    if (typed.size() > 150) typed.resize(150);
    // The range is tested only after the text was read as a number. For a typed 120 the result is
    // false although the number was read, so callers must use *value only when this returns true.
    return LegalFloatingPointValue(typed.c_str(), value) && *value >= 0 && *value <= 100;
}

int ViewerPrefDialog::CheckThatValuesAreOK()
{
    double value = 0;
    // With no dialog there is no field to judge, so the values pass.
    if (!dialogRecord || TypedMarginIsUsable(&value)) return 1;
    AlertTheUserWithThisMessage("The margin cannot be used.", "Type a percentage from 0 to 100.");
    UDialogUtils::SetKeyboardFocus(dialogRecord, kMargin);
    return 0;
}

// The image format is written at most at 300 dpi.
void ViewerPrefDialog::FollowTheFormat()
{
    if (!UDialogUtils::GetItemControlHandle(dialogRecord, kExportFormat) ||
        !UDialogUtils::GetItemControlHandle(dialogRecord, kExportResolution)) {
        SendCharMessage("@ get COntrol 11");
        return;
    }
    const int entry = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kExportFormat);
    // The selection moves down before the entries are disabled, otherwise 1200 dpi could stay
    // selected but disabled. Going back to PDF enables the higher entries but leaves the
    // resolution at 300 dpi.
    if (entry == kImageEntry &&
        UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kExportResolution) > kHighestImageResolution)
        UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kExportResolution, kHighestImageResolution);
    if (entry == kPDFEntry || entry == kImageEntry) EnableEntries(dialogRecord, kExportResolution, 4, 6, entry == kPDFEntry);
}

int ViewerPrefDialog::ApplyItemHit(short item)
{
    // FollowTheFormat does not test dialogRecord itself, so the test belongs here.
    if (item == kExportFormat && dialogRecord) FollowTheFormat();
    return item;
}

// ---- subscripts, superscripts and the Greek font ---------------------------------------------------

ViewerSubSuperscriptPrefDialog::ViewerSubSuperscriptPrefDialog(BaseWindow* parent, char* title)
    : AttributeDialogBase(kScriptDialogID, parent, title, kChartInstanceMode)
{
    if (!dialogRecord) return;
    if (!UDialogUtils::GetItemControlHandle(dialogRecord, kGreekFont)) {
        SendCharMessage("controlhandle null we ");
        return;
    }
    // Done before any SetValues call, which selects the font by its name in this pop-up.
    GiveFontPopupItsOwnMenu(kGreekFont);
    if (!PopupMenuOf(dialogRecord, kGreekFont)) SendCharMessage("Axisdia get pop menu");
}

ViewerSubSuperscriptPrefDialog::~ViewerSubSuperscriptPrefDialog() = default;

void ViewerSubSuperscriptPrefDialog::SetValues(double subSize, double subShift, double superSize, double superShift,
                                               char* greekFont)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    DialogKindScope kind(platformWindow);
    // Each percentage becomes an entry number here, sizes and shifts by their own formula, since
    // only shifts have an entry for 0 %.
    const std::pair<short, int> entries[] = {{kSubSize, SizeEntry(subSize)}, {kSubShift, ShiftEntry(subShift)},
                                             {kSuperSize, SizeEntry(superSize)}, {kSuperShift, ShiftEntry(superShift)}};
    for (const auto& [item, entry] : entries) UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, item, static_cast<int16_t>(entry));
    // A null font name leaves the pop-up's selection as it is.
    if (greekFont) SelectPopupText(kGreekFont, greekFont);
}

void ViewerSubSuperscriptPrefDialog::GetValues(double* subSize, double* subShift, double* superSize,
                                               double* superShift, char* greekFont)
{
    if (!dialogRecord) return;
    // Entry numbers are turned back into percentages below, so only multiples of 10 survive a
    // round trip: a size of 25 shows as entry 2 and returns as 20.
    auto entry = [this](short item) { return static_cast<double>(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, item)); };
    if (subSize) *subSize = 10.0 * entry(kSubSize);
    if (superSize) *superSize = 10.0 * entry(kSuperSize);
    if (subShift) *subShift = 10.0 * (entry(kSubShift) - 1);
    if (superShift) *superShift = 10.0 * (entry(kSuperShift) - 1);
    if (greekFont) {
        // The menu text is read into a larger local buffer first, then limited to the 128 bytes
        // that the caller's buffer is required to hold.
        char name[256] = {};
        UDialogUtils::GetPopupMenuItemMenuSelectAsCString(dialogRecord, kGreekFont, name, sizeof name);
        CopyTextWithinSize(greekFont, kGreekFontBytes, name);
    }
}

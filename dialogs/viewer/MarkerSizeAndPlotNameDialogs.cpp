// Two small dialogs: the worksheet's mapping of a column's values to marker sizes, and the
// name of a new geochemical spider plot.
#include "dialogs/viewer/MapDataToMarkerSizeDialog.h"
#include "dialogs/viewer/NameOfNewGeochemicalSpiderPlotDialog.h"

#include "foundation/dialogs/DialogUtils.h"
#include "foundation/text/CoreText.h"

#include <string>

namespace {

constexpr short kMarkerSizeDialogID = 497, kSmallestItem = 4, kLargestItem = 5, kClassesItem = 7, kHeadingItem = 8;
constexpr short kMarkerSizeMenuID = 497, kClassesMenuID = 498;
constexpr int kLargestEntry = 21;
constexpr short kPlotNameDialogID = 3019, kPlotNameItem = 4;

}  // namespace

// ---- marker sizes ------------------------------------------------------------------------------

MapDataToMarkerSizeDialog::MapDataToMarkerSizeDialog(BaseWindow* parent, char* title)
    : DialogFrame(kMarkerSizeDialogID, parent, title, 1)
{
    if (!dialogRecord) return;
    headingText = title ? title : "";
    InstallHeadingPane(kHeadingItem);
    // The sheet opens with the widest span, entries 1 and 21, and 20 classes, which is exactly the
    // difference that HandleItemHit allows.
    AttachPopUpMenu(kSmallestItem, kMarkerSizeMenuID, 1);
    AttachPopUpMenu(kLargestItem, kMarkerSizeMenuID, kLargestEntry);
    AttachPopUpMenu(kClassesItem, kClassesMenuID, 20);
}

MapDataToMarkerSizeDialog::~MapDataToMarkerSizeDialog() = default;

// Hands out pop-up entries, not marker sizes: entry 11 stands for size 0, so the caller has to
// subtract 11. Without a dialog the outputs are not written.
void MapDataToMarkerSizeDialog::FillInResult(long* smallest, long* largest, long* classes)
{
    if (!dialogRecord) return;
    if (smallest) *smallest = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kSmallestItem);
    if (largest) *largest = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kLargestItem);
    if (classes) *classes = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kClassesItem);
}

// The smallest size stays below the largest: the one not just chosen gives way (at the end
// of its pop-up, the chosen one does); the classes never exceed the span between them.
void MapDataToMarkerSizeDialog::HandleItemHit(short item)
{
    if (dialogRecord && (item == kSmallestItem || item == kLargestItem || item == kClassesItem)) {
        auto get = [this](short i) { return static_cast<int>(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, i)); };
        auto set = [this](short i, int v) { UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, i, static_cast<int16_t>(v)); };
        // These copies are updated together with the pop-ups in the set calls below, so the class
        // limit further down works with the corrected entries.
        int smallest = get(kSmallestItem), largest = get(kLargestItem);
        if (item == kSmallestItem && smallest >= largest) {
            if (largest == kLargestEntry) set(kSmallestItem, smallest = largest - 1);
            else set(kLargestItem, largest = smallest + 1);
        } else if (item == kLargestItem && smallest >= largest) {
            // With the smallest at 8, choosing 5 as the largest moves the smallest to 4. Choosing
            // 1 leaves no entry below it, so the largest itself becomes 9.
            if (smallest == 1 || largest == 1) set(kLargestItem, largest = smallest + 1);
            else set(kSmallestItem, smallest = largest - 1);
        }
        // Entries 4 and 9 allow at most 5 classes, so a choice of 8 drops to 5. Widening the span
        // later does not raise the number again.
        if (get(kClassesItem) > largest - smallest) set(kClassesItem, largest - smallest);
    }
    // Every item reaches the base class, and only after the pop-ups agree, so whatever handles the
    // hit there reads corrected entries.
    DialogFrame::HandleItemHit(item);
}

// ---- the name of a new spider plot ---------------------------------------------------------------

NameOfNewGeochemicalSpiderPlotDialog::NameOfNewGeochemicalSpiderPlotDialog(char* title)
    : AttributeDialogBase(kPlotNameDialogID, nullptr, title, kChartInstanceMode)
{
}

NameOfNewGeochemicalSpiderPlotDialog::~NameOfNewGeochemicalSpiderPlotDialog() = default;

// Reflects the last hit on item 1 or 2, as recorded by ApplyItemHit.
int NameOfNewGeochemicalSpiderPlotDialog::DidTheUserClickOK() { return clickedOK; }

void NameOfNewGeochemicalSpiderPlotDialog::FillInTheName(char* name)
{
    if (!name) return;
    // The buffer must hold 256 bytes. The temporary string from FieldText lives until the end of
    // this statement, so its c_str() is valid during the copy. Without a dialog the name becomes
    // empty.
    CopyTextWithinSize(name, 256, dialogRecord ? FieldText(kPlotNameItem).c_str() : "");
}

void NameOfNewGeochemicalSpiderPlotDialog::ReplaceTheEditFieldText(char* text)
{
    // A null text clears the field.
    if (dialogRecord) SetFieldText(kPlotNameItem, text ? text : "");
}

int NameOfNewGeochemicalSpiderPlotDialog::ApplyItemHit(short item)
{
    // Hits on other items, such as the name field, leave the recorded answer alone.
    if (item == 1 || item == 2) clickedOK = item == 1;
    return item;
}

// The two movable-modal dialogs that move through the worksheet: find and replace, and go
// to a cell. The searching is the worksheet window's; the dialogs hold the search position
// and the chosen cell.
#include "worksheet/dialogs/FindAndReplaceDialog.h"
#include "worksheet/dialogs/GotoCellDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"

#include <string>
#include <vector>

namespace {

constexpr short kFindItem = 1, kReplaceItem = 2, kReplaceAllItem = 3, kDoneItem = 4;
constexpr short kFindTextItem = 6, kReplaceTextItem = 8, kWholeWordItem = 9, kCaseItem = 10, kByColumnItem = 12;
// The search texts the worksheet keeps are at most 255 bytes.
constexpr size_t kSearchTextBytes = 256;
constexpr short kSearchDirectionMenuID = 3054;

constexpr short kGotoOKItem = 1, kRowItem = 3, kRowArrowsItem = 4, kColumnItem = 5, kColumnArrowsItem = 6,
                kGoItem = 9;

} // namespace

// ---- find and replace -------------------------------------------------------------------------

FindAndReplaceDialog::FindAndReplaceDialog(BaseWindow* parent, char* title, char* findText, char* replaceText,
                                           int wholeWord, int caseSensitive, int byColumn)
    : DialogFrame(kFindAndReplaceDialogID, parent, title, 0)
{
    if (!dialogRecord) return;
    DialogKindScope kind(platformWindow);
    if (UDialogUtils::SetItemTextWithCString(dialogRecord, kFindTextItem, findText ? findText : "") != noErr)
        SendCharMessage("set text bs");
    if (UDialogUtils::SetItemTextWithCString(dialogRecord, kReplaceTextItem, replaceText ? replaceText : "") != noErr)
        SendCharMessage("set text bs 2");
    UDialogUtils::SetItemValue(dialogRecord, kWholeWordItem, wholeWord ? 1 : 0);
    UDialogUtils::SetItemValue(dialogRecord, kCaseItem, caseSensitive ? 1 : 0);
    AttachPopUpMenu(kByColumnItem, kSearchDirectionMenuID, byColumn ? 1 : 2);
}

FindAndReplaceDialog::~FindAndReplaceDialog() = default;

void FindAndReplaceDialog::HandleItemHit(short item)
{
    if (dialogRecord) {
        int mode = -2;
        switch (item) {
            case kFindItem: mode = 0; break;
            case kReplaceItem: mode = 1; break;
            case kReplaceAllItem: mode = 2; break;
            case kDoneItem: mode = -1; break;
            case kWholeWordItem:
            case kCaseItem:
                UDialogUtils::ToggleCheckBox(dialogRecord, item);
                position = {-1, -1};
                break;
            default: break;
        }
        if (mode > -2 && parentWindow) {
            int readFind = 0, readReplace = 0;
            std::string find = ItemText(kFindTextItem, &readFind);
            std::string replace = ItemText(kReplaceTextItem, &readReplace);
            if (readFind && readReplace) {
                // The worksheet keeps at most 255 bytes of each, cut at a whole character.
                std::vector<char> f(kSearchTextBytes), r(kSearchTextBytes);
                CopyTextWithinSize(f.data(), f.size(), find.c_str());
                CopyTextWithinSize(r.data(), r.size(), replace.c_str());
                const int found = parentWindow->ExecuteFindAndReplace(
                    f.data(), r.data(), &position, mode, ItemIsOn(kWholeWordItem), ItemIsOn(kCaseItem),
                    UDialogUtils::GetItemValue(dialogRecord, kByColumnItem) == 1 ? 1 : 0);
                if (!found) position = {-1, -1};
            }
        }
    }
    BaseDialog::HandleItemHit(item);
}

void FindAndReplaceDialog::HandleKeyDown(EventRecord& event)
{
    if (!dialogRecord) return;
    const char key = static_cast<char>(event.message & charCodeMask);
    if (key == 3 || key == 13 || key == 27) {
        HandleItemHit(kDoneItem);
        return;
    }
    DialogRef hitDialog = nullptr;
    DialogItemIndex item = 0;
    Boolean hit;
    {
        DialogKindScope kind(platformWindow);
        hit = DialogSelect(&event, &hitDialog, &item);
    }
    if (hit && item > 0) {
        position = {-1, -1};
        HandleItemHit(item);
    }
}

// ---- go to cell -------------------------------------------------------------------------------

GotoCellDialog::GotoCellDialog(BaseWindow* parent, char* title) : DialogFrame(kGotoCellDialogID, parent, title, 0)
{
    if (!dialogRecord) return;
    // The worksheet's objects and variables and its top-left visible cell: the fields start
    // at that cell (counted from 1) and reach to the last row and column.
    long objects = -1, variables = -1, top = -1, left = -1;
    if (parent) parent->GetTheNumberOfVariablesAndObjects(&objects, &variables, &top, &left);
    auto most = [](long n) { return static_cast<int32_t>(n < 1 ? 1 : (n > INT32_MAX ? INT32_MAX : n)); };
    auto start = [](long from, int32_t last) {
        return static_cast<int32_t>(from < 0 ? 1 : (from >= last ? last : from + 1));
    };
    DialogKindScope kind(platformWindow);
    if (!SetUpEditTextArrowsCombination32(dialogRecord, kRowItem, kRowArrowsItem, 1, most(objects),
                                          start(top, most(objects))))
        SendCharMessage("Comb c 1 failed");
    if (!SetUpEditTextArrowsCombination32(dialogRecord, kColumnItem, kColumnArrowsItem, 1, most(variables),
                                          start(left, most(variables))))
        SendCharMessage("Comb c 1 failed");
}

GotoCellDialog::~GotoCellDialog() = default;

void GotoCellDialog::GoToTheCell()
{
    int32_t row = 0, column = 0;
    char text[12];
    if (!GetValuesFromArrowsCombination32(dialogRecord, kRowArrowsItem, text, &row)) {
        SendCharMessage("Getval comb failed");
        return;
    }
    if (!GetValuesFromArrowsCombination32(dialogRecord, kColumnArrowsItem, text, &column)) {
        SendCharMessage("Getval comb failed 2");
        return;
    }
    if (parentWindow) parentWindow->GotoCell(row - 1, column - 1, 0);
}

void GotoCellDialog::HandleItemHit(short item)
{
    if (dialogRecord) {
        switch (item) {
            case kRowItem:
                if (!UpdateEditTextArrowsCombinationFromText32(dialogRecord, kRowItem, kRowArrowsItem))
                    SendCharMessage("Upd comb failed 5");
                break;
            case kColumnItem:
                if (!UpdateEditTextArrowsCombinationFromText32(dialogRecord, kColumnItem, kColumnArrowsItem))
                    SendCharMessage("Upd comb failed 6");
                break;
            case kRowArrowsItem:
            case kColumnArrowsItem: {
                StepTheArrowsByThePress(item == kRowArrowsItem ? kRowItem : kColumnItem, item);
                GoToTheCell();
                break;
            }
            case kGotoOKItem:
            case kGoItem: GoToTheCell(); break;
            default: break;
        }
    }
    BaseDialog::HandleItemHit(item);
}

/*
 * Runs the dialogs that append or insert columns or rows, each asking for a count and a name. The
 * shared base keeps the count field and its arrows in step and, on OK, reads both values, lets the
 * subclass confirm the count and then runs the subclass's operation on the parent window. The
 * subclasses supply the dialog number, the largest count, the question for large counts and the
 * window method to call.
 */
#include "worksheet/dialogs/insert/CountAndNameDialog.h"

#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "model/view/DataView.h"
#include "worksheet/dialogs/AppendColumnsDialog.h"
#include "worksheet/dialogs/AppendRowsDialog.h"
#include "worksheet/dialogs/SelNumofColumnsDialog.h"
#include "worksheet/dialogs/SelNumofRowsDialog.h"

#include <vector>

namespace {
// Items shared by all the dialog resources used here; a resource that numbers them differently
// would break the common handling.
constexpr short kOKItem = 1;
constexpr short kCountItem = 4;
constexpr short kArrowsItem = 5;
constexpr short kNameItem = 7;
constexpr short kHeadingItem = 8;
constexpr int32_t kMostAppended = 999999;
constexpr int32_t kMostInserted = 32000;
}

// A non-zero sheet also installs the heading pane. If the dialog could not be created, nothing is
// set up and HandleItemHit skips its own work.
CountAndNameDialog::CountAndNameDialog(short dialogID, BaseWindow* parent, const char* title, int sheet,
                                       int32_t maximum, const char* updateFailure)
    : DialogFrame(dialogID, parent, title, sheet), updateFailure_(updateFailure)
{
    if (!dialogRecord) return;
    if (!SetUpEditTextArrowsCombination32(dialogRecord, kCountItem, kArrowsItem, 1, maximum, 1))
        SendCharMessage("Comb c 1 failed");
    if (sheet) InstallHeadingPane(kHeadingItem);
}

// Whatever the branch does, the item goes on to BaseDialog at the end, so a refused question or an
// unreadable count skips the operation but not the base's handling of OK.
void CountAndNameDialog::HandleItemHit(short item)
{
    if (dialogRecord) {
        if (item == kCountItem) {
            if (!UpdateEditTextArrowsCombinationFromText32(dialogRecord, kCountItem, kArrowsItem))
                SendCharMessage(updateFailure_);
        } else if (item == kArrowsItem) {
            StepTheArrowsByThePress(kCountItem, kArrowsItem);
        } else if (item == kOKItem) {
            int read = 0;
            std::string name = ItemText(kNameItem, &read);
            // Room for the longest 32-bit number: "-2147483648" is 11 characters, plus the
            // terminator.
            char text[12];
            int32_t count = 0;
            if (read && GetValuesFromArrowsCombination32(dialogRecord, kArrowsItem, text, &count) &&
                ConfirmTheCount(count) && parentWindow) {
                // The operation takes a writable char pointer, so it gets a terminated copy of the
                // name; "Depth" fills 6 bytes.
                std::vector<char> copy(name.begin(), name.end());
                copy.push_back('\0');
                // The lambda holds count and copy by reference, so it must have run by the time
                // this call returns.
                RunTheLongOperation([&] {
                    RunTheOperation(count, copy.data());
                    return 0;
                });
            }
        }
    }
    BaseDialog::HandleItemHit(item);
}

// ---- append -----------------------------------------------------------------------------------

AppendColumnsDialog::AppendColumnsDialog(BaseWindow* parent, char* title)
    : CountAndNameDialog(kAppendColumnsDialogID, parent, title, 1, kMostAppended, "Upd comb failed 1")
{
}

// The unnamed int only selects this constructor, which uses the over-editor dialog and passes
// sheet 0, so no heading pane is installed.
AppendColumnsDialog::AppendColumnsDialog(BaseWindow* parent, char* title, int)
    : CountAndNameDialog(kAppendColumnsOverEditorDialogID, parent, title, 0, kMostAppended, "Upd comb failed 1")
{
}

AppendColumnsDialog::~AppendColumnsDialog() = default;

namespace {
// Appending more than 100,000 columns or rows is asked first.
int ConfirmALargeAppend(int32_t count, const char* question)
{
    // Exactly 100,000 passes without a question; 100,001 is the first count that asks. Zero from
    // the alert means the operation is not run.
    return count <= 100000 || ShallWeProceedWithThisOperation(question, "The operation may take some time.");
}
} // namespace

int AppendColumnsDialog::ConfirmTheCount(int32_t count)
{
    return ConfirmALargeAppend(count, "Do you really want to create > 100 000 new columns ?");
}

// Relies on HandleItemHit having checked parentWindow; the same holds for the other
// RunTheOperation methods.
void AppendColumnsDialog::RunTheOperation(int32_t count, char* name)
{
    parentWindow->ExecuteAppendColumns(count, name);
}

AppendRowsDialog::AppendRowsDialog(BaseWindow* parent, char* title)
    : CountAndNameDialog(kAppendRowsDialogID, parent, title, 1, kMostAppended, "Upd comb failed 3")
{
}

AppendRowsDialog::~AppendRowsDialog() = default;

int AppendRowsDialog::ConfirmTheCount(int32_t count)
{
    return ConfirmALargeAppend(count, "Do you really want to create > 100 000 new rows ?");
}

void AppendRowsDialog::RunTheOperation(int32_t count, char* name)
{
    parentWindow->ExecuteAppendRows(count, name);
}

// ---- insert -----------------------------------------------------------------------------------

SelNumofColumnsDialog::SelNumofColumnsDialog(BaseWindow* parent, char* title)
    : CountAndNameDialog(kAppendColumnsDialogID, parent, title, 1, kMostInserted, "Upd comb failed 7")
{
}

// Inserting shares the dialog numbers of appending, so a change to those resources affects both.
// The difference lies in the lower maximum, 32,000 instead of 999,999, and in the operation run.
SelNumofColumnsDialog::SelNumofColumnsDialog(BaseWindow* parent, char* title, int)
    : CountAndNameDialog(kAppendColumnsOverEditorDialogID, parent, title, 0, kMostInserted, "Upd comb failed 7")
{
}

SelNumofColumnsDialog::~SelNumofColumnsDialog() = default;

void SelNumofColumnsDialog::RunTheOperation(int32_t count, char* name)
{
    parentWindow->ExecuteInsertColumns(-1, count, name);
}

SelNumofRowsDialog::SelNumofRowsDialog(BaseWindow* parent, char* title)
    : CountAndNameDialog(kAppendRowsDialogID, parent, title, 1, kMostInserted, "Upd comb failed 9")
{
}

SelNumofRowsDialog::~SelNumofRowsDialog() = default;

// Up to 1000 rows need no question. Beyond that the width of the sheet picks the wording: 1001
// rows with 1500 variables gets the stronger warning, with 1000 variables or no view the milder
// one.
int SelNumofRowsDialog::ConfirmTheCount(int32_t count)
{
    if (count <= 1000) return 1;
    BXVirtualDataBase* view = parentWindow ? parentWindow->GetVirtualDataBase() : nullptr;
    if (view && view->GetTheNumberOfVariables() > 1000)
        return ShallWeProceedWithThisOperation("Do you really want to insert > 1000 new rows for > 1000  columns ?",
                                               "This operation will be very slow: Append Row(s) is much more efficient.");
    return ShallWeProceedWithThisOperation("Do you really want to insert > 1000 new rows ?",
                                           "This operation may be slow: Append Row(s) is much more efficient.");
}

void SelNumofRowsDialog::RunTheOperation(int32_t count, char* name)
{
    parentWindow->ExecuteInsertRows(-1, count, name);
}

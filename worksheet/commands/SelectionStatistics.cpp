// Statistics of the selected block of cells copied to the clipboard (of the whole block,
// of each row, of each column), and the block combined with a constant, a column vector
// or a row vector. The contextual menu decides what is offered, records the undo before an
// arithmetic step and redraws afterwards; these operations only compute.
//
// The block is the continuous cell selection; cells of the variable-name row or the
// object-name column inside it read as undefined, and undefined cells stay undefined.
// A division by zero is refused, with an alert, before any cell changes.
#include "worksheet/table/BXTableWindow.h"

#include "app/application/ApplicationClipboards.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/view/DataView.h"
#include "numerics/stats/SampleSummaries.h"
#include "platform/core/System.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/windows/Windows.h"

#include <cmath>
#include <vector>

namespace {

enum SelectionStatistic { kSum = 1, kMinimum, kMaximum, kMean, kMedian, kDeviation, kStandardError };
enum { kConstantDialog = 3025, kConstantOK = 1, kConstantCancel = 2, kConstantText = 4 };

constexpr const char* kDivisionByZero = "This operation cannot be executed because it will involve division by zero !";

// One statistic of the values, the undefined ones dropped first; the undefined value when
// it cannot be computed, 0 for a code that names no statistic.
double StatisticOf(std::vector<double> values, int statistic)
{
    std::vector<double> defined;
    defined.reserve(values.size());
    for (double x : values)
        if (x != UNDEFINED_VALUE) defined.push_back(x);
    const int32_t m = static_cast<int32_t>(defined.size());
    switch (statistic) {
    case kSum: {
        double sum = 0;
        for (double x : defined) sum += x;
        return sum;
    }
    case kMinimum:
    case kMaximum: {
        if (m == 0) return UNDEFINED_VALUE;
        double best = defined[0];
        for (double x : defined)
            if (statistic == kMinimum ? x < best : x > best) best = x;
        return best;
    }
    case kMean:
    case kMedian:
    case kDeviation:
    case kStandardError: {
        if (m < 2) return UNDEFINED_VALUE;
        if (statistic == kMean) {
            double sum = 0;
            for (double x : defined) sum += x;
            return sum / m;
        }
        if (statistic == kMedian) {
            std::vector<int32_t> order(static_cast<size_t>(m));
            SortDPFVectorIndex(defined.data(), order.data(), m);
            return Quantile(defined.data(), order.data(), m, 2, 4);
        }
        int32_t n = m;
        if (statistic == kDeviation) return get_sdv(defined.data(), &n);
        return Get_Standard_Error(defined.data(), m);
    }
    default:
        return 0;
    }
}

// The result of one arithmetic operation on a cell; the constant or vector element is e.
// Operation codes as the menus give them: 1..6 and, for a column vector, 8..13 alike.
double Combine(int operation, double cell, double e)
{
    switch (operation > 7 ? operation - 7 : operation) {
    case 1: return cell + e;
    case 2: return cell - e;
    case 3: return e - cell;
    case 4: return cell * e;
    case 5: return cell / e;
    default: return e / cell;
    }
}

// The code within its family: 5 divides by the element, 6 divides the element by the cell.
int Kind(int operation) { return operation > 7 ? operation - 7 : operation; }

// Asks for the constant in dialog 3025, starting from "1.0"; false when cancelled, empty
// or unreadable.
bool AskForTheConstant(BaseWindow* over, double* constant)
{
    DialogRef dialog = GetNewDialog(kConstantDialog, nullptr, reinterpret_cast<WindowRef>(-1));
    if (!dialog) return false;
    WindowRef window = GetDialogWindow(dialog);
    UDialogUtils::SetItemTextWithCString(dialog, kConstantText, "1.0");
    Rect own, box;
    over->GetWindowPortRectInGlobaCoordinates(&own);
    GetWindowBounds(window, kWindowStructureRgn, &box);
    MoveWindow(window, own.left + (own.right - own.left - (box.right - box.left)) / 2, own.top + 40, false);
    ShowWindow(window);
    DialogItemIndex item = 0;
    do {
        ModalDialog(nullptr, &item);
    } while (item != kConstantOK && item != kConstantCancel && item > 0);
    char text[256] = {};
    if (item == kConstantOK) UDialogUtils::GetItemTextAsCString(dialog, kConstantText, text, sizeof text);
    DisposeDialog(dialog);
    if (item != kConstantOK || !text[0]) return false;
    *constant = strtoreal(text);
    return *constant != UNDEFINED_VALUE;
}

// The block's cells, column by column: entry c * rows + r is the cell of the r-th row and
// c-th column. False without a continuous selection.
bool ReadBlock(BXVirtualDataBase* view, const longRect& s, std::vector<double>* values, long* rows, long* columns)
{
    if (!view || s.left < 0 || s.right < s.left || s.top < 0 || s.bottom < s.top) return false;
    *rows = s.bottom - s.top + 1;
    *columns = s.right - s.left + 1;
    values->assign(static_cast<size_t>(*rows * *columns), UNDEFINED_VALUE);
    for (long c = 0; c < *columns; ++c) {
        const long variable = s.left + c - 1;
        if (variable < 0) continue;
        for (long r = 0; r < *rows; ++r) {
            const long object = s.top + r - 1;
            if (object >= 0) (*values)[static_cast<size_t>(c * *rows + r)] = view->GetValue(object, variable);
        }
    }
    return true;
}

// by: 0 element k for the k-th selected row, 1 for the k-th selected column, 2 one
// constant for every cell. A vector whose length is known (count >= 0) must cover the
// rows or columns it is applied to.
void OperateOnBlock(BXVirtualDataBase* view, const longRect& s, int operation, const double* elements, long count,
                    int by)
{
    std::vector<double> block;
    long rows = 0, columns = 0;
    if (!elements || !ReadBlock(view, s, &block, &rows, &columns)) return;
    const long needed = by == 2 ? 1 : by == 0 ? rows : columns;
    if (count >= 0 && count < needed) {
        SysBeep(1);
        return;
    }
    auto element = [&](long r, long c) { return elements[by == 2 ? 0 : by == 0 ? r : c]; };
    const int kind = Kind(operation);
    bool zero = false;
    for (long c = 0; c < columns && !zero; ++c) {
        for (long r = 0; r < rows && !zero; ++r) {
            const double cell = block[static_cast<size_t>(c * rows + r)];
            if (kind == 5) zero = element(r, c) == 0;
            if (kind == 6) zero = cell == 0;
        }
    }
    if (zero) {
        AlertTheUserWithThisMessage(kDivisionByZero, "");
        return;
    }
    for (long c = 0; c < columns; ++c) {
        const long variable = s.left + c - 1;
        if (variable < 0) continue;
        for (long r = 0; r < rows; ++r) {
            const long object = s.top + r - 1;
            const double cell = block[static_cast<size_t>(c * rows + r)];
            if (object < 0 || cell == UNDEFINED_VALUE) continue;
            view->SetValue(object, variable, Combine(operation, cell, element(r, c)));
        }
    }
}

} // namespace

void BXTableWindow::CopyCellSelectionThingieToClipboard(int statistic)
{
    std::vector<double> block;
    long rows = 0, columns = 0;
    if (!ReadBlock(dataView, cellSelection, &block, &rows, &columns)) return;
    const double value = StatisticOf(std::move(block), statistic);
    ApplicationClipboards* app = TheApplicationClipboards();
    if (value == UNDEFINED_VALUE || !app || !app->GetInternalClipboard()) {
        SysBeep(1);
        return;
    }
    char text[64];
    realtostr(text, sizeof text, value);
    app->GetInternalClipboard()->PutEditControlTextStringToClipboard(text);
    clipboardTextFlag = 1;
}

void BXTableWindow::CopyCellSelectionRowThingieToClipboard(int statistic)
{
    std::vector<double> block;
    long rows = 0, columns = 0;
    if (!ReadBlock(dataView, cellSelection, &block, &rows, &columns)) return;
    std::vector<double> results(static_cast<size_t>(rows));
    std::vector<double> row(static_cast<size_t>(columns));
    for (long r = 0; r < rows; ++r) {
        for (long c = 0; c < columns; ++c) row[static_cast<size_t>(c)] = block[static_cast<size_t>(c * rows + r)];
        results[static_cast<size_t>(r)] = StatisticOf(row, statistic);
    }
    CopyThisDFPVectorToClipboard(results.data(), rows, 1);
}

void BXTableWindow::CopyCellSelectionColumnThingieToClipboard(int statistic)
{
    std::vector<double> block;
    long rows = 0, columns = 0;
    if (!ReadBlock(dataView, cellSelection, &block, &rows, &columns)) return;
    std::vector<double> results(static_cast<size_t>(columns));
    for (long c = 0; c < columns; ++c) {
        auto first = block.begin() + c * rows;
        results[static_cast<size_t>(c)] = StatisticOf(std::vector<double>(first, first + rows), statistic);
    }
    CopyThisDFPVectorToClipboard(results.data(), columns, 0);
}

void BXTableWindow::OperateOnMatrixAndColumnVector(int operation, double* vector)
{
    OperateOnMatrixAndColumnVector(operation, vector, -1);
}

void BXTableWindow::OperateOnMatrixAndRowVector(int operation, double* vector)
{
    OperateOnMatrixAndRowVector(operation, vector, -1);
}

void BXTableWindow::OperateOnMatrixAndColumnVector(int operation, double* vector, long count)
{
    if (operation < 1 || operation > 13 || operation == 7) return;
    if (operation <= 6) {
        double constant = 0;
        if (vector) {
            if (count == 0) return;
            constant = vector[0];
        } else if (!AskForTheConstant(this, &constant)) {
            return;
        }
        OperateOnBlock(dataView, cellSelection, operation, &constant, 1, 2);
        return;
    }
    OperateOnBlock(dataView, cellSelection, operation, vector, count, 0);
}

void BXTableWindow::OperateOnMatrixAndRowVector(int operation, double* vector, long count)
{
    if (!vector || operation < 1 || operation > 6) return;
    OperateOnBlock(dataView, cellSelection, operation, vector, count, 1);
}

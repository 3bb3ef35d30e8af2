// Cellwise operations on map worksheets, into a new worksheet.
#include "statistics/methods/maps/MapArithmetic.h"

#include "app/window/BaseWindow.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/DataSheet.h"
#include "numerics/stats/DescriptiveStatistics.h"
#include "statistics/framework/base/ResultWorksheets.h"
#include "statistics/methods/regression/RegressionWorksheets.h"
#include "worksheet/table/BXTableWindow.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>

namespace {

// Combines one or two map matrices cell by cell and puts the result in a new worksheet. The
// action's place in the pop-up menu, 1 to 10, steers everything: which inputs are needed, the
// formula in MapCell and the name of the result. Run copies the selected matrices out of the view,
// CombineMapCells computes the result without touching the controls, and Run then fills a hidden
// worksheet and shows it. A new or moved action must be changed in both text tables, the two
// MapUses tests, MapCell, the Execute switch and the control enabling together.
constexpr int kMapItems = 10;

const char* const kMapActionTexts[kMapItems] = {
    "Add Similar Cells in \"A\" and \"B\" Matrices & Leave Empty Cells as Undefined",
    "Add Similar Cells in \"A\" and \"B\" & Change One-Sided Empty Cells to Zero",
    "Subtract Similar Cells in \"A\" and \"B\"  & Leave Empty Cells as Undefined",
    "Subtract Similar Cells \"A\" and \"B\" & Change One-Sided Empty Cells to Zero",
    "Multiply Cells in \"A\" by Similar Cells in \"B\"",
    "Divide Cells in \"A\" by Similar Cells in \"B\"",
    "Standardize Cells in \"A\" (i.e., Transform to Z-Scores)",
    "Scale Cells in \"A\"  to a Given Range",
    "Make Out-of-Range Cells in \"A\" Undefined",
    "For Out-of-Range Cells in \"B\", Make Similar Cells in \"A\" Undefined",
};

// Indexed by item - 1, in the same order as the menu texts.
const char* const kMapSheetNames[kMapItems] = {
    "untitled (A+B)", "untitled (A+B su)", "untitled (A-B)",    "untitled (A-B su)",   "untitled (A*B)",
    "untitled (A/B)", "untitled (Z-score)", "untitled (Scaled)", "untitled (Range Filt)", "untitled (A filtered by B)",
};

bool MapUsesB(int item) { return item <= 6 || item == 10; }
bool MapUsesRange(int item) { return item >= 8; }
bool MapDefined(double v) { return IsDefinedArrayValue(v); }

// Computes one result cell; a and b are the cells at the same place in A and B. m and s are used
// by item 7 only, lo and hi by item 8 only, so the others may pass them undefined.
double MapCell(int item, double a, double b, double min, double max, double m, double s, double lo, double hi)
{
    const bool da = MapDefined(a), db = MapDefined(b);
    switch (item) {
    case 1: return da && db ? a + b : UNDEFINED_VALUE;
    // A one-sided gap counts as zero, but two gaps stay undefined: 3 and empty give 3. In item 4
    // an empty A cell and 5 in B give -5.
    case 2: return da && db ? a + b : da ? a : db ? b : UNDEFINED_VALUE;
    case 3: return da && db ? a - b : UNDEFINED_VALUE;
    case 4: return da && db ? a - b : da ? a : db ? -b : UNDEFINED_VALUE;
    case 5: return da && db ? a * b : UNDEFINED_VALUE;
    // A zero divisor gives an undefined cell instead of an infinity.
    case 6: return da && db && b != 0 ? a / b : UNDEFINED_VALUE;
    case 7: return da && MapDefined(s) && s != 0 ? (a - m) / s : UNDEFINED_VALUE;
    // Maps lo to min and hi to max: with cells from 2 to 10 and a range of 0 to 1, 4 becomes (4 -
    // 2) / 8 = 0.25. If all cells are equal, or lo and hi were never set, hi > lo fails and the
    // cell is undefined without a division by zero.
    case 8: return da && hi > lo ? (a - lo) / (hi - lo) * (max - min) + min : UNDEFINED_VALUE;
    case 9: return da && min <= a && a <= max ? a : UNDEFINED_VALUE;
    // B only decides and A's value is what is kept; both ends of the range are included. An empty
    // B cell also blanks the A cell.
    case 10: return da && db && min <= b && b <= max ? a : UNDEFINED_VALUE;
    default: return UNDEFINED_VALUE;
    }
}

// Copies the arrays column by column, so cells are addressed as m[column][row]. Null gives an
// empty matrix, which is what B is for the actions that use A alone.
MapMatrix MapMatrixOf(DefinedDataArrays* data)
{
    MapMatrix m;
    if (!data) return m;
    double** arrays = data->GetDefinedDFPArrays();
    const long rows = data->GetNumberOfDefinedObjects();
    for (long c = 0; c < data->GetNumberOfDefinedVariables(); ++c) m.emplace_back(arrays[c], arrays[c] + rows);
    return m;
}

// The first column speaks for all, so a MapMatrix must have columns of equal length.
long MapRowsOf(const MapMatrix& m) { return m.empty() ? 0 : (long)m[0].size(); }

// Both members are worksheets whose grid coordinates are set and differ.
bool MapCoordinatesDiffer(BXVirtualDataBase* view, long a, long b)
{
    int sheets = 0, databases = 0;
    view->GetNumberOfSheetsAndDatabases(&sheets, &databases);
    // Members numbered from the sheet count upwards are not worksheets, so they must be turned
    // away before GetDataSheet is called.
    if (a < 0 || b < 0 || a >= sheets || b >= sheets) return false;
    const MatrixCoordinates* ca = view->GetDataSheet((int)a)->GetPointerToMatrixCoordinates();
    const MatrixCoordinates* cb = view->GetDataSheet((int)b)->GetPointerToMatrixCoordinates();
    auto set = [](const MatrixCoordinates* c) {
        return MapDefined(c->xStart) && MapDefined(c->xEnd) && MapDefined(c->yStart) && MapDefined(c->yEnd);
    };
    // The null checks must come first, since set() dereferences its argument. One undefined
    // coordinate is enough to skip the comparison.
    if (!ca || !cb || !set(ca) || !set(cb)) return false;
    return ca->xStart != cb->xStart || ca->xEnd != cb->xEnd || ca->yStart != cb->yStart || ca->yEnd != cb->yEnd;
}

} // namespace

// The result covers only the overlap, from the first column and row: 5 columns by 4 rows with 3 by
// 6 gives 3 by 4. An item outside 1 to 10 gives an empty matrix.
MapMatrix CombineMapCells(int item, const MapMatrix& a, const MapMatrix& b, double min, double max)
{
    MapMatrix out;
    if (item < 1 || item > kMapItems) return out;
    long columns = (long)a.size(), rows = MapRowsOf(a);
    if (MapUsesB(item)) {
        columns = std::min(columns, (long)b.size());
        rows = std::min(rows, MapRowsOf(b));
    }
    // These stay undefined when too few cells are pooled, fewer than two for z-scores or none for
    // scaling, and MapCell then returns undefined cells.
    double m = UNDEFINED_VALUE, s = UNDEFINED_VALUE, lo = UNDEFINED_VALUE, hi = UNDEFINED_VALUE;
    if (item == 7 || item == 8) {
        // All defined cells of A pooled together.
        std::vector<double> pooled;
        for (const std::vector<double>& column : a)
            for (double v : column)
                if (MapDefined(v)) pooled.push_back(v);
        const long n = (long)pooled.size();
        if (item == 7 && n >= 2) {
            m = CalculateMean(pooled.data(), n);
            s = CalculateStandardDeviation(pooled.data(), n);
        }
        if (item == 8 && n >= 1) {
            lo = CalculateMin(pooled.data(), n);
            hi = CalculateMax(pooled.data(), n);
        }
    }
    out.assign((size_t)columns, std::vector<double>((size_t)rows, UNDEFINED_VALUE));
    for (long c = 0; c < columns; ++c)
        for (long r = 0; r < rows; ++r) {
            // For the actions on A alone b may be empty, so it must not be indexed.
            const double bv = MapUsesB(item) ? b[c][r] : UNDEFINED_VALUE;
            out[c][r] = MapCell(item, a[c][r], bv, min, max, m, s, lo, hi);
        }
    return out;
}

Statistics_Map_Arithmetic::Statistics_Map_Arithmetic(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_Map_Arithmetic")
{
}

int Statistics_Map_Arithmetic::IsTheBrowserAStandardVariableBrowser(long) { return 0; }

int Statistics_Map_Arithmetic::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    if (!InstallBrowsers({{"Matrix A", 2}, {"Matrix B", 2}})) return 0;
    char label[] = "Action:";
    // The pop-up call takes writable char pointers, so the items point into the strings in texts,
    // which must stay alive and unchanged until the call returns.
    char* items[kMapItems];
    std::string texts[kMapItems];
    for (int i = 0; i < kMapItems; ++i) {
        texts[i] = kMapActionTexts[i];
        items[i] = texts[i].data();
    }
    if (!parent->InstallPopUpMenuInStatPalette(0, label, 1, items, kMapItems)) return 0;
    char minimum[] = "Range (min.):", maximum[] = "Range (max.):", blank0[] = " ", blank1[] = " ";
    if (!parent->InstallEditField(0, minimum, blank0) || !parent->InstallEditField(1, maximum, blank1)) return 0;
    if (!InstallComputeRow()) return 0;
    return FinishInstall();
}

// Execute calls this too, so it both greys out controls and is the final check before a run.
int Statistics_Map_Arithmetic::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    const int item = (int)parent->GetControlValueForControlType(1, 0);
    const bool a = FirstSelectedVariable(0) >= 0, b = FirstSelectedVariable(1) >= 0;
    int yes = MapUsesB(item) ? a && b : a;
    const bool range = MapUsesRange(item);
    parent->EnableControlForControlType(3, 0, range);
    parent->EnableControlForControlType(3, 1, range);
    if (range) {
        const double min = parent->GetDFPControlValueForControl(0), max = parent->GetDFPControlValueForControl(1);
        // Equal ends are refused as well: 0 and 0 is not a range.
        yes = yes && MapDefined(min) && MapDefined(max) && min < max;
    }
    parent->EnableControlForControlType(4, 0, 1);
    // This is the rule of MapUsesB written out again for Matrix B; the two must change together.
    parent->EnableControlForControlType(4, 1, item < 7 || item > 9);
    return yes;
}

void Statistics_Map_Arithmetic::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    if (!CanYouExecuteAndEnableDisableYourNonExecuteControls())
        return Say("\nInsufficient selections and/or parameter definitions");
    switch ((int)parent->GetControlValueForControlType(1, 0)) {
    case 1: return Execute1(view);
    case 2: return Execute2(view);
    case 3: return Execute3(view);
    case 4: return Execute4(view);
    case 5: return Execute5(view);
    case 6: return Execute6(view);
    case 7: return Execute7(view);
    case 8: return Execute8(view);
    case 9: return Execute9(view);
    case 10: return Execute10(view);
    default: return;
    }
}

void Statistics_Map_Arithmetic::Run(BXVirtualDataBase* view, int item)
{
    // The item is checked here because it later indexes kMapSheetNames.
    if (!parent || !view || item < 1 || item > kMapItems) return;
    const long memberA = FirstSelectedVariable(0);
    const long memberB = MapUsesB(item) ? FirstSelectedVariable(1) : -1;
    double min = UNDEFINED_VALUE, max = UNDEFINED_VALUE;
    if (MapUsesRange(item)) {
        min = parent->GetDFPControlValueForControl(0);
        max = parent->GetDFPControlValueForControl(1);
    }
    if (memberA < 0 || (MapUsesB(item) && memberB < 0)) return Say("Insufficient selections");
    // The built arrays are owned here, so each early return below frees them.
    std::unique_ptr<DefinedDataArrays> a(view->BuildDefinedDFPArraysForMatrix(memberA));
    if (!a) return;
    std::unique_ptr<DefinedDataArrays> b;
    if (MapUsesB(item)) {
        b.reset(view->BuildDefinedDFPArraysForMatrix(memberB));
        if (!b) return;
    }
    MapMatrix result;
    // Copying and combining allocate whole matrices; if memory runs out the command ends before a
    // worksheet is made.
    try {
        result = CombineMapCells(item, MapMatrixOf(a.get()), MapMatrixOf(b.get()), min, max);
    } catch (const std::bad_alloc&) {
        return;
    }
    const long columns = (long)result.size(), rows = MapRowsOf(result);
    // Only the size is tested: a result whose cells are all undefined still gets its worksheet.
    if (columns < 1 || rows < 1) return Say("No available input data!");
    // The grids are compared only to warn: the cells are combined by position all the same.
    if (MapUsesB(item) && MapCoordinatesDiffer(view, memberA, memberB))
        Say("Warning: The two matrices have different cell coordinates.");

    // The worksheet stays hidden while it is sized and filled, and the pointer destroys it if a
    // step fails.
    std::unique_ptr<BXTableWindow> sheet(CreateHiddenResultWorksheet(RegressionSheetNameUseName(kMapSheetNames[item - 1]).c_str()));
    if (!sheet || !sheet->GetVirtualDataBase()) return;
    char v[] = "V", o[] = "O";
    if (!sheet->ExecuteAppendColumns(columns, v) || !sheet->ExecuteAppendRows(rows, o)) return;
    BXVirtualDataBase* out = sheet->GetVirtualDataBase();
    // Columns and rows must have been appended by now. Each result column holds exactly the given
    // number of rows, because CombineMapCells sizes them all alike.
    for (long c = columns - 1; c >= 0; --c) out->SetValuesInSingleSheetDB(0, c, result[c].data(), rows);
    // The application owns the window once it is shown.
    ShowResultWorksheetBehindViewer(sheet.release(), parent->GetPointerToBaseWindowsParent(), 1);
}

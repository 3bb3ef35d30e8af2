// Making and finishing derived worksheets; the split and the summary tables.
#include "worksheet/derived/DerivedWorksheets.h"

#include "app/application/ApplicationNamesAndClicks.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "model/view/TextCategories.h"
#include "numerics/stats/DescriptiveStatistics.h"
#include "platform/core/System.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

// ---- names --------------------------------------------------------------------------------------

std::string NextNewSheetName(const char*)
{
    // The preset name stands when there is no application object; otherwise GetNewSheetName is
    // handed the buffer to write into. The source title goes unused, but the parameter gives this
    // function the shape CreateSummaryWorksheet needs to use it in place of a null naming rule.
    char name[64] = "untitled worksheet.qws";
    if (TheGlobalApplicationClass) TheApplicationNamesAndClicks()->GetNewSheetName(name);
    return name;
}

std::string PivotTableSheetName(const char* sourceTitle)
{
    // A null title counts as empty, since a std::string must not be built from a null pointer.
    // With no application object, "Data.qws" gives "PivotTable From Data(1).qws".
    std::string title = sourceTitle ? sourceTitle : "";
    size_t at = title.find(".qws");
    // Upper case is tried only when the lower-case extension is not found; a mixed-case one such
    // as ".Qws" matches neither and stays in the title.
    if (at == std::string::npos) at = title.find(".QWS");
    if (at != std::string::npos) title.erase(at, 4);
    char index[16] = "(1)";
    if (TheGlobalApplicationClass) TheApplicationNamesAndClicks()->GetNewSheetNameIndexAsString(index);
    return "PivotTable From " + title + index + ".qws";
}

// ---- making and finishing -----------------------------------------------------------------------

BXTableWindow* MakeDerivedWorksheet(const std::string& name, long rows, long columns)
{
    // The constructor is given a writable character pointer, so it gets a local copy rather than
    // the caller's const string.
    std::string text = name;
    int status = 0;
    auto* sheet = new (std::nothrow) BXTableWindow(text.data(), &status);
    if (!sheet) return nullptr;
    // A status still at 0 counts as failure, as does a worksheet without its data view. Callers
    // rely on this: once they hold a non-null sheet they use GetVirtualDataBase without testing it
    // again.
    if (!status || !sheet->GetVirtualDataBase()) {
        delete sheet;
        return nullptr;
    }
    // This call's result is not examined. The rows and columns themselves come from the later
    // append calls, and those are the ones the callers check.
    sheet->EnsureSufficientCellDimensionDef(rows, columns);
    return sheet;
}

void FinishDerivedWorksheet(BXTableWindow* sheet, int convertTextToNumbers)
{
    if (!sheet) return;
    sheet->SynchronizeAfterCascadeO_DataTable_InsertNewColumnAtPosition();
    sheet->SetupVerticalScrollBarValues(1);
    sheet->SetupHorizontalScrollBarValues(1);
    // The grouped worksheets pass 0 here, so their columns keep the types they were appended with.
    // The conversion and the name clean-up both run before the size is calculated, so the window
    // is fitted to the finished contents.
    if (convertTextToNumbers) sheet->ChangeTextVariableTypeToNumberForAllvariablesIfNoDataLoss(nullptr);
    if (BXVirtualDataBase* view = sheet->GetVirtualDataBase()) view->RemoveSuperfluos_NumsInVariableNames();
    long width = 0, height = 0;
    // When no size can be calculated the window keeps the one it has. The results are narrowed to
    // short for Resize.
    if (sheet->CalculateMinimumSpreadsheetSize(&width, &height))
        sheet->Resize(static_cast<short>(width), static_cast<short>(height));
    sheet->InvalidateDrawingArea();
}

void AppendDerivedInformation(BXTableWindow* sheet, std::initializer_list<std::string> lines)
{
    if (!sheet) return;
    // A blank line goes in first to set this block off from whatever the information window
    // already holds. It is an array and not a literal because the call takes writable text.
    char blank[] = " ";
    sheet->AppendStringToWorksheetsInfoWindow(blank);
    for (const std::string& line : lines) {
        // Elements of an initializer list are const, so each line is copied to get a writable
        // buffer.
        std::string text = line;
        sheet->AppendStringToWorksheetsInfoWindow(text.data());
    }
}

void CarryTheDateFormat(BXVirtualDataBase* source, long variable, BXTableWindow* target, long column)
{
    // The null tests must come first, as the type query already goes through source. Columns that
    // are not dates are left alone, so callers may pass any variable without checking its type.
    if (!source || !target || source->GetVariableMenuIntegerTypeNumFromVariableList(variable) != kMenuDate) return;
    VariableDescription* from = source->GetVariableDescriptionForTableWindow(variable);
    if (!from) return;
    VariableDescription* to = target->GetVariableDescriptionForTableWindowCreateIfNotExist(column);
    // If both sides yield the same description there is nothing to carry, and going on would set
    // the description from its own format string.
    if (!to || to == from) return;
    int selector = 1;
    // The selector starts at 1 and that value is passed on if the query does not change it. The
    // custom format string is handed over only for an extended format; otherwise a null pointer
    // goes in its place.
    const int extended = from->IsDateNewDateTimeFormat(&selector);
    to->SetVariableMainType(kBXDate, extended, selector,
                            extended ? from->GetPointerToExtendedDateCustomFormatString() : nullptr);
}

namespace {

std::string NameOf(BXVirtualDataBase* view, long variable)
{
    const char* name = view->GetPointerToVariableName(variable);
    return name ? name : "";
}

int AppendColumn(BXTableWindow* sheet, const std::string& name, int typeNumber)
{
    std::string text = name;
    return sheet->ExecuteAppendColumnNewWSHighSpeed(text.data(), typeNumber);
}

int AppendRows(BXTableWindow* sheet, long count)
{
    // Nothing to append counts as success, so a caller testing for 0 carries on.
    if (count <= 0) return 1;
    char base[] = "Ob";
    return sheet->ExecuteAppendRows(count, base);
}

// The filling of a grouped worksheet and its end: fill runs (cells or rows that cannot be
// had stop it, and the worksheet keeps what it holds), then the worksheet is finished and
// told its source and grouping variable. Made when the filling ran to its end.
template <class Fill>
BXTableWindow* FillAndFinishTheGroupedWorksheet(BXTableWindow* sheet, BXVirtualDataBase* source, const char* sourceTitle,
                                                long groupVariable, DerivedOutcome& result, Fill fill)
{
    // The caller must have set result to kStoppedShort beforehand, because this function only ever
    // raises it to kMade. Only running out of memory is caught; any other exception passes through
    // and skips the finishing steps.
    bool filled = true;
    try {
        fill();
    } catch (const std::bad_alloc&) {
        filled = false;
    }
    FinishDerivedWorksheet(sheet, 0);
    AppendDerivedInformation(sheet, {"Source:", sourceTitle ? sourceTitle : "", "Grouping Variable:",
                                     NameOf(source, groupVariable)});
    if (filled) result = DerivedOutcome::kMade;
    return sheet;
}

// The categories of one grouping variable (or of a pair) with every listed object's
// category and view row.
struct Categories {
    // This owns the list from which the four array pointers below are obtained, so they are to be
    // used only while this object lives.
    std::unique_ptr<DefinedTextListAndOccurence> list;
    char** texts = nullptr;
    int32_t* occurrences = nullptr;
    long count = 0;
    int32_t* ids = nullptr;
    int32_t* rows = nullptr;
    // The number of entries l for which both ids[l] and rows[l] may be read.
    long listed = 0;

    bool Read(DefinedTextListAndOccurence* made)
    {
        // Ownership is taken before anything can fail, so the list is freed on every path,
        // including a false return.
        list.reset(made);
        if (!made) return false;
        long n = 0;
        texts = made->GetPointerToTextList(&n);
        occurrences = made->GetPointerToOccurenceList(&count);
        // The shorter length wins, so an index below count is valid in both arrays: 5 texts and 4
        // occurrences give a count of 4. The same is done for the ids and rows below.
        if (n < count) count = n;
        long idCount = 0;
        ids = made->GetPointerToIDList(&idCount);
        rows = made->GetPointerToTrueObjectIndexList(&listed);
        if (idCount < listed) listed = idCount;
        // This tests only that the arrays exist. A count of zero passes, and the callers catch it
        // when their totals of occurrences come out as 0.
        return texts && occurrences && ids && rows;
    }
    std::string Text(long c) const { return texts[c] ? texts[c] : ""; }
    // The category of listed entry l, or -1 when the list holds no such category.
    long CategoryOf(long l) const { return ids[l] >= 0 && ids[l] < count ? ids[l] : -1; }
};

} // namespace

// ---- the split ----------------------------------------------------------------------------------

BXTableWindow* CreateSplitWorksheet(BXVirtualDataBase* source, const char* sourceTitle, long groupVariable,
                                    const long* variables, long count, int variableFirst, DerivedOutcome* outcome)
{
    // A caller that passes no outcome gets a local one, so the code below can set result without
    // testing. It moves from kNothingToMake through kStoppedShort to kMade.
    DerivedOutcome ignored;
    DerivedOutcome& result = outcome ? *outcome : ignored;
    result = DerivedOutcome::kNothingToMake;
    if (!source || groupVariable < 0 || !variables || count <= 0) return nullptr;
    Categories groups;
    if (!groups.Read(source->BuildDefinedTextListAndOccurenceListForWorkSheetGetEverything(groupVariable, 1)))
        return nullptr;
    long largest = 0;
    // The biggest category decides the number of rows: categories of 3, 5 and 2 objects need 5
    // rows, and the shorter columns end early.
    for (long c = 0; c < groups.count; ++c) largest = std::max<long>(largest, groups.occurrences[c]);
    if (largest == 0) return nullptr;

    BXTableWindow* sheet =
        MakeDerivedWorksheet(NextNewSheetName(sourceTitle), largest + 30, count * groups.count + 31);
    // From here on a failure means the work was begun. A sheet that could not be made gives null,
    // while a failed append returns the partly built sheet without finishing it.
    result = DerivedOutcome::kStoppedShort;
    if (!sheet) return nullptr;
    BXVirtualDataBase* target = sheet->GetVirtualDataBase();
    std::vector<int> types(static_cast<size_t>(count));
    for (long j = 0; j < count; ++j) {
        types[j] = source->GetVariableMenuIntegerTypeNumFromVariableList(variables[j]);
        const std::string variable = NameOf(source, variables[j]);
        // The order of appending fixes the positions: all categories of the first variable, then
        // all of the second. The filling and the date formats below compute the column as j *
        // groups.count + c and must change along with this loop.
        for (long c = 0; c < groups.count; ++c) {
            const std::string category = groups.Text(c);
            if (!AppendColumn(sheet, variableFirst ? variable + " " + category : category + " " + variable, types[j]))
                return sheet;
        }
    }
    if (!AppendRows(sheet, largest)) return sheet;

    // Each column fills from the first row down; a missing value still takes its row.
    FillAndFinishTheGroupedWorksheet(sheet, source, sourceTitle, groupVariable, result, [&] {
        // One counter per column, each starting at row 0. For listed categories 0, 1, 0 the
        // objects land in row 0 of category 0, row 0 of category 1 and row 1 of category 0.
        std::vector<long> nextRow(static_cast<size_t>(count * groups.count), 0);
        for (long l = 0; l < groups.listed; ++l) {
            const long category = groups.CategoryOf(l);
            if (category < 0) continue;
            const long object = groups.rows[l];
            for (long j = 0; j < count; ++j) {
                // With 3 categories, the second variable (j = 1) in category 2 goes to column 1 *
                // 3 + 2 = 5.
                const long column = j * groups.count + category;
                // The counter moves on before the value is looked at, so all columns of one
                // category stay in step and a row holds values of a single object.
                const long row = nextRow[column]++;
                if (types[j] == kMenuText) {
                    if (const char* text = source->GetPointerToTextValue(object, variables[j]))
                        target->SetTextValue(row, column, text);
                } else {
                    const double value = source->GetValue(object, variables[j]);
                    if (value != UNDEFINED_VALUE) target->SetValue(row, column, value);
                }
            }
        }
    });
    // This runs even when the filling was cut short, so the columns of the returned sheet still
    // show their dates in the source's format.
    for (long j = 0; j < count; ++j)
        for (long c = 0; c < groups.count; ++c) CarryTheDateFormat(source, variables[j], sheet, j * groups.count + c);
    return sheet;
}

// ---- the summary tables -------------------------------------------------------------------------

namespace {

constexpr int kStatisticCount = 8;
// The order must match the cases in Statistic and the first eight flags of the statistics array,
// as one index s serves all three.
const char* const kStatisticSuffix[kStatisticCount] = {"_N",    "_Sum",    "_Min",    "_Max",
                                                       "_Mean", "_Median", "_StdDev", "_StdErr"};

// Statistic s (0 N ... 7 standard error) of the collected values; N is the number of
// objects, defined or not.
double Statistic(int s, std::vector<double>& values)
{
    double* v = values.data();
    const long n = static_cast<long>(values.size());
    switch (s) {
    case 0: return static_cast<double>(n);
    case 1: return CalculateSum(v, n);
    case 2: return CalculateMin(v, n);
    case 3: return CalculateMax(v, n);
    case 4: return CalculateMean(v, n);
    case 5: return CalculateMedian(v, n);
    case 6: return CalculateStandardDeviation(v, n);
    default: return CalculateStandardError(v, n);
    }
}

// The type of statistic s's column for a variable of the given type. A count is a number
// whatever it counts. Of a date variable only the statistics that are themselves dates (the
// smallest, largest, mean and median date) stay dates: a sum of dates is no date, and a
// spread is a number of days, which read as a date would show some day in 4713 BC.
int SummaryColumnType(int s, int variableType)
{
    if (s == 0) return kMenuNumber;
    if (variableType == kMenuDate && (s == 1 || s == 6 || s == 7)) return kMenuNumber;
    return variableType;
}

struct SummaryLayout {
    // Columns are placed by position in this list, not by statistic number. With N and Mean
    // switched on it holds 0 and 4, and Mean is the second block (k = 1).
    std::vector<int> on;   // the switched-on statistics in order
    bool suffixes = true;
    bool categoryColumn = true;
};

// The category rows and the optional category column; 0 when the sheet could not take them.
int AppendCategoryRows(BXTableWindow* sheet, const Categories& rows, const SummaryLayout& layout,
                       const std::string& groupName)
{
    BXVirtualDataBase* target = sheet->GetVirtualDataBase();
    // This column has to be appended before the statistics columns, since the texts are written to
    // column 0 and the filling starts at column 1 when it is present. Without it the category
    // texts become the object names.
    if (layout.categoryColumn && !AppendColumn(sheet, groupName, kMenuText)) return 0;
    if (!AppendRows(sheet, rows.count)) return 0;
    for (long c = 0; c < rows.count; ++c) {
        const std::string text = rows.Text(c);
        if (layout.categoryColumn)
            target->SetTextValue(c, 0, text.c_str());
        else
            target->SetObjectName(c, text.c_str());
    }
    return 1;
}

// The one-way table: one row per category, one column per statistic and variable.
void FillOneWaySummary(BXTableWindow* sheet, BXVirtualDataBase* source, const Categories& groups,
                       const long* variables, long count, const SummaryLayout& layout)
{
    BXVirtualDataBase* target = sheet->GetVirtualDataBase();
    const long first = layout.categoryColumn ? 1 : 0;
    // One pass over the list sorts the view rows by category, so each category's objects need not
    // be searched for again per variable and statistic.
    std::vector<std::vector<long>> members(static_cast<size_t>(groups.count));
    for (long l = 0; l < groups.listed; ++l)
        if (long c = groups.CategoryOf(l); c >= 0) members[c].push_back(groups.rows[l]);
    std::vector<double> values;
    for (long c = 0; c < groups.count; ++c) {
        for (long j = 0; j < count; ++j) {
            values.clear();
            // Undefined values are collected too; leaving them out of a result is up to the
            // statistics functions.
            for (long object : members[c]) values.push_back(source->GetValue(object, variables[j]));
            for (size_t k = 0; k < layout.on.size(); ++k) {
                const int s = layout.on[k];
                // N is taken from the category's occurrence count, so it is the same for every
                // variable.
                const double result = s == 0 ? static_cast<double>(groups.occurrences[c]) : Statistic(s, values);
                // With a category column and 2 variables, the second statistic (k = 1) of the
                // first variable goes to column 1 + 1 * 2 + 0 = 3. An undefined result is skipped
                // because the cell was set to undefined beforehand.
                if (result != UNDEFINED_VALUE) target->SetValue(c, first + static_cast<long>(k) * count + j, result);
            }
        }
    }
}

// The two-way table: the rows are the grouping variable's categories, and within each
// statistic and variable one column per category of the optional variable.
void FillTwoWaySummary(BXTableWindow* sheet, BXVirtualDataBase* source, const Categories& rows,
                       const Categories& columns, const long* variables, long count, const SummaryLayout& layout)
{
    // The two lists are built with the variables swapped and are read in parallel, so entry l must
    // mean the same object in both. With unequal lengths no pairing is attempted and the
    // statistics cells stay undefined.
    if (rows.listed != columns.listed) {
        SendCharMessage("@ pivot two-way lists differ in length");
        SysBeep(10);
        return;
    }
    BXVirtualDataBase* target = sheet->GetVirtualDataBase();
    const long first = layout.categoryColumn ? 1 : 0;
    const long cells = rows.count * columns.count;
    std::vector<std::vector<long>> members(static_cast<size_t>(cells));
    for (long l = 0; l < rows.listed; ++l) {
        // A mismatch drops this entry alone; the others are still counted.
        if (rows.rows[l] != columns.rows[l]) {
            SendCharMessage("@ pivot two-way object differs at ", l);
            SysBeep(10);
            continue;
        }
        const long r = rows.CategoryOf(l), c = columns.CategoryOf(l);
        // The table is held flat, row by row: with 3 column categories, row 1 and column 2 share
        // slot 1 * 3 + 2 = 5. An object lacking either category is in no slot.
        if (r >= 0 && c >= 0) members[r * columns.count + c].push_back(rows.rows[l]);
    }
    std::vector<double> values;
    for (long r = 0; r < rows.count; ++r) {
        for (long c = 0; c < columns.count; ++c) {
            const std::vector<long>& objects = members[r * columns.count + c];
            // A combination without objects keeps its undefined cells, and that includes N, which
            // is not written as 0.
            if (objects.empty()) continue;
            for (long j = 0; j < count; ++j) {
                values.clear();
                for (long object : objects) values.push_back(source->GetValue(object, variables[j]));
                for (size_t k = 0; k < layout.on.size(); ++k) {
                    const double result = Statistic(layout.on[k], values);
                    if (result == UNDEFINED_VALUE) continue;
                    // With a category column, 2 variables and 3 column categories, the second
                    // statistic (k = 1) of the first variable in category 2 goes to 1 + (1 * 2 +
                    // 0) * 3 + 2 = 9.
                    const long column = first + (static_cast<long>(k) * count + j) * columns.count + c;
                    target->SetValue(r, column, result);
                }
            }
        }
    }
}

} // namespace

BXTableWindow* CreateSummaryWorksheet(BXVirtualDataBase* source, const char* sourceTitle, long groupVariable,
                                      const long* variables, long count, long optionalVariable,
                                      const int* statistics, int categoriesAsObjectNames, NamingRule naming,
                                      DerivedOutcome* outcome)
{
    DerivedOutcome ignored;
    DerivedOutcome& result = outcome ? *outcome : ignored;
    result = DerivedOutcome::kNothingToMake;
    if (!source || groupVariable < 0 || !variables || count <= 0 || !statistics) return nullptr;
    SummaryLayout layout;
    for (int s = 0; s < kStatisticCount; ++s)
        if (statistics[s]) layout.on.push_back(s);
    if (layout.on.empty()) return nullptr;
    // The suffix is dropped only when a single statistic is on and the ninth entry is 1. The
    // statistics array must therefore have nine entries, although only eight are statistics.
    layout.suffixes = layout.on.size() > 1 || statistics[8] != 1;
    layout.categoryColumn = categoriesAsObjectNames == 0;
    // Only -1 means that there is no optional variable; any other negative number is refused.
    const bool twoWay = optionalVariable != -1;
    if (twoWay && optionalVariable < 0) return nullptr;

    Categories rows, columns;
    // The two-way case reads the pair twice with the variables swapped, once for the rows and once
    // for the columns. The second list is not built if the first could not be read.
    const int listed =
        twoWay ? rows.Read(source->BuildDefinedTextListAndOccurenceListForWorkSheetGetEverything(groupVariable,
                                                                                                  optionalVariable, 1)) &&
                     columns.Read(source->BuildDefinedTextListAndOccurenceListForWorkSheetGetEverything(
                         optionalVariable, groupVariable, 1))
               : rows.Read(source->BuildDefinedTextListAndOccurenceListForWorkSheetGetEverything(groupVariable, 1));
    if (!listed) return nullptr;
    long objects = 0;
    for (long c = 0; c < rows.count; ++c) objects += rows.occurrences[c];
    if (objects == 0) return nullptr;

    const std::string name = (naming ? naming : NextNewSheetName)(sourceTitle);
    // The width of one statistic's block: 2 variables and 3 column categories make 6 columns, or 2
    // in a one-way table.
    const long perStatistic = twoWay ? count * columns.count : count;
    BXTableWindow* sheet =
        MakeDerivedWorksheet(name, rows.count + 30, perStatistic + (layout.categoryColumn ? 1 : 0) + 31);
    result = DerivedOutcome::kStoppedShort;
    if (!sheet) return nullptr;
    sheet->SetWindowTitle(name.c_str());
    if (!AppendCategoryRows(sheet, rows, layout, NameOf(source, groupVariable))) return sheet;

    // The nesting of statistic, variable and category is the column order that both filling
    // functions and the date formats below compute. A variable "Height" with category "A" gives
    // "Height_A_Mean" in a two-way table and "Height_Mean" in a one-way table.
    for (int s : layout.on) {
        const char* suffix = layout.suffixes ? kStatisticSuffix[s] : "";
        for (long j = 0; j < count; ++j) {
            const std::string variable = NameOf(source, variables[j]);
            const int type =
                SummaryColumnType(s, source->GetVariableMenuIntegerTypeNumFromVariableList(variables[j]));
            for (long c = 0; c < (twoWay ? columns.count : 1); ++c) {
                const std::string column = twoWay ? variable + "_" + columns.Text(c) + suffix : variable + suffix;
                if (!AppendColumn(sheet, column, type)) return sheet;
            }
        }
    }
    // Every statistics cell exists, undefined until filled.
    BXVirtualDataBase* target = sheet->GetVirtualDataBase();
    const long first = layout.categoryColumn ? 1 : 0;
    const long total = perStatistic * static_cast<long>(layout.on.size());
    // This must precede the filling, which passes over undefined results and empty combinations
    // and leaves these cells as they are.
    for (long r = 0; r < rows.count; ++r)
        for (long v = first; v < first + total; ++v) target->SetValue(r, v, UNDEFINED_VALUE);

    FillAndFinishTheGroupedWorksheet(sheet, source, sourceTitle, groupVariable, result, [&] {
        if (twoWay)
            FillTwoWaySummary(sheet, source, rows, columns, variables, count, layout);
        else
            FillOneWaySummary(sheet, source, rows, variables, count, layout);
    });
    const long perVariable = twoWay ? columns.count : 1;
    for (size_t k = 0; k < layout.on.size(); ++k)
        for (long j = 0; j < count; ++j) {
            // Asking what would become of a date variable picks out the statistics that stay
            // dates: Min, Max, Mean and Median. Variables that are not dates are then turned away
            // by CarryTheDateFormat itself.
            if (SummaryColumnType(layout.on[k], kMenuDate) != kMenuDate) continue;
            for (long c = 0; c < perVariable; ++c)
                CarryTheDateFormat(source, variables[j], sheet,
                                   first + (static_cast<long>(k) * count + j) * perVariable + c);
        }
    return sheet;
}

#pragma once
// Worksheets made from the data of another: the split of variables by the categories of a
// grouping variable and the summary (pivot) tables, shared by the worksheet and database
// windows, and the steps every derived worksheet takes when it is made and finished.
//
// Variables are 0-based indices of the source data view. Categories and their objects come
// from the view's category list of the grouping variable, in its order. A derived worksheet
// is a new, registered worksheet window owning a data view of its own; its columns are
// appended with the fast appends (which number each name) and the finishing step takes
// those numbers off again, so that the columns bear the names given here.
//
// The caller names the summary worksheet (NamingRule): the worksheet window uses
// PivotTableSheetName, the database window its own rule. Each operation answers the window
// it made, or null when it made none; a window made before a failure stays open with what
// it holds. The outcome, when asked for, tells the three cases apart.
#include <initializer_list>
#include <string>

class BXTableWindow;
class BXVirtualDataBase;

enum class DerivedOutcome : int {
    kMade,            // the worksheet is complete
    kNothingToMake,   // nothing to make (no categories, no objects, no statistic chosen)
    kStoppedShort,    // the worksheet or its memory could not be had: none, or a partial one
};

// The name of a derived worksheet from the source window's title (UTF-8).
using NamingRule = std::string (*)(const char* sourceTitle);

// The application's next new-sheet name ("untitled worksheet<n>.qws").
std::string NextNewSheetName(const char* sourceTitle);
// "PivotTable From " + the title without its first ".qws" (else ".QWS") + "(<n>)" + ".qws",
// n being the application's next new-sheet index.
std::string PivotTableSheetName(const char* sourceTitle);

// A new worksheet window of that name with tables for rows x columns cells; null when it
// could not be made (nothing is left behind).
BXTableWindow* MakeDerivedWorksheet(const std::string& name, long rows, long columns);
// Tells the new sheet's users of its columns, sets both scroll bars, converts text columns
// that hold only numbers when asked, takes the fast appends' numbers off the column names
// and fits the window to the grid.
void FinishDerivedWorksheet(BXTableWindow* sheet, int convertTextToNumbers);
// A line holding one blank, then the given lines, appended to the sheet's information text.
void AppendDerivedInformation(BXTableWindow* sheet, std::initializer_list<std::string> lines);
// Makes column `column` of `target` a date column with the date format of date variable
// `variable` of `source` (nothing for other types). Date values are copied as they are
// stored, and what a stored value means (system seconds or the extended form) is the
// variable's format, so a copy under the default format would show other dates; the
// description's type is what a saved file keeps. Call it once the names are final.
void CarryTheDateFormat(BXVirtualDataBase* source, long variable, BXTableWindow* target, long column);

// The split: one column per selected variable and category, filled from the first row
// down with the values of that category's objects. variableFirst: columns are named
// "<variable> <category>", else "<category> <variable>". The new sheet has the next
// new-sheet name.
BXTableWindow* CreateSplitWorksheet(BXVirtualDataBase* source, const char* sourceTitle, long groupVariable,
                                    const long* variables, long count, int variableFirst,
                                    DerivedOutcome* outcome = nullptr);

// The summary table of the switched-on statistics (entries 0 to 7: N, sum, minimum,
// maximum, mean, median, standard deviation, standard error; entry 8 is 1 when a single
// statistic leaves the column names plain) per category of the grouping variable, and with
// an optional second grouping variable (-1 for none) per pair of categories.
// categoriesAsObjectNames: the rows are named after the categories, else a first text
// column holds them.
BXTableWindow* CreateSummaryWorksheet(BXVirtualDataBase* source, const char* sourceTitle, long groupVariable,
                                      const long* variables, long count, long optionalVariable,
                                      const int* statistics, int categoriesAsObjectNames, NamingRule naming,
                                      DerivedOutcome* outcome = nullptr);

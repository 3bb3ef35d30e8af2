#pragma once
// The numbers of the Kaplan-Meier survival chart as result tables and worksheets: a life
// table per group, the log-rank table (at risk, events, withdrawn and expected events at
// every time, with totals), and the hazard-ratio, chi-square and p-value tables that
// compare the groups, overall or pair by pair.
//
// The functions take what the viewer's members would read from the viewer (the drawer's
// arrays, the requests, the pairwise flag and the group names) and answer the finished
// tables in the order they are to be queued; the caller owns them. The worksheet forms
// answer a new worksheet window (null when none could be made).
//
// Life-table columns: time, at risk, withdrawn, exposed to risk, events, q, p, cumulative
// survival. Log-rank matrix of g groups (4g + 2 columns): time; at risk, events and
// withdrawn of each group; the pooled event proportion; the expected events of each group.
#include <memory>
#include <string>
#include <vector>

class BXTableObjects;
class BXTableWindow;
class VoidPointerStack;
class Bx_Matrix;
class DefinedDataArrays;
class SearchableBxNamedObjectList;

typedef std::vector<std::unique_ptr<BXTableObjects>> ResultTableList;

// Decimals of the time column: from the smallest step between consecutive times (0 for
// a step of 1 or more, down to 5 below 0.0001); a single time gives 0.
int SurvivalTimeDecimals(const double* times, long rows);

// The number of groups of a log-rank matrix of this many columns.
long LogRankGroupCount(long columns);

std::unique_ptr<BXTableObjects> MakeLifeTableTable(double** columns, long rows, const char* groupName);

// tableRequest 1 builds the log-rank page table (2 means a worksheet, made elsewhere);
// statisticsRequest non-zero adds the three comparison tables, from the overall totals
// or, with pairwise set and more than one group, pair by pair. names: the groups' names
// (comparison tables only when there are exactly g of them).
ResultTableList MakelogRankTableTable(double** matrix, long columns, long rows, int tableRequest, int statisticsRequest,
                                      DefinedDataArrays** groups, int pairwise, SearchableBxNamedObjectList* names);

// The log-rank test of groups a and b alone; the three results stay undefined when the
// pair cannot be compared. Each group: arrays 0 to 3 are time, at risk, withdrawn, events.
void MakelogRankTableTablePairwise(DefinedDataArrays** groups, long groupCount, long a, long b, double* hazardRatio,
                                   double* chiSquare, double* p);

// The three comparison tables of pairwise results ([i][j]: group i against group j).
ResultTableList GenerateAndOutputTheActualLogRankTables(long groupCount, Bx_Matrix* hazardRatios, Bx_Matrix* chiSquares,
                                                        Bx_Matrix* pValues, SearchableBxNamedObjectList* names);

BXTableWindow* MakeLifeTableTableForWorkSheet(double** columns, long rows, const char* groupName);
BXTableWindow* MakelogRankTableTableForWorkSheet(double** matrix, long columns, long rows);

// A worksheet the chart asked for, waiting on the viewer's worksheet queue for idle time: a
// copy of one group's life table (eight columns) or of the log-rank matrix, so nothing in
// it points into the drawing's arrays.
struct KaplanMeierWorksheetRecord {
    bool logRank = false;
    std::string groupName;
    long rows = 0;
    std::vector<std::vector<double>> columns;
};
// Frees a record of a queued request (the queue's free function).
void FreeKaplanMeierWorksheetRecord(void* record);
// The worksheet of every record of one queued request, in its order; a record whose
// worksheet cannot be made is left out. The caller owns the windows and the records.
std::vector<BXTableWindow*> MakeTheKaplanMeierWorksheets(VoidPointerStack* request);

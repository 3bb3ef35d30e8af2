#pragma once
// Analysis of variance on observation records: each record carries a first-factor level, a
// second-factor level (block) and a value. Records are made from columns or a matrix,
// levels are renumbered 0, 1, ... in order of first appearance, and the one-way, two-way
// and randomized-block sums of squares are computed. Every routine that sums by level
// answers 0 with nothing written when a level or block lies outside its range.
#include <cstdint>

struct LineOfData {
    int32_t level;   // first factor, 0-based after renumbering
    int32_t block;   // second factor, 0-based after renumbering; -1 when not given
    double value;
};

// Exactly one of levelsD / levelsL, at most one of blocksD / blocksL. Double codes become
// the whole part of (code + 0.5). New array (delete[]); null when n <= 1, when the level
// arrays are not exactly one, or without memory.
LineOfData* CreateDataRecords(const double* levelsD, const long* levelsL, const double* blocksD,
                              const long* blocksL, const double* values, long n);
// One record per defined cell. layout 1 walks the columns (level = column), any other
// layout the rows (level = row); block = running number within the column or row. *rows is
// the row count on entry and the record count on return. Null when rows <= 1, when at
// most 3 cells are defined, or without memory.
LineOfData* CreateDataRecords(double** columns, long columnCount, int layout, long* rows);

long OrderAnovaRecord(LineOfData* records, long n);
// Distinct level (block) codes, after renumbering the records' codes in order of first
// appearance; 0 without memory.
long GetTheUniqueNumberOfTreatments(LineOfData* records, long n);
long GetTheUniqueNumberOfReplicates(LineOfData* records, long n);
// 1 when every one of the a*b cells holds as many records as cell (0, 0).
int TheDataRecIsBalanced(const LineOfData* records, long n, long a, long b);

int AnovaOneWay(const LineOfData* records, long n, long a, double* ssWithin, double* ssBetween, double* residuals,
                double* levelMeans, long* levelCounts, double* grandMean);
// One observation per cell of a balanced layout (every level holds n / a records, n a
// multiple of a); 0 otherwise.
int AnovaTwoWay(const LineOfData* records, long n, long a, double* ssBlocks, double* ssError,
                double* ssTreatments, double* residuals, double* blockMeans, double* levelMeans,
                double* grandMean);
// Two factors with n / (a b) replicates per cell.
int AnovaTwoWayNew(const LineOfData* records, long n, long a, long b, double* ssB, double* ssError, double* ssA,
                   double* ssAB, double* residuals, double* bMeans, double* aMeans, double* grandMean);
// Randomized blocks: every level holds the same count b, its first b records in array
// order are blocks 0 .. b - 1.
int AnovaTwoWayNoReplicates(const LineOfData* records, long n, long a, double* ssBlocks, double* ssTreatments,
                            double* ssError, double* ssTotal, long* dfBlocks, long* dfTreatments, long* dfError,
                            long* dfTotal, double* msBlocks, double* msTreatments, double* msError,
                            double* fBlocks, double* fTreatments);

#pragma once
// The life tables and log-rank arrays of the Kaplan-Meier chart, from survival data already
// summarised into one row per time: time, number at risk, censored and events.
//
// Each group's rows are checked and ordered by time (the code of the first failing check
// ends the build), then its life table is built: eight columns, one entry per row, in time
// order (time t, at risk n, censored w, effective at risk r = n - w/2, events d, q = d/r
// (0 when |r| <= 1e-8), p = 1 - q, cumulative survival P from 1). Each row keeps the
// position of its worksheet row in the group's arrays, so a row's object travels with it.
//
// Two or more groups also get the 4G + 2 log-rank arrays over the T distinct times: the
// time; per group its number at risk, events and censored; the pooled event rate D/N; per
// group the expected events n D/N. At a time where nobody is at risk (N = 0) the rate and
// the expected events are the undefined value.
#include <vector>

enum KaplanMeierBuildCode : int {
    kKaplanMeierBuilt = 1,
    kKaplanMeierNoMemory = 0,
    kKaplanMeierDuplicateTime = -1,     // two rows of a group at one time
    kKaplanMeierRisingNumber = -2,      // the number at risk grows with time
    kKaplanMeierNegativeCensored = -3,
    kKaplanMeierNegativeEvents = -4,
    kKaplanMeierMismatch = -5,          // consecutive rows do not add up, or the last row's
                                        // censored and events exceed its number at risk
    kKaplanMeierNobodyAtRisk = -100,    // a group starts with nobody at risk
};

// One group's input: its four columns over `rows` rows, in the data arrays' order.
struct KaplanMeierGroupInput {
    const double* time = nullptr;
    const double* number = nullptr;
    const double* censored = nullptr;
    const double* events = nullptr;
    long rows = 0;
};

struct KaplanMeierLifeTable {
    std::vector<std::vector<double>> columns;   // 8 columns of rows entries, in time order
    std::vector<long> source;                   // each row's position in the group's arrays
    long Rows() const { return static_cast<long>(source.size()); }
};

struct KaplanMeierTables {
    std::vector<KaplanMeierLifeTable> groups;
    std::vector<std::vector<double>> logRank;   // 4G + 2 arrays of T entries; empty for one group
    long Times() const { return logRank.empty() ? 0 : static_cast<long>(logRank[0].size()); }
};

// The life tables and, for two or more groups, the log-rank arrays; a code below 1 leaves
// *out empty.
int BuildKaplanMeierTables(const std::vector<KaplanMeierGroupInput>& groups, KaplanMeierTables* out);

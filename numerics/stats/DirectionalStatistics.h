#pragma once
// The mean direction and circular variance of angles in degrees, and the event table from
// which Kaplan-Meier survival statistics are computed.
class Bx_Matrix;
class SearchableBxNamedObjectList;

// 1; 0 with both outputs -1 when an angle lies outside 0 .. 360 (or n < 1). The mean
// direction lies in -180 .. 180 (not folded into 0 .. 360).
int CalculateDirectionalStatistics(const double* angles, long n, double* circularVariance, double* meanDirection);

// Fills a matrix of 4 rows (time, number at risk, censored, events), one column per
// distinct time, with a column tag per column naming (by its list text) the first
// observation of that time. Observations are taken in list order; with a group list and
// a group name only those of that group count. Answers the number of distinct times, or 0
// when fewer than 3 observations qualify, when the matrix cannot hold them or when memory
// runs out.
long PopulateKaplanMeierMatrix(Bx_Matrix* matrix, long capacity, long n, const double* times,
                               const char* eventLabel, const char* censorLabel,
                               SearchableBxNamedObjectList* statuses, SearchableBxNamedObjectList* groups,
                               const char* groupName, SearchableBxNamedObjectList* names, long extraAtRisk);

#pragma once
// Distances and similarities between the objects of a data matrix held variables by objects
// (x[v][o], v below p, o below n). The full-matrix routines fill an n by n caller matrix for
// every pair i <= j and mirror it, using every value as a number. The single-distance
// routines skip each variable at which either value is the undefined value.

// Euclidean distance; squares summed in extended precision and rounded once.
void CoreRowDistance(double** x, double** d, long n, long p);
// Euclidean distance of the mean squared difference over the p variables.
void CoreRowStandardDistance(double** x, double** d, long n, long p);
void CoreRowManhattanDistance(double** x, double** d, long n, long p);
// Manhattan distance divided by p.
void CoreRowStandardManhattanDistance(double** x, double** d, long n, long p);
// Pearson correlation between objects over the p variables; 0 when the product of the
// centred square sums is below 1e-32 in magnitude.
void CoreRowCorrelation(double** x, double** r, long n, long p);
// r becomes 1 - r (correlations -1..1 become dissimilarities 2..0), mirrored.
void CoreChangeCorrelation1ToMinus1To0To2(double** r, long n);

// Over the m variables defined in both objects: kind 0 sqrt(sum d^2)/m, kind 1 sum |d|/m,
// kind 2 1 - r (1 when m <= 1 or without spread), kind 3 1 - |r| (likewise 1); any other 0.
double GetDistanceBetweenObjects(long i, long j, double** x, long p, int kind);
// As above between object i of x and the vector y of p values.
double GetDistanceBetweenObjects(long i, double** x, double* y, long p, int kind);

#pragma once
// Transforms of data matrices held variables by objects (x[v][o]), in place.

// Per variable: each defined value becomes its midrank among the variable's n values
// (undefined values rank above all and stay undefined). 0; 1 when n <= 0, p < 1 or the
// work vector cannot be obtained.
int ChangeVectorsToRanks(double** x, long n, long p);
// The n p values are ranked together (variable 0's n values, then variable 1's, ...) and each
// defined value becomes its joint midrank. 0; 1 when n <= 0, p < 1 or a work vector cannot
// be obtained.
int ChangeVectorsToRanksJointly(double** x, long n, long p);

/*
 * Forwards the 1-based reduction and QL iteration to the F_ routines, fixing the limit at 40
 * iterations and logging a failed convergence.
 */
#include "numerics/eigen/TridiagonalEigen.h"

#include "foundation/log/ErrorLog.h"
#include "numerics/eigen/SymmetricEigen.h"

void Householder_tred2(double** a, long n, double* d, double* e)
{
    F_Householder_reduction_to_tridiagonal_form(a, n, d, e);
}

int TridiagonalQL_Implicit_tqli(double* d, double* e, long n, double** z)
{
    if (F_Tridiagonal_QL_algorithm_Implicit(d, e, n, z, 40)) return 1;
    SendCharMessage("Tridiag it err");
    return 0;
}

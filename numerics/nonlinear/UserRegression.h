#pragma once
// Nonlinear least squares for a model that only its caller can evaluate: the regression
// solver of user-defined equations. One object is one fit, run wholly inside the
// constructor; the caller learns everything through its callback and its parameter array,
// which holds the final parameters on return.
//
// Layers, bottom up (one file each):
//   LeastSquaresKernels.cpp   machine constants, underflow-guarded dot products and norms,
//                             copies, packed triangular and symmetric matrices, the pivoted
//                             Householder QR and its companions, the secant and scale updates;
//   AdaptiveIteration.cpp     the adaptive trust-region iteration (Gauss-Newton model or the
//                             model augmented by a secant approximation S of the rest of the
//                             Hessian) in reverse communication, its step assessment, both
//                             step computations, the convergence tests and the parameter check;
//   RegressionCovariance.cpp  the covariance at convergence and the final per-observation
//                             checks of the driver;
//   FiniteDifferences.cpp     the forward-difference Jacobian and the one-time choice of its
//                             relative steps from the model's noise and curvature;
//   UserRegressionDriver.cpp  the object, the fixed settings, the input checks, the main loop
//                             and the result codes.
// The iteration is the published adaptive nonlinear least-squares algorithm (Dennis, Gay and
// Welsch, version 2.2), written here in this library's own terms; its work arrays IV and V
// keep the published subscripts.
//
// Conventions: every vector is indexed from 1 with element 0 present and unused (a vector
// of m values is m + 2 doubles); the Jacobian is n + 1 row pointers (row 0 unused) to rows
// of k + 2 doubles, element (i, j) the derivative of residual i by free parameter j. The
// residual of observation i is y_i - f(x_i; p).
//
// The callback's purposes: -2 noise estimate (five calls, every parameter scaled by
// 1 + j sqrt(2^-52), j = -2..2), -1 the start before the steps are chosen, -3 / -4 / -5
// trial steps of the step selection, 1 a new trial point, 2 the residuals of that point
// (read only), 0 one column of a finite-difference Jacobian, 3 the final point, and 4 the
// last call: null pointers, n = 0, the result code in place of the parameter count. A
// non-zero *stop ends the fit at once: no further call, no purpose-4 call.
//
// Result codes (purpose 4): 0 converged with a covariance and every standardized residual
// formed; 1 any other end (bad settings, residuals or Jacobian not computable); 2 the
// iteration's code 12; 3 singular convergence; 4 converged, but some observation's residual
// variance is not positive; 5 false convergence; 6 evaluation or iteration limit; 7
// converged, but no covariance (a rank-deficient Jacobian). Kept inside: 1 from the input
// checks, -1000 and -10000 when memory ran out.
//
// Model values that are not finite (a user's equation at a wild trial point) never reach
// the arithmetic: residuals with such a value count as not computable (the step is refused
// and the radius shrinks; at the start the fit ends with code 1), a Jacobian with such an
// entry counts as not computable, and the step selection replaces such quantities as it
// replaces zeros.
//
// The rules of the step selection depend on exact IEEE rounding ((x + h) - x through a
// volatile slot): these files must never be built with value-changing floating-point
// options.
#if defined(__FAST_MATH__)
#error "the nonlinear least-squares solver needs exact IEEE arithmetic"
#endif
#include <cstdint>
#include <vector>

class SimpleASCIIFileWriteobject;

typedef void (*UserRegressionCallback)(double* parameters, long parameterCount, double* x, long n, double* values,
                                       void* userData, int purpose, int* stop);

// The callback's purposes.
enum UserRegressionPurpose : int {
    kPurposeJacobianColumn = 0,
    kPurposeTrialPoint = 1,
    kPurposeResiduals = 2,
    kPurposeFinalPoint = 3,
    kPurposeResultCode = 4,
    kPurposeStart = -1,
    kPurposeNoise = -2,
    kPurposeStepTrial = -3,
    kPurposeStepSearch = -4,
    kPurposeStepAdjustment = -5,
};

// The result codes.
enum UserRegressionResult : int32_t {
    kUserRegressionConverged = 0,
    kUserRegressionFailed = 1,
    kUserRegressionCode12 = 2,
    kUserRegressionSingular = 3,
    kUserRegressionResidualVariance = 4,
    kUserRegressionFalseConvergence = 5,
    kUserRegressionLimit = 6,
    kUserRegressionNoCovariance = 7,
    kUserRegressionNoMemory = -1000,
    kUserRegressionNoStepMemory = -10000,
};

// A Jacobian held column by column: element (i, j), i from 1, at Column(j)[i]. The
// iteration works on J held so (copied from the row pointers it is given, or filled so by
// the driver's finite differences), so that every pass over a column (norms, dot
// products, the Householder reflections) reads contiguous memory instead of one element
// of each row.
struct JacobianColumns {
    double* values = nullptr;
    long stride = 0;   // n + 1: element 0 of each column is present and unused
    double* Column(int j) const { return values + static_cast<long>(j - 1) * stride; }
};

class BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas {
public:
    // x, y: 0-based, n values. parameters: 1-based, parameterCount starting values, used in
    // place. maxIterations: the iteration limit (21 when 0 or less), twice it the limit on
    // trial points.
    BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas(double* x, double* y, long n, void* userData, double* parameters,
                                           long parameterCount, UserRegressionCallback callback, int maxIterations);
    ~BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas();
    BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas(const BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas&) = delete;
    BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas& operator=(const BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas&) = delete;

    void* userData = nullptr;
    int32_t stopFlag = 0;
    int32_t resultCode = 0;
    double guardThreshold = 0;            // θ of the guarded dot products, set on first use
    volatile double roundingScratch = 0;  // (x + h) is stored and read back here
    int32_t indexBase = 1;
    SimpleASCIIFileWriteobject* reportWriter = nullptr;

    // ---- the driver (UserRegressionDriver.cpp) ----
    // The fixed settings of this system (no weights, every parameter free, automatic steps
    // and scaling, default tolerances), then UserDefined_Entry1.
    void UserDefined_Regression(double* x, double* y, long n, UserRegressionCallback callback, double* parameters,
                                long k, double* residuals, int maxIterations);
    // weights[1..n]: the observations' weights, null when weighting is off (as always in
    // this system); fixed[1..k]: 0 free
    // (all free when fixed[1] < 0); steps[1..stepLength]: relative steps (chosen when steps[1]
    // <= 0); scale[1..k]: typical sizes (automatic when scale[1] <= 0).
    void UserDefined_Entry1(double* x, long xColumns, long xRows, double* y, long n, double* weights,
                            UserRegressionCallback callback, double* parameters, long k, int* fixed, double* steps,
                            long stepLength, int maxIterations, double relativeTolerance, double parameterTolerance,
                            double* scale, double stepBound, int covarianceSelector, double* residuals);
    // The input checks: 1 when they pass; *errors is set non-zero otherwise.
    int Userdefined_Level1(long xColumns, long xRows, long n, double* weights, long k, int* fixed, double* steps,
                           long stepLength, double* scale);
    void Current_Strap(long value, long bound, int& flag);
    long Vekt_Around(double* weights, long n, int& negative);
    long Swap_All_Entries(int* fixed, long k, long& nonZero);
    int NAN_Handler2(double* v, long length);
    void Rewind_To_level_B(long xColumns, long xRows, long n, int skipRows, int& flag);
    // Allocates the work arrays, runs Userdef_Detach, frees everything.
    void BackSub_NIL(double* x, double* y, long n, double* weights, UserRegressionCallback callback,
                     double* parameters, long k, int* fixed, double* steps, int maxIterations,
                     double relativeTolerance, double parameterTolerance, double* scale, double stepBound,
                     int covarianceSelector, double* residuals);
    // The main loop over caller-made work arrays: freeFlags[1..k] (0 free), iv (kf + 62),
    // jacobian (n + 1 rows of k + 2), packed (kf + 2), model (n + 2), v (the size of
    // VectorSize), residuals (n + 2, the unweighted residuals of the final point on return).
    void Userdef_Detach(double* x, double* y, long n, double* weights, UserRegressionCallback callback,
                        double* parameters, long k, long kf, int* freeFlags, double* steps, int maxIterations,
                        double relativeTolerance, double parameterTolerance, double* scale, double stepBound,
                        int covarianceSelector, int* iv, double** jacobian, double* packed, double* model, double* v,
                        double* residuals);
    void Find_Best_Match(double* parameters, long k, long kf, long n, int* freeFlags, int maxIterations,
                         double relativeTolerance, double parameterTolerance, double* scale, double stepBound,
                         int covarianceSelector, int* iv, double* v, double* packed);
    // Clears warnings[1..10] and marks the iteration code's warning.
    void Set_TheInternal_Error_Value(int& code, int* warnings);
    // The sizes of the work arrays.
    static long IVSize(long kf) { return kf + 62; }
    static long VSize(long n, long kf) { return 94 + 2 * n + kf * (3 * kf + 33) / 2 + 2; }
    static long ScaleOffset(long n, long kf) { return 94 + 2 * n + kf * (3 * kf + 31) / 2; }
    // Packing of the free parameters into packed[1..kf] and back.
    void RESET_KILL_VGT(double* parameters, long k, int* freeFlags, double* packed);
    void Record_next_Iter(double* packed, long k, int* freeFlags, double* parameters);

    // Small members.
    static void ErrorPARA(double) {}
    static void OKPARA(double) {}
    void LevenbergMarq_New() {}
    void Not_IN_USE_G() {}
    void Find_Previous_M_Step() {}
    void IPRINT(int& unit) { unit = -1; }
    int ICNTI(int* v, int& m, int value);
    void NIX_DOWN_ONE_STEP(int& code, int& digits, int* out);
    void Userdefined_Entry_P(int a1, int a2, int a3, int a4, int a5, int a6, char kind, int f, int& size);
    void REDO_To_acc(unsigned char&, unsigned char& flag, int&) { flag = 1; }
    void Record_This_Level(char*, unsigned char& flag) { flag = 0; }
    void Neo_Activate(int count, double* v);
    void GARMENT_LSQ_TEST_ENTRY_A4(unsigned char& flag, int mode, int iterations, int limit, int code);
    bool STOPX(int) { return false; }

    // ---- the iteration (AdaptiveIteration.cpp) ----
    // One step of the reverse-communication iteration; on return IV(1) = 1 asks for the
    // residuals at x, 2 for the Jacobian, 3 and above is the end (the codes of the table).
    void Curve_Detach(double* d, int* iv, double** j, int& n, int& nn, int& p, double* r, double* v, double* x);
    void SjekkParametre(int* iv, int& n, int& nn, int& p, double* v);
    void Older_Vs_LAst(int* iv, double* v);
    void Do_Evaluer(double* d, int* iv, int p, double* step, double* stlstg, double* v, double* x, double* x0);
    void LevMarqDoStep(double* d, double* g, int& ierr, int* ipivot, int& ka, int p, double* qtr, double* r,
                       double* step, double* v, double* w);
    void AugmentedModelStep(double* d, double* dig, double* dihdi, int& ka, double* l, int p, double* step,
                            double* v, double* w);

    // ---- covariance and final checks (RegressionCovariance.cpp) ----
    // covirc: 4 when done (3 and below belong to the finite-difference forms this system
    // never asks for).
    void BeregnKovariance(int& covirc, double* d, int* iv, double** j, int n, int nn, int p, double* r, double* v,
                          double* x);
    void UserDef_Omring(long n, long kf, double* y, double* weights, double* model, double* residuals, int* iv,
                        double* v, double** jacobian);
    void Last_Ned_Reset(long n, long kf, double* y, double* weights, double* model, double* residuals, int* iv,
                        double* v, double** jacobian);
    void Get_Next_Curl(double& rss, double& yss, unsigned char& exact);

    // ---- finite differences (FiniteDifferences.cpp) ----
    // Column by column, J(i, j) = c_i (f_i - f'_i) / h for each free parameter. 1, or 0 when
    // stopped or out of memory.
    int UserCore_Simle(double* x, long n, double* f, double* weights, UserRegressionCallback callback,
                       double* parameters, long k, int* freeFlags, double* steps, double* d, double** jacobian,
                       int finalJacobian);
    // The same into the rows, or (rows null) into the given columns.
    int DifferenceJacobian(double* x, long n, double* f, double* weights, UserRegressionCallback callback,
                           double* parameters, long k, int* freeFlags, double* steps, double* d, double** rows,
                           JacobianColumns* columns, int finalJacobian);
    // The driver's Jacobians during the iteration go straight into the iteration's
    // columns (kf of them). 1, or 0 when stopped or out of memory.
    int IterationJacobian(double* x, long n, double* f, double* weights, UserRegressionCallback callback,
                          double* parameters, long k, long kf, int* freeFlags, double* steps, double* d);
    // Chooses steps[1..k] once before the iteration. 1, or 0 when stopped or out of memory.
    int Record_Backwards(double* x, long n, UserRegressionCallback callback, double* parameters, long k, int* fixed,
                         double exemption, int digits, double* scale, double* steps);
    // η = 10^-m and m from five evaluations around the start.
    int USERdef_Rewind_we(double* x, long n, UserRegressionCallback callback, double* parameters, long k,
                          double* values, double& eta, int& digits);
    // The step of parameter j (its relative step goes to *step). 1, or 0 when stopped.
    struct StepWork;
    int Nil_By_Resurge(StepWork& w, long j, double typical, double* step);
    int Velg_HvorTore_Steg(StepWork& w, long j, double& h, double* q, double& low, double& mid, double& up);
    int Tilpass_Hvow_Store_Skritt_Som_Boer_tas(StepWork& w, long j, double& h, double* q, double low, double mid,
                                               double up);
    // One trial step of the step searches: the model with parameter j at start + trial, its
    // forward quotients into current (the ones there before kept in w.previous), and in
    // *count how many of them disagree with those beyond the tolerances. 0 when stopped.
    int TryTheStep(StepWork& w, long j, double start, double trial, int purpose, double* current, int* count);
    void Beregn_Curl_For_Matrix(int& n, double h, double* a, double* b, double* q);
    void Avikk_Fra_Hvor_Mye_Vi_Taaler(int& n, double* a, double* b, double& rel, double& abs, int& count, int* flags);
    void Gjennomsnitt_Below(double* v, int& n, double& g);
    void BX_SetFLAGS(int n, double* a, double* b, double& tol, int& count);
    void TEST_RAD_Eig(int& wanted, double* x, int n, int, int, int& row);
    // (x + h) - x as double arithmetic gives it.
    double MakeRepresentable(double x, double h);

    // ---- kernels (LeastSquaresKernels.cpp) ----
    double Consonanter_Detach_From_Thread(int k);
    double LEAST_SQR_TEMP(int k);
    int Finn_Rette_Komp_Stuff(int k);
    int Finn_Consonanter_Mellom(int k);

    double Punkt_Product(int count, double* x, double* y);
    double Punkt_Product(int count, double* x, double** M, int col);
    double Punkt_Product(int count, double** M, int col, double* y);
    double Punkt_Product(int count, double** A, int colA, double** B, int colB);
    double Punkt_Product(int count, double** A, int colA, int firstA, double** B, int colB, int firstB);
    double Punkt_Product(int count, double** A, int col, int first, double* y, int firstY);

    double New_Eigen_Step_Search(int count, double* x);
    // Several of the above in one pass over the rows, each summed in the same order as
    // alone (so with the same bits): out[c] = the guarded dot product of x with
    // columns[c] (x the first factor when xFirst, else the second), and the guarded norms
    // of columns[c]; elements 1 to count of each.
    void Punkt_Products(int count, const double* x, bool xFirst, double* const* columns, int m, double* out);
    void New_Eigen_Step_Searches(int count, double* const* columns, int m, double* out);
    double New_Eigen_Step_Search(int count, double** M, int col);
    double New_Eigen_Step_Search(int count, double** M, int col, int first);
    double NULL_ALL_ENTRIES(int& count, double* x, int stride);

    void DCOPY(int& count, double* x, int incx, double* y, int incy);
    void Reset_Next_Iteration(int& count, int* x, int incx, int* y, int incy);
    void ReIteraate_New(int count, int* x, int incx, int* y, int incy);
    void Make_All_Public(int* v, int& count, int value);
    void Neste_Kopy_Via_End_Dim_Mat(int count, double* v, double value);
    void Neste_Kopy_Via_End_Dim_Mat(int count, double** M, int col, int first, double value);
    void Lag_mange_av_EnD_matrisen(int count, double* y, double* x);
    void Lag_mange_av_EnD_matrisen(int count, double* y, double** M, int col);
    void Kollate_Vectors(int count, double* w, double& a, double* x, double* y);
    void Kollate_Vectors(int count, double** W, int colW, int firstW, double& a, double** X, int colX, int firstX,
                         double** Y, int colY, int firstY);

    void LSQRT(int first, int m, double* L, double* A, int& failedRow);
    void NULL_Set_Curl(int m, double* x, double* L, double* y);
    void Get_Previous_Iteration_By_name(int m, double* x, double* L, double* y);
    void Pasvik_Dalen_Get(int m, double* Linv, double* L);
    void OT_Bacg_Step(int m, double* A, double* L);
    void NesteGangetabell(int& m, double* y, double* S, double* x);
    double Pasvik_Ikke_Stoerste(int m, double* L, double* x, double* y);
    double Pasvik_Ikke_Minste(int m, double* d, double* x, double* x0);

    void Get_Eig_Val_For_CT(int& rowDim, int& n, int& p, double** J, double* rDiag, int* perm, int& rankFlag,
                            int noPivotCount, double* work);
    void Product_Cat_1_Detach(int& rowDim, int& n, int& p, double** J, double* r, int& rankFlag);
    void EigenVector_Next_Iteration_A(int mode, int* perm, double** J, int& rowDim, int& p, double* rDiag, double* x,
                                      double* y, double* work);
    // The same on a Jacobian held by columns, with the same arithmetic in the same order.
    void Get_Eig_Val_For_CT(int& rowDim, int& n, int& p, JacobianColumns J, double* rDiag, int* perm,
                            int& rankFlag, int noPivotCount, double* work);
    void Product_Cat_1_Detach(int& rowDim, int& n, int& p, JacobianColumns J, double* r, int& rankFlag);
    void EigenVector_Next_Iteration_A(int mode, int* perm, JacobianColumns J, int& rowDim, int& p, double* rDiag,
                                      double* x, double* y, double* work);
    void Iteration_Modifier(double* S, double cosmin, int p, double size, double* step, double* u, double* w,
                            double* wchmtd, double& wscale, double* y);
    void Lag_Mange_av_Informasjonen(double* d, int* iv, double** j, int n, int nn, int p, double* v);
    void Lag_Mange_av_Informasjonen(double* d, int* iv, JacobianColumns j, int n, int nn, int p, double* v);

private:
    double Theta();
    // The iteration's column copy of the Jacobian (see JacobianColumns).
    std::vector<double> iterationColumns;
    // The model values at a moved parameter, for the finite-difference Jacobian.
    std::vector<double> jacobianScratch;
    // Set when the driver has put the Jacobian straight into iterationColumns (for n rows
    // and jacobianInColumns columns): the iteration then takes it from there, not from
    // the rows. 0 otherwise.
    int jacobianInColumns = 0;
    // Whether every entry of the columns the difference Jacobian last wrote is finite, as
    // found while they were written: the iteration then need not read them all again to
    // know. False when unknown.
    bool differenceColumnsFinite = false;
    // The column norms of iterationColumns as the scale update took them, which the
    // factorization of the same Jacobian then reads instead of taking them again: fresh
    // from the update until the factorization, a new Jacobian or the next call of the
    // iteration.
    std::vector<double> iterationColumnNorms;
    bool columnNormsFresh = false;
};

#pragma once
// Levenberg-Marquardt fitting of y = f(x; a) to points weighted by their standard
// deviations, in the classic damped scheme: one step blends the gradient and Gauss-Newton
// directions through lambda (lambda < 0 initialises, lambda = 0 turns the last step's
// matrix into the covariance), chi-square's curvature matrix and gradient come from the
// model's derivatives, and the damped system is solved by Gauss-Jordan elimination with
// full pivoting. Parameters whose flag is 0 are held at their values.
//
// Two forms:
// - LevenbergMarq, double precision over vectors indexed from 0; Fit performs one step;
// - single precision over arrays indexed from 1 (element 0 present and unused), with its
//   allocation routines and the driver fitdata that iterates to convergence.
// Each form keeps one set of work values (trial parameters, gradient, step) for the whole
// program between its steps, so one fit of each form runs at a time, on the one thread.
//
// Answers of a step: 0 done (the trial point may still have been refused: lambda rose),
// 1 or 2 a singular elimination (a pivot column met twice, or a pivot below 1e-300), -1
// memory ran out. A failed step leaves a, chi-square and lambda as they were.
#include <cstdint>
#include <vector>

struct CombinedDoublePoint_T {
    double x = -1;
    double y = -1;
    double sigma = 1;   // standard deviation of y
};

struct ESingularMatrix {
    int32_t code;
    explicit ESingularMatrix(int32_t c) : code(c) {}
};

// Result codes of a step.
enum : int32_t {
    kMarquardtNoMemory = -1,       // work storage could not be had
    kMarquardtDone = 0,            // the step was completed
    kMarquardtPivotReused = 1,     // the elimination met a pivot column twice
    kMarquardtPivotTooSmall = 2,   // the elimination met a pivot below 1e-300 (singular)
};

// Stores y(x) and dy/da_k (ma values) for the parameters a.
typedef void (*LevenbergMarqModel)(double x, std::vector<double> a, double& y, std::vector<double>& dyda, int ma);

class LevenbergMarq {
public:
    using Matrix = std::vector<std::vector<double>>;

    LevenbergMarq(std::vector<CombinedDoublePoint_T> points, std::vector<double> a, std::vector<int> flags,
                  LevenbergMarqModel model);
    LevenbergMarq(std::vector<double> x, std::vector<double> y, std::vector<double> a, std::vector<double> sigma,
                  std::vector<int> flags, LevenbergMarqModel model);
    // Every parameter fitted.
    LevenbergMarq(std::vector<double> x, std::vector<double> y, std::vector<double> a, std::vector<double> sigma,
                  LevenbergMarqModel model);

    // One step (status is cleared first); answers the status.
    int Fit();
    int MarqueMinimizeNew();
    // chisq, the curvature matrix alpha (mfit by mfit) and the gradient beta for a.
    void MarqueCoefficients(std::vector<double>& a, Matrix& alpha, std::vector<double>& beta);
    // Gauss-Jordan elimination of the n by n matrix a with the n by m right-hand sides b:
    // a becomes its inverse and b the solutions. 0, or a failure code (1, 2).
    int Levenberg_gauss(Matrix& a, int n, Matrix& b, int m);
    // Spreads the mfit by mfit covariance in covar over all ma parameters (zero rows and
    // columns for held ones).
    int CovarianceGet(int mfit);

    int32_t status = 0;
    double chisq = 0;
    double lambda = -1;
    std::vector<double> x, y;
    std::vector<double> a;
    std::vector<double> sigma;
    std::vector<int> flags;
    Matrix covar;   // the trial curvature matrix; after the lambda = 0 step, the covariance
    Matrix alpha;   // the curvature matrix of the current parameters
    int32_t ndata = 0;
    int32_t ma = 0;
    LevenbergMarqModel model = nullptr;

private:
    void ClearMatrices();
};

// The single-precision form. Arrays index from their low bound (1 here).
typedef void (*SingleMarquardtModel)(float x, float* a, float* y, float* dyda, int ma);

// Fits a[1..ma] (flags[1..ma]: non-zero fitted) to x, y, sigma [1..ndata] in place: steps
// until three in a row change neither chi-square (relative) nor any parameter (absolute)
// by more than 1e-6, then one covariance step whose result is discarded. Stops early, with
// a as the last completed step left it, when a step fails or memory runs out.
void fitdata(float* x, float* y, float* sigma, int ndata, float* a, int* flags, int ma, SingleMarquardtModel model);
// One step; answers 0 or a failure code as above (a, chisq and lambda kept on failure).
int MarqueMinimizeNew(float* x, float* y, float* sigma, int ndata, float* a, int* flags, int ma, float** covar,
                      float** alpha, float* chisq, SingleMarquardtModel model, float* lambda);
void MarqueCoefficients(float* x, float* y, float* sigma, int ndata, float* a, int* flags, int ma, float** alpha,
                        float* beta, float* chisq, SingleMarquardtModel model);
// The elimination of LevenbergMarq::Levenberg_gauss on arrays from 1, with its failure codes.
int New_GaussJordan(float** a, int n, float** b, int m);
void CovarianceGet(float** covar, int ma, int* flags, int mfit);
// y[i] = model(x[i]) for i from 0 to n - 1 (these two arrays from 0); answers -1.
int fitgendata(float* x, float* y, int n, float* a, int ma, SingleMarquardtModel model);

// Storage addressable by [low..high] (null when memory ran out), and its release.
float** matrix(long rowLow, long rowHigh, long columnLow, long columnHigh);
float* Avector(long low, long high);
int* ivector(long low, long high);
void free_matrix(float** m, long rowLow, long rowHigh, long columnLow, long columnHigh);
void free_vector(float* v, long low, long high);
void free_ivector(int* v, long low, long high);
// Takes a message and does nothing: the routines report through their answers.
void nrerror(const char* text);

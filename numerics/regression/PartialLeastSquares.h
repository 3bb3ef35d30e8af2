#pragma once
// Partial least squares regression of several responses on several predictors by the NIPALS
// algorithm of Kowalski and co-workers: a calibration on one block of objects, then either the
// prediction of a second block or a leave-one-out cross-validation of the calibration block.
// The constructor does all the work; the caller reads the result arrays and deletes the object.
//
// Every working vector and matrix is addressed from index 1. A matrix made by CreatePLSMatrix
// has rows + 2 row pointers (entry 0 null, entries 1..rows + 1 each columns + 2 doubles), so
// no address before an array's start is ever formed. A working matrix of R rows keeps each
// column's mean in row R - 1 and its scale in row R.
#include <string>

// rows + 2 row pointers, rows 1..rows + 1 zeroed; ok 0 when an allocation failed (the partly
// filled array is still answered and must be given to DeletePLSMatrix).
double** CreatePLSMatrix(long rows, long columns, int* ok);
double* CreatePLSVector(long n);                 // n + 2 zeroed doubles, null on failure
void DeletePLSMatrix(double** m, long rows);     // nothing for null

class PLSCalculatorClass {
public:
    // Each block is given variable by variable: Y holds ny arrays of nY values, X nx arrays
    // of nX values, predY nyP arrays of nPY values (or none with nPY 0), predX nxP arrays of
    // nPX values. components 0 asks for the smaller of nX and nx. The report, when asked
    // for, is written to reportPath (UTF-8) only when complete, replacing any old file; a
    // failed write leaves the old file and answers ok 0. ok 1 on success.
    PLSCalculatorClass(double** Y, long ny, long nY, double** X, long nx, long nX, double** predY,
                       long nyP, long nPY, double** predX, long nxP, long nPX, double limit,
                       int leaveOneOut, int scaleY, int scaleX, long components, int writeReport,
                       const char* reportPath, int* ok);
    ~PLSCalculatorClass();
    PLSCalculatorClass(const PLSCalculatorClass&) = delete;
    PLSCalculatorClass& operator=(const PLSCalculatorClass&) = delete;

    // Results. predicted[l][k][i]: response k of output object i predicted with l + 1
    // components; errors the same shape (predicted minus observed, or the undefined value);
    // errorSD[l][k] the root mean square of the errors over the objects.
    int componentsOut = 0;
    int objectsOut = 0;
    int responsesOut = 0;
    int predictorsOut = 0;
    double*** predicted = nullptr;
    double*** errors = nullptr;
    double** errorSD = nullptr;
    double* lastWeights = nullptr;            // nx (standard run only)
    double* lastLoadings = nullptr;           // nx
    double* lastResponseLoadings = nullptr;   // ny
    double* innerCoefficients = nullptr;      // A

    // Component steps on 1-based storage (n objects, nx predictors, ny responses).
    void Kowalski_Partial_Least_Square1(double** E, double** F, long n, long nx, long ny,
                                        long workRows, double* w, double* p, double* t, double* q,
                                        double* u, double* b, double** work, double limit);
    void Kowalski_Partial_Least_Square2(double** E, double** F, long n, long nx, long ny,
                                        long workRows, double* w, double* p, double* t, double* q,
                                        double* b, double** work);
    void Kowalski_Partial_Least_Square3(double* x, double* y, long nx, long ny, double* w,
                                        double* p, double* q, double* b, double** work);
    void Kowalski_pcr1(double** E, double** F, long n, long nx, long ny, long workRows, double* p,
                       double* t, double* q, double** work, double limit);
    void Kowalski_pcr2(double** E, double** F, long n, long nx, long ny, long workRows, double* p,
                       double* t, double* q, double** work);
    void Kowalski_pcr3(double* x, double* y, long nx, long ny, double* p, double* s, double* q,
                       double** work);
    void Kowalski_mlr(double** a, double** b, double** c, long n1, long n2, long n3, long n4,
                      long n5, double** result, long* count);
    void Kowalski_mean(double** M, long n, long m, long workRows, int scale, double* work);
    void StdColsAndRows(double** M, double* colOut, double* rowOut, long n, long m, const char* name);
    static void FillInVectorFromMatrixColumn(double* v, double** M, long column, long n);
    static void FillInMatrixColumnFromVector(double* v, double** M, long column, long n);
    void SaveVectorToIntermediateFile(double* v, long n, const char* label);

    // Passes of the last NIPALS component (for tests of the 501-pass limit).
    int lastPasses = 0;

private:
    int StandardPLSAndPrediction();
    int PLSRotateRepeatedlyOutOneSample();
    void ExtractComponent(long l, long n);
    int AllocateOutputs(long objects, long responses);
    void ReportText(const char* text);
    void ReportNumber(double value);
    void ReportLine();

    double** calY = nullptr;
    double** predY = nullptr;
    double** calX = nullptr;
    double** predX = nullptr;
    long calYRows = 0, calYColumns = 0, calXRows = 0, calXColumns = 0;
    long predYRows = 0, predYColumns = 0, predXRows = 0, predXColumns = 0;
    double limit = 0;
    int leaveOneOut = 0, scaleY = 0, scaleX = 0;
    long components = 0;
    long outputPlanes = 0, outputRows = 0;   // shape of the result arrays, for their release
    int writeReport = 0;
    std::string* report = nullptr;   // the report text, open only during the run
    long workRows = 0;
    long responses = 0;
    long predictors = 0;
    double** E = nullptr;
    double** F = nullptr;
    double** work = nullptr;
    double** W = nullptr;
    double** P = nullptr;
    double** Q = nullptr;
    double* t = nullptr;
    double* u = nullptr;
    double* b = nullptr;
    double* columnWork = nullptr;
    double* rowWork = nullptr;
    double* xRow = nullptr;
    double* yRow = nullptr;
    double* wVec = nullptr;
    double* pVec = nullptr;
    double* qVec = nullptr;
};

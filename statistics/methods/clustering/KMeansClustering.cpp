// K-means clustering by AS 136, and the method over the analyser's palette.
#include "statistics/methods/clustering/KMeansClustering.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/RandomNumbers.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/matrix/MatrixStorage.h"
#include "numerics/multivariate/PreProcessing.h"
#include "numerics/stats/DescriptiveStatistics.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// Groups objects into k clusters by moving one object at a time while that lowers the
// within-cluster sum of squares, then marks the viewer's objects by cluster.
// K_Means_Clustering::Execute fetches and pre-processes the data and calls
// ExecuteKMeansClustering, which builds 1-based arrays and starting centres for
// K_Means_Clustering_Bx1. That routine alternates the two transfer stages, which share the
// memberships, counts, factors and update marks. These must stay in step with the centres, so both
// stages move objects only through KMeansTransfer.
constexpr double kKMeansBig = 1e30;

double SquaredDistance(double** A, long i, double** C, long l, long n)
{
    double d = 0;
    for (long j = 1; j <= n; ++j) {
        const double e = A[i][j] - C[l][j];
        d += e * e;
    }
    return d;
}

// Whether the squared distance of object i from centre l stays below bound; the sum is
// stopped as soon as it reaches the bound, *d holding it so far.
bool SquaredDistanceBelow(double** A, long i, double** C, long l, long n, double bound, double* d)
{
    *d = 0;
    for (long j = 1; j <= n; ++j) {
        // The bound is tested after each variable, so a far centre is dropped early. With
        // differences 3 and 4 and a bound of 9, the first square already ends the sum. Reaching
        // the bound exactly counts as not below, and so does a NaN.
        const double e = A[i][j] - C[l][j];
        *d += e * e;
        if (!(*d < bound)) return false;
    }
    return true;
}

// Moves object i from cluster l1 to l2, updating both centres, counts and factors.
void KMeansTransfer(double** A, long n, double** C, long i, long l1, long l2, long* NC, double* AN1, double* AN2)
{
    // Cluster l1 must hold at least two objects, or alw is 0 and the next divisions fail; both
    // stages check this first. Example: a mean of 4 over 3 objects that loses the value 10 becomes
    // (12 - 10) / 2 = 1.
    const double al1 = (double)NC[l1], alw = al1 - 1, al2 = (double)NC[l2], alt = al2 + 1;
    for (long j = 1; j <= n; ++j) {
        C[l1][j] = (C[l1][j] * al1 - A[i][j]) / alw;
        C[l2][j] = (C[l2][j] * al2 + A[i][j]) / alt;
    }
    NC[l1]--;
    NC[l2]++;
    // For a cluster of size c, AN1 is c / (c - 1) and AN2 is c / (c + 1), here worked out from the
    // new sizes. If sizes 3 and 2 become 2 and 3, l1 gets AN2 = 2/3 and AN1 = 2, and l2 gets AN1 =
    // 3/2 and AN2 = 3/4.
    AN2[l1] = alw / al1;
    // A cluster left with one object would divide by zero, so the large constant takes the place
    // of the ratio.
    AN1[l1] = alw > 1 ? alw / (alw - 1) : kKMeansBig;
    AN1[l2] = alt / al2;
    AN2[l2] = alt / (alt + 1);
}

} // namespace

// Makes one pass over the objects and moves each to the cluster where it costs least. D[i] is what
// the object's own cluster saves by losing it, and r2 is the least cost of adding it elsewhere.
// INDX carries over between calls and counts the objects seen since the last move in either stage;
// at m nothing is left to improve.
void Optimal_Transfer_Stage(double** A, long m, long n, double** C, long k, long* IC1, long* IC2, long* NC,
                            double* AN1, double* AN2, long* NCP, double* D, long* ITRAN, long* LIVE, long* INDX)
{
    // A cluster changed by the quick stage is live for this whole pass, because every i is below m
    // + 1.
    for (long l = 1; l <= k; ++l)
        if (ITRAN[l] == 1) LIVE[l] = m + 1;
    for (long i = 1; i <= m; ++i) {
        ++*INDX;
        const long l1 = IC1[i];
        // The only member of a cluster is never moved, so no cluster can become empty.
        if (NC[l1] != 1) {
            // A zero mark means that the centre has not moved since D[i] was worked out, so the
            // stored value still holds.
            if (NCP[l1] != 0) D[i] = SquaredDistance(A, i, C, l1, n) * AN1[l1];
            const long ll = IC2[i];
            long l2 = ll;
            // Starting from the second-nearest cluster gives a low cost to beat, which lets most
            // of the later sums stop early.
            double r2 = SquaredDistance(A, i, C, ll, n) * AN2[ll];
            for (long l = 1; l <= k; ++l) {
                // If the object's own cluster is not live, only live clusters can offer something
                // new. If it is live, every other cluster is tried.
                if ((i >= LIVE[l1] && i >= LIVE[l]) || l == l1 || l == ll) continue;
                double dc = 0;
                // The bound is divided by the factor so that the raw distance can be compared.
                // With r2 = 6 and AN2 = 0.75 the distance must stay below 8; a distance of 7 then
                // lowers r2 to 5.25.
                if (!SquaredDistanceBelow(A, i, C, l, n, r2 / AN2[l], &dc)) continue;
                r2 = dc * AN2[l];
                l2 = l;
            }
            // On a tie the object stays, and the best alternative is kept as the candidate for the
            // quick stage.
            if (r2 >= D[i]) {
                IC2[i] = l2;
            } else {
                *INDX = 0;
                // Both clusters stay live for the rest of this pass and, once m is subtracted at
                // the end, for the objects before i in the next one. With m = 10 and i = 4 the
                // mark is 14 now and 4 later, so objects 1 to 3 look again.
                LIVE[l1] = m + i;
                LIVE[l2] = m + i;
                NCP[l1] = i;
                NCP[l2] = i;
                KMeansTransfer(A, n, C, i, l1, l2, NC, AN1, AN2);
                IC1[i] = l2;
                IC2[i] = l1;
            }
        }
        if (*INDX == m) return;
    }
    for (long l = 1; l <= k; ++l) {
        ITRAN[l] = 0;
        LIVE[l] -= m;
    }
}

// Tries only swaps between each object's nearest and second-nearest cluster, going round the data
// until m steps in a row bring no move. The step number keeps growing over the rounds, so NCP can
// say until which step a changed centre still matters.
void Quick_Transfer_Stage(double** A, long m, long n, double** C, long k, long* IC1, long* IC2, long* NC,
                          double* AN1, double* AN2, long* NCP, double* D, long* ITRAN, long* INDX)
{
    (void)k;
    long count = 0, step = 0;
    for (;;) {
        for (long i = 1; i <= m; ++i) {
            ++count;
            ++step;
            const long l1 = IC1[i], l2 = IC2[i];
            if (NC[l1] != 1) {
                // D[i] is out of date while the step has not passed the mark of the object's
                // cluster. The equal case belongs here: it refreshes the very object whose move
                // set the mark.
                if (step <= NCP[l1]) D[i] = SquaredDistance(A, i, C, l1, n) * AN1[l1];
                // If neither centre has changed since this object was last compared, the answer
                // would be the same, so the distance is not computed.
                if (!(step >= NCP[l1] && step >= NCP[l2])) {
                    double dd = 0;
                    if (SquaredDistanceBelow(A, i, C, l2, n, D[i] / AN2[l2], &dd)) {
                        count = 0;
                        *INDX = 0;
                        // Tells the next optimal-transfer pass to treat both clusters as live.
                        ITRAN[l1] = 1;
                        ITRAN[l2] = 1;
                        // The mark covers one full round. With m = 10, a move at step 7 sets 17,
                        // so steps 8 to 17 refresh D and steps 8 to 16 also compare.
                        NCP[l1] = step + m;
                        NCP[l2] = step + m;
                        KMeansTransfer(A, n, C, i, l1, l2, NC, AN1, AN2);
                        IC1[i] = l2;
                        IC2[i] = l1;
                    }
                }
            }
            if (count == m) return;
        }
    }
}

// Expects the starting centres in C and overwrites them. Returns 0 for an unusable k or an empty
// first cluster, when WSS is not filled in and C may hold sums instead of means; otherwise returns
// 1, even if the pass limit ended the run.
int K_Means_Clustering_Bx1(double** A, long m, long n, double** C, long k, long* IC1, long* IC2, long* NC,
                           double* AN1, double* AN2, long* NCP, double* D, long* ITRAN, long* LIVE,
                           long iterationLimit, double* WSS, int* IFAULT, long* iterations)
{
    *IFAULT = kKMeansBadK;
    *iterations = 0;
    if (k < 2 || k >= m) return 0;
    // The nearest and second-nearest starting centre of every object.
    for (long i = 1; i <= m; ++i) {
        IC1[i] = 1;
        IC2[i] = 2;
        double dt[3] = {0, SquaredDistance(A, i, C, 1, n), SquaredDistance(A, i, C, 2, n)};
        if (dt[1] > dt[2]) {
            IC1[i] = 2;
            IC2[i] = 1;
            std::swap(dt[1], dt[2]);
        }
        for (long l = 3; l <= k; ++l) {
            double db = 0;
            bool within = true;
            for (long j = 1; j <= n && within; ++j) {
                const double e = A[i][j] - C[l][j];
                db += e * e;
                // A centre must beat the second-best distance strictly, so ties stay with the
                // lower cluster number. Of two identical starting centres the later one therefore
                // gets no objects.
                within = db < dt[2];
            }
            if (!within) continue;
            if (db < dt[1]) {
                // The old nearest centre moves down to second place before it is overwritten.
                dt[2] = dt[1];
                IC2[i] = IC1[i];
                dt[1] = db;
                IC1[i] = l;
            } else {
                dt[2] = db;
                IC2[i] = l;
            }
        }
    }
    // Leaves plain sums in C; the callers divide by the counts. This lets the check for empty
    // clusters run before any division.
    auto centres = [&]() {
        for (long l = 1; l <= k; ++l) {
            NC[l] = 0;
            for (long j = 1; j <= n; ++j) C[l][j] = 0;
        }
        for (long i = 1; i <= m; ++i) {
            const long l = IC1[i];
            NC[l]++;
            for (long j = 1; j <= n; ++j) C[l][j] += A[i][j];
        }
    };
    centres();
    for (long l = 1; l <= k; ++l)
        if (NC[l] == 0) {
            *IFAULT = kKMeansEmptyCluster;
            return 0;
        }
    for (long l = 1; l <= k; ++l) {
        const double aa = (double)NC[l];
        for (long j = 1; j <= n; ++j) C[l][j] /= aa;
        AN2[l] = aa / (aa + 1);
        AN1[l] = aa > 1 ? aa / (aa - 1) : kKMeansBig;
        // Marking every cluster as changed makes the first optimal stage fill in LIVE, which has
        // no starting values of its own.
        ITRAN[l] = 1;
        // Any value but 0 makes the first optimal stage compute D, and a negative one is below
        // every step, so the quick stage sees no recent change.
        NCP[l] = -1;
    }
    long indx = 0;
    *IFAULT = kKMeansIterationLimit;
    for (long pass = 1; pass <= iterationLimit; ++pass) {
        *iterations = pass;
        Optimal_Transfer_Stage(A, m, n, C, k, IC1, IC2, NC, AN1, AN2, NCP, D, ITRAN, LIVE, &indx);
        if (indx == m) {
            *IFAULT = kKMeansOK;
            break;
        }
        Quick_Transfer_Stage(A, m, n, C, k, IC1, IC2, NC, AN1, AN2, NCP, D, ITRAN, &indx);
        // With two clusters the quick stage has already compared the only possible alternative, so
        // another optimal pass is not needed.
        if (k == 2) {
            *IFAULT = kKMeansOK;
            break;
        }
        // The quick stage ended with a full round without moves, which brought every D that is
        // used up to date, so the marks can be cleared.
        for (long l = 1; l <= k; ++l) NCP[l] = 0;
    }
    // The centres were updated move by move; summing afresh from the final memberships removes the
    // rounding error that built up.
    centres();
    for (long l = 1; l <= k; ++l) {
        WSS[l] = 0;
        for (long j = 1; j <= n; ++j) C[l][j] /= (double)NC[l];
    }
    for (long i = 1; i <= m; ++i) WSS[IC1[i]] += SquaredDistance(A, i, C, IC1[i], n);
    return 1;
}

int ExecuteKMeansClustering(double** columns, long m, long n, long k, long iterationLimit, long** membership,
                            long** sizes, double*** centresOut, double** wssOut, long* iterations, int* fault)
{
    if (fault) *fault = kKMeansBadK;
    // This return comes before the output pointers are set, so a caller that frees them in any
    // case must start them at null.
    if (n <= 0 || k <= 0 || m < 0) return 0;
    *membership = new (std::nothrow) long[m + 1]();
    *sizes = new (std::nothrow) long[k + 1]();
    *centresOut = CreateAMatrix(k + 1, n + 1);
    *wssOut = new (std::nothrow) double[k + 1]();
    *iterations = 0;
    double** A = CreateAMatrix(m + 1, n + 1);
    std::vector<long> IC2(m + 1), NCP(k + 1), ITRAN(k + 1), LIVE(k + 1);
    std::vector<double> AN1(k + 1), AN2(k + 1), D(m + 1);
    auto release = [&]() { KillAMatrix(A, m + 1); };
    if (!*membership || !*sizes || !*centresOut || !*wssOut || !A) {
        release();
        return 0;
    }
    double** C = *centresOut;
    long* IC1 = *membership;
    long* NC = *sizes;
    double* WSS = *wssOut;
    // Turns the columns into rows and shifts both indexes by one: columns[0][4] becomes A[5][1].
    for (long i = 1; i <= m; ++i)
        for (long j = 1; j <= n; ++j) A[i][j] = columns[j - 1][i - 1];
    // Spacing of the starting objects: m = 12 and k = 3 give 4, so objects 1, 5 and 9 become the
    // first centres.
    const long L = k > 0 ? m / k : 0;
    auto startCentres = [&]() {
        for (long l = 1; l <= k; ++l) {
            const long object = 1 + (l - 1) * L;
            for (long j = 1; j <= n; ++j) C[l][j] = object <= m ? A[object][j] : 0;
        }
    };
    startCentres();
    int ifault = kKMeansBadK;
    int ok = K_Means_Clustering_Bx1(A, m, n, C, k, IC1, IC2.data(), NC, AN1.data(), AN2.data(), NCP.data(), D.data(),
                                    ITRAN.data(), LIVE.data(), iterationLimit, WSS, &ifault, iterations);
    if (!ok && ifault == kKMeansEmptyCluster) {
        // Identical starting centres: once more on slightly jittered data.
        RandomNumberGenerator random;
        random.Initialise(1802, 19332);
        // The first try filled the work arrays, so both they and the results are cleared before
        // the second.
        std::fill(IC2.begin(), IC2.end(), 0);
        std::fill(NCP.begin(), NCP.end(), 0);
        std::fill(ITRAN.begin(), ITRAN.end(), 0);
        std::fill(LIVE.begin(), LIVE.end(), 0);
        std::fill(AN1.begin(), AN1.end(), 0.0);
        std::fill(AN2.begin(), AN2.end(), 0.0);
        std::fill(D.begin(), D.end(), 0.0);
        std::fill(IC1, IC1 + m + 1, 0);
        std::fill(NC, NC + k + 1, 0);
        std::fill(WSS, WSS + k + 1, 0.0);
        for (long j = 1; j <= n; ++j) {
            // The jitter is scaled by the range and applied to the original columns. With a range
            // of 100 and Uniform between 0 and 1, a value shifts by at most 0.0095.
            const double amount = 0.00019 * CalculateRange(columns[j - 1], m);
            for (long i = 1; i <= m; ++i) A[i][j] = columns[j - 1][i - 1] + (random.Uniform() - 0.5) * amount;
        }
        // The failed try left sums in C, so the starting centres must be taken again, now from the
        // jittered rows.
        startCentres();
        ok = K_Means_Clustering_Bx1(A, m, n, C, k, IC1, IC2.data(), NC, AN1.data(), AN2.data(), NCP.data(), D.data(),
                                    ITRAN.data(), LIVE.data(), iterationLimit, WSS, &ifault, iterations);
    }
    release();
    if (fault) *fault = ifault;
    return ok;
}

// ---- the method

K_Means_Clustering::K_Means_Clustering(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "K_Means_Clustering")
{
}

int K_Means_Clustering::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    char membership[] = "Cluster Membership ID:", full[] = "Assign Full Properties to Object Local Markers",
         colour[] = "Assign Color to Object Local Markers";
    // The order matters to Execute: item 1 changes the symbol as well, while item 2, the default,
    // leaves it alone.
    char* items[] = {full, colour};
    char clusters[] = "Number of Clusters:", two[] = "2", iterations[] = "Max Iterations:", five[] = "500";
    if (!InstallBrowser(0, "Required >=2 Numeric", 9) || !InstallStandardPopUp(0, -5, 1) ||
        !parent->InstallPopUpMenuInStatPalette(1, membership, 2, items, 2) ||
        !parent->InstallEditField_LocalizedDecimalPoint(0, clusters, two) ||
        !parent->InstallEditField_LocalizedDecimalPoint(1, iterations, five) ||
        !InstallCheck(0, "Treat Undefined Values as Zero", 0) || !InstallComputeRow())
        return 0;
    return FinishInstall();
}

int K_Means_Clustering::CanYouExecuteAndEnableDisableYourNonExecuteControls() { return SelectedVariableCount(0) > 0; }

int K_Means_Clustering::CanYouUndo()
{
    BaseWindow* viewer = parent ? parent->GetPointerToBaseWindowsParent() : nullptr;
    return viewer ? viewer->CanYouUndoGeneralObjectPropertiesChange() : 0;
}

void K_Means_Clustering::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    long n = 0;
    std::unique_ptr<int32_t[]> list = SelectedDataViewList(0, &n);
    if (!list) return Say("\nAt least one variable selection required !\n");
    if (!view) return;
    const long transform = parent->GetControlValueForControlType(1, 0);
    const long mode = parent->GetControlValueForControlType(1, 1);
    const long objects = view->GetTheNumberOfObjects();
    std::unique_ptr<DefinedDataArrays> data =
        FetchArrays(view, list.get(), n, parent->GetControlValueForControlType(2, 0) == 1 ? 237 : 1);
    if (!data) return;
    const long m = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    ObjectParameters** records = data->GetTheObjectList();
    if (m < objects) {
        Core_Sys_Beep(100);
        Say("\nSome objects could not be analysed because of missing data !\n");
        Say("\nIf you are using a chart with a different subset of variables and hence with unclassified objects, the "
            "number of groups in the chart may not match the clustering results !\n");
    }
    char report[160] = "Pre-Processing: OK";
    PreProcessVectors(arrays, m, n, (int)transform, report, sizeof report);
    Say(report);
    long k = parent->GetControlValueForControlType(3, 0);
    // Checking for three objects first guarantees that the fallback to two clusters below is
    // always less than m.
    if (k <= 1 || m < 3) return Say("\nAt least 2 clusters and 3 objects are needed !\n");
    if (k >= m) {
        Core_Sys_Beep(100);
        Say("\nToo Many Clusters for this Number of Objects !\n");
        k = 2;
    }
    // A typed limit below 100 still runs with 100.
    const long limit = std::clamp(parent->GetControlValueForControlType(3, 1), 100L, 10000000L);
    long *membership = nullptr, *sizes = nullptr, iterations = 0;
    double** centres = nullptr;
    double* wss = nullptr;
    int fault = 0;
    const int ok = ExecuteKMeansClustering(arrays, m, n, k, limit, &membership, &sizes, &centres, &wss, &iterations, &fault);
    // The arrays are handed out even when clustering fails, so they get owners before any of the
    // returns below.
    std::unique_ptr<long[]> ownMembership(membership), ownSizes(sizes);
    std::unique_ptr<double[]> ownWss(wss);
    struct Centres {
        double** matrix;
        long rows;
        ~Centres() { KillAMatrix(matrix, rows); }
    } ownCentres{centres, k + 1};
    // A cluster left empty even after the jittered retry: the objects are (nearly) all alike.
    if (!ok && fault == kKMeansEmptyCluster) return Say("\nToo Few Distinct Objects for this Number of Clusters !\n");
    if (!ok) return;
    if (fault == kKMeansIterationLimit) Say("The iteration limit was reached before the clusters were stable.");
    Say("\nK-means clustering OK\n");
    Say(("\nNumber of actual iterations: " + std::to_string(iterations) + "\n").c_str());

    BaseWindow* viewer = parent->GetPointerToBaseWindowsParent();
    if (!viewer || !records) return;
    // The copy must be taken before the first record changes, or undo would have no old markers to
    // go back to. The refusals above return earlier and leave no copy.
    viewer->CreateACopyOfTheObjectsExludingFlagsServicingStats();
    for (long i = 0; i < m; ++i) {
        ObjectParameters* record = records[i];
        if (!record) continue;
        long symbol = GetEditableSymbol(record);
        RGBColor colour = GetObjectSymbolColor(record);
        // Memberships count from 1 and records from 0. Both follow the order of the defined
        // objects, so objects left out for missing data keep their markers.
        viewer->FillInSymbolNumAndColorForClusterNo(membership[i + 1], &symbol, &colour);
        if (mode == 1) SetEditableSymbol(record, (int16_t)symbol);
        SetEditableSymbolSize(record, -6);
        SetObjectSymbolColor(record, colour);
        SetChangeFlag(record);
    }
    viewer->InvalidateDrawingArea();
    if (TheGlobalApplicationClass) TheApplicationMessageHub()->ObjectPropertiesChangedByViewer(viewer, view, 1);
}

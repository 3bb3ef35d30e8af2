#pragma once
// The analyser's k-means clustering (Hartigan and Wong's algorithm AS 136: optimal-transfer
// and quick-transfer stages from starting centres taken at even steps through the data)
// and the method that recolours the viewer's markers by cluster. The four numerical
// routines know nothing of windows or palettes. Their arrays are indexed from 1 (entry 0
// unused): A is m x n (object, variable), C is k x n.
#include "statistics/methods/common/CataloguedMethod.h"

// IFAULT codes.
enum KMeansFault { kKMeansOK = 0, kKMeansEmptyCluster = 1, kKMeansIterationLimit = 2, kKMeansBadK = 3 };

// Clusters the n columns of m values into k groups. Hands out (delete[] / KillAMatrix)
// membership (m + 1), sizes (k + 1), centres ((k + 1) x (n + 1)), within sums of squares
// (k + 1) and the pass count, also when the clustering fails; nothing is handed out when n
// or k is not positive. An empty cluster after the first assignment is retried once on
// data jittered by 0.00019 of each variable's range, from a private generator with a fixed
// seed (so a run is reproducible). 1 on success (the limit reached included), the final
// fault code in *fault when given.
int ExecuteKMeansClustering(double** columns, long m, long n, long k, long iterationLimit, long** membership,
                            long** sizes, double*** centres, double** wss, long* iterations, int* fault = nullptr);
int K_Means_Clustering_Bx1(double** A, long m, long n, double** C, long k, long* IC1, long* IC2, long* NC,
                           double* AN1, double* AN2, long* NCP, double* D, long* ITRAN, long* LIVE,
                           long iterationLimit, double* WSS, int* IFAULT, long* iterations);
void Optimal_Transfer_Stage(double** A, long m, long n, double** C, long k, long* IC1, long* IC2, long* NC,
                            double* AN1, double* AN2, long* NCP, double* D, long* ITRAN, long* LIVE, long* INDX);
void Quick_Transfer_Stage(double** A, long m, long n, double** C, long k, long* IC1, long* IC2, long* NC,
                          double* AN1, double* AN2, long* NCP, double* D, long* ITRAN, long* INDX);

class K_Means_Clustering : public CataloguedStatisticsMethod {
public:
    K_Means_Clustering(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
    int CanYouUndo() override;
};

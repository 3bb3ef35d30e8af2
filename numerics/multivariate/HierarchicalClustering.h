#pragma once
// Agglomerative clustering of objects by seven linkage criteria over squared Euclidean
// dissimilarities with the Lance-Williams update, the memberships at every level, the
// dendrogram order and heights, and the joins as node records. The data matrix is variables
// by objects, 0-based (x[v][o], v below m, o below n); every other array is 1-based with n + 2
// entries (the membership matrix (n + 2) by (n + 2) from CreateAlongMatrix, the packed
// dissimilarities from CreateHalfMatrixPlusTrace(n + 2)). A cluster is named by its
// lowest-numbered member. The test of a category name, AValidCategory, is in Categories.h.
#include <cstdint>

class VoidPointerStack;

// One join of the dendrogram: positions in the dendrogram order, the clusters there, the
// rank of the join and its criterion value.
struct ClusterNode {
    int32_t leftPosition;
    int32_t rightPosition;
    int32_t leftCluster;
    int32_t rightCluster;
    int32_t heightRank;
    double level;
};

// Method 1 single, 2 complete, 3 average, 4 Ward (dissimilarities halved), 5 McQuitty,
// 6 median, 7 centroid link; other numbers never update the dissimilarities. Step s merges
// ib[s] into ia[s] (ia[s] < ib[s]) at crit[s], s = 1 .. n - 1. 0; -1 for n < 2 (no step
// runs); -2 when no pair below the search bound is left (not-a-number data), the remaining
// steps not written.
int Hierarchical_Clustering(long n, long m, long method, long ignored, double** x, long* ia, long* ib, double* crit,
                            double* members, long* nearest, double* nearestDissimilarity, unsigned char* active,
                            double* dissimilarities);
// membership[o][c]: the cluster (1 .. levels) of object o when cut into c + 1 clusters,
// c = 1 .. levels - 1; order, orderCriterion, orderHeight: the top-level clusters in
// dendrogram order with the criterion and rank of the join that adds each. levels is at
// most n.
void Assign_Clusters(long n, long* ia, long* ib, double* crit, long levels, int32_t** membership,
                     long* clusterNames, long* order, double* orderCriterion, long* orderHeight);
// Writes the dendrogram as 3 levels lines of character art into the error log.
void Dump_CLuster_To_File(long levels, long* order, long* orderHeight, double* orderCriterion);
// A new stack of ClusterNode records (caller owns the stack and records), or null; the
// smallest and largest of orderCriterion[1 .. levels].
VoidPointerStack* CreateClusterNodes(long levels, long* order, long* orderHeight, double* orderCriterion,
                                     double* minimumLevel, double* maximumLevel);

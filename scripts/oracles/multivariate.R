# Reference values for the distances between objects (dist, cor of the transposed data), the
# hierarchical clusterings on squared Euclidean distances (hclust heights for single,
# complete, average, ward.D, mcquitty, median and centroid), weighted pair-group averaging
# on plain distances (hclust "mcquitty") and the varimax rotation (stats::varimax with
# Kaiser normalisation), and the pseudo-inverse of a singular matrix from its singular value
# decomposition with singular values below the absolute threshold 1e-6 dropped. Seeded
# inputs are written beside the values. Writes numerics/multivariate/tests/oracle/Multivariate.inc.
source(file.path(Sys.getenv("ORACLE_DIR", "scripts/oracles"), "oracle_common.R"))

w <- oracle_open("numerics/multivariate/tests/oracle/Multivariate.inc", "multivariate.R",
                 notes = "Inputs: set.seed(8128), values rounded to 3 decimals.")
set.seed(8128)
n <- 12; p <- 3
X <- matrix(round(runif(n * p, 0, 10), 3), n, p)   # objects by variables
oracle_comment(w, "Data: variable by variable (the library's x[v][o]).")
oracle_doubles(w, "kObjects", as.vector(X))
d <- as.matrix(dist(X))
oracle_comment(w, "Euclidean distances and Pearson correlations between objects, row by row.")
oracle_doubles(w, "kEuclidean", as.vector(t(d)))
oracle_doubles(w, "kObjectCorrelation", as.vector(t(cor(t(X)))))
methods <- c("single", "complete", "average", "ward.D", "mcquitty", "median", "centroid")
oracle_comment(w, "Join heights, sorted, for methods 1..7 on squared distances (n - 1 each).")
heights <- unlist(lapply(methods, function(m) sort(hclust(dist(X)^2, method = m)$height)))
oracle_doubles(w, "kClusterHeights", heights)
oracle_comment(w, "Weighted pair-group average join levels on plain distances, sorted.")
oracle_doubles(w, "kPairGroupLevels", sort(hclust(dist(X), method = "mcquitty")$height))

# Varimax: 6 items by 2 factors.
L <- matrix(round(c(0.8, 0.7, 0.75, 0.3, 0.2, 0.25, 0.3, 0.35, 0.2, 0.8, 0.75, 0.7) +
                  runif(12, -0.05, 0.05), 3), 6, 2)
r <- varimax(L, normalize = TRUE, eps = 1e-12)
oracle_comment(w, "Loadings to rotate and rotated loadings, item by item (6 by 2).")
oracle_doubles(w, "kVarimaxInput", as.vector(t(L)))
oracle_doubles(w, "kVarimaxRotated", as.vector(t(unclass(r$loadings))))

# Pseudo-inverse of a 4 by 4 matrix of rank 3.
A <- matrix(round(rnorm(12), 3), 4, 3)
S <- A %*% matrix(round(rnorm(12), 3), 3, 4)
s <- svd(S)
keep <- s$d >= 1e-6
P <- s$v[, keep] %*% diag(1 / s$d[keep]) %*% t(s$u[, keep])
oracle_comment(w, "Singular matrix and its pseudo-inverse, row by row.")
oracle_doubles(w, "kSingularMatrix", as.vector(t(S)))
oracle_doubles(w, "kPseudoInverse", as.vector(t(P)))
oracle_close(w)

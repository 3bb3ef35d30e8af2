# R's reference values for the heat map's orders and the statistical charts.
# Heat map: seeded 12 objects x 3 variables (no ties); hclust's heights for the seven
# methods on squared Euclidean distances between objects (halved for Ward), and the order of
# the objects by their scores on components 1 to 3 as the map forms them: the eigenvectors of
# the variables' correlation matrix applied to the raw values (no centring or scaling; a
# component's sign is free, so the order may be reversed).
# Writes charts/heatmap/tests/oracle/HeatMapOrderingR.inc.
source(file.path(Sys.getenv("ORACLE_DIR", "scripts/oracles"), "oracle_common.R"))

set.seed(90129)
nobj <- 12
x <- cbind(round(rnorm(nobj, 10, 3), 6), round(runif(nobj, 0, 20), 6), round(rexp(nobj, 0.2), 6))
stopifnot(!any(duplicated(as.vector(x))))

w <- oracle_open("charts/heatmap/tests/oracle/HeatMapOrderingR.inc", "statistical_charts.R",
                 notes = "Inputs: kHeatMapX (variable-major: 3 variables of 12 objects each).")
oracle_doubles(w, "kHeatMapX", as.vector(x))
d2 <- dist(x)^2
methods <- c("single", "complete", "average", "ward.D", "mcquitty", "median", "centroid")
for (k in seq_along(methods)) {
  d <- if (methods[k] == "ward.D") d2 / 2 else d2
  h <- hclust(d, method = methods[k])
  oracle_doubles(w, sprintf("kHeatMapHeightsMethod%d", k), sort(h$height))
}
e <- eigen(cor(x), symmetric = TRUE)
scores <- x %*% e$vectors
for (k in 1:3) oracle_ints(w, sprintf("kHeatMapComponentOrder%d", k), order(scores[, k]) - 1)
oracle_close(w)

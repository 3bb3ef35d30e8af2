# The peer of BM_BasinDatabasesLithParameter (bench/basin_databases.cpp): gstat's
# inverse-distance weighting of power 1 over the six nearest of the same 128 sites (the
# first lithology's surface porosity) at the same 10^4, 10^5 and 10^6 query points
# (bench/BasinBenchPoints.h), processor time per call, the best of three. Run it right after
# the benchmark:
#
#     build/run/bench/quorel_bench --benchmark_filter=BasinDatabases
#     Rscript --vanilla bench/peers/basin_idw.R
suppressPackageStartupMessages(library(gstat))

coordinate <- function(i, k, low, high) {
  root <- sqrt(c(2, 3, 5, 7, 11, 13, 17, 19)[k + 1])
  alpha <- root - floor(root)
  x <- (i + 1) * alpha
  low + (high - low) * (x - floor(x))
}

i <- 0:127
sites <- data.frame(x = coordinate(i, 0, 0, 10000), y = coordinate(i, 1, 0, 10000),
                    v = 0.2 + 0.5 * coordinate(i, 2, 0, 1))
cat(sprintf("gstat %s\n", as.character(packageVersion("gstat"))))
for (n in c(1e4, 1e5, 1e6)) {
  q <- 0:(n - 1)
  queries <- data.frame(x = coordinate(q, 3, 0, 10000), y = coordinate(q, 4, 0, 10000))
  best <- Inf
  for (round in 1:3) {
    took <- system.time(gstat::idw(v ~ 1, locations = ~ x + y, data = sites, newdata = queries, idp = 1,
                                   nmax = 6, debug.level = 0))
    best <- min(best, took[["user.self"]] + took[["sys.self"]])
  }
  cat(sprintf("BasinDatabasesLithParameter/%d  %10.3f ms\n", n, best * 1000))
}

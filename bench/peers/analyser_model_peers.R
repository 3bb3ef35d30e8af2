# R's peers of the analyser's model benchmarks, run by bench/peers/analyser_model_peers.py
# with the folder of the benchmark's numbers (raw float64, variable by variable): kmeans
# with Hartigan and Wong's algorithm from the benchmark's starting rows (1, 1 + L, ...,
# L = m %/% k) and its iteration limit of 500, survfit by 3 groups, plsr with scaled
# independents, 10 components and leave-one-out. Processor time, best of three (one for
# the largest).
suppressMessages({ library(survival); library(pls) })
folder <- commandArgs(trailingOnly = TRUE)[1]
load <- function(name, variables) {
  path <- file.path(folder, paste0(name, ".f64"))
  values <- readBin(path, "double", n = file.size(path) / 8)
  matrix(values, ncol = variables)
}
timed <- function(label, call, repeats = 3) {
  best <- Inf
  for (i in seq_len(repeats)) {
    t <- system.time(call())
    used <- t[["user.self"]] + t[["sys.self"]]
    best <- min(best, used)
  }
  cat(sprintf("%-44s %10.3f ms\n", label, best * 1000))
}
for (m in c(10000, 100000)) {
  x <- load(sprintf("kmeans-%d", m), 10)
  starts <- 1 + (0:9) * (m %/% 10)
  timed(sprintf("kmeans 10 clusters/%d", m),
        function() kmeans(x, centers = x[starts, ], iter.max = 500, algorithm = "Hartigan-Wong"))
}
for (n in c(10000, 100000, 1000000)) {
  s <- load(sprintf("survival-%d", n), 3)
  time <- s[, 1]; event <- s[, 2] == 0; group <- s[, 3]
  timed(sprintf("survfit 3 groups/%d", n), function() survfit(Surv(time, event) ~ group),
        if (n == 1000000) 1 else 3)
}
p <- load("pls-500", 51)
X <- p[, 1:50]; y <- p[, 51]
timed("plsr LOO 50 predictors 10 components/500",
      function() plsr(y ~ X, ncomp = 10, scale = TRUE, validation = "LOO"))

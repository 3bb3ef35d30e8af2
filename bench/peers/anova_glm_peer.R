#!/usr/bin/env Rscript
# The peer of the regression-based analysis of variance in bench/anova_methods.cpp:
# car::Anova(type = 3) of lm(y ~ A * B * C) with sum-to-zero contrasts (the full 3 x 4 x 5
# factorial, 59 predictors) on the benchmark's own values (its linear congruential
# generator, seed 97, three decimals; the factors of row r are r mod 5, (r / 5) mod 4 and
# (r / 20) mod 3), timed as processor time (the model fit included, as ours fits its models):
#
#     build/run/quorel_bench --benchmark_filter=AnovaGlm
#     Rscript bench/peers/anova_glm_peer.R
#
# Needs r-cran-car (not a dependency of the project: install it to compare).
if (!requireNamespace("car", quietly = TRUE)) {
    cat("anova_glm_peer: car is missing; nothing to compare\n")
    quit(status = 0)
}
values <- function(count, seed = 97) {
    out <- numeric(count)
    s <- seed
    for (i in seq_len(count)) {
        s <- (s * 1664525 + 1013904223) %% 4294967296
        out[i] <- ((s %/% 256) %% 100000) / 1000
    }
    out
}
for (rows in c(1000, 10000, 100000)) {
    r <- 0:(rows - 1)
    frame <- data.frame(y = values(rows), A = factor(r %% 5), B = factor((r %/% 5) %% 4), C = factor((r %/% 20) %% 3))
    best <- Inf
    for (k in 1:3) {
        used <- system.time(car::Anova(lm(y ~ A * B * C, data = frame, contrasts = list(A = contr.sum, B = contr.sum,
                                                                                        C = contr.sum)), type = 3))
        best <- min(best, used[["user.self"]] + used[["sys.self"]])
    }
    cat(sprintf("%-40s %10.3f ms\n", sprintf("car::Anova type 3, 3 x 4 x 5/%d", rows), best * 1000))
}

#!/usr/bin/env Rscript
# The peer of the regression-based analyses of variance in bench/anova_glm.cpp, on the
# benchmark's own values (its linear congruential generator, seed 97, three decimals), the
# same models as the methods fit, timed as processor time (the model frame and the fits
# included, as ours builds its design and fits its models), the best of three:
# - between: car::Anova(type = 3) of lm(y ~ A * B * C) with sum-to-zero contrasts, the full
#   3 x 4 x 5 factorial (59 predictors); the factors of row r are r mod 5, (r / 5) mod 4 and
#   (r / 20) mod 3;
# - within: the same of the full 2 x 3 x 4 factorial (23 predictors; r mod 2, (r / 2) mod 3,
#   (r / 6) mod 4), and anova(lm(y ~ S)) for the variation of the 30 subjects
#   ((r / 24) mod 30), which splits the total into its two strata.
#
#     build/run/bench/quorel_bench --benchmark_filter=AnovaGlm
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
best_of_three <- function(run) {
    best <- Inf
    for (k in 1:3) {
        used <- system.time(run())
        best <- min(best, used[["user.self"]] + used[["sys.self"]])
    }
    best * 1000
}
sum_to_zero <- list(A = contr.sum, B = contr.sum, C = contr.sum)
for (rows in c(1000, 10000, 100000)) {
    r <- 0:(rows - 1)
    y <- values(rows)
    between <- data.frame(y = y, A = factor(r %% 5), B = factor((r %/% 5) %% 4), C = factor((r %/% 20) %% 3))
    ms <- best_of_three(function() car::Anova(lm(y ~ A * B * C, data = between, contrasts = sum_to_zero), type = 3))
    cat(sprintf("%-48s %10.3f ms\n", sprintf("car::Anova type 3, 3 x 4 x 5/%d", rows), ms))
    within <- data.frame(y = y, A = factor(r %% 2), B = factor((r %/% 2) %% 3), C = factor((r %/% 6) %% 4),
                         S = factor((r %/% 24) %% 30))
    ms <- best_of_three(function() {
        car::Anova(lm(y ~ A * B * C, data = within, contrasts = sum_to_zero), type = 3)
        anova(lm(y ~ S, data = within))
    })
    cat(sprintf("%-48s %10.3f ms\n", sprintf("car::Anova type 3 + subjects, 2 x 3 x 4 / 30/%d", rows), ms))
}

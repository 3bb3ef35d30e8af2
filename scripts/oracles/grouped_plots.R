# R's reference values for the grouped box plots: three seeded cells of 7, 12 and 20 values
# (no ties); per cell quantile(type = 2) quartiles, median, deciles and 5 / 95 points, the
# Tukey fences, the notch half width 1.57 IQR / sqrt(n), the mean's standard error and
# qt(level, n - 1) SE for the levels 90, 95, 97.5 and 99 percent (two-sided); over the three
# cells the pooled within-cell root mean square error and qt(0.975, N - 3) of the diamonds.
# Writes charts/grouped/tests/oracle/GroupedPlotsR.inc.
source(file.path(Sys.getenv("ORACLE_DIR", "scripts/oracles"), "oracle_common.R"))

set.seed(8912)
sizes <- c(7, 12, 20)
cells <- lapply(seq_along(sizes), function(i) round(rnorm(sizes[i], 10 + 3 * i, 2 + i), 6))
stopifnot(!any(duplicated(unlist(cells))))

w <- oracle_open("charts/grouped/tests/oracle/GroupedPlotsR.inc", "grouped_plots.R",
                 notes = "Inputs: kGroupedCell1 to kGroupedCell3.")
levels <- c(0.90, 0.95, 0.975, 0.99)
for (i in seq_along(cells)) {
  x <- cells[[i]]
  n <- length(x)
  q <- function(p) unname(quantile(x, p, type = 2))
  oracle_doubles(w, sprintf("kGroupedCell%d", i), x)
  q1 <- q(0.25)
  q3 <- q(0.75)
  oracle_doubles(w, sprintf("kGroupedQuantiles%d", i),
                 c(q(0.5), q1, q3, q(0.1), q(0.9), q(0.05), q(0.95), q1 - 1.5 * (q3 - q1), q3 + 1.5 * (q3 - q1)))
  oracle_scalar(w, sprintf("kGroupedNotch%d", i), 1.57 * (q3 - q1) / sqrt(n))
  se <- sd(x) / sqrt(n)
  oracle_doubles(w, sprintf("kGroupedErrors%d", i),
                 c(se, sd(x), sapply(levels, function(l) qt(1 - (1 - l) / 2, n - 1) * se)))
}
values <- unlist(cells)
group <- factor(rep(seq_along(cells), sizes))
fit <- lm(values ~ group)
oracle_scalar(w, "kGroupedPooledRMSE", sqrt(sum(residuals(fit)^2) / df.residual(fit)))
oracle_scalar(w, "kGroupedDiamondT", qt(0.975, df.residual(fit)))
oracle_close(w)

# The one-way analysis of variance p of the dot chart's fixture groups A (1 to 4), B (5 to
# 9) and C (2, 2, 2, 3).
w <- oracle_open("charts/grouped/tests/oracle/GroupedAnovaR.inc", "grouped_plots.R")
y <- c(1, 2, 3, 4, 5, 6, 7, 8, 9, 2, 2, 2, 3)
f <- factor(c(rep("A", 4), rep("B", 5), rep("C", 4)))
oracle_scalar(w, "kGroupedAnovaP", anova(lm(y ~ f))[["Pr(>F)"]][1])
oracle_close(w)

# The repeated-measures p-values of the parallel dot plot's fixture: six subjects measured
# three times (subject 6 constant); pairwise over conditions 1-2 and 2-3 and over all three,
# by aov with the subject error stratum.
w <- oracle_open("charts/grouped/tests/oracle/GroupedRepeatedR.inc", "grouped_plots.R")
m <- cbind(c(1, 2, 4, 3, 5, 6), c(2, 4, 5, 5, 8, 6), c(4, 5, 7, 8, 9, 6))
rmp <- function(cols) {
  d <- data.frame(y = as.vector(m[, cols]), subject = factor(rep(1:6, length(cols))),
                  condition = factor(rep(seq_along(cols), each = 6)))
  s <- summary(aov(y ~ condition + Error(subject / condition), data = d))
  s[["Error: subject:condition"]][[1]][["Pr(>F)"]][1]
}
oracle_doubles(w, "kGroupedRepeatedValues", as.vector(m))
oracle_doubles(w, "kGroupedRepeatedP", c(rmp(1:2), rmp(2:3), rmp(1:3)))
oracle_close(w)

# The frequency wind rose's classes and sectors: 240 seeded observations (strengths
# exponential, some negative, directions from -20 to 380), calm bound 1, one group of four
# classes of width 2 and, past 9, one class up to 1.01 times the largest strength; sectors of
# 30 degrees from -15 (the sector about north takes 345 to 15). Per observation its class
# (0 the calms, counting values at or below the bound) and its sector mid, by cut; the class
# by sector counts (mids 0, 30, ..., 330) by table.
w <- oracle_open("charts/windrose/tests/oracle/WindRoseCountsR.inc", "grouped_plots.R",
                 notes = "Inputs: kWindStrengths, kWindDirections.")
set.seed(1220)
strength <- round(rexp(240, 0.3) - 0.2, 3)
direction <- round(runif(240, -20, 380), 2)
largest <- max(strength)
bounds <- c(-Inf, 1, 3, 5, 7, 9, if (largest > 9) 1.01 * largest)
class <- as.integer(cut(strength, bounds, right = TRUE)) - 1
folded <- direction %% 360
sector <- as.integer(cut(folded, seq(-15, 375, 30), right = TRUE)) - 1
mid <- (30 * sector) %% 360
oracle_doubles(w, "kWindStrengths", strength)
oracle_doubles(w, "kWindDirections", direction)
oracle_ints(w, "kWindClasses", class)
oracle_ints(w, "kWindSectorMids", mid)
counts <- table(factor(class, levels = 0:(length(bounds) - 2)), factor(mid, levels = seq(0, 330, 30)))
oracle_scalar(w, "kWindClassCount", length(bounds) - 1)
oracle_ints(w, "kWindCounts", as.vector(t(counts)))
oracle_close(w)

# Reference values for the control charts, written in base R from the Shewhart formulas
# with the published table constants (d2, d3, c4, D3, D4 for n = 2 … 25): the centre and
# limits of the X-bar and R, X-bar and S, R and S charts (equal subgroups of 5 and of 10,
# and sizes 3 to 7 for the per-subgroup limits), the individuals and moving-range charts
# (k = 3 and 2.5), the p, np, c and u charts with varying sizes and the Levey-Jennings
# lines; and the first WECO rule and the first Westgard rule that fire in seeded runs,
# found with run-length scans (rle) and sliding windows (embed).
# Writes charts/qc/tests/oracle/ControlCharts.inc.
source(file.path(Sys.getenv("ORACLE_DIR", "scripts/oracles"), "oracle_common.R"))

# The published constants, n = 2 … 25.
d2t <- c(1.128, 1.693, 2.059, 2.326, 2.534, 2.704, 2.847, 2.97, 3.078, 3.173, 3.258, 3.336, 3.407, 3.472, 3.532,
         3.588, 3.64, 3.689, 3.735, 3.778, 3.819, 3.858, 3.895, 3.931)
d3t <- c(0.853, 0.888, 0.88, 0.864, 0.848, 0.833, 0.82, 0.808, 0.797, 0.787, 0.778, 0.77, 0.763, 0.756, 0.75,
         0.744, 0.739, 0.733, 0.729, 0.724, 0.72, 0.716, 0.712, 0.708)
c4t <- c(0.7979, 0.8862, 0.9213, 0.94, 0.9515, 0.9594, 0.965, 0.9693, 0.9727, 0.9754, 0.9776, 0.9794, 0.981,
         0.9823, 0.9835, 0.9845, 0.9854, 0.9862, 0.9869, 0.9876, 0.9882, 0.9887, 0.9892, 0.9896)
D3t <- c(0, 0, 0, 0, 0, 0.076, 0.136, 0.184, 0.223, 0.256, 0.284, 0.308, 0.329, 0.348, 0.364, 0.379, 0.392,
         0.404, 0.414, 0.425, 0.434, 0.443, 0.452, 0.459)
D4t <- c(3.267, 2.575, 2.282, 2.115, 2.004, 1.924, 1.864, 1.816, 1.777, 1.744, 1.716, 1.692, 1.671, 1.652, 1.636,
         1.621, 1.608, 1.596, 1.586, 1.575, 1.566, 1.557, 1.548, 1.541)
d2 <- function(n) d2t[n - 1]
d3 <- function(n) d3t[n - 1]
c4 <- function(n) c4t[n - 1]
c5 <- function(n) sqrt(1 - c4(n)^2)

w <- oracle_open("charts/qc/tests/oracle/ControlCharts.inc", "control_charts.R",
                 notes = c("Subgroup cases: values, sizes, then per kind 1 to 4 the centre, G upper and G lower",
                           "limits (a constant limit repeated). Series: values and per k centre, UCL, LCL.",
                           "Attribute: d, n and per kind 8 to 11 the centre, N upper and N lower limits.",
                           "Rules: runs of 30 values; WECO rule 0 (accepted) to 8, Westgard 0 to 5."))

# ---- subgroup charts
subgroup_case <- function(name, values, sizes, k) {
  g <- rep(seq_along(sizes), sizes)
  groups <- split(values, g)
  n <- sapply(groups, length)
  m <- sapply(groups, mean)
  s <- sapply(groups, function(x) if (length(x) > 1) sd(x) else NA)
  R <- sapply(groups, function(x) max(x) - min(x))
  G <- length(groups)
  grand <- mean(values)
  equal <- all(n == n[1])
  q <- n >= 2
  sigR <- mean(R[q] / d2(n[q]))
  sigS <- mean(s[q] / c4(n[q]))
  out <- numeric()
  for (kind in 1:4) {
    if (equal) {
      nn <- n[1]
      if (kind == 1) { centre <- grand; up <- centre + k * mean(R) / (sqrt(nn) * d2(nn)); lo <- centre - (up - centre) }
      if (kind == 2) { centre <- mean(m); up <- centre + k * mean(s) / (sqrt(nn) * c4(nn)); lo <- centre - (up - centre) }
      if (kind == 3) { centre <- mean(R); up <- D4t[nn - 1] * centre; lo <- D3t[nn - 1] * centre }
      if (kind == 4) { centre <- mean(s); wd <- k * (centre / c4(nn)) * c5(nn); up <- centre + wd; lo <- max(0, centre - wd) }
      out <- c(out, centre, rep(up, G), rep(lo, G))
    } else {
      if (kind == 1) { centre <- grand; up <- grand + k * sigR / sqrt(n); lo <- grand - k * sigR / sqrt(n) }
      if (kind == 2) { centre <- mean(m); up <- grand + k * sigS / sqrt(n); lo <- grand - k * sigS / sqrt(n) }
      if (kind == 3) { centre <- mean(R); up <- sigR * d2(n) + k * sigR * d3(n); lo <- pmax(0, sigR * d2(n) - k * sigR * d3(n)) }
      if (kind == 4) { centre <- mean(s); up <- sigS * c4(n) + k * sigS * c5(n); lo <- pmax(0, sigS * c4(n) - k * sigS * c5(n)) }
      out <- c(out, centre, up, lo)
    }
  }
  oracle_doubles(w, paste0(name, "Values"), values)
  oracle_ints(w, paste0(name, "Sizes"), sizes)
  oracle_doubles(w, paste0(name, "Limits"), out)
}
set.seed(91)
subgroup_case("kFives", round(rnorm(100, 10, 2), 3), rep(5, 20), 3)
subgroup_case("kTens", round(rnorm(150, 50, 4), 3), rep(10, 15), 3)
sizes <- sample(3:7, 20, replace = TRUE)
subgroup_case("kMixed", round(rnorm(sum(sizes), 20, 3), 3), sizes, 3)

# ---- individuals and moving range
x <- round(cumsum(rnorm(40, 0, 1)) + 100, 3)
series <- numeric()
for (k in c(3, 2.5)) {
  mr <- mean(abs(diff(x)))
  series <- c(series, mean(x), mean(x) + k * mr * 0.886524822695, mean(x) - k * mr * 0.886524822695,
              mr, mr + (k * 0.853 * mr) * 0.886524822695, max(0, mr - (k * 0.853 * mr) * 0.886524822695))
}
oracle_doubles(w, "kSeriesValues", x)
oracle_doubles(w, "kSeriesLimits", series)

# ---- attribute charts, k = 3
N <- 25
n <- sample(50:100, N, replace = TRUE)
d <- rbinom(N, n, 0.1)
units <- sample(1:3, N, replace = TRUE)
counts <- rpois(N, 4 * units)
attribute <- numeric()
p <- sum(d) / sum(n)
attribute <- c(attribute, p, pmin(1, p + 3 * sqrt(p * (1 - p) / n)), pmax(0, p - 3 * sqrt(p * (1 - p) / n)))
attribute <- c(attribute, sum(d) / N, pmin(n, n * p + 3 * sqrt(n * p * (1 - p))), pmax(0, n * p - 3 * sqrt(n * p * (1 - p))))
u <- sum(counts) / sum(units)
lambda <- u * units
attribute <- c(attribute, sum(counts) / N, lambda + 3 * sqrt(lambda), pmax(0, lambda - 3 * sqrt(lambda)))
attribute <- c(attribute, u, u + 3 * sqrt(u / units), pmax(0, u - 3 * sqrt(u / units)))
oracle_doubles(w, "kDefectives", d)
oracle_doubles(w, "kSampleSizes", n)
oracle_doubles(w, "kNonconformities", counts)
oracle_doubles(w, "kUnits", units)
oracle_doubles(w, "kAttributeLimits", attribute)

# ---- Levey-Jennings lines: mean, sd, UCL, LCL, thirds and two-thirds, k = 3 and 2.5
lj <- round(rnorm(30, 100, 5), 2)
lines <- numeric()
for (k in c(3, 2.5)) {
  mm <- mean(lj); ss <- sd(lj)
  lines <- c(lines, mm, ss, mm + k * ss, mm - k * ss, mm + (k * 0.333333333) * ss, mm + (k * -0.333333333) * ss,
             mm + (k * 0.666666666) * ss, mm + (k * -0.666666666) * ss)
}
oracle_doubles(w, "kLeveyJenningsValues", lj)
oracle_doubles(w, "kLeveyJenningsLines", lines)

# ---- run rules
runs_of <- function(flags) { r <- rle(flags); r }
longest <- function(values, want) {
  r <- rle(values)
  if (!any(r$values %in% want)) return(0)
  max(r$lengths[r$values %in% want])
}
windows <- function(flags, width) if (length(flags) < width) matrix(nrow = 0, ncol = width) else embed(flags, width)
weco <- function(v, centre, ucl, lcl) {
  uB <- centre + (ucl - centre) / 3; uA <- centre + 2 * (ucl - centre) / 3
  lB <- centre - (centre - lcl) / 3; lA <- centre - 2 * (centre - lcl) / 3
  if (any(v > ucl | v < lcl)) return(1)
  if (longest(sign(v - centre), c(-1, 1)) >= 9) return(2)
  dd <- sign(diff(v))
  if (longest(dd, c(-1, 1)) >= 5) return(3)
  alt <- dd[-1] != 0 & dd[-1] == -dd[-length(dd)]
  if (length(alt) && longest(alt, TRUE) >= 12) return(4)
  a3 <- windows(v > uA, 3); b3 <- windows(v < lA, 3)
  if (nrow(a3) && any(rowSums(a3) >= 2 | rowSums(b3) >= 2)) return(5)
  a5 <- windows(v > uB, 5); b5 <- windows(v < lB, 5)
  if (nrow(a5) && any(rowSums(a5) >= 4 | rowSums(b5) >= 4)) return(6)
  c15 <- windows(v > lB & v < uB, 15)
  if (nrow(c15) && any(rowSums(c15) == 15)) return(7)
  o8 <- windows(v > uB | v < lB, 8)
  if (nrow(o8) && any(rowSums(o8) == 8)) return(8)
  0
}
westgard <- function(x, m, s) {
  if (any(x > m + 3 * s | x < m - 3 * s)) return(1)
  if (!any(x > m + 2 * s | x < m - 2 * s)) return(0)
  n <- length(x)
  hi <- x > m + 2 * s; lo <- x < m - 2 * s
  if (any((hi[-1] & hi[-n]) | (lo[-1] & lo[-n]))) return(2)
  if (any(abs(diff(x)) > 4 * s)) return(3)
  if (longest(ifelse(x > m + s, 1, ifelse(x < m - s, -1, 0)), c(-1, 1)) >= 4) return(4)
  if (longest(sign(x - m), c(-1, 1)) >= 10) return(5)
  0
}
runs <- numeric(); wecoRule <- integer(); westgardRule <- integer()
for (r in 1:90) {
  kind <- r %% 9
  v <- rnorm(30)
  if (kind == 1) v <- v + c(rep(0, 15), rep(1.5, 15))
  if (kind == 2) v <- v + seq(0, 3, length.out = 30)
  if (kind == 3) v <- v * 0.3 + rep(c(-1, 1), 15) * 0.8
  if (kind == 4) v <- v * 0.2
  if (kind == 5) v[sample(30, 2)] <- v[sample(30, 2)] + 4
  if (kind == 6) { v <- v * 0.5; v[10:11] <- 1.3 }
  if (kind == 7) { v <- v * 0.3; v[15] <- 1; v[16] <- -1 }
  if (kind == 8) { v <- v * 0.2 + c(rep(0.3, 12), rep(-0.3, 18)); v[25] <- -1.2 }
  v <- round(v, 4)
  mr <- mean(abs(diff(v)))
  wecoRule <- c(wecoRule, weco(v, mean(v), mean(v) + 3 * mr * 0.886524822695, mean(v) - 3 * mr * 0.886524822695))
  westgardRule <- c(westgardRule, westgard(v, mean(v), sd(v)))
  runs <- c(runs, v)
}
oracle_doubles(w, "kRuleRuns", runs)
oracle_ints(w, "kWecoRules", wecoRule)
oracle_ints(w, "kWestgardRules", westgardRule)
oracle_close(w)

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

# Kaplan-Meier from summarised rows: two groups of seeded censored times (distinct, with
# interleaved times), summarised by survfit into time, number at risk, censored and events;
# KMsurv's lifetab on those rows (its survival is that at the start of each interval, so row
# i's cumulative survival is its entry i + 1) and survdiff's expected events and chi-square
# (its variance form, and the sum of (O - E)^2 / E that the comparison table shows).
# Writes charts/survival/tests/oracle/KaplanMeierR.inc.
suppressPackageStartupMessages({
  library(survival)
  library(KMsurv)
})
set.seed(9051)
km_group <- function(n, rate) {
  t <- round(rexp(n, rate), 3)
  c <- round(runif(n, 0, 2 / rate), 3)
  data.frame(time = pmin(t, c), status = as.integer(t <= c))
}
ga <- km_group(30, 0.10)
gb <- km_group(25, 0.16)
stopifnot(!any(duplicated(c(ga$time, gb$time))))
w <- oracle_open("charts/survival/tests/oracle/KaplanMeierR.inc", "statistical_charts.R",
                 packages = c("survival", "KMsurv"),
                 notes = "Inputs: the summarised rows kKmA* and kKmB* (time, at risk, censored, events).")
summarise <- function(g) {
  f <- survfit(Surv(time, status) ~ 1, data = g)
  data.frame(time = f$time, n = f$n.risk, w = f$n.censor, d = f$n.event)
}
for (name in c("A", "B")) {
  s <- summarise(if (name == "A") ga else gb)
  oracle_doubles(w, sprintf("kKm%sTime", name), s$time)
  oracle_doubles(w, sprintf("kKm%sNumber", name), s$n)
  oracle_doubles(w, sprintf("kKm%sCensored", name), s$w)
  oracle_doubles(w, sprintf("kKm%sEvents", name), s$d)
  lt <- lifetab(c(s$time, Inf), s$n[1], s$w, s$d)
  oracle_doubles(w, sprintf("kKm%sEffective", name), lt$nrisk)
  q <- ifelse(abs(lt$nrisk) <= 1e-8, 0, s$d / lt$nrisk)
  oracle_doubles(w, sprintf("kKm%sQ", name), q)
  oracle_doubles(w, sprintf("kKm%sSurvival", name), c(lt$surv[-1], prod(1 - q)))
}
both <- rbind(cbind(ga, group = "A"), cbind(gb, group = "B"))
sd <- survdiff(Surv(time, status) ~ group, data = both)
oracle_doubles(w, "kKmExpected", as.vector(sd$exp))
oracle_scalar(w, "kKmChiSquare", sd$chisq)
# The comparison table's chi-square is the sum of (O - E)^2 / E over the groups.
oracle_scalar(w, "kKmChiSquareFromTotals", sum((sd$obs - sd$exp)^2 / sd$exp))
oracle_close(w)

# Bland and Altman: two seeded methods of 20 measurements; for the difference, percentage
# difference and ratio the mean and standard deviation of the plotted values, mean ± 1.96 SD
# and t.test's 95 % and 99 % confidence intervals of the plotted values' mean.
# Writes charts/statcharts/tests/oracle/BlandAltmanR.inc.
set.seed(9078)
ma <- round(rnorm(20, 50, 8), 4)
mb <- round(ma + rnorm(20, 1.5, 2.5), 4)
w <- oracle_open("charts/statcharts/tests/oracle/BlandAltmanR.inc", "statistical_charts.R",
                 notes = "Inputs: kBaA and kBaB; per mode (1 difference, 2 percentage, 3 ratio) mean, sd, mean - 1.96 sd, mean + 1.96 sd, 95 % low, high, 99 % low, high.")
oracle_doubles(w, "kBaA", ma)
oracle_doubles(w, "kBaB", mb)
avg <- (ma + mb) / 2
plotted <- list((ma - mb), (ma - mb) / avg * 100, ma / mb)
for (k in 1:3) {
  p <- plotted[[k]]
  c95 <- t.test(p, conf.level = 0.95)$conf.int
  c99 <- t.test(p, conf.level = 0.99)$conf.int
  oracle_doubles(w, sprintf("kBaMode%d", k),
                 c(mean(p), sd(p), mean(p) - 1.96 * sd(p), mean(p) + 1.96 * sd(p), c95[1], c95[2], c99[1], c99[2]))
}
oracle_close(w)

# Cluster dendrogram: seeded 10 objects x 3 variables (no ties); hclust's weighted
# pair-group ("mcquitty") heights for the five dissimilarities between objects (Euclidean,
# Manhattan, 1 - r over the variables, Euclidean and Manhattan divided by sqrt(m) and m),
# and for the Euclidean distance of the variables standardised by their sample SD.
# Writes charts/statcharts/tests/oracle/ClusterDendrogramR.inc.
set.seed(9031)
cx <- cbind(round(rnorm(10, 5, 2), 6), round(runif(10, 0, 10), 6), round(rexp(10, 0.5), 6))
stopifnot(!any(duplicated(as.vector(cx))))
w <- oracle_open("charts/statcharts/tests/oracle/ClusterDendrogramR.inc", "statistical_charts.R",
                 notes = "Inputs: kClusterX (variable-major: 3 variables of 10 objects each).")
oracle_doubles(w, "kClusterX", as.vector(cx))
m <- ncol(cx)
dissimilarities <- list(dist(cx), dist(cx, "manhattan"), as.dist(1 - cor(t(cx))), dist(cx) / sqrt(m),
                        dist(cx, "manhattan") / m)
for (k in seq_along(dissimilarities))
  oracle_doubles(w, sprintf("kClusterHeightsMeasure%d", k),
                 sort(hclust(dissimilarities[[k]], method = "mcquitty")$height))
oracle_doubles(w, "kClusterHeightsStandardised", sort(hclust(dist(scale(cx)), method = "mcquitty")$height))
oracle_close(w)

# Logistic regression: seeded 40 objects with X, a 0/1 variable A and a continuous B, and a
# binary outcome Y; glm's binomial fits of Y on X alone and on A, B and X (the chart's
# predictor order), each as intercept, coefficients, standard errors, -2 log likelihood,
# model chi-square, AIC and BIC.
# Writes charts/statcharts/tests/oracle/LogisticR.inc.
set.seed(9115)
lx <- round(runif(40, 0, 10), 3)
la <- rbinom(40, 1, 0.5)
lb <- round(rnorm(40, 5, 2), 3)
ly <- rbinom(40, 1, plogis(-3 + 0.5 * lx + 1.0 * la + 0.2 * lb))
w <- oracle_open("charts/statcharts/tests/oracle/LogisticR.inc", "statistical_charts.R",
                 notes = "Inputs: kLogX, kLogA, kLogB, kLogY. Per fit: intercept then coefficients (kLog*Coef), their standard errors (kLog*Se), and -2LL, chi-square, AIC, BIC (kLog*Fit).")
oracle_doubles(w, "kLogX", lx)
oracle_doubles(w, "kLogA", la)
oracle_doubles(w, "kLogB", lb)
oracle_doubles(w, "kLogY", ly)
fits <- list(One = glm(ly ~ lx, family = binomial), Three = glm(ly ~ la + lb + lx, family = binomial))
for (name in names(fits)) {
  f <- fits[[name]]
  k <- length(coef(f))
  oracle_doubles(w, sprintf("kLog%sCoef", name), unname(coef(f)))
  oracle_doubles(w, sprintf("kLog%sSe", name), unname(sqrt(diag(vcov(f)))))
  oracle_doubles(w, sprintf("kLog%sFit", name),
                 c(f$deviance, f$null.deviance - f$deviance, f$deviance + 2 * k, f$deviance + k * log(40)))
}
oracle_close(w)

# ROC: pROC's empirical areas (ties as diagonal steps) for the four-object example and its
# mirror, and for two seeded tests of 30 objects with tied scores (one decimal); the paired
# DeLong comparison of the two: z, two-sided p and the correlation of the two areas
# (cov / sqrt(var1 var2)).
# Writes charts/statcharts/tests/oracle/RocR.inc.
suppressPackageStartupMessages(library(pROC))
set.seed(9116)
rs <- rbinom(30, 1, 0.5)
r1 <- round(1.2 * rs + rnorm(30), 1)
r2 <- round(0.7 * r1 + 0.5 * rs + rnorm(30, 0, 0.8), 1)
stopifnot(any(duplicated(r1)), any(duplicated(r2)), sum(rs) >= 2, sum(1 - rs) >= 2)
w <- oracle_open("charts/statcharts/tests/oracle/RocR.inc", "statistical_charts.R", packages = "pROC",
                 notes = "Inputs: kRocState, kRocTest1, kRocTest2. kRocExampleAreas: the example (states 0 1 0 1, tests 1 2 3 4) and its mirror. kRocAreas: the two tests. kRocPaired: z, p (two-sided), r.")
oracle_doubles(w, "kRocState", rs)
oracle_doubles(w, "kRocTest1", r1)
oracle_doubles(w, "kRocTest2", r2)
area <- function(state, test) as.numeric(auc(roc(state, test, direction = "<", quiet = TRUE)))
oracle_doubles(w, "kRocExampleAreas", c(area(c(0, 1, 0, 1), 1:4), area(c(1, 0, 1, 0), 1:4)))
c1 <- roc(rs, r1, direction = "<", quiet = TRUE)
c2 <- roc(rs, r2, direction = "<", quiet = TRUE)
oracle_doubles(w, "kRocAreas", c(as.numeric(auc(c1)), as.numeric(auc(c2))))
t <- roc.test(c1, c2, method = "delong", paired = TRUE)
oracle_doubles(w, "kRocPaired", c(unname(t$statistic), t$p.value, cov(c1, c2) / sqrt(var(c1) * var(c2))))
oracle_close(w)

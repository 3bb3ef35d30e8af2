# Reference values for the analysis-of-variance methods of the analyser: on a fixed-seed
# unbalanced design of four groups, aov(y ~ g) (SS, df, MS, F, p), bartlett.test, the group
# means, deviations, standard errors and pooled-error 95 % limits (qt on N - k), and for
# the first pair the Bonferroni-Dunn t and two-sided p on the error df and Scheffé's
# statistic and critical value sqrt((k - 1) qf(0.95, k - 1, N - k)); on an equal design of
# three groups, TukeyHSD's p of each pair; a one-way repeated-measures design of four
# conditions, aov with Error(subj/cond), the epsilons of both corrections and V* by its
# formula; a two-way mixed design, aov with Error(S/B), anova.mlm's epsilons over
# lm(Y ~ A), Harris's W by its formula and the tests corrected by Greenhouse-Geisser's, and
# a second one with both epsilons below 1 and both corrections; a two-way within design,
# each effect on its own error and on the pooled residual, whole-cell epsilons and V*.
# Writes statistics/anova/oneway/tests/oracle/AnovaMethods.inc.
source(file.path(Sys.getenv("ORACLE_DIR", "scripts/oracles"), "oracle_common.R"))

w <- oracle_open("statistics/anova/oneway/tests/oracle/AnovaMethods.inc", "anova_methods.R",
                 notes = "Inputs: set.seed(4610), values rounded to 3 decimals.")
set.seed(4610)
sizes <- c(6, 8, 5, 7)
groups <- lapply(seq_along(sizes), function(j) round(rnorm(sizes[j], 20 + 1.5 * j, 1 + j / 2), 3))
y <- unlist(groups); g <- factor(rep(seq_along(sizes), sizes))
a <- summary(aov(y ~ g))[[1]]
b <- bartlett.test(groups)
N <- length(y); k <- length(sizes)
oracle_ints(w, "kOneWaySizes", sizes)
oracle_doubles(w, "kOneWayValues", y)
oracle_comment(w, "SS between, within, total; df between, within, total; MS between, within; F; p;")
oracle_comment(w, "Bartlett's chi-square and p.")
oracle_doubles(w, "kOneWayAnova", c(a$`Sum Sq`, sum(a$`Sum Sq`), a$Df, sum(a$Df), a$`Mean Sq`,
                                    a$`F value`[1], a$`Pr(>F)`[1], b$statistic, b$p.value))
ms <- a$`Mean Sq`[2]
t975 <- qt(0.975, N - k)
rows <- numeric()
for (j in seq_along(groups)) {
  x <- groups[[j]]; pooled <- sqrt(ms) / sqrt(length(x))
  rows <- c(rows, mean(x), sd(x), sd(x) / sqrt(length(x)), pooled, mean(x) - t975 * pooled, mean(x) + t975 * pooled)
}
oracle_comment(w, "Per group: mean, sd, standard error, pooled error, lower and upper 95 % limits.")
oracle_doubles(w, "kOneWayMeans", rows)
d <- mean(groups[[1]]) - mean(groups[[2]])
se <- sqrt(ms * (1 / sizes[1] + 1 / sizes[2]))
oracle_comment(w, "Groups 1 and 2: difference; Bonferroni-Dunn t and p; Scheffé statistic and critical value.")
oracle_doubles(w, "kOneWayPair", c(d, d / se, 2 * pt(-abs(d / se), N - k), abs(d) / se,
                                   sqrt((k - 1) * qf(0.95, k - 1, N - k))))

equal <- lapply(1:3, function(j) round(rnorm(6, 10 + j, 1.2), 3))
ye <- unlist(equal); ge <- factor(rep(1:3, each = 6))
tk <- TukeyHSD(aov(ye ~ ge))$ge
oracle_doubles(w, "kEqualValues", ye)
oracle_comment(w, "TukeyHSD p of the pairs 2-1, 3-1, 3-2.")
oracle_doubles(w, "kEqualTukeyP", tk[, "p adj"])

# One-way repeated measures: 4 conditions of 8 subjects with a subject effect.
# aov(y ~ cond + Error(subj/cond)); the Greenhouse-Geisser and Huynh-Feldt epsilons from
# the covariance matrix of the conditions, checked against anova.mlm's printed ones.
set.seed(4611)
n <- 8; k <- 4
Y <- sapply(1:k, function(j) round(rnorm(n, 10 + j, 1) + rep(rnorm(n, 0, 2)), 3))
d <- data.frame(y = as.vector(Y), cond = factor(rep(1:k, each = n)), subj = factor(rep(1:n, k)))
s <- summary(aov(y ~ cond + Error(subj/cond), data = d))
subjects <- s[["Error: subj"]][[1]]; within <- s[["Error: subj:cond"]][[1]]
S <- cov(Y)
gg <- k^2 * (mean(diag(S)) - mean(S))^2 /
  ((k - 1) * (sum(S^2) - 2 * k * sum(rowMeans(S)^2) + k^2 * mean(S)^2))
hf <- (n * (k - 1) * gg - 2) / ((k - 1) * (n - 1 - (k - 1) * gg))
heading <- attr(anova(lm(Y ~ 1), X = ~1, test = "Spherical"), "heading")
stopifnot(abs(as.numeric(sub(".*: *", "", heading[5])) - gg) < 1e-4,
          abs(as.numeric(sub(".*: *", "", heading[6])) - hf) < 1e-4)
oracle_doubles(w, "kRepeatedValues", as.vector(Y))
oracle_comment(w, "SS subjects, SS conditions, SS residual; df residual; F conditions, p; GG and HF epsilons;")
oracle_comment(w, "p with GG (df times GG); the conditions' mean and sd in order.")
oracle_doubles(w, "kRepeatedAnova", c(subjects$`Sum Sq`, within$`Sum Sq`, within$Df[2], within$`F value`[1],
                                      within$`Pr(>F)`[1], gg, hf,
                                      pf(within$`F value`[1], gg * (k - 1), gg * (k - 1) * (n - 1), lower.tail = FALSE),
                                      colMeans(Y), apply(Y, 2, sd)))
# The locally best invariant V* has no package: its formula on orthonormal contrasts,
# V* = (n - 1)(k - 1) / 2 ((k - 1) tr(A^2) / tr(A)^2 - 1), A = Q' S Q.
vstar <- function(Y) {
  k <- ncol(Y)
  Q <- qr.Q(qr(cbind(1, contr.helmert(k))))[, -1]
  A <- t(Q) %*% cov(Y) %*% Q
  (nrow(Y) - 1) * (k - 1) / 2 * ((k - 1) * sum(A^2) / sum(diag(A))^2 - 1)
}
oracle_scalar(w, "kRepeatedVStar", vstar(Y))

# Two-way mixed: factor A of 2 groups of 5 subjects between, B of 3 levels within.
# aov(y ~ A * B + Error(S/B)); the epsilons of anova.mlm(lm(Y ~ A), X = ~1) (df a(n - 1)).
set.seed(4613)
a <- 2; b <- 3; n <- 5
Ym <- t(sapply(1:(a * n), function(s) round(10 + (s > n) * 1.5 + c(0, 1, 2.5) * (1 + (s > n)) / 2 +
                                              rnorm(1, 0, 1.5) + rnorm(b, 0, 1), 3)))
g <- factor(rep(1:a, each = n))
dm <- data.frame(y = as.vector(t(Ym)), A = factor(rep(1:a, each = n * b)), B = factor(rep(1:b, a * n)),
                 S = factor(rep(1:(a * n), each = b)))
sm <- summary(aov(y ~ A * B + Error(S / B), data = dm))
between <- sm[["Error: S"]][[1]]; inner <- sm[["Error: S:B"]][[1]]
heading <- attr(anova(lm(Ym ~ g), X = ~1, test = "Spherical"), "heading")
eps <- as.numeric(sub(".*: *", "", heading[grep("epsilon", heading)]))
oracle_doubles(w, "kMixedValues", as.vector(t(Ym)))
oracle_comment(w, "Subject rows of b values; SS A, S/A, B, AB, BxS/A; F A, B, AB; p A, B, AB; GG and HF (4 digits).")
oracle_doubles(w, "kMixedAnova", c(between$`Sum Sq`, inner$`Sum Sq`, between$`F value`[1], inner$`F value`[1:2],
                                   between$`Pr(>F)`[1], inner$`Pr(>F)`[1:2], eps))
# The Greenhouse-Geisser corrections of B and A x B (Huynh-Feldt's epsilon is above 1 here, so
# its rows read "NA"): epsilon in full from the pooled within-group covariance on orthonormal
# contrasts, checked against anova.mlm's printed one; df, error df, critical F at 0.05, p.
Q <- qr.Q(qr(cbind(1, contr.helmert(b))))[, -1]
M <- t(Q) %*% (crossprod(residuals(lm(Ym ~ g))) / (a * n - a)) %*% Q
gg <- sum(diag(M))^2 / ((b - 1) * sum(M^2))
stopifnot(abs(gg - eps[1]) < 1e-4, gg < 1)
# Harris's multisample W has no package: the formula over the groups' covariances, with
# m = a (n - 1) (b - 1): W = (m / 2) (m t2 / t1^2 - 1), t1 = sum (n - 1) tr(M_g),
# t2 = sum (n - 1) sum(M_g^2), M_g = Q' S_g Q.
Mg <- lapply(1:a, function(j) t(Q) %*% cov(Ym[g == j, ]) %*% Q)
t1 <- sum(sapply(Mg, function(m) (n - 1) * sum(diag(m)))); t2 <- sum(sapply(Mg, function(m) (n - 1) * sum(m^2)))
mW <- a * (n - 1) * (b - 1)
oracle_scalar(w, "kMixedHarrisW", mW / 2 * (mW * t2 / t1^2 - 1))
dfB <- inner$Df[1:2]; dfE <- inner$Df[3]
oracle_comment(w, "GG corrections, B then AB: df, error df, critical F (0.05), p.")
oracle_doubles(w, "kMixedCorrected", as.vector(rbind(gg * dfB, gg * dfE, qf(0.95, gg * dfB, gg * dfE),
                                                     pf(inner$`F value`[1:2], gg * dfB, gg * dfE, lower.tail = FALSE))))

# A second mixed design, 3 groups of 6 subjects over 4 levels of B whose spreads differ, so
# that both epsilons are below 1: the epsilons in full (pooled within-group covariance,
# orthonormal contrasts; Huynh-Feldt's on the N - a residual df as anova.mlm takes it,
# both checked against its printed ones), Harris's W, and both corrections of B and A x B.
set.seed(4618)
a <- 3; b <- 4; n <- 6
Yu <- t(sapply(1:(a * n), function(s) round(12 + ((s - 1) %/% n) * 0.8 + c(0, 0.5, 1.5, 2.5) +
                                              rnorm(1, 0, 2) * c(1, 1, 0.3, 0.1) + rnorm(b, 0, c(0.5, 0.8, 1.5, 3)), 3)))
gu <- factor(rep(1:a, each = n))
du <- data.frame(y = as.vector(t(Yu)), A = factor(rep(1:a, each = n * b)), B = factor(rep(1:b, a * n)),
                 S = factor(rep(1:(a * n), each = b)))
iu <- summary(aov(y ~ A * B + Error(S / B), data = du))[["Error: S:B"]][[1]]
hu <- attr(anova(lm(Yu ~ gu), X = ~1, test = "Spherical"), "heading")
epsu <- as.numeric(sub(".*: *", "", hu[grep("epsilon", hu)]))
Q <- qr.Q(qr(cbind(1, contr.helmert(b))))[, -1]
rdf <- a * n - a
M <- t(Q) %*% (crossprod(residuals(lm(Yu ~ gu))) / rdf) %*% Q
ggu <- sum(diag(M))^2 / ((b - 1) * sum(M^2))
hfu <- ((rdf + 1) * (b - 1) * ggu - 2) / ((b - 1) * (rdf - (b - 1) * ggu))
stopifnot(abs(ggu - epsu[1]) < 1e-4, abs(hfu - epsu[2]) < 1e-4, hfu < 1)
Mg <- lapply(1:a, function(j) t(Q) %*% cov(Yu[gu == j, ]) %*% Q)
t1 <- sum(sapply(Mg, function(m) (n - 1) * sum(diag(m)))); t2 <- sum(sapply(Mg, function(m) (n - 1) * sum(m^2)))
mW <- a * (n - 1) * (b - 1)
corrected <- function(e) {
  dfB <- iu$Df[1:2] * e; dfE <- iu$Df[3] * e
  as.vector(rbind(dfB, dfE, qf(0.95, dfB, dfE), pf(iu$`F value`[1:2], dfB, dfE, lower.tail = FALSE)))
}
oracle_doubles(w, "kMixedUnequalValues", as.vector(t(Yu)))
oracle_comment(w, "Subject rows of b values; F B, AB; GG and HF epsilons; Harris W; GG then HF corrections, B then AB:")
oracle_comment(w, "df, error df, critical F (0.05), p.")
oracle_doubles(w, "kMixedUnequal", c(iu$`F value`[1:2], ggu, hfu, mW / 2 * (mW * t2 / t1^2 - 1), corrected(ggu),
                                     corrected(hfu)))

# Two-way within: A of 2 and B of 3 levels over 8 subjects, observation rows.
# aov(y ~ A * B + Error(S/(A * B))) (each effect on its own error), aov(y ~ S + A * B)
# (the pooled residual), and the whole-cell epsilons of anova.mlm with M = ~A*B, X = ~1.
set.seed(4614)
n <- 8
Yw <- t(sapply(1:n, function(s) round(20 + rnorm(1, 0, 2) + c(0, 1, 3, 1, 2.5, 5) + rnorm(6, 0, 1.2), 3)))
idata <- data.frame(A = factor(rep(1:2, each = 3)), B = factor(rep(1:3, 2)))
dw <- data.frame(y = as.vector(t(Yw)), A = factor(rep(rep(1:2, each = 3), n)), B = factor(rep(1:3, 2 * n)),
                 S = factor(rep(1:n, each = 6)))
own <- summary(aov(y ~ A * B + Error(S / (A * B)), data = dw))
pooled <- anova(lm(y ~ S + A * B, data = dw))
hw <- attr(anova(lm(Yw ~ 1), M = ~A * B, X = ~1, idata = idata, test = "Spherical"), "heading")
epsw <- as.numeric(sub(".*: *", "", hw[grep("epsilon", hw)]))
oracle_doubles(w, "kWithinValues", as.vector(t(Yw)))
oracle_comment(w, "Subject rows of cells (A1B1, A1B2, A1B3, A2B1, ...); SS A, AxS, B, BxS, AB, ABxS; F own A, B, AB;")
oracle_comment(w, "F pooled A, B, AB; SS and df of the pooled residual; GG and HF (4 digits).")
oracle_doubles(w, "kWithinAnova", c(own[["Error: S:A"]][[1]]$`Sum Sq`, own[["Error: S:B"]][[1]]$`Sum Sq`,
                                    own[["Error: S:A:B"]][[1]]$`Sum Sq`,
                                    own[["Error: S:A"]][[1]]$`F value`[1], own[["Error: S:B"]][[1]]$`F value`[1],
                                    own[["Error: S:A:B"]][[1]]$`F value`[1],
                                    pooled[c("A", "B", "A:B"), "F value"], pooled["Residuals", "Sum Sq"],
                                    pooled["Residuals", "Df"], epsw))
oracle_scalar(w, "kWithinVStar", vstar(Yw))
oracle_close(w)

# Reference values for the regression-based analyses with within-subject factors and
# covariates. Within: A (3 levels) × B (2) over 8 subjects; car::Anova(type = 3) of
# lm(y ~ A * B) with sum-to-zero contrasts (the effects against the total error, the
# subject's codes being outside the full model), anova(lm(y ~ S)) for the subjects'
# variation, aov(y ~ S + A * B) for the pooled within error, and the Greenhouse-Geisser and
# Huynh-Feldt epsilons of the six cells (orthonormal contrasts, checked against anova.mlm's
# Greenhouse-Geisser) with V* by its formula. Mixed: A between (2 groups of 5 subjects),
# B within (3); aov(y ~ A * B + Error(S / B)). Covariance, between: y ~ x + g (3
# unbalanced groups), car::Anova(type = 3) and lm with negated Helmert contrasts; within
# with a covariate: lm(y ~ A * B + x). Writes statistics/anova/glm/tests/oracle/GlmStrata.inc.
source(file.path(Sys.getenv("ORACLE_DIR", "scripts/oracles"), "oracle_common.R"))
suppressMessages(library(car))

w <- oracle_open("statistics/anova/glm/tests/oracle/GlmStrata.inc", "anova_glm_strata.R", "car",
                 notes = "Inputs: set.seed(4629), values rounded to 3 decimals.")
set.seed(4629)
sum3 <- function(fit) Anova(fit, type = 3)

# Within: rows are observations, subject-major, cells (A, B) with B fastest.
n <- 8
Yw <- t(sapply(1:n, function(s) round(20 + rnorm(1, 0, 2) + c(0, 1, 1.5, 3, 2, 4.5) + rnorm(6, 0, 1.2), 3)))
dw <- data.frame(y = as.vector(t(Yw)), A = factor(rep(rep(1:3, each = 2), n)), B = factor(rep(1:2, 3 * n)),
                 S = factor(rep(1:n, each = 6)))
t3 <- sum3(lm(y ~ A * B, data = dw, contrasts = list(A = contr.sum, B = contr.sum)))
subj <- anova(lm(y ~ S, data = dw))
pooled <- anova(lm(y ~ S + A * B, data = dw))
k <- 6
Cn <- qr.Q(qr(cbind(1, contr.helmert(k))))[, -1]
Am <- t(Cn) %*% cov(Yw) %*% Cn
gg <- sum(diag(Am))^2 / ((k - 1) * sum(Am^2))
hf <- (n * (k - 1) * gg - 2) / ((k - 1) * (n - 1 - (k - 1) * gg))
idata <- data.frame(A = factor(rep(1:3, each = 2)), B = factor(rep(1:2, 3)))
hw <- attr(anova(lm(Yw ~ 1), M = ~A * B, X = ~1, idata = idata, test = "Spherical"), "heading")
stopifnot(abs(as.numeric(sub(".*: *", "", hw[grep("Greenhouse", hw)])) - gg) < 1e-4)
dfEW <- pooled["Residuals", "Df"]
pGG <- sapply(c("A", "B", "A:B"), function(e)
  pf(pooled[e, "F value"], gg * pooled[e, "Df"], gg * dfEW, lower.tail = FALSE))
oracle_ints(w, "kStrataWithinA", as.integer(dw$A) - 1)
oracle_ints(w, "kStrataWithinB", as.integer(dw$B) - 1)
oracle_ints(w, "kStrataWithinS", as.integer(dw$S) - 1)
oracle_doubles(w, "kStrataWithinY", dw$y)
oracle_comment(w, "Type III SS A, B, A:B, residual (total error) of lm(y ~ A * B); SS subjects; SS and df of the")
oracle_comment(w, "pooled within error; F pooled A, B, A:B; GG and HF epsilons; p(GG) of A, B, A:B.")
oracle_doubles(w, "kStrataWithinAnova", c(t3[c("A", "B", "A:B", "Residuals"), "Sum Sq"], subj["S", "Sum Sq"],
                                    pooled["Residuals", "Sum Sq"], dfEW, pooled[c("A", "B", "A:B"), "F value"],
                                    gg, hf, pGG))
oracle_comment(w, "V* of the six cells by its formula, (n - 1)(k - 1) / 2 ((k - 1) tr(A^2) / tr(A)^2 - 1).")
oracle_scalar(w, "kStrataWithinVStar", (n - 1) * (k - 1) / 2 * ((k - 1) * sum(Am^2) / sum(diag(Am))^2 - 1))

# Within with a covariate measured at every observation.
x <- round(rnorm(6 * n, 5, 1), 3)
dw$y2 <- round(dw$y + 0.6 * x, 3)
fx <- lm(y2 ~ A * B + x, data = dw, contrasts = list(A = contr.sum, B = contr.sum))
ci <- confint(fx)["x", ]
oracle_doubles(w, "kStrataWithinCovariate", x)
oracle_doubles(w, "kStrataWithinCovariateY", dw$y2)
oracle_comment(w, "Covariate x: coefficient, standard error, 95 % limits; its Type III SS; the residual SS.")
oracle_doubles(w, "kStrataWithinCovariateFit", c(coef(fx)["x"], summary(fx)$coefficients["x", 2], ci,
                                           sum3(fx)["x", "Sum Sq"], sum3(fx)["Residuals", "Sum Sq"]))

# Mixed: A between (2 groups of 5 subjects), B within (3 levels).
a <- 2; b <- 3; m <- 5
Ym <- t(sapply(1:(a * m), function(s) round(10 + (s > m) * 1.5 + c(0, 1, 2.5) * (1 + (s > m)) / 2 +
                                              rnorm(1, 0, 1.5) + rnorm(b, 0, 1), 3)))
dm <- data.frame(y = as.vector(t(Ym)), A = factor(rep(1:a, each = m * b)), B = factor(rep(1:b, a * m)),
                 S = factor(rep(1:(a * m), each = b)))
sm <- summary(aov(y ~ A * B + Error(S / B), data = dm))
bs <- sm[["Error: S"]][[1]]; ws <- sm[["Error: S:B"]][[1]]
oracle_ints(w, "kStrataMixedA", as.integer(dm$A) - 1)
oracle_ints(w, "kStrataMixedB", as.integer(dm$B) - 1)
oracle_ints(w, "kStrataMixedS", as.integer(dm$S) - 1)
oracle_doubles(w, "kStrataMixedY", dm$y)
oracle_comment(w, "Error: S stratum SS A, SS residual, F A, p A; Error: S:B stratum SS B, A:B, residual; F B, A:B;")
oracle_comment(w, "p B, A:B.")
oracle_doubles(w, "kStrataMixedAnova", c(bs$`Sum Sq`, bs$`F value`[1], bs$`Pr(>F)`[1], ws$`Sum Sq`, ws$`F value`[1:2],
                                   ws$`Pr(>F)`[1:2]))

# Covariance, between subjects: y ~ x + g over groups of 5, 6 and 7.
g <- factor(rep(1:3, c(5, 6, 7)))
xc <- round(rnorm(18, 10, 2), 3)
yc <- round(3 + 0.8 * xc + as.numeric(g) + rnorm(18, 0, 1), 3)
tc <- sum3(lm(yc ~ xc + g, contrasts = list(g = contr.sum)))
fc <- lm(yc ~ g + xc, contrasts = list(g = -contr.helmert(3)))
cc <- confint(fc)
oracle_ints(w, "kStrataAncovaG", as.integer(g) - 1)
oracle_doubles(w, "kStrataAncovaX", xc)
oracle_doubles(w, "kStrataAncovaY", yc)
oracle_comment(w, "Type III SS x, g, residual; F x, F g; p g.")
oracle_doubles(w, "kStrataAncovaTypeIII", c(tc[c("xc", "g", "Residuals"), "Sum Sq"], tc[c("xc", "g"), "F value"],
                                      tc["g", "Pr(>F)"]))
oracle_comment(w, "Coefficients, standard errors, lower and upper limits: intercept, g1, g2, x.")
oracle_doubles(w, "kStrataAncovaCoefficients", c(coef(fc), summary(fc)$coefficients[, 2], cc[, 1], cc[, 2]))
oracle_close(w)

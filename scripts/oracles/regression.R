# Reference values for multiple linear regression (summary(lm)), binary logistic regression
# (glm(family = binomial)) and partial least squares (pls::plsr with method "oscorespls":
# fitted values of the calibration and leave-one-out predictions). Seeded inputs are written
# beside the values. Writes numerics/regression/tests/oracle/Regression.inc.
source(file.path(Sys.getenv("ORACLE_DIR", "scripts/oracles"), "oracle_common.R"))
suppressMessages(library(pls))

w <- oracle_open("numerics/regression/tests/oracle/Regression.inc", "regression.R", "pls",
                 notes = "Inputs: set.seed(8160), values rounded to 3 decimals.")
set.seed(8160)

# Multiple regression: 25 rows, 3 predictors.
n <- 25
x1 <- round(runif(n, 0, 10), 3); x2 <- round(rnorm(n, 5, 2), 3); x3 <- round(runif(n, -3, 3), 3)
y <- round(1.5 + 0.8 * x1 - 0.4 * x2 + 1.2 * x3 + rnorm(n, 0, 1.1), 3)
s <- summary(lm(y ~ x1 + x2 + x3))
cf <- s$coefficients
oracle_doubles(w, "kMlrY", y)
oracle_doubles(w, "kMlrX1", x1)
oracle_doubles(w, "kMlrX2", x2)
oracle_doubles(w, "kMlrX3", x3)
oracle_comment(w, "Rows x1, x2, x3, intercept; columns estimate, standard error, t, p.")
oracle_doubles(w, "kMlrCoefficients", as.vector(t(cf[c(2, 3, 4, 1), ])))
oracle_comment(w, "R squared, adjusted R squared, F, df regression, df residual, p of F, residual SE.")
f <- s$fstatistic
oracle_doubles(w, "kMlrSummary", c(s$r.squared, s$adj.r.squared, f[1], f[2], f[3],
                                   pf(f[1], f[2], f[3], lower.tail = FALSE), s$sigma))

# Logistic regression: 60 rows, 2 predictors, no separation.
m <- 60
z1 <- round(rnorm(m, 0, 1.5), 3); z2 <- round(runif(m, 0, 4), 3)
eta <- -1 + 0.9 * z1 + 0.5 * z2
outcome <- as.numeric(runif(m) < 1 / (1 + exp(-eta)))
g <- glm(outcome ~ z1 + z2, family = binomial)
gc <- summary(g)$coefficients
oracle_doubles(w, "kLogitOutcome", outcome)
oracle_doubles(w, "kLogitZ1", z1)
oracle_doubles(w, "kLogitZ2", z2)
oracle_comment(w, "Rows z1, z2; columns estimate, standard error, Wald p. Then the intercept.")
oracle_doubles(w, "kLogitCoefficients", c(as.vector(t(gc[2:3, c(1, 2, 4)])), gc[1, 1]))
oracle_comment(w, "-2 log L, model chi-square, AIC, BIC.")
oracle_doubles(w, "kLogitSummary", c(g$deviance, g$null.deviance - g$deviance, AIC(g), BIC(g)))

# Partial least squares: 15 objects, 4 predictors, 2 responses, 3 components. The responses
# are chosen so that every component's leading eigenvalue stands well apart from the next:
# the inner iteration then converges long before its pass limit.
k <- 15
X <- matrix(round(rnorm(k * 4, 0, 1), 3), k, 4)
X[, 2] <- round(X[, 2] + 0.6 * X[, 1], 3)
Y <- cbind(round(X %*% c(1, -0.5, 0.3, 0.8) + rnorm(k, 0, 0.4), 3),
           round(X %*% c(0.6, -0.1, 0.6, 0.4) + rnorm(k, 0, 0.4), 3))
oracle_doubles(w, "kPlsX", as.vector(X))   # column by column
oracle_doubles(w, "kPlsY", as.vector(Y))
for (scaled in c(FALSE, TRUE)) {
  fit <- plsr(Y ~ X, ncomp = 3, method = "oscorespls", scale = scaled, validation = "LOO",
              tol = 1e-13, maxit = 100000)
  tag <- if (scaled) "Scaled" else "Centred"
  oracle_comment(w, paste(tag, ": [component][response][object], calibration fitted values then",
                          "leave-one-out predictions."))
  oracle_doubles(w, paste0("kPlsFitted", tag), as.vector(aperm(fit$fitted.values, c(1, 2, 3))))
  oracle_doubles(w, paste0("kPlsLoo", tag), as.vector(aperm(fit$validation$pred, c(1, 2, 3))))
}
oracle_close(w)

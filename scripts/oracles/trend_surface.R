# Reference values for the polynomial trend surfaces: seeded scattered points, and for
# orders 1 to 4 the fitted values of the least-squares polynomial in x and y (lm on the raw
# terms x^(d-i) y^i of every degree d up to the order). Writes
# numerics/solvers/tests/oracle/TrendSurface.inc.
source(file.path(Sys.getenv("ORACLE_DIR", "scripts/oracles"), "oracle_common.R"))

w <- oracle_open("numerics/solvers/tests/oracle/TrendSurface.inc", "trend_surface.R",
                 notes = "Inputs: set.seed(8177), values rounded to 4 decimals.")
set.seed(8177)
n <- 80
x <- round(runif(n, 0, 10), 4)
y <- round(runif(n, -5, 5), 4)
z <- round(3 + 0.5 * x - 0.8 * y + 0.07 * x * y - 0.03 * x^2 + 0.02 * y^3 + sin(x) + rnorm(n, 0, 0.3), 4)
oracle_doubles(w, "kTrendX", x)
oracle_doubles(w, "kTrendY", y)
oracle_doubles(w, "kTrendZ", z)
for (order in 1:4) {
  terms <- list()
  for (d in 1:order) for (i in 0:d) terms[[length(terms) + 1]] <- x^(d - i) * y^i
  design <- do.call(cbind, terms)
  fit <- lm(z ~ design)
  oracle_doubles(w, sprintf("kTrendFittedOrder%d", order), fitted(fit))
}
oracle_close(w)

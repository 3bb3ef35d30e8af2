# Reference values for the control-chart constants: c4 from lgamma, d2 and d3 by numerical
# integration of the distribution of the range of n standard normal values, and the factors
# that follow from them (A2, A3, B3, B4, D2, D3, D4).
# Writes numerics/tables/tests/oracle/ControlChartConstants.inc.
source(file.path(Sys.getenv("ORACLE_DIR", "scripts/oracles"), "oracle_common.R"))

c4 <- function(n) sqrt(2 / (n - 1)) * exp(lgamma(n / 2) - lgamma((n - 1) / 2))
d2 <- function(n) integrate(function(x) 1 - pnorm(x)^n - pnorm(x, lower.tail = FALSE)^n, -Inf, Inf,
                            rel.tol = 1e-12)$value
# E[W^2] = 2 * double integral over x < y of P(min <= x, max >= y) written through Phi.
ew2 <- function(n) {
  inner <- function(x) sapply(x, function(xx)
    integrate(function(y) 1 - pnorm(y)^n - pnorm(xx, lower.tail = FALSE)^n + (pnorm(y) - pnorm(xx))^n,
              xx, Inf, rel.tol = 1e-11)$value)
  2 * integrate(inner, -Inf, Inf, rel.tol = 1e-10)$value
}
d3 <- function(n) sqrt(ew2(n) - d2(n)^2)

w <- oracle_open("numerics/tables/tests/oracle/ControlChartConstants.inc", "control_chart_constants.R",
                 notes = "Rows: n, c4, d2, d3, A2, A3, B3, B4, D2, D3, D4.")
rows <- numeric()
for (n in c(2:30, 35, 40, 50)) {
  a <- c4(n); b <- d2(n); c <- d3(n)
  s <- sqrt(1 - a^2)
  rows <- c(rows, n, a, b, c, 3 / (b * sqrt(n)), 3 / (a * sqrt(n)), max(0, 1 - 3 * s / a), 1 + 3 * s / a,
            b + 3 * c, max(0, 1 - 3 * c / b), 1 + 3 * c / b)
}
oracle_doubles(w, "kControlChartConstants", rows)
oracle_close(w)

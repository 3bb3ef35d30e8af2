# Reference values for the normality test and the studentized range: shapiro.test's W and
# p on seeded samples (continuous draws, no ties), 1 - ptukey for the upper tail of the
# studentized range, pnorm and qnorm for the normal tail areas and deviates.
# Writes numerics/hypothesis/tests/oracle/Normality.inc.
source(file.path(Sys.getenv("ORACLE_DIR", "scripts/oracles"), "oracle_common.R"))

w <- oracle_open("numerics/hypothesis/tests/oracle/Normality.inc", "normality.R",
                 notes = "Samples: set.seed(1040) then, per size, rnorm, rexp or runif rounded to 6 decimals (drawn again until no two are equal).")
set.seed(1040)
sizes <- c(3, 4, 5, 7, 11, 12, 20, 50, 200, 1000, 5000)
values <- numeric(); offsets <- 0; wp <- numeric()
for (i in seq_along(sizes)) {
  n <- sizes[i]
  repeat {
    x <- round(switch(i %% 3 + 1, rnorm(n, 10, 3), rexp(n, 0.5), runif(n, -2, 5)), 6)
    if (!anyDuplicated(x)) break
  }
  t <- shapiro.test(x)
  values <- c(values, x); offsets <- c(offsets, length(values))
  wp <- c(wp, t$statistic, t$p.value)
}
oracle_ints(w, "kShapiroSizes", sizes)
oracle_ints(w, "kShapiroOffsets", offsets)
oracle_doubles(w, "kShapiroValues", values)
oracle_comment(w, "W and p per sample.")
oracle_doubles(w, "kShapiroWP", wp)

oracle_comment(w, "Studentized range rows: q, v, r, upper tail 1 - ptukey(q, r, v).")
rows <- numeric()
for (v in c(2, 5, 10, 20, 60, 120, Inf))
  for (r in c(2, 3, 5, 10))
    for (q in c(1, 2, 3, 3.5, 4.5, 6))
      rows <- c(rows, q, v, r, ptukey(q, r, v, lower.tail = FALSE))
oracle_doubles(w, "kStudentQ", rows)

oracle_comment(w, "Normal rows: x, lower tail pnorm(x), upper tail pnorm(x, lower = FALSE).")
xs <- c(-9, -6, -4.5, -3, -2, -1.5, -1.28, -1, -0.5, -0.1, 0, 0.1, 0.5, 1, 1.28, 1.5, 2, 3, 4.5, 6, 9)
oracle_doubles(w, "kNormalTails", as.vector(rbind(xs, pnorm(xs), pnorm(xs, lower.tail = FALSE))))
oracle_comment(w, "Deviate rows: p, qnorm(p).")
ps <- c(1e-12, 1e-8, 1e-5, 0.001, 0.01, 0.025, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.75, 0.9, 0.975, 0.99,
        0.999, 1 - 1e-6)
oracle_doubles(w, "kNormalDeviates", as.vector(rbind(ps, qnorm(ps))))
oracle_close(w)

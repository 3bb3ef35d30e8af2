# Reference values for the Kaplan-Meier event table: survival::survfit's n.risk, n.event and
# n.censor per distinct time, on seeded times with ties (whole days) and censoring.
# Writes numerics/stats/tests/oracle/KaplanMeier.inc.
source(file.path(Sys.getenv("ORACLE_DIR", "scripts/oracles"), "oracle_common.R"))
suppressMessages(library(survival))

w <- oracle_open("numerics/stats/tests/oracle/KaplanMeier.inc", "directional_survival.R", "survival",
                 notes = "Inputs: set.seed(1091); status 1 event, 0 censored.")
set.seed(1091)
n <- 40
time <- pmax(1, round(rexp(n, 1 / 12)))
status <- rbinom(n, 1, 0.7)
s <- survfit(Surv(time, status) ~ 1)
oracle_doubles(w, "kKaplanMeierTimes", time)
oracle_ints(w, "kKaplanMeierStatus", status)
oracle_comment(w, "Per distinct time: time, n.risk, n.censor, n.event.")
oracle_doubles(w, "kKaplanMeierExpected", as.vector(rbind(s$time, s$n.risk, s$n.censor, s$n.event)))
oracle_close(w)

# Reference values of the analyser's partial least squares: pls::plsr with the independents
# scaled to unit variance, its fitted values of the calibration objects with 1 and 2
# components and its leave-one-out predictions.
source(file.path(Sys.getenv("ORACLE_DIR", "scripts/oracles"), "oracle_common.R"))
suppressMessages(library(pls))

w <- oracle_open("statistics/methods/regression/tests/oracle/AnalyserModelsR.inc", "analyser_models.R", c("pls"),
                 "Ten objects, three independents and one dependent; predictions object by object.")
X <- cbind(x1 = c(2.1, 3.4, 1.9, 4.8, 5.2, 3.3, 2.7, 4.1, 3.8, 2.2),
           x2 = c(1.0, 2.2, 1.4, 3.9, 4.1, 2.0, 2.5, 3.1, 2.9, 1.1),
           x3 = c(7.5, 6.1, 8.2, 5.0, 4.4, 6.6, 6.9, 5.3, 5.9, 7.7))
y <- c(3.2, 4.9, 3.0, 7.7, 8.4, 4.8, 4.6, 6.3, 6.0, 3.1)
fit <- plsr(y ~ X, ncomp = 2, scale = TRUE, validation = "LOO")
oracle_doubles(w, "kPlsX", as.vector(X))
oracle_doubles(w, "kPlsY", y)
oracle_doubles(w, "kPlsFitted1", predict(fit, ncomp = 1)[, 1, 1])
oracle_doubles(w, "kPlsFitted2", predict(fit, ncomp = 2)[, 1, 1])
oracle_doubles(w, "kPlsLeaveOneOut1", fit$validation$pred[, 1, 1])
oracle_doubles(w, "kPlsLeaveOneOut2", fit$validation$pred[, 1, 2])

# k-means by Hartigan and Wong from the method's starting rows (1, 1 + L, 1 + 2L, ...,
# L = m %/% k): twelve objects of two variables into three clusters.
K <- cbind(c(1.0, 1.3, 0.8, 1.1, 5.2, 4.9, 5.5, 5.1, 9.0, 8.7, 9.4, 3.0),
           c(2.0, 1.7, 2.2, 2.4, 6.1, 5.8, 6.4, 6.0, 1.0, 1.4, 0.7, 4.0))
starts <- 1 + (0:2) * (nrow(K) %/% 3)
km <- kmeans(K, centers = K[starts, ], algorithm = "Hartigan-Wong")
oracle_doubles(w, "kKMeansData", as.vector(K))
oracle_ints(w, "kKMeansCluster", km$cluster)
oracle_doubles(w, "kKMeansCentres", as.vector(t(km$centers)))
oracle_doubles(w, "kKMeansWithin", km$withinss)
oracle_ints(w, "kKMeansIterations", km$iter)
# Forty objects into four clusters, which take two passes.
K4 <- cbind(sin(1:40 * 1.7) * 5 + (1:40 %% 3) * 3, cos(1:40 * 2.3) * 4)
km4 <- kmeans(K4, centers = K4[1 + (0:3) * 10, ], algorithm = "Hartigan-Wong")
oracle_doubles(w, "kKMeans4Data", as.vector(K4))
oracle_ints(w, "kKMeans4Cluster", km4$cluster)
oracle_doubles(w, "kKMeans4Within", km4$withinss)
oracle_ints(w, "kKMeans4Iterations", km4$iter)
oracle_close(w)

# Kaplan-Meier summaries of raw records by survival::survfit: at each distinct time the
# number at risk, of events and of censored records, for one sample and for two groups.
# The records use the analyser's default codes (0 an event, 1 censored) and hold ties of
# events, of censorings and of both.
suppressMessages(library(survival))
s <- oracle_open("statistics/methods/survival/tests/oracle/SurvivalSummariesR.inc", "analyser_models.R",
                 c("survival"), "Raw survival records; survfit's n.risk, n.event and n.censor by distinct time.")
set.seed(9601)
n <- 25
time <- round(rexp(n, 1 / 8)) + 1
status <- ifelse(runif(n) < 0.35, 1, 0)
group <- c(rep(1, 14), rep(2, 11))[sample(n)]
oracle_doubles(s, "kSurvivalTime", time)
oracle_doubles(s, "kSurvivalStatus", status)
oracle_doubles(s, "kSurvivalGroup", group)
one <- survfit(Surv(time, status == 0) ~ 1)
oracle_doubles(s, "kSurvivalAllRows", as.vector(rbind(one$time, one$n.risk, one$n.event, one$n.censor)))
for (g in 1:2) {
  fit <- survfit(Surv(time[group == g], status[group == g] == 0) ~ 1)
  oracle_doubles(s, sprintf("kSurvivalGroup%dRows", g), as.vector(rbind(fit$time, fit$n.risk, fit$n.event, fit$n.censor)))
}
oracle_close(s)

# Reference values for the single-factor analysis of covariance with one covariate: a
# fixed-seed design of three groups with 6, 5 and 4 complete pairs. The one-way analyses
# of the covariate and of the dependent (aov), the analysis of covariance with the
# covariate first (anova of lm(y ~ x + g): the covariate row, the adjusted groups and the
# adjusted error), the adjusted means (the fit at the mean covariate), the test of equal
# slopes (anova of lm(y ~ x + g) against lm(y ~ x * g)), the correlations and each group's
# line; emmeans' adjusted means with their standard errors and 95 % limits, its pairwise
# contrasts of them with Scheffé's adjustment (the contrast's F on k - 1 and N - k - 1 df),
# and Tukey's studentized range of the adjusted means with every group padded to six pairs
# (padding with a group's mean pair changes neither the within sums nor the differences of
# the adjusted means: q = |difference| / sqrt(MS error / 6), p from ptukey on 3 means and
# the 11 error df of the data). Writes statistics/anova/ancova/tests/oracle/Ancova.inc.
source(file.path(Sys.getenv("ORACLE_DIR", "scripts/oracles"), "oracle_common.R"))
suppressMessages(library(emmeans))

w <- oracle_open("statistics/anova/ancova/tests/oracle/Ancova.inc", "anova_ancova.R", "emmeans",
                 notes = "Inputs: set.seed(1157), values rounded to 2 decimals.")
set.seed(1157)
sizes <- c(6, 5, 4)
g <- factor(rep(1:3, sizes))
x <- round(rnorm(sum(sizes), 20 + 2 * as.numeric(g), 3), 2)
y <- round(5 + 0.7 * x + c(0, 1.5, 3)[as.numeric(g)] + rnorm(sum(sizes), 0, 1.2), 2)
oracle_ints(w, "kAncovaGroup", as.integer(g) - 1)
oracle_doubles(w, "kAncovaX", x)
oracle_doubles(w, "kAncovaY", y)
ax <- anova(lm(x ~ g)); ay <- anova(lm(y ~ g))
oracle_comment(w, "Covariate then dependent: SS between, SS within, F, p.")
oracle_doubles(w, "kAncovaOneWay", c(ax$`Sum Sq`, ax$`F value`[1], ax$`Pr(>F)`[1],
                                     ay$`Sum Sq`, ay$`F value`[1], ay$`Pr(>F)`[1]))
fit <- lm(y ~ x + g)
a <- anova(fit)
oracle_comment(w, "SS covariate, SS groups (adjusted), SS error; df error; F covariate, F groups; p covariate, p groups.")
oracle_doubles(w, "kAncovaTable", c(a$`Sum Sq`, a$Df[3], a$`F value`[1:2], a$`Pr(>F)`[1:2]))
adjusted <- predict(fit, newdata = data.frame(x = mean(x), g = factor(1:3)))
oracle_comment(w, "Adjusted means of the three groups.")
oracle_doubles(w, "kAncovaAdjusted", unname(adjusted))
h <- anova(fit, lm(y ~ x * g))
oracle_comment(w, "Equal slopes: residual SS with separate slopes, F, p.")
oracle_doubles(w, "kAncovaSlopes", c(h$RSS[2], h$F[2], h$`Pr(>F)`[2]))
rw <- cor(residuals(lm(x ~ g)), residuals(lm(y ~ g)))
rb <- cor(tapply(x, g, mean), tapply(y, g, mean))
oracle_comment(w, "Correlations: total, between group means, within groups.")
oracle_doubles(w, "kAncovaCorrelations", c(cor(x, y), rb, rw))
lines <- sapply(1:3, function(j) coef(lm(y ~ x, subset = g == j)))
oracle_comment(w, "Per-group slope then intercept, groups in order; then all pairs' slope and intercept.")
all <- coef(lm(y ~ x))
oracle_doubles(w, "kAncovaLines", c(lines[2, ], lines[1, ], all[2], all[1]))
em <- summary(emmeans(fit, "g"))
stopifnot(max(abs(em$emmean - adjusted)) < 1e-12)
oracle_comment(w, "emmeans(lm(y ~ x + g), \"g\"): per group adjusted mean, standard error, lower and upper 95 % limits.")
oracle_doubles(w, "kAncovaEmmeans", as.vector(t(as.matrix(em[, c("emmean", "SE", "lower.CL", "upper.CL")]))))
sp <- summary(pairs(emmeans(fit, "g"), adjust = "scheffe"))
k <- nlevels(g)
oracle_comment(w, "Pairs 1-2, 1-3, 2-3: emmeans' estimate, its F = t^2 / (k - 1), the Scheffé-adjusted p.")
oracle_doubles(w, "kAncovaScheffePairs", as.vector(rbind(sp$estimate, sp$t.ratio^2 / (k - 1), sp$p.value)))
ms <- a$`Mean Sq`[3]; dfe <- a$Df[3]
q <- abs(sp$estimate) / sqrt(ms / 6)
oracle_comment(w, "Padded to six pairs, pairs 1-2, 1-3, 2-3: Tukey's q and ptukey's upper-tail p on 3 means, 11 df.")
oracle_doubles(w, "kAncovaPaddedTukey", as.vector(rbind(q, ptukey(q, k, dfe, lower.tail = FALSE))))
oracle_close(w)

# Reference values for the regression-based between-subjects analysis of variance: an
# unbalanced fixed-seed 2 × 3 design with interaction. car::Anova(type = 3) of the model
# with sum-to-zero contrasts (the Type III sums of squares of every effect and the error),
# and the coefficients with their 95 % limits of lm with negated Helmert contrasts (this
# system's Helmert codes are R's negated), intercept first; then a one-factor design of
# four levels, its anova table. Writes statistics/anova/glm/tests/oracle/GlmBetween.inc.
source(file.path(Sys.getenv("ORACLE_DIR", "scripts/oracles"), "oracle_common.R"))
suppressMessages(library(car))

w <- oracle_open("statistics/anova/glm/tests/oracle/GlmBetween.inc", "anova_glm.R", "car",
                 notes = "Inputs: set.seed(4628), values rounded to 3 decimals.")
set.seed(4628)
sizes <- c(3, 4, 5, 4, 3, 5)   # cells (A, B) with B varying fastest: (1,1), (1,2), (1,3), (2,1), ...
A <- factor(rep(rep(1:2, each = 3), sizes)); B <- factor(rep(rep(1:3, 2), sizes))
y <- round(10 + as.numeric(A) + 0.8 * as.numeric(B) + ifelse(A == 2 & B == 3, 1.5, 0) + rnorm(sum(sizes)), 3)
a3 <- Anova(lm(y ~ A * B, contrasts = list(A = contr.sum, B = contr.sum)), type = 3)
oracle_ints(w, "kGlmA", as.integer(A) - 1)
oracle_ints(w, "kGlmB", as.integer(B) - 1)
oracle_doubles(w, "kGlmY", y)
oracle_comment(w, "Type III SS of the intercept, A, B, A:B, residuals; their df.")
oracle_doubles(w, "kGlmTypeIII", c(a3$`Sum Sq`, a3$Df))
fit <- lm(y ~ A * B, contrasts = list(A = -contr.helmert(2), B = -contr.helmert(3)))
ci <- confint(fit)
oracle_comment(w, "Coefficients, standard errors, lower and upper 95 % limits: intercept, A1, B1, B2, A1:B1, A1:B2.")
oracle_doubles(w, "kGlmCoefficients", c(coef(fit), summary(fit)$coefficients[, 2], ci[, 1], ci[, 2]))

g <- factor(rep(1:4, c(5, 6, 4, 7)))
z <- round(rnorm(22, 5 + as.numeric(g) / 2), 3)
one <- anova(lm(z ~ g))
oracle_ints(w, "kOneFactorG", as.integer(g) - 1)
oracle_doubles(w, "kOneFactorY", z)
oracle_comment(w, "SS factor, SS residual, F, p.")
oracle_doubles(w, "kOneFactorAnova", c(one$`Sum Sq`, one$`F value`[1], one$`Pr(>F)`[1]))
oracle_close(w)

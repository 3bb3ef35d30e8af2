#pragma once
// The regularized upper incomplete gamma function Q(a, x) = Gamma(a, x) / Gamma(a) for
// a > 0 and x >= 0, to about 14 digits (relative) also deep in the upper tail: the series of
// P = 1 - Q below x = a + 1, the continued fraction of Q (Lentz's method) above. The
// prefactor x^a e^-x / Gamma(a) is formed from Stirling's series for large a, where its
// three logarithms would cancel. Q(a, 0) = 1; NaN for arguments outside the domain.
double RegularizedUpperGamma(double a, double x);

// ln Gamma(a) - ((a - 1/2) ln a - a + ln(2 pi) / 2), Stirling's series, for a >= 10 (error
// below 1e-13): what is left of ln Gamma once its large terms are taken out, for the
// densities of large shapes, where those terms would cancel.
double StirlingCorrection(double a);

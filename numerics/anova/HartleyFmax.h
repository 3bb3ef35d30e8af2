#pragma once
// The distribution of Hartley's Fmax, the largest over the smallest of k independent
// variances with df degrees of freedom each: with f and Q the density and the upper tail of
// the chi-square (here of z = chi-square / 2, a gamma variable of shape df / 2),
//   P(Fmax > c) = k integral f(z) [Q(z)^(k-1) - (Q(z) - Q(c z))^(k-1)] dz
// (the smallest at z, the others all above it but not all below c z), the bracket formed as
// Q(z)^(k-1) (1 - (1 - Q(c z) / Q(z))^(k-1)) so that a small tail keeps its digits
// (TailArithmetic.h).
// The integral runs over ln z, adaptive to 1e-10.

// P(Fmax > c); NaN when df <= 0 or k < 2; 1 for c <= 1.
double HartleyFmaxUpperTail(double c, double df, long k);
// The c with P(Fmax > c) = alpha, to 10 digits or better; NaN when there is none to find.
double HartleyFmaxCritical(double alpha, double df, long k);

#pragma once
// The two-sided distribution of Dunnett's many-to-one statistic: k - 1 treatment means each
// compared with one control, all of n values, max |mean_i - mean_0| / (s sqrt(2/n)) with s
// an independent estimate of the standard deviation on df degrees of freedom (infinite: a
// known deviation). Given the control's standardised mean y and the scale s, the k - 1
// comparisons are independent, so
//   P(max <= c) = E_s[ integral phi(y) (Phi(y + sqrt(2) c s) - Phi(y - sqrt(2) c s))^(k-1) dy ],
// whose complement, 1 - (1 - (upper tail + lower tail))^(k-1), is formed so that a small
// alpha keeps its digits (TailArithmetic.h).

// P(max > c); NaN when df < 1 or k < 2.
double DunnettTwoSidedTail(double c, double df, long k);
// The c with P(max > c) = alpha, to 10 digits or better; NaN when there is none to find.
double DunnettTwoSidedCritical(double alpha, double df, long k);

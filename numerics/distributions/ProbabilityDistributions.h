#pragma once
// Tail probabilities and percent points of the normal, chi-square, Student t and F
// distributions, with the incomplete gamma and beta functions behind them. A caller makes
// a P_Values wherever it needs a p-value and throws it away: the object holds constants
// only, so separate objects may be used freely.
//
// The inverses (ANorm, AStudT, AChiSq, AFishF) are plain bisections with a fixed number of
// steps: charts and tables are laid out with exactly the precision those steps give.

class P_Values {
public:
    P_Values();
    ~P_Values();

    // Two-sided normal tail P(|Z| >= |z|) and its inverse.
    double Norm(double z);
    double ANorm(double p);
    // Upper-tail chi-square P(X >= x) and its inverse.
    double ChiSq(double x, long df);
    double AChiSq(double p, long df);
    // Lower-tail chi-square P(X <= x), clamped to 0.0001 below x = 0.01 and 0.999 above 1000.
    double ChiSquaredProbabilitt(double x, int df);
    // Two-sided Student t P(|T| >= |t|) and its inverse.
    double StudT(double t, long df);
    double AStudT(double p, long df);
    // Two-sided Student t probability through the incomplete beta: ftest(1, df, t*t).
    double tprob(double t, double df);
    // Upper-tail F probability P(F(df1, df2) >= F); 1 below F = 0.0001, the undefined
    // value for an undefined F.
    double ftest(double df1, double df2, double F);
    double FishF(double F, double df1, double df2);
    double AFishF(double p, long df1, long df2);
    // The F with lower-tail probability p.
    double fpercentpoint(double p, int df1, int df2);
    // ln Gamma(x) by the six-term Lanczos form, for x > 0.
    double Gammln(double x);
    // ln Gamma(x) of a whole or half-whole x as a sum of logarithms.
    double lnGamma(double x);
    // Regularized incomplete beta I_x(a, b) by the continued fraction betacf; 0 outside [0, 1].
    double betai(double a, double b, double x);
    double betacf(double a, double b, double x);
    // Incomplete beta ratio I_x(p, q) given beta = ln B(p, q), and its inverse in x.
    double betaratio(double x, double p, double q, double beta);
    double inversebetaratio(double alpha, double p, double q, double beta);
    // 1 + the running products term *= q*k/(k - b) over k = i, i + 2, ... <= j.
    double P_Com_Stat(double q, long i, long j, double b);

    // Constants for callers; pi carries nine decimals, not the full double value.
    double pi;
    double piHalf;
    double piQuarter;
    double twoPi;
    double e;
    double eToTheTenth;
    double degreesPerRadian;
};

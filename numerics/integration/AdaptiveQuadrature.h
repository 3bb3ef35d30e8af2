#pragma once
// Adaptive Gauss-Kronrod quadrature of a smooth function over a finite interval, and the
// composite Gauss-Legendre nodes of a fixed rule, for the distribution functions whose
// integrals have no closed form (the studentized range, Dunnett's many-to-one statistic,
// Hartley's ratio of variances).
//
// IntegrateAdaptively splits [a, b] into `pieces` equal intervals, integrates each with the
// 15-point Kronrod rule and its embedded 7-point Gauss rule, and keeps halving the interval
// whose two rules differ most until the differences sum to at most
// max(absolute, relative · |integral|) or `mostIntervals` intervals are in use. Each piece's
// error is estimated from the difference of the two rules as QUADPACK's QK15 estimates it.
#include <algorithm>
#include <cmath>
#include <queue>
#include <vector>

namespace quadrature {

// Nodes (non-negative half, descending) and weights of the 15-point Kronrod rule; the odd
// entries of the nodes and kGauss7 form the 7-point Gauss rule.
inline constexpr double kKronrod15Nodes[8] = {
    0.991455371120812639206854697526329, 0.949107912342758524526189684047851, 0.864864423359769072789712788640926,
    0.741531185599394439863864773280788, 0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
    0.207784955007898467600689403773245, 0.0};
inline constexpr double kKronrod15Weights[8] = {
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204, 0.104790010322250183839876322541518,
    0.140653259715525918745189590510238, 0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
inline constexpr double kGauss7Weights[4] = {0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                                             0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

struct Piece {
    double a, b, value, error;
    bool operator<(const Piece& other) const { return error < other.error; }
};

// The piece's Kronrod value and its error estimate as QUADPACK forms it: the difference of
// the two rules, scaled by the integrand's variation over the piece (resasc) and raised to
// the power 3/2 of its share of it, since the Kronrod rule is far better than the Gauss rule
// it is compared with once the integrand is resolved.
template <typename F>
Piece KronrodPiece(F& f, double a, double b)
{
    const double centre = 0.5 * (a + b), half = 0.5 * (b - a);
    double values[15];
    values[7] = f(centre);
    double kronrod = values[7] * kKronrod15Weights[7], gauss = values[7] * kGauss7Weights[3];
    for (int j = 0; j < 7; j++) {
        const double dx = half * kKronrod15Nodes[j];
        values[j] = f(centre - dx);
        values[14 - j] = f(centre + dx);
        const double pair = values[j] + values[14 - j];
        kronrod += kKronrod15Weights[j] * pair;
        if (j % 2 == 1) gauss += kGauss7Weights[j / 2] * pair;
    }
    const double mean = 0.5 * kronrod;
    double variation = kKronrod15Weights[7] * std::fabs(values[7] - mean);
    for (int j = 0; j < 7; j++)
        variation += kKronrod15Weights[j] * (std::fabs(values[j] - mean) + std::fabs(values[14 - j] - mean));
    double error = std::fabs(kronrod - gauss) * half;
    variation *= half;
    if (variation > 0 && error > 0) error = variation * std::fmin(1.0, std::pow(200 * error / variation, 1.5));
    return {a, b, kronrod * half, error};
}

template <typename F>
double IntegrateAdaptively(F f, double a, double b, double relative, double absolute, int pieces = 8,
                           int mostIntervals = 200)
{
    if (!(b > a)) return 0;
    pieces = std::max(pieces, 1);
    std::priority_queue<Piece> worst;
    double value = 0, error = 0;
    for (int i = 0; i < pieces; i++) {
        const double lo = a + (b - a) * i / pieces, hi = i + 1 == pieces ? b : a + (b - a) * (i + 1) / pieces;
        const Piece p = KronrodPiece(f, lo, hi);
        value += p.value;
        error += p.error;
        worst.push(p);
    }
    while (error > std::max(absolute, relative * std::fabs(value)) && static_cast<int>(worst.size()) < mostIntervals) {
        const Piece p = worst.top();
        worst.pop();
        const double middle = 0.5 * (p.a + p.b);
        if (!(middle > p.a && middle < p.b)) break;   // no room left to halve
        const Piece left = KronrodPiece(f, p.a, middle), right = KronrodPiece(f, middle, p.b);
        value += left.value + right.value - p.value;
        error += left.error + right.error - p.error;
        worst.push(left);
        worst.push(right);
    }
    // The running sums drift by rounding; the pieces' own values are summed afresh.
    double total = 0;
    for (; !worst.empty(); worst.pop()) total += worst.top().value;
    return total;
}

// The non-negative nodes and their weights of the 10-point Gauss-Legendre rule on [-1, 1].
inline constexpr double kLegendre10Nodes[5] = {0.148874338981631210884826001130, 0.433395394129247190799265943166,
                                               0.679409568299024406234327365115, 0.865063366688984510732096688424,
                                               0.973906528517171720077964012085};
inline constexpr double kLegendre10Weights[5] = {0.295524224714752870173892994651, 0.269266719309996355091226921569,
                                                 0.219086362515982043995534934228, 0.149451349150580593145776339658,
                                                 0.066671344308688137593568809893};

// Calls f(x, w) for each node and weight of the 10-point Gauss-Legendre rule on each of
// `panels` equal panels of [a, b], panel by panel: for a rule made afresh at every call of an
// integrand, without the arrays.
template <typename F>
void ForEachCompositeGaussLegendreNode(double a, double b, int panels, F f)
{
    if (panels < 1 || !(b > a)) return;
    const double width = (b - a) / panels;
    for (int p = 0; p < panels; p++) {
        const double centre = a + (p + 0.5) * width, half = 0.5 * width;
        for (int j = 0; j < 5; j++)
            for (double side : {-1.0, 1.0}) f(centre + side * half * kLegendre10Nodes[j], half * kLegendre10Weights[j]);
    }
}

// The same nodes and weights appended to x and w.
void CompositeGaussLegendre(double a, double b, int panels, std::vector<double>* x, std::vector<double>* w);

}  // namespace quadrature

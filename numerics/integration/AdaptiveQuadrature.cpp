// The fixed composite rule of AdaptiveQuadrature.h.
#include "numerics/integration/AdaptiveQuadrature.h"

namespace quadrature {

namespace {
constexpr double kLegendre10Nodes[5] = {0.148874338981631210884826001130, 0.433395394129247190799265943166,
                                        0.679409568299024406234327365115, 0.865063366688984510732096688424,
                                        0.973906528517171720077964012085};
constexpr double kLegendre10Weights[5] = {0.295524224714752870173892994651, 0.269266719309996355091226921569,
                                          0.219086362515982043995534934228, 0.149451349150580593145776339658,
                                          0.066671344308688137593568809893};
}  // namespace

void CompositeGaussLegendre(double a, double b, int panels, std::vector<double>* x, std::vector<double>* w)
{
    if (panels < 1 || !(b > a)) return;
    const double width = (b - a) / panels;
    for (int p = 0; p < panels; p++) {
        const double centre = a + (p + 0.5) * width, half = 0.5 * width;
        for (int j = 0; j < 5; j++)
            for (double side : {-1.0, 1.0}) {
                x->push_back(centre + side * half * kLegendre10Nodes[j]);
                w->push_back(half * kLegendre10Weights[j]);
            }
    }
}

}  // namespace quadrature

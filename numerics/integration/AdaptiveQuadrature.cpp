// The fixed composite rule of AdaptiveQuadrature.h.
#include "numerics/integration/AdaptiveQuadrature.h"

namespace quadrature {

void CompositeGaussLegendre(double a, double b, int panels, std::vector<double>* x, std::vector<double>* w)
{
    ForEachCompositeGaussLegendreNode(a, b, panels, [&](double node, double weight) {
        x->push_back(node);
        w->push_back(weight);
    });
}

}  // namespace quadrature

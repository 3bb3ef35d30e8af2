// The text the palette shows beside the control chart's "K Sigma" slider while it is
// dragged: the normal tail probabilities of the value (the viewer's live slider report,
// viewer/drawing/ThreeDLiveSliders.cpp, shows it).
#include "charts/opengl3d/ThreeDScatterWallsPass.h"

#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "numerics/distributions/ApproximateDistributions.h"

#include <string>

void KSigmaTailProbabilitiesText(double value, char* text, size_t size)
{
    const double p = NormalProbabilityApproximation(value);
    char one[64] = {}, two[64] = {};
    realtostrP2(one, sizeof one, p);
    realtostrP2(two, sizeof two, 2 * p);
    const std::string composed = std::string("P(one-tail): ") + one + "  P(two-tail): " + two;
    CopyTextWithinSize(text, size, composed.c_str());
}

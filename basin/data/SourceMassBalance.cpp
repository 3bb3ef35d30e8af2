#include "basin/data/SourceMassBalance.h"

#include "basin/data/FluidCorrelations.h"

#include <algorithm>
#include <cmath>

SourceMassBalance::SourceMassBalance(double hi, double toc, double porosity, double retentionAt0,
                                     double retentionAt1, double exponent, double kerogenCarbon)
    : kerogenCarbon_(kerogenCarbon), porosity_(porosity), retention0_(retentionAt0), retention1_(retentionAt1),
      exponent_(exponent), hi_(hi), toc_(toc)
{
    kerogen0_ = toc / 100 / kerogenCarbon;
    potential_ = kerogen0_ * hi * kerogenCarbon / 1000;
    rhoK_ = GetKdensity(0);
    rhoP_ = 0.85;
    rhoM_ = 2.7;
    rhoW_ = GetWdensity(0);
    // The water mass that gives the porosity when the rock holds k0 of kerogen, w of water
    // and the rest of minerals.
    waterFraction_ = porosity * rhoW_ * ((1 - 2.7 / rhoK_) * kerogen0_ - 1) / ((2.7 - rhoW_) * porosity - 2.7);
}

double SourceMassBalance::GetWdensity(double tr) const
{
    return GetWaterDensity(GetFluidPressure(tr), GetTemp(tr));
}

double SourceMassBalance::GetPetroleumRetentionFraction(double tr) const
{
    const double t = 1 - (1 - tr);
    return retention1_ + (1 - std::pow(t, exponent_)) * (retention0_ - retention1_);
}

double SourceMassBalance::GetKdensity(double tr) const
{
    const double generated = tr * potential_, left = kerogen0_ - generated;
    const double retained = std::min(GetPetroleumRetentionFraction(tr) * left, generated);
    const double residual = 1.15 + 0.45 * (std::pow(10.0, tr) / 10 - 0.1);
    return retained / (retained + left) * (0.85 - 0.15 * tr) + left / (retained + left) * residual;
}

void SourceMassBalance::VolumeTerms(double tr, double terms[4])
{
    rhoK_ = GetKdensity(tr);
    rhoP_ = 0.85 - 0.15 * tr;
    rhoM_ = 2.7;
    rhoW_ = GetWdensity(tr);
    const double generated = tr * potential_;
    const double capacity = GetPetroleumRetentionFraction(tr) * (kerogen0_ - generated);
    terms[0] = waterFraction_ / rhoW_;
    terms[1] = (1 - kerogen0_ - waterFraction_) / rhoM_;
    if (generated > capacity) {
        // Petroleum beyond the retention capacity is free.
        terms[2] = (kerogen0_ + (1 - tr) * potential_ - potential_ + capacity) / rhoK_;
        terms[3] = (generated - capacity) / rhoP_;
    } else {
        terms[2] = kerogen0_ / rhoK_;
        terms[3] = 0;
    }
}

double SourceMassBalance::GetSourceVolume(double tr)
{
    double terms[4];
    VolumeTerms(tr, terms);
    return terms[0] + terms[1] + terms[2] + terms[3];
}

double SourceMassBalance::GetSourceDensityAndRelativeVolumes(double tr, double* water, double* mineral,
                                                             double* kerogen, double* freePetroleum)
{
    double terms[4];
    VolumeTerms(tr, terms);
    const double v = terms[0] + terms[1] + terms[2] + terms[3];
    if (water) *water = terms[0] / v;
    if (mineral) *mineral = terms[1] / v;
    if (kerogen) *kerogen = terms[2] / v;
    if (freePetroleum) *freePetroleum = terms[3] / v;
    return 1 / v;
}

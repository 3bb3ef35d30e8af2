#pragma once
// The mass balance of one unit mass of source rock through its maturation, indexed by the
// transformation ratio Tr (0 immature, 1 exhausted): the kerogen left, the petroleum
// generated, what the rock retains and what is free, the densities of the phases, the
// specific volume of the rock (cm³/g) and the volume share of each phase. Pressure and
// temperature along the maturation path are fixed linear functions of Tr.
//
// A value class that allocates nothing. GetSourceVolume and
// GetSourceDensityAndRelativeVolumes refresh the four stored phase densities to those at
// the Tr asked for; the other queries change nothing.

class SourceMassBalance {
public:
    // hi in mg/g TOC, toc in weight %, porosity and the retentions at Tr 0 and 1 as
    // fractions, the retention exponent, and the carbon fraction of the kerogen.
    SourceMassBalance(double hi, double toc, double porosity, double retentionAt0, double retentionAt1,
                      double exponent, double kerogenCarbon);
    ~SourceMassBalance() = default;

    double GetPdensity(double tr) const { return 0.85 - 0.15 * tr; }
    double GetMdensity(double) const { return 2.7; }
    double GetTemp(double tr) const { return 43.243 * tr + 106.49; }
    double GetFluidPressure(double tr) const { return 157.14 * tr + 304.29; }
    // The water density at the path's pressure and temperature (GetWaterDensity).
    double GetWdensity(double tr) const;
    double GetPetroleumRetentionFraction(double tr) const;
    double GetKdensity(double tr) const;
    double GetSourceVolume(double tr);
    // The bulk density 1/V; writes the volume shares of water, minerals, the kerogen phase
    // and free petroleum.
    double GetSourceDensityAndRelativeVolumes(double tr, double* water, double* mineral, double* kerogen,
                                              double* freePetroleum);
    double GetWaterMassFraction() const { return waterFraction_; }

private:
    // The refreshed densities and the volume terms of the four phases at tr.
    void VolumeTerms(double tr, double terms[4]);

    double kerogenCarbon_;
    double waterFraction_;
    double porosity_;
    double kerogen0_;     // initial kerogen mass fraction
    double potential_;    // petroleum of full conversion per mass of rock
    double retention0_, retention1_, exponent_;
    double hi_, toc_;
    double rhoK_, rhoP_, rhoM_, rhoW_;
};

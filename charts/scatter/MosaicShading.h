#pragma once
// How a mosaic tile is shaded, as the cell drawer computes it.
//
// Residual colourings (1 Pearson, 2 likelihood ratio, 3 Freeman-Tukey, 4 linear residual):
// the signed deviation of a tile with count n and expected count e, and the lightness of
// its base colour (1 white, 0.5 the full colour). Pearson and Freeman-Tukey reach the full
// colour at 4; the other two at the table's largest deviation `bound`, and a bound of 0
// (no tile deviates) leaves every tile white. A likelihood-ratio tile with n = 0 has the
// term 0.
//
// Frequency colourings: the entry 0 … 255 of a 256-colour palette for v on min … max,
// clamped; 0 when the range is undefined or empty.
double MosaicResidual(int colouring, double n, double e);
double MosaicLightness(int colouring, double residual, double bound);
int MosaicPaletteIndex(double v, double min, double max);
